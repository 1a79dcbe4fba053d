// Colour roles in both look modes against a scheme of distinct colours and
// one whose grey text matches the face; arrow triangles in every direction
// on both sides of the divisor's switch; the two check-mark glyphs.
#include "look3dcalc.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

uint32_t gGrayText = 0x808080;
// Every system colour distinct, with junk in the top byte, which must not count.
uint32_t Scheme(int16_t aIndex) {
  switch (aIndex) {
    case SysColor_Window: return 0xAA000005;
    case SysColor_BtnFace: return 0xAAC0C0C0;
    case SysColor_BtnShadow: return 0xAA404040;
    case SysColor_GrayText: return 0xAA000000 | gGrayText;
    case SysColor_BtnText: return 0xAA000012;
    case SysColor_BtnHilite: return 0xAA000014;
    case SysColor_3DDkShadow: return 0xAA000015;
    case SysColor_3DLight: return 0xAA000016;
    default: return 0xAA123456;
  }
}

}  // namespace

TEST(Look3DCalc, RolesInBothModes) {
  gGrayText = 0x808080;
  struct Case {
    Look3D_Role role;
    uint32_t colour, mono;
  } cases[] = {
      {1, 0xC0C0C0, 0xFFFFFF}, {2, 0x808080, 0x808080}, {3, 0xC0C0C0, 0xFFFFFF},
      {4, 0x404040, 0x000000}, {5, 0x000012, 0x000000}, {6, 0x000015, 0xFFFFFF},
      {7, 0x000016, 0xFFFFFF}, {8, 0x000014, 0xFFFFFF}, {9, 0x000005, 0x000005},
      {0, 0, 0},               {10, 0, 0},              {-1, 0, 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Look3D_Role_RGB(c.role, true, Scheme), c.colour) << "role " << c.role;
    EXPECT_EQ(Look3D_Role_RGB(c.role, false, Scheme), c.mono) << "role " << c.role;
  }
}

TEST(Look3DCalc, DisabledTextNeverMatchesTheFace) {
  // Grey text equal to the button face: the shadow in both modes.
  gGrayText = 0xC0C0C0;
  EXPECT_EQ(Look3D_Role_RGB(Look3DRole_GrayText, true, Scheme), 0x404040u);
  EXPECT_EQ(Look3D_Role_RGB(Look3DRole_GrayText, false, Scheme), 0x404040u);
  // Grey text equal to white is the monochrome face only.
  gGrayText = 0xFFFFFF;
  EXPECT_EQ(Look3D_Role_RGB(Look3DRole_GrayText, true, Scheme), 0xFFFFFFu);
  EXPECT_EQ(Look3D_Role_RGB(Look3DRole_GrayText, false, Scheme), 0x404040u);
  gGrayText = 0x808080;
  EXPECT_TRUE(Look3D_Same_RGB(0xFF102030, 0x00102030));
  EXPECT_FALSE(Look3D_Same_RGB(0x102031, 0x102030));
}

TEST(Look3DCalc, ArrowTriangles) {
  struct Case {
    Rect r;
    int16_t dir;
    Pt p[3];
  } cases[] = {
      // centre below 8: a quarter of the length each side
      {{0, 0, 9, 9}, 4, {{2, 4}, {4, 6}, {4, 2}}},
      {{0, 0, 9, 9}, 2, {{7, 4}, {5, 6}, {5, 2}}},
      {{0, 0, 9, 9}, 3, {{4, 2}, {6, 4}, {2, 4}}},
      {{0, 0, 9, 9}, 1, {{4, 7}, {6, 5}, {2, 5}}},
      // centre 8 and beyond: a third
      {{3, 10, 19, 26}, 4, {{8, 17}, {13, 22}, {13, 12}}},
      {{10, 3, 26, 19}, 1, {{17, 14}, {22, 9}, {12, 9}}},
      {{100, 100, 110, 110}, 2, {{107, 104}, {104, 107}, {104, 101}}},
      // a negative centre truncates toward zero
      {{-10, -10, 0, 0}, 3, {{-5, -8}, {-3, -6}, {-7, -6}}},
  };
  for (const Case &c : cases) {
    Pt out[4];
    ASSERT_TRUE(Look3D_Arrow_Points(c.r, c.dir, out));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(out[i].x, c.p[i % 3].x) << "dir " << c.dir << " point " << i;
      EXPECT_EQ(out[i].y, c.p[i % 3].y) << "dir " << c.dir << " point " << i;
    }
  }
  Pt out[4];
  for (int16_t d : {0, 5, -1}) EXPECT_FALSE(Look3D_Arrow_Points({0, 0, 9, 9}, d, out));
}

TEST(Look3DCalc, CheckMarkGlyphs) {
  Look3DStroke s[7];
  ASSERT_EQ(Look3D_Check_Strokes(10, 20, true, s), 7);
  const int16_t tops[7] = {25, 26, 27, 26, 25, 24, 23};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s[i].x1, 13 + i);
    EXPECT_EQ(s[i].x2, 13 + i);
    EXPECT_EQ(s[i].y1, tops[i]);
    EXPECT_EQ(s[i].y2, tops[i] + 2);
  }
  ASSERT_EQ(Look3D_Check_Strokes(0, 0, false, s), 6);
  // Every line of the cross is a diagonal inside the 3-pixel margin of the 13 x 13 box.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(abs(s[i].x2 - s[i].x1), abs(s[i].y2 - s[i].y1));
    for (int16_t v : {s[i].x1, s[i].y1, s[i].x2, s[i].y2}) {
      EXPECT_GE(v, 3);
      EXPECT_LE(v, 9);
    }
  }
}
