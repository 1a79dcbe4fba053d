// Scale lines: rows of period labels stacked above (top band) and below
// (bottom band) a report's schedule, one table per scale and band.
//
// A ScaleLine is a fixed in-memory record; its label style is read by its
// Units (a time style for hours; a date style for days, weeks, months and
// years, with the week-number flag for weeks; quarter and fiscal label
// styles with their start month) or, when Custom is set, by the running
// numbers and their prefix and suffix texts (at most 14 characters each).
//
// Stream (tag 200): the tag block, u16 Version 101, i16 BaseUnits, u32 line
// count, then each line field by field (see ScaleLineTbl_Put_Line). A first
// word below 100 is an older table without a version word: that word is
// its BaseUnits and the 82-byte lines that follow are converted. Reading
// replaces a unit outside 1..8 by the table's scale and a height below 0 by
// 0, so nothing later divides by or walks on a broken value.
#pragma once

#include "datestl.h"
#include "obj.h"
#include "tstyle.h"
#include "vlt.h"

constexpr int16_t ScaleLineTbl_Type = 200;
constexpr uint16_t ScaleLineTbl_Version = 101;
constexpr int32_t ScaleLine_Text_Cap = 15;   // 14 characters and a terminator

struct LabelStl {
  TimeStl Time;            // unit 1
  DateStl Date;            // units 2, 3, 4, 6
  uint8_t WeekNum;         // unit 3: the week number instead of a date
  QuarterLblStl Quarter;   // units 5 and 7
  FYearLblStl FYear;       // unit 8
  int16_t StartMonth;      // units 7 and 8
  int16_t StartNum, StepNum, LimitNum, RestartNum;   // custom labels
  UniChar PrefixText[ScaleLine_Text_Cap];
  UniChar SuffixText[ScaleLine_Text_Cap];
};

struct ScaleLine {
  int16_t Units;
  int16_t Hth;
  TStyle LabelTInfo;
  LabelStl Label;
  uint8_t Custom;
  int16_t GridKind;
  uint32_t GridColor;
  int16_t GridWth;
  uint8_t ShowSep;
  uint8_t ShowGrid;
  uint8_t IsBaseLine;
};

class cScaleLineTbl : public cObj {
 public:
  uint16_t Version = ScaleLineTbl_Version;
  int16_t BaseUnits = 0;
  cVLT *Lines = nullptr;   // owned, ScaleLine lines

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = ScaleLineTbl_Type; }
  int32_t Obj_Size() override { return 42; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  int32_t ScaleLineTbl_Get_NumLines() const { return Lines ? Lines->mNumLines : 0; }
  ScaleLine *ScaleLineTbl_Get_Line(int32_t aLine);
  int16_t ScaleLineTbl_Get_TotHth();
  void ScaleLineTbl_Fit_Hth(int16_t aHth);
  bool ScaleLineTbl_Set_Line(int32_t aLine, const ScaleLine &aRec);
  void ScaleLineTbl_Delete_Line(int32_t aLine);
  bool ScaleLineTbl_Move_Line(int32_t aFrom, int32_t aTo);
  int16_t ScaleLineTbl_Get_BaseLine();
};

cScaleLineTbl *ScaleLineTbl_New(cScaleLineTbl *aStorage, int16_t aBaseUnits);
// Older 82-byte lines, read after the old table's BaseUnits word.
ErrCd ScaleLineTbl_Get_Old(cScaleLineTbl *aTbl, cRWBf *aBuf);
// A line's stream record and its reading (shared with the tests).
ErrCd ScaleLineTbl_Put_Line(cRWBf *aBuf, const ScaleLine &aLine);
ErrCd ScaleLineTbl_Get_Line_Rec(cRWBf *aBuf, ScaleLine *aLine);
// Unit codes: 1 hour .. 6 year, 7 quarter and 8 year from a start month,
// 9 minute (snapping only).
inline bool Units_Valid(int16_t aUnits) { return aUnits >= 1 && aUnits <= 8; }
