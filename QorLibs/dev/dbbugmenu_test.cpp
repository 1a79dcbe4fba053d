// The database debug menu: which commands it takes, New DB's names, the
// dumps' texts over a sample database, and the table view letting go of a
// database that closed.
#include "dbbugmenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "db_testkit.h"
#include "dbcalcmgr.h"
#include "dbmgr.h"
#include "dbtblview.h"
#include "lrbf.h"

namespace {
std::vector<std::string> gLines;
void Sink(const char *aLine) { gLines.emplace_back(aLine); }

struct DBBugTest : ::testing::Test {
  DocState mDoc;
  DBTblView mView;
  int32_t mAsked = 0;
  int32_t mAnswer = kTasks;
  cDB *mShown = nullptr;   // the database a document window shows
  static DBBugTest *sThis;
  void SetUp() override {
    sThis = this;
    DBMgr_Init(new cDBMgr, 0, 0);
    DBBugHooks hooks;
    hooks.mAskNumber = [](int32_t *aValue) {
      sThis->mAsked = *aValue;
      *aValue = sThis->mAnswer;
      return true;
    };
    hooks.mShownInDoc = [](cDB *aDB) { return aDB == sThis->mShown; };
    DBBug_Install_Hooks(hooks);
    Install_DB_BugMenu(DBBug_MenuID);
    wCurDBTbl = &mView;
    wBugMode = 1;
    BugMon_Set_Sink(Sink);
  }
  void TearDown() override {
    BugMon_Set_Sink(nullptr);
    wBugMode = 0;
    wCurDBTbl = nullptr;
    DBMgr_Dispose();
  }
  cDB *Add_Sample() {
    cDB *db = Sample_DB();
    DBMgr_Add_DB(db, 0);
    DBMgr_Set_CurDB(db);
    return db;
  }
  std::vector<std::string> Lines_Of(int16_t aCmd) {
    gLines.clear();
    EXPECT_TRUE(Do_DB_BugMenu(aCmd)) << aCmd;
    return gLines;
  }
};
DBBugTest *DBBugTest::sThis = nullptr;

bool Has(const std::vector<std::string> &aLines, const std::string &aText) {
  for (const std::string &l : aLines)
    if (l == aText) return true;
  return false;
}

void Type_Into(cDB *aDB, uint16_t aFileID, uint16_t aFldID, const char *aText) {
  cLRBf *set = LRBf_Setup(new cLRBf, aDB, aFileID);
  ASSERT_NE(set, nullptr);
  set->LRBf_Set_BaseRec(1);
  cStr text(aText);
  EXPECT_TRUE(set->LRBf_Put_FldVal_Str(aFileID, aFldID, nullptr, &text));
  set->LRBf_Save_If_Changed();
  Disp_Obj(set);
}

std::string Dbbugmenu_All(const std::vector<std::string> &aLines) {
  std::string out;
  for (const std::string &l : aLines) out += l + "\n";
  return out;
}
}  // namespace

TEST_F(DBBugTest, TakesItsRangeOnlyAndEvenWithNothingOpen) {
  for (int16_t cmd : {DBBugCmd_First - 1, DBBugCmd_Last + 1, 1060, 2200}) EXPECT_FALSE(Do_DB_BugMenu(cmd)) << cmd;
  // No database: every command of the range is taken and does nothing.
  for (int16_t cmd : {DBBugCmd_CloseDB, 2004, DBBugCmd_CurDBTbl, DBBugCmd_DB, DBBugCmd_CalcModUpdateTbl, DBBugCmd_File,
                      DBBugCmd_Field, DBBugCmd_Rpt, DBBugCmd_RptSrvPos}) {
    gLines.clear();
    EXPECT_TRUE(Do_DB_BugMenu(cmd)) << cmd;
    EXPECT_TRUE(gLines.empty()) << cmd << ": " << Dbbugmenu_All(gLines);
  }
}

TEST_F(DBBugTest, NewDBCountsOnFromSixtyFive) {
  const int16_t before = DBBug_Last_New();
  Do_DB_BugMenu(DBBugCmd_NewDB);
  Do_DB_BugMenu(DBBugCmd_NewDB);
  ASSERT_EQ(DBBug_Last_New(), before + 2);
  auto lines = Lines_Of(DBBugCmd_DBMgrIOT);
  EXPECT_TRUE(Has(lines, "wDBMgr IOT")) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Has(lines, "Untitled " + std::to_string(before + 1))) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Has(lines, "Untitled " + std::to_string(before + 2))) << Dbbugmenu_All(lines);
  // The second is current; Close DB closes it and the first becomes current.
  cDB *second = wDBMgr->mCurDB;
  ASSERT_NE(second, nullptr);
  Do_DB_BugMenu(DBBugCmd_CloseDB);
  EXPECT_NE(wDBMgr->mCurDB, second);
  EXPECT_NE(wDBMgr->mCurDB, nullptr);
  lines = Lines_Of(DBBugCmd_DBMgrPosVLT);
  EXPECT_TRUE(Has(lines, "wDBMgr PosVLT")) << Dbbugmenu_All(lines);
}

TEST_F(DBBugTest, DatabaseDumpsNameFilesFieldsAndTypes) {
  Add_Sample();
  auto lines = Lines_Of(DBBugCmd_DB);
  EXPECT_TRUE(Has(lines, "     Projects")) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Has(lines, "          Name - Type = Text")) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Has(lines, "          Project - Type = Link (1)")) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Has(lines, std::string(80, '-'))) << Dbbugmenu_All(lines);
  lines = Lines_Of(DBBugCmd_FileSrvIOT);
  EXPECT_TRUE(Has(lines, "File IOT")) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Has(lines, "Tasks")) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Has(lines, "Files")) << Dbbugmenu_All(lines);
  lines = Lines_Of(DBBugCmd_OneToManyMgr);
  EXPECT_TRUE(Has(lines, "DBOneToManyMgr is NIL") || Has(lines, "DBOneToManyMgr")) << Dbbugmenu_All(lines);
}

TEST_F(DBBugTest, CalculationDumpsAskForTheFile) {
  cDB *db = Add_Sample();
  if (!DB_Get_CalcMgr(db)) {
    EXPECT_TRUE(Has(Lines_Of(DBBugCmd_CalcModUpdateTbl), "DBCalcMgr is NIL"));
    EXPECT_TRUE(Has(Lines_Of(DBBugCmd_CalcDepTbl), "DBCalcMgr is NIL"));
    EXPECT_EQ(mAsked, 0);
  }
  db->DB_Build_CalcMgr();
  ASSERT_NE(Add_Calc(db, kTasks, "Double", "[Hours] * 2"), nullptr);
  auto lines = Lines_Of(DBBugCmd_CalcDepTbl);
  EXPECT_EQ(mAsked, 1);   // the main file proposed
  EXPECT_TRUE(Has(lines, "DepTbl")) << Dbbugmenu_All(lines);
}

// The dump only looks: asked for any file, it leaves every file's update
// lists as they were, so that a change still recomputes the calculated
// fields of the other files (and a save keeps sound lists).
TEST_F(DBBugTest, DependencyDumpLeavesEveryUpdateListAsItWas) {
  cDB *db = Add_Sample();
  db->DB_Build_CalcMgr();
  cCalculationFld *twice = Add_Calc(db, kProjects, "Twice", "[Budget] * 2");
  cCalculationFld *dbl = Add_Calc(db, kTasks, "Double", "[Hours] * 2");
  ASSERT_NE(twice, nullptr);
  ASSERT_NE(dbl, nullptr);
  DBCalcMgr *mgr = DB_Get_CalcMgr(db);
  ASSERT_NE(mgr, nullptr);
  const std::vector<std::string> before = Lines_Of(DBBugCmd_CalcModUpdateTbl);
  for (int32_t file : {kTasks, kNotes, kProjects}) {   // the last one asked for holds no Double
    mAnswer = file;
    auto lines = Lines_Of(DBBugCmd_CalcDepTbl);
    EXPECT_TRUE(Has(lines, "DepTbl")) << file << ": " << Dbbugmenu_All(lines);
    EXPECT_FALSE(Has(lines, "_Build_DependencyTbl - aErr = 0")) << file;
    EXPECT_EQ(Lines_Of(DBBugCmd_CalcModUpdateTbl), before) << "after the dump of file " << file;
  }
  // Typed through a record set, as a form or report stores it.
  Type_Into(db, kTasks, kHours, "41");
  EXPECT_DOUBLE_EQ(db->DB_Get_FldVal_Num(kTasks, kTasks, dbl->mFldID, 1), 82.0);
  Type_Into(db, kProjects, kBudget, "100");
  EXPECT_DOUBLE_EQ(db->DB_Get_FldVal_Num(kProjects, kProjects, twice->mFldID, 1), 200.0);
}

// Close DB takes a database from under nothing but the debug menu's own
// use: one a document window shows stays open, current and whole.
TEST_F(DBBugTest, CloseDBRefusesADatabaseADocumentWindowShows) {
  cDB *db = Add_Sample();
  mShown = db;
  auto lines = Lines_Of(DBBugCmd_CloseDB);
  EXPECT_EQ(wDBMgr->mCurDB, db);
  EXPECT_EQ(lines.size(), 1u) << Dbbugmenu_All(lines);
  EXPECT_FALSE(Get_Text(db, kTasks, kTasks, kTitle, 1).empty());   // still readable
  mShown = nullptr;   // its window closed: the menu may close it now
  Do_DB_BugMenu(DBBugCmd_CloseDB);
  EXPECT_EQ(wDBMgr->mCurDB, nullptr);
}

TEST_F(DBBugTest, FileAndFieldDumpsFollowTheTableView) {
  cDB *db = Add_Sample();
  EXPECT_TRUE(Lines_Of(DBBugCmd_File).empty());   // the view shows nothing yet
  DBTblView_Set_DB(&mView, db);
  DBTblView_Set_File(&mView, kTasks);
  auto lines = Lines_Of(DBBugCmd_File);
  ASSERT_GE(lines.size(), 2u) << Dbbugmenu_All(lines);
  EXPECT_EQ(lines[0], "Tasks");
  EXPECT_EQ(lines[1].rfind("RecSrv - LastID = ", 0), 0u);
  lines = Lines_Of(DBBugCmd_FldSrvIOT);
  EXPECT_TRUE(Has(lines, "Fld IOT") && Has(lines, "Hours") && Has(lines, "Fields")) << Dbbugmenu_All(lines);
  lines = Lines_Of(DBBugCmd_LByTbl);
  EXPECT_TRUE(Has(lines, "LByTbl")) << Dbbugmenu_All(lines);
  EXPECT_TRUE(Lines_Of(DBBugCmd_Field).empty());   // no field shown
  DBTblView_Set_Fld(&mView, kTitle);
  lines = Lines_Of(DBBugCmd_Field);
  ASSERT_EQ(lines.size(), 2u) << Dbbugmenu_All(lines);
  EXPECT_EQ(lines[0], "Title");
  EXPECT_EQ(lines[1], "Text (FldType = 2)");
  // Every record ID up to LastID, one value each.
  lines = Lines_Of(DBBugCmd_FieldValues);
  const int32_t last = db->DB_Get_File(kTasks)->mRecSrv->mLastID;
  ASSERT_EQ(lines.size(), static_cast<size_t>(3 + last)) << Dbbugmenu_All(lines);
  EXPECT_EQ(lines[1], "Text");
  EXPECT_EQ(lines[3], Get_Text(db, kTasks, kTasks, kTitle, 1));
  DBTblView_Set_Fld(&mView, kHours);
  lines = Lines_Of(DBBugCmd_FieldValBlk);
  EXPECT_TRUE(Has(lines, "ValTbl")) << Dbbugmenu_All(lines);
}

TEST_F(DBBugTest, TheViewLetsGoOfAClosedDatabase) {
  cDB *db = Add_Sample();
  DBTblView_Set_DB(&mView, db);
  DBTblView_Set_File(&mView, kTasks);
  DBTblView_Set_Fld(&mView, kTitle);
  ASSERT_NE(DBTblView_Fld(&mView), nullptr);
  Do_DB_BugMenu(DBBugCmd_CloseDB);   // closes (and disposes) it
  EXPECT_EQ(DBTblView_DB(&mView), nullptr);
  EXPECT_EQ(DBTblView_File(&mView), nullptr);
  EXPECT_EQ(mView.mFileID, 0);
  for (int16_t cmd : {DBBugCmd_File, DBBugCmd_RecSrv, DBBugCmd_Field, DBBugCmd_FieldValues})
    EXPECT_TRUE(Lines_Of(cmd).empty()) << cmd;
}
