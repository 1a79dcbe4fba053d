// Any bytes as a palette-set file: refused, or read into a set whose side
// lists name only its records, that writes and reads back to the same bytes.
#include <cstring>

#include "palset.h"
#include "rwbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize > 1 << 16) return 0;
  ErrCd err = 0;
  cCtrlPalSet *s = PalSet_Read_Bytes(aData, static_cast<int32_t>(aSize), PalSet_New(new cCtrlPalSet), &err);
  if (!s) {
    if (!err) __builtin_trap();
    return 0;
  }
  for (int16_t side = 0; side < PalSet_Num_Sides; ++side)
    for (int32_t i = 1; i <= s->PalSet_Side_Count(side); ++i) {
      uint32_t v = s->PalSet_Side_Entry(side, i);
      if (v != PalSet_Break && !s->PalSet_Rec_Ptr(static_cast<int32_t>(v))) __builtin_trap();
    }
  int32_t size = 0;
  Hdl once = PalSet_Write_Bytes(s, &size);
  cCtrlPalSet *again = once ? PalSet_Read_Bytes(once, size, PalSet_New(new cCtrlPalSet), &err) : nullptr;
  if (!again) __builtin_trap();
  int32_t size2 = 0;
  Hdl twice = PalSet_Write_Bytes(again, &size2);
  if (!twice || size2 != size || memcmp(once, twice, static_cast<size_t>(size)) != 0) __builtin_trap();
  Disp_Hdl(once);
  Disp_Hdl(twice);
  Disp_Obj(again);
  Disp_Obj(s);
  return 0;
}
