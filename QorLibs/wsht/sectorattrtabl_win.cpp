// A sector's attribute sheet.
#include "sectorattrtabl.h"

#include <cstdio>

#include "str.h"
#include "tablattrtabl.h"
#include "tablpnl.h"
#include "wrkshttabl.h"
#include "wrkshttablcalc.h"
#include "wshtlists.h"

namespace {
}

void cSectorAttrTabl::Obj_Dispose() {
  WrkShtTabl_Drop_Sheet(this);
  cAttrTabl::Obj_Dispose();
}

void cSectorAttrTabl::AttrTabl_Setup() {
  mLabelList = SectorAttr_Labels;
  Tabl_Set_NumLines(SectorAttr_Count);
}

void cSectorAttrTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut,
                                         int32_t aSize) {
  if (aSector != 2) return cAttrTabl::Tabl_Get_Cell_Text(aSector, aColumn, aLine, aOut, aSize);
  if (aSize < 12) return;
  aOut[0] = 0;
  const TablSec *s = mModel ? mModel->Tabl_Get_Sector(static_cast<int16_t>(mSector)) : nullptr;
  if (!s) return;
  const int16_t v = SectorAttr_Get(*s, aLine);
  if (v != Tabl_Nil) snprintf(aOut, size_t(aSize), "%d", v);
}

void cSectorAttrTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  TablSec *s = mModel ? mModel->Tabl_Get_Sector(static_cast<int16_t>(mSector)) : nullptr;
  if (aSector != 2 || !s) return;
  SectorAttr_Set(s, aLine, aText->Str_Is_Empty() ? Tabl_Nil : aText->Str_Get_Short());
}

bool cSectorAttrTabl::AttrTabl_Apply() {
  if (mWrkUtil) {
    mWrkUtil->WrkShtTabl_Inval();
    mWrkUtil->WrkShtTabl_Changed("sector sheet");
  }
  return true;
}
