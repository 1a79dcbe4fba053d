// Time-period sums: rows under a report's schedule, one value per period of
// a row's time unit for each of its items.
//
// Contract: the sums own their rows (RowTbl, by row ID) and each row owns
// its items; a row always keeps at least one item and the sums at least one
// row. Regeneration sizes every row to the periods of its unit and leaves
// its values empty (nil): nothing computes them from records yet, so no
// number is ever shown that was not stored with the report. An item whose
// field is gone sums nothing. Bars scale by MaxVal, or by the largest value
// of the row while MaxVal is nil.
//
// Stream: cTimePerSum (version 2): u16 Version, u32 row lines each a
// presence word and the row, u32 display lines of u16 row IDs. A row
// (version 2): u16 Version, i16 Units, i16 StartMonth, coord Hth, text
// style, u32 items each as an object, titles 1 and 3 as strings (version
// 1: 8-bit blocks), two text styles, the line pen (i16, colour, coord), u8
// ShowVals, f64 MaxVal, u8 Centred. An item (version 1): u16 Version, i16
// FldGone, i16 ItemKind, u16 FileID, u16 FldID, u16, u32 FrameColor, u32
// PenWth, u32 n and n f64 values, the number format's seven bytes and i16,
// i16 DisplayKind, u32 FillColor, i16 FillPat. A stored version 1 sum
// object holds the older fixed sum table and is converted on reading.
#pragma once

#include "numfmt.h"
#include "obj.h"
#include "str.h"
#include "tstyle.h"
#include "vlt.h"

class cSRpt;
class cSRptView;

class TimePerSumItem : public cObj {
 public:
  uint16_t Version = 1;
  int16_t FldGone = 0;
  int16_t ItemKind = 0;
  uint16_t FileID = 0, FldID = 0, Third = 0;
  cVLT *ValTbl = nullptr;   // owned, f64 per period
  NumFmt mNumFmt = {};
  int16_t DisplayKind = 0;
  uint32_t FillColor = 0, FrameColor = 0, PenWth = 100;
  int16_t FillPat = 1;

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

class TimePerSumRow : public cObj {
 public:
  uint16_t Version = 2;
  int16_t Units = 2;
  int16_t StartMonth = 1;
  int16_t Hth = 36;
  TStyle ValTInfo = {};
  cObjVLT *SumTbl = nullptr;   // owned items
  cStr Title[4];
  TStyle LTitleTInfo = {}, RTitleTInfo = {};
  int16_t PenKind = NilShort;
  uint32_t PenColor = static_cast<uint32_t>(NilLong);
  int16_t PenWth = NilShort;
  uint8_t ShowVals = 1;
  double MaxVal = NilDouble;
  uint8_t Centred = 0;
  cSRpt *Rpt = nullptr;

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  int32_t TimePerSumRow_Num_Items() const { return SumTbl ? SumTbl->mNumLines : 0; }
  TimePerSumItem *TimePerSumRow_Get_Item(int32_t aN);
  bool TimePerSumRow_Insert_Item(int32_t aPos, TimePerSumItem *aItem);
  TimePerSumItem *TimePerSumRow_Add_Item(int32_t aPos, uint16_t aFileID, uint16_t aFldID,
                                         int16_t aFldGone, int16_t aItemKind);
  void TimePerSumRow_Delete_Item(int32_t aN);
  double TimePerSumRow_Get_Value(int32_t aItem, int32_t aPeriod);
  void TimePerSumRow_Set_Value(int32_t aItem, int32_t aPeriod, double aValue);
  void TimePerSumRow_Get_Value_Text(int32_t aItem, int32_t aPeriod, cStr *aOut);
  void TimePerSumRow_Resize(int32_t aPeriods);
  int32_t TimePerSumRow_Get_NumPeriods();
  int32_t TimePerSumRow_Count_Text_Items();
  bool TimePerSumRow_Has_Labels();
  bool TimePerSumRow_Set_Hth(int16_t aHth);
  // The value a full bar stands for: MaxVal, else the largest magnitude.
  double TimePerSumRow_Bar_Scale();
  // The bar height of a value in a strip of aAvail pixels.
  int32_t TimePerSumRow_Bar_Hth(double aValue, int32_t aAvail);
};

TimePerSumRow *TimePerSumRow_New(TimePerSumRow *aStorage, cSRpt *aRpt, int16_t aUnits);
TimePerSumItem *TimePerSumItem_New(TimePerSumItem *aStorage);

class cTimePerSum : public cObj {
 public:
  uint16_t Version = 2;
  cObjVLT *RowTbl = nullptr;   // owned rows by ID
  cVLT *RowDisTbl = nullptr;   // owned, u16 row IDs in display order
  cSRpt *Rpt = nullptr;
  cSRptView *View = nullptr;
  uint8_t Dirty = 0;
  uint8_t Held = 0;

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  virtual TimePerSumRow *TimePerSum_New_Row(int16_t aUnits);
  virtual void TimePerSum_Last_Row_Kept();
  virtual void TimePerSum_Update() { TimePerSum_Regenerate(); }
  virtual void TimePerSum_Regenerate();

  void TimePerSum_Set_Rpt(cSRpt *aRpt);
  int16_t TimePerSum_Get_NumRows() const;
  TimePerSumRow *TimePerSum_Get_Row(int32_t aPos);
  uint16_t TimePerSum_Get_RowID(int32_t aPos);
  TimePerSumRow *TimePerSum_Get_Row_By_ID(uint16_t aID);
  uint16_t TimePerSum_Add_Row(uint16_t aID, int32_t aPos, TimePerSumRow *aRow);
  uint16_t TimePerSum_Add_New_Row(int32_t aPos, int16_t aUnits);
  void TimePerSum_Replace_Row(uint16_t aID, TimePerSumRow *aRow);
  void TimePerSum_Insert_RowID(uint16_t aID, int32_t aPos);
  void TimePerSum_Delete_Row(int32_t aPos);
  void TimePerSum_Move_Row(int32_t aFrom, int32_t aTo);
  int16_t TimePerSum_Get_Row_Hth(int32_t aPos);
  int32_t TimePerSum_Get_TotHth();
  int16_t TimePerSum_Get_Row_Units(int32_t aPos);
  void TimePerSum_Set_Row_Hth(int32_t aPos, int16_t aHth, bool aRelayout, bool aRedraw);
  int32_t TimePerSum_Get_NumValues();
  void TimePerSum_Get_Title(int32_t aPos, int16_t aN, cStr *aOut);
  void TimePerSum_Fld_Deleted(uint16_t aFileID, uint16_t aFldID);
  void TimePerSum_Set_Hold(bool aOn, bool aRegenerate, bool aInval);
  void TimePerSum_Inval(bool aOnlyDirty);
  void TimePerSum_Dump_Rows();

 private:
  ErrCd TimePerSum_Get_Old(cRWBf *aBuf);
};

cTimePerSum *TimePerSum_New(cTimePerSum *aStorage, cSRpt *aRpt);
