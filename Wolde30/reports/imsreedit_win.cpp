// The report view's typing into cells: which cells may be typed into (their
// field's permission), the editor over a cell, storing its text through the
// report's line buffer (which places the record on its line, also a record
// made by typing into the blank line), the special fields' reaction to a
// stored value, the redraw of a record changed elsewhere, and the keyboard's
// moves, which reach the blank line after the records (see imsre.h).
#include <algorithm>
#include <string>

#include "applog.h"
#include "bug.h"
#include "db.h"
#include "fldchoiclst.h"
#include "imdb.h"
#include "fld.h"
#include "imfld.h"
#include "imsre.h"
#include "imsrerules.h"
#include "imsrpt.h"
#include "rbf.h"
#include "srptlrbf.h"
#include "te.h"
#include "wnd.h"

bool cIMSRE::IMSRE_Can_Edit_Cell(int32_t aViewCol, bool aTell) {
  uint16_t file = 0, fld = 0;
  SRE_Get_Col_FileFldID(aViewCol, &file, &fld);
  // A blank column becomes a field when typed into.
  if (!fld || !DB) return true;
  cFld *f = DB->DB_Get_Fld(file, fld);
  return !f || IMDB_Can_Edit_Fld(DB, f, aTell);
}

bool cIMSRE::IMSRE_Can_Edit_SelCell(bool aTell) {
  int32_t line = 0, col = 0;
  if (SelType != IMSel_Cell || SRE_Num_Sel() != 1 || !SRE_Get_First_Sel(IMSel_Cell, 1, &line, &col)) return true;
  return IMSRE_Can_Edit_Cell(col, aTell);
}

bool cIMSRE::SRE_Can_Change_Cell(int16_t aFlag) { return IMSRE_Can_Edit_SelCell(aFlag != 0); }

// The editor shows the value in the column's format and takes the field's
// entry type: a number cell refuses letters as they are typed, and a
// refused date or time is told as one.
cTE *cIMSRE::SRE_New_CellTE(int32_t aLine, int32_t aViewCol, int32_t aStart, int32_t aEnd) {
  cTE *te = cSRE::SRE_New_CellTE(aLine, aViewCol, aStart, aEnd);
  const bool editable = te && IMSRE_Can_Edit_Cell(aViewCol, false);
  uint16_t file = 0, fld = 0;
  SRE_Get_Col_FileFldID(aViewCol, &file, &fld);
  mEditFld = uint32_t(file) << 16 | fld;
  cFld *f = editable && fld && DB ? DB->DB_Get_Fld(file, fld) : nullptr;
  if (f) te->mEInfo.EFilter = IMSRE_Cell_Entry_Kind(f->Fld_Get_DTyp());
  // A field with ready-made values offers them in the kind its setup
  // chose: a menu at the mouse, a list under the cell, or the calendar.
  if (f && f->mChoicLMgr && mWnd) Fld_New_ChoicLst(f, te, mWnd, Rect{});
  int32_t v[4] = {aLine, aViewCol, editable ? 1 : 0, te ? te->mEInfo.EFilter : 0};
  AppLog_Line_Nums("report cell editor ", 4, v);
  return te;
}

bool cIMSRE::IMSRE_Edits_Its_Fld() {
  int32_t line = 0, col = 0;
  if (SelType != IMSel_Cell || !mTE || !SRE_Get_First_Sel(IMSel_Cell, 1, &line, &col)) return true;
  uint16_t file = 0, fld = 0;
  SRE_Get_Col_FileFldID(col, &file, &fld);
  return (uint32_t(file) << 16 | fld) == mEditFld;
}

// A value typed into a cell of a special field's subfile lets that field
// react through the editor's record buffer.
void cIMSRE::IMSRE_VDate_Special_Values_On_Enter_CellTE() {
  Bug_Str("IMSRE_VDate_Special_Values_On_Enter_CellTE");
  int32_t line = 0, col = 0;
  if (!LRBf || SelType != IMSel_Cell || SRE_Num_Sel() != 1 || !SRE_Get_First_Sel(IMSel_Cell, 1, &line, &col)) return;
  uint16_t file = 0, fld = 0;
  SRE_Get_Col_FileFldID(col, &file, &fld);
  if (file && fld && Rpt && file != Rpt->mBaseFileID) IMDB_VDate_SubFld_LRBf(DB, file, fld, LRBf, true);
}

bool cIMSRE::SRE_Enter_CellTE() {
  const bool changed = SelType == IMSel_Cell && mTE && mTE->mChanged;
  if (!changed) return true;
  int32_t line = 0, col = 0;
  SRE_Get_First_Sel(IMSel_Cell, 1, &line, &col);
  if (!cSRE::SRE_Enter_CellTE()) {
    int32_t v[2] = {line, col};
    AppLog_Line_Nums("report cell refused ", 2, v);
    return false;
  }
  IMSRE_VDate_Special_Values_On_Enter_CellTE();
  return true;
}

bool cIMSRE::SRE_Store_Cell_Text(uint16_t aFileID, uint16_t aFldID, const cStr &aText) {
  cFld *f = DB && aFldID ? DB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (f && !IMDB_Can_Edit_Fld(DB, f, true)) return false;
  return cSRE::SRE_Store_Cell_Text(aFileID, aFldID, aText);
}

bool cIMSRE::SRE_Save_LRBf() {
  const bool changed = LRBf && LRBf->LRBf_Is_Changed();
  const uint16_t before = changed ? LRBf->mBaseRecID : 0;
  const int32_t line = LRBfLine;
  if (!cSRE::SRE_Save_LRBf()) return false;
  cIMSRpt *rpt = IMSRE_Rpt();
  if (changed && rpt && line >= 1 && line <= rpt->SRpt_Get_NumLines()) {
    int32_t v[3] = {line, int32_t(rpt->SRpt_Get_RecID(line)), before ? 0 : 1};
    AppLog_Line_Nums("report record stored ", 3, v);
  }
  return true;
}

bool cIMSRE::SRE_Can_Move_Sel_To(int16_t aSelType, int32_t aLine, int32_t aViewCol, int32_t aCellLine, bool *aSkip) {
  if (!IMSRE_Line_Selectable(this, aLine)) return false;
  return cSRE::SRE_Can_Move_Sel_To(aSelType, aLine, aViewCol, aCellLine, aSkip);
}

void cIMSRE::SRE_Sel_Changed() {
  int32_t line = 0, col = 0;
  if (SelType != IMSel_Cell || !SRE_Get_First_Sel(IMSel_Cell, 1, &line, &col)) return;
  int32_t v[3] = {SelType, line, col};
  AppLog_Line_Nums("report cell at ", 3, v);
}

void cIMSRE::IMRptView_Redraw_Rec(const cLRBf *aFrom, uint16_t aFileID, uint16_t aRecID) {
  cIMSRpt *rpt = IMSRE_Rpt();
  if (!rpt || !aRecID) return;
  cRBf *open = LRBf && LRBf != aFrom ? LRBf->LRBf_Get_RBf(aFileID) : nullptr;
  if (open && open->mRecID == aRecID && LRBf->LRBf_Set_CurRec(aFileID, aRecID, true)) {
    // What the user typed stays; an untouched editor shows the stored value.
    const bool typed = mTE && mTE->mChanged;
    if (mTE && !typed) SRE_Reload_CellTE(true);
    int32_t v[3] = {LRBfLine, aRecID, typed ? 1 : 0};
    AppLog_Line_Nums("report cell reloaded ", 3, v);
    if (mTE) {
      cStr text;
      mTE->TE_Get_Text(&text);
      std::u16string t(size_t(text.mLen), u' ');
      for (int32_t i = 0; i < text.mLen; ++i) t[size_t(i)] = text.Str_Get_Char(i);
      AppLog_Line_W("report cell text ", t.c_str());
    }
  }
  if (aFileID != rpt->mBaseFileID) return;
  // The record's line, where it is in view, is drawn again from the
  // stored values. A buffer of this report stores the record of its own
  // line: the report, tens of thousands of lines, is searched only for
  // another's (Replace All stores a record at each hit).
  auto *from = dynamic_cast<const cSRptLRBf *>(aFrom);
  const bool own = from && from->Rpt == rpt && from->DisLNum >= 1 && from->DisLNum <= rpt->SRpt_Get_NumLines() &&
                   rpt->SRpt_Get_RecID(from->DisLNum) == aRecID;
  const int32_t line = own ? from->DisLNum : IMSRpt_Get_RecDisLNum(rpt, aRecID, 1);
  if (line < 1 || line == NilLong || !mShown) return;
  const int16_t top = SRE_Get_LineTop(line), next = SRE_Get_LineTop(line + 1);
  if (top == NilShort || next == NilShort) return;
  Rect r = LinesRect;
  r.top = top;
  r.bottom = int16_t(next + 1);
  SRE_Inval_Rect(r);
  mRedrawRecID = aRecID;
}

void cIMSRE::IMSRE_Log_Redrawn_Rec() {
  cIMSRpt *rpt = IMSRE_Rpt();
  if (!mRedrawRecID || !rpt) return;
  const int32_t line = IMSRpt_Get_RecDisLNum(rpt, mRedrawRecID, 1);
  const int16_t top = line >= 1 && line != NilLong ? SRE_Get_LineTop(line) : NilShort;
  const int16_t next = top != NilShort ? SRE_Get_LineTop(line + 1) : NilShort;
  if (next == NilShort || !Wnd_Rect_In_UpdateRgn(Rect{LinesRect.left, top, LinesRect.right, next})) return;
  int32_t v[2] = {line, mRedrawRecID};
  AppLog_Line_Nums("report record drawn ", 2, v);
  mRedrawRecID = 0;
}

void IMSRE_Redraw_Rec(cUtil *aView, const cLRBf *aFrom, uint16_t aFileID, uint16_t aRecID) {
  if (cIMSRE *view = IMSRE_Of(aView)) view->IMRptView_Redraw_Rec(aFrom, aFileID, aRecID);
}

int16_t cIMSRE::SRE_Adjust_LineHth(int16_t aHth) {
  cIMSRpt *rpt = IMSRE_Rpt();
  int32_t line = 0, col = 0;
  if (!rpt || !rpt->SRpt_Has_Schdl() || !SRE_Get_First_Sel(7, 1, &line, &col)) return aHth;
  const int32_t rptLine = SRE_Get_RptLineNum(line);
  return rptLine < 1 ? aHth : std::max(aHth, IMSRpt_Get_Line_BarRows_Hth(rpt, rptLine));
}

int32_t cIMSRE::SRE_Get_NumCellLines(int32_t aLine, int32_t aPos) {
  const ColRec *c = Rpt ? Rpt->SRpt_Get_Col(aPos) : nullptr;
  if (c && DB && c->FileID != Rpt->mBaseFileID && IMDB_Fld_Is_Contact_Sub(DB, c->FileID, c->FldID)) return 0;
  return cSRE::SRE_Get_NumCellLines(aLine, aPos);
}
