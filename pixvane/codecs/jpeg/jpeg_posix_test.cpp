// The JPEG reader against libjpeg-turbo's tools: files made by cjpeg and
// jpegtran with every sampling, progressive and restart option decode to
// djpeg's pixels within the tolerance of the inverse DCT and of replicated
// chroma; files our writer makes are read by djpeg alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "jpegdec.h"
#include "jpegenc.h"
#include "tooltest.h"

namespace jpeg_posix_test {

using namespace tooltest;

namespace {

struct Diff {
  int mMax = 0;
  double mMean = 0;
};

// Our bitmap against a PNM from the tools (same size asserted).
Diff Compare(const ImgDib &aDib, const Pnm &aRef) {
  Diff d;
  long sum = 0, n = 0;
  for (int y = 0; y < aRef.mH; y++)
    for (int x = 0; x < aRef.mW; x++)
      for (int c = 0; c < aRef.mChan; c++) {
        int ours = aDib.mHdr.mBits == 8 ? aDib.Row(y)[x] : aDib.Row(y)[3 * x + (2 - c)];
        int e = std::abs(ours - int(aRef.At(x, y, c)));
        d.mMax = e > d.mMax ? e : d.mMax;
        sum += e;
        n++;
      }
  d.mMean = double(sum) / double(n);
  return d;
}

Diff Decode_Both(const std::string &aJpg, bool *aOk) {
  std::vector<uint8_t> f = Load(aJpg);
  ImgDib dib;
  *aOk = false;
  int32_t rc = Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &dib);
  EXPECT_EQ(0, rc) << aJpg;
  if (rc) return {};
  EXPECT_EQ(0, Shell("djpeg -dct int -nosmooth -pnm " + aJpg + " > " + aJpg + ".pnm"));
  Pnm ref;
  EXPECT_TRUE(Pnm_Parse(Load(aJpg + ".pnm"), &ref)) << aJpg;
  EXPECT_EQ(ref.mW, dib.mHdr.mWidth);
  EXPECT_EQ(ref.mH, dib.mHdr.mHeight);
  EXPECT_EQ(ref.mChan == 1 ? 8 : 24, dib.mHdr.mBits);
  if (ref.mW != dib.mHdr.mWidth || ref.mH != dib.mHdr.mHeight) return {};
  *aOk = true;
  return Compare(dib, ref);
}

TEST(JpegTools, CjpegAndJpegtranStreamsMatchDjpeg) {
  struct Case {
    const char *mName;
    const char *mMake;   // %s = source ppm, output follows
  } cases[] = {
      {"q90_444", "cjpeg -quality 90 -sample 1x1 %s"},
      {"q75_422", "cjpeg -quality 75 -sample 2x1 %s"},
      {"q75_420", "cjpeg -quality 75 -sample 2x2 %s"},
      {"q75_440", "cjpeg -quality 75 -sample 1x2 %s"},
      {"q75_411", "cjpeg -quality 75 -sample 4x1 %s"},
      {"q50_42", "cjpeg -quality 50 -sample 4x2 %s"},
      {"q100", "cjpeg -quality 100 -sample 1x1 %s"},
      {"grey", "cjpeg -quality 85 -grayscale %s"},
      {"optimized", "cjpeg -quality 80 -optimize %s"},
      {"prog420", "cjpeg -quality 80 -progressive %s"},
      {"prog444", "cjpeg -quality 95 -sample 1x1 -progressive %s"},
      {"proggrey", "cjpeg -quality 70 -grayscale -progressive %s"},
      {"restart_row", "cjpeg -quality 80 -restart 1 %s"},
      {"restart_3b", "cjpeg -quality 80 -restart 3B %s"},
      {"prog_restart", "cjpeg -quality 80 -progressive -restart 2B %s"},
      {"tran_prog", "cjpeg -quality 85 %s | jpegtran -progressive"},
      {"tran_restart", "cjpeg -quality 85 -sample 1x1 %s | jpegtran -restart 5B"},
      {"tran_prog_restart", "cjpeg -quality 60 %s | jpegtran -progressive -restart 1"},
      {"smoothed_chroma", "cjpeg -quality 75 -sample 2x2 -smooth 30 %s"},
  };
  const int sizes[][2] = {{1, 1}, {17, 9}, {67, 45}, {301, 207}};
  std::string dir = Scratch();
  for (auto &sz : sizes) {
    Pnm pic = Picture(sz[0], sz[1], 3, true);
    std::string src = dir + "src" + std::to_string(sz[0]) + ".ppm";
    Pnm_Write(src, pic);
    for (auto &c : cases) {
      std::string out = dir + c.mName + "_" + std::to_string(sz[0]) + ".jpg";
      char cmd[512];
      snprintf(cmd, sizeof cmd, c.mMake, src.c_str());
      ASSERT_EQ(0, Shell(std::string(cmd) + " > " + out)) << cmd;
      bool ok;
      Diff d = Decode_Both(out, &ok);
      if (!ok) continue;
      EXPECT_LE(d.mMax, 4) << out;
      if (sz[0] * sz[1] >= 100) {   // a mean of few pixels says little
        EXPECT_LE(d.mMean, 0.8) << out;
      }
      if (getenv("VARNEL_SHOW_DIFF")) printf("%-40s max %d mean %.3f\n", out.c_str(), d.mMax, d.mMean);
    }
  }
}

TEST(JpegTools, OneScanPerComponentSequentialStreams) {
  std::string dir = Scratch();
  Pnm pic = Picture(123, 77, 3, true);
  Pnm_Write(dir + "seq.ppm", pic);
  Save(dir + "seq.scans", "0;\n1;\n2;\n", 9);
  ASSERT_EQ(0, Shell("cjpeg -quality 80 -sample 2x2 -scans " + dir + "seq.scans " + dir +
                     "seq.ppm > " + dir + "seq.jpg"));
  bool ok;
  Diff d = Decode_Both(dir + "seq.jpg", &ok);
  ASSERT_TRUE(ok);
  EXPECT_LE(d.mMax, 4);
}

TEST(JpegTools, ArithmeticCodedAndOtherFramesAreRefused) {
  std::string dir = Scratch();
  Pnm pic = Picture(40, 30, 3, true);
  Pnm_Write(dir + "ar.ppm", pic);
  ASSERT_EQ(0, Shell("cjpeg -arithmetic " + dir + "ar.ppm > " + dir + "ar.jpg"));
  std::vector<uint8_t> f = Load(dir + "ar.jpg");
  ImgDib dib;
  EXPECT_EQ(ImgErr_Type, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &dib));
}

TEST(JpegTools, HostileProgressiveStreams) {
  std::string dir = Scratch();
  Pnm pic = Picture(50, 40, 3, true);
  Pnm_Write(dir + "hp.ppm", pic);
  ASSERT_EQ(0, Shell("cjpeg -quality 80 -progressive " + dir + "hp.ppm > " + dir + "hp.jpg"));
  const std::vector<uint8_t> good = Load(dir + "hp.jpg");
  ImgDib d;
  ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, good.data(), good.size(), &d));
  ImgLimits lim;
  lim.mMaxScans = 3;   // the file has ten
  EXPECT_EQ(ImgErr_Invalid, Img_Dib_Decode(Jpg_Read_Mem, good.data(), good.size(), &d, false, &lim));
  // the second scan (an AC band of one component) given a band that ends before it starts
  std::vector<size_t> sos;
  for (size_t p = 0; p + 1 < good.size(); p++)
    if (good[p] == 0xFF && good[p + 1] == 0xDA) sos.push_back(p);
  ASSERT_GE(sos.size(), 3u);
  std::vector<uint8_t> f = good;
  size_t ns = f[sos[1] + 4];
  f[sos[1] + 5 + 2 * ns] = 9;       // Ss
  f[sos[1] + 6 + 2 * ns] = 4;       // Se
  EXPECT_EQ(ImgErr_Invalid, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &d));
  f = good;
  f[sos[1] + 7 + 2 * ns] = 0xEE;    // Ah and Al beyond 13
  EXPECT_EQ(ImgErr_Invalid, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &d));
  // cut inside a scan or segment: a clean error; cut between scans: the scans so far
  for (size_t n = sos[0] + 20; n < good.size(); n += 7) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + long(n));
    int32_t rc = Img_Dib_Decode(Jpg_Read_Mem, cut.data(), cut.size(), &d);
    EXPECT_TRUE(rc == 0 || rc == ImgErr_Read || rc == ImgErr_Invalid) << n << " " << rc;
  }
}

// Bytes between a restart interval's last data and its RSTn marker are
// skipped when the marker lies within reach, on the interleaved path and on
// the progressive one (whose scans then resume after their end): the
// pixels are those of the clean stream. The junk holds stuffed FF bytes,
// so the reader's place in the stream is mapped back across them.
TEST(JpegTools, JunkBeforeRestartMarkersIsSkipped) {
  std::string dir = Scratch();
  Pnm pic = Picture(93, 61, 3, true);
  Pnm_Write(dir + "rj.ppm", pic);
  const char *makes[] = {"cjpeg -quality 80 -restart 1", "cjpeg -quality 90 -sample 1x1 -restart 2B",
                         "cjpeg -quality 80 -progressive -restart 1B"};
  const uint8_t junk[] = {0x12, 0xFF, 0x00, 0x34, 0xFF, 0x00, 0xFF, 0x00, 0x56, 0x78, 0x9A,
                          0xFF, 0x00, 0xBC, 0xDE, 0xF0, 0x11, 0x22, 0xFF, 0x00, 0x33, 0x44};
  for (const char *make : makes) {
    std::string f = dir + "rj.jpg";
    ASSERT_EQ(0, Shell(std::string(make) + " " + dir + "rj.ppm > " + f)) << make;
    const std::vector<uint8_t> good = Load(f);
    std::vector<uint8_t> bad;
    int markers = 0;
    for (size_t p = 0; p < good.size(); p++) {
      if (p + 1 < good.size() && good[p] == 0xFF && good[p + 1] >= 0xD0 && good[p + 1] <= 0xD7) {
        bad.insert(bad.end(), junk, junk + sizeof junk);
        markers++;
      }
      bad.push_back(good[p]);
    }
    ASSERT_GE(markers, 3) << make;
    ImgDib a, b;
    ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, good.data(), good.size(), &a)) << make;
    ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, bad.data(), bad.size(), &b)) << make;
    for (int y = 0; y < pic.mH; y++) ASSERT_EQ(0, memcmp(a.Row(y), b.Row(y), a.mRowBytes)) << make << " row " << y;
  }
}

void Dib_Of(const Pnm &aPic, ImgDib &d) {
  d.mHdr.mWidth = aPic.mW;
  d.mHdr.mHeight = aPic.mH;
  d.mHdr.mBits = aPic.mChan == 1 ? 8 : 24;
  Img_Grey_Palette(&d.mHdr);
  d.mRowBytes = Img_Row_Bytes(aPic.mW, d.mHdr.mBits);
  d.mPix.Alloc(d.mRowBytes * aPic.mH, true);
  for (int y = 0; y < aPic.mH; y++)
    for (int x = 0; x < aPic.mW; x++)
      for (int c = 0; c < aPic.mChan; c++)
        d.Row(y)[x * aPic.mChan + (aPic.mChan == 1 ? 0 : 2 - c)] = uint8_t(aPic.At(x, y, c));
}

TEST(JpegTools, DjpegReadsOurFilesCleanlyAtEveryQuality) {
  std::string dir = Scratch();
  struct Case {
    int mW, mH, mChan, mQuality;
    bool mPhoto;
  } cases[] = {{1, 1, 3, 90, true},     {31, 17, 3, 75, true},  {200, 120, 3, 99, true},
               {200, 120, 3, 99, false}, {64, 64, 1, 50, true},  {123, 45, 1, 99, false},
               {77, 33, 3, 10, true},    {16, 8, 3, 100, false}};
  for (auto &c : cases) {
    Pnm pic = Picture(c.mW, c.mH, c.mChan, c.mPhoto);
    if (!c.mPhoto && c.mQuality == 99)   // hard edges of full contrast: the largest coefficients
      for (size_t i = 0; i < pic.mS.size(); i++) pic.mS[i] = ((i / c.mChan) % 2) ? 255 : 0;
    ImgDib src;
    Dib_Of(pic, src);
    img_jpeg_set_quality(c.mQuality);
    ImgSink out;
    ASSERT_EQ(0, Jpg_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
    std::string f = dir + "ours_" + std::to_string(c.mW) + "_" + std::to_string(c.mQuality) +
                    (c.mPhoto ? "p" : "d") + ".jpg";
    Save(f, out.Data(), out.Size());
    // djpeg says nothing on stderr for a clean stream
    ASSERT_EQ(0, std::system(("djpeg -dct int -nosmooth -pnm " + f + " > " + f + ".pnm 2> " + f +
                              ".err").c_str()));
    EXPECT_TRUE(Load(f + ".err").empty()) << f;
    bool ok;
    Diff d = Decode_Both(f, &ok);
    EXPECT_TRUE(ok);
    EXPECT_LE(d.mMax, 4) << f;
  }
}

// Blocks of black next to blocks of white at quality 100 make the largest
// DC steps a stream can hold, in grey and in colour (where the chroma of
// saturated colours swings as far): every one must have its code.
TEST(JpegTools, LargestDcStepsAtFullQualityAreCodedCleanly) {
  std::string dir = Scratch();
  img_jpeg_set_quality(100);
  for (int chan : {1, 3}) {
    Pnm pic = Picture(67, 29, chan, false);
    for (int y = 0; y < pic.mH; y++)
      for (int x = 0; x < pic.mW; x++)
        for (int c = 0; c < chan; c++) {
          bool on = ((x / (chan == 1 ? 8 : 16)) + (y / 8)) % 2;
          // colour: pure blue against pure yellow swings luma and both chroma
          bool lit = chan == 1 ? on : (c == 2) == on;
          pic.mS[(size_t(y) * pic.mW + x) * chan + c] = uint16_t(lit ? 255 : 0);
        }
    ImgDib src;
    Dib_Of(pic, src);
    ImgSink out;
    ASSERT_EQ(0, Jpg_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
    std::string f = dir + "dcstep" + std::to_string(chan) + ".jpg";
    Save(f, out.Data(), out.Size());
    ASSERT_EQ(0, std::system(("djpeg -dct int -nosmooth -pnm " + f + " > " + f + ".pnm 2> " + f + ".err").c_str()));
    EXPECT_TRUE(Load(f + ".err").empty()) << f;
    Pnm ref;
    ASSERT_TRUE(Pnm_Parse(Load(f + ".pnm"), &ref));
    int worst = 0;
    for (int y = 0; y < pic.mH; y++)
      for (int x = 0; x < pic.mW; x++)
        for (int c = 0; c < chan; c++) {
          int e = std::abs(int(ref.At(x, y, c)) - int(pic.At(x, y, c)));
          worst = e > worst ? e : worst;
        }
    EXPECT_LE(worst, 4) << f;   // each colour spans whole MCUs: halved chroma loses nothing
  }
}

// A 32-bit image is written as four components with the Adobe segment of
// the YCCK transform: ImageMagick reads it as CMYK whose four samples are
// the pixel's four bytes, at a width and height that are no multiple of 8.
TEST(JpegTools, FourComponentFilesReadBackByImageMagick) {
  std::string dir = Scratch();
  const int w = 19, h = 11;
  ImgDib d;
  d.mHdr.mWidth = w;
  d.mHdr.mHeight = h;
  d.mHdr.mBits = 32;
  d.mRowBytes = Img_Row_Bytes(w, 32);
  d.mPix.Alloc(d.mRowBytes * h, true);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint8_t *p = d.Row(y) + 4 * x;
      p[0] = uint8_t(200 - 4 * y);
      p[1] = 100;
      p[2] = uint8_t(30 + 5 * x);
      p[3] = uint8_t(x * 10);
    }
  img_jpeg_set_quality(95);
  ImgSink out;
  ASSERT_EQ(0, Jpg_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out));
  std::string f = dir + "four.jpg";
  Save(f, out.Data(), out.Size());
  ASSERT_EQ(0, Shell("convert " + f + " -depth 8 cmyk:" + f + ".cmyk"));
  std::vector<uint8_t> back = Load(f + ".cmyk");
  ASSERT_EQ(size_t(4 * w * h), back.size());
  int worst = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < 4 * w; x++) {
      int e = std::abs(int(back[size_t(y) * 4 * w + x]) - int(d.Row(y)[x]));
      worst = e > worst ? e : worst;
    }
  EXPECT_LE(worst, 6);
}

}  // namespace

}  // namespace jpeg_posix_test
