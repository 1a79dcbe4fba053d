// The form view (formview.h): layout and scrolling, entry through clicks,
// keys and focus movement, committing and ending entries, redraws of
// dependent objects, the context menu, hover help and one-page printing.
#include "formview.h"

#include <windows.h>

#include "applog.h"
#include "bug.h"
#include "contextmenu.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "fld.h"
#include "formmgr.h"
#include "grshape.h"
#include "grstate.h"
#include "link.h"
#include "linkdlg.h"
#include "linkwin.h"
#include "look3d.h"
#include "menucmds.h"
#include "msgbox.h"
#include "msgloop.h"
#include "printobjw.h"
#include "lrbf.h"
#include "qorform.h"
#include "rectpt.h"
#include "stddlg.h"
#include "tablectrl.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "te.h"
#include "undocmd.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelin.h"
#include "zeppelinwnd.h"

namespace {

constexpr int16_t kIBeam = 32513;
constexpr int16_t kBarOptions = SBarNew_Proportional | SBarNew_LiveTrack;

void Note_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow, void *aArg) {
  static_cast<cFormView *>(aArg)->FormView_Fld_Changed(aFileID, aFldID, aRow);
}

bool Is_Data(cFormCtrl *c) { return c && c->Ctrl_Get_Kind() == Ctrl_DBText; }

// The view as the objects see it in a context click.
class cFormViewCtx : public cFormCtxView {
 public:
  explicit cFormViewCtx(cFormView *aView) : mView(aView) {}
  int16_t FormCtx_Track_Menu(int16_t aList, Pt aPt) override { return mView->FormCtx_Track_Menu(aList, aPt); }
  bool FormCtx_Has_Editor() override { return mView->mTE != nullptr; }
  void FormCtx_Edit_Cmd(int16_t aItem) override { mView->FormCtx_Edit_Cmd(aItem); }
  bool FormCtx_Can_Edit() override { return mView->FormCtx_Can_Edit(); }
  bool FormCtx_Link_Cmd(int16_t aItem, cLink *aLink) override { return mView->FormCtx_Link_Cmd(aItem, aLink); }
  void FormCtx_Value_Stored(uint16_t aFileID, uint16_t aFldID, int32_t aRow) override {
    mView->FormCtx_Value_Stored(aFileID, aFldID, aRow);
  }

 private:
  cFormView *mView;
};
bool Is_Table(cFormCtrl *c) { return c && c->Ctrl_Get_Kind() == Ctrl_Table; }

}  // namespace

cFormView *FormView_New(cFormView *aView, cQorForm *aForm, const Rect &aRect, int16_t aResID) {
  if (!aView) return nullptr;
  if (!aForm) {
    Disp_Obj(aView);
    return nullptr;
  }
  if (!Util_New(aView, aRect, 0)) return nullptr;
  aView->Util_Set_ResID(aResID);
  aView->Form = aForm;
  // The objects invalidate through the current port's window.
  Form_Set_Inval_Proc(Wnd_Inval_Rect);
  return aView;
}

void cFormView::Obj_Dispose() {
  if (CurUtil == this) CurUtil = nullptr;
  mEntry.FormEntry_Clear();
  Disp_Obj(VSBar);
  Disp_Obj(HSBar);
  VSBar = HSBar = nullptr;
  cUtil::Obj_Dispose();
}

void cFormView::Util_Set_Wnd(cUWnd *aWnd) { cUtil::Util_Set_Wnd(aWnd); }

// ---- layout -----------------------------------------------------------------------------
Rect cFormView::FormView_Get_Content_Rect() {
  Rect wc = mWnd ? mWnd->Wnd_Get_ContentRect() : mRect;
  return FormView_Content_Rect(wc, static_cast<int16_t>(GetSystemMetrics(SM_CYHSCROLL)),
                               static_cast<int16_t>(GetSystemMetrics(SM_CXVSCROLL)));
}

Rect cFormView::FormView_Get_Visible_Rect() { return FormView_Visible_Rect(FormView_Get_Content_Rect()); }

Rect cFormView::FormView_Get_Form_Frame() {
  return FormView_Form_Frame(Form->QorForm_Get_Rect(), FormView_Get_Visible_Rect(), XScroll, YScroll);
}

void cFormView::FormView_Update_Layout(bool aResetRanges) {
  if (!mWnd || !Form) return;
  mRect = mWnd->Wnd_Get_ContentRect();
  const Rect vis = FormView_Get_Visible_Rect();
  const Rect frame = FormView_Get_Form_Frame();
  Form->QorForm_Set_Frame(vis, Pt{frame.left, frame.top}, true);
  if (aResetRanges && VSBar && HSBar) {
    VSBar->BSBar_Set_Sizes(vis.bottom - vis.top - 1, frame.bottom - frame.top - 1);
    HSBar->BSBar_Set_Sizes(vis.right - vis.left - 1, frame.right - frame.left - 1);
  }
  if (!mTE) return;
  FormEditTarget t;
  if (!mEntry.FormEntry_Get(&t)) return;
  cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(t.Pos);
  if (mEntry.EditMode == FormEdit_Data && Is_Data(c)) c->Ctrl_Place_Editor(mTE);
  if (mEntry.EditMode == FormEdit_Cell && Is_Table(c))
    static_cast<cTableCtrl *>(c)->TableCtrl_Place_Editor(t.Col, t.Row, mTE);
}

void cFormView::FormView_Make_Bars() {
  if (VSBar || !mWnd) return;
  const Rect c = FormView_Get_Content_Rect();
  VSBar = static_cast<cFormViewSBar *>(
      BSBar_New(new cFormViewSBar, c, mWnd, c, SBar_Vert, kBarOptions, FormView_Arrow_Step, NilShort));
  HSBar = static_cast<cFormViewSBar *>(
      BSBar_New(new cFormViewSBar, c, mWnd, c, SBar_Horz, kBarOptions, FormView_Arrow_Step, NilShort));
  if (VSBar) VSBar->mView = this;
  if (HSBar) HSBar->mView = this;
  FormView_Fit_Bars();
}

void cFormView::FormView_Fit_Bars() {
  const Rect c = FormView_Get_Content_Rect();
  for (cFormViewSBar *b : {VSBar, HSBar}) {
    if (!b) continue;
    b->mContRect = FormView_Visible_Rect(c);
    b->SBar_Place(c, Pt{0, 0}, Pt{0, 0}, false);
  }
}

void cFormView::Util_Will_Show() {
  FormView_Make_Bars();
  if (mWnd) mWnd->Wnd_Set_Port();
  FormView_Update_Layout(true);
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(mVisible != 0);
}

void cFormView::Util_Shown_Changed(bool aShown) {
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(aShown);
}

void cFormView::Util_Layout() {
  FormView_Fit_Bars();
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(false);
  FormView_Update_Layout(true);
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(mShown != 0);
}

void cFormView::FormView_Scroll_Into_View(const Rect &aRect) {
  const Rect c = FormView_Get_Content_Rect();
  if (mWnd) mWnd->Wnd_Set_Port();
  int32_t dy = FormView_Into_View_Delta(aRect.top, aRect.bottom, c.top, c.bottom);
  if (dy && VSBar) VSBar->BSBar_Scroll_By(dy, true);
  int32_t dx = FormView_Into_View_Delta(aRect.left, aRect.right, c.left, c.right);
  if (dx && HSBar) HSBar->BSBar_Scroll_By(dx, true);
}

bool cFormView::Util_MouseWheel(int16_t aCode, Pt) {
  if (!VSBar) return false;
  const int32_t d = FormView_Wheel_Delta(aCode);
  if (d) {
    if (mWnd) mWnd->Wnd_Set_Port();
    VSBar->BSBar_Scroll_By(d, true);
  }
  return true;
}

// ---- drawing ---------------------------------------------------------------------------
void cFormView::Util_Draw_Content() {
  if (!Form) return;
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b && b->SBar_Is_Visible()) b->SBar_Draw();
  Gr_Pen_Normal();
  Gr_Set_Color(Look3D_Get_RoleColor(static_cast<Look3D_Role>(1)));
  Gr_Set_Pat(4);
  Gr_Paint_Rect(FormView_Get_Visible_Rect());
  Gr_Pen_Normal();
  Form->QorForm_Draw(true, false, false);
  if (mTE) mTE->TE_Redraw(false);
  if (mFocus && mEntry.EditMode == FormEdit_Obj) FormView_Toggle_Highlight();
}

void cFormView::FormView_Toggle_Highlight() {
  Rect r = FormEntry_Target_Rect(mEntry, Form);
  Rect clipped;
  if (!Rect_Intersect(r, FormView_Get_Visible_Rect(), &clipped)) return;
  Gr_Invert_Rect_Inset(clipped, 1, 1);
}

// ---- focus -----------------------------------------------------------------------------
void cFormView::Util_Show_Active(bool aOn) {
  if (!mShown || mEntry.EditMode == FormEdit_None || mFocus == uint8_t(aOn)) return;
  mFocus = aOn;
  if (mWnd) mWnd->Wnd_Set_Port();
  if ((mEntry.EditMode == FormEdit_Data || mEntry.EditMode == FormEdit_Cell) && mTE) mTE->TE_Set_Active(aOn);
  if (mEntry.EditMode == FormEdit_Obj) FormView_Toggle_Highlight();
  if (aOn) CurUtil = this;
  else if (CurUtil == this) CurUtil = nullptr;
}

void cFormView::Util_Draw_Active(bool aActive) {
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Active(aActive);
  cUtil::Util_Draw_Active(aActive);
}

// ---- entry -----------------------------------------------------------------------------
bool cFormView::FormView_Leave_Current() {
  if (!CurUtil) return true;
  if (!CurUtil_Can_Leave()) return false;
  CurUtil_Leave();
  return true;
}

bool cFormView::FormView_Started(bool aOk) {
  if (!aOk) return false;
  if (mActive) Util_Show_Active(true);
  FormView_Scroll_Into_View(FormEntry_Target_Rect(mEntry, Form));
  return true;
}

bool cFormView::FormView_Edit_DataCtrl(int32_t aPos, int16_t aSelStart, int16_t aSelEnd) {
  if (!Form || !FormView_Leave_Current()) return false;
  mFocus = 0;
  if (mWnd) mWnd->Wnd_Set_Port();
  return FormView_Started(FormEntry_Edit_Data(&mEntry, Form, &mTE, aPos, aSelStart, aSelEnd, mWnd));
}

bool cFormView::FormView_Edit_Cell(int32_t aPos, int32_t aCol, int32_t aRow, int16_t aSelStart, int16_t aSelEnd) {
  if (!Form || !FormView_Leave_Current()) return false;
  mFocus = 0;
  if (mWnd) mWnd->Wnd_Set_Port();
  return FormView_Started(FormEntry_Edit_Cell(&mEntry, Form, &mTE, aPos, aCol, aRow, aSelStart, aSelEnd, mWnd));
}

bool cFormView::FormView_Select_ObjCtrl(int32_t aPos, int32_t aCol, int32_t aRow) {
  if (!Form || !FormView_Leave_Current()) return false;
  mFocus = 0;
  return FormView_Started(FormEntry_Select_Obj(&mEntry, Form, &mTE, aPos, aCol, aRow));
}

bool cFormView::FormView_Enter_Hit(const FormHit &aHit, int16_t aSelStart) {
  switch (aHit.mKind) {
    case FormHit_Text: return FormView_Edit_DataCtrl(int32_t(aHit.mPos), aSelStart, FormEdit_SelAll);
    case FormHit_Cell:
      return FormView_Edit_Cell(int32_t(aHit.mPos), aHit.mCol, aHit.mRow, aSelStart, FormEdit_SelAll);
    case FormHit_FldClick: return FormView_Select_ObjCtrl(int32_t(aHit.mPos), aHit.mCol, aHit.mRow);
    default: return true;
  }
}

bool cFormView::FormView_Activate_Fld(uint16_t aFileID, uint16_t aFldID) {
  if (!Form) return false;
  cDB *db = Form->QorForm_Get_DB();
  auto ObjVal = [&](uint16_t aFile, uint16_t aFld) {
    cFld *f = db ? db->DB_Get_Fld(aFile, aFld) : nullptr;
    return f && f->Fld_Is_ObjVal();
  };
  for (int32_t pos = 1; pos <= Form->QorForm_Get_NumCtrls(); ++pos) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(pos);
    if (Is_Data(c)) {
      auto *d = static_cast<DBTextCtrl *>(c);
      if (d->FileID != aFileID || d->FldID != aFldID) continue;
      return ObjVal(aFileID, aFldID) ? FormView_Select_ObjCtrl(pos, 0, 0)
                                     : FormView_Edit_DataCtrl(pos, 0, FormEdit_SelAll);
    }
    if (!Is_Table(c)) continue;
    auto *t = static_cast<cTableCtrl *>(c);
    if (t->FileID != aFileID) continue;
    for (int32_t col = 1; col <= t->TableCtrl_Get_NumCols(); ++col) {
      if (t->TableCtrl_Get_Col_FldID(col) != aFldID) continue;
      return ObjVal(aFileID, aFldID) ? FormView_Select_ObjCtrl(pos, col, 1)
                                     : FormView_Edit_Cell(pos, col, 1, 0, FormEdit_SelAll);
    }
  }
  int32_t first = Form->QorForm_Get_Tab_Ctrl_Pos(1);
  cFormCtrl *c = first ? Form->QorForm_Get_Ctrl_At_Pos(first) : nullptr;
  if (Is_Data(c)) return FormView_Edit_DataCtrl(first, 0, FormEdit_SelAll);
  if (Is_Table(c)) return FormView_Edit_Cell(first, 1, 1, 0, FormEdit_SelAll);
  return true;
}

void cFormView::FormView_Set_CurRec(uint16_t aRecID, bool aCommitFirst, bool aRedraw) {
  if (!Form) return;
  Form->QorForm_Set_CurRec(aRecID, aCommitFirst);
  if (!mShown || !aRedraw || !mWnd) return;
  mWnd->Wnd_Set_Port();
  Form->QorForm_Inval_Data_Ctrls();
}

bool cFormView::FormView_Get_DataTarget(int32_t *aPos) {
  FormEditTarget t;
  if (!mTE || mEntry.EditMode != FormEdit_Data || !mEntry.FormEntry_Get(&t)) return false;
  *aPos = t.Pos;
  return true;
}

bool cFormView::FormView_Get_CellTarget(FormEditTarget *aOut) {
  return mTE && mEntry.EditMode == FormEdit_Cell && mEntry.FormEntry_Get(aOut);
}

bool cFormView::FormView_Get_ObjTarget(FormEditTarget *aOut) {
  return mEntry.EditMode == FormEdit_Obj && mEntry.FormEntry_Get(aOut);
}

// ---- committing and leaving ---------------------------------------------------------
bool cFormView::Util_Can_Leave() {
  if (!Form) return true;
  const int16_t r = FormEntry_Commit(mEntry, Form, mTE, Note_Changed, this);
  if (r == FormCommit_Invalid) {
    FormEditTarget t{};
    mEntry.FormEntry_Get(&t);
    cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(t.Pos);
    uint16_t file = 0, fld = 0;
    if (Is_Data(c)) {
      file = static_cast<DBTextCtrl *>(c)->FileID;
      fld = static_cast<DBTextCtrl *>(c)->FldID;
    } else if (Is_Table(c)) {
      file = static_cast<cTableCtrl *>(c)->FileID;
      fld = static_cast<cTableCtrl *>(c)->TableCtrl_Get_Col_FldID(t.Col);
    }
    Alert_Invalid_Entry(mTE, Form_Entry_Kind(Form->QorForm_Get_Fld_DTyp(file, fld)));
    return false;
  }
  return r == FormCommit_Passed;
}

void cFormView::Util_Leave() {
  if (mWnd) mWnd->Wnd_Set_Port();
  FormEditTarget t;
  if (Form && mEntry.FormEntry_Get(&t)) {
    Rect r = FormEntry_Target_Rect(mEntry, Form);
    if (mEntry.EditMode == FormEdit_Cell) Rect_Inset(&r, 1, 1);
    if (mEntry.EditMode == FormEdit_Obj || mTE) Wnd_Inval_Rect(r);
  }
  cUtil::Util_Leave();
  Util_Show_Active(false);
  mFocus = 0;
  if (CurUtil == this) CurUtil = nullptr;
  mEntry.FormEntry_Clear();
  Util_Dispose_TE();
}

bool cFormView::FormView_Commit_Rec() {
  if (!Form) return true;
  Form->QorForm_Commit_Rec();
  cLRBf *l = Form->mLRBf;
  if (!l || !l->LRBf_Is_Changed()) return true;
  // The buffer kept its changes: its save failed.
  Alert_File_Error(l->Obj_Err() ? l->Obj_Err() : ErrStream);
  return false;
}

void cFormView::Util_Will_Hide() {
  if (CommitOnHide) {
    // The typed entry goes into the record before the record is committed.
    if (Util_Can_Leave()) FormView_Commit_Rec();
  }
  Util_Leave();
}

void cFormView::FormView_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow) {
  if (!Form) return;
  if (mShown && mWnd) mWnd->Wnd_Set_Port();
  cDB *db = Form->QorForm_Get_DB();
  auto *calc = db ? static_cast<DBCalcMgr *>(db->mCalcMgr) : nullptr;
  Form_Fld_Changed(Form, aFileID, aFldID, aRow, calc ? calc->DBCalcMgr_Get_UpdtTbl(aFileID, aFldID) : nullptr);
}

// ---- keys --------------------------------------------------------------------------------
void cFormView::Util_Do_Char() {
  if (FormView_Can_Edit(true)) cUtil::Util_Do_Char();
}

bool cFormView::Util_Do_KeyDown() {
  if (mTE && wKeyCode == VK_RETURN) CurUtil_Can_Leave();
  if (mTE && TE_Is_Delete_Key(static_cast<int16_t>(wKeyCode), true) && !FormView_Can_Edit(true)) return true;
  return cUtil::Util_Do_KeyDown();
}

// Copy only reads the field, so a field that takes no typing still copies;
// Cut and Delete change it and ask what typing asks.
bool cFormView::Util_Do_EditCmd(int16_t aCmd) {
  return (aCmd == MenuCmd_Edit_Copy || FormView_Can_Edit(true)) && cUtil::Util_Do_EditCmd(aCmd);
}

bool cFormView::Util_Do_Paste() { return FormView_Can_Edit(true) && cUtil::Util_Do_Paste(); }

bool cFormView::Util_Move_Focus(int16_t aDir) {
  if (!Form || !Util_Can_Leave()) return false;
  FormEditTarget t{0, 0, 0};
  mEntry.FormEntry_Get(&t);
  FormHit hit{};
  bool found = false;
  cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(t.Pos);
  if (Is_Table(c) && t.Row > 0) {
    found = static_cast<cTableCtrl *>(c)->TableCtrl_Next_Cell(aDir, t.Col, t.Row, &hit);
    if (found) hit.mPos = uint32_t(t.Pos);
  }
  if (!found) found = Form->QorForm_Next_Tab_Ctrl(aDir, t.Pos, &hit);
  if (!found) return false;
  return FormView_Enter_Hit(hit, 0);
}

// ---- mouse ------------------------------------------------------------------------------
bool cFormView::Util_Click(Pt aPt) {
  if (!Form) return false;
  if (mWnd) mWnd->Wnd_Set_Port();
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b && b->SBar_Is_Visible() && b->SBar_Point_In(aPt)) return b->SBar_Click(aPt);
  if (mTE && mFocus) {
    if (Pt_In_Rect(aPt, mTE->mView) && Pt_In_Rect(aPt, mTE->mDest)) {
      mTE->TE_Click(aPt, wClickCount, Key_Is_Down_Evt(VK_SHIFT));
      return true;
    }
  }
  const bool context = Is_Context_Click();
  FormHit hit{};
  if (!Form->QorForm_Hit_Test(aPt, &hit)) {
    if (Pt_In_Rect(aPt, FormView_Get_Form_Frame())) FormView_Leave_Current();
    return false;
  }
  if (hit.mKind == FormHit_Text) {
    if (mEntry.FormEntry_Is(FormEdit_Data, int32_t(hit.mPos), 0, 0)) return true;
    if (!FormView_Edit_DataCtrl(int32_t(hit.mPos), 0, context ? FormEdit_SelAll : 0)) return true;
  } else if (hit.mKind == FormHit_Cell) {
    if (mEntry.FormEntry_Is(FormEdit_Cell, int32_t(hit.mPos), hit.mRow, hit.mCol)) return true;
    if (wBugMode && Key_Is_Down(VK_SHIFT)) {
      cTableCtrl *t = static_cast<cTableCtrl *>(Form->QorForm_Get_Ctrl_At_Pos(int32_t(hit.mPos)));
      Rect r = t ? t->TableCtrl_Get_Cell_Rect(hit.mCol, hit.mRow) : Rect{0, 0, 0, 0};
      Gr_Set_Color_Index(2);
      Gr_Pen_Normal();
      Gr_Frame_Rect(r);
      Bug_Str_4Long("aR = ", r.left, r.top, r.right, r.bottom);
      return true;
    }
    if (!FormView_Edit_Cell(int32_t(hit.mPos), hit.mCol, hit.mRow, 0, context ? FormEdit_SelAll : 0)) return true;
  } else if (hit.mKind == FormHit_FldClick) {
    if (!FormView_Leave_Current()) return true;
    if (!Form->QorForm_Ctrl_Click(&hit, aPt)) FormView_Select_ObjCtrl(int32_t(hit.mPos), hit.mCol, hit.mRow);
    return true;
  } else {
    return true;
  }
  if (!context && mTE) {
    Cursor_Set(kIBeam);
    mTE->TE_Click(aPt, wClickCount, false);
  }
  return true;
}

void cFormView::FormView_Hover(Pt aPt, const FormHit &aHit) {
  if (!wBubble) return;
  cStr text;
  if (!Form->QorForm_Get_Ctrl_Help(aPt, int32_t(aHit.mPos), &text) || text.mLen < 1) return;
  cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(int32_t(aHit.mPos));
  Rect area = c ? c->Frame : Rect{0, 0, 0, 0};
  if (Is_Table(c) && aHit.mCol > 0) {
    Rect cell = static_cast<cTableCtrl *>(c)->TableCtrl_Get_Cell_Rect(aHit.mCol, 1);
    area.left = cell.left;
    area.right = cell.right;
  }
  wBubble->Zeppelin_Set_HotItem(this, area, area, mHelpCtx, 0, false, &text);
}

bool cFormView::Util_Set_Cursor(Pt aPt) {
  if (!Form) return false;
  for (cFormViewSBar *b : {VSBar, HSBar})
    if (b && b->SBar_Point_In(aPt)) return false;
  FormHit hit{};
  if (!Form->QorForm_Hit_Test(aPt, &hit)) return false;
  FormView_Hover(aPt, hit);
  if (!hit.mCursor) return false;
  Cursor_Set(hit.mCursor);
  return true;
}

// On an object the entry starts as a click starts it, with the whole text
// selected; the object being typed keeps its editor and selection, which
// the edit items act on. The object's own menu follows; what it left
// typed is committed as leaving would commit it.
bool cFormView::Util_Context_Click(Pt aPt) {
  if (!Form || !mWnd) return false;
  mWnd->Wnd_Set_Port();
  FormHit hit{};
  if (Form->QorForm_Hit_Test(aPt, &hit) && hit.mKind != FormHit_None) {
    if (FormView_Table_Menu(hit, aPt)) return true;
    if (!FormView_Is_Entered(hit) && !FormView_Enter_Hit(hit, 0)) return false;
    cFormViewCtx host(this);
    if (!Form->QorForm_Ctrl_Context_Click(&hit, aPt, &host)) return false;
    return !CurUtil || CurUtil_Can_Leave();
  }
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(FormView_Context_List, 0);
  POINT p{aPt.x, aPt.y};
  const int16_t item = menu.ContextMenu_Track(&p, mWnd->mHWnd);
  if (item > 0) FormView_Do_Context_Cmd(item, menu.mChosenSubMenu);
  return true;
}

bool cFormView::FormView_Is_Entered(const FormHit &aHit) const {
  switch (aHit.mKind) {
    case FormHit_Text: return mEntry.FormEntry_Is(FormEdit_Data, int32_t(aHit.mPos), 0, 0);
    case FormHit_Cell: return mEntry.FormEntry_Is(FormEdit_Cell, int32_t(aHit.mPos), aHit.mRow, aHit.mCol);
    default: return false;
  }
}

// ---- the objects' context menus ------------------------------------------------------------
int16_t cFormView::FormCtx_Track_Menu(int16_t aList, Pt aPt) {
  if (!mWnd) return 0;
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(uint16_t(aList), 0);
  POINT p{aPt.x, aPt.y};
  const int16_t item = menu.ContextMenu_Track(&p, mWnd->mHWnd);
  int32_t v[2] = {aList, item > 0 ? item : 0};
  AppLog_Line_Nums("form object menu ", 2, v);
  if (mWnd) mWnd->Wnd_Set_Port();
  return item > 0 ? item : 0;
}

// Copy reads the text; the others change it, so they ask what typing asks.
// Each starts the undoable command that the Edit menu's item starts, so
// that Undo takes back this edit and not what came before it.
void cFormView::FormCtx_Edit_Cmd(int16_t aItem) {
  if (!mTE || (aItem != FormCtx_Copy && !FormView_Can_Edit(true))) return;
  if (mWnd) mWnd->Wnd_Set_Port();
  static const int16_t kNames[] = {0, UndoName_Cut, UndoName_Copy, UndoName_Paste, UndoName_Delete};
  if (aItem < FormCtx_Cut || aItem > FormCtx_Delete) return;
  Undo_Start_EditCmd(kNames[aItem]);
  if (aItem == FormCtx_Cut) mTE->TE_Cut();
  else if (aItem == FormCtx_Copy) mTE->TE_Copy();
  else if (aItem == FormCtx_Paste) mTE->TE_Paste();
  else mTE->TE_Clear();
  if (aItem != FormCtx_Copy) Util_Text_Changed();
}

bool cFormView::FormCtx_Can_Edit() {
  const bool ok = FormView_Can_Edit(true) && (!CurUtil || CurUtil_Can_Leave());
  if (!ok) AppLog_Line("form link kept");
  if (mWnd) mWnd->Wnd_Set_Port();
  return ok;
}

bool cFormView::FormCtx_Link_Cmd(int16_t aItem, cLink *aLink) {
  bool done = false;
  if (aItem == FormCtx_Launch) done = Link_Launch(aLink, true);
  else if (aItem == FormCtx_EditLink) done = Link_Edit(aLink, true);
  else if (aItem == FormCtx_CopyLink) done = Link_Copy_Path(aLink);
  else if (aItem == FormCtx_Shortcut) done = Link_Save_URLFile(aLink, true);
  int32_t v[2] = {aItem, done ? 1 : 0};
  AppLog_Line_Nums("form link ", 2, v);
  if (mWnd) mWnd->Wnd_Set_Port();
  return done;
}

// The editor open on the value shows it again: it held the text of the
// value before (unchanged, the gate committed it).
void cFormView::FormCtx_Value_Stored(uint16_t aFileID, uint16_t aFldID, int32_t aRow) {
  FormView_Fld_Changed(aFileID, aFldID, aRow);
  FormEditTarget t{};
  if (!mTE || !mEntry.FormEntry_Get(&t) || !mWnd) return;
  mWnd->Wnd_Set_Port();
  Util_Show_Active(false);   // the new editor becomes the active one, as a new entry's does
  if (mEntry.EditMode == FormEdit_Data)
    FormView_Started(FormEntry_Edit_Data(&mEntry, Form, &mTE, t.Pos, 0, FormEdit_SelAll, mWnd));
  else if (mEntry.EditMode == FormEdit_Cell)
    FormView_Started(FormEntry_Edit_Cell(&mEntry, Form, &mTE, t.Pos, t.Col, t.Row, 0, FormEdit_SelAll, mWnd));
}

// A table's cell offers the table's own menu, but a hyperlink column keeps
// its field's way. A right-click on another cell enters it first (the
// current entry must end for that); the cell being typed stays open, so
// that the edit items reach its text.
bool cFormView::FormView_Table_Menu(const FormHit &aHit, Pt aPt) {
  cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(int32_t(aHit.mPos));
  if (!Is_Table(c) || aHit.mRow < 1 || (aHit.mKind != FormHit_Cell && aHit.mKind != FormHit_FldClick)) return false;
  auto *t = static_cast<cTableCtrl *>(c);
  cDB *db = Form->QorForm_Get_DB();
  const uint16_t fld = t->TableCtrl_Get_Col_FldID(aHit.mCol);
  cFld *f = db && t->FileID && fld ? db->DB_Get_Fld(t->FileID, fld) : nullptr;
  if (f && f->mFldType == FldType_Hyperlink) return false;
  if (aHit.mKind == FormHit_Cell && !mEntry.FormEntry_Is(FormEdit_Cell, int32_t(aHit.mPos), aHit.mRow, aHit.mCol) &&
      !FormView_Enter_Hit(aHit, 0))
    return true;
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(FormView_Table_List, 0);
  POINT p{aPt.x, aPt.y};
  const int16_t item = menu.ContextMenu_Track(&p, mWnd->mHWnd);
  if (item > 0) FormView_Do_Table_Cmd(t, aHit, item);
  return true;
}

// Delete Line and the sorts end the current entry first; when it refuses
// (a value the field does not take) the rows stay as they are.
void cFormView::FormView_Do_Table_Cmd(cTableCtrl *aTable, const FormHit &aHit, int16_t aItem) {
  if (aItem >= FormView_Table_Cut && aItem <= FormView_Table_Delete) return FormCtx_Edit_Cmd(aItem);
  if (aItem != FormView_Table_DeleteLine && aItem != FormView_Table_SortAsc && aItem != FormView_Table_SortDesc) return;
  // The rows change as typing into the cell would: the same gate first
  // (a document opened read-only, a field that may not be edited).
  if (!FormView_Can_Edit(true) || !FormView_Leave_Current()) {
    AppLog_Line("form table kept");
    return;
  }
  mWnd->Wnd_Set_Port();
  const bool done = aItem == FormView_Table_DeleteLine
                        ? aTable->TableCtrl_Delete_Row(aHit.mRow)
                        : aTable->TableCtrl_Sort_Rows(aHit.mCol, aItem == FormView_Table_SortAsc ? 1 : 2);
  int32_t v[3] = {aItem, done ? 1 : 0, aTable->TableCtrl_Get_NumRows(true)};
  AppLog_Line_Nums("form table rows ", 3, v);
}

// ---- printing ---------------------------------------------------------------------------
bool cFormView::Util_Print_Begin(intptr_t, intptr_t, intptr_t, intptr_t) {
  if (!Form) return false;
  Rect paper, usable, page;
  Form->QorForm_Get_Page_Rects(&paper, &usable, &page);
  Form->QorForm_Set_Frame(paper, Pt{paper.left, paper.top}, false);
  return true;
}

void *cFormView::Util_Print_FontMap() { return Form ? Form->mFontMap : nullptr; }

bool cFormView::Util_Print_Page(intptr_t, intptr_t, intptr_t) {
  if (Form) Form->QorForm_Draw(Form->PrintBk != 0, false, true);
  return true;
}

void cFormView::Util_Print_End() { FormView_Update_Layout(false); }

bool cFormViewPrint::Util_Get_Print_Job(uint32_t *, int16_t *, uint16_t *, uint16_t *) {
  return mView && mView->Util_Print_Begin(0, 0, 0, 0);
}

FontMap *cFormViewPrint::Util_Get_Print_FontMap() {
  return mView ? static_cast<FontMap *>(mView->Util_Print_FontMap()) : nullptr;
}

bool cFormViewPrint::Util_Print_Page(int16_t aPage, int32_t *aJobWord, int32_t aZero) {
  return mView && mView->Util_Print_Page(aPage, reinterpret_cast<intptr_t>(aJobWord), aZero);
}

bool cFormView::FormView_Print(bool aShowDialog) {
  if (!Form || !Form->mPrintObj) return false;
  cFormViewPrint job;
  job.mView = this;
  if (!aShowDialog && !PrintObj_Check_Printer(Form->mPrintObj)) aShowDialog = true;
  const bool ok = PrintObj_Print(Form->mPrintObj, &job, aShowDialog);
  Util_Print_End();
  return ok;
}
