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

std::vector<UIDefRes> UbldUidefsrc_Compile(const std::string &aSrc) {
  std::vector<UIDefRes> out;
  std::string err;
  EXPECT_TRUE(UIDefSrc_Compile(aSrc, "t.uid", &out, &err)) << err;
  return out;
}

// The offset of the first byte that differs (or where one ends), -1 when equal.
long First_Difference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) return static_cast<long>(i);
  return -1;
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
      {"control panel, every control type",
       "cpan 300 rect 0 0 200 150 focus 2 3\n"
       "  gframe rect 5 5 195 60 caption 1 font 12 9 1\n"
       "  stext rect 10 70 100 100 wrap align 1 caption 2 at 11 80 font 12 10 0\n"
       "  stext at 20 30 align 0 caption 3\n"
       "  pic rect 1 2 3 4 pic 77\n"
       "  icon rect 110 70 142 102 icon 5 caption 4 at 110 110\n"
       "  icon\n"
       "  etext rect 10 110 100 126 caption 5 textstyle 0 2 filter 3 maxlen 40 stepper\n"
       "  butt rect 120 110 180 130 default caption 6 at 130 124\n"
       "  butt rect 120 132 180 150 cancel caption 7 at 130 145 picture 9 1 2 3 4\n"
       "  punchb rect 5 130 25 150 icon 8 track 1 group 2\n"
       "  invbutt rect 30 130 50 150 hilite 31 131 49 149 opt1 track picture 4 0 0 0 0\n"
       "  check rect 60 130 120 146 caption 8\n"
       "  rbutt rect 130 60 190 76 group 3 caption 9\n"
       "  pumenu rect 10 2 90 20 menu 12 popstyle 3 box 11 3 89 19 caption 10 at 10 0\n"
       "  pumatrix rect 100 2 160 40 mstyle 2 list 44 cellfont 12 10 1 align 1 grid 4 5 cell 0 0 lines 1 hilite 2 marks "
       "box 101 3 159 39 caption 11 at 100 0\n"
       "  user rect 170 2 190 20 caption 12 at 170 25\n"
       "end\n",
       "211\nCPan\n300\n1\n0,0,200,150\n2\n3\n"
       "1,2,1,2,1,2,1,1,1,1,1,1,1\n"
       "5,5,195,60\n1,0,0,12,9,1\n"                               // gframe: its text point computed
       "2,11,80,12,10,0\n1\n10,70,100,100\n1\n"                   // stext with its own rectangle
       "3,20,30,12,9,0\n0\n"                                      // stext at a point
       "1,2,3,4\n77\n"                                            // pic
       "5\n110,70,142,102\n4,110,110,12,9,0\n"                    // icon
       "0\n0\n"                                                   // icon 0: no rectangle, disabled
       "10,110,100,126\n1\n1\n5,0,0,12,9,0\n0\n2\n3\n40\n"        // etext: label above, the panel's list
       "120,110,180,130\n1,0,0\n6,130,124,12,9,0\n0\n"            // the Return button
       "120,132,180,150\n0,0,1\n7,130,145,12,9,0\n9\n1,2,3,4\n"   // the Escape button with a picture
       "5,130,25,150\n0\n8\n1\n2\n"                               // punchb
       "30,130,50,150\n31,131,49,149\n1,0,1,0\n0\n4\n0,0,0,0\n"   // invbutt: third rectangle the second
       "60,130,120,146\n8,0,0,12,9,0\n"                           // check: box and text point computed
       "130,60,190,76\n3\n9,0,0,12,9,0\n"                         // rbutt
       "12\n3\n10,2,90,20\n10,10,0,12,9,0\n11,3,89,19\n"          // pumenu
       "100,2,160,40\n44\n12\n10\n1\n1\n4\n5\n0\n0\n11,100,0,12,9,0\n101,3,159,39\n1\n2\n1\n2\n"
       "170,2,190,20\n12,170,25,12,9,0\n"},                       // user
      {"control panel of a version-210 source",
       "cpan 301 rect 0 0 100 100 captions 6\n"
       "  stext rect 1 1 50 20 wrap align 1 caption 1 at 2 15\n"
       "  etext rect 10 30 90 46 readonly caption 2 textstyle 5 1\n"
       "  check rect 10 50 90 66 caption 3\n"
       "  check rect 10 67 90 80\n"
       "  rbutt rect 10 70 90 86 group 1 caption 4\n"
       "  pumatrix rect 10 88 90 98 list 9 cellfont 12 9 0 align 0 cell 50 8 caption 5 at 10 85\n"
       "end\n",
       "210\nCPan,301,6\n0,0,100,100\n0\n0\n"
       "0,1,0,0,1,0,0,2,1,0,1,0\n"                                // no punch buttons' count
       "1,2,15,12,14,0\n1\n1\n1,1,50,20\n"                        // caption size 9 whatever is given
       "10,30,90,46\n0\n7\n2,0,0,12,9,0\n5\n1\n0\n32000\n"        // a dropped number
       "10,50,90,66\n0\n0\n3,0,0,12,9,0\n"                        // the box left to the reader
       "10,67,90,80\n11\n68\n0\n"                                 // the box given
       "10,70,90,86\n17\n0\n1\n4,0,0,12,9,0\n"                    // the centre half given
       "10,88,90,98\n9\n12\n14\n0\n0\n1\n10\n50\n8\n5,10,85,12,9,0\n0,0,0,0\n0\n1\n0\n"},
      {"multi-page panel after Vers 212: page help numbers",
       "pnlc 302 rect 0 0 50 50 help 7\n"
       "  butt rect 5 5 40 20 default cancel\n"
       "  page help 3 utils 1 2\n"
       "  page help 4 utils 3\n"
       "end\n",
       "210\nVers\n212\nPnlC\n302\n1\n0,0,50,50\n0\n0\n0,0,0,0,0,1,0,0,0,0,0,0,0\n5,5,40,20\n1,0,1\n0\n0\n"
       "2\n7\n2\n3\n1\n2\n1\n4\n3\n"},
      {"multi-page panel of version 210: no pages, no help read",
       "pnlc 303 rect 0 0 10 10\nend\n",
       "210\nPnlC\n303\n1\n0,0,10,10\n0\n0\n0,0,0,0,0,0,0,0,0,0,0,0\n0\n"},
      {"list/grid panel with line options and both sector forms",
       "tabl 400 rect 0 0 300 200 focus 1 2 scroll 5 frame 2 1 title 20 3 1 0 grid 1 0 lineheight 16 "
       "extra selfedit\n"
       "  sector width 100 cols 2 lgrid 1 vline 0 cellstyle 0 3 filter 1 maxlen 50 title 7 titlestyle 0 2 "
       "byte28 1 sep 0 kind 1\n"
       "  sector kind 2 click 3 hilite 2 momentary insets 1 2 3 4 title 8\n"
       "end\n",
       "211\nTabl\n400\n1\n0,0,300,200\n1\n2\n"
       "1\n1,0,1\n"                                              // line options 1 and 4
       "1,1,299,199\n2\n1\n1,1,299,21\n3\n1\n0\n1,20,284,199\n1\n0\n16\n11\n11\n1,0,1,0\n2\n"
       "1,20,101,199\n2\n1\n0\n0\n3\n1\n50\n7\n0\n2\n1\n0\n1\n"
       "100,20,284,199\n1\n0\n1\n131\n1\n0\n32000\n8\n131\n1\n0\n1\n2\n3\n2\n1\n0\n1,2,3,4\n"},
      {"list/grid panel of version 210: no line options, a sector's column width given",
       "tabl 401 rect 0 0 100 50 title 0 0 0 1\n"
       "  sector width 40 kind 3\n"
       "end\n",
       "210\nTabl\n401\n1\n0,0,100,50\n0\n0\n"
       "0\n"
       "1,1,99,49\n1\n1\n1,1,99,1\n0\n0\n1\n1,1,99,49\n1\n1\n18\n2\n2\n0,0,0,0\n1\n"
       "1,1,99,49\n1\n97\n0\n1\n131\n1\n0\n32000\n0\n131\n1\n0\n1\n3\n0\n1\n0\n0\n0,0,0,0\n"},
  };
  for (const auto &c : cases) {
    std::vector<UIDefRes> a = UbldUidefsrc_Compile(c.uid), b = Translate(c.positional);
    ASSERT_EQ(a.size(), 1u) << c.what;
    ASSERT_EQ(b.size(), 1u) << c.what;
    EXPECT_EQ(a[0].mKind, b[0].mKind) << c.what;
    EXPECT_EQ(a[0].mId, b[0].mId) << c.what;
    EXPECT_EQ(First_Difference(a[0].mBytes, b[0].mBytes), -1) << c.what;
  }
}

}  // namespace
