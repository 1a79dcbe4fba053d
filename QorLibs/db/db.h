// The database cDB: the data files of a document with their fields and
// values, its reports, its managers and its file package; and every
// operation that crosses files: fields and values by address (FileID,
// FldID, RecID), following Link fields from a base record, field type
// changes, field tables, and deleting a record with what depends on it.
//
// Contract: the database owns its file server, report server, package and
// managers and disposes them with itself. Lookups with ID 0 or of missing
// objects answer 0, null, false, the empty reference or the type's nil;
// they never fail otherwise. Every walk over Link fields keeps the files on
// its path (or the pairs it has seen) and stops where it would come back, so
// a cycle of Link fields in a document never loops; the record-deletion
// cascade runs on an explicit stack, so a long chain of dependent records
// cannot exhaust the machine stack.
//
// Stream: the tag block, FileSrv and RptSrv as whole objects, then a
// presence word and the object for the calculation manager, the one-to-many
// manager (library version 5 on) and the command table (library version 8
// on). Documents of library version 1 hold a flat image before the servers;
// a shorter block there is refused.
// Every object read into the servers is checked to be a file or a report,
// and gets its ID and this database from the reader.
#pragma once

#include "dbfile.h"
#include "objsrv.h"

class cDBRpt;
class cOneToManyFld;
class cWrkCal;

constexpr int16_t DB_Type = 100;
constexpr int32_t DB_Image_Size = 34;
constexpr int16_t DB_Flds_LibVers = 2;          // from this library version on: field by field
constexpr int16_t DB_OneToMany_LibVers = 5;     // the one-to-many manager is stored
constexpr int16_t DB_CmdTbl_LibVers = 8;        // the command table is stored
constexpr int16_t DB_LibVers_Now = 10;          // the framework library version written now

typedef void (*DBFldConvProc)(cFld *aNew, cFld *aOld);

struct DBFmt {   // a field type's 12-byte default display format
  int16_t mW[6];
};

class cDB : public cObj {
 public:
  uint16_t mDBID = 0;               // not streamed
  cObjSrv *mFileSrv = nullptr;
  cObjSrv *mRptSrv = nullptr;
  cObj *mPkg = nullptr;             // the document's DBFPkg, owned
  cObj *mCalcMgr = nullptr;         // owned, may be null
  cObj *mOneToManyMgr = nullptr;    // owned, may be null
  cObj *mCmdTbl = nullptr;          // owned, may be null
  int32_t mImgLen = 0;              // length of the image block read last
  cFld *mReplacedFld = nullptr;     // not streamed, owned: see DB_Get_Replaced_Fld

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = DB_Type; }
  int32_t Obj_Size() override;
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  void Obj_Swap() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;

  virtual uint16_t DB_Get_MainFileID() { return 1; }
  virtual cWrkCal *DB_Get_WrkCal() { return nullptr; }
  virtual int16_t DB_Get_Dflt_DurUnit() { return 0; }
  virtual void DB_Get_CurDate(int32_t *aDay, int16_t *aMins);
  virtual int16_t DB_Get_FirstWeekDay() { return 1; }
  virtual bool DB_Is_Changed();
  virtual DBFmt DB_Get_Dflt_Fmt(int16_t aFldType);
  virtual bool DB_Query_Fld(int32_t aArg, uint16_t aFileID, uint16_t aFldID);
  // The managers of calculated fields, command sequences and one-to-many
  // links: new storage of their class (none in this class) and building.
  virtual cObj *DB_New_CalcMgr();
  virtual void DB_Build_CalcMgr();
  virtual void DB_Build_CmdTbl();
  virtual cObj *DB_New_CmdTbl();
  virtual cObj *DB_New_OneToManyMgr();
  virtual void DB_Build_OneToManyMgr() {}
  virtual bool DB_Is_OneToManyFld(cFld *aFld);
  virtual ErrCd DB_Put_FldVal(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID,
                              const FldValRef &aRef);
  virtual void DB_Delete_All_Recs();
  virtual FldValRef DB_Val_Hook2(int32_t, int32_t) { return FldValRef{}; }
  virtual FldValRef DB_Val_Hook3(int32_t, int32_t, int32_t) { return FldValRef{}; }
  virtual FldValRef DB_Val_Hook4(int32_t, int32_t, int32_t, int32_t) { return FldValRef{}; }
  virtual bool DB_Val_Hook_Ref(int32_t, int32_t, int32_t, FldValRef *aRef);
  virtual cVLT *DB_Build_FldTbl(cVLT *aTbl, int32_t aOffset, uint16_t aFileID, int32_t aStartPos,
                                int32_t aInsertPos, bool aListedOnly, int16_t aDepth,
                                DBFldFilter aFilter);
  virtual void DB_Fld_Deleted(uint16_t aFileID, uint16_t aFldID, int16_t aFldType, bool aFlag1,
                              bool aFlag2, int32_t aArg);
  virtual void DB_Fld_Vals_Changed(cFld *) {}
  virtual void DB_Delete_Rec(uint16_t aFileID, uint16_t aRecID, cObjVLT *aAffRecs,
                             cVLT *aAffVals, cObjVLT *aDelRecs);
  virtual bool DB_Is_RBf_Empty(cObj *, int32_t) { return false; }

  // ---- files ----
  cDBFile *DB_Add_File(int32_t aPos, cDBFile *aStorage, const cStr *aName, bool aFlag1, bool aFlag2);
  void DB_Delete_File(uint16_t aFileID);
  uint16_t DB_Get_FileID_At_Pos(int32_t aPos);
  cDBFile *DB_Get_File(uint16_t aFileID) {   // inline: asked for on every value
    return aFileID && mFileSrv ? static_cast<cDBFile *>(mFileSrv->ObjSrv_Get_Obj(aFileID)) : nullptr;
  }
  int32_t DB_Get_NumRecs(uint16_t aFileID);
  bool DB_Is_RecID_Free(uint16_t aFileID, uint16_t aRecID);

  // ---- reports ----
  uint16_t DB_Add_Rpt(cDBRpt *aRpt, int32_t aPos);
  cDBRpt *DB_New_Rpt(cDBRpt *aStorage, const cStr *aName, uint16_t aBaseFileID, int32_t aPos);
  uint16_t DB_Get_RptID_At_Pos(int32_t aPos);
  cDBRpt *DB_Get_Rpt(uint16_t aRptID);
  void DB_Delete_Rpt(uint16_t aRptID);
  int32_t DB_Get_NumRpts();

  // ---- fields ----
  cFld *DB_New_Fld(int16_t aFldType);
  cFld *DB_Add_Fld(uint16_t aFileID, cFld *aFld, const cStr *aName, bool aListed, bool aUserEntry);
  cFld *DB_Get_Fld(uint16_t aFileID, uint16_t aFldID) {
    cDBFile *file = DB_Get_File(aFileID);
    return file ? file->DBFile_Get_Fld(aFldID) : nullptr;
  }
  void DB_Delete_Fld(uint16_t aFileID, uint16_t aFldID, bool aNotify, int32_t aArg);
  bool DB_Find_Fld_By_Name(const cStr *aName, uint16_t *aFileID, uint16_t *aFldID);
  void DB_Make_Unique_FldName(cStr *aName);
  void DB_Replace_Fld(cFld *aNew, uint16_t aFileID, uint16_t aFldID, DBFldConvProc aProc);
  cFld *DB_Change_FldType(uint16_t aFileID, uint16_t aFldID, int16_t aFldType, DBFldConvProc aProc);
  // The field DB_Replace_Fld last took out, out of every table, so that those
  // told of the change (DB_Fld_Deleted) can turn what they hold of its values
  // into text the way its values were turned; null once they were told.
  cFld *DB_Get_Replaced_Fld(uint16_t aFileID, uint16_t aFldID);
  cFld *DB_New_BfFld(cFld *aFld, uint16_t aFileID, uint16_t aFldID, int16_t aFldType);
  void DB_Collect_Linked_FileIDs(uint16_t aFileID, cVLT *aTbl, int32_t aOffset, DBFileFilter aFilter);
  void DB_Collect_FldTbl(uint16_t aFileID, int32_t aStartPos, cVLT *aTbl, int32_t aOffset,
                         DBFldFilter aFilter);

  // ---- values ----
  FldValRef DB_Get_FldValRef(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID,
                             uint16_t aRecID, bool aNilAsEmpty);
  void DB_Get_FldVal_Str(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID,
                         const FldFmt *aFmt, cStr *aStr);
  double DB_Get_FldVal_Num(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID);
  bool DB_Is_FldVal_Nil(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID);
  int16_t DB_Get_FldVal_Short(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID);
  uint16_t DB_Get_FldVal_UShort(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID,
                                uint16_t aRecID);
  int32_t DB_Get_FldVal_Long(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID);
  double DB_Get_FldVal_Double(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID,
                              uint16_t aRecID);
  // The path {FileID, FldID} lines from the field's file to the base file;
  // null when there is none.
  cVLT *DB_Find_Link_Path(uint16_t aFileID, uint16_t aFldID, uint16_t aBaseFileID);
  FldValRef DB_Follow_Link_Path(cVLT *aPath, uint16_t aRecID, bool aNilAsEmpty);

  // ---- record tables and deletion ----
  cObjVLT *DB_New_RecTbl();
  cVLT *DB_Get_File_RecIDs(uint16_t aFileID, cObjVLT *aTbl);
  cVLT *DB_Make_File_RecIDs(uint16_t aFileID, cObjVLT *aTbl);
  bool DB_Add_RecTbl(uint16_t aFileID, uint16_t aRecID, cObjVLT *aTbl);
  void DB_Collect_LinkedBy_Recs(uint16_t aFileID, uint16_t aRecID, cObjVLT *aTbl);
  cObjVLT *DB_New_LinkedBy_RecTbl(uint16_t aFileID, uint16_t aRecID);
  void DB_Add_AffVal(cVLT *aTbl, uint16_t aFileID, uint16_t aFldID);
  void DB_Add_AffFld(uint16_t aFileID, uint16_t aFldID, cVLT *aTbl);
  void DB_Delete_Empty_Recs(uint16_t aFileID, uint16_t aFldID, cObjVLT **aTbl);
  void DB_Clear_Rec_Vals(cDBFile *aFile, uint16_t aRecID, cVLT *aAffVals);

  // ---- one-to-many fields ----
  // The field that lists records of a child file, with the list of a
  // parent record loaded into *aTbl (the field's work table, given back,
  // when *aTbl is null); null without a manager or field.
  cOneToManyFld *DB_Get_OneToMany_RecTbl(uint16_t aChildFileID, uint16_t aRecID, cVLT **aTbl);
  bool DB_Get_OneToMany_FldValRef(uint16_t aChildFileID, uint16_t aFldID, uint16_t aParentRecID, int32_t aLine,
                                  bool aNilAsEmpty, FldValRef *aRef);

 protected:
  ErrCd DB_Read_Servers(cRWBf *aBuf);
  ErrCd DB_Read_Member(cRWBf *aBuf, cObj *aStorage, cObj **aMember);

 private:
  cVLT *DB_Build_Flds(cVLT *aTbl, int32_t aOffset, uint16_t aFileID, int32_t aStartPos,
                      int32_t *aInsertPos, bool aListedOnly, int16_t aDepth, DBFldFilter aFilter,
                      cVLT *aPath);
  void DB_Add_AffFld_At(uint16_t aFileID, uint16_t aFldID, cVLT *aTbl, int32_t aDepth);
  void DB_Delete_One_Rec(cDBFile *aFile, uint16_t aRecID, cVLT *aAffVals, cObjVLT *aDelRecs);
  void DB_Keep_Replaced_Fld(cFld *aOld);
};

cDB *DB_Init_New(cDB *aStorage, const cStr *aName, cObj *aPkg);
// The value conversion handed to DB_Change_FldType and DB_Replace_Fld.
void DB_Convert_FldVals(cFld *aNew, cFld *aOld);

// Trace dumps of the working tables. A record table: aTitle, its sizes and
// "RecTbl", then for each file with a list "RecTbl #" and the FileID, the
// list's sizes, "RecID" and one row per RecID. An affected-values table:
// "AffValTbl", its sizes, "FileID, FldID" and one row per pair.
void DB_Dump_RecTbl(cObjVLT *aTbl, const char *aTitle);
void DB_Dump_AffValTbl(cVLT *aTbl);

// Registers the database classes that streams create by tag: databases,
// data files and report bases.
void DB_Register_Makers();
