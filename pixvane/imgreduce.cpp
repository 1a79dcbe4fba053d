// Colour reduction of handles over the octree of octree.h.
#include "imgreduce.h"

#include <cstring>

#include "bytes.h"
#include "codecio.h"
#include "imgdec.h"
#include "octree.h"

namespace {

int32_t Forward_Progress(void *, int32_t aTotal) { return img_progress(aTotal); }

// The reduced image as a new DIB block in place of the handle's.
int32_t Swap_In(ImgHdlRec *aRec, const ImgDib &aOut) {
  size_t px = 0, total = 0;
  const ImgHeader &h = aOut.mHdr;
  size_t table = size_t(img_table_size(h.mBits));
  if (!Chk_Mul_Size(aOut.mRowBytes, size_t(h.mHeight), &px) || !Chk_Add_Size(px, Dib_Hdr_Size + table, &total))
    return ImgErr_Memory;
  intptr_t mem = 0;
  uint8_t *dib = img_dib_alloc(total, &mem);
  if (!dib) return ImgErr_Memory;
  uint8_t block[Dib_Hdr_Block];
  img_header_to_dib(h, block);
  DibHdr d;
  DibHdr_Read(aRec->mDib, &d);   // resolution and the transparency mark stay
  d.mBits = uint16_t(h.mBits);
  d.mSizeImage = px <= UINT32_MAX ? uint32_t(px) : 0;
  d.mCompression = 0;
  DibHdr_Write(d, dib);
  memcpy(dib + Dib_Hdr_Size, block + Dib_Hdr_Size, table);
  memcpy(dib + Dib_Hdr_Size + table, aOut.mPix.Data(), px);
  if (!aRec->mKeep) img_dib_free(aRec->mDibMem);
  aRec->mKeep = false;
  aRec->mDib = dib;
  aRec->mDibMem = mem;
  aRec->mDibSize = total;
  aRec->mRowBytes = int32_t(aOut.mRowBytes);
  return 0;
}

}  // namespace

int32_t IMG_octree_color(ImgHdl aHdl, int32_t aDepth, const uint8_t (*aPal)[4], int32_t aColours) {
  ImgHdlRec *rec = img_handle_rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib) return ImgErr_Memory;
  ImgHeader src;
  img_header_from_dib(rec->mDib, &src);
  if (src.mBits != 8 && src.mBits != 24) return ImgErr_Type;
  ImgView view{src, img_dib_pixels(rec), size_t(rec->mRowBytes)};
  ImgDib out;
  int32_t n = img_octree_color(view, aDepth, aPal, aColours, &out, Forward_Progress, nullptr);
  if (n < 0) return n;
  int32_t r = Swap_In(rec, out);
  return r < 0 ? r : n;
}
