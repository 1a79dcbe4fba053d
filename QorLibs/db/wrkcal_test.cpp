// The work calendar: working minutes of a day, moving by working minutes,
// durations, untypical days and the stored forms. Durations are checked
// against a plain interval-overlap count written out here from the
// fixture's own description; the stored bytes against golden fixtures made
// with Python's struct module.
#include "wrkcal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "docfmt_testutil.h"
#include "rwbf.h"
#include "swap.h"

namespace {

WrkDay Entry(int16_t aMins, std::vector<WrkIntv> aIntv) {
  WrkDay e;
  e.mMins = aMins;
  for (int i = 0; i < WrkCal_Intervals; ++i)
    e.mIntv[i] = i < static_cast<int>(aIntv.size()) ? aIntv[i] : WrkIntv{NilShort, NilShort};
  return e;
}

const WrkDay kOff = Entry(0, {});
const WrkDay kWork = Entry(480, {{480, 720}, {780, 1020}});

struct CalPtr {
  cWrkCal *p = WrkCal_New(new cWrkCal);
  ~CalPtr() { Disp_Obj(p); }
  cWrkCal *operator->() { return p; }
};

// Monday 2 June 2025 and the days around it.
const int32_t kMon = Date_MDY_To_DayNum(6, 2, 2025);
const int32_t kTue = kMon + 1, kWed = kMon + 2, kThu = kMon + 3, kFri = kMon + 4, kSat = kMon + 5,
              kSun = kMon - 1;

TEST(WrkCal, Defaults) {
  CalPtr cal;
  ASSERT_EQ(Date_Day_Of_Week(kMon), 2);
  EXPECT_EQ(cal->mType, 0);
  EXPECT_EQ(cal->mTypDayMins, 480);
  EXPECT_EQ(cal->mTypWeekMins, 2400);
  EXPECT_EQ(cal->mUnTypDayTbl, nullptr);
  EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(cal->mDays[0], kWork));
  EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(cal->mDays[1], kOff));
  EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(cal->mDays[7], kOff));
  for (int i = 2; i <= 6; ++i) EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(cal->mDays[i], kWork));
  EXPECT_FALSE(cal->WrkCal_Is_Off());
}

TEST(WrkCal, DayMinutes) {
  struct Case {
    WrkDay e;
    int16_t from, to, mins;
  } cases[] = {
      {kWork, 540, 600, 60}, {kWork, 700, 800, 40},  {kWork, 0, 1440, 480}, {kOff, 0, 1440, 0},
      {kWork, 720, 780, 0},  {kWork, 1020, 1440, 0}, {kWork, 0, 480, 0},    {kWork, 600, 600, 0},
      {kWork, 719, 781, 2},
  };
  for (const Case &c : cases)
    EXPECT_EQ(cWrkCal::WrkCal_Get_Day_Mins(c.e, c.from, c.to), c.mins) << c.from << ".." << c.to;
}

TEST(WrkCal, AddAndSubtract) {
  CalPtr cal;
  struct Case {
    int32_t day;
    int16_t minute;
    int32_t mins;
    int32_t rDay;
    int16_t rMinute;
  } cases[] = {
      {kMon, 540, 60, kMon, 600},    {kMon, 540, 420, kMon, 1020}, {kFri, 540, 480, kMon + 7, 540},
      {kMon, 510, -60, kFri - 7, 990}, {kSat, 600, 60, kMon + 7, 540}, {kMon, 540, 0, kMon, 540},
      {kMon, 1020, 1, kTue, 481},    {kMon, 480, -1, kFri - 7, 1019},  {kMon, 540, 2400, kMon + 7, 540},
      {kMon, 540, 24000, kMon + 70, 540},
      {kMon, 540, NilLong, NilLong, NilShort}, {NilLong, 540, 60, NilLong, NilShort},
  };
  for (const Case &c : cases) {
    DateTime out{0, 0};
    cal->WrkCal_Add_Mins(c.day, c.minute, c.mins, &out);
    EXPECT_EQ(out.mDay, c.rDay) << c.day - kMon << " " << c.minute << " + " << c.mins;
    EXPECT_EQ(out.mMins, c.rMinute) << c.day - kMon << " " << c.minute << " + " << c.mins;
    if (c.mins != NilLong) {
      cal->WrkCal_Sub_Mins(c.day, c.minute, -c.mins, &out);
      EXPECT_EQ(out.mDay, c.rDay) << "sub " << c.mins;
    }
  }
  DateTime out;
  cal->WrkCal_Sub_Mins(kMon, 510, 60, &out);   // Monday 8:30 back an hour: Friday 16:30
  EXPECT_EQ(out.mDay, kFri - 7);
  EXPECT_EQ(out.mMins, 990);
}

// A calendar with untypical days and the same calendar described plainly.
struct Wrkcal_Fixture {
  CalPtr cal;
  std::map<int32_t, WrkDay> odd;

  Wrkcal_Fixture() {
    odd[kWed] = kOff;                                               // holiday
    odd[kFri] = Entry(240, {{480, 720}});                           // short day
    odd[kSat + 7] = Entry(480, {{480, 720}, {780, 1020}});          // extra working Saturday
    odd[kThu + 14] = Entry(720, {{360, 600}, {660, 900}, {960, 1200}});
    odd[kMon + 21] = Entry(60, {{0, 30}, {1410, 1440}});            // minutes at both edges
    for (auto &o : odd) EXPECT_TRUE(cal->WrkCal_Set_Day(o.first, o.second));
  }
  WrkDay Day(int32_t d) {
    auto it = odd.find(d);
    return it != odd.end() ? it->second : (Date_Day_Of_Week(d) == 1 || Date_Day_Of_Week(d) == 7 ? kOff : kWork);
  }
  // Working minutes from a to b by summing interval overlaps day by day.
  int64_t Oracle_Dur(DateTime a, DateTime b) {
    if (DateTime_Compare(a, b) > 0) return -Oracle_Dur(b, a);
    int64_t sum = 0;
    for (int32_t d = a.mDay; d <= b.mDay; ++d) {
      int32_t from = d == a.mDay ? a.mMins : 0, to = d == b.mDay ? b.mMins : 1440;
      for (const WrkIntv &iv : Day(d).mIntv) {
        if (iv.mStart == NilShort) continue;
        int32_t lo = from > iv.mStart ? from : iv.mStart, hi = to < iv.mEnd ? to : iv.mEnd;
        if (hi > lo) sum += hi - lo;
      }
    }
    return sum;
  }
};

uint32_t gSeed = 12345;
uint32_t Rand(uint32_t n) {
  gSeed = gSeed * 1103515245u + 12345u;
  return (gSeed >> 8) % n;
}

TEST(WrkCal, DurationsAgainstIntervalCount) {
  Wrkcal_Fixture f;
  for (int i = 0; i < 4000; ++i) {
    DateTime a{kMon - 10 + static_cast<int32_t>(Rand(45)), static_cast<int16_t>(Rand(1441))};
    DateTime b{kMon - 10 + static_cast<int32_t>(Rand(45)), static_cast<int16_t>(Rand(1441))};
    int32_t mins = 0;
    f.cal->WrkCal_Get_Duration(a.mDay, a.mMins, b.mDay, b.mMins, &mins);
    ASSERT_EQ(mins, f.Oracle_Dur(a, b)) << a.mDay - kMon << " " << a.mMins << " .. " << b.mDay - kMon << " " << b.mMins;
  }
  int32_t mins = 0;
  f.cal->WrkCal_Get_Duration(kMon, 1440, kTue, 0, &mins);
  EXPECT_EQ(mins, 0);
  f.cal->WrkCal_Get_Duration(kTue, 0, kMon, 1440, &mins);   // the same moment, written the other way
  EXPECT_EQ(mins, 0);
}

TEST(WrkCal, AddSubLandOnTheEarliestAndLatestMoment) {
  Wrkcal_Fixture f;
  for (int i = 0; i < 4000; ++i) {
    DateTime a{kMon - 10 + static_cast<int32_t>(Rand(40)), static_cast<int16_t>(Rand(1441))};
    int32_t n = static_cast<int32_t>(Rand(6000)) + 1;
    DateTime r;
    f.cal->WrkCal_Add_Mins(a.mDay, a.mMins, n, &r);
    ASSERT_EQ(f.Oracle_Dur(a, r), n) << a.mDay - kMon << " " << a.mMins << " + " << n;
    DateTime before = Mins_To_DateTime(DateTime_To_Mins(r.mDay, r.mMins) - 1);
    ASSERT_EQ(f.Oracle_Dur(a, before), n - 1) << a.mDay - kMon << " " << a.mMins << " + " << n;
    f.cal->WrkCal_Sub_Mins(a.mDay, a.mMins, n, &r);
    ASSERT_EQ(f.Oracle_Dur(r, a), n) << a.mDay - kMon << " " << a.mMins << " - " << n;
    DateTime after = Mins_To_DateTime(DateTime_To_Mins(r.mDay, r.mMins) + 1);
    ASSERT_EQ(f.Oracle_Dur(after, a), n - 1) << a.mDay - kMon << " " << a.mMins << " - " << n;
  }
}

TEST(WrkCal, WeekDurationWithHoliday) {
  CalPtr cal;
  int32_t mins = 0;
  cal->WrkCal_Get_Duration(kMon, 540, kMon + 7, 540, &mins);
  EXPECT_EQ(mins, 2400);
  cal->WrkCal_Get_Duration(kMon + 7, 540, kMon, 540, &mins);
  EXPECT_EQ(mins, -2400);
  ASSERT_TRUE(cal->WrkCal_Set_Day(kWed, kOff));
  cal->WrkCal_Get_Duration(kMon, 540, kMon + 7, 540, &mins);
  EXPECT_EQ(mins, 1920);
  cal->WrkCal_Get_Duration(kMon, 540, NilLong, 540, &mins);
  EXPECT_EQ(mins, NilLong);
}

TEST(WrkCal, MovingToWorkTime) {
  CalPtr cal;
  struct Case {
    bool next;
    int32_t day;
    int16_t minute;
    int32_t rDay;
    int16_t rMinute;
  } cases[] = {
      {true, kSat, 600, kMon + 7, 480}, {true, kMon, 750, kMon, 780},  {true, kMon, 720, kMon, 720},
      {true, kMon, 1200, kTue, 480},    {true, kSun, 0, kMon, 480},    {false, kMon, 420, kFri - 7, 1020},
      {false, kMon, 750, kMon, 720},    {false, kMon, 780, kMon, 780}, {false, kSun, 1440, kFri - 7, 1020},
  };
  for (const Case &c : cases) {
    DateTime dt{c.day, c.minute};
    EXPECT_TRUE(c.next ? cal->WrkCal_Next_WorkTime(&dt) : cal->WrkCal_Prev_WorkTime(&dt));
    EXPECT_EQ(dt.mDay, c.rDay) << c.next << " " << c.day - kMon << " " << c.minute;
    EXPECT_EQ(dt.mMins, c.rMinute) << c.next << " " << c.day - kMon << " " << c.minute;
  }
  EXPECT_TRUE(cal->WrkCal_Is_WorkTime(kMon, 480));
  EXPECT_TRUE(cal->WrkCal_Is_WorkTime(kMon, 720));
  EXPECT_FALSE(cal->WrkCal_Is_WorkTime(kMon, 721));
  EXPECT_FALSE(cal->WrkCal_Is_WorkTime(kSat, 600));
}

TEST(WrkCal, Snapping) {
  CalPtr cal;
  DateTime out{1, 1};
  EXPECT_FALSE(cal->WrkCal_Snap_Start(kMon, 600, &out));   // inside: left alone
  EXPECT_EQ(out.mDay, 1);
  EXPECT_TRUE(cal->WrkCal_Snap_Start(kMon, 1020, &out));   // the end of the day's work
  EXPECT_EQ(out.mDay, kTue);
  EXPECT_EQ(out.mMins, 480);
  EXPECT_TRUE(cal->WrkCal_Snap_Start(kMon, 750, &out));
  EXPECT_EQ(out.mMins, 780);
  EXPECT_FALSE(cal->WrkCal_Snap_End(kMon, 600, &out));
  EXPECT_TRUE(cal->WrkCal_Snap_End(kTue, 480, &out));      // the start of the day's work
  EXPECT_EQ(out.mDay, kMon);
  EXPECT_EQ(out.mMins, 1020);
  EXPECT_FALSE(cal->WrkCal_Snap_End(NilLong, 480, &out));

  // Lunch 12:00..13:00: with ratio 5 the middle decides.
  struct Case {
    int16_t minute, ratio, result;
  } cases[] = {{740, 5, 720}, {750, 5, 720}, {751, 5, 780}, {730, 1, 780}, {770, 9, 720}, {600, 5, 600}};
  for (const Case &c : cases) {
    DateTime dt{kMon, c.minute};
    cal->WrkCal_Snap_Nearer(&dt, c.ratio);
    EXPECT_EQ(dt.mMins, c.result) << c.minute << " " << c.ratio;
  }
  EXPECT_EQ(cal->WrkCal_Get_Day_Bound(1, kMon), 480);
  EXPECT_EQ(cal->WrkCal_Get_Day_Bound(2, kMon), 1020);
  EXPECT_EQ(cal->WrkCal_Get_Day_Bound(1, kSun), 0);
  EXPECT_EQ(cal->WrkCal_Get_Day_Bound(2, kSun), NilShort);
  EXPECT_EQ(cal->WrkCal_Get_Day_Bound(3, kMon), NilShort);
}

TEST(WrkCal, UntypicalDays) {
  CalPtr cal;
  WrkDay shortDay = Entry(240, {{480, 720}});
  EXPECT_TRUE(cal->WrkCal_Set_Day(kWed, shortDay));
  EXPECT_TRUE(cal->WrkCal_Set_Day(kMon, kOff));
  EXPECT_TRUE(cal->WrkCal_Set_Day(kSat, kWork));
  ASSERT_EQ(cal->mUnTypDayCnt, 3);
  EXPECT_EQ(cal->WrkCal_Get_Day(kWed).mMins, 240);
  EXPECT_EQ(cal->WrkCal_Get_Day(kSat).mMins, 480);
  EXPECT_EQ(cal->WrkCal_Get_Day(kWed + 7).mMins, 480);
  EXPECT_TRUE(cal->WrkCal_Set_Day(kWed, kWork));   // back to the typical day: the line goes
  EXPECT_EQ(cal->mUnTypDayCnt, 2);
  EXPECT_TRUE(cal->WrkCal_Remove_Day(kMon));
  EXPECT_FALSE(cal->WrkCal_Remove_Day(kMon));
  EXPECT_TRUE(cal->WrkCal_Remove_Day(kSat));
  EXPECT_EQ(cal->mUnTypDayTbl, nullptr);   // the last line disposes the table
  EXPECT_EQ(cal->mUnTypDayCnt, 0);

  // Bad entries are refused and change nothing.
  WrkDay bad[] = {Entry(-5, {}), Entry(2000, {}), Entry(60, {{600, 540}}), Entry(60, {{700, 800}, {600, 660}}),
                  Entry(60, {{-10, 50}}), Entry(60, {{1400, 1500}}), Entry(60, {{NilShort, 600}})};
  for (const WrkDay &b : bad) {
    EXPECT_FALSE(cal->WrkCal_Set_Day(kWed, b));
    EXPECT_FALSE(cal->WrkCal_Set_TypDay(3, b, true));
  }
  EXPECT_EQ(cal->mUnTypDayTbl, nullptr);
  EXPECT_EQ(cal->mTypWeekMins, 2400);
}

TEST(WrkCal, TypicalDaysAndPurge) {
  CalPtr cal;
  WrkDay shortDay = Entry(240, {{480, 720}});
  ASSERT_TRUE(cal->WrkCal_Set_Day(kFri, shortDay));
  ASSERT_TRUE(cal->WrkCal_Set_Day(kFri + 7, shortDay));
  ASSERT_TRUE(cal->WrkCal_Set_Day(kThu, shortDay));
  EXPECT_FALSE(cal->WrkCal_Set_TypDay(6, kWork, true));   // unchanged
  EXPECT_TRUE(cal->WrkCal_Set_TypDay(6, shortDay, true)); // Fridays become short
  EXPECT_EQ(cal->mTypWeekMins, 2400 - 240);
  EXPECT_EQ(cal->mUnTypDayCnt, 1);                         // only Thursday's line is left
  EXPECT_EQ(cal->WrkCal_Get_Day(kThu).mMins, 240);
  EXPECT_TRUE(cal->WrkCal_Set_TypDay(0, shortDay, false));
  EXPECT_EQ(cal->mTypDayMins, 240);
  EXPECT_FALSE(cal->WrkCal_Set_TypDay(8, shortDay, false));
  EXPECT_TRUE(cal->WrkCal_Set_TypDay(5, shortDay, false)); // Thursdays too, without purge
  EXPECT_EQ(cal->mUnTypDayCnt, 1);
  EXPECT_TRUE(cal->WrkCal_Purge_UnTypDays(NilShort));
  EXPECT_EQ(cal->mUnTypDayTbl, nullptr);
  EXPECT_FALSE(cal->WrkCal_Purge_UnTypDays(NilShort));
}

TEST(WrkCal, Copy) {
  Wrkcal_Fixture f;
  CalPtr target;
  ASSERT_TRUE(target->WrkCal_Set_Day(kMon + 100, kOff));
  ASSERT_TRUE(target->WrkCal_Set_TypDay(2, kOff, false));
  EXPECT_EQ(f.cal->WrkCal_Copy(target.p), target.p);
  EXPECT_EQ(target->mUnTypDayCnt, f.cal->mUnTypDayCnt);
  EXPECT_NE(target->mUnTypDayTbl, f.cal->mUnTypDayTbl);
  EXPECT_EQ(memcmp(target->mUnTypDayTbl, f.cal->mUnTypDayTbl, f.cal->mUnTypDayCnt * WrkCal_Line_Size), 0);
  EXPECT_EQ(target->mTypWeekMins, 2400);
  EXPECT_EQ(target->WrkCal_Get_Day(kMon + 100).mMins, 480);
  CalPtr plain;
  EXPECT_EQ(plain->WrkCal_Copy(target.p), target.p);
  EXPECT_EQ(target->mUnTypDayTbl, nullptr);
  EXPECT_EQ(plain->WrkCal_Copy(nullptr), nullptr);
}

// Random weeks (weekend work, intervals touching midnight, empty intervals)
// with random dated days, checked against plain counts over the intervals.
struct Wrkcal_RandCal {
  CalPtr cal;
  WrkDay typ[8];
  std::map<int32_t, WrkDay> odd;

  static WrkDay Rand_Entry() {
    std::vector<WrkIntv> iv;
    int32_t at = Rand(3) == 0 ? 0 : static_cast<int32_t>(Rand(300)), mins = 0;
    for (uint32_t i = 0, n = Rand(4); i < n && at <= 1440; ++i) {
      int32_t end = Rand(5) == 0 ? at : at + static_cast<int32_t>(Rand(400));
      if (end > 1440 || (i + 1 == n && Rand(4) == 0)) end = 1440;
      iv.push_back({static_cast<int16_t>(at), static_cast<int16_t>(end)});
      mins += end - at;
      at = end + static_cast<int32_t>(Rand(200));
    }
    return Entry(static_cast<int16_t>(mins), iv);
  }
  explicit Wrkcal_RandCal(int32_t aBase) {
    for (int16_t w = 1; w <= 7; ++w) {
      if (Rand(4) != 0) cal->WrkCal_Set_TypDay(w, Rand_Entry(), false);
      typ[w] = cal->mDays[w];
    }
    for (uint32_t k = 0, n = Rand(25); k < n; ++k) {
      int32_t d = aBase - 60 + static_cast<int32_t>(Rand(120));
      WrkDay e = Rand_Entry();
      EXPECT_TRUE(cal->WrkCal_Set_Day(d, e));
      if (cWrkCal::WrkCal_Entries_Equal(e, typ[Date_Day_Of_Week(d)]))
        odd.erase(d);
      else
        odd[d] = e;
    }
  }
  WrkDay Day(int32_t d) {
    auto it = odd.find(d);
    return it != odd.end() ? it->second : typ[Date_Day_Of_Week(d)];
  }
  int64_t Dur(DateTime a, DateTime b) {
    if (DateTime_Compare(a, b) > 0) return -Dur(b, a);
    int64_t sum = 0;
    for (int32_t d = a.mDay; d <= b.mDay; ++d) {
      int32_t from = d == a.mDay ? a.mMins : 0, to = d == b.mDay ? b.mMins : 1440;
      for (const WrkIntv &iv : Day(d).mIntv) {
        if (iv.mStart == NilShort) continue;
        int32_t lo = from > iv.mStart ? from : iv.mStart, hi = to < iv.mEnd ? to : iv.mEnd;
        if (hi > lo) sum += hi - lo;
      }
    }
    return sum;
  }
  // The nearest moment inside an interval of a day with minutes, scanning
  // far past every dated day; nil when there is none.
  DateTime Near(DateTime a, int aDir) {
    for (int32_t d = a.mDay; d != a.mDay + aDir * 300; d += aDir) {
      WrkDay e = Day(d);
      if (e.mMins < 1) continue;
      int32_t m = d != a.mDay ? (aDir > 0 ? 0 : 1440) : a.mMins, best = -1;
      for (const WrkIntv &iv : e.mIntv) {
        if (iv.mStart == NilShort) continue;
        int32_t c = m < iv.mStart ? iv.mStart : m > iv.mEnd ? iv.mEnd : m;
        if ((aDir > 0 ? c >= m : c <= m) && (best < 0 || (aDir > 0 ? c < best : c > best))) best = c;
      }
      if (best >= 0) return DateTime{d, static_cast<int16_t>(best)};
    }
    return Nil_DateTime();
  }
};

TEST(WrkCal, RandomWeeksAgainstIntervalCount) {
  const int32_t base = kMon + 3000;
  for (int round = 0; round < 60; ++round) {
    Wrkcal_RandCal f(base);
    for (int i = 0; i < 100; ++i) {
      DateTime a{base - 20 + static_cast<int32_t>(Rand(40)), static_cast<int16_t>(Rand(1441))};
      DateTime b{base - 20 + static_cast<int32_t>(Rand(40)), static_cast<int16_t>(Rand(1441))};
      int32_t mins = 0, n = static_cast<int32_t>(Rand(Rand(2) ? 3000 : 20000)) + 1;
      f.cal->WrkCal_Get_Duration(a.mDay, a.mMins, b.mDay, b.mMins, &mins);
      ASSERT_EQ(mins, f.Dur(a, b)) << round << ": " << a.mDay - base << " " << a.mMins << " .. " << b.mDay - base
                                   << " " << b.mMins;
      DateTime r;
      f.cal->WrkCal_Add_Mins(a.mDay, a.mMins, n, &r);
      if (!DateTime_Is_Nil(r)) ASSERT_EQ(f.Dur(a, r), n) << round << ": " << a.mDay - base << " " << a.mMins << " + " << n;
      f.cal->WrkCal_Sub_Mins(a.mDay, a.mMins, n, &r);
      if (!DateTime_Is_Nil(r)) ASSERT_EQ(f.Dur(r, a), n) << round << ": " << a.mDay - base << " " << a.mMins << " - " << n;
      for (int dir : {1, -1}) {
        DateTime got = a, want = f.Near(a, dir);
        EXPECT_EQ(dir > 0 ? f.cal->WrkCal_Next_WorkTime(&got) : f.cal->WrkCal_Prev_WorkTime(&got), !DateTime_Is_Nil(want));
        ASSERT_EQ(got.mDay, want.mDay) << round << ": " << dir << " " << a.mDay - base << " " << a.mMins;
        ASSERT_EQ(got.mMins, want.mMins) << round << ": " << dir << " " << a.mDay - base << " " << a.mMins;
      }
    }
  }
}

// ---- calendars without working time ahead: the walks end --------------------------

TEST(WrkCal, NoWorkingTimeGivesNil) {
  CalPtr cal;
  for (int16_t w = 0; w <= 7; ++w) cal->WrkCal_Set_TypDay(w, kOff, false);
  EXPECT_TRUE(cal->WrkCal_Is_Off());
  DateTime out{1, 1};
  cal->WrkCal_Add_Mins(kMon, 540, 60, &out);
  EXPECT_TRUE(DateTime_Is_Nil(out));
  cal->WrkCal_Sub_Mins(kMon, 540, 60, &out);
  EXPECT_TRUE(DateTime_Is_Nil(out));
  DateTime dt{kMon, 540};
  EXPECT_FALSE(cal->WrkCal_Next_WorkTime(&dt));
  EXPECT_TRUE(DateTime_Is_Nil(dt));
  dt = {kMon, 540};
  EXPECT_FALSE(cal->WrkCal_Prev_WorkTime(&dt));
  EXPECT_TRUE(DateTime_Is_Nil(dt));

  // Only two dated working days, far apart: found ahead, nothing beyond.
  ASSERT_TRUE(cal->WrkCal_Set_Day(kMon + 50000, kWork));
  ASSERT_TRUE(cal->WrkCal_Set_Day(kMon - 50000, kWork));
  dt = {kMon, 540};
  EXPECT_TRUE(cal->WrkCal_Next_WorkTime(&dt));
  EXPECT_EQ(dt.mDay, kMon + 50000);
  EXPECT_EQ(dt.mMins, 480);
  dt = {kMon, 540};
  EXPECT_TRUE(cal->WrkCal_Prev_WorkTime(&dt));
  EXPECT_EQ(dt.mDay, kMon - 50000);
  EXPECT_EQ(dt.mMins, 1020);
  cal->WrkCal_Add_Mins(kMon, 540, 480, &out);
  EXPECT_EQ(out.mDay, kMon + 50000);
  EXPECT_EQ(out.mMins, 1020);
  cal->WrkCal_Add_Mins(kMon, 540, 481, &out);
  EXPECT_TRUE(DateTime_Is_Nil(out));
  cal->WrkCal_Sub_Mins(kMon, 540, 480, &out);
  EXPECT_EQ(out.mDay, kMon - 50000);
  EXPECT_EQ(out.mMins, 480);
  cal->WrkCal_Sub_Mins(kMon, 540, 481, &out);
  EXPECT_TRUE(DateTime_Is_Nil(out));
}

TEST(WrkCal, FarWalksStayExact) {
  CalPtr cal;
  DateTime out;
  const int32_t n = 2000000000;
  cal->WrkCal_Add_Mins(kMon, 540, n, &out);
  ASSERT_FALSE(DateTime_Is_Nil(out));
  int32_t back = 0;
  cal->WrkCal_Get_Duration(kMon, 540, out.mDay, out.mMins, &back);
  EXPECT_EQ(back, n);
  cal->WrkCal_Sub_Mins(kMon, 540, n, &out);
  cal->WrkCal_Get_Duration(out.mDay, out.mMins, kMon, 540, &back);
  EXPECT_EQ(back, n);
  // One working minute a week runs out of day numbers: nil, at once.
  WrkDay one = Entry(1, {{480, 481}});
  for (int16_t w = 1; w <= 7; ++w) cal->WrkCal_Set_TypDay(w, w == 2 ? one : kOff, false);
  cal->WrkCal_Add_Mins(kMon, 0, n, &out);
  EXPECT_TRUE(DateTime_Is_Nil(out));
  cal->WrkCal_Sub_Mins(kMon, 0, n, &out);
  EXPECT_TRUE(DateTime_Is_Nil(out));
  cal->WrkCal_Add_Mins(MaxLong - 3, 0, 5, &out);
  EXPECT_TRUE(DateTime_Is_Nil(out));
}

// ---- durations in work units through the calendar --------------------------------

TEST(WrkCal, WorkUnitDurations) {
  CalPtr cal;
  EXPECT_EQ(Dur_Units_To_Mins(2, DurUnit_WorkDays, cal.p), 960);
  EXPECT_DOUBLE_EQ(Dur_Mins_To_Units(1200, DurUnit_WorkDays, cal.p), 2.5);
  DateTime out;
  DateTime_Add_Dur({kMon, 540}, 960, &out, DurUnit_WorkDays, cal.p, true);
  EXPECT_EQ(out.mDay, kWed);
  EXPECT_EQ(out.mMins, 540);
  DateTime_Add_Dur({kMon, 540}, 960, &out, DurUnit_Days, cal.p, true);   // plain minutes
  EXPECT_EQ(out.mDay, kTue);
  EXPECT_EQ(out.mMins, 60);
  DateTime_Sub_Dur({kMon, 510}, 60, &out, DurUnit_WorkHours, cal.p);
  EXPECT_EQ(out.mDay, kFri - 7);
  EXPECT_EQ(out.mMins, 990);
  int32_t mins = 0;
  DateTime_Dur_Between({kMon, 540}, {kMon + 7, 540}, &mins, DurUnit_WorkHours, cal.p);
  EXPECT_EQ(mins, 2400);
  EXPECT_TRUE(DateTime_To_NextDayStart({kMon, 1020}, &out, DurUnit_WorkDays, cal.p));
  EXPECT_EQ(out.mDay, kTue);
  EXPECT_EQ(out.mMins, 480);
  EXPECT_TRUE(DateTime_To_PrevDayEnd({kTue, 480}, &out, DurUnit_WorkDays, cal.p));
  EXPECT_EQ(out.mDay, kMon);
  EXPECT_EQ(out.mMins, 1020);

  DateTime start{kMon, 540}, finish{NilLong, NilShort};
  double dur = 2;
  Dur_Resolve(&start, &finish, &dur, DurUnit_WorkDays, cal.p, 1, 2);
  EXPECT_EQ(finish.mDay, kWed);
  EXPECT_EQ(finish.mMins, 540);
  finish = {kFri, 1020};
  Dur_Resolve(&start, &finish, &dur, DurUnit_WorkDays, cal.p, 1, 3);
  EXPECT_DOUBLE_EQ(dur, (420 + 4 * 480) / 480.0);

  // A calendar without a working day has no Work Day length: nil, not a division by 0.
  WrkDay none = kOff;
  cal->WrkCal_Set_TypDay(0, none, false);
  EXPECT_EQ(Dur_Mins_To_Units(480, DurUnit_WorkDays, cal.p), NilDouble);
  EXPECT_EQ(Dur_Units_To_Mins(1, DurUnit_WorkDays, cal.p), NilLong);
}

// ---- stored forms -----------------------------------------------------------------

// Golden stored forms of the test calendar, made with Python's struct module
// (struct.pack with '<' and '>'): the current form in both byte orders, the
// flat image of older documents, and that image with a table of format 100.
// 384 bytes
const char *kGoldLE =
    "020000000000e001e001e001d0020c03fc03018001800180018001800180018001800180018001800180000001800180"
    "01800180018001800180018001800180018001800180018001800180e001e001d0020c03fc0301800180018001800180"
    "0180018001800180018001800180e001e001d0020c03fc03018001800180018001800180018001800180018001800180"
    "e001e001d0020c03fc03018001800180018001800180018001800180018001800180e001e001d0020c03fc0301800180"
    "0180018001800180018001800180018001800180e001e001d0020c03fc03018001800180018001800180018001800180"
    "018001800180000001800180018001800180018001800180018001800180018001800180018001806009010000000e00"
    "00000a000000020000002600010000004c00000034400000f000e001d002018001800180018001800180018001800180"
    "018001800180018001803540000000000180018001800180018001800180018001800180018001800180018001800180"
    ;
// 384 bytes
const char *kGoldBE =
    "00000002000001e001e001e002d0030c03fc800180018001800180018001800180018001800180018001000080018001"
    "8001800180018001800180018001800180018001800180018001800101e001e002d0030c03fc80018001800180018001"
    "800180018001800180018001800101e001e002d0030c03fc800180018001800180018001800180018001800180018001"
    "01e001e002d0030c03fc80018001800180018001800180018001800180018001800101e001e002d0030c03fc80018001"
    "800180018001800180018001800180018001800101e001e002d0030c03fc800180018001800180018001800180018001"
    "800180018001000080018001800180018001800180018001800180018001800180018001800180010960000000010000"
    "000e000a0000000000020026000000010000004c0000403400f001e002d0800180018001800180018001800180018001"
    "800180018001800180010000403500008001800180018001800180018001800180018001800180018001800180018001"
    ;
// 386 bytes
const char *kFlatBE =
    "0000011c0000000001e001e001e002d0030c03fc80018001800180018001800180018001800180018001800100008001"
    "80018001800180018001800180018001800180018001800180018001800101e001e002d0030c03fc8001800180018001"
    "8001800180018001800180018001800101e001e002d0030c03fc80018001800180018001800180018001800180018001"
    "800101e001e002d0030c03fc80018001800180018001800180018001800180018001800101e001e002d0030c03fc8001"
    "8001800180018001800180018001800180018001800101e001e002d0030c03fc80018001800180018001800180018001"
    "800180018001800100008001800180018001800180018001800180018001800180018001800180018001096000000001"
    "0000000e000a0000000000020026000000010000004c0000403400f001e002d080018001800180018001800180018001"
    "800180018001800180018001000040350000800180018001800180018001800180018001800180018001800180018001"
    "8001"
    ;
// 380 bytes
const char *kFlatOldLE =
    "1c01000000000000e001e001e001d0020c03fc0301800180018001800180018001800180018001800180018000000180"
    "018001800180018001800180018001800180018001800180018001800180e001e001d0020c03fc030180018001800180"
    "01800180018001800180018001800180e001e001d0020c03fc0301800180018001800180018001800180018001800180"
    "0180e001e001d0020c03fc03018001800180018001800180018001800180018001800180e001e001d0020c03fc030180"
    "01800180018001800180018001800180018001800180e001e001d0020c03fc0301800180018001800180018001800180"
    "018001800180018000000180018001800180018001800180018001800180018001800180018001800180600901000000"
    "5800000000000a00000002000000260034400000f000e001d00201800180018001800180018001800180018001800180"
    "0180018001803540000000000180018001800180018001800180018001800180018001800180018001800180"
    ;

std::vector<uint8_t> From_Hex(const char *aHex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; aHex[i] && aHex[i + 1]; i += 2) {
    auto nib = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    out.push_back(static_cast<uint8_t>(nib(aHex[i]) * 16 + nib(aHex[i + 1])));
  }
  return out;
}

// The calendar of the golden fixtures: defaults and two untypical days.
void Make_Gold(cWrkCal *aCal) {
  ASSERT_TRUE(aCal->WrkCal_Set_Day(16436, Entry(240, {{480, 720}})));
  ASSERT_TRUE(aCal->WrkCal_Set_Day(16437, kOff));
}

struct StreamState {
  uint8_t swap = wSwap;
  int32_t ver = VerNum;
  ~StreamState() {
    wSwap = swap;
    VerNum = ver;
  }
};

std::vector<uint8_t> Write(cWrkCal *aCal) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  EXPECT_EQ(aCal->Obj_PutTo_RWBf(buf), 0);
  std::vector<uint8_t> out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

// Reads a calendar from bytes; null when the read fails.
cWrkCal *Read(const std::vector<uint8_t> &aBytes, bool aSwap, int32_t aVer, ErrCd *aErr = nullptr) {
  StreamState keep;
  wSwap = aSwap;
  VerNum = aVer;
  cMemRWBf *buf = Test_Doc_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  cWrkCal *cal = static_cast<cWrkCal *>(buf->RWBf_Get_Obj(WrkCal_New(new cWrkCal)));
  if (aErr) *aErr = cal ? 0 : (buf->mErr ? buf->mErr : ErrStream);
  Disp_Obj(buf);
  return cal;
}

void Expect_Same(cWrkCal *a, cWrkCal *b) {
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->mTypDayMins, b->mTypDayMins);
  EXPECT_EQ(a->mTypWeekMins, b->mTypWeekMins);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(cWrkCal::WrkCal_Entries_Equal(a->mDays[i], b->mDays[i])) << i;
  ASSERT_EQ(a->mUnTypDayCnt, b->mUnTypDayCnt);
  if (a->mUnTypDayCnt) {
    EXPECT_EQ(memcmp(a->mUnTypDayTbl, b->mUnTypDayTbl, a->mUnTypDayCnt * WrkCal_Line_Size), 0);
  }
}

TEST(WrkCalStream, GoldenBytesBothOrders) {
  CalPtr cal;
  Make_Gold(cal.p);
  std::vector<uint8_t> le = From_Hex(kGoldLE);
  EXPECT_EQ(Write(cal.p), le);
  struct Case {
    const char *name;
    const char *hex;
    bool swap;
    int32_t ver;
  } cases[] = {
      {"current", kGoldLE, false, 133}, {"other order", kGoldBE, true, 133},
      {"flat image", kFlatBE, true, 130}, {"flat image, old table", kFlatOldLE, false, 100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    cWrkCal *back = Read(From_Hex(c.hex), c.swap, c.ver);
    Expect_Same(back, cal.p);
    if (back) {
      EXPECT_EQ(Write(back), le);   // written again: the current form, this order
    }
    Disp_Obj(back);
  }
  CalPtr plain;
  cWrkCal *back = Read(Write(plain.p), false, 133);
  Expect_Same(back, plain.p);
  EXPECT_EQ(back->mUnTypDayTbl, nullptr);
  Disp_Obj(back);
}

TEST(WrkCalStream, FlatImageBytes) {
  CalPtr cal;
  Make_Gold(cal.p);
  uint8_t image[WrkCal_Image_Size];
  ASSERT_TRUE(Obj_Build_Image(cal.p, image, WrkCal_Image_Size));
  std::vector<uint8_t> old = From_Hex(kFlatOldLE);
  EXPECT_EQ(memcmp(image, old.data() + 4, WrkCal_Image_Size), 0);
}

TEST(WrkCalStream, TruncatedAtEveryOffset) {
  for (const char *hex : {kGoldLE, kFlatOldLE}) {
    std::vector<uint8_t> all = From_Hex(hex);
    int32_t ver = hex == kGoldLE ? 133 : 100;
    for (size_t n = 0; n < all.size(); ++n) {
      std::vector<uint8_t> part(all.begin(), all.begin() + static_cast<long>(n));
      ErrCd err = 0;
      cWrkCal *cal = Read(part, false, ver, &err);
      EXPECT_EQ(cal, nullptr) << n;
      EXPECT_NE(err, 0) << n;
      Disp_Obj(cal);
    }
  }
}

// An old document's calendar block shorter than the flat image is refused,
// whatever follows it.
TEST(WrkCalStream, ShortFlatImageIsRefused) {
  std::vector<uint8_t> all = From_Hex(kFlatOldLE);
  for (int32_t len : {2, 4, WrkCal_Image_Size - 4, WrkCal_Image_Size - 1}) {
    std::vector<uint8_t> part = {static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8), 0, 0};
    part.insert(part.end(), all.begin() + 4, all.begin() + 4 + len);
    part.insert(part.end(), all.begin() + 4 + WrkCal_Image_Size, all.end());
    ErrCd err = 0;
    cWrkCal *cal = Read(part, false, 100, &err);
    EXPECT_EQ(cal, nullptr) << len;
    EXPECT_NE(err, 0) << len;
    Disp_Obj(cal);
  }
}

TEST(WrkCalStream, FlippedBitsEndCleanly) {
  std::vector<uint8_t> all = From_Hex(kGoldLE);
  for (size_t i = 0; i < all.size(); ++i)
    for (int bit = 0; bit < 8; bit += 3) {
      std::vector<uint8_t> bad = all;
      bad[i] ^= static_cast<uint8_t>(1 << bit);
      cWrkCal *cal = Read(bad, false, 133);
      if (!cal) continue;
      for (const WrkDay &e : cal->mDays) EXPECT_TRUE(cWrkCal::WrkCal_Entry_Is_Valid(e)) << i;
      for (int32_t l = 2; l <= cal->mUnTypDayCnt; ++l) {
        int32_t a, b;
        memcpy(&a, cal->mUnTypDayTbl + (l - 2) * WrkCal_Line_Size, 4);
        memcpy(&b, cal->mUnTypDayTbl + (l - 1) * WrkCal_Line_Size, 4);
        EXPECT_LT(a, b) << i;
      }
      DateTime out;
      cal->WrkCal_Add_Mins(16430, 600, 100000, &out);
      Disp_Obj(cal);
    }
}

TEST(WrkCalStream, HostileTables) {
  std::vector<uint8_t> gold = From_Hex(kGoldLE);
  // Offsets in the current form: the table's 14-byte image starts after the
  // tag block (6), the calendar record (2 + 272 + 2) and the presence word (4).
  const size_t img = 6 + 276 + 4 + 4;
  const size_t cntAt = img + 4, sizeAt = img + 8, linesAt = img + 14 + 4;
  struct Case {
    const char *name;
    size_t at;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"line count beyond the bytes", cntAt, {0xff, 0xff, 0xff, 0x0f}},
      {"negative line count", cntAt, {0xff, 0xff, 0xff, 0xff}},
      {"line size not 38", sizeAt, {40, 0}},
      {"lines out of order", linesAt, {0x36, 0x40, 0, 0}},        // day 16438 before 16437
      {"repeated day", linesAt, {0x35, 0x40, 0, 0}},              // 16437 twice
      {"nil day", linesAt, {0x01, 0, 0, 0x80}},
      {"entry minutes beyond a day", linesAt + 4, {0xa1, 0x05}},  // 1441
      {"interval backwards", linesAt + 6, {0xe0, 0x03}},          // start 992 > end 720
      {"typical day with a half interval", 6 + 2 + 2, {0x01, 0x80}},
  };
  for (const Case &c : cases) {
    std::vector<uint8_t> bad = gold;
    memcpy(bad.data() + c.at, c.bytes.data(), c.bytes.size());
    ErrCd err = 0;
    cWrkCal *cal = Read(bad, false, 133, &err);
    EXPECT_EQ(cal, nullptr) << c.name;
    EXPECT_EQ(err, ErrStream) << c.name;
    Disp_Obj(cal);
  }
  // A stored week sum that disagrees with the days is taken from the days.
  std::vector<uint8_t> sum = gold;
  sum[6 + 2 + 272] = 0;
  sum[6 + 2 + 272 + 1] = 0;
  cWrkCal *cal = Read(sum, false, 133);
  ASSERT_NE(cal, nullptr);
  EXPECT_EQ(cal->mTypWeekMins, 2400);
  Disp_Obj(cal);
}

// ---- durations without a calendar ------------------------------------------------

TEST(DateTimeDur, UnitConversions) {
  struct Case {
    double value;
    int16_t unit;
    int32_t mins;
  } cases[] = {
      {1.5, DurUnit_Days, 2160},      {2, DurUnit_Hours, 120},       {2, DurUnit_WorkHours, 120},
      {2, DurUnit_WorkDays, 2880},    {1, DurUnit_Weeks, 10080},     {1, DurUnit_Months, 43830},
      {1, DurUnit_Quarters, 131490},  {1, DurUnit_Years, 525960},    {-1.99, DurUnit_Hours, -119},
      {5, DurUnit_Generic, 0},        {5, 9, 0},                     {NilDouble, DurUnit_Days, NilLong},
      {0, DurUnit_Days, 0},           {1e6, DurUnit_Years, NilLong}, {NAN, DurUnit_Days, NilLong},
      {-1e12, DurUnit_Hours, NilLong},
  };
  for (const Case &c : cases) EXPECT_EQ(Dur_Units_To_Mins(c.value, c.unit, nullptr), c.mins) << c.value << " " << c.unit;

  EXPECT_DOUBLE_EQ(Dur_Mins_To_Units(2160, DurUnit_Days, nullptr), 1.5);
  EXPECT_DOUBLE_EQ(Dur_Mins_To_Units(90, DurUnit_Hours, nullptr), 1.5);
  EXPECT_DOUBLE_EQ(Dur_Mins_To_Units(90, DurUnit_Generic, nullptr), 0);
  EXPECT_DOUBLE_EQ(Dur_Mins_To_Units(90, -3, nullptr), 0);
  EXPECT_EQ(Dur_Mins_To_Units(NilLong, DurUnit_Days, nullptr), NilDouble);
  EXPECT_TRUE(Dur_Is_Nil(NilDouble));
  EXPECT_FALSE(Dur_Is_Nil(0));
  EXPECT_FALSE(Dur_Is_Nil(-1e-32));
}

TEST(DateTimeDur, AddSubBetweenWithoutCalendar) {
  DateTime out;
  DateTime_Add_Dur({10, 480}, 960, &out, DurUnit_WorkDays, nullptr, true);
  EXPECT_EQ(out.mDay, 10);
  EXPECT_EQ(out.mMins, 1440);
  DateTime_Add_Dur({10, 480}, 960, &out, DurUnit_Days, nullptr, false);
  EXPECT_EQ(out.mDay, 11);
  EXPECT_EQ(out.mMins, 0);
  DateTime_Add_Dur({MaxLong, 480}, 1440, &out, DurUnit_Days, nullptr, false);
  EXPECT_TRUE(DateTime_Is_Nil(out));
  DateTime_Sub_Dur({10, 60}, 120, &out, DurUnit_Hours, nullptr);
  EXPECT_EQ(out.mDay, 9);
  EXPECT_EQ(out.mMins, 1380);
  DateTime_Sub_Dur({10, 60}, NilLong, &out, DurUnit_Hours, nullptr);
  EXPECT_TRUE(DateTime_Is_Nil(out));

  int32_t mins = 0;
  DateTime_Dur_Between({10, 60}, {12, 0}, &mins, DurUnit_Days, nullptr);
  EXPECT_EQ(mins, 2820);
  DateTime_Dur_Between({12, 0}, {10, 60}, &mins, DurUnit_Days, nullptr);
  EXPECT_EQ(mins, -2820);
  DateTime_Dur_Between({-2444239, 0}, {MaxLong, 0}, &mins, DurUnit_Days, nullptr);
  EXPECT_EQ(mins, NilLong);
  DateTime_Dur_Between({NilLong, 0}, {10, 0}, &mins, DurUnit_Days, nullptr);
  EXPECT_EQ(mins, NilLong);
}

TEST(DateTimeDur, DayEdges) {
  DateTime out{0, 0};
  EXPECT_TRUE(DateTime_To_PrevDayEnd({10, 0}, &out, DurUnit_Days, nullptr));
  EXPECT_EQ(out.mDay, 9);
  EXPECT_EQ(out.mMins, 1440);
  EXPECT_FALSE(DateTime_To_PrevDayEnd({10, 1}, &out, DurUnit_Days, nullptr));
  EXPECT_TRUE(DateTime_To_NextDayStart({10, 1440}, &out, DurUnit_Hours, nullptr));
  EXPECT_EQ(out.mDay, 11);
  EXPECT_EQ(out.mMins, 0);
  EXPECT_FALSE(DateTime_To_NextDayStart({10, 0}, &out, DurUnit_Days, nullptr));
  EXPECT_FALSE(DateTime_To_NextDayStart({10, 1440}, &out, DurUnit_WorkDays, nullptr));
  EXPECT_FALSE(DateTime_To_PrevDayEnd({NilLong, 0}, &out, DurUnit_Days, nullptr));
}

TEST(DateTimeDur, Resolve) {
  const DateTime nil{NilLong, NilShort};
  const DateTime s{10, 480}, f{12, 480};
  struct Case {
    const char *name;
    DateTime start, finish;
    double dur;
    int16_t kept, changed;
    DateTime rStart, rFinish;
    double rDur;
  } cases[] = {
      {"start kept, finish from duration", s, f, 1, 1, 2, s, {11, 480}, 1},
      {"start kept, duration recomputed", s, f, 1, 1, 3, s, f, 2},
      {"start kept, no finish", s, nil, 1, 1, 3, s, {11, 480}, 1},
      {"start kept, no start clears the duration", nil, f, 1, 1, 2, nil, f, NilDouble},
      {"start kept, nothing to do", nil, nil, 1, 1, 2, nil, nil, 1},
      {"finish kept, start from duration", s, f, 0.5, 2, 1, {11, 1200}, f, 0.5},
      {"finish kept, duration recomputed", s, f, 0.5, 2, 3, s, f, 2},
      {"finish kept, no start", nil, f, 1, 2, 3, {11, 480}, f, 1},
      {"finish kept, no finish clears", s, nil, 1, 2, 1, s, nil, NilDouble},
      {"nil kept means finish kept", s, f, 0.5, NilShort, 3, s, f, 2},
      {"neither: finish from start", s, f, 1, 3, 2, s, {11, 480}, 1},
      {"neither: start from finish", s, f, 1, 3, 1, {11, 480}, f, 1},
      {"neither: no duration clears the finish", s, f, NilDouble, 3, 2, s, nil, NilDouble},
      {"end of day", {10, 0}, nil, 1, 1, 2, {10, 0}, {10, 1440}, 1},
  };
  for (const Case &c : cases) {
    DateTime start = c.start, finish = c.finish;
    double dur = c.dur;
    Dur_Resolve(&start, &finish, &dur, DurUnit_Days, nullptr, c.kept, c.changed);
    EXPECT_EQ(start.mDay, c.rStart.mDay) << c.name;
    EXPECT_EQ(start.mMins, c.rStart.mMins) << c.name;
    EXPECT_EQ(finish.mDay, c.rFinish.mDay) << c.name;
    EXPECT_EQ(finish.mMins, c.rFinish.mMins) << c.name;
    EXPECT_DOUBLE_EQ(dur, c.rDur) << c.name;
  }
}

}  // namespace
