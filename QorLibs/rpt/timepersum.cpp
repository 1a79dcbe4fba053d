// Time-period sums: rows, items, values, regeneration and the streams.
#include "timepersum.h"

#include <cmath>
#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "fontmap.h"
#include "rwbf.h"
#include "scaleln.h"
#include "srpt.h"

namespace {
ErrCd Fail_Or(cRWBf *aBuf) { return aBuf->mErr ? aBuf->mErr : ErrStream; }

// An item keeps its number format inline: the seven flag bytes in record
// order, then the decimals; no version word of its own.
ErrCd Put_Item_NumFmt(cRWBf *aBuf, const NumFmt &f) {
  const uint8_t flags[7] = {f.thousands, f.currency, f.percent, f.negParen, f.noGroup, f.reserved1, f.reserved2};
  ErrCd err = 0;
  for (int i = 0; i < 7 && !err; ++i) err = aBuf->RWBf_Put_UChar(flags[i]);
  if (!err) err = aBuf->RWBf_Put_Short(f.decimals);
  return err;
}

ErrCd Get_Item_NumFmt(cRWBf *aBuf, NumFmt *f) {
  uint8_t flags[7] = {};
  int16_t decimals = 0;
  ErrCd err = 0;
  for (int i = 0; i < 7 && !err; ++i) err = aBuf->RWBf_Get_UChar(&flags[i]);
  if (!err) err = aBuf->RWBf_Get_Short(&decimals);
  if (!err) *f = NumFmt{flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], decimals};
  return err;
}
}  // namespace

// ---- items ----------------------------------------------------------------------

TimePerSumItem *TimePerSumItem_New(TimePerSumItem *aStorage) {
  return static_cast<TimePerSumItem *>(Obj_Finish_New(aStorage));
}

void TimePerSumItem::Obj_Init() {
  NumFmt_Init_Dflt(&mNumFmt, 2);
  ValTbl = VLT_New(new cVLT, 8);
  if (!ValTbl) mErr = ErrStream;
}

cObj *TimePerSumItem::Obj_ClearErr() {
  ValTbl = nullptr;
  return cObj::Obj_ClearErr();
}

void TimePerSumItem::Obj_Dispose() {
  Disp_Obj(ValTbl);
  ValTbl = nullptr;
  cObj::Obj_Dispose();
}

ErrCd TimePerSumItem::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_Short(FldGone);
  if (!err) err = aBuf->RWBf_Put_Short(ItemKind);
  if (!err) err = aBuf->RWBf_Put_UShort(FileID);
  if (!err) err = aBuf->RWBf_Put_UShort(FldID);
  if (!err) err = aBuf->RWBf_Put_UShort(Third);
  if (!err) err = aBuf->RWBf_Put_Color(FrameColor);
  if (!err) err = aBuf->RWBf_Put_ULong(PenWth);
  int32_t n = ValTbl ? ValTbl->mNumLines : 0;
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(n));
  for (int32_t p = 1; p <= n && !err; ++p) {
    double v;
    ValTbl->VLT_Get_Line(p, &v);
    err = aBuf->RWBf_Put_Double(v);
  }
  if (!err) err = Put_Item_NumFmt(aBuf, mNumFmt);
  if (!err) err = aBuf->RWBf_Put_Short(DisplayKind);
  if (!err) err = aBuf->RWBf_Put_Color(FillColor);
  if (!err) err = aBuf->RWBf_Put_Short(FillPat);
  return mErr = err;
}

ErrCd TimePerSumItem::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ValTbl = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  if (!err) err = aBuf->RWBf_Get_Short(&FldGone);
  if (!err) err = aBuf->RWBf_Get_Short(&ItemKind);
  if (!err) err = aBuf->RWBf_Get_UShort(&FileID);
  if (!err) err = aBuf->RWBf_Get_UShort(&FldID);
  if (!err) err = aBuf->RWBf_Get_UShort(&Third);
  if (!err) err = aBuf->RWBf_Get_Color(&FrameColor);
  if (!err) err = aBuf->RWBf_Get_ULong(&PenWth);
  if (!err) err = aBuf->RWBf_Get_ULong(&n);
  if (!err && static_cast<int64_t>(n) * 8 > aBuf->RWBf_Bytes_Left()) err = ErrStream;
  if (!err) {
    ValTbl = VLT_New(new cVLT, 8);
    if (!ValTbl || !ValTbl->VLT_Set_NumLines(static_cast<int32_t>(n))) err = ErrStream;
  }
  for (uint32_t p = 1; p <= n && !err; ++p) {
    double v = 0;
    err = aBuf->RWBf_Get_Double(&v);
    if (!err) memcpy(ValTbl->VLT_Get_LinePtr(static_cast<int32_t>(p)), &v, 8);
  }
  if (!err) err = Get_Item_NumFmt(aBuf, &mNumFmt);
  if (!err) err = aBuf->RWBf_Get_Short(&DisplayKind);
  if (!err) err = aBuf->RWBf_Get_Color(&FillColor);
  if (!err) err = aBuf->RWBf_Get_Short(&FillPat);
  return mErr = err;
}

// ---- rows -----------------------------------------------------------------------

TimePerSumRow *TimePerSumRow_New(TimePerSumRow *aStorage, cSRpt *aRpt, int16_t aUnits) {
  if (!aStorage) return nullptr;
  aStorage->Rpt = aRpt;
  aStorage->Units = aUnits > 0 ? aUnits : (aRpt ? aRpt->BaseUnits : 2);
  return static_cast<TimePerSumRow *>(Obj_Finish_New(aStorage));
}

void TimePerSumRow::Obj_Init() {
  ValTInfo = RptStl_Make(0, 9, 0, 0, 1, 0);
  LTitleTInfo = RptStl_Make(0, 9, 0, 1, 1, 0);
  RTitleTInfo = RptStl_Make(0, 9, 0, -1, 1, 0);
  if (!Title[0].Str_Get_StrList_Item(6, 136, 1)) Title[0].Str_Set_CStr("Untitled");
  SumTbl = ObjVLT_New(new cObjVLT);
  TimePerSumItem *item = SumTbl ? TimePerSumItem_New(new TimePerSumItem) : nullptr;
  if (!item) {
    mErr = ErrStream;
    return;
  }
  SumTbl->ObjVLT_Set_Obj(1, item);
}

cObj *TimePerSumRow::Obj_ClearErr() {
  SumTbl = nullptr;
  return cObj::Obj_ClearErr();
}

void TimePerSumRow::Obj_Dispose() {
  Disp_Obj(SumTbl);
  SumTbl = nullptr;
  cObj::Obj_Dispose();
}

ErrCd TimePerSumRow::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  if (!err) err = aBuf->RWBf_Put_Short(Units);
  if (!err) err = aBuf->RWBf_Put_Short(StartMonth);
  if (!err) err = aBuf->RWBf_Put_Coord(Hth);
  if (!err) err = aBuf->RWBf_Put_TStyle(ValTInfo);
  int32_t n = TimePerSumRow_Num_Items();
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(n));
  for (int32_t i = 1; i <= n && !err; ++i) err = Put_Obj(TimePerSumRow_Get_Item(i), aBuf);
  if (!err) err = Title[0].Str_PutTo_RWBf(aBuf);
  if (!err) err = Title[2].Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_TStyle(LTitleTInfo);
  if (!err) err = aBuf->RWBf_Put_TStyle(RTitleTInfo);
  if (!err) err = aBuf->RWBf_Put_Short(PenKind);
  if (!err) err = aBuf->RWBf_Put_Color(PenColor);
  if (!err) err = aBuf->RWBf_Put_Coord(PenWth);
  if (!err) err = aBuf->RWBf_Put_UChar(ShowVals);
  if (!err) err = aBuf->RWBf_Put_Double(MaxVal);
  if (!err) err = aBuf->RWBf_Put_UChar(Centred);
  return mErr = err;
}

ErrCd TimePerSumRow::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  SumTbl = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  if (!err) err = aBuf->RWBf_Get_Short(&Units);
  if (!err) err = aBuf->RWBf_Get_Short(&StartMonth);
  if (!err) err = aBuf->RWBf_Get_Coord(&Hth);
  if (!err) err = aBuf->RWBf_Get_TStyle(&ValTInfo);
  if (!err) err = aBuf->RWBf_Get_ULong(&n);
  if (!err && static_cast<int64_t>(n) * 4 > aBuf->RWBf_Bytes_Left()) err = ErrStream;
  if (!err && !(SumTbl = ObjVLT_New(new cObjVLT))) err = ErrStream;
  for (uint32_t i = 1; i <= n && !err; ++i) {
    cObj *item = aBuf->RWBf_Get_Obj(new TimePerSumItem);
    if (!item) err = Fail_Or(aBuf);
    else SumTbl->ObjVLT_Set_Obj(static_cast<int32_t>(i), item);
  }
  if (!err) err = Version <= 1 ? Title[0].Str_GetFrom_CBlock(aBuf) : Title[0].Str_GetFrom_RWBf(aBuf);
  if (!err) err = Version <= 1 ? Title[2].Str_GetFrom_CBlock(aBuf) : Title[2].Str_GetFrom_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_TStyle(&LTitleTInfo);
  if (!err) err = aBuf->RWBf_Get_TStyle(&RTitleTInfo);
  if (!err) err = aBuf->RWBf_Get_Short(&PenKind);
  if (!err) err = aBuf->RWBf_Get_Color(&PenColor);
  if (!err) err = aBuf->RWBf_Get_Coord(&PenWth);
  if (!err) err = aBuf->RWBf_Get_UChar(&ShowVals);
  if (!err) err = aBuf->RWBf_Get_Double(&MaxVal);
  if (!err) err = aBuf->RWBf_Get_UChar(&Centred);
  // A row keeps one item at least; a unit outside 1..8 takes the day.
  if (!err && TimePerSumRow_Num_Items() < 1) err = ErrStream;
  if (!err && !Units_Valid(Units)) Units = 2;
  if (!err && Hth < 0) Hth = 0;
  return mErr = err;
}

TimePerSumItem *TimePerSumRow::TimePerSumRow_Get_Item(int32_t aN) {
  return SumTbl ? static_cast<TimePerSumItem *>(SumTbl->ObjVLT_Get_Obj(aN)) : nullptr;
}

bool TimePerSumRow::TimePerSumRow_Insert_Item(int32_t aPos, TimePerSumItem *aItem) {
  if (!SumTbl || !aItem) return false;
  int32_t n = SumTbl->mNumLines;
  int32_t pos = aPos < 1 || aPos > n ? n + 1 : aPos;
  if (pos <= n && !SumTbl->VLT_Open_Gap(pos)) return false;
  SumTbl->ObjVLT_Set_Obj(pos, aItem);
  return true;
}

TimePerSumItem *TimePerSumRow::TimePerSumRow_Add_Item(int32_t aPos, uint16_t aFileID, uint16_t aFldID,
                                                      int16_t aFldGone, int16_t aItemKind) {
  TimePerSumItem *item = TimePerSumItem_New(new TimePerSumItem);
  if (!item) return nullptr;
  item->FileID = aFileID;
  item->FldID = aFldID;
  item->FldGone = aFldGone;
  item->ItemKind = aItemKind;
  if (!TimePerSumRow_Insert_Item(aPos, item)) {
    Disp_Obj(item);
    return nullptr;
  }
  return item;
}

void TimePerSumRow::TimePerSumRow_Delete_Item(int32_t aN) {
  if (TimePerSumRow_Num_Items() <= 1 || !TimePerSumRow_Get_Item(aN)) return;
  Disp_Obj(TimePerSumRow_Get_Item(aN));
  SumTbl->ObjVLT_Set_Obj(aN, nullptr);
  SumTbl->VLT_Delete_Line(aN);
}

double TimePerSumRow::TimePerSumRow_Get_Value(int32_t aItem, int32_t aPeriod) {
  TimePerSumItem *item = TimePerSumRow_Get_Item(aItem);
  double v = NilDouble;
  if (!item || item->FldGone || !item->ValTbl || !item->ValTbl->VLT_Get_Line(aPeriod, &v)) return NilDouble;
  return v;
}

void TimePerSumRow::TimePerSumRow_Set_Value(int32_t aItem, int32_t aPeriod, double aValue) {
  TimePerSumItem *item = TimePerSumRow_Get_Item(aItem);
  if (!item || !item->ValTbl || aPeriod < 1) return;
  if (aPeriod > item->ValTbl->mNumLines) {
    int32_t old = item->ValTbl->mNumLines;
    if (!item->ValTbl->VLT_Set_NumLines(aPeriod)) return;
    for (int32_t p = old + 1; p < aPeriod; ++p) memcpy(item->ValTbl->VLT_Get_LinePtr(p), &NilDouble, 8);
  }
  memcpy(item->ValTbl->VLT_Get_LinePtr(aPeriod), &aValue, 8);
}

void TimePerSumRow::TimePerSumRow_Get_Value_Text(int32_t aItem, int32_t aPeriod, cStr *aOut) {
  aOut->Str_Clear();
  double v = TimePerSumRow_Get_Value(aItem, aPeriod);
  TimePerSumItem *item = TimePerSumRow_Get_Item(aItem);
  if (item && v != NilDouble) NumFmt_Format_Num(v, item->mNumFmt, true, aOut);
}

void TimePerSumRow::TimePerSumRow_Resize(int32_t aPeriods) {
  MaxVal = NilDouble;
  Centred = 0;
  int32_t n = aPeriods < 0 ? 0 : aPeriods;
  for (int32_t i = 1; i <= TimePerSumRow_Num_Items(); ++i) {
    cVLT *t = TimePerSumRow_Get_Item(i)->ValTbl;
    if (!t || !t->VLT_Set_NumLines(n)) continue;
    for (int32_t p = 1; p <= n; ++p) memcpy(t->VLT_Get_LinePtr(p), &NilDouble, 8);
  }
}

int32_t TimePerSumRow::TimePerSumRow_Get_NumPeriods() {
  if (!Rpt) return 0;
  int32_t n = Rpt->SRpt_Get_NumPeriods(Units, StartMonth);
  return n == NilLong || n < 0 ? 0 : n;
}

int32_t TimePerSumRow::TimePerSumRow_Count_Text_Items() {
  int32_t n = 0;
  for (int32_t i = 1; i <= TimePerSumRow_Num_Items(); ++i)
    if (TimePerSumRow_Get_Item(i)->DisplayKind == 0) ++n;
  return n;
}

bool TimePerSumRow::TimePerSumRow_Has_Labels() {
  for (int32_t i = 1; i <= TimePerSumRow_Num_Items(); ++i) {
    int16_t k = TimePerSumRow_Get_Item(i)->DisplayKind;
    if (k == 3 || k == 4) return true;
  }
  return false;
}

bool TimePerSumRow::TimePerSumRow_Set_Hth(int16_t aHth) {
  if (aHth == Hth) return false;
  Hth = aHth;
  return true;
}

double TimePerSumRow::TimePerSumRow_Bar_Scale() {
  if (MaxVal != NilDouble) return MaxVal;
  double most = 0;
  for (int32_t i = 1; i <= TimePerSumRow_Num_Items(); ++i) {
    cVLT *t = TimePerSumRow_Get_Item(i)->ValTbl;
    for (int32_t p = 1; t && p <= t->mNumLines; ++p) {
      double v = TimePerSumRow_Get_Value(i, p);
      if (v != NilDouble && std::fabs(v) > most) most = std::fabs(v);
    }
  }
  return most;
}

int32_t TimePerSumRow::TimePerSumRow_Bar_Hth(double aValue, int32_t aAvail) {
  return TimePerSum_Scaled_Hth(aValue, TimePerSumRow_Bar_Scale(), aAvail);
}

int32_t TimePerSum_Scaled_Hth(double aValue, double aScale, int32_t aAvail) {
  if (aValue == NilDouble || aScale == 0 || !std::isfinite(aScale)) return 0;
  double h = aAvail * (aValue / aScale);
  if (!std::isfinite(h) || h > 2147483647.0 || h < -2147483647.0) return 0;
  return static_cast<int32_t>(h);
}

// ---- the sums ---------------------------------------------------------------------

cTimePerSum *TimePerSum_New(cTimePerSum *aStorage, cSRpt *aRpt) {
  cTimePerSum *s = static_cast<cTimePerSum *>(Obj_Finish_New(aStorage));
  if (s) s->Rpt = aRpt;
  return s;
}

void cTimePerSum::Obj_Init() {
  RowTbl = ObjVLT_New(new cObjVLT);
  RowDisTbl = VLT_New(new cVLT, 2);
  if (!RowTbl || !RowDisTbl) mErr = ErrStream;
}

cObj *cTimePerSum::Obj_ClearErr() {
  RowTbl = nullptr;
  RowDisTbl = nullptr;
  return cObj::Obj_ClearErr();
}

void cTimePerSum::Obj_Dispose() {
  Disp_Obj(RowTbl);
  Disp_Obj(RowDisTbl);
  RowTbl = nullptr;
  RowDisTbl = nullptr;
  cObj::Obj_Dispose();
}

void cTimePerSum::TimePerSum_Set_Rpt(cSRpt *aRpt) {
  Rpt = aRpt;
  for (int32_t i = 1; RowTbl && i <= RowTbl->mNumLines; ++i) {
    TimePerSumRow *row = static_cast<TimePerSumRow *>(RowTbl->ObjVLT_Get_Obj(i));
    if (row) row->Rpt = aRpt;
  }
}

ErrCd cTimePerSum::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  int32_t n = RowTbl ? RowTbl->mNumLines : 0;
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(n));
  for (int32_t i = 1; i <= n && !err; ++i) {
    cObj *row = RowTbl->ObjVLT_Get_Obj(i);
    err = aBuf->RWBf_Put_Ptr(row);
    if (!err && row) err = Put_Obj(row, aBuf);
  }
  int32_t d = TimePerSum_Get_NumRows();
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(d));
  for (int32_t i = 1; i <= d && !err; ++i) err = aBuf->RWBf_Put_UShort(TimePerSum_Get_RowID(i));
  return mErr = err;
}

ErrCd cTimePerSum::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  RowTbl = nullptr;
  RowDisTbl = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  if (!err) {
    RowTbl = ObjVLT_New(new cObjVLT);
    RowDisTbl = VLT_New(new cVLT, 2);
    if (!RowTbl || !RowDisTbl) err = ErrStream;
  }
  if (!err && Version <= 1) {
    err = TimePerSum_Get_Old(aBuf);
    mErr = 0;
    return err;
  }
  uint32_t n = 0, d = 0;
  if (!err) err = aBuf->RWBf_Get_ULong(&n);
  if (!err && static_cast<int64_t>(n) * 4 > aBuf->RWBf_Bytes_Left()) err = ErrStream;
  for (uint32_t i = 1; i <= n && !err; ++i) {
    uint32_t present = 0;
    err = aBuf->RWBf_Get_Ptr(&present);
    if (err || !present) continue;
    TimePerSumRow *storage = new TimePerSumRow;
    if (storage) storage->Rpt = Rpt;
    cObj *row = aBuf->RWBf_Get_Obj(storage);
    if (!row) err = Fail_Or(aBuf);
    else RowTbl->ObjVLT_Set_Obj(static_cast<int32_t>(i), row);
  }
  if (!err) err = aBuf->RWBf_Get_ULong(&d);
  if (!err && static_cast<int64_t>(d) * 2 > aBuf->RWBf_Bytes_Left()) err = ErrStream;
  for (uint32_t i = 1; i <= d && !err; ++i) {
    uint16_t id = 0;
    err = aBuf->RWBf_Get_UShort(&id);
    // Only IDs of rows that exist are shown.
    if (!err && RowTbl->ObjVLT_Get_Obj(id)) RowDisTbl->VLT_Insert_Value(RowDisTbl->mNumLines + 1, id);
  }
  return mErr = err;
}

TimePerSumRow *cTimePerSum::TimePerSum_New_Row(int16_t aUnits) {
  return TimePerSumRow_New(new TimePerSumRow, Rpt, aUnits);
}

void cTimePerSum::TimePerSum_Last_Row_Kept() { Bug_Str("Cant delete the last one"); }

// No rule computes the sums from records yet: every row is sized to its
// periods and its values are left empty rather than filled with numbers
// that mean nothing.
int16_t cTimePerSum::TimePerSum_Get_NumRows() const {
  return static_cast<int16_t>(RowDisTbl ? RowDisTbl->mNumLines : 0);
}

uint16_t cTimePerSum::TimePerSum_Get_RowID(int32_t aPos) {
  uint16_t id = 0;
  if (RowDisTbl) RowDisTbl->VLT_Get_Line(aPos, &id);
  return id;
}

TimePerSumRow *cTimePerSum::TimePerSum_Get_Row_By_ID(uint16_t aID) {
  return RowTbl ? static_cast<TimePerSumRow *>(RowTbl->ObjVLT_Get_Obj(aID)) : nullptr;
}

TimePerSumRow *cTimePerSum::TimePerSum_Get_Row(int32_t aPos) {
  return TimePerSum_Get_Row_By_ID(TimePerSum_Get_RowID(aPos));
}

uint16_t cTimePerSum::TimePerSum_Add_Row(uint16_t aID, int32_t aPos, TimePerSumRow *aRow) {
  if (!RowTbl || !aRow) return 0;
  int32_t id = aID ? aID : RowTbl->VLT_Find_First_Empty();
  if (id < 1 || id > 65535) return 0;
  RowTbl->ObjVLT_Set_Obj(id, aRow);
  if (aPos != NilLong) TimePerSum_Insert_RowID(static_cast<uint16_t>(id), aPos);
  return static_cast<uint16_t>(id);
}

uint16_t cTimePerSum::TimePerSum_Add_New_Row(int32_t aPos, int16_t aUnits) {
  TimePerSumRow *row = TimePerSum_New_Row(aUnits);
  uint16_t id = TimePerSum_Add_Row(0, aPos, row);
  if (!id) Disp_Obj(row);
  return id;
}

void cTimePerSum::TimePerSum_Replace_Row(uint16_t aID, TimePerSumRow *aRow) {
  if (!RowTbl || !aID) return;
  Disp_Obj(RowTbl->ObjVLT_Get_Obj(aID));
  RowTbl->ObjVLT_Set_Obj(aID, nullptr);
  RowTbl->ObjVLT_Set_Obj(aID, aRow);
}

void cTimePerSum::TimePerSum_Insert_RowID(uint16_t aID, int32_t aPos) {
  if (!RowDisTbl) return;
  int32_t n = RowDisTbl->mNumLines;
  RowDisTbl->VLT_Insert_Value(aPos < 1 || aPos > n ? n + 1 : aPos, aID);
}

void cTimePerSum::TimePerSum_Delete_Row(int32_t aPos) {
  TimePerSumRow *row = TimePerSum_Get_Row(aPos);
  if (!row) return;
  if (TimePerSum_Get_NumRows() <= 1) {
    TimePerSum_Last_Row_Kept();
    return;
  }
  if (Rpt && Rpt->mFontMap) {
    Rpt->mFontMap->FontMap_Release(row->ValTInfo.mFont);
    Rpt->mFontMap->FontMap_Release(row->LTitleTInfo.mFont);
    Rpt->mFontMap->FontMap_Release(row->RTitleTInfo.mFont);
  }
  uint16_t id = TimePerSum_Get_RowID(aPos);
  Disp_Obj(row);
  RowTbl->ObjVLT_Set_Obj(id, nullptr);
  RowDisTbl->VLT_Delete_Line(aPos);
}

void cTimePerSum::TimePerSum_Move_Row(int32_t aFrom, int32_t aTo) {
  uint16_t id = TimePerSum_Get_RowID(aFrom);
  if (!id) return;
  TimePerSum_Insert_RowID(id, aTo);
  RowDisTbl->VLT_Delete_Line(aTo <= aFrom ? aFrom + 1 : aFrom);
  TimePerSum_Inval(false);
}

int16_t cTimePerSum::TimePerSum_Get_Row_Hth(int32_t aPos) {
  TimePerSumRow *row = TimePerSum_Get_Row(aPos);
  return row ? row->Hth : 0;
}

int32_t cTimePerSum::TimePerSum_Get_TotHth() {
  int32_t sum = 0;
  for (int32_t i = 1; i <= TimePerSum_Get_NumRows(); ++i) sum += TimePerSum_Get_Row_Hth(i);
  return sum;
}

int16_t cTimePerSum::TimePerSum_Get_Row_Units(int32_t aPos) {
  TimePerSumRow *row = TimePerSum_Get_Row(aPos);
  return row ? row->Units : 0;
}

void cTimePerSum::TimePerSum_Set_Row_Hth(int32_t aPos, int16_t aHth, bool aRelayout, bool aRedraw) {
  TimePerSumRow *row = TimePerSum_Get_Row(aPos);
  if (!row || !row->TimePerSumRow_Set_Hth(aHth) || !Rpt) return;
  Rpt->SRpt_Update_SREs(aRelayout ? 1 : 0, aRedraw ? 1 : 0);
}

int32_t cTimePerSum::TimePerSum_Get_NumValues() {
  int32_t n = 0;
  for (int32_t i = 1; i <= TimePerSum_Get_NumRows(); ++i) {
    TimePerSumRow *row = TimePerSum_Get_Row(i);
    if (row) n += row->TimePerSumRow_Get_NumPeriods() * row->TimePerSumRow_Num_Items();
  }
  return n;
}

void cTimePerSum::TimePerSum_Get_Title(int32_t aPos, int16_t aN, cStr *aOut) {
  aOut->Str_Clear();
  TimePerSumRow *row = TimePerSum_Get_Row(aPos);
  if (row && (aN == 1 || aN == 3)) aOut->Str_Set(&row->Title[aN - 1]);
}

void cTimePerSum::TimePerSum_Take_Title(int32_t aPos, int16_t aN, const cStr &aText) {
  TimePerSumRow *row = TimePerSum_Get_Row(aPos);
  if (!row || (aN != 1 && aN != 3)) return;
  cStr &title = row->Title[aN - 1];
  // Texts compare over their first 255 characters: longer ones are taken.
  if (title.mLen == aText.mLen && aText.mLen <= 255 && title.Str_Cmp(&aText) == 0) return;
  title.Str_Set(&aText);
  if (Rpt) Rpt->SRpt_Set_Changed();
  TimePerSum_Inval(false);
}

// Items of a deleted field sum nothing from then on.
void cTimePerSum::TimePerSum_Fld_Deleted(uint16_t aFileID, uint16_t aFldID) {
  bool any = false;
  for (int32_t r = 1; r <= TimePerSum_Get_NumRows(); ++r) {
    TimePerSumRow *row = TimePerSum_Get_Row(r);
    for (int32_t i = 1; row && i <= row->TimePerSumRow_Num_Items(); ++i) {
      TimePerSumItem *item = row->TimePerSumRow_Get_Item(i);
      if (item->FileID != aFileID || item->FldID != aFldID) continue;
      item->FileID = 0;
      item->FldID = 0;
      item->FldGone = 1;
      any = true;
    }
  }
  if (!any) return;
  TimePerSum_Regenerate();
  TimePerSum_Inval(false);
}

void cTimePerSum::TimePerSum_Set_Hold(bool aOn, bool aRegenerate, bool aInval) {
  if ((Held != 0) == aOn) return;
  Held = 0;
  if (aRegenerate) TimePerSum_Regenerate();
  if (aInval) TimePerSum_Inval(false);
  if (aOn) Held = 1;
}

void cTimePerSum::TimePerSum_Inval(bool aOnlyDirty) {
  if (aOnlyDirty && !Dirty) return;
  if (View) View->SRptView_Inval(6);
}

void cTimePerSum::TimePerSum_Dump_Rows() {
  for (int32_t i = 1; i <= TimePerSum_Get_NumRows(); ++i) {
    TimePerSumRow *row = TimePerSum_Get_Row(i);
    if (row) Bug_Str_4Long("Row, ID, Units, Hth = ", i, TimePerSum_Get_RowID(i), row->Units, row->Hth);
  }
}

// ---- the older fixed sum table ---------------------------------------------------

namespace {
constexpr int32_t kOldSumLine = 172;
}

// One 172-byte line per row, read by its offsets in the writer's byte order;
// behind the lines, per line, its title blocks and its values table.
ErrCd cTimePerSum::TimePerSum_Get_Old(cRWBf *aBuf) {
  cVLT *old = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!old) return -1;
  if (old->mSizeLine != kOldSumLine) {
    Disp_Obj(old);
    return ErrStream;
  }
  ErrCd err = 0;
  for (int32_t n = 1; n <= old->mNumLines && !err; ++n) {
    ByteRdr r(old->VLT_Get_LinePtr(n), kOldSumLine, aBuf->RWBf_Order());
    int16_t units = r.Get_I16(), startMonth = r.Get_I16(), hth = r.Get_I16();
    if (aBuf->RWBf_Swapped()) hth = Swap_Scale_Coord(hth);
    int16_t itemWord = r.Get_I16(), itemKind = r.Get_I16();
    uint16_t fileID = r.Get_U16(), fldID = r.Get_U16();
    uint32_t valsWord = r.Get_U32();
    TStyle valStl;
    valStl.mFont = r.Get_I16(); valStl.mSize = r.Get_I16(); valStl.mStyle = r.Get_U8();
    valStl.mColor = r.Get_U8(); valStl.mHAlign = r.Get_I16(); valStl.mVAlign = r.Get_I16();
    valStl.mRGB = r.Get_U32(); valStl.mLeading = r.Get_I16();
    uint32_t blkWord[4], blkLen[4];
    for (uint32_t &w : blkWord) w = r.Get_U32();
    for (uint32_t &w : blkLen) w = r.Get_U32();
    r.Skip(64);
    int16_t penKind = r.Get_I16();
    uint32_t penColor = r.Get_U32();
    int16_t penWth = r.Get_I16();
    NumFmt fmt = {};
    fmt.thousands = r.Get_U8(); fmt.currency = r.Get_U8(); fmt.percent = r.Get_U8();
    fmt.negParen = r.Get_U8(); fmt.noGroup = r.Get_U8(); fmt.reserved1 = r.Get_U8();
    fmt.reserved2 = r.Get_U8(); r.Skip(1); fmt.decimals = r.Get_I16();
    cStr titles[3];
    for (int k = 1; k <= 3 && !err; ++k) {
      if (!blkWord[k - 1]) continue;
      int32_t len = 0;
      Hdl blk = aBuf->RWBf_Get_Block(&len);
      if (!blk && aBuf->mErr) err = aBuf->mErr;
      int32_t take = static_cast<int32_t>(blkLen[k - 1]) < len ? static_cast<int32_t>(blkLen[k - 1]) : len;
      if (blk && take > 0) titles[k - 1].Str_Set_ANSI_N(reinterpret_cast<const char *>(blk), take);
      Disp_Hdl(blk);
    }
    cVLT *vals = nullptr;
    if (!err && valsWord) {
      vals = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
      if (!vals || vals->mSizeLine != 8) err = vals ? ErrStream : Fail_Or(aBuf);
    }
    if (err) {
      Disp_Obj(vals);
      break;
    }
    if (itemWord == 0 || units < 1) {
      TimePerSum_Add_New_Row(1, units > 0 ? units : 2);
      Disp_Obj(vals);
      continue;
    }
    TimePerSumRow *row = TimePerSumRow_New(new TimePerSumRow, Rpt, units);
    TimePerSumItem *item = row ? TimePerSumItem_New(new TimePerSumItem) : nullptr;
    if (!item) {
      Disp_Obj(row);
      Disp_Obj(vals);
      err = ErrStream;
      break;
    }
    if (!Units_Valid(row->Units)) row->Units = 2;
    row->StartMonth = startMonth;
    row->TimePerSumRow_Set_Hth(hth < 0 ? 0 : hth);
    row->ValTInfo = valStl;
    row->Title[0].Str_Set(&titles[0]);
    row->Title[2].Str_Set(&titles[2]);
    row->PenKind = penKind;
    row->PenColor = penColor;
    row->PenWth = penWth;
    item->FldGone = 0;   // the old word held the item's address, not a flag
    item->ItemKind = itemKind;
    item->FileID = fileID;
    item->FldID = fldID;
    item->mNumFmt = fmt;
    for (int32_t p = 1; vals && p <= vals->mNumLines; ++p) {
      ByteRdr vr(vals->VLT_Get_LinePtr(p), 8, aBuf->RWBf_Order());
      double v = vr.Get_F64();
      item->ValTbl->VLT_Set_NumLines(p);
      memcpy(item->ValTbl->VLT_Get_LinePtr(p), &v, 8);
    }
    Disp_Obj(vals);
    row->TimePerSumRow_Insert_Item(1, item);
    row->TimePerSumRow_Delete_Item(2);
    if (!TimePerSum_Add_Row(0, n, row)) {
      Disp_Obj(row);
      err = ErrStream;
    }
  }
  Disp_Obj(old);
  return err;
}
