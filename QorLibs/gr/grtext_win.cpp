// Font metrics, and measuring and drawing text on the current port.
#include "grtext.h"

#include <windows.h>

#include "bug.h"
#include "grport.h"
#include "grstate.h"
#include "mem.h"
#include "os.h"
#include "rectpt.h"
#include "str.h"
#include "swap.h"

namespace {
constexpr int32_t kViaAMax = 255;   // 1-byte output takes at most this many characters

void Set_Info(GrFontInfo *aInfo, const TEXTMETRICA &tm) {
  aInfo->mAscent = static_cast<int16_t>(tm.tmAscent);
  aInfo->mDescent = static_cast<int16_t>(tm.tmDescent);
  aInfo->mLeading = static_cast<int16_t>(tm.tmExternalLeading);
  aInfo->mHeight = static_cast<int16_t>(tm.tmHeight);
}

// The port's font lent to a display context for its metrics.
bool Gr_Font_Info_On_Display(TEXTMETRICA *aTm) {
  HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  if (!display) return false;
  HGDIOBJ font = SelectObject(GrPort.mDC, GetStockObject(ANSI_VAR_FONT));
  HGDIOBJ old = SelectObject(display, font);
  bool ok = GetTextMetricsA(display, aTm) != 0;
  SelectObject(display, old);
  SelectObject(GrPort.mDC, font);
  DeleteDC(display);
  return ok;
}
}  // namespace

int16_t Gr_Get_Font_Info(GrFontInfo *aInfo) {
  *aInfo = GrFontInfo{};
  if (!GrPort.mDC) return 0;
  Gr_Apply_Font();
  TEXTMETRICA tm{};
  if (GrPort.mFlags & GrFlag_MeasureOnDisplay) {
    bool ok = Gr_Font_Info_On_Display(&tm);
    Bug_Assert_NoCond(ok, "Failed on GetTextMetrics Offscreen", "grlib", __LINE__);
    if (!ok) return 0;
  } else {
    bool ok = GetTextMetricsA(GrPort.mDC, &tm) != 0;
    Bug_Assert_NoCond(ok, "Failed on GetTextMetrics", "grlib", __LINE__);
    if (!ok) return 0;
  }
  Set_Info(aInfo, tm);
  return aInfo->mHeight;
}

// ---- measuring ----------------------------------------------------------------------

namespace {
int32_t Measure_Failed(const char *aWhat) {
  Bug_Beep_Str(aWhat);
  return 0;
}

// The port's font lent to a new display context for one measurement.
template <class Measure> int32_t On_Display(Measure aMeasure) {
  HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  if (!display) return Measure_Failed("GetTextExtentPoint OFFSCREEN");
  HGDIOBJ font = GrPort.mFontObj ? GrPort.mFontObj : GetCurrentObject(GrPort.mDC, OBJ_FONT);
  HGDIOBJ old = font ? SelectObject(display, font) : nullptr;
  SIZE size{};
  bool ok = aMeasure(display, &size);
  if (old) SelectObject(display, old);
  DeleteDC(display);
  return ok ? size.cx : Measure_Failed("GetTextExtentPoint OFFSCREEN");
}

// 2-byte text through the system code page, at most 255 characters.
int32_t To_Narrow(const UniChar *aText, int32_t n, char *aOut) {
  return static_cast<int32_t>(Os_Wide_To_Narrow(aText, size_t(n < kViaAMax ? n : kViaAMax), aOut, kViaAMax));
}

// The characters aFrom..aTo of a string: its width, the start and the count.
struct Span {
  const uint8_t *mText = nullptr;
  int32_t mCount = 0;
  bool mWide = false;
  Hdl mCopy = nullptr;   // 2-byte text moved to an aligned block
  Span(const cStr *aStr, int32_t aFrom, int32_t aTo) {
    if (!aStr || aStr->mLen <= 0 || aFrom < 0 || aFrom >= aStr->mLen) return;
    mCount = aTo >= aStr->mLen ? aStr->mLen - aFrom : aTo - aFrom + 1;
    if (mCount < 1) {
      mCount = 0;
      return;
    }
    mWide = aStr->mWidth != 0;
    mText = static_cast<const uint8_t *>(aStr->Str_Text_Ptr()) + size_t(aFrom) * (mWide ? 2 : 1);
    if (mWide && (reinterpret_cast<uintptr_t>(mText) & 1)) {
      mCopy = Hdl_New_From_Ptr(mText, mCount * 2);
      mText = mCopy;
      if (!mCopy) mCount = 0;
    }
  }
  ~Span() { Disp_Hdl(mCopy); }
  const char *Narrow() const { return reinterpret_cast<const char *>(mText); }
  const UniChar *Wide() const { return reinterpret_cast<const UniChar *>(mText); }
};
}  // namespace

int32_t Text_Width_A(const char *aText, int32_t n) {
  if (!GrPort.mDC || !aText || n < 1) return 0;
  Gr_Apply_Font();
  if (GrPort.mMetafile) return Text_Width_Offscreen_A(aText, n);
  SIZE size{};
  if (!GetTextExtentPoint32A(GrPort.mDC, aText, n, &size)) return Measure_Failed("GetTextExtentPoint32");
  return size.cx;
}

int32_t Text_Width_W(const UniChar *aText, int32_t n) {
  if (!GrPort.mDC || !aText || n < 1) return 0;
  Gr_Apply_Font();
  if (GrPort.mMetafile) return Text_Width_Offscreen_W(aText, n);
  SIZE size{};
  if (!GetTextExtentPoint32W(GrPort.mDC, reinterpret_cast<const wchar_t *>(aText), n, &size))
    return Measure_Failed("GetTextExtentPoint32");
  return size.cx;
}

int32_t Text_Width_W_Via_A(const UniChar *aText, int32_t n) {
  char narrow[kViaAMax];
  return Text_Width_A(narrow, To_Narrow(aText, n, narrow));
}

int32_t Text_Width_Offscreen_A(const char *aText, int32_t n) {
  return On_Display([&](HDC dc, SIZE *size) { return GetTextExtentPointA(dc, aText, n, size) != 0; });
}

int32_t Text_Width_Offscreen_W(const UniChar *aText, int32_t n) {
  return On_Display([&](HDC dc, SIZE *size) {
    return GetTextExtentPointW(dc, reinterpret_cast<const wchar_t *>(aText), n, size) != 0;
  });
}

int32_t Str_Get_Width(const cStr *aStr, int32_t aFrom, int32_t aTo) {
  Span s(aStr, aFrom, aTo);
  if (!s.mCount) return 0;
  if (!s.mWide) return Text_Width_A(s.Narrow(), s.mCount);
  return GrPort.mNarrowText ? Text_Width_W_Via_A(s.Wide(), s.mCount) : Text_Width_W(s.Wide(), s.mCount);
}

// ---- drawing ------------------------------------------------------------------------------

namespace {
// Text on a printer port goes out in device pixels: the point scaled by
// hand and the font made at the scaled size, then the recorded size back.
template <class Out> void Draw_At(int16_t x, int16_t y, Out aOut) {
  if (!GrPort.mDC) return;
  Gr_Apply_Font();
  Gr_Apply_Text_Color();
  int16_t points = GrPort.mPoints;
  bool printing = GrPort.mPrintScale != 0;
  if (printing) {
    Gr_Enter_Device_Units();
    int16_t v[3] = {x == NilShort ? int16_t(0) : x, y, points};
    Gr_Scale_Shorts(v, 3);
    if (x != NilShort) x = v[0];
    y = v[1];
    Gr_Set_Font_Size(v[2]);
    Gr_Apply_Font();
  }
  int32_t ty = int32_t(y) - GrPort.mTextOffsetY;
  if (x != NilShort) MoveToEx(GrPort.mDC, x, ty, nullptr);
  int mode = SetBkMode(GrPort.mDC, TRANSPARENT);
  aOut(x == NilShort ? 0 : x, ty);
  SetBkMode(GrPort.mDC, mode);
  if (printing) {
    Gr_Set_Font_Size(points);
    Gr_Leave_Device_Units();
  }
}
}  // namespace

void Text_Draw_A(int16_t x, int16_t y, const char *aText, int32_t n) {
  if (!aText || n < 1) return;
  Draw_At(x, y, [&](int32_t ox, int32_t oy) { TextOutA(GrPort.mDC, ox, oy, aText, n); });
}

void Text_Draw_W(int16_t x, int16_t y, const UniChar *aText, int32_t n) {
  if (!aText || n < 1) return;
  Draw_At(x, y, [&](int32_t ox, int32_t oy) {
    TextOutW(GrPort.mDC, ox, oy, reinterpret_cast<const wchar_t *>(aText), n);
  });
}

void Text_Draw_W_Via_A(int16_t x, int16_t y, const UniChar *aText, int32_t n) {
  char narrow[kViaAMax];
  Text_Draw_A(x, y, narrow, To_Narrow(aText, n, narrow));
}

void Str_Draw(const cStr *aStr, int16_t x, int16_t y, int32_t aFrom, int32_t aTo) {
  Span s(aStr, aFrom, aTo);
  if (!s.mCount) return;
  if (!s.mWide)
    Text_Draw_A(x, y, s.Narrow(), s.mCount);
  else if (GrPort.mNarrowText)
    Text_Draw_W_Via_A(x, y, s.Wide(), s.mCount);
  else
    Text_Draw_W(x, y, s.Wide(), s.mCount);
}

int32_t Str_Draw_Centered(const cStr *aStr, int16_t aLeft, int16_t aRight, int16_t aXOffset, int16_t y,
                          int16_t aMargin) {
  int32_t w = Str_Get_Width(aStr);
  if (int32_t(aRight) - aLeft - aMargin > w)
    Str_Draw(aStr, static_cast<int16_t>(Str_Calc_Align_X(aStr, 0, aLeft, aRight) + aXOffset), y);
  return w;
}

// ---- positions ---------------------------------------------------------------------------

int16_t Str_Calc_Align_X(const cStr *aStr, int16_t aAlign, int16_t aLeft, int16_t aRight) {
  int32_t w = Str_Get_Width(aStr);
  switch (aAlign) {
    case -1: return static_cast<int16_t>(aLeft + 1);
    case 0: return static_cast<int16_t>(Div_Round(int32_t(aLeft) + aRight - 1 - w, 2));
    case 1: return static_cast<int16_t>(aRight - 1 - w);
    default: return 0;
  }
}

int16_t Str_Calc_Baseline(int16_t aKind, const Rect &aRect) {
  bool measuring = !GrPort.mDC;
  if (measuring) Gr_Set_Port_Measure();
  GrFontInfo info;
  int16_t h = Gr_Get_Font_Info(&info);
  if (measuring) Gr_Release_Port();
  Rect box{aRect.left, aRect.top, aRect.right, static_cast<int16_t>(aRect.top + h + 2)};
  Pt tl{aRect.left, aRect.top}, br{aRect.right, aRect.bottom};
  if (aKind == 1) box = Rect_Align(tl, br, box, Align_VCenter);
  if (aKind == 2) box = Rect_Align(tl, br, box, Align_Bottom);
  return static_cast<int16_t>((int32_t(box.top) + box.bottom) / 2 - h / 2 + info.mAscent);
}

int16_t Str_Calc_Line_Baseline(int16_t y) {
  return Str_Calc_Baseline(1, Rect{10, static_cast<int16_t>(y - 1), 100, static_cast<int16_t>(y + 2)});
}

void Str_Calc_Center_Point(const cStr *aStr, const Rect &aRect, int16_t *x, int16_t *y) {
  *x = Str_Calc_Align_X(aStr, 0, aRect.left, aRect.right);
  *y = Str_Calc_Baseline(1, aRect);
}
