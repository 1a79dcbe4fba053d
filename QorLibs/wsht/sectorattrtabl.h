// The attribute sheet of one sector of a list/grid panel under design
// (label list SectorAttr_Labels, 21 lines); see tablattrtabl.h for the sheets' contract.
#pragma once

#include "attrtabl.h"

class cTablPnl;
class cWrkShtTabl;

class cSectorAttrTabl : public cAttrTabl {
 public:
  cTablPnl *mModel = nullptr;
  uint16_t mSector = 0;
  cWrkShtTabl *mWrkUtil = nullptr;

  void Obj_Dispose() override;
  void AttrTabl_Setup() override;
  bool AttrTabl_Apply() override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
};
