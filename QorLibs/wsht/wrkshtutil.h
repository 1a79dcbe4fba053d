// The worksheet utility cWrkShtUtil: a utility of the window worksheet that
// stands for one utility of the window under design (the model utility it
// wraps, not owned) and always has its rectangle. It is drawn hatched and
// framed; a press within 3 pixels of its edge selects it and moves it (on
// the border) or resizes it (on one of its eight handles); the arrow keys
// nudge it by a pixel; every move and resize is one undoable command.
//
// Contract: the selection holds records of one mode at a time (mode 1: the
// utility itself, record {0}); subclasses add their own modes by the
// virtual operations below, falling back to this class for mode 1. Marks
// are drawn by inversion while the selection-drawn flag is set, so drawing
// a mark twice removes it; Util_Draw_All redraws them after the hatching.
#pragma once

#include "util.h"
#include "wrkshtsel.h"

class cWrkShtUtil : public cUtil {
 public:
  cUtil *mWrapped = nullptr;   // the model utility, not owned
  int16_t mHandle = 0;         // under the mouse at the last hit test, 0 none
  int16_t mSelMode = WrkShtSel_None;
  cWrkShtSel mSel;
  uint8_t mSelDrawn = 0;

  void Obj_Dispose() override;
  void Util_Show_Active(bool aActive) override;
  int16_t Util_Get_NavDir() override;
  bool Util_Do_KeyDown() override;
  void Util_Leave() override;
  void Util_Draw_All() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;

  // ---- what a subclass fills in ----
  virtual void WrkShtUtil_Show_Edit_Pallette();
  // Direction 1 up, 2 left, 3 down, 4 right; false outside mode 1.
  virtual bool WrkShtUtil_Nudge(int16_t aDir);
  virtual void WrkShtUtil_Draw_SelMark(const uint8_t *aRec, size_t aLen);
  virtual void WrkShtUtil_Erase_SelMark(const uint8_t *aRec, size_t aLen);
  virtual void WrkShtUtil_Open_Sel(const uint8_t *aRec, size_t aLen);
  virtual void WrkShtUtil_Add_SelRec(const uint8_t *aRec, size_t aLen);
  // A press inside: a rubber band within the rectangle (given when asked);
  // false when the current utility refused to be left.
  virtual bool WrkShtUtil_Click_Body(Pt aPt, Rect *aBand);
  virtual bool WrkShtUtil_Click_Hit(Pt aPt, int16_t aHitKind);
  // Hit kind 1 on the border or a handle (mHandle set); false inside.
  virtual bool WrkShtUtil_Hit_Test(Pt aPt, int16_t *aHitKind, int16_t *aCursor, bool aClick);

  // ---- the base operations the subclasses call ----
  // False only when the current utility refused to be left.
  bool WrkShtUtil_Select(int16_t aMode, int16_t aOp, const uint8_t *aRec, size_t aLen);
  void WrkShtUtil_Set_Selected(int16_t aMode, bool aSelect, bool aDraw, const uint8_t *aRec, size_t aLen);
  bool WrkShtUtil_Find_Sel(int16_t aMode, const uint8_t *aRec, size_t aLen, int32_t *aIndex);
  void WrkShtUtil_Clear_Sel(int16_t aMode);
  // Sets the wrapped utility's rectangle and then this one's; undoable
  // makes it the current undo command.
  void WrkShtUtil_Set_Rect(const Rect &aRect, bool aUndoable);
  // The drag from a border or handle press; aAxis keeps a Shift-drag to
  // the axis it moved along first.
  void WrkShtUtil_Track_Size(Pt aPt, int16_t aAxis);

 private:
  void Mark_All(bool aDraw);
};

// The worksheet utility kind.
constexpr int16_t UtilKind_WrkSht = 3;
