// The small drawings of Report Setup's and Organize Reports' lists: the
// drag handle of a line that can be moved, the lock dot of a column, and
// the arrow of a sort key's direction (see rptsetupdlg.h). Each is drawn
// centred in its cell in the current colour, over the cell as the list
// drew it.
#include <windows.h>

#include <algorithm>

#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "rectpt.h"
#include "rptsetupdlg.h"

namespace {

Pt Centre(const Rect &aCell) { return Pt{int16_t((aCell.left + aCell.right) / 2), int16_t((aCell.top + aCell.bottom) / 2)}; }

int16_t RptsetupiconsWin_S16(int32_t v) { return static_cast<int16_t>(v); }

}  // namespace

// Every drawing is made of one-pixel rows painted as rectangles, so that
// each pixel is exactly where it is meant to be.
void Row(int aLeft, int aRight, int aY) { Gr_Paint_Rect(Rect{RptsetupiconsWin_S16(aLeft), RptsetupiconsWin_S16(aY), RptsetupiconsWin_S16(aRight + 1), RptsetupiconsWin_S16(aY + 1)}); }

// Three bars of 7 pixels, two pixels apart: a grip.
void RptSetupIcon_Handle(const Rect &aCell) {
  Pt c = Centre(aCell);
  for (int dy = -2; dy <= 2; dy += 2) Row(c.x - 3, c.x + 3, c.y + dy);
}

// A disc of 7 pixels: filled for a locked column, its rim alone for an
// unlocked one.
void RptSetupIcon_Lock(const Rect &aCell, bool aLocked) {
  static const char *const kDisc[7] = {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."};
  static const char *const kRim[7] = {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."};
  const char *const *rows = aLocked ? kDisc : kRim;
  Pt c = Centre(aCell);
  for (int i = 0; i < 7; ++i)
    for (int x = 0; x < 7;) {
      if (rows[i][x] != '#') {
        ++x;
        continue;
      }
      int end = x;
      while (end + 1 < 7 && rows[i][end + 1] == '#') ++end;
      Row(c.x - 3 + x, c.x - 3 + end, c.y - 3 + i);
      x = end + 1;
    }
}

// A solid triangle of 4 rows, 7 pixels at its base: its point up for
// ascending, down for descending.
void RptSetupIcon_Arrow(const Rect &aCell, bool aDown) {
  Pt c = Centre(aCell);
  for (int row = 0; row < 4; ++row) Row(c.x - 3 + row, c.x + 3 - row, aDown ? c.y - 2 + row : c.y + 1 - row);
}

void RptSetupIcon_Over_Sector(cTablPnl *aTabl, int16_t aSector, int32_t aLines,
                              const std::function<void(int32_t, const Rect &)> &aDraw) {
  if (!aTabl->mShown || !aTabl->Tabl_Get_Sector(aSector)) return;
  int32_t last = std::min<int32_t>(aTabl->mFirstLine + aTabl->mVisLines - 1, aLines);
  Gr_Set_Color(RGB(0, 0, 0));
  for (int32_t l = aTabl->mFirstLine; l <= last; ++l) {
    Rect r = aTabl->Tabl_Get_Cell_Rect(aSector, 1, l, true), clip;
    if (!Rect_Intersect(aTabl->mCells, r, &clip)) continue;
    Gr_Set_Clip_Rect(clip, false);
    aDraw(l, r);
    Gr_Clip_To_Port();
  }
}
