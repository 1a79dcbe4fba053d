#include "menucmds.h"
#include "tablpnl.h"

#include <windows.h>

#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "rectpt.h"
#include "reslook.h"
#include "tbxcalc.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelinwnd.h"
#include "grbitmap.h"
#include "uidef.h"

namespace {

int16_t TablpnlWin_S16(int32_t v) { return static_cast<int16_t>(v); }
constexpr int16_t kAllText = 32000;

}  // namespace

// ---- the scroll bar ---------------------------------------------------------

void cTablSBar::LineSBar_Scroll_Contents(int32_t aLines, int32_t aPixels) {
  if (auto *t = static_cast<cTablPnl *>(mClient)) t->Tabl_Scroll_Lines(aLines, aPixels);
}

void cTablPnl::Tabl_Scroll_Lines(int32_t aLines, int32_t) {
  int32_t first = mFirstLine + aLines;
  mFirstLine = static_cast<uint16_t>(first < 1 ? 1 : first);
  // The editor goes where its cell now is, as it was placed when opened: a
  // scroll of more pixels than a short coordinate holds must not lose it.
  if (mCur.mKind == TablCell_Text && mTE) {
    Rect dest = Tabl_Get_Cell_Rect(mCur.mSector, mCur.mColumn, mCur.mLine, false);
    Rect_Inset(&dest, 1, 1);
    mTE->TE_Set_Dest_Rect(dest);
  }
}

// ---- object and definition --------------------------------------------------

void cTablPnl::Obj_Init() {
  cUtil::Obj_Init();
  mUtilKind = UtilKind_Tabl;
}

void cTablPnl::Obj_Dispose() {
  if (CurUtil == this) CurUtil = nullptr;
  Util_Dispose_TE();
  Disp_Obj(mSBar);
  mSBar = nullptr;
  Tabl_Release_Maps();
  cUtil::Obj_Dispose();
}

ErrCd cTablPnl::Tabl_Load_Res(int16_t aResID) {
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_Util, static_cast<uint16_t>(aResID), &size);
  if (!data) return mErr = UIDefErr_Short;
  TablDef d;
  ErrCd err = UIDef_Read_Tabl(UIDefBytes{data, size, Byte_Little}, &d);
  if (!err) {
    Util_Set_Def(d.mUtil);
    err = Tabl_Set_From_Def(d);
  }
  Res_Release_Data(data);
  if (!err) Tabl_Load_Maps();
  mLoaded = true;
  mUtilKind = UtilKind_Tabl;
  cTabl::Tabl_Set_Rect(cUtil::mRect);
  return mErr = err;
}

void cTablPnl::Tabl_Load_Maps() {
  Tabl_Release_Maps();
  mHintMap.mData = Zeppelin_Get_Map(UIDef_FCMp, static_cast<uint16_t>(Tabl_Get_HintMapID()), &mHintMap.mLen);
  mBalloonMap.mData = Zeppelin_Get_Map(UIDef_BnMp, static_cast<uint16_t>(Tabl_Get_BalloonMapID()), &mBalloonMap.mLen);
}

void cTablPnl::Tabl_Release_Maps() {
  Res_Release_Data(mHintMap.mData);
  Res_Release_Data(mBalloonMap.mData);
  mHintMap = mBalloonMap = TablMap{};
}

void cTablPnl::Util_Set_Wnd(cUWnd *aWnd) {
  cUtil::Util_Set_Wnd(aWnd);
  if (!mLoaded && mResID) Tabl_Load_Res(mResID);
  Tabl_Make_SBar();
}

void cTablPnl::Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) {
  cUtil::Util_Set_Rect(aRect, aUnused, aInval);
  cTabl::Tabl_Set_Rect(cUtil::mRect);
  if (mSBar) {
    Rect cont = mCells;
    Rect_Inset(&cont, 1, 1);
    mSBar->mContRect = cont;
    mSBar->SBar_Set_Rect(mCells, false);
  }
  Tabl_Sync_SBar(false);
}

void cTablPnl::Tabl_Make_SBar() {
  Disp_Obj(mSBar);
  mSBar = nullptr;
  if (!Tabl_Has_SBar() || !mWnd) return;
  Rect cont = mCells;
  Rect_Inset(&cont, 1, 1);
  mSBar = static_cast<cTablSBar *>(
      LineSBar_New(new cTablSBar, cont, mWnd, mCells, SBar_Vert, mSBarFlags, mLineHeight, mPageLines));
  if (!mSBar) return;
  mSBar->mClient = this;
  mSBar->SBar_Set_Visible(true);
  Tabl_Sync_SBar(false);
}

void cTablPnl::Tabl_Sync_SBar(bool aRedraw) {
  Tabl_Update_SBar();
  if (!mSBar) return;
  if (aRedraw) Tabl_Set_Port();
  mSBar->mBigStep = mPageLines;
  mSBar->SBar_Set_Max(mSBarMax, aRedraw && mShown);
  mSBar->SBar_Set_Value(mFirstLine, aRedraw && mShown);
}

void cTablPnl::Tabl_Set_Lines(uint16_t n) {
  Tabl_Set_NumLines(n);
  Tabl_Sync_SBar(true);
  Tabl_Inval_Cells();
}

void cTablPnl::Tabl_Set_Port() {
  if (!mWnd) return;
  mWnd->Wnd_Set_Port();
  Look3D_Setup_CurPort(true);
}

void cTablPnl::Tabl_Inval_Cells() {
  if (!mShown || !mWnd) return;
  Tabl_Set_Port();
  Wnd_Inval_InsetRect(mCells, 1, 1);
}

// ---- the current cell -------------------------------------------------------

void cTablPnl::Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t, int16_t, TEInfo *aOut) {
  *aOut = TEInfo_Default();
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s) return;
  if (TEInfo_Get_Res(s->mCellList, s->mCellEntry, aOut)) aOut->mTInfo.TFont = TablpnlWin_S16(-aOut->mTInfo.TFont);
  aOut->mEInfo.EFilter = s->mFilter;
  aOut->mEInfo.EMaxLen = s->mMaxLen;
}

namespace {
// The text a cell's editor opens with: the extra line and lines without
// data open empty, not with their number.
void TablpnlWin_Open_Text(cTablPnl *aPnl, int16_t aSector, int16_t aColumn, int16_t aLine, cStr *aOut) {
  char text[512];
  aPnl->Tabl_Get_Cell_Text(aSector, aColumn, aLine, text, sizeof text);
  const char *data = nullptr;
  int32_t len = 0;
  aPnl->Tabl_Get_Cell_Data(aSector, aColumn, aLine, &data, &len);
  aOut->Str_Set_CStr(len > 0 ? text : "");
}
}  // namespace

void cTablPnl::Tabl_Set_Cur_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine, int32_t aStart,
                                 int32_t aEnd) {
  Util_Dispose_TE();
  mCellShown = false;
  mCur = {aKind, aSector, aColumn, aLine};
  if (aKind != TablCell_Text) return;
  if (mWnd) mWnd->Wnd_Set_Port();
  TEInfo ti;
  Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, &ti);
  TablpnlWin_Open_Text(this, aSector, aColumn, aLine, &mOpenText);
  // The editor works inside the cell's border lines, which it would erase;
  // the text stays where the cell draws it.
  Rect dest = Tabl_Get_Cell_Rect(aSector, aColumn, aLine, false);
  Rect_Inset(&dest, 1, 1);
  ti.mEInfo.EInset = TablpnlWin_S16(ti.mEInfo.EInset - 1);
  ti.mEInfo.EBaseline = TablpnlWin_S16(ti.mEInfo.EBaseline - 1);
  mTE = TE_Setup(nullptr, ti.mTInfo, ti.mEInfo, dest, mCells, mWnd, &mOpenText, aStart, aEnd);
  if (mTE) Tabl_Editor_Made(aSector, aColumn, aLine);
}

bool cTablPnl::Tabl_Edit_Text_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, int32_t aStart, int32_t aEnd) {
  if (CurUtil && CurUtil != this) {
    if (!CurUtil_Can_Leave()) return false;
    CurUtil_Leave();
  }
  if (!Tabl_Is_Cell_Valid(aSector, aColumn, aLine)) return false;
  // Moving to another cell of this list ends the edit as leaving it does:
  // the text typed is validated and stored, not dropped.
  if (mCur.mKind == TablCell_Text && !Tabl_Is_Cur_Cell(TablCell_Text, aSector, aColumn, aLine) && !Util_Can_Leave())
    return false;
  if (mCur.mKind) Util_Leave();
  Tabl_Set_Cur_Cell(TablCell_Text, aSector, aColumn, aLine, aStart, aEnd);
  if (mActive) Util_Show_Active(true);
  return true;
}

bool cTablPnl::Tabl_Select_Other_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (Tabl_Is_Cur_Cell(TablCell_Selected, aSector, aColumn, aLine)) return true;
  if (!Tabl_Commit_Edit()) return false;
  Tabl_Set_Cur_Cell(TablCell_Selected, aSector, aColumn, aLine, 0, 0);
  if (mActive) Util_Show_Active(true);
  return true;
}

bool cTablPnl::Tabl_Commit_Edit() {
  if (mSelfEdit || !CurUtil || CurUtil == this) {
    if (!Util_Can_Leave()) return false;
    Util_Leave();
    return true;
  }
  if (!CurUtil_Can_Leave()) return false;
  CurUtil_Leave();
  return true;
}

void cTablPnl::Tabl_Revert_Edit() {
  if (mCur.mKind != TablCell_Text || !mTE) return;
  Tabl_Set_Port();
  mTE->TE_Set_Text(&mOpenText, 0, 0);
  // The line count follows the text put back: the extra line typed into is
  // given back, an emptied last line comes back.
  Util_Text_Changed();
  mTE->mChanged = false;
  Util_Leave();
}

bool cTablPnl::Tabl_Reload_Cell_TE() {
  if (mCur.mKind != TablCell_Text || !mTE || mTE->mChanged) return false;
  TablpnlWin_Open_Text(this, mCur.mSector, mCur.mColumn, mCur.mLine, &mOpenText);
  Tabl_Set_Port();
  mTE->TE_Set_Text(&mOpenText, 0, kAllText);
  mTE->mChanged = false;
  if (mShown) mTE->TE_Redraw(true);
  return true;
}

bool cTablPnl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (Tabl_Is_Cur_Cell(aKind, aSector, aColumn, aLine)) return true;
  Tabl_Scroll_Win(aLine);
  if (aKind == TablCell_Text) return Tabl_Edit_Text_Cell(aSector, aColumn, aLine, 0, kAllText);
  if (aKind == TablCell_Selected) return Tabl_Select_Other_Cell(aSector, aColumn, aLine);
  return false;
}

void cTablPnl::Tabl_Scroll_Win(int32_t aLine) {
  int32_t d = Tabl_Scroll_Distance(aLine);
  if (!d) return;
  if (mShown && mSBar && mSBar->SBar_Is_Visible()) {
    Tabl_Set_Port();
    mSBar->LineSBar_Scroll_By(d);
  } else {
    Tabl_Scroll_By(d);
    if (mSBar) mSBar->SBar_Set_Value(mFirstLine, mShown);
  }
}

// ---- active state -----------------------------------------------------------

void cTablPnl::Util_Draw_Overlay() {
  if (mCur.mKind != TablCell_Selected) return;
  const TablSec *s = Tabl_Get_Sector(mCur.mSector);
  if (!s) return;
  Gr_Set_Clip_Rect(mCells, true);
  Gr_Pen_Normal();
  Rect r = Tabl_Get_Cell_Rect(mCur.mSector, mCur.mColumn, mCur.mLine, false);
  if (s->mHilite == 2) Gr_XOR_Frame_Rect(r, 2);
  else if (s->mHilite == 3) Gr_XOR_Bracket_Rect(r);
  else Gr_Invert_Rect_Inset(r, 1, 1);
  Gr_Clip_To_Port();
}

void cTablPnl::Util_Show_Active(bool aActive) {
  // In a docked palette the user is not working in, a chosen line stays
  // marked but neither a caret nor the keys come with it.
  const bool keys = aActive && Util_May_Be_Current(this);
  if (aActive && !keys && mCur.mKind == TablCell_Text) aActive = false;
  if (mShown && mCur.mKind && aActive != mCellShown) {
    mCellShown = aActive;
    Tabl_Set_Port();
    if (mCur.mKind == TablCell_Text && mTE) mTE->TE_Set_Active(aActive);
    else Util_Draw_Overlay();
  }
  if (mSelfEdit) return;
  if (keys) CurUtil = this;
  else if (!aActive && CurUtil == this) CurUtil = nullptr;
}

void cTablPnl::Util_Set_Active(bool aActive) {
  if (!mEnabled) aActive = false;
  cUtil::Util_Set_Active(aActive);
  if (mSBar) mSBar->SBar_Set_Active(aActive && mActive);
  if (mShown && mCur.mKind) Util_Show_Active(aActive && mActive);
}

bool cTablPnl::Util_Can_Leave() {
  if (mCur.mKind != TablCell_Text || !mTE || !mTE->mChanged) return true;
  if (!Tabl_VDate_Cell(mCur.mSector, mCur.mColumn, mCur.mLine)) return false;
  cStr text;
  mTE->TE_Get_Text(&text);
  Tabl_Store_Cell_Text(mCur.mSector, mCur.mColumn, mCur.mLine, &text);
  mTE->mChanged = false;
  return true;
}

void cTablPnl::Util_Leave() {
  cUtil::Util_Leave();
  if (mCur.mKind) {
    Util_Show_Active(false);
    TablCell was = mCur;
    Tabl_Set_Cur_Cell(0, 0, 0, 0, 0, 0);
    if (mShown && mWnd) {
      Tabl_Set_Port();
      Wnd_Inval_InsetRect(Tabl_Get_Cell_Rect(was.mSector, was.mColumn, was.mLine, false), 1, 1);
    }
  }
}

// ---- keys -------------------------------------------------------------------

// The cell the focus arrives on may be the one already current, which
// activating leaves as it is: the keys come to the list all the same, from
// whichever utility had them, or the focus would be reported given while
// the keys stayed where they were.
bool cTablPnl::Util_Take_Focus(int16_t aDir) {
  if (!Tabl_Take_Focus(aDir)) return false;
  if (mSelfEdit || CurUtil == this || !mCur.mKind) return true;
  if (CurUtil) {
    if (!CurUtil_Can_Leave()) return false;
    CurUtil_Leave();
  }
  Util_Show_Active(true);
  return true;
}

bool cTablPnl::Util_Move_Focus(int16_t aDir) {
  if (mCur.mKind == 0) return Tabl_Take_Focus(aDir);
  return Tabl_Move_Focus_Cell(aDir, mCur.mSector, mCur.mColumn, mCur.mLine);
}

void cTablPnl::Util_Do_Char() {
  if (mCur.mKind != TablCell_Text || !mTE) return;
  if (wKeyCode == 13 || wKeyCode == 27 || wKeyCode == 9) return;   // keys, not text
  Tabl_Scroll_Win(mCur.mLine);
  if (Tabl_Can_Edit_Cell(mCur.mSector, mCur.mColumn, mCur.mLine, true)) cUtil::Util_Do_Char();
}

bool cTablPnl::Util_Do_KeyDown() {
  const bool shift = Key_Is_Down_Evt(VK_SHIFT);
  switch (wKeyCode) {
    case VK_ESCAPE:
      if (mCur.mKind != TablCell_Text) return false;
      Tabl_Revert_Edit();
      return true;
    case VK_RETURN:
      if (!mCur.mKind) return false;
      Tabl_Commit_Edit();
      return true;
    case VK_TAB: return Util_Move_Focus(shift ? TablDir_Back : TablDir_Forward);
    case VK_UP: return Util_Move_Focus(TablDir_Up);
    case VK_DOWN: return Util_Move_Focus(TablDir_Down);
    default: break;
  }
  if (mCur.mKind == TablCell_Text && mTE) {
    if (TE_Is_Delete_Key(static_cast<int16_t>(wKeyCode), true) &&
        !Tabl_Can_Edit_Cell(mCur.mSector, mCur.mColumn, mCur.mLine, true))
      return true;
    if (wKeyCode == VK_LEFT || wKeyCode == VK_RIGHT || wKeyCode == VK_HOME || wKeyCode == VK_END) {
      Tabl_Set_Port();
      return mTE->TE_Arrow_Key(static_cast<int16_t>(wKeyCode), shift, Key_Is_Down_Evt(VK_CONTROL));
    }
    return cUtil::Util_Do_KeyDown();
  }
  if (wKeyCode == VK_LEFT) return Util_Move_Focus(TablDir_Back);
  if (wKeyCode == VK_RIGHT) return Util_Move_Focus(TablDir_Forward);
  return false;
}

void cTablPnl::Util_Text_Changed() {
  Tabl_Update_Extra_Line(!mTE || mTE->TE_Is_Empty());
  Tabl_Sync_SBar(true);
  Tabl_Cell_Changed();
}

bool cTablPnl::Util_Do_EditCmd(int16_t aCmd) {
  if (mCur.mKind == TablCell_Text && aCmd != MenuCmd_Edit_Copy &&
      !Tabl_Can_Edit_Cell(mCur.mSector, mCur.mColumn, mCur.mLine, true))
    return false;
  return cUtil::Util_Do_EditCmd(aCmd);
}

bool cTablPnl::Util_Do_Paste() {
  if (mCur.mKind == TablCell_Text && !Tabl_Can_Edit_Cell(mCur.mSector, mCur.mColumn, mCur.mLine, true))
    return false;
  return cUtil::Util_Do_Paste();
}

// ---- mouse ------------------------------------------------------------------

bool cTablPnl::Tabl_Show_Cell_Hint(Pt aPt, const TablMap &aMap, int16_t aMapID, cZeppelinWnd *aWnd) {
  int16_t sec = 0, col = 0, line = 0;
  if (!aWnd || !mWnd || !Tabl_Find_Cell(aPt, false, &sec, &col, &line)) return false;
  const Rect cell = Tabl_Get_Cell_Rect(sec, col, line, false);
  cStr text;
  if (Tabl_Get_Custom_Cell_Text(&text, sec, col, line, aMap, aMapID, aWnd)) {
    Zeppelin_Report(aWnd, mWnd->mHWnd, this, cUtil::mRect, cell, aMapID, 0, false, &text);
    return true;
  }
  const int16_t item = Tabl_Map_Sector_Item(aMap, sec);
  if (!item) return false;
  Zeppelin_Report(aWnd, mWnd->mHWnd, this, cUtil::mRect, cell, aMapID, item, false, nullptr);
  return true;
}

bool cTablPnl::Tabl_Force_Cell_Bubble(Pt aPt) {
  int16_t sec = 0, col = 0, line = 0;
  if (!wBubble || !mBalloonMap.mData || !mWnd || !Tabl_Find_Cell(aPt, false, &sec, &col, &line)) return false;
  const int16_t item = Tabl_Map_Sector_Item(mBalloonMap, sec);
  if (!item) return false;
  Zeppelin_Report(wBubble, mWnd->mHWnd, this, cUtil::mRect, Tabl_Get_Cell_Rect(sec, col, line, false),
                  Tabl_Get_BalloonMapID(), item, true, nullptr);
  return true;
}

bool cTablPnl::Util_Set_Cursor(Pt aPt) {
  if (mHintMap.mData && wToolTip && wToolTip->Zeppelin_Is_Enabled())
    Tabl_Show_Cell_Hint(aPt, mHintMap, Tabl_Get_HintMapID(), wToolTip);
  if (mBalloonMap.mData && wBubble && wBubble->Zeppelin_Is_Enabled())
    Tabl_Show_Cell_Hint(aPt, mBalloonMap, Tabl_Get_BalloonMapID(), wBubble);
  TablCell hit;
  int16_t cursor = 0;
  bool onBar = mSBar && mSBar->SBar_Is_Visible() && mSBar->SBar_Point_In(aPt);
  if (!Tabl_Hit_Test(aPt, Key_Is_Down(VK_CONTROL), onBar, &hit, &cursor)) return false;
  if (cursor) Cursor_Set(cursor);
  return true;
}

bool cTablPnl::Util_MouseWheel(int16_t aDir, Pt) {
  if (!mSBar || !mEnabled) return false;
  Tabl_Set_Port();
  // Three lines a notch (direction 1 up, 3 down), as the system's wheel
  // setting does by default.
  mSBar->LineSBar_Scroll_By(aDir == NavDir_Up ? -3 : 3);
  return true;
}

bool cTablPnl::Util_Click(Pt aPt) {
  TablCell hit;
  int16_t cursor = 0;
  bool onBar = mSBar && mSBar->SBar_Is_Visible() && mSBar->SBar_Point_In(aPt);
  if (!Tabl_Hit_Test(aPt, Key_Is_Down_Evt(VK_CONTROL), onBar, &hit, &cursor)) return false;
  Tabl_Set_Port();
  switch (hit.mKind) {
    case TablHit_Click:
    case TablHit_TrackCell:
    case TablHit_TrackSector: return Track_Selection(hit);
    case TablHit_Text: return Click_Text_Cell(aPt, hit);
    case TablHit_Insert: return Insert_Line(aPt, hit);
    case TablHit_DragCell:
    case TablHit_DragLine: return Drag_Line(aPt, hit);
    case TablHit_SBar: return mSBar->SBar_Click(aPt);
    default: return false;
  }
}

// A text cell left open while another utility took the keys (a list
// beside it was clicked, and chose into it): a click into the cell ends
// that utility's work and brings the keys back to the cell's editor.
bool cTablPnl::Take_Keys_Back(const TablCell &h) {
  if (CurUtil) {
    if (!CurUtil_Can_Leave()) return false;
    CurUtil_Leave();
  }
  if (!Tabl_Is_Cur_Cell(TablCell_Text, h.mSector, h.mColumn, h.mLine)) return false;
  Util_Show_Active(true);
  return true;
}

bool cTablPnl::Click_Text_Cell(Pt aPt, const TablCell &h) {
  Tabl_Will_Click_Cell(h.mSector, h.mColumn, h.mLine);
  if (!Tabl_Is_Cur_Cell(TablCell_Text, h.mSector, h.mColumn, h.mLine)) {
    if (!Tabl_Edit_Text_Cell(h.mSector, h.mColumn, h.mLine, 0, 0)) return false;
  } else if (!mSelfEdit && CurUtil != this && !Take_Keys_Back(h)) {
    return false;
  }
  if (mTE) {
    Tabl_Set_Port();
    // The window counted this press when it arrived; counting it again
    // here would make a single click select a word.
    mTE->TE_Click(aPt, wClickCount, Key_Is_Down_Evt(VK_SHIFT));
  }
  Tabl_Cell_Clicked(h.mSector, h.mColumn, h.mLine);
  return true;
}

bool cTablPnl::Track_Selection(const TablCell &h) {
  Tabl_Will_Click_Cell(h.mSector, h.mColumn, h.mLine);
  // A click on the cell a list still marks while another utility has the
  // keys brings them back to the list, as a click on any other cell does.
  if (!mSelfEdit && CurUtil != this && Tabl_Is_Cur_Cell(TablCell_Selected, h.mSector, h.mColumn, h.mLine)) {
    if (!Tabl_Commit_Edit()) return false;
    Util_Show_Active(true);
  }
  if (!Tabl_Select_Other_Cell(h.mSector, h.mColumn, h.mLine)) return false;
  const TablSec *s = Tabl_Get_Sector(h.mSector);
  if (h.mKind != TablHit_Click && s) {
    Rect bounds = h.mKind == TablHit_TrackCell ? Tabl_Get_Cell_Rect(h.mSector, h.mColumn, h.mLine, true) : s->mRect;
    Rect_Inset(&bounds, 1, 1);
    while (Mouse_Still_Down()) {
      Pt p;
      Mouse_Get_Pos(&p);
      int16_t sec, col, line;
      if (Pt_In_Rect(p, bounds) && Tabl_Find_Cell(p, true, &sec, &col, &line) && sec == h.mSector &&
          !Tabl_Is_Cur_Cell(TablCell_Selected, sec, col, line)) {
        Util_Show_Active(false);
        mCur = {TablCell_Selected, sec, col, line};
        Util_Show_Active(true);
      }
      Tbx_Wait(1);
    }
  }
  const TablCell picked = mCur;
  if (h.mKind != TablHit_Click && s && s->mMomentary) Util_Leave();
  if (picked.mKind) Tabl_Remember_Cell_Rect(picked.mSector, picked.mColumn, picked.mLine);
  Tabl_Cell_Clicked(picked.mSector, picked.mColumn, picked.mLine);
  return true;
}

bool cTablPnl::Insert_Line(Pt aPt, const TablCell &h) {
  if (!Tabl_Commit_Edit()) return false;
  int32_t line = Tabl_Insert_Line_At(aPt, h.mSector, h.mColumn, h.mLine);
  if (!line) return false;
  Tabl_Sync_SBar(true);
  Tabl_Scroll_Win(line);
  Tabl_Inval_Cells();
  Click_Reset();
  const TablSec *s = Tabl_Get_Sector(h.mSector);
  if (s && s->mKind == TablKind_Select) return Tabl_Select_Other_Cell(h.mSector, h.mColumn, TablpnlWin_S16(line));
  Tabl_Will_Click_Cell(h.mSector, h.mColumn, TablpnlWin_S16(line));
  Tabl_Cell_Clicked(h.mSector, h.mColumn, TablpnlWin_S16(line));
  return s && s->mKind == TablKind_Text;
}

int32_t cTablPnl::Tabl_Drag_AutoScroll(Pt aMouse) {
  const int16_t step = Tabl_AutoScroll_Step(aMouse.y);
  if (!step || !mSBar || !mSBar->SBar_Is_Visible()) return 0;
  Tabl_Set_Port();
  const int32_t pixels = mSBar->LineSBar_Scroll_By(step);
  Gr_Set_Clip_Rect_Inset(mCells, 1, 1);   // the tracking loop's clip, which the bar's drawing changed
  return pixels;
}

namespace {
// The panel whose line is being dragged: the tracking loop's datum is too
// narrow for a pointer, and only one drag runs at a time.
cTablPnl *gDragging = nullptr;

bool Drag_Scroll_Proc(const Rect *, Pt *, int16_t, int16_t *, int16_t *aDy, uint32_t) {
  if (!gDragging) return false;
  Pt mouse;
  Mouse_Get_Pos(&mouse);
  // Reported so that the loop keeps calling while the mouse rests outside.
  *aDy = TablpnlWin_S16(gDragging->Tabl_Drag_AutoScroll(mouse));
  return false;
}
}  // namespace

bool cTablPnl::Drag_Line(Pt aPt, const TablCell &h) {
  TablCell was = mCur;
  if (!Tabl_Commit_Edit()) return false;
  int16_t sector = h.mKind == TablHit_DragLine ? Tabl_Nil : h.mSector;
  Rect r = sector == Tabl_Nil ? Tabl_Get_Line_Rect(h.mLine, true) : Tabl_Get_Cell_Rect(h.mSector, h.mColumn, h.mLine, true);
  Rect start = r;
  Tabl_Set_Port();
  gDragging = this;
  const bool moved = Drag_Track_Rect(&r, aPt, 0, Drag_Vertical, mCells, 0, Drag_Scroll_Proc, 0);
  gDragging = nullptr;
  if (!moved) return false;
  Pt end{aPt.x, TablpnlWin_S16(aPt.y + (r.top - start.top))};
  int32_t target = Tabl_Drop_Line(end, sector, h.mColumn, h.mLine);
  if (!target) return false;
  Tabl_Inval_Cells();
  int16_t s = sector == Tabl_Nil ? was.mSector : sector;
  const TablSec *sec = Tabl_Get_Sector(s);
  if (!sec) return true;
  int16_t col = sector == Tabl_Nil ? (was.mColumn ? was.mColumn : int16_t{1}) : h.mColumn;
  if (sec->mKind == TablKind_Select) return Tabl_Select_Other_Cell(s, col, TablpnlWin_S16(target));
  if (sec->mKind == TablKind_Text) {
    Tabl_Will_Click_Cell(s, col, TablpnlWin_S16(target));
    Tabl_Edit_Text_Cell(s, col, TablpnlWin_S16(target), 0, kAllText);
    Tabl_Cell_Clicked(s, col, TablpnlWin_S16(target));
    return true;
  }
  return false;
}

bool cTablPnl::Util_Context_Click(Pt aPt) {
  // A cell with a help bubble shows it at once, whether bubbles are on or not.
  if (Tabl_Force_Cell_Bubble(aPt)) return true;
  // A right click on a text cell not being edited opens it with all its text
  // selected and places no caret.
  TablCell hit;
  int16_t cursor = 0;
  if (!Tabl_Hit_Test(aPt, false, false, &hit, &cursor) || hit.mKind != TablHit_Text) return false;
  if (Tabl_Is_Cur_Cell(TablCell_Text, hit.mSector, hit.mColumn, hit.mLine)) return false;
  Tabl_Will_Click_Cell(hit.mSector, hit.mColumn, hit.mLine);
  return Tabl_Edit_Text_Cell(hit.mSector, hit.mColumn, hit.mLine, 0, kAllText);
}

bool cTablPnl::Util_Point_In_Control(intptr_t aPt) {
  const Pt p = *reinterpret_cast<const Pt *>(aPt);
  return mShown && Pt_In_Rect(p, cUtil::mRect);
}

Rect *cTablPnl::Util_Fit_Rect(Rect *aOut, intptr_t aTopLeft, intptr_t aBottomRight, intptr_t aFlagA, intptr_t,
                              intptr_t) {
  const Pt tl = *reinterpret_cast<const Pt *>(aTopLeft), br = *reinterpret_cast<const Pt *>(aBottomRight);
  Rect r = cUtil::mRect;
  Rect_Offset(&r, TablpnlWin_S16(tl.x - r.left), TablpnlWin_S16(tl.y - r.top));
  r.bottom = Tabl_Fit_Bottom(tl.y, br.y, aFlagA != 0);
  *aOut = r;
  return aOut;
}

void cTablPnl::Tabl_Set_Enabled(bool aOn) {
  if (uint8_t(aOn) == mEnabled) return;
  mEnabled = aOn;
  Tabl_Set_Port();
  if (mCur.mKind) Util_Leave();
  Util_Set_Active(aOn && mActive);
  if (mShown) Wnd_Inval_Rect(cUtil::mRect);
}

void cTablPnl::Tabl_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) {
  int32_t last = Tabl_Last_Line();
  if (aLine > last) aLine = TablpnlWin_S16(last);
  Tabl_Scroll_Win(aLine);
  Util_Leave();
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s) return;
  Tabl_Set_Cur_Cell(s->mKind == TablKind_Text ? TablCell_Text : TablCell_Selected, aSector, aColumn, aLine, 0,
                    kAllText);
  if (mActive) Util_Show_Active(true);
}

void cTablPnl::Tabl_Select_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aValidate) {
  if (aValidate && !Util_Can_Leave()) return;
  Util_Leave();
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s) return;
  Tabl_Set_Cur_Cell(s->mKind == TablKind_Text ? TablCell_Text : TablCell_Selected, aSector, aColumn, aLine, 0,
                    kAllText);
  Tabl_Draw_Cell(aSector, aColumn, aLine);
  if (mActive) Util_Show_Active(true);
}

void cTablPnl::Tabl_Draw_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!mShown || !Tabl_Get_Sector(aSector)) return;
  Tabl_Set_Port();
  Rect r = Tabl_Get_Cell_Rect(aSector, aColumn, aLine, false), clip;
  if (!Rect_Intersect(mCells, r, &clip)) return;
  Look3D_Erase_Inset(r, 1, 1);
  Gr_Set_Clip_Rect(clip, false);
  if (Tabl_Is_Cur_Cell(TablCell_Text, aSector, aColumn, aLine) && mTE) mTE->TE_Draw(false);
  else Tabl_Draw_Cell_Text(aSector, aColumn, aLine);
  Gr_Clip_To_Port();
}

void cTablPnl::Tabl_Inval_Column(int16_t aSector, int16_t aColumn) {
  if (!mShown) return;
  Rect r = Tabl_Get_Cell_Rect(aSector, aColumn, mFirstLine, false);
  r.top = mCells.top;
  r.bottom = mCells.bottom;
  Tabl_Set_Port();
  Wnd_Inval_InsetRect(r, 1, 1);
}

void cTablPnl::Tabl_Scroll_To_Top(bool aInval) {
  mFirstLine = 1;
  if (mSBar) mSBar->SBar_Set_Value(1, mShown);
  if (aInval) Tabl_Inval_Cells();
}

// ---- drawing ----------------------------------------------------------------

void cTablPnl::Util_Draw_Content() {
  Gr_Pen_Normal();
  Look3D_Setup_CurPort(true);
  Gr_Clip_To_Port();
  if (mFrameShown) Draw_Frame();
  Tabl_Draw_SBar();
  if (mTitleRect.bottom > mTitleRect.top) Draw_Title_Row();
  Draw_Lines();
  for (int16_t s = 1; s <= Tabl_Num_Sectors(); ++s) Tabl_Draw_Sector_Title(s);
  Draw_Cells();
  mCellShown = false;
  if (mCur.mKind && mActive) Util_Show_Active(true);
}

void cTablPnl::Tabl_Draw_SBar() {
  if (!mSBar) return;
  if (mSBar->SBar_Is_Visible()) {
    mSBar->SBar_Draw();
    return;
  }
  // A hidden bar leaves its place shaded and framed.
  const Rect r = mSBar->SBar_Get_Rect();
  Gr_Set_Color_Index(0);
  Gr_Set_Pat(28);
  Gr_Paint_Rect(r);
  Gr_Pen_Normal();
  Gr_Frame_Rect(r);
}

void cTablPnl::Draw_Frame() {
  if (mFrameStyle == 0) {
    Look3D_Erase_Rect(mInner);
    Gr_Set_Color_Index(0);
    Gr_Frame_Rect(mInner);
    return;
  }
  Rect r = mInner;
  if (mTitleStyle != 3 && mTitleStyle != 4) r.top = mCells.top;
  Rect_Inset4(&r, -1, -1, -2, -1);
  Look3D_Draw_Sunken_Edge(r, Look3D_Role(9));
}

void cTablPnl::Draw_Title_Row() {
  const Rect &t = mTitleRect;
  if (mFrameStyle == 0) {
    if (mTitleFrame) Gr_Frame_Rect(t);
    Gr_Draw_Line(t.left, TablpnlWin_S16(t.bottom - 1), TablpnlWin_S16(t.right - 1), TablpnlWin_S16(t.bottom - 1));
    Gr_Draw_Line(t.left, TablpnlWin_S16(t.bottom - 3), TablpnlWin_S16(t.right - 1), TablpnlWin_S16(t.bottom - 3));
    return;
  }
  auto button = [&](int16_t first, int16_t last) {
    const TablSec *a = Tabl_Get_Sector(first), *b = Tabl_Get_Sector(last);
    if (!a || !b) return;
    Rect r{a->mRect.left, t.top, last == Tabl_Num_Sectors() ? mInner.right : b->mRect.right, t.bottom};
    Look3D_Draw_Framed_Button(r, 1, false);
  };
  if (mTitleStyle == 2) {
    Rect r = t;
    Rect_Inset4(&r, -1, 0, -2, 3);
    Look3D_Draw_Sunken_Bevel(r, false, true);
    Look3D_Set_Role(Look3D_Role(8));
    for (int16_t s = 1; s < Tabl_Num_Sectors(); ++s)
      if (Tabl_Get_Sector(s)->mTitleSep) {
        int16_t x = TablpnlWin_S16(Tabl_Get_Sector(s)->mRect.right - 1);
        Gr_Draw_Line(x, TablpnlWin_S16(r.top + 1), x, TablpnlWin_S16(r.bottom - 2));
      }
  } else if (mTitleStyle == 3) {
    button(1, Tabl_Num_Sectors());
  } else if (mTitleStyle == 4) {
    int16_t first = 1;
    for (int16_t s = 1; s <= Tabl_Num_Sectors(); ++s)
      if (Tabl_Get_Sector(s)->mTitleSep || s == Tabl_Num_Sectors()) {
        button(first, s);
        first = TablpnlWin_S16(s + 1);
      }
  }
}

void cTablPnl::Draw_Lines() {
  Gr_Pen_Normal();
  auto pen = [&](bool aDotted) {
    if (!mEnabled) Look3D_Set_Role(Look3D_Role(7));
    else if (aDotted) Gr_Set_Color_Index(9);
    else Gr_Set_Color_Index(0);
  };
  for (int16_t i = 1; i < Tabl_Num_Sectors(); ++i) {
    const TablSec &s = *Tabl_Get_Sector(i);
    bool drag = s.mKind == TablKind_Select && s.mClickMode == TablMode_DragLine;
    if (!s.mRightLine || (mGridStyle != 1 && mGridStyle != 2 && !(mGridStyle == 0 && drag))) continue;
    pen(mGridStyle != 1);
    int16_t x = TablpnlWin_S16(s.mRect.right - 1);
    Gr_Draw_Line(x, TablpnlWin_S16(mCells.top + 1), x, TablpnlWin_S16(mCells.bottom - 2));
  }
  if (mGridStyle != 1 && mGridStyle != 2) return;
  Gr_Set_Clip_Rect(mCells, true);
  pen(mGridStyle == 2);
  for (int16_t k = 1; k < mPageLines; ++k) {
    int16_t y = TablpnlWin_S16(mCells.top + k * mLineHeight);
    Gr_Draw_Line(TablpnlWin_S16(mCells.left + 1), y, TablpnlWin_S16(mCells.right - 2), y);
  }
  Gr_Clip_To_Port();
  Gr_Set_Color_Index(0);
}

void cTablPnl::Tabl_Set_Sector_Title(int16_t aSector, int16_t aTitle) {
  TablSec *s = Tabl_Get_Sector(aSector);
  if (!s) return;
  s->mTitle = aTitle;
  if (!mShown || !mWnd || mTitleRect.bottom <= mTitleRect.top) return;
  Tabl_Set_Port();
  Rect r = Tabl_Get_Title_Rect(aSector);
  Wnd_Inval_Rect(r);
}

void cTablPnl::Tabl_Draw_Sector_Icon(int16_t aSector, int16_t aBitmapID, bool aSelected) {
  Rect r = Tabl_Get_Title_Rect(aSector);
  if (Rect_Is_Empty(r)) return;
  if (aSelected) {
    Look3D_Set_Role(Look3D_Role(3));
    Gr_Paint_Rect(r);
  }
  Gr_Set_Clip_Rect(r, false);
  Gr_Set_Color_Index(0);
  Gr_Draw_Bitmap_Res_Centered(aBitmapID, r, false);
  Gr_Clip_To_Port();
}

void cTablPnl::Tabl_Draw_Sector_Title(int16_t aSector, bool aSelected) {
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s || !s->mTitle || mTitleRect.bottom <= mTitleRect.top) return;
  if (s->mTitle < 0) {
    Tabl_Draw_Sector_Icon(aSector, TablpnlWin_S16(-s->mTitle), aSelected);
    return;
  }
  Rect r = Tabl_Get_Title_Rect(aSector);
  if (Rect_Is_Empty(r)) return;
  if (aSelected) {
    Look3D_Set_Role(Look3D_Role(3));
    Gr_Paint_Rect(r);
  }
  cStr text;
  if (mCaptListKind == 0) text.Str_Get_ResStr(mResID, s->mTitle);
  else text.Str_Get_StrList_Item(mCaptListKind, mResID, s->mTitle);
  TEInfo ti = TEInfo_Default();
  if (TEInfo_Get_Res(s->mTitleList, s->mTitleEntry, &ti)) ti.mTInfo.TFont = TablpnlWin_S16(-ti.mTInfo.TFont);
  ti.mTInfo.TAlignment = mTitleStyle == 1 ? int16_t{-1} : int16_t{0};
  TInfo_Draw_String(ti.mTInfo, ti.mEInfo.EInset, TablpnlWin_S16(Str_Calc_Baseline(1, r) - r.top), r, r, &text);
}

void cTablPnl::Tabl_Draw_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine) {
  char buf[512];
  Tabl_Get_Cell_Text(aSector, aColumn, aLine, buf, sizeof buf);
  if (!buf[0]) return;
  const char *data = nullptr;
  int32_t len = 0;
  Tabl_Get_Cell_Data(aSector, aColumn, aLine, &data, &len);
  if (len <= 0 && aLine > mNumLines) return;   // the extra line shows nothing
  TEInfo ti;
  Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, &ti);
  if (!mEnabled) ti.mTInfo.TColor = 8;
  cStr text(buf);
  Rect r = Tabl_Get_Cell_Rect(aSector, aColumn, aLine, false);
  TInfo_Draw_String(ti.mTInfo, ti.mEInfo.EInset, ti.mEInfo.EBaseline, r, mCells, &text);
}

void cTablPnl::Draw_Cells() {
  int32_t last = mFirstLine + mVisLines - 1;
  if (last > Tabl_Last_Line()) last = Tabl_Last_Line();
  for (int32_t l = mFirstLine; l <= last; ++l)
    for (int16_t s = 1; s <= Tabl_Num_Sectors(); ++s)
      // A wider counter: a 16-bit one never passes a count of 32767.
      for (int32_t c = 1; c <= Tabl_Get_Sector(s)->mColumns; ++c) {
        const int16_t col = TablpnlWin_S16(c);
        Rect r = Tabl_Get_Cell_Rect(s, col, l, true);
        if (!Wnd_Rect_In_UpdateRgn(r)) continue;
        Rect clip;
        if (!Rect_Intersect(mCells, r, &clip)) continue;
        Gr_Set_Clip_Rect(clip, false);
        if (Tabl_Is_Cur_Cell(TablCell_Text, s, col, TablpnlWin_S16(l)) && mTE) mTE->TE_Draw(false);
        else Tabl_Draw_Cell_Text(s, col, TablpnlWin_S16(l));
        Gr_Clip_To_Port();
      }
}
