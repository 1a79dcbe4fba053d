// Time bars drawn and pressed in the application's report view.
#include "imbarview.h"

#include "applog.h"
#include "imbarhit.h"
#include "imbartrkobj.h"
#include "imsrebars.h"
#include "imsrpt.h"
#include "imsrptbar.h"
#include "sre.h"

namespace {

// The bars of definition aDef on a record's row: one per item.
void Draw_Def_Bars(cSRE *aView, cIMSRpt *aRpt, int32_t aDef, uint16_t aRecID, int16_t aRowTop) {
  GrBarLine def;
  if (!aRpt->BarDefTbl->GrBarLineTL_Get_Line(aDef, &def)) return;
  cVLT *tbls[2];
  const int32_t count = IMSRpt_Get_Bar_SubTbls(aRpt, def, aRecID, tbls);
  const int32_t items = count == NilLong ? 1 : count;
  for (int32_t k = 1; k <= items; ++k) {
    uint16_t start = 0, finish = 0;
    if (!IMSRpt_Get_Bar_SubRecs(count, tbls, k, aRecID, &start, &finish)) continue;
    GrBarDraw bar;
    GrBarDraw_Fill_Row(aView, aDef, start, finish, aRowTop, k, &bar);
    if (bar.StartX == NilShort && bar.FinishX == NilShort) continue;
    GrBarDraw_Draw(bar);
    GrBar_Draw_Labels(aRpt, def, bar, start, finish);
  }
  IMSRpt_Disp_Bar_SubTbls(tbls);
}

}  // namespace

void IMSRE_Draw_Bars(cSRE *aView, int16_t aGroup, int32_t aLine, const Rect &aRect) {
  cIMSRpt *rpt = IMSRE_Rpt(aView);
  if (aGroup != IMBar_Pane || !rpt || !rpt->BarDefTbl || !GrBar_Port_Meets(aRect)) return;
  const uint16_t rec = aView->SRE_Get_RecID(aLine);
  const int16_t top = aView->SRE_Get_LineTop(aLine);
  if (!rec || top == NilShort) return;
  const int32_t n = rpt->BarDefTbl->GrBarLineTL_Num_Lines();
  for (int32_t d = 1; d <= n; ++d) Draw_Def_Bars(aView, rpt, d, rec, top);
}

bool IMSRE_Bar_Press(cSRE *aView, Pt aPt, const HitRec &aRec) {
  if (aRec.Type != Hit_Bar) return false;
  const IMBarHit hit = IMSRE_Bar_Hit_Of(aRec);
  // The log tells a driver what the drag wrote: mode, line, ends written.
  int32_t v[3] = {hit.Mode, hit.Line, IMSRE_Track_Bar(aView, aPt, hit)};
  AppLog_Line_Nums("bar drag ", 3, v);
  return true;
}

void IMBarView_Install() {
  IMSRE_Install_Bars(IMSREBarHooks{IMSRE_Draw_Bars, IMSRE_Bar_Press, IMSRE_Bar_Hit, IMSRE_Bar_Ends});
}
