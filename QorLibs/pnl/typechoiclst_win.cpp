// The auto-completing choice list's completion, keys and close.
#include "typechoiclst.h"

#include "choicmatch.h"

void cTypeChoicLst::Obj_Init() {
  cTablChoicLst::Obj_Init();
  mKind = ChoicKind_Type;
  mMayShowUnclicked = 0;
}

void cTypeChoicLst::ChoicLst_Close() {
  const bool was = mShowing != 0;
  cTablChoicLst::ChoicLst_Close();
  // The button square drew pressed while the list showed.
  if (was && mHasButton && mEditor) mEditor->TE_Invalidate();
}

bool cTypeChoicLst::ChoicLst_Text_Changed() {
  const int32_t found = ChoicLst_Complete(mEditor, mItems);
  if (found) ChoicLst_Report_Changed();
  if (mShowing) {
    PopChoicLst_Set_Line(found);
    ChoicLst_Set_Port();   // the field goes on drawing its typing
  }
  return true;
}

bool cTypeChoicLst::ChoicLst_Do_Command(int16_t aCmd, int16_t aKey) {
  const bool moves = mShowing && (aCmd == ChoicCmd_Up || aCmd == ChoicCmd_Down);
  const int32_t before = PopChoicLst_Cur_Line();
  const bool done = cTablChoicLst::ChoicLst_Do_Command(aCmd, aKey);
  const int32_t now = PopChoicLst_Cur_Line();
  if (moves && now >= 1 && now != before && mEditor) {
    ChoicLst_Set_Port();   // moving the line drew in the list's window
    mEditor->TE_Select_All();
    ChoicLst_Enter_Item(now);
  }
  return done;
}

void cTypeChoicLst::TablChoicLst_After_Show() {
  cStr text;
  if (mEditor) mEditor->TE_Get_Text(&text);
  PopChoicLst_Set_Line(text.mLen > 0 ? ChoicLst_Find_Prefix(&text, 1) : 0);
}
