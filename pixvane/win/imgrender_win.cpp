// The renderer on a device context: the display entry (logical units to
// device pixels), the choice of render mode from the device, the tone table
// for the device, and each band put on the device 1:1: transparent, as
// 3-3-2 on 256-colour devices, dithered to 16 colours on 16-colour and
// monochrome devices, or plainly.
#include <cstring>

#include "bytes.h"
#include "imgbanddraw.h"
#include "imgrender.h"
#include "imgset.h"
#include "imgshow_win.h"

namespace {

bool Rw_Escape_Supported(HDC aDc, int aEscape) {
  return Escape(aDc, QUERYESCSUPPORT, sizeof aEscape, reinterpret_cast<LPCSTR>(&aEscape), nullptr) > 0;
}

// Printers that halftone by themselves.
bool Rw_Is_PostScript(HDC aDc) {
  if (!Rw_Escape_Supported(aDc, GETTECHNOLOGY)) return false;
  char tech[256] = {};
  if (Escape(aDc, GETTECHNOLOGY, 0, nullptr, tech) <= 0) return false;
  tech[sizeof tech - 1] = 0;
  return lstrcmpiA(tech, "PostScript") == 0;
}

// A printer of 300 dpi or more that does not scale by itself.
bool Rw_Is_HiRes_Printer(HDC aDc) {
  if (GetDeviceCaps(aDc, LOGPIXELSX) < 300) return false;
  if (!Rw_Escape_Supported(aDc, GETSCALINGFACTOR)) return true;
  POINT f = {0, 0};
  Escape(aDc, GETSCALINGFACTOR, 0, nullptr, &f);
  return f.x == 0;
}

// An offscreen bitmap is drawn for by its own depth, whatever the device it
// was made compatible with: bands reach a 256-, 16- or 2-colour bitmap
// dithered to its colours.
int32_t Rw_Bitmap_Depth(HDC aDc) {
  if (GetObjectType(aDc) != OBJ_MEMDC) return 0;
  BITMAP bm;
  HGDIOBJ b = GetCurrentObject(aDc, OBJ_BITMAP);
  if (!b || GetObjectW(b, sizeof bm, &bm) == 0) return 0;
  return int32_t(bm.bmBitsPixel) * int32_t(bm.bmPlanes);
}

int32_t Rw_Device_Depth(HDC aDc) {
  int32_t d = Rw_Bitmap_Depth(aDc);
  return d ? d : GetDeviceCaps(aDc, BITSPIXEL) * GetDeviceCaps(aDc, PLANES);
}

int32_t Rw_Device_Colours(HDC aDc) {
  int32_t d = Rw_Bitmap_Depth(aDc);
  if (d) return d <= 8 ? 1 << d : -1;
  return GetDeviceCaps(aDc, NUMCOLORS);
}

void Rw_Draw_Band(void *aCtx, ImgHdl aBand) { img_draw_band(static_cast<HDC>(aCtx), aBand); }

BITMAPINFO *Rw_Info(uint8_t *aHdr) { return reinterpret_cast<BITMAPINFO *>(aHdr); }

int32_t Rw_Draw_256(HDC aDc, ImgHdlRec *aBand) {
  ImgWorkDib out;
  const ImgRect &d = aBand->mDispRect;
  if (Img_Band_To_332(aBand, d.mY, Img_Get_Dithermode(), &out) < 0) return ImgErr_Memory;
  UINT usage = DIB_RGB_COLORS;
  if (aBand->mPrevPalette && aBand->mDispPalette) {
    // The realised palette is the same 3-3-2 cube: name its entries.
    for (int i = 0; i < 256; ++i) Bytes_Put_U16(out.Table() + 2 * i, uint16_t(i), Byte_Little);
    usage = DIB_PAL_COLORS;
  }
  StretchDIBits(aDc, d.mX, d.mY, d.mW, d.mH, 0, 0, d.mW, d.mH, out.Pixels(), Rw_Info(out.Hdr()), usage,
                aBand->mRop);
  return 1;
}

int32_t Rw_Draw_16(HDC aDc, ImgHdlRec *aBand) {
  ImgWorkDib out;
  const ImgRect &d = aBand->mDispRect;
  if (Img_Band_To_16(aBand, &out) < 0) return ImgErr_Memory;
  StretchDIBits(aDc, d.mX, d.mY, d.mW, d.mH, 0, 0, d.mW, d.mH, out.Pixels(), Rw_Info(out.Hdr()), DIB_RGB_COLORS,
                aBand->mRop);
  return 0;
}

int32_t Rw_Draw_Transparent(HDC aDc, ImgHdl aHdl, ImgHdlRec *aBand) {
  const ImgRect &d = aBand->mDispRect;
  int32_t bits = Bytes_Get_U16(aBand->mDib + 14, Byte_Little);
  HDC mem = CreateCompatibleDC(aDc);
  HBITMAP bmp = mem ? CreateCompatibleBitmap(aDc, d.mW, d.mH) : nullptr;
  if (!bmp) {
    if (mem) DeleteDC(mem);
    return ImgErr_Memory;
  }
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  HPALETTE pal = Img_Win_Build_Palette(aHdl);
  HPALETTE oldPal = pal ? SelectPalette(mem, pal, FALSE) : nullptr;
  if (pal) RealizePalette(mem);
  uint8_t *px = Img_Dib_Pixels(aBand);
  BITMAPINFO *bi = Rw_Info(aBand->mDib);
  StretchDIBits(mem, 0, 0, d.mW, d.mH, 0, 0, d.mW, d.mH, px, bi, DIB_RGB_COLORS, SRCCOPY);
  uint8_t saved[8] = {};
  int32_t m = bits <= 8 ? (1 << bits) - 1 : 0;
  uint8_t *tbl = aBand->mDib + Dib_Hdr_Size;
  if (bits <= 8) {
    memcpy(saved, tbl, 4);
    memcpy(saved + 4, tbl + 4 * m, 4);
  }
  Img_Band_Make_Mask(aBand, aBand->mTranspColor);
  StretchDIBits(mem, 0, 0, d.mW, d.mH, 0, 0, d.mW, d.mH, px, bi, DIB_RGB_COLORS, SRCAND);
  Img_Band_Invert_Mask(aBand);
  StretchDIBits(aDc, d.mX, d.mY, d.mW, d.mH, 0, 0, d.mW, d.mH, px, bi, DIB_RGB_COLORS, SRCAND);
  BitBlt(aDc, d.mX, d.mY, d.mW, d.mH, mem, 0, 0, SRCPAINT);
  if (bits <= 8) {
    memcpy(tbl, saved, 4);
    memcpy(tbl + 4 * m, saved + 4, 4);
  }
  if (oldPal) SelectPalette(mem, oldPal, FALSE);
  if (pal) DeleteObject(pal);
  SelectObject(mem, oldBmp);
  DeleteObject(bmp);
  DeleteDC(mem);
  return 0;
}

int32_t Rw_Draw_Plain(HDC aDc, ImgHdlRec *aBand) {
  uint8_t *h = aBand->mDib;
  Bytes_Put_U32(h + 24, 0, Byte_Little);
  Bytes_Put_U32(h + 28, 0, Byte_Little);
  const ImgRect &d = aBand->mDispRect, &c = aBand->mCropRect;
  ImgBandClip k{d.mX, d.mY, d.mW, d.mH, c.mX, aBand->mHeight - c.mY - c.mH, c.mW, c.mH};
  Img_Clip_Band(&k);
  if (k.mW < 1 || k.mH < 1 || k.mSw < 1 || k.mSh < 1) return 0;
  StretchDIBits(aDc, k.mX, k.mY, k.mW, k.mH, k.mSx, k.mSy, k.mSw, k.mSh, Img_Dib_Pixels(aBand), Rw_Info(h),
                DIB_RGB_COLORS, aBand->mRop);
  return 0;
}

}  // namespace

int32_t img_draw_band(HDC aDc, ImgHdl aBand) {
  ImgHdlRec *b = Img_Handle_Rec(aBand);
  if (!b || !b->mDib) return ImgErr_Handle;
  if (b->mTranspDraw) return Rw_Draw_Transparent(aDc, aBand, b);
  int32_t depth = Rw_Device_Depth(aDc);
  if (depth == 1) depth = 4;
  intptr_t arg = 0;
  if (ImgDispFn fn = Img_Get_Dispfunc(&arg)) {
    int32_t r = fn(b->mDib, arg);
    if (r < 0) return r;
  }
  int32_t bits = Bytes_Get_U16(b->mDib + 14, Byte_Little), dither = Img_Get_Dithermode();
  if ((bits == 24 && depth == 8 && dither) || (bits == 8 && depth == 8 && Img_Get_Autocolor()))
    return Rw_Draw_256(aDc, b) < 0 ? ImgErr_Memory : 0;
  if ((bits == 8 || bits == 24) && depth == 4 && dither) return Rw_Draw_16(aDc, b);
  return Rw_Draw_Plain(aDc, b);
}

int32_t img_render_bands(HDC aDc, ImgHdl aHdl, int32_t aX, int32_t aY, int32_t aW, int32_t aH, int32_t aMode,
                         bool aReport) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  uint8_t tone[256];
  if (aMode == 1) Img_Tone_Table_Mono(rec, Rw_Is_HiRes_Printer(aDc), tone);
  else img_tone_table(aHdl, tone);
  return Img_Render_Bands(aHdl, aX, aY, aW, aH, aMode, aReport, tone, Rw_Draw_Band, aDc);
}

int32_t img_choose_render_mode(HDC aDc, ImgHdl aHdl, bool aReport) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec || !rec->mDib) return ImgErr_Handle;
  int32_t bits = Bytes_Get_U16(rec->mDib + 14, Byte_Little);
  int32_t colours = Rw_Device_Colours(aDc);
  bool ps = uint32_t(colours) < 4 && Rw_Is_PostScript(aDc);
  int32_t mode = Img_Choose_Mode(colours, ps, bits);
  const ImgRect &d = rec->mDispRect;
  return img_render_bands(aDc, aHdl, d.mX, d.mY, d.mW, d.mH, mode, aReport);
}

int32_t img_map_display_rect(HDC aDc, ImgHdl aHdl, bool aReport) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  ImgRect keep = rec->mDispRect;
  if (keep.mW < 1 || keep.mH < 1) return ImgErr_Empty_Rect;
  POINT p[2] = {{keep.mX, keep.mY}, {LONG(int64_t(keep.mX) + keep.mW), LONG(int64_t(keep.mY) + keep.mH)}};
  LPtoDP(aDc, &p[0], 1);
  LPtoDP(aDc, &p[1], 1);
  int64_t w = int64_t(p[1].x) - p[0].x, h = int64_t(p[1].y) - p[0].y;
  w = w < 0 ? -w : w;
  h = h < 0 ? -h : h;
  rec->mDispRect = ImgRect{p[0].x, p[0].y, int32_t(w > INT32_MAX ? INT32_MAX : w), int32_t(h > INT32_MAX ? INT32_MAX : h)};
  int saved = SaveDC(aDc);
  SetMapMode(aDc, MM_TEXT);
  SetViewportOrgEx(aDc, 0, 0, nullptr);
  SetWindowOrgEx(aDc, 0, 0, nullptr);
  int32_t r = img_choose_render_mode(aDc, aHdl, aReport);
  RestoreDC(aDc, saved);
  rec->mDispRect = keep;
  return r == ImgErr_Empty_Rect ? 0 : r;
}

HPALETTE Img_Win_Build_Palette(ImgHdl aHdl) {
  ImgHdlRec *aRec = Img_Handle_Rec(aHdl);
  if (!aRec || !aRec->mDib) return nullptr;
  int32_t bits = Bytes_Get_U16(aRec->mDib + 14, Byte_Little);
  bool autoColour = Img_Get_Autocolor() != 0, alias = Img_Get_Alias() != 0;
  if (bits == 1 && autoColour) return nullptr;
  int32_t n = bits == 1 ? (alias ? 256 : 2) : bits == 4 && !autoColour ? 16 : 256;
  size_t size = sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(n);
  LOGPALETTE *lp = static_cast<LOGPALETTE *>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size));
  if (!lp) return nullptr;
  lp->palVersion = 0x300;
  lp->palNumEntries = WORD(n);
  uint8_t tone[256];
  img_tone_table(aHdl, tone);
  const uint8_t *tbl = aRec->mDib + Dib_Hdr_Size;
  for (int32_t i = 0; i < n; ++i) {
    PALETTEENTRY &e = lp->palPalEntry[i];
    if (alias && bits == 1) {
      e.peRed = e.peGreen = e.peBlue = BYTE(i);
    } else if (bits == 24 || autoColour) {
      e.peRed = BYTE(((i & 0xE0) >> 5) * 255 / 7);
      e.peGreen = BYTE(((i & 0x1C) >> 2) * 255 / 7);
      e.peBlue = BYTE((i & 3) * 255 / 3);
    } else if (i < (1 << bits)) {
      e.peRed = tone[tbl[4 * i + 2]];
      e.peGreen = tone[tbl[4 * i + 1]];
      e.peBlue = tone[tbl[4 * i]];
    }
  }
  HPALETTE pal = CreatePalette(lp);
  HeapFree(GetProcessHeap(), 0, lp);
  return pal;
}

void Img_Win_Palette_Cleanup(ImgHdlRec *aRec, HDC aDc) {
  if (!aRec->mPrevPalette || !aRec->mDispPalette) return;
  SelectPalette(aDc, reinterpret_cast<HPALETTE>(aRec->mPrevPalette), FALSE);
  DeleteObject(reinterpret_cast<HPALETTE>(aRec->mDispPalette));
  aRec->mPrevPalette = aRec->mDispPalette = 0;
}
