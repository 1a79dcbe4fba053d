// Bar geometry: body and point rectangles, sample layouts, the hit test
// over a grid of points, the drag outline's rectangles, label placement and
// the shared point-shape table with its scratch copy.
#include <gtest/gtest.h>

#include <cstring>

#include "grbardraw.h"
#include "grgeom.h"
#include "rectpt.h"

namespace {

std::string Grbardraw_Str(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

GrBarDraw Bar(int16_t x1, int16_t x2, int16_t y) {
  GrBarDraw d;
  GrBarDraw_Init(&d);
  d.StartX = x1;
  d.FinishX = x2;
  d.CenterY = y;
  d.StartShape = GrShape_Oval;
  d.FinishShape = GrShape_Rect;
  return d;
}

struct ShapeTable : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(GrBarShape_Init_Table()); }
};

TEST(GrBarGeom, BodyAndPointRects) {
  struct Case {
    int16_t x1, x2, y, h;
    bool ok;
    const char *rect;
  } cases[] = {
      {40, 40, 50, 7, true, "40,47,41,54"},     // equal dates: one pixel wide
      {90, 30, 50, 5, true, "30,48,91,53"},     // reversed: ordered left to right
      {30, 90, 50, 6, true, "30,47,91,53"},
      {NilShort, 90, 50, 5, false, "0,0,0,0"},  // a milestone has no body
      {30, NilShort, 50, 5, false, "0,0,0,0"},
      {30, 90, 50, 0, false, "0,0,0,0"},        // height 0 draws no body
  };
  for (const Case &c : cases) {
    Rect r;
    EXPECT_EQ(GrBar_Body_Rect(c.x1, c.x2, c.y, c.h, &r), c.ok) << c.rect;
    EXPECT_EQ(Grbardraw_Str(r), c.rect);
  }
  Rect r;
  EXPECT_TRUE(GrBar_Point_Rect(100, 50, 11, 2, 3, &r));   // a positive y offset moves up
  EXPECT_EQ(Grbardraw_Str(r), "97,42,108,53");
  EXPECT_TRUE(GrBar_Point_Rect(100, 50, 7, 0, 0, &r));
  EXPECT_EQ(Grbardraw_Str(r), "97,47,104,54");
  EXPECT_FALSE(GrBar_Point_Rect(NilShort, 50, 7, 0, 0, &r));
  EXPECT_FALSE(GrBar_Point_Rect(100, 50, 0, 0, 0, &r));
}

TEST(GrBarGeom, SampleLayout) {
  struct Case {
    uint16_t kind;
    Rect rect;
    int16_t div, x1, x2, y;
  } cases[] = {
      {GrBarKind_Bar, {0, 0, 101, 20}, 4, 25, 76, 9},
      {GrBarKind_Bar, {10, 4, 111, 13}, 8, 22, 99, 8},
      {GrBarKind_Bar, {0, 0, 101, 20}, 0, 0, 101, 9},   // no divisor: no margin
      {GrBarKind_StartMile, {0, 0, 101, 20}, 4, 50, NilShort, 9},
      {GrBarKind_FinishMile, {0, 0, 101, 20}, 4, NilShort, 50, 9},
  };
  for (const Case &c : cases) {
    GrBarDraw d = Bar(0, 0, 0);
    d.Kind = c.kind;
    GrBarDraw_Set_Sample(&d, c.rect, c.div);
    EXPECT_EQ(d.StartX, c.x1) << c.kind << " " << c.div;
    EXPECT_EQ(d.FinishX, c.x2) << c.kind << " " << c.div;
    EXPECT_EQ(d.CenterY, c.y) << c.kind << " " << c.div;
  }
}

// Each row of the picture is one y from 44 to 56, each column one x from 16
// to 44; the letters are the parts hit: S start, B body, F finish.
TEST(GrBarGeom, HitGridWithLeastSizes) {
  GrBarDraw d = Bar(20, 40, 50);
  d.StartLook.Size = 0;     // drawn as nothing, hit at 5
  d.BodyLook.Height = 2;    // hit at 5
  d.FinishLook.Size = 7;
  d.FinishShape = GrShape_None;   // an end is hit whether or not it has a shape
  const char *want[] = {
      ".............................",
      ".............................",
      ".............................",
      ".....................FFFFFFF.",
      "..SSSSSBBBBBBBBBBBBBBFFFFFFF.",
      "..SSSSSBBBBBBBBBBBBBBFFFFFFF.",
      "..SSSSSBBBBBBBBBBBBBBFFFFFFF.",
      "..SSSSSBBBBBBBBBBBBBBFFFFFFF.",
      "..SSSSSBBBBBBBBBBBBBBFFFFFFF.",
      ".....................FFFFFFF.",
      ".............................",
      ".............................",
      ".............................",
  };
  for (int16_t y = 44; y <= 56; ++y) {
    std::string row;
    for (int16_t x = 16; x < 16 + static_cast<int16_t>(strlen(want[y - 44])); ++x) {
      int16_t part = -1;
      bool hit = GrBarDraw_Hit(Pt{x, y}, d, &part);
      EXPECT_EQ(hit, part != GrBarPart_None);
      row += ".SBF"[part];
    }
    EXPECT_EQ(row, want[y - 44]) << "y " << y;
  }
}

TEST(GrBarGeom, HitOrderAndOffsets) {
  GrBarDraw d = Bar(40, 40, 50);   // both squares over each other: the finish wins
  int16_t part = 0;
  EXPECT_TRUE(GrBarDraw_Hit(Pt{40, 50}, d, &part));
  EXPECT_EQ(part, GrBarPart_Finish);
  d = Bar(20, 80, 50);
  d.FinishLook.YOffset = 10;   // the finish square moves up; the body stays
  EXPECT_TRUE(GrBarDraw_Hit(Pt{80, 40}, d, &part));
  EXPECT_EQ(part, GrBarPart_Finish);
  EXPECT_TRUE(GrBarDraw_Hit(Pt{80, 50}, d, &part));
  EXPECT_EQ(part, GrBarPart_Body);
  d.Kind = GrBarKind_StartMile;
  d.FinishX = NilShort;
  EXPECT_FALSE(GrBarDraw_Hit(Pt{60, 50}, d, &part));
  EXPECT_EQ(part, GrBarPart_None);
  EXPECT_TRUE(GrBarDraw_Hit(Pt{20, 50}, d, &part));
  EXPECT_EQ(part, GrBarPart_Start);
}

TEST(GrBarGeom, OutlineRects) {
  struct Case {
    int16_t x1, x2;
    uint16_t startShape, finishShape;
    const char *start, *body, *finish;
  } cases[] = {
      // Sizes 11 and 7, body height 7 at y 50.
      {10, 50, GrShape_Oval, GrShape_Rect, "5,45,16,56", "15,47,48,54", "47,47,54,54"},
      {10, 50, GrShape_None, GrShape_None, "0,0,0,0", "10,47,51,54", "0,0,0,0"},
      {50, 10, GrShape_None, GrShape_Rect, "0,0,0,0", "13,47,51,54", "7,47,14,54"},   // finish before start
      {30, 30, GrShape_Oval, GrShape_None, "0,0,0,0", "30,47,31,54", "0,0,0,0"},      // equal x: no start square
      {10, NilShort, GrShape_Oval, GrShape_Rect, "5,45,16,56", "0,0,0,0", "0,0,0,0"},
  };
  for (const Case &c : cases) {
    GrBarDraw d = Bar(c.x1, c.x2, 50);
    d.FinishLook.Size = 7;
    d.StartShape = c.startShape;
    d.FinishShape = c.finishShape;
    Rect s, b, f;
    GrBarDraw_Outline_Rects(d, &s, &b, &f);
    EXPECT_EQ(Grbardraw_Str(s), c.start) << c.x1 << "-" << c.x2;
    EXPECT_EQ(Grbardraw_Str(b), c.body) << c.x1 << "-" << c.x2;
    EXPECT_EQ(Grbardraw_Str(f), c.finish) << c.x1 << "-" << c.x2;
  }
}

TEST(GrBarGeom, LabelsBesideThePoints) {
  GrBarDraw d = Bar(100, 200, 50);
  d.StartLook.Size = 11;
  d.FinishLook.Size = 7;
  TStyle style{};
  GrBarLabel start, finish;
  GrBarLabel_For_End(&start, GrBar_Start, d, style);
  GrBarLabel_For_End(&finish, GrBar_Finish, d, style);
  EXPECT_EQ(start.Anchor, GrBar_Start);
  EXPECT_EQ(start.Transparent, 1);
  Rect r;
  ASSERT_TRUE(GrBarLabel_Rect(start, d, 9, 3, 40, &r));
  EXPECT_EQ(r.right - 1, 100 - 8);   // its text ends 8 pixels left of the start
  EXPECT_EQ(Grbardraw_Str(r), "52,44,93,57");
  ASSERT_TRUE(GrBarLabel_Rect(finish, d, 9, 3, 40, &r));
  EXPECT_EQ(r.left, 200 + 6);        // and begins 6 pixels right of the finish
  GrBarLabel centred;
  GrBarLabel_Init(&centred, GrBar_Finish);
  centred.DY = 4;
  ASSERT_TRUE(GrBarLabel_Rect(centred, d, 9, 3, 40, &r));
  EXPECT_EQ(Grbardraw_Str(r), "180,40,221,53");
  d.StartX = NilShort;
  EXPECT_FALSE(GrBarLabel_Rect(start, d, 9, 3, 40, &r));
}

TEST_F(ShapeTable, FiveShapesWithTheirPolygons) {
  EXPECT_TRUE(GrBarShape_Init_Table());   // a second start-up changes nothing
  ASSERT_EQ(GrBarShape_Count(), 5);
  const uint16_t kinds[] = {0, 5, 5, 4, 5, 3, 0};
  const int16_t points[] = {0, 4, 4, 0, 5, 0, 0};
  for (int16_t s = 0; s <= 6; ++s) {
    GrShapeData data;
    EXPECT_EQ(GrBarShape_Get(s, true, &data), kinds[s]) << s;
    EXPECT_EQ(data.mSize, points[s] ? 8 * points[s] + 10 : 0) << s;
    EXPECT_EQ(data.mBlock != nullptr, points[s] != 0) << s;
    EXPECT_EQ(GrBarShape_Get(s, false, &data), kinds[s]);
    EXPECT_EQ(data.mBlock, nullptr);
  }
  GrShapeData diamond;
  GrBarShape_Get(4, true, &diamond);
  Hdl copy = GrBarShape_Scratch(diamond);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Grbardraw_Str(Gr_Poly_Bounds(copy)), "-10,-10,10,10");
  Gr_Map_Poly(copy, Gr_Poly_Bounds(copy), Rect{0, 0, 7, 7});
  // Mapping the copy leaves the table's polygon as it was.
  GrBarShape_Get(4, true, &diamond);
  int32_t x = 0, y = 0;
  Hdl again = GrBarShape_Scratch(diamond);
  ASSERT_TRUE(Gr_Poly_Get_Point(again, 2, &x, &y));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(GrBarShape_Scratch(GrShapeData{nullptr, 0, 0}), nullptr);
  EXPECT_EQ(GrBarShape_Scratch(GrShapeData{diamond.mBlock, 1u << 30, 50}), nullptr);   // beyond the block
}

TEST_F(ShapeTable, DrawRecordFromADefinition) {
  GrBarLineTL *list = GrBarLineTL_New(new GrBarLineTL);
  GrBarLine rec;
  GrBarLine_Clear(&rec);
  rec.GraphLine = 1;
  rec.Start.DateFile = 2;
  rec.Finish.DateFile = GrBar_NoFld;
  ASSERT_TRUE(list->GrBarLineTL_Insert_New(rec, 1));
  rec.Finish.DateFile = 0;
  ASSERT_TRUE(list->GrBarLineTL_Insert_New(rec, 2));
  rec.Start.DateFile = 0;
  rec.Finish.DateFile = 2;
  ASSERT_TRUE(list->GrBarLineTL_Insert_New(rec, 3));
  GrBarLooks looks = list->GrBarLineTL_Entry(3)->Looks;
  looks.BodyLook.Height = 9;
  list->GrBarLineTL_Set_Look(3, looks, 9, 1);   // shape 9 is not in the table
  struct Case {
    int32_t line;
    uint16_t kind, startShape, finishShape;
    int16_t height;
  } cases[] = {
      {1, GrBarKind_Bar, GrShape_StretchPoly, GrShape_Rect, 5},
      {2, GrBarKind_StartMile, GrShape_StretchPoly, GrShape_Rect, 5},
      {3, GrBarKind_FinishMile, GrShape_None, GrShape_StretchPoly, 9},
  };
  for (const Case &c : cases) {
    GrBarDraw d;
    ASSERT_TRUE(GrBarLineTL_Get_Draw(list, c.line, true, &d));
    EXPECT_EQ(d.Kind, c.kind) << c.line;
    EXPECT_EQ(d.StartShape, c.startShape) << c.line;
    EXPECT_EQ(d.FinishShape, c.finishShape) << c.line;
    EXPECT_EQ(d.BodyLook.Height, c.height) << c.line;
    EXPECT_EQ(d.StartX, NilShort);
  }
  GrBarDraw d;
  EXPECT_FALSE(GrBarLineTL_Get_Draw(list, 4, true, &d));
  EXPECT_EQ(d.BodyLook.Height, 7);   // the drawing defaults
  EXPECT_EQ(d.StartLook.Size, 11);
  Disp_Obj(list);
}

}  // namespace
