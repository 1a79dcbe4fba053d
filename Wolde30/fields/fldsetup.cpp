// Field Setup, apart from its window.
#include "fldsetup.h"

#include <initializer_list>

#include "bug.h"
#include "db.h"
#include "imdb.h"
#include "watch.h"

namespace {
bool In_File_Of(cFld *aFld, cFld *aOther) {
  return aFld && aOther && aFld->mFile && aFld->mFile == aOther->mFile;
}

void Target_Gone(void *aSetup, const void *aObj, uint32_t, int16_t) {
  auto *s = static_cast<cFldSetup *>(aSetup);
  const bool docGone = aObj == s->mDB;
  Watch_Drop(s);
  s->mFld = s->mValFld = s->mPresetFld = nullptr;
  s->mKind.mFld = nullptr;   // the Full Address table draws from it until the window closes
  if (docGone) s->mDB = nullptr;
  s->mTargetGone = true;
  if (s->mOnGone) s->mOnGone(s->mHost, docGone);
}
}  // namespace

cFldSetup::~cFldSetup() { Watch_Drop(this); }

bool cFldSetup::FldStup_Init(cDB *aDB, cFld *aFld) {
  if (!aFld) {
    Bug_Str("aFld is NIL");
    return false;
  }
  mDB = aDB;
  mFld = FldStup_Get_EditFld(aDB, aFld);
  mValFld = FldStup_Get_ValFld(aDB, mFld);
  mPresetFld = FldStup_Get_PresetFld(aDB, mFld);
  mSpecial = FldStup_Is_Special(mFld);
  mDispType = FldStup_Get_DispType(mFld);
  FldStup_Init_Options(aDB);
  mPresets.Presets_Init(mPresetFld);
  mDflt.DfltPage_Init(aDB, mPresetFld);
  for (const void *held : {static_cast<const void *>(mDB), static_cast<const void *>(mFld),
                           static_cast<const void *>(mValFld), static_cast<const void *>(mPresetFld)})
    if (held) Watch_Add(this, held, 0, Target_Gone);
  return true;
}

void cFldSetup::FldStup_Init_Options(cDB *aDB) {
  mFld->Fld_Get_Name(&mName);
  mShownName.Str_Set(&mName);
  cIMDB *im = IMDB_Of(aDB);
  mAlign = FldAlign_Left;
  if (mValFld && mValFld->mFile) {
    int16_t code = FldStup_Dflt_Align(mValFld);
    if (im) IMDB_Get_FldAlign(im, mValFld->mFile->mFileID, mValFld->mFldID, &code);
    mAlign = code;
  }
  mRecNameEnabled = In_File_Of(mValFld, mFld);
  uint16_t recFile = 0, recFld = 0;
  mRecName = mValFld && mValFld->mFile && im && IMDB_Get_RecName_Fld(im, &recFile, &recFld) &&
             recFile == mValFld->mFile->mFileID && recFld == mValFld->mFldID;
  mKind.Kind_Init(aDB, mFld);
  if (mSpecial) {
    auto *kind = dynamic_cast<cOneToManyFld *>(mFld);
    mSubDef.FldTbl_Setup(aDB, kind ? kind->mChildFileID : 0, FldDefRight_All);
  }
  FldStup_Init_Display(&mDisp, mDispType, mFld, aDB);
}

bool cFldSetup::FldStup_Validate() {
  if (!FldStup_Can_Leave()) return false;
  return !mSpecial || mSubDef.FldDef_Enter_Changes(true);
}

bool cFldSetup::FldStup_Apply() {
  if (!mFld || !FldStup_Validate()) return false;
  FldStup_Apply_Options();
  if (mPresetFld) {
    mPresets.Presets_Apply();
    mDflt.DfltPage_Apply();
  }
  FldStup_Notify_Change(mDB, mFld, false, mFld->mFldType, false);
  return true;
}

// The name is given only when the user changed it here: Define Fields may
// have renamed the field while the dialog stood open.
void cFldSetup::FldStup_Apply_Options() {
  if (mName.Str_Cmp(&mShownName) != 0) FldStup_Rename_Fld(mDB, mFld, &mName);
  cIMDB *im = IMDB_Of(mDB);
  if (im && mValFld && mRecNameEnabled) {
    uint16_t f = 0, d = 0;
    bool isRecName = IMDB_Get_RecName_Fld(im, &f, &d) && f == mValFld->mFile->mFileID && d == mValFld->mFldID;
    if (mRecName) IMDB_Set_RecName_Fld(im, mValFld->mFile->mFileID, mValFld->mFldID);
    else if (isRecName) IMDB_Set_RecName_Fld(im, 0, 0);
  }
  if (im && mValFld && mValFld->mFile) {
    int16_t code = mAlign == FldAlign_Center || mAlign == FldAlign_Right ? mAlign : FldAlign_Left;
    IMDB_Set_FldAlign(im, mValFld->mFile->mFileID, mValFld->mFldID, code);
  }
  if (mKind.mPage == FldStupPage_None) FldStup_Apply_Display(&mDisp, mFld, mDB);
  else mKind.Kind_Apply(mDB);
}
