// The report view's in-place cell editing: the cell editor's opening over a
// cell, its record, storing its text through the record buffer (a refused
// value keeps it open, selected and in view), growing the line with its
// text, following a layout, and the clicks on text cells and on cells whose
// field acts on clicks (see sre.h).
#include <cstring>

#include "bug.h"
#include "cellte.h"
#include "choiclst.h"
#include "contextmenu.h"
#include "db.h"
#include "fld.h"
#include "rptmsr.h"
#include "sre.h"
#include "srptlrbf.h"
#include "stddlg.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

// The editor's text-selection drag asks the current view whether to go on.
bool CellTE_Track(TERec *aRec, bool *aScrolled) {
  if (!CurTE_Track(aRec, aScrolled)) return false;
  auto *view = dynamic_cast<cSRE *>(CurUtil);
  return !view || view->SRE_CellTE_Track();
}

}  // namespace

bool cSRE::CurUtil_Can_Leave_Here() { return !CurUtil || CurUtil_Can_Leave(); }

int32_t cSRE::SRE_Col_DisPos(int32_t aCol) {
  int32_t pos = 0;
  return Rpt && Rpt->SRpt_Get_ColKind(aCol, &pos) == 1 ? pos : 0;
}

int32_t cSRE::SRE_Clamp_CellLine(int32_t aLine, int32_t aCol, int32_t aCellLine) {
  int32_t pos = SRE_Col_DisPos(aCol);
  ColRec *c = pos && Rpt ? Rpt->SRpt_Get_Col(pos) : nullptr;
  if (!c || !c->FileID || c->FileID == Rpt->mBaseFileID) return 0;
  int32_t last = SRE_Get_NumCellLines(aLine, pos) + 1;
  return aCellLine < 1 ? 1 : aCellLine > last ? last : aCellLine;
}

// ---- opening ------------------------------------------------------------------------------

bool cSRE::SRE_Edit_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine, int32_t aStart, int32_t aEnd) {
  if (!Rpt || !CurUtil_Can_Leave_Here()) return false;
  if (CurUtil) CurUtil_Leave();
  if (SelType) Util_Leave();
  SelEntry e = SRE_Make_LineCol(aLine, aViewCol);
  SRE_Set_SelType(7, aStart, aEnd, &e, aCellLine);
  // A new linked value typed into a middle- or bottom-aligned cell moves
  // the block of values by a line: the whole cell is drawn again.
  if (SelCellLNum > 0 && mTE && mTE->mTInfo.TVAlign != 0 && LRBf && !LRBf->mBaseRecID) {
    SRE_Inval_Cell(0, aLine, aViewCol, 0, false);
    CellDirty = 1;
  }
  if (mActive && mShown) SRE_Set_Sel_Focus(true);
  SRE_Sel_Changed();
  return true;
}

void cSRE::SRE_Open_Editor(int16_t aType, const SelEntry &aEntry, int32_t aSelStart, int32_t aSelEnd) {
  if (aType == 12) {
    Util_Dispose_TE();
    if (SRE_Port()) mTE = SRE_New_TitleTE(aEntry.LineNum, int16_t(aEntry.ColNum), aSelStart, aSelEnd);
    return;
  }
  if (aType != 7) return;
  SRE_Load_Cell_Rec(aEntry.LineNum, aEntry.ColNum, SelCellLNum);
  Util_Dispose_TE();
  if (!SRE_Port()) return;
  mTE = SRE_New_CellTE(aEntry.LineNum, aEntry.ColNum, aSelStart, aSelEnd);
  if (!mTE) return;
  mTE->TE_Set_Track_Proc(CellTE_Track);
  // The cell is drawn again with the editor's text in place of the value.
  SRE_Inval_Rect(mTE->mView);
}

void cSRE::SRE_Close_Editor() { Util_Dispose_TE(); }

void cSRE::SRE_Load_Cell_Rec(int32_t aLine, int32_t aViewCol, int32_t aCellLine) {
  if (!Rpt || !DB) return;
  uint16_t file = 0, rec = 0;
  SRE_Get_Cell_Rec(aLine, aViewCol, aCellLine, &file, &rec);
  if (!file) file = Rpt->mBaseFileID;
  if (LRBf && LRBf->mBaseFileID != file) {
    Disp_Obj(LRBf);
    LRBf = nullptr;
    LRBfLine = 0;
  }
  if (!LRBf) LRBf = Rpt->SRpt_New_LRBf(file);
  if (!LRBf) return;
  if (!rec) LRBf->LRBf_New_Rec(false);
  Rpt->SRpt_Bind_LRBf(LRBf, SRE_Get_RptLineNum(aLine), aCellLine, rec);
  LRBfLine = aLine;
}

bool cSRE::SRE_Edits_New_Value(int32_t aLine, int32_t aViewCol) {
  return SRE_Edited_CellLine(aLine, aViewCol) > 0 && LRBf && !LRBf->mBaseRecID;
}

cTE *cSRE::SRE_New_CellTE(int32_t aLine, int32_t aViewCol, int32_t aStart, int32_t aEnd) {
  int32_t pos = SRE_Col_DisPos(aViewCol);
  ColRec *c = pos ? Rpt->SRpt_Get_Col(pos) : nullptr;
  if (!c) return nullptr;
  cStr text;
  if (LRBf && c->FileID && c->FldID) {
    FldFmt fmt;
    memcpy(&fmt, c->ValFmt, sizeof fmt);
    LRBf->LRBf_Get_FldVal_Str(c->FileID, c->FldID, &text, &fmt);
  }
  TInfo ti;
  EInfo ei;
  Rpt->SRpt_Get_Cell_TEInfo(pos, &ti, &ei);
  ei.EMaxLen = TE_Max_Len;
  Rect dest = SRE_Get_Sel_Rect(7, 0, aLine, aViewCol, SelCellLNum, Rect{}, false, true, false);
  Rect view = SRE_Get_CellTE_Clip(aLine, aViewCol);
  auto *te = static_cast<cCellTE *>(Obj_Finish_New(new cCellTE));
  if (!te) return nullptr;
  te->View = this;
  return TE_Setup(te, ti, ei, dest, view, mWnd, &text, aStart, aEnd);
}

void cSRE::SRE_Place_CellTE() {
  int32_t line = 0, col = 0;
  if (SelType != 7 || !mTE || !SRE_Get_First_Sel(7, 1, &line, &col)) return;
  mTE->TE_Set_View_Rect(SRE_Get_CellTE_Clip(line, col));
  mTE->TE_Set_Dest_Rect(SRE_Get_Sel_Rect(7, 0, line, col, SelCellLNum, Rect{}, false, true, false));
}

bool cSRE::SRE_Get_Sel_FileFldID(uint16_t *aFileID, uint16_t *aFldID) {
  *aFileID = *aFldID = 0;
  int32_t line = 0, col = 0;
  if (SelType != 7 || !SRE_Get_First_Sel(7, 1, &line, &col)) return false;
  SRE_Get_Col_FileFldID(col, aFileID, aFldID);
  return *aFldID != 0;
}

// ---- storing ------------------------------------------------------------------------------

bool cSRE::Util_Can_Leave() {
  bool ok = true;
  if (SelType == 7) ok = SRE_Enter_CellTE() && SRE_Save_LRBf();
  else if (SelType == 10) ok = SRE_Enter_ItemTE();
  else if (SelType == 12) ok = SRE_Take_Title();
  return ok && cUtil::Util_Can_Leave();
}

void cSRE::SRE_Inval_ItemTE() {
  if (SelType == 10 && mTE) SRE_Inval_Rect(mTE->mView);
}

void cSRE::SRE_Set_Cell_TInfo() { Bug_Str("SRE_Set_Cell_TInfo - "); }

bool cSRE::SRE_Select_All_Links() {
  Bug_Str("select all Lnk items");
  return false;
}

bool cSRE::SRE_Select_All_Items() {
  Bug_Str("select all items");
  return false;
}

bool cSRE::SRE_Save_LRBf() { return !LRBf || LRBf->LRBf_Save_If_Changed(); }

bool cSRE::SRE_Enter_CellTE() {
  if (SelType != 7 || !mTE || !mTE->mChanged) return true;
  if (mTE->TE_Is_Empty() && (!LRBf || !LRBf->mBaseRecID)) return true;
  int32_t line = 0, col = 0, pos = 0;
  if (SRE_Num_Sel() != 1 || !SRE_Get_First_Sel(7, 1, &line, &col) || Rpt->SRpt_Get_ColKind(col, &pos) != 1)
    return true;
  uint16_t file = 0, fld = 0;
  SRE_Get_Col_FileFldID(col, &file, &fld);
  if (!fld) {
    // Typing into a blank column makes it a notepad field named by its title.
    uint16_t colID = Rpt->SRpt_Get_ColID(pos);
    if (!colID || !Rpt->SRpt_Make_Col_Fld(Rpt->mBaseFileID, colID, FldType_Notepad)) return true;
    SRE_Get_Col_FileFldID(col, &file, &fld);
    if (!fld) return true;
  }
  cStr text;
  mTE->TE_Get_Text(&text);
  if (SRE_Store_Cell_Text(file, fld, text)) {
    CellDirty = 1;
    mTE->mChanged = 0;
    return true;
  }
  if (SRE_Port()) {
    SRE_Scroll_To_Cell(line, col, SelCellLNum);
    if (mTE) mTE->TE_Set_Sel(0, TE_Max_Len);
  }
  return false;
}

// A value of a file the buffer does not hold (a linked column on a line
// without a record) would be dropped by the buffer: it is refused instead.
bool cSRE::SRE_Store_Cell_Text(uint16_t aFileID, uint16_t aFldID, const cStr &aText) {
  if (!LRBf) return false;
  bool ok = LRBf->LRBf_Get_RBf(aFileID) && LRBf->LRBf_Put_FldVal_Str(aFileID, aFldID, nullptr, &aText);
  // The field layer only answers; the user hears from the view.
  if (!ok) Alert_Invalid_Entry(mTE, NilShort);
  return ok;
}

void cSRE::SRE_Reload_CellTE(bool aRedraw) {
  uint16_t file = 0, fld = 0;
  if (!LRBf || !mTE || !SRE_Get_Sel_FileFldID(&file, &fld)) return;
  int32_t pos = SelActCNum;
  ColRec *c = Rpt->SRpt_Get_Col(pos);
  FldFmt fmt;
  if (c) memcpy(&fmt, c->ValFmt, sizeof fmt);
  cStr text;
  LRBf->LRBf_Get_FldVal_Str(file, fld, &text, c ? &fmt : nullptr);
  if (SRE_Port()) mTE->TE_Set_Text(&text, 0, TE_Max_Len);
  mTE->mChanged = 0;
  if (aRedraw && SRE_Port()) mTE->TE_Redraw(true);
}

// ---- growing ------------------------------------------------------------------------------

// A linked value's editor stands on one row of its cell's block, a row that
// does not grow with the line: the line needs the block's rows, one more
// for a value still to be made and one more for each further text line of
// the editor.
int32_t cSRE::SRE_CellLines_Hth(int32_t aLine, int32_t aViewCol) {
  int32_t pos = SRE_Col_DisPos(aViewCol);
  int32_t lh = RptMsr_Get()->Msr_Line_Hth(Rpt->SRpt_Get_Col_DataTInfo(pos));
  int32_t rows = SRE_Get_NumCellLines(aLine, pos);
  if (rows < 1 || SRE_Edits_New_Value(aLine, aViewCol)) ++rows;
  if (mTE && mTE->TE_Get_Line_Count() > 1) rows += mTE->TE_Get_Line_Count() - 1;
  return rows * (lh < 1 ? 1 : lh) + 1;
}

void cSRE::SRE_CellTE_Grow() {
  int32_t line = 0, col = 0;
  if (CurUtil != this || !mTE || SRE_Num_Sel() != 1 || !SRE_Get_First_Sel(7, 1, &line, &col)) return;
  int16_t old = SRE_Get_LineHth(line);
  // The text's height is measured from the editor's top: it is the bottom.
  int32_t hth = SelCellLNum > 0 ? SRE_CellLines_Hth(line, col)
                                : old + int32_t(mTE->TE_Get_Text_Height()) - mTE->mDest.bottom;
  int16_t most = SRE_Get_Max_CellHth(line, col);
  if (hth < most) hth = most;
  hth = SRE_Min_LineHth(SRE_Clamp16(hth));
  hth = SRE_Adjust_LineHth(int16_t(hth));
  int32_t diff = hth - old;
  if ((diff > 0 && Rpt->AutoFitNotes) || (diff < 0 && Rpt->AutoFitOther)) {
    Bug_Str("_Expand_TERect");
    SRE_Set_LineHth(line, int16_t(hth));
  }
}

// ---- clicks -------------------------------------------------------------------------------

void cSRE::SRE_Click_Cell(Pt aPt, const HitRec &aRec) {
  bool right = Is_Context_Click();
  SelEntry e = SRE_Make_LineCol(aRec.Num1, aRec.Num2);
  // A point below a cell's values hits past them: that is the new value's
  // line, which the open editor may already be on.
  if (!SRE_Is_Only_Sel(7, e, SRE_Clamp_CellLine(aRec.Num1, aRec.Num2, aRec.Num3)) &&
      !SRE_Edit_Cell(aRec.Num1, aRec.Num2, aRec.Num3, 0, right ? TE_Max_Len : 0))
    return;
  if (right || !mTE) return;
  // A long press opens the cell's choice list; a short one is the editor's.
  if (auto *l = dynamic_cast<cChoicLst *>(mTE->mChoicLst); l && l->ChoicLst_Show()) return;
  Cursor_Set(Cur_IBeam);
  auto *te = static_cast<cCellTE *>(mTE);
  te->DragLine = te->DragCol = 0;
  te->TE_Click(aPt, Mouse_Click_Count(), Key_Is_Down_Evt(VK_SHIFT));
  if (mTE == te && te->DragLine) SRE_CellTE_Drag_Out(te->DragLine, te->DragCol);
}

bool cSRE::SRE_CellTE_Track() {
  int32_t line = 0, col = 0;
  if (!mTE || SRE_Num_Sel() != 1 || !SRE_Get_First_Sel(7, 1, &line, &col)) return true;
  SRE_Sel_Click_Hook(7, SRE_Make_LineCol(line, col));
  Rect cell = SRE_Get_Sel_Rect(6, 0, line, col, 0, Rect{}, true, true, false);
  Rect_Inset(&cell, -30, -30);
  Pt p;
  Mouse_Get_Pos(&p);
  if (Pt_In_Rect(p, cell)) return true;
  int32_t at = 0, atCol = 0;
  if (!SRE_Get_Line_At(p, LinesRect, &at)) return true;
  SRE_Get_Col_At(p, 0, &atCol);
  auto *te = static_cast<cCellTE *>(mTE);
  te->DragLine = at;
  te->DragCol = atCol;
  return false;
}

void cSRE::SRE_CellTE_Drag_Out(int32_t aLine, int32_t aViewCol) {
  int32_t line = 0, col = 0;
  if (SelType != 7 || !SRE_Get_First_Sel(7, 1, &line, &col)) return;
  if (!CurUtil_Can_Leave_Here()) {
    auto *te = static_cast<cCellTE *>(mTE);
    if (te) te->DragLine = te->DragCol = 0;
    return;
  }
  if (CurUtil) CurUtil_Leave();
  Pt p;
  Mouse_Get_Pos(&p);
  if (aViewCol == col) SRE_Track_Sel(p, 6, line, col);
  else SRE_Track_Sel(p, 5, line, 0);
}

void cSRE::SRE_Click_HotCell(Pt aPt, const HitRec &aRec) {
  if (!CurUtil_Can_Leave_Here()) return;
  if (CurUtil) CurUtil_Leave();
  if (!Is_Context_Click() && SRE_Hot_Cell_Act(aPt, aRec)) return;
  // A context click, or a field that did not act: the cell is selected.
  SRE_Click_Sel(6, SelClick_Replace, SRE_Make_LineCol(aRec.Num1, aRec.Num2));
  SRE_Sel_Changed();
}

bool cSRE::SRE_Hot_Cell_Act(Pt aPt, const HitRec &aRec) {
  int32_t pos = SRE_Col_DisPos(aRec.Num2);
  ColRec *c = pos ? Rpt->SRpt_Get_Col(pos) : nullptr;
  cFld *fld = c && DB && c->FldID ? DB->DB_Get_Fld(c->FileID, c->FldID) : nullptr;
  if (!fld || !SRE_Get_RecID(aRec.Num1)) return false;
  uint16_t file = c->FileID, rec = SRE_Get_RecID(aRec.Num1);
  if (file != Rpt->mBaseFileID) SRE_Get_Cell_Rec(aRec.Num1, aRec.Num2, aRec.Num3, &file, &rec);
  if (!rec || !SRE_Port()) return false;
  Rect cell = SRE_Get_Sel_Rect(6, 0, aRec.Num1, aRec.Num2, 0, Rect{}, true, true, false);
  return SRE_Hot_Field_Click(fld, file, rec, cell, Rpt->SRpt_Get_Col_DataTInfo(pos), aPt);
}
