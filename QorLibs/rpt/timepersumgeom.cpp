// Time-period sums on screen (see timepersum.h): the band's rectangles
// taken from the view, the rows' spans and parts, the hit test, the walk
// of a row's periods, the stacking of text values and a new row inserted.
#include "bug.h"
#include "srelayout.h"
#include "srpt.h"
#include "timepersum.h"

namespace {

constexpr Rect kNil = {0, 0, 0, 0};

bool Timepersumgeom_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }
bool Timepersumgeom_In(Pt p, const Rect &r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
bool Timepersumgeom_In_Band(int32_t p, int32_t aEdge) { return p >= aEdge - 2 && p < aEdge + 3; }

// The band's vertical extent over a horizontal one; nil when either is empty.
Rect Under(const Rect &aHorz, const Rect &aBand) {
  if (Timepersumgeom_Empty(aHorz) || Timepersumgeom_Empty(aBand)) return kNil;
  return {aHorz.left, aBand.top, aHorz.right, aBand.bottom};
}

// The schedule column aK - 1 columns after aFirst (there is no column 0).
int32_t Schdl_Add(int32_t aFirst, int32_t aK) {
  int64_t n = int64_t(aFirst) + aK;
  if (aFirst < 0 && n >= 0) ++n;
  return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(n);
}

// The period whose right border lies within the band of x, counted from 1
// from the first visible column starting at aX0; 0 when none.
int64_t Period_Edge_At(int32_t aX, int64_t aX0, int16_t aUnit) {
  if (aUnit <= 0) return 0;
  int64_t k = (int64_t(aX) + 2 - aX0) / aUnit;
  for (int64_t j = k; j <= k + 1; ++j)
    if (j >= 1 && Timepersumgeom_In_Band(aX, static_cast<int32_t>(aX0 + j * aUnit))) return j;
  return 0;
}

}  // namespace

void cTimePerSum::TimePerSum_Set_Rects(const cSRELayout &aView) {
  EnclR = aView.vView.Sums.Shown ? aView.HdgRect[2] : kNil;
  SumEnclR = Under(aView.SchdlRect[1], EnclR);
  for (int g = 0; g < 3; ++g) ColR[g] = Under(aView.ColRect[g], EnclR);
  SchdlCol = aView.SchdlCol[1];
  SchdlOffset = aView.SchdlOffset[1];
  LinesTop = aView.LinesRect.top < EnclR.top ? aView.LinesRect.top : EnclR.top;
}

bool cTimePerSum::TimePerSum_Get_Row_Span(int32_t aPos, int32_t *aTop, int32_t *aBottom) {
  *aTop = *aBottom = 0;
  if (Timepersumgeom_Empty(EnclR) || aPos < 1 || aPos > TimePerSum_Get_NumRows()) return false;
  int32_t y = EnclR.top;
  for (int32_t r = 1; r < aPos; ++r) y += TimePerSum_Get_Row_Hth(r);
  *aTop = y;
  *aBottom = y + TimePerSum_Get_Row_Hth(aPos) + 1;
  return true;
}

bool cTimePerSum::TimePerSum_Get_Part_Rect(int16_t aPart, int32_t aPos, int16_t aCol, bool aInset, Rect *aOut) {
  *aOut = kNil;
  int32_t top, bot;
  const Rect *h = aPart == 11 ? &SumEnclR : aPart == 12 && aCol >= 1 && aCol <= 3 ? &ColR[aCol - 1] : nullptr;
  if (!h || Timepersumgeom_Empty(*h) || !TimePerSum_Get_Row_Span(aPos, &top, &bot)) return false;
  *aOut = {h->left, SRE_Clamp16(top), h->right, SRE_Clamp16(bot)};
  if (aInset) *aOut = {int16_t(aOut->left + 1), int16_t(aOut->top + 1), int16_t(aOut->right - 1), int16_t(aOut->bottom - 1)};
  return true;
}

bool cTimePerSum::TimePerSum_Get_Row_At(Pt aPt, int32_t *aPos) {
  *aPos = 0;
  if (!Timepersumgeom_In(aPt, EnclR)) return false;
  for (int32_t r = 1; r <= TimePerSum_Get_NumRows(); ++r) {
    int32_t top, bot;
    if (TimePerSum_Get_Row_Span(r, &top, &bot) && aPt.y >= top && aPt.y < bot) {
      *aPos = r;
      return true;
    }
  }
  return false;
}

bool cTimePerSum::TimePerSum_Hit_Test(Pt aPt, int16_t aStage, uint16_t aMods, bool aRightBtn, TimePerSumHit *aHit) {
  *aHit = {};
  aHit->Stage = aStage;
  aHit->Mods = aMods;
  if (!Timepersumgeom_In(aPt, EnclR)) return false;
  auto found = [&](int16_t aKind, int16_t aCursor, int32_t aRow, int32_t aCol = 0) {
    aHit->Kind = aKind;
    aHit->Cursor = aCursor;
    aHit->Row = aRow;
    aHit->Col = aCol;
    return true;
  };
  int32_t row = 0, top = 0, bot = 0;
  bool onRow = TimePerSum_Get_Row_At(aPt, &row) && TimePerSum_Get_Row_Span(row, &top, &bot);
  if (onRow && TimePerSum_Can_Insert(aPt, *aHit)) return found(SumHit_Insert, 508, aPt.y > (top + bot) / 2 ? row + 1 : row);
  if (onRow && TimePerSum_Can_Move(aPt, *aHit)) return found(SumHit_Move, 515, row);
  if (aRightBtn) {
    // Context clicks take no borders.
  } else {
    for (int32_t r = 1; r <= TimePerSum_Get_NumRows(); ++r) {
      int32_t t, b;
      if (TimePerSum_Get_Row_Span(r, &t, &b) && Timepersumgeom_In_Band(aPt.y, t)) return found(SumHit_Border, 502, r);
    }
    TimePerSumRow *rw = onRow ? TimePerSum_Get_Row(row) : nullptr;
    int16_t unit = Rpt ? Rpt->SRpt_Get_UnitWth() : 0;
    if (rw && Rpt && rw->Units == Rpt->BaseUnits && unit > 0 && Timepersumgeom_In(aPt, SumEnclR)) {
      // Period borders every unit width from the first visible column.
      int64_t j = Period_Edge_At(aPt.x, int64_t(SumEnclR.left) - SchdlOffset, unit);
      if (j) return found(SumHit_Period, 501, row, Rpt->SRpt_Get_SchdlViewCol(Schdl_Add(SchdlCol, int32_t(j) - 1)));
    }
  }
  if (onRow && Timepersumgeom_In(aPt, SumEnclR)) return found(SumHit_Strip, 509, row);
  if (onRow && (Timepersumgeom_In(aPt, ColR[0]) || Timepersumgeom_In(aPt, ColR[2]))) {
    cStr title;
    TimePerSum_Get_Title(row, Timepersumgeom_In(aPt, ColR[0]) ? 1 : 3, &title);
    if (title.mLen) return found(SumHit_Title, int16_t(32513), row);
  }
  return false;
}

uint16_t cTimePerSum::TimePerSum_Insert_New_Row(int32_t aPos) {
  if (Host && !Host->Sums_Leave_Editing()) return 0;
  if (!Rpt) return 0;
  uint16_t id = TimePerSum_Add_New_Row(aPos, Rpt->BaseUnits);
  if (id) Rpt->SRpt_Update_SREs(1, 1);
  return id;
}

bool cTimePerSum::TimePerSum_Walk_Row(int32_t aPos, c_TimePerSumItr *aItr) {
  TimePerSumRow *row = TimePerSum_Get_Row(aPos);
  Rect strip;
  if (!row || !Rpt || !TimePerSum_Get_Part_Rect(11, aPos, 0, false, &strip)) return false;
  aItr->TimePerSum = this;
  aItr->Row = row;
  aItr->RowPos = aPos;
  aItr->Rpt = Rpt;
  aItr->Units = row->Units;
  aItr->StartMonth = row->StartMonth >= 1 && row->StartMonth <= 12 ? row->StartMonth : 1;
  aItr->MaxVal = row->TimePerSumRow_Bar_Scale();
  aItr->NumItems = row->TimePerSumRow_Num_Items();
  aItr->Centred = row->Centred;
  aItr->LimRect = strip;
  aItr->PerRect = strip;
  aItr->PerRect.left = SRE_Clamp16(int32_t(strip.left) - SchdlOffset);
  aItr->FirstCol = SchdlCol;
  aItr->EveryPeriod = 1;
  Iterator_Run(aItr);
  return true;
}

bool c_TimePerSumItr::Iterator_Begin() {
  mStarted = false;
  mCol = FirstCol;
  Period = 0;
  return c_ScaleLineItr::Iterator_Begin();
}

bool c_TimePerSumItr::Iterator_More() {
  if (!c_ScaleLineItr::Iterator_More()) return false;
  if (Units == Rpt->BaseUnits) {
    if (mStarted) mCol = Schdl_Add(mCol, 1);
    Period = mCol;
  } else {
    Period = Rpt->SRpt_DateTime_To_Period(Units, CurStart, false, StartMonth);
  }
  mStarted = true;
  return true;
}

void cTimePerSum::TimePerSum_Dump_Rects() {
  Bug_Str_Rect("EnclR = ", EnclR.left, EnclR.top, EnclR.right, EnclR.bottom);
  Bug_Str_Rect("SumEnclR = ", SumEnclR.left, SumEnclR.top, SumEnclR.right, SumEnclR.bottom);
  for (int g = 0; g < 3; ++g) Bug_Str_Rect("ColR[] = ", ColR[g].left, ColR[g].top, ColR[g].right, ColR[g].bottom);
}

int32_t TimePerSum_Stack_Baseline(int16_t aVAlign, int32_t b, int32_t t, int32_t i, int32_t n) {
  int32_t step = t + 2;
  if (n < 1 || i < 1 || i > n) return b;
  if (aVAlign == 0) return b + step * (i - 1);
  if (aVAlign == 2) return b - step * (n - i);
  if (n % 2) return b + step * (i - (n / 2 + 1));
  if (i <= n / 2) return b - (t / 2 + 1) - step * (n / 2 - i);
  return b + 1 + t / 2 + step * (i - n / 2 - 1);
}

// ---- the mouse ----------------------------------------------------------------------------

bool cTimePerSum::TimePerSum_Click(Pt aPt, int16_t aStage, uint16_t aMods, bool aRightBtn) {
  TimePerSumHit hit;
  if (!TimePerSum_Hit_Test(aPt, aStage, aMods, aRightBtn, &hit)) return false;
  if (!Host) return true;
  if (aStage == 1) {
    Host->Sums_Set_Cursor(hit.Cursor);
    return true;
  }
  switch (hit.Kind) {
    case SumHit_Border: TimePerSum_Drag_Border(aPt, hit.Row); break;
    case SumHit_Strip: Host->Sums_Track_Sel(aPt, 11, hit.Row); break;
    case SumHit_Insert: TimePerSum_Insert_New_Row(hit.Row); break;
    case SumHit_Title: {
      int16_t n = Timepersumgeom_In(aPt, ColR[0]) ? 1 : 3;
      Rect r;
      if (!Host->Sums_Editing_Title(hit.Row, n) && TimePerSum_Get_Part_Rect(12, hit.Row, n, true, &r))
        Host->Sums_Edit_Title(hit.Row, n, r, aPt, aRightBtn);
      break;
    }
    case SumHit_Move: TimePerSum_Drag_Row(aPt, hit.Row); break;
    case SumHit_Period: TimePerSum_Drag_Period(aPt); break;
    default: break;
  }
  return true;
}

// The row's bottom stays; its top edge follows the mouse, up into the
// lines (the band grows upwards: row 1's top border is the band's top
// edge). A row among the selected rows gives every selected row the new
// height, redrawn once.
void cTimePerSum::TimePerSum_Drag_Border(Pt aPt, int32_t aRow) {
  int32_t top, bot;
  if (!TimePerSum_Get_Row_Span(aRow, &top, &bot)) return;
  int16_t y = Host->Sums_Drag_HLine(aPt, LinesTop, SRE_Clamp16(bot - 1));
  if (y == NilShort) return;
  int16_t h = SRE_Clamp16(bot - 1 - y < 1 ? 1 : bot - 1 - y);
  if (h == TimePerSum_Get_Row_Hth(aRow)) return;
  if (!Host->Sums_Row_Selected(aRow)) {
    TimePerSum_Set_Row_Hth(aRow, h, true, true);
    return;
  }
  int32_t last = 0;
  for (int32_t r = 1; r <= TimePerSum_Get_NumRows(); ++r)
    if (Host->Sums_Row_Selected(r)) last = r;
  for (int32_t r = 1; r <= last; ++r)
    if (Host->Sums_Row_Selected(r)) TimePerSum_Set_Row_Hth(r, h, true, r == last);
}

// The row dropped on another goes before it, or after it below its middle.
void cTimePerSum::TimePerSum_Drag_Row(Pt aPt, int32_t aRow) {
  Pt at;
  int32_t to = 0, t, b;
  if (!TimePerSum_Get_Row_Span(aRow, &t, &b)) return;
  Rect row = {EnclR.left, SRE_Clamp16(t), EnclR.right, SRE_Clamp16(b)};
  if (!Host->Sums_Drag_Rect(aPt, row, EnclR, &at) || !TimePerSum_Get_Row_At(at, &to) ||
      !TimePerSum_Get_Row_Span(to, &t, &b))
    return;
  if (at.y > (t + b) / 2) ++to;
  if (to != aRow && to != aRow + 1) TimePerSum_Move_Row(aRow, to);
}

// The period's left edge stays; its right border follows the mouse, the
// unit width at least 10.
void cTimePerSum::TimePerSum_Drag_Period(Pt aPt) {
  int16_t unit = Rpt ? Rpt->SRpt_Get_UnitWth() : 0;
  int64_t x0 = int64_t(SumEnclR.left) - SchdlOffset;
  int64_t j = Period_Edge_At(aPt.x, x0, unit);
  if (!j) return;
  int32_t left = static_cast<int32_t>(x0 + (j - 1) * unit);
  int16_t x = Host->Sums_Drag_VLine(aPt, SRE_Clamp16(left + 10), 32000);
  if (x == NilShort) return;
  int32_t w = x - left < 10 ? 10 : x - left;
  if (w != unit) Rpt->SRpt_Set_UnitWth(SRE_Clamp16(w), true);
}
