// Fuzz target over the start-up preferences record: whatever it reads is
// written as version 4 and read back to the same fields.
#include <cstdint>
#include <cstdlib>

#include "applprefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  IMAppPrefs p;
  if (!IMApp_Parse_Prefs(aData, aSize, &p)) return 0;
  uint8_t bytes[IMApp_Prefs_Size];
  size_t n = IMApp_Pack_Prefs(&p, bytes, sizeof bytes);
  IMAppPrefs back;
  if (n != IMApp_Prefs_Size || !IMApp_Parse_Prefs(bytes, n, &back)) abort();
  if (back.mVersion != 4 || back.mStartOpts != p.mStartOpts || back.mHiResPrint != p.mHiResPrint ||
      back.mOffscreen != p.mOffscreen || back.mThirdFlag != p.mThirdFlag)
    abort();
  return 0;
}
