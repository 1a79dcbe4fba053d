// What Field Setup decides about a field, apart from its window.
#include "fldstup.h"

#include "bug.h"
#include "calcfld.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "imfld.h"
#include "str.h"

namespace {
FldStupUIHooks gFldstupUI = {};
}  // namespace

void FldStup_Install_UI(const FldStupUIHooks *aHooks) { gFldstupUI = aHooks ? *aHooks : FldStupUIHooks{}; }

bool FldStup_Tip(int16_t aTipID) { return gFldstupUI.mTip ? gFldstupUI.mTip(gFldstupUI.mCtx, aTipID) : true; }

bool FldStup_Ask(int16_t aList, int16_t aItem, const cStr *aName) {
  return gFldstupUI.mAsk ? gFldstupUI.mAsk(gFldstupUI.mCtx, aList, aItem, aName) : true;
}

void FldStup_Tell(int16_t aList, int16_t aItem, const cStr *aName) {
  Bug_Str_2Long("Field setup message: ", aList, aItem);
  if (gFldstupUI.mTell) gFldstupUI.mTell(gFldstupUI.mCtx, aList, aItem, aName);
}

bool FldStup_Can_Leave() { return gFldstupUI.mCanLeave ? gFldstupUI.mCanLeave(gFldstupUI.mCtx) : true; }

void FldStup_Refresh_DocWnd(cDB *aDB) {
  if (gFldstupUI.mRefresh) gFldstupUI.mRefresh(gFldstupUI.mCtx, aDB);
}

// ---- the fields a setup works on --------------------------------------------------------

namespace {
cIMOneToManyFld *Fldstup_Kind_Of(cFld *aFld) {
  return aFld && IMFld_Is_Special_Type(aFld->mFldType) ? dynamic_cast<cIMOneToManyFld *>(aFld) : nullptr;
}
bool Is_List_Kind(int16_t aFldType) { return aFldType >= IMFldType_ListOfText && aFldType <= IMFldType_ListOfURL; }
}  // namespace

cFld *FldStup_First_SubFld(cDB *aDB, cFld *aFld) {
  cIMOneToManyFld *kind = Fldstup_Kind_Of(aFld);
  cDBFile *sub = kind && aDB && kind->mChildFileID != (kind->mFile ? kind->mFile->mFileID : 0)
                     ? aDB->DB_Get_File(kind->mChildFileID)
                     : nullptr;
  return sub ? sub->DBFile_Get_Fld(sub->DBFile_Get_FldID_At_Pos(1)) : nullptr;
}

cFld *FldStup_Get_EditFld(cDB *aDB, cFld *aFld) {
  if (!aDB || !aFld || !aFld->mFile || aFld->mFile->mFileID == aDB->DB_Get_MainFileID()) return aFld;
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aDB, aFld->mFile->mFileID);
  return owner && owner->OneToManyFld_Edit_Thru_SubFld() ? owner : aFld;
}

cFld *FldStup_Get_ValFld(cDB *aDB, cFld *aFld) {
  cIMOneToManyFld *kind = Fldstup_Kind_Of(aFld);
  if (kind && kind->OneToManyFld_Edit_Thru_SubFld()) return FldStup_First_SubFld(aDB, aFld);
  return aFld;
}

cFld *FldStup_Get_PresetFld(cDB *aDB, cFld *aFld) {
  if (!aFld) return nullptr;
  switch (aFld->mFldType) {
    case IMFldType_ListOfURL:
    case IMFldType_FullAddr:
    case FldType_Calculation:
    case FldType_Hyperlink: return nullptr;
    default: return FldStup_Get_ValFld(aDB, aFld);
  }
}

int16_t FldStup_Get_KindPage(cFld *aFld) {
  switch (aFld ? aFld->mFldType : 0) {
    case IMFldType_SubLog: return FldStupPage_SubLog;
    case IMFldType_ProjLog: return FldStupPage_ProjLog;
    case IMFldType_FullAddr: return FldStupPage_FullAddr;
    default: return FldStupPage_None;
  }
}

bool FldStup_Is_Special(cFld *aFld) {
  int16_t t = aFld ? aFld->mFldType : 0;
  return t == IMFldType_SubLog || t == IMFldType_ProjLog || t == IMFldType_Contact;
}

int16_t FldStup_Get_DispType(cFld *aFld) {
  if (!aFld) return FldType_Text;
  switch (aFld->mFldType) {
    case FldType_Calculation: {
      cCalculationFld *calc = CalcFld_Of(aFld);
      int16_t t = calc && calc->mFormula ? calc->CalcFld_Result_FldType() : 0;
      return t > 0 ? t : FldType_Text;
    }
    case IMFldType_ListOfNum: return FldType_Number;
    case IMFldType_SubLog:
    case IMFldType_ProjLog: return FldType_Text;
    default: return aFld->mFldType;
  }
}

int16_t FldStup_Dflt_Align(cFld *aFld) { return aFld ? aFld->Fld_Get_Align() : -1; }

// ---- renaming and telling -------------------------------------------------------------------

void FldStup_Rename_Fld(cDB *aDB, cFld *aFld, const cStr *aName) {
  if (!aFld || !aName || aName->Str_Is_Empty()) return;
  cStr old;
  aFld->Fld_Get_Name(&old);
  aFld->Fld_Set_Name(aName);
  if (Is_List_Kind(aFld->mFldType))
    if (cFld *sub = FldStup_First_SubFld(aDB, aFld)) sub->Fld_Set_Name(aName);
  DBCalcMgr *calc = DB_Get_CalcMgr(aDB);
  if (calc && aFld->mFile && old.Str_Cmp(aName) != 0) calc->DBCalcMgr_Rename_Fld(aFld->mFile->mFileID, aFld->mFldID, &old);
}

void FldStup_Notify_Change(cDB *aDB, cFld *aFld, bool aRebuilt, int16_t aOldType, bool aChanged) {
  if (!aDB) return;
  cFld *told = aFld;
  if (!aRebuilt && aFld) {
    if (Is_List_Kind(aFld->mFldType)) told = FldStup_First_SubFld(aDB, aFld);
    else if (IMFld_Is_Special_Type(aFld->mFldType)) told = nullptr;
  }
  if (told && told->mFile)
    aDB->DB_Fld_Deleted(told->mFile->mFileID, told->mFldID, aOldType ? aOldType : told->mFldType, aChanged, false, 0);
  FldStup_Refresh_DocWnd(aDB);
}
