// The print preview's page tab model (see impgetab.h).
#include "impgetab.h"

#include "str.h"

int16_t PgETab_Clamp_Page(int32_t aTyped, int32_t aNumPages) {
  const int32_t last = aNumPages < 1 ? 1 : aNumPages > 0x7FFF ? 0x7FFF : aNumPages;
  return int16_t(aTyped < 1 ? 1 : aTyped > last ? last : aTyped);
}

bool PgETab_Can_Page(int16_t aCurFmt, uint16_t aFlags) { return !(aCurFmt == 1 && (aFlags & 0x800u)); }

void PgETab_Total_Text(int32_t aNumPages, cStr *aOut) {
  aOut->Str_Set_CStr("Total: ");
  aOut->Str_Append_Long(aNumPages);
}
