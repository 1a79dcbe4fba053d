// The handle table, the bitmap record and the DIB size rules.
// The table never holds trailing empty slots: a new handle takes the lowest
// free slot, and freeing the highest one drops the count past every empty
// slot below it; an empty table is freed.
#include "imghdl.h"

#include <cmath>
#include <cstring>
#include <new>

#include "bytes.h"
#include "imgcodec.h"
#include "os.h"

namespace {

ImgHdlRec **wTbl;
int32_t wSlots;
// The decode path carries handles as 16 bits.
constexpr int32_t Max_Handles = 65536;

uint8_t *Hdl_Heap_Alloc(size_t aSize, intptr_t *aMem) {
  uint8_t *p = static_cast<uint8_t *>(Os_Heap_Alloc(aSize, true));
  *aMem = reinterpret_cast<intptr_t>(p);
  return p;
}
void Hdl_Heap_Free(intptr_t aMem) { Os_Heap_Free(reinterpret_cast<void *>(aMem)); }
const ImgDibOps kHeapDib = {Hdl_Heap_Alloc, Hdl_Heap_Free};
const ImgDibOps *wDibOps = &kHeapDib;
ImgPaletteFreeFn wPaletteFree;

void Hdl_Shrink_Table() {
  while (wSlots > 0 && !wTbl[wSlots - 1]) --wSlots;
  if (wSlots == 0 && wTbl) {
    Os_Heap_Free(wTbl);
    wTbl = nullptr;
  }
}

void Hdl_Free_Rec(ImgHdl aHdl) {
  ImgHdlRec *rec = wTbl[aHdl];
  rec->~ImgHdlRec();
  Os_Heap_Free(rec);
  wTbl[aHdl] = nullptr;
  Hdl_Shrink_Table();
}

}  // namespace

void DibHdr_Read(const uint8_t *aBytes, DibHdr *aHdr) {
  ByteRdr r(aBytes, Dib_Hdr_Size);
  DibHdr_Read(r, aHdr);
}

void DibHdr_Read(ByteRdr &r, DibHdr *aHdr) {
  aHdr->mSize = r.Get_U32();
  aHdr->mWidth = r.Get_I32();
  aHdr->mHeight = r.Get_I32();
  aHdr->mPlanes = r.Get_U16();
  aHdr->mBits = r.Get_U16();
  aHdr->mCompression = r.Get_U32();
  aHdr->mSizeImage = r.Get_U32();
  aHdr->mXRes = r.Get_I32();
  aHdr->mYRes = r.Get_I32();
  aHdr->mClrUsed = r.Get_U32();
  aHdr->mClrImportant = r.Get_U32();
}

void DibHdr_Write(const DibHdr &aHdr, uint8_t *aBytes) {
  ByteWtr w(aBytes, Dib_Hdr_Size);
  w.Put_U32(aHdr.mSize);
  w.Put_I32(aHdr.mWidth);
  w.Put_I32(aHdr.mHeight);
  w.Put_U16(aHdr.mPlanes);
  w.Put_U16(aHdr.mBits);
  w.Put_U32(aHdr.mCompression);
  w.Put_U32(aHdr.mSizeImage);
  w.Put_I32(aHdr.mXRes);
  w.Put_I32(aHdr.mYRes);
  w.Put_U32(aHdr.mClrUsed);
  w.Put_U32(aHdr.mClrImportant);
}

int32_t img_bytes_per_row(int32_t aWidth, int32_t aBits) {
  // Depths a bitmap cannot have count as 8, as the handle side always has.
  size_t n = Img_Row_Bytes(aWidth, Img_Depth_Is_Held(aBits) || aBits == 32 ? aBits : 8);
  return n > INT32_MAX ? 0 : int32_t(n);
}

int32_t Img_Table_Size(int32_t aBits) {
  if (aBits < 1 || aBits > 8) return 0;
  return 4 << aBits;
}

int32_t img_palette_size(const uint8_t *aHdr) {
  return Img_Table_Size(Bytes_Get_U16(aHdr + 14, Byte_Little));
}

bool Img_Depth_Is_Held(int32_t aBits) { return aBits == 1 || aBits == 4 || aBits == 8 || aBits == 24; }

bool Img_Pixel_Bytes(int32_t aWidth, int32_t aHeight, int32_t aBits, size_t *aOut) {
  *aOut = 0;
  if (aWidth < 1 || aHeight < 1) return false;
  int32_t rb = img_bytes_per_row(aWidth, aBits);
  return rb > 0 && Chk_Mul_Size(size_t(rb), size_t(aHeight), aOut);
}

void Img_Set_Dib_Ops(const ImgDibOps *aOps) { wDibOps = aOps ? aOps : &kHeapDib; }
uint8_t *Img_Dib_Alloc(size_t aSize, intptr_t *aMem) {
  return wDibOps->mAlloc(aSize, aMem);
}
void Img_Dib_Free(intptr_t aMem) {
  if (aMem) wDibOps->mFree(aMem);
}

ImgHdl img_new_handle() {
  int32_t slot = 0;
  while (slot < wSlots && wTbl[slot]) ++slot;
  if (slot == wSlots) {
    if (wSlots >= Max_Handles) return ImgErr_Memory;
    void *grown = wTbl ? Os_Heap_Realloc(wTbl, sizeof(ImgHdlRec *) * size_t(wSlots + 1))
                       : Os_Heap_Alloc(sizeof(ImgHdlRec *), false);
    if (!grown) return ImgErr_Memory;
    wTbl = static_cast<ImgHdlRec **>(grown);
    wTbl[wSlots++] = nullptr;
  }
  void *mem = Os_Heap_Alloc(sizeof(ImgHdlRec), true);
  if (!mem) {
    Hdl_Shrink_Table();
    return ImgErr_Memory;
  }
  wTbl[slot] = new (mem) ImgHdlRec();
  return slot;
}

int32_t img_check_handle(ImgHdl aHdl) {
  return aHdl >= 0 && aHdl < wSlots && wTbl[aHdl] ? 0 : ImgErr_Handle;
}

ImgHdlRec *Img_Handle_Rec(ImgHdl aHdl) { return img_check_handle(aHdl) == 0 ? wTbl[aHdl] : nullptr; }

int32_t Img_Handle_Slots() { return wSlots; }

int32_t img_free_handle(ImgHdl aHdl) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mKeep) Img_Dib_Free(rec->mDibMem);
  Hdl_Free_Rec(aHdl);
  return 0;
}

void Img_Set_Palette_Free(ImgPaletteFreeFn aFn) { wPaletteFree = aFn; }

int32_t img_free_handle_keep(ImgHdl aHdl) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (rec->mDispPalette && wPaletteFree) wPaletteFree(rec);
  if (!rec->mKeep) Img_Dib_Free(rec->mDibMem);   // a transform replaced the caller's bitmap
  Hdl_Free_Rec(aHdl);
  return 0;
}

uint8_t *Img_Dib_Pixels(ImgHdlRec *aRec) {
  return aRec->mDib + Dib_Hdr_Size + img_palette_size(aRec->mDib);
}

int32_t img_palette_has_color(ImgHdl aHdl) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec || !rec->mDib) return 0;
  int32_t n = img_palette_size(rec->mDib) / 4;
  if (n == 0) return 1;
  const uint8_t *t = rec->mDib + Dib_Hdr_Size;
  for (int32_t i = 0; i < n; ++i, t += 4)
    if (t[0] != t[1] || t[1] != t[2]) return 1;
  return 0;
}

void img_tone_levels(int32_t aGamma, int64_t aBrightness, int64_t aContrast, uint8_t aTbl[256]) {
  int64_t k = aContrast;
  double c = ((k + 128) & 0x7FFFFFFF) == 0 ? 0 : 2.0 * double((k + 128) & 0x7FFFFF);
  double e = 1 / (aGamma * 0.01);
  for (int32_t i = 0; i < 256; ++i) {
    double v = 255 * std::pow(i / 255.0, e);
    double t = std::trunc((v + double(aBrightness)) * c * (1 / 255.0)) - double(k);
    aTbl[i] = !(t > 0) ? 0 : t >= 255 ? 255 : uint8_t(t);   // NaN as 0
  }
}

void img_get_row(const uint8_t *aBase, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  memcpy(aBuf, aBase + size_t(aRow) * size_t(aBytes), size_t(aBytes));
}

int32_t IMG_delete_bitmap(ImgHdl aHdl) { return img_free_handle(aHdl); }

int32_t IMG_delete_bitmap_keep(ImgHdl aHdl) { return img_free_handle_keep(aHdl); }

intptr_t IMG_bitmap_info(ImgHdl aHdl, int32_t *aWidth, int32_t *aHeight, int32_t *aBits) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib) return ImgErr_Memory;
  DibHdr h;
  DibHdr_Read(rec->mDib, &h);
  if (aWidth) *aWidth = h.mWidth;
  if (aHeight) *aHeight = h.mHeight;
  if (aBits) *aBits = h.mBits;
  return rec->mDibMem;
}

int32_t IMGLOW_get_bitmap_header(ImgHdl aHdl, uint8_t *aBuf) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib) return ImgErr_Memory;
  memcpy(aBuf, rec->mDib, Dib_Hdr_Size + size_t(img_palette_size(rec->mDib)));
  return 0;
}

int32_t IMG_ifl_version(int32_t *aMajor, int32_t *aMinor) {
  if (aMajor) *aMajor = 8;
  if (aMinor) *aMinor = 2;
  return 0;
}
