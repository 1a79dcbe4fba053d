// Buffered input of the stream readers (BMP, PCX, Targa, Sun raster, X
// window dump, IFF, the run-length formats and the text formats): the bytes
// from a descriptor's position on, read in blocks, so that run-length and
// text decoders can take them a byte at a time; never more than a limit when
// one is given. The end of the input, the limit or a failed read ends the
// bytes for good: Get answers -1 and Read and Skip false from then on, so a
// decoder that stops at -1 can neither read past the data nor loop on it.
//
// Img_Data_Holds is the check every reader makes before it believes a size
// read from the file: that the input still holds at least so many bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imgcodec.h"
#include "imgerr.h"
#include "imgio.h"

class ImgIn {
 public:
  ImgIn() = default;
  // From the descriptor's position; at most aLimit bytes when aLimit >= 0.
  explicit ImgIn(ImgFd aFd, int64_t aLimit = -1) { Start(aFd, aLimit); }
  ImgIn(const ImgIn &) = delete;
  ImgIn &operator=(const ImgIn &) = delete;
  void Start(ImgFd aFd, int64_t aLimit = -1);

  int Get() { return mPos < mLen ? mBuf[mPos++] : Refill_Get(); }
  bool Read(void *aOut, size_t aLen);
  bool Skip(uint64_t aLen);
  // The bytes buffered and not yet taken, refilled when none is: their
  // count, 0 at the end. Take passes over aLen of them.
  size_t Avail(const uint8_t **aOut);
  void Take(size_t aLen) { mPos += aLen < mLen - mPos ? aLen : mLen - mPos; }
  bool Ended() const { return mEnd; }
  // True when no byte is left to read.
  bool At_End() { return !(mPos < mLen || Refill()); }
  // Bytes handed out since the start.
  int64_t Used() const { return mUsed - int64_t(mLen - mPos); }
  // The input's position of the next byte Get would answer; -1 unknown.
  int64_t Tell() const;

 private:
  int Refill_Get();
  bool Refill();
  // Counts bytes the limit still allows (-1: no limit) down by aLen;
  // false when they go past it.
  bool Spend(uint64_t aLen);
  ImgFd mFd = Img_No_Fd;
  size_t mPos = 0, mLen = 0;
  int64_t mLeft = -1, mUsed = 0;
  bool mEnd = false;
  uint8_t mBuf[16384];
};

// True when the input of aFd holds at least aNeed bytes from aFrom on, or
// when its length cannot be known (the reads then find the end).
bool Img_Data_Holds(ImgFd aFd, int64_t aFrom, uint64_t aNeed);

// The start of a one-image reader: the descriptor at aStart, or
// ImgErr_No_Page when a page was asked for (aStart with bit 31 set).
int32_t Img_Reader_Start(int32_t aStart, ImgFd aFd);

// Hands a reader's rows to the row callback: aFill(y, row) makes stored
// row y (counted in file order) in a row of aOutBytes, zero-filled before
// the first, and answers 0 or a negative code. Rows are numbered from the
// top; with aBottomFirst the first stored row is the bottom one.
template <typename FillFn>
int32_t Img_Deliver_Rows(int32_t aHeight, size_t aOutBytes, ImgRowFn aRow, void *aCtx, FillFn aFill,
                         bool aBottomFirst = false) {
  ImgBuf out;
  if (!out.Alloc(aOutBytes, true)) return ImgErr_Memory;
  for (int32_t y = 0; y < aHeight; ++y) {
    int32_t r = aFill(y, out.Data());
    if (r < 0 || (r = aRow(out.Data(), aCtx, aBottomFirst ? aHeight - 1 - y : y, int32_t(aOutBytes))) < 0)
      return r;
  }
  return 0;
}
