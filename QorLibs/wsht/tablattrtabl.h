// The attribute sheets of a list/grid panel under design: the table's 18
// attributes (label list TablAttr_Labels) and one sector's 21 (label list
// SectorAttr_Labels). Each
// value is stored into the model table as its entry is validated; OK of the
// table sheet makes or drops the scroll bar and lays the table out, OK of a
// sector sheet redraws the worksheet utility.
//
// Contract: a sheet keeps the model table and the worksheet utility, owning
// neither; the worksheet utility closes its sheets before it goes, and a
// sector sheet closes when its sector is deleted or moved (another
// sector's sheet follows its sector's new number).
#pragma once

#include <vector>

#include "attrtabl.h"

class cTablPnl;
class cWrkShtTabl;

class cTablAttrTabl : public cAttrTabl {
 public:
  cTablPnl *mModel = nullptr;
  cWrkShtTabl *mWrkUtil = nullptr;

  void Obj_Dispose() override;
  void AttrTabl_Setup() override;
  bool AttrTabl_Apply() override;
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
};


// The open sheets, kept so that they can be closed or renumbered.
void WrkShtTabl_Add_Sheet(cAttrTabl *aSheet);
void WrkShtTabl_Drop_Sheet(cAttrTabl *aSheet);

cUWnd *WrkSht_Open_Tabl_Attr(cTablPnl *aModel, cWrkShtTabl *aUtil);
cUWnd *WrkSht_Open_Sector_Attr(cTablPnl *aModel, int16_t aSector, cWrkShtTabl *aUtil);
// The open sheets of a worksheet utility: all closed (it is going), or the
// sector sheets told that sector aSector was deleted, or moved from
// aDragged to aTarget among aCount sectors.
void WrkShtTabl_Close_Sheets(cWrkShtTabl *aUtil);
// The sector numbers of the utility's open sector sheets, in opening order.
std::vector<int16_t> WrkShtTabl_Sector_Sheets(cWrkShtTabl *aUtil);
void WrkShtTabl_Sheets_Sector_Deleted(cWrkShtTabl *aUtil, int16_t aSector);
void WrkShtTabl_Sheets_Sector_Moved(cWrkShtTabl *aUtil, int16_t aTarget, int16_t aDragged, int16_t aCount);
