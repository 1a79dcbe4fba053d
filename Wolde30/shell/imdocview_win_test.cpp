// The steps page's pixels on an offscreen bitmap: the etched line along the
// top of the content, the panel's pale yellow fill in colour mode and white
// in monochrome, its black shadow 3 pixels right and down, the black frame
// with the light grey inner frames, the grey rules, the rounded corners
// left white, and the icons: the information button's and the next step's
// (on row 1 without fields, on row 2 with fields and no report).
#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "imdocview.h"
#include "look3d.h"

namespace {
constexpr uint32_t kPale = 0xFFFFC7, kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey8 = 0xC0C0C0, kRule = 0xBFBFBF;
constexpr uint32_t kNavy = 0x000080, kYellow = 0xFFFF00;

class DocViewDraw : public testing::Test {
 protected:
  Canvas c{520, 300};
  const Rect content = {0, 0, 520, 300};
  const Pt at = {110, 10};
  int16_t extra[Steps_Rows] = {};   // the rows' wrapped lines, as drawn
  void Draw(int16_t aState, int16_t aMode) {
    Look3D_Setup(content, false, false);   // the first set-up turns the colour look on
    const int16_t kept = wLook3D.mMode;
    wLook3D.mMode = aMode;
    c.Clear(kWhite);
    DocView_Draw_Page(content, at, aState, extra);
    wLook3D.mMode = kept;
  }
};

TEST_F(DocViewDraw, PanelShadowFramesAndRules) {
  Draw(Steps_State_NoFlds, 1);
  EXPECT_EQ(c.At(400, 205), kPale) << "the fill between the last step and the lower rule";
  EXPECT_EQ(c.At(300, 44), kRule) << "the upper rule";
  EXPECT_EQ(c.At(300, 226), kRule) << "the lower rule";
  EXPECT_EQ(c.At(129, 44), kPale) << "the rules keep to the inset area";
  // The framework's shapes take in their right and bottom edges.
  EXPECT_EQ(c.At(475, 100), kBlack) << "the frame";
  EXPECT_EQ(c.At(474, 100), kGrey8) << "the inner frame";
  EXPECT_EQ(c.At(473, 100), kPale) << "inside the inner frame";
  EXPECT_EQ(c.At(476, 100), kBlack) << "the shadow";
  EXPECT_EQ(c.At(478, 100), kBlack) << "the shadow";
  EXPECT_EQ(c.At(479, 100), kWhite) << "past the shadow";
  EXPECT_EQ(c.At(300, 259), kGrey8) << "the inner frame below";
  EXPECT_EQ(c.At(300, 260), kBlack) << "the frame below";
  EXPECT_EQ(c.At(300, 263), kBlack) << "the shadow below";
  EXPECT_EQ(c.At(300, 264), kWhite) << "past the shadow below";
  EXPECT_EQ(c.At(110, 10), kWhite) << "the rounded corner";
  EXPECT_EQ(c.At(111, 100), kGrey8) << "the inner frame on the left";
  EXPECT_EQ(c.At(110, 100), kBlack) << "the frame on the left";
  EXPECT_EQ(c.At(109, 100), kWhite) << "no shadow on the left";
  EXPECT_NE(c.At(300, 0), kWhite) << "the etched line along the content's top";
}

TEST_F(DocViewDraw, MonochromeFillsWhite) {
  Draw(Steps_State_NoFlds, 0);
  EXPECT_EQ(c.At(400, 205), kWhite);
  EXPECT_EQ(c.At(477, 100), kBlack);
}

TEST_F(DocViewDraw, IconsOfTheNextStepAndTheInformationButton) {
  struct Case {
    int16_t state;
    int next, other;   // rows
  } cases[] = {{Steps_State_NoFlds, 0, 1}, {Steps_State_NoRpt, 1, 0}};
  for (const Case &k : cases) {
    Draw(k.state, 1);
    StepsPage p;
    Steps_Layout(at, k.state, &p, extra);   // rows as tall as the drawn text made them
    const int nextTop = p.mRows[k.next].mRect.top, otherTop = p.mRows[k.other].mRect.top;
    // Pixel (8, 8) of the pictures, doubled for the 32-pixel step icon.
    EXPECT_EQ(c.At(130 + 16, nextTop + 16), kYellow) << "state " << k.state;
    EXPECT_EQ(c.At(130 + 16, otherTop + 16), kPale) << "no icon on a step that is not next, state " << k.state;
    EXPECT_EQ(c.At(130 + 8, 234 + 9), kNavy) << "the information button";
  }
}

// A step's detail wider than the page wraps: no text reaches the inset
// area's right edge, where a cut line would stop, and every row stays
// above the lower rule.
TEST_F(DocViewDraw, AWideDetailWrapsInsideThePage) {
  for (int16_t state : {Steps_State_NoFlds, Steps_State_NoRpt}) {
    Draw(state, 1);
    StepsPage p;
    Steps_Layout(at, state, &p, extra);
    for (int r = 0; r < Steps_Rows; ++r) {
      const Rect &row = p.mRows[r].mRect;
      for (int y = row.top; y < row.bottom; ++y)
        for (int x = p.mInner.right - 4; x < p.mInner.right; ++x)
          ASSERT_EQ(c.At(x, y), kPale) << "state " << state << " row " << r + 1 << " at " << x << "," << y;
      EXPECT_LE(row.bottom, p.mRuleBottom);
    }
  }
}
}  // namespace
