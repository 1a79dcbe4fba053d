// The sector palette's panel.
#include "sectorpalcpan.h"

#include <string>

#include "editresedit.h"
#include "sectorlisttabl.h"
#include "str.h"
#include "tablattrtabl.h"
#include "tablpnl.h"
#include "uwnd.h"
#include "wrkshttabl.h"
#include "wrkshtwnd.h"

void cSectorPalCPan::Util_Will_Hide() {
  if (mWrkUtil && mWrkUtil->mSectorList == mList) mWrkUtil->mSectorList = nullptr;
  if (mList) mList->mWrkUtil = nullptr;
  mWrkUtil = nullptr;
  cCPan::Util_Will_Hide();
}

bool cSectorPalCPan::CPan_Item_Accepts_Click(int16_t aType, int16_t aNum) {
  return !(aType == CtlType_EText && aNum == 1);
}

void cSectorPalCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  if (aNum == 1 && mModel) {
    aOut->Str_Set_CStr(std::to_string(mModel->mResID).c_str());
    return;
  }
  aOut->Str_Clear();
}

void cSectorPalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  // Not the base for buttons: it closes the window on button 1, Save, and
  // the palette would then go on as a disposed panel.
  if (aItemType != CtlType_Butt) cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType != CtlType_Butt || !mWrkWnd || !mModel) return;
  switch (aItemNum) {
    case SectorPal_Save:
      if (CurUtil_Can_Leave()) WrkSht_Save(mWrkWnd);
      break;
    case SectorPal_Close:
      if (mWnd) Wnd_Close(mWnd);
      break;
    case SectorPal_Attr:
      if (mWrkUtil) WrkSht_Open_Tabl_Attr(mModel, mWrkUtil);
      break;
    case SectorPal_Strings:
      if (!CurUtil_Can_Leave()) break;
      CurUtil_Leave();
      EditRes_Open_Item(mModel->mCaptListKind, mModel->mResID, false);
      break;
    case SectorPal_Update:
      if (mWrkUtil) mWrkUtil->WrkShtTabl_Inval();
      break;
    case SectorPal_Show: WrkSht_Show(mWrkWnd, true); break;
    case SectorPal_New:
      if (mWrkUtil) mWrkUtil->WrkShtTabl_New_Sector();
      break;
    default: break;
  }
}
