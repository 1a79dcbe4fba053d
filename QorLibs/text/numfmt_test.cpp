// Tests of number formats: formatting, parsing, the record's stream form and
// the symbols' preferences record.
#include "numfmt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "appdata.h"
#include "bugstr.h"
#include "docfmt_testutil.h"
#include "fs_testutil.h"
#include "os.h"
#include "rwbf.h"
#include "swap.h"

namespace {

std::u16string Numfmt_U(const cStr &s) {
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += s.Str_Get_Char(i);
  return out;
}

std::u16string Numfmt_U(const std::string &a) { return std::u16string(a.begin(), a.end()); }

cMemRWBf *Numfmt_Buf_With(const std::vector<uint8_t> &aBytes) {
  return Test_Doc_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
}

std::vector<uint8_t> Numfmt_Written(cMemRWBf *aBuf) {
  return std::vector<uint8_t>(aBuf->mData, aBuf->mData + aBuf->mEnd);
}

NumFmt Fmt(int16_t aDecimals, bool aThou, bool aCur = false, bool aPct = false, bool aParen = false,
           bool aNoGroup = false) {
  NumFmt f{};
  f.thousands = aThou;
  f.currency = aCur;
  f.percent = aPct;
  f.negParen = aParen;
  f.noGroup = aNoGroup;
  f.decimals = aDecimals;
  return f;
}

class NumFmtTest : public ::testing::Test {
 protected:
  void SetUp() override { NumFmt_Init(); }
  void TearDown() override { NumFmt_Init(); }
};

std::vector<uint8_t> Str_Bytes(const char *aText) {
  std::vector<uint8_t> out = {1, 0, static_cast<uint8_t>(2 * strlen(aText)), 0, 0, 0};
  for (const char *p = aText; *p; ++p) {
    out.push_back(static_cast<uint8_t>(*p));
    out.push_back(0);
  }
  return out;
}

}  // namespace

TEST_F(NumFmtTest, StartUpSetsTheDefaults) {
  EXPECT_EQ(Numfmt_U(mDecPt), u".");
  EXPECT_EQ(Numfmt_U(mDecSep), u".");
  EXPECT_EQ(Numfmt_U(mThouSep), u",");
  EXPECT_EQ(Numfmt_U(mListSep), u";");
  EXPECT_EQ(Numfmt_U(mCurSep[0]), u"$");
  EXPECT_EQ(mCurSep[1].mLen, 0);
  EXPECT_EQ(Numfmt_U(mPctSym), u"%");
  EXPECT_EQ(Numfmt_U(mNegOpen), u"(");
  EXPECT_EQ(Numfmt_U(mNegClose), u")");
  EXPECT_EQ(mScale, 1.0);
  NumFmt f;
  NumFmt_Init_Dflt(&f, 3);
  EXPECT_EQ(f.thousands, 1);
  EXPECT_EQ(f.currency + f.percent + f.negParen + f.noGroup + f.reserved1 + f.reserved2, 0);
  EXPECT_EQ(f.decimals, 3);
}

TEST_F(NumFmtTest, FormatsWithTheDefaultSymbols) {
  struct Case {
    double v;
    NumFmt f;
    bool sym;
    const char *want;
  } cases[] = {
      {NilDouble, Fmt(2, true), true, ""},
      {5e-32, Fmt(2, true), true, ""},
      {0, Fmt(2, true), true, "0.00"},
      {1234567, Fmt(0, true), true, "1,234,567"},
      {1234567, Fmt(2, true), true, "1,234,567.00"},
      {-123, Fmt(0, true), true, "-123"},
      {-1234, Fmt(0, true), true, "-1,234"},
      {-123456, Fmt(0, true), true, "-123,456"},
      {-1234.5, Fmt(2, true, true), true, "$-1,234.50"},
      {-1234.5, Fmt(2, true, true, false, true), true, "($1,234.50)"},
      {12.5, Fmt(1, false, true, true, true), true, "$12.5%"},
      {-12.5, Fmt(1, false, false, true, true), true, "(12.5%)"},
      {-1234.5, Fmt(2, true, true, true, true), false, "-1234.50"},
      {1234567, Fmt(0, true, false, false, false, true), true, "1234567"},
      {1234123456.789, Fmt(2, true, true), true, "$1,234,123,456.79"},
      {2e15, Fmt(0, true), true, "2E+15"},
      {-2.5e15, Fmt(2, true), true, "-2.50E+15"},
      {1.5, Fmt(300, false), true, "1.500000000"},
  };
  for (const Case &c : cases) {
    cStr out("junk");
    NumFmt_Format_Num(c.v, c.f, c.sym, &out);
    EXPECT_EQ(Numfmt_U(out), Numfmt_U(c.want)) << c.want;
  }
}

TEST_F(NumFmtTest, FormatsWithTheUsersSymbols) {
  mDecSep.Str_Set_CStr(",");
  mThouSep.Str_Set_CStr("''");
  mCurSep[0].Str_Clear();
  mCurSep[1].Str_Set_CStr(" EU");
  cStr out;
  NumFmt_Format_Num(-1234567.891, Fmt(2, true, true), true, &out);
  EXPECT_EQ(Numfmt_U(out), u"-1''234''567,89 EU");
  NumFmt_Format_Num(2.5e15, Fmt(1, true), true, &out);
  EXPECT_EQ(Numfmt_U(out), u"2,5E+15");
  NumFmt_Format_Num(1234.5, Fmt(1, true), false, &out);
  EXPECT_EQ(Numfmt_U(out), u"1234,5");
  mDecSep.Str_Clear();   // an empty symbol from a damaged record keeps the point
  NumFmt_Format_Num(1.25, Fmt(2, false), true, &out);
  EXPECT_EQ(Numfmt_U(out), u"1.25");
}

// The standard library's grouping facet is an independent peer for fixed
// notation with separators.
TEST_F(NumFmtTest, GroupingAgreesWithTheStandardLibrary) {
  struct Punct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  mDecSep.Str_Set_CStr(",");
  mThouSep.Str_Set_CStr(".");
  uint32_t seed = 7;
  for (int i = 0; i < 2000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    double mag = static_cast<double>(seed % 100000) * (i % 2 ? 1e-3 : 1.0);
    for (int k = 0; k < i % 9; ++k) mag *= 10;
    double x = (seed & 0x10000) ? -mag : mag;
    if (x >= 1e14 || x <= -1e14) continue;
    int16_t dec = static_cast<int16_t>(seed % 5);
    std::ostringstream peer;
    peer.imbue(std::locale(std::locale::classic(), new Punct));
    peer << std::fixed << std::setprecision(dec) << x;
    cStr out;
    NumFmt_Format_Num(x, Fmt(dec, true), true, &out);
    ASSERT_EQ(Numfmt_U(out), Numfmt_U(peer.str())) << x << " decimals " << dec;
  }
}

TEST_F(NumFmtTest, ParsesTypedNumbers) {
  struct Case {
    const char *text;
    bool ok;
    double want;
  } cases[] = {
      {"", true, NilDouble},      {"(1,234.50)", true, -1234.5}, {"1(2", false, 0},
      {"12%", true, 12},          {"$1,234", true, 1234},        {"abc", false, 0},
      {"   ", true, NilDouble},   {"-5", true, -5},              {" (7)", true, -7},
      {"1.5.5", true, 1.5},       {"12e3", false, 0},
  };
  for (const Case &c : cases) {
    double v = 99;
    EXPECT_EQ(NumFmt_Parse_CStr(c.text, &v), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(v, c.ok ? c.want : 99) << c.text;
  }
  mDecSep.Str_Set_CStr(",");
  mThouSep.Str_Set_CStr(".");
  mCurSep[1].Str_Set_CStr("EU");
  double v = 0;
  EXPECT_TRUE(NumFmt_Parse_CStr("1.234,5", &v));
  EXPECT_DOUBLE_EQ(v, 1234.5);
  EXPECT_TRUE(NumFmt_Parse_CStr("10,00 EU", &v));
  EXPECT_DOUBLE_EQ(v, 10);
  mThouSep.Str_Set_CStr("'x");   // only the first character of the separator is recognised
  EXPECT_TRUE(NumFmt_Parse_CStr("1'234", &v));
  EXPECT_DOUBLE_EQ(v, 1234);
  EXPECT_FALSE(NumFmt_Parse_CStr("1x234", &v));
  EXPECT_TRUE(NumFmt_Is_CurChar('E'));
  EXPECT_TRUE(NumFmt_Is_CurChar('$'));
  EXPECT_FALSE(NumFmt_Is_CurChar('#'));
}

TEST_F(NumFmtTest, FormattedTextParsesBack) {
  const double values[] = {0, 1, -1, 1234.56, -987654.32, 0.05, 1e13};
  for (int16_t dec : {0, 2, 4})
    for (double x : values)
      for (bool paren : {false, true}) {
        cStr out;
        NumFmt_Format_Num(x, Fmt(dec, true, true, true, paren), true, &out);
        double back = 0;
        ASSERT_TRUE(NumFmt_Parse_Num(&out, &back));
        cStr plain;
        NumFmt_Format_Num(x, Fmt(dec, false), false, &plain);
        EXPECT_DOUBLE_EQ(back, plain.Str_Get_Double()) << x << " " << dec;
      }
}

TEST_F(NumFmtTest, RecordStreamGoldenBytesAndErrors) {
  NumFmt f{1, 1, 0, 1, 0, 7, 9, 2};
  const std::vector<uint8_t> little = {1, 0, 1, 1, 0, 1, 0, 7, 9, 2, 0};
  const std::vector<uint8_t> big = {0, 1, 1, 1, 0, 1, 0, 7, 9, 0, 2};
  cMemRWBf *out = MemRWBf_Make(4, true);
  ASSERT_EQ(NumFmt_PutTo_RWBf(out, &f), 0);
  EXPECT_EQ(Numfmt_Written(out), little);
  Disp_Obj(out);
  for (bool swapped : {false, true}) {
    uint8_t old = wSwap;
    wSwap = swapped;
    cMemRWBf *in = Numfmt_Buf_With(swapped ? big : little);
    NumFmt r{};
    EXPECT_EQ(NumFmt_GetFrom_RWBf(in, &r), 0);
    EXPECT_EQ(std::vector<int>({r.thousands, r.currency, r.percent, r.negParen, r.noGroup, r.reserved1,
                                r.reserved2, r.decimals}),
              std::vector<int>({1, 1, 0, 1, 0, 7, 9, 2}));
    Disp_Obj(in);
    wSwap = old;
  }
  for (size_t cut = 0; cut < little.size(); ++cut) {
    cMemRWBf *in = Numfmt_Buf_With(std::vector<uint8_t>(little.begin(), little.begin() + cut));
    NumFmt r = Fmt(5, false);
    EXPECT_EQ(NumFmt_GetFrom_RWBf(in, &r), ErrStream) << cut;
    EXPECT_EQ(r.decimals, 5);
    EXPECT_EQ(r.thousands, 0);
    Disp_Obj(in);
  }
}

TEST_F(NumFmtTest, SymbolsRecordGoldenBytesAndErrors) {
  std::vector<uint8_t> golden = {0, 0};
  for (const char *s : {".", ".", ",", ";", "$", ""}) {
    std::vector<uint8_t> b = Str_Bytes(s);
    golden.insert(golden.end(), b.begin(), b.end());
  }
  cMemRWBf *out = MemRWBf_Make(16, true);
  ASSERT_EQ(NumFmt_Put_Syms(out), 0);
  EXPECT_EQ(Numfmt_Written(out), golden);
  Disp_Obj(out);

  std::vector<uint8_t> user = {0, 0};
  for (const char *s : {".", ",", " ", "|", "", "kr"}) {
    std::vector<uint8_t> b = Str_Bytes(s);
    user.insert(user.end(), b.begin(), b.end());
  }
  for (size_t cut = 0; cut < user.size(); ++cut) {
    cMemRWBf *in = Numfmt_Buf_With(std::vector<uint8_t>(user.begin(), user.begin() + cut));
    EXPECT_NE(NumFmt_Get_Syms(in), 0) << cut;
    EXPECT_EQ(Numfmt_U(mDecSep), u".");
    EXPECT_EQ(Numfmt_U(mCurSep[0]), u"$");
    Disp_Obj(in);
  }
  cMemRWBf *in = Numfmt_Buf_With(user);
  ASSERT_EQ(NumFmt_Get_Syms(in), 0);
  Disp_Obj(in);
  EXPECT_EQ(Numfmt_U(mDecSep), u",");
  EXPECT_EQ(Numfmt_U(mThouSep), u" ");
  EXPECT_EQ(Numfmt_U(mListSep), u"|");
  EXPECT_EQ(mCurSep[0].mLen, 0);
  EXPECT_EQ(Numfmt_U(mCurSep[1]), u"kr");
  cStr text;
  NumFmt_Format_Num(1234.5, Fmt(2, true, true), true, &text);
  EXPECT_EQ(Numfmt_U(text), u"1 234,50kr");
}

// The heap refusing any one allocation leaves the symbols all old or all new.
TEST_F(NumFmtTest, SymbolsRecordIsReadWholeOrNotAtAll) {
  std::vector<uint8_t> user = {0, 0};
  for (const char *s : {",", ",", ".", "|", "EUR", "x"}) {
    std::vector<uint8_t> b = Str_Bytes(s);
    user.insert(user.end(), b.begin(), b.end());
  }
  bool sawFailure = false, sawSuccess = false;
  for (long n = 1; n <= 12; ++n) {
    NumFmt_Set_Dflt_Syms();
    cMemRWBf *in = Numfmt_Buf_With(user);
    Os_Fault_Set(Os_Fault_Alloc, n);
    ErrCd err = NumFmt_Get_Syms(in);
    Os_Fault_Clear();
    Disp_Obj(in);
    if (err) {
      sawFailure = true;
      EXPECT_EQ(Numfmt_U(mDecSep), u".") << n;
      EXPECT_EQ(Numfmt_U(mThouSep), u",") << n;
      EXPECT_EQ(Numfmt_U(mCurSep[1]), u"") << n;
    } else {
      sawSuccess = true;
      EXPECT_EQ(Numfmt_U(mDecSep), u",") << n;
      EXPECT_EQ(Numfmt_U(mCurSep[0]), u"EUR") << n;
      EXPECT_EQ(Numfmt_U(mCurSep[1]), u"x") << n;
    }
  }
  EXPECT_TRUE(sawFailure);
  EXPECT_TRUE(sawSuccess);
}

// A record whose symbols would read typed numbers wrongly is refused whole:
// the symbols in force stay, as for a short record.
TEST_F(NumFmtTest, SymbolsThatMisreadNumbersAreRefused) {
  struct Case {
    const char *mDec, *mThou, *mWhy;
    bool mTaken;
  } cases[] = {
      {",", ".", "swapped symbols", true},
      {",", "", "no thousands separator", true},
      {"", ",", "no decimal symbol: 1.5 would not read", false},
      {".", ".", "the same symbol: 1.5 would read 15", false},
      {".", ".,", "a separator starting with the decimal symbol", false},
      {"5", ",", "a digit as decimal symbol", false},
      {".", "1", "a digit as thousands separator", false},
      {"-", ",", "the minus sign as decimal symbol", false},
  };
  for (const Case &c : cases) {
    std::vector<uint8_t> rec = {0, 0};
    for (const char *s : {c.mDec, c.mDec, c.mThou, ";", "$", ""}) {
      std::vector<uint8_t> b = Str_Bytes(s);
      rec.insert(rec.end(), b.begin(), b.end());
    }
    NumFmt_Set_Dflt_Syms();
    cMemRWBf *in = Numfmt_Buf_With(rec);
    ErrCd err = NumFmt_Get_Syms(in);
    Disp_Obj(in);
    EXPECT_EQ(err == 0, c.mTaken) << c.mWhy;
    double v = 0;
    cStr typed(c.mTaken ? "" : "1.5");
    if (!c.mTaken) {
      EXPECT_EQ(Numfmt_U(mDecSep), u".") << c.mWhy;
      EXPECT_EQ(Numfmt_U(mThouSep), u",") << c.mWhy;
      EXPECT_TRUE(NumFmt_Parse_Num(&typed, &v)) << c.mWhy;
      EXPECT_EQ(v, 1.5) << c.mWhy;
    }
  }
}

TEST_F(NumFmtTest, ScaleAndDump) {
  EXPECT_EQ(NumFmt_Scale(-7), -7);
  EXPECT_EQ(NumFmt_Unscale(7), 7);
  mScale = 2.5;
  EXPECT_EQ(NumFmt_Scale(3), 7);
  EXPECT_EQ(NumFmt_Unscale(-6), -2);
  EXPECT_EQ(NumFmt_Scale(MaxLong), NilLong);
  mScale = 0.0;
  EXPECT_EQ(NumFmt_Unscale(1), NilLong);
  EXPECT_EQ(NumFmt_Unscale(0), NilLong);
  mScale = 1.0;

  static std::vector<std::string> lines;
  lines.clear();
  wBugMode = 1;
  BugMon_Set_Sink([](const char *aLine) { lines.push_back(aLine); });
  NumFmt_Dump();
  BugMon_Set_Sink(nullptr);
  wBugMode = 0;
  EXPECT_EQ(lines, (std::vector<std::string>{"mListSep: <;>", "mCurSep[0]: <$>", "mCurSep[1]: <>"}));
}

// The preferences file in a user folder of the test's own: missing at
// start-up (the defaults are written), saved and loaded, and refused whole
// when cut short.
TEST_F(NumFmtTest, PreferencesFileSavedLoadedAndRefusedWhenShort) {
  fstest::Scratch dir("numfmt");
  cFileInfo *saved = wAppDataDirTbl[AppDir_User];
  wAppDataDirTbl[AppDir_User] = FileInfo_New(dir.Dir().c_str());
  UniChar path[512];
  ASSERT_TRUE(PATH_AppData(AppDir_User, 4, 2010, path, 512));
  EXPECT_FALSE(NumFmt_Load_Syms());
  NumFmt_Init();
  EXPECT_TRUE(Os_File_Exists(path));
  mThouSep.Str_Set_CStr(" ");
  mDecPt.Str_Set_CStr(",");
  EXPECT_TRUE(NumFmt_Save_Syms());
  NumFmt_Set_Dflt_Syms();
  EXPECT_TRUE(NumFmt_Load_Syms());
  EXPECT_EQ(Numfmt_U(mThouSep), u" ");
  EXPECT_EQ(Numfmt_U(mDecPt), u",");
  EXPECT_TRUE(fstest::Write_File(path, {0, 0, 2, 0, 0, 0, ','}));
  EXPECT_FALSE(NumFmt_Load_Syms());
  EXPECT_EQ(Numfmt_U(mDecPt), u",");   // nothing changed
  Disp_Obj(wAppDataDirTbl[AppDir_User]);
  wAppDataDirTbl[AppDir_User] = saved;
}
