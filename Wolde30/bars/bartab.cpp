// The Generator and Bars tabs' state.
#include "bartab.h"

#include "imsrpt.h"
#include "rectpt.h"

namespace {

constexpr int16_t kIconWaiting = 221, kIconNone = 220;

bool Bartab_Gen_Off(cIMSRpt *aRpt) { return (aRpt->GenFlags & GenOff) != 0; }

}  // namespace

int16_t GenTab_State_Item(cIMSRpt *aRpt) {
  if (!aRpt) return 0;
  if (aRpt->GenMode == IMSRpt_GenAlwaysOn) return 3;
  if (aRpt->GenMode == IMSRpt_GenAlwaysOff) return 4;
  return Bartab_Gen_Off(aRpt) ? 2 : 1;
}

int16_t GenTab_Button_Icon(cIMSRpt *aRpt) { return GenTab_Button_Enabled(aRpt) ? kIconWaiting : kIconNone; }

bool GenTab_Button_Enabled(cIMSRpt *aRpt) { return aRpt && (aRpt->GenFlags & MissingRecs); }

Rect GenTab_Plug_Rect(const Rect &aItem) {
  int32_t w = aItem.right - aItem.left, h = aItem.bottom - aItem.top;
  Rect r = aItem;
  if (h > w) {
    r.top = static_cast<int16_t>(aItem.top + (h - GenTab_Plug_Band) / 2);
    r.bottom = static_cast<int16_t>(r.top + GenTab_Plug_Band);
  } else {
    r.left = static_cast<int16_t>(aItem.left + (w - GenTab_Plug_Band) / 2);
    r.right = static_cast<int16_t>(r.left + GenTab_Plug_Band);
  }
  return r;
}

bool GenTab_Click_Toggles(cIMSRpt *aRpt, const Rect &aItem, Pt aPress, Pt aRelease) {
  if (!aRpt || aRpt->GenMode != IMSRpt_GenSwitch) return false;
  Rect band = GenTab_Plug_Rect(aItem);
  return Pt_In_Rect(aPress, band) && Pt_In_Rect(aRelease, band);
}

bool BarTab_Rpt_Shows_Bars(cIMSRpt *aRpt) {
  return aRpt && aRpt->SchdlBeforeRptCol > 0 && !aRpt->FormShown;
}

int32_t BarTab_Num_Lines(cIMSRpt *aRpt) {
  if (!BarTab_Rpt_Shows_Bars(aRpt) || !Bartab_Gen_Off(aRpt) || !aRpt->BarDefTbl) return 0;
  return aRpt->BarDefTbl->mNumLines;
}

int32_t BarTab_Selected(cIMSRpt *aRpt) {
  int32_t n = 0;
  return BarTab_Num_Lines(aRpt) > 0 && IMSRpt_Get_CurBarDef(aRpt, &n) ? n : 0;
}

bool BarTab_Sample(cIMSRpt *aRpt, int32_t aLine, const Rect &aCell, GrBarDraw *aOut) {
  if (aLine < 1 || aLine > BarTab_Num_Lines(aRpt)) return false;
  GrBarLineTL_Get_Draw(aRpt->BarDefTbl, aLine, true, aOut);
  GrBarDraw_Cap_Sizes(aOut, BarTab_Max_Size);
  GrBarDraw_Set_Sample(aOut, aCell, GrBar_Sample_Divisor);
  return true;
}
