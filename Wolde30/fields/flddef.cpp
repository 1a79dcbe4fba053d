// Defining fields: the field table and the field definition panel's state.
#include "flddef.h"

#include <algorithm>

#include "bug.h"
#include "calcfld.h"
#include "db.h"
#include "dbonetomanymgr.h"
#include "fldstup.h"
#include "imdb.h"
#include "imdoc.h"
#include "imfld.h"
#include "vlt.h"

namespace {

struct CellType {
  int16_t mFldType;   // 0: a separator
  const char *mText;
};
const CellType kCells[FldDef_Num_Cells] = {
    {FldType_Text, "Text"},          {FldType_Notepad, "Notepad"},
    {IMFldType_ListOfText, "List of Text"}, {FldType_Number, "Number"},
    {IMFldType_ListOfNum, "List of Numbers"}, {FldType_Date, "Date"},
    {FldType_Time, "Time"},          {FldType_Calculation, "Calculation"},
    {0, "(-"},                       {FldType_Hyperlink, "Hyperlink"},
    {IMFldType_ListOfURL, "List of Hyperlinks"}, {0, "(-"},
    {IMFldType_SubLog, "Submittal Log"}, {IMFldType_ProjLog, "Project Log"},
    {IMFldType_Contact, "Contact"},
};

bool Is_Kind(int16_t aFldType) { return IMFld_Is_Special_Type(aFldType); }

}  // namespace

int16_t FldType_To_Cell(int16_t aFldType) {
  for (int16_t c = 1; c <= FldDef_Num_Cells; ++c)
    if (kCells[c - 1].mFldType && kCells[c - 1].mFldType == aFldType) return c;
  return 1;
}

int16_t Cell_To_FldType(int16_t aCell) {
  if (aCell < 1 || aCell > FldDef_Num_Cells || !kCells[aCell - 1].mFldType) return FldType_Var;
  return kCells[aCell - 1].mFldType;
}

bool FldDef_Cell_Enabled(int16_t aCell, bool aSubFlds) {
  int16_t t = Cell_To_FldType(aCell);
  if (t == FldType_Var) return false;
  if (!aSubFlds) return true;
  return t == FldType_Text || t == FldType_Number || t == FldType_Date || t == FldType_Time ||
         t == FldType_Calculation;
}

void FldDef_Type_Name(int16_t aFldType, cStr *aOut) { aOut->Str_Set_CStr(kCells[FldType_To_Cell(aFldType) - 1].mText); }

// ---- the table -------------------------------------------------------------------------

cFldDef::~cFldDef() { Disp_Obj(mLines); }

void cFldDef::FldTbl_Setup(cDB *aDB, uint16_t aFileID, int16_t aRights) {
  mDB = aDB;
  mFileID = aFileID;
  mRights = aRights;
  mSubFlds = aDB && aFileID != aDB->DB_Get_MainFileID();
  mApplLines = IMDB_Count_Appl_Flds(aDB, aFileID);
  mPendFldID = 0;
  mEdited = false;
  FldDef_Make_Lines();
  mCurLine = mLines && mLines->mNumLines > 0 ? 1 : 0;
  FldDef_Show_Sel();
}

void cFldDef::FldDef_Make_Lines() {
  if (mLines) mLines->VLT_Set_NumLines(0);
  IMFldTblOpts opts;
  opts.mExpandDepth = mSubFlds ? 0 : 1;
  mLines = IMDB_Build_FldTbl_Expanded(mDB, mLines, mFileID, opts);
  if (mCurLine > FldDef_Num_Lines()) mCurLine = 0;
}

// Other windows add, delete and rename fields while this table is open: a
// line number then names another field. The selection stays with its
// field, and so do the pending edits; a field that went takes its edits
// with it (the line before is chosen, as after Delete). Without pending
// edits the field is shown as it now is (a name given in Field Setup).
void cFldDef::FldDef_Build_Lines() {
  FldDefLine sel = FldDef_Get_Line(mCurLine);
  FldDef_Make_Lines();
  if (!sel.mFldID) return;
  int32_t line = FldDef_Find_Line(sel.mFileID, sel.mFldID);
  if (!line) {
    int32_t n = mLines ? mLines->mNumLines : 0;
    line = std::min(std::max(mCurLine - 1, 1), n);
    mPendFldID = 0;
    mEdited = false;
  }
  mCurLine = line;
  if (!mEdited) return FldDef_Show_Sel();
  // a type chosen with the name left alone: the name is the field's own
  if (!mNameTyped)
    if (cFld *fld = FldDef_Sel_Fld()) fld->Fld_Get_Name(&mName);
}

int32_t cFldDef::FldDef_Num_Lines() const {
  int32_t n = mLines ? mLines->mNumLines : 0;
  return (mRights & FldDefRight_New) ? n + 1 : n;
}

bool cFldDef::FldDef_Is_New_Line(int32_t aLine) const {
  return (mRights & FldDefRight_New) && aLine == (mLines ? mLines->mNumLines : 0) + 1;
}

FldDefLine cFldDef::FldDef_Get_Line(int32_t aLine) const {
  FldDefLine l{};
  if (mLines && aLine >= 1 && aLine <= mLines->mNumLines) mLines->VLT_Get_Line_Bytes(aLine, 0, &l, 6);
  return l;
}

cFld *cFldDef::FldDef_Get_Fld(int32_t aLine) const {
  FldDefLine l = FldDef_Get_Line(aLine);
  return mDB && l.mFldID ? mDB->DB_Get_Fld(l.mFileID, l.mFldID) : nullptr;
}

int32_t cFldDef::FldDef_Find_Line(uint16_t aFileID, uint16_t aFldID) const {
  for (int32_t i = 1; mLines && i <= mLines->mNumLines; ++i) {
    FldDefLine l = FldDef_Get_Line(i);
    if (l.mFileID == aFileID && l.mFldID == aFldID) return i;
  }
  return 0;
}

// An expanded subfield line of another file is the kind's own when it lies
// among the first lines of its own file, just as it is in that file's table.
bool cFldDef::FldDef_Is_Appl_Line(int32_t aLine) const {
  if (aLine < 1 || !mLines || aLine > mLines->mNumLines) return false;
  FldDefLine l = FldDef_Get_Line(aLine);
  if (l.mFileID == mFileID) return aLine <= mApplLines;
  cDBFile *file = mDB ? mDB->DB_Get_File(l.mFileID) : nullptr;
  int32_t pos = file && file->mFldSrv ? file->mFldSrv->ObjSrv_Get_Pos_Of_ID(l.mFldID) : 0;
  return pos >= 1 && pos <= IMDB_Count_Appl_Flds(mDB, l.mFileID);
}

// Deleting a line of a subfile from the main table deletes its owner with
// all of its data, so that is the field the user is asked about.
cFld *cFldDef::FldDef_Deleted_Fld(int32_t aLine) const {
  FldDefLine l = FldDef_Get_Line(aLine);
  cFld *fld = FldDef_Get_Fld(aLine);
  if (!fld || l.mFileID == mFileID || IMFld_Is_Special_Type(fld->mFldType)) return fld;
  return IMDB_Get_OneToMany_OwnerFld(mDB, l.mFileID);
}

bool cFldDef::FldDef_Can_Retype(int32_t aLine) const {
  FldDefLine l = FldDef_Get_Line(aLine);
  return (mRights & FldDefRight_Type) && l.mFldID && l.mFileID == mFileID && !FldDef_Is_Appl_Line(aLine);
}

// The display position in the table's file that a line stands for: an
// expanded subfield line stands for its owner's line above it.
int32_t cFldDef::FldDef_File_Pos(int32_t aLine) const {
  cDBFile *file = mDB ? mDB->DB_Get_File(mFileID) : nullptr;
  for (int32_t i = aLine; file && i >= 1; --i) {
    FldDefLine l = FldDef_Get_Line(i);
    if (l.mFileID == mFileID) return file->mFldSrv->ObjSrv_Get_Pos_Of_ID(l.mFldID);
  }
  return 0;
}

// ---- selection and the panel's edits ------------------------------------------------------------

void cFldDef::FldDef_Show_Sel() {
  cFld *fld = FldDef_Sel_Fld();
  if (!fld || fld->mFldID != mPendFldID || fld->mFile->mFileID != mFileID) mPendFldID = 0;
  mEdited = mPendFldID != 0;
  mName.Str_Clear();
  if (fld) fld->Fld_Get_Name(&mName);
  mCell = FldType_To_Cell(fld ? fld->mFldType : FldType_Text);
  mCellChosen = false;
  mNameTyped = false;
}

bool cFldDef::FldDef_Select(int32_t aLine) {
  if (aLine < 1 || aLine > FldDef_Num_Lines()) return false;
  bool newLine = FldDef_Is_New_Line(aLine);
  if (aLine == mCurLine && !newLine) return true;
  FldDefLine target = FldDef_Get_Line(aLine);
  if (!FldDef_Enter_Changes(true)) return false;
  if (newLine) return FldTbl_New_Fld();
  // entering may have rebuilt the lines: the chosen field is found again
  int32_t line = FldDef_Find_Line(target.mFileID, target.mFldID);
  if (!line) return false;
  mCurLine = line;
  FldDef_Show_Sel();
  return true;
}

bool cFldDef::FldDef_Move_Sel(int32_t aDelta) {
  int32_t to = mCurLine + aDelta;
  if (to < 1 || to > (mLines ? mLines->mNumLines : 0)) return false;
  return FldDef_Select(to);
}

void cFldDef::FldDef_Edit_Name(const cStr *aName) {
  if (!FldDef_Sel_Fld() || !aName) return;
  if (aName->Str_Cmp(&mName) != 0) mNameTyped = true;
  mName.Str_Set(aName);
  mEdited = true;
}

bool cFldDef::FldDef_Choose_Cell(int16_t aCell) {
  if (!FldDef_Can_Retype(mCurLine) || !FldDef_Cell_Enabled(aCell, mSubFlds)) return false;
  mCell = aCell;
  mCellChosen = true;
  mEdited = true;
  return true;
}

void cFldDef::FldDef_Clear_Changes() {
  mPendFldID = 0;
  FldDef_Show_Sel();
}

// ---- entering the edits ---------------------------------------------------------------------

// The new field is made at the end of the file and takes the old one's
// place only once it stands, so nothing is lost when it cannot be made.
bool cFldDef::FldDef_Rebuild(cFld *aOld, int16_t aNewType, cFld **aNew) {
  cDBFile *file = aOld->mFile;
  int32_t pos = file->mFldSrv->ObjSrv_Get_Pos_Of_ID(aOld->mFldID);
  cFld *made = nullptr;
  if (Is_Kind(aNewType)) {
    cStr kindName("OneToMany");
    made = IMDB_Add_Special_Fld(mDB, file->mFileID, aNewType, &kindName);
  } else {
    made = mDB->DB_Add_Fld(file->mFileID, mDB->DB_New_Fld(aNewType), &aOld->mName, true, true);
  }
  if (!made) {
    Bug_Str_Long("FldDef_Enter_Changes - no new field of type ", aNewType);
    return false;
  }
  if (Is_Kind(aOld->mFldType)) Bug_Str_2Long("DataTypeMod: FldType, OldFldType = ", aNewType, aOld->mFldType);
  Bug_Str("Building a new field b/c File changed!");
  IMDB_Delete_Fld(mDB, file->mFileID, file->mFileID, aOld->mFldID);
  file->mFldSrv->ObjSrv_Move_ID_To_Pos(made->mFldID, pos);
  if (DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(mDB)) mgr->DBOneToManyMgr_Add_OneToManyFld(mDB, file->mFileID);
  *aNew = made;
  return true;
}

void cFldDef::FldDef_Reselect(uint16_t aFileID, uint16_t aFldID) {
  FldDef_Make_Lines();
  int32_t line = FldDef_Find_Line(aFileID, aFldID);
  mCurLine = line ? line : (mLines && mLines->mNumLines ? 1 : 0);
}

bool cFldDef::FldDef_Enter_Changes(bool aAsk) {
  mOutcome = FldDefOut_Nothing;
  if (!FldStup_Can_Leave()) {
    mOutcome = FldDefOut_Refused;
    return false;
  }
  cFld *fld = FldDef_Sel_Fld();
  if (!mEdited || !fld) return true;
  int16_t oldType = fld->mFldType;
  // A type without a cell of its own shows as Text: a field of it that is
  // only renamed keeps its type and values.
  int16_t newType = FldDef_Can_Retype(mCurLine) && mCellChosen ? Cell_To_FldType(mCell) : oldType;
  if (newType == FldType_Var) newType = oldType;
  bool changed = newType != oldType;
  if (aAsk && changed && fld->mFldID != mPendFldID && !FldStup_Tip(FldDef_Tip_Type_Change)) {
    mOutcome = FldDefOut_Refused;
    return false;
  }
  bool rebuild = changed && (Is_Kind(oldType) || Is_Kind(newType));
  if (rebuild) {
    if (!FldDef_Rebuild(fld, newType, &fld)) {
      mOutcome = FldDefOut_Refused;
      return false;
    }
    mOutcome = Is_Kind(newType) ? FldDefOut_Rebuilt_Kind : FldDefOut_Rebuilt_Plain;
  } else if (changed) {
    cFld *conv = mDB->DB_Change_FldType(fld->mFile->mFileID, fld->mFldID, newType, DB_Convert_FldVals);
    if (!conv) {
      mOutcome = FldDefOut_Refused;
      return false;
    }
    fld = conv;
    mOutcome = FldDefOut_Converted;
  } else {
    mOutcome = FldDefOut_Renamed;
  }
  FldStup_Rename_Fld(mDB, fld, &mName);
  uint16_t fileID = fld->mFile->mFileID, fldID = fld->mFldID;
  FldDef_Reselect(fileID, fldID);
  FldStup_Notify_Change(mDB, fld, rebuild, oldType, changed);
  mPendFldID = 0;
  FldDef_Show_Sel();
  return true;
}

// ---- new, delete, move -------------------------------------------------------------------------

bool cFldDef::FldTbl_New_Fld() {
  cDBFile *file = mDB ? mDB->DB_Get_File(mFileID) : nullptr;
  if (!file || !(mRights & FldDefRight_New) || !FldDef_Enter_Changes(true)) return false;
  int32_t last = file->DBFile_Get_LastFldPos();
  int32_t pos = mCurLine >= 1 && mCurLine <= (mLines ? mLines->mNumLines : 0) ? FldDef_File_Pos(mCurLine) + 1 : last + 1;
  if (pos <= mApplLines) pos = mApplLines + 1;
  cStr name;
  if (!name.Str_Get_StrList_Item(6, 136, 1)) name.Str_Set_CStr("Untitled");
  cFld *fld = file->DBFile_Add_Fld(pos > last ? 0 : pos, mDB->DB_New_Fld(FldType_Text), &name, true, true);
  if (!fld) return false;
  if (mFileID == mDB->DB_Get_MainFileID() && file->DBFile_Get_LastFldPos() == 1)
    if (cIMDB *im = IMDB_Of(mDB)) IMDB_Set_RecName_Fld(im, mFileID, fld->mFldID);
  FldDef_Reselect(mFileID, fld->mFldID);
  mPendFldID = fld->mFldID;
  FldDef_Show_Sel();
  FldStup_Refresh_DocWnd(mDB);
  return true;
}

bool cFldDef::FldTbl_Delete_Fld() {
  cFld *fld = FldDef_Sel_Fld();
  if (!fld || !(mRights & FldDefRight_Delete) || !FldDef_Enter_Changes(true)) return false;
  fld = FldDef_Sel_Fld();
  if (FldDef_Is_Appl_Line(mCurLine)) {
    FldStup_Tell(FldDef_Msg_List, FldDef_Msg_Appl_Delete, &fld->mName);
    return false;
  }
  cFld *gone = FldDef_Deleted_Fld(mCurLine);
  if (!gone || !FldStup_Ask(FldDef_Msg_List, FldDef_Msg_Delete_Ask, &gone->mName)) return false;
  // Text still being typed into the document's windows goes into its
  // field before the columns and objects that show the fields move; an
  // entry its field refuses stops the deletion, shown to the user.
  if (!Doc_Leave_Editors(mDB)) return false;
  FldDefLine l = FldDef_Get_Line(mCurLine);
  int32_t before = mCurLine > 1 ? mCurLine - 1 : 1;
  FldDefLine keep = FldDef_Get_Line(before);
  IMDB_Delete_Fld(mDB, mFileID, l.mFileID, l.mFldID);
  FldDef_Reselect(keep.mFileID, keep.mFldID);
  mPendFldID = 0;
  FldDef_Show_Sel();
  FldStup_Refresh_DocWnd(mDB);
  return true;
}

bool cFldDef::FldTbl_Move_Fld(int32_t aFrom, int32_t aTo) {
  int32_t n = mLines ? mLines->mNumLines : 0;
  if (!(mRights & FldDefRight_Move) || aFrom < 1 || aFrom > n || aTo < 1 || aTo > n || aFrom == aTo) return false;
  FldDefLine from = FldDef_Get_Line(aFrom), to = FldDef_Get_Line(aTo);
  if (!FldDef_Enter_Changes(true)) return false;
  aFrom = FldDef_Find_Line(from.mFileID, from.mFldID);
  aTo = FldDef_Find_Line(to.mFileID, to.mFldID);
  if (!aFrom || !aTo) return false;
  if (aFrom <= mApplLines || aTo <= mApplLines) {
    FldStup_Tell(FldDef_Msg_List, FldDef_Msg_Appl_Move, nullptr);
    return false;
  }
  if (from.mFileID != mFileID) return false;
  cDBFile *file = mDB->DB_Get_File(mFileID);
  int32_t pos = FldDef_File_Pos(aTo);
  if (!file || pos < 1 || !file->mFldSrv->ObjSrv_Move_ID_To_Pos(from.mFldID, pos)) return false;
  FldDef_Reselect(from.mFileID, from.mFldID);
  FldDef_Show_Sel();
  FldStup_Refresh_DocWnd(mDB);
  return true;
}

// ---- Calculation ... ------------------------------------------------------------------------

cCalculationFld *FldDef_Copy_Calc(cDB *aDB, cFld *aFld) {
  if (!aDB || !CalcFld_Of(aFld) || !aFld->mFile) return nullptr;
  return CalcFld_Of(aDB->DB_New_BfFld(aFld, aFld->mFile->mFileID, aFld->mFldID, FldType_Calculation));
}

// The formula changed even when its result type did not: the database is
// told it changed, so that its values and those that use it are computed
// anew.
bool FldDef_Replace_Calc(cDB *aDB, cFld *aFld, cCalculationFld *aCopy) {
  cCalculationFld *old = CalcFld_Of(aFld);
  if (!aDB || !old || !aCopy || !old->mFile) {
    Disp_Obj(aCopy);
    return false;
  }
  int16_t oldType = old->Fld_Get_DTyp();
  uint16_t fileID = old->mFile->mFileID, fldID = old->mFldID;
  aDB->DB_Replace_Fld(aCopy, fileID, fldID, nullptr);
  if (aCopy->Fld_Get_DTyp() != oldType) aCopy->CalculationFld_Set_Dflt_Fmt();
  FldStup_Notify_Change(aDB, aCopy, false, FldType_Calculation, true);
  return true;
}
