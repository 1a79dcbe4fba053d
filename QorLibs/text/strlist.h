// String lists: an ordered list of 2-byte strings packed in one block (each
// a 16-bit count and that many characters, string 1 first), the in-memory
// form of the string-list resources (kinds 6 to 11) and of lists stored in
// documents. Positions run from 1; out-of-range positions give an empty
// string, 0 or nothing.
//
// Stream form: the tag block, width (32-bit, 2), count (32-bit), then each
// string as version 1 (16-bit), byte count (32-bit) and its characters.
// Resources hold either that form or the packed form of older resources:
// 32-bit 1, 16-bit count, each string a length byte and 1-byte characters.
// Every stored count is checked against the bytes that are really there.
#pragma once

#include "bytes.h"
#include "mem.h"
#include "obj.h"

class cRWBf;
class cStr;

class cStrList : public cObj {
 public:
  int32_t mWidth = 2;
  int32_t mCount = 0;
  Hdl mData = nullptr;   // null while empty

  void Obj_Init() override { mWidth = 2; }
  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

cStrList *StrList_New();
// Address of string i's characters and its length; null and 0 out of range.
const UniChar *StrList_Get_StrPtr(cStrList *aList, int32_t aIndex, int32_t *aLen);
// String i into aOut (at most aCap - 1 characters, terminated); its length.
int32_t StrList_Get_Str(cStrList *aList, int32_t aIndex, UniChar *aOut, int32_t aCap);
// Inserts at i (0, negative or past count + 1 appends); the position used,
// 0 when memory runs out or the text is over 65535 characters.
int32_t StrList_Insert_Str(cStrList *aList, int32_t aIndex, const UniChar *aText, int32_t aLen);
// The same with strings: string i into aStr (cleared out of range), and
// inserting a string's text.
int32_t StrList_Get_Str(cStrList *aList, int32_t aIndex, cStr *aStr);
int32_t StrList_Insert_Str(cStrList *aList, int32_t aIndex, const cStr *aStr);
void StrList_Delete_Str(cStrList *aList, int32_t aIndex);
int32_t StrList_Replace_Str(cStrList *aList, int32_t aIndex, const UniChar *aText, int32_t aLen);
int32_t StrList_Find_Str(cStrList *aList, const UniChar *aText, int32_t aLen);
int32_t StrList_Data_Size(const cStrList *aList);
// Fills the list from the packed form, written in aOrder (resources: this
// machine's; documents: the writer's); -1 when the data is short or not packed.
ErrCd StrList_Fill_Packed(cStrList *aList, const uint8_t *aData, uint32_t aSize, ByteOrder aOrder);

// Resource lists.
cStrList *StrList_Get_Res(int16_t aKind, uint16_t aId);
int32_t StrList_Get_Res_Str(UniChar *aOut, int32_t aCap, int16_t aKind, uint16_t aId, int32_t aIndex);
int32_t StrList_Get_Res_Str(cStr *aStr, int16_t aKind, uint16_t aId, int32_t aIndex);
int32_t StrList_Get_Res_Count(int16_t aKind, uint16_t aId);
int32_t StrList_Find_Res_Str(const UniChar *aText, int32_t aLen, int16_t aKind, uint16_t aId);
ErrCd StrList_Save_Res(cStrList *aList, int16_t aKind, uint16_t aId);
int32_t StrList_Insert_Res_Str(const UniChar *aText, int32_t aLen, int16_t aKind, uint16_t aId,
                               int32_t aIndex, bool aCreate);
void StrList_Delete_Res_Str(int16_t aKind, uint16_t aId, int32_t aIndex);
int32_t StrList_Replace_Res_Str(const UniChar *aText, int32_t aLen, int16_t aKind, uint16_t aId,
                                int32_t aIndex, bool aCreate);
// Told after one of the three above changed and saved list (kind, ID), with
// the change it made (the same call on the list: insert, delete or replace
// at aIndex), so that a window editing its own copy of the list can make it
// there too and its own save does not put the list back as it was.
enum : int16_t { StrListRes_Inserted = 1, StrListRes_Deleted = 2, StrListRes_Replaced = 3 };
typedef void (*StrListResHook)(int16_t aKind, uint16_t aId, int16_t aChange, int32_t aIndex, const UniChar *aText,
                               int32_t aLen);
// The one hook (null: none).
void StrList_Set_Res_Hook(StrListResHook aHook);

// Copies an object into constructed storage through a memory stream; the
// filled target, or null (the target released) when writing or reading failed.
cObj *Obj_Copy_Via_Stream(cObj *aObj, cObj *aTarget);
