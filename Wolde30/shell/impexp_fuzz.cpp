// Fuzz target over imported text: the first byte chooses tabs or commas,
// quotes, whether the first line is data or skipped, whether it names the
// columns, and whether records go at the end or over those shown; the rest
// is the text, read as a file's bytes. The import must end, and whatever it
// stored must export again.
#include <cstdint>

#include "imfactory.h"
#include "imimpexp_testkit.h"
#include "imimpexpin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static const bool kMakers = (IMApp_Register_Makers(), true);
  (void)kMakers;
  if (aSize < 1 || aSize > 1 << 16) return 0;
  const uint8_t opts = aData[0];
  ExportDoc d(opts & 0x20);
  d.mPrefs->ImpSeparator = opts & 1 ? 2 : 1;
  d.mPrefs->ImpQuotes = (opts >> 1) & 1;
  d.mPrefs->ImpFirstItem = (opts >> 2) & 1;
  d.mPrefs->MatchFldNames = (opts >> 3) & 1;
  d.mPrefs->AddAtEnd = (opts >> 4) & 1;
  d.mPrefs->MonitorRecs = 0;
  cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
  run.ImpExp_Set_Bytes(aData + 1, int32_t(aSize - 1));
  run.ImpExp_Import(nullptr);
  d.Export();
  return 0;
}
