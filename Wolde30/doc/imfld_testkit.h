// Test helpers of the application's field kinds: a database that has a work
// calendar and a current date of its own and knows the kinds as one-to-many
// fields, and rows of a special field put through a record set as a form
// puts them. The makers of the application's classes are registered by the
// program the tests run in, from the shell (imfactory.h).
#pragma once

#include <string>

#include "db_testkit.h"
#include "imfld.h"
#include "wrkcal.h"

class cTestIMDB : public cDB {
 public:
  cWrkCal *mCal = nullptr;   // owned
  int32_t mCurDay = 0;
  int16_t mCurMins = 0;

  void Obj_Dispose() override {
    Disp_Obj(mCal);
    mCal = nullptr;
    cDB::Obj_Dispose();
  }
  cWrkCal *DB_Get_WrkCal() override { return mCal; }
  void DB_Get_CurDate(int32_t *aDay, int16_t *aMins) override {
    *aDay = mCurDay;
    *aMins = mCurMins;
  }
  bool DB_Is_OneToManyFld(cFld *aFld) override {
    return cDB::DB_Is_OneToManyFld(aFld) || (aFld && IMFld_Is_Special_Type(aFld->mFldType));
  }
};

// A database with one file "Main File" and the default calendar
// (Monday to Friday, 8:00-12:00 and 13:00-17:00).
inline cTestIMDB *Test_IMDB() {
  NumFmt_Set_Dflt_Syms();
  cTestIMDB *db = static_cast<cTestIMDB *>(DB_Init_New(new cTestIMDB, nullptr, nullptr));
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  db->mCal = WrkCal_New(new cWrkCal);
  return db;
}

// The first Monday on or after a day.
inline int32_t Monday_From(int32_t aDay) {
  while (Date_Day_Of_Week(aDay) != 2) ++aDay;
  return aDay;
}

// A record set over one row of a special field's subfile, as the list form
// edits it: each put is followed by the owner's recomputation.
struct RowSet {
  cDB *mDB;
  uint16_t mFileID;
  cLRBf *mSet;
  // A new row of aOwnerRecID's list when aRecID is 0.
  RowSet(cDB *aDB, uint16_t aFileID, uint16_t aRecID = 0, uint16_t aOwnerRecID = 0) : mDB(aDB), mFileID(aFileID) {
    mSet = LRBf_Setup(new cLRBf, aDB, aFileID);
    if (aRecID) mSet->LRBf_Set_BaseRec(aRecID);
    else mSet->LRBf_New_Rec(false);
    if (!aRecID && aOwnerRecID) mSet->LRBf_Set_CurRec(aDB->DB_Get_MainFileID(), aOwnerRecID, true);
  }
  ~RowSet() { Disp_Obj(mSet); }
  bool Put(uint16_t aFldID, const char *aText, bool aFlag = false) {
    cStr s(aText);
    bool ok = mSet->LRBf_Put_FldVal_Str(mFileID, aFldID, nullptr, &s);
    IMDB_VDate_SubFld_LRBf(mDB, mFileID, aFldID, mSet, aFlag);
    return ok;
  }
  bool Put_Date(uint16_t aFldID, int32_t aDay) {
    bool ok = mSet->LRBf_Put_Date(mFileID, aFldID, aDay);
    IMDB_VDate_SubFld_LRBf(mDB, mFileID, aFldID, mSet, false);
    return ok;
  }
  std::string Get(uint16_t aFldID) {
    cStr s;
    mSet->LRBf_Get_FldVal_Str(mFileID, aFldID, &s, nullptr);
    return Text_Of(s);
  }
  double Num(uint16_t aFldID) { return mSet->LRBf_Get_Double(mFileID, aFldID); }
  int32_t Long(uint16_t aFldID) { return mSet->LRBf_Get_Long(mFileID, aFldID); }
  DateTime At(uint16_t aDateFldID) {
    DateTime dt;
    mSet->LRBf_Get_DateTime(mFileID, aDateFldID, static_cast<uint16_t>(aDateFldID + 1), &dt);
    return dt;
  }
  bool Save() { return mSet->LRBf_Save_If_Changed(); }
};
