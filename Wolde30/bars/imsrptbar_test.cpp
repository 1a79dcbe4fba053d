// The bars of a report's records: where each end takes its date and time
// (an item record's fields, the report's current date-time, static values),
// the empty-to-current rule, the definitions that use a field and what a
// deleted field leaves, the rows the bars take, the title's style and the
// height of its band.
#include <gtest/gtest.h>

#include <cstring>

#include "imsrerules.h"
#include "imsrpt_testkit.h"
#include "imsrptbar.h"
#include "temeasure.h"

namespace {

constexpr uint16_t Imsrptbar_C = GrBar_NoFld;

// The sample database with a 2-byte "Minutes" field in Tasks (field 4);
// the 4-byte Hours field (2) stands in for a day number.
struct BarSample {
  DBDocState mState;
  cDB *mDB = Sample_DB();
  cIMSRpt *mRpt = IMSRpt_New(mDB, kTasks);
  BarSample() {
    Add_Fld(mDB, kTasks, FldType_Integer, "Minutes");
    Put_Text(mDB, kTasks, 4, 1, "510");
    mRpt->CurDate = DateTime{16000, 600};
  }
  ~BarSample() { Disp_Obj(mDB); }
};

GrBarPoint Point(uint16_t aDateFile, uint16_t aDateFld, uint16_t aTimeFile, uint16_t aTimeFld,
                 int32_t aDay = NilLong, int16_t aMins = NilShort, uint8_t aEmptyToCur = 0) {
  return GrBarPoint{aDateFile, aDateFld, aTimeFile, aTimeFld, 0, 0, nullptr, aDay, aMins, aEmptyToCur};
}

TEST(IMSRptBars, PointDateTimes) {
  BarSample s;
  struct Case {
    const char *name;
    GrBarPoint point;
    uint16_t item;
    bool curWhenEmpty;
    int32_t day;
    int16_t mins;
  } cases[] = {
      {"fields of the item", Point(kTasks, kHours, kTasks, 4), 1, false, 40, 510},
      {"time field empty", Point(kTasks, kHours, kTasks, 4), 2, false, 120, NilShort},
      {"time field empty, current asked", Point(kTasks, kHours, kTasks, 4), 2, true, 120, 600},
      {"not a 4-byte value", Point(kTasks, kTitle, Imsrptbar_C, 0), 1, false, NilLong, NilShort},
      {"no such record, current asked", Point(kTasks, kHours, Imsrptbar_C, 1, NilLong, 300), 9, true, 16000, 600},
      {"current date, static time", Point(Imsrptbar_C, 0, Imsrptbar_C, 1, NilLong, 300), 1, false, 16000, 300},
      {"static date, current time", Point(Imsrptbar_C, 1, Imsrptbar_C, 0, 15000), 1, false, 15000, 600},
      {"static date missing", Point(Imsrptbar_C, 1, Imsrptbar_C, 0), 1, false, NilLong, NilShort},
      {"other fixed source", Point(Imsrptbar_C, 7, Imsrptbar_C, 7), 1, false, NilLong, NilShort},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DateTime dt;
    EXPECT_TRUE(IMSRpt_Get_Point_DateTime(s.mRpt, c.point, c.item, &dt, c.curWhenEmpty));
    EXPECT_EQ(dt.mDay, c.day);
    EXPECT_EQ(dt.mMins, c.mins);
  }
}

TEST(IMSRptBars, EmptyEndsTakeTheCurrentDateWhenAsked) {
  BarSample s;
  GrBarLine def;
  GrBarLine_Clear(&def);
  def.Start = Point(kTasks, kHours, Imsrptbar_C, 1, NilLong, 480);
  def.Finish = Point(kTasks, kTitle, Imsrptbar_C, 1, NilLong, 1020, 1);   // never a date: empty
  DateTime start, finish;
  bool startCur = true, finishCur = false;
  IMSRpt_Get_Bar_DateTimes(s.mRpt, def, 3, 3, &start, &finish, &startCur, &finishCur);
  EXPECT_EQ(start.mDay, 300);
  EXPECT_EQ(start.mMins, 480);
  EXPECT_FALSE(startCur);
  EXPECT_TRUE(finishCur);
  EXPECT_EQ(finish.mDay, 16000);
  EXPECT_EQ(finish.mMins, 600);
  // Without the flag the empty end stays empty; with both empty, both stay.
  def.Finish.EmptyToCur = 0;
  IMSRpt_Get_Bar_DateTimes(s.mRpt, def, 3, 3, &start, &finish, &startCur, &finishCur);
  EXPECT_EQ(finish.mDay, NilLong);
  EXPECT_FALSE(finishCur);
  def.Start = Point(kTasks, kTitle, Imsrptbar_C, 0, NilLong, NilShort, 1);
  def.Finish.EmptyToCur = 1;
  IMSRpt_Get_Bar_DateTimes(s.mRpt, def, 3, 3, &start, &finish, &startCur, &finishCur);
  EXPECT_EQ(start.mDay, NilLong);
  EXPECT_EQ(finish.mDay, NilLong);
  EXPECT_FALSE(startCur || finishCur);
}

TEST(IMSRptBars, DefinitionsOfAFieldAndDroppedFields) {
  BarSample s;
  IMSRpt_Make_BarDefTbl(s.mRpt);
  GrBarLine def;
  GrBarLine_Clear(&def);
  def.GraphLine = 1;
  def.Start = Point(Imsrptbar_C, 1, Imsrptbar_C, 1, 15500, 420);
  def.Finish = Point(Imsrptbar_C, 0, Imsrptbar_C, 0);
  s.mRpt->BarDefTbl->GrBarLineTL_Insert_New(def, 0);
  def.GraphLine = 3;
  def.Start = Point(kTasks, kHours, kTasks, 4);
  def.Finish = Point(kTasks, kHours, Imsrptbar_C, 0);
  def.Finish.LabelFile = kTasks;
  def.Finish.LabelFld = kTitle;
  s.mRpt->BarDefTbl->GrBarLineTL_Insert_New(def, 0);

  DateTime dt;
  EXPECT_TRUE(IMSRpt_Get_Fixed_DateTime(s.mRpt, 1, GrBar_Start, &dt));
  EXPECT_EQ(dt.mDay, 15500);
  EXPECT_EQ(dt.mMins, 420);
  EXPECT_TRUE(IMSRpt_Get_Fixed_DateTime(s.mRpt, 1, GrBar_Finish, &dt));
  EXPECT_EQ(dt.mDay, 16000);
  EXPECT_FALSE(IMSRpt_Get_Fixed_DateTime(s.mRpt, 3, GrBar_Start, &dt));
  EXPECT_EQ(dt.mDay, NilLong);

  int32_t n = 0;
  EXPECT_TRUE(IMSRpt_Find_BarDef_Of_Fld(s.mRpt, kTasks, kTitle, &n));
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(IMSRpt_Find_BarDef_Of_Fld(s.mRpt, kProjects, kTitle, &n));
  EXPECT_EQ(IMSRpt_Get_BarRows_Hth(s.mRpt), 3 * 20);

  // A field whose type changed leaves the dates and times but keeps labels;
  // a deleted one leaves labels too. Unchanged fields stay.
  IMSRpt_BarDefs_Drop_Fld(s.mRpt, kTasks, kTitle, false, false);
  GrBarEntry *e = s.mRpt->BarDefTbl->GrBarLineTL_Entry(2);
  EXPECT_EQ(e->Line.Finish.LabelFld, kTitle);
  IMSRpt_BarDefs_Drop_Fld(s.mRpt, kTasks, kTitle, true, false);
  EXPECT_EQ(e->Line.Finish.LabelFld, kTitle);
  s.mRpt->SRpt_Fld_Changed(kTasks, kTitle, 0, false, true, 0);
  EXPECT_EQ(e->Line.Finish.LabelFile, 0);
  IMSRpt_BarDefs_Drop_Fld(s.mRpt, kTasks, kHours, true, false);
  EXPECT_EQ(e->Line.Start.DateFile, 0);
  EXPECT_EQ(e->Line.Finish.DateFile, 0);
  EXPECT_EQ(e->Line.Start.TimeFld, 4);
  EXPECT_FALSE(IMSRpt_Find_BarDef_Of_Fld(s.mRpt, kTasks, kHours, &n));
}

// An end whose date or time comes from a field is not fixed, whatever
// static values its point still holds (a definition stored without repair),
// and an absent end is not pinned to the current date.
TEST(IMSRptBars, FieldEndsAreNeverFixed) {
  BarSample s;
  IMSRpt_Make_BarDefTbl(s.mRpt);
  GrBarLine def;
  GrBarLine_Clear(&def);
  def.GraphLine = 1;
  def.Start = Point(kTasks, 1, kTasks, 1, 15500, 420);
  def.Finish = Point(0, 0, Imsrptbar_C, 1, NilLong, 1020);
  s.mRpt->BarDefTbl->GrBarLineTL_Insert_New(def, 0);
  DateTime dt;
  EXPECT_FALSE(IMSRpt_Get_Fixed_DateTime(s.mRpt, 1, GrBar_Start, &dt));
  EXPECT_EQ(dt.mDay, NilLong);
  EXPECT_EQ(dt.mMins, NilShort);
  EXPECT_TRUE(IMSRpt_Get_Fixed_DateTime(s.mRpt, 1, GrBar_Finish, &dt));
  EXPECT_EQ(dt.mDay, NilLong);
  EXPECT_EQ(dt.mMins, 1020);
}

TEST(IMSRptBars, TitleStyleGoesOneSizeUp) {
  BarSample s;
  uint16_t col = s.mRpt->SRpt_Add_FldCol(kTasks, kTitle, 0);
  ASSERT_NE(col, 0);
  // A zeroed or negative size (a style from a damaged file) is drawn at the
  // default size; the largest size does not wrap round.
  const int16_t sizes[][2] = {{9, 10}, {10, 12}, {14, 18}, {36, 48}, {48, 50}, {11, 13},
                              {0, 10}, {-3, 10}, {32767, 32767}};
  for (auto &sz : sizes) {
    s.mRpt->SRpt_Get_ColRec(col)->HdgTInfo.mSize = sz[0];
    TStyle t = IMSRpt_Get_Title_TInfo(s.mRpt);
    EXPECT_EQ(t.mSize, sz[1]) << sz[0];
    EXPECT_EQ(t.mStyle & 1, 1);
  }
}

// The report's name over headings stored with a zeroed style gets the band
// its letters need, as over the headings a new column has.
TEST(IMSRptBars, TitleBandFitsItsFont) {
  // Letters as high as their size in points, a quarter of that below the line.
  struct SizedMeasure : TEFixedMeasure {
    int16_t mSize = 0;
    void TEM_Set_Font(int16_t, int16_t aSize, int16_t) override { mSize = aSize; }
    void TEM_Metrics(int16_t *aAscent, int16_t *aDescent) override {
      *aAscent = mSize;
      *aDescent = int16_t(mSize / 4);
    }
  } m;
  BarSample s;
  const uint16_t col = s.mRpt->SRpt_Add_FldCol(kTasks, kTitle, 0);
  ASSERT_NE(col, 0);
  const int16_t dflt = IMSRpt_Get_Title_Hth(s.mRpt, &m);
  EXPECT_EQ(m.mSize, 10);
  EXPECT_GE(dflt, 10 + 2 + 3);
  memset(&s.mRpt->SRpt_Get_ColRec(col)->HdgTInfo, 0, sizeof(TStyle));
  EXPECT_EQ(IMSRpt_Get_Title_Hth(s.mRpt, &m), dflt);
  EXPECT_EQ(m.mSize, 10) << "measured at the default size";
  s.mRpt->ShowRptName = 0;
  EXPECT_EQ(IMSRpt_Get_Title_Hth(s.mRpt, &m), 0);
}

}  // namespace
