// Icons: the old maskless kind this library once wrote.
#include "ico.h"

#include <gtest/gtest.h>

#include "pixtest_util.h"

namespace ico_test {

using namespace pixtest;

namespace {

TEST(Ico, OldMasklessIcons) {
  // A 1-bit icon whose stored height equals its width and has no mask rows.
  Pic p = Make_Pic(16, 16, 1, 9);
  Bytes dib = Make_Bmp(p, BmpOpts{false});
  Bytes ico(22, 0);
  ico[2] = 1;
  ico[4] = 1;
  ico[6] = 16;
  ico[7] = 16;
  ico[18] = 22;
  ico.insert(ico.end(), dib.begin(), dib.end());
  Guard h(Decode(ico));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Compare_Rgb(h.mH, p), "");
}

}  // namespace

}  // namespace ico_test
