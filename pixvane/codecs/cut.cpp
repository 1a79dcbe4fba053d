// CUT reading. The header is three little-endian 16-bit values: width,
// height, reserved. Each row is its coded length (u16) and runs until that
// many bytes are used: a byte b below 128 and b literal bytes, or b from
// 128 and a byte repeated b & 0x7F times. A row that runs past twice its
// length is refused with -3; data that end before the last row answer -12.
#include "cut.h"

#include <cstring>

#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgrun.h"

namespace {

struct CutRows {
  ImgIn *mIn;
  uint8_t *mRow;
  int32_t mRowBytes;
  int32_t mCol = 0;

  int32_t Put(int aV) {
    if (mCol >= 2 * mRowBytes) return ImgErr_Invalid;
    mRow[mCol++] = uint8_t(aV);
    return 0;
  }
  // One run; aUsed counts the coded bytes it took.
  int32_t Run(int32_t *aUsed) {
    int b = mIn->Get();
    if (b < 0) return ImgErr_Read;
    int32_t n = b & 0x7F;
    int v = b >= 128 ? mIn->Get() : 0;
    *aUsed += b >= 128 ? 2 : 1 + n;
    for (int32_t k = 0; k < n; ++k) {
      int c = b >= 128 ? v : mIn->Get();
      if (c < 0) return ImgErr_Read;
      int32_t r = Put(c);
      if (r < 0) return r;
    }
    return 0;
  }
  int32_t Row() {
    uint8_t b[2];
    if (!mIn->Read(b, 2)) return ImgErr_Read;
    int32_t len = b[0] | b[1] << 8;
    mCol = 0;
    for (int32_t used = 0; used < len;) {
      int32_t r = Run(&used);
      if (r < 0) return r;
    }
    return 0;
  }
};

}  // namespace

int32_t img_cut_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  uint8_t b[6];
  ByteRdr f = Img_Read_Fields(aFd, b, 6);
  ImgHeader h;
  h.mWidth = f.Get_U16();
  h.mHeight = f.Get_U16();
  h.mBits = 8;
  f.Skip(2);
  if (f.Failed()) return ImgErr_Read;
  int32_t r = Img_Check_Decode_Size(h.mWidth, h.mHeight, 8);
  if (r < 0) return r;
  Img_Grey_Palette(&h);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  int32_t rowBytes = img_bytes_per_row(h.mWidth, 8);
  ImgIn *in = Img_Buf_In_New(aFd);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(2 * size_t(rowBytes)));
  if (!in || !row) return ImgErr_Memory;
  if (in->At_End()) return ImgErr_Read;
  memset(row, 0, 2 * size_t(rowBytes));
  CutRows rows{in, row, rowBytes};
  for (int32_t y = 0; y < h.mHeight; ++y)
    if ((r = rows.Row()) < 0 || (r = aRow(row, aCtx, y, rowBytes)) < 0) return r;
  img_temp_free(row);
  img_temp_free(in);
  return 0;
}
