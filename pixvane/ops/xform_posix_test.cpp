// Transforms against ImageMagick: quarter turns, mirrors and the negative
// agree pixel for pixel with convert's -rotate, -flip, -flop and -negate;
// the interpolated halving stays close to convert's -resize 50% on a
// picture with smooth areas, edges and noise: a mean difference of at most
// 4 levels per sample and 95% of the samples within 16 levels. (At sharp
// edges the two differ by design: a channel that stands out from its 3x3
// average keeps its value here, where convert's filter blends it.) The tool must be
// installed: a missing one fails the test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "imgresize.h"
#include "imgxform.h"
#include "pixtest_ops.h"
#include "pixtest_pnm.h"
#include "tooltest.h"

namespace xform_posix_test {

using namespace pixtest;

namespace {

// What convert makes of the picture with the given options.
bool Convert(const tooltest::Pnm &aImg, const std::string &aOpts, tooltest::Pnm *aOut) {
  std::string in = tooltest::Scratch() + "xf_in.ppm", out = tooltest::Scratch() + "xf_out.ppm";
  tooltest::Pnm_Write(in, aImg);
  if (tooltest::Shell("convert " + in + " " + aOpts + " -depth 8 ppm:" + out) != 0) return false;
  return tooltest::Pnm_Parse(tooltest::Load(out), aOut);
}

class XformTools : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(0, std::system("command -v convert >/dev/null 2>&1")) << "ImageMagick is not installed"; }
};

TEST_F(XformTools, TurnsMirrorsAndNegativeMatchConvert) {
  struct Case {
    const char *mOpts;
    std::function<int32_t(ImgHdl)> mOp;
  } cases[] = {
      {"-rotate 90", [](ImgHdl h) { return IMG_rotate_bitmap(h, 90); }},
      {"-rotate 180", [](ImgHdl h) { return IMG_rotate_bitmap(h, 180); }},
      {"-rotate 270", [](ImgHdl h) { return IMG_rotate_bitmap(h, 270); }},
      {"-rotate -90", [](ImgHdl h) { return IMG_rotate_bitmap(h, -90); }},
      {"-flip", IMG_flip_bitmapy},
      {"-flop", IMG_flip_bitmapx},
      {"-negate", IMG_invert_bitmap},
  };
  for (auto size : {std::pair<int, int>{97, 61}, std::pair<int, int>{8, 3}, std::pair<int, int>{1, 5}}) {
    tooltest::Pnm img = tooltest::Picture(size.first, size.second, 3, true);
    for (const Case &c : cases) {
      tooltest::Pnm want;
      ASSERT_TRUE(Convert(img, c.mOpts, &want)) << c.mOpts;
      PicHdl h(Pnm_Pic(img));
      ASSERT_EQ(0, c.mOp(h.mH)) << c.mOpts;
      EXPECT_EQ("", Compare_Rgb(h.mH, Pnm_Pic(want))) << c.mOpts << " " << size.first << "x" << size.second;
    }
  }
}

TEST_F(XformTools, HalvingStaysCloseToConvert) {
  tooltest::Pnm img = tooltest::Picture(640, 480, 3, true);
  tooltest::Pnm want;
  ASSERT_TRUE(Convert(img, "-resize 50%", &want));
  ASSERT_EQ(320, want.mW);
  ASSERT_EQ(240, want.mH);
  PicHdl h(Pnm_Pic(img));
  ASSERT_EQ(0, IMG_resize_bitmap_interp(h.mH, 320, 240));
  double sum = 0;
  int near = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      uint32_t got = Hdl_Rgb(h.mH, x, y);
      for (int c = 0; c < 3; ++c) {
        int d = std::abs(int(got >> (16 - 8 * c) & 255) - int(want.At(x, y, c)));
        sum += d;
        near += d <= 16;
      }
    }
  double n = 320.0 * 240 * 3, mean = sum / n;
  EXPECT_LE(mean, 4.0);
  EXPECT_GE(near / n, 0.95);
  RecordProperty("mean_difference", std::to_string(mean));
  RecordProperty("share_within_16", std::to_string(near / n));
}

}  // namespace

}  // namespace xform_posix_test
