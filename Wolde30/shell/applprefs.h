// The program's start-up preferences and what it does at start-up and when
// idle, apart from its windows.
//
// Preferences record: application-data file "AppD^.ApD" number 100 in the
// user's folder, little-endian: version (u32), start-up options (u32), then
// one byte each for high-resolution printing, offscreen drawing and a third
// flag. Version 1 or less ends after the options; versions 2, 3 and 4 add one
// flag each. The record comes from disk and is treated as hostile: a record
// that cannot even hold its options word counts as no record (all defaults),
// flags that a short record or an older version lacks take their defaults,
// and bytes beyond what the version names are ignored. Writing always gives
// version 4 and all five fields. The other bits of the start-up options
// are kept as read and written back unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

class cIMDB;

constexpr int16_t IMApp_Prefs_Dir = 1;
constexpr int16_t IMApp_Prefs_Type = 1;
constexpr int16_t IMApp_Prefs_Number = 100;
constexpr uint32_t IMApp_Prefs_Version = 4;
constexpr size_t IMApp_Prefs_Size = 11;   // the record as written

// Start-up action bits, acted on in this order.
enum : uint16_t {
  IMApp_Start_NewFile = 1,
  IMApp_Start_LastRecent = 2,
  IMApp_Start_OpenDialog = 4,
  IMApp_Start_About = 8,
  IMApp_Start_Nothing = 16,
  IMApp_Start_Mask = 31
};

struct IMAppPrefs {
  uint32_t mVersion = 0;
  uint32_t mStartOpts = 0;
  uint8_t mHiResPrint = 1;
  uint8_t mOffscreen = 1;
  uint8_t mThirdFlag = 0;
};

// The defaults of a user without a record: the New File chooser at start-up.
void IMApp_Dflt_Prefs(IMAppPrefs *aPrefs);
void IMApp_Set_StartAction(IMAppPrefs *aPrefs, uint16_t aAction);
uint16_t IMApp_Get_StartAction(const IMAppPrefs *aPrefs);
// Fills aPrefs from stored bytes (null or empty: the defaults). Answers
// false when the bytes held no record, true when at least the options were read.
bool IMApp_Parse_Prefs(const uint8_t *aData, size_t aLen, IMAppPrefs *aPrefs);
// Writes the record (version 4) into aOut; answers the bytes written, 0 when
// aCap is too small.
size_t IMApp_Pack_Prefs(const IMAppPrefs *aPrefs, uint8_t *aOut, size_t aCap);
// The user's record: read (defaults when missing, short or empty; the
// offscreen flag cleared when the display cannot draw offscreen) and written.
void IMApp_Read_Prefs(IMAppPrefs *aPrefs, bool aCanDrawOffscreen);
bool IMApp_Write_Prefs(IMAppPrefs *aPrefs);

// The start-up actions, one hook each; a missing hook does nothing.
struct IMAppStartHooks {
  void (*mNewFile)();
  void (*mOpenLast)();
  void (*mOpenDialog)();
  void (*mAbout)();
};
void IMApp_Do_StartAction(const IMAppPrefs *aPrefs, const IMAppStartHooks &aHooks);

// The front document's current date follows the clock once ten seconds have
// passed without recorded input. Times are the system's millisecond ticks,
// which wrap; answers whether the date was brought up to now.
constexpr uint32_t IMApp_Idle_Date_Delay = 10000;
bool IMApp_Idle_Date_Due(uint32_t aNow, uint32_t aLastInput);
bool IMApp_Idle_Tick(uint32_t aNow, uint32_t aLastInput, cIMDB *aFrontDocDB);
