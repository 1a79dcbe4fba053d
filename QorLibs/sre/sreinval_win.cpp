// The report view's invalidations: the whole view, the lines band, the
// scale bands, the selection's elements and single cells (see sre.h).
#include "sre.h"

#include "calckeytbl.h"
#include "colsum.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "scaleln.h"
#include "wnd.h"

namespace {

Rect SreinvalWin_Inset1(Rect r) {
  Rect_Inset(&r, 1, 1);
  return r;
}

bool SreinvalWin_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }

// A line's range, false when no part of it can be inside the lines band.
// Only the heights between the band and the line are added up, and none
// past the band's edge: most lines of a long report lie far from it, and
// a Replace All draws again the line of each record it stores.
bool Band_YRange(cSRE &v, int32_t aLine, int32_t *aTop, int32_t *aBottom) {
  const LinesBand &ln = v.vView.Lines;
  if (v.Rpt && aLine >= 1 && aLine <= v.NumViewLines && ln.TopLine >= 1) {
    int64_t y = int64_t(v.LinesRect.top) - ln.LineOffset;   // the top of line l
    for (int32_t l = ln.TopLine; l < aLine; ++l) {
      y += v.SRE_Get_LineHth(l);
      if (y + v.GridInset > v.LinesRect.bottom) return false;   // below the band
    }
    for (int32_t l = ln.TopLine; l > aLine;) {
      if (y + 1 < v.LinesRect.top) return false;   // the line ends above the band
      y -= v.SRE_Get_LineHth(--l);
    }
  }
  return v.SRE_Get_Line_YRange(aLine, aTop, aBottom);
}

}  // namespace

void cSRE::SRE_Inval_Rect(const Rect &aRect) {
  if (!SreinvalWin_Empty(aRect) && SRE_Port()) Wnd_Inval_Rect(aRect);
}

void cSRE::SRE_Inval_View() {
  Rect f;
  SRE_Get_Frame_Rect(&f);
  SRE_Inval_Rect(f);
}

void cSRE::SRE_Inval_Lines() {
  SRE_Inval_Rect(SreinvalWin_Inset1(Rect{ContRect.left, LinesRect.top, ContRect.right, LinesRect.bottom}));
}

void cSRE::SRE_Inval_Fld_Cells(uint16_t aFileID, uint16_t aFldID) {
  if (!Rpt || !aFldID) return;
  for (int32_t c = 1; c <= NumViewCols; ++c) {
    uint16_t file = 0, fld = 0;
    SRE_Get_Col_FileFldID(c, &file, &fld);
    int32_t left = 0, right = 0;
    if (file != aFileID || fld != aFldID || !SRE_Get_Col_XRange(c, 0, true, &left, &right)) continue;
    SRE_Inval_Rect(Rect{int16_t(left), LinesRect.top, int16_t(right), LinesRect.bottom});
  }
}

void cSRE::SRE_Inval_FileDate_Cells() {
  auto *mgr = Rpt && Rpt->mDB ? dynamic_cast<DBCalcMgr *>(Rpt->mDB->mCalcMgr) : nullptr;
  cVLT *list = mgr ? mgr->DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_FileDate) : nullptr;
  if (!list || !SRE_Port()) return;
  for (int32_t i = 1; i <= list->mNumLines; ++i) {
    const FldPair f = FldPair_At(list, i);
    uint16_t file = 0, fld = 0;
    if (SelType == 7 && mTE && SRE_Get_Sel_FileFldID(&file, &fld) && file == f.mFileID && fld == f.mFldID)
      Util_Leave();
    SRE_Inval_Fld_Cells(f.mFileID, f.mFldID);
  }
}

void cSRE::SRE_Inval_Lines_From(int32_t aLine) {
  if (aLine == 0) return SRE_Inval_Lines();
  Rect r = SreinvalWin_Inset1(Rect{ContRect.left, LinesRect.top, ContRect.right, LinesRect.bottom});
  if (aLine != 0x7FFFFFFF) {
    int32_t top, bottom;
    if (!SRE_Get_Line_YRange(aLine, &top, &bottom)) return;
    if (top > r.top) r.top = SRE_Clamp16(top);
  }
  SRE_Inval_Rect(r);
}

void cSRE::SRptView_Redraw_Cells(int32_t aLine, int32_t, uint16_t, uint16_t) {
  int32_t top, bottom;
  if (!SRE_Port() || !Band_YRange(*this, aLine, &top, &bottom)) return;
  Rect r = SreinvalWin_Inset1(Rect{ContRect.left, LinesRect.top, ContRect.right, LinesRect.bottom});
  if (top > r.top) r.top = SRE_Clamp16(top);
  if (bottom < r.bottom) r.bottom = SRE_Clamp16(bottom);
  if (r.bottom > r.top) SRE_Inval_Rect(r);
}

void cSRE::SRE_Inval_TopScale() {
  for (int16_t g = 0; g < 3; ++g)
    if (!SreinvalWin_Empty(SchdlRect[g]))
      SRE_Inval_Rect(SreinvalWin_Inset1(Rect{SchdlRect[g].left, HdgRect[0].top, SchdlRect[g].right, HdgRect[0].bottom}));
}

// Every column summary cell, whatever the schedule's place.
void cSRE::SRE_Inval_ColSums() {
  cColSum *sums = Rpt ? Rpt->ColSum : nullptr;
  if (!sums || !Rpt->ColDisTbl) return;
  for (int32_t p = 1; p <= Rpt->SRpt_Num_DisCols(); ++p) {
    const uint16_t id = Rpt->SRpt_Get_ColID(p);
    Rect cell;
    if (id && sums->ColSum_Has_Entry(id) && sums->ColSum_Get_Cell_Rect(*this, id, false, &cell))
      SRE_Inval_Rect(cell);
  }
}

void cSRE::SRE_Inval_TimePerSums() {
  if (!SreinvalWin_Empty(HdgRect[2])) SRE_Inval_Rect(HdgRect[2]);
}

void cSRE::SRE_Inval_BotScale() {
  for (int16_t g = 0; g < 3; ++g)
    if (!SreinvalWin_Empty(SchdlRect[g]))
      SRE_Inval_Rect(SreinvalWin_Inset1(Rect{SchdlRect[g].left, HdgRect[1].top, SchdlRect[g].right, HdgRect[1].bottom}));
}

void cSRE::SRE_Inval_Sel_Rect(int16_t aSelType, int16_t aGroup, const SelEntry &aEntry) {
  SRE_Inval_Rect(
      SRE_Get_Sel_Rect(aSelType, aGroup, aEntry.LineNum, aEntry.ColNum, SelCellLNum, Rect{}, true, true, true));
}

void cSRE::SRE_Inval_Sel_Entry(const SelEntry &aEntry) {
  switch (SelType) {
    case 1:
    case 5:
    case 6: SRE_Inval_Sel_Rect(SelType, 0, aEntry); break;
    case 11:
    case 13: SRE_Inval_Rect(SRE_Sums_Sel_Rect(SelType, aEntry)); break;
    case 3:
    case 4: {
      bool alsoBot = Rpt && Rpt->ShowColSums && Rpt->BotScaleSameAsTop;
      for (int16_t g = 1; g <= 3; ++g) {
        if (SreinvalWin_Empty(SchdlRect[g - 1])) continue;
        SRE_Inval_Sel_Rect(SelType, g, aEntry);
        if (alsoBot) SRE_Inval_Sel_Rect(4, g, aEntry);
      }
      break;
    }
    case 7:
      SRE_Inval_Rect(SRE_Get_Sel_Rect(7, 0, aEntry.LineNum, aEntry.ColNum, SelCellLNum, Rect{}, true, true, false));
      break;
    default: break;   // the sums' elements belong to their objects
  }
}

void cSRE::SRE_Inval_Sel() {
  for (int32_t i = 1; i <= SRE_Num_Sel(); ++i) SRE_Inval_Sel_Entry(SRE_Get_Sel(i));
}

void cSRE::SRE_Inval_Cell(int16_t, int32_t aLine, int32_t aViewCol, int32_t aCellLine, bool) {
  int32_t pos = 0;
  if (!Rpt || !SRE_Port() || Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return;
  // A value block that is centred or bottom-aligned moves as a whole.
  if (RptStl_VAlign(Rpt->SRpt_Get_Col_DataTInfo(pos)) != 0) aCellLine = 0;
  SRE_Inval_Rect(SRE_Get_Sel_Rect(7, 0, aLine, aViewCol, aCellLine, Rect{}, true, true, false));
}

void cSRE::SRpt_Inval_Upper_ScaleLines() {
  if (!Rpt || SreinvalWin_Empty(SchdlRect[1])) return;
  const Rect &s = SchdlRect[1];
  auto band = [&](cScaleLineTbl *aTbl, const Rect &aHdg, int16_t aOffset, bool aTop) {
    if (!aTbl || SreinvalWin_Empty(aHdg)) return;
    Rect b = {s.left, aHdg.top, s.right, aHdg.bottom};
    for (int32_t i = 1; i <= aTbl->ScaleLineTbl_Get_NumLines(); ++i) {
      ScaleLine *l = aTbl->ScaleLineTbl_Get_Line(i);
      if (!l || l->Units == aTbl->BaseUnits) continue;
      Rect r = aTop ? Rpt->SRpt_Get_TopScaleLine_Rect(b, aOffset, i) : Rpt->SRpt_Get_BotScaleLine_Rect(b, aOffset, i);
      SRE_Inval_Rect(SreinvalWin_Inset1(r));
    }
  };
  if (vView.Top.Shown) band(Rpt->SRpt_Get_TopLineTbl(), HdgRect[0], vView.Top.HdgOffset, true);
  if (vView.Bot.Shown)
    band(Rpt->BotScaleSameAsTop ? Rpt->SRpt_Get_TopLineTbl() : Rpt->SRpt_Get_BotLineTbl(), HdgRect[1],
         vView.Bot.HdgOffset, false);
}
