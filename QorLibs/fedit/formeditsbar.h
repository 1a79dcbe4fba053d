// The form editor's scroll bars: pixel bars whose scroll area is the
// editor's ViewRect and whose scrolling moves the editor's offsets and lays
// its page out again.
#pragma once

#include "bsbar.h"

class QorFormEdit;

class cFormEditSBar : public cBSBar {
 public:
  QorFormEdit *mEditor = nullptr;   // not owned

  Rect SBar_Get_ContRect() override;
  void BSBar_Scroll_Contents(int32_t aPixels) override;
};
