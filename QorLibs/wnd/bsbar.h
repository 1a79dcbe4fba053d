// A scroll bar whose value is a pixel offset into contents of a known size
// (the report and form editors). Its range is the content size less the
// view size; with even steps (the default) it never scrolls by an odd
// amount and its range is rounded up to an even number. A subclass shifts
// its client's origin in BSBar_Scroll_Contents. A page step of the 16-bit
// nil stands for one view size. A new pixel bar has value, minimum and
// maximum 0.
#pragma once

#include "sbar.h"

class cBSBar : public cSBar {
 public:
  void Obj_Init() override { mEvenSteps = 1; }
  void SBar_Calc_Thumb() override;
  void SBar_Step_Up() override { BSBar_Scroll_By(-mSmallStep, true); }
  void SBar_Step_Down() override { BSBar_Scroll_By(mSmallStep, true); }
  void SBar_Page_Up() override { BSBar_Scroll_By(-BSBar_Page_Step(), true); }
  void SBar_Page_Down() override { BSBar_Scroll_By(BSBar_Page_Step(), true); }
  void SBar_Track_To(int32_t aValue) override;

  // The base only traces the delta.
  virtual void BSBar_Scroll_Contents(int32_t aPixels);

  void BSBar_Set_Sizes(int32_t aViewSize, int32_t aContentSize);
  // The delta applied after clamping (0: nothing scrolled).
  int32_t BSBar_Scroll_By(int32_t aDelta, bool aMoveThumb);
  int32_t BSBar_Get_Pos() const { return mPos; }
  bool BSBar_Clamp_Delta(int32_t *aDelta) const;
  int32_t BSBar_Page_Step() const;
};

cBSBar *BSBar_New(cBSBar *aObj, const Rect &aContRect, cWnd *aOwner, const Rect &aPlace, int16_t aOrient,
                  int16_t aCreateFlags, int16_t aArrowStep, int16_t aPageStep);
