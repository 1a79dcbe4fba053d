// Arbitrary bytes as a string-list resource, in either stored form and in
// either byte order, and as a stored file location: every read ends in a
// list or a clean failure and leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "bytes.h"
#include "fileinfo.h"
#include "rwbf.h"
#include "strlist.h"
#include "swap.h"

namespace {
void Read_As(cObj *aStorage, const uint8_t *aData, size_t aSize, uint8_t aSwap) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return;
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aSwap;
  buf->RWBf_Set_Fmt(fmt);
  if (cObj *obj = buf->RWBf_Get_Obj(aStorage)) Disp_Obj(obj);
  Disp_Obj(buf);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize > 1 << 16) return 0;
  for (uint8_t swap : {0, 1}) {
    cStrList *packed = StrList_New();
    StrList_Fill_Packed(packed, aData, aSize, swap ? Byte_Big : Byte_Little);
    Disp_Obj(packed);
    Read_As(new cStrList, aData, aSize, swap);
    Read_As(new cFileInfo, aData, aSize, swap);
  }
  return 0;
}
