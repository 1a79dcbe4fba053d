// Buffered reading of coded pixel data and the pieces that the readers of
// run-length formats share: a byte source over a descriptor, the rows
// assembled from it, and the PackBits row decoder.
//
// ImgBufIn reads the descriptor from its position through a 10,000-byte
// buffer and, when given a limit, never past that many bytes; Get answers
// -1 once the input is used up, so a decoder that stops at -1 can neither
// read past the data nor loop on it.
#pragma once

#include <cstdint>

#include "imgcodec.h"
#include "imgerr.h"
#include "imgio.h"

class ImgBufIn {
 public:
  // From the descriptor's position; at most aLimit bytes when aLimit >= 0.
  void Start(ImgFd aFd, int64_t aLimit = -1);
  int Get() { return mPos < mLen || Fill() ? mBuf[mPos++] : -1; }
  // aCount bytes into aOut; false when the input ends first.
  bool Take(uint8_t *aOut, int32_t aCount);
  bool Skip(int64_t aCount);
  // True when no byte is left to read.
  bool At_End() { return !(mPos < mLen || Fill()); }
  // Bytes handed out since Start.
  int64_t Used() const { return mUsed - (mLen - mPos); }

 private:
  bool Fill();
  ImgFd mFd = Img_No_Fd;
  int64_t mLeft = -1;   // bytes the limit still allows; -1 none
  int64_t mUsed = 0;    // bytes brought into the buffer
  int32_t mPos = 0, mLen = 0;
  uint8_t mBuf[10000];
};

// A buffered input in a temporary block (freed by the dispatch); null when
// memory runs out.
ImgBufIn *Img_Buf_In_New(ImgFd aFd, int64_t aLimit = -1);

// Rows assembled byte by byte: aStored bytes of pixels in a row of
// aRowBytes (the rest as the buffer holds it), handed to the row callback
// top row first. Nothing is handed on past the last row.
struct ImgRowSink {
  ImgRowFn mRowFn;
  void *mCtx;
  uint8_t *mRow;
  int32_t mStored, mRowBytes, mHeight;
  int32_t mY = 0, mCol = 0;

  bool Done() const { return mY >= mHeight; }
  // The row as it stands, the column where it is.
  int32_t Hand_On() { return mY < mHeight ? mRowFn(mRow, mCtx, mY++, mRowBytes) : 0; }
  int32_t End_Row() {
    mCol = 0;
    return Hand_On();
  }
  // A byte at the column; a filled row goes on at once, so runs flow into
  // the next row.
  int32_t Put_Flow(uint8_t aV) {
    mRow[mCol++] = aV;
    return mCol < mStored ? 0 : End_Row();
  }
  // A byte at the column, dropped past the row's end.
  void Put_Cut(uint8_t aV) {
    if (mCol < mStored) mRow[mCol++] = aV;
  }
};

// Runs aStep (one coded item: 0 or a negative code) until aDone; -12 when
// there are no data at all.
template <class DoneFn, class StepFn>
int32_t Img_Decode_Steps(ImgBufIn *aIn, DoneFn aDone, StepFn aStep) {
  if (aIn->At_End()) return ImgErr_Read;
  while (!aDone()) {
    int32_t r = aStep();
    if (r < 0) return r;
  }
  return 0;
}

// PackBits: control byte n below 128 copies n + 1 bytes, 129 to 255
// repeats the next byte 257 - n times, 128 does nothing. Decodes until
// aLen bytes are made; a run past aLen is cut there. Answers false when
// the input ends first.
bool Img_Unpack_Bits(ImgBufIn *aIn, uint8_t *aOut, int32_t aLen);

// Inverts aCount bytes in place (1-bit rows stored with 1 as black).
void Img_Invert_Bytes(uint8_t *aBuf, int32_t aCount);
