// MacPaint reading. A 1 bit is black in the file; rows are inverted so that
// the delivered table is black, white like every 1-bit image here. Data
// that end before the last row answer -12.
#include "macpaint.h"

#include <cstring>

#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgrun.h"
#include "packbits.h"

namespace {

constexpr int32_t Mac_Width = 576, Mac_Height = 720, Mac_Row = 72;
constexpr int64_t Mac_Binary = 128, Mac_Header = 512;

// Where the rows start: after the MacBinary header when there is one.
int64_t Mac_Rows_Start(ImgFd aFd, int64_t aStart) {
  uint8_t b[Mac_Binary];
  ByteRdr r = Img_Read_Fields(aFd, b, int32_t(sizeof b));
  bool binary = r.Length() >= 68 && memcmp(b + 65, "PNT", 3) == 0;
  return aStart + (binary ? Mac_Binary : 0) + Mac_Header;
}

}  // namespace

int32_t img_mac_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  int64_t rows = Mac_Rows_Start(aFd, aStart);
  ImgHeader h;
  h.mWidth = Mac_Width;
  h.mHeight = Mac_Height;
  h.mBits = 1;
  Img_Grey_Palette(&h);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  int32_t r = aHdr(block, aCtx);
  if (r < 0) return r;
  if (img_seek(aFd, rows, 0) != rows) return ImgErr_Read;
  ImgIn *in = Img_Buf_In_New(aFd);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(Mac_Row));
  if (!in || !row) return ImgErr_Memory;
  if (in->At_End()) return ImgErr_Read;
  for (int32_t y = 0; y < Mac_Height; ++y) {
    if (Pbits_Decode_Row(*in, row, size_t(Mac_Row)) != 0) return ImgErr_Read;
    Img_Invert_Bytes(row, Mac_Row);
    if ((r = aRow(row, aCtx, y, Mac_Row)) < 0) return r;
  }
  img_temp_free(row);
  img_temp_free(in);
  return 0;
}
