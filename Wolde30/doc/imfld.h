// The application's field kinds: the one-to-many kinds (List of Text, List
// of Numbers, List of Hyperlinks, Submittal Log, Project Log, Contact),
// each over a subfile of its own, and the Full Address text field that a
// contact's subfile begins with.
//
// A one-to-many kind owns a subfile named "OneToManyFile: " and its field
// type; the subfile holds the kind's subfields (FldIDs 1, 2, ... in the
// kind's order) and last its MainLink, a Link field back to the owner's
// file. Each subfile record is one row of one owner record's list.
//
// Stream of a one-to-many kind: the one-to-many field's record, u16 the
// kind's version 1, then the submittal log's i16 unit and u8 pass-thru, or
// the project log's i16 unit, four mode bytes and u8 show-times; the other
// kinds add nothing. Full Address: the Text field's record, u16 version 2
// and 8 bytes of included subfields (version 1: 4 bytes, the rest kept).
//
// Subfile values change through record sets (cLRBf); the owning kind's hook
// then recomputes the row: durations of the logs through the document's
// work calendar (cDB::DB_Get_WrkCal) and current date (DB_Get_CurDate),
// the full address of a contact. Recomputing every row stores straight
// into the columns and then recalculates the calculated fields that use
// the values changed.
#pragma once

#include "fldvar.h"
#include "onetomanyfld.h"

class cDB;
class cDBFile;
class cLRBf;
class cWrkCal;
struct DateTime;

enum : int16_t {
  IMFldType_ListOfText = 1000,
  IMFldType_ListOfNum = 1001,
  IMFldType_ListOfURL = 1002,
  IMFldType_SubLog = 1050,
  IMFldType_ProjLog = 1051,
  IMFldType_Contact = 1100,
  IMFldType_FullAddr = 1200,
};

enum : int16_t {
  IMFldTag_ListOfText = 1200,
  IMFldTag_ListOfNum = 1201,
  IMFldTag_ListOfURL = 1202,
  IMFldTag_SubLog = 1250,
  IMFldTag_ProjLog = 1251,
  IMFldTag_Contact = 1300,
  IMFldTag_FullAddr = 1301,
};

constexpr uint16_t IMFld_Version = 1;
constexpr uint16_t FullAddrFld_Version = 2;
constexpr int16_t IMFld_TypeName_List = 965;
constexpr int32_t FullAddrFld_Mask_Bytes = 8;
constexpr uint16_t FullAddrFld_Max_FldID = 63;   // the mask's last subfield

// Subfields of the logs and the contact, by FldID.
enum : uint16_t {
  SubLog_PrimReceived = 1, SubLog_Submitted, SubLog_Returned, SubLog_PrimReturned, SubLog_Duration,
  SubLog_PrimDuration, SubLog_Status, SubLog_MainLink,
};
enum : uint16_t {
  ProjLog_Name = 1, ProjLog_StartDate, ProjLog_StartTime, ProjLog_FinishDate, ProjLog_FinishTime,
  ProjLog_Duration, ProjLog_MainLink,
};
enum : uint16_t {
  Contact_FullAddr = 1, Contact_Title, Contact_First, Contact_Middle, Contact_Last, Contact_JobTitle,
  Contact_Company, Contact_Addr1, Contact_Addr2, Contact_City, Contact_State, Contact_Zip, Contact_Country,
  Contact_WorkPhone, Contact_MainLink = 22,
};

// What the six one-to-many kinds share. mVersion is the kind's own word,
// written after the one-to-many field's (cFld::mVersion is the field
// record's).
class cIMOneToManyFld : public cOneToManyFld {
 public:
  uint16_t mVersion = IMFld_Version;

  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  void Fld_Get_TypeName(cStr *aStr) override;

 protected:
  ErrCd VarFld_Get_Rest(cRWBf *aBuf) override;
  virtual ErrCd IMFld_Put_Rest(cRWBf *) { return 0; }
  virtual ErrCd IMFld_Get_Rest(cRWBf *) { return 0; }
};

class cListOfTextFld : public cIMOneToManyFld {
 public:
  void Obj_SetType() override;
  bool OneToManyFld_Edit_Thru_SubFld() override { return true; }
};

class cListOfNumFld : public cIMOneToManyFld {
 public:
  void Obj_SetType() override;
};

class cListOfURLFld : public cIMOneToManyFld {
 public:
  void Obj_SetType() override;
};

class cSubLogFld : public cIMOneToManyFld {
 public:
  int16_t mUnits = 4;      // a duration unit code, Work Days by default
  uint8_t mPassThru = 0;   // 0 Standard, else Pass-Thru Dates

  void Obj_Init() override;
  void Obj_SetType() override;

  void SubLogFld_VDate_LRBf(cLRBf *aLRBf, uint16_t aFldID, bool aFlag);
  void SubLogFld_Recalc_All(int16_t aMode);
  void SubLogFld_Calc_Duration(DateTime *aStart, DateTime *aEnd, double *aDuration, int16_t aChanged,
                               int16_t aMode);

 protected:
  ErrCd IMFld_Put_Rest(cRWBf *aBuf) override;
  ErrCd IMFld_Get_Rest(cRWBf *aBuf) override;

 private:
  void SubLogFld_Recalc_Pair(cLRBf *aLRBf, int16_t aValType, int16_t aInfoMod);
};

// (InfoMod, aValType) of a changed subfield of the submittal log.
void SubLogFld_Get_InfoMod(uint16_t aFldID, int16_t *aInfoMod, int16_t *aValType);

class cProjLogFld : public cIMOneToManyFld {
 public:
  int16_t mUnits = 4;
  int8_t mModes[4] = {0, 2, 3, 2};   // by InfoMod: start, finish, duration
  uint8_t mShowTimes = 0;

  void Obj_Init() override;
  void Obj_SetType() override;

  void ProjLogFld_VDate_LRBf(cLRBf *aLRBf, uint16_t aFldID, bool aFlag);
  void ProjLogFld_Recalc_All(int16_t aMode);

 protected:
  ErrCd IMFld_Put_Rest(cRWBf *aBuf) override;
  ErrCd IMFld_Get_Rest(cRWBf *aBuf) override;

 private:
  void ProjLogFld_Complete_DateTime(cLRBf *aLRBf, uint16_t aFldID);
  void ProjLogFld_Solve(cLRBf *aLRBf, int16_t aChanged, int16_t aMode);
};

int16_t ProjLogFld_Get_InfoMod(uint16_t aFldID);
void ProjLogFld_Copy_Modes(const int8_t aFrom[4], int8_t aTo[4]);

class cContactFld : public cIMOneToManyFld {
 public:
  void Obj_SetType() override;

  void ContactFld_VDate_LRBf(cLRBf *aLRBf, uint16_t aFldID, bool aFlag);
  bool ContactFld_Is_In_FullAddr(uint16_t aFldID);
  void ContactFld_Build_FullAddr(cLRBf *aLRBf);
  void ContactFld_Recalc_All();
  void ContactFld_Append_Label(cStr *aText, uint16_t aFldID);
};

class cFullAddrFld : public cTextFld {
 public:
  uint16_t mVersion = FullAddrFld_Version;
  uint8_t mInclFlds[FullAddrFld_Mask_Bytes] = {};

  void Obj_Init() override;
  void Obj_SetType() override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  void Fld_Get_TypeName(cStr *aStr) override;
  int16_t Fld_Get_DTyp() override { return DTyp_Text; }
  int16_t Fld_Get_DispKind() override { return 5; }

  // FldIDs beyond the mask are never included.
  void FullAddrFld_Set_Included(uint16_t aFldID, bool aOn);
  bool FullAddrFld_Is_Included(uint16_t aFldID) const;

 protected:
  ErrCd VarFld_Get_Rest(cRWBf *aBuf) override;
};

// The builders of the kinds' subfields: each adds the subfields in FldID
// order to a new subfile and names its MainLink.
void SubLogFld_Build_SubFlds(cDB *aDB, cDBFile *aFile, cStr *aMainLink);
void ProjLogFld_Build_SubFlds(cDB *aDB, cDBFile *aFile, cStr *aMainLink);
void ContactFld_Build_SubFlds(cDB *aDB, cDBFile *aFile, cStr *aMainLink);
// A resource text of a string-table list, or aBuiltin when the resources
// lack it.
void IMFld_Res_Text(int16_t aList, int16_t aItem, const char *aBuiltin, cStr *aStr);
// A new field of a framework type (or a kind) added at the end of a file.
cFld *IMFld_Add_SubFld(cDB *aDB, cDBFile *aFile, cFld *aStorage, const cStr *aName, bool aListed,
                       bool aUserEntry);

// ---- the kinds in a database -----------------------------------------------------------
bool IMFld_Is_Special_Type(int16_t aFldType);   // 1000..1100: owns a subfile
// New constructed storage of a kind by field type; null for another type.
cFld *IMFld_New(int16_t aFldType);
// The subfile of a new special field of aOwnerFileID: its subfields and
// MainLink; null when the file could not be added.
cDBFile *IMDB_Build_SubFile(cDB *aDB, uint16_t aOwnerFileID, int16_t aFldType);
// A new special field named aName at the end of a file, with its subfile,
// known to the database's one-to-many manager; null on failure (nothing
// left behind).
cIMOneToManyFld *IMDB_Add_Special_Fld(cDB *aDB, uint16_t aFileID, int16_t aFldType, const cStr *aName);
// The special field that owns a subfile, or null.
cIMOneToManyFld *IMDB_Get_OneToMany_OwnerFld(cDB *aDB, uint16_t aFileID);
// After a new current date or work calendar: every submittal log of the
// main file recomputes its durations, every project log its finishes; true
// when there was one.
bool IMDB_Recalc_SpecialFlds(cDB *aDB);
// A value of a subfield changed in a record set: the owner recomputes the row.
void IMDB_VDate_SubFld_LRBf(cDB *aDB, uint16_t aFileID, uint16_t aFldID, cLRBf *aLRBf, bool aFlag);
// The preset choices of a subfield: the items of a string list (kind below
// 1: a string-table list) or, when the resources have none, aBuiltin.
void IMFld_Build_ChoicLst(cFld *aFld, int16_t aKind, int16_t aList, int16_t aChLstType,
                          const char *const *aBuiltin, int32_t aCount);
// After a value was stored straight into a column: the calculated fields
// that use it are recomputed for that record.
void IMFld_Recalc_Dependents(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID);
// Every RecID in use of a file, ascending.
uint16_t IMFld_Next_RecID(cDBFile *aFile, uint16_t aAfter);

