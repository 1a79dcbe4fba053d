// WPG files written here, read back by ImageMagick to the same pixels at
// every depth the writer takes. ImageMagick must be installed.
#include <gtest/gtest.h>

#include "peer_util.h"

namespace wpg_posix_test {

using namespace pixtest;

namespace {

TEST(WpgTools, ImageMagickReadsWrittenFiles) {
  ASSERT_EQ(tooltest::Shell("command -v convert >/dev/null"), 0) << "ImageMagick is not installed";
  struct Case {
    int32_t w, h, bits;
  } cases[] = {{13, 5, 1}, {64, 3, 1}, {7, 4, 4}, {130, 6, 4}, {31, 7, 8}, {300, 2, 8},
               {1, 1, 1}, {1, 1, 4}, {1, 1, 8}, {903, 2, 8}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.w, c.h, c.bits, uint32_t(c.w + c.bits));
    for (int32_t x = 0; x < c.w / 2; ++x) p.At(x, 1) = 1;   // a long run
    // Row 0: a lone byte before each pair of equal bytes, coded longest.
    for (int32_t x = 0; x < c.w; ++x) p.At(x, 0) = (x / (8 / c.bits)) % 3 == 0 ? 1 : 0;
    Guard h(Decode(Make_Bmp(p)));
    int32_t err = 0;
    Bytes f = Save_Mem(h.mH, 5, &err);
    ASSERT_EQ(err, 0);
    std::string in = tooltest::Scratch() + "ours.wpg", out = tooltest::Scratch() + "im.ppm";
    tooltest::Save(in, f.data(), f.size());
    ASSERT_EQ(tooltest::Shell("convert " + in + " -depth 8 ppm:" + out), 0) << c.w << "x" << c.bits;
    EXPECT_EQ(Compare_Peer(out, p), "") << c.w << "x" << c.h << "x" << c.bits;
  }
}

}  // namespace

}  // namespace wpg_posix_test
