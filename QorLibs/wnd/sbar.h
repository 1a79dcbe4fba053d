// The framework's own scroll bars, drawn and tracked inside their owner
// window; no system scroll bar is used. A bar lies along one edge of a
// placing rectangle, holds a value between a minimum and a maximum, draws
// two arrow buttons, two page areas and a thumb, tracks clicks with
// auto-repeat (500 ms, then 167 ms, 83 ms after ten steps), and scrolls a
// rectangle of its owner's pixels when its value changes.
//
// cSBar only moves its value; cLineSBar (linesbar.h) scrolls whole lines of
// a fixed height, cBSBar (bsbar.h) pixels of contents of a known size.
// Setters clamp, never refuse. A maximum at or below the minimum disables
// the bar: it draws engraved arrows and ignores clicks, as does a bar
// shorter than three widths, which draws as a filled box. The arithmetic is
// sbarcalc.h's; the tracking loops read the mouse through the toolbox's
// mouse source and the time through SBar_Install_Clock, so tests can run
// them on ticks of their own.
#pragma once

#include "obj.h"
#include "pt.h"
#include "rect.h"
#include "sbarcalc.h"

class cWnd;

// Bits of the flags word; bits 0-7 are the width.
enum : uint16_t {
  SBarFlag_Width = 0x00FF,
  SBarFlag_Proportional = 0x0100,
  SBarFlag_LiveTrack = 0x0200,
  SBarFlag_Arrow1Down = 0x0400,
  SBarFlag_Arrow2Down = 0x0800,
};
// Creation flags.
enum : int16_t { SBarNew_Proportional = 1, SBarNew_LiveTrack = 2, SBarNew_Width16 = 4 };

class cSBar : public cObj {
 public:
  Rect mContRect{};          // the owner's pixels the bar scrolls
  int16_t mOrient = 0;       // SBar_Horz or SBar_Vert
  int32_t mValue = 0, mMin = 0, mMax = 0;
  cWnd *mOwner = nullptr;    // not owned
  uint8_t mVisible = 0, mActive = 0, mTooShort = 0, mEvenSteps = 0;
  Rect mBarRect{};
  uint16_t mFlags = 0;
  int16_t mThumbExt = 0;     // the thumb is this plus one pixels long
  Pt mStartInset{}, mEndInset{};
  int16_t mSmallStep = 0, mBigStep = 0;
  int32_t mViewSize = 0, mContentSize = 0, mRange = 0, mPos = 0;
  void *mClient = nullptr;   // what the subclasses' hooks scroll; not owned

  virtual void SBar_Empty_Hook() {}
  virtual void SBar_Calc_Thumb();
  virtual int32_t SBar_Value_At(Pt aCorner, const SBarParts &aParts);
  virtual void SBar_Step_Up();
  virtual void SBar_Step_Down();
  virtual void SBar_Page_Up();
  virtual void SBar_Page_Down();
  virtual void SBar_Track_To(int32_t aValue);
  virtual Rect SBar_Get_ContRect() { return mContRect; }
  // Scrolls the contents rectangle by aPixels along the bar; the strips
  // uncovered come back in aExposed (horizontal bars the first, vertical
  // bars the second; the whole rectangle when it scrolled out entirely).
  virtual void SBar_Scroll_Pixels(int32_t aPixels, Rect aExposed[2]);
  virtual void SBar_Update_Exposed(const Rect aExposed[2]);

  int16_t SBar_Width() const { return int16_t(mFlags & SBarFlag_Width); }
  int32_t SBar_Fit(const Rect &aPlace);
  void SBar_Set_Rect(const Rect &aPlace, bool aInval);
  void SBar_Place(const Rect &aPlace, Pt aStart, Pt aEnd, bool aInval);
  void SBar_Set_Width(int16_t aWidth, bool aInval);
  Rect SBar_Get_Rect() const { return mBarRect; }
  void SBar_Calc_Parts(SBarParts *aOut) const;

  void SBar_Set_Visible(bool aOn) { mVisible = aOn; }
  bool SBar_Is_Visible() const { return mVisible != 0; }
  void SBar_Set_Active(bool aOn);
  void SBar_Set_Value(int32_t aValue, bool aRedraw);
  void SBar_Set_Min(int32_t aValue);
  void SBar_Set_Max(int32_t aValue, bool aRedraw);
  void SBar_Inval();

  // The part under a point (SBarPart_None when the bar cannot be hit).
  int16_t SBar_Find_Part(Pt aPt) const;
  bool SBar_Point_In(Pt aPt) const { return SBar_Find_Part(aPt) != SBarPart_None; }
  // Tracks a click at aPt (the owner's client coordinates) until the button
  // is released; true when a part that can act was hit.
  bool SBar_Click(Pt aPt);

  void SBar_Draw();
  void SBar_Draw_Parts();

 protected:
  // Makes the owner's window the current port; false when it has none.
  bool SBar_Owner_Port() const;
  void SBar_Track_Arrow(int16_t aPart);
  void SBar_Track_Thumb(Pt aPt);
  void SBar_Show_Arrow_Pressed(int16_t aPart, bool aPressed);
  void SBar_Do_Step(int16_t aPart);
  void SBar_Draw_Arrow(const Rect &aGlyph, int16_t aPart);
};

cSBar *SBar_New(cSBar *aObj, const Rect &aContRect, cWnd *aOwner, const Rect &aPlace, int16_t aOrient,
                int16_t aCreateFlags);
// The bevel width: 1 in the new look, 2 in the old.
int16_t SBar_Bevel_Width();
// The old look's arrow bitmap: 131 left, 132 right, 133 up, 134 down; a
// vertical bar 16 pixels wide takes the smaller 135 and 136.
int32_t SBar_Arrow_BitmapID(int16_t aOrient, int16_t aWidth, bool aFirst);

// The clock of the tracking loops in milliseconds; null puts the system's back.
void SBar_Install_Clock(uint32_t (*aClock)());
