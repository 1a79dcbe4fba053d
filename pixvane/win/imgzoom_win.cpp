// Zoom, scroll and display while decoding. The zoom exports change only the
// crop rectangle and the window's scroll bars; the caller repaints (with
// IMG_display_bitmap, or IMG_repaint_scroll for the strip a scroll
// uncovered). Every zoom starts the scroll carry again at 0.
#include "imgdec.h"
#include "imgio.h"
#include "imgrender.h"
#include "imgset.h"
#include "imgshow_win.h"
#include "imgtype.h"
#include "imgview.h"
#include "os.h"

namespace {

ImgView Zm_View(const ImgHdlRec *aRec, HWND aWnd) {
  ImgView v;
  v.mImgW = aRec->mWidth;
  v.mImgH = aRec->mHeight;
  v.mCrop = aRec->mCropRect;
  RECT r = {0, 0, 0, 0};
  GetClientRect(aWnd, &r);
  v.mCliW = r.right - r.left;
  v.mCliH = r.bottom - r.top;
  return v;
}

void Zm_Set_Crop(ImgHdl aHdl, ImgHdlRec *aRec, const ImgRect &c) {
  aRec->mScrollCarryX = aRec->mScrollCarryY = 0;
  IMG_set_croprect(aHdl, c.mX, c.mY, c.mW, c.mH);
}

// A bar of range aRange (hidden below aMin) at position aPos.
void Zm_Bar(HWND aWnd, int aBar, int32_t aRange, int32_t aPos, int32_t aMin) {
  if (aRange < aMin) {
    SetScrollRange(aWnd, aBar, 0, 0, FALSE);
    ShowScrollBar(aWnd, aBar, FALSE);
    return;
  }
  ShowScrollBar(aWnd, aBar, TRUE);
  SetScrollRange(aWnd, aBar, 0, aRange, FALSE);
  SetScrollPos(aWnd, aBar, aPos, TRUE);
}

// While the bars change, the window's own procedure is set aside so that
// the resizing they cause does not reach the application.
struct ProcAside {
  HWND mWnd;
  LONG_PTR mOld;
  explicit ProcAside(HWND aWnd) : mWnd(aWnd) {
    WNDPROC def = IsWindowUnicode(aWnd) ? DefWindowProcW : DefWindowProcA;
    mOld = SetWindowLongPtrW(aWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(def));
  }
  ~ProcAside() {
    if (mOld) SetWindowLongPtrW(mWnd, GWLP_WNDPROC, mOld);
  }
};

// The state of a display while decoding.
struct ShowCtx {
  ImgDecodeCtx mDec;
  HDC mDc = nullptr;
  int32_t mX = 0, mY = 0, mW = 0, mH = 0, mStartY = 0;
  int32_t mPerStripe = 1, mReceived = 0, mDivisor = 1;
  bool mKeepAspect = false, mFirst = true;
};

// Draws image rows [crop y, aEnd) where a whole drawing puts them: row r
// at start y + r x h / image height, so the stripes meet and the last one
// ends at the bottom of the destination whatever the division leaves.
void Show_Stripe(ShowCtx *c, ImgHdlRec *aRec, int32_t aEnd) {
  DibHdr h;
  DibHdr_Read(aRec->mDib, &h);
  int32_t mode = Img_Get_Alias() && h.mBits == 1 ? Img_Mode_Gray : Img_Mode_Copy;
  int64_t y0 = c->mStartY + int64_t(aRec->mCropRect.mY) * c->mH / aRec->mHeight;
  int64_t y1 = c->mStartY + int64_t(aEnd) * c->mH / aRec->mHeight;
  aRec->mCropRect.mH = aEnd - aRec->mCropRect.mY;
  if (y1 > y0 && aRec->mCropRect.mH > 0)
    img_render_bands(c->mDc, c->mDec.mHdl, c->mX, int32_t(y0), c->mW, int32_t(y1 - y0), mode, false);
  aRec->mCropRect.mY = aEnd;
}

void Show_First_Row(ShowCtx *c, ImgHdlRec *rec, int32_t aRowNum) {
  IMG_bitmap_palette(c->mDec.mHdl, c->mDc);
  c->mReceived = 0;
  c->mDivisor = rec->mHeight < 101 || aRowNum != 0 ? 1 : 20;
  c->mPerStripe = rec->mHeight / c->mDivisor;
  if (c->mPerStripe < 1) c->mPerStripe = 1;
  rec->mCropRect = ImgRect{0, 0, rec->mWidth, c->mPerStripe};
  if (c->mKeepAspect && rec->mWidth > 0 && rec->mHeight > 0) {
    int64_t hh = int64_t(c->mW) * rec->mHeight / rec->mWidth;
    if (hh > c->mH) {
      int64_t ww = int64_t(rec->mWidth) * c->mH / rec->mHeight;
      c->mX += int32_t((c->mW - ww) / 2);
      c->mW = int32_t(ww);
    } else {
      c->mY += int32_t((c->mH - hh) / 2);
      c->mH = int32_t(hh);
    }
  }
  c->mStartY = c->mY;
}

// The rows the reader delivers: the height of the file's own header.
int32_t Show_File_Height(const ShowCtx *c) {
  if (!c->mDec.mHdr) return 0;
  DibHdr h;
  DibHdr_Read(c->mDec.mHdr, &h);
  return h.mHeight < 0 ? -h.mHeight : h.mHeight;
}

int32_t Show_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNum, int32_t aBytes) {
  ShowCtx *c = static_cast<ShowCtx *>(aCtx);
  int32_t r = img_store_row(aRow, &c->mDec, aRowNum, aBytes);
  if (r < 0) return r;
  ImgHdlRec *rec = Img_Handle_Rec(c->mDec.mHdl);
  if (c->mFirst) {
    c->mFirst = false;
    Show_First_Row(c, rec, aRowNum);
  }
  // The reader's rows are counted against the file's height: under the size
  // limits they are more than the handle's, and k of them have filled at
  // least k x handle height / file height rows of the handle.
  int32_t fileH = Show_File_Height(c);
  int64_t done = fileH > 0 ? int64_t(++c->mReceived) * rec->mHeight / fileH : rec->mHeight;
  while (c->mDivisor > 1 && rec->mCropRect.mY + c->mPerStripe <= done)
    Show_Stripe(c, rec, rec->mCropRect.mY + c->mPerStripe);
  if (done >= rec->mHeight) {
    if (rec->mCropRect.mY < rec->mHeight) Show_Stripe(c, rec, rec->mHeight);
    rec->mCropRect = ImgRect{0, 0, rec->mWidth, rec->mHeight};
  }
  return 0;
}

int32_t Show_Header(const uint8_t *aHdr, void *aCtx) {
  return img_make_bitmap(aHdr, &static_cast<ShowCtx *>(aCtx)->mDec);
}

}  // namespace

int32_t IMG_zoom_bitmap(ImgHdl aHdl, HWND aWnd, int32_t aZoom) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  ImgRect c = Img_View_Zoom(Zm_View(rec, aWnd), aZoom);
  Zm_Set_Crop(aHdl, rec, c);
  Zm_Bar(aWnd, SB_HORZ, rec->mWidth - c.mW, c.mX, 1);
  Zm_Bar(aWnd, SB_VERT, rec->mHeight - c.mH, c.mY, 1);
  return 0;
}

int32_t IMG_zoom_bitmap_1_to_1(ImgHdl aHdl, HWND aWnd, int32_t aZoom, int32_t aKeepCentre) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  int32_t sw = 0, sh = 0;
  for (int pass = 0; pass < 3; ++pass) {
    ImgRect c = Img_View_Zoom_1to1(Zm_View(rec, aWnd), aZoom, aKeepCentre != 0, &sw, &sh);
    Zm_Set_Crop(aHdl, rec, c);
    int32_t rx = rec->mWidth - c.mW, ry = rec->mHeight - c.mH;
    LONG style = GetWindowLongW(aWnd, GWL_STYLE);
    {
      ProcAside aside(aWnd);
      Zm_Bar(aWnd, SB_HORZ, rx, c.mX, 1);
      Zm_Bar(aWnd, SB_VERT, ry, c.mY, 1);
    }
    bool hs = style & WS_HSCROLL, vs = style & WS_VSCROLL;
    if (hs == (rx != 0) && vs == (ry != 0)) break;   // the client area stays as it was
  }
  return int32_t((uint32_t(sh) << 16) | uint32_t(sw & 0xFFFF));
}

int32_t IMG_zoom_bitmap_rect(ImgHdl aHdl, HWND aWnd, const int32_t *aIn, const int32_t *aOut, int32_t aImageCoords) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  const int32_t *q = aOut ? aOut : aIn;
  if (!q) return 0;
  ImgRect r{q[0], q[1], q[2], q[3]};
  if (!aImageCoords) {
    POINT p[2] = {{q[0], q[1]}, {q[2], q[3]}};
    HDC dc = GetDC(aWnd);
    if (dc) {
      LPtoDP(dc, p, 2);
      ReleaseDC(aWnd, dc);
    }
    r = ImgRect{p[0].x, p[0].y, p[1].x - p[0].x, p[1].y - p[0].y};
  }
  ImgRect c = Img_View_Zoom_Rect(Zm_View(rec, aWnd), r, aImageCoords ? 0 : aOut ? 1 : 2);
  Zm_Set_Crop(aHdl, rec, c);
  Zm_Bar(aWnd, SB_HORZ, rec->mWidth - c.mW, c.mX, 2);
  Zm_Bar(aWnd, SB_VERT, rec->mHeight - c.mH, c.mY, 2);
  return 0;
}

int32_t IMG_scroll_bitmap(ImgHdl aHdl, HWND aWnd, WPARAM aWp, LPARAM, UINT aMsg) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  bool horz = aMsg == WM_HSCROLL;
  ImgView v = Zm_View(rec, aWnd);
  ImgRect &c = rec->mCropRect;
  int32_t range = horz ? rec->mWidth - c.mW : rec->mHeight - c.mH;
  int bar = horz ? SB_HORZ : SB_VERT;
  int32_t now = GetScrollPos(aWnd, bar);
  int32_t to = Img_View_Scroll_Pos(range, now, LOWORD(aWp), HIWORD(aWp));
  int32_t px = 0;
  bool moved = horz ? Img_View_Scroll_Move(&c.mX, &rec->mScrollCarryX, to, v.mCliW, c.mW, &px)
                    : Img_View_Scroll_Move(&c.mY, &rec->mScrollCarryY, to, v.mCliH, c.mH, &px);
  if (!moved) return 0;
  SetScrollPos(aWnd, bar, to, TRUE);
  if (px == 0) return 0;
  ScrollWindow(aWnd, horz ? px : 0, horz ? 0 : px, nullptr, nullptr);
  return horz ? (px > 0 ? 1 : 2) : (px > 0 ? 3 : 4);
}

int32_t IMG_repaint_scroll(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t, const PAINTSTRUCT *aPs) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!aPs) return 0;
  const RECT &p = aPs->rcPaint;
  ImgRect strip{p.left, p.top, p.right - p.left, p.bottom - p.top};
  if (strip.mW < 1 || strip.mH < 1) return 0;
  // Whole image pixels placed where a full paint puts them: no seam, and
  // no overlap needed whichever way the window scrolled.
  ImgRect crop, dest;
  Img_View_Strip(Zm_View(rec, aWnd), strip, &crop, &dest);
  ImgRect keep = rec->mCropRect;
  rec->mCropRect = crop;
  IMG_bitmap_palette(aHdl, aDc);
  IMG_display_bitmap(aHdl, aDc, dest.mX, dest.mY, dest.mW, dest.mH);
  rec->mCropRect = keep;
  return 0;
}

int32_t IMG_set_croprect_scroll(ImgHdl aHdl, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                int32_t aKeepAspect) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  int32_t zoom = 0;
  ImgRect c = Img_View_Crop_Scroll(Zm_View(rec, aWnd), ImgRect{aX, aY, aW, aH}, aKeepAspect != 0, &zoom);
  IMG_set_croprect(aHdl, c.mX, c.mY, c.mW, c.mH);
  img_update_scroll_bars(aHdl, aWnd);
  return zoom;
}

int32_t IMGLOW_set_rop(ImgHdl aHdl, uint32_t aRop) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  rec->mRop = aRop;
  return 0;
}

ImgHdl IMG_decompress_bitmap_display(const char *aPath, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                     int32_t aKeepAspect) {
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  ImgHdl h = img_new_handle();
  if (h < 0) {
    img_close(fd);
    return h;
  }
  ShowCtx c;
  c.mDec.mHdl = h;
  c.mDc = aDc;
  c.mX = aX;
  c.mY = aY;
  c.mW = aW;
  c.mH = aH;
  c.mKeepAspect = aKeepAspect != 0;
  int32_t r = IMGLOW_decompress_bitmap(fd, 0, 0, Show_Row, &c, Show_Header);
  img_close(fd);
  Os_Heap_Free(c.mDec.mScratch);
  ImgHdlRec *rec = Img_Handle_Rec(h);
  if (r >= 0 && !rec->mDib) r = ImgErr_Invalid;
  if (r < 0) {
    Img_Win_Palette_Cleanup(rec, aDc);
    img_free_handle(h);
    return r;
  }
  Img_Win_Palette_Cleanup(rec, aDc);
  return h;
}
