// Control palettes: the utility that shows a group of tabs with a tab
// strip, floating in a palette window of its own or docked in the dock
// window of a side of the frame, where it shares rows with other palettes.
// It lays its tabs out for its side, draws its grip, tabs and edges, and
// tracks the mouse: a tab click selects it, a tab drag moves the tab within
// the strip or gives it to another or a new palette, and a palette drag
// moves it within its dock, undocks it, floats it and docks it on a side.
//
// Contract: every change is written into the dock manager's current palette
// set, so that the arrangement survives; the tabs are not owned (the set
// owns them). A palette's rectangle is in its window's client coordinates.
#pragma once

#include "dockcalc.h"
#include "util.h"

class cCtrlTab;
class cCtrlPalWnd;
class cVLT;

constexpr int16_t CtrlPal_ResID = 4;

class cCtrlPalUtil : public cUtil {
 public:
  Rect mFloatRect{};
  Rect mHSize{};
  Rect mVSize{};
  cVLT *mTabs = nullptr;         // cCtrlTab pointers, not owned, in strip order
  cCtrlTab *mCurTab = nullptr;

  void Obj_Dispose() override;
  void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) override;
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_Point_In_Control(intptr_t aPt) override;

  cCtrlPalWnd *CtrlPal_Wnd() const;
  int16_t CtrlPal_Side() const;
  int16_t CtrlPal_Num_Tabs() const;
  cCtrlTab *CtrlPal_Get_Tab(int16_t aPos) const;
  int32_t CtrlPal_Find_Tab(uint16_t aTabID) const;
  int16_t CtrlPal_Pos_Of(cCtrlTab *aTab) const;
  bool CtrlPal_Has_Sized_Tab(int16_t aSide) const;
  // The part under a point (PalPart_...).
  int16_t CtrlPal_Hit(Pt aPt) const;
  PalShape CtrlPal_Shape(int16_t aSide) const;
  Rect CtrlPal_Get_Content() const;
  // The union of the tabs' bounding rectangles with the side's decorations
  // (the empty rectangle while no tab has panels).
  Rect CtrlPal_Get_Natural_Rect(int16_t aSide);
  // The natural rectangle's height and width, for the dock's rows; the
  // palette's own size while it has no natural rectangle.
  void CtrlPal_Get_Size(int16_t aSide, int16_t *aHeight, int16_t *aWidth);
  void CtrlPal_Tab_Rects(Rect *aOut);

  void CtrlPal_Layout_For_Side(int16_t aSide, bool aUseStored);
  Rect CtrlPal_Fit(const Rect *aTarget);
  bool CtrlPal_Can_Release();
  void CtrlPal_Select_Tab(cCtrlTab *aTab, bool aRedraw);
  void CtrlPal_Add_Tab(cCtrlTab *aTab);
  void CtrlPal_Remove_Tab(cCtrlTab *aTab);
  void CtrlPal_Move_Tab(int16_t aFrom, int16_t aTo);
  void CtrlPal_Give_Tab(cCtrlTab *aTab, cCtrlPalUtil *aTarget, Pt aScreen);
  void CtrlPal_Close(bool aHide);
  void CtrlPal_Float_At(Pt aScreen);
  void CtrlPal_Dock(int16_t aSide, int16_t aCode);
  // The palette drag, with the palette's floating window (null when docked).
  void CtrlPal_Drag(cCtrlPalWnd *aFloatWnd);
  void CtrlPal_Tab_Drag(cCtrlTab *aTab);
  // Resizing a docked palette along its dock by its resize strip.
  void CtrlPal_Resize_Drag();

 private:
  Rect CtrlPal_Tab_Layout(const Rect &aTarget, int16_t aSide, bool aFill);
  void CtrlPal_Draw_Tabs(const Rect &p, int16_t aSide);
};

// Whether the current set holds the tab, a palette shows it, and that
// palette is docked with no other tab.
bool CtrlPal_Tab_Docked_Alone(uint16_t aTabID);
// Makes and places the palette of a record of the current set.
cCtrlPalUtil *CtrlPal_Open_Rec(int32_t aRec, bool aNewRow);
// The first palette of any utility window whose screen rectangle holds the
// point, other than aSkip.
cCtrlPalUtil *CtrlPal_Find_At(Pt aScreen, cCtrlPalUtil *aSkip);
// The palette's rectangle on the screen.
Rect CtrlPal_Screen_Rect(const cCtrlPalUtil *aPal);
