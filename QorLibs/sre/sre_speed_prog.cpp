// How fast the report view draws under Windows: a report of 60,000 records
// in 10 columns with a year of days in its schedule, laid out and drawn as
// one 1280 x 900 screen on a 32-bit offscreen bitmap, and scrolled a page
// at a time with each page drawn; then the same screen with a column of a
// linked file of 60,000 records. Prints the rates per second and exits
// with 1 when a screen drew next to nothing, or, with a MINIMUM given (a
// benchmark run on a quiet machine), when the screen or the page scroll
// draws fewer than that per second. The test run gives none: a loaded
// machine's rate says nothing about the code.
// Usage: sre_speed_prog [MINIMUM]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "grport.h"
#include "sre_testkit.h"
#include "sredraw.h"
#include "te.h"
#include "testframe.h"

namespace {

constexpr int kW = 1280, kH = 900;
constexpr int32_t kRecs = 60000;

double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return double(c.QuadPart) / double(f.QuadPart);
}

// The sample database with 60,000 tasks and, when asked, 60,000 notes
// linked to them.
cDB *Big_DB(bool aNotes) {
  cDB *db = Cal_Sample_DB(kRecs - 3);
  for (int32_t i = 0; aNotes && i < kRecs; ++i) {
    uint16_t r = New_Rec(db, kNotes);
    Put_Text(db, kNotes, kNote, r, ("note " + std::to_string(i)).c_str());
    Put_Link(db, kNotes, kTask, r, uint16_t(i % kRecs + 1));
  }
  return db;
}

// Ten columns: the title, then hours and title in turn; the notes third
// when asked; a year of days after them all, so that the screen shows every
// column and the first weeks.
cSRpt *Big_Rpt(cDB *aDB, bool aNotes) {
  cStr name("Year");
  cSRpt *r = SRpt_Finish_New(new cSRpt, &name, aDB, kTasks);
  Fix_Sample_Rpt(r, aDB, kRecs, 365);
  r->SRpt_Delete_Col(3, false);   // the notes column of the sample
  for (int i = 3; i <= 10; ++i) {
    ColRec c = {};
    c.FileID = kTasks;
    c.FldID = i % 2 ? kTitle : kHours;
    c.ColWth = 70;
    c.FldType = aDB->DB_Get_Fld(kTasks, c.FldID)->mFldType;
    c.DataTInfo = RptStl_Make(0, 9, 0, -1, 0, 0);
    c.HdgTInfo = RptStl_Make(0, 9, 1, 0, 0, 0);
    r->SRpt_Add_Col(c, NilLong + 1);
  }
  if (aNotes) {
    ColRec c = {};
    c.FileID = kNotes;
    c.FldID = kNote;
    c.ColWth = 100;
    c.LnkFldID = kTask;
    c.FldType = aDB->DB_Get_Fld(kNotes, kNote)->mFldType;
    c.DataTInfo = RptStl_Make(0, 9, 0, -1, 0, 0);
    c.HdgTInfo = RptStl_Make(0, 9, 1, 0, 0, 0);
    r->SRpt_Add_Col(c, 3);
  }
  r->SchdlBeforeRptCol = aNotes ? 12 : 11;
  r->ShadePat = 22;
  r->ShadeAllNonWork = 1;
  r->ShowCurDate = 1;
  return r;
}

struct Bitmap {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = nullptr, old = nullptr;
  uint32_t *px = nullptr;
  Bitmap() {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kW;
    bi.bmiHeader.biHeight = -kH;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    px = static_cast<uint32_t *>(bits);
    old = static_cast<HBITMAP>(SelectObject(dc, bmp));
  }
  ~Bitmap() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  int32_t Ink() const {
    int32_t n = 0;
    for (int i = 0; px && i < kW * kH; ++i) n += (px[i] & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  // Keeps the screen as a BMP file for a look.
  void Save(const char *aPath) const {
    FILE *f = fopen(aPath, "wb");
    if (!f || !px) return;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof ih;
    ih.biWidth = kW;
    ih.biHeight = -kH;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + kW * kH * 4;
    fwrite(&fh, sizeof fh, 1, f);
    fwrite(&ih, sizeof ih, 1, f);
    fwrite(px, 4, size_t(kW) * kH, f);
    fclose(f);
  }
  void Clear() {
    RECT r = {0, 0, kW, kH};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
};

// Draws per second over about a second of drawing.
double Rate(cSREDraw &aView, Bitmap &aBmp, bool aPageScroll) {
  int n = 0;
  double start = Now(), end = start;
  while (end - start < 1.0) {
    if (aPageScroll) {
      int32_t page = aView.SRE_Bar_Step(2, 3);
      if (!aView.SRE_Bar_Scroll_By(2, page)) aView.SRE_Bar_Scroll_To(2, 0);
    } else {
      aView.SRE_Layout_View({0, 0, kW, kH});
    }
    aBmp.Clear();
    aView.SRE_Draw(nullptr);
    GdiFlush();
    ++n;
    end = Now();
  }
  return n / (end - start);
}

double Measure(bool aNotes, bool aPageScroll, int32_t *aLastLine, int32_t *aInk, const char *aSave) {
  cDB *db = Big_DB(aNotes);
  cSRpt *rpt = Big_Rpt(db, aNotes);
  Bitmap bmp;
  Gr_Set_Port(nullptr, bmp.dc);
  double rate;
  {
    cSREDraw view;
    view.Rpt = rpt;
    view.ColOrigin = rpt->NumLLckCols + 1;
    view.SRE_Layout_View({0, 0, kW, kH});
    rate = Rate(view, bmp, aPageScroll);
    *aLastLine = view.vView.Lines.BotLine;
    *aInk = bmp.Ink();
    if (aSave) bmp.Save(aSave);
    view.Rpt = nullptr;
  }
  Gr_Release_Port();
  Disp_Obj(rpt);
  Disp_Obj(db);
  return rate;
}

}  // namespace

int main(int argc, char **argv) {
  double least = argc > 1 ? atof(argv[1]) : 0.0;
  Test_Start_Windows();
  TE_Win_Init();
  SRpt_Register_Makers();
  int32_t last = 0, ink = 0, inkScroll = 0, inkLinked = 0;
  const char *dir = getenv("VARNEL_TEST_OUT");
  std::string shot = dir && *dir ? std::string(dir) + "/sre_speed_screen.bmp" : "";
  double screen = Measure(false, false, &last, &ink, nullptr);
  printf("screen 1280x900, 60000 records x 10 columns, 365 days: %.1f/s (%d ink pixels)\n", screen, int(ink));
  double scroll = Measure(false, true, &last, &inkScroll, nullptr);
  printf("page scroll and draw: %.1f/s (last line shown %d, %d ink pixels)\n", scroll, int(last), int(inkScroll));
  double linked = Measure(true, false, &last, &inkLinked, shot.empty() ? nullptr : shot.c_str());
  printf("screen with a column of a linked file of 60000 records: %.1f/s (%d ink pixels)\n", linked, int(inkLinked));
  // A screen that drew next to nothing would be fast for nothing.
  bool drawn = ink > 50000 && inkScroll > 50000 && inkLinked > 50000;
  bool ok = drawn && screen >= least && scroll >= least;
  if (!drawn) printf("a screen drew next to nothing\n");
  else if (least > 0) printf("%s (least %.0f/s)\n", ok ? "fast enough" : "TOO SLOW", least);
  return ok ? 0 : 1;
}
