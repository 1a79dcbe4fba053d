// The Rulers and Grids dialog for the test that drives it as a user would:
// a view's ruler and grid with their usual settings, the dialog run
// modally twice (first on the Rulers page, then on the Grids page). Log:
//   item R T N L,T,R,B   an item's rectangle on the screen (panel R, type T, number N)
//   dlg window=L,T,R,B   the dialog's frame on the screen
//   ready N              run N's dialog is up
//   refused F T          the Grids page refused the text of edit field F, which shows T again
//   changed F T          edit field F of the Grids page shows T after a step
//   celltext C           the Grids page's unit matrix drew cell C (it is open)
//   units U a|b|c|d      the Grids page took unit U and shows its four fields so
//   result N button=B vinc=.. hinc=.. voff=.. hoff=.. units=.. snap=.. showv=.. showh=.. rulers=.. guides=.. lock=..
//                        how run N ended and the view's ruler and grid after it
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "laygriddlg.h"
#include "msgloop.h"
#include "numfmt.h"
#include "tbxinput.h"
#include "uapp.h"
#include "uwnd.h"
#include "testframe.h"
#include "testlog.h"
#include "testcpan.h"

namespace {

class ProgApp : public UApp {};
ProgApp gApp;

class cTestGridPg : public cGridPgCPan {
 public:
  void GridPg_Refused(int16_t aNum) override {
    cGridPgCPan::GridPg_Refused(aNum);
    Log_Line("refused " + std::to_string(aNum) + " " + Text(aNum));
  }
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override {
    cGridPgCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
    Log_Line("celltext " + std::to_string(aCell));
  }
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    cGridPgCPan::CPan_Edit(aItemType, aItemNum);
    if (aItemType != CtlType_PUMatrix) return;
    std::string line = "units " + std::to_string(mGrid->mUnits) + " ";
    for (int16_t n = GridField_VOffset; n <= GridField_HInc; ++n) line += (n > 1 ? "|" : "") + Text(n);
    Log_Line(line);
  }
  void CPan_EText_Changed(int16_t aNum) override { Log_Line("changed " + std::to_string(aNum) + " " + Text(aNum)); }
  std::string Text(int16_t aNum) {
    cStr t;
    CPan_Get_EText(aNum, &t);
    std::string out;
    for (int32_t i = 0; i < t.mLen; ++i) out += char(t.Str_Get_Char(i));
    return out;
  }
};

void Run(int aRun, int16_t aPage, cRuler *aRuler, cLayGrid *aGrid) {
  cCPan *panels[3] = {nullptr, nullptr, new cTestGridPg};
  cUWnd *w = LayGrid_Open_Dialog(nullptr, aRuler, aGrid, aPage, panels);
  if (!w) {
    Log_Line("no dialog");
    return;
  }
  Log_Dialog_Items(w);
  Log_Line("ready " + std::to_string(aRun));
  wModalResult = 0;
  Wnd_Run_Modal(w);
  int16_t button = wModalResult;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  const cLayGrid &g = *aGrid;
  Log_Line("result " + std::to_string(aRun) + " button=" + std::to_string(button) + " vinc=" + std::to_string(g.mVInc) +
           " hinc=" + std::to_string(g.mHInc) + " voff=" + std::to_string(g.mVOffset) +
 " hoff=" + std::to_string(g.mHOffset) + " units=" + std::to_string(g.mUnits) + " snap=" + std::to_string(g.mSnap) +
           " showv=" + std::to_string(g.mShowV) + " showh=" + std::to_string(g.mShowH) +
           " rulers=" + std::to_string(aRuler->mShowRulers) + " guides=" + std::to_string(aRuler->mShowGuides) +
           " lock=" + std::to_string(aRuler->mLockGuides));
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  NumFmt_Set_Dflt_Syms();   // the number symbols the fields are typed and shown with
  cRuler *ruler = Ruler_New(nullptr, 7);
  cLayGrid *grid = LayGrid_New(nullptr, 8);
  if (ruler && grid) {
    Run(1, GridDlg_Page_Rulers, ruler, grid);
    Run(2, GridDlg_Page_Grids, ruler, grid);
  }
  if (ruler) Disp_Obj(ruler);
  if (grid) Disp_Obj(grid);
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
