// Any bytes as a translator source: the translation ends with a code in its
// table (or none, for a version it refuses), every definition handed over
// is within the kinds the translator writes, and nothing is written to
// disk (the after hook takes every definition).
#include "ubld.h"

namespace {
bool Keep(const cStr *, cUBldRWBf *aBuf, cObj *) {
  if (aBuf->mKind > 16 || aBuf->mEnd < 0) __builtin_trap();
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  UBld_Begin(aData, static_cast<int32_t>(aSize > (1 << 16) ? 1 << 16 : aSize));
  UBld_Translate(nullptr, Keep);
  if (TransErrCode < 0 || TransErrCode > 8 || TransErrCode == 7) __builtin_trap();
  UBld_End();
  return 0;
}
