// Page Options' model: items by format, what the fields store, the checks.
#include "pageopts.h"

#include <gtest/gtest.h>

#include "numfmt.h"
#include "str.h"

namespace {
PageOptsEdit Edit_Of(int16_t aShown) {
  PageOptsEdit e{};
  for (int16_t i = 0; i < 3; ++i) e.mFmts[i] = cSRpt::SRpt_Get_Dflt_PrtFmt(i);
  e.mShown = aShown;
  e.mHdrDist = 50;
  e.mFtrDist = 50;
  return e;
}

std::string Pageopts_Text_Of(const PageOptsEdit &e, int16_t aField) {
  cStr s;
  PageOpts_Field_Text(e, aField, &s);
  char buf[32];
  s.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  return buf;
}
}  // namespace

TEST(PageOpts, ItemsByFormat) {
  struct Case {
    int16_t fmt;
    bool border;
    bool cb3to7, cb8, cb9, ed9, ed10to14, st12, st3, ed10on;
  } cases[] = {
      {0, false, true, true, false, false, false, true, false, false},
      {1, true, false, false, true, false, true, false, true, true},
      {1, false, false, false, true, false, true, false, true, false},
      {2, false, true, false, false, true, false, true, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fmt);
    const PageOptsItems it = PageOpts_Items_For(c.fmt, c.border);
    for (int i = 3; i <= 7; ++i) EXPECT_EQ(it.mCheck[i], c.cb3to7) << i;
    EXPECT_EQ(it.mCheck[8], c.cb8);
    EXPECT_EQ(it.mCheck[9], c.cb9);
    EXPECT_EQ(it.mEdit[9], c.ed9);
    for (int i = 10; i <= 14; ++i) EXPECT_EQ(it.mEdit[i], c.ed10to14) << i;
    EXPECT_EQ(it.mStatic[1], c.st12);
    EXPECT_EQ(it.mStatic[2], c.st12);
    EXPECT_EQ(it.mStatic[3], c.st3);
    EXPECT_EQ(it.mEditOn[10], c.ed10on);
    EXPECT_EQ(it.mStaticOn[3], c.ed10on);
    // Always there: the margins, the blank rows, the common boxes.
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(it.mEdit[i] && it.mEditOn[i]) << i;
    EXPECT_TRUE(it.mCheck[1] && it.mCheck[2] && it.mCheck[10]);
  }
}

TEST(PageOpts, FieldsStoreAndRefuse) {
  NumFmt_Set_Dflt_Syms();
  struct Case {
    int16_t field;
    const char *text;
    int16_t err;
    int32_t value;   // the stored value after (unchanged on an error)
  } cases[] = {
      {1, "1.25", PageOptsErr_None, 125},
      {1, "-0.5", PageOptsErr_None, 0},       // negative margins are 0
      {2, "1.15", PageOptsErr_None, 115},     // no 114 through the binary fraction
      {3, "0.999", PageOptsErr_None, 99},     // truncated, not rounded
      {4, "327.67", PageOptsErr_None, 32767},
      {4, "327.68", PageOptsErr_TooBig, 100}, // would wrap to a negative margin
      {5, "abc", PageOptsErr_NotNum, 50},
      {6, "0.75", PageOptsErr_None, 75},
      {7, "3", PageOptsErr_None, 3},
      {8, "2.9", PageOptsErr_None, 2},
      {9, "0", PageOptsErr_None, 1},          // pages across below 1 count as 1
      {9, "255", PageOptsErr_None, 255},
      {9, "256", PageOptsErr_TooBig, 0},      // would keep only 0 of 8 bits
      {9, "300", PageOptsErr_TooBig, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
    PageOptsEdit e = Edit_Of(0);
    EXPECT_EQ(PageOpts_Store_Text(&e, c.field, c.text), c.err);
    EXPECT_EQ(PageOpts_Field_Value(e, c.field), c.value);
  }
}

TEST(PageOpts, PagesAcrossKeepsTheOtherFlags) {
  NumFmt_Set_Dflt_Syms();
  PageOptsEdit e = Edit_Of(2);
  const uint16_t before = e.mFmts[2].PrtFlags;
  ASSERT_EQ(PageOpts_Store_Text(&e, 9, "7"), PageOptsErr_None);
  EXPECT_EQ(e.mFmts[2].PrtFlags & ~0x7F8u, before & ~0x7F8u);
  EXPECT_EQ(PageOpts_Field_Value(e, 9), 7);
  EXPECT_EQ(Pageopts_Text_Of(e, 9), "7");
  EXPECT_EQ(Pageopts_Text_Of(e, 1), "0.50");
}

TEST(PageOpts, ChecksAndFlags) {
  PageOptsEdit e = Edit_Of(0);
  struct Box {
    int16_t box;
    uint16_t bit;
  } boxes[] = {{2, 1u << 2}, {7, 1u << 1}, {8, 1u << 0}, {10, 1u << 13}};
  for (const Box &b : boxes) {
    PageOpts_Set_Check(&e, b.box, true);
    EXPECT_TRUE(e.mFmts[0].PrtFlags & b.bit) << b.box;
    EXPECT_TRUE(PageOpts_Get_Check(e, b.box));
    PageOpts_Set_Check(&e, b.box, false);
    EXPECT_FALSE(e.mFmts[0].PrtFlags & b.bit) << b.box;
  }
  PageOpts_Set_Check(&e, 3, false);
  EXPECT_EQ(e.mFmts[0].RepeatLLckCols, 0);
  PageOpts_Set_Check(&e, 1, true);
  EXPECT_EQ(e.mFmts[0].FillPage, 1);
  PageOpts_Set_Align(&e, 4);
  EXPECT_EQ(e.mFmts[0].PageAlign, -1);
  PageOpts_Set_Align(&e, 6);
  EXPECT_EQ(e.mFmts[0].PageAlign, 1);
}

TEST(PageOpts, CheckBeforeApply) {
  const Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008};   // letter at 96 dpi
  struct Case {
    int16_t left, right, top, bottom, min, max, err;
  } cases[] = {
      {50, 50, 100, 100, 0, 0, PageOptsErr_None},
      {300, 300, 100, 100, 0, 0, PageOptsErr_None},       // 816 - 576 px leaves 240 wide
      {350, 350, 100, 100, 0, 0, PageOptsErr_Margins},    // 816 - 672 px leaves 144
      {50, 50, 500, 500, 0, 0, PageOptsErr_Margins},
      {50, 50, 100, 100, 5, 0, PageOptsErr_None},         // a maximum of 0 takes any minimum
      {50, 50, 100, 100, 5, 3, PageOptsErr_Blanks},
      {50, 50, 100, 100, 3, 3, PageOptsErr_None},
  };
  for (const Case &c : cases) {
    PageOptsEdit e = Edit_Of(0);
    e.mFmts[0].Margins = Rect{c.left, c.top, c.right, c.bottom};
    e.mFmts[0].BlankRecsMin = c.min;
    e.mFmts[0].BlankRecsMax = c.max;
    EXPECT_EQ(PageOpts_Check(e, paper, usable, 96, 96), c.err) << c.left << "," << c.top << " " << c.min;
  }
}

TEST(PageOpts, StoreTakesOnlyTheShownFormat) {
  cSRpt rpt;
  for (int16_t i = 0; i < 3; ++i) rpt.PrtFmts[i] = cSRpt::SRpt_Get_Dflt_PrtFmt(i);
  rpt.CurPrtFmt = 0;
  PageOptsEdit e{};
  PageOpts_Load(&e, &rpt, 40, 60);
  EXPECT_EQ(e.mShown, 0);
  EXPECT_EQ(e.mHdrDist, 40);
  e.mFmts[0].Margins.left = 7;    // changed through the hidden radio, then left
  e.mShown = 1;
  e.mFmts[1].Margins.left = 9;
  PageOpts_Store(e, &rpt);
  EXPECT_EQ(rpt.CurPrtFmt, 1);
  EXPECT_EQ(rpt.PrtFmts[1].Margins.left, 9);
  EXPECT_EQ(rpt.PrtFmts[0].Margins.left, 50);
}

// The dialog is modeless: while it is open the preview's drags write the
// shown format's margins into the report. Applying an unrelated change
// (Fill Page) must not put the margins the dialog read on opening back.
TEST(PageOpts, StoreKeepsMarginsChangedWhileOpen) {
  cSRpt rpt;
  for (int16_t i = 0; i < 3; ++i) rpt.PrtFmts[i] = cSRpt::SRpt_Get_Dflt_PrtFmt(i);
  rpt.CurPrtFmt = 0;
  PageOptsEdit e{};
  PageOpts_Load(&e, &rpt, 50, 50);
  rpt.PrtFmts[0].Margins = Rect{75, 200, 75, 125};   // the body dragged on the page
  PageOpts_Set_Check(&e, 1, true);                     // Fill Page, then OK
  PageOpts_Store(e, &rpt);
  EXPECT_EQ(rpt.PrtFmts[0].FillPage, 1);
  EXPECT_EQ(rpt.PrtFmts[0].Margins.left, 75);
  EXPECT_EQ(rpt.PrtFmts[0].Margins.top, 200);
  EXPECT_EQ(rpt.PrtFmts[0].Margins.right, 75);
  EXPECT_EQ(rpt.PrtFmts[0].Margins.bottom, 125);
}

// Applying twice over drags on the page: each time only what was changed in
// the dialog is stored, the checks see the margins as they will be, and
// what was stored counts as read, so a later drag is kept too.
TEST(PageOpts, ApplyStoresOnlyWhatTheDialogChanged) {
  NumFmt_Set_Dflt_Syms();
  cSRpt rpt;
  for (int16_t i = 0; i < 3; ++i) rpt.PrtFmts[i] = cSRpt::SRpt_Get_Dflt_PrtFmt(i);
  rpt.CurPrtFmt = 2;
  int16_t hdr = 50, ftr = 50;
  PageOptsEdit e{};
  PageOpts_Load(&e, &rpt, hdr, ftr);
  // On the page: the top margin and the header line dragged, bit 11 set.
  rpt.PrtFmts[2].Margins.top = 180;
  rpt.PrtFmts[2].PrtFlags |= 1u << 11;
  hdr = 90;
  // In the dialog: Left, the footer, Print Back to Front, 3 pages across.
  ASSERT_EQ(PageOpts_Store_Text(&e, 1, "1.00"), PageOptsErr_None);
  ASSERT_EQ(PageOpts_Store_Text(&e, 6, "0.75"), PageOptsErr_None);
  ASSERT_EQ(PageOpts_Store_Text(&e, 9, "3"), PageOptsErr_None);
  PageOpts_Set_Check(&e, 2, true);
  PageOpts_Reload(&e, &rpt, hdr, ftr);
  EXPECT_EQ(PageOpts_Field_Value(e, 3), 180) << "the field shows the dragged top";
  EXPECT_EQ(PageOpts_Field_Value(e, 5), 90);
  const Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008};
  // The dragged top with a typed bottom that leaves no body is refused.
  PageOptsEdit tall = e;
  ASSERT_EQ(PageOpts_Store_Text(&tall, 4, "8.50"), PageOptsErr_None);
  EXPECT_EQ(PageOpts_Check(tall, paper, usable, 96, 96), PageOptsErr_Margins);
  ASSERT_EQ(PageOpts_Check(e, paper, usable, 96, 96), PageOptsErr_None);
  PageOpts_Store(e, &rpt);
  PageOpts_Store_Dists(e, &hdr, &ftr);
  const PrtFmt &f = rpt.PrtFmts[2];
  EXPECT_EQ(f.Margins.left, 100);
  EXPECT_EQ(f.Margins.top, 180);
  EXPECT_EQ(f.Margins.right, 50);
  EXPECT_EQ(f.PrtFlags & (1u << 11), 1u << 11) << "bit 11 set on the page stays";
  EXPECT_EQ(f.PrtFlags & (1u << 2), 1u << 2);
  EXPECT_EQ((f.PrtFlags >> 3) & 0xFF, 3);
  EXPECT_EQ(hdr, 90);
  EXPECT_EQ(ftr, 75);
  // Stored, then the top dragged again and Apply with nothing changed.
  PageOpts_Reload(&e, &rpt, hdr, ftr);
  rpt.PrtFmts[2].Margins.top = 240;
  ftr = 60;
  PageOpts_Reload(&e, &rpt, hdr, ftr);
  PageOpts_Store(e, &rpt);
  PageOpts_Store_Dists(e, &hdr, &ftr);
  EXPECT_EQ(rpt.PrtFmts[2].Margins.top, 240);
  EXPECT_EQ(rpt.PrtFmts[2].Margins.left, 100);
  EXPECT_EQ(ftr, 60);
}
