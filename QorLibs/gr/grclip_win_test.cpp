// Clipping on every kind of port, and XOR drawing that a second drawing
// takes away again.
#include "grclip.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gr_testutil.h"
#include "grpict.h"
#include "grshape.h"
#include "swap.h"

TEST(GrClip, ReplaceIntersectAndRestore) {
  Canvas c(40, 40);
  Gr_Set_Clip_Rect(Rect{5, 5, 20, 20}, false);
  Gr_Paint_Rect(Rect{0, 0, 40, 40});
  RECT ink = c.Ink_Box();
  EXPECT_TRUE(ink.left == 5 && ink.top == 5 && ink.right == 20 && ink.bottom == 20);

  c.Clear(0xFFFFFF);
  Gr_Set_Clip_Rect(Rect{10, 0, 40, 12}, true);   // meets the clip in (10, 5, 20, 12)
  HRGN saved;
  Gr_Save_Clip(&saved);
  ASSERT_NE(saved, nullptr);
  Gr_Paint_Rect(Rect{0, 0, 40, 40});
  ink = c.Ink_Box();
  EXPECT_TRUE(ink.left == 10 && ink.top == 5 && ink.right == 20 && ink.bottom == 12);

  Gr_Set_Clip_Rect_Inset(Rect{0, 0, 40, 40}, 15, 15);   // replaces: (15, 15, 25, 25)
  c.Clear(0xFFFFFF);
  Gr_Paint_Rect(Rect{0, 0, 40, 40});
  ink = c.Ink_Box();
  EXPECT_TRUE(ink.left == 15 && ink.top == 15 && ink.right == 25 && ink.bottom == 25);

  Gr_Restore_Clip(saved);
  c.Clear(0xFFFFFF);
  Gr_Paint_Rect(Rect{0, 0, 40, 40});
  ink = c.Ink_Box();
  EXPECT_TRUE(ink.left == 10 && ink.top == 5 && ink.right == 20 && ink.bottom == 12) << "the saved clip is back";

  Gr_Clip_To_Port();
  c.Clear(0xFFFFFF);
  Gr_Paint_Rect(Rect{0, 0, 40, 40});
  EXPECT_EQ(c.Count_Ink(), 1600);
  Gr_Save_Clip(&saved);
  Gr_Restore_Clip(saved);
  c.Clear(0xFFFFFF);
  Gr_Paint_Rect(Rect{0, 0, 40, 40});
  EXPECT_EQ(c.Count_Ink(), 1600);
}

// An offscreen port clips in its own coordinates; a printer port scales the
// clip; the logical mode resets to a large rectangle and intersects.
TEST(GrClip, OffscreenPrinterAndLogicalPorts) {
  GrOffscreen off;
  ASSERT_TRUE(Gr_Begin_Offscreen_Port(Rect{100, 50, 140, 90}, &off, nullptr));
  Gr_Set_Clip_Rect(Rect{110, 60, 120, 70}, false);
  Gr_Set_Clip_Rect(Rect{100, 50, 115, 65}, true);
  Gr_Set_Color_Index(0);
  Gr_Paint_Rect(Rect{100, 50, 140, 90});
  Hdl dib = Gr_End_Offscreen_Port(&off);
  ASSERT_NE(dib, nullptr);
  int inked = 0, left = 99, top = 99;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      if (Dib24_At(dib, 40, 40, x, y) == 0) {
        ++inked;
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
  EXPECT_EQ(inked, 25) << "(110, 60, 115, 65) in the port's coordinates";
  EXPECT_EQ(left, 10);
  EXPECT_EQ(top, 10);
  Disp_Hdl(dib);

  Canvas page(100, 100, false);
  Gr_Set_Port_Printer(page.mDC, nullptr);
  GrPort.mScaleNum = short(wScreenPPI * 2);
  Gr_Scale_For_Print();
  Gr_Set_Clip_Rect(Rect{5, 5, 10, 10}, false);
  Gr_Paint_Rect(Rect{0, 0, 50, 50});
  RECT ink = page.Ink_Box();
  EXPECT_TRUE(ink.left == 10 && ink.top == 10 && ink.right == 20 && ink.bottom == 20)
      << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;

  page.Clear(0xFFFFFF);
  GrPort.mFlags |= GrFlag_ClipLogical;
  Gr_Set_Clip_Rect(Rect{0, 0, 40, 40}, false);
  Gr_Set_Clip_Rect(Rect{30, 5, 45, 10}, true);
  Gr_Paint_Rect(Rect{0, 0, 50, 50});
  ink = page.Ink_Box();
  EXPECT_TRUE(ink.left == 60 && ink.top == 10 && ink.right == 80 && ink.bottom == 20)
      << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
  Gr_Release_Port();
}

// A Windows metafile cannot clip: the recording draws unclipped and, when
// asked, carries each clip rectangle as an 8-byte comment.
TEST(GrClip, MetafileRecordingsKeepClipsAsComments) {
  for (bool comments : {false, true}) {
    Gr_Begin_WMF_Port(Rect{0, 0, 40, 40}, comments, nullptr);
    Gr_Set_Clip_Rect(Rect{3, 4, 13, 24}, false);
    Gr_Paint_Rect(Rect{0, 0, 40, 40});
    Hdl bits = Gr_End_WMF_Port(Rect{0, 0, 40, 40});
    ASSERT_NE(bits, nullptr);
    const uint8_t want[] = {3, 0, 4, 0, 13, 0, 24, 0};
    bool found = false;
    int32_t n = Gr_Bits_Size(bits);
    for (int32_t i = Pict_Bits_Head; i + 8 <= n && !found; ++i) found = memcmp(bits + i, want, 8) == 0;
    EXPECT_EQ(found, comments);
    Canvas c(50, 50);
    Gr_Play_WMF_Bits(bits, Rect{0, 0, 41, 41});
    EXPECT_EQ(c.Count_Ink(), 1600) << "nothing was clipped";
    Gr_Bits_Free(bits);
  }
}

TEST(GrClip, XorDrawingTwiceLeavesNothing) {
  Canvas c(60, 60);
  struct Case {
    const char *what;
    void (*draw)();
  } cases[] = {
      {"pattern frame style 1", [] { Gr_XOR_Pat_Frame_Rect(Rect{5, 5, 40, 30}, 1); }},
      {"pattern frame style 2", [] { Gr_XOR_Pat_Frame_Rect(Rect{5, 5, 40, 30}, 2); }},
      {"pattern frame style 3", [] { Gr_XOR_Pat_Frame_Rect(Rect{5, 5, 40, 30}, 3); }},
      {"pattern line", [] { Gr_XOR_Pat_Line(5, 50, 45, 50, 3, 1); }},
      {"pattern column", [] { Gr_XOR_Pat_Line(50, 5, 50, 45, 2, 2); }},
      {"frame", [] { Gr_XOR_Frame_Rect(Rect{3, 3, 50, 50}, 2); }},
      {"oval", [] { Gr_XOR_Frame_Oval(Rect{3, 3, 50, 40}, 2); }},
      {"bracket", [] { Gr_XOR_Bracket_Rect(Rect{3, 3, 50, 40}); }},
  };
  for (const Case &k : cases) {
    Stripes(c);
    std::vector<uint32_t> before = Pixels(c);
    k.draw();
    EXPECT_NE(Pixels(c), before) << k.what << " draws something";
    k.draw();
    EXPECT_EQ(Pixels(c), before) << k.what << " drawn twice leaves nothing";
  }
  // A pattern frame inverts one-pixel strips; the corners twice.
  c.Clear(0xFFFFFF);
  Gr_XOR_Pat_Frame_Rect(Rect{2, 2, 8, 6}, 1);
  EXPECT_EQ(c.Picture(1, 1, 8, 6), Rows({"........", "..####..", ".#....#.", ".#....#.", "..####..", "........"}));
  c.Clear(0xFFFFFF);
  Gr_XOR_Pat_Frame_Rect(Rect{0, 0, 1, 1}, 1);   // top and left strips cancel
  EXPECT_EQ(c.Count_Ink(), 0);
  c.Clear(0xFFFFFF);
  Gr_XOR_Bracket_Rect(Rect{0, 0, 12, 12});
  EXPECT_EQ(c.Picture(0, 0, 12, 12), Rows({"............", ".####..####.", ".###....###.", ".##......##.",
                                          ".##......##.", ".##......##.", ".##......##.", ".##......##.",
                                          ".##......##.", ".###....###.", ".####..####.", "............"}));
}
