// The BMP file header and the whole-DIB check.
#include "bmpfile.h"

#include "bytes.h"
#include "grgeom.h"

int32_t BmpFile_DIB_Size(const uint8_t aHeader[BmpFile_Header_Bytes], int64_t aFileSize) {
  if (aHeader[0] != 'B' || aHeader[1] != 'M') return 0;
  uint32_t bfSize = Bytes_Get_U32(aHeader + 2, Byte_Little);
  if (bfSize <= uint32_t(BmpFile_Header_Bytes) || int64_t(bfSize) > aFileSize || bfSize > 0x7FFFFFFFu) return 0;
  return int32_t(bfSize) - BmpFile_Header_Bytes;
}

bool BmpFile_DIB_Is_Whole(const uint8_t *aDib, int32_t aSize) {
  return aDib && aSize > 0 && Gr_DIB_Header_Size(aDib, aSize) > 0;
}

void BmpFile_Make_Header(const uint8_t *aDib, int32_t aSize, uint8_t aOut[BmpFile_Header_Bytes]) {
  int32_t off = Gr_DIB_Header_Size(aDib, aSize);
  aOut[0] = 'B';
  aOut[1] = 'M';
  Bytes_Put_U32(aOut + 2, uint32_t(aSize + BmpFile_Header_Bytes), Byte_Little);
  Bytes_Put_U32(aOut + 6, 0, Byte_Little);
  Bytes_Put_U32(aOut + 10, uint32_t(BmpFile_Header_Bytes + (off > 0 ? off : 40)), Byte_Little);
}
