// Hostile DIB blocks and metafile bits: the layout checks read only within
// the bytes given and never fail any other way than by answering no.
#include <cstddef>
#include <cstdint>

#include "grgeom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  int32_t n = aSize > 1 << 20 ? 1 << 20 : static_cast<int32_t>(aSize);
  Gr_DIB_Header_Size(aData, n);
  Gr_WMF_Bits_Valid(aData, n);
  Gr_EMF_Bits_Valid(aData, n);
  return 0;
}
