// The pop-up calendar list: its window, keys and the date written back.
#include "calchoiclst.h"

#include <windows.h>

#include "tbxinput.h"
#include "wnd.h"

namespace {

int16_t CalchoiclstWin_S16(int32_t v) { return static_cast<int16_t>(v); }
constexpr int32_t kCalchoiclstWinArrowCursor = 32512;
constexpr int16_t kGridItem = 1;   // the calendar's day grid

// The calendar's window tells its list when it goes, whoever closes it.
class cCalChoicWnd : public cUWnd {
 public:
  cCalChoicLst *mList = nullptr;
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    if (!mList) return;
    mList->mPopWnd = nullptr;
    mList->mPanel = nullptr;
    mList->mShowing = 0;
    mList->ChoicLst_Redraw();
    mList = nullptr;
  }
};

void Accepted(const char *aText, void *aCtx) { static_cast<cCalChoicLst *>(aCtx)->CalChoicLst_Accept(aText); }

}  // namespace

int16_t CalChoicLst_Key_Command(bool aShowing, int16_t aKey, bool aShift) {
  if (!aShowing) return PopChoicLst_Key_Command(false, aKey, aShift);
  switch (aKey) {
    case VK_RETURN: return ChoicCmd_Accept;
    case VK_ESCAPE:
    case VK_CLEAR: return ChoicCmd_Close;
    case VK_LEFT: return 2;
    case VK_UP: return ChoicCmd_Up;
    case VK_RIGHT: return 4;
    case VK_DOWN: return ChoicCmd_Down;
    default: return ChoicCmd_None;
  }
}

void cCalChoicLst::Obj_Init() {
  cPopChoicLst::Obj_Init();
  mKind = ChoicKind_Cal;
  mMayShowUnclicked = 0;
  mReplace = 1;
}

bool cCalChoicLst::ChoicLst_Show() {
  if (mShowing) {
    ChoicLst_Close();
    return false;
  }
  ChoicLst_Set_Port();
  // As the table lists open, but the whole text is selected only when the
  // date is to replace it.
  if (ChoicLst_Is_Left_Press()) {
    if (!ChoicLst_Is_Long_Press()) return false;
  } else if (mFirstShow && !mMayShowUnclicked) {
    return false;
  }
  const bool pressed = ChoicLst_Is_Left_Press();
  if (mFirstShow && mReplace && mEditor) mEditor->TE_Select_All();
  mFirstShow = 0;
  if (!CalChoicLst_Make_Window()) return false;
  if (pressed) CalChoicLst_Track_Press();
  return true;
}

void cCalChoicLst::CalChoicLst_Track_Press() {
  if (!mPopWnd || !mPanel || !Mouse_Still_Down()) return;
  mPopWnd->Wnd_Draw_Update();   // the calendar shows before the mouse is followed
  Cursor_Set_Temp(kCalchoiclstWinArrowCursor);
  Pt p{};
  Mouse_Get_GlobalPos(&p);
  mPopWnd->Wnd_Set_Port();
  // Pressed in the field, dragged onto a day and let go there: that day.
  mPanel->CalPanel_Track(kGridItem, mPopWnd->Wnd_Screen_To_Local_Pt(p));
}

bool cCalChoicLst::CalChoicLst_Make_Window() {
  if (mShowing) return true;
  if (!mEditor || !mFieldWnd || !mFieldWnd->mHWnd) return false;
  const bool framed = mFieldRect.right > mFieldRect.left && mFieldRect.bottom > mFieldRect.top;
  const Rect field = mFieldWnd->Wnd_Local_To_Screen_Rect(framed ? mFieldRect : mEditor->mView);
  cStr text;
  mEditor->TE_Get_Text(&text);
  char buf[64];
  text.Str_To_ANSI(buf, sizeof buf);
  cCalChoicWnd *w = new cCalChoicWnd;
  cCalPanel *panel = nullptr;
  // A new window closes the current editor's list, which must not be this
  // one on its way up: the window is known to the list once made.
  if (!Cal_Open_At(Pt{field.left, CalchoiclstWin_S16(field.bottom + 1)}, buf, Accepted, this, &panel, true, w) || !w->mHWnd)
    return false;
  w->mList = this;
  mPopWnd = w;
  mPanel = panel;
  mShowing = 1;
  ChoicLst_Redraw();
  return true;
}

void cCalChoicLst::ChoicLst_Close() {
  if (!mPopWnd) return;
  cCalChoicWnd *w = static_cast<cCalChoicWnd *>(mPopWnd);
  w->mList = nullptr;
  if (mPanel) mPanel->mAccept = nullptr;
  // Posted: the close may come from inside the calendar's own click.
  if (w->mHWnd) PostMessageW(w->mHWnd, WM_CLOSE, 0, 0);
  mPopWnd = nullptr;
  mPanel = nullptr;
  mShowing = 0;
  ChoicLst_Redraw();
}

int16_t cCalChoicLst::ChoicLst_Key_Command(int16_t aKey, bool aShift) {
  return CalChoicLst_Key_Command(mShowing != 0, aKey, aShift);
}

bool cCalChoicLst::ChoicLst_Do_Command(int16_t aCmd, int16_t aKey) {
  if (!mShowing || !mPanel) return cPopChoicLst::ChoicLst_Do_Command(aCmd, aKey);
  if (aCmd == ChoicCmd_Accept) mPanel->CalPanel_Accept();
  else if (aCmd == ChoicCmd_Close) ChoicLst_Close();
  else if (CalPanel_Move_By_Key(&mPanel->mDates, aKey)) mPanel->CalPanel_Redraw();
  return true;
}

void cCalChoicLst::ChoicLst_Button_Action() {
  if (mShowing) {
    ChoicLst_Close();
    return;
  }
  if (mFirstShow && mReplace && mEditor) mEditor->TE_Select_All();
  mFirstShow = 0;
  CalChoicLst_Make_Window();
}

void cCalChoicLst::CalChoicLst_Accept(const char *aText) {
  // The click on the calendar left its window with the keyboard: the
  // field's window takes it back, so typing goes on in the field at once.
  if (mFieldWnd && mFieldWnd->mHWnd) {
    SetForegroundWindow(mFieldWnd->mHWnd);
    SetActiveWindow(mFieldWnd->mHWnd);
    SetFocus(mFieldWnd->mHWnd);
  }
  if (!aText || !*aText || !mEditor) return;
  ChoicLst_Set_Port();
  if (mReplace) mEditor->TE_Select_All();
  cStr text;
  text.Str_Set_ANSI(aText);
  if (mEditor->TE_Insert_Text(&text)) ChoicLst_Report_Changed();
}

cCalChoicLst *Cal_Open(cTE *aEditor, bool aReplace, cUWnd *aFieldWnd, const Rect &aFieldRect) {
  cCalChoicLst *l = static_cast<cCalChoicLst *>(ChoicLst_New(new cCalChoicLst, aEditor));
  if (!l) return nullptr;
  l->mFieldWnd = aFieldWnd;
  l->mFieldRect = aFieldRect;
  l->mMayShowUnclicked = 1;
  l->mReplace = aReplace ? 1 : 0;
  l->ChoicLst_Show();
  return l;
}
