// The notepad form's window: the text from and into the record buffer.
#include "notepadfmcpan.h"

#include <windows.h>

#include "applog.h"
#include "choiclmgr.h"
#include "choiclst.h"
#include "dbfile.h"
#include "fld.h"
#include "fldalert.h"
#include "fldchoiclst.h"
#include "fldvalfm.h"
#include "fldvalrec.h"
#include "imctx.h"
#include "lrbf.h"
#include "msgloop.h"
#include "rectpt.h"
#include "tablpnl.h"
#include "tbxinput.h"
#include "te.h"
#include "wnd.h"

namespace {
void NotepadfmcpanWin_On_Close(cRecFormWnd *aWnd) {
  auto *p = dynamic_cast<cNotepadFmCPan *>(aWnd->mCloseCtx);
  int32_t n[1] = {p && p->mStored};
  AppLog_Line_Nums("notepad closed ", 1, n);
  cFldValFm *rec = aWnd->mOwnerForm ? FldValFm_Get_FldValFm(aWnd->mOwnerForm) : nullptr;
  if (!rec || !p || !p->mStored) return;
  if (auto *grid = dynamic_cast<cTablPnl *>(static_cast<cObj *>(rec->mGrid))) grid->Tabl_Inval_Cells();
  cStr title;
  FldValFm_Get_Title(rec, &title);
  aWnd->mOwnerForm->Wnd_Set_Title(&title);
}

// The text typed and not yet taken.
bool NotepadfmcpanWin_Accept(cRecFormWnd *aWnd) {
  auto *p = dynamic_cast<cNotepadFmCPan *>(aWnd->mCloseCtx);
  return !p || !p->mPad || p->mPad->Util_Can_Leave();
}
}  // namespace

void cNotepadFmCPan::NotepadFmCPan_Done() {
  if (mPad && !mPad->Util_Can_Leave()) return;
  RecForm_Post_Close(static_cast<cRecFormWnd *>(mWnd));
}

void cNotepadFmCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && aItemNum == 1) return NotepadFmCPan_Done();
  cCPan::CPan_Edit(aItemType, aItemNum);
}

// While the text is being edited the pad shows the editor's text, not the
// value stored last.
void cNotepadFmPad::NotePad_Get_Data(const char **aData, int32_t *aBytes) {
  cStr text;
  if (mTE) mTE->TE_Get_Text(&text);
  else if (mRec && mRec->mLRBf && mFld && mFld->mFile)
    mRec->mLRBf->LRBf_Get_FldVal_Str(mFld->mFile->mFileID, mFld->mFldID, &text, nullptr);
  RecForm_ANSI(text, &mText);
  *aData = mText.c_str();
  *aBytes = static_cast<int32_t>(mText.size());
}

// The editor that works over the text carries the field's choices; the one
// made only to draw it does not.
cTE *cNotepadFmPad::NotePad_Make_TE(int32_t aStart, int32_t aEnd, bool aDrawOnly) {
  cTE *te = cNotePad::NotePad_Make_TE(aStart, aEnd, aDrawOnly);
  auto *w = dynamic_cast<cUWnd *>(mWnd);
  if (te && !aDrawOnly && mFld && w && FldValFm_Pad_May_Change(mRec, mFld, false) &&
      Fld_New_ChoicLst(mFld, te, w, NotePad_Area())) {
    int32_t v[2] = {mFld->mFldID, mFld->mChoicLMgr->mChLstType};
    AppLog_Line_Nums("notepad choices ", 2, v);
  }
  return te;
}

// A press held on the text opens the field's choices, as in a cell; a short
// one is the editor's.
bool cNotepadFmPad::Util_Click(Pt aPt) {
  cChoicLst *l = mTE ? dynamic_cast<cChoicLst *>(mTE->mChoicLst) : nullptr;
  if (l && l->ChoicLst_Click(aPt)) return true;
  if (l && Pt_In_Rect(aPt, NotePad_Text_Area()) && l->ChoicLst_Show()) return true;
  return cNotePad::Util_Click(aPt);
}

void cNotepadFmPad::Util_Draw_Content() {
  cNotePad::Util_Draw_Content();
  if (cChoicLst *l = mTE ? dynamic_cast<cChoicLst *>(mTE->mChoicLst) : nullptr) l->ChoicLst_Redraw();
}

bool cNotepadFmPad::NotePad_May_Change() { return FldValFm_Pad_May_Change(mRec, mFld, true); }

// A text the field refuses keeps the pad active.
bool cNotepadFmPad::NotePad_Enter() {
  if (!mTE || !mRec || !mRec->mLRBf || !mFld || !mFld->mFile) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  const int16_t put = FldValFm_Put_Pad_Text(mRec, mFld, &text);
  if (put == FmPad_Refused) Fld_Alert_Invalid(mTE, mFld);
  if (put != FmPad_Stored) return false;
  if (mPanel) mPanel->mStored = true;
  AppLog_Line("notepad text stored");
  return true;
}

bool cNotepadFmPad::Util_Do_KeyDown() {
  if (wKeyCode == VK_RETURN && Key_Is_Down_Evt(VK_CONTROL) && mPanel) {
    mPanel->NotepadFmCPan_Done();
    return true;
  }
  return cNotePad::Util_Do_KeyDown();
}

// Ctrl+Return may arrive as its character (line feed) too.
void cNotepadFmPad::Util_Do_Char() {
  if (wKeyCode == 10 && mPanel) return mPanel->NotepadFmCPan_Done();
  cNotePad::Util_Do_Char();
}

bool cNotepadFmPad::Util_Context_Click(Pt) {
  RecForm_Context_Menu(IMCtx_SpclForm, [](void *aPanel, int16_t aAct, int16_t) {
    if (aAct != IMCtxAct_Done || !aPanel) return false;
    static_cast<cNotepadFmCPan *>(aPanel)->NotepadFmCPan_Done();
    return true;
  }, mPanel);
  return true;
}

cRecFormWnd *NotepadFm_Show(cRecFormWnd *aForm, cUtil *aParent, cDB *aDB, cFld *aFld) {
  cFldValFm *rec = aForm ? FldValFm_Get_FldValFm(aForm) : nullptr;
  if (!rec || !aFld) return nullptr;
  auto *panel = new cNotepadFmCPan;
  cUtil *utils[1] = {panel};
  auto *w = RecForm_Create(NotepadFm_Res, utils, 1);
  if (!w || w->UWnd_Get_Util(1) != panel) {
    if (w) w->Obj_Dispose();
    AppLog_Line("notepad not built");
    return nullptr;
  }
  auto *pad = new cNotepadFmPad;
  pad->mPanel = panel;
  pad->mRec = rec;
  pad->mFld = aFld;
  if (!NotePad_New(pad, w, Rect{10, 10, 10, 35}, 2)) {
    w->Obj_Dispose();
    return nullptr;
  }
  w->mDB = aDB;
  w->mOwnerForm = aForm;
  w->mZoomTo = aParent;
  w->mOnClose = NotepadfmcpanWin_On_Close;
  w->mCloseCtx = panel;
  w->mAccept = NotepadfmcpanWin_Accept;
  panel->mPad = pad;
  panel->mRec = rec;
  panel->mFld = aFld;
  RecForm_Register(w);
  RecForm_Watch_Fld(w, aFld);
  cStr title;
  aFld->Fld_Get_Name(&title);
  w->Wnd_Set_Title(&title);
  Wnd_Show_Zoomed_From(w, aParent);
  pad->NotePad_Begin_Edit(0, 32000);
  AppLog_Line("notepad open");
  return w;
}
