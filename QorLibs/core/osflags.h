// The kind of operating system and its features, detected once at start-up.
#pragma once

#include "qtypes.h"

// Operating-system kinds (high byte of wOSFlags) and feature bits (low byte).
enum : uint16_t {
  OS_Win32s = 1,
  OS_Win95 = 2,
  OS_NT3 = 3,
  OS_NT4 = 4,
  OS_Win98 = 5,
  OSBit_Unicode = 0x10,
  OSBit_Displays = 0x20,
  OSBit_Init = 0x40,
  OSBit_NewShell = 0x80,
};
// Platforms of the version record.
enum : int16_t { OSPlat_Win32s = 0, OSPlat_Windows = 1, OSPlat_NT = 2 };

extern uint16_t wOSFlags;   // high byte: OS kind; low byte: feature bits

// Operating-system detection from the version record: sets the kind and
// the wide-character and newer-shell bits; an unknown platform beeps, traces
// "Invalid OS" and counts as Windows.
void UApp_Set_OS(int16_t aPlatform, int32_t aMajor, int32_t aMinor);
void UApp_Detect_OS();
