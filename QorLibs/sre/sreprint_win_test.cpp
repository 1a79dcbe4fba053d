// The report printed under Wine without a printer: the sample report
// paginated across first into six sheets and printed through the job loop
// onto enhanced-metafile pages. Each page holds the cell texts its
// page-break records name and no other line's, its ink inside its margins
// but for the footer "Page n of 6", and only hairline pens. The print
// format's flag word chooses a Wall Chart's one enlarged sheet and the
// pages' order. A Wall Chart sheet, a printed page and the page view of the
// pages are kept as PNGs among the test outputs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "appwnd.h"
#include "gr_testutil.h"
#include "grport.h"
#include "hdrftr.h"
#include "imgcodec.h"
#include "msgloop.h"
#include "pngwrite.h"
#include "printobj.h"
#include "printobjw.h"
#include "rpt_testkit.h"
#include "sre_testkit.h"
#include "srepgview.h"
#include "sreprint.h"
#include "tbxinput.h"
#include "te.h"
#include "uwnd.h"

namespace {

const Rect kPaper{-24, -24, 792, 1032};
const Rect kUsable{0, 0, 768, 1008};

// Each page a metafile recorded through the printer port.
struct EmfPages : cPrintDevice {
  std::vector<HENHMETAFILE> pages;
  HDC dc = nullptr;
  int32_t progressMax = -1;   // the range the job showed
  int progressEnds = 0;
  void PD_Progress(bool aShow, int32_t aMax, uint16_t, uint16_t) override {
    if (aShow) progressMax = aMax;
    else ++progressEnds;
  }
  int32_t PD_Start_Doc() override { return 1; }
  void PD_Start_Page() override {
    dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    Gr_Set_Port_Printer(dc, nullptr);
    Gr_Scale_For_Print();
  }
  int32_t PD_End_Page() override {
    Gr_Release_Port();
    pages.push_back(CloseEnhMetaFile(dc));
    dc = nullptr;
    return 1;
  }
  void PD_End_Doc() override {}
  void PD_Abort_Doc() override {}
  void PD_Release() override {}
  ~EmfPages() override {
    for (HENHMETAFILE m : pages) DeleteEnhMetaFile(m);
  }
};

// What a page's records hold: its texts and the widths of its pens.
struct PageRecs {
  std::vector<std::string> texts;
  std::vector<int32_t> penWths;
  bool Has(const std::string &s) const {
    for (const auto &t : texts)
      if (t == s) return true;
    return false;
  }
};

int CALLBACK Collect(HDC, HANDLETABLE *, const ENHMETARECORD *aRec, int, LPARAM aCtx) {
  auto *out = reinterpret_cast<PageRecs *>(aCtx);
  if (aRec->iType == EMR_EXTTEXTOUTW) {
    auto *t = reinterpret_cast<const EMREXTTEXTOUTW *>(aRec);
    const auto *chars = reinterpret_cast<const WCHAR *>(reinterpret_cast<const BYTE *>(aRec) + t->emrtext.offString);
    std::string s;
    for (DWORD i = 0; i < t->emrtext.nChars; ++i) s += char(chars[i]);
    out->texts.push_back(s);
  } else if (aRec->iType == EMR_CREATEPEN) {
    out->penWths.push_back(reinterpret_cast<const EMRCREATEPEN *>(aRec)->lopn.lopnWidth.x);
  } else if (aRec->iType == EMR_EXTCREATEPEN) {
    out->penWths.push_back(int32_t(reinterpret_cast<const EMREXTCREATEPEN *>(aRec)->elp.elpWidth));
  }
  return 1;
}

PageRecs Recs_Of(HENHMETAFILE aPage) {
  PageRecs r;
  EnumEnhMetaFile(nullptr, aPage, Collect, &r, nullptr);
  return r;
}

// The page played at its real size onto white paper; x, y are paper pixels.
void Play(HENHMETAFILE aPage, Canvas &aC, const Rect &aPaper = kPaper) {
  ENHMETAHEADER h{};
  GetEnhMetaFileHeader(aPage, sizeof h, &h);
  RECT r{h.rclBounds.left - aPaper.left, h.rclBounds.top - aPaper.top, h.rclBounds.right - aPaper.left + 1,
         h.rclBounds.bottom - aPaper.top + 1};
  PlayEnhMetaFile(aC.mDC, aPage, &r);
}

int32_t SreprintWin_Row_Of(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  auto *c = static_cast<Canvas *>(aCtx);
  for (int x = 0; x < c->mW && 3 * x + 2 < aBytes; ++x) {
    uint32_t p = c->At(x, aRow);
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

void SreprintWin_Save_Png(Canvas &aCanvas, const char *aName) {
  ImgHeader hdr;
  hdr.mWidth = aCanvas.mW;
  hdr.mHeight = aCanvas.mH;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, SreprintWin_Row_Of, &aCanvas, &out), 0);
  const char *dir = getenv("VARNEL_TEST_OUT");
  std::string path = (dir && *dir ? std::string(dir) + "/" : std::string()) + aName;
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), f), out.Size());
  fclose(f);
}

// A view that keeps the progress values its drawing shows.
struct ProgressView : cSREDraw {
  std::vector<int32_t> shown;
  void SRE_Show_Progress(int32_t aValue) override { shown.push_back(aValue); }
};

// The sample report of 60 tasks and 70 days with a footer "Page n of m",
// printed in one-inch margins, its title column repeated on every sheet.
struct Printed {
  cDB *db = Cal_Sample_DB(57);
  cTestRpt *rpt = New_Rpt(db, kTasks);
  ProgressView view;
  Rect page = PrintObj_Inset_Margins(kPaper, kUsable, wScreenPPI, wScreenPPI, 100, 100, 100, 100);
  cSREPrint print{&view, kPaper, kUsable, page};
  Printed() {
    Fix_Sample_Rpt(rpt, db, 60, 70);
    rpt->ShadePat = 22;
    rpt->ShadeAllNonWork = 1;
    view.Rpt = rpt;
    rpt->SRpt_Add_SRE(&view);
    cHdrFtr *h = HdrFtr_Finish_New(new cHdrFtr(rpt));
    h->mShowHeader = 0;
    HdrFtrItem item = HdrFtr_Make_Item(1, HFItem_Var, nullptr);
    h->HdrFtr_Set_Item_At(item, 1, true, new cStr("\"Page \" + [Page Number] + \" of \" + [Total Pages]"));
    rpt->HdrFtr = h;
    rpt->CurPrtFmt = 0;
    PrtFmt &f = rpt->PrtFmts[0];
    f = {};
    f.Margins = {100, 100, 100, 100};
    f.RepeatLLckCols = 1;
    f.RepeatTopHdgs = 1;
  }
  ~Printed() {
    rpt->SRpt_Remove_SRE(&view);
    view.SRE_Dispose_PgBrkTbls();
    view.Rpt = nullptr;
    Disp_Obj(rpt);
    Disp_Obj(db);
  }
  // The value of a line's base-file cell as the drawing shows it.
  std::string Value(int32_t aLine, int32_t aViewCol) {
    int32_t pos = 0;
    if (rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return "";
    ColRec *c = rpt->SRpt_Get_Col(pos);
    if (!c || c->FileID != kTasks) return "";
    return Get_Text(db, kTasks, kTasks, c->FldID, view.SRE_Get_RecID(aLine));
  }
};

class SreprintWin_TestApp : public UApp {};
SreprintWin_TestApp gSreprintWinTestApp;

class SREPrint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gSreprintWinTestApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Toolbox_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    UApp_Install(&gSreprintWinTestApp);
    Wnd_Install_Objects();
    Gr_Init_Screen_Res();
    TE_Win_Init();
    cSREDraw::SRE_SysFlags = 1u << 5;
  }
};

TEST_F(SREPrint, SixPagesThroughTheJobAcrossFirst) {
  Printed p;
  EmfPages dev;
  PrintJobSetup setup{0, 0, 1, false, 0, 0, 0, 0};
  ASSERT_TRUE(p.print.Util_Get_Print_Job(&setup.mFlags, &setup.mUnits, &setup.mMsgList, &setup.mMsgItem));
  ASSERT_EQ(PrintJob_Run(&p.print, &dev, setup), 0);
  cSREDraw &v = p.view;
  ASSERT_EQ(v.AlertCount, 0) << v.LastAlert;
  ASSERT_EQ(v.hPgBrkTbl->mNumLines, 3) << "sheets across";
  ASSERT_EQ(v.vPgBrkTbl->mNumLines, 2) << "sheets down";
  ASSERT_EQ(dev.pages.size(), 6u);
  // The progress runs once over the whole job, step by step.
  EXPECT_EQ(dev.progressMax, 6 * SREPrint_Page_Units);
  EXPECT_EQ(dev.progressEnds, 1);
  std::vector<int32_t> steps(size_t(6 * SREPrint_Page_Units));
  for (size_t i = 0; i < steps.size(); ++i) steps[i] = int32_t(i + 1);
  EXPECT_EQ(p.view.shown, steps);
  for (int16_t pg = 1; pg <= 6; ++pg) {
    std::string what = "page " + std::to_string(pg);
    PageRecs recs = Recs_Of(dev.pages[size_t(pg - 1)]);
    EXPECT_TRUE(recs.Has("Page " + std::to_string(pg) + " of 6")) << what;
    // Across first: pages 1-3 hold the first sheet's lines, 4-6 the rest,
    // each page of a row its own columns.
    HViewRec h;
    VViewRec vv;
    v.hPgBrkTbl->VLT_Get_Line((pg - 1) % 3 + 1, &h);
    v.vPgBrkTbl->VLT_Get_Line((pg - 1) / 3 + 1, &vv);
    int named = 0;
    for (int32_t line = vv.Lines.TopLine; line <= vv.Lines.BotLine; ++line) {
      for (const ColBand *b : {&h.LLck, &h.Scrl, &h.RLck}) {
        if (!b->Shown) continue;
        for (int32_t c = b->FirstCol; c <= b->LastCol; ++c) {
          std::string s = p.Value(line, c);
          if (s.empty()) continue;
          EXPECT_TRUE(recs.Has(s)) << what << ": line " << line << " column " << c << " " << s;
          ++named;
        }
      }
    }
    EXPECT_GE(named, 19) << what << ": the second row of sheets holds the last 19 lines";
    // A line of the other row of sheets is not on this page.
    int32_t other = pg <= 3 ? vv.Lines.BotLine + 1 : vv.Lines.TopLine - 1;
    EXPECT_FALSE(recs.Has(p.Value(other, 1))) << what << ": line " << other;
    // The Hours column is on the first sheet of each row only.
    EXPECT_EQ(recs.Has("Hours"), pg % 3 == 1) << what;
    // Hairline pens only.
    ASSERT_FALSE(recs.penWths.empty()) << what;
    for (int32_t w : recs.penWths) EXPECT_LE(w, 1) << what;
    // Ink inside the margins, the footer below them.
    Canvas c(kPaper.right - kPaper.left, kPaper.bottom - kPaper.top);
    Play(dev.pages[size_t(pg - 1)], c);
    RECT ink = c.Ink_Box();
    Rect m = p.page;
    EXPECT_GE(ink.left, m.left - kPaper.left) << what;
    EXPECT_GE(ink.top, m.top - kPaper.top) << what;
    EXPECT_LE(ink.right, m.right - kPaper.left + 1) << what;
    int inkBelow = 0, inkInFooter = 0;
    for (int y = m.bottom - kPaper.top + 1; y < c.mH; ++y)
      for (int x = 0; x < c.mW; ++x) (x >= m.left - kPaper.left && x < m.right - kPaper.left ? inkInFooter : inkBelow) += c.Ink(x, y);
    EXPECT_GT(inkInFooter, 20) << what << ": the footer";
    EXPECT_EQ(inkBelow, 0) << what;
    if (pg == 2) SreprintWin_Save_Png(c, "sre_printed_page2.png");
  }
}

// A Wall Chart laid out on one enlarged sheet prints the whole report on it.
TEST_F(SREPrint, WallChartSheet) {
  Printed p;
  p.rpt->CurPrtFmt = 1;
  PrtFmt &f = p.rpt->PrtFmts[1];
  f = {};
  f.PrtFmtType = 1;
  f.Margins = {50, 50, 50, 50};
  f.PrtFlags = 0x1800;   // the Wall Chart's own default: one sheet
  EmfPages dev;
  PrintJobSetup setup{0, 0, 1, false, 0, 0, 0, 0};
  ASSERT_TRUE(p.print.Util_Get_Print_Job(&setup.mFlags, &setup.mUnits, &setup.mMsgList, &setup.mMsgItem));
  EXPECT_EQ(p.print.Util_Get_NumPages(), 1);
  ASSERT_EQ(PrintJob_Run(&p.print, &dev, setup), 0);
  ASSERT_EQ(dev.pages.size(), 1u);
  EXPECT_EQ(p.view.vView.Lines.BotLine, 60) << "every line on the sheet";
  EXPECT_EQ(p.view.hView.Scrl.LastCol, p.view.NumViewCols) << "every column on the sheet";
  PageRecs recs = Recs_Of(dev.pages[0]);
  EXPECT_TRUE(recs.Has("Task 60"));
  EXPECT_TRUE(recs.Has("Notes"));
  Rect paper = p.view.PaperRect;
  EXPECT_GT(paper.right - paper.left, kPaper.right - kPaper.left) << "the sheet is enlarged";
  Canvas c(paper.right - paper.left + 1, paper.bottom - paper.top + 1);
  Play(dev.pages[0], c, paper);
  EXPECT_GT(c.Count_Ink(), 5000);
  SreprintWin_Save_Png(c, "sre_wallchart.png");
}

// The current format's flag word decides the job: its one-sheet bit lays a
// Wall Chart out on one enlarged sheet (and nothing else), "Print Back to
// Front" sends the last page first.
TEST_F(SREPrint, FormatFlagsDecideTheSheetsAndTheirOrder) {
  struct Case {
    int16_t fmt;
    uint16_t flags;
    int pages;   // 0: more than one
    bool reverse;
  } cases[] = {
      {1, 0x1800, 1, false},   // Wall Chart on one sheet
      {1, 0x1000, 0, false},   // Wall Chart on sheets to be joined
      {1, 0x1804, 1, true},
      {0, 0x1003, 6, false},   // Standard
      {0, 0x1803, 6, false},   // the one-sheet bit means nothing here
      {0, 0x1007, 6, true},    // Standard, back to front
  };
  for (const Case &c : cases) {
    Printed p;
    p.rpt->CurPrtFmt = c.fmt;
    PrtFmt &f = p.rpt->PrtFmts[c.fmt];
    f = {};
    f.PrtFmtType = c.fmt;
    f.Margins = {100, 100, 100, 100};
    f.PrtFlags = c.flags;
    std::string what = "format " + std::to_string(c.fmt) + " flags " + std::to_string(c.flags);
    EmfPages dev;
    PrintJobSetup setup{0, 0, 1, false, 0, 0, 0, 0};
    ASSERT_TRUE(p.print.Util_Get_Print_Job(&setup.mFlags, &setup.mUnits, &setup.mMsgList, &setup.mMsgItem)) << what;
    EXPECT_EQ((setup.mFlags & PrintJob_Reverse) != 0, c.reverse) << what;
    ASSERT_EQ(PrintJob_Run(&p.print, &dev, setup), 0) << what;
    const int n = p.print.Util_Get_NumPages();
    if (c.pages) EXPECT_EQ(n, c.pages) << what;
    else EXPECT_GT(n, 1) << what;
    ASSERT_EQ(dev.pages.size(), size_t(n)) << what;
    // The footer names each page: the first out is the last when reversed.
    for (int i = 0; i < n; ++i) {
      const int pg = c.reverse ? n - i : i + 1;
      EXPECT_TRUE(Recs_Of(dev.pages[size_t(i)]).Has("Page " + std::to_string(pg) + " of " + std::to_string(n)))
          << what << ": sheet " << i + 1 << " out";
    }
  }
}

// The pages in the page view, in a shown window, kept as a picture.
TEST_F(SREPrint, PagesInThePageView) {
  Printed p;
  uint32_t flags = 0;
  int16_t units = 0;
  uint16_t list = 0, item = 0;
  ASSERT_TRUE(p.print.Util_Get_Print_Job(&flags, &units, &list, &item));
  cSREPgView *pv = SREPgView_New(new cSREPgView, &p.print, 1);
  ASSERT_NE(pv, nullptr);
  EXPECT_EQ(pv->PgView_Get_NumPages(), 6);
  auto *w = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{30, 30, 830, 670}, 0, 0));
  w->mDisposeOnClose = 0;
  w->UWnd_Add_Util(pv, 1);
  Wnd_Create(w);
  ASSERT_NE(w->mHWnd, nullptr);
  pv->PgView_Set_Page(5);
  w->Wnd_Set_Port();
  w->Wnd_Draw_Update();
  for (int i = 0; i < 20; ++i)
    while (UApp_Do_Msg(false)) {
    }
  EXPECT_EQ(p.view.PrtPageNum, 5) << "the view drew page 5";
  RECT cr;
  GetClientRect(w->mHWnd, &cr);
  Canvas shot(cr.right, cr.bottom);
  HDC dc = GetDC(w->mHWnd);
  BitBlt(shot.mDC, 0, 0, cr.right, cr.bottom, dc, 0, 0, SRCCOPY);
  ReleaseDC(w->mHWnd, dc);
  EXPECT_GT(shot.Count_Ink(), 1000);
  SreprintWin_Save_Png(shot, "sre_pageview.png");
  Gr_Release_Port();
  Wnd_Close(w);
  Disp_Obj(w);
}

}  // namespace
