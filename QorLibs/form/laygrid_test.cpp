// Grid snapping (increments of 0 and below included), the lines drawn, the
// values in units and the stored form.
#include "laygrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "rwbf.h"

TEST(LayGrid, SnapTable) {
  cLayGrid g;
  g.LayGrid_Set_Rects({0, 0, 400, 300}, {0, 0, 400, 300});
  ASSERT_EQ(g.mVInc, 48) << "half an inch at 96";
  const struct {
    int16_t inc, offset, c, want;
  } cases[] = {
      {48, 0, 3, 0},     {48, 0, 45, 48},   {48, 0, 50, 48},  {48, 0, 60, 60},  {48, 0, -10, -10},
      {48, 0, -5, 0},    {48, 0, 96, 96},   {48, 0, 101, 96}, {48, 10, 12, 10}, {48, 10, 61, 58},
      {0, 0, 45, 45},    {0, 0, 3, 3},      // no lines: nothing snaps, no division
      {-48, 0, 45, 45},  {-1, 0, 50, 50},   {1, 0, 7, 7},     // an increment of 1: everything is on a line
      {5, 0, 6, 5},     {5, 0, 9, 10},    {10, 0, 14, 10},  {10, 0, 16, 20},   // both lines in reach: the nearer
  };
  for (const auto &c : cases) {
    g.mVInc = g.mHInc = c.inc;
    g.mVOffset = g.mHOffset = c.offset;
    EXPECT_EQ(g.LayGrid_Snap({c.c, 0}, Grid_Axis_X), c.want) << c.inc << " " << c.offset << " " << c.c;
    EXPECT_EQ(g.LayGrid_Snap({0, c.c}, Grid_Axis_Y), c.want) << c.inc << " " << c.offset << " " << c.c;
  }
  g.mVInc = 48;
  g.mSnap = 0;
  for (int16_t c : {3, 45, 50, -10}) EXPECT_EQ(g.LayGrid_Snap({c, 0}, Grid_Axis_X), c);
}

TEST(LayGrid, LinesToDraw) {
  cLayGrid g;
  g.LayGrid_Set_Rects({10, 20, 210, 120}, {0, 0, 400, 300});
  EXPECT_EQ(g.LayGrid_Lines(true), (std::vector<int16_t>{10, 58, 106, 154, 202}));
  EXPECT_EQ(g.LayGrid_Lines(false), (std::vector<int16_t>{20, 68, 116}));
  g.mHOffset = 5;
  EXPECT_EQ(g.LayGrid_Lines(false), (std::vector<int16_t>{25, 73}));
  for (int16_t inc : {0, -3}) {
    g.mVInc = inc;
    EXPECT_TRUE(g.LayGrid_Lines(true).empty()) << inc;
  }
  g.mVInc = 48;
  g.mShow = 0;
  EXPECT_TRUE(g.LayGrid_Lines(true).empty()) << "a hidden grid draws nothing";
  g.mShow = 1;
  g.mShowH = 0;
  EXPECT_TRUE(g.LayGrid_Lines(false).empty());
  EXPECT_FALSE(g.LayGrid_Lines(true).empty());
}

TEST(LayGrid, ValuesInUnits) {
  cLayGrid g;
  EXPECT_DOUBLE_EQ(g.LayGrid_Get_VInc(), 0.5);
  g.mUnits = 3;
  EXPECT_NEAR(g.LayGrid_Get_VInc(), 1.27, 1e-9);
  g.mUnits = 2;
  EXPECT_DOUBLE_EQ(g.LayGrid_Get_VInc(), 48);
  // Each row starts from an increment of 48; a refused value keeps it.
  const struct {
    uint8_t units;
    double v;
    int16_t px;
    bool taken;
  } sets[] = {
      {3, 1.27, 48, true}, {1, 0.25, 24, true}, {2, 30.9, 30, true}, {1, 1.0 / 3, 32, true},
      {1, 0.05, 5, true},   // 4 pixels: below twice the snapping distance stores the distance
      {2, 9, 5, true},      {2, 10, 10, true},  {2, 1, 5, true},
      {3, 0, 48, false},    {2, 0.9, 48, false}, {2, -12, 48, false}, {1, -0.5, 48, false},
  };
  for (const auto &s : sets) {
    g.mUnits = s.units;
    for (int16_t field : {GridField_VInc, GridField_HInc}) {
      g.mVInc = g.mHInc = 48;
      EXPECT_EQ(g.LayGrid_Set_Field(field, s.v), s.taken) << int(s.units) << " " << s.v;
      EXPECT_EQ(field == GridField_VInc ? g.mVInc : g.mHInc, s.px) << int(s.units) << " " << s.v;
      EXPECT_EQ(field == GridField_VInc ? g.mHInc : g.mVInc, 48) << "the other direction changed";
    }
  }
  g.mUnits = 2;
  g.mVSnap = 0;
  g.mVInc = 48;
  EXPECT_FALSE(g.LayGrid_Set_VInc(0.5)) << "a snapping distance of 0 never becomes the increment";
  EXPECT_TRUE(g.LayGrid_Set_VInc(3));
  EXPECT_EQ(g.mVInc, 3);
  g.mVSnap = 5;
  // The fields read back what they store, each in its own direction.
  g.mUnits = 3;
  const int16_t fields[] = {GridField_VOffset, GridField_VInc, GridField_HOffset, GridField_HInc};
  for (int16_t f : fields) EXPECT_TRUE(g.LayGrid_Set_Field(f, 0.254 * f * 10));
  EXPECT_EQ(g.mVOffset, 96);
  EXPECT_EQ(g.mVInc, 192);
  EXPECT_EQ(g.mHOffset, 288);
  EXPECT_EQ(g.mHInc, 384);
  for (int16_t f : fields) EXPECT_NEAR(g.LayGrid_Get_Field(f), 2.54 * f, 1e-9) << f;
  EXPECT_FALSE(g.LayGrid_Set_Field(0, 1));
  EXPECT_FALSE(g.LayGrid_Set_Field(5, 1));
  g.mUnits = 3;
  g.LayGrid_Set_HOffset(2.54);
  EXPECT_EQ(g.mHOffset, 96);
}

TEST(LayGridStream, RoundTripAndABadIncrementStays) {
  cLayGrid g;
  g.mVInc = 0;
  g.mHInc = -4;
  g.mHColor = 0x0A0B0C0D;
  g.mUnits = 3;
  g.mShowV = 0;
  cMemRWBf *buf = MemRWBf_Make(64, true);
  ASSERT_EQ(g.Obj_PutFlds_RWBf(buf), ErrNone);
  std::vector<uint8_t> b(buf->mData + 6, buf->mData + buf->mPos);   // without the object header
  Disp_Obj(buf);
  const std::vector<uint8_t> golden = {1, 0, 0, 0, 0xFC, 0xFF, 0, 0, 0, 0, 5, 0, 5, 0, 0x0D, 0x0C, 0x0B, 0x0A,
                                       8, 0, 0, 0, 0xF5, 1, 0xF6, 1, 1, 1, 0, 3, 1};
  EXPECT_EQ(b, golden);
  for (size_t n = 0; n <= b.size(); ++n) {
    cLayGrid back;
    cMemRWBf *r = MemRWBf_Make_Reader(b.data(), static_cast<int32_t>(n));
    ErrCd err = back.Obj_GetFlds_RWBf(r);
    Disp_Obj(r);
    if (n < b.size()) {
      EXPECT_NE(err, ErrNone) << n;
      EXPECT_EQ(back.mVInc, 48) << n;
      continue;
    }
    ASSERT_EQ(err, ErrNone);
    EXPECT_EQ(back.mVInc, 0);
    EXPECT_EQ(back.mHInc, -4);
    EXPECT_EQ(back.mUnits, 3);
    EXPECT_EQ(back.mShowV, 0);
    EXPECT_TRUE(back.LayGrid_Lines(true).empty());
    EXPECT_EQ(back.LayGrid_Snap({45, 45}, Grid_Axis_Y), 45);
  }
  cLayGrid c;
  ASSERT_EQ(LayGrid_Clone(&g, &c), &c);
  EXPECT_EQ(c.mHColor, 0x0A0B0C0Du);
}
