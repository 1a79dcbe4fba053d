// Mouse trackers over a report view's window (Windows builds only):
// IMTrkObj, the polling loop with its feedback, pause and auto-scroll, and
// IMBarTrkObj, which drags a time bar's start, finish or body (or draws a
// new bar) and writes the new date-times into the records on release.
//
// Contract: a tracker lives for one drag and is disposed by whoever made it.
// The loop polls the mouse on the main thread (no message is handled while
// the button is down). Until the mouse leaves the system's drag threshold
// around the press it draws, tracks and scrolls nothing; from then on it
// shows the inverted outline, hides it before each move and shows it after,
// and hides it after release, so nothing of it stays on the screen. Nothing
// is written when the drag ends within the threshold of where it began.
#pragma once

#include "datetime.h"
#include "imbarhit.h"
#include "obj.h"

class cSRE;

enum : uint32_t { IMTrk_XFixed = 4, IMTrk_YFixed = 8 };

class IMTrkObj : public cObj {
 public:
  cSRE *mView = nullptr;
  int16_t mPane = IMBar_Pane;
  int32_t mLine = 0;
  uint16_t mDragKind = 1;
  uint16_t mMode = 0;
  uint32_t mConstraints = 0;
  DateTime mInitial = {NilLong, NilShort};
  int16_t mGrabY = 0;
  int16_t mXOff = 0, mYOff = 0;
  DateTime mLast = {NilLong, NilShort};
  int16_t mStartY = 0;

  virtual void IMTrkObj_Setup_For_Track(Pt aMouse);
  virtual bool IMTrkObj_Need_AutoScroll(Pt aPt, bool aX, bool aY, int32_t *aDX, int32_t *aDY);
  virtual void IMTrkObj_AutoScroll(int32_t aDX, int32_t aDY);
  virtual void IMTrkObj_Pause();
  virtual void IMTrkObj_Toggle_Feedback(bool *aShown);
  virtual void IMTrkObj_Track_To(Pt aPt, DateTime *aDT);
  virtual void IMTrkObj_Inval_Row();
  virtual void IMTrkObj_End_Track(int64_t aMins, int16_t aDY);

  // The loop from the press to the release; true when the drag changed
  // something (the dragged end's date-time or the y).
  bool IMTrkObj_Track(Pt aMouse, int64_t *aMins, int16_t *aDY);
  // The drawing port on the view's window, clipped to the tracked pane.
  bool IMTrkObj_Port();
};

class IMBarTrkObj : public IMTrkObj {
 public:
  IMBarHit mHit = {};
  IMBarTrk mTrk = {};
  int16_t mWritten = 0;   // ends written by the release

  void IMTrkObj_Setup_For_Track(Pt aMouse) override;
  void IMTrkObj_AutoScroll(int32_t aDX, int32_t aDY) override;
  void IMTrkObj_Toggle_Feedback(bool *aShown) override;
  void IMTrkObj_Track_To(Pt aPt, DateTime *aDT) override;
  void IMTrkObj_End_Track(int64_t aMins, int16_t aDY) override;
};

// Runs the drag of a press whose hit found a draggable bar (aHit.Bar set):
// nothing for a right-button press or when the current utility refuses to
// be left. The number of ends written.
int16_t IMSRE_Track_Bar(cSRE *aView, Pt aMouse, const IMBarHit &aHit);
