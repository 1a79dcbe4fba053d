// The fixed-size field types and their value columns.
#include "fldfix.h"

#include <cmath>
#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "datestl.h"
#include "rwbf.h"
#include "swap.h"

// ---- shared value rules ---------------------------------------------------------

namespace {
int16_t Ref_Short(const FldValRef &aRef) {
  int16_t v = 0;
  FldValRef_Read(aRef, &v, 2);
  return v;
}

int32_t Ref_Long(const FldValRef &aRef) {
  int32_t v = 0;
  FldValRef_Read(aRef, &v, 4);
  return v;
}

double Ref_Double(const FldValRef &aRef) {
  double v = 0;
  FldValRef_Read(aRef, &v, 8);
  return v;
}

bool Short_Is_Nil(const FldValRef &aRef) { return aRef.mLen < 2 || Ref_Short(aRef) == NilShort; }
bool Long_Is_Nil(const FldValRef &aRef) { return aRef.mLen < 4 || Ref_Long(aRef) == NilLong; }
bool Double_Ref_Is_Nil(const FldValRef &aRef) { return aRef.mLen < 8 || Fld_Double_Is_Nil(Ref_Double(aRef)); }

FldValRef Scratch_Short(int16_t v) {
  wFldScratch.mShort = v;
  return FldValRef_Make(nullptr, 0, &wFldScratch.mShort, 2);
}

FldValRef Scratch_Long(int32_t v) {
  wFldScratch.mLong = v;
  return FldValRef_Make(nullptr, 0, &wFldScratch.mLong, 4);
}

FldValRef Scratch_Double(double v) {
  wFldScratch.mDouble = v;
  return FldValRef_Make(nullptr, 0, &wFldScratch.mDouble, 8);
}

FldValRef Short_From_Num(double aNum) {
  int64_t v = 0;
  if (Fld_Double_Is_Nil(aNum) || !Fld_Round_Whole(aNum, -32768, 32767, &v)) return FldValRef{};
  return Scratch_Short(static_cast<int16_t>(v));
}

FldValRef Long_From_Num(double aNum) {
  int64_t v = 0;
  if (Fld_Double_Is_Nil(aNum) || !Fld_Round_Whole(aNum, INT32_MIN, INT32_MAX, &v)) return FldValRef{};
  return Scratch_Long(static_cast<int32_t>(v));
}

FldValRef Double_From_Num(double aNum) {
  if (Fld_Double_Is_Nil(aNum)) return FldValRef{};
  return Scratch_Double(aNum);
}

// Number text typed with the user's symbols; blank text gives the empty
// reference.
bool Parse_Double(const cStr *aStr, FldValRef *aRef) {
  double v = NilDouble;
  bool ok = NumFmt_Parse_Num(aStr, &v);
  *aRef = Fld_Double_Is_Nil(v) ? FldValRef{} : Scratch_Double(v);
  return ok;
}

// The format's words, or the field's own when none is given.
int16_t Fmt_Word(const FldFmt *aFmt, int aIndex, int16_t aOwn) { return aFmt ? aFmt->mW[aIndex] : aOwn; }
}  // namespace

bool Fld_Round_Whole(double aNum, int64_t aMin, int64_t aMax, int64_t *aValue) {
  double t = std::trunc(aNum + 0.5);
  if (!(t >= static_cast<double>(aMin) && t <= static_cast<double>(aMax))) return false;
  *aValue = static_cast<int64_t>(t);
  return true;
}

bool Fld_Parse_Whole(const cStr *aStr, int64_t aMin, int64_t aMax, int64_t *aValue, bool *aEmpty) {
  int32_t n = aStr->mLen < 31 ? aStr->mLen : 31;
  int32_t i = 0;
  while (i < n && (aStr->Str_Get_Char(i) == u' ' || aStr->Str_Get_Char(i) == 9)) ++i;
  *aEmpty = i == aStr->mLen;
  bool negative = false;
  if (i < n && (aStr->Str_Get_Char(i) == u'-' || aStr->Str_Get_Char(i) == u'+'))
    negative = aStr->Str_Get_Char(i++) == u'-';
  int64_t v = 0;
  int32_t digits = 0;
  for (; i < n && Char_Is_Digit(aStr->Str_Get_Char(i)); ++i, ++digits) {
    v = v * 10 + (aStr->Str_Get_Char(i) - u'0');
    if (v > aMax + 1 - aMin) return false;   // far out of range already
  }
  if (negative) v = -v;
  if (digits == 0 || v < aMin || v > aMax) return false;
  *aValue = v;
  return true;
}

// ---- the fixed-size column -----------------------------------------------------------

void cFixedFld::Obj_SetType() {
  mType = FldTag_Fixed;
  mFldType = FldType_Fixed;
}

cObj *cFixedFld::Obj_ClearErr() {
  mVals = nullptr;
  return cFld::Obj_ClearErr();
}

ErrCd cFixedFld::Fld_New_Vals() {
  int16_t size = FixedFld_Line_Size();
  if (size == 0 || mVals) return 0;
  mVals = VLT_New(new cVLT, size);
  return mVals ? 0 : ErrStream;
}

void cFixedFld::Fld_Disp_Vals() {
  Disp_Obj(mVals);
  mVals = nullptr;
}

FldValRef cFixedFld::Fld_Get_Val(uint16_t aRecID, bool aNilAsEmpty) {
  int32_t size = Fld_Get_ValSize();
  if (mVals && mVals->VLT_Line_Valid(aRecID)) {
    FldValRef ref = FldValRef_Make(mVals->mData, (aRecID - 1) * size, mVals->VLT_LinePtr_NoCheck(aRecID), size);
    if (!aNilAsEmpty || !Fld_Is_Nil(ref)) return ref;
  }
  if (aNilAsEmpty || !Fld_Get_NilPtr()) return FldValRef{};
  return FldValRef_Make(nullptr, 0, Fld_Get_NilPtr(), size);
}

void cFixedFld::FixedFld_Trim_Nils() {
  if (!mVals || mVals->mNumLines < 1) return;
  int32_t n = mVals->mNumLines - 1;
  while (n > 0 && Fld_Get_Val(static_cast<uint16_t>(n), true).mLen == 0) --n;
  mVals->VLT_Set_NumLines(n);
}

// The value is copied out first: it may lie in this very column, which the
// growth below can move.
ErrCd cFixedFld::Fld_Put_Val(uint16_t aRecID, const FldValRef &aRef) {
  if (aRecID == 0 || !mVals) return 0;
  int32_t size = mVals->mSizeLine;
  int32_t lines = mVals->mNumLines;
  const void *nil = Fld_Get_NilPtr();
  if (Fld_Is_Nil(aRef)) {
    if (aRecID == lines) FixedFld_Trim_Nils();
    else if (aRecID < lines) nil ? mVals->VLT_Set_Line(aRecID, nil) : mVals->VLT_Clear_Line(aRecID);
    return 0;
  }
  uint8_t small[16];
  Hdl big = size > static_cast<int32_t>(sizeof small) ? Hdl_New(size) : nullptr;
  uint8_t *value = big ? big : small;
  if ((size > static_cast<int32_t>(sizeof small) && !big) || !FldValRef_Read(aRef, value, size)) {
    Disp_Hdl(big);
    return Fld_Keep(ErrStream);   // a value shorter than the column's lines is refused
  }
  ErrCd err = 0;
  if (aRecID == lines + 1) {   // the usual step: records added one after another
    if (!mVals->VLT_Append_Line(value)) err = ErrStream;
  } else {
    if (aRecID > lines) {
      if (!mVals->VLT_Set_NumLines(aRecID)) err = ErrStream;
      for (int32_t i = lines + 1; !err && i < aRecID; ++i)
        nil ? mVals->VLT_Set_Line(i, nil) : mVals->VLT_Clear_Line(i);
    }
    if (!err) mVals->VLT_Set_Line(aRecID, value);
  }
  Disp_Hdl(big);
  return Fld_Keep(err);
}

void cFixedFld::FixedFld_Swap_Vals() {
  const char *layout = DTyp_Get_Layout(Fld_Get_DTyp());
  if (mVals && mVals->mNumLines > 0 && strcmp(layout, "c") != 0) mVals->VLT_ByteSwap_Lines(layout, nullptr);
}

// A column whose lines are not the type's value size would be read past its
// lines' ends: it is refused.
ErrCd cFixedFld::FixedFld_Get_Column(cRWBf *aBuf) {
  mVals = nullptr;
  cVLT *col = new cVLT;
  if (!col) return ErrStream;
  col = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(col));
  if (!col) return aBuf->mErr ? aBuf->mErr : ErrStream;
  int16_t want = FixedFld_Line_Size();
  if ((want && col->mSizeLine != want) || col->mSizeLine < 0) {
    Disp_Obj(col);
    return ErrStream;
  }
  mVals = col;
  if (aBuf->RWBf_Swapped()) FixedFld_Swap_Vals();
  return 0;
}

ErrCd cFixedFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFld::Obj_PutFlds_RWBf(aBuf);
  if (!err && mVals) err = Put_Obj(mVals, aBuf);
  if (!err && !mVals) {
    cVLT *empty = VLT_New(new cVLT, FixedFld_Line_Size());
    err = empty ? Put_Obj(empty, aBuf) : ErrStream;
    Disp_Obj(empty);
  }
  if (!err) err = FixedFld_Put_Fmt(aBuf);
  return Fld_Keep(err);
}

ErrCd cFixedFld::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mVals = nullptr;
  ErrCd err = cFld::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = FixedFld_Get_Column(aBuf);
  if (!err) err = FixedFld_Get_Fmt(aBuf);
  return Fld_Keep(err);
}

void cFixedFld::Fld_Get_Old_Members(ByteRdr &aRdr) {
  aRdr.Skip(4);   // where the column pointer stood
  FixedFld_Get_Old_Fmt(aRdr);
}

ErrCd cFixedFld::Fld_Get_Old_Rest(cRWBf *aBuf) {
  mVals = nullptr;
  ErrCd err = FixedFld_Get_Column(aBuf);
  if (!err && aBuf->RWBf_VerNum() < VLT_Old_VerNum) FixedFld_Fix_Old_Vals();
  return err;
}

// ---- Integer and Long Integer ---------------------------------------------------------

void cIntegerFld::Obj_SetType() {
  mType = FldTag_Integer;
  mFldType = FldType_Integer;
}

bool cIntegerFld::Fld_Is_Nil(const FldValRef &aRef) { return Short_Is_Nil(aRef); }

double cIntegerFld::Fld_Val_To_Num(const FldValRef &aRef) {
  return Short_Is_Nil(aRef) ? NilDouble : Ref_Short(aRef);
}

FldValRef cIntegerFld::Fld_Num_To_Val(double aNum) { return Short_From_Num(aNum); }

void cIntegerFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  if (Short_Is_Nil(aRef)) aStr->Str_Clear();
  else aStr->Str_Set_Short(Ref_Short(aRef));
}

bool cIntegerFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) {
  int64_t v = 0;
  bool empty = false;
  // The number that stands for the empty value cannot be stored as a number.
  bool ok = Fld_Parse_Whole(aStr, -32768, 32767, &v, &empty) && v != NilShort;
  if (empty) return *aRef = Scratch_Short(NilShort), true;
  *aRef = ok ? Scratch_Short(static_cast<int16_t>(v)) : FldValRef{};
  return ok;
}

void cLongFld::Obj_SetType() {
  mType = FldTag_Long;
  mFldType = FldType_Long;
}

bool cLongFld::Fld_Is_Nil(const FldValRef &aRef) { return Long_Is_Nil(aRef); }

double cLongFld::Fld_Val_To_Num(const FldValRef &aRef) { return Long_Is_Nil(aRef) ? NilDouble : Ref_Long(aRef); }

FldValRef cLongFld::Fld_Num_To_Val(double aNum) { return Long_From_Num(aNum); }

void cLongFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  if (Long_Is_Nil(aRef)) aStr->Str_Clear();
  else aStr->Str_Set_Long(Ref_Long(aRef));
}

bool cLongFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) {
  int64_t v = 0;
  bool empty = false;
  bool ok = Fld_Parse_Whole(aStr, INT32_MIN, INT32_MAX, &v, &empty) && v != NilLong;
  if (empty) return *aRef = Scratch_Long(NilLong), true;
  *aRef = ok ? Scratch_Long(static_cast<int32_t>(v)) : FldValRef{};
  return ok;
}

// ---- Date ---------------------------------------------------------------------------------

void cDateFld::Obj_Init() {
  mPartMask = 3;
  mDateCode = 1;
  cFixedFld::Obj_Init();
}

void cDateFld::Obj_SetType() {
  mType = FldTag_Date;
  mFldType = FldType_Date;
}

bool cDateFld::Fld_Is_Nil(const FldValRef &aRef) { return Long_Is_Nil(aRef); }
double cDateFld::Fld_Val_To_Num(const FldValRef &aRef) { return Long_Is_Nil(aRef) ? NilDouble : Ref_Long(aRef); }
FldValRef cDateFld::Fld_Num_To_Val(double aNum) { return Long_From_Num(aNum); }

void cDateFld::Fld_Get_Fmt(FldFmt *aFmt) {
  cFld::Fld_Get_Fmt(aFmt);
  aFmt->mW[0] = mPartMask;
  aFmt->mW[1] = mDateCode;
}

void cDateFld::Fld_Set_Fmt(const FldFmt *aFmt) {
  mPartMask = aFmt->mW[0];
  mDateCode = aFmt->mW[1];
}

void cDateFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) {
  if (Long_Is_Nil(aRef)) return (void)aStr->Str_Clear();
  Date_To_Str(Ref_Long(aRef), aStr, Fmt_Word(aFmt, 0, mPartMask), Fmt_Word(aFmt, 1, mDateCode));
}

bool cDateFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) {
  wFldScratch.mLong = NilLong;
  bool ok = Date_From_Str(aStr, &wFldScratch.mLong);
  *aRef = FldValRef_Make(nullptr, 0, &wFldScratch.mLong, 4);
  return ok;
}

ErrCd cDateFld::FixedFld_Put_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_Short(mPartMask);
  return err ? err : aBuf->RWBf_Put_Short(mDateCode);
}

ErrCd cDateFld::FixedFld_Get_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Get_Short(&mPartMask);
  return err ? err : aBuf->RWBf_Get_Short(&mDateCode);
}

void cDateFld::FixedFld_Get_Old_Fmt(ByteRdr &aRdr) {
  mPartMask = aRdr.Get_I16();
  mDateCode = aRdr.Get_I16();
}

// ---- Time -----------------------------------------------------------------------------------

// Before start-up sets the styles the global clock kind is still 0, which
// names no clock.
void cTimeFld::Obj_Init() {
  mClock = static_cast<int16_t>(wTimeStl.mClock == Clock_24 ? Clock_24 : Clock_12);
  cFixedFld::Obj_Init();
}

void cTimeFld::Obj_SetType() {
  mType = FldTag_Time;
  mFldType = FldType_Time;
}

bool cTimeFld::Fld_Is_Nil(const FldValRef &aRef) { return Short_Is_Nil(aRef); }
double cTimeFld::Fld_Val_To_Num(const FldValRef &aRef) { return Short_Is_Nil(aRef) ? NilDouble : Ref_Short(aRef); }
FldValRef cTimeFld::Fld_Num_To_Val(double aNum) { return Short_From_Num(aNum); }

void cTimeFld::Fld_Get_Fmt(FldFmt *aFmt) {
  cFld::Fld_Get_Fmt(aFmt);
  aFmt->mW[0] = mClock;
}

void cTimeFld::Fld_Set_Fmt(const FldFmt *aFmt) { mClock = aFmt->mW[0]; }

void cTimeFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) {
  if (Short_Is_Nil(aRef)) return (void)aStr->Str_Clear();
  Time_To_Str(Ref_Short(aRef), aStr, Fmt_Word(aFmt, 0, mClock));
}

bool cTimeFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) {
  wFldScratch.mShort = NilShort;
  bool ok = Time_From_Str(aStr, &wFldScratch.mShort, Fmt_Word(aFmt, 0, mClock));
  *aRef = FldValRef_Make(nullptr, 0, &wFldScratch.mShort, 2);
  return ok;
}

ErrCd cTimeFld::FixedFld_Put_Fmt(cRWBf *aBuf) { return aBuf->RWBf_Put_Short(mClock); }
ErrCd cTimeFld::FixedFld_Get_Fmt(cRWBf *aBuf) { return aBuf->RWBf_Get_Short(&mClock); }
void cTimeFld::FixedFld_Get_Old_Fmt(ByteRdr &aRdr) { mClock = aRdr.Get_I16(); }

// ---- Number -----------------------------------------------------------------------------------

void cNumberFld::Obj_Init() {
  NumFmt_Init_Dflt(&mNumFmt, 2);
  cFixedFld::Obj_Init();
}

void cNumberFld::Obj_SetType() {
  mType = FldTag_Number;
  mFldType = FldType_Number;
}

static_assert(sizeof(NumFmt) <= sizeof(FldFmt), "a number format fits the format record");

void cNumberFld::Fld_Get_Fmt(FldFmt *aFmt) {
  cFld::Fld_Get_Fmt(aFmt);
  memcpy(aFmt, &mNumFmt, sizeof mNumFmt);
}

void cNumberFld::Fld_Set_Fmt(const FldFmt *aFmt) { memcpy(&mNumFmt, aFmt, sizeof mNumFmt); }

bool cNumberFld::Fld_Is_Nil(const FldValRef &aRef) { return Double_Ref_Is_Nil(aRef); }
double cNumberFld::Fld_Val_To_Num(const FldValRef &aRef) { return Double_Ref_Is_Nil(aRef) ? NilDouble : Ref_Double(aRef); }
FldValRef cNumberFld::Fld_Num_To_Val(double aNum) { return Double_From_Num(aNum); }

void cNumberFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) {
  if (Double_Ref_Is_Nil(aRef)) return (void)aStr->Str_Clear();
  NumFmt fmt = mNumFmt;
  if (aFmt) memcpy(&fmt, aFmt, sizeof fmt);
  NumFmt_Format_Num(Ref_Double(aRef), fmt, true, aStr);
}

bool cNumberFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) { return Parse_Double(aStr, aRef); }

ErrCd cNumberFld::FixedFld_Put_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_ULong(1);
  return err ? err : NumFmt_PutTo_RWBf(aBuf, &mNumFmt);
}

// Fields before version 2 hold the record as it lay in memory: seven flag
// bytes and a pad byte, then the 16-bit decimals.
static ErrCd NumberFld_Get_Old_NumFmt(cRWBf *aBuf, NumFmt *aFmt) {
  uint8_t flags[8] = {};
  ErrCd err = 0;
  for (uint8_t &f : flags)
    if (!err) err = aBuf->RWBf_Get_UChar(&f);
  int16_t decimals = 0;
  if (!err) err = aBuf->RWBf_Get_Short(&decimals);
  if (err) return err;
  uint8_t *fields[7] = {&aFmt->thousands, &aFmt->currency, &aFmt->percent, &aFmt->negParen,
                        &aFmt->noGroup,   &aFmt->reserved1, &aFmt->reserved2};
  for (int i = 0; i < 7; ++i) *fields[i] = flags[i];
  aFmt->decimals = decimals;
  return 0;
}

ErrCd cNumberFld::FixedFld_Get_Fmt(cRWBf *aBuf) {
  NumFmt_Init_Dflt(&mNumFmt, 2);
  if (mVersion <= 1) return NumberFld_Get_Old_NumFmt(aBuf, &mNumFmt);
  uint32_t version = 0;
  ErrCd err = aBuf->RWBf_Get_ULong(&version);
  return err ? err : NumFmt_GetFrom_RWBf(aBuf, &mNumFmt);
}

void cNumberFld::FixedFld_Get_Old_Fmt(ByteRdr &aRdr) {
  uint8_t *fields[7] = {&mNumFmt.thousands, &mNumFmt.currency, &mNumFmt.percent, &mNumFmt.negParen,
                        &mNumFmt.noGroup,   &mNumFmt.reserved1, &mNumFmt.reserved2};
  for (uint8_t *f : fields) *f = aRdr.Get_U8();
  aRdr.Skip(1);
  mNumFmt.decimals = aRdr.Get_I16();
}

// Documents before format 101 kept no nil double; every value not above it
// was blank.
static void Fix_Old_Doubles(cVLT *aVals) {
  for (int32_t i = 1; aVals && i <= aVals->mNumLines; ++i) {
    double v = 0;
    aVals->VLT_Get_Line_Bytes(i, 0, &v, 8);
    if (!(v > NilDouble)) memcpy(aVals->VLT_LinePtr_NoCheck(i), &wNilDouble, 8);
  }
}

void cNumberFld::FixedFld_Fix_Old_Vals() { Fix_Old_Doubles(mVals); }

// ---- Duration ------------------------------------------------------------------------------------

void cDurationFld::Obj_Init() {
  mUnit = NilShort;
  mDecimals = 2;
  mThird = 0;
  cFixedFld::Obj_Init();
}

void cDurationFld::Obj_SetType() {
  mType = FldTag_Duration;
  mFldType = FldType_Duration;
}

bool cDurationFld::Fld_Is_Nil(const FldValRef &aRef) { return Double_Ref_Is_Nil(aRef); }
double cDurationFld::Fld_Val_To_Num(const FldValRef &aRef) { return Double_Ref_Is_Nil(aRef) ? NilDouble : Ref_Double(aRef); }
FldValRef cDurationFld::Fld_Num_To_Val(double aNum) { return Double_From_Num(aNum); }
bool cDurationFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) { return Parse_Double(aStr, aRef); }

void cDurationFld::Fld_Get_ColName(const FldFmt *aFmt, cStr *aStr) {
  aStr->Str_Set(&mName);
  int16_t unit = Fmt_Word(aFmt, 0, mUnit);
  if (unit == NilShort) return;
  cStr name;
  Date_Get_Name(static_cast<int16_t>(unit + 1), DateName_Units, &name);
  aStr->Str_Append_CStr(" (");
  aStr->Str_Append(&name);
  aStr->Str_Append_CStr(")");
}

void cDurationFld::Fld_Get_Fmt(FldFmt *aFmt) {
  cFld::Fld_Get_Fmt(aFmt);
  aFmt->mW[0] = mUnit;
  aFmt->mW[1] = mDecimals;
  aFmt->mW[2] = mThird;
}

void cDurationFld::Fld_Set_Fmt(const FldFmt *aFmt) {
  mUnit = aFmt->mW[0];
  mDecimals = aFmt->mW[1];
  mThird = aFmt->mW[2];
}

void cDurationFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) {
  if (Double_Ref_Is_Nil(aRef)) return (void)aStr->Str_Clear();
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, Fmt_Word(aFmt, 1, mDecimals));
  NumFmt_Format_Num(Ref_Double(aRef), fmt, true, aStr);
}

ErrCd cDurationFld::FixedFld_Put_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_Short(mUnit);
  if (!err) err = aBuf->RWBf_Put_Short(mDecimals);
  return err ? err : aBuf->RWBf_Put_Short(mThird);
}

ErrCd cDurationFld::FixedFld_Get_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Get_Short(&mUnit);
  if (!err) err = aBuf->RWBf_Get_Short(&mDecimals);
  return err ? err : aBuf->RWBf_Get_Short(&mThird);
}

void cDurationFld::FixedFld_Get_Old_Fmt(ByteRdr &aRdr) {
  mUnit = aRdr.Get_I16();
  mDecimals = aRdr.Get_I16();
  mThird = aRdr.Get_I16();
}

void cDurationFld::FixedFld_Fix_Old_Vals() { Fix_Old_Doubles(mVals); }
