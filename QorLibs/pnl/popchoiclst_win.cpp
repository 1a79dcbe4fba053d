// The pop-up choice list's window, its list panel and its keys.
#include "popchoiclst.h"

#include <windows.h>

#include <algorithm>

#include "applog.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "msgloop.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "wnd.h"

namespace {
constexpr int16_t kPopWndID = 130;
constexpr int16_t kMaxShownLines = 8;

int16_t PopchoiclstWin_S16(int32_t v) { return static_cast<int16_t>(v); }

// The list's window tells its list when it goes, whoever closes it.
class cPopChoicWnd : public cUWnd {
 public:
  cPopChoicLst *mList = nullptr;
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    if (mList) {
      mList->mPopWnd = nullptr;
      mList->mTabl = nullptr;
      mList->mShowing = 0;
      mList->ChoicLst_Redraw();
      mList = nullptr;
    }
  }
};

// The list of the current editor, when it is a pop-up list.
cPopChoicLst *Cur_List() { return CurTE ? dynamic_cast<cPopChoicLst *>(CurTE->mChoicLst) : nullptr; }

bool (*gPrevTE_Take_Key)() = nullptr;
int16_t (*gPrevNav_Dir)() = nullptr;
bool (*gPrevDo_Char)() = nullptr;

// A typed character goes to the current editor's list first; when the
// editor then took it and its text changed, the list hears of it.
bool List_Char() {
  cTE *te = CurTE;
  cChoicLst *l = te ? dynamic_cast<cChoicLst *>(te->mChoicLst) : nullptr;
  if (!l) return gPrevDo_Char && gPrevDo_Char();
  if (l->ChoicLst_Do_Char(static_cast<UniChar>(wKeyCode))) return true;
  cStr before, after;
  te->TE_Get_Text(&before);
  const bool taken = gPrevDo_Char && gPrevDo_Char();
  if (CurTE != te || te->mChoicLst != l) return taken;
  te->TE_Get_Text(&after);
  if (!before.Str_Is_Same(after)) l->ChoicLst_Text_Changed();
  return taken;
}

// The system's mouse for the long press: the message being handled, the
// clicks counted with it (the window procedure counts each press once),
// the button and the tick clock.
bool Sys_Left_Press(Pt *aAt) {
  const MSG *m = Tbx_Message();
  if (!m || m->message != WM_LBUTTONDOWN) return false;
  POINT p{static_cast<int16_t>(LOWORD(m->lParam)), static_cast<int16_t>(HIWORD(m->lParam))};
  ClientToScreen(m->hwnd, &p);
  *aAt = Pt{static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)};
  return true;
}
int16_t Sys_Clicks() { return wClickCount; }
Pt Sys_Pos() {
  Pt p{};
  Mouse_Get_GlobalPos(&p);
  return p;
}
uint32_t Sys_Now() { return GetTickCount(); }
void Sys_Wait() { Tbx_Wait(1); }
// Watching the button took the mouse for the pressed window; a list that
// opens on the press needs it free.
void Sys_End() {
  if (GetCapture()) ReleaseCapture();
}
const ChoicPressSource kSysPress{Sys_Left_Press, Sys_Clicks, Mouse_Still_Down, Sys_Pos, Sys_Now, Sys_Wait, Sys_End};

// An item entered from a list changes the field as typing does: the
// utility that edits the field is told, the current one or, while the
// list's own window is still in front, the one of the field's window.
void List_Entered(cTE *aEditor) {
  cUtil *u = CurUtil && CurUtil->mTE == aEditor ? CurUtil : nullptr;
  if (auto *w = !u && aEditor ? dynamic_cast<cUWnd *>(aEditor->mOwner) : nullptr)
    for (int16_t i = 1; !u && i <= w->mNumUtils; ++i)
      if (cUtil *f = w->UWnd_Get_Util(i); f && f->mTE == aEditor) u = f;
  if (u) u->Util_Text_Changed();
}

bool Is_List_Key() {
  cPopChoicLst *l = Cur_List();
  if (!l) return false;
  return l->ChoicLst_Takes_Key(static_cast<int16_t>(wKeyCode), GetKeyState(VK_SHIFT) < 0);
}

// The arrows that move the focus between fields belong to the list first.
int16_t List_Nav_Dir() {
  if (Is_List_Key()) return 0;
  return gPrevNav_Dir ? gPrevNav_Dir() : 0;
}

// Return enters the open list's line; the other list keys go through the
// list's command; everything else is the editor's.
bool Take_List_Key() {
  cPopChoicLst *l = Cur_List();
  if (l) {
    const int16_t key = static_cast<int16_t>(wKeyCode);
    // A list whose Return is a command of its own (the calendar) does it.
    const int16_t cmd = l->ChoicLst_Key_Command(key, GetKeyState(VK_SHIFT) < 0);
    if (cmd != ChoicCmd_None && l->ChoicLst_Do_Command(cmd, key)) return true;
    if (l->mShowing && key == VK_RETURN) {
      l->PopChoicLst_Pick(l->PopChoicLst_Cur_Line());
      return true;
    }
  }
  return gPrevTE_Take_Key && gPrevTE_Take_Key();
}
}  // namespace

void cPopChoicTabl::Tabl_Get_Cell_Data(int16_t, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  cStr item;
  mLine.clear();
  if (mList) mList->ChoicLst_Get_Item(aLine, &item);
  for (int32_t i = 0; i < item.mLen; ++i) {
    const UniChar c = item.Str_Get_Char(i);
    mLine += c < 256 ? static_cast<char>(c) : '?';
  }
  if (mLine.empty()) mLine.assign(1, ' ');   // an empty item shows empty, not as its line number
  *aData = mLine.c_str();
  *aLen = static_cast<int32_t>(mLine.size());
}

void cPopChoicTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (mList) mList->PopChoicLst_Pick(aLine);
}

void cPopChoicLst::Obj_Init() {
  cChoicLst::Obj_Init();
  mKind = ChoicKind_Pop;
  mHasButton = 1;
}

void cPopChoicLst::Obj_Dispose() {
  ChoicLst_Close();
  cChoicLst::Obj_Dispose();
}

bool cPopChoicLst::ChoicLst_Claims_Window(const void *aWnd) {
  return mPopWnd && aWnd == static_cast<const void *>(mPopWnd->mHWnd);
}

bool cPopChoicLst::ChoicLst_Is_Field_Window(const void *aWnd) {
  return mFieldWnd && aWnd == static_cast<const void *>(mFieldWnd->mHWnd);
}

bool cPopChoicLst::PopChoicLst_Open() {
  if (mShowing) return true;
  if (!mEditor || !mFieldWnd || !mFieldWnd->mHWnd || ChoicLst_Count() < 1) return false;
  cPopChoicTabl *t = new cPopChoicTabl;
  t->mList = this;
  cPopChoicWnd *w = new cPopChoicWnd;
  cUtil *utils[1] = {t};
  if (UWnd_Create_Res(w, kPopWndID, utils, 1) != w || w->UWnd_Get_Util(1) != t) return false;
  // Under the field, as wide as it, as tall as its lines up to a limit.
  const bool framed = mFieldRect.right > mFieldRect.left && mFieldRect.bottom > mFieldRect.top;
  const Rect field = mFieldWnd->Wnd_Local_To_Screen_Rect(framed ? mFieldRect : mEditor->mView);
  const int32_t lines = ChoicLst_Count() < kMaxShownLines ? ChoicLst_Count() : kMaxShownLines;
  const int32_t wd = field.right - field.left < 60 ? 60 : field.right - field.left;
  const int32_t ht = lines * (t->mLineHeight > 0 ? t->mLineHeight : 18) + 4;
  w->mRect = Rect{field.left, PopchoiclstWin_S16(field.bottom + 1), PopchoiclstWin_S16(field.left + wd), PopchoiclstWin_S16(field.bottom + 1 + ht)};   // its border just below
  w->mList = this;
  // Known only once made: a new window closes the current editor's list,
  // which must not be this one on its way up.
  Wnd_Create(w);
  if (!w->mHWnd) return false;
  mPopWnd = w;
  mTabl = t;
  t->mInsertOK = false;   // a list of choices never takes a new line
  t->Util_Set_Rect(Rect{0, 0, PopchoiclstWin_S16(wd), PopchoiclstWin_S16(ht)}, 0, true);
  t->Tabl_Set_NumLines(static_cast<uint16_t>(ChoicLst_Count()));
  t->Tabl_Sync_SBar(false);
  t->Tabl_Select_Cell(1, 1, 1, false);
  t->Tabl_Inval_Cells();
  mShowing = 1;
  ChoicLst_Redraw();
  // Drivers find the list's lines here.
  int32_t v[5] = {ChoicLst_Count(), w->mRect.left, w->mRect.top, w->mRect.right, w->mRect.bottom};
  AppLog_Line_Nums("choice list shown ", 5, v);
  return true;
}

void cPopChoicLst::ChoicLst_Close() {
  if (!mPopWnd) return;
  cPopChoicWnd *w = static_cast<cPopChoicWnd *>(mPopWnd);
  w->mList = nullptr;
  if (mTabl) mTabl->mList = nullptr;
  // Posted: the close may come from inside the list's own click.
  if (w->mHWnd) PostMessageW(w->mHWnd, WM_CLOSE, 0, 0);
  mPopWnd = nullptr;
  mTabl = nullptr;
  mShowing = 0;
  ChoicLst_Redraw();
}

int16_t cPopChoicLst::ChoicLst_Key_Command(int16_t aKey, bool aShift) {
  return PopChoicLst_Key_Command(mShowing != 0, aKey, aShift);
}

bool cPopChoicLst::ChoicLst_Takes_Key(int16_t aKey, bool aShift) {
  return (mShowing && aKey == VK_RETURN) || cChoicLst::ChoicLst_Takes_Key(aKey, aShift);
}

bool cPopChoicLst::ChoicLst_Do_Command(int16_t aCmd, int16_t) {
  if (aCmd == ChoicCmd_Close) {
    ChoicLst_Close();
    return true;
  }
  if (!mShowing) {
    if (aCmd != ChoicCmd_Down) return false;
    mFirstShow = 0;
    return ChoicLst_Show();
  }
  const int32_t cur = PopChoicLst_Cur_Line();
  int32_t line = aCmd == ChoicCmd_Up ? cur - 1 : aCmd == ChoicCmd_Down ? cur + 1 : cur;
  if (line < 1) line = 1;
  if (line > ChoicLst_Count()) line = ChoicLst_Count();
  if (line != cur) PopChoicLst_Set_Line(line);
  return true;
}

void cPopChoicLst::ChoicLst_Button_Action() {
  if (mShowing) ChoicLst_Close();
  else PopChoicLst_Open();
}

void cPopChoicLst::ChoicLst_Set_Port() {
  if (mFieldWnd && mFieldWnd->mHWnd) mFieldWnd->Wnd_Set_Port();
}

void cPopChoicLst::ChoicLst_Draw_Button() {
  Rect r;
  if (!mFieldWnd || !mFieldWnd->mHWnd || !IsWindowVisible(mFieldWnd->mHWnd)) return;
  if (!ChoicLst_Get_Button_Rect(&r)) return;
  // Inside the field's edge, which the square would otherwise overlap.
  const bool framed = mFieldRect.right > mFieldRect.left && mFieldRect.bottom > mFieldRect.top;
  if (framed) {
    const Rect in{PopchoiclstWin_S16(mFieldRect.left + 2), PopchoiclstWin_S16(mFieldRect.top + 2), PopchoiclstWin_S16(mFieldRect.right - 2),
                  PopchoiclstWin_S16(mFieldRect.bottom - 2)};
    r = Rect{std::max(r.left, in.left), std::max(r.top, in.top), std::min(r.right, in.right),
             std::min(r.bottom, in.bottom)};
    if (r.right - r.left < 8 || r.bottom - r.top < 8) return;
  }
  ChoicLst_Set_Port();
  HRGN saved = nullptr;
  Gr_Save_Clip(&saved);
  Gr_Set_Clip_Rect(r, false);
  Gr_Pen_Normal();
  Look3D_Draw_Framed_Button(r, 1, mShowing != 0);
  // A small arrow pointing down, to the list.
  Look3D_Set_Role(Look3DRole_FaceText);
  const int16_t shift = mShowing ? 1 : 0;
  const int16_t cx = PopchoiclstWin_S16((r.left + r.right) / 2 + shift), cy = PopchoiclstWin_S16((r.top + r.bottom) / 2 - 1 + shift);
  for (int16_t i = 0; i < 3; ++i) Gr_Paint_Rect(Rect{PopchoiclstWin_S16(cx - 3 + i), PopchoiclstWin_S16(cy + i), PopchoiclstWin_S16(cx + 4 - i), PopchoiclstWin_S16(cy + i + 1)});
  Gr_Restore_Clip(saved);
  Gr_Pen_Normal();
}

int32_t cPopChoicLst::PopChoicLst_Cur_Line() {
  return mTabl && mTabl->mCur.mKind != TablCell_None ? mTabl->mCur.mLine : 0;
}

void cPopChoicLst::PopChoicLst_Set_Line(int32_t aLine) {
  if (!mTabl) return;
  if (aLine >= 1 && aLine <= ChoicLst_Count()) {
    mTabl->Tabl_Select_Cell(1, 1, PopchoiclstWin_S16(aLine), false);
    mTabl->Tabl_Scroll_Win(aLine);
    return;
  }
  mTabl->Util_Leave();
  mTabl->Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
  mTabl->Tabl_Scroll_To_Top(true);
}

void cPopChoicLst::PopChoicLst_Pick(int32_t aLine) {
  ChoicLst_Close();
  // The click on the list left its window with the keyboard: the field's
  // window takes it back, so typing goes on in the field at once.
  if (mFieldWnd && mFieldWnd->mHWnd) {
    SetForegroundWindow(mFieldWnd->mHWnd);
    SetActiveWindow(mFieldWnd->mHWnd);
    SetFocus(mFieldWnd->mHWnd);
  }
  if (aLine < 1 || !mEditor) return;
  ChoicLst_Set_Port();
  mEditor->TE_Select_All();   // the chosen text replaces the field's
  ChoicLst_Enter_Item(aLine);
}

cPopChoicLst *PopChoicLst_New(cPopChoicLst *aList, cTE *aEditor, cUWnd *aFieldWnd, const Rect &aFieldRect,
                              cStrList *aItems) {
  cPopChoicLst *l = static_cast<cPopChoicLst *>(ChoicLst_New(aList, aEditor));
  if (!l) return nullptr;
  l->mFieldWnd = aFieldWnd;
  l->mFieldRect = aFieldRect;
  l->ChoicLst_Set_Items(aItems);
  return l;
}

void PopChoicLst_Install_KeyRoute() {
  KeyRoute r = Key_Route();
  if (r.mTE_Take_Key == Take_List_Key) return;
  gPrevTE_Take_Key = r.mTE_Take_Key;
  r.mTE_Take_Key = Take_List_Key;
  gPrevNav_Dir = r.mUtil_Nav_Dir;
  r.mUtil_Nav_Dir = List_Nav_Dir;
  gPrevDo_Char = r.mWnd_Do_Char;
  r.mWnd_Do_Char = List_Char;
  Key_Install_Route(r);
  ChoicLst_Install_Press(&kSysPress);
  ChoicLst_Install_Changed(List_Entered);
}
