// Time bars over a laid-out report view: drawing records of rows, the hit
// test of a press and the write-back of a drag.
#include "imbarhit.h"

#include <cstring>

#include "imfld.h"
#include "imsrpt.h"
#include "imsrptbar.h"
#include "rectpt.h"
#include "srptlrbf.h"

namespace {

bool Imbarhit_Nil_Day(const DateTime &d) { return d.mDay == NilLong; }

// The item records of definition aDef, item aItem, of a record.
struct Items {
  int32_t count = NilLong;
  uint16_t start = 0, finish = 0;
  bool within = false;
};

Items Items_Of(cIMSRpt *aRpt, const GrBarLine &aDef, uint16_t aRecID, int32_t aItem) {
  Items it;
  cVLT *tbls[2];
  it.count = IMSRpt_Get_Bar_SubTbls(aRpt, aDef, aRecID, tbls);
  it.within = IMSRpt_Get_Bar_SubRecs(it.count, tbls, aItem, aRecID, &it.start, &it.finish);
  IMSRpt_Disp_Bar_SubTbls(tbls);
  return it;
}

int16_t X_In_Pane(void *aView, DateTime aDT) {
  return static_cast<cSRELayout *>(aView)->SRE_DateTime_To_X(IMBar_Pane, aDT);
}

bool In_Pane(cSREHit *aView, Pt aPt) {
  const Rect &pane = aView->SchdlRect[IMBar_Pane - 1];
  return aPt.x >= pane.left && aPt.x < pane.right && Pt_In_Rect(aPt, aView->LinesRect);
}

void Put_Hit(HitRec *aRec, const IMBarHit &aHit) {
  aRec->Type = Hit_Bar;
  aRec->Num1 = aHit.Line;
  aRec->Num2 = aHit.Def;
  aRec->Num3 = aHit.Item;
  memset(aRec->Spare, 0, sizeof aRec->Spare);
  aRec->Spare[0] = aHit.Bar;
  aRec->Spare[1] = static_cast<uint8_t>(aHit.Mode);
  aRec->Spare[2] = static_cast<uint8_t>(aHit.Part);
  aRec->Spare[3] = aHit.OnBar;
}

// One end of the dragged bar into its item record. When only this end was
// dragged (aAlone), the special fields keep the other end where the outline
// showed it and take the change in the duration instead.
bool Write_Point(cSREHit *aView, cIMSRpt *aRpt, const IMBarHit &aHit, const GrBarPoint &aPoint, uint16_t aItem,
                 DateTime aDT, bool aAlone) {
  if (aPoint.DateFile == GrBar_NoFld || !aPoint.DateFile || !aItem || Imbarhit_Nil_Day(aDT)) return false;
  cSRptLRBf *buf = aRpt->SRpt_New_LRBf(aPoint.DateFile);
  if (!buf) return false;
  aRpt->SRpt_Bind_LRBf(buf, aView->SRE_Get_RptLineNum(aHit.Line), aHit.Item, aItem);
  buf->LRBf_Put_Date(aPoint.DateFile, aPoint.DateFld, aDT.mDay);
  if (aPoint.TimeFile != GrBar_NoFld && aPoint.TimeFile && aPoint.TimeFld && aDT.mMins != NilShort)
    buf->LRBf_Put_Short(aPoint.TimeFile, aPoint.TimeFld, aDT.mMins);
  IMDB_VDate_SubFld_LRBf(aRpt->mDB, aPoint.DateFile, aPoint.DateFld, buf, aAlone);
  bool saved = buf->LRBf_Save_If_Changed();
  Disp_Obj(buf);
  return saved;
}

}  // namespace

cIMSRpt *IMSRE_Rpt(cSRELayout *aView) { return aView ? dynamic_cast<cIMSRpt *>(aView->Rpt) : nullptr; }

bool GrBarDraw_Fill_Row(cSRELayout *aView, int32_t aDef, uint16_t aStartItem, uint16_t aFinishItem,
                        int16_t aRowTop, int32_t aItem, GrBarDraw *aRec) {
  cIMSRpt *rpt = IMSRE_Rpt(aView);
  GrBarLine def;
  GrBarDraw_Init(aRec);
  if (!rpt || !rpt->BarDefTbl || !rpt->BarDefTbl->GrBarLineTL_Get_Line(aDef, &def)) return true;
  GrBarLineTL_Get_Draw(rpt->BarDefTbl, aDef, true, aRec);
  DateTime start, finish;
  bool startCur = false, finishCur = false;
  IMSRpt_Get_Bar_DateTimes(rpt, def, aStartItem, aFinishItem, &start, &finish, &startCur, &finishCur);
  if (startCur) aRec->StartShape = GrShape_None;
  if (finishCur) aRec->FinishShape = GrShape_None;
  int32_t h = rpt->BarRowHth;
  int64_t y = int64_t(aRowTop) + int64_t(def.GraphLine + aItem - 2) * h + h / 2;
  aRec->CenterY = static_cast<int16_t>(y < INT16_MIN ? INT16_MIN : y > INT16_MAX ? INT16_MAX : y);
  aRec->StartX = Imbarhit_Nil_Day(start) ? NilShort : X_In_Pane(aView, start);
  aRec->FinishX = Imbarhit_Nil_Day(finish) ? NilShort : X_In_Pane(aView, finish);
  return true;
}

bool IMSRE_Fill_Bar_Draw(cSREHit *aView, int32_t aLine, int32_t aDef, int32_t aItem, int16_t aRowTop,
                         GrBarDraw *aRec) {
  GrBarDraw_Init(aRec);
  cIMSRpt *rpt = IMSRE_Rpt(aView);
  GrBarLine def;
  uint16_t rec = aView ? aView->SRE_Get_RecID(aLine) : 0;
  if (!rpt || !rpt->BarDefTbl || !rpt->BarDefTbl->GrBarLineTL_Get_Line(aDef, &def) || !rec) return false;
  if (aRowTop == NilShort) aRowTop = aView->SRE_Get_LineTop(aLine);
  if (aRowTop == NilShort) return false;
  Items it = Items_Of(rpt, def, rec, aItem);
  return GrBarDraw_Fill_Row(aView, aDef, it.start, it.finish, aRowTop, aItem, aRec);
}

bool IMSRE_Bar_Ends(cSREHit *aView, int32_t aLine, int32_t aDef, int16_t *aStartX, int16_t *aFinishX,
                    int16_t *aCenterY) {
  GrBarDraw bar;
  if (!IMSRE_Fill_Bar_Draw(aView, aLine, aDef, 1, NilShort, &bar) || bar.StartX == NilShort ||
      bar.FinishX == NilShort)
    return false;
  *aStartX = bar.StartX;
  *aFinishX = bar.FinishX;
  *aCenterY = bar.CenterY;
  return true;
}

bool IMSRE_Bar_Hit(cSREHit *aView, Pt aPt, HitRec *aRec, int32_t *aCursor) {
  cIMSRpt *rpt = IMSRE_Rpt(aView);
  int32_t line = 0, def = 0;
  if (!rpt || !(rpt->GenFlags & GenOff) || !In_Pane(aView, aPt)) return false;
  if (!aView->SRE_Get_Line_At(aPt, aView->LinesRect, &line)) return false;
  if (!IMSRpt_Get_CurBarDef(rpt, &def)) return false;
  IMBarHit hit{line, 0, 0, 0, IMBarMode_None, GrBarPart_None};
  *aCursor = IMBarCurs_No;
  Put_Hit(aRec, hit);
  GrBarLine d;
  uint16_t rec = aView->SRE_Get_RecID(line);
  int16_t top = aView->SRE_Get_LineTop(line);
  if (!rec || top == NilShort || !rpt->BarDefTbl->GrBarLineTL_Get_Line(def, &d)) return true;
  cVLT *tbls[2];
  int32_t count = IMSRpt_Get_Bar_SubTbls(rpt, d, rec, tbls);
  IMSRpt_Disp_Bar_SubTbls(tbls);
  int32_t item = 0;
  if (!IMBar_Item_At(aPt.y, top, rpt->BarRowHth, d.GraphLine, count == NilLong ? -1 : count, &item)) return true;
  Items it = Items_Of(rpt, d, rec, item);
  DateTime start, finish;
  bool sc = false, fc = false;
  IMSRpt_Get_Bar_DateTimes(rpt, d, it.start, it.finish, &start, &finish, &sc, &fc);
  GrBarDraw bar;
  GrBarDraw_Fill_Row(aView, def, it.start, it.finish, top, item, &bar);
  int16_t part = GrBarPart_None;
  bool onBar = GrBarDraw_Hit(aPt, bar, &part);
  int16_t mode = IMBar_Pick_Mode(bar.Kind, !Imbarhit_Nil_Day(start), !Imbarhit_Nil_Day(finish), onBar, part);
  bool allowed = IMBar_Mode_Allowed(mode, IMSRpt_Get_Editable_Ends(rpt, d));
  *aCursor = IMBar_Mode_Cursor(mode, bar.Kind, allowed);
  hit.OnBar = onBar;
  if (allowed)
    hit = IMBarHit{line, def, item, 1, mode, static_cast<int16_t>(mode == IMBarMode_New ? GrBarPart_None : part), onBar};
  Put_Hit(aRec, hit);
  return true;
}

IMBarHit IMSRE_Bar_Hit_Of(const HitRec &aRec) {
  return IMBarHit{aRec.Num1, aRec.Num2, aRec.Num3, aRec.Spare[0], aRec.Spare[1], aRec.Spare[2], aRec.Spare[3]};
}

bool IMSRE_Setup_Bar_Track(cSREHit *aView, const IMBarHit &aHit, Pt aPt, IMBarTrk *aTrk) {
  cIMSRpt *rpt = IMSRE_Rpt(aView);
  GrBarDraw bar;
  if (!rpt || !aHit.Bar || !IMSRE_Fill_Bar_Draw(aView, aHit.Line, aHit.Def, aHit.Item, NilShort, &bar))
    return false;
  DateTime start, finish;
  bool sc = false, fc = false;
  IMSRpt_Get_Line_Bar_DateTimes(rpt, aView->SRE_Get_RecID(aHit.Line), aHit.Def, aHit.Item, &start, &finish, &sc,
                                &fc);
  DateTime fixed[2];
  IMSRpt_Get_Fixed_DateTime(rpt, aHit.Def, GrBar_Start, &fixed[0]);
  IMSRpt_Get_Fixed_DateTime(rpt, aHit.Def, GrBar_Finish, &fixed[1]);
  DateTime at = aView->SRE_X_To_DateTime(IMBar_Pane, aPt.x);
  IMBarTrk_Setup(aTrk, aHit.Mode, bar, start, finish, at, aPt.x, fixed, X_In_Pane, aView);
  // Moves count from the dragged end's place on the pixel grid, snapped as
  // the end is: a drag of whole days then moves the end by whole days, not
  // by them and the end's rounding to a pixel.
  const bool fin = aTrk->SnapEnd == GrBar_Finish;
  const int16_t x = fin ? aTrk->Draw.FinishX : aTrk->Draw.StartX;
  if (x == NilShort || Imbarhit_Nil_Day(aTrk->Last)) return true;
  // An end beyond the pixels the scale can give (a long bar's body pressed
  // far from its start) has no grid place: the moves count from the press.
  const int32_t off = int32_t(x) - aPt.x;
  if (x == NilShort + 1 || x == MaxShort || off <= NilShort || off >= MaxShort) {
    aTrk->XOffset = 0;
    aTrk->Initial = aTrk->Last = IMBar_Snap(at, fixed[fin ? 1 : 0]);
    return true;
  }
  aTrk->Last = IMBar_Snap(aView->SRE_X_To_DateTime(IMBar_Pane, x), fixed[fin ? 1 : 0]);
  return true;
}

int16_t IMSRE_Bar_Write_Back(cSREHit *aView, const IMBarHit &aHit, const IMBarTrk &aTrk) {
  cIMSRpt *rpt = IMSRE_Rpt(aView);
  GrBarLine def;
  uint16_t rec = aView ? aView->SRE_Get_RecID(aHit.Line) : 0;
  if (!rpt || !rec || !rpt->BarDefTbl || !rpt->BarDefTbl->GrBarLineTL_Get_Line(aHit.Def, &def)) return 0;
  // A release where the drag began writes nothing.
  if (IMBar_Mins_Between(aTrk.Initial, aTrk.Last) == 0) return 0;
  Items it = Items_Of(rpt, def, rec, aHit.Item);
  if (!it.within) return 0;
  int16_t n = 0;
  const bool start = IMBarTrk_Writes_Start(aTrk), finish = IMBarTrk_Writes_Finish(aTrk);
  if (start && Write_Point(aView, rpt, aHit, def.Start, it.start, aTrk.Start, !finish)) ++n;
  if (finish && Write_Point(aView, rpt, aHit, def.Finish, it.finish, aTrk.Finish, !start)) ++n;
  return n;
}
