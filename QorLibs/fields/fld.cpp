// The field base class, value references, nil values, scratch and field lists.
#include "fld.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "calcfld.h"
#include "choiclmgr.h"
#include "dfltval.h"
#include "fldfix.h"
#include "fldobj.h"
#include "onetomanyfld.h"
#include "fldlink.h"
#include "fldvar.h"
#include "numfmt.h"
#include "reslook.h"
#include "rwbf.h"
#include "strlist.h"
#include "swap.h"
#include "watch.h"

// ---- value references ----------------------------------------------------------

void FldValRef_Set(FldValRef *aRef, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aLen) {
  *aRef = FldValRef{aBlock, aOffset, aPtr, aLen};
}

void FldValRef_Clear(FldValRef *aRef) { *aRef = FldValRef{}; }

const double wNilDouble = NilDouble;
const int32_t wNilLong = NilLong;
const int16_t wNilShort = NilShort;
const uint16_t wNilID = NilID;
const uint32_t wNilObj = 0;

FldScratch wFldScratch;
static Hdl gTextScratch;

Hdl FldScratch_Text_Block(int32_t aBytes) {
  if (aBytes < 2) aBytes = 2;
  if (gTextScratch && Hdl_Size(gTextScratch) >= aBytes) return gTextScratch;
  Hdl grown = gTextScratch ? Hdl_Resize(gTextScratch, aBytes) : Hdl_New(aBytes);
  if (grown) gTextScratch = grown;
  return grown;
}

// ---- creation and disposal ---------------------------------------------------------

void cFld::Obj_Init() { Fld_Keep(Fld_New_Vals()); }

cObj *cFld::Obj_ClearErr() {
  mFile = nullptr;
  return cObj::Obj_ClearErr();
}

void cFld::Obj_Dispose() {
  Watch_Tell(this, 0, WatchEvt_Gone);
  Fld_Disp_Vals();
  Disp_Obj(mChoicLMgr);
  mChoicLMgr = nullptr;
  Disp_Obj(mDfltVal);
  mDfltVal = nullptr;
  mName.Str_Clear();
  cObj::Obj_Dispose();
}

void cFld::Obj_SetType() { mType = FldTag_Fld; }

cFld *Fld_Finish_New(cFld *aFld, const cStr *aName, bool aListed, bool aUserEntry) {
  if (!aFld) return nullptr;
  cFld *fld = static_cast<cFld *>(Obj_Finish_New(aFld));
  if (!fld) return nullptr;
  if (aName) fld->Fld_Set_Name(aName);
  fld->mListed = aListed;
  fld->mUserEntry = aUserEntry;
  return fld;
}

// The copy goes through a memory stream in this machine's own format,
// whatever document was read last.
cObj *Fld_Copy_Obj(cObj *aSource, cObj *aNew) {
  if (!aNew) return nullptr;
  if (!aSource) {
    Obj_Free_Storage(aNew);
    return nullptr;
  }
  return Obj_Copy_Via_Stream(aSource, aNew);
}

cFld *Fld_Clone(cFld *aSource, cFld *aNew, bool aKeepValues) {
  cFld *copy = static_cast<cFld *>(Fld_Copy_Obj(aSource, aNew));
  if (!copy) return nullptr;
  copy->mFile = aSource->mFile;
  if (!aKeepValues) {
    copy->Fld_Disp_Vals();
    if (copy->Fld_New_Vals() != 0) {
      Disp_Obj(copy);
      return nullptr;
    }
  }
  return copy;
}

// ---- stream --------------------------------------------------------------------------

ErrCd cFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = 3;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(mVersion);
  if (!err) err = mName.Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mFldID);
  if (!err) err = aBuf->RWBf_Put_ULong(mReserved);
  const uint8_t flags[4] = {mListed, mUserEntry, mFlag3, mFlag4};
  for (uint8_t f : flags)
    if (!err) err = aBuf->RWBf_Put_UChar(f);
  if (!err) err = aBuf->RWBf_Put_Ptr(mChoicLMgr);
  if (!err && mChoicLMgr) err = Put_Obj(mChoicLMgr, aBuf);
  if (!err) err = aBuf->RWBf_Put_Ptr(mDfltVal);
  if (!err && mDfltVal) err = Put_Obj(mDfltVal, aBuf);
  return Fld_Keep(err);
}

// A present choice-list manager or default value is read into new storage
// of its class; a failed read leaves the member null.
template <class T>
static ErrCd Fld_Get_Sub_Obj(cRWBf *aBuf, T *aNew, T **aMember) {
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_Ptr(&present);
  if (err || !present) {
    Obj_Free_Storage(aNew);
    return err;
  }
  if (!aNew) return ErrStream;
  *aMember = static_cast<T *>(aBuf->RWBf_Get_Obj(aNew));
  if (*aMember) return 0;
  return aBuf->mErr ? aBuf->mErr : ErrStream;
}

ErrCd cFld::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mChoicLMgr = nullptr;
  mDfltVal = nullptr;
  mFile = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  mVersion = 0;
  if (!err && aBuf->RWBf_LibVers(0) > 8) err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err && mVersion > 2) {
    err = mName.Str_GetFrom_RWBf(aBuf);
  } else if (!err) {
    char name[256];
    err = aBuf->RWBf_Get_CStr(name, sizeof name);
    if (!err) mName.Str_Set_ANSI(name);
  }
  if (!err) err = aBuf->RWBf_Get_UShort(&mFldID);
  if (!err) err = aBuf->RWBf_Get_ULong(&mReserved);
  uint8_t *flags[4] = {&mListed, &mUserEntry, &mFlag3, &mFlag4};
  for (uint8_t *f : flags)
    if (!err) err = aBuf->RWBf_Get_UChar(f);
  if (!err && aBuf->RWBf_LibVers(0) > 6) err = Fld_Get_Sub_Obj(aBuf, new ChoicLMgr, &mChoicLMgr);
  if (!err && aBuf->RWBf_LibVers(0) > 8) err = Fld_Get_Sub_Obj(aBuf, new cDBDflVal, &mDfltVal);
  return Fld_Keep(err);
}

// Old images: only documents of the old library versions describe the
// members here; for others the image is the 2-byte tag alone.
void cFld::Obj_Get_Image(ByteRdr &aRdr) {
  if (mImgLibVers > Fld_Image_LibVers) return;
  char name[Fld_Old_Name_Size + 1] = {};
  aRdr.Get_Bytes(name, Fld_Old_Name_Size);
  mName.Str_Set_ANSI(name);
  aRdr.Skip(4);
  mFldID = aRdr.Get_U16();
  aRdr.Skip(2);
  mReserved = aRdr.Get_U32();
  mListed = aRdr.Get_U8();
  mUserEntry = aRdr.Get_U8();
  mFlag3 = aRdr.Get_U8();
  mFlag4 = aRdr.Get_U8();
  aRdr.Skip(2);
  Fld_Get_Old_Members(aRdr);
}

cObj *cFld::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgLen = aLen;
  mImgLibVers = RWBf_Fmt_Of(aBuf).mLibVers[0];
  return cObj::Obj_SetImage(aImage, aLen, aBuf);
}

// A record of an old document that is not a whole flat image (the tag alone
// of a later form) is refused rather than read as one.
ErrCd cFld::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(0) > Fld_Image_LibVers) return Obj_GetFlds_RWBf(aBuf);
  mVersion = 0;
  mChoicLMgr = nullptr;
  mDfltVal = nullptr;
  mFile = nullptr;
  mErr = 0;
  if (mImgLen < Fld_Old_Members) return Fld_Keep(ErrStream);
  Obj_SetType();
  Bug_Str("Shifting pre-7 fields");
  return Fld_Keep(Fld_Get_Old_Rest(aBuf));
}

// ---- names and descriptions ---------------------------------------------------------

static const char *const kTypeNames[19] = {
    "Var",    "Text",  "Notepad", "Table", "Fixed",        "Integer",     "Long Integer",
    "Date",   "Time",  "Number",  "Duration", "Unit",      "Link",        "Calc",
    "Reverse Link", "Calculation", "OneToMany", "Object", "Hyperlink"};

// A resource text, or the built-in one when the resources lack it.
static void Fld_Res_Text(int16_t aList, int16_t aItem, const char *aDflt, cStr *aStr) {
  UniChar text[128];
  if (aItem >= 1 && UApp_Load_Str(static_cast<uint16_t>(aList), static_cast<uint16_t>(aItem), text, 128) > 0)
    aStr->Str_Set_WStr(text);
  else
    aStr->Str_Set_CStr(aDflt);
}

void cFld::Fld_Get_TypeName(cStr *aStr) {
  if (mFldType >= 1 && mFldType <= 19) Fld_Res_Text(135, mFldType, kTypeNames[mFldType - 1], aStr);
  else aStr->Str_Set_CStr("cFld");
}

static FldOwnerFinder gOwnerFinder = nullptr;

void Fld_Install_Owner_Finder(FldOwnerFinder aFinder) { gOwnerFinder = aFinder; }

// A damaged document may chain owners into a loop, so the walk is bounded.
constexpr int Fld_Max_Owner_Depth = 8;

static cOneToManyFld *Fld_Describing_Owner(cFld *aFld) {
  cOneToManyFld *owner = gOwnerFinder ? gOwnerFinder(aFld) : nullptr;
  return owner && owner != aFld && owner->OneToManyFld_Edit_Thru_SubFld() ? owner : nullptr;
}

static void Fld_Type_Text(cFld *aFld, cStr *aStr, int aDepth) {
  cOneToManyFld *owner = aDepth < Fld_Max_Owner_Depth ? Fld_Describing_Owner(aFld) : nullptr;
  if (owner) return Fld_Type_Text(owner, aStr, aDepth + 1);
  cStr typeName;
  Fld_Res_Text(135, 20, "Type: ", aStr);
  aFld->Fld_Get_TypeName(&typeName);
  aStr->Str_Append(&typeName);
  if (aFld->mFldType != FldType_Calculation) return;
  // the result's kind by its type name: Number, Date, Time, else Text
  const int16_t d = aFld->Fld_Get_DTyp();
  const int16_t item = d == DTyp_Double ? 10 : d == DTyp_Date ? 8 : d == DTyp_Time ? 9 : 2;
  cStr returns, kind;
  Fld_Res_Text(135, 21, "Returns: ", &returns);
  Fld_Res_Text(135, item, kTypeNames[item - 1], &kind);
  aStr->Str_Append_CStr(", ");
  aStr->Str_Append(&returns);
  aStr->Str_Append(&kind);
}

void cFld::Fld_Get_TypeDesc(cStr *aStr, bool aWithName, bool) {
  Fld_Type_Text(this, aStr, 0);
  if (!aWithName) return;
  aStr->Str_Append_CStr(", [");
  if (cOneToManyFld *owner = Fld_Describing_Owner(this)) {
    aStr->Str_Append(&owner->mName);
    aStr->Str_Append_CStr(".");
  }
  aStr->Str_Append(&mName);
  aStr->Str_Append_CStr("]");
}

void cFld::Fld_Get_ColName(const FldFmt *, cStr *aStr) { aStr->Str_Set(&mName); }

void cFld::Fld_Trace_Name() {
  char name[256];
  mName.Str_To_ANSI(name, sizeof name);
  Bug_Str(name);
}

// ---- per-type constants ---------------------------------------------------------------

void cFld::Fld_Get_Fmt(FldFmt *aFmt) { memset(aFmt, 0, sizeof *aFmt); }

int16_t cFld::Fld_Get_DTyp() {
  switch (mFldType) {
    case FldType_Text:
    case FldType_Notepad: return DTyp_Text;
    case FldType_Integer:
    case FldType_Unit: return DTyp_Short;
    case FldType_Long: return DTyp_Long;
    case FldType_Date: return DTyp_Date;
    case FldType_Time: return DTyp_Time;
    case FldType_Number:
    case FldType_Duration: return DTyp_Double;
    case FldType_Link: return DTyp_UShort;
    default: return 0;
  }
}

int16_t cFld::Fld_Get_DispKind() {
  switch (mFldType) {
    case FldType_Var: return 0;
    case FldType_Text:
    case FldType_Notepad: return 5;
    case FldType_Long:
    case FldType_Date: return 3;
    case FldType_Number:
    case FldType_Duration: return 4;
    case FldType_Link: return 2;
    default: return 1;
  }
}

int16_t cFld::Fld_Get_Align() {
  switch (Fld_Get_DTyp()) {
    case DTyp_Double:
    case DTyp_Long:
    case DTyp_Short: return 1;
    case DTyp_Date:
    case DTyp_Time: return 0;
    default: return -1;
  }
}

// ---- values -----------------------------------------------------------------------------

double cFld::Fld_Get_Num(uint16_t aRecID) { return Fld_Val_To_Num(Fld_Get_Val(aRecID, false)); }

void cFld::Fld_Num_To_Text(double aNum, char *aBuf, int32_t aCap) {
  if (!aBuf || aCap <= 0) return;
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, 0);
  cStr text;
  NumFmt_Format_Num(aNum, fmt, true, &text);
  text.Str_To_ANSI(aBuf, aCap);
}

void cFld::Fld_Val_To_Str(const FldValRef &, const FldFmt *, cStr *aStr) { aStr->Str_Clear(); }

bool cFld::Fld_Str_To_Val(const cStr *, const FldFmt *, FldValRef *aRef) {
  FldValRef_Clear(aRef);
  return true;
}

// ---- choice list and default value ------------------------------------------------------

void cFld::Fld_Set_ChoicLMgr(ChoicLMgr *aMgr, bool aDispSource) {
  Fld_Disp_ChoicLMgr();
  if (aMgr) mChoicLMgr = ChoicLMgr_Copy(aMgr, new ChoicLMgr);
  if (aDispSource) Disp_Obj(aMgr);
}

void cFld::Fld_Disp_ChoicLMgr() {
  Disp_Obj(mChoicLMgr);
  mChoicLMgr = nullptr;
}

void cFld::Fld_Disp_DfltVal() {
  Disp_Obj(mDfltVal);
  mDfltVal = nullptr;
}

void cFld::Fld_Set_DfltVal(cDBDflVal *aDflt, bool aDispSource) {
  Fld_Disp_DfltVal();
  if (aDflt) mDfltVal = DBDflVal_Copy(aDflt, new cDBDflVal);
  if (aDispSource) Disp_Obj(aDflt);
}

bool cFld::Fld_Get_DfltText(cStr *aStr) {
  if (!mDfltVal) return false;
  DBDflVal_Get_Text(mDfltVal, aStr);
  return true;
}

bool cFld::Fld_Get_DfltVal(FldValRef *aRef) {
  FldValRef_Clear(aRef);
  cStr text;
  if (!Fld_Get_DfltText(&text)) return false;
  return Fld_Str_To_Val(&text, nullptr, aRef);
}

void cFld::Fld_Step_DfltVal() {
  if (mDfltVal) DBDflVal_Step(mDfltVal);
}

bool cFld::Fld_DfltVal_Editable() { return !mDfltVal || mDfltVal->mEditable; }

void cFld::Fld_Check_DfltVal() {
  if (mDfltVal && !DBDflVal_Suits_Fld(mDfltVal, this)) Fld_Disp_DfltVal();
}

// ---- field lists ---------------------------------------------------------------------------

cFldRefTbl *FldRefTbl_New(cFldRefTbl *aStorage, int16_t aSizeLine, uint16_t aFileID) {
  if (!aStorage) return nullptr;
  if (aSizeLine < 4) aSizeLine = 4;
  aStorage->mFileID = aFileID;
  return static_cast<cFldRefTbl *>(VLT_New(aStorage, aSizeLine));
}

bool FldRefTbl_Find(cFldRefTbl *aTbl, uint16_t aFileID, uint16_t aFldID, int32_t *aLine) {
  int32_t line = 0;
  bool found = aTbl && aTbl->VLT_Find2(1, &aFileID, KeyKind_UShort, 0, &aFldID, KeyKind_UShort, 2, 1, &line);
  if (aLine) *aLine = found ? line : 0;
  return found;
}

bool FldRefTbl_Delete(cFldRefTbl *aTbl, uint16_t aFileID, uint16_t aFldID) {
  int32_t line = 0;
  return FldRefTbl_Find(aTbl, aFileID, aFldID, &line) && aTbl->VLT_Delete_Line(line);
}

const char *DTyp_Get_Layout(int16_t aDTyp) {
  switch (aDTyp) {
    case DTyp_Double: return "d";
    case DTyp_Long:
    case DTyp_Date: return "l";
    case DTyp_Text:
    case DTyp_Short:
    case DTyp_UShort:
    case DTyp_Time: return "i";
    default: return "c";
  }
}

void Fld_Register_Makers() {
  const struct {
    int16_t mTag;
    ObjMaker mMaker;
  } makers[] = {
      {FldTag_Fld, Obj_Maker<cFld>},           {FldTag_Var, Obj_Maker<cVarFld>},
      {FldTag_Text, Obj_Maker<cTextFld>},      {FldTag_Notepad, Obj_Maker<cNotepadFld>},
      {FldTag_Table, Obj_Maker<cTableFld>},    {FldTag_Fixed, Obj_Maker<cFixedFld>},
      {FldTag_Integer, Obj_Maker<cIntegerFld>}, {FldTag_Long, Obj_Maker<cLongFld>},
      {FldTag_Date, Obj_Maker<cDateFld>},      {FldTag_Time, Obj_Maker<cTimeFld>},
      {FldTag_Number, Obj_Maker<cNumberFld>},  {FldTag_Duration, Obj_Maker<cDurationFld>},
      {FldTag_Unit, Obj_Maker<cFixedFld>},   // becomes a Fixed field of type 5
      {FldTag_Link, Obj_Maker<cLinkFld>},      {FldTag_Calc, Obj_Maker<cCalcFld>},
      {FldTag_RevLink, Obj_Maker<cRevLinkFld>}, {FldTag_Object, Obj_Maker<cObjectFld>},
      {FldTag_Hyperlink, Obj_Maker<cHyperlinkFld>}, {FldTag_OneToMany, Obj_Maker<cOneToManyFld>},
  };
  for (const auto &m : makers) Obj_Register_Maker(m.mTag, m.mMaker);
}
