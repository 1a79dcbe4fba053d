// The work calendar: day entries, untypical days, working-time arithmetic and
// the stored forms.
#include "wrkcal.h"

#include <cmath>
#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"
#include "swap.h"

static_assert(sizeof(WrkDay) == 34, "a day entry is 17 16-bit words");

namespace {
constexpr int64_t kFarFuture = static_cast<int64_t>(MaxLong) + 8;
constexpr int64_t kFarPast = static_cast<int64_t>(NilLong) - 8;

bool Intv_Used(const WrkIntv &aIntv) { return aIntv.mStart != NilShort && aIntv.mEnd != NilShort; }
int16_t Week_Day(int64_t aDay) { return Date_Day_Of_Week(static_cast<int32_t>(aDay)); }

int64_t DT_Mins64(const DateTime &aDT) { return static_cast<int64_t>(aDT.mDay) * MinsPerDay + aDT.mMins; }

// The first working minute at or after aMinute on a day, forward walk.
bool Day_Next_Minute(const WrkDay &aEntry, int32_t aMinute, int16_t *aOut) {
  for (const WrkIntv &iv : aEntry.mIntv) {
    if (!Intv_Used(iv)) continue;
    if (aMinute < iv.mStart) {
      *aOut = iv.mStart;
      return true;
    }
    if (aMinute <= iv.mEnd) {
      *aOut = static_cast<int16_t>(aMinute);
      return true;
    }
  }
  return false;
}

// The last working minute at or before aMinute on a day, backward walk.
bool Day_Prev_Minute(const WrkDay &aEntry, int32_t aMinute, int16_t *aOut) {
  for (int i = WrkCal_Intervals - 1; i >= 0; --i) {
    const WrkIntv &iv = aEntry.mIntv[i];
    if (!Intv_Used(iv)) continue;
    if (iv.mEnd < aMinute) {
      *aOut = iv.mEnd;
      return true;
    }
    if (iv.mStart <= aMinute) {
      *aOut = static_cast<int16_t>(aMinute);
      return true;
    }
  }
  return false;
}

bool Day_Works(const WrkDay &aEntry, int aDir) {
  int16_t m;
  if (aEntry.mMins < 1) return false;
  return aDir > 0 ? Day_Next_Minute(aEntry, 0, &m) : Day_Prev_Minute(aEntry, MinsPerDay, &m);
}

void Entry_To_Bytes(const WrkDay &aEntry, ByteWtr &aWtr) {
  aWtr.Put_I16(aEntry.mMins);
  for (const WrkIntv &iv : aEntry.mIntv) {
    aWtr.Put_I16(iv.mStart);
    aWtr.Put_I16(iv.mEnd);
  }
}

void Entry_From_Bytes(ByteRdr &aRdr, WrkDay *aEntry) {
  aEntry->mMins = aRdr.Get_I16();
  for (WrkIntv &iv : aEntry->mIntv) {
    iv.mStart = aRdr.Get_I16();
    iv.mEnd = aRdr.Get_I16();
  }
}

ErrCd Entry_Put(cRWBf *aBuf, const WrkDay &aEntry) {
  uint8_t b[34];
  ByteWtr w(b, sizeof b, Byte_Little);
  Entry_To_Bytes(aEntry, w);
  return aBuf->RWBf_Put_Bytes(nullptr, 0, b, sizeof b);
}

ErrCd Entry_Get(cRWBf *aBuf, WrkDay *aEntry) {
  uint8_t b[34];
  ErrCd err = aBuf->RWBf_Get_Bytes(nullptr, 0, b, sizeof b);
  ByteRdr r(b, sizeof b, aBuf->RWBf_Order());
  Entry_From_Bytes(r, aEntry);
  return err;
}

// A line in memory: the day number and the entry, in this machine's order.
void Line_Make(uint8_t aLine[WrkCal_Line_Size], int32_t aDay, const WrkDay &aEntry) {
  memcpy(aLine, &aDay, 4);
  memcpy(aLine + 4, &aEntry, sizeof aEntry);
}

bool Rec_Is_Valid(const WrkCalRec &aRec) {
  for (const WrkDay &e : aRec.mDays)
    if (!cWrkCal::WrkCal_Entry_Is_Valid(e)) return false;
  return true;
}

ErrCd Buf_Err(cRWBf *aBuf) { return aBuf->mErr ? aBuf->mErr : ErrStream; }
}  // namespace

cWrkCal *WrkCal_New(cWrkCal *aStorage) { return static_cast<cWrkCal *>(Obj_Finish_New(aStorage)); }

void cWrkCal::Obj_Init() {
  WrkDay off;
  off.mMins = 0;
  for (WrkIntv &iv : off.mIntv) iv = WrkIntv{NilShort, NilShort};
  WrkDay work = off;
  work.mMins = 480;
  work.mIntv[0] = WrkIntv{480, 720};
  work.mIntv[1] = WrkIntv{780, 1020};
  for (int i = 0; i < 8; ++i) mDays[i] = (i == 1 || i == 7) ? off : work;
  mTypDayMins = 480;
  mTypWeekMins = 2400;
  mUnTypDayTbl = nullptr;
  mUnTypDayCnt = 0;
}

void cWrkCal::Obj_Dispose() {
  Disp_Hdl(mUnTypDayTbl);
  mUnTypDayTbl = nullptr;
  mUnTypDayCnt = 0;
  cObj::Obj_Dispose();
}

// ---- entries and untypical days ---------------------------------------------

bool cWrkCal::WrkCal_Entries_Equal(const WrkDay &a, const WrkDay &b) {
  if (a.mMins != b.mMins) return false;
  for (int i = 0; i < WrkCal_Intervals; ++i)
    if (a.mIntv[i].mStart != b.mIntv[i].mStart || a.mIntv[i].mEnd != b.mIntv[i].mEnd) return false;
  return true;
}

bool cWrkCal::WrkCal_Entry_Is_Valid(const WrkDay &aEntry) {
  if (aEntry.mMins < 0 || aEntry.mMins > MinsPerDay) return false;
  int32_t prevEnd = 0;
  for (const WrkIntv &iv : aEntry.mIntv) {
    if (iv.mStart == NilShort && iv.mEnd == NilShort) continue;
    if (iv.mStart < prevEnd || iv.mEnd < iv.mStart || iv.mEnd > MinsPerDay) return false;
    prevEnd = iv.mEnd;
  }
  return true;
}

int32_t cWrkCal::Find_Line(int32_t aDay, bool *aFound) {
  int32_t line = 1;
  *aFound = mUnTypDayTbl && Mem_Find_Line_Binary(mUnTypDayTbl, WrkCal_Line_Size, mUnTypDayCnt, &aDay,
                                                  KeyKind_Long, 0, &line);
  return mUnTypDayTbl ? line : 1;
}

int32_t cWrkCal::Line_Day(int32_t aLine) const {
  int32_t day;
  memcpy(&day, mUnTypDayTbl + static_cast<size_t>(aLine - 1) * WrkCal_Line_Size, 4);
  return day;
}

WrkDay cWrkCal::Line_Entry(int32_t aLine) const {
  WrkDay e;
  memcpy(&e, mUnTypDayTbl + static_cast<size_t>(aLine - 1) * WrkCal_Line_Size + 4, sizeof e);
  return e;
}

void cWrkCal::Remove_Line(int32_t aLine) {
  mUnTypDayTbl = Mem_Delete_Elem(mUnTypDayTbl, WrkCal_Line_Size, &mUnTypDayCnt, aLine);
  if (mUnTypDayCnt < 1) {
    Disp_Hdl(mUnTypDayTbl);
    mUnTypDayTbl = nullptr;
    mUnTypDayCnt = 0;
  }
}

int32_t cWrkCal::Week_Mins() const {
  int32_t sum = 0;
  for (int i = 1; i <= 7; ++i) sum += mDays[i].mMins;
  return sum;
}

void cWrkCal::Sum_Week() { mTypWeekMins = static_cast<int16_t>(Week_Mins()); }

WrkDay cWrkCal::WrkCal_Get_Day(int32_t aDay) {
  bool found;
  int32_t line = Find_Line(aDay, &found);
  return found ? Line_Entry(line) : mDays[Date_Day_Of_Week(aDay)];
}

int16_t cWrkCal::WrkCal_Get_Day_Mins(const WrkDay &aEntry, int16_t aFrom, int16_t aTo) {
  int32_t sum = 0;
  for (const WrkIntv &iv : aEntry.mIntv) {
    if (!Intv_Used(iv) || aFrom > iv.mEnd || aTo < iv.mStart) continue;
    int32_t s = aFrom > iv.mStart ? aFrom : iv.mStart;
    if (aTo < iv.mEnd) return static_cast<int16_t>(sum + (aTo - s));
    sum += iv.mEnd - s;
  }
  return static_cast<int16_t>(sum);
}

bool cWrkCal::WrkCal_Set_TypDay(int16_t aWeekDay, const WrkDay &aEntry, bool aPurge) {
  if (aWeekDay < 0 || aWeekDay > 7 || !WrkCal_Entry_Is_Valid(aEntry)) return false;
  if (WrkCal_Entries_Equal(aEntry, mDays[aWeekDay])) return false;
  mDays[aWeekDay] = aEntry;
  if (aWeekDay == 0) {
    mTypDayMins = aEntry.mMins;
    return true;
  }
  Sum_Week();
  if (aPurge) WrkCal_Purge_UnTypDays(aWeekDay);
  return true;
}

bool cWrkCal::WrkCal_Set_Day(int32_t aDay, const WrkDay &aEntry) {
  if (aDay == NilLong || !WrkCal_Entry_Is_Valid(aEntry)) return false;
  if (WrkCal_Entries_Equal(aEntry, WrkCal_Get_Day(aDay))) return true;
  if (WrkCal_Entries_Equal(aEntry, mDays[Date_Day_Of_Week(aDay)])) {
    WrkCal_Remove_Day(aDay);
    return true;
  }
  uint8_t bytes[WrkCal_Line_Size];
  Line_Make(bytes, aDay, aEntry);
  bool found;
  int32_t line = Find_Line(aDay, &found);
  if (found) {
    memcpy(mUnTypDayTbl + static_cast<size_t>(line - 1) * WrkCal_Line_Size, bytes, sizeof bytes);
    return true;
  }
  int32_t count = mUnTypDayCnt;
  mUnTypDayTbl = Mem_Set_Elem(mUnTypDayTbl, WrkCal_Line_Size, &mUnTypDayCnt, line, bytes, true);
  return mUnTypDayCnt > count;
}

bool cWrkCal::WrkCal_Remove_Day(int32_t aDay) {
  bool found;
  int32_t line = Find_Line(aDay, &found);
  if (found) Remove_Line(line);
  return found;
}

bool cWrkCal::WrkCal_Purge_UnTypDays(int16_t aWeekDay) {
  bool any = false;
  for (int32_t line = mUnTypDayCnt; line >= 1; --line) {
    int16_t wd = Date_Day_Of_Week(Line_Day(line));
    if (aWeekDay != NilShort && wd != aWeekDay) continue;
    if (!WrkCal_Entries_Equal(Line_Entry(line), mDays[wd])) continue;
    Remove_Line(line);
    any = true;
  }
  return any;
}

cWrkCal *cWrkCal::WrkCal_Copy(cWrkCal *aTarget) {
  if (!aTarget) return nullptr;
  Hdl lines = nullptr;
  if (mUnTypDayTbl) {
    lines = Hdl_New_Copy(mUnTypDayTbl, 0, nullptr, mUnTypDayCnt * WrkCal_Line_Size);
    if (!lines) return nullptr;   // the target stays as it was
  }
  Disp_Hdl(aTarget->mUnTypDayTbl);
  aTarget->mUnTypDayTbl = lines;
  aTarget->mUnTypDayCnt = lines ? mUnTypDayCnt : 0;
  aTarget->mType = mType;
  aTarget->mErr = mErr;
  aTarget->mTypDayMins = mTypDayMins;
  memcpy(aTarget->mDays, mDays, sizeof mDays);
  aTarget->mTypWeekMins = mTypWeekMins;
  return aTarget;
}

int16_t cWrkCal::WrkCal_Get_Day_Bound(int16_t aKind, int32_t aDay) {
  WrkDay e = WrkCal_Get_Day(aDay);
  if (aKind == 1) return e.mIntv[0].mStart < 1 ? 0 : e.mIntv[0].mStart;
  if (aKind != 2) return NilShort;
  for (int i = WrkCal_Intervals - 1; i >= 0; --i)
    if (e.mIntv[i].mEnd >= 0) return e.mIntv[i].mEnd;
  return NilShort;
}

bool cWrkCal::WrkCal_Is_WorkTime(int32_t aDay, int16_t aMinute) {
  WrkDay e = WrkCal_Get_Day(aDay);
  if (e.mMins <= 0) return false;
  for (const WrkIntv &iv : e.mIntv)
    if (Intv_Used(iv) && iv.mStart <= aMinute && aMinute <= iv.mEnd) return true;
  return false;
}

// ---- walks over days ----------------------------------------------------------

// Adds whole days after *aDay to *aAcc until it reaches aTarget. Stretches of
// typical days are crossed a week at a time, so the walk costs the number of
// untypical days plus a few weeks whatever the distance; false when the day
// numbers run out first.
bool cWrkCal::Walk_Days_Fwd(int64_t *aDay, int64_t *aAcc, int64_t aTarget) {
  bool found;
  int32_t line = Find_Line(static_cast<int32_t>(*aDay + 1 > MaxLong ? MaxLong : *aDay + 1), &found);
  int64_t week = Week_Mins();
  while (true) {
    int64_t next = line <= mUnTypDayCnt ? Line_Day(line) : kFarFuture;
    int64_t gap = next - *aDay - 1;
    if (gap >= 7) {
      if (week <= 0 && next == kFarFuture) return false;
      int64_t weeks = gap / 7;
      if (week > 0 && (aTarget - *aAcc - 1) / week < weeks) weeks = (aTarget - *aAcc - 1) / week;
      *aDay += 7 * weeks;
      *aAcc += week * weeks;
    }
    if (!Day_Fits(++*aDay)) return false;
    if (*aDay == next) {
      *aAcc += Line_Entry(line++).mMins;
    } else {
      *aAcc += mDays[Week_Day(*aDay)].mMins;
    }
    if (*aAcc >= aTarget) return true;
  }
}

bool cWrkCal::Walk_Days_Back(int64_t *aDay, int64_t *aAcc, int64_t aTarget) {
  bool found;
  int32_t line = Find_Line(static_cast<int32_t>(*aDay - 1 <= NilLong ? NilLong + 1 : *aDay - 1), &found);
  if (!found) --line;
  int64_t week = Week_Mins();
  while (true) {
    int64_t prev = line >= 1 ? Line_Day(line) : kFarPast;
    int64_t gap = *aDay - prev - 1;
    if (gap >= 7) {
      if (week <= 0 && prev == kFarPast) return false;
      int64_t weeks = gap / 7;
      if (week > 0 && (aTarget - *aAcc - 1) / week < weeks) weeks = (aTarget - *aAcc - 1) / week;
      *aDay -= 7 * weeks;
      *aAcc += week * weeks;
    }
    if (!Day_Fits(--*aDay)) return false;
    if (*aDay == prev) {
      *aAcc += Line_Entry(line--).mMins;
    } else {
      *aAcc += mDays[Week_Day(*aDay)].mMins;
    }
    if (*aAcc >= aTarget) return true;
  }
}

// The nearest day after (aDir 1) or before (aDir -1) *aDay that has working
// time; false when there is none.
bool cWrkCal::Find_Work_Day(int64_t *aDay, int aDir) {
  bool weekWorks = false;
  for (int i = 1; i <= 7; ++i) weekWorks = weekWorks || Day_Works(mDays[i], aDir);
  int64_t x = *aDay + aDir;
  if (!Day_Fits(x)) return false;
  bool found;
  int32_t line = Find_Line(static_cast<int32_t>(x), &found);
  if (aDir < 0 && !found) --line;
  while (Day_Fits(x)) {
    bool inTbl = line >= 1 && line <= mUnTypDayCnt;
    if (inTbl && Line_Day(line) == x) {
      bool works = Day_Works(Line_Entry(line), aDir);
      line += aDir;
      if (works) break;
    } else if (!weekWorks) {
      if (!inTbl) return false;
      x = Line_Day(line);   // only untypical days can work
      continue;
    } else if (Day_Works(mDays[Week_Day(x)], aDir)) {
      break;
    }
    x += aDir;
  }
  if (!Day_Fits(x)) return false;
  *aDay = x;
  return true;
}

// ---- working-time arithmetic ------------------------------------------------

void cWrkCal::WrkCal_Add_Mins(int32_t aDay, int16_t aMinute, int32_t aMins, DateTime *aOut) {
  if (aDay == NilLong || aMinute == NilShort || aMins <= NilLong) {
    *aOut = Nil_DateTime();
    return;
  }
  if (aMins < 0) return WrkCal_Sub_Mins(aDay, aMinute, -aMins, aOut);
  if (aMins == 0) {
    *aOut = DateTime{aDay, aMinute};
    return;
  }
  int64_t acc = WrkCal_Get_Day_Mins(WrkCal_Get_Day(aDay), aMinute, MinsPerDay);
  int64_t day = aDay;
  if (acc < aMins && !Walk_Days_Fwd(&day, &acc, aMins)) {
    *aOut = Nil_DateTime();
    return;
  }
  WrkDay e = WrkCal_Get_Day(static_cast<int32_t>(day));
  int16_t minute = 0;
  bool placed = false;
  for (int i = WrkCal_Intervals - 1; i >= 0 && !placed; --i) {
    const WrkIntv &iv = e.mIntv[i];
    if (!Intv_Used(iv)) continue;
    minute = iv.mStart;   // when the minutes word exceeds the intervals, the day's first start
    int64_t len = iv.mEnd - iv.mStart;
    if (acc - len < aMins) {
      minute = static_cast<int16_t>(iv.mEnd - (acc - aMins));
      placed = true;
    } else {
      acc -= len;
    }
  }
  *aOut = DateTime{static_cast<int32_t>(day), minute};
}

void cWrkCal::WrkCal_Sub_Mins(int32_t aDay, int16_t aMinute, int32_t aMins, DateTime *aOut) {
  if (aDay == NilLong || aMinute == NilShort || aMins <= NilLong) {
    *aOut = Nil_DateTime();
    return;
  }
  if (aMins < 0) return WrkCal_Add_Mins(aDay, aMinute, -aMins, aOut);
  if (aMins == 0) {
    *aOut = DateTime{aDay, aMinute};
    return;
  }
  int64_t acc = WrkCal_Get_Day_Mins(WrkCal_Get_Day(aDay), 0, aMinute);
  int64_t day = aDay;
  if (acc < aMins && !Walk_Days_Back(&day, &acc, aMins)) {
    *aOut = Nil_DateTime();
    return;
  }
  WrkDay e = WrkCal_Get_Day(static_cast<int32_t>(day));
  int16_t minute = MinsPerDay;
  bool placed = false;
  for (int i = 0; i < WrkCal_Intervals && !placed; ++i) {
    const WrkIntv &iv = e.mIntv[i];
    if (!Intv_Used(iv)) continue;
    minute = iv.mEnd;   // when the minutes word exceeds the intervals, the day's last end
    int64_t len = iv.mEnd - iv.mStart;
    if (acc - len < aMins) {
      minute = static_cast<int16_t>(iv.mStart + (acc - aMins));
      placed = true;
    } else {
      acc -= len;
    }
  }
  *aOut = DateTime{static_cast<int32_t>(day), minute};
}

void cWrkCal::WrkCal_Get_Duration(int32_t aDay1, int16_t aMinute1, int32_t aDay2, int16_t aMinute2,
                                  int32_t *aMins) {
  *aMins = NilLong;
  if (aDay1 == NilLong || aDay2 == NilLong || aMinute1 == NilShort || aMinute2 == NilShort) return;
  DateTime a{aDay1, aMinute1}, b{aDay2, aMinute2};
  int cmp = DateTime_Compare(a, b);
  if (cmp == 0) {   // also (day, 1440) against (day + 1, 0)
    *aMins = 0;
    return;
  }
  if (cmp > 0) {
    DateTime t = a;
    a = b;
    b = t;
  }
  int64_t sum;
  if (a.mDay == b.mDay) {
    sum = WrkCal_Get_Day_Mins(WrkCal_Get_Day(a.mDay), a.mMins, b.mMins);
  } else {
    sum = WrkCal_Get_Day_Mins(WrkCal_Get_Day(a.mDay), a.mMins, MinsPerDay) +
          WrkCal_Get_Day_Mins(WrkCal_Get_Day(b.mDay), 0, b.mMins);
    int64_t n = static_cast<int64_t>(b.mDay) - a.mDay - 1;
    int64_t rest = n % 7, weeks = n / 7;
    for (int64_t k = 1; k <= rest; ++k) sum += WrkCal_Get_Day(static_cast<int32_t>(b.mDay - k)).mMins;
    if (weeks > 0) {
      sum += weeks * mTypWeekMins;
      int64_t last = a.mDay + 7 * weeks;
      bool found;
      for (int32_t line = Find_Line(a.mDay + 1, &found); line <= mUnTypDayCnt && Line_Day(line) <= last; ++line)
        sum -= mDays[Date_Day_Of_Week(Line_Day(line))].mMins - Line_Entry(line).mMins;
    }
  }
  if (cmp > 0) sum = -sum;
  if (Day_Fits(sum)) *aMins = static_cast<int32_t>(sum);
}

bool cWrkCal::WrkCal_Next_WorkTime(DateTime *aDT) {
  if (DateTime_Is_Nil(*aDT)) return false;
  int16_t minute = 0;
  WrkDay e = WrkCal_Get_Day(aDT->mDay);
  if (e.mMins >= 1 && Day_Next_Minute(e, aDT->mMins, &minute)) {
    aDT->mMins = minute;
    return true;
  }
  int64_t day = aDT->mDay;
  if (!Find_Work_Day(&day, 1)) {
    *aDT = Nil_DateTime();
    return false;
  }
  Day_Next_Minute(WrkCal_Get_Day(static_cast<int32_t>(day)), 0, &minute);
  *aDT = DateTime{static_cast<int32_t>(day), minute};
  return true;
}

bool cWrkCal::WrkCal_Prev_WorkTime(DateTime *aDT) {
  if (DateTime_Is_Nil(*aDT)) return false;
  int16_t minute = 0;
  WrkDay e = WrkCal_Get_Day(aDT->mDay);
  if (e.mMins >= 1 && Day_Prev_Minute(e, aDT->mMins, &minute)) {
    aDT->mMins = minute;
    return true;
  }
  int64_t day = aDT->mDay;
  if (!Find_Work_Day(&day, -1)) {
    *aDT = Nil_DateTime();
    return false;
  }
  Day_Prev_Minute(WrkCal_Get_Day(static_cast<int32_t>(day)), MinsPerDay, &minute);
  *aDT = DateTime{static_cast<int32_t>(day), minute};
  return true;
}

bool cWrkCal::WrkCal_Snap_Start(int32_t aDay, int16_t aMinute, DateTime *aOut) {
  if (aDay == NilLong || aMinute == NilShort) return false;
  bool here = WrkCal_Is_WorkTime(aDay, aMinute);
  if (here && WrkCal_Is_WorkTime(aDay, static_cast<int16_t>(aMinute + 1))) return false;
  DateTime dt{aDay, static_cast<int16_t>(here ? aMinute + 1 : aMinute)};
  WrkCal_Next_WorkTime(&dt);
  *aOut = dt;
  return true;
}

bool cWrkCal::WrkCal_Snap_End(int32_t aDay, int16_t aMinute, DateTime *aOut) {
  if (aDay == NilLong || aMinute == NilShort) return false;
  bool here = WrkCal_Is_WorkTime(aDay, aMinute);
  if (here && WrkCal_Is_WorkTime(aDay, static_cast<int16_t>(aMinute - 1))) return false;
  DateTime dt{aDay, static_cast<int16_t>(here ? aMinute - 1 : aMinute)};
  WrkCal_Prev_WorkTime(&dt);
  *aOut = dt;
  return true;
}

void cWrkCal::WrkCal_Snap_Nearer(DateTime *aDT, int16_t aRatio) {
  if (DateTime_Is_Nil(*aDT) || WrkCal_Is_WorkTime(aDT->mDay, aDT->mMins)) return;
  DateTime prev = *aDT, next = *aDT;
  bool hasPrev = WrkCal_Prev_WorkTime(&prev), hasNext = WrkCal_Next_WorkTime(&next);
  if (!hasPrev || !hasNext) {
    *aDT = hasPrev ? prev : next;
    return;
  }
  int64_t from = DT_Mins64(prev);
  int64_t point = from + (DT_Mins64(next) - from) * aRatio / 10;
  *aDT = DT_Mins64(*aDT) > point ? next : prev;
}

// ---- stored forms -------------------------------------------------------------

cObj *cWrkCal::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgLen = aLen;
  mImgTblWord = 0;
  return cObj::Obj_SetImage(aImage, aLen, aBuf);
}

void cWrkCal::Obj_Put_Image(ByteWtr &aWtr) {
  aWtr.Put_I16(mTypDayMins);
  for (const WrkDay &e : mDays) Entry_To_Bytes(e, aWtr);
  aWtr.Put_I16(mTypWeekMins);
  aWtr.Put_U32(mUnTypDayTbl ? 1 : 0);
}

void cWrkCal::Obj_Get_Image(ByteRdr &aRdr) {
  mImg.mTypDayMins = aRdr.Get_I16();
  for (WrkDay &e : mImg.mDays) Entry_From_Bytes(aRdr, &e);
  mImg.mTypWeekMins = aRdr.Get_I16();
  mImgTblWord = aRdr.Get_U32();
}

ErrCd cWrkCal::Obj_PutTo_RWBf(cRWBf *aBuf) { return Obj_PutFlds_RWBf(aBuf); }

ErrCd cWrkCal::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(mTypDayMins);
  for (int i = 0; i < 8 && !err; ++i) err = Entry_Put(aBuf, mDays[i]);
  if (!err) err = aBuf->RWBf_Put_Short(mTypWeekMins);
  if (!err) err = aBuf->RWBf_Put_Ptr(mUnTypDayTbl);
  if (!err && mUnTypDayTbl) err = Put_Tbl(aBuf);
  return mErr = err;
}

// The table of untypical days as a table object: its 14-byte image (tag,
// error, line count, line size, data word), then the lines.
ErrCd cWrkCal::Put_Tbl(cRWBf *aBuf) {
  uint8_t img[14];
  ByteWtr w(img, sizeof img, Byte_Little);
  w.Put_I16(WrkCal_Tbl_Tag);
  w.Put_I16(0);
  w.Put_I32(mUnTypDayCnt);
  w.Put_I16(static_cast<int16_t>(WrkCal_Line_Size));
  w.Put_U32(1);
  ErrCd err = aBuf->RWBf_Put_Block(nullptr, 0, img, sizeof img);
  int32_t bytes = 0;
  if (err) return err;
  if (!Hdl_Array_Bytes(mUnTypDayCnt, WrkCal_Line_Size, &bytes)) return ErrStream;
  Hdl out = Hdl_New(bytes);
  if (!out) return ErrStream;
  ByteWtr lw(out, static_cast<size_t>(bytes), Byte_Little);
  for (int32_t i = 1; i <= mUnTypDayCnt; ++i) {
    lw.Put_I32(Line_Day(i));
    Entry_To_Bytes(Line_Entry(i), lw);
  }
  err = aBuf->RWBf_Put_Block(out, 0, nullptr, bytes);
  Disp_Hdl(out);
  return err;
}

ErrCd cWrkCal::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFrom_RWBf(aBuf);
  if (err) return mErr = err;
  if (aBuf->RWBf_VerNum() >= WrkCal_Flat_VerNum) return Obj_GetFlds_RWBf(aBuf);
  if (mImgLen < WrkCal_Image_Size) return mErr = ErrStream;
  WrkCalRec rec = mImg;
  return Take_Rec(rec, mImgTblWord != 0, aBuf);
}

ErrCd cWrkCal::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  WrkCalRec rec;
  if (!err) err = aBuf->RWBf_Get_Short(&rec.mTypDayMins);
  for (int i = 0; i < 8 && !err; ++i) err = Entry_Get(aBuf, &rec.mDays[i]);
  if (!err) err = aBuf->RWBf_Get_Short(&rec.mTypWeekMins);
  uint32_t word = 0;
  if (!err) err = aBuf->RWBf_Get_Ptr(&word);
  if (err) return mErr = err;
  return Take_Rec(rec, word != 0, aBuf);
}

// Checks what was read, reads the table when there is one, and only then
// replaces the calendar's fields.
ErrCd cWrkCal::Take_Rec(const WrkCalRec &aRec, bool aHasTbl, cRWBf *aBuf) {
  if (!Rec_Is_Valid(aRec)) {
    Bug_Str("cWrkCal :: Obj_GetFrom_RWBf - bad day entry");
    return mErr = ErrStream;
  }
  Hdl tbl = nullptr;
  int32_t cnt = 0;
  if (aHasTbl) {
    ErrCd err = Get_Tbl(aBuf, &tbl, &cnt);
    if (err) return mErr = err;
  }
  Disp_Hdl(mUnTypDayTbl);
  mUnTypDayTbl = tbl;
  mUnTypDayCnt = cnt;
  mTypDayMins = aRec.mTypDayMins;
  memcpy(mDays, aRec.mDays, sizeof mDays);
  Sum_Week();   // derived; a stored sum that disagrees would skew every duration
  return mErr = 0;
}

namespace {
// Parses stored lines into a block in this machine's order; -1 when a line
// is out of order, repeated or holds a bad entry.
ErrCd Lines_From_Bytes(const uint8_t *aData, size_t aLen, int32_t aCnt, ByteOrder aOrder, Hdl *aTbl) {
  if (aCnt == 0) return 0;
  Hdl tbl = Hdl_New(static_cast<int32_t>(aLen));
  if (!tbl) return ErrStream;
  ByteRdr r(aData, aLen, aOrder);
  int64_t prevDay = kFarPast;
  for (int32_t i = 0; i < aCnt; ++i) {
    int32_t day = r.Get_I32();
    WrkDay e;
    Entry_From_Bytes(r, &e);
    if (r.Failed() || day <= prevDay || day == NilLong || !cWrkCal::WrkCal_Entry_Is_Valid(e)) {
      Disp_Hdl(tbl);
      return ErrStream;
    }
    Line_Make(tbl + static_cast<size_t>(i) * WrkCal_Line_Size, day, e);
    prevDay = day;
  }
  *aTbl = tbl;
  return 0;
}
}  // namespace

ErrCd cWrkCal::Get_Tbl(cRWBf *aBuf, Hdl *aTbl, int32_t *aCnt) {
  int32_t len = 0;
  Hdl img = aBuf->RWBf_Get_Block(&len);
  if (!img) return Buf_Err(aBuf);
  ByteRdr r(img, static_cast<size_t>(len), aBuf->RWBf_Order());
  bool old = aBuf->RWBf_VerNum() < 101;   // older tables kept their lines inside the image
  if (old) r.Skip(2);
  r.Get_I16();   // tag
  r.Get_I16();   // error code
  int32_t cnt = r.Get_I32();
  int16_t size = r.Get_I16();
  int32_t bytes = 0;
  bool ok = !r.Failed() && size == WrkCal_Line_Size && Hdl_Array_Bytes(cnt, WrkCal_Line_Size, &bytes);
  size_t lineBytes = static_cast<size_t>(bytes);
  ErrCd err = ok ? 0 : ErrStream;
  if (!err && old) {
    err = lineBytes <= r.Left() ? Lines_From_Bytes(r.Here(), lineBytes, cnt, aBuf->RWBf_Order(), aTbl) : ErrStream;
  } else if (!err) {
    int32_t got = 0;
    Hdl lines = aBuf->RWBf_Get_Block(&got);
    if (aBuf->mErr)
      err = aBuf->mErr;
    else if (got != bytes)
      err = ErrStream;
    else
      err = Lines_From_Bytes(lines, lineBytes, cnt, aBuf->RWBf_Order(), aTbl);
    Disp_Hdl(lines);
  }
  Disp_Hdl(img);
  if (!err) *aCnt = *aTbl ? cnt : 0;
  return err;
}

// ---- trace ----------------------------------------------------------------------

namespace {
void Dump_Entry(const WrkDay &aEntry) {
  Bug_Str_Long("TotMins = ", aEntry.mMins);
  for (int i = 0; i < WrkCal_Intervals; ++i)
    if (Intv_Used(aEntry.mIntv[i])) Bug_TblLine_2Long(i + 1, aEntry.mIntv[i].mStart, aEntry.mIntv[i].mEnd);
}
}  // namespace

void cWrkCal::WrkCal_Dump() {
  if (!wBugMode) return;
  Bug_Str_Long("TypDayMins = ", mTypDayMins);
  Bug_Str("Typical Work Day");
  Dump_Entry(mDays[0]);
  for (int i = 1; i <= 7; ++i) {
    Bug_Str_Long("Day ", i);
    Dump_Entry(mDays[i]);
  }
  Bug_Str_Long("TypWeekMins = ", mTypWeekMins);
  if (!mUnTypDayTbl) {
    Bug_Str("UnTypDayTbl is NIL");
    return;
  }
  Bug_Str("UnTypDayTbl");
  Bug_Str("DayNum, Day");
  for (int32_t i = 1; i <= mUnTypDayCnt; ++i) {
    Bug_TblLine_Long(i, Line_Day(i));
    Dump_Entry(Line_Entry(i));
  }
}

// ---- durations through a work calendar ----------------------------------------

namespace {
bool Is_Work_Unit(int16_t aUnit) { return aUnit == DurUnit_WorkHours || aUnit == DurUnit_WorkDays; }

bool Use_Cal(int16_t aUnit, cWrkCal *aCal) { return aCal && Is_Work_Unit(aUnit); }

// Minutes per unit; 0 for the Generic unit and unknown codes, -1 for Work
// Days of a calendar without a working day.
int32_t Unit_Mins(int16_t aUnit, cWrkCal *aCal) {
  switch (aUnit) {
    case DurUnit_Hours:
    case DurUnit_WorkHours: return 60;
    case DurUnit_Days: return MinsPerDay;
    case DurUnit_WorkDays: return !aCal ? MinsPerDay : aCal->mTypDayMins < 1 ? -1 : aCal->mTypDayMins;
    case DurUnit_Weeks: return 10080;
    case DurUnit_Months: return 43830;
    case DurUnit_Quarters: return 131490;
    case DurUnit_Years: return 525960;
    default: return 0;
  }
}
}  // namespace

double Dur_Mins_To_Units(int32_t aMins, int16_t aUnit, cWrkCal *aCal) {
  if (aMins == NilLong) return NilDouble;
  int32_t per = Unit_Mins(aUnit, aCal);
  if (per == 0) return 0;
  if (per < 0) return NilDouble;
  return static_cast<double>(aMins) / per;
}

int32_t Dur_Units_To_Mins(double aValue, int16_t aUnit, cWrkCal *aCal) {
  if (Dur_Is_Nil(aValue)) return NilLong;
  int32_t per = Unit_Mins(aUnit, aCal);
  if (per == 0) return 0;
  if (per < 0) return NilLong;
  // Truncated, but not below a whole minute the product only misses by
  // rounding: 2.05 hours are 123 minutes, not the 122.99999... the
  // multiplication gives, or a duration computed from minutes would lose
  // one each time it is turned back into them.
  double mins = std::trunc(aValue * per * (1 + 1e-12));
  if (!(mins > static_cast<double>(NilLong) && mins <= static_cast<double>(MaxLong))) return NilLong;
  return static_cast<int32_t>(mins);
}

void DateTime_Sub_Dur(const DateTime &aDT, int32_t aMins, DateTime *aOut, int16_t aUnit,
                      cWrkCal *aCal) {
  if (DateTime_Is_Nil(aDT) || aMins == NilLong) {
    *aOut = Nil_DateTime();
    return;
  }
  if (Use_Cal(aUnit, aCal))
    aCal->WrkCal_Sub_Mins(aDT.mDay, aDT.mMins, aMins, aOut);
  else
    *aOut = Mins64_To_DateTime(DateTime_To_Mins64(aDT) - aMins);
}

void DateTime_Add_Dur(const DateTime &aDT, int32_t aMins, DateTime *aOut, int16_t aUnit,
                      cWrkCal *aCal, bool aEndOfDay) {
  if (DateTime_Is_Nil(aDT) || aMins == NilLong) {
    *aOut = Nil_DateTime();
    return;
  }
  if (Use_Cal(aUnit, aCal)) {
    aCal->WrkCal_Add_Mins(aDT.mDay, aDT.mMins, aMins, aOut);
    return;
  }
  DateTime out = Mins64_To_DateTime(DateTime_To_Mins64(aDT) + aMins);
  if (aEndOfDay && !DateTime_Is_Nil(out) && out.mMins == 0 && Day_Fits(static_cast<int64_t>(out.mDay) - 1))
    out = DateTime{out.mDay - 1, MinsPerDay};
  *aOut = out;
}

void DateTime_Dur_Between(const DateTime &aStart, const DateTime &aFinish, int32_t *aMins,
                          int16_t aUnit, cWrkCal *aCal) {
  *aMins = NilLong;
  if (DateTime_Is_Nil(aStart) || DateTime_Is_Nil(aFinish)) return;
  if (Use_Cal(aUnit, aCal)) {
    aCal->WrkCal_Get_Duration(aStart.mDay, aStart.mMins, aFinish.mDay, aFinish.mMins, aMins);
    return;
  }
  int64_t mins = DateTime_To_Mins64(aFinish) - DateTime_To_Mins64(aStart);
  if (Day_Fits(mins)) *aMins = static_cast<int32_t>(mins);
}

bool DateTime_To_PrevDayEnd(const DateTime &aDT, DateTime *aOut, int16_t aUnit, cWrkCal *aCal) {
  if (DateTime_Is_Nil(aDT)) return false;
  if (Is_Work_Unit(aUnit)) return aCal && aCal->WrkCal_Snap_End(aDT.mDay, aDT.mMins, aOut);
  if (aDT.mMins != 0 || !Day_Fits(static_cast<int64_t>(aDT.mDay) - 1)) return false;
  *aOut = DateTime{aDT.mDay - 1, MinsPerDay};
  return true;
}

bool DateTime_To_NextDayStart(const DateTime &aDT, DateTime *aOut, int16_t aUnit, cWrkCal *aCal) {
  if (DateTime_Is_Nil(aDT)) return false;
  if (Is_Work_Unit(aUnit)) return aCal && aCal->WrkCal_Snap_Start(aDT.mDay, aDT.mMins, aOut);
  if (aDT.mMins != MinsPerDay || !Day_Fits(static_cast<int64_t>(aDT.mDay) + 1)) return false;
  *aOut = DateTime{aDT.mDay + 1, 0};
  return true;
}

namespace {
void Recompute_Duration(const DateTime &aStart, const DateTime &aFinish, double *aDuration,
                        int16_t aUnit, cWrkCal *aCal) {
  int32_t mins = NilLong;
  DateTime_Dur_Between(aStart, aFinish, &mins, aUnit, aCal);
  *aDuration = Dur_Mins_To_Units(mins, aUnit, aCal);
}
}  // namespace

void Dur_Resolve(DateTime *aStart, DateTime *aFinish, double *aDuration, int16_t aUnit,
                 cWrkCal *aCal, int16_t aKept, int16_t aChanged) {
  bool hasDur = !Dur_Is_Nil(*aDuration);
  bool hasStart = !DateTime_Is_Nil(*aStart), hasFinish = !DateTime_Is_Nil(*aFinish);
  int32_t mins = Dur_Units_To_Mins(*aDuration, aUnit, aCal);
  if (aKept == NilShort) aKept = 2;
  if (aKept == 1) {
    if (!hasStart) {
      if (hasDur && hasFinish) *aDuration = NilDouble;
    } else if ((aChanged == 2 && hasDur) || !hasFinish) {
      DateTime_Add_Dur(*aStart, mins, aFinish, aUnit, aCal, true);
    } else {
      Recompute_Duration(*aStart, *aFinish, aDuration, aUnit, aCal);
    }
  } else if (aKept == 2) {
    if (!hasFinish) {
      if (hasDur && hasStart) *aDuration = NilDouble;
    } else if ((aChanged == 1 && hasDur) || !hasStart) {
      DateTime_Sub_Dur(*aFinish, mins, aStart, aUnit, aCal);
    } else {
      Recompute_Duration(*aStart, *aFinish, aDuration, aUnit, aCal);
    }
  } else if (hasDur) {
    if ((aChanged != 1 || !hasFinish) && hasStart)
      DateTime_Add_Dur(*aStart, mins, aFinish, aUnit, aCal, true);
    else
      DateTime_Sub_Dur(*aFinish, mins, aStart, aUnit, aCal);
  } else if (hasStart && hasFinish) {
    *aFinish = Nil_DateTime();
  }
}
