// The item palette's panel (itempalcpan.h).
#include "itempalcpan.h"

#include <string>

#include "cpanattrtabl.h"
#include "editresedit.h"
#include "itemaddcmd.h"
#include "itemlisttabl.h"
#include "pnlcpan.h"
#include "pnlcpanattrtabl.h"
#include "uwnd.h"
#include "wrkshtcpan.h"
#include "wrkshtpalcpan.h"
#include "wrkshtwnd.h"

void cItemPalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  // Not the base for buttons: it closes the window on button 1, Save, and
  // the palette would then go on as a disposed panel.
  if (aItemType != CtlType_Butt) cCPan::CPan_Edit(aItemType, aItemNum);
  if (!mWrkWnd || !mUtil || !mModel) return;
  if (aItemType == CtlType_PUMatrix && aItemNum == ItemPal_NewItem) {
    const int16_t cell = CPan_Get_PUMatrix_Value(aItemNum);
    if (cell >= 1 && cell <= CPan_Num_CtlTypes) ItemPal_New_Item(cell);
    return;
  }
  if (aItemType != CtlType_Butt) return;
  switch (aItemNum) {
    case ItemPal_Save:
      if (CurUtil_Can_Leave()) WrkSht_Save(mWrkWnd);
      break;
    case ItemPal_Close:
      if (mWnd) Wnd_Close(mWnd);
      break;
    case ItemPal_Attr:
      if (auto *pnl = dynamic_cast<cPnlCPan *>(mModel)) {
        // The page lines follow the page count the sheet sets, in the list
        // the palette shows then (the sheet may outlive this palette; it
        // goes with the worksheet utility).
        cWrkShtCPan *util = mUtil;
        WrkSht_Open_PnlCPan_Attr(pnl, [util] {
          if (util->mItemList) util->mItemList->ItemList_Refresh(true);
        });
      } else {
        WrkSht_Open_CPan_Attr(mModel);
      }
      break;
    case ItemPal_Strings:
      if (!CurUtil_Can_Leave()) break;
      if (CurUtil) CurUtil_Leave();
      EditRes_Open_Item(mModel->mCaptListKind ? mModel->mCaptListKind : static_cast<int16_t>(UIDef_UlSL),
                        static_cast<uint16_t>(mModel->mResID), false);
      break;
    case ItemPal_Update:
      if (mUtil->mWnd && mUtil->mShown) {
        mUtil->mWnd->Wnd_Set_Port();
        Wnd_Inval_Rect(mUtil->mRect);
      }
      break;
    case ItemPal_Show:
      if (CurUtil_Can_Leave()) WrkSht_Show(mWrkWnd, true);
      break;
    default: break;
  }
}

bool cItemPalCPan::ItemPal_New_Item(int16_t aType) {
  if (!CurUtil_Can_Leave()) return false;
  if (CurUtil) CurUtil_Leave();
  mUtil->Util_Leave();
  std::vector<uint8_t> rec;
  mModel->mItems.Items_Default_Rec(aType, mModel->mRect, static_cast<uint8_t>(mModel->mCaptListKind),
                                   mModel->mResID, &rec);
  // Its default text is its type's name, as the list shows it.
  cStr name;
  cCPan::CPan_Get_Type_Name(aType, &name);
  std::u16string text(static_cast<size_t>(name.mLen) + 1, u'\0');
  const int32_t n =
      name.Str_Copy_To_Wide(reinterpret_cast<UniChar *>(&text[0]), static_cast<int32_t>(text.size()), true);
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  if (rec.empty() || !mUtil->WrkShtCPan_Insert_Item(aType, 0, rec.data(), text, true, true, true)) return false;
  Undo_Start_Cmd(new cItemAddCmd, mWrkWnd, mUtil, 0, 0);
  mUtil->WrkShtCPan_Note("new item");
  return true;
}

bool cItemPalCPan::CPan_Item_Accepts_Click(int16_t aType, int16_t aNum) {
  if (aType == CtlType_EText && aNum == ItemPal_ID) return false;
  return cCPan::CPan_Item_Accepts_Click(aType, aNum);
}

void cItemPalCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                           bool aColours) {
  // The closed face is the cell drawn without colours.
  if (aNum == ItemPal_NewItem && !aColours) aCellNum = WrkSht_Face_Cell(*this, aNum);
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

void cItemPalCPan::CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum == ItemPal_ID && mModel) aOut->Str_Set_CStr(std::to_string(mModel->mResID).c_str());
}

void cItemPalCPan::Util_Will_Hide() {
  cCPan::Util_Will_Hide();
  if (mUtil) mUtil->WrkShtCPan_Palette_Gone();
  mUtil = nullptr;
}
