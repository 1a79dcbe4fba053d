// Tools > Spelling over reports and forms (imspellchk.h).
#include "imspellchk.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applog.h"
#include "applrpt.h"
#include "db.h"
#include "dbfpkg.h"
#include "fld.h"
#include "formctrl.h"
#include "formmgr.h"
#include "formview.h"
#include "hdrftr.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "imfld.h"
#include "imformedit_win.h"
#include "imsre.h"
#include "imsrpt.h"
#include "imspell.h"
#include "imspellcpan.h"
#include "qorform.h"
#include "qorformedit.h"
#include "spellcpan.h"
#include "spelllists.h"
#include "strlist.h"
#include "tablectrl.h"
#include "te.h"
#include "uwnd.h"
#include "vlt.h"

namespace {
constexpr int16_t kLabelKind = 6;

void ImspellchkWin_Log_Nums(const char *aHead, int32_t a, int32_t b = 0, int32_t c = 0) {
  int32_t v[3] = {a, b, c};
  AppLog_Line_Nums(aHead, 3, v);
}

// Texts compared whole (the string comparison looks at the first 255).
bool Differs(const cStr &a, const cStr &b) {
  if (a.mLen != b.mLen) return true;
  for (int32_t i = 0; i < a.mLen; ++i)
    if (a.Str_Get_Char(i) != b.Str_Get_Char(i)) return true;
  return false;
}

cIMSRE *ImspellchkWin_Front_View(cIMDocWnd *aWnd) { return aWnd ? dynamic_cast<cIMSRE *>(aWnd->mRptView) : nullptr; }

cFld *Checked_Fld(cDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  cFld *f = aDB && aFileID && aFldID ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  return IMSpell_Fld_Checked(aDB, f) ? f : nullptr;
}

}  // namespace

// ---- showing a word and writing back ---------------------------------------------------

// The word is shown selected where it stands before the dialog asks about it.
void cIMSpellChk::Spell_Show_Word(int32_t aStart, int32_t aEnd) {
  if (mMode == 1 && mView && mLine > 0 && mRpt) {
    const int32_t viewCol = mRpt->SRpt_Get_ViewColNum(mRptCol);
    mView->SRE_Scroll_To_Cell(mLine, viewCol, 0);
    mView->SRE_Edit_Cell(mLine, viewCol, mListItem > 0 ? mListItem : 1, aStart, aEnd);
  } else if (mMode == 2 && mForm) {
    if (cIMDocWnd *w = DocWnd_Find_Front(); w && w->mFormView) {
      auto *view = dynamic_cast<cFormView *>(w->mFormView);
      cFormCtrl *c = mForm->QorForm_Get_Ctrl_At_Pos(mCtrl);
      if (view && c && c->Ctrl_Get_Kind() == Ctrl_Table) view->FormView_Edit_Cell(mCtrl, mCol, mRow, int16_t(aStart), int16_t(aEnd));
      else if (view && c) view->FormView_Edit_DataCtrl(mCtrl, int16_t(aStart), int16_t(aEnd));
    }
  } else if (mMode == 3) {
    if (cIMFormEdit *ed = IMFormEdit_Find_Shown()) ed->FormEdit_Start_TextEdit(uint32_t(mCtrl), int16_t(aStart), int16_t(aEnd));
  }
  ImspellchkWin_Log_Nums("spell word ", aStart, aEnd, mLine);
  cSpellChk::Spell_Show_Word(aStart, aEnd);
}

cSpellCPan *cIMSpellChk::Spell_New_DlgPanel() { return new cIMSpellCPan; }

cSpellOptCPan *cIMSpellChk::Spell_New_OptPanel() { return new cIMSpellOptCPan; }

// The shown editor follows the changes made so far, so that the next word's
// place is found in the same text.
void cIMSpellChk::Spell_Text_Changed(const cStr *aText) {
  cTE *te = nullptr;
  if (mMode == 1 && mView && mLine > 0) te = mView->mTE;
  if (te && aText) te->TE_Replace_Text(aText, 0, te->TE_Get_Length());
}

// A changed cell is stored as typing would store it: the editor takes the
// whole text and the view is left.
void cIMSpellChk::IMSpell_Store_Cell(const cStr *aText) {
  if (!mView || mLine <= 0) return;
  if (!mView->mTE) {
    const int32_t viewCol = mRpt->SRpt_Get_ViewColNum(mRptCol);
    mView->SRE_Edit_Cell(mLine, viewCol, mListItem > 0 ? mListItem : 1, 0, 0);
  }
  if (cTE *te = mView->mTE) te->TE_Replace_Text(aText, 0, te->TE_Get_Length());
  if (CurUtil_Can_Leave()) CurUtil_Leave();
  mView->SRE_Inval_Sel();
}

bool cIMSpellChk::IMSpell_Check_One(const cStr *aText, int32_t aLine, int32_t aRptCol, int32_t aItem, cStr *aOut) {
  mLine = aLine;
  mRptCol = aRptCol;
  mListItem = aItem;
  Spell_Check_Text(aText, aOut);
  return !IMSpell_Stopped();
}

// Line by line, column by column: a base-file column's value, or a list
// column's items one by one.
void cIMSpellChk::IMSpell_Check_Cells() {
  cDB *db = mRpt ? mRpt->mDB : nullptr;
  if (!db) return;
  const int32_t cols = mRpt->SRpt_Num_DisCols();
  for (int32_t line = 1; line <= mRpt->SRpt_Get_NumLines(); ++line) {
    const uint16_t rec = mRpt->SRpt_Get_RecID(line);
    for (int32_t pos = 1; rec && pos <= cols; ++pos) {
      ColRec *c = mRpt->SRpt_Get_Col(pos);
      if (!c || !Checked_Fld(db, c->FileID, c->FldID)) continue;
      std::vector<uint16_t> items;
      const bool base = c->FileID == mRpt->mBaseFileID;
      if (!base) items = IMSRpt_Get_SubLine_RecIDs(mRpt, line, mRpt->SRpt_Get_ColID(pos));
      const int32_t n = base ? 1 : int32_t(items.size());
      for (int32_t k = 1; k <= n; ++k) {
        cStr text, out;
        db->DB_Get_FldVal_Str(base ? mRpt->mBaseFileID : c->FileID, c->FileID, c->FldID, base ? rec : items[k - 1],
                              nullptr, &text);
        if (!IMSpell_Check_One(&text, line, pos, base ? 0 : k, &out) && mCanceled) return;
        if (Differs(out, text)) IMSpell_Store_Cell(&out);
        else if (mView->mTE) mView->Util_Leave();
        if (IMSpell_Stopped()) return;
      }
    }
  }
}

// The header's and footer's text items, with the dialog saying which.
void cIMSpellChk::IMSpell_Check_HdrFtr() {
  auto *hf = mRpt ? dynamic_cast<cHdrFtr *>(mRpt->HdrFtr) : nullptr;
  mLine = mRptCol = mListItem = 0;
  if (!hf) return;
  for (bool footer : {false, true}) {
    cStr label;
    StrList_Get_Res_Str(&label, kLabelKind, SpellOpt_Labels, footer ? 3 : 2);
    for (int16_t col = 0; col < 3; ++col) {
      for (int32_t row = 1; row <= hf->HdrFtr_Num_Rows(col, footer); ++row) {
        HdrFtrItem item{};
        const cStr *text = nullptr;
        if (!hf->HdrFtr_Get_Item(row, col, footer, &item, &text) || item.Type != HFItem_Static || !text) continue;
        Spell_Set_TextLabel(true, &label);
        cStr out;
        Spell_Check_Text(text, &out);
        Spell_Set_TextLabel(false, nullptr);
        if (Differs(out, *text)) {
          auto *copy = new cStr;
          copy->Str_Set(&out);
          hf->HdrFtr_Set_Item_At(item, row, footer, copy);
          DB_Set_Changed(mRpt->mDB, true);
          ImspellchkWin_Log_Nums(footer ? "spell footer changed " : "spell header changed ", col, row);
        }
        if (IMSpell_Stopped()) return;
      }
    }
  }
}

// Data mode: the text fields and the text columns of the tables.
void cIMSpellChk::IMSpell_Check_FormView(cFormView *aView) {
  cDB *db = mForm ? mForm->QorForm_Get_DB() : nullptr;
  for (mCtrl = 1; db && mCtrl <= mForm->QorForm_Get_NumCtrls(); ++mCtrl) {
    cFormCtrl *c = mForm->QorForm_Get_Ctrl_At_Pos(mCtrl);
    if (auto *d = dynamic_cast<DBTextCtrl *>(c)) {
      if (!Checked_Fld(db, d->FileID, d->FldID)) continue;
      cStr text, out;
      d->DBTextCtrl_Get_Text(&text);
      Spell_Check_Text(&text, &out);
      aView->Util_Leave();
      if (Differs(out, text) && d->Ctrl_Set_Value_Text(&out)) aView->FormView_Fld_Changed(d->FileID, d->FldID, 1);
    } else if (auto *t = dynamic_cast<cTableCtrl *>(c)) {
      for (mCol = 1; mCol <= t->TableCtrl_Get_NumCols() && !IMSpell_Stopped(); ++mCol) {
        const uint16_t fld = t->TableCtrl_Get_Col_FldID(mCol);
        if (!Checked_Fld(db, t->FileID, fld)) continue;
        for (mRow = 1; mRow <= t->TableCtrl_Get_NumRows(true) && !IMSpell_Stopped(); ++mRow) {
          cStr text, out;
          t->TableCtrl_Get_Cell_Text(mCol, mRow, &text);
          Spell_Check_Text(&text, &out);
          aView->Util_Leave();
          if (Differs(out, text) && t->TableCtrl_Set_Cell_Text(mCol, mRow, &out))
            aView->FormView_Fld_Changed(t->FileID, fld, mRow);
        }
      }
    }
    if (aView->mWnd) Wnd_Inval(aView->mWnd);
    if (IMSpell_Stopped()) return;
  }
}

// Design mode: the static texts, each selected in the editor while it is
// checked.
void cIMSpellChk::IMSpell_Check_FormEdit(cUtil *aEditor) {
  for (mCtrl = 1; mForm && mCtrl <= mForm->QorForm_Get_NumCtrls(); ++mCtrl) {
    auto *s = dynamic_cast<cStaticTextCtrl *>(mForm->QorForm_Get_Ctrl_At_Pos(mCtrl));
    if (!s) continue;
    cStr text, out;
    s->StaticText_Get_Text(&text);
    Spell_Check_Text(&text, &out);
    aEditor->Util_Leave();
    if (Differs(out, text)) {
      s->StaticText_Set_Text(&out);
      Form_Inval_Rect(s->Ctrl_Get_Inval_Rect());
      if (cDB *db = mForm->QorForm_Get_DB()) DB_Set_Changed(db, true);
    }
    if (IMSpell_Stopped()) return;
  }
}

// ---- the command -------------------------------------------------------------------------

cIMSpellChk *IMSpell_New(cIMSRE *aView) {
  Spell_Win_Install();
  auto *chk = static_cast<cIMSpellChk *>(Obj_Finish_New(new cIMSpellChk));
  if (!chk) return nullptr;
  chk->mView = aView;
  chk->mRpt = aView ? aView->IMSRE_Rpt() : nullptr;
  return chk;
}

void IMSpell_Cmd() {
  cIMSRE *view = ImspellchkWin_Front_View(DocWnd_Find_Front());
  if (!view || !view->IMSRE_Rpt()) return;
  if (view->IMSRE_Rpt()->FormShown) IMSpell_Check_Form();
  else IMSpell_Check_Report();
}

void IMSpell_Check_Report() {
  cIMSRE *view = ImspellchkWin_Front_View(DocWnd_Find_Front());
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || !IMApp_Check_Generator_Off(view) || !(rpt->GenFlags & GenOff) || !CurUtil_Can_Leave()) return;
  cIMSpellChk *chk = IMSpell_New(view);
  if (!chk) return;
  CurUtil_Leave();
  chk->mMode = 1;
  AppLog_Line("spelling report");
  chk->IMSpell_Check_Cells();
  if (chk->mOpened && !chk->mCanceled) chk->IMSpell_Check_HdrFtr();
  ImspellchkWin_Log_Nums("spelling done ", chk->mCanceled, chk->mOpened);
  chk->Spell_Alert_Done(true);
  Disp_Obj(chk);
}

void IMSpell_Check_Form() {
  cIMDocWnd *w = DocWnd_Find_Front();
  cIMSRE *view = ImspellchkWin_Front_View(w);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  cIMDB *db = w ? w->DocWnd_DB() : nullptr;
  auto *mgr = db ? dynamic_cast<cFormMgr *>(db->mFormMgr) : nullptr;
  if (!rpt || !rpt->FormShown || !mgr || !CurUtil_Can_Leave()) return;
  cIMSpellChk *chk = IMSpell_New(view);
  if (!chk) return;
  CurUtil_Leave();
  chk->mForm = mgr->FormMgr_Get_Form(uint32_t(rpt->FormID));
  auto *formView = dynamic_cast<cFormView *>(w->mFormView);
  if (w->mFormEditor) {
    chk->mMode = 3;
    chk->IMSpell_Check_FormEdit(w->mFormEditor);
  } else if (formView) {
    chk->mMode = 2;
    chk->IMSpell_Check_FormView(formView);
  }
  ImspellchkWin_Log_Nums("spelling done ", chk->mCanceled, chk->mOpened);
  chk->Spell_Alert_Done(true);
  // The last control checked keeps the caret, its whole text selected.
  if (chk->mMode == 2 && formView && chk->mCtrl >= 1) {
    const int32_t last = std::min<int32_t>(chk->mCtrl, chk->mForm ? chk->mForm->QorForm_Get_NumCtrls() : 0);
    if (dynamic_cast<DBTextCtrl *>(chk->mForm->QorForm_Get_Ctrl_At_Pos(last)))
      formView->FormView_Edit_DataCtrl(last, 0, 32000);
  }
  Disp_Obj(chk);
}
