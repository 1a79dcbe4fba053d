// Any bytes as a control-panel definition of any version: the first byte
// picks the byte order, the rest is the resource in a buffer of exactly its
// size. An accepted definition loads into an item block that every record
// lies inside, and the state operations and arrangement stay inside it.
#include <cstring>
#include <memory>

#include "cpanrules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1 || aSize > (1u << 20)) return 0;
  size_t len = aSize - 1;
  std::unique_ptr<uint8_t[]> res(new uint8_t[len + 1]);
  memcpy(res.get(), aData + 1, len);
  UIDefBytes b{res.get(), static_cast<uint32_t>(len), (aData[0] & 0x80) ? Byte_Big : Byte_Little};
  CPanDef d;
  if (UIDef_Read_CPan(b, &d) != ErrNone) return 0;
  CPanItems it;
  if (it.Items_Load(d) != ErrNone) return 0;
  if (it.Items_Needed() > it.mBlock.size()) __builtin_trap();
  CtlList ch;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    for (int16_t n = 1; n <= it.Items_Count(t); ++n) {
      const uint8_t *r = it.Items_Get(t, n);
      if (!r || r < it.mBlock.data() || r + Ctl_Rec_Size(t) > it.mBlock.data() + it.mBlock.size()) __builtin_trap();
    }
    it.Set_Check_State(t, 1, it.Items_Count(t), 0, Check_Mixed, &ch);
    it.Set_Enabled(t, 1, it.Items_Count(t), 0, false, &ch);
  }
  it.Set_PunchB_State(1, it.Items_Count(CtlType_PunchB), 0, true, &ch);
  for (int16_t n = 1; n <= it.Items_Count(CtlType_PUMatrix); ++n) it.Enable_PUMatrix_Cells(n, 1, 600, false, &ch);
  CPan_Arrange_Items(&it, Rect{0, 0, 300, 300}, 2, nullptr);
  return 0;
}
