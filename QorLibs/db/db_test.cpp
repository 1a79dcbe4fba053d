// Tests of the database: values across Link fields, the deletion cascade,
// cycles of Link fields, field type changes and tables, the ID limits, the
// document in memory with its older forms, and hostile documents.
#include "db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "calckeytbl.h"
#include "db_testkit.h"
#include "dbrpt.h"
#include "fldlink.h"
#include "watch.h"

namespace {

struct DBTest : ::testing::Test {
  DocState mDoc;
  cDB *mDB = Sample_DB();
  ~DBTest() override { Disp_Obj(mDB); }
};

TEST_F(DBTest, ValuesFollowLinkFieldsFromTheBaseRecord) {
  struct { uint16_t mBase, mFile, mFld, mRec; const char *mWant; } cases[] = {
      {kNotes, kNotes, kNote, 1, "check rebar"},
      {kNotes, kTasks, kTitle, 2, "Deck"},         // note 2 -> task 2
      {kNotes, kProjects, kName, 3, "Bridge"},     // note 3 -> task 1 -> project 1
      {kTasks, kProjects, kName, 3, "Tunnel"},
      {kProjects, kTasks, kTitle, 1, ""},          // no path from projects to tasks
      {kNotes, kProjects, 99, 1, ""},              // no such field
  };
  for (auto &c : cases)
    EXPECT_EQ(Get_Text(mDB, c.mBase, c.mFile, c.mFld, c.mRec), c.mWant) << c.mBase << " " << c.mFile;
  EXPECT_EQ(mDB->DB_Get_FldVal_Long(kNotes, kTasks, kHours, 2), 120);
  EXPECT_DOUBLE_EQ(mDB->DB_Get_FldVal_Double(kNotes, kProjects, kBudget, 1), 1200.5);
  EXPECT_EQ(mDB->DB_Get_FldVal_Short(kNotes, kProjects, kBudget, 1), NilShort);   // not 2 bytes
  // The plain accessors do not follow links.
  EXPECT_EQ(mDB->DB_Get_FldVal_Num(kTasks, kTasks, kHours, 3), 300);
  EXPECT_EQ(mDB->DB_Get_FldVal_Num(kProjects, kTasks, kBudget, 1), NilDouble);
  EXPECT_TRUE(mDB->DB_Is_FldVal_Nil(kProjects, kTasks, kBudget, 1));
}

TEST_F(DBTest, PutValueNeedsFileAndField) {
  EXPECT_EQ(Put_Text(mDB, 9, 1, 1, "x"), -1);
  EXPECT_EQ(mDB->DB_Put_FldVal(kTasks, 9, 1, FldValRef{}), -1);
  // RecID 0 makes a new record.
  EXPECT_EQ(Put_Text(mDB, kTasks, kTitle, 0, "Paint"), 0);
  EXPECT_EQ(mDB->DB_Get_NumRecs(kTasks), 4);
  EXPECT_EQ(Get_Text(mDB, kTasks, kTasks, kTitle, 4), "Paint");
}

TEST_F(DBTest, DeletingAProjectCascadesWithoutDanglingLinks) {
  cObjVLT *aff = mDB->DB_New_RecTbl(), *del = mDB->DB_New_RecTbl();
  cVLT *vals = VLT_New(new cVLT, 4);
  mDB->DB_Delete_Rec(kProjects, 1, aff, vals, del);
  // Tasks 1 and 2 depend on project 1; note 1 and 2 keep their text with an
  // empty link; note 3 held only its link and goes.
  EXPECT_TRUE(mDB->DB_Is_RecID_Free(kProjects, 1));
  EXPECT_TRUE(mDB->DB_Is_RecID_Free(kTasks, 1));
  EXPECT_TRUE(mDB->DB_Is_RecID_Free(kTasks, 2));
  EXPECT_FALSE(mDB->DB_Is_RecID_Free(kTasks, 3));
  EXPECT_FALSE(mDB->DB_Is_RecID_Free(kNotes, 1));
  EXPECT_FALSE(mDB->DB_Is_RecID_Free(kNotes, 2));
  EXPECT_TRUE(mDB->DB_Is_RecID_Free(kNotes, 3));
  EXPECT_EQ(Get_Text(mDB, kNotes, kNotes, kNote, 1), "check rebar");
  EXPECT_EQ(mDB->DB_Get_FldVal_UShort(kNotes, kNotes, kTask, 1), 0);
  EXPECT_EQ(Dangling_Links(mDB), 0);

  auto ids = [&](cObjVLT *t, uint16_t f) {
    std::vector<uint16_t> out;
    cVLT *l = mDB->DB_Get_File_RecIDs(f, t);
    for (int32_t i = 1; l && i <= l->mNumLines; ++i) out.push_back(*reinterpret_cast<uint16_t *>(l->VLT_Get_LinePtr(i)));
    return out;
  };
  EXPECT_EQ(ids(del, kTasks), (std::vector<uint16_t>{1, 2}));
  EXPECT_EQ(ids(del, kNotes), (std::vector<uint16_t>{3}));
  EXPECT_EQ(ids(aff, kNotes), (std::vector<uint16_t>{1, 2, 3}));
  // Affected values: sorted pairs, a Link field bringing its file's fields.
  uint16_t t = kTasks, h = kHours, f = kProjects, n = kName;
  EXPECT_TRUE(vals->VLT_Find2(2, &t, KeyKind_UShort, 0, &h, KeyKind_UShort, 2, 1, nullptr));
  EXPECT_TRUE(vals->VLT_Find2(2, &f, KeyKind_UShort, 0, &n, KeyKind_UShort, 2, 1, nullptr));
  Disp_Obj(aff);
  Disp_Obj(del);
  Disp_Obj(vals);

  // Deleting again, or a free record, changes nothing.
  Snapshot before = Snapshot_Of(mDB);
  mDB->DB_Delete_Rec(kProjects, 1, nullptr, nullptr, nullptr);
  mDB->DB_Delete_Rec(kProjects, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(Snapshot_Of(mDB), before);
}

TEST_F(DBTest, LinkedByRecordsAreCollectedOnce) {
  cObjVLT *tbl = mDB->DB_New_LinkedBy_RecTbl(kProjects, 1);
  EXPECT_EQ(mDB->DB_Get_File_RecIDs(kTasks, tbl)->mNumLines, 2);
  EXPECT_EQ(mDB->DB_Get_File_RecIDs(kNotes, tbl)->mNumLines, 3);
  Disp_Obj(tbl);
  cObjVLT *empty = nullptr;
  mDB->DB_Delete_Empty_Recs(kNotes, kTask, &empty);
  EXPECT_TRUE(mDB->DB_Is_RecID_Free(kNotes, 3));   // only its link
  EXPECT_EQ(mDB->DB_Get_File_RecIDs(kNotes, empty)->mNumLines, 1);
  Disp_Obj(empty);
}

// A Reverse Link of Projects over the Tasks' Project link shows, for each
// project, how many tasks link to it and their titles, also in a document
// opened by a program that made no database before; a task deleted or the
// link field gone leaves it with what is left.
TEST_F(DBTest, ReverseLinkShowsTheRecordsThatLinkToIt) {
  auto *made = static_cast<cRevLinkFld *>(Add_Fld(mDB, kProjects, FldType_RevLink, "Tasks"));
  ASSERT_NE(made, nullptr);
  made->RevLinkFld_Set_Source(mDB->DB_Get_File(kProjects)->mLByTbl, kTasks, kTitle);
  ASSERT_EQ(made->mLinkFldID, kProject);
  const uint16_t revID = made->mFldID;
  ErrCd err = -9;
  Bytes doc = Doc_Of(mDB, &err);
  ASSERT_EQ(err, 0);
  Disp_Obj(mDB);
  RevLinkFld_Set_Lookup(nullptr);   // a fresh program
  mDB = DB_Of_Doc(doc, &err);
  ASSERT_NE(mDB, nullptr);
  auto *rev = static_cast<cRevLinkFld *>(mDB->DB_Get_Fld(kProjects, revID));
  ASSERT_NE(rev, nullptr);
  auto shown = [&](uint16_t aRecID) {
    cStr text;
    rev->Fld_Val_To_Str(rev->Fld_Get_Val(aRecID, false), nullptr, &text);
    std::string out = Text_Of(text);
    for (int32_t n = 1; n <= rev->mWorkTbl->mNumLines; ++n) {
      cFld *title = rev->RevLinkFld_Get_ShownFld();
      title->Fld_Val_To_Str(rev->RevLinkFld_Get_ShownVal(rev->mWorkTbl, n, false), nullptr, &text);
      out += " " + Text_Of(text);
    }
    return out;
  };
  EXPECT_EQ(shown(1), "2 Piers Deck");
  EXPECT_EQ(shown(2), "1 Bore");
  mDB->DB_Delete_Rec(kTasks, 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(shown(1), "1 Deck");
  mDB->DB_Delete_Fld(kTasks, kProject, true, 0);
  EXPECT_EQ(shown(1), "");
}

// A file deleted whole takes its Link fields out of the files they link
// to: a later file given the same FileID, whose Link field has the same
// FldID, is not taken for one that links there, and deleting a task keeps
// the records of that file, also in a document saved with such a line
// left behind and opened again.
TEST_F(DBTest, ADeletedFileLeavesNoLinkedByLines) {
  mDB->DB_Delete_File(kNotes);
  EXPECT_EQ(mDB->DB_Get_File(kTasks)->mLByTbl->mNumLines, 0);
  cStr name("Items");
  cDBFile *items = mDB->DB_Add_File(0, new cDBFile, &name, true, true);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->mFileID, kNotes);
  Add_Fld(mDB, kNotes, FldType_Text, "Item");
  ASSERT_EQ(Add_Link(mDB, kNotes, "Of", kProjects, true)->mFldID, kTask);
  const uint16_t rec = New_Rec(mDB, kNotes);
  Put_Text(mDB, kNotes, kNote, rec, "survey");
  Put_Link(mDB, kNotes, kTask, rec, 1);
  // A document saved while such a line was left behind still holds it.
  cVLT *lby = mDB->DB_Get_File(kTasks)->mLByTbl;
  const uint16_t stale[2] = {kNotes, kTask};
  ASSERT_TRUE(lby->VLT_Insert_Line(1, stale));
  ErrCd err = -9;
  cDB *back = DB_Of_Doc(Doc_Of(mDB, &err), &err);
  ASSERT_NE(back, nullptr);
  lby->VLT_Delete_Line(1);
  for (cDB *db : {mDB, back}) {
    db->DB_Delete_Rec(kTasks, 1, nullptr, nullptr, nullptr);
    EXPECT_FALSE(db->DB_Is_RecID_Free(kNotes, rec));
    EXPECT_EQ(Get_Text(db, kNotes, kNotes, kNote, rec), "survey");
  }
  Disp_Obj(back);
}

// The words of a trace line: a table row without its column padding.
std::vector<std::string> Words_Of(const std::string &aLine) {
  std::vector<std::string> out;
  size_t at = 0;
  while ((at = aLine.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = aLine.find(' ', at);
    out.push_back(aLine.substr(at, end - at));
    at = end;
  }
  return out;
}

std::string Sizes_Of(cVLT *aTbl) {
  return "BlockSize, NumLines, SizeLine = " + std::to_string(Hdl_Size(aTbl->mData)) + ", " +
         std::to_string(aTbl->mNumLines) + ", " + std::to_string(aTbl->mSizeLine);
}

// Files without a list are left out; RecIDs above 32767 stay unsigned.
TEST_F(DBTest, RecordAndAffectedValueTablesDump) {
  cObjVLT *recs = mDB->DB_New_RecTbl();
  for (uint16_t rec : {40000, 5}) mDB->DB_Add_RecTbl(3, rec, recs);
  mDB->DB_Add_RecTbl(1, 2, recs);
  cVLT *vals = VLT_New(new cVLT, 4);
  mDB->DB_Add_AffVal(vals, 2, 7);
  mDB->DB_Add_AffVal(vals, 1, 65535);
  TraceCapture trace;
  DB_Dump_RecTbl(recs, "AffRecTbl");
  DB_Dump_AffValTbl(vals);
  DB_Dump_RecTbl(nullptr, "None");
  DB_Dump_AffValTbl(nullptr);
  cVLT *one = mDB->DB_Get_File_RecIDs(1, recs), *three = mDB->DB_Get_File_RecIDs(3, recs);
  const std::vector<std::string> want = {
      "AffRecTbl", Sizes_Of(recs), "RecTbl",
      "RecTbl #1", Sizes_Of(one), "RecID", "Line #1 2",
      "RecTbl #3", Sizes_Of(three), "RecID", "Line #1 5", "Line #2 40000",
      "AffValTbl", Sizes_Of(vals), "FileID, FldID", "Line #1 1 65535", "Line #2 2 7",
  };
  ASSERT_EQ(TraceCapture::Lines().size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const std::string &line = TraceCapture::Lines()[i];
    if (want[i].rfind("Line #", 0) == 0)
      EXPECT_EQ(Words_Of(line), Words_Of(want[i])) << line;
    else
      EXPECT_EQ(line, want[i]);
  }
  Disp_Obj(recs);
  Disp_Obj(vals);
}

// A long chain of dependent records in one file (each links to the one
// before): the cascade deletes all of them without deep recursion.
TEST(DBCascade, LongDependentChainInOneFile) {
  DocState doc;
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr name("Chain");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Long, "N");
  Add_Link(db, 1, "Prev", 1, true);
  const int kRecs = 20000;
  for (int i = 1; i <= kRecs; ++i) {
    uint16_t r = New_Rec(db, 1);
    Put_Text(db, 1, 1, r, std::to_string(i).c_str());
    Put_Link(db, 1, 2, r, static_cast<uint16_t>(i - 1));
  }
  Put_Link(db, 1, 2, 1, kRecs);   // and close it into a ring
  db->DB_Delete_Rec(1, 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(db->DB_Get_NumRecs(1), 0);
  Disp_Obj(db);
}

// Files A and B link to each other: every walk ends.
struct CycleTest : ::testing::Test {
  DocState mDoc;
  cDB *mDB = DB_Init_New(new cDB, nullptr, nullptr);
  void SetUp() override {
    for (const char *n : {"A", "B", "C"}) {
      cStr name(n);
      mDB->DB_Add_File(0, new cDBFile, &name, true, true);
    }
    Add_Fld(mDB, 1, FldType_Long, "a");
    Add_Link(mDB, 1, "toB", 2, true);
    Add_Fld(mDB, 2, FldType_Long, "b");
    Add_Link(mDB, 2, "toA", 1, true);
    Add_Fld(mDB, 3, FldType_Long, "c");
    for (uint16_t f : {1, 2}) {
      uint16_t r = New_Rec(mDB, f);
      Put_Text(mDB, f, 1, r, f == 1 ? "10" : "20");
      Put_Link(mDB, f, 2, r, 1);
    }
  }
  ~CycleTest() override { Disp_Obj(mDB); }
};

TEST_F(CycleTest, WalksStopAtAFileOnThePath) {
  EXPECT_EQ(Get_Text(mDB, 1, 2, 1, 1), "20");
  EXPECT_EQ(Get_Text(mDB, 2, 1, 1, 1), "10");
  EXPECT_EQ(Get_Text(mDB, 3, 1, 1, 1), "");   // no path to C

  cVLT *tbl = VLT_New(new cVLT, 4);
  mDB->DB_Collect_FldTbl(1, 1, tbl, 0, nullptr);
  EXPECT_EQ(tbl->mNumLines, 2);   // a, then B's b; B's link back to A ends
  mDB->DB_Collect_Linked_FileIDs(1, tbl, 0, nullptr);
  EXPECT_EQ(tbl->mNumLines, 2);
  Disp_Obj(tbl);

  cVLT *flds = mDB->DB_Build_FldTbl(nullptr, 0, 1, 1, 0, false, 30000, nullptr);
  ASSERT_NE(flds, nullptr);
  EXPECT_EQ(flds->mNumLines, 2);
  Disp_Obj(flds);
  flds = mDB->DB_Build_FldTbl(nullptr, 0, 1, 1, 0, false, 1, nullptr);
  EXPECT_EQ(flds->mNumLines, 2);   // depth 1: the Link field itself is listed
  Disp_Obj(flds);

  cVLT *vals = VLT_New(new cVLT, 4);
  mDB->DB_Add_AffFld(1, 2, vals);
  EXPECT_EQ(vals->mNumLines, 4);
  Disp_Obj(vals);

  mDB->DB_Delete_Rec(1, 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(mDB->DB_Get_NumRecs(1) + mDB->DB_Get_NumRecs(2), 0);
}

// The affected fields of a save: a Link field brings its linked file's
// fields; the list is ascending and each pair is in it once, whatever order
// the fields were added in.
TEST_F(DBTest, AffectedFieldsAreOneSortedSetInAnyOrder) {
  using Pairs = std::vector<std::pair<uint16_t, uint16_t>>;
  auto collect = [&](const Pairs &aAdd) {
    cVLT *vals = FldPair_New_List();
    for (const auto &p : aAdd) mDB->DB_Add_AffFld(p.first, p.second, vals);
    Pairs out;
    for (int32_t i = 1; i <= vals->mNumLines; ++i) out.push_back({FldPair_At(vals, i).mFileID, FldPair_At(vals, i).mFldID});
    Disp_Obj(vals);
    return out;
  };
  Pairs forward = collect({{kProjects, kName}, {kTasks, kTitle}, {kTasks, kHours}, {kTasks, kProject}, {kNotes, kNote}});
  Pairs backward = collect({{kNotes, kNote}, {kTasks, kProject}, {kTasks, kHours}, {kTasks, kTitle}, {kProjects, kName},
                            {kTasks, kTitle}});
  EXPECT_EQ(forward, backward);
  for (size_t i = 1; i < forward.size(); ++i) EXPECT_LT(forward[i - 1], forward[i]);
  EXPECT_NE(std::find(forward.begin(), forward.end(), std::make_pair(uint16_t(kProjects), uint16_t(kBudget))), forward.end())
      << "the linked project's fields are affected through the task's Link field";
}

TEST_F(DBTest, FieldTablesExpandLinksInPlace) {
  cVLT *t = mDB->DB_Build_FldTbl(nullptr, 0, kNotes, 1, 0, false, 3, nullptr);
  std::vector<std::pair<uint16_t, uint16_t>> got;
  for (int32_t i = 1; i <= t->mNumLines; ++i) {
    uint16_t w[3];
    t->VLT_Get_Line(i, w);
    got.push_back({w[0], w[1]});
  }
  EXPECT_EQ(got, (std::vector<std::pair<uint16_t, uint16_t>>{{3, 1}, {2, 1}, {2, 2}, {1, 1}, {1, 2}}));
  // Inserting at line 1 keeps the same order in front of what was there.
  t = mDB->DB_Build_FldTbl(t, 0, kTasks, 1, 1, false, 1, nullptr);
  uint16_t w[3];
  t->VLT_Get_Line(3, w);
  EXPECT_EQ(w[1], kProject);
  EXPECT_EQ(w[2], FldType_Link);
  EXPECT_EQ(t->mNumLines, 8);
  Disp_Obj(t);
  EXPECT_EQ(mDB->DB_Build_FldTbl(nullptr, 0, 9, 1, 0, false, 3, nullptr), nullptr);
}

TEST_F(DBTest, FieldNamesAndTypeChanges) {
  uint16_t file = 0, fld = 0;
  cStr hours("Hours");
  EXPECT_TRUE(mDB->DB_Find_Fld_By_Name(&hours, &file, &fld));
  EXPECT_EQ(file, kTasks);
  EXPECT_EQ(fld, kHours);
  Add_Fld(mDB, kNotes, FldType_Long, "Hours1");
  mDB->DB_Make_Unique_FldName(&hours);
  EXPECT_EQ(Text_Of(hours), "Hours2");
  cStr fresh("Fresh");
  mDB->DB_Make_Unique_FldName(&fresh);
  EXPECT_EQ(Text_Of(fresh), "Fresh");

  // Number to text keeps every value as its text; text to number drops
  // texts that are not numbers; position and ID stay.
  cFld *text = mDB->DB_Change_FldType(kProjects, kBudget, FldType_Text, DB_Convert_FldVals);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(mDB->DB_Get_Fld(kProjects, kBudget), text);
  EXPECT_EQ(mDB->DB_Get_File(kProjects)->DBFile_Get_FldID_At_Pos(2), kBudget);
  EXPECT_EQ(Get_Text(mDB, kProjects, kProjects, kBudget, 1), "1,200.50");   // as the number showed it
  Put_Text(mDB, kProjects, kBudget, 2, "lots");
  mDB->DB_Change_FldType(kProjects, kBudget, FldType_Number, DB_Convert_FldVals);
  EXPECT_DOUBLE_EQ(mDB->DB_Get_FldVal_Double(kProjects, kProjects, kBudget, 1), 1200.5);
  EXPECT_TRUE(mDB->DB_Is_FldVal_Nil(kProjects, kProjects, kBudget, 2));
  EXPECT_EQ(Text_Of(mDB->DB_Get_Fld(kProjects, kBudget)->mName), "Budget");

  // A Link field that changes type leaves its file's linked-by table.
  mDB->DB_Change_FldType(kNotes, kTask, FldType_Long, nullptr);
  EXPECT_EQ(mDB->DB_Get_File(kTasks)->mLByTbl->mNumLines, 0);
  EXPECT_EQ(Get_Text(mDB, kNotes, kTasks, kTitle, 1), "");
  mDB->DB_Delete_Fld(kTasks, kProject, true, 0);
  EXPECT_EQ(mDB->DB_Get_File(kProjects)->mLByTbl->mNumLines, 0);
}

// The new column is sized from a sample of the first records; values
// after the sample that are much longer or shorter, deleted records and
// empty values in it still come out as each number's own text.
TEST_F(DBTest, ConversionOverSamplesThatMisleadTheSize) {
  struct Case {
    const char *name;
    double (*value)(int);
  } cases[] = {
      {"short first", [](int i) { return i < 40 ? double(i % 7) : 123456789.25 + i; }},
      {"long first", [](int i) { return i < 40 ? 987654321.5 + i : double(i % 3); }},
      {"empty and deleted first", [](int i) { return i < 40 ? NilDouble : i * 1.5; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    cDB *db = Sample_DB();
    cFld *num = Add_Fld(db, kNotes, FldType_Number, c.name);
    ASSERT_NE(num, nullptr);
    cDBFile *file = db->DB_Get_File(kNotes);
    std::vector<std::pair<uint16_t, std::string>> want;
    for (int i = 0; i < 700; ++i) {
      uint16_t rec = i < 3 ? static_cast<uint16_t>(i + 1) : New_Rec(db, kNotes);
      ASSERT_NE(rec, 0);
      double v = c.value(i);
      if (!Fld_Double_Is_Nil(v)) file->DBFile_Put_FldVal(num->mFldID, rec, FldValRef_Make(nullptr, 0, &v, 8));
      want.emplace_back(rec, Get_Text(db, kNotes, kNotes, num->mFldID, rec));
    }
    for (int i = 3; i < 30; i += 4) db->DB_Delete_Rec(kNotes, want[size_t(i)].first, nullptr, nullptr, nullptr);
    cFld *text = db->DB_Change_FldType(kNotes, num->mFldID, FldType_Text, DB_Convert_FldVals);
    ASSERT_NE(text, nullptr);
    for (size_t i = 0; i < want.size(); ++i) {
      bool gone = i >= 3 && i < 30 && (i - 3) % 4 == 0;
      if (gone) continue;
      ASSERT_EQ(Get_Text(db, kNotes, kNotes, text->mFldID, want[i].first), want[i].second) << "record " << want[i].first;
    }
    Disp_Obj(db);
  }
}

// Every kind of field the database makes is a Link field exactly when
// its class is one.
TEST_F(DBTest, LinkFieldsAreKnownByTheirClass) {
  for (int16_t t = FldType_Var; t <= FldType_Hyperlink; ++t) {
    cStr name("F");
    cFld *fld = Fld_Finish_New(mDB->DB_New_Fld(t), &name, true, true);
    if (!fld) continue;
    EXPECT_EQ(DBFile_As_LinkFld(fld), dynamic_cast<cLinkFld *>(fld)) << "type " << t;
    EXPECT_EQ(DBFile_As_LinkFld(fld) != nullptr, t == FldType_Link) << "type " << t;
    Disp_Obj(fld);
  }
  EXPECT_EQ(DBFile_As_LinkFld(nullptr), nullptr);
}

TEST_F(DBTest, WorkingFieldsAndDefaultFormats) {
  // A copy of a field for the setup dialogs, outside the file's server.
  cFld *copy = mDB->DB_New_BfFld(mDB->DB_Get_Fld(kTasks, kHours), 0, 0, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->mFldType, FldType_Long);
  EXPECT_EQ(Text_Of(copy->mName), "Hours");
  Disp_Obj(copy);
  cFld *fresh = mDB->DB_New_BfFld(nullptr, kTasks, 0, FldType_Date);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Text_Of(fresh->mName), "BfFld");
  EXPECT_EQ(fresh->mFldID, 4);   // the ID the file would give next, not taken
  EXPECT_EQ(mDB->DB_Get_Fld(kTasks, 4), nullptr);
  EXPECT_NE(Add_Fld(mDB, kTasks, FldType_Long, "Next")->mFldID, 0);
  Disp_Obj(fresh);

  struct { int16_t mType; int16_t mW0, mW1; } fmts[] = {
      {FldType_Date, 3, 2}, {FldType_Duration, 3, 2}, {FldType_Time, 1, 0}, {FldType_Text, 0, 0}, {FldType_Link, 0, 0}};
  for (auto &f : fmts) {
    DBFmt fmt = mDB->DB_Get_Dflt_Fmt(f.mType);
    EXPECT_EQ(fmt.mW[0], f.mW0) << f.mType;
    EXPECT_EQ(fmt.mW[1], f.mW1) << f.mType;
  }
  NumFmt want, got;
  NumFmt_Init_Dflt(&want, 2);
  DBFmt fmt = mDB->DB_Get_Dflt_Fmt(FldType_Number);
  std::memcpy(&got, fmt.mW, sizeof got);
  EXPECT_EQ(got.decimals, 2);
  EXPECT_EQ(got.thousands, want.thousands);
}

TEST_F(DBTest, FullServersRefuseWithError600AndKeepEveryValue) {
  cDBFile *tasks = mDB->DB_Get_File(kTasks);
  tasks->mRecSrv->mMaxVal = 4;
  EXPECT_EQ(New_Rec(mDB, kTasks), 4);
  EXPECT_EQ(New_Rec(mDB, kTasks), 0);
  EXPECT_EQ(tasks->mErr, ErrNoFreeID);
  Snapshot before = Snapshot_Of(mDB);
  EXPECT_EQ(Put_Text(mDB, kTasks, kTitle, 0, "lost?"), ErrNoFreeID);
  EXPECT_EQ(Snapshot_Of(mDB), before);

  tasks->mFldSrv->mMaxVal = 3;
  EXPECT_EQ(Add_Fld(mDB, kTasks, FldType_Long, "More"), nullptr);
  EXPECT_EQ(mDB->mErr, ErrNoFreeID);
  mDB->mFileSrv->mMaxVal = 3;
  cStr name("More");
  EXPECT_EQ(mDB->DB_Add_File(0, new cDBFile, &name, true, true), nullptr);
  EXPECT_EQ(mDB->mErr, ErrNoFreeID);
  EXPECT_EQ(Snapshot_Of(mDB), before);
}

TEST(DBLimit, The65535thRecordIsTheLast) {
  DocState doc;
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr name("Big");
  cDBFile *file = db->DB_Add_File(0, new cDBFile, &name, true, true);
  for (int32_t i = 1; i <= DB_Max_ID; ++i) ASSERT_EQ(file->DBFile_New_RecID(), i);
  EXPECT_EQ(file->DBFile_New_RecID(), 0);
  EXPECT_EQ(file->mErr, ErrNoFreeID);
  EXPECT_EQ(file->DBFile_Get_NumRecs(), DB_Max_ID);
  Disp_Obj(db);
}

// ---- the document in memory --------------------------------------------------

TEST_F(DBTest, DocumentRoundTripKeepsEveryValue) {
  cStr rptName("Schedule");
  ASSERT_NE(mDB->DB_New_Rpt(new cDBRpt, &rptName, kTasks, 0), nullptr);
  Snapshot before = Snapshot_Of(mDB);
  ErrCd err = -9;
  Bytes doc = Doc_Of(mDB, &err);
  ASSERT_EQ(err, 0);
  cDB *back = DB_Of_Doc(doc, &err);
  ASSERT_EQ(err, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Snapshot_Of(back), before);
  EXPECT_EQ(Get_Text(back, kNotes, kProjects, kName, 3), "Bridge");
  cDBRpt *rpt = back->DB_Get_Rpt(1);
  ASSERT_NE(rpt, nullptr);
  EXPECT_EQ(rpt->mDB, back);
  EXPECT_EQ(rpt->mBaseFileID, kTasks);
  EXPECT_EQ(back->DB_Get_File(kTasks)->mDB, back);
  EXPECT_EQ(Doc_Of(back), doc);   // written again byte for byte
  // The reader leaves the default header in force.
  EXPECT_EQ(wSwap, 0);
  EXPECT_EQ(wDocHdr.LibVers[0], 0);
  Disp_Obj(back);
}

// A document whose root block (the tag block behind the 28-byte header)
// is replaced by the database's flat image, as library version 1 held it.
Bytes With_Old_Root(const Bytes &aDoc) {
  Fixture fx(false);
  fx.mB.assign(aDoc.begin(), aDoc.begin() + 28);
  fx.U32(DB_Image_Size).U16(DB_Type);
  for (int i = 2; i < DB_Image_Size; ++i) fx.U8(0);
  fx.mB.insert(fx.mB.end(), aDoc.begin() + 28 + 6, aDoc.end());
  return fx.mB;
}

// An empty database at the library versions that gate its members: below 5
// no one-to-many word, below 8 no command-table word; the later ones are
// not read at all.
TEST(DBDoc, LibraryVersionGates) {
  DocState doc;
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  Bytes full = Doc_Of(db);
  Disp_Obj(db);
  struct { int16_t mLib; size_t mDrop; } cases[] = {{10, 0}, {8, 0}, {7, 4}, {5, 4}, {4, 8}, {2, 8}, {1, 8}};
  for (auto &c : cases) {
    Bytes b(full.begin(), full.end() - static_cast<long>(c.mDrop));
    b[14] = static_cast<uint8_t>(c.mLib);
    if (c.mLib < DB_Flds_LibVers) b = With_Old_Root(b);
    ErrCd err = -9;
    cDB *back = DB_Of_Doc(b, &err);
    EXPECT_EQ(err, 0) << c.mLib;
    ASSERT_NE(back, nullptr) << c.mLib;
    EXPECT_EQ(back->mFileSrv->mLastID, 0);
    EXPECT_EQ(Doc_Of(back), full) << "saved in the current form";
    Disp_Obj(back);
  }
  // Cut off anywhere, the same document fails cleanly.
  for (size_t n = 0; n < full.size(); ++n) {
    ErrCd err = 0;
    cDB *back = DB_Of_Doc(Bytes(full.begin(), full.begin() + static_cast<long>(n)), &err);
    EXPECT_EQ(back, nullptr) << n;
    EXPECT_NE(err, 0) << n;
  }
}

TEST_F(DBTest, HostileDocumentsFailCleanly) {
  Bytes doc = Doc_Of(mDB);
  // Cut at every length, and every byte flipped: no crash, no leak, and a
  // read that succeeds still answers sane lookups.
  for (size_t n = 0; n < doc.size(); n += 7) {
    ErrCd err = 0;
    cDB *back = DB_Of_Doc(Bytes(doc.begin(), doc.begin() + static_cast<long>(n)), &err);
    EXPECT_EQ(back, nullptr) << n;
  }
  for (size_t i = 28; i < doc.size(); ++i) {
    Bytes b = doc;
    b[i] ^= 0xFF;
    cDB *back = DB_Of_Doc(b);
    if (back) {
      Snapshot_Of(back);
      Dangling_Links(back);
      back->DB_Delete_Rec(kProjects, 1, nullptr, nullptr, nullptr);
    }
    Disp_Obj(back);
  }
  EXPECT_EQ(wSwap, 0);
}

// Under library version 1 the root block must be the whole flat image: the
// tag alone of the later form, or an image cut short, is refused.
TEST(DBDoc, OldRootShorterThanItsImageIsRefused) {
  DocState doc;
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  Bytes full = Doc_Of(db);
  Disp_Obj(db);
  full[14] = 1;
  ErrCd err = 0;
  EXPECT_EQ(DB_Of_Doc(full, &err), nullptr) << "the tag block of the later form";
  EXPECT_EQ(err, ErrStream);
  Bytes old = With_Old_Root(full);
  for (int32_t len : {4, 18, DB_Image_Size - 1}) {
    Bytes cut(old.begin(), old.begin() + 28);
    Fixture fx(false);
    fx.U32(static_cast<uint32_t>(len));
    cut.insert(cut.end(), fx.mB.begin(), fx.mB.end());
    cut.insert(cut.end(), old.begin() + 32, old.begin() + 32 + len);
    cut.insert(cut.end(), old.begin() + 32 + DB_Image_Size, old.end());
    err = 0;
    EXPECT_EQ(DB_Of_Doc(cut, &err), nullptr) << len;
    EXPECT_EQ(err, ErrStream) << len;
  }
  cDB *back = DB_Of_Doc(old, &err);
  EXPECT_EQ(err, 0);
  EXPECT_NE(back, nullptr) << "the whole image";
  Disp_Obj(back);
}

TEST(DBDoc, ARootThatIsNotADatabaseIsRefused) {
  DocState doc;
  cVLT *t = VLT_New(new cVLT, 2);
  cMemRWBf *buf = MemRWBf_Make(64, true);
  DBFPkg_Write_Doc(buf, t);
  Bytes b(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  Disp_Obj(t);
  ErrCd err = 0;
  EXPECT_EQ(DB_Of_Doc(b, &err), nullptr);
  EXPECT_EQ(err, ErrStream);
}

}  // namespace

// What a window holds is told when the database deletes or replaces it:
// a record (and the records its deletion takes with it), a field deleted
// or retyped, a report, every record at once, the database itself; nothing
// else is told.
namespace {
std::vector<std::string> gTold;
void Note_Told(void *aWho, const void *, uint32_t aID, int16_t) {
  gTold.push_back(std::string(static_cast<const char *>(aWho)) + (aID ? " " + std::to_string(aID) : ""));
}
}  // namespace

TEST(DBWatch, DeletedAndReplacedThingsTellTheirWatchers) {
  enum Act { kDelRec, kDelAll, kDelFld, kRetype, kDelRpt, kDispose };
  const struct {
    const char *mWhat;
    Act mAct;
    std::vector<std::string> mTold;
  } cases[] = {
      {"a record, and the one that depends on it", kDelRec, {"rec 2", "rec 3"}},
      {"every record", kDelAll, {"rec 2", "rec 3", "other 4"}},
      {"a field", kDelFld, {"field"}},
      {"a field retyped in place", kRetype, {"field"}},
      {"a report", kDelRpt, {"report"}},
      {"the database", kDispose, {"db"}},
  };
  static char rec[] = "rec", fld[] = "field", other[] = "other", rpt[] = "report", dbw[] = "db";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mWhat);
    DocState doc;
    cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
    cStr name("Tasks");
    db->DB_Add_File(0, new cDBFile, &name, true, true);
    Add_Fld(db, 1, FldType_Long, "N");
    Add_Fld(db, 1, FldType_Long, "M");
    Add_Link(db, 1, "Prev", 1, true);
    for (int i = 1; i <= 4; ++i) New_Rec(db, 1);
    Put_Link(db, 1, 3, 3, 2);   // record 3 depends on record 2
    cStr rname("Costs");
    cDBRpt *report = db->DB_New_Rpt(new cDBRpt, &rname, 1, 0);
    ASSERT_NE(report, nullptr);
    cDBFile *file = db->DB_Get_File(1);
    gTold.clear();
    for (uint32_t r : {2u, 3u}) Watch_Add(rec, file, r, Note_Told);
    Watch_Add(fld, db->DB_Get_Fld(1, 1), 0, Note_Told);
    Watch_Add(other, db->DB_Get_Fld(1, 2), 0, Note_Told);
    Watch_Add(other, file, 4, Note_Told);
    Watch_Add(rpt, report, 0, Note_Told);
    Watch_Add(dbw, db, 0, Note_Told);
    switch (c.mAct) {
      case kDelRec: db->DB_Delete_Rec(1, 2, nullptr, nullptr, nullptr); break;
      case kDelAll: db->DB_Delete_All_Recs(); break;
      case kDelFld: db->DB_Delete_Fld(1, 1, false, 0); break;
      case kRetype: ASSERT_NE(db->DB_Change_FldType(1, 1, FldType_Text, DB_Convert_FldVals), nullptr); break;
      case kDelRpt: db->DB_Delete_Rpt(report->mRptID); break;
      case kDispose: break;
    }
    if (c.mAct != kDispose) {
      EXPECT_EQ(gTold, c.mTold);
      gTold.clear();
    }
    for (void *w : {static_cast<void *>(rec), static_cast<void *>(fld), static_cast<void *>(other),
                    static_cast<void *>(rpt)})
      Watch_Drop(w);
    Disp_Obj(db);
    if (c.mAct == kDispose) EXPECT_EQ(gTold, c.mTold);
    EXPECT_EQ(Watch_Count_Of(dbw), 0);
  }
}
