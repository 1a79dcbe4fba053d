// Tests of the database manager and the document package: a database
// saved, dropped with every global, opened again and compared value by
// value; saving through faults; the current database as databases close.
#include "dbmgr.h"

#include <gtest/gtest.h>

#include "db_testkit.h"
#include "dbfpkg.h"
#include "fs_testutil.h"

namespace {

using fstest::Scratch;

DBFPkg *Dbmgr_Pkg_At(const std::u16string &aPath, bool aSaved) {
  DBFPkg *pkg = DBFPkg_New(new DBFPkg);
  pkg->FilePkg_Set_Path(aPath.c_str());
  pkg->FilePkg_Set_Saved(aSaved, false);
  return pkg;
}

struct DBMgrTest : ::testing::Test {
  DocState mDoc;
  void SetUp() override { DBMgr_Init(new cDBMgr, 0, 0); }
  void TearDown() override {
    Os_Fault_Clear();
    DBMgr_Dispose();
  }
  // Ends the manager and everything in it, and starts a new one.
  void Restart() {
    DBMgr_Dispose();
    DocHdr_Defaults();
    DBMgr_Init(new cDBMgr, 0, 0);
  }
  cDB *Open(const std::u16string &aPath, ErrCd *aErr = nullptr) {
    cDB *db = nullptr;
    ErrCd err = DBMgr_Open_DB(Dbmgr_Pkg_At(aPath, true), true, true, &db);
    if (aErr) *aErr = err;
    return db;
  }
};

TEST_F(DBMgrTest, SavedEditedAndReopenedAfterEveryGlobalIsGone) {
  Scratch s("db");
  std::u16string path = s.Path("plan.vrn");
  cDB *db = Sample_DB();
  DBFPkg *pkg = Dbmgr_Pkg_At(path, true);
  db->mPkg = pkg;
  pkg->mRoot = db;
  DBMgr_Add_DB(db, 0);
  DBMgr_Set_CurDB(db);
  ASSERT_EQ(DBMgr_Save_Cur(), 0);
  Snapshot first = Snapshot_Of(db);

  Restart();
  ErrCd err = -9;
  db = Open(path, &err);
  ASSERT_EQ(err, 0);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(wDBMgr->mCurDB, db);
  EXPECT_EQ(Snapshot_Of(db), first);

  // Edit: a new task on project 2, a note on it, project 1 deleted.
  uint16_t task = New_Rec(db, kTasks);
  Put_Text(db, kTasks, kTitle, task, "Lining");
  Put_Link(db, kTasks, kProject, task, 2);
  Put_Text(db, kNotes, kNote, 0, "new note");
  Put_Link(db, kNotes, kTask, 4, task);
  db->DB_Delete_Rec(kProjects, 1, nullptr, nullptr, nullptr);
  DB_Set_Changed(db, true);
  EXPECT_TRUE(db->DB_Is_Changed());
  ASSERT_EQ(DBMgr_Save_DB(db), 0);
  Snapshot second = Snapshot_Of(db);
  EXPECT_NE(second, first);
  EXPECT_EQ(Dangling_Links(db), 0);

  Restart();
  db = Open(path, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Snapshot_Of(db), second);
  EXPECT_EQ(Get_Text(db, kNotes, kProjects, kName, 4), "Tunnel");
  cStr title;
  DB_Get_Title(db, &title);
  EXPECT_EQ(Text_Of(title), "plan.vrn");
  DB_Get_Pkg(db)->mReadOnly = 1;
  DB_Get_Title(db, &title);
  EXPECT_EQ(Text_Of(title), "plan.vrn (Read Only)");
}

TEST_F(DBMgrTest, AFailedSaveKeepsThePreviousDocument) {
  Scratch s("db");
  std::u16string path = s.Path("plan.vrn");
  cDB *db = Sample_DB();
  DBFPkg *pkg = Dbmgr_Pkg_At(path, true);
  db->mPkg = pkg;
  pkg->mRoot = db;
  DBMgr_Add_DB(db, 0);
  ASSERT_EQ(DBMgr_Save_DB(db), 0);
  Snapshot saved = Snapshot_Of(db);
  Put_Text(db, kProjects, kName, 1, "Changed");
  Os_Fault_Set(Os_Fault_Write, 1);
  EXPECT_NE(DBMgr_Save_DB(db), 0);
  Os_Fault_Clear();

  Restart();
  db = Open(path);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(Snapshot_Of(db), saved);
}

TEST_F(DBMgrTest, OpenFailuresLeaveTheManagerAsItWas) {
  Scratch s("db");
  std::u16string junk = s.Path("junk.vrn");
  ASSERT_TRUE(fstest::Write_File(junk, Bytes(40, 0x11)));
  struct { std::u16string mPath; } cases[] = {{junk}, {s.Path("missing.vrn")}};
  for (auto &c : cases) {
    ErrCd err = 0;
    EXPECT_EQ(Open(c.mPath, &err), nullptr);
    EXPECT_NE(err, 0);
    EXPECT_EQ(wDBMgr->mLastID, 0);
    EXPECT_EQ(wSwap, 0);
  }
  EXPECT_EQ(DBMgr_Open_DB(nullptr, true, true, nullptr), -1);
}

TEST_F(DBMgrTest, ClosingTheCurrentDatabaseMakesANeighbourCurrent) {
  cDB *dbs[3];
  for (cDB *&db : dbs) db = DBMgr_New_DB(new cDB, nullptr, 0);
  EXPECT_EQ(dbs[2]->mDBID, 3);
  DBMgr_Set_Cur_At_Pos(1);
  EXPECT_EQ(wDBMgr->mCurDB, dbs[0]);
  DBMgr_Close_DB(dbs[0]);
  EXPECT_EQ(wDBMgr->mCurDB, dbs[1]);   // position 1 closed: the one at 2
  DBMgr_Set_CurDBID(dbs[2]->mDBID);
  DBMgr_Close_DB(dbs[2]);
  EXPECT_EQ(wDBMgr->mCurDB, dbs[1]);   // the one before it
  DBMgr_Close_DB(dbs[1]);
  EXPECT_EQ(wDBMgr->mCurDB, nullptr);
  EXPECT_EQ(wDBMgr->mCurDBID, 0);
  DBMgr_Remove_DB(0);
  DBMgr_Close_DB(nullptr);
}

TEST_F(DBMgrTest, TheSameFileIsFoundOpen) {
  Scratch s("db");
  std::u16string path = s.Path("a.vrn");
  cDB *db = DBMgr_New_DB(new cDB, Dbmgr_Pkg_At(path, false), 0);
  EXPECT_EQ(Text_Of(cStr(DB_Get_Pkg(db)->FilePkg_Path())), "Untitled");
  DB_Get_Pkg(db)->FilePkg_Set_Path(path.c_str());
  cDB *other = DBMgr_New_DB(new cDB, nullptr, 0);
  DBMgr_Set_CurDB(other);
  cFileInfo *loc = FileInfo_New(path.c_str());
  EXPECT_EQ(DBMgr_Find_DBID_By_File(loc), db->mDBID);
  EXPECT_TRUE(DBMgr_Activate_DB_Of_File(loc));
  EXPECT_EQ(wDBMgr->mCurDB, db);
  FileInfo_Set_Path(loc, s.Path("b.vrn").c_str());
  EXPECT_FALSE(DBMgr_Activate_DB_Of_File(loc));
  Disp_Obj(loc);
}

}  // namespace
