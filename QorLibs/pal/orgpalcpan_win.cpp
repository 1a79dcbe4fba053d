// The Organize Palettes dialog (see orgpalcpan.h).
#include "orgpalcpan.h"

#include <windows.h>

#include "ctrlpalmgr.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "pallists.h"
#include "rectpt.h"
#include "reslook.h"
#include "str.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int16_t kResetButt = 4;
constexpr int16_t kDragSector = 1, kNameSector = 2, kShownSector = 3;
constexpr int16_t kRowPat = 22;
constexpr int16_t kShownIcon = 10006;

cOrgPalPnlCPan *gOrgpalcpanWinPanel = nullptr;

int16_t OrgpalcpanWin_S16(int32_t v) { return static_cast<int16_t>(v); }

void Tab_Name(uint16_t aTabID, cStr *aOut, void *) {
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Get_TabName(aTabID, aOut);
}

// A 16 x 16 icon centred in a cell; a drawn tick stands in for "shown"
// where the application's resources have no such icon.
void Draw_Cell_Icon(const Rect &aCell, int32_t aIconID, bool aTick) {
  Rect box{OrgpalcpanWin_S16((aCell.left + aCell.right) / 2 - 8), OrgpalcpanWin_S16((aCell.top + aCell.bottom) / 2 - 8), 0, 0};
  box.right = OrgpalcpanWin_S16(box.left + 16);
  box.bottom = OrgpalcpanWin_S16(box.top + 16);
  const void *icon = Res_Get(ResMode_Icon, 0, static_cast<uint16_t>(aIconID));
  if (icon) {
    DestroyIcon(reinterpret_cast<HICON>(const_cast<void *>(icon)));
    Gr_Draw_Icon(box, 0, 16, aIconID);
    return;
  }
  Gr_Set_Color_Index(0);
  Gr_Set_Pen_Size(2);
  if (aTick) {
    Gr_Draw_Line(OrgpalcpanWin_S16(box.left + 3), OrgpalcpanWin_S16(box.top + 8), OrgpalcpanWin_S16(box.left + 6), OrgpalcpanWin_S16(box.top + 12));
    Gr_Draw_Line(OrgpalcpanWin_S16(box.left + 6), OrgpalcpanWin_S16(box.top + 12), OrgpalcpanWin_S16(box.left + 13), OrgpalcpanWin_S16(box.top + 3));
  } else {
    Gr_Draw_Line(OrgpalcpanWin_S16(box.left + 8), OrgpalcpanWin_S16(box.top + 3), OrgpalcpanWin_S16(box.left + 8), OrgpalcpanWin_S16(box.top + 13));
    Gr_Draw_Line(OrgpalcpanWin_S16(box.left + 3), OrgpalcpanWin_S16(box.top + 8), OrgpalcpanWin_S16(box.left + 13), OrgpalcpanWin_S16(box.top + 8));
  }
  Gr_Set_Pen_Size(1);
}

// Grey dots on a cell that takes no click; solid grey where the pattern's
// bitmap is missing.
void Fill_Pat(const Rect &aCell) {
  Gr_Set_Color(RGB(160, 160, 160));
  Gr_Set_Pat(kRowPat);
  Gr_Paint_Rect_Inset(aCell, 1, 1);
  Gr_Pen_Normal();
}

}  // namespace

// ---- the panel --------------------------------------------------------------

void cOrgPalPnlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && aItemNum == kResetButt) {
    mReset = 1;
    PnlCPan_Close();
    return;
  }
  cPnlCPan::CPan_Edit(aItemType, aItemNum);
}

bool cOrgPalPnlCPan::PnlCPan_Apply() {
  mApplied = 1;
  return true;
}

int16_t cOrgPalPnlCPan::PnlCPan_Get_HlpID(int16_t aPage) {
  int16_t id = wCtrlPalMgr ? wCtrlPalMgr->CtrlPalMgr_Get_Organize_ResID() : 0;
  return id ? id : cPnlCPan::PnlCPan_Get_HlpID(aPage);
}

// The outcome is settled before the window goes: closing disposes the list
// and the copy it holds.
void cOrgPalPnlCPan::PnlCPan_Close() {
  cOrgPalRows *rows = mTabl ? &mTabl->mRows : nullptr;
  if (mReset) {
    if (rows) rows->OrgPalRows_Drop_Set();
    if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Reset_PalSet(mSetNum);
  } else if (mApplied && mChanged && rows && rows->mSet && wCtrlPalMgr) {
    cCtrlPalSet *copy = rows->OrgPalRows_Take_Set();
    copy->mOwnsTabs = 1;
    // The copy goes on the screen only while its set is the one in force:
    // when another view's set came to the front meanwhile, it waits in the
    // table until that view's set is chosen again.
    if (wCtrlPalMgr->mCurSet == wCtrlPalMgr->CtrlPalMgr_Get_PalSet(mSetNum)) wCtrlPalMgr->CtrlPalMgr_Use_PalSet(copy);
    wCtrlPalMgr->CtrlPalMgr_Set_PalSet(copy, mSetNum);
  } else if (rows) {
    rows->OrgPalRows_Drop_Set();
  }
  if (gOrgpalcpanWinPanel == this) gOrgpalcpanWinPanel = nullptr;
  cPnlCPan::PnlCPan_Close();
}

// ---- the list ---------------------------------------------------------------

void cOrgPalTabl::Obj_Dispose() {
  mRows.OrgPalRows_Free();
  cTablPnl::Obj_Dispose();
}

bool cOrgPalTabl::OrgPalTabl_Set_PalSet(cCtrlPalSet *aSet) {
  cCtrlPalSet *copy = wCtrlPalMgr ? PalSet_Clone(aSet, wCtrlPalMgr->CtrlPalMgr_New_PalSet()) : nullptr;
  if (!copy || !mRows.OrgPalRows_Set_PalSet(copy)) return false;
  // the copy shares the tab objects of the set in force
  mRows.mSet->mOwnsTabs = 0;
  OrgPalTabl_Show_Rows();
  return true;
}

void cOrgPalTabl::OrgPalTabl_Show_Rows() {
  Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
  Tabl_Set_Lines(static_cast<uint16_t>(mRows.OrgPalRows_Count()));
  Tabl_Inval_Cells();
}

bool cOrgPalTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aSector == kShownSector) return mRows.OrgPalRows_Kind(aLine) == OrgPalRow_Pal;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

// Only tab rows are dragged; only the "Visible" cell of a palette row
// answers a click.
bool cOrgPalTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  int16_t kind = mRows.OrgPalRows_Kind(aHit->mLine);
  if (aHit->mSector == kShownSector) {
    if (kind != OrgPalRow_Pal) return false;
    aHit->mKind = TablHit_Click;
    *aCursor = TablCur_Select;
    return true;
  }
  if (kind != OrgPalRow_Tab) return false;
  return cTablPnl::Tabl_Classify_Hit(aHit, aCursor);
}

void cOrgPalTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  if (aSector != kNameSector) return;
  cStr s;
  mRows.OrgPalRows_Text(aLine, Tab_Name, nullptr, &s);
  s.Str_To_ANSI(aOut, aSize);
}

void cOrgPalTabl::Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) {
  cTablPnl::Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, aOut);
  if (aSector == kNameSector && mRows.OrgPalRows_Is_Bold(aLine)) aOut->mTInfo.TStyle |= 1;
}

void cOrgPalTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != kShownSector || !mRows.OrgPalRows_Toggle(aLine)) return;
  if (mPanel) mPanel->mChanged = 1;
  Tabl_Inval_Cells();
}

// The row lands at aTarget once taken out; it joins the palette of the row
// that then sits above it, or makes a palette of its own below the drop row.
bool cOrgPalTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  int16_t onto = aTarget > aLine ? aTarget : OrgpalcpanWin_S16(aTarget - 1);
  if (!mRows.OrgPalRows_Move(aLine, onto)) return false;
  if (mPanel) mPanel->mChanged = 1;
  OrgPalTabl_Show_Rows();
  // the rows are rebuilt here: the list moves no line itself
  return false;
}

void cOrgPalTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  int32_t last = mFirstLine + mVisLines - 1;
  if (last > mRows.OrgPalRows_Count()) last = mRows.OrgPalRows_Count();
  for (int32_t l = mFirstLine; l <= last; ++l) {
    int16_t kind = mRows.OrgPalRows_Kind(OrgpalcpanWin_S16(l));
    Rect drag = Tabl_Get_Cell_Rect(kDragSector, 1, l, true);
    Rect shown = Tabl_Get_Cell_Rect(kShownSector, 1, l, true);
    Rect clip;
    if (Rect_Intersect(mCells, drag, &clip)) {
      Gr_Set_Clip_Rect(clip, false);
      if (kind == OrgPalRow_Pal) Fill_Pat(drag);
      if (kind == OrgPalRow_Drop) Draw_Cell_Icon(drag, mRows.mIconID, false);
      Gr_Clip_To_Port();
    }
    if (Rect_Intersect(mCells, shown, &clip)) {
      Gr_Set_Clip_Rect(clip, false);
      if (kind == OrgPalRow_Tab) Fill_Pat(shown);
      if (mRows.OrgPalRows_Shown(OrgpalcpanWin_S16(l))) Draw_Cell_Icon(shown, kShownIcon, true);
      Gr_Clip_To_Port();
    }
  }
}

// ---- opening ----------------------------------------------------------------

void OrgPal_Open(int32_t aSetNum) {
  cCtrlPalSet *set = wCtrlPalMgr ? wCtrlPalMgr->CtrlPalMgr_Get_PalSet(aSetNum) : nullptr;
  if (!set || gOrgpalcpanWinPanel) return;
  Pnl_Init();
  auto *panel = new cOrgPalPnlCPan;
  auto *tabl = new cOrgPalTabl;
  cUtil *utils[2] = {panel, tabl};
  cUWnd *w = UWnd_Create_Res(new cUWnd, OrgPal_WndID, utils, 2);
  for (int16_t i = 0; i < 2; ++i)
    if (!w || w->UWnd_Get_Util(OrgpalcpanWin_S16(i + 1)) != utils[i]) Obj_Free_Storage(utils[i]);
  if (!w) return;
  if (w->UWnd_Get_Util(1) != panel || w->UWnd_Get_Util(2) != tabl) {
    w->Obj_Dispose();
    return;
  }
  UWnd_Load_Utils(w, false);
  panel->mSetNum = static_cast<uint16_t>(aSetNum);
  panel->mChanged = panel->mApplied = panel->mReset = 0;
  panel->mTabl = tabl;
  tabl->mPanel = panel;
  if (!tabl->OrgPalTabl_Set_PalSet(set)) {
    w->Obj_Dispose();
    return;
  }
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return;
  }
  gOrgpalcpanWinPanel = panel;
}

void OrgPal_Win_Install() { OrgPal_Install(OrgPal_Open); }

cOrgPalPnlCPan *OrgPal_Win_Panel() { return gOrgpalcpanWinPanel; }
