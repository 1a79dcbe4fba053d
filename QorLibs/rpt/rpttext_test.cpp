// The appending text buffer: texts of either width, referencing or owned,
// put at once while the block grows under them.
#include <gtest/gtest.h>

#include <string>

#include "rpttext.h"

namespace {

std::string Rpttext_Ascii(const cStr &s) {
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
  EXPECT_EQ(Rpttext_Ascii(out), want);
}

// A text handed over whole: the string owns it, edits it like any other,
// and the buffer starts again empty.
TEST(RptTextBuf, TextMovedToAStringWithoutACopy) {
  RptTextBuf b;
  b.Reserve(1000);
  std::string want;
  for (int i = 0; i < 100; ++i) {
    b.Put_CStr("abc");
    want += "abc";
  }
  cStr out("old text");
  ASSERT_TRUE(b.Move_To_Str(&out));
  EXPECT_EQ(out.mLen, 300);
  EXPECT_EQ(b.Len(), 0);
  out.Str_Append_CStr("!");
  EXPECT_EQ(Rpttext_Ascii(out), want + "!");
  b.Put_CStr("next");
  cStr again;
  ASSERT_TRUE(b.Move_To_Str(&again));
  EXPECT_EQ(Rpttext_Ascii(again), "next");
  RptTextBuf none;
  cStr empty("x");
  EXPECT_TRUE(none.Move_To_Str(&empty));
  EXPECT_EQ(empty.mLen, 0);
}

}  // namespace
