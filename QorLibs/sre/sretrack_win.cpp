// The report view's clicks and drags: what each hit kind starts (edge drags
// of headings, columns and scale lines, insertions, selection drags, cell
// editing), the selection drag with its rectangle of lines or cells and its
// scrolling past the lines, column widths dragged or fitted by a double
// click, and the requests of the sums drawn under the columns (see sre.h).
#include "bug.h"
#include "sre.h"
#include "sresbar.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "timepersum.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int32_t kDragScrollStep = 100;

int32_t Dist(int32_t a, int32_t b) { return a > b ? a - b : b - a; }

}  // namespace

void cSRE::SRE_Do_Click(Pt aPt, const HitRec &aRec) {
  switch (aRec.Type) {
    case Hit_HBar:
    case Hit_VBar:
      if (cSRE_SBar *bar = SRE_Bar(aRec.Type == Hit_HBar ? 1 : 2)) bar->SBar_Click(aPt);
      break;
    case Hit_TopHdg_Edge: {
      int16_t h = SRE_Drag_Edge(aPt, 2, Pt{aPt.x, HdgRect[0].top}, 0);
      if (h != NilShort && h != Rpt->TopScaleHth) Rpt->SRpt_Set_TopScaleHth(h, true);
      break;
    }
    case Hit_BotHdg_Edge: {
      int16_t y = SRE_Drag_Edge(aPt, 2, Pt{aPt.x, ViewRect.top}, 0);
      if (y == NilShort) break;
      int16_t h = SRE_Clamp16(int32_t(HdgRect[1].bottom) - (ViewRect.top + y) - 1);
      int16_t was = Rpt->BotScaleSameAsTop ? Rpt->TopScaleHth : Rpt->BotScaleHth;
      if (h == was) break;
      if (Rpt->BotScaleSameAsTop) Rpt->SRpt_Set_TopScaleHth(h, true);
      else Rpt->SRpt_Set_BotScaleHth(h, true);
      break;
    }
    case Hit_Col_Edge: SRE_Track_ColWth(aPt, aRec); break;
    case Hit_TopScaleLine_Edge: SRE_Track_TopScaleHth(aPt, aRec); break;
    case Hit_BotScaleLine_Edge: SRE_Track_BotScaleHth(aPt, aRec); break;
    case Hit_TopScaleLine_Ins: SRE_Insert_ScaleLine(1, aRec.Num1); break;
    case Hit_BotScaleLine_Ins: SRE_Insert_ScaleLine(2, aRec.Num1); break;
    case Hit_SchdlLines: SRE_Schdl_Click(aPt, aRec); break;
    case Hit_Line_Edge: SRE_Track_LineHth(aPt, aRec); break;
    case Hit_SchdlCol_Edge: {
      int32_t l = 0, r = 0;
      if (!SRE_Get_Col_XRange(aRec.Num2, 0, false, &l, &r)) break;
      int16_t w = SRE_Drag_Edge(aPt, 1, Pt{SRE_Clamp16(l), aPt.y}, 10);
      if (w != NilShort && w != Rpt->SRpt_Get_UnitWth()) Rpt->SRpt_Set_UnitWth(w, true);
      break;
    }
    case Hit_TopScaleLine:
    case Hit_BotScaleLine:
    case Hit_Col_Title:
    case Hit_Line:
    case Hit_Cell: {
      static const int16_t kTypes[] = {3, 4, 1};
      int16_t type = aRec.Type == Hit_Line ? 5 : aRec.Type == Hit_Cell ? 6 : kTypes[aRec.Type - Hit_TopScaleLine];
      SRE_Track_Sel(aPt, type, aRec.Num1, aRec.Num2);
      break;
    }
    case Hit_Col_Ins:
      if (!CurUtil_Can_Leave_Here()) break;
      if (CurUtil) CurUtil_Leave();
      wApp->UApp_Drop_Undo_Util(nullptr);
      SRE_Insert_Col(aRec.Num2, aRec.Num3, true);   // (position, the column under the point)
      break;
    case Hit_Line_Ins:
      // The lines below move: an open editor is stored or kept first.
      if (!SRE_Can_Leave_Cur()) break;
      SRE_Leave_Cur();
      SRE_Insert_Line(aRec.Num1);
      break;
    case 16: SRE_Item_Click(aPt, aRec); break;
    case 17: SRE_Link_Click(aPt, aRec); break;
    case Hit_Text_Cell: SRE_Click_Cell(aPt, aRec); break;
    case Hit_Hot_Cell: SRE_Click_HotCell(aPt, aRec); break;
    default: Bug_Str_Long("A.Type = ", aRec.Type); break;
  }
}

int16_t cSRE::SRE_Drag_Edge(Pt aPt, int16_t aAxis, Pt aAnchor, int16_t aMin) {
  if (!SRE_Port()) return NilShort;
  if (Mouse_Wait_Drag(aPt, 1, NilLong) == 0) return NilShort;
  Pt limit = aAxis == 1 ? Pt{ViewRect.right, aPt.y} : Pt{aPt.x, ViewRect.bottom};
  return Drag_Track_Line(aPt, aAnchor, limit, ViewRect, aMin, aAxis, 0, ViewRect, false, nullptr, 0);
}

// ---- column widths ------------------------------------------------------------------------

void cSRE::SRE_Track_ColWth(Pt aPt, const HitRec &aRec) {
  int32_t col = aRec.Num2, pos = 0;
  if (Rpt->SRpt_Get_ColKind(col, &pos) != 1) return;
  if (Mouse_Click_Count() >= 2) {
    SRE_Fit_ColWth_Click(col);
    return;
  }
  int32_t left = 0, right = 0;
  if (!SRE_Get_Col_XRange(col, 0, false, &left, &right)) return;
  int16_t w = SRE_Drag_Edge(aPt, 1, Pt{SRE_Clamp16(left), aPt.y}, 10);
  if (w == NilShort) {
    wApp->UApp_Drop_Undo_Util(nullptr);
    return;
  }
  ColRec *c = Rpt->SRpt_Get_Col(pos);
  if (!c || w == c->ColWth) return;
  SelEntry e = SRE_Make_LineCol(0, col);
  int32_t at = 0;
  if (SelType != 1 || !SRE_Find_Sel(1, &at, e)) {
    Rpt->SRpt_Set_ColWth(pos, w, true, SRE_Get_ColSect(col) == 2);
    return;
  }
  bool scrolling = false;
  for (int32_t i = 1, n = SRE_Num_Sel(); i <= n; ++i) {
    int32_t v = SRE_Get_Sel(i).ColNum, p = SRE_Col_DisPos(v);
    if (!p) continue;
    scrolling = scrolling || SRE_Get_ColSect(v) == 2;
    Rpt->SRpt_Set_ColWth(p, w, i == n, scrolling);
  }
}

void cSRE::SRE_Fit_ColWth_Click(int32_t aViewCol) {
  int32_t at = 0;
  SRE_Fit_ColWth(SelType == 1 && SRE_Find_Sel(1, &at, SRE_Make_LineCol(0, aViewCol)) ? NilLong : aViewCol);
}

// ---- selection drags ----------------------------------------------------------------------

bool cSRE::SRE_Click_Elem(int16_t aType, int32_t aElem, int32_t aCol, int16_t aMode) {
  switch (aType) {
    case 1:
    case 13: {
      int32_t v = Rpt->SRpt_Get_ViewColNum(aElem);
      return SRE_Click_Sel(aType, aMode, SRE_Make_LineCol(0, v), Mouse_Click_Count());
    }
    case 11: return SRE_Click_Sel(11, aMode, SRE_Make_LineCol(aElem, 0), Mouse_Click_Count());
    case 3:
    case 4:
    case 5: return SRE_Click_Sel(aType, aMode, SRE_Make_LineCol(aElem, 0), Mouse_Click_Count());
    case 6: return SRE_Click_Sel(6, aMode, SRE_Make_LineCol(aElem, aCol), Mouse_Click_Count());
    default: return true;
  }
}

void cSRE::SRE_Track_Sel(Pt aPt, int16_t aType, int32_t aElem, int32_t aCol) {
  if (!SRE_Port() || !Rpt) return;
  bool shift = Key_Is_Down_Evt(VK_SHIFT);
  int32_t elem = aElem;
  // Columns and their summaries are tracked by report column.
  if (aType == 1 || aType == 13) {
    int32_t pos = 0;
    if (Rpt->SRpt_Get_ColKind(aType == 13 ? aElem : aCol, &pos) != 1) return;
    elem = pos;
  }
  int16_t mode = SelClick_Add;
  if (aType == 5 || aType == 6) {
    int32_t at = 0;
    if (shift && SRE_Find_Sel(aType, &at, SRE_Make_LineCol(aElem, aType == 6 ? aCol : 0))) mode = SelClick_Remove;
  }
  if (!SRE_Click_Elem(aType, elem, aCol, shift ? SelClick_Toggle : SelClick_Replace)) return;
  if (Mouse_Click_Count() >= 2) return;
  Cursor_Set(aType == 1 || aType == 6 || aType == 13 ? Cur_SelCell : Cur_SelRow);
  int32_t exFirst = Rpt->SchdlBeforeRptCol, exLast = Rpt->SchdlBeforeRptCol + Rpt->NumSchdlCols - 1;
  if (exFirst < 1) exFirst = 0, exLast = -1;
  int32_t prevLine = aElem, prevCol = aType == 6 ? aCol : 0, prev = elem;
  cVLT *saved = nullptr;
  while (Mouse_Still_Down()) {
    Pt p;
    Mouse_Get_Pos(&p);
    if (aType == 5 || aType == 6) {
      int32_t line = 0, col = 0;
      // Past the lines the view scrolls, and the corner follows to the
      // line then at the band's edge.
      if (p.y >= LinesRect.bottom || p.y < LinesRect.top) {
        SRE_Scroll_Bar(2, p.y < LinesRect.top ? -kDragScrollStep : kDragScrollStep);
        SRE_Port();
        p.y = p.y < LinesRect.top ? LinesRect.top : int16_t(LinesRect.bottom - 1);
      }
      bool found = aType == 6 ? SRE_Get_LineCol_At(p, LinesRect, &line, &col)
                              : SRE_Get_Line_At(p, Rect{ContRect.left, LinesRect.top, ContRect.right, LinesRect.bottom}, &line);
      if (!found) {
        Tbx_Wait(1);
        continue;
      }
      if (aType == 5) col = 0;
      if (line != prevLine || col != prevCol) {
        if (!saved && SelTbl) saved = SelTbl->VLT_Clone(nullptr);
        ::SRE_Track_Rect_Sel(this, mode, aElem, aType == 6 ? aCol : 0, line, col, prevLine, prevCol, exFirst, exLast,
                             saved);
        prevLine = line, prevCol = col;
      }
    } else {
      int32_t at = 0;
      bool found = false;
      if (aType == 1 || aType == 13) {
        int32_t v = 0;
        found = SRE_Get_Col_At(p, 0, &v) && Rpt->SRpt_Get_ColKind(v, &at) == 1;
      } else if (aType == 11) {
        found = Rpt->TimePerSum && Rpt->TimePerSum->TimePerSum_Get_Row_At(p, &at);
      } else if (aType == 3) {
        found = SRE_Get_TopScaleLine_At(p, 0, &at);
      } else if (aType == 4) {
        found = SRE_Get_BotScaleLine_At(p, 0, &at);
      }
      if (found && at != prev) {
        // One step at a time: a step away from the anchor selects the
        // element it reaches, a step back gives up the one it leaves, so
        // the run from the anchor to the mouse stays selected.
        int32_t dir = at > prev ? 1 : -1;
        for (int32_t cur = prev; cur != at; cur += dir) {
          int32_t next = cur + dir;
          int32_t t = Dist(next, elem) > Dist(cur, elem) ? next : cur;
          if (t != elem) SRE_Click_Elem(aType, t, 0, SelClick_Toggle);
        }
        prev = at;
      }
    }
    Tbx_Wait(1);
  }
  Disp_Obj(saved);
  SRE_Sel_Changed();
}

// ---- double clicks ------------------------------------------------------------------------

void cSRE::SRE_Sel_Double_Click(int32_t aLine, int32_t aCol) {
  switch (SelType) {
    case 1: SRE_TRptHdg_Double_Click(aLine, aCol); break;
    case 3: Bug_Str("SRE_TScaleL_Double_Click"); break;
    case 4: Bug_Str("SRE_BScaleL_Double_Click"); break;
    case 5:
    case 6: SRE_Cell_Double_Click(aLine, aCol); break;
    case 8: Bug_Str("SRE_Item_Double_Click"); break;
    case 9: Bug_Str("SRE_LnkItem_Double_Click"); break;
    default: break;
  }
}

void cSRE::SRE_Cell_Double_Click(int32_t, int32_t) { Bug_Str("SRE_Cell_Double_Click"); }
void cSRE::SRE_TRptHdg_Double_Click(int32_t, int32_t) { Bug_Str("SRE_TRptHdg_Double_Click"); }

// ---- the sums' requests -------------------------------------------------------------------

void cSRE::Sums_Set_Cursor(int32_t aCursor) {
  Cursor_Set(aCursor);
  LastCursor = aCursor;
}

int16_t cSRE::Sums_Drag_HLine(Pt aPt, int16_t aMinY, int16_t aMaxY) {
  if (!SRE_Port() || Mouse_Wait_Drag(aPt, 1, NilLong) == 0) return NilShort;
  int16_t size = Drag_Track_Line(aPt, Pt{aPt.x, aMinY}, Pt{aPt.x, aMaxY}, ViewRect, 0, 2, 0, ViewRect, false,
                                 nullptr, 0);
  return SRE_Clamp16(int32_t(aMinY) + size);
}

int16_t cSRE::Sums_Drag_VLine(Pt aPt, int16_t aMinX, int16_t aMaxX) {
  if (!SRE_Port() || Mouse_Wait_Drag(aPt, 1, NilLong) == 0) return NilShort;
  int16_t size = Drag_Track_Line(aPt, Pt{aMinX, aPt.y}, Pt{aMaxX, aPt.y}, ViewRect, 0, 1, 0, ViewRect, false,
                                 nullptr, 0);
  return SRE_Clamp16(int32_t(aMinX) + size);
}

void cSRE::Sums_Track_ColWth(Pt aPt, int32_t aViewCol) {
  HitRec rec = {};
  rec.Type = Hit_Col_Edge;
  rec.Num2 = aViewCol;
  SRE_Track_ColWth(aPt, rec);
}

bool cSRE::ActnHost_Track_Press(Pt aPt, const Rect &aRect) {
  Pt p = aPt;
  while (Mouse_Still_Down()) {
    Mouse_Get_Pos(&p);
    Tbx_Wait(1);
  }
  return Pt_In_Rect(p, aRect);
}
