// The hint windows: the tool tip and the help bubble as borderless pop-up
// windows of the class "ZeppelinWnd", shown without activation at the
// corner the placement finds, drawn in built-in font 12 at 9 points, and
// the wiring of the idle work (each tick steps the hints with the mouse
// position) and of the key route (a key-down ends them).
#pragma once

#include <windows.h>

#include "grport.h"
#include "zeppelin.h"

class cZeppelinWin : public cZeppelinWnd {
 public:
  cGrOwner *mPaintOwner = nullptr;   // owned: the window as a drawing port's owner
  Rect mShownRect{};                 // on the screen

  void Obj_Dispose() override;
  bool Zeppelin_Hide() override;
  // Measures the text: the window's size; false when nothing is to be shown.
  virtual bool Zeppelin_Measure(const cStr *aText, int16_t *aWidth, int16_t *aHeight) = 0;
  virtual void Zeppelin_Paint(const cStr *aText) = 0;
  // Opens the window at aRect (screen) and draws it.
  bool Zeppelin_Open(const Rect &aRect);
};

class cToolTipWnd : public cZeppelinWin {
 public:
  bool Zeppelin_Show() override;
  bool Zeppelin_Measure(const cStr *aText, int16_t *aWidth, int16_t *aHeight) override;
  void Zeppelin_Paint(const cStr *aText) override;
};

class cBubbleWnd : public cZeppelinWin {
 public:
  void Obj_Init() override;
  bool Zeppelin_Show() override;
  bool Zeppelin_Measure(const cStr *aText, int16_t *aWidth, int16_t *aHeight) override;
  void Zeppelin_Paint(const cStr *aText) override;
};

// Makes the two hints, registers the window class and wires the idle work
// and the key route; does nothing the second time.
void Zeppelin_Init();
void Zeppelin_Dispose();
// Converts a utility window's client rectangles to the screen and reports.
void Zeppelin_Report(cZeppelinWnd *aHint, HWND aWnd, void *aOwner, const Rect &aHot, const Rect &aItemArea,
                     int16_t aListResID, int16_t aItem, bool aForce, const cStr *aText);
