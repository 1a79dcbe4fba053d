// EPS against Ghostscript: the PostScript section we write renders at 72
// dots per inch on a page of the image's size to the image's own pixels.
// (ImageMagick's EPS reading is Ghostscript too, and is switched off by
// Debian's policy.) Ghostscript must be installed.
#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace

}  // namespace eps_posix_test
