// The Data commands on a report's lines while the Generator is off: hiding
// the selected or the other rows, filtering by the value of a cell, sorting
// the present lines by the selected columns, and hiding columns. Each asks
// first that the Generator be off and that the current utility may be left.
#include <algorithm>
#include <vector>

#include "bug.h"
#include "db.h"
#include "imdb.h"
#include "imsrptgen_int.h"

namespace {

// The lines hidden; the Generator's pass then sets or clears the waiting
// records, since hidden lines' records still match.
void Lines_Removed(cIMSRpt *aRpt, cIMRptView *aView, int32_t aSmallest) {
  if (aView) {
    aView->IMRptView_Clear_Sel();
    aView->IMRptView_Leave(0);
  }
  IMSRpt_Regen_From_Line(aRpt, aSmallest > 0 ? aSmallest : NilLong);
}

bool Sel_Is(cIMRptView *aView, int16_t aType) { return aView && aView->IMRptView_Get_SelType() == aType; }

}  // namespace

void IMSRpt_Remove_Sel_Lines(cIMSRpt *aRpt, cIMRptView *aView) {
  if (!IMGen_Can_Leave_Util()) return;
  int32_t smallest = 0;
  for (int32_t i = aView->IMRptView_Num_Sel(); i >= 1; --i) {
    int32_t line = 0, col = 0;
    if (!aView->IMRptView_Get_Sel(i, &line, &col) || line < 1 || line > aRpt->SRpt_Get_NumLines()) continue;
    IMSRpt_Delete_Line(aRpt, line);
    smallest = line;
  }
  Lines_Removed(aRpt, aView, smallest);
}

void IMSRpt_Keep_Sel_Lines(cIMSRpt *aRpt, cIMRptView *aView) {
  if (!IMGen_Can_Leave_Util()) return;
  std::vector<int32_t> keep;
  for (int32_t i = 1; i <= aView->IMRptView_Num_Sel(); ++i) {
    int32_t line = 0, col = 0;
    if (aView->IMRptView_Get_Sel(i, &line, &col)) keep.push_back(line);
  }
  std::sort(keep.begin(), keep.end());
  int32_t smallest = 0;
  for (int32_t line = aRpt->SRpt_Get_NumLines(); line >= 1; --line) {
    if (std::binary_search(keep.begin(), keep.end(), line)) continue;
    IMSRpt_Delete_Line(aRpt, line);
    smallest = line;
  }
  Lines_Removed(aRpt, aView, smallest);
}

void IMSRpt_Selection_Search(cIMSRpt *aRpt, bool aKeep, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  if (!IMGen_Can_Leave_Util()) return;
  IMSRpt_Leave_SREs(aRpt, 0);
  cDB *db = aRpt->mDB;
  cFld *fld = db ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld || !IMDB_Can_SearchSort_Fld(fld, true)) return;
  FldValRef val = db->DB_Get_FldValRef(aRpt->mBaseFileID, aFileID, aFldID, aRecID, false);
  cStr name("Selection Search");
  DBSearch *s = DBSearch_Setup(new DBSearch, &name, db, aRpt->mBaseFileID);
  if (!s) return;
  s->DBSearch_Set_Line(1, aFileID, aFldID, db);
  s->DBSearch_Set_KeyVal(1, val.mBlock, val.mOffset, val.mPtr, val.mLen);
  int32_t n = aRpt->SRpt_Get_NumLines(), smallest = 0;
  IMGen_Progress_Start(IMGen_Prog_Filter, n);
  for (int32_t line = n; line >= 1; --line) {
    bool match = s->DBSearch_Match_Rec(aRpt->SRpt_Get_RecID(line));
    if (match != aKeep) {
      IMSRpt_Delete_Line(aRpt, line);
      smallest = line;
    }
    IMGen_Progress_Step(n - line + 1);
  }
  IMGen_Progress_End();
  Disp_Obj(s);
  IMSRpt_Regen_From_Line(aRpt, smallest > 0 ? smallest : NilLong);
}

// The insertion loop: the last line is taken off and placed among lines 1
// to i, for i from 1 on, so the lines are placed in the order line 1, then
// the last, the one before it, and so on to line 2. Placing that sequence
// by counts gives the same order at once; the heights go with their lines.
void IMSRpt_Sort_Lines(cIMSRpt *aRpt, DBSort *aSort) {
  IMSRpt_Leave_SREs(aRpt, 0);
  int32_t n = aRpt->SRpt_Get_NumLines();
  if (n < 2 || !aSort) return;
  IMGen_Progress_Start(IMGen_Prog_Sort, n);
  std::vector<int32_t> seq = {1};
  for (int32_t line = n; line >= 2; --line) seq.push_back(line);
  std::vector<uint16_t> recs;
  std::vector<int16_t> hths;
  for (int32_t line : seq) {
    recs.push_back(aRpt->SRpt_Get_RecID(line));
    hths.push_back(aRpt->SRpt_Get_LineHth(line));
  }
  std::vector<int32_t> order;
  if (!IMGen_Place_Sorted(aSort, recs, &order)) {
    // keys in subfiles: the loop itself
    cVLT *keys = aSort->DBSort_New_KeyTbl(NilLong);
    for (int32_t i = 1; i <= n - 1; ++i) {
      uint16_t rec = aRpt->SRpt_Get_RecID(n);
      int16_t h = IMSRpt_Delete_Line(aRpt, n);
      int32_t pos = aSort->DBSort_Get_Insert_Pos(rec, aRpt->RecDisTbl, 1, i, keys);
      IMSRpt_Insert_Rec_Line(aRpt, pos, rec, h, false);
      IMGen_Progress_Step(i);
    }
    aSort->DBSort_Disp_KeyTbl(keys);
  } else {
    std::vector<uint16_t> lines;
    for (int32_t i : order) lines.push_back(recs[size_t(i)]);
    aRpt->RecDisTbl->VLT_Set_From_Block(nullptr, 0, lines.data(), 2 * n);
    aRpt->LineHthTbl->VLT_Set_NumLines(0);
    for (int32_t line = n; line >= 1; --line) aRpt->IMSRpt_Put_LineHth(line, hths[size_t(order[size_t(line - 1)])]);
  }
  IMGen_Progress_End();
  aRpt->SRpt_Update_SREs(1, 2);
}

void IMSRpt_Hide_Sel_Cols(cIMSRpt *aRpt, cIMRptView *aView, bool aUndo) {
  if (!IMGen_Can_Leave_Util()) return;
  if (aUndo) Bug_Str("No undo for hiding cols yet");
  for (int32_t i = aView->IMRptView_Num_Sel(); i >= 1; --i) {
    int32_t line = 0, col = 0;
    if (aView->IMRptView_Get_Sel(i, &line, &col)) aRpt->SRpt_Remove_DisCol(col, true);
  }
  aView->IMRptView_Clear_Sel();
  aView->IMRptView_Leave(0);
}

// ---- the commands ----------------------------------------------------------------------------

bool IMSRE_Hide_Rows(cIMSRpt *aRpt, cIMRptView *aView, bool aSelected) {
  if (!Sel_Is(aView, IMSel_Lines) || !IMSRpt_Check_Generator_Off(aRpt)) return false;
  if (aSelected) IMSRpt_Remove_Sel_Lines(aRpt, aView);
  else IMSRpt_Keep_Sel_Lines(aRpt, aView);
  return true;
}

bool IMSRE_Filter_By_Sel(cIMSRpt *aRpt, cIMRptView *aView, bool aKeep) {
  int32_t line = 0, col = 0, pos = 0;
  if (!Sel_Is(aView, IMSel_Cell) || !aView->IMRptView_Get_Sel(1, &line, &col)) return false;
  if (aRpt->SRpt_Get_ColKind(col, &pos) != 1 || !IMSRpt_Check_Generator_Off(aRpt)) return false;
  ColRec *c = aRpt->SRpt_Get_Col(pos);
  if (!c) return false;
  IMSRpt_Selection_Search(aRpt, aKeep, c->FileID, c->FldID, aRpt->SRpt_Get_RecID(line));
  return true;
}

namespace {
// A sort by the selected columns in their selection order; null when a
// column's field cannot be sorted (the user is told) or none could be made.
DBSort *IMSRE_Make_Temp_Sort(cIMSRpt *aRpt, cIMRptView *aView, bool aDescending) {
  DBSort *s = DBSort_Setup(new DBSort, "Temp Sort", aRpt->mDB, aRpt->mBaseFileID);
  if (!s) return nullptr;
  for (int32_t i = 1; i <= aView->IMRptView_Num_Sel(); ++i) {
    int32_t line = 0, col = 0, pos = 0;
    if (!aView->IMRptView_Get_Sel(i, &line, &col) || aRpt->SRpt_Get_ColKind(col, &pos) != 1) continue;
    ColRec *c = aRpt->SRpt_Get_Col(pos);
    if (!c || !IMDB_Can_SearchSort_FldID(aRpt->mDB, c->FileID, c->FldID, true)) {
      Disp_Obj(s);
      return nullptr;
    }
    s->DBSort_New_Line(0, c->FileID, c->FldID, aDescending ? 2 : 1);
  }
  return s;
}
}  // namespace

bool IMSRE_Sort_By_Sel_Cols(cIMSRpt *aRpt, cIMRptView *aView, bool aDescending) {
  if (!Sel_Is(aView, IMSel_Cols) || !IMSRpt_Check_Generator_Off(aRpt)) return false;
  DBSort *s = IMSRE_Make_Temp_Sort(aRpt, aView, aDescending);
  if (!s) return false;
  IMSRpt_Sort_Lines(aRpt, s);
  Disp_Obj(s);
  return true;
}
