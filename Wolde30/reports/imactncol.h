// The report editor view's action column cIMActnCol: the handles beside
// each record line. Select Record (type 1) numbers and selects the line,
// Edit Record (type 2) opens the line's record in the field value form when
// the press is released on it, Move Record (type 3) is shown only while the
// report's Generator is off, needs a line that holds a record and drags
// that line to another place. Their
// types come from the number list 140, their icons are 141 to 143 and the
// tips items of string list 140.
//
// Contract: the view makes the column (IMActnCol_New), owns it and lists
// its shown handles again when the Generator's state changes
// (IMActnCol_List); a press on a handle reaches the view through
// IMSRE_Show_Form and the view's line selection.
#pragma once

#include "actncoldraw.h"
#include "applists.h"

class cIMSRE;

enum : int16_t { IMActn_Select = 1, IMActn_Edit = 2, IMActn_Move = 3 };

class cIMActnCol : public cActnColDraw {
 public:
  cIMSRE *mView = nullptr;   // not owned

  bool ActnCol_Cell_Enabled(const ActnHitRec &aHit) override;
  bool ActnCol_Cell_Action(Pt aPt, int32_t aLine, int32_t aPos, int16_t aType) override;
  bool ActnCol_Get_Hint(int16_t aType, int16_t *aList, int16_t *aItem) override;
  bool ActnCol_Get_Icon(int16_t aType, int16_t *aIconID) override;
  bool ActnCol_Get_Cursor(int16_t aType, int32_t *aCursor) override;
  void ActnCol_Draw_Cell(const Rect &aCell, int32_t aLine, int16_t aType) override;
  void ActnCol_Draw_Icon(const Rect &aCell, int16_t aIconID) override;

  // The Edit handle's press: tracked while held; released on the handle,
  // the line is selected and its record's form opens.
  bool IMActnCol_Edit_Rec(Pt aPt, int32_t aLine, int32_t aPos);
};

// A column for the view with the types of list 140; null when none.
cIMActnCol *IMActnCol_New(cIMSRE *aView);
// Shows Select and Edit always and Move while the Generator is off.
void IMActnCol_List(cIMActnCol *aCol, bool aGenOn);
