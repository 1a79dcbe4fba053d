// Drawing of the sums (see sumsdraw.h).
#include "sumsdraw.h"

#include "colsum.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "te.h"
#include "teinfo.h"
#include "timepersum.h"

namespace {

bool SumsdrawWin_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }

Rect SumsdrawWin_Sect(const Rect &a, const Rect &b) {
  Rect r = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
            a.bottom < b.bottom ? a.bottom : b.bottom};
  return SumsdrawWin_Empty(r) ? Rect{0, 0, 0, 0} : r;
}

Rect SumsdrawWin_Inset(const Rect &r, int16_t d) {
  return {int16_t(r.left + d), int16_t(r.top + d), int16_t(r.right - d), int16_t(r.bottom - d)};
}

int16_t SumsdrawWin_S16(int64_t v) { return SRE_Clamp16(v); }

// The font of a stored style made current; its line height.
int16_t Use_Font(const TStyle &aStl) {
  TInfo ti = TInfo_From_Stored(aStl);
  Gr_Set_Text_Font(ti.TFont, ti.TSize, static_cast<uint8_t>(ti.TStyle), false);
  Gr_Set_Color_Index(static_cast<int32_t>(RptStl_Color(aStl) & 0x0F));
  GrFontInfo fi;
  return Gr_Get_Font_Info(&fi);
}

// Draws every item's value of one period.
class cSumPeriodDraw : public c_TimePerSumItr {
 public:
  cSREDraw *View = nullptr;
  Rect Strip = {};        // the row's strip inset by one pixel
  int16_t LineHth = 0;
  int32_t LabelRoom = 0;
  bool Started = false;
  int32_t PrevX = 0, PrevY = 0;

  bool Iterator_Do() override {
    Rect per = SumsdrawWin_Sect(SumsdrawWin_Inset(PerRect, 1), Strip);
    for (int32_t i = 1; i <= NumItems; ++i) Draw_Item(i, per);
    Started = true;
    return true;
  }

 private:
  void Draw_Item(int32_t aItem, const Rect &aPer) {
    TimePerSumItem *it = Row->TimePerSumRow_Get_Item(aItem);
    if (!it) return;
    if (aItem == 1) {
      Gr_Set_Clip_Rect(Strip, false);
      View->SRE_Set_LineStyle(View->SRE_Rpt_Pen(), Strip.top, 1);
      Gr_Draw_Pat_Line(SumsdrawWin_S16(PerRect.right - 1), Strip.top, SumsdrawWin_S16(PerRect.right - 1), SumsdrawWin_S16(Strip.bottom - 1));
    }
    if (SumsdrawWin_Empty(aPer)) return;
    double v = Row->TimePerSumRow_Get_Value(aItem, Period);
    int16_t kind = it->DisplayKind;
    if (kind == 0) {
      Draw_Text_Item(aItem, aPer, v);
      return;
    }
    SumBarFrame f = TimePerSum_Bar_Frame(Strip, Centred != 0, LabelRoom);
    int32_t hth = TimePerSum_Scaled_Hth(v, MaxVal, f.Avail);   // the row's scale, taken once a walk
    int32_t pen = static_cast<int32_t>(it->PenWth / 100);
    Gr_Set_Clip_Rect(aPer, false);
    if (kind == 1 || kind == 3) {
      Rect bar = TimePerSum_Bar_Rect(f, hth, aPer.left, aPer.right);
      if (!SumsdrawWin_Empty(bar)) {
        Gr_Pen_Normal();
        Gr_Set_Pat(it->FillPat);
        Gr_Set_Color_Index(static_cast<int32_t>(it->FillColor));
        Gr_Paint_Rect(bar);
        if (pen > 0) {
          Gr_Pen_Normal();
          Gr_Set_Pen_Size(static_cast<int16_t>(pen));
          Gr_Set_Color_Index(static_cast<int32_t>(it->FrameColor));
          Gr_Frame_Rect(bar);
        }
      }
      if (kind == 3 && v != NilDouble) {
        int32_t y = hth < 0 ? bar.bottom + LineHth : (hth > 0 ? bar.top : f.Base) - 2;
        Draw_Value(aItem, aPer, 0, y);
      }
    } else if (kind == 2 || kind == 4) {
      int32_t x = (PerRect.left + PerRect.right) / 2, y = f.Base - hth;
      if (Started) {
        Gr_Set_Clip_Rect(Strip, false);
        Gr_Pen_Normal();
        Gr_Set_Pen_Size(static_cast<int16_t>(pen > 0 ? pen : 1));
        Gr_Set_Color_Index(static_cast<int32_t>(it->FillColor));
        Gr_Draw_Line(SumsdrawWin_S16(PrevX), SumsdrawWin_S16(PrevY), SumsdrawWin_S16(x), SumsdrawWin_S16(y));
        Gr_Set_Clip_Rect(aPer, false);
      }
      if (aItem == 1) PrevX = x, PrevY = y;
      if (kind == 4 && v != NilDouble) Draw_Value(aItem, aPer, 0, y - pen - 2);
    }
    if (Centred) {
      Gr_Pen_Normal();
      Gr_Draw_Line(aPer.left, SumsdrawWin_S16(f.Base), SumsdrawWin_S16(aPer.right - 1), SumsdrawWin_S16(f.Base));
    }
  }

  void Draw_Value(int32_t aItem, const Rect &aPer, int16_t aAlign, int32_t aBaseline) {
    cStr text;
    Row->TimePerSumRow_Get_Value_Text(aItem, Period, &text);
    if (!text.mLen) return;
    Use_Font(Row->ValTInfo);
    Str_Draw(&text, Str_Calc_Align_X(&text, aAlign, aPer.left, aPer.right), SumsdrawWin_S16(aBaseline));
  }

  // The i-th text item of n, stacked around the alignment's baseline.
  void Draw_Text_Item(int32_t aItem, const Rect &aPer, double aValue) {
    if (aValue == NilDouble) return;
    int32_t n = Row->TimePerSumRow_Count_Text_Items(), i = 0;
    for (int32_t k = 1; k <= aItem; ++k) {
      TimePerSumItem *t = Row->TimePerSumRow_Get_Item(k);
      if (t && t->DisplayKind == 0) ++i;
    }
    Gr_Set_Clip_Rect(aPer, false);
    int16_t t = Use_Font(Row->ValTInfo);
    int16_t valign = RptStl_VAlign(Row->ValTInfo);
    int16_t b = Str_Calc_Baseline(valign, Strip);
    Draw_Value(aItem, aPer, RptStl_Align(Row->ValTInfo), TimePerSum_Stack_Baseline(valign, b, t, i, n));
  }
};

void Draw_Title(cTimePerSum *s, int32_t aRow, int16_t aN) {
  Rect cell;
  TInfo ti;
  EInfo ei;
  if (!TimePerSum_Title_Layout(s, aRow, aN, &cell, &ti, &ei)) return;
  cStr title;
  s->TimePerSum_Get_Title(aRow, aN, &title);
  if (!title.mLen) return;
  Gr_Pen_Normal();
  TE_Draw_Text(ti, ei, cell, cell, &title, false);
}

}  // namespace

bool TimePerSum_Title_Layout(cTimePerSum *aSums, int32_t aRow, int16_t aN, Rect *aRect, TInfo *aTInfo,
                             EInfo *aEInfo) {
  TimePerSumRow *row = aSums ? aSums->TimePerSum_Get_Row(aRow) : nullptr;
  if (!row || (aN != 1 && aN != 3) || !aSums->TimePerSum_Get_Part_Rect(12, aRow, aN, false, aRect)) return false;
  *aTInfo = TInfo_From_Stored(aN == 1 ? row->LTitleTInfo : row->RTitleTInfo);
  *aEInfo = EInfo_Make(*aTInfo, 0, 2, 1, 0, true, true, TE_Screen_Measure());
  aEInfo->EMaxLen = TE_Max_Len;
  return true;
}

SumBarFrame TimePerSum_Bar_Frame(const Rect &aInner, bool aCentred, int32_t aLabelRoom) {
  int32_t h = aInner.bottom - aInner.top;
  SumBarFrame f;
  f.Base = aCentred ? aInner.top + h / 2 : aInner.bottom - 1;
  f.Avail = (aCentred ? h / 2 : h - 1) - aLabelRoom;
  if (f.Avail < 0) f.Avail = 0;
  return f;
}

Rect TimePerSum_Bar_Rect(const SumBarFrame &aFrame, int32_t aHth, int16_t aLeft, int16_t aRight) {
  if (aHth == 0 || aRight <= aLeft) return {0, 0, 0, 0};
  if (aHth > 0) return {aLeft, SumsdrawWin_S16(int64_t(aFrame.Base) - aHth), aRight, SumsdrawWin_S16(int64_t(aFrame.Base) + 1)};
  return {aLeft, SumsdrawWin_S16(int64_t(aFrame.Base) + 1), aRight, SumsdrawWin_S16(int64_t(aFrame.Base) + 1 - aHth)};
}

void TimePerSum_Draw(cSREDraw &aView, cTimePerSum *s) {
  if (!s || !aView.Rpt || !aView.Rpt->SRpt_Has_TimePerSums()) return;
  s->TimePerSum_Set_Rects(aView);
  s->Dirty = 0;
  if (SumsdrawWin_Empty(s->EnclR) || !aView.SRE_In_UpdateRgn(s->EnclR)) return;
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(s->EnclR, false);
  const Rect &e = s->EnclR;
  if (!SumsdrawWin_Empty(s->ColR[0])) Gr_Draw_Line(SumsdrawWin_S16(s->ColR[0].right - 1), e.top, SumsdrawWin_S16(s->ColR[0].right - 1), SumsdrawWin_S16(e.bottom - 1));
  if (!SumsdrawWin_Empty(s->ColR[2])) Gr_Draw_Line(s->ColR[2].left, e.top, s->ColR[2].left, SumsdrawWin_S16(e.bottom - 1));
  for (int32_t r = 1; r <= s->TimePerSum_Get_NumRows(); ++r) {
    int32_t top, bot;
    if (!s->TimePerSum_Get_Row_Span(r, &top, &bot)) continue;
    Gr_Set_Clip_Rect(e, false);
    aView.SRE_Set_LineStyle(aView.SRE_Rpt_Pen(), e.left, 2);
    if (r < s->TimePerSum_Get_NumRows()) Gr_Draw_Pat_Line(e.left, SumsdrawWin_S16(bot - 1), SumsdrawWin_S16(e.right - 1), SumsdrawWin_S16(bot - 1));
    Draw_Title(s, r, 1);
    Draw_Title(s, r, 3);
  }
  for (int32_t r = 1; r <= s->TimePerSum_Get_NumRows(); ++r) {
    TimePerSumRow *row = s->TimePerSum_Get_Row(r);
    Rect strip;
    if (!row || !s->TimePerSum_Get_Part_Rect(11, r, 0, true, &strip) || !aView.SRE_In_UpdateRgn(strip)) continue;
    cSumPeriodDraw d;
    d.View = &aView;
    d.Strip = strip;
    d.LineHth = Use_Font(row->ValTInfo);
    if (row->TimePerSumRow_Has_Labels()) {
      int32_t pen = 0;
      for (int32_t i = 1; i <= row->TimePerSumRow_Num_Items(); ++i) {
        TimePerSumItem *it = row->TimePerSumRow_Get_Item(i);
        if (it && (it->DisplayKind == 3 || it->DisplayKind == 4) && int32_t(it->PenWth / 100) > pen) pen = int32_t(it->PenWth / 100);
      }
      d.LabelRoom = d.LineHth + pen;
    }
    s->TimePerSum_Walk_Row(r, &d);
  }
}

void ColSum_Draw(cSREDraw &aView, cColSum *aSums) {
  cSRpt *r = aView.Rpt;
  if (!aSums || !r || aSums != r->ColSum || !aView.vView.Bot.Shown || !aView.ColsTbl || !r->ColDisTbl) return;
  const Rect &band = aView.HdgRect[1];
  for (int32_t pos = 1; pos <= r->ColDisTbl->mNumLines && pos <= aView.ColsTbl->mNumLines; ++pos) {
    ColEdges e = {NilShort, NilShort};
    aView.ColsTbl->VLT_Get_Line(pos, &e);
    if (e.Left == NilShort) continue;
    Rect cell = {e.Left, band.top, e.Right, band.bottom};
    if (aView.SRE_In_UpdateRgn(cell)) aView.SRE_Draw_ColSum(pos, cell, aView.ContRect);
  }
}
