// The application report: golden bytes in both byte orders, every version
// of its own fields, truncation and flipped bytes, the refresh interval after
// a read, and making, naming, duplicating and line heights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "dbfile.h"
#include "imdb.h"
#include "imdb_testkit.h"
#include "imhdrftr.h"
#include "printobj.h"
#include "imsrpt_testkit.h"
#include "rpt_seed_testkit.h"

namespace {

// The little-endian fixture as a read report writes it back: with the
// refresh interval of 1 minute in place of the stored 15.
Bytes Written_Fixture(const IMRptOpts &aOpts = IMRptOpts()) {
  Bytes out = IMRpt_Fixture(false, IMSRpt_Version, aOpts);
  const Bytes curDate = {0x58, 0x02, 0x80, 0x3E, 0, 0, 15, 0};   // 600 minutes, day 16000, 15
  auto at = std::search(out.begin(), out.end(), curDate.begin(), curDate.end());
  EXPECT_NE(at, out.end());
  if (at != out.end()) at[6] = 1;
  return out;
}

// Reads, writes, reads the written bytes and writes again: both writes agree.
void Expect_Stable_Round_Trip(cIMSRpt *aRpt, const std::string &aWhat) {
  Bytes first = Stream_Of(aRpt);
  DocState own(0);
  cIMSRpt *again = Read_IMRpt(first);
  ASSERT_NE(again, nullptr) << aWhat;
  Bytes second = Stream_Of(again);
  EXPECT_TRUE(second == first) << aWhat << " " << First_Diff(second, first);
  Disp_Obj(again);
}

TEST(IMSRptStream, GoldenBytesInBothByteOrders) {
  Bytes want = Written_Fixture();
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big" : "little");
    RptDoc doc(big);
    ErrCd err = 0;
    int32_t left = -1;
    cIMSRpt *rpt = Read_IMRpt(IMRpt_Fixture(big), &err, &left);
    ASSERT_NE(rpt, nullptr) << err;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(rpt->mType, IMSRpt_Type);
    EXPECT_EQ(Text_Of(rpt->mName), "Plan");
    EXPECT_EQ(rpt->RptVers, 17);
    EXPECT_EQ(rpt->GenFlags, GenOff | NeedsGen);
    EXPECT_EQ(rpt->GenMode, IMSRpt_GenAlwaysOff);
    EXPECT_EQ(rpt->MaxLineHth, 40);
    EXPECT_EQ(rpt->BarRowHth, 16);
    EXPECT_EQ(Shorts_Of(rpt->LineHthTbl), (std::vector<uint16_t>{12, 28}));
    EXPECT_EQ(rpt->SRpt_Get_LineHth(1), 12);
    EXPECT_EQ(rpt->SRpt_Get_LineHth(3), 20);
    EXPECT_EQ(rpt->TotHthLines, 60);
    ASSERT_NE(rpt->DBSrch, nullptr);
    EXPECT_EQ(Text_Of(rpt->DBSrch->mName), "Open items");
    ASSERT_NE(rpt->mDBSort, nullptr);
    SortLine key;
    ASSERT_TRUE(rpt->mDBSort->DBSort_Get_Line(1, &key));
    EXPECT_EQ(key.FldID, 3);
    EXPECT_EQ(key.SortDir, 2);
    ASSERT_NE(rpt->BarDefTbl, nullptr);
    EXPECT_EQ(rpt->BarDefTbl->mNumLines, 2);
    int32_t cur = 0;
    EXPECT_TRUE(IMSRpt_Get_CurBarDef(rpt, &cur));
    EXPECT_EQ(cur, 2);
    EXPECT_EQ(rpt->BarLblTInfo.mSize, 10);
    EXPECT_EQ(RptStl_Align(rpt->BarLblTInfo), -1);
    ASSERT_NE(rpt->ImpExpPrefs, nullptr);
    EXPECT_EQ(rpt->ImpExpPrefs->ImpSource, 1);
    EXPECT_EQ(rpt->ImpExpPrefs->ExpDest, 3);
    EXPECT_EQ(rpt->ImpExpPrefs->MultiValSep, 2);
    EXPECT_EQ(rpt->ImpExpPrefs->WideText, 1);
    EXPECT_EQ(rpt->ImpExpPrefs->File, nullptr);
    EXPECT_EQ(rpt->InRptMenu, 0);
    EXPECT_EQ(rpt->ShowRptName, 0);
    EXPECT_EQ(rpt->RptMenuBreak, 1);
    EXPECT_EQ(rpt->SubfldTitles, 0);
    EXPECT_EQ(rpt->FormShown, 1);
    EXPECT_EQ(rpt->FormID, 7);
    EXPECT_EQ(rpt->UseDfltForm, 1);
    EXPECT_EQ(rpt->DfltFormID, 3);
    // The stored refresh interval was 15 minutes; a read report refreshes
    // its current date every minute.
    EXPECT_EQ(rpt->CurDateInterval, 1);
    Bytes out = Stream_Of(rpt);
    EXPECT_TRUE(out == want) << First_Diff(out, want);
    Disp_Obj(rpt);
  }
}

// The stored header/footer is the application's, read into the report's
// own storage: it belongs to the report, names its variables from the
// application's list and writes back the bytes it was read from. Cut
// anywhere from its presence word on, the report is refused.
TEST(IMSRptStream, GoldenBytesWithAHeaderFooter) {
  ResLibsScope lists;
  IMRptOpts hf;
  hf.mHdrFtr = true;
  Bytes want = Written_Fixture(hf);
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big" : "little");
    RptDoc doc(big);
    ErrCd err = 0;
    int32_t left = -1;
    Bytes all = IMRpt_Fixture(big, IMSRpt_Version, hf);
    cIMSRpt *rpt = Read_IMRpt(all, &err, &left);
    ASSERT_NE(rpt, nullptr) << err;
    EXPECT_EQ(left, 0);
    auto *h = dynamic_cast<cIMHdrFtr *>(rpt->HdrFtr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->mOwner, rpt);
    EXPECT_EQ(h->HdrFtr_Get_VarList_ID(), HdrFtr_VarNames_ID);
    EXPECT_EQ(h->mHeaderDist, 75);
    EXPECT_EQ(h->HdrFtr_Num_Rows(1, true), 2);
    cStr f("[Report Name]"), out;
    h->HdrFtr_Eval_Item(&out, &f);
    EXPECT_EQ(Text_Of(out), "Plan");
    EXPECT_EQ(rpt->DfltFormID, 3) << "the fields after it are in place";
    Bytes written = Stream_Of(rpt);
    EXPECT_TRUE(written == want) << First_Diff(written, want);
    Disp_Obj(rpt);

    Bytes plain = IMRpt_Fixture(big);
    size_t from = size_t(std::mismatch(plain.begin(), plain.end(), all.begin()).first - plain.begin());
    size_t to = Rpt_Fixture(big, SRpt_LibVers_Now, nullptr, true).size();
    for (size_t n = from - 4; n < to; ++n) {
      cIMSRpt *cut = Read_IMRpt(Bytes(all.begin(), all.begin() + long(n)), &err);
      EXPECT_EQ(cut, nullptr) << "at " << n;
      EXPECT_NE(err, 0) << "at " << n;
      Disp_Obj(cut);
    }
  }
}

// The line heights are coordinates: from a document of the other byte order
// they are scaled from 72 to 96 per inch as the report's other coordinates
// are, and the total height of the lines is counted from the scaled ones.
TEST(IMSRptStream, LineHeightsOfTheOtherByteOrderAreScaled) {
  struct Case {
    bool big;
    std::vector<int16_t> hths;   // as read back (the fixture stores them at 72 per inch when big)
    Bytes stored;                // the table's values as they stand in the document
    int32_t total;
  } cases[] = {
      {true, {44, 55}, {0, 33, 0, 41}, 44 + 55 + 20},
      {true, {3, 0, 96}, {0, 3, 0, 0, 0, 72}, 3 + 20 + 96},   // 0 is the default; 3 pixels or less stay
      {false, {33, 41}, {33, 0, 41, 0}, 60},                   // this machine's order: the stored total
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.big ? "big" : "little");
    RptDoc doc(c.big);
    IMRptOpts o;
    o.mLineHths = c.hths;
    Bytes all = IMRpt_Fixture(c.big, IMSRpt_Version, o);
    ASSERT_NE(std::search(all.begin(), all.end(), c.stored.begin(), c.stored.end()), all.end());
    cIMSRpt *rpt = Read_IMRpt(all);
    ASSERT_NE(rpt, nullptr);
    EXPECT_EQ(Shorts_Of(rpt->LineHthTbl), std::vector<uint16_t>(c.hths.begin(), c.hths.end()));
    for (size_t i = 0; i < c.hths.size(); ++i)
      EXPECT_EQ(rpt->SRpt_Get_LineHth(int32_t(i + 1)), c.hths[i] ? c.hths[i] : rpt->DefLineHth) << i;
    EXPECT_EQ(rpt->TotHthLines, c.total);
    Expect_Stable_Round_Trip(rpt, c.big ? "big" : "little");
    Disp_Obj(rpt);
  }
}

// The report fixture with a print object: paper and usable rectangles,
// landscape, a 4-byte printer-names block.
Bytes With_PrintObj(bool aBig) {
  const size_t printObjAt = 52;   // tag, version, name, two fields, Version, rectangles, four values
  Bytes all = IMRpt_Fixture(aBig);
  EXPECT_EQ(Bytes(all.begin() + printObjAt, all.begin() + printObjAt + 4), Bytes(4, 0));
  RptFix p(aBig);
  p.U32(1).Tag(0).U32(1).R(-24, -24, 792, 1032).R(0, 0, 768, 1008).I16(2).I16(NilShort);
  p.I32(NilLong).I32(4).Raw({1, 2, 3, 4}).I32(0);
  all.erase(all.begin() + printObjAt, all.begin() + printObjAt + 4);
  all.insert(all.begin() + printObjAt, p.mB.begin(), p.mB.end());
  return all;
}

// A report stored with its print object reads it as the page setup it is
// and writes it back the same; the framework report, which can make none,
// refuses it (as any member of a class it does not know).
TEST(IMSRptStream, AStoredPrintObjectReadsAndWritesBack) {
  Bytes want;
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big" : "little");
    RptDoc doc(big);
    int32_t left = -1;
    ErrCd err = 0;
    cIMSRpt *rpt = Read_IMRpt(With_PrintObj(big), &err, &left);
    ASSERT_NE(rpt, nullptr) << err;
    EXPECT_EQ(left, 0);
    auto *po = dynamic_cast<cPrintObj *>(rpt->mPrintObj);
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->PaperRect.right, 792);
    EXPECT_EQ(po->UseableRect.bottom, 1008);
    EXPECT_EQ(po->mOrientation, 2);
    EXPECT_EQ(po->DevNamesSize, 4);
    EXPECT_EQ(rpt->AuxWord1, 5);   // what follows is read in step
    Bytes out = Stream_Of(rpt);
    if (want.empty()) want = out;
    EXPECT_TRUE(out == want) << First_Diff(out, want);
    Expect_Stable_Round_Trip(rpt, big ? "big" : "little");
    Disp_Obj(rpt);
    ErrCd frameworkErr = 0;
    EXPECT_EQ(Read_Rpt(With_PrintObj(big), &frameworkErr), nullptr);
    EXPECT_EQ(frameworkErr, ErrStream);
  }
}

// The fuzz finding of a report whose header/footer was stored under a tag
// of no class the program makes it from: it read, but what it wrote did not
// read back. It is refused now, or once the report makes that member
// itself, round-trips.
TEST(IMSRptStream, AFuzzFindingIsRefusedOrRoundTrips) {
  Expect_Seed_Refused_Or_Stable<cIMSRpt>(Seed_Of("imsrpt", "member_of_no_class"), "finding");
}

// Every version of the application's fields: a value its version did not
// store takes the default, and everything reads back after writing.
TEST(IMSRptStream, EveryVersionGate) {
  for (int vers = 1; vers <= IMSRpt_Version; ++vers) {
    for (bool big : {false, true}) {
      std::string what = "version " + std::to_string(vers) + (big ? " big" : " little");
      SCOPED_TRACE(what);
      RptDoc doc(big);
      ErrCd err = 0;
      int32_t left = -1;
      cIMSRpt *rpt = Read_IMRpt(IMRpt_Fixture(big, vers), &err, &left);
      ASSERT_NE(rpt, nullptr) << err;
      EXPECT_EQ(left, 0);
      EXPECT_EQ(rpt->RptVers, vers);
      EXPECT_EQ(rpt->GenFlags, vers > 4 ? GenOff | NeedsGen : 0);
      EXPECT_EQ(rpt->GenMode, vers > 7 ? IMSRpt_GenAlwaysOff : 0);
      EXPECT_EQ(rpt->MaxLineHth, 40);
      EXPECT_EQ(rpt->SpareFlag, 0);
      EXPECT_EQ(rpt->InRptMenu, vers > 8 ? 0 : 1);
      ASSERT_NE(rpt->LineHthTbl, nullptr);
      EXPECT_EQ(rpt->LineHthTbl->mNumLines, vers > 3 ? 2 : 0);
      EXPECT_EQ(rpt->BarRowHth, vers > 6 ? 16 : 20);
      EXPECT_EQ(rpt->DBSrch != nullptr, vers > 1);
      EXPECT_EQ(rpt->mDBSort != nullptr, vers > 2);
      EXPECT_EQ(rpt->BarDefTbl != nullptr, vers > 5);
      EXPECT_EQ(rpt->CurBarDef, vers > 10 ? 2 : 1);
      EXPECT_EQ(rpt->BarLblTInfo.mSize, vers > 13 ? 10 : 9);
      ASSERT_NE(rpt->ImpExpPrefs, nullptr);
      EXPECT_EQ(rpt->ImpExpPrefs->ExpDest, vers > 9 ? 3 : 2);
      EXPECT_EQ(rpt->ShowRptName, vers > 11 ? 0 : 1);
      EXPECT_EQ(rpt->RptMenuBreak, vers > 12 ? 1 : 0);
      EXPECT_EQ(rpt->SubfldTitles, vers > 14 ? 0 : 1);
      EXPECT_EQ(rpt->FormShown, vers > 15 ? 1 : 0);
      EXPECT_EQ(rpt->FormID, vers > 15 ? 7 : 0);
      EXPECT_EQ(rpt->UseDfltForm, vers > 16 ? 1 : 0);
      EXPECT_EQ(rpt->DfltFormID, vers > 16 ? 3 : 1);
      EXPECT_EQ(rpt->CurDateInterval, 1);
      Bytes out = Stream_Of(rpt);
      EXPECT_EQ(out[Rpt_Fixture(false).size()], IMSRpt_Version);   // always written as the newest
      Expect_Stable_Round_Trip(rpt, what);
      Disp_Obj(rpt);
    }
  }
}

// A bar list of each of its own versions inside the newest report.
TEST(IMSRptStream, OlderBarListsInsideTheReport) {
  for (int barVers = 1; barVers <= GrBarLineTL_Version; ++barVers) {
    RptDoc doc(true);
    IMRptOpts o;
    o.mBarVers = barVers;
    cIMSRpt *rpt = Read_IMRpt(IMRpt_Fixture(true, IMSRpt_Version, o));
    ASSERT_NE(rpt, nullptr) << barVers;
    ASSERT_NE(rpt->BarDefTbl, nullptr);
    EXPECT_EQ(rpt->BarDefTbl->Version, barVers);
    EXPECT_EQ(rpt->BarDefTbl->mNumLines, 2);
    Expect_Stable_Round_Trip(rpt, "bars " + std::to_string(barVers));
    Disp_Obj(rpt);
  }
}

TEST(IMSRptStream, TruncationAtEveryOffsetAndANewerVersionFail) {
  for (bool big : {false, true}) {
    RptDoc doc(big);
    Bytes all = IMRpt_Fixture(big);
    size_t appStart = Rpt_Fixture(big).size();
    for (size_t n = appStart; n < all.size(); ++n) {
      ErrCd err = 0;
      cIMSRpt *rpt = Read_IMRpt(Bytes(all.begin(), all.begin() + long(n)), &err);
      EXPECT_EQ(rpt, nullptr) << big << " at " << n;
      EXPECT_NE(err, 0) << big << " at " << n;
      Disp_Obj(rpt);
    }
    // Truncations inside the framework report's record end the read before ours.
    for (size_t n = 0; n < appStart; n += 7) {
      cIMSRpt *rpt = Read_IMRpt(Bytes(all.begin(), all.begin() + long(n)));
      EXPECT_EQ(rpt, nullptr) << big << " at " << n;
      Disp_Obj(rpt);
    }
    Bytes newer = all;
    newer[appStart + (big ? 1 : 0)] = IMSRpt_Version + 1;
    ErrCd err = 0;
    EXPECT_EQ(Read_IMRpt(newer, &err), nullptr);
    EXPECT_EQ(err, ErrStream);
  }
}

// Each byte of the application's fields flipped in turn: a clean error or a
// report that writes the same bytes twice.
TEST(IMSRptStream, FlippedBytesNeverCrashOrDrift) {
  for (bool big : {false, true}) {
    RptDoc doc(big);
    Bytes all = IMRpt_Fixture(big);
    for (size_t i = Rpt_Fixture(big).size(); i < all.size(); ++i) {
      for (uint8_t mask : {uint8_t(0xFF), uint8_t(0x80), uint8_t(0x01)}) {
        Bytes bad = all;
        bad[i] ^= mask;
        cIMSRpt *rpt = Read_IMRpt(bad);
        if (!rpt) continue;
        Expect_Stable_Round_Trip(rpt, "flip at " + std::to_string(i));
        Disp_Obj(rpt);
      }
    }
  }
}

TEST(IMSRpt, NewNamedDuplicatedAndItsLineHeights) {
  DBDocState state;
  cDB *db = Sample_DB();
  ASSERT_NE(db, nullptr);
  int32_t before = db->DB_Get_NumRpts();
  cIMSRpt *rpt = IMSRpt_New(db, db->DB_Get_MainFileID());
  ASSERT_NE(rpt, nullptr);
  EXPECT_EQ(Text_Of(rpt->mName), "Report #" + std::to_string(before + 1));
  EXPECT_EQ(db->DB_Get_NumRpts(), before + 1);
  cStr next;
  IMSRpt_Make_Dflt_Name(db, &next);
  EXPECT_EQ(Text_Of(next), "Report #" + std::to_string(before + 2));
  EXPECT_EQ(rpt->CurBarDef, 1);
  EXPECT_EQ(rpt->PrtFmts[0].RepeatBotHdgs, 0);
  EXPECT_EQ(rpt->BarLblTInfo.mSize, 9);

  // Heights: the default is stored as 0 and trailing zeros are dropped.
  rpt->SRpt_Set_LineHth(2, 33, false);
  rpt->SRpt_Set_LineHth(4, 44, false);
  EXPECT_EQ(Shorts_Of(rpt->LineHthTbl), (std::vector<uint16_t>{0, 33, 0, 44}));
  rpt->SRpt_Set_LineHth(2, rpt->DefLineHth, false);
  EXPECT_EQ(Shorts_Of(rpt->LineHthTbl), (std::vector<uint16_t>{0, 0, 0, 44}));
  rpt->SRpt_Set_LineHth(4, 0, false);
  EXPECT_EQ(rpt->LineHthTbl->mNumLines, 0);

  cStr name("Plan");
  rpt->mName.Str_Set(&name);
  IMSRpt_Make_BarDefTbl(rpt);
  GrBarLine bar;
  GrBarLine_Clear(&bar);
  bar.GraphLine = 1;
  rpt->BarDefTbl->GrBarLineTL_Insert_New(bar, 1);
  IMSRpt_Set_DBSort(rpt, DBSort_Setup(new DBSort, "By date", db, 1));
  cIMSRpt *copy = IMSRpt_Duplicate(rpt);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Text_Of(copy->mName), "Plan Copy");
  EXPECT_EQ(copy->mDB, db);
  EXPECT_EQ(db->DB_Get_NumRpts(), before + 1);   // not added
  ASSERT_NE(copy->BarDefTbl, nullptr);
  EXPECT_EQ(copy->BarDefTbl->mNumLines, 1);
  ASSERT_NE(copy->mDBSort, nullptr);
  EXPECT_EQ(copy->mDBSort->DB, db);
  Disp_Obj(copy);
  EXPECT_EQ(IMSRpt_New(nullptr, 1), nullptr);
  Disp_Obj(db);
}

std::string Cell_Of(cHdrFtr *aHF, int32_t aRow, int16_t aCol, bool aFooter) {
  cStr t;
  aHF->HdrFtr_Get_Item_Text(aRow, aCol, aFooter, &t);
  return Text_Of(t);
}

std::string Eval_Cell(cHdrFtr *aHF, int32_t aRow, int16_t aCol, bool aFooter) {
  const cStr *text = nullptr;
  cStr out;
  if (aHF->HdrFtr_Get_Item(aRow, aCol, aFooter, nullptr, &text) && text) aHF->HdrFtr_Eval_Item(&out, text);
  return Text_Of(out);
}

// A new report gets the default footer: its name above its page number,
// centred; a duplicate carries its source's header/footer as its own.
TEST(IMSRpt, NewReportsDefaultFooterAndADuplicatesOwn) {
  ResLibsScope lists;
  DBDocState state;
  cDB *db = Sample_DB();
  ASSERT_NE(db, nullptr);
  cIMSRpt *rpt = IMSRpt_New(db, db->DB_Get_MainFileID());
  ASSERT_NE(rpt, nullptr);
  auto *h = dynamic_cast<cIMHdrFtr *>(rpt->HdrFtr);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->mOwner, rpt);
  for (int16_t c = 0; c < 3; ++c) EXPECT_EQ(h->HdrFtr_Num_Rows(c, false), 0) << "no header";
  EXPECT_EQ(h->HdrFtr_Num_Rows(0, true), 0);
  EXPECT_EQ(h->HdrFtr_Num_Rows(2, true), 0);
  ASSERT_EQ(h->HdrFtr_Num_Rows(1, true), 2);
  EXPECT_EQ(Cell_Of(h, 1, 1, true), "= [Report Name]");
  EXPECT_EQ(Cell_Of(h, 2, 1, true), "= [Page Number]");
  HdrFtrItem it{};
  ASSERT_TRUE(h->HdrFtr_Get_Item(2, 1, true, &it, nullptr));
  EXPECT_EQ(it.mTInfo.TAlignment, 0) << "centred";
  EXPECT_EQ(it.Option, HFOpt_All);
  EXPECT_EQ(Eval_Cell(h, 1, 1, true), Text_Of(rpt->mName));
  EXPECT_EQ(Eval_Cell(h, 2, 1, true), "0") << "no view prints a page";

  cStr name("Plan");
  rpt->mName.Str_Set(&name);
  h->HdrFtr_Set_Item_At(HdrFtr_Make_Item(0, HFItem_Static, nullptr), 1, false, new cStr("Draft"));
  cIMSRpt *copy = IMSRpt_Duplicate(rpt);
  ASSERT_NE(copy, nullptr);
  auto *ch = dynamic_cast<cIMHdrFtr *>(copy->HdrFtr);
  ASSERT_NE(ch, nullptr);
  EXPECT_NE(ch, h);
  EXPECT_EQ(ch->mOwner, copy);
  EXPECT_EQ(Cell_Of(ch, 1, 0, false), "Draft");
  EXPECT_EQ(Eval_Cell(ch, 1, 1, true), "Plan Copy");
  cHdrFtr *clone = ch->HdrFtr_Clone();
  ASSERT_NE(dynamic_cast<cIMHdrFtr *>(clone), nullptr) << "a clone stays the application's";
  EXPECT_EQ(clone->mOwner, copy);
  Disp_Obj(clone);
  Disp_Obj(copy);
  Disp_Obj(db);
}

}  // namespace

namespace {
// A column of a special field's subfield is titled with the field's name
// above the subfield's ("Subfield and Main Field Names", the default) or
// with the subfield's alone; a column of the base file keeps its name.
TEST(IMSRpt, SubfieldColumnTitlesNameTheirField) {
  DBDocState state;
  cStr docName("Titles"), items("Items"), title("Title"), client("Client");
  cIMDB *db = IMDB_New(&docName, nullptr);
  ASSERT_NE(db, nullptr);
  db->DB_Add_File(0, new cDBFile, &items, true, true);
  db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Text), &title, true, true);
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &client);
  ASSERT_NE(contact, nullptr);
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  ASSERT_NE(rpt, nullptr);
  const uint16_t titleCol = rpt->SRpt_Add_FldCol(1, 1, 0);
  const uint16_t cityCol = rpt->SRpt_Add_FldCol(contact->mChildFileID, Contact_City, 0);
  ASSERT_TRUE(titleCol && cityCol);
  EXPECT_EQ(rpt->SubfldTitles, 1);   // a new report names the main field
  struct Case {
    uint8_t mBoth;
    const char *mCity;
  } cases[] = {{1, "Client\rCity"}, {0, "City"}};
  for (const Case &c : cases) {
    rpt->SubfldTitles = c.mBoth;
    cStr got;
    rpt->SRpt_Get_Col_Title(cityCol, &got);
    EXPECT_EQ(Text_Of(got), c.mCity) << "SubfldTitles " << int(c.mBoth);
    rpt->SRpt_Get_Col_Title(titleCol, &got);
    EXPECT_EQ(Text_Of(got), "Title") << "SubfldTitles " << int(c.mBoth);
  }
  Disp_Obj(db);
}
}  // namespace

namespace {
// Writes the fixtures as seeds of the fuzz target when asked
// (VARNEL_IMRPT_SEEDS=folder): two bytes choosing the format, then the bytes.
TEST(IMSRptStream, FuzzSeeds) {
  const char *dir = getenv("VARNEL_IMRPT_SEEDS");
  if (!dir || !*dir) GTEST_SKIP();
  RptFix bars(true);
  Fix_BarList(bars, 4);
  IMRptOpts hf;
  hf.mHdrFtr = true;
  struct Seed {
    const char *name;
    uint8_t fmt0, fmt1;
    Bytes bytes;
  } seeds[] = {
      {"v17_little", 12, 3, IMRpt_Fixture(false)},
      {"v17_big", 13, 3, IMRpt_Fixture(true)},
      {"v17_hdrftr_little", 12, 3, IMRpt_Fixture(false, IMSRpt_Version, hf)},
      {"v17_hdrftr_big", 13, 3, IMRpt_Fixture(true, IMSRpt_Version, hf)},
      {"v9_big", 13, 3, IMRpt_Fixture(true, 9)},
      {"v3_little", 12, 3, IMRpt_Fixture(false, 3)},
      {"bars_v4_big", 0x1D, 3, bars.mB},
      {"print_object_big", 13, 3, With_PrintObj(true)},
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
