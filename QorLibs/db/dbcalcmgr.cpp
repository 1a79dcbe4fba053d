// The calculation manager: its stream, the dependency and update tables,
// reactions to field changes and renames, and whole-column recalculation.
#include "dbcalcmgr.h"

#include <cstring>
#include <typeinfo>
#include <vector>

#include "bug.h"
#include "bytes.h"
#include "calcfld.h"
#include "calclex.h"
#include "rwbf.h"

namespace {
constexpr uint16_t kFunct_DayOfWeek = 39, kFunct_Duration = 43, kFunct_Duration2 = 63;
constexpr uint16_t kFunct_FileDate = 59, kFunct_FileTime = 60;

// The pseudo-field a function reads, or {0, 0}.
FldPair Funct_Pseudo(uint16_t aId) {
  switch (aId) {
    case kFunct_DayOfWeek: return {0, CalcPseudo_FirstDay};
    case kFunct_Duration:
    case kFunct_Duration2: return {0, CalcPseudo_WrkCal};
    case kFunct_FileDate:
    case kFunct_FileTime: return {0, CalcPseudo_FileDate};
    default: return {0, 0};
  }
}

bool Same_Text_At(const cStr *aText, int32_t aAt, const cStr *aName) {
  for (int32_t k = 0; k < aName->mLen; ++k)
    if (aText->Str_Get_Char(aAt + k) != aName->Str_Get_Char(k)) return false;
  return true;
}

// Replaces every bracketed name aOld of a formula text by aNew, from the
// last to the first so that the places the lexer found stay valid. The
// text is read as far as it lexes.
void Rename_In_Formula(cStr *aText, const cStr *aOld, const cStr *aNew) {
  cCalcLex *lex = CalcLex_New();
  if (!lex) return;
  lex->Lex_Set_Text(aText);
  std::vector<int16_t> at;
  int16_t start = 0, len = 0, code = 0;
  while (lex->Lex_Next(&start, &len, &code) == Lex_Ok)
    if (code == LexCd_Var && len == aOld->mLen && Same_Text_At(aText, start, aOld)) at.push_back(start);
  Disp_Obj(lex);
  for (auto it = at.rbegin(); it != at.rend(); ++it) {
    if (aOld->mLen > 0) aText->Str_Delete(*it, *it + aOld->mLen - 1);
    aText->Str_Insert(aNew, *it);
  }
}

// A stored pair list; an empty one may carry any line size.
cVLT *Get_List(cRWBf *aBuf, ErrCd *aErr) {
  cVLT *list = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!list) {
    *aErr = aBuf->mErr ? aBuf->mErr : ErrStream;
    return nullptr;
  }
  if (list->mNumLines == 0) list->VLT_Set_SizeLine(FldPair_Size);
  if (list->mSizeLine != FldPair_Size) {
    Disp_Obj(list);
    *aErr = ErrStream;
    return nullptr;
  }
  if (aBuf->RWBf_Swapped()) list->VLT_ByteSwap_Lines("ii", nullptr);
  return list;
}
}  // namespace

DBCalcMgr *DBCalcMgr_Setup(DBCalcMgr *aStorage, cDB *aDB) {
  DBCalcMgr *mgr = static_cast<DBCalcMgr *>(Obj_Finish_New(aStorage));
  if (mgr) mgr->mDB = aDB;
  return mgr;
}

// A manager of the plain class (the usual one) is known by its type without
// the search a cast makes; a database may make one of a class of its own.
DBCalcMgr *DB_Get_CalcMgr(cDB *aDB) {
  cObj *mgr = aDB ? aDB->mCalcMgr : nullptr;
  if (!mgr) return nullptr;
  if (typeid(*mgr) == typeid(DBCalcMgr)) return static_cast<DBCalcMgr *>(mgr);
  return dynamic_cast<DBCalcMgr *>(mgr);
}

void DBCalcMgr::Obj_Dispose() {
  Disp_DepTbl();
  Disp_Obj(mModUpdateTbl);
  mModUpdateTbl = nullptr;
  cObj::Obj_Dispose();
}

void DBCalcMgr::Disp_DepTbl() {
  Disp_Obj(mDepTbl);
  mDepTbl = nullptr;
}

// ---- stream -------------------------------------------------------------------------

ErrCd DBCalcMgr::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = DBCalcMgr_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(mVersion);
  if (!err) err = aBuf->RWBf_Put_Ptr(mModUpdateTbl);
  if (err || !mModUpdateTbl) return mErr = err;
  int32_t n = mModUpdateTbl->mNumLines;
  cVLT *stored = VLT_New(new cVLT, DBCalcMgr_Stored_Line);
  if (!stored || !stored->VLT_Set_NumLines(n)) err = ErrStream;
  for (int32_t i = 1; !err && i <= n; ++i) {
    FldPair key = mModUpdateTbl->CalcKeyTbl_Get_Key(i);
    uint32_t present = mModUpdateTbl->CalcKeyTbl_Get_List(i) ? 1 : 0;
    uint8_t *p = stored->VLT_LinePtr_NoCheck(i);
    memcpy(p, &key.mFileID, 2);
    memcpy(p + 2, &key.mFldID, 2);
    memcpy(p + 4, &present, 4);
  }
  if (!err) err = Put_Obj(stored, aBuf);
  Disp_Obj(stored);
  for (int32_t i = 1; !err && i <= n; ++i) {
    cVLT *list = mModUpdateTbl->CalcKeyTbl_Get_List(i);
    if (list) err = Put_Obj(list, aBuf);
  }
  return mErr = err;
}

ErrCd DBCalcMgr::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mDB = nullptr;
  Disp_DepTbl();
  Disp_Obj(mModUpdateTbl);
  mModUpdateTbl = nullptr;
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_Short(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Ptr(&present);
  if (!err && present) err = Get_UpdtTbl(aBuf);
  return mErr = err;
}

// The table is built aside and kept only when every list read.
ErrCd DBCalcMgr::Get_UpdtTbl(cRWBf *aBuf) {
  cVLT *stored = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!stored) return aBuf->mErr ? aBuf->mErr : ErrStream;
  ErrCd err = stored->mNumLines > 0 && stored->mSizeLine != DBCalcMgr_Stored_Line ? ErrStream : 0;
  if (!err && aBuf->RWBf_Swapped()) stored->VLT_ByteSwap_Lines("iil", nullptr);
  cCalcKeyTbl *tbl = err ? nullptr : CalcKeyTbl_New(new cCalcKeyTbl);
  if (!err && !tbl) err = ErrStream;
  for (int32_t i = 1; !err && i <= stored->mNumLines; ++i) {
    const uint8_t *p = stored->VLT_LinePtr_NoCheck(i);
    FldPair key = FldPair_At(stored, i);
    uint32_t word = 0;
    memcpy(&word, p + 4, 4);
    cVLT *list = word ? Get_List(aBuf, &err) : nullptr;
    if (!err && !tbl->CalcKeyTbl_Append(key, list)) {
      Disp_Obj(list);
      err = ErrStream;
    }
  }
  Disp_Obj(stored);
  if (err) {
    Disp_Obj(tbl);
    return err;
  }
  mModUpdateTbl = tbl;
  return 0;
}

// ---- lookups --------------------------------------------------------------------------

cVLT *DBCalcMgr::DBCalcMgr_Get_UpdtTbl(uint16_t aFileID, uint16_t aFldID) {
  if (!mModUpdateTbl) return nullptr;
  return mModUpdateTbl->CalcKeyTbl_Get_List(mModUpdateTbl->CalcKeyTbl_Find({aFileID, aFldID}));
}

cVLT *DBCalcMgr::DBCalcMgr_Get_FldList(uint16_t aFileID, int32_t aFirstPos) {
  cVLT *list = FldPair_New_List();
  if (list && mDB) mDB->DB_Collect_FldTbl(aFileID, aFirstPos, list, 0, nullptr);
  return list;
}

cCalculationFld *DBCalcMgr::Calc_Fld(FldPair aPair) {
  return mDB ? CalcFld_Of(mDB->DB_Get_Fld(aPair.mFileID, aPair.mFldID)) : nullptr;
}

// ---- building the tables ---------------------------------------------------------------

void DBCalcMgr::_Build_DependencyTbl(uint16_t aFileID) {
  cVLT *flds = DBCalcMgr_Get_FldList(aFileID, 1);
  Disp_DepTbl();
  mDepTbl = CalcKeyTbl_New(new cCalcKeyTbl);
  if (flds && mDepTbl) {
    int16_t err = Dependency_Pass(flds);
    if (err) Bug_Str_Long("_Build_DependencyTbl - aErr = ", err);
    Update_Pass(aFileID);
  }
  Disp_DepTbl();
  Disp_Obj(flds);
}

// Each calculated field of the list whose dependencies are not built yet;
// the first non-zero code ends the pass.
int16_t DBCalcMgr::Dependency_Pass(cVLT *aFlds) {
  for (int32_t i = 1; i <= aFlds->mNumLines; ++i) {
    FldPair p = FldPair_At(aFlds, i);
    cCalculationFld *fld = Calc_Fld(p);
    if (!fld || mDepTbl->CalcKeyTbl_Get_List(mDepTbl->CalcKeyTbl_Find(p))) continue;
    int16_t err = Build_Deps(fld, 0);
    if (err) return err;
  }
  return 0;
}

void DBCalcMgr::Add_Dep(FldPair aOwner, FldPair aUsed) {
  cVLT *list = mDepTbl->CalcKeyTbl_Make_List(aOwner);
  if (list) FldPair_Set_Add(list, aUsed);
}

// Every entry of what the used field uses becomes the owner's too; 1 when
// the owner is among them (a circular reference).
int16_t DBCalcMgr::Check_Against(FldPair aOwner, FldPair aUsed) {
  for (int32_t i = 1;; ++i) {
    cVLT *used = mDepTbl->CalcKeyTbl_Get_List(mDepTbl->CalcKeyTbl_Find(aUsed));
    if (!used || i > used->mNumLines) return 0;
    FldPair r = FldPair_At(used, i);
    if (FldPair_Equal(r, aOwner)) return 1;
    Add_Dep(aOwner, r);
  }
}

// The owner's line exists before any field it uses is built, so a cycle
// of formulas ends at the owner; chains deeper than the limit count as
// circular rather than exhaust the stack.
int16_t DBCalcMgr::Build_Deps(cCalculationFld *aFld, int32_t aDepth) {
  cFldCalculation *calc = aFld->mFormula;
  if (!calc || !calc->TokenTbl || !calc->mValTbl || !aFld->mFile) return -1;
  if (aDepth >= DBCalcMgr_Max_Depth) return 1;
  FldPair owner = {aFld->mFile->mFileID, aFld->mFldID};
  if (!mDepTbl->CalcKeyTbl_Make_List(owner)) return -1;
  int16_t code = 0;
  for (int32_t t = 1; t <= calc->Calc_Num_Tokens(); ++t) {
    CalcToken tok = {0, 0};
    calc->Calc_Get_Token(t, &tok);
    FldPair used = {0, 0};
    if (tok.mType == Tok_Funct) {
      used = Funct_Pseudo(tok.mKind);
      if (used.mFldID) Add_Dep(owner, used);
      continue;
    }
    if (!calc->CalcFormula_Get_VarFld(t, &used.mFileID, &used.mFldID)) continue;
    Add_Dep(owner, used);
    cCalculationFld *usedFld = Calc_Fld(used);
    if (!usedFld) continue;
    if (!mDepTbl->CalcKeyTbl_Get_List(mDepTbl->CalcKeyTbl_Find(used))) Build_Deps(usedFld, aDepth + 1);
    code = Check_Against(owner, used);
  }
  return code;
}

void DBCalcMgr::Update_Pass(uint16_t aFileID) {
  if (!mModUpdateTbl) mModUpdateTbl = CalcKeyTbl_New(new cCalcKeyTbl);
  if (!mModUpdateTbl) return;
  for (int32_t i = mModUpdateTbl->mNumLines; i >= 1; --i)
    if (aFileID == 0 || mModUpdateTbl->CalcKeyTbl_Get_Key(i).mFileID == aFileID)
      mModUpdateTbl->CalcKeyTbl_Delete_Line(i);
  Prune_Pseudo_Lists(aFileID);
  for (int32_t d = 1; d <= mDepTbl->mNumLines; ++d) {
    FldPair calc = mDepTbl->CalcKeyTbl_Get_Key(d);
    cVLT *deps = mDepTbl->CalcKeyTbl_Get_List(d);
    for (int32_t e = 1; deps && e <= deps->mNumLines; ++e) Add_To_UpdtTbl(calc, FldPair_At(deps, e));
  }
  if (mModUpdateTbl->mNumLines == 0) {
    Disp_Obj(mModUpdateTbl);
    mModUpdateTbl = nullptr;
  }
}

// The lists of the pseudo-fields hold fields of every file. The file's
// fields that this pass rebuilt leave them, to come back only when their
// formula still reads the value, and so do fields that are no longer
// calculated; otherwise a formula that stopped reading the date would be
// recomputed, and its cells redrawn, at every tick of the document's clock.
// A field the pass did not reach keeps its place.
void DBCalcMgr::Prune_Pseudo_Lists(uint16_t aFileID) {
  for (int32_t i = mModUpdateTbl->mNumLines; aFileID != 0 && i >= 1; --i) {
    cVLT *list = mModUpdateTbl->CalcKeyTbl_Get_Key(i).mFileID == 0 ? mModUpdateTbl->CalcKeyTbl_Get_List(i) : nullptr;
    if (!list) continue;
    for (int32_t e = list->mNumLines; e >= 1; --e) {
      FldPair p = FldPair_At(list, e);
      bool rebuilt = mDepTbl->CalcKeyTbl_Find(p) != 0;
      if (p.mFileID == aFileID && (rebuilt || !Calc_Fld(p))) list->VLT_Delete_Line(e);
    }
    if (list->mNumLines == 0) mModUpdateTbl->CalcKeyTbl_Delete_Line(i);
  }
}

// The calculated field goes before the first entry that depends on it, so
// that every list is recomputed in an order where each field's inputs are
// already new.
void DBCalcMgr::Add_To_UpdtTbl(FldPair aCalc, FldPair aUsed) {
  cVLT *list = mModUpdateTbl->CalcKeyTbl_Make_List(aUsed);
  if (!list || FldPair_Find(list, aCalc, false)) return;
  cVLT *dependents = DBCalcMgr_Get_UpdtTbl(aCalc.mFileID, aCalc.mFldID);
  int32_t at = 0;
  for (int32_t i = 1; dependents && dependents->mNumLines > 0 && i <= list->mNumLines && !at; ++i)
    if (FldPair_Find(dependents, FldPair_At(list, i), false)) at = i;
  FldPair_Insert(list, at, aCalc);
}

// ---- changes and recalculation ----------------------------------------------------------------

void DBCalcMgr::Recalc_List(cVLT *aList) {
  for (int32_t i = 1; aList && i <= aList->mNumLines; ++i) {
    cCalculationFld *fld = Calc_Fld(FldPair_At(aList, i));
    if (fld) fld->CalcFld_Recalc_All();
  }
}

void DBCalcMgr::DBCalcMgr_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int16_t, bool aChanged,
                                      bool aDeleted) {
  cVLT *list = aChanged || aDeleted ? DBCalcMgr_Get_UpdtTbl(aFileID, aFldID) : nullptr;
  for (int32_t i = 1; list && i <= list->mNumLines; ++i) {
    cCalculationFld *fld = Calc_Fld(FldPair_At(list, i));
    if (!fld) continue;
    fld->mStale = 1;
    fld->CalcFld_Recalc_All();
  }
  _Build_DependencyTbl(aFileID);
  cCalculationFld *self = aDeleted ? nullptr : Calc_Fld({aFileID, aFldID});
  if (self) self->CalcFld_Recalc_All();
}

bool DBCalcMgr::DBCalcMgr_Recalc_All(uint16_t aFileID, uint16_t aFldID, bool aSelf) {
  cCalculationFld *self = aSelf ? Calc_Fld({aFileID, aFldID}) : nullptr;
  if (self) self->CalcFld_Recalc_All();
  cVLT *list = DBCalcMgr_Get_UpdtTbl(aFileID, aFldID);
  if (!list) return false;
  Recalc_List(list);
  return true;
}

bool DBCalcMgr::DBCalcMgr_Recalc_FileDate_Flds() {
  if (!DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_FileDate)) return false;
  return DBCalcMgr_Recalc_All(0, CalcPseudo_FileDate, false);
}

// Every bracketed name of the field is replaced, not only the first, so
// that the text still names the field when it is edited later. Only names
// change: a "[" old name "]" inside a text constant or a comment is the
// user's text. The tokens already hold the field.
void DBCalcMgr::DBCalcMgr_Rename_Fld(uint16_t aFileID, uint16_t aFldID, const cStr *aPrevName) {
  cFld *fld = mDB && aPrevName ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  cVLT *list = fld ? DBCalcMgr_Get_UpdtTbl(aFileID, aFldID) : nullptr;
  if (!list || fld->mName.Str_Cmp(aPrevName) == 0) return;
  for (int32_t i = 1; i <= list->mNumLines; ++i) {
    cCalculationFld *calc = Calc_Fld(FldPair_At(list, i));
    cStr *text = calc && calc->mFormula ? calc->mFormula->mFormula : nullptr;
    if (text) Rename_In_Formula(text, aPrevName, &fld->mName);
  }
}

// ---- dumps --------------------------------------------------------------------------------

namespace {
void Dump_KeyTbl(cCalcKeyTbl *aTbl, const char *aTitle, const char *aNone, const char *aColumns) {
  if (!aTbl) {
    Bug_Str_Hex(aNone, 0);
    return;
  }
  Bug_Str(aTitle);
  Bug_Str(aColumns);
  for (int32_t i = 1; i <= aTbl->mNumLines; ++i) {
    FldPair key = aTbl->CalcKeyTbl_Get_Key(i);
    cVLT *list = aTbl->CalcKeyTbl_Get_List(i);
    Bug_TblLine_3Long(i, key.mFileID, key.mFldID, list ? list->mNumLines : 0);
    for (int32_t e = 1; list && e <= list->mNumLines; ++e) {
      FldPair p = FldPair_At(list, e);
      Bug_TblLine_2Long(e, p.mFileID, p.mFldID);
    }
  }
}
}  // namespace

void DBCalcMgr::DBCalcMgr_Dump_DepTbl() { Dump_KeyTbl(mDepTbl, "DepTbl", "DepTbl = ", "FileID, FldID, DepTbl"); }

void DBCalcMgr::DBCalcMgr_Dump_UpdtTbl() { Dump_KeyTbl(mModUpdateTbl, "ModUpadteTbl", "ModUpadteTbl = ", "FileID, FldID, UpdtTbl"); }

// Only looks: the update lists are the document's, kept for every file, and
// a pass over one file's fields would leave the others' calculated fields
// never recomputed.
void DBCalcMgr::DBCalcMgr_Build_Dump(uint16_t aFileID) {
  cVLT *flds = DBCalcMgr_Get_FldList(aFileID, 1);
  Disp_DepTbl();
  mDepTbl = CalcKeyTbl_New(new cCalcKeyTbl);
  if (flds && mDepTbl) {
    int16_t err = Dependency_Pass(flds);
    if (err) Bug_Str_Long("_Build_DependencyTbl - aErr = ", err);
    DBCalcMgr_Dump_DepTbl();
  }
  Disp_DepTbl();
  Disp_Obj(flds);
}
