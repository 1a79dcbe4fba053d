// The report's measurer over the screen's fonts.
#include "srescreenmsr.h"

#include <vector>

#include "te.h"
#include "teinfo.h"
#include "temeasure.h"

namespace {
TEMeasure *Srescreenmsr_Font(const TStyle &aStl) {
  TEMeasure *m = TE_Screen_Measure();
  const TInfo ti = TInfo_From_Stored(aStl);
  m->TEM_Set_Font(ti.TFont, ti.TSize, ti.TStyle);
  return m;
}
}  // namespace

int32_t cSREScreenMsr::Msr_Text_Wth(const TStyle &aStl, const cStr &aText, int32_t aFrom, int32_t aTo) {
  const int32_t to = aTo < 0 || aTo > aText.mLen ? aText.mLen : aTo, from = aFrom < 0 ? 0 : aFrom;
  if (to <= from) return 0;
  // The text may be held in 1-byte characters: measured as 2-byte ones.
  std::vector<UniChar> chars(static_cast<size_t>(to - from));
  for (int32_t i = from; i < to; ++i) chars[static_cast<size_t>(i - from)] = aText.Str_Get_Char(i);
  return Srescreenmsr_Font(aStl)->TEM_Width(chars.data(), to - from);
}

int16_t cSREScreenMsr::Msr_Line_Hth(const TStyle &aStl) {
  int16_t ascent = 0, descent = 0;
  Srescreenmsr_Font(aStl)->TEM_Metrics(&ascent, &descent);
  const int32_t h = int32_t(ascent) + descent;
  if (h <= 0) return cFixedMsr().Msr_Line_Hth(aStl);
  return static_cast<int16_t>(h > MaxShort ? MaxShort : h);
}

void SRE_Install_Screen_Msr() {
  static cSREScreenMsr msr;
  RptMsr_Install(&msr);
}
