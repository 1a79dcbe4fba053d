// The File menu's roads for documents in windows, and the documents'
// questions through the system's boxes.
#include "docroads.h"

#include "alertpanel.h"
#include "applog.h"
#include "dbmgr.h"
#include "dialogs.h"
#include "fileinfo.h"
#include "imdb.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imdocwndmenus.h"
#include "menucmds.h"
#include "msg.h"
#include "msgbox.h"
#include "password.h"
#include "recentfiles.h"
#include "uwnd.h"

namespace {

cDB *DocroadsWin_Front_DB() {
  if (cIMDocWnd *w = DocWnd_Find_Front()) return w->mDB;
  return wDBMgr ? wDBMgr->mCurDB : nullptr;
}

int16_t DocroadsWin_Ask(void *, int16_t aList, int16_t aItem, const cStr *aArg) {
  if (aList == Msg_List_File && aItem == 1) {
    UniChar title[256];
    title[0] = 0;
    if (aArg) aArg->Str_Copy_To_Wide(title, 255, true);
    AppLog_Line_W("asked to save: ", title);
    const int16_t answer = Ask_Save_Changes(title);
    int32_t v[1] = {answer};
    AppLog_Line_Nums("save answer ", 1, v);
    return answer == SaveAns_Save ? DocAnswer_Yes : answer == SaveAns_DontSave ? DocAnswer_No : DocAnswer_Cancel;
  }
  // The framework's questions answer true when OK was not pressed.
  return Ask_Str_Res_Subst(0, aList, aItem, aArg) ? DocAnswer_Cancel : DocAnswer_Yes;
}

// The callers name a message by its list's number alone: it is the string
// table's item when the table has it, else the item of the list of messages
// (kind 6), else of the captions' list (kind 7), where some dialogs keep
// theirs. Without this an alert kept in a list came up empty.
int16_t Message_Kind(int16_t aList, int16_t aItem) {
  for (int16_t kind : {int16_t(0), int16_t(6), int16_t(7)}) {
    cStr text;
    Msg_Get_Res_Text(kind, aList, aItem, &text);
    if (!text.Str_Is_Empty()) return kind;
  }
  return 0;
}

// List 0 is the save error alert for the code given as the item.
void DocroadsWin_Tell(void *, int16_t aList, int16_t aItem) {
  int32_t v[2] = {aList, aItem};
  AppLog_Line_Nums("told ", 2, v);
  if (aList == 0) {
    Alert_File_Error(aItem);
    return;
  }
  const int16_t kind = Message_Kind(aList, aItem);
  cStr text;
  Msg_Get_Res_Text(kind, aList, aItem, &text);
  UniChar shown[256] = {};
  text.Str_Copy_To_Wide(shown, 255, true);
  AppLog_Line_W("told text: ", shown);
  Alert_Str_Res(kind, aList, aItem);
}

void Log_Path(const char *aHead, cDB *aDB) {
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  AppLog_Line_W(aHead, pkg ? pkg->FilePkg_Path() : u"");
}
}  // namespace

void DocRoads_Install_UI() {
  static const DocUIHooks hooks = {DocroadsWin_Ask, DocroadsWin_Tell, nullptr};
  Doc_Install_UI(&hooks);
}

bool Doc_Open_Dialog() {
  cIMDB *db = nullptr;
  if (!Doc_Open(&db, nullptr)) return false;
  DBFPkg *pkg = DB_Get_Pkg(db);
  cFileInfo *info = pkg ? pkg->FilePkg_Get_FileInfo() : nullptr;
  RecentFiles_Add(info);
  Disp_Obj(info);
  Log_Path("opened: ", db);
  Doc_Show(db);
  return true;
}

bool Doc_Close_Cmd() {
  cIMDocWnd *w = DocWnd_Find_Front();
  return w && DocWnd_Close(w);
}

bool Doc_Save_Front_Cmd() {
  cDB *db = DocroadsWin_Front_DB();
  if (!db || !CurUtil_Can_Leave()) return false;
  const bool ok = Doc_Save_Cmd(db);
  if (ok) Log_Path("saved: ", db);
  return ok;
}

bool Doc_SaveAs_Cmd() {
  cDB *db = DocroadsWin_Front_DB();
  if (!db || !CurUtil_Can_Leave()) return false;
  const bool ok = Doc_SaveAs(db, nullptr);
  if (ok) Log_Path("saved as: ", db);
  return ok;
}

bool Doc_Set_Password_Cmd() {
  cDB *db = DocroadsWin_Front_DB();
  if (!db || !CurUtil_Can_Leave() || !Doc_Set_Password_Allowed(db)) return false;
  DocFileRef *ref = Doc_Ref_Of(db);
  Password_Set_Dialog(ref->mPassword);
  AppLog_Line("set password shown");
  return true;
}

bool DocRoads_Do_Command(int16_t aCmd) {
  switch (aCmd) {
    case MenuCmd_File_Open: Doc_Open_Dialog(); return true;
    case MenuCmd_File_Close: Doc_Close_Cmd(); return true;
    case MenuCmd_File_Save: Doc_Save_Front_Cmd(); return true;
    case MenuCmd_File_SaveAs: Doc_SaveAs_Cmd(); return true;
    case MenuCmd_File_SetPassword: Doc_Set_Password_Cmd(); return true;
    default: return DocWnd_Do_List_Cmd(aCmd);
  }
}
