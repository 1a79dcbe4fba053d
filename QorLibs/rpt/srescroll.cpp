// The report view's scrolling and geometry: the walks from a bar's move to
// the origins, scrolling a cell into view, the bars' steps, and the pixel
// ranges and point queries of lines, columns, cell lines and scale lines.
//
// A position belongs to the line (column) whose rows (pixels) hold it: the
// walks skip lines and columns of no height or width, so that one position
// always gives the same origin and offset, whichever way the walk came.
#include "bug.h"
#include "rptmsr.h"
#include "scaleln.h"
#include "srehit.h"

namespace {

int32_t Even(int32_t v) { return v & 1 ? v + 1 : v; }

bool In_Rect(int32_t x, int32_t y, const Rect &r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

// ---- column groups ---------------------------------------------------------------------

int32_t cSREHit::SRE_Group_Lo(int16_t aGroup) {
  int32_t l = Rpt->NumLLckCols > 0 ? Rpt->NumLLckCols : 0, r = Rpt->NumRLckCols > 0 ? Rpt->NumRLckCols : 0;
  int32_t n = Rpt->SRpt_Get_NumViewCols();
  return aGroup == 1 ? 1 : aGroup == 2 ? l + 1 : n - r + 1;
}

int32_t cSREHit::SRE_Group_Hi(int16_t aGroup) {
  int32_t l = Rpt->NumLLckCols > 0 ? Rpt->NumLLckCols : 0, r = Rpt->NumRLckCols > 0 ? Rpt->NumRLckCols : 0;
  int32_t n = Rpt->SRpt_Get_NumViewCols();
  return aGroup == 1 ? l : aGroup == 2 ? n - r : n;
}

const ColBand &cSREHit::SRE_Band(int16_t aGroup) const {
  return aGroup == 1 ? hView.LLck : aGroup == 2 ? hView.Scrl : hView.RLck;
}

int16_t cSREHit::SRE_Get_ColSect(int32_t aViewCol) {
  if (!Rpt || aViewCol < 1 || aViewCol > Rpt->SRpt_Get_NumViewCols()) return 0;
  if (Rpt->NumLLckCols >= 1 && aViewCol <= Rpt->NumLLckCols) return 1;
  if (Rpt->NumRLckCols >= 1 && aViewCol >= SRE_Group_Lo(3)) return 3;
  return 2;
}

int32_t cSREHit::SRE_Schdl_Run(int32_t aViewCol, int32_t aNum, int32_t aLast) {
  int32_t r = Rpt->SRpt_Count_SchdlCols(aViewCol, aNum, aLast);
  return r < 1 ? 1 : r;
}

// ---- walks -------------------------------------------------------------------------------

void cSREHit::SRE_Scroll_Lines_By(int32_t aPos, int32_t aDelta) {
  if (!Rpt) return;
  int64_t target = int64_t(aPos) + aDelta, y = int64_t(aPos) - LineOffset;
  int32_t line = LineOrigin < 1 ? 1 : LineOrigin, last = SRE_Num_RecLines() + 10;
  if (line > last) line = last;
  if (int64_t(aDelta) + LineOffset < 0) {
    while (y > target && line > 1) y -= SRE_Get_LineHth(--line);
  } else {
    for (;;) {
      int16_t h = SRE_Get_LineHth(line);
      if (y + h > target || line >= last) break;
      y += h;
      ++line;
    }
  }
  int64_t off = target - y, h = SRE_Get_LineHth(line);
  if (off >= h) off = h - 1;
  LineOrigin = line;
  LineOffset = static_cast<int16_t>(off < 0 ? 0 : off);
}

void cSREHit::SRE_Scroll_Cols_By(int32_t aPos, int32_t aDelta) {
  if (!Rpt) return;
  int32_t lo = SRE_Group_Lo(2), hi = SRE_Group_Hi(2);
  if (hi < lo) return;
  int32_t c = ColOrigin < lo ? lo : ColOrigin > hi ? hi : ColOrigin;
  int64_t target = int64_t(aPos) + aDelta, x = int64_t(aPos) - ColOffset;
  int64_t u = Rpt->SRpt_Get_UnitWth();
  auto done = [&](int32_t aCol, int64_t aOff) {
    ColOrigin = aCol;
    ColOffset = SRE_Clamp16(aOff < 0 ? 0 : aOff);
  };
  if (int64_t(aDelta) + ColOffset >= 0) {
    int64_t lastLeft = x, lastWth = 0;
    while (c <= hi) {
      int32_t num = 0;
      if (Rpt->SRpt_Get_ColKind(c, &num) == 2) {
        int64_t r = SRE_Schdl_Run(c, num, hi), k = (target - x) / u + 1;
        if (k <= r) return done(static_cast<int32_t>(c + k - 1), target - (x + (k - 1) * u));
        x += r * u;
        c += static_cast<int32_t>(r);
        lastLeft = x - u, lastWth = u;
        continue;
      }
      int64_t w = SRE_Col_Wth(c);
      x += w;
      if (x > target) return done(c, target - (x - w));
      lastLeft = x - w, lastWth = w;
      ++c;
    }
    // Past the last column the bar still names a place: the last column,
    // cut as far as it can be, so that the origins always follow the bar.
    int64_t off = target - lastLeft;
    return done(hi, off >= lastWth ? (lastWth > 0 ? lastWth - 1 : 0) : off);
  }
  x += SRE_Col_Wth(c);
  while (c >= lo) {
    int32_t num = 0;
    if (Rpt->SRpt_Get_ColKind(c, &num) == 2) {
      int64_t r = num < c - lo + 1 ? num : c - lo + 1, k = (x - target + u - 1) / u;
      if (r < 1) r = 1;
      if (k <= r) return done(static_cast<int32_t>(c - k + 1), target - (x - k * u));
      x -= r * u;
      c -= static_cast<int32_t>(r);
      continue;
    }
    x -= SRE_Col_Wth(c);
    if (x <= target) return done(c, target - x);
    --c;
  }
  done(lo, 0);
}

// ---- bars ---------------------------------------------------------------------------------

bool cSREHit::SRE_Bar_Scroll_By(int16_t aOrient, int32_t aDelta) {
  if (!Rpt || (aOrient == 1 ? !HasHBar : !HasVBar)) return false;
  int32_t vVis, vTot, hVis, hTot;
  SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
  int32_t &pos = aOrient == 1 ? HBarPos : VBarPos;
  // A bar never passes the last pixel, even with nothing visible, so that
  // its position always lies on a line (column) and the walks start there.
  int32_t vis = aOrient == 1 ? hVis : vVis, tot = aOrient == 1 ? hTot : vTot;
  int64_t most = int64_t(tot) - (vis > 1 ? vis : 1), to = int64_t(pos) + aDelta;
  if (to > most) to = most;
  if (to < 0) to = 0;
  int32_t d = static_cast<int32_t>(to - pos);
  if (d == 0) return false;
  if (aOrient == 1) SRE_Scroll_Cols_By(pos, d);
  else SRE_Scroll_Lines_By(pos, d);
  pos += d;
  SRE_Layout_View(ViewRect);
  return true;
}

int32_t cSREHit::SRE_Bar_Step(int16_t aOrient, int16_t aPart) {
  int32_t vVis, vTot, hVis, hTot;
  SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
  int32_t page = aOrient == 1 ? hVis : vVis;
  switch (aPart) {
    case 1: return -SRE_Arrow_Step;
    case 2: return -page;
    case 3: return page;
    case 4: return SRE_Arrow_Step;
    default: return 0;
  }
}

bool cSREHit::SRE_MouseWheel(int16_t aCode) {
  if (!HasVBar) return false;
  if (aCode == 1 || aCode == 3) SRE_Bar_Scroll_By(2, aCode == 1 ? -SRE_Arrow_Step : SRE_Arrow_Step);
  return true;
}

void cSREHit::SRE_Get_Scroll_To_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine, int32_t *aDX,
                                     int32_t *aDY) {
  *aDX = *aDY = 0;
  if (!Rpt) return;
  int32_t top, bot;
  if (aLine > 0 && vView.Lines.Shown) {
    int32_t line = aLine > NumViewLines ? NumViewLines : aLine;
    if (SRE_Get_Line_YRange_Summed(line, &top, &bot)) {
      if (aViewCol > 0 && aCellLine > 0) SRE_Get_CellLine_YRange(line, aViewCol, aCellLine, false, &top, &bot);
      int32_t t = LinesRect.top, b = LinesRect.bottom, mid = t + (b - t) / 3;
      *aDY = Even(top < t ? top - mid : bot > b ? bot - mid : 0);
    }
  }
  // Only the scrolling columns move sideways; the band they show in is the
  // scrolling group's, not the whole width, so that a column hidden behind
  // a locked group comes out too.
  int32_t col = aViewCol > NumViewCols ? NumViewCols : aViewCol;
  if (col > 0 && SRE_Get_ColSect(col) == 2 && hView.Scrl.Shown && SRE_Get_Col_XRange(col, 0, false, &top, &bot)) {
    int32_t l = ColRect[1].left, r = ColRect[1].right;
    *aDX = Even(top < l ? top - l : bot > r ? bot - r : 0);
  }
}

void cSREHit::SRE_Scroll_To_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine) {
  int32_t dx, dy;
  SRE_Get_Scroll_To_Cell(aLine, aViewCol, aCellLine, &dx, &dy);
  if (dy) SRE_Bar_Scroll_By(2, dy);
  if (dx) SRE_Bar_Scroll_By(1, dx);
}

void cSREHit::SRE_Set_ColOrigin(int32_t aViewCol) {
  ColOrigin = aViewCol;
  ColOffset = 0;
  SRE_Sync_HBar();
}

int32_t cSREHit::SRE_Col_Pos(int32_t aViewCol) {
  int32_t lo = SRE_Group_Lo(2), hi = SRE_Group_Hi(2), end = aViewCol - 1 < hi ? aViewCol - 1 : hi;
  int64_t x = 0, u = Rpt->SRpt_Get_UnitWth();
  for (int32_t c = lo; c <= end;) {
    int32_t num = 0;
    if (Rpt->SRpt_Get_ColKind(c, &num) == 2) {
      int32_t r = SRE_Schdl_Run(c, num, end);
      x += r * u;
      c += r;
    } else {
      x += SRE_Col_Wth(c++);
    }
  }
  return x > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(x);
}

void cSREHit::SRE_Sync_HBar() {
  if (!HasHBar || !Rpt || !hView.Scrl.Shown) return;
  ColOffset = 0;
  HBarPos = SRE_Col_Pos(ColOrigin);
}

void cSREHit::SRE_Sync_VBar(int32_t aLine) {
  if (!HasVBar || !Rpt || !vView.Lines.Shown) return;
  if (aLine > LineOrigin || (aLine == LineOrigin && LineOffset == 0)) return;
  LineOffset = 0;
  int32_t end = LineOrigin - 1, most = SRE_Num_RecLines() + 10;
  int64_t y = 0;
  for (int32_t l = 1; l <= end && l <= most; ++l) y += SRE_Get_LineHth(l);
  VBarPos = static_cast<int32_t>(y > 0x7FFFFFFF ? 0x7FFFFFFF : y);
}

bool cSREHit::SRE_Get_Drag_Scroll(Pt aPt, bool aHorz, bool aVert, int32_t *aDX, int32_t *aDY) {
  *aDX = *aDY = 0;
  Rect area = {ColRect[1].left, LinesRect.top, ColRect[1].right, LinesRect.bottom};
  if (In_Rect(aPt.x, aPt.y, area)) return false;
  int32_t vVis, vTot, hVis, hTot;
  SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
  auto clamp = [](int32_t d, int32_t pos, int32_t most) {
    if (pos + d > most) d = most - pos;
    if (pos + d < 0) d = -pos;
    return d;
  };
  if (aHorz && HasHBar && hView.Scrl.Shown) {
    int32_t d = aPt.x >= area.right ? aPt.x - area.right + 1 : aPt.x < area.left ? aPt.x - area.left : 0;
    *aDX = clamp(d, HBarPos, hTot - hVis > 0 ? hTot - hVis : 0);
  }
  if (aVert && HasVBar) {
    int32_t d = aPt.y >= area.bottom ? aPt.y - area.bottom + 1 : aPt.y < area.top ? aPt.y - area.top : 0;
    *aDY = clamp(d, VBarPos, vTot - vVis > 0 ? vTot - vVis : 0);
  }
  return *aDX || *aDY;
}

// ---- ranges ------------------------------------------------------------------------------

bool cSREHit::SRE_Get_Line_YRange(int32_t aLine, int32_t *aTop, int32_t *aBottom) {
  *aTop = *aBottom = 0;
  const LinesBand &ln = vView.Lines;
  int32_t i = aLine - ln.TopLine + 1;
  if (LinesTbl && ln.Shown && aLine >= ln.TopLine && aLine <= ln.LastLine && i + 1 <= LinesTbl->mNumLines) {
    int16_t t, b;
    LinesTbl->VLT_Get_Line(i, &t);
    LinesTbl->VLT_Get_Line(i + 1, &b);
    *aTop = t;
    *aBottom = b + 1;
    return true;
  }
  return SRE_Get_Line_YRange_Summed(aLine, aTop, aBottom);
}

bool cSREHit::SRE_Get_Line_YRange_Summed(int32_t aLine, int32_t *aTop, int32_t *aBottom) {
  *aTop = *aBottom = 0;
  const LinesBand &ln = vView.Lines;
  if (!Rpt || aLine < 1 || aLine > NumViewLines || ln.TopLine < 1) return false;
  int64_t y = int64_t(LinesRect.top) - ln.LineOffset;
  for (int32_t l = ln.TopLine; l < aLine; ++l) y += SRE_Get_LineHth(l);
  for (int32_t l = ln.TopLine; l > aLine;) y -= SRE_Get_LineHth(--l);
  int64_t top = y + GridInset, bot = y + SRE_Get_LineHth(aLine) + 1;
  if (top < -0x7FFFFFFF || bot > 0x7FFFFFFF) return false;
  *aTop = static_cast<int32_t>(top);
  *aBottom = static_cast<int32_t>(bot);
  return true;
}

bool cSREHit::SRE_Get_Col_XRange(int32_t aViewCol, int16_t aGroup, bool aClip, int32_t *aLeft, int32_t *aRight) {
  *aLeft = *aRight = 0;
  int16_t own = SRE_Get_ColSect(aViewCol);
  int16_t g = aGroup > 0 ? aGroup : own;
  if (!own || g != own) return false;
  int32_t num = 0;
  int16_t kind = Rpt->SRpt_Get_ColKind(aViewCol, &num);
  ColEdges e = {NilShort, NilShort};
  if (kind == 1 && ColsTbl && num <= ColsTbl->mNumLines) ColsTbl->VLT_Get_Line(num, &e);
  int64_t left, right;
  if (e.Left != NilShort) {
    left = e.Left, right = e.Right;
  } else {
    const ColBand &b = SRE_Band(g);
    if (!b.Shown || b.FirstCol < 1) return false;
    int64_t x = int64_t(ColRect[g - 1].left) - b.ColOffset, u = Rpt->SRpt_Get_UnitWth();
    int32_t lo = SRE_Group_Lo(g), c = b.FirstCol;
    while (c < aViewCol) {
      int32_t n = 0;
      if (Rpt->SRpt_Get_ColKind(c, &n) == 2) {
        int32_t r = SRE_Schdl_Run(c, n, aViewCol - 1);
        x += r * u;
        c += r;
      } else {
        x += SRE_Col_Wth(c++);
      }
    }
    while (c > aViewCol && c > lo) {
      int32_t n = 0;
      if (Rpt->SRpt_Get_ColKind(c - 1, &n) == 2) {
        int32_t r = n < c - aViewCol ? n : c - aViewCol;
        x -= int64_t(r < 1 ? 1 : r) * u;
        c -= r < 1 ? 1 : r;
      } else {
        x -= SRE_Col_Wth(--c);
      }
    }
    left = x + GridInset;
    right = x + SRE_Col_Wth(aViewCol) + 1;
  }
  if (aClip) {
    const Rect &gr = ColRect[g - 1];
    if (left < gr.left + GridInset) left = gr.left + GridInset;
    if (right > gr.right) right = gr.right;
    if (right < left) return false;
  }
  if (left < -0x7FFFFFFF || right > 0x7FFFFFFF) return false;
  *aLeft = static_cast<int32_t>(left);
  *aRight = static_cast<int32_t>(right);
  return true;
}

int32_t cSREHit::SRE_Align_CellLines(int32_t aLine, int32_t aViewCol, int32_t aTop, int32_t aBottom) {
  int32_t pos = 0;
  if (!Rpt || Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return aTop;
  TStyle stl = Rpt->SRpt_Get_Col_DataTInfo(pos);
  if (stl.mVAlign != 1 && stl.mVAlign != 2) return aTop;
  int32_t lh = RptMsr_Get()->Msr_Line_Hth(stl);
  if (lh < 1) lh = 1;
  int32_t n = SRE_Get_NumCellLines(aLine, pos);
  if (n < 1 || SRE_Edits_New_Value(aLine, aViewCol)) ++n;
  int64_t block = int64_t(n) * lh + 1, room = int64_t(aBottom) - aTop;
  int64_t shift = stl.mVAlign == 2 ? room - block : (room - block) / 2;
  return shift > 0 ? static_cast<int32_t>(aTop + shift) : aTop;
}

void cSREHit::SRE_Get_CellLine_YRange(int32_t aLine, int32_t aViewCol, int32_t aCellLine, bool aClip, int32_t *aTop,
                                      int32_t *aBottom) {
  int32_t pos = 0;
  if (aCellLine < 1 || !Rpt || Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return;
  int32_t lh = RptMsr_Get()->Msr_Line_Hth(Rpt->SRpt_Get_Col_DataTInfo(pos));
  if (lh < 1) lh = 1;
  *aTop = SRE_Align_CellLines(aLine, aViewCol, *aTop, *aBottom);
  int64_t top = *aTop + int64_t(aCellLine - 1) * lh, bot = top + lh + 2;
  if (aClip && bot > *aBottom) bot = *aBottom;
  if (top > 0x7FFFFFFF || bot > 0x7FFFFFFF) return;
  *aTop = static_cast<int32_t>(top);
  *aBottom = static_cast<int32_t>(bot);
}

Rect cSREHit::SRE_Get_Sel_Rect(int16_t aSelType, int16_t aGroup, int32_t aLine, int32_t aViewCol, int32_t aCellLine,
                               const Rect &aClip, bool aClipGroup, bool aClipCell, bool aInset) {
  Rect r = {};
  if (!Rpt) return r;
  switch (aSelType) {
    case 1:
    case 2: r = HdgRect[0]; break;
    case 3:
    case 4: {
      int16_t g = aGroup >= 1 && aGroup <= 3 ? aGroup : 2;
      const Rect &s = SchdlRect[g - 1], &h = HdgRect[aSelType == 3 ? 0 : 1];
      if (s.right <= s.left) break;
      Rect band = {s.left, h.top, s.right, h.bottom};
      r = aSelType == 3 ? Rpt->SRpt_Get_TopScaleLine_Rect(band, vView.Top.HdgOffset, aLine)
                        : Rpt->SRpt_Get_BotScaleLine_Rect(band, vView.Bot.HdgOffset, aLine);
      if (r.right > r.left) Rect_Offset(&r, GridInset, GridInset);
      break;
    }
    case 5:
    case 6: r = LinesRect; break;
    case 7: r = RptRect; break;
    default: break;   // the sums' parts and cells belong to their own objects
  }
  if (aSelType == 1 || aSelType == 2 || (aSelType >= 5 && aSelType <= 7)) {
    int32_t a, b;
    if (aLine > 0) {
      if (!SRE_Get_Line_YRange(aLine, &a, &b)) return Rect{};
      if (aCellLine > 0 && aViewCol > 0) SRE_Get_CellLine_YRange(aLine, aViewCol, aCellLine, aClipCell, &a, &b);
      r.top = SRE_Clamp16(a), r.bottom = SRE_Clamp16(b);
    }
    if (aViewCol > 0) {
      if (!SRE_Get_Col_XRange(aViewCol, aGroup, aClipGroup, &a, &b)) return Rect{};
      r.left = SRE_Clamp16(a), r.right = SRE_Clamp16(b);
    }
    int32_t pos = 0;
    if (aSelType == 7 && Rpt->SRpt_Get_ColKind(aViewCol, &pos) == 1) SRE_Adjust_Cell_TextRect(&r, aLine, pos);
  }
  Rect whole = r;
  if (!Rect_Is_Empty(aClip) && !Rect_Intersect(whole, aClip, &r)) return Rect{};
  if (aInset) Rect_Inset(&r, 1, 1);
  return r;
}

Rect cSREHit::SRE_Get_CellTE_Clip(int32_t aLine, int32_t aViewCol) {
  return SRE_Get_Sel_Rect(7, 0, aLine, aViewCol, 0, LinesRect, true, true, false);
}

// ---- points ------------------------------------------------------------------------------

int16_t cSREHit::SRE_Get_ColSect_At(Pt aPt) {
  for (int16_t g = 1; g <= 3; ++g)
    if (In_Rect(aPt.x, aPt.y, ColRect[g - 1])) return g;
  return NilShort;
}

bool cSREHit::SRE_Get_Line_At_Y(int32_t aY, int32_t aStartY, int32_t aFirst, int32_t aLast, int32_t *aLine) {
  *aLine = 0;
  int32_t line = vView.Lines.TopLine;
  if (line < 1 || !Rpt) return false;
  if (aLast > NumViewLines) aLast = NumViewLines;
  int64_t y = int64_t(aStartY) - vView.Lines.LineOffset;
  if (aY < y) {
    while (line > aFirst) {
      y -= SRE_Get_LineHth(--line);
      if (aY >= y) return *aLine = line, true;
    }
    return false;
  }
  for (; line <= aLast; ++line) {
    int16_t h = SRE_Get_LineHth(line);
    if (aY <= y + h) return *aLine = line, true;
    y += h;
  }
  return false;
}

bool cSREHit::SRE_Get_Line_At(Pt aPt, const Rect &aRect, int32_t *aLine) {
  *aLine = 0;
  if (!In_Rect(aPt.x, aPt.y, aRect)) return false;
  return SRE_Get_Line_At_Y(aPt.y, aRect.top, vView.Lines.TopLine, vView.Lines.LastLine, aLine);
}

// Any group other than 1 to 3 is the one under the point, as for the scale
// lines below: a drag's mouse may cross from one group into another.
bool cSREHit::SRE_Get_Col_At(Pt aPt, int16_t aGroup, int32_t *aViewCol) {
  *aViewCol = 0;
  const int16_t g = aGroup >= 1 && aGroup <= 3 ? aGroup : SRE_Get_ColSect_At(aPt);
  if (!Rpt || g < 1 || g > 3) return false;
  const ColBand &b = SRE_Band(g);
  const Rect &gr = ColRect[g - 1];
  if (!b.Shown || b.FirstCol < 1) return false;
  int64_t x = int64_t(gr.left) - b.ColOffset;
  for (int32_t c = b.FirstCol; c <= b.LastCol && x <= aPt.x;) {
    int32_t num = 0;
    int16_t kind = Rpt->SRpt_Get_ColKind(c, &num);
    if (kind == 2) {
      c += SRE_Schdl_Run(c, num, b.LastCol);
      x = SchdlRect[g - 1].right - 1;
      continue;
    }
    if (kind != 1) break;
    int32_t w = SRE_Col_Wth(c);
    if (aPt.x >= x && aPt.x < x + w + 1) return *aViewCol = c, true;
    x += w;
    ++c;
  }
  return false;
}

bool cSREHit::SRE_Get_LineCol_At(Pt aPt, const Rect &aRect, int32_t *aLine, int32_t *aViewCol) {
  *aViewCol = 0;
  if (!SRE_Get_Line_At(aPt, aRect, aLine)) return false;
  int16_t g = SRE_Get_ColSect_At(aPt);
  if (!SRE_Get_Col_At(aPt, g, aViewCol)) return *aLine = 0, false;
  return true;
}

bool cSREHit::SRE_Get_TopScaleLine_At(Pt aPt, int16_t aGroup, int32_t *aLine) {
  *aLine = 0;
  int16_t g = aGroup >= 1 && aGroup <= 3 ? aGroup : SRE_Get_ColSect_At(aPt);
  cScaleLineTbl *t = Rpt ? Rpt->SRpt_Get_TopLineTbl() : nullptr;
  if (!t || g < 1 || g > 3) return false;
  const Rect &s = SchdlRect[g - 1];
  Rect band = {s.left, HdgRect[0].top, s.right, HdgRect[0].bottom};
  for (int32_t i = 1; i <= t->ScaleLineTbl_Get_NumLines(); ++i) {
    Rect r = Rpt->SRpt_Get_TopScaleLine_Rect(band, vView.Top.HdgOffset, i);
    if (r.top >= HdgRect[0].bottom) continue;
    if (r.bottom <= HdgRect[0].top) break;
    if (In_Rect(aPt.x, aPt.y, r)) return *aLine = i, true;
  }
  return false;
}

bool cSREHit::SRE_Get_BotScaleLine_At(Pt aPt, int16_t aGroup, int32_t *aLine) {
  *aLine = 0;
  int16_t g = aGroup >= 1 && aGroup <= 3 ? aGroup : SRE_Get_ColSect_At(aPt);
  cScaleLineTbl *t = Rpt ? Rpt->SRpt_Get_BotLineTbl() : nullptr;
  if (!t || g < 1 || g > 3) return false;
  const Rect &s = SchdlRect[g - 1];
  Rect band = {s.left, HdgRect[1].top, s.right, HdgRect[1].bottom};
  for (int32_t i = 1; i <= t->ScaleLineTbl_Get_NumLines(); ++i) {
    Rect r = Rpt->SRpt_Get_BotScaleLine_Rect(band, vView.Bot.HdgOffset, i);
    if (r.bottom <= HdgRect[1].top) continue;
    if (r.top >= HdgRect[1].bottom) break;
    if (In_Rect(aPt.x, aPt.y, r)) return *aLine = i, true;
  }
  return false;
}

int32_t cSREHit::SRE_Get_Line_Above(int32_t aPixels) {
  int32_t line = vView.Lines.TopLine;
  if (aPixels <= 0 || line < 1) return line;
  int32_t found = 0;
  return SRE_Get_Line_At_Y(LinesRect.top - aPixels, LinesRect.top, 1, 0x7FFFFFFF, &found) && found ? found : 1;
}
