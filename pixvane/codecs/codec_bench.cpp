// Speed of the JPEG and PNG codecs against Debian's libjpeg-turbo and libpng,
// side by side on the same 12-megapixel photo-like and drawing-like images,
// memory to memory, one thread. The peers are loaded at run time so that
// the library itself never links them. Run twice for libjpeg-turbo's two
// paths: with JSIMD_FORCENONE=1 (scalar) and without (SIMD); our own coder
// takes its best vector path unless VARNEL_JPEG_PATH (0 scalar, 1 SSE2,
// 2 AVX2) says otherwise.
//
// Like for like: libjpeg-turbo decodes with its integer (slow) DCT and
// without fancy upsampling, as our reader replicates chroma; it encodes
// with the integer DCT, 4:2:2 sampling as ours, standard Huffman tables
// (no optimised coding), quality 90 as ours. libpng writes with no row
// filter, level 6 and the filtered strategy, as ours.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "jpegdec.h"
#include "jpegenc.h"
#include "jpegsimd.h"
#include "pngread.h"
#include "pngwrite.h"
#include "tooltest.h"

namespace {

constexpr int kW = 4000, kH = 3000;

struct Turbo {
  void *mLib = dlopen("libjpeg.so.62", RTLD_NOW);
#define T(name) decltype(&::name) name = tooltest::Sym<decltype(&::name)>(mLib, #name)
  T(jpeg_std_error);
  T(jpeg_CreateDecompress);
  T(jpeg_CreateCompress);
  T(jpeg_mem_src);
  T(jpeg_mem_dest);
  T(jpeg_read_header);
  T(jpeg_start_decompress);
  T(jpeg_read_scanlines);
  T(jpeg_finish_decompress);
  T(jpeg_destroy_decompress);
  T(jpeg_set_defaults);
  T(jpeg_set_quality);
  T(jpeg_start_compress);
  T(jpeg_write_scanlines);
  T(jpeg_finish_compress);
  T(jpeg_destroy_compress);
#undef T
};

struct Lpng {
  void *mLib = dlopen("libpng16.so.16", RTLD_NOW);
#define T(name) decltype(&::name) name = tooltest::Sym<decltype(&::name)>(mLib, #name)
  T(png_image_begin_read_from_memory);
  T(png_image_finish_read);
  T(png_image_free);
  T(png_create_write_struct);
  T(png_create_info_struct);
  T(png_set_write_fn);
  T(png_set_IHDR);
  T(png_set_filter);
  T(png_set_compression_level);
  T(png_set_compression_strategy);
  T(png_write_info);
  T(png_write_row);
  T(png_write_end);
  T(png_destroy_write_struct);
#undef T
};

Turbo &TJ() {
  static Turbo t;
  return t;
}
Lpng &LP() {
  static Lpng p;
  return p;
}

struct Images {
  ImgDib mDib[2];                       // photo, drawing (bottom-up BGR)
  std::vector<uint8_t> mRgb[2];         // top-down RGB for the peers
  std::vector<uint8_t> mJpeg[2], mPng[2];
};

// aVSamp 1: 4:2:2 (as our writer), 2: 4:2:0 (the usual camera file).
std::vector<uint8_t> Turbo_Encode(const std::vector<uint8_t> &aRgb, int aQuality, int aVSamp) {
  Turbo &t = TJ();
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = t.jpeg_std_error(&err);
  t.jpeg_CreateCompress(&c, JPEG_LIB_VERSION, sizeof c);
  unsigned char *buf = nullptr;
  unsigned long len = 0;
  t.jpeg_mem_dest(&c, &buf, &len);
  c.image_width = kW;
  c.image_height = kH;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  t.jpeg_set_defaults(&c);
  t.jpeg_set_quality(&c, aQuality, TRUE);
  c.dct_method = JDCT_ISLOW;
  c.optimize_coding = FALSE;
  c.comp_info[0].h_samp_factor = 2;
  c.comp_info[0].v_samp_factor = aVSamp;
  t.jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = const_cast<uint8_t *>(aRgb.data()) + size_t(c.next_scanline) * kW * 3;
    t.jpeg_write_scanlines(&c, &row, 1);
  }
  t.jpeg_finish_compress(&c);
  std::vector<uint8_t> out(buf, buf + len);
  free(buf);
  t.jpeg_destroy_compress(&c);
  return out;
}

void Png_Write_Fn(png_structp aPng, png_bytep aData, png_size_t aLen);
std::vector<uint8_t> *gPngOut;
void Png_Write_Fn(png_structp, png_bytep aData, png_size_t aLen) {
  gPngOut->insert(gPngOut->end(), aData, aData + aLen);
}
void Png_Flush_Fn(png_structp) {}

std::vector<uint8_t> Lpng_Encode(const std::vector<uint8_t> &aRgb, bool aFilters) {
  Lpng &l = LP();
  std::vector<uint8_t> out;
  out.reserve(size_t(kW) * kH);
  gPngOut = &out;
  png_structp p = l.png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = l.png_create_info_struct(p);
  l.png_set_write_fn(p, nullptr, Png_Write_Fn, Png_Flush_Fn);
  l.png_set_IHDR(p, info, kW, kH, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!aFilters) {   // the same work as ours: no row filter, level 6, filtered strategy
    l.png_set_filter(p, 0, PNG_FILTER_NONE);
    l.png_set_compression_level(p, 6);
    l.png_set_compression_strategy(p, 1);
  }
  l.png_write_info(p, info);
  for (int y = 0; y < kH; y++) l.png_write_row(p, aRgb.data() + size_t(y) * kW * 3);
  l.png_write_end(p, info);
  l.png_destroy_write_struct(&p, &info);
  return out;
}

Images &Imgs() {
  static Images *im = [] {
    Images *m = new Images;
    for (int k = 0; k < 2; k++) {
      tooltest::Pnm pic = tooltest::Picture(kW, kH, 3, k == 0);
      ImgDib &d = m->mDib[k];
      d.mHdr.mWidth = kW;
      d.mHdr.mHeight = kH;
      d.mHdr.mBits = 24;
      d.mRowBytes = Img_Row_Bytes(kW, 24);
      d.mPix.Alloc(d.mRowBytes * kH);
      m->mRgb[k].resize(size_t(kW) * kH * 3);
      for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++)
          for (int c = 0; c < 3; c++) {
            uint8_t v = uint8_t(pic.At(x, y, c));
            m->mRgb[k][(size_t(y) * kW + x) * 3 + c] = v;
            d.Row(y)[3 * x + 2 - c] = v;
          }
      m->mJpeg[k] = Turbo_Encode(m->mRgb[k], 90, 2);
      m->mPng[k] = Lpng_Encode(m->mRgb[k], true);
    }
    return m;
  }();
  return *im;
}

const char *Kind(int k) { return k ? "drawing" : "photo"; }

int32_t Count_Row(const uint8_t *, void *aCtx, int32_t, int32_t) {
  ++*static_cast<int64_t *>(aCtx);
  return 0;
}
int32_t Accept(const ImgHeader *, void *) { return 1; }

void BM_Ours_Jpeg_Decode(benchmark::State &st) {
  const std::vector<uint8_t> &f = Imgs().mJpeg[st.range(0)];
  for (auto _ : st) {
    int64_t rows = 0;
    if (Jpg_Read_Mem(f.data(), f.size(), Count_Row, &rows, Accept, nullptr) != 0) st.SkipWithError("decode");
    benchmark::DoNotOptimize(rows);
  }
  st.SetLabel(Kind(int(st.range(0))));
}

void BM_Turbo_Jpeg_Decode(benchmark::State &st) {
  const std::vector<uint8_t> &f = Imgs().mJpeg[st.range(0)];
  Turbo &t = TJ();
  std::vector<uint8_t> row(size_t(kW) * 3);
  for (auto _ : st) {
    jpeg_decompress_struct c;
    jpeg_error_mgr err;
    c.err = t.jpeg_std_error(&err);
    t.jpeg_CreateDecompress(&c, JPEG_LIB_VERSION, sizeof c);
    t.jpeg_mem_src(&c, f.data(), f.size());
    t.jpeg_read_header(&c, TRUE);
    c.out_color_space = JCS_EXT_BGR;
    c.dct_method = JDCT_ISLOW;
    c.do_fancy_upsampling = FALSE;
    t.jpeg_start_decompress(&c);
    JSAMPROW r = row.data();
    while (c.output_scanline < c.output_height) t.jpeg_read_scanlines(&c, &r, 1);
    t.jpeg_finish_decompress(&c);
    t.jpeg_destroy_decompress(&c);
  }
  st.SetLabel(std::string(Kind(int(st.range(0)))) + ", islow DCT, no fancy upsampling");
}

void BM_Ours_Jpeg_Encode(benchmark::State &st) {
  ImgDib &d = Imgs().mDib[st.range(0)];
  img_jpeg_set_quality(90);
  size_t bytes = 0;
  for (auto _ : st) {
    ImgSink out;
    out.Reserve(size_t(kW) * kH);
    if (Jpg_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out) != 0) st.SkipWithError("encode");
    bytes = out.Size();
  }
  st.SetLabel(std::string(Kind(int(st.range(0)))) + " " + std::to_string(bytes) + " bytes");
}

void BM_Turbo_Jpeg_Encode(benchmark::State &st) {   // 4:2:2 like ours
  const std::vector<uint8_t> &rgb = Imgs().mRgb[st.range(0)];
  size_t bytes = 0;
  for (auto _ : st) bytes = Turbo_Encode(rgb, 90, 1).size();
  st.SetLabel(std::string(Kind(int(st.range(0)))) + " " + std::to_string(bytes) + " bytes, islow DCT, 4:2:2");
}

void BM_Ours_Png_Decode(benchmark::State &st) {
  const std::vector<uint8_t> &f = Imgs().mPng[st.range(0)];
  for (auto _ : st) {
    int64_t rows = 0;
    if (Png_Read_Mem(f.data(), f.size(), Count_Row, &rows, Accept, nullptr) != 0) st.SkipWithError("decode");
    benchmark::DoNotOptimize(rows);
  }
  st.SetLabel(Kind(int(st.range(0))));
}

void BM_Lpng_Png_Decode(benchmark::State &st) {
  const std::vector<uint8_t> &f = Imgs().mPng[st.range(0)];
  Lpng &l = LP();
  std::vector<uint8_t> buf(size_t(kW) * kH * 3);
  for (auto _ : st) {
    png_image im;
    memset(&im, 0, sizeof im);
    im.version = PNG_IMAGE_VERSION;
    l.png_image_begin_read_from_memory(&im, f.data(), f.size());
    im.format = PNG_FORMAT_BGR;
    l.png_image_finish_read(&im, nullptr, buf.data(), 0, nullptr);
    l.png_image_free(&im);
  }
  st.SetLabel(Kind(int(st.range(0))));
}

void BM_Ours_Png_Encode(benchmark::State &st) {
  ImgDib &d = Imgs().mDib[st.range(0)];
  size_t bytes = 0;
  for (auto _ : st) {
    ImgSink out;
    out.Reserve(size_t(kW) * kH);   // as the peer's output vector
    if (Png_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out) != 0) st.SkipWithError("encode");
    bytes = out.Size();
  }
  st.SetLabel(std::string(Kind(int(st.range(0)))) + " " + std::to_string(bytes) + " bytes");
}

void BM_Lpng_Png_Encode(benchmark::State &st) {
  const std::vector<uint8_t> &rgb = Imgs().mRgb[st.range(0)];
  size_t bytes = 0;
  for (auto _ : st) bytes = Lpng_Encode(rgb, false).size();
  st.SetLabel(std::string(Kind(int(st.range(0)))) + " " + std::to_string(bytes) + " bytes");
}

}  // namespace

#define CODEC_BENCH(f) BENCHMARK(f)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)
CODEC_BENCH(BM_Ours_Jpeg_Decode);
CODEC_BENCH(BM_Turbo_Jpeg_Decode);
CODEC_BENCH(BM_Ours_Jpeg_Encode);
CODEC_BENCH(BM_Turbo_Jpeg_Encode);
CODEC_BENCH(BM_Ours_Png_Decode);
CODEC_BENCH(BM_Lpng_Png_Decode);
CODEC_BENCH(BM_Ours_Png_Encode);
CODEC_BENCH(BM_Lpng_Png_Encode);
int main(int argc, char **argv) {
  const char *p = getenv("VARNEL_JPEG_PATH");
  JpgSimdPath path = Jpg_Simd_Force(p ? JpgSimdPath(atoi(p)) : Jpg_Simd_Best());
  const char *names[] = {"scalar", "SSE2", "AVX2"};
  std::printf("our JPEG path: %s; libjpeg-turbo's vector code %s\n", names[path],
              getenv("JSIMD_FORCENONE") ? "off (JSIMD_FORCENONE=1)" : "on");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
