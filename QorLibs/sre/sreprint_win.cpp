// The report printed through the print job (see sreprint.h).
#include "sreprint.h"

namespace {
constexpr uint16_t kBackToFront = 0x04, kOneSheet = 0x800;
}  // namespace

uint32_t SREPrint_PgBrk_Flags(uint16_t aPrtFlags) { return (aPrtFlags & kOneSheet) ? 1u : 0u; }

uint32_t SREPrint_Job_Flags(uint16_t aPrtFlags) { return (aPrtFlags & kBackToFront) ? PrintJob_Reverse : 0u; }

bool cSREPrint::Util_Get_Print_Job(uint32_t *aFlags, int16_t *aUnits, uint16_t *, uint16_t *) {
  *aFlags = 0;
  *aUnits = 0;
  if (!View || !View->Rpt) return false;
  PrtFmt f;
  View->Rpt->SRpt_Get_CurPrtFmt(&f);
  *aFlags = SREPrint_Job_Flags(f.PrtFlags);
  *aUnits = SREPrint_Page_Units;
  return View->SRE_Build_PgBrkTbls(&Paper, &Page, &Usable, SREPrint_PgBrk_Flags(f.PrtFlags)) &&
         View->SRE_Get_NumPrintPages() > 0;
}

FontMap *cSREPrint::Util_Get_Print_FontMap() { return View && View->Rpt ? View->Rpt->mFontMap : nullptr; }

bool cSREPrint::SRE_Print_Page(int16_t aPage, int32_t *aCounter) {
  if (!View || aPage < 1 || aPage > View->SRE_Get_NumPrintPages()) return false;
  Rect vr;
  // The labels of upper scale lines stay in view on each sheet but a Wall
  // Chart's, whose sheets make one chart.
  uint32_t flags = SREDraw_Printer | (View->Rpt->CurPrtFmt != 1 ? 0x100u : 0u);
  View->SRE_Setup_Print_Page(Paper, &vr, flags, aPage);
  if (View->PrtPageNum != aPage) return false;
  DrawCount = 0;
  View->SRE_Draw(aCounter ? aCounter : &DrawCount);
  View->SRE_Draw_HeaderFooter(View->PaperRect, View->UseableRect, View->PrtPageRect);
  return true;
}

bool cSREPrint::Util_Print_Page(int16_t aPage, int32_t *aJobWord, int32_t) { return SRE_Print_Page(aPage, aJobWord); }
