// The pieces that the readers of run-length formats share: a buffered
// input (imgin.h) in a temporary block, and the rows assembled from it.
#pragma once

#include <cstdint>

#include "imgcodec.h"
#include "imgerr.h"
#include "imgin.h"
#include "imgio.h"

// A buffered input in a temporary block (freed by the dispatch); null when
// memory runs out.
ImgIn *Img_Buf_In_New(ImgFd aFd, int64_t aLimit = -1);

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
int32_t Img_Decode_Steps(ImgIn *aIn, DoneFn aDone, StepFn aStep) {
  if (aIn->At_End()) return ImgErr_Read;
  while (!aDone()) {
    int32_t r = aStep();
    if (r < 0) return r;
  }
  return 0;
}


// Inverts aCount bytes in place (1-bit rows stored with 1 as black).
void Img_Invert_Bytes(uint8_t *aBuf, int32_t aCount);
