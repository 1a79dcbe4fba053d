// The table choice list's opening and type-ahead.
#include "tablchoiclst.h"

#include "msgloop.h"
#include "tbxinput.h"

namespace {
constexpr int32_t kTablchoiclstWinArrowCursor = 32512;
}

void cTablChoicLst::Obj_Init() {
  cPopChoicLst::Obj_Init();
  mKind = ChoicKind_Tabl;
}

bool cTablChoicLst::ChoicLst_Show() {
  if (ChoicLst_Count() < 1) return false;
  if (mShowing) {
    ChoicLst_Close();
    return false;
  }
  const bool pressed = ChoicLst_Is_Left_Press();
  if (!ChoicLst_May_Open() || !TablChoicLst_Open()) return false;
  if (pressed) TablChoicLst_Track_Press();
  return true;
}

void cTablChoicLst::TablChoicLst_Track_Press() {
  if (!mPopWnd || !mTabl || !Mouse_Still_Down()) return;
  mPopWnd->Wnd_Draw_Update();   // the list shows before the mouse is followed
  Cursor_Set_Temp(kTablchoiclstWinArrowCursor);
  int32_t over = 0;
  // The place where the button came up counts: the last look is after it.
  for (bool down = true; down && mPopWnd && mTabl;) {
    down = Mouse_Still_Down();
    Pt p{};
    Mouse_Get_GlobalPos(&p);
    p = mPopWnd->Wnd_Screen_To_Local_Pt(p);
    int16_t sector = 0, column = 0, line = 0;
    over = mTabl->Tabl_Find_Cell(p, true, &sector, &column, &line) && line <= ChoicLst_Count() ? line : 0;
    if (over > 0 && over != PopChoicLst_Cur_Line()) PopChoicLst_Set_Line(over);
    if (down) Tbx_Wait(1);
  }
  // Let go over a line: that line is the choice; elsewhere the list stays open.
  if (mTabl && over > 0) PopChoicLst_Pick(over);
}

bool cTablChoicLst::TablChoicLst_Open() {
  if (!PopChoicLst_Open()) return false;
  TablChoicLst_After_Show();
  return true;
}

void cTablChoicLst::TablChoicLst_After_Show() { PopChoicLst_Set_Line(1); }

void cTablChoicLst::ChoicLst_Button_Action() {
  if (mShowing) {
    ChoicLst_Close();
    return;
  }
  if (mFirstShow && mEditor) mEditor->TE_Select_All();
  mFirstShow = 0;
  TablChoicLst_Open();
}

bool cTablChoicLst::ChoicLst_Do_Char(UniChar aChar) {
  if (!mShowing || !mTabl) return false;
  if (!ChoicLst_Type_Ahead(&mTypeAhead, aChar, static_cast<uint32_t>(wCurMsg.time))) return false;
  const int32_t cur = PopChoicLst_Cur_Line();
  if (const int32_t found = ChoicLst_Find_Prefix(&mTypeAhead.mTyped, cur > 0 ? cur : 1)) PopChoicLst_Set_Line(found);
  return true;
}
