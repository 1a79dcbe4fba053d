// The list forms' rules: columns by kind and settings, sorts and line edits
// through the field value record's buffer table of the field's children.
#include "listform.h"

#include <initializer_list>

#include "db.h"
#include "dbfile.h"
#include "fldvalrec.h"
#include "imdb.h"
#include "fldobj.h"
#include "imfld.h"
#include "link.h"
#include "onetomanybftbl.h"

namespace {

cOneToManyRecBfTbl *List_Of(cFldValFm *aRec, cIMOneToManyFld *aFld) {
  return aRec ? aRec->FldValFm_Get_SubBfTbl(aFld, true) : nullptr;
}

// Text typed over a listed link changes only the half the cell shows. A
// line without a link yet is left to the field's own conversion (false).
bool Retype_Link(cFldValFm *aRec, uint16_t aFileID, cHyperlinkFld *aFld, int32_t aLine, const cStr *aText,
                 bool *aStored) {
  cLink *link = aRec->FldValFm_Get_Link(aFileID, aFld->mFldID, aLine);
  if (!link) return false;
  aFld->HyperlinkFld_Put_Shown(link, aText);
  *aStored = aRec->FldValFm_Put_Link(aFileID, aFld->mFldID, aLine, link, false);
  Disp_Obj(link);
  return true;
}

void Drop(cFldRefTbl *aTbl, uint16_t aFileID, std::initializer_list<uint16_t> aFldIDs) {
  for (uint16_t id : aFldIDs) FldRefTbl_Delete(aTbl, aFileID, id);
}

}  // namespace

int16_t ListForm_Help_Of(int16_t aFldType) {
  switch (aFldType) {
    case IMFldType_ListOfText: return 17;
    case IMFldType_ListOfNum: return 18;
    case IMFldType_ListOfURL: return 145;
    case IMFldType_SubLog: return 21;
    case IMFldType_ProjLog: return 20;
    default: return 0;
  }
}

cFldRefTbl *ListForm_Build_FldTbl(cDB *aDB, cIMOneToManyFld *aFld, cFldRefTbl *aTbl) {
  if (!aDB || !aFld || !aDB->DB_Get_File(aFld->mChildFileID)) return nullptr;
  uint16_t sub = aFld->mChildFileID;
  if (aTbl) aTbl->VLT_Set_NumLines(0);
  aTbl = static_cast<cFldRefTbl *>(aDB->DB_Build_FldTbl(aTbl, 0, sub, 1, 0, true, 1, nullptr));
  if (!aTbl) return nullptr;
  aTbl->mFileID = sub;
  if (aFld->mFldType == IMFldType_ProjLog && !static_cast<cProjLogFld *>(aFld)->mShowTimes)
    Drop(aTbl, sub, {ProjLog_StartTime, ProjLog_FinishTime});
  if (aFld->mFldType == IMFldType_SubLog && !static_cast<cSubLogFld *>(aFld)->mPassThru)
    Drop(aTbl, sub, {SubLog_Submitted, SubLog_Returned, SubLog_Duration});
  return aTbl;
}

cFldRefTbl *ListForm_Build_Added_FldTbl(cDB *aDB, cIMOneToManyFld *aFld, cFldRefTbl *aTbl) {
  if (!aDB || !aFld || !aDB->DB_Get_File(aFld->mChildFileID)) return nullptr;
  uint16_t sub = aFld->mChildFileID;
  int32_t own = IMDB_Count_Appl_Flds(aDB, sub);
  if (aTbl) aTbl->VLT_Set_NumLines(0);
  aTbl = static_cast<cFldRefTbl *>(aDB->DB_Build_FldTbl(aTbl, 0, sub, 1, 0, true, 1, nullptr));
  if (!aTbl) return nullptr;
  aTbl->mFileID = sub;
  for (int32_t line = aTbl->mNumLines; line >= 1; --line)
    if (VLT_Get_FileFld(aTbl, line).mFldID <= own) aTbl->VLT_Delete_Line(line);
  return aTbl;
}

bool ListForm_Shows_Sort(cDB *aDB, cFldRefTbl *aTbl) {
  if (!aDB || !aTbl || aTbl->mNumLines != 1) return true;
  FileFldPair p = VLT_Get_FileFld(aTbl, 1);
  return IMDB_Can_SearchSort_Fld(aDB->DB_Get_Fld(p.mFileID, p.mFldID), false);
}

uint16_t ListForm_Sort_FldID(cFldRefTbl *aTbl, int32_t aDataCol, bool aLineSel, uint16_t aAddedFldID) {
  if (aLineSel) return aAddedFldID;
  if (!aTbl || aTbl->mNumLines < 1) return 0;
  if (aDataCol < 1 || aDataCol > aTbl->mNumLines) aDataCol = 1;
  return VLT_Get_FileFld(aTbl, aDataCol).mFldID;
}

int32_t ListForm_Num_Lines(cFldValFm *aRec, cIMOneToManyFld *aFld) {
  cOneToManyRecBfTbl *list = aRec ? aRec->FldValFm_Get_SubBfTbl(aFld, false) : nullptr;
  if (list) return list->mNumLines;
  return aRec ? IMDB_Get_NumSubRecs(aFld, aRec->FldValRec_RecID()) : 0;
}

void ListForm_Get_Cell_Text(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aLine, uint16_t aFldID, cStr *aOut) {
  aOut->Str_Clear();
  if (!aRec || !aFld || aLine < 1 || aLine > ListForm_Num_Lines(aRec, aFld)) return;
  aRec->FldValFm_Get_SubFldVal_Str(aFld->mChildFileID, aFldID, aOut, aLine);
}

bool ListForm_Put_Cell(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aLine, uint16_t aFldID, const cStr *aText) {
  cOneToManyRecBfTbl *list = List_Of(aRec, aFld);
  cFld *fld = list ? aRec->mDB->DB_Get_Fld(aFld->mChildFileID, aFldID) : nullptr;
  if (!fld || aLine < 1 || aLine > list->mNumLines + 1 || !IMDB_Can_Edit_Fld(aRec->mDB, fld, false)) return false;
  // An empty text on the extra line adds nothing.
  if (aLine == list->mNumLines + 1 && aText->mLen == 0) return true;
  auto *link = dynamic_cast<cHyperlinkFld *>(fld);
  bool stored = false;
  if (link && aLine <= list->mNumLines && aText->mLen > 0 &&
      Retype_Link(aRec, aFld->mChildFileID, link, aLine, aText, &stored))
    return stored;
  return aRec->FldValFm_Put_FldVal_Str(aFld->mChildFileID, aFldID, aLine, aText);
}

bool ListForm_Insert_Line(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aPos) {
  cOneToManyRecBfTbl *list = List_Of(aRec, aFld);
  if (!list || !list->OneToManyBfTbl_Insert_Line(aPos)) return false;
  aRec->FldValFm_Set_Changed();
  return true;
}

bool ListForm_Delete_Line(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aLine) {
  cOneToManyRecBfTbl *list = List_Of(aRec, aFld);
  if (!list || aLine < 1 || aLine > list->mNumLines) return false;
  list->OneToManyBfTbl_Delete_Line(aLine);
  aRec->FldValFm_Set_Changed();
  return true;
}

bool ListForm_Move_Line(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aFrom, int32_t aTo) {
  cOneToManyRecBfTbl *list = List_Of(aRec, aFld);
  if (!list || !list->OneToManyBfTbl_Move_Line(aFrom, aTo)) return false;
  aRec->FldValFm_Set_Changed();
  return true;
}

// A new order is a change of the record: Enter stores the list in it.
bool ListForm_Sort(cFldValFm *aRec, cIMOneToManyFld *aFld, uint16_t aFldID, int16_t aDirection) {
  cOneToManyRecBfTbl *list = aFldID ? List_Of(aRec, aFld) : nullptr;
  if (!list) return false;
  list->OneToManyBfTbl_Sort_By_Fld(aFld->mChildFileID, aFldID, aDirection);
  aRec->FldValFm_Set_Changed();
  return true;
}
