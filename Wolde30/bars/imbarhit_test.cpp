// Bars in a laid-out report view without a window: the row's drawing record,
// the press's mode and cursor over a grid of places, and whole drags from
// press to release with what they write into the records.
#include <gtest/gtest.h>

#include "imbarhit.h"
#include "imfld_testkit.h"
#include "imsrpt.h"

namespace {

constexpr uint16_t Imbarhit_C = GrBar_NoFld;
constexpr int32_t Imbarhit_D0 = 1000;   // the schedule's first day

// Two records of the main file with a start and a finish date; record 1 runs
// from D0 + 2 to D0 + 5, record 2 has no dates. The schedule shows days of
// 24 pixels (one an hour) from D0, after a locked column of 50; lines of 40
// with bar rows of 20; bars start at 8:00 and finish at 17:00.
struct BarView {
  cTestIMDB *mDB = Test_IMDB();
  cIMSRpt *mRpt = nullptr;
  cSREHit mView;
  uint16_t mStart = 0, mFinish = 0;

  BarView() {
    GrBarShape_Init_Table();
    mStart = Add_Fld(mDB, 1, FldType_Date, "Start")->mFldID;
    mFinish = Add_Fld(mDB, 1, FldType_Date, "Finish")->mFldID;
    New_Rec(mDB, 1);
    New_Rec(mDB, 1);
    RowSet one(mDB, 1, 1);
    one.Put_Date(mStart, Imbarhit_D0 + 2);
    one.Put_Date(mFinish, Imbarhit_D0 + 5);
    one.Save();
    mRpt = IMSRpt_New(mDB, 1);
    for (int i = 0; i < 2; ++i) {
      ColRec c = {};
      c.FileID = 1;
      c.ColWth = 50;
      mRpt->SRpt_Add_Col(c, NilLong + 1);
    }
    mRpt->SchdlBeforeRptCol = 2;
    mRpt->NumSchdlCols = 20;
    mRpt->BaseUnits = 2;   // days
    mRpt->UnitWth[2] = 24;
    mRpt->NumLLckCols = 1;
    mRpt->SchdlStart = DateTime{Imbarhit_D0, 0};
    mRpt->SRpt_Schdl_Changed();
    mRpt->DefLineHth = 40;
    mRpt->BarRowHth = 20;
    for (uint32_t rec : {1u, 2u}) mRpt->RecDisTbl->VLT_Insert_Value(mRpt->RecDisTbl->mNumLines + 1, rec);
    mRpt->TotHthLines = 80;
    mRpt->GenFlags |= GenOff;
    IMSRpt_Make_BarDefTbl(mRpt);
    GrBarLine def;
    GrBarLine_Clear(&def);
    def.GraphLine = 1;
    def.Start = GrBarPoint{1, mStart, Imbarhit_C, 1, 0, 0, nullptr, NilLong, 480, 0};
    def.Finish = GrBarPoint{1, mFinish, Imbarhit_C, 1, 0, 0, nullptr, NilLong, 1020, 0};
    mRpt->BarDefTbl->GrBarLineTL_Insert_New(def, 0);
    IMSRpt_Set_CurBarDef(mRpt, 1);
    mView.Rpt = mRpt;
    mView.SRE_Layout_View({0, 0, 700, 300});
  }
  ~BarView() {
    mView.Rpt = nullptr;
    Disp_Obj(mDB);
  }
  int16_t X(int32_t aDay, int16_t aMins) { return mView.SRE_DateTime_To_X(IMBar_Pane, DateTime{aDay, aMins}); }
  int16_t Row_Y(int32_t aLine) { return mView.SRE_Get_LineTop(aLine); }
  int32_t Day(uint16_t aRec, uint16_t aFld) {
    RowSet r(mDB, 1, aRec);
    return r.Long(aFld);
  }
};

TEST(IMSREBars, RowDrawingRecord) {
  BarView v;
  ASSERT_GT(v.mView.SchdlRect[1].right, v.mView.SchdlRect[1].left);
  GrBarDraw d;
  ASSERT_TRUE(IMSRE_Fill_Bar_Draw(&v.mView, 1, 1, 1, NilShort, &d));
  EXPECT_EQ(d.StartX, v.X(Imbarhit_D0 + 2, 480));
  EXPECT_EQ(d.FinishX, v.X(Imbarhit_D0 + 5, 1020));
  EXPECT_EQ(d.FinishX - d.StartX, 3 * 24 + 9);
  EXPECT_EQ(d.CenterY, v.Row_Y(1) + 10);
  EXPECT_EQ(d.StartShape, GrShape_StretchPoly);
  ASSERT_TRUE(IMSRE_Fill_Bar_Draw(&v.mView, 2, 1, 1, 100, &d));
  EXPECT_EQ(d.StartX, NilShort);
  EXPECT_EQ(d.CenterY, 110);
  EXPECT_FALSE(IMSRE_Fill_Bar_Draw(&v.mView, 1, 2, 1, NilShort, &d));   // no such definition
}

// A bar that began long before the part of the scale shown (here before
// 1980, more than 32767 pixels to the left) still crosses the pane: its
// start lies off to the left, not nowhere, so its body is drawn and hit.
TEST(IMSREBars, ABarFromFarBeforeTheScaleIsDrawnAcrossIt) {
  BarView v;
  {
    RowSet one(v.mDB, 1, 1);
    one.Put_Date(v.mStart, Imbarhit_D0 - 1400);
    one.Save();
  }
  const Rect &pane = v.mView.SchdlRect[IMBar_Pane - 1];
  GrBarDraw d;
  ASSERT_TRUE(IMSRE_Fill_Bar_Draw(&v.mView, 1, 1, 1, NilShort, &d));
  EXPECT_NE(d.StartX, NilShort) << "the start has a date: it lies left of the pane";
  EXPECT_LT(d.StartX, pane.left);
  EXPECT_EQ(d.FinishX, v.X(Imbarhit_D0 + 5, 1020));
  Rect body;
  EXPECT_TRUE(GrBar_Body_Rect(d.StartX, d.FinishX, d.CenterY, d.BodyLook.Height, &body));
  HitRec rec = {};
  int32_t cursor = 0;
  Pt onBody{v.X(Imbarhit_D0 + 1, 600), static_cast<int16_t>(v.Row_Y(1) + 10)};
  ASSERT_TRUE(IMSRE_Bar_Hit(&v.mView, onBody, &rec, &cursor));
  EXPECT_EQ(IMSRE_Bar_Hit_Of(rec).Mode, IMBarMode_Body);
  EXPECT_EQ(cursor, IMBarCurs_Move);
}

TEST(IMSREBars, PressesPickModesAndCursors) {
  BarView v;
  int16_t y1 = static_cast<int16_t>(v.Row_Y(1) + 10), y2 = static_cast<int16_t>(v.Row_Y(2) + 10);
  int16_t xs = v.X(Imbarhit_D0 + 2, 480), xf = v.X(Imbarhit_D0 + 5, 1020);
  struct Case {
    const char *what;
    Pt pt;
    bool handled;
    uint8_t bar;
    int16_t mode;
    int32_t cursor;
    uint8_t onBar;   // what the context menu goes by
  } cases[] = {
      {"start point", {xs, y1}, true, 1, IMBarMode_Start, 601, 1},
      {"body", {static_cast<int16_t>(xs + 30), y1}, true, 1, IMBarMode_Body, 603, 1},
      {"finish point", {xf, static_cast<int16_t>(y1 + 2)}, true, 1, IMBarMode_Finish, 602, 1},
      {"beside the bar", {static_cast<int16_t>(xf + 20), y1}, true, 0, IMBarMode_None, 604, 0},
      {"second graph line of a record's own bar", {xs, static_cast<int16_t>(y1 + 20)}, true, 0, IMBarMode_None,
       604, 0},
      {"empty record", {xs, y2}, true, 1, IMBarMode_New, 600, 0},
      {"the locked column", {10, y1}, false, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    HitRec rec = {};
    int32_t cursor = 0;
    EXPECT_EQ(IMSRE_Bar_Hit(&v.mView, c.pt, &rec, &cursor), c.handled) << c.what;
    if (!c.handled) continue;
    IMBarHit hit = IMSRE_Bar_Hit_Of(rec);
    EXPECT_EQ(rec.Type, Hit_Bar) << c.what;
    EXPECT_EQ(hit.Bar, c.bar) << c.what;
    EXPECT_EQ(hit.Mode, c.mode) << c.what;
    EXPECT_EQ(cursor, c.cursor) << c.what;
    EXPECT_EQ(hit.OnBar, c.onBar) << c.what;
  }
  // With the Generator on, the view's own hit test answers.
  v.mRpt->GenFlags &= static_cast<uint16_t>(~GenOff);
  HitRec rec = {};
  int32_t cursor = 0;
  EXPECT_FALSE(IMSRE_Bar_Hit(&v.mView, Pt{xs, y1}, &rec, &cursor));
  // A finish date that may not be typed into: its point refuses.
  v.mRpt->GenFlags |= GenOff;
  v.mDB->DB_Get_Fld(1, v.mFinish)->mUserEntry = false;
  EXPECT_TRUE(IMSRE_Bar_Hit(&v.mView, Pt{xf, y1}, &rec, &cursor));
  EXPECT_EQ(cursor, 604);
  EXPECT_EQ(IMSRE_Bar_Hit_Of(rec).Bar, 0);
  EXPECT_EQ(IMSRE_Bar_Hit_Of(rec).OnBar, 1) << "a bar that may not be dragged is still under the point";
}

// A press, a path of x positions, the release: what the records hold.
TEST(IMSREBars, DragsWriteTheRecords) {
  struct Case {
    const char *what;
    int32_t line;
    int16_t pressDay, pressMins, toDay, toMins;
    int32_t start1, finish1, start2, finish2, written;
    int32_t from;   // record 1's start day when not 0 (the fixture's)
  } cases[] = {
      {"the finish 3 days later", 1, 5, 1020, 8, 1020, 2, 8, 0, 0, 1, 0},
      {"the body 2 days later", 1, 3, 600, 5, 600, 4, 7, 0, 0, 2, 0},
      {"the finish past the start", 1, 5, 1020, 0, 600, 2, 2, 0, 0, 1, 0},
      {"released where it began", 1, 5, 1020, 5, 1020, 2, 5, 0, 0, 0, 0},
      {"a new bar", 2, 3, 600, 6, 1200, 2, 5, 3, 6, 2, 0},
      {"the body of a bar from far before, 2 days later", 1, 3, 600, 5, 600, -1398, 7, 0, 0, 2, -1400},
      {"the body of a bar from far before, released where it began", 1, 3, 600, 3, 600, -1400, 5, 0, 0, 0, -1400},
  };
  for (const Case &c : cases) {
    BarView v;
    if (c.from) {
      RowSet one(v.mDB, 1, 1);
      one.Put_Date(v.mStart, Imbarhit_D0 + c.from);
      one.Save();
    }
    int16_t y = static_cast<int16_t>(v.Row_Y(c.line) + 10);
    Pt press{v.X(Imbarhit_D0 + c.pressDay, c.pressMins), y};
    HitRec rec = {};
    int32_t cursor = 0;
    ASSERT_TRUE(IMSRE_Bar_Hit(&v.mView, press, &rec, &cursor)) << c.what;
    IMBarHit hit = IMSRE_Bar_Hit_Of(rec);
    ASSERT_EQ(hit.Bar, 1) << c.what;
    IMBarTrk trk;
    ASSERT_TRUE(IMSRE_Setup_Bar_Track(&v.mView, hit, press, &trk)) << c.what;
    int16_t x = v.X(Imbarhit_D0 + c.toDay, c.toMins);
    IMBarTrk_Track_To(&trk, v.mView.SRE_X_To_DateTime(IMBar_Pane, IMBarTrk_Track_X(trk, x)), y);
    EXPECT_EQ(IMSRE_Bar_Write_Back(&v.mView, hit, trk), c.written) << c.what;
    auto day = [&](uint16_t rec, uint16_t fld) {
      int32_t d = v.Day(rec, fld);
      return d == NilLong || d == 0 ? 0 : d - Imbarhit_D0;
    };
    EXPECT_EQ(day(1, v.mStart), c.start1) << c.what;
    EXPECT_EQ(day(1, v.mFinish), c.finish1) << c.what;
    EXPECT_EQ(day(2, v.mStart), c.start2) << c.what;
    EXPECT_EQ(day(2, v.mFinish), c.finish2) << c.what;
  }
}

}  // namespace
