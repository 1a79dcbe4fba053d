// A list of 1,000 and of 65,535 lines paged from the top to the bottom: each
// page scrolls by the lines per page and lays out every visible cell with
// its text, as drawing a page does. The time per page should not grow with
// the number of lines.
#include <benchmark/benchmark.h>

#include <stdio.h>

#include "tabl.h"

namespace {

class cBenchTabl : public cTabl {
 public:
  cBenchTabl() {
    int16_t n = 0;
    TablSec s = Tabl_New_Sector(&n);
    mSectors = {s, s, s};
    mSectors[0].mRect.right = 60;
    mSectors[1].mRect.right = 200;
    Tabl_Set_Rect({0, 0, 420, 600});
  }
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData, int32_t *aLen) override {
    if (aSector == 1) {
      *aData = nullptr, *aLen = 0;   // the line number
      return;
    }
    snprintf(mBuf, sizeof mBuf, "Cost item %u", static_cast<unsigned>(static_cast<uint16_t>(aLine)));
    *aData = mBuf;
    *aLen = 0;
    while (mBuf[*aLen]) ++*aLen;
  }
  char mBuf[32];
};

void BM_Page_Through(benchmark::State &state) {
  cBenchTabl t;
  t.Tabl_Set_NumLines(static_cast<uint16_t>(state.range(0)));
  int64_t pages = 0, sum = 0;
  char text[64];
  for (auto _ : state) {
    t.mFirstLine = 1;
    for (;;) {
      int32_t last = t.mFirstLine + t.mVisLines - 1;
      if (last > t.Tabl_Last_Line()) last = t.Tabl_Last_Line();
      for (int32_t l = t.mFirstLine; l <= last; ++l)
        for (int16_t s = 1; s <= t.Tabl_Num_Sectors(); ++s) {
          Rect r = t.Tabl_Get_Cell_Rect(s, 1, l, true);
          t.Tabl_Get_Cell_Text(s, 1, static_cast<int16_t>(l), text, sizeof text);
          sum += r.top + text[0];
        }
      ++pages;
      if (t.mFirstLine >= t.mSBarMax) break;
      t.Tabl_Scroll_By(t.mPageLines);
    }
  }
  benchmark::DoNotOptimize(sum);
  // items_per_second is pages per second.
  state.SetItemsProcessed(pages);
}

BENCHMARK(BM_Page_Through)->Name("page_through_list")->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
