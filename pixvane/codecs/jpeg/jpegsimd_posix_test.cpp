// The JPEG coder's vector paths on the differential images: streams that
// libjpeg-turbo's tools make with every sampling, progressive, restart and
// table option decode to the scalar path's pixels, byte for byte, under
// each path the processor has; photo-like and drawing-like pictures encode
// to the scalar path's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jpegdec.h"
#include "jpegenc.h"
#include "jpegsimd.h"
#include "tooltest.h"

namespace jpegsimd_posix_test {

using namespace tooltest;

namespace {

typedef std::vector<uint8_t> JpegsimdPosix_Bytes;

JpegsimdPosix_Bytes Decode_With(JpgSimdPath aPath, const JpegsimdPosix_Bytes &f) {
  EXPECT_EQ(aPath, Jpg_Simd_Force(aPath));
  ImgDib d;
  EXPECT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &d));
  Jpg_Simd_Force(Jpg_Simd_Best());
  return JpegsimdPosix_Bytes(d.mPix.Data(), d.mPix.Data() + d.mRowBytes * size_t(d.mHdr.mHeight));
}

JpegsimdPosix_Bytes Encode_With(JpgSimdPath aPath, const ImgDib &d) {
  EXPECT_EQ(aPath, Jpg_Simd_Force(aPath));
  ImgSink out;
  EXPECT_EQ(0, Jpg_Write_Mem(&d.mHdr, Img_Dib_Source, const_cast<ImgDib *>(&d), &out));
  Jpg_Simd_Force(Jpg_Simd_Best());
  return JpegsimdPosix_Bytes(out.Data(), out.Data() + out.Size());
}

TEST(JpegSimdTools, ToolStreamsDecodeToTheScalarPixels) {
  const char *makes[] = {"cjpeg -quality 90 -sample 1x1 %s", "cjpeg -quality 75 -sample 2x1 %s",
                         "cjpeg -quality 90 -sample 2x2 %s", "cjpeg -quality 75 -sample 1x2 %s",
                         "cjpeg -quality 75 -sample 4x1 %s", "cjpeg -quality 100 -sample 1x1 %s",
                         "cjpeg -quality 85 -grayscale %s",  "cjpeg -quality 80 -optimize %s",
                         "cjpeg -quality 80 -progressive %s", "cjpeg -quality 80 -restart 3B %s",
                         "cjpeg -quality 10 -sample 2x2 %s", "cjpeg -quality 60 %s | jpegtran -progressive -restart 1"};
  const int sizes[][2] = {{1, 1}, {37, 19}, {301, 207}};
  std::string dir = Scratch();
  int n = 0;
  for (auto &sz : sizes)
    for (int photo = 0; photo < 2; photo++) {
      std::string src = dir + "simd" + std::to_string(sz[0]) + (photo ? "p" : "d") + ".ppm";
      Pnm_Write(src, Picture(sz[0], sz[1], 3, photo != 0));
      for (const char *m : makes) {
        std::string out = dir + "simd.jpg";
        char cmd[512];
        snprintf(cmd, sizeof cmd, m, src.c_str());
        ASSERT_EQ(0, Shell(std::string(cmd) + " > " + out)) << cmd;
        JpegsimdPosix_Bytes f = Load(out), want = Decode_With(JpgSimd_Scalar, f);
        for (JpgSimdPath p : {JpgSimd_Sse2, JpgSimd_Avx2})
          if (p <= Jpg_Simd_Best()) EXPECT_EQ(want, Decode_With(p, f)) << cmd << " path " << p;
        n++;
      }
    }
  EXPECT_EQ(72, n);
}

TEST(JpegSimdTools, PicturesEncodeToTheScalarBytes) {
  const int quality[] = {50, 90, 99};
  for (int q : quality)
    for (int photo = 0; photo < 2; photo++)
      for (int chan : {1, 3}) {
        Pnm pic = Picture(333, 101, chan, photo != 0);
        ImgDib d;
        d.mHdr.mWidth = pic.mW;
        d.mHdr.mHeight = pic.mH;
        d.mHdr.mBits = chan == 1 ? 8 : 24;
        Img_Grey_Palette(&d.mHdr);
        d.mRowBytes = Img_Row_Bytes(pic.mW, d.mHdr.mBits);
        d.mPix.Alloc(d.mRowBytes * pic.mH, true);
        for (int y = 0; y < pic.mH; y++)
          for (int x = 0; x < pic.mW; x++)
            for (int c = 0; c < chan; c++) d.Row(y)[x * chan + (chan == 1 ? 0 : 2 - c)] = uint8_t(pic.At(x, y, c));
        img_jpeg_set_quality(q);
        JpegsimdPosix_Bytes want = Encode_With(JpgSimd_Scalar, d);
        for (JpgSimdPath p : {JpgSimd_Sse2, JpgSimd_Avx2})
          if (p <= Jpg_Simd_Best()) EXPECT_EQ(want, Encode_With(p, d)) << "q " << q << " path " << p;
      }
}

}  // namespace

}  // namespace jpegsimd_posix_test
