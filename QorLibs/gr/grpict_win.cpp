// Metafile recording ports, picture-bits blocks and their playing, and the
// clipboard forms of pictures.
#include "grpict.h"

#include <cstring>

#include "bug.h"
#include "grclip.h"
#include "grgeom.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "rectpt.h"
#include "swap.h"

namespace {
constexpr int32_t kHiMetricPerInch = 2540;

// Both ways round to the nearest unit: a truncated pixel size in HiMetric
// (64 px at 96 ppi is 1693.3) truncated again on the way back lost a pixel.
int64_t Div_Round(int64_t aNum, int64_t aDen) {
  return aNum >= 0 ? (aNum + aDen / 2) / aDen : -((-aNum + aDen / 2) / aDen);
}
int32_t Pixels_To_HiMetric(int32_t aPixels) {
  return wScreenPPI > 0 ? static_cast<int32_t>(Div_Round(int64_t(aPixels) * kHiMetricPerInch, wScreenPPI)) : 0;
}
int16_t HiMetric_To_Pixels(int32_t aExt) {
  return static_cast<int16_t>(Div_Round(int64_t(aExt) * wScreenPPI, kHiMetricPerInch));
}

void Put_Bounds(Hdl aBits, const Rect &r) {
  int16_t v[4] = {r.left, r.top, r.right, r.bottom};
  memcpy(aBits, v, sizeof v);
}

// A new block: the bounds, then the bits a system call fills in.
template <class Fetch> Hdl Bits_Block(const Rect &aBounds, Fetch aFetch, const char *aSizeTrace,
                                      const char *aDataTrace) {
  int32_t size = static_cast<int32_t>(aFetch(0u, nullptr));
  if (size < 1) {
    Bug_Str_Long(aSizeTrace, size);
    return nullptr;
  }
  if (size > MaxLong - Pict_Bits_Head) return nullptr;
  Hdl block = Hdl_New(size + Pict_Bits_Head);
  if (!block) return nullptr;
  Put_Bounds(block, aBounds);
  int32_t got = static_cast<int32_t>(aFetch(static_cast<UINT>(size), block + Pict_Bits_Head));
  if (got < 1) {
    Bug_Str_Long(aDataTrace, got);
    Disp_Hdl(block);
    return nullptr;
  }
  return block;
}

bool Has_Bits(Hdl aBits) { return aBits && Hdl_Size(aBits) > Pict_Bits_Head; }

// The rectangle a picture is played into: device pixels on a printer.
Rect Play_Rect(const Rect &aRect) {
  Rect r = aRect;
  if (GrPort.mDevUnits || GrPort.mScaleNum > 0) Gr_Scale_Rect(&r);
  return r;
}

// A port that records a Windows metafile plays no pictures; it may frame them.
bool Picture_Refused(const Rect &aRect) {
  if (!(GrPort.mFlags & GrFlag_NoPictures)) return false;
  if (GrPort.mFlags & GrFlag_PictureFrames) {
    Gr_Pen_Normal();
    Gr_Frame_Rect(aRect);
  }
  return true;
}
}  // namespace

// ---- recording ports ------------------------------------------------------------------

ErrCd Gr_Begin_WMF_Port(const Rect &aRect, bool aClipComment, FontMap *aMap) {
  HDC dc = CreateMetaFileA(nullptr);
  Gr_Set_Port(nullptr, dc);
  GrPort.mFlags |= GrFlag_WMF | GrFlag_MeasureOnDisplay | GrFlag_NoPictures | GrFlag_NotScreen;
  if (aClipComment) GrPort.mFlags |= GrFlag_ClipComment;
  GrPort.mMetafile = 1;
  if (dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, aRect.right - aRect.left, aRect.bottom - aRect.top, nullptr);
    SetWindowOrgEx(dc, aRect.left, aRect.top, nullptr);
  }
  GrPort.mFontMap = aMap;
  return 0;
}

Hdl Gr_End_WMF_Port(const Rect &aRect) {
  HDC dc = GrPort.mDC;
  Gr_Release_Port();
  HMETAFILE mf = dc ? CloseMetaFile(dc) : nullptr;
  if (!mf) return nullptr;
  HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(METAFILEPICT));
  METAFILEPICT *mfp = global ? static_cast<METAFILEPICT *>(GlobalLock(global)) : nullptr;
  Hdl bits = nullptr;
  if (mfp) {
    mfp->mm = MM_ANISOTROPIC;
    mfp->xExt = Pixels_To_HiMetric(aRect.right - aRect.left);
    mfp->yExt = Pixels_To_HiMetric(aRect.bottom - aRect.top);
    mfp->hMF = mf;
    GlobalUnlock(global);
    bits = Gr_WMF_To_Bits(global);
  }
  if (global) GlobalFree(global);
  DeleteMetaFile(mf);
  return bits;
}

ErrCd Gr_Begin_EMF_Port(const Rect &aRect, FontMap *aMap, bool aClipErase) {
  HDC dc = CreateEnhMetaFileA(GrPort.mDC, nullptr, nullptr, nullptr);
  Gr_Set_Port(nullptr, dc);
  GrPort.mFlags |= GrFlag_NotScreen;
  GrPort.mMetafile = 1;
  GrPort.mFontMap = aMap;
  // A recording has no size of its own: its rectangle is what the port can
  // draw on, not the screen of its reference context.
  GrPort.mPortRect = aRect;
  if (aClipErase) {
    Rect_Inset(&GrPort.mPortRect, -1, -1);
    Gr_Clip_To_Port();
    Gr_Erase_Rect(GrPort.mPortRect);
  }
  return 0;
}

Hdl Gr_End_EMF_Port() {
  HDC dc = GrPort.mDC;
  Gr_Release_Port();
  HENHMETAFILE emf = dc ? CloseEnhMetaFile(dc) : nullptr;
  if (!emf) return nullptr;
  Hdl bits = Gr_EMF_To_Bits(emf);
  DeleteEnhMetaFile(emf);
  return bits;
}

// ---- blocks and handles -----------------------------------------------------------------

Hdl Gr_WMF_To_Bits(HGLOBAL aMetaFilePict) {
  if (!aMetaFilePict) return nullptr;
  METAFILEPICT *mfp = static_cast<METAFILEPICT *>(GlobalLock(aMetaFilePict));
  if (!mfp) return nullptr;
  METAFILEPICT pict = *mfp;
  GlobalUnlock(aMetaFilePict);
  // Extents of 0 (or the negative ones that give only proportions) have no size.
  Rect bounds{0, 0, 0, 0};
  if (pict.xExt > 0 && pict.yExt > 0) bounds = Rect{0, 0, HiMetric_To_Pixels(pict.xExt), HiMetric_To_Pixels(pict.yExt)};
  return Bits_Block(
      bounds, [&](UINT n, void *p) { return GetMetaFileBitsEx(pict.hMF, n, p); },
      "GetMetaFileBitsEx to get size is ", "GetMetaFileBitsEx to get data is  ");
}

Hdl Gr_EMF_To_Bits(HENHMETAFILE aEMF) {
  if (!aEMF) return nullptr;
  ENHMETAHEADER hdr{};
  GetEnhMetaFileHeader(aEMF, sizeof hdr, &hdr);
  Rect bounds{int16_t(hdr.rclBounds.left), int16_t(hdr.rclBounds.top), int16_t(hdr.rclBounds.right),
              int16_t(hdr.rclBounds.bottom)};
  return Bits_Block(
      bounds, [&](UINT n, void *p) { return GetEnhMetaFileBits(aEMF, n, static_cast<BYTE *>(p)); },
      "GetEnhMetaFileBits to get size is ", "GetEnhMetaFileBits to get data is  ");
}

// Bits from documents and the clipboard are checked record by record before
// the system sees them.
HMETAFILE Gr_Bits_To_WMF(Hdl aBits) {
  if (!Has_Bits(aBits) || !Gr_WMF_Bits_Valid(aBits + Pict_Bits_Head, Hdl_Size(aBits) - Pict_Bits_Head)) return nullptr;
  return SetMetaFileBitsEx(static_cast<UINT>(Hdl_Size(aBits) - Pict_Bits_Head), aBits + Pict_Bits_Head);
}

HENHMETAFILE Gr_Bits_To_EMF(Hdl aBits) {
  if (!Has_Bits(aBits) || !Gr_EMF_Bits_Valid(aBits + Pict_Bits_Head, Hdl_Size(aBits) - Pict_Bits_Head)) return nullptr;
  return SetEnhMetaFileBits(static_cast<UINT>(Hdl_Size(aBits) - Pict_Bits_Head), aBits + Pict_Bits_Head);
}

HGLOBAL Gr_Bits_To_MetaFilePict(Hdl aBits) {
  HMETAFILE mf = Gr_Bits_To_WMF(aBits);
  if (!mf) return nullptr;
  HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(METAFILEPICT));
  METAFILEPICT *mfp = global ? static_cast<METAFILEPICT *>(GlobalLock(global)) : nullptr;
  if (!mfp) {
    if (global) GlobalFree(global);
    DeleteMetaFile(mf);
    return nullptr;
  }
  Rect b = Gr_Bits_Bounds(aBits);
  bool empty = Rect_Is_Empty(b);
  mfp->mm = MM_ANISOTROPIC;
  mfp->xExt = empty ? 0 : Pixels_To_HiMetric(b.right - b.left);
  mfp->yExt = empty ? 0 : Pixels_To_HiMetric(b.bottom - b.top);
  mfp->hMF = mf;
  GlobalUnlock(global);
  return global;
}

Rect Gr_Bits_Bounds(Hdl aBits) {
  if (!aBits || Hdl_Size(aBits) < Pict_Bits_Head) return Rect{0, 0, 0, 0};
  int16_t v[4];
  memcpy(v, aBits, sizeof v);
  return Rect{v[0], v[1], v[2], v[3]};
}

void Gr_Bits_Free(Hdl aBits) { Disp_Hdl(aBits); }
int32_t Gr_Bits_Size(Hdl aBits) { return aBits ? Hdl_Size(aBits) : 0; }

void Gr_Play_WMF_Bits(Hdl aBits, const Rect &aRect) {
  if (!GrPort.mDC) return;
  HMETAFILE mf = Gr_Bits_To_WMF(aBits);
  if (!mf) return;
  Rect r = Play_Rect(aRect);
  if (!Picture_Refused(r)) {
    HDC dc = GrPort.mDC;
    SaveDC(dc);
    SetTextAlign(dc, 0);
    SetMapMode(dc, MM_ANISOTROPIC);
    // Viewport values are device pixels: the port's origin offset applies.
    if (GrPort.mOriginX != NilShort) Rect_Offset(&r, GrPort.mOriginX, GrPort.mOriginY);
    SetViewportOrgEx(dc, r.left, r.top, nullptr);
    SetViewportExtEx(dc, r.right - r.left - 1, r.bottom - r.top - 1, nullptr);
    PlayMetaFile(dc, mf);
    RestoreDC(dc, -1);
  }
  DeleteMetaFile(mf);
}

// The rectangle of PlayEnhMetaFile is in logical units: the port's own
// mapping places it, so it is scaled only in device units and never moved
// by the origin offset.
void Gr_Play_EMF_Bits(Hdl aBits, const Rect &aRect) {
  if (!GrPort.mDC) return;
  HENHMETAFILE emf = Gr_Bits_To_EMF(aBits);
  if (!emf) return;
  Rect r = aRect;
  if (GrPort.mDevUnits) Gr_Scale_Rect(&r);
  if (!Picture_Refused(r)) {
    HDC dc = GrPort.mDC;
    SaveDC(dc);
    RECT pr{r.left, r.top, r.right, r.bottom};
    PlayEnhMetaFile(dc, emf, &pr);
    RestoreDC(dc, -1);
  }
  DeleteEnhMetaFile(emf);
}

// ---- clipboard and DIB blocks ---------------------------------------------------------------

bool Gr_Put_WMF_Scrap(Hdl aBits) {
  HGLOBAL global = Gr_Bits_To_MetaFilePict(aBits);
  if (!global) return false;
  if (SetClipboardData(CF_METAFILEPICT, global)) return true;
  METAFILEPICT *mfp = static_cast<METAFILEPICT *>(GlobalLock(global));
  if (mfp) DeleteMetaFile(mfp->hMF);
  GlobalUnlock(global);
  GlobalFree(global);
  return false;
}

bool Gr_Put_EMF_Scrap(Hdl aBits) {
  HENHMETAFILE emf = Gr_Bits_To_EMF(aBits);
  if (!emf) return false;
  if (SetClipboardData(CF_ENHMETAFILE, emf)) return true;
  DeleteEnhMetaFile(emf);
  return false;
}

bool Gr_Put_DIB_Scrap(Hdl aDIB) {
  HGLOBAL global = Gr_Block_To_Global(aDIB);
  if (!global) return false;
  if (SetClipboardData(CF_DIB, global)) return true;
  GlobalFree(global);
  return false;
}

HGLOBAL Gr_Block_To_Global(Hdl aBlock) {
  if (!aBlock) return nullptr;
  int32_t size = Hdl_Size(aBlock);
  HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size_t(size));
  void *p = global ? GlobalLock(global) : nullptr;
  if (!p) {
    if (global) GlobalFree(global);
    return nullptr;
  }
  memcpy(p, aBlock, size_t(size));
  GlobalUnlock(global);
  return global;
}

void Gr_DIB_Free(Hdl aDIB) { Disp_Hdl(aDIB); }
int32_t Gr_DIB_Size(Hdl aDIB) { return aDIB ? Hdl_Size(aDIB) : 0; }
