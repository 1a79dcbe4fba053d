// The lists' drawings of Report Setup on an offscreen canvas: each centred
// in its cell, the lock dot filled only when locked, the sort arrow's point
// up for ascending and down for descending.
#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "rptsetupdlg.h"

namespace {

const Rect kCell = {0, 0, 15, 11};   // centre (7, 5)

TEST(RptSetupIcons, DrawnInTheirCells) {
  struct Case {
    const char *mName;
    void (*mDraw)();
    std::string mWant;
  } cases[] = {
      {"handle", [] { RptSetupIcon_Handle(kCell); },
       Rows({"...............", "...............", "...............", "....#######....", "...............",
             "....#######....", "...............", "....#######....", "...............", "...............",
             "..............."})},
      {"arrow up", [] { RptSetupIcon_Arrow(kCell, false); },
       Rows({"...............", "...............", "...............", ".......#.......", "......###......",
             ".....#####.....", "....#######....", "...............", "...............", "...............",
             "..............."})},
      {"arrow down", [] { RptSetupIcon_Arrow(kCell, true); },
       Rows({"...............", "...............", "...............", "....#######....", ".....#####.....",
             "......###......", ".......#.......", "...............", "...............", "...............",
             "..............."})},
  };
  for (const Case &c : cases) {
    Canvas canvas(15, 11);
    Gr_Set_Color(RGB(0, 0, 0));
    c.mDraw();
    EXPECT_EQ(canvas.Picture(0, 0, 15, 11), c.mWant) << c.mName;
  }
}

TEST(RptSetupIcons, LockDotFilledOnlyWhenLocked) {
  for (bool locked : {false, true}) {
    Canvas canvas(15, 11);
    Gr_Set_Color(RGB(0, 0, 0));
    RptSetupIcon_Lock(kCell, locked);
    RECT box = canvas.Ink_Box();
    EXPECT_EQ(box.left, 4) << locked;
    EXPECT_EQ(box.top, 2) << locked;
    EXPECT_EQ(box.right, 11) << locked;
    EXPECT_EQ(box.bottom, 9) << locked;
    EXPECT_EQ(canvas.Ink(7, 5), locked);   // the centre
    EXPECT_TRUE(canvas.Ink(4, 5));         // the rim
    EXPECT_EQ(canvas.Count_Ink(), locked ? 37 : 16);
  }
}

}  // namespace
