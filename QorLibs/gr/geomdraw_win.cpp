// Handles and rectangle-list regions on the current port.
#include "geomdraw.h"

#include <windows.h>

#include "grport.h"
#include "grshape.h"
#include "shapehit.h"

void Rect_Draw_Handles(const Rect &aRect, int16_t n) {
  Rect table[Rect_Max_Handles + 1];
  if (n > Rect_Max_Handles) n = Rect_Max_Handles;
  Rect_Handle_Rects(aRect, n, table);
  for (int16_t i = 1; i <= n; ++i) Gr_Invert_Rect(table[i]);
}

void Oval_Draw_Handles(const Rect &aRect, int16_t n) {
  Rect table[Oval_Max_Handles + 1];
  if (n > Oval_Max_Handles) n = Oval_Max_Handles;
  Oval_Handle_Rects(aRect, n, table);
  for (int16_t i = 1; i <= n; ++i) Gr_Invert_Rect(table[i]);
}

void Line_Draw_Handles(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  Gr_Invert_Rect(Handle_Rect(x1, y1));
  Gr_Invert_Rect(Handle_Rect(x2, y2));
}

namespace {
template <class Each> void For_Each_Held(RectRgn aRgn, Each aEach) {
  Rect r;
  for (int16_t i = 1; RectRgn_Get_Rect(aRgn, i, &r); ++i) aEach(r);
}
}  // namespace

void RectRgn_Frame(RectRgn aRgn) { For_Each_Held(aRgn, [](const Rect &r) { Gr_Frame_Rect(r); }); }
void RectRgn_Erase(RectRgn aRgn) { For_Each_Held(aRgn, [](const Rect &r) { Gr_Erase_Rect(r); }); }

void RectRgn_Inval(RectRgn aRgn) {
  HWND w = GrPort.mOwner ? GrPort.mOwner->mHWnd : nullptr;
  if (!w) return;
  For_Each_Held(aRgn, [w](const Rect &r) {
    RECT rc{r.left, r.top, r.right, r.bottom};
    InvalidateRect(w, &rc, FALSE);
  });
}
