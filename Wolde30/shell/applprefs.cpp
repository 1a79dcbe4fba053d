// The start-up preferences record, the start-up actions and the idle date.
#include "applprefs.h"

#include "appdata.h"
#include "bytes.h"
#include "imdb.h"

void IMApp_Dflt_Prefs(IMAppPrefs *aPrefs) {
  *aPrefs = IMAppPrefs();
  IMApp_Set_StartAction(aPrefs, IMApp_Start_NewFile);
}

void IMApp_Set_StartAction(IMAppPrefs *aPrefs, uint16_t aAction) {
  aPrefs->mStartOpts = (aPrefs->mStartOpts & ~uint32_t(IMApp_Start_Mask)) | (aAction & IMApp_Start_Mask);
}

uint16_t IMApp_Get_StartAction(const IMAppPrefs *aPrefs) {
  return static_cast<uint16_t>(aPrefs->mStartOpts & IMApp_Start_Mask);
}

bool IMApp_Parse_Prefs(const uint8_t *aData, size_t aLen, IMAppPrefs *aPrefs) {
  IMApp_Dflt_Prefs(aPrefs);
  ByteRdr rdr(aData, aLen, Byte_Little);
  uint32_t version = rdr.Get_U32();
  uint32_t opts = rdr.Get_U32();
  if (rdr.Failed()) return false;
  aPrefs->mVersion = version;
  aPrefs->mStartOpts = opts;
  // Each flag a version names is read while bytes remain; a short record
  // leaves the default of every flag it lacks.
  uint8_t *flags[3] = {&aPrefs->mHiResPrint, &aPrefs->mOffscreen, &aPrefs->mThirdFlag};
  for (uint32_t i = 0; i < 3 && version >= i + 2 && rdr.Left() > 0; ++i) *flags[i] = rdr.Get_U8();
  return true;
}

size_t IMApp_Pack_Prefs(const IMAppPrefs *aPrefs, uint8_t *aOut, size_t aCap) {
  if (aCap < IMApp_Prefs_Size) return 0;
  ByteWtr wtr(aOut, aCap, Byte_Little);
  wtr.Put_U32(IMApp_Prefs_Version);
  wtr.Put_U32(aPrefs->mStartOpts);
  wtr.Put_U8(aPrefs->mHiResPrint);
  wtr.Put_U8(aPrefs->mOffscreen);
  wtr.Put_U8(aPrefs->mThirdFlag);
  return wtr.Failed() ? 0 : wtr.Offset();
}

void IMApp_Read_Prefs(IMAppPrefs *aPrefs, bool aCanDrawOffscreen) {
  int32_t size = 0;
  Hdl data = nullptr;
  if (EXISTS_AppData(IMApp_Prefs_Dir, IMApp_Prefs_Type, IMApp_Prefs_Number))
    data = READ_AppData(nullptr, IMApp_Prefs_Dir, IMApp_Prefs_Type, IMApp_Prefs_Number, &size);
  IMApp_Parse_Prefs(data, data && size > 0 ? size_t(size) : 0, aPrefs);
  if (data) AppData_Free(data);
  if (!aCanDrawOffscreen) aPrefs->mOffscreen = 0;
}

bool IMApp_Write_Prefs(IMAppPrefs *aPrefs) {
  uint8_t bytes[IMApp_Prefs_Size];
  size_t n = IMApp_Pack_Prefs(aPrefs, bytes, sizeof bytes);
  if (!n) return false;
  aPrefs->mVersion = IMApp_Prefs_Version;
  return WRITE_AppData(nullptr, IMApp_Prefs_Dir, IMApp_Prefs_Type, IMApp_Prefs_Number, nullptr, 0, bytes,
                       int32_t(n)) == 0;
}

void IMApp_Do_StartAction(const IMAppPrefs *aPrefs, const IMAppStartHooks &aHooks) {
  uint16_t action = IMApp_Get_StartAction(aPrefs);
  const struct {
    uint16_t mBit;
    void (*mHook)();
  } steps[4] = {{IMApp_Start_NewFile, aHooks.mNewFile},
                {IMApp_Start_LastRecent, aHooks.mOpenLast},
                {IMApp_Start_OpenDialog, aHooks.mOpenDialog},
                {IMApp_Start_About, aHooks.mAbout}};
  for (const auto &step : steps)
    if ((action & step.mBit) && step.mHook) step.mHook();
}

// Unsigned difference, so the tick counter's wrap costs nothing.
bool IMApp_Idle_Date_Due(uint32_t aNow, uint32_t aLastInput) {
  return aNow - aLastInput > IMApp_Idle_Date_Delay;
}

bool IMApp_Idle_Tick(uint32_t aNow, uint32_t aLastInput, cIMDB *aFrontDocDB) {
  if (!aFrontDocDB || !IMApp_Idle_Date_Due(aNow, aLastInput)) return false;
  IMDB_Update_CurDate_Now(aFrontDocDB);
  return true;
}
