// The Work Calendar dialog as a model: a working copy of the document's
// calendar, the day being edited (a date, a typical weekday or the base
// work day) in an hours table of 8 periods, the month view's cells, and
// the calendar carried through the clipboard as "WrkC" bytes.
//
// Contract:
// - The document's calendar changes only in WrkCalPage_OK, and only when
//   the working copy changed; a commit that changes nothing never clears
//   an earlier change.
// - The hours table is committed into the working copy whenever the
//   choice (date, weekday, mode, month, year) changes and on OK; a commit
//   first checks the periods (faults 3 to 6 select their cell and tell
//   WrkCal_Msg_List's message) and packs the complete periods to the front.
// - Clipboard bytes are untrusted: only a whole work calendar is taken,
//   its counts bounded by the bytes left; anything else changes nothing.
// - A Year is taken from 4 characters on, as a number up to 32,767;
//   anything else is refused and changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "applists.h"
#include "wrkcal.h"

class cIMDB;
class cStr;

enum : int16_t { WrkCalMode_Date = 1, WrkCalMode_WeekDay, WrkCalMode_Base };
enum : int16_t { WrkCalFault_NoFinish = 3, WrkCalFault_NoStart, WrkCalFault_StartBefore, WrkCalFault_FinishBefore };
enum : int16_t { WrkCalCol_From = 1, WrkCalCol_To };

class cWrkCalPage {
 public:
  cWrkCal *mOpened = nullptr;    // the document's, not owned
  cWrkCal *mWork = nullptr;      // owned working copy
  int32_t mChosen = NilLong;     // the chosen date
  int16_t mDayOfMonth = 0, mMonth = 0;
  int32_t mYear = 0;
  int16_t mWeekDay = NilShort;   // the chosen typical weekday, 1 Sunday
  int16_t mMode = WrkCalMode_Date;
  bool mApplyTypical = false;    // "Apply to Typical Days"
  bool mChanged = false;         // the working copy differs from the opened calendar
  bool mBasePending = false;
  bool mModeJustChanged = false;
  WrkDay mEntry = {};            // the hours table
  bool mTblChanged = false;
  int32_t mCurLine = 1;          // the table's current cell
  int16_t mCurCol = WrkCalCol_From;

  ~cWrkCalPage();
  bool WrkCalPage_Init(cWrkCal *aCal, int32_t aToday);

  // ---- the hours table ----
  void WrkCalPage_Cell_Text(int32_t aLine, int16_t aCol, cStr *aOut) const;
  // The end of typing in a cell: false (the cell stays open) for a text
  // that is not a time.
  bool WrkCalPage_End_Edit(int32_t aLine, int16_t aCol, const cStr *aText);
  int16_t WrkCalPage_Check(bool aTell, bool aCompact);
  bool WrkCalPage_Commit(bool aTell);

  // ---- choices ----
  bool WrkCalPage_Choose_Date(int32_t aDay);
  bool WrkCalPage_Choose_WeekDay(int16_t aWeekDay);
  bool WrkCalPage_Set_Mode(int16_t aMode);
  bool WrkCalPage_Set_Month(int16_t aMonth);
  bool WrkCalPage_Type_Year(const cStr *aText);
  bool WrkCalPage_Use_Typical();
  bool WrkCalPage_Clear_Day();
  void WrkCalPage_Revert(int32_t aToday);

  // ---- the month view ----
  int16_t WrkCalPage_First_WeekDay() const;
  int32_t WrkCalPage_Cell_Day(int16_t aCol, int16_t aRow) const;   // a day number, NilLong outside
  void WrkCalPage_Day_Hours(int32_t aDay, cStr *aOut) const;

  // ---- clipboard ----
  bool WrkCalPage_Copy_Bytes(std::vector<uint8_t> *aOut) const;
  bool WrkCalPage_Paste_Bytes(const uint8_t *aData, size_t aSize, int32_t aToday);

  // OK: commits, and copies a changed working copy into the document's
  // calendar and recomputes what depends on it; the document's current
  // report is then generated when that left it dirty, and its views are
  // laid out and redrawn. False keeps the dialog.
  bool WrkCalPage_OK(cIMDB *aDB);

 private:
  void Load(const WrkDay &aEntry);
  void Reset_To(int32_t aToday);
};

// A calendar from clipboard bytes: a new calendar, or null when the bytes
// are not exactly one.
cWrkCal *WrkCal_From_Scrap_Bytes(const uint8_t *aData, size_t aSize);
