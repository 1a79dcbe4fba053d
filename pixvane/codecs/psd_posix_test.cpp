// Photoshop documents against ImageMagick: grey, RGB, CMYK and indexed
// documents it writes, raw and run-length coded, decode here to what it
// reads from them (indexed ones, which it does not read back, to the
// picture they were made from); the documents written here it reads back
// to the same pixels, 1-bit images of either table order among them.
// ImageMagick must be installed.
#include <gtest/gtest.h>

#include "peer_util.h"
#include "pixtest_ops.h"

namespace psd_posix_test {

using namespace pixtest;

namespace {

class PsdTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tooltest::Shell("command -v convert >/dev/null"), 0) << "ImageMagick is not installed";
  }
  std::string Path(const char *aName) { return tooltest::Scratch() + aName; }
};

TEST_F(PsdTools, ImageMagickDocumentsDecodeAsItReadsThem) {
  tooltest::Pnm_Write(Path("src.ppm"), tooltest::Picture(37, 11, 3, true));
  for (const char *mode : {"-colorspace Gray", "", "-colorspace CMYK"})
    for (const char *comp : {"None", "RLE"}) {
      std::string what = std::string(mode) + " " + comp;
      ASSERT_EQ(tooltest::Shell("convert " + Path("src.ppm") + " " + mode + " -depth 8 -compress " + comp +
                                " psd:" + Path("im.psd")),
                0)
          << what;
      Bytes f = tooltest::Load(Path("im.psd"));
      Guard h(Decode(f));
      ASSERT_GE(h.mH, 0) << what;
      EXPECT_EQ(Compare_With_Magick(f, "psd[0]", h.mH), "") << what;
    }
}

TEST_F(PsdTools, IndexedDocumentsFromImageMagick) {
  Pic p = Make_Pic(29, 6, 8, 3);
  for (size_t i = 0; i < p.mTable.size(); ++i) p.mTable[i] = (p.mTable[i] & 0xFFFF00) | uint32_t(i);
  Guard src(Decode(Make_Bmp(p)));
  Bytes bmp = Save_Mem(src.mH, 1);
  tooltest::Save(Path("src.bmp"), bmp.data(), bmp.size());
  for (const char *comp : {"None", "RLE"}) {
    ASSERT_EQ(tooltest::Shell("convert " + Path("src.bmp") + " -type Palette -compress " + std::string(comp) +
                              " psd:" + Path("im.psd")),
              0);
    Bytes f = tooltest::Load(Path("im.psd"));
    ASSERT_EQ(f[25], 2) << "an indexed document";
    Guard h(Decode(f));
    ASSERT_GE(h.mH, 0) << comp;
    EXPECT_EQ(Compare_Rgb(h.mH, p), "") << comp;
  }
}

TEST_F(PsdTools, ImageMagickReadsWrittenDocuments) {
  for (int32_t bits : {1, 24})
    for (int32_t w : {5, 70}) {
      Pic p = Make_Pic(w, 9, bits, uint32_t(w * bits));
      if (bits == 1) p.mTable = {0x000000, 0xFFFFFF};
      Guard h(Decode(Make_Bmp(p)));
      if (bits == 1 && w == 70) Hdl_Swap_Table(h.mH);   // a table white first
      int32_t err = 0;
      Bytes f = Save_Mem(h.mH, 41, &err);
      ASSERT_EQ(err, 0);
      EXPECT_EQ(Compare_With_Magick(f, "psd[0]", h.mH), "") << bits << " " << w;
    }
}

}  // namespace

}  // namespace psd_posix_test
