// The sector palette's panel (panel SectorPal_ResID): the table's ID (no clicks), Save,
// Close, Attr. ... (the table sheet), Strings ... (the table's string list
// in the string-list editor), Update (the worksheet utility redrawn), Show
// and New Sector.
#pragma once

#include "cpan.h"

class cSectorListTabl;
class cTablPnl;
class cWrkShtTabl;
class cWrkShtWnd;

class cSectorPalCPan : public cCPan {
 public:
  cSectorListTabl *mList = nullptr;
  cUWnd *mModelWnd = nullptr;
  cTablPnl *mModel = nullptr;
  cWrkShtWnd *mWrkWnd = nullptr;
  cWrkShtTabl *mWrkUtil = nullptr;

  void Util_Will_Hide() override;
  bool CPan_Item_Accepts_Click(int16_t aType, int16_t aNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

// Buttons of panel SectorPal_ResID.
enum : int16_t {
  SectorPal_Save = 1, SectorPal_Close = 2, SectorPal_Attr = 3, SectorPal_Strings = 4,
  SectorPal_Update = 5, SectorPal_Show = 6, SectorPal_New = 7,
};
