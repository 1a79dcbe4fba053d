// The fixed-size field types: Fixed (the base, type 5, also what a stored
// Unit field becomes), Integer, Long Integer, Date, Time, Number and
// Duration.
//
// Each keeps one value per record as line RecID of a cVLT whose line size
// is the value size (2, 4 or 8). Lines past the last one are nil; lines
// between stored values hold the type's nil; the last line is never nil.
// A fetch never fails: outside the column it gives the nil value, or the
// empty reference when nil-as-empty is asked.
//
// Conversions write into the shared scratch (FldScratch). Integer and Long
// Integer refuse text that holds no number and numbers outside their range;
// numbers become them by adding 0.5 and truncating toward zero, and a double
// outside the range gives the empty reference.
//
// Stream, after the field record: the column (a cVLT stream, swapped line by
// line by the data type's layout when the document has the other byte
// order; a line size other than the type's value size is refused), then the
// format: Date i16 mask, i16 code; Time i16 clock; Number u32 1 and the
// NumFmt (before field version 2: eight flag bytes and i16 decimals);
// Duration i16 unit, decimals, third word.
#pragma once

#include "fld.h"
#include "numfmt.h"

class cFixedFld : public cFld {
 public:
  cVLT *mVals = nullptr;

  void Obj_SetType() override;
  int32_t Obj_Size() override { return 72; }
  cObj *Obj_ClearErr() override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  ErrCd Fld_New_Vals() override;
  void Fld_Disp_Vals() override;
  bool Fld_Is_Empty() override { return !mVals || mVals->mNumLines < 1; }
  int32_t Fld_Get_ValSize() override { return mVals ? mVals->mSizeLine : FixedFld_Line_Size(); }
  ErrCd Fld_Put_Val(uint16_t aRecID, const FldValRef &aRef) override;
  FldValRef Fld_Get_Val(uint16_t aRecID, bool aNilAsEmpty) override;

  void FixedFld_Trim_Nils();
  void FixedFld_Swap_Vals();

 protected:
  // The type's value size; 0 for the plain Fixed field, which takes the
  // column its document holds.
  virtual int16_t FixedFld_Line_Size() { return 0; }
  virtual ErrCd FixedFld_Put_Fmt(cRWBf *) { return 0; }
  virtual ErrCd FixedFld_Get_Fmt(cRWBf *) { return 0; }
  virtual void FixedFld_Get_Old_Fmt(ByteRdr &) {}
  virtual void FixedFld_Fix_Old_Vals() {}
  void Fld_Get_Old_Members(ByteRdr &aRdr) override;
  ErrCd Fld_Get_Old_Rest(cRWBf *aBuf) override;
  ErrCd FixedFld_Get_Column(cRWBf *aBuf);
};

class cIntegerFld : public cFixedFld {
 public:
  void Obj_SetType() override;
  bool Fld_Is_Nil(const FldValRef &aRef) override;
  const void *Fld_Get_NilPtr() override { return &wNilShort; }
  int16_t Fld_Get_Align() override { return 1; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;

 protected:
  int16_t FixedFld_Line_Size() override { return 2; }
};

class cLongFld : public cFixedFld {
 public:
  void Obj_SetType() override;
  bool Fld_Is_Nil(const FldValRef &aRef) override;
  const void *Fld_Get_NilPtr() override { return &wNilLong; }
  int16_t Fld_Get_Align() override { return 1; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;

 protected:
  int16_t FixedFld_Line_Size() override { return 4; }
};

class cDateFld : public cFixedFld {
 public:
  int16_t mPartMask = 3;
  int16_t mDateCode = 1;

  void Obj_Init() override;
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 76; }
  bool Fld_Is_Nil(const FldValRef &aRef) override;
  const void *Fld_Get_NilPtr() override { return &wNilLong; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Get_Fmt(FldFmt *aFmt) override;
  void Fld_Set_Fmt(const FldFmt *aFmt) override;
  const char *Fld_Get_FmtLayout() override { return "ii"; }
  int16_t Fld_Get_Align() override { return 0; }
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;

 protected:
  ErrCd FixedFld_Put_Fmt(cRWBf *aBuf) override;
  ErrCd FixedFld_Get_Fmt(cRWBf *aBuf) override;
  void FixedFld_Get_Old_Fmt(ByteRdr &aRdr) override;
  int16_t FixedFld_Line_Size() override { return 4; }
};

class cTimeFld : public cFixedFld {
 public:
  int16_t mClock = 1;

  void Obj_Init() override;
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 74; }
  bool Fld_Is_Nil(const FldValRef &aRef) override;
  const void *Fld_Get_NilPtr() override { return &wNilShort; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Get_Fmt(FldFmt *aFmt) override;
  void Fld_Set_Fmt(const FldFmt *aFmt) override;
  const char *Fld_Get_FmtLayout() override { return "i"; }
  int16_t Fld_Get_Align() override { return 0; }
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;

 protected:
  ErrCd FixedFld_Put_Fmt(cRWBf *aBuf) override;
  ErrCd FixedFld_Get_Fmt(cRWBf *aBuf) override;
  void FixedFld_Get_Old_Fmt(ByteRdr &aRdr) override;
  int16_t FixedFld_Line_Size() override { return 2; }
};

// Number and Duration: doubles whose nil lies strictly between 0 and 1e-31.
class cNumberFld : public cFixedFld {
 public:
  NumFmt mNumFmt = {};

  void Obj_Init() override;
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 86; }
  void Fld_Get_Fmt(FldFmt *aFmt) override;
  void Fld_Set_Fmt(const FldFmt *aFmt) override;
  const char *Fld_Get_FmtLayout() override { return "!8i"; }
  int16_t Fld_Get_Align() override { return 1; }
  bool Fld_Is_Nil(const FldValRef &aRef) override;
  const void *Fld_Get_NilPtr() override { return &wNilDouble; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;

 protected:
  int16_t FixedFld_Line_Size() override { return 8; }
  ErrCd FixedFld_Put_Fmt(cRWBf *aBuf) override;
  ErrCd FixedFld_Get_Fmt(cRWBf *aBuf) override;
  void FixedFld_Get_Old_Fmt(ByteRdr &aRdr) override;
  void FixedFld_Fix_Old_Vals() override;
};

class cDurationFld : public cFixedFld {
 public:
  int16_t mUnit = NilShort;
  int16_t mDecimals = 2;
  int16_t mThird = 0;

  void Obj_Init() override;
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 78; }
  int16_t Fld_Get_Align() override { return 1; }
  bool Fld_Is_Nil(const FldValRef &aRef) override;
  const void *Fld_Get_NilPtr() override { return &wNilDouble; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;
  void Fld_Get_ColName(const FldFmt *aFmt, cStr *aStr) override;
  void Fld_Get_Fmt(FldFmt *aFmt) override;
  void Fld_Set_Fmt(const FldFmt *aFmt) override;
  const char *Fld_Get_FmtLayout() override { return "iii"; }
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;

 protected:
  ErrCd FixedFld_Put_Fmt(cRWBf *aBuf) override;
  ErrCd FixedFld_Get_Fmt(cRWBf *aBuf) override;
  void FixedFld_Get_Old_Fmt(ByteRdr &aRdr) override;
  void FixedFld_Fix_Old_Vals() override;
  int16_t FixedFld_Line_Size() override { return 8; }
};

// The text of a whole number, as Integer and Long Integer read it: blanks,
// an optional sign and at least one digit among the first 31 characters;
// what follows the digits is ignored. False for no digit or a value outside
// aMin..aMax; *aEmpty for blank text.
bool Fld_Parse_Whole(const cStr *aStr, int64_t aMin, int64_t aMax, int64_t *aValue, bool *aEmpty);
// A double as a whole number: + 0.5, truncated toward zero; false outside
// aMin..aMax (and for NaN).
bool Fld_Round_Whole(double aNum, int64_t aMin, int64_t aMax, int64_t *aValue);
