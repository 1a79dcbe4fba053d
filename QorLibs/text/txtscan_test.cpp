// Tests of the token scanner and the numeric checks.
#include "txtscan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numfmt.h"

namespace {

std::u16string Txtscan_U(const cStr &s) {
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += s.Str_Get_Char(i);
  return out;
}


struct Tok {
  std::string text;
  int16_t result;
  bool operator==(const Tok &o) const { return text == o.text && result == o.result; }
};

std::ostream &operator<<(std::ostream &os, const Tok &t) {
  return os << "[" << t.text << "," << t.result << "]";
}

// Every token up to and including the first Tok_End or Tok_None.
std::vector<Tok> Scan_All(const cStr &aSrc, int16_t aMode, bool aBraces, bool aQuotes, bool aFields,
                          bool aLines) {
  std::vector<Tok> out;
  int32_t pos = 0;
  for (int guard = 0; guard < 1000; ++guard) {
    cStr tok;
    int16_t r = Str_Next_Token(&aSrc, &pos, aMode, aBraces, aQuotes, aFields, aLines, &tok);
    std::string text;
    for (int32_t i = 0; i < tok.mLen; ++i) text += static_cast<char>(tok.Str_Get_Char(i));
    out.push_back({text, r});
    if (r == Tok_End || r == Tok_None) break;
  }
  return out;
}

}  // namespace

TEST(TxtScan, TokensByModeAndFlags) {
  struct Case {
    const char *text;
    int16_t mode;
    bool braces, quotes, fields, lines;
    std::vector<Tok> want;
  } cases[] = {
      {"a\t\tb", 1, false, false, true, false, {{"a", 1}, {"", 1}, {"b", 4}}},
      {"a\t\tb", 1, false, false, false, false, {{"a", 1}, {"b", 4}}},
      {"\"x, y\"\tz", 1, false, true, false, false, {{"x, y", 1}, {"z", 4}}},
      {"line1\r\nline2\r\n", 0, false, false, false, false, {{"line1", 3}, {"line2", 4}}},
      {"12ab", 4, false, false, false, false, {{"12", 5}, {"ab", 4}}},
      {"", 1, false, false, false, false, {{"", 6}}},
      {"\"abc", 2, false, true, false, false, {{"abc", 4}}},
      {"\"a\"\"b\",c", 2, false, true, false, false, {{"a\"\"b", 1}, {"c", 4}}},
      {"\"a\"b", 2, false, true, false, false, {{"a\"b", 4}}},
      // A quote inside a quoted field that does not end it keeps the field
      // quoted: the separators after it are text.
      {"\"a\"\"\tb\"\tc", 1, false, true, false, false, {{"a\"\"\tb", 1}, {"c", 4}}},
      {"\"a\"b,c\",d", 2, false, true, false, false, {{"a\"b,c", 1}, {"d", 4}}},
      {"\"\",c", 2, false, true, true, false, {{"", 1}, {"c", 4}}},
      {"\"\",c,d", 2, false, true, false, false, {{"c", 1}, {"d", 4}}},
      {"ab\"c\"\td", 1, false, true, false, false, {{"ab\"c\"", 1}, {"d", 4}}},
      {"\"q\"", 1, false, false, false, false, {{"\"q\"", 4}}},
      {"a\r\rb", 0, false, false, false, true, {{"a", 3}, {"", 3}, {"b", 4}}},
      {"a\r\rb", 0, false, false, false, false, {{"a", 3}, {"b", 4}}},
      {"a\nb", 0, false, false, false, false, {{"a", 2}, {"b", 4}}},
      {"\r\n\r\n", 0, false, false, false, false, {{"", 4}}},
      {"hello, world-wide.x!", 3, false, false, false, false, {{"hello", 1}, {" world-wide.x", 4}}},
      {"ab{c}d", 3, true, false, false, false, {{"ab", 1}, {"d", 4}}},
      {"a{", 3, false, false, true, false, {{"a", 1}, {"", 4}}},
      {"  12 ab", 4, false, false, false, false, {{"12", 5}, {"ab", 4}}},
      {"don't stop", 5, false, false, false, false, {{"don't", 5}, {"stop", 4}}},
      {"{skip\tme}a\tb", 1, true, false, false, false, {{"a", 1}, {"b", 4}}},
      {"a,b", 1, false, false, false, false, {{"a,b", 4}}},
      {"a,b", 7, false, false, false, false, {{"a,b", 4}}},
      // A delimiter or line end that is the text's last character ends the
      // last token: the text ended after it.
      {"Deck\t12\t", 1, false, false, true, true, {{"Deck", 1}, {"12", 4}}},
      {"Deck\t12\r\n", 1, false, false, true, true, {{"Deck", 1}, {"12", 4}}},
      {"a\t\t", 1, false, false, true, true, {{"a", 1}, {"", 4}}},
      {"a,\"b\",", 2, false, true, true, true, {{"a", 1}, {"b", 4}}},
      {"a\n\n", 0, false, false, false, true, {{"a", 4}}},
      {"a\r\r", 0, false, false, false, true, {{"a", 3}, {"", 4}}},
      // Long unquoted fields run to their separator or line end whatever they hold.
      {"ab\tc\"d,efg\nh,\"i\"\r\nj", 2, false, true, false, false,
       {{"ab\tc\"d", 1}, {"efg", 2}, {"h", 1}, {"i", 3}, {"j", 4}}},
  };
  for (const Case &c : cases) {
    cStr src(c.text);
    EXPECT_EQ(Scan_All(src, c.mode, c.braces, c.quotes, c.fields, c.lines), c.want)
        << "text '" << c.text << "' mode " << c.mode;
  }
}

TEST(TxtScan, TokenRefersIntoTheSourceAndThePositionAdvances) {
  cStr src("line1\r\nline2");
  int32_t pos = 0;
  cStr tok;
  EXPECT_EQ(Str_Next_Token(&src, &pos, 0, false, false, false, false, &tok), Tok_CR);
  EXPECT_EQ(pos, 7);
  EXPECT_EQ(tok.mOwner, 0);
  EXPECT_EQ(tok.mText, src.mText);
  EXPECT_EQ(Txtscan_U(tok), u"line1");
  EXPECT_EQ(Str_Next_Token(&src, &pos, 0, false, false, false, false, &tok), Tok_End);
  EXPECT_EQ(Txtscan_U(tok), u"line2");
  EXPECT_EQ(Str_Next_Token(&src, &pos, 0, false, false, false, false, &tok), Tok_None);
  EXPECT_EQ(tok.mLen, 0);
  pos = 99;
  EXPECT_EQ(Str_Next_Token(&src, &pos, 0, false, false, false, false, &tok), Tok_None);
  pos = -4;
  EXPECT_EQ(Str_Next_Token(&src, &pos, 0, false, false, false, false, &tok), Tok_CR);
  EXPECT_EQ(Txtscan_U(tok), u"line1");

  // A 1-byte text held elsewhere gives 1-byte tokens pointing into it.
  static const char kText[] = "x\ty";
  cStr ref;
  ref.Str_Ref_Data(0, nullptr, 0, kText, 3);
  pos = 0;
  EXPECT_EQ(Str_Next_Token(&ref, &pos, 1, false, false, false, false, &tok), Tok_Delim);
  EXPECT_EQ(tok.mWidth, 0);
  EXPECT_EQ(Txtscan_U(tok), u"x");
  EXPECT_EQ(Str_Next_Token(&ref, &pos, 1, false, false, false, false, &tok), Tok_End);
  EXPECT_EQ(tok.Str_Text_Ptr(), kText + 2);
}

// Any text, any mode and flags: every call advances or ends the scan.
TEST(TxtScan, EveryScanEnds) {
  const char alphabet[] = "a1\t\",{}\r\n -'.(";
  uint32_t seed = 12345;
  for (int round = 0; round < 400; ++round) {
    std::string text;
    int n = round % 23;
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      text += alphabet[(seed >> 16) % (sizeof alphabet - 1)];
    }
    cStr src(text.c_str());
    for (int16_t mode = 0; mode <= 5; ++mode)
      for (int flags = 0; flags < 16; ++flags) {
        int32_t pos = 0, calls = 0;
        for (;;) {
          cStr tok;
          int32_t before = pos;
          int16_t r = Str_Next_Token(&src, &pos, mode, flags & 1, flags & 2, flags & 4, flags & 8, &tok);
          ASSERT_LE(tok.mLen, src.mLen);
          if (r == Tok_End || r == Tok_None) break;
          ASSERT_GT(pos, before) << text << " mode " << mode << " flags " << flags;
          ASSERT_LT(++calls, 100);
        }
      }
  }
}

// Delimited text without braces scans the same with braces skipped, which
// takes every field character by character, as without, where a plain
// field runs on eight 2-byte characters at a time: 1- and 2-byte text of
// every length up to past several runs, quotes and empty fields kept or not.
TEST(TxtScan, PlainFieldsScanAsCharacterByCharacter) {
  const char16_t alphabet[] = u"a1\t,\"\r\n \u20ac\u00e9\u0001\u000e";
  uint32_t seed = 99;
  for (int round = 0; round < 600; ++round) {
    std::u16string text;
    const int n = round % 41;
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      // mostly letters, so that runs are long enough to cross eight
      text += (seed >> 16) % 3 ? char16_t(u'b' + (seed >> 20) % 20) : alphabet[(seed >> 18) % (sizeof alphabet / 2 - 1)];
    }
    std::string narrow;
    for (char16_t c : text) narrow += char(c < 256 ? c : 'x');
    cStr wide, bytes;
    wide.Str_Set_WChars(reinterpret_cast<const UniChar *>(text.data()), int32_t(text.size()));
    bytes.Str_Ref_Data(0, nullptr, 0, narrow.data(), int32_t(narrow.size()));
    for (const cStr *src : {&wide, &bytes})
      for (int16_t mode = 1; mode <= 2; ++mode)
        for (int flags = 0; flags < 8; ++flags) {
          int32_t pos[2] = {0, 0};
          for (int calls = 0; calls < 100; ++calls) {
            cStr tok[2];
            int16_t r[2];
            for (int braces = 0; braces < 2; ++braces)
              r[braces] = Str_Next_Token(src, &pos[braces], mode, braces, flags & 1, flags & 2, flags & 4, &tok[braces]);
            ASSERT_EQ(r[0], r[1]) << round << " mode " << mode << " flags " << flags;
            ASSERT_EQ(pos[0], pos[1]) << round << " mode " << mode << " flags " << flags;
            ASSERT_EQ(Txtscan_U(tok[0]), Txtscan_U(tok[1])) << round << " mode " << mode << " flags " << flags;
            if (r[0] == Tok_End || r[0] == Tok_None) break;
          }
        }
  }
}

TEST(TxtScan, DecimalAndNumericText) {
  struct Dec {
    const char *text;
    bool want;
  } decs[] = {{"", true}, {"123", true}, {"1.5", true}, {".", true}, {"1.2.3", false},
              {"-1", false}, {"1 2", false}};
  for (const Dec &d : decs) {
    cStr s(d.text);
    EXPECT_EQ(Str_Is_Decimal(&s), d.want) << d.text;
  }

  NumFmt_Set_Dflt_Syms();
  struct Num {
    const char *text;
    bool sign, want;
  } nums[] = {
      {"(1,234.50)", true, true}, {"(1,234.50)", false, false}, {"1.2.3", true, false},
      {"5%%", true, false},       {"12)3", true, false},         {"", false, true},
      {"-12", true, true},        {"1-2", true, false},          {"--1", true, false},
      {"$ 1 000", false, true},   {"12a", true, false},          {"12%", false, true},
  };
  for (const Num &c : nums) {
    cStr s(c.text);
    EXPECT_EQ(Str_Is_Numeric_Text(&s, c.sign), c.want) << c.text;
  }
  mDecSep.Str_Set_CStr(",");
  mThouSep.Str_Set_CStr(".'");
  mCurSep[1].Str_Set_CStr("EU");
  cStr s("1.234'5,6 EU");
  EXPECT_TRUE(Str_Is_Numeric_Text(&s, false));
  s.Str_Set_CStr("1,2,3");
  EXPECT_FALSE(Str_Is_Numeric_Text(&s, false));
  NumFmt_Set_Dflt_Syms();
}
