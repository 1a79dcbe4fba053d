// Bar Setup's typed sizes and outline widths: what is stored, what is shown,
// what changes nothing and what is refused instead of wrapping.
#include <gtest/gtest.h>

#include "barsetup.h"
#include "numfmt.h"

namespace {

std::string Text_Of(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += static_cast<char>(s.Str_Get_Char(i));
  return out;
}

TEST(BarSetupEntries, SizesAndOutlineWidths) {
  NumFmt_Set_Dflt_Syms();
  struct Case {
    const char *text;
    BarSetupEntry size, outline;
    int16_t sizeVal, outlineVal;
  } cases[] = {
      {"0.5", BarSetup_Stored, BarSetup_Stored, 0, 50},
      {"7", BarSetup_Stored, BarSetup_Stored, 7, 700},
      {"2.999", BarSetup_Stored, BarSetup_Stored, 2, 299},   // truncated
      {"", BarSetup_Stored, BarSetup_Stored, 0, 0},
      {"  ", BarSetup_Stored, BarSetup_Stored, 0, 0},
      {"wide", BarSetup_NotNum, BarSetup_NotNum, -9, -9},
      {"327.67", BarSetup_Stored, BarSetup_Stored, 327, 32767},
      {"327.68", BarSetup_Stored, BarSetup_Invalid, 327, -9},   // its hundredths pass 32,767
      {"32767", BarSetup_Stored, BarSetup_Invalid, 32767, -9},
      {"32768", BarSetup_Invalid, BarSetup_Invalid, -9, -9},    // never wrapped to a negative size
      {"70000", BarSetup_Invalid, BarSetup_Invalid, -9, -9},
      {"-1", BarSetup_Invalid, BarSetup_Invalid, -9, -9},
  };
  for (const Case &c : cases) {
    cStr text(c.text);
    int16_t size = -9, outline = -9;
    EXPECT_EQ(BarSetup_Parse_Size(&text, &size), c.size) << c.text;
    EXPECT_EQ(size, c.sizeVal) << c.text;
    EXPECT_EQ(BarSetup_Parse_Outline(&text, &outline), c.outline) << c.text;
    EXPECT_EQ(outline, c.outlineVal) << c.text;
  }
  const struct {
    int16_t hundredths;
    const char *shown;
  } shown[] = {{50, "0.50"}, {0, "0.00"}, {25, "0.25"}, {100, "1.00"}, {32767, "327.67"}};
  for (auto s : shown) {
    cStr out;
    BarSetup_Format_Outline(s.hundredths, &out);
    EXPECT_EQ(Text_Of(out), s.shown) << s.hundredths;
  }
}

}  // namespace
