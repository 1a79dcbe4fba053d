// Any bytes as a list/grid panel's stored fields, in either byte order:
// refused with the panel unchanged, or read into a panel whose fields write
// back to the bytes read, and whose layout and geometry stay in range.
#include <cstring>
#include <vector>

#include "tabl.h"
#include "uidefput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1) return 0;
  ByteOrder order = (aData[0] & 1) ? Byte_Big : Byte_Little;
  ++aData, --aSize;
  cTabl t;
  ByteRdr r(aData, aSize, order);
  if (t.Tabl_Get_Flds(r)) {
    if (t.Tabl_Num_Sectors() != 1 || t.mNumLines != 0) __builtin_trap();
    return 0;
  }
  size_t used = aSize - r.Left();
  UIDefWtr w;
  w.mOrder = order;
  t.Tabl_Put_Flds(w);
  if (w.mB.size() != used || memcmp(w.mB.data(), aData, used) != 0) __builtin_trap();
  t.Tabl_Set_Rect(t.mRect);
  t.Tabl_Set_NumLines(t.mNumLines);
  for (int16_t s = 0; s <= t.Tabl_Num_Sectors() + 1; ++s) (void)t.Tabl_Get_Cell_Rect(s, 1, t.mFirstLine, true);
  int16_t s, c, l;
  (void)t.Tabl_Find_Cell({t.mCells.left, t.mCells.top}, true, &s, &c, &l);
  return 0;
}
