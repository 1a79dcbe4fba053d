// Pagination of the report view: the setup of the three print formats, the
// sheet rows and sheet columns fitted into the page-break tables with the
// window's fitting, and the replay of one page as the view's layout.
//
// Pages run across first: page p is sheet column ((p - 1) mod columns) + 1
// of sheet row ((p - 1) div columns) + 1.
#include "bug.h"
#include "srelayout.h"

namespace {

constexpr int32_t kSrepgbrkMaxCoord = 32000;
constexpr int32_t kMaxPages = 0x7FFF;

constexpr uint16_t PrtFlag_WholeCols = 1 << 0;
constexpr uint16_t PrtFlag_WholeLines = 1 << 1;
constexpr uint16_t PrtFlag_RowNums = 1 << 13;

int16_t Pages_Across(const PrtFmt &aFmt) {
  int16_t n = static_cast<int16_t>((aFmt.PrtFlags >> 3) & 0xFF);
  return n >= 1 ? n : 1;
}

int32_t Px(int32_t aRes, int32_t aHundredths) { return aRes * aHundredths / 100; }

Rect Intersect(const Rect &a, const Rect &b) {
  Rect r = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

Rect Inset(const Rect &aRect, int32_t aL, int32_t aT, int32_t aR, int32_t aB) {
  return {SRE_Clamp16(int64_t(aRect.left) + aL), SRE_Clamp16(int64_t(aRect.top) + aT),
          SRE_Clamp16(int64_t(aRect.right) - aR), SRE_Clamp16(int64_t(aRect.bottom) - aB)};
}

int32_t Ceil_Div(int64_t a, int32_t b) {
  if (a <= 0) return 0;
  int64_t q = a / b + (a % b ? 1 : 0);
  return q > MaxLong ? MaxLong : static_cast<int32_t>(q);
}

}  // namespace

int16_t cSRELayout::SRE_Get_RowNumWth() {
  if (!Rpt) return 0;
  PrtFmt f;
  Rpt->SRpt_Get_CurPrtFmt(&f);
  int64_t n = int64_t(Rpt->SRpt_Get_NumLines()) + f.BlankRecsMin + (f.FillPage ? 30 : 0);
  int16_t digits = 1;
  for (int64_t v = n < 0 ? -n : n; v >= 10; v /= 10) ++digits;
  return static_cast<int16_t>(digits * 7 + 12);
}

int32_t cSRELayout::SRE_Get_NumPrintPages() const {
  if (!vPgBrkTbl || !hPgBrkTbl) return 0;
  return hPgBrkTbl->mNumLines * vPgBrkTbl->mNumLines;
}

void cSRELayout::SRE_Dispose_PgBrkTbls() {
  Disp_Obj(vPgBrkTbl);
  Disp_Obj(hPgBrkTbl);
  vPgBrkTbl = hPgBrkTbl = nullptr;
  NumvPrintPages = NumhPrintPages = 0;
  PageHShift = 0;
  PrtPageNum = PrtPageCol = PrtPageRow = 0;
}

// Repeated headings and locked columns are dropped when they would leave a
// sheet no room for the rest; a repeated band counts with its separators
// and the borders, so that every sheet moves the report on.
void cSRELayout::SRE_Drop_Repeats(PrtFmt *aFmt) {
  int32_t h = PrtPageRect.bottom - PrtPageRect.top - 1 - BordOffsets.top - BordOffsets.bottom;
  int32_t t = 0, b = 0;
  if (aFmt->RepeatTopHdgs && Rpt->ShowTopScale && Rpt->TopScaleHth > 0) t = Rpt->TopScaleHth + 2;
  if (t >= h) aFmt->RepeatTopHdgs = 0, t = 0;
  if (aFmt->RepeatBotHdgs) {
    if (SRE_Bot_HdgHth() > 0) b += SRE_Bot_HdgHth() + 2;
    if (SRE_Sums_Hth() > 0) b += SRE_Sums_Hth() + 2;
  }
  if (b >= h) aFmt->RepeatBotHdgs = 0, b = 0;
  if (t + b >= h) aFmt->RepeatBotHdgs = 0;
  int32_t w = PrtPageRect.right - PrtPageRect.left - 1 - Rpt->SRpt_Get_UnitWth() - BordOffsets.left -
              BordOffsets.right;
  int32_t l = 0, r = 0;
  if (aFmt->RepeatLLckCols) {
    l = Rpt->SRpt_Get_LLckWth(1) + ((aFmt->PrtFlags & PrtFlag_RowNums) ? SRE_Get_RowNumWth() : 0);
    if (l >= w) aFmt->RepeatLLckCols = 0, l = 0;
  }
  if (aFmt->RepeatRLckCols) {
    r = Rpt->SRpt_Get_RLckWth(Rpt->SRpt_Get_NumViewCols() - Rpt->NumRLckCols + 1);
    if (r >= w) aFmt->RepeatRLckCols = 0, r = 0;
  }
  if (l + r >= w) aFmt->RepeatRLckCols = 0;
}

void cSRELayout::SRE_Fit_Pages_UnitWth(PrtFmt *aFmt) {
  if (Rpt->NumSchdlCols <= 0 || !Rpt->SRpt_Has_Schdl()) return;
  int32_t n = Pages_Across(*aFmt);
  int64_t room = int64_t(PrtPageRect.right - PrtPageRect.left - 1) * n;
  int64_t l = Rpt->SRpt_Get_LLckWth(1) + ((aFmt->PrtFlags & PrtFlag_RowNums) ? SRE_Get_RowNumWth() : 0);
  room -= aFmt->RepeatLLckCols ? l * n : l;
  int64_t r = Rpt->NumRLckCols > 0 ? Rpt->SRpt_Get_RLckWth(Rpt->SRpt_Get_NumViewCols() - Rpt->NumRLckCols + 1) : 0;
  room -= aFmt->RepeatRLckCols ? r * n : r;
  room -= Rpt->SRpt_Get_ScrlRptColsWth();
  // The border bands stand once at each end of the report: left of the
  // first sheet across, right of the last.
  room -= BordOffsets.left + BordOffsets.right;
  int64_t unit = room / Rpt->NumSchdlCols;
  if (unit & 1) --unit;
  if (unit < 4) unit = 4;
  if (unit > kSrepgbrkMaxCoord) unit = kSrepgbrkMaxCoord;
  Rpt->SRpt_Set_UnitWth(static_cast<int16_t>(unit), false);
}

void cSRELayout::SRE_Margins_Px(const PrtFmt &aFmt, int16_t aM[4]) const {
  aM[0] = SRE_Clamp16(Px(HRes, aFmt.Margins.left)), aM[1] = SRE_Clamp16(Px(VRes, aFmt.Margins.top));
  aM[2] = SRE_Clamp16(Px(HRes, aFmt.Margins.right)), aM[3] = SRE_Clamp16(Px(VRes, aFmt.Margins.bottom));
}

// Standard and Fit to Pages: the sheet inside the margins, the repeats that
// fit it and the Fit to Pages unit. The window runs this too, so that it
// shows the schedule with the unit every printed sheet is laid out with;
// a unit of its own would shift every sheet after the first.
void cSRELayout::SRE_Setup_Sheet(PrtFmt *aFmt, const int16_t aM[4]) {
  PrtPageRect = Intersect(Inset(PaperRect, aM[0], aM[1], aM[2], aM[3]), UseableRect);
  SRE_Drop_Repeats(aFmt);
  if (aFmt->PrtFmtType != 2) return;
  SRE_Fit_Pages_UnitWth(aFmt);
  SRE_Drop_Repeats(aFmt);   // locked schedule columns take the new width
}

void cSRELayout::SRE_Setup_WallChart(const PrtFmt &aFmt, int16_t aM[4]) {
  PageHShift = 0;
  int32_t uL = UseableRect.left - PaperRect.left, uT = UseableRect.top - PaperRect.top;
  int32_t uR = PaperRect.right - UseableRect.right, uB = PaperRect.bottom - UseableRect.bottom;
  auto raise = [](int16_t *m, int32_t u) {
    if (*m < u) *m = SRE_Clamp16(u);
  };
  raise(&aM[0], uL), raise(&aM[1], uT), raise(&aM[2], uR), raise(&aM[3], uB);
  bool rowNums = aFmt.PrtFlags & PrtFlag_RowNums;
  int64_t w = int64_t(Rpt->SRpt_Get_TotWth()) + BordOffsets.left + BordOffsets.right + aM[0] + aM[2] +
              (rowNums ? SRE_Get_RowNumWth() : 0);
  int64_t lines = 0;
  int32_t n = Rpt->SRpt_Get_NumLines();
  for (int32_t i = 1; i <= n; ++i) lines += SRE_Get_LineHth(i);
  int64_t h = int64_t(Rpt->SRpt_Get_TotHth()) - Rpt->TotHthLines + lines +
              int64_t(aFmt.BlankRecsMin > 0 ? aFmt.BlankRecsMin : 0) * SRE_Dflt_LineHth() + BordOffsets.top +
              BordOffsets.bottom + aM[1] + aM[3];
  if (w > kSrepgbrkMaxCoord) {
    _Alert_Invalid_Layout(Lay_TooWide);
    w = kSrepgbrkMaxCoord;
  }
  if (h > kSrepgbrkMaxCoord) {
    _Alert_Invalid_Layout(Lay_TooTall);
    h = kSrepgbrkMaxCoord;
  }
  int32_t uh = UseableRect.bottom - UseableRect.top - 1, uw = UseableRect.right - UseableRect.left - 1;
  if (uh < 1) uh = 1;
  if (uw < 1) uw = 1;
  int32_t vPages = Ceil_Div(h - aM[3] - uT - uB, uh), rows = Ceil_Div(h - uT - uB, uh);
  int32_t hPages = Ceil_Div(w - uL - uR, uw);
  if (vPages < 1) vPages = 1;
  if (rows < 1) rows = 1;
  if (hPages < 1) hPages = 1;
  Bug_Str_3Long("NumvPrintPages = ", vPages, uh, static_cast<int32_t>(h - aM[3] - uT - uB));
  if (PgBrkFlags & 1) {
    PaperRect.bottom = SRE_Clamp16(int64_t(PaperRect.top) + uT + int64_t(uh) * rows + uB);
    UseableRect.bottom = SRE_Clamp16(int64_t(PaperRect.bottom) - uB);
    PaperRect.right = SRE_Clamp16(int64_t(PaperRect.left) + uL + int64_t(uw) * hPages + uR);
    UseableRect.right = SRE_Clamp16(int64_t(PaperRect.right) - uR);
    vPages = hPages = 1;
  } else if (hPages > 1) {
    int64_t across = int64_t(uw) * hPages, used = w - uL - uR;
    PageHShift = SRE_Clamp16(aFmt.PageAlign == 0 ? (across - used) / 2 : aFmt.PageAlign == 1 ? across - used : 0);
  }
  NumvPrintPages = SRE_Clamp16(vPages);
  NumhPrintPages = SRE_Clamp16(hPages);
  PrtPageRect = Intersect(Inset(PaperRect, Px(HRes, aFmt.Margins.left), Px(VRes, aFmt.Margins.top),
                                Px(HRes, aFmt.Margins.right), Px(VRes, aFmt.Margins.bottom)),
                          UseableRect);
}

bool cSRELayout::SRE_Page_Limit(int32_t aSheets) {
  if (aSheets <= kMaxPages) return false;
  _Alert_Invalid_Layout(Lay_TooManyPages);
  return true;
}

bool cSRELayout::SRE_Paginate_Lines(const PrtFmt &aFmt, const int16_t aM[4]) {
  bool wall = aFmt.PrtFmtType == 1;
  int32_t last = Rpt->SRpt_Get_NumLines() + (aFmt.BlankRecsMin > 0 ? aFmt.BlankRecsMin : 0);
  if (last < 1) last = 1;
  int16_t c = Fit_Lines, o = 0;
  VViewRec prev = {};
  int32_t contLine = 0;   // the line the next sheet goes on from
  int16_t botHth = SRE_Bot_HdgHth(), sumsHth = SRE_Sums_Hth();
  bool bottom = Rpt->ShowColSums || SRE_Shows_Sums();
  for (int32_t p = 1;; ++p) {
    if (SRE_Page_Limit(p)) return true;
    Rect span = PrtPageRect, spanEnd = PrtPageRect;
    VViewRec rec = VViewRec_New();
    if (wall) {
      span = Intersect(Inset(PaperRect, 0, p == 1 ? aM[1] : 0, 0, 0), UseableRect);
      spanEnd = Intersect(Inset(PaperRect, 0, p == 1 ? aM[1] : 0, 0, aM[3]), UseableRect);
      rec.StartEdge = p == 1;
      rec.EndEdge = 0;
    }
    rec.WholeLines = (aFmt.PrtFlags & PrtFlag_WholeLines) != 0;
    VFitArgs a;
    a.Last = last;
    a.Fill = aFmt.FillPage;
    a.BlankLimit = aFmt.BlankRecsMax - aFmt.BlankRecsMin;
    if (aFmt.BlankRecsMax < 0) a.BlankLimit = -1;
    a.TopBordOn = aFmt.ShowBorder && (p == 1 || c == Fit_BordBefore);
    a.BotBordMode = aFmt.ShowBorder ? 2 : 0;
    rec.BordBefore.Wth = BordOffsets.top;
    rec.BordAfter.Wth = BordOffsets.bottom;
    a.TopOn = Rpt->ShowTopScale && (p == 1 || aFmt.RepeatTopHdgs || c == Fit_TopHdg || c == Fit_BordBefore);
    rec.Top.HthHdg = Rpt->TopScaleHth;
    if (bottom) {
      a.BotMode = aFmt.RepeatBotHdgs ? 1 : 3;
      rec.Bot.HthHdg = botHth;
      rec.Sums.HthHdg = sumsHth;
    }
    rec.Lines.StopAtBreak = !wall;
    rec.Lines.TopLine = 1;
    rec.Lines.BotLine = last;
    switch (c) {
      case Fit_Lines:
        rec.Lines.TopLine = contLine;
        if (o > 0) rec.Lines.LineOffset = SRE_Clamp16(SRE_Get_LineHth(rec.Lines.TopLine) - o);
        else ++rec.Lines.TopLine;
        break;
      case Fit_TopHdg:
        rec.Top.HdgOffset = SRE_Clamp16(Rpt->TopScaleHth - o);
        a.TopOn = true;
        break;
      case Fit_Sums:
        rec.Sums.HdgOffset = SRE_Clamp16(sumsHth - o);
        a.TopOn = false;
        rec.Lines.TopLine = 0;
        a.BotMode = 3;
        break;
      case Fit_BotHdg:
        rec.Sums.HthHdg = 0;
        rec.Bot.HdgOffset = SRE_Clamp16(botHth - o);
        a.TopOn = false;
        rec.Lines.TopLine = 0;
        a.BotMode = 3;
        break;
      case Fit_BordBefore:
        rec.BordBefore.Offset = SRE_Clamp16(BordOffsets.top - o);
        a.TopBordOn = true;
        break;
      case Fit_BordAfter:
        rec.BordAfter.Offset = SRE_Clamp16(BordOffsets.bottom - o);
        a.BotBordMode = 2;
        a.TopOn = false;
        rec.Lines.TopLine = 0;
        a.BotMode = 0;
        break;
      default:
        return true;
    }
    int16_t prevC = c, prevO = o;
    int32_t prevLine = contLine;
    const VViewRec start = rec;
    auto fit = [&](const Rect &aSpan) {
      rec = start;
      o = prevO;
      c = SRE_Fit_Vert(aSpan, a, &rec, &o);
      contLine = rec.Lines.BotLine;
      if (a.BotMode == 1 && (c == Fit_Sums || c == Fit_BotHdg) && rec.Lines.TopLine > 0) {
        // The repeated bottom bands come again on every sheet: one cut short
        // here leaves the lines to go on from where this sheet would have
        // begun them.
        c = Fit_Lines;
        contLine = rec.Lines.TopLine;
        o = rec.Lines.LineOffset > 0 ? SRE_Clamp16(SRE_Get_LineHth(contLine) - rec.Lines.LineOffset) : 0;
        if (!o) --contLine;
      }
    };
    // A Wall Chart's last sheet is the one whose fit ends the report, not
    // the one a count made beforehand: it takes the outer margin when the
    // rest fits inside it, and it always closes the frame.
    if (wall) fit(spanEnd);
    if (!wall || c != Fit_Done) fit(span);
    if (wall) rec.EndEdge = c == Fit_Done;
    // The next sheet depends only on the code, the overflow and the line
    // to go on from; when they repeat, no later sheet moves the report on.
    if (p > 1 && c != Fit_Done && c == prevC && o == prevO && contLine == prevLine) {
      _Alert_Invalid_Layout(Lay_NoProgress);
      return true;
    }
    if (!vPgBrkTbl->VLT_Insert_Line(vPgBrkTbl->mNumLines + 1, &rec)) return false;
    prev = rec;
    if (c == Fit_Done) return true;
  }
}

bool cSRELayout::SRE_Paginate_Cols(PrtFmt *aFmt, const int16_t aM[4]) {
  bool wall = aFmt->PrtFmtType == 1;
  int32_t l = Rpt->NumLLckCols > 0 ? Rpt->NumLLckCols : 0, r = Rpt->NumRLckCols > 0 ? Rpt->NumRLckCols : 0;
  int32_t n = Rpt->SRpt_Get_NumViewCols();
  if (l > n) l = n;
  if (r > n - l) r = n - l;
  int16_t c = Fit_Scrl, o = 0;
  HViewRec prev = {};
  prev.Scrl.LastCol = l;
  int32_t contScrl = l;   // the scrolling column the next sheet goes on from
  int32_t rows = vPgBrkTbl->mNumLines > 0 ? vPgBrkTbl->mNumLines : 1;
  for (int32_t p = 1;; ++p) {
    if (SRE_Page_Limit(int64_t(p) * rows > kMaxPages ? kMaxPages + 1 : p * rows)) return true;
    Rect span = PrtPageRect, spanEnd = PrtPageRect;
    HViewRec rec = HViewRec_New();
    rec.Align = aFmt->PageAlign;
    if (wall) {
      span = Intersect(Inset(PaperRect, p == 1 ? aM[0] : 0, 0, 0, 0), UseableRect);
      spanEnd = Intersect(Inset(PaperRect, p == 1 ? aM[0] : 0, 0, aM[2], 0), UseableRect);
      rec.StartEdge = p == 1;
      rec.EndEdge = 0;
      if (PageHShift > 0) {
        if (p == 1) span.left = spanEnd.left = SRE_Clamp16(int64_t(span.left) + PageHShift);
        rec.Align = p == 1 ? 1 : -1;
      }
    }
    rec.WholeCols = (aFmt->PrtFlags & PrtFlag_WholeCols) != 0;
    HFitArgs a;
    a.LeftBordOn = aFmt->ShowBorder && (p == 1 || c == Fit_BordBefore);
    a.RightBordMode = aFmt->ShowBorder ? 2 : 0;
    rec.BordBefore.Wth = BordOffsets.left;
    rec.BordAfter.Wth = BordOffsets.right;
    a.LLckOn = l > 0 && (p == 1 || aFmt->RepeatLLckCols || c == 3 || c == Fit_BordBefore);
    if (l > 0) rec.LLck = {1, 0, l, 0, 0};
    rec.RowNums = (aFmt->PrtFlags & PrtFlag_RowNums) && (p == 1 || (aFmt->RepeatLLckCols && c != 3));
    if (r > 0) {
      a.RLckMode = aFmt->RepeatRLckCols ? 1 : 2;
      rec.RLck = {n - r + 1, 0, n, 0, 0};
    }
    a.ScrlOn = l + r < n;
    if (a.ScrlOn) rec.Scrl = {l + 1, 0, n - r, 0, 0};
    auto resume = [&](ColBand *aBand, int32_t aPrevLast) {
      aBand->FirstCol = aPrevLast;
      if (o > 0) aBand->ColOffset = SRE_Clamp16(SRE_Col_Wth(aPrevLast) - o);
      else ++aBand->FirstCol;
    };
    switch (c) {
      case Fit_Scrl:
        resume(&rec.Scrl, contScrl);
        break;
      case 3:
        aFmt->RepeatLLckCols = 0;
        resume(&rec.LLck, prev.LLck.LastCol);
        a.LLckOn = true;
        break;
      case Fit_RLck:
        aFmt->RepeatRLckCols = 0;
        resume(&rec.RLck, prev.RLck.LastCol);
        a.LLckOn = a.ScrlOn = false;
        a.RLckMode = 2;
        break;
      case Fit_BordBefore:
        rec.BordBefore.Offset = SRE_Clamp16(BordOffsets.left - o);
        a.LeftBordOn = true;
        break;
      case Fit_BordAfter:
        rec.BordAfter.Offset = SRE_Clamp16(BordOffsets.right - o);
        a.RightBordMode = 2;
        a.LLckOn = a.ScrlOn = false;
        a.RLckMode = 0;
        break;
      default:
        return true;
    }
    int16_t prevC = c, prevO = o;
    int32_t prevScrl = contScrl;
    const HViewRec start = rec;
    const HFitArgs startArgs = a;
    Rect *fitSpan = &span;
    auto fit = [&]() {
      c = SRE_Fit_Horz(*fitSpan, a, &rec, &o);
      contScrl = rec.Scrl.LastCol;
      if (a.RLckMode == 1 && c == Fit_RLck && a.ScrlOn) {
        // Repeated right-locked columns come again on every sheet; the
        // scrolling columns go on from where this sheet would have begun them.
        c = Fit_Scrl;
        contScrl = rec.Scrl.FirstCol;
        o = rec.Scrl.ColOffset > 0 ? SRE_Clamp16(SRE_Col_Wth(contScrl) - rec.Scrl.ColOffset) : 0;
        if (!o) --contScrl;
      }
      return p > 1 && c != Fit_Done && c == prevC && o == prevO && contScrl == prevScrl &&
             rec.LLck.LastCol == prev.LLck.LastCol && rec.RLck.LastCol == prev.RLck.LastCol;
    };
    auto fit_sheet = [&](Rect *aSpan) {
      rec = start;
      a = startArgs;
      c = prevC, o = prevO, contScrl = prevScrl;
      fitSpan = aSpan;
      bool stuck = fit();
      if (stuck && rec.WholeCols) {
        // A whole column that fits on no sheet beside the repeated columns
        // is split rather than put off for ever.
        rec = start;
        rec.WholeCols = 0;
        c = prevC, o = prevO, contScrl = prevScrl;
        stuck = fit();
      }
      return stuck;
    };
    // As for sheet rows: the sheet column whose fit ends the report closes
    // the frame, with the outer margin when the rest fits inside it.
    bool stuck = false;
    if (wall) stuck = fit_sheet(&spanEnd);
    if (!wall || c != Fit_Done) stuck = fit_sheet(&span);
    if (wall) rec.EndEdge = c == Fit_Done;
    if (stuck) {
      _Alert_Invalid_Layout(Lay_NoProgress);
      return true;
    }
    if (!hPgBrkTbl->VLT_Insert_Line(hPgBrkTbl->mNumLines + 1, &rec)) return false;
    prev = rec;
    if (c == Fit_Done) return true;
  }
}

bool cSRELayout::SRE_Build_PgBrkTbls(Rect *aPaper, Rect *aPage, Rect *aUsable, uint32_t aFlags) {
  if (!Rpt) return false;
  PaperRect = *aPaper;
  PrtPageRect = *aPage;
  UseableRect = *aUsable;
  PgBrkFlags = aFlags;
  NumvPrintPages = NumhPrintPages = 0;
  PageHShift = 0;
  SRE_Set_Res_Border();
  if (!vPgBrkTbl) vPgBrkTbl = VLT_New(new cVLT, sizeof(VViewRec));
  if (!hPgBrkTbl) hPgBrkTbl = VLT_New(new cVLT, sizeof(HViewRec));
  if (!vPgBrkTbl || !hPgBrkTbl || !vPgBrkTbl->VLT_Set_NumLines(0) || !hPgBrkTbl->VLT_Set_NumLines(0)) {
    SRE_Dispose_PgBrkTbls();
    return false;
  }
  PrtFmt f;
  Rpt->SRpt_Get_CurPrtFmt(&f);
  f.PrtFmtType = Rpt->CurPrtFmt >= 0 && Rpt->CurPrtFmt <= 2 ? Rpt->CurPrtFmt : 0;
  NumViewCols = Rpt->SRpt_Get_NumViewCols();
  NumViewLines = SRE_Num_RecLines() + 10;
  int16_t m[4];
  SRE_Margins_Px(f, m);
  if (f.PrtFmtType == 1) {
    SRE_Setup_WallChart(f, m);
    SRE_Drop_Repeats(&f);
  } else {
    SRE_Setup_Sheet(&f, m);
  }
  bool ok = SRE_Paginate_Lines(f, m) && SRE_Paginate_Cols(&f, m);
  SRE_Set_Res_Border();
  *aPaper = PaperRect;
  *aPage = PrtPageRect;
  *aUsable = UseableRect;
  if (!ok) SRE_Dispose_PgBrkTbls();
  return ok;
}

void cSRELayout::SRE_Setup_Print_Page(const Rect &aPaper, Rect *aViewRect, uint32_t aFlags, int16_t aPage) {
  (void)aPaper;
  if (!Rpt || !vPgBrkTbl || !hPgBrkTbl || hPgBrkTbl->mNumLines < 1 || aPage < 1) return;
  int32_t cols = hPgBrkTbl->mNumLines;
  int32_t col = (aPage - 1) % cols + 1, row = (aPage - 1) / cols + 1;
  if (row > vPgBrkTbl->mNumLines) return;
  PrtPageNum = aPage;
  PrtPageCol = static_cast<int16_t>(col);
  PrtPageRow = static_cast<int16_t>(row);
  hPgBrkTbl->VLT_Get_Line(col, &hView);
  vPgBrkTbl->VLT_Get_Line(row, &vView);
  ViewRect = {hView.VRptRect[0], vView.VRptRect[0], hView.VRptRect[1], vView.VRptRect[1]};
  *aViewRect = ViewRect;
  DrawFlags = aFlags | 0x200 | 0x400;
  SRE_Start_Layout();
  SRE_Finish_Layout();
}
