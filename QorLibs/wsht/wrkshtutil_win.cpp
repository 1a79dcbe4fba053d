// The worksheet utility: selection, marks, the border and handle drags,
// nudges and the removal by Delete.
#include "wrkshtutil.h"

#include <windows.h>

#include "bug.h"
#include "grport.h"
#include "grshape.h"
#include "grclip.h"
#include "grstate.h"
#include "msgloop.h"
#include "rectpt.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "utilsizecmd.h"
#include "uwnd.h"
#include "wrkshtcalc.h"
#include "wrkshtwnd.h"

namespace {

constexpr int16_t kFacePat = 27;     // the hatching of a worksheet utility
constexpr int16_t kFaceColor = 4;

bool Is_Util_Rec(const uint8_t *aRec, size_t aLen) {
  return aLen == WrkSht_UtilRec_Len && aRec[0] == 0 && aRec[1] == 0;
}

}  // namespace

void cWrkShtUtil::Obj_Dispose() {
  mSel.Clear();
  cUtil::Obj_Dispose();
}

void cWrkShtUtil::Util_Show_Active(bool aActive) {
  if (!mShown || mSelMode == WrkShtSel_None || uint8_t(aActive) == mSelDrawn) return;
  mSelDrawn = aActive;
  Mark_All(true);
  if (aActive) CurUtil = this;
  else if (CurUtil == this) CurUtil = nullptr;
}

int16_t cWrkShtUtil::Util_Get_NavDir() {
  if (wKeyCode >= VK_LEFT && wKeyCode <= VK_DOWN) return NavDir_None;
  return cUtil::Util_Get_NavDir();
}

bool cWrkShtUtil::Util_Do_KeyDown() {
  switch (wKeyCode) {
    case VK_LEFT: WrkShtUtil_Nudge(2); return true;
    case VK_UP: WrkShtUtil_Nudge(1); return true;
    case VK_RIGHT: WrkShtUtil_Nudge(4); return true;
    case VK_DOWN: WrkShtUtil_Nudge(3); return true;
    case VK_BACK:
    case VK_DELETE:
      if (mSelMode == WrkShtSel_Util) {
        // Only while the palette is open, where its list shows the loss;
        // the key is taken either way.
        auto *w = dynamic_cast<cWrkShtWnd *>(mWnd);
        if (w && w->mPalette) WrkSht_Remove_Util(w, this);
        return true;
      }
      return cUtil::Util_Do_KeyDown();
    default: return cUtil::Util_Do_KeyDown();
  }
}

void cWrkShtUtil::Util_Leave() {
  cUtil::Util_Leave();
  WrkShtUtil_Clear_Sel(WrkShtSel_None);
}

void cWrkShtUtil::Util_Draw_All() {
  Gr_Set_Clip_Rect(mRect, false);
  Gr_Set_Color_Index(kFaceColor);
  Gr_Set_Pat(kFacePat);
  Gr_Paint_Rect(mRect);
  Gr_Pen_Normal();
  Gr_Frame_Rect(mRect);
  Gr_Clip_To_Port();
  if (mSelDrawn) Mark_All(false);
}

bool cWrkShtUtil::Util_Click(Pt aPt) {
  int16_t kind = 0, cursor = 0;
  return WrkShtUtil_Hit_Test(aPt, &kind, &cursor, true) && WrkShtUtil_Click_Hit(aPt, kind);
}

bool cWrkShtUtil::Util_Set_Cursor(Pt aPt) {
  int16_t kind = 0, cursor = 0;
  if (!WrkShtUtil_Hit_Test(aPt, &kind, &cursor, false)) return false;
  Cursor_Set(cursor);
  return true;
}

// ---- the subclass contract, mode 1 ----

void cWrkShtUtil::WrkShtUtil_Show_Edit_Pallette() {
  Bug_Str_Hex("cWrkShtUtil :: WrkShtUtil_Show_Edit_Pallette = ", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this)));
}

bool cWrkShtUtil::WrkShtUtil_Nudge(int16_t aDir) {
  if (mSelMode != WrkShtSel_Util) return false;
  Rect r = mRect;
  const int16_t dx = aDir == 2 ? -1 : aDir == 4 ? 1 : 0, dy = aDir == 1 ? -1 : aDir == 3 ? 1 : 0;
  Rect_Offset(&r, dx, dy);
  WrkShtUtil_Set_Rect(r, true);
  return true;
}

void cWrkShtUtil::WrkShtUtil_Draw_SelMark(const uint8_t *aRec, size_t aLen) {
  if (mSelMode != WrkShtSel_Util || !Is_Util_Rec(aRec, aLen) || !mWnd) return;
  mWnd->Wnd_Set_Port();
  const Rect &r = mRect;
  // The frame one pixel inside the edge, then the handles: all inverted,
  // so that drawing the mark again takes it away.
  const Rect sides[4] = {
      {static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1), static_cast<int16_t>(r.right - 1),
       static_cast<int16_t>(r.top + 2)},
      {static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.bottom - 2), static_cast<int16_t>(r.right - 1),
       static_cast<int16_t>(r.bottom - 1)},
      {static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 2), static_cast<int16_t>(r.left + 2),
       static_cast<int16_t>(r.bottom - 2)},
      {static_cast<int16_t>(r.right - 2), static_cast<int16_t>(r.top + 2), static_cast<int16_t>(r.right - 1),
       static_cast<int16_t>(r.bottom - 2)},
  };
  for (const Rect &s : sides) Gr_Invert_Rect(s);
  for (int16_t h = 1; h <= 8; ++h) Gr_Invert_Rect(WrkSht_Handle_Rect(r, h));
}

void cWrkShtUtil::WrkShtUtil_Erase_SelMark(const uint8_t *aRec, size_t aLen) {
  if (mSelMode != WrkShtSel_Util || !Is_Util_Rec(aRec, aLen) || !mWnd || !mShown) return;
  mWnd->Wnd_Set_Port();
  Wnd_Inval_InsetRect(mRect, -2, -2);
}

void cWrkShtUtil::WrkShtUtil_Open_Sel(const uint8_t *aRec, size_t aLen) {
  if (mSelMode == WrkShtSel_Util && Is_Util_Rec(aRec, aLen)) WrkShtUtil_Show_Edit_Pallette();
}

void cWrkShtUtil::WrkShtUtil_Add_SelRec(const uint8_t *aRec, size_t aLen) { mSel.Add(aRec, aLen); }

bool cWrkShtUtil::WrkShtUtil_Click_Body(Pt aPt, Rect *aBand) {
  if (!CurUtil_Can_Leave()) return false;
  CurUtil_Leave();
  Cursor_Set_Temp(0);
  Rect band{aPt.x, aPt.y, aPt.x, aPt.y};
  if (mWnd) {
    mWnd->Wnd_Set_Port();
    Drag_Track_Rect(&band, aPt, 4, 0, mRect, 2, nullptr, 0);
  }
  if (aBand) *aBand = band;
  return true;
}

bool cWrkShtUtil::WrkShtUtil_Click_Hit(Pt aPt, int16_t aHitKind) {
  if (aHitKind != 1) return false;
  int32_t index = -1;
  const bool dbl = Mouse_Click_Count() >= 2;
  const bool selected = WrkShtUtil_Find_Sel(WrkShtSel_Util, WrkSht_UtilRec, WrkSht_UtilRec_Len, &index);
  const bool shift = Key_Is_Down_Evt(VK_SHIFT);
  int16_t axis = WrkShtAxis_Free;
  if (shift) axis = Mouse_Wait_Drag(aPt, 1, -2147483647 - 1);
  if (!shift && dbl) {
    if (selected) WrkShtUtil_Select(WrkShtSel_Util, WrkShtOp_Plain, WrkSht_UtilRec, WrkSht_UtilRec_Len);
    return true;
  }
  if (!selected && !WrkShtUtil_Select(WrkShtSel_Util, WrkShtOp_Plain, WrkSht_UtilRec, WrkSht_UtilRec_Len))
    return true;
  if (shift && axis <= 0) return true;
  WrkShtUtil_Track_Size(aPt, shift ? axis : WrkShtAxis_Free);
  return true;
}

bool cWrkShtUtil::WrkShtUtil_Hit_Test(Pt aPt, int16_t *aHitKind, int16_t *aCursor, bool) {
  *aHitKind = 0;
  *aCursor = 0;
  mHandle = 0;
  int16_t handle = 0, cursor = 0;
  if (!WrkSht_Hit_Border(mRect, aPt, &handle, &cursor)) return false;
  *aHitKind = 1;
  mHandle = handle;
  *aCursor = cursor;
  return true;
}

// ---- the base operations ----

bool cWrkShtUtil::WrkShtUtil_Select(int16_t aMode, int16_t aOp, const uint8_t *aRec, size_t aLen) {
  if (aMode != mSelMode && !CurUtil_Can_Leave()) return false;
  int32_t index = -1;
  const bool selected = WrkShtUtil_Find_Sel(aMode, aRec, aLen, &index);
  if (selected && aOp == WrkShtOp_Plain && Mouse_Click_Count() >= 2) {
    WrkShtUtil_Open_Sel(aRec, aLen);
    return true;
  }
  switch (WrkSht_Sel_Decide(aOp, selected)) {
    case WrkShtSelAct::Keep: return true;
    case WrkShtSelAct::Replace:
      if (CurUtil && CurUtil != this) {
        if (!CurUtil_Can_Leave()) return false;
        CurUtil_Leave();
      }
      Util_Leave();
      WrkShtUtil_Set_Selected(aMode, true, true, aRec, aLen);
      return true;
    case WrkShtSelAct::Select: WrkShtUtil_Set_Selected(aMode, true, true, aRec, aLen); return true;
    case WrkShtSelAct::Deselect: WrkShtUtil_Set_Selected(aMode, false, true, aRec, aLen); return true;
  }
  return true;
}

void cWrkShtUtil::WrkShtUtil_Set_Selected(int16_t aMode, bool aSelect, bool aDraw, const uint8_t *aRec,
                                          size_t aLen) {
  int32_t index = -1;
  const bool selected = WrkShtUtil_Find_Sel(aMode, aRec, aLen, &index);
  if (aSelect) {
    if (selected) return;
    if (aMode != mSelMode) WrkShtUtil_Clear_Sel(aMode);
    // The marks follow the active flag: drawn (inverted) marks of other
    // records are taken away when the utility is not active, and back.
    if (mSelDrawn != mActive && mShown) Mark_All(true);
    mSelDrawn = mActive;
    WrkShtUtil_Add_SelRec(aRec, aLen);
    if (mActive) CurUtil = this;
    if (aDraw && mSelDrawn && mShown) WrkShtUtil_Draw_SelMark(aRec, aLen);
    return;
  }
  if (!selected) return;
  if (aDraw && mSelDrawn && mShown) WrkShtUtil_Draw_SelMark(aRec, aLen);
  mSel.Delete(index);
  if (!mSel.Is_Empty()) return;
  mSelDrawn = 0;
  if (CurUtil == this) CurUtil = nullptr;
  mSelMode = WrkShtSel_None;
}

bool cWrkShtUtil::WrkShtUtil_Find_Sel(int16_t aMode, const uint8_t *aRec, size_t aLen, int32_t *aIndex) {
  *aIndex = aMode == mSelMode ? mSel.Find(aRec, aLen) : -1;
  return *aIndex >= 0;
}

void cWrkShtUtil::WrkShtUtil_Clear_Sel(int16_t aMode) {
  Util_Dispose_TE();
  if (mSelDrawn && mShown) Mark_All(true);
  mSel.Clear();
  mSelDrawn = 0;
  mSelMode = aMode;
}

void cWrkShtUtil::WrkShtUtil_Set_Rect(const Rect &aRect, bool aUndoable) {
  if (!mWnd) return;
  mWnd->Wnd_Set_Port();
  if (aUndoable) Undo_Start_Cmd(new cUtilSizeCmd, mWnd, this, 0, 0, &mRect);
  for (int32_t i = 0; i < mSel.Count(); ++i) {
    size_t len = 0;
    const uint8_t *rec = mSel.Get(i, &len);
    WrkShtUtil_Erase_SelMark(rec, len);
  }
  if (mWrapped) mWrapped->Util_Set_Rect(aRect, 1, false);
  Util_Set_Rect(aRect, 0, true);   // a subclass may fit it further
  for (int32_t i = 0; i < mSel.Count(); ++i) {
    size_t len = 0;
    const uint8_t *rec = mSel.Get(i, &len);
    WrkShtUtil_Erase_SelMark(rec, len);
  }
  if (auto *w = dynamic_cast<cWrkShtWnd *>(mWnd)) w->WrkSht_Note("rect", this);
}

void cWrkShtUtil::WrkShtUtil_Track_Size(Pt aPt, int16_t aAxis) {
  if (!mWnd) return;
  // The drawn loop moves a corner (or the whole rectangle); a side handle
  // moves the corner beside it along its own axis only.
  static const int16_t kMode[9] = {0, 1, 2, 3, 4, 3, 4, 2, 4};
  static const int16_t kFlags[9] = {0, 0, 0, 0, 0, Drag_Horizontal, Drag_Horizontal, Drag_Vertical, Drag_Vertical};
  const int16_t h = mHandle >= 0 && mHandle <= 8 ? mHandle : 0;
  int16_t flags = kFlags[h];
  if (h == 0) flags = aAxis == WrkShtAxis_Horz ? Drag_Horizontal : aAxis == WrkShtAxis_Vert ? Drag_Vertical : 0;
  mWnd->Wnd_Set_Port();
  Rect r = mRect;
  if (!Drag_Track_Rect(&r, aPt, kMode[h], flags, mWnd->Wnd_Get_ContentRect(), 2, nullptr, 0)) return;
  const bool left = h == 1 || h == 3 || h == 5, top = h == 1 || h == 2 || h == 7;
  const int32_t dx = h == 0 || left ? r.left - mRect.left : r.right - mRect.right;
  const int32_t dy = h == 0 || top ? r.top - mRect.top : r.bottom - mRect.bottom;
  const Rect next = WrkSht_Track_Rect(mRect, h, h == 0 ? aAxis : WrkShtAxis_Free, dx, dy);
  if (!Rect_Is_Equal(next, mRect)) WrkShtUtil_Set_Rect(next, true);
}

void cWrkShtUtil::Mark_All(bool) {
  for (int32_t i = 0; i < mSel.Count(); ++i) {
    size_t len = 0;
    const uint8_t *rec = mSel.Get(i, &len);
    WrkShtUtil_Draw_SelMark(rec, len);
  }
}
