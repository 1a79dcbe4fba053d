// Fax raster files against ImageMagick and netpbm: CALS files written here
// read back by convert, CALS files convert writes decode here, and the
// headerless streams stored least significant bit first read back by
// g3topbm (Group 3) and fax2tiff (Group 4), at fax width, odd widths and a
// single pixel.
#include <gtest/gtest.h>

#include <string>

#include "fax.h"
#include "pixtest_tool.h"

namespace fax_diff_posix_test {

using namespace pixtest;

namespace {

class FaxDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"convert", "g3topbm", "fax2tiff"}); }
};

Pic Bilevel(int32_t aW, int32_t aH) {
  Pic p = Make_Pic(aW, aH, 1, uint32_t(aW * 3 + aH));
  p.mTable = {0x000000, 0xFFFFFF};
  for (int32_t x = 0; x < aW; ++x) p.At(x, 0) = x % 9 < 5;   // runs on the first row
  return p;
}

const int32_t kWidths[] = {1728, 203, 1};

TEST_F(FaxDiff, CalsBothWays) {
  for (int32_t w : kWidths) {
    Pic p = Bilevel(w, 7);
    std::string what = "width " + std::to_string(w);
    Guard h(Decode(Make_Bmp(p)));
    int32_t err = 0;
    Write_File(Path("ours.cal"), Save_Mem(h.mH, 18, &err));
    ASSERT_EQ(err, 0) << what;
    ASSERT_EQ(Shell("convert cals:" + Path("ours.cal") + " pbm:" + Path("ours.pbm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("ours.pbm"), p), "") << "ours read by convert, " << what;
    Write_Ppm(p, Path("src.ppm"));
    ASSERT_EQ(Shell("convert " + Path("src.ppm") + " -monochrome cals:" + Path("theirs.cal")), 0) << what;
    Guard back(Decode(Read_File(Path("theirs.cal"))));
    ASSERT_GE(back.mH, 0) << what;
    EXPECT_EQ(Compare_Rgb(back.mH, p), "") << "theirs read here, " << what;
  }
}

TEST_F(FaxDiff, HeaderlessLeastSignificantFirst) {
  for (int32_t w : kWidths) {
    Pic p = Bilevel(w, 5);
    std::string what = "width " + std::to_string(w);
    Guard h(Decode(Make_Bmp(p)));
    Write_File(Path("ours.g3"), Save_Mem(h.mH, 33));
    ASSERT_EQ(Shell("g3topbm -reversebits " + Path("ours.g3") + " > " + Path("g3.pbm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("g3.pbm"), p), "") << "Group 3, " << what;
    Write_File(Path("ours.g4"), Save_Mem(h.mH, 34));
    ASSERT_EQ(Shell("fax2tiff -4 -L -X " + std::to_string(w) + " -o " + Path("g4.tif") + " " + Path("ours.g4") +
                    " && convert " + Path("g4.tif") + " pbm:" + Path("g4.pbm")),
              0)
        << what;
    // fax2tiff takes the end-of-line codes after the end of the block for
    // white rows: the image is the rows on top, white below.
    int32_t pw = 0, ph = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(Read_Pnm(Path("g4.pbm"), &pw, &ph, &px)) << what;
    ASSERT_EQ(pw, w) << what;
    ASSERT_GE(ph, p.mH) << what;
    for (int32_t y = 0; y < ph; ++y)
      for (int32_t x = 0; x < w; ++x)
        ASSERT_EQ(px[size_t(y) * size_t(w) + size_t(x)], y < p.mH ? Pic_Rgb(p, x, y) : 0xFFFFFFu)
            << "Group 4, " << what << " at " << x << "," << y;
  }
}

}  // namespace

}  // namespace fax_diff_posix_test
