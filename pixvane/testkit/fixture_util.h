// Pieces the readers' tests build their hand-made files with: values
// appended in either byte order, and reader callbacks that keep the header,
// count the rows and can stop the decode at a given row.
#pragma once

#include "imgtype.h"
#include "pixtest_util.h"

namespace pixtest {

inline void Put_Le16(Bytes &aB, uint32_t v) { aB.insert(aB.end(), {uint8_t(v), uint8_t(v >> 8)}); }
inline void Put_Le32(Bytes &aB, uint32_t v) {
  Put_Le16(aB, v & 0xFFFF);
  Put_Le16(aB, v >> 16);
}
inline void Put_Be16(Bytes &aB, uint32_t v) { aB.insert(aB.end(), {uint8_t(v >> 8), uint8_t(v)}); }
inline void Put_Be32(Bytes &aB, uint32_t v) {
  Put_Be16(aB, v >> 16);
  Put_Be16(aB, v & 0xFFFF);
}

// What a reader called back with; the row numbered mStopAt (counting from
// 1) is answered with ImgErr_Stopped.
struct Captured {
  DibHdr mHdr;
  int32_t mRows = 0;
  int32_t mStopAt = 0;
};
inline int32_t Capture_Hdr(const uint8_t *aHdr, void *aCtx) {
  DibHdr_Read(aHdr, &static_cast<Captured *>(aCtx)->mHdr);
  return 0;
}
inline int32_t Capture_Row(const uint8_t *, void *aCtx, int32_t, int32_t) {
  Captured *c = static_cast<Captured *>(aCtx);
  return ++c->mRows == c->mStopAt ? ImgErr_Stopped : 0;
}

// Runs a reader straight on aFile in the memory stream (no detection) with
// the capturing callbacks; answers the reader's result.
inline int32_t Read_Direct(ImgReaderFn aRead, const Bytes &aFile, Captured *aCap) {
  Img_Mem_Stream_Open_Read(aFile.data(), aFile.size());
  int32_t r = aRead(0, Capture_Row, aCap, Capture_Hdr, Img_Mem_Fd);
  img_temp_free_all();
  return r;
}

}  // namespace pixtest
