#include "choiclst.h"

#include <string>

#include "bug.h"
#include "choicmatch.h"

namespace {
ChoicLstChangedProc gChanged = nullptr;
ChoicPressSource gPress{};
constexpr int16_t kButtonSize = 20;
constexpr int32_t kTraceMax = 255;
}  // namespace

void ChoicLst_Install_Changed(ChoicLstChangedProc aProc) { gChanged = aProc; }
void ChoicLst_Install_Press(const ChoicPressSource *aSource) { gPress = aSource ? *aSource : ChoicPressSource{}; }

bool ChoicLst_Is_Left_Press() {
  Pt at{};
  return gPress.mLeft_Press && gPress.mLeft_Press(&at);
}

void cChoicLst::Obj_Dispose() {
  ChoicLst_Close();
  ChoicLst_Free_List();
  cObj::Obj_Dispose();
}

void cChoicLst::ChoicLst_Free_List() {
  Disp_Obj(mItems);
  mItems = nullptr;
}

bool cChoicLst::ChoicLst_Get_Item(int32_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (!mItems || aNum < 1 || aNum > mItems->mCount) return false;
  StrList_Get_Str(mItems, aNum, aOut);
  return !aOut->Str_Is_Empty();
}

bool cChoicLst::ChoicLst_Get_Button_Rect(Rect *aOut) {
  *aOut = Rect{};
  if (!mHasButton || !mEditor) return false;
  const Rect &d = mEditor->mDest;
  *aOut = Rect{static_cast<int16_t>(d.right - kButtonSize), d.top, d.right, static_cast<int16_t>(d.top + kButtonSize)};
  return true;
}

void cChoicLst::ChoicLst_Sync_Editor() {
  Rect r;
  if (ChoicLst_Get_Button_Rect(&r)) mEditor->mClip.right = r.left;
}

bool cChoicLst::ChoicLst_Show() {
  Bug_Str("cChoicLst :: ChoicLst_Show()");
  cStr item;
  for (int32_t n = 1; n <= ChoicLst_Count(); ++n) {
    ChoicLst_Get_Item(n, &item);
    const int32_t len = item.mLen < kTraceMax ? item.mLen : kTraceMax;
    std::u16string text;
    for (int32_t i = 0; i < len; ++i) text += char16_t(item.Str_Get_Char(i));
    Bug_Str_WText("", reinterpret_cast<const UniChar *>(text.c_str()), static_cast<size_t>(len));
  }
  return false;
}

bool cChoicLst::ChoicLst_Click(Pt aPt) {
  Rect r;
  if (!ChoicLst_Get_Button_Rect(&r)) return false;
  if (aPt.x < r.left || aPt.x >= r.right || aPt.y < r.top || aPt.y >= r.bottom) return false;
  ChoicLst_Button_Action();
  return true;
}

void cChoicLst::ChoicLst_Attach(cTE *aEditor) {
  if (mEditor == aEditor) return;
  mEditor = aEditor;
  if (aEditor) aEditor->TE_Set_ChoicLst(this);
  ChoicLst_Sync_Editor();
}

void cChoicLst::ChoicLst_Set_Items(cStrList *aItems) {
  ChoicLst_Free_List();
  if (!aItems) return;
  cStrList *copy = StrList_New();
  if (!copy) return;
  cStr s;
  for (int32_t n = 1; n <= aItems->mCount; ++n) {
    StrList_Get_Str(aItems, n, &s);
    StrList_Insert_Str(copy, copy->mCount + 1, &s);
  }
  mItems = copy;
}

int32_t cChoicLst::ChoicLst_Find_Prefix(const cStr *aText, int32_t aStart) {
  return ::ChoicLst_Find_Prefix(mItems, aText, aStart);
}

bool cChoicLst::ChoicLst_Enter_Item(int32_t aNum) {
  cStr item;
  if (!ChoicLst_Get_Item(aNum, &item) || !mEditor) return false;
  if (!mEditor->TE_Insert_Text(&item)) return false;
  ChoicLst_Report_Changed();
  return true;
}

void cChoicLst::ChoicLst_Report_Changed() {
  if (gChanged && mEditor) gChanged(mEditor);
}

bool cChoicLst::ChoicLst_Is_Long_Press() { return ChoicLst_Wait_Long_Press(gPress, mFirstShow != 0); }

bool cChoicLst::ChoicLst_May_Open() {
  if (ChoicLst_Is_Left_Press()) {
    // Also on the first show: a short click places the caret.
    if (!ChoicLst_Is_Long_Press()) return false;
  } else if (mFirstShow && !mMayShowUnclicked) {
    return false;
  }
  if (mFirstShow && mEditor) mEditor->TE_Select_All();
  mFirstShow = 0;
  return true;
}

bool cChoicLst::ChoicLst_Menu_May_Open() {
  if (ChoicLst_Count() < 1 || !ChoicLst_Is_Left_Press()) return false;
  const bool first = mFirstShow != 0;
  const bool long_press = ChoicLst_Is_Long_Press();
  mFirstShow = 0;
  if (!long_press) return false;
  if (first && mEditor) mEditor->TE_Select_All();
  return true;
}

void ChoicLst_Close_Current() {
  if (cChoicLst *l = CurTE ? dynamic_cast<cChoicLst *>(CurTE->mChoicLst) : nullptr) l->ChoicLst_Close();
}

void TE_Close_CurTE_ChoicLst(const void *aWnd) {
  cChoicLst *l = CurTE ? dynamic_cast<cChoicLst *>(CurTE->mChoicLst) : nullptr;
  if (!l || !l->mShowing || l->ChoicLst_Claims_Window(aWnd) || l->ChoicLst_Is_Field_Window(aWnd)) return;
  l->ChoicLst_Close();
}

bool ChoicLst_Menu_Toggle() {
  cChoicLst *l = CurTE ? dynamic_cast<cChoicLst *>(CurTE->mChoicLst) : nullptr;
  if (!l) return false;
  if (l->mShowing) {
    l->ChoicLst_Close();
    return true;
  }
  l->mFirstShow = 0;
  l->ChoicLst_Show();
  return true;
}

bool TE_Show_ChoicLst(cTE *aTE) {
  cChoicLst *l = aTE ? dynamic_cast<cChoicLst *>(aTE->mChoicLst) : nullptr;
  if (!l || l->ChoicLst_Count() < 1) return false;
  if (l->mShowing) return true;
  l->mFirstShow = 0;
  return l->ChoicLst_Show();
}

cChoicLst *ChoicLst_New(cChoicLst *aList, cTE *aEditor) {
  cChoicLst *l = static_cast<cChoicLst *>(Obj_Finish_New(aList));
  if (l) l->ChoicLst_Attach(aEditor);
  return l;
}
