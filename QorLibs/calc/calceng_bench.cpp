// A formula of 20 operators and 5 functions, tokenized and checked once and
// then evaluated against 100,000 records of the test owner.
#include <benchmark/benchmark.h>

#include "calc_testkit.h"

namespace {

constexpr int kRecords = 100000;
const char kFormula[] =
    "Round([N] * 1.5 + [M] / 3 - 2) + Abs([M] - [N] * 2) * 3 - Max([N], [M], 7) / 2"
    " + Sqrt([N] * [N] + 1) - Min([M] + 1, [N] - 1) * 0.5 + [N] * 2 - 1";

void BM_Formula_100k_Records(benchmark::State &state) {
  Calc_Test_Init_Styles();
  double sum = 0;
  for (auto _ : state) {
    cTestCalc *c = static_cast<cTestCalc *>(Calc_Finish_New(new cTestCalc));
    Calc_Test_Set(c, kFormula);
    if (c->_Build_TokenTbl() != 0 || !c->Calc_Evaluate()) {
      state.SkipWithError("the formula does not check");
      Disp_Obj(c);
      return;
    }
    CalcAtom a;
    CalcAtom_Init(&a, false);
    CalcRange r;
    for (int rec = 0; rec < kRecords; rec++) {
      c->mRec.mN = rec % 1000;
      c->mRec.mM = rec * 0.25;
      c->Calc_Reset_Eval();
      c->Calc_Eval_Expr(&a, &r);
      sum += a.mVal;
    }
    CalcAtom_Disp(&a);
    Disp_Obj(c);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_Formula_100k_Records)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
