// The application's database cIMDB: the framework's cDB with what every
// document of the program adds: its work calendar, its current date and
// time (the "now" of calculated fields, reports and the project field
// kinds) with the interval by which it follows the clock, the record-name
// field, an alignment table for fields in reports, the form manager, and the
// special fields (types 1000 to 1100) that each own a subfile linked back to
// the owner's file.
//
// Stream (tag 1000), after the database's own fields: u16 version (5), u16
// current report position, the work calendar as a whole object, i32 current
// day, i16 current minutes, i16 update interval, u16 record-name FileID and
// FldID, a presence word and the alignment table (a table of 6-byte lines
// {u16 FileID, u16 FldID, i16 code}, sorted on the IDs), then the form
// manager as a whole object with no presence word. Older versions hold
// less: the calendar comes from version 3, the date, time and interval from
// version 2, the record name and the table from version 4, the form manager
// from version 5; what an older version lacks gets its default (calendar of
// Monday to Friday, the clock's now with interval 60, no record name, an
// empty form manager). A version above 5 is a newer program's and refused.
//
// Contract: the alignment table exists only while it has lines; the form
// manager and the work calendar always exist after a read or a new
// document. Lookups of missing files, fields or owners answer 0, null,
// false or nil as their comments say, never fail otherwise.
#pragma once

#include "db.h"
#include "imfld.h"

class cSRpt;
class cStr;
class cWrkCal;

constexpr int16_t IMDB_Type = 1000;
constexpr uint16_t IMDB_Version = 5;
constexpr int16_t IMDB_Dflt_Interval = 60;   // minutes the clock moves before "now" follows it
constexpr int16_t IMDB_Align_Line_Size = 6;
constexpr uint16_t IMDB_Align_None = 0xFFFF;  // the alignment of a field that does not exist

class cIMDB : public cDB {
 public:
  uint16_t mVersion = IMDB_Version;
  uint16_t mCurRptPos = 0;          // report shown when the document opens (0 none)
  cWrkCal *mWrkCal = nullptr;       // owned
  int32_t mCurDay = 0;
  int16_t mCurMins = 0;
  int16_t mUpdtInterval = IMDB_Dflt_Interval;   // NilShort: the date is fixed
  uint16_t mRecNameFileID = 0;
  uint16_t mRecNameFldID = 0;
  cVLT *mFldAlignTbl = nullptr;     // owned, absent when empty
  cObj *mFormMgr = nullptr;         // owned, the document's forms

  // ---- cObj ----
  void Obj_Init() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = IMDB_Type; }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  // ---- cDB ----
  cWrkCal *DB_Get_WrkCal() override { return mWrkCal; }
  void DB_Get_CurDate(int32_t *aDay, int16_t *aMins) override;
  void DB_Build_OneToManyMgr() override;
  bool DB_Is_OneToManyFld(cFld *aFld) override;
  void DB_Fld_Deleted(uint16_t aFileID, uint16_t aFldID, int16_t aFldType, bool aChanged, bool aDeleted,
                      int32_t aArg) override;
  // Also takes the deleted records' lines out of every report that keeps
  // its own list (Generator off) and is not shown.
  void DB_Delete_Rec(uint16_t aFileID, uint16_t aRecID, cObjVLT *aAffRecs, cVLT *aAffVals,
                     cObjVLT *aDelRecs) override;

 private:
  ErrCd IMDB_Get_Own(cRWBf *aBuf);
  void IMDB_Give_Defaults(bool aCal, bool aDate);
};

cIMDB *IMDB_Of(cDB *aDB);


// A new database of the program with its defaults (calendar, now, interval
// 60, an empty form manager) and no files; null when memory runs out.
cIMDB *IMDB_New(const cStr *aName, cObj *aPkg);
// A new untitled document: "Untitled N" (N counting from 1 in this run),
// its main file "Main File", in the database manager and current.
cIMDB *Doc_New(cObj *aPkg);
void Doc_Untitled_Name(cStr *aOut);

// ---- current date ----------------------------------------------------------------
// A new "now" for the document (NilLong/NilShort: the clock's). With an
// interval the date follows forward only by steps of at least the interval
// and takes any step back; a fixed date (interval nil) takes any different
// value. Then what depends on the date is recomputed and the reports told.
void IMDB_Set_CurDate(cIMDB *aDB, int32_t aDay, int16_t aMins);
void IMDB_Update_CurDate_Now(cIMDB *aDB);
bool IMDB_Has_FileDate_Flds(cDB *aDB);
bool IMDB_Has_Dur_Flds(cDB *aDB);
void IMDB_Refresh_Time_Flds(cIMDB *aDB);

// ---- record name and alignments ---------------------------------------------------------
bool IMDB_Get_RecName_Fld(cIMDB *aDB, uint16_t *aFileID, uint16_t *aFldID);
void IMDB_Set_RecName_Fld(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID);
// The field's alignment code: true from the table, false its own default;
// IMDB_Align_None and false for a field that does not exist.
bool IMDB_Get_FldAlign(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID, int16_t *aCode);
// False when the code is the field's default (its line is removed).
bool IMDB_Set_FldAlign(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID, int16_t aCode);
void IMDB_Remove_FldAlign(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID);
// The column of a field takes the alignment the document keeps for the
// field (Field Setup's), else the field's own.
void IMSRpt_Take_FldAlign(cSRpt *aRpt, uint16_t aColID);

// ---- fields and subfields ----------------------------------------------------------------
bool IMDB_Is_Special_Fld(cFld *aFld);
bool IMDB_Fld_Is_Contact_Sub(cDB *aDB, uint16_t aFileID, uint16_t aFldID);
// The field of the main file that (through owners) owns a subfield; false
// and (0, 0) when a file on the way has no owner.
bool IMDB_Get_TopLevel_Fld(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t *aMainFileID,
                           uint16_t *aMainFldID);
int32_t IMDB_Count_Appl_Flds(cDB *aDB, uint16_t aFileID);
bool IMDB_Fld_Is_Date(cFld *aFld);
bool IMDB_Fld_Is_Time(cFld *aFld);
// The rows of an owner record in a special field (by the field, or by its
// subfile): the RecID of row aLine (0 when none), the number of rows, and
// the rows loaded into aTbl (a new table when null; null without a field).
uint16_t IMDB_Get_SubRecID(cOneToManyFld *aOwner, uint16_t aOwnerRecID, int32_t aLine);
int32_t IMDB_Get_NumSubRecs(cOneToManyFld *aOwner, uint16_t aOwnerRecID);
int32_t IMDB_Get_NumSubRecs_Of_File(cDB *aDB, uint16_t aSubFileID, uint16_t aOwnerRecID);
cVLT *IMDB_Load_SubRecTbl(cOneToManyFld *aOwner, uint16_t aOwnerRecID, cVLT *aTbl);
void IMDB_Get_Fld_FullName(cDB *aDB, cStr *aOut, cFld *aFld, bool aOwner, bool aPoint, bool aBreak);
// 1: neither fields nor reports; 2: fields and no report; 0: a report.
int16_t IMDB_Get_Content_State(cDB *aDB);

// ---- field tables ---------------------------------------------------------------------------
// The options of a field table: only listed fields, the depth of Link
// fields followed from the file, the depth of special fields expanded into
// their subfields, and whether an expanded special field's own line goes.
struct IMFldTblOpts {
  bool mListedOnly = true;
  int16_t mLinkDepth = 1;
  int16_t mExpandDepth = 1;
  bool mSubFldsOnly = false;
};
// A table of 6-byte lines {FileID, FldID, field type} of a file's fields
// (into aTbl, or a new table), each special field followed by its
// subfile's fields; null when there is no such file and no table.
cVLT *IMDB_Build_FldTbl_Expanded(cDB *aDB, cVLT *aTbl, uint16_t aFileID, const IMFldTblOpts &aOpts);
// Every field of a file and its subfields that a search or sort can use.
cVLT *IMDB_Build_SearchSort_FldTbl(cDB *aDB, uint16_t aFileID);
// Whether a search or sort can use the field; with aTell the refusal is
// shown (194/8).
bool IMDB_Can_SearchSort_Fld(cFld *aFld, bool aTell);
bool IMDB_Can_SearchSort_FldID(cDB *aDB, uint16_t aFileID, uint16_t aFldID, bool aTell);
// A value as a 32-bit (16-bit) number when its stored value is 4 (2) bytes,
// else nil.
int32_t IMDB_Get_Long_Val(cDB *aDB, uint16_t aBaseFileID, uint16_t aRecID, uint16_t aFileID, uint16_t aFldID);
int16_t IMDB_Get_Short_Val(cDB *aDB, uint16_t aBaseFileID, uint16_t aRecID, uint16_t aFileID, uint16_t aFldID);

// ---- deleting fields and records --------------------------------------------------------------
void IMDB_Remove_Fld(cDB *aDB, uint16_t aFileID, uint16_t aFldID);
void IMDB_Delete_File_Flds(cDB *aDB, uint16_t aFileID);
// Deletes a field with what depends on it: a special field takes its
// subfile along; a subfield of another file than the base takes its owner
// (and so the whole special field) along.
void IMDB_Delete_Fld(cDB *aDB, uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID);
// The field's description as balloon help shows it: its type (a
// calculation's result too) and its name; empty without the field.
void IMDB_Get_Fld_Desc(cDB *aDB, uint16_t aFileID, uint16_t aFldID, cStr *aOut);

// Deletes a record of the main file (a nil or zero FileID counts as it), or
// the row aRowRecID of the owner record aRecID in a subfile; every report
// but aRptID is then marked for regeneration.
void IMDB_Delete_Rec(cDB *aDB, uint16_t aRecID, uint16_t aRptID, uint16_t aFileID, uint16_t aRowRecID);
// Whether a field's cells may be typed into; with aTell the reason why not
// is shown (IMDB_Refusal_List: 1 a calculation, 2 default values, 3 a submittal
// log's stored duration, 4 a contact's full address).
bool IMDB_Can_Edit_Fld(cDB *aDB, cFld *aFld, bool aTell);
// The reason IMDB_Can_Edit_Fld gives (0 when the field may be edited or
// no reason is shown).
int16_t IMDB_Edit_Refusal(cDB *aDB, cFld *aFld);

// ---- parts of the program that the document calls and that have no window yet ----------------
// Marks every report but aSkipRptID for regeneration (through the reports'
// table of imdbparts.h: nothing without it).
void IMDB_Set_Rpts_Dirty(cDB *aDB, uint16_t aSkipRptID, bool aFlag);
