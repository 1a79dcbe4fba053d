// Calculated fields: cCalculationFld (field type 16) keeps, per record, the
// stored result of its formula cFldCalculation, which binds bracketed names
// to fields of the field's own file and reads their values from a record
// set or from the stored columns.
//
// Contract: the field's data type is the formula's result type (1 Text, 2
// Number, 6 Bool, 7 Date, 8 Time; 0 while the formula does not check).
// Results are stored like Var values: texts as 2-byte characters (at most
// 255), numbers as doubles, Bool and Time as 16-bit, Date as 32-bit; the
// nil of every type is the empty block. A failed evaluation stores that
// empty block, never an old or partial value. While the stale flag is set
// (a field the formula uses was changed or deleted) every evaluation gives
// "---", which is stored as text and reads as nil.
//
// Stream after the Var part: u16 version 2, u8 stale flag, the formula
// object (the formula engine's form, then i16 sub-version 1), then the
// display format by result type: Number the 8 format bytes and an i16,
// Date i16 code and i16 part mask, Time i16 clock. Documents of framework
// library version 3 or less have no version word and no format.
#pragma once

#include <vector>

#include "calceng.h"
#include "dbfile.h"
#include "fldvar.h"

class cDB;
class cLRBf;
class cCalculationFld;

constexpr int16_t FldTag_Calculation = 121;
constexpr int16_t CalcFld_Max_Text = 255;
constexpr int16_t CalcFld_Flds_LibVers = 4;   // from this library version on: the version word
// A formula with more variables than this is evaluated for every record
// of a pass, whatever its values.
constexpr int16_t CalcPass_MaxVars = 16;

// The progress of a whole-column recalculation, shown by the application's
// status bar; none is installed in the framework, so nothing is shown.
struct CalcProgress {
  void (*mBegin)(const cStr *aMsg, int32_t aMax);
  void (*mStep)(int32_t aValue);
  void (*mEnd)();
};
void CalcFld_Set_Progress(const CalcProgress *aProgress);

class cFldCalculation : public cCalculation {
 public:
  int16_t mSubVersion = 1;
  cCalculationFld *mOwner = nullptr;   // not owned
  uint16_t mRecID = 0;                 // the record an evaluation reads
  cLRBf *mLRBf = nullptr;              // the record set it reads, while evaluating one

  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Calc_Put_TokenVal(int32_t aTok, cRWBf *aBuf) override;
  ErrCd Calc_Get_TokenVal_RWBf(int32_t aTok, cRWBf *aBuf) override;
  bool Calc_Get_VarVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *aAtom) override;
  int16_t Calc_Bind_Var(const cStr *aName, int32_t aStart, int16_t aLen) override;
  int16_t Calc_Get_DayOfWeek(int32_t aDay) override;
  bool Calc_Eval_Duration(CalcAtom *aAtom) override;
  bool Calc_Eval_FileDateTime(CalcAtom *aAtom, int16_t aId) override;
  virtual cVLT *CalcFormula_Get_FldList(DBFldFilter aFilter);

  bool CalcFormula_Eval_Rec(uint16_t aRecID, CalcAtom *aAtom);
  bool CalcFormula_Eval_LRBf(cLRBf *aLRBf, CalcAtom *aAtom);
  // The (FileID, FldID) that variable token aTokNum names; false when it
  // is no field variable.
  bool CalcFormula_Get_VarFld(int32_t aTokNum, uint16_t *aFileID, uint16_t *aFldID);
  cDB *CalcFormula_Get_DB();
  // A pass over a column: the formula's tokens, and the fields its
  // variables name, are looked up once for the whole pass. Nothing a pass
  // does adds, deletes or retypes a field or changes the tokens.
  void CalcFormula_Begin_Pass();
  void CalcFormula_End_Pass();
  // Within a pass: puts into aKey what an evaluation for aRecID reads that
  // may differ from one record to the next, and answers true; two records
  // of equal keys evaluate to the same result. False (aKey empty) for a
  // formula that reads anything else per record: it is evaluated for
  // every record.
  bool CalcFormula_Pass_Key(uint16_t aRecID, std::vector<uint8_t> *aKey);

 private:
  // A variable as looked up in this pass: not yet, no field variable, a
  // field that is gone, or the field and its data type.
  enum : uint8_t { PassVar_Unknown = 0, PassVar_NoVar, PassVar_NoFld, PassVar_Fld };
  struct PassVar {
    uint8_t mState;
    int16_t mDTyp;
    uint16_t mFileID, mFldID;
    cFld *mFld;
  };
  bool Read_Duration_Arg(CalcAtom *aArg, int16_t aType);
  PassVar Look_Up_Var(const CalcToken &aTok, int32_t aTokNum);
  const PassVar &Pass_Var(const CalcToken &aTok, int32_t aTokNum, PassVar *aScratch);
  FldValRef Var_Ref(const PassVar &aVar, bool *aNil);
  bool Find_Pass_Inputs();
  void Key_Add_Var(int32_t aTokNum, uint16_t aKind, std::vector<uint8_t> *aKey);

  bool mInPass = false;
  PassVar mPassVars[CalcPlan_MaxTokens] = {};
  // The pass's inputs, found when it begins: whether keys are made, the
  // variable tokens and their kinds, whether FileDate or FileTime is called.
  bool mPassKeyed = false, mPassReadsDate = false;
  int16_t mPassNumVars = 0;
  int16_t mPassVarToks[CalcPass_MaxVars] = {};
  uint16_t mPassVarKinds[CalcPass_MaxVars] = {};
};

class cCalculationFld : public cVarFld {
 public:
  uint16_t mCalcVersion = 2;
  FldFmt mFmt = {};
  cFldCalculation *mFormula = nullptr;   // owned
  uint8_t mStale = 0;

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;

  void Fld_Get_Fmt(FldFmt *aFmt) override { *aFmt = mFmt; }
  void Fld_Set_Fmt(const FldFmt *aFmt) override { mFmt = *aFmt; }
  int16_t Fld_Get_DTyp() override;
  int16_t Fld_Get_DispKind() override;
  const char *Fld_Get_FmtLayout() override;
  bool Fld_Is_Nil(const FldValRef &aRef) override { return aRef.mLen == 0; }
  const void *Fld_Get_NilPtr() override { return nullptr; }
  int32_t Fld_Get_ValSize() override { return 0; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;
  virtual cFldCalculation *CalcFld_New_Formula();

  void CalculationFld_Set_Dflt_Fmt();
  int16_t CalcFld_Result_FldType();
  // Sets, tokenizes and checks a formula text, as field setup does; 0 or
  // the formula's error code. A formula that checks clears the stale flag.
  int16_t CalcFld_Check_Formula(const cStr *aText);
  bool CalcFld_Recalc_Rec(uint16_t aRecID);
  void CalcFld_Recalc_All();
  // Stores an evaluated atom for a record: texts as at most 255 2-byte
  // characters, other results through Fld_Num_To_Val; a failed evaluation
  // stores the empty value.
  ErrCd CalcFld_Store_Atom(uint16_t aRecID, bool aOk, CalcAtom *aAtom);
  // The reference of an evaluated atom in this field's stored form (texts
  // cut to 255 characters); the empty reference for a failed evaluation.
  FldValRef CalcFld_Atom_Ref(bool aOk, CalcAtom *aAtom);
  cDB *CalcFld_Get_DB();

 protected:
  ErrCd VarFld_Get_Rest(cRWBf *aBuf) override;
  ErrCd Fld_Get_Old_Rest(cRWBf *) override { return ErrStream; }

 private:
  ErrCd Put_Fmt(cRWBf *aBuf);
  ErrCd Get_Fmt(cRWBf *aBuf);
  ErrCd Get_Formula(cRWBf *aBuf);
};

// The calculated field behind a field, or null when it is not one.
cCalculationFld *CalcFld_Of(cFld *aFld);
