// The look's primitives on an offscreen canvas, pixel by pixel: each letter
// of an expected picture names the colour its pixel must have (a role, black,
// white, or the untouched background), so the pictures hold whatever the
// system's colour scheme is.
#include "look3d.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gr_testutil.h"
#include "grtext.h"
#include "rectpt.h"
#include "imgcodec.h"
#include "pngwrite.h"
#include "str.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"

namespace {

constexpr uint32_t kBack = 0x123456;   // in no colour scheme

uint32_t RGB_Of(COLORREF c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

// Letter to 0xRRGGBB for the look's current mode.
uint32_t Letter_Colour(char aLetter) {
  switch (aLetter) {
    case 'F': return RGB_Of(Look3D_Get_RoleColor(Look3DRole_FaceBack));
    case 'S': return RGB_Of(Look3D_Get_RoleColor(Look3DRole_Shadow));
    case 'H': return RGB_Of(Look3D_Get_RoleColor(Look3DRole_Hilite));
    case 'D': return RGB_Of(Look3D_Get_RoleColor(Look3DRole_DkShadow));
    case 'L': return RGB_Of(Look3D_Get_RoleColor(Look3DRole_Light));
    case 'W': return RGB_Of(Look3D_Get_RoleColor(Look3DRole_Window));
    case 'K': return 0x000000;
    case 'w': return 0xFFFFFF;
    default: return kBack;
  }
}

// The canvas window as letters: the first letter of aLegend whose colour
// the pixel has, '?' for none.
std::string Letters(const Canvas &c, int w, int h, const char *aLegend) {
  std::string s;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      char got = '?';
      for (const char *l = aLegend; *l; ++l)
        if (Letter_Colour(*l) == c.At(x, y)) {
          got = *l;
          break;
        }
      s += got;
    }
    s += '\n';
  }
  return s;
}

void Expect_Picture(const Canvas &c, std::initializer_list<const char *> aRows, const char *aWhat) {
  int y = 0, bad = 0;
  std::string legend;
  for (const char *row : aRows) {
    for (int x = 0; row[x]; ++x) {
      if (legend.find(row[x]) == std::string::npos) legend += row[x];
      if (c.At(x, y) != Letter_Colour(row[x])) ++bad;
    }
    ++y;
  }
  const int w = int(strlen(*aRows.begin()));
  EXPECT_EQ(bad, 0) << aWhat << "\nexpected:\n" << Rows(aRows) << "got:\n" << Letters(c, w, y, legend.c_str());
}

class Look3D : public ::testing::Test {
 protected:
  void SetUp() override { wLook3D = {}; }
  void TearDown() override { wLook3D = {}; }
  void Colour_Look() { Look3D_Setup(Rect{0, 0, 10, 10}, false, false); }
};

}  // namespace

TEST_F(Look3D, RolesBeforeAndAfterTheFirstSetUp) {
  EXPECT_EQ(Look3D_Get_RoleColor(Look3DRole_Face), 0xFFFFFFu);
  EXPECT_EQ(Look3D_Get_RoleColor(Look3DRole_Shadow), 0u);
  EXPECT_EQ(Look3D_Get_RoleColor(Look3DRole_Window), GetSysColor(COLOR_WINDOW) & 0xFFFFFF);
  for (Look3D_Role r : {0, 10}) EXPECT_EQ(Look3D_Get_RoleColor(r), 0u);
  Look3D_Setup(Rect{0, 0, 10, 10}, true, true);
  EXPECT_EQ(wLook3D.mMode, 1);
  EXPECT_EQ(wLook3D.mDepthClass, 1);
  EXPECT_EQ(wLook3D.m3D, 1);
  EXPECT_EQ(wLook3D.mEraseWithFace, 1);
  EXPECT_EQ(Look3D_Get_RoleColor(Look3DRole_Face), GetSysColor(COLOR_BTNFACE) & 0xFFFFFF);
  EXPECT_EQ(Look3D_Get_RoleColor(Look3DRole_DkShadow), GetSysColor(COLOR_3DDKSHADOW) & 0xFFFFFF);
  for (Look3D_Role r : {0, 10}) EXPECT_EQ(Look3D_Get_RoleColor(r), 0u);
  // A later set-up changes only the erase flag.
  Look3D_Setup_CurPort(false);
  EXPECT_EQ(wLook3D.mMode, 1);
  EXPECT_EQ(wLook3D.mEraseWithFace, 0);
}

TEST_F(Look3D, ButtonFaceBandsByWidthAndPress) {
  Colour_Look();
  Canvas c(10, 10);
  c.Clear(kBack);
  Look3D_Draw_Button_Face(Rect{0, 0, 8, 8}, 1, false);
  Expect_Picture(c,
                 {"........", ".HHHHHS.", ".HFFFFS.", ".HFFFFS.", ".HFFFFS.", ".HFFFFS.", ".SSSSSS.", "........"},
                 "raised, width 1");
  c.Clear(kBack);
  Look3D_Draw_Button_Face(Rect{0, 0, 10, 10}, 2, false);
  Expect_Picture(c,
                 {"..........", ".HHHHHHHS.", ".HHHHHHSS.", ".HHFFFFSS.", ".HHFFFFSS.", ".HHFFFFSS.",
                  ".HHFFFFSS.", ".HSSSSSSS.", ".SSSSSSSS.", ".........."},
                 "raised, width 2");
  c.Clear(kBack);
  Look3D_Draw_Button_Face(Rect{0, 0, 8, 8}, 2, true);
  Expect_Picture(c,
                 {"........", ".SSSSSS.", ".SFFFFF.", ".SFFFFF.", ".SFFFFF.", ".SFFFFF.", ".SFFFFF.", "........"},
                 "pressed ignores the width");
  c.Clear(kBack);
  Look3D_Draw_Framed_Button(Rect{0, 0, 8, 8}, 1, false);
  Expect_Picture(c,
                 {"KKKKKKKK", "KHHHHHSK", "KHFFFFSK", "KHFFFFSK", "KHFFFFSK", "KHFFFFSK", "KSSSSSSK", "KKKKKKKK"},
                 "framed");
  c.Clear(kBack);
  Look3D_Draw_Shadowed_Button(Rect{0, 0, 8, 8}, false);
  Expect_Picture(c,
                 {"........", ".HHHHHSK", ".HFFFFSK", ".HFFFFSK", ".HFFFFSK", ".HFFFFSK", ".SSSSSSK", ".KKKKKKK"},
                 "shadowed");
}

TEST_F(Look3D, SunkenEdgeAndBevelInBothModes) {
  Canvas c(8, 8);
  c.Clear(kBack);
  Look3D_Draw_Sunken_Bevel(Rect{0, 0, 8, 8}, false, true);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(c.At(x, y), kBack) << "a monochrome bevel drew at " << x << "," << y;
  Look3D_Draw_Sunken_Edge(Rect{0, 0, 8, 8}, 0);
  Expect_Picture(c,
                 {"WWWWWWWW", "WKKKKKKW", "WK....KW", "WK....KW", "WK....KW", "WK....KW", "WKKKKKKW", "WWWWWWWW"},
                 "monochrome edge without a fill");
  Colour_Look();
  c.Clear(kBack);
  Look3D_Draw_Sunken_Edge(Rect{0, 0, 8, 8}, Look3DRole_Window);
  Expect_Picture(c,
                 {"SSSSSSSH", "SDDDDDLH", "SDWWWWLH", "SDWWWWLH", "SDWWWWLH", "SDWWWWLH", "SLLLLLLH", "HHHHHHHH"},
                 "colour edge filled with the window colour");
  c.Clear(kBack);
  Look3D_Draw_Sunken_Bevel(Rect{0, 0, 8, 8}, true, false);
  Expect_Picture(c,
                 {"........", ".SSSSSH.", ".S....H.", ".S....H.", ".S....H.", ".S....H.", ".HHHHHH.", "........"},
                 "colour bevel, inset");
}

TEST_F(Look3D, EraseFollowsTheFaceFlag) {
  Canvas c(12, 4);
  c.Clear(kBack);
  Gr_Erase_Rect(Rect{8, 0, 12, 4});
  const uint32_t background = c.At(8, 0);
  Look3D_Setup(Rect{0, 0, 12, 4}, true, false);
  Look3D_Erase_Rect(Rect{0, 0, 4, 4});
  Look3D_Setup(Rect{0, 0, 12, 4}, false, false);
  Look3D_Erase_Inset(Rect{3, -1, 9, 5}, 1, 1);
  EXPECT_EQ(c.At(0, 0), RGB_Of(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(c.At(3, 3), RGB_Of(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(c.At(4, 0), background);
  EXPECT_EQ(c.At(7, 3), background);
}

TEST_F(Look3D, InsetBoxShrinksAndClips) {
  Canvas c(14, 14);
  c.Clear(kBack);
  Rect r{2, 2, 12, 12};
  Look3D_Draw_Inset_Box(&r, false, false);
  EXPECT_EQ(c.At(2, 2), 0u) << "monochrome: a black frame";
  EXPECT_EQ(c.At(11, 11), 0u);
  Colour_Look();
  c.Clear(kBack);
  Look3D_Draw_Inset_Box(&r, true, true);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 4);
  EXPECT_EQ(r.right, 10);
  EXPECT_EQ(r.bottom, 10);
  EXPECT_EQ(c.At(2, 2), Letter_Colour('S'));
  EXPECT_EQ(c.At(11, 2), Letter_Colour('S'));
  EXPECT_EQ(c.At(2, 11), Letter_Colour('S'));
  EXPECT_EQ(c.At(3, 3), Letter_Colour('F'));
  EXPECT_EQ(c.At(10, 10), Letter_Colour('F'));
  // Only the shrunk rectangle takes further drawing.
  Gr_Pen_Normal();
  Gr_Paint_Rect(Rect{0, 0, 14, 14});
  EXPECT_EQ(c.At(4, 4), 0u);
  EXPECT_EQ(c.At(9, 9), 0u);
  EXPECT_EQ(c.At(3, 3), Letter_Colour('F'));
  EXPECT_EQ(c.At(10, 9), Letter_Colour('F'));
}

TEST_F(Look3D, ButtonPressMovesTheInsideAndBack) {
  Colour_Look();
  Canvas c(12, 12);
  c.Clear(kBack);
  Look3D_Draw_Framed_Button(Rect{0, 0, 12, 12}, 1, false);
  Gr_Set_Color_Index(0);
  Gr_Paint_Rect(Rect{5, 5, 6, 6});
  Look3D_Draw_Button_Press(Rect{0, 0, 12, 12}, 1, true);
  EXPECT_EQ(c.At(6, 6), 0u) << "the contents went one pixel right and down";
  EXPECT_NE(c.At(5, 5), 0u);
  EXPECT_EQ(c.At(1, 1), Letter_Colour('S'));
  EXPECT_EQ(c.At(10, 1), Letter_Colour('S'));
  EXPECT_EQ(c.At(1, 10), Letter_Colour('S'));
  EXPECT_EQ(c.At(2, 2), Letter_Colour('F'));
  Look3D_Draw_Button_Press(Rect{0, 0, 12, 12}, 1, false);
  EXPECT_EQ(c.At(5, 5), 0u) << "and back on release";
  EXPECT_NE(c.At(6, 6), 0u);
  EXPECT_EQ(c.At(1, 1), Letter_Colour('H'));
  EXPECT_EQ(c.At(10, 10), Letter_Colour('S'));
  EXPECT_EQ(c.At(0, 0), 0u) << "the frame stays";
}

TEST_F(Look3D, ArrowsAndCheckMarks) {
  Canvas c(13, 13);
  Gr_Pen_Normal();
  Look3D_Draw_Arrow(Rect{0, 0, 9, 9}, 4);
  EXPECT_EQ(c.Picture(0, 0, 9, 9), Rows({".........", ".........", "....#....", "...##....", "..###....",
                                          "...##....", "....#....", ".........", "........."}));
  c.Clear(0xFFFFFF);
  Look3D_Draw_Arrow(Rect{0, 0, 9, 9}, 1);
  EXPECT_EQ(c.Picture(0, 0, 9, 9), Rows({".........", ".........", ".........", ".........", ".........",
                                          "..#####..", "...###...", "....#....", "........."}));
  c.Clear(0xFFFFFF);
  Look3D_Draw_Arrow(Rect{0, 0, 9, 9}, 0);
  Look3D_Draw_Arrow(Rect{0, 0, 9, 9}, 5);
  EXPECT_EQ(c.Count_Ink(), 0);
  // Before any set-up the mark is a cross, after it a tick.
  Gr_Set_Color_Index(5);
  Look3D_Draw_Check_Mark(0, 0);
  EXPECT_EQ(c.At(6, 6), 0u) << "in black, whatever the port's colour";
  EXPECT_TRUE(c.Ink(3, 3) && c.Ink(9, 9) && c.Ink(9, 3) && c.Ink(3, 9));
  EXPECT_EQ(c.Ink_Box().left, 3);
  EXPECT_EQ(c.Ink_Box().right, 10);
  Colour_Look();
  c.Clear(0xFFFFFF);
  Look3D_Draw_Check_Mark(0, 0);
  EXPECT_EQ(c.Picture(0, 0, 13, 13),
            Rows({".............", ".............", ".............", ".........#...", "........##...",
                  "...#...###...", "...##.###....", "...#####.....", "....###......", ".....#.......",
                  ".............", ".............", "............."}));
}

TEST_F(Look3D, EtchedLineAndInclusiveFrame) {
  Colour_Look();
  Canvas c(8, 4);
  c.Clear(kBack);
  Look3D_Draw_Etched_Line(1, 1, 6, 1);
  Expect_Picture(c, {"........", ".SSSSSS.", ".HHHHHH.", "........"}, "etched");
  c.Clear(kBack);
  Look3D_Frame_Rect_Incl(Rect{0, 0, 7, 3});
  Expect_Picture(c, {"KKKKKKKK", "K......K", "K......K", "KKKKKKKK"}, "inclusive frame");
}

TEST_F(Look3D, RoundButtonsInBothModes) {
  Canvas c(16, 12);
  c.Clear(kBack);
  Look3D_Draw_Round_Button(Rect{0, 0, 16, 12});
  EXPECT_EQ(c.At(8, 0), 0u) << "a black frame";
  EXPECT_EQ(c.At(8, 6), 0xFFFFFFu) << "monochrome: filled white";
  EXPECT_EQ(c.At(0, 0), kBack) << "the corners stay round";
  Look3D_Draw_Round_Button_Press(Rect{0, 0, 16, 12}, true);
  EXPECT_EQ(c.At(8, 6), 0xFFFFFFu) << "monochrome shows no press";
  Colour_Look();
  c.Clear(kBack);
  Look3D_Draw_Round_Button(Rect{0, 0, 16, 12});
  // Inside the frame (L,T,R,B) = (1,1,15,11): white top and left, shadow bottom and right, face inside.
  EXPECT_EQ(c.At(8, 1), 0xFFFFFFu);
  EXPECT_EQ(c.At(1, 6), 0xFFFFFFu);
  EXPECT_EQ(c.At(8, 10), Letter_Colour('S'));
  EXPECT_EQ(c.At(14, 6), Letter_Colour('S'));
  EXPECT_EQ(c.At(8, 6), Letter_Colour('F'));
  EXPECT_EQ(c.At(8, 0), 0u);
  Look3D_Draw_Round_Button_Press(Rect{0, 0, 16, 12}, true);
  EXPECT_EQ(c.At(8, 1), Letter_Colour('S')) << "pressed: the shadow goes to the top";
  EXPECT_EQ(c.At(1, 6), Letter_Colour('S'));
  EXPECT_EQ(c.At(8, 10), Letter_Colour('F'));
  Look3D_Draw_Round_Button_Press(Rect{0, 0, 16, 12}, false);
  EXPECT_EQ(c.At(8, 1), 0xFFFFFFu) << "and back up";
  EXPECT_EQ(c.At(8, 10), Letter_Colour('S'));
}

namespace {

constexpr int kSheetScale = 3;

int32_t Scaled_Row(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  const Canvas &c = *static_cast<const Canvas *>(aCtx);
  for (int x = 0; x < c.mW * kSheetScale && 3 * x + 2 < aBytes; ++x) {
    const uint32_t p = c.At(x / kSheetScale, aRow / kSheetScale);
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

void Caption(int16_t x, int16_t y, const char *aText) {
  Gr_Set_Text_Font(-12, 7, 0, false);
  Gr_Set_Color_Index(0);
  cStr s(aText);
  Str_Draw(&s, x, y);
}

}  // namespace

// Every primitive of the colour look on one sheet, magnified three times and
// saved among the test outputs for a person to look at.
TEST_F(Look3D, SampleSheetSavedAsPng) {
  Canvas c(236, 96);
  GrPort.mFlags |= GrFlag_NotScreen;
  Look3D_Setup(Rect{0, 0, 236, 96}, true, false);
  Look3D_Erase_Rect(Rect{0, 0, 236, 96});
  Look3D_Draw_Framed_Button(Rect{4, 4, 28, 20}, 1, false);
  Look3D_Draw_Framed_Button(Rect{32, 4, 56, 20}, 2, false);
  Look3D_Draw_Framed_Button(Rect{60, 4, 84, 20}, 1, true);
  Look3D_Draw_Shadowed_Button(Rect{88, 4, 112, 20}, false);
  Look3D_Draw_Round_Button(Rect{116, 4, 144, 20});
  Look3D_Draw_Round_Button(Rect{148, 4, 176, 20});
  Look3D_Draw_Round_Button_Press(Rect{148, 4, 176, 20}, true);
  Rect box{180, 4, 230, 20};
  Look3D_Draw_Inset_Box(&box, true, false);
  Look3D_Draw_Sunken_Edge(Rect{4, 28, 60, 52}, Look3DRole_Window);
  Look3D_Draw_Sunken_Bevel(Rect{64, 28, 100, 52}, false, true);
  Look3D_Draw_Etched_Line(104, 40, 150, 40);
  Rect arrows[4] = {{156, 30, 168, 42}, {172, 30, 184, 42}, {188, 30, 200, 42}, {204, 30, 216, 42}};
  for (int16_t d = 1; d <= 4; ++d) {
    Look3D_Draw_Framed_Button(arrows[d - 1], 1, false);
    Gr_Set_Color_Index(0);
    Rect glyph = arrows[d - 1];
    Rect_Inset(&glyph, 2, 2);
    Look3D_Draw_Arrow(glyph, d);
  }
  Gr_Pen_Normal();
  Gr_Erase_Rect(Rect{4, 58, 17, 71});
  Gr_Frame_Rect(Rect{4, 58, 17, 71});
  Look3D_Draw_Check_Mark(4, 58);
  Look3D_Frame_Rect_Incl(Rect{24, 58, 36, 70});
  Caption(44, 68, "buttons, box, edge, bevel, arrows, check");
  Gr_Release_Port();

  ImgHeader hdr;
  hdr.mWidth = c.mW * kSheetScale;
  hdr.mHeight = c.mH * kSheetScale;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, Scaled_Row, &c, &out), 0);
  const char *dir = getenv("VARNEL_TEST_OUT");
  const std::string path = (dir && *dir ? std::string(dir) + "/" : std::string()) + "look3d_sheet.png";
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), f), out.Size());
  fclose(f);
  // The face colour fills the sheet between the drawings.
  EXPECT_EQ(c.At(2, 90), RGB_Of(GetSysColor(COLOR_BTNFACE)));
}
