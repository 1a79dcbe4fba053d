// The string-list editor (see strleditcpan.h).
#include "strleditcpan.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "applog.h"
#include "editresedit.h"
#include "editreswnd.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "str.h"
#include "strlist.h"
#include "strleditops.h"
#include "tbxcalc.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
int16_t StrleditcpanWin_S16(int32_t v) { return static_cast<int16_t>(v); }
constexpr int16_t kTextBox = 2;

// The lists of the open editors, so that a change saved elsewhere reaches
// their copies.
std::vector<cStrLEditTabl *> &StrleditcpanWin_Open() {
  static std::vector<cStrLEditTabl *> open;
  return open;
}

void StrleditcpanWin_Follow(int16_t aKind, uint16_t aId, int16_t aChange, int32_t aIndex, const UniChar *aText,
                            int32_t aLen) {
  for (cStrLEditTabl *t : StrleditcpanWin_Open())
    if (t->mPanel && t->mPanel->mKind == static_cast<uint16_t>(aKind) && t->mPanel->mResID == aId)
      t->StrLEditTabl_Follow(aChange, aIndex, aText, aLen);
}
}  // namespace

// ---- the panel ----------------------------------------------------------------------

void cStrLEditCPan::CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  aOut->Str_Clear();
  char name[32];
  if (aNum == 1 && EditRes_Kind_Name(aCell, name, sizeof name)) aOut->Str_Set_CStr(name);
}

// Leaving the text box stores its text on the current line.
bool cStrLEditCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kTextBox || !mList || !mList->mStrs) return true;
  const int32_t line = mList->StrLEditTabl_Cur_Line();
  if (!line) return true;
  cStr text;
  CPan_Get_EText(kTextBox, &text);
  StrLEdit_Store_Text(mList->mStrs, line, &text);
  mList->StrLEditTabl_Sync(0);
  EditRes_Note("strledit stored", mWnd, line, mList->mStrs->mCount);
  return true;
}

// The navigation keys belong to the list: Up and Down come as focus moves,
// Page Up and Page Down as keys; the others stay with the text box.
bool cStrLEditCPan::Util_Move_Focus(int16_t aDir) {
  if (!mList || (aDir != NavDir_Up && aDir != NavDir_Down)) return cCPan::Util_Move_Focus(aDir);
  mList->StrLEditTabl_Step(aDir == NavDir_Up ? -1 : 1);
  return true;
}

bool cStrLEditCPan::Util_Do_KeyDown() {
  if (!mList || (wKeyCode != VK_PRIOR && wKeyCode != VK_NEXT)) return cCPan::Util_Do_KeyDown();
  const int32_t page = mList->mPageLines > 1 ? mList->mPageLines - 1 : 1;
  mList->StrLEditTabl_Step(wKeyCode == VK_PRIOR ? -page : page);
  return true;
}

void cStrLEditCPan::StrLEdit_Show_Current() {
  if (!mList) return;
  cStr text;
  const int32_t line = mList->StrLEditTabl_Cur_Line();
  if (line && mList->mStrs) StrList_Get_Str(mList->mStrs, line, &text);
  if (mTE && mFocusEText == kTextBox) mTE->mChanged = 0;
  CPan_Set_EText(kTextBox, &text);
  CPan_Focus_EText(kTextBox, 0, 32767);
  EditRes_Note("strledit current", nullptr, line, mList->mStrs ? mList->mStrs->mCount : 0);
}

void cStrLEditCPan::StrLEdit_Save() {
  if (!mList || !mList->mStrs || !CurUtil_Can_Leave()) return;
  const ErrCd err = ::StrLEdit_Save(mList->mStrs, static_cast<int16_t>(mKind), mResID);
  EditRes_Note("strledit saved", mWnd, mKind * 65536 + mResID, err);
}

void cStrLEditCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == 1) return StrLEdit_Save();
  if (aItemNum == 2 && mWnd) mWnd->Wnd_Close_Cmd();
}

// ---- the list --------------------------------------------------------------------

void cStrLEditTabl::Obj_Dispose() {
  auto &open = StrleditcpanWin_Open();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  Disp_Obj(mStrs);
  mStrs = nullptr;
  cTablPnl::Obj_Dispose();
}

void cStrLEditTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  if (!mStrs || aLine < 1 || aLine > mStrs->mCount) return;
  if (aSector == 1) {
    snprintf(aOut, static_cast<size_t>(aSize), "%d", aLine);
    return;
  }
  cStr text;
  StrList_Get_Str(mStrs, aLine, &text);
  text.Str_To_ANSI(aOut, aSize);
}

// A press in the number column, or with Shift, on a string's line drags it.
bool cStrLEditTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  const bool onString = mStrs && aHit->mLine >= 1 && aHit->mLine <= mStrs->mCount;
  if (onString && (aHit->mSector == 1 || GetKeyState(VK_SHIFT) < 0)) {
    aHit->mKind = TablHit_DragLine;
    *aCursor = TablCur_Drag;
    return true;
  }
  if (aHit->mSector == 1) return false;
  return cTablPnl::Tabl_Classify_Hit(aHit, aCursor);
}

// The inserted string becomes current once the click is done (below): the
// strings under it moved down, so the old line number no longer names the
// string the text box shows.
bool cStrLEditTabl::Tabl_Insert_Line(int16_t aLine, int16_t, int16_t, int16_t) {
  if (!StrLEdit_Insert_Empty(mStrs, aLine)) return false;
  EditRes_Note("strledit inserted", mWnd, aLine, mStrs->mCount);
  mMovedTo = aLine;
  return true;
}

bool cStrLEditTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  if (!StrLEdit_Move(mStrs, aLine, aTarget)) return false;
  EditRes_Note("strledit moved", mWnd, aLine, aTarget);
  Tabl_Inval_Cells();
  mMovedTo = aTarget;
  return true;
}

// A dropped or inserted string is made current as the keys would make it:
// the text box then shows it, and what is typed there replaces it, not the
// string that took its old line. The list had let its cell go to the text
// box, so the drag itself leaves no current cell behind.
bool cStrLEditTabl::Util_Click(Pt aPt) {
  mMovedTo = 0;
  const bool done = cTablPnl::Util_Click(aPt);
  const int32_t moved = mMovedTo;
  mMovedTo = 0;
  if (moved) Tabl_Activate_Cell(TablCell_Selected, 2, 1, StrleditcpanWin_S16(moved));
  return done;
}

void cStrLEditTabl::StrLEditTabl_Sync(int32_t aSelect) {
  if (!mStrs) return;
  Tabl_Set_Lines(static_cast<uint16_t>(mStrs->mCount));
  if (aSelect > 0) {
    mLine = aSelect;
    Tabl_Select_Cell(2, 1, StrleditcpanWin_S16(aSelect), false);
  }
}

// The line stays current when the text box takes the keys and the list
// lets its cell go.
bool cStrLEditTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aLine >= 1) mLine = aLine;
  const bool done = cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine);
  if (mPanel && aLine >= 1) mPanel->StrLEdit_Show_Current();
  return done;
}

// The text box is left before the line changes, so that its text goes to
// the line it was typed for.
void cStrLEditTabl::StrLEditTabl_Step(int32_t aBy) {
  if (!mLine || !CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  const int32_t last = Tabl_Last_Line() > 1 ? Tabl_Last_Line() : 1;
  int32_t to = mLine + aBy;
  to = to < 1 ? 1 : to > last ? last : to;
  Tabl_Activate_Cell(TablCell_Selected, 2, 1, StrleditcpanWin_S16(to));   // shows it in the text box
}

void cStrLEditTabl::StrLEditTabl_Follow(int16_t aChange, int32_t aIndex, const UniChar *aText, int32_t aLen) {
  if (!mStrs) return;
  if (aChange == StrListRes_Inserted) {
    const int32_t at = StrList_Insert_Str(mStrs, aIndex, aText, aLen);
    if (at > 0 && mLine >= at) ++mLine;
  } else if (aChange == StrListRes_Deleted) {
    if (aIndex < 1 || aIndex > mStrs->mCount) return;
    StrList_Delete_Str(mStrs, aIndex);
    if (mLine > aIndex) --mLine;
  } else if (aChange == StrListRes_Replaced) {
    StrList_Replace_Str(mStrs, aIndex, aText, aLen);
  } else {
    return;
  }
  Tabl_Set_Lines(static_cast<uint16_t>(mStrs->mCount));
  Tabl_Inval_Cells();
  EditRes_Note("strledit followed", mWnd, aIndex, mStrs->mCount);
}

void cStrLEditTabl::StrLEditTabl_Delete(int32_t aLine) {
  const int32_t next = StrLEdit_Delete(mStrs, aLine);
  if (!next) return;
  EditRes_Note("strledit deleted", mWnd, aLine, mStrs->mCount);
  StrLEditTabl_Sync(next);
  if (mPanel) mPanel->StrLEdit_Show_Current();
}

// A click gives the text box the current string; a double click on a
// string deletes it.
void cStrLEditTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector < 1 || aLine < 1) return;
  mLine = aLine;
  if (wClickCount >= 2 && mStrs && aLine <= mStrs->mCount) return StrLEditTabl_Delete(aLine);
  if (mPanel) mPanel->StrLEdit_Show_Current();
}

bool cStrLEditTabl::Util_Do_KeyDown() {
  if ((wKeyCode == VK_DELETE || wKeyCode == VK_BACK) && StrLEditTabl_Cur_Line()) {
    StrLEditTabl_Delete(StrLEditTabl_Cur_Line());
    return true;
  }
  return cTablPnl::Util_Do_KeyDown();
}

// ---- the window --------------------------------------------------------------------

cUWnd *StrLEdit_Open(int16_t aKind, uint16_t aId) {
  Pnl_Init();
  auto *pan = new cStrLEditCPan;
  auto *list = new cStrLEditTabl;
  cUtil *utils[2] = {pan, list};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, StrLEdit_ResID, utils, 2);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  pan->mList = list;
  pan->mKind = static_cast<uint16_t>(aKind);
  pan->mResID = aId;
  list->mPanel = pan;
  list->mStrs = StrLEdit_Load(aKind, aId);
  StrleditcpanWin_Open().push_back(list);
  StrList_Set_Res_Hook(StrleditcpanWin_Follow);
  pan->CPan_Set_PUMatrix_Value(1, aKind, 0, 0);
  char num[16];
  snprintf(num, sizeof num, "%d", static_cast<int16_t>(aId));
  cStr text;
  text.Str_Set_CStr(num);
  pan->CPan_Set_EText(1, &text);
  list->Tabl_Set_NumLines(static_cast<uint16_t>(list->mStrs ? list->mStrs->mCount : 0));
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  list->Tabl_Sync_SBar(true);
  list->mLine = 1;
  list->Tabl_Select_Cell(2, 1, 1, false);
  pan->StrLEdit_Show_Current();
  // Where the first line's number and string lie on the screen.
  const Rect idCell = w->Wnd_Local_To_Screen_Rect(list->Tabl_Get_Cell_Rect(1, 1, 1, false));
  const Rect strCell = w->Wnd_Local_To_Screen_Rect(list->Tabl_Get_Cell_Rect(2, 1, 1, false));
  int32_t c[6] = {idCell.left, idCell.top, idCell.right, idCell.bottom, strCell.left, strCell.right};
  AppLog_Line_Nums("strledit first cells ", 6, c);
  EditRes_Note("strledit shown", w, aKind, list->mStrs ? list->mStrs->mCount : 0);
  return w;
}
