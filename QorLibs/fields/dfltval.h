// Default values of fields (cDBDflVal): the value a new record receives, a
// fixed text, the current date and/or time, or a serial number that
// advances by its step after each new record saved with it.
//
// Stream: u32 version 2, i16 kind, then by kind: 2 the text (string record;
// version 1 documents hold 8-bit text in a length-prefixed block) and the
// editable byte; 3 the i16 sub-kind and the editable byte; 4 the i32 next
// number, the i32 step and the editable byte; 1 the editable byte. An
// unknown kind is refused.
#pragma once

#include "obj.h"
#include "str.h"

class cFld;

enum : int16_t { DfltVal_None = 1, DfltVal_Text = 2, DfltVal_Now = 3, DfltVal_Serial = 4 };
enum : int16_t { DfltNow_Date = 1, DfltNow_Time = 2, DfltNow_DateTime = 3 };

class cDBDflVal : public cObj {
 public:
  uint32_t mVersion = 2;
  cStr mText;              // kind 2
  int16_t mSubKind = 0;    // kind 3
  int32_t mNext = 0;       // kind 4
  int32_t mStep = 0;       // kind 4
  int16_t mKind = DfltVal_None;
  uint8_t mEditable = 1;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

cDBDflVal *DBDflVal_New(cDBDflVal *aStorage);
void DBDflVal_Set_Kind(cDBDflVal *aDflt, int16_t aKind, int16_t aFldType);
void DBDflVal_Get_Text(cDBDflVal *aDflt, cStr *aStr);
bool DBDflVal_Set_Text(cDBDflVal *aDflt, const cStr *aStr);
void DBDflVal_Step(cDBDflVal *aDflt);
bool DBDflVal_Kind_Suits(cFld *aFld, int16_t aKind);
bool DBDflVal_Suits_Fld(cDBDflVal *aDflt, cFld *aFld);
cDBDflVal *DBDflVal_Copy(cDBDflVal *aSource, cDBDflVal *aNew);
