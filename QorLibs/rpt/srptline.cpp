// Display lines: the records shown, their total height, the master list
// kept while a subset is shown, and binding a record list buffer to a line.
#include "srpt.h"

#include "bug.h"
#include "srptlrbf.h"

namespace {

uint16_t Line_RecID(cVLT *aTbl, int32_t aLine) {
  uint16_t id = 0;
  if (aTbl) aTbl->VLT_Get_Line(aLine, &id);
  return id;
}

// Sets line aLine to the RecID, growing the table with blank lines.
bool Put_RecID(cVLT *aTbl, int32_t aLine, uint16_t aRecID) {
  if (!aTbl || aLine < 1) return false;
  if (aLine > aTbl->mNumLines && !aTbl->VLT_Set_NumLines(aLine)) return false;
  aTbl->VLT_Set_Line(aLine, &aRecID);
  return true;
}

}  // namespace

uint16_t cSRpt::SRpt_Get_RecID(int32_t aLine) { return Line_RecID(RecDisTbl, aLine); }

void cSRpt::SRpt_Add_TotHth(int32_t aNew, int32_t aOld) {
  TotHthLines += aNew - aOld;
  if (MstrTotHthLines != NilLong) MstrTotHthLines += aNew - aOld;
}

// The master line of a display line: blank lines count back to the record
// above them, which is found in the master list; from there as many blank
// master lines on as blank display lines were stepped over.
bool cSRpt::SRpt_Mstr_LNum(int32_t *aLine) {
  int32_t line = *aLine, steps = 0;
  while (SRpt_Get_RecID(line) == 0 && line > 1) {
    --line;
    ++steps;
  }
  uint16_t rec = SRpt_Get_RecID(line);
  int32_t n = MstrRecDisTbl ? MstrRecDisTbl->mNumLines : 0, at = 0;
  for (int32_t i = 1; i <= n && !at; ++i)
    if (Line_RecID(MstrRecDisTbl, i) == rec) at = i;
  if (!at) {
    *aLine = n + 1;
    return false;
  }
  for (int32_t i = at + 1; steps > 0 && i <= n; ++i) {
    if (Line_RecID(MstrRecDisTbl, i) != 0) continue;
    at = i;
    --steps;
  }
  *aLine = at;
  return true;
}

bool cSRpt::SRpt_Mstr_Insert_LNum(int32_t aLine, int32_t *aMstr) {
  if (aLine <= 1) {
    *aMstr = 1;
    return true;
  }
  int32_t above = aLine - 1;
  bool found = SRpt_Mstr_LNum(&above);
  *aMstr = found ? above + 1 : above;
  return found;
}

void cSRpt::SRpt_Set_RecID(uint16_t aRecID, int32_t aLine, bool aMaster, bool aRedraw) {
  if (!RecDisTbl || aLine < 1) return;
  int32_t n = RecDisTbl->mNumLines;
  bool redraw = aRedraw;
  if (aLine > n) TotHthLines += (aLine - n) * DefLineHth;
  else redraw = false;
  if (SRpt_Has_Subset() && aMaster) {
    int32_t m;
    if (aLine > n) {
      m = aLine - n + MstrRecDisTbl->mNumLines;
      MstrTotHthLines += (aLine - n) * DefLineHth;
    } else {
      m = aLine;
      SRpt_Mstr_LNum(&m);
    }
    Put_RecID(MstrRecDisTbl, m, aRecID);
  }
  Put_RecID(RecDisTbl, aLine, aRecID);
  if (redraw) SRpt_Update_SREs(1, 0);
}

void cSRpt::SRpt_Insert_RecID(uint16_t aRecID, int32_t aLine, bool aSums, bool aMaster, bool aRedraw) {
  if (!RecDisTbl || aLine < 1) return;
  int32_t n = RecDisTbl->mNumLines;
  if (aLine > n) TotHthLines += (aLine - n - 1) * DefLineHth;
  else if (!RecDisTbl->VLT_Open_Gap(aLine)) return;
  Put_RecID(RecDisTbl, aLine, aRecID);
  int16_t h = SRpt_Get_LineHth(aLine);
  TotHthLines += h;
  if (SRpt_Has_Subset() && aMaster) {
    int32_t mn = MstrRecDisTbl->mNumLines, m;
    if (aLine > n + 1) {
      m = aLine - n + mn;
      MstrTotHthLines += (m - mn - 1) * DefLineHth;
    } else if (SRpt_Mstr_Insert_LNum(aLine, &m) && m <= mn) {
      MstrRecDisTbl->VLT_Open_Gap(m);
    }
    Put_RecID(MstrRecDisTbl, m, aRecID);
    MstrTotHthLines += h;
  }
  if (aSums) SRpt_Regenerate_Sums(true);
  if (aRedraw) SRpt_Update_SREs(1, 0);
}

void cSRpt::SRpt_Remove_Line(int32_t aLine, bool aSums, bool aMaster, bool aRedraw) {
  if (!RecDisTbl || aLine < 1 || aLine > RecDisTbl->mNumLines) return;
  int16_t h = SRpt_Get_LineHth(aLine);
  TotHthLines -= h;
  int32_t m = aLine;
  if (SRpt_Has_Subset() && aMaster && SRpt_Mstr_LNum(&m)) {
    MstrTotHthLines -= h;
    MstrRecDisTbl->VLT_Delete_Line(m);
  }
  RecDisTbl->VLT_Delete_Line(aLine);
  if (aSums) SRpt_Regenerate_Sums(true);
  if (aRedraw) SRpt_Update_SREs(1, 0);
}

void cSRpt::Delete_Record(uint16_t, int32_t aLine, bool aMaster, bool aRedraw) {
  Bug_Str_Long("Delete_Record - DisLNum = ", aLine);
  if (!RecDisTbl || aLine < 1 || aLine > RecDisTbl->mNumLines) return;
  int16_t h = SRpt_Get_LineHth_Del(aLine);
  TotHthLines -= h;
  int32_t m = aLine;
  if (SRpt_Has_Subset() && aMaster && SRpt_Mstr_LNum(&m)) {
    MstrTotHthLines -= h;
    MstrRecDisTbl->VLT_Delete_Line(m);
  }
  RecDisTbl->VLT_Delete_Line(aLine);
  if (aRedraw) SRpt_Update_SREs(1, 0);
}

void cSRpt::SRpt_Restore_Mstr() {
  if (!SRpt_Has_Subset()) return;
  int32_t n = MstrRecDisTbl->mNumLines;
  if (!RecDisTbl->VLT_Set_NumLines(n)) return;
  for (int32_t i = 1; i <= n; ++i) Put_RecID(RecDisTbl, i, Line_RecID(MstrRecDisTbl, i));
  Disp_Obj(MstrRecDisTbl);
  MstrRecDisTbl = RecDisTbl;
  TotHthLines = MstrTotHthLines;
  MstrTotHthLines = NilLong;
}

void cSRpt::SRpt_Restore_Lines(bool aRecount, bool aRedraw) {
  if (!SRpt_Has_Subset()) return;
  SRpt_Restore_Mstr();
  if (aRecount) SRpt_Recount_TotHth(false);
  SRpt_Regenerate_Sums(true);
  for (int32_t i = 1; i <= SRpt_Num_SREs(); ++i) {
    cSRptView *v = SRpt_Get_SRE(i);
    v->SRptView_Master_Unloaded();
    v->SRptView_Rebuild_Lines(1);
    if (!aRedraw) continue;
    v->SRptView_Layout();
    v->SRptView_Inval(2);
  }
}

void cSRpt::SRpt_Reset_Lines() {
  cDBRpt::DBRpt_Recs_Deleted();
  SRpt_Restore_Mstr();
  TotHthLines = 0;
  if (RecDisTbl) RecDisTbl->VLT_Set_NumLines(0);
}

// Every record of the database is gone: a line kept would name a record
// that does not exist, and the next new record would take its ID.
void cSRpt::DBRpt_Recs_Deleted() {
  SRpt_Reset_Lines();
  SRpt_Regenerate_Sums(true);
  SRpt_Update_SREs(4, 2);
}

void cSRpt::SRpt_Recount_TotHth(bool aRestore) {
  if (aRestore) SRpt_Restore_Lines(false, false);
  int64_t sum = 0;
  for (int32_t i = 1; i <= SRpt_Get_NumLines(); ++i) sum += SRpt_Get_LineHth(i);
  TotHthLines = sum > MaxLong ? MaxLong : static_cast<int32_t>(sum);
}

void cSRpt::SRpt_Set_DefLineHth(int16_t aHth, bool aAdjust, bool aRedraw) {
  if (aHth == DefLineHth) return;
  int16_t old = DefLineHth;
  DefLineHth = aHth;
  if (!aAdjust) return;
  for (int32_t i = 1; i <= SRpt_Get_NumLines(); ++i)
    if (SRpt_Get_RecID(i) == 0) TotHthLines += aHth - old;
  if (aRedraw) SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Bind_LRBf(cSRptLRBf *aBuf, int32_t aLine, int32_t aCellLine, uint16_t aRecID) {
  if (!aBuf) return;
  aBuf->LRBf_Set_BaseRec(aRecID);
  aBuf->Rpt = this;
  aBuf->DisLNum = aLine;
  aBuf->CellLNum = aCellLine;
  aBuf->OrigDisLNum = aLine;
  aBuf->RedrawRpt = 1;
}
