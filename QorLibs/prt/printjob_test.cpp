// The print job: page ranges, order, copies and collation as tables, and
// the loop's ends (cancel, device failure, no pages) against a recording
// device; the print status bracket.
#include "printjob.h"

#include <gtest/gtest.h>

#include <string>

#include "printobj.h"
#include "prstat.h"

namespace {

using Pages = std::vector<int16_t>;

std::vector<int16_t> V(const Rect &r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(PrintJobOrder, RangesCopiesAndCollation) {
  struct Case {
    int16_t from, to, n;
    bool reverse;
    int16_t copies;
    bool collate;
    Pages out;
  } cases[] = {
      {1, int16_t(0xFFFF), 5, false, 1, false, {1, 2, 3, 4, 5}},   // the dialog's "all pages"
      {0, 0, 3, false, 1, false, {1, 2, 3}},
      {7, 3, 10, false, 1, false, {3, 4, 5, 6, 7}},                  // typed backwards
      {7, 3, 10, true, 1, false, {7, 6, 5, 4, 3}},
      {12, 20, 10, false, 1, false, {10}},                           // cut to the last page
      {2, 4, 9, false, 3, true, {2, 3, 4, 2, 3, 4, 2, 3, 4}},
      {2, 4, 9, false, 3, false, {2, 2, 2, 3, 3, 3, 4, 4, 4}},
      {2, 4, 9, true, 3, true, {4, 3, 2, 4, 3, 2, 4, 3, 2}},
      {2, 4, 9, true, 3, false, {4, 4, 4, 3, 3, 3, 2, 2, 2}},
      {1, 2, 2, false, 2, false, {1, 1, 2, 2}},
      {1, 2, 2, false, 2, true, {1, 2, 1, 2}},
      {1, 1, 1, false, 0, false, {1}},                               // no copies count prints once
  };
  for (const Case &c : cases) {
    PrintJobRange r = PrintJob_Range(c.from, c.to, c.n, c.reverse);
    EXPECT_EQ(PrintJob_Sequence(r, c.copies, c.collate), c.out)
        << c.from << "-" << c.to << " of " << c.n << (c.reverse ? " reverse" : "") << " x" << c.copies
        << (c.collate ? " collated" : "");
  }
}

struct Doc : cPrintable {
  int16_t pages = 5, cancelAt = 0;
  Pages printed;
  std::vector<int32_t> words;
  int16_t Util_Get_NumPages() override { return pages; }
  bool Util_Print_Page(int16_t aPage, int32_t *aWord, int32_t) override {
    words.push_back((*aWord)++);
    if (aPage == cancelAt) return false;
    printed.push_back(aPage);
    return true;
  }
};

struct Dev : cPrintDevice {
  std::string log;
  int32_t startResult = 1, failPage = 0, pageNo = 0;
  int32_t PD_Start_Doc() override {
    log += "start ";
    return startResult;
  }
  void PD_Start_Page() override { ++pageNo; }
  int32_t PD_End_Page() override {
    log += "page ";
    return pageNo == failPage ? -2 : 1;
  }
  void PD_End_Doc() override { log += "end "; }
  void PD_Abort_Doc() override { log += "abort "; }
  void PD_Release() override { log += "release"; }
  void PD_Progress(bool aShow, int32_t aMax, uint16_t, uint16_t) override {
    log += aShow ? "progress " + std::to_string(aMax) + " " : "done ";
  }
  void PD_Beep() override { log += "beep "; }
};

TEST(PrintJobLoop, EndsAndReleasesOnEveryPath) {
  struct Case {
    const char *name;
    int16_t pages, cancelAt;
    int32_t startResult, failPage;
    int16_t units, copies;
    Pages printed;
    const char *log;
    int32_t err;
  } cases[] = {
      {"all", 3, 0, 1, 0, 0, 1, {1, 2, 3}, "start page page page end release", 0},
      {"progress", 3, 0, 1, 0, 2, 2, {1, 1, 2, 2, 3, 3},
       "progress 12 start page page page page page page end releasedone ", 0},
      {"cancel on 3 of 5", 5, 3, 1, 0, 0, 1, {1, 2}, "start page page beep abort release", -1},
      {"device fails page 2", 5, 0, 1, 2, 0, 1, {1, 2}, "start page page beep abort release", -2},
      {"no pages", 0, 0, 1, 0, 2, 1, {}, "release", 0},
      {"start fails", 3, 0, -1, 0, 2, 2, {}, "progress 12 start done release", -1},
  };
  for (const Case &c : cases) {
    Doc doc;
    doc.pages = c.pages;
    doc.cancelAt = c.cancelAt;
    Dev dev;
    dev.startResult = c.startResult;
    dev.failPage = c.failPage;
    PrintJobSetup setup{1, int16_t(0xFFFF), c.copies, false, 0, c.units, 0, 0};
    EXPECT_EQ(PrintJob_Run(&doc, &dev, setup), c.err) << c.name;
    EXPECT_EQ(doc.printed, c.printed) << c.name;
    EXPECT_EQ(dev.log, c.log) << c.name;
  }
}

TEST(PrintJobLoop, JobWordIsKeptFromPageToPage) {
  Doc doc;
  doc.pages = 4;
  Dev dev;
  PrintJob_Run(&doc, &dev, PrintJobSetup{1, 4, 1, false, 0, 0, 0, 0});
  EXPECT_EQ(doc.words, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(PrintObjMargins, InsetAndBackAgain) {
  struct Case {
    Rect page, bound;
    int16_t hres, vres, l, r, t, b;
    Rect inset;
  } cases[] = {
      {{-24, -24, 792, 1032}, {-24, -24, 792, 1032}, 96, 96, 100, 100, 100, 100, {72, 72, 696, 936}},
      {{0, 0, 600, 800}, {0, 0, 600, 800}, 300, 150, 50, 25, 10, 0, {150, 15, 525, 800}},
      {{-24, -24, 792, 1032}, {0, 0, 768, 1008}, 96, 96, 0, 0, 0, 0, {0, 0, 768, 1008}},   // held inside the bound
  };
  for (const Case &c : cases) {
    Rect r = PrintObj_Inset_Margins(c.page, c.bound, c.hres, c.vres, c.l, c.r, c.t, c.b);
    EXPECT_EQ(V(r), V(c.inset));
    if (V(c.bound) == V(c.page)) {
      int16_t l = 0, rr = 0, t = 0, b = 0;
      PrintObj_Calc_Margins(c.page, r, c.hres, c.vres, &l, &rr, &t, &b);
      EXPECT_EQ((std::vector<int16_t>{l, rr, t, b}), (std::vector<int16_t>{c.l, c.r, c.t, c.b}));
    }
  }
}

// The printer record of older reports: 22 bytes, then the two blocks.
std::vector<uint8_t> Old_Rec(int16_t aDM, int16_t aDN, int32_t aBytes) {
  std::vector<uint8_t> b;
  auto i16 = [&](int32_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
  for (int v : {-18, -18, 594, 774, 0, 0, 576, 756}) i16(v);
  i16(1);
  i16(aDM);
  i16(aDN);
  for (int32_t i = 0; i < aBytes; ++i) b.push_back(uint8_t(i));
  if (aBytes > 45) b[22 + 44] = 2, b[22 + 45] = 0;   // landscape
  return b;
}

TEST(PrintObjOldRec, TakenFromAPCAndRefusedWhenShort) {
  auto *obj = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
  std::vector<uint8_t> rec = Old_Rec(60, 20, 80);
  ASSERT_EQ(obj->PrintObj_Set_From_OldRec(rec.data(), int32_t(rec.size()), true), 0);
  EXPECT_EQ(V(obj->PaperRect), (std::vector<int16_t>{-18, -18, 594, 774}));
  EXPECT_EQ(obj->DevmodeType, 1);
  EXPECT_EQ(obj->mDevModeSize, 60);
  EXPECT_EQ(obj->DevNamesSize, 20);
  EXPECT_EQ(obj->DevNames[0], 60) << "the DEVNAMES follow the DEVMODE";
  EXPECT_EQ(obj->mOrientation, 2);
  // Every cut of the record is refused and changes nothing.
  for (size_t n = 0; n < rec.size(); ++n) {
    EXPECT_EQ(obj->PrintObj_Set_From_OldRec(rec.data(), int32_t(n), true), ErrStream) << n;
    EXPECT_EQ(obj->mDevModeSize, 60);
  }
  // Not from a PC: the record is ignored.
  std::vector<uint8_t> other = Old_Rec(4, 4, 8);
  EXPECT_EQ(obj->PrintObj_Set_From_OldRec(other.data(), int32_t(other.size()), false), 0);
  EXPECT_EQ(obj->mDevModeSize, 60);
  Disp_Obj(obj);
}

TEST(PrintStatus, BracketIsNotCounted) {
  EXPECT_FALSE(PrStat_Begin());   // nothing installed: access refused
  EXPECT_EQ(PrStat_Get_Status(), 0);
  auto *stat = static_cast<cPrStat *>(Obj_Finish_New(new cPrStat));
  PrStat_Install(stat);
  auto *other = static_cast<cPrStat *>(Obj_Finish_New(new cPrStat));
  PrStat_Install(other);
  EXPECT_EQ(wPrStat, stat);
  EXPECT_EQ(PrStat_Get_Status(), 1);
  EXPECT_TRUE(PrStat_Begin());
  EXPECT_TRUE(PrStat_Begin());
  EXPECT_EQ(PrStat_Get_Status(), 0);
  EXPECT_TRUE(PrStat_End());
  EXPECT_EQ(PrStat_Get_Status(), 1);
  Disp_Obj(other);
}

}  // namespace
