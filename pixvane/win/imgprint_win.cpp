// Printing a handle's crop rectangle into a rectangle of a printer device
// context (the caller has started the document and the page). The banded
// print goes through the renderer with progress reporting and answers what
// the rendering answered, the progress callback's stop value included; the
// fast print hands the crop rectangle to the driver in one stretch.
#include "bytes.h"
#include "imgnewdib.h"
#include "imgshow_win.h"
#include "imgview.h"

namespace {

int32_t img_print_direct(HDC aDc, ImgHdlRec *aRec) {
  const ImgRect &d = aRec->mDispRect;
  POINT p[2] = {{d.mX, d.mY}, {LONG(int64_t(d.mX) + d.mW), LONG(int64_t(d.mY) + d.mH)}};
  LPtoDP(aDc, p, 2);
  int64_t w = int64_t(p[1].x) - p[0].x, h = int64_t(p[1].y) - p[0].y;
  int saved = SaveDC(aDc);
  SetMapMode(aDc, MM_TEXT);
  SetWindowOrgEx(aDc, 0, 0, nullptr);
  SetViewportOrgEx(aDc, 0, 0, nullptr);
  int esc = GETSCALINGFACTOR;
  if (Escape(aDc, QUERYESCSUPPORT, sizeof esc, reinterpret_cast<LPCSTR>(&esc), nullptr) > 0) {
    POINT f = {0, 0};
    Escape(aDc, GETSCALINGFACTOR, 0, nullptr, &f);
    // A factor is a power of two; beyond 16 it is not one a driver gives.
    if (f.x > 0 && f.x < 16) w <<= f.x;
    if (f.y > 0 && f.y < 16) h <<= f.y;
  }
  uint8_t *hdr = aRec->mDib;
  uint32_t comp = Bytes_Get_U32(hdr + 16, Byte_Little), xr = Bytes_Get_U32(hdr + 24, Byte_Little),
           yr = Bytes_Get_U32(hdr + 28, Byte_Little);
  Bytes_Put_U32(hdr + 16, 0, Byte_Little);
  Bytes_Put_U32(hdr + 24, 0, Byte_Little);
  Bytes_Put_U32(hdr + 28, 0, Byte_Little);
  // A crop left over from a larger bitmap is cut to this one.
  ImgRect c = Img_View_Fit_Crop(aRec->mCropRect, aRec->mWidth, aRec->mHeight);
  if (w > INT32_MAX) w = INT32_MAX;
  if (h > INT32_MAX) h = INT32_MAX;
  StretchDIBits(aDc, p[0].x, p[0].y, int(w), int(h), c.mX, aRec->mHeight - c.mY - c.mH, c.mW, c.mH,
                Img_Dib_Pixels(aRec), reinterpret_cast<BITMAPINFO *>(hdr), DIB_RGB_COLORS, aRec->mRop);
  Bytes_Put_U32(hdr + 16, comp, Byte_Little);
  Bytes_Put_U32(hdr + 24, xr, Byte_Little);
  Bytes_Put_U32(hdr + 28, yr, Byte_Little);
  RestoreDC(aDc, saved);
  return 0;
}

}  // namespace

int32_t IMG_print_bitmap(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  rec->mDispRect = ImgRect{aX, aY, aW, aH};
  return img_map_display_rect(aDc, aHdl, true);
}

int32_t IMG_print_bitmap_fast(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  rec->mDispRect = ImgRect{aX, aY, aW, aH};
  return img_print_direct(aDc, rec);
}
