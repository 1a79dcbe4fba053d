// Buffered input of the stream readers (PCX, Targa, Sun raster, X window
// dump, IFF and the text formats): the bytes from a descriptor's position
// on, read in blocks, so that run-length and text decoders can take them a
// byte at a time. The end of the input, or a failed read, ends the bytes for
// good: Get answers -1 and Read and Skip false from then on.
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
  explicit ImgIn(ImgFd aFd) : mFd(aFd) {}
  ImgIn(const ImgIn &) = delete;
  ImgIn &operator=(const ImgIn &) = delete;

  int Get() { return mPos < mLen ? mBuf[mPos++] : Refill_Get(); }
  bool Read(void *aOut, size_t aLen);
  bool Skip(uint64_t aLen);
  // The bytes buffered and not yet taken, refilled when none is: their
  // count, 0 at the end. Take passes over aLen of them.
  size_t Avail(const uint8_t **aOut);
  void Take(size_t aLen) { mPos += aLen < mLen - mPos ? aLen : mLen - mPos; }
  bool Ended() const { return mEnd; }
  // The input's position of the next byte Get would answer; -1 unknown.
  int64_t Tell() const;

 private:
  int Refill_Get();
  bool Refill();
  ImgFd mFd;
  size_t mPos = 0, mLen = 0;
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
