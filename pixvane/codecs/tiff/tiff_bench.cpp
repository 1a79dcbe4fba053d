// Speed of T.6 (Group 4) decoding against Debian's libtiff, side by side
// on the same 300-dpi A4 page (2480 x 3508, lines of text-like glyphs) in
// one little-endian TIFF of one strip that our writer made, memory to
// memory, one thread: ours from the TIFF reader's decoder into a page of
// rows, libtiff's TIFFReadEncodedStrip into its buffer. libtiff is loaded
// at run time so that nothing of the library links it.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <tiffio.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ccitt.h"
#include "imgio.h"
#include "pixtest_util.h"
#include "tiff.h"
#include "tooltest.h"

namespace {

constexpr int kW = 2480, kH = 3508;

struct Libtiff {
  void *mLib = dlopen("libtiff.so.6", RTLD_NOW);
#define T(name) decltype(&::name) name = tooltest::Sym<decltype(&::name)>(mLib, #name)
  T(TIFFClientOpen);
  T(TIFFReadEncodedStrip);
  T(TIFFClose);
  T(TIFFSetWarningHandler);
  T(TIFFSetErrorHandler);
#undef T
};

Libtiff &LT() {
  static Libtiff l;
  return l;
}

// A page of text: lines of glyphs of strokes and dots, margins white.
pixtest::Pic Text_Page() {
  pixtest::Pic p;
  p.mW = kW;
  p.mH = kH;
  p.mBits = 1;
  p.mTable = {0x000000, 0xFFFFFF};
  p.mPix.assign(size_t(kW) * kH, 1);
  uint32_t s = 12345;
  for (int line = 0; line < 70; ++line) {
    int top = 200 + line * 44;
    for (int x = 240; x < kW - 240;) {
      s = s * 1103515245u + 12345;
      int gw = 14 + int((s >> 16) % 14);
      if ((s >> 8) % 7 == 0) {   // a space
        x += 20;
        continue;
      }
      for (int k = 0; k < 3; ++k) {
        s = s * 1103515245u + 12345;
        int gx = x + int((s >> 12) % unsigned(gw)), gy = top + int((s >> 20) % 20);
        int ww = 2 + int((s >> 4) % 10), hh = 2 + int((s >> 26) % 22);
        for (int y = gy; y < gy + hh && y < top + 30; ++y)
          for (int xx = gx; xx < gx + ww && xx < x + gw; ++xx) p.At(xx, y) = 0;
      }
      x += gw + 3;
    }
  }
  return p;
}

std::vector<uint8_t> &G4_Tiff() {
  static std::vector<uint8_t> f;
  if (f.empty()) {
    pixtest::Guard h(pixtest::Decode(pixtest::Make_Bmp(Text_Page())));
    f = pixtest::Save_Mem(h.mH, 51);
    if (f.empty()) abort();
  }
  return f;
}

struct MemTiff {
  const std::vector<uint8_t> *mData;
  toff_t mPos;
};
tsize_t Mem_Read(thandle_t h, tdata_t buf, tsize_t n) {
  MemTiff *m = static_cast<MemTiff *>(h);
  size_t left = m->mData->size() - m->mPos, k = size_t(n) < left ? size_t(n) : left;
  memcpy(buf, m->mData->data() + m->mPos, k);
  m->mPos += k;
  return tsize_t(k);
}
tsize_t Mem_Write(thandle_t, tdata_t, tsize_t) { return 0; }
toff_t Mem_Seek(thandle_t h, toff_t off, int whence) {
  MemTiff *m = static_cast<MemTiff *>(h);
  m->mPos = whence == SEEK_SET ? off : whence == SEEK_CUR ? m->mPos + off : m->mData->size() + off;
  return m->mPos;
}
int Mem_Close(thandle_t) { return 0; }
toff_t Mem_Size(thandle_t h) { return static_cast<MemTiff *>(h)->mData->size(); }
int Mem_Map(thandle_t, tdata_t *, toff_t *) { return 0; }
void Mem_Unmap(thandle_t, tdata_t, toff_t) {}

struct Page {
  std::vector<uint8_t> mRows = std::vector<uint8_t>(size_t(kH) * ((kW + 31) / 32 * 4));
};
int32_t Keep_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  memcpy(static_cast<Page *>(aCtx)->mRows.data() + size_t(aRowNo) * size_t(aBytes), aRow, size_t(aBytes));
  return 0;
}

void BM_G4_Decode_Ours(benchmark::State &st) {
  std::vector<uint8_t> &f = G4_Tiff();
  uint32_t strip = Bytes_Get_U32(f.data() + 8 + 2 + 7 * 12 + 8, Byte_Little);
  Page page;
  for (auto _ : st) {
    Img_Mem_Stream_Open_Read(f.data(), f.size());
    img_seek(Img_Mem_Fd, strip, 0);
    ImgIn in(Img_Mem_Fd, int64_t(f.size() - strip));
    CcittOpts o;
    o.mWidth = kW;
    o.mHeight = kH;
    o.mCompression = Ccitt_Mode_G4;
    o.mPhotometric = 1;
    if (img_ccitt_decode_g4(in, kH, 0, o, Keep_Row, &page) != 0) st.SkipWithError("decode failed");
  }
  st.SetItemsProcessed(int64_t(st.iterations()));
}

void BM_G4_Decode_Libtiff(benchmark::State &st) {
  std::vector<uint8_t> &f = G4_Tiff();
  LT().TIFFSetWarningHandler(nullptr);
  std::vector<uint8_t> buf(size_t(kH) * ((kW + 7) / 8));
  for (auto _ : st) {
    MemTiff m{&f, 0};
    TIFF *t = LT().TIFFClientOpen("page", "r", &m, Mem_Read, Mem_Write, Mem_Seek, Mem_Close, Mem_Size, Mem_Map,
                                  Mem_Unmap);
    if (!t || LT().TIFFReadEncodedStrip(t, 0, buf.data(), tsize_t(buf.size())) < 0) st.SkipWithError("libtiff failed");
    if (t) LT().TIFFClose(t);
  }
  st.SetItemsProcessed(int64_t(st.iterations()));
}

BENCHMARK(BM_G4_Decode_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_Decode_Libtiff)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
