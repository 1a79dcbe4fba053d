// The database debug menu in the program (see dbbugmenu_win.h).
#include "dbbugmenu_win.h"

#include <string>

#include "applog.h"
#include "dbbugmenu.h"
#include "dbtblwnd.h"
#include "imdocwnd.h"
#include "menumgr.h"
#include "stddlg.h"
#include "str.h"

namespace {
void Append(int16_t aMenuID) { MenuMgr_Append_TopMenu(static_cast<uint16_t>(aMenuID), true); }

bool Ask_Number(int32_t *aValue) {
  cStr text(std::to_string(*aValue).c_str());
  if (!Ask_Text(NilShort, 0, 0, &text)) return false;
  int32_t v = 0;
  for (int32_t i = 0; i < text.mLen; ++i) {
    const UniChar c = text.Str_Get_Char(i);
    if (c < '0' || c > '9' || v > 100000) return false;
    v = v * 10 + (c - '0');
  }
  *aValue = v;
  return true;
}
}  // namespace

void DBBug_Win_Install() {
  if (DBBug_Installed()) return;
  DBBugHooks hooks;
  hooks.mAppendMenu = Append;
  hooks.mShowDBList = DBTbl_Show_DBList;
  hooks.mCurDBTbl = _CurDBTbl;
  hooks.mAskNumber = Ask_Number;
  hooks.mShownInDoc = [](cDB *aDB) { return DocWnd_Of_DB(aDB) != nullptr; };
  DBBug_Install_Hooks(hooks);
  Install_DB_BugMenu(DBBug_MenuID);
  AppLog_Line("db menu installed");
}
