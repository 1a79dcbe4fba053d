#include "stlcpan.h"

#include "bug.h"
#include "datetime.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "uwnd.h"

namespace {
// The sample: the user item erased and framed, the text 3 pixels from its
// left and 12 from its top in the item's font.
void Draw_Sample(cCPan *aPan, const cStr *aText) {
  const uint8_t *r = aPan->mItems.Items_Get(CtlType_User, 1);
  if (!aPan->mShown || !r || !r[CtlOff_Visible] || !aPan->mWnd || !aPan->mWnd->mHWnd) return;
  const Rect box = aPan->mItems.Get_Rect(r, CtlOff_Rect);
  if (box.right <= box.left || box.bottom <= box.top) return;
  aPan->CPan_Set_Port();
  Gr_Pen_Normal();
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(box);
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Frame_Rect(box);
  int16_t font = aPan->mItems.Get_I16(r, CtlOff_Font), size = aPan->mItems.Get_I16(r, CtlOff_Size);
  Gr_Set_Text_Font(int16_t(font ? -font : -12), size ? size : 9, r[CtlOff_Style], true);
  Str_Draw(aText, int16_t(box.left + 3), int16_t(box.top + 12));
}

}  // namespace

// ---- dates -------------------------------------------------------------------------------------

void DStlCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  cCPan::CPan_Draw_User(aRec, aNum);
  if (aNum == 1) DStlCPan_Draw_Sample();
}

void DStlCPan::DStlCPan_Draw_Sample() {
  cStr text;
  DateStl_Format_Date(DateTime_Get_Now().mDay, mDateStl, &text);
  Draw_Sample(this, &text);
}

void DStlCPan::DStlCPan_Send_DateStl() {
  Bug_Str("DStlCPan_Send_DateStl");
  DStlCPan_Draw_Sample();
}

void DStlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Check) return;
  const bool on = CPan_Is_Checked(CtlType_Check, aItemNum);
  DStl_Box_Changed(&mDateStl, aItemNum, on);
  int16_t part = 0;
  uint8_t kind = 0;
  if (on && DStl_Box_Part(aItemNum, &part, &kind)) {
    // The part's other boxes go off.
    const uint16_t boxes = DStl_Checked_Boxes(mDateStl);
    for (int16_t n = 1; n <= DStl_Num_Boxes; ++n) {
      int16_t p = 0;
      uint8_t k = 0;
      if (n != aItemNum && DStl_Box_Part(n, &p, &k) && p == part && !(boxes & (1u << (n - 1))))
        CPan_Set_Checked(CtlType_Check, n, n, 0, false);
    }
  }
  DStlCPan_Enable_Seps();
  DStlCPan_Send_DateStl();
}

void DStlCPan::CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum >= 1 && aNum <= 3) aOut->Str_Set_WStr(mDateStl.mSep[aNum - 1]);
}

void DStlCPan::CPan_EText_Changed(int16_t aNum) {
  if (aNum < 1 || aNum > 3) return;
  cStr text;
  CPan_Get_EText(aNum, &text);
  DStl_Set_Sep(&mDateStl, int16_t(aNum - 1), &text);
  DStlCPan_Send_DateStl();
}

void DStlCPan::DStlCPan_Enable_Seps() {
  for (int16_t part = DStlPart_Weekday; part <= DStlPart_Year; ++part) {
    const StlCtl c = DStl_Follower(mDateStl.mOrder, part);
    if (c.mType) CPan_Enable_Items(c.mType, c.mNum, c.mNum, 0, DStl_Get_Kind(mDateStl, part) >= 1);
  }
}

void DStlCPan::DStlCPan_Relabel() {
  int16_t labels[3];
  DStl_Labels(mDateStl.mOrder, labels);
  CPan_Set_Item_StrNum(CtlType_EText, 2, labels[0]);
  CPan_Set_Item_StrNum(CtlType_EText, 3, labels[1]);
  CPan_Set_Item_StrNum(CtlType_SText, 6, labels[2]);
}

void DStlCPan::DStlCPan_Set_DateStl(const DateStl &aStl) {
  const bool reordered = aStl.mOrder != mDateStl.mOrder;
  CPan_Set_Checked(CtlType_Check, 1, DStl_Num_Boxes, 0, false);
  mDateStl = aStl;
  const uint16_t boxes = DStl_Checked_Boxes(mDateStl);
  for (int16_t n = 1; n <= DStl_Num_Boxes; ++n)
    if (boxes & (1u << (n - 1))) CPan_Set_Checked(CtlType_Check, n, n, 0, true);
  if (reordered) DStlCPan_Relabel();
  DStlCPan_Enable_Seps();
  CPan_Update_ETexts(1, 3, 0, false);
  if (mShown) DStlCPan_Draw_Sample();
}

// ---- times -------------------------------------------------------------------------------------

void TStlCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  cCPan::CPan_Draw_User(aRec, aNum);
  if (aNum == 1) TStlCPan_Draw_Sample();
}

void TStlCPan::TStlCPan_Draw_Sample() {
  cStr text;
  TimeStl_Format_Time(Time_Get_Now_Mins(), mTimeStl, &text);
  Draw_Sample(this, &text);
}

void TStlCPan::TStlCPan_Send_TimeStl() {
  Bug_Str("TStlCPan_Send_TimeStl");
  TStlCPan_Draw_Sample();
}

void TStlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Check && (aItemNum == 1 || aItemNum == 2)) {
    const bool on = CPan_Is_Checked(CtlType_Check, aItemNum);
    TStl_Minutes_Changed(&mTimeStl, aItemNum, on);
    if (on) CPan_Set_Checked(CtlType_Check, int16_t(3 - aItemNum), int16_t(3 - aItemNum), 0, false);
  } else if (aItemType == CtlType_RButt && (aItemNum == 1 || aItemNum == 2)) {
    mTimeStl.mHourDigits = uint16_t(aItemNum);
  } else {
    return;
  }
  TStlCPan_Send_TimeStl();
}

void TStlCPan::CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum >= 1 && aNum <= 5) aOut->Str_Set_WStr(mTimeStl.mText[aNum - 1]);
}

void TStlCPan::CPan_EText_Changed(int16_t aNum) {
  if (aNum < 1 || aNum > 5) return;
  cStr text;
  CPan_Get_EText(aNum, &text);
  TStl_Set_Text(&mTimeStl, int16_t(aNum - 1), &text);
  TStlCPan_Send_TimeStl();
}

void TStlCPan::TStlCPan_Show_Texts() {
  for (int16_t n = 2; n <= 5; ++n) CPan_Show_Items(CtlType_EText, n, n, 0, TStl_Text_Shown(mTimeStl.mClock, n));
}

void TStlCPan::TStlCPan_Set_TimeStl(const TimeStl &aStl) {
  mTimeStl = aStl;
  TStlCPan_Show_Texts();
  CPan_Set_Checked(CtlType_RButt, 1, 2, 0, false);
  if (mTimeStl.mHourDigits == 1 || mTimeStl.mHourDigits == 2)
    CPan_Set_Checked(CtlType_RButt, int16_t(mTimeStl.mHourDigits), int16_t(mTimeStl.mHourDigits), 0, true);
  CPan_Set_Checked(CtlType_Check, 1, 2, 0, false);
  if (mTimeStl.mMinsKind == 1 || mTimeStl.mMinsKind == 2)
    CPan_Set_Checked(CtlType_Check, int16_t(mTimeStl.mMinsKind), int16_t(mTimeStl.mMinsKind), 0, true);
  if (mShown) {
    CPan_Update_ETexts(1, 5, 0, false);
    TStlCPan_Draw_Sample();
  }
}

void TStlCPan::TStlCPan_Set_Clock(uint16_t aClock) {
  mTimeStl.mClock = aClock;
  TStlCPan_Show_Texts();
  TStlCPan_Draw_Sample();
}
