// Report columns: the column records, display order, view-column numbering,
// locked columns, titles, text styles, widths and heading height.
#include "srpt.h"

#include <cstring>

#include "bug.h"
#include "colsum.h"
#include "db.h"
#include "dbfile.h"
#include "fld.h"
#include "fldlink.h"
#include "fontmap.h"
#include "rptlists.h"
#include "scaleln.h"
#include "te.h"
#include "timepersum.h"

// ---- lookup -----------------------------------------------------------------------

uint16_t cSRpt::SRpt_Get_ColID(int32_t aPos) {
  uint16_t id = 0;
  if (ColDisTbl) ColDisTbl->VLT_Get_Line(aPos, &id);
  return id;
}

ColRec *cSRpt::SRpt_Get_ColRec(uint16_t aColID) {
  ColRec *c = ColTbl ? reinterpret_cast<ColRec *>(ColTbl->VLT_Get_LinePtr(aColID)) : nullptr;
  return c && !ColTbl->VLT_Is_Line_Empty(reinterpret_cast<uint8_t *>(c)) ? c : nullptr;
}

ColRec *cSRpt::SRpt_Get_Col(int32_t aPos) { return SRpt_Get_ColRec(SRpt_Get_ColID(aPos)); }

int32_t cSRpt::SRpt_Get_ColPos(uint16_t aColID) {
  for (int32_t p = 1; p <= SRpt_Num_DisCols(); ++p)
    if (SRpt_Get_ColID(p) == aColID) return p;
  return 0;
}

void cSRpt::SRpt_Get_ColID_FileFldID(uint16_t aColID, uint16_t *aFileID, uint16_t *aFldID) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  *aFileID = c ? c->FileID : 0;
  *aFldID = c ? c->FldID : 0;
}

void cSRpt::SRpt_Get_Col_FileFldID(int32_t aPos, uint16_t *aFileID, uint16_t *aFldID) {
  SRpt_Get_ColID_FileFldID(SRpt_Get_ColID(aPos), aFileID, aFldID);
}

cFld *cSRpt::SRpt_Get_ColID_Fld(uint16_t aColID) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  return c && mDB ? mDB->DB_Get_Fld(c->FileID, c->FldID) : nullptr;
}

cFld *cSRpt::SRpt_Get_Col_Fld(int32_t aPos) { return SRpt_Get_ColID_Fld(SRpt_Get_ColID(aPos)); }

bool cSRpt::SRpt_Find_ColID(uint16_t aFileID, uint16_t aFldID, uint16_t *aColID) {
  for (int32_t i = 1; ColTbl && i <= ColTbl->mNumLines; ++i) {
    ColRec *c = SRpt_Get_ColRec(static_cast<uint16_t>(i));
    if (c && c->FileID == aFileID && c->FldID == aFldID) {
      *aColID = static_cast<uint16_t>(i);
      return true;
    }
  }
  return false;
}

int32_t cSRpt::SRpt_Find_DisCol(uint16_t aFileID, uint16_t aFldID, int32_t *aStart) {
  for (int32_t p = *aStart < 1 ? 1 : *aStart; p <= SRpt_Num_DisCols(); ++p) {
    ColRec *c = SRpt_Get_Col(p);
    if (c && c->FileID == aFileID && c->FldID == aFldID) {
      *aStart = p + 1;
      return p;
    }
  }
  return 0;
}

// ---- view columns ------------------------------------------------------------------

int32_t cSRpt::SRpt_Get_NumViewCols() {
  return SRpt_Num_DisCols() + (SchdlBeforeRptCol >= 1 ? NumSchdlCols : 0);
}

int16_t cSRpt::SRpt_Get_ColKind(int32_t aViewCol, int32_t *aNum) {
  int32_t s = SchdlBeforeRptCol, d = SRpt_Num_DisCols();
  *aNum = 0;
  if (aViewCol < 1) return 0;
  if (s < 1 || aViewCol < s) {
    if (aViewCol > d) return 0;
    *aNum = aViewCol;
    return 1;
  }
  if (aViewCol < s + NumSchdlCols) {
    *aNum = aViewCol - s + 1;
    return 2;
  }
  if (aViewCol - NumSchdlCols > d) return 0;
  *aNum = aViewCol - NumSchdlCols;
  return 1;
}

int32_t cSRpt::SRpt_Get_ViewColNum(int32_t aPos) {
  if (SchdlBeforeRptCol < 1 || aPos < SchdlBeforeRptCol) return aPos;
  return aPos + NumSchdlCols;
}

int32_t cSRpt::SRpt_Get_SchdlViewCol(int32_t aSchdlCol) {
  return SchdlBeforeRptCol >= 1 ? SchdlBeforeRptCol + aSchdlCol - 1 : 0;
}

int32_t cSRpt::SRpt_Get_After_SchdlViewCol() {
  return SchdlBeforeRptCol >= 1 ? SchdlBeforeRptCol + NumSchdlCols : 0;
}

int32_t cSRpt::SRpt_Count_SchdlCols(int32_t aViewCol, int32_t aSchdlCol, int32_t aLast) {
  int32_t a = NumSchdlCols - aSchdlCol, b = aLast - aViewCol;
  return (a < b ? a : b) + 1;
}

// View columns from aViewCol up to aLast that are neither report nor
// schedule columns (a schedule placed past the report columns leaves such
// a gap before it, and every number past the last column is one): they
// run to the schedule's first column or to aLast.
int32_t cSRpt::SRpt_Count_NoCols(int32_t aViewCol, int32_t aLast) {
  int32_t end = SchdlBeforeRptCol >= 1 && aViewCol < SchdlBeforeRptCol ? SchdlBeforeRptCol - 1 : aLast;
  if (end > aLast) end = aLast;
  return end >= aViewCol ? end - aViewCol + 1 : 0;
}

int32_t cSRpt::SRpt_Clamp_Count(int32_t a, int32_t b, int32_t c) { return a - b + 1 < c ? a - c + 1 : b; }

// ---- titles and styles -----------------------------------------------------------------

void cSRpt::SRpt_Get_Col_Title(uint16_t aColID, cStr *aOut) {
  aOut->Str_Clear();
  ColRec *c = SRpt_Get_ColRec(aColID);
  if (!c) return;
  cFld *fld = c->UseFldName ? SRpt_Get_ColID_Fld(aColID) : nullptr;
  if (fld) {
    FldFmt fmt;
    memcpy(&fmt, c->ValFmt, sizeof fmt);
    fld->Fld_Get_ColName(&fmt, aOut);
  } else if (c->Title) {
    aOut->Str_Set(c->Title);
  }
}

void cSRpt::SRpt_Get_DisCol_Title(int32_t aPos, cStr *aOut) { SRpt_Get_Col_Title(SRpt_Get_ColID(aPos), aOut); }

TStyle cSRpt::SRpt_Get_Col_TInfo(int32_t aPos) {
  ColRec *c = SRpt_Get_Col(aPos);
  return c ? c->HdgTInfo : RptStl_Make(0, 9, 0, 0, 1, 0);
}

TStyle cSRpt::SRpt_Get_Col_DataTInfo(int32_t aPos) {
  ColRec *c = SRpt_Get_Col(aPos);
  return c ? c->DataTInfo : RptStl_Make(0, 12, 0, -1, 0, 0);
}

void cSRpt::SRpt_Set_Col_Align(uint16_t aColID, int16_t aAlign) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  if (c && c->FileID && c->FldID) c->DataTInfo.mHAlign = aAlign;
}

void cSRpt::SRpt_Set_Fld_Align(uint16_t aFileID, uint16_t aFldID, int16_t aAlign) {
  for (int32_t i = 1; ColTbl && i <= ColTbl->mNumLines; ++i) {
    ColRec *c = SRpt_Get_ColRec(static_cast<uint16_t>(i));
    if (c && c->FileID == aFileID && c->FldID == aFldID) SRpt_Set_Col_Align(static_cast<uint16_t>(i), aAlign);
  }
}

// ---- fields of columns -------------------------------------------------------------------

static int16_t Lnk_FldID(cDB *aDB, uint16_t aBaseFileID, uint16_t aFileID) {
  cDBFile *base = aDB && aFileID && aFileID != aBaseFileID ? aDB->DB_Get_File(aBaseFileID) : nullptr;
  if (!base || !base->mLByTbl) return 0;
  for (int32_t i = 1; i <= base->mLByTbl->mNumLines; ++i) {
    uint16_t pair[2] = {};
    base->mLByTbl->VLT_Get_Line(i, pair);
    if (pair[0] == aFileID) return static_cast<int16_t>(pair[1]);
  }
  return 0;
}

// Columns of a file that found their records through a Link field now gone
// or retyped take that file's first remaining Link field to the report's
// file, or none: never a later field given the freed FldID.
static void Relink_Cols(cSRpt *aRpt, uint16_t aFileID, uint16_t aFldID) {
  for (int32_t i = 1; aRpt->ColTbl && i <= aRpt->ColTbl->mNumLines; ++i) {
    ColRec *c = aRpt->SRpt_Get_ColRec(static_cast<uint16_t>(i));
    if (c && c->FileID == aFileID && c->LnkFldID > 0 && c->LnkFldID == aFldID)
      c->LnkFldID = Lnk_FldID(aRpt->mDB, aRpt->mBaseFileID, aFileID);
  }
}

ColRec cSRpt::SRpt_Dflt_ColRec(uint16_t aFileID, uint16_t aFldID) {
  ColRec c;
  memset(&c, 0, sizeof c);
  c.FileID = aFileID;
  c.FldID = aFldID;
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (fld) {
    FldFmt fmt;
    fld->Fld_Get_Fmt(&fmt);
    c.FldType = fld->mFldType;
    memcpy(c.ValFmt, &fmt, sizeof c.ValFmt);
  }
  c.Title = new cStr;
  if (c.Title) {
    if (!c.Title->Str_Get_StrList_Item(6, 136, 1)) c.Title->Str_Set_CStr("Untitled");
    if (mDB) mDB->DB_Make_Unique_FldName(c.Title);
  }
  c.UseFldName = 1;
  c.ColWth = 48;
  c.HdgTInfo = RptStl_Make(0, 9, 0, 0, 1, 0);
  c.DataTInfo = RptStl_Make(0, 9, 0, fld ? fld->Fld_Get_Align() : -1, 0, 0);
  c.ColFlagA = 1;
  c.LnkFldID = Lnk_FldID(mDB, mBaseFileID, aFileID);
  return c;
}

uint16_t cSRpt::SRpt_Add_Col(const ColRec &aRec, int32_t aPos) {
  if (!ColTbl || !ColDisTbl) return 0;
  int32_t id = ColTbl->VLT_Find_First_Empty();
  if (id < 1 || id > 65535) return 0;
  if (id > ColTbl->mNumLines && !ColTbl->VLT_Set_NumLines(id)) return 0;
  memcpy(ColTbl->VLT_Get_LinePtr(id), &aRec, sizeof aRec);
  if (aPos != NilLong) {
    int32_t n = ColDisTbl->mNumLines;
    ColDisTbl->VLT_Insert_Value(aPos < 1 || aPos > n ? n + 1 : aPos, static_cast<uint32_t>(id));
  }
  return static_cast<uint16_t>(id);
}

uint16_t cSRpt::SRpt_Add_FldCol(uint16_t aFileID, uint16_t aFldID, int32_t aPos) {
  ColRec c = SRpt_Dflt_ColRec(aFileID, aFldID);
  uint16_t id = SRpt_Add_Col(c, aPos);
  if (!id) delete c.Title;
  return id;
}

void cSRpt::SRpt_Set_Col_Fld(uint16_t aColID, uint16_t aFileID, uint16_t aFldID) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  if (!c || (c->FileID == aFileID && c->FldID == aFldID)) return;
  c->FileID = aFileID;
  c->FldID = aFldID;
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  memset(c->ValFmt, 0, sizeof c->ValFmt);
  c->FldType = 0;
  if (fld) {
    FldFmt fmt;
    fld->Fld_Get_Fmt(&fmt);
    c->FldType = fld->mFldType;
    memcpy(c->ValFmt, &fmt, sizeof c->ValFmt);
    c->DataTInfo.mHAlign = fld->Fld_Get_Align();
  }
  c->LnkFldID = Lnk_FldID(mDB, mBaseFileID, aFileID);
}

cFld *cSRpt::SRpt_Make_Col_Fld(uint16_t aFileID, uint16_t aColID, int16_t aFldType) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  if (!c || !mDB) return nullptr;
  cStr name;
  if (c->Title) name.Str_Set(c->Title);
  cFld *fld = mDB->DB_Add_Fld(aFileID, mDB->DB_New_Fld(aFldType == NilShort ? int16_t(FldType_Notepad) : aFldType), &name,
                              true, true);
  if (fld) SRpt_Set_Col_Fld(aColID, aFileID, fld->mFldID);
  return fld;
}

int32_t cSRpt::SRpt_Get_Col_RecID(int32_t aLine, uint16_t aColID, cVLT *aList) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  uint16_t rec = SRpt_Get_RecID(aLine);
  if (!c || !mDB || c->FileID == mBaseFileID || !rec || c->LnkFldID <= 0) return 0;
  cLinkFld *link = DBFile_As_LinkFld(mDB->DB_Get_Fld(c->FileID, static_cast<uint16_t>(c->LnkFldID)));
  if (!link || link->mFldType != FldType_Link || !link->mVals) return 0;
  // The Link field's column has one 16-bit word per RecID.
  cVLT *index = aList ? VLT_New(new cVLT, 4) : nullptr;
  int32_t n = VLT_Count_U16(link->mVals, rec, index);
  for (int32_t i = 1; index && i <= index->mNumLines; ++i) {
    uint32_t r = 0;
    index->VLT_Get_Line(i, &r);
    aList->VLT_Insert_Value(aList->mNumLines + 1, r);
  }
  Disp_Obj(index);
  return n;
}

int32_t cSRpt::SRpt_Get_ColPos_RecID(int32_t aLine, int32_t aPos, cVLT *aList) {
  return SRpt_Get_Col_RecID(aLine, SRpt_Get_ColID(aPos), aList);
}

// ---- adding and removing ---------------------------------------------------------------

void cSRpt::SRpt_Insert_DisCol(uint16_t aColID, int32_t aFrom, int32_t aTo, bool aRedraw) {
  if (!ColDisTbl) return;
  int32_t to = aTo, p, num = 0;
  if (to == NilLong) {
    p = 1;
  } else if (to == MaxLong) {
    p = SRpt_Num_DisCols() + 1;
  } else if (SRpt_Get_ColKind(to, &num) == 1) {
    p = num + (to < aFrom ? 1 : 0);
  } else {
    to = p = NumLLckCols + 1;
  }
  bool leftLocked = false;
  int32_t numView = SRpt_Get_NumViewCols();
  if (to > NumLLckCols && to >= numView - NumRLckCols + 1) ++NumRLckCols;
  if (to <= NumLLckCols) {
    ++NumLLckCols;
    leftLocked = true;
  }
  if (to < SchdlBeforeRptCol) ++SchdlBeforeRptCol;
  int32_t n = ColDisTbl->mNumLines;
  ColDisTbl->VLT_Insert_Value(p < 1 || p > n ? n + 1 : p, aColID);
  if (!aRedraw || !SRpt_Num_SREs()) return;
  if (leftLocked)
    for (int32_t i = 1; i <= SRpt_Num_SREs(); ++i) SRpt_Get_SRE(i)->SRptView_Shift_ColOrigin(1);
  SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Add_BlankCol(int32_t aFrom, int32_t aTo, bool aRedraw) {
  int32_t num = 0;
  if (SRpt_Get_ColKind(aTo, &num) != 1) return;
  uint16_t id = SRpt_Add_FldCol(mBaseFileID, 0, NilLong);
  if (!id) return;
  // The new column's title is one word; a column narrower than that word
  // would break it in two.
  ColRec *c = SRpt_Get_ColRec(id);
  cStr title;
  SRpt_Get_Col_Title(id, &title);
  int16_t hdg = Hdg_Wth(c->HdgTInfo, title);
  if (hdg > c->ColWth) c->ColWth = hdg;
  SRpt_Set_Changed();
  SRpt_Insert_DisCol(id, aFrom, aTo, aRedraw);
}

void cSRpt::SRpt_Remove_DisCol(int32_t aViewCol, bool aRedraw) {
  int32_t p = 0;
  if (SRpt_Get_ColKind(aViewCol, &p) != 1) return;
  bool leftLocked = false;
  if (aViewCol > NumLLckCols && aViewCol >= SRpt_Get_NumViewCols() - NumRLckCols + 1) --NumRLckCols;
  if (aViewCol <= NumLLckCols) {
    --NumLLckCols;
    leftLocked = true;
  }
  if (aViewCol < SchdlBeforeRptCol && SchdlBeforeRptCol >= 1) --SchdlBeforeRptCol;
  ColDisTbl->VLT_Delete_Line(p);
  if (!SRpt_Num_SREs()) return;
  if (leftLocked)
    for (int32_t i = 1; i <= SRpt_Num_SREs(); ++i) SRpt_Get_SRE(i)->SRptView_Shift_ColOrigin(-1);
  if (aRedraw) SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Delete_Col(uint16_t aColID, bool aOrphan) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  if (!c) return;
  if (mFontMap) {
    mFontMap->FontMap_Release(c->HdgTInfo.mFont);
    mFontMap->FontMap_Release(c->DataTInfo.mFont);
  }
  if (ColSum) ColSum->ColSum_Remove(aColID);
  uint16_t fileID = c->FileID, fldID = c->FldID;
  delete c->Title;
  memset(c, 0, sizeof *c);
  if (aOrphan) SRpt_Delete_Orphan_Fld(fileID, fldID);
}

void cSRpt::SRpt_Delete_ViewCol(int32_t aViewCol, bool aOrphan, bool aRedraw) {
  int32_t p = 0;
  if (SRpt_Get_ColKind(aViewCol, &p) != 1) return;
  uint16_t id = SRpt_Get_ColID(p);
  SRpt_Remove_DisCol(aViewCol, false);
  SRpt_Delete_Col(id, aOrphan);
  if (aRedraw) SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Delete_Orphan_Fld(uint16_t aFileID, uint16_t aFldID) {
  uint16_t id = 0;
  if (!mDB || SRpt_Find_ColID(aFileID, aFldID, &id)) return;
  cFld *fld = mDB->DB_Get_Fld(aFileID, aFldID);
  if (!fld) return;
  mDB->DB_Delete_Fld(aFileID, aFldID, true, 0);
}

void cSRpt::SRpt_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int16_t aA, bool aTypesChanged,
                             bool aDeleted, int32_t aFlags) {
  if (!(aFlags & 0x100)) {
    for (int32_t i = 1; ColTbl && i <= ColTbl->mNumLines; ++i) {
      uint16_t id = static_cast<uint16_t>(i);
      ColRec *c = SRpt_Get_ColRec(id);
      if (!c || !c->FileID || !c->FldID || c->FileID != aFileID || c->FldID != aFldID) continue;
      if (aDeleted) {
        int32_t p = SRpt_Get_ColPos(id);
        if (p) SRpt_Remove_DisCol(SRpt_Get_ViewColNum(p), false);
        SRpt_Delete_Col(id, false);
      } else if (aTypesChanged) {
        c->FileID = c->FldID = 0;
        SRpt_Set_Col_Fld(id, aFileID, aFldID);
        Bug_Str("Types changed, re-set");
      } else {
        cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
        if (fld) {
          FldFmt fmt;
          fld->Fld_Get_Fmt(&fmt);
          memcpy(c->ValFmt, &fmt, sizeof c->ValFmt);
        }
      }
    }
    if (aDeleted || aTypesChanged) Relink_Cols(this, aFileID, aFldID);
  }
  if (ColSum) ColSum->ColSum_Fld_Changed(aFileID, aFldID, aTypesChanged, aDeleted);
  if (aDeleted && TimePerSum) TimePerSum->TimePerSum_Fld_Deleted(aFileID, aFldID);
}

void cSRpt::SRpt_Replace_Fld(uint16_t aFileID, uint16_t aFldID, uint16_t aNewFileID, uint16_t aNewFldID) {
  for (int32_t i = 1; ColTbl && i <= ColTbl->mNumLines; ++i) {
    ColRec *c = SRpt_Get_ColRec(static_cast<uint16_t>(i));
    if (!c || c->FileID != aFileID || c->FldID != aFldID) continue;
    c->FileID = c->FldID = 0;
    SRpt_Set_Col_Fld(static_cast<uint16_t>(i), aNewFileID, aNewFldID);
  }
  if (ColSum) ColSum->ColSum_Fld_Changed(aFileID, aFldID, false, true);
}

// ---- widths and sizes --------------------------------------------------------------------

int16_t cSRpt::SRpt_Get_ColWth(int32_t aPos) {
  ColRec *c = SRpt_Get_Col(aPos);
  return c ? c->ColWth : 0;
}

void cSRpt::SRpt_Set_ColWth(int32_t aPos, int16_t aWth, bool aRedraw, bool aRelayout) {
  ColRec *c = SRpt_Get_Col(aPos);
  if (!c || c->ColWth == aWth) return;
  c->ColWth = aWth;
  SRpt_Set_Changed();
  if (aRedraw) SRpt_Update_SREs(aRelayout ? 4 : 1, 1);
}

int16_t cSRpt::SRpt_Get_ViewColWth(int32_t aViewCol) {
  int32_t n = 0;
  switch (SRpt_Get_ColKind(aViewCol, &n)) {
    case 1: return SRpt_Get_ColWth(n);
    case 2: return SRpt_Get_UnitWth();
    default: return 0;
  }
}

int32_t cSRpt::SRpt_Get_ViewCols_Wth(int32_t aFirst, int32_t aLast) {
  int64_t sum = 0;
  for (int32_t v = aFirst < 1 ? 1 : aFirst; v <= aLast;) {
    int32_t n = 0;
    int16_t kind = SRpt_Get_ColKind(v, &n);
    if (kind == 2) {
      int32_t run = SRpt_Count_SchdlCols(v, n, aLast);
      sum += static_cast<int64_t>(SRpt_Get_UnitWth()) * run;
      v += run;
      continue;
    }
    if (kind == 1) sum += SRpt_Get_ColWth(n);
    else if (kind == 0) break;
    ++v;
  }
  return sum > MaxLong ? MaxLong : static_cast<int32_t>(sum);
}

int32_t cSRpt::SRpt_Get_TotWth() { return SRpt_Get_ViewCols_Wth(1, SRpt_Get_NumViewCols()); }

int32_t cSRpt::SRpt_Get_LLckWth(int32_t aFrom) {
  return NumLLckCols > 0 ? SRpt_Get_ViewCols_Wth(aFrom, NumLLckCols) : 0;
}

int32_t cSRpt::SRpt_Get_RLckWth(int32_t aFrom) {
  if (NumRLckCols <= 0) return 0;
  int32_t n = SRpt_Get_NumViewCols();
  return SRpt_Get_ViewCols_Wth(aFrom == 0 ? n - NumRLckCols + 1 : aFrom, n);
}

// Walks the report columns only: the schedule may hold millions of columns.
int32_t cSRpt::SRpt_Get_ScrlRptColsWth() {
  int64_t sum = 0;
  int32_t n = SRpt_Get_NumViewCols();
  for (int32_t p = 1; p <= SRpt_Num_DisCols(); ++p) {
    int32_t v = SRpt_Get_ViewColNum(p);
    if (v > NumLLckCols && v <= n - NumRLckCols) sum += SRpt_Get_ColWth(p);
  }
  return sum > MaxLong ? MaxLong : static_cast<int32_t>(sum);
}

int32_t cSRpt::SRpt_Get_TotHth() {
  int64_t h = TotHthLines;
  if (ShowTopScale && TopScaleHth > 0) h += TopScaleHth + 2;
  int16_t bot = SRpt_Get_BotBandHth();
  if (ShowColSums && bot > 0) h += bot + 2;
  if (SRpt_Has_TimePerSums()) {
    int32_t t = TimePerSum->TimePerSum_Get_TotHth();
    if (t > 0) h += t + 2;
  }
  return h > MaxLong ? MaxLong : static_cast<int32_t>(h);
}

void cSRpt::SRpt_Get_Size(Rect *aOut) {
  auto clamp = [](int32_t v) { return static_cast<int16_t>(v > MaxShort ? MaxShort : v); };
  *aOut = Rect{0, 0, clamp(SRpt_Get_TotWth() + 1), clamp(SRpt_Get_TotHth() + 1)};
}

// ---- natural widths and heading height ------------------------------------------------------

int16_t cSRpt::SRpt_Get_Col_DataWth(int32_t aPos) {
  cFld *fld = SRpt_Get_Col_Fld(aPos);
  int16_t kind = fld ? ColSum_Fld_Kind(fld) : 1;
  const char *sample = nullptr;
  switch (kind) {
    case 1: return 192;
    case 2: sample = " 888.88 "; break;
    case 7: sample = " 88/88/8888 "; break;
    case 8: sample = " 88:88 PM "; break;
    default: return 96;
  }
  int16_t item = kind == 2 ? 3 : (kind == 7 ? 1 : 2);
  cStr text;
  if (!text.Str_Get_StrList_Item(6, SRpt_ColSample_List, item)) text.Str_Set_CStr(sample);
  int32_t w = RptMsr_Text_Wth(SRpt_Get_Col_DataTInfo(aPos), text);
  return static_cast<int16_t>(w > MaxShort ? MaxShort : w);
}

int16_t cSRpt::SRpt_Get_Col_HdgWth(int32_t aPos) {
  cStr title;
  SRpt_Get_DisCol_Title(aPos, &title);
  return Hdg_Wth(SRpt_Get_Col_TInfo(aPos), title);
}

// The widest word of a heading, and room for one more character.
int16_t cSRpt::Hdg_Wth(const TStyle &aStl, const cStr &aTitle) {
  int32_t widest = 0, start = 0;
  for (int32_t i = 0; i <= aTitle.mLen; ++i) {
    UniChar ch = i < aTitle.mLen ? aTitle.Str_Get_Char(i) : ' ';
    if (ch != ' ' && ch != '\r') continue;
    int32_t w = RptMsr_Get()->Msr_Text_Wth(aStl, aTitle, start, i);
    if (w > widest) widest = w;
    start = i + 1;
  }
  int32_t w = widest + RptMsr_CStr_Wth(aStl, "8");
  return static_cast<int16_t>(w > MaxShort ? MaxShort : w);
}

int16_t cSRpt::SRpt_Get_Col_NaturalWth(int32_t aPos) {
  int16_t d = SRpt_Get_Col_DataWth(aPos), h = SRpt_Get_Col_HdgWth(aPos);
  return d > h ? d : h;
}

EInfo cSRpt::SRpt_Get_Col_EInfo(const TStyle &aStl, cFld *aFld, bool aNone) {
  const TESystem *sys = TE_System();
  EInfo e = EInfo_Make(TInfo_From_Stored(aStl), 0, 3, 1, 0, false, false, sys ? sys->mMeasure : nullptr);
  e.EGrowKind = 2;
  if (aNone || !aFld || (aFld->mFldType == FldType_Notepad && AutoFitNotes)) {
    e.BrkType = 2;
    return e;
  }
  // A field's own values stay on one line (Return in its editor moves on);
  // a linked file's value keeps to its own cell line unless its layout
  // breaks at returns alone.
  e.BrkType = 0;
  if (aFld->mFile && aFld->mFile->mFileID != mBaseFileID && e.BrkType != 1) e.BrkType = 0;
  return e;
}

void cSRpt::SRpt_Get_Cell_TEInfo(int32_t aPos, TInfo *aTInfo, EInfo *aEInfo) {
  TStyle stl = SRpt_Get_Col_DataTInfo(aPos);
  ColRec *c = SRpt_Get_Col(aPos);
  cFld *fld = c && mDB && c->FldID ? mDB->DB_Get_Fld(c->FileID, c->FldID) : nullptr;
  *aTInfo = TInfo_From_Stored(stl);
  *aEInfo = SRpt_Get_Col_EInfo(stl, fld);
}

void cSRpt::SRpt_Calc_HdgHths(bool aRedraw) {
  int32_t titleHth = 0;
  for (int32_t p = 1; p <= SRpt_Num_DisCols(); ++p) {
    cStr title;
    SRpt_Get_DisCol_Title(p, &title);
    TStyle stl = SRpt_Get_Col_TInfo(p);
    int32_t h = RptMsr_Wrapped_Lines(stl, title, SRpt_Get_ColWth(p) + 1) * RptMsr_Get()->Msr_Line_Hth(stl);
    if (h > titleHth) titleHth = h;
  }
  int32_t scaleHth = 0;
  cScaleLineTbl *top = SRpt_Get_TopLineTbl();
  int32_t n = top ? top->ScaleLineTbl_Get_NumLines() : 0;
  if (SchdlBeforeRptCol >= 1 && n > 1)
    scaleHth = RptMsr_Get()->Msr_Line_Hth(top->ScaleLineTbl_Get_Line(1)->LabelTInfo) * n;
  int32_t h = titleHth > scaleHth ? titleHth : scaleHth;
  SRpt_Set_TopScaleHth(static_cast<int16_t>(h > MaxShort ? MaxShort : h), false);
  if (SchdlBeforeRptCol >= 1 && scaleHth > 0 && top) {
    int32_t each = scaleHth / n;
    for (int32_t i = 1; i < n; ++i) SRpt_Set_TopScaleLine_Hth(i, static_cast<int16_t>(each), false);
    SRpt_Set_TopScaleLine_Hth(n, static_cast<int16_t>(scaleHth - each * (n - 1)), false);
    // Setting the lines made the band as high as they are; a taller heading
    // keeps its height, the lowest line taking the difference.
    SRpt_Set_TopScaleHth(static_cast<int16_t>(h > MaxShort ? MaxShort : h), false);
  }
  if (aRedraw) SRpt_Update_SREs(1, 1);
}
