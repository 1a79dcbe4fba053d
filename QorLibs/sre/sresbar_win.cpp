// The report view's scroll bars (see sresbar.h).
#include "sresbar.h"

#include "sre.h"
#include "wnd.h"

namespace {

Rect SresbarWin_Inset1(Rect r) {
  Rect_Inset(&r, 1, 1);
  return r;
}

}  // namespace

Rect cSRE_SBar::SBar_Get_ContRect() {
  if (!View) return cBSBar::SBar_Get_ContRect();
  if (mOrient == SBar_Horz) {
    Rect r = SresbarWin_Inset1(View->ColRect[1]);
    r.left = int16_t(r.left + View->GridInset);
    return r;
  }
  return SresbarWin_Inset1(Rect{View->ContRect.left, View->LinesRect.top, View->ContRect.right, View->LinesRect.bottom});
}

// A framed highlight (lines, cells, sum cells) crosses the scrolled area:
// the strip the scroll uncovered takes the pixel beside it too, and the
// frame's edge that moved away from the other side is drawn again there.
void cSRE_SBar::SBar_Update_Exposed(const Rect aExposed[2]) {
  Rect e[2] = {aExposed[0], aExposed[1]};
  int16_t t = View ? View->SelType : 0;
  if (View && mOrient == SBar_Horz && (t == 5 || t == 6 || t == 11) && !Rect_Is_Empty(e[0]) && SBar_Owner_Port()) {
    Rect area = SBar_Get_ContRect();
    if (e[0].right >= area.right) {
      e[0].left = int16_t(e[0].left - 1);
      Wnd_Inval_Rect(Rect{area.left, area.top, int16_t(area.left + 2), area.bottom});
    } else if (e[0].left <= area.left) {
      e[0].right = int16_t(e[0].right + 1);
      Wnd_Inval_Rect(Rect{int16_t(area.right - 2), area.top, area.right, area.bottom});
    }
  }
  cBSBar::SBar_Update_Exposed(e);
}

void cSRE_SBar::BSBar_Scroll_Contents(int32_t aPixels) {
  if (View) View->SRE_Bar_Scrolled(mOrient, aPixels);
}

void cSRE_SBar::BSBar_Set_Pos(int32_t aPos) {
  int32_t p = aPos < 0 ? 0 : aPos > mRange ? mRange : aPos;
  mPos = p;
  SBar_Set_Value(p, true);
}
