// The report view's choice of context menu (see imctxspot.h).
#include "imctxspot.h"

#include "imbarhit.h"
#include "srehit.h"

int16_t IMCtx_SRE_Menu(const IMCtxSpot &aSpot, const char **aTrace) {
  if (aTrace) *aTrace = nullptr;
  if (aSpot.mOnSummary) return IMCtx_ColSum;
  if (aSpot.mOnActnHdg) {
    if (aTrace) *aTrace = "Action Heading";
    return 0;
  }
  if (aSpot.mOnActnCell) return IMCtx_Row_Menu(aSpot.mGenOff);
  if (aSpot.mInHeader) return IMCtx_Rpt;
  switch (aSpot.mHitKind) {
    case 0:
      if (aSpot.mInContent) return IMCtx_Rpt;
      if (aTrace) *aTrace = "Context analyze blew (from cIMSRE)";
      return 0;
    case Hit_TopScaleLine: case Hit_BotScaleLine: return IMCtx_Scale;
    case Hit_Col_Title: return IMCtx_ColHdg_Menu(aSpot.mGenOff, aSpot.mCalcFld);
    // The chart answers the bars' own kind wherever they react (the
    // Generator off), the plain chart kind elsewhere: both are the chart.
    case Hit_SchdlLines: case Hit_Bar: return aSpot.mOnBar ? IMCtx_Bar : IMCtx_Graph;
    case Hit_Cell: return IMCtx_Row_Menu(aSpot.mGenOff);
    case Hit_Text_Cell: return IMCtx_Cell;
    case Hit_Hot_Cell: return aSpot.mLinkFld ? IMCtx_HyperLink : 0;
    default: return 0;
  }
}
