// Arbitrary bytes as a stream of fields. The first byte chooses the
// document: bit 0 the other byte order, bits 1-2 the framework library
// version (2, 6, 8 or 10), bit 3 a format version before 101. Every read
// must end cleanly; what is read is used and written again.
#include <cstddef>
#include <cstdint>

#include "fld.h"
#include "rwbf.h"
#include "swap.h"
#include "vlt.h"

static void Fuzz_Use(cFld *aFld) {
  cStr text;
  for (uint16_t rec = 0; rec < 6; ++rec) {
    FldValRef ref = aFld->Fld_Get_Val(rec, rec & 1);
    aFld->Fld_Val_To_Str(ref, nullptr, &text);
    aFld->Fld_Val_To_Num(ref);
  }
  aFld->Fld_Get_ColName(nullptr, &text);
  aFld->Fld_Get_TypeDesc(&text, true, false);
  FldValRef ref;
  if (aFld->Fld_Str_To_Val(&text, nullptr, &ref)) aFld->Fld_Put_Val(3, ref);
  cMemRWBf *out = MemRWBf_Make(256, true);
  if (out) aFld->Obj_PutTo_RWBf(out);
  Disp_Obj(out);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1) return 0;
  static const int16_t kLibVers[4] = {2, 6, 8, 10};
  static const bool once = (VLT_Register_Makers(), Fld_Register_Makers(), true);
  (void)once;
  uint8_t pick = aData[0];
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = pick & 1;
  fmt.mLibVers[0] = kLibVers[(pick >> 1) & 3];
  fmt.mVerNum = (pick & 8) ? 100 : DocHdr_VerNum;
  cMemRWBf *buf = MemRWBf_Make_Reader(aData + 1, static_cast<int32_t>(aSize - 1));
  if (!buf) return 0;
  buf->RWBf_Set_Fmt(fmt);
  for (int i = 0; i < 16; ++i) {
    cObj *obj = buf->RWBf_Get_New_Obj();
    if (!obj) break;
    cFld *fld = dynamic_cast<cFld *>(obj);
    if (fld) Fuzz_Use(fld);
    Disp_Obj(obj);
  }
  Disp_Obj(buf);
  return 0;
}
