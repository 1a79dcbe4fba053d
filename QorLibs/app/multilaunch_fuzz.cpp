// Any bytes as the hand-over block: the reader's text stays inside the
// block and its terminator, and splitting it into arguments ends.
#include <cstring>
#include <vector>

#include "multilaunch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  char text[MultiLaunch_Block_Size + 8];
  int32_t len = MultiLaunch_Read_Block(aData, static_cast<int32_t>(aSize > 1 << 20 ? 1 << 20 : aSize), text, sizeof text);
  if (len < 0 || len >= MultiLaunch_Block_Size || text[len] != 0 || strlen(text) != static_cast<size_t>(len))
    __builtin_trap();
  std::vector<UniChar> wide(static_cast<size_t>(len) + 1, 0);
  for (int32_t i = 0; i < len; ++i) wide[static_cast<size_t>(i)] = static_cast<uint8_t>(text[i]);
  UniChar arg[40];
  int32_t pos = 0, args = 0;
  while (MultiLaunch_Next_Arg(wide.data(), &pos, arg, 40) != MLArg_None) {
    if (pos > len || ++args > len + 1) __builtin_trap();
  }
  uint8_t block[MultiLaunch_Block_Size];
  int32_t put = MultiLaunch_Fill_Block(block, sizeof block, text, len);
  if (put != len || block[MultiLaunch_Block_Size - 1] != 0) __builtin_trap();
  return 0;
}
