// Colour roles in both look modes against a scheme of distinct colours and
// one whose grey text matches the face; arrow triangles in every direction
// on both sides of the divisor's switch; the two check-mark glyphs.
#include "look3dcalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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

namespace {

char Ink_Letter(int16_t aInk) {
  switch (aInk) {
    case Look3DRole_FaceBack: return 'F';
    case Look3DRole_Shadow: return 'S';
    case Look3DRole_Hilite: return 'H';
    case Look3DRole_DkShadow: return 'D';
    case Look3DRole_Light: return 'L';
    case Look3DRole_Window: return 'W';
    case Look3DInk_White: return 'w';
    case Look3DInk_Black: return 'K';
    default: return '?';
  }
}

// The lines drawn in order on a grid of dots (each line horizontal or vertical, both ends lit).
std::string Render(const Look3DLines &aLines, int w, int h, const Rect *aFill = nullptr) {
  std::string g(size_t(w * h), '.');
  auto Put = [&](int x, int y, char c) {
    if (x >= 0 && y >= 0 && x < w && y < h) g[size_t(y * w + x)] = c;
  };
  if (aFill)
    for (int y = aFill->top; y < aFill->bottom; ++y)
      for (int x = aFill->left; x < aFill->right; ++x) Put(x, y, 'F');
  for (int16_t i = 0; i < aLines.mCount; ++i) {
    const Look3DLine &l = aLines.mLine[i];
    EXPECT_TRUE(l.x1 == l.x2 || l.y1 == l.y2) << "line " << i;
    for (int y = std::min(l.y1, l.y2); y <= std::max(l.y1, l.y2); ++y)
      for (int x = std::min(l.x1, l.x2); x <= std::max(l.x1, l.x2); ++x) Put(x, y, Ink_Letter(l.mInk));
  }
  std::string out;
  for (int y = 0; y < h; ++y) out += g.substr(size_t(y * w), size_t(w)) + "\n";
  return out;
}

std::string Rows(std::initializer_list<const char *> aRows) {
  std::string s;
  for (const char *r : aRows) (s += r) += '\n';
  return s;
}

}  // namespace

TEST(Look3DCalc, BevelLines) {
  Look3DLines l;
  Rect fill;
  // Raised faces: one- and two-pixel bands; pressed: the shadow at top and left only.
  Look3D_Button_Face_Lines(Rect{0, 0, 8, 8}, 1, false, &l);
  fill = Look3D_Button_Face_Fill(Rect{0, 0, 8, 8}, 1, false);
  EXPECT_EQ(Render(l, 8, 8, &fill), Rows({"........", ".HHHHHS.", ".HFFFFS.", ".HFFFFS.", ".HFFFFS.", ".HFFFFS.",
                                          ".SSSSSS.", "........"}));
  Look3D_Button_Face_Lines(Rect{0, 0, 10, 10}, 2, false, &l);
  fill = Look3D_Button_Face_Fill(Rect{0, 0, 10, 10}, 2, false);
  EXPECT_EQ(Render(l, 10, 10, &fill), Rows({"..........", ".HHHHHHHS.", ".HHHHHHSS.", ".HHFFFFSS.", ".HHFFFFSS.",
                                            ".HHFFFFSS.", ".HHFFFFSS.", ".HSSSSSSS.", ".SSSSSSSS.", ".........."}));
  Look3D_Button_Face_Lines(Rect{0, 0, 8, 8}, 2, true, &l);
  fill = Look3D_Button_Face_Fill(Rect{0, 0, 8, 8}, 2, true);
  EXPECT_EQ(Render(l, 8, 8, &fill), Rows({"........", ".SSSSSS.", ".SFFFFF.", ".SFFFFF.", ".SFFFFF.", ".SFFFFF.",
                                          ".SFFFFF.", "........"}));
  // A two-pixel press coming up draws the raised bands again around the moved inside.
  Look3D_Button_Press_Lines(Rect{0, 0, 10, 10}, 2, false, &l);
  EXPECT_EQ(Render(l, 10, 10), Rows({"..........", ".HHHHHHHS.", ".HHHHHHSS.", ".HH....SS.", ".HH....SS.",
                                     ".HH....SS.", ".HH....SS.", ".HSSSSSSS.", ".SSSSSSSS.", ".........."}));
  // Going down: the shadow at top and left, the face colour inside it.
  Look3D_Button_Press_Lines(Rect{0, 0, 8, 8}, 1, true, &l);
  EXPECT_EQ(Render(l, 8, 8), Rows({"........", ".SSSSSS.", ".SFFFFF.", ".SF.....", ".SF.....", ".SF.....",
                                   ".SF.....", "........"}));
}

TEST(Look3DCalc, EdgesBoxesAndRoundButtons) {
  Look3DLines l;
  Look3D_Sunken_Edge_Lines(Rect{0, 0, 8, 8}, true, &l);
  EXPECT_EQ(Render(l, 8, 8), Rows({"SSSSSSSH", "SDDDDDLH", "SD....LH", "SD....LH", "SD....LH", "SD....LH",
                                   "SLLLLLLH", "HHHHHHHH"}));
  Look3D_Sunken_Edge_Lines(Rect{0, 0, 8, 8}, false, &l);
  EXPECT_EQ(Render(l, 8, 8), Rows({"WWWWWWWW", "WKKKKKKW", "WK....KW", "WK....KW", "WK....KW", "WK....KW",
                                   "WKKKKKKW", "WWWWWWWW"}));
  Look3D_Sunken_Bevel_Lines(Rect{1, 1, 7, 7}, &l);
  EXPECT_EQ(Render(l, 8, 8), Rows({"........", ".SSSSSH.", ".S....H.", ".S....H.", ".S....H.", ".S....H.",
                                   ".HHHHHH.", "........"}));
  Look3D_Inset_Box_Lines(Rect{0, 0, 8, 6}, &l);
  EXPECT_EQ(Render(l, 8, 6), Rows({"SSSSSSSS", "SFFFFFF.", "SF....F.", "SF....F.", "SFFFFFF.", "S......."}));
  Look3D_Round_Button_Lines(Rect{0, 0, 12, 10}, &l);
  EXPECT_EQ(Render(l, 12, 10), Rows({"............", "...wwwwww...", "............", ".w........S.",
                                     ".w........S.", ".w........S.", ".w........S.", "............",
                                     "...SSSSSS...", "............"}));
  Look3D_Round_Press_Lines(Rect{0, 0, 12, 10}, true, &l);
  EXPECT_EQ(Render(l, 12, 10), Rows({"............", "...SSSSSS...", "..FFFFFFFF..", ".SF.......F.",
                                     ".SF.......F.", ".SF.......F.", ".SF.......F.", "..F.........",
                                     "...FFFFFF...", "............"}));
  Look3D_Etched_Lines(1, 1, 4, 1, &l);
  EXPECT_EQ(Render(l, 6, 3), Rows({"......", ".SSSS.", ".HHHH."}));
}
