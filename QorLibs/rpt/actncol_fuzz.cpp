// Fuzz target: any bytes as a stored action-column strip. The first byte
// picks the byte order (bit 0) and the old flat image (bit 1). What reads
// must keep every shown ColID naming a column, and write bytes that read
// back and write the same bytes again.
#include <cstdint>
#include <cstring>

#include "actncol.h"
#include "rwbf.h"
#include "srpt.h"

namespace {

const bool gMakers = (VLT_Register_Makers(), true);

cActnCol *Read(const uint8_t *aData, size_t aSize, const StrmFmt &aFmt) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, int32_t(aSize));
  if (!buf) return nullptr;
  buf->RWBf_Set_Fmt(aFmt);
  cActnCol *a = static_cast<cActnCol *>(buf->RWBf_Get_Obj(new cActnCol));
  Disp_Obj(buf);
  return a;
}

bool Write(cActnCol *a, cMemRWBf **aOut) {
  *aOut = MemRWBf_Make(64, true);
  return *aOut && Put_Obj(a, *aOut) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1 || aSize > (1 << 16)) return 0;
  StrmFmt f = StrmFmt_Own();
  f.mSwap = aData[0] & 1;
  f.mLibVers[1] = (aData[0] & 2) ? 5 : SRpt_LibVers_Now;
  cActnCol *a = Read(aData + 1, aSize - 1, f);
  if (!a) return 0;
  for (int32_t p = 1; p <= a->ActnCol_Num_Shown(); ++p)
    if (!a->ActnCol_Get_Col(a->ActnCol_Get_ColID(p), nullptr)) __builtin_trap();
  cMemRWBf *w1 = nullptr, *w2 = nullptr;
  if (!Write(a, &w1)) __builtin_trap();
  cActnCol *b = Read(w1->mData, size_t(w1->mEnd), StrmFmt_Own());
  if (!b || !Write(b, &w2) || w1->mEnd != w2->mEnd || memcmp(w1->mData, w2->mData, size_t(w1->mEnd)) != 0)
    __builtin_trap();
  Disp_Obj(w2);
  Disp_Obj(b);
  Disp_Obj(w1);
  Disp_Obj(a);
  return 0;
}
