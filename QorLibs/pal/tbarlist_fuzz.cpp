// Any bytes as a saved toolbar arrangement: refused, or a table of 10-byte
// lines that writes back and reads again to the same lines.
#include <cstring>

#include "tbarlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize > 1 << 16) return 0;
  ErrCd err = 0;
  cVLT *t = TBar_Read_Layout(aData, int32_t(aSize), &err);
  if (!t) {
    if (!err) __builtin_trap();
    return 0;
  }
  if (t->mSizeLine != CtlLine_Size) __builtin_trap();
  int16_t count = 0, largest = 0;
  TBar_Count_Buttons(t, TBar_Base_Cmd, &count, &largest);
  int32_t size = 0;
  Hdl bytes = TBar_Write_Layout(t, &size);
  cVLT *again = bytes ? TBar_Read_Layout(bytes, size, &err) : nullptr;
  if (!again || again->mNumLines != t->mNumLines ||
      memcmp(again->mData, t->mData, size_t(t->mNumLines) * CtlLine_Size) != 0)
    __builtin_trap();
  Disp_Hdl(bytes);
  Disp_Obj(again);
  Disp_Obj(t);
  return 0;
}
