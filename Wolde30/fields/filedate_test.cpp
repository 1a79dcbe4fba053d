// The File Date and Time dialog's state: set-up for a fixed and a following
// date, the interval's entries, and what OK changes in the document.
#include "filedate.h"

#include <gtest/gtest.h>

#include "datestl.h"
#include "imdb_testkit.h"

namespace {

struct DocDate {
  cIMDB *mDB = IMDoc_Golden_DB();   // fixed at day 17000, 10:00
  DocDate() { DateTime_Set_Dflts(); }
  ~DocDate() { Disp_Obj(mDB); }
  DocDate(const DocDate &) = delete;
  DocDate &operator=(const DocDate &) = delete;
};

TEST(FileDate, SetUpFromTheDocument) {
  DocDate d;
  FileDateEdit e;
  FileDate_Setup(&e, d.mDB, 18000, 75);
  EXPECT_EQ(e.mRadio, FileDate_Fixed) << "a fixed date opens with radio 2";
  EXPECT_EQ(e.mInterval, 60);
  EXPECT_EQ(e.mFileDay, IMDoc_Test_Day);
  EXPECT_EQ(e.mNewDay, IMDoc_Test_Day);
  EXPECT_EQ(e.mNewMins, IMDoc_Test_Mins);
  cStr t;
  FileDate_Item_Text(e, 3, &t);
  EXPECT_EQ(Text_Of(t), "60");
  FileDate_Item_Text(e, 1, &t);
  EXPECT_FALSE(t.Str_Is_Empty());

  d.mDB->mUpdtInterval = 15;
  FileDate_Setup(&e, d.mDB, 18000, 75);
  EXPECT_EQ(e.mRadio, FileDate_Auto);
  EXPECT_EQ(e.mInterval, 15);
}

TEST(FileDate, IntervalEntries) {
  struct Case {
    const char *mText;
    bool mOk;
    int16_t mInterval;   // after the entry, from 45
  } cases[] = {
      {"30", true, 30},     {"0", true, 45},          {"12.5", true, 12},    {"32767", true, 32767},
      {"32768", false, 45}, {"99999", false, 45},     {"65566", false, 45},  {"1.2.3", false, 45},
      {"abc", false, 45},   {"", false, 45},          {"-5", false, 45},     {".", false, 45},
      {"000000000000000000000007", true, 7},
  };
  for (const Case &c : cases) {
    FileDateEdit e;
    e.mInterval = 45;
    cStr text(c.mText);
    EXPECT_EQ(FileDate_Check_Interval(&e, &text), c.mOk) << c.mText;
    EXPECT_EQ(e.mInterval, c.mInterval) << c.mText;
  }
}

TEST(FileDate, OkAppliesTheChosenWay) {
  DocDate d;
  FileDateEdit e;
  FileDate_Setup(&e, d.mDB, 18000, 75);
  cStr date("abc"), good("3/4/2027"), time("2:30"), interval("0");
  EXPECT_FALSE(FileDate_Check_Date(&e, &date));
  EXPECT_TRUE(FileDate_Check_Date(&e, &good));
  EXPECT_TRUE(FileDate_Check_Time(&e, &time));
  FileDate_Apply(e, d.mDB);
  EXPECT_EQ(d.mDB->mCurDay, IMDoc_Test_Day) << "Cancel changes nothing";
  e.mApplied = true;
  FileDate_Apply(e, d.mDB);
  EXPECT_EQ(d.mDB->mCurDay, Date_MDY_To_DayNum(3, 4, 2027));
  EXPECT_EQ(d.mDB->mCurMins, 14 * 60 + 30) << "a 12-hour clock reads 2:30 as the afternoon";
  EXPECT_EQ(d.mDB->mUpdtInterval, NilShort);

  // radio 1 with 0 typed: the interval the dialog opened with
  FileDate_Setup(&e, d.mDB, 18000, 75);
  e.mRadio = FileDate_Auto;
  EXPECT_TRUE(FileDate_Check_Interval(&e, &interval));
  e.mApplied = true;
  FileDate_Apply(e, d.mDB);
  EXPECT_EQ(d.mDB->mUpdtInterval, 60);

  // radio 2 without editing: fixed at the document's date at opening
  d.mDB->mUpdtInterval = 60;
  d.mDB->mCurDay = 17500;
  FileDate_Setup(&e, d.mDB, 18000, 75);
  e.mRadio = FileDate_Fixed;
  e.mApplied = true;
  FileDate_Apply(e, d.mDB);
  EXPECT_EQ(d.mDB->mUpdtInterval, NilShort);
  EXPECT_EQ(d.mDB->mCurDay, 17500);
}

}  // namespace
