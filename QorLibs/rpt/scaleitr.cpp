// The scale-line period walk and custom label numbers.
#include "scaleitr.h"

#include <cstdlib>

#include "scaleln.h"
#include "srpt.h"

namespace {
int16_t Clamp_X(int64_t v) {
  if (v > MaxShort) return MaxShort;
  if (v < NilShort) return NilShort;
  return static_cast<int16_t>(v);
}
}  // namespace

bool c_ScaleLineItr::Iterator_Begin() {
  if (!Rpt || !Units_Valid(Units) || !Rpt->SRpt_Has_Schdl()) return false;
  OriginX = PerRect.left;
  PerRect.right = static_cast<int16_t>(PerRect.left + 1);
  int16_t sm = (Units == 7 || Units == 8) ? StartMonth : 1;
  PerStart = Rpt->SRpt_SchdlCol_To_DateTime(FirstCol);
  int32_t num = 1;
  Rpt->SRpt_Round_DateTime(Units, &PerStart, false, sm, &num);
  if (DateTime_Is_Nil(PerStart)) return false;
  if (Units == 7 || Units == 8) PerNum = num;
  if (Units == 5) {
    int16_t m, d;
    int32_t y;
    Date_DayNum_To_MDY(PerStart.mDay, &m, &d, &y);
    PerNum = (m - 1) / 3 + 1;
  }
  int16_t x = Rpt->SRpt_DateTime_To_X(FirstCol, PerStart);
  // A first period reaching past the leftmost x starts at the origin.
  PerRect.left = Clamp_X(static_cast<int64_t>(OriginX) + (x <= NilShort + 1 ? 0 : x));
  PerRect.right = static_cast<int16_t>(PerRect.left + 1);
  if (Units == 1) Rpt->SRpt_Get_Day_Bounds(&DayFrom, &DayTo);
  if (Units == 1 || Units == 2) NextOffDay = Rpt->SRpt_Get_Next_OffDay(PerStart.mDay);
  mSteps = 0;
  mFirstStep = true;
  return true;
}

void c_ScaleLineItr::Advance_PerStart() {
  DateTime &p = PerStart;
  switch (Units) {
    case 1:
      p = DateTime_Add_Mins(p.mDay, p.mMins, 60);
      if (p.mMins >= DayTo || p.mMins < DayFrom) p = DateTime{Rpt->SRpt_Next_WorkDay(p.mDay - (p.mMins < DayFrom ? 1 : 0), &NextOffDay), DayFrom};
      break;
    case 2: p = DateTime{Rpt->SRpt_Next_WorkDay(p.mDay, &NextOffDay), 0}; break;
    case 3: p.mDay += 7; break;
    case 8: {
      int32_t next = Date_MDY_To_DayNum(StartMonth, 1, PerNum);
      if (next != NilLong) p = DateTime{next, 0};
      ++PerNum;
      break;
    }
    default: {
      int32_t mins = Rpt->SRpt_Get_Units_Minutes(p, Units, StartMonth);
      p.mDay += mins / 1440;
      if (Units == 5 || Units == 7) PerNum = PerNum % 4 + 1;
      break;
    }
  }
}

bool c_ScaleLineItr::Iterator_More() {
  int16_t before = PerRect.right;
  CurStart = PerStart;
  bool base = Units == Rpt->BaseUnits;
  if (base) {
    PerRect.right = Clamp_X(static_cast<int64_t>(PerRect.right) + Rpt->SRpt_Get_UnitWth());
    if (EveryPeriod) Advance_PerStart();
  } else {
    Advance_PerStart();
    int16_t x = Rpt->SRpt_DateTime_To_X(FirstCol, PerStart);
    if (x == NilShort) return false;
    PerRect.right = Clamp_X(static_cast<int64_t>(OriginX) + x + 1);
  }
  mFirstStep = false;
  // A period that does not move right ends the walk.
  return PerRect.right > before && ++mSteps < 100000;
}

bool c_ScaleLineItr::Iterator_Next() {
  if (PerRect.right >= LimRect.right) return false;
  PerRect.left = static_cast<int16_t>(PerRect.right - 1);
  return true;
}

bool c_SRptSLineItr::Iterator_Do() {
  return !Callback || Callback(LineTbl, LineNum, PerRect, LimRect, CurStart, CallbackArg);
}

void ScaleLineTbl_Walk_Line(cSRpt *aRpt, cScaleLineTbl *aTbl, int32_t aLine, const Rect &aPer, const Rect &aLim,
                            int32_t aFirstCol, bool aEveryPeriod, SLinePerProc aProc, void *aArg) {
  ScaleLine *l = aTbl ? aTbl->ScaleLineTbl_Get_Line(aLine) : nullptr;
  if (!l || !aRpt) return;
  c_SRptSLineItr it;
  it.LineNum = aLine;
  it.Rpt = aRpt;
  it.Units = l->Units;
  it.PerRect = aPer;
  it.LimRect = aLim;
  it.FirstCol = aFirstCol;
  it.EveryPeriod = aEveryPeriod;
  it.LineTbl = aTbl;
  it.Callback = aProc;
  it.CallbackArg = aArg;
  if (l->Units == 7 || l->Units == 8) it.StartMonth = l->Label.StartMonth >= 1 && l->Label.StartMonth <= 12 ? l->Label.StartMonth : 1;
  Iterator_Run(&it);
}

namespace {

void Walk_Tbl_Periods(cSRpt *aRpt, cScaleLineTbl *aTbl, bool aBaseOnly, SLinePerProc aProc, const Rect &aLim,
                      int32_t aFirstCol, int16_t aOffset, void *aArg) {
  if (!aTbl) return;
  Rect per = aLim;
  per.left = Clamp_X(static_cast<int64_t>(aLim.left) - aOffset);
  int32_t base = aTbl->ScaleLineTbl_Get_BaseLine();
  for (int32_t i = 1; i <= aTbl->ScaleLineTbl_Get_NumLines(); ++i)
    if (!aBaseOnly || i == base) ScaleLineTbl_Walk_Line(aRpt, aTbl, i, per, aLim, aFirstCol, true, aProc, aArg);
}

}  // namespace

void cSRpt::SRpt_Walk_TopScale_Periods(SLinePerProc aProc, const Rect &aLim, int32_t aFirstCol, int16_t aOffset,
                                       void *aArg) {
  Walk_Tbl_Periods(this, SRpt_Get_TopLineTbl(), false, aProc, aLim, aFirstCol, aOffset, aArg);
}

void cSRpt::SRpt_Walk_BotScale_Periods(SLinePerProc aProc, const Rect &aLim, int32_t aFirstCol, int16_t aOffset,
                                       void *aArg) {
  Walk_Tbl_Periods(this, SRpt_Get_BotLineTbl(), false, aProc, aLim, aFirstCol, aOffset, aArg);
}

void cSRpt::SRpt_Walk_BaseLine_Periods(SLinePerProc aProc, const Rect &aLim, int32_t aFirstCol, int16_t aOffset,
                                       void *aArg) {
  Walk_Tbl_Periods(this, SRpt_Get_TopLineTbl(), true, aProc, aLim, aFirstCol, aOffset, aArg);
}

// Numbers wrap only with a limit and a step that goes toward it.
int32_t ScaleLine_Custom_Num(const LabelStl &s, int32_t aIndex) {
  int64_t a = s.StartNum, st = s.StepNum, L = s.LimitNum, r = s.RestartNum == NilShort ? a : s.RestartNum;
  int64_t i = aIndex < 1 ? 1 : aIndex;
  bool wrap = s.LimitNum != NilShort && st != 0 && !(std::llabs(L - a - st) > std::llabs(L - a) && std::llabs(L - a) >= std::llabs(st));
  if (!wrap) return static_cast<int32_t>(a + (i - 1) * st);
  int64_t k = std::llabs((L - a) / st) + 1;
  if (i <= k) return static_cast<int32_t>(a + (i - 1) * st);
  i -= k;
  bool beyond = st > 0 ? r >= L : r <= L;
  if (beyond) return static_cast<int32_t>(r + (i - 1) * st);
  int64_t cycle = std::llabs((L - r) / st) + 1;
  return static_cast<int32_t>(r + ((i - 1) % cycle) * st);
}

// ---- the bands -----------------------------------------------------------------------

static Rect Clip_To_Band(const Rect &aLine, const Rect &aBand) {
  Rect c = aLine;
  if (c.top < aBand.top) c.top = aBand.top;
  if (c.bottom > aBand.bottom) c.bottom = aBand.bottom;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

void cSRpt::SRpt_Walk_TopScale(BandLineProc aProc, const Rect &aBand, void *aArg, int16_t aDX, int16_t aDY,
                               int32_t aExtra) {
  cScaleLineTbl *t = SRpt_Get_TopLineTbl();
  if (!t || !aProc) return;
  int32_t bottom = aBand.top + TopScaleHth + 1 - aDY;
  for (int32_t i = 1; i <= t->ScaleLineTbl_Get_NumLines(); ++i) {
    int32_t top = bottom - 1 - t->ScaleLineTbl_Get_Line(i)->Hth;
    Rect r{Clamp_X(aBand.left - aDX), Clamp_X(top), Clamp_X(aBand.right - aDX), Clamp_X(bottom)};
    aProc(t, i, r, Clip_To_Band(r, aBand), aArg, aExtra);
    bottom = top + 1;
  }
}

void cSRpt::SRpt_Walk_BotScale(BandLineProc aProc, const Rect &aBand, void *aArg, int16_t aDX, int16_t aDY,
                               int32_t aExtra) {
  cScaleLineTbl *t = SRpt_Get_BotLineTbl();
  if (!t || !aProc) return;
  int32_t top = aBand.top - aDY;
  for (int32_t i = 1; i <= t->ScaleLineTbl_Get_NumLines(); ++i) {
    int32_t bottom = top + 1 + t->ScaleLineTbl_Get_Line(i)->Hth;
    Rect r{Clamp_X(aBand.left - aDX), Clamp_X(top), Clamp_X(aBand.right - aDX), Clamp_X(bottom)};
    aProc(t, i, r, Clip_To_Band(r, aBand), aArg, aExtra);
    top = bottom - 1;
  }
}
