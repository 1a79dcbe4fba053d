// Printing as the program's windows see it, under Wine without a printer:
// the job on a real device context (an enhanced metafile standing in for
// the printer's, through the print object's own job and device) shows its
// progress in the frame's status bar and ends it; printing draws what the
// closed Print dialog left uncovered before it asks the printable for its
// job. The window layer is started as the program starts it.
#include "printframe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appwnd.h"
#include "grport.h"
#include "msgloop.h"
#include "osflags.h"
#include "printobjw.h"
#include "prstat.h"
#include "statbar.h"
#include "tbxinput.h"
#include "uwnd.h"

namespace {

class PrintframeWin_TestApp : public UApp {};
PrintframeWin_TestApp gPrintframeWinTestApp;

void PrintframeWin_Pump() {
  while (UApp_Do_Msg(false)) {
  }
}

std::u16string Part_Text(int16_t aPart) {
  UniChar buf[300];
  StatBar_Get_PartText(aPart, buf, 300);
  return buf;
}

class PrintFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gPrintframeWinTestApp);
    UApp_Detect_OS();
    Wnd_Install();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
    PrStat_Install(static_cast<cPrStat *>(Obj_Finish_New(new cPrStat)));
  }
  void SetUp() override {
    UApp_Install(&gPrintframeWinTestApp);
    ASSERT_NE(StatBar_Create(nullptr), nullptr);
    PrintframeWin_Pump();
  }
  void TearDown() override {
    Gr_Release_Port();
    StatBar_Dispose();
    PrintframeWin_Pump();
  }
};

// What the status bar showed while each page printed.
struct PageSeen {
  int16_t page;
  bool portKept;   // the page still draws on the printer's context after the step
  int16_t progPart;
  int32_t max, value;
  std::u16string message;
};

// Two pages of 5 progress units each; each page moves the progress on.
struct TwoPages : cPrintable {
  std::vector<PageSeen> seen;
  bool Util_Get_Print_Job(uint32_t *, int16_t *aUnits, uint16_t *aList, uint16_t *aItem) override {
    *aUnits = 5;
    *aList = 100;
    *aItem = 2;
    return true;
  }
  int16_t Util_Get_NumPages() override { return 2; }
  bool Util_Print_Page(int16_t aPage, int32_t *, int32_t) override {
    cStatBar *bar = StatBar_Get();
    PageSeen s{aPage, false, bar->mProgPart, bar->mProg.mMax, bar->mProg.mValue, Part_Text(1)};
    const HDC dc = GrPort.mDC;
    StatBar_Set_Progress(5 * aPage);
    s.portKept = dc && GrPort.mDC == dc;
    seen.push_back(s);
    return true;
  }
};

}  // namespace

// The progress covers units x pages x copies and is gone after the job, on
// the path a printer's context takes, when the job runs whole and when the
// printable cancels it.
TEST_F(PrintFrame, JobOnAPrinterContextShowsItsProgressInTheStatusBar) {
  const struct {
    const char *name;
    int16_t copies;
    int32_t max;
    size_t pages;
  } cases[] = {{"one copy", 1, 10, 2}, {"two copies", 2, 20, 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    cPrintObj *obj = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
    ASSERT_NE(obj, nullptr);
    TwoPages doc;
    obj->mPrintDoc = &doc;
    PRINTDLGA rec{};
    rec.lStructSize = sizeof rec;
    rec.nFromPage = 1;
    rec.nToPage = 0xFFFF;
    rec.nCopies = WORD(c.copies);
    rec.hDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(rec.hDC, nullptr);
    uint32_t flags = 0;
    int16_t units = 0;
    uint16_t list = 0, item = 0;
    ASSERT_TRUE(doc.Util_Get_Print_Job(&flags, &units, &list, &item));
    PrintObj_Run_Job(obj, &rec, flags, units, list, item);
    ASSERT_EQ(doc.seen.size(), c.pages) << "the pages went through the device";
    for (const PageSeen &s : doc.seen) {
      SCOPED_TRACE("page " + std::to_string(s.page));
      EXPECT_TRUE(s.portKept) << "drawing the blocks gave the printer's port back";
      EXPECT_EQ(s.progPart, 2) << "the progress shows in the status bar's second part";
      EXPECT_EQ(s.max, c.max);
      EXPECT_EQ(s.message, u"Varnel") << "the job's message, string 2 of list 100";
    }
    EXPECT_EQ(doc.seen[1].value, 5) << "the printable moves the progress on";
    EXPECT_EQ(StatBar_Get()->mProgPart, 0) << "the job ended the progress";
    EXPECT_EQ(rec.hDC, nullptr) << "the device took the context";
    Disp_Obj(obj);
  }
}

namespace {

class cPrintframeWinCountWnd : public cUWnd {
 public:
  int mContentDraws = 0;
  void Wnd_Draw_Content() override {
    ++mContentDraws;
    cUWnd::Wnd_Draw_Content();
  }
};

// Counts the window's drawings when printing asks for the job, and prints
// nothing.
struct AsksForTheJob : cPrintable {
  cPrintframeWinCountWnd *wnd = nullptr;
  int drawsWhenAsked = -1;
  bool Util_Get_Print_Job(uint32_t *, int16_t *, uint16_t *, uint16_t *) override {
    drawsWhenAsked = wnd->mContentDraws;
    return false;
  }
};

}  // namespace

// The window behind the closed Print dialog is drawn before the job runs,
// not on the idle tick after it.
TEST_F(PrintFrame, WindowsBehindTheClosedDialogAreDrawnBeforeTheJob) {
  cPrintframeWinCountWnd *w = static_cast<cPrintframeWinCountWnd *>(Wnd_New(new cPrintframeWinCountWnd, WndKind_Bordered, 0, Rect{300, 300, 600, 500}, 0, 0));
  ASSERT_NE(w, nullptr);
  w->mDisposeOnClose = 0;
  Wnd_Create(w);
  PrintframeWin_Pump();
  // What the dialog covered is invalid when it has gone.
  InvalidateRect(w->mHWnd, nullptr, FALSE);
  const int before = w->mContentDraws;
  cPrintObj *obj = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
  ASSERT_NE(obj, nullptr);
  AsksForTheJob doc;
  doc.wnd = w;
  EXPECT_TRUE(PrintObj_Print(obj, &doc, false));
  PrStat_End();
  EXPECT_EQ(doc.drawsWhenAsked, before + 1) << "drawn once the dialog had gone, before the job";
  Disp_Obj(obj);
  Wnd_Close(w);
  Disp_Obj(w);
}
