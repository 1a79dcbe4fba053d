// Link and Reverse Link fields.
#include "fldlink.h"

#include <cstring>

#include "bytes.h"
#include "rwbf.h"
#include "swap.h"

// ---- Link -------------------------------------------------------------------------

void cLinkFld::Obj_SetType() {
  mType = FldTag_Link;
  mFldType = FldType_Link;
}

void cLinkFld::Fld_Get_TypeName(cStr *aStr) {
  cFld::Fld_Get_TypeName(aStr);
  aStr->Str_Append_CStr(" (");
  aStr->Str_Append_Long(mLinkFileID);
  aStr->Str_Append_CStr(")");
}

static uint16_t Ref_ID(const FldValRef &aRef) {
  uint16_t v = 0;
  FldValRef_Read(aRef, &v, 2);
  return v;
}

bool cLinkFld::Fld_Is_Nil(const FldValRef &aRef) { return aRef.mLen < 2 || Ref_ID(aRef) == 0; }

void cLinkFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  if (Fld_Is_Nil(aRef)) aStr->Str_Clear();
  else aStr->Str_Set_UShort(Ref_ID(aRef));
}

static bool Starts_With_Number(const cStr *aStr) {
  int32_t i = 0;
  while (i < aStr->mLen && aStr->Str_Get_Char(i) == u' ') ++i;
  if (i < aStr->mLen && (aStr->Str_Get_Char(i) == u'-' || aStr->Str_Get_Char(i) == u'+')) ++i;
  return i < aStr->mLen && Char_Is_Digit(aStr->Str_Get_Char(i));
}

// Text without a number is no record (0); a number that does not fit a
// RecID would link to another record and is refused.
bool cLinkFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) {
  int64_t v = 0;
  bool empty = false;
  bool ok = Fld_Parse_Whole(aStr, 0, 65535, &v, &empty);
  wFldScratch.mLinkID = ok ? static_cast<uint16_t>(v) : 0;
  *aRef = FldValRef_Make(nullptr, 0, &wFldScratch.mLinkID, 2);
  return ok || !Starts_With_Number(aStr);
}

void cLinkFld::LinkFld_Unlink() {
  if (mVals) mVals->VLT_Set_NumLines(0);
}

ErrCd cLinkFld::FixedFld_Put_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_UShort(mLinkFileID);
  if (!err) err = aBuf->RWBf_Put_UChar(mDependent);
  return err ? err : aBuf->RWBf_Put_UChar(mFlag2);
}

ErrCd cLinkFld::FixedFld_Get_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Get_UShort(&mLinkFileID);
  if (!err) err = aBuf->RWBf_Get_UChar(&mDependent);
  return err ? err : aBuf->RWBf_Get_UChar(&mFlag2);
}

void cLinkFld::FixedFld_Get_Old_Fmt(ByteRdr &aRdr) {
  mLinkFileID = aRdr.Get_U16();
  mDependent = aRdr.Get_U8();
  mFlag2 = aRdr.Get_U8();
}

void LinkFld_Gather_Linking(cFld *aLinkFld, uint16_t aRecID, cVLT *aTbl) {
  cFixedFld *link = static_cast<cFixedFld *>(aLinkFld);
  if (!link || !link->mVals || link->mVals->mSizeLine != 2 || aRecID == 0) return;
  for (int32_t i = 1; i <= link->mVals->mNumLines && i <= 65535; ++i) {
    uint16_t target = 0;
    link->mVals->VLT_Get_Line_Bytes(i, 0, &target, 2);
    if (target == aRecID) aTbl->VLT_Insert_Value(aTbl->mNumLines + 1, static_cast<uint32_t>(i));
  }
}

// ---- Reverse Link -----------------------------------------------------------------

static FldLookupProc gLookup;

void RevLinkFld_Set_Lookup(FldLookupProc aProc) { gLookup = aProc; }

static cFld *RevLink_Find(cFld *aFrom, uint16_t aFileID, uint16_t aFldID) {
  return gLookup && aFileID && aFldID ? gLookup(aFrom, aFileID, aFldID) : nullptr;
}

void cRevLinkFld::Obj_Init() {
  if (RevLinkFld_New_WorkTbl()) mErr = ErrStream;
}

cObj *cRevLinkFld::Obj_ClearErr() {
  mWorkTbl = nullptr;
  cObj *obj = cCalcFld::Obj_ClearErr();
  RevLinkFld_New_WorkTbl();
  return obj;
}

void cRevLinkFld::Obj_Dispose() {
  Disp_Obj(mWorkTbl);
  mWorkTbl = nullptr;
  cCalcFld::Obj_Dispose();
}

void cRevLinkFld::Obj_SetType() {
  mType = FldTag_RevLink;
  mFldType = FldType_RevLink;
}

ErrCd cRevLinkFld::RevLinkFld_New_WorkTbl() {
  if (!mWorkTbl) mWorkTbl = VLT_New(new cVLT, 2);
  return mWorkTbl ? 0 : ErrStream;
}

ErrCd cRevLinkFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cCalcFld::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mSourceFileID);
  if (!err) err = aBuf->RWBf_Put_UShort(mShownFldID);
  if (!err) err = aBuf->RWBf_Put_UShort(mLinkFldID);
  return Fld_Keep(err);
}

ErrCd cRevLinkFld::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mWorkTbl = nullptr;
  ErrCd err = cCalcFld::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mSourceFileID);
  if (!err) err = aBuf->RWBf_Get_UShort(&mShownFldID);
  if (!err) err = aBuf->RWBf_Get_UShort(&mLinkFldID);
  if (!err) err = RevLinkFld_New_WorkTbl();
  return Fld_Keep(err);
}

void cRevLinkFld::Fld_Get_Old_Members(ByteRdr &aRdr) {
  mSourceFileID = aRdr.Get_U16();
  mShownFldID = aRdr.Get_U16();
  mLinkFldID = aRdr.Get_U16();
}

ErrCd cRevLinkFld::Fld_Get_Old_Rest(cRWBf *) {
  mWorkTbl = nullptr;
  return RevLinkFld_New_WorkTbl();
}

void cRevLinkFld::RevLinkFld_Set_Source(cVLT *aLinkedBy, uint16_t aSourceFileID, uint16_t aShownFldID) {
  int32_t line = 0;
  uint16_t linkFldID = 0;
  if (!aLinkedBy || !aLinkedBy->VLT_Find(1, &aSourceFileID, KeyKind_UShort, 0, 1, &line) ||
      !aLinkedBy->VLT_Get_Line_Bytes(line, 2, &linkFldID, 2)) {
    mSourceFileID = mShownFldID = mLinkFldID = NilID;
    return;
  }
  mSourceFileID = aSourceFileID;
  mShownFldID = aShownFldID;
  mLinkFldID = linkFldID;
}

cFld *cRevLinkFld::RevLinkFld_Get_ShownFld() { return RevLink_Find(this, mSourceFileID, mShownFldID); }

void cRevLinkFld::RevLinkFld_Gather(cVLT *aTbl, uint16_t aRecID) {
  if (!aTbl) return;
  aTbl->VLT_Set_NumLines(0);
  cFld *link = RevLink_Find(this, mSourceFileID, mLinkFldID);
  if (link && link->mFldType == FldType_Link) LinkFld_Gather_Linking(link, aRecID, aTbl);
}

FldValRef cRevLinkFld::RevLinkFld_Ref(cVLT *aTbl) {
  if (!aTbl || aTbl->mNumLines < 1) return FldValRef{};
  return FldValRef_Make(nullptr, 0, aTbl, aTbl->mNumLines);
}

FldValRef cRevLinkFld::CalcFld_Compute(uint16_t aRecID, bool) {
  RevLinkFld_Gather(mWorkTbl, aRecID);
  return RevLinkFld_Ref(mWorkTbl);
}

void cRevLinkFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  if (aRef.mLen <= 0) aStr->Str_Clear();
  else aStr->Str_Set_Long(aRef.mLen);
}

FldValRef cRevLinkFld::RevLinkFld_Get_ShownVal(cVLT *aTbl, int32_t aLine, bool aNilAsEmpty) {
  cFld *shown = RevLinkFld_Get_ShownFld();
  uint16_t recID = 0;
  if (!shown || !aTbl || aTbl->mSizeLine != 2 || !aTbl->VLT_Get_Line_Bytes(aLine, 0, &recID, 2))
    return FldValRef{};
  return shown->Fld_Get_Val(recID, aNilAsEmpty);
}
