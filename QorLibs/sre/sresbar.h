// The report view's scroll bars: pixel bars whose scrolling area is the
// view's scrolling columns (horizontal) or its lines band (vertical), whose
// moves carry the view's origins along and lay it out again, and whose
// repair after a sideways scroll also redraws the edges a framed
// highlight was cut at.
//
// Contract: the bar keeps a pointer to its view (not owned) and its
// position equals the view's bar position (HBarPos, VBarPos) after every
// move; BSBar_Set_Pos moves the position and thumb without scrolling.
#pragma once

#include "bsbar.h"

class cSRE;

class cSRE_SBar : public cBSBar {
 public:
  cSRE *View = nullptr;   // not owned

  Rect SBar_Get_ContRect() override;
  void SBar_Update_Exposed(const Rect aExposed[2]) override;
  void BSBar_Scroll_Contents(int32_t aPixels) override;
  // Sets the position (held within the range) without scrolling the contents.
  void BSBar_Set_Pos(int32_t aPos);
};
