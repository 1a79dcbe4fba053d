// The work calendar of a document: which minutes of which days are working
// time. A typical day for each weekday (1 Sunday .. 7 Saturday), a typical
// work day used as a template (entry 0), and untypical days (holidays, short
// days, extra working days) by day number.
//
// Contract:
// - A day entry holds the day's working minutes and up to 8 intervals
//   {start, end} in minutes after midnight, ascending; an unused interval
//   holds NilShort in both bounds. Every entry the calendar holds is checked
//   (bounds 0..1440, ascending, minutes 0..1440); the setters refuse any
//   other and a stored calendar holding one fails to read with -1.
// - The untypical days are lines of 38 bytes {i32 day number, entry} in one
//   memory block, sorted by day number, one line per day; the block is null
//   when there is none.
// - The walks (adding and subtracting working minutes, moving to working
//   time) are bounded by the table and the week pattern: a calendar without
//   working time ahead (or behind) answers the nil date-time.
// - Stored form: field by field (format version 131 on), or the flat image
//   of 284 bytes of older documents, each followed by the table of untypical
//   days as a table object (tag 10, 14-byte image, then the line block)
//   behind a presence word.
#pragma once

#include "datetime.h"
#include "mem.h"
#include "obj.h"

constexpr int WrkCal_Intervals = 8;
constexpr int32_t WrkCal_Line_Size = 38;     // a stored line of untypical days
constexpr int32_t WrkCal_Image_Size = 284;   // the flat image of older documents
constexpr int32_t WrkCal_Flat_VerNum = 131;  // documents below it hold the flat image
constexpr int16_t WrkCal_Tbl_Tag = 10;       // the table object's type tag

struct WrkIntv {
  int16_t mStart;
  int16_t mEnd;
};

struct WrkDay {   // a day entry, 34 bytes stored
  int16_t mMins;
  WrkIntv mIntv[WrkCal_Intervals];
};

// The calendar's stored fields apart from the table, as read before they are
// taken over.
struct WrkCalRec {
  int16_t mTypDayMins;
  WrkDay mDays[8];
  int16_t mTypWeekMins;
};

class cWrkCal : public cObj {
 public:
  int16_t mTypDayMins;     // minutes of the typical work day (entry 0)
  WrkDay mDays[8];         // 0 the typical work day, 1..7 Sunday..Saturday
  int16_t mTypWeekMins;    // the minutes of entries 1..7 together
  Hdl mUnTypDayTbl;        // untypical days, 38-byte lines; null when none
  int32_t mUnTypDayCnt;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return WrkCal_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;

  cWrkCal *WrkCal_Copy(cWrkCal *aTarget);
  WrkDay WrkCal_Get_Day(int32_t aDay);
  static int16_t WrkCal_Get_Day_Mins(const WrkDay &aEntry, int16_t aFrom, int16_t aTo);
  void WrkCal_Add_Mins(int32_t aDay, int16_t aMinute, int32_t aMins, DateTime *aOut);
  void WrkCal_Sub_Mins(int32_t aDay, int16_t aMinute, int32_t aMins, DateTime *aOut);
  void WrkCal_Get_Duration(int32_t aDay1, int16_t aMinute1, int32_t aDay2, int16_t aMinute2,
                           int32_t *aMins);
  bool WrkCal_Is_WorkTime(int32_t aDay, int16_t aMinute);
  // Both answer false and the nil date-time when there is no working time
  // ahead (behind).
  bool WrkCal_Next_WorkTime(DateTime *aDT);
  bool WrkCal_Prev_WorkTime(DateTime *aDT);
  bool WrkCal_Snap_Start(int32_t aDay, int16_t aMinute, DateTime *aOut);
  bool WrkCal_Snap_End(int32_t aDay, int16_t aMinute, DateTime *aOut);
  void WrkCal_Snap_Nearer(DateTime *aDT, int16_t aRatio);
  bool WrkCal_Is_Off() const { return mTypDayMins < 1 || mTypWeekMins < 1; }
  int16_t WrkCal_Get_Day_Bound(int16_t aKind, int32_t aDay);
  bool WrkCal_Set_TypDay(int16_t aWeekDay, const WrkDay &aEntry, bool aPurge);
  bool WrkCal_Set_Day(int32_t aDay, const WrkDay &aEntry);
  bool WrkCal_Remove_Day(int32_t aDay);
  bool WrkCal_Purge_UnTypDays(int16_t aWeekDay);
  static bool WrkCal_Entries_Equal(const WrkDay &a, const WrkDay &b);
  static bool WrkCal_Entry_Is_Valid(const WrkDay &aEntry);
  void WrkCal_Dump();

 private:
  int32_t Find_Line(int32_t aDay, bool *aFound);
  int32_t Line_Day(int32_t aLine) const;
  WrkDay Line_Entry(int32_t aLine) const;
  void Remove_Line(int32_t aLine);
  int32_t Week_Mins() const;
  void Sum_Week();
  bool Walk_Days_Fwd(int64_t *aDay, int64_t *aAcc, int64_t aTarget);
  bool Walk_Days_Back(int64_t *aDay, int64_t *aAcc, int64_t aTarget);
  bool Find_Work_Day(int64_t *aDay, int aDir);
  ErrCd Put_Tbl(cRWBf *aBuf);
  ErrCd Get_Tbl(cRWBf *aBuf, Hdl *aTbl, int32_t *aCnt);
  ErrCd Take_Rec(const WrkCalRec &aRec, bool aHasTbl, cRWBf *aBuf);

  // Kept while the object is read.
  WrkCalRec mImg;
  int32_t mImgLen;
  uint32_t mImgTblWord;
};

// Finishes new storage (null when the heap refused) as a calendar with the
// defaults: Monday to Friday 8:00-12:00 and 13:00-17:00.
cWrkCal *WrkCal_New(cWrkCal *aStorage);

// ---- durations through a work calendar ----------------------------------------
// Work Hours and Work Days go through aCal when there is one (a day of Work
// Days is the calendar's typical working day); the other units, and the work
// units without a calendar, count plain minutes.
double Dur_Mins_To_Units(int32_t aMins, int16_t aUnit, cWrkCal *aCal);
int32_t Dur_Units_To_Mins(double aValue, int16_t aUnit, cWrkCal *aCal);
void DateTime_Sub_Dur(const DateTime &aDT, int32_t aMins, DateTime *aOut, int16_t aUnit,
                      cWrkCal *aCal);
void DateTime_Add_Dur(const DateTime &aDT, int32_t aMins, DateTime *aOut, int16_t aUnit,
                      cWrkCal *aCal, bool aEndOfDay);
void DateTime_Dur_Between(const DateTime &aStart, const DateTime &aFinish, int32_t *aMins,
                          int16_t aUnit, cWrkCal *aCal);
bool DateTime_To_PrevDayEnd(const DateTime &aDT, DateTime *aOut, int16_t aUnit, cWrkCal *aCal);
bool DateTime_To_NextDayStart(const DateTime &aDT, DateTime *aOut, int16_t aUnit, cWrkCal *aCal);
// Keeps start, finish and duration (a double in aUnit) consistent: aKept is
// the value that stays (1 start, 2 finish, else neither; nil means 2),
// aChanged the one to recompute.
void Dur_Resolve(DateTime *aStart, DateTime *aFinish, double *aDuration, int16_t aUnit,
                 cWrkCal *aCal, int16_t aKept, int16_t aChanged);
