// The palettes' arithmetic: what a selection shows, the border size cells,
// and a style button acting per bit on objects of mixed styles.
#include <gtest/gtest.h>

#include "formeditcore.h"
#include "formpalcalc.h"

namespace {

TInfo Style(int16_t aFont, int16_t aSize, int8_t aBits, int16_t aAlign = 0) {
  return TInfo{aFont, aSize, aBits, 0, aAlign, 0, 0, 0};
}

TEST(FormPalCalc, StyleOfSelectionMarksDifferencesAsNoChoice) {
  const FormStyleVals a{1, 1, 0, 1}, b{3, 1, 0, -2};
  FormStyleVals one = FormPal_Merge_Style({a});
  EXPECT_EQ(one.mFillColor, 1u);
  EXPECT_EQ(one.mBorderSize, 1);
  FormStyleVals two = FormPal_Merge_Style({a, b});
  EXPECT_EQ(two.mFillColor, FormPal_Mixed_Long);
  EXPECT_EQ(two.mFillPat, 1);
  EXPECT_EQ(two.mBorderColor, 0u);
  EXPECT_EQ(two.mBorderSize, FormPal_Mixed_Short);
  EXPECT_EQ(FormPal_Merge_Style({}).mFillPat, FormPal_Mixed_Short);
}

TEST(FormPalCalc, BorderSizeCells) {
  struct { int16_t size, cell; } const kCases[] = {{-2, 1}, {-1, 2}, {1, 3}, {8, 10}};
  for (const auto &c : kCases) {
    EXPECT_EQ(FormPal_BorderSize_To_Cell(c.size), c.cell) << c.size;
    EXPECT_EQ(FormPal_Cell_To_BorderSize(c.cell), c.size) << c.cell;
  }
  EXPECT_EQ(FormPal_BorderSize_To_Cell(FormPal_Mixed_Short), 0);
  EXPECT_EQ(FormPal_BorderSize_To_Cell(-3), 0);
  EXPECT_EQ(FormPal_Cell_To_BorderSize(0), 1);   // no choice: a new object gets 1 pixel
}

TEST(FormPalCalc, TextStyleOfSelection) {
  uint8_t mixed = 0xFF;
  TInfo one = FormPal_Merge_TInfo({Style(3, 12, 1 | 4, -1)}, &mixed);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(one.TStyle, 5);
  EXPECT_EQ(one.TAlignment, -1);
  TInfo two = FormPal_Merge_TInfo({Style(3, 12, 1 | 4), Style(3, 10, 2 | 4, 1)}, &mixed);
  EXPECT_EQ(mixed, 1 | 2);
  EXPECT_EQ(two.TStyle, 4);   // only the shared underline shows
  EXPECT_EQ(two.TFont, 3);
  EXPECT_EQ(two.TSize, FormPal_Mixed_Short);
  EXPECT_EQ(two.TAlignment, FormPal_Mixed_Short);
  EXPECT_EQ(two.TVAlign, 0);
}

// Bold pressed over one italic and one bold object makes both bold and
// leaves the italic one italic; pressed again it clears bold alone.
TEST(FormPalCalc, StyleButtonChangesOnlyItsBit) {
  const TInfo italic = Style(3, 12, 2), bold = Style(3, 12, 1);
  uint8_t mixed = 0;
  TInfo shown = FormPal_Merge_TInfo({italic, bold}, &mixed);
  EXPECT_EQ(shown.TStyle, 0);
  shown.TStyle = static_cast<int8_t>(shown.TStyle | 1);
  uint8_t mask = FormPal_Style_Mask(mixed, 1);
  TInfo a = FormEdit_Merge_TInfo(italic, shown, mask), b = FormEdit_Merge_TInfo(bold, shown, mask);
  EXPECT_EQ(a.TStyle, 1 | 2);
  EXPECT_EQ(b.TStyle, 1);
  // The selection now shares bold; a click releases it on both.
  shown = FormPal_Merge_TInfo({a, b}, &mixed);
  EXPECT_EQ(mixed, 2);
  shown.TStyle = static_cast<int8_t>(shown.TStyle & ~1);
  mask = FormPal_Style_Mask(mixed, 1);
  a = FormEdit_Merge_TInfo(a, shown, mask);
  EXPECT_EQ(a.TStyle, 2);
  EXPECT_EQ(FormEdit_Merge_TInfo(b, shown, mask).TStyle, 0);
  // A size chosen changes no style bit of either.
  shown.TSize = 18;
  shown.TStyle = FormEdit_TStyle_Keep;
  EXPECT_EQ(FormEdit_Merge_TInfo(a, shown, 0).TStyle, 2);
  EXPECT_EQ(FormEdit_Merge_TInfo(a, shown, 0).TSize, 18);
}

}  // namespace
