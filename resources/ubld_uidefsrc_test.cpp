// One definition written in both source forms: the translator's positional
// source (ubld.h) gives the same bytes as the keyword-and-attribute source
// that the definition compiler builds the shipped resources from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ubld.h"
#include "uidefsrc.h"

namespace {

std::vector<UIDefRes> gOut;

bool Keep(const cStr *, cUBldRWBf *aBuf, cObj *) {
  UIDefRes r{aBuf->mKind, aBuf->mId, {}};
  if (aBuf->mData) r.mBytes.assign(aBuf->mData, aBuf->mData + aBuf->mEnd);
  gOut.push_back(r);
  return true;
}

std::vector<UIDefRes> Translate(const std::string &aSrc) {
  gOut.clear();
  UBld_Begin(reinterpret_cast<const uint8_t *>(aSrc.data()), static_cast<int32_t>(aSrc.size()));
  UBld_Translate(nullptr, Keep);
  EXPECT_EQ(TransErrCode, UBldErr_End) << aSrc;
  UBld_End();
  return gOut;
}

std::vector<UIDefRes> Compile(const std::string &aSrc) {
  std::vector<UIDefRes> out;
  std::string err;
  EXPECT_TRUE(UIDefSrc_Compile(aSrc, "t.uid", &out, &err)) << err;
  return out;
}

TEST(UBldUIDefSrc, BothSourceFormsGiveTheSameBytes) {
  const struct {
    const char *what, *uid, *positional;
  } cases[] = {
      {"help map", "fcmp 9900 6 1 1  6 2 2\n", "212\nFCMp\n9900\n2\n6\n1\n1\n6\n2\n2\n"},
      {"balloon map", "bnmp 715 6 1 1  6 2 2  7 1 3  13 1 10\n",
       "210\nBnMp,715,4\n6,1,1\n6,2,2\n7,1,3\n13,1,10\n"},
      {"utility window", "uwnd 250 kind 3 rect 0 0 583 351 titleitem 3 save 1 modal flags 7 utils 250 251 252\n",
       "212\nUWnd\n250\n3\n3\n0\t0\t583\t351\n1\n1\n0\n1\n1,0,0,0,0,0,0\n0\n1\n1\n1\n3\n250\n251\n252\n"},
      {"utility window before 211: both flags set", "uwnd 9 kind 2 rect 1 2 3 4 flags 7 utils 5\n",
       "210\nUWnd\n9\n2\n0\n1,2,3,4\n1\n0\n0\n0\n1,0,0,0,0,0,0\n0\n1\n1\n5\n"},
      {"floating window, keyword and ResID on two lines",
       "wnd 250 kind 6 rect 1 2 3 4 style 317 floating keep ref 9 titleitem 5\n",
       "211\nWnd\n250\n6\n5\n1\n2\n3\n4\n0\n0\n9\n0\n1,0,1,1,0,0,1\n1\n7,8,9\n"},
      {"empty map", "fcmp 5\n", "210\nFCMp\n5\n0\n"},
      {"text styles",
       "teil 7\n"
       "  entry font 12 size 10 style 1 align 0 leading 2 color 255 extra 4 inset 3 baseline 13 lspacing 15 "
       "margins 1 2 3 4 wrap 2 grow 1 filter 3 maxlen 31\n"
       "  entry font 4 size 9 style 0 align 1 leading 0 color 4660 extra 0 inset 2 baseline 11 lspacing 14 "
       "margins 0 0 0 0 wrap 0 grow 0 filter 0 maxlen 32000\n"
       "end\n",
       "211\nTEIL\n7\n2\n"
       "12\t10\t1\t0\t2\t255\t4\t3\t13\t15\t1\t2\t3\t4\t2\t1\t3\t31\n"
       "4\t9\t0\t1\t0\t4660\t0\t2\t11\t14\t0\t0\t0\t0\t0\t0\t0\t32000\n"},
      {"tip",
       "tip 16 title \"Tip title\" icon 0 bitmap 3 buttons 2\n"
       "  text \"First halfsecond half\"\n"
       "  text \"Next line\"\n"
       "end\n",
       "213\nQbbt\n16\nFirst half_\nsecond half\nNext line\n~\nTip title\n0\n3\n2\n"},
  };
  for (const auto &c : cases) {
    std::vector<UIDefRes> a = Compile(c.uid), b = Translate(c.positional);
    ASSERT_EQ(a.size(), 1u) << c.what;
    ASSERT_EQ(b.size(), 1u) << c.what;
    EXPECT_EQ(a[0].mKind, b[0].mKind) << c.what;
    EXPECT_EQ(a[0].mId, b[0].mId) << c.what;
    EXPECT_EQ(a[0].mBytes, b[0].mBytes) << c.what;
  }
}

}  // namespace
