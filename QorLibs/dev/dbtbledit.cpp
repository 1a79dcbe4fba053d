// The table viewer's changes (see dbtbledit.h).
#include "dbtbledit.h"

#include "bug.h"
#include "calcfld.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "fldlink.h"
#include "str.h"
#include "vlt.h"

namespace {
const cStr *Or_Untitled(const cStr *aText, cStr *aUntitled) {
  return aText && !aText->Str_Is_Empty() ? aText : aUntitled;
}
}  // namespace

uint16_t DBTbl_FileID_At(cDB *aDB, int32_t aLine) { return aDB && aLine > 0 ? aDB->DB_Get_FileID_At_Pos(aLine) : 0; }
uint16_t DBTbl_FldID_At(cDBFile *aFile, int32_t aLine) {
  return aFile && aLine > 0 ? aFile->DBFile_Get_FldID_At_Pos(aLine) : 0;
}

int32_t DBTbl_Num_Files(cDB *aDB) {
  int32_t n = 0;
  while (DBTbl_FileID_At(aDB, n + 1)) ++n;
  return n;
}

int32_t DBTbl_Num_Flds(cDBFile *aFile) {
  int32_t n = 0;
  while (DBTbl_FldID_At(aFile, n + 1)) ++n;
  return n;
}

bool DBTbl_End_File_Edit(cDB *aDB, int32_t aLine, const cStr *aText, uint16_t *aShowID) {
  *aShowID = 0;
  if (!aDB) return true;
  const uint16_t id = DBTbl_FileID_At(aDB, aLine);
  cStr untitled("Untitled");
  if (!id) {
    if (!aText || aText->Str_Is_Empty()) return true;
    cDBFile *file = aDB->DB_Add_File(0, new cDBFile, aText, true, true);
    if (!file) return false;
    *aShowID = file->mFileID;
    return true;
  }
  cDBFile *file = aDB->DB_Get_File(id);
  if (!file) return false;
  cStr old;
  file->DBFile_Get_Name(&old);
  const cStr *name = Or_Untitled(aText, &untitled);
  if (old.Str_Cmp(name) != 0) file->DBFile_Set_Name(name);
  return true;
}

bool DBTbl_End_Fld_Edit(cDB *aDB, cDBFile *aFile, int32_t aLine, const cStr *aText, uint16_t *aShowID) {
  *aShowID = 0;
  if (!aDB || !aFile) return true;
  const uint16_t id = DBTbl_FldID_At(aFile, aLine);
  cStr untitled("Untitled");
  if (!id) {
    if (!aText || aText->Str_Is_Empty()) return true;
    cFld *fld = aDB->DB_Add_Fld(aFile->mFileID, aDB->DB_New_Fld(FldType_Text), aText, true, true);
    if (!fld) return false;
    *aShowID = fld->mFldID;
    return true;
  }
  cFld *fld = aFile->DBFile_Get_Fld(id);
  if (!fld) return false;
  fld->Fld_Set_Name(Or_Untitled(aText, &untitled));
  return true;
}

bool DBTbl_End_Val_Edit(cDB *aDB, cFld *aFld, int32_t aRecID, const cStr *aText) {
  if (!aDB || !aFld || !aFld->mFile) return true;
  if (aRecID < 1 || aRecID > 65535) return false;
  FldValRef ref{};
  if (!aFld->Fld_Str_To_Val(aText, nullptr, &ref)) return false;
  cDBFile *file = aFld->mFile;
  const uint16_t rec = static_cast<uint16_t>(aRecID);
  const int32_t last = file->mRecSrv ? file->mRecSrv->mLastID : 0;
  int32_t line = 0;
  if ((aRecID > last || file->DBFile_Is_RecID_Free(rec, &line)) && !file->DBFile_Use_RecID(rec)) return false;
  return aDB->DB_Put_FldVal(file->mFileID, aFld->mFldID, rec, ref) == 0;
}

uint16_t DBTbl_Insert_File(cDB *aDB, int32_t aLine) {
  if (!aDB) return 0;
  cStr name("Untitled");
  cDBFile *file = aDB->DB_Add_File(aLine, new cDBFile, &name, true, true);
  return file ? file->mFileID : 0;
}

uint16_t DBTbl_Insert_Fld(cDB *aDB, cDBFile *aFile, int32_t aLine) {
  if (!aDB || !aFile) return 0;
  cStr name("Untitled");
  cFld *fld = aFile->DBFile_Add_Fld(aLine, aDB->DB_New_Fld(FldType_Integer), &name, true, true);
  return fld ? fld->mFldID : 0;
}

void DBCPan_Delete_Record(cDB *aDB, cDBFile *aFile, int32_t aRecID) {
  if (!aDB || !aFile) return;
  Bug_Str_2Long("DBCPan_Delete_Record - RecID = ", aFile->mFileID, aRecID);
  const int32_t last = aFile->mRecSrv ? aFile->mRecSrv->mLastID : 0;
  int32_t line = 0;
  if (aRecID < 1 || aRecID > last || aFile->DBFile_Is_RecID_Free(static_cast<uint16_t>(aRecID), &line)) return;
  cObjVLT *affRecs = aDB->DB_New_RecTbl();
  cVLT *affVals = VLT_New(new cVLT, 4);
  aDB->DB_Delete_Rec(aFile->mFileID, static_cast<uint16_t>(aRecID), affRecs, affVals, nullptr);
  DB_Dump_RecTbl(affRecs, "AffRecTbl");
  Disp_Obj(affRecs);
  Disp_Obj(affVals);
}

cFld *DBTbl_Change_Fld(cDB *aDB, cFld *aFld, const cStr *aName, int16_t aType) {
  if (!aDB || !aFld || !aFld->mFile) return nullptr;
  cStr untitled("Untitled");
  aFld->Fld_Set_Name(Or_Untitled(aName, &untitled));
  if (aType == aFld->mFldType) return aFld;
  return aDB->DB_Change_FldType(aFld->mFile->mFileID, aFld->mFldID, aType, DB_Convert_FldVals);
}

void DBTbl_Set_Link_Target(cDB *aDB, cFld *aLink, uint16_t aFileID) {
  cLinkFld *link = aLink ? aLink->Fld_As_Link() : nullptr;
  if (!aDB || !link || !link->mFile) return;
  const uint16_t own = link->mFile->mFileID;
  if (cDBFile *old = aDB->DB_Get_File(link->mLinkFileID)) old->DBFile_Remove_LByFld(own, link->mFldID);
  link->mLinkFileID = 0;
  if (aFileID == own) return;
  if (cDBFile *target = aDB->DB_Get_File(aFileID)) target->DBFile_Add_LByFld(own, link->mFldID);
}

bool DBTbl_Set_Formula(cDB *aDB, cFld *aFld, const cStr *aText) {
  auto *calc = dynamic_cast<cCalculationFld *>(aFld);
  if (!aDB || !calc || !calc->mFormula || !calc->mFile) return true;
  cFldCalculation *f = calc->mFormula;
  f->Calc_Set_Formula(aText);
  const int16_t err = f->_Build_TokenTbl();
  f->Calc_Evaluate();
  const bool evaluated = f->Calc_Get_EvalErrCd() == 0;
  f->Calc_Reset_Eval();
  if (!evaluated) return false;
  calc->mStale = 0;
  Bug_Str_Long("DataType = ", f->Calc_Get_ResultType());
  calc->CalculationFld_Set_Dflt_Fmt();
  if (DBCalcMgr *mgr = DB_Get_CalcMgr(aDB)) mgr->_Build_DependencyTbl(calc->mFile->mFileID);
  calc->CalcFld_Recalc_All();
  return err == 0;
}
