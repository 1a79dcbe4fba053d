// The appending text buffer: texts of either width, referencing or owned,
// put at once while the block grows under them.
#include <gtest/gtest.h>

#include <string>

#include "rpttext.h"

namespace {

std::string Ascii(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += char(s.Str_Get_Char(i));
  return out;
}

TEST(RptTextBuf, TextsOfEveryKindPutAtOnce) {
  static const char kNarrow[] = "narrow";
  static const UniChar kWide[] = {'w', 'i', 'd', 'e'};
  cStr owned("owned"), narrow, wide, empty;
  narrow.Str_Ref_Data(0, nullptr, 0, kNarrow, 6);
  wide.Str_Ref_Data(2, nullptr, 0, kWide, 8);
  RptTextBuf b;
  std::string want;
  for (int i = 0; i < 200; ++i) {
    for (const cStr *s : {&owned, &narrow, &empty, &wide}) b.Put_Str(*s);
    b.Put('|');
    want += "ownednarrowwide|";
  }
  EXPECT_EQ(b.Len(), int32_t(want.size()));
  cStr out;
  ASSERT_TRUE(b.To_Str(&out));
  EXPECT_EQ(Ascii(out), want);
}

}  // namespace
