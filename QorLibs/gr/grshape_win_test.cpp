// Shapes on an offscreen canvas: the exact pixels of lines, frames, fills,
// ovals and polygons, erasing and inverting.
#include "grshape.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grgeom.h"
#include "grstate.h"

// Lines in the eight directions light both end points and every pixel
// between; drawn the other way round they light the same pixels.
TEST(GrShape, LinesInEightDirectionsLightBothEnds) {
  Canvas c(41, 41);
  const int dirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (const auto &d : dirs) {
    const int16_t x2 = int16_t(20 + 10 * d[0]), y2 = int16_t(20 + 10 * d[1]);
    c.Clear(0xFFFFFF);
    Gr_Draw_Line(20, 20, x2, y2);
    std::string forward = c.Picture(0, 0, 41, 41);
    EXPECT_EQ(c.Count_Ink(), 11) << d[0] << "," << d[1] << "\n" << forward;
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(c.Ink(20 + i * d[0], 20 + i * d[1])) << d[0] << "," << d[1] << " " << i;
    c.Clear(0xFFFFFF);
    Gr_Draw_Line(x2, y2, 20, 20);
    EXPECT_EQ(c.Picture(0, 0, 41, 41), forward) << "reversed " << d[0] << "," << d[1];
  }
  c.Clear(0xFFFFFF);
  Gr_Draw_Line(10, 10, 10, 10);
  EXPECT_EQ(c.Count_Ink(), 0) << "a one-point line draws nothing";
  Gr_Draw_Line(10, 10, 20, 10);
  EXPECT_EQ(c.Picture(9, 9, 13, 3), Rows({".............", ".###########.", "............."}));

  // Any slope starts on its first point, whichever way it is drawn.
  for (int16_t back : {0, 1}) {
    c.Clear(0xFFFFFF);
    if (back)
      Gr_Draw_Line(17, 9, 3, 4);
    else
      Gr_Draw_Line(3, 4, 17, 9);
    EXPECT_TRUE(back ? c.Ink(17, 9) : c.Ink(3, 4));
    EXPECT_GE(c.Count_Ink(), 15) << "one pixel per column at least";
  }
}

TEST(GrShape, FramesLieInsideTheirRectangle) {
  Canvas c(14, 14);
  Gr_Frame_Rect(Rect{2, 2, 12, 12});
  EXPECT_EQ(c.Picture(1, 1, 12, 12), Rows({"............", ".##########.", ".#........#.", ".#........#.",
                                           ".#........#.", ".#........#.", ".#........#.", ".#........#.",
                                           ".#........#.", ".#........#.", ".##########.", "............"}));
  for (int16_t w = 2; w <= 4; ++w) {
    c.Clear(0xFFFFFF);
    Gr_Set_Pen_Size(w);
    Gr_Frame_Rect(Rect{2, 2, 12, 12});
    RECT box = c.Ink_Box();
    EXPECT_TRUE(box.left == 2 && box.top == 2 && box.right == 12 && box.bottom == 12)
        << "pen " << w << "\n" << c.Picture(0, 0, 14, 14);
    EXPECT_FALSE(c.Ink(7, 7)) << "the interior is left alone";
    // Wide pens join their sides round, so the four corner pixels may stay.
    int ring = 0;
    for (int i = 3; i < 11; ++i) ring += c.Ink(i, 2) + c.Ink(i, 11) + c.Ink(2, i) + c.Ink(11, i);
    EXPECT_EQ(ring, 32) << "the outermost pixels are all lit with pen " << w;
  }
  // Pen 3 runs on (1, 1)-(8, 8): a band of 3 pixels on each side.
  c.Clear(0xFFFFFF);
  Gr_Set_Pen_Size(3);
  Gr_Frame_Rect(Rect{2, 2, 12, 12});
  std::string band = c.Picture(2, 2, 10, 10);
  for (size_t corner : {size_t(0), size_t(9), size_t(99), size_t(108)}) band[corner] = '#';
  EXPECT_EQ(band, Rows({"##########", "##########", "##########", "###....###", "###....###", "###....###",
                        "###....###", "##########", "##########", "##########"}));
}

TEST(GrShape, FillsEraseAndInversion) {
  Canvas c(20, 20);
  Gr_Paint_Rect(Rect{0, 0, 10, 10});
  RECT box = c.Ink_Box();
  EXPECT_TRUE(box.left == 0 && box.top == 0 && box.right == 10 && box.bottom == 10);
  EXPECT_EQ(c.Count_Ink(), 100);
  Gr_Paint_Rect(Rect{12, 12, 12, 18});   // no width: nothing
  EXPECT_EQ(c.Count_Ink(), 100);

  Gr_Invert_Rect(Rect{5, 5, 15, 15});
  Gr_Invert_Rect(Rect{5, 5, 15, 15});
  EXPECT_EQ(c.Count_Ink(), 100) << "inverting twice restores";
  Gr_Invert_Rect_Inset(Rect{0, 0, 10, 10}, 2, 2);
  EXPECT_EQ(c.Count_Ink(), 100 - 36);
  EXPECT_FALSE(c.Ink(2, 2));
  EXPECT_TRUE(c.Ink(1, 1));

  // Erasing: white on a port that is not the screen, the window colour on
  // a screen port.
  c.Clear(0x000000);
  GrPort.mFlags |= GrFlag_NotScreen;
  Gr_Erase_Rect(Rect{0, 0, 4, 4});
  EXPECT_EQ(c.At(3, 3), 0xFFFFFFu);
  EXPECT_EQ(c.At(4, 4), 0x000000u);
  GrPort.mFlags &= ~GrFlag_NotScreen;
  int element = COLOR_WINDOW;
  COLORREF old = GetSysColor(COLOR_WINDOW), odd = RGB(1, 2, 3);
  SetSysColors(1, &element, &odd);
  Gr_Erase_Rect_Inset(Rect{10, 10, 20, 20}, 1, 1);
  SetSysColors(1, &element, &old);
  EXPECT_EQ(c.At(11, 11), 0x010203u);
  EXPECT_EQ(c.At(18, 18), 0x010203u);
  EXPECT_EQ(c.At(19, 19), 0x000000u);
}

// The box each shape covers: left and top on the rectangle's. A fill with
// the null pen ends on the rectangle's last column and row (the system may
// also take the edge itself); a rounded frame, and an oval frame of a wide
// pen, reach the right and bottom edge as they are drawn.
TEST(GrShape, OvalsAndRoundedRectanglesStayInTheirBox) {
  Canvas c(30, 30);
  struct Case {
    const char *what;
    void (*draw)(const Rect &);
    int right, bottom, slack;
  } cases[] = {
      {"paint oval", Gr_Paint_Oval, 25, 21, 1},
      {"frame oval", Gr_Frame_Oval, 25, 21, 0},
      {"frame oval pen 3", [](const Rect &r) { Gr_Set_Pen_Size(3), Gr_Frame_Oval(r), Gr_Set_Pen_Size(1); }, 26, 22, 0},
      {"paint round rect", [](const Rect &r) { Gr_Paint_RoundRect(r, 8); }, 25, 21, 1},
      {"frame round rect", [](const Rect &r) { Gr_Frame_RoundRect(r, 8); }, 26, 22, 0},
  };
  for (const Case &k : cases) {
    c.Clear(0xFFFFFF);
    k.draw(Rect{5, 5, 25, 21});
    RECT box = c.Ink_Box();
    EXPECT_TRUE(box.left == 5 && box.top == 5 && box.right >= k.right && box.right <= k.right + k.slack &&
                box.bottom >= k.bottom && box.bottom <= k.bottom + k.slack)
        << k.what << ": " << box.left << "," << box.top << "," << box.right << "," << box.bottom << "\n"
        << c.Picture(0, 0, 30, 30);
    EXPECT_FALSE(c.Ink(5, 5)) << k.what << ": the corner is cut";
  }
  c.Clear(0xFFFFFF);
  Gr_Frame_Oval(Rect{5, 5, 25, 21});
  EXPECT_FALSE(c.Ink(15, 13)) << "an outline leaves the centre";
  Gr_Paint_Oval_Inset(Rect{5, 5, 25, 21}, 3);
  EXPECT_TRUE(c.Ink(15, 13));
  EXPECT_TRUE(c.Ink(8, 13));
  EXPECT_FALSE(c.Ink(6, 13)) << "the inset fill stays inside the outline";

  // Erasing a rounded rectangle whitens it on every port.
  c.Clear(0x000000);
  Gr_Erase_RoundRect(Rect{5, 5, 25, 21}, 6);
  EXPECT_EQ(c.At(15, 13), 0xFFFFFFu);
  EXPECT_EQ(c.At(5, 5), 0x000000u);
  Gr_Invert_RoundRect_Inset(Rect{0, 0, 30, 30}, 1, 1, 4);   // draws nothing
  EXPECT_EQ(c.At(0, 0), 0x000000u);
}

TEST(GrShape, DottedCrossAndShadowFrames) {
  Canvas c(16, 16);
  Gr_Frame_Dotted_Rect(Rect{0, 0, 10, 10});
  EXPECT_EQ(GrPort.mPat, 501);
  // Stripes in phase with the context's origin: dots on odd columns and
  // rows; each edge overwrites the corners it shares with the one before.
  EXPECT_EQ(c.Picture(0, 0, 10, 10), Rows({".#.#.#.#..", "#........#", "..........", "#........#", "..........",
                                           "#........#", "..........", "#........#", "..........", "##.#.#.#.#"}));

  c.Clear(0xFFFFFF);
  Gr_Pen_Normal();
  Gr_Draw_Cross_Rect(Rect{0, 0, 8, 8});
  EXPECT_EQ(c.Picture(0, 0, 8, 8), Rows({"........", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..",
                                         ".#....#.", "........"}));

  c.Clear(0xFFFFFF);
  Gr_Frame_Shadow_Rect(Rect{1, 1, 6, 5}, 2);
  EXPECT_EQ(c.Picture(0, 0, 8, 7), Rows({"........", ".#####..", ".#...#..", ".#...##.", ".######.",
                                         "...####.", "........"}));
}

TEST(GrShape, PolygonsFillFrameAndDrawNothingWithoutFillOrPen) {
  Canvas c(24, 24);
  Hdl poly = Gr_Open_Poly(Pt{2, 2});
  poly = Gr_Add_Poly_Point(poly, Pt{20, 2});
  poly = Gr_Add_Poly_Point(poly, Pt{2, 20});
  poly = Gr_Add_Poly_Point(poly, Pt{2, 2});
  Gr_Draw_Poly(poly, 0, 1, 0, 0, 0);
  EXPECT_EQ(c.Count_Ink(), 0) << "no fill pattern and no pen width";
  Gr_Draw_Poly(poly, 100, 1, 2, 0, 0);   // a red outline only
  EXPECT_EQ(c.At(2, 2), 0xFF0000u);
  EXPECT_EQ(c.At(20, 2), 0xFF0000u);
  EXPECT_EQ(c.At(2, 20), 0xFF0000u);
  EXPECT_EQ(c.At(11, 11), 0xFF0000u);
  EXPECT_FALSE(c.Ink(6, 6));
  Gr_Draw_Poly(poly, 0, 0, 0, 1, 4);     // a blue fill only
  EXPECT_EQ(c.At(6, 6), 0x0000FFu);
  EXPECT_FALSE(c.Ink(14, 14));
  RECT box = c.Ink_Box();
  EXPECT_TRUE(box.left == 2 && box.top == 2 && box.right == 21 && box.bottom == 21);
  Gr_Paint_Poly(nullptr);
  Gr_Frame_Poly(nullptr);
  Gr_Dispose_Poly(poly);
}
