// The field base class cFld, the value reference FldValRef with the nil
// values and the shared conversion scratch, and the field lists.
//
// A field is both the definition of one field of a data file and the owner
// of that field's values for every record of its file (its value column,
// held by the subclasses). Everything above the database reaches values only
// through the virtual operations here, as FldValRef references:
// - a reference into a column stays valid until that column changes;
// - a reference made by a conversion points into the shared scratch and
//   stays valid until the next conversion, so callers copy it at once.
//
// Stream: the tag, then the field record (u32 Version 3, the name as a
// string record, u16 FldID, u32 reserved, four flag bytes, the choice-list
// manager and the default value behind presence words), then what each
// subclass adds. Documents of framework library version 2 or older hold a
// flat image instead (name in 34 bytes at offset 4, FldID at 42, reserved
// at 46, flags at 50, the subclass's members from 56); library versions up
// to 8 have no Version word and an 8-bit name. A read that fails leaves the
// field disposable and answers the buffer's error.
#pragma once

#include <cstring>

#include "obj.h"
#include "str.h"
#include "vlt.h"

class cDBFile;
class cLinkFld;
class cOneToManyFld;
class cDBDflVal;
class ChoicLMgr;
class cRWBf;

// ---- value references ----------------------------------------------------------
struct FldValRef {
  Hdl mBlock;          // block holding the value, or null
  int32_t mOffset;     // offset of the value in mBlock
  const void *mPtr;    // the value's address when mBlock is null
  int32_t mLen;        // bytes of the value; 0 = no value
};

// Asked for every value read or stored, so made in place.
inline const uint8_t *FldValRef_Get_Ptr(const FldValRef &aRef) {
  return aRef.mBlock ? aRef.mBlock + aRef.mOffset : static_cast<const uint8_t *>(aRef.mPtr);
}
void FldValRef_Set(FldValRef *aRef, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aLen);
void FldValRef_Clear(FldValRef *aRef);
inline FldValRef FldValRef_Make(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aLen) {
  return FldValRef{aBlock, aOffset, aPtr, aLen};
}
// Copies aSize bytes of the value; false (aOut zeroed) when it holds fewer.
// Inline: every number stored or read passes here, mostly with a size the
// compiler knows, so the copy becomes a single load.
inline bool FldValRef_Read(const FldValRef &aRef, void *aOut, int32_t aSize) {
  const uint8_t *p = FldValRef_Get_Ptr(aRef);
  if (aRef.mLen < aSize || !p) {
    memset(aOut, 0, static_cast<size_t>(aSize));
    return false;
  }
  memcpy(aOut, p, static_cast<size_t>(aSize));
  return true;
}

// The nil constants every field type answers through Fld_Get_NilPtr.
extern const double wNilDouble;
extern const int32_t wNilLong;
extern const int16_t wNilShort;
extern const uint16_t wNilID;
extern const uint32_t wNilObj;

// Nil for the fields' doubles: strictly between 0 and 1e-31.
inline bool Fld_Double_Is_Nil(double aValue) { return aValue > 0 && aValue < 1e-31; }

// The conversion scratch shared by all fields.
struct FldScratch {
  int16_t mShort;        // Integer, Time
  uint16_t mLinkID;      // Link
  int32_t mLong;         // Long Integer, Date, Table counts
  double mDouble;        // Number, Duration
  UniChar mNumText[256]; // numbers converted to text
};
extern FldScratch wFldScratch;
// The block texts are converted into; grown to at least aBytes. Null when
// the heap refuses.
Hdl FldScratch_Text_Block(int32_t aBytes);

// ---- display formats -------------------------------------------------------------
// The 10-byte display format of a field: Date {mask, code}, Time {clock},
// Number a NumFmt, Duration {unit, decimals, third word}.
struct FldFmt {
  int16_t mW[5];
};

// ---- field types --------------------------------------------------------------------
enum : int16_t {
  FldType_Var = 1, FldType_Text, FldType_Notepad, FldType_Table, FldType_Fixed, FldType_Integer,
  FldType_Long, FldType_Date, FldType_Time, FldType_Number, FldType_Duration, FldType_Unit,
  FldType_Link, FldType_Calc, FldType_RevLink, FldType_Calculation, FldType_OneToMany,
  FldType_Object, FldType_Hyperlink,
};

enum : int16_t {
  FldTag_Fld = 102, FldTag_Var, FldTag_Text, FldTag_Notepad, FldTag_Table, FldTag_Fixed,
  FldTag_Integer, FldTag_Long, FldTag_Date, FldTag_Time, FldTag_Number, FldTag_Duration,
  FldTag_Unit, FldTag_Link, FldTag_Calc, FldTag_RevLink,
};

constexpr int32_t Fld_Old_Name_Size = 34;
constexpr int32_t Fld_Old_Members = 56;   // offset of a subclass's members in an old image
constexpr int16_t Fld_Image_LibVers = 2;  // library versions up to it store flat images
constexpr int16_t Fld_LibVers_Now = 10;   // the framework library version written now

class cFld : public cObj {
 public:
  uint32_t mVersion = 0;
  cStr mName;
  cDBFile *mFile = nullptr;   // not owned
  uint16_t mFldID = 0;
  int16_t mFldType = 0;
  uint32_t mReserved = 0;
  uint8_t mListed = 0;
  uint8_t mUserEntry = 0;
  uint8_t mFlag3 = 0;
  uint8_t mFlag4 = 0;
  ChoicLMgr *mChoicLMgr = nullptr;   // owned
  cDBDflVal *mDfltVal = nullptr;

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 68; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;

  virtual bool Fld_Query(int32_t) { return false; }
  virtual ErrCd Fld_New_Vals() { return 0; }
  virtual void Fld_Disp_Vals() {}
  virtual void Fld_Get_ColName(const FldFmt *aFmt, cStr *aStr);
  virtual void Fld_Get_TypeName(cStr *aStr);
  // "Type: " and the type's name, ", [name]" with aWithName. A field of a
  // subfile whose one-to-many owner is edited through its subfields is
  // described as that owner: its type, and its name before the field's.
  void Fld_Get_TypeDesc(cStr *aStr, bool aWithName, bool aSpare);
  virtual void Fld_Get_Fmt(FldFmt *aFmt);
  virtual void Fld_Set_Fmt(const FldFmt *) {}
  virtual int16_t Fld_Get_DTyp();
  virtual int16_t Fld_Get_CalcDTyp() { return Fld_Get_DTyp(); }
  virtual int16_t Fld_Get_DispKind();
  virtual const char *Fld_Get_FmtLayout() { return ""; }
  virtual int16_t Fld_Get_Align();
  virtual bool Fld_Is_Computed() { return false; }
  virtual bool Fld_Is_Empty() { return true; }
  virtual bool Fld_Is_Nil(const FldValRef &aRef) { return aRef.mLen == 0; }
  virtual const void *Fld_Get_NilPtr() { return nullptr; }
  virtual int32_t Fld_Get_ValSize() { return 0; }
  virtual double Fld_Val_To_Num(const FldValRef &) { return wNilDouble; }
  virtual FldValRef Fld_Num_To_Val(double) { return FldValRef{}; }
  double Fld_Get_Num(uint16_t aRecID);
  // The number as text with 0 decimals, always terminated inside aCap bytes.
  void Fld_Num_To_Text(double aNum, char *aBuf, int32_t aCap);
  virtual void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr);
  // The value's text when it is the stored 2-byte characters themselves,
  // whatever the format (a text field's): *aChars at them, not aligned, and
  // *aLen their count, for a caller that copies them on without a string
  // between. False when the text is made by Fld_Val_To_Str; a field that
  // answers true makes its Fld_Val_To_Str text of these same characters.
  virtual bool Fld_Val_Chars(const FldValRef &, const uint8_t **, int32_t *) { return false; }
  virtual bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef);
  // The value Fld_Str_To_Val makes of a text when it is the text's own
  // 2-byte characters (a text field's): aRef at them, without the copy, and
  // valid while the string's text is. False when the field makes its value
  // otherwise or the text is of 1-byte characters.
  virtual bool Fld_Str_Ref_Val(const cStr &, FldValRef *) { return false; }
  virtual ErrCd Fld_Put_Val(uint16_t, const FldValRef &) { return 0; }
  // Room for values up to RecID aRecs of about aBytes bytes in all, asked
  // for before many values are put one after the other; a hint only.
  virtual void Fld_Reserve_Vals(int32_t, int64_t) {}
  // Gives back room reserved beyond what the values hold.
  virtual void Fld_Fit_Vals() {}
  virtual FldValRef Fld_Get_Val(uint16_t, bool) { return FldValRef{}; }
  virtual bool Fld_Is_ObjVal() { return false; }
  // The field as a Link field, null for any other: asked for every value
  // stored, where a cast by run-time type cost more than the store.
  virtual cLinkFld *Fld_As_Link() { return nullptr; }

  void Fld_Get_Name(cStr *aStr) { aStr->Str_Set(&mName); }
  void Fld_Set_Name(const cStr *aStr) { mName.Str_Set(aStr); }
  void Fld_Trace_Name();
  void Fld_Set_Reserved(uint32_t aValue) { mReserved = aValue; }

  // Choice list and default value.
  void Fld_Set_DfltVal(cDBDflVal *aDflt, bool aDispSource);
  void Fld_Disp_DfltVal();
  bool Fld_Get_DfltText(cStr *aStr);
  bool Fld_Get_DfltVal(FldValRef *aRef);
  void Fld_Step_DfltVal();
  bool Fld_DfltVal_Editable();
  void Fld_Check_DfltVal();
  void Fld_Set_ChoicLMgr(ChoicLMgr *aMgr, bool aDispSource);
  void Fld_Disp_ChoicLMgr();

 protected:
  // The subclass's members of an old flat image, from offset 56.
  virtual void Fld_Get_Old_Members(ByteRdr &) {}
  // After the old image: what follows it in the stream (a column).
  virtual ErrCd Fld_Get_Old_Rest(cRWBf *) { return 0; }
  ErrCd Fld_Keep(ErrCd aErr) { return mErr = aErr; }

  int32_t mImgLen = 0;   // length of the image block read last
  int16_t mImgLibVers = 0;   // its document's framework library version
};

cFld *Fld_Finish_New(cFld *aFld, const cStr *aName, bool aListed, bool aUserEntry);
cFld *Fld_Clone(cFld *aSource, cFld *aNew, bool aKeepValues);
// Writes an object into a memory buffer and reads it back into aNew
// (constructed storage of the same class), in this machine's byte order and
// the current library versions; null (aNew disposed) on any error.
cObj *Fld_Copy_Obj(cObj *aSource, cObj *aNew);

// The one-to-many field that lists the records of a field's file, null when
// the file is no subfile. Only the database knows it, so it installs the
// finder; without one no field has an owner.
typedef cOneToManyFld *(*FldOwnerFinder)(cFld *aFld);
void Fld_Install_Owner_Finder(FldOwnerFinder aFinder);

// ---- field lists -------------------------------------------------------------------
class cFldRefTbl : public cVLT {
 public:
  uint16_t mFileID = 0;   // the file the list was built for
};

cFldRefTbl *FldRefTbl_New(cFldRefTbl *aStorage, int16_t aSizeLine, uint16_t aFileID);
bool FldRefTbl_Find(cFldRefTbl *aTbl, uint16_t aFileID, uint16_t aFldID, int32_t *aLine);
bool FldRefTbl_Delete(cFldRefTbl *aTbl, uint16_t aFileID, uint16_t aFldID);

const char *DTyp_Get_Layout(int16_t aDTyp);

// Registers every field class that streams create by tag.
void Fld_Register_Makers();
