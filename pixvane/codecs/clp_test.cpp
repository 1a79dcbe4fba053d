// Clipboard files: what the reader refuses.
#include "clp.h"

#include <gtest/gtest.h>

#include "pixtest_util.h"

namespace clp_test {

using namespace pixtest;

namespace {

TEST(Clp, ClipboardFileWithTooManyColoursIsRefused) {
  Guard h(Decode(Make_Bmp(Make_Pic(4, 4, 8))));
  Bytes clp = Save_Mem(h.mH, 27);
  ASSERT_GT(clp.size(), 93u + 40u);
  Bytes_Put_U32(clp.data() + 93 + 32, 300, Byte_Little);   // colours used
  EXPECT_EQ(Decode(clp), ImgErr_Invalid);
  Bytes_Put_U16(clp.data() + 4, 2, Byte_Little);   // no format 8
  EXPECT_EQ(Decode(clp), ImgErr_Type);
  EXPECT_EQ(Img_Handle_Slots(), 1);
}

}  // namespace

}  // namespace clp_test
