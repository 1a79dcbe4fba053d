// PICT against netpbm and ImageMagick: pictures that ppmtopict makes (8-bit
// colour tables, packed rows) and that convert makes (direct pixels in
// planes) decode to their source pixels; pictures written here at every
// depth are read by convert without a word on stderr and give the source
// pixels. (netpbm's picttoppm is not in Debian's netpbm, so ImageMagick is
// the reader checked. It takes direct pixels of pictures under 3 pixels
// wide as unpacked by a rule of its own, so those widths are left out.)
// The tools must be installed: a missing one fails.
#include <gtest/gtest.h>

#include <cstdlib>

#include "pixtest_ops.h"
#include "pixtest_pnm.h"
#include "tooltest.h"

namespace pict_posix_test {

using namespace pixtest;

namespace {

class PictTools : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *t : {"ppmtopict", "pnmquant", "convert"})
      ASSERT_EQ(0, std::system((std::string("command -v ") + t + " >/dev/null 2>&1").c_str())) << t;
  }
};

std::string PictPosix_Path(const std::string &aName) { return tooltest::Scratch() + aName; }

TEST_F(PictTools, PicturesMadeByTheToolsDecodeToTheirSource) {
  struct Case {
    int mW, mH;
    bool mPhoto;
    const char *mMake;   // %s: the source PPM
  } cases[] = {
      {123, 45, false, "ppmtopict %s"},
      {8, 3, false, "ppmtopict %s"},
      {260, 20, true, "pnmquant 256 %s | ppmtopict"},
      {97, 61, true, "convert %s pict:-"},
      {300, 7, true, "convert %s pict:-"},
      // Rows of 201 to 250 bytes, and direct rows of 252 to 264: the tools
      // count them in words, and in bytes.
      {220, 4, true, "pnmquant 256 %s | ppmtopict"},
      {250, 3, true, "pnmquant 256 %s | ppmtopict"},
      {64, 5, true, "convert %s pict:-"},
  };
  for (const Case &c : cases) {
    tooltest::Pnm img = tooltest::Picture(c.mW, c.mH, 3, c.mPhoto);
    std::string src = PictPosix_Path("pict_src.ppm"), pict = PictPosix_Path("tool.pict"), used = PictPosix_Path("pict_used.ppm");
    tooltest::Pnm_Write(src, img);
    char cmd[512];
    snprintf(cmd, sizeof cmd, c.mMake, src.c_str());
    ASSERT_EQ(0, tooltest::Shell(std::string(cmd) + " > " + pict)) << cmd;
    // What the tool was given after any reduction: its pixels back from the picture.
    if (std::string(c.mMake).find("pnmquant") != std::string::npos) {
      ASSERT_EQ(0, tooltest::Shell("pnmquant 256 " + src + " > " + used));
      ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(used), &img));
    }
    Bytes file = tooltest::Load(pict);
    Guard h(IMG_create_handle(file.data(), file.size()));
    ASSERT_GE(h.mH, 0) << cmd;
    EXPECT_EQ("", Same_As_Pnm(h.mH, img)) << cmd;
  }
}

TEST_F(PictTools, OurPicturesAreReadByImageMagick) {
  struct Case {
    int32_t mW, mH, mBits;
  } cases[] = {{37, 11, 1}, {8, 8, 1}, {29, 13, 4}, {5, 4, 8}, {251, 9, 8}, {97, 31, 24}, {3, 3, 24}, {300, 5, 24},
               {250, 3, 8}, {203, 2, 8}, {441, 3, 4}, {1700, 2, 1}, {1, 1, 1}, {1, 1, 8}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.mW, c.mH, c.mBits, uint32_t(c.mW + c.mBits));
    PicHdl h(p);
    std::string pict = PictPosix_Path("ours.pct"), ppm = PictPosix_Path("ours_pict.ppm"), err = PictPosix_Path("ours_pict.err");
    ASSERT_EQ(0, IMG_save_bitmap(h.mH, pict.c_str(), 15));
    ASSERT_EQ(0, std::system(("convert " + pict + " ppm:" + ppm + " 2> " + err).c_str())) << c.mW << "/" << c.mBits;
    Bytes complaint = tooltest::Load(err);
    EXPECT_EQ("", std::string(complaint.begin(), complaint.end())) << c.mW << "/" << c.mBits;
    tooltest::Pnm got;
    ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(ppm), &got));
    EXPECT_EQ("", Same_As_Pnm(h.mH, got)) << c.mW << "x" << c.mH << "/" << c.mBits;
  }
}

}  // namespace

}  // namespace pict_posix_test
