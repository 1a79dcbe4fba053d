// A print preview of three sample pages in the framework's page view, for
// the test that drives it as a user would. The log named by the argument
// gets:
//   ready origin=X,Y paper=L,T,R,B map=L,T,R,B cell=W,H   client origin on the
//                                           screen, the paper, the page map grid
//   page N                                  the page view went to page N
//   zoom level=L paper=L,T,R,B              after a zoom
//   hint TEXT                               the tool tip's item under the mouse changed
// Escape closes the window and ends the program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "grport.h"
#include "hdrftr.h"
#include "msgloop.h"
#include "osflags.h"
#include "pgview.h"
#include "printobj.h"
#include "printobjw.h"
#include "srpt.h"
#include "str.h"
#include "swap.h"
#include "tbxinput.h"
#include "te.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelinwnd.h"
#include "testframe.h"

namespace {

bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;

struct PageView : cSRptView {
  int16_t page = 0;
  int16_t SRptView_Get_PrintPage() override { return page; }
  int16_t SRptView_Get_NumPrintPages() override { return 3; }
};

// The preview: the sample page with a header and a footer on each page.
class cPreview : public cPgView {
 public:
  PageView mRptView;
  cSRpt *mRpt = nullptr;
  cHdrFtr *mHF = nullptr;
  void PgView_Page_Changed(int16_t aPage) override { Log_Line("page " + std::to_string(aPage)); }
  void PgView_Zoom(Pt aPt, int16_t aCmd) override {
    cPgView::PgView_Zoom(aPt, aCmd);
    Log_Line("zoom level=" + std::to_string(mGeom.mMag == NilLong ? 0 : mGeom.mMag) + " paper=" + Rect_Text(mGeom.mDestPaper));
  }
  void PgView_Set_SrcRect(int16_t aKind, int16_t aSide, const Rect &aRect) override {
    // The preview's page follows the dragged margins.
    if (aKind == 5) SrcPage = aRect;
    else mSrcHdrFtr = aRect;
    Log_Line("srcrect kind=" + std::to_string(aKind) + " side=" + std::to_string(aSide) + " rect=" + Rect_Text(aRect) +
             " margin=" + std::to_string(mLastMargin));
  }
  bool Util_Set_Cursor(Pt aPt) override {
    bool hit = cPgView::Util_Set_Cursor(aPt);
    cStr text;
    if (wToolTip->mHotOwner == this && wToolTip->Zeppelin_Get_Text(&text)) {
      char buf[64];
      text.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
      std::string s = buf;
      if (s != mLastHint) Log_Line("hint " + s);
      mLastHint = s;
    }
    return hit;
  }
  std::string mLastHint;
  bool Util_Click(Pt aPt) override {
    Log_Line("click " + std::to_string(aPt.x) + "," + std::to_string(aPt.y));
    return cPgView::Util_Click(aPt);
  }
  void PgView_Draw_SrcPage() override {
    mRptView.page = PageNum;
    PrintObj_Draw_Sample_Page(PageNum, mGeom.mSrcPaper, SrcUseableRect);
    mHF->HdrFtr_Draw(mGeom.mSrcPaper, SrcUseableRect, SrcPage);
  }
};

class cPreviewWnd : public cUWnd {
 public:
  bool Wnd_Do_KeyDown() override {
    if (wKeyCode != VK_ESCAPE) return cUWnd::Wnd_Do_KeyDown();
    Wnd_Close_Cmd();
    return true;
  }
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    gOpen = false;
  }
};

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  // The frame takes the idle tick that draws pending regions; it stands
  // aside, below the preview.
  UApp_Create_Frame(SW_SHOWNOACTIVATE);
  if (!wMainWnd) return 1;
  SetWindowPos(wMainWnd, nullptr, 920, 720, 340, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  UApp_Start_Tick();
  Zeppelin_Init();
  wToolTip->Zeppelin_Set_Enabled(true);

  const Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008};
  Rect page = PrintObj_Inset_Margins(paper, usable, wScreenPPI, wScreenPPI, 100, 100, 100, 100);
  auto *view = static_cast<cPreview *>(PgView_New(new cPreview, paper, usable, page, 1));
  if (!view) return 2;
  cStr name("Site Diary");
  view->mRpt = SRpt_Finish_New(new cSRpt, &name, nullptr, 1);
  view->mRpt->SRpt_Add_SRE(&view->mRptView);
  view->mHF = HdrFtr_Finish_New(new cHdrFtr(view->mRpt));
  HdrFtrItem title = HdrFtr_Make_Item(0, HFItem_Static, nullptr);
  view->mHF->HdrFtr_Set_Item_At(title, 1, false, new cStr("Varnel Sample"));
  HdrFtrItem num = HdrFtr_Make_Item(1, HFItem_Static, nullptr);
  view->mHF->HdrFtr_Set_Item_At(num, 1, true, new cStr("=\"Page \" + [Page Number] + \" of \" + [Total Pages]"));
  Rect area{};
  view->mHF->HdrFtr_Get_Area(paper, usable, page, &area);
  view->mSrcHdrFtr = area;
  view->mPagesAcross = 3;

  auto *wnd = static_cast<cPreviewWnd *>(
      Wnd_New(new cPreviewWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{100, 60, 900, 700}, 0, 0));
  if (!wnd) return 3;
  cStr caption("Print Preview");
  wnd->Wnd_Set_Title(&caption);
  wnd->UWnd_Add_Util(view, 1);
  Wnd_Create(wnd);
  if (!wnd->mHWnd) return 4;
  POINT origin{0, 0};
  ClientToScreen(wnd->mHWnd, &origin);
  Rect top = view->PgView_Map(view->SrcPage);
  Log_Line("handle top=" + std::to_string(top.left - 3) + "," + std::to_string(top.top));
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           " paper=" + Rect_Text(view->mGeom.mDestPaper) + " map=" + Rect_Text(view->mPgMap.mGrid) + " cell=" +
           std::to_string(view->mPgMap.mCellW) + "," + std::to_string(view->mPgMap.mCellH));
  while (gOpen && UApp_Do_Msg(true)) {
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
