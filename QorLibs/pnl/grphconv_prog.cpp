// The picture export dialog for the test that drives it as a user would:
// a sample picture (four coloured quadrants) offered by a source, the
// dialog of definition 715 run modally three times, the third time on the
// picture as a page's, placed on its paper. Log lines:
//   item U T N L,T,R,B     an item's rectangle on the screen
//   ready R                run R's dialog is up
//   result R applied=A dest=D err=E   how run R ended
//   scrap emf=B dib=B      what the clipboard holds after run 2
//   bye
// The file of a disk export is the second argument.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "appwnd.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grphconvcpan.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "tbxinput.h"
#include "te.h"
#include "testlog.h"
#include "testquads.h"
#include "uapp.h"
#include "testframe.h"
#include "testcpan.h"

namespace {

std::wstring gPath;
class ProgApp : public UApp {};
ProgApp gApp;

constexpr int kW = 120, kH = 90;

struct Source : cGrphConvSource {
  Hdl GrphConv_Get_Doc_DIBMapHdl(Rect *aRect) override {
    *aRect = Rect{0, 0, kW, kH};
    return Test_Quads_DIB(kW, kH);
  }
  Hdl GrphConv_Get_Doc_PictHdl(Rect *aRect, bool aEnhanced) override {
    Rect r{0, 0, kW, kH};
    *aRect = r;
    GrPortRec saved;
    Gr_Save_Port(&saved);
    Hdl bits = nullptr;
    if (aEnhanced ? Gr_Begin_EMF_Port(r, nullptr, true) == 0 : Gr_Begin_WMF_Port(r, false, nullptr) == 0) {
      Test_Paint_Quads(kW, kH);
      bits = aEnhanced ? Gr_End_EMF_Port() : Gr_End_WMF_Port(r);
    }
    Gr_Restore_Port(&saved);
    return bits;
  }
};
Source gSource;

// The same picture as a page's: in its place (60, 90, 180, 180) on a
// paper of 240 by 360.
struct PageSource : Source {
  Hdl GrphConv_Get_Page_DIBMapHdl(int16_t, Rect *aRect) override {
    Hdl dib = GrphConv_Get_Doc_DIBMapHdl(aRect);
    *aRect = kPlace;
    return dib;
  }
  Hdl GrphConv_Get_Page_PicHdl(int16_t, Rect *aRect, bool aEnhanced) override {
    Hdl bits = GrphConv_Get_Doc_PictHdl(aRect, aEnhanced);
    *aRect = kPlace;
    return bits;
  }
  bool GrphConv_Has_Page() override { return true; }
  bool GrphConv_Get_Paper(Rect *aPaper) override {
    *aPaper = Rect{0, 0, 240, 360};
    return true;
  }
  static constexpr Rect kPlace{60, 90, 180, 180};
};
PageSource gPageSource;

class cTestExport : public cGrphConvCPan {
 public:
  bool GrphConv_Ask_Path(UniChar *aOut, int32_t aCap) override {
    size_t n = gPath.size() < size_t(aCap - 1) ? gPath.size() : size_t(aCap - 1);
    for (size_t i = 0; i < n; ++i) aOut[i] = UniChar(gPath[i]);
    aOut[n] = 0;
    return true;
  }
};

void Run(int aRun, Source *aSource = &gSource) {
  auto *panel = new cTestExport;
  cUWnd *w = GrphConv_Open(panel, aSource, aSource->GrphConv_Has_Page());
  if (!w) {
    Log_Line("no dialog");
    return;
  }
  Log_Dialog_Items(w);
  Log_Line("ready " + std::to_string(aRun));
  wModalResult = 0;
  Wnd_Run_Modal(w);
  Log_Line("result " + std::to_string(aRun) + " applied=" + std::to_string(panel->mApplied) +
           " dest=" + std::to_string(panel->mOptions.mDest) + " err=" + std::to_string(panel->mLastErr));
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  for (const char *p = argc > 2 ? argv[2] : "out.png"; *p; ++p) gPath += wchar_t(uint8_t(*p));
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  Run(1);
  Run(2);
  OpenClipboard(nullptr);
  Log_Line(std::string("scrap emf=") + (IsClipboardFormatAvailable(CF_ENHMETAFILE) ? "1" : "0") +
           " dib=" + (IsClipboardFormatAvailable(CF_DIB) ? "1" : "0"));
  CloseClipboard();
  Run(3, &gPageSource);
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
