// The Options dialog's General page (see options.h).
#include "options.h"

#include <cerrno>
#include <cstdlib>

#include "recentfiles.h"

int16_t Options_Startup_Radio(uint32_t aOpts) {
  int16_t radio = 0;
  for (int16_t b = 0; b < 5; ++b)
    if (aOpts & (1u << b)) radio = int16_t(b + 1);
  return radio;
}

uint32_t Options_Startup_Apply(uint32_t aOpts, int16_t aRadio) {
  if (aRadio < 1 || aRadio > 5) return aOpts;
  return (aOpts & ~31u) | (1u << (aRadio - 1));
}

bool Options_Recent_Valid(int32_t aCount) {
  // The separator after the list takes the base id + 1 + count.
  return aCount >= 0 && int32_t(RecentFiles_Base_Cmd) + 1 + aCount < Options_FirstFileCmd;
}

bool Options_Read_Recent(const char *aText, int16_t *aCount) {
  if (!aText) return false;
  while (*aText == ' ') ++aText;
  char *end = nullptr;
  errno = 0;
  const long v = strtol(aText, &end, 10);
  if (end == aText || errno) return false;
  while (*end == ' ') ++end;
  if (*end || v < -32768 || v > 32767 || !Options_Recent_Valid(int32_t(v))) return false;
  *aCount = int16_t(v);
  return true;
}
