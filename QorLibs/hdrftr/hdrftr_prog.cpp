// The Header/Footer Setup dialog for the test that drives it as a user
// would: a report whose header has "Schedule" in its left column and
// whose footer is empty, the dialog opened on it twice. Log lines:
//   item U T N L,T,R,B              an item's rectangle on the screen
//   list C L,T,R,B line=H           list C's cells area on the screen
//   matrix M cellw=W cellh=H cols=C rows=R cancel=K   pop-up matrix M (K: a Cancel row on top)
//   page P                          page P (1 Header, 2 Footer) shows
//   celltext M N text               cell N of matrix M was drawn
//   preview F col=C rows=N          the preview of part F was drawn, list C (N rows) current
//   ready R                         run R's dialog is up
//   closing R work P C R opt=O=text the working copy as the dialog closes
//   ask text                        a question, answered OK
//   pages changed R                 Apply told the report's page views
//   result R applied=A              how run R ended
//   model P C R opt=O=text          the report's header/footer after run R
//   model style P C R size=S face=F  that cell's text size and style bits
//   attr ready R N                  run R's Cell Attributes window is up (Nth time)
//   attr window=L,T,R,B             its frame on the screen
//   attrmatrix M cellw=W cellh=H cols=C rows=R cancel=K   its pop-up matrix M
//   attrcell M N text               cell N of its matrix M was drawn
//   attr style size=S face=F font=N a matrix choice changed the shown style (N the font's name)
//   attr apply                      OK applied the style
//   attr closed P C R size=S face=F font=N  the cell's style in the working copy as the window closed
//   attr gone                       the window has closed and its panel is disposed
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "fontmap.h"
#include "fontmgr.h"
#include "sysfonttbl.h"
#include "grport.h"
#include "hdrftrattrcpan.h"
#include "hdrftrcpan.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "pumatrix.h"
#include "srpt.h"
#include "tbxinput.h"
#include "te.h"
#include "uapp.h"
#include "testframe.h"
#include "testlog.h"
#include "testcpan.h"

namespace {

class ProgApp : public UApp {};
ProgApp gApp;

void Log_HdrFtr(const std::string &aHead, cHdrFtr *aHF) {
  if (!aHF) {
    Log_Line(aHead + " none");
    return;
  }
  for (int part = 0; part < 2; ++part)
    for (int16_t c = 0; c < 3; ++c)
      for (int32_t r = 1; r <= aHF->HdrFtr_Num_Rows(c, part == 1); ++r) {
        cStr t;
        aHF->HdrFtr_Get_Item_Text(r, c, part == 1, &t);
        char buf[512];
        t.Str_To_ANSI(buf, sizeof buf);
        HdrFtrItem it{};
        const cStr *text = nullptr;
        aHF->HdrFtr_Get_Item(r, c, part == 1, &it, &text);
        Log_Line(aHead + (part ? " footer " : " header ") + std::to_string(c) + " " + std::to_string(r) +
                 " opt=" + std::to_string(it.Option) + "=" + buf);
        Log_Line(aHead + " style" + (part ? " footer " : " header ") + std::to_string(c) + " " + std::to_string(r) +
                 " size=" + std::to_string(it.mTInfo.TSize) + " face=" + std::to_string(it.mTInfo.TStyle));
      }
  Log_Line(aHead + " end");
}

int gRun = 0;

// The questions the dialog asks are answered OK and logged.
int Answer_Box(const UniChar *aText, const UniChar *, uint32_t) {
  std::string t;
  for (const UniChar *p = aText; p && *p && t.size() < 60; ++p) t += char(*p < 128 ? *p : '?');
  Log_Line("ask " + t);
  return IDOK;
}

std::string Matrix_Geometry(cCPan *aPanel, int16_t aNum) {
  cPUMatrix *mx = aPanel->CPan_New_PUMatrix(aNum);
  if (!mx) return "none";
  std::string g = "cellw=" + std::to_string(mx->mCellW) + " cellh=" + std::to_string(mx->mCellH) +
                  " cols=" + std::to_string(mx->mCols) + " rows=" + std::to_string(mx->mRows) +
                  " cancel=" + std::to_string(mx->mCancelRow ? 1 : 0);
  delete mx;
  return g;
}

std::string Window_Rect(cUWnd *w) {
  RECT r{};
  GetWindowRect(w->mHWnd, &r);
  return Rect_Text(r);
}

std::string Style_Of(const TInfo &aStyle) {
  cStr name;
  char buf[128] = "";
  if (Font_Get_Name(aStyle.TFont, &name)) name.Str_To_ANSI(buf, sizeof buf);
  else snprintf(buf, sizeof buf, "#%d", aStyle.TFont);
  return "size=" + std::to_string(aStyle.TSize) + " face=" + std::to_string(aStyle.TStyle) + " font=" + buf;
}

// The Cell Attributes window's text-attributes panel: tells the log which
// cells it drew and what each choice made of the style.
class cTestFmtPan : public cFmtCPan {
 public:
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override {
    cFmtCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
    char buf[256];
    aOut->Str_To_ANSI(buf, sizeof buf);
    Log_Line("attrcell " + std::to_string(aNum) + " " + std::to_string(aCell) + " " + buf);
  }
  void CPan_Edit(int16_t aType, int16_t aNum) override {
    cFmtCPan::CPan_Edit(aType, aNum);
    Log_Line("attr style " + Style_Of(mStyle));
  }
};

int gAttrOpened = 0;

class cTestAttrPan : public cHdrFtrAttrPnlCPan {
 public:
  cFmtCPan *HdrFtrAttr_New_FmtPan() override { return new cTestFmtPan; }
  bool HdrFtrAttr_Setup(cHdrFtrCellCPan *aCellPan, int16_t aCol, int32_t aRow) override {
    bool ok = cHdrFtrAttrPnlCPan::HdrFtrAttr_Setup(aCellPan, aCol, aRow);
    if (!ok || !mWnd || !mWnd->mHWnd) return ok;
    Log_Panel_Items(mWnd);
    for (int16_t m : {FmtMx_Font, FmtMx_Size, FmtMx_Style})
      Log_Line("attrmatrix " + std::to_string(m) + " " + Matrix_Geometry(mFmtPan, m));
    Log_Line("attr window=" + Window_Rect(mWnd));
    Log_Line("attr ready " + std::to_string(gRun) + " " + std::to_string(++gAttrOpened));
    return ok;
  }
  // Disposed once its window has closed and the dialog takes clicks again.
  void Obj_Dispose() override {
    cHdrFtrAttrPnlCPan::Obj_Dispose();
    Log_Line("attr gone");
  }
  bool PnlCPan_Apply() override {
    bool ok = cHdrFtrAttrPnlCPan::PnlCPan_Apply();
    Log_Line("attr apply");
    return ok;
  }
  void PnlCPan_Close() override {
    HdrFtrItem it{};
    const cStr *text = nullptr;
    if (mHdrFtr && mHdrFtr->HdrFtr_Get_Item(mRow, mCol, mFooter != 0, &it, &text))
      Log_Line("attr closed " + std::to_string(mFooter) + " " + std::to_string(mCol) + " " + std::to_string(mRow) +
               " " + Style_Of(it.mTInfo));
    else
      Log_Line("attr closed " + std::to_string(mFooter) + " " + std::to_string(mCol) + " " + std::to_string(mRow) +
               " none");
    cHdrFtrAttrPnlCPan::PnlCPan_Close();
  }
};

// Tells the log which matrix cells it drew, so the test knows it is open.
class cTestCellPan : public cHdrFtrCellCPan {
 public:
  cHdrFtrAttrPnlCPan *HdrFtrCell_New_AttrPan() override { return new cTestAttrPan; }
  void CPan_Edit(int16_t aType, int16_t aNum) override {
    Log_Line("edit " + std::to_string(aType) + " " + std::to_string(aNum));
    cHdrFtrCellCPan::CPan_Edit(aType, aNum);
  }
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override {
    cHdrFtrCellCPan::CPan_Draw_User(aRec, aNum);
    int32_t rows = mHdrFtr && mCurCol >= 0 ? mHdrFtr->HdrFtr_Num_Rows(mCurCol, mFooter != 0) : -1;
    Log_Line("preview " + std::to_string(mFooter) + " col=" + std::to_string(mCurCol) + " rows=" +
             std::to_string(rows));
  }
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override {
    cHdrFtrCellCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
    char buf[256];
    aOut->Str_To_ANSI(buf, sizeof buf);
    Log_Line("celltext " + std::to_string(aNum) + " " + std::to_string(aCell) + " " + buf);
  }
};

class cTestHdrFtrPnl : public cHdrFtrPnlCPan {
 public:
  cHdrFtrCellCPan *HdrFtrPnl_New_CellPan() override { return new cTestCellPan; }
  void HdrFtrPnl_Pages_Changed() override { Log_Line("pages changed " + std::to_string(gRun)); }
  bool PnlCPan_Show_Page() override {
    bool ok = cHdrFtrPnlCPan::PnlCPan_Show_Page();
    Log_Line("page " + std::to_string(mPnlNum));
    return ok;
  }
  void PnlCPan_Close() override {
    Log_HdrFtr("closing " + std::to_string(gRun) + " work", mHdrFtr);
    cHdrFtrPnlCPan::PnlCPan_Close();
  }
};

void Log_Geometry(cUWnd *w, cHdrFtrPnlCPan *aPanel) {
  for (int16_t i = 1; i <= w->mNumUtils; ++i) {
    cUtil *u = w->UWnd_Get_Util(i);
    if (auto *p = dynamic_cast<cCPan *>(u)) {
      Log_CPan_Items(w, p);
    } else if (auto *l = dynamic_cast<cHdrFtrColTabl *>(u)) {
      Log_Line("list " + std::to_string(l->mCol) + " " + Rect_Text(w->Wnd_Local_To_Screen_Rect(l->mCells)) +
               " line=" + std::to_string(l->mLineHeight));
    }
  }
  for (int16_t m : {HFMx_Insert, HFMx_Option})
    if (cPUMatrix *mx = aPanel->mCellPan->CPan_New_PUMatrix(m)) {
    Log_Line("matrix " + std::to_string(m) + " cellw=" + std::to_string(mx->mCellW) + " cellh=" + std::to_string(mx->mCellH) +
             " cols=" + std::to_string(mx->mCols) + " rows=" + std::to_string(mx->mRows) + " cancel=" + std::to_string(mx->mCancelRow ? 1 : 0));
    delete mx;
  }
  RECT r{};
  GetWindowRect(w->mHWnd, &r);
  Log_Line("dlg window=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom));
}

void Run(cSRpt *aRpt, int aRun) {
  gRun = aRun;
  auto *panel = new cTestHdrFtrPnl;
  cUWnd *w = HdrFtrDlg_Open(aRpt, panel);
  if (!w) {
    Log_Line("no dialog");
    return;
  }
  Log_Geometry(w, panel);
  Log_Line("ready " + std::to_string(aRun));
  wModalResult = 0;
  Wnd_Run_Modal(w);
  Log_Line("result " + std::to_string(aRun) + " applied=" + std::to_string(panel->mApplied));
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  Log_HdrFtr("model " + std::to_string(aRun), static_cast<cHdrFtr *>(aRpt->HdrFtr));
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  Font_Build_Table();   // the system fonts the text-attributes panel lists
  Msg_Install_Box(Answer_Box);
  // The program's clipboard formats, as the application's start-up makes them.
  gApp.UApp_Init_ScrapFmts();
  Log_Line("scrap hdft=" + std::to_string(gApp.UApp_Get_ScrapFmt(HdrFtrDlg_Scrap_Format) != 0));
  cStr name("Schedule");
  cSRpt *rpt = SRpt_Finish_New(new cSRpt, &name, nullptr, 1);
  // The document's fonts, as a document opened by the program has them.
  if (!rpt->mFontMap) rpt->mFontMap = FontMap_Init(new FontMap);
  cHdrFtr *hf = HdrFtr_Finish_New(new cHdrFtr(rpt));
  hf->HdrFtr_Set_Item_At(HdrFtr_Make_Item(0, HFItem_Static, nullptr), 1, false, new cStr("Schedule"));
  rpt->HdrFtr = hf;
  Run(rpt, 1);
  Run(rpt, 2);
  Disp_Obj(rpt);
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
