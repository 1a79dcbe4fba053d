// Colour reduction of handles over the octree of octree.h.
#include "imgreduce.h"

#include <cstring>

#include "bytes.h"
#include "codecio.h"
#include "imgdec.h"
#include "octree.h"

namespace {

int32_t Reduce_Forward_Progress(void *, int32_t aTotal) { return Img_Report_Progress(aTotal); }

// The reduced image as a new DIB block in place of the handle's.
int32_t Reduce_Swap_In(ImgHdlRec *aRec, const ImgDib &aOut) {
  size_t px = 0, total = 0;
  const ImgHeader &h = aOut.mHdr;
  size_t table = size_t(Img_Table_Size(h.mBits));
  if (!Chk_Mul_Size(aOut.mRowBytes, size_t(h.mHeight), &px) || !Chk_Add_Size(px, Dib_Hdr_Size + table, &total))
    return ImgErr_Memory;
  intptr_t mem = 0;
  uint8_t *dib = Img_Dib_Alloc(total, &mem);
  if (!dib) return ImgErr_Memory;
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  DibHdr d;
  DibHdr_Read(aRec->mDib, &d);   // resolution and the transparency mark stay
  d.mBits = uint16_t(h.mBits);
  d.mSizeImage = px <= UINT32_MAX ? uint32_t(px) : 0;
  d.mCompression = 0;
  DibHdr_Write(d, dib);
  memcpy(dib + Dib_Hdr_Size, block + Dib_Hdr_Size, table);
  memcpy(dib + Dib_Hdr_Size + table, aOut.mPix.Data(), px);
  if (!aRec->mKeep) Img_Dib_Free(aRec->mDibMem);
  aRec->mKeep = false;
  aRec->mDib = dib;
  aRec->mDibMem = mem;
  aRec->mDibSize = total;
  aRec->mRowBytes = int32_t(aOut.mRowBytes);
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
  ImgView view{src, Img_Dib_Pixels(rec), size_t(rec->mRowBytes)};
  ImgDib out;
  int32_t n = Oct_Color_View(view, aDepth, aPal, aColours, &out, Reduce_Forward_Progress, nullptr);
  if (n < 0) return n;
  int32_t r = Reduce_Swap_In(rec, out);
  return r < 0 ? r : n;
}
