// Font metrics, and measuring and drawing text on the current port.
#include "grtext.h"

#include <windows.h>

#include "bug.h"
#include "grport.h"
#include "grstate.h"

namespace {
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
