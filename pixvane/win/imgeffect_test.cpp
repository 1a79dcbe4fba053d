// Transition effects as the pieces they copy: counts, order, weights, the
// stop by the progress callback, and effects that must end on any size.
#include "imgeffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "imgdec.h"
#include "imgerr.h"
#include "imghdl.h"

namespace {

std::vector<ImgRect> wPieces;

void Record(void *, int32_t aX, int32_t aY, int32_t aW, int32_t aH) { wPieces.push_back(ImgRect{aX, aY, aW, aH}); }

std::vector<ImgRect> Fx_Pieces(int32_t aEffect, int32_t aW, int32_t aH, int32_t aDelay = 1, int32_t *aResult = nullptr) {
  wPieces.clear();
  int32_t r = Img_Effect_Run(aEffect, aW, aH, aDelay, Record, nullptr);
  if (aResult) *aResult = r;
  return wPieces;
}

bool Is_Whole(const ImgRect &r, int32_t w, int32_t h) { return r.mX == 0 && r.mY == 0 && r.mW == w && r.mH == h; }

TEST(ImgEffect, RowsColumnsAndBlinds) {
  std::vector<ImgRect> p = Fx_Pieces(1, 20, 4);
  ASSERT_EQ(p.size(), 13u);   // 4 rows x weight 3, then the whole copy
  EXPECT_EQ(p[0].mY, 0);
  EXPECT_EQ(p[3].mY, 1);
  EXPECT_TRUE(Is_Whole(p.back(), 20, 4));
  p = Fx_Pieces(2, 20, 4);
  EXPECT_EQ(p[0].mY, 3);
  p = Fx_Pieces(3, 20, 4);
  std::vector<int32_t> cols;
  for (size_t i = 0; i + 1 < p.size(); i += 2) cols.push_back(p[i].mX);
  EXPECT_EQ(cols, (std::vector<int32_t>{12, 4, 0}));
  p = Fx_Pieces(5, 20, 10);   // strips of 10 / 4 + 10 mod 4 = 4 rows
  int32_t lowest = 0;
  for (size_t i = 0; i + 1 < p.size(); ++i) lowest = std::max(lowest, p[i].mY);
  EXPECT_EQ(lowest, 15);
  EXPECT_EQ(p.size(), 4u * 4u * 2u + 1u);
}

TEST(ImgEffect, UnknownEffectsMakeOnlyTheFinalCopy) {
  for (int32_t e : {0, 11, -3}) {
    std::vector<ImgRect> p = Fx_Pieces(e, 30, 20);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(Is_Whole(p[0], 30, 20));
  }
}

// Every effect ends on every size, small and odd ones too, and stays near
// the bitmap.
TEST(ImgEffect, EveryEffectEndsOnAnySize) {
  for (int32_t e = 1; e <= 10; ++e)
    for (int32_t w : {1, 3, 7, 8, 9, 64, 333})
      for (int32_t h : {1, 2, 7, 8, 13, 200}) {
        std::vector<ImgRect> p = Fx_Pieces(e, w, h);
        ASSERT_FALSE(p.empty());
        EXPECT_TRUE(Is_Whole(p.back(), w, h));
        EXPECT_LT(p.size(), 200000u) << e << " " << w << "x" << h;
        for (const ImgRect &r : p) {
          EXPECT_GT(r.mX, -2 * w - 16);
          EXPECT_LT(r.mY, 3 * h + 16);
        }
      }
}

TEST(ImgEffect, DelayMultipliesAndBelowZeroDrawsNothing) {
  EXPECT_EQ(Fx_Pieces(1, 10, 4, 2).size(), 4u * 3u * 2u + 2u);
  EXPECT_TRUE(Fx_Pieces(7, 40, 40, -1).empty());
  EXPECT_EQ(Img_Effect_Delay_From_Ms(10), 110);
  EXPECT_EQ(Img_Effect_Delay_From_Ms(0), 42);
  IMGLOW_set_wipedelay(7);
  EXPECT_EQ(Img_Get_Wipedelay(), 7);
  IMGLOW_set_wipedelay(0);
}

int32_t Refuse(void *, int32_t) { return -1; }

TEST(ImgEffect, ProgressStopsAfterTheFirstPiece) {
  IMG_set_statusbar(nullptr, Refuse, 1);
  int32_t r = 0;
  std::vector<ImgRect> p = Fx_Pieces(4, 64, 32, 5, &r);
  IMG_set_statusbar(nullptr, nullptr, 0);
  EXPECT_EQ(r, ImgErr_Stopped);
  EXPECT_EQ(p.size(), 1u);   // no final copy
}

}  // namespace
