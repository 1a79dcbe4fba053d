// Fuzz target: any bytes as header/footer fields (the first byte picks the
// byte order) and as clipboard "HDFT" data. What reads must write bytes
// that read back and write the same bytes again.
#include <cstdint>
#include <cstring>

#include "hdrftr.h"
#include "rwbf.h"

namespace {

void Check_Round_Trip(cHdrFtr *aFirst) {
  int32_t n0 = 0, n1 = 0;
  Hdl a = HdrFtr_To_Scrap(aFirst, &n0);
  if (!a) return;
  cHdrFtr *back = HdrFtr_From_Scrap(aFirst, a, n0);
  if (!back) __builtin_trap();
  Hdl b = HdrFtr_To_Scrap(back, &n1);
  if (!b || n0 != n1 || memcmp(a, b, size_t(n0)) != 0) __builtin_trap();
  Disp_Hdl(b);
  Disp_Obj(back);
  Disp_Hdl(a);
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
