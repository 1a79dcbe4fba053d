// Operating-system detection.
#include "osflags.h"

#include "bug.h"
#include "os.h"

uint16_t wOSFlags = 0;

void UApp_Set_OS(int16_t aPlatform, int32_t aMajor, int32_t aMinor) {
  uint16_t kind = OS_Win95, bits = wOSFlags & 0xFF;
  bits &= static_cast<uint16_t>(~(OSBit_Unicode | OSBit_NewShell));
  if (aPlatform == OSPlat_Win32s) {
    kind = OS_Win32s;
  } else if (aPlatform == OSPlat_NT) {
    kind = aMajor * 100 + aMinor < 400 ? OS_NT3 : OS_NT4;
    bits |= OSBit_Unicode;
  } else {
    if (aPlatform != OSPlat_Windows) {
      Os_Beep(64);
      Bug_Str("Invalid OS");
    }
    kind = aMinor == 10 ? OS_Win98 : OS_Win95;
  }
  if (kind == OS_Win95 || kind == OS_NT4 || kind == OS_Win98) bits |= OSBit_NewShell;
  wOSFlags = static_cast<uint16_t>(kind << 8 | bits);
}

void UApp_Detect_OS() {
  int16_t platform = 0;
  int32_t major = 0, minor = 0;
  if (Os_Version(&platform, &major, &minor) == 0) UApp_Set_OS(platform, major, minor);
}
