// The item palette's list (list ItemList_ResID): one line per item of the panel, by
// type 1 to 13 and number, with its type, number, a mark while enabled
// ("Act") and while visible ("Vis"), its string number and its text. A
// click on a mark turns the state over; a double click on the type or
// number opens the item's sheet; a typed string number or text is the
// item's from then on (the text written into the panel's string list). A
// line dragged with Shift (cursor 515) and dropped among the lines of its
// type moves its item to that number; other drops do nothing. A string
// number past 32767 is refused.
#pragma once

#include "tablpnl.h"

class cItemPalCPan;
class cWrkShtCPan;

// The list's columns (sectors).
enum : int16_t {
  ItemList_Type = 1, ItemList_Num = 2, ItemList_Act = 3, ItemList_Vis = 4, ItemList_StrID = 5, ItemList_Text = 6,
};

class cItemListTabl : public cTablPnl {
 public:
  cItemPalCPan *mPalette = nullptr;
  cWrkShtCPan *mUtil = nullptr;

  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // The line count follows the panel's items; drawn again when asked.
  void ItemList_Refresh(bool aDraw);
  virtual int32_t ItemList_Num_Lines();
};
