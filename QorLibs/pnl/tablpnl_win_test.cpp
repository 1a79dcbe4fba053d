// The list/grid panel's sector titles drawn on an offscreen canvas: a title
// given as a bitmap is drawn centred in its sector's title, and a selected
// title lies on the selection fill; nothing is drawn outside the title. And
// an open text cell kept on its cell while a long list scrolls.
#include "tablpnl.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grstate.h"
#include "linesbar.h"
#include "look3d.h"
#include "sbar.h"
#include "te.h"
#include "uwnd.h"

namespace {

constexpr uint32_t kTablpnlWinBlack = 0;

uint32_t RGB_Of(COLORREF c) { return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }

cTablPnl *TablpnlWin_Panel() {
  auto *t = static_cast<cTablPnl *>(Obj_Finish_New(new cTablPnl));
  t->mSBarFlags = Tabl_Nil;
  int16_t n = 0;
  TablSec s = t->Tabl_New_Sector(&n);
  s.mRect = Rect{0, 0, 60, 0};
  t->mSectors = {s, s, s};
  t->cTabl::Tabl_Set_Rect(Rect{0, 0, 200, 120});
  return t;
}

}  // namespace

TEST(TablPnlDraw, BitmapTitleCentredAndSelectedFill) {
  cTablPnl *t = TablpnlWin_Panel();
  t->Tabl_Set_Sector_Title(2, static_cast<int16_t>(-(Gr_Pat_Res_Base + 4)));   // stored; no window to redraw
  ASSERT_EQ(t->Tabl_Get_Sector(2)->mTitle, -(Gr_Pat_Res_Base + 4));
  const Rect r = t->Tabl_Get_Title_Rect(2);
  ASSERT_GT(r.right - r.left, 10);
  ASSERT_GT(r.bottom - r.top, 10);
  const uint32_t fill = RGB_Of(Look3D_Get_RoleColor(Look3D_Role(3)));
  constexpr uint32_t kGround = 0x123456;   // neither the fill nor the bitmap's colours
  int black[2] = {0, 0};
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    Canvas c(220, 140);
    c.Clear(kGround);
    t->Tabl_Draw_Sector_Title(2, selected);
    const uint32_t behind = selected ? fill : kGround;
    int left = 999, top = 999, right = -1, bottom = -1;
    for (int y = 0; y < c.mH; ++y)
      for (int x = 0; x < c.mW; ++x) {
        const uint32_t p = c.At(x, y);
        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        if (!inside) {
          ASSERT_EQ(p, kGround) << x << "," << y << " outside the title";
          continue;
        }
        if (p == behind) continue;
        black[selected] += p == kTablpnlWinBlack;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
    ASSERT_GT(black[selected], 0) << "no bitmap drawn";
    // The 8 x 8 bitmap, centred (to within a pixel) in the title; the rest
    // of the title shows what lay behind it, or the fill.
    EXPECT_LE(right - left + 1, 8);
    EXPECT_LE(bottom - top + 1, 8);
    EXPECT_NEAR((left + right + 1) / 2.0, (r.left + r.right) / 2.0, 1.5);
    EXPECT_NEAR((top + bottom + 1) / 2.0, (r.top + r.bottom) / 2.0, 1.5);
  }
  EXPECT_EQ(black[0], black[1]) << "the same bitmap on either fill";
  Disp_Obj(t);
}

TEST(TablPnlDraw, NoTitleDrawsNothing) {
  cTablPnl *t = TablpnlWin_Panel();
  t->Tabl_Set_Sector_Title(1, 0);
  Canvas c(220, 140);
  t->Tabl_Draw_Sector_Title(1, true);
  t->Tabl_Draw_Sector_Title(9, true);   // no such sector
  EXPECT_EQ(c.Count_Ink(), 0);
  Disp_Obj(t);
}

TEST(TablPnlDraw, AHiddenBarLeavesItsPlaceShadedAndFramed) {
  cTablPnl *t = TablpnlWin_Panel();
  t->mSBarFlags = TablSBar_W16;
  t->cTabl::Tabl_Set_Rect(Rect{0, 0, 200, 120});
  t->mSBar = static_cast<cTablSBar *>(
      LineSBar_New(new cTablSBar, t->mCells, nullptr, t->mCells, SBar_Vert, t->mSBarFlags, t->mLineHeight, 5));
  ASSERT_TRUE(t->mSBar);
  t->mSBar->SBar_Set_Visible(false);
  const Rect b = t->mSBar->SBar_Get_Rect();
  ASSERT_GT(b.right - b.left, 10);
  Canvas c(220, 140);
  t->Tabl_Draw_SBar();
  const int w = b.right - b.left, h = b.bottom - b.top;
  EXPECT_EQ(c.Picture(b.left, b.top, w, 1), std::string(size_t(w), '#') + "\n");
  EXPECT_EQ(c.Picture(b.left, b.bottom - 1, w, 1), std::string(size_t(w), '#') + "\n");
  std::string column;
  for (int i = 0; i < h; ++i) column += "#\n";
  EXPECT_EQ(c.Picture(b.left, b.top, 1, h), column);
  EXPECT_EQ(c.Picture(b.right - 1, b.top, 1, h), column);
  // Inside, the diagonal shading: one inked pixel in eight along each row,
  // one place further along on the next row.
  int last = -1, shifted = 0;
  for (int y = b.top + 1; y < b.bottom - 1; ++y) {
    int n = 0, first = -1;
    for (int x = b.left + 1; x < b.right - 1; ++x)
      if (c.At(x, y) == kTablpnlWinBlack) {
        ++n;
        if (first < 0) first = x;
      }
    EXPECT_GE(n, (w - 2) / 8) << "row " << y;
    EXPECT_LE(n, (w - 2 + 7) / 8) << "row " << y;
    if (last >= 0 && first != last) ++shifted;
    last = first;
  }
  EXPECT_GT(shifted, (h - 3) / 2) << "not a diagonal shading";
  // Nothing outside the bar.
  int outside = 0;
  for (int y = 0; y < c.mH; ++y)
    for (int x = 0; x < c.mW; ++x)
      if (c.Ink(x, y) && !(x >= b.left && x < b.right && y >= b.top && y < b.bottom)) ++outside;
  EXPECT_EQ(outside, 0);
  Disp_Obj(t);
}

namespace {

// Counts the cells it is asked for. A guard ends a drawing that would not
// end by itself: past that many cells the sector's column count is made
// the lowest, so that the test fails rather than hangs.
class CountingTablPnl : public cTablPnl {
 public:
  int32_t mCalls = 0;
  void Tabl_Get_Cell_Text(int16_t, int16_t, int16_t, char *aOut, int32_t aSize) override {
    if (aSize > 0) aOut[0] = 0;
    if (++mCalls > 40000) mSectors[0].mColumns = -32768;
  }
};

}  // namespace

// A sector may hold as many columns as its 16-bit count says (a sector
// sheet stores any number typed); each is drawn once and the drawing ends.
TEST(TablPnlDraw, ASectorOfTheMostColumnsDrawsEachOnce) {
  auto *t = static_cast<CountingTablPnl *>(Obj_Finish_New(new CountingTablPnl));
  t->mSBarFlags = Tabl_Nil;
  int16_t n = 0;
  TablSec s = t->Tabl_New_Sector(&n);
  t->mSectors = {s};
  t->cTabl::Tabl_Set_Rect(Rect{0, 0, 200, 120});
  t->Tabl_Set_NumLines(1);
  t->mSectors[0].mColumns = 32767;
  t->mSectors[0].mStep = 0;   // every column on the first, so each is asked for
  Canvas c(220, 140);
  t->Util_Draw_Content();
  EXPECT_EQ(t->mCalls, 32767);
  Disp_Obj(t);
}


// A text cell being typed into stays with its cell while a list longer than
// 16-bit coordinates reach scrolls far away and back: by pages, by one jump
// of the thumb and line by line near each end. Out of sight meanwhile, its
// editor comes back exactly onto its cell.
TEST(TablPnlScroll, AnOpenCellComesBackFromFarDownALongList) {
  auto *t = static_cast<cTablPnl *>(Obj_Finish_New(new cTablPnl));
  t->mSBarFlags = TablSBar_W16;
  int16_t n = 0;
  TablSec s = t->Tabl_New_Sector(&n);
  s.mRect = Rect{0, 0, 120, 0};
  t->mSectors = {s};
  t->cTabl::Tabl_Set_Rect(Rect{0, 0, 200, 200});
  t->Tabl_Set_NumLines(4000);   // 72,000 pixels of 18-pixel lines
  t->mSBar = static_cast<cTablSBar *>(LineSBar_New(new cTablSBar, t->mCells, nullptr, t->mCells, SBar_Vert,
                                                   t->mSBarFlags, t->mLineHeight, t->mPageLines));
  ASSERT_TRUE(t->mSBar);
  t->mSBar->mClient = t;
  t->mSBar->SBar_Set_Max(t->mSBarMax, false);
  ASSERT_GT((t->mSBarMax - 1) * t->mLineHeight, 65536);
  t->Tabl_Set_Cur_Cell(TablCell_Text, 1, 1, 2, 0, 0);
  ASSERT_TRUE(t->mTE);
  const Rect cell = t->mTE->mDest;
  cLineSBar *bar = t->mSBar;
  const int32_t page = t->mPageLines;
  // Each road there and back: to the last first line and back to the first.
  struct Road {
    const char *name;
    void (*there)(cLineSBar *, int32_t);
    void (*back)(cLineSBar *, int32_t);
  };
  const Road roads[] = {
      {"pages", [](cLineSBar *b, int32_t p) { while (b->mValue < b->mMax) b->LineSBar_Scroll_By(p); },
       [](cLineSBar *b, int32_t p) { while (b->mValue > b->mMin) b->LineSBar_Scroll_By(-p); }},
      {"thumb", [](cLineSBar *b, int32_t) { b->SBar_Track_To(b->mMax); },
       [](cLineSBar *b, int32_t) { b->SBar_Track_To(b->mMin); }},
      {"lines",
       [](cLineSBar *b, int32_t) {
         for (int i = 0; i < 40; ++i) b->SBar_Step_Down();
         b->SBar_Track_To(b->mMax - 3);
         for (int i = 0; i < 5; ++i) b->SBar_Step_Down();
       },
       [](cLineSBar *b, int32_t) {
         for (int i = 0; i < 5; ++i) b->SBar_Step_Up();
         b->SBar_Track_To(b->mMin + 40);
         for (int i = 0; i < 45; ++i) b->SBar_Step_Up();
       }},
  };
  for (const Road &r : roads) {
    SCOPED_TRACE(r.name);
    r.there(bar, page);
    EXPECT_EQ(bar->mValue, bar->mMax);
    const Rect away = t->mTE->mDest;
    EXPECT_TRUE(away.bottom <= t->mCells.top || away.top >= t->mCells.bottom) << "in sight at " << away.top;
    EXPECT_EQ(away.bottom - away.top, cell.bottom - cell.top);
    r.back(bar, page);
    EXPECT_EQ(t->mFirstLine, 1);
    const Rect back = t->mTE->mDest;
    EXPECT_TRUE(back.left == cell.left && back.top == cell.top && back.right == cell.right && back.bottom == cell.bottom)
        << back.left << "," << back.top << "," << back.right << "," << back.bottom;
  }
  Disp_Obj(t);
}

namespace {
// A utility that had the keys before the list: whether it was asked to let
// them go, and whether it may.
class cKeysHolder : public cUtil {
 public:
  bool mMayLeave = true;
  int mLeaves = 0;
  bool Util_Can_Leave() override { return mMayLeave; }
  void Util_Leave() override {
    ++mLeaves;
    cUtil::Util_Leave();
  }
};
}  // namespace

// The focus arriving by Tab or an arrow on a list takes the keys from the
// utility that had them, also when the cell it arrives on is the one the
// list had current already (a text cell or a selected one); a utility that
// may not be left keeps them and the list takes no focus.
TEST(TablPnlFocus, TakingTheFocusOnTheCurrentCellTakesTheKeys) {
  struct Case {
    const char *name;
    int16_t kind;       // the sector's kind
    int16_t cellKind;   // the current cell's
    int16_t dir;
    int16_t line;       // the line the direction arrives on
  };
  const Case cases[] = {
      {"text, forward", TablKind_Text, TablCell_Text, TablDir_Forward, 1},
      {"selected, forward", TablKind_Select, TablCell_Selected, TablDir_Forward, 1},
      {"selected, back", TablKind_Select, TablCell_Selected, TablDir_Back, 3},
      {"text, other line", TablKind_Text, TablCell_Text, TablDir_Forward, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (bool mayLeave : {true, false}) {
      auto *t = static_cast<cTablPnl *>(Obj_Finish_New(new cTablPnl));
      t->mSBarFlags = Tabl_Nil;
      int16_t n = 0;
      TablSec s = t->Tabl_New_Sector(&n);
      s.mRect = Rect{0, 0, 120, 0};
      s.mKind = c.kind;
      t->mSectors = {s};
      t->cTabl::Tabl_Set_Rect(Rect{0, 0, 200, 120});
      t->Tabl_Set_NumLines(3);
      t->mActive = 1;   // the window would have it shown; nothing is drawn here
      // The list marks the line the focus arrives on, or line 2.
      t->Tabl_Set_Cur_Cell(c.cellKind, 1, 1, c.line ? c.line : 2, 0, 0);
      auto *other = static_cast<cKeysHolder *>(Obj_Finish_New(new cKeysHolder));
      other->mMayLeave = mayLeave;
      CurUtil = other;
      const bool took = t->Util_Take_Focus(c.dir);
      if (mayLeave) {
        EXPECT_TRUE(took);
        EXPECT_EQ(CurUtil, t) << "the keys stayed with the other utility";
        EXPECT_EQ(other->mLeaves, 1);
        EXPECT_TRUE(t->Tabl_Is_Cur_Cell(c.cellKind, 1, 1, c.line ? c.line : 1));
      } else {
        EXPECT_FALSE(took);
        EXPECT_EQ(CurUtil, other);
        EXPECT_EQ(other->mLeaves, 0);
      }
      CurUtil = nullptr;
      Disp_Obj(other);
      Disp_Obj(t);
    }
  }
}
