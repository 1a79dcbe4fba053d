// The program's button bar.
#include "imbtnbarwnd.h"

#include "applmenuwnd.h"
#include "appl.h"
#include "applog.h"
#include "appwnd.h"
#include "bug.h"
#include "imbtnbar.h"
#include "imdb.h"
#include "imdoc.h"
#include "tbarlist.h"
#include "uapp.h"

void cIMBtnBar::ToolBar_Action(int16_t aActionID) {
  Bug_Str_Long("Action ID = ", aActionID);
  int32_t id[1] = {aActionID};
  AppLog_Line_Nums("button action ", 1, id);
  if (aActionID == IMBtnBar_New_Action) {
    cIMDB *db = Doc_New(DocFileRef_New(true));
    if (db) Doc_Show(db);
    AppLog_Line(db ? "new document from the button bar" : "new document failed");
    return;
  }
  const IMBtnAction a = IMBtnBar_Action_Cmd(aActionID);
  if (!a.mCmd) return;
  IMApp_Menus_Opening();
  HMENU bar = GetMenu(wMainWnd);
  const UINT state = bar ? GetMenuState(bar, a.mCmd, MF_BYCOMMAND) : UINT(-1);
  if (state == UINT(-1) || (state & (MF_GRAYED | MF_DISABLED))) {
    MessageBeep(MB_ICONASTERISK);
    AppLog_Line_Nums("button beep ", 1, id);
    return;
  }
  wApp->UApp_Do_Command(a.mMenu, int16_t(a.mCmd));
}

void IMBtnBar_Make() {
  if (ToolBar_Get()) {
    ToolBar_Do_Show(!ToolBar_Is_Visible());
    return;
  }
  ToolBar_Make(new cIMBtnBar, TBar_Bitmap_ID, TBar_Full_List, TBar_Default_List, TBar_First_Pict, GetMenu(wMainWnd),
               MenuCmd_Toolbar_Show);
}
