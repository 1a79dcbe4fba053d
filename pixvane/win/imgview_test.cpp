// Zoom, scroll and fitted-display arithmetic, case by case, and the clamps
// that keep every crop inside the image whatever the window or zoom says.
#include "imgview.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ImgView View(int32_t aW, int32_t aH, int32_t aCw, int32_t aCh, ImgRect aCrop) {
  ImgView v;
  v.mImgW = aW;
  v.mImgH = aH;
  v.mCliW = aCw;
  v.mCliH = aCh;
  v.mCrop = aCrop;
  return v;
}

void Expect_Rect(const ImgRect &a, int32_t x, int32_t y, int32_t w, int32_t h) {
  EXPECT_EQ(a.mX, x);
  EXPECT_EQ(a.mY, y);
  EXPECT_EQ(a.mW, w);
  EXPECT_EQ(a.mH, h);
}

TEST(ImgView, ZoomTakesTheWindowsProportionsAboveOneHundred) {
  ImgView v = View(400, 300, 200, 100, ImgRect{0, 0, 400, 300});
  ImgRect c = Img_View_Zoom(v, 200);
  Expect_Rect(c, 100, 100, 200, 100);   // centred from the whole image
  EXPECT_EQ(400 - c.mW, 200);
  EXPECT_EQ(300 - c.mH, 200);
  Expect_Rect(Img_View_Zoom(v, 50), 0, 0, 400, 300);   // at or below 100 the whole image
  Expect_Rect(Img_View_Zoom(View(400, 300, 0, 0, v.mCrop), 400), 150, 150, 100, 1);   // no client area: no division
  ImgRect huge = Img_View_Zoom(v, 2000000000);
  EXPECT_GE(huge.mW, 1);
  EXPECT_GE(huge.mH, 1);
}

TEST(ImgView, ZoomOneToOne) {
  int32_t sw = 0, sh = 0;
  // 200 %: a 400 x 300 image is 800 x 600; a 200 x 100 window shows 100 x 50 of it.
  ImgRect c = Img_View_Zoom_1to1(View(400, 300, 200, 100, ImgRect{0, 0, 400, 300}), 200, true, &sw, &sh);
  EXPECT_EQ(sw, 200);
  EXPECT_EQ(sh, 100);
  Expect_Rect(c, 150, 125, 100, 50);
  // Zoom 0 fits the window: the whole image.
  c = Img_View_Zoom_1to1(View(400, 300, 200, 100, ImgRect{10, 10, 50, 50}), 0, false, &sw, &sh);
  Expect_Rect(c, 0, 0, 400, 300);
  // Smaller than the window: the whole image, shown at its zoomed size.
  c = Img_View_Zoom_1to1(View(40, 30, 200, 100, ImgRect{0, 0, 40, 30}), 100, false, &sw, &sh);
  EXPECT_EQ(sw, 40);
  EXPECT_EQ(sh, 30);
}

TEST(ImgView, ZoomRectangles) {
  ImgView v = View(400, 300, 200, 100, ImgRect{0, 0, 200, 100});
  // Zoom in on the window's top-left corner from a crop at the origin.
  Expect_Rect(Img_View_Zoom_Rect(v, ImgRect{0, 0, 50, 25}, 2), 0, 0, 50, 25);
  Expect_Rect(Img_View_Zoom_Rect(v, ImgRect{100, 50, 100, 50}, 2), 100, 50, 100, 50);
  // Zoom out: the view shrinks into the rectangle.
  Expect_Rect(Img_View_Zoom_Rect(v, ImgRect{0, 0, 100, 50}, 1), 0, 0, 400, 200);
  // Image coordinates are taken as they are, then cut to the image.
  Expect_Rect(Img_View_Zoom_Rect(v, ImgRect{350, 280, 100, 100}, 0), 300, 200, 100, 100);
  Expect_Rect(Img_View_Zoom_Rect(v, ImgRect{0, 0, 0, 0}, 1), 0, 0, 400, 300);   // an empty rectangle divides by nothing
}

TEST(ImgView, ScrollSteps) {
  struct Case {
    int32_t range, pos, code, thumb, to;
  } cases[] = {
      {8, 0, 1, 0, 2},       // 8 / 16 is 0: a line is 8 / 4
      {3, 0, 1, 0, 3},       // 3 / 4 is 0 too: the whole range
      {160, 50, 1, 0, 60},   {160, 50, 0, 0, 40}, {160, 50, 3, 0, 90}, {160, 50, 2, 0, 10},
      {160, 150, 3, 0, 160}, {160, 5, 2, 0, 0},   {160, 5, 5, 77, 77}, {160, 5, 5, 999, 160},
      {160, 5, 8, 0, 5},     {0, 0, 1, 0, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Img_View_Scroll_Pos(c.range, c.pos, c.code, c.thumb), c.to) << c.range << " " << c.code;
}

// Three image pixels per window pixel: each image pixel is 85/256 of a
// window pixel, and the carry hands the fractions on.
TEST(ImgView, ScrollCarryKeepsFractions) {
  int32_t pos = 100, carry = 0, px = 0;
  std::vector<int32_t> moved;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Img_View_Scroll_Move(&pos, &carry, pos - 1, 100, 300, &px));
    moved.push_back(px);
  }
  EXPECT_EQ(moved, (std::vector<int32_t>{0, 0, 0, 1}));
  moved.clear();
  carry = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Img_View_Scroll_Move(&pos, &carry, pos + 1, 100, 300, &px));
    moved.push_back(px);
  }
  EXPECT_EQ(moved, (std::vector<int32_t>{-1, 0, 0}));
  carry = 0;
  EXPECT_FALSE(Img_View_Scroll_Move(&pos, &carry, pos, 100, 300, &px));
  EXPECT_TRUE(Img_View_Scroll_Move(&pos, &carry, 5, 100, 0, &px));   // a crop size of 0 divides by nothing
}

TEST(ImgView, AspectDisplay) {
  ImgRect disp;
  ImgView v = View(400, 200, 0, 0, ImgRect{7, 7, 10, 10});
  ASSERT_TRUE(Img_View_Aspect(&v, ImgRect{55, 66, 300, 300}, 0, 0, &disp));
  Expect_Rect(disp, 0, 75, 300, 150);   // centred, x and y not used
  Expect_Rect(v.mCrop, 0, 0, 400, 200);
  v.mCrop = ImgRect{0, 0, 400, 200};
  ASSERT_TRUE(Img_View_Aspect(&v, ImgRect{0, 0, 100, 100}, 200, 0, &disp));
  EXPECT_EQ(v.mCrop.mW, 50);
  EXPECT_EQ(v.mCrop.mH, 50);
  v.mCrop = ImgRect{100, 50, 50, 50};
  ASSERT_TRUE(Img_View_Aspect(&v, ImgRect{0, 0, 100, 100}, 100, 200, &disp));
  Expect_Rect(v.mCrop, 75, 25, 100, 100);
  // Nothing to draw, nothing divided.
  EXPECT_FALSE(Img_View_Aspect(&v, ImgRect{0, 0, 0, 100}, 100, 100, &disp));
  EXPECT_FALSE(Img_View_Aspect(&v, ImgRect{0, 0, 100, 0}, 0, 100, &disp));
  EXPECT_FALSE(Img_View_Aspect(&v, ImgRect{0, 0, 100, 100}, -50, 100, &disp));
}

TEST(ImgView, FitToWidthAndHeight) {
  ImgRect disp;
  int32_t zoom = 0;
  ImgView v = View(100, 50, 0, 0, ImgRect{0, 0, 100, 50});
  ASSERT_TRUE(Img_View_Fit(&v, ImgRect{0, 9, 200, 300}, true, &disp, &zoom));
  EXPECT_EQ(zoom, 200);
  Expect_Rect(disp, 0, 100, 200, 100);
  v = View(100, 500, 0, 0, ImgRect{0, 0, 100, 500});
  ASSERT_TRUE(Img_View_Fit(&v, ImgRect{0, 0, 200, 300}, true, &disp, &zoom));
  Expect_Rect(v.mCrop, 0, 0, 100, 150);   // the top of the image at the width's scale
  EXPECT_EQ(zoom, 200);
  v = View(50, 100, 0, 0, ImgRect{0, 0, 50, 100});
  ASSERT_TRUE(Img_View_Fit(&v, ImgRect{0, 0, 300, 200}, false, &disp, &zoom));
  Expect_Rect(disp, 100, 0, 100, 200);
  EXPECT_EQ(zoom, 200);
  EXPECT_FALSE(Img_View_Fit(&v, ImgRect{0, 0, 0, 200}, true, &disp, &zoom));
  EXPECT_EQ(zoom, 0);
}

TEST(ImgView, WindowAndImagePointsRoundTrip) {
  ImgView whole = View(400, 200, 300, 300, ImgRect{0, 0, 400, 200});
  ImgView part = View(400, 200, 200, 100, ImgRect{100, 50, 100, 50});
  for (const ImgView &v : {whole, part}) {
    for (int32_t dx : {0, 37, 99})
      for (int32_t dy : {0, 21, 49}) {
        int32_t x = v.mCrop.mX + dx, y = v.mCrop.mY + dy, ix = x, iy = y;
        Img_View_Image_To_Wnd(v, &ix, &iy);
        Img_View_Wnd_To_Image(v, &ix, &iy);
        EXPECT_NEAR(ix, x, 2) << x << "," << y;
        EXPECT_NEAR(iy, y, 2) << x << "," << y;
      }
  }
  int32_t x = 0, y = 0;
  Img_View_Image_To_Wnd(whole, &x, &y);
  EXPECT_EQ(y, 75);   // the fitted image starts below the band left free
}

TEST(ImgView, CropScrollAndStrips) {
  int32_t zoom = 0;
  ImgView v = View(400, 300, 200, 100, ImgRect{0, 0, 400, 300});
  ImgRect c = Img_View_Crop_Scroll(v, ImgRect{-5, 10, 100, 7}, false, &zoom);
  Expect_Rect(c, 0, 10, 100, 7);
  EXPECT_EQ(zoom, 200);
  c = Img_View_Crop_Scroll(v, ImgRect{350, 0, 100, 7}, true, &zoom);
  Expect_Rect(c, 350, 0, 50, 50);   // the height follows the window, the width is cut to the image
  c = Img_View_Crop_Scroll(v, ImgRect{0, 0, 0, 0}, false, &zoom);
  Expect_Rect(c, 0, 0, 1, 1);
  v.mCrop = ImgRect{100, 100, 100, 50};
  
  // Two window pixels per image pixel: an odd strip takes the whole image
  // pixels under it, drawn where a full paint draws them.
  v.mCrop = ImgRect{100, 100, 100, 50};
  ImgRect crop, dest;
  Img_View_Strip(v, ImgRect{151, 0, 49, 100}, &crop, &dest);
  Expect_Rect(crop, 175, 100, 25, 50);
  Expect_Rect(dest, 150, 0, 50, 100);
  // An uneven ratio (3 image pixels in 2 window pixels) still lines up.
  v = View(400, 300, 200, 100, ImgRect{0, 0, 300, 150});
  Img_View_Strip(v, ImgRect{0, 95, 200, 5}, &crop, &dest);
  Expect_Rect(crop, 0, 142, 300, 8);
  Expect_Rect(dest, 0, 94, 200, 6);
  EXPECT_EQ(Img_View_Bar_Range(400, 390), 0);
  EXPECT_EQ(Img_View_Bar_Range(400, 380), 20);
}

}  // namespace
