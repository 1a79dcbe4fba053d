// The action-column strip's drawing (see actncoldraw.h).
#include "actncoldraw.h"

#include <string>

#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"

namespace {

bool ActncoldrawWin_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }

Rect ActncoldrawWin_Sect(const Rect &a, const Rect &b) {
  Rect r = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
            a.bottom < b.bottom ? a.bottom : b.bottom};
  return ActncoldrawWin_Empty(r) ? Rect{0, 0, 0, 0} : r;
}

int16_t ActncoldrawWin_S16(int64_t v) { return SRE_Clamp16(v); }

}  // namespace

void cActnColDraw::ActnCol_Draw_Cell(const Rect &aCell, int32_t aLine, int16_t aType) {
  if (aType != 1) return;
  Gr_Set_Text_Font(0, 10, 0, false);
  Gr_Set_Color_Index(0);
  cStr num(std::to_string(aLine).c_str());
  Str_Draw(&num, Str_Calc_Align_X(&num, 0, aCell.left, aCell.right), Str_Calc_Baseline(1, aCell));
}

void cActnColDraw::ActnCol_Draw_Frame(cSREDraw &v) {
  const Rect &r = ActnColRect;
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
  Gr_Frame_Rect(r);
  auto pair = [&](int64_t y1, int64_t y2) {
    Gr_Draw_Line(r.left, ActncoldrawWin_S16(y1), ActncoldrawWin_S16(r.right - 1), ActncoldrawWin_S16(y1));
    Gr_Draw_Line(r.left, ActncoldrawWin_S16(y2), ActncoldrawWin_S16(r.right - 1), ActncoldrawWin_S16(y2));
  };
  if (v.vView.Top.Shown) pair(TopHdgRect.bottom - 1, TopHdgRect.bottom + 1);
  if (v.vView.Sums.Shown) pair(SumsHdgRect.top, SumsHdgRect.top - 2);
  if (v.vView.Bot.Shown) pair(BotHdgRect.top, BotHdgRect.top - 2);
}

void cActnColDraw::ActnCol_Draw(cSREDraw &v) {
  if (!SRE || !Visible || ActncoldrawWin_Empty(ActnColRect) || !v.SRE_In_UpdateRgn(ActnColRect) || !v.Rpt) return;
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(ActnColRect, false);
  Gr_Erase_Rect(ActnColRect);
  ActnCol_Draw_Frame(v);
  // The columns' right edges in the gridline pen.
  Gr_Set_Clip_Rect(ActnColRect, false);
  v.SRE_Set_LineStyle(v.SRE_Rpt_Pen(), ActnRect.top, 2);
  int32_t x = ActnRect.left;
  for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
    ActnColRec rec = {};
    ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec);
    x += rec.Wth;
    Gr_Draw_Pat_Line(ActncoldrawWin_S16(x), ActnRect.top, ActncoldrawWin_S16(x), ActncoldrawWin_S16(ActnRect.bottom - 1));
  }
  int32_t first, last;
  ActnCol_Get_Visible_Lines(&first, &last);
  if (v.vView.Lines.Shown && v.Rpt->ShowHorzGrid && v.SRE_In_UpdateRgn(ActnRect)) {
    Gr_Set_Clip_Rect(ActnRect, false);
    v.SRE_Set_LineStyle(v.SRE_Rpt_Pen(), ActnRect.left, 1);
    int32_t t, b;
    if (v.GridInset && ActnCol_Get_Line_Span(first, &t, &b))
      Gr_Draw_Pat_Line(ActnRect.left, ActncoldrawWin_S16(t - v.GridInset), ActncoldrawWin_S16(ActnRect.right - 1), ActncoldrawWin_S16(t - v.GridInset));
    for (int32_t l = first; l <= last; ++l) {
      if (!ActnCol_Get_Line_Span(l, &t, &b) || b - 1 > ActnRect.bottom - 1) break;
      Gr_Draw_Pat_Line(ActnRect.left, ActncoldrawWin_S16(b - 1), ActncoldrawWin_S16(ActnRect.right - 1), ActncoldrawWin_S16(b - 1));
    }
  }
  if (v.vView.Top.Shown && !ActncoldrawWin_Empty(TopHdgRect) && v.SRE_In_UpdateRgn(TopHdgRect)) {
    for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
      ActnColRec rec = {};
      Rect cell;
      int16_t icon = 0;
      if (ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec) && ActnCol_Get_Hdg_Rect(p, &cell) &&
          ActnCol_Get_Icon(rec.ActnType, &icon)) {
        Gr_Set_Clip_Rect(ActncoldrawWin_Sect(cell, TopHdgRect), false);
        ActnCol_Draw_Icon(cell, icon);
      }
    }
  }
  for (int32_t l = first; l <= last; ++l)
    for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
      Rect cell;
      ActnColRec rec = {};
      if (!ActnCol_Get_Cell_Rect(l, p, &cell) || !ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec)) continue;
      Rect in = ActncoldrawWin_Sect(cell, ActnRect);
      in = {int16_t(in.left + 1), int16_t(in.top + 1), int16_t(in.right - 1), int16_t(in.bottom - 1)};
      if (ActncoldrawWin_Empty(in) || !v.SRE_In_UpdateRgn(cell)) continue;
      Gr_Pen_Normal();
      Gr_Set_Clip_Rect(in, false);
      ActnCol_Draw_Cell(cell, l, rec.ActnType);
    }
  ActnCol_Draw_Frame(v);
}

void cActnColDraw::ActnCol_Hilite_Selectors(int32_t aLine) {
  for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
    ActnColRec rec = {};
    Rect cell;
    if (!ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec) || rec.ActnType != 1 || !ActnCol_Get_Cell_Rect(aLine, p, &cell))
      continue;
    Rect in = ActncoldrawWin_Sect(cell, ActnRect);
    in = {int16_t(in.left + 1), int16_t(in.top + 1), int16_t(in.right - 1), int16_t(in.bottom - 1)};
    if (ActncoldrawWin_Empty(in)) continue;
    Gr_Set_Clip_Rect(ActnRect, false);
    Gr_Invert_Rect(in);
  }
}
