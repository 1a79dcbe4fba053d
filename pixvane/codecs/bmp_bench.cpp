// Decoding and encoding a 12-megapixel (4000 x 3000) 24-bit BMP, from and
// into memory and files, beside the same work by netpbm's bmptopnm and
// ppmtobmp (each run as a program by this benchmark, so their figures
// include starting the process and writing the PNM or BMP out).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "imgdec.h"
#include "imghdl.h"
#include "imgsave.h"

namespace {

constexpr int32_t W = 4000, H = 3000;
const std::string kDir = "/tmp/pixvane_bench";

const std::vector<uint8_t> &Bmp() {
  static std::vector<uint8_t> b;
  if (!b.empty()) return b;
  uint32_t rb = W * 3, off = 54;
  b.assign(off + size_t(rb) * H, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, uint32_t(b.size()));
  put32(10, off);
  put32(14, 40);
  put32(18, W);
  put32(22, H);
  b[26] = 1;
  b[28] = 24;
  uint32_t s = 1;
  for (size_t i = off; i < b.size(); ++i) {
    s = s * 1103515245u + 12345;
    b[i] = uint8_t(s >> 16);
  }
  std::system(("mkdir -p " + kDir).c_str());
  FILE *f = fopen((kDir + "/in.bmp").c_str(), "wb");
  fwrite(b.data(), 1, b.size(), f);
  fclose(f);
  std::system(("bmptopnm " + kDir + "/in.bmp > " + kDir + "/in.ppm 2>/dev/null").c_str());
  return b;
}

void BM_Pixvane_Decode_Mem(benchmark::State &st) {
  const auto &b = Bmp();
  for (auto _ : st) {
    ImgHdl h = IMG_create_handle(b.data(), b.size());
    if (h < 0) st.SkipWithError("decode failed");
    IMG_delete_bitmap(h);
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(b.size()));
}

void BM_Pixvane_Encode_Mem(benchmark::State &st) {
  const auto &b = Bmp();
  ImgHdl h = IMG_create_handle(b.data(), b.size());
  std::vector<uint8_t> out(b.size() + 4096);
  for (auto _ : st) {
    int32_t n = IMG_save_bitmap_mem(h, out.data(), out.size(), 1);
    if (n != int32_t(b.size())) st.SkipWithError("encode failed");
  }
  IMG_delete_bitmap(h);
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(b.size()));
}

void BM_Pixvane_Decode_File(benchmark::State &st) {
  Bmp();
  std::string in = kDir + "/in.bmp";
  for (auto _ : st) {
    ImgHdl h = IMG_decompress_bitmap(in.c_str());
    if (h < 0) st.SkipWithError("decode failed");
    IMG_delete_bitmap(h);
  }
}

void BM_Pixvane_Encode_File(benchmark::State &st) {
  const auto &b = Bmp();
  ImgHdl h = IMG_create_handle(b.data(), b.size());
  std::string out = kDir + "/ours.bmp";
  for (auto _ : st)
    if (IMG_save_bitmap(h, out.c_str(), 1) != 0) st.SkipWithError("encode failed");
  IMG_delete_bitmap(h);
}

void Run_Tool(benchmark::State &st, const std::string &aCmd) {
  Bmp();
  for (auto _ : st)
    if (std::system(aCmd.c_str()) != 0) st.SkipWithError(aCmd.c_str());
}

void BM_Netpbm_bmptopnm(benchmark::State &st) { Run_Tool(st, "bmptopnm " + kDir + "/in.bmp > /dev/null 2>&1"); }
void BM_Netpbm_ppmtobmp(benchmark::State &st) {
  Run_Tool(st, "ppmtobmp -windows -bpp 24 " + kDir + "/in.ppm > " + kDir + "/netpbm.bmp 2>/dev/null");
}

}  // namespace

BENCHMARK(BM_Pixvane_Decode_Mem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixvane_Encode_Mem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixvane_Decode_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixvane_Encode_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Netpbm_bmptopnm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Netpbm_ppmtobmp)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
