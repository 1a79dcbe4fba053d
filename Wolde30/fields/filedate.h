// The File Date and Time dialog's state without its window: the computer's
// date at opening, the document's, the fixed date and the interval being
// edited, the checks of typed entries and what OK changes.
//
// Contract: an entry that does not parse is refused and changes nothing;
// an interval must be a whole number of minutes from 0 to 32,767 (one point
// allowed, the fraction dropped): a larger one is refused, never wrapped,
// and 0 is accepted but keeps the interval. Applying touches the document
// only when the dialog was closed with OK.
#pragma once

#include <cstdint>

class cIMDB;
class cStr;

enum : int16_t { FileDate_Auto = 1, FileDate_Fixed = 2 };
constexpr int16_t FileDate_Dflt_Interval = 60;
constexpr int32_t FileDate_Max_Interval = 32767;

struct FileDateEdit {
  int16_t mRadio = FileDate_Auto;
  int32_t mNowDay = 0;
  int16_t mNowMins = 0;
  int32_t mFileDay = 0;
  int16_t mFileMins = 0;
  int32_t mNewDay = 0;
  int16_t mNewMins = 0;
  int16_t mInterval = FileDate_Dflt_Interval;
  bool mApplied = false;
};

// The state for a document at opening, given the computer's now.
void FileDate_Setup(FileDateEdit *aEdit, cIMDB *aDB, int32_t aNowDay, int16_t aNowMins);
// The checks of items 3 (interval), 6 (date) and 7 (time): false refuses
// the text; true takes it (the value shown again by FileDate_Item_Text).
bool FileDate_Check_Interval(FileDateEdit *aEdit, const cStr *aText);
bool FileDate_Check_Date(FileDateEdit *aEdit, const cStr *aText);
bool FileDate_Check_Time(FileDateEdit *aEdit, const cStr *aText);
// The text of item 1..7 (dates by format 1, times by the time style).
void FileDate_Item_Text(const FileDateEdit &aEdit, int16_t aItem, cStr *aOut);
// Closing: with OK, radio 1 sets the interval, radio 2 fixes the date.
void FileDate_Apply(const FileDateEdit &aEdit, cIMDB *aDB);
