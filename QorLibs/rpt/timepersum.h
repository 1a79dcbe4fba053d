// Time-period sums: rows under a report's schedule, one value per period of
// a row's time unit for each of its items.
//
// Contract: the sums own their rows (RowTbl, by row ID) and each row owns
// its items; a row always keeps at least one item and the sums at least one
// row. Regeneration sizes every row to the periods of its unit and
// computes its values from the report's lines (timepersumcalc.cpp): each
// line's value of an item's field goes into every period its record's time
// span touches; periods nothing touched stay nil and show empty. An item
// whose field is gone sums nothing. Bars scale by MaxVal, or by the largest
// value of the row while MaxVal is nil.
//
// On screen the sums take their rectangles from the view's layout
// (TimePerSum_Set_Rects) before they are hit-tested or drawn; rows stack
// down from the band's top, neighbours sharing their border pixel.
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
#include "pt.h"
#include "rect.h"
#include "scaleitr.h"
#include "str.h"
#include "tstyle.h"
#include "vlt.h"

class cSRpt;
class cSRptView;
class cSRELayout;
class cTimePerSum;

// What the sums ask of the view they are shown in.
class cSumsHost {
 public:
  virtual ~cSumsHost() = default;
  // The current editing is left (its value stored); false when it refuses.
  virtual bool Sums_Leave_Editing() { return true; }
  virtual void Sums_Set_Cursor(int32_t aCursor) {}
  // Line drags of a held button from aPt: the line's new position, or
  // NilShort when it did not move.
  virtual int16_t Sums_Drag_HLine(Pt aPt, int16_t aMinY, int16_t aMaxY) { return NilShort; }
  virtual int16_t Sums_Drag_VLine(Pt aPt, int16_t aMinX, int16_t aMaxX) { return NilShort; }
  // A row's rectangle dragged up or down; false when not dropped.
  virtual bool Sums_Drag_Rect(Pt aPt, const Rect &aRect, const Rect &aWithin, Pt *aDrop) { return false; }
  // The view's selection drag of a kind (11 sum rows, 13 summaries).
  virtual void Sums_Track_Sel(Pt aPt, int16_t aSelType, int32_t aElem) {}
  virtual bool Sums_Row_Selected(int32_t aPos) { return false; }
  // The view's cell editor on a row's title (n 1 or 3) over its rectangle.
  virtual bool Sums_Editing_Title(int32_t aPos, int16_t aN) { return false; }
  virtual void Sums_Edit_Title(int32_t aPos, int16_t aN, const Rect &aRect, Pt aPt, bool aContext) {}
  // The view's drag of a column's right edge.
  virtual void Sums_Track_ColWth(Pt aPt, int32_t aViewCol) {}
};

// Time-period sum hit kinds.
enum : int16_t {
  SumHit_Border = 1,
  SumHit_Strip = 2,
  SumHit_Insert = 3,
  SumHit_Title = 4,   // a row's title area under column group 1 or 3, while it has a title
  SumHit_Move = 5,
  SumHit_Period = 6,
};

struct TimePerSumHit {
  int16_t Stage;    // 1 mouse over, 2 click
  int16_t Cursor;   // cursor resource, or the system I-beam over a title
  uint16_t Mods;    // Alt 1, Ctrl 2, Shift 4
  int16_t Kind;
  int32_t Row;      // display position (kind 3: the insertion position)
  int32_t Col;      // kind 6: the view column of the schedule column
};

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

// The bar height of a value for a scale (what a full bar stands for).
int32_t TimePerSum_Scaled_Hth(double aValue, double aScale, int32_t aAvail);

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
  // The records changed: regenerate and draw again, unless held or hidden.
  void TimePerSum_Records_Changed();
  // The periods 1..aNum of a row that a span touches; false for none.
  bool TimePerSum_Span_Periods(TimePerSumRow *aRow, DateTime aStart, DateTime aFinish, int32_t aNum,
                               int32_t *aFirst, int32_t *aLast);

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
  // An edited title (n 1 or 3) taken into its row: the report changes and
  // the band is drawn again when the text differs.
  void TimePerSum_Take_Title(int32_t aPos, int16_t aN, const cStr &aText);
  void TimePerSum_Fld_Deleted(uint16_t aFileID, uint16_t aFldID);
  void TimePerSum_Set_Hold(bool aOn, bool aRegenerate, bool aInval);
  void TimePerSum_Inval(bool aOnlyDirty);
  void TimePerSum_Dump_Rows();

  // ---- geometry and hit tests (timepersumgeom.cpp) ----
  Rect EnclR = {}, SumEnclR = {};
  Rect ColR[3] = {};
  int32_t SchdlCol = 0;       // the view's first visible schedule column
  int16_t SchdlOffset = 0;    // pixels of it scrolled out of view
  int16_t LinesTop = 0;       // the view's lines' top: a row's top border rises to it
  cSumsHost *Host = nullptr;  // not owned

  void TimePerSum_Set_Rects(const cSRELayout &aView);
  bool TimePerSum_Get_Row_Span(int32_t aPos, int32_t *aTop, int32_t *aBottom);
  // A row's rectangle: 11 its strip under the schedule, 12 under column group aCol.
  bool TimePerSum_Get_Part_Rect(int16_t aPart, int32_t aPos, int16_t aCol, bool aInset, Rect *aOut);
  bool TimePerSum_Get_Row_At(Pt aPt, int32_t *aPos);
  virtual bool TimePerSum_Can_Insert(Pt aPt, const TimePerSumHit &aHit) { return (aHit.Mods & 2) != 0; }
  virtual bool TimePerSum_Can_Move(Pt aPt, const TimePerSumHit &aHit) { return (aHit.Mods & 4) != 0; }
  bool TimePerSum_Hit_Test(Pt aPt, int16_t aStage, uint16_t aMods, bool aRightBtn, TimePerSumHit *aHit);
  // A new row of the report's base unit at a display position (out of
  // range appends) once the current editing is left; its ID, 0 when not.
  uint16_t TimePerSum_Insert_New_Row(int32_t aPos);
  // The mouse: stage 1 sets the hit's cursor, 2 acts by the hit's kind
  // through the host. Whether the sums took the point.
  bool TimePerSum_Click(Pt aPt, int16_t aStage, uint16_t aMods, bool aRightBtn);
  // Walks the periods of a row across its strip; false without one.
  bool TimePerSum_Walk_Row(int32_t aPos, class c_TimePerSumItr *aItr);
  void TimePerSum_Dump_Rects();

 private:
  ErrCd TimePerSum_Get_Old(cRWBf *aBuf);
  void TimePerSum_Add_Line(TimePerSumRow *aRow, int32_t aItem, int32_t aLine, int32_t aFirst, int32_t aLast,
                           cVLT *aLinked);
  void TimePerSum_Drag_Border(Pt aPt, int32_t aRow);
  void TimePerSum_Drag_Row(Pt aPt, int32_t aRow);
  void TimePerSum_Drag_Period(Pt aPt);
};

cTimePerSum *TimePerSum_New(cTimePerSum *aStorage, cSRpt *aRpt);

// Walks the periods of one row's unit across its strip: Period is the
// value line of the period being done (the schedule column on the base
// unit, else the period number of its start; below 1 has no value).
class c_TimePerSumItr : public c_ScaleLineItr {
 public:
  cTimePerSum *TimePerSum = nullptr;
  TimePerSumRow *Row = nullptr;
  int32_t RowPos = 0;
  double MaxVal = 0;      // the scale of the row's bars
  int32_t NumItems = 0;
  uint8_t Centred = 0;
  int32_t Period = 0;
  bool Iterator_Begin() override;
  bool Iterator_More() override;
  bool Iterator_Do() override { return true; }

 private:
  int32_t mCol = 0;
  bool mStarted = false;
};

// The baseline of the i-th of n stacked text lines (line height t, 2
// pixels between lines) around the single-line baseline b of a vertical
// alignment (0 top, 1 middle, 2 bottom).
int32_t TimePerSum_Stack_Baseline(int16_t aVAlign, int32_t b, int32_t t, int32_t i, int32_t n);
