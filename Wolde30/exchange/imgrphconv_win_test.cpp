// The picture export's source over a report view in a real window under
// Wine: the whole report and one printed page by area, into offscreen
// bitmaps and metafiles. Sizes are checked against the page's rectangles,
// the footer's ink and text against the areas that hold it, and the view
// and the drawing port against what they were before each picture.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "appwnd.h"
#include "formview.h"
#include "qorform.h"
#include "gr_testutil.h"
#include "grpict.h"
#include "grport.h"
#include "hdrftr.h"
#include "imgrphconv.h"
#include "msgloop.h"
#include "printobj.h"
#include "rpt_testkit.h"
#include "sre.h"
#include "sre_testkit.h"
#include "sreprint.h"
#include "tbxinput.h"
#include "te.h"
#include "uwnd.h"

namespace {

class PictApp : public UApp {};
PictApp gPictApp;

const Rect kPaper{-24, -24, 792, 1032};
const Rect kUsable{0, 0, 768, 1008};

void ImgrphconvWin_Pump() {
  while (UApp_Do_Msg(false)) {
  }
}

// A packed DIB drawn onto a 32-bit canvas of its size.
struct DibPicture {
  int mW = 0, mH = 0;
  std::unique_ptr<Canvas> mCanvas;
  explicit DibPicture(Hdl aDib) {
    auto *bi = reinterpret_cast<BITMAPINFO *>(aDib);
    const BITMAPINFOHEADER &h = bi->bmiHeader;
    mW = h.biWidth;
    mH = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    int colors = h.biClrUsed ? int(h.biClrUsed) : h.biBitCount <= 8 ? 1 << h.biBitCount : 0;
    const uint8_t *bits = reinterpret_cast<const uint8_t *>(aDib) + h.biSize + colors * 4 +
                          (h.biCompression == BI_BITFIELDS ? 12 : 0);
    mCanvas = std::make_unique<Canvas>(mW, mH, false);
    SetDIBitsToDevice(mCanvas->mDC, 0, 0, mW, mH, 0, 0, 0, mH, bits, bi, DIB_RGB_COLORS);
  }
  // Whether any pixel of the rows from aTop to aBottom is not white.
  bool Ink_In_Rows(int aTop, int aBottom) const {
    for (int y = aTop; y < aBottom; ++y)
      for (int x = 0; x < mW; ++x)
        if (mCanvas->Ink(x, y)) return true;
    return false;
  }
};

int CALLBACK Collect_Texts(HDC, HANDLETABLE *, const ENHMETARECORD *aRec, int, LPARAM aCtx) {
  if (aRec->iType != EMR_EXTTEXTOUTW) return 1;
  auto *t = reinterpret_cast<const EMREXTTEXTOUTW *>(aRec);
  const auto *chars = reinterpret_cast<const WCHAR *>(reinterpret_cast<const BYTE *>(aRec) + t->emrtext.offString);
  std::string s;
  for (DWORD i = 0; i < t->emrtext.nChars; ++i) s += char(chars[i]);
  reinterpret_cast<std::vector<std::string> *>(aCtx)->push_back(s);
  return 1;
}

// The texts an enhanced metafile's bits draw.
std::vector<std::string> Emf_Texts(Hdl aBits) {
  std::vector<std::string> texts;
  HENHMETAFILE emf = Gr_Bits_To_EMF(aBits);
  if (!emf) return texts;
  EnumEnhMetaFile(nullptr, emf, Collect_Texts, &texts, nullptr);
  DeleteEnhMetaFile(emf);
  return texts;
}
bool Has_Text(const std::vector<std::string> &aTexts, const std::string &aWant) {
  for (const auto &t : aTexts)
    if (t.find(aWant) != std::string::npos) return true;
  return false;
}

int Width(const Rect &r) { return r.right - r.left; }
int Height(const Rect &r) { return r.bottom - r.top; }

// The sample report of 60 tasks and 70 days in a small window, with a
// footer "Bridge footer" when asked, paginated in one-inch margins as the preview does.
struct ReportWnd {
  cDB *mDB = Cal_Sample_DB(57);
  cTestRpt *mRpt = New_Rpt(mDB, kTasks);
  cUWnd *mWnd = nullptr;
  cSRE *mView = nullptr;
  Rect mPage = PrintObj_Inset_Margins(kPaper, kUsable, wScreenPPI, wScreenPPI, 100, 100, 100, 100);
  std::unique_ptr<cSREPrint> mPrint;
  IMGrphConvPage mPageRec;

  explicit ReportWnd(bool aFooter) {
    Fix_Sample_Rpt(mRpt, mDB, 60, 70);
    if (aFooter) {
      cHdrFtr *h = HdrFtr_Finish_New(new cHdrFtr(mRpt));
      h->mShowHeader = 0;
      HdrFtrItem item = HdrFtr_Make_Item(1, HFItem_Static, nullptr);
      h->HdrFtr_Set_Item_At(item, 1, true, new cStr("Bridge footer"));
      mRpt->HdrFtr = h;
    }
    mRpt->CurPrtFmt = 0;
    mRpt->PrtFmts[0] = {};
    mRpt->PrtFmts[0].Margins = {100, 100, 100, 100};
    mWnd = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{40, 40, 440, 240}, 0, 0));
    mWnd->mDisposeOnClose = 0;
    mView = SRE_New(SRpt_New_SRE(mRpt), Rect{0, 0, 0, 0}, mDB, mRpt, 7);
    mWnd->UWnd_Insert_Util(mView, 7, 0);
    mView->Util_Set_Wnd(mWnd);
    Wnd_Create(mWnd);
    ImgrphconvWin_Pump();
    mPrint = std::make_unique<cSREPrint>(mView, kPaper, kUsable, mPage);
    uint32_t flags = 0;
    int16_t units = 0;
    mPrint->Util_Get_Print_Job(&flags, &units, nullptr, nullptr);
    mPageRec = IMGrphConvPage{kPaper, 1, mPrint.get()};
  }
  ~ReportWnd() {
    mView->SRE_Dispose_PgBrkTbls();
    Wnd_Close(mWnd);
    Disp_Obj(mWnd);
    Disp_Obj(mDB);
  }
  // The view's rectangle on page aPage as printing lays it out; the view
  // is laid out for its window again afterwards.
  Rect Page_View_Rect(int16_t aPage) {
    Rect vr{};
    mView->SRE_Setup_Print_Page(kPaper, &vr, SREDraw_Printer | 0x100u, aPage);
    mView->SRE_Layout(true, true);
    return vr;
  }
};

class PictSource : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gPictApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    TE_Win_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    UApp_Install(&gPictApp);
    Wnd_Install_Objects();
    Util_Install_KeyRoute();
    CurUtil = nullptr;
    ImgrphconvWin_Pump();
  }
  void TearDown() override {
    Gr_Release_Port();
    ImgrphconvWin_Pump();
  }
};

// Each area's bitmap has the size of its rectangle grown by one; the
// page items' and the paper's hold the footer's ink below the grid area,
// the paper's nothing above it (no header). After every picture the view is back on its window layout
// and the port is the one before.
TEST_F(PictSource, PageBitmapsByArea) {
  ReportWnd w(true);
  const Rect vr = w.Page_View_Rect(1);
  const Rect screen = w.mView->ViewRect;
  cIMGrphConvSource src(w.mView, nullptr, &w.mPageRec);
  ASSERT_TRUE(src.GrphConv_Has_Page());
  EXPECT_TRUE(src.GrphConv_Supports_HdrFtr());
  Rect body{};
  static_cast<cHdrFtr *>(w.mRpt->HdrFtr)->HdrFtr_Get_Area(kPaper, kUsable, w.mPage, &body);
  struct Case {
    int16_t mArea;
    Rect mWant;
  } cases[] = {
      {GrphContent_Doc, vr},
      {GrphContent_DocItems, Rect{std::min(body.left, vr.left), std::min(body.top, vr.top),
                                  std::max(body.right, vr.right), std::max(body.bottom, vr.bottom)}},
      {GrphContent_DocPaper, kPaper},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mArea);
    const HDC port = GrPort.mDC;
    Rect got{};
    Hdl dib = src.GrphConv_Get_Page_DIBMapHdl(c.mArea, &got);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(Width(got), Width(c.mWant) + 1);
    EXPECT_EQ(Height(got), Height(c.mWant) + 1);
    EXPECT_EQ(got.left, c.mWant.left);
    EXPECT_EQ(got.top, c.mWant.top);
    DibPicture pic(dib);
    EXPECT_EQ(pic.mW, Width(got));
    EXPECT_EQ(pic.mH, Height(got));
    EXPECT_GT(pic.mCanvas->Count_Ink(), 100);   // the grid is drawn
    // The footer stands below the page's grid area, within the body.
    if (c.mArea != GrphContent_Doc) EXPECT_TRUE(pic.Ink_In_Rows(w.mPage.bottom + 2 - got.top, pic.mH));
    if (c.mArea == GrphContent_DocPaper) EXPECT_FALSE(pic.Ink_In_Rows(0, w.mPage.top - kPaper.top - 1));
    Gr_DIB_Free(dib);
    EXPECT_TRUE(Rect_Is_Equal(w.mView->ViewRect, screen));
    EXPECT_EQ(GrPort.mDC, port);
    EXPECT_NE(w.mView->hPgBrkTbl, nullptr);   // the preview's pages stay
  }
}

// A page's metafile: the paper's holds the footer, the grid area's does
// not; another page shows other lines.
TEST_F(PictSource, PageMetafilesByArea) {
  ReportWnd w(true);
  ASSERT_GE(w.mView->SRE_Get_NumPrintPages(), 2);
  cIMGrphConvSource src(w.mView, nullptr, &w.mPageRec);
  Rect r{};
  Hdl paper = src.GrphConv_Get_Page_PicHdl(GrphContent_DocPaper, &r, true);
  ASSERT_NE(paper, nullptr);
  const std::vector<std::string> first = Emf_Texts(paper);
  EXPECT_TRUE(Has_Text(first, "Bridge footer"));
  EXPECT_TRUE(Has_Text(first, "Piers"));
  Gr_Bits_Free(paper);
  Hdl grid = src.GrphConv_Get_Page_PicHdl(GrphContent_Doc, &r, true);
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(Has_Text(Emf_Texts(grid), "Bridge footer"));
  EXPECT_TRUE(Has_Text(Emf_Texts(grid), "Piers"));
  Gr_Bits_Free(grid);
  Hdl wmf = src.GrphConv_Get_Page_PicHdl(GrphContent_DocItems, &r, false);
  ASSERT_NE(wmf, nullptr);
  EXPECT_GT(Gr_Bits_Size(wmf), Pict_Bits_Head);
  HMETAFILE m = Gr_Bits_To_WMF(wmf);
  EXPECT_NE(m, nullptr);
  if (m) DeleteMetaFile(m);
  Gr_Bits_Free(wmf);

  IMGrphConvPage last{kPaper, int16_t(w.mView->SRE_Get_NumPrintPages()), w.mPrint.get()};
  cIMGrphConvSource src2(w.mView, nullptr, &last);
  Hdl other = src2.GrphConv_Get_Page_PicHdl(GrphContent_DocPaper, &r, true);
  ASSERT_NE(other, nullptr);
  const std::vector<std::string> texts = Emf_Texts(other);
  EXPECT_TRUE(Has_Text(texts, "Bridge footer"));
  EXPECT_NE(texts, first);
  EXPECT_FALSE(Has_Text(texts, "Piers"));
  Gr_Bits_Free(other);
}

// Without a header/footer the paper's page has no ink below the body; a
// page the pagination does not hold gives no picture.
TEST_F(PictSource, PageWithoutFooterAndPastTheLast) {
  ReportWnd w(false);
  cIMGrphConvSource src(w.mView, nullptr, &w.mPageRec);
  Rect r{};
  Hdl dib = src.GrphConv_Get_Page_DIBMapHdl(GrphContent_DocPaper, &r);
  ASSERT_NE(dib, nullptr);
  DibPicture pic(dib);
  EXPECT_FALSE(pic.Ink_In_Rows(w.mPage.bottom - kPaper.top + 2, pic.mH));
  Gr_DIB_Free(dib);
  IMGrphConvPage past{kPaper, int16_t(w.mView->SRE_Get_NumPrintPages() + 1), w.mPrint.get()};
  cIMGrphConvSource beyond(w.mView, nullptr, &past);
  EXPECT_EQ(beyond.GrphConv_Get_Page_DIBMapHdl(GrphContent_DocPaper, &r), nullptr);
}

// Without a page the page pictures are none; the whole report is larger
// than its window and holds its last line.
TEST_F(PictSource, WholeReportWithoutPage) {
  ReportWnd w(true);
  const Rect screen = w.mView->ViewRect;
  cIMGrphConvSource src(w.mView, nullptr, nullptr);
  EXPECT_FALSE(src.GrphConv_Has_Page());
  Rect r{};
  EXPECT_EQ(src.GrphConv_Get_Page_DIBMapHdl(GrphContent_DocPaper, &r), nullptr);
  EXPECT_EQ(src.GrphConv_Get_Page_PicHdl(GrphContent_DocPaper, &r, true), nullptr);
  Hdl emf = src.GrphConv_Get_Doc_PictHdl(&r, true);
  ASSERT_NE(emf, nullptr);
  EXPECT_GT(Height(r), Height(screen));
  EXPECT_TRUE(Has_Text(Emf_Texts(emf), "Task 60"));
  Gr_Bits_Free(emf);
  Hdl dib = src.GrphConv_Get_Doc_DIBMapHdl(&r);
  ASSERT_NE(dib, nullptr);
  DibPicture pic(dib);
  EXPECT_EQ(pic.mW, Width(r));
  EXPECT_EQ(pic.mH, Height(r));
  Gr_DIB_Free(dib);
  EXPECT_TRUE(Rect_Is_Equal(w.mView->ViewRect, screen));
}

// A form shown in the report's place: the whole picture is the form at its
// own size with its rectangle drawn, header and footer items are not
// offered; the page's first area is the form alone, the paper's the sheet.
TEST_F(PictSource, FormWholeAndOnItsPaper) {
  cQorForm *form = QorForm_New(new cQorForm, nullptr);
  ASSERT_NE(form, nullptr);
  form->Width = 200;
  form->Height = 120;
  cFormCtrl *box = form->QorForm_New_Ctrl(Ctrl_Rect);
  box->Ctrl_Set_Rect(Rect{20, 20, 120, 80});
  form->QorForm_Add_Ctrl(box, 0);
  cFormView *view = FormView_New(new cFormView, form, Rect{0, 0, 0, 0}, 1);
  ASSERT_NE(view, nullptr);
  {
    cIMGrphConvSource whole(nullptr, view, nullptr);
    EXPECT_FALSE(whole.GrphConv_Supports_HdrFtr());
    Rect r{};
    Hdl dib = whole.GrphConv_Get_Doc_DIBMapHdl(&r);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(Width(r), 201);
    EXPECT_EQ(Height(r), 121);
    DibPicture pic(dib);
    EXPECT_EQ(pic.mW, 201);
    RECT ink = pic.mCanvas->Ink_Box();
    EXPECT_LE(ink.left, 20);
    EXPECT_GE(ink.right, 120);
    Gr_DIB_Free(dib);
    Hdl emf = whole.GrphConv_Get_Doc_PictHdl(&r, true);
    ASSERT_NE(emf, nullptr);
    Gr_Bits_Free(emf);

    IMGrphConvPage page{kPaper, 1, nullptr};
    cIMGrphConvSource paged(nullptr, view, &page);
    Hdl one = paged.GrphConv_Get_Page_DIBMapHdl(GrphContent_Doc, &r);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(Width(r), 201);
    Gr_DIB_Free(one);
    // On its paper: the sheet the form's print object gives, the form on it.
    Rect paper{}, usable{}, sheet{};
    ASSERT_TRUE(form->QorForm_Get_Page_Rects(&paper, &usable, &sheet));
    Hdl onPaper = paged.GrphConv_Get_Page_DIBMapHdl(GrphContent_DocPaper, &r);
    ASSERT_NE(onPaper, nullptr);
    EXPECT_EQ(Width(r), Width(paper) + 1);
    EXPECT_EQ(Height(r), Height(paper) + 1);
    DibPicture sheetPic(onPaper);
    EXPECT_GT(sheetPic.mCanvas->Count_Ink(), 100);
    Gr_DIB_Free(onPaper);
  }
  Disp_Obj(view);
  Disp_Obj(form);
}

}  // namespace
