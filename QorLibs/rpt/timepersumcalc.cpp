// Time-period sums computed from the report's records (see timepersum.h).
//
// Each line of the report whose record has a time span (the report's
// SRpt_Get_Line_Span) adds, for every item of every row, its value into
// each period of the row's unit that the span touches: a span from a start
// to a finish covers the periods from the one holding the start to the one
// holding the finish's last minute; a span of no length (a milestone), or
// one with only one end, touches the period holding that moment. A number
// field adds its value; any other field counts the records holding a
// value. An item of the report's base file reads the line's record, an
// item of another file the line's linked records as the report's first
// column of that field shows them (none without such a column). Periods
// nothing touched, items without a field and items whose field is gone
// keep nil values, which show empty.
#include <cmath>
#include <vector>

#include "bug.h"
#include "colsum.h"
#include "db.h"
#include "fld.h"
#include "srpt.h"
#include "timepersum.h"

namespace {

bool Nil_Val(double v) { return v == NilDouble; }

DateTime Minute_Before(const DateTime &aDT) {
  if (aDT.mMins > 0) return DateTime{aDT.mDay, static_cast<int16_t>(aDT.mMins - 1)};
  return DateTime{aDT.mDay - 1, static_cast<int16_t>(MinsPerDay - 1)};
}

// What one record adds to an item: its number, 1 for a value of another
// kind, nil for none.
double Item_Addend(cDB *aDB, cFld *aFld, bool aNumber, uint16_t aFileID, uint16_t aRecID) {
  if (aDB->DB_Is_FldVal_Nil(aFileID, aFileID, aFld->mFldID, aRecID)) return NilDouble;
  if (!aNumber) return 1;
  double v = aDB->DB_Get_FldVal_Num(aFileID, aFileID, aFld->mFldID, aRecID);
  return Nil_Val(v) || !std::isfinite(v) ? NilDouble : v;
}

}  // namespace

bool cTimePerSum::TimePerSum_Span_Periods(TimePerSumRow *aRow, DateTime aStart, DateTime aFinish, int32_t aNum,
                                          int32_t *aFirst, int32_t *aLast) {
  if (!Rpt || !aRow) return false;
  bool noStart = DateTime_Is_Nil(aStart), noFinish = DateTime_Is_Nil(aFinish);
  if (noStart && noFinish) return false;
  if (noStart) aStart = aFinish;
  if (noFinish) aFinish = aStart;
  if (DateTime_Compare(aFinish, aStart) < 0) std::swap(aStart, aFinish);
  DateTime last = DateTime_Compare(aFinish, aStart) > 0 ? Minute_Before(aFinish) : aFinish;
  int32_t p0 = Rpt->SRpt_DateTime_To_Period(aRow->Units, aStart, false, aRow->StartMonth);
  int32_t p1 = Rpt->SRpt_DateTime_To_Period(aRow->Units, last, false, aRow->StartMonth);
  if (p0 == NilLong || p1 == NilLong) return false;
  if (p0 < 1) p0 = 1;   // periods before the schedule's first are numbered below 1
  if (p1 > aNum) p1 = aNum;
  *aFirst = p0;
  *aLast = p1;
  return p0 <= p1;
}

void cTimePerSum::TimePerSum_Add_Line(TimePerSumRow *aRow, int32_t aItem, int32_t aLine, int32_t aFirst,
                                      int32_t aLast, cVLT *aLinked) {
  TimePerSumItem *item = aRow->TimePerSumRow_Get_Item(aItem);
  cDB *db = Rpt->mDB;
  if (!item || !db || item->FldGone || !item->FileID || !item->FldID) return;
  cFld *fld = db->DB_Get_Fld(item->FileID, item->FldID);
  if (!fld) return;
  bool number = ColSum_Fld_Kind(fld) == 2;
  double add = NilDouble;
  auto take = [&](uint16_t aRec) {
    double v = aRec ? Item_Addend(db, fld, number, item->FileID, aRec) : NilDouble;
    if (!Nil_Val(v)) add = Nil_Val(add) ? v : add + v;
  };
  if (item->FileID == Rpt->mBaseFileID) {
    take(Rpt->SRpt_Get_RecID(aLine));
  } else {
    int32_t from = 1;
    int32_t pos = Rpt->SRpt_Find_DisCol(item->FileID, item->FldID, &from);
    if (!pos || !aLinked) return;
    aLinked->VLT_Set_NumLines(0);
    int32_t n = Rpt->SRpt_Get_Col_RecID(aLine, Rpt->SRpt_Get_ColID(pos), aLinked);
    for (int32_t i = 1; i <= n && i <= aLinked->mNumLines; ++i) {
      uint16_t rec = 0;
      aLinked->VLT_Get_Line(i, &rec);
      take(rec);
    }
  }
  if (Nil_Val(add)) return;
  for (int32_t p = aFirst; p <= aLast; ++p) {
    double cur = aRow->TimePerSumRow_Get_Value(aItem, p);
    aRow->TimePerSumRow_Set_Value(aItem, p, Nil_Val(cur) ? add : cur + add);
  }
}

void cTimePerSum::TimePerSum_Regenerate() {
  Bug_Str("cTimePerSum :: TimePerSum_Regenerate");
  int32_t rows = TimePerSum_Get_NumRows();
  std::vector<int32_t> periods(rows > 0 ? rows : 0);
  for (int32_t r = 1; r <= rows; ++r) {
    TimePerSumRow *row = TimePerSum_Get_Row(r);
    if (!row) continue;
    int32_t n = row->TimePerSumRow_Get_NumPeriods();
    periods[r - 1] = n == NilLong || n < 0 ? 0 : n;
    row->TimePerSumRow_Resize(periods[r - 1]);
  }
  if (!Rpt || !Rpt->mDB) return;
  cVLT *linked = VLT_New(new cVLT, 2);
  int32_t lines = Rpt->SRpt_Get_NumLines();
  for (int32_t line = 1; line <= lines; ++line) {
    DateTime start, finish;
    if (!Rpt->SRpt_Get_RecID(line) || !Rpt->SRpt_Get_Line_Span(line, &start, &finish)) continue;
    for (int32_t r = 1; r <= rows; ++r) {
      TimePerSumRow *row = TimePerSum_Get_Row(r);
      int32_t first = 0, last = 0;
      if (!row || !TimePerSum_Span_Periods(row, start, finish, periods[r - 1], &first, &last)) continue;
      for (int32_t i = 1; i <= row->TimePerSumRow_Num_Items(); ++i)
        TimePerSum_Add_Line(row, i, line, first, last, linked);
    }
  }
  Disp_Obj(linked);
}

void cTimePerSum::TimePerSum_Records_Changed() {
  if (Held || !Rpt || !Rpt->SRpt_Has_TimePerSums()) return;
  TimePerSum_Regenerate();
  TimePerSum_Inval(false);
}
