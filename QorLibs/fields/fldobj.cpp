// Object and Hyperlink fields, their default objects and their columns.
#include "fldobj.h"

#include <cstring>

#include "bug.h"
#include "link.h"
#include "rwbf.h"
#include "strlist.h"

namespace {
cObj *const kNilObj = nullptr;
cObj *gObjScratch;   // the object of the last conversion

// The column of an Object field: a table that owns its objects and reads
// each present one into a new object of its field's default class.
class cObjColVLT : public cObjVLT {
 public:
  cObjectFld *mOwner = nullptr;

 protected:
  // Lines start null and each object is stored once it has been read, so a
  // read that fails part-way leaves no line holding a stored word.
  ErrCd VLT_Take_Stored(const uint8_t *aRaw, int32_t aCount, int16_t, cRWBf *aBuf) override {
    if (!mOwner || !VLT_Set_NumLines(aCount)) return VLT_Fail(ErrStream);
    for (int32_t i = 1; i <= aCount; ++i) {
      if (Bytes_Get_U32(aRaw + static_cast<size_t>(i - 1) * 4, Byte_Little) == 0) continue;
      cObj *obj = mOwner->ObjectFld_New_Obj();
      obj = obj ? aBuf->RWBf_Get_Obj(obj) : nullptr;
      if (!obj) {
        ErrCd err = aBuf->mErr ? aBuf->mErr : ErrStream;
        VLT_Disp_Lines();
        return VLT_Fail(err);
      }
      ObjVLT_Set_Obj(i, obj);
    }
    return mErr = 0;
  }
};

cObjColVLT *New_Column(cObjectFld *aOwner) {
  cObjColVLT *col = new cObjColVLT;
  if (col) col->mOwner = aOwner;
  return static_cast<cObjColVLT *>(ObjVLT_New(col));
}
}  // namespace

cObj *FldValRef_Get_Obj(const FldValRef &aRef) {
  cObj *obj = nullptr;
  if (aRef.mLen >= static_cast<int32_t>(sizeof obj)) FldValRef_Read(aRef, &obj, sizeof obj);
  return obj;
}

FldValRef FldValRef_Of_Obj(cObj *const *aObjPtr) {
  return FldValRef_Make(nullptr, 0, aObjPtr, static_cast<int32_t>(sizeof *aObjPtr));
}

cObjectFld *ObjectFld_Of(cFld *aFld) { return aFld && aFld->Fld_Is_ObjVal() ? dynamic_cast<cObjectFld *>(aFld) : nullptr; }

// ---- the default object -----------------------------------------------------------------

cDumbFldObj *DumbFldObj_New(cDumbFldObj *aStorage) { return static_cast<cDumbFldObj *>(Obj_Finish_New(aStorage)); }

cDumbFldObj *DumbFldObj_New_Text(cDumbFldObj *aStorage, const cStr *aText) {
  cDumbFldObj *obj = DumbFldObj_New(aStorage);
  if (obj) obj->DumbFldObj_Set_Text(aText);
  return obj;
}

void cDumbFldObj::Obj_Dispose() {
  Bug_Str("Disp cDumbFldObj");
  delete mText;
  mText = nullptr;
  cObj::Obj_Dispose();
}

void cDumbFldObj::DumbFldObj_Set_Text(const cStr *aText) {
  if (!aText || aText->Str_Is_Empty()) {
    delete mText;
    mText = nullptr;
    return;
  }
  if (!mText) mText = new cStr;
  if (mText) mText->Str_Set(aText);
}

void cDumbFldObj::DumbFldObj_Get_Text(cStr *aOut) const {
  if (mText) aOut->Str_Set(mText);
  else aOut->Str_Clear();
}

ErrCd cDumbFldObj::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  return mErr = err ? err : aBuf->RWBf_Put_UShort(mVersion);
}

ErrCd cDumbFldObj::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mText = nullptr;
  cObj::Obj_GetFlds_RWBf(aBuf);
  return mErr = aBuf->RWBf_Get_UShort(&mVersion);
}

// ---- the Object field ---------------------------------------------------------------------

void cObjectFld::Obj_SetType() {
  mType = FldTag_Object;
  mFldType = FldType_Object;
}

const void *cObjectFld::Fld_Get_NilPtr() { return &kNilObj; }

ErrCd cObjectFld::Fld_New_Vals() {
  if (mVals) return 0;
  mVals = New_Column(this);
  return mVals ? 0 : ErrStream;
}

cObj *cObjectFld::ObjectFld_Get_Obj(uint16_t aRecID) {
  return mVals ? static_cast<cObjVLT *>(mVals)->ObjVLT_Get_Obj(aRecID) : nullptr;
}

// The old object goes only once the new one is in its place.
ErrCd cObjectFld::Fld_Put_Val(uint16_t aRecID, const FldValRef &aRef) {
  if (aRecID == 0 || !mVals) return 0;
  cObj *obj = FldValRef_Get_Obj(aRef);
  cObj *old = ObjectFld_Get_Obj(aRecID);
  if (obj == old) return 0;
  cObjVLT *col = static_cast<cObjVLT *>(mVals);
  if (obj) col->ObjVLT_Set_Obj(aRecID, obj);
  else col->VLT_Clear_Line(aRecID);
  if (ObjectFld_Get_Obj(aRecID) != obj) return Fld_Keep(ErrStream);
  Disp_Obj(old);
  return 0;
}

void cObjectFld::ObjectFld_Clear(uint16_t aRecID) {
  if (ObjectFld_Get_Obj(aRecID)) Fld_Put_Val(aRecID, FldValRef{});
}

void cObjectFld::ObjectFld_Disp_Temp(uint16_t aRecID, const FldValRef &aRef) {
  cObj *obj = FldValRef_Get_Obj(aRef);
  if (obj && obj != ObjectFld_Get_Obj(aRecID)) Disp_Obj(obj);
}

cObj *cObjectFld::ObjectFld_New_Obj() { return new cDumbFldObj; }

cObj *cObjectFld::ObjectFld_Clone_Obj(cObj *aObj) {
  Bug_Str("Cloning!!");
  return aObj ? Obj_Copy_Via_Stream(aObj, ObjectFld_New_Obj()) : nullptr;
}

cObj *cObjectFld::ObjectFld_Clone_Ref(const FldValRef &aRef) { return ObjectFld_Clone_Obj(FldValRef_Get_Obj(aRef)); }

// A copy that cannot be stored is disposed, never left without an owner.
ErrCd cObjectFld::ObjectFld_Put_Copy(uint16_t aRecID, const FldValRef &aRef) {
  ObjectFld_Clear(aRecID);
  cObj *copy = ObjectFld_Clone_Ref(aRef);
  if (!copy) return FldValRef_Get_Obj(aRef) ? Fld_Keep(ErrStream) : 0;
  ErrCd err = Fld_Put_Val(aRecID, FldValRef_Of_Obj(&copy));
  if (err) Disp_Obj(copy);
  return err;
}

FldValRef cObjectFld::ObjectFld_Scratch_Ref(cObj *aObj) {
  gObjScratch = aObj;
  return aObj ? FldValRef_Of_Obj(&gObjScratch) : FldValRef{};
}

void cObjectFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  cDumbFldObj *obj = dynamic_cast<cDumbFldObj *>(FldValRef_Get_Obj(aRef));
  if (obj) obj->DumbFldObj_Get_Text(aStr);
  else aStr->Str_Clear();
}

bool cObjectFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) {
  FldValRef_Clear(aRef);
  if (!aStr || aStr->Str_Is_Empty()) return true;
  cObj *obj = Obj_Finish_New(ObjectFld_New_Obj());
  cDumbFldObj *dumb = dynamic_cast<cDumbFldObj *>(obj);
  if (dumb) dumb->DumbFldObj_Set_Text(aStr);
  *aRef = ObjectFld_Scratch_Ref(obj);
  return true;
}

ErrCd cObjectFld::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mVals = nullptr;
  ErrCd err = cFld::Obj_GetFlds_RWBf(aBuf);
  if (!err) {
    cObjColVLT *col = new cObjColVLT;
    if (col) col->mOwner = this;
    mVals = col ? static_cast<cVLT *>(aBuf->RWBf_Get_Obj(col)) : nullptr;
    if (!mVals) err = aBuf->mErr ? aBuf->mErr : ErrStream;
  }
  if (!err) err = FixedFld_Get_Fmt(aBuf);
  return Fld_Keep(err);
}

// ---- the Hyperlink field --------------------------------------------------------------------

void cHyperlinkFld::Obj_SetType() {
  mType = FldTag_Hyperlink;
  mFldType = FldType_Hyperlink;
}

cObj *cHyperlinkFld::ObjectFld_New_Obj() { return new cLink; }

void cHyperlinkFld::Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *, cStr *aStr) {
  cLink *link = dynamic_cast<cLink *>(FldValRef_Get_Obj(aRef));
  if (!link) return (void)aStr->Str_Clear();
  if (mNameMode) link->Link_Get_Text(aStr);
  else link->Link_Get_Path(aStr);
}

bool cHyperlinkFld::Fld_Str_To_Val(const cStr *aStr, const FldFmt *, FldValRef *aRef) {
  FldValRef_Clear(aRef);
  if (!aStr || aStr->Str_Is_Empty()) return true;
  cLink *link = Link_New(new cLink);
  if (link) HyperlinkFld_Put_Shown(link, aStr);
  *aRef = ObjectFld_Scratch_Ref(link);
  return true;
}

void cHyperlinkFld::HyperlinkFld_Put_Shown(cLink *aLink, const cStr *aText) const {
  if (!aLink) return;
  if (mNameMode) aLink->Link_Set_Name(aText);
  else aLink->Link_Set_Path(aText);
}

ErrCd cHyperlinkFld::FixedFld_Put_Fmt(cRWBf *aBuf) {
  mLinkVersion = HyperlinkFld_Version;
  ErrCd err = aBuf->RWBf_Put_UShort(mLinkVersion);
  if (!err) err = aBuf->RWBf_Put_UChar(mNameMode);
  if (!err) err = aBuf->RWBf_Put_UChar(mSetting2);
  return err ? err : aBuf->RWBf_Put_Short(mSetting3);
}

ErrCd cHyperlinkFld::FixedFld_Get_Fmt(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Get_UShort(&mLinkVersion);
  if (err || mLinkVersion <= 1) return err;
  err = aBuf->RWBf_Get_UChar(&mNameMode);
  if (!err) err = aBuf->RWBf_Get_UChar(&mSetting2);
  return err ? err : aBuf->RWBf_Get_Short(&mSetting3);
}
