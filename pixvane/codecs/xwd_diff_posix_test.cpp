// X window dumps against netpbm and ImageMagick: the dumps pnmtoxwd and
// convert write (1-bit and 8-bit Z pixmaps with colour tables, 24-bit
// pixels of 3 and 4 bytes through their masks) decode to the same pixels
// here, and dumps written here at 1, 8 and 24 bits read back by xwdtopnm
// (and by convert, above 1 bit) to the same pixels.
#include <gtest/gtest.h>

#include <string>

#include "pixtest_tool.h"
#include "xwd.h"

namespace xwd_diff_posix_test {

using namespace pixtest;

namespace {

class XwdDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"pnmtoxwd", "xwdtopnm", "pnmdepth", "ppmtoppm", "ppmtopgm", "pgmtopbm", "convert"}); }
};

TEST_F(XwdDiff, ToolFilesDecodeToTheSamePixels) {
  // Kinds: 1 black and white (given as PBM), 8 up to 256 colours, 24 more.
  struct Case {
    const char *tool;
    int kind, bits;
  } cases[] = {
      {"pnmtoxwd", 1, 1},     {"pnmtoxwd", 8, 8},   {"pnmtoxwd -directcolor", 24, 24},
      {"pnmtoxwd -pseudodepth 8", 8, 8},            {"convert - xwd:-", 24, 24},
      {"convert - -type Palette xwd:-", 8, 8},
  };
  for (const Case &c : cases)
    for (int32_t w : {1, 2, 13, 40}) {
      Pic p = Palette_Pic(w, 3, c.kind, uint32_t(w + c.kind));
      std::string what = std::string(c.tool) + " width " + std::to_string(w);
      Write_Ppm(p, Path("src.ppm"));
      std::string src = Path("src.ppm");
      if (c.kind == 1) {
        Shell("ppmtopgm < " + src + " | pgmtopbm -threshold > " + Path("src.pbm"));
        src = Path("src.pbm");
      }
      ASSERT_EQ(Shell(std::string(c.tool) + " < " + src + " > " + Path("t.xwd")), 0) << what;
      Guard h(Decode(Read_File(Path("t.xwd"))));
      ASSERT_GE(h.mH, 0) << what;
      EXPECT_EQ(Hdl_Hdr(h.mH).mBits, c.bits) << what;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << what;
    }
}

TEST_F(XwdDiff, FilesWrittenHereReadBackByTheTools) {
  for (int32_t bits : {1, 8, 24})
    for (int32_t w : {1, 13, 40}) {
      Pic p = Palette_Pic(w, 3, bits, uint32_t(w * 3 + bits));
      Guard h(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Write_File(Path("ours.xwd"), Save_Mem(h.mH, 36, &err));
      ASSERT_EQ(err, 0);
      std::string what = std::to_string(bits) + " bits, width " + std::to_string(w);
      std::string peer = "xwdtopnm " + Path("ours.xwd") + " 2>/dev/null | pnmdepth 255 | ppmtoppm > " + Path("n.ppm");
      ASSERT_EQ(Shell(peer), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("n.ppm"), p), "") << "netpbm, " << what;
      // ImageMagick takes a set bit of any 1-bit dump for black, whatever its colours.
      if (bits == 1) continue;
      ASSERT_EQ(Shell("convert " + Path("ours.xwd") + " -depth 8 ppm:" + Path("i.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("i.ppm"), p), "") << "ImageMagick, " << what;
    }
}

}  // namespace

}  // namespace xwd_diff_posix_test
