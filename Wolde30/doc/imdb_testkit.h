// Test helpers of the application's database and documents: a small
// document built from its stored layout in either byte order and at any
// version of the database's own fields, the same document made through the
// program's operations, and reading and writing documents in memory.
#pragma once

#include <string>
#include <vector>

#include "appdata.h"
#include "db_testkit.h"
#include "imdb.h"
#include "imdbparts.h"
#include "imdoc.h"
#include "password.h"
#include "uapp.h"
#include "wrkcal.h"

// The resource libraries of "Bin" for the scope of a test, as the program
// loads them at start-up: under Windows the framework's string lists (the
// header/footer's variable names among them) come from there; the native
// tree has them compiled in.
struct ResLibsScope {
  ResLibsScope() {
#ifdef _WIN32
    AppData_Init_Dirs();
    wApp->UApp_Init_ResLibs();
#endif
  }
  ~ResLibsScope() {
#ifdef _WIN32
    wApp->UApp_Free_ResLibs();
    AppData_Free_Dirs();
#endif
  }
  ResLibsScope(const ResLibsScope &) = delete;
  ResLibsScope &operator=(const ResLibsScope &) = delete;
};

constexpr int32_t IMDoc_Test_Day = 17000;
constexpr int16_t IMDoc_Test_Mins = 600;

// One work-day entry of a calendar: the minutes, then eight intervals.
inline void Put_WrkDay(DocBytes &d, bool aWork) {
  d.U16(aWork ? 480 : 0);
  for (int i = 0; i < WrkCal_Intervals; ++i) {
    if (aWork && i == 0) d.U16(480).U16(720);
    else if (aWork && i == 1) d.U16(780).U16(1020);
    else d.U16(0x8001).U16(0x8001);
  }
}

// The database's own fields at a version: a calendar that works Saturdays
// too, day 17000 at 10:00 with a fixed date, the record name (1, 1), one
// alignment line (1, 1, left) and an empty form manager.
inline void Put_IMDB_Own(DocBytes &d, uint16_t aVersion) {
  d.U16(aVersion).U16(0);
  if (aVersion > 2) {
    d.Tag(0).U16(480);
    for (int day = 0; day < 8; ++day) Put_WrkDay(d, day != 1);
    d.U16(2880).U32(0);
  }
  if (aVersion > 1) d.U32(IMDoc_Test_Day).U16(IMDoc_Test_Mins).U16(0x8001);
  if (aVersion > 3) {
    d.U16(1).U16(1).U32(1);
    d.U32(14).U16(10).U16(0).U32(1).U16(6).U32(1).U32(6).U16(1).U16(1).U16(0xFFFF);
  }
  if (aVersion > 4) d.Tag(0).U16(IMDB_FormMgr_Version).U32(0).U32(0);
}

// The password part: the record of "abc" with access 2 (nothing asked on
// opening), each character stored rotated, then the empty block.
inline void Put_Password(DocBytes &d) {
  d.U32(24).Tag(0).U32(1).U16(2).U16(1).U32(6).U16(0x030B).U16(0x0313).U16(0x031B);
  d.U32(0);
}

// A document: the program's header, the password part, the database of
// one file "Main File" with a Long Integer field "n" holding 5 and -2, and
// the database's own fields at aVersion.
inline Bytes IMDoc_Golden(bool aBig, uint16_t aVersion = IMDB_Version) {
  DocBytes d(aBig);
  d.U32(28).U32(133).U8(aBig ? 0 : 1).U8(0).U32(7277);
  for (int16_t v : {10, 7, 0, 0, 0, 0, 3}) d.U16(static_cast<uint16_t>(v));
  Put_Password(d);
  d.Tag(IMDB_Type);
  d.Srv_Head(1);
  d.File_Head("Main File", 1, {});
  d.Srv_Head(1);
  d.Fld(FldTag_Long, "n", 1).Table(4, {5, 0xFFFFFFFE});
  d.Srv_Tail({1});
  d.IDs(2);
  d.Srv_Tail({1});
  d.Srv_Head(0).Srv_Tail({});
  d.U32(1).Tag(0).U16(1).U32(0);   // the calculation manager, no update table
  d.U32(1).Tag(0).U16(1).U32(0);   // the one-to-many manager, no table
  d.U32(1).Tag(0).U32(1).U32(0);   // the command table, no sequences
  Put_IMDB_Own(d, aVersion);
  return d.mB;
}

// The golden document's database made through the program's operations.
inline cIMDB *IMDoc_Golden_DB() {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Long, "n");
  New_Rec(db, 1);
  New_Rec(db, 1);
  Put_Text(db, 1, 1, 1, "5");
  Put_Text(db, 1, 1, 2, "-2");
  WrkDay sat = db->mWrkCal->mDays[2];
  db->mWrkCal->WrkCal_Set_TypDay(7, sat, false);
  db->mCurDay = IMDoc_Test_Day;
  db->mCurMins = IMDoc_Test_Mins;
  db->mUpdtInterval = NilShort;
  IMDB_Set_RecName_Fld(db, 1, 1);
  IMDB_Set_FldAlign(db, 1, 1, -1);
  return db;
}

inline cPassword *IMDoc_Golden_Password() {
  cPassword *pw = Password_New();
  pw->mPassword.Str_Set_CStr("abc");
  pw->mAccess = PwAccess_ReadWrite;
  return pw;
}

// A document as the program writes it, in memory.
inline Bytes IMDoc_Of(cObj *aDB, cPassword *aPw = nullptr, ErrCd *aErr = nullptr) {
  cPassword *own = aPw ? nullptr : Password_New();
  cMemRWBf *buf = MemRWBf_Make(4096, true);
  ErrCd err = Doc_Write(buf, aDB, aPw ? aPw : own);
  if (aErr) *aErr = err;
  Bytes out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  Disp_Obj(own);
  return out;
}

// A document read from memory: the database (null on error) and, when
// asked, its password record.
inline cIMDB *IMDB_Of_Doc(const Bytes &aBytes, ErrCd *aErr = nullptr, cPassword **aPw = nullptr) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  cObj *root = nullptr;
  cPassword *pw = Password_New();
  bool readOnly = false;
  ErrCd err = Doc_Read(buf, &root, &pw, &readOnly);
  if (aErr) *aErr = err;
  Disp_Obj(buf);
  if (aPw) *aPw = pw;
  else Disp_Obj(pw);
  return IMDB_Of(DBFPkg_As_DB(root));
}
