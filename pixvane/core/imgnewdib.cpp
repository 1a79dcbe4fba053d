// New bitmaps built beside a handle's old one and swapped in whole.
#include "imgnewdib.h"

#include "bytes.h"

int32_t Img_Lock_Dib(ImgHdl aHdl, ImgHdlRec **aRec, DibHdr *aHdr) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib) return ImgErr_Memory;
  DibHdr_Read(rec->mDib, aHdr);
  *aRec = rec;
  return 0;
}

ImgRowSrc Img_Row_Source(const ImgHdlRec *aRec, const DibHdr &aHdr) {
  ImgRowSrc s;
  s.mTable = aHdr.mBits <= 8 ? aRec->mDib + Dib_Hdr_Size : nullptr;
  s.mPixels = aRec->mDib + Dib_Hdr_Size + img_palette_size(aRec->mDib);
  s.mWidth = aHdr.mWidth;
  s.mHeight = aHdr.mHeight;
  s.mBits = aHdr.mBits;
  s.mRowBytes = aRec->mRowBytes;
  return s;
}

int32_t Img_New_Dib(const uint8_t *aOldHdr, int32_t aW, int32_t aH, int32_t aBits, size_t aSpare,
                    ImgNewDib *aOut) {
  *aOut = ImgNewDib();
  size_t px = 0, head = Dib_Hdr_Size + size_t(Img_Table_Size(aBits)), total = 0;
  if (!Img_Pixel_Bytes(aW, aH, aBits, &px) || !Chk_Add_Size(px, head, &total) ||
      !Chk_Add_Size(total, aSpare, &total))
    return ImgErr_Memory;
  intptr_t mem = 0;
  uint8_t *dib = Img_Dib_Alloc(total, &mem);
  if (!dib) return ImgErr_Memory;
  DibHdr h;
  DibHdr_Read(aOldHdr, &h);
  h.mWidth = aW;
  h.mHeight = aH;
  h.mBits = uint16_t(aBits);
  h.mCompression = 0;
  h.mSizeImage = px <= UINT32_MAX ? uint32_t(px) : 0;
  DibHdr_Write(h, dib);
  aOut->mDib = dib;
  aOut->mMem = mem;
  aOut->mSize = total;
  aOut->mWidth = aW;
  aOut->mHeight = aH;
  aOut->mBits = aBits;
  aOut->mRowBytes = img_bytes_per_row(aW, aBits);
  return 0;
}

void Img_Drop_New_Dib(ImgNewDib *aNew) {
  Img_Dib_Free(aNew->mMem);
  *aNew = ImgNewDib();
}

void Img_Replace_Dib(ImgHdlRec *aRec, ImgNewDib *aNew) {
  if (!aRec->mKeep) Img_Dib_Free(aRec->mDibMem);
  aRec->mKeep = false;
  aRec->mDib = aNew->mDib;
  aRec->mDibMem = aNew->mMem;
  aRec->mDibSize = aNew->mSize;
  aRec->mWidth = aNew->mWidth;
  aRec->mHeight = aNew->mHeight;
  aRec->mRowBytes = aNew->mRowBytes;
  *aNew = ImgNewDib();
}
