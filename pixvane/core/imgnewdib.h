// The new bitmap that a transform, depth conversion or colour reduction
// builds beside a handle's old one. It replaces the old bitmap only when it
// is complete: on any error (memory, a stop by the progress callback) the
// handle keeps the bitmap it had.
//
// Img_Build_Rows is the one skeleton of the row-by-row operations: it asks
// for each storage row (0 is the bottom row) in turn and stores it through
// img_put_row, so the progress callback runs once per row with the new
// height as its total and a negative answer ends the build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "imgcodec.h"
#include "imgdec.h"
#include "imghdl.h"

struct ImgNewDib {
  uint8_t *mDib = nullptr;
  intptr_t mMem = 0;
  size_t mSize = 0;
  int32_t mWidth = 0, mHeight = 0, mBits = 0, mRowBytes = 0;
  uint8_t *Table() const { return mDib + Dib_Hdr_Size; }
  uint8_t *Pixels() const { return mDib + Dib_Hdr_Size + Img_Table_Size(mBits); }
  uint8_t *Row(int32_t aDibRow) const { return Pixels() + size_t(aDibRow) * size_t(mRowBytes); }
};

// A handle's bitmap as the row loaders read it.
struct ImgRowSrc {
  const uint8_t *mTable = nullptr;   // blue, green, red, 0; none for 24 bits
  const uint8_t *mPixels = nullptr;  // storage row 0 (the bottom row)
  int32_t mWidth = 0, mHeight = 0, mBits = 0, mRowBytes = 0;
  const uint8_t *Row(int32_t aDibRow) const { return mPixels + size_t(aDibRow) * size_t(mRowBytes); }
};

// The record of a handle that holds a bitmap, with its header: 0, or -13
// for a bad handle, -1 when the handle has no bitmap.
int32_t Img_Lock_Dib(ImgHdl aHdl, ImgHdlRec **aRec, DibHdr *aHdr);
ImgRowSrc Img_Row_Source(const ImgHdlRec *aRec, const DibHdr &aHdr);

// A zero-filled block for aW x aH pixels of aBits and aSpare bytes more.
// Its header is aOldHdr's 40 bytes with the new width, height, depth and
// image size; the colour table is left for the caller. 0 or -1.
int32_t Img_New_Dib(const uint8_t *aOldHdr, int32_t aW, int32_t aH, int32_t aBits, size_t aSpare,
                    ImgNewDib *aOut);
void Img_Drop_New_Dib(ImgNewDib *aNew);
// The new block takes the old one's place (the old is freed unless it is
// the caller's); the record's width, height and row bytes follow it. The
// display and crop rectangles are the caller's to set.
void Img_Replace_Dib(ImgHdlRec *aRec, ImgNewDib *aNew);

// aRow(r, out) fills the output row r (cleared, row bytes + 10 long) for
// every storage row of the new bitmap; then the new bitmap replaces the
// record's. 0, -1, or the progress callback's stop value.
template <typename RowFn>
int32_t Img_Build_Rows(ImgHdlRec *aRec, ImgNewDib *aNew, RowFn aRow) {
  ImgBuf out;
  if (!out.Alloc(size_t(aNew->mRowBytes) + 10)) {
    Img_Drop_New_Dib(aNew);
    return ImgErr_Memory;
  }
  for (int32_t r = 0; r < aNew->mHeight; ++r) {
    memset(out.Data(), 0, out.Size());
    aRow(r, out.Data());
    int32_t s = img_put_row(out.Data(), aNew->Pixels(), r, aNew->mRowBytes, aNew->mHeight);
    if (s < 0) {
      Img_Drop_New_Dib(aNew);
      return s;
    }
  }
  Img_Replace_Dib(aRec, aNew);
  return 0;
}
