// X bitmaps against netpbm and ImageMagick: the byte and word arrays that
// pbmtoxbm and convert write decode to the same pixels here, and bitmaps
// written here read back by xbmtopbm and convert to the same pixels.
#include <gtest/gtest.h>

#include <string>

#include "pixtest_tool.h"
#include "xbm.h"

namespace xbm_diff_posix_test {

using namespace pixtest;

namespace {

class XbmDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"pbmtoxbm", "xbmtopbm", "ppmtopgm", "pgmtopbm", "convert"}); }
};

Pic XbmDiffPosix_Bits(int32_t aW, int32_t aH, uint32_t aSeed) {
  Pic p = Make_Pic(aW, aH, 1, aSeed);
  p.mTable = {0, 0xFFFFFF};
  return p;
}

TEST_F(XbmDiff, ToolFilesDecodeToTheSamePixels) {
  for (const char *tool : {"pbmtoxbm", "pbmtoxbm -x10", "convert - xbm:-"})
    for (int32_t w : {1, 8, 13, 17, 100}) {
      Pic p = XbmDiffPosix_Bits(w, 5, uint32_t(w));
      Write_Ppm(p, Path("src.ppm"));
      Shell("ppmtopgm < " + Path("src.ppm") + " | pgmtopbm -threshold > " + Path("src.pbm"));
      std::string what = std::string(tool) + " width " + std::to_string(w);
      ASSERT_EQ(Shell(std::string(tool) + " < " + Path("src.pbm") + " > " + Path("t.xbm")), 0) << what;
      Guard h(Decode(Read_File(Path("t.xbm"))));
      ASSERT_GE(h.mH, 0) << what;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << what;
    }
}

TEST_F(XbmDiff, FilesWrittenHereReadBackByTheTools) {
  for (int32_t w : {1, 8, 13, 17, 100}) {
    Pic p = XbmDiffPosix_Bits(w, 4, uint32_t(w * 3));
    Guard h(Decode(Make_Bmp(p)));
    int32_t err = 0;
    Write_File(Path("ours.xbm"), Save_Mem(h.mH, 20, &err));
    ASSERT_EQ(err, 0);
    std::string what = "width " + std::to_string(w);
    ASSERT_EQ(Shell("xbmtopbm " + Path("ours.xbm") + " > " + Path("n.pbm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("n.pbm"), p), "") << "netpbm, " << what;
    ASSERT_EQ(Shell("convert " + Path("ours.xbm") + " -depth 8 ppm:" + Path("i.ppm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("i.ppm"), p), "") << "ImageMagick, " << what;
  }
}

}  // namespace

}  // namespace xbm_diff_posix_test
