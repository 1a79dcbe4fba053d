// Palette windows: a floating palette window holding one palette, or the
// dock window of one side of the frame holding palettes in rows (columns
// on the left and right). A dock's rows run parallel to the current set's
// side list: the same palettes in the same order with breaks (null here,
// the break marker there) in the same places.
#pragma once

#include "uwnd.h"

class cCtrlPalUtil;

// The one-time tip shown when a floating palette is closed by its close box.
constexpr int16_t CtrlPal_Hidden_Tip = 100;

class cCtrlPalWnd : public cUWnd {
 public:
  int16_t mSide = -1;         // 0 top, 1 bottom, 2 left, 3 right; -1 floating
  cVLT *mRows = nullptr;      // palette pointers, null a break; docks only

  void Obj_Dispose() override;
  void Wnd_Close_Cmd() override;
  void Wnd_Place_Saved() override;
  void Wnd_Drag(Pt aPt) override;
  void Wnd_Grow(Pt aPt) override;
  void Wnd_Draw_Content() override;
  bool Wnd_Click(Pt aPt) override;
  bool Wnd_Set_Cursor(Pt aPt) override;
  void Wnd_Shown() override;
  bool Wnd_Context_Click(Pt aPt) override;

  bool CtrlPalWnd_Is_Dock() const { return mSide >= 0; }
  void CtrlPalWnd_Add_Pal(cCtrlPalUtil *aPal, int16_t aCode, bool aNewRow);
  void CtrlPalWnd_Remove_Pal(cCtrlPalUtil *aPal, cCtrlPalWnd *aNewWnd, int16_t aCode);
  void CtrlPalWnd_Layout_Rows();
  bool CtrlPalWnd_Move_Along(cCtrlPalUtil *aPal, bool aForward);
  bool CtrlPalWnd_Move_Across(cCtrlPalUtil *aPal, bool aForward);
  bool CtrlPalWnd_Move_Pal(int16_t aRows, int16_t aSlots, cCtrlPalUtil *aPal);
  cCtrlPalUtil *CtrlPalWnd_Pal_At(Pt aPt);
  void CtrlPalWnd_Show_Pals(cCtrlPalUtil *aPal);
  int32_t CtrlPalWnd_Row_Pos(cCtrlPalUtil *aPal);
  // The client area on the screen, and making the window's client area a
  // given screen rectangle.
  Rect CtrlPalWnd_Client_Screen();
  void CtrlPalWnd_Set_Client_Screen(const Rect &aScreen);
};

cCtrlPalWnd *CtrlPalWnd_New(int16_t aSide);
cCtrlPalWnd *CtrlPalWnd_New_Floating(const Rect &aScreen);
