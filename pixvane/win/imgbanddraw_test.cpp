// Band images for palette devices and the transparency mask, on bands
// made by the renderer itself.
#include "imgbanddraw.h"

#include <gtest/gtest.h>

#include "imgrender.h"
#include "imgrow.h"
#include "imgset.h"
#include "pixtest_util.h"

namespace imgbanddraw_test {

using namespace pixtest;

namespace {

// Renders a picture 1:1 and hands its (only) band to aFn.
template <typename Fn>
void With_Band(const Pic &aP, Fn aFn) {
  Guard g(Decode(Make_Bmp(aP)));
  IMG_set_gamma(g.mH, 100);
  uint8_t tone[256];
  img_tone_table(g.mH, tone);
  struct Ctx {
    Fn *mFn;
  } ctx{&aFn};
  ASSERT_EQ(Img_Render_Bands(g.mH, 0, 0, aP.mW, aP.mH, Img_Mode_Copy, false, tone,
                             [](void *c, ImgHdl b) { (*static_cast<Ctx *>(c)->mFn)(Img_Handle_Rec(b)); }, &ctx),
            0);
}

uint8_t Nibble(const ImgWorkDib &w, int32_t r, int32_t x) {
  uint8_t b = w.Pixels()[size_t(r) * size_t(w.mRowBytes) + size_t(x / 2)];
  return (x & 1) ? b & 15 : b >> 4;
}

TEST(ImgBandDraw, SixteenColoursWhiteBlackAndTheMatrixRow) {
  Pic p = Make_Pic(9, 3, 24);
  for (int32_t x = 0; x < 9; ++x) {
    p.At(x, 0) = 0xFFFFFF;
    p.At(x, 1) = 0;
    p.At(x, 2) = 0xFFFFFF;
  }
  With_Band(p, [](ImgHdlRec *b) {
    ImgWorkDib w;
    ASSERT_EQ(Img_Band_To_16(b, &w), 0);
    EXPECT_EQ(w.mBits, 4);
    for (int32_t x = 0; x < 9; ++x) {
      EXPECT_EQ(Nibble(w, 2, x), 15);   // storage row 2 is the top row: white
      EXPECT_EQ(Nibble(w, 1, x), 0);
    }
    EXPECT_EQ(b->mRowMark, 3);   // one matrix row per band row, carried on
    ASSERT_EQ(Img_Band_To_16(b, &w), 0);
    EXPECT_EQ(b->mRowMark, 6);
  });
}

TEST(ImgBandDraw, ThreeThreeTwoOrderedAndDiffused) {
  Pic p = Make_Pic(8, 4, 24);
  for (auto &v : p.mPix) v = 0xFF0000;   // red
  for (int32_t dither : {1, 2}) {
    With_Band(p, [dither](ImgHdlRec *b) {
      ImgWorkDib w;
      ASSERT_EQ(Img_Band_To_332(b, -3, dither, &w), 0);
      for (int32_t i = 0; i < 8 * 4; ++i) EXPECT_EQ(w.Pixels()[size_t(i / 8) * size_t(w.mRowBytes) + size_t(i % 8)], 0xE0);
      EXPECT_EQ(w.Table()[4 * 0xE0 + 2], 255);
    });
  }
}

TEST(ImgBandDraw, MasksOfEachDepth) {
  Pic p8 = Make_Pic(5, 2, 8);
  p8.At(1, 0) = 7;
  p8.At(2, 0) = 8;
  With_Band(p8, [&](ImgHdlRec *b) {
    Img_Band_Make_Mask(b, 7);
    const uint8_t *top = Img_Dib_Pixels(b) + b->mRowBytes;
    EXPECT_EQ(top[1], 0);
    EXPECT_EQ(top[2], 255);
    EXPECT_EQ(b->mDib[40 + 4 * 255], 255);
    Img_Band_Invert_Mask(b);
    EXPECT_EQ(b->mDib[40], 255);
    EXPECT_EQ(b->mDib[40 + 4 * 255], 0);
  });
  Pic p4 = Make_Pic(4, 1, 4);
  p4.mPix = {12, 3, 5, 12};
  With_Band(p4, [](ImgHdlRec *b) {
    Img_Band_Make_Mask(b, 12);
    EXPECT_EQ(Img_Dib_Pixels(b)[0], 0x0F);   // high nibble transparent
    EXPECT_EQ(Img_Dib_Pixels(b)[1], 0xF0);   // low nibble too
  });
  Pic p24 = Make_Pic(2, 1, 24);
  p24.mPix = {0x123456, 0x654321};
  With_Band(p24, [](ImgHdlRec *b) {
    Img_Band_Make_Mask(b, 0x563412);   // a colour value: red in the low byte
    EXPECT_EQ(Img_Dib_Pixels(b)[0], 0);
    EXPECT_EQ(Img_Dib_Pixels(b)[3], 255);
  });
}

TEST(ImgBandDraw, PlainDrawLeftOfTheOriginIsCut) {
  ImgBandClip c{-10, 5, 100, 20, 0, 0, 100, 20};
  Img_Clip_Band(&c);
  EXPECT_EQ(c.mX, 0);
  EXPECT_EQ(c.mSx, 10);
  EXPECT_EQ(c.mW, 90);
  EXPECT_EQ(c.mSw, 90);
  ImgBandClip d{3, -4, 10, 20, 0, 0, 10, 20};
  Img_Clip_Band(&d);
  EXPECT_EQ(d.mY, 0);
  EXPECT_EQ(d.mH, 16);
  EXPECT_EQ(d.mSy, 0);   // the rows cut are the band's top ones, at the end of bottom-up rows
}

}  // namespace

}  // namespace imgbanddraw_test
