// IFF ILBM against netpbm (ImageMagick has no ILBM codec): the forms
// ppmtoilbm writes (1 to 8 colour-mapped planes, 24 planes, coded and raw)
// decode to the same pixels here, and forms written here by both writers
// read back by ilbmtoppm to the same pixels.
#include <gtest/gtest.h>

#include <string>

#include "iff.h"
#include "pixtest_tool.h"

namespace iff_diff_posix_test {

using namespace pixtest;

namespace {

class IffDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"ppmtoilbm", "ilbmtoppm"}); }
};

TEST_F(IffDiff, ToolFilesDecodeToTheSamePixels) {
  struct Case {
    const char *tool;
    uint32_t colours;
    int32_t bits;
  } cases[] = {
      {"ppmtoilbm", 2, 1},           {"ppmtoilbm", 5, 8},          {"ppmtoilbm", 16, 4},
      {"ppmtoilbm -nocompress", 13, 4}, {"ppmtoilbm -fixplanes 8", 40, 8}, {"ppmtoilbm -maxplanes 8", 200, 8},
      {"ppmtoilbm -24force", 300, 24},  {"ppmtoilbm -24force -nocompress", 300, 24},
  };
  for (const Case &c : cases)
    for (int32_t w : {1, 13, 40, 200}) {
      Pic p = Colours_Pic(w, 4, c.colours, uint32_t(w + c.colours));
      for (int32_t x = 0; x < w; ++x) p.At(x, 1) = p.At(0, 1);
      std::string what =
          std::string(c.tool) + ", " + std::to_string(c.colours) + " colours, width " + std::to_string(w);
      Write_Ppm(p, Path("src.ppm"));
      ASSERT_EQ(Shell(std::string(c.tool) + " < " + Path("src.ppm") + " > " + Path("t.iff")), 0) << what;
      Guard h(Decode(Read_File(Path("t.iff"))));
      ASSERT_GE(h.mH, 0) << what;
      if (w == 200) EXPECT_EQ(Hdl_Hdr(h.mH).mBits, c.bits) << what;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << what;
    }
}

// An eight-plane picture whose map holds exactly 128 colours (a half of
// 256, the length of a half-bright map): every colour is the map's own.
TEST_F(IffDiff, EightPlanesOf128Colours) {
  Pic p = Colours_Pic(128, 3, 128, 7);
  for (int32_t x = 0; x < 128; ++x) p.At(x, 0) = uint32_t(x);   // every colour used
  Write_Ppm(p, Path("src.ppm"));
  ASSERT_EQ(Shell("ppmtoilbm -fixplanes 8 < " + Path("src.ppm") + " > " + Path("t.iff")), 0);
  Bytes f = Read_File(Path("t.iff"));
  ASSERT_GT(f.size(), 48u);
  ASSERT_EQ(std::string(f.begin() + 40, f.begin() + 44), "CMAP");
  ASSERT_EQ(Bytes_Get_U32(f.data() + 44, Byte_Big), 384u);
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Hdr(h.mH).mBits, 8);
  EXPECT_EQ(Compare_Rgb(h.mH, p), "");
}

TEST_F(IffDiff, FilesWrittenHereReadBackByTheTools) {
  struct Case {
    int32_t type, bits;
  } cases[] = {{26, 1}, {26, 4}, {26, 8}, {26, 24}, {55, 8}, {55, 4}};
  for (const Case &c : cases)
    for (int32_t w : {1, 13, 40, 200}) {
      Pic p = Palette_Pic(w, 3, c.bits, uint32_t(w * 3 + c.bits));
      if (c.type == 55)
        for (auto &v : p.mPix) v %= 32;
      for (int32_t x = 0; x < w; ++x) p.At(x, 2) = p.At(0, 2);
      Guard h(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Write_File(Path("ours.iff"), Save_Mem(h.mH, c.type, &err));
      ASSERT_EQ(err, 0);
      std::string what = "type " + std::to_string(c.type) + ", " + std::to_string(c.bits) + " bits, width " +
                         std::to_string(w);
      ASSERT_EQ(Shell("ilbmtoppm " + Path("ours.iff") + " > " + Path("n.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("n.ppm"), p), "") << what;
    }
}

}  // namespace

}  // namespace iff_diff_posix_test
