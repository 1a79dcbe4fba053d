// Fuzz target over the application report's stored form and its bar
// definitions. The first byte chooses the byte order, the report library
// version and whether the bytes are a whole report or a bar list alone; the
// second the format version. Whatever reads must write, read back and write
// the same bytes again; every bar definition is validated and duplicated.
#include <cstdint>
#include <cstring>

#include "imfactory.h"
#include "db.h"
#include "fld.h"
#include "imfld.h"
#include "imsrpt.h"
#include "srpt_fuzzutil.h"
#include "numfmt.h"
#include "rwbf.h"
#include "vlt.h"

namespace {

bool Setup() {
  NumFmt_Set_Dflt_Syms();
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
  SRpt_Register_Makers();
  IMApp_Register_Makers();
  return true;
}

cMemRWBf *Reader(const uint8_t *aData, int32_t aSize, const StrmFmt &aFmt) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  if (buf) buf->RWBf_Set_Fmt(aFmt);
  return buf;
}

cIMSRpt *Read_Rpt(const uint8_t *aData, int32_t aSize, const StrmFmt &aFmt) {
  cMemRWBf *buf = Reader(aData, aSize, aFmt);
  cIMSRpt *rpt = buf ? static_cast<cIMSRpt *>(buf->RWBf_Get_Obj(new cIMSRpt)) : nullptr;
  Disp_Obj(buf);
  return rpt;
}

GrBarLineTL *Read_Bars(const uint8_t *aData, int32_t aSize, const StrmFmt &aFmt) {
  cMemRWBf *buf = Reader(aData, aSize, aFmt);
  GrBarLineTL *list = buf ? GrBarLineTL_New(new GrBarLineTL) : nullptr;
  if (list && GrBarLineTL_GetFrom_RWBf(list, buf) != 0) {
    Disp_Obj(list);
    list = nullptr;
  }
  Disp_Obj(buf);
  return list;
}

bool Same(cMemRWBf *a, cMemRWBf *b) {
  return a->mEnd == b->mEnd && memcmp(a->mData, b->mData, static_cast<size_t>(a->mEnd)) == 0;
}

void Exercise_Bars(GrBarLineTL *aList) {
  for (int32_t i = 1; i <= aList->mNumLines; ++i) {
    GrBarLine rec;
    aList->GrBarLineTL_Get_Line(i, &rec);
    int16_t code = 0;
    GrBarLine_VDate(&rec, true, &code);   // a copy: its texts stay the list's
    GrBarLine_Get_FldEnds(rec);
  }
  GrBarLineTL *copy = GrBarLineTL_Duplicate(aList);
  if (!copy) __builtin_trap();
  Disp_Obj(copy);
}

void Fuzz_Rpt(const uint8_t *aData, int32_t aSize, const StrmFmt &aFmt) {
  cIMSRpt *rpt = Read_Rpt(aData, aSize, aFmt);
  if (!rpt) return;
  for (int32_t i = 0; i <= rpt->SRpt_Get_NumLines() + 1; ++i) rpt->SRpt_Get_LineHth(i);
  int32_t cur = 0;
  IMSRpt_Get_CurBarDef(rpt, &cur);
  if (rpt->BarDefTbl) Exercise_Bars(rpt->BarDefTbl);
  cMemRWBf *out = MemRWBf_Make(256, true), *out2 = MemRWBf_Make(256, true);
  if (out && out2 && rpt->Obj_PutTo_RWBf(out) == 0) {
    cIMSRpt *again = Read_Rpt(out->mData, out->mEnd, StrmFmt_Own());
    if (!again || again->Obj_PutTo_RWBf(out2) != 0 || !Same(out, out2)) __builtin_trap();
    Disp_Obj(again);
  }
  Disp_Obj(out);
  Disp_Obj(out2);
  Disp_Obj(rpt);
}

void Fuzz_Bars(const uint8_t *aData, int32_t aSize, const StrmFmt &aFmt) {
  GrBarLineTL *list = Read_Bars(aData, aSize, aFmt);
  if (!list) return;
  Exercise_Bars(list);
  cMemRWBf *out = MemRWBf_Make(256, true), *out2 = MemRWBf_Make(256, true);
  if (out && out2 && GrBarLineTL_PutTo_RWBf(list, out) == 0) {
    GrBarLineTL *again = Read_Bars(out->mData, out->mEnd, StrmFmt_Own());
    if (!again || GrBarLineTL_PutTo_RWBf(again, out2) != 0 || !Same(out, out2)) __builtin_trap();
    Disp_Obj(again);
  }
  Disp_Obj(out);
  Disp_Obj(out2);
  Disp_Obj(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static bool ready = Setup();
  (void)ready;
  if (aSize < 2 || aSize > 1 << 20) return 0;
  StrmFmt fmt = SRpt_Fuzz_Fmt(aData[0], aData[1]);
  int32_t size = static_cast<int32_t>(aSize - 2);
  if (aData[0] & 0x10) Fuzz_Bars(aData + 2, size, fmt);
  else Fuzz_Rpt(aData + 2, size, fmt);
  return 0;
}
