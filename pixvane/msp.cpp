// Microsoft Paint reading. After the 32-byte header, version 1 stores its
// rows as they are; version 2 stores a row map (not needed here) and then
// the rows as one coded stream: n > 0 and n literal bytes, or 0, c > 0 and
// a byte repeated c times, or 0, 0 ending a row early. A run that reaches
// past its row is cut there. Data that end before the last row answer -12.
#include "msp.h"

#include <cstring>

#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgrun.h"

namespace {

constexpr int32_t Msp_Header = 32;

struct MspRows {
  ImgBufIn *mIn;
  uint8_t *mRow;
  int32_t mStored, mRowBytes, mHeight;
  ImgRowFn mRowFn;
  void *mCtx;
  int32_t mY = 0, mCol = 0;

  int32_t Deliver() {
    mCol = 0;
    return mRowFn(mRow, mCtx, mY++, mRowBytes);
  }
  void Put(int aV) {
    if (mCol < mStored) mRow[mCol++] = uint8_t(aV);
  }
  // One coded item; a short row ends at 0, 0 and keeps the rest of what
  // the buffer held.
  int32_t Step() {
    int n = mIn->Get();
    if (n < 0) return ImgErr_Read;
    if (n > 0) {
      for (int k = 0; k < n; ++k) {
        int b = mIn->Get();
        if (b < 0) return ImgErr_Read;
        Put(b);
      }
    } else {
      int c = mIn->Get();
      if (c < 0) return ImgErr_Read;
      if (c == 0) return Deliver();
      int v = mIn->Get();
      if (v < 0) return ImgErr_Read;
      for (int k = 0; k < c; ++k) Put(v);
    }
    return mCol == mStored ? Deliver() : 0;
  }
  int32_t Decode() {
    if (mIn->At_End()) return ImgErr_Read;
    while (mY < mHeight) {
      int32_t r = Step();
      if (r < 0) return r;
    }
    return 0;
  }
};

int32_t Msp_Plain_Rows(MspRows *aRows) {
  for (; aRows->mY < aRows->mHeight;) {
    if (!aRows->mIn->Take(aRows->mRow, aRows->mStored)) return ImgErr_Read;
    int32_t r = aRows->Deliver();
    if (r < 0) return r;
  }
  return 0;
}

}  // namespace

int32_t img_msp_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  uint8_t b[Msp_Header];
  ByteRdr f = Img_Read_Fields(aFd, b, Msp_Header);
  if (f.Left() < size_t(Msp_Header)) return ImgErr_Read;
  bool coded = memcmp(b, "Lin", 3) == 0;
  f.Skip(4);
  ImgHeader h;
  h.mWidth = f.Get_U16();
  h.mHeight = f.Get_U16();
  h.mBits = 1;
  int32_t r = Img_Check_Decode_Size(h.mWidth, h.mHeight, 1);
  if (r < 0) return r;
  Img_Grey_Palette(&h);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  int32_t rowBytes = img_bytes_per_row(h.mWidth, 1);
  ImgBufIn *in = Img_Buf_In_New(aFd);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!in || !row) return ImgErr_Memory;
  memset(row, 0, size_t(rowBytes));
  MspRows rows{in, row, (h.mWidth + 7) / 8, rowBytes, h.mHeight, aRow, aCtx};
  if (!coded) r = Msp_Plain_Rows(&rows);
  else r = in->Skip(2 * int64_t(h.mHeight)) ? rows.Decode() : ImgErr_Read;
  img_temp_free(row);
  img_temp_free(in);
  return r < 0 ? r : 0;
}
