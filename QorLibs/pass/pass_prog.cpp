// The password dialog's test program, driven as a user would by
// pass_ui_test.sh. It runs dialog PnlTest_Pass_ResID of the panel test
// module twice: the first time its panel loses the hidden editor before
// showing, so the dialog must refuse to open; the second time for real.
// Ctrl+X, C and V reach the panels through the program's accelerators, as
// in the program.
// The log (first argument) never holds the clear text:
//   item T N L,T,R,B     an item's rectangle on the screen
//   refused              the first run did not open
//   ready                the second run's dialog is up
//   focus N              edit text N took the focus
//   shown N TEXT         what edit text N shows after a change
//   editcmd C / paste    an Edit command got past the panel
//   result R             the button that ended the run
//   clear len=L match=B  the clear text's length, and whether it equals
//                        the second argument
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "applog.h"
#include "appwnd.h"
#include "menucmds.h"
#include "msgloop.h"
#include "passdlg.h"
#include "pnldlg.h"
#include "pnltestlists.h"
#include "tbxinput.h"
#include "te.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "testframe.h"

namespace {

std::string Text(const cStr &s) {
  std::string t;
  for (int32_t i = 0; i < s.mLen; ++i) t += static_cast<char>(s.Str_Get_Char(i));
  return t;
}

// The Edit menu's commands, from the accelerators, go to the front window
// as the program's own command handling sends them.
// The Edit items are enabled as the panel with the focus says, so that an
// accelerator of a disabled item sends nothing.
class TestApp : public UApp {
 public:
  void UApp_Enable_Menus() override {
    HMENU m = GetMenu(wMainWnd);
    const bool edit = CurUtil && CurUtil->Util_Enable_EditItems();
    const bool paste = CurUtil && CurUtil->Util_Enable_PasteItem();
    for (UINT cmd : {MenuCmd_Edit_Cut, MenuCmd_Edit_Copy})
      EnableMenuItem(m, cmd, MF_BYCOMMAND | (edit ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(m, MenuCmd_Edit_Paste, MF_BYCOMMAND | (paste ? MF_ENABLED : MF_GRAYED));
  }
  bool UApp_Enable_EditItems() override { return true; }
  bool UApp_Enable_PasteItem() override { return true; }
  void UApp_Do_Command(int16_t, int16_t aCmd) override {
    if (aCmd == MenuCmd_Edit_Paste) Wnd_Front_Paste();
    else if (aCmd >= MenuCmd_Edit_Undo && aCmd <= MenuCmd_Edit_Copy) Wnd_Front_EditCmd(aCmd);
  }
  bool UApp_Do_EditCmd(int16_t aCmd) override {
    Log_Line("editcmd " + std::to_string(aCmd));
    return true;
  }
  bool UApp_Do_Paste() override {
    Log_Line("paste");
    return true;
  }
};
TestApp gApp;

class cTestPass : public cPassCPan {
 public:
  bool mDropHidden = false;   // stands for an editor that could not be made
  void Util_Will_Show() override {
    cPassCPan::Util_Will_Show();
    if (mDropHidden) {
      Disp_Obj(mHiddenTE);
      mHiddenTE = nullptr;
    }
  }
  void CPan_Set_Focus_EText(int16_t aNum, int32_t aStart, int32_t aEnd) override {
    cPassCPan::CPan_Set_Focus_EText(aNum, aStart, aEnd);
    Log_Line("focus " + std::to_string(aNum));
  }
  // What the user sees: the visible editor's text.
  void CPan_EText_Changed(int16_t aNum) override {
    cStr t;
    CPan_Get_EText(aNum, &t);
    Log_Line("shown " + std::to_string(aNum) + " " + Text(t));
  }
};

void Log_Items(cUWnd *w, cCPan *p) {
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= p->mItems.Items_Count(t); ++n)
      Log_Line("item " + std::to_string(t) + " " + std::to_string(n) + " " +
               Rect_Text(w->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(t, n))));
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  const std::string expected = argc > 2 ? argv[2] : "";
  Log_Open_Trace(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  wAccelTbl = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MenuID_Frame_Keys));
  UApp_Start_Tick();

  cStr clear;
  cTestPass *broken = new cTestPass;
  broken->mDropHidden = true;
  if (!PassDlg_Run(PnlTest_Pass_ResID, broken, &clear)) Log_Line("refused");

  cTestPass *pass = new cTestPass;
  cUWnd *w = PassDlg_Open(PnlTest_Pass_ResID, pass);
  int16_t result = 0;
  if (w) {
    Log_Items(w, pass);
    Log_Line("ready");
    result = PassDlg_Finish(w, pass, &clear);
  }
  Log_Line("result " + std::to_string(result));
  Log_Line("clear len=" + std::to_string(clear.mLen) + " match=" + std::to_string(Text(clear) == expected));
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
