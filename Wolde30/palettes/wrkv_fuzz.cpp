// Any bytes as a saved palette-set file of the program: refused with an
// error, or read into a record with a known tag that writes and reads back
// to the same bytes.
#include <cstring>

#include "impalsetstate.h"
#include "rwbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize > 1 << 16) return 0;
  ErrCd err = 0;
  cCtrlPalSet *s = PalSet_Read_Bytes(aData, static_cast<int32_t>(aSize), IMPalSetState_New(), &err);
  if (!s) {
    if (!err) __builtin_trap();
    return 0;
  }
  if (!IMPalSet_Tag_Known(s->mTag)) __builtin_trap();
  int32_t size = 0;
  Hdl once = PalSet_Write_Bytes(s, &size);
  cCtrlPalSet *again = once ? PalSet_Read_Bytes(once, size, IMPalSetState_New(), &err) : nullptr;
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
