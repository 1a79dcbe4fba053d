// The palette tabs' compact pop-ups (see impalpoppnl.h).
#include "impalpoppnl.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "applists.h"
#include "applog.h"
#include "dockcalc.h"
#include "grbitmap.h"
#include "impaltabs.h"
#include "pumatrix.h"
#include "rectpt.h"
#include "str.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
constexpr int16_t kImpalpoppnlWinTipKind = 9;
constexpr int16_t kIconSize = 16, kIconGap = 3;

void Log_Cell(const char *aHead, int32_t aCount, int32_t aCell, const cStr &aText) {
  UniChar text[300];
  aText.Str_Copy_To_Wide(text, 299, true);
  char head[96];
  snprintf(head, sizeof head, "%s%d %d: ", aHead, int(aCount), int(aCell));
  AppLog_Line_W(head, text);
}
}  // namespace

Rect *cIMPalPopPnl::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) {
  *aOut = PalTab_Fit(this, *reinterpret_cast<const Rect *>(aOffer));
  return aOut;
}

void cIMPalPopPnl::Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) {
  const bool moved = aRect.left != mRect.left || aRect.top != mRect.top;
  cCPan::Util_Set_Rect(aRect, 1, aInval);
  if (moved) PalTab_Log_Place((std::string(mLook.mName) + " at ").c_str(), this);
}

void cIMPalPopPnl::PalPop_Set(int32_t aCount, int32_t aCur) {
  mCount = aCount < 0 ? 0 : aCount > PUMx_Max_Cells ? PUMx_Max_Cells : aCount;
  const int16_t n = int16_t(mCount), cur = int16_t(aCur >= 1 && aCur <= mCount ? aCur : 0);
  CPan_Set_PUMatrix_Value(PalPop_Matrix, cur, n > 0 ? n : 1, 1);
  // No cell chosen is an empty face, not a Cancel row to choose.
  CPan_Set_PUMatrix_Cancel(PalPop_Matrix, PalPop_Matrix, 0, false);
  for (int16_t c = 1; c <= n; ++c) CPan_Enable_PUMatrix_Cells(PalPop_Matrix, c, c, PalPop_Cell_Enabled(c));
  CPan_Enable_Items(CtlType_PUMatrix, PalPop_Matrix, PalPop_Matrix, 0, n > 0);
  if (mShown && mWnd) {
    CPan_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
  cStr text;
  if (cur) CPan_Get_PUMatrix_Cell_Text(PalPop_Matrix, cur, &text);
  Log_Cell((std::string(mLook.mName) + " ").c_str(), mCount, cur, text);
  PalTab_Log_Place((std::string(mLook.mName) + " at ").c_str(), this);
}

void cIMPalPopPnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PUMatrix || aItemNum != PalPop_Matrix) return cCPan::CPan_Edit(aItemType, aItemNum);
  const int16_t cell = CPan_Get_PUMatrix_Value(PalPop_Matrix);
  if (cell < 1 || cell > mCount) return;
  cStr text;
  CPan_Get_PUMatrix_Cell_Text(PalPop_Matrix, cell, &text);
  Log_Cell((std::string(mLook.mName) + " chosen ").c_str(), mCount, cell, text);
  PalPop_Choose(cell);
}

bool cIMPalPopPnl::CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  const int16_t cell = CPan_Get_PUMatrix_Value(PalPop_Matrix);
  if (aType != CtlType_PUMatrix || aNum != PalPop_Matrix || cell < 1) return false;
  cStr text;
  CPan_Get_PUMatrix_Cell_Text(PalPop_Matrix, cell, &text);
  if (text.Str_Is_Empty()) return false;
  if (mLook.mTipItem > 0) aOut->Str_Get_StrList_Item(kImpalpoppnlWinTipKind, NavPnl_ResID, mLook.mTipItem);
  aOut->Str_Append(&text);
  return true;
}

void cIMPalPopPnl::PalPop_Draw_Face(const uint8_t *aRec, const Rect &aFace, int16_t aCell, int16_t aIcon,
                                    int16_t aIconLeft) {
  Rect text = aFace;
  if (aIcon) {
    const int16_t top = int16_t((aFace.top + aFace.bottom - kIconSize) / 2);
    const int16_t left = int16_t(aFace.left + aIconLeft);
    Gr_Draw_Icon(Rect{left, top, int16_t(left + kIconSize), int16_t(top + kIconSize)}, Align_Left | Align_Top,
                 kIconSize, aIcon);
    text.left = int16_t(left + kIconSize + kIconGap);
  }
  cPUMatrix mx;
  mx.PUMatrix_Init(mItems, aRec);
  cStr s;
  CPan_Get_PUMatrix_Cell_Text(PalPop_Matrix, aCell, &s);
  mx.PUMatrix_Draw_Cell(&s, text, aCell, false);
}

Rect cIMListPopTab::CtrlTab_Layout(const Rect &aTarget, int16_t aSide, bool aFill) {
  mSide = aSide;
  return cCtrlPageTab::CtrlTab_Layout(aTarget, aSide, aFill);
}

int16_t cIMListPopTab::PageTab_Get_Wide_Pnl() { return Dock_Is_Horz(mSide) ? mPop : mList; }

void cIMListPopTab::ListPop_Add_Pnls(cUtil *aList, cUtil *aPop) {
  if (aList && CtrlTab_Num_Pnls() == 0) CtrlTab_Add_Pnl(aList);
  if (aPop && CtrlTab_Num_Pnls() == 1) CtrlTab_Add_Pnl(aPop);
  if (mPage == 0) mPage = mList;
  if (mFloatPage == 0) mFloatPage = mList;
}
