// The utility window, the current utility and the key routing's part of it.
#include "uwnd.h"

#include <vector>

#include "grshape.h"
#include "rwbf.h"
#include "grstate.h"
#include "msgloop.h"
#include "rectpt.h"
#include "reslook.h"
#include "te.h"
#include "uapp.h"
#include "uidefput.h"
#include "utilnav.h"
#include "vlt.h"

cUtil *CurUtil = nullptr;

namespace {
// The docked palette the user works in (null: none).
const cWnd *gWorkDock = nullptr;
bool Is_Dock(const cWnd *aWnd) { return aWnd && (aWnd->mStyle & WndStyle_Child); }

UWndLine *Line_Of(cVLT *aTbl, int16_t i) {
  if (!aTbl || i < 1 || i > aTbl->mNumLines) return nullptr;
  return reinterpret_cast<UWndLine *>(aTbl->VLT_Get_LinePtr(i));
}

// The three-dimensional face of a dialog; the look's own face comes with
// the look itself, until then the system's button face is the colour.
void Prepare_Face(const Rect &aContent, bool aErase) {
  if (!aErase) return;
  Gr_Set_Pat(0);
  Gr_Set_Color(GetSysColor(COLOR_BTNFACE));
  Gr_Paint_Rect(aContent);
}

// The utility fields of a kind 3 definition, whichever panel class wrote it.
ErrCd Read_Util_Def(int16_t aResID, UtilDef *aOut, uint16_t *aTag) {
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_Util, static_cast<uint16_t>(aResID), &size);
  if (!data) return UIDefErr_Short;
  const UIDefBytes bytes{data, size, Byte_Little};
  ErrCd err = UIDef_Panel_Tag(bytes, aTag);
  if (!err) {
    switch (*aTag) {
      case UIDefTag_CPan: {
        CPanDef d;
        if (!(err = UIDef_Read_CPan(bytes, &d))) *aOut = d.mUtil;
        break;
      }
      case UIDefTag_PnlCPan: {
        PnlCPanDef d;
        if (!(err = UIDef_Read_PnlCPan(bytes, &d))) *aOut = d.mCPan.mUtil;
        break;
      }
      case UIDefTag_Tabl: {
        TablDef d;
        if (!(err = UIDef_Read_Tabl(bytes, &d))) *aOut = d.mUtil;
        break;
      }
      default: err = UIDefErr_Form;
    }
  }
  Res_Release_Data(data);
  return err;
}
}  // namespace

void cUWnd::Obj_Init() {
  cWnd::Obj_Init();
  mUWndMark = 1;
  mFlags = UWndFlag_OwnsUtils;
  mUWndVersion = UWnd_Version;
}

void cUWnd::Obj_Dispose() {
  if (gWorkDock == this) gWorkDock = nullptr;
  if (mFlags & UWndFlag_OwnsUtils) UWnd_Dispose_Utils();
  else if (mUtilTbl) Disp_Obj(mUtilTbl);
  mUtilTbl = nullptr;
  cWnd::Obj_Dispose();
}

void cUWnd::UWnd_Dispose_Utils() {
  for (int16_t i = 1; mUtilTbl && i <= mUtilTbl->mNumLines; ++i) {
    UWndLine *l = Line_Of(mUtilTbl, i);
    if (l && l->mUtil) {
      cUtil *u = l->mUtil;
      l->mUtil = nullptr;
      Disp_Obj(u);
    }
  }
  if (mUtilTbl) Disp_Obj(mUtilTbl);
  mUtilTbl = nullptr;
  mNumUtils = 0;
}

// ---- the stream form of a definition ----

// The whole definition goes through the one writer of its stored form:
// the window's fields are not put by cWnd's writer first.
ErrCd cUWnd::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  if (ErrCd err = cGrOwner::Obj_PutFlds_RWBf(aBuf)) return err;
  std::vector<int16_t> ids;
  for (int16_t i = 1; i <= mNumUtils; ++i) ids.push_back(UWnd_Get_ResID(i));
  UIDefWtr w;
  UIDef_Put_UWnd_Flds(w, Wnd_Get_Def(), ids.data(), static_cast<int16_t>(ids.size()), mFlags);
  return mErr = aBuf->RWBf_Put_Bytes(nullptr, 0, w.mB.data(), static_cast<int32_t>(w.mB.size()));
}

ErrCd cUWnd::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  if (ErrCd err = cWnd::Obj_GetFlds_RWBf(aBuf)) return err;
  uint32_t version = 0;
  int16_t count = 0;
  if (ErrCd err = aBuf->RWBf_Get_ULong(&version)) return mErr = err;
  if (ErrCd err = aBuf->RWBf_Get_Short(&count)) return mErr = err;
  if (version != UWnd_Version) return mErr = UIDefErr_Form;
  if (count < 0 || int64_t(count) * 2 > aBuf->RWBf_Bytes_Left()) return mErr = UIDefErr_Count;
  mUWndVersion = version;
  UWnd_Dispose_Utils();
  for (int16_t i = 0; i < count; ++i) {
    int16_t id = 0;
    if (ErrCd err = aBuf->RWBf_Get_Short(&id)) return mErr = err;
    if (!UWnd_Insert_Util(nullptr, id, 0)) return mErr = ErrStream;
  }
  return mErr = aBuf->RWBf_Get_ULong(&mFlags);
}

// ---- events to the current utility ----

void cUWnd::Wnd_Do_Char() {
  if (CurUtil) CurUtil->Util_Do_Char();
}
bool cUWnd::Wnd_Do_KeyDown() { return CurUtil && CurUtil->Util_Do_KeyDown(); }
bool cUWnd::Wnd_Enable_EditItems() { return CurUtil_Enable_EditItems(); }
bool cUWnd::Wnd_Enable_PasteItem() { return CurUtil_Enable_PasteItem(); }
bool cUWnd::Wnd_Do_EditCmd(int16_t aCmd) { return CurUtil_Do_EditCmd(aCmd); }
bool cUWnd::Wnd_Do_Paste() { return CurUtil_Do_Paste(); }

// ---- events to the utilities ----

void cUWnd::Wnd_Active_Changed(bool aActive) { UWnd_Set_Utils_Active(aActive); }
void cUWnd::Wnd_Shown() { UWnd_Show_Utils(); }
void cUWnd::Wnd_Will_Close() { UWnd_Hide_Utils(); }

void cUWnd::UWnd_Set_Utils_Active(bool aActive) {
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (cUtil *u = UWnd_Get_Util(i)) u->Util_Set_Active(aActive);
}

void cUWnd::UWnd_Show_Utils() {
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (cUtil *u = UWnd_Get_Util(i)) u->Util_Show(false);
  Wnd_Set_Port();
  Wnd_Draw_Update();
  UWnd_Set_Utils_Active(true);
}

void cUWnd::UWnd_Hide_Utils() {
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (cUtil *u = UWnd_Get_Util(i)) u->Util_Hide();
}

void cUWnd::Wnd_Draw_Content() {
  if (mFlags & UWndFlag_Face3D) Prepare_Face(Wnd_Get_ContentRect(), (mFlags & UWndFlag_EraseFace) != 0);
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (cUtil *u = UWnd_Get_Util(i)) u->Util_Draw();
}

void cUWnd::Wnd_Layout() {
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (cUtil *u = UWnd_Get_Util(i)) u->Util_Layout();
}

bool cUWnd::Wnd_Click(Pt aPt) {
  for (int16_t i = mNumUtils; i >= 1; --i)
    if (cUtil *u = UWnd_Get_Util(i); u && u->Util_Click_At(aPt)) return true;
  return false;
}

bool cUWnd::Wnd_Set_Cursor(Pt aPt) {
  for (int16_t i = mNumUtils; i >= 1; --i)
    if (cUtil *u = UWnd_Get_Util(i); u && u->Util_Cursor_At(aPt)) return true;
  return false;
}

bool cUWnd::Wnd_MouseWheel(int16_t aDir, Pt aScreenPt) {
  if (!Wnd_Is_Active()) return false;
  const Pt p = Wnd_Screen_To_Local_Pt(aScreenPt);
  for (int16_t i = 1; i <= mNumUtils; ++i) {
    cUtil *u = UWnd_Get_Util(i);
    if (u && u->mShown && u->mActive && Pt_In_Rect(p, u->mRect) && u->Util_MouseWheel(aDir, p)) return true;
  }
  return false;
}

bool cUWnd::Wnd_Context_Click(Pt aPt) {
  for (int16_t i = 1; i <= mNumUtils; ++i) {
    cUtil *u = UWnd_Get_Util(i);
    if (u && u->mShown && u->mActive && Pt_In_Rect(aPt, u->mRect) && u->Util_Context_Click(aPt)) return true;
  }
  return false;
}

// ---- the table ----

bool cUWnd::UWnd_Insert_Util(cUtil *aUtil, int16_t aResID, int16_t aPos) {
  if (!mUtilTbl) mUtilTbl = VLT_New(new cVLT, int16_t(sizeof(UWndLine)));
  if (!mUtilTbl) return false;
  int32_t at = (aPos <= 0 || aPos > mUtilTbl->mNumLines) ? mUtilTbl->mNumLines + 1 : aPos;
  UWndLine line{aUtil, aResID};
  if (!mUtilTbl->VLT_Insert_Line(at, &line)) return false;
  mNumUtils = int16_t(mUtilTbl->mNumLines);
  if (aUtil) aUtil->Util_Set_Wnd(this);
  return true;
}

void cUWnd::UWnd_Remove_Util_At(int16_t aIndex, bool aNotify, bool aDispose) {
  UWndLine *l = Line_Of(mUtilTbl, aIndex);
  if (!l) return;
  cUtil *u = l->mUtil;
  if (u && Wnd_Is_Visible() && u->mShown) u->Util_Hide();
  mUtilTbl->VLT_Delete_Line(aIndex);
  mNumUtils = int16_t(mUtilTbl->mNumLines);
  if (!u) return;
  if (aNotify) u->Util_Notify(UtilNote_Removed, nullptr);
  if (aDispose) Disp_Obj(u);
}

void cUWnd::UWnd_Remove_Util(cUtil *aUtil, bool aNotify, bool aDispose) {
  int16_t i = UWnd_Index_Of(aUtil);
  if (i) UWnd_Remove_Util_At(i, aNotify, aDispose);
}

cUtil *cUWnd::UWnd_Get_Util(int16_t aIndex) {
  UWndLine *l = Line_Of(mUtilTbl, aIndex);
  return l ? l->mUtil : nullptr;
}

int16_t cUWnd::UWnd_Get_ResID(int16_t aIndex) {
  UWndLine *l = Line_Of(mUtilTbl, aIndex);
  return l ? l->mResID : 0;
}

int16_t cUWnd::UWnd_Find_UtilIndex(int16_t aResID) {
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (UWndLine *l = Line_Of(mUtilTbl, i); l && l->mResID == aResID) return i;
  return NilShort;
}

int16_t cUWnd::UWnd_Index_Of(cUtil *aUtil) {
  for (int16_t i = 1; aUtil && i <= mNumUtils; ++i)
    if (UWndLine *l = Line_Of(mUtilTbl, i); l && l->mUtil == aUtil) return i;
  return 0;
}

cUtil *cUWnd::UWnd_Find_Util(int16_t aResID) {
  int16_t i = UWnd_Find_UtilIndex(aResID);
  return i == NilShort ? nullptr : UWnd_Get_Util(i);
}

void cUWnd::UWnd_Show_Util(int16_t aResID, bool aVisible, bool aDrawNow) {
  int16_t i = UWnd_Find_UtilIndex(aResID);
  if (i != NilShort) UWnd_Show_Util_Range(i, i, 0, aVisible, aDrawNow);
}

void cUWnd::UWnd_Show_Util_Range(int16_t aFirst, int16_t aLast, int16_t aExcept, bool aVisible, bool aDrawNow) {
  for (int16_t i = aFirst; i <= aLast; ++i)
    if (cUtil *u = UWnd_Get_Util(i); u && i != aExcept) u->Util_Set_Visible(aVisible, false);
  if (!aVisible || !aDrawNow) return;
  Wnd_Set_Port();
  Wnd_Draw_Update();
  for (int16_t i = aFirst; i <= aLast; ++i)
    if (cUtil *u = UWnd_Get_Util(i); u && i != aExcept) u->Util_Set_Active(true);
}

void cUWnd::UWnd_Sync_ResIDs() {
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (UWndLine *l = Line_Of(mUtilTbl, i); l && l->mUtil) l->mUtil->Util_Set_ResID(l->mResID);
}

cUtil *cUWnd::UWnd_Get_Focused_Util() {
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (cUtil *u = UWnd_Get_Util(i); u && u->Util_Is_Focused()) return u;
  return nullptr;
}

bool cUWnd::UWnd_Can_Leave(bool aLeave) {
  cUtil *u = UWnd_Get_Focused_Util();
  if (!u) return true;
  if (!u->Util_Can_Leave()) return false;
  if (aLeave) u->Util_Leave();
  return true;
}

namespace {
int16_t Chain_Link(void *aCtx, int16_t aLine, int16_t aDir) {
  cUtil *u = static_cast<cUWnd *>(aCtx)->UWnd_Get_Util(aLine);
  return u ? u->Util_Get_FocusLink(aDir) : Focus_End;
}
bool Chain_Takes(void *aCtx, int16_t aLine, int16_t aDir) {
  cUtil *u = static_cast<cUWnd *>(aCtx)->UWnd_Get_Util(aLine);
  return u && u->mShown && u->mVisible && u->mActive && u->Util_Take_Focus(aDir);
}
}  // namespace

bool cUWnd::UWnd_Move_Focus(int16_t aDir) {
  if (!CurUtil) return false;
  int16_t cur = UWnd_Index_Of(CurUtil);
  if (!cur) return false;
  FocusChain chain{mNumUtils, Chain_Link, Chain_Takes, this};
  return Focus_Chain_Move(chain, cur, aDir) != 0;
}

cUWnd *UWnd_Create_Res_Whole(cUWnd *aWnd, int16_t aResID, cUtil *const *aUtils, int16_t aCount) {
  cUWnd *w = UWnd_Create_Res(aWnd, aResID, aUtils, aCount);
  bool whole = w != nullptr;
  for (int16_t i = 0; i < aCount; ++i)
    if (!w || w->UWnd_Get_Util(static_cast<int16_t>(i + 1)) != aUtils[i]) {
      if (aUtils[i]) Obj_Free_Storage(aUtils[i]);
      whole = false;
    }
  if (!whole) {
    if (w) w->Obj_Dispose();
    return nullptr;
  }
  UWnd_Load_Utils(w, false);
  return w;
}

cUWnd *UWnd_Create_Res(cUWnd *aWnd, int16_t aResID, cUtil *const *aUtils, int16_t aCount) {
  if (!aWnd) return nullptr;
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_UWnd, static_cast<uint16_t>(aResID), &size);
  UWndDef def;
  ErrCd err = data ? UIDef_Read_UWnd(UIDefBytes{data, size, Byte_Little}, &def) : UIDefErr_Short;
  if (err || !Obj_Finish_New(aWnd)) {
    if (data) Res_Release_Data(data);
    if (err) Obj_Free_Storage(aWnd);
    return nullptr;
  }
  aWnd->Wnd_Set_Def(def.mWnd);
  aWnd->mResID = aResID;
  aWnd->mUWndMark = 1;
  aWnd->mUWndVersion = def.mVersion;
  aWnd->mFlags = def.mFlags;
  for (int16_t i = 1; i <= def.mNumUtils; ++i) aWnd->UWnd_Insert_Util(nullptr, UWndDef_Util_ID(def, i), 0);
  Res_Release_Data(data);
  for (int16_t i = 1; i <= aWnd->mNumUtils && i <= aCount; ++i) {
    cUtil *u = aUtils[i - 1];
    UtilDef ud;
    uint16_t tag = 0;
    if (!u || Read_Util_Def(aWnd->UWnd_Get_ResID(i), &ud, &tag) || !Obj_Finish_New(u)) continue;
    u->Util_Set_Def(ud);
    Line_Of(aWnd->mUtilTbl, i)->mUtil = u;
    u->Util_Set_Wnd(aWnd);
  }
  return aWnd;
}

void UWnd_Load_Utils(cUWnd *aWnd, bool) {
  for (int16_t i = 1; aWnd && i <= aWnd->mNumUtils; ++i) {
    UWndLine *l = Line_Of(aWnd->mUtilTbl, i);
    if (!l || l->mUtil) continue;
    UtilDef ud;
    uint16_t tag = 0;
    if (Read_Util_Def(l->mResID, &ud, &tag)) continue;
    cObj *o = wApp->UApp_New_Obj(static_cast<int16_t>(tag));
    cUtil *u = dynamic_cast<cUtil *>(o);
    if (!u) {
      if (o) Obj_Free_Storage(o);
      continue;
    }
    if (!Obj_Finish_New(u)) continue;
    u->Util_Set_Def(ud);
    l->mUtil = u;
    u->Util_Set_Wnd(aWnd);
  }
}

// ---- the current utility ----

bool CurUtil_Can_Leave() { return !CurUtil || CurUtil->Util_Can_Leave(); }
void CurUtil_Leave() {
  if (CurUtil) CurUtil->Util_Leave();
}
void CurUtil_Signal(int16_t aFlag) {
  if (CurUtil) CurUtil->Util_Redraw_Focus(aFlag);
}
bool CurUtil_Enable_EditItems() { return CurUtil && CurUtil->Util_Enable_EditItems(); }
bool CurUtil_Enable_PasteItem() { return CurUtil && CurUtil->Util_Enable_PasteItem(); }
bool CurUtil_Do_EditCmd(int16_t aCmd) { return CurUtil && CurUtil->Util_Do_EditCmd(aCmd); }
bool CurUtil_Do_Paste() { return CurUtil && CurUtil->Util_Do_Paste(); }

namespace {
struct PtrLine {
  void *mPtr;
  uint8_t mActive;
};
}  // namespace

void CurUtil_Push(cVLT *aList) {
  if (!aList) return;
  PtrLine util{CurUtil, 0}, te{CurTE, 0};
  aList->VLT_Insert_Line(aList->mNumLines + 1, &util);
  aList->VLT_Insert_Line(aList->mNumLines + 1, &te);
  CurUtil = nullptr;
  CurTE = nullptr;
}

void CurUtil_Pop(cVLT *aList) {
  if (!aList || aList->mNumLines < 2) return;
  PtrLine te{}, util{};
  aList->VLT_Pop_Line(aList->mNumLines, &te);
  aList->VLT_Pop_Line(aList->mNumLines, &util);
  CurTE = static_cast<cTE *>(te.mPtr);
  CurUtil = static_cast<cUtil *>(util.mPtr);
}

bool Util_May_Be_Current(const cUtil *aUtil) { return !aUtil || !Is_Dock(aUtil->mWnd) || aUtil->mWnd == gWorkDock; }

void UWnd_Note_Press(cWnd *aWnd) { gWorkDock = Is_Dock(aWnd) ? aWnd : nullptr; }

void UWnd_Note_Activated(cWnd *aWnd) {
  if (Is_Dock(aWnd)) return;
  gWorkDock = nullptr;
  if (!CurUtil || !Is_Dock(CurUtil->mWnd)) return;
  cUtil *u = CurUtil;
  CurUtil = nullptr;
  u->Util_Leave();
}

void UApp_Set_KeyHandled(bool aHandled) { wKeyHandled = aHandled ? 1 : 0; }

namespace {
struct FindShown {
  int16_t mKind;
  int16_t mVisMode;
  UtilTestProc mTest;
  void *mData;
  cUtil *mFound = nullptr;
};
bool Find_In_Wnd(cWnd *w, void *aData) {
  FindShown &f = *static_cast<FindShown *>(aData);
  if (w->mUWndMark != 1) return false;
  cUWnd *uw = static_cast<cUWnd *>(w);
  for (int16_t i = 1; i <= uw->mNumUtils; ++i) {
    cUtil *u = uw->UWnd_Get_Util(i);
    if (!u || !u->mShown) continue;
    if (f.mKind != UtilKind_Any && u->mUtilKind != f.mKind) continue;
    if ((f.mVisMode == 1 && !u->mActive) || (f.mVisMode == 2 && u->mActive)) continue;
    if (f.mTest && !f.mTest(u, f.mData)) continue;
    f.mFound = u;
    return true;
  }
  return false;
}
}  // namespace

cUtil *Util_Find_Shown_Test(int16_t aUtilKind, int16_t aVisMode, UtilTestProc aTest, void *aData) {
  FindShown f{aUtilKind, aVisMode, aTest, aData};
  Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Find_In_Wnd, &f);
  return f.mFound;
}

cUtil *Util_Find_Shown(int16_t aUtilKind, int16_t aVisMode) {
  return Util_Find_Shown_Test(aUtilKind, aVisMode, nullptr, nullptr);
}

// ---- the key routing ----

namespace {
int16_t Route_Nav_Dir() { return CurUtil ? CurUtil->Util_Get_NavDir() : 0; }
void Route_Move_Focus(int16_t aDir) {
  if (!CurUtil || CurUtil->Util_Move_Focus(aDir)) return;
  if (CurUtil->mWnd) CurUtil->mWnd->UWnd_Move_Focus(aDir);
}
bool Route_KeyDown() {
  if (CurUtil && CurUtil->mWnd) return CurUtil->mWnd->Wnd_Do_KeyDown();
  return Wnd_Front_KeyDown();
}
bool Route_Char() {
  if (CurUtil && CurUtil->mWnd) {
    CurUtil->mWnd->Wnd_Do_Char();
    return true;
  }
  return Wnd_Front_Char();
}
bool UwndWin_Always(cWnd *, void *) { return true; }
bool Route_Has_Window() { return Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, UwndWin_Always, nullptr) != nullptr; }
}  // namespace

void Util_Install_KeyRoute() {
  KeyRoute r = Key_Route();
  r.mUtil_Nav_Dir = Route_Nav_Dir;
  r.mUtil_Move_Focus = Route_Move_Focus;
  r.mWnd_Do_KeyDown = Route_KeyDown;
  r.mWnd_Do_Char = Route_Char;
  r.mHas_Window = Route_Has_Window;
  Key_Install_Route(r);
}
