// The item palette's panel (panel ItemPal_ResID) of a panel worksheet: the panel's
// ID (it takes no clicks), Save (the worksheet), Close, Attr. ..., Strings
// ..., Update (the panel is drawn again), Show ... and New Item, which adds
// an item of the chosen type to the panel, undoably; its closed face always
// reads "New Item:", the item of its list after the thirteen types. Hidden, it tells its
// worksheet utility, which forgets its palette.
#pragma once

#include "cpan.h"
#include "wshtlists.h"

class cItemListTabl;
class cWrkShtCPan;
class cWrkShtWnd;

// Items of panel ItemPal_ResID.
enum : int16_t {
  ItemPal_ID = 1,                                                                 // edit text
  ItemPal_Save = 1, ItemPal_Close = 2, ItemPal_Attr = 3, ItemPal_Strings = 4,     // buttons
  ItemPal_Update = 5, ItemPal_Show = 6,
  ItemPal_NewItem = 1,                                                            // pop-up matrix
};

class cItemPalCPan : public cCPan {
 public:
  cItemListTabl *mList = nullptr;
  cUWnd *mModelWnd = nullptr;
  cCPan *mModel = nullptr;
  cWrkShtWnd *mWrkWnd = nullptr;
  cWrkShtCPan *mUtil = nullptr;

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_Item_Accepts_Click(int16_t aType, int16_t aNum) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  void CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) override;
  void Util_Will_Hide() override;
  // Adds a default item of type aType with its default text, selected.
  bool ItemPal_New_Item(int16_t aType);
};
