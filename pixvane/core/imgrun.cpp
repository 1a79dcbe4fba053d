// A buffered input in a temporary block and the rows of run-length readers.
#include "imgrun.h"

#include <cstring>
#include <new>

ImgIn *Img_Buf_In_New(ImgFd aFd, int64_t aLimit) {
  void *p = img_temp_alloc(sizeof(ImgIn));
  if (!p) return nullptr;
  return new (p) ImgIn(aFd, aLimit);
}


void Img_Invert_Bytes(uint8_t *aBuf, int32_t aCount) {
  for (int32_t i = 0; i < aCount; ++i) aBuf[i] = uint8_t(~aBuf[i]);
}
