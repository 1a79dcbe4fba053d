// PCX against netpbm and ImageMagick: the layouts ppmtopcx and convert
// write (one to four 1-bit planes, packed 2- and 4-bit pixels, 8 and 24
// bits) decode to the same pixels here, and files written here at 1, 4, 8
// and 24 bits read back by pcxtoppm and convert to the same pixels.
#include <gtest/gtest.h>

#include <string>

#include "pcx.h"
#include "pixtest_tool.h"

namespace pcx_diff_posix_test {

using namespace pixtest;

namespace {

class PcxDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"ppmtopcx", "pcxtoppm", "convert"}); }
};

TEST_F(PcxDiff, ToolFilesDecodeToTheSamePixels) {
  struct Case {
    const char *tool;
    uint32_t colours;
    int32_t bits;   // of the decoded handle
    const char *layout;   // planes and bits a plane, for the message
  } cases[] = {
      {"ppmtopcx", 2, 1, "1x1"},          {"ppmtopcx -planes 2", 4, 4, "2x1"},
      {"ppmtopcx", 7, 4, "3x1"},          {"ppmtopcx -planes 4", 16, 4, "4x1"},
      {"ppmtopcx -packed", 4, 4, "1x2"},  {"ppmtopcx -packed", 13, 4, "1x4"},
      {"ppmtopcx -8bit", 200, 8, "1x8"},  {"ppmtopcx -24bit", 50, 24, "3x8"},
      {"convert - -type Palette pcx:-", 60, 8, "im"}, {"convert - -type TrueColor pcx:-", 60, 24, "im"},
  };
  for (const Case &c : cases)
    for (int32_t w : {1, 13, 70}) {
      Pic p = Colours_Pic(w, 5, c.colours, uint32_t(w + c.colours));
      if (c.colours == 2) p.mTable[0] = 0, p.mTable[1] = 0xFFFFFF;
      Write_Ppm(p, Path("src.ppm"));
      std::string what = std::string(c.tool) + " " + c.layout + " width " + std::to_string(w);
      ASSERT_EQ(Shell(std::string(c.tool) + " < " + Path("src.ppm") + " > " + Path("t.pcx")), 0) << what;
      Guard h(Decode(Read_File(Path("t.pcx"))));
      ASSERT_GE(h.mH, 0) << what;
      EXPECT_EQ(Hdl_Hdr(h.mH).mBits, c.bits) << what;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << what;
    }
}

TEST_F(PcxDiff, FilesWrittenHereReadBackByTheTools) {
  for (int32_t bits : {1, 4, 8, 24})
    for (int32_t w : {1, 13, 70}) {
      Pic p = Palette_Pic(w, 4, bits, uint32_t(w * 3 + bits));
      for (int32_t x = 0; x < w; ++x) p.At(x, 1) = p.At(0, 1);   // a long run
      Guard h(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Write_File(Path("ours.pcx"), Save_Mem(h.mH, 2, &err));
      ASSERT_EQ(err, 0);
      std::string what = std::to_string(bits) + " bits, width " + std::to_string(w);
      ASSERT_EQ(Shell("pcxtoppm " + Path("ours.pcx") + " > " + Path("n.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("n.ppm"), p), "") << "netpbm, " << what;
      // ImageMagick shows 1-bit files inverted, netpbm's own among them.
      if (bits == 1) continue;
      ASSERT_EQ(Shell("convert " + Path("ours.pcx") + " -depth 8 ppm:" + Path("i.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("i.ppm"), p), "") << "ImageMagick, " << what;
    }
}

}  // namespace

}  // namespace pcx_diff_posix_test
