// Choice-list managers (ChoicLMgr): the list of texts a user picks from to
// enter a field's value, owned by the field, with the kind of pop-up list
// that shows them.
//
// Stream: i16 version 2, i16 ChLstType, i32 ChLstOpts, then the string list
// object; version 1 managers hold the strings as one length-prefixed block
// in the packed string-list form. A manager that cannot be read whole is
// disposed by the reader; its list is never left half-filled.
#pragma once

#include "obj.h"
#include "str.h"
#include "strlist.h"

class ChoicLMgr : public cObj {
 public:
  int16_t mVersion = 2;
  int16_t mChLstType = 1;   // pop-up list kind 1, 3 or 5
  int32_t mChLstOpts = 0;
  cStrList *mStrs = nullptr;   // owned

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

ChoicLMgr *ChoicLMgr_New(ChoicLMgr *aStorage, int32_t aOptions);
void ChoicLMgr_Get_Str(ChoicLMgr *aMgr, cStr *aStr, int32_t aIndex);
void ChoicLMgr_Insert_Str(ChoicLMgr *aMgr, const cStr *aStr, int32_t aIndex);   // past the end appends
void ChoicLMgr_Replace_Str(ChoicLMgr *aMgr, const cStr *aStr, int32_t aIndex);
void ChoicLMgr_Delete_Str(ChoicLMgr *aMgr, int32_t aIndex);
bool ChoicLMgr_Has_Str(ChoicLMgr *aMgr, const cStr *aStr);
int32_t ChoicLMgr_Num_Strs(ChoicLMgr *aMgr);
bool ChoicLMgr_Copy_To_Scrap(ChoicLMgr *aMgr);
// The clipboard's text split into fields at tabs and line ends; each field
// the list does not hold yet is appended.
void ChoicLMgr_Paste_Text(ChoicLMgr *aMgr, const cStr *aText);
bool ChoicLMgr_Paste_Scrap(ChoicLMgr *aMgr);
ChoicLMgr *ChoicLMgr_Copy(ChoicLMgr *aSource, ChoicLMgr *aNew);
void ChoicLMgr_Dump(ChoicLMgr *aMgr);
