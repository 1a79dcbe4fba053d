// The PNG reader and writer against netpbm's pnmtopng / pngtopnm, pngcheck
// and ImageMagick: every colour type, bit depth and interlace made by the
// tools decodes to exactly the source samples; files we write are accepted
// by pngcheck and read back by the tools with the same colours.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "pngread.h"
#include "pngwrite.h"
#include "tooltest.h"

namespace png_posix_test {

using namespace tooltest;

namespace {

struct Src {
  const char *mName;
  int mChan;        // 1 grey, 3 colour
  int mMax;         // sample maximum
  int mColours;     // 0: random; else that many distinct colours (palette)
  bool mAlpha;
};

Pnm PngPosix_Make(const Src &c, int w, int h) {
  Pnm img;
  img.mW = w;
  img.mH = h;
  img.mChan = c.mChan;
  img.mMax = c.mMax;
  uint32_t s = uint32_t(w * 31 + h);
  for (int i = 0; i < w * h; i++) {
    s = s * 1664525u + 1013904223u;
    int pick = c.mColours ? int((s >> 20) % uint32_t(c.mColours)) : 0;
    for (int k = 0; k < c.mChan; k++) {
      uint32_t r = s >> (8 * k);
      uint16_t v;
      if (c.mColours) v = uint16_t((pick * 37 + k * 91 + 13) % 256);   // colours, never grey
      else if (c.mMax == 65535) v = uint16_t(r * 2654435761u >> 16);       // both bytes vary
      else v = uint16_t(r % uint32_t(c.mMax + 1));
      img.mS.push_back(v);
    }
  }
  return img;
}

// The expected grey level (0 to 255) of sample v at PNG depth d: the full
// range of every depth, so that the largest sample is white.
int Grey_Expect(int v, int aDepth) {
  return aDepth == 16 ? v >> 8 : v * 255 / ((1 << aDepth) - 1);
}

int Pixel_Of(const ImgDib &d, int x, int y, int c) {   // c: 0 red, 1 green, 2 blue; -1 raw index
  const uint8_t *row = d.Row(y);
  int bits = d.mHdr.mBits;
  if (bits == 24) return row[3 * x + (2 - c)];
  int per = 8 / bits;
  int v = (row[x / per] >> ((per - 1 - x % per) * bits)) & ((1 << bits) - 1);
  return c < 0 ? v : d.mHdr.mPal[v][2 - c];
}

TEST(PngTools, EveryColourTypeDepthAndInterlaceMatchesTheSource) {
  const Src srcs[] = {
      {"grey1", 1, 1, 0, false},    {"grey2", 1, 3, 0, false},    {"grey4", 1, 15, 0, false},
      {"grey8", 1, 255, 0, false},  {"grey16", 1, 65535, 0, false},
      {"rgb8", 3, 255, 0, false},   {"rgb16", 3, 65535, 0, false},
      {"pal1", 3, 255, 2, false},   {"pal2", 3, 255, 4, false},   {"pal4", 3, 255, 13, false},
      {"pal8", 3, 255, 200, false},
      {"greyA8", 1, 255, 0, true},  {"greyA16", 1, 65535, 0, true},
      {"rgbA8", 3, 255, 0, true},   {"rgbA16", 3, 65535, 0, true},
  };
  const int sizes[][2] = {{1, 1}, {1, 9}, {5, 3}, {37, 23}, {64, 17}};
  std::set<std::tuple<int, int, int>> seen;
  std::string dir = Scratch();
  for (const Src &c : srcs)
    for (auto &sz : sizes)
      for (int il = 0; il < 2; il++) {
        if (c.mColours > sz[0] * sz[1]) continue;   // too small to hold the colours
        Pnm img = PngPosix_Make(c, sz[0], sz[1]);
        std::string base = dir + c.mName + "_" + std::to_string(sz[0]) + "x" + std::to_string(sz[1]);
        Pnm_Write(base + ".pnm", img);
        std::string opt = il ? " -interlace" : "";
        if (c.mAlpha) {
          Pnm a = PngPosix_Make({"", 1, c.mMax, 0, false}, sz[0], sz[1]);
          Pnm_Write(base + "_a.pgm", a);
          opt += " -force -alpha=" + base + "_a.pgm";   // -force: no palette in place of alpha
        }
        ASSERT_EQ(0, Shell("pnmtopng" + opt + " " + base + ".pnm > " + base + ".png")) << base;
        std::vector<uint8_t> png = Load(base + ".png");
        ASSERT_GT(png.size(), 33u);
        int depth = png[24], type = png[25];
        ImgDib d;
        ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, png.data(), png.size(), &d)) << base;
        if (c.mColours && type != 3) continue;   // the tool chose otherwise; counted below
        seen.insert({type, depth, png[28]});
        int bad = 0;
        for (int y = 0; y < img.mH; y++)
          for (int x = 0; x < img.mW; x++)
            for (int k = 0; k < 3; k++) {
              int want, got;
              if (type == 0 || type == 4) {
                if (k) continue;
                // the tool may store the samples at a smaller depth that still holds them
                int v = int((int64_t(img.At(x, y, 0)) * ((1 << depth) - 1) + img.mMax / 2) / img.mMax);
                want = Grey_Expect(v, depth);
                got = Pixel_Of(d, x, y, 0);   // the colour shown, through the colour table
              } else {
                want = img.At(x, y, img.mChan == 1 ? 0 : k) >> (img.mMax > 255 ? 8 : 0);
                got = Pixel_Of(d, x, y, k);
              }
              bad += want != got;
            }
        EXPECT_EQ(0, bad) << base << " type " << type << " depth " << depth << " il " << il;
      }
  // the tools made every kind that the format has, plain and interlaced
  const int kinds[][2] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                          {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
  for (auto &k : kinds)
    for (int il = 0; il < 2; il++)
      EXPECT_TRUE(seen.count({k[0], k[1], il})) << "type " << k[0] << " depth " << k[1] << " il " << il;
}

TEST(PngTools, ImageMagickInterlacedFilesDecodeLikeTheirPlainTwins) {
  std::string dir = Scratch();
  Pnm img = Picture(301, 207, 3, true);
  Pnm_Write(dir + "im.ppm", img);
  ASSERT_EQ(0, Shell("convert " + dir + "im.ppm -quality 95 " + dir + "im_plain.png"));
  ASSERT_EQ(0, Shell("convert " + dir + "im.ppm -interlace PNG -quality 95 " + dir + "im_il.png"));
  std::vector<uint8_t> a = Load(dir + "im_plain.png"), b = Load(dir + "im_il.png");
  ImgDib da, db;
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, a.data(), a.size(), &da));
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, b.data(), b.size(), &db));
  ASSERT_EQ(da.mPix.Size(), db.mPix.Size());
  EXPECT_EQ(0, memcmp(da.mPix.Data(), db.mPix.Data(), da.mPix.Size()));
  for (int y = 0; y < img.mH; y += 13)
    for (int x = 0; x < img.mW; x += 7)
      for (int k = 0; k < 3; k++) ASSERT_EQ(img.At(x, y, k), Pixel_Of(da, x, y, k));
}

TEST(PngTools, WrittenFilesPassPngcheckAndReadBackInTheTools) {
  std::string dir = Scratch();
  for (int bits : {1, 4, 8, 24}) {
    for (bool reversed : {false, true}) {
      ImgDib d;
      d.mHdr.mWidth = 45;
      d.mHdr.mHeight = 31;
      d.mHdr.mBits = bits;
      d.mRowBytes = Img_Row_Bytes(45, bits);
      d.mPix.Alloc(d.mRowBytes * 31, true);
      int n = bits <= 8 ? 1 << bits : 0;
      for (int i = 0; i < n; i++) {   // a colour table, for 1 bit white first when reversed
        int v = reversed ? n - 1 - i : i;
        d.mHdr.mPal[i][0] = uint8_t(v * 255 / (n - 1));
        d.mHdr.mPal[i][1] = uint8_t(bits == 1 ? v * 255 : v * 3);
        d.mHdr.mPal[i][2] = uint8_t(bits == 1 ? v * 255 : 255 - v);
      }
      for (int y = 0; y < 31; y++)
        for (size_t x = 0; x < (45u * bits + 7) / 8; x++) d.Row(y)[x] = uint8_t(x * 11 + y * 3);
      if (bits == 1 || bits == 4)
        for (int y = 0; y < 31; y++) d.Row(y)[(45 * bits - 1) / 8] &= uint8_t(0xFF << (8 - 45 * bits % 8));
      ImgSink out;
      ASSERT_EQ(0, Png_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out));
      std::string f = dir + "ours" + std::to_string(bits) + (reversed ? "r" : "") + ".png";
      Save(f, out.Data(), out.Size());
      EXPECT_EQ(0, Shell("pngcheck -q " + f + " >/dev/null")) << f;
      ASSERT_EQ(0, Shell("pngtopnm " + f + " > " + f + ".pnm"));
      Pnm back;
      ASSERT_TRUE(Pnm_Parse(Load(f + ".pnm"), &back)) << f;
      ASSERT_EQ(45, back.mW);
      int bad = 0;
      for (int y = 0; y < 31; y++)
        for (int x = 0; x < 45; x++)
          for (int k = 0; k < 3; k++) {
            int got = back.At(x, y, back.mChan == 1 ? 0 : k) * 255 / back.mMax;
            bad += got != Pixel_Of(d, x, y, k);
          }
      EXPECT_EQ(0, bad) << f;
    }
  }
}

// Every depth the writer takes, at one pixel and at widths that end inside
// a byte, a 4-byte row and a 32-bit word, with colour tables used to all
// 256 entries and the alpha of 32-bit images: ImageMagick shows the colours
// (and alpha) of the source.
TEST(PngTools, WrittenEdgeImagesReadBackInImageMagick) {
  std::string dir = Scratch();
  uint32_t seed = 17;
  for (int bits : {1, 4, 8, 24, 32})
    for (auto sz : {std::make_pair(1, 1), std::make_pair(3, 2), std::make_pair(7, 2), std::make_pair(9, 3),
                    std::make_pair(17, 2), std::make_pair(33, 9)}) {
      int w = sz.first, h = sz.second;
      ImgDib d;
      d.mHdr.mWidth = w;
      d.mHdr.mHeight = h;
      d.mHdr.mBits = bits;
      d.mRowBytes = Img_Row_Bytes(w, bits);
      d.mPix.Alloc(d.mRowBytes * size_t(h), true);
      for (size_t i = 0; i < d.mPix.Size(); i++) {
        seed = seed * 1664525u + 1013904223u;
        d.mPix.Data()[i] = uint8_t(seed >> 24);
      }
      for (int i = 0; i < 256; i++) {   // 256 distinct colours
        d.mHdr.mPal[i][0] = uint8_t(i);
        d.mHdr.mPal[i][1] = uint8_t(255 - i);
        d.mHdr.mPal[i][2] = uint8_t(i * 7);
      }
      d.mHdr.mPalCount = bits <= 8 ? 1 << bits : 0;
      ImgSink out;
      ASSERT_EQ(0, Png_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out));
      std::string f = dir + "edge" + std::to_string(bits) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
      Save(f, out.Data(), out.Size());
      EXPECT_EQ(0, Shell("pngcheck -q " + f + " >/dev/null")) << f;
      ASSERT_EQ(0, Shell("convert " + f + " -depth 8 rgba:" + f + ".raw")) << f;
      std::vector<uint8_t> raw = Load(f + ".raw");
      ASSERT_EQ(size_t(w) * size_t(h) * 4, raw.size()) << f;
      int bad = 0;
      for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
          const uint8_t *q = raw.data() + 4 * (size_t(y) * size_t(w) + size_t(x));
          int alpha = bits == 32 ? d.Row(y)[4 * x + 3] : 255;
          for (int k = 0; k < 3; k++) bad += q[k] != (bits == 32 ? d.Row(y)[4 * x + 2 - k] : Pixel_Of(d, x, y, k));
          bad += q[3] != alpha;
        }
      EXPECT_EQ(0, bad) << f;
    }
}

}  // namespace

}  // namespace png_posix_test
