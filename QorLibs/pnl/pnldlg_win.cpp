// Modal panel dialogs opened from their definitions, and the panels'
// start-up.
#include "pnldlg.h"

#include <vector>

#include "msgloop.h"
#include "obj.h"
#include "popchoiclst.h"
#include "pumatrix.h"
#include "te.h"
#include "wndinit.h"

void Pnl_Init() {
  static bool done = false;
  if (done) return;
  done = true;
  Obj_Register_Maker(CPan_Tag, Obj_Maker<cCPan>);
  Obj_Register_Maker(PnlCPan_Tag, Obj_Maker<cPnlCPan>);
  PUMatrix_Register_Class();
  if (!TE_System()) TE_Win_Init();
  CPan_Install_KeyRoute();
  PopChoicLst_Install_KeyRoute();
}

void Pnl_Install() { CPan_Install_Init(Pnl_Init); }

cUWnd *PnlDlg_Open(int16_t aWndResID, cCPan *const *aPanels, int16_t aCount, int16_t aFirstPage) {
  Pnl_Init();
  std::vector<cUtil *> utils(aPanels, aPanels + aCount);
  cUWnd *w = UWnd_Create_Res(new cUWnd, aWndResID, utils.data(), aCount);
  for (int16_t i = 0; i < aCount; ++i) {
    // Objects the window did not take were never finished.
    if (aPanels[i] && (!w || w->UWnd_Get_Util(static_cast<int16_t>(i + 1)) != aPanels[i])) Obj_Free_Storage(aPanels[i]);
  }
  if (!w) return nullptr;
  UWnd_Load_Utils(w, false);
  // The caller reads the panels' values after the run: the window is kept
  // until PnlDlg_Run disposes it.
  w->mDisposeOnClose = 0;
  cPnlCPan *pnl = dynamic_cast<cPnlCPan *>(w->UWnd_Get_Util(1));
  // The pages' utilities show when their page is chosen, not before.
  if (pnl && pnl->PnlCPan_NumPanels() > 0)
    for (int16_t i = 2; i <= w->mNumUtils; ++i)
      if (cUtil *u = w->UWnd_Get_Util(i)) u->mVisible = 0;
  Wnd_Create(w);
  if (pnl && pnl->PnlCPan_NumPanels() > 0) pnl->PnlCPan_Select_Page(aFirstPage > 0 ? aFirstPage : 1);
  // The first edit text that takes the focus gets it.
  for (int16_t i = 1; i <= w->mNumUtils && !CurUtil; ++i) {
    cCPan *p = dynamic_cast<cCPan *>(w->UWnd_Get_Util(i));
    if (p && p->mShown && p->mActive) p->Util_Take_Focus(NavDir_Fwd);
  }
  return w;
}

int16_t PnlDlg_Run(int16_t aWndResID, cCPan *const *aPanels, int16_t aCount, int16_t aFirstPage) {
  cUWnd *w = PnlDlg_Open(aWndResID, aPanels, aCount, aFirstPage);
  if (!w) return 0;
  wModalResult = 0;
  Wnd_Run_Modal(w);
  int16_t result = wModalResult;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  return result;
}
