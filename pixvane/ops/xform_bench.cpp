// Speed of the colour reductions and the interpolated resize against
// ImageMagick on the same 12-megapixel photo-like image. Ours run in the
// process on a handle; ImageMagick has no library here, so its times are
// those of a whole convert process (read the PPM, work, write nothing),
// with the process that only reads the PPM beside them for scale.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "imgdepth.h"
#include "imgdither.h"
#include "imgreduce.h"
#include "imgresize.h"
#include "pixtest_pnm.h"
#include "tooltest.h"

namespace {

constexpr int kW = 4000, kH = 3000;

struct Source {
  std::vector<uint8_t> mBmp;
  std::string mPpm;
};

Source &Src() {
  static Source *s = [] {
    Source *m = new Source;
    tooltest::Pnm pic = tooltest::Picture(kW, kH, 3, true);
    m->mPpm = tooltest::Scratch() + "bench.ppm";
    tooltest::Pnm_Write(m->mPpm, pic);
    pixtest::Pic p = pixtest::Pnm_Pic(pic);
    m->mBmp = pixtest::Make_Bmp(p);
    return m;
  }();
  return *s;
}

// Runs aOp on a fresh handle of the image each iteration; the decode that
// makes the handle is not timed.
template <typename Op>
void Ours(benchmark::State &st, Op aOp) {
  Source &s = Src();
  for (auto _ : st) {
    st.PauseTiming();
    ImgHdl h = pixtest::Decode(s.mBmp);
    st.ResumeTiming();
    if (aOp(h) < 0) st.SkipWithError("operation failed");
    st.PauseTiming();
    IMG_delete_bitmap(h);
    st.ResumeTiming();
  }
  st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

void Magick(benchmark::State &st, const char *aOpts) {
  Source &s = Src();
  std::string cmd = "convert " + s.mPpm + " " + aOpts + " null: 2>/dev/null";
  for (auto _ : st)
    if (std::system(cmd.c_str()) != 0) st.SkipWithError("convert failed");
  st.SetItemsProcessed(int64_t(st.iterations()) * kW * kH);
}

void BM_Octree_256_Ours(benchmark::State &st) { Ours(st, [](ImgHdl h) { return IMG_octree_color(h, 8, nullptr, 256); }); }
void BM_Diffusion_Mono_Ours(benchmark::State &st) { Ours(st, IMG_diffusion_mono); }
void BM_Bayer_Color_Ours(benchmark::State &st) { Ours(st, IMG_bayer_color); }
void BM_Popularity_Ours(benchmark::State &st) { Ours(st, IMG_popularity_color); }
void BM_Resize_Half_Ours(benchmark::State &st) {
  Ours(st, [](ImgHdl h) { return IMG_resize_bitmap_interp(h, kW / 2, kH / 2); });
}
void BM_Colors_256_Magick(benchmark::State &st) { Magick(st, "-colors 256"); }
void BM_Resize_Half_Magick(benchmark::State &st) { Magick(st, "-resize 50%"); }
void BM_Read_Only_Magick(benchmark::State &st) { Magick(st, ""); }

BENCHMARK(BM_Octree_256_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Diffusion_Mono_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bayer_Color_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Popularity_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Colors_256_Magick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Resize_Half_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Resize_Half_Magick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Read_Only_Magick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
