// Fuzz target: any bytes as a stored report, read in the byte order and
// library and format versions that the first two bytes choose. A report
// that reads must write, read back to the same bytes, and convert times and
// positions without fault.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "db.h"
#include "fld.h"
#include "rwbf.h"
#include "srpt.h"
#include "srpt_fuzzutil.h"
#include "vlt.h"

namespace {

bool Setup() {
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
  SRpt_Register_Makers();
  return true;
}

cSRpt *Read(const uint8_t *aData, int32_t aSize, const StrmFmt &aFmt) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  if (!buf) return nullptr;
  buf->RWBf_Set_Fmt(aFmt);
  cSRpt *rpt = static_cast<cSRpt *>(buf->RWBf_Get_Obj(new cSRpt));
  Disp_Obj(buf);
  return rpt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static bool ready = Setup();
  (void)ready;
  if (aSize < 2 || aSize > 1 << 20) return 0;
  StrmFmt fmt = SRpt_Fuzz_Fmt(aData[0], aData[1]);
  cSRpt *rpt = Read(aData + 2, static_cast<int32_t>(aSize - 2), fmt);
  if (!rpt) return 0;
  for (int16_t x : {int16_t(-500), int16_t(0), int16_t(77), int16_t(32000)}) {
    DateTime d = rpt->SRpt_X_To_DateTime(1, x);
    rpt->SRpt_DateTime_To_X(1, d);
    rpt->SRpt_Snap_DateTime(d);
  }
  rpt->SRpt_Get_NumViewCols();
  rpt->SRpt_Get_TotWth();
  cMemRWBf *out = MemRWBf_Make(256, true);
  if (out && rpt->Obj_PutTo_RWBf(out) == 0) {
    cSRpt *again = Read(out->mData, out->mEnd, StrmFmt_Own());
    if (!again) __builtin_trap();
    cMemRWBf *out2 = MemRWBf_Make(256, true);
    if (out2 && again->Obj_PutTo_RWBf(out2) == 0 &&
        (out2->mEnd != out->mEnd || memcmp(out2->mData, out->mData, static_cast<size_t>(out->mEnd)) != 0))
      __builtin_trap();
    Disp_Obj(out2);
    Disp_Obj(again);
  }
  Disp_Obj(out);
  Disp_Obj(rpt);
  return 0;
}
