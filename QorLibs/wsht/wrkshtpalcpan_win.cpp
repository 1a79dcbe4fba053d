// The worksheet palette's panel.
#include "wrkshtpalcpan.h"

#include <cstdlib>
#include <string>

#include "editedrestbl.h"
#include "str.h"
#include "uidef.h"
#include "uwnd.h"
#include "wndattrtabl.h"
#include "wrkshtwnd.h"

namespace {

std::string WrkshtpalcpanWin_Narrow(const cStr &aText) {
  std::string out;
  for (int32_t i = 0; i < aText.mLen; ++i) out += static_cast<char>(aText.Str_Get_Char(i));
  return out;
}

int16_t As_Short(const std::string &aText) {
  return static_cast<int16_t>(static_cast<uint16_t>(strtol(aText.c_str(), nullptr, 10)));
}

// A window whose definition is written to the edited-resource folder keeps
// it there under a new ID: otherwise Save would write it elsewhere.
void Mark_New_ID(int16_t aWas, int16_t aNow) {
  if (!wResEditTbl || aWas == aNow ||
      !wResEditTbl->EditedResTbl_Find_Res(UIDef_UWnd, static_cast<uint16_t>(aWas), true, nullptr))
    return;
  if (!wResEditTbl->EditedResTbl_Find_Res(UIDef_UWnd, static_cast<uint16_t>(aNow), true, nullptr))
    wResEditTbl->EditedResTbl_Add_Res(UIDef_UWnd, static_cast<uint16_t>(aNow));
}

}  // namespace

void cWrkShtPalCPan::WrkShtPal_Show_Model() {
  if (!mModel) return;
  cStr t;
  t.Str_Set_CStr(std::to_string(mModel->mResID).c_str());
  CPan_Set_EText(WrkShtPal_ID, &t);
  t.Str_Set_CStr(std::to_string(mModel->mTitleItem).c_str());
  CPan_Set_EText(WrkShtPal_NameID, &t);
  CPan_Set_EText(WrkShtPal_Name, &mModel->mTitle);
  const int16_t cell = mModel->mKind >= 2 && mModel->mKind <= 6 ? static_cast<int16_t>(mModel->mKind - 1) : 1;
  CPan_Set_PUMatrix_Value(WrkShtPal_Frame, cell, 0, 0);
  CPan_Enable_PUMatrix_Cells(WrkShtPal_Frame, 4, 4, true);
}

bool cWrkShtPalCPan::CPan_VDate_EText(int16_t aNum) {
  if (!mModel) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  switch (aNum) {
    case WrkShtPal_ID: {
      const int16_t was = mModel->mResID;
      mModel->mResID = As_Short(WrkshtpalcpanWin_Narrow(t));
      Mark_New_ID(was, mModel->mResID);
      break;
    }
    case WrkShtPal_NameID: mModel->mTitleItem = As_Short(WrkshtpalcpanWin_Narrow(t)); break;
    case WrkShtPal_Name: mModel->mTitle.Str_Set(&t); break;
    default: break;
  }
  return true;
}

void cWrkShtPalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  // Not the base for buttons: it closes the window on button 1, Save.
  if (aItemType != CtlType_Butt) cCPan::CPan_Edit(aItemType, aItemNum);
  if (!mWrkWnd || !mModel) return;
  if (aItemType == CtlType_Butt) {
    switch (aItemNum) {
      case WrkShtPal_Save:
        if (CurUtil_Can_Leave()) WrkSht_Save(mWrkWnd);
        break;
      case WrkShtPal_Cancel:
        if (mWnd) Wnd_Close(mWnd);
        break;
      case WrkShtPal_Show:
        if (CurUtil_Can_Leave()) WrkSht_Show(mWrkWnd, true);
        break;
      case WrkShtPal_Attr:
        WrkSht_Open_Wnd_Attr(mModel);
        break;
      default: break;
    }
    return;
  }
  if (aItemType != CtlType_PUMatrix) return;
  const int16_t cell = CPan_Get_PUMatrix_Value(aItemNum);
  if (aItemNum == WrkShtPal_Frame) {
    mModel->mKind = cell >= 2 && cell <= 5 ? static_cast<int16_t>(cell + 1) : static_cast<int16_t>(WndKind_Captioned);
  } else if (aItemNum == WrkShtPal_NewUtil && cell >= 1 && cell <= 3) {
    WrkSht_Add_Util(mWrkWnd, static_cast<int16_t>(cell + 19));
  }
}

void cWrkShtPalCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                             bool aColours) {
  // The closed face is the cell drawn without colours.
  if (aNum == WrkShtPal_NewUtil && !aColours) aCellNum = WrkSht_Face_Cell(*this, aNum);
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

int16_t WrkSht_Face_Cell(const cCPan &aPanel, int16_t aNum) {
  const int32_t cells = aPanel.mItems.Item_I16(CtlType_PUMatrix, aNum, PUMxOff_Rows) *
                        aPanel.mItems.Item_I16(CtlType_PUMatrix, aNum, PUMxOff_Cols);
  return static_cast<int16_t>(cells + 1);
}

void cWrkShtPalCPan::Util_Will_Hide() {
  cCPan::Util_Will_Hide();
  if (mWrkWnd && mWrkWnd->mPalette == this) {
    mWrkWnd->mPalette = nullptr;
    mWrkWnd->mPalWnd = nullptr;
  }
}
