// Hostile font map streams, in both byte orders and in the new and the old
// form: a read either gives a map or fails, and frees all it made.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "fontmap.h"
#include "rwbf.h"
#include "sysfonttbl.h"

namespace {
const bool gFonts = [] {
  Font_New_Table(true);
  for (const char *name : {"Arial", "Courier New", "Tahoma"}) {
    cStr n(name), script("Western");
    Font_Add_Family(&n, &script, nullptr, 0, 4);
  }
  return true;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1) return 0;
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aData[0] & 1;
  fmt.mVerNum = (aData[0] & 2) ? FontMap_Old_VerNum : DocHdr_VerNum;
  cMemRWBf *buf = MemRWBf_Make_Reader(aData + 1, static_cast<int32_t>(aSize - 1));
  if (!buf) return 0;
  buf->RWBf_Set_Fmt(fmt);
  cObj *map = buf->RWBf_Get_Obj(new FontMap);
  Disp_Obj(map);
  Disp_Obj(buf);
  return 0;
}
