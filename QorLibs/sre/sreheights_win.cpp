// The report view's height drags and the clicks on its scale lines and
// schedule: a line's lower edge, a top scale line's lower edge and a bottom
// scale line's upper edge dragged to a new height (given to every selected
// line or scale line when the dragged one is selected), scale lines
// inserted by a Ctrl-click between them, and the schedule's own click,
// which only traces what it met (see sre.h).
#include "bug.h"
#include "contextmenu.h"
#include "scaleln.h"
#include "sre.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "uwnd.h"

namespace {
constexpr int16_t kMinLineHth = 10;
}  // namespace

// ---- setting heights ----------------------------------------------------------------------

void cSRE::SRE_Set_LineHth(int32_t aLine, int16_t aHth) {
  if (!Rpt) return;
  int32_t at = 0, first = 0;
  auto set = [&](int32_t aView) {
    int32_t line = SRE_Get_RptLineNum(aView);
    if (line < 1 || SRE_Get_LineHth(aView) == aHth) return;
    Rpt->SRpt_Set_LineHth(line, aHth, false);
    if (!first || line < first) first = line;
  };
  if (SelType == 5 && SRE_Find_Sel(5, &at, SRE_Make_LineCol(aLine, 0))) {
    for (int32_t i = 1, n = SRE_Num_Sel(); i <= n; ++i) set(SRE_Get_Sel(i).LineNum);
  } else {
    set(aLine);
  }
  if (first) Rpt->SRpt_Lines_Changed_From(first);
}

void cSRE::SRE_Set_ScaleHth(int16_t aSelType, int32_t aLine, int16_t aHth) {
  if (!Rpt) return;
  auto set = [&](int32_t aAt, bool aRedraw) {
    if (aSelType == 3) Rpt->SRpt_Set_TopScaleLine_Hth(aAt, aHth, aRedraw);
    else Rpt->SRpt_Set_BotScaleLine_Hth(aAt, aHth, aRedraw);
  };
  int32_t at = 0;
  if (SelType != aSelType || !SRE_Find_Sel(aSelType, &at, SRE_Make_LineCol(aLine, 0))) {
    set(aLine, true);
    return;
  }
  for (int32_t i = 1, n = SRE_Num_Sel(); i <= n; ++i) set(SRE_Get_Sel(i).LineNum, i == n);
}

// ---- drags --------------------------------------------------------------------------------

void cSRE::SRE_Track_LineHth(Pt aPt, const HitRec &aRec) {
  if (Is_Context_Click()) return;
  Rect r = SRE_Get_Sel_Rect(5, 0, aRec.Num1, 0, 0, Rect{}, false, false, false);
  if (Rect_Is_Empty(r)) return;
  int16_t h = SRE_Drag_Edge(aPt, 2, Pt{aPt.x, r.top}, kMinLineHth);
  if (h != NilShort) SRE_Set_LineHth(aRec.Num1, h);
}

void cSRE::ActnHost_Track_LineHth(Pt aPt, int32_t aLine) {
  HitRec rec = {};
  rec.Mode = 2;
  rec.Type = Hit_Line_Edge;
  rec.Num1 = aLine;
  SRE_Track_LineHth(aPt, rec);
}

void cSRE::SRE_Track_TopScaleHth(Pt aPt, const HitRec &aRec) {
  cScaleLineTbl *t = Rpt ? Rpt->SRpt_Get_TopLineTbl() : nullptr;
  ScaleLine *l = t ? t->ScaleLineTbl_Get_Line(aRec.Num1) : nullptr;
  if (!l) return;
  Rect r = SRE_Get_Sel_Rect(3, aRec.ColSectNum, aRec.Num1, 0, 0, Rect{}, false, false, false);
  int16_t h = SRE_Drag_Edge(aPt, 2, Pt{aPt.x, r.top}, 0);
  if (h != NilShort && h != l->Hth) SRE_Set_TopScaleHth(aRec.Num1, h);
}

void cSRE::SRE_Track_BotScaleHth(Pt aPt, const HitRec &aRec) {
  bool same = Rpt && Rpt->BotScaleSameAsTop;
  cScaleLineTbl *t = !Rpt ? nullptr : same ? Rpt->SRpt_Get_TopLineTbl() : Rpt->SRpt_Get_BotLineTbl();
  ScaleLine *l = t ? t->ScaleLineTbl_Get_Line(aRec.Num1) : nullptr;
  if (!l) return;
  Rect r = SRE_Get_Sel_Rect(4, aRec.ColSectNum, aRec.Num1, 0, 0, Rect{}, false, false, false);
  int16_t y = SRE_Drag_Edge(aPt, 2, Pt{aPt.x, ViewRect.top}, 0);
  if (y == NilShort) return;
  int16_t h = SRE_Clamp16(int32_t(r.bottom) - (ViewRect.top + y) - 1);
  if (h == l->Hth) return;
  if (same) SRE_Set_TopScaleHth(aRec.Num1, h);
  else SRE_Set_BotScaleHth(aRec.Num1, h);
}

// ---- insertions ---------------------------------------------------------------------------

void cSRE::SRE_Insert_ScaleLine(int16_t aBand, int32_t aPos) {
  if (!Rpt) return;
  bool selected = aBand == 1 ? SelType == 3 : (SelType == 3 || SelType == 4);
  if (selected) {
    if (!CurUtil_Can_Leave_Here()) return;
    if (CurUtil) CurUtil_Leave();
  }
  if (aBand == 1 || Rpt->BotScaleSameAsTop) Rpt->SRpt_Reset_TopScaleLines(aPos);
  else Rpt->SRpt_Reset_BotScaleLines(aPos);
}

// ---- the schedule -------------------------------------------------------------------------

void cSRE::SRE_Schdl_Click(Pt aPt, const HitRec &aRec) {
  if (!SRE_Port()) return;
  int16_t dir = Mouse_Wait_Drag(aPt, 1, NilLong);
  if (dir) {
    Bug_Str_Long("Dir = ", dir);
    return;
  }
  DateTime dt = SRE_X_To_DateTime(aRec.ColSectNum, aPt.x);
  Bug_Str_2Long("DateTime = ", dt.mDay, dt.mMins);
}
