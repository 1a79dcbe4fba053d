// The report view's selection table and its click modes.
#include "sresel.h"

namespace {

// The order of the table: items by line, links by line then link number,
// everything else by line then column.
int Sel_Compare(int16_t aType, const SelEntry &a, const SelEntry &b) {
  if (a.LineNum != b.LineNum) return a.LineNum < b.LineNum ? -1 : 1;
  if (aType == 8) return 0;
  int32_t x = aType == 9 ? SelEntry_Hi(a) : a.ColNum, y = aType == 9 ? SelEntry_Hi(b) : b.ColNum;
  return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

cSRESel::cSRESel() { SelTbl = VLT_New(new cVLT, sizeof(SelEntry)); }

cSRESel::~cSRESel() { Disp_Obj(SelTbl); }

SelEntry cSRESel::SRE_Get_Sel(int32_t aIndex) const {
  SelEntry e = {};
  if (SelTbl) SelTbl->VLT_Get_Line(aIndex, &e);
  return e;
}

bool cSRESel::SRE_Get_First_Sel(int16_t aType, int32_t aMax, int32_t *aLine, int32_t *aCol) const {
  *aLine = *aCol = 0;
  int32_t n = SRE_Num_Sel();
  if ((aType >= 1 && aType != SelType) || n < 1 || n > aMax) return false;
  SelEntry e = SRE_Get_Sel(1);
  *aLine = e.LineNum;
  *aCol = e.ColNum;
  return true;
}

bool cSRESel::SRE_Find_Sel(int16_t aType, int32_t *aIndex, const SelEntry &aEntry) const {
  *aIndex = 0;
  if (aType != SelType || !SelTbl) return false;
  int32_t n = SelTbl->mNumLines;
  if (aType == 8 || aType == 9 || aType == 14) {
    for (int32_t i = 1; i <= n; ++i) {
      SelEntry e = SRE_Get_Sel(i);
      bool same = e.ColNum == aEntry.ColNum && (aType != 9 || e.LineNum == aEntry.LineNum);
      if (same) return *aIndex = i, true;
    }
    return false;
  }
  int32_t lo = 1, hi = n;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int c = Sel_Compare(aType, SRE_Get_Sel(mid), aEntry);
    if (c == 0) return *aIndex = mid, true;
    if (c < 0) lo = mid + 1;
    else hi = mid - 1;
  }
  *aIndex = lo;
  return false;
}

int32_t cSRESel::SRE_Insert_Sel(const SelEntry &aEntry) {
  if (!SelTbl) return 0;
  int32_t lo = 1, hi = SelTbl->mNumLines;
  bool beside = SelType == 8 || SelType == 9;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int c = Sel_Compare(SelType, SRE_Get_Sel(mid), aEntry);
    if (c == 0 && !beside) {
      SelTbl->VLT_Set_Line(mid, &aEntry);
      return mid;
    }
    if (c <= 0) lo = mid + 1;
    else hi = mid - 1;
  }
  return SelTbl->VLT_Insert_Line(lo, &aEntry) ? lo : 0;
}

bool cSRESel::SRE_Is_Only_Sel(int16_t aType, const SelEntry &aEntry, int32_t aCellLine) const {
  if (aType == 10 || aType == 14) {
    SelEntry e = SRE_Get_Sel(1);
    return SelType == aType && SRE_Num_Sel() >= 1 && e.LineNum == aEntry.LineNum && e.ColNum == aEntry.ColNum;
  }
  int32_t line, col;
  if (!SRE_Get_First_Sel(aType, 1, &line, &col) || line != aEntry.LineNum || col != aEntry.ColNum) return false;
  return aType != 7 || aCellLine == SelCellLNum;
}

void cSRESel::SRE_Set_SelType(int16_t aType, int32_t aSelStart, int32_t aSelEnd, const SelEntry *aEntry,
                              int32_t aCellLine) {
  SRE_Close_Editor();
  if (SelTbl) SelTbl->VLT_Set_NumLines(0);
  SelType = aType;
  if (!aEntry || !SelTbl) return;
  if (aType == 7) {
    SelActCNum = SRE_Col_DisPos(aEntry->ColNum);
    SelCellLNum = SRE_Clamp_CellLine(aEntry->LineNum, aEntry->ColNum, aCellLine);
  }
  if (aType == 7 || aType == 10 || aType == 12) {
    SelTbl->VLT_Insert_Line(1, aEntry);
    SRE_Open_Editor(aType, *aEntry, aSelStart, aSelEnd);
  }
}

void cSRESel::SRE_Select(int16_t aType, bool aOn, bool aDraw, const SelEntry &aEntry) {
  int32_t at = 0;
  bool was = SRE_Find_Sel(aType, &at, aEntry);
  if (aOn) {
    SelFocus = SelActive;
    if (!was) {
      if (aType != SelType) SRE_Set_SelType(aType);
      SRE_Insert_Sel(aEntry);
      if (SelActive) SelCurrent = true;
    }
  }
  if (aDraw && aOn != was && SelShown) SRE_Invert_Sel_Tbl_Line(aEntry);
  if (!aOn && was) {
    SelTbl->VLT_Delete_Line(at);
    if (SelTbl->mNumLines == 0) {
      SelFocus = false;
      SelCurrent = false;
      SRE_Set_SelType(0);
    }
  }
}

void cSRESel::SRE_Leave_Cur() {
  if (SelFocus && SelShown)
    for (int32_t i = 1; i <= SRE_Num_Sel(); ++i) SRE_Invert_Sel_Tbl_Line(SRE_Get_Sel(i));
  SelFocus = SelCurrent = false;
  SelActCNum = SelCellLNum = 0;
  SRE_Set_SelType(0);
}

bool cSRESel::SRE_Click_Sel(int16_t aType, int16_t aMode, const SelEntry &aEntry, int16_t aClicks) {
  if (aType != SelType) {
    if (!SRE_Can_Leave_Cur()) return false;
    SRE_Leave_Cur();
  }
  int32_t at = 0;
  bool was = SRE_Find_Sel(aType, &at, aEntry);
  if (aClicks >= 2 && was && aMode == SelClick_Replace) {
    SRE_Sel_Double_Click(aEntry.LineNum, aEntry.ColNum);
    return true;
  }
  SRE_Sel_Click_Hook(aType, aEntry);
  bool on;
  switch (aMode) {
    case SelClick_Replace:
      if (was) return true;
      SRE_Leave_Cur();
      on = true;
      break;
    case SelClick_Toggle: on = !was; break;
    case SelClick_Add:
      if (was) return true;
      on = true;
      break;
    case SelClick_Remove:
      if (!was) return true;
      on = false;
      break;
    default: return true;
  }
  SRE_Select(aType, on, true, aEntry);
  return true;
}
