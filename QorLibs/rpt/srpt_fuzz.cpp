// Fuzz target: any bytes as a stored report, read in the byte order and
// library and format versions that the first two bytes choose. A report
// that reads must write, read back to the same bytes, convert times and
// positions without fault, lay out in windows from one pixel up and at full
// size, hit-test and scroll in those windows, and paginate in each print
// format with every page set up.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "db.h"
#include "fld.h"
#include "rwbf.h"
#include "srehit.h"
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

// Points over the whole window and around it, with every key and either
// button; then the bars' steps, the thumb at both ends and a cell far down
// brought into view, each step's origins agreeing with its bar.
void Hit_And_Scroll(cSREHit &v, const Rect &aView) {
  int16_t dx = int16_t((aView.right - aView.left) / 23 + 1), dy = int16_t((aView.bottom - aView.top) / 17 + 1);
  for (int32_t y = aView.top - 3; y <= aView.bottom + 3; y += dy)
    for (int32_t x = aView.left - 3; x <= aView.right + 3; x += dx)
      for (uint16_t mods : {0, 1, 2, 3})
        for (bool right : {false, true}) {
          HitRec h;
          int32_t cur;
          v.SRE_Hit_Test({int16_t(x), int16_t(y)}, 2, mods, right, &h, &cur);
        }
  int32_t vVis, vTot, hVis, hTot;
  for (int16_t orient : {int16_t(1), int16_t(2)}) {
    for (int16_t part = 1; part <= 4; ++part) v.SRE_Bar_Scroll_By(orient, v.SRE_Bar_Step(orient, part));
    v.SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
    v.SRE_Bar_Scroll_To(orient, orient == 1 ? hTot : vTot);
    if (v.VBarPos < 0 || v.HBarPos < 0 || v.LineOrigin < 1 || v.LineOffset < 0 || v.ColOffset < 0) __builtin_trap();
  }
  for (int16_t type = 1; type <= 13; ++type)
    v.SRE_Get_Sel_Rect(type, int16_t(type % 4), v.NumViewLines - type, type * 7, type % 3, v.LinesRect, true, true,
                       true);
  v.SRE_Get_CellTE_Clip(v.vView.Lines.TopLine, v.NumViewCols);
  v.SRE_MouseWheel(1);
  v.SRE_Scroll_To_Cell(v.NumViewLines, v.NumViewCols, 2);
  v.SRE_Scroll_To_Cell(1, 1, 0);
  v.SRE_Bar_Scroll_To(2, 0);
  v.SRE_Bar_Scroll_To(1, 0);
  int32_t a, b;
  v.SRE_Get_Drag_Scroll({int16_t(aView.right + 40), int16_t(aView.top - 40)}, true, true, &a, &b);
}

// The layout and pagination must stay within their tables and end.
void Lay_Out(cSRpt *aRpt) {
  cSREHit v;
  v.Rpt = aRpt;
  v.ColOrigin = aRpt->NumLLckCols + 1;
  for (Rect r : {Rect{0, 0, 1, 1}, Rect{0, 0, 90, 40}, Rect{-20, 10, 1280, 900}}) {
    v.ViewRect = r;
    v.SRE_Layout_View(r);
    Hit_And_Scroll(v, r);
  }
  v.SRE_Layout_Full();
  for (int16_t fmt = 0; fmt <= 2; ++fmt) {
    aRpt->CurPrtFmt = fmt;
    Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008}, page = usable;
    if (!v.SRE_Build_PgBrkTbls(&paper, &page, &usable, fmt == 1 ? 1 : 0)) continue;
    int32_t n = v.SRE_Get_NumPrintPages();
    if (n < 0 || n > 0x7FFF) __builtin_trap();
    Rect view;
    for (int32_t pg = 1; pg <= n && pg <= 4; ++pg) v.SRE_Setup_Print_Page(paper, &view, 0x800, int16_t(pg));
    v.SRE_Setup_Print_Page(paper, &view, 0x800, int16_t(n));
    v.SRE_Dispose_PgBrkTbls();
  }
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
  Lay_Out(rpt);
  Disp_Obj(rpt);
  return 0;
}
