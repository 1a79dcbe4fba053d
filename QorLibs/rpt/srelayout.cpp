// The report view's layout: the fits of one span along each axis, the
// rectangles and tables made from them, and the window and full-size entry
// points. Pagination is in srepgbrk.cpp.
#include "srelayout.h"

#include "bug.h"
#include "colsum.h"
#include "os.h"
#include "scaleln.h"
#include "swap.h"
#include "timepersum.h"

namespace {

constexpr int32_t kSrelayoutMaxCoord = 32000;

int32_t Max0(int32_t v) { return v < 0 ? 0 : v; }

bool Lay_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }

void Hdg_Reset(HdgBand *aBand, int16_t aHth) {
  *aBand = {};
  aBand->HthHdg = aHth;
}

}  // namespace

int16_t SRE_Clamp16(int64_t aValue) {
  if (aValue > 0x7FFF) return 0x7FFF;
  if (aValue < -0x7FFF) return -0x7FFF;
  return static_cast<int16_t>(aValue);
}

VViewRec VViewRec_New() {
  VViewRec r = {};
  r.StartEdge = r.EndEdge = 1;
  return r;
}

HViewRec HViewRec_New() {
  HViewRec r = {};
  r.StartEdge = r.EndEdge = 1;
  r.Align = NilShort;
  return r;
}

cSRELayout::~cSRELayout() {
  Disp_Obj(LinesTbl);
  Disp_Obj(ColsTbl);
  for (cVLT *&t : ScalevGridlineTbl) Disp_Obj(t);
  Disp_Obj(NonWorkTbl);
  SRE_Dispose_PgBrkTbls();
}

void cSRELayout::_Alert_Invalid_Layout(int16_t aErrCd) {
  ++AlertCount;
  LastAlert = aErrCd;
  Os_Beep(0);
  Bug_Str_Long("_Alert_Invalid_Layout - ErrCd = ", aErrCd);
}

bool cSRELayout::SRE_Get_Page_Rects(Rect *aPaper, Rect *aUsable, Rect *aPage) {
  return Rpt && Rpt->SRpt_Get_Page_Rects(aPaper, aUsable, aPage);
}

// ---- lines and columns -------------------------------------------------------------

int32_t cSRELayout::SRE_Num_RecLines() const {
  cVLT *t = SRE_Lines();
  return t ? t->mNumLines : 0;
}

uint16_t cSRELayout::SRE_Get_RecID(int32_t aLine) {
  cVLT *t = SRE_Lines();
  uint16_t id = 0;
  if (t && aLine >= 1 && aLine <= t->mNumLines) t->VLT_Get_Line(aLine, &id);
  return id;
}

int16_t cSRELayout::SRE_Dflt_LineHth() const {
  return Rpt && Rpt->DefLineHth >= 1 ? Rpt->DefLineHth : 20;
}

// Lines past the display list are the blank rows, of the default height; a
// height below 0 counts as 0 so that no walk runs backwards.
int16_t cSRELayout::SRE_Get_LineHth(int32_t aLine) {
  if (!Rpt || aLine > SRE_Num_RecLines()) return SRE_Dflt_LineHth();
  int16_t h = Rpt->SRpt_Get_LineHth(aLine);
  return h < 0 ? 0 : h;
}

int16_t cSRELayout::SRE_Min_LineHth(int16_t aHth) const {
  int16_t least = Rpt && Rpt->RecHthMin != NilShort ? Rpt->RecHthMin : SRE_Dflt_LineHth();
  return aHth < least ? least : aHth;
}

void cSRELayout::SRE_Get_Col_FileFldID(int32_t aViewCol, uint16_t *aFileID, uint16_t *aFldID) {
  *aFileID = *aFldID = 0;
  int32_t pos = 0;
  if (Rpt && Rpt->SRpt_Get_ColKind(aViewCol, &pos) == 1) Rpt->SRpt_Get_Col_FileFldID(pos, aFileID, aFldID);
}

int32_t cSRELayout::SRE_Col_Wth(int32_t aViewCol) {
  int16_t w = Rpt->SRpt_Get_ViewColWth(aViewCol);
  return w < 0 ? 0 : w;
}

int16_t cSRELayout::SRE_Bot_HdgHth() { return Rpt->ShowColSums ? Rpt->SRpt_Get_BotBandHth() : 0; }

bool cSRELayout::SRE_Shows_Sums() { return Rpt->SRpt_Has_TimePerSums(); }

int16_t cSRELayout::SRE_Sums_Hth() {
  return SRE_Shows_Sums() ? SRE_Clamp16(Rpt->TimePerSum->TimePerSum_Get_TotHth()) : 0;
}

void cSRELayout::SRE_Get_Group_Cols(int16_t aGroup, int32_t aRefCol, int32_t *aFirst, int32_t *aLast) {
  *aFirst = *aLast = 0;
  if (!Rpt) return;
  int32_t n = Rpt->SRpt_Get_NumViewCols(), l = Rpt->NumLLckCols, r = Rpt->NumRLckCols;
  int32_t first, last;
  if (aGroup == 1) {
    if (l <= 0) return;
    first = 1, last = l;
  } else if (aGroup == 3) {
    if (r <= 0) return;
    first = n - r + 1, last = n;
  } else {
    first = l + 1, last = n - r;
    int32_t s = Rpt->SchdlBeforeRptCol;
    if (Rpt->SRpt_Has_Schdl() && s >= first && s <= last + 1) {
      if (aRefCol < s) last = s - 1;
      else first = s + Rpt->NumSchdlCols;
    }
  }
  int32_t pf = 0, pl = 0;
  if (Rpt->SRpt_Get_ColKind(first, &pf) != 1) pf = 0;
  if (Rpt->SRpt_Get_ColKind(last, &pl) != 1) pl = pf;
  if (pf == 0) pf = pl;
  *aFirst = pf;
  *aLast = pl;
}

DateTime cSRELayout::SRE_X_To_DateTime(int16_t aGroup, int16_t aX) {
  if (!Rpt || !Rpt->SRpt_Has_Schdl() || aX == NilShort || aGroup < 1 || aGroup > 3) return {NilLong, NilShort};
  int16_t x = SRE_Clamp16(int32_t(aX) - (SchdlRect[aGroup - 1].left - SchdlOffset[aGroup - 1]));
  return Rpt->SRpt_X_To_DateTime(SchdlCol[aGroup - 1], x);
}

int16_t cSRELayout::SRE_DateTime_To_X(int16_t aGroup, const DateTime &aDT) {
  if (!Rpt || !Rpt->SRpt_Has_Schdl() || aGroup < 1 || aGroup > 3) return NilShort;
  int32_t x = Rpt->SRpt_DateTime_To_X(SchdlCol[aGroup - 1], aDT);
  if (x == NilShort) return NilShort;
  if (x < 0x7FFF) x += SchdlRect[aGroup - 1].left - SchdlOffset[aGroup - 1];
  if (x <= NilShort) x = NilShort + 1;
  if (x > 0x7FFF) x = 0x7FFF;
  return static_cast<int16_t>(x);
}

int16_t cSRELayout::SRE_Get_LineTop(int32_t aLine) {
  int32_t i = aLine - vView.Lines.TopLine + 1;
  int16_t y = NilShort;
  if (LinesTbl && vView.Lines.Shown && i >= 1 && i <= LinesTbl->mNumLines) LinesTbl->VLT_Get_Line(i, &y);
  return y;
}

// ---- fits ----------------------------------------------------------------------------

namespace {

// A heading band of the first kind (the top heading, its separator below)
// or the second (the sums and bottom heading, separators above). A cut band
// reports the rows it could not show, so the next span starts on them; a
// band whose rows and separator fill the room exactly is whole, separator
// and all, and what follows starts below it.
int16_t Fit_Hdg(HdgBand *aBand, int32_t *aRoom, bool aFirstKind, int16_t aCode, int16_t *aOverflow) {
  aBand->Shown = aBand->SepShown = 0;
  if (aBand->HthHdg <= 0) return Fit_Done;
  aBand->Shown = 1;
  int32_t rows = Max0(aBand->HthHdg - aBand->HdgOffset);
  int32_t need = rows + 2;
  int32_t over = 0;
  if (need > *aRoom) {
    int32_t shown = Max0(*aRoom - 2);
    aBand->HthHdg = static_cast<int16_t>(shown);
    over = rows - shown;
    aBand->SepShown = !aFirstKind && aBand->HdgOffset == 0;
  } else {
    aBand->HthHdg = static_cast<int16_t>(rows);
    aBand->SepShown = aFirstKind || aBand->HdgOffset == 0;
  }
  *aRoom = Max0(*aRoom - aBand->HthHdg - (aBand->SepShown ? 2 : 0));
  *aOverflow = static_cast<int16_t>(over > 0x7FFF ? 0x7FFF : over);
  return over ? aCode : Fit_Done;
}

int16_t Fit_Bord(BordBand *aBand, int32_t *aRoom, int16_t aCode, int16_t *aOverflow) {
  aBand->Shown = 0;
  if (aBand->Wth < 1 || *aRoom <= 0) return Fit_Done;
  aBand->Shown = 1;
  int32_t need = Max0(aBand->Wth - aBand->Offset);
  int32_t shown = need < *aRoom ? need : *aRoom;
  aBand->Wth = static_cast<int16_t>(shown);
  *aRoom -= shown;
  *aOverflow = static_cast<int16_t>(need - shown);
  return need > shown ? aCode : Fit_Done;
}

}  // namespace

int16_t cSRELayout::SRE_Fit_ColBand(ColBand *aBand, int32_t *aRoom, bool aWhole, bool aFirst, int16_t aCode,
                                    int16_t *aOverflow) {
  aBand->Shown = 0;
  aBand->WthCols = 0;
  if (aBand->FirstCol < 1 || aBand->LastCol <= 0) return Fit_Done;
  int32_t first = aBand->FirstCol, end = aBand->LastCol;
  int64_t sum = Max0(SRE_Col_Wth(first) - aBand->ColOffset);
  // A whole column that does not fit goes to the next span with its band;
  // a column already begun on an earlier span goes on here.
  if (!aFirst && aWhole && aBand->ColOffset == 0 && sum > *aRoom) {
    aBand->LastCol = first - 1;
    *aOverflow = 0;
    return aCode;
  }
  aBand->Shown = 1;
  int32_t col = first;
  while (sum < *aRoom && col < end) {
    int32_t num = 0;
    int16_t kind = Rpt->SRpt_Get_ColKind(col + 1, &num);
    if (kind == 1) {
      sum += SRE_Col_Wth(++col);
      continue;
    }
    if (kind == 0) {
      // Numbers that hold no column are no width: a hostile report may
      // number tens of thousands of them into a band, and every sheet
      // would walk them again.
      int32_t gap = Rpt->SRpt_Count_NoCols(col + 1, end);
      col += gap > 0 ? gap : 1;
      continue;
    }
    // Schedule columns are all one width: take as many at once as the room
    // asks, as adding them one by one would.
    int64_t u = Rpt->SRpt_Get_UnitWth(), run = Rpt->SRpt_Count_SchdlCols(col + 1, num, end);
    int64_t k = (*aRoom - sum + u - 1) / u;
    if (k < 1) k = 1;
    if (k > run) k = run;
    sum += k * u;
    col += static_cast<int32_t>(k);
  }
  if (aWhole && sum > *aRoom && col > first) sum -= SRE_Col_Wth(col--);
  aBand->LastCol = col;
  int64_t over = sum - *aRoom;
  aBand->WthCols = static_cast<int16_t>(sum < *aRoom ? sum : *aRoom);
  *aRoom = Max0(*aRoom - aBand->WthCols);
  *aOverflow = static_cast<int16_t>(over > 0x7FFF ? 0x7FFF : over < 0 ? 0 : over);
  return col < end || over >= 1 ? aCode : Fit_Done;
}

int16_t cSRELayout::SRE_Fit_LinesBand(LinesBand *aBand, int32_t *aRoom, int32_t aLast, bool aWhole,
                                      int16_t *aOverflow) {
  aBand->Shown = 0;
  aBand->HthLines = 0;
  if (aBand->TopLine <= 0 || aBand->BotLine <= 0) return Fit_Done;
  aBand->Shown = 1;
  int32_t top = aBand->TopLine, end = aBand->BotLine;
  int64_t sum = Max0(SRE_Get_LineHth(top) - aBand->LineOffset);
  int32_t line = top;
  while (sum < *aRoom && line < end) {
    if (aBand->StopAtBreak && Rpt->SRpt_Line_Query(line)) break;
    sum += SRE_Get_LineHth(++line);
  }
  if (aWhole && sum > *aRoom && line > top) sum -= SRE_Get_LineHth(line--);
  aBand->BotLine = line;
  int64_t over = 0;
  if (sum >= *aRoom) {
    aBand->HthLines = static_cast<int16_t>(*aRoom);
    over = sum - *aRoom;
  } else {
    aBand->HthLines = static_cast<int16_t>(sum);
  }
  *aRoom = Max0(*aRoom - aBand->HthLines);
  *aOverflow = static_cast<int16_t>(over > 0x7FFF ? 0x7FFF : over);
  return line < aLast || (line == aLast && over > 0) ? Fit_Lines : Fit_Done;
}

int16_t cSRELayout::SRE_Fit_Horz(const Rect &aSpan, const HFitArgs &aArgs, HViewRec *aRec, int16_t *aOverflow) {
  int32_t total = Max0(aSpan.right - aSpan.left - 1), room = total;
  bool whole = aRec->WholeCols;
  int16_t code = Fit_Done, over = 0;
  if (!aArgs.LLckOn) aRec->LLck = {};
  if (!aArgs.ScrlOn) aRec->Scrl = {};
  if (aArgs.RLckMode == 0) aRec->RLck = {};
  if (!aArgs.LeftBordOn) aRec->BordBefore = {};
  if (aArgs.RightBordMode == 0) aRec->BordAfter = {};
  auto step = [&](int16_t c) {
    if (c) code = c;
    return c != Fit_Done;
  };
  bool stop = aArgs.LeftBordOn && step(Fit_Bord(&aRec->BordBefore, &room, Fit_BordBefore, &over));
  if (!stop && aRec->RowNums) room = Max0(room - SRE_Get_RowNumWth());
  if (!stop && aArgs.LLckOn) stop = step(SRE_Fit_ColBand(&aRec->LLck, &room, whole, true, 3, &over));
  if (!stop && aArgs.RLckMode == 1) stop = step(SRE_Fit_ColBand(&aRec->RLck, &room, whole, true, Fit_RLck, &over));
  if (!stop && aArgs.RightBordMode == 1) stop = step(Fit_Bord(&aRec->BordAfter, &room, Fit_BordAfter, &over));
  if (!stop && aArgs.ScrlOn)
    stop = step(SRE_Fit_ColBand(&aRec->Scrl, &room, whole, room == total, Fit_Scrl, &over));
  if (!stop && aArgs.RLckMode >= 2)
    stop = step(SRE_Fit_ColBand(&aRec->RLck, &room, whole, room == total, Fit_RLck, &over));
  if (!stop && aArgs.RightBordMode >= 2) stop = step(Fit_Bord(&aRec->BordAfter, &room, Fit_BordAfter, &over));
  if (room <= 0) aRec->Align = -1;
  int32_t used = total - room + 1, left;
  if (aRec->Align == -1) left = aSpan.left;
  else if (aRec->Align == 1) left = aSpan.right - used;
  else left = (aSpan.left + aSpan.right) / 2 - used / 2;
  aRec->VRptRect[0] = SRE_Clamp16(left);
  aRec->VRptRect[1] = SRE_Clamp16(int64_t(left) + used);
  *aOverflow = code ? over : 0;
  return code;
}

int16_t cSRELayout::SRE_Fit_Vert(const Rect &aSpan, const VFitArgs &aArgs, VViewRec *aRec, int16_t *aOverflow) {
  int32_t total = Max0(aSpan.bottom - aSpan.top - 1), room = total;
  int16_t code = Fit_Done, over = 0;
  if (!aArgs.TopOn) Hdg_Reset(&aRec->Top, 0);
  if (aArgs.BotMode == 0) {
    Hdg_Reset(&aRec->Bot, 0);
    Hdg_Reset(&aRec->Sums, 0);
  }
  if (!aArgs.TopBordOn) aRec->BordBefore = {};
  if (aArgs.BotBordMode == 0) aRec->BordAfter = {};
  auto step = [&](int16_t c) {
    if (c) code = c;
    return c != Fit_Done;
  };
  bool whole = aRec->WholeLines;
  bool stop = aArgs.TopBordOn && step(Fit_Bord(&aRec->BordBefore, &room, Fit_BordBefore, &over));
  if (!stop && aArgs.TopOn) stop = step(Fit_Hdg(&aRec->Top, &room, true, Fit_TopHdg, &over));
  if (!stop && aArgs.BotMode == 1) {
    stop = step(Fit_Hdg(&aRec->Sums, &room, false, Fit_Sums, &over));
    if (!stop) stop = step(Fit_Hdg(&aRec->Bot, &room, false, Fit_BotHdg, &over));
  }
  if (!stop && aArgs.BotBordMode == 1) stop = step(Fit_Bord(&aRec->BordAfter, &room, Fit_BordAfter, &over));
  bool linesFit = false;
  if (!stop && aRec->Lines.TopLine > 0) {
    stop = step(SRE_Fit_LinesBand(&aRec->Lines, &room, aArgs.Last, whole, &over));
    linesFit = !stop;
  }
  if (!stop && aArgs.BotMode >= 2) {
    stop = step(Fit_Hdg(&aRec->Sums, &room, false, Fit_Sums, &over));
    if (!stop) stop = step(Fit_Hdg(&aRec->Bot, &room, false, Fit_BotHdg, &over));
  }
  if (!stop && aArgs.BotBordMode >= 2) stop = step(Fit_Bord(&aRec->BordAfter, &room, Fit_BordAfter, &over));
  LinesBand &ln = aRec->Lines;
  ln.LastLine = ln.BotLine;
  if (aArgs.Fill && linesFit && room > 0) {
    int16_t dh = SRE_Dflt_LineHth();
    int32_t n = room / dh + (!whole && room % dh ? 1 : 0);
    if (aArgs.BlankLimit >= 0 && n > aArgs.BlankLimit) n = aArgs.BlankLimit;
    if (n > 0) {
      ln.Shown = 1;
      ln.LastLine = ln.BotLine + n;
      room = Max0(room - n * dh);
    }
  }
  aRec->VRptRect[0] = aSpan.top;
  aRec->VRptRect[1] = SRE_Clamp16(int64_t(aSpan.top) + total - room + 1);
  *aOverflow = code ? over : 0;
  return code;
}

// ---- rectangles and tables -----------------------------------------------------------

void cSRELayout::SRE_Calc_Rects() {
  const HViewRec &h = hView;
  VViewRec &v = vView;
  RptRect = {h.VRptRect[0], v.VRptRect[0], h.VRptRect[1], v.VRptRect[1]};
  BordRect = RptRect;
  if (v.BordBefore.Shown) RptRect.top = SRE_Clamp16(RptRect.top + v.BordBefore.Wth);
  if (v.BordAfter.Shown) RptRect.bottom = SRE_Clamp16(RptRect.bottom - v.BordAfter.Wth);
  if (h.BordBefore.Shown) RptRect.left = SRE_Clamp16(RptRect.left + h.BordBefore.Wth);
  if (h.BordAfter.Shown) RptRect.right = SRE_Clamp16(RptRect.right - h.BordAfter.Wth);
  if (RptRect.bottom - RptRect.top - 1 <= 0) vView.StartEdge = vView.EndEdge = 0;
  if (RptRect.right - RptRect.left - 1 <= 0) hView.StartEdge = hView.EndEdge = 0;
  if (h.RowNums) RptRect.left = SRE_Clamp16(RptRect.left + SRE_Get_RowNumWth());
  Rect empty = {};
  const Rect &r = RptRect;
  ColRect[0] = h.LLck.Shown ? Rect{r.left, r.top, SRE_Clamp16(r.left + h.LLck.WthCols + 1), r.bottom} : empty;
  ColRect[2] = h.RLck.Shown ? Rect{SRE_Clamp16(r.right - h.RLck.WthCols - 1), r.top, r.right, r.bottom} : empty;
  ColRect[1] = h.Scrl.Shown ? Rect{SRE_Clamp16(r.left + (h.LLck.Shown ? h.LLck.WthCols : 0)), r.top,
                                   SRE_Clamp16(r.right - (h.RLck.Shown ? h.RLck.WthCols : 0)), r.bottom}
                            : empty;
  HdgRect[0] = v.Top.Shown ? Rect{r.left, r.top, r.right, SRE_Clamp16(r.top + v.Top.HthHdg + 1)}
                           : Rect{r.left, r.top, r.right, SRE_Clamp16(r.top + 1)};
  int16_t linesBot = r.bottom;
  if (v.Bot.Shown) {
    HdgRect[1] = {r.left, SRE_Clamp16(linesBot - v.Bot.HthHdg - 1), r.right, linesBot};
    if (v.Bot.SepShown) linesBot = SRE_Clamp16(HdgRect[1].top - 1);
  } else {
    HdgRect[1] = {r.left, SRE_Clamp16(r.bottom - 1), r.right, r.bottom};
  }
  if (v.Sums.Shown) {
    HdgRect[2] = {r.left, SRE_Clamp16(linesBot - v.Sums.HthHdg - 1), r.right, linesBot};
    if (v.Sums.SepShown) linesBot = SRE_Clamp16(HdgRect[2].top - 1);
  } else {
    HdgRect[2] = {r.left, SRE_Clamp16(r.bottom - 1), r.right, r.bottom};
  }
  LinesRect = v.Lines.Shown ? Rect{r.left, SRE_Clamp16(r.top + (v.Top.SepShown ? v.Top.HthHdg + 2 : 0)), r.right,
                                   linesBot}
                            : empty;
  ContRect = RptRect;
  for (int g = 0; g < 3; ++g) {
    const ColBand &b = g == 0 ? h.LLck : g == 1 ? h.Scrl : h.RLck;
    SchdlCol[g] = 0;
    SchdlRect[g] = empty;
    SchdlOffset[g] = 0;
    if (Lay_Empty(ColRect[g]) || !b.Shown || !Rpt->SRpt_Has_Schdl()) continue;
    int64_t x = ColRect[g].left - b.ColOffset;
    for (int32_t c = b.FirstCol; c <= b.LastCol; ++c) {
      int32_t num = 0;
      int16_t kind = Rpt->SRpt_Get_ColKind(c, &num);
      if (kind == 1) {
        x += SRE_Col_Wth(c);
        continue;
      }
      if (kind != 2) break;
      int32_t run = Rpt->SRpt_Count_SchdlCols(c, num, b.LastCol);
      int64_t right = x + int64_t(run) * Rpt->SRpt_Get_UnitWth() + 1;
      SchdlCol[g] = num;
      SchdlRect[g] = {SRE_Clamp16(x), ColRect[g].top, SRE_Clamp16(right < ColRect[g].right ? right : ColRect[g].right),
                      ColRect[g].bottom};
      if (x < ColRect[g].left) {
        SchdlOffset[g] = SRE_Clamp16(ColRect[g].left - x);
        SchdlRect[g].left = ColRect[g].left;
      }
      break;
    }
  }
}

bool cSRELayout::SRE_Ensure_Tables() {
  if (!LinesTbl) LinesTbl = VLT_New(new cVLT, 2);
  if (!ColsTbl) ColsTbl = VLT_New(new cVLT, sizeof(ColEdges));
  return LinesTbl && ColsTbl;
}

void cSRELayout::SRE_Build_LinesTbl() {
  if (!SRE_Ensure_Tables()) return;
  const LinesBand &ln = vView.Lines;
  int64_t n = int64_t(ln.LastLine) - ln.TopLine + 2;
  if (!ln.Shown || ln.TopLine < 1 || n < 0) n = 0;
  if (!LinesTbl->VLT_Set_NumLines(static_cast<int32_t>(n))) return;
  int64_t y = int64_t(LinesRect.top) - ln.LineOffset;
  for (int32_t i = 1; i <= n; ++i) {
    int16_t v = SRE_Clamp16(y);
    LinesTbl->VLT_Set_Line(i, &v);
    if (y <= 0x7FFF) y += SRE_Get_LineHth(ln.TopLine + i - 1);
  }
}

void cSRELayout::SRE_Build_ColsTbl() {
  if (!SRE_Ensure_Tables()) return;
  ColsTbl->VLT_Set_NumLines(0);
  for (int g = 0; g < 3; ++g) {
    const ColBand &b = g == 0 ? hView.LLck : g == 1 ? hView.Scrl : hView.RLck;
    if (!b.Shown || Lay_Empty(ColRect[g])) continue;
    int64_t x = ColRect[g].left - b.ColOffset;
    for (int32_t c = b.FirstCol; c <= b.LastCol && x < ColRect[g].right;) {
      int32_t num = 0;
      int16_t kind = Rpt->SRpt_Get_ColKind(c, &num);
      if (kind == 2) {
        c += Rpt->SRpt_Count_SchdlCols(c, num, b.LastCol);
        x = SchdlRect[g].right - 1;
        continue;
      }
      if (kind != 1) break;
      ColEdges e = {SRE_Clamp16(x), SRE_Clamp16(x + SRE_Col_Wth(c) + 1)};
      if (num > ColsTbl->mNumLines) {
        int32_t from = ColsTbl->mNumLines + 1;
        if (!ColsTbl->VLT_Set_NumLines(num)) return;
        ColEdges nil = {NilShort, NilShort};
        for (int32_t i = from; i < num; ++i) ColsTbl->VLT_Set_Line(i, &nil);
      }
      ColsTbl->VLT_Set_Line(num, &e);
      x = e.Right - 1;
      ++c;
    }
  }
}

int16_t SRE_Gridline_X(int16_t aX1, int16_t aX2, int16_t aK, int16_t aN) {
  if (aK >= aN) return static_cast<int16_t>(aX2 - 1);
  int64_t num = int64_t(aX2 - aX1 - 1) * aK * 2 + aN;   // halves round up
  return SRE_Clamp16(aX1 + num / (2 * int64_t(aN)) - (num < 0 && num % (2 * aN) ? 1 : 0));
}

bool SRE_Add_Gridline(cVLT *aTbl, const SchdlGridline &aLine) {
  int32_t lo = 1, hi = aTbl->mNumLines;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    auto *e = reinterpret_cast<SchdlGridline *>(aTbl->VLT_Get_LinePtr(mid));
    if (e->xCoord == aLine.xCoord) {
      if (e->Units < aLine.Units) *e = aLine;
      return true;
    }
    if (e->xCoord < aLine.xCoord) lo = mid + 1;
    else hi = mid - 1;
  }
  return aTbl->VLT_Insert_Line(lo, &aLine);
}

namespace {

bool Add_Period_Gridlines(cScaleLineTbl *aTbl, int32_t aLine, const Rect &aPer, const Rect &aLim,
                          const DateTime &, void *aArg) {
  ScaleLine *l = aTbl->ScaleLineTbl_Get_Line(aLine);
  if (!l || !l->ShowGrid) return true;
  cSRpt *rpt = static_cast<cSRpt **>(aArg)[0];
  cVLT *tbl = static_cast<cVLT **>(aArg)[1];
  int32_t n = l->IsBaseLine ? rpt->GridsPerUnit : 1;
  if (n < 1) n = 1;
  if (n > 64) n = 64;
  for (int16_t k = 1; k <= n; ++k) {
    int16_t x = SRE_Gridline_X(aPer.left, aPer.right, k, static_cast<int16_t>(n));
    if (x >= aLim.right - 1) break;
    if (!SRE_Add_Gridline(tbl, {x, l->Units, aTbl, static_cast<int16_t>(aLine)})) return false;
  }
  return true;
}

}  // namespace

void cSRELayout::SRE_Build_GridlineTbls() {
  for (int g = 0; g < 3; ++g) {
    cVLT *&t = ScalevGridlineTbl[g];
    if (!SchdlCol[g]) {
      Disp_Obj(t);
      t = nullptr;
      continue;
    }
    if (!t) t = VLT_New(new cVLT, sizeof(SchdlGridline));
    if (!t || !t->VLT_Set_NumLines(0)) continue;
    void *arg[2] = {Rpt, t};
    Rpt->SRpt_Walk_TopScale_Periods(Add_Period_Gridlines, SchdlRect[g], SchdlCol[g], SchdlOffset[g], arg);
    if (Rpt->ShowColSums && !Rpt->BotScaleSameAsTop)
      Rpt->SRpt_Walk_BotScale_Periods(Add_Period_Gridlines, SchdlRect[g], SchdlCol[g], SchdlOffset[g], arg);
  }
}

void cSRELayout::SRE_Calc_FirstDrawLine() {
  int32_t top = vView.Lines.TopLine > 0 ? vView.Lines.TopLine : 1;
  int64_t y = int64_t(LinesRect.top) - vView.Lines.LineOffset;
  int32_t line = top;
  if (Rpt->AuxValue > 0 && !Lay_Empty(LinesRect)) {
    int64_t band = int64_t(LinesRect.top) - Rpt->AuxValue;
    while (line > 1 && y > band) y -= SRE_Get_LineHth(--line);
  }
  FirstDrawLine = line;
  FirstDrawY = SRE_Clamp16(y - GridInset);
}

// ---- entry points --------------------------------------------------------------------

void cSRELayout::SRE_Set_Res_Border() {
  HRes = VRes = wScreenPPI > 0 ? wScreenPPI : 96;
  PrtFmt f;
  Rpt->SRpt_Get_CurPrtFmt(&f);
  if (!f.ShowBorder) {
    BordOffsets = {};
    BordLineSize = 0;
    return;
  }
  BordOffsets = {Rpt->SRpt_Get_Border_Space(2, HRes), Rpt->SRpt_Get_Border_Space(1, VRes),
                 Rpt->SRpt_Get_Border_Space(4, HRes), Rpt->SRpt_Get_Border_Space(3, VRes)};
  BordLineSize = f.BorderLineSize;
}

// Steps shared by the window and the full size before the records are made.
void cSRELayout::SRE_Start_Layout() {
  SRE_Set_Res_Border();
  NumViewCols = Rpt->SRpt_Get_NumViewCols();
  NumViewLines = SRE_Num_RecLines() + 10;
  TotHth = Rpt->TotHthLines;
  GridInset = Rpt->GridWth > 1 ? static_cast<int16_t>(Rpt->GridWth - 1) : 0;
}

void cSRELayout::SRE_Finish_Layout() {
  SRE_Calc_Rects();
  SRE_Build_LinesTbl();
  SRE_Build_ColsTbl();
  SRE_Build_GridlineTbls();
  SRE_Build_NonWorkTbl();
  SRE_Calc_FirstDrawLine();
  if (hView.Scrl.Shown || hView.LLck.Shown || hView.RLck.Shown) {
    if (vView.Bot.Shown && Rpt->ColSum) Rpt->ColSum->ColSum_Set_Rect(HdgRect[1]);
  }
}

// Fits the bands and lines into ViewRect with the scrolling group starting
// at aColOrigin (aColOffset pixels in) and the lines at aLineOrigin
// (aLineOffset pixels in), then builds the tables; the window's view and
// the full-size view differ only in where they start.
void cSRELayout::SRE_Fit_From(int32_t aColOrigin, int16_t aColOffset, int32_t aLineOrigin, int16_t aLineOffset) {
  int32_t l = Rpt->NumLLckCols > 0 ? Rpt->NumLLckCols : 0, r = Rpt->NumRLckCols > 0 ? Rpt->NumRLckCols : 0;
  hView = HViewRec_New();
  hView.Align = 0;
  if (l > 0) hView.LLck = {1, 0, l, 0, 0};
  if (r > 0) hView.RLck = {NumViewCols - r + 1, 0, NumViewCols, 0, 0};
  bool scrl = l + r < NumViewCols;
  if (scrl) {
    int32_t from = aColOrigin > l ? aColOrigin : l + 1;
    if (from > NumViewCols - r) from = NumViewCols - r;
    hView.Scrl = {from, aColOffset, NumViewCols - r, 0, 0};
  }
  HFitArgs ha;
  ha.LLckOn = l > 0;
  ha.ScrlOn = scrl;
  ha.RLckMode = r > 0 ? 1 : 0;
  int16_t over = 0;
  SRE_Fit_Horz(ViewRect, ha, &hView, &over);

  vView = VViewRec_New();
  vView.Top.HthHdg = Rpt->ShowTopScale ? Rpt->TopScaleHth : 0;
  vView.Bot.HthHdg = SRE_Bot_HdgHth();
  vView.Sums.HthHdg = SRE_Sums_Hth();
  vView.Lines.TopLine = aLineOrigin >= 1 && aLineOrigin <= NumViewLines ? aLineOrigin : 1;
  vView.Lines.LineOffset = aLineOffset;
  vView.Lines.BotLine = NumViewLines;
  VFitArgs va;
  va.Last = NumViewLines;
  va.TopOn = true;
  va.BotMode = 1;
  va.Fill = true;
  SRE_Fit_Vert(ViewRect, va, &vView, &over);
  SRE_Finish_Layout();
}

void cSRELayout::SRE_Layout_View(const Rect &aViewRect) {
  if (!Rpt) return;
  ViewRect = aViewRect;
  DrawFlags = 0x100;
  SRE_Set_Res_Border();
  if (Rpt->CurPrtFmt == 2 && SRE_Get_Page_Rects(&PaperRect, &UseableRect, &PrtPageRect)) {
    PrtFmt f;
    Rpt->SRpt_Get_CurPrtFmt(&f);
    f.PrtFmtType = 2;
    int16_t m[4];
    SRE_Margins_Px(f, m);
    SRE_Setup_Sheet(&f, m);
  }
  SRE_Start_Layout();
  SRE_Fit_From(ColOrigin, ColOffset, LineOrigin, LineOffset);
}

void cSRELayout::SRE_Layout_Full() {
  if (!Rpt) return;
  SRE_Start_Layout();
  int64_t w = Rpt->SRpt_Get_TotWth(), hgt = TotHth;
  if (Rpt->ShowTopScale && Rpt->TopScaleHth > 0) hgt += Rpt->TopScaleHth + 2;
  if (SRE_Bot_HdgHth() > 0) hgt += SRE_Bot_HdgHth() + 2;
  if (SRE_Sums_Hth() > 0) hgt += SRE_Sums_Hth() + 2;
  if (w > kSrelayoutMaxCoord) {
    _Alert_Invalid_Layout(Lay_TooWide);
    w = kSrelayoutMaxCoord;
  }
  if (hgt > kSrelayoutMaxCoord) {
    _Alert_Invalid_Layout(Lay_TooTall);
    hgt = kSrelayoutMaxCoord;
  }
  ViewRect = {0, 0, static_cast<int16_t>(w + 1), static_cast<int16_t>(hgt + 1)};
  DrawFlags = 0x100 | 0x200 | 0x400;
  SRE_Fit_From(1, 0, 1, 0);
}

void cSRELayout::SRE_Get_SBar_Sizes(int32_t *aVVis, int32_t *aVTot, int32_t *aHVis, int32_t *aHTot) {
  *aVVis = Max0(LinesRect.bottom - LinesRect.top - 1);
  *aVTot = TotHth + 10 * SRE_Dflt_LineHth();
  *aHVis = *aHTot = 0;
  if (!hView.Scrl.Shown || !Rpt) return;
  int32_t vis = ViewRect.right - 1 - (hView.RLck.Shown ? hView.RLck.WthCols : 0) - ViewRect.left -
                (hView.LLck.Shown ? hView.LLck.WthCols : 0);
  if (vis & 1) ++vis;
  *aHVis = vis;
  *aHTot = Rpt->SRpt_Get_ViewCols_Wth(Rpt->NumLLckCols + 1, NumViewCols - Rpt->NumRLckCols);
}
