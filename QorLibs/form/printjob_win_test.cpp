// Printing on Windows without a printer: a three-page sample printed
// through the job loop onto enhanced-metafile pages that stand in for the
// printer's pages (same port, same print scaling). Each page's texts are
// read back from its records and its ink is checked against the margins;
// the pages are saved side by side as a PNG among the test outputs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gr_testutil.h"
#include "grport.h"
#include "hdrftr.h"
#include "imgcodec.h"
#include "pngwrite.h"
#include "printobjw.h"
#include "srpt.h"
#include "swap.h"
#include "te.h"

namespace {

const Rect kPaper{-24, -24, 792, 1032};
const Rect kUsable{0, 0, 768, 1008};

// Each page a metafile recorded through the printer port.
struct EmfPages : cPrintDevice {
  std::vector<HENHMETAFILE> pages;
  HDC dc = nullptr;
  bool released = false;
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
  void PD_Release() override { released = true; }
  ~EmfPages() override {
    for (HENHMETAFILE m : pages) DeleteEnhMetaFile(m);
  }
};

// A report view that says which page is printed.
struct PageView : cSRptView {
  int16_t page = 0, pages = 0;
  int16_t SRptView_Get_PrintPage() override { return page; }
  int16_t SRptView_Get_NumPrintPages() override { return pages; }
};

// The sample page inside one-inch margins, with a header and a footer.
struct PrintjobWin_Sample : cPrintable {
  PageView view;
  cSRpt *rpt = nullptr;
  cHdrFtr *hf = nullptr;
  PrintjobWin_Sample() {
    cStr name("Site Diary");
    rpt = SRpt_Finish_New(new cSRpt, &name, nullptr, 1);
    rpt->SRpt_Add_SRE(&view);
    hf = HdrFtr_Finish_New(new cHdrFtr(rpt));
    HdrFtrItem title = HdrFtr_Make_Item(0, HFItem_Static, nullptr);
    hf->HdrFtr_Set_Item_At(title, 1, false, new cStr("Varnel Sample"));
    HdrFtrItem page = HdrFtr_Make_Item(1, HFItem_Static, nullptr);
    hf->HdrFtr_Set_Item_At(page, 1, true, new cStr("=\"Page \" + [Page Number] + \" of \" + [Total Pages]"));
    view.pages = 3;
  }
  ~PrintjobWin_Sample() override {
    rpt->SRpt_Remove_SRE(&view);
    Disp_Obj(hf);
    Disp_Obj(rpt);
  }
  int16_t Util_Get_NumPages() override { return 3; }
  bool Util_Print_Page(int16_t aPage, int32_t *, int32_t) override {
    view.page = aPage;
    Rect content = PrintObj_Inset_Margins(kPaper, kUsable, wScreenPPI, wScreenPPI, 100, 100, 100, 100);
    PrintObj_Draw_Sample_Page(aPage, kPaper, kUsable);
    hf->HdrFtr_Draw(kPaper, kUsable, content);
    return true;
  }
};

struct PageText {
  std::vector<std::string> texts;
};

int CALLBACK Collect(HDC, HANDLETABLE *, const ENHMETARECORD *aRec, int, LPARAM aCtx) {
  auto *out = reinterpret_cast<PageText *>(aCtx);
  if (aRec->iType == EMR_EXTTEXTOUTW) {
    auto *t = reinterpret_cast<const EMREXTTEXTOUTW *>(aRec);
    const auto *chars = reinterpret_cast<const WCHAR *>(reinterpret_cast<const BYTE *>(aRec) + t->emrtext.offString);
    std::string s;
    for (DWORD i = 0; i < t->emrtext.nChars; ++i) s += char(chars[i]);
    out->texts.push_back(s);
  } else if (aRec->iType == EMR_EXTTEXTOUTA) {
    auto *t = reinterpret_cast<const EMREXTTEXTOUTA *>(aRec);
    const char *chars = reinterpret_cast<const char *>(aRec) + t->emrtext.offString;
    out->texts.push_back(std::string(chars, t->emrtext.nChars));
  }
  return 1;
}

bool Has(const PageText &p, const std::string &s) {
  for (const auto &t : p.texts)
    if (t.find(s) != std::string::npos) return true;
  return false;
}

// The page played at its real size onto white paper; x, y are paper pixels.
void Play(HENHMETAFILE aPage, Canvas &aC) {
  ENHMETAHEADER h{};
  GetEnhMetaFileHeader(aPage, sizeof h, &h);
  // The recording's bounds in page units; the paper's top-left is -24, -24.
  RECT r{h.rclBounds.left + 24, h.rclBounds.top + 24, h.rclBounds.right + 25, h.rclBounds.bottom + 25};
  PlayEnhMetaFile(aC.mDC, aPage, &r);
}

struct Strip {
  std::vector<Canvas *> pages;
};

int32_t PrintjobWin_Row_Of(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  auto *s = static_cast<Strip *>(aCtx);
  int w = s->pages[0]->mW;
  for (int x = 0; x < w * int(s->pages.size()) && 3 * x + 2 < aBytes; ++x) {
    uint32_t p = s->pages[size_t(x / w)]->At(x % w, aRow);
    if (x % w == 0) p = 0x808080;   // a grey line between the sheets
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

TEST(PrintJobWin, ThreePagesOnMetafilePages) {
  TE_Win_Init();
  PrintjobWin_Sample doc;
  EmfPages dev;
  PrintJobSetup setup{1, int16_t(0xFFFF), 1, false, 0, 0, 0, 0};
  ASSERT_EQ(PrintJob_Run(&doc, &dev, setup), 0);
  EXPECT_TRUE(dev.released);
  ASSERT_EQ(dev.pages.size(), 3u);

  const int W = 816, H = 1056;   // US Letter at 96 pixels per inch
  std::vector<Canvas *> sheets;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    PageText text;
    EnumEnhMetaFile(nullptr, dev.pages[size_t(i)], Collect, &text, nullptr);
    std::string n = std::to_string(i + 1);
    EXPECT_TRUE(Has(text, "Page Number:  " + n)) << "the sample page's own text";
    EXPECT_TRUE(Has(text, "Varnel Sample")) << "the header";
    EXPECT_TRUE(Has(text, "Page " + n + " of 3")) << "the footer";

    auto *c = new Canvas(W, H, false);
    Play(dev.pages[size_t(i)], *c);
    RECT ink = c->Ink_Box();
    // Everything lies inside the printable area; the body inside the
    // one-inch margins, the header and footer within half an inch of the
    // paper's edges.
    EXPECT_GE(ink.left, 96);
    EXPECT_LE(ink.right, W - 96 + 1);   // the frame's pen straddles the margin
    EXPECT_GE(ink.top, 48);
    EXPECT_LE(ink.bottom, H - 48);
    int body = 0, outside = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (!c->Ink(x, y)) continue;
        bool inBody = x >= 96 && x <= W - 96 && y >= 96 && y <= H - 96;
        bool inBands = y < 96 + 1 || y >= H - 96 - 1;
        body += inBody;
        outside += !inBody && !inBands;
      }
    EXPECT_GT(body, 2000) << "the frame, shapes and lines of the sample";
    EXPECT_EQ(outside, 0) << "nothing beside the margins";
    sheets.push_back(c);
  }

  ImgHeader hdr;
  hdr.mWidth = W * 3;
  hdr.mHeight = H;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  Strip strip{sheets};
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, PrintjobWin_Row_Of, &strip, &out), 0);
  const char *dir = getenv("VARNEL_TEST_OUT");
  std::string path = (dir && *dir ? std::string(dir) + "/" : std::string()) + "print_three_pages.png";
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), f), out.Size());
  fclose(f);
  for (Canvas *c : sheets) delete c;
}

// A printer context on a job whose printable has no pages, or whose print
// object holds no printable, is still deleted.
TEST(PrintJobWin, PrinterContextIsDeletedWithoutPages) {
  struct NoPages : cPrintable {
    int16_t Util_Get_NumPages() override { return 0; }
  } none;
  cPrintObj *obj = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
  ASSERT_NE(obj, nullptr);
  for (cPrintable *doc : {static_cast<cPrintable *>(&none), static_cast<cPrintable *>(nullptr)}) {
    obj->mPrintDoc = doc;
    PRINTDLGA rec{};
    rec.lStructSize = sizeof rec;
    rec.hDC = CreateCompatibleDC(nullptr);
    HDC dc = rec.hDC;
    PrintObj_Run_Job(obj, &rec, 0, 0, 0, 0);
    EXPECT_EQ(GetObjectType(dc), 0u) << "the context was deleted";
  }
  Disp_Obj(obj);
}

TEST(PrintObjWin, RectanglesFromAContextAndNullContext) {
  cPrintObj *obj = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
  ASSERT_NE(obj, nullptr);
  Calc_Paper_Useable_Rects(obj, nullptr, true);   // nothing changes
  Rect paper{}, usable{};
  obj->PrintObj_Get_Page_Rects(&paper, &usable);
  EXPECT_EQ(paper.left, -24);
  EXPECT_EQ(usable.right, 768);
  EXPECT_EQ(sizeof(PRINTDLGA), size_t(120)) << "the x86-64 record";
  Disp_Obj(obj);
}

}  // namespace
