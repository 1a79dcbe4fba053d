// The Rulers and Grids dialog: its copies of the view's ruler and grid,
// the two pages editing them, and Apply copying them back.
#include "laygriddlg.h"

#include <windows.h>

#include "applog.h"
#include "cpanrules.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "msgloop.h"
#include "numfmt.h"
#include "pnldlg.h"
#include "rectpt.h"
#include "rulerdraw.h"
#include "uwnd.h"

namespace {

cRuler *Copy_Ruler(cRuler *aSource) {
  cRuler *r = Ruler_New(nullptr, aSource->mID);
  if (r && !Ruler_Clone(aSource, r)) {
    Disp_Obj(r);
    return nullptr;
  }
  return r;
}

cLayGrid *Copy_Grid(cLayGrid *aSource) {
  cLayGrid *g = LayGrid_New(nullptr, aSource->mID);
  if (g && !LayGrid_Clone(aSource, g)) {
    Disp_Obj(g);
    return nullptr;
  }
  return g;
}

void Format_Value(double v, cStr *aOut) {
  NumFmt f;
  NumFmt_Init_Dflt(&f, 2);
  f.thousands = 1;
  NumFmt_Format_Num(v, f, true, aOut);
}

// What the up and down keys add in each unit (inches, pixels, centimetres).
double Step_Of(uint8_t aUnits) { return aUnits == 2 ? 1 : aUnits == 3 ? 0.1 : 0.25; }

// The swatch of a cell: the cell inset by 2, framed in black.
Rect Swatch_Rect(const Rect &aCell) {
  Rect r = aCell;
  Rect_Inset(&r, 2, 2);
  return r;
}

// Draws the white box of an example and answers the rectangle the example
// is drawn in (the box itself: the example keeps 5 pixels inside it).
Rect Draw_Example_Box(const Rect &aBox) {
  Rect box = aBox;
  Look3D_Draw_Inset_Box(&box, true, false);
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(box);
  Gr_Pen_Normal();
  return aBox;
}

// What a pattern cell stores for a grid direction: none (the first cell,
// solid lines) stores 0, any other the dotted pattern of the direction.
int16_t Grid_Pat_Of_Cell(int16_t aCell, int16_t aDotted) { return Gr_MenuItem_To_Pat(aCell) == 0 ? 0 : aDotted; }

// The patterns the menus list that look like the dotted ones of the lines.
constexpr int16_t kLook_VDots = 25, kLook_HDots = 6;

}  // namespace

int16_t GridDlg_Color_Cell(uint32_t aColor) { return Gr_Color_To_MenuItem(static_cast<int32_t>(aColor)); }

uint32_t GridDlg_Cell_Color(int16_t aCell) {
  int32_t c = Gr_MenuItem_To_Color(aCell);
  return c < 0 ? 0 : static_cast<uint32_t>(c);
}

int16_t GridDlg_Pat_Cell(int16_t aPat, int16_t aLook) {
  int16_t cell = Gr_Pat_To_MenuItem(aPat);
  return cell || aPat == 0 ? cell : Gr_Pat_To_MenuItem(aLook);
}

void GridDlg_Draw_Color_Cell(const Rect &aCell, int16_t aCellNum) {
  Rect r = Swatch_Rect(aCell);
  Gr_Pen_Normal();
  Gr_Set_Color(Gr_Index_To_Color(Gr_MenuItem_To_Color(aCellNum)));
  Gr_Paint_Rect(r);
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Frame_Rect(r);
}

void GridDlg_Draw_Pat_Cell(const Rect &aCell, int16_t aCellNum) {
  Rect r = Swatch_Rect(aCell);
  Gr_Pen_Normal();
  Gr_Set_Pat(Gr_MenuItem_To_Pat(aCellNum));
  Gr_Paint_Rect(r);
  Gr_Pen_Normal();
  Gr_Frame_Rect(r);
}

void GridDlg_Draw_Size_Cell(const Rect &aCell, int16_t aCellNum) {
  Gr_Pen_Normal();
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect_Inset(aCell, 1, 1);
  Gr_Set_Color(RGB(0, 0, 0));
  const int16_t h = int16_t(aCellNum == 2 ? 1 : aCellNum - 2);
  const int16_t top = int16_t((aCell.top - 1 + aCell.bottom) / 2 - h / 2);
  Gr_Paint_Rect(Rect{int16_t(aCell.left + 6), top, int16_t(aCell.right - 7), int16_t(top + h)});
}

// -- the dialog panel

bool cGridPnlCPan::GridDlg_Setup(cWnd *aOwner, cRuler *aRuler, cLayGrid *aGrid) {
  mOwner = aOwner;
  mViewRuler = aRuler;
  mViewGrid = aGrid;
  mRuler = Copy_Ruler(aRuler);
  mGrid = Copy_Grid(aGrid);
  if (mRuler) mRuler->mOwner = aRuler->mOwner;
  return mRuler && mGrid;
}

void cGridPnlCPan::Obj_Dispose() {
  if (mRuler) Disp_Obj(mRuler);
  if (mGrid) Disp_Obj(mGrid);
  mRuler = nullptr;
  mGrid = nullptr;
  cPnlCPan::Obj_Dispose();
}

int16_t cGridPnlCPan::PnlCPan_Get_HlpID(int16_t aPage) {
  int16_t id = aPage == GridDlg_Page_Rulers && mViewRuler ? mViewRuler->mID
               : aPage == GridDlg_Page_Grids && mViewGrid  ? mViewGrid->mID
                                                           : 0;
  return id ? id : cPnlCPan::PnlCPan_Get_HlpID(aPage);
}

bool cGridPnlCPan::PnlCPan_Apply() {
  if (!PnlCPan_VDate_Alert(0)) return false;
  if (!mRuler || !mGrid || !mViewRuler || !mViewGrid) return false;
  if (!LayGrid_Clone(mGrid, mViewGrid) || !Ruler_Clone(mRuler, mViewRuler)) return false;
  // The view redraws its rulers and grid from the new settings.
  if (mOwner) {
    mOwner->Wnd_Set_Port();
    mOwner->Wnd_Layout();
    Wnd_Inval_Rect(mViewRuler->mViewRect);
  }
  return cPnlCPan::PnlCPan_Apply();
}

// -- the Rulers page

void cRulerPgCPan::RulerPg_Setup(cRuler *aRuler) {
  mRuler = aRuler;
  if (!mRuler) return;
  CPan_Set_Checked(CtlType_Check, RulerPgCheck_ShowGuides, RulerPgCheck_ShowGuides, 0, mRuler->mShowGuides != 0);
  CPan_Set_Checked(CtlType_Check, RulerPgCheck_ShowRulers, RulerPgCheck_ShowRulers, 0, mRuler->mShowRulers != 0);
  CPan_Set_Checked(CtlType_Check, RulerPgCheck_LockGuides, RulerPgCheck_LockGuides, 0, mRuler->mLockGuides != 0);
  CPan_Set_PUMatrix_Value(RulerPgMx_Color, GridDlg_Color_Cell(mRuler->mGuideColor), 0, 0);
  CPan_Set_PUMatrix_Value(RulerPgMx_Pat, GridDlg_Pat_Cell(mRuler->mGuidePat, kLook_VDots), 0, 0);
  CPan_Set_PUMatrix_Value(RulerPgMx_Units, mRuler->mUnits, 0, 0);
  CPan_Draw_Item_Range(CtlType_User, GridDlg_Example, GridDlg_Example, 0);
}

void cRulerPgCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (!mRuler || (aItemType != CtlType_PUMatrix && aItemType != CtlType_Check))
    return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_PUMatrix) {
    int16_t v = CPan_Get_PUMatrix_Value(aItemNum);
    if (aItemNum == RulerPgMx_Color && v > 0) mRuler->mGuideColor = GridDlg_Cell_Color(v);
    else if (aItemNum == RulerPgMx_Pat && v > 0) mRuler->mGuidePat = Gr_MenuItem_To_Pat(v);
    else if (aItemNum == RulerPgMx_Units && v >= Units_Inches && v <= Units_Cm) mRuler->Ruler_Set_Units(v);
  } else {
    uint8_t on = CPan_Is_Checked(CtlType_Check, aItemNum) ? 1 : 0;
    if (aItemNum == RulerPgCheck_ShowGuides) mRuler->mShowGuides = on;
    else if (aItemNum == RulerPgCheck_ShowRulers) mRuler->mShowRulers = on;
    else if (aItemNum == RulerPgCheck_LockGuides) mRuler->mLockGuides = on;
  }
  CPan_Draw_Item_Range(CtlType_User, GridDlg_Example, GridDlg_Example, 0);
}

void cRulerPgCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                           bool aColours) {
  if (aNum == RulerPgMx_Color && aCellNum > 0) return GridDlg_Draw_Color_Cell(aCell, aCellNum);
  if (aNum == RulerPgMx_Pat && aCellNum > 0) return GridDlg_Draw_Pat_Cell(aCell, aCellNum);
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

void cRulerPgCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != GridDlg_Example || !mRuler) return cCPan::CPan_Draw_User(aRec, aNum);
  CPan_Draw_Item_Label(CtlType_User, aNum);
  Ruler_Draw_Example(*mRuler, Draw_Example_Box(mItems.Get_Rect(aRec, CtlOff_Rect)));
}

// -- the Grids page

void cGridPgCPan::GridPg_Show_Field(int16_t aNum) {
  if (!mGrid) return;
  cStr t;
  Format_Value(mGrid->LayGrid_Get_Field(aNum), &t);
  CPan_Set_EText(aNum, &t);
}

void cGridPgCPan::GridPg_Setup(cLayGrid *aGrid) {
  mGrid = aGrid;
  if (!mGrid) return;
  for (int16_t n = GridField_VOffset; n <= GridField_HInc; ++n) GridPg_Show_Field(n);
  CPan_Set_Checked(CtlType_Check, GridPgCheck_ShowV, GridPgCheck_ShowV, 0, mGrid->mShowV != 0);
  CPan_Set_Checked(CtlType_Check, GridPgCheck_ShowH, GridPgCheck_ShowH, 0, mGrid->mShowH != 0);
  CPan_Set_Checked(CtlType_Check, GridPgCheck_Snap, GridPgCheck_Snap, 0, mGrid->mSnap != 0);
  CPan_Set_PUMatrix_Value(GridPgMx_VColor, GridDlg_Color_Cell(mGrid->mVColor), 0, 0);
  CPan_Set_PUMatrix_Value(GridPgMx_VPat, GridDlg_Pat_Cell(mGrid->mVPat, kLook_VDots), 0, 0);
  CPan_Set_PUMatrix_Value(GridPgMx_HColor, GridDlg_Color_Cell(mGrid->mHColor), 0, 0);
  CPan_Set_PUMatrix_Value(GridPgMx_HPat, GridDlg_Pat_Cell(mGrid->mHPat, kLook_HDots), 0, 0);
  CPan_Set_PUMatrix_Value(GridPgMx_Units, mGrid->mUnits, 0, 0);
  CPan_Draw_Item_Range(CtlType_User, GridDlg_Example, GridDlg_Example, 0);
}

bool cGridPgCPan::GridPg_Set_Units(int16_t aUnits) {
  if (!mGrid || aUnits < Units_Inches || aUnits > Units_Cm) return false;
  if (!Util_Can_Leave()) return false;
  mGrid->mUnits = static_cast<uint8_t>(aUnits);
  for (int16_t n = GridField_VOffset; n <= GridField_HInc; ++n) GridPg_Show_Field(n);
  return true;
}

void cGridPgCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (!mGrid || (aItemType != CtlType_PUMatrix && aItemType != CtlType_Check))
    return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_PUMatrix) {
    int16_t v = CPan_Get_PUMatrix_Value(aItemNum);
    switch (aItemNum) {
      case GridPgMx_VColor: if (v > 0) mGrid->mVColor = GridDlg_Cell_Color(v); break;
      case GridPgMx_HColor: if (v > 0) mGrid->mHColor = GridDlg_Cell_Color(v); break;
      case GridPgMx_VPat: if (v > 0) mGrid->mVPat = Grid_Pat_Of_Cell(v, Grid_Pat_VDots); break;
      case GridPgMx_HPat: if (v > 0) mGrid->mHPat = Grid_Pat_Of_Cell(v, Grid_Pat_HDots); break;
      case GridPgMx_Units:
        // A field that does not validate keeps the unit it was typed in.
        if (!GridPg_Set_Units(v)) CPan_Set_PUMatrix_Value(aItemNum, mGrid->mUnits, 0, 0);
        return;
      default: break;
    }
  } else {
    uint8_t on = CPan_Is_Checked(CtlType_Check, aItemNum) ? 1 : 0;
    if (aItemNum == GridPgCheck_ShowV) mGrid->mShowV = on;
    else if (aItemNum == GridPgCheck_ShowH) mGrid->mShowH = on;
    else if (aItemNum == GridPgCheck_Snap) mGrid->mSnap = on;
  }
  CPan_Draw_Item_Range(CtlType_User, GridDlg_Example, GridDlg_Example, 0);
}

void cGridPgCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                          bool aColours) {
  if ((aNum == GridPgMx_VColor || aNum == GridPgMx_HColor) && aCellNum > 0)
    return GridDlg_Draw_Color_Cell(aCell, aCellNum);
  if ((aNum == GridPgMx_VPat || aNum == GridPgMx_HPat) && aCellNum > 0) return GridDlg_Draw_Pat_Cell(aCell, aCellNum);
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

void cGridPgCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != GridDlg_Example || !mGrid) return cCPan::CPan_Draw_User(aRec, aNum);
  CPan_Draw_Item_Label(CtlType_User, aNum);
  LayGrid_Draw_Example(*mGrid, Draw_Example_Box(mItems.Get_Rect(aRec, CtlOff_Rect)));
}

bool cGridPgCPan::CPan_VDate_EText(int16_t aNum) {
  if (!mGrid || aNum < GridField_VOffset || aNum > GridField_HInc) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  double v = 0;
  bool ok = NumFmt_Parse_Num(&t, &v) && mGrid->LayGrid_Set_Field(aNum, v);
  GridPg_Show_Field(aNum);
  if (!ok) GridPg_Refused(aNum);
  else CPan_Draw_Item_Range(CtlType_User, GridDlg_Example, GridDlg_Example, 0);
  return ok;
}

bool cGridPgCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  if (!mGrid) return false;
  double v = *aValue + (aDir == Step_Up ? 1 : -1) * Step_Of(mGrid->mUnits);
  if (v < 0 || !mGrid->LayGrid_Set_Field(aNum, v)) return false;
  *aValue = mGrid->LayGrid_Get_Field(aNum);
  Format_Value(*aValue, aText);
  CPan_Draw_Item_Range(CtlType_User, GridDlg_Example, GridDlg_Example, 0);
  return true;
}

void cGridPgCPan::GridPg_Refused(int16_t) { MessageBeep(MB_ICONASTERISK); }

// -- opening

cUWnd *LayGrid_Open_Dialog(cWnd *aOwner, cRuler *aRuler, cLayGrid *aGrid, int16_t aFirstPage, cCPan *const *aPanels) {
  if (!aRuler || !aGrid) return nullptr;
  cCPan *panels[3] = {aPanels ? aPanels[0] : nullptr, aPanels ? aPanels[1] : nullptr, aPanels ? aPanels[2] : nullptr};
  if (!panels[0]) panels[0] = new cGridPnlCPan;
  if (!panels[1]) panels[1] = new cRulerPgCPan;
  if (!panels[2]) panels[2] = new cGridPgCPan;
  auto *pnl = static_cast<cGridPnlCPan *>(panels[0]);
  auto *rulers = static_cast<cRulerPgCPan *>(panels[1]);
  auto *grids = static_cast<cGridPgCPan *>(panels[2]);
  cUWnd *w = PnlDlg_Open(GridDlg_ResID, panels, 3, aFirstPage);
  if (!w) return nullptr;
  if (!pnl->GridDlg_Setup(aOwner, aRuler, aGrid)) {
    Wnd_Close(w);
    w->Obj_Dispose();
    return nullptr;
  }
  rulers->RulerPg_Setup(pnl->mRuler);
  grids->GridPg_Setup(pnl->mGrid);
  return w;
}

int16_t LayGrid_Show_Dialog(cWnd *aOwner, cRuler *aRuler, cLayGrid *aGrid, int16_t aFirstPage) {
  cUWnd *w = LayGrid_Open_Dialog(aOwner, aRuler, aGrid, aFirstPage);
  if (!w) return 0;
  const int32_t page = aFirstPage;
  AppLog_Line_Nums("grid dialog page ", 1, &page);
  wModalResult = 0;
  Wnd_Run_Modal(w);
  int16_t result = wModalResult;
  const int32_t answer = result;
  AppLog_Line_Nums("grid dialog closed ", 1, &answer);
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  return result;
}
