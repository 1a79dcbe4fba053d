// The scroll bar of a multi-line edit text: a line bar in the panel's
// window whose scrolling moves the field's first visible line; the field
// redraws its own text, so the bar moves no pixels itself.
#pragma once

#include "linesbar.h"

class cCPan;

class cETextSBar : public cLineSBar {
 public:
  cCPan *mPan = nullptr;   // not owned
  int16_t mNum = 0;        // the edit text
  void LineSBar_Scroll_Contents(int32_t aLines, int32_t aPixels) override;
  void SBar_Scroll_Pixels(int32_t, Rect aExposed[2]) override {
    aExposed[0] = aExposed[1] = Rect{0, 0, 0, 0};
  }
  void SBar_Update_Exposed(const Rect *) override {}
};
