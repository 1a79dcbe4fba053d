// X pixmaps against netpbm and ImageMagick: pixmaps that ppmtoxpm writes
// (hexadecimal colours, one and two characters a pixel, more than 256
// colours) and that convert writes (colour names, looked up in the X
// colour file as "rgb.txt" in the current folder) decode to the same pixels
// here, and pixmaps written here at 1, 4 and 8 bits read back by xpmtoppm
// and convert to the same pixels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "pixtest_tool.h"
#include "xpm.h"

namespace xpm_diff_posix_test {

using namespace pixtest;

namespace {

class XpmDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"ppmtoxpm", "xpmtoppm", "convert"}); }
};

TEST_F(XpmDiff, ToolFilesDecodeToTheSamePixels) {
  ASSERT_EQ(Shell("cp /etc/X11/rgb.txt " + Path("rgb.txt")), 0) << "the X colour file";
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(Dir().c_str()), 0);
  struct Case {
    const char *tool;
    int32_t bits;   // of the picture: 24 gives more than 256 colours
  } cases[] = {{"ppmtoxpm -hexonly", 1}, {"ppmtoxpm -hexonly", 4}, {"ppmtoxpm -hexonly", 8},
               {"ppmtoxpm -hexonly", 24}, {"convert - xpm:-", 4}, {"convert - xpm:-", 8}};
  for (const Case &c : cases)
    for (int32_t w : {1, 13, 40}) {
      Pic p = Palette_Pic(w, 9, c.bits, uint32_t(w + c.bits));
      // ImageMagick names the colours it knows: give it some of those.
      if (c.tool[0] == 'c') p.mTable[0] = 0xFF0000, p.mTable[1] = 0x000080, p.mTable[2] = 0xFFFFFF;
      std::string what = std::string(c.tool) + ", " + std::to_string(c.bits) + " bits, width " + std::to_string(w);
      Write_Ppm(p, Path("src.ppm"));
      ASSERT_EQ(Shell(std::string(c.tool) + " < " + Path("src.ppm") + " > " + Path("t.xpm")), 0) << what;
      Guard h(Decode(Read_File(Path("t.xpm"))));
      ASSERT_GE(h.mH, 0) << what;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << what;
    }
  ASSERT_EQ(chdir(here), 0);
}

TEST_F(XpmDiff, FilesWrittenHereReadBackByTheTools) {
  for (int32_t bits : {1, 4, 8})
    for (int32_t w : {1, 13, 40}) {
      Pic p = Palette_Pic(w, 3, bits, uint32_t(w * 3 + bits));
      Guard h(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Write_File(Path("ours.xpm"), Save_Mem(h.mH, 35, &err));
      ASSERT_EQ(err, 0);
      std::string what = std::to_string(bits) + " bits, width " + std::to_string(w);
      ASSERT_EQ(Shell("xpmtoppm " + Path("ours.xpm") + " > " + Path("n.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("n.ppm"), p), "") << "netpbm, " << what;
      ASSERT_EQ(Shell("convert " + Path("ours.xpm") + " -depth 8 ppm:" + Path("i.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("i.ppm"), p), "") << "ImageMagick, " << what;
    }
}

}  // namespace

}  // namespace xpm_diff_posix_test
