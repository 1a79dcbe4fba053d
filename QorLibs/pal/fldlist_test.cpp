// Tests of the field list's model: loading past deleted fields, the field
// of a line, cell texts and hints, and the drag's decisions on a scripted
// mouse.
#include "fldlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "db_testkit.h"
#include "rectpt.h"

namespace {

cVLT *Pairs(const std::vector<std::pair<uint16_t, uint16_t>> &aPairs) {
  cVLT *t = VLT_New(new cVLT, 4);
  for (auto &p : aPairs) {
    uint16_t w[2] = {p.first, p.second};
    t->VLT_Insert_Line(0, w);
  }
  return t;
}

std::string Fldlist_Cell(const cFldList &aList, int16_t aSector, int32_t aLine, const char *aBefore = "") {
  cStr s(aBefore);
  aList.FldList_Cell_Text(aSector, aLine, &s);
  return Text_Of(s);
}

struct FldListTest : ::testing::Test {
  DocState mDoc;
  cDB *mDB = Sample_DB();
  cFldList mList;
  ~FldListTest() override {
    mList.FldList_Dispose_Lines();
    Disp_Obj(mDB);
  }
};

TEST_F(FldListTest, LoadingSkipsFieldsThatAreGoneAndKeepsTheOrder) {
  auto dtyp = [&](uint16_t aFile, uint16_t aFld) { return mDB->DB_Get_Fld(aFile, aFld)->Fld_Get_DTyp(); };
  mDB->DB_Delete_Fld(kTasks, kHours, false, 0);
  cVLT *pairs = Pairs({{kTasks, kTitle}, {kProjects, kBudget}, {kTasks, kHours}, {9, 1}, {kNotes, 7},
                       {kProjects, kName}, {kTasks, kProject}});
  EXPECT_EQ(mList.FldList_Load(pairs, mDB), 4);
  ASSERT_EQ(mList.FldList_Num_Lines(), 4);
  const struct { uint16_t file, fld; int16_t dtyp; const char *name; } want[] = {
      {kTasks, kTitle, dtyp(kTasks, kTitle), "Title"},
      {kProjects, kBudget, dtyp(kProjects, kBudget), "Budget"},
      {kProjects, kName, dtyp(kProjects, kName), "Name"},
      {kTasks, kProject, dtyp(kTasks, kProject), "Project"},
  };
  for (int32_t i = 1; i <= 4; ++i) {
    FldTblLine l;
    ASSERT_TRUE(mList.FldList_Get_Line(i, &l));
    const auto &w = want[i - 1];
    EXPECT_EQ(l.FileID, w.file) << i;
    EXPECT_EQ(l.FldID, w.fld) << i;
    EXPECT_EQ(l.DTyp, w.dtyp) << i;
    EXPECT_EQ(Fldlist_Cell(mList, 1, i), w.name) << i;
  }
  // Loading again replaces the lines; an empty list leaves none.
  Disp_Obj(pairs);
  pairs = Pairs({{kNotes, kNote}});
  EXPECT_EQ(mList.FldList_Load(pairs, mDB), 1);
  EXPECT_EQ(Fldlist_Cell(mList, 1, 1), "Note");
  Disp_Obj(pairs);
  pairs = Pairs({});
  EXPECT_EQ(mList.FldList_Load(pairs, mDB), 0);
  EXPECT_EQ(mList.FldList_Load(nullptr, mDB), 0);
  Disp_Obj(pairs);
}

// A subclass names its lines itself.
struct QualifiedList : cFldList {
  void FldList_Get_Fld_Name(cStr *aName, cFld *aFld, uint16_t aFileID, uint16_t) override {
    cStr n;
    aFld->Fld_Get_Name(&n);
    aName->Str_Set_CStr(aFileID == kTasks ? "Tasks::" : "?::");
    aName->Str_Append(&n);
  }
};

TEST_F(FldListTest, TheNameComesFromTheOverridableNaming) {
  QualifiedList list;
  cVLT *pairs = Pairs({{kTasks, kHours}});
  list.FldList_Load(pairs, mDB);
  EXPECT_EQ(Fldlist_Cell(list, 1, 1), "Tasks::Hours");
  Disp_Obj(pairs);
}

TEST_F(FldListTest, TheFieldOfALine) {
  cVLT *pairs = Pairs({{kTasks, kTitle}, {kNotes, kTask}});
  mList.FldList_Load(pairs, mDB);
  Disp_Obj(pairs);
  const struct { int32_t line; bool ok; uint16_t file, fld; } cases[] = {
      {0, false, 0, 0},            // no current line
      {1, true, kTasks, kTitle},
      {2, true, kNotes, kTask},
      {3, false, 0, 0},            // the extra empty line
      {-1, false, 0, 0},
  };
  for (const auto &c : cases) {
    uint16_t file = 0, fld = 0;
    EXPECT_EQ(mList.FldList_Get_Field(c.line, &file, &fld), c.ok) << c.line;
    EXPECT_EQ(file, c.file) << c.line;
    EXPECT_EQ(fld, c.fld) << c.line;
  }
}

std::vector<std::string> gTrace;
void Trace(const char *aLine) { gTrace.push_back(aLine); }

TEST_F(FldListTest, CellTextsAndAMissingName) {
  cVLT *pairs = Pairs({{kProjects, kName}, {kTasks, kHours}});
  mList.FldList_Load(pairs, mDB);
  Disp_Obj(pairs);
  EXPECT_EQ(Fldlist_Cell(mList, 2, 1, "old"), "");   // other sectors are empty
  EXPECT_EQ(Fldlist_Cell(mList, 1, 2, "old"), "Hours");
  // A line whose name string is gone traces and leaves the text as it was.
  FldTblLine l;
  ASSERT_TRUE(mList.FldList_Get_Line(1, &l));
  delete l.FieldName;
  l.FieldName = nullptr;
  mList.mLines->VLT_Set_Line(1, &l);
  const uint8_t mode = wBugMode;
  wBugMode = 1;
  gTrace.clear();
  BugMon_Set_Sink(Trace);
  EXPECT_EQ(Fldlist_Cell(mList, 1, 1, "old"), "old");
  BugMon_Set_Sink(nullptr);
  wBugMode = mode;
  ASSERT_EQ(gTrace.size(), 1u);
  EXPECT_NE(gTrace[0].find("aFldTblLine.FieldName = NIL"), std::string::npos) << gTrace[0];
}

TEST_F(FldListTest, HintsDescribeTheFieldAndAreEmptyWithoutOne) {
  cVLT *pairs = Pairs({{kProjects, kBudget}, {kTasks, kTitle}, {kTasks, kProject}});
  mList.FldList_Load(pairs, mDB);
  Disp_Obj(pairs);
  mDB->DB_Delete_Fld(kTasks, kTitle, false, 0);   // deleted after loading
  const struct { int32_t line; const char *hint; } cases[] = {
      {1, "Type: Number"}, {2, ""}, {3, "Type: Link (1)"}, {0, ""}, {4, ""}};
  for (const auto &c : cases) {
    cStr hint("stale");
    mList.FldList_Hint_Text(c.line, &hint);
    EXPECT_EQ(Text_Of(hint), c.hint) << c.line;
  }
}

// ---- the drag ---------------------------------------------------------------

// A mouse that plays a script of positions, one a poll, then releases.
struct ScriptMouse : cFldDragIO {
  std::vector<Pt> mPath;
  size_t mAt = 0;
  std::vector<std::string> mCalls;
  bool FldDrag_Still_Down() override { return mAt < mPath.size(); }
  Pt FldDrag_Mouse() override { return mPath[mAt]; }
  void FldDrag_Set_Cursor(int16_t aCursor) override {
    if (mCalls.empty() || mCalls.back() != "cursor " + std::to_string(aCursor))
      mCalls.push_back("cursor " + std::to_string(aCursor));
  }
  void FldDrag_Feedback(Pt aFrom, Pt aTo) override {
    mCalls.push_back("feedback " + std::to_string(aFrom.x) + "," + std::to_string(aFrom.y) + ">" +
                     std::to_string(aTo.x) + "," + std::to_string(aTo.y));
  }
  void FldDrag_Wait() override { ++mAt; }
};

std::string Join(const std::vector<std::string> &v) {
  std::string s;
  for (const auto &x : v) s += (s.empty() ? "" : "; ") + x;
  return s;
}

TEST(FldListDrag, MovesFeedbackAndDrops) {
  const Rect pnl{100, 100, 260, 400}, target{400, 100, 700, 500}, none{0, 0, 0, 0};
  const Pt start{150, 120};
  const struct {
    const char *what;
    std::vector<Pt> path;
    Rect target;
    bool drop;
    Pt last;
    const char *calls;
  } cases[] = {
      {"released without moving", {start, start, start}, target, false, start, "cursor 538; cursor 503"},
      {"no button at all", {}, target, false, start, "cursor 503"},
      {"dropped on the target",
       {start, {200, 130}, {300, 150}, {450, 200}, {450, 200}},
       target,
       true,
       {450, 200},
       "cursor 538; feedback 0,0>150,120; cursor 539; feedback 0,0>300,150; cursor 538; "
       "feedback 0,0>450,200; cursor 538; cursor 503; feedback 450,200>0,0"},
      {"dropped back inside the list", {{200, 130}, {220, 300}, {180, 250}}, target, false, {180, 250}, nullptr},
      {"dropped outside the target", {{300, 130}, {350, 600}, {390, 620}}, target, false, {390, 620}, nullptr},
      {"no target: nothing takes it", {{300, 130}, {450, 200}, {460, 210}}, none, false, {460, 210}, nullptr},
      {"a target over the list: the list wins", {{200, 130}, {150, 200}, {160, 210}}, Rect{0, 0, 800, 800}, false,
       {160, 210}, nullptr},
  };
  for (const auto &c : cases) {
    ScriptMouse m;
    m.mPath = c.path;
    bool drop = !c.drop;
    Pt last = FldList_Track_Drag(&m, start, pnl, c.target, &drop);
    EXPECT_EQ(drop, c.drop) << c.what;
    EXPECT_TRUE(Pt_Is_Equal(last, c.last)) << c.what << ": " << last.x << "," << last.y;
    if (c.calls) EXPECT_EQ(Join(m.mCalls), c.calls) << c.what;
    // A drag that moved takes its feedback off at the last point, last of all.
    if (Join(m.mCalls).find("feedback") != std::string::npos)
      EXPECT_EQ(m.mCalls.back(), "feedback " + std::to_string(last.x) + "," + std::to_string(last.y) + ">0,0")
          << c.what;
  }
}

}  // namespace
