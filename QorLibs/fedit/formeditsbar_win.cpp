// The form editor's scroll bars (formeditsbar.h).
#include "formeditsbar.h"

#include "qorformedit.h"

Rect cFormEditSBar::SBar_Get_ContRect() {
  return mEditor && mEditor->mCore ? mEditor->mCore->ViewRect : cBSBar::SBar_Get_ContRect();
}

void cFormEditSBar::BSBar_Scroll_Contents(int32_t aPixels) {
  if (!mEditor || !mEditor->mCore) return;
  cFormEditCore *e = mEditor->mCore;
  if (mOrient == SBar_Horz) e->XScroll = static_cast<int16_t>(e->XScroll - aPixels);
  else e->YScroll = static_cast<int16_t>(e->YScroll - aPixels);
  mEditor->FormEdit_Update_Layout(false);
}
