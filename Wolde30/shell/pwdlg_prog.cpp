// The password dialogs' test program, driven as a user would by
// pwdlg_ui_test.sh. It writes a document protected by the password "Qx3old"
// (access: none without it) to the path given as the second argument and
// opens it through the document code, so that Enter Password asks; shows
// Set File Password for the open document, saves and closes it; opens it
// again, which asks for the new password, and closes it under its open Set
// File Password; then opens it twice more (the user chooses Read Only, then
// cancels). The log (first argument; the dialogs' own lines go to
// "<log>.trace") never holds a password:
//   message TEXT       a message box shown
//   open N             the Nth open begins
//   opened N / refused N, then readonly B
//   item T N L,T,R,B   an item of Set File Password on the screen
//   set ready          Set File Password is up
//   set closed A       it closed; A is the record's access
//   saved B            the save's outcome
//   closed under dialog open=B   the dialog was still open after its document closed
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "appdata.h"
#include "dbmgr.h"
#include "dialogs.h"
#include "imdb_testkit.h"
#include "imfactory.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "pwsetcpan.h"
#include "uwnd.h"
#include "testframe.h"
#include "testlog.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

class TestApp : public UApp {};
TestApp gApp;

// The messages are the system's boxes, logged first.
int Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  std::string t;
  for (const UniChar *c = aText; c && *c; ++c) t += static_cast<char>(*c);
  Log_Line("message " + t);
  return MessageBoxW(wMainWnd, reinterpret_cast<const wchar_t *>(aText), reinterpret_cast<const wchar_t *>(aTitle),
                     aFlags);
}

void Tell(void *, int16_t aList, int16_t aItem) {
  Log_Line("told " + std::to_string(aList) + " " + std::to_string(aItem));
}

bool Write_Doc(const std::string &aPath) {
  cIMDB *db = IMDoc_Golden_DB();
  cPassword *pw = Password_New();
  pw->mPassword.Str_Set_CStr("Qx3old");
  pw->mAccess = PwAccess_None;
  Bytes bytes = IMDoc_Of(db, pw);
  Disp_Obj(pw);
  Disp_Obj(db);
  FILE *f = fopen(aPath.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

cIMDB *Open(int aNum, const std::u16string &aPath) {
  Log_Line("open " + std::to_string(aNum));
  cIMDB *db = nullptr;
  bool ok = Doc_Open_Path(reinterpret_cast<const UniChar *>(aPath.c_str()), &db);
  Log_Line((ok && db ? "opened " : "refused ") + std::to_string(aNum));
  if (!ok || !db) return nullptr;
  Log_Line("readonly " + std::to_string(Doc_Ref_Of(db)->mReadOnly));
  return db;
}

// Set File Password for the document, until the user closes it.
void Run_Set_Dialog(cIMDB *aDB) {
  cPassword *rec = Doc_Ref_Of(aDB)->mPassword;
  cUWnd *w = PwSet_Open(rec);
  auto *panel = w ? dynamic_cast<cCPan *>(w->UWnd_Get_Util(1)) : nullptr;
  if (!panel) return Log_Line("set refused");
  for (int16_t t : {CtlType_RButt, CtlType_Butt})
    for (int16_t n = 1; n <= panel->mItems.Items_Count(t); ++n)
      Log_Line("item " + std::to_string(t) + " " + std::to_string(n) + " " +
               Rect_Text(w->Wnd_Local_To_Screen_Rect(panel->mItems.Item_Rect(t, n))));
  Log_Line("set ready");
  while (PwSet_Is_Open(rec)) UApp_Do_Msg(true);
  Log_Line("set closed " + std::to_string(rec->mAccess));
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  Log_Open_Trace(argc, argv);
  const std::string path = argc > 2 ? argv[2] : "pwdlg.vrn";
  const std::u16string wpath(path.begin(), path.end());
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  DBMgr_Init(new cDBMgr, 0, 0);
  const DocUIHooks hooks = {nullptr, Tell, nullptr};
  Doc_Install_UI(&hooks);
  Dialogs_Install();
  Msg_Install_Box(Box);

  if (!Write_Doc(path)) Log_Line("no document written");
  if (cIMDB *db = Open(1, wpath)) {
    Run_Set_Dialog(db);
    Log_Line("saved " + std::to_string(Doc_Save(db, false)));
    Doc_Close(db);
  }
  if (cIMDB *db = Open(2, wpath)) {
    // The document closes while its Set File Password is open.
    cPassword *rec = Doc_Ref_Of(db)->mPassword;
    Password_Set_Dialog(rec);
    UApp_Do_Msg(false);
    Doc_Close(db);
    Log_Line("closed under dialog open=" + std::to_string(PwSet_Is_Open(rec)));
  }
  for (int n : {3, 4})
    if (cIMDB *db = Open(n, wpath)) Doc_Close(db);
  DBMgr_Dispose();
  wApp->UApp_Free_ResLibs();
  AppData_Free_Dirs();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
