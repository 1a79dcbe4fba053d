// The report view's drawing (see sredraw.h).
#include "sredraw.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "bug.h"
#include "colsum.h"
#include "db.h"
#include "formlists.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "hdrftr.h"
#include "scaleitr.h"
#include "scalelbl.h"
#include "scaleln.h"
#include "sumsdraw.h"
#include "te.h"
#include "teinfo.h"
#include "timepersum.h"

uint16_t cSREDraw::SRE_SysFlags = 1u << 5;

namespace {

ColSumDrawnProc gColSumDrawn = nullptr;

int16_t SredrawWin_S16(int64_t v) { return SRE_Clamp16(v); }

bool SredrawWin_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }

Rect SredrawWin_Inset(const Rect &r, int16_t dx, int16_t dy) {
  return {SredrawWin_S16(r.left + dx), SredrawWin_S16(r.top + dy), SredrawWin_S16(r.right - dx), SredrawWin_S16(r.bottom - dy)};
}

Rect SredrawWin_Sect(const Rect &a, const Rect &b) {
  Rect r = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (SredrawWin_Empty(r)) r = {0, 0, 0, 0};
  return r;
}

void Clip(const Rect &r) { Gr_Set_Clip_Rect(r, false); }

void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) { Gr_Draw_Pat_Line(SredrawWin_S16(x1), SredrawWin_S16(y1), SredrawWin_S16(x2), SredrawWin_S16(y2)); }

// A schedule column run of view column aCol: how many view columns it spans.
int32_t Run_Length(cSRpt *aRpt, int32_t aCol, int32_t aNum, int32_t aLast) {
  int32_t n = aRpt->SRpt_Count_SchdlCols(aCol, aNum, aLast);
  return n > 0 ? n : 1;
}

// What the scale passes share.
struct ScaleArgs {
  cSREDraw *View;
  cSRpt *Rpt;
  Rect Band;
  int16_t SchdlRight;
  int32_t FirstCol;
  bool Top;
  bool ClipToView;   // labels of upper lines stay in the visible part of their period
};

void Draw_Separator(cScaleLineTbl *aTbl, int32_t aLine, const Rect &aRect, const Rect &, void *aArg, int32_t) {
  auto *a = static_cast<ScaleArgs *>(aArg);
  int32_t n = aTbl->ScaleLineTbl_Get_NumLines();
  if (aLine >= n) return;
  ScaleLine *l = aTbl->ScaleLineTbl_Get_Line(aLine), *next = aTbl->ScaleLineTbl_Get_Line(aLine + 1);
  if (!l || !next || !(l->ShowSep || next->ShowSep)) return;
  int64_t y = a->Top ? aRect.top : aRect.bottom - 1;
  Line(a->Band.left, y, a->Band.right - 1, y);
}

bool Draw_Period_Edge(cScaleLineTbl *, int32_t, const Rect &aPer, const Rect &, const DateTime &, void *aArg) {
  auto *a = static_cast<ScaleArgs *>(aArg);
  if (aPer.right < a->SchdlRight) Line(aPer.right - 1, aPer.top, aPer.right - 1, aPer.bottom - 1);
  return true;
}

void Draw_Period_Edges(cScaleLineTbl *aTbl, int32_t aLine, const Rect &aRect, const Rect &, void *aArg, int32_t) {
  auto *a = static_cast<ScaleArgs *>(aArg);
  ScaleLine *l = aTbl->ScaleLineTbl_Get_Line(aLine);
  if (!l || !l->ShowSep || l->Hth <= 0) return;
  a->View->SRE_Set_LineStyle({l->GridKind, l->GridColor, l->GridWth}, aRect.top, 2);
  ScaleLineTbl_Walk_Line(a->Rpt, aTbl, aLine, aRect, a->Band, a->FirstCol, true, Draw_Period_Edge, aArg);
}

// A label over its period: placed by the style's alignment on a baseline
// in the line; on a base-unit line always drawn, clipped to its period
// when too wide; on another line only when it fits, its period first held
// to the visible band so that a long period keeps its label in view.
struct LabelArgs {
  ScaleArgs *Scale;
  const ScaleLine *Line;
  bool Base;
  int16_t Align;
  int32_t Index;
  int16_t VAlign;   // 0 top, 1 middle, 2 bottom
};

bool Draw_Label(cScaleLineTbl *, int32_t, const Rect &aPer, const Rect &aLim, const DateTime &aStart, void *aArg) {
  auto *a = static_cast<LabelArgs *>(aArg);
  cStr text;
  int32_t index = a->Index++;
  if (a->Line->Custom && !a->Base)
    index = a->Scale->Rpt->SRpt_DateTime_To_Period(a->Line->Units, aStart, false, a->Line->Label.StartMonth) ;
  ScaleLine_Format_Label(a->Scale->Rpt, *a->Line, aStart, index, &text);
  if (!text.mLen) return true;
  Rect per = aPer;
  if (!a->Base && a->Scale->ClipToView) {
    if (per.left < aLim.left) per.left = aLim.left;
    if (per.right > aLim.right) per.right = aLim.right;
  }
  int32_t w = Str_Get_Width(&text);
  bool fits = w < per.right - per.left - 4;
  if (!a->Base && !fits) return true;
  int64_t x = a->Align < 0 ? per.left + 1 : a->Align > 0 ? per.right - 1 - w : (per.left + per.right - w) / 2;
  if (!fits) {
    Rect lim = per;
    if (lim.right > aLim.right) lim.right = aLim.right;
    Clip(SredrawWin_Sect(SredrawWin_Inset(lim, 1, 1), a->Scale->Band));
  }
  Str_Draw(&text, SredrawWin_S16(x), Str_Calc_Baseline(a->VAlign, per));
  if (!fits) Clip(a->Scale->Band);
  return true;
}

void Draw_Labels(cScaleLineTbl *aTbl, int32_t aLine, const Rect &aRect, const Rect &, void *aArg, int32_t) {
  auto *a = static_cast<ScaleArgs *>(aArg);
  ScaleLine *l = aTbl->ScaleLineTbl_Get_Line(aLine);
  if (!l || l->Hth <= 0) return;
  TInfo ti = TInfo_From_Stored(l->LabelTInfo);
  Gr_Set_Text_Font(ti.TFont, ti.TSize, static_cast<uint8_t>(ti.TStyle), false);
  Gr_Set_Color_Index(static_cast<int32_t>(RptStl_Color(l->LabelTInfo) & 0x0F));
  // A base-unit line's labels are shortened to fit one schedule column.
  ScaleLine fitted = *l;
  bool base = l->Units == aTbl->BaseUnits;
  if (base)
    ScaleLine_Label_Fits(&fitted, a->Rpt->SRpt_Get_UnitWth() - 2,
                         [](const cStr &aText, void *) { return Str_Get_Width(&aText); }, nullptr);
  uint8_t va = RptStl_VAlign(l->LabelTInfo);
  LabelArgs la = {a, &fitted, base, RptStl_Align(l->LabelTInfo), a->FirstCol, static_cast<int16_t>(va <= 2 ? va : 1)};
  ScaleLineTbl_Walk_Line(a->Rpt, aTbl, aLine, aRect, a->Band, a->FirstCol, true, Draw_Label, &la);
}

}  // namespace


// ---- pens ------------------------------------------------------------------------------

LineStyle cSREDraw::SRE_Rpt_Pen() const {
  if (!Rpt) return {NilShort, 0, 1};
  return {Rpt->GridKind, Rpt->GridColor, Rpt->GridWth};
}

void cSREDraw::SRE_Set_LineStyle(const LineStyle &aPen, int16_t aPhase, int16_t aOrient) {
  LineStyle p = aPen;
  if (p.Kind == NilShort) p = SRE_Rpt_Pen();
  if (p.Kind == NilShort) {
    int16_t color = 0;
    cSRpt::SRpt_Get_Dflt_GridPen((DrawFlags & SREDraw_Printer) != 0, SRE_SysFlags, &p.Kind, &color, &p.Wth);
    p.Color = static_cast<uint32_t>(color);
  }
  if (p.Kind == 2 && aOrient == 1)
    Gr_Set_VStripe_Pat(aPhase);
  else if (p.Kind == 2 && aOrient == 2)
    Gr_Set_HStripe_Pat(aPhase);
  else
    Gr_Set_Pat(1);
  Gr_Set_Color_Index(static_cast<int32_t>(p.Color & 0x0F));
  if (p.Wth == -1)
    Gr_Set_Pen_Size_Frac(15, 100);
  else
    Gr_Set_Pen_Size(p.Wth > 0 ? p.Wth : 1);
}

void cSREDraw::SRE_Draw_vGridLine(int16_t x, bool aWithBottom) {
  if (vView.Top.Shown) Line(x, HdgRect[0].top, x, HdgRect[0].bottom - 1);
  if (vView.Bot.Shown && aWithBottom) Line(x, HdgRect[1].top, x, HdgRect[1].bottom - 1);
  Line(x, LinesRect.top, x, LinesRect.bottom - 1);
}

void cSREDraw::SRE_Draw_HLine(int32_t, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t, bool aDraw) {
  if (aDraw) Gr_Draw_Pat_Line(x1, y1, x2, y2);
}

// ---- the draw --------------------------------------------------------------------------

bool cSREDraw::SRE_Draw(int32_t *aCounter) {
  bool timed = wBugLev[4] != 0;
  if (timed) Bug_Start_Ticks();
  Gr_Pen_Normal();
  Clip(ViewRect);
  if (wBugMode) {
    Gr_Set_Color_Index(2);
    Gr_Set_Pat(4);
    Gr_Frame_Rect(ViewRect);
  }
  void (cSREDraw::*steps[])() = {&cSREDraw::SRE_Draw_Border,    &cSREDraw::SRE_Draw_LineBacks,
                                 &cSREDraw::SRE_Draw_SnapGuides, &cSREDraw::SRE_Draw_Shading,
                                 &cSREDraw::SRE_Draw_vGridLines, &cSREDraw::SRE_Draw_CurDate,
                                 &cSREDraw::SRE_Draw_hGridLines, nullptr,
                                 nullptr,                        &cSREDraw::SRE_Draw_RowNums,
                                 &cSREDraw::SRE_Draw_Cells};
  for (int i = 0; i < 11; ++i) {
    if (i == 7 || i == 8)
      SRE_Draw_Headings(i == 7);
    else
      (this->*steps[i])();
    if (aCounter) {
      ++*aCounter;
      GrPortRec saved;
      Gr_Save_Port(&saved);
      SRE_Show_Progress(*aCounter);
      Gr_Restore_Port(&saved);
    }
  }
  TimePerSum_Draw(*this, Rpt ? Rpt->TimePerSum : nullptr);
  SRE_Draw_Rpt_Frame();
  if (timed) Bug_Str_Ticks("DrawTime = ", false);
  return true;
}

void cSREDraw::SRE_Draw_Border() {
  if (!BordLineSize) return;
  int16_t w = static_cast<int16_t>(BordLineSize / 100), s = w > 0 ? static_cast<int16_t>(w - 1) : w;
  Gr_Pen_Normal();
  Clip(BordRect);
  Gr_Set_Pat(1);
  Gr_Set_Pen_Size(w);
  Gr_Set_Color_Index(0);
  const Rect &b = BordRect;
  if (vView.BordBefore.Shown) {
    int64_t y = b.top - vView.BordBefore.Offset;
    Line(b.left, y, b.right - 1, y);
  }
  if (vView.BordAfter.Shown) {
    int64_t y = int64_t(b.bottom) - 1 - vView.BordAfter.Wth - vView.BordAfter.Offset + BordOffsets.bottom - s;
    Line(b.left, y, b.right - 1, y);
  }
  if (hView.BordBefore.Shown) {
    int64_t x = b.left - hView.BordBefore.Offset;
    Line(x, b.top, x, b.bottom - 1);
  }
  if (hView.BordAfter.Shown) {
    int64_t x = int64_t(b.right) - 1 - hView.BordAfter.Wth - hView.BordAfter.Offset + BordOffsets.right - s;
    Line(x, b.top, x, b.bottom - 1);
  }
}

void cSREDraw::SRE_Draw_LineBacks() {
  const LinesBand &ln = vView.Lines;
  if (!ln.Shown || ln.TopLine < 1) return;
  Clip(SredrawWin_Inset(LinesRect, 1, 1));
  int64_t y = LinesRect.top - ln.LineOffset;
  for (int32_t line = ln.TopLine; line <= ln.LastLine && y < LinesRect.bottom; ++line) {
    int64_t bottom = y + SRE_Get_LineHth(line) + 1;
    SRE_Draw_LineBack(line, {LinesRect.left, SredrawWin_S16(y), LinesRect.right, SredrawWin_S16(bottom)});
    y = bottom - 1;
  }
}

void cSREDraw::SRE_Draw_SnapGuides() {
  const LinesBand &ln = vView.Lines;
  if (!ln.Shown || ln.TopLine < 1 || !Rpt || !Rpt->AuxFlagB || (DrawFlags & SREDraw_NotScreen) || !Rpt->SnapPixels)
    return;
  const Rect &s = SchdlRect[1];
  if (SredrawWin_Empty(s)) return;
  Gr_Pen_Normal();
  Clip(SredrawWin_Inset(SredrawWin_Sect(LinesRect, s), 1, 1));
  Gr_Set_Pat(901);
  Gr_Set_Color_Index(2);
  int16_t step = Rpt->SnapPixels;
  int64_t t = LinesRect.top - ln.LineOffset;
  for (int32_t line = ln.TopLine; line <= ln.LastLine && t < LinesRect.bottom; ++line) {
    int16_t h = SRE_Get_LineHth(line);
    if (step > 0) {
      for (int64_t y = t + step; y < t + h; y += step) Line(s.left, y, s.right - 1, y);
    } else if (h > 0) {
      Line(s.left, t + h / 2, s.right - 1, t + h / 2);
    }
    t += h;
  }
}

void cSREDraw::SRE_Draw_Shading() {
  if (!NonWorkTbl || !Rpt || !Rpt->ShadePat) return;
  Clip(SredrawWin_Inset(SchdlRect[1], 1, 1));
  Gr_Pen_Normal();
  Gr_Set_Color_Index(static_cast<int32_t>(Rpt->ShadeColor & 0x0F));
  Gr_Set_Pat(Rpt->ShadePat);
  for (int32_t i = 1; i <= NonWorkTbl->mNumLines; ++i) {
    NonWorkSpan sp;
    NonWorkTbl->VLT_Get_Line(i, &sp);
    Gr_Paint_Rect_Inset({sp.x1, LinesRect.top, sp.x2, LinesRect.bottom}, 1, 1);
  }
}

void cSREDraw::SRE_Draw_vGridLines() {
  if (!Rpt) return;
  for (int16_t g = 1; g <= 3; ++g) {
    const ColBand &b = SRE_Band(g);
    const Rect &cr = ColRect[g - 1];
    if (!b.Shown || SredrawWin_Empty(cr)) continue;
    auto setPen = [&] {
      Gr_Pen_Normal();
      Clip(SredrawWin_Inset(RptRect, GridInset, 0));
      SRE_Set_LineStyle(SRE_Rpt_Pen(), cr.top, 2);
    };
    setPen();
    int64_t x = cr.left - b.ColOffset;
    for (int32_t c = b.FirstCol; c <= b.LastCol;) {
      int32_t num = 0;
      int16_t kind = Rpt->SRpt_Get_ColKind(c, &num);
      if (kind == 1) {
        x += SRE_Col_Wth(c);
        if (x > cr.right - 1) x = cr.right - 1;
        if (Rpt->ShowVertGrid) SRE_Draw_vGridLine(SredrawWin_S16(x), true);
        ++c;
        continue;
      }
      if (kind != 2) break;
      if (Rpt->ShowSchdlVertGrid) {
        if (!Rpt->ShowVertGrid) SRE_Draw_vGridLine(SredrawWin_S16(x), true);
        SRE_Draw_Scale_vGridLines(g);
        setPen();
      }
      x = SchdlRect[g - 1].right - 1;
      if (x >= RptRect.right - 1) break;
      c += Run_Length(Rpt, c, num, b.LastCol);
      if (Rpt->ShowVertGrid || Rpt->ShowSchdlVertGrid) SRE_Draw_vGridLine(SredrawWin_S16(x), true);
    }
  }
}

// The gridlines are clipped to the group's own schedule: a schedule among
// the locked columns keeps its gridlines.
void cSREDraw::SRE_Draw_Scale_vGridLines(int16_t aGroup) {
  cVLT *t = ScalevGridlineTbl[aGroup - 1];
  if (!t) return;
  Clip(SredrawWin_Inset(SchdlRect[aGroup - 1], 1, 1));
  cScaleLineTbl *scale = nullptr;
  int16_t slNum = NilShort;
  for (int32_t i = 1; i <= t->mNumLines; ++i) {
    SchdlGridline e;
    t->VLT_Get_Line(i, &e);
    if (e.Scale != scale || e.SLNum != slNum) {
      ScaleLine *l = e.Scale ? e.Scale->ScaleLineTbl_Get_Line(e.SLNum) : nullptr;
      if (!l) return;
      SRE_Set_LineStyle({l->GridKind, l->GridColor, l->GridWth}, LinesRect.top, 2);
      scale = e.Scale;
      slNum = e.SLNum;
    }
    Line(e.xCoord, LinesRect.top, e.xCoord, LinesRect.bottom - 1);
  }
}

Rect cSREDraw::SRE_Get_CurDate_Rect() {
  Rect r = {0, 0, 0, 0};
  if (!Rpt || !Rpt->SRpt_Has_Schdl()) return r;
  int16_t x = SRE_DateTime_To_X(2, Rpt->CurDate);
  if (x <= NilShort || x >= 0x7FFF) return r;
  int64_t left = x - Rpt->CurDateWth / 2;
  return {SredrawWin_S16(left), SredrawWin_S16(LinesRect.top + 1), SredrawWin_S16(left + Rpt->CurDateWth), SredrawWin_S16(LinesRect.bottom - 1)};
}

void cSREDraw::SRE_Draw_CurDate() {
  if (!Rpt || !Rpt->ShowCurDate) return;
  Clip(SredrawWin_Inset(SchdlRect[1], 1, 1));
  Gr_Pen_Normal();
  Gr_Set_Color_Index(static_cast<int32_t>(Rpt->CurDateColor & 0x0F));
  Gr_Set_Pat(Rpt->CurDatePat);
  Rect r = SRE_Get_CurDate_Rect();
  if (!SredrawWin_Empty(r)) Gr_Paint_Rect(r);
}

void cSREDraw::SRE_Draw_hGridLines() {
  const LinesBand &ln = vView.Lines;
  if (!Rpt || !ln.Shown || ln.TopLine < 1 || !SRE_In_UpdateRgn(LinesRect)) return;
  Gr_Pen_Normal();
  Clip(SredrawWin_Inset(LinesRect, 0, GridInset));
  SRE_Set_LineStyle(SRE_Rpt_Pen(), LinesRect.left, 1);
  const Rect &s = SchdlRect[1];
  int16_t x[4];
  bool draw[3];
  if (SredrawWin_Empty(s)) {
    x[0] = LinesRect.left;
    x[1] = x[2] = x[3] = SredrawWin_S16(LinesRect.right - 1);
    draw[0] = Rpt->ShowHorzGrid;
    draw[1] = draw[2] = false;
  } else {
    x[0] = LinesRect.left;
    x[1] = s.left;
    x[2] = SredrawWin_S16(s.right - 1);
    x[3] = SredrawWin_S16(LinesRect.right - 1);
    draw[0] = Rpt->ShowHorzGrid && x[0] < x[1];
    draw[1] = Rpt->ShowSchdlHorzGrid;
    draw[2] = Rpt->ShowHorzGrid && x[2] < x[3];
  }
  int64_t y = LinesRect.top - ln.LineOffset;
  auto segments = [&](int32_t aLine) {
    for (int16_t k = 0; k < 3; ++k) {
      int16_t x2 = k == 0 && SredrawWin_Empty(s) ? x[3] : x[k + 1];
      SRE_Draw_HLine(aLine, x[k], SredrawWin_S16(y), x2, SredrawWin_S16(y), static_cast<int16_t>(k + 1), draw[k]);
    }
  };
  if (GridInset) segments(ln.TopLine);
  for (int32_t line = ln.TopLine; line <= ln.LastLine; ++line) {
    y += SRE_Get_LineHth(line);
    if (y >= LinesRect.bottom - 1) break;
    segments(line);
  }
}

// ---- headings --------------------------------------------------------------------------

void cSREDraw::SRE_Draw_Headings(bool aTop) {
  const HdgBand &band = aTop ? vView.Top : vView.Bot;
  const Rect &hr = HdgRect[aTop ? 0 : 1];
  if (!Rpt || !band.Shown) return;
  for (int16_t g = 1; g <= 3; ++g) {
    const ColBand &b = SRE_Band(g);
    const Rect &cr = ColRect[g - 1];
    Rect hdg = {cr.left, hr.top, cr.right, hr.bottom};
    if (!b.Shown || SredrawWin_Empty(hdg) || !SRE_In_UpdateRgn(hdg)) continue;
    Gr_Pen_Normal();
    Clip(aTop ? hdg : cr);
    // A bottom that shows the top's scale lines is the top heading's height.
    int64_t left = cr.left - b.ColOffset, top = hr.top - band.HdgOffset;
    int64_t bottom = top + (aTop ? Rpt->TopScaleHth : Rpt->SRpt_Get_BotBandHth()) + 1;
    for (int32_t c = b.FirstCol; c <= b.LastCol && left < cr.right;) {
      int32_t num = 0, right = 0;
      int16_t kind = Rpt->SRpt_Get_ColKind(c, &num);
      if (kind == 1) {
        right = static_cast<int32_t>(left + SRE_Col_Wth(c) + 1);
        if (!aTop) {
          SRE_Draw_ColSum(num, {SredrawWin_S16(left), SredrawWin_S16(top), SredrawWin_S16(right), SredrawWin_S16(bottom)}, hdg);
          Clip(cr);
        } else {
          cStr title;
          Rpt->SRpt_Get_DisCol_Title(num, &title);
          TInfo ti = TInfo_From_Stored(Rpt->SRpt_Get_Col_TInfo(num));
          EInfo ei = EInfo_Make(ti, 0, 2, 1, 0, true, true, TE_Screen_Measure());
          ei.EMaxLen = TE_Max_Len;
          Rect cell = {SredrawWin_S16(left), SredrawWin_S16(top), SredrawWin_S16(right), SredrawWin_S16(bottom)};
          TE_Draw_Text(ti, ei, cell, hdg, &title, false);
        }
        ++c;
      } else if (kind == 2) {
        SRE_Draw_Scale(g, aTop);
        right = SchdlRect[g - 1].right;
        c += Run_Length(Rpt, c, num, b.LastCol);
        Gr_Pen_Normal();
        Clip(aTop ? hdg : cr);
      } else {
        break;
      }
      left = right - 1;
    }
  }
}

void cSREDraw::SRE_Draw_Scale(int16_t aGroup, bool aTop) {
  const Rect &s = SchdlRect[aGroup - 1];
  Rect band = aTop ? Rect{s.left, s.top, s.right, HdgRect[0].bottom} : Rect{s.left, HdgRect[1].top, s.right, s.bottom};
  if (SredrawWin_Empty(band) || !SRE_In_UpdateRgn(band)) return;
  Clip(band);
  cScaleLineTbl *tbl = aTop ? Rpt->SRpt_Get_TopLineTbl() : Rpt->SRpt_Get_BotLineTbl();
  if (!tbl) return;
  if (aTop && !Rpt->ShowVertGrid && !Rpt->ShowSchdlVertGrid) {
    for (int32_t i = 1; i <= tbl->ScaleLineTbl_Get_NumLines(); ++i) {
      ScaleLine *l = tbl->ScaleLineTbl_Get_Line(i);
      if (!l || !l->ShowSep) continue;
      SRE_Set_LineStyle(SRE_Rpt_Pen(), band.left, 2);
      Line(band.left, HdgRect[0].top, band.left, HdgRect[0].bottom - 1);
      Line(band.right - 1, HdgRect[0].top, band.right - 1, HdgRect[0].bottom - 1);
      break;
    }
  }
  SRE_Set_LineStyle(SRE_Rpt_Pen(), band.left, 1);
  ScaleArgs a = {this, Rpt, band, s.right, SchdlCol[aGroup - 1], aTop, (DrawFlags & 0x100) != 0};
  int16_t dy = aTop ? vView.Top.HdgOffset : vView.Bot.HdgOffset, dx = SchdlOffset[aGroup - 1];
  if (aTop) {
    Rpt->SRpt_Walk_TopScale(Draw_Separator, band, &a, dx, dy, 0);
    Rpt->SRpt_Walk_TopScale(Draw_Period_Edges, band, &a, dx, dy, 0);
    Rpt->SRpt_Walk_TopScale(Draw_Labels, band, &a, dx, dy, 0);
  } else {
    Rpt->SRpt_Walk_BotScale(Draw_Separator, band, &a, dx, dy, 0);
    Rpt->SRpt_Walk_BotScale(Draw_Period_Edges, band, &a, dx, dy, 0);
    Rpt->SRpt_Walk_BotScale(Draw_Labels, band, &a, dx, dy, 0);
  }
}

void SRE_Set_ColSum_Drawn_Proc(ColSumDrawnProc aProc) { gColSumDrawn = aProc; }

// One line a summary, top to bottom in the column's order: the value by the
// style's alignment alone, or a label at the left and the value at the right,
// the label as long as the mode allows and the cell has room for.
void cSREDraw::SRE_Draw_ColSum(int32_t aPos, const Rect &aCell, const Rect &aClip) {
  cColSum *cs = Rpt->ColSum;
  uint16_t id = Rpt->SRpt_Get_ColID(aPos);
  if (!cs || !id || !cs->ColSum_Has_Entry(id)) return;
  Rect cell = SredrawWin_Sect(SredrawWin_Inset(aCell, 1, 1), aClip);
  if (cell.right - cell.left < 2) return;
  Clip(cell);
  TStyle stl = cs->ColSum_Get_TInfo(id);
  TInfo ti = TInfo_From_Stored(stl);
  Gr_Set_Text_Font(ti.TFont, ti.TSize, static_cast<uint8_t>(ti.TStyle), false);
  Gr_Set_Color_Index(static_cast<int32_t>(RptStl_Color(stl) & 0x0F));
  GrFontInfo fi;
  int16_t lineH = Gr_Get_Font_Info(&fi);
  if (lineH <= 0) return;
  int16_t mode = cs->ColSum_Get_LabelMode(id);
  int64_t y = aCell.top;
  for (int16_t k = 1; k <= 6 && y < cell.bottom; ++k) {
    int16_t stat = cColSum::ColSum_Get_Stat_At(id, k);
    if (stat < Stat_Count || stat > Stat_StdDev || !cs->ColSum_Is_Shown(id, stat)) continue;
    cStr value, labels[3];
    cs->ColSum_Get_Text(id, stat, &value);
    if (gColSumDrawn) gColSumDrawn(id, stat, value);
    int32_t vw = Str_Get_Width(&value), lw[3];
    for (int16_t lv = 0; lv < 3; ++lv) {
      labels[lv].Str_Get_ResStr(FormList_SumLabels, static_cast<int16_t>(lv * 6 + stat));
      lw[lv] = labels[lv].mLen ? Str_Get_Width(&labels[lv]) : 0x3FFFFFFF;
    }
    int16_t base = SredrawWin_S16(y + 1 + fi.mAscent);
    if (mode >= 1 && mode <= 3) {
      int16_t lv = ColSum_Label_Level(mode, aCell.right - aCell.left - 2, vw, lw);
      if (lv) Str_Draw(&labels[lv - 1], SredrawWin_S16(aCell.left + 1), base);
      Str_Draw(&value, SredrawWin_S16(aCell.right - 1 - vw), base);
    } else {
      Str_Draw(&value, Str_Calc_Align_X(&value, RptStl_Align(stl), aCell.left, aCell.right), base);
    }
    y += lineH;
  }
}

// ---- row numbers -----------------------------------------------------------------------

void cSREDraw::SRE_Draw_RowNum_Frame(const Rect &aCol) {
  Gr_Pen_Normal();
  Clip(ViewRect);
  Gr_Frame_Rect(aCol);
  if (!vView.Lines.Shown) return;
  // The report's double separators above and below the lines go on across
  // the column, only where the report draws them: without a heading the
  // lines meet the frame, and the border band beyond stays empty.
  auto pair = [&](int64_t y1, int64_t y2) {
    Line(aCol.left, y1, aCol.right - 1, y1);
    Line(aCol.left, y2, aCol.right - 1, y2);
  };
  if (vView.Top.Shown && vView.Top.SepShown) pair(LinesRect.top - 2, LinesRect.top);
  const HdgBand &below = vView.Sums.Shown ? vView.Sums : vView.Bot;
  if (below.Shown && below.SepShown) pair(LinesRect.bottom - 1, LinesRect.bottom + 1);
}

void cSREDraw::SRE_Draw_RowNums() {
  if (!hView.RowNums || !Rpt) return;
  int16_t w = SRE_Get_RowNumWth();
  Rect col = {SredrawWin_S16(RptRect.left - w), RptRect.top, RptRect.left, RptRect.bottom};
  SRE_Draw_RowNum_Frame(col);
  const LinesBand &ln = vView.Lines;
  if (!ln.Shown || ln.TopLine < 1) return;
  Gr_Set_Text_Font(0, 10, 1, false);
  Gr_Set_Color_Index(0);
  Rect lim = {col.left, LinesRect.top, col.right, LinesRect.bottom};
  int64_t y = LinesRect.top - ln.LineOffset;
  for (int32_t line = ln.TopLine; line <= ln.LastLine && y < LinesRect.bottom; ++line) {
    Rect cell = {col.left, SredrawWin_S16(y), col.right, SredrawWin_S16(y + SRE_Get_LineHth(line) + 1)};
    Clip(SredrawWin_Inset(SredrawWin_Sect(cell, lim), 1, 1));
    char digits[16];
    snprintf(digits, sizeof digits, "%ld", static_cast<long>(line));
    cStr num(digits);
    int16_t tx = 0, ty = 0;
    Str_Calc_Center_Point(&num, cell, &tx, &ty);
    Str_Draw(&num, tx, ty);
    if (cell.bottom - 1 < LinesRect.bottom - 1) {
      Clip(SredrawWin_Sect(cell, lim));
      SRE_Set_LineStyle(SRE_Rpt_Pen(), col.left, 1);
      Line(col.left, cell.bottom - 1, col.right - 1, cell.bottom - 1);
      Gr_Pen_Normal();
      Gr_Set_Color_Index(0);
    }
    y = cell.bottom - 1;
  }
  SRE_Draw_RowNum_Frame(col);
}

// ---- cells -----------------------------------------------------------------------------

void cSREDraw::SRE_Draw_Cells() {
  const LinesBand &ln = vView.Lines;
  if (!Rpt || !ln.Shown || FirstDrawLine < 1) return;
  Gr_Pen_Normal();
  int64_t y = FirstDrawY;
  for (int32_t line = FirstDrawLine; line <= ln.BotLine && y < LinesRect.bottom; ++line) {
    int64_t bottom = y + SRE_Get_LineHth(line) + 1, top = y + GridInset;
    for (int16_t g = 1; g <= 3; ++g) {
      const ColBand &b = SRE_Band(g);
      const Rect &cr = ColRect[g - 1];
      if (!b.Shown || SredrawWin_Empty(cr)) continue;
      Rect clip = {cr.left, LinesRect.top, cr.right, LinesRect.bottom};
      int64_t x = cr.left - b.ColOffset;
      for (int32_t c = b.FirstCol; c <= b.LastCol && x < cr.right;) {
        int32_t num = 0;
        int64_t right;
        int16_t kind = Rpt->SRpt_Get_ColKind(c, &num);
        if (kind == 1) {
          right = x + SRE_Col_Wth(c) + 1;
          if (line >= ln.TopLine)
            SRE_Draw_Cell(g, c, num, line, {SredrawWin_S16(x + GridInset), SredrawWin_S16(top), SredrawWin_S16(right), SredrawWin_S16(bottom)}, clip);
          ++c;
        } else if (kind == 2) {
          const Rect &s = SchdlRect[g - 1];
          Clip(clip);
          SRE_Draw_SchdlLine(g, line, {SredrawWin_S16(s.left + GridInset), SredrawWin_S16(top), s.right, SredrawWin_S16(bottom)});
          right = s.right;
          c += Run_Length(Rpt, c, num, b.LastCol);
        } else {
          break;
        }
        x = right - 1;
      }
    }
    y = bottom - 1;
  }
}

void cSREDraw::SRE_Draw_Cell(int16_t, int32_t aViewCol, int32_t aPos, int32_t aLine, const Rect &aCell,
                             const Rect &aClip) {
  uint16_t rec = SRE_Get_RecID(aLine);
  ColRec *c = rec && Rpt ? Rpt->SRpt_Get_Col(aPos) : nullptr;
  cDB *db = Rpt ? Rpt->mDB : nullptr;
  if (!c || !db || !db->DB_Get_Fld(c->FileID, c->FldID)) return;
  Rect clip = SredrawWin_Sect(aClip, aCell);
  Clip(clip);
  Gr_Pen_Normal();
  TStyle stl = Rpt->SRpt_Get_Col_DataTInfo(aPos);
  if (c->FileID == Rpt->mBaseFileID) {
    if (SRE_Edited_CellLine(aLine, aViewCol) >= 0) return;
    SRE_Draw_Cell_Text(stl, aCell, clip, c->FileID, c->FldID, rec, aLine, aPos);
    return;
  }
  cVLT *list = VLT_New(new cVLT, 4);
  if (!list) return;
  Rpt->SRpt_Get_Col_RecID(aLine, Rpt->SRpt_Get_ColID(aPos), list);
  int16_t spacing = RptMsr_Get()->Msr_Line_Hth(stl);
  int32_t edited = SRE_Edited_CellLine(aLine, aViewCol);
  Rect r = aCell;
  r.top = SredrawWin_S16(SRE_Align_CellLines(aLine, aViewCol, aCell.top, aCell.bottom));
  for (int32_t i = 1; i <= list->mNumLines && r.top < aCell.bottom; ++i) {
    uint32_t id = 0;
    list->VLT_Get_Line(i, &id);
    r.bottom = SredrawWin_S16(r.top + spacing + 2);
    if (i != edited) SRE_Draw_Cell_Text(stl, r, SredrawWin_Sect(clip, r), c->FileID, c->FldID, static_cast<uint16_t>(id), 0, aPos);
    Clip(clip);
    r.top = SredrawWin_S16(r.bottom - 2);
  }
  Disp_Obj(list);
}

// On screen the open cell editor shows its value: the cell line it is
// open on (0 for a single value), or -1 when it is not in this cell.
int32_t cSREDraw::SRE_Edited_CellLine(int32_t aLine, int32_t aViewCol) {
  int32_t line = 0, col = 0;
  if ((DrawFlags & SREDraw_NoSel) || SelType != 7 || !SRE_Get_First_Sel(7, 1, &line, &col)) return -1;
  return line == aLine && col == aViewCol ? SelCellLNum : -1;
}

// aLine 0: a linked record's value, which no cell-text hook adjusts.
void cSREDraw::SRE_Draw_Cell_Text(const TStyle &aStl, const Rect &aCell, const Rect &aClip, uint16_t aFileID,
                                  uint16_t aFldID, uint16_t aRecID, int32_t aLine, int32_t aPos) {
  cDB *db = Rpt->mDB;
  cFld *fld = db->DB_Get_Fld(aFileID, aFldID);
  ColRec *c = Rpt->SRpt_Get_Col(aPos);
  if (!fld || !c) return;
  Rect r = aCell;
  if (aLine) SRE_Adjust_Cell_TextRect(&r, aLine, aPos);
  FldFmt fmt;
  memcpy(&fmt, c->ValFmt, sizeof fmt);
  cStr text;
  db->DB_Get_FldVal_Str(aFileID, aFileID, aFldID, aRecID, &fmt, &text);
  TInfo ti = TInfo_From_Stored(aStl);
  // The layout the cell's editor takes, so the text stays put as it opens.
  EInfo ei = Rpt->SRpt_Get_Col_EInfo(aStl, fld);
  ei.EMaxLen = TE_Max_Len;
  if (ei.BrkType > 0)
    TE_Draw_Text(ti, ei, r, aClip, &text, false);
  else
    TInfo_Draw_String(ti, ei.EInset, ei.EBaseline, r, aClip, &text);
}

// ---- the sheet ------------------------------------------------------------------------

void cSREDraw::SRE_Draw_HeaderFooter(const Rect &aPaper, const Rect &aUsable, const Rect &aPage) {
  auto *h = Rpt ? dynamic_cast<cHdrFtr *>(Rpt->HdrFtr) : nullptr;
  if (!h) return;
  Gr_Pen_Normal();
  Clip(aPaper);
  h->HdrFtr_Draw(aPaper, aUsable, aPage);
}

int16_t cSREDraw::SRptView_Get_NumPrintPages() {
  int32_t n = SRE_Get_NumPrintPages();
  return static_cast<int16_t>(n > 0x7FFF ? 0x7FFF : n);
}

// ---- the frame and the lock lines ------------------------------------------------------

void cSREDraw::SRE_Draw_Rpt_Frame() {
  Gr_Pen_Normal();
  Clip(ViewRect);
  const Rect &r = RptRect;
  if (SredrawWin_Empty(r)) return;
  if (vView.StartEdge && vView.EndEdge && hView.StartEdge && hView.EndEdge) {
    Gr_Frame_Rect(r);
  } else {
    Bug_Str_Long("Drawing Lines - Bot = ", vView.EndEdge);
    if (vView.StartEdge) Line(r.left, r.top, r.right - 1, r.top);
    if (vView.EndEdge) Line(r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
    if (hView.StartEdge) Line(r.left, r.top, r.left, r.bottom - 1);
    if (hView.EndEdge) Line(r.right - 1, r.top, r.right - 1, r.bottom - 1);
  }
  auto pair = [&](int64_t y1, int64_t y2) {
    Line(r.left, y1, r.right - 1, y1);
    Line(r.left, y2, r.right - 1, y2);
  };
  if (vView.Top.Shown && vView.Top.SepShown) pair(HdgRect[0].bottom - 1, HdgRect[0].bottom + 1);
  if (vView.Bot.Shown && vView.Bot.SepShown) pair(HdgRect[1].top, HdgRect[1].top - 2);
  if (vView.Sums.Shown && vView.Sums.SepShown) pair(HdgRect[2].top, HdgRect[2].top - 2);
}

void cSREDraw::SRE_Draw_Lock_Lines() {
  Gr_Pen_Normal();
  Clip(RptRect);
  if (hView.LLck.Shown) Line(ColRect[0].right - 1, HdgRect[0].top, ColRect[0].right - 1, HdgRect[0].bottom - 1);
  if (hView.RLck.Shown) Line(ColRect[2].left, HdgRect[0].top, ColRect[2].left, HdgRect[0].bottom - 1);
}

// ---- the selection's highlight ---------------------------------------------------------

Rect cSREDraw::SRE_Get_Cell_Rect(int32_t aLine, int32_t aViewCol) {
  Rect none = {0, 0, 0, 0};
  int32_t pos = 0;
  if (!Rpt || !ColsTbl || Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1 || pos > ColsTbl->mNumLines) return none;
  int16_t top = SRE_Get_LineTop(aLine), next = SRE_Get_LineTop(aLine + 1);
  ColEdges e;
  ColsTbl->VLT_Get_Line(pos, &e);
  if (top == NilShort || next == NilShort || e.Left == NilShort) return none;
  Rect cell = {e.Left, top, e.Right, SredrawWin_S16(next + 1)};
  for (int16_t g = 1; g <= 3; ++g) {
    const ColBand &b = SRE_Band(g);
    if (b.Shown && aViewCol >= b.FirstCol && aViewCol <= b.LastCol) return SredrawWin_Sect(cell, SredrawWin_Sect(ColRect[g - 1], LinesRect));
  }
  return none;
}

void cSREDraw::SRE_Hilite_Sel_Rect(int16_t aSelType, int16_t aGroup, const SelEntry &aEntry) {
  Rect r = SRE_Get_Sel_Rect(aSelType, aGroup, aEntry.LineNum, aEntry.ColNum, SelCellLNum, Rect{}, true, true, true);
  if (!SredrawWin_Empty(r)) Gr_Invert_Rect(r);
}

void cSREDraw::SRE_Invert_Sel_Tbl_Line(const SelEntry &aEntry) {
  if (!Rpt) return;
  Gr_Pen_Normal();
  switch (SelType) {
    case 1:
      Clip(ViewRect);
      SRE_Hilite_Sel_Rect(SelType, 0, aEntry);
      break;
    case 3:
    case 4: {
      Clip(ViewRect);
      bool alsoBot = SelType == 3 && Rpt->ShowColSums && Rpt->BotScaleSameAsTop;
      for (int16_t g = 1; g <= 3; ++g) {
        if (SredrawWin_Empty(SchdlRect[g - 1])) continue;
        SRE_Hilite_Sel_Rect(SelType, g, aEntry);
        if (alsoBot) SRE_Hilite_Sel_Rect(4, g, aEntry);
      }
      break;
    }
    case 5:
    case 6: {
      Clip(SredrawWin_Inset(LinesRect, 1, 1));
      Rect r = SRE_Get_Sel_Rect(SelType, 0, aEntry.LineNum, SelType == 6 ? aEntry.ColNum : 0, 0, Rect{}, true,
                                true, false);
      if (!SredrawWin_Empty(r)) Gr_XOR_Frame_Rect(r, 1);
      break;
    }
    case 8: Bug_Str("SRE_Invert_Sel_Tbl_Line"); break;
    case 11:
    case 13: {
      Clip(ViewRect);
      Rect r = SRE_Sums_Sel_Rect(SelType, aEntry);
      if (!SredrawWin_Empty(r)) Gr_Invert_Rect(r);
      break;
    }
    default: break;   // the open editor shows the edited element
  }
}

Rect cSREDraw::SRE_Sums_Sel_Rect(int16_t aSelType, const SelEntry &aEntry) {
  Rect r = {0, 0, 0, 0};
  if (!Rpt) return r;
  if (aSelType == 11) {
    cTimePerSum *t = Rpt->TimePerSum;
    if (!t || !Rpt->SRpt_Has_TimePerSums()) return r;
    t->TimePerSum_Set_Rects(*this);
    if (!t->TimePerSum_Get_Part_Rect(11, aEntry.LineNum, 0, true, &r)) return Rect{0, 0, 0, 0};
    return r;
  }
  if (aSelType != 13 || !vView.Bot.Shown) return r;
  r = SRE_Get_Sel_Rect(1, 0, 0, aEntry.ColNum, 0, Rect{}, true, true, true);
  if (SredrawWin_Empty(r)) return r;
  r.top = SredrawWin_S16(HdgRect[1].top + 1);
  r.bottom = SredrawWin_S16(HdgRect[1].bottom - 1);
  return SredrawWin_Empty(r) ? Rect{0, 0, 0, 0} : r;
}

void cSREDraw::SRE_Draw_Sel() {
  for (int32_t i = 1; i <= SRE_Num_Sel(); ++i) SRE_Invert_Sel_Tbl_Line(SRE_Get_Sel(i));
}
