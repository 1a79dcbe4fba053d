// The form view's scroll bars (formviewsbar.h).
#include "formviewsbar.h"

#include "formview.h"

Rect cFormViewSBar::SBar_Get_ContRect() {
  return mView ? mView->FormView_Get_Visible_Rect() : cBSBar::SBar_Get_ContRect();
}

void cFormViewSBar::BSBar_Scroll_Contents(int32_t aPixels) {
  if (!mView) return;
  if (mOrient == SBar_Horz) mView->XScroll = static_cast<int16_t>(mView->XScroll - aPixels);
  else mView->YScroll = static_cast<int16_t>(mView->YScroll - aPixels);
  mView->FormView_Update_Layout(false);
}
