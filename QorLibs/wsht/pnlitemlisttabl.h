// The item list of a multi-page panel's palette: after the item lines, one
// line per page ("Pnl #" and its number), whose cells change nothing; a
// double click on its first two cells opens the page's sheet.
#pragma once

#include "itemlisttabl.h"

class cPnlItemListTabl : public cItemListTabl {
 public:
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  int32_t ItemList_Num_Lines() override;

 private:
  // The page of a line after the items, 0 for an item's line.
  int16_t Page_Of(int16_t aLine);
};
