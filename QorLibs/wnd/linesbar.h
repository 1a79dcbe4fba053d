// A scroll bar whose value is a line number: its contents scroll by whole
// lines of a fixed pixel height (edit texts, list and grid panels, the note
// pad). A subclass moves its contents in LineSBar_Scroll_Contents; the bar
// scrolls the pixels and draws what they uncover. A new line bar has value,
// minimum and maximum 1.
#pragma once

#include "sbar.h"

class cLineSBar : public cSBar {
 public:
  void SBar_Calc_Thumb() override;
  void SBar_Step_Up() override { LineSBar_Scroll_To(mValue - 1); }
  void SBar_Step_Down() override { LineSBar_Scroll_To(mValue + 1); }
  void SBar_Page_Up() override;
  void SBar_Page_Down() override;
  void SBar_Track_To(int32_t aValue) override { LineSBar_Scroll_To(aValue); }

  virtual int32_t LineSBar_Lines_To_Pixels(int32_t aLines) { return aLines * mSmallStep; }
  // Called before a page step, -1 up or +1 down.
  virtual void LineSBar_Will_Page(int16_t aDirection) {}
  // The subclass moves its first visible line by aLines (aPixels on screen).
  virtual void LineSBar_Scroll_Contents(int32_t aLines, int32_t aPixels) {}

  // The pixels the contents moved; 0 when the line did not change.
  int32_t LineSBar_Scroll_To(int32_t aLine);
  int32_t LineSBar_Scroll_By(int32_t aLines) { return LineSBar_Scroll_To(mValue + aLines); }
};

cLineSBar *LineSBar_New(cLineSBar *aObj, const Rect &aContRect, cWnd *aOwner, const Rect &aPlace,
                        int16_t aOrient, int16_t aCreateFlags, int16_t aPixelsPerLine, int16_t aLinesPerPage);
