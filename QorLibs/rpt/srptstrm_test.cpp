// The report's stream: golden bytes in both byte orders, every version gate
// of the report library, the four copies of the current print format,
// truncation at every offset, sanitised stored values, and the flat image
// of the oldest documents with its old column table and scale lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "printobj.h"
#include "rpt_seed_testkit.h"
#include "rpt_testkit.h"

namespace {

std::string Title_Of(cSRpt *aRpt, uint16_t aColID) {
  cStr t;
  aRpt->SRpt_Get_Col_Title(aColID, &t);
  return Text_Of(t);
}

TEST(SRptStream, GoldenBytesReadInBothByteOrdersAndWriteBackTheSame) {
  Bytes little = Rpt_Fixture(false);
  for (bool big : {false, true}) {
    RptDoc doc(big);
    ErrCd err = 0;
    int32_t left = -1;
    cSRpt *rpt = Read_Rpt(Rpt_Fixture(big), &err, &left);
    ASSERT_NE(rpt, nullptr) << big << " err " << err;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Text_Of(rpt->mName), "Plan");
    EXPECT_EQ(rpt->Version, 3);
    EXPECT_EQ(rpt->CurWindRect.right, 400);
    EXPECT_EQ(rpt->CurWindRect.bottom, 300);
    EXPECT_EQ(rpt->CurPrtFmt, 1);   // the last of the four copies
    EXPECT_EQ(rpt->PrtFmts[1].BorderLineSize, 500);
    EXPECT_EQ(rpt->PrtFmts[1].BorderOffsets.left, 48);
    EXPECT_EQ(rpt->PrtFmts[2].Margins.bottom, 102);
    EXPECT_EQ(rpt->PrtFmts[2].PrtFlags, 0x1005);
    EXPECT_EQ(rpt->CurDate.mDay, 16000);
    EXPECT_EQ(rpt->CurDate.mMins, 600);
    EXPECT_EQ(rpt->CurDateWth, 8);
    EXPECT_EQ(rpt->NumSchdlCols, 40);
    EXPECT_EQ(rpt->BaseUnits, 5);
    EXPECT_EQ(rpt->UnitWth[4], 40);
    EXPECT_EQ(rpt->TotHthLines, 60);
    EXPECT_EQ(Shorts_Of(rpt->RecDisTbl), (std::vector<uint16_t>{5, 0, 7}));
    EXPECT_EQ(rpt->MstrRecDisTbl, rpt->RecDisTbl);
    EXPECT_EQ(rpt->MstrTotHthLines, NilLong);
    EXPECT_EQ(Title_Of(rpt, 1), "Cost");
    EXPECT_EQ(rpt->SRpt_Get_ColRec(2), nullptr);
    EXPECT_EQ(rpt->SRpt_Get_ColRec(1)->ColWth, 48);
    EXPECT_EQ(rpt->SRpt_Get_ColRec(1)->ValFmt[8], 2);   // raw bytes, never swapped
    EXPECT_EQ(Shorts_Of(rpt->ColDisTbl), (std::vector<uint16_t>{1}));
    ASSERT_NE(rpt->ColSum, nullptr);
    EXPECT_EQ(rpt->ColSum->ColSum_Get_Value(1, Stat_Count), 3);
    EXPECT_EQ(rpt->ColSum->ColSum_Get_Value(1, Stat_Total), 12.5);
    EXPECT_EQ(rpt->TimePerSum, nullptr);
    EXPECT_EQ(rpt->HdrFtr, nullptr);
    EXPECT_EQ(rpt->RecHthMin, NilShort);
    cScaleLineTbl *top = rpt->SRpt_Get_TopLineTbl();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->ScaleLineTbl_Get_Line(1)->Label.Quarter.mNumStyle, 3);
    // Written back in this machine's order: the little-endian fixture.
    Bytes out = Stream_Of(rpt);
    EXPECT_TRUE(out == little) << big << " " << First_Diff(out, little);
    Disp_Obj(rpt);
  }
}

std::string Cell_Of(cHdrFtr *aHF, int32_t aRow, int16_t aCol, bool aFooter) {
  cStr t;
  aHF->HdrFtr_Get_Item_Text(aRow, aCol, aFooter, &t);
  return Text_Of(t);
}

// The stored header/footer of Fix_HdrFtr, read as the report's own.
void Expect_Fixture_HdrFtr(cSRpt *aRpt) {
  auto *hf = dynamic_cast<cHdrFtr *>(aRpt->HdrFtr);
  ASSERT_NE(hf, nullptr);
  EXPECT_EQ(hf->mOwner, aRpt) << "it belongs to the report that read it";
  EXPECT_EQ(hf->mShowHeader, 1);
  EXPECT_EQ(hf->mShowFooter, 0);
  EXPECT_EQ(hf->mHeaderDist, 75);
  EXPECT_EQ(hf->mFooterDist, 40);
  EXPECT_EQ(Cell_Of(hf, 1, 0, false), "");
  EXPECT_EQ(Cell_Of(hf, 2, 0, false), "Plan");
  EXPECT_EQ(Cell_Of(hf, 1, 1, true), "= [Report Name]");
  EXPECT_EQ(Cell_Of(hf, 1, 2, true), "Draft");
  HdrFtrItem it{};
  ASSERT_TRUE(hf->HdrFtr_Get_Item(2, 0, false, &it, nullptr));
  EXPECT_EQ(it.mTInfo.TSize, 10);
  EXPECT_EQ(it.mTInfo.TStyle, 1);
  ASSERT_TRUE(hf->HdrFtr_Get_Item(2, 1, true, &it, nullptr));
  EXPECT_EQ(it.Option, HFOpt_NotFirst);
  ASSERT_TRUE(hf->HdrFtr_Get_Item(1, 2, true, &it, nullptr));
  EXPECT_EQ(it.Option, HFOpt_Last);
  EXPECT_EQ(it.mTInfo.TFont, 1);
  EXPECT_EQ(it.mTInfo.TColor, 4);
  cStr f("[Report Name]"), out;
  EXPECT_TRUE(hf->HdrFtr_Eval_Item(&out, &f));
  EXPECT_EQ(Text_Of(out), "Plan");
}

// The fixture with its optional header/footer: read in both byte orders
// as the report's own, written back the same, refused when cut anywhere
// from the header/footer's presence word on.
TEST(SRptStream, GoldenBytesWithAHeaderFooter) {
  Bytes little = Rpt_Fixture(false, SRpt_LibVers_Now, nullptr, true);
  for (bool big : {false, true}) {
    RptDoc doc(big);
    ErrCd err = 0;
    int32_t left = -1;
    Bytes all = Rpt_Fixture(big, SRpt_LibVers_Now, nullptr, true);
    cSRpt *rpt = Read_Rpt(all, &err, &left);
    ASSERT_NE(rpt, nullptr) << big << " err " << err;
    EXPECT_EQ(left, 0);
    Expect_Fixture_HdrFtr(rpt);
    EXPECT_NE(rpt->mFontMap, nullptr) << "the member after it is in place";
    Bytes out = Stream_Of(rpt);
    EXPECT_TRUE(out == little) << big << " " << First_Diff(out, little);
    Disp_Obj(rpt);

    Bytes plain = Rpt_Fixture(big);
    size_t from = size_t(std::mismatch(plain.begin(), plain.end(), all.begin()).first - plain.begin());
    for (size_t n = from - 4; n < all.size(); ++n) {
      cSRpt *cut = Read_Rpt(Bytes(all.begin(), all.begin() + long(n)), &err);
      EXPECT_EQ(cut, nullptr) << big << " at " << n;
      EXPECT_NE(err, 0) << big << " at " << n;
      Disp_Obj(cut);
    }
  }
}

// Only a header/footer may stand where the report stores one: another
// object's tag there is refused, not read as an object of another class
// that leaves the header/footer's fields to be misread as the font map.
TEST(SRptStream, AnotherObjectInTheHeaderFooterPlaceIsRefused) {
  for (bool big : {false, true}) {
    RptDoc doc(big);
    Bytes b = Rpt_Fixture(big, SRpt_LibVers_Now, nullptr, true);
    RptFix tag(big);
    tag.Tag(HdrFtr_Type);
    auto at = std::search(b.begin(), b.end(), tag.mB.begin(), tag.mB.end());
    ASSERT_NE(at, b.end());
    RptFix other(big);
    other.Tag(ScaleLineTbl_Type);
    std::copy(other.mB.begin(), other.mB.end(), at);
    ErrCd err = 0;
    cSRpt *rpt = Read_Rpt(b, &err);
    EXPECT_EQ(rpt, nullptr) << big;
    EXPECT_NE(err, 0) << big;
    Disp_Obj(rpt);
  }
}

// The fuzz finding: a header/footer whose stored items name columns other
// than the one they are stored in. Its texts were written under the lines
// they held when read, which reading the written bytes numbers anew.
TEST(SRptStream, AHeaderFooterOfItemsInOtherColumnsWritesWhatReadsBack) {
  EXPECT_EQ(Expect_Seed_Refused_Or_Stable<cSRpt>(Seed_Of("srpt", "hdrftr_item_of_another_column"), "finding"), 0);
}

TEST(SRptStream, TruncationAtEveryOffsetEndsInAnError) {
  for (bool big : {false, true}) {
    RptDoc doc(big);
    Bytes all = Rpt_Fixture(big);
    for (size_t n = 0; n < all.size(); ++n) {
      ErrCd err = 0;
      cSRpt *rpt = Read_Rpt(Bytes(all.begin(), all.begin() + long(n)), &err);
      EXPECT_EQ(rpt, nullptr) << big << " at " << n;
      EXPECT_NE(err, 0) << big << " at " << n;
      Disp_Obj(rpt);
    }
  }
}

// Older report library versions: no version word (so the old column table),
// AutoFitOther from AutoFitNotes and RecHthMin nil before 5, new column
// summaries before 4, no header and footer before 7.
TEST(SRptStream, ReportLibraryVersionGates) {
  struct Case {
    int16_t lib;
    int16_t version;
    uint8_t autoFitOther;
    bool summaryBlock;
  } cases[] = {{3, 0, 1, false}, {4, 0, 1, true}, {5, 0, 0, true}, {6, 0, 0, true}, {7, 3, 0, true}};
  for (const Case &c : cases) {
    for (bool big : {false, true}) {
      RptDoc doc(big, c.lib);
      ErrCd err = 0;
      cSRpt *rpt = Read_Rpt(Rpt_Fixture(big, c.lib), &err);
      ASSERT_NE(rpt, nullptr) << c.lib << " " << big << " err " << err;
      EXPECT_EQ(rpt->Version, c.version) << c.lib;
      EXPECT_EQ(rpt->AutoFitOther, c.autoFitOther) << c.lib;
      EXPECT_EQ(rpt->RecHthMin, NilShort) << c.lib;
      ASSERT_NE(rpt->ColSum, nullptr) << c.lib;
      EXPECT_EQ(rpt->ColSum->ColSum_Has_Entry(1), c.summaryBlock) << c.lib;
      EXPECT_EQ(Title_Of(rpt, 1), "Cost") << c.lib;
      EXPECT_EQ(rpt->SRpt_Get_ColRec(1)->ColWth, 48) << c.lib;
      EXPECT_EQ(rpt->SRpt_Get_ColRec(1)->DataTInfo.mStyle, 1) << c.lib;
      EXPECT_EQ(rpt->SRpt_Get_ColRec(2), nullptr) << c.lib;
      // Before version 3 the margins were raw bytes: the other byte order
      // converts them as two 32-bit values.
      Rect m = rpt->PrtFmts[0].Margins;
      if (c.version < 3 && big) {
        EXPECT_EQ(m.left, 100);
        EXPECT_EQ(m.top, 50);
      } else {
        EXPECT_EQ(m.left, 50);
        EXPECT_EQ(m.top, 100);
      }
      // What is written now reads back to the same bytes.
      Bytes now = Stream_Of(rpt);
      Disp_Obj(rpt);
      RptDoc own(false);
      cSRpt *again = Read_Rpt(now, &err);
      ASSERT_NE(again, nullptr) << c.lib;
      EXPECT_EQ(Stream_Of(again), now) << c.lib;
      Disp_Obj(again);
    }
  }
}

// A member stored under a tag of no class this program knows (here the
// print object, which the framework report makes none of) cannot be read:
// the report is refused, never read out of step or written back as an
// empty block that no reader takes.
TEST(SRptStream, AMemberOfNoKnownClassIsRefused) {
  const size_t printObjAt = 52;   // tag, version, name, two fields, Version, rectangles, four values
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big" : "little");
    RptDoc doc(big);
    Bytes all = Rpt_Fixture(big);
    ASSERT_EQ(Bytes(all.begin() + printObjAt, all.begin() + printObjAt + 4), Bytes(4, 0));
    RptFix member(big);
    member.U32(1).Tag(0x7A7A);
    all.erase(all.begin() + printObjAt, all.begin() + printObjAt + 4);
    all.insert(all.begin() + printObjAt, member.mB.begin(), member.mB.end());
    ErrCd err = 0;
    cSRpt *rpt = Read_Rpt(all, &err);
    EXPECT_EQ(rpt, nullptr);
    EXPECT_EQ(err, ErrStream);
    Disp_Obj(rpt);
  }
  // The fuzz finding: such a report read, wrote an empty block for its print
  // object and did not read back.
  EXPECT_EQ(Expect_Seed_Refused_Or_Stable<cSRpt>(Seed_Of("srpt", "print_object_of_no_class"), "finding"), ErrStream);
}

TEST(SRptStream, TheLastOfTheFourPrintFormatCopiesCounts) {
  struct Case {
    int16_t copies[4];
    int16_t expect;
  } cases[] = {{{0, 0, 0, 2}, 2}, {{2, 1, 0, 0}, 0}, {{1, 1, 1, 1}, 1}, {{0, 1, 2, 9}, 0}, {{0, 0, 0, -1}, 0}};
  RptDoc doc(false);
  for (const Case &c : cases) {
    int16_t copies[4] = {c.copies[0], c.copies[1], c.copies[2], c.copies[3]};
    cSRpt *rpt = Read_Rpt(Rpt_Fixture(false, SRpt_LibVers_Now, copies));
    ASSERT_NE(rpt, nullptr);
    EXPECT_EQ(rpt->CurPrtFmt, c.expect) << c.copies[3];
    Disp_Obj(rpt);
  }
}

// A report that keeps its page setup in a print object of the framework's
// class, as the application's does.
class cPageRpt : public cTestRpt {
 public:
  cObj *SRpt_New_PrintObj() override { return new cPrintObj; }
};

cPageRpt *Read_Page_Rpt(const Bytes &aBytes) {
  cMemRWBf *buf = Reader_Of(aBytes);
  auto *rpt = static_cast<cPageRpt *>(buf->RWBf_Get_Obj(new cPageRpt));
  Disp_Obj(buf);
  return rpt;
}

// The printer record of a report written before its version word: paper and
// usable rectangles, the settings kind and block sizes, then the printer
// settings (landscape on A4) and no names, in a PC's byte order.
Bytes Old_Print_Rec() {
  Bytes rec;
  auto i16 = [&](int32_t v) {
    rec.push_back(uint8_t(v & 0xFF));
    rec.push_back(uint8_t((v >> 8) & 0xFF));
  };
  for (int32_t v : {-20, -20, 1103, 774, 0, 0, 1063, 734}) i16(v);
  i16(1);
  i16(60);
  i16(0);
  Bytes dm(60, 0);
  const char name[] = "Office Laser";
  std::copy(name, name + sizeof name - 1, dm.begin());
  dm[44] = 2;   // landscape
  dm[46] = 9;   // A4
  rec.insert(rec.end(), dm.begin(), dm.end());
  return rec;
}

// The page setup of an older report survives reading: a PC's record gives
// the print object its rectangles and printer settings, which the report
// then writes in the current form; the other platform's record is not a
// PC's and leaves the printer's defaults.
TEST(SRptStream, AnOlderPrintRecordKeepsItsPageSetup) {
  const Bytes rec = Old_Print_Rec();
  for (bool big : {false, true}) {
    RptDoc doc(big, 6);
    cPageRpt *rpt = Read_Page_Rpt(Rpt_Fixture(big, 6, nullptr, false, &rec));
    ASSERT_NE(rpt, nullptr) << big;
    auto *p = dynamic_cast<cPrintObj *>(rpt->mPrintObj);
    ASSERT_NE(p, nullptr) << big;
    if (big) {
      EXPECT_EQ(p->DevMode, nullptr);
      EXPECT_EQ(p->PaperRect.right, 0);
      Disp_Obj(rpt);
      continue;
    }
    EXPECT_EQ(p->PaperRect.left, -20);
    EXPECT_EQ(p->PaperRect.right, 1103);
    EXPECT_EQ(p->UseableRect.bottom, 734);
    EXPECT_EQ(p->DevmodeType, 1);
    ASSERT_EQ(p->mDevModeSize, 60);
    ASSERT_NE(p->DevMode, nullptr);
    EXPECT_EQ(p->DevMode[44], 2);
    EXPECT_EQ(p->DevMode[46], 9);
    // Written now as a print object of its own, read back the same.
    Bytes now = Stream_Of(rpt);
    Disp_Obj(rpt);
    RptDoc own(false);
    cPageRpt *again = Read_Page_Rpt(now);
    ASSERT_NE(again, nullptr);
    auto *q = dynamic_cast<cPrintObj *>(again->mPrintObj);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->PaperRect.right, 1103);
    ASSERT_EQ(q->mDevModeSize, 60);
    EXPECT_EQ(q->DevMode[44], 2);
    Disp_Obj(again);
  }
}

// Stored values that would divide by 0 or stop a walk are replaced on
// reading, and the report then converts without fault.
TEST(SRptStream, BrokenScheduleValuesAreReplacedOnReading) {
  RptDoc doc(false);
  cTestRpt *rpt = New_Rpt();
  rpt->BaseUnits = 3;
  rpt->UnitWth[3] = 0;
  rpt->WorkWeek[WW_FirstWorkDay] = 9;
  rpt->WorkWeek[WW_NumWorkDays] = 0;
  rpt->WorkWeek[WW_WorkHours] = 0;
  rpt->SnapUnits[3] = 42;
  rpt->GridsPerUnit = 0;
  Bytes b = Stream_Of(rpt);
  Disp_Obj(rpt);
  cSRpt *back = Read_Rpt(b);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->UnitWth[3], 28);
  EXPECT_EQ(back->WorkWeek[WW_FirstWorkDay], 2);
  EXPECT_EQ(back->WorkWeek[WW_NumWorkDays], 5);
  EXPECT_GE(back->WorkWeek[WW_WorkHours], 1);
  EXPECT_EQ(back->SnapUnits[3], 2);
  EXPECT_EQ(back->GridsPerUnit, 1);
  EXPECT_NE(back->SRpt_X_To_SchdlCol(1, 500), NilLong);
  back->WorkTimeOnly = 1;
  back->BaseUnits = 2;
  back->SRpt_Schdl_Changed();
  EXPECT_FALSE(DateTime_Is_Nil(back->SRpt_SchdlCol_To_DateTime(-30)));
  Disp_Obj(back);
}

// A stored schedule of more columns than the view columns can number is
// cut on reading: every report and schedule column keeps a number in range.
TEST(SRptStream, AScheduleTooLongToNumberIsCutOnReading) {
  RptDoc doc(false);
  cTestRpt *rpt = New_Rpt();
  for (int i = 0; i < 3; ++i) rpt->SRpt_Add_FldCol(1, 0, int32_t(MaxLong));
  rpt->SchdlBeforeRptCol = 2;
  rpt->NumSchdlCols = MaxLong;
  Bytes b = Stream_Of(rpt);
  Disp_Obj(rpt);
  cSRpt *back = Read_Rpt(b);
  ASSERT_NE(back, nullptr);
  ASSERT_LE(int64_t(back->SchdlBeforeRptCol) + back->NumSchdlCols + back->SRpt_Num_DisCols(), int64_t(MaxLong));
  EXPECT_GT(back->NumSchdlCols, 1000000);
  int32_t last = back->SRpt_Get_NumViewCols(), n = 0;
  EXPECT_EQ(back->SRpt_Get_ColKind(last, &n), 1);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(back->SRpt_Get_ViewColNum(3), last);
  EXPECT_EQ(back->SRpt_Get_After_SchdlViewCol(), last - 1);
  EXPECT_EQ(back->SRpt_Get_ColKind(last - 2, &n), 2);   // the schedule's last column
  EXPECT_EQ(n, back->NumSchdlCols);
  Disp_Obj(back);
}

TEST(SRptStream, ANewReportRoundTripsWithItsDefaultsAndSubObjects) {
  RptDoc doc(false);
  cTestRpt *rpt = New_Rpt();
  ASSERT_NE(rpt, nullptr);
  rpt->SRpt_Add_FldCol(1, 0, NilLong);
  rpt->SRpt_Insert_RecID(4, 1, false, false, false);
  rpt->TimePerSum = TimePerSum_New(new cTimePerSum, rpt);
  rpt->TimePerSum->TimePerSum_Add_New_Row(1, 3);
  rpt->TimePerSum->TimePerSum_Get_Row(1)->TimePerSumRow_Set_Value(1, 2, 7.25);
  // A subset: the master list has a record more.
  rpt->MstrRecDisTbl = VLT_New(new cVLT, 2);
  rpt->MstrRecDisTbl->VLT_Insert_Value(1, 4);
  rpt->MstrRecDisTbl->VLT_Insert_Value(2, 9);
  rpt->MstrTotHthLines = 40;
  Bytes b = Stream_Of(rpt);
  cSRpt *back = Read_Rpt(b);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Stream_Of(back), b);
  EXPECT_EQ(Shorts_Of(back->MstrRecDisTbl), (std::vector<uint16_t>{4, 9}));
  ASSERT_NE(back->TimePerSum, nullptr);
  EXPECT_EQ(back->TimePerSum->TimePerSum_Get_Row(1)->TimePerSumRow_Get_Value(1, 2), 7.25);
  EXPECT_EQ(back->TimePerSum->Rpt, back);
  EXPECT_EQ(back->SRpt_Get_TopLineTbl()->ScaleLineTbl_Get_NumLines(), 2);
  back->SRpt_Restore_Lines(false, false);
  EXPECT_EQ(Shorts_Of(back->RecDisTbl), (std::vector<uint16_t>{4, 9}));
  EXPECT_EQ(back->TotHthLines, 40);
  Disp_Obj(back);
  Disp_Obj(rpt);
}

// ---- the flat image of report library versions up to 2 -----------------------------

struct FlatOpts {
  int32_t verNum = 130;
  uint32_t printWord = 0;
  int32_t mstrTot = NilLong;
  uint8_t autoFitNotes = 0;
  int16_t auxCoord = 24;
  const Bytes *printRec = nullptr;   // the print record; 4 bytes of no use when none
};

// Old scale lines (82 bytes): one custom line numbered 1, 2, 50, 1.
void Fix_Old_ScaleTbl(RptFix &f) {
  f.U32(14).I16(VLT_Type).I16(0).I32(6).I16(4).U32(1).U32(24);
  for (int i = 0; i < 6; ++i) f.U32(1);
  for (int16_t s = 1; s <= 6; ++s) {
    f.Tag(ScaleLineTbl_Type).I16(s);   // no version word: the scale
    f.U32(14).I16(VLT_Type).I16(0).I32(1).I16(82).U32(1).U32(82);
    size_t start = f.mB.size();
    f.I16(s).Coord(16).Stl(0, 9, 0, 1, 0, 0, 0);
    f.I16(1).I16(2).I16(50).I16(1);
    const char pre[15] = "Wk ", suf[15] = "!";
    for (char c : pre) f.U8(uint8_t(c));
    for (char c : suf) f.U8(uint8_t(c));
    f.U8(1).U8(0).I16(2).U32(3).I16(1).U8(1).U8(s == 1).U8(1);
    while (f.mB.size() < start + 82) f.U8(0);
  }
}

Bytes Flat_Fixture(bool big, const FlatOpts &o) {
  RptFix f(big);
  RptFix img(big);
  img.I16(DBRpt_Type).I16(0);
  const char name[34] = "Old plan";
  for (char c : name) img.U8(uint8_t(c));
  img.U32(1).U16(2).U16(1);
  img.R(8, 12, 400, 300).R(0, 0, 0, 0).I16(20).I16(NilShort).I16(20).I16(NilShort);
  img.U32(o.printWord).I16(0).I16(0).I16(2);
  for (int16_t k = 0; k < 3; ++k) {
    img.I16(k).I16(0).R(48, 100, 48, 100).U8(0).U8(0).I16(0).R(0, 0, 0, 0).I16(0).I16(0);
    img.U8(0).U8(0).U8(1).U8(0).U8(1).U8(1).U16(0x1003).I16(0);
  }
  img.I16(NilShort).U32(uint32_t(NilLong)).I16(NilShort).U8(1).U8(1).U8(1).U8(1);
  img.I32(15000).I16(0).I16(15).Coord(8).I16(1).U32(4).U8(1).U8(0);
  img.I32(14990).I16(0).I32(NilLong).I16(NilShort).I32(14987).I16(0).I32(26);
  for (int16_t v : {2, 1, 0, 3, 1, 1, 1}) img.I16(v);
  for (int i = 0; i < 7; ++i) img.I16(i == 1 ? 15 : 1);
  for (int i = 0; i < 7; ++i) img.I16(i == 1 ? 9 : (i ? i - 1 : 0));
  img.I16(-1).U8(1).U8(0).U16(0).U32(1).U32(1);
  for (int v : {0, 72, 24, 28, 40, 44, 72}) img.Coord(v);
  for (int16_t v : {2, 6, 5, 0, 540, 1020, 8, 0}) img.I16(v);
  img.I16(22).U32(4).U8(0).U8(0).U16(0).Coord(20).I32(40).U8(1).U8(1).U8(0).U8(0);
  img.Coord(16).Coord(16).I16(500).U32(1).U32(1).U32(1).Coord(o.auxCoord).U8(o.autoFitNotes).U8(1);
  img.U32(1).U32(1).I16(12).U32(1).I16(0).U32(0).U32(1).U32(o.mstrTot != NilLong).I32(o.mstrTot);
  EXPECT_EQ(img.mB.size(), 406u);
  f.U32(406).Raw({});
  f.mB.insert(f.mB.end(), img.mB.begin(), img.mB.end());
  if (o.verNum > 100 && o.verNum <= FontMap_Old_VerNum) {
    // The font map's old form: the table image with its default name and
    // id, then its 36-byte lines (none).
    f.U32(50).I16(VLT_Type).I16(0).I32(0).I16(36).U32(1);
    const char def[32] = "Arial";
    for (char c : def) f.U8(uint8_t(c));
    f.U16(0).U16(2).U32(0);
  } else if (o.verNum > 100) {
    FontMap *map = FontMap_Init(new FontMap);
    f.Tag(map->mType).U32(map->mVersion).Str(u"").I16(map->mDefID).I32(0);
    Disp_Obj(map);
  }
  if (o.printWord && o.verNum > 100 && o.printRec) {
    f.U32(uint32_t(o.printRec->size()));
    f.mB.insert(f.mB.end(), o.printRec->begin(), o.printRec->end());
  } else if (o.printWord && o.verNum > 100) {
    f.Block({1, 2, 3, 4});
  }
  Fix_Old_ScaleTbl(f);
  Fix_Old_ScaleTbl(f);
  f.Shorts({3, 0, 1});
  // The old column table: line 2 free between 1 and 3; line 3's title fills
  // its 33 bytes.
  f.U32(14).I16(VLT_Type).I16(0).I32(3).I16(106).U32(1).U32(318);
  for (int line = 1; line <= 3; ++line) {
    size_t start = f.mB.size();
    if (line != 2) {
      f.U16(1).U16(uint16_t(line)).I16(FldType_Text).Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
      std::string t = line == 1 ? "Task" : std::string(33, 'x');
      for (int i = 0; i < 33; ++i) f.U8(i < int(t.size()) ? uint8_t(t[size_t(i)]) : 0);
      f.U8(0).Coord(64).Stl(0, 9, 0, 1, 0, 0, 0).Stl(0, 9, 0, 0, -1, 0, 0).U8(1).U8(0).I16(0).U8(0).U8(0);
    }
    while (f.mB.size() < start + 106) f.U8(0);
  }
  f.Shorts({1, 3});
  if (o.verNum > 102 && o.mstrTot != NilLong) f.Shorts({3, 0, 1, 8});
  return f.mB;
}

TEST(SRptConv, FlatImagesConvertByFormatVersion) {
  struct Case {
    const char *name;
    FlatOpts opts;
    bool master;
    int16_t auxCoord;
    uint8_t autoFit;
  } cases[] = {
      {"format 101: the font map read without being set up", {101, 0, NilLong, 0, 24}, false, 10, 1},
      {"format 101 with a print record: none kept", {101, 1, NilLong, 0, 24}, false, 10, 1},
      {"format 102: no master list even when stored", {102, 0, 80, 0, 24}, false, 10, 1},
      {"format 122: AuxCoord and AutoFitNotes reset", {122, 0, 80, 0, 24}, true, 10, 1},
      {"format 123: stored values kept", {123, 0, 80, 0, 24}, true, 24, 0},
      {"nil master total: no master list", {130, 0, NilLong, 0, 24}, false, 24, 0},
  };
  for (const Case &c : cases) {
    for (bool big : {false, true}) {
      RptDoc doc(big, 2, c.opts.verNum, 1);
      ErrCd err = 0;
      int32_t left = -1;
      cSRpt *rpt = Read_Rpt(Flat_Fixture(big, c.opts), &err, &left);
      ASSERT_NE(rpt, nullptr) << c.name << " " << big << " err " << err;
      EXPECT_EQ(left, 0) << c.name;
      EXPECT_EQ(Text_Of(rpt->mName), "Old plan") << c.name;
      EXPECT_EQ(rpt->mPrintObj, nullptr) << c.name;
      ASSERT_NE(rpt->mFontMap, nullptr) << c.name;
      EXPECT_EQ(rpt->SRpt_Has_Subset(), c.master) << c.name;
      if (c.master) {
        EXPECT_EQ(Shorts_Of(rpt->MstrRecDisTbl), (std::vector<uint16_t>{3, 0, 1, 8}));
      }
      EXPECT_EQ(rpt->AuxCoord, c.auxCoord) << c.name;
      EXPECT_EQ(rpt->AutoFitNotes, c.autoFit) << c.name;
      EXPECT_EQ(rpt->AutoFitOther, rpt->AutoFitNotes) << c.name;
      EXPECT_EQ(rpt->RecHthMin, NilShort) << c.name;
      EXPECT_EQ(rpt->NumSchdlCols, 26) << c.name;
      EXPECT_EQ(rpt->UnitWth[3], 28) << c.name;
      EXPECT_EQ(rpt->CurDateWth, 8) << c.name;
      EXPECT_EQ(rpt->PrtFmts[0].Margins.left, 48) << c.name;
      EXPECT_EQ(rpt->CurWindRect.left, big ? 0x7FFF : 8) << c.name;
      EXPECT_EQ(Title_Of(rpt, 1), "Task");
      EXPECT_EQ(rpt->SRpt_Get_ColRec(2), nullptr);
      EXPECT_EQ(Title_Of(rpt, 3), std::string(33, 'x'));
      EXPECT_EQ(rpt->SRpt_Get_ColRec(3)->ColWth, 64);
      EXPECT_EQ(Shorts_Of(rpt->ColDisTbl), (std::vector<uint16_t>{1, 3}));
      ScaleLine *l = rpt->SRpt_Get_TopLineTbl()->ScaleLineTbl_Get_Line(1);
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->Custom, 1);
      EXPECT_EQ(l->Label.StartNum, 1);
      EXPECT_EQ(l->Label.StepNum, 2);
      EXPECT_EQ(l->Label.LimitNum, 50);
      EXPECT_EQ(l->Label.RestartNum, 1);
      EXPECT_EQ(l->Label.PrefixText[0], u'W');
      EXPECT_EQ(l->GridColor, 3u);
      EXPECT_EQ(l->Hth, 16);
      // Converted once, written in the current form.
      Bytes now = Stream_Of(rpt);
      Disp_Obj(rpt);
      RptDoc own(false);
      cSRpt *again = Read_Rpt(now, &err);
      ASSERT_NE(again, nullptr) << c.name;
      EXPECT_EQ(Stream_Of(again), now);
      Disp_Obj(again);
    }
  }
}

// A PC's flat image brings its printer record along into the print object;
// the other platform's record is dropped with the print object.
TEST(SRptConv, AFlatImagesPrintRecordKeepsItsPageSetup) {
  const Bytes rec = Old_Print_Rec();
  for (bool big : {false, true}) {
    RptDoc doc(big, 2, 130, 1);
    FlatOpts o;
    o.printWord = 1;
    o.printRec = &rec;
    cPageRpt *rpt = Read_Page_Rpt(Flat_Fixture(big, o));
    ASSERT_NE(rpt, nullptr) << big;
    auto *p = dynamic_cast<cPrintObj *>(rpt->mPrintObj);
    if (big) {
      EXPECT_EQ(p, nullptr);
    } else {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->PaperRect.right, 1103);
      EXPECT_EQ(p->UseableRect.right, 1063);
      ASSERT_EQ(p->mDevModeSize, 60);
      EXPECT_EQ(p->DevMode[46], 9);
    }
    Disp_Obj(rpt);
  }
}

TEST(SRptConv, OldTablesOfAnotherLineSizeAreRefused) {
  RptDoc doc(false, 2, 130, 1);
  Bytes b = Flat_Fixture(false, FlatOpts{});
  // The old column table's line size, 106, follows its line count 3.
  const uint8_t pattern[] = {3, 0, 0, 0, 106, 0};
  auto it = std::search(b.begin(), b.end(), std::begin(pattern), std::end(pattern));
  ASSERT_NE(it, b.end());
  it[4] = 104;
  ErrCd err = 0;
  EXPECT_EQ(Read_Rpt(b, &err), nullptr);
  EXPECT_NE(err, 0);
  Bytes shortImg = Flat_Fixture(false, FlatOpts{});
  shortImg[0] = 200;   // an image shorter than the report's
  EXPECT_EQ(Read_Rpt(shortImg, &err), nullptr);
}

// A report that keeps a page setup, as the program's reports do.
class cPrintedRpt : public cTestRpt {
 public:
  cObj *SRpt_New_PrintObj() override { return new cPrintObj; }
};

cSRpt *Read_Printed(const Bytes &aBytes) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cSRpt *rpt = static_cast<cSRpt *>(buf->RWBf_Get_Obj(new cPrintedRpt));
  Disp_Obj(buf);
  return rpt;
}

// The page setup of an older document, a flat image or a field-wise report
// before version 2, is kept when it was written on a PC in a format that
// kept a usable record, and survives the next save.
TEST(SRptConv, AnOldPrintRecordGivesThePageSetup) {
  struct Case {
    const char *name;
    bool big;
    int16_t lib;
    int32_t verNum;
    bool made, taken;
  } cases[] = {
      {"flat, PC, format 130: the record's setup", false, 2, 130, true, true},
      {"flat, PC, format 102: the record's setup", false, 2, 102, true, true},
      {"flat, PC, format 101: no print object", false, 2, 101, false, false},
      {"flat, other platform: no print object", true, 2, 130, false, false},
      {"field-wise, PC: the record's setup", false, 6, DocHdr_VerNum, true, true},
      {"field-wise, other platform: the defaults", true, 6, DocHdr_VerNum, true, false},
  };
  const Bytes rec = Old_Print_Rec();
  for (const Case &c : cases) {
    RptDoc doc(c.big, c.lib, c.verNum, int16_t(c.lib <= 2 ? 1 : 10));
    FlatOpts o;
    o.verNum = c.verNum;
    o.printWord = 1;
    o.printRec = &rec;
    cSRpt *rpt = Read_Printed(c.lib <= 2 ? Flat_Fixture(c.big, o) : Rpt_Fixture(c.big, c.lib, nullptr, false, &rec));
    ASSERT_NE(rpt, nullptr) << c.name;
    auto *po = dynamic_cast<cPrintObj *>(rpt->mPrintObj);
    EXPECT_EQ(po != nullptr, c.made) << c.name;
    if (po) {
      EXPECT_EQ(po->PaperRect.bottom == 774, c.taken) << c.name;
      EXPECT_EQ(po->mDevModeSize == 60, c.taken) << c.name;
    }
    if (po && c.taken) {
      EXPECT_EQ(po->PaperRect.right, 1103) << c.name;
      EXPECT_EQ(po->UseableRect.right, 1063) << c.name;
      EXPECT_EQ(po->mOrientation, 2) << c.name;
      Bytes now = Stream_Of(rpt);
      RptDoc own(false);
      cSRpt *again = Read_Printed(now);
      ASSERT_NE(again, nullptr) << c.name;
      auto *back = dynamic_cast<cPrintObj *>(again->mPrintObj);
      ASSERT_NE(back, nullptr) << c.name;
      EXPECT_EQ(back->PaperRect.bottom, 774) << c.name;
      EXPECT_EQ(back->mOrientation, 2) << c.name;
      Disp_Obj(again);
    }
    Disp_Obj(rpt);
  }
}

TEST(SRptConv, TruncatedFlatImagesEndInAnError) {
  for (bool big : {false, true}) {
    RptDoc doc(big, 2, 130, 1);
    FlatOpts o;
    o.mstrTot = 80;
    Bytes all = Flat_Fixture(big, o);
    for (size_t n = 0; n < all.size(); n += 3) {
      cSRpt *rpt = Read_Rpt(Bytes(all.begin(), all.begin() + long(n)));
      EXPECT_EQ(rpt, nullptr) << n;
      Disp_Obj(rpt);
    }
  }
}

}  // namespace

namespace {
// Writes the fixtures as seeds of the fuzz target when asked
// (VARNEL_RPT_SEEDS=folder): two bytes choosing the format, then the bytes.
TEST(SRptStream, FuzzSeeds) {
  const char *dir = getenv("VARNEL_RPT_SEEDS");
  if (!dir || !*dir) GTEST_SKIP();
  struct Seed {
    const char *name;
    uint8_t fmt0, fmt1;
    Bytes bytes;
  } seeds[] = {
      {"lib7_little", 12, 3, Rpt_Fixture(false)},
      {"lib7_big", 13, 3, Rpt_Fixture(true)},
      {"lib7_hdrftr_little", 12, 3, Rpt_Fixture(false, SRpt_LibVers_Now, nullptr, true)},
      {"lib7_hdrftr_big", 13, 3, Rpt_Fixture(true, SRpt_LibVers_Now, nullptr, true)},
      {"lib4_big", 7, 3, Rpt_Fixture(true, 4)},
      {"flat_little", 2, 2, Flat_Fixture(false, FlatOpts{})},
  };
  for (const Seed &s : seeds) {
    FILE *f = fopen((std::string(dir) + "/" + s.name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputc(s.fmt0, f);
    fputc(s.fmt1, f);
    fwrite(s.bytes.data(), 1, s.bytes.size(), f);
    fclose(f);
  }
}
}  // namespace
