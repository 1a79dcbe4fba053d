// The page editor's page map: layout through the page view's grid
// arithmetic, drawing, the highlight and clicks.
#include "pgmap.h"

#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "str.h"
#include "strlist.h"
#include "tbxdrag.h"
#include "wnd.h"
#include "zeppelin.h"

cPgMap *PgMap_New(cPgMap *aStorage) {
  return static_cast<cPgMap *>(Obj_Finish_New(aStorage ? aStorage : new cPgMap));
}

void PgMap_Draw_Grid(const Rect &aGrid, int16_t aCellW, int16_t aCellH) {
  Gr_Pen_Normal();
  Gr_Set_Color_Index(1);
  Gr_Paint_Rect(aGrid);
  Gr_Set_Color_Index(0);
  Gr_Frame_Rect(aGrid);
  Grid_Draw_VLines(Pt{aGrid.left, aGrid.top}, Pt{aGrid.right, aGrid.bottom}, aCellW);
  Grid_Draw_HLines(Pt{aGrid.left, aGrid.top}, Pt{aGrid.right, aGrid.bottom}, aCellH);
}

Rect PgMap_Page_Cell(const Rect &aGrid, int16_t aCellW, int16_t aCellH, int16_t aCols, int16_t aPage) {
  if (aCellW < 1 || aCols < 1 || aPage < 1) return Rect{0, 0, 0, 0};
  int16_t c = int16_t((aPage - 1) % aCols), r = int16_t((aPage - 1) / aCols);
  return Rect{int16_t(aGrid.left + c * aCellW + 1), int16_t(aGrid.top + r * aCellH + 1),
              int16_t(aGrid.left + (c + 1) * aCellW), int16_t(aGrid.top + (r + 1) * aCellH)};
}

void cPgMap::PgMap_Layout(Pt aTopLeft, Pt aBotRight, const Rect &aMax, bool aInval) {
  mMaxRect = aMax;
  PgMapGrid g = PgMap_Calc_Grid(Pt{int16_t(aBotRight.x - aTopLeft.x), int16_t(aBotRight.y - aTopLeft.y)}, mCols,
                                mRows, aMax, mOnePage != 0);
  mGridRect = g.mGrid;
  mCellW = g.mCellW;
  mCellH = g.mCellH;
  if (aInval) Wnd_Inval_Rect(mMaxRect);
}

void cPgMap::PgMap_Set_Grid(int16_t aCols, int16_t aRows) {
  mCols = aCols < 1 ? 1 : aCols;
  mRows = aRows < 1 ? 1 : aRows;
  if (mCurPage > PgMap_Get_NumPages()) mCurPage = PgMap_Get_NumPages();
  if (mCurPage < 1) mCurPage = 1;
}

Rect cPgMap::PgMap_Cell_Rect(int16_t aPage) const {
  return PgMap_Page_Cell(mGridRect, mCellW, mCellH, mCols, aPage);
}

void cPgMap::PgMap_Hilite() {
  Rect cell = PgMap_Cell_Rect(mCurPage);
  if (cell.right > cell.left) Gr_Invert_Rect(cell);
}

void cPgMap::PgMap_Set_Active(bool aActive) {
  if (uint8_t(aActive) == mActive) return;
  mActive = aActive;
  PgMap_Hilite();
}

int16_t cPgMap::PgMap_Click(Pt aPt) {
  PgMapGrid g{mGridRect, mCellW, mCellH};
  int16_t page = PgMap_Page_At(g, mCols, mRows, aPt);
  if (page >= 1 && page != mCurPage) {
    if (mActive) PgMap_Hilite();
    mCurPage = page;
    if (mActive) PgMap_Hilite();
  }
  return mCurPage;
}

void cPgMap::PgMap_Draw() {
  cStr title;
  StrList_Get_Res_Str(&title, Zeppelin_ToolTip_Kind, uint16_t(PgMap_Hint_List), PgHint_PageMap);
  if (title.mLen > 0) {
    // On the line just above the area, so that a grid filling it stays whole.
    GrFontInfo fi{};
    Gr_Get_Font_Info(&fi);
    Gr_Set_Color_Index(0);
    Str_Draw_Centered(&title, mMaxRect.left, mMaxRect.right, 0, int16_t(mMaxRect.top - fi.mDescent - 2), 0);
  }
  if (mCellW < 1) return;
  PgMap_Draw_Grid(mGridRect, mCellW, mCellH);
  if (mActive) PgMap_Hilite();
}
