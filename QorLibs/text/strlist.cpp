// String lists and string-list resources.
#include "strlist.h"

#include <cstring>

#include "bytes.h"
#include "editedrestbl.h"
#include "reslook.h"
#include "resrwbf.h"
#include "str.h"
#include "swap.h"

namespace {

// Byte offset of string i (1..count + 1) in the packed block.
int32_t Offset_Of(const cStrList *aList, int32_t aIndex) {
  int32_t at = 0;
  for (int32_t i = 1; i < aIndex; ++i) {
    uint16_t n = 0;
    memcpy(&n, aList->mData + at, 2);
    at += 2 + 2 * n;
  }
  return at;
}

// The strings of a list being read, gathered in one growing block and put
// into the list at once: inserted one by one, each insertion walks the
// packed block from its start, and a long list would take time in the
// square of its length.
class StrPacker {
 public:
  StrPacker() = default;
  StrPacker(const StrPacker &) = delete;
  StrPacker &operator=(const StrPacker &) = delete;
  ~StrPacker() { Disp_Hdl(mData); }

  bool Add(const UniChar *aText, int32_t aLen) {
    if (aLen < 0 || aLen > 0xFFFF) return false;
    const int64_t need = int64_t{mSize} + 2 + 2 * int64_t{aLen};
    if (need > mCap) {
      int64_t cap = mCap < 256 ? 256 : int64_t{mCap} * 2;
      if (cap < need) cap = need;
      if (cap > MaxLong) cap = need;
      Hdl grown = Hdl_Resize_Array(mData, cap, 1);
      if (!grown) return false;
      mData = grown;
      mCap = static_cast<int32_t>(cap);
    }
    const uint16_t n = static_cast<uint16_t>(aLen);
    memcpy(mData + mSize, &n, 2);
    if (aLen) memcpy(mData + mSize + 2, aText, static_cast<size_t>(aLen) * 2);
    mSize = static_cast<int32_t>(need);
    ++mCount;
    return true;
  }

  // The gathered strings become strings 1.. of the list, before its own.
  bool Put_Into(cStrList *aList) {
    if (mCount == 0) return true;
    const int32_t old = StrList_Data_Size(aList);
    Hdl block = Hdl_New_Array(int64_t{mSize} + old, 1);
    if (!block) return false;
    memcpy(block, mData, static_cast<size_t>(mSize));
    if (old) memcpy(block + mSize, aList->mData, static_cast<size_t>(old));
    Disp_Hdl(aList->mData);
    aList->mData = block;
    aList->mCount += mCount;
    return true;
  }

 private:
  Hdl mData = nullptr;
  int32_t mSize = 0, mCap = 0, mCount = 0;
};

bool Prefix_Equal(const UniChar *a, int32_t aLen, const UniChar *b, int32_t bLen) {
  if (aLen > 255) aLen = 255;
  if (bLen > 255) bLen = 255;
  return aLen == bLen && (aLen == 0 || memcmp(a, b, static_cast<size_t>(aLen) * 2) == 0);
}

}  // namespace

void cStrList::Obj_Dispose() {
  Disp_Hdl(mData);
  mData = nullptr;
  cObj::Obj_Dispose();
}

ErrCd cStrList::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Long(2);
  if (!err) err = aBuf->RWBf_Put_Long(mCount);
  for (int32_t i = 1; !err && i <= mCount; ++i) {
    int32_t len = 0;
    const UniChar *text = StrList_Get_StrPtr(this, i, &len);
    err = aBuf->RWBf_Put_Short(1);
    if (!err) err = aBuf->RWBf_Put_Long(len * 2);
    for (int32_t k = 0; !err && k < len; ++k) err = aBuf->RWBf_Put_UShort(text[k]);
  }
  return mErr = err;
}

ErrCd cStrList::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mData = nullptr;   // the image may have brought stale words
  mCount = 0;
  cObj::Obj_GetFlds_RWBf(aBuf);
  int32_t width = 0, count = 0;
  ErrCd err = aBuf->RWBf_Get_Long(&width);
  if (!err) err = aBuf->RWBf_Get_Long(&count);
  // Each string takes at least six bytes.
  if (!err && (width != 2 || count < 0 || count > aBuf->RWBf_Bytes_Left() / 6)) err = ErrStream;
  UniChar small[256];
  StrPacker pack;
  for (int32_t i = 1; !err && i <= count; ++i) {
    int16_t version = 0;
    int32_t bytes = 0;
    err = aBuf->RWBf_Get_Short(&version);
    if (!err) err = aBuf->RWBf_Get_Long(&bytes);
    if (!err && (bytes < 0 || bytes % 2 || bytes / 2 > 0xFFFF || bytes > aBuf->RWBf_Bytes_Left()))
      err = ErrStream;
    if (err) break;
    int32_t len = bytes / 2;
    UniChar *text = len <= 256 ? small : reinterpret_cast<UniChar *>(Hdl_New(bytes));
    if (!text) err = ErrStream;
    for (int32_t k = 0; !err && k < len; ++k) {
      uint16_t c = 0;
      err = aBuf->RWBf_Get_UShort(&c);
      text[k] = c;
    }
    if (!err && !pack.Add(text, len)) err = ErrStream;
    if (text && text != small) Disp_Hdl(reinterpret_cast<Hdl>(text));
  }
  if (!err && !pack.Put_Into(this)) err = ErrStream;
  return mErr = err;
}

cStrList *StrList_New() {
  cStrList *list = new cStrList;
  return list ? static_cast<cStrList *>(Obj_Finish_New(list)) : nullptr;
}

const UniChar *StrList_Get_StrPtr(cStrList *aList, int32_t aIndex, int32_t *aLen) {
  *aLen = 0;
  if (!aList || aIndex < 1 || aIndex > aList->mCount) return nullptr;
  int32_t at = Offset_Of(aList, aIndex);
  uint16_t n = 0;
  memcpy(&n, aList->mData + at, 2);
  *aLen = n;
  return reinterpret_cast<const UniChar *>(aList->mData + at + 2);
}

int32_t StrList_Get_Str(cStrList *aList, int32_t aIndex, UniChar *aOut, int32_t aCap) {
  int32_t len = 0;
  const UniChar *text = StrList_Get_StrPtr(aList, aIndex, &len);
  if (len > aCap - 1) len = aCap - 1;
  if (len > 0) memcpy(aOut, text, static_cast<size_t>(len) * 2);
  if (aCap > 0) aOut[len < 0 ? 0 : len] = 0;
  return len < 0 ? 0 : len;
}

int32_t StrList_Insert_Str(cStrList *aList, int32_t aIndex, const UniChar *aText, int32_t aLen) {
  if (aLen < 0 || aLen > 0xFFFF) return 0;
  if (aIndex < 1 || aIndex > aList->mCount + 1) aIndex = aList->mCount + 1;
  int32_t size = StrList_Data_Size(aList), add = 2 + 2 * aLen;
  Hdl grown = Hdl_Resize_Array(aList->mData, int64_t{size} + add, 1);
  if (!grown) return 0;
  aList->mData = grown;
  int32_t at = Offset_Of(aList, aIndex);
  memmove(grown + at + add, grown + at, static_cast<size_t>(size - at));
  uint16_t n = static_cast<uint16_t>(aLen);
  memcpy(grown + at, &n, 2);
  if (aLen) memcpy(grown + at + 2, aText, static_cast<size_t>(aLen) * 2);
  ++aList->mCount;
  return aIndex;
}

int32_t StrList_Get_Str(cStrList *aList, int32_t aIndex, cStr *aStr) {
  int32_t len = 0;
  const UniChar *text = StrList_Get_StrPtr(aList, aIndex, &len);
  aStr->Str_Set_WChars(text, len);
  return text ? len : 0;
}

int32_t StrList_Insert_Str(cStrList *aList, int32_t aIndex, const cStr *aStr) {
  cStr wide;   // an owned string always holds 2-byte characters
  wide.Str_Set(aStr);
  return StrList_Insert_Str(aList, aIndex, static_cast<const UniChar *>(wide.Str_Text_Ptr()), wide.mLen);
}

void StrList_Delete_Str(cStrList *aList, int32_t aIndex) {
  int32_t len = 0;
  if (!StrList_Get_StrPtr(aList, aIndex, &len)) return;
  int32_t size = StrList_Data_Size(aList), at = Offset_Of(aList, aIndex), cut = 2 + 2 * len;
  memmove(aList->mData + at, aList->mData + at + cut, static_cast<size_t>(size - at - cut));
  --aList->mCount;
  if (Hdl shrunk = Hdl_Resize(aList->mData, size - cut)) aList->mData = shrunk;
}

int32_t StrList_Replace_Str(cStrList *aList, int32_t aIndex, const UniChar *aText, int32_t aLen) {
  StrList_Delete_Str(aList, aIndex);
  return StrList_Insert_Str(aList, aIndex, aText, aLen);
}

int32_t StrList_Find_Str(cStrList *aList, const UniChar *aText, int32_t aLen) {
  for (int32_t i = 1; aList && i <= aList->mCount; ++i) {
    int32_t len = 0;
    const UniChar *text = StrList_Get_StrPtr(aList, i, &len);
    if (Prefix_Equal(text, len, aText, aLen)) return i;
  }
  return 0;
}

int32_t StrList_Data_Size(const cStrList *aList) {
  return aList->mCount ? Offset_Of(aList, aList->mCount + 1) : 0;
}

ErrCd StrList_Fill_Packed(cStrList *aList, const uint8_t *aData, uint32_t aSize, ByteOrder aOrder) {
  ByteRdr rdr(aData, aSize, aOrder);
  if (rdr.Get_U32() != 1) return -1;
  uint16_t count = rdr.Get_U16();
  UniChar text[256];
  StrPacker pack;
  for (uint16_t i = 1; !rdr.Failed() && i <= count; ++i) {
    uint8_t n = rdr.Get_U8();
    if (rdr.Failed() || rdr.Left() < n) return -1;
    size_t len = Os_Narrow_To_Wide(reinterpret_cast<const char *>(rdr.Here()), n, text, 256);
    rdr.Skip(n);
    if (!pack.Add(text, static_cast<int32_t>(len))) return -1;
  }
  return rdr.Failed() || !pack.Put_Into(aList) ? -1 : 0;
}

// ---- resource lists --------------------------------------------------------------

cStrList *StrList_Get_Res(int16_t aKind, uint16_t aId) {
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(aKind, aId, &size);
  if (data && size >= 4 && Bytes_Get_U32(data, Byte_Little) == 1) {
    cStrList *list = StrList_New();
    if (list && StrList_Fill_Packed(list, data, size, Byte_Little)) {
      Disp_Obj(list);
      list = nullptr;
    }
    Res_Release_Data(data);
    return list;
  }
  Res_Release_Data(data);
  if (!data) return nullptr;
  return static_cast<cStrList *>(ResRWBf_Get_Obj(new cStrList, aKind, aId));
}

int32_t StrList_Get_Res_Str(UniChar *aOut, int32_t aCap, int16_t aKind, uint16_t aId, int32_t aIndex) {
  cStrList *list = StrList_Get_Res(aKind, aId);
  if (aCap > 0) aOut[0] = 0;
  if (!list) return 0;
  int32_t len = StrList_Get_Str(list, aIndex, aOut, aCap);
  Disp_Obj(list);
  return len;
}

int32_t StrList_Get_Res_Str(cStr *aStr, int16_t aKind, uint16_t aId, int32_t aIndex) {
  cStrList *list = StrList_Get_Res(aKind, aId);
  aStr->Str_Clear();
  if (!list) return 0;
  int32_t len = StrList_Get_Str(list, aIndex, aStr);
  Disp_Obj(list);
  return len;
}

int32_t StrList_Get_Res_Count(int16_t aKind, uint16_t aId) {
  cStrList *list = StrList_Get_Res(aKind, aId);
  int32_t count = list ? list->mCount : 0;
  if (list) Disp_Obj(list);
  return count;
}

int32_t StrList_Find_Res_Str(const UniChar *aText, int32_t aLen, int16_t aKind, uint16_t aId) {
  cStrList *list = StrList_Get_Res(aKind, aId);
  int32_t at = StrList_Find_Str(list, aText, aLen);
  if (list) Disp_Obj(list);
  return at;
}

ErrCd StrList_Save_Res(cStrList *aList, int16_t aKind, uint16_t aId) {
  cResRWBf *buf = ResRWBf_New(512, true);
  if (!buf) return ErrStream;
  return ResRWBf_Put_Obj(buf, aKind, aId, aList, true, false);
}

namespace {
StrListResHook gResHook = nullptr;

// Loads (or, with create, starts) the list, applies the change, records the
// resource as edited and saves it; then tells the hook what changed.
template <typename Change>
int32_t Edit_Res(int16_t aKind, uint16_t aId, bool aCreate, Change aChange, int16_t aWhat, int32_t aIndex,
                 const UniChar *aText, int32_t aLen) {
  cStrList *list = StrList_Get_Res(aKind, aId);
  if (!list && aCreate) list = StrList_New();
  if (!list) return 0;
  int32_t result = aChange(list);
  if (wResEditTbl) wResEditTbl->EditedResTbl_Add_Res(aKind, aId);
  const bool saved = StrList_Save_Res(list, aKind, aId) == ErrNone;
  Disp_Obj(list);
  if (saved && gResHook) gResHook(aKind, aId, aWhat, aIndex, aText, aLen);
  return result;
}
}  // namespace

void StrList_Set_Res_Hook(StrListResHook aHook) { gResHook = aHook; }

int32_t StrList_Insert_Res_Str(const UniChar *aText, int32_t aLen, int16_t aKind, uint16_t aId,
                               int32_t aIndex, bool aCreate) {
  return Edit_Res(
      aKind, aId, aCreate, [&](cStrList *l) { return StrList_Insert_Str(l, aIndex, aText, aLen); },
      StrListRes_Inserted, aIndex, aText, aLen);
}

void StrList_Delete_Res_Str(int16_t aKind, uint16_t aId, int32_t aIndex) {
  Edit_Res(
      aKind, aId, false,
      [&](cStrList *l) {
        StrList_Delete_Str(l, aIndex);
        return 0;
      },
      StrListRes_Deleted, aIndex, nullptr, 0);
}

int32_t StrList_Replace_Res_Str(const UniChar *aText, int32_t aLen, int16_t aKind, uint16_t aId,
                                int32_t aIndex, bool aCreate) {
  return Edit_Res(
      aKind, aId, aCreate, [&](cStrList *l) { return StrList_Replace_Str(l, aIndex, aText, aLen); },
      StrListRes_Replaced, aIndex, aText, aLen);
}

cObj *Obj_Copy_Via_Stream(cObj *aObj, cObj *aTarget) {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  cObj *result = nullptr;
  if (buf && aObj->Obj_PutTo_RWBf(buf) == 0 && buf->RWBf_Fill() == 0) {
    result = buf->RWBf_Get_Obj(aTarget);
    aTarget = nullptr;
  }
  if (aTarget) Obj_Free_Storage(aTarget);
  if (buf) Disp_Obj(buf);
  return result;
}
