// The items of a bar: a definition over a project log's rows takes one item
// per row of the record, one on the record's own fields takes the record
// itself; the date-times of item k; the ends a drag may write.
#include <gtest/gtest.h>

#include "imfld_testkit.h"
#include "imsrpt.h"
#include "imsrptbar.h"

namespace {

constexpr uint16_t Imbaritems_C = GrBar_NoFld;

struct PlanDoc {
  cTestIMDB *mDB = Test_IMDB();
  cIMOneToManyFld *mPlan = nullptr;
  cIMSRpt *mRpt = nullptr;
  uint16_t mSub = 0, mRow1 = 0, mRow2 = 0;

  PlanDoc() {
    Add_Fld(mDB, 1, FldType_Date, "Due");
    cStr name("Plan");
    mPlan = IMDB_Add_Special_Fld(mDB, 1, IMFldType_ProjLog, &name);
    mSub = mPlan ? mPlan->mChildFileID : 0;
    New_Rec(mDB, 1);
    New_Rec(mDB, 1);
    for (int32_t day : {100, 105}) {
      RowSet row(mDB, mSub, 0, 1);
      row.Put_Date(ProjLog_StartDate, day);
      row.Put_Date(ProjLog_FinishDate, day + 3);
      row.Save();
    }
    cVLT *rows = mPlan ? mPlan->OneToManyFld_Load_Lines(1, nullptr, 2, 0) : nullptr;
    if (rows && rows->mNumLines == 2) {
      rows->VLT_Get_Line(1, &mRow1);
      rows->VLT_Get_Line(2, &mRow2);
    }
    Disp_Obj(rows);
    mRpt = IMSRpt_New(mDB, 1);
    IMSRpt_Make_BarDefTbl(mRpt);
  }
  ~PlanDoc() { Disp_Obj(mDB); }

  void Add_Def(uint16_t aStartFile, uint16_t aStartFld, uint16_t aFinishFile, uint16_t aFinishFld) {
    GrBarLine def;
    GrBarLine_Clear(&def);
    def.GraphLine = 1;
    def.Start.DateFile = aStartFile;
    def.Start.DateFld = aStartFld;
    def.Finish.DateFile = aFinishFile;
    def.Finish.DateFld = aFinishFld;
    def.Start.TimeFile = def.Finish.TimeFile = Imbaritems_C;
    def.Start.TimeFld = def.Finish.TimeFld = 1;
    def.Start.StaticTime = 480;
    def.Finish.StaticTime = 1020;
    mRpt->BarDefTbl->GrBarLineTL_Insert_New(def, 0);
  }
  GrBarLine Def(int32_t n) {
    GrBarLine def;
    mRpt->BarDefTbl->GrBarLineTL_Get_Line(n, &def);
    return def;
  }
};

TEST(IMSRptBarItems, RowsOfASubfileOrTheRecordItself) {
  PlanDoc d;
  ASSERT_NE(d.mPlan, nullptr);
  ASSERT_NE(d.mRow1, 0);
  d.Add_Def(d.mSub, ProjLog_StartDate, d.mSub, ProjLog_FinishDate);   // 1: over the log's rows
  d.Add_Def(1, 2, 1, 2);                                              // 2: the record's own
  d.Add_Def(Imbaritems_C, 1, d.mSub, ProjLog_FinishDate);                        // 3: a static start
  struct Case {
    int32_t def;
    uint16_t rec;
    int32_t count, k;
    bool within;
    uint16_t start, finish;
  } cases[] = {
      {1, 1, 2, 1, true, d.mRow1, d.mRow1},
      {1, 1, 2, 2, true, d.mRow2, d.mRow2},
      {1, 1, 2, 3, false, 0, 0},    // beyond the rows
      {1, 2, 0, 1, false, 0, 0},    // a record without rows
      {2, 1, NilLong, 1, true, 1, 1},
      {2, 2, NilLong, 4, true, 2, 2},
      {3, 1, 2, 2, true, 1, d.mRow2},
  };
  for (const Case &c : cases) {
    GrBarLine def = d.Def(c.def);
    cVLT *tbls[2];
    int32_t count = IMSRpt_Get_Bar_SubTbls(d.mRpt, def, c.rec, tbls);
    EXPECT_EQ(count, c.count) << c.def << "/" << c.rec;
    uint16_t start = 99, finish = 99;
    EXPECT_EQ(IMSRpt_Get_Bar_SubRecs(count, tbls, c.k, c.rec, &start, &finish), c.within) << c.def << "/" << c.k;
    EXPECT_EQ(start, c.start) << c.def << "/" << c.k;
    EXPECT_EQ(finish, c.finish) << c.def << "/" << c.k;
    IMSRpt_Disp_Bar_SubTbls(tbls);
  }
  DateTime start, finish;
  bool sc = true, fc = true;
  EXPECT_TRUE(IMSRpt_Get_Line_Bar_DateTimes(d.mRpt, 1, 1, 2, &start, &finish, &sc, &fc));
  EXPECT_EQ(start.mDay, 105);
  EXPECT_EQ(start.mMins, 480);
  EXPECT_EQ(finish.mDay, 108);
  EXPECT_EQ(finish.mMins, 1020);
  EXPECT_FALSE(sc || fc);
  EXPECT_FALSE(IMSRpt_Get_Line_Bar_DateTimes(d.mRpt, 1, 9, 1, &start, &finish, &sc, &fc));
  EXPECT_EQ(start.mDay, NilLong);
}

TEST(IMSRptBarItems, EndsADragMayWrite) {
  PlanDoc d;
  d.Add_Def(d.mSub, ProjLog_StartDate, d.mSub, ProjLog_FinishDate);
  d.Add_Def(Imbaritems_C, 0, 1, 2);    // the current date, a field
  d.Add_Def(1, 2, 0, 0);    // a start milestone: its absent finish counts
  d.Add_Def(1, 77, 1, 2);   // no such field
  EXPECT_EQ(IMSRpt_Get_Editable_Ends(d.mRpt, d.Def(1)), 3);
  EXPECT_EQ(IMSRpt_Get_Editable_Ends(d.mRpt, d.Def(2)), 2);
  EXPECT_EQ(IMSRpt_Get_Editable_Ends(d.mRpt, d.Def(3)), 3);
  EXPECT_EQ(IMSRpt_Get_Editable_Ends(d.mRpt, d.Def(4)), 2);
  d.mDB->DB_Get_Fld(d.mSub, ProjLog_FinishDate)->mUserEntry = false;   // may not be typed into
  EXPECT_EQ(IMSRpt_Get_Editable_Ends(d.mRpt, d.Def(1)), 1);
}

}  // namespace
