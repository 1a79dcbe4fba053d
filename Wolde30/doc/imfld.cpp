// The application's field kinds: what the one-to-many kinds share, the
// three list kinds, their subfiles and the makers by tag.
#include "imfld.h"

#include "bug.h"
#include "choiclmgr.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "dbonetomanymgr.h"
#include "fldlink.h"
#include "lrbf.h"
#include "reslook.h"
#include "rwbf.h"
#include "strlist.h"

// ---- shared by the one-to-many kinds ---------------------------------------------------

ErrCd cIMOneToManyFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cOneToManyFld::Obj_PutFlds_RWBf(aBuf);
  mVersion = IMFld_Version;
  if (!err) err = aBuf->RWBf_Put_UShort(mVersion);
  if (!err) err = IMFld_Put_Rest(aBuf);
  return Fld_Keep(err);
}

ErrCd cIMOneToManyFld::VarFld_Get_Rest(cRWBf *aBuf) {
  ErrCd err = cOneToManyFld::VarFld_Get_Rest(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err) err = IMFld_Get_Rest(aBuf);
  return err;
}

namespace {
struct KindLine {
  int16_t mFldType;
  int16_t mTag;
  int16_t mNameItem;
  const char *mName;
};
const KindLine kKinds[] = {
    {IMFldType_ListOfText, IMFldTag_ListOfText, 2, "List of Text"},
    {IMFldType_ListOfNum, IMFldTag_ListOfNum, 3, "List of Numbers"},
    {IMFldType_ListOfURL, IMFldTag_ListOfURL, 8, "List of Hyperlinks"},
    {IMFldType_SubLog, IMFldTag_SubLog, 4, "Submittal Log"},
    {IMFldType_ProjLog, IMFldTag_ProjLog, 5, "Project Log"},
    {IMFldType_Contact, IMFldTag_Contact, 6, "Contact"},
    {IMFldType_FullAddr, IMFldTag_FullAddr, 7, "Full Address"},
};

const KindLine *Imfld_Kind_Of(int16_t aFldType) {
  for (const KindLine &k : kKinds)
    if (k.mFldType == aFldType) return &k;
  return nullptr;
}

void Set_Kind(cFld *aFld, int16_t aFldType) {
  const KindLine *k = Imfld_Kind_Of(aFldType);
  aFld->mType = k->mTag;
  aFld->mFldType = aFldType;
}
}  // namespace

void IMFld_Res_Text(int16_t aList, int16_t aItem, const char *aBuiltin, cStr *aStr) {
  UniChar text[256];
  if (aItem >= 1 && UApp_Load_Str(static_cast<uint16_t>(aList), static_cast<uint16_t>(aItem), text, 256) > 0)
    aStr->Str_Set_WStr(text);
  else
    aStr->Str_Set_CStr(aBuiltin);
}

// The kind's name from list 965; an empty item falls back to item 1.
static void IMFld_Type_Name(int16_t aFldType, cStr *aStr) {
  const KindLine *k = Imfld_Kind_Of(aFldType);
  UniChar text[256];
  if (k && UApp_Load_Str(IMFld_TypeName_List, static_cast<uint16_t>(k->mNameItem), text, 256) > 0)
    aStr->Str_Set_WStr(text);
  else if (UApp_Load_Str(IMFld_TypeName_List, 1, text, 256) > 0)
    aStr->Str_Set_WStr(text);
  else
    aStr->Str_Set_CStr(k ? k->mName : "IM Field");
}

void cIMOneToManyFld::Fld_Get_TypeName(cStr *aStr) { IMFld_Type_Name(mFldType, aStr); }
void cFullAddrFld::Fld_Get_TypeName(cStr *aStr) { IMFld_Type_Name(mFldType, aStr); }

void cListOfTextFld::Obj_SetType() { Set_Kind(this, IMFldType_ListOfText); }
void cListOfNumFld::Obj_SetType() { Set_Kind(this, IMFldType_ListOfNum); }
void cListOfURLFld::Obj_SetType() { Set_Kind(this, IMFldType_ListOfURL); }
void cSubLogFld::Obj_SetType() { Set_Kind(this, IMFldType_SubLog); }
void cProjLogFld::Obj_SetType() { Set_Kind(this, IMFldType_ProjLog); }
void cContactFld::Obj_SetType() { Set_Kind(this, IMFldType_Contact); }
void cFullAddrFld::Obj_SetType() { Set_Kind(this, IMFldType_FullAddr); }

// ---- the kinds in a database -------------------------------------------------------------

bool IMFld_Is_Special_Type(int16_t aFldType) {
  return aFldType >= IMFldType_ListOfText && aFldType <= IMFldType_Contact;
}

cFld *IMFld_New(int16_t aFldType) {
  switch (aFldType) {
    case IMFldType_ListOfText: return new cListOfTextFld;
    case IMFldType_ListOfNum: return new cListOfNumFld;
    case IMFldType_ListOfURL: return new cListOfURLFld;
    case IMFldType_SubLog: return new cSubLogFld;
    case IMFldType_ProjLog: return new cProjLogFld;
    case IMFldType_Contact: return new cContactFld;
    case IMFldType_FullAddr: return new cFullAddrFld;
    default: return nullptr;
  }
}

cFld *IMFld_Add_SubFld(cDB *aDB, cDBFile *aFile, cFld *aStorage, const cStr *aName, bool aListed,
                       bool aUserEntry) {
  if (!aFile) {
    Obj_Free_Storage(aStorage);
    return nullptr;
  }
  return aFile->DBFile_Add_Fld(0, aStorage, aName, aListed, aUserEntry);
}

namespace {
// The fields of a kind's subfile, its MainLink included.
int32_t SubFile_Flds(int16_t aFldType) {
  switch (aFldType) {
    case IMFldType_SubLog: return SubLog_MainLink;
    case IMFldType_ProjLog: return ProjLog_MainLink;
    case IMFldType_Contact: return Contact_MainLink;
    default: return 2;
  }
}

// Takes a subfile out again: its MainLink out of the owner's linked-by
// lines, then the file with its fields.
void Drop_SubFile(cDB *aDB, cDBFile *aOwner, cDBFile *aSub) {
  for (int32_t id = 1; id <= aSub->mFldSrv->mLastID; ++id)
    if (DBFile_As_LinkFld(aSub->DBFile_Get_Fld(static_cast<uint16_t>(id))))
      aOwner->DBFile_Remove_LByFld(aSub->mFileID, static_cast<uint16_t>(id));
  aDB->DB_Delete_File(aSub->mFileID);
}
}  // namespace

// A subfile that lacks any of its fields is taken out again: nothing half
// built stays in the document.
cDBFile *IMDB_Build_SubFile(cDB *aDB, uint16_t aOwnerFileID, int16_t aFldType) {
  cDBFile *owner = aDB ? aDB->DB_Get_File(aOwnerFileID) : nullptr;
  if (!owner || !IMFld_Is_Special_Type(aFldType)) return nullptr;
  cStr name("OneToManyFile: ");
  name.Str_Append_Long(aFldType);
  cDBFile *file = aDB->DB_Add_File(0, new cDBFile, &name, true, true);
  if (!file) return nullptr;
  cStr mainLink;
  struct { int16_t mFldType, mValType; const char *mValName, *mLinkName; } lists[] = {
      {IMFldType_ListOfText, FldType_Text, "ListOfText: Text", "ListOfText: MainLink"},
      {IMFldType_ListOfNum, FldType_Number, "ListOfNum: Number", "ListOfNum: MainLink"},
      {IMFldType_ListOfURL, FldType_Hyperlink, "ListOfURL: Hyperlink", "ListOfURL: MainLink"},
  };
  for (auto &l : lists)
    if (l.mFldType == aFldType) {
      cStr valName(l.mValName);
      IMFld_Add_SubFld(aDB, file, aDB->DB_New_Fld(l.mValType), &valName, true, true);
      mainLink.Str_Set_CStr(l.mLinkName);
    }
  if (aFldType == IMFldType_SubLog) SubLogFld_Build_SubFlds(aDB, file, &mainLink);
  if (aFldType == IMFldType_ProjLog) ProjLogFld_Build_SubFlds(aDB, file, &mainLink);
  if (aFldType == IMFldType_Contact) ContactFld_Build_SubFlds(aDB, file, &mainLink);
  cLinkFld *link = static_cast<cLinkFld *>(IMFld_Add_SubFld(aDB, file, aDB->DB_New_Fld(FldType_Link), &mainLink, false, true));
  if (link) {
    link->mDependent = 1;
    owner->DBFile_Add_LByFld(file->mFileID, link->mFldID);
  }
  if (!link || file->DBFile_Get_LastFldPos() != SubFile_Flds(aFldType) || link->mFldID != SubFile_Flds(aFldType)) {
    Drop_SubFile(aDB, owner, file);
    return nullptr;
  }
  return file;
}

cIMOneToManyFld *IMDB_Add_Special_Fld(cDB *aDB, uint16_t aFileID, int16_t aFldType, const cStr *aName) {
  cDBFile *owner = aDB ? aDB->DB_Get_File(aFileID) : nullptr;
  cDBFile *sub = owner ? IMDB_Build_SubFile(aDB, aFileID, aFldType) : nullptr;
  if (!sub) return nullptr;
  cIMOneToManyFld *fld = static_cast<cIMOneToManyFld *>(IMFld_New(aFldType));
  if (fld) fld->mChildFileID = sub->mFileID;
  fld = static_cast<cIMOneToManyFld *>(owner->DBFile_Add_Fld(0, fld, aName, true, true));
  if (!aDB->mOneToManyMgr) aDB->mOneToManyMgr = DBOneToManyMgr_Finish_New(new DBOneToManyMgr);
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(aDB);
  if (fld && mgr) mgr->DBOneToManyMgr_Add_Fld(fld);
  if (!fld || !mgr || IMDB_Get_OneToMany_OwnerFld(aDB, sub->mFileID) != fld) {
    if (fld) owner->DBFile_Delete_Fld(fld->mFldID);
    Drop_SubFile(aDB, owner, sub);
    return nullptr;
  }
  return fld;
}

cIMOneToManyFld *IMDB_Get_OneToMany_OwnerFld(cDB *aDB, uint16_t aFileID) {
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(aDB);
  cOneToManyFld *fld = mgr ? mgr->DBOneToManyMgr_Get_OneToManyFld(aDB, aFileID, 1) : nullptr;
  return dynamic_cast<cIMOneToManyFld *>(fld);
}

void IMDB_VDate_SubFld_LRBf(cDB *aDB, uint16_t aFileID, uint16_t aFldID, cLRBf *aLRBf, bool aFlag) {
  if (!aDB || !aLRBf || aFileID == aDB->DB_Get_MainFileID()) return;
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aDB, aFileID);
  if (!owner) return;
  if (cSubLogFld *log = dynamic_cast<cSubLogFld *>(owner)) {
    aLRBf->LRBf_Apply_DfltVals(false, aFileID);
    log->SubLogFld_VDate_LRBf(aLRBf, aFldID, aFlag);
  } else if (cProjLogFld *plog = dynamic_cast<cProjLogFld *>(owner)) {
    aLRBf->LRBf_Apply_DfltVals(false, aFileID);
    plog->ProjLogFld_VDate_LRBf(aLRBf, aFldID, aFlag);
  } else if (cContactFld *contact = dynamic_cast<cContactFld *>(owner)) {
    contact->ContactFld_VDate_LRBf(aLRBf, aFldID, aFlag);
  }
}

bool IMDB_Recalc_SpecialFlds(cDB *aDB) {
  cDBFile *file = aDB ? aDB->DB_Get_File(aDB->DB_Get_MainFileID()) : nullptr;
  bool any = false;
  for (int32_t pos = 1; file && pos <= file->DBFile_Get_LastFldPos(); ++pos) {
    cFld *fld = file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(pos));
    if (cSubLogFld *log = dynamic_cast<cSubLogFld *>(fld)) {
      log->SubLogFld_Recalc_All(3);
      any = true;
    } else if (cProjLogFld *plog = dynamic_cast<cProjLogFld *>(fld)) {
      plog->ProjLogFld_Recalc_All(2);
      any = true;
    }
  }
  return any;
}

void IMFld_Build_ChoicLst(cFld *aFld, int16_t aKind, int16_t aList, int16_t aChLstType,
                          const char *const *aBuiltin, int32_t aCount) {
  if (!aFld) return;
  ChoicLMgr *mgr = ChoicLMgr_New(new ChoicLMgr, 0);
  if (!mgr) return;
  for (int32_t n = 1;; ++n) {
    cStr text;
    if (aKind < 1) {
      UniChar buf[256];
      if (UApp_Load_Str(static_cast<uint16_t>(aList), static_cast<uint16_t>(n), buf, 256) > 0) text.Str_Set_WStr(buf);
    } else {
      StrList_Get_Res_Str(&text, aKind, static_cast<uint16_t>(aList), n);
    }
    if (text.Str_Is_Empty()) break;
    ChoicLMgr_Insert_Str(mgr, &text, n);
  }
  // the resources lack the list: the program's own choices
  for (int32_t i = 0; ChoicLMgr_Num_Strs(mgr) == i && i < aCount; ++i) {
    cStr text(aBuiltin[i]);
    ChoicLMgr_Insert_Str(mgr, &text, i + 1);
  }
  mgr->mChLstType = aChLstType;
  aFld->Fld_Set_ChoicLMgr(mgr, true);
}

uint16_t IMFld_Next_RecID(cDBFile *aFile, uint16_t aAfter) {
  if (!aFile || !aFile->mRecSrv) return 0;
  for (int32_t r = aAfter + 1; r <= aFile->mRecSrv->mLastID && r <= DB_Max_ID; ++r)
    if (!aFile->DBFile_Is_RecID_Free(static_cast<uint16_t>(r), nullptr)) return static_cast<uint16_t>(r);
  return 0;
}

void IMFld_Recalc_Dependents(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  DBCalcMgr *mgr = DB_Get_CalcMgr(aDB);
  if (!mgr || !mgr->DBCalcMgr_Get_UpdtTbl(aFileID, aFldID)) return;
  cLRBf *set = LRBf_Setup(new cLRBf, aDB, aFileID);
  if (!set) return;
  set->mKeepEmpty = 1;   // recomputing never deletes a record
  set->LRBf_Set_BaseRec(aRecID);
  set->LRBf_Recalc(aFileID, aFldID);
  set->LRBf_Save_If_Changed();
  Disp_Obj(set);
}
