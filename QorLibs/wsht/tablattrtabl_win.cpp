// The table's attribute sheet, the opening of both sheets and the register
// of open sheets.
#include "tablattrtabl.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "sectorattrtabl.h"
#include "str.h"
#include "tablpnl.h"
#include "uwnd.h"
#include "wrkshttabl.h"
#include "wrkshttablcalc.h"
#include "wshtlists.h"

namespace {

std::vector<cAttrTabl *> gSheets;

void Value_Text(int16_t v, char *aOut, int32_t aSize) {
  if (v == Tabl_Nil) aOut[0] = 0;
  else snprintf(aOut, size_t(aSize), "%d", v);
}

// Sheets of the utility, found first: closing one changes the register.
std::vector<cAttrTabl *> Sheets_Of(cWrkShtTabl *aUtil) {
  std::vector<cAttrTabl *> out;
  for (cAttrTabl *s : gSheets) {
    auto *t = dynamic_cast<cTablAttrTabl *>(s);
    auto *c = dynamic_cast<cSectorAttrTabl *>(s);
    if ((t && t->mWrkUtil == aUtil) || (c && c->mWrkUtil == aUtil)) out.push_back(s);
  }
  return out;
}

void Close_Sheet(cAttrTabl *aSheet) {
  WrkShtTabl_Drop_Sheet(aSheet);
  if (aSheet->mWnd) Wnd_Close(aSheet->mWnd);
}

}  // namespace

void WrkShtTabl_Add_Sheet(cAttrTabl *aSheet) { gSheets.push_back(aSheet); }

void WrkShtTabl_Drop_Sheet(cAttrTabl *aSheet) {
  gSheets.erase(std::remove(gSheets.begin(), gSheets.end(), aSheet), gSheets.end());
}

std::vector<int16_t> WrkShtTabl_Sector_Sheets(cWrkShtTabl *aUtil) {
  std::vector<int16_t> out;
  for (cAttrTabl *s : Sheets_Of(aUtil))
    if (auto *c = dynamic_cast<cSectorAttrTabl *>(s)) out.push_back(static_cast<int16_t>(c->mSector));
  return out;
}

void WrkShtTabl_Close_Sheets(cWrkShtTabl *aUtil) {
  for (cAttrTabl *s : Sheets_Of(aUtil)) Close_Sheet(s);
}

void WrkShtTabl_Sheets_Sector_Deleted(cWrkShtTabl *aUtil, int16_t aSector) {
  for (cAttrTabl *s : Sheets_Of(aUtil)) {
    auto *c = dynamic_cast<cSectorAttrTabl *>(s);
    if (!c) continue;
    const int16_t now = WrkShtTabl_Sector_After_Delete(static_cast<int16_t>(c->mSector), aSector);
    if (now == 0) Close_Sheet(c);
    else c->mSector = static_cast<uint16_t>(now);
  }
}

void WrkShtTabl_Sheets_Sector_Moved(cWrkShtTabl *aUtil, int16_t aTarget, int16_t aDragged, int16_t aCount) {
  for (cAttrTabl *s : Sheets_Of(aUtil)) {
    auto *c = dynamic_cast<cSectorAttrTabl *>(s);
    if (!c) continue;
    const int16_t now = WrkShtTabl_Sector_After_Move(static_cast<int16_t>(c->mSector), aTarget, aDragged, aCount);
    if (now == 0) Close_Sheet(c);
    else c->mSector = static_cast<uint16_t>(now);
  }
}

// ---- the table sheet ----

void cTablAttrTabl::Obj_Dispose() {
  WrkShtTabl_Drop_Sheet(this);
  cAttrTabl::Obj_Dispose();
}

void cTablAttrTabl::AttrTabl_Setup() {
  mLabelList = TablAttr_Labels;
  Tabl_Set_NumLines(TablAttr_Count);
}

bool cTablAttrTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cAttrTabl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine)) return false;
  return !mModel || TablAttr_Is_Valid(*mModel, aLine);
}

void cTablAttrTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSector != 2) return cAttrTabl::Tabl_Get_Cell_Text(aSector, aColumn, aLine, aOut, aSize);
  if (aSize < 12) return;
  aOut[0] = 0;
  if (!mModel) return;
  Value_Text(TablAttr_Get(TablAttrs{mModel, &mModel->mFocusLink1, &mModel->mFocusLink2}, aLine), aOut, aSize);
}

void cTablAttrTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  if (aSector != 2 || !mModel) return;
  const int16_t v = aText->Str_Is_Empty() ? Tabl_Nil : aText->Str_Get_Short();
  TablAttr_Set(TablAttrs{mModel, &mModel->mFocusLink1, &mModel->mFocusLink2}, aLine, v);
  if (aLine == TablAttr::HasSBar)
    for (int16_t l = TablAttr::GrowSlider; l <= TablAttr::SB16Bit; ++l) Tabl_Draw_Cell(2, 1, l);
}

bool cTablAttrTabl::AttrTabl_Apply() {
  if (!mModel) return true;
  if (mModel->Tabl_Has_SBar() && !mModel->mSBar) {
    mModel->Tabl_Make_SBar();
  } else if (!mModel->Tabl_Has_SBar() && mModel->mSBar) {
    Disp_Obj(mModel->mSBar);
    mModel->mSBar = nullptr;
  }
  mModel->Tabl_Calc_Layout();
  if (mWrkUtil) {
    mWrkUtil->WrkShtTabl_Fit();
    mWrkUtil->WrkShtTabl_Inval();
    mWrkUtil->WrkShtTabl_Changed("table sheet");
  }
  return true;
}

// ---- opening ----

cUWnd *WrkSht_Open_Tabl_Attr(cTablPnl *aModel, cWrkShtTabl *aUtil) {
  auto *sheet = new cTablAttrTabl;
  sheet->mModel = aModel;
  sheet->mWrkUtil = aUtil;
  WrkShtTabl_Add_Sheet(sheet);
  cUWnd *w = AttrWnd_Open(sheet);
  if (!w) WrkShtTabl_Drop_Sheet(sheet);
  else if (aUtil) aUtil->WrkShtTabl_Changed("sheet opened", w);
  return w;
}

cUWnd *WrkSht_Open_Sector_Attr(cTablPnl *aModel, int16_t aSector, cWrkShtTabl *aUtil) {
  auto *sheet = new cSectorAttrTabl;
  sheet->mModel = aModel;
  sheet->mSector = static_cast<uint16_t>(aSector);
  sheet->mWrkUtil = aUtil;
  WrkShtTabl_Add_Sheet(sheet);
  cUWnd *w = AttrWnd_Open(sheet);
  if (!w) WrkShtTabl_Drop_Sheet(sheet);
  else if (aUtil) aUtil->WrkShtTabl_Changed("sheet opened", w);
  return w;
}
