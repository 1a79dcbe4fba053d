// The sums and the action strip drawn on offscreen bitmaps: bars from the
// base line, centred with their zero line, nil values with no bar, a nil
// MaxVal scaling by the largest value, bars of hours summed from records'
// spans; the action strip's frame, double
// separators, column edges and line numbers, and its highlight drawn
// twice; a report with its action strip, summaries and sums with bars
// kept as a PNG among the test outputs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "actncoldraw.h"
#include "db_testkit.h"
#include "gr_testutil.h"
#include "imgcodec.h"
#include "pngwrite.h"
#include "rpt_testkit.h"
#include "srehit.h"
#include "sumsdraw.h"
#include "te.h"

namespace {

uint32_t Rgb(int32_t aIndex) {
  COLORREF c = Gr_Index_To_Color(aIndex);
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

class SumsDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    Gr_Init_Screen_Res();
    TE_Win_Init();
    cSREDraw::SRE_SysFlags = 1u << 5;
  }
};

// A report whose lines' records span the days the test gives them, counted
// from the schedule's first.
class cDaySpanRpt : public cTestRpt {
 public:
  std::map<int32_t, std::pair<int32_t, int32_t>> mDays;   // line: first day, days
  bool SRpt_Get_Line_Span(int32_t aLine, DateTime *aStart, DateTime *aFinish) override {
    auto it = mDays.find(aLine);
    if (it == mDays.end()) return false;
    int32_t day = SchdlOrigin.mDay + it->second.first - 1;
    *aStart = DateTime{day, 0};
    *aFinish = DateTime{day + it->second.second, 0};
    return true;
  }
};

// Tasks of the database sample with their hours (a total under them), a
// schedule of 20 day columns 16 wide, and one sum row of days drawn as
// bars of colour 4 framed in black.
struct SumRpt {
  cDB *db = Sample_DB();
  cDaySpanRpt *r = nullptr;
  cTimePerSum *ts = nullptr;
  TimePerSumRow *row = nullptr;
  SumRpt() {
    cStr name("Schedule");
    r = static_cast<cDaySpanRpt *>(SRpt_Finish_New(new cDaySpanRpt, &name, db, kTasks));
    auto add = [&](uint16_t aFld, int16_t aWth) {
      ColRec c = {};
      c.FileID = kTasks;
      c.FldID = aFld;
      c.ColWth = aWth;
      c.FldType = db->DB_Get_Fld(kTasks, aFld)->mFldType;
      c.DataTInfo = RptStl_Make(0, 9, 0, -1, 0, 0);
      c.HdgTInfo = RptStl_Make(0, 9, 1, 0, 0, 0);
      return r->SRpt_Add_Col(c, NilLong + 1);
    };
    add(kTitle, 90);
    uint16_t hours = add(kHours, 70);
    r->NumLLckCols = 1;
    r->SchdlBeforeRptCol = 3;
    r->NumSchdlCols = 20;
    r->BaseUnits = 2;
    r->UnitWth[2] = 16;
    r->SchdlStart = DateTime{Date_MDY_To_DayNum(1, 1, 2024), 0};
    r->ShowTopScale = 1;
    r->TopScaleHth = 24;
    r->ShowCurDate = 0;
    r->DefLineHth = 20;
    for (uint16_t id : {1, 2, 3}) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, id);
    r->TotHthLines = 60;
    r->ColSum->ColSum_Set_Shown(hours, Stat_Total, true);
    r->ColSum->ColSum_Set_Shown(hours, Stat_Average, true);
    r->ColSum->ColSum_Set_LabelMode(hours, 1);
    r->ShowColSums = 1;
    r->SRpt_Calc_BotScaleHth();
    r->SRpt_Regenerate_Sums(false);
    ts = r->TimePerSum = TimePerSum_New(new cTimePerSum, r);
    r->ShowTimePerSums = 1;
    ts->TimePerSum_Add_New_Row(MaxLong, 2);
    row = ts->TimePerSum_Get_Row(1);
    row->Hth = 41;
    row->TimePerSumRow_Resize(row->TimePerSumRow_Get_NumPeriods());
    TimePerSumItem *it = row->TimePerSumRow_Get_Item(1);
    it->DisplayKind = 1;
    it->FillColor = 4;
    it->FrameColor = 0;
    it->PenWth = 100;
    it->FillPat = 1;
  }
  ~SumRpt() {
    Disp_Obj(r);
    Disp_Obj(db);
  }
};

// The pixel column of period k (from 1) of the first visible schedule column.
int Per_X(const cTimePerSum *s, int k) { return s->SumEnclR.left - s->SchdlOffset + 16 * (k - 1) + 8; }

TEST_F(SumsDraw, BarsFromTheBaseLineAndCentredWithTheirZeroLine) {
  SumRpt f;
  f.row->TimePerSumRow_Set_Value(1, 1, 10);
  f.row->TimePerSumRow_Set_Value(1, 3, 20);
  f.row->TimePerSumRow_Set_Value(1, 4, -10);
  Canvas c(520, 300);
  cSREDraw v;
  v.Rpt = f.r;
  v.SRE_Layout_View({0, 0, 520, 300});
  ASSERT_TRUE(v.vView.Sums.Shown);
  TimePerSum_Draw(v, f.ts);
  Rect in;
  ASSERT_TRUE(f.ts->TimePerSum_Get_Part_Rect(11, 1, 0, true, &in));
  int h = in.bottom - in.top, base = in.bottom - 1;
  // A nil MaxVal scales by the largest value, 20: a full bar and a half.
  int full = h - 1, half = (h - 1) / 2;
  struct Bar {
    int period, hth;
  } bars[] = {{1, half}, {2, 0}, {3, full}, {4, 0}};
  for (const Bar &b : bars) {
    int x = Per_X(f.ts, b.period);
    std::string what = "period " + std::to_string(b.period);
    if (b.hth == 0) {
      EXPECT_EQ(c.At(x, base), 0xFFFFFFu) << what << ": nil or negative, no bar above the base line";
      EXPECT_EQ(c.At(x, base - 3), 0xFFFFFFu) << what;
      continue;
    }
    EXPECT_EQ(c.At(x, base), 0u) << what << ": the frame on the base line";
    EXPECT_EQ(c.At(x, base - b.hth), 0u) << what << ": the frame at the top";
    EXPECT_EQ(c.At(x, base - b.hth / 2), Rgb(4)) << what << ": filled";
    EXPECT_EQ(c.At(x, base - b.hth - 1), 0xFFFFFFu) << what << ": nothing above";
  }
  // Centred: the base line is the strip's middle, a zero line runs across
  // every period, the negative value hangs below it.
  f.row->Centred = 1;
  c.Clear(0xFFFFFF);
  TimePerSum_Draw(v, f.ts);
  int mid = in.top + h / 2, avail = h / 2;
  EXPECT_EQ(c.At(Per_X(f.ts, 2), mid), 0u) << "the zero line through a nil period";
  EXPECT_EQ(c.At(Per_X(f.ts, 2), mid - 2), 0xFFFFFFu);
  EXPECT_EQ(c.At(Per_X(f.ts, 3), mid - avail), 0u) << "a full bar up to the strip's top";
  EXPECT_EQ(c.At(Per_X(f.ts, 3), mid - avail / 2), Rgb(4));
  EXPECT_EQ(c.At(Per_X(f.ts, 4), mid + avail / 2 - 2), Rgb(4)) << "the negative bar below";
  EXPECT_EQ(c.At(Per_X(f.ts, 4), mid - 2), 0xFFFFFFu);
  // A MaxVal of 40 halves the full bar.
  f.row->Centred = 0;
  f.row->MaxVal = 40;
  c.Clear(0xFFFFFF);
  TimePerSum_Draw(v, f.ts);
  int q = int((h - 1) * 0.5);
  EXPECT_EQ(c.At(Per_X(f.ts, 3), base - q), 0u);
  EXPECT_EQ(c.At(Per_X(f.ts, 3), base - q - 1), 0xFFFFFFu);
  v.Rpt = nullptr;
}

// Bars of the tasks' hours summed from their spans: Piers (40) on days 1-3,
// Deck (120) on day 2, Bore (300) a milestone on day 5. Day 2 holds 160,
// day 4 nothing, and day 5's 300 is the full bar.
TEST_F(SumsDraw, BarsOfHoursSummedFromTheRecordsSpans) {
  SumRpt f;
  f.r->mDays = {{1, {1, 3}}, {2, {2, 1}}, {3, {5, 0}}};
  TimePerSumItem *it = f.row->TimePerSumRow_Get_Item(1);
  it->FileID = kTasks;
  it->FldID = kHours;
  Canvas c(520, 300);
  cSREDraw v;
  v.Rpt = f.r;
  v.SRE_Layout_View({0, 0, 520, 300});
  f.r->SRpt_Regenerate_Sums(false);
  ASSERT_TRUE(v.vView.Sums.Shown);
  TimePerSum_Draw(v, f.ts);
  Rect in;
  ASSERT_TRUE(f.ts->TimePerSum_Get_Part_Rect(11, 1, 0, true, &in));
  int full = in.bottom - in.top - 1, base = in.bottom - 1;
  struct Bar {
    int period, hours;
  } bars[] = {{1, 40}, {2, 160}, {3, 40}, {4, 0}, {5, 300}, {6, 0}};
  for (const Bar &b : bars) {
    int x = Per_X(f.ts, b.period), hth = full * b.hours / 300;
    std::string what = "day " + std::to_string(b.period);
    if (!b.hours) {
      EXPECT_EQ(c.At(x, base), 0xFFFFFFu) << what << ": no record, no bar";
      continue;
    }
    EXPECT_EQ(c.At(x, base), 0u) << what << ": the frame on the base line";
    EXPECT_EQ(c.At(x, base - hth), 0u) << what << ": the frame at the top";
    EXPECT_EQ(c.At(x, base - hth + 2), Rgb(4)) << what << ": filled";
    EXPECT_EQ(c.At(x, base - hth - 1), 0xFFFFFFu) << what << ": nothing above";
  }
  v.Rpt = nullptr;
}

// A line through the period midpoints, its points scaled as the bars are;
// a nil value counts as 0.
TEST_F(SumsDraw, LineThroughThePeriodMidpoints) {
  SumRpt f;
  TimePerSumItem *it = f.row->TimePerSumRow_Get_Item(1);
  it->DisplayKind = 2;
  f.row->TimePerSumRow_Set_Value(1, 2, 10);
  f.row->TimePerSumRow_Set_Value(1, 3, 20);
  Canvas c(520, 300);
  cSREDraw v;
  v.Rpt = f.r;
  v.SRE_Layout_View({0, 0, 520, 300});
  TimePerSum_Draw(v, f.ts);
  Rect in;
  ASSERT_TRUE(f.ts->TimePerSum_Get_Part_Rect(11, 1, 0, true, &in));
  int h = in.bottom - in.top, base = in.bottom - 1;
  int full = h - 1, half = (h - 1) / 2;
  int m1 = Per_X(f.ts, 1), m2 = Per_X(f.ts, 2), m3 = Per_X(f.ts, 3), m4 = Per_X(f.ts, 4);
  EXPECT_EQ(c.At(m1, base), Rgb(4)) << "nil: on the base line";
  EXPECT_EQ(c.At(m2, base - half), Rgb(4));
  EXPECT_EQ(c.At(m3, base - full), Rgb(4));
  EXPECT_EQ(c.At(m4, base), Rgb(4));
  EXPECT_EQ(c.At(m2, base - half - 3), 0xFFFFFFu);
  // Halfway between two points the line is halfway between their heights.
  int xm = (m2 + m3) / 2, ink = 0;
  for (int y = base - full; y <= base - half; ++y) ink += c.At(xm, y) == Rgb(4);
  EXPECT_GE(ink, 1);
  EXPECT_LE(ink, 4);
  v.Rpt = nullptr;
}

TEST_F(SumsDraw, BarGeometry) {
  Rect in = {10, 100, 30, 141};   // 41 rows
  SumBarFrame f = TimePerSum_Bar_Frame(in, false, 0);
  EXPECT_EQ(f.Base, 140);
  EXPECT_EQ(f.Avail, 40);
  Rect up = TimePerSum_Bar_Rect(f, 40, 11, 26);
  EXPECT_TRUE(Rect_Is_Equal(up, Rect{11, 100, 26, 141}));
  SumBarFrame c = TimePerSum_Bar_Frame(in, true, 0);
  EXPECT_EQ(c.Base, 120);
  EXPECT_EQ(c.Avail, 20);
  EXPECT_TRUE(Rect_Is_Equal(TimePerSum_Bar_Rect(c, -5, 11, 26), Rect{11, 121, 26, 126}));
  EXPECT_TRUE(Rect_Is_Empty(TimePerSum_Bar_Rect(c, 0, 11, 26)));
  EXPECT_EQ(TimePerSum_Bar_Frame(in, false, 15).Avail, 25) << "room for the value labels";
}

// A report view of the test program's kind: it owns an action strip that
// it lays out beside its report and draws after it. The strip hit-tests
// against a layout of the same window.
class cActnTestView : public cSREDraw {
 public:
  cActnColDraw *mActn = nullptr;
  cSREHit mHit;
  cActnTestView() {
    mActn = static_cast<cActnColDraw *>(ActnCol_Finish_New(new cActnColDraw));
    const int16_t types[] = {1, 2, 3};
    mActn->ActnCol_Setup_Types(types, 3);
  }
  ~cActnTestView() override { Disp_Obj(mActn); }
  void Layout(const Rect &aWindow) {
    Rect r = aWindow;
    r.left = int16_t(r.left + mActn->ActnCol_Get_Wth());
    mHit.Rpt = Rpt;
    mHit.SRE_Layout_View(r);
    SRE_Layout_View(r);
    mActn->ActnCol_Attach(&mHit, nullptr);
  }
  bool SRE_Draw(int32_t *aCounter) override {
    cSREDraw::SRE_Draw(aCounter);
    mActn->ActnCol_Draw(*this);
    return true;
  }
};

TEST_F(SumsDraw, ActionStripFrameAndCells) {
  SumRpt f;
  Canvas c(520, 300);
  cActnTestView v;
  v.Rpt = f.r;
  v.Layout({0, 0, 520, 300});
  v.SRE_Draw(nullptr);
  cActnColDraw *a = v.mActn;
  const Rect &r = a->ActnColRect;
  ASSERT_EQ(r.left, 0);
  ASSERT_EQ(r.right, 51);
  int x = 5;
  // The frame.
  EXPECT_EQ(c.At(r.left, 100), 0u);
  EXPECT_EQ(c.At(r.right - 1, 100), 0u);
  EXPECT_EQ(c.At(x, r.top), 0u);
  EXPECT_EQ(c.At(x, r.bottom - 1), 0u);
  // The double separators under the top heading and over the bottom
  // heading and the sums band, with a white row between.
  int tb = a->TopHdgRect.bottom;
  EXPECT_EQ(c.At(x, tb - 1), 0u);
  EXPECT_EQ(c.At(x, tb), 0xFFFFFFu);
  EXPECT_EQ(c.At(x, tb + 1), 0u);
  int bt = a->BotHdgRect.top;
  EXPECT_EQ(c.At(x, bt), 0u);
  EXPECT_EQ(c.At(x, bt - 1), 0xFFFFFFu);
  EXPECT_EQ(c.At(x, bt - 2), 0u);
  int st = a->SumsHdgRect.top;
  EXPECT_EQ(c.At(x, st), 0u);
  EXPECT_EQ(c.At(x, st - 2), 0u);
  // The columns' right edges through the lines band in the gridline pen.
  int ly = a->ActnRect.top + 10;
  EXPECT_EQ(c.At(22, ly), Rgb(8));
  EXPECT_EQ(c.At(36, ly), Rgb(8));
  EXPECT_EQ(c.At(29, ly), 0xFFFFFFu);
  // Line numbers in the type-1 cells; the others are empty.
  Rect cell1, cell2;
  ASSERT_TRUE(a->ActnCol_Get_Cell_Rect(2, 1, &cell1));
  ASSERT_TRUE(a->ActnCol_Get_Cell_Rect(2, 2, &cell2));
  auto ink = [&](const Rect &aCell) {
    int n = 0;
    for (int yy = aCell.top + 2; yy < aCell.bottom - 2; ++yy)
      for (int xx = aCell.left + 2; xx < aCell.right - 2; ++xx) n += c.Ink(xx, yy);
    return n;
  };
  EXPECT_GT(ink(cell1), 3);
  EXPECT_EQ(ink(cell2), 0);
  // Highlighting a line's selector twice leaves the pixels as they were.
  std::vector<uint32_t> before;
  for (int yy = 0; yy < 300; ++yy)
    for (int xx = 0; xx < 60; ++xx) before.push_back(c.At(xx, yy));
  a->ActnCol_Hilite_Selectors(2);
  EXPECT_NE(c.At(cell1.left + 2, cell1.top + 2), 0xFFFFFFu);
  a->ActnCol_Hilite_Selectors(2);
  size_t i = 0, differ = 0;
  for (int yy = 0; yy < 300; ++yy)
    for (int xx = 0; xx < 60; ++xx) differ += c.At(xx, yy) != before[i++];
  EXPECT_EQ(differ, 0u);
  v.Rpt = nullptr;
}

// The summaries alone: a label at the cell's left and the value at its
// right, a line a statistic, the label dropped where the cell is narrow.
TEST_F(SumsDraw, SummariesWithLabelsThatFit) {
  SumRpt f;
  Canvas c(520, 300);
  cSREDraw v;
  v.Rpt = f.r;
  v.SRE_Layout_View({0, 0, 520, 300});
  ASSERT_TRUE(v.vView.Bot.Shown);
  uint16_t hours = f.r->SRpt_Get_ColID(2);
  Rect cell;
  auto draw = [&]() {
    c.Clear(0xFFFFFF);
    v.SRE_Layout_View({0, 0, 520, 300});
    ColEdges e = {};
    v.ColsTbl->VLT_Get_Line(2, &e);
    cell = {e.Left, v.HdgRect[1].top, e.Right, v.HdgRect[1].bottom};
    ColSum_Draw(v, f.r->ColSum);
  };
  draw();
  RECT box = c.Ink_Box();
  EXPECT_LE(box.left, cell.left + 3) << "the label at the left";
  EXPECT_GE(box.right, cell.right - 3) << "the value at the right";
  EXPECT_LE(box.right, cell.right - 1) << "inside the cell";
  EXPECT_GT(box.bottom - box.top, 14) << "two lines, Total then Average";
  // No label fits a cell just wider than the value: it stands alone.
  f.r->SRpt_Get_ColRec(hours)->ColWth = 26;
  draw();
  box = c.Ink_Box();
  EXPECT_GT(box.left, cell.left + 3);
  v.Rpt = nullptr;
}

int32_t SumsdrawWin_Row_Of(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  auto *c = static_cast<Canvas *>(aCtx);
  for (int x = 0; x < c->mW && 3 * x + 2 < aBytes; ++x) {
    uint32_t p = c->At(x, aRow);
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

// The whole view: the action strip, the tasks, the totals under Hours,
// and under the schedule a row of bars and a row of values stacked two to
// a period.
TEST_F(SumsDraw, ReportWithSumsAsPicture) {
  SumRpt f;
  for (int32_t p = 1; p <= 20; ++p) f.row->TimePerSumRow_Set_Value(1, p, (p * 7) % 11 - 3);
  f.row->Centred = 1;
  uint16_t id = f.ts->TimePerSum_Add_New_Row(MaxLong, 2);
  TimePerSumRow *vals = f.ts->TimePerSum_Get_Row_By_ID(id);
  vals->Hth = 30;
  vals->TimePerSumRow_Add_Item(2, 0, 0, 0, 0);
  vals->TimePerSumRow_Resize(vals->TimePerSumRow_Get_NumPeriods());
  for (int32_t i = 1; i <= 2; ++i) vals->TimePerSumRow_Get_Item(i)->mNumFmt.decimals = 0;
  for (int32_t p = 1; p <= 20; ++p) {
    vals->TimePerSumRow_Set_Value(1, p, p);
    if (p % 3) vals->TimePerSumRow_Set_Value(2, p, p * 2);
  }
  Canvas c(560, 330);
  cActnTestView v;
  v.Rpt = f.r;
  v.Layout({0, 0, 560, 330});
  v.SRE_Draw(nullptr);
  // Both sums rows hold ink in their strips.
  for (int32_t row = 1; row <= 2; ++row) {
    Rect in;
    ASSERT_TRUE(f.ts->TimePerSum_Get_Part_Rect(11, row, 0, true, &in));
    int n = 0;
    for (int y = in.top; y < in.bottom; ++y)
      for (int x = in.left; x < in.right; ++x) n += c.Ink(x, y);
    EXPECT_GT(n, 100) << row;
  }
  ImgHeader hdr;
  hdr.mWidth = c.mW;
  hdr.mHeight = c.mH;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, SumsdrawWin_Row_Of, &c, &out), 0);
  const char *dir = getenv("VARNEL_TEST_OUT");
  std::string path = (dir && *dir ? std::string(dir) + "/" : std::string()) + "sre_sums.png";
  FILE *fp = fopen(path.c_str(), "wb");
  ASSERT_NE(fp, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), fp), out.Size());
  fclose(fp);
  v.Rpt = nullptr;
}

}  // namespace
