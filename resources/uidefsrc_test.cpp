// The definition compiler: golden bytes of one definition of each kind from
// small sources, the values it derives read back through the application
// layer's readers, every definition consumed to its last byte, and
// malformed sources refused with the line they fail on.
#include "uidefsrc.h"

#include <gtest/gtest.h>

#include <cstring>

#include "alert.h"
#include "docfmt_testutil.h"
#include "uidef.h"
#include "uidef_testkit.h"

namespace {

std::vector<UIDefRes> Uidefsrc_Compile(const std::string &aText) {
  std::vector<UIDefRes> out;
  std::string err;
  EXPECT_TRUE(UIDefSrc_Compile(aText, "t.uid", &out, &err)) << err;
  for (const UIDefRes &r : out) {
    uint32_t end = 0;
    EXPECT_EQ(uidefkit::Read_Any(r.mKind, r.mBytes.data(), static_cast<uint32_t>(r.mBytes.size()), &end), 0)
        << "kind " << r.mKind << " " << r.mId;
    EXPECT_EQ(end, r.mBytes.size()) << "kind " << r.mKind << " " << r.mId << " is read to its last byte";
  }
  return out;
}

UIDefBytes Bytes(const UIDefRes &r) { return {r.mBytes.data(), static_cast<uint32_t>(r.mBytes.size()), Byte_Little}; }

std::vector<uint8_t> Vec(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }

bool Same(const Rect &a, int l, int t, int r, int b) {
  return a.left == l && a.top == t && a.right == r && a.bottom == b;
}

// The stored format's own example: utilities 250 to 252, flags 7, a
// 583 x 351 dialog frame saved under its ResID; 66 bytes.
TEST(UIDefSrc, UtilityWindowGoldenBytes) {
  std::vector<UIDefRes> r = Uidefsrc_Compile(
      "# the example\n"
      "uwnd 250 kind 3 rect 0 0 583 351 titleitem 3 save 1 modal \\\n"
      "     flags 7 utils 250 251 252\n");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].mKind, 2);
  EXPECT_EQ(r[0].mId, 250);
  EXPECT_EQ(r[0].mBytes, Vec({0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xEA, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x47, 0x02, 0x5F, 0x01,
                              0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0xFA, 0x00, 0x03, 0x00, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00,
                              0xFA, 0x00, 0xFB, 0x00, 0xFC, 0x00, 0x07, 0x00, 0x00, 0x00}));
}

// A plain window with a title in the string form and the floating mark.
TEST(UIDefSrc, WindowGoldenBytes) {
  std::vector<UIDefRes> r = Uidefsrc_Compile("wnd 7 kind 6 title \"Ab\" rect 1 2 3 4 style 257 floating keep ref 9\n");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].mKind, 1);
  EXPECT_EQ(r[0].mBytes, Vec({0x02, 0, 0, 0, 0, 0, 0xEA, 0x03, 0x01, 0x00, 0x04, 0, 0, 0, 'A', 0, 'b', 0,
                              0x06, 0x00, 0x01, 0x01, 0, 0, 0x01, 0, 0x02, 0, 0x03, 0, 0x04, 0, 0, 0,
                              0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x07, 0, 0, 0, 0x09, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// One default button: the head's text reference from the panel's caption
// list, the text point in the button's middle, the Return button 1.
TEST(UIDefSrc, ControlPanelGoldenBytes) {
  std::vector<UIDefRes> r = Uidefsrc_Compile(
      "cpan 300 rect 10 20 310 220 focus 2 0\n"
      "  butt rect 8 8 83 32 caption 1 default\n"
      "end\n");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].mKind, 3);
  std::vector<uint8_t> want = {0x02, 0, 0, 0, 0x14, 0,                       // header, tag 20
                               0x02, 0, 0, 0, 10, 0, 20, 0, 0x36, 0x01, 220, 0, 10, 0, 20, 0, 0x36, 0x01, 220, 0,
                               // ResID, caption kind 7, focus links, visible, utility kind 1
                               0x2C, 0x01, 0x07, 0, 0x02, 0, 0, 0, 0x01, 0x01, 0,
                               0x04, 0, 0, 0};
  for (int t = 1; t <= 13; ++t) want.insert(want.end(), {static_cast<uint8_t>(t == 6), 0});
  for (int t = 1; t <= 13; ++t) want.insert(want.end(), {static_cast<uint8_t>(t > 6 ? 36 : 0), 0});
  want.insert(want.end(), {36, 0, 0, 0,                                      // the block
                           1, 1, 3, 0, 8, 0, 23, 0, 12, 0, 9, 0, 0, 7, 0x2C, 0x01, 1, 0, 8, 0, 8, 0, 83, 0, 32, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                     // no picture
                           1, 0, 0, 0, 0, 0});                               // Return presses button 1
  EXPECT_EQ(r[0].mBytes, want);
}

// Two buttons and two punch buttons: the offsets and block size the stored
// format gives for them.
TEST(UIDefSrc, ControlOffsetsFollowTheCounts) {
  std::vector<UIDefRes> r = Uidefsrc_Compile(
      "cpan 9 rect 0 0 100 100\n"
      "  punchb rect 0 0 20 20\n  butt rect 0 0 20 20\n  butt rect 0 30 20 50 cancel\n  punchb rect 0 0 9 9\n"
      "end\n");
  ASSERT_EQ(r.size(), 1u);
  CPanDef c;
  ASSERT_EQ(UIDef_Read_CPan(Bytes(r[0]), &c), 0);
  const int16_t offsets[13] = {0, 0, 0, 0, 0, 0, 72, 136, 136, 136, 136, 136, 136};
  for (int t = 0; t < 13; ++t) {
    EXPECT_EQ(c.mNumCtls[t], t == 5 || t == 6 ? 2 : 0) << t + 1;
    EXPECT_EQ(c.mCtlOffset[t], offsets[t]) << t + 1;
  }
  EXPECT_EQ(c.mBlock.mLen, 136u);
  EXPECT_EQ(c.mReturnButt, 0);
  EXPECT_EQ(c.mEscapeButt, 2) << "numbered within the buttons, in source order";
}

// What the compiler derives for each control type, read back through the
// panel reader: text points, boxes, centres, lists and the rules that
// empty a rectangle or disable a control.
TEST(UIDefSrc, ControlRecordsDeriveTheirFields) {
  std::vector<UIDefRes> r = Uidefsrc_Compile(
      "cpan 500 rect 0 0 400 300 captions 7\n"
      "  gframe rect 10 40 200 120 caption 1\n"
      "  stext rect 10 10 200 30 wrap caption 2 align 1\n"
      "  stext at 20 60\n"
      "  icon icon 0 caption 3\n"
      "  etext rect 10 150 110 171 caption 4 maxlen 5 filter 5 stepper\n"
      "  etext rect 10 180 110 201 caption 4 at 3 4 textstyle 190 2 readonly\n"
      "  butt rect 0 0 0 0 caption 5\n"
      "  invbutt rect 5 5 50 50 picture 7 0 0 0 0\n"
      "  invbutt rect 5 5 50 50 hilite 6 6 40 40 picture 7 0 0 0 0 release track\n"
      "  check rect 220 10 380 24 caption 6 state 2 tristate\n"
      "  rbutt rect 220 30 380 44 caption 7 group 3 at 1 1\n"
      "  pumenu rect 220 50 380 70 menu 870 popstyle 2\n"
      "  pumatrix rect 220 80 300 100 caption 8 list 871 grid 2 3\n"
      "  user rect 1 2 3 4 hidden disabled\n"
      "  user rect 1 2 3 4 hidden\n"
      "  user rect 1 2 3 4 disabled\n"
      "end\n");
  ASSERT_EQ(r.size(), 1u);
  CPanDef c;
  ASSERT_EQ(UIDef_Read_CPan(Bytes(r[0]), &c), 0);
  CtlRec x;
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_GFrame, 1, &x), 0);
  EXPECT_EQ(x.mHdr.mCaptX, 17);
  EXPECT_EQ(x.mHdr.mCaptY, 43) << "a line's middle on the frame's top edge";
  EXPECT_EQ(x.mHdr.mCaptSource, 7);
  EXPECT_EQ(x.mHdr.mCaptList, 500);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_SText, 1, &x), 0);
  EXPECT_TRUE(Same(x.mHdr.mRect, 10, 10, 200, 30));
  EXPECT_EQ(x.mSText.mOwnRect, 1);
  EXPECT_EQ(x.mSText.mStyleNum, 1);
  EXPECT_EQ(x.mHdr.mEnabled, 1);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_SText, 2, &x), 0);
  EXPECT_TRUE(Same(x.mHdr.mRect, 0, 0, 0, 0)) << "a one-line text keeps no rectangle";
  EXPECT_EQ(x.mHdr.mEnabled, 0) << "no caption: not enabled";
  EXPECT_EQ(x.mHdr.mCaptItem, 0);
  EXPECT_EQ(x.mHdr.mCaptX, 0) << "no caption, no text reference";
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_Icon, 1, &x), 0);
  EXPECT_TRUE(Same(x.mHdr.mRect, 0, 0, 0, 0));
  EXPECT_EQ(x.mHdr.mEnabled, 0);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_EText, 1, &x), 0);
  EXPECT_EQ(x.mHdr.mCaptX, 10);
  EXPECT_EQ(x.mHdr.mCaptY, 147) << "the label above the field";
  EXPECT_EQ(x.mEText.mOption1, 1);
  EXPECT_EQ(x.mEText.mTextList, 500) << "the panel's own style list";
  EXPECT_EQ(x.mEText.mNum[0], 1);
  EXPECT_EQ(x.mEText.mNum[1], 5);
  EXPECT_EQ(x.mEText.mNum[2], 5);
  EXPECT_EQ(x.mEText.mOption2, 1);
  EXPECT_EQ(x.mEText.mNum42, 1);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_EText, 2, &x), 0);
  EXPECT_EQ(x.mHdr.mCaptX, 3);
  EXPECT_EQ(x.mHdr.mCaptY, 4);
  EXPECT_EQ(x.mEText.mOption1, 0);
  EXPECT_EQ(x.mEText.mTextList, 190);
  EXPECT_EQ(x.mEText.mNum[0], 2);
  EXPECT_EQ(x.mEText.mNum[2], 32000);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_Butt, 1, &x), 0);
  EXPECT_EQ(x.mHdr.mEnabled, 0) << "an empty button is not enabled";
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_InvButt, 1, &x), 0);
  EXPECT_TRUE(Same(x.mInvButt.mRect3, 5, 5, 50, 50)) << "the picture takes the control's rectangle";
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_InvButt, 2, &x), 0);
  EXPECT_TRUE(Same(x.mInvButt.mRect3, 6, 6, 40, 40)) << "or the highlight";
  EXPECT_EQ(x.mInvButt.mOption[1], 1);
  EXPECT_EQ(x.mInvButt.mOption[2], 1);
  EXPECT_EQ(x.mInvButt.mNum, 7);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_Check, 1, &x), 0);
  EXPECT_TRUE(Same(x.mCheck.mBox, 221, 11, 233, 23));
  EXPECT_EQ(x.mHdr.mCaptX, 237);
  EXPECT_EQ(x.mHdr.mCaptY, 20);
  EXPECT_EQ(x.mCheck.mNum34, 2);
  EXPECT_EQ(x.mCheck.mChecked, 1) << "the three-state byte";
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_RButt, 1, &x), 0);
  EXPECT_EQ(x.mRButt.mCentreX, 227);
  EXPECT_EQ(x.mRButt.mCentreY, 37);
  EXPECT_EQ(x.mHdr.mCaptX, 237) << "always beside the mark";
  EXPECT_EQ(x.mHdr.mCaptY, 40);
  EXPECT_EQ(x.mRButt.mGroup, 3);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_PUMenu, 1, &x), 0);
  EXPECT_EQ(x.mPUMenu.mList, 870);
  EXPECT_EQ(x.mPUMenu.mDigit, 2);
  EXPECT_TRUE(Same(x.mPUMenu.mRect2, 220, 50, 380, 70));
  EXPECT_TRUE(Same(x.mPUMenu.mRectCopy, 220, 50, 380, 70));
  EXPECT_EQ(x.mPUMenu.mCurItem, 1);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_PUMatrix, 1, &x), 0);
  EXPECT_EQ(x.mPUMatrix.mNum36, 871);
  EXPECT_EQ(x.mPUMatrix.mNum38, 12);
  EXPECT_EQ(x.mPUMatrix.mItemSize, 9);
  EXPECT_EQ(x.mPUMatrix.mByte43, 255);
  EXPECT_EQ(x.mPUMatrix.mNum44, 2);
  EXPECT_EQ(x.mPUMatrix.mNum46, 3);
  EXPECT_EQ(x.mPUMatrix.mAreaWidth, 79) << "the control's width - 1";
  EXPECT_EQ(x.mPUMatrix.mAreaHeight, 15) << "the default cell height";
  EXPECT_EQ(x.mPUMatrix.mNum52, 1);
  EXPECT_EQ(x.mHdr.mCaptY, 77);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_User, 1, &x), 0);
  EXPECT_EQ(x.mHdr.mEnabled, 0);
  EXPECT_EQ(x.mHdr.mShown, 0);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_User, 2, &x), 0);
  EXPECT_EQ(x.mHdr.mEnabled, 0) << "hidden alone clears both";
  EXPECT_EQ(x.mHdr.mShown, 0);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_User, 3, &x), 0);
  EXPECT_EQ(x.mHdr.mEnabled, 1) << "disabled alone stays visible (byte 0)";
  EXPECT_EQ(x.mHdr.mShown, 0) << "and is not enabled (byte 1)";
}

// A multi-page panel without pages ends with its version, 0 and the help
// number; with pages, each page's help number and utilities.
TEST(UIDefSrc, MultiPagePanels) {
  std::vector<UIDefRes> r = Uidefsrc_Compile("pnlc 40 rect 0 0 10 10 help 33\nend\n");
  ASSERT_EQ(r.size(), 1u);
  std::vector<uint8_t> tail(r[0].mBytes.end() - 8, r[0].mBytes.end());
  EXPECT_EQ(tail, Vec({1, 0, 0, 0, 0, 0, 33, 0}));
  EXPECT_EQ(r[0].mBytes[4], 21);
  r = Uidefsrc_Compile("pnlc 41 rect 0 0 10 10\n  page help 5 utils 2 3\n  butt rect 1 1 5 5\n  page utils 4\nend\n");
  ASSERT_EQ(r.size(), 1u);
  PnlCPanDef p;
  ASSERT_EQ(UIDef_Read_PnlCPan(Bytes(r[0]), &p), 0);
  ASSERT_EQ(p.mNumPanels, 2);
  EXPECT_EQ(p.mCPan.mNumCtls[CtlType_Butt - 1], 1);
  PnlPage pg;
  ASSERT_EQ(PnlCPanDef_Get_Page(p, 1, &pg), 0);
  EXPECT_EQ(pg.mHelpNum, 5);
  ASSERT_EQ(pg.mNumUtils, 2);
  EXPECT_EQ(PnlPage_Util(pg, 2), 3);
  ASSERT_EQ(PnlCPanDef_Get_Page(p, 2, &pg), 0);
  EXPECT_EQ(pg.mHelpNum, 0);
  EXPECT_EQ(PnlPage_Util(pg, 1), 4);
}

// The list/grid panel as laid out: three sectors of width 100 in a cells
// area 150 wide: the first keeps 100, the second starts one pixel before
// its end and stops 4 short of the cells' right, the last fills the rest.
TEST(UIDefSrc, ListPanelLayout) {
  std::vector<UIDefRes> r = Uidefsrc_Compile(
      "tabl 130 rect 0 0 167 100 scroll 6 lineheight 16\n"
      "  sector width 100 title 1\n"
      "  sector width 100 kind 2 click 100 hilite 3 momentary insets 1 2 3 4 cellstyle 0 2\n"
      "  sector width 100 kind 1 click 100 insets 1 1 1 1\n"
      "end\n");
  ASSERT_EQ(r.size(), 1u);
  TablDef t;
  ASSERT_EQ(UIDef_Read_Tabl(Bytes(r[0]), &t), 0);
  EXPECT_EQ(t.mUtil.mUtilKind, 2);
  EXPECT_EQ(t.mLineOpts, 6);
  EXPECT_TRUE(Same(t.mArea[0].mRect, 1, 1, 166, 99)) << "inner";
  EXPECT_TRUE(Same(t.mArea[1].mRect, 1, 1, 166, 24)) << "a 23-pixel title row";
  EXPECT_EQ(t.mArea[1].mNum[0], 3);
  EXPECT_TRUE(Same(t.mArea[2].mRect, 1, 23, 151, 99)) << "cells share the title's bottom line, beside the bar";
  EXPECT_EQ(t.mNum[0], 16);
  EXPECT_EQ(t.mNum[1], 4) << "76 pixels hold 4 lines of 16";
  EXPECT_EQ(t.mWord[0], 0);
  EXPECT_EQ(t.mWord[1], 1);
  ASSERT_EQ(t.mNumSectors, 3);
  TablSector s;
  ASSERT_EQ(TablDef_Get_Sector(t, 1, &s), 0);
  EXPECT_TRUE(Same(s.mArea, 1, 23, 101, 99));
  EXPECT_EQ(s.mColWidth, 99);
  EXPECT_EQ(s.mTitleList, 131);
  EXPECT_EQ(s.mNum16[3], 1) << "the title item";
  ASSERT_EQ(TablDef_Get_Sector(t, 2, &s), 0);
  EXPECT_TRUE(Same(s.mArea, 100, 23, 147, 99));
  EXPECT_EQ(s.mTitleList, 130) << "0 is the panel's own list";
  EXPECT_EQ(s.mNum16[0], 2);
  EXPECT_EQ(s.mSectorKind, 2);
  EXPECT_EQ(s.mNum32, 100);
  EXPECT_EQ(s.mNum34, 3);
  EXPECT_EQ(s.mOption36, 1);
  EXPECT_TRUE(Same(s.mRect38, 1, 2, 3, 4));
  ASSERT_EQ(TablDef_Get_Sector(t, 3, &s), 0);
  EXPECT_TRUE(Same(s.mArea, 146, 23, 151, 99));
  EXPECT_EQ(s.mNum32, 0) << "text sectors keep no click mode";
  EXPECT_TRUE(Same(s.mRect38, 0, 0, 0, 0));

  r = Uidefsrc_Compile("tabl 131 rect 0 0 100 100 title 0 3 1 1\nend\n");
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(UIDef_Read_Tabl(Bytes(r[0]), &t), 0);
  EXPECT_EQ(t.mLineOpts, -32767) << "no scroll bar";
  EXPECT_EQ(t.mArea[1].mNum[0], 0) << "no title row: no title style";
  EXPECT_TRUE(Same(t.mArea[2].mRect, 1, 1, 99, 99));
  EXPECT_EQ(t.mNumSectors, 0);
  EXPECT_EQ(r[0].mBytes.size(), 94u) << "no sector block";
}

// Item maps are sorted for the panels' binary search.
TEST(UIDefSrc, ItemMapGoldenBytes) {
  std::vector<UIDefRes> r = Uidefsrc_Compile("bnmp 5070 7 2 5 6 4 3 6 1 1 7 1 4 6 2 2\nfcmp 5070\n");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].mKind, 13);
  EXPECT_EQ(r[0].mBytes, Vec({5, 0, 6, 0, 1, 0, 1, 0, 6, 0, 2, 0, 2, 0, 6, 0, 4, 0, 3, 0,
                              7, 0, 1, 0, 4, 0, 7, 0, 2, 0, 5, 0}));
  EXPECT_EQ(r[1].mKind, 12);
  EXPECT_EQ(r[1].mBytes, Vec({0, 0}));
}

// A text-style list: the text engine's 38-byte entries, defaults filled in.
TEST(UIDefSrc, TextStyleListGoldenBytes) {
  std::vector<UIDefRes> r = Uidefsrc_Compile("teil 190\n  entry\n  entry font 3 size 12 style 1 align 1 color 4 margins 1 2 3 4 "
                                    "wrap 0 filter 5 maxlen 10\nend\n");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].mKind, 4);
  EXPECT_EQ(r[0].mBytes, Vec({2, 0,
                              0xF4, 0xFF, 9, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 13, 0, 15, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0x00, 0x7D,
                              3, 0, 12, 0, 1, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 3, 0, 13, 0, 15, 0,
                              1, 0, 2, 0, 3, 0, 4, 0, 0, 0, 0, 0, 5, 0, 10, 0}));
}

// A one-time tip: the tip object's stored form, its paragraphs joined by
// returns, read back by the tip itself.
TEST(UIDefSrc, TipGoldenBytes) {
  std::vector<UIDefRes> r;
  std::string err;
  ASSERT_TRUE(UIDefSrc_Compile("tip 100 title \"Ti\" buttons 1\n  text \"A\"\n  text \"bc\"\nend\n", "t.uid", &r, &err))
      << err;
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].mKind, 16);
  EXPECT_EQ(r[0].mId, 100);
  EXPECT_EQ(r[0].mBytes, Vec({2, 0, 0, 0, 0, 0, 2, 0,
                              1, 0, 4, 0, 0, 0, 'T', 0, 'i', 0,
                              1, 0, 8, 0, 0, 0, 'A', 0, '\r', 0, 'b', 0, 'c', 0,
                              0, 0, 0, 0, 1, 0}));
  cMemRWBf *buf = Test_Doc_Reader(r[0].mBytes.data(), int32_t(r[0].mBytes.size()));
  auto *a = static_cast<cAlert *>(buf->RWBf_Get_Obj(new cAlert));
  Disp_Obj(buf);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->mText.mLen, 4);
  EXPECT_EQ(a->mNumButtons, 1);
  Disp_Obj(a);
}

struct BadCase {
  const char *mSource;
  const char *mWhere;   // "t.uid:LINE:"
  const char *mWhat;
};

TEST(UIDefSrc, MalformedSourcesAreRefusedWithTheirLine) {
  const BadCase cases[] = {
      {"cpan 1 rect 0 0 9 9\nbutton rect 0 0 1 1\nend\n", "t.uid:2:", "unknown keyword 'button'"},
      {"\n\ncpan 1 rect 0 0 9 9 colour 3\nend\n", "t.uid:3:", "'colour' is not an attribute of cpan"},
      {"cpan 1 rect 0 0 9\nend\n", "t.uid:1:", "'rect' takes 4 number(s)"},
      {"cpan 1 rect 0 0 9 x\nend\n", "t.uid:1:", "not 'x'"},
      {"cpan 1 rect 0 0 9 70000\nend\n", "t.uid:1:", "'70000' is out of range"},
      {"wnd 1 style -1\n", "t.uid:1:", "out of range"},
      {"wnd 1 style 0x10\n", "t.uid:1:", "not '0x10'"},
      {"wnd 1 kind 7\n", "t.uid:1:", "'kind' of wnd cannot be 7"},
      {"uwnd 1 save 3\n", "t.uid:1:", "'save' of uwnd cannot be 3"},
      {"cpan 1 rect 0 0 9 9 captions 1\nend\n", "t.uid:1:", "'captions' of cpan cannot be 1"},
      {"tabl 1 rect 0 0 9 9\n  sector kind 4\nend\n", "t.uid:2:", "'kind' of sector cannot be 4"},
      {"cpan 1 rect 0 0 9 9\n  check rect 0 0 1 1 state 0\nend\n", "t.uid:2:", "'state' of check cannot be 0"},
      {"cpan 0 rect 0 0 9 9\nend\n", "t.uid:1:", "ResID from 1 to 32767"},
      {"cpan rect 0 0 9 9\nend\n", "t.uid:1:", "ResID"},
      {"cpan 1 rect 0 0 9 9\n  butt caption 1\nend\n", "t.uid:2:", "butt needs a rect"},
      {"cpan 1\nend\n", "t.uid:1:", "cpan needs a rect"},
      {"cpan 1 rect 0 0 9 9\n  stext caption 1\nend\n", "t.uid:2:", "a rect or a text point"},
      {"cpan 1 rect 0 0 9 9\n  stext at 1 1 wrap\nend\n", "t.uid:2:", "wrapped stext needs a rect"},
      {"cpan 1 rect 0 0 9 9\n  icon icon 3\nend\n", "t.uid:2:", "an icon needs a rect"},
      {"cpan 1 rect 0 0 9 9\n  butt rect 0 0 1 1 default\n  butt rect 0 0 1 1 default\nend\n", "t.uid:3:",
       "a second 'default' button"},
      {"cpan 1 rect 0 0 9 9\n  butt rect 0 0 1 1 rect 0 0 1 1\nend\n", "t.uid:2:", "'rect' given twice"},
      {"cpan 1 rect 0 0 9 9\n  butt rect 0 0 1 1\n", "t.uid:1:", "cpan 1 has no 'end'"},
      {"cpan 1 rect 0 0 9 9\nwnd 2\n", "t.uid:1:", "cpan 1 has no 'end'"},
      {"end\n", "t.uid:1:", "'end' outside a panel"},
      {"butt rect 0 0 1 1\n", "t.uid:1:", "'butt' outside a panel"},
      {"cpan 1 rect 0 0 9 9\n  sector width 3\nend\n", "t.uid:2:", "'sector' outside a tabl"},
      {"tabl 1 rect 0 0 9 9\n  butt rect 0 0 1 1\nend\n", "t.uid:2:", "'butt' outside a panel"},
      {"cpan 1 rect 0 0 9 9\n  page utils 1\nend\n", "t.uid:2:", "'page' outside a pnlc"},
      {"teil 1\n  butt rect 0 0 1 1\nend\n", "t.uid:2:", "'butt' outside a panel"},
      {"cpan 1 rect 0 0 9 9\n  entry size 9\nend\n", "t.uid:2:", "'entry' outside a teil"},
      {"tabl 1 rect 0 0 9 9 lineheight 0\nend\n", "t.uid:1:", "lineheight must be at least 1"},
      {"wnd 3 title \"open\n", "t.uid:1:", "unterminated text"},
      {"wnd 3 title \"caf\xC3\xA9\"\n", "t.uid:1:", "ASCII"},
      {"wnd 3 title 5\n", "t.uid:1:", "quoted text"},
      {"wnd 3\nwnd 4\nwnd 3\n", "t.uid:3:", "kind 1 ResID 3 is defined twice"},
      {"fcmp 3 6 1 1 6 1\n", "t.uid:1:", "triples"},
      {"fcmp 3 6 1 1 6 1 2\n", "t.uid:1:", "control 6 1 mapped twice"},
      {"fcmp 3 6 -1 1\n", "t.uid:1:", "a map takes numbers"},
      {"tip 1 title \"T\"\n  text 5\nend\n", "t.uid:2:", "'text' takes one quoted text"},
      {"cpan 1 rect 0 0 9 9\n  text \"a\"\nend\n", "t.uid:2:", "'text' outside a tip"},
      {"uwnd 3 utils 1 2 \\\n  x\n", "t.uid:1:", "'x' is not an attribute of uwnd"},
  };
  for (const BadCase &c : cases) {
    std::vector<UIDefRes> out;
    std::string err;
    EXPECT_FALSE(UIDefSrc_Compile(c.mSource, "t.uid", &out, &err)) << c.mSource;
    EXPECT_EQ(err.rfind(c.mWhere, 0), 0u) << c.mSource << " -> " << err;
    EXPECT_NE(err.find(c.mWhat), std::string::npos) << c.mSource << " -> " << err;
    EXPECT_TRUE(out.empty()) << "nothing is written from a refused source";
  }
}

TEST(UIDefSrc, AMissingFileIsAnError) {
  std::vector<UIDefRes> out;
  std::string err;
  EXPECT_FALSE(UIDefSrc_Compile_File("/nonexistent/x.uid", &out, &err));
  EXPECT_NE(err.find("cannot be read"), std::string::npos);
}

}  // namespace
