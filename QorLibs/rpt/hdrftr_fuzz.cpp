// Fuzz target: any bytes as header/footer fields (the first byte picks the
// byte order) and as clipboard "HDFT" data. What reads must write and read
// back; from then on its bytes stay the same (the first write may renumber
// the text lines, which the stored flags carry).
#include <cstdint>
#include <cstring>

#include "hdrftr.h"
#include "rwbf.h"

namespace {

void Check_Round_Trip(cHdrFtr *aFirst) {
  int32_t n0 = 0, n1 = 0, n2 = 0;
  Hdl a0 = HdrFtr_To_Scrap(aFirst, &n0);
  if (!a0) return;
  cHdrFtr *h = HdrFtr_From_Scrap(aFirst, a0, n0);
  Disp_Hdl(a0);
  if (!h) __builtin_trap();
  Hdl a = HdrFtr_To_Scrap(h, &n1);
  cHdrFtr *back = a ? HdrFtr_From_Scrap(h, a, n1) : nullptr;
  if (!back) __builtin_trap();
  Hdl b = HdrFtr_To_Scrap(back, &n2);
  if (!b || n1 != n2 || memcmp(a, b, size_t(n1)) != 0) __builtin_trap();
  Disp_Hdl(b);
  Disp_Obj(back);
  Disp_Hdl(a);
  Disp_Obj(h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1 || aSize > (1 << 16)) return 0;
  cMemRWBf *buf = MemRWBf_Make_Reader(aData + 1, int32_t(aSize - 1));
  if (!buf) return 0;
  StrmFmt f = StrmFmt_Own();
  f.mSwap = aData[0] & 1;
  buf->RWBf_Set_Fmt(f);
  cHdrFtr *h = HdrFtr_Finish_New(new cHdrFtr);
  if (h && h->Obj_GetFlds_RWBf(buf) == 0) {
    h->HdrFtr_Is_Empty();
    h->HdrFtr_Trim_All();
    Check_Round_Trip(h);
  }
  Disp_Obj(h);
  Disp_Obj(buf);
  cHdrFtr *s = HdrFtr_From_Scrap(nullptr, aData, int32_t(aSize));
  if (s) Check_Round_Trip(s);
  Disp_Obj(s);
  return 0;
}
