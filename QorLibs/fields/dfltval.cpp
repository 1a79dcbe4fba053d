// Default values of fields.
#include "dfltval.h"

#include "bug.h"
#include "datestl.h"
#include "fld.h"
#include "rwbf.h"

void cDBDflVal::Obj_Init() {
  mVersion = 2;
  mKind = DfltVal_None;
  mEditable = 1;
}

void cDBDflVal::Obj_Dispose() {
  Bug_Str("Disposing cDBDflVal");
  if (mKind == DfltVal_Text) Bug_Str("*** DBDflVal_Type_StaticText");
  mText.Str_Clear();
  cObj::Obj_Dispose();
}

ErrCd cDBDflVal::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = 2;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(mVersion);
  if (!err) err = aBuf->RWBf_Put_Short(mKind);
  if (!err && mKind == DfltVal_Text) err = mText.Str_PutTo_RWBf(aBuf);
  if (!err && mKind == DfltVal_Now) err = aBuf->RWBf_Put_Short(mSubKind);
  if (!err && mKind == DfltVal_Serial) err = aBuf->RWBf_Put_Long(mNext);
  if (!err && mKind == DfltVal_Serial) err = aBuf->RWBf_Put_Long(mStep);
  if (!err) err = aBuf->RWBf_Put_UChar(mEditable);
  return mErr = err;
}

ErrCd cDBDflVal::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Short(&mKind);
  if (!err && (mKind < DfltVal_None || mKind > DfltVal_Serial)) err = ErrStream;
  if (!err && mKind == DfltVal_Text)
    err = mVersion < 2 ? mText.Str_GetFrom_CBlock(aBuf) : mText.Str_GetFrom_RWBf(aBuf);
  if (!err && mKind == DfltVal_Now) err = aBuf->RWBf_Get_Short(&mSubKind);
  if (!err && mKind == DfltVal_Serial) err = aBuf->RWBf_Get_Long(&mNext);
  if (!err && mKind == DfltVal_Serial) err = aBuf->RWBf_Get_Long(&mStep);
  if (!err) err = aBuf->RWBf_Get_UChar(&mEditable);
  return mErr = err;
}

cDBDflVal *DBDflVal_New(cDBDflVal *aStorage) { return static_cast<cDBDflVal *>(Obj_Finish_New(aStorage)); }

void DBDflVal_Set_Kind(cDBDflVal *aDflt, int16_t aKind, int16_t aFldType) {
  aDflt->mText.Str_Clear();
  aDflt->mSubKind = 0;
  aDflt->mNext = aDflt->mStep = 0;
  aDflt->mKind = aKind;
  if (aKind == DfltVal_Now)
    aDflt->mSubKind = aFldType == FldType_Date ? DfltNow_Date : aFldType == FldType_Time ? DfltNow_Time : DfltNow_DateTime;
  if (aKind == DfltVal_Serial) aDflt->mNext = aDflt->mStep = 1;
}

void DBDflVal_Get_Text(cDBDflVal *aDflt, cStr *aStr) {
  aStr->Str_Clear();
  if (aDflt->mKind == DfltVal_Text) {
    aStr->Str_Set(&aDflt->mText);
  } else if (aDflt->mKind == DfltVal_Serial) {
    aStr->Str_Set_Long(aDflt->mNext);
  } else if (aDflt->mKind == DfltVal_Now) {
    if (aDflt->mSubKind != DfltNow_Time) Date_Today_To_Str(aStr, 3, 1);
    if (aDflt->mSubKind == DfltNow_Date) return;
    cStr time;
    Time_Now_To_Str(&time, 0);
    if (aDflt->mSubKind != DfltNow_Time) aStr->Str_Append_CStr(" ");
    aStr->Str_Append(&time);
  }
}

bool DBDflVal_Set_Text(cDBDflVal *aDflt, const cStr *aStr) {
  if (aDflt->mKind != DfltVal_Text) return false;
  aDflt->mText.Str_Set(aStr);
  return true;
}

// The serial number stops at the largest long rather than wrapping round.
void DBDflVal_Step(cDBDflVal *aDflt) {
  if (aDflt->mKind != DfltVal_Serial) return;
  int64_t next = static_cast<int64_t>(aDflt->mNext) + aDflt->mStep;
  if (next > MaxLong) next = MaxLong;
  if (next < -MaxLong) next = -MaxLong;
  aDflt->mNext = static_cast<int32_t>(next);
}

bool DBDflVal_Kind_Suits(cFld *aFld, int16_t aKind) {
  switch (aFld->mFldType) {
    case FldType_Text:
    case FldType_Notepad: return aKind >= DfltVal_None && aKind <= DfltVal_Serial;
    case FldType_Date:
    case FldType_Time: return aKind == DfltVal_Text || aKind == DfltVal_Now;
    case FldType_Number: return aKind == DfltVal_Text || aKind == DfltVal_Serial;
    default: return false;
  }
}

bool DBDflVal_Suits_Fld(cDBDflVal *aDflt, cFld *aFld) {
  if (!DBDflVal_Kind_Suits(aFld, aDflt->mKind)) return false;
  if (aDflt->mKind != DfltVal_Now) return true;
  if (aFld->mFldType == FldType_Date) return aDflt->mSubKind == DfltNow_Date;
  if (aFld->mFldType == FldType_Time) return aDflt->mSubKind == DfltNow_Time;
  return true;
}

cDBDflVal *DBDflVal_Copy(cDBDflVal *aSource, cDBDflVal *aNew) {
  return static_cast<cDBDflVal *>(Fld_Copy_Obj(aSource, aNew));
}
