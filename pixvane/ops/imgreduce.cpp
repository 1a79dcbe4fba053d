// Colour reduction of handles over the octree of octree.h.
#include "imgreduce.h"

#include <cstring>

#include "bytes.h"
#include "codecio.h"
#include "imgdec.h"
#include "imgnewdib.h"
#include "octree.h"

namespace {

int32_t Reduce_Forward_Progress(void *, int32_t aTotal) { return Img_Report_Progress(aTotal); }

// The reduced image as a new DIB block in place of the handle's; the old
// header's resolution and transparency mark stay.
int32_t Reduce_Swap_In(ImgHdlRec *aRec, const ImgDib &aOut) {
  const ImgHeader &h = aOut.mHdr;
  ImgNewDib nd;
  int32_t r = Img_New_Dib(aRec->mDib, h.mWidth, h.mHeight, h.mBits, 0, &nd);
  if (r < 0) return r;
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  memcpy(nd.Table(), block + Dib_Hdr_Size, size_t(Img_Table_Size(h.mBits)));
  memcpy(nd.Pixels(), aOut.mPix.Data(), aOut.mRowBytes * size_t(h.mHeight));
  Img_Replace_Dib(aRec, &nd);
  return 0;
}

}  // namespace

int32_t IMG_octree_color(ImgHdl aHdl, int32_t aDepth, const uint8_t (*aPal)[4], int32_t aColours) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib) return ImgErr_Memory;
  ImgHeader src;
  Img_Header_From_Dib(rec->mDib, &src);
  if (src.mBits != 8 && src.mBits != 24) return ImgErr_Type;
  OctView view{src, Img_Dib_Pixels(rec), size_t(rec->mRowBytes)};
  ImgDib out;
  int32_t n = Oct_Color_View(view, aDepth, aPal, aColours, &out, Reduce_Forward_Progress, nullptr);
  if (n < 0) return n;
  int32_t r = Reduce_Swap_In(rec, out);
  return r < 0 ? r : n;
}
