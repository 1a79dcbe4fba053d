// The Work Calendar dialog's model: the hours check with its faults and
// cells, packing, commits to a date, a weekday or the base day, the month
// view, the Year field, and calendars carried through clipboard bytes.
#include "wrkcalpage.h"

#include <gtest/gtest.h>

#include "datestl.h"
#include "imdb_testkit.h"
#include "imsrptgen.h"
#include "rptsetup_testkit.h"

namespace {

const int32_t kMonday = Date_MDY_To_DayNum(3, 2, 2026);   // Monday 2 March 2026

struct CalWorld {
  cIMDB *mDB = Jobs_DB(0);
  cWrkCalPage mPage;
  ToldScope mTold;
  CalWorld() { EXPECT_TRUE(mPage.WrkCalPage_Init(mDB->mWrkCal, kMonday)); }
  ~CalWorld() { Disp_Obj(mDB); }
  bool Put(int32_t aLine, int16_t aCol, const char *aText) {
    cStr s(aText);
    return mPage.WrkCalPage_End_Edit(aLine, aCol, &s);
  }
  std::string Cell(int32_t aLine, int16_t aCol) {
    cStr s;
    mPage.WrkCalPage_Cell_Text(aLine, aCol, &s);
    return Text_Of(s);
  }
};

// A time as typed in the program's 12-hour style without a suffix (hours
// below 6 are afternoon ones): 6:00 to 17:59.
std::string Time_Text(int16_t aMins) {
  char buf[16];
  int h = aMins / 60;
  snprintf(buf, sizeof buf, "%d:%02d", h > 12 ? h - 12 : h, aMins % 60);
  return buf;
}

// A time as the table shows it: the program's time style.
std::string Shown(int16_t aMins) {
  cStr s;
  Time_To_Str(aMins, &s, 0);
  return Text_Of(s);
}

Bytes Cal_Bytes(cWrkCal *aCal) {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  Put_Obj(aCal, buf);
  Bytes out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

TEST(WrkCalPage, HoursCheck) {
  struct Period {
    int32_t mLine;
    int16_t mFrom, mTo;   // NilShort: left blank
  };
  struct Case {
    const char *mName;
    std::vector<Period> mPeriods;
    int16_t mFault;
    int32_t mLine;
    int16_t mCol;
    int16_t mMins;
  } cases[] = {
      {"8-12 then 12-17: the start must be later", {{1, 480, 720}, {2, 720, 1020}}, WrkCalFault_StartBefore, 2,
       WrkCalCol_From, 0},
      {"To alone", {{1, NilShort, 1020}}, WrkCalFault_NoStart, 1, WrkCalCol_From, 0},
      {"From alone", {{1, 480, 720}, {2, 780, NilShort}}, WrkCalFault_NoFinish, 2, WrkCalCol_To, 0},
      {"finish before start", {{1, 540, 480}}, WrkCalFault_FinishBefore, 1, WrkCalCol_To, 0},
      {"lines 1 and 3 packed", {{1, 480, 720}, {3, 780, 1020}}, 0, 0, 0, 480},
      {"a day off", {}, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    CalWorld w;
    ASSERT_TRUE(w.mPage.WrkCalPage_Clear_Day());
    for (const Period &p : c.mPeriods) {
      if (p.mFrom != NilShort) {
        ASSERT_TRUE(w.Put(p.mLine, WrkCalCol_From, Time_Text(p.mFrom).c_str()));
      }
      if (p.mTo != NilShort) {
        ASSERT_TRUE(w.Put(p.mLine, WrkCalCol_To, Time_Text(p.mTo).c_str()));
      }
    }
    bool ok = w.mPage.WrkCalPage_Choose_Date(kMonday + 1);
    EXPECT_EQ(ok, c.mFault == 0);
    if (c.mFault) {
      EXPECT_TRUE(w.mTold.Told(WrkCal_Msg_List, c.mFault));
      EXPECT_EQ(w.mPage.mCurLine, c.mLine);
      EXPECT_EQ(w.mPage.mCurCol, c.mCol);
      EXPECT_EQ(w.mPage.mChosen, kMonday);   // the choice stays
      EXPECT_EQ(w.mPage.mEntry.mMins, NilShort);
      cStr hours;
      w.mPage.WrkCalPage_Day_Hours(kMonday, &hours);
      EXPECT_EQ(Text_Of(hours), "---");
      continue;
    }
    WrkDay got = w.mPage.mWork->WrkCal_Get_Day(kMonday);
    EXPECT_EQ(got.mMins, c.mMins);
    if (c.mPeriods.size() == 2) {
      EXPECT_EQ(got.mIntv[1].mStart, 780);
      EXPECT_EQ(got.mIntv[2].mStart, NilShort);
    }
    EXPECT_EQ(w.mPage.mChanged, c.mMins != 480);   // Monday's typical hours are no change
  }
}

TEST(WrkCalPage, TextsThatAreNotTimesAreRefused) {
  CalWorld w;
  WrkDay before = w.mPage.mEntry;
  EXPECT_FALSE(w.Put(1, WrkCalCol_From, "half past"));
  EXPECT_TRUE(w.mTold.Told(191, 5));
  EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(before, w.mPage.mEntry));
  EXPECT_EQ(w.Cell(1, WrkCalCol_From), Shown(480));
  EXPECT_TRUE(w.Put(1, WrkCalCol_From, ""));
  EXPECT_EQ(w.Cell(1, WrkCalCol_From), "");
}

TEST(WrkCalPage, TypicalHoursRemoveAnException) {
  CalWorld w;
  cWrkCalPage &p = w.mPage;
  ASSERT_TRUE(w.Put(2, WrkCalCol_To, Time_Text(960).c_str()));   // Monday until 16:00
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday + 1));
  EXPECT_EQ(p.mWork->mUnTypDayCnt, 1);
  EXPECT_EQ(p.mWork->WrkCal_Get_Day(kMonday).mMins, 420);
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday));
  EXPECT_EQ(w.Cell(2, WrkCalCol_To), Shown(960));
  ASSERT_TRUE(p.WrkCalPage_Use_Typical());
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday + 7));
  EXPECT_EQ(p.mWork->mUnTypDayCnt, 0);
  EXPECT_TRUE(p.mChanged);
  // Typed back to the typical hours: the exception goes too.
  ASSERT_TRUE(w.Put(1, WrkCalCol_From, Time_Text(540).c_str()));
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday));
  EXPECT_EQ(p.mWork->mUnTypDayCnt, 1);
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday + 7));
  ASSERT_TRUE(w.Put(1, WrkCalCol_From, Time_Text(480).c_str()));
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday));
  EXPECT_EQ(p.mWork->mUnTypDayCnt, 0);
}

// A commit that changes nothing (a time typed over with the same time)
// keeps the mark of an earlier change, so that OK still stores it.
TEST(WrkCalPage, AnUnchangedCommitKeepsEarlierChanges) {
  CalWorld w;
  cWrkCalPage &p = w.mPage;
  ASSERT_TRUE(p.WrkCalPage_Clear_Day());
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday + 1));
  ASSERT_TRUE(w.Put(1, WrkCalCol_From, "8:00"));
  ASSERT_TRUE(p.WrkCalPage_Choose_Date(kMonday + 2));
  EXPECT_TRUE(p.mChanged);
  ASSERT_TRUE(p.WrkCalPage_OK(w.mDB));
  EXPECT_EQ(w.mDB->mWrkCal->WrkCal_Get_Day(kMonday).mMins, 0);
}

TEST(WrkCalPage, BaseDayAndTypicalDays) {
  CalWorld w;
  cWrkCalPage &p = w.mPage;
  WrkDay sunday = p.mWork->mDays[1], saturday = p.mWork->mDays[7];
  ASSERT_TRUE(p.WrkCalPage_Set_Mode(WrkCalMode_Base));
  EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(p.mEntry, p.mWork->mDays[0]));
  // Base only: Monday keeps its hours.
  ASSERT_TRUE(w.Put(2, WrkCalCol_To, Time_Text(1050).c_str()));
  EXPECT_EQ(p.mWork->mDays[0].mMins, 510);
  EXPECT_EQ(p.mWork->mDays[2].mMins, 480);
  // Apply to Typical Days: Monday to Friday follow; the weekend keeps its.
  p.mApplyTypical = true;
  ASSERT_TRUE(w.Put(2, WrkCalCol_To, Time_Text(1065).c_str()));
  for (int16_t wd = 2; wd <= 6; ++wd) EXPECT_EQ(p.mWork->mDays[wd].mMins, 525) << wd;
  EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(p.mWork->mDays[1], sunday));
  EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(p.mWork->mDays[7], saturday));
  // A typical weekday: Saturday gets hours.
  ASSERT_TRUE(p.WrkCalPage_Set_Mode(WrkCalMode_WeekDay));
  EXPECT_EQ(p.mWeekDay, 2);
  ASSERT_TRUE(p.WrkCalPage_Choose_WeekDay(7));
  ASSERT_TRUE(w.Put(1, WrkCalCol_From, Time_Text(600).c_str()));
  ASSERT_TRUE(w.Put(1, WrkCalCol_To, Time_Text(720).c_str()));
  ASSERT_TRUE(p.WrkCalPage_Set_Mode(WrkCalMode_Date));
  EXPECT_EQ(p.mWork->mDays[7].mMins, 120);
  EXPECT_EQ(p.mChosen, kMonday);
  EXPECT_FALSE(p.WrkCalPage_Set_Mode(9));
}

// "Apply to Typical Days" chosen after the base day was edited is kept
// when the user goes on to another mode: the base day then reaches Monday
// to Friday, as it does when OK follows at once.
TEST(WrkCalPage, ApplyToTypicalDaysSurvivesAModeChange) {
  for (int16_t next : {WrkCalMode_Date, WrkCalMode_WeekDay}) {
    SCOPED_TRACE(next);
    CalWorld w;
    cWrkCalPage &p = w.mPage;
    WrkDay saturday = p.mWork->mDays[7];
    ASSERT_TRUE(p.WrkCalPage_Set_Mode(WrkCalMode_Base));
    ASSERT_TRUE(w.Put(2, WrkCalCol_To, Time_Text(1050).c_str()));
    ASSERT_EQ(p.mWork->mDays[0].mMins, 510);
    p.mApplyTypical = true;   // the radio button, as the panel sets it
    ASSERT_TRUE(p.WrkCalPage_Set_Mode(next));
    for (int16_t wd = 2; wd <= 6; ++wd) EXPECT_EQ(p.mWork->mDays[wd].mMins, 510) << wd;
    EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(p.mWork->mDays[7], saturday));
    ASSERT_TRUE(p.WrkCalPage_OK(w.mDB));
    EXPECT_EQ(w.mDB->mWrkCal->mDays[4].mMins, 510);
  }
}

TEST(WrkCalPage, MonthViewAndYear) {
  CalWorld w;
  cWrkCalPage &p = w.mPage;
  ASSERT_TRUE(p.WrkCalPage_Set_Month(2));   // February 2026 begins on a Sunday
  EXPECT_EQ(p.WrkCalPage_First_WeekDay(), 1);
  EXPECT_EQ(p.WrkCalPage_Cell_Day(1, 1), Date_MDY_To_DayNum(2, 1, 2026));
  EXPECT_EQ(p.WrkCalPage_Cell_Day(7, 4), Date_MDY_To_DayNum(2, 28, 2026));
  EXPECT_EQ(p.WrkCalPage_Cell_Day(1, 5), NilLong);
  cStr s;
  p.WrkCalPage_Day_Hours(Date_MDY_To_DayNum(2, 2, 2026), &s);
  EXPECT_EQ(Text_Of(s), "8.00");
  p.WrkCalPage_Day_Hours(Date_MDY_To_DayNum(2, 1, 2026), &s);
  EXPECT_EQ(Text_Of(s), "0.00");
  ASSERT_TRUE(p.WrkCalPage_Set_Month(3));   // March 2026 begins on a Sunday too; April on a Wednesday
  ASSERT_TRUE(p.WrkCalPage_Set_Month(4));
  EXPECT_EQ(p.WrkCalPage_First_WeekDay(), 4);
  EXPECT_EQ(p.WrkCalPage_Cell_Day(3, 1), NilLong);
  EXPECT_EQ(p.WrkCalPage_Cell_Day(4, 1), Date_MDY_To_DayNum(4, 1, 2026));
  // Year: nothing below 4 characters; a year beyond 32,767 is refused.
  struct Case {
    const char *mText;
    bool mOK;
    int32_t mYear;
  } cases[] = {{"19", false, 2026}, {"199", false, 2026}, {"1999", true, 1999}, {"2030.", true, 2030},
               {"40000", false, 2030}, {"32768", false, 2030}, {"20x0", false, 2030}, {"2.0.1", false, 2030}};
  for (const Case &c : cases) {
    cStr text(c.mText);
    EXPECT_EQ(p.WrkCalPage_Type_Year(&text), c.mOK) << c.mText;
    EXPECT_EQ(p.mYear, c.mYear) << c.mText;
    EXPECT_EQ(p.mMonth, 4) << c.mText;
  }
  EXPECT_TRUE(w.mTold.Told(191, 4));
}

TEST(WrkCalPage, CarriedToAnotherDocument) {
  CalWorld a;
  ASSERT_TRUE(a.mPage.WrkCalPage_Clear_Day());   // Monday 2 March off
  ASSERT_TRUE(a.mPage.WrkCalPage_Choose_Date(kMonday + 1));
  std::vector<uint8_t> scrap;
  ASSERT_TRUE(a.mPage.WrkCalPage_Copy_Bytes(&scrap));

  CalWorld b;
  Bytes before = Cal_Bytes(b.mDB->mWrkCal);
  // Anything that is not exactly a calendar changes nothing.
  std::vector<std::vector<uint8_t>> junk = {{}, {1, 2, 3}, std::vector<uint8_t>(512, 0xFF)};
  std::vector<uint8_t> tail = scrap;
  tail.push_back(0);
  junk.push_back(tail);
  for (size_t cut = 0; cut < scrap.size(); cut += 7) junk.emplace_back(scrap.begin(), scrap.begin() + long(cut));
  for (const auto &j : junk) {
    EXPECT_FALSE(b.mPage.WrkCalPage_Paste_Bytes(j.data(), j.size(), kMonday)) << j.size();
    EXPECT_FALSE(b.mPage.mChanged);
  }
  ASSERT_TRUE(b.mPage.WrkCalPage_Paste_Bytes(scrap.data(), scrap.size(), kMonday));
  EXPECT_TRUE(b.mPage.mChanged);
  EXPECT_EQ(b.mPage.mMode, WrkCalMode_Date);
  EXPECT_EQ(Cal_Bytes(b.mDB->mWrkCal), before);   // until OK
  ASSERT_TRUE(b.mPage.WrkCalPage_OK(b.mDB));
  EXPECT_EQ(Cal_Bytes(b.mDB->mWrkCal), Cal_Bytes(a.mPage.mWork));
  EXPECT_EQ(b.mDB->mWrkCal->WrkCal_Get_Day(kMonday).mMins, 0);

  // The document saved and opened again keeps the calendar.
  cIMDB *back = IMDB_Of_Doc(IMDoc_Of(b.mDB));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Cal_Bytes(back->mWrkCal), Cal_Bytes(a.mPage.mWork));
  Disp_Obj(back);

  // Revert returns to the calendar as opened; OK then changes nothing.
  CalWorld c;
  Bytes opened = Cal_Bytes(c.mDB->mWrkCal);
  c.mPage.WrkCalPage_Paste_Bytes(scrap.data(), scrap.size(), kMonday);
  c.mPage.WrkCalPage_Revert(kMonday);
  EXPECT_FALSE(c.mPage.mChanged);
  ASSERT_TRUE(c.mPage.WrkCalPage_OK(c.mDB));
  EXPECT_EQ(Cal_Bytes(c.mDB->mWrkCal), opened);
}

TEST(WrkCalPage, FlippedScrapBytesGiveACalendarOrNothing) {
  CalWorld a;
  a.mPage.WrkCalPage_Clear_Day();
  a.mPage.WrkCalPage_Choose_Date(kMonday + 1);
  std::vector<uint8_t> scrap;
  ASSERT_TRUE(a.mPage.WrkCalPage_Copy_Bytes(&scrap));
  for (size_t i = 0; i < scrap.size(); ++i) {
    for (uint8_t bit : {0x01, 0x80}) {
      std::vector<uint8_t> b = scrap;
      b[i] ^= bit;
      cWrkCal *cal = WrkCal_From_Scrap_Bytes(b.data(), b.size());
      if (!cal) continue;
      for (int d = 0; d < 8; ++d) EXPECT_TRUE(cWrkCal::WrkCal_Entry_Is_Valid(cal->mDays[d])) << i;
      Disp_Obj(cal);
    }
  }
}

// OK regenerates the document's current report when that is needed and
// has its views laid out and redrawn; an OK without changes leaves them.
TEST(WrkCalPage, OKRegeneratesAndRedrawsTheCurrentReport) {
  struct CountingView : cIMRptView {
    int mLayouts = 0;
    std::vector<int16_t> mInvals;
    void SRptView_Layout() override { ++mLayouts; }
    void SRptView_Inval(int16_t aCode) override { mInvals.push_back(aCode); }
  };
  CalWorld w;
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  CountingView view;
  IMSRpt_Add_View(rpt, &view);
  w.mDB->mCurRptPos = 1;
  IMSRpt_Set_Dirty(rpt, true);
  ASSERT_TRUE(w.mPage.WrkCalPage_OK(w.mDB));   // nothing changed
  EXPECT_TRUE(rpt->GenFlags & NeedsGen);
  EXPECT_TRUE(view.mInvals.empty());
  ASSERT_TRUE(w.mPage.WrkCalPage_Clear_Day());
  ASSERT_TRUE(w.mPage.WrkCalPage_OK(w.mDB));
  EXPECT_FALSE(rpt->GenFlags & NeedsGen);
  ASSERT_FALSE(view.mInvals.empty());
  EXPECT_EQ(view.mInvals.back(), 2);
  EXPECT_GE(view.mLayouts, 1);
  IMSRpt_Remove_View(rpt, &view);
}

}  // namespace
