// The list/grid panel's worksheet utility: drawing the model table, the
// three drags, the fitting to whole lines and the sector commands.
#include "wrkshttabl.h"

#include <string>

#include "bug.h"
#include "editedrestbl.h"
#include "editresloc.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "sectorlisttabl.h"
#include "sectorpalcpan.h"
#include "strlist.h"
#include "tablattrtabl.h"
#include "tablpnl.h"
#include "tbxdrag.h"
#include "uwnd.h"
#include "wrkshttablcalc.h"
#include "wrkshtwnd.h"

namespace {

std::u16string Wide(const char *aText) {
  std::u16string s;
  for (const char *p = aText; *p; ++p) s += static_cast<char16_t>(static_cast<unsigned char>(*p));
  return s;
}

}  // namespace

cTablPnl *cWrkShtTabl::WrkShtTabl_Model() const { return dynamic_cast<cTablPnl *>(mWrapped); }

void cWrkShtTabl::Obj_Dispose() {
  WrkShtTabl_Close_Palette();
  WrkShtTabl_Close_Sheets(this);
  cWrkShtUtil::Obj_Dispose();
}

void cWrkShtTabl::Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) {
  cWrkShtUtil::Util_Set_Rect(aRect, aUnused, aInval);
  WrkShtTabl_Fit();
}

void cWrkShtTabl::Util_Will_Hide() {
  WrkShtTabl_Close_Palette();
  cWrkShtUtil::Util_Will_Hide();
}

void cWrkShtTabl::Util_Draw_All() {
  cTablPnl *t = WrkShtTabl_Model();
  if (!t) return cWrkShtUtil::Util_Draw_All();
  WrkShtTabl_Prepare_Port();
  Gr_Set_Clip_Rect(mRect, false);
  t->Util_Draw_Content();
  // The table's own parts may have made their window the port.
  WrkShtTabl_Prepare_Port();
  if (t->Tabl_Has_SBar()) {
    // The model window is never shown, so its table's bar draws nowhere:
    // its place is shaded and framed as a hidden bar's is.
    const Rect bar{static_cast<int16_t>(t->mCells.right - 1), t->mCells.top, t->mInner.right, t->mCells.bottom};
    Gr_Set_Color_Index(0);
    Gr_Set_Pat(28);
    Gr_Paint_Rect(bar);
    Gr_Pen_Normal();
    Gr_Frame_Rect(bar);
  }
  Gr_Pen_Normal();
  Gr_Clip_To_Port();
  if (!mSelDrawn) return;
  for (int32_t i = 0; i < mSel.Count(); ++i) {
    size_t len = 0;
    const uint8_t *rec = mSel.Get(i, &len);
    WrkShtUtil_Draw_SelMark(rec, len);
  }
}

bool cWrkShtTabl::WrkShtUtil_Hit_Test(Pt aPt, int16_t *aHitKind, int16_t *aCursor, bool aClick) {
  mHitSector = 0;
  if (cWrkShtUtil::WrkShtUtil_Hit_Test(aPt, aHitKind, aCursor, aClick)) return true;
  cTablPnl *t = WrkShtTabl_Model();
  if (!t) return false;
  const int16_t kind = WrkShtTabl_Hit(*t, aPt, &mHitSector, aCursor);
  *aHitKind = kind;
  return kind != WrkShtTablHit_None;
}

bool cWrkShtTabl::WrkShtUtil_Click_Hit(Pt aPt, int16_t aHitKind) {
  if (aHitKind < WrkShtTablHit_Edge || aHitKind > WrkShtTablHit_Title)
    return cWrkShtUtil::WrkShtUtil_Click_Hit(aPt, aHitKind);
  cTablPnl *t = WrkShtTabl_Model();
  if (!t || !mWnd) return true;
  WrkShtTabl_Prepare_Port();
  const Rect clip = mWnd->Wnd_Get_ContentRect();
  if (aHitKind == WrkShtTablHit_Edge) {
    const Rect tr = WrkShtTabl_Edge_Track(*t, mHitSector);
    const int16_t size = Drag_Track_Line(aPt, Pt{tr.left, tr.top}, Pt{tr.right, tr.bottom}, clip, 0, 1, 0,
                                         t->mCells, true, nullptr, 0);
    if (!WrkShtTabl_Set_Sector_Right(t, mHitSector, size)) return true;
    WrkShtTabl_Inval();
  } else if (aHitKind == WrkShtTablHit_Line) {
    const Rect &c = t->mCells;
    Bug_Str_4Long("aLineR = ", c.left, c.top, c.right, c.bottom);
    const Rect tr = WrkShtTabl_Line_Track(*t, clip.bottom);
    const int16_t size = Drag_Track_Line(aPt, Pt{tr.left, tr.top}, Pt{tr.right, tr.bottom}, clip, 0, 2, 0,
                                         t->mCells, true, nullptr, 0);
    if (WrkShtTabl_Line_Height(size) == t->mLineHeight) return true;
    WrkShtTabl_Inval();
    WrkShtTabl_Set_Line_Height(t, size);
    WrkShtTabl_Fit();
    WrkShtTabl_Inval();
  } else {
    const Rect tr = WrkShtTabl_Title_Track(*t);
    const int16_t size = Drag_Track_Line(aPt, Pt{tr.left, tr.top}, Pt{tr.right, tr.bottom}, clip, 0, 2, 0,
                                         t->mInner, true, nullptr, 0);
    if (tr.top + size == t->mTitleRect.bottom) return true;
    WrkShtTabl_Inval();
    WrkShtTabl_Set_Title_Height(t, size);
    WrkShtTabl_Fit();
    WrkShtTabl_Inval();
  }
  WrkShtTabl_Changed("tabl");
  return true;
}

void cWrkShtTabl::WrkShtTabl_Prepare_Port() {
  if (!mWnd) return;
  mWnd->Wnd_Set_Port();
  auto *w = dynamic_cast<cUWnd *>(mWnd);
  if (mShown && w && (w->mFlags & UWndFlag_Face3D)) Look3D_Setup_CurPort((w->mFlags & UWndFlag_EraseFace) != 0);
}

void cWrkShtTabl::WrkShtTabl_Inval() {
  if (!mWnd || !mShown) return;
  WrkShtTabl_Prepare_Port();
  Wnd_Inval_InsetRect(mRect, -2, -2);
}

void cWrkShtTabl::WrkShtTabl_Fit() {
  cTablPnl *t = WrkShtTabl_Model();
  if (!t) return;
  if (WrkShtTabl_Fit_Excess(*t) == 0) {
    t->Tabl_Calc_Layout();
    return;
  }
  const Rect r = WrkShtTabl_Fit_Rect(*t, mRect);
  t->Util_Set_Rect(r, 1, false);
  Util_Set_Rect(r, 0, true);   // fits again and finds whole lines
  WrkShtTabl_Inval();
}

void cWrkShtTabl::WrkShtTabl_Changed(const char *aWhat, cObj *aObj) {
  if (auto *w = dynamic_cast<cWrkShtWnd *>(mWnd)) w->WrkSht_Note(aWhat, aObj ? aObj : this);
}

// ---- the sector palette ----

void cWrkShtTabl::WrkShtUtil_Show_Edit_Pallette() {
  if (mSectorList) {
    if (mSectorList->mWnd) Wnd_Create(mSectorList->mWnd);
    return;
  }
  auto *ww = dynamic_cast<cWrkShtWnd *>(mWnd);
  cTablPnl *t = WrkShtTabl_Model();
  if (!ww || !t) return;
  auto *list = new cSectorListTabl;
  auto *pal = new cSectorPalCPan;
  cUtil *utils[2] = {pal, list};
  cUWnd *pw = UWnd_Create_Res_Whole(new cUWnd, SectorPal_ResID, utils, 2);
  if (!pw) return;
  pw->mDisposeOnClose = 1;
  pal->mList = list;
  pal->mModelWnd = ww->mModel;
  pal->mWrkWnd = ww;
  pal->mModel = t;
  pal->mWrkUtil = this;
  mSectorList = list;
  list->mPalette = pal;
  list->mModelWnd = ww->mModel;
  list->mWrkWnd = ww;
  list->mModel = t;
  list->mWrkUtil = this;
  list->SectorList_Refresh(false);
  // Titled after its table, so that the palettes of two tables differ.
  pw->mTitle.Str_Set_CStr(("Sectors " + std::to_string(t->mResID)).c_str());
  // An ordinary window, as the worksheet palette is: one flagged floating
  // is not painted beside the worksheet, a document window.
  Wnd_Create(pw);
  WrkShtTabl_Changed("sector palette");
}

void cWrkShtTabl::WrkShtTabl_Close_Palette() {
  if (!mSectorList) return;
  cSectorListTabl *list = mSectorList;
  mSectorList = nullptr;
  list->mWrkUtil = nullptr;
  if (list->mPalette) list->mPalette->mWrkUtil = nullptr;
  if (list->mWnd) Wnd_Close(list->mWnd);
}

void cWrkShtTabl::WrkShtTabl_Refresh_List(bool aDraw) {
  if (mSectorList) mSectorList->SectorList_Refresh(aDraw);
}

void cWrkShtTabl::WrkShtTabl_New_Sector() {
  cTablPnl *t = WrkShtTabl_Model();
  if (!t || !CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  if (!EditedResTbl_Find_Location(0, 0)) return;
  const int16_t kind = t->mCaptListKind, id = t->mResID;
  const int16_t n = WrkShtTabl_Add_Sector(t, [&](int32_t aPos, const char *aText) {
    Bug_Str_Long("New StrID = ", aPos);
    const std::u16string w = Wide(aText);
    return StrList_Insert_Res_Str(reinterpret_cast<const UniChar *>(w.c_str()), int32_t(w.size()), kind,
                                  static_cast<uint16_t>(id), aPos, true);
  });
  Bug_Str_Long("New sector = ", n);
  WrkShtTabl_Inval();
  WrkShtTabl_Refresh_List(true);
  WrkShtTabl_Changed("sector added");
}

void cWrkShtTabl::WrkShtTabl_Delete_Sector(int16_t aSector) {
  cTablPnl *t = WrkShtTabl_Model();
  if (!t) return;
  const int16_t kind = t->mCaptListKind, id = t->mResID;
  if (!::WrkShtTabl_Delete_Sector(t, aSector, [&](int32_t aItem) {
        StrList_Delete_Res_Str(kind, static_cast<uint16_t>(id), aItem);
      }))
    return;
  WrkShtTabl_Sheets_Sector_Deleted(this, aSector);
  WrkShtTabl_Inval();
  WrkShtTabl_Refresh_List(true);
  WrkShtTabl_Changed("sector deleted");
}

bool cWrkShtTabl::WrkShtTabl_Move_Sector(int16_t aTarget, int16_t aDragged) {
  cTablPnl *t = WrkShtTabl_Model();
  if (!t) return false;
  const int16_t count = t->Tabl_Num_Sectors();
  if (!::WrkShtTabl_Move_Sector(t, aTarget, aDragged)) return false;
  WrkShtTabl_Sheets_Sector_Moved(this, aTarget, aDragged, count);
  WrkShtTabl_Inval();
  WrkShtTabl_Changed("sector moved");
  return true;
}
