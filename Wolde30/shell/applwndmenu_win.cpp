// The Window menu and Organize Palettes on the frame (see applwndmenu.h).
#include "applwndmenu.h"

#include <windows.h>

#include "applog.h"
#include "appwnd.h"
#include "ctrlpalmgr.h"
#include "menucmds.h"
#include "wnd.h"

namespace {

// Where the system put the document windows, front first, as a driver
// reads them: the client area's coordinates of each shown window.
void Log_Doc_Windows() {
  for (HWND w = wMDIClient ? GetWindow(wMDIClient, GW_CHILD) : nullptr; w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsWindowVisible(w) || GetWindow(w, GW_OWNER)) continue;
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, wMDIClient, reinterpret_cast<POINT *>(&r), 2);
    int32_t v[4] = {r.left, r.top, r.right, r.bottom};
    AppLog_Line_Nums("document window at ", 4, v);
  }
}
}  // namespace

bool Do_Window_Menu(int16_t aCmd) {
  switch (aCmd) {
    case MenuCmd_Tools_OrgPalettes:
      if (!wCtrlPalMgr || !wCtrlPalMgr->mCurSet) return true;
      OrgPal_Show(wCtrlPalMgr->CtrlPalMgr_Find_PalSet(wCtrlPalMgr->mCurSet));
      return true;
    case MenuCmd_Window_Cascade:
      Wnd_Cascade();
      AppLog_Line("windows cascaded");
      break;
    case MenuCmd_Window_TileHorz:
    case MenuCmd_Window_TileVert:
      Wnd_Tile(aCmd == MenuCmd_Window_TileHorz ? 1 : 2);
      AppLog_Line(aCmd == MenuCmd_Window_TileHorz ? "windows tiled horizontally" : "windows tiled vertically");
      break;
    default:
      return false;
  }
  Log_Doc_Windows();
  return true;
}
