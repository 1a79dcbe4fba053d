// The Calculation Setup dialog's rules that need no window (calcsetup.h).
#include "calcsetup.h"

#include "calckeytbl.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "strlist.h"

int16_t CalcSetup_Check_Text(cCalculationFld *aFld, const cStr *aText, CalcCheck *aOut) {
  *aOut = CalcCheck{};
  // The check runs on a copy, so the stored formula keeps its text, tokens
  // and result type whatever the working text holds.
  cFldCalculation *work = aFld && aFld->mFormula
                              ? static_cast<cFldCalculation *>(
                                    Obj_Copy_Via_Stream(aFld->mFormula, aFld->CalcFld_New_Formula()))
                              : nullptr;
  if (!work) return aOut->mCode = Lex_UnknownErr;
  work->mOwner = aFld;
  int16_t err = work->Calc_Set_Formula(aText) ? work->_Build_TokenTbl() : static_cast<int16_t>(Lex_UnknownErr);
  if (!err) {
    work->Calc_Evaluate();
    err = work->Calc_Get_EvalErrCd();
  }
  int32_t start = 0, end = 0;
  if (err && work->Calc_Get_ErrPos(&start, &end) && end > start) {
    aOut->mHasRange = true;
    aOut->mStart = start;
    aOut->mEnd = end;
  }
  if (!err) aOut->mType = work->Calc_Get_ResultType();
  Disp_Obj(work);
  return aOut->mCode = err;
}

int16_t CalcSetup_Msg_Item(int16_t aCode) {
  // Codes without a message of their own (the engine's internal error)
  // read as an unknown error rather than as another message.
  if (aCode < cCalculation::InvalType || aCode > CalcSetup_BadType) return CalcSetup_Msg_Unknown;
  return static_cast<int16_t>(14 + aCode);
}

cVLT *CalcSetup_New_Dependents(cCalculationFld *aFld) {
  DBCalcMgr *mgr = aFld ? DB_Get_CalcMgr(aFld->CalcFld_Get_DB()) : nullptr;
  cVLT *list = mgr && aFld->mFile ? mgr->DBCalcMgr_Get_UpdtTbl(aFld->mFile->mFileID, aFld->mFldID) : nullptr;
  if (!list || list->mNumLines == 0) return nullptr;
  cVLT *copy = FldPair_New_List();
  for (int32_t i = 1; copy && i <= list->mNumLines; ++i) {
    if (!FldPair_Insert(copy, copy->mNumLines + 1, FldPair_At(list, i))) {
      Disp_Obj(copy);
      return nullptr;
    }
  }
  return copy;
}

bool CalcSetup_Is_Unavail(cCalculationFld *aFld, const cVLT *aDeps, uint16_t aFileID, uint16_t aFldID) {
  if (!aFld) return false;
  if (aFld->mFile && aFld->mFile->mFileID == aFileID && aFld->mFldID == aFldID) return true;
  return FldPair_Find(const_cast<cVLT *>(aDeps), {aFileID, aFldID}, false) != 0;
}

int16_t CalcSetup_Type_Item(int16_t aDTyp) {
  return static_cast<int16_t>(3 + (aDTyp >= DTyp_Text && aDTyp <= DTyp_Time ? aDTyp : 0));
}

int16_t CalcSetup_Result_Item(int16_t aDTyp) {
  switch (aDTyp) {
    case DTyp_Double: return 1;
    case DTyp_Text: return 2;
    case DTyp_Date: return 3;
    case DTyp_Time: return 4;
    default: return 0;
  }
}

bool CalcSetup_Op_Button(int16_t aButton, const char **aText, int32_t *aCaret) {
  static const char *const kTexts[6] = {" + ", " - ", " * ", " / ", "\"\"", "()"};
  if (aButton < 1 || aButton > 6) return false;
  *aText = kTexts[aButton - 1];
  *aCaret = aButton >= 5 ? 1 : -1;
  return true;
}
