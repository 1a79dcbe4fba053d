// MacPaint, GEM and CUT files against independent tools: files netpbm's
// pbmtomacp and pbmtogem make decode here to the picture they were made
// from, 16-colour GEM files decode to the pixels netpbm's gemtopnm shows
// (through its own fixed colour table), and ImageMagick reads CUT files to the same pixels as this library
// (its MacPaint reader disagrees with netpbm's on netpbm's own files, so
// netpbm is the reference there). netpbm and ImageMagick must be installed.
#include <gtest/gtest.h>

#include "peer_util.h"

namespace paint_posix_test {

using namespace pixtest;

namespace {

std::string PaintPosix_Scratch(const char *aName) { return tooltest::Scratch() + aName; }

class PaintTools : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *t : {"pbmtomacp", "pbmtogem", "gemtopnm", "pnmpad", "convert"})
      ASSERT_EQ(tooltest::Shell(std::string("command -v ") + t + " >/dev/null"), 0) << t << " is not installed";
  }
};

// A 1-bit picture (index 1 white) as a PBM file.
void Write_Pbm(const Pic &aP, const std::string &aPath) {
  std::string head = "P4\n" + std::to_string(aP.mW) + " " + std::to_string(aP.mH) + "\n";
  Bytes b(head.begin(), head.end());
  int32_t stride = (aP.mW + 7) / 8;
  for (int32_t y = 0; y < aP.mH; ++y) {
    Bytes row(size_t(stride), 0);
    Pack_Row(aP, y, row.data());
    for (uint8_t &v : row) v = uint8_t(~v);   // PBM: 1 is black
    b.insert(b.end(), row.begin(), row.end());
  }
  tooltest::Save(aPath, b.data(), b.size());
}

// A picture with large blank areas and fine detail.
Pic Paint_Pic(int32_t aW, int32_t aH, uint32_t aSeed) {
  Pic p = Make_Pic(aW, aH, 1, aSeed);
  for (int32_t y = 0; y < aH; ++y)
    for (int32_t x = 0; x < aW; ++x)
      if ((x / 16 + y / 8) % 3 == 0) p.At(x, y) = 1;
  return p;
}

TEST_F(PaintTools, MacPaintFromNetpbm) {
  for (int32_t w : {50, 576}) {
    // Two blank rows on top, as the detector of bare MacPaint files wants.
    Pic p = Paint_Pic(w, 300, uint32_t(w));
    Write_Pbm(p, PaintPosix_Scratch("src.pbm"));
    ASSERT_EQ(tooltest::Shell("pnmpad -white -top 2 -right " + std::to_string(576 - w) + " -bottom 418 " +
                              PaintPosix_Scratch("src.pbm") + " | pbmtomacp > " + PaintPosix_Scratch("nb.mac")),
              0);
    Bytes f = tooltest::Load(PaintPosix_Scratch("nb.mac"));
    Guard h(Decode(f));
    ASSERT_GE(h.mH, 0) << w;
    bool same = true;
    for (int32_t y = 0; y < 720; ++y)
      for (int32_t x = 0; x < 576; ++x) {
        uint32_t want = y >= 2 && y < 302 && x < w ? p.At(x, y - 2) : 1;
        same = same && Hdl_Pixel(h.mH, x, y) == want;
      }
    EXPECT_TRUE(same) << w;
  }
}

TEST_F(PaintTools, GemFromNetpbm) {
  for (int32_t w : {1, 50, 333}) {
    Pic p = Paint_Pic(w, 40, uint32_t(w + 1));
    Write_Pbm(p, PaintPosix_Scratch("src.pbm"));
    ASSERT_EQ(tooltest::Shell("pbmtogem " + PaintPosix_Scratch("src.pbm") + " > " + PaintPosix_Scratch("nb.img")), 0);
    Guard h(Decode(tooltest::Load(PaintPosix_Scratch("nb.img"))));
    ASSERT_GE(h.mH, 0) << w;
    EXPECT_EQ(Compare_Rgb(h.mH, p), "") << w;
  }
}

TEST_F(PaintTools, FourPlaneGemAgreesWithNetpbm) {
  // Odd widths, a pattern run, solid runs and a row given three times.
  for (int32_t w : {1, 13, 70}) {
    const int32_t h = 7, stride = (w + 7) / 8;
    Bytes f;
    for (int v : {1, 8, 4, 1, 85, 85, w, h}) f.insert(f.end(), {uint8_t(v >> 8), uint8_t(v)});
    uint32_t seed = uint32_t(w) * 2654435761u;
    for (int32_t y = 0; y < h;) {
      int32_t times = y == 2 ? 3 : 1;
      if (times > 1) f.insert(f.end(), {0, 0, 0xFF, uint8_t(times)});
      for (int k = 0; k < 4; ++k) {
        if (k == 1 && stride > 2) {
          f.insert(f.end(), {0x81, 0, uint8_t(stride - 1), 0x5A});   // solid, then the pattern
        } else {
          f.insert(f.end(), {0x80, uint8_t(stride)});
          for (int32_t i = 0; i < stride; ++i) f.push_back(uint8_t((seed = seed * 1103515245u + 12345u) >> 23));
        }
      }
      y += times;
    }
    std::string in = PaintPosix_Scratch("four.img"), out = PaintPosix_Scratch("four.ppm");
    tooltest::Save(in, f.data(), f.size());
    ASSERT_EQ(tooltest::Shell("gemtopnm " + in + " > " + out), 0) << w;
    tooltest::Pnm nb;
    ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(out), &nb)) << w;
    ASSERT_EQ(nb.mW, w);
    ASSERT_EQ(nb.mH, h);
    Guard hdl(Decode(f));
    ASSERT_GE(hdl.mH, 0) << w;
    ASSERT_EQ(Hdl_Hdr(hdl.mH).mBits, 4);
    // gemtopnm's colours by our pixel value (15 less the plane bits), as
    // red, green, blue of 0 to 3: its table is fixed, so each value has one.
    static const char kColours[16][4] = {"000", "022", "202", "002", "220", "020", "200", "111",
                                         "222", "033", "303", "003", "330", "030", "300", "333"};
    ASSERT_EQ(nb.mChan, 3);
    std::string odd;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        std::string c;
        for (int ch = 0; ch < 3; ++ch) c += char('0' + (nb.At(x, y, ch) * 3 + nb.mMax / 2) / nb.mMax);
        uint32_t v = Hdl_Pixel(hdl.mH, x, y);
        if (v > 15 || c != kColours[v]) odd += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    EXPECT_EQ(odd, "") << w;
  }
}

TEST_F(PaintTools, CutAgreesWithImageMagick) {
  // 8-bit rows of runs and literals, each row ended by a 0 byte.
  Bytes f = {6, 0, 4, 0, 0, 0};
  const Bytes rows[4] = {{0x86, 0x10, 0}, {2, 0x40, 0x80, 0x84, 0xF0, 0}, {6, 1, 2, 3, 4, 5, 6, 0}, {0x86, 0xFF, 0}};
  for (const Bytes &r : rows) {
    f.push_back(uint8_t(r.size()));
    f.push_back(0);
    f.insert(f.end(), r.begin(), r.end());
  }
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Compare_With_Magick(f, "cut", h.mH), "");
}

}  // namespace

}  // namespace paint_posix_test
