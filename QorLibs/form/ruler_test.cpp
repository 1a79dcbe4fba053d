// Ruler units and ticks, the zero point, what a point hits, guides and
// snapping, and the stored form with a hostile guide count.
#include "ruler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rwbf.h"

namespace {

std::vector<uint8_t> Put(cRuler &r) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  EXPECT_EQ(r.Obj_PutFlds_RWBf(buf), ErrNone);
  std::vector<uint8_t> out(buf->mData + 6, buf->mData + buf->mPos);   // without the object header
  Disp_Obj(buf);
  return out;
}

ErrCd Get(cRuler &r, const std::vector<uint8_t> &b, size_t n) {
  cMemRWBf *buf = MemRWBf_Make_Reader(b.data(), static_cast<int32_t>(n));
  ErrCd err = r.Obj_GetFlds_RWBf(buf);
  Disp_Obj(buf);
  return err;
}

cRuler *View(int16_t aUnits) {
  cRuler *r = new cRuler;
  r->mUnits = aUnits;
  r->Ruler_Set_ViewRect({0, 0, 500, 400});
  r->Ruler_Set_DragRect({20, 20, 500, 400});
  return r;
}

}  // namespace

TEST(Ruler, UnitsPerMajorAndTickSteps) {
  const struct {
    int16_t units, ppi, major, step;
  } cases[] = {
      {Units_Inches, 96, 96, 12}, {Units_Pixels, 96, 96, 12}, {Units_Cm, 96, 38, 19},
      {Units_Cm, 72, 28, 14},     {Units_Cm, 120, 47, 23},    {Units_Cm, 100, 39, 19},
      {Units_Cm, 128, 50, 25},    // 50.39: the fraction is not above one half
      {Units_Inches, 120, 120, 15},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Ruler_Units_Per_Major(c.units, c.ppi), c.major) << c.units << " " << c.ppi;
    EXPECT_EQ(Ruler_Tick_Step(c.units, c.ppi), c.step) << c.units << " " << c.ppi;
  }
}

TEST(Ruler, TicksFromTheZeroBothWays) {
  std::unique_ptr<cRuler> r(View(Units_Inches));
  EXPECT_EQ(r->mZeroX, 20) << "the inner edge of the vertical ruler";
  std::vector<RulerTick> t = r->Ruler_Ticks(true, 96);
  ASSERT_GE(t.size(), 10u);
  const struct {
    int16_t pos, len;
    bool numbered;
    int32_t number;
  } inches[] = {{20, 5, true, 0}, {32, 5, false, 0}, {44, 10, false, 0}, {56, 5, false, 0},
                {68, 13, false, 0}, {92, 10, false, 0}, {116, 5, true, 1}, {212, 5, true, 2}};
  for (const auto &w : inches) {
    bool found = false;
    for (const RulerTick &k : t)
      if (k.mPos == w.pos) {
        found = true;
        EXPECT_EQ(k.mLen, w.len) << w.pos;
        EXPECT_EQ(k.mNumbered, w.numbered) << w.pos;
        if (w.numbered) EXPECT_EQ(k.mNumber, w.number) << w.pos;
      }
    EXPECT_TRUE(found) << w.pos;
  }
  EXPECT_LT(t.back().mPos, 500);

  r->mUnits = Units_Cm;
  std::vector<int16_t> numbered;
  std::vector<int32_t> numbers;
  for (const RulerTick &k : r->Ruler_Ticks(true, 96))
    if (k.mNumbered) numbered.push_back(k.mPos), numbers.push_back(k.mNumber);
  EXPECT_EQ(numbered, (std::vector<int16_t>{20, 172, 324, 476}));
  EXPECT_EQ(numbers, (std::vector<int32_t>{0, 4, 8, 12}));

  r->mUnits = Units_Pixels;
  r->Ruler_Set_Zero(200, Ruler_Nil);
  numbered.clear(), numbers.clear();
  for (const RulerTick &k : r->Ruler_Ticks(true, 96))
    if (k.mNumbered) numbered.push_back(k.mPos), numbers.push_back(k.mNumber);
  EXPECT_EQ(numbered, (std::vector<int16_t>{200, 296, 392, 488, 104, 8})) << "up, then down from the zero";
  EXPECT_EQ(numbers, (std::vector<int32_t>{0, 96, 192, 288, 96, 192}));

  r->mShowRulers = 0;
  EXPECT_TRUE(r->Ruler_Ticks(true, 96).empty());
}

TEST(Ruler, ZeroPointAndHiddenRulers) {
  std::unique_ptr<cRuler> r(View(Units_Inches));
  EXPECT_EQ(r->mZeroY, 20);
  EXPECT_TRUE(r->Ruler_Set_Zero(50, 60));
  EXPECT_FALSE(r->Ruler_Set_Zero(50, 60)) << "unchanged";
  EXPECT_TRUE(r->Ruler_Set_Zero(Ruler_Nil, Ruler_Nil)) << "a double click in the corner";
  EXPECT_EQ(r->mZeroX, 20);
  EXPECT_EQ(r->mZeroY, 20);
  r->mShowRulers = 0;
  EXPECT_TRUE(r->Ruler_Set_Zero(Ruler_Nil, Ruler_Nil));
  EXPECT_EQ(r->mZeroX, 0) << "hidden rulers take no space";
  EXPECT_EQ(r->Ruler_Part_At({5, 5}), RulerPart_Page);
}

TEST(Ruler, WhatAPointHits) {
  std::unique_ptr<cRuler> r(View(Units_Inches));
  r->mOrgX = 20, r->mOrgY = 20;
  r->Ruler_Add_Guide(Guide_Vertical, 100);     // x 120
  r->Ruler_Add_Guide(Guide_Horizontal, 80);    // y 100
  const struct {
    Pt p;
    int16_t part, cursor;
  } cases[] = {
      {{5, 5}, RulerPart_Corner, RulerCur_Corner},   {{5, 200}, RulerPart_VRuler, RulerCur_Vertical},
      {{200, 5}, RulerPart_HRuler, RulerCur_Horizontal}, {{121, 300}, RulerPart_Page, RulerCur_Vertical},
      {{300, 99}, RulerPart_Page, RulerCur_Horizontal}, {{300, 300}, RulerPart_Page, 0},
      {{500, 10}, RulerPart_None, 0},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(r->Ruler_Part_At(c.p), c.part) << c.p.x << "," << c.p.y;
    EXPECT_EQ(r->Ruler_Hit_Cursor(c.p), c.cursor) << c.p.x << "," << c.p.y;
  }
  r->mShowGuides = 0;
  EXPECT_EQ(r->Ruler_Hit_Cursor({121, 300}), 0);
}

TEST(Ruler, GuidesAndSnapping) {
  std::unique_ptr<cRuler> r(View(Units_Inches));
  r->mOrgX = 20, r->mOrgY = 20;
  EXPECT_TRUE(r->Ruler_Add_Guide(Guide_Vertical, 100));
  EXPECT_FALSE(r->Ruler_Add_Guide(Guide_Vertical, 100)) << "an equal guide";
  EXPECT_TRUE(r->Ruler_Add_Guide(Guide_Horizontal, 100));
  EXPECT_EQ(r->mGuides.size(), 2u);
  EXPECT_EQ(r->Ruler_Guide_At({120, 120}), 0) << "where two cross, the first in table order";
  EXPECT_EQ(r->Ruler_Guide_At({300, 121}), 1);
  EXPECT_EQ(r->Ruler_Guide_At({300, 123}), -1);
  r->mLockGuides = 1;
  EXPECT_EQ(r->Ruler_Guide_At({120, 300}), -1) << "locked guides cannot be picked";
  r->mLockGuides = 0;

  const struct {
    Pt p;
    int16_t axis, want;
  } snaps[] = {{{117, 0}, 1, 120}, {{125, 0}, 1, 120}, {{126, 0}, 1, 126}, {{0, 116}, 2, 120},
               {{0, 200}, 2, 200}, {{120, 50}, 2, 50}};
  for (const auto &s : snaps) EXPECT_EQ(r->Ruler_Snap(s.p, s.axis), s.want) << s.p.x << "," << s.p.y;

  // A guide dragged off the page is dropped; on the page it is added.
  r->mGuides.erase(r->mGuides.begin());
  EXPECT_FALSE(r->Ruler_Drop_Guide(Guide_Vertical, {10, 200}));
  EXPECT_TRUE(r->Ruler_Drop_Guide(Guide_Vertical, {250, 200}));
  EXPECT_EQ(r->mGuides.back().mPos, 230);
}

TEST(RulerStream, RoundTripGoldenBytesAndHostileCounts) {
  std::unique_ptr<cRuler> r(View(Units_Cm));
  r->mLockGuides = 1;
  r->mGuideColor = 0x01020304;
  r->mGuidePat = 7;
  r->Ruler_Set_Zero(50, 60);
  r->Ruler_Add_Guide(Guide_Vertical, 0x0102);
  r->Ruler_Add_Guide(Guide_Horizontal, 9);
  std::vector<uint8_t> b = Put(*r);
  const std::vector<uint8_t> golden = {1, 0, 20, 0, 3, 0, 1, 1, 1, 4, 3, 2, 1, 7, 0, 5, 0, 50, 0, 60, 0,
                                       2, 0, 0, 0, 2, 1, 0, 0, 9, 0, 1, 0};
  EXPECT_EQ(b, golden);
  cRuler back;
  ASSERT_EQ(Get(back, b, b.size()), ErrNone);
  EXPECT_EQ(back.mUnits, Units_Cm);
  EXPECT_EQ(back.mLockGuides, 1);
  EXPECT_EQ(back.mZeroY, 60);
  ASSERT_EQ(back.mGuides.size(), 2u);
  EXPECT_EQ(back.mGuides[0].mPos, 0x0102);
  EXPECT_EQ(back.mGuides[1].mOrient, Guide_Horizontal);
  EXPECT_EQ(Put(back), b);

  for (size_t n = 0; n < b.size(); ++n) {
    cRuler u;
    EXPECT_NE(Get(u, b, n), ErrNone) << n;
    EXPECT_TRUE(u.mGuides.empty()) << n;
    EXPECT_EQ(u.mUnits, Units_Inches) << n;
  }
  for (uint32_t count : {3u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x40000000u}) {
    std::vector<uint8_t> c = b;
    for (int i = 0; i < 4; ++i) c[21 + i] = static_cast<uint8_t>(count >> (8 * i));
    cRuler u;
    EXPECT_NE(Get(u, c, c.size()), ErrNone) << count;
    EXPECT_TRUE(u.mGuides.empty());
  }
}

TEST(RulerStream, CloneDropsEmptyGuides) {
  std::unique_ptr<cRuler> r(View(Units_Pixels));
  r->mGuides = {{40, 0}, {0, 1}, {70, 1}};
  r->mID = 9;
  cRuler c;
  ASSERT_EQ(Ruler_Clone(r.get(), &c), &c);
  ASSERT_EQ(c.mGuides.size(), 2u);
  EXPECT_EQ(c.mGuides[1].mPos, 70);
  EXPECT_EQ(c.mUnits, Units_Pixels);
  EXPECT_EQ(c.mID, 9);
}
