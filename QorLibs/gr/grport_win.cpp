// The current drawing port: opening, releasing, printing and offscreen
// ports, saving and restoring, and the device-units scaling.
#include "grport.h"

#include <cstring>

#include "bug.h"
#include "grshape.h"
#include "grstate.h"
#include "mem.h"
#include "swap.h"
#include "uapp.h"

GrPortRec GrPort;
double wScreenPPI_Dbl = 96;

namespace {
constexpr int16_t kDefaultPPI = 96;

HDC New_Display_DC() { return CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr); }

Rect Device_Rect(HDC aDC) {
  return Rect{0, 0, static_cast<int16_t>(GetDeviceCaps(aDC, HORZRES)),
              static_cast<int16_t>(GetDeviceCaps(aDC, VERTRES))};
}

void Give_Back_Context() {
  switch (GrPort.mKind) {
    case GrKind_Window:
      if (GrPort.mOwner && GrPort.mOwner->mCreated) ReleaseDC(GrPort.mOwner->mHWnd, GrPort.mDC);
      break;
    case GrKind_Paint:
      if (GrPort.mOwner) EndPaint(GrPort.mOwner->mHWnd, &GrPort.mPaint);
      break;
    case GrKind_Display: DeleteDC(GrPort.mDC); break;
    default: SetTextAlign(GrPort.mDC, GrPort.mSavedTextAlign); break;   // the caller's context
  }
}

// v x numerator / denominator, a half rounding upwards, in 64 bits.
int64_t Scale_Value(int64_t v) {
  int64_t d = GrPort.mScaleDenom;
  if (d <= 0) return 0;
  int64_t num = 2 * v * GrPort.mScaleNum + d, den = 2 * d;
  return num >= 0 ? num / den : -((-num + den - 1) / den);
}
}  // namespace

void Gr_Init_Screen_Res() {
  HDC dc = New_Display_DC();
  wScreenPPI = dc ? static_cast<int16_t>(GetDeviceCaps(dc, LOGPIXELSY)) : kDefaultPPI;
  if (wScreenPPI <= 0) wScreenPPI = kDefaultPPI;
  if (dc) DeleteDC(dc);
  wScreenPPI_Dbl = wScreenPPI;
}

void Gr_Set_Port(cGrOwner *aOwner, HDC aDC) {
  if (!aDC && (!aOwner || aOwner == GrPort.mOwner)) return;
  Gr_Release_Port();
  GrPort.mOwner = aOwner;
  if (aDC) {
    GrPort.mDC = aDC;
    GrPort.mKind = GrKind_Caller;
    GrPort.mPortRect = Device_Rect(aDC);
  } else if (aOwner->mHWnd) {
    GrPort.mDC = GetDC(aOwner->mHWnd);
    GrPort.mKind = GrKind_Window;
    RECT r{};
    GetClientRect(aOwner->mHWnd, &r);
    GrPort.mPortRect = Rect{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
  } else {
    GrPort.mDC = New_Display_DC();
    GrPort.mKind = GrKind_Display;
    GrPort.mPortRect = GrPort.mDC ? Device_Rect(GrPort.mDC) : Rect{0, 0, 0, 0};
  }
  Gr_Init_Port_State();
}

void Gr_Init_Port_State() {
  GrPortRec &p = GrPort;
  p.mFlags = GrFlag_Brush;
  p.mMetafile = 0;
  p.mDevUnits = p.mPrintScale = 0;
  p.mScaleNum = p.mScaleDenom = 0;
  p.mColor = 0;
  p.mPenNum = 1;
  p.mPenDenom = 0;
  p.mPat = 0;
  p.mFontID = NilShort;
  p.mPoints = 12;
  p.mStyle = 0;
  p.mFontNum = NilShort;
  p.mLineHeight = 16;
  p.mOriginX = p.mOriginY = NilShort;
  p.mFontMap = p.mOwner ? p.mOwner->GrOwner_FontMap() : nullptr;
  p.mPatBitmap = nullptr;
  p.mPenSlot = p.mBrushSlot = p.mFontSlot = nullptr;
  p.mPenObj = p.mBrushObj = p.mFontObj = nullptr;
  p.mNarrowText = 0;
  p.mTextOffsetY = 0;
  // Text is drawn from the current point, on its baseline.
  if (p.mDC) p.mSavedTextAlign = SetTextAlign(p.mDC, TA_UPDATECP | TA_BASELINE);
}

// The port stays open across the change: a view that takes another report
// in the window it draws in would otherwise lay out and draw the new
// report's text with the old report's fonts until the port is opened again.
void Gr_Owner_FontMap_Changed(cGrOwner *aOwner) {
  if (!aOwner || GrPort.mOwner != aOwner) return;
  FontMap *map = aOwner->GrOwner_FontMap();
  if (GrPort.mFontMap == map) return;
  GrPort.mFontMap = map;
  GrPort.mFlags |= GrFlag_Font;
}

void Gr_Release_Port() {
  if (GrPort.mDC) {
    Gr_Deselect_Object(&GrPort.mPenSlot, &GrPort.mPenObj);
    Gr_Deselect_Object(&GrPort.mBrushSlot, &GrPort.mBrushObj);
    Gr_Deselect_Object(&GrPort.mFontSlot, &GrPort.mFontObj);
    Gr_Delete_Object(reinterpret_cast<HGDIOBJ *>(&GrPort.mPatBitmap));
    Give_Back_Context();
    GrPort.mDC = nullptr;
  }
  GrPort.mOwner = nullptr;
}

void Gr_Begin_Paint_Port(cGrOwner *aOwner) {
  if (!aOwner || !aOwner->mHWnd) return;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(aOwner->mHWnd, &ps);
  Gr_Set_Port(aOwner, dc);
  GrPort.mKind = GrKind_Paint;
  GrPort.mPaint = ps;
}

void Gr_End_Paint_Port() { Gr_Release_Port(); }

void Gr_Set_Port_Screen() {
  Gr_Set_Port(nullptr, New_Display_DC());
  GrPort.mKind = GrKind_Display;
}

void Gr_Set_Port_Measure() { Gr_Set_Port_Screen(); }

void Gr_Set_Port_Printer(HDC aDC, FontMap *aMap) {
  Gr_Set_Port(nullptr, aDC);
  GrPort.mFontMap = aMap;
  GrPort.mPrintScale = 1;
  GrPort.mScaleNum = static_cast<int16_t>(GetDeviceCaps(aDC, LOGPIXELSX));
  GrPort.mScaleDenom = wScreenPPI;
  GrPort.mFlags |= GrFlag_Pen | GrFlag_Font | GrFlag_NotScreen;
}

void Gr_Scale_For_Print() {
  HDC dc = GrPort.mDC;
  SetMapMode(dc, MM_ANISOTROPIC);
  SetViewportExtEx(dc, GrPort.mScaleNum, GrPort.mScaleNum, nullptr);
  SetWindowExtEx(dc, GrPort.mScaleDenom, GrPort.mScaleDenom, nullptr);
  Bug_Str_2Long("Scale[Num/Denom] = ", GrPort.mScaleNum, GrPort.mScaleDenom);
  UINT align = GetTextAlign(dc);
  Bug_Str_Long("In _For_Print - TA_UPDATECP? = ", (align & TA_UPDATECP) ? 1 : 0);
  if (!(align & TA_UPDATECP)) GrPort.mSavedTextAlign = SetTextAlign(dc, align | TA_UPDATECP);
}

void Gr_Reset_Page_State() {
  Gr_Set_Pen_Size(1);
  Gr_Set_Color_Index(0);
  Gr_Set_Pat(0);
  Gr_Set_Text_Font(-12, 12, 0, false);
  // StartPage reset the context: every object is made again on the new page.
  GrPort.mFlags |= GrFlag_Pen | GrFlag_Brush | GrFlag_Font | GrFlag_TextColor;
}

void Gr_Save_Port(GrPortRec *aSaved) {
  *aSaved = GrPort;
  memset(&GrPort, 0, sizeof GrPort);
}

void Gr_Restore_Port(const GrPortRec *aSaved) {
  Gr_Release_Port();
  GrPort = *aSaved;
}

// ---- offscreen ports ------------------------------------------------------------------

bool Gr_Begin_Offscreen_Port(const Rect &aRect, GrOffscreen *aOff, FontMap *aMap) {
  *aOff = GrOffscreen{};
  HDC display = New_Display_DC();
  HDC dc = display ? CreateCompatibleDC(display) : nullptr;
  if (!dc) {
    Bug_Str("aDCHdl is Null, that sucks");
    if (display) DeleteDC(display);
    return false;
  }
  aOff->mBitmap = CreateCompatibleBitmap(display, aRect.right - aRect.left, aRect.bottom - aRect.top);
  DeleteDC(display);
  if (!aOff->mBitmap) {
    Bug_Str("DCBitMapHdl is Null, that sucks");
    DeleteDC(dc);
    return false;
  }
  aOff->mOldBitmap = static_cast<HBITMAP>(SelectObject(dc, aOff->mBitmap));
  SetViewportOrgEx(dc, -aRect.left, -aRect.top, nullptr);
  Gr_Set_Port(nullptr, dc);
  // The bitmap is what the port can draw on, whatever the screen's size.
  GrPort.mPortRect = aRect;
  GrPort.mFontMap = aMap;
  GrPort.mOriginX = static_cast<int16_t>(-aRect.left);
  GrPort.mOriginY = static_cast<int16_t>(-aRect.top);
  GrPort.mFlags |= GrFlag_NotScreen;
  if (wApp->UApp_Get_MonColorType()) {
    aOff->mPalette = CreateHalftonePalette(dc);
    aOff->mOldPalette = SelectPalette(dc, aOff->mPalette, TRUE);
    RealizePalette(dc);
  }
  Gr_Set_Color_Index(1);
  Gr_Paint_Rect(aRect);
  return true;
}

int16_t Gr_DIB_Depth(int32_t aBits) { return aBits <= 1 ? 1 : aBits <= 4 ? 4 : aBits <= 8 ? 8 : 24; }

namespace {
// The bitmap's rows and colour table as one packed DIB block.
Hdl Pack_Bitmap(HDC aDC, HBITMAP aBitmap) {
  BITMAP bm{};
  if (!GetObjectW(aBitmap, sizeof bm, &bm)) return nullptr;
  int16_t depth = Gr_DIB_Depth(bm.bmPlanes * bm.bmBitsPixel);
  int32_t header = 40 + (depth < 24 ? 4 * (1 << depth) : 0);
  int32_t rowBytes = (bm.bmWidth * depth + 31) / 32 * 4;
  int64_t image = int64_t(rowBytes) * bm.bmHeight;
  if (image > MaxLong - header) return nullptr;
  Hdl block = Hdl_New(header + int32_t(image));
  if (!block) return nullptr;
  BITMAPINFOHEADER bi{};
  bi.biSize = 40;
  bi.biWidth = bm.bmWidth;
  bi.biHeight = bm.bmHeight;
  bi.biPlanes = bm.bmPlanes;
  bi.biBitCount = static_cast<WORD>(depth);
  bi.biCompression = BI_RGB;
  bi.biSizeImage = static_cast<DWORD>(image);
  bi.biClrUsed = depth < 24 ? (1u << depth) : 0;
  memcpy(block, &bi, sizeof bi);
  if (!GetDIBits(aDC, aBitmap, 0, bm.bmHeight, block + header, reinterpret_cast<BITMAPINFO *>(block),
                 DIB_RGB_COLORS)) {
    Disp_Hdl(block);
    return nullptr;
  }
  return block;
}
}  // namespace

Hdl Gr_End_Offscreen_Port(GrOffscreen *aOff) {
  HDC dc = GrPort.mDC;
  Gr_Release_Port();
  if (!dc) return nullptr;
  // The bitmap is read once it is no longer selected into the context.
  SelectObject(dc, aOff->mOldBitmap);
  Hdl block = Pack_Bitmap(dc, aOff->mBitmap);
  if (aOff->mPalette) {
    SelectPalette(dc, aOff->mOldPalette, TRUE);
    DeleteObject(aOff->mPalette);
  }
  DeleteDC(dc);
  DeleteObject(aOff->mBitmap);
  *aOff = GrOffscreen{};
  return block;
}

// ---- scaling and device units ---------------------------------------------------------

int16_t Gr_Pen_Width(bool aMayEnter) {
  GrPortRec &p = GrPort;
  int32_t w;
  if (p.mPenDenom != 0) {
    if (p.mPrintScale && aMayEnter) Gr_Enter_Device_Units();
    w = p.mDevUnits ? Div_Round(p.mPenNum * p.mScaleNum, p.mPenDenom * p.mScaleDenom)
                    : Div_Round(p.mPenNum, p.mPenDenom);
  } else {
    w = p.mDevUnits ? Div_Round(p.mPenNum * p.mScaleNum, p.mScaleDenom) : p.mPenNum;
  }
  return static_cast<int16_t>(w == 0 ? 1 : w);
}

// Only a printer port has a mapping to leave; elsewhere coordinates are
// device pixels already.
void Gr_Enter_Device_Units() {
  if (GrPort.mDevUnits || !GrPort.mPrintScale) return;
  SetViewportExtEx(GrPort.mDC, 1, 1, nullptr);
  SetWindowExtEx(GrPort.mDC, 1, 1, nullptr);
  GrPort.mDevUnits = 1;
}

void Gr_Leave_Device_Units() {
  if (!GrPort.mDevUnits) return;
  if (GrPort.mPrintScale) {
    SetViewportExtEx(GrPort.mDC, GrPort.mScaleNum, GrPort.mScaleNum, nullptr);
    SetWindowExtEx(GrPort.mDC, GrPort.mScaleDenom, GrPort.mScaleDenom, nullptr);
  }
  GrPort.mDevUnits = 0;
}

bool Gr_Device_Units_For_Frac_Pen() {
  if (!GrPort.mPrintScale || GrPort.mPenDenom == 0) return false;
  Gr_Enter_Device_Units();
  return true;
}

void Gr_Scale_Shorts(int16_t *aValues, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    int64_t r = Scale_Value(aValues[i]);
    aValues[i] = static_cast<int16_t>(r > MaxShort ? MaxShort : r < -32768 ? -32768 : r);
  }
}

void Gr_Scale_Longs(int32_t *aValues, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    int64_t r = Scale_Value(aValues[i]);
    aValues[i] = static_cast<int32_t>(r > MaxLong ? MaxLong : r < INT32_MIN ? INT32_MIN : r);
  }
}

void Gr_Scale_Rect(Rect *aRect) {
  int16_t v[4] = {aRect->left, aRect->top, aRect->right, aRect->bottom};
  Gr_Scale_Shorts(v, 4);
  *aRect = Rect{v[0], v[1], v[2], v[3]};
}
