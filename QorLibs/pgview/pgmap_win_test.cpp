// The page editor's page map on an offscreen canvas: the grid's lines and
// cells, the current page's highlight following clicks and the active
// flag, and which points of the map are pages.
#include "pgmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gr_testutil.h"
#include "grshape.h"
#include "imgcodec.h"
#include "pngwrite.h"

namespace {

// Three pages across and two down, letter-sized pages in a 130 x 100 area.
class PgMapDraw : public ::testing::Test {
 protected:
  Canvas mCanvas{160, 130};
  cPgMap *mMap = nullptr;
  void SetUp() override {
    mMap = PgMap_New(nullptr);
    ASSERT_NE(mMap, nullptr);
    mMap->PgMap_Set_Grid(3, 2);
    mMap->PgMap_Layout(Pt{0, 0}, Pt{850, 1100}, Rect{10, 20, 140, 120}, false);
  }
  void TearDown() override { Disp_Obj(mMap); }
  Pt Centre(int16_t aPage) const {
    Rect c = mMap->PgMap_Cell_Rect(aPage);
    return Pt{int16_t((c.left + c.right) / 2), int16_t((c.top + c.bottom) / 2)};
  }
  // The pages whose cells are inked at their centre.
  std::string Inked() const {
    std::string s;
    for (int16_t p = 1; p <= 6; ++p) s += mCanvas.Ink(Centre(p).x, Centre(p).y) ? '#' : '.';
    return s;
  }
};

TEST_F(PgMapDraw, GridFitsTheAreaCentredWithWholeCells) {
  const Rect &g = mMap->mGridRect;
  EXPECT_EQ(mMap->PgMap_Get_NumPages(), 6);
  ASSERT_GE(mMap->mCellW, 3);
  EXPECT_EQ(g.right - g.left, 3 * mMap->mCellW + 1);
  EXPECT_EQ(g.bottom - g.top, 2 * mMap->mCellH + 1);
  EXPECT_LE(std::abs((g.left - 10) - (140 - g.right)), 1) << "centred across";
  EXPECT_LE(std::abs((g.top - 20) - (120 - g.bottom)), 1) << "centred down";
  // Cells keep the pages' proportions (850 x 1100) within a pixel's rounding.
  EXPECT_NEAR(double(mMap->mCellW) / mMap->mCellH, 850.0 / 1100.0, 0.05);
}

TEST_F(PgMapDraw, LinesCellsAndTheHighlightFollowingClicks) {
  mMap->PgMap_Draw();
  const Rect &g = mMap->mGridRect;
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(mCanvas.Ink(g.left + k * mMap->mCellW, g.top + 3)) << "column line " << k;
  for (int k = 0; k <= 2; ++k) EXPECT_TRUE(mCanvas.Ink(g.left + 3, g.top + k * mMap->mCellH)) << "row line " << k;
  EXPECT_FALSE(mCanvas.Ink(g.left - 1, g.top)) << "nothing outside the grid";
  EXPECT_FALSE(mCanvas.Ink(g.right, g.bottom));
  EXPECT_EQ(Inked(), "#.....");
  // The highlight is the whole cell inside its lines.
  Rect c = mMap->PgMap_Cell_Rect(1);
  EXPECT_TRUE(mCanvas.Ink(c.left, c.top) && mCanvas.Ink(c.right - 1, c.bottom - 1));
  EXPECT_EQ(c.left, g.left + 1);
  EXPECT_EQ(c.right, g.left + mMap->mCellW);

  EXPECT_EQ(mMap->PgMap_Click(Centre(5)), 5);
  EXPECT_EQ(Inked(), "....#.");
  mMap->PgMap_Set_Active(false);
  EXPECT_EQ(Inked(), "......");
  EXPECT_EQ(mMap->PgMap_Click(Centre(3)), 3) << "an inactive map still changes the page";
  EXPECT_EQ(Inked(), "......");
  mMap->PgMap_Set_Active(true);
  EXPECT_EQ(Inked(), "..#...");
  mCanvas.Clear(0xFFFFFF);
  mMap->PgMap_Draw();
  EXPECT_EQ(Inked(), "..#...") << "a redraw shows the same highlight";
}

TEST_F(PgMapDraw, ClicksOnlyOnPages) {
  const Rect &g = mMap->mGridRect;
  const int16_t cw = mMap->mCellW, ch = mMap->mCellH;
  struct Case {
    Pt at;
    int16_t page;   // the page current after the click (starting from 2)
  } cases[] = {
      {{g.left, g.top}, 1},                                              // the top-left line
      {{int16_t(g.left + 2 * cw + 1), int16_t(g.top + ch + 1)}, 6},      // just inside the last cell
      {{int16_t(g.left + cw), int16_t(g.top + ch)}, 5},                  // a line's crossing: the cell after it
      {{int16_t(g.right - 1), int16_t(g.top + 2)}, 2},                   // the right border line
      {{int16_t(g.left + 2), int16_t(g.bottom - 1)}, 2},                 // the bottom border line
      {{int16_t(g.left - 1), int16_t(g.top + 2)}, 2},                    // left of the grid
      {{int16_t(g.left + 2), int16_t(g.top - 1)}, 2},                    // above it
  };
  for (const Case &c : cases) {
    mMap->mCurPage = 2;
    EXPECT_EQ(mMap->PgMap_Click(c.at), c.page) << c.at.x << "," << c.at.y;
  }
}

int32_t Canvas_Row(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  const Canvas &c = *static_cast<const Canvas *>(aCtx);
  for (int x = 0; x < c.mW && 3 * x + 2 < aBytes; ++x) {
    const uint32_t p = c.At(x, aRow);
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

// The map as the page editor's tool area shows it, kept among the test
// outputs: its title above six pages, the second current.
TEST(PgMap, TitledMapInAToolArea) {
  Canvas c(160, 150);
  Gr_Set_Color(0xC0C0C0);   // the tool area's grey
  Gr_Paint_Rect(Rect{0, 0, 160, 150});
  cPgMap *m = PgMap_New(nullptr);
  ASSERT_NE(m, nullptr);
  m->PgMap_Set_Grid(3, 2);
  m->mCurPage = 2;
  m->PgMap_Layout(Pt{0, 0}, Pt{850, 1100}, Rect{10, 30, 150, 140}, false);
  m->PgMap_Draw();
  const Rect &g = m->mGridRect;
  // The title's ink: above the area, across its middle.
  int titleInk = 0, left = 999, right = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 160; ++x)
      if (c.At(x, y) == 0) {
        ++titleInk;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GT(titleInk, 20) << "\"Page Map\" above the area";
  EXPECT_LE(std::abs((left - 10) - (149 - right)), 2) << "centred across the area";
  Rect cell = m->PgMap_Cell_Rect(2);
  EXPECT_EQ(c.At((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2), 0x000000u);
  EXPECT_EQ(c.At(g.left + 2, g.top + 2), 0xFFFFFFu);

  ImgHeader hdr;
  hdr.mWidth = c.mW;
  hdr.mHeight = c.mH;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, Canvas_Row, &c, &out), 0);
  const char *dir = getenv("VARNEL_TEST_OUT");
  const std::string path = (dir && *dir ? std::string(dir) + "/" : std::string()) + "page_map.png";
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), f), out.Size());
  fclose(f);
  Disp_Obj(m);
}

TEST(PgMap, NoGridForOnePageOrTinyCells) {
  cPgMap *m = PgMap_New(nullptr);
  ASSERT_NE(m, nullptr);
  m->PgMap_Set_Grid(1, 1);
  m->PgMap_Layout(Pt{0, 0}, Pt{850, 1100}, Rect{0, 0, 100, 100}, false);
  EXPECT_EQ(m->mCellW, 0);
  EXPECT_EQ(m->PgMap_Click(Pt{50, 50}), 1);
  // 40 pages across in 100 pixels: cells of 2 pixels are no grid.
  m->PgMap_Set_Grid(40, 1);
  m->PgMap_Layout(Pt{0, 0}, Pt{850, 1100}, Rect{0, 0, 100, 100}, false);
  EXPECT_EQ(m->mCellW, 0);
  EXPECT_TRUE(m->mGridRect.right <= m->mGridRect.left);
  Canvas c(100, 100);
  m->PgMap_Draw();
  EXPECT_EQ(c.Count_Ink(), 0) << "no grid, and the title lies above the area";
  // Fewer pages hold the current page within the count.
  m->mCurPage = 9;
  m->PgMap_Set_Grid(2, 2);
  EXPECT_EQ(m->mCurPage, 4);
  Disp_Obj(m);
}

}  // namespace
