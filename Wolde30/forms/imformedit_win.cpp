// The application's form editor in the document window (imformedit_win.h).
#include "imformedit_win.h"
#include "menucmds.h"
#include "objprops_win.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "applog.h"
#include "ctrlpalmgr.h"
#include "dbfpkg.h"
#include "formeditcmds.h"
#include "formview.h"
#include "imdocwnd.h"
#include "imformpal_win.h"
#include "pictio.h"
#include "qorform.h"
#include "rectpt.h"
#include "tablectrl.h"
#include "ruler.h"
#include "tbxscrap.h"
#include "uapp.h"
#include "undocmd.h"
#include "uwnd.h"
#include "vlt.h"
#include "watch.h"
#include "wnd.h"

namespace {

constexpr int32_t kEditorPalSet = 3;

void ImformeditWin_Log_Nums(const char *aHead, int32_t a, int32_t b = 0) {
  int32_t v[2] = {a, b};
  AppLog_Line_Nums(aHead, 2, v);
}

// The form objects' clipboard format, registered when the first editor
// is made: without it Copy and Cut could not put the objects.
void ImformeditWin_Ensure_Scrap_Fmt() {
  if (wApp && wApp->mScrapFmts[FormEdit_Scrap_FMCT] == 0)
    wApp->mScrapFmts[FormEdit_Scrap_FMCT] = RegisterClipboardFormatA("FMCT");
}

}  // namespace

void cIMFormEdit::Obj_Dispose() {
  // The properties dialogs watching the editor close first.
  Watch_Tell(this, 0, WatchEvt_Gone);
  IMFormEdit_Note_Changes();
  QorFormEdit::Obj_Dispose();
}

void cIMFormEdit::IMFormEdit_Note_Changes() {
  // Every change of the form starts an undoable action aimed at the
  // editor's core; one left over means the form was changed.
  cQorForm *f = FormEdit_Form();
  if (!f || !mCore || !wUndoCmd || wUndoCmd->mTargetObj != mCore) return;
  DB_Set_Changed(f->QorForm_Get_DB(), true);
}

// Objects selected: Cut, Copy and Delete; nothing selected or the form's
// frame: none; text typed in place: the text's own.
bool cIMFormEdit::Util_Enable_EditItems() {
  const int16_t sel = mCore ? mCore->SelType : FormSel_Never;
  if (sel == FormSel_Objs) return true;
  if (sel == FormSel_None || sel == FormSel_Frame) return false;
  return QorFormEdit::Util_Enable_EditItems();
}

bool cIMFormEdit::Util_Enable_PasteItem() {
  if (mCore && mCore->SelType == FormSel_Text && mTE) return QorFormEdit::Util_Enable_PasteItem();
  return Scrap_Has_Type(FormEdit_Scrap_FMCT) || cStr::Str_Scrap_Has_Text() || Pict_Scrap_Has_Kind(1) ||
         Pict_Scrap_Has_Kind(2) || Pict_Scrap_Has_Kind(3);
}

bool cIMFormEdit::Util_Do_EditCmd(int16_t aCmd) {
  if (!mCore || mCore->SelType != FormSel_Objs ||
      (aCmd != MenuCmd_Edit_Cut && aCmd != MenuCmd_Edit_Copy && aCmd != MenuCmd_Edit_Delete))
    return QorFormEdit::Util_Do_EditCmd(aCmd);
  bool ok = true;
  if (aCmd == MenuCmd_Edit_Cut) ok = FormEdit_Cut();
  else if (aCmd == MenuCmd_Edit_Copy) ok = FormEdit_Copy();
  else ok = mCore->FormEdit_Delete_Sel(true);
  ImformeditWin_Log_Nums("form editor edit ", aCmd, ok);
  if (ok && aCmd != MenuCmd_Edit_Delete) IMFormEdit_Log_Scrap_Pict();
  return true;
}

// The log tells the size of the picture that Copy put beside the objects.
void cIMFormEdit::IMFormEdit_Log_Scrap_Pict() {
  cPict *p = Pict_New(nullptr);
  if (p && Pict_Get_Scrap(p, false, 2)) ImformeditWin_Log_Nums("form editor clipboard picture ", p->mBounds.right - p->mBounds.left,
                                                 p->mBounds.bottom - p->mBounds.top);
  Disp_Obj(p);
}

void cIMFormEdit::Util_Show_Active(bool aOn) {
  if (aOn && wCtrlPalMgr) {
    IMFormPal_Ensure_Set();
    if (wCtrlPalMgr->mCurSet != wCtrlPalMgr->CtrlPalMgr_Get_PalSet(kEditorPalSet))
      wCtrlPalMgr->CtrlPalMgr_Select_PalSet(kEditorPalSet);
  }
  QorFormEdit::Util_Show_Active(aOn);
  if (aOn) IMFormPal_VDate();
}

cFormToolPalCPan *cIMFormEdit::FormEdit_Get_ToolPal() { return IMFormPal_Tools(); }

cFormTextPalCPan *cIMFormEdit::FormEdit_Get_TextPal() { return IMFormPal_Text(); }

cFormStylePalCPan *cIMFormEdit::FormEdit_Get_StylePal() { return IMFormPal_Style(); }

// The log tells the tool that made the object and how many there are.
void cIMFormEdit::FormEdit_Ctrl_Made() {
  cQorForm *f = FormEdit_Form();
  if (f && mCore) ImformeditWin_Log_Nums("form editor made ", mCore->Tool, f->QorForm_Get_NumCtrls());
  QorFormEdit::FormEdit_Ctrl_Made();
}

void cIMFormEdit::Util_Will_Hide() {
  IMFormEdit_Note_Changes();
  QorFormEdit::Util_Will_Hide();
}

// The log tells where the first object lies on the screen, so that a test
// reaches it as a user would, and where the selection lies on the form.
void cIMFormEdit::Util_Draw_Content() {
  QorFormEdit::Util_Draw_Content();
  IMFormEdit_Log_Place();
  IMFormEdit_Log_Sel();
  IMFormPal_Log_Places();
}

// The log tells that a press reached the editor, before it tracks the
// mouse, so that a test holds the button until the editor follows it.
bool cIMFormEdit::Util_Click(Pt aPt) {
  AppLog_Line("form editor press");
  return QorFormEdit::Util_Click(aPt);
}

void cIMFormEdit::IMFormEdit_Log_Place() {
  IMFormEdit_Log_Frame();
  cQorForm *f = FormEdit_Form();
  if (!f || !mCore || !mWnd || !mWnd->mHWnd || f->QorForm_Get_NumCtrls() < 1) return;
  cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(1);
  if (!c) return;
  const Rect r = c->Ctrl_Get_Rect();
  POINT p{mCore->FrameRect.left + (r.left + r.right) / 2, mCore->FrameRect.top + (r.top + r.bottom) / 2};
  ClientToScreen(mWnd->mHWnd, &p);
  if (p.x != mLoggedAt[0] || p.y != mLoggedAt[1]) {
    ImformeditWin_Log_Nums("form editor object at ", p.x, p.y);
    POINT v{mCore->ViewRect.left, mCore->ViewRect.top};
    ClientToScreen(mWnd->mHWnd, &v);
    ImformeditWin_Log_Nums("form editor page area at ", v.x, v.y);
    // The window's corner, so that a test finds where the objects lie in
    // the window.
    POINT o{0, 0};
    ClientToScreen(mWnd->mHWnd, &o);
    ImformeditWin_Log_Nums("form editor window at ", o.x, o.y);
  }
  mLoggedAt[0] = p.x;
  mLoggedAt[1] = p.y;
}

// Where the form's frame lies on the screen, so that a test takes its
// border and its handles as a user would.
void cIMFormEdit::IMFormEdit_Log_Frame() {
  if (!mCore || !mWnd || !mWnd->mHWnd) return;
  const Rect r = mCore->FrameRect;
  POINT tl{r.left, r.top}, br{r.right, r.bottom};
  ClientToScreen(mWnd->mHWnd, &tl);
  ClientToScreen(mWnd->mHWnd, &br);
  const int32_t v[4] = {tl.x, tl.y, br.x, br.y};
  if (std::equal(v, v + 4, mLoggedFrame)) return;
  std::copy(v, v + 4, mLoggedFrame);
  AppLog_Line_Nums("form editor frame at ", 4, v);
}

void cIMFormEdit::IMFormEdit_Log_Sel() {
  if (!mCore) return;
  const bool objs = mCore->SelType == FormSel_Objs && mCore->FormEdit_Num_Sel() > 0;
  const Rect s = objs ? mCore->FormEdit_Get_Sel_Bounds(false) : Rect{};
  if (s.left != mLoggedSel.left || s.top != mLoggedSel.top || s.right != mLoggedSel.right ||
      s.bottom != mLoggedSel.bottom) {
    mLoggedSel = s;
    const int32_t l = mCore->FrameRect.left, t = mCore->FrameRect.top;
    const int32_t v[4] = {s.left - l, s.top - t, s.right - l, s.bottom - t};
    if (objs) AppLog_Line_Nums("form editor selected at ", 4, v);
  }
  IMFormEdit_Log_Table_Edge();
}

// One table selected: where the edge after its first column lies on the
// screen, halfway down its first row, so that a test drags it as a user
// would.
void cIMFormEdit::IMFormEdit_Log_Table_Edge() {
  cQorForm *f = FormEdit_Form();
  cFormCtrl *c = f && mCore->FormEdit_Num_Sel() == 1
                     ? f->QorForm_Get_Ctrl_At_Pos(int32_t(mCore->FormEdit_Get_SelPos(1))) : nullptr;
  auto *t = c && c->Ctrl_Get_Kind() == Ctrl_Table ? static_cast<cTableCtrl *>(c) : nullptr;
  if (!t || t->TableCtrl_Get_NumCols() < 2 || !mWnd || !mWnd->mHWnd) {
    mLoggedEdge = 0;
    return;
  }
  const Rect rows = t->TableCtrl_Row_Area();
  POINT p{t->TableCtrl_Col_Boundary(1), rows.top + t->TableCtrl_Get_RowHeight() / 2};
  if (p.x == mLoggedEdge) return;
  mLoggedEdge = p.x;
  ClientToScreen(mWnd->mHWnd, &p);
  ImformeditWin_Log_Nums("form editor table edge at ", p.x, p.y);
}

// Leaving the editor gives the form view back. The window disposes the
// editor: nothing of it is touched afterwards.
void cIMFormEdit::FormEdit_Close() {
  if (CurUtil && !CurUtil_Can_Leave()) return;
  cIMDocWnd *w = mDocWnd;
  if (!w || w->mFormEditor != this) return;
  IMFormEdit_Note_Changes();
  AppLog_Line("form editor leaving");
  DocWnd_Close_FormEditor(w);
}

// A text typed in place is committed first and its object, found again by
// its ID (an emptied text is gone), becomes the selection.
void cIMFormEdit::FormEdit_Show_Properties() {
  cQorForm *f = FormEdit_Form();
  if (mCore && f && mCore->SelType == FormSel_Text) {
    uint32_t typed = 0;
    if (mCore->SelTbl) mCore->SelTbl->VLT_Get_Line(1, &typed);
    const uint32_t id = typed ? f->QorForm_Get_CtrlID(int32_t(typed)) : 0;
    if (!CurUtil_Can_Leave()) return;
    CurUtil_Leave();
    const int32_t pos = id ? f->QorForm_Get_Ctrl_Pos(id) : 0;
    if (pos >= 1) mCore->FormEdit_Set_Sel(FormSel_Objs, true, true, uint32_t(pos));
  }
  if (mCore && mCore->SelType == FormSel_Objs) ObjProps_Open(nullptr, this);
  else FormProps_Show(this, 1);
}

void cIMFormEdit::FormEdit_Sel_Changed() {
  if (mCore) ImformeditWin_Log_Nums("form editor selection ", mCore->SelType, mCore->SelTbl ? mCore->SelTbl->mNumLines : 0);
  if (mCore) IMFormEdit_Log_Sel();
  IMFormPal_VDate();
}

// The context menu's edit items go to the current utility, the text being
// typed in place or the editor itself.
void cIMFormEdit::FormEdit_Text_Cmd(int16_t aItem) {
  static const int16_t kCmds[] = {MenuCmd_Edit_Cut, MenuCmd_Edit_Copy, MenuCmd_Edit_Paste, MenuCmd_Edit_Delete};
  if (aItem < 1 || aItem > 4 || !CurUtil) return;
  if (kCmds[aItem - 1] == MenuCmd_Edit_Paste) CurUtil->Util_Do_Paste();
  else CurUtil->Util_Do_EditCmd(kCmds[aItem - 1]);
}

// The guides are kept with the form: the document is changed, and the log
// tells where they are (form coordinates).
void cIMFormEdit::FormEdit_Ruler_Changed() {
  cQorForm *f = FormEdit_Form();
  if (!f || !f->mRuler) return;
  DB_Set_Changed(f->QorForm_Get_DB(), true);
  std::string s = "form editor guides " + std::to_string(f->mRuler->mGuides.size());
  for (const RulerGuide &g : f->mRuler->mGuides) s += " " + std::to_string(g.mOrient) + ":" + std::to_string(g.mPos);
  AppLog_Line(s.c_str());
}

bool cIMFormEdit::IMFormEdit_Add_FldCtrl(uint16_t aFileID, uint16_t aFldID, Pt aPt) {
  cQorForm *f = FormEdit_Form();
  if (!f || !mCore) return false;
  const Rect fr = f->QorForm_Get_Rect();
  const Rect page{0, 0, int16_t(fr.right - fr.left), int16_t(fr.bottom - fr.top)};
  cFormCtrl *c = IMFormEdit_Make_FldCtrl(f, aFileID, aFldID, aPt, page);
  if (!c) return false;
  f->QorForm_Add_Ctrl(c, 0);
  if (f->QorForm_Get_Ctrl(c->CtrlID) != c) {
    Disp_Obj(c);
    return false;
  }
  if (CurUtil) CurUtil_Leave();
  mCore->FormEdit_Leave();
  Rect b = c->Ctrl_Get_Bounds();
  Rect_Inset(&b, -3, -3);
  mCore->FormEdit_Inval(b);
  mCore->FormEdit_Select(FormSelMode_Replace, uint32_t(f->QorForm_Get_Ctrl_Pos(c->CtrlID)));
  mCore->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New);
  return true;
}

cUtil *IMFormEdit_Make(cIMDocWnd *aWnd, cUtil *aFormView) {
  auto *view = dynamic_cast<cFormView *>(aFormView);
  if (!aWnd || !view || !view->Form) return nullptr;
  ImformeditWin_Ensure_Scrap_Fmt();
  auto *edit = static_cast<cIMFormEdit *>(FormEdit_New(new cIMFormEdit, view->Form));
  if (!edit) return nullptr;
  edit->mDocWnd = aWnd;
  if (aWnd->mHWnd) edit->mRect = aWnd->Wnd_Get_ContentRect();
  AppLog_Line("form editor made");
  return edit;
}

cIMFormEdit *IMFormEdit_Find_Shown() {
  cIMDocWnd *w = DocWnd_Find_Front();
  return w ? dynamic_cast<cIMFormEdit *>(w->mFormEditor) : nullptr;
}

void IMFormEdit_Install() {
  const DocWndMakers makers = {nullptr, IMFormEdit_Make};
  DocWnd_Install_Makers(&makers);
}
