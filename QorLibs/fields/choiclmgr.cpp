// Choice-list managers.
#include "choiclmgr.h"

#include "bug.h"
#include "bytes.h"
#include "fld.h"
#include "mem.h"
#include "rwbf.h"
#include "swap.h"
#include "txtscan.h"

void ChoicLMgr::Obj_Init() {
  mVersion = 2;
  mChLstType = 1;
  if (!mStrs) mStrs = StrList_New();
  if (!mStrs) mErr = ErrStream;
}

void ChoicLMgr::Obj_Dispose() {
  Disp_Obj(mStrs);
  mStrs = nullptr;
  cObj::Obj_Dispose();
}

ErrCd ChoicLMgr::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = 2;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(mVersion);
  if (!err) err = aBuf->RWBf_Put_Short(mChLstType);
  if (!err) err = aBuf->RWBf_Put_Long(mChLstOpts);
  cStrList *empty = !err && !mStrs ? StrList_New() : nullptr;
  if (!err) err = Put_Obj(mStrs ? mStrs : empty, aBuf);
  if (!err && !mStrs && !empty) err = ErrStream;
  Disp_Obj(empty);
  return mErr = err;
}

static ErrCd ChoicLMgr_Get_Packed(cRWBf *aBuf, cStrList **aStrs) {
  int32_t count = 0;
  Hdl block = aBuf->RWBf_Get_Block(&count);
  if (!block && aBuf->mErr) return aBuf->mErr;
  cStrList *list = StrList_New();
  ErrCd err = list ? 0 : ErrStream;
  if (!err && block)
    err = StrList_Fill_Packed(list, block, static_cast<uint32_t>(count), aBuf->RWBf_Order());
  Disp_Hdl(block);
  if (err) Disp_Obj(list);
  else *aStrs = list;
  return err;
}

ErrCd ChoicLMgr::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mStrs = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Short(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Short(&mChLstType);
  if (!err) err = aBuf->RWBf_Get_Long(&mChLstOpts);
  if (!err && mVersion > 1) {
    cStrList *list = new cStrList;
    mStrs = list ? static_cast<cStrList *>(aBuf->RWBf_Get_Obj(list)) : nullptr;
    if (!mStrs) err = aBuf->mErr ? aBuf->mErr : ErrStream;
  } else if (!err) {
    err = ChoicLMgr_Get_Packed(aBuf, &mStrs);
  }
  return mErr = err;
}

ChoicLMgr *ChoicLMgr_New(ChoicLMgr *aStorage, int32_t aOptions) {
  ChoicLMgr *mgr = static_cast<ChoicLMgr *>(Obj_Finish_New(aStorage));
  if (mgr) mgr->mChLstOpts = aOptions;
  return mgr;
}

// The string's characters as 2-byte text in a new block (null for none).
static Hdl ChoicLMgr_Chars(const cStr *aStr, int32_t *aLen) {
  *aLen = aStr ? aStr->mLen : 0;
  if (*aLen <= 0) return nullptr;
  Hdl h = Hdl_New_Array(*aLen, 2);
  if (h) aStr->Str_Copy_To_Wide(reinterpret_cast<UniChar *>(h), *aLen, false);
  else *aLen = 0;
  return h;
}

void ChoicLMgr_Get_Str(ChoicLMgr *aMgr, cStr *aStr, int32_t aIndex) {
  int32_t len = 0;
  const UniChar *text = StrList_Get_StrPtr(aMgr->mStrs, aIndex, &len);
  if (text) aStr->Str_Set_WChars(text, len);
  else aStr->Str_Clear();
}

void ChoicLMgr_Insert_Str(ChoicLMgr *aMgr, const cStr *aStr, int32_t aIndex) {
  int32_t len = 0;
  Hdl chars = ChoicLMgr_Chars(aStr, &len);
  if (aMgr->mStrs) StrList_Insert_Str(aMgr->mStrs, aIndex, reinterpret_cast<UniChar *>(chars), len);
  Disp_Hdl(chars);
}

void ChoicLMgr_Replace_Str(ChoicLMgr *aMgr, const cStr *aStr, int32_t aIndex) {
  int32_t len = 0;
  Hdl chars = ChoicLMgr_Chars(aStr, &len);
  if (aMgr->mStrs) StrList_Replace_Str(aMgr->mStrs, aIndex, reinterpret_cast<UniChar *>(chars), len);
  Disp_Hdl(chars);
}

void ChoicLMgr_Delete_Str(ChoicLMgr *aMgr, int32_t aIndex) { StrList_Delete_Str(aMgr->mStrs, aIndex); }

bool ChoicLMgr_Has_Str(ChoicLMgr *aMgr, const cStr *aStr) {
  int32_t len = 0;
  Hdl chars = ChoicLMgr_Chars(aStr, &len);
  bool has = aMgr->mStrs && StrList_Find_Str(aMgr->mStrs, reinterpret_cast<UniChar *>(chars), len) > 0;
  Disp_Hdl(chars);
  return has;
}

int32_t ChoicLMgr_Num_Strs(ChoicLMgr *aMgr) { return aMgr->mStrs ? aMgr->mStrs->mCount : 0; }

bool ChoicLMgr_Copy_To_Scrap(ChoicLMgr *aMgr) {
  cStr all, one;
  for (int32_t i = 1; i <= ChoicLMgr_Num_Strs(aMgr); ++i) {
    ChoicLMgr_Get_Str(aMgr, &one, i);
    if (one.Str_Is_Empty()) continue;
    all.Str_Append(&one);
    all.Str_Insert_Char(Str_End, 13);
  }
  return all.Str_Put_Scrap();
}

void ChoicLMgr_Paste_Text(ChoicLMgr *aMgr, const cStr *aText) {
  int32_t pos = 0;
  cStr field;
  for (;;) {
    int16_t r = Str_Next_Token(aText, &pos, 1, false, false, false, false, &field);
    if (r == Tok_None) break;
    if (!field.Str_Is_Empty() && !ChoicLMgr_Has_Str(aMgr, &field)) ChoicLMgr_Insert_Str(aMgr, &field, Str_End);
    if (r == Tok_End) break;
  }
}

bool ChoicLMgr_Paste_Scrap(ChoicLMgr *aMgr) {
  cStr text;
  if (!cStr::Str_Scrap_Has_Text() || !text.Str_Get_Scrap()) return false;
  ChoicLMgr_Paste_Text(aMgr, &text);
  return true;
}

ChoicLMgr *ChoicLMgr_Copy(ChoicLMgr *aSource, ChoicLMgr *aNew) {
  return static_cast<ChoicLMgr *>(Fld_Copy_Obj(aSource, aNew));
}

void ChoicLMgr_Dump(ChoicLMgr *aMgr) {
  Bug_Str("ChoicLMgr");
  Bug_Str_Long("ChLstType = ", aMgr->mChLstType);
  Bug_Str_Long("ChLstOpts = ", aMgr->mChLstOpts);
  Bug_Str_Long("NumStrs = ", ChoicLMgr_Num_Strs(aMgr));
  cStr s;
  for (int32_t i = 1; i <= ChoicLMgr_Num_Strs(aMgr); ++i) {
    ChoicLMgr_Get_Str(aMgr, &s, i);
    s.Str_Trace();
  }
}
