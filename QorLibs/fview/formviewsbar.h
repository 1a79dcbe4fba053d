// The form view's scroll bars: pixel bars whose scroll area is the view's
// visible rectangle and whose scrolling moves the view's offsets.
#pragma once

#include "bsbar.h"

class cFormView;

class cFormViewSBar : public cBSBar {
 public:
  cFormView *mView = nullptr;   // not owned

  Rect SBar_Get_ContRect() override;
  // Moves the view's offset against the delta and lays the form out again;
  // the bar then moves the pixels and draws the exposed strips.
  void BSBar_Scroll_Contents(int32_t aPixels) override;
};
