// The table choice list's opening and type-ahead.
#include "tablchoiclst.h"

#include "msgloop.h"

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
  if (!ChoicLst_May_Open()) return false;
  return TablChoicLst_Open();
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
