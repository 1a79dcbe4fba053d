#include "formpaltab.h"

#include "formpalcpan.h"
#include "uwnd.h"

void cFormPalTab::CtrlTab_Make_Pnls() {
  cUWnd *w = CtrlTab_Get_UWnd();
  if (!w || !mMake || CtrlTab_Get_Pnl(mPnlID)) return;
  cFormPalCPan *p = mMake(mPnlID);
  if (!p) return;
  p->Util_Set_ResID(mPnlID);
  if (!w->UWnd_Insert_Util(p, mPnlID, 0)) {
    Disp_Obj(p);
    return;
  }
  if (CtrlTab_Num_Pnls() == 0) CtrlTab_Add_Pnl(p);
  p->FormPal_Show_State();
}

cFormPalCPan *cFormPalTab::FormPalTab_Get_Pnl() { return dynamic_cast<cFormPalCPan *>(CtrlTab_Get_Pnl(mPnlID)); }

void cFormPalTab::CtrlTab_VDate_Controls() {
  if (cFormPalCPan *p = FormPalTab_Get_Pnl()) p->FormPal_Show_State();
}

cFormPalTab *FormPalTab_New(const cStr &aName, uint16_t aTabID, int16_t aPnlID, FormPalMaker aMake) {
  auto *t = static_cast<cFormPalTab *>(CtrlTab_New(new cFormPalTab, aName, aTabID));
  if (!t) return nullptr;
  t->mPnlID = aPnlID;
  t->mMake = aMake;
  return t;
}
