// Decoding 12-megapixel (4000 x 3000) PCX and Targa files into handles,
// beside netpbm's pcxtoppm and tgatoppm run on the same files. The files
// are made by netpbm from one photo-like picture: PCX of three 8-bit
// planes, and Targa truecolour raw and run-length coded. The tools run as
// programs, so their figures include starting the process and writing the
// PPM out (to /dev/null).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "imgdec.h"
#include "imghdl.h"
#include "tooltest.h"

namespace {

constexpr int kW = 4000, kH = 3000;
const std::string kDir = "/tmp/pixvane_raster_bench";

struct BenchFile {
  const char *mName;
  const char *mMake;   // the netpbm command that makes it from the picture
};
const BenchFile kFiles[] = {
    {"rgb.pcx", "ppmtopcx -24bit"},
    {"raw.tga", "ppmtotga -rgb -norle"},
    {"rle.tga", "ppmtotga -rgb"},
};

// The picture, then each file once.
const std::vector<uint8_t> &File(int aK) {
  static std::vector<uint8_t> files[3];
  if (files[aK].empty()) {
    static bool made = false;
    if (!made) {
      std::system(("mkdir -p " + kDir).c_str());
      tooltest::Pnm_Write(kDir + "/src.ppm", tooltest::Picture(kW, kH, 3, true));
      made = true;
    }
    std::string path = kDir + "/" + kFiles[aK].mName;
    std::system((std::string(kFiles[aK].mMake) + " " + kDir + "/src.ppm > " + path + " 2>/dev/null").c_str());
    files[aK] = tooltest::Load(path);
  }
  return files[aK];
}

void BM_Pixvane_Decode_Mem(benchmark::State &st) {
  const auto &b = File(int(st.range(0)));
  for (auto _ : st) {
    ImgHdl h = IMG_create_handle(b.data(), b.size());
    if (h < 0) st.SkipWithError("decode failed");
    IMG_delete_bitmap(h);
  }
  st.SetLabel(kFiles[st.range(0)].mName);
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(b.size()));
}

void BM_Pixvane_Decode_File(benchmark::State &st) {
  File(int(st.range(0)));
  std::string path = kDir + "/" + kFiles[st.range(0)].mName;
  for (auto _ : st) {
    ImgHdl h = IMG_decompress_bitmap(path.c_str());
    if (h < 0) st.SkipWithError("decode failed");
    IMG_delete_bitmap(h);
  }
  st.SetLabel(kFiles[st.range(0)].mName);
}

void BM_Netpbm_Decode(benchmark::State &st) {
  File(int(st.range(0)));
  std::string name = kFiles[st.range(0)].mName;
  std::string tool = name.find(".pcx") != std::string::npos ? "pcxtoppm " : "tgatoppm ";
  std::string cmd = tool + kDir + "/" + name + " > /dev/null 2>&1";
  for (auto _ : st)
    if (std::system(cmd.c_str()) != 0) st.SkipWithError(cmd.c_str());
  st.SetLabel(name);
}

}  // namespace

BENCHMARK(BM_Pixvane_Decode_Mem)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixvane_Decode_File)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Netpbm_Decode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
