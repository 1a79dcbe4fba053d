// Column summaries on screen (see colsum.h): a column's cell in the bottom
// band, the hit test of the band and the label level that fits a cell.
#include "colsum.h"
#include "srehit.h"
#include "srpt.h"
#include "timepersum.h"

namespace {

bool Colsumgeom_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

bool cColSum::ColSum_Get_Cell_Rect(cSREHit &aView, uint16_t aColID, bool aInset, Rect *aOut) {
  *aOut = {};
  if (!Rpt || !aView.vView.Bot.Shown) return false;
  int32_t pos = Rpt->SRpt_Get_ColPos(aColID);
  int32_t left, right;
  if (pos < 1 || !aView.SRE_Get_Col_XRange(Rpt->SRpt_Get_ViewColNum(pos), 0, true, &left, &right)) return false;
  const Rect &band = aView.HdgRect[1];
  *aOut = {SRE_Clamp16(left), band.top, SRE_Clamp16(right), band.bottom};
  if (aInset) *aOut = {int16_t(aOut->left + 1), int16_t(aOut->top + 1), int16_t(aOut->right - 1), int16_t(aOut->bottom - 1)};
  return !Colsumgeom_Empty(*aOut);
}

bool cColSum::ColSum_Hit_Test(cSREHit &aView, Pt aPt, bool aRightBtn, uint16_t *aColID, int16_t *aPart,
                              int32_t *aCursor) {
  *aColID = 0;
  *aPart = 0;
  const Rect &band = aView.HdgRect[1];
  if (!Rpt || !aView.vView.Bot.Shown || aPt.x < band.left || aPt.x >= band.right || aPt.y < band.top - 2 ||
      aPt.y >= band.bottom)
    return false;
  for (int32_t pos = 1; Rpt->ColDisTbl && pos <= Rpt->ColDisTbl->mNumLines; ++pos) {
    uint16_t id = Rpt->SRpt_Get_ColID(pos);
    Rect cell;
    if (!ColSum_Get_Cell_Rect(aView, id, false, &cell)) continue;
    int32_t edge = cell.right - 1;
    auto hit = [&](int16_t aP, int32_t aCur) {
      *aColID = id;
      *aPart = aP;
      *aCursor = aCur;
      return true;
    };
    bool inCol = aPt.x >= cell.left && aPt.x < cell.right;
    if (!aRightBtn && aPt.x >= edge - 2 && aPt.x <= edge + 2 && aPt.y >= band.top) return hit(3, Cur_ColWth);
    if (!aRightBtn && inCol && aPt.y >= band.top - 2 && aPt.y <= band.top + 2) return hit(2, Cur_LineHth);
    if (inCol && aPt.y >= band.top) return hit(1, Cur_SelCell);
  }
  return false;
}

int16_t ColSum_Label_Level(int16_t aMode, int32_t aRoom, int32_t aValueWth, const int32_t aLabelWth[3]) {
  if (aMode < 1 || aMode > 3) return 0;
  for (int16_t level = aMode; level <= 3; ++level)
    if (aLabelWth[level - 1] + aValueWth <= aRoom) return level;
  return 0;
}

bool cColSum::ColSum_Click(cSREHit &aView, cSumsHost *aHost, Pt aPt, int16_t aStage, bool aRightBtn) {
  uint16_t id = 0;
  int16_t part = 0;
  int32_t cursor = 0;
  if (!ColSum_Hit_Test(aView, aPt, aRightBtn, &id, &part, &cursor)) return false;
  if (!aHost) return true;
  if (aStage == 1) {
    aHost->Sums_Set_Cursor(cursor);
    return true;
  }
  int32_t viewCol = Rpt->SRpt_Get_ViewColNum(Rpt->SRpt_Get_ColPos(id));
  if (part == 1) {
    aHost->Sums_Track_Sel(aPt, 13, viewCol);
  } else if (part == 2) {
    // The band's bottom stays; its top follows the mouse.
    const Rect &band = aView.HdgRect[1];
    int16_t y = aHost->Sums_Drag_HLine(aPt, aView.ViewRect.top, SRE_Clamp16(band.bottom - 1));
    if (y == NilShort) return true;
    // A bottom that shows the top's lines takes the top band's height.
    int16_t hth = SRE_Clamp16(band.bottom - y);
    if (Rpt->BotScaleSameAsTop) Rpt->SRpt_Set_TopScaleHth(hth, true);
    else Rpt->SRpt_Set_BotScaleHth(hth, true);
  } else if (part == 3) {
    aHost->Sums_Track_ColWth(aPt, viewCol);
  }
  return true;
}
