// The Graph page of Report Setup as a model.
#include "graphpage.h"

#include <cmath>

#include "imsrpt.h"
#include "numfmt.h"

namespace {

constexpr int16_t kDfltUnits = 3, kDfltDuration = 26, kDfltBarLineHth = 20, kStartDaysBack = 31;

// A whole number of pixels: below 1 becomes aLow; beyond 16 bits or not a
// number is refused.
GraphEntry Parse_Pixels(const cStr *aText, int16_t aLow, int16_t *aOut) {
  double v = 0;
  if (!NumFmt_Parse_Num(aText, &v) || std::isnan(v) || v > INT16_MAX) return GraphEntry_Invalid;
  *aOut = v < 1 ? aLow : static_cast<int16_t>(std::trunc(v));
  return GraphEntry_Taken;
}

}  // namespace

GraphPage::~GraphPage() { Disp_Obj(Bars); }

void GraphPage_Setup(GraphPage *aPage, cIMSRpt *aRpt, int32_t aToday) {
  GraphPage &p = *aPage;
  Disp_Obj(p.Bars);
  p = GraphPage{};
  if (!aRpt) {
    p.Units = kDfltUnits;
    p.Start = DateTime{aToday == NilLong ? NilLong : aToday - kStartDaysBack, 0};
    p.Duration = kDfltDuration;
    p.Bars = GrBarLineTL_New(new GrBarLineTL);
    return;
  }
  p.Units = aRpt->BaseUnits;
  p.Start = aRpt->SchdlStart;
  p.Finish = aRpt->SchdlEnd;
  p.Duration = p.Finish.mDay == NilLong ? aRpt->NumSchdlCols : NilLong;
  p.HorzGrid = aRpt->ShowSchdlHorzGrid;
  p.VertGrid = aRpt->ShowSchdlVertGrid;
  p.CurDateLine = aRpt->ShowCurDate;
  p.LineSize = aRpt->CurDateWth;
  p.LinePat = aRpt->CurDatePat;
  p.LineColor = aRpt->CurDateColor;
  p.BarLineHth = aRpt->BarRowHth;
  p.NonWork = aRpt->WorkTimeOnly ? 2 : aRpt->ShadeAllNonWork ? 3 : 1;
  p.Bars = aRpt->BarDefTbl ? GrBarLineTL_Duplicate(aRpt->BarDefTbl) : nullptr;
  if (!p.Bars) p.Bars = GrBarLineTL_New(new GrBarLineTL);
}

void GraphPage_Apply(GraphPage *aPage, cIMSRpt *aRpt) {
  const GraphPage &p = *aPage;
  aRpt->BaseUnits = p.Units;
  aRpt->SchdlStart = p.Start;
  aRpt->SchdlEnd = p.Finish;
  if (p.Finish.mDay == NilLong && p.Duration != NilLong && p.Duration > 0) aRpt->NumSchdlCols = p.Duration;
  aRpt->ShowSchdlHorzGrid = p.HorzGrid;
  aRpt->ShowSchdlVertGrid = p.VertGrid;
  aRpt->ShowCurDate = p.CurDateLine;
  aRpt->CurDateWth = p.LineSize;
  aRpt->CurDatePat = p.LinePat;
  aRpt->CurDateColor = p.LineColor;
  aRpt->BarRowHth = p.BarLineHth;
  aRpt->WorkTimeOnly = p.NonWork == 2;
  aRpt->ShadeAllNonWork = p.NonWork == 3;
  IMSRpt_Disp_BarDefTbl(aRpt);
  if (p.Bars && p.Bars->mNumLines > 0) aRpt->BarDefTbl = GrBarLineTL_Duplicate(p.Bars);
  // A finish date sets the column count: the time scale counts it from the
  // finish at once, so the report never holds the nil count.
  if (p.Finish.mDay != NilLong) {
    aRpt->NumSchdlCols = NilLong;
    aRpt->SRpt_Schdl_Changed();
  }
}

bool GraphPage_NonWork_Enabled(int16_t aUnits, int16_t aChoice) {
  bool hoursOrDays = aUnits == 1 || aUnits == 2;
  return aChoice == 3 ? aUnits == 2 : hoursOrDays;
}

void GraphPage_Type_Finish(GraphPage *aPage, int32_t aDay) {
  aPage->Finish = aDay == NilLong ? DateTime{NilLong, NilShort} : DateTime{aDay, 0};
  if (aDay != NilLong) aPage->Duration = NilLong;
}

void GraphPage_Type_Duration(GraphPage *aPage, int32_t aUnits) {
  aPage->Duration = aUnits;
  aPage->Finish = DateTime{NilLong, NilShort};
}

GraphEntry GraphPage_Type_LineSize(GraphPage *aPage, const cStr *aText) {
  return Parse_Pixels(aText, 1, &aPage->LineSize);
}

GraphEntry GraphPage_Type_BarLineHth(GraphPage *aPage, const cStr *aText) {
  return Parse_Pixels(aText, kDfltBarLineHth, &aPage->BarLineHth);
}
