// The print preview's page tab, apart from its panel: the page a typed
// number opens, whether the pages can be paged through, and the total's
// text. The panel itself comes with the palette's tabs.
#pragma once

#include <cstdint>

class cStr;

// A typed page number clamped to 1 .. the number of pages (1 when there
// are none).
int16_t PgETab_Clamp_Page(int32_t aTyped, int32_t aNumPages);
// Paging is possible unless the current format is the Wall Chart (1) and
// bit 11 of its flags is set.
bool PgETab_Can_Page(int16_t aCurFmt, uint16_t aFlags);
// "Total: n".
void PgETab_Total_Text(int32_t aNumPages, cStr *aOut);
