// The report view's layout and pagination: the window layout's records,
// rectangles and tables worked out by hand, the edge cases of narrow and low
// windows and blank rows, the full size beyond 16-bit coordinates, the three
// print formats' page-break tables (3 x 2 sheets across first, a line taller
// than a sheet, breaks, Fit to Pages with and without room, a centred Wall
// Chart), and random reports on pages down to one pixel that must tile.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "rpt_seed_testkit.h"
#include "rpt_testkit.h"
#include "srelayout.h"
#include "wrkcal.h"

namespace {

// A report that asks for a page break after the lines in mBreaks.
class cBreakRpt : public cTestRpt {
 public:
  std::set<int32_t> mBreaks;
  bool SRpt_Line_Query(int32_t aLine) override { return mBreaks.count(aLine) > 0; }
};

struct Srelayout_Shape : LayoutShape {
  int16_t topHth = 0, botHth = 0;
  int sumRows = 0;   // time-period sum rows (with a schedule)
};

cBreakRpt *Srelayout_Make_Rpt(const Srelayout_Shape &s) {
  cStr name("Plan");
  auto *r = static_cast<cBreakRpt *>(SRpt_Finish_New(new cBreakRpt, &name, nullptr, 1));
  Fix_Layout(r, s);
  r->ShowTopScale = s.topHth > 0;
  r->TopScaleHth = s.topHth;
  r->ShowColSums = s.botHth > 0;
  r->BotScaleHth = s.botHth;
  if (s.sumRows > 0) {
    r->TimePerSum = TimePerSum_New(new cTimePerSum, r);
    r->ShowTimePerSums = 1;
    for (int i = 0; i < s.sumRows; ++i) r->TimePerSum->TimePerSum_Add_New_Row(MaxLong, int16_t(i == 0 ? 4 : 6));
  }
  return r;
}

// A print format with no margins, borders, repeats or flags but those given.
PrtFmt Plain_Fmt(int16_t aType, uint16_t aFlags) {
  PrtFmt f = {};
  f.PrtFmtType = aType;
  f.PrtFlags = aFlags;
  return f;
}

std::vector<int16_t> Shorts16(cVLT *t) {
  std::vector<int16_t> out;
  for (int32_t i = 1; t && i <= t->mNumLines; ++i) {
    int16_t v;
    t->VLT_Get_Line(i, &v);
    out.push_back(v);
  }
  return out;
}

std::string Srelayout_R(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Three report columns of 50, 60 and 70 with four schedule columns of 10
// before the second; the first column locked; five lines of 20; a top
// heading of 30 and a bottom heading of 16.
Srelayout_Shape Srelayout_Sample() {
  Srelayout_Shape s;
  s.cols = {50, 60, 70};
  s.lines = {0, 0, 0, 0, 0};
  s.schdlBefore = 2;
  s.numSchdl = 4;
  s.llck = 1;
  s.topHth = 30;
  s.botHth = 16;
  return s;
}

TEST(SRELayout, WindowLayoutByHand) {
  cBreakRpt *r = Srelayout_Make_Rpt(Srelayout_Sample());
  struct Case {
    int32_t colOrigin;
    int16_t colOffset;
    int32_t lineOrigin;
    int16_t lineOffset;
    const char *rpt, *scrl, *schdl;
    int32_t schdlCol;
    int16_t schdlOff;
    std::vector<int16_t> firstTops;
  } cases[] = {
      // Centred: 221 pixels in 400; lines 1..13 visible, the 13th cut.
      {2, 0, 1, 0, "90,0,311,300", "140,0,311,300", "140,0,181,300", 1, 0, {32, 52, 72}},
      // Scrolled three pixels into the third schedule column and five
      // pixels into line 3.
      {4, 3, 3, 5, "101,0,299,300", "151,0,299,300", "151,0,169,300", 3, 3, {27, 47, 67}},
  };
  for (const Case &c : cases) {
    cSRELayout v;
    v.Rpt = r;
    v.ColOrigin = c.colOrigin;
    v.ColOffset = c.colOffset;
    v.LineOrigin = c.lineOrigin;
    v.LineOffset = c.lineOffset;
    v.SRE_Layout_View({0, 0, 400, 300});
    SCOPED_TRACE(c.rpt);
    EXPECT_EQ(v.NumViewCols, 7);
    EXPECT_EQ(v.NumViewLines, 15);
    EXPECT_EQ(Srelayout_R(v.RptRect), c.rpt);
    EXPECT_EQ(Srelayout_R(v.ColRect[1]), c.scrl);
    EXPECT_EQ(Srelayout_R(v.SchdlRect[1]), c.schdl);
    EXPECT_EQ(v.SchdlCol[1], c.schdlCol);
    EXPECT_EQ(v.SchdlOffset[1], c.schdlOff);
    EXPECT_EQ(v.hView.Align, 0);
    EXPECT_EQ(Srelayout_R(v.HdgRect[0]), std::to_string(v.RptRect.left) + ",0," + std::to_string(v.RptRect.right) + ",31");
    EXPECT_EQ(Srelayout_R(v.HdgRect[1]), std::to_string(v.RptRect.left) + ",283," + std::to_string(v.RptRect.right) + ",300");
    // The lines end one pixel above the bottom heading's separator.
    EXPECT_EQ(v.LinesRect.top, 32);
    EXPECT_EQ(v.LinesRect.bottom, 282);
    EXPECT_EQ(v.vView.Lines.TopLine, c.lineOrigin);
    std::vector<int16_t> tops = Shorts16(v.LinesTbl);
    ASSERT_GE(tops.size(), 3u);
    EXPECT_EQ(std::vector<int16_t>(tops.begin(), tops.begin() + 3), c.firstTops);
    EXPECT_EQ(int32_t(tops.size()), v.vView.Lines.LastLine - v.vView.Lines.TopLine + 2);
    EXPECT_GE(tops.back(), v.LinesRect.bottom - 1);
    EXPECT_EQ(v.FirstDrawLine, 1);
    // Column edges: neighbours share their border pixel; the schedule run
    // is passed over at once.
    ColEdges e[3];
    ASSERT_EQ(v.ColsTbl->mNumLines, 3);
    for (int i = 0; i < 3; ++i) v.ColsTbl->VLT_Get_Line(i + 1, &e[i]);
    EXPECT_EQ(e[0].Left, v.RptRect.left);
    EXPECT_EQ(e[0].Right, v.RptRect.left + 51);
    EXPECT_EQ(e[1].Left, v.SchdlRect[1].right - 1);
    EXPECT_EQ(e[2].Left, e[1].Right - 1);
    EXPECT_EQ(e[2].Right, v.RptRect.right);
  }
  {
    cSRELayout v;
    v.Rpt = r;
    v.SRE_Layout_View({0, 0, 400, 300});
    EXPECT_EQ(v.vView.Lines.BotLine, 13);
    EXPECT_EQ(v.vView.Lines.HthLines, 249);
    int32_t vv, vt, hv, ht;
    v.SRE_Get_SBar_Sizes(&vv, &vt, &hv, &ht);
    EXPECT_EQ(vv, 249);
    EXPECT_EQ(vt, 100 + 200);
    EXPECT_EQ(hv, 399 - 50 + 1);   // made even
    EXPECT_EQ(ht, 170);
  }
  Disp_Obj(r);
}

TEST(SRELayout, GroupColumnsAndScheduleX) {
  cBreakRpt *r = Srelayout_Make_Rpt(Srelayout_Sample());
  r->SRpt_Schdl_Changed();
  r->NumSchdlCols = 4;
  cSRELayout v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 400, 300});
  struct {
    int16_t group;
    int32_t ref, first, last;
  } groups[] = {{1, 1, 1, 1}, {2, 6, 2, 3}, {2, 7, 2, 3}, {3, 7, 0, 0}};
  for (auto g : groups) {
    int32_t first = -1, last = -1;
    v.SRE_Get_Group_Cols(g.group, g.ref, &first, &last);
    EXPECT_EQ(first * 100 + last, g.first * 100 + g.last) << g.group << " " << g.ref;
  }
  // The schedule's x and date-time agree from the scrolling group's left
  // edge; a date far beyond the schedule answers the largest x.
  DateTime d = r->SRpt_SchdlCol_To_DateTime(2);
  EXPECT_EQ(v.SRE_DateTime_To_X(2, d), v.SchdlRect[1].left + 10);
  EXPECT_EQ(v.SRE_X_To_DateTime(2, int16_t(v.SchdlRect[1].left + 10)).mDay, d.mDay);
  EXPECT_EQ(v.SRE_DateTime_To_X(2, DateTime{d.mDay + 400000, 0}), 0x7FFF);
  EXPECT_EQ(v.SRE_X_To_DateTime(2, NilShort).mDay, NilLong);
  r->SchdlBeforeRptCol = 0;
  EXPECT_EQ(v.SRE_DateTime_To_X(2, d), NilShort);
  Disp_Obj(r);
}

// The time-period sums sit between the lines and the bottom heading, each
// band with its separator above.
TEST(SRELayout, SumsBetweenLinesAndBottomHeading) {
  Srelayout_Shape s = Srelayout_Sample();
  s.sumRows = 2;
  cBreakRpt *r = Srelayout_Make_Rpt(s);
  int32_t sums = r->TimePerSum->TimePerSum_Get_TotHth();
  ASSERT_GT(sums, 0);
  cSRELayout v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 400, 300});
  EXPECT_TRUE(v.vView.Sums.Shown);
  EXPECT_TRUE(v.vView.Sums.SepShown);
  EXPECT_EQ(v.HdgRect[1].top, 283);
  EXPECT_EQ(v.HdgRect[2].bottom, 282);
  EXPECT_EQ(v.HdgRect[2].top, 282 - sums - 1);
  EXPECT_EQ(v.LinesRect.bottom, v.HdgRect[2].top - 1);
  EXPECT_EQ(v.vView.Lines.HthLines, 249 - sums - 2);
  Disp_Obj(r);
}

TEST(SRELayout, WindowEdgeCases) {
  cBreakRpt *r = Srelayout_Make_Rpt(Srelayout_Sample());
  r->RecDisTbl->VLT_Set_NumLines(2);
  r->TotHthLines = 40;
  cSRELayout v;
  v.Rpt = r;
  // Narrower than the locked column: it takes what it can, no scrolling
  // group, placed from the left.
  v.SRE_Layout_View({0, 0, 40, 300});
  EXPECT_EQ(v.hView.LLck.WthCols, 39);
  EXPECT_FALSE(v.hView.Scrl.Shown);
  EXPECT_TRUE(v.ColRect[1].right <= v.ColRect[1].left);
  EXPECT_EQ(v.hView.Align, -1);
  EXPECT_EQ(v.RptRect.left, 0);
  // Lower than the top heading: cut, no separator, no lines.
  v.SRE_Layout_View({0, 0, 400, 20});
  EXPECT_EQ(v.vView.Top.HthHdg, 17);
  EXPECT_FALSE(v.vView.Top.SepShown);
  EXPECT_FALSE(v.vView.Lines.Shown);
  EXPECT_TRUE(v.LinesRect.bottom <= v.LinesRect.top);
  EXPECT_EQ(v.LinesTbl->mNumLines, 0);
  // Two pixels: no room for a row of the heading, never a negative height.
  v.SRE_Layout_View({0, 0, 400, 2});
  EXPECT_EQ(v.vView.Top.HthHdg, 0);
  EXPECT_GE(v.HdgRect[0].bottom, v.HdgRect[0].top);
  // Room below the last line: blank rows of DefLineHth fill it, the last
  // partly visible one included (449 - 12 x 20 = 209 = 10 x 20 + 9).
  v.SRE_Layout_View({0, 0, 400, 500});
  EXPECT_EQ(v.vView.Lines.BotLine, 12);
  EXPECT_EQ(v.vView.Lines.LastLine, 23);
  EXPECT_EQ(v.vView.VRptRect[1], 500);
  // A stored line height below 1 is read as the default.
  r->DefLineHth = 0;
  v.SRE_Layout_View({0, 0, 400, 500});
  // The two record lines are now 0 high and the ten blank ones 20: 249 are
  // left below them.
  EXPECT_EQ(v.vView.Lines.LastLine, 12 + 249 / 20 + 1);
  r->DefLineHth = 20;
  // GridWth 3: cells start two pixels in.
  r->GridWth = 3;
  v.SRE_Layout_View({0, 0, 400, 300});
  EXPECT_EQ(v.GridInset, 2);
  EXPECT_EQ(v.FirstDrawY, v.LinesRect.top - 2);
  Disp_Obj(r);
}

// Windows from just below to just above the top heading and its separator:
// the lines never start inside the heading, and a heading shown whole has
// its separator.
TEST(SRELayout, LinesNeverOverlapACutTopHeading) {
  Srelayout_Shape shape = Srelayout_Sample();
  shape.botHth = 0;
  cBreakRpt *r = Srelayout_Make_Rpt(shape);
  cSRELayout v;
  v.Rpt = r;
  for (int16_t hth = 28; hth <= 40; ++hth) {
    v.SRE_Layout_View({0, 0, 400, hth});
    const std::string what = "window " + std::to_string(hth) + " high";
    ASSERT_TRUE(v.vView.Top.Shown) << what;
    if (v.vView.Top.HthHdg == 30) EXPECT_TRUE(v.vView.Top.SepShown) << what << ": the whole heading";
    if (!v.vView.Lines.Shown) continue;
    EXPECT_GE(v.LinesRect.top, v.HdgRect[0].bottom + 1) << what << ": the lines below the separator";
    EXPECT_GE(v.LinesRect.bottom, v.LinesRect.top) << what;
  }
  Disp_Obj(r);
}

TEST(SRELayout, ScheduleGridlines) {
  struct {
    int16_t x1, x2, k, n, x;
  } xs[] = {{100, 173, 1, 4, 118}, {100, 173, 2, 4, 136}, {100, 173, 3, 4, 154}, {100, 173, 4, 4, 172},
            {0, 10, 1, 1, 9},      {100, 103, 1, 4, 101}, {100, 103, 2, 4, 101}, {100, 104, 1, 2, 102}};
  for (auto c : xs) EXPECT_EQ(SRE_Gridline_X(c.x1, c.x2, c.k, c.n), c.x) << c.x1 << ".." << c.x2 << " " << c.k;
  // Two lines on one x: the coarser unit keeps it.
  cVLT *t = VLT_New(new cVLT, sizeof(SchdlGridline));
  for (SchdlGridline g : {SchdlGridline{300, 3, nullptr, 1}, SchdlGridline{300, 4, nullptr, 2},
                          SchdlGridline{300, 2, nullptr, 3}, SchdlGridline{100, 2, nullptr, 1},
                          SchdlGridline{400, 3, nullptr, 1}})
    ASSERT_TRUE(SRE_Add_Gridline(t, g));
  ASSERT_EQ(t->mNumLines, 3);
  SchdlGridline g;
  t->VLT_Get_Line(2, &g);
  EXPECT_EQ(g.xCoord, 300);
  EXPECT_EQ(g.Units, 4);
  EXPECT_EQ(g.SLNum, 2);
  Disp_Obj(t);
  // The sample's weeks of 10 pixels from x = 140: a gridline on each
  // week's right border short of the schedule's last pixel, sorted.
  cBreakRpt *r = Srelayout_Make_Rpt(Srelayout_Sample());
  cSRELayout v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 400, 300});
  EXPECT_EQ(v.ScalevGridlineTbl[0], nullptr);
  ASSERT_NE(v.ScalevGridlineTbl[1], nullptr);
  std::set<int16_t> xsSeen;
  int16_t prev = NilShort;
  for (int32_t i = 1; i <= v.ScalevGridlineTbl[1]->mNumLines; ++i) {
    v.ScalevGridlineTbl[1]->VLT_Get_Line(i, &g);
    EXPECT_GT(g.xCoord, prev);
    EXPECT_LT(g.xCoord, v.SchdlRect[1].right - 1);
    prev = g.xCoord;
    xsSeen.insert(g.xCoord);
  }
  for (int16_t x : {150, 160, 170}) EXPECT_TRUE(xsSeen.count(x)) << x;
  // Four gridlines to a week.
  r->GridsPerUnit = 4;
  v.SRE_Layout_View({0, 0, 400, 300});
  xsSeen.clear();
  for (int32_t i = 1; i <= v.ScalevGridlineTbl[1]->mNumLines; ++i) {
    v.ScalevGridlineTbl[1]->VLT_Get_Line(i, &g);
    xsSeen.insert(g.xCoord);
  }
  for (int16_t x : {143, 145, 148, 150, 153, 155, 158, 160}) EXPECT_TRUE(xsSeen.count(x)) << x;
  r->SchdlBeforeRptCol = 0;
  v.SRE_Layout_View({0, 0, 400, 300});
  EXPECT_EQ(v.ScalevGridlineTbl[1], nullptr);
  Disp_Obj(r);
}

// Cells measured with the fixed-width measurer: 7 pixels a character, 14 a
// line, one pixel above the text.
TEST(SRELayout, CellHeights) {
  cDB *db = Sample_DB();
  cFld *remarks = Add_Fld(db, kTasks, FldType_Notepad, "Remarks");
  Put_Text(db, kTasks, remarks->mFldID, 1, "pour the deck in one go");   // 23 characters
  Put_Text(db, kTasks, remarks->mFldID, 2, "a\rb\rc");
  cTestRpt *r = New_Rpt(db, kTasks);
  r->SchdlBeforeRptCol = 0;
  r->NumLLckCols = 0;
  r->DefLineHth = 20;
  auto add = [&](uint16_t aFile, uint16_t aFld, int16_t aWth) {
    ColRec c = {};
    c.FileID = aFile;
    c.FldID = aFld;
    c.ColWth = aWth;
    c.DataTInfo = RptStl_Make(0, 9, 0, -1, 0, 0);
    return r->SRpt_Add_Col(c, NilLong + 1);
  };
  add(kTasks, kTitle, 100);
  add(kTasks, remarks->mFldID, 70);   // ten characters to a line
  uint16_t notes = add(kNotes, kNote, 80);
  r->SRpt_Get_ColRec(notes)->LnkFldID = kTask;
  add(kTasks, 0, 50);                 // a column without a field
  for (uint16_t id : {1, 2, 3}) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, id);
  cSRELayout v;
  v.Rpt = r;
  struct Case {
    int32_t line, col;
    int16_t hth;
  } cases[] = {
      {1, 1, 20},          // one line of 14 + 1, raised to the default
      {1, 2, 3 * 14 + 1},  // "pour the " "deck in " "one go"
      {2, 2, 3 * 14 + 1},  // three lines by their returns
      {3, 2, 20},          // empty
      {1, 3, 2 * 14 + 1},  // two linked notes
      {3, 3, 20},          // none linked
      {1, 4, 20},          // no field
      {4, 1, 20},          // no record
  };
  for (const Case &c : cases) EXPECT_EQ(v.SRE_Get_CellHth(c.line, c.col), c.hth) << c.line << "," << c.col;
  EXPECT_EQ(v.SRE_Get_Max_CellHth(1, 2), 2 * 14 + 1);
  EXPECT_EQ(v.SRE_Get_Max_CellHth(1, 0), 3 * 14 + 1);
  struct {
    int32_t line, pos, n;
  } counts[] = {{1, 3, 2}, {2, 3, 1}, {3, 3, 0}, {1, 1, 0}, {4, 3, 0}, {1, 9, 0}};
  for (auto c : counts) EXPECT_EQ(v.SRE_Get_NumCellLines(c.line, c.pos), c.n) << c.line << "," << c.pos;
  r->AutoFitNotes = 0;   // not fitted: one line
  EXPECT_EQ(v.SRE_Get_CellHth(1, 2), 20);
  r->RecHthMin = 10;
  EXPECT_EQ(v.SRE_Get_CellHth(1, 2), 15);
  uint16_t file, rec;
  struct RecCase {
    int32_t line, col, index;
    uint16_t file, rec;
  } recs[] = {{1, 1, 1, kTasks, 1}, {1, 3, 1, kNotes, 1}, {1, 3, 2, kNotes, 3},
              {1, 3, 3, kNotes, 0},   // the blank line for a new note
              {3, 3, 1, kNotes, 0},   // a task without notes: its new note
              {1, 4, 1, kTasks, 1}, {4, 1, 1, 0, 0},      {1, 9, 1, 0, 0}};
  for (const RecCase &c : recs) {
    v.SRE_Get_Cell_Rec(c.line, c.col, c.index, &file, &rec);
    EXPECT_EQ(file * 1000 + rec, c.file * 1000 + c.rec) << c.line << "," << c.col << "," << c.index;
  }
  uint16_t fl, fd;
  v.SRE_Get_Col_FileFldID(3, &fl, &fd);
  EXPECT_EQ(fl * 100 + fd, kNotes * 100 + kNote);
  v.SRE_Get_Col_FileFldID(9, &fl, &fd);
  EXPECT_EQ(fl * 100 + fd, 0);
  EXPECT_EQ(v.SRE_Get_RptLineNum(2), 2);
  cVLT *own = VLT_New(new cVLT, 2);
  v.RecDisTbl = own;
  EXPECT_EQ(v.SRE_Get_RptLineNum(2), 0);
  v.RecDisTbl = nullptr;
  Disp_Obj(own);
  v.Rpt = nullptr;
  Disp_Obj(r);
  Disp_Obj(db);
}

class cSrelayoutCalDB : public cDB {
 public:
  cWrkCal *mCal = nullptr;
  cWrkCal *DB_Get_WrkCal() override { return mCal; }
};

// Weekends of the default calendar shaded on the day scale: the spans lie
// on the days the calendar gives no working time, and only in the
// scrolling schedule.
TEST(SRELayout, NonWorkingSpans) {
  cSrelayoutCalDB *db = static_cast<cSrelayoutCalDB *>(DB_Init_New(new cSrelayoutCalDB, nullptr, nullptr));
  Srelayout_Shape s = Srelayout_Sample();
  s.numSchdl = 30;
  cBreakRpt *r = Srelayout_Make_Rpt(s);
  r->SRpt_Set_DB(db);
  r->BaseUnits = 2;
  r->UnitWth[2] = 10;
  r->ShadeAllNonWork = 1;
  cSRELayout v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 400, 300});
  EXPECT_EQ(v.NonWorkTbl, nullptr);   // no calendar
  db->mCal = WrkCal_New(new cWrkCal);
  for (int16_t offset : {0, 4}) {
    v.ColOffset = offset;
    v.SRE_Layout_View({0, 0, 400, 300});
    ASSERT_NE(v.NonWorkTbl, nullptr);
    std::vector<int> want, got;
    int32_t day0 = r->SRpt_SchdlCol_To_DateTime(v.SchdlCol[1]).mDay;
    int32_t x0 = v.SchdlRect[1].left - v.SchdlOffset[1];
    for (int32_t k = 0; x0 + 10 * k < v.SchdlRect[1].right - 1; ++k) {
      int16_t wd = Date_Day_Of_Week(day0 + k);
      if (wd == 1 || wd == 7) want.push_back(x0 + 10 * k);   // the drawing clips
    }
    for (int32_t i = 1; i <= v.NonWorkTbl->mNumLines; ++i) {
      NonWorkSpan sp;
      v.NonWorkTbl->VLT_Get_Line(i, &sp);
      got.push_back(sp.x1);
      EXPECT_EQ(sp.x2 - sp.x1, 11);
    }
    EXPECT_EQ(got, want) << offset;
    EXPECT_GE(got.size(), 2u);
  }
  r->ShadeAllNonWork = 0;   // weeks, or days without either switch: none
  v.SRE_Layout_View({0, 0, 400, 300});
  EXPECT_EQ(v.NonWorkTbl, nullptr);
  v.Rpt = nullptr;
  Disp_Obj(r);
  Disp_Obj(db->mCal);
  Disp_Obj(db);
}

TEST(SRELayout, FullSizeIsCappedAtSixteenBits) {
  Srelayout_Shape s = Srelayout_Sample();
  s.lines.assign(2000, 0);   // 40000 pixels of lines
  cBreakRpt *r = Srelayout_Make_Rpt(s);
  cSRELayout v;
  v.Rpt = r;
  v.SRE_Layout_Full();
  EXPECT_EQ(v.AlertCount, 1);
  EXPECT_EQ(v.ViewRect.bottom, 32001);
  EXPECT_EQ(v.ViewRect.right, 221);
  EXPECT_EQ(v.DrawFlags, 0x700u);
  EXPECT_GT(v.LinesRect.bottom, v.LinesRect.top);
  EXPECT_LE(v.LinesRect.bottom, 32001);
  r->RecDisTbl->VLT_Set_NumLines(5);
  r->TotHthLines = 100;
  v.AlertCount = 0;
  v.SRE_Layout_Full();
  EXPECT_EQ(v.AlertCount, 0);
  EXPECT_EQ(Srelayout_R(v.ViewRect), "0,0,221," + std::to_string(100 + 32 + 18 + 1));
  EXPECT_EQ(v.vView.Lines.BotLine, 5);
  Disp_Obj(r);
}

// Pages of a report laid out as rows x columns across first.
struct Paged {
  cBreakRpt *r;
  cSRELayout v;
  Rect paper, page, usable;
  bool ok = false;
  Paged(const Srelayout_Shape &s, const PrtFmt &f, Rect aPaper, Rect aUsable, uint32_t aFlags = 0) : r(Srelayout_Make_Rpt(s)) {
    r->CurPrtFmt = f.PrtFmtType;
    r->PrtFmts[f.PrtFmtType] = f;
    v.Rpt = r;
    paper = aPaper;
    usable = aUsable;
    page = aUsable;
    ok = v.SRE_Build_PgBrkTbls(&paper, &page, &usable, aFlags);
  }
  ~Paged() {
    v.SRE_Dispose_PgBrkTbls();
    v.Rpt = nullptr;
    Disp_Obj(r);
  }
  VViewRec Row(int32_t i) {
    VViewRec x = {};
    v.vPgBrkTbl->VLT_Get_Line(i, &x);
    return x;
  }
  HViewRec Col(int32_t i) {
    HViewRec x = {};
    v.hPgBrkTbl->VLT_Get_Line(i, &x);
    return x;
  }
};

TEST(SREPages, StandardThreeByTwoAcrossFirst) {
  Srelayout_Shape s;
  s.cols = {60, 60, 60, 60, 60};
  s.lines.assign(20, 0);
  Paged p(s, Plain_Fmt(0, 0x3), {0, 0, 200, 150}, {0, 0, 200, 150});
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.v.hPgBrkTbl->mNumLines, 2);
  ASSERT_EQ(p.v.vPgBrkTbl->mNumLines, 3);
  EXPECT_EQ(p.v.SRE_Get_NumPrintPages(), 6);
  // Whole lines and whole columns: 7 lines and 3 columns to a sheet.
  EXPECT_EQ(p.Row(1).Lines.BotLine, 7);
  EXPECT_EQ(p.Row(2).Lines.TopLine, 8);
  EXPECT_EQ(p.Row(3).Lines.BotLine, 20);
  EXPECT_EQ(p.Col(1).Scrl.LastCol, 3);
  EXPECT_EQ(p.Col(2).Scrl.FirstCol, 4);
  EXPECT_EQ(p.Col(2).Scrl.LastCol, 5);
  struct {
    int16_t page, col, row;
  } order[] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {6, 2, 3}};
  for (auto o : order) {
    Rect vr = {};
    p.v.SRE_Setup_Print_Page(p.paper, &vr, 0x800, o.page);
    EXPECT_EQ(p.v.PrtPageCol, o.col) << o.page;
    EXPECT_EQ(p.v.PrtPageRow, o.row) << o.page;
    EXPECT_EQ(p.v.DrawFlags, 0xE00u);
    EXPECT_EQ(Srelayout_R(vr), Srelayout_R(p.v.ViewRect));
  }
  Rect vr = {};
  p.v.SRE_Setup_Print_Page(p.paper, &vr, 0, 3);
  EXPECT_EQ(p.v.vView.Lines.TopLine, 8);
  EXPECT_EQ(Shorts16(p.v.LinesTbl).front(), p.v.LinesRect.top);
  // A page past the tables, and no tables at all, change nothing.
  p.v.SRE_Setup_Print_Page(p.paper, &vr, 0, 7);
  EXPECT_EQ(p.v.PrtPageNum, 3);
  p.v.SRE_Dispose_PgBrkTbls();
  EXPECT_EQ(p.v.SRE_Get_NumPrintPages(), 0);
  p.v.SRE_Setup_Print_Page(p.paper, &vr, 0, 1);
  EXPECT_EQ(p.v.PrtPageNum, 0);
}

TEST(SREPages, LineTallerThanSheetAndBreaks) {
  Srelayout_Shape s;
  s.cols = {60};
  s.lines = {0, 0, 400, 0, 0, 0};
  {
    Paged p(s, Plain_Fmt(0, 0x3), {0, 0, 200, 150}, {0, 0, 200, 150});
    ASSERT_TRUE(p.ok);
    // Lines 1-2, then line 3 split over three sheets even with whole lines.
    EXPECT_EQ(p.Row(1).Lines.BotLine, 2);
    VViewRec a = p.Row(2), b = p.Row(3), c = p.Row(4);
    EXPECT_EQ(a.Lines.TopLine, 3);
    EXPECT_EQ(a.Lines.LineOffset, 0);
    EXPECT_EQ(a.Lines.HthLines, 149);
    EXPECT_EQ(b.Lines.TopLine, 3);
    EXPECT_EQ(b.Lines.LineOffset, 149);
    EXPECT_EQ(c.Lines.TopLine, 3);
    EXPECT_EQ(c.Lines.LineOffset, 298);
    EXPECT_EQ(c.Lines.BotLine, 5);
    EXPECT_EQ(p.v.vPgBrkTbl->mNumLines, 5);
  }
  s.lines = {0, 0, 0, 0, 0, 0};
  for (int16_t type : {0, 2, 1}) {
    Paged p(s, Plain_Fmt(type, 0x3 | (type == 2 ? 1 << 3 : 0)), {0, 0, 200, 400}, {0, 0, 200, 400});
    p.r->mBreaks = {2};
    p.v.SRE_Build_PgBrkTbls(&p.paper, &p.page, &p.usable, 0);
    // A break ends the sheet in Standard and Fit to Pages, never in a Wall Chart.
    EXPECT_EQ(p.Row(1).Lines.BotLine, type == 1 ? 6 : 2) << type;
    EXPECT_EQ(p.v.vPgBrkTbl->mNumLines, type == 1 ? 1 : 2) << type;
  }
}

TEST(SREPages, FitToPagesUnitWidth) {
  // 2 across, a 700-pixel page, 100 pixels of repeated locked columns, 300
  // of scrolling report columns and 26 schedule columns: 699 x 2 - 200 - 300
  // = 898, 898 / 26 = 34.
  Srelayout_Shape s;
  s.cols = {100, 150, 150};
  s.lines = {0, 0};
  s.schdlBefore = 2;
  s.numSchdl = 26;
  s.llck = 1;
  struct Case {
    std::vector<int16_t> cols;
    int16_t unit;
  } cases[] = {{{100, 150, 150}, 34}, {{100, 150, 151}, 34}, {{100, 1000, 1000}, 4}};
  for (const Case &c : cases) {
    s.cols = c.cols;
    PrtFmt f = Plain_Fmt(2, 2 << 3);
    f.RepeatLLckCols = 1;
    Paged p(s, f, {0, 0, 700, 900}, {0, 0, 700, 900});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.r->SRpt_Get_UnitWth(), c.unit);
    if (c.unit == 34) EXPECT_EQ(p.v.hPgBrkTbl->mNumLines, 2);
  }
  // No schedule columns: the unit stays.
  s.numSchdl = 0;
  s.cols = {100, 150, 150};
  Paged p(s, Plain_Fmt(2, 2 << 3), {0, 0, 700, 900}, {0, 0, 700, 900});
  EXPECT_EQ(p.r->SRpt_Get_UnitWth(), 10);
}

// A report whose print object is any object, made as storage that the
// report finishes; the installed reader gives its rectangles.
class cPrintRpt : public cBreakRpt {
 public:
  cObj *SRpt_New_PrintObj() override { return new cVLT; }
};

bool Letter_Rects(cObj *, Rect *aPaper, Rect *aUsable) {
  *aPaper = {-24, -24, 676, 1032};
  *aUsable = {0, 0, 700, 1008};
  return true;
}

// Report columns of 100, 150 and 150, the first locked, with 26 schedule
// columns of 10 before the second, printed Fit to Pages by aFmt.
cPrintRpt *Fit_Rpt(const PrtFmt &aFmt) {
  cStr name("Plan");
  auto *r = static_cast<cPrintRpt *>(SRpt_Finish_New(new cPrintRpt, &name, nullptr, 1));
  for (int16_t w : {100, 150, 150}) {
    ColRec c = {};
    c.FileID = 1;
    c.ColWth = w;
    r->SRpt_Add_Col(c, NilLong + 1);
  }
  r->SchdlBeforeRptCol = 2;
  r->NumSchdlCols = 26;
  r->BaseUnits = 3;
  r->UnitWth[3] = 10;
  r->NumLLckCols = 1;
  r->CurPrtFmt = 2;
  r->PrtFmts[2] = aFmt;
  r->PrtFmts[2].RepeatLLckCols = 1;
  return r;
}

// The window shows the schedule at the width Fit to Pages prints it with,
// once the print object's rectangles can be had.
TEST(SREPages, FitToPagesInTheWindow) {
  cPrintRpt *r = Fit_Rpt(Plain_Fmt(2, 2 << 3));
  cSRELayout v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 400, 300});
  EXPECT_EQ(r->SRpt_Get_UnitWth(), 10);   // no reader: no page rectangles
  SRpt_Install_PageRects(Letter_Rects);
  v.SRE_Layout_View({0, 0, 400, 300});
  SRpt_Install_PageRects(nullptr);
  EXPECT_EQ(r->SRpt_Get_UnitWth(), 32);   // (675 x 2 - 200 - 300) / 26
  EXPECT_EQ(Srelayout_R(v.PrtPageRect), "0,0,676,1008");
  v.Rpt = nullptr;
  Disp_Obj(r);
}

// Fit to Pages keeps the report on the sheets across it was asked for,
// borders or none: the border bands take their share of the room before the
// schedule columns are given theirs.
TEST(SREPages, FitToPagesBordersStayOnTheSheetsAcross) {
  struct Case {
    int16_t across;
    uint8_t border;
    Rect offsets;   // hundredths of an inch
    int16_t lineSize;
  } cases[] = {{1, 0, {}, 0},
               {2, 0, {}, 0},
               {1, 1, {25, 25, 25, 25}, 100},
               {2, 1, {25, 25, 25, 25}, 100},
               {3, 1, {50, 100, 50, 50}, 500}};
  SRpt_Install_PageRects(Letter_Rects);
  for (const Case &c : cases) {
    PrtFmt f = Plain_Fmt(2, uint16_t(c.across << 3));
    f.ShowBorder = c.border;
    f.BorderOffsets = c.offsets;
    f.BorderLineSize = c.lineSize;
    cPrintRpt *r = Fit_Rpt(f);
    cSRELayout v;
    v.Rpt = r;
    Rect paper{}, usable{}, page{};
    ASSERT_TRUE(r->SRpt_Get_Page_Rects(&paper, &usable, &page));
    ASSERT_TRUE(v.SRE_Build_PgBrkTbls(&paper, &page, &usable, 0));
    const std::string what = std::to_string(c.across) + " across, border " + std::to_string(c.border) +
                             " of " + std::to_string(c.offsets.left);
    EXPECT_EQ(v.hPgBrkTbl->mNumLines, c.across) << what << ", unit " << r->SRpt_Get_UnitWth();
    // The last sheet across closes the report with its right border.
    HViewRec last{};
    ASSERT_TRUE(v.hPgBrkTbl->VLT_Get_Line(v.hPgBrkTbl->mNumLines, &last));
    EXPECT_EQ(last.BordAfter.Shown, c.border) << what;
    v.SRE_Dispose_PgBrkTbls();
    v.Rpt = nullptr;
    Disp_Obj(r);
  }
  SRpt_Install_PageRects(nullptr);
}

std::vector<int16_t> Col_Edges(cVLT *t) {
  std::vector<int16_t> out;
  for (int32_t i = 1; t && i <= t->mNumLines; ++i) {
    ColEdges e{};
    t->VLT_Get_Line(i, &e);
    out.push_back(e.Left);
    out.push_back(e.Right);
  }
  return out;
}

// The window and every printed sheet take one unit, margins or none, one
// page across or two: the preview lays the window out again between the
// pages it draws, and a unit of the window's own would draw each later
// sheet's columns where the sheet was not paginated for them.
TEST(SREPages, FitToPagesWindowAndSheetsShareOneUnit) {
  struct Case {
    Rect margins;
    int16_t across;
  } cases[] = {{{0, 0, 0, 0}, 1}, {{0, 0, 0, 0}, 2}, {{50, 100, 50, 100}, 1}, {{50, 100, 50, 100}, 2},
               {{300, 0, 200, 0}, 3}};
  SRpt_Install_PageRects(Letter_Rects);
  for (const Case &c : cases) {
    PrtFmt f = Plain_Fmt(2, uint16_t(c.across << 3));
    f.Margins = c.margins;
    cPrintRpt *r = Fit_Rpt(f);
    cSRELayout v;
    v.Rpt = r;
    const Rect window = {0, 0, 400, 300};
    v.SRE_Layout_View(window);
    const int16_t shown = r->SRpt_Get_UnitWth();
    Rect paper{}, usable{}, page{};
    ASSERT_TRUE(r->SRpt_Get_Page_Rects(&paper, &usable, &page));
    ASSERT_TRUE(v.SRE_Build_PgBrkTbls(&paper, &page, &usable, 0));
    EXPECT_EQ(shown, r->SRpt_Get_UnitWth()) << c.across << " across, left margin " << c.margins.left;
    // Each sheet is drawn as it was paginated, whether or not the window
    // was laid out since.
    for (int16_t pg = 1; pg <= v.SRE_Get_NumPrintPages(); ++pg) {
      Rect vr{};
      v.SRE_Setup_Print_Page(paper, &vr, 0x900, pg);
      const std::string schdl = Srelayout_R(v.SchdlRect[1]);
      const std::vector<int16_t> edges = Col_Edges(v.ColsTbl);
      v.SRE_Layout_View(window);
      v.SRE_Setup_Print_Page(paper, &vr, 0x900, pg);
      EXPECT_EQ(Srelayout_R(v.SchdlRect[1]), schdl) << "page " << pg << " of " << c.across << " across";
      EXPECT_EQ(Col_Edges(v.ColsTbl), edges) << "page " << pg << " of " << c.across << " across";
    }
    v.SRE_Dispose_PgBrkTbls();
    v.Rpt = nullptr;
    Disp_Obj(r);
  }
  SRpt_Install_PageRects(nullptr);
}

TEST(SREPages, WallChartCentredAcrossTwoSheets) {
  Srelayout_Shape s;
  s.cols = {100, 100, 100};
  s.lines = {0, 0, 0};
  Paged p(s, Plain_Fmt(1, 0), {0, 0, 200, 300}, {10, 10, 190, 290});
  ASSERT_TRUE(p.ok);
  // W = 300 + 20; 2 sheets of 179: 358 across, 300 used, shifted 29.
  EXPECT_EQ(p.v.NumhPrintPages, 2);
  EXPECT_EQ(p.v.PageHShift, 29);
  ASSERT_EQ(p.v.hPgBrkTbl->mNumLines, 2);
  HViewRec a = p.Col(1), b = p.Col(2);
  // The first sheet's part ends at its right edge; being full it is then
  // placed from its shifted left.
  EXPECT_EQ(a.VRptRect[0], 39);
  EXPECT_EQ(a.VRptRect[1], 190);
  EXPECT_EQ(a.StartEdge, 1);
  EXPECT_EQ(a.EndEdge, 0);
  EXPECT_EQ(b.Align, -1);
  EXPECT_EQ(b.VRptRect[0], 10);
  EXPECT_EQ(b.EndEdge, 1);
  // On one enlarged sheet the paper grows to hold both.
  Paged one(s, Plain_Fmt(1, 0), {0, 0, 200, 300}, {10, 10, 190, 290}, 1);
  EXPECT_EQ(Srelayout_R(one.paper), "0,0,378,299");
  EXPECT_EQ(one.v.SRE_Get_NumPrintPages(), 1);
}

TEST(SREPages, RowNumbersAndWallChartBeyondSixteenBits) {
  Srelayout_Shape s;
  s.cols = {100};
  s.lines.assign(95, 0);
  PrtFmt f = Plain_Fmt(0, 1 << 13);
  f.BlankRecsMin = 5;
  f.FillPage = 1;
  Paged p(s, f, {0, 0, 600, 800}, {0, 0, 600, 800});
  EXPECT_EQ(p.v.SRE_Get_RowNumWth(), 33);
  EXPECT_TRUE(p.Col(1).RowNums);
  // A Wall Chart taller than 32000 pixels is cut with the alert, and an
  // enlarged sheet stays within 16 bits.
  s.lines.assign(2000, 0);
  Paged w(s, Plain_Fmt(1, 0), {0, 0, 600, 800}, {0, 0, 600, 800}, 1);
  EXPECT_EQ(w.v.AlertCount, 1);
  EXPECT_GT(w.paper.bottom, 30000);
  EXPECT_GE(w.v.vPgBrkTbl->mNumLines, 1);
  // Two rows of a sheet 30000 high enlarge to 60000: held at the 16-bit limit.
  Paged tall(s, Plain_Fmt(1, 0), {0, 0, 600, 30001}, {0, 0, 600, 30001}, 1);
  EXPECT_EQ(tall.paper.bottom, 0x7FFF);
  EXPECT_EQ(tall.usable.bottom, 0x7FFF);
  EXPECT_EQ(tall.v.SRE_Get_NumPrintPages() >= 1, true);
}

// ---- random reports must tile their sheets ----

struct Tiling {
  std::string err;
  void Check(Paged &p) {
    cBreakRpt *r = p.r;
    int32_t last = r->SRpt_Get_NumLines() + std::max<int16_t>(r->PrtFmts[r->CurPrtFmt].BlankRecsMin, 0);
    if (last < 1) last = 1;
    std::vector<int64_t> got(size_t(last) + 1, 0);
    for (int32_t i = 1; i <= p.v.vPgBrkTbl->mNumLines; ++i) {
      LinesBand b = p.Row(i).Lines;
      if (!b.Shown || b.TopLine < 1) continue;
      int64_t left = b.HthLines;
      for (int32_t l = b.TopLine; l <= std::min(b.BotLine, last) && left > 0; ++l) {
        int64_t h = p.v.SRE_Get_LineHth(l) - (l == b.TopLine ? b.LineOffset : 0);
        int64_t take = std::min(h, left);
        got[size_t(l)] += take;
        left -= take;
      }
    }
    for (int32_t l = 1; l <= last; ++l)
      if (got[size_t(l)] != p.v.SRE_Get_LineHth(l))
        err += "line " + std::to_string(l) + " shows " + std::to_string(got[size_t(l)]) + "; ";
    int32_t n = r->SRpt_Get_NumViewCols(), lo = r->NumLLckCols + 1, hi = n - r->NumRLckCols;
    std::vector<int64_t> cols(size_t(n) + 2, 0);
    for (int32_t i = 1; i <= p.v.hPgBrkTbl->mNumLines; ++i) {
      ColBand b = p.Col(i).Scrl;
      if (!b.Shown) continue;
      int64_t left = b.WthCols;
      for (int32_t c = b.FirstCol; c <= b.LastCol && left > 0; ++c) {
        int64_t w = r->SRpt_Get_ViewColWth(c) - (c == b.FirstCol ? b.ColOffset : 0);
        int64_t take = std::min(w, left);
        cols[size_t(c)] += take;
        left -= take;
      }
    }
    for (int32_t c = lo; c <= hi; ++c)
      if (cols[size_t(c)] != r->SRpt_Get_ViewColWth(c))
        err += "col " + std::to_string(c) + " shows " + std::to_string(cols[size_t(c)]) + "; ";
  }
};

// A Wall Chart's frame opens on its first sheet row and column and closes
// on the last that pagination made, whatever the sheets counted ahead.
void Check_Wall_Edges(Paged &p, int aCase) {
  int32_t rows = p.v.vPgBrkTbl->mNumLines, cols = p.v.hPgBrkTbl->mNumLines;
  for (int32_t i = 1; i <= rows; ++i) {
    EXPECT_EQ(int(p.Row(i).StartEdge), int(i == 1)) << "case " << aCase << " row " << i << " of " << rows;
    EXPECT_EQ(int(p.Row(i).EndEdge), int(i == rows)) << "case " << aCase << " row " << i << " of " << rows;
  }
  for (int32_t i = 1; i <= cols; ++i) {
    EXPECT_EQ(int(p.Col(i).StartEdge), int(i == 1)) << "case " << aCase << " col " << i << " of " << cols;
    EXPECT_EQ(int(p.Col(i).EndEdge), int(i == cols)) << "case " << aCase << " col " << i << " of " << cols;
  }
}

// Random reports in random windows down to one pixel, scrolled anywhere:
// everything the layout places lies inside the window, line tops climb,
// and each shown report column keeps its width.
TEST(SRELayout, RandomWindowsHoldTheirLayout) {
  std::mt19937 rng(160);
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  auto inside = [](const Rect &in, const Rect &out) {
    return in.right <= in.left || in.bottom <= in.top ||
           (in.left >= out.left && in.right <= out.right && in.top >= out.top && in.bottom <= out.bottom);
  };
  for (int iter = 0; iter < 300; ++iter) {
    Srelayout_Shape s;
    for (int i = pick(1, 6); i > 0; --i) s.cols.push_back(int16_t(pick(0, 200)));
    for (int i = pick(0, 40); i > 0; --i) s.lines.push_back(int16_t(pick(0, 4) ? pick(1, 300) : 0));
    if (pick(0, 1)) {
      s.schdlBefore = int16_t(pick(1, int(s.cols.size()) + 1));
      s.numSchdl = pick(1, 400);
      s.unitWth = int16_t(pick(1, 60));
    }
    int32_t nv = int32_t(s.cols.size()) + (s.schdlBefore ? s.numSchdl : 0);
    s.llck = int16_t(pick(0, std::min(2, nv)));
    s.rlck = int16_t(pick(0, std::min(2, nv - s.llck)));
    s.topHth = int16_t(pick(0, 80));
    s.botHth = int16_t(pick(0, 60));
    cBreakRpt *r = Srelayout_Make_Rpt(s);
    r->GridWth = int16_t(pick(0, 3));
    cSRELayout v;
    v.Rpt = r;
    v.ColOrigin = pick(s.llck + 1, std::max(s.llck + 1, nv - s.rlck));
    v.ColOffset = int16_t(pick(0, std::max(0, r->SRpt_Get_ViewColWth(v.ColOrigin) - 1)));
    v.LineOrigin = pick(1, int(s.lines.size()) + 10);
    v.LineOffset = int16_t(pick(0, std::max(0, v.SRE_Get_LineHth(v.LineOrigin) - 1)));
    Rect view = {int16_t(pick(-50, 50)), int16_t(pick(-50, 50)), 0, 0};
    view.right = int16_t(view.left + (pick(0, 3) ? pick(1, 900) : pick(1, 3)));
    view.bottom = int16_t(view.top + (pick(0, 3) ? pick(1, 900) : pick(1, 3)));
    v.SRE_Layout_View(view);
    SCOPED_TRACE("case " + std::to_string(iter) + " view " + Srelayout_R(view));
    EXPECT_TRUE(inside(v.RptRect, view)) << Srelayout_R(v.RptRect);
    for (int g = 0; g < 3; ++g) {
      EXPECT_TRUE(inside(v.ColRect[g], v.RptRect)) << g << " " << Srelayout_R(v.ColRect[g]);
      EXPECT_TRUE(inside(v.SchdlRect[g], v.ColRect[g])) << g << " " << Srelayout_R(v.SchdlRect[g]);
      EXPECT_TRUE(inside(v.HdgRect[g], v.RptRect)) << g;
    }
    EXPECT_TRUE(inside(v.LinesRect, v.RptRect)) << Srelayout_R(v.LinesRect);
    int32_t wide = (v.hView.LLck.Shown ? v.hView.LLck.WthCols : 0) + (v.hView.Scrl.Shown ? v.hView.Scrl.WthCols : 0) +
                   (v.hView.RLck.Shown ? v.hView.RLck.WthCols : 0);
    EXPECT_LE(wide, std::max(0, view.right - view.left - 1));
    std::vector<int16_t> tops = Shorts16(v.LinesTbl);
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i], tops[i - 1]);
    if (v.vView.Lines.Shown) {
      EXPECT_EQ(int32_t(tops.size()), v.vView.Lines.LastLine - v.vView.Lines.TopLine + 2);
      EXPECT_LE(tops.front(), v.LinesRect.top);
    }
    for (int32_t p = 1; p <= v.ColsTbl->mNumLines; ++p) {
      ColEdges e;
      v.ColsTbl->VLT_Get_Line(p, &e);
      if (e.Left != NilShort) EXPECT_EQ(e.Right - e.Left - 1, r->SRpt_Get_ColWth(p)) << p;
    }
    v.Rpt = nullptr;
    Disp_Obj(r);
  }
}

// Sheets on which the report cannot move on end pagination with the alert
// and never wrap the 16-bit page numbers; bands repeated on every sheet that
// a first sheet cuts short lose nothing.
TEST(SREPages, SheetsThatCannotMoveOnOrRepeat) {
  Srelayout_Shape s;
  s.cols = {60, 60, 60};
  s.lines.assign(100, 0);
  struct Case {
    const char *name;
    Rect paper;
    int16_t alert;
  } cases[] = {
      {"one pixel", {0, 0, 1, 1}, Lay_NoProgress},
      {"two pixels high, many across", {0, 0, 11, 2}, Lay_TooManyPages},
      {"room enough", {0, 0, 100, 100}, 0},
  };
  for (const Case &c : cases) {
    Paged p(s, Plain_Fmt(0, 0), c.paper, c.paper);
    ASSERT_TRUE(p.ok) << c.name;
    EXPECT_EQ(p.v.LastAlert, c.alert) << c.name;
    EXPECT_LE(p.v.SRE_Get_NumPrintPages(), 0x7FFF) << c.name;
    EXPECT_GE(p.v.SRE_Get_NumPrintPages(), 1) << c.name;
  }
  // A top heading of 75 on a 41-pixel sheet with a repeated bottom heading
  // of 11: the first sheets show the heading, the bottom one cut short, and
  // every line still prints.
  s.topHth = 75;
  s.botHth = 11;
  s.lines.assign(19, 0);
  PrtFmt f = Plain_Fmt(0, 0);
  f.RepeatBotHdgs = 1;
  {
    Paged p(s, f, {0, 0, 300, 41}, {0, 0, 300, 41});
    Tiling t;
    t.Check(p);
    EXPECT_EQ(t.err, "");
    EXPECT_EQ(p.v.AlertCount, 0);
  }
  // Fit to Pages widening a right-locked schedule column past the sheet:
  // it is no longer repeated and the scrolling columns all print.
  Srelayout_Shape w;
  w.cols = {0, 141};
  w.lines = {0, 0};
  w.schdlBefore = 3;
  w.numSchdl = 1;
  w.rlck = 1;
  PrtFmt fit = Plain_Fmt(2, 2 << 3);
  fit.RepeatRLckCols = 1;
  Paged p(w, fit, {0, 0, 410, 300}, {0, 0, 410, 300});
  EXPECT_GT(p.r->SRpt_Get_UnitWth(), 409);
  Tiling t;
  t.Check(p);
  EXPECT_EQ(t.err, "");
  EXPECT_EQ(p.v.AlertCount, 0);
  EXPECT_LT(p.v.hPgBrkTbl->mNumLines, 10);
}

// Column numbers that hold no column (a schedule placed far past the report
// columns, tens of thousands of them locked and repeated) are no width and
// are passed at once: a sheet's fit does not walk them, so pagination of a
// schedule two thousand million units wide ends at the page limit.
TEST(SREPages, NumbersWithoutColumnsArePassedAtOnce) {
  Srelayout_Shape s;
  s.cols = {60, 60};
  s.lines = {0, 0};
  s.schdlBefore = 30000;
  s.numSchdl = 2000000000;
  s.llck = 30000;
  s.rlck = 3;
  PrtFmt f = Plain_Fmt(0, 0);
  f.RepeatLLckCols = 1;
  f.RepeatRLckCols = 1;
  Paged p(s, f, {0, 0, 768, 1008}, {0, 0, 768, 1008});
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.v.LastAlert, Lay_TooManyPages);
  ASSERT_GE(p.v.hPgBrkTbl->mNumLines, 2);
  // Every sheet repeats both report columns and the first schedule column
  // after the gap, as a walk one number at a time would have.
  for (int32_t i : {1, 2, p.v.hPgBrkTbl->mNumLines}) {
    HViewRec h = p.Col(i);
    EXPECT_EQ(h.LLck.FirstCol, 1) << i;
    EXPECT_EQ(h.LLck.LastCol, 30000) << i;
    EXPECT_EQ(h.LLck.WthCols, 60 + 60 + 10) << i;
  }
  EXPECT_LE(p.v.SRE_Get_NumPrintPages(), 0x7FFF);
  // The stored report that found it: every format ends with its pages
  // within the limit.
  Bytes seed = Seed_Of("srpt", "llck_gap_before_schdl");
  ASSERT_GE(seed.size(), 2u);
  ErrCd err = 0;
  cSRpt *r = Read_Seed_Rpt<cSRpt>(seed, SRpt_Fuzz_Fmt(seed[0], seed[1]), 2, &err);
  ASSERT_NE(r, nullptr) << err;
  cSRELayout v;
  v.Rpt = r;
  for (int16_t fmt = 0; fmt <= 2; ++fmt) {
    r->CurPrtFmt = fmt;
    Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008}, page = usable;
    v.AlertCount = 0;
    ASSERT_TRUE(v.SRE_Build_PgBrkTbls(&paper, &page, &usable, fmt == 1 ? 1 : 0)) << fmt;
    EXPECT_GE(v.SRE_Get_NumPrintPages(), 1) << fmt;
    EXPECT_LE(v.SRE_Get_NumPrintPages(), 0x7FFF) << fmt;
    v.SRE_Dispose_PgBrkTbls();
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}

// SRE_SEED and SRE_ITERS run other and longer series.
TEST(SREPages, RandomReportsTileTheirSheets) {
  std::mt19937 rng(getenv("SRE_SEED") ? unsigned(atoi(getenv("SRE_SEED"))) : 38u);
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  int tiled = 0, alerts = 0;
  for (int iter = 0; iter < (getenv("SRE_ITERS") ? atoi(getenv("SRE_ITERS")) : 400); ++iter) {
    Srelayout_Shape s;
    for (int i = pick(1, 6); i > 0; --i) s.cols.push_back(int16_t(pick(0, 3) ? pick(1, 200) : 0));
    for (int i = pick(0, 30); i > 0; --i) s.lines.push_back(int16_t(pick(0, 4) ? pick(1, 300) : 0));
    if (pick(0, 1)) {
      s.schdlBefore = int16_t(pick(1, int(s.cols.size()) + 1));
      s.numSchdl = pick(1, 40);
      s.unitWth = int16_t(pick(1, 60));
    }
    int32_t nv = int32_t(s.cols.size()) + (s.schdlBefore ? s.numSchdl : 0);
    s.llck = int16_t(pick(0, std::min(2, nv)));
    s.rlck = int16_t(pick(0, std::min(2, nv - s.llck)));
    s.topHth = int16_t(pick(0, 2) ? pick(0, 80) : 0);
    s.botHth = int16_t(pick(0, 2) ? pick(0, 60) : 0);
    if (s.schdlBefore && pick(0, 2) == 0) s.sumRows = pick(1, 3);
    int16_t type = int16_t(pick(0, 2));
    PrtFmt f = Plain_Fmt(type, uint16_t(pick(0, 3) | (type == 2 ? pick(1, 4) << 3 : 0) | (pick(0, 3) ? 0 : 1 << 13)));
    f.RepeatTopHdgs = uint8_t(pick(0, 1));
    f.RepeatBotHdgs = uint8_t(pick(0, 1));
    f.RepeatLLckCols = uint8_t(pick(0, 1));
    f.RepeatRLckCols = uint8_t(pick(0, 1));
    f.BlankRecsMin = int16_t(pick(0, 3));
    f.BlankRecsMax = int16_t(pick(-1, 8));
    f.FillPage = uint8_t(pick(0, 1));
    f.PageAlign = int16_t(pick(-1, 1));
    if (pick(0, 2) == 0) {
      f.ShowBorder = 1;
      f.BorderLineSize = int16_t(pick(0, 300));
      f.BorderOffsets = {int16_t(pick(0, 30)), int16_t(pick(0, 30)), int16_t(pick(0, 30)), int16_t(pick(0, 30))};
    }
    f.Margins = {int16_t(pick(0, 50)), int16_t(pick(0, 50)), int16_t(pick(0, 50)), int16_t(pick(0, 50))};
    int16_t w = int16_t(pick(0, 3) ? pick(1, 600) : pick(1, 4)), h = int16_t(pick(0, 3) ? pick(1, 800) : pick(1, 4));
    int16_t inset = int16_t(pick(0, 12));
    Paged p(s, f, {0, 0, w, h}, {0, 0, int16_t(std::max(1, w - inset)), int16_t(std::max(1, h - inset))},
            uint32_t(pick(0, 3) == 0));
    ASSERT_TRUE(p.ok) << iter;
    ASSERT_LE(p.v.SRE_Get_NumPrintPages(), 0x7FFF) << iter;
    ASSERT_GE(p.v.vPgBrkTbl->mNumLines, 1) << iter;
    ASSERT_GE(p.v.hPgBrkTbl->mNumLines, 1) << iter;
    if (p.v.AlertCount) {
      ++alerts;
      continue;
    }
    Tiling t;
    t.Check(p);
    EXPECT_EQ(t.err, "") << "case " << iter << " type " << type << " page " << w << "x" << h;
    if (type == 1) Check_Wall_Edges(p, iter);
    ++tiled;
    // Every page sets up within the tables.
    Rect vr;
    for (int16_t pg = 1; pg <= std::min(p.v.SRE_Get_NumPrintPages(), 12); ++pg) {
      p.v.SRE_Setup_Print_Page(p.paper, &vr, 0, pg);
      ASSERT_EQ(p.v.PrtPageNum, pg);
    }
  }
  EXPECT_GT(tiled, 200);
  RecordProperty("alerts", alerts);
}

}  // namespace

// The layout a column's values get: titles, blank columns and fitted notes
// wrap; other fields, of the base file or a linked one, and notes while
// notes are not fitted stay on one line (Return in their editor moves on).
TEST(SRELayout, ColEInfo) {
  cDB *db = Sample_DB();
  cFld *remarks = Add_Fld(db, kTasks, FldType_Notepad, "Remarks");
  cTestRpt *r = New_Rpt(db, kTasks);
  TStyle stl = RptStl_Make(0, 9, 0, -1, 0, 0);
  cFld *title = db->DB_Get_Fld(kTasks, kTitle), *note = db->DB_Get_Fld(kNotes, kNote);
  struct {
    const char *name;
    cFld *fld;
    bool none, fitNotes;
    int16_t brk;
  } cases[] = {
      {"title", nullptr, true, true, 2},  {"blank column", nullptr, false, true, 2},
      {"notes fitted", remarks, false, true, 2}, {"notes not fitted", remarks, false, false, 0},
      {"base text", title, false, true, 0},  {"linked text", note, false, true, 0},
  };
  for (const auto &c : cases) {
    r->AutoFitNotes = c.fitNotes;
    EInfo e = r->SRpt_Get_Col_EInfo(stl, c.fld, c.none);
    EXPECT_EQ(e.BrkType, c.brk) << c.name;
    EXPECT_EQ(e.EGrowKind, 2) << c.name;
    EXPECT_EQ(e.EInset, 3) << c.name;
  }
  Disp_Obj(r);
  Disp_Obj(db);
}
