// Object fields (type 18) and Hyperlink fields (type 19): per record, an
// object that the field owns; the plain Object field's default object is
// cDumbFldObj (one text), a Hyperlink field's is a link (cLink).
//
// Contract: the column owns every object it points to and disposes it when
// the record's value is replaced or cleared and with the field; storing the
// same object again disposes nothing. A value reference holds the object's
// pointer (pointer-sized bytes); the nil value is the null pointer. Objects
// handed out by Fld_Str_To_Val and the clone operations belong to the
// caller until it stores them.
//
// Stream after the field record: the column as a table of 4-byte presence
// words (1 for a record that holds an object), then each present object in
// record order through its own stream, read into a new object of the
// field's default class. A Hyperlink field then writes u16 version 2, u8
// name mode, u8 and i16 two further settings (version 1 has none of them).
// A cDumbFldObj stores only its tag and u16 version 1, not its text.
#pragma once

#include "fldfix.h"

class cLink;

enum : int16_t { FldTag_Object = 123, FldTag_Hyperlink = 124 };
constexpr uint16_t HyperlinkFld_Version = 2;

class cDumbFldObj : public cObj {
 public:
  uint16_t mVersion = 1;
  cStr *mText = nullptr;   // owned, null when empty

  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  void DumbFldObj_Set_Text(const cStr *aText);
  void DumbFldObj_Get_Text(cStr *aOut) const;
};

cDumbFldObj *DumbFldObj_New(cDumbFldObj *aStorage);
cDumbFldObj *DumbFldObj_New_Text(cDumbFldObj *aStorage, const cStr *aText);

// The object pointer of a referenced value; null for the empty reference.
cObj *FldValRef_Get_Obj(const FldValRef &aRef);
// A reference to an object pointer held by the caller (pointer-sized).
FldValRef FldValRef_Of_Obj(cObj *const *aObjPtr);

class cObjectFld : public cFixedFld {
 public:
  void Obj_SetType() override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Fld_New_Vals() override;
  bool Fld_Is_Nil(const FldValRef &aRef) override { return FldValRef_Get_Obj(aRef) == nullptr; }
  const void *Fld_Get_NilPtr() override;
  int32_t Fld_Get_ValSize() override { return static_cast<int32_t>(sizeof(cObj *)); }
  ErrCd Fld_Put_Val(uint16_t aRecID, const FldValRef &aRef) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;
  bool Fld_Is_ObjVal() override { return true; }
  virtual cObj *ObjectFld_New_Obj();
  virtual cObj *ObjectFld_Clone_Obj(cObj *aObj);

  cObj *ObjectFld_Get_Obj(uint16_t aRecID);
  void ObjectFld_Clear(uint16_t aRecID);
  void ObjectFld_Disp_Temp(uint16_t aRecID, const FldValRef &aRef);
  cObj *ObjectFld_Clone_Ref(const FldValRef &aRef);
  ErrCd ObjectFld_Put_Copy(uint16_t aRecID, const FldValRef &aRef);

 protected:
  int16_t FixedFld_Line_Size() override { return 4; }
  ErrCd Fld_Get_Old_Rest(cRWBf *) override { return ErrStream; }
  // The reference of a new object in the shared scratch word.
  FldValRef ObjectFld_Scratch_Ref(cObj *aObj);
};

class cHyperlinkFld : public cObjectFld {
 public:
  uint16_t mLinkVersion = HyperlinkFld_Version;
  uint8_t mNameMode = 1;
  uint8_t mSetting2 = 0;
  int16_t mSetting3 = 0;

  void Obj_SetType() override;
  const char *Fld_Get_FmtLayout() override { return "i"; }
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;
  cObj *ObjectFld_New_Obj() override;
  // Text typed over a link changes only the half the field shows: the
  // link's name, or its address when the field shows addresses. The other
  // half stays, so that retyping a name keeps where the link leads.
  void HyperlinkFld_Put_Shown(cLink *aLink, const cStr *aText) const;

 protected:
  ErrCd FixedFld_Put_Fmt(cRWBf *aBuf) override;
  ErrCd FixedFld_Get_Fmt(cRWBf *aBuf) override;
};

// The Object field behind a field, or null when it holds no objects.
cObjectFld *ObjectFld_Of(cFld *aFld);
