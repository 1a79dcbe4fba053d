// The Default Values page of Field Setup, apart from its window.
#include "flddflt.h"

#include <cmath>

#include "db.h"
#include "dfltval.h"
#include "fld.h"
#include "fldstup.h"
#include "numfmt.h"
#include "str.h"

cFldDflt::~cFldDflt() {
  Disp_Obj(mCopy);
  Disp_Obj(mOrig);
}

void cFldDflt::DfltPage_Init(cDB *aDB, cFld *aFld) {
  Disp_Obj(mCopy);
  Disp_Obj(mOrig);
  mCopy = mOrig = nullptr;
  mFld = aFld;
  mMainFile = aDB && aFld && aFld->mFile && aFld->mFile->mFileID == aDB->DB_Get_MainFileID();
  if (aFld && aFld->mDfltVal) mCopy = DBDflVal_Copy(aFld->mDfltVal, new cDBDflVal);
  if (!mCopy) mCopy = DBDflVal_New(new cDBDflVal);
  mOrig = DBDflVal_Copy(mCopy, new cDBDflVal);
}

int16_t cFldDflt::Dflt_Kind() const { return mCopy ? mCopy->mKind : DfltVal_None; }

bool cFldDflt::Dflt_Kind_Enabled(int16_t aKind) const {
  if (aKind == DfltVal_None) return true;
  if (!mFld || !DBDflVal_Kind_Suits(mFld, aKind)) return false;
  return aKind != DfltVal_Serial || mMainFile;
}

bool cFldDflt::Dflt_Stamp_Enabled(int16_t aCell) const {
  if (Dflt_Kind() != DfltVal_Now || aCell < DfltNow_Date || aCell > DfltNow_DateTime) return false;
  if (mFld && mFld->mFldType == FldType_Date) return aCell == DfltNow_Date;
  if (mFld && mFld->mFldType == FldType_Time) return aCell == DfltNow_Time;
  return true;
}

bool cFldDflt::Dflt_Lock_Enabled() const { return Dflt_Kind() != DfltVal_None; }

bool cFldDflt::Dflt_Locked() const { return mCopy && mCopy->mEditable == 0; }

void cFldDflt::Dflt_Set_Locked(bool aOn) {
  if (mCopy) mCopy->mEditable = aOn ? 0 : 1;
}

bool cFldDflt::Dflt_Choose(int16_t aKind) {
  if (!mCopy || !mFld || !FldStup_Can_Leave() || !Dflt_Kind_Enabled(aKind)) return false;
  DBDflVal_Set_Kind(mCopy, aKind, mFld->mFldType);
  return true;
}

void cFldDflt::Dflt_Choose_Stamp(int16_t aCell) {
  if (Dflt_Stamp_Enabled(aCell)) mCopy->mSubKind = aCell;
}

void cFldDflt::Dflt_Get_Text(int16_t aEdit, cStr *aOut) const {
  aOut->Str_Clear();
  if (!mCopy) return;
  if (aEdit == DfltEdit_Static) aOut->Str_Set(&mCopy->mText);
  else if (mCopy->mKind == DfltVal_Serial && aEdit == DfltEdit_Next) aOut->Str_Set_Long(mCopy->mNext);
  else if (mCopy->mKind == DfltVal_Serial && aEdit == DfltEdit_Step) aOut->Str_Set_Long(mCopy->mStep);
}

namespace {
bool Whole_Number(const cStr *aText, int32_t *aOut) {
  double v = 0;
  if (!NumFmt_Parse_Num(aText, &v) || v < -2147483647.0 || v > 2147483647.0 || v != std::floor(v)) return false;
  *aOut = static_cast<int32_t>(v);
  return true;
}
}  // namespace

bool cFldDflt::Dflt_Text_Reads(int16_t aEdit, const cStr *aText) const {
  if (!mCopy || !aText) return true;
  if (aEdit == DfltEdit_Static) {
    if (mCopy->mKind != DfltVal_Text || !mFld || aText->Str_Is_Empty()) return true;
    FldValRef ref = {};
    return mFld->Fld_Str_To_Val(aText, nullptr, &ref);
  }
  int32_t n = 0;
  return mCopy->mKind != DfltVal_Serial || (aEdit != DfltEdit_Next && aEdit != DfltEdit_Step) || Whole_Number(aText, &n);
}

// A typed number that does not read keeps the value before it.
void cFldDflt::Dflt_Type_Text(int16_t aEdit, const cStr *aText) {
  if (!mCopy || !aText) return;
  if (aEdit == DfltEdit_Static && mCopy->mKind == DfltVal_Text) {
    mCopy->mText.Str_Set(aText);
    return;
  }
  if (mCopy->mKind != DfltVal_Serial || (aEdit != DfltEdit_Next && aEdit != DfltEdit_Step)) return;
  int32_t n = 0;
  if (!Whole_Number(aText, &n)) return;
  if (aEdit == DfltEdit_Next) mCopy->mNext = n;
  else mCopy->mStep = n;
}

namespace {
bool Dflt_Same(const cDBDflVal &a, const cDBDflVal &b) {
  return a.mKind == b.mKind && a.mText.Str_Is_Same(b.mText) && a.mSubKind == b.mSubKind && a.mNext == b.mNext &&
         a.mStep == b.mStep && a.mEditable == b.mEditable;
}
}  // namespace

// What the page left as it was takes the field's own: a next number moved
// on by the records made while the dialog was open stays moved on.
bool cFldDflt::Dflt_Changed() const { return mCopy && mOrig && !Dflt_Same(*mCopy, *mOrig); }

void cFldDflt::DfltPage_Apply() {
  if (!mFld || !mCopy || !Dflt_Changed()) return;
  if (mCopy->mKind == DfltVal_None) {
    mFld->Fld_Disp_DfltVal();
    return;
  }
  const cDBDflVal *now = mFld->mDfltVal;
  if (now && mOrig && now->mKind == mCopy->mKind && mOrig->mKind == mCopy->mKind) {
    if (mCopy->mText.Str_Is_Same(mOrig->mText)) mCopy->mText.Str_Set(&now->mText);
    if (mCopy->mSubKind == mOrig->mSubKind) mCopy->mSubKind = now->mSubKind;
    if (mCopy->mNext == mOrig->mNext) mCopy->mNext = now->mNext;
    if (mCopy->mStep == mOrig->mStep) mCopy->mStep = now->mStep;
    if (mCopy->mEditable == mOrig->mEditable) mCopy->mEditable = now->mEditable;
  }
  mFld->Fld_Set_DfltVal(mCopy, false);
}
