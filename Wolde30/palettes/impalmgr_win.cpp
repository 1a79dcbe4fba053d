// The program's palette manager.
#include "impalmgr.h"

#include "applog.h"
#include "ctrltab.h"
#include "imdocwnd.h"
#include "imformpal_win.h"
#include "impalmgrdflt.h"
#include "impaltabs.h"
#include "reslook.h"
#include "str.h"

cCtrlTab *cIMPalMgr::CtrlPalMgr_New_Tab(uint16_t aTabID, int16_t) {
  if (!IMPalMgr_Set_Of_Tab(aTabID)) return nullptr;
  // The form editor's tabs (6-10) carry its palettes.
  if (cCtrlTab *tab = IMFormPal_New_Tab(aTabID)) return tab;
  cStr name;
  CtrlPalMgr_Get_TabName(aTabID, &name);
  if (cCtrlTab *tab = PalTab_New(aTabID, name)) return tab;
  return CtrlTab_New(nullptr, name, aTabID);
}

cCtrlPalSet *cIMPalMgr::CtrlPalMgr_New_PalSet() {
  return mPlainSet ? PalSet_New(new cCtrlPalSet) : IMPalSetState_New();
}

void cIMPalMgr::CtrlPalMgr_Fill_PalSet(int32_t aSetNum) { IMPalMgr_Fill_Dflt(CtrlPalMgr_Get_PalSet(aSetNum), aSetNum); }

void cIMPalMgr::CtrlPalMgr_Get_TabName(uint16_t aTabID, cStr *aOut) {
  if (!IMPalMgr_Set_Of_Tab(aTabID)) return;
  UniChar text[64];
  int32_t n = UApp_Load_Str(uint16_t(IMTab_Names_List), aTabID, text, 64);
  if (n >= 0) aOut->Str_Set_WChars(text, n);
}

cCtrlPalMgr *IMPalMgr_New() {
  cIMPalMgr *m = static_cast<cIMPalMgr *>(CtrlPalMgr_Install(new cIMPalMgr));
  if (!m) return nullptr;
  m->mPlainSet = true;
  m->CtrlPalMgr_Load_Or_Fill(1);
  m->mPlainSet = false;
  for (int32_t n = IMPalSet_Report; n <= IMPalSet_Preview; ++n) m->CtrlPalMgr_Load_Or_Fill(n);
  return m;
}

void IMPalMgr_Use_Set(int32_t aSetNum) {
  if (wCtrlPalMgr && wCtrlPalMgr->mCurSet != wCtrlPalMgr->CtrlPalMgr_Get_PalSet(aSetNum))
    wCtrlPalMgr->CtrlPalMgr_Select_PalSet(aSetNum);
}

void IMPalMgr_Activate(int32_t aSetNum) {
  if (!wCtrlPalMgr) return;
  if (wCtrlPalMgr->mCurSet == wCtrlPalMgr->CtrlPalMgr_Get_PalSet(aSetNum)) return PalTab_VDate(0);
  IMPalMgr_Use_Set(aSetNum);
  PalTab_VDate(0);
  cCtrlPalSet *cur = wCtrlPalMgr->mCurSet;
  int32_t n[2] = {aSetNum, 0};
  for (int32_t i = 1; cur && i <= cur->mNumLines; ++i) n[1] += cur->PalSet_Get_Util(i) != nullptr;
  AppLog_Line_Nums("palette set ", 2, n);
}

void IMPalMgr_Follow(cIMDocWnd *aWnd) {
  if (!aWnd) return;
  IMPalMgr_Activate(aWnd->mOverlay                      ? IMPalSet_Preview
                    : aWnd->mFormEditor                 ? IMPalSet_FormEdit
                    : aWnd->mRptView || aWnd->mFormView ? IMPalSet_Report
                                                        : 1);
}
