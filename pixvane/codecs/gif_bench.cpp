// Speed of GIF decoding against Debian's giflib, side by side on the same
// 12-megapixel 8-bit images (a photo reduced to 256 colours by the octree,
// and a drawing), memory to memory, one thread: ours into a handle through
// the LZW plug-in's code, giflib's DGifSlurp into its raster. giflib is
// loaded at run time so that nothing of the library links it.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "imgreduce.h"
#include "pixtest_lzw.h"
#include "pixtest_pnm.h"
#include "tooltest.h"

namespace {

constexpr int kW = 4000, kH = 3000;

struct Giflib {
  void *mLib = dlopen("libgif.so.7", RTLD_NOW);
#define T(name) decltype(&::name) name = tooltest::Sym<decltype(&::name)>(mLib, #name)
  T(DGifOpen);
  T(DGifSlurp);
  T(DGifCloseFile);
#undef T
};

Giflib &GL() {
  static Giflib g;
  return g;
}

struct MemIn {
  const std::vector<uint8_t> *mData;
  size_t mPos;
};
int Mem_Read(GifFileType *aGif, GifByteType *aBuf, int aLen) {
  MemIn *m = static_cast<MemIn *>(aGif->UserData);
  size_t n = m->mData->size() - m->mPos < size_t(aLen) ? m->mData->size() - m->mPos : size_t(aLen);
  memcpy(aBuf, m->mData->data() + m->mPos, n);
  m->mPos += n;
  return int(n);
}

// The two files, made once with our writer.
std::vector<uint8_t> &Gif_Of(int aKind) {
  static std::vector<uint8_t> files[2];
  if (files[aKind].empty()) {
    static pixtest::LzwPlugin plug;
    tooltest::Pnm pic = tooltest::Picture(kW, kH, 3, aKind == 0);
    pixtest::Pic p = pixtest::Pnm_Pic(pic);
    ImgHdl h = pixtest::Decode(pixtest::Make_Bmp(p));
    IMG_octree_color(h, 8, nullptr, 256);
    std::vector<uint8_t> out(64 << 20);
    int32_t n = IMG_save_bitmap_mem(h, out.data(), out.size(), 4);
    IMG_delete_bitmap(h);
    if (n <= 0) abort();
    out.resize(size_t(n));
    files[aKind] = out;
  }
  return files[aKind];
}

void BM_Gif_Decode_Ours(benchmark::State &st) {
  static pixtest::LzwPlugin plug;
  std::vector<uint8_t> &f = Gif_Of(int(st.range(0)));
  for (auto _ : st) {
    ImgHdl h = IMG_create_handle(f.data(), f.size());
    if (h < 0) st.SkipWithError("decode failed");
    IMG_delete_bitmap(h);
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * kW * kH);
  st.SetLabel(st.range(0) ? "drawing" : "photo");
}

void BM_Gif_Decode_Giflib(benchmark::State &st) {
  std::vector<uint8_t> &f = Gif_Of(int(st.range(0)));
  Giflib &g = GL();
  for (auto _ : st) {
    MemIn m{&f, 0};
    int err = 0;
    GifFileType *gif = g.DGifOpen(&m, Mem_Read, &err);
    if (!gif || g.DGifSlurp(gif) != GIF_OK) st.SkipWithError("giflib failed");
    g.DGifCloseFile(gif, &err);
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * kW * kH);
  st.SetLabel(st.range(0) ? "drawing" : "photo");
}

BENCHMARK(BM_Gif_Decode_Ours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gif_Decode_Giflib)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
