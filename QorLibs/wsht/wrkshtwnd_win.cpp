// The window worksheet: opening on a model, wrapping its utilities, the
// palette, adding and removing utilities, saving and showing the result.
#include "wrkshtwnd.h"

#include "applog.h"
#include "bug.h"
#include "cpan.h"
#include "editedrestbl.h"
#include "editresedit.h"
#include "genrz.h"
#include "pnlcpan.h"
#include "pnldlg.h"
#include "rectpt.h"
#include "reslook.h"
#include "resrwbf.h"
#include "tablpnl.h"
#include "tbxinput.h"
#include "undocmd.h"
#include "wrkshtattrtabl.h"
#include "wrkshtcalc.h"
#include "wrkshtcpan.h"
#include "wrkshtpalcpan.h"
#include "wrkshtpnlcpan.h"
#include "wrkshttabl.h"
#include "wrkshtutil.h"
#include "wrkshtutiltabl.h"

namespace {

constexpr Rect kDefaultRect{40, 40, 520, 400};   // an empty model's worksheet

void WrkshtwndWin_Mark(int16_t aKind, int16_t aId) {
  if (wResEditTbl && !wResEditTbl->EditedResTbl_Find_Res(aKind, static_cast<uint16_t>(aId), true, nullptr))
    wResEditTbl->EditedResTbl_Add_Res(aKind, static_cast<uint16_t>(aId));
}

// Enters the window's definitions in the edited-resource table: the window,
// each utility and each panel's string list.
void Mark_Model(cUWnd *aModel) {
  WrkshtwndWin_Mark(UIDef_UWnd, aModel->mResID);
  for (int16_t i = 1; i <= aModel->mNumUtils; ++i) {
    const int16_t id = aModel->UWnd_Get_ResID(i);
    WrkshtwndWin_Mark(UIDef_Util, id);
    if (dynamic_cast<cCPan *>(aModel->UWnd_Get_Util(i))) WrkshtwndWin_Mark(7, id);
  }
}

// The utility's fields; the worksheet saves a utility where it now is as
// its default place too.
UtilDef Util_Flds(const cUtil *u) {
  UtilDef d = u->Util_Get_Def();
  d.mDefRect = u->mRect;
  return d;
}

std::vector<uint8_t> Stored_Def(int16_t aResID) {
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_Util, static_cast<uint16_t>(aResID), &size);
  std::vector<uint8_t> out;
  if (data) out.assign(data, data + size);
  Res_Release_Data(data);
  return out;
}

}  // namespace

void WrkSht_Init() {
  Pnl_Init();
  bool known = false;
  if (cObj *o = Obj_New_By_Tag(UIDefTag_Tabl, &known)) Obj_Free_Storage(o);
  if (!known) Obj_Register_Maker(UIDefTag_Tabl, Obj_Maker<cTablPnl>);
}

uint16_t WrkSht_Util_Tag(const cUtil *aUtil) {
  if (dynamic_cast<const cPnlCPan *>(aUtil)) return UIDefTag_PnlCPan;
  if (dynamic_cast<const cCPan *>(aUtil)) return UIDefTag_CPan;
  if (dynamic_cast<const cTablPnl *>(aUtil)) return UIDefTag_Tabl;
  return 0;
}

std::vector<uint8_t> WrkSht_Util_Def(cUtil *aUtil) {
  const UtilDef d = Util_Flds(aUtil);
  const uint16_t tag = WrkSht_Util_Tag(aUtil);
  std::vector<uint8_t> out;
  if (auto *t = dynamic_cast<cTablPnl *>(aUtil)) {
    out = WrkSht_Tabl_Def(d, *t);
  } else if (auto *c = dynamic_cast<cCPan *>(aUtil)) {
    const int16_t butts[3] = {c->mDefaultButt, c->mSecondButt, c->mCancelButt};
    // A multi-page panel's pages as its sheets left them.
    auto *p = dynamic_cast<cPnlCPan *>(c);
    out = WrkSht_CPan_Def(tag, d, c->mItems, butts,
                          p ? WrkSht_Pages_Def(p->mPages, p->mPnlVersion, p->mDfltHlpID) : std::vector<uint8_t>{});
  }
  if (out.empty()) {
    // A panel of another byte order is written as it was stored, moved.
    out = Stored_Def(aUtil->mResID);
    if (!WrkSht_Patch_Util_Def(&out, d)) out.clear();
  }
  return out;
}

// ---- the worksheet window ----

void cWrkShtWnd::Obj_Dispose() {
  // No attribute sheet outlives what it edits.
  if (mModel) {
    for (int16_t i = 1; i <= mModel->mNumUtils; ++i) WrkShtAttr_Close_For(mModel->UWnd_Get_Util(i));
    WrkShtAttr_Close_For(mModel);
  }
  for (int16_t i = 1; i <= mNumUtils; ++i) WrkShtAttr_Close_For(UWnd_Get_Util(i));
  if (mPalWnd) {
    Wnd_Close(mPalWnd);
    mPalWnd = nullptr;
    mPalette = nullptr;
  }
  Undo_Drop_Wnd(this);
  cUWnd::Obj_Dispose();   // the worksheet utilities
  if (mModel) mModel->Obj_Dispose();
  mModel = nullptr;
}

bool cWrkShtWnd::Wnd_Click(Pt aPt) {
  if (cUWnd::Wnd_Click(aPt)) return true;   // a border or handle, top-most first
  for (int16_t i = mNumUtils; i >= 1; --i) {
    auto *u = dynamic_cast<cWrkShtUtil *>(UWnd_Get_Util(i));
    if (u && u->mShown && u->mUtilKind == UtilKind_WrkSht && Pt_In_Rect(aPt, u->mRect)) {
      u->WrkShtUtil_Click_Body(aPt, nullptr);
      return true;
    }
  }
  if (!CurUtil_Can_Leave()) return true;
  CurUtil_Leave();
  if (Mouse_Click_Count() < 2) return false;
  // A double click on an empty place brings the palette back.
  if (mPalWnd) {
    Wnd_Create(mPalWnd);
  } else if (WrkSht_Open_Palette(mResID, mModel, this)) {
    WrkSht_Refresh_List(this, false);
    Wnd_Create(mPalWnd);
  }
  return true;
}

void cWrkShtWnd::Wnd_Close_Cmd() {
  if (!CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  if (mPalWnd) {
    Wnd_Close(mPalWnd);
    mPalWnd = nullptr;
    mPalette = nullptr;
  }
  cUWnd::Wnd_Close_Cmd();
}

// ---- opening ----

cUWnd *WrkSht_Get_Model(int16_t aResID, bool aMark) {
  if (cUWnd *m = UWnd_Create_Res(new cUWnd, aResID, nullptr, 0)) {
    UWnd_Load_Utils(m, aMark);
    if (aMark) Mark_Model(m);
    return m;
  }
  // No definition: an empty model with the asked ID.
  auto *m = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_DragTitle | WndStyle_Centre,
                                         Rect{0, 0, 0, 0}, 1, 0));
  if (!m) return nullptr;
  m->mSpare[0] = 0;   // the stored third word
  m->mFlags = UWndFlag_OwnsUtils | UWndFlag_Face3D | UWndFlag_EraseFace;
  m->mModal = 1;
  m->mResID = aResID;
  m->mUWndMark = 1;
  if (aMark) Mark_Model(m);
  return m;
}

// The worksheet's content takes the model window's content rectangle.
static Rect Content_Of(const cUWnd *aModel) {
  const Rect &r = aModel->mRect;
  return r.right - r.left < 40 || r.bottom - r.top < 40 ? kDefaultRect : r;
}

cWrkShtWnd *WrkSht_New_Wnd(cUWnd *aModel, cWrkShtWnd *aStorage) {
  const Rect r = Content_Of(aModel);
  auto *w = static_cast<cWrkShtWnd *>(
      Wnd_New(aStorage ? aStorage : new cWrkShtWnd, WndKind_Doc,
              WndStyle_SysMenu | WndStyle_DragTitle | WndStyle_Sizing | WndStyle_Sizing2, r, 0, 0));
  if (!w) return nullptr;
  w->mModel = aModel;
  w->mResID = aModel->mResID;
  w->mSpare[0] = 2;
  w->mUWndMark = 1;
  w->mFlags = UWndFlag_OwnsUtils | UWndFlag_Face3D | UWndFlag_EraseFace;
  w->mTitle.Str_Set_CStr(("Worksheet " + std::to_string(aModel->mResID)).c_str());
  return w;
}

cUWnd *WrkSht_Open_Palette(int16_t aResID, cUWnd *aModel, cWrkShtWnd *aWnd) {
  auto *pal = new cWrkShtPalCPan;
  auto *list = new cWrkShtUtilTabl;
  cUtil *utils[2] = {pal, list};
  cUWnd *pw = UWnd_Create_Res_Whole(new cUWnd, WrkSht_Pal_ResID, utils, 2);
  if (!pw) return nullptr;
  // An ordinary window owned by the frame: flagged floating, it was never
  // painted beside the worksheet, a document window.
  pal->mList = list;
  pal->mWrkWnd = aWnd;
  pal->mModel = aModel;
  aWnd->mPalette = pal;
  aWnd->mPalWnd = pw;
  pal->WrkShtPal_Show_Model();
  list->mPalette = pal;
  list->mWndResID = aResID;
  list->mModel = aModel;
  list->mWrkWnd = aWnd;
  return pw;
}

void WrkSht_Install() {
  EditRes_Install_Worksheet([](int16_t aKind, uint16_t aId, bool aUseTable) {
    WrkSht_Open(aKind, static_cast<int16_t>(aId), aUseTable);
  });
}

cWrkShtWnd *WrkSht_Open(int16_t, int16_t aResID, bool aMark, cWrkShtWnd *aStorage) {
  WrkSht_Init();
  cUWnd *model = WrkSht_Get_Model(aResID, aMark);
  if (!model) {
    if (aStorage) Obj_Free_Storage(aStorage);
    return nullptr;
  }
  cWrkShtWnd *w = WrkSht_New_Wnd(model, aStorage);
  if (!w) {
    model->Obj_Dispose();
    return nullptr;
  }
  if (WrkSht_Open_Palette(aResID, model, w)) {
    for (int16_t i = 1; i <= model->mNumUtils; ++i)
      if (cUtil *u = model->UWnd_Get_Util(i)) WrkSht_Wrap_Util(w, u, 0, false);
  }
  Wnd_Create(w);
  // Created, a document window's rectangle is its frame's: the content
  // gets the model's size, as Save writes it back.
  if (w->mHWnd) w->Wnd_Set_Rect(Content_Of(model));
  if (w->mPalWnd) Wnd_Create(w->mPalWnd);
  // The log tells what was opened, with how many utilities, for drivers.
  const int32_t v[2] = {aResID, model->mNumUtils};
  AppLog_Line_Nums("worksheet opened ", 2, v);
  return w;
}

// ---- the utilities ----

cWrkShtUtil *WrkSht_Wrap_Util(cWrkShtWnd *aWnd, cUtil *aUtil, int16_t aLine, bool aSelect) {
  cWrkShtUtil *made = nullptr;
  switch (WrkSht_Util_Tag(aUtil)) {
    case UIDefTag_CPan: made = new cWrkShtCPan; break;
    case UIDefTag_PnlCPan: made = new cWrkShtPnlCPan; break;
    case UIDefTag_Tabl: made = new cWrkShtTabl; break;
    default: made = new cWrkShtUtil; break;
  }
  auto *ws = static_cast<cWrkShtUtil *>(Util_New(made, aUtil->mRect, UtilKind_WrkSht));
  if (!ws) return nullptr;
  ws->mResID = aUtil->mResID;
  ws->mWrapped = aUtil;
  if (!aWnd->UWnd_Insert_Util(ws, aUtil->mResID, aLine)) {
    Disp_Obj(ws);
    return nullptr;
  }
  ws->mVisible = !aUtil->mVisible;   // so that the next call acts
  ws->Util_Set_Visible(aUtil->mVisible, true);
  if (aWnd->Wnd_Is_Visible() && ws->mVisible) {
    ws->Util_Show(true);
    ws->Util_Set_Active(aWnd->Wnd_Is_Active());
  }
  if (aSelect) ws->WrkShtUtil_Set_Selected(WrkShtSel_Util, true, true, WrkSht_UtilRec, WrkSht_UtilRec_Len);
  WrkSht_Refresh_List(aWnd, true);
  return ws;
}

cWrkShtUtil *WrkSht_Find_WrkShtUtil(cWrkShtWnd *aWnd, cUtil *aUtil) {
  for (int16_t i = 1; i <= aWnd->mNumUtils; ++i) {
    auto *u = dynamic_cast<cWrkShtUtil *>(aWnd->UWnd_Get_Util(i));
    if (u && u->mUtilKind == UtilKind_WrkSht && u->mWrapped == aUtil) return u;
  }
  return nullptr;
}

void WrkSht_Refresh_List(cWrkShtWnd *aWnd, bool aDraw) {
  cWrkShtUtilTabl *list = aWnd->mPalette ? aWnd->mPalette->mList : nullptr;
  if (!list) return;
  list->Tabl_Set_NumLines(static_cast<uint16_t>(aWnd->mNumUtils));
  if (aDraw && list->mShown && list->mWnd) {
    list->Tabl_Sync_SBar(true);
    list->mWnd->Wnd_Set_Port();
    Wnd_Inval_InsetRect(list->cUtil::mRect, 1, 1);
  }
}

cWrkShtUtil *WrkSht_Add_Util(cWrkShtWnd *aWnd, int16_t aType) {
  if (!CurUtil_Can_Leave()) return nullptr;
  const Rect r = WrkSht_New_Util_Rect(aWnd->Wnd_Get_ContentRect());
  cUtil *u = nullptr;
  switch (aType) {
    case UIDefTag_CPan: u = Util_New(new cCPan, r, UtilKind_CPan); break;
    case UIDefTag_PnlCPan: u = Util_New(new cPnlCPan, r, UtilKind_CPan); break;
    case UIDefTag_Tabl: u = Util_New(new cTablPnl, r, UtilKind_Tabl); break;
    default: return nullptr;
  }
  if (!u) return nullptr;
  u->mResID = 0;
  if (!aWnd->mModel->UWnd_Insert_Util(u, 0, 0)) {
    Disp_Obj(u);
    return nullptr;
  }
  u->Util_Set_Rect(r, 0, false);   // a panel without a definition keeps its place
  cWrkShtUtil *ws = WrkSht_Wrap_Util(aWnd, u, 0, false);
  if (ws && aWnd->mPalette && aWnd->mPalette->mList)
    aWnd->mPalette->mList->Tabl_Edit_Cell(WrkShtList_ID, 1, aWnd->mNumUtils);
  if (ws) aWnd->WrkSht_Note("add", ws);
  return ws;
}

void WrkSht_Remove_Util(cWrkShtWnd *aWnd, cWrkShtUtil *aUtil) {
  // The current command may point at the utility about to go.
  Undo_Clear_Cmd();
  if (CurUtil == aUtil) CurUtil = nullptr;
  cUtil *model = aUtil->mWrapped;
  WrkShtAttr_Close_For(model);
  WrkShtAttr_Close_For(aUtil);
  aWnd->WrkSht_Note("remove", aUtil);
  aWnd->UWnd_Remove_Util(aUtil, false, true);
  if (model) aWnd->mModel->UWnd_Remove_Util(model, false, true);
  WrkSht_Refresh_List(aWnd, true);
}

int16_t WrkSht_Model_Line(cWrkShtWnd *aWnd, int16_t aLine) {
  auto *ws = dynamic_cast<cWrkShtUtil *>(aWnd->UWnd_Get_Util(aLine));
  cUWnd *m = aWnd->mModel;
  if (!ws || !ws->mWrapped || !m) return 0;
  for (int16_t i = 1; i <= m->mNumUtils; ++i)
    if (m->UWnd_Get_Util(i) == ws->mWrapped) return i;
  return 0;
}

namespace {

void WrkshtwndWin_Swap_Lines(cUWnd *aWnd, int16_t aLineA, int16_t aLineB) {
  UWndLine a{}, b{};
  aWnd->mUtilTbl->VLT_Get_Line(aLineA, &a);
  aWnd->mUtilTbl->VLT_Get_Line(aLineB, &b);
  aWnd->mUtilTbl->VLT_Set_Line(aLineA, &b);
  aWnd->mUtilTbl->VLT_Set_Line(aLineB, &a);
}

}  // namespace

bool WrkSht_Swap_Utils(cWrkShtWnd *aWnd, int16_t aLineA, int16_t aLineB, bool aRedraw) {
  cUWnd *m = aWnd->mModel;
  const int16_t n = std::min(aWnd->mNumUtils, m->mNumUtils);
  if (aLineA < 1 || aLineB < 1 || aLineA > n || aLineB > n) return false;
  const int16_t ma = WrkSht_Model_Line(aWnd, aLineA), mb = WrkSht_Model_Line(aWnd, aLineB);
  if (!ma || !mb) return false;
  WrkshtwndWin_Swap_Lines(aWnd, aLineA, aLineB);
  WrkshtwndWin_Swap_Lines(m, ma, mb);
  if (aRedraw) {
    if (cUtil *u = aWnd->UWnd_Get_Util(aLineB); u && u->mShown) {
      aWnd->Wnd_Set_Port();
      Wnd_Inval_Rect(u->mRect);
    }
  }
  aWnd->WrkSht_Note("swap", nullptr);
  return true;
}

// ---- saving and showing ----

bool WrkSht_Save(cWrkShtWnd *aWnd) {
  if (!CurUtil_Can_Leave()) return false;
  cUWnd *m = aWnd->mModel;
  Rect c = aWnd->Wnd_Get_ContentRect();
  if (!(m->mStyle & WndStyle_Centre)) c = aWnd->Wnd_Local_To_Screen_Rect(c);
  m->Wnd_Set_Rect(c);
  if (m->mPosSaveType) Bug_Str_Long("Delete WPos - ResID = ", m->mResID);
  bool ok = false;
  if (cResRWBf *buf = ResRWBf_New(256, true))
    ok = ResRWBf_Put_Obj(buf, UIDef_UWnd, static_cast<uint16_t>(m->mResID), m, true, false) == ErrNone;
  for (int16_t i = 1; i <= m->mNumUtils; ++i) {
    cUtil *u = m->UWnd_Get_Util(i);
    if (!u) continue;
    const std::vector<uint8_t> def = WrkSht_Util_Def(u);
    if (def.empty() || Res_Write_Data(def.data(), static_cast<int32_t>(def.size()), UIDef_Util,
                                      static_cast<uint16_t>(u->mResID), 0, nullptr) != ErrNone)
      ok = false;
  }
  Wnd_Forget_Pos(m);
  if (wResEditTbl && wResEditTbl->mFolder) GenRz_Generate_In(wResEditTbl->mFolder, false, false);
  aWnd->WrkSht_Note(ok ? "save" : "save failed", nullptr);
  return ok;
}

cUWnd *WrkSht_Show(cWrkShtWnd *aWnd, bool aSaveFirst) {
  if (aSaveFirst) WrkSht_Save(aWnd);
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, aWnd->mModel->mResID, nullptr, 0);
  if (!w) return nullptr;
  for (int16_t i = 1; i <= w->mNumUtils; ++i) {
    cUtil *u = w->UWnd_Get_Util(i);
    if (auto *p = dynamic_cast<cPnlCPan *>(u); p && p->PnlCPan_NumPanels() >= 1) p->PnlCPan_Select_Page(1);
    if (auto *t = dynamic_cast<cTablPnl *>(u)) t->Tabl_Set_NumLines(100);
  }
  Wnd_Create(w);
  aWnd->WrkSht_Note("show", w);
  return w;
}
