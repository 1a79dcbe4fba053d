// The contact card: its fields, typed values, and the card on the clipboard.
#include "contactcard.h"

#include "bug.h"
#include "db.h"
#include "dbfile.h"
#include "fldvalrec.h"
#include "imdb.h"
#include "imfld.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "rwbf.h"

namespace {

const UniChar kTab = 9;

FileFldPair Line_Pair(cFldRefTbl *aTbl, int32_t aLine) {
  return aTbl && aLine >= 1 && aLine <= aTbl->mNumLines ? VLT_Get_FileFld(aTbl, aLine) : FileFldPair{};
}

// Child 1's record set, made (with its line) when there is none.
cLRBf *Child1(cFldValFm *aRec, cContactFld *aFld) {
  cOneToManyRecBfTbl *list = aRec ? aRec->FldValFm_Get_SubBfTbl(aFld, true) : nullptr;
  if (!list || !list->OneToManyBfTbl_Get_Line(1, true)) return nullptr;
  return list->OneToManyBfTbl_Get_LRBf(1, true);
}

struct PasteCtx {
  cFldValFm *mRec;
  cContactFld *mFld;
  cFldRefTbl *mTbl;
  cLRBf *mSet;
};

// A subfield that refuses typing (calculated, or its default value locked)
// keeps its own value, as it does against typing; a text a field refuses
// leaves that field empty.
void Paste_Line(PasteCtx *aCtx, int32_t aLine, const cStr *aText) {
  FileFldPair p = Line_Pair(aCtx->mTbl, aLine);
  cFld *fld = p.mFileID ? aCtx->mRec->mDB->DB_Get_Fld(p.mFileID, p.mFldID) : nullptr;
  if (!fld || fld->mFldType == FldType_Calculation || !IMDB_Can_Edit_Fld(aCtx->mRec->mDB, fld, false)) return;
  cStr empty;
  if (!aCtx->mSet->LRBf_Put_FldVal_Str(p.mFileID, p.mFldID, nullptr, aText))
    aCtx->mSet->LRBf_Put_FldVal_Str(p.mFileID, p.mFldID, nullptr, &empty);
  aCtx->mFld->ContactFld_VDate_LRBf(aCtx->mSet, p.mFldID, false);
}

void Paste_Each(void *aCtx, int32_t aIndex, const cStr *aText) {
  Paste_Line(static_cast<PasteCtx *>(aCtx), aIndex, aText);
}

}  // namespace

cFldRefTbl *ContactCard_Build_FldTbl(cDB *aDB, cContactFld *aFld, cFldRefTbl *aTbl) {
  if (!aDB || !aFld || !aDB->DB_Get_File(aFld->mChildFileID)) return nullptr;
  if (aTbl) aTbl->VLT_Set_NumLines(0);
  aTbl = static_cast<cFldRefTbl *>(aDB->DB_Build_FldTbl(aTbl, 0, aFld->mChildFileID, 1, 0, true, 1, nullptr));
  if (!aTbl) return nullptr;
  aTbl->mFileID = aFld->mChildFileID;
  FldRefTbl_Delete(aTbl, aFld->mChildFileID, Contact_FullAddr);
  return aTbl;
}

void ContactCard_Get_Text(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, int32_t aLine, cStr *aOut) {
  aOut->Str_Clear();
  FileFldPair p = Line_Pair(aTbl, aLine);
  if (aRec && aFld && p.mFileID) aRec->FldValFm_Get_SubFldVal_Str(p.mFileID, p.mFldID, aOut, 1);
}

bool ContactCard_Put_Text(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, int32_t aLine, const cStr *aText) {
  FileFldPair p = Line_Pair(aTbl, aLine);
  cFld *fld = aRec && aFld && p.mFileID ? aRec->mDB->DB_Get_Fld(p.mFileID, p.mFldID) : nullptr;
  if (!fld || !IMDB_Can_Edit_Fld(aRec->mDB, fld, false)) return false;
  return aRec->FldValFm_Put_FldVal_Str(p.mFileID, p.mFldID, 1, aText);
}

bool ContactCard_Copy(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, cRWBf *aRecord, cStr *aText) {
  aText->Str_Clear();
  if (!aRec || !aFld || !aTbl || !aRecord) return false;
  ErrCd err = aRecord->RWBf_Put_ULong(static_cast<uint32_t>(aTbl->mNumLines));
  for (int32_t line = 1; !err && line <= aTbl->mNumLines; ++line) {
    cStr value;
    ContactCard_Get_Text(aRec, aFld, aTbl, line, &value);
    FileFldPair p = Line_Pair(aTbl, line);
    Bug_Str_2Long("FileID, FldID ", p.mFileID, p.mFldID);
    err = value.Str_PutTo_RWBf(aRecord);
    aText->Str_Append(&value);
    aText->Str_Insert_Char(aText->mLen, kTab);
  }
  return err == 0;
}

int32_t ContactScrap_Read(const uint8_t *aData, size_t aSize, int32_t aMax, ContactScrapEach aEach, void *aCtx) {
  if (!aData || aSize < 4 || aSize > 0x7FFFFFFF || aMax < 1) return 0;
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return 0;
  uint32_t count = 0;
  int32_t read = 0;
  if (buf->RWBf_Get_ULong(&count) == 0) {
    int64_t fits = buf->RWBf_Bytes_Left() / ContactScrap_Min_String;
    int64_t n = count < static_cast<uint64_t>(fits) ? count : fits;
    if (n > aMax) n = aMax;
    for (int32_t i = 1; i <= n; ++i) {
      cStr s;
      if (s.Str_GetFrom_RWBf(buf) != 0) break;
      read = i;
      if (aEach) aEach(aCtx, i, &s);
    }
  }
  Disp_Obj(buf);
  return read;
}

bool ContactCard_Paste(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, const uint8_t *aData, size_t aSize) {
  cLRBf *set = aTbl ? Child1(aRec, aFld) : nullptr;
  if (!set) return false;
  PasteCtx ctx{aRec, aFld, aTbl, set};
  int32_t read = ContactScrap_Read(aData, aSize, aTbl->mNumLines, Paste_Each, &ctx);
  cStr empty;
  for (int32_t line = read + 1; line <= aTbl->mNumLines; ++line) Paste_Line(&ctx, line, &empty);
  aRec->FldValFm_Set_Changed();
  return true;
}
