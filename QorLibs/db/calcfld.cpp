// Calculated fields and their formulas: binding, values, Duration, FileDate
// and FileTime against the database, evaluation, storing results, the
// stream.
#include "calcfld.h"

#include <cstring>

#include "calclex.h"
#include "datestl.h"
#include "datetime.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "dblists.h"
#include "lrbf.h"
#include "numfmt.h"
#include "reslook.h"
#include "rwbf.h"
#include "strlist.h"
#include "wrkcal.h"

namespace {
const CalcProgress *gProgress;


// The field's values as its result type stores them, in the shared scratch.
FldValRef Scratch_Short(double aNum) {
  wFldScratch.mShort = Calc_Trunc16(aNum);
  if (wFldScratch.mShort == NilShort) return FldValRef{};
  return FldValRef_Make(nullptr, 0, &wFldScratch.mShort, 2);
}

FldValRef Scratch_Long(double aNum) {
  wFldScratch.mLong = Calc_Trunc32(aNum);
  if (wFldScratch.mLong == NilLong) return FldValRef{};
  return FldValRef_Make(nullptr, 0, &wFldScratch.mLong, 4);
}

template <typename T> T Calcfld_Ref_As(const FldValRef &aRef) {
  T v = 0;
  FldValRef_Read(aRef, &v, sizeof v);
  return v;
}
}  // namespace

void CalcFld_Set_Progress(const CalcProgress *aProgress) { gProgress = aProgress; }

cCalculationFld *CalcFld_Of(cFld *aFld) {
  return aFld && aFld->mFldType == FldType_Calculation ? dynamic_cast<cCalculationFld *>(aFld) : nullptr;
}

// ---- the field --------------------------------------------------------------------------

void cCalculationFld::Obj_SetType() {
  mType = FldTag_Calculation;
  mFldType = FldType_Calculation;
}

void cCalculationFld::Obj_Init() {
  cVarFld::Obj_Init();
  if (mErr) return;
  mFormula = static_cast<cFldCalculation *>(Calc_Finish_New(CalcFld_New_Formula()));
  if (!mFormula) {
    mErr = ErrStream;
    return;
  }
  mFormula->mOwner = this;
}

cObj *cCalculationFld::Obj_ClearErr() {
  mFormula = nullptr;
  return cVarFld::Obj_ClearErr();
}

void cCalculationFld::Obj_Dispose() {
  Disp_Obj(mFormula);
  mFormula = nullptr;
  cVarFld::Obj_Dispose();
}

cFldCalculation *cCalculationFld::CalcFld_New_Formula() { return new cFldCalculation; }

cDB *cCalculationFld::CalcFld_Get_DB() { return mFile ? mFile->mDB : nullptr; }

int16_t cCalculationFld::Fld_Get_DTyp() { return mFormula ? static_cast<int16_t>(mFormula->Calc_Get_ResultType()) : 0; }

int16_t cCalculationFld::Fld_Get_DispKind() {
  switch (Fld_Get_DTyp()) {
    case DTyp_Double: return 4;
    case DTyp_Long:
    case DTyp_Date: return 3;
    default: return 1;
  }
}

const char *cCalculationFld::Fld_Get_FmtLayout() {
  switch (Fld_Get_DTyp()) {
    case DTyp_Double: return "!8i";
    case DTyp_Date: return "ii";
    case DTyp_Time: return "i";
    default: return "";
  }
}

int16_t cCalculationFld::CalcFld_Result_FldType() {
  switch (Fld_Get_DTyp()) {
    case DTyp_Double: return FldType_Number;
    case DTyp_Date: return FldType_Date;
    case DTyp_Time: return FldType_Time;
    default: return FldType_Text;
  }
}

void cCalculationFld::CalculationFld_Set_Dflt_Fmt() {
  cDB *db = CalcFld_Get_DB();
  DBFmt fmt = db ? db->DB_Get_Dflt_Fmt(CalcFld_Result_FldType()) : DBFmt{};
  memcpy(&mFmt, &fmt, sizeof mFmt);
}

// A formula that does not check leaves the field's previous one in place.
int16_t cCalculationFld::CalcFld_Check_Formula(const cStr *aText) {
  cFldCalculation *kept = mFormula ? static_cast<cFldCalculation *>(Obj_Copy_Via_Stream(mFormula, CalcFld_New_Formula())) : nullptr;
  if (!kept) return Lex_UnknownErr;
  int16_t err = mFormula->Calc_Set_Formula(aText) ? mFormula->_Build_TokenTbl() : static_cast<int16_t>(Lex_UnknownErr);
  if (!err) {
    mFormula->Calc_Evaluate();
    err = mFormula->Calc_Get_EvalErrCd();
  }
  mFormula->Calc_Reset_Eval();
  if (err) {
    Disp_Obj(mFormula);
    mFormula = kept;
    kept->mOwner = this;
    return err;
  }
  Disp_Obj(kept);
  mStale = 0;
  CalculationFld_Set_Dflt_Fmt();
  return 0;
}

// ---- values --------------------------------------------------------------------------------

double cCalculationFld::Fld_Val_To_Num(const FldValRef &aRef) {
  if (mStale || aRef.mLen == 0) return NilDouble;
  switch (Fld_Get_DTyp()) {
    case DTyp_Double: return aRef.mLen >= 8 ? Calcfld_Ref_As<double>(aRef) : NilDouble;
    case DTyp_Bool:
    case DTyp_Time: return aRef.mLen >= 2 ? Calcfld_Ref_As<int16_t>(aRef) : NilDouble;
    case DTyp_Date: return aRef.mLen >= 4 ? Calcfld_Ref_As<int32_t>(aRef) : NilDouble;
    default: return NilDouble;
  }
}

FldValRef cCalculationFld::Fld_Num_To_Val(double aNum) {
  if (aNum == NilDouble || mStale) return FldValRef{};
  switch (Fld_Get_DTyp()) {
    case DTyp_Text: return Fld_Num_To_Text_Val(aNum);
    case DTyp_Double:
      wFldScratch.mDouble = aNum;
      return FldValRef_Make(nullptr, 0, &wFldScratch.mDouble, 8);
    case DTyp_Bool:
    case DTyp_Time: return Scratch_Short(aNum);
    case DTyp_Date: return Scratch_Long(aNum);
    default: return FldValRef{};
  }
}

void cCalculationFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) {
  const uint8_t *p = FldValRef_Get_Ptr(aRef);
  aStr->Str_Clear();
  if (aRef.mLen <= 0 || !p) return;
  const FldFmt &fmt = aFmt ? *aFmt : mFmt;
  int16_t type = mStale ? int16_t(DTyp_Text) : Fld_Get_DTyp();
  switch (type) {
    case DTyp_Text: aStr->Str_Set_Data(nullptr, 0, p, aRef.mLen & ~1, 2); break;
    case DTyp_Double: {
      NumFmt num;
      memcpy(&num, &fmt, sizeof num);
      if (aRef.mLen >= 8) NumFmt_Format_Num(Calcfld_Ref_As<double>(aRef), num, true, aStr);
      break;
    }
    case DTyp_Bool: aStr->Str_Set_Bool(p[0] != 0); break;
    case DTyp_Date:
      if (aRef.mLen >= 4) Date_To_Str(Calcfld_Ref_As<int32_t>(aRef), aStr, fmt.mW[0], fmt.mW[1]);
      break;
    case DTyp_Time:
      if (aRef.mLen >= 2) Time_To_Str(Calcfld_Ref_As<int16_t>(aRef), aStr, static_cast<int16_t>(wTimeStl.mClock));
      break;
    default: break;
  }
}

bool cCalculationFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) {
  FldValRef_Clear(aRef);
  switch (Fld_Get_DTyp()) {
    case DTyp_Text: return Fld_Text_To_Val(aStr, aRef);
    case DTyp_Double: {
      double v = NilDouble;
      bool ok = NumFmt_Parse_Num(aStr, &v);
      if (!Fld_Double_Is_Nil(v)) *aRef = Fld_Num_To_Val(v);
      return ok;
    }
    case DTyp_Date: {
      wFldScratch.mLong = NilLong;
      bool ok = Date_From_Str(aStr, &wFldScratch.mLong);
      if (wFldScratch.mLong != NilLong) *aRef = FldValRef_Make(nullptr, 0, &wFldScratch.mLong, 4);
      return ok;
    }
    case DTyp_Time: {
      wFldScratch.mShort = NilShort;
      bool ok = Time_From_Str(aStr, &wFldScratch.mShort, aFmt ? aFmt->mW[0] : static_cast<int16_t>(wTimeStl.mClock));
      if (wFldScratch.mShort != NilShort) *aRef = FldValRef_Make(nullptr, 0, &wFldScratch.mShort, 2);
      return ok;
    }
    default: return false;
  }
}

// ---- evaluating and storing -----------------------------------------------------------------

FldValRef cCalculationFld::CalcFld_Atom_Ref(bool aOk, CalcAtom *aAtom) {
  if (!aOk) return FldValRef{};
  if (aAtom->DTyp != DTyp_Text) return Fld_Num_To_Val(aAtom->mVal);
  if (!CalcAtom_Own_Text(aAtom)) return FldValRef{};
  Hdl block = nullptr;
  int32_t offset = 0, bytes = 0;
  const void *ptr = nullptr;
  aAtom->mStr->Str_Get_Data(&block, &offset, &ptr, &bytes);
  if (bytes > 2 * CalcFld_Max_Text) bytes = 2 * CalcFld_Max_Text;
  return FldValRef_Make(block, offset, block ? nullptr : ptr, bytes);
}

ErrCd cCalculationFld::CalcFld_Store_Atom(uint16_t aRecID, bool aOk, CalcAtom *aAtom) {
  return Fld_Put_Val(aRecID, CalcFld_Atom_Ref(aOk, aAtom));
}

bool cCalculationFld::CalcFld_Recalc_Rec(uint16_t aRecID) {
  if (!mFormula) return true;
  CalcAtom atom = mFormula->Calc_New_Atom();
  bool ok = mFormula->CalcFormula_Eval_Rec(aRecID, &atom);
  CalcFld_Store_Atom(aRecID, ok, &atom);
  CalcAtom_Disp(&atom);
  return true;
}

namespace {
// A column recomputed record after record. A record whose pass key equals
// that of the record before it stores the result evaluated for that
// record, which its own evaluation would give again: a run of records
// without values, however long, is evaluated once.
// Making a key costs about what an evaluation costs, and records whose
// values differ from one to the next gain nothing by it: after a stretch of
// such records the pass evaluates without keys and only now and then keys
// a record and the one before it, going back to keys once two are equal.
class ColumnPass {
 public:
  explicit ColumnPass(cCalculationFld *aFld) : mFld(aFld) {}
  void Recalc(uint16_t aRecID);

 private:
  static constexpr int kMissesToStop = 8;   // keys differing in a row before keys stop
  static constexpr int kProbeEvery = 32;    // records evaluated without keys between tries

  void Evaluate(uint16_t aRecID);

  cCalculationFld *mFld;
  bool mHave = false;
  std::vector<uint8_t> mKeys[2];
  int mLast = 0;
  int mMisses = 0;
  int mUnkeyed = -1;   // records evaluated since keys stopped or last tried; -1 while keyed
  // The value stored for the last record evaluated: its bytes, or a length
  // without them, which the field refuses as it refused it then.
  std::vector<uint8_t> mVal;
  int32_t mValLen = 0;
  bool mValBytes = false;
};

// What CalcFld_Store_Atom stores for the record, kept for the records after.
void ColumnPass::Evaluate(uint16_t aRecID) {
  cFldCalculation *formula = mFld->mFormula;
  CalcAtom atom = formula->Calc_New_Atom();
  const bool ok = formula->CalcFormula_Eval_Rec(aRecID, &atom);
  FldValRef ref = mFld->CalcFld_Atom_Ref(ok, &atom);
  const uint8_t *p = FldValRef_Get_Ptr(ref);
  mValLen = ref.mLen;
  mValBytes = p != nullptr;
  mVal.assign(p, p && ref.mLen > 0 ? p + ref.mLen : p);
  CalcAtom_Disp(&atom);
}

void ColumnPass::Recalc(uint16_t aRecID) {
  cFldCalculation *formula = mFld->mFormula;
  if (!formula) return;
  std::vector<uint8_t> &key = mKeys[1 - mLast];
  if (mUnkeyed >= 0 && ++mUnkeyed < kProbeEvery) {
    // Without keys; the last record before a try is keyed as it is
    // evaluated, as the date it reads may change during the pass.
    if (mUnkeyed == kProbeEvery - 1) mHave = formula->CalcFormula_Pass_Key(aRecID, &mKeys[mLast]);
    Evaluate(aRecID);
  } else {
    const bool keyed = formula->CalcFormula_Pass_Key(aRecID, &key);
    if (!keyed || !mHave || key != mKeys[mLast]) {
      Evaluate(aRecID);
      if (mUnkeyed >= 0) mUnkeyed = 0;
      else if (keyed && mHave && ++mMisses >= kMissesToStop) mUnkeyed = 0;
    } else {
      mMisses = 0;
      mUnkeyed = -1;
    }
    mLast = 1 - mLast;
    mHave = keyed;
  }
  mFld->Fld_Put_Val(aRecID, FldValRef_Make(nullptr, 0, mValBytes ? mVal.data() : nullptr, mValLen));
}
}  // namespace

void cCalculationFld::CalcFld_Recalc_All() {
  cIDTbl *recs = mFile ? mFile->mRecSrv : nullptr;
  int32_t last = recs ? recs->mLastID : 0;
  if (last > DB_Max_ID) last = DB_Max_ID;
  if (gProgress) {
    UniChar text[128];
    cStr msg;
    if (UApp_Load_Str(CalcFld_Progress_List, 1, text, 128) > 0) msg.Str_Set_WStr(text);
    else msg.Str_Set_CStr("Recalculating \"^\" Field ...");
    msg.Str_Insert_At_Char(&mName, '^', false, true, false);
    gProgress->mBegin(&msg, last);
  }
  // Every value is written again, in record order: starting from an empty
  // column makes each one an append, where replacing them in place moved
  // the values after each record whose size changed (a fresh field's
  // first values, or a number replaced by an error text). No formula reads
  // its own field, so nothing reads the column while it is rebuilt.
  // The column keeps its memory, already touched, for the new values.
  if (mFormula && mVals) {
    const int32_t bytes = mVals->BlkTbl_Data_Len();
    mVals->BlkTbl_Clear(true);
    mVals->BlkTbl_Reserve(last, bytes);
  }
  if (mFormula) mFormula->CalcFormula_Begin_Pass();
  ColumnPass pass(this);
  for (int32_t id = 1; id <= last; ++id) {
    if (mFile->DBFile_Is_RecID_Free(static_cast<uint16_t>(id), nullptr)) continue;
    pass.Recalc(static_cast<uint16_t>(id));
    if (gProgress) gProgress->mStep(id);
  }
  if (mFormula) mFormula->CalcFormula_End_Pass();
  if (mVals) mVals->BlkTbl_Fit();
  cDB *db = CalcFld_Get_DB();
  if (db) db->DB_Fld_Vals_Changed(this);
  if (gProgress) gProgress->mEnd();
}

// ---- stream ---------------------------------------------------------------------------------

ErrCd cCalculationFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mCalcVersion = 2;
  ErrCd err = cVarFld::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mCalcVersion);
  if (!err) err = aBuf->RWBf_Put_UChar(mStale);
  if (!err) err = mFormula ? Put_Obj(mFormula, aBuf) : ErrStream;
  if (!err) err = Put_Fmt(aBuf);
  return Fld_Keep(err);
}

ErrCd cCalculationFld::Put_Fmt(cRWBf *aBuf) {
  ErrCd err = 0;
  switch (Fld_Get_DTyp()) {
    case DTyp_Double: {
      const uint8_t *bytes = reinterpret_cast<const uint8_t *>(&mFmt);
      for (int i = 0; i < 8 && !err; ++i) err = aBuf->RWBf_Put_UChar(bytes[i]);
      return err ? err : aBuf->RWBf_Put_Short(mFmt.mW[4]);
    }
    case DTyp_Date:
      err = aBuf->RWBf_Put_Short(mFmt.mW[1]);
      return err ? err : aBuf->RWBf_Put_Short(mFmt.mW[0]);
    case DTyp_Time: return aBuf->RWBf_Put_Short(mFmt.mW[0]);
    default: return 0;
  }
}

ErrCd cCalculationFld::Get_Fmt(cRWBf *aBuf) {
  ErrCd err = 0;
  switch (Fld_Get_DTyp()) {
    case DTyp_Double: {
      uint8_t *bytes = reinterpret_cast<uint8_t *>(&mFmt);
      for (int i = 0; i < 8 && !err; ++i) err = aBuf->RWBf_Get_UChar(&bytes[i]);
      return err ? err : aBuf->RWBf_Get_Short(&mFmt.mW[4]);
    }
    case DTyp_Date:
      err = aBuf->RWBf_Get_Short(&mFmt.mW[1]);
      return err ? err : aBuf->RWBf_Get_Short(&mFmt.mW[0]);
    case DTyp_Time: return aBuf->RWBf_Get_Short(&mFmt.mW[0]);
    default: return 0;
  }
}

// A field read from a stream has no formula before this.
ErrCd cCalculationFld::Get_Formula(cRWBf *aBuf) {
  mFormula = nullptr;
  cFldCalculation *calc = CalcFld_New_Formula();
  if (!calc) return ErrStream;
  calc = static_cast<cFldCalculation *>(aBuf->RWBf_Get_Obj(calc));
  if (!calc) return aBuf->mErr ? aBuf->mErr : ErrStream;
  mFormula = calc;
  calc->mOwner = this;
  return 0;
}

ErrCd cCalculationFld::VarFld_Get_Rest(cRWBf *aBuf) {
  mFormula = nullptr;
  mCalcVersion = 0;
  memset(&mFmt, 0, sizeof mFmt);
  ErrCd err = aBuf->RWBf_LibVers(0) >= CalcFld_Flds_LibVers ? aBuf->RWBf_Get_UShort(&mCalcVersion) : 0;
  if (!err) err = aBuf->RWBf_Get_UChar(&mStale);
  if (!err) err = Get_Formula(aBuf);
  if (err) return err;
  int16_t type = Fld_Get_DTyp();
  if (mVersion <= 1 && type == DTyp_Text) {
    if (!VarFld_Widen_Texts(mVals)) return ErrStream;
  } else if (aBuf->RWBf_Swapped() && mVals) {
    if (type == DTyp_Text) VarFld_Swap_Texts(mVals);
    else mVals->BlkTbl_ByteSwap_Blks(DTyp_Get_Layout(type), nullptr);
  }
  return mCalcVersion != 0 ? Get_Fmt(aBuf) : 0;
}

// ---- the formula ------------------------------------------------------------------------------

cDB *cFldCalculation::CalcFormula_Get_DB() { return mOwner ? mOwner->CalcFld_Get_DB() : nullptr; }

ErrCd cFldCalculation::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mSubVersion = 1;
  ErrCd err = cCalculation::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(mSubVersion);
  return mErr = err;
}

ErrCd cFldCalculation::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mSubVersion = 0;
  ErrCd err = cCalculation::Obj_GetFlds_RWBf(aBuf);
  if (!err && mVersRead >= 2) err = aBuf->RWBf_Get_Short(&mSubVersion);
  return mErr = err;
}

bool cFldCalculation::CalcFormula_Get_VarFld(int32_t aTokNum, uint16_t *aFileID, uint16_t *aFldID) {
  CalcToken tok = {0, 0};
  uint8_t *p = nullptr;
  int32_t len = 0;
  if (!Calc_Get_Token(aTokNum, &tok) || tok.mType != Tok_Var || tok.mKind != 0 || !mValTbl ||
      !mValTbl->BlkTbl_Get_Blk(aTokNum, false, nullptr, &p, &len) || len < 4)
    return false;
  memcpy(aFileID, p, 2);
  memcpy(aFldID, p + 2, 2);
  return true;
}

ErrCd cFldCalculation::Calc_Put_TokenVal(int32_t aTok, cRWBf *aBuf) {
  CalcToken tok = {0, 0};
  if (!Calc_Get_Token(aTok, &tok) || tok.mType != Tok_Var) return cCalculation::Calc_Put_TokenVal(aTok, aBuf);
  if (tok.mKind != 0) return 0;
  uint16_t file = 0, fld = 0;
  CalcFormula_Get_VarFld(aTok, &file, &fld);
  ErrCd err = aBuf->RWBf_Put_UShort(file);
  return err ? err : aBuf->RWBf_Put_UShort(fld);
}

ErrCd cFldCalculation::Calc_Get_TokenVal_RWBf(int32_t aTok, cRWBf *aBuf) {
  CalcToken tok = {0, 0};
  if (!Calc_Get_Token(aTok, &tok) || tok.mType != Tok_Var) return cCalculation::Calc_Get_TokenVal_RWBf(aTok, aBuf);
  if (tok.mKind != 0) return 0;
  uint16_t ids[2] = {0, 0};
  ErrCd err = aBuf->RWBf_Get_UShort(&ids[0]);
  if (!err) err = aBuf->RWBf_Get_UShort(&ids[1]);
  if (!err && !mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, ids, 4)) err = ErrStream;
  return err;
}

cVLT *cFldCalculation::CalcFormula_Get_FldList(DBFldFilter aFilter) {
  cDB *db = CalcFormula_Get_DB();
  cVLT *list = FldPair_New_List();
  if (list && db && mOwner->mFile) db->DB_Collect_FldTbl(mOwner->mFile->mFileID, 1, list, 0, aFilter);
  return list;
}

// A name binds to the first field of the owner's own file that carries it;
// the owner itself, or a field that already depends on the owner, would
// close a cycle.
int16_t cFldCalculation::Calc_Bind_Var(const cStr *aName, int32_t aStart, int16_t aLen) {
  cDB *db = CalcFormula_Get_DB();
  if (!db || !mOwner->mFile) return VarConv;
  uint16_t own = mOwner->mFile->mFileID;
  DBCalcMgr *mgr = DB_Get_CalcMgr(db);
  cVLT *dependents = mgr ? mgr->DBCalcMgr_Get_UpdtTbl(own, mOwner->mFldID) : nullptr;
  cVLT *cands = CalcFormula_Get_FldList(nullptr);
  int16_t code = VarConv;
  for (int32_t i = 1; cands && i <= cands->mNumLines; ++i) {
    FldPair p = FldPair_At(cands, i);
    cFld *fld = p.mFileID == own ? db->DB_Get_Fld(p.mFileID, p.mFldID) : nullptr;
    if (!fld || fld->mName.mLen != aName->mLen || fld->mName.Str_Cmp(aName) != 0) continue;
    if (p.mFldID == mOwner->mFldID || FldPair_Find(dependents, p, false)) {
      code = CircularErr;
    } else {
      CalcToken tok = {Tok_Var, 0};
      uint16_t ids[2] = {p.mFileID, p.mFldID};
      bool ok = Calc_Add_Token(tok, aStart - 1, static_cast<int16_t>(aLen + 2)) && Calc_Set_TokenVal(ids, 4);
      code = ok ? 0 : static_cast<int16_t>(Lex_UnknownErr);
    }
    break;
  }
  Disp_Obj(cands);
  return code;
}

cFldCalculation::PassVar cFldCalculation::Look_Up_Var(const CalcToken &aTok, int32_t aTokNum) {
  PassVar v = {PassVar_NoVar, 0, 0, 0, nullptr};
  if (aTok.mType != Tok_Var || aTok.mKind != 0 || !CalcFormula_Get_VarFld(aTokNum, &v.mFileID, &v.mFldID))
    return v;
  cDB *db = CalcFormula_Get_DB();
  v.mFld = db ? db->DB_Get_Fld(v.mFileID, v.mFldID) : nullptr;
  v.mState = v.mFld ? PassVar_Fld : PassVar_NoFld;
  if (v.mFld) v.mDTyp = v.mFld->Fld_Get_DTyp();
  return v;
}

// Within a pass the first look-up of a token is kept for the records after.
const cFldCalculation::PassVar &cFldCalculation::Pass_Var(const CalcToken &aTok, int32_t aTokNum, PassVar *aScratch) {
  const bool kept = mInPass && aTokNum >= 1 && aTokNum <= CalcPlan_MaxTokens && aTok.mType == Tok_Var && aTok.mKind == 0;
  if (!kept) return *aScratch = Look_Up_Var(aTok, aTokNum);
  PassVar &v = mPassVars[aTokNum - 1];
  if (v.mState == PassVar_Unknown) v = Look_Up_Var(aTok, aTokNum);
  return v;
}

void cFldCalculation::CalcFormula_Begin_Pass() {
  memset(mPassVars, 0, sizeof mPassVars);
  mInPass = true;
  Calc_Hold_Plan(true);
  mPassKeyed = Find_Pass_Inputs();
}

void cFldCalculation::CalcFormula_End_Pass() {
  mInPass = false;
  Calc_Hold_Plan(false);
}

// An evaluation reads, besides its tokens and constants, the values of its
// variables for the record, and the database through its functions: the
// first day of the week, the work calendar and the default duration unit,
// which no pass changes, and, for FileDate and FileTime, the current date,
// which a database may take from the clock. Every function of the library
// computes its value from these and its arguments alone, so only the
// variables and the date make records differ. A token of any kind the
// evaluator does not know keeps the formula from being keyed.
bool cFldCalculation::Find_Pass_Inputs() {
  mPassNumVars = 0;
  mPassReadsDate = false;
  CalcToken tok = {0, 0};
  for (int32_t n = 1; n <= Calc_Num_Tokens(); ++n) {
    if (!Calc_Get_Token(n, &tok)) return false;
    if (tok.mType == Tok_Var) {
      if (mPassNumVars == CalcPass_MaxVars) return false;
      mPassVarToks[mPassNumVars] = static_cast<int16_t>(n);
      mPassVarKinds[mPassNumVars++] = tok.mKind;
    } else if (tok.mType == Tok_Funct) {
      if (tok.mKind < 1 || tok.mKind > Calc_NumFuncts) return false;
      mPassReadsDate = mPassReadsDate || tok.mKind == 59 || tok.mKind == 60;
    } else if (tok.mType < Tok_OpenParen || tok.mType > Tok_Var) {
      return false;
    }
  }
  return true;
}

namespace {
void Key_Add(std::vector<uint8_t> *aKey, const void *aData, size_t aLen) {
  const uint8_t *p = static_cast<const uint8_t *>(aData);
  aKey->insert(aKey->end(), p, p + aLen);
}
}  // namespace

// What Calc_Get_VarVal reads: how the variable was looked up and, for a
// field, whether its value is nil, and otherwise the value's length and
// its bytes that an atom is made from (a Text's characters; at most the 8
// bytes of a number for every other type).
void cFldCalculation::Key_Add_Var(int32_t aTokNum, uint16_t aKind, std::vector<uint8_t> *aKey) {
  const CalcToken tok = {Tok_Var, aKind};
  PassVar scratch;
  const PassVar &v = Pass_Var(tok, aTokNum, &scratch);
  aKey->push_back(v.mState);
  if (v.mState != PassVar_Fld) return;
  bool nil = false;
  FldValRef ref = Var_Ref(v, &nil);
  const uint8_t *p = FldValRef_Get_Ptr(ref);
  aKey->push_back(nil ? 1 : p ? 0 : 2);
  if (nil || !p) return;
  const int32_t used = v.mDTyp == DTyp_Text ? ref.mLen : ref.mLen < 8 ? ref.mLen : 8;
  Key_Add(aKey, &ref.mLen, sizeof ref.mLen);
  if (used > 0) Key_Add(aKey, p, static_cast<size_t>(used));
}

bool cFldCalculation::CalcFormula_Pass_Key(uint16_t aRecID, std::vector<uint8_t> *aKey) {
  aKey->clear();
  mRecID = aRecID;
  if (!mInPass || !mPassKeyed || mLRBf) return false;
  if (mOwner && mOwner->mStale) return true;   // "---" whatever the values
  for (int16_t i = 0; i < mPassNumVars; ++i) Key_Add_Var(mPassVarToks[i], mPassVarKinds[i], aKey);
  if (mPassReadsDate) {
    int32_t day = NilLong;
    int16_t mins = NilShort;
    cDB *db = CalcFormula_Get_DB();
    if (db) db->DB_Get_CurDate(&day, &mins);
    Key_Add(aKey, &day, sizeof day);
    Key_Add(aKey, &mins, sizeof mins);
  }
  return true;
}

FldValRef cFldCalculation::Var_Ref(const PassVar &aVar, bool *aNil) {
  FldValRef ref = mLRBf ? mLRBf->LRBf_Get_FldValRef(aVar.mFileID, aVar.mFldID, false)
                        : aVar.mFld->Fld_Get_Val(mRecID, false);
  *aNil = aVar.mFld->Fld_Is_Nil(ref);
  return ref;
}

// Integer, Long Integer and Unit values read as numbers; a nil value is
// the blank of the type, never the nil's bits as a number.
bool cFldCalculation::Calc_Get_VarVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *aAtom) {
  PassVar scratch;
  const PassVar &v = Pass_Var(aTok, aTokNum, &scratch);
  if (v.mState == PassVar_NoVar) {
    CalcAtom_Set_Type(aAtom, 0);
    return false;
  }
  if (v.mState != PassVar_Fld) return false;
  const int16_t dtyp = v.mDTyp;
  int16_t type = dtyp == DTyp_Short || dtyp == DTyp_Long || dtyp == DTyp_UShort ? int16_t(DTyp_Double) : dtyp;
  if (!CalcAtom_Set_Type(aAtom, type)) return false;
  if (mSyntaxOnly || aAtom->EvalSyntaxOnly) return true;
  bool nil = false;
  FldValRef ref = Var_Ref(v, &nil);
  if (nil) {
    CalcAtom_Set_Blank(aAtom, type);
    return true;
  }
  switch (dtyp) {
    case DTyp_Long: CalcAtom_Set_Long(aAtom, Calcfld_Ref_As<int32_t>(ref)); return true;
    case DTyp_Short: CalcAtom_Set_Short(aAtom, Calcfld_Ref_As<int16_t>(ref)); return true;
    case DTyp_UShort: CalcAtom_Set_UShort(aAtom, Calcfld_Ref_As<uint16_t>(ref)); return true;
    default: return CalcAtom_Set_Data(aAtom, type, FldValRef_Get_Ptr(ref), ref.mLen);
  }
}

int16_t cFldCalculation::Calc_Get_DayOfWeek(int32_t aDay) {
  cDB *db = CalcFormula_Get_DB();
  int16_t first = db ? db->DB_Get_FirstWeekDay() : 1;
  int16_t w = static_cast<int16_t>(Date_Day_Of_Week(aDay) - (first - 1));
  return w < 1 ? static_cast<int16_t>(w + 7) : w;
}

// One argument of Duration: ExpErr when it does not evaluate, InvalType
// when it is not of the type asked (0 takes a Date or a Time).
bool cFldCalculation::Read_Duration_Arg(CalcAtom *aArg, int16_t aType) {
  CalcRange r = {mCurStart, mCurStart};
  if (!Calc_Eval_Add(aArg, &r)) return _Set_EvalErrCd(ExpErr, &r);
  bool fits = aType ? aArg->DTyp == aType : aArg->DTyp == DTyp_Date || aArg->DTyp == DTyp_Time;
  return fits || _Set_EvalErrCd(InvalType, &r);
}

// Duration(Date1, Date2, opt_Units) counts from the start of the first day
// to 23:59 of the second; Duration(Date1, Time1, Date2, Time2, opt_Units)
// between the two moments. The generic unit 0 gives 0.
bool cFldCalculation::Calc_Eval_Duration(CalcAtom *aAtom) {
  cDB *db = CalcFormula_Get_DB();
  CalcAtom a[5] = {Calc_New_Atom(), Calc_New_Atom(), Calc_New_Atom(), Calc_New_Atom(), Calc_New_Atom()};
  bool ok = Read_Duration_Arg(&a[0], DTyp_Date) && Read_Duration_Arg(&a[1], 0);
  bool five = ok && a[1].DTyp == DTyp_Time;
  if (ok && five) ok = Read_Duration_Arg(&a[2], DTyp_Date) && Read_Duration_Arg(&a[3], DTyp_Time);
  bool hasUnit = false;
  if (ok) ok = Calc_Next_Token();
  if (ok) {
    hasUnit = mCurType != Tok_CloseParen;
    Calc_Prev_Token();
    if (hasUnit) ok = Read_Duration_Arg(&a[4], DTyp_Double);
  }
  if (ok) {
    bool syn = mSyntaxOnly || aAtom->EvalSyntaxOnly;
    CalcAtom_Set_Type(aAtom, DTyp_Double);
    CalcAtom *end = five ? &a[2] : &a[1];
    bool blank = CalcAtom_Is_Blank(&a[0], false) || CalcAtom_Is_Blank(end, false) ||
                 (five && (CalcAtom_Is_Blank(&a[1], false) || CalcAtom_Is_Blank(&a[3], false))) ||
                 (hasUnit && CalcAtom_Is_Blank(&a[4], false));
    int16_t dflt = db ? db->DB_Get_Dflt_DurUnit() : 0;
    int32_t unit = hasUnit ? Calc_Round32(a[4].mVal) : dflt;
    if (unit < 1 || unit > 8) unit = dflt;
    if (syn) {
    } else if (blank) {
      CalcAtom_Set_Blank(aAtom, DTyp_Double);
    } else if (unit < 1 || unit > 8) {
      aAtom->mVal = 0;
    } else {
      DateTime start = {Calc_Trunc32(a[0].mVal), five ? Calc_Trunc16(a[1].mVal) : static_cast<int16_t>(0)};
      DateTime finish = {Calc_Trunc32(end->mVal), five ? Calc_Trunc16(a[3].mVal) : static_cast<int16_t>(1439)};
      cWrkCal *cal = db ? db->DB_Get_WrkCal() : nullptr;
      int32_t mins = NilLong;
      DateTime_Dur_Between(start, finish, &mins, static_cast<int16_t>(unit), cal);
      if (mins == NilLong) CalcAtom_Set_Blank(aAtom, DTyp_Double);
      else aAtom->mVal = Dur_Mins_To_Units(mins, static_cast<int16_t>(unit), cal);
    }
    ok = Calc_Next_Token() && (mCurType == Tok_CloseParen || _Set_EvalErrCd(CloseParen));
  }
  for (CalcAtom &x : a) CalcAtom_Disp(&x);
  return ok;
}

// The closing parenthesis was taken before this is called.
bool cFldCalculation::Calc_Eval_FileDateTime(CalcAtom *aAtom, int16_t aId) {
  if (aId != 59 && aId != 60) return _Set_EvalErrCd(FunctErr);
  CalcAtom_Set_Type(aAtom, aId == 59 ? DTyp_Date : DTyp_Time);
  if (mSyntaxOnly || aAtom->EvalSyntaxOnly) return true;
  int32_t day = NilLong;
  int16_t mins = NilShort;
  cDB *db = CalcFormula_Get_DB();
  if (db) db->DB_Get_CurDate(&day, &mins);
  aAtom->mVal = aId == 59 ? day : mins;
  return true;
}

bool cFldCalculation::CalcFormula_Eval_Rec(uint16_t aRecID, CalcAtom *aAtom) {
  Calc_Reset_Eval();
  mRecID = aRecID;
  if (mOwner && mOwner->mStale) return Calc_Set_StaleText(aAtom);
  return Calc_Eval_Formula(aAtom);
}

bool cFldCalculation::CalcFormula_Eval_LRBf(cLRBf *aLRBf, CalcAtom *aAtom) {
  mLRBf = aLRBf;
  bool ok = CalcFormula_Eval_Rec(aLRBf ? aLRBf->mBaseRecID : 0, aAtom);
  mLRBf = nullptr;
  return ok;
}
