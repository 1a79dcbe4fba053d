// The report view's hit test: the sector of the view under a point, then
// the kinds that sector knows, tried in a fixed order, the first that
// matches winning. A kind whose HitMask bit is set is never found, and the
// kinds that change the layout are not found for a right-button press, so
// that the context click reaches what lies under them.
//
// An edge band holds the points from 2 pixels before an edge to 2 after it.
// A pixel shared by two neighbours belongs to the upper line, the left
// column and the lower (first) scale line.
#include "rptmsr.h"
#include "scaleln.h"
#include "srehit.h"

namespace {

bool Srehit_In_Band(int32_t p, int32_t aEdge) { return p >= aEdge - 2 && p < aEdge + 3; }

bool In_X(Pt p, const Rect &r) { return p.x >= r.left && p.x < r.right; }

bool In_Y(Pt p, const Rect &r) { return p.y >= r.top && p.y < r.bottom; }

bool Found(HitRec *aRec, int32_t *aCursor, int16_t aKind, int32_t aCursorID, int32_t a1 = 0, int32_t a2 = 0,
           int32_t a3 = 0) {
  aRec->Type = aKind;
  aRec->Num1 = a1;
  aRec->Num2 = a2;
  aRec->Num3 = a3;
  *aCursor = aCursorID;
  return true;
}

}  // namespace

void cSREHit::SRE_Disable_Hit(int16_t aKind) {
  if (aKind >= 1 && aKind <= 31) HitMask |= 1u << aKind;
}

void cSREHit::SRE_Enable_Hit(int16_t aKind) {
  if (aKind <= 0) HitMask = 0;
  else if (aKind <= 31) HitMask &= ~(1u << aKind);
}

bool cSREHit::SRE_Hit_On(int16_t aKind) const {
  bool maskable = (aKind >= 3 && aKind <= 14) || (aKind >= 18 && aKind <= 23);
  return !maskable || !(HitMask & (1u << aKind));
}

void cSREHit::SRE_Get_Hit_Sector(Pt aPt, int16_t *aSector, int16_t *aGroup) {
  *aSector = *aGroup = 0;
  int16_t g = SRE_Get_ColSect_At(aPt);
  if (g < 1 || g > 3) return;
  *aGroup = g;
  const Rect &s = SchdlRect[g - 1];
  bool schdl = Pt_In_Rect(aPt, s) && s.right > s.left;
  int16_t add = schdl ? 3 : 0;
  if (Pt_In_Rect(aPt, LinesRect)) *aSector = 2 + add;
  else if (Pt_In_Rect(aPt, HdgRect[0])) *aSector = 1 + add;
  else if (Pt_In_Rect(aPt, HdgRect[1])) *aSector = 3 + add;
}

bool cSREHit::SRE_Hit_Test(Pt aPt, int16_t aMode, uint16_t aMods, bool aRightBtn, HitRec *aRec, int32_t *aCursor) {
  *aRec = {};
  *aCursor = Cur_Arrow;
  aRec->Mode = aMode;
  aRec->Mods = aMode == 1 || aMode == 2 ? aMods & (HitMod_Alt | HitMod_Ctrl | HitMod_Shift) : 0;
  if (!Rpt) return false;
  mRightBtn = aRightBtn;
  int16_t sector = 0;
  SRE_Get_Hit_Sector(aPt, &sector, &aRec->ColSectNum);
  switch (sector) {
    case 0:
      if (SRE_Point_In_SBar(2, aPt)) return Found(aRec, aCursor, Hit_VBar, Cur_Arrow);
      if (SRE_Point_In_SBar(1, aPt)) return Found(aRec, aCursor, Hit_HBar, Cur_Arrow);
      return false;
    case 1: return SRE_Hit_TopHdg(aPt, aRec, aCursor);
    case 2: return SRE_Hit_Lines(aPt, aRec, aCursor);
    case 3: return SRE_Hit_BotHdg(aPt, aRec, aCursor);
    case 4: return SRE_Hit_TopScale(aPt, aRec, aCursor);
    case 5: return SRE_Hit_SchdlLines(aPt, aRec, aCursor);
    case 6: return SRE_Hit_BotScale(aPt, aRec, aCursor);
    default: return false;
  }
}

// ---- sectors -------------------------------------------------------------------------------

bool cSREHit::SRE_Hit_TopHdg(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  if ((aRec->Mods & HitMod_Ctrl) && SRE_Hit_Col_Ins(aPt, aRec, aCursor)) return true;
  return SRE_Hit_TopHdg_Edge(aPt, aRec, aCursor) || SRE_Hit_Col_Edge(aPt, aRec, aCursor) ||
         SRE_Hit_Col_Title(aPt, aRec, aCursor);
}

bool cSREHit::SRE_Hit_TopScale(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  if ((aRec->Mods & HitMod_Ctrl) && SRE_Hit_TopScaleLine_Ins(aPt, aRec, aCursor)) return true;
  return SRE_Hit_TopScaleLine_Edge(aPt, aRec, aCursor) || SRE_Hit_Col_Edge(aPt, aRec, aCursor) ||
         SRE_Hit_SchdlCol_Edge(aPt, 1, aRec, aCursor) || SRE_Hit_TopScaleLine(aPt, aRec, aCursor);
}

bool cSREHit::SRE_Hit_BotScale(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  if ((aRec->Mods & HitMod_Ctrl) && SRE_Hit_BotScaleLine_Ins(aPt, aRec, aCursor)) return true;
  return SRE_Hit_BotScaleLine_Edge(aPt, aRec, aCursor) || SRE_Hit_SchdlCol_Edge(aPt, 2, aRec, aCursor) ||
         SRE_Hit_BotScaleLine(aPt, aRec, aCursor);
}

bool cSREHit::SRE_Hit_BotHdg(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  return SRE_Hit_BotHdg_Edge(aPt, aRec, aCursor);
}

bool cSREHit::SRE_Hit_Lines(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  bool ctrl = aRec->Mods & HitMod_Ctrl, alt = aRec->Mods & HitMod_Alt;
  if (SRE_Hit_TopHdg_Edge(aPt, aRec, aCursor)) return true;
  if (!ctrl) {
    int16_t kind = 0;
    int32_t line = 0;
    if (SRE_Hit_Line_Edge(aPt, &kind, &line, aCursor)) return Found(aRec, aCursor, kind, *aCursor, line);
  }
  int32_t line = 0, col = 0;
  if (!SRE_Get_LineCol_At(aPt, LinesRect, &line, &col)) return false;
  if (SRE_Hit_Hot_Cell(aPt, aRec, aCursor)) return true;
  if (alt) return SRE_Hit_Line_Or_Cell(aPt, ctrl, aRec, aCursor);
  if (!ctrl) return SRE_Hit_Text_Cell(aPt, aRec, aCursor);
  return SRE_Hit_Line_Ins(aPt, aRec, aCursor);
}

bool cSREHit::SRE_Hit_SchdlLines(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  return Found(aRec, aCursor, Hit_SchdlLines, Cur_Schdl);
}

// ---- single kinds --------------------------------------------------------------------------

bool cSREHit::SRE_Hit_TopHdg_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  const Rect &h = HdgRect[0];
  if (!Rpt->ShowTopScale || !SRE_Hit_Edit_On(Hit_TopHdg_Edge) || !In_X(aPt, h)) return false;
  if (aPt.y < h.bottom - 3 || aPt.y >= h.bottom + 2) return false;
  return Found(aRec, aCursor, Hit_TopHdg_Edge, Cur_LineHth);
}

bool cSREHit::SRE_Hit_BotHdg_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  const Rect &h = HdgRect[1];
  if (!Rpt->ShowColSums || !SRE_Hit_Edit_On(Hit_BotHdg_Edge) || !In_X(aPt, h)) return false;
  if (!Srehit_In_Band(aPt.y, h.top)) return false;
  return Found(aRec, aCursor, Hit_BotHdg_Edge, Cur_LineHth);
}

bool cSREHit::SRE_Hit_Col_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  if (!SRE_Hit_Edit_On(Hit_Col_Edge) || !In_Y(aPt, HdgRect[0])) return false;
  int16_t from = aRec->ColSectNum > 1 ? static_cast<int16_t>(aRec->ColSectNum - 1) : 1;
  for (int16_t g = from; g <= 3; ++g) {
    const ColBand &b = SRE_Band(g);
    const Rect &gr = ColRect[g - 1];
    if (!b.Shown || b.FirstCol < 1 || gr.right <= gr.left) continue;
    int64_t x = int64_t(gr.left) - b.ColOffset;
    for (int32_t c = b.FirstCol; c <= b.LastCol && x < gr.right + 3;) {
      int32_t num = 0;
      int16_t kind = Rpt->SRpt_Get_ColKind(c, &num);
      if (kind == 2) {
        c += SRE_Schdl_Run(c, num, b.LastCol);
        x = SchdlRect[g - 1].right - 1;
        continue;
      }
      if (kind != 1) break;
      x += SRE_Col_Wth(c);
      if (Srehit_In_Band(aPt.x, static_cast<int32_t>(x > 0x7FFF ? 0x7FFF : x)))
        return Found(aRec, aCursor, Hit_Col_Edge, Cur_ColWth, 0, c, num);
      ++c;
    }
  }
  return false;
}

bool cSREHit::SRE_Hit_SchdlCol_Edge(Pt aPt, int16_t aHdg, HitRec *aRec, int32_t *aCursor) {
  int16_t g = aRec->ColSectNum;
  if (!SRE_Hit_Edit_On(Hit_SchdlCol_Edge) || g < 1 || g > 3) return false;
  const Rect &s = SchdlRect[g - 1];
  if (s.right <= s.left || !SchdlCol[g - 1]) return false;
  Rect line;
  if (aHdg == 1) {
    if (!Rpt->SRpt_Get_TopLineTbl()) return false;
    Rect band = {s.left, HdgRect[0].top, s.right, HdgRect[0].bottom};
    line = Rpt->SRpt_Get_TopScaleLine_Rect(band, vView.Top.HdgOffset, 1);
  } else {
    if (!Rpt->SRpt_Get_BotLineTbl()) return false;
    Rect band = {s.left, HdgRect[1].top, s.right, HdgRect[1].bottom};
    line = Rpt->SRpt_Get_BotScaleLine_Rect(band, vView.Bot.HdgOffset, 1);
  }
  if (!In_Y(aPt, line)) return false;
  // The first edge whose band reaches the point, found by division.
  int64_t x0 = int64_t(s.left) - SchdlOffset[g - 1], u = Rpt->SRpt_Get_UnitWth();
  int64_t d = aPt.x - 3 - x0, j = (d >= 0 ? d / u : -((-d + u - 1) / u)) + 1;
  if (j < 1) j = 1;
  int64_t edge = x0 + j * u, idx = SchdlCol[g - 1] + j - 1;
  if (!Srehit_In_Band(aPt.x, static_cast<int32_t>(edge)) || edge > s.right || idx > Rpt->NumSchdlCols) return false;
  return Found(aRec, aCursor, Hit_SchdlCol_Edge, Cur_ColWth, 0,
               Rpt->SRpt_Get_SchdlViewCol(static_cast<int32_t>(idx)), static_cast<int32_t>(idx));
}

bool cSREHit::SRE_Hit_TopScaleLine_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int16_t g = aRec->ColSectNum;
  cScaleLineTbl *t = Rpt->SRpt_Get_TopLineTbl();
  if (!Rpt->ShowTopScale || !t || !SRE_Hit_Edit_On(Hit_TopScaleLine_Edge) || g < 1 || g > 3) return false;
  const Rect &s = SchdlRect[g - 1];
  if (!In_X(aPt, s)) return false;
  Rect band = {s.left, HdgRect[0].top, s.right, HdgRect[0].bottom};
  for (int32_t i = 1; i <= t->ScaleLineTbl_Get_NumLines(); ++i) {
    Rect r = Rpt->SRpt_Get_TopScaleLine_Rect(band, vView.Top.HdgOffset, i);
    if (Srehit_In_Band(aPt.y, r.bottom - 1)) return Found(aRec, aCursor, Hit_TopScaleLine_Edge, Cur_LineHth, i);
  }
  return false;
}

bool cSREHit::SRE_Hit_BotScaleLine_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int16_t g = aRec->ColSectNum;
  cScaleLineTbl *t = Rpt->SRpt_Get_BotLineTbl();
  if (!Rpt->ShowColSums || !t || !SRE_Hit_Edit_On(Hit_BotScaleLine_Edge) || g < 1 || g > 3) return false;
  const Rect &s = SchdlRect[g - 1];
  if (!In_X(aPt, s)) return false;
  Rect band = {s.left, HdgRect[1].top, s.right, HdgRect[1].bottom};
  for (int32_t i = 1; i <= t->ScaleLineTbl_Get_NumLines(); ++i) {
    Rect r = Rpt->SRpt_Get_BotScaleLine_Rect(band, vView.Bot.HdgOffset, i);
    if (Srehit_In_Band(aPt.y, r.top)) return Found(aRec, aCursor, Hit_BotScaleLine_Edge, Cur_LineHth, i);
  }
  return false;
}

bool cSREHit::SRE_Hit_TopScaleLine_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t i = 0;
  if (!Rpt->ShowTopScale || !SRE_Hit_Edit_On(Hit_TopScaleLine_Ins) ||
      !SRE_Get_TopScaleLine_At(aPt, aRec->ColSectNum, &i))
    return false;
  const Rect &s = SchdlRect[aRec->ColSectNum - 1];
  Rect r = Rpt->SRpt_Get_TopScaleLine_Rect({s.left, HdgRect[0].top, s.right, HdgRect[0].bottom},
                                           vView.Top.HdgOffset, i);
  int32_t pos = aPt.y >= (r.top + r.bottom) / 2 ? i : i + 1;
  return Found(aRec, aCursor, Hit_TopScaleLine_Ins, Cur_InsLine, pos);
}

bool cSREHit::SRE_Hit_BotScaleLine_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t i = 0;
  if (!Rpt->ShowColSums || !SRE_Hit_Edit_On(Hit_BotScaleLine_Ins) ||
      !SRE_Get_BotScaleLine_At(aPt, aRec->ColSectNum, &i))
    return false;
  const Rect &s = SchdlRect[aRec->ColSectNum - 1];
  Rect r = Rpt->SRpt_Get_BotScaleLine_Rect({s.left, HdgRect[1].top, s.right, HdgRect[1].bottom},
                                           vView.Bot.HdgOffset, i);
  int32_t pos = aPt.y <= (r.top + r.bottom) / 2 ? i : i + 1;
  return Found(aRec, aCursor, Hit_BotScaleLine_Ins, Cur_InsLine, pos);
}

bool cSREHit::SRE_Hit_TopScaleLine(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t i = 0;
  if (!Rpt->ShowTopScale || !SRE_Hit_On(Hit_TopScaleLine) || !SRE_Get_TopScaleLine_At(aPt, aRec->ColSectNum, &i))
    return false;
  return Found(aRec, aCursor, Hit_TopScaleLine, Cur_SelRow, i);
}

bool cSREHit::SRE_Hit_BotScaleLine(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int16_t kind = Rpt->BotScaleSameAsTop ? Hit_TopScaleLine : Hit_BotScaleLine;
  int32_t i = 0;
  if (!Rpt->ShowColSums || !SRE_Hit_On(kind) || !SRE_Get_BotScaleLine_At(aPt, aRec->ColSectNum, &i)) return false;
  return Found(aRec, aCursor, kind, Cur_SelRow, i);
}

bool cSREHit::SRE_Hit_Col_Title(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t c = 0;
  if (!SRE_Hit_On(Hit_Col_Title) || !Pt_In_Rect(aPt, HdgRect[0]) || !SRE_Get_Col_At(aPt, aRec->ColSectNum, &c))
    return false;
  return Found(aRec, aCursor, Hit_Col_Title, Cur_SelCell, 0, c);
}

bool cSREHit::SRE_Hit_Col_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t c = 0, l = 0, r = 0;
  if (!SRE_Hit_Edit_On(Hit_Col_Ins) || !Pt_In_Rect(aPt, HdgRect[0]) || !SRE_Get_Col_At(aPt, aRec->ColSectNum, &c) ||
      !SRE_Get_Col_XRange(c, 0, false, &l, &r))
    return false;
  return Found(aRec, aCursor, Hit_Col_Ins, Cur_InsCol, 0, aPt.x > (l + r) / 2 ? c + 1 : c, c);
}

bool cSREHit::SRE_Hit_Line_Edge(Pt aPt, int16_t *aKind, int32_t *aLine, int32_t *aCursor) {
  *aKind = 0;
  *aLine = 0;
  if (!SRE_Hit_Edit_On(Hit_Line_Edge) || !Pt_In_Rect(aPt, LinesRect) || !LinesTbl || !vView.Lines.Shown) return false;
  for (int32_t i = 2; i <= LinesTbl->mNumLines; ++i) {
    int16_t y;
    LinesTbl->VLT_Get_Line(i, &y);
    if (Srehit_In_Band(aPt.y, y)) {
      *aKind = Hit_Line_Edge;
      *aLine = vView.Lines.TopLine + i - 2;
      *aCursor = Cur_LineHth;
      return true;
    }
    if (y >= aPt.y + 3) break;
  }
  return false;
}

bool cSREHit::SRE_Cell_Under(Pt aPt, int32_t *aLine, int32_t *aViewCol) {
  return SRE_Get_LineCol_At(aPt, LinesRect, aLine, aViewCol);
}

bool cSREHit::SRE_Hit_Line_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t line, col, t, b;
  if (!SRE_Hit_Edit_On(Hit_Line_Ins) || !SRE_Cell_Under(aPt, &line, &col) || !SRE_Get_Line_YRange(line, &t, &b))
    return false;
  return Found(aRec, aCursor, Hit_Line_Ins, Cur_InsLine, aPt.y > (t + b) / 2 ? line + 1 : line);
}

bool cSREHit::SRE_Hit_Line_Or_Cell(Pt aPt, bool aCtrl, HitRec *aRec, int32_t *aCursor) {
  int32_t line, col;
  int16_t kind = aCtrl ? Hit_Cell : Hit_Line;
  if (!SRE_Hit_On(kind) || !SRE_Cell_Under(aPt, &line, &col)) return false;
  return aCtrl ? Found(aRec, aCursor, kind, Cur_SelCell, line, col) : Found(aRec, aCursor, kind, Cur_SelRow, line, 0);
}

// The value under a point of a cell that shows linked records: 0 for a
// single value, past every value when the point lies outside their block.
int32_t cSREHit::SRE_Cell_Line_At(Pt aPt, int32_t aLine, int32_t aViewCol) {
  int32_t pos = 0;
  if (Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return 0;
  uint16_t file = 0, fld = 0;
  SRE_Get_Col_FileFldID(aViewCol, &file, &fld);
  if (!file || file == Rpt->mBaseFileID) return 0;
  int32_t top, bot;
  if (!SRE_Get_Line_YRange(aLine, &top, &bot)) return SRE_CellLine_Past;
  int32_t first = top, last = bot;
  SRE_Get_CellLine_YRange(aLine, aViewCol, 1, false, &first, &last);
  int32_t lh = RptMsr_Get()->Msr_Line_Hth(Rpt->SRpt_Get_Col_DataTInfo(pos));
  if (lh < 1) lh = 1;
  int32_t n = SRE_Get_NumCellLines(aLine, pos);
  if (aPt.y < first || aPt.y >= first + int64_t(n < 1 ? 1 : n) * lh) return SRE_CellLine_Past;
  return (aPt.y - first) / lh + 1;
}

bool cSREHit::SRE_Hit_Text_Cell(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t line, col, pos = 0;
  if (!SRE_Hit_On(Hit_Text_Cell) || !SRE_Cell_Under(aPt, &line, &col) || Rpt->SRpt_Get_ColKind(col, &pos) != 1)
    return false;
  int32_t cl = SRE_Cell_Line_At(aPt, line, col);
  if (!SRE_Can_Hit_Cell(7, line, col, cl)) return false;
  return Found(aRec, aCursor, Hit_Text_Cell, Cur_IBeam, line, col, cl);
}

bool cSREHit::SRE_Hit_Hot_Cell(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  int32_t line, col, pos = 0, cur = Cur_Arrow;
  if (!SRE_Cell_Under(aPt, &line, &col) || Rpt->SRpt_Get_ColKind(col, &pos) != 1 ||
      !SRE_Hot_Cell_Test(aPt, line, col, &cur))
    return false;
  return Found(aRec, aCursor, Hit_Hot_Cell, cur, line, col, SRE_Cell_Line_At(aPt, line, col));
}
