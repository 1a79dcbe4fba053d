// A document written by one process and read by another: the sample
// database is saved through the manager with a snapshot of every value
// beside it, and a second run of the test program (a fresh process, nothing
// left in memory) opens it and compares value by value. CTest runs the two
// halves as separate processes in a folder of their own; inside a whole run
// of the test program they run one after the other in a scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "db_testkit.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "fs_testutil.h"

namespace {

using fstest::U;

const std::u16string &Doc_Dir() { return fstest::Process_Dir("varnel-dbprocess"); }

std::u16string Doc_Path() { return Doc_Dir() + U("Projects.vrn"); }
std::u16string Snap_Path() { return Doc_Dir() + U("Projects.snapshot"); }

std::string Snapshot_Text(const Snapshot &aSnap) {
  std::string text;
  for (const auto &kv : aSnap) text += kv.first + "=" + kv.second + "\n";
  return text;
}

DBFPkg *Dbprocess_Pkg_At(const std::u16string &aPath, bool aSaved) {
  DBFPkg *pkg = DBFPkg_New(new DBFPkg);
  pkg->FilePkg_Set_Path(aPath.c_str());
  pkg->FilePkg_Set_Saved(aSaved, false);
  return pkg;
}

}  // namespace

TEST(DBDocProcess, WriteSample) {
  DBMgr_Init(new cDBMgr, 0, 0);
  cDB *db = Sample_DB();
  ASSERT_NE(db, nullptr);
  DBFPkg *pkg = Dbprocess_Pkg_At(Doc_Path(), true);
  db->mPkg = pkg;
  pkg->mRoot = db;
  DBMgr_Add_DB(db, 0);
  DBMgr_Set_CurDB(db);
  ASSERT_EQ(DBMgr_Save_Cur(), 0);
  std::string snap = Snapshot_Text(Snapshot_Of(db));
  ASSERT_TRUE(fstest::Write_File(Snap_Path(), std::vector<uint8_t>(snap.begin(), snap.end())));
  DBMgr_Dispose();
}

TEST(DBDocProcess, ReadInFreshProcess) {
  std::vector<uint8_t> bytes = fstest::Read_File(Snap_Path());
  ASSERT_FALSE(bytes.empty()) << "the writing half did not run";
  std::string want(bytes.begin(), bytes.end());
  NumFmt_Set_Dflt_Syms();   // values show as text with the symbols the writer used
  DBMgr_Init(new cDBMgr, 0, 0);
  DocHdr_Defaults();
  cDB *db = nullptr;
  ASSERT_EQ(DBMgr_Open_DB(Dbprocess_Pkg_At(Doc_Path(), true), true, true, &db), 0);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(Snapshot_Text(Snapshot_Of(db)), want);
  EXPECT_EQ(Dangling_Links(db), 0);
  DBMgr_Dispose();
}
