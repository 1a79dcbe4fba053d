// Tests of the string class, its raw character functions, the locale
// comparison and search, and the cStr trace calls.
#include "str.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bugstr.h"
#include "datestl.h"
#include "datetime.h"
#include "docfmt_testutil.h"
#include "numfmt.h"
#include "os.h"
#include "rwbf.h"
#include "swap.h"

namespace {

std::u16string Str_U(const cStr &s) {
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += s.Str_Get_Char(i);
  return out;
}

std::u16string Str_U(const char *a) {
  std::u16string out;
  while (*a) out += static_cast<unsigned char>(*a++);
  return out;
}

// Captures trace lines while the debug mode is on.
std::vector<std::string> gLines;
void Capture(const char *aLine) { gLines.push_back(aLine); }

struct TraceOn {
  TraceOn() {
    gLines.clear();
    wBugMode = 1;
    BugMon_Set_Sink(Capture);
  }
  ~TraceOn() {
    wBugMode = 0;
    BugMon_Set_Sink(nullptr);
  }
};

struct SwapOn {
  explicit SwapOn(bool on) : mOld(wSwap) { wSwap = on; }
  ~SwapOn() { wSwap = mOld; }
  uint8_t mOld;
};

cMemRWBf *Str_Buf_With(const std::vector<uint8_t> &aBytes) {
  return Test_Doc_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
}

std::vector<uint8_t> Str_Written(cMemRWBf *aBuf) {
  return std::vector<uint8_t>(aBuf->mData, aBuf->mData + aBuf->mEnd);
}

}  // namespace

TEST(Str, OwnedTextIsTwoByteWhateverItWasGiven) {
  cStr s;
  EXPECT_EQ(s.mWidth, 2);
  EXPECT_EQ(s.mOwner, 1);
  s.Str_Set_CStr("abc");
  EXPECT_EQ(s.mWidth, 2);
  EXPECT_EQ(s.mLen, 3);
  EXPECT_EQ(s.mBytes, 6);
  EXPECT_EQ(Str_U(s), Str_U("abc"));
  s.Str_Set_Bytes("xy\0z", 4);
  EXPECT_EQ(s.mLen, 4);
  EXPECT_EQ(s.Str_Get_Char(2), 0);
  s.Str_Set_Data(nullptr, 0, "abcde", 3, 2);   // an odd byte count keeps whole characters
  EXPECT_EQ(s.mLen, 1);
  EXPECT_EQ(s.mBytes, 2);
  const uint8_t pstr[] = {3, 'p', 'q', 'r', 's'};
  s.Str_Set_PStr(pstr);
  EXPECT_EQ(Str_U(s), Str_U("pqr"));
  s.Str_Set_PStr(nullptr);
  EXPECT_EQ(s.mLen, 0);
}

// 8-bit text longer than the pieces it is widened in, with 7-bit pieces
// between pieces holding the code page's 0x80..0x9F, gives each character
// as it gives it alone; a room shorter than the text ends it there.
TEST(Str, ALongEightBitTextIsWidenedAsItsCharactersAlone) {
  std::string text;
  for (int i = 0; i < 3 * 4096 + 17; ++i) text += char((i / 4096) % 2 ? 'a' + i % 26 : (i * 7) % 256);
  text[4096 * 3 + 3] = char(0x80);
  std::vector<UniChar> whole(text.size() + 1, 0xFFFF);
  ASSERT_EQ(Os_Narrow_To_Wide(text.data(), text.size(), whole.data(), text.size()), text.size());
  EXPECT_EQ(whole.back(), 0xFFFF);
  for (size_t i = 0; i < text.size(); ++i) {
    UniChar alone = 0;
    ASSERT_EQ(Os_Narrow_To_Wide(&text[i], 1, &alone, 1), 1u);
    ASSERT_EQ(whole[i], alone) << i;
  }
  EXPECT_EQ(whole[4096 * 3 + 3], 0x20AC);
  EXPECT_EQ(whole[1], 7);
  std::vector<UniChar> part(5000, 0xFFFF);
  EXPECT_EQ(Os_Narrow_To_Wide(text.data(), text.size(), part.data(), 4097), 4097u);
  EXPECT_EQ(part[4096], whole[4096]);
  EXPECT_EQ(part[4097], 0xFFFF);
}

TEST(Str, SetANSIKeepsTo255Characters) {
  std::string longer(300, 'a');
  cStr s;
  s.Str_Set_ANSI(longer.c_str());
  EXPECT_EQ(s.mLen, 255);
  s.Str_Set_ANSI(longer.c_str(), 256);
  EXPECT_EQ(s.mLen, 0);
  s.Str_Set_ANSI(longer.c_str(), 255);
  EXPECT_EQ(s.mLen, 255);
  s.Str_Set_ANSI_N("hello", 4);
  EXPECT_EQ(Str_U(s), Str_U("hell"));
}

TEST(Str, ReferenceIsReadOnlyUntilAssigned) {
  static const char kText[] = "hello world";
  cStr r;
  r.Str_Ref_Data(0, nullptr, 0, kText, 5);
  EXPECT_EQ(r.mOwner, 0);
  EXPECT_EQ(r.mWidth, 0);
  EXPECT_EQ(r.mLen, 5);
  EXPECT_EQ(r.Str_Text_Ptr(), kText);
  cStr tail("!!");
  r.Str_Insert(&tail, 0);
  r.Str_Append_CStr("x");
  r.Str_Delete(0, 1);
  r.Str_Set_Char(0, 'J');
  r.Str_Trim_Char('h');
  r.Str_Bracket();
  r.Str_Insert_CRLF(1);
  EXPECT_FALSE(r.Str_Cut_At_Char('l', false, true));
  EXPECT_FALSE(r.Str_CR_To_CRLF());
  EXPECT_EQ(Str_U(r), Str_U("hello"));
  EXPECT_EQ(r.mOwner, 0);
  r.Str_Set_CStr("own");
  EXPECT_EQ(r.mOwner, 1);
  EXPECT_EQ(Str_U(r), Str_U("own"));
}

TEST(Str, ExchangeSwapsOwnedAndReferencedText) {
  static const char kText[] = "ref";
  cStr a("owned"), b;
  b.Str_Ref_Data(0, nullptr, 0, kText, 3);
  a.Str_Exchange(&b);
  EXPECT_EQ(a.mOwner, 0);
  EXPECT_EQ(Str_U(a), Str_U("ref"));
  EXPECT_EQ(b.mOwner, 1);
  EXPECT_EQ(Str_U(b), Str_U("owned"));
  a.Str_Exchange(&a);
  EXPECT_EQ(Str_U(a), Str_U("ref"));
}

TEST(Str, SetFromTextInsideItselfIsSafe) {
  cStr s("abcdef");
  cStr part;
  part.Str_Ref_Str(&s);
  EXPECT_EQ(part.Str_Text_Ptr(), s.Str_Text_Ptr());
  part.Str_Ref_Data(2, s.mText, 4, nullptr, 6);   // "cde" inside s's block
  s.Str_Set(&part);
  EXPECT_EQ(Str_U(s), Str_U("cde"));
  s.Str_Set(&s);
  EXPECT_EQ(Str_U(s), Str_U("cde"));
  s.Str_Insert(&s, 1);
  EXPECT_EQ(Str_U(s), Str_U("ccdede"));
  s.Str_Get_Substr(&s, 2, 3);
  EXPECT_EQ(Str_U(s), Str_U("de"));
}

// A string set to texts of its own length keeps its block; a text of
// another length, or one taken from inside the block itself (moved by a
// character), still comes out whole.
TEST(Str, SetAgainToTextsOfOneLengthKeepsTheBlock) {
  cStr s("abcd");
  const Hdl block = s.mText;
  const UniChar same[] = {'w', 'x', 'y', 'z'};
  s.Str_Set_WChars(same, 4);
  EXPECT_EQ(s.mText, block);
  EXPECT_EQ(Str_U(s), Str_U("wxyz"));
  s.Str_Set_Bytes("1234", 4);
  EXPECT_EQ(s.mText, block);
  EXPECT_EQ(Str_U(s), Str_U("1234"));
  s.Str_Set_Data(s.mText, 2, nullptr, 6, 2);   // "234" from its own block: a shorter text
  EXPECT_EQ(Str_U(s), Str_U("234"));
  cStr t("abc");
  t.Str_Set_Data(t.mText, 0, nullptr, 6, 2);   // its own text, same length
  EXPECT_EQ(Str_U(t), Str_U("abc"));
  s.Str_Set_CStr("a longer one");
  EXPECT_EQ(Str_U(s), Str_U("a longer one"));
  EXPECT_EQ(Hdl_Size(s.mText), 24);
}

TEST(Str, EditingTable) {
  struct Case {
    const char *start;
    int op;
    int32_t a, b;
    const char *want;
  };
  enum { Ins, Del, Sub, Chr, Crlf };
  const Case cases[] = {
      {"abc", Ins, Str_End, 0, "abcXY"},  {"abc", Ins, 0, 0, "XYabc"},
      {"abc", Ins, 1, 0, "aXYbc"},        {"abc", Ins, -5, 0, "XYabc"},
      {"", Ins, 3, 0, "XY"},              {"abcdef", Del, 2, Str_End, "ab"},
      {"abcdef", Del, 1, 2, "adef"},      {"abcdef", Del, 4, 2, "abcdef"},
      {"abcdef", Del, -3, 0, "bcdef"},    {"abc", Del, 0, Str_End, ""},
      {"abcdef", Sub, 1, 3, "bcd"},       {"abcdef", Sub, 3, 1, ""},
      {"abcdef", Sub, 4, Str_End, "ef"},  {"abc", Chr, 1, 'Z', "aZc"},
      {"abc", Chr, 3, 'Z', "abc"},        {"abc", Chr, -1, 'Z', "abc"},
      {"ab", Crlf, 1, 0, "a\r\nb"},
  };
  for (const Case &c : cases) {
    cStr s(c.start), xy("XY"), dest("old");
    switch (c.op) {
      case Ins: s.Str_Insert(&xy, c.a); break;
      case Del: s.Str_Delete(c.a, c.b); break;
      case Sub:
        s.Str_Get_Substr(&dest, c.a, c.b);
        EXPECT_EQ(Str_U(s), Str_U(c.start));
        s.Str_Set(&dest);
        break;
      case Chr: s.Str_Set_Char(c.a, static_cast<UniChar>(c.b)); break;
      case Crlf: s.Str_Insert_CRLF(c.a); break;
    }
    EXPECT_EQ(Str_U(s), Str_U(c.want)) << c.start << " op " << c.op << " " << c.a << " " << c.b;
    EXPECT_EQ(s.mBytes, s.mLen * 2);
  }
}

TEST(Str, CharacterEditsAndTails) {
  cStr s("xxabcxx");
  s.Str_Trim_Char('x');
  EXPECT_EQ(Str_U(s), Str_U("abc"));
  s.Str_Set_CStr("xxxx");
  s.Str_Trim_Char('x');
  EXPECT_EQ(s.mLen, 0);

  s.Str_Set_CStr("dir/sub/file.txt");
  cStr t("unchanged");
  EXPECT_EQ(s.Str_Tail_From_Last_Char('/', &t), 7);
  EXPECT_EQ(Str_U(t), Str_U("/file.txt"));
  EXPECT_EQ(s.Str_Tail_From_Char('/', &t), 3);
  EXPECT_EQ(Str_U(t), Str_U("/sub/file.txt"));
  t.Str_Set_CStr("unchanged");
  EXPECT_EQ(s.Str_Tail_From_Char('?', &t), -1);
  EXPECT_EQ(Str_U(t), Str_U("unchanged"));
  cStr needle("SUB");
  EXPECT_EQ(s.Str_Tail_From_Str(&needle, &t), -1);
  EXPECT_EQ(s.Str_Tail_From_Str_NoCase(&needle, &t), 4);
  EXPECT_EQ(Str_U(t), Str_U("sub/file.txt"));

  EXPECT_TRUE(s.Str_Cut_At_Char('/', true, true));
  EXPECT_EQ(Str_U(s), Str_U("dir/sub"));
  EXPECT_TRUE(s.Str_Cut_At_Char('/', false, false));
  EXPECT_EQ(Str_U(s), Str_U("dir/"));
  EXPECT_FALSE(s.Str_Cut_At_Char('?', false, false));

  struct Case {
    bool last, replace, blank;
    const char *want;
  } cases[] = {
      {false, false, false, "aX.b.c"}, {true, false, false, "a.bX.c"},
      {false, true, false, "aXb.c"},   {true, true, true, "a.b Xc"},
      {false, false, true, "a X.b.c"},
  };
  for (const Case &c : cases) {
    cStr v("a.b.c"), x("X");
    v.Str_Insert_At_Char(&x, '.', c.last, c.replace, c.blank);
    EXPECT_EQ(Str_U(v), Str_U(c.want)) << c.want;
  }
  cStr v("abc"), x("X");
  v.Str_Insert_At_Char(&x, '.', false, true, false);
  EXPECT_EQ(Str_U(v), Str_U("abcX"));
  v.Str_Bracket();
  EXPECT_EQ(Str_U(v), Str_U("[abcX]"));
  EXPECT_FALSE(v.Str_Is_Digit_At(-1));
  v.Str_Set_CStr("a1");
  EXPECT_TRUE(v.Str_Is_Digit_At(1));
  EXPECT_EQ(v.Str_Get_Char(2), 0);
}

TEST(Str, ComparisonsLookAtTheFirst255Characters) {
  std::string base(255, 'm');
  cStr a((base + "aaa").c_str()), b((base + "zzz").c_str());
  EXPECT_EQ(a.Str_Cmp(&b), 0);
  EXPECT_EQ(a.Str_Cmp_CStr((base + "q").c_str()), 0);
  EXPECT_EQ(a.Str_CmpN(&b, 1000), 0);
  EXPECT_EQ(a.Str_Cmp_NoCase(&b), 0);
  EXPECT_EQ(a.Str_CmpN_NoCase(&b, 300), 0);
  EXPECT_EQ(a.Str_Find_Char('a'), -1);
  EXPECT_EQ(a.Str_Find_Str(&b), 0);
  EXPECT_EQ(a.Str_Find_Str_NoCase(&b), 0);

  struct Case {
    const char *x, *y;
    int cmp, nocase;
  } cases[] = {
      {"abc", "abc", 0, 0},  {"abc", "abd", -1, -1}, {"abd", "abc", 1, 1},
      {"ab", "abc", -1, -1}, {"", "", 0, 0},         {"", "a", -1, -1},
      {"ABC", "abc", -1, 0}, {"Zeta", "alpha", -1, 1},
  };
  for (const Case &c : cases) {
    cStr x(c.x), y(c.y);
    EXPECT_EQ(x.Str_Cmp(&y), c.cmp) << c.x << " " << c.y;
    EXPECT_EQ(x.Str_Cmp_CStr(c.y), c.cmp);
    std::u16string wy = Str_U(c.y);
    EXPECT_EQ(x.Str_Cmp_WStr(wy.c_str()), c.cmp);
    int nc = x.Str_Cmp_NoCase(&y);
    EXPECT_EQ((nc > 0) - (nc < 0), c.nocase) << c.x << " " << c.y;
    nc = x.Str_Cmp_NoCase_CStr(c.y);
    EXPECT_EQ((nc > 0) - (nc < 0), c.nocase);
  }
  cStr x("abcd"), y("abxy");
  EXPECT_EQ(x.Str_CmpN(&y, 2), 0);
  EXPECT_EQ(x.Str_CmpN(&y, 3), 'c' - 'x');
  EXPECT_EQ(x.Str_CmpN_CStr("ab", 3), 'c');
  EXPECT_EQ(x.Str_CmpN_NoCase_CStr("ABCZ", 3), 0);
  EXPECT_LT(x.Str_CmpN_NoCase_WStr(u"ABCZ", 4), 0);
  EXPECT_EQ(x.Str_CmpN_WStr(u"abcd", 10), 0);
  EXPECT_EQ(x.Str_Cmp(nullptr), 1);
}

TEST(Str, FindsAndLocaleComparison) {
  cStr s("abcabc"), sub("CA"), none("zz");
  EXPECT_EQ(s.Str_Find_Char('c'), 2);
  EXPECT_EQ(s.Str_Find_Last_Char('c'), 5);
  EXPECT_EQ(s.Str_Find_Char('z'), -1);
  EXPECT_EQ(s.Str_Find_Str(&sub), -1);
  EXPECT_EQ(s.Str_Find_Str_NoCase(&sub), 2);
  EXPECT_EQ(s.Str_Find_Str(&none), -1);
  cStr empty;
  EXPECT_EQ(s.Str_Find_Str(&empty), -1);

  cStr a("abc"), b("abd"), upper("ABC");
  EXPECT_EQ(a.Str_Compare_Locale(&b, false), -1);
  EXPECT_EQ(b.Str_Compare_Locale(&a, false), 1);
  EXPECT_EQ(a.Str_Compare_Locale(&upper, true), 0);
  EXPECT_EQ(empty.Str_Compare_Locale(&empty, false), 0);
  EXPECT_EQ(empty.Str_Compare_Locale(&a, false), -1);
  EXPECT_TRUE(Text_Equal(u"abc", 6, u"ABC", 6, true));

  const UniChar *text = u"needle in a haystack needle";
  int32_t off = 0;
  EXPECT_TRUE(Text_Search(u"needle", 12, text, 54, 0, false, &off));
  EXPECT_EQ(off, 0);
  EXPECT_TRUE(Text_Search(u"NEEDLE", 12, text, 54, 1, true, &off));
  EXPECT_EQ(off, 42);
  EXPECT_FALSE(Text_Search(u"hay", 6, text, 54, 2, false, &off));
  EXPECT_FALSE(Text_Search(u"", 0, text, 54, 0, false, &off));
  EXPECT_FALSE(Text_Search(text, 54, u"a", 2, 0, false, &off));
  EXPECT_FALSE(Text_Search(u"a", 2, nullptr, 0, 0, false, &off));
}

TEST(Str, CopiesOutNeverPassTheirSize) {
  cStr s;
  const UniChar wide[] = {'a', 0x263A, 'c', 'd'};
  s.Str_Set_WChars(wide, 4);
  char bytes[8];
  memset(bytes, 'Z', sizeof bytes);
  EXPECT_EQ(s.Str_Copy_To_Bytes(bytes, 2, true), 2);
  EXPECT_EQ(std::string(bytes, 4), std::string("a*\0Z", 4));
  EXPECT_EQ(s.Str_Copy_To_Bytes(bytes, 10, false), 4);
  UniChar w[6];
  for (UniChar &c : w) c = 'Z';
  EXPECT_EQ(s.Str_Copy_To_Wide(w, 3, true), 3);
  EXPECT_EQ(w[1], 0x263A);
  EXPECT_EQ(w[3], 0);
  EXPECT_EQ(w[4], 'Z');

  char ansi[4];
  memset(ansi, 'Z', sizeof ansi);
  cStr longer("abcdefgh");
  EXPECT_EQ(longer.Str_To_ANSI(ansi, 3), 2);
  EXPECT_EQ(std::string(ansi, 4), std::string("ab\0Z", 4));
  cStr empty;
  memset(ansi, 'Z', sizeof ansi);
  empty.Str_To_ANSI(ansi, 4);
  EXPECT_EQ(std::string(ansi, 3), std::string("\0\0Z", 3));
  EXPECT_EQ(longer.Str_To_ANSI(ansi, 0), 0);

  uint8_t p[5];
  memset(p, 'Z', sizeof p);
  EXPECT_EQ(longer.Str_To_PStr(p, 3), 3);
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(p[3], 'c');
  EXPECT_EQ(p[4], 'Z');
  UniChar counted[4];
  EXPECT_EQ(longer.Str_To_Counted_WStr(counted, 3), 3);
  EXPECT_EQ(counted[0], 3);
  EXPECT_EQ(counted[3], 'c');

  Hdl wb = longer.Str_To_Wide_Block(nullptr);
  ASSERT_NE(wb, nullptr);
  EXPECT_EQ(Hdl_Size(wb), 16);
  Hdl bb = longer.Str_To_Byte_Block(wb);
  ASSERT_NE(bb, nullptr);
  EXPECT_EQ(Hdl_Size(bb), 8);
  EXPECT_EQ(memcmp(bb, "abcdefgh", 8), 0);
  Disp_Hdl(bb);
}

// The digits written without the C library must match it exactly, at the
// awkward spots too: halves, near-halves, carries, tiny negatives, the edge of
// the fixed form.
TEST(Str, DoubleDigitsMatchTheLibrary) {
  cStr s;
  std::vector<double> vals = {0,        -0.0,     0.5,       1.5,     2.5,       0.125,   -0.125,
                              0.005,    1.005,    2.675,     9.995,   99.995,    999999.5, 0.0049,
                              -0.0049,  123.456,  -123.456,  1e-9,    4398046511.1035, 4398046511104.0,
                              1e14,     -1e14,    99999999999999.99, 0.3,   2.0 / 3.0, 1.0 / 3.0};
  uint64_t seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    double mag = static_cast<double>(seed >> 11) / 9007199254740992.0;   // [0, 1)
    int scale = static_cast<int>((seed >> 3) % 16) - 4;
    double v = mag * std::pow(10.0, scale);
    if (seed & 1) v = -v;
    if (i % 3 == 0) v = std::round(v * 1000.0) / 1000.0;   // short decimals, near-halves
    if (i % 7 == 0) v = std::round(v * 8.0) / 8.0;          // exact halves and eighths
    vals.push_back(v);
  }
  for (double v : vals) {
    for (int32_t dec = 0; dec <= 9; ++dec) {
      char want[64];
      snprintf(want, sizeof want, "%.*f", static_cast<int>(dec), v);
      if (v > 1e14 || v < -1e14) continue;
      s.Str_Set_Double(v, dec);
      ASSERT_EQ(Str_U(s), Str_U(want)) << v << " " << dec;
    }
  }
}

TEST(Str, NumbersToTextAndBack) {
  cStr s;
  struct Out {
    int kind;
    double v;
    int32_t dec;
    const char *want;
  } outs[] = {
      {0, NilShort, 0, ""},       {0, -5, 0, "-5"},          {1, 0, 0, ""},
      {1, 65535, 0, "65535"},     {2, NilLong, 0, ""},       {2, -2147483647.0 - 1, 0, "-2147483648"},
      {3, 1.5, 2, "1.50"},        {3, -0.125, 0, "-0"},      {3, 2e15, 2, "2.00E+15"},
      {3, -2e15, 0, "-2E+15"},    {3, 1e14, 1, "100000000000000.0"},
      {3, 1.25, 42, "1.250000000"}, {3, 3.0, -4, "3"},
  };
  for (const Out &o : outs) {
    switch (o.kind) {
      case 0: s.Str_Set_Short(static_cast<int16_t>(o.v)); break;
      case 1: s.Str_Set_UShort(static_cast<uint16_t>(o.v)); break;
      case 2: s.Str_Set_Long(static_cast<int32_t>(o.v)); break;
      case 3: s.Str_Set_Double(o.v, o.dec); break;
    }
    EXPECT_EQ(Str_U(s), Str_U(o.want)) << o.want;
  }
  s.Str_Set_Bool(true);
  EXPECT_EQ(Str_U(s), Str_U("True"));
  s.Str_Set_CStr("x");
  s.Str_Append_Long(NilLong);
  s.Str_Append_Long(-7);
  EXPECT_EQ(Str_U(s), Str_U("x-7"));

  struct In {
    const char *text;
    int32_t lng;
    int16_t shrt;
    uint16_t ushrt;
    double dbl;
  } ins[] = {
      {"", NilLong, NilShort, 0, NilDouble},
      {" 12ab", 12, 12, 12, 12.0},
      {"abc", 0, 0, 0, 0.0},
      {"-70000", -70000, static_cast<int16_t>(-70000), static_cast<uint16_t>(-70000), -70000.0},
      {"\t+3.75e2x", 3, 3, 3, 375.0},
      {"99999999999999999999", MaxLong, -1, 65535, 1e20},
      {"-99999999999999999999", -2147483647 - 1, 0, 0, -1e20},
      {"inf", 0, 0, 0, 0.0},
      {"1e", 1, 1, 1, 1.0},
      {".5", 0, 0, 0, 0.5},
  };
  for (const In &c : ins) {
    s.Str_Set_CStr(c.text);
    EXPECT_EQ(s.Str_Get_Long(), c.lng) << c.text;
    EXPECT_EQ(s.Str_Get_Short(), c.shrt) << c.text;
    EXPECT_EQ(s.Str_Get_UShort(), c.ushrt) << c.text;
    EXPECT_DOUBLE_EQ(s.Str_Get_Double(), c.dbl) << c.text;
  }
  // Only the first 31 characters are read.
  s.Str_Set_CStr((std::string(31, ' ') + "7").c_str());
  EXPECT_EQ(s.Str_Get_Long(), 0);
  s.Str_Set_CStr((std::string(29, ' ') + "75").c_str());
  EXPECT_EQ(s.Str_Get_Long(), 75);
  s.Str_Set_CStr((std::string(30, ' ') + "75").c_str());
  EXPECT_EQ(s.Str_Get_Long(), 7);
}

TEST(Str, TextOfStoredValues) {
  NumFmt_Set_Dflt_Syms();
  cStr s;
  double d = 1234.5;
  s.Str_Set_DTyp_Val(DTyp_Double, nullptr, 0, &d, 8);
  EXPECT_EQ(Str_U(s), Str_U("1,234.50"));
  d = NilDouble;
  s.Str_Set_DTyp_Val(DTyp_Double, nullptr, 0, &d, 8);
  EXPECT_EQ(s.mLen, 0);
  int32_t l = -42;
  Hdl h = Hdl_New(8);
  memcpy(h + 4, &l, 4);
  s.Str_Set_DTyp_Val(DTyp_Long, h, 4, nullptr, 4);
  EXPECT_EQ(Str_U(s), Str_U("-42"));
  s.Str_Set_DTyp_Val(DTyp_Long, h, 4, nullptr, 3);   // too short for its type
  EXPECT_EQ(s.mLen, 0);
  Disp_Hdl(h);
  int16_t sh = NilShort;
  s.Str_Set_DTyp_Val(DTyp_Short, nullptr, 0, &sh, 2);
  EXPECT_EQ(s.mLen, 0);
  uint16_t us = 9;
  s.Str_Set_DTyp_Val(DTyp_UShort, nullptr, 0, &us, 2);
  EXPECT_EQ(Str_U(s), Str_U("9"));
  s.Str_Set_DTyp_Val(DTyp_Text, nullptr, 0, u"hi", 4);
  EXPECT_EQ(Str_U(s), Str_U("hi"));
}

// A stored date reads as a date in built-in style 3 and a stored time by
// the current time style; each text reads back as the same value (a search
// key is carried over a field's change of type this way).
TEST(Str, TextOfStoredDatesAndTimes) {
  DateTime_Set_Dflts();
  cStr s, want;
  const int32_t day = Date_MDY_To_DayNum(3, 14, 2024);
  s.Str_Set_DTyp_Val(DTyp_Date, nullptr, 0, &day, 4);
  Date_To_Str(day, &want, 0, 3);
  EXPECT_GT(s.mLen, 0);
  EXPECT_EQ(Str_U(s), Str_U(want));
  int32_t dayBack = 0;
  EXPECT_TRUE(Date_From_Str(&s, &dayBack));
  EXPECT_EQ(dayBack, day);

  const int16_t mins = 14 * 60 + 5;
  Hdl h = Hdl_New(4);
  memcpy(h + 2, &mins, 2);
  s.Str_Set_DTyp_Val(DTyp_Time, h, 2, nullptr, 2);
  Disp_Hdl(h);
  Time_To_Str(mins, &want, static_cast<int16_t>(wTimeStl.mClock));
  EXPECT_GT(s.mLen, 0);
  EXPECT_EQ(Str_U(s), Str_U(want));
  int16_t minsBack = 0;
  EXPECT_TRUE(Time_From_Str(&s, &minsBack, static_cast<int16_t>(wTimeStl.mClock)));
  EXPECT_EQ(minsBack, mins);

  // The nil values and values too short for their type give no text.
  const int32_t nilDay = NilLong;
  const int16_t nilMins = NilShort;
  s.Str_Set_DTyp_Val(DTyp_Date, nullptr, 0, &nilDay, 4);
  EXPECT_EQ(s.mLen, 0);
  s.Str_Set_DTyp_Val(DTyp_Date, nullptr, 0, &day, 3);
  EXPECT_EQ(s.mLen, 0);
  s.Str_Set_DTyp_Val(DTyp_Time, nullptr, 0, &nilMins, 2);
  EXPECT_EQ(s.mLen, 0);
  s.Str_Set_DTyp_Val(DTyp_Time, nullptr, 0, &mins, 1);
  EXPECT_EQ(s.mLen, 0);
}

TEST(Str, StreamGoldenBytesInBothOrders) {
  const std::vector<uint8_t> little = {1, 0, 4, 0, 0, 0, 'A', 0, 0xA9, 0x03};
  const std::vector<uint8_t> big = {0, 1, 0, 0, 0, 4, 0, 'A', 0x03, 0xA9};
  const UniChar chars[] = {'A', 0x03A9};
  cStr s;
  s.Str_Set_WChars(chars, 2);
  cMemRWBf *out = MemRWBf_Make(4, true);
  ASSERT_EQ(s.Str_PutTo_RWBf(out), 0);
  EXPECT_EQ(Str_Written(out), little);
  Disp_Obj(out);

  for (bool swapped : {false, true}) {
    SwapOn swap(swapped);
    cMemRWBf *in = Str_Buf_With(swapped ? big : little);
    cStr r("before");
    ASSERT_EQ(r.Str_GetFrom_RWBf(in), 0);
    EXPECT_EQ(r.mLen, 2);
    EXPECT_EQ(r.Str_Get_Char(0), 'A');
    EXPECT_EQ(r.Str_Get_Char(1), 0x03A9);
    Disp_Obj(in);
  }
  // A referenced 1-byte string is stored as 2-byte text too; an empty one as a 0 count.
  cStr ref;
  ref.Str_Ref_Data(0, nullptr, 0, "ok", 2);
  cStr empty;
  out = MemRWBf_Make(4, true);
  ASSERT_EQ(ref.Str_PutTo_RWBf(out), 0);
  ASSERT_EQ(empty.Str_PutTo_RWBf(out), 0);
  EXPECT_EQ(Str_Written(out), (std::vector<uint8_t>{1, 0, 4, 0, 0, 0, 'o', 0, 'k', 0, 1, 0, 0, 0, 0, 0}));
  cMemRWBf *in = Str_Buf_With(Str_Written(out));
  cStr a, b("x");
  EXPECT_EQ(a.Str_GetFrom_RWBf(in), 0);
  EXPECT_EQ(b.Str_GetFrom_RWBf(in), 0);
  EXPECT_EQ(Str_U(a), Str_U("ok"));
  EXPECT_EQ(b.mLen, 0);
  Disp_Obj(in);
  Disp_Obj(out);
}

TEST(Str, HostileStreamsFailAndLeaveTheStringAlone) {
  const std::vector<uint8_t> good = {1, 0, 6, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0};
  for (size_t cut = 0; cut < good.size(); ++cut) {
    cMemRWBf *in = Str_Buf_With(std::vector<uint8_t>(good.begin(), good.begin() + cut));
    cStr s("keep");
    EXPECT_NE(s.Str_GetFrom_RWBf(in), 0) << cut;
    EXPECT_EQ(Str_U(s), Str_U("keep"));
    Disp_Obj(in);
  }
  const std::vector<std::vector<uint8_t>> bad = {
      {1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0},        // negative count
      {1, 0, 3, 0, 0, 0, 'a', 0, 'b'},               // odd count
      {1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0},        // far more than is there
      {1, 0, 8, 0, 0, 0, 'a', 0, 'b', 0},            // more than is there
  };
  for (const auto &bytes : bad) {
    cMemRWBf *in = Str_Buf_With(bytes);
    cStr s("keep");
    EXPECT_EQ(s.Str_GetFrom_RWBf(in), ErrStream);
    EXPECT_EQ(in->mErr, ErrStream);
    EXPECT_EQ(Str_U(s), Str_U("keep"));
    Disp_Obj(in);
  }
  // The heap refusing the text block is a clean error too.
  cMemRWBf *in = Str_Buf_With(good);
  cStr s("keep");
  Os_Fault_Set(Os_Fault_Alloc, 1);
  EXPECT_EQ(s.Str_GetFrom_RWBf(in), ErrStream);
  Os_Fault_Clear();
  EXPECT_EQ(Str_U(s), Str_U("keep"));
  Disp_Obj(in);
}

TEST(Str, ByteOrderMarks) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::u16string want;
    uint8_t width;
  } cases[] = {
      {{0xFF, 0xFE, 'h', 0, 'i', 0}, u"hi", 2},
      {{0xFE, 0xFF, 0, 'h', 0, 'i'}, u"hi", 2},
      {{'h'}, u"h", 0},
      {{'h', 'i', '!'}, u"hi!", 0},
      {{0xFF, 0xFE}, u"", 2},
  };
  for (const Case &c : cases) {
    for (bool copy : {true, false}) {
      Hdl h = Hdl_New(static_cast<int32_t>(c.bytes.size()) + 1);
      memcpy(h + 1, c.bytes.data(), c.bytes.size());   // an odd offset on purpose
      cStr s;
      s.Str_Set_Text_BOM(h, 1, nullptr, static_cast<int32_t>(c.bytes.size()), copy);
      EXPECT_EQ(Str_U(s), c.want);
      EXPECT_EQ(s.mOwner, copy ? 1 : 0);
      if (!copy) {
        EXPECT_EQ(s.mWidth, c.width);
      }
      s.Str_Clear();
      Disp_Hdl(h);
    }
  }
  cStr s("x");
  s.Str_Set_Text_BOM(nullptr, 0, nullptr, 0, true);
  EXPECT_EQ(s.mLen, 0);
}

TEST(Str, LineBreaksForTheClipboard) {
  cStr s;
  s.Str_Set_WChars(u"a\rb\r\nc\r", 7);
  EXPECT_TRUE(s.Str_CR_To_CRLF());
  EXPECT_EQ(Str_U(s), std::u16string(u"a\r\nb\r\nc\r\n"));
  s.Str_CRLF_To_CR();
  EXPECT_EQ(Str_U(s), std::u16string(u"a\rb\rc\r"));
  s.Str_Set_CStr("no breaks");
  EXPECT_FALSE(s.Str_CR_To_CRLF());
  s.Str_Set_WChars(u"\n\r\n\n", 4);
  s.Str_CRLF_To_CR();
  EXPECT_EQ(Str_U(s), std::u16string(u"\n\r\n"));

  // Until the clipboard stands, it answers "not found".
  s.Str_Set_CStr("a\rb");
  EXPECT_FALSE(s.Str_Put_Scrap());
  EXPECT_EQ(Str_U(s), std::u16string(u"a\rb"));
  EXPECT_FALSE(cStr::Str_Scrap_Has_Text());
  EXPECT_FALSE(s.Str_Get_Scrap());
  EXPECT_EQ(s.mLen, 0);
}

TEST(Str, ResourceStringsAndListItems) {
  cStr s("x");
  EXPECT_TRUE(s.Str_Get_ResStr(100, 1));   // the single-instance prefix
  EXPECT_EQ(Str_U(s), Str_U("Vrnl30_"));
  EXPECT_TRUE(s.Str_Get_StrList_Item(6, 850, 4));   // the keyword "Or"
  EXPECT_EQ(Str_U(s), Str_U("Or"));
  struct Case {
    int16_t list, item;
  } missing[] = {{0, 1}, {100, 0}, {100, 60}, {4000, 1}};
  for (const Case &c : missing) {
    s.Str_Set_CStr("x");
    EXPECT_FALSE(s.Str_Get_ResStr(c.list, c.item)) << c.list << "," << c.item;
    EXPECT_EQ(s.mLen, 0);
  }
  s.Str_Set_CStr("x");
  EXPECT_FALSE(s.Str_Get_StrList_Item(6, 850, 99));
  EXPECT_EQ(s.mLen, 0);
  EXPECT_FALSE(s.Str_Get_StrList_Item(6, 31000, 1));
}

TEST(Str, HeapRefusalLeavesEditsUndone) {
  cStr s("abc"), x("XYZ");
  for (long n = 1; n <= 3; ++n) {
    Os_Fault_Set(Os_Fault_Alloc, n);
    s.Str_Insert(&x, 1);
    Os_Fault_Clear();
    EXPECT_TRUE(Str_U(s) == Str_U("abc") || Str_U(s) == Str_U("aXYZbc")) << n;
    s.Str_Set_CStr("abc");
  }
  Os_Fault_Set(Os_Fault_Alloc, 1);
  s.Str_Set_CStr("new text");
  Os_Fault_Clear();
  EXPECT_EQ(s.mLen, 0);
  EXPECT_EQ(s.mOwner, 1);
}

TEST(Str, RawCharacterFunctions) {
  UniChar w[4] = {'Z', 'Z', 'Z', 'Z'};
  EXPECT_EQ(WChars_From_Bytes(w, 2, "\xE9xyz", 4), 2);
  EXPECT_EQ(w[0], 0xE9);
  EXPECT_EQ(w[2], 'Z');
  char b[4] = {'Z', 'Z', 'Z', 'Z'};
  const UniChar src[] = {'a', 0x1234, 'c'};
  EXPECT_EQ(Bytes_From_WChars(b, 4, src, 3), 3);
  EXPECT_EQ(std::string(b, 4), "a*cZ");
  EXPECT_EQ(WChars_Copy(w, 1, src, 3), 1);
  EXPECT_EQ(Bytes_Copy(b, -1, "q", 1), 0);
  char a[4];
  EXPECT_EQ(WStr_To_ANSI(a, 4, u"abcdef", 6), 4);
  EXPECT_STREQ(a, "abc");
  EXPECT_EQ(ANSI_To_WStr(w, 4, "ab", 2), 3);
  EXPECT_EQ(w[2], 0);
  EXPECT_EQ(CStr_Copy(a, 3, "hello"), 2);
  EXPECT_STREQ(a, "he");
  EXPECT_EQ(CStr_Len("four"), 4);
  EXPECT_EQ(CStr_Len(nullptr), 0);
  EXPECT_EQ(WStr_Len(u"abc"), 3);
  UniChar sw[2] = {0x1234, 0x00FF};
  WChars_Swap(sw, 2);
  EXPECT_EQ(sw[0], 0x3412);
  EXPECT_EQ(sw[1], 0xFF00);
  for (UniChar c : std::u16string(u"09")) EXPECT_TRUE(Char_Is_Digit(c));
  EXPECT_FALSE(Char_Is_Digit('a'));
  EXPECT_TRUE(Char_Is_Letter('Z'));
  EXPECT_FALSE(Char_Is_Letter(0xE9));
  for (UniChar c : std::u16string(u"aZ9 -.")) EXPECT_TRUE(Char_Is_WordChar(c));
  EXPECT_FALSE(Char_Is_WordChar('\''));
  for (UniChar c : std::u16string(u"aZ9'-")) EXPECT_TRUE(Char_Is_NameChar(c));
  EXPECT_FALSE(Char_Is_NameChar(' '));
}

TEST(Str, TraceLinesFromStrings) {
  cStr s("name=");
  {
    TraceOn on;
    Bug_StrObj_2Long(&s, 1, NilLong);
    Bug_StrObj_3Long(&s, 1, 2, -3);
    Bug_Str_StrObj("label", &s);
    s.Str_Trace();
    cStr t;
    t.Str_Set_Test_Value(999);
    EXPECT_EQ(Str_U(t), Str_U("31236"));
    Bug_StrObj(nullptr);
  }
  EXPECT_EQ(gLines, (std::vector<std::string>{"name=1, ", "name=1, 2, -3", "label<name=>", "name=",
                                              "called=", ""}));
  gLines.clear();
  Bug_StrObj_Long(&s, 5);   // the debug mode is off
  EXPECT_TRUE(gLines.empty());
}
