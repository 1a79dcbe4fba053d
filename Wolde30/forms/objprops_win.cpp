// The Object Properties dialog's window and pages (objprops_win.h).
#include "objprops_win.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applists.h"
#include "applog.h"
#include "ctrlpalmgr.h"
#include "db.h"
#include "dbfpkg.h"
#include "fld.h"
#include "feditlists.h"
#include "fmtcpan.h"
#include "formeditcore.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "imformedit.h"
#include "imformedit_win.h"
#include "imformpal_win.h"
#include "onetomanyfld.h"
#include "look3d.h"
#include "objprops.h"
#include "objpropspages.h"
#include "pict.h"
#include "pictio.h"
#include "pnlcpan.h"
#include "qorform.h"
#include "rectpt.h"
#include "te.h"
#include "uwnd.h"
#include "vlt.h"
#include "watch.h"
#include "wnd.h"

namespace {

enum : int16_t {
  kAppear = 3626, kText = 3628, kStyle = 3629, kStatic = 3630, kDataObj = 3632, kImage = 3634, kTblStyle = 3639,
  kTblData = 3636, kSubFlds = 3637, kTblCols = 3638
};

std::vector<cObjPropsPnlCPan *> gObjpropsWinOpen;

void ObjpropsWin_Log_Nums(const char *aHead, int32_t a, int32_t b = 0) {
  int32_t v[2] = {a, b};
  AppLog_Line_Nums(aHead, 2, v);
}

struct ObjpropsWin_FldLine {
  uint16_t mFileID, mFldID;
  int16_t mType;
};

}  // namespace

// ---- the application's fields -------------------------------------------------------------

std::vector<ObjFld> cIMObjProps::ObjProps_Get_FldList(bool aListFlds, uint16_t aFileID) {
  std::vector<ObjFld> out;
  cDB *db = Form ? Form->QorForm_Get_DB() : nullptr;
  cVLT *t = db ? IMFormEdit_Build_FldTbl(db, true, false, aFileID ? aFileID : 1) : nullptr;
  for (int32_t i = 1; t && i <= t->mNumLines; ++i) {
    ObjpropsWin_FldLine l{};
    if (!t->VLT_Get_Line(i, &l)) continue;
    // Lists and logs are placed as tables, the other fields as data objects.
    IMFormEditCol cols[IMFormEdit_Max_Cols];
    int16_t rowHeight = 0;
    const bool list = IMFormEdit_Kind_Cols(l.mType, cols, &rowHeight) > 0;
    if (list == aListFlds) out.push_back({l.mFileID, l.mFldID, false});
  }
  Disp_Obj(t);
  return out;
}

// A list or log reaches its subfile.
uint16_t cIMObjProps::ObjProps_Link_File(uint16_t aFileID, uint16_t aFldID) {
  cDB *db = Form ? Form->QorForm_Get_DB() : nullptr;
  auto *f = db && aFileID && aFldID ? dynamic_cast<cOneToManyFld *>(db->DB_Get_Fld(aFileID, aFldID)) : nullptr;
  return f ? f->mChildFileID : 0;
}

bool cIMObjProps::ObjProps_Fld_Exists(uint16_t aFileID, uint16_t aFldID) {
  cDB *db = Form ? Form->QorForm_Get_DB() : nullptr;
  return db && db->DB_Get_Fld(aFileID, aFldID) != nullptr;
}

void cIMObjProps::ObjProps_Fld_Text(uint16_t aFileID, uint16_t aFldID, bool aWithType, cStr *aOut) {
  cObjProps::ObjProps_Fld_Text(aFileID, aFldID, false, aOut);
  cDB *db = Form ? Form->QorForm_Get_DB() : nullptr;
  cFld *f = db ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!aWithType || !f || aOut->Str_Is_Empty()) return;
  cStr type;
  f->Fld_Get_TypeName(&type);
  aOut->Str_Append_CStr(" (");
  aOut->Str_Append(&type);
  aOut->Str_Append_CStr(")");
}


// ---- the dialog panel -------------------------------------------------------------------------

void cObjPropsPnlCPan::Obj_Dispose() {
  Watch_Drop(this);
  gObjpropsWinOpen.erase(std::remove(gObjpropsWinOpen.begin(), gObjpropsWinOpen.end(), this), gObjpropsWinOpen.end());
  for (int16_t i = 2; mWnd && i <= mWnd->mNumUtils; ++i) {
    if (auto *p = dynamic_cast<cObjPropsPageCPan *>(mWnd->UWnd_Get_Util(i))) p->mDlg = nullptr;
    if (auto *t = dynamic_cast<cObjTextCPan *>(mWnd->UWnd_Get_Util(i))) t->mDlg = nullptr;
    if (auto *l = dynamic_cast<cSubFldTabl *>(mWnd->UWnd_Get_Util(i))) l->mPage = nullptr;
    if (auto *l = dynamic_cast<cTableColTabl *>(mWnd->UWnd_Get_Util(i))) l->mPage = nullptr;
  }
  cPnlCPan::Obj_Dispose();
}

// The buttons of the pages a selection has are stacked from the top; the
// others are hidden.
void cObjPropsPnlCPan::Util_Will_Show() {
  cPnlCPan::Util_Will_Show();
  int16_t top = -1;
  for (int16_t page = ObjPage_Appear; page <= ObjPage_Data; ++page) {
    const int16_t n = int16_t(PnlPunch_FirstPage + page - 1);
    if (!mProps.ObjProps_Has_Page(page)) {
      CPan_Show_Items(CtlType_PunchB, n, n, 0, false);
      continue;
    }
    CPan_Move_Item_To(CtlType_PunchB, n, Pt{-1, top}, false);
    top = int16_t(mItems.Item_Rect(CtlType_PunchB, n).bottom - 1);
  }
}

int16_t cObjPropsPnlCPan::ObjProps_Data_Util() const {
  switch (mProps.OrigKind) {
    case Ctrl_DBText: return kDataObj;
    case Ctrl_StaticText: return kStatic;
    case Ctrl_Image: return kImage;
    case Ctrl_Table: return kTblData;
    default: return 0;
  }
}

// A table's Data page shows its two lists with it.
int16_t cObjPropsPnlCPan::PnlCPan_Get_NumUtils(int16_t aPage) {
  if (!mProps.ObjProps_Has_Page(aPage)) return 0;
  return aPage == ObjPage_Data && mProps.OrigKind == Ctrl_Table ? 3 : 1;
}

int16_t cObjPropsPnlCPan::PnlCPan_Get_Page_Util(int16_t aPage, int16_t k) {
  if (aPage == ObjPage_Data && mProps.OrigKind == Ctrl_Table) return k == 2 ? kSubFlds : k == 3 ? kTblCols : kTblData;
  switch (aPage) {
    case ObjPage_Appear: return kAppear;
    case ObjPage_Text: return kText;
    case ObjPage_Style: return mProps.OrigKind == Ctrl_Table ? kTblStyle : kStyle;
    case ObjPage_Data: return ObjProps_Data_Util();
    default: return 0;
  }
}

int16_t cObjPropsPnlCPan::PnlCPan_Get_HlpID(int16_t aPage) {
  if (mEditor) switch (aPage) {
      case ObjPage_Appear: return mEditor->FormEdit_Help_ObjPg1();
      case ObjPage_Text: return mEditor->FormEdit_Help_ObjPg2();
      case ObjPage_Style: return mEditor->FormEdit_Help_ObjPg3();
      case ObjPage_Data: return mEditor->FormEdit_Help_ObjPg4();
      default: break;
    }
  return cPnlCPan::PnlCPan_Get_HlpID(aPage);
}

// The log tells where the page's items lie, so that a test reaches them.
bool cObjPropsPnlCPan::PnlCPan_Show_Page() {
  const bool ok = cPnlCPan::PnlCPan_Show_Page();
  ObjpropsWin_Log_Nums("object properties page ", mPnlNum, PnlCPan_Get_Page_Util(mPnlNum, 1));
  ObjProps_Log_Places(mWnd);
  return ok;
}

bool cObjPropsPnlCPan::PnlCPan_Apply() {
  if (!CurUtil_Can_Leave()) return false;
  if (!mEditor || !mProps.ObjProps_Orig()) return false;
  cFormEditCore *core = mEditor->mCore;
  if (mEditor->mWnd) mEditor->mWnd->Wnd_Set_Port();
  core->FormEdit_Inval_Sel();
  TInfo text = mTextPage ? mTextPage->mStyle : TInfo_Make_Keep();
  mProps.ObjProps_Apply(mTextPage ? &text : nullptr);
  if (mEditor->mWnd) mEditor->mWnd->Wnd_Set_Port();
  core->FormEdit_Place_Form();
  core->FormEdit_Inval_Sel();
  DB_Set_Changed(mProps.Form->QorForm_Get_DB(), true);
  // The palettes show the objects' new state: a palette still showing the
  // old one would write it back with its next choice.
  IMFormPal_VDate();
  cFormCtrl *o = mProps.ObjProps_Orig();
  ObjpropsWin_Log_Nums("object properties applied ", o ? o->BorderSize : 0, o ? o->FillColor : 0);
  return cPnlCPan::PnlCPan_Apply();
}

void cObjPropsPnlCPan::PnlCPan_Close() {
  const bool label = mProps.ObjProps_Wants_Label();
  cFormCtrl *orig = mProps.ObjProps_Orig();
  cIMFormEdit *e = mEditor;
  mEditor = nullptr;
  AppLog_Line("object properties closed");
  cPnlCPan::PnlCPan_Close();   // this panel may be gone after this
  if (e && e->mCore) {
    e->mCore->FormEdit_Inval_Sel();
    if (label && orig) e->mCore->FormEdit_Make_Label(orig);
  }
  // The editor's palettes show the objects' new state.
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_VDate_Controls(0, true);
  IMFormPal_Log_Places();
}

// Closing from the editor's side: nothing of the editor is touched again.
void cObjPropsPnlCPan::ObjProps_Close_Now() {
  Watch_Drop(this);
  mEditor = nullptr;
  mProps.Editor = nullptr;
  mProps.Form = nullptr;
  if (mWnd && mWnd->mHWnd) Wnd_Close(mWnd);
}

void cObjPropsPnlCPan::ObjProps_Redraw_Examples() {
  for (int16_t i = 2; mWnd && i <= mWnd->mNumUtils; ++i)
    if (auto *p = dynamic_cast<cObjPropsPageCPan *>(mWnd->UWnd_Get_Util(i))) p->ObjPage_Refresh();
}

void cObjPropsPnlCPan::ObjProps_Flds_Changed() {
  mProps.ObjProps_Flds_Changed();
  for (int16_t i = 2; mWnd && i <= mWnd->mNumUtils; ++i) {
    cUtil *u = mWnd->UWnd_Get_Util(i);
    if (!dynamic_cast<cTableDataCPan *>(u) && !dynamic_cast<cDataObjCPan *>(u)) continue;
    auto *page = static_cast<cObjPropsPageCPan *>(u);
    // A tab order typed into the page and not yet entered stays as typed:
    // the field changed in another window, which took the focus without
    // entering it.
    const int16_t typing = page->CPan_EText_Typing(page->mFocusEText) ? page->mFocusEText : 0;
    cStr typed;
    if (typing) page->mTE->TE_Copy_Text(&typed);
    page->ObjPage_Set_Dialog(this);
    if (typing && page->mFocusEText == typing && page->mTE) {
      page->CPan_Set_EText(typing, &typed);
      page->mTE->mChanged = 1;
    }
  }
  ObjProps_Redraw_Examples();
  const cTableCtrl *t = mProps.ObjProps_Table();
  const auto *d = dynamic_cast<const DBTextCtrl *>(mProps.WorkObj);
  ObjpropsWin_Log_Nums("object properties follow the fields ", t ? t->OneToManyFldID : d ? d->FldID : 0,
           t ? t->TableCtrl_Get_NumCols() : 0);
}

void ObjProps_Flds_Changed(cDB *aDB) {
  const std::vector<cObjPropsPnlCPan *> open = gObjpropsWinOpen;
  for (cObjPropsPnlCPan *p : open)
    if (p->mProps.Form && p->mProps.Form->QorForm_Get_DB() == aDB && p->mProps.HasDataPage) p->ObjProps_Flds_Changed();
}

// The Example box: a copy of the working object (a plain rectangle when
// kinds differ) drawn in the box's middle, 30 pixels inside it.
void ObjProps_Draw_Example(cObjProps *aProps, const Rect &aBox) {
  if (!aProps || !aProps->WorkObj) return;
  Rect box = aBox;
  Look3D_Draw_Inset_Box(&box, true, false);
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(box);
  Gr_Pen_Normal();
  cFormCtrl *storage = aProps->OneKind ? Ctrl_Alloc_Kind(aProps->OrigKind) : new cFormCtrl;
  cFormCtrl *s = Ctrl_New(storage ? storage : new cFormCtrl, aProps->Form);
  if (!s || !aProps->WorkObj->Ctrl_Copy_To(s)) return;
  if (auto *t = dynamic_cast<cTableCtrl *>(s)) {
    t->TableCtrl_Delete_All_Cols();
    t->TableCtrl_Set_Col_Sum(1, Sum_Count, 1);
  }
  Rect r = aBox;
  Rect_Inset(&r, 5, 5);
  Rect_Offset(&r, int16_t(-r.left), int16_t(-r.top));
  Rect inner = r;
  Rect_Inset(&inner, 25, 25);
  s->Ctrl_Set_Rect(inner);
  Gr_Set_Clip_Rect_Inset(aBox, 3, 3);
  Rect to = aBox;
  Rect_Inset(&to, 5, 5);
  s->Ctrl_Map_Frame(r, to);
  s->ClipToForm = 0;
  s->Ctrl_Draw();
  Disp_Obj(s);
  Gr_Clip_To_Port();
}

// ---- opening and closing ------------------------------------------------------------------------

namespace {

void ObjpropsWin_Log_Item(cUWnd *aWnd, cCPan *aPan, const char *aHead, int16_t aType, int16_t aNum) {
  if (!aWnd || !aWnd->mHWnd || !aPan) return;
  Rect r = aPan->mItems.Item_Rect(aType, aNum);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(aWnd->mHWnd, &p);
  int32_t v[4] = {aType, aNum, p.x, p.y};
  AppLog_Line_Nums(aHead, 4, v);
}

// A list's cells of its first line, by sector.
void Log_List_Cells(cUWnd *aWnd, cTablPnl *aList) {
  if (!aWnd->mHWnd || !aList->mShown) return;
  for (int16_t s = 1; s <= aList->Tabl_Num_Sectors(); ++s) {
    Rect r = aList->Tabl_Get_Cell_Rect(s, 1, 1, false);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(aWnd->mHWnd, &p);
    int32_t v[4] = {aList->mResID, s, p.x, p.y};
    AppLog_Line_Nums("props cell ", 4, v);
  }
}

}  // namespace

void ObjProps_Log_Places(cUWnd *aWnd) {
  if (!aWnd) return;
  for (int16_t i = 1; i <= aWnd->mNumUtils; ++i) {
    if (auto *l = dynamic_cast<cTablPnl *>(aWnd->UWnd_Get_Util(i))) Log_List_Cells(aWnd, l);
    auto *p = dynamic_cast<cCPan *>(aWnd->UWnd_Get_Util(i));
    if (!p || !p->mVisible) continue;
    for (int16_t t = CtlType_EText; t <= CtlType_User; ++t)
      for (int16_t n = 1; n <= p->mItems.Items_Count(t); ++n)
        if (p->CPan_Is_Item_Visible(t, n)) {
          char head[48];
          snprintf(head, sizeof head, "props item %d ", int(p->mResID));
          ObjpropsWin_Log_Item(aWnd, p, head, t, n);
        }
  }
}

namespace {
// The object left its form (deleted, cut, undone away), the form went, or
// the editor did: the dialog closes without touching any of them again.
void ObjProps_Target_Gone(void *aWatcher, const void *aObj, uint32_t, int16_t) {
  auto *p = static_cast<cObjPropsPnlCPan *>(aWatcher);
  AppLog_Line(aObj == p->mEditor ? "object properties closed with its editor"
                                 : "object properties closed: its object is gone");
  p->ObjProps_Close_Now();
}
}  // namespace

bool ObjProps_Open(cFormCtrl *aObj, cIMFormEdit *aEditor) {
  if (!aEditor || !aEditor->mCore || !aEditor->FormEdit_Form()) return false;
  auto *dlg = new cObjPropsPnlCPan;
  if (!dlg->mProps.ObjProps_Setup(aEditor->mCore, aObj)) {
    AppLog_Line("object properties not opened");
    delete dlg;
    return false;
  }
  dlg->mEditor = aEditor;
  auto *appear = new cObjAppearCPan;
  auto *text = new cObjTextCPan;
  auto *style = new cObjStyleCPan;
  auto *stat = new cStaticTextOptCPan;
  auto *data = new cDataObjCPan;
  auto *image = new cImageSizeCPan;
  auto *tblStyle = new cTableStyleCPan;
  auto *tblData = new cTableDataCPan;
  auto *subFlds = new cSubFldTabl;
  auto *tblCols = new cTableColTabl;
  cUtil *utils[11] = {dlg, appear, text, style, stat, data, image, tblStyle, tblData, subFlds, tblCols};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, ObjProps_WndID, utils, 11);
  if (!w) {
    AppLog_Line("object properties not opened");
    return false;
  }
  dlg->mTextPage = dlg->mProps.HasTextPage ? text : nullptr;
  tblData->TableData_Set_Lists(subFlds, tblCols);
  for (cObjPropsPageCPan *p :
       std::initializer_list<cObjPropsPageCPan *>{appear, style, stat, data, image, tblStyle, tblData})
    p->ObjPage_Set_Dialog(dlg);
  text->ObjText_Setup(dlg);
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return false;
  }
  cStr title;
  title.Str_Get_StrList_Item(6, ObjProps_Title_List, dlg->mProps.ObjProps_Title_Item());
  w->Wnd_Set_Title(&title);
  gObjpropsWinOpen.push_back(dlg);
  Watch_Add(dlg, dlg->mProps.Form, dlg->mProps.OrigID, ObjProps_Target_Gone);
  Watch_Add(dlg, aEditor, 0, ObjProps_Target_Gone);
  dlg->PnlCPan_Select_Page(ObjPage_Appear);
  ObjpropsWin_Log_Nums("object properties opened ", dlg->mProps.OrigKind, dlg->mProps.ObjProps_Title_Item());
  ObjProps_Log_Places(w);
  return true;
}

cUWnd *ObjProps_Front_Wnd() { return gObjpropsWinOpen.empty() ? nullptr : gObjpropsWinOpen.back()->mWnd; }
