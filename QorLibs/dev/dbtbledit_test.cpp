// The table viewer's changes on the sample database: names typed on
// file and field lines, values typed on record lines, records deleted
// (free IDs left alone), a type change, a link target and a formula.
#include "dbtbledit.h"

#include <gtest/gtest.h>

#include <string>

#include "bug.h"
#include "db_testkit.h"
#include "dbcalcmgr.h"

namespace {
struct DBTblEditTest : ::testing::Test {
  DocState mDoc;
  cDB *mDB = nullptr;
  void SetUp() override { mDB = Sample_DB(); }
  void TearDown() override { Disp_Obj(mDB); }
  std::string File_Name(int32_t aLine) {
    cStr name;
    mDB->DB_Get_File(DBTbl_FileID_At(mDB, aLine))->DBFile_Get_Name(&name);
    return Text_Of(name);
  }
  cDBFile *File(uint16_t aID) { return mDB->DB_Get_File(aID); }
};
}  // namespace

TEST_F(DBTblEditTest, NamesTypedOnFileLines) {
  ASSERT_EQ(DBTbl_Num_Files(mDB), 3);
  uint16_t show = 9;
  struct Case {
    int32_t line;
    const char *text;
    int32_t files;        // afterwards
    const char *name;     // of the line afterwards (null: no such line)
    bool shows;           // the field table moves to the new file
  } cases[] = {
      {4, "", 3, nullptr, false},           // the extra line, empty: nothing
      {2, "Jobs", 3, "Jobs", false},        // a rename
      {1, "", 3, "Untitled", false},        // empty: "Untitled"
      {4, "Costs", 4, "Costs", true},       // the extra line: a new file at the end
  };
  for (const Case &c : cases) {
    cStr text(c.text);
    EXPECT_TRUE(DBTbl_End_File_Edit(mDB, c.line, &text, &show)) << c.text;
    EXPECT_EQ(DBTbl_Num_Files(mDB), c.files) << c.text;
    if (c.name) EXPECT_EQ(File_Name(c.line), c.name);
    EXPECT_EQ(show != 0, c.shows) << c.text;
  }
  EXPECT_EQ(show, DBTbl_FileID_At(mDB, 4));
  // Ctrl-click between lines 1 and 2: an "Untitled" file at line 2.
  ASSERT_NE(DBTbl_Insert_File(mDB, 2), 0);
  EXPECT_EQ(DBTbl_Num_Files(mDB), 5);
  EXPECT_EQ(File_Name(2), "Untitled");
  EXPECT_EQ(File_Name(3), "Jobs");
}

TEST_F(DBTblEditTest, NamesTypedOnFieldLines) {
  cDBFile *tasks = File(kTasks);
  uint16_t show = 0;
  cStr empty(""), due("Due");
  EXPECT_TRUE(DBTbl_End_Fld_Edit(mDB, tasks, 4, &empty, &show));
  EXPECT_EQ(DBTbl_Num_Flds(tasks), 3);
  EXPECT_TRUE(DBTbl_End_Fld_Edit(mDB, tasks, 4, &due, &show));
  ASSERT_EQ(DBTbl_Num_Flds(tasks), 4);
  cFld *added = tasks->DBFile_Get_Fld(show);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->mFldType, FldType_Text);
  EXPECT_EQ(Text_Of(added->mName), "Due");
  EXPECT_TRUE(DBTbl_End_Fld_Edit(mDB, tasks, 1, &empty, &show));
  EXPECT_EQ(Text_Of(tasks->DBFile_Get_Fld(DBTbl_FldID_At(tasks, 1))->mName), "Untitled");
  const uint16_t ins = DBTbl_Insert_Fld(mDB, tasks, 1);
  ASSERT_NE(ins, 0);
  EXPECT_EQ(DBTbl_FldID_At(tasks, 1), ins);
  EXPECT_EQ(tasks->DBFile_Get_Fld(ins)->mFldType, FldType_Integer);
  // Without a file nothing happens and nothing is refused.
  EXPECT_TRUE(DBTbl_End_Fld_Edit(mDB, nullptr, 1, &due, &show));
}

TEST_F(DBTblEditTest, ValuesTypedTakeTheirRecordIntoUse) {
  cDBFile *tasks = File(kTasks);
  cFld *hours = tasks->DBFile_Get_Fld(kHours);
  const int32_t last = tasks->mRecSrv->mLastID;
  cStr seven("7"), bad("seven");
  // A record of the file.
  EXPECT_TRUE(DBTbl_End_Val_Edit(mDB, hours, 2, &seven));
  EXPECT_EQ(Get_Text(mDB, kTasks, kTasks, kHours, 2), "7");
  // The line after LastID: a new record ID taken into use.
  EXPECT_TRUE(DBTbl_End_Val_Edit(mDB, hours, last + 1, &seven));
  EXPECT_EQ(tasks->mRecSrv->mLastID, last + 1);
  int32_t line = 0;
  EXPECT_FALSE(tasks->DBFile_Is_RecID_Free(static_cast<uint16_t>(last + 1), &line));
  EXPECT_EQ(Get_Text(mDB, kTasks, kTasks, kHours, static_cast<uint16_t>(last + 1)), "7");
  // A free ID is taken into use again.
  DBCPan_Delete_Record(mDB, tasks, 3);
  ASSERT_TRUE(tasks->DBFile_Is_RecID_Free(3, &line));
  EXPECT_TRUE(DBTbl_End_Val_Edit(mDB, hours, 3, &seven));
  EXPECT_FALSE(tasks->DBFile_Is_RecID_Free(3, &line));
  // A text the field refuses stores nothing.
  EXPECT_FALSE(DBTbl_End_Val_Edit(mDB, hours, 2, &bad));
  EXPECT_EQ(Get_Text(mDB, kTasks, kTasks, kHours, 2), "7");
  EXPECT_FALSE(DBTbl_End_Val_Edit(mDB, hours, 0, &seven));
}

TEST_F(DBTblEditTest, DeletingAFreeRecordIDDoesNothing) {
  cDBFile *tasks = File(kTasks);
  DBCPan_Delete_Record(mDB, tasks, 3);
  int32_t line = 0;
  ASSERT_TRUE(tasks->DBFile_Is_RecID_Free(3, &line));
  const int32_t freeLines = tasks->mRecSrv->mFreeVLT ? tasks->mRecSrv->mFreeVLT->mNumLines : 0;
  const Snapshot before = Snapshot_Of(mDB);
  for (int32_t id : {3, 0, 999}) DBCPan_Delete_Record(mDB, tasks, id);
  EXPECT_EQ(tasks->mRecSrv->mFreeVLT ? tasks->mRecSrv->mFreeVLT->mNumLines : 0, freeLines);
  EXPECT_EQ(Snapshot_Of(mDB), before);
  // A new record takes ID 3 once, and no second record gets it too.
  const uint16_t a = tasks->DBFile_New_RecID();
  const uint16_t b = tasks->DBFile_New_RecID();
  EXPECT_NE(a, b);
}

TEST_F(DBTblEditTest, DeletingARecordTakesItsDependentsAndTracesThem) {
  std::vector<std::string> lines;
  static std::vector<std::string> *sLines;
  sLines = &lines;
  wBugMode = 1;
  BugMon_Set_Sink([](const char *aLine) { sLines->emplace_back(aLine); });
  DBCPan_Delete_Record(mDB, File(kTasks), 1);   // notes 1 and 3 depend on task 1
  BugMon_Set_Sink(nullptr);
  wBugMode = 0;
  int32_t line = 0;
  EXPECT_TRUE(File(kTasks)->DBFile_Is_RecID_Free(1, &line));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "DBCPan_Delete_Record - RecID = 2, 1");
  bool titled = false;
  for (const std::string &l : lines) titled = titled || l == "AffRecTbl";
  EXPECT_TRUE(titled);
}

TEST_F(DBTblEditTest, ATypeChangeKeepsTheFieldsPlaceAndValues) {
  cFld *hours = mDB->DB_Get_Fld(kTasks, kHours);
  const std::string was = Get_Text(mDB, kTasks, kTasks, kHours, 1);
  cStr name("Effort");
  cFld *now = DBTbl_Change_Fld(mDB, hours, &name, FldType_Text);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->mFldType, FldType_Text);
  EXPECT_EQ(now->mFldID, kHours);
  EXPECT_EQ(DBTbl_FldID_At(File(kTasks), 2), kHours);
  EXPECT_EQ(Text_Of(now->mName), "Effort");
  EXPECT_EQ(Get_Text(mDB, kTasks, kTasks, kHours, 1), was);
  cStr empty("");
  EXPECT_EQ(DBTbl_Change_Fld(mDB, now, &empty, FldType_Text), now);   // a rename only
  EXPECT_EQ(Text_Of(now->mName), "Untitled");
}

TEST_F(DBTblEditTest, ALinkTargetMovesAndItsOwnFileOnlyClears) {
  cFld *link = mDB->DB_Get_Fld(kNotes, kTask);
  ASSERT_EQ(link->Fld_As_Link()->mLinkFileID, kTasks);
  DBTbl_Set_Link_Target(mDB, link, kProjects);
  EXPECT_EQ(link->Fld_As_Link()->mLinkFileID, kProjects);
  int32_t line = 0;
  uint16_t fileID = kNotes, fldID = kTask;
  EXPECT_FALSE(File(kTasks)->mLByTbl->VLT_Find2(1, &fileID, KeyKind_UShort, 0, &fldID, KeyKind_UShort, 2, 1, &line));
  EXPECT_TRUE(File(kProjects)->mLByTbl->VLT_Find2(1, &fileID, KeyKind_UShort, 0, &fldID, KeyKind_UShort, 2, 1, &line));
  DBTbl_Set_Link_Target(mDB, link, kNotes);
  EXPECT_EQ(link->Fld_As_Link()->mLinkFileID, 0);
  EXPECT_FALSE(File(kProjects)->mLByTbl->VLT_Find2(1, &fileID, KeyKind_UShort, 0, &fldID, KeyKind_UShort, 2, 1, &line));
}

TEST_F(DBTblEditTest, AFormulaIsSetAndItsValuesRecalculated) {
  mDB->DB_Build_CalcMgr();
  cCalculationFld *calc = Add_Calc(mDB, kTasks, "Double", nullptr);
  ASSERT_NE(calc, nullptr);
  cStr good("[Hours] * 2"), broken("[Hours] * (");
  EXPECT_TRUE(DBTbl_Set_Formula(mDB, calc, &good));
  const double hours = mDB->DB_Get_FldVal_Num(kTasks, kTasks, kHours, 1);
  EXPECT_EQ(mDB->DB_Get_FldVal_Num(kTasks, kTasks, calc->mFldID, 1), hours * 2);
  EXPECT_FALSE(DBTbl_Set_Formula(mDB, calc, &broken));
  // A field without a formula object takes nothing and may be left.
  EXPECT_TRUE(DBTbl_Set_Formula(mDB, mDB->DB_Get_Fld(kTasks, kHours), &good));
}
