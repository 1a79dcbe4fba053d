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

// One coded item of version 2; a short row ends at 0, 0 and keeps the rest
// of what the buffer held.
int32_t Msp_Step(ImgIn *aIn, ImgRowSink *aOut) {
  int n = aIn->Get();
  if (n < 0) return ImgErr_Read;
  if (n > 0) {
    for (int k = 0; k < n; ++k) {
      int b = aIn->Get();
      if (b < 0) return ImgErr_Read;
      aOut->Put_Cut(uint8_t(b));
    }
  } else {
    int c = aIn->Get();
    if (c < 0) return ImgErr_Read;
    if (c == 0) return aOut->End_Row();
    int v = aIn->Get();
    if (v < 0) return ImgErr_Read;
    for (int k = 0; k < c; ++k) aOut->Put_Cut(uint8_t(v));
  }
  return aOut->mCol == aOut->mStored ? aOut->End_Row() : 0;
}

int32_t Msp_Plain_Rows(ImgIn *aIn, ImgRowSink *aOut) {
  while (!aOut->Done()) {
    if (!aIn->Read(aOut->mRow, size_t(aOut->mStored))) return ImgErr_Read;
    int32_t r = aOut->End_Row();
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
  ImgIn *in = Img_Buf_In_New(aFd);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!in || !row) return ImgErr_Memory;
  memset(row, 0, size_t(rowBytes));
  ImgRowSink out{aRow, aCtx, row, (h.mWidth + 7) / 8, rowBytes, h.mHeight};
  if (!coded) r = Msp_Plain_Rows(in, &out);
  else if (!in->Skip(2 * int64_t(h.mHeight))) r = ImgErr_Read;
  else r = Img_Decode_Steps(in, [&] { return out.Done(); }, [&] { return Msp_Step(in, &out); });
  img_temp_free(row);
  img_temp_free(in);
  return r < 0 ? r : 0;
}
