// Headers and footers: the stored form of every version in both byte
// orders, hostile bytes, the column rules, the page variables and what is
// drawn on which page.
#include "hdrftr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "datestl.h"
#include "rpt_testkit.h"
#include "rwbf.h"
#include "te_testkit.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Stored bytes built field by field in either byte order.
struct HF {
  Bytes b;
  bool big;
  explicit HF(bool aBig) : big(aBig) {}
  HF &U8(uint8_t v) { b.push_back(v); return *this; }
  HF &I16(int32_t v) { return big ? U8(uint8_t(v >> 8)).U8(uint8_t(v)) : U8(uint8_t(v)).U8(uint8_t(v >> 8)); }
  HF &I32(int64_t v) {
    uint32_t u = uint32_t(v);
    return big ? I16(u >> 16).I16(u & 0xFFFF) : I16(u & 0xFFFF).I16(u >> 16);
  }
  HF &Tag() { return I32(2).U8(HdrFtr_Type & 0xFF).U8(HdrFtr_Type >> 8); }   // the tag block, little-endian bytes
  // Font, size, style, v-align, alignment, leading, colour, extra.
  HF &Style(int16_t aFont, int16_t aSize, int16_t aAlign) {
    return I16(aFont).I16(aSize).U8(0).U8(0).I16(aAlign).I16(0).I32(0).I16(0);
  }
  HF &Text1(const std::string &s) {   // versions up to 4: 1-byte characters and a 0
    I32(int32_t(s.size() + 1));
    for (char c : s) U8(uint8_t(c));
    return U8(0);
  }
  HF &Text2(const std::string &s) {   // version 5: the string form
    I16(1).I32(int32_t(s.size() * 2));
    for (char c : s) big ? U8(0).U8(uint8_t(c)) : U8(uint8_t(c)).U8(0);
    return *this;
  }
  HF &Item(int aVersion, int16_t aCol, int16_t aType, int16_t aOption, const char *aText) {
    I16(aCol);
    if (aVersion <= 2) I16(0x7777);   // the old extra word
    I16(aType);
    if (aVersion > 2) I16(aOption);
    Style(0, 9, aCol - 1).I16(aText ? 1 : 0);
    if (aText) aVersion <= 4 ? Text1(aText) : Text2(aText);
    return *this;
  }
};

cHdrFtr *New_HF(cSRpt *aOwner = nullptr) { return HdrFtr_Finish_New(new cHdrFtr(aOwner)); }

std::string Hdrftr_S(const cStr &s) {
  std::string o;
  for (int32_t i = 0; i < s.mLen; ++i) o += char(s.Str_Get_Char(i));
  return o;
}

std::string Cell(cHdrFtr *h, int32_t aRow, int16_t aCol, bool aFooter) {
  cStr t;
  h->HdrFtr_Get_Item_Text(aRow, aCol, aFooter, &t);
  return Hdrftr_S(t);
}

ErrCd Hdrftr_Read(cHdrFtr *h, const Bytes &aBytes, bool aBig) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aBytes.data(), int32_t(aBytes.size()));
  StrmFmt f = StrmFmt_Own();
  f.mSwap = aBig ? 1 : 0;
  buf->RWBf_Set_Fmt(f);
  int32_t n = 0;
  Disp_Hdl(buf->RWBf_Get_Block(&n));   // the tag, as the object reader takes it
  ErrCd err = h->Obj_GetFlds_RWBf(buf);
  Disp_Obj(buf);
  return err;
}

Bytes Hdrftr_Write(cHdrFtr *h) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  EXPECT_EQ(h->Obj_PutFlds_RWBf(buf), 0);
  Bytes out(buf->mData, buf->mData + buf->mPos);
  Disp_Obj(buf);
  return out;
}

TEST(HdrFtrStream, NewWritesVersion5WithEmptyColumns) {
  cHdrFtr *h = New_HF();
  HF f(false);
  f.Tag().I16(5).U8(1).U8(1).I16(50).I16(50);
  for (int i = 0; i < 6; ++i) f.I32(0);
  EXPECT_EQ(Hdrftr_Write(h), f.b);
  Disp_Obj(h);
}

// The same content stored by each version, in both byte orders.
Bytes Hdrftr_Sample(int aVersion, bool aBig) {
  HF f(aBig);
  f.Tag().I16(aVersion);
  if (aVersion < 2) return f.b;
  f.U8(1).U8(0).I16(75).I16(40);
  f.I32(2).Item(aVersion, 0, HFItem_Static, 0, "Title").Item(aVersion, 0, HFItem_Blank, 0, nullptr);
  f.I32(0);
  f.I32(1).Item(aVersion, 2, HFItem_Static, 1, "=  [Page Number]");
  f.I32(0).I32(1).Item(aVersion, 1, HFItem_Var, 3, "[Report Name]").I32(0);
  return f.b;
}

TEST(HdrFtrStream, EveryVersionInBothByteOrders) {
  for (int v = 0; v <= 5; ++v) {
    for (bool big : {false, true}) {
      SCOPED_TRACE("version " + std::to_string(v) + (big ? " big" : " little"));
      cHdrFtr *h = New_HF();
      ASSERT_EQ(Hdrftr_Read(h, Hdrftr_Sample(v, big), big), 0);
      if (v < 2) {
        EXPECT_TRUE(h->HdrFtr_Is_Empty());
        EXPECT_EQ(h->mHeaderDist, 50);
        Disp_Obj(h);
        continue;
      }
      EXPECT_EQ(h->mShowHeader, 1);
      EXPECT_EQ(h->mShowFooter, 0);
      EXPECT_EQ(h->mHeaderDist, 75);
      EXPECT_EQ(h->mFooterDist, 40);
      EXPECT_EQ(h->HdrFtr_Num_Rows(0, false), 2);
      EXPECT_EQ(Cell(h, 1, 0, false), "Title");
      EXPECT_EQ(Cell(h, 2, 0, false), "");
      // A stored text beginning with "=" is a formula without it.
      EXPECT_EQ(Cell(h, 1, 2, false), "= [Page Number]");
      HdrFtrItem it{};
      ASSERT_TRUE(h->HdrFtr_Get_Item(1, 2, false, &it, nullptr));
      EXPECT_EQ(it.Type, HFItem_Var);
      EXPECT_EQ(it.Option, v <= 2 ? 0 : 1);   // no option before version 3
      EXPECT_EQ(it.mTInfo.TAlignment, 1);
      EXPECT_EQ(Cell(h, 1, 1, true), "= [Report Name]");
      // Written back as version 5, it reads the same.
      cHdrFtr *again = New_HF();
      Bytes w = Hdrftr_Write(h);
      ASSERT_EQ(Hdrftr_Read(again, w, false), 0);
      EXPECT_EQ(Hdrftr_Write(again), w);
      Disp_Obj(again);
      Disp_Obj(h);
    }
  }
}

TEST(HdrFtrStream, Version4TextKeepsItsFiveLetters) {
  HF f(false);
  f.Tag().I16(4).U8(1).U8(1).I16(50).I16(50).I32(1).Item(4, 0, HFItem_Static, 0, "Hello");
  for (int i = 0; i < 5; ++i) f.I32(0);
  cHdrFtr *h = New_HF();
  ASSERT_EQ(Hdrftr_Read(h, f.b, false), 0);
  HdrFtrItem it{};
  const cStr *text = nullptr;
  ASSERT_TRUE(h->HdrFtr_Get_Item(1, 0, false, &it, &text));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->mLen, 5);
  Disp_Obj(h);
}

// Every cut of every version's sample is refused and changes nothing.
TEST(HdrFtrStream, TruncationAtEveryOffsetLeavesTheObject) {
  for (int v = 2; v <= 5; ++v) {
    for (bool big : {false, true}) {
      Bytes full = Hdrftr_Sample(v, big);
      for (size_t n = 6; n < full.size(); ++n) {
        cHdrFtr *h = New_HF();
        HdrFtrItem keep = HdrFtr_Make_Item(1, HFItem_Static, nullptr);
        h->HdrFtr_Set_Item_At(keep, 1, true, new cStr("kept"));
        Bytes cut(full.begin(), full.begin() + long(n));
        EXPECT_NE(Hdrftr_Read(h, cut, big), 0) << "version " << v << " cut at " << n;
        EXPECT_EQ(Cell(h, 1, 1, true), "kept");
        EXPECT_EQ(h->mHeaderDist, 50);
        Disp_Obj(h);
      }
    }
  }
}

TEST(HdrFtrStream, HostileColumnsAndCountsAreRefused) {
  struct Case {
    const char *name;
    int32_t count;
    int16_t col;
    int16_t type;
  } cases[] = {
      {"column 3", 1, 3, HFItem_Static},     {"column -1", 1, -1, HFItem_Static},
      {"type 3", 1, 0, 3},                   {"negative count", -1, 0, HFItem_Static},
      {"count past the bytes", 0x7FFFFFFF, 0, HFItem_Static},
  };
  for (const Case &c : cases) {
    HF f(false);
    f.Tag().I16(5).U8(1).U8(1).I16(50).I16(50).I32(c.count).Item(5, c.col, c.type, 0, "x");
    for (int i = 0; i < 5; ++i) f.I32(0);
    cHdrFtr *h = New_HF();
    EXPECT_EQ(Hdrftr_Read(h, f.b, false), ErrStream) << c.name;
    EXPECT_TRUE(h->HdrFtr_Is_Empty()) << c.name;
    Disp_Obj(h);
  }
}

// Stored items go to the columns they name, whatever list holds them, and
// a later one replaces an earlier one at its row: the texts are then not in
// the order written. What such bytes read as writes bytes that read back
// and write the same, with every text in its place; so does a stored text
// that the "=" rule makes a formula.
TEST(HdrFtrStream, ItemsReadOutOfOrderWriteWhatReadsBack) {
  struct Case {
    const char *name;
    int16_t firstCol;
    const char *firstText;
    int16_t secondCol;
    const char *left, *right;   // the header's left and right cells read
  } cases[] = {
      {"each in the other's column", 2, "A", 0, "B", "A"},
      {"the second over the first", 0, "A", 0, "B", ""},
      // The "=" rule takes every "=" and blank in front, or the formula
      // read would lose its own "=" when read again.
      {"a formula of a formula", 2, "= =A", 0, "B", "= A"},
  };
  for (const Case &c : cases) {
    for (bool big : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (big ? " big" : " little"));
      HF f(big);
      f.Tag().I16(5).U8(1).U8(1).I16(50).I16(50);
      f.I32(1).Item(5, c.firstCol, HFItem_Static, 0, c.firstText);
      f.I32(1).Item(5, c.secondCol, HFItem_Static, 0, "B");
      for (int i = 0; i < 4; ++i) f.I32(0);
      cHdrFtr *h = New_HF();
      ASSERT_EQ(Hdrftr_Read(h, f.b, big), 0);
      EXPECT_EQ(Cell(h, 1, 0, false), c.left);
      EXPECT_EQ(Cell(h, 1, 2, false), c.right);
      Bytes w = Hdrftr_Write(h);
      cHdrFtr *again = New_HF();
      ASSERT_EQ(Hdrftr_Read(again, w, false), 0);
      EXPECT_EQ(Hdrftr_Write(again), w);
      EXPECT_EQ(Cell(again, 1, 0, false), c.left);
      EXPECT_EQ(Cell(again, 1, 2, false), c.right);
      Disp_Obj(again);
      Disp_Obj(h);
    }
  }
}

TEST(HdrFtrStream, CloneIsAnEqualCopy) {
  cHdrFtr *h = New_HF();
  ASSERT_EQ(Hdrftr_Read(h, Hdrftr_Sample(5, true), true), 0);
  cHdrFtr *c = h->HdrFtr_Clone();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Hdrftr_Write(c), Hdrftr_Write(h));
  Disp_Obj(c);
  Disp_Obj(h);
}

TEST(HdrFtrModel, RowsFillTrimAndMove) {
  cHdrFtr *h = New_HF();
  HdrFtrItem it = HdrFtr_Make_Item(0, HFItem_Static, nullptr);
  ASSERT_TRUE(h->HdrFtr_Set_Item_At(it, 4, false, new cStr("Four")));
  EXPECT_EQ(h->HdrFtr_Num_Rows(0, false), 4);
  EXPECT_EQ(Cell(h, 3, 0, false), "");
  EXPECT_FALSE(h->HdrFtr_Is_Empty());
  h->HdrFtr_Delete_Item(4, 0, false);
  EXPECT_EQ(h->HdrFtr_Num_Rows(0, false), 0);   // the blanks before it went too
  EXPECT_TRUE(h->HdrFtr_Is_Empty());

  h->HdrFtr_Set_Item_At(it, 1, false, new cStr("A"));
  h->HdrFtr_Set_Item_At(it, 2, false, new cStr("B"));
  EXPECT_TRUE(h->HdrFtr_Move_Item(0, 1, false, 5));
  EXPECT_EQ(h->HdrFtr_Num_Rows(0, false), 4);
  EXPECT_EQ(Cell(h, 1, 0, false), "B");
  EXPECT_EQ(Cell(h, 4, 0, false), "A");
  EXPECT_FALSE(h->HdrFtr_Move_Item(0, 9, false, 1));
  // Replacing a row frees its old text's line; indexes never move.
  h->HdrFtr_Set_Item_At(it, 1, false, new cStr("C"));
  EXPECT_EQ(Cell(h, 1, 0, false), "C");
  EXPECT_EQ(Cell(h, 4, 0, false), "A");
  // Rows and columns out of range are ignored.
  HdrFtrItem out{};
  EXPECT_FALSE(h->HdrFtr_Get_Item(1, 3, false, &out, nullptr));
  EXPECT_FALSE(h->HdrFtr_Update_Item(9, false, it));
  Disp_Obj(h);
}

// A report view that says which page it prints.
struct PageView : FakeView {
  int16_t page = 0, pages = 0;
  int16_t SRptView_Get_PrintPage() override { return page; }
  int16_t SRptView_Get_NumPrintPages() override { return pages; }
};

TEST(HdrFtrCalc, PageFormulas) {
  cTestRpt *rpt = New_Rpt();
  PageView view;
  view.page = 3;
  view.pages = 7;
  rpt->SRpt_Add_SRE(&view);
  cHdrFtr *h = New_HF(rpt);
  struct Case {
    const char *formula;
    const char *shown;
  } cases[] = {
      {"\"Page \" + [Page Number] + \" of \" + [Total Pages]", "Page 3 of 7"},
      {"\"Page \" + [Page Number]", "Page 3"},
      {"[Page Number]", "3"},
      {"[Report Name]", "Schedule"},
      {"[No Such Thing]", "#ERROR#"},
      {"\"Page \" + ", "#ERROR#"},
  };
  for (const Case &c : cases) {
    cStr f(c.formula), out;
    EXPECT_TRUE(h->HdrFtr_Eval_Item(&out, &f));
    EXPECT_EQ(Hdrftr_S(out), c.shown) << c.formula;
  }
  rpt->SRpt_Remove_SRE(&view);
  // Without a view the page and the count are 0.
  cStr f("\"Page \" + [Page Number] + \" of \" + [Total Pages]"), out;
  h->HdrFtr_Eval_Item(&out, &f);
  EXPECT_EQ(Hdrftr_S(out), "Page 0 of 0");
  Disp_Obj(h);
  Disp_Obj(rpt);
}

// The dialog's date and time entries show today and now: the clock read
// before and after evaluating, so a minute that turns meanwhile still
// matches one of the two.
TEST(HdrFtrCalc, DateAndTimeEntries) {
  DateTime_Set_Dflts();   // the program's date and time formats, as its start-up sets them
  cTestRpt *rpt = New_Rpt();
  cHdrFtr *h = New_HF(rpt);
  auto shown = [&](const char *aFormula) {
    cStr f(aFormula), out;
    EXPECT_TRUE(h->HdrFtr_Eval_Item(&out, &f));
    return Hdrftr_S(out);
  };
  static const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  auto expect = [](const std::tm &t) {
    char mdy[16], hm12[16], hm24[16];
    snprintf(mdy, sizeof mdy, "%d/%d/%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100);
    snprintf(hm12, sizeof hm12, "%d:%02d %s", (t.tm_hour + 11) % 12 + 1, t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
    snprintf(hm24, sizeof hm24, "%d:%02d hr", t.tm_hour, t.tm_min);
    return std::vector<std::string>{mdy, std::string(kMonths[t.tm_mon]) + " " + std::to_string(t.tm_mday) + ", " +
                                             std::to_string(t.tm_year + 1900), hm12, hm24};
  };
  const std::time_t t0 = std::time(nullptr);
  std::vector<std::string> got = {shown("[Date]"), shown("DateToText([Date], 2)"), shown("TimeToText([Time], True)"),
                                  shown("TimeToText([Time], False)")};
  const std::time_t t1 = std::time(nullptr);
  const std::vector<std::string> before = expect(*std::localtime(&t0)), after = expect(*std::localtime(&t1));
  const char *names[] = {"date", "long date", "12-hour time", "24-hour time"};
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(got[i] == before[i] || got[i] == after[i])
        << names[i] << ": " << got[i] << ", not " << before[i];
  // The document's date and time: today and now without a document.
  EXPECT_EQ(shown("DateToText([File Date], 2)"), shown("DateToText([Date], 2)"));
  EXPECT_NE(shown("[File Time]"), "#ERROR#");
  Disp_Obj(h);
  Disp_Obj(rpt);
}

// A header/footer that arrives with its report, read from a document in
// either byte order or cloned from one, answers from that report: its name,
// its first view's page and page count, and the options by page.
TEST(HdrFtrCalc, ReadAndClonedOnesKnowTheirReport) {
  for (bool big : {false, true}) {
    RptDoc doc(big);
    cSRpt *rpt = Read_Rpt(Rpt_Fixture(big, SRpt_LibVers_Now, nullptr, true));
    ASSERT_NE(rpt, nullptr) << big;
    PageView view;
    view.page = 3;
    view.pages = 7;
    rpt->SRpt_Add_SRE(&view);
    auto *read = dynamic_cast<cHdrFtr *>(rpt->HdrFtr);
    ASSERT_NE(read, nullptr);
    cHdrFtr *clone = read->HdrFtr_Clone();
    ASSERT_NE(clone, nullptr);
    for (cHdrFtr *h : {read, clone}) {
      const cStr *text = nullptr;
      ASSERT_TRUE(h->HdrFtr_Get_Item(2, 1, true, nullptr, &text));
      cStr out;
      h->HdrFtr_Eval_Item(&out, text);
      EXPECT_EQ(Hdrftr_S(out), "Page 3 of 7") << big;
      cStr name("[Report Name]");
      h->HdrFtr_Eval_Item(&out, &name);
      EXPECT_EQ(Hdrftr_S(out), "Plan") << big;
      // "All Pages But First" and "Last Page Only" of a 7-page report.
      EXPECT_FALSE(h->HdrFtr_Show_On_Page(2, 1, true, 1));
      EXPECT_TRUE(h->HdrFtr_Show_On_Page(2, 1, true, 2));
      EXPECT_FALSE(h->HdrFtr_Show_On_Page(1, 2, true, 6));
      EXPECT_TRUE(h->HdrFtr_Show_On_Page(1, 2, true, 7));
    }
    rpt->SRpt_Remove_SRE(&view);
    Disp_Obj(clone);
    Disp_Obj(rpt);
  }
}

// The drawn texts, each "text x,y chars", through the text layer's surface.
DrawLog *gLog = nullptr;
TEFixedMeasure gFixed;
TEDraw *Log_Begin(cTE *) { return gLog; }
const TESystem kDrawSys{&gFixed, Log_Begin, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr,    nullptr, nullptr, nullptr, nullptr, nullptr};

std::vector<std::string> Drawn(cHdrFtr *h, const Rect &aBlock, bool aFooter) {
  DrawLog log;
  gLog = &log;
  TE_Install_System(&kDrawSys);
  h->HdrFtr_Draw_Rows(aBlock, aFooter);
  TE_Install_System(nullptr);
  gLog = nullptr;
  std::vector<std::string> texts;
  for (const auto &op : log.mOps)
    if (op.rfind("text", 0) == 0) texts.push_back(op);
  return texts;
}

TEST(HdrFtrDraw, OptionsDecideWhatShowsAndWhatTakesRoom) {
  cTestRpt *rpt = New_Rpt();
  PageView view;
  view.pages = 3;
  rpt->SRpt_Add_SRE(&view);
  cHdrFtr *h = New_HF(rpt);
  HdrFtrItem first = HdrFtr_Make_Item(0, HFItem_Static, nullptr);
  first.Option = HFOpt_First;
  HdrFtrItem all = HdrFtr_Make_Item(0, HFItem_Static, nullptr);
  HdrFtrItem last = HdrFtr_Make_Item(2, HFItem_Static, nullptr);
  last.Option = HFOpt_Last;
  h->HdrFtr_Set_Item_At(first, 1, false, new cStr("F"));
  h->HdrFtr_Set_Item_At(all, 2, false, new cStr("A"));
  h->HdrFtr_Set_Item_At(last, 1, false, new cStr("L"));
  int16_t rowH = h->HdrFtr_Get_Row_Height(1, 0, false);
  ASSERT_GT(rowH, 0);
  Rect block{0, 100, 400, 200};
  struct Case {
    int16_t page;
    std::vector<std::string> letters;
    int32_t aTop;   // where "A" is drawn relative to the first row
  } cases[] = {{0, {"F", "A", "L"}, 1}, {1, {"F", "A"}, 1}, {2, {"A"}, 0}, {3, {"A", "L"}, 0}};
  for (const Case &c : cases) {
    view.page = c.page;
    std::vector<std::string> ops = Drawn(h, block, false);
    std::vector<std::string> letters;
    int32_t aY = -1, fY = -1;
    for (const auto &op : ops) {
      std::string l = op.substr(op.rfind(' ') + 1);
      letters.push_back(l);
      int32_t y = std::stoi(op.substr(op.find(',') + 1));
      if (l == "A") aY = y;
      if (l == "F") fY = y;
    }
    EXPECT_EQ(letters, c.letters) << "page " << c.page;
    // An item that does not show takes no room: "A" moves up to the first row.
    if (fY >= 0) EXPECT_EQ(aY - fY, rowH * c.aTop);
    if (c.aTop == 0 && c.page != 0) {
      std::vector<std::string> ops0;
      view.page = 0;
      ops0 = Drawn(h, block, false);
      int32_t firstY = std::stoi(ops0[0].substr(ops0[0].find(',') + 1));
      EXPECT_EQ(aY, firstY) << "page " << c.page;
    }
  }
  rpt->SRpt_Remove_SRE(&view);
  Disp_Obj(h);
  Disp_Obj(rpt);
}

TEST(HdrFtrDraw, AreaFollowsDistancesAndContent) {
  cHdrFtr *h = New_HF();
  Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008}, content{96, 96, 672, 912}, area{};
  h->HdrFtr_Get_Area(paper, usable, content, &area);
  // Half an inch from each paper edge at 96 pixels per inch.
  EXPECT_EQ(area.top, 24);
  EXPECT_EQ(area.bottom, 984);
  EXPECT_EQ(area.left, 96);
  EXPECT_EQ(area.right, 672);
  h->mHeaderDist = 0;
  h->HdrFtr_Get_Area(paper, usable, content, &area);
  EXPECT_EQ(area.top, 0);   // held inside the printable area
  Disp_Obj(h);
}

}  // namespace

#include "hdrftrdlg.h"

namespace {

TEST(HdrFtrDialog, MatrixGrid) {
  struct Case {
    int16_t n, cols, rows;
  } cases[] = {{4, 1, 4}, {9, 1, 9}, {13, 2, 7}, {10, 1, 10}, {21, 3, 7}};
  for (const Case &c : cases) {
    int16_t cols = 0, rows = 0;
    HdrFtrDlg_Matrix_Grid(c.n, &cols, &rows);
    EXPECT_EQ(cols, c.cols) << c.n;
    EXPECT_EQ(rows, c.rows) << c.n;
  }
}

// Apply: trailing blanks go, the report gets the copy, and the old one is
// disposed only after the new one exists; Paste All from "HDFT" data.
TEST(HdrFtrDialog, ApplyAndPasteAll) {
  cTestRpt *rpt = New_Rpt();
  cHdrFtr *orig = New_HF(rpt);
  orig->HdrFtr_Set_Item_At(HdrFtr_Make_Item(0, HFItem_Static, nullptr), 1, false, new cStr("Old"));
  rpt->HdrFtr = orig;
  cHdrFtr *work = HdrFtrDlg_Make_Working(rpt);
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(Cell(work, 1, 0, false), "Old");
  // Typing into line 14 of a column of 1 row fills the rows between.
  work->HdrFtr_Set_Item_At(HdrFtr_Make_Item(0, HFItem_Static, nullptr), 14, false, new cStr("= [Page Number]"));
  EXPECT_EQ(work->HdrFtr_Num_Rows(0, false), 14);
  work->HdrFtr_Set_Item_At(HdrFtr_Make_Item(0, HFItem_Blank, nullptr), 14, false, nullptr);
  ASSERT_TRUE(HdrFtrDlg_Apply(rpt, work));
  auto *now = static_cast<cHdrFtr *>(rpt->HdrFtr);
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now, orig);
  EXPECT_EQ(now->HdrFtr_Num_Rows(0, false), 1) << "trailing blank cells are gone";
  EXPECT_EQ(Cell(now, 1, 0, false), "Old");

  int32_t n = 0;
  Hdl scrap = HdrFtr_To_Scrap(now, &n);
  ASSERT_NE(scrap, nullptr);
  cHdrFtr *pasted = HdrFtrDlg_Paste_All(work, scrap, n);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(Hdrftr_Write(pasted), Hdrftr_Write(now));
  EXPECT_EQ(HdrFtrDlg_Paste_All(work, scrap, n - 1), nullptr) << "cut data is refused";
  scrap[4] ^= 0xFF;   // the tag
  EXPECT_EQ(HdrFtrDlg_Paste_All(work, scrap, n), nullptr) << "another object's data is refused";
  Disp_Hdl(scrap);
  Disp_Obj(pasted);
  Disp_Obj(work);
  Disp_Obj(rpt);   // disposes its header/footer
}

// The dialog's working copy of a header/footer read with its report holds
// the system font ids of the report's font map, and Apply gives the report
// its document font indexes back.
TEST(HdrFtrDialog, WorkingCopyOfAReadOneConvertsFontsThroughItsReport) {
  for (bool big : {false, true}) {
    RptDoc doc(big);
    cSRpt *rpt = Read_Rpt(Rpt_Fixture(big, SRpt_LibVers_Now, nullptr, true));
    ASSERT_NE(rpt, nullptr) << big;
    const int16_t sysID = 7;
    rpt->mFontMap->FontMap_Add_Entry(1, sysID);
    cHdrFtr *work = HdrFtrDlg_Make_Working(rpt);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->mOwner, rpt);
    HdrFtrItem it{};
    ASSERT_TRUE(work->HdrFtr_Get_Item(1, 2, true, &it, nullptr));
    EXPECT_EQ(it.mTInfo.TFont, sysID) << big << ": document font 1 as its system id";
    ASSERT_TRUE(HdrFtrDlg_Apply(rpt, work));
    auto *now = static_cast<cHdrFtr *>(rpt->HdrFtr);
    ASSERT_TRUE(now->HdrFtr_Get_Item(1, 2, true, &it, nullptr));
    EXPECT_EQ(it.mTInfo.TFont, 1) << big;
    EXPECT_EQ(now->mOwner, rpt);
    Disp_Obj(work);
    Disp_Obj(rpt);
  }
}

}  // namespace
