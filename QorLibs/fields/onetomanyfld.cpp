// One-to-many fields: the lists of child records and their stream.
#include "onetomanyfld.h"

#include <cstring>

#include "rwbf.h"

cOneToManyFld *OneToManyFld_Finish_New(cOneToManyFld *aStorage, const cStr *aName, bool aListed,
                                       bool aUserEntry, uint16_t aChildFileID) {
  cOneToManyFld *fld = static_cast<cOneToManyFld *>(Fld_Finish_New(aStorage, aName, aListed, aUserEntry));
  if (fld) fld->mChildFileID = aChildFileID;
  return fld;
}

void cOneToManyFld::Obj_SetType() {
  mType = FldTag_OneToMany;
  mFldType = FldType_OneToMany;
}

ErrCd cOneToManyFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cTableFld::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mWord);
  if (!err) err = aBuf->RWBf_Put_UShort(mChildFileID);
  return Fld_Keep(err);
}

ErrCd cOneToManyFld::VarFld_Get_Rest(cRWBf *aBuf) {
  ErrCd err = cTableFld::VarFld_Get_Rest(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mWord);
  if (!err) err = aBuf->RWBf_Get_UShort(&mChildFileID);
  if (!err && aBuf->RWBf_Swapped()) TableFld_Swap_Vals("i", nullptr);
  return err;
}

void cOneToManyFld::Fld_Get_TypeName(cStr *aStr) {
  aStr->Str_Set_CStr("12Many (");
  aStr->Str_Append_Long(mChildFileID);
  aStr->Str_Append_CStr(")");
}

void cOneToManyFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) {
  cTableFld::Fld_Val_To_Str(aRef, aFmt, aStr);
  for (int32_t i = 1; aRef.mLen > 0 && mWorkTbl && i <= mWorkTbl->mNumLines && i <= OneToManyFld_Shown_RecIDs; ++i) {
    uint16_t rec = 0;
    mWorkTbl->VLT_Get_Line(i, &rec);
    aStr->Str_Append_CStr(i == 1 ? ": " : ", ");
    aStr->Str_Append_Long(rec);
  }
}

uint16_t cOneToManyFld::OneToManyFld_Get_RecID(uint16_t aParentRecID, int32_t aLine) {
  const uint8_t *p = TableFld_Get_Line(aParentRecID, aLine);
  uint16_t rec = 0;
  if (p) memcpy(&rec, p, 2);
  return rec;
}

int32_t cOneToManyFld::OneToManyFld_Find_RecID(uint16_t aParentRecID, uint16_t aChildRecID) {
  int32_t count = 0;
  if (!TableFld_Get_RecTbl(aParentRecID, &count, nullptr, nullptr)) return 0;
  for (int32_t i = 1; i <= count; ++i)
    if (OneToManyFld_Get_RecID(aParentRecID, i) == aChildRecID) return i;
  return 0;
}

uint8_t *cOneToManyFld::OneToManyFld_Get_Line(int32_t aLine, cVLT *aTbl) {
  cVLT *tbl = TableFld_Tbl(aTbl);
  return tbl ? tbl->VLT_Get_LinePtr(aLine) : nullptr;
}

void cOneToManyFld::OneToManyFld_Set_RecID(uint16_t aParentRecID, int32_t aLine, uint16_t aChildRecID) {
  TableFld_Set_RecTbl_Line(aParentRecID, aLine, &aChildRecID, nullptr, true);
}

cVLT *cOneToManyFld::OneToManyFld_Load_Lines(uint16_t aParentRecID, cVLT *aTbl, int16_t aSizeLine,
                                             int32_t aOffset) {
  if (!mWorkTbl) return aTbl;
  if (aSizeLine <= 0) aSizeLine = mWorkTbl->mSizeLine;
  cVLT *tbl = aTbl ? aTbl : VLT_New(new cVLT, aSizeLine);
  if (!tbl) return nullptr;
  tbl->VLT_Set_NumLines(0);
  TableFld_Load_RecTbl(aParentRecID, mWorkTbl);
  bool fits = aOffset >= 0 && aOffset + 2 <= tbl->mSizeLine;
  for (int32_t i = 1; fits && i <= mWorkTbl->mNumLines; ++i) {
    if (!tbl->VLT_Add_Lines(1)) break;
    uint8_t *p = tbl->VLT_LinePtr_NoCheck(tbl->mNumLines);
    memset(p, 0, static_cast<size_t>(tbl->mSizeLine));
    memcpy(p + aOffset, mWorkTbl->VLT_LinePtr_NoCheck(i), 2);
  }
  mWorkTbl->VLT_Set_NumLines(0);
  return tbl;
}

int32_t cOneToManyFld::OneToManyFld_Save_Lines(uint16_t aParentRecID, cVLT *aTbl, bool aDropEmpty) {
  if (!mWorkTbl || !aTbl || aTbl->mSizeLine < 2 || !mWorkTbl->VLT_Set_NumLines(aTbl->mNumLines)) return 0;
  for (int32_t i = aTbl->mNumLines; i >= 1; --i) {
    uint16_t rec = 0;
    memcpy(&rec, aTbl->VLT_LinePtr_NoCheck(i), 2);
    if (aDropEmpty && rec == 0) mWorkTbl->VLT_Delete_Line(i);
    else memcpy(mWorkTbl->VLT_LinePtr_NoCheck(i), &rec, 2);
  }
  int32_t stored = mWorkTbl->mNumLines;
  TableFld_Save_RecTbl(aParentRecID, mWorkTbl, true);
  return stored;
}
