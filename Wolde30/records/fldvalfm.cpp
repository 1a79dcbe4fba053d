// The record form's rules: forms by kind, cell texts and summaries, the
// title, typed values, Enter and the close decision.
#include "fldvalfm.h"

#include "db.h"
#include "dbfile.h"
#include "fldvalrec.h"
#include "imdb.h"
#include "imfld.h"
#include "lrbf.h"
#include "onetomanybftbl.h"

namespace {

constexpr int32_t kSummaryCap = 120;   // characters of a summary the cell can show at most
const UniChar kFldvalfmCR = 13, kLF = 10;

void Append_Flat(cStr *aOut, const cStr &aText) {
  for (int32_t i = 0; i < aText.mLen && aOut->mLen < kSummaryCap; ++i) {
    UniChar c = aText.Str_Get_Char(i);
    if (c == kFldvalfmCR || c == kLF) {
      if (aOut->mLen && aOut->Str_Get_Char(aOut->mLen - 1) != ' ') aOut->Str_Append_CStr(", ");
    } else {
      aOut->Str_Insert_Char(aOut->mLen, c);
    }
  }
}

// The children's first subfield, joined: the list items, the log lines'
// first dates or names, the contact's address.
void Children_Summary(cFldValFm *aRec, cIMOneToManyFld *aFld, cStr *aOut) {
  cOneToManyRecBfTbl *list = aRec->FldValFm_Get_SubBfTbl(aFld, false);
  int32_t count = list ? list->mNumLines : IMDB_Get_NumSubRecs(aFld, aRec->FldValRec_RecID());
  if (aFld->mFldType == IMFldType_Contact && count > 1) count = 1;
  for (int32_t i = 1; i <= count && aOut->mLen < kSummaryCap; ++i) {
    cStr one;
    aRec->FldValFm_Get_SubFldVal_Str(aFld->mChildFileID, 1, &one, i);
    if (!one.mLen) continue;
    if (aOut->mLen) aOut->Str_Append_CStr(", ");
    Append_Flat(aOut, one);
  }
}

}  // namespace

bool FldValFm_Is_Special_Fld(cFld *aFld) {
  if (!aFld) return false;
  int16_t t = aFld->mFldType;
  return IMFld_Is_Special_Type(t) || t == FldType_Notepad || t == IMFldType_FullAddr || t == FldType_Hyperlink;
}

int16_t FldValFm_Open_Of(cFld *aFld) {
  if (!aFld) return FmOpen_None;
  switch (aFld->mFldType) {
    case IMFldType_ListOfURL: return FmOpen_URLList;
    case IMFldType_SubLog: return FmOpen_SubLog;
    case IMFldType_ProjLog: return FmOpen_ProjLog;
    case IMFldType_Contact: return FmOpen_Contact;
    case FldType_Notepad: return FmOpen_Notepad;
    case FldType_Hyperlink: return FmOpen_Link;
    default: return IMFld_Is_Special_Type(aFld->mFldType) ? FmOpen_ListForm : FmOpen_None;
  }
}

int16_t FldValFm_Form_Res(cFld *aFld) {
  switch (FldValFm_Open_Of(aFld)) {
    case FmOpen_ListForm: return ListForm_Res;
    case FmOpen_URLList: return URLListForm_Res;
    case FmOpen_ProjLog: return static_cast<cProjLogFld *>(aFld)->mShowTimes ? 450 : 455;
    case FmOpen_SubLog: return static_cast<cSubLogFld *>(aFld)->mPassThru ? 460 : 465;
    case FmOpen_Contact: return ContactDlg_Res;
    case FmOpen_Notepad: return NotepadFm_Res;
    default: return 0;
  }
}

void FldValFm_Get_Summary(cFldValFm *aRec, cFld *aFld, cStr *aOut) {
  aOut->Str_Clear();
  if (!aRec || !aFld || !aRec->mLRBf || !aFld->mFile) return;
  if (IMFld_Is_Special_Type(aFld->mFldType)) {
    Children_Summary(aRec, static_cast<cIMOneToManyFld *>(aFld), aOut);
    return;
  }
  cStr text;
  aRec->mLRBf->LRBf_Get_FldVal_Str(aFld->mFile->mFileID, aFld->mFldID, &text, nullptr);
  Append_Flat(aOut, text);
}

void FldValFm_Get_Cell_Text(cFldValFm *aRec, int32_t aLine, cStr *aOut) {
  aOut->Str_Clear();
  cFld *fld = aRec ? aRec->FldValRec_Get_Fld(aLine) : nullptr;
  if (!fld || !aRec->mLRBf || !fld->mFile) return;
  if (!FldValFm_Is_Special_Fld(fld)) {
    aRec->mLRBf->LRBf_Get_FldVal_Str(fld->mFile->mFileID, fld->mFldID, aOut, nullptr);
    return;
  }
  FldValFm_Get_Summary(aRec, fld, aOut);
  if (aOut->mLen) aOut->Str_Append_CStr(" ...");
}

void FldValFm_Get_Title(cFldValFm *aRec, cStr *aOut) {
  IMFld_Res_Text(FldValFm_Title_List, 1, "Edit Record: ", aOut);
  uint16_t file = 0, fld = 0;
  if (!aRec || !aRec->mLRBf || !IMDB_Get_RecName_Fld(IMDB_Of(aRec->mDB), &file, &fld)) return;
  cStr name;
  if (file == aRec->FldValRec_FileID()) aRec->mLRBf->LRBf_Get_FldVal_Str(file, fld, &name, nullptr);
  else aRec->FldValFm_Get_SubFldVal_Str(file, fld, &name, 1);
  Append_Flat(aOut, name);
}

bool FldValFm_Put_Cell_Text(cFldValFm *aRec, int32_t aLine, const cStr *aText) {
  cFld *fld = aRec ? aRec->FldValRec_Get_Fld(aLine) : nullptr;
  if (!fld || !fld->mFile || FldValFm_Is_Special_Fld(fld) || !IMDB_Can_Edit_Fld(aRec->mDB, fld, false))
    return false;
  return aRec->FldValFm_Put_FldVal_Str(fld->mFile->mFileID, fld->mFldID, 0, aText);
}

bool FldValFm_Pad_May_Change(cFldValFm *aRec, cFld *aFld, bool aTell) {
  return aRec && aFld && IMDB_Can_Edit_Fld(aRec->mDB, aFld, aTell);
}

int16_t FldValFm_Put_Pad_Text(cFldValFm *aRec, cFld *aFld, const cStr *aText) {
  if (!aRec || !aRec->mLRBf || !aFld || !aFld->mFile) return FmPad_Refused;
  if (!FldValFm_Pad_May_Change(aRec, aFld, true)) return FmPad_Locked;
  aRec->FldValFm_Watch_Fld(aFld);
  if (!aRec->mLRBf->LRBf_Put_FldVal_Str(aFld->mFile->mFileID, aFld->mFldID, nullptr, aText)) return FmPad_Refused;
  return FmPad_Stored;
}

int32_t FldValFm_Focus_Line(cFldValFm *aRec, uint16_t aFocusFileID, uint16_t aFocusFldID) {
  if (!aRec || !aFocusFileID || !aFocusFldID) return 1;
  int32_t line = aRec->FldValRec_Find_Line(aFocusFileID, aFocusFldID);
  if (line != NilLong) return line;
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aRec->mDB, aFocusFileID);
  if (owner && owner->mFile) line = aRec->FldValRec_Find_Line(owner->mFile->mFileID, owner->mFldID);
  return line != NilLong ? line : 1;
}

FldValFmEntered FldValFm_Enter(cFldValFm *aRec) {
  FldValFmEntered res;
  if (!aRec || !aRec->mLRBf) return res;
  res.mRecID = aRec->FldValRec_RecID();
  cRBf *rbf = aRec->mLRBf->LRBf_Get_RBf(aRec->FldValRec_FileID());
  bool deleting = rbf && (aRec->mLRBf->mDelete || rbf->mDeleted);
  res.mOk = true;
  if (!aRec->mLRBf->LRBf_Is_Changed() && !deleting) return res;
  cDBFile *file = aRec->mDB ? aRec->mDB->DB_Get_File(aRec->FldValRec_FileID()) : nullptr;
  if (res.mRecID && (!file || file->DBFile_Is_RecID_Free(res.mRecID, nullptr))) {
    res.mOk = false;
    res.mGone = true;
    return res;
  }
  // The children are stored even when the record could not be, so that no
  // child already stored loses its list; the answer is then false.
  bool stored = aRec->FldValRec_Store();
  res.mOk = aRec->FldValFm_Store_Subs() && stored;
  res.mEntered = res.mOk;
  rbf = aRec->mLRBf->LRBf_Get_RBf(aRec->FldValRec_FileID());
  res.mDeleted = deleting || (rbf && rbf->mDeleted);
  if (!res.mDeleted) res.mRecID = aRec->FldValRec_RecID();
  return res;
}

FldValFmClose FldValFm_Close_Decide(bool aHasView, bool aGenOff, const FldValFmEntered &aRes) {
  FldValFmClose c;
  if (!aRes.mEntered || !aHasView) return c;
  c.mRecID = aRes.mRecID;
  c.mDupSource = aRes.mDeleted ? 0 : aRes.mRecID;
  if (aGenOff) {
    c.mAction = aRes.mDeleted ? FmClose_Remove : FmClose_Add;
  } else {
    c.mAction = FmClose_Update;
    c.mRemoved = aRes.mDeleted;
  }
  return c;
}
