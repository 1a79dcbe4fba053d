// Sun raster against netpbm and ImageMagick: rasters that pnmtorast and
// convert write (1 bit without a map, 8 bits with grey and colour maps, 24
// bits of the standard and the RGB type, raw and byte-encoded) decode to the
// same pixels here, and rasters written here at 1, 4, 8 and 24 bits read
// back by rasttopnm (and by convert, above 1 bit) to the same pixels.
#include <gtest/gtest.h>

#include <string>

#include "pixtest_tool.h"
#include "ras.h"

namespace ras_diff_posix_test {

using namespace pixtest;

namespace {

class RasDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"pnmtorast", "rasttopnm", "ppmtopgm", "pgmtopbm", "ppmtoppm", "convert"}); }

  // The picture as the PNM kind the tool is given: PBM (kind 1), PGM
  // (kind 0) or PPM.
  static std::string Source(const Pic &aP, int aKind) {
    Write_Ppm(aP, Path("src.ppm"));
    if (aKind == 24 || aKind == 8) return Path("src.ppm");
    std::string out = Path(aKind == 1 ? "src.pbm" : "src.pgm");
    Shell("ppmtopgm < " + Path("src.ppm") + (aKind == 1 ? " | pgmtopbm -threshold" : "") + " > " + out);
    return out;
  }
};

// Rasters made by the tools decode to the pixels rasttopnm reads from them
// and to the source picture. netpbm 11.01's pnmtorast stores no pixels of
// a 1-bit row past its last whole 16 bits, so its 1-bit rasters are held
// to rasttopnm's reading only.
TEST_F(RasDiff, ToolFilesDecodeToTheSamePixels) {
  // Kinds: 1 black and white, 0 grey, 8 up to 256 colours, 24 more.
  struct Case {
    const char *tool;
    int kind;
  } cases[] = {
      {"pnmtorast -standard", 1}, {"pnmtorast -rle", 1},  {"pnmtorast -standard", 0}, {"pnmtorast -rle", 0},
      {"pnmtorast -standard", 8}, {"pnmtorast -rle", 8},  {"pnmtorast -standard", 24}, {"pnmtorast -rle", 24},
      {"convert - sun:-", 24},    {"convert - -type Palette sun:-", 8},
  };
  for (const Case &c : cases)
    for (int32_t w : {1, 13, 32, 300}) {
      Pic p = Palette_Pic(w, 4, c.kind == 0 ? 8 : c.kind, uint32_t(w + c.kind));
      if (c.kind == 0)
        for (uint32_t i = 0; i < 256; ++i) p.mTable[i] = i * 0x010101u;
      for (int32_t x = 0; x < w; ++x) p.At(x, 1) = p.At(0, 1);   // long runs
      std::string what = std::string(c.tool) + " kind " + std::to_string(c.kind) + " width " + std::to_string(w);
      ASSERT_EQ(Shell(std::string(c.tool) + " < " + Source(p, c.kind) + " > " + Path("t.ras")), 0) << what;
      Guard h(Decode(Read_File(Path("t.ras"))));
      ASSERT_GE(h.mH, 0) << what;
      ASSERT_EQ(Shell("rasttopnm " + Path("t.ras") + " 2>/dev/null | ppmtoppm > " + Path("t.ppm")), 0) << what;
      Pic peer = p;
      int32_t pw = 0, ph = 0;
      std::vector<uint32_t> px;
      ASSERT_TRUE(Read_Pnm(Path("t.ppm"), &pw, &ph, &px)) << what;
      for (size_t i = 0; i < px.size() && i < peer.mPix.size(); ++i) peer.mPix[i] = px[i];
      peer.mBits = 24;
      EXPECT_EQ(Compare_Rgb(h.mH, peer), "") << "rasttopnm, " << what;
      if (c.kind == 1 && w % 16 && c.tool[0] == 'p') continue;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << what;
    }
}

// An 8-bit raster whose map holds no whole colour is grey, as rasttopnm
// reads it, and not black.
TEST_F(RasDiff, EmptyMapReadsAsRasttopnmReadsIt) {
  Bytes f(32);
  ByteWtr w(f.data(), f.size(), Byte_Big);
  for (uint32_t v : {0x59A66A95u, 3u, 2u, 8u, 8u, 1u, 1u, 0u}) w.Put_U32(v);
  f.insert(f.end(), {7, 200, 90, 0, 1, 255, 128, 0});
  Write_File(Path("empty.ras"), f);
  ASSERT_EQ(Shell("rasttopnm " + Path("empty.ras") + " | ppmtoppm > " + Path("e.ppm")), 0);
  int32_t pw = 0, ph = 0;
  std::vector<uint32_t> px;
  ASSERT_TRUE(Read_Pnm(Path("e.ppm"), &pw, &ph, &px));
  ASSERT_EQ(px.size(), 6u);
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Hdl_Rgb(h.mH, i % 3, i / 3), px[size_t(i)]) << i;
  EXPECT_EQ(px[1], 0xC8C8C8u);
}

TEST_F(RasDiff, FilesWrittenHereReadBackByTheTools) {
  for (int32_t bits : {1, 4, 8, 24})
    for (int32_t w : {1, 13, 300}) {
      Pic p = Palette_Pic(w, 3, bits, uint32_t(w * 3 + bits));
      Guard h(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Write_File(Path("ours.ras"), Save_Mem(h.mH, 37, &err));
      ASSERT_EQ(err, 0);
      std::string what = std::to_string(bits) + " bits, width " + std::to_string(w);
      ASSERT_EQ(Shell("rasttopnm " + Path("ours.ras") + " 2>/dev/null | ppmtoppm > " + Path("n.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("n.ppm"), p), "") << "netpbm, " << what;
      // ImageMagick takes a set bit of any 1-bit raster for black, whatever its map.
      if (bits == 1) continue;
      ASSERT_EQ(Shell("convert " + Path("ours.ras") + " -depth 8 ppm:" + Path("i.ppm")), 0) << what;
      EXPECT_EQ(Compare_Pnm(Path("i.ppm"), p), "") << "ImageMagick, " << what;
    }
}

}  // namespace

}  // namespace ras_diff_posix_test
