// GIF against netpbm and ImageMagick. Files that ppmtogif and pamtogif make
// (interlaced, transparent, without clear codes, with literal codes only)
// and that convert makes (a photo it reduces itself, two frames) decode to
// the pixels giftopnm gives, image by image. Files written here (types 4
// and 44, every depth, a transparent index) are read by giftopnm and by
// convert without a word on stderr and give the source pixels. The tools
// must be installed: a missing one fails the test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "imgset.h"
#include "imgtype.h"
#include "pixtest_lzw.h"
#include "pixtest_ops.h"
#include "pixtest_pnm.h"
#include "tooltest.h"

namespace gif_posix_test {

using namespace pixtest;

namespace {

class GifTools : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *t : {"ppmtogif", "pamtogif", "giftopnm", "ppmtoppm", "convert"})
      ASSERT_EQ(0, std::system((std::string("command -v ") + t + " >/dev/null 2>&1").c_str())) << t;
  }
  LzwPlugin mPlug;
};

std::string GifPosix_Path(const std::string &aName) { return tooltest::Scratch() + aName; }

// Image n (from 1) of a GIF as giftopnm gives it, as a PPM (giftopnm
// writes black and white images as PBM).
bool Giftopnm(const std::string &aGif, int aImage, tooltest::Pnm *aOut, std::string *aErr = nullptr) {
  std::string out = GifPosix_Path("g2p.ppm"), err = GifPosix_Path("g2p.err");
  int rc = std::system(("giftopnm -image=" + std::to_string(aImage) + " " + aGif + " 2> " + err + " | ppmtoppm > " + out).c_str());
  if (aErr) {
    Bytes e = tooltest::Load(err);
    aErr->assign(e.begin(), e.end());
  }
  return rc == 0 && tooltest::Pnm_Parse(tooltest::Load(out), aOut);
}

TEST_F(GifTools, FilesMadeByTheToolsDecodeAsGiftopnmSees) {
  tooltest::Pnm drawing = tooltest::Picture(123, 77, 3, false), photo = tooltest::Picture(97, 66, 3, true);
  tooltest::Pnm two = tooltest::Picture(64, 40, 3, false, 11);
  for (auto &s : two.mS) s = uint16_t(s < 128 ? 0 : 255);   // two colours
  std::string src = GifPosix_Path("gif_src.ppm"), photoSrc = GifPosix_Path("gif_photo.ppm"), twoSrc = GifPosix_Path("gif_two.ppm");
  tooltest::Pnm_Write(src, drawing);
  tooltest::Pnm_Write(photoSrc, photo);
  tooltest::Pnm_Write(twoSrc, two);
  struct Case {
    std::string mCmd;
    int mImages;
    bool mTransparent;
  } cases[] = {
      {"ppmtogif " + src, 1, false},
      {"ppmtogif -interlace " + src, 1, false},
      {"ppmtogif -transparent=rgb:00/14/28 " + src, 1, true},
      {"pamtogif -noclear " + src, 1, false},
      {"pamtogif -nolzw -interlace " + src, 1, false},
      {"ppmtogif " + twoSrc, 1, false},
      {"convert " + photoSrc + " gif:-", 1, false},
      {"convert " + photoSrc + " -interlace GIF gif:-", 1, false},
      {"convert -delay 10 " + src + " " + photoSrc + " gif:-", 2, false},
  };
  for (const Case &c : cases) {
    std::string gif = GifPosix_Path("tool.gif");
    ASSERT_EQ(0, tooltest::Shell(c.mCmd + " > " + gif)) << c.mCmd;
    Bytes file = tooltest::Load(gif);
    if (c.mImages > 1) EXPECT_EQ(c.mImages, IMGLOW_get_pages(gif.c_str())) << c.mCmd;
    for (int n = 1; n <= c.mImages; ++n) {
      tooltest::Pnm want;
      ASSERT_TRUE(Giftopnm(gif, n, &want)) << c.mCmd;
      Guard h(IMG_decompress_bitmap_mem(file.data(), file.size(), n - 1));
      ASSERT_GE(h.mH, 0) << c.mCmd;
      EXPECT_EQ("", Same_As_Pnm(h.mH, want)) << c.mCmd << " image " << n;
      int32_t t = IMGLOW_get_transp_color(h.mH);
      if (c.mTransparent) {
        ASSERT_GE(t, 0) << c.mCmd;
        const uint8_t *e = Img_Handle_Rec(h.mH)->mDib + 40 + 4 * t;
        EXPECT_EQ(0x001428u, uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0]);
      } else {
        EXPECT_EQ(ImgErr_No_Transp, t) << c.mCmd;
      }
    }
  }
}

TEST_F(GifTools, OurFilesAreReadByTheTools) {
  for (int32_t bits : {1, 4, 8}) {
    for (int32_t type : {4, 44}) {
      Pic p = Make_Pic(bits == 8 ? 203 : 61, 45, bits, uint32_t(bits + type));
      PicHdl h(p);
      if (bits == 8) ASSERT_EQ(0, IMGLOW_set_transp_color(h.mH, 7));
      std::string gif = GifPosix_Path("ours.gif"), ppm = GifPosix_Path("ours_im.ppm"), err = GifPosix_Path("ours_im.err");
      ASSERT_EQ(0, IMG_save_bitmap(h.mH, gif.c_str(), type));
      tooltest::Pnm byNetpbm, byMagick;
      std::string complaint;
      ASSERT_TRUE(Giftopnm(gif, 1, &byNetpbm, &complaint)) << bits << "/" << type;
      EXPECT_EQ("", complaint) << bits << "/" << type;
      EXPECT_EQ("", Same_As_Pnm(h.mH, byNetpbm)) << "giftopnm " << bits << "/" << type;
      // ImageMagick, with transparent pixels kept as their colour.
      ASSERT_EQ(0, std::system(("convert " + gif + " -alpha off ppm:" + ppm + " 2> " + err).c_str()));
      EXPECT_TRUE(tooltest::Load(err).empty()) << bits << "/" << type;
      ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(ppm), &byMagick));
      EXPECT_EQ("", Same_As_Pnm(h.mH, byMagick)) << "convert " << bits << "/" << type;
      if (bits == 8) {   // the transparent index is the one giftopnm's alpha marks
        std::string alpha = GifPosix_Path("ours_alpha.pnm"), alphaPpm = GifPosix_Path("ours_alpha.ppm");
        ASSERT_EQ(0, tooltest::Shell("giftopnm -alphaout=" + alpha + " " + gif + " > /dev/null"));
        ASSERT_EQ(0, tooltest::Shell("ppmtoppm < " + alpha + " > " + alphaPpm));
        tooltest::Pnm a;
        ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(alphaPpm), &a));
        for (int32_t y = 0; y < p.mH; ++y)
          for (int32_t x = 0; x < p.mW; ++x) ASSERT_EQ(p.At(x, y) == 7 ? 0 : a.mMax, a.At(x, y, 0)) << x << "," << y;
      }
    }
  }
}

TEST_F(GifTools, WideAndTallFilesWrittenHereReadBack) {
  // Sides past 32767 pixels fill the 16-bit fields' top bit.
  for (auto wh : {std::pair<int32_t, int32_t>{40000, 2}, {3, 33000}}) {
    for (int32_t type : {4, 44}) {
      Pic p = Make_Pic(wh.first, wh.second, 8, uint32_t(type));
      PicHdl h(p);
      std::string gif = GifPosix_Path("wide.gif"), what = std::to_string(wh.first) + "x" + std::to_string(wh.second) + "/" + std::to_string(type);
      ASSERT_EQ(0, IMG_save_bitmap(h.mH, gif.c_str(), type)) << what;
      tooltest::Pnm byNetpbm;
      ASSERT_TRUE(Giftopnm(gif, 1, &byNetpbm)) << what;
      EXPECT_EQ("", Same_As_Pnm(h.mH, byNetpbm)) << what;
      Bytes file = tooltest::Load(gif);
      Guard back(IMG_create_handle(file.data(), file.size()));
      ASSERT_GE(back.mH, 0) << what;
      EXPECT_EQ("", Compare_Rgb(back.mH, p)) << what;
    }
  }
}

}  // namespace

}  // namespace gif_posix_test
