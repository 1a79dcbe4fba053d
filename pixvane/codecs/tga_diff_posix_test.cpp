// Targa against netpbm and ImageMagick: greyscale, colour-mapped (24- and
// 15-bit maps, of one entry and of 256) and truecolour files (16, 24 and 32
// bits), raw and run-length coded, bottom-up and top-down, made by ppmtotga
// and convert decode to the same pixels here;
// files of both writers read back by tgatoppm to the same pixels.
#include <gtest/gtest.h>

#include <string>

#include "pixtest_tool.h"
#include "tga.h"
#include "tooltest.h"

namespace tga_diff_posix_test {

using namespace pixtest;

namespace {

class TgaDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"ppmtotga", "tgatoppm", "convert"}); }
};

Pic TgaDiffPosix_Grey_Pic(int32_t aW, int32_t aH, uint32_t aSeed) {
  Pic p = Make_Pic(aW, aH, 8, aSeed);
  for (uint32_t i = 0; i < 256; ++i) p.mTable[i] = i * 0x010101u;
  return p;
}

// The handle against a tool's PNM whose samples have aShift fewer bits.
std::string Compare_Shifted(ImgHdl aHdl, const std::string &aPnm, int aShift) {
  tooltest::Pnm t;
  if (!tooltest::Pnm_Parse(Read_File(aPnm), &t) || t.mChan != 3) return "unreadable peer output";
  for (int y = 0; y < t.mH; ++y)
    for (int x = 0; x < t.mW; ++x) {
      uint32_t v = Hdl_Rgb(aHdl, x, y);
      for (int c = 0; c < 3; ++c)
        if (((v >> (16 - 8 * c)) & 0xFF) >> aShift != t.At(x, y, c))
          return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

TEST_F(TgaDiff, ToolFilesDecodeToTheSamePixels) {
  // ImageMagick (6.9) takes the rows of bottom-up files as stored top row
  // first, when it writes them and when it reads them, so tgatoppm shows its
  // bottom-up files upside down: for those the reference is tgatoppm's
  // reading of them, not the picture, and it is no peer for reading the
  // bottom-up files written here.
  struct Case {
    const char *tool;
    int kind;   // 0 grey, 8 mapped, 24 truecolour
    bool flipped;
  } cases[] = {
      {"ppmtotga -mono", 0, false},        {"ppmtotga -mono -norle", 0, false},
      {"ppmtotga -cmap", 8, false},        {"ppmtotga -cmap -norle", 8, false},
      {"ppmtotga -rgb", 24, false},        {"ppmtotga -rgb -norle", 24, false},
      {"convert - -orient TopLeft tga:-", 24, false},
      {"convert - -orient TopLeft -compress RLE tga:-", 24, false},
      {"convert - tga:-", 24, true},       {"convert - -type Palette tga:-", 8, true},
      {"convert - -type Grayscale -compress RLE tga:-", 0, true},
      // 32 bits a pixel (an alpha byte the reader drops).
      {"convert - -alpha set -orient TopLeft tga:-", 24, false},
      {"convert - -alpha set -orient TopLeft -compress RLE tga:-", 24, false},
      {"convert - -alpha set -channel A -evaluate set 50% +channel -compress RLE tga:-", 24, true},
  };
  for (const Case &c : cases)
    for (int32_t w : {1, 13, 200}) {
      Pic p = c.kind == 0 ? TgaDiffPosix_Grey_Pic(w, 4, uint32_t(w)) : Palette_Pic(w, 4, c.kind, uint32_t(w + c.kind));
      for (int32_t x = 0; x < w; ++x) p.At(x, 2) = p.At(0, 2);   // runs longer than a packet
      Write_Ppm(p, Path("src.ppm"));
      std::string what = std::string(c.tool) + ", width " + std::to_string(w);
      ASSERT_EQ(Shell(std::string(c.tool) + " < " + Path("src.ppm") + " > " + Path("t.tga")), 0) << what;
      Guard h(Decode(Read_File(Path("t.tga"))));
      ASSERT_GE(h.mH, 0) << what;
      EXPECT_EQ(Hdl_Hdr(h.mH).mBits, c.kind == 24 ? 24 : 8) << what;
      if (!c.flipped) {
        EXPECT_EQ(Compare_Rgb(h.mH, p), "") << what;
        continue;
      }
      ASSERT_EQ(Shell("tgatoppm " + Path("t.tga") + " > " + Path("t.ppm")), 0) << what;
      EXPECT_EQ(Compare_Shifted(h.mH, Path("t.ppm"), 0), "") << what;
    }
  // A map of 15-bit entries, as tgatoppm reads it (five bits a colour).
  Pic p = Palette_Pic(21, 5, 8, 3);
  Write_Ppm(p, Path("src.ppm"));
  ASSERT_EQ(Shell("ppmtotga -cmap16 " + Path("src.ppm") + " > " + Path("c16.tga")), 0);
  ASSERT_EQ(Shell("tgatoppm " + Path("c16.tga") + " > " + Path("c16.ppm")), 0);
  Guard h(Decode(Read_File(Path("c16.tga"))));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Compare_Shifted(h.mH, Path("c16.ppm"), 3), "");
  // 16-bit truecolour pixels, plain and run-length coded, bottom-up and
  // top-down, as tgatoppm reads them (five bits a colour).
  for (const char *opt : {"", "-compress RLE", "-orient TopLeft", "-orient TopLeft -compress RLE"}) {
    Pic q = Palette_Pic(29, 6, 24, 5);
    for (int32_t x = 0; x < q.mW; ++x) q.At(x, 3) = q.At(0, 3);
    Write_Ppm(q, Path("src.ppm"));
    ASSERT_EQ(Shell(std::string("convert ") + Path("src.ppm") + " -depth 5 " + opt + " tga:" + Path("t16.tga")), 0) << opt;
    Bytes f = Read_File(Path("t16.tga"));
    ASSERT_EQ(f[16], 16) << opt;
    ASSERT_EQ(Shell("tgatoppm " + Path("t16.tga") + " > " + Path("t16.ppm")), 0) << opt;
    Guard g(Decode(f));
    ASSERT_GE(g.mH, 0) << opt;
    EXPECT_EQ(Compare_Shifted(g.mH, Path("t16.ppm"), 3), "") << opt;
  }
  // Colour maps of one entry and of 256 entries.
  for (uint32_t colours : {1u, 256u}) {
    Pic q = Colours_Pic(32, 9, colours, 6);
    for (size_t i = 0; i < q.mPix.size(); ++i) q.mPix[i] = uint32_t(i * 7) % colours;   // every entry used
    Write_Ppm(q, Path("src.ppm"));
    ASSERT_EQ(Shell("ppmtotga -cmap " + Path("src.ppm") + " > " + Path("map.tga")), 0) << colours;
    Bytes f = Read_File(Path("map.tga"));
    EXPECT_EQ(Bytes_Get_U16(f.data() + 5, Byte_Little), colours);
    Guard g(Decode(f));
    ASSERT_GE(g.mH, 0) << colours;
    EXPECT_EQ(Compare_Rgb(g.mH, q), "") << colours;
  }
}

TEST_F(TgaDiff, FilesWrittenHereReadBackByTheTools) {
  struct Case {
    int kind;
    int32_t type;
  } cases[] = {{0, 3}, {8, 3}, {24, 3}, {24, 32}};
  for (const Case &c : cases)
    for (int32_t w : {1, 13, 200}) {
      Pic p = c.kind == 0 ? TgaDiffPosix_Grey_Pic(w, 3, uint32_t(w)) : Palette_Pic(w, 3, c.kind, uint32_t(w * 5 + c.kind));
      Guard h(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Write_File(Path("ours.tga"), Save_Mem(h.mH, c.type, &err));
      ASSERT_EQ(err, 0);
      std::string what = "type " + std::to_string(c.type) + " kind " + std::to_string(c.kind) + " width " +
                         std::to_string(w);
      ASSERT_EQ(Shell("tgatoppm " + Path("ours.tga") + " > " + Path("n.ppm")), 0) << what;
      if (c.type == 32) {
        EXPECT_EQ(Compare_Shifted(h.mH, Path("n.ppm"), 3), "") << "netpbm, " << what;
        continue;
      }
      EXPECT_EQ(Compare_Pnm(Path("n.ppm"), p), "") << "netpbm, " << what;
    }
}

}  // namespace

}  // namespace tga_diff_posix_test
