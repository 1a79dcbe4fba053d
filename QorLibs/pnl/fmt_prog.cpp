// The format lists' "Other ..." dialogs, for tests that drive them as a user
// would: the number dialog for a size (basis 11), then for a spacing (the
// leading one and a half: an empty basis), then the font dialog on font 1.
// The log named by the first argument gets:
//   field L,T,R,B        the number field on the screen, when a number dialog opens
//   row L,T,R,B          the font list's first line on the screen
//   asked MODE           a number dialog opened (1 size, 2 spacing), "asked font" the font dialog
//   size N / leading N / font N   the style's field after each choice
//   marks LIST ITEMS     the marked items of a list
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "fmtdlg.h"
#include "fontmgr.h"
#include "grport.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "sysfonttbl.h"
#include "tbxinput.h"
#include "te.h"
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

std::string Rect_Text(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The windows' geometry once they are up, from the idle tick of the loop.
bool gNeedGeom = false;
void Log_Front(int16_t aMode) {
  gNeedGeom = true;
  Log_Line("asked " + (aMode ? std::to_string(aMode) : std::string("font")));
}

bool Ask_Number(int16_t aMode, int16_t *aValue) {
  Log_Front(aMode);
  return FmtDlg_Ask_Number(aMode, aValue);
}
bool Ask_Font(int16_t *aID) {
  Log_Front(0);
  return FmtDlg_Ask_Font(aID);
}

std::string Marks(cFmtMenu *m, int16_t aList) {
  std::string s;
  for (int16_t i = 1; i <= m->FmtMenu_List_Items(aList); ++i)
    if (m->FmtMenu_Is_Marked(aList, i)) s += (s.empty() ? "" : ",") + std::to_string(i);
  return s;
}
}  // namespace

// Called by the panels when a window of theirs is shown: the test needs
// where the number field and the font list are.
namespace {
void Log_Geometry() {
  for (cWnd *w = Wnd_Get_FrontWnd(); w; w = nullptr) {
    cUWnd *u = dynamic_cast<cUWnd *>(w);
    if (!u) return;
    if (auto *p = dynamic_cast<cFmtNumCPan *>(u->UWnd_Get_Util(1)))
      Log_Line("field " + Rect_Text(u->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(CtlType_EText, 1))));
    if (auto *t = dynamic_cast<cFontTabl *>(u->UWnd_Get_Util(2)))
      Log_Line("row " + Rect_Text(u->Wnd_Local_To_Screen_Rect(t->Tabl_Get_Cell_Rect(1, 1, 1, true))));
  }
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
  Pnl_Init();
  Font_Build_Table();
  FmtMenu_Win_Install();
  FmtMenu_Install_Hooks({nullptr, Ask_Number, Ask_Font});
  SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) {
    if (gNeedGeom && Wnd_Get_FrontWnd()) {
      gNeedGeom = false;
      Log_Geometry();
    }
  });

  cFmtMenu *m = FmtMenu_Create(new cFmtMenu);
  m->mFontItemCount = 3;
  m->mStyle.TSize = 11;
  m->mStyle.TFont = 1;
  m->FmtMenu_Size(FmtMenu_Size_Other, true, true);
  Log_Line("size " + std::to_string(m->mStyle.TSize));
  Log_Line("marks size " + Marks(m, FmtList_Size));
  m->FmtMenu_Leading(2, false, false);
  m->FmtMenu_Leading(FmtMenu_Leading_Other, true, true);
  Log_Line("leading " + std::to_string(m->mStyle.TLeading));
  Log_Line("marks leading " + Marks(m, FmtList_Leading));
  m->FmtMenu_Font(m->mFontItemCount, true, true);
  Log_Line("font " + std::to_string(m->mStyle.TFont) + " of " + std::to_string(Font_Count()));
  Log_Line("marks font " + Marks(m, FmtList_Font));
  m->Obj_Dispose();
  UApp_Stop_Tick();
  Log_Line("bye");
  if (gLog && gLog != stdout) fclose(gLog);
  return 0;
}
