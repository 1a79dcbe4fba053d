// The keyboard walk and the rectangle drag (see srenav.h).
#include "srenav.h"

#include <utility>

#include "bug.h"

namespace {

int32_t View_Col(cSRpt *aRpt, int32_t aPos) {
  if (aPos <= 0) return aPos;
  return aRpt ? aRpt->SRpt_Get_ViewColNum(aPos) : aPos;
}

int32_t Clamp(cSRESel *aSel, cSRpt *aRpt, int32_t aLine, int32_t aPos, int32_t aCellLine) {
  return aSel->SRE_Clamp_CellLine(aLine, View_Col(aRpt, aPos), aCellLine);
}

}  // namespace

bool SRE_Next_Pos(cSRESel *aSel, cSRpt *aRpt, const NavRange &aRange, int16_t aDir, int32_t *aLine, int32_t *aPos,
                  int32_t *aCellLine) {
  bool editing = aSel->SelType == 7, lines = aSel->SelType == 5;
  auto next_line = [&]() {
    if (*aLine + 1 > aRange.NumViewLines) return false;
    ++*aLine;
    *aCellLine = 1;
    return true;
  };
  auto up = [&]() {
    if (editing && *aCellLine - 1 >= 1) {
      --*aCellLine;
      return true;
    }
    if (*aLine - 1 < 1) return false;
    --*aLine;
    if (editing) *aCellLine = Clamp(aSel, aRpt, *aLine, *aPos, SRE_CellLine_Past);
    return true;
  };
  switch (aDir) {
    case Nav_Up:
      if (!up()) return false;
      break;
    case Nav_Back:
      if (lines) {
        if (!up()) return false;
      } else if (*aPos - 1 < aRange.First) {
        *aPos = aRange.Last;
        if (!up()) return false;
      } else {
        --*aPos;
      }
      break;
    case Nav_Down:
      Bug_Str_Long("NumDisLines = ", aRange.NumViewLines);
      if (editing && *aCellLine + 1 <= aRange.LastCellLine) ++*aCellLine;
      else if (!next_line()) return false;
      break;
    case Nav_Fwd:
      if (lines) {
        if (!next_line()) return false;
      } else if (*aPos + 1 > aRange.Last) {
        *aPos = aRange.First;
        int32_t c = *aCellLine + 1;
        if (editing && c <= aRange.LastCellLine && c <= Clamp(aSel, aRpt, *aLine, *aPos, SRE_CellLine_Past))
          *aCellLine = c;
        else if (!next_line())
          return false;
      } else {
        ++*aPos;
      }
      break;
    case Nav_Return:
      if (!next_line()) return false;
      break;
    default: return true;
  }
  *aCellLine = editing ? Clamp(aSel, aRpt, *aLine, *aPos, *aCellLine) : 0;
  return true;
}

bool SRE_Move_Sel(cSREHit *aView, cSRESel *aSel, cSRENavHost *aHost, int16_t aDir, int32_t aLine, int32_t aPos,
                  int32_t aCellLine) {
  if (!aHost->Nav_Can_Leave()) return true;
  cSRpt *rpt = aView->Rpt;
  for (;;) {
    int32_t selLine, selCol;
    if (!aSel->SRE_Get_First_Sel(aSel->SelType, 0x7FFF, &selLine, &selCol)) break;
    NavRange range = {0, 0, 1, aView->NumViewLines};
    if (selCol > 0) {
      aView->SRE_Get_Group_Cols(aView->SRE_Get_ColSect(selCol), selCol, &range.First, &range.Last);
      range.LastCellLine = aSel->SRE_Clamp_CellLine(aLine, View_Col(rpt, aPos), SRE_CellLine_Past);
    }
    int32_t line = aLine, pos = aPos, cell = aCellLine;
    if (!SRE_Next_Pos(aSel, rpt, range, aDir, &line, &pos, &cell)) break;
    // A step that does not move would repeat for ever.
    if (line == aLine && pos == aPos && cell == aCellLine) break;
    aLine = line, aPos = pos, aCellLine = cell;
    bool skip = false;
    int32_t col = View_Col(rpt, aPos);
    if (aHost->Nav_Can_Move_Sel_To(aSel->SelType, aLine, col, aCellLine, &skip)) {
      if (aSel->SelType == 5 || aSel->SelType == 6) aHost->Nav_Sel_Cell(aLine, col);
      else if (aSel->SelType == 7) aHost->Nav_Edit_Cell_At(aLine, col, aCellLine);
      break;
    }
    if (!skip) break;
  }
  return true;
}

void SRE_Take_Focus_Start(cSREHit *aView, int16_t aDir, int32_t aRefCol, int32_t *aLine, int32_t *aPos,
                          int32_t *aCellLine) {
  int32_t first = 0, last = 0, n = aView->NumViewLines;
  if (aRefCol > 0) aView->SRE_Get_Group_Cols(aView->SRE_Get_ColSect(aRefCol), aRefCol, &first, &last);
  bool col = aRefCol > 0;
  switch (aDir) {
    case Nav_Up: *aLine = n + 1, *aPos = last, *aCellLine = 1; break;
    case Nav_Back: *aLine = col ? n : n + 1, *aPos = col ? last + 1 : 0, *aCellLine = 1; break;
    case Nav_Fwd: *aLine = col ? 1 : 0, *aPos = col ? first - 1 : 0, *aCellLine = 1; break;
    default: *aLine = 0, *aPos = first, *aCellLine = 0x7FFFFFFE; break;
  }
}

// ---- the rectangle drag -------------------------------------------------------------------

bool SRE_In_Saved(const cVLT *aSaved, int32_t aLine, int32_t aCol) {
  if (!aSaved || aSaved->mSizeLine != int16_t(sizeof(SelEntry))) return false;
  int32_t lo = 1, hi = aSaved->mNumLines;
  auto *tbl = const_cast<cVLT *>(aSaved);
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    SelEntry e;
    tbl->VLT_Get_Line(mid, &e);
    if (e.LineNum == aLine && e.ColNum == aCol) return true;
    if (e.LineNum < aLine || (e.LineNum == aLine && e.ColNum < aCol)) lo = mid + 1;
    else hi = mid - 1;
  }
  return false;
}

namespace {

struct RectDrag {
  cSRESel *sel;
  int16_t mode, type;
  int32_t exFirst, exLast;
  const cVLT *saved;

  // Cells of lines l1..l2 and columns c1..c2 (either order) put back as
  // saved, or given the drag's action.
  void Apply(int32_t l1, int32_t l2, int32_t c1, int32_t c2, bool aRestore) {
    if (l1 > l2) std::swap(l1, l2);
    if (c1 > c2) std::swap(c1, c2);
    for (int32_t l = l1; l <= l2; ++l)
      for (int32_t c = c1; c <= c2; ++c) {
        if (type == 6 && c >= exFirst && c <= exLast) continue;
        bool on = aRestore ? SRE_In_Saved(saved, l, c) : mode == SelClick_Add;
        sel->SRE_Select(type, on, true, SRE_Make_LineCol(l, c));
      }
  }
};

// One axis's move from p to n around the anchor a: the run that leaves
// (from p back to n, or to a when the corner crossed it) and the run that
// enters (beyond p, or beyond a, up to n); each empty when hi < lo.
void Axis_Runs(int32_t a, int32_t p, int32_t n, int32_t *aLeaveLo, int32_t *aLeaveHi, int32_t *aEnterLo,
               int32_t *aEnterHi) {
  *aLeaveLo = *aEnterLo = 1;
  *aLeaveHi = *aEnterHi = 0;
  if (n == p) return;
  bool up = n > p;
  bool grow = up ? n > a : n < a;
  bool shrink = up ? p < a : p > a;
  if (shrink) {
    int32_t stop = grow ? a : n;   // not included
    if (up) *aLeaveLo = p, *aLeaveHi = stop - 1;
    else *aLeaveLo = stop + 1, *aLeaveHi = p;
  }
  if (grow) {
    int32_t start = shrink ? a : p;   // not included
    if (up) *aEnterLo = start + 1, *aEnterHi = n;
    else *aEnterLo = n, *aEnterHi = start - 1;
  }
}

}  // namespace

void SRE_Track_Rect_Sel(cSRESel *aSel, int16_t aMode, int32_t aLine, int32_t aCol, int32_t aNewLine,
                        int32_t aNewCol, int32_t aPrevLine, int32_t aPrevCol, int32_t aExFirst, int32_t aExLast,
                        const cVLT *aSaved) {
  RectDrag d = {aSel, aMode, int16_t(aCol == 0 ? 5 : 6), aExFirst, aExLast, aSaved};
  int32_t lo, hi, elo, ehi;
  if (aCol != 0) {
    Axis_Runs(aCol, aPrevCol, aNewCol, &lo, &hi, &elo, &ehi);
    if (lo <= hi) d.Apply(aLine, aPrevLine, lo, hi, true);
    if (elo <= ehi) d.Apply(aLine, aNewLine, elo, ehi, false);
  }
  Axis_Runs(aLine, aPrevLine, aNewLine, &lo, &hi, &elo, &ehi);
  if (lo <= hi) d.Apply(lo, hi, aCol, aNewCol, true);
  if (elo <= ehi) d.Apply(elo, ehi, aCol, aNewCol, false);
}
