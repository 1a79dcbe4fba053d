// The report model: defaults and print formats, views and the update codes
// fanned out to them, columns with their view-column numbering, locked
// columns, titles and widths, fields that change, display lines with their
// heights and the master list of a subset, and the record list buffer.
#include <gtest/gtest.h>

#include "printobj.h"
#include "rpt_testkit.h"
#include "srptlrbf.h"

namespace {

TEST(SRpt, DefaultsAndPrintFormats) {
  cTestRpt *r = New_Rpt();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CurWindRect.left, 0x7FFF);
  EXPECT_EQ(r->BaseUnits, 3);
  EXPECT_EQ(r->NumSchdlCols, 26);
  EXPECT_EQ(r->SnapCount[1], 15);
  EXPECT_EQ(r->SnapUnits[1], 9);
  EXPECT_EQ(r->SnapUnits[4], 3);
  EXPECT_EQ(r->UnitWth[1], 72);
  EXPECT_EQ(r->WorkWeek[WW_DayEnd], 1020);
  EXPECT_EQ(r->SchdlStart.mDay, Date_Get_Today() - 31);
  EXPECT_EQ(r->TimePerSum, nullptr);
  EXPECT_FALSE(r->SRpt_Has_TimePerSums());
  ASSERT_NE(r->ColSum, nullptr);
  EXPECT_EQ(r->ColSum->Rpt, r);
  EXPECT_EQ(r->MstrRecDisTbl, r->RecDisTbl);
  EXPECT_EQ(r->MstrTotHthLines, NilLong);
  struct Case {
    int16_t fmt;
    uint16_t flags;
    uint8_t border;
    int16_t top, left, bottom, right;
  } cases[] = {{0, 0x1003, 0, 0, 0, 0, 0}, {1, 0x1800, 1, 101, 53, 53, 53}, {2, 0x100A, 0, 0, 0, 0, 0}};
  for (const Case &c : cases) {
    r->CurPrtFmt = c.fmt;
    PrtFmt f;
    r->SRpt_Get_CurPrtFmt(&f);
    EXPECT_EQ(f.PrtFlags, c.flags) << c.fmt;
    EXPECT_EQ(f.ShowBorder, c.border) << c.fmt;
    EXPECT_EQ((f.PrtFlags >> 3) & 0xFF, c.fmt == 2 ? 1 : 0) << c.fmt;   // pages across
    EXPECT_EQ(r->SRpt_Get_Border_Space(1, 96), c.top) << c.fmt;
    EXPECT_EQ(r->SRpt_Get_Border_Space(2, 96), c.left) << c.fmt;
    EXPECT_EQ(r->SRpt_Get_Border_Space(3, 96), c.bottom) << c.fmt;
    EXPECT_EQ(r->SRpt_Get_Border_Space(4, 96), c.right) << c.fmt;
    EXPECT_EQ(r->SRpt_Get_Border_Space(5, 96), 0);
    EXPECT_EQ(r->SRpt_Is_Not_PrtFmt1(), c.fmt != 1);
  }
  int16_t kind, color, wth;
  cSRpt::SRpt_Get_Dflt_GridPen(false, 0, &kind, &color, &wth);
  EXPECT_EQ(kind * 100 + color * 10 + wth, 201);
  cSRpt::SRpt_Get_Dflt_GridPen(false, 1 << 5, &kind, &color, &wth);
  EXPECT_EQ(kind * 100 + color * 10 + wth, 181);
  cSRpt::SRpt_Get_Dflt_GridPen(true, 0, &kind, &color, &wth);
  EXPECT_EQ(wth, -1);
  Disp_Obj(r);
}

TEST(SRpt, UpdateCodesFanOutToOpenViews) {
  cTestRpt *r = New_Rpt();
  r->SRpt_Update_SREs(1, 1);   // no views: nothing
  EXPECT_EQ(r->SRpt_Get_SRE(1), nullptr);
  r->SRpt_Add_SRE(nullptr);
  EXPECT_EQ(r->SRETbl, nullptr);
  FakeView a, b, closed;
  closed.mOpen = false;
  r->SRpt_Add_SRE(&a);
  r->SRpt_Add_SRE(&closed);
  r->SRpt_Add_SRE(&b);
  EXPECT_EQ(r->SRpt_Get_SRE(3), &b);
  EXPECT_EQ(r->ColSum->View, &b);
  struct Case {
    int16_t layout, redraw;
    std::vector<std::string> calls;
  } cases[] = {
      {1, 1, {"layout", "inval 1"}}, {4, 1, {"rebuild 1", "layout", "inval 1"}}, {1, 0, {"layout"}},
      {0, 3, {"inval 3"}},           {9, 6, {}},                              {3, 5, {"layout", "inval 5"}},
  };
  for (const Case &c : cases) {
    a.mCalls.clear();
    b.mCalls.clear();
    r->SRpt_Update_SREs(c.layout, c.redraw);
    EXPECT_EQ(a.mCalls, c.calls) << c.layout << "," << c.redraw;
    EXPECT_EQ(b.mCalls, c.calls) << c.layout << "," << c.redraw;
  }
  EXPECT_TRUE(closed.mCalls.empty());
  // The current date moves with an invalidation before and after.
  a.mCalls.clear();
  r->SRpt_Set_CurDate(16000, 600);
  EXPECT_EQ(a.mCalls, (std::vector<std::string>{"inval 3", "inval 3"}));
  r->ShowCurDate = 0;
  a.mCalls.clear();
  r->SRpt_Set_CurDate(16001, 600);
  EXPECT_TRUE(a.mCalls.empty());
  a.mCalls.clear();
  r->SRpt_Set_UnitWth(30, true);
  EXPECT_EQ(a.mCalls, (std::vector<std::string>{"rebuild 1", "layout", "inval 1"}));
  r->SRpt_Lines_Changed_From(7);
  EXPECT_EQ(a.mCalls.back(), "from 7");
  r->SRpt_Remove_SRE(&b);
  EXPECT_EQ(r->ColSum->View, &a);   // the sums move to a view still open
  r->SRpt_Remove_SRE(&closed);
  EXPECT_NE(r->SRETbl, nullptr);
  r->SRpt_Remove_SRE(&a);
  EXPECT_EQ(r->SRETbl, nullptr);
  EXPECT_EQ(r->ColSum->View, nullptr);
  Disp_Obj(r);
}

TEST(SRpt, ViewColumnsNumberReportAndScheduleColumnsTogether) {
  cTestRpt *r = New_Rpt();
  for (int i = 0; i < 3; ++i) r->SRpt_Add_FldCol(1, 0, int32_t(MaxLong));
  struct Case {
    int32_t view;
    int16_t kind;
    int32_t num;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {27, 2, 26}, {28, 1, 2}, {29, 1, 3}, {30, 0, 0}};
  for (const Case &c : cases) {
    int32_t n = -1;
    EXPECT_EQ(r->SRpt_Get_ColKind(c.view, &n), c.kind) << c.view;
    EXPECT_EQ(n, c.num) << c.view;
  }
  EXPECT_EQ(r->SRpt_Get_NumViewCols(), 29);
  EXPECT_EQ(r->SRpt_Get_ViewColNum(2), 28);
  EXPECT_EQ(r->SRpt_Get_SchdlViewCol(26), 27);
  EXPECT_EQ(r->SRpt_Get_After_SchdlViewCol(), 28);
  EXPECT_EQ(r->SRpt_Get_ViewCols_Wth(1, 29), 48 * 3 + 26 * 28);
  EXPECT_EQ(r->SRpt_Get_ViewCols_Wth(5, 28), 23 * 28 + 48);
  EXPECT_EQ(r->SRpt_Get_LLckWth(1), 48);
  EXPECT_EQ(r->SRpt_Get_RLckWth(0), 0);
  EXPECT_EQ(r->SRpt_Get_ScrlRptColsWth(), 96);
  Rect size;
  r->SRpt_Get_Size(&size);
  EXPECT_EQ(size.right, 48 * 3 + 26 * 28 + 1);
  EXPECT_EQ(size.bottom, 32 + 2 + 16 + 2 + 1);   // the two bands, no lines
  r->SchdlBeforeRptCol = 0;
  for (int32_t v = 1; v <= 3; ++v) {
    int32_t n = 0;
    EXPECT_EQ(r->SRpt_Get_ColKind(v, &n), 1);
    EXPECT_EQ(n, v);
  }
  EXPECT_EQ(r->SRpt_Get_NumViewCols(), 3);
  Disp_Obj(r);
}

TEST(SRpt, InsertingAndRemovingColumnsMovesLocksAndTheBand) {
  cTestRpt *r = New_Rpt();
  FakeView v;
  r->SRpt_Add_SRE(&v);
  uint16_t a = r->SRpt_Add_FldCol(1, 0, int32_t(MaxLong)), b = r->SRpt_Add_FldCol(1, 0, int32_t(MaxLong));
  uint16_t c = r->SRpt_Add_FldCol(1, 0, NilLong);
  EXPECT_EQ(Shorts_Of(r->ColDisTbl), (std::vector<uint16_t>{a, b}));
  r->SRpt_Insert_DisCol(c, 30, 1, true);   // leftwards onto column 1: after it, and locked
  EXPECT_EQ(Shorts_Of(r->ColDisTbl), (std::vector<uint16_t>{a, c, b}));
  EXPECT_EQ(r->NumLLckCols, 2);
  EXPECT_EQ(r->SchdlBeforeRptCol, 3);
  EXPECT_EQ(v.mCalls, (std::vector<std::string>{"shift 1", "layout", "inval 1"}));
  r->SRpt_Remove_DisCol(1, true);
  EXPECT_EQ(Shorts_Of(r->ColDisTbl), (std::vector<uint16_t>{c, b}));
  EXPECT_EQ(r->NumLLckCols, 1);
  EXPECT_EQ(r->SchdlBeforeRptCol, 2);
  r->SRpt_Insert_DisCol(a, 1, 10, false);   // at a schedule column: the first scrolling place
  EXPECT_EQ(Shorts_Of(r->ColDisTbl), (std::vector<uint16_t>{c, a, b}));
  EXPECT_EQ(r->NumLLckCols, 1);
  r->SRpt_Remove_DisCol(5, true);   // a schedule column: ignored
  EXPECT_EQ(r->SRpt_Num_DisCols(), 3);
  r->SRpt_Delete_ViewCol(r->SRpt_Get_ViewColNum(3), false, false);
  EXPECT_EQ(r->SRpt_Get_ColRec(b), nullptr);
  EXPECT_EQ(r->SRpt_Add_FldCol(1, 0, NilLong), b);   // the freed line is taken again
  r->SRpt_Remove_SRE(&v);
  Disp_Obj(r);
}

// An inserted blank column is wide enough for its one-word title, which
// would otherwise be broken inside the word.
TEST(SRpt, BlankColumnsKeepTheirTitleWhole) {
  cDB *db = Sample_DB();
  cTestRpt *r = New_Rpt(db, kTasks);
  r->SRpt_Add_FldCol(kTasks, kHours, int32_t(MaxLong));
  Add_Fld(db, kNotes, FldType_Text, "Untitled");
  r->SRpt_Add_BlankCol(30, 1, false);   // leftwards onto column 1: after it
  ASSERT_EQ(r->SRpt_Num_DisCols(), 2);
  cStr title;
  r->SRpt_Get_DisCol_Title(2, &title);
  EXPECT_EQ(Text_Of(title), "Untitled1");
  EXPECT_EQ(r->SRpt_Get_ColWth(2), 9 * 7 + 7);
  TStyle stl = r->SRpt_Get_Col_TInfo(2);
  EXPECT_EQ(RptMsr_Wrapped_Lines(stl, title, r->SRpt_Get_ColWth(2) + 1), 1);
  Disp_Obj(r);
  Disp_Obj(db);
}

TEST(SRpt, TitlesWidthsAndFieldChanges) {
  cDB *db = Sample_DB();
  cTestRpt *r = New_Rpt(db, kTasks);
  uint16_t blank = r->SRpt_Add_FldCol(kTasks, 0, int32_t(MaxLong));
  cStr t;
  r->SRpt_Get_Col_Title(blank, &t);
  EXPECT_EQ(Text_Of(t), "Untitled");
  Add_Fld(db, kNotes, FldType_Text, "Untitled");
  Add_Fld(db, kNotes, FldType_Text, "Untitled1");
  uint16_t second = r->SRpt_Add_FldCol(kTasks, 0, int32_t(MaxLong));
  r->SRpt_Get_Col_Title(second, &t);
  EXPECT_EQ(Text_Of(t), "Untitled2");
  uint16_t hours = r->SRpt_Add_FldCol(kTasks, kHours, int32_t(MaxLong));
  r->SRpt_Get_Col_Title(hours, &t);
  EXPECT_EQ(Text_Of(t), "Hours");
  EXPECT_EQ(r->SRpt_Get_ColRec(hours)->DataTInfo.mHAlign, db->DB_Get_Fld(kTasks, kHours)->Fld_Get_Align());
  EXPECT_EQ(r->SRpt_Get_Col_DataWth(1), 192);   // no field: text
  int32_t pos = r->SRpt_Get_ColPos(hours);
  EXPECT_EQ(r->SRpt_Get_Col_DataWth(pos), 8 * 7);   // " 888.88 " at 7 pixels
  cStr start("Start Date");
  r->SRpt_Get_ColRec(blank)->UseFldName = 0;
  r->SRpt_Get_ColRec(blank)->Title->Str_Set(&start);
  EXPECT_EQ(r->SRpt_Get_Col_HdgWth(1), 5 * 7 + 7);
  EXPECT_EQ(r->SRpt_Get_Col_NaturalWth(1), 192);
  // A heading of two wrapped lines sets the top band's height.
  r->SRpt_Calc_HdgHths(false);
  EXPECT_EQ(r->TopScaleHth, 2 * 14);   // "Start" / "Date", as high as the two scale lines
  EXPECT_EQ(r->SRpt_Get_TopLineTbl()->ScaleLineTbl_Get_Line(1)->Hth, 14);
  r->SRpt_Get_ColRec(blank)->ColWth = 20;
  r->SRpt_Calc_HdgHths(false);
  EXPECT_GT(r->TopScaleHth, 2 * 14);
  // A type change keeps the column; a deletion removes it.
  r->SRpt_Fld_Changed(kTasks, kHours, 0, true, false, 0);
  EXPECT_NE(r->SRpt_Get_ColRec(hours), nullptr);
  EXPECT_EQ(r->SRpt_Get_ColRec(hours)->FldID, kHours);
  r->SRpt_Fld_Changed(kTasks, kHours, 0, false, true, 0x100);   // flagged: the columns are left
  EXPECT_NE(r->SRpt_Get_ColRec(hours), nullptr);
  r->SRpt_Fld_Changed(kTasks, kHours, 0, false, true, 0);
  EXPECT_EQ(r->SRpt_Get_ColRec(hours), nullptr);
  EXPECT_EQ(r->SRpt_Get_ColPos(hours), 0);
  Disp_Obj(r);
  Disp_Obj(db);
}

// A column of a linked file finds its records through that file's Link
// field to the report's file. When the field is deleted the column follows
// the next such field, or none: never a later field that took its FldID.
TEST(SRpt, ALinkedColumnFollowsItsFileWhenTheLinkFieldGoes) {
  for (bool second : {true, false}) {
    cDB *db = Sample_DB();
    cTestRpt *r = New_Rpt(db, kProjects);
    r->SRpt_Set_RecID(1, 1, false, false);
    uint16_t col = r->SRpt_Add_FldCol(kTasks, kHours, int32_t(MaxLong));
    ASSERT_EQ(r->SRpt_Get_ColRec(col)->LnkFldID, kProject);
    cLinkFld *sponsor = second ? Add_Link(db, kTasks, "Sponsor", kProjects, false) : nullptr;
    if (sponsor) Put_Link(db, kTasks, sponsor->mFldID, 3, 1);
    db->DB_Delete_Fld(kTasks, kProject, false, 0);
    r->SRpt_Fld_Changed(kTasks, kProject, FldType_Link, false, true, 0);
    // The freed FldID taken by a Link field to another file, every task
    // naming note 1.
    cLinkFld *other = Add_Link(db, kTasks, "Note", kNotes, false);
    ASSERT_NE(other, nullptr);
    if (!second) {
      ASSERT_EQ(other->mFldID, kProject);
    }
    for (uint16_t t = 1; t <= 3; ++t) Put_Link(db, kTasks, other->mFldID, t, 1);
    cVLT *list = VLT_New(new cVLT, 2);
    EXPECT_EQ(r->SRpt_Get_Col_RecID(1, col, list), second ? 1 : 0) << second;
    EXPECT_EQ(Shorts_Of(list), second ? std::vector<uint16_t>{3} : std::vector<uint16_t>{}) << second;
    Disp_Obj(list);
    Disp_Obj(r);
    Disp_Obj(db);
  }
}

TEST(SRpt, DisplayLinesKeepTheirTotalHeight) {
  cTestRpt *r = New_Rpt();
  r->SRpt_Insert_RecID(4, 1, false, false, false);
  EXPECT_EQ(r->TotHthLines, 20);
  r->SRpt_Set_RecID(6, 2, false, false);
  r->SRpt_Set_RecID(9, 5, false, false);   // lines 3 and 4 become blank
  EXPECT_EQ(Shorts_Of(r->RecDisTbl), (std::vector<uint16_t>{4, 6, 0, 0, 9}));
  EXPECT_EQ(r->TotHthLines, 20 + 20 + 3 * 20);
  FakeView v;
  r->SRpt_Add_SRE(&v);
  r->SRpt_Set_RecID(7, 3, false, true);   // an existing line: no height, no redraw
  EXPECT_TRUE(v.mCalls.empty());
  r->SRpt_Remove_Line(9, false, false, true);
  r->Delete_Record(0, 0, false, true);
  EXPECT_TRUE(v.mCalls.empty());
  EXPECT_EQ(r->SRpt_Get_RecID(0), 0);
  EXPECT_EQ(r->SRpt_Get_RecID(6), 0);
  r->mHths = {0, 35};
  r->SRpt_Recount_TotHth(false);
  EXPECT_EQ(r->TotHthLines, 20 + 35 + 3 * 20);
  r->SRpt_Remove_Line(2, false, false, true);
  EXPECT_EQ(r->TotHthLines, 20 + 3 * 20);
  EXPECT_EQ(v.mCalls, (std::vector<std::string>{"layout"}));
  r->SRpt_Set_DefLineHth(30, true, false);   // the one blank line grows
  EXPECT_EQ(r->TotHthLines, 20 + 3 * 20 + 10);
  r->SRpt_Set_DefLineHth(30, true, false);
  r->SRpt_Set_DefLineHth(10, false, false);
  EXPECT_EQ(r->TotHthLines, 90);
  r->SRpt_Reset_Lines();
  EXPECT_EQ(r->SRpt_Get_NumLines(), 0);
  EXPECT_EQ(r->TotHthLines, 0);
  r->SRpt_Remove_SRE(&v);
  Disp_Obj(r);
}

// A subset shows lines 2 and 5 of the master list {1, 2, 0, 0, 5, 0}.
cTestRpt *Subset_Rpt() {
  cTestRpt *r = New_Rpt();
  for (uint16_t id : {2, 0, 5, 0}) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, id);
  r->TotHthLines = 80;
  r->MstrRecDisTbl = VLT_New(new cVLT, 2);
  for (uint16_t id : {1, 2, 0, 0, 5, 0}) r->MstrRecDisTbl->VLT_Insert_Value(r->MstrRecDisTbl->mNumLines + 1, id);
  r->MstrTotHthLines = 120;
  return r;
}

TEST(SRpt, SubsetLinesMapToTheMasterList) {
  struct Case {
    int32_t line, master;
    bool found;
  } cases[] = {{1, 2, true}, {2, 3, true}, {3, 5, true}, {4, 6, true}};
  cTestRpt *r = Subset_Rpt();
  for (const Case &c : cases) {
    int32_t m = c.line;
    EXPECT_EQ(r->SRpt_Mstr_LNum(&m), c.found) << c.line;
    EXPECT_EQ(m, c.master) << c.line;
  }
  r->SRpt_Set_RecID(8, 2, true, false);   // the blank line under 2 is master line 3
  EXPECT_EQ(Shorts_Of(r->MstrRecDisTbl), (std::vector<uint16_t>{1, 2, 8, 0, 5, 0}));
  r->SRpt_Insert_RecID(9, 1, false, true, false);
  EXPECT_EQ(Shorts_Of(r->MstrRecDisTbl), (std::vector<uint16_t>{9, 1, 2, 8, 0, 5, 0}));
  EXPECT_EQ(r->MstrTotHthLines, 140);
  r->SRpt_Remove_Line(4, false, true, false);   // record 5
  EXPECT_EQ(Shorts_Of(r->MstrRecDisTbl), (std::vector<uint16_t>{9, 1, 2, 8, 0, 0}));
  EXPECT_EQ(Shorts_Of(r->RecDisTbl), (std::vector<uint16_t>{9, 2, 8, 0}));
  r->SRpt_Set_RecID(7, 6, true, false);   // past the end: the master list grows the same
  EXPECT_EQ(Shorts_Of(r->MstrRecDisTbl), (std::vector<uint16_t>{9, 1, 2, 8, 0, 0, 0, 7}));
  FakeView v;
  r->SRpt_Add_SRE(&v);
  r->SRpt_Restore_Lines(false, true);
  EXPECT_FALSE(r->SRpt_Has_Subset());
  EXPECT_EQ(Shorts_Of(r->RecDisTbl), (std::vector<uint16_t>{9, 1, 2, 8, 0, 0, 0, 7}));
  EXPECT_EQ(r->TotHthLines, 160);
  EXPECT_EQ(v.mCalls, (std::vector<std::string>{"rebuild 1", "layout", "inval 2"}));
  r->SRpt_Remove_SRE(&v);
  Disp_Obj(r);
  // Without a subset, also-master changes nothing more.
  cTestRpt *plain = New_Rpt();
  plain->SRpt_Insert_RecID(3, 1, false, true, false);
  EXPECT_EQ(plain->MstrRecDisTbl, plain->RecDisTbl);
  EXPECT_EQ(plain->MstrTotHthLines, NilLong);
  Disp_Obj(plain);
}

// A record saved through the report's buffer takes its blank line; one the
// save deletes leaves its line.
TEST(SRpt, TheRecordListBufferPutsSavedRecordsOnTheirLines) {
  cDB *db = Sample_DB();
  cTestRpt *r = New_Rpt(db, kProjects);
  db->DB_Add_Rpt(r, 1);
  r->SRpt_Set_RecID(1, 1, false, false);
  r->SRpt_Set_RecID(0, 2, false, false);   // a blank line
  cSRptLRBf *buf = r->SRpt_New_LRBf(kProjects);
  ASSERT_NE(buf, nullptr);
  buf->LRBf_New_Rec(false);
  r->SRpt_Bind_LRBf(buf, 2, 1, 0);
  EXPECT_EQ(buf->DisLNum, 2);
  EXPECT_EQ(buf->Rpt, r);
  cStr name("Viaduct");
  EXPECT_TRUE(buf->LRBf_Put_FldVal_Str(kProjects, kName, nullptr, &name));
  EXPECT_TRUE(buf->LRBf_Save_If_Changed());
  uint16_t rec = r->SRpt_Get_RecID(2);
  EXPECT_NE(rec, 0);
  EXPECT_EQ(Get_Text(db, kProjects, kProjects, kName, rec), "Viaduct");
  Bytes s = Stream_Of(buf);
  EXPECT_GE(s.size(), 12u);
  Disp_Obj(buf);
  db->DB_Delete_Rpt(r->mRptID);
  Disp_Obj(db);
}

// A print object that counts how often it was set up, and a report that
// makes its page setup of that class.
int gPrintInits = 0;
class cCountedPrintObj : public cPrintObj {
 public:
  void Obj_Init() override {
    ++gPrintInits;
    cPrintObj::Obj_Init();
  }
};
class cCountedPrintRpt : public cTestRpt {
 public:
  cObj *SRpt_New_PrintObj() override { return new cCountedPrintObj; }
};

bool Letter_Page(cObj *, Rect *aPaper, Rect *aUsable) {
  *aPaper = {-24, -24, 792, 1032};
  *aUsable = {0, 0, 768, 1008};
  return true;
}

// The print object a report makes when its pages are first measured is a
// finished one, set up with the default printer, and is made only once.
TEST(SRpt, APrintObjectMadeForThePagesIsSetUp) {
  cStr name("Plan");
  auto *r = static_cast<cCountedPrintRpt *>(SRpt_Finish_New(new cCountedPrintRpt, &name, nullptr, 1));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mPrintObj, nullptr);
  gPrintInits = 0;
  SRpt_Install_PageRects(Letter_Page);
  Rect paper{}, usable{}, page{};
  EXPECT_TRUE(r->SRpt_Get_Page_Rects(&paper, &usable, &page));
  EXPECT_TRUE(r->SRpt_Get_Page_Rects(&paper, &usable, &page));
  SRpt_Install_PageRects(nullptr);
  EXPECT_NE(r->mPrintObj, nullptr);
  EXPECT_EQ(gPrintInits, 1);
  EXPECT_EQ(page.right, 768);
  Disp_Obj(r);
}

}  // namespace

// A record buffer bound to a line's saved record changes only the field put
// (the task keeps the project its dependent link needs).
TEST(SRptLRBf, StoresIntoTheLinesRecord) {
  cDB *db = Sample_DB();
  uint16_t project = New_Rec(db, kProjects), rec = New_Rec(db, kTasks);
  Put_Text(db, kProjects, kName, project, "Bridge");
  Put_Text(db, kTasks, kTitle, rec, "Piers");
  Put_Text(db, kTasks, kHours, rec, "40");
  Put_Link(db, kTasks, kProject, rec, project);
  cTestRpt *r = New_Rpt(db, kTasks);
  r->RecDisTbl->VLT_Insert_Value(1, uint32_t(rec));
  cSRptLRBf *buf = r->SRpt_New_LRBf(kTasks);
  ASSERT_NE(buf, nullptr);
  r->SRpt_Bind_LRBf(buf, 1, 0, rec);
  cStr hours("75");
  EXPECT_TRUE(buf->LRBf_Put_FldVal_Str(kTasks, kHours, nullptr, &hours));
  EXPECT_TRUE(buf->LRBf_Save_If_Changed());
  EXPECT_EQ(Get_Text(db, kTasks, kTasks, kTitle, rec), "Piers");
  EXPECT_EQ(Get_Text(db, kTasks, kTasks, kHours, rec), "75");
  EXPECT_EQ(r->SRpt_Get_RecID(1), rec);
  Disp_Obj(buf);
  Disp_Obj(r);
  Disp_Obj(db);
}
