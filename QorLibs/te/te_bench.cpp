// Laying out 1 MB of text (words of 1 to 12 letters, a paragraph every few
// hundred characters) at a fixed width of 480 pixels, 7 pixels a
// character; reports lines per second.
#include <benchmark/benchmark.h>

#include <string>

#include "terec.h"

namespace {
std::u16string Megabyte_Of_Text() {
  std::u16string text;
  text.reserve(1 << 20);
  uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  while (text.size() < (1u << 20)) {
    uint32_t len = 1 + next() % 12;
    for (uint32_t i = 0; i < len; ++i) text += char16_t(u'a' + next() % 26);
    text += next() % 80 == 0 ? u'\r' : u' ';
  }
  text.resize(1 << 20);
  return text;
}

void BM_Break_Lines_1MB(benchmark::State &state) {
  static const std::u16string text = Megabyte_Of_Text();
  TEFixedMeasure measure;
  cStr s;
  s.Str_Set_WChars(reinterpret_cast<const UniChar *>(text.data()), int32_t(text.size()));
  TERec *r = TERec_New(0, 10, 0, TEBox{0, 0, 480, 1000}, TELineInsets{2, 13, 2, 2}, 16, 13, TEBrk_Wrap, -1, 0,
                       &s, &measure);
  int64_t lines = 0;
  for (auto _ : state) {
    r->TERec_Break_Lines();
    lines += r->mNumLines;
    benchmark::DoNotOptimize(r->mStarts);
  }
  state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
  state.counters["lines"] = double(r->mNumLines);
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()) * 2);
  Disp_Obj(r);
}
BENCHMARK(BM_Break_Lines_1MB)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
