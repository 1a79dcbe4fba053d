// The report view's layout over 60,000 records and 10 columns with a year of
// days in the schedule: a window layout after a scroll (also at 1,000
// records), the full-size layout, the page-break tables of each print
// format on a letter sheet, the thumb dragged from one end to the other, and
// the last line's last cell brought into view from the top.
#include <benchmark/benchmark.h>

#include "srehit.h"
#include "srelayout.h"
#include "vlt.h"

namespace {

// Lines of a few different heights, as a report with notes shows them.
class cBenchRpt : public cSRpt {
 public:
  int16_t SRpt_Get_LineHth(int32_t aLine) override { return static_cast<int16_t>(20 + (aLine % 7) * 4); }
};

cSRpt *Make_Rpt(int32_t aRecs) {
  VLT_Register_Makers();
  SRpt_Register_Makers();
  cStr name("Schedule");
  cSRpt *r = SRpt_Finish_New(new cBenchRpt, &name, nullptr, 1);
  for (int i = 0; i < 10; ++i) {
    ColRec c = {};
    c.FileID = 1;
    c.ColWth = static_cast<int16_t>(60 + 10 * i);
    r->SRpt_Add_Col(c, MaxLong);
  }
  r->SchdlBeforeRptCol = 4;
  r->NumSchdlCols = 365;
  r->BaseUnits = 2;
  r->UnitWth[2] = 24;
  r->NumLLckCols = 2;
  r->NumRLckCols = 1;
  r->TopScaleHth = 32;
  r->BotScaleHth = 16;
  int64_t tot = 0;
  for (int32_t i = 1; i <= aRecs; ++i) {
    r->RecDisTbl->VLT_Insert_Value(i, static_cast<uint32_t>(i % 60000 + 1));
    tot += r->SRpt_Get_LineHth(i);
  }
  r->TotHthLines = static_cast<int32_t>(tot);
  return r;
}

void BM_WindowLayoutAfterScroll(benchmark::State &state) {
  cSRpt *r = Make_Rpt(static_cast<int32_t>(state.range(0)));
  cSRELayout v;
  v.Rpt = r;
  int32_t step = 0;
  for (auto _ : state) {
    step = (step + 37) % (r->SRpt_Get_NumLines() - 40);
    v.LineOrigin = step + 1;
    v.ColOrigin = 3 + step % 300;
    v.ColOffset = static_cast<int16_t>(step % 24);
    v.SRE_Layout_View({0, 0, 1280, 900});
    benchmark::DoNotOptimize(v.LinesRect);
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}
BENCHMARK(BM_WindowLayoutAfterScroll)->Arg(1000)->Arg(60000)->Unit(benchmark::kMicrosecond);

void BM_FullSizeLayout(benchmark::State &state) {
  cSRpt *r = Make_Rpt(60000);
  cSRELayout v;
  v.Rpt = r;
  for (auto _ : state) {
    v.SRE_Layout_Full();
    benchmark::DoNotOptimize(v.LinesRect);
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}
BENCHMARK(BM_FullSizeLayout)->Unit(benchmark::kMicrosecond);

// Standard, Wall Chart and Fit to Pages (two pages across).
void BM_BuildPgBrkTbls(benchmark::State &state) {
  cSRpt *r = Make_Rpt(60000);
  r->CurPrtFmt = static_cast<int16_t>(state.range(0));
  r->PrtFmts[2].PrtFlags = static_cast<uint16_t>((r->PrtFmts[2].PrtFlags & ~0x7F8) | (2 << 3));
  cSRELayout v;
  v.Rpt = r;
  for (auto _ : state) {
    Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008}, page = usable;
    v.SRE_Build_PgBrkTbls(&paper, &page, &usable, 0);
    benchmark::DoNotOptimize(v.SRE_Get_NumPrintPages());
  }
  state.counters["pages"] = v.SRE_Get_NumPrintPages();
  v.SRE_Dispose_PgBrkTbls();
  v.Rpt = nullptr;
  Disp_Obj(r);
}
BENCHMARK(BM_BuildPgBrkTbls)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Each round drags the thumb to the other end of the bar, lines (0) or
// columns (1), and lays the window out there.
void BM_ThumbToOtherEnd(benchmark::State &state) {
  cSRpt *r = Make_Rpt(60000);
  cSREHit v;
  v.Rpt = r;
  v.ColOrigin = r->NumLLckCols + 1;
  v.ViewRect = {0, 0, 1280, 900};
  v.SRE_Layout_View(v.ViewRect);
  int16_t orient = state.range(0) ? 1 : 2;
  int32_t vVis, vTot, hVis, hTot;
  v.SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
  int32_t end = orient == 1 ? hTot : vTot;
  for (auto _ : state) {
    int32_t pos = orient == 1 ? v.HBarPos : v.VBarPos;
    v.SRE_Bar_Scroll_To(orient, pos ? 0 : end);
    benchmark::DoNotOptimize(v.LineOrigin + v.ColOrigin);
  }
  state.counters["line"] = v.LineOrigin;
  v.Rpt = nullptr;
  Disp_Obj(r);
}
BENCHMARK(BM_ThumbToOtherEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScrollToLastCell(benchmark::State &state) {
  cSRpt *r = Make_Rpt(60000);
  cSREHit v;
  v.Rpt = r;
  v.ColOrigin = r->NumLLckCols + 1;
  v.ViewRect = {0, 0, 1280, 900};
  for (auto _ : state) {
    state.PauseTiming();
    v.LineOrigin = 1, v.LineOffset = 0, v.VBarPos = 0;
    v.SRE_Set_ColOrigin(r->NumLLckCols + 1);
    v.SRE_Layout_View(v.ViewRect);
    state.ResumeTiming();
    v.SRE_Scroll_To_Cell(r->SRpt_Get_NumLines(), v.NumViewCols - r->NumRLckCols, 0);
    benchmark::DoNotOptimize(v.LineOrigin);
  }
  state.counters["line"] = v.LineOrigin;
  v.Rpt = nullptr;
  Disp_Obj(r);
}
BENCHMARK(BM_ScrollToLastCell)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
