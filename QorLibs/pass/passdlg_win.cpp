// Password dialogs opened, run and read.
#include "passdlg.h"

#include "applog.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "wnd.h"

cUWnd *PassDlg_Open(int16_t aWndResID, cPassCPan *aPanel) {
  cUWnd *w = PnlDlg_Open(aWndResID, aPanel, 0);
  if (!w) return nullptr;
  if (!aPanel->PassCPan_Ready()) {
    // Without the hidden editor the field would show what is typed.
    AppLog_Line("Password dialog refused: no hidden editor");
    if (w->mHWnd) Wnd_Close(w);
    w->Obj_Dispose();
    return nullptr;
  }
  aPanel->PassCPan_Focus();
  return w;
}

int16_t PassDlg_Finish(cUWnd *aWnd, cPassCPan *aPanel, cStr *aClear) {
  aClear->Str_Clear();
  wModalResult = 0;
  Wnd_Run_Modal(aWnd);
  int16_t result = wModalResult;
  if (result == 1) {
    aPanel->CPan_VDate_EText(aPanel->mPassItem);
    aPanel->PassCPan_Get_Text(aClear);
  }
  if (aWnd->mHWnd) Wnd_Close(aWnd);
  aWnd->Obj_Dispose();
  return result;
}

int16_t PassDlg_Run(int16_t aWndResID, cPassCPan *aPanel, cStr *aClear) {
  aClear->Str_Clear();
  cUWnd *w = PassDlg_Open(aWndResID, aPanel);
  return w ? PassDlg_Finish(w, aPanel, aClear) : 0;
}
