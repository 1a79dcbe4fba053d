// EPS against Ghostscript: the PostScript section we write renders at 72
// dots per inch on a page of the image's size to the image's own pixels.
// (ImageMagick's EPS reading is Ghostscript too, and is switched off by
// Debian's policy.) EPS files ImageMagick writes, and previews in either
// byte order, read as ImageMagick reads the preview. Ghostscript,
// ImageMagick and tiffcp must be installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "peer_util.h"
#include "pixtest_util.h"
#include "tooltest.h"

namespace eps_posix_test {

using namespace pixtest;

namespace {

TEST(EpsTools, GhostscriptDrawsTheImage) {
  ASSERT_EQ(0, std::system("command -v gs >/dev/null 2>&1"));
  for (int32_t bits : {1, 4, 8, 24}) {
    Pic p = Make_Pic(41, 23, bits, uint32_t(bits + 40));
    if (bits == 1) p.mTable = {0x000000, 0xFFFFFF};
    Guard h(Decode(Make_Bmp(p)));
    Bytes eps = Save_Mem(h.mH, 14);
    ASSERT_FALSE(eps.empty());
    std::string in = tooltest::Scratch() + "ours.eps", out = tooltest::Scratch() + "gs.ppm";
    tooltest::Save(in, eps.data(), eps.size());
    std::string size = "-g" + std::to_string(p.mW) + "x" + std::to_string(p.mH);
    ASSERT_EQ(0, tooltest::Shell("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r72 -dFIXEDMEDIA " + size +
                                 " -o " + out + " " + in))
        << bits;
    EXPECT_EQ(Compare_Peer(out, p), "") << bits;
  }
}

// ImageMagick's EPS with a TIFF preview (its "ept2" writer needs no
// Ghostscript) lays the file out the other way round: a 30-byte header,
// the PostScript, then the preview. Reading it gives the preview's pixels
// as ImageMagick reads the preview cut out of the file (within a level:
// the two scale 16-bit colour maps to bytes differently).
TEST(EpsTools, ImageMagicksEpsReadsAsItsPreview) {
  ASSERT_EQ(0, std::system("command -v convert >/dev/null 2>&1"));
  std::string dir = tooltest::Scratch();
  for (const char *opt : {"", "-monochrome", "-type Grayscale", "-colors 200"}) {
    ASSERT_EQ(0, tooltest::Shell(std::string("convert -size 37x11 gradient:red-blue ") + opt + " ppm:" + dir +
                                 "m.ppm && convert " + dir + "m.ppm ept2:" + dir + "m.eps"))
        << opt;
    Bytes eps = tooltest::Load(dir + "m.eps");
    ASSERT_GE(eps.size(), 32u) << opt;
    uint32_t psAt = Bytes_Get_U32(eps.data() + 4, Byte_Little), tiffAt = Bytes_Get_U32(eps.data() + 20, Byte_Little),
             tiffLen = Bytes_Get_U32(eps.data() + 24, Byte_Little);
    ASSERT_LT(psAt, tiffAt) << opt;
    ASSERT_LE(uint64_t(tiffAt) + tiffLen, eps.size()) << opt;
    tooltest::Save(dir + "m.tif", eps.data() + tiffAt, tiffLen);
    ASSERT_EQ(0, tooltest::Shell("convert " + dir + "m.tif -depth 8 ppm:" + dir + "m_prev.ppm")) << opt;
    tooltest::Pnm want;
    ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(dir + "m_prev.ppm"), &want)) << opt;
    Guard h(Decode(eps));
    ASSERT_GE(h.mH, 0) << opt;
    ASSERT_EQ(Hdl_Hdr(h.mH).mWidth, want.mW) << opt;
    ASSERT_EQ(Hdl_Hdr(h.mH).mHeight, want.mH) << opt;
    for (int y = 0; y < want.mH; ++y)
      for (int x = 0; x < want.mW; ++x)
        for (int c = 0; c < 3; ++c) {
          int got = int(Hdl_Rgb(h.mH, x, y) >> (16 - 8 * c)) & 255;
          ASSERT_NEAR(got, int(want.At(x, y, want.mChan == 3 ? c : 0)), 1) << opt << " at " << x << "," << y;
        }
  }
}

// A preview in big-endian byte order (made by tiffcp -B) behind a header
// made here reads as ImageMagick reads the same TIFF.
TEST(EpsTools, BigEndianPreview) {
  ASSERT_EQ(0, std::system("command -v tiffcp >/dev/null 2>&1 && command -v convert >/dev/null 2>&1"));
  std::string dir = tooltest::Scratch();
  for (const char *opt : {"-type TrueColor", "-type Palette", "-monochrome", "-type Grayscale"}) {
    ASSERT_EQ(0, tooltest::Shell(std::string("convert -size 37x11 gradient:red-blue ") + opt + " -depth 8 -compress none " +
                                 dir + "le.tif && tiffcp -B " + dir + "le.tif " + dir + "be.tif && convert " + dir +
                                 "be.tif -depth 8 ppm:" + dir + "be.ppm"))
        << opt;
    Bytes tif = tooltest::Load(dir + "be.tif");
    ASSERT_EQ(tif[0], 'M') << opt;
    Bytes eps(32, 0);
    const uint8_t magic[4] = {0xC5, 0xD0, 0xD3, 0xC6};
    memcpy(eps.data(), magic, 4);
    Bytes_Put_U32(eps.data() + 20, 32, Byte_Little);
    Bytes_Put_U32(eps.data() + 24, uint32_t(tif.size()), Byte_Little);
    eps.insert(eps.end(), tif.begin(), tif.end());
    Guard h(Decode(eps));
    ASSERT_GE(h.mH, 0) << opt;
    EXPECT_EQ(Compare_Peer(dir + "be.ppm", Handle_Pic(h.mH)), "") << opt;
  }
}

}  // namespace

}  // namespace eps_posix_test
