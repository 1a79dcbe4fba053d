// Modal panel dialogs opened from their definitions, and the panels'
// start-up.
#include "pnldlg.h"

#include "msgloop.h"
#include "obj.h"
#include "pumatrix.h"

void CPan_Init() {
  static bool done = false;
  if (done) return;
  done = true;
  Obj_Register_Maker(CPan_Tag, Obj_Maker<cCPan>);
  Obj_Register_Maker(PnlCPan_Tag, Obj_Maker<cPnlCPan>);
  PUMatrix_Register_Class();
  CPan_Install_KeyRoute();
}

cUWnd *PnlDlg_Open(int16_t aWndResID, cCPan *aPanel, int16_t aFirstPage) {
  CPan_Init();
  cUtil *utils[1] = {aPanel};
  cUWnd *w = UWnd_Create_Res(new cUWnd, aWndResID, utils, 1);
  if (!w) {
    if (aPanel) Obj_Free_Storage(aPanel);
    return nullptr;
  }
  if (aPanel && w->UWnd_Get_Util(1) != aPanel) Obj_Free_Storage(aPanel);
  UWnd_Load_Utils(w, false);
  // The caller reads the panels' values after the run: the window is kept
  // until PnlDlg_Run disposes it.
  w->mDisposeOnClose = 0;
  Wnd_Create(w);
  cPnlCPan *pnl = dynamic_cast<cPnlCPan *>(w->UWnd_Get_Util(1));
  if (pnl && pnl->PnlCPan_NumPanels() > 0) pnl->PnlCPan_Select_Page(aFirstPage > 0 ? aFirstPage : 1);
  // The first edit text that takes the focus gets it.
  for (int16_t i = 1; i <= w->mNumUtils && !CurUtil; ++i) {
    cCPan *p = dynamic_cast<cCPan *>(w->UWnd_Get_Util(i));
    if (p && p->mShown && p->mActive) p->Util_Take_Focus(NavDir_Fwd);
  }
  return w;
}

int16_t PnlDlg_Run(int16_t aWndResID, cCPan *aPanel, int16_t aFirstPage) {
  cUWnd *w = PnlDlg_Open(aWndResID, aPanel, aFirstPage);
  if (!w) return 0;
  wModalResult = 0;
  Wnd_Run_Modal(w);
  int16_t result = wModalResult;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  return result;
}
