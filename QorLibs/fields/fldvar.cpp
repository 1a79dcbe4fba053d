// Var, Text, Notepad and Table fields and their value-block column.
#include "fldvar.h"

#include <cstring>

#include "bytes.h"
#include "fldfix.h"
#include "numfmt.h"
#include "rwbf.h"
#include "swap.h"

// ---- the value-block column -----------------------------------------------------

void cVarFld::Obj_SetType() {
  mType = FldTag_Var;
  mFldType = FldType_Var;
}

cObj *cVarFld::Obj_ClearErr() {
  mVals = nullptr;
  return cFld::Obj_ClearErr();
}

ErrCd cVarFld::Fld_New_Vals() {
  if (!mVals) mVals = BlkTbl_New(new cBlkTbl);
  return mVals ? 0 : ErrStream;
}

void cVarFld::Fld_Disp_Vals() {
  Disp_Obj(mVals);
  mVals = nullptr;
}

ErrCd cVarFld::Fld_Put_Val(uint16_t aRecID, const FldValRef &aRef) {
  if (aRecID == 0 || !mVals) return 0;
  int32_t len = aRef.mLen < 0 ? 0 : aRef.mLen;
  if (len > 0 && !FldValRef_Get_Ptr(aRef)) return Fld_Keep(ErrStream);
  bool ok = mVals->BlkTbl_Set_Blk(aRecID, false, aRef.mBlock, aRef.mOffset, aRef.mPtr, len);
  return Fld_Keep(ok ? 0 : (mVals->mErr ? mVals->mErr : ErrStream));
}

void cVarFld::Fld_Reserve_Vals(int32_t aRecs, int64_t aBytes) {
  if (mVals) mVals->BlkTbl_Reserve(aRecs, aBytes);
}

void cVarFld::Fld_Fit_Vals() {
  if (mVals) mVals->BlkTbl_Fit();
}

FldValRef cVarFld::Fld_Get_Val(uint16_t aRecID, bool) {
  int32_t offset = 0, len = 0;
  uint8_t *addr = nullptr;
  if (!mVals || !mVals->BlkTbl_Get_Blk(aRecID, false, &offset, &addr, &len)) return FldValRef{};
  return FldValRef_Make(mVals->mData, offset, addr, len);
}

ErrCd cVarFld::VarFld_Get_Column(cRWBf *aBuf) {
  mVals = nullptr;
  cBlkTbl *col = new cBlkTbl;
  if (!col) return ErrStream;
  mVals = static_cast<cBlkTbl *>(aBuf->RWBf_Get_Obj(col));
  return mVals ? 0 : (aBuf->mErr ? aBuf->mErr : ErrStream);
}

ErrCd cVarFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFld::Obj_PutFlds_RWBf(aBuf);
  if (!err && mVals) err = Put_Obj(mVals, aBuf);
  if (!err && !mVals) {
    cBlkTbl *empty = BlkTbl_New(new cBlkTbl);
    err = empty ? Put_Obj(empty, aBuf) : ErrStream;
    Disp_Obj(empty);
  }
  return Fld_Keep(err);
}

ErrCd cVarFld::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mVals = nullptr;
  ErrCd err = cFld::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = VarFld_Get_Column(aBuf);
  if (!err) err = VarFld_Get_Rest(aBuf);
  return Fld_Keep(err);
}

void cVarFld::Fld_Get_Old_Members(ByteRdr &aRdr) { aRdr.Skip(4); }

ErrCd cVarFld::Fld_Get_Old_Rest(cRWBf *aBuf) {
  ErrCd err = VarFld_Get_Column(aBuf);
  if (!err) VarFld_Fix_Old_Vals(aBuf->RWBf_VerNum());
  return err;
}

// ---- Text and Notepad -----------------------------------------------------------------

void cTextFld::Obj_SetType() {
  mType = FldTag_Text;
  mFldType = FldType_Text;
}

void cNotepadFld::Obj_SetType() {
  mType = FldTag_Notepad;
  mFldType = FldType_Notepad;
}

ErrCd cTextFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mTextVersion = 1;
  ErrCd err = cVarFld::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(mTextVersion);
  return Fld_Keep(err);
}

ErrCd cTextFld::VarFld_Get_Rest(cRWBf *aBuf) {
  if (mVersion < 2) {
    mTextVersion = 0;
    return TextFld_Widen_Vals() ? 0 : ErrStream;
  }
  ErrCd err = aBuf->RWBf_Get_ULong(&mTextVersion);
  if (!err && aBuf->RWBf_Swapped()) TextFld_Swap_Vals();
  return err;
}

void cTextFld::VarFld_Fix_Old_Vals(int32_t) {
  mTextVersion = 0;
  if (!TextFld_Widen_Vals()) mErr = ErrStream;
}

// From the last block down, so that each widened block only moves the ones
// already done.
bool VarFld_Widen_Texts(cBlkTbl *aVals) {
  for (int32_t i = aVals ? aVals->mNumBlks : 0; i >= 1; --i) {
    uint8_t *addr = nullptr;
    int32_t len = 0;
    if (!aVals->BlkTbl_Get_Blk(i, false, nullptr, &addr, &len)) continue;
    cStr wide;
    wide.Str_Set_ANSI_N(reinterpret_cast<const char *>(addr), len);
    Hdl data = nullptr;
    int32_t offset = 0, bytes = 0;
    const void *ptr = nullptr;
    wide.Str_Get_Data(&data, &offset, &ptr, &bytes);
    if (len > 0 && bytes == 0) return false;
    if (!aVals->BlkTbl_Set_Blk(i, false, data, offset, data ? nullptr : ptr, bytes)) return false;
  }
  return true;
}

void VarFld_Swap_Texts(cBlkTbl *aVals) {
  for (int32_t i = 1; aVals && i <= aVals->mNumBlks; ++i) {
    uint8_t *addr = nullptr;
    int32_t len = 0;
    if (!aVals->BlkTbl_Get_Blk(i, false, nullptr, &addr, &len)) continue;
    for (int32_t k = 0; k + 1 < len; k += 2) {
      uint8_t t = addr[k];
      addr[k] = addr[k + 1];
      addr[k + 1] = t;
    }
  }
}

bool cTextFld::TextFld_Widen_Vals() { return VarFld_Widen_Texts(mVals); }

void cTextFld::TextFld_Swap_Vals() { VarFld_Swap_Texts(mVals); }

void cTextFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  const uint8_t *p = nullptr;
  int32_t n = 0;
  if (!Fld_Val_Chars(aRef, &p, &n)) return (void)aStr->Str_Clear();
  aStr->Str_Set_Data(nullptr, 0, p, n * 2, 2);
}

// An odd last byte is no character and is left out.
bool cTextFld::Fld_Val_Chars(const FldValRef &aRef, const uint8_t **aChars, int32_t *aLen) {
  const uint8_t *p = FldValRef_Get_Ptr(aRef);
  *aChars = p;
  *aLen = p && aRef.mLen >= 2 ? aRef.mLen / 2 : 0;
  return *aLen > 0;
}

bool Fld_Text_To_Val(const cStr *aStr, FldValRef *aRef) {
  int32_t chars = aStr ? aStr->mLen : 0;
  int32_t bytes = 0;
  Hdl block = chars > 0 && Hdl_Array_Bytes(chars, 2, &bytes) ? FldScratch_Text_Block(bytes) : nullptr;
  if (!block) return FldValRef_Clear(aRef), true;
  aStr->Str_Copy_To_Wide(reinterpret_cast<UniChar *>(block), chars, false);
  *aRef = FldValRef_Make(block, 0, nullptr, bytes);
  return true;
}

bool cTextFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) { return Fld_Text_To_Val(aStr, aRef); }

bool cTextFld::Fld_Str_Ref_Val(const cStr &aStr, FldValRef *aRef) {
  if (aStr.Str_Char_Size() != 2) return false;
  const void *chars = aStr.mLen > 0 ? aStr.Str_Text_Ptr() : nullptr;
  if (!chars) return FldValRef_Clear(aRef), true;
  *aRef = FldValRef_Make(nullptr, 0, chars, aStr.mLen * 2);
  return true;
}

// The shared buffer holds 255 characters; a longer text is cut there.
FldValRef Fld_Num_To_Text_Val(double aNum) {
  if (Fld_Double_Is_Nil(aNum)) return FldValRef{};
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, 0);
  cStr text;
  NumFmt_Format_Num(aNum, fmt, true, &text);
  int32_t n = text.Str_Copy_To_Wide(wFldScratch.mNumText, 255, false);
  return FldValRef_Make(nullptr, 0, wFldScratch.mNumText, n * 2);
}

FldValRef cTextFld::Fld_Num_To_Val(double aNum) { return Fld_Num_To_Text_Val(aNum); }

// ---- Table ------------------------------------------------------------------------------

void cTableFld::Obj_SetType() {
  mType = FldTag_Table;
  mFldType = FldType_Table;
}

void cTableFld::Obj_Init() {
  cVarFld::Obj_Init();
  if (!mErr && TableFld_New_WorkTbl()) mErr = ErrStream;
}

cObj *cTableFld::Obj_ClearErr() {
  mWorkTbl = nullptr;
  cObj *obj = cVarFld::Obj_ClearErr();
  TableFld_New_WorkTbl();
  return obj;
}

void cTableFld::Obj_Dispose() {
  TableFld_Disp_WorkTbl();
  cVarFld::Obj_Dispose();
}

ErrCd cTableFld::TableFld_New_WorkTbl() {
  if (!mWorkTbl) mWorkTbl = static_cast<cTrimVLT *>(VLT_New(new cTrimVLT, 2));
  return mWorkTbl ? 0 : ErrStream;
}

void cTableFld::TableFld_Disp_WorkTbl() {
  Disp_Obj(mWorkTbl);
  mWorkTbl = nullptr;
}

ErrCd cTableFld::VarFld_Get_Rest(cRWBf *) {
  mWorkTbl = nullptr;
  return TableFld_New_WorkTbl();
}

// Tables before format 101 began with a 6-byte header of their own.
void cTableFld::VarFld_Fix_Old_Vals(int32_t aVerNum) {
  mWorkTbl = nullptr;
  if (TableFld_New_WorkTbl()) mErr = ErrStream;
  if (aVerNum >= VLT_Old_VerNum) return;
  for (int32_t i = 1; mVals && i <= mVals->mNumBlks; ++i) {
    uint8_t *addr = nullptr;
    int32_t len = 0;
    if (!mVals->BlkTbl_Get_Blk(i, false, nullptr, &addr, &len)) continue;
    if (len <= 6) mVals->BlkTbl_Empty_Blk(i);
    else if (!mVals->BlkTbl_Set_Blk(i, false, nullptr, 0, addr + 6, len - 6)) mErr = ErrStream;
  }
}

void cTableFld::TableFld_Load_RecTbl(uint16_t aRecID, cVLT *aTbl) {
  cVLT *tbl = TableFld_Tbl(aTbl);
  if (!tbl) return;
  FldValRef ref = Fld_Get_Val(aRecID, false);
  if (ref.mLen <= 0 || !tbl->VLT_Set_From_Block(ref.mBlock, ref.mOffset, ref.mPtr, ref.mLen))
    tbl->VLT_Set_NumLines(0);
}

void cTableFld::TableFld_Save_RecTbl(uint16_t aRecID, cVLT *aTbl, bool aEmptyAfter) {
  cVLT *tbl = TableFld_Tbl(aTbl);
  if (aRecID == 0 || !tbl) return;
  int32_t bytes = 0;
  bool whole = Hdl_Array_Bytes(tbl->mNumLines, tbl->mSizeLine, &bytes);
  Fld_Put_Val(aRecID, FldValRef_Make(nullptr, 0, tbl->mData, whole ? bytes : 0));
  if (aEmptyAfter) tbl->VLT_Set_NumLines(0);
}

void cTableFld::TableFld_Set_RecTbl_Line(uint16_t aRecID, int32_t aLine, const void *aLinePtr, cVLT *aTbl,
                                         bool aEmptyAfter) {
  cVLT *tbl = TableFld_Tbl(aTbl);
  if (aRecID == 0 || !tbl) return;
  TableFld_Load_RecTbl(aRecID, tbl);
  tbl->VLT_Set_Line(aLine, aLinePtr);
  TableFld_Save_RecTbl(aRecID, tbl, aEmptyAfter);
}

bool cTableFld::TableFld_Get_RecTbl(uint16_t aRecID, int32_t *aCount, int32_t *aSizeLine, FldValRef *aRef) {
  FldValRef ref = Fld_Get_Val(aRecID, false);
  int32_t size = mWorkTbl ? mWorkTbl->mSizeLine : 0;
  if (ref.mLen <= 0 || size < 1) return false;
  if (aCount) *aCount = ref.mLen / size;
  if (aSizeLine) *aSizeLine = size;
  if (aRef) *aRef = ref;
  return true;
}

uint8_t *cTableFld::TableFld_Get_Line(uint16_t aRecID, int32_t aLine) {
  int32_t count = 0, size = 0;
  FldValRef ref;
  if (!TableFld_Get_RecTbl(aRecID, &count, &size, &ref) || aLine < 1 || aLine > count) return nullptr;
  return const_cast<uint8_t *>(FldValRef_Get_Ptr(ref)) + static_cast<size_t>(aLine - 1) * static_cast<size_t>(size);
}

void cTableFld::TableFld_Clear_Tbl(cVLT *aTbl) {
  cVLT *tbl = TableFld_Tbl(aTbl);
  if (tbl) tbl->VLT_Set_NumLines(0);
}

double cTableFld::Fld_Val_To_Num(const FldValRef &aRef) {
  if (aRef.mLen <= 0 || !mWorkTbl) return NilDouble;
  mWorkTbl->VLT_Set_From_Block(aRef.mBlock, aRef.mOffset, aRef.mPtr, aRef.mLen);
  return mWorkTbl->mNumLines;
}

FldValRef cTableFld::Fld_Num_To_Val(double aNum) {
  int64_t v = 0;
  if (Fld_Double_Is_Nil(aNum) || !Fld_Round_Whole(aNum, INT32_MIN, INT32_MAX, &v)) return FldValRef{};
  wFldScratch.mLong = static_cast<int32_t>(v);
  return FldValRef_Make(nullptr, 0, &wFldScratch.mLong, 4);
}

void cTableFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  if (aRef.mLen <= 0 || !mWorkTbl) return (void)aStr->Str_Clear();
  mWorkTbl->VLT_Set_From_Block(aRef.mBlock, aRef.mOffset, aRef.mPtr, aRef.mLen);
  aStr->Str_Set_Long(mWorkTbl->mNumLines);
}

// The layout is applied again and again from each value's first byte until
// the value is used up.
bool cTableFld::TableFld_Swap_Vals(const char *aLayout, SwapSkipProc aSkip) {
  bool ok = true;
  for (int32_t i = 1; mVals && i <= mVals->mNumBlks; ++i) {
    uint8_t *addr = nullptr;
    int32_t len = 0;
    if (!mVals->BlkTbl_Get_Blk(i, false, nullptr, &addr, &len)) continue;
    uint8_t *end = addr + len;
    while (addr && addr < end) {
      uint8_t *next = Swap_By_Layout_Bounded(addr, end, aLayout, aSkip);
      if (!next || next <= addr) ok = false;
      addr = next && next > addr ? next : nullptr;
    }
  }
  return ok;
}
