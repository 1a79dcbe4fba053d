#include "menucmds.h"
#include "notepad.h"

#include <windows.h>

#include <string>

#include "applog.h"
#include "grport.h"
#include "grshape.h"
#include "grclip.h"
#include "grstate.h"
#include "look3d.h"
#include "msgloop.h"
#include "rectpt.h"
#include "te.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
int16_t NotepadWin_S16(int32_t v) { return static_cast<int16_t>(v); }
int16_t Nil0(int16_t v) { return v == static_cast<int16_t>(0x8001) ? int16_t{0} : v; }
}  // namespace

void cNotePadSBar::LineSBar_Scroll_Contents(int32_t aLines, int32_t) {
  auto *p = static_cast<cNotePad *>(mClient);
  if (!p) return;
  if (p->mTE) p->mTE->TE_Scroll_Lines(aLines);
  p->mFirstLine = NotepadWin_S16(p->mFirstLine + aLines);
}

TInfo cNotePad::NotePad_Get_TInfo() {
  TEInfo ti = TEInfo_Default();
  TEInfo_Get_Res(130, 1, &ti);
  if (ti.mTInfo.TFont > 0) ti.mTInfo.TFont = NotepadWin_S16(-ti.mTInfo.TFont);
  return ti.mTInfo;
}

EInfo cNotePad::NotePad_Get_EInfo(const TInfo &aTInfo) {
  return EInfo_Make(aTInfo, 1, 3, 1, 0, true, false, TE_Screen_Measure());
}

void cNotePad::NotePad_Get_Text(cStr *aOut) {
  const char *data = nullptr;
  int32_t n = 0;
  NotePad_Get_Data(&data, &n);
  if (data && n > 0) aOut->Str_Ref_Data(0, nullptr, 0, data, n);
  else aOut->Str_Clear();
}

bool cNotePad::NotePad_Enter() {
  cStr text;
  if (mTE) mTE->TE_Get_Text(&text);
  char buf[64];
  text.Str_To_ANSI(buf, sizeof buf);
  AppLog_Line((std::string("NotePad_Enter: ") + buf).c_str());
  return true;
}

Rect cNotePad::NotePad_Area() const {
  Rect a = mRect;
  Rect_Inset(&a, 1, 1);
  if (mSBarKind == 1) a.right = NotepadWin_S16(a.right - 15);
  else if (mSBarKind == 2) a.right = NotepadWin_S16(a.right - (GetSystemMetrics(SM_CXVSCROLL) - 1));
  return a;
}

Rect cNotePad::NotePad_Text_Area() const {
  Rect a = NotePad_Area();
  TInfo t = const_cast<cNotePad *>(this)->NotePad_Get_TInfo();
  EInfo e = const_cast<cNotePad *>(this)->NotePad_Get_EInfo(t);
  Rect_Inset4(&a, NotepadWin_S16(e.EMargins.left + 1), NotepadWin_S16(e.EMargins.top + 1), NotepadWin_S16(e.EMargins.right + 1),
              NotepadWin_S16(e.EMargins.bottom + 1));
  return a;
}

int16_t cNotePad::NotePad_Visible_Lines() const {
  Rect a = NotePad_Area();
  TInfo t = const_cast<cNotePad *>(this)->NotePad_Get_TInfo();
  EInfo e = const_cast<cNotePad *>(this)->NotePad_Get_EInfo(t);
  return e.LSpacing > 0 ? NotepadWin_S16((a.bottom - a.top) / e.LSpacing) : int16_t{0};
}

cTE *cNotePad::NotePad_Make_TE(int32_t aStart, int32_t aEnd, bool aDrawOnly) {
  TInfo t = NotePad_Get_TInfo();
  EInfo e = NotePad_Get_EInfo(t);
  cStr text;
  NotePad_Get_Text(&text);
  Rect a = NotePad_Area();
  cTE *te = TE_Setup(nullptr, t, e, a, a, aDrawOnly ? nullptr : mWnd, &text, aStart, aEnd);
  if (!te) return nullptr;
  te->TE_Set_First_Line(mFirstLine);
  if (!aDrawOnly) te->TE_Set_Track_Proc(NotePad_Drag_Scroll);
  return te;
}

void cNotePad::Obj_Dispose() {
  if (CurUtil == this) CurUtil = nullptr;
  Disp_Obj(mSBar);
  mSBar = nullptr;
  Util_Dispose_TE();
  cUtil::Obj_Dispose();
}

void cNotePad::NotePad_Place() {
  Rect r{0, 0, 0, 0};
  if (mWnd && mWnd->mHWnd) {
    RECT c;
    GetClientRect(mWnd->mHWnd, &c);
    r = Rect{NotepadWin_S16(c.left), NotepadWin_S16(c.top), NotepadWin_S16(c.right), NotepadWin_S16(c.bottom)};
    Rect_Inset4(&r, Nil0(mInsets.left), Nil0(mInsets.top), Nil0(mInsets.right), Nil0(mInsets.bottom));
  }
  mRect = r;
}

void cNotePad::NotePad_Layout() {
  NotePad_Place();
  if (mSBar) {
    mSBar->mContRect = NotePad_Text_Area();
    mSBar->SBar_Set_Rect(NotePad_Area(), false);
  }
  if (mTE) {
    mTE->TE_Set_Dest_Rect(NotePad_Area());
    mTE->TE_Set_View_Rect(NotePad_Area());
  }
  NotePad_Update_Range();
}

void cNotePad::NotePad_Update_Range() {
  if (!mSBar || !mTE) return;
  int32_t m = mTE->TE_Get_Line_Count() - NotePad_Visible_Lines() + 1;
  if (m < 1) m = 1;
  if (m == mSBar->mMax) return;
  if (mFirstLine > m) {
    mFirstLine = NotepadWin_S16(m);
    mTE->TE_Set_First_Line(m);
  }
  mSBar->SBar_Set_Max(m, mShown);
  mSBar->SBar_Set_Value(mTE->mFirstLine, mShown);
}

void cNotePad::NotePad_Show_SBar(bool aShow) {
  if (mSBarKind == 0) return;
  if (aShow && !mSBar && NotePad_Visible_Lines() >= 3 && mWnd) {
    TInfo t = NotePad_Get_TInfo();
    EInfo e = NotePad_Get_EInfo(t);
    int16_t flags = SBarNew_Proportional | SBarNew_LiveTrack | (mSBarKind == 1 ? SBarNew_Width16 : 0);
    mSBar = static_cast<cNotePadSBar *>(LineSBar_New(new cNotePadSBar, NotePad_Text_Area(), mWnd, NotePad_Area(),
                                                     SBar_Vert, flags, e.LSpacing, NotePad_Visible_Lines()));
    if (mSBar) mSBar->mClient = this;
  }
  if (mSBar) mSBar->SBar_Set_Visible(aShow);
}

void cNotePad::NotePad_Restart_TE(int32_t aStart, int32_t aEnd) {
  Util_Dispose_TE();
  NotePad_Show_SBar(true);
  mTE = NotePad_Make_TE(aStart, aEnd, false);
  NotePad_Update_Range();
}

bool cNotePad::NotePad_Begin_Edit(int32_t aStart, int32_t aEnd) {
  if (CurUtil && CurUtil != this) {
    if (!CurUtil_Can_Leave()) return false;
    CurUtil_Leave();
  }
  if (mWnd) mWnd->Wnd_Set_Port();
  NotePad_Restart_TE(aStart, aEnd);
  if (mActive) NotePad_Text_Focus(true);
  return true;
}

void cNotePad::NotePad_Text_Focus(bool aOn) {
  if (aOn == mTextFocus) return;
  mTextFocus = aOn;
  if (mWnd) mWnd->Wnd_Set_Port();
  if (mTE) mTE->TE_Set_Active(aOn);
  if (aOn) CurUtil = this;
  else if (CurUtil == this) CurUtil = nullptr;
}

namespace {
// The note pad whose editor tracks a click: the editor's drag callback
// scrolls it.
cNotePad *gTracking = nullptr;
}  // namespace

bool NotePad_Drag_Scroll(TERec *aRec, bool *aScrolled) {
  cNotePad *pad = gTracking;
  if (!pad || CurUtil != pad || !pad->mTE || pad->mTE->mRec != aRec || !pad->mSBar) return true;
  Pt p;
  Mouse_Get_Pos(&p);
  const Rect &dest = pad->mTE->mDest;
  const int32_t step = p.y >= dest.bottom ? 1 : p.y < dest.top ? -1 : 0;
  if (step && pad->mSBar->LineSBar_Scroll_By(step)) {
    *aScrolled = true;
    Tbx_Wait(2);   // a line a pass, at a pace the eye can follow
  }
  Gr_Set_Clip_Rect(pad->mSBar->mContRect, false);
  return true;
}

void cNotePad::NotePad_Click(Pt aPt) {
  if (!NotePad_May_Click(aPt)) return;
  if (!mTE && !NotePad_Begin_Edit(0, 0)) return;
  if (mWnd) mWnd->Wnd_Set_Port();
  if (!mTE) return;
  // The window counted this press when it arrived; counting it again here
  // would make a single click select a word.
  gTracking = this;
  mTE->TE_Click(aPt, wClickCount, Key_Is_Down_Evt(VK_SHIFT));
  gTracking = nullptr;
}

void cNotePad::Util_Text_Changed() {
  NotePad_Update_Range();
  NotePad_Show_Sel_End();
}

// Arrow keys move the caret without changing the text: the pad follows it
// as it follows typing.
void cNotePad::Util_Sel_Moved() { NotePad_Show_Sel_End(); }

void cNotePad::NotePad_Show_Sel_End() {
  if (!mTE) return;
  int32_t caret = mTE->TE_Sel_End_Line(), vis = NotePad_Visible_Lines(), first = mFirstLine;
  if (caret < first) first = caret;
  else if (caret >= first + vis - 1) first = caret - vis + 2;
  if (mSBar && first > mSBar->mMax) first = mSBar->mMax;
  if (first < 1) first = 1;
  if (first == mFirstLine) return;
  if (mWnd) mWnd->Wnd_Set_Port();
  if (mSBar) {
    mSBar->LineSBar_Scroll_To(first);
  } else {
    mTE->TE_Scroll_Lines(first - mFirstLine);
    mFirstLine = NotepadWin_S16(first);
  }
}

void cNotePad::Util_Do_Char() {
  if (mTE && NotePad_May_Change()) cUtil::Util_Do_Char();
}

bool cNotePad::Util_Do_KeyDown() {
  if (mTE && TE_Is_Delete_Key(static_cast<int16_t>(wKeyCode), true) && !NotePad_May_Change()) return true;
  return cUtil::Util_Do_KeyDown();
}

bool cNotePad::Util_Can_Leave() {
  if (!mTE || !mTE->mChanged) return true;
  if (!NotePad_Enter()) return false;
  mTE->mChanged = false;
  return cUtil::Util_Can_Leave();
}

void cNotePad::Util_Leave() {
  if (mWnd) mWnd->Wnd_Set_Port();
  cUtil::Util_Leave();
  NotePad_Text_Focus(false);
  Util_Dispose_TE();
}

void cNotePad::Util_Will_Show() {
  cUtil::Util_Will_Show();
  if (mWnd) mWnd->Wnd_Set_Port();
  NotePad_Layout();
}

void cNotePad::Util_Set_Active(bool aActive) {
  cUtil::Util_Set_Active(aActive);
  if (mSBar && mSBar->SBar_Is_Visible()) mSBar->SBar_Set_Active(aActive && mActive);
  if (mTE) NotePad_Text_Focus(aActive && mActive);
}

bool cNotePad::Util_Take_Focus(int16_t) {
  if (mTE) return true;
  if (CurUtil && CurUtil != this && !CurUtil_Can_Leave()) return false;
  return NotePad_Begin_Edit(0, 32000);
}

void cNotePad::Util_Draw_Content() {
  Look3D_Setup_CurPort(false);
  Gr_Pen_Normal();
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(mRect);
  Gr_Set_Color_Index(0);
  Rect edge = mRect;
  Look3D_Draw_Sunken_Edge(edge, 9);
  if (mSBar && mSBar->SBar_Is_Visible()) mSBar->SBar_Draw();
  if (mTE) {
    mTE->TE_Redraw(false);
    return;
  }
  if (cTE *te = NotePad_Make_TE(0, 0, true)) {
    te->TE_Draw(false);
    Disp_Obj(te);
  }
}

bool cNotePad::Util_Click(Pt aPt) {
  if (mSBar && mSBar->SBar_Is_Visible() && mSBar->SBar_Point_In(aPt)) {
    if (mWnd) mWnd->Wnd_Set_Port();
    return mSBar->SBar_Click(aPt);
  }
  if (!mClickable || !Pt_In_Rect(aPt, NotePad_Text_Area())) return false;
  NotePad_Click(aPt);
  return true;
}

bool cNotePad::Util_Set_Cursor(Pt aPt) {
  if (!mClickable || !Pt_In_Rect(aPt, NotePad_Text_Area())) return false;
  Cursor_Set(32513);
  return true;
}

bool cNotePad::Util_Do_EditCmd(int16_t aCmd) {
  if (mTE && aCmd != MenuCmd_Edit_Copy && !NotePad_May_Change()) return false;
  return cUtil::Util_Do_EditCmd(aCmd);
}

bool cNotePad::Util_Do_Paste() { return NotePad_May_Change() && cUtil::Util_Do_Paste(); }

cNotePad *NotePad_New(cNotePad *aPad, cUWnd *aWnd, const Rect &aInsets, int16_t aUtilNum) {
  cNotePad *p = static_cast<cNotePad *>(Util_New(aPad, Rect{0, 0, 0, 0}, 0));
  if (!p) return nullptr;
  p->mInsets = aInsets;
  if (aWnd && !aWnd->UWnd_Insert_Util(p, aUtilNum, 0)) return nullptr;
  p->Util_Set_Wnd(aWnd);
  p->NotePad_Place();
  return p;
}
