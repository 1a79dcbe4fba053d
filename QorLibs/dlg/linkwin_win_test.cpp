// A link drawn on an offscreen canvas: its text in its colour inside the
// rectangle, under the port's clip, over what was there before (a cell's
// background and gridlines are left as they were).
#include "linkwin.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grclip.h"
#include "link.h"

namespace {

constexpr uint32_t kShade = 0xFFFFC0;   // a line's background
constexpr uint32_t kGrid = 0x000000;

uint32_t RGB_Of(int32_t aIndex) {
  COLORREF c = Gr_Index_To_Color(aIndex);
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

cLink *New_Link(const char *aName, const char *aPath) {
  cLink *link = Link_New(new cLink);
  cStr name(aName), path(aPath);
  link->Link_Set_Name(&name);
  link->Link_Set_Path(&path);
  return link;
}

// A cell 0..120 x 0..24 shaded, with its right and bottom gridlines.
void Paint_Cell(Canvas &cv) {
  cv.Clear(kShade);
  for (int x = 0; x < 120; ++x) cv.mBits[23 * cv.mW + x] = kGrid;
  for (int y = 0; y < 24; ++y) cv.mBits[y * cv.mW + 119] = kGrid;
}

int Count(const Canvas &cv, uint32_t aRGB, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += cv.At(x, y) == aRGB;
  return n;
}

TEST(LinkDraw, TextInItsColourOverWhatWasThere) {
  struct Case {
    const char *name, *path;
    bool asPath;
    uint32_t color;
  } cases[] = {
      {"Plans", "http://example.invalid/", false, Link_Dflt_Color},
      {"", "http://example.invalid/", false, Link_Dflt_Color},   // no name: the path shows
      {"Plans", "http://example.invalid/", true, Link_Pressed_Color},
  };
  for (const Case &c : cases) {
    Canvas cv(140, 30);
    Paint_Cell(cv);
    cLink *link = New_Link(c.name, c.path);
    link->mColor = c.color;
    // As a cell does: the text is kept off the gridlines by the clip.
    Gr_Set_Clip_Rect({2, 1, 119, 23}, false);
    Link_Draw(link, {2, 1, 119, 23}, nullptr, c.asPath);
    const uint32_t ink = RGB_Of(int32_t(c.color));
    EXPECT_GT(Count(cv, ink, 2, 1, 119, 23), 20) << c.name << c.asPath;
    EXPECT_EQ(Count(cv, ink, 0, 23, 140, 30), 0) << "ink below the rectangle";
    // Nothing erased: the shade around the text and both gridlines stay.
    EXPECT_EQ(cv.At(3, 2), kShade);
    EXPECT_EQ(Count(cv, kGrid, 0, 23, 120, 24), 120) << c.name;
    EXPECT_EQ(Count(cv, kGrid, 119, 0, 120, 24), 24) << c.name;
    Disp_Obj(link);
  }
}

TEST(LinkDraw, KeepsToThePortsClip) {
  Canvas cv(140, 30);
  cLink *link = New_Link("A long link name", "http://example.invalid/");
  Gr_Set_Clip_Rect({0, 0, 30, 30}, false);
  Link_Draw(link, {2, 1, 119, 23}, nullptr, false);
  const RECT box = cv.Ink_Box();
  EXPECT_GT(cv.Count_Ink(), 0);
  EXPECT_LE(box.right, 30);
  Disp_Obj(link);
}

TEST(LinkDraw, NothingWithoutALink) {
  Canvas cv(40, 20);
  Link_Draw(nullptr, {0, 0, 40, 20}, nullptr, false);
  EXPECT_EQ(cv.Count_Ink(), 0);
}

}  // namespace
