#include "dispcpan.h"

#include "applog.h"
#include "bug.h"
#include "datestl.h"
#include "datetime.h"
#include "flddisp.h"
#include "fld.h"
#include "qtypes.h"
#include "stddlg.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
// Items: static texts 1 "Display", 2 "Style:", 3 the example; edit texts 1
// (number decimals) and 2 (duration decimals); check boxes 1-4 the number
// switches; radio buttons 1-3 the date parts (3, 2, 1), 4-5 the clock;
// pop-up matrix 1 the date style.
constexpr int16_t kExample = 3;
constexpr int16_t kDispcpanWinNumberEntry = 3;   // the invalid-entry message of a number
constexpr int16_t kPartsOf[4] = {0, 3, 2, 1};   // by radio button

int16_t Check_Of(int16_t aDisp) {
  return aDisp == DispCheck_Mixed ? Check_Mixed : aDisp == DispCheck_On ? Check_On : Check_Off;
}
}  // namespace

void cDispCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  DispCPan_Show();
}

void cDispCPan::DispCPan_Show() {
  if (!mDisp) return;
  int16_t t = mDisp->mType;
  bool date = t == FldType_Date, time = t == FldType_Time, num = t == FldType_Number, dur = t == FldType_Duration;
  CPan_Show_Enable_Items(CtlType_EText, 1, 1, 0, num);
  CPan_Show_Enable_Items(CtlType_EText, 2, 2, 0, dur);
  CPan_Show_Enable_Items(CtlType_Check, 1, 4, 0, num);
  CPan_Show_Enable_Items(CtlType_RButt, 1, 3, 0, date);
  CPan_Show_Enable_Items(CtlType_RButt, 4, 5, 0, time);
  CPan_Show_Enable_Items(CtlType_PUMatrix, 1, 1, 0, date);
  CPan_Show_Enable_Items(CtlType_SText, 2, 2, 0, date);
  CPan_Show_Enable_Items(CtlType_SText, kExample, kExample, 0, mDisp->Disp_Shows());
  CPan_Enable_Items(CtlType_SText, 1, 1, 0, mDisp->Disp_Shows());
  if (date) {
    CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
    for (int16_t b = 1; b <= 3; ++b)
      if (mDisp->mFmt.mW[0] == kPartsOf[b]) CPan_Set_Checked(CtlType_RButt, b, b, 0, true);
    if (mDisp->mFmt.mW[0] == 0) CPan_Set_Check_State(CtlType_RButt, 1, 3, 0, Check_Mixed);
    if (mDisp->mFmt.mW[1] > 0) CPan_Set_PUMatrix_Value(1, mDisp->mFmt.mW[1], 0, 0);
  }
  if (time) {
    CPan_Set_Checked(CtlType_RButt, 4, 5, 0, false);
    if (mDisp->mFmt.mW[0] == 1 || mDisp->mFmt.mW[0] == 2) {
      int16_t b = static_cast<int16_t>(mDisp->mFmt.mW[0] + 3);
      CPan_Set_Checked(CtlType_RButt, b, b, 0, true);
    } else {
      CPan_Set_Check_State(CtlType_RButt, 4, 5, 0, Check_Mixed);
    }
  }
  if (num)
    for (int16_t s = DispSwitch_Thousands; s <= DispSwitch_Percent; ++s)
      CPan_Set_Check_State(CtlType_Check, s + 1, s + 1, 0, Check_Of(mDisp->Disp_Switch(s)));
  if (num || dur) {
    cStr d;
    int16_t dec = mDisp->Disp_Decimals();
    if (dec != NilShort) d.Str_Set_Long(dec);
    CPan_Set_EText(num ? 1 : 2, &d);
  }
  DispCPan_Send_FldDisp();
}

void cDispCPan::DispCPan_Send_FldDisp() {
  Bug_Str("DispCPan_Send_FldDisp");
  // drawn again on a cleared face: the new example may be shorter
  if (!mShown || !mWnd || !mWnd->mHWnd) return;
  CPan_Set_Port();
  Wnd_Inval_Rect(mItems.Item_Rect(CtlType_SText, kExample));
}

void cDispCPan::CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aType == CtlType_SText && aNum == kExample && mDisp) mDisp->Disp_Example(aOut, Date_Get_Today());
}

// Each style shows today's date in it.
void cDispCPan::CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum == 1) Date_To_Str(Date_Get_Today(), aOut, 3, aCell);
}

void cDispCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (!mDisp) return cCPan::CPan_Edit(aItemType, aItemNum);
  bool mixed = CPan_Get_Check_State(aItemType, aItemNum) == Check_Mixed;
  if (aItemType == CtlType_Check && aItemNum >= 1 && aItemNum <= 4) {
    int16_t state = mixed ? DispCheck_Mixed : CPan_Is_Checked(CtlType_Check, aItemNum) ? DispCheck_On : DispCheck_Off;
    mDisp->Disp_Set_Switch(static_cast<int16_t>(aItemNum - 1), state);
  } else if (aItemType == CtlType_RButt && aItemNum <= 3) {
    mDisp->Disp_Set_Word(0, mixed ? 0 : kPartsOf[aItemNum]);
  } else if (aItemType == CtlType_RButt) {
    mDisp->Disp_Set_Word(0, mixed ? 0 : static_cast<int16_t>(aItemNum - 3));
  } else if (aItemType == CtlType_PUMatrix) {
    mDisp->Disp_Set_Word(1, CPan_Get_PUMatrix_Value(1));
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  int32_t n[4] = {aItemType, aItemNum, mDisp->mFmt.mW[0], mDisp->mFmt.mW[1]};
  AppLog_Line_Nums("display ", 4, n);
  DispCPan_Send_FldDisp();
}

// Decimals that are no number, or more than a value is drawn with, would
// be stored apart from what the example and the cells show: refused as the
// edit is left, with the number's invalid-entry message.
bool cDispCPan::CPan_VDate_EText(int16_t aNum) {
  cStr text;
  CPan_Get_EText(aNum, &text);
  if (!mDisp || cFldDisp::Disp_Decimals_Read(&text)) return true;
  const int32_t n[1] = {aNum};
  AppLog_Line_Nums("display refused ", 1, n);
  if (mTE) mTE->mRefusal = 0;
  Alert_Invalid_Entry(mTE, kDispcpanWinNumberEntry);
  return false;
}

void cDispCPan::CPan_EText_Changed(int16_t aNum) {
  if (!mDisp) return;
  cStr text;
  CPan_Get_EText(aNum, &text);
  mDisp->Disp_Type_Decimals(&text);
  DispCPan_Send_FldDisp();
}
