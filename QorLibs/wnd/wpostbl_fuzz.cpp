// Any bytes as a saved-position file: refused whole or read as sound lines
// that write back to the same bytes.
#include <cstring>

#include "wpostbl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  cWPosTbl t;
  ErrCd err = t.WPosTbl_Read(aData, aSize);
  if (err) {
    if (t.WPosTbl_Count() != 0) __builtin_trap();
    return 0;
  }
  int32_t size = 0;
  Hdl back = t.WPosTbl_Write(&size);
  if (size_t(size) != aSize || (size && memcmp(back, aData, aSize) != 0)) __builtin_trap();
  if (back) Disp_Hdl(back);
  for (int32_t i = 1; i <= t.WPosTbl_Count(); ++i) {
    WPosLine l;
    Rect r;
    if (!t.WPosTbl_Get_Line(i, &l) || !t.WPosTbl_Find(l.mType, l.mRef, &r)) __builtin_trap();
  }
  return 0;
}
