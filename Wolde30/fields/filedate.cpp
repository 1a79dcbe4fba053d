// The File Date and Time dialog's state: set-up, entry checks and OK.
#include "filedate.h"

#include "datestl.h"
#include "datetime.h"
#include "imdb.h"
#include "str.h"

void FileDate_Setup(FileDateEdit *aEdit, cIMDB *aDB, int32_t aNowDay, int16_t aNowMins) {
  *aEdit = FileDateEdit{};
  aEdit->mNowDay = aNowDay;
  aEdit->mNowMins = aNowMins;
  if (!aDB) return;
  aDB->DB_Get_CurDate(&aEdit->mFileDay, &aEdit->mFileMins);
  aEdit->mNewDay = aEdit->mFileDay;
  aEdit->mNewMins = aEdit->mFileMins;
  aEdit->mInterval = aDB->mUpdtInterval;
  if (aEdit->mInterval == NilShort) {
    aEdit->mInterval = FileDate_Dflt_Interval;
    aEdit->mRadio = FileDate_Fixed;
  }
}

// Digits with at most one point; the whole part must fit the interval.
bool FileDate_Check_Interval(FileDateEdit *aEdit, const cStr *aText) {
  int64_t whole = 0;
  int32_t points = 0, digits = 0;
  bool fraction = false;
  for (int32_t i = 0; i < aText->mLen; ++i) {
    UniChar c = aText->Str_Get_Char(i);
    if (c == '.') {
      if (++points > 1) return false;
      fraction = true;
    } else if (c >= '0' && c <= '9') {
      ++digits;
      if (!fraction && (whole = whole * 10 + (c - '0')) > FileDate_Max_Interval) return false;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  if (whole > 0) aEdit->mInterval = static_cast<int16_t>(whole);
  return true;
}

bool FileDate_Check_Date(FileDateEdit *aEdit, const cStr *aText) {
  int32_t day = NilLong;
  if (!Date_From_Str(aText, &day)) return false;
  if (day != NilLong) aEdit->mNewDay = day;
  return true;
}

bool FileDate_Check_Time(FileDateEdit *aEdit, const cStr *aText) {
  int16_t mins = NilShort;
  if (!Time_From_Str(aText, &mins, NilShort)) return false;
  if (mins != NilShort) aEdit->mNewMins = mins;
  return true;
}

void FileDate_Item_Text(const FileDateEdit &aEdit, int16_t aItem, cStr *aOut) {
  aOut->Str_Clear();
  switch (aItem) {
    case 1: Date_To_Str_By_Fmt(aEdit.mNowDay, aOut, 1, false); break;
    case 2: Time_To_Str(aEdit.mNowMins, aOut, NilShort); break;
    case 3:
      if (aEdit.mInterval != NilShort) aOut->Str_Set_Long(aEdit.mInterval);
      break;
    case 4: Date_To_Str_By_Fmt(aEdit.mFileDay, aOut, 1, false); break;
    case 5: Time_To_Str(aEdit.mFileMins, aOut, NilShort); break;
    case 6: Date_To_Str_By_Fmt(aEdit.mNewDay, aOut, 1, false); break;
    case 7: Time_To_Str(aEdit.mNewMins, aOut, NilShort); break;
    default: break;
  }
}

void FileDate_Apply(const FileDateEdit &aEdit, cIMDB *aDB) {
  if (!aEdit.mApplied || !aDB) return;
  if (aEdit.mRadio == FileDate_Auto) {
    if (aEdit.mInterval != NilShort && aEdit.mInterval < 1) return;
    aDB->mUpdtInterval = aEdit.mInterval;
    return;
  }
  aDB->mUpdtInterval = NilShort;
  IMDB_Set_CurDate(aDB, aEdit.mNewDay, aEdit.mNewMins);
}
