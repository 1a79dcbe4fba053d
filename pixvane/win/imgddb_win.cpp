// Handles from device-dependent bitmaps. The bitmap's rows are fetched
// whole into a packed DIB of the depth the handle will hold, which is then
// decoded like any packed DIB: a decode size limit or a default reduction
// in force shrinks the handle's bitmap without the fetch ever writing into it.
#include <windows.h>

#include <cstring>

#include "bytes.h"
#include "imgdec.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgsys_win.h"

namespace {

int32_t Ddb_Held_Depth(int32_t aBits) {
  if (aBits == 1 || aBits == 4 || aBits == 8 || aBits == 24) return aBits;
  return aBits >= 8 ? 24 : aBits >= 4 ? 4 : 1;
}

// The screen's device context with the palette realised in it, restored on scope exit.
struct ScreenDc {
  HDC mDc = GetDC(nullptr);
  HPALETTE mOld = nullptr;
  explicit ScreenDc(HPALETTE aPal) {
    if (mDc && aPal) {
      mOld = SelectPalette(mDc, aPal, FALSE);
      RealizePalette(mDc);
    }
  }
  ~ScreenDc() {
    if (mOld) SelectPalette(mDc, mOld, FALSE);
    if (mDc) ReleaseDC(nullptr, mDc);
  }
};

// Fills aDib (header, table, rows) from the bitmap; 0 or a negative code.
int32_t Ddb_Fetch_Dib(HBITMAP aBmp, HPALETTE aPal, const DibHdr &aHdr, uint8_t *aDib) {
  ScreenDc dc(aPal);
  if (!dc.mDc) return ImgErr_Dib_Bits;
  DibHdr_Write(aHdr, aDib);
  BITMAPINFO *bi = reinterpret_cast<BITMAPINFO *>(aDib);
  uint8_t *rows = aDib + Dib_Hdr_Size + Img_Table_Size(aHdr.mBits);
  if (GetDIBits(dc.mDc, aBmp, 0, UINT(aHdr.mHeight), rows, bi, DIB_RGB_COLORS) == 0) return ImgErr_Dib_Bits;
  DibHdr_Write(aHdr, aDib);   // GetDIBits may rewrite the colour count and size fields
  return 0;
}

}  // namespace

int32_t Img_Win_Handle_Ddb(void *aBitmap, void *aPalette) {
  BITMAP bm;
  if (!aBitmap || GetObjectA(static_cast<HBITMAP>(aBitmap), sizeof bm, &bm) == 0) return ImgErr_No_Bitmap;
  DibHdr h;
  h.mWidth = bm.bmWidth;
  h.mHeight = bm.bmHeight;
  h.mBits = uint16_t(Ddb_Held_Depth(int32_t(bm.bmPlanes) * int32_t(bm.bmBitsPixel)));
  size_t px = 0, total = 0;
  if (!Img_Pixel_Bytes(h.mWidth, h.mHeight, h.mBits, &px) ||
      !Chk_Add_Size(px, Dib_Hdr_Size + size_t(Img_Table_Size(h.mBits)), &total) || px > UINT32_MAX)
    return ImgErr_Invalid;
  h.mSizeImage = uint32_t(px);
  uint8_t *dib = static_cast<uint8_t *>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, total));
  if (!dib) return ImgErr_Memory;
  int32_t r = Ddb_Fetch_Dib(static_cast<HBITMAP>(aBitmap), static_cast<HPALETTE>(aPalette), h, dib);
  if (r >= 0) r = IMG_create_handle(dib, total);
  HeapFree(GetProcessHeap(), 0, dib);
  return r;
}
