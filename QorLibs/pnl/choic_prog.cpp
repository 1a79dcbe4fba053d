// A dialog whose second field (the user name of window 9710) has a pop-up
// choice list of five names, for tests that drive it as a user would. The
// log named by the argument gets:
//   ready field=L,T,R,B button=L,T,R,B   the field and its button square on the screen
//   text=... showing=N line=L pop=L,T,R,B line=H   whenever the field or the list changes
// Closing the dialog ends the program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "popchoiclst.h"
#include "strlist.h"
#include "tbxinput.h"
#include "uapp.h"

namespace {
FILE *gLog = nullptr;
class ProgApp : public UApp {};
ProgApp gApp;

void Log_Line(const std::string &aLine) {
  if (!gLog) return;
  fprintf(gLog, "%s\n", aLine.c_str());
  fflush(gLog);
}

std::string Text(const cStr &s) {
  std::string t;
  for (int32_t i = 0; i < s.mLen; ++i) t += static_cast<char>(s.Str_Get_Char(i));
  return t;
}

std::string Rect_Text(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

cStrList *Names() {
  cStrList *l = StrList_New();
  for (const char *n : {"Alder", "Birch", "Cedar", "Hazel", "Maple"}) {
    cStr s;
    s.Str_Set_ANSI(n);
    StrList_Insert_Str(l, l->mCount + 1, &s);
  }
  return l;
}
}  // namespace

int main(int argc, char **argv) {
  gLog = argc > 1 ? fopen(argv[1], "wb") : stdout;
  UApp_Install(&gApp);
  Pnl_Install();
  UApp_Detect_OS();
  Wnd_Install();
  UApp_Register_Classes();
  Gr_Init_Screen_Res();
  Toolbox_Init();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();

  cCPan *pan = new cCPan;
  cCPan *pans[1] = {pan};
  cUWnd *w = PnlDlg_Open(9710, pans, 1, 1);
  if (!w || !w->mHWnd) return 2;
  pan->CPan_Set_Focus_EText(2, 0, 0);
  if (!pan->mTE) return 3;
  cStrList *names = Names();
  cPopChoicLst *list = PopChoicLst_New(pan->mTE, w, pan->mItems.Item_Rect(CtlType_EText, 2), names);
  Disp_Obj(names);
  if (!list) return 4;
  Rect button;
  list->ChoicLst_Get_Button_Rect(&button);
  Log_Line("ready field=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(pan->mItems.Item_Rect(CtlType_EText, 2))) +
           " button=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(button)));
  std::string last;
  while (w->mHWnd && UApp_Do_Msg(true)) {
    if (!pan->mTE || pan->mTE->mChoicLst != list) continue;
    cStr t;
    pan->mTE->TE_Get_Text(&t);
    std::string s = "text=" + Text(t) + " showing=" + std::to_string(list->mShowing) +
                    " line=" + std::to_string(list->PopChoicLst_Cur_Line());
    if (list->mPopWnd && list->mPopWnd->mHWnd && list->mTabl) {
      RECT r;
      GetWindowRect(list->mPopWnd->mHWnd, &r);
      s += " pop=" + Rect_Text(Rect{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)}) +
           " cells=" + Rect_Text(list->mPopWnd->Wnd_Local_To_Screen_Rect(list->mTabl->mCells)) +
           " lh=" + std::to_string(list->mTabl->mLineHeight);
    }
    if (s != last) Log_Line(s);
    last = s;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  if (gLog && gLog != stdout) fclose(gLog);
  return 0;
}
