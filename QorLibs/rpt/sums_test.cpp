// Column summaries and time-period sums on fixture data: statistics against
// sums computed here, linked records, valid statistics, hold, blocks and
// their stream; sum rows, items, regeneration, deletion and moves, bars,
// the stream and the conversion of the old sum table.
#include <gtest/gtest.h>

#include <cmath>

#include "rpt_testkit.h"

namespace {

// One file "Items" with a number, a text and a date field, a record per
// value (nil where the value is nan), and a report over every record.
struct Items {
  cDB *db = nullptr;
  cTestRpt *rpt = nullptr;
  uint16_t qty = 0, name = 0, due = 0;
  Items(const std::vector<double> &aQty, const std::vector<const char *> &aNames) {
    NumFmt_Set_Dflt_Syms();
    db = DB_Init_New(new cDB, nullptr, nullptr);
    cStr file("Items");
    db->DB_Add_File(0, new cDBFile, &file, true, true);
    qty = Add_Fld(db, 1, FldType_Number, "Qty")->mFldID;
    name = Add_Fld(db, 1, FldType_Text, "Name")->mFldID;
    due = Add_Fld(db, 1, FldType_Date, "Due")->mFldID;
    rpt = New_Rpt(db, 1);
    size_t n = aQty.size() > aNames.size() ? aQty.size() : aNames.size();
    for (size_t i = 0; i < n; ++i) {
      uint16_t r = New_Rec(db, 1);
      if (i < aQty.size() && !std::isnan(aQty[i])) {
        char text[64];
        snprintf(text, sizeof text, "%.17g", aQty[i]);
        Put_Text(db, 1, qty, r, text);
      }
      if (i < aNames.size() && aNames[i]) Put_Text(db, 1, name, r, aNames[i]);
      rpt->SRpt_Set_RecID(r, int32_t(i) + 1, false, false);
    }
    for (uint16_t f : {qty, name, due}) rpt->SRpt_Add_FldCol(1, f, int32_t(MaxLong));
  }
  ~Items() {
    Disp_Obj(rpt);
    Disp_Obj(db);
  }
  uint16_t Col(uint16_t aFld) {
    uint16_t id = 0;
    rpt->SRpt_Find_ColID(1, aFld, &id);
    return id;
  }
};

void Show_All(cColSum *aSum, uint16_t aColID) {
  for (int16_t s = 1; s <= 6; ++s) aSum->ColSum_Set_Shown(aColID, s, true);
}

TEST(ColSum, StatisticsMatchSumsComputedHere) {
  struct Case {
    const char *name;
    std::vector<double> vals;
  } cases[] = {
      {"textbook", {2, 4, 4, 4, 5, 5, 7, 9}},
      {"negative", {-7.5, -2, -3.25}},
      {"large offset", {1e9 + 4, 1e9 + 7, 1e9 + 13, 1e9 + 16}},
      {"with nil values", {3, NAN, 5, NAN, 10}},
      {"one value", {42}},
  };
  for (const Case &c : cases) {
    Items it(c.vals, {});
    uint16_t col = it.Col(it.qty);
    Show_All(it.rpt->ColSum, col);
    it.rpt->SRpt_Regenerate_Sums(false);
    double n = 0, sum = 0, lo = INFINITY, hi = -INFINITY;
    for (double v : c.vals)
      if (!std::isnan(v)) {
        ++n;
        sum += v;
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
      }
    double mean = sum / n, ss = 0;
    for (double v : c.vals)
      if (!std::isnan(v)) ss += (v - mean) * (v - mean);
    cColSum *cs = it.rpt->ColSum;
    EXPECT_EQ(cs->ColSum_Get_Value(col, Stat_Count), n) << c.name;
    EXPECT_DOUBLE_EQ(cs->ColSum_Get_Value(col, Stat_Total), sum) << c.name;
    EXPECT_DOUBLE_EQ(cs->ColSum_Get_Value(col, Stat_Average), mean) << c.name;
    EXPECT_EQ(cs->ColSum_Get_Value(col, Stat_MinVal), lo) << c.name;
    EXPECT_EQ(cs->ColSum_Get_Value(col, Stat_MaxVal), hi) << c.name;
    if (n < 2) {
      EXPECT_EQ(cs->ColSum_Get_Value(col, Stat_StdDev), NilDouble) << c.name;
    } else {
      EXPECT_NEAR(cs->ColSum_Get_Value(col, Stat_StdDev), std::sqrt(ss / (n - 1)), 1e-9 * std::sqrt(ss)) << c.name;
    }
  }
}

TEST(ColSum, TextCountsValuesAndNilsGiveNoTotals) {
  Items it({NAN, NAN}, {"a", nullptr, "c", "d"});
  cColSum *cs = it.rpt->ColSum;
  uint16_t text = it.Col(it.name), num = it.Col(it.qty);
  Show_All(cs, text);
  Show_All(cs, num);
  it.rpt->SRpt_Regenerate_Sums(false);
  EXPECT_EQ(cs->ColSum_Get_Value(text, Stat_Count), 3);
  EXPECT_EQ(cs->ColSum_Get_Value(num, Stat_Count), 0);
  EXPECT_EQ(cs->ColSum_Get_Value(num, Stat_Total), NilDouble);
  EXPECT_EQ(cs->ColSum_Get_Value(num, Stat_Average), NilDouble);
  cStr t;
  cs->ColSum_Get_Text(num, Stat_Total, &t);
  EXPECT_TRUE(t.Str_Is_Empty());
  cs->ColSum_Get_Text(text, Stat_Count, &t);
  EXPECT_EQ(Text_Of(t), "3");
  // Which statistics a field's kind may have.
  cFld *date = it.db->DB_Get_Fld(1, it.due), *name = it.db->DB_Get_Fld(1, it.name), *qty = it.db->DB_Get_Fld(1, it.qty);
  for (int16_t s = 1; s <= 6; ++s) {
    EXPECT_TRUE(cColSum::ColSum_Is_Valid(it.db, 0, 0, s, qty, 0));
    EXPECT_EQ(cColSum::ColSum_Is_Valid(it.db, 0, 0, s, name, 0), s == Stat_Count);
    EXPECT_EQ(cColSum::ColSum_Is_Valid(it.db, 0, 0, s, date, 0), s != Stat_Total && s != Stat_StdDev);
  }
  EXPECT_FALSE(cColSum::ColSum_Is_Valid(it.db, 1, 99, Stat_Count, nullptr, 0));
  cs->ColSum_Set_Hold(true, false, false);
  cs->ColSum_Get_Text(text, Stat_Count, &t);
  EXPECT_EQ(Text_Of(t), "***");
}

TEST(ColSum, BlocksComeAndGoWithTheirStatistics) {
  Items it({1, 2}, {});
  cColSum *cs = it.rpt->ColSum;
  uint16_t col = it.Col(it.qty);
  EXPECT_FALSE(it.rpt->SRpt_Has_ColSums());
  EXPECT_TRUE(cs->ColSum_Get_Opt(col, 1));   // a column without a block: long labels
  EXPECT_EQ(cs->ColSum_Get_LabelMode(col), 1);
  cs->ColSum_Set_Shown(col, Stat_Total, true);
  EXPECT_TRUE(it.rpt->SRpt_Has_ColSums());
  cs->ColSum_Set_LabelMode(col, 3);
  EXPECT_EQ(cs->ColSum_Get_LabelMode(col), 3);
  EXPECT_EQ(cs->ColSum_Get_Hth(), 14 + 1);
  cs->ColSum_Set_Shown(col, Stat_Total, false);
  EXPECT_FALSE(cs->ColSum_Has_Entry(col));
  EXPECT_FALSE(it.rpt->SRpt_Has_ColSums());
  for (int16_t pos = 1; pos <= 6; ++pos)
    EXPECT_EQ(cColSum::ColSum_Get_Stat_Pos(col, cColSum::ColSum_Get_Stat_At(col, pos)), pos);
  EXPECT_EQ(cColSum::ColSum_Get_Stat_At(col, 1), Stat_Total);
  EXPECT_EQ(cColSum::ColSum_Get_Stat_At(col, 6), Stat_Count);
  EXPECT_EQ(cColSum::ColSum_Get_Stat_At(col, 7), 0);
  // Deleting the field removes the column and its block.
  cs->ColSum_Set_Shown(col, Stat_Count, true);
  it.db->DB_Delete_Fld(1, it.qty, false, 0);
  it.rpt->SRpt_Fld_Changed(1, it.qty, 0, false, true, 0);
  EXPECT_FALSE(cs->ColSum_Has_Entry(col));
  EXPECT_EQ(it.rpt->SRpt_Get_ColRec(col), nullptr);
}

TEST(ColSum, AStoredBlockOfAnotherLengthHoldsNoSummaries) {
  cColSum *cs = ColSum_Init(new cColSum);
  ColSumBlk b = ColSumBlk_Dflt();
  b.ShowBits[0] = 0xC0;
  b.Count = 4;
  cs->ColSum_Put_Blk(1, b);
  uint8_t shortBlk[60] = {0xFF};
  cs->ColSumTL->BlkTbl_Set_Blk(2, false, nullptr, 0, shortBlk, 60);
  Bytes s = Stream_Of(cs);
  DocState doc;
  cMemRWBf *buf = Reader_Of(s);
  cColSum *back = static_cast<cColSum *>(buf->RWBf_Get_Obj(new cColSum));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->ColSum_Has_Entry(1));
  EXPECT_FALSE(back->ColSum_Has_Entry(2));
  EXPECT_EQ(back->ColSum_Get_Value(1, Stat_Count), 4);
  Disp_Obj(back);
  Disp_Obj(buf);
  Disp_Obj(cs);
}

// A report on Projects with a column of Tasks: each line sums the tasks
// that link to its project.
TEST(ColSum, ColumnsOfALinkedFileSumItsLinkedRecords) {
  cDB *db = Sample_DB();
  cTestRpt *rpt = New_Rpt(db, kProjects);
  rpt->SRpt_Set_RecID(1, 1, false, false);
  rpt->SRpt_Set_RecID(2, 2, false, false);
  uint16_t col = rpt->SRpt_Add_FldCol(kTasks, kHours, int32_t(MaxLong));
  EXPECT_EQ(rpt->SRpt_Get_ColRec(col)->LnkFldID, kProject);
  cVLT *list = VLT_New(new cVLT, 2);
  EXPECT_EQ(rpt->SRpt_Get_Col_RecID(1, col, list), 2);
  EXPECT_EQ(Shorts_Of(list), (std::vector<uint16_t>{1, 2}));
  Disp_Obj(list);
  rpt->ColSum->ColSum_Set_Shown(col, Stat_Total, true);
  rpt->ColSum->ColSum_Set_Shown(col, Stat_Count, true);
  rpt->SRpt_Regenerate_Sums(false);
  EXPECT_EQ(rpt->ColSum->ColSum_Get_Value(col, Stat_Total), 40 + 120 + 300);
  EXPECT_EQ(rpt->ColSum->ColSum_Get_Value(col, Stat_Count), 3);
  Disp_Obj(rpt);
  Disp_Obj(db);
}

// A change of some fields recomputes only the summaries of their columns,
// and nothing while the sums are held.
TEST(ColSum, ChangedFieldsRecomputeTheirColumnsUnlessHeld) {
  Items it({1, 2, 3}, {"a", "b", "c"});
  cColSum *cs = it.rpt->ColSum;
  uint16_t num = it.Col(it.qty), text = it.Col(it.name);
  cs->ColSum_Set_Shown(num, Stat_Total, true);
  cs->ColSum_Set_Shown(text, Stat_Count, true);
  it.rpt->SRpt_Regenerate_Sums(false);
  EXPECT_EQ(cs->ColSum_Get_Value(num, Stat_Total), 6);
  Put_Text(it.db, 1, it.qty, 1, "11");
  Put_Text(it.db, 1, it.name, 2, "");
  cVLT *changed = VLT_New(new cVLT, 4);
  uint16_t pair[2] = {1, it.qty};
  changed->VLT_Insert_Line(1, pair);
  it.rpt->SRpt_Update_ColSums(changed, false);
  EXPECT_EQ(cs->ColSum_Get_Value(num, Stat_Total), 16);
  EXPECT_EQ(cs->ColSum_Get_Value(text, Stat_Count), 3);   // not in the table: left as it was
  it.rpt->SRpt_Hold_Sums(true, false, false);
  Put_Text(it.db, 1, it.qty, 2, "102");
  it.rpt->SRpt_Update_ColSums(changed, false);
  EXPECT_EQ(cs->ColSum_Get_Value(num, Stat_Total), 16);
  it.rpt->SRpt_Hold_Sums(false, true, false);   // letting go recomputes
  EXPECT_EQ(cs->ColSum_Get_Value(num, Stat_Total), 116);
  EXPECT_EQ(cs->ColSum_Get_Value(text, Stat_Count), 2);
  Disp_Obj(changed);
}

// ---- time-period sums -------------------------------------------------------------

cTestRpt *Sums_Rpt(int rows) {
  cTestRpt *rpt = New_Rpt();
  rpt->BaseUnits = 4;
  rpt->SchdlStart = DateTime{Date_MDY_To_DayNum(1, 1, 2024), 0};
  rpt->SRpt_Schdl_Changed();
  rpt->TimePerSum = TimePerSum_New(new cTimePerSum, rpt);
  rpt->ShowTimePerSums = 1;
  for (int i = 0; i < rows; ++i) rpt->TimePerSum->TimePerSum_Add_New_Row(int32_t(MaxLong), int16_t(i == 0 ? 4 : 6));
  return rpt;
}

TEST(TimePerSum, RegenerationSizesRowsAndInventsNoValues) {
  cTestRpt *rpt = Sums_Rpt(2);
  cTimePerSum *s = rpt->TimePerSum;
  EXPECT_TRUE(rpt->SRpt_Has_TimePerSums());
  s->TimePerSum_Get_Row(2)->TimePerSumRow_Set_Value(1, 1, 5);
  s->TimePerSum_Get_Row(2)->MaxVal = 10;
  rpt->SRpt_Regenerate_Sums(false);
  TimePerSumRow *months = s->TimePerSum_Get_Row(1), *years = s->TimePerSum_Get_Row(2);
  EXPECT_EQ(months->TimePerSumRow_Get_NumPeriods(), 26);
  EXPECT_EQ(years->TimePerSumRow_Get_NumPeriods(), 3);
  EXPECT_EQ(years->TimePerSumRow_Get_Item(1)->ValTbl->mNumLines, 3);
  for (int32_t p = 1; p <= 26; ++p) EXPECT_EQ(months->TimePerSumRow_Get_Value(1, p), NilDouble) << p;
  EXPECT_EQ(years->TimePerSumRow_Get_Value(1, 1), NilDouble);
  EXPECT_EQ(years->MaxVal, NilDouble);
  EXPECT_EQ(s->TimePerSum_Get_NumValues(), 26 + 3);
  rpt->SchdlBeforeRptCol = 0;
  EXPECT_FALSE(rpt->SRpt_Has_TimePerSums());
  Disp_Obj(rpt);
}

TEST(TimePerSum, RowsMoveDeleteAndKeepTheLastOne) {
  cTestRpt *rpt = Sums_Rpt(3);
  cTimePerSum *s = rpt->TimePerSum;
  std::vector<uint16_t> ids = Shorts_Of(s->RowDisTbl);
  s->TimePerSum_Move_Row(1, 3);
  EXPECT_EQ(Shorts_Of(s->RowDisTbl), (std::vector<uint16_t>{ids[1], ids[0], ids[2]}));
  s->TimePerSum_Move_Row(3, 1);
  EXPECT_EQ(Shorts_Of(s->RowDisTbl), (std::vector<uint16_t>{ids[2], ids[1], ids[0]}));
  s->TimePerSum_Delete_Row(1);
  s->TimePerSum_Delete_Row(1);
  EXPECT_EQ(s->TimePerSum_Get_NumRows(), 1);
  TraceCapture trace;
  s->TimePerSum_Delete_Row(1);
  EXPECT_EQ(s->TimePerSum_Get_NumRows(), 1);
  EXPECT_EQ(trace.Lines().back(), "Cant delete the last one");
  // A row keeps its last item; a new one reuses the first free ID.
  TimePerSumRow *row = s->TimePerSum_Get_Row(1);
  row->TimePerSumRow_Delete_Item(1);
  EXPECT_EQ(row->TimePerSumRow_Num_Items(), 1);
  EXPECT_EQ(s->TimePerSum_Add_New_Row(1, 2), 2);
  Disp_Obj(rpt);
}

TEST(TimePerSum, BarsScaleByMaxValOrTheLargestValue) {
  cTestRpt *rpt = Sums_Rpt(1);
  TimePerSumRow *row = rpt->TimePerSum->TimePerSum_Get_Row(1);
  row->TimePerSumRow_Set_Value(1, 1, 5);
  row->TimePerSumRow_Set_Value(1, 2, -20);
  row->TimePerSumRow_Set_Value(1, 4, 10);
  EXPECT_EQ(row->TimePerSumRow_Get_Value(1, 3), NilDouble);   // a gap reads as nil
  EXPECT_EQ(row->TimePerSumRow_Bar_Hth(10, 36), 18);
  EXPECT_EQ(row->TimePerSumRow_Bar_Hth(-20, 36), -36);
  row->MaxVal = 40;
  EXPECT_EQ(row->TimePerSumRow_Bar_Hth(10, 36), 9);
  EXPECT_EQ(row->TimePerSumRow_Bar_Hth(NilDouble, 36), 0);
  row->MaxVal = 1e-300;
  EXPECT_EQ(row->TimePerSumRow_Bar_Hth(1e300, 36), 0);   // beyond range: no bar
  // An item whose field was deleted sums nothing.
  TimePerSumItem *item = row->TimePerSumRow_Get_Item(1);
  item->FileID = 2;
  item->FldID = 7;
  rpt->TimePerSum->TimePerSum_Fld_Deleted(2, 7);
  EXPECT_EQ(item->FldGone, 1);
  EXPECT_EQ(row->TimePerSumRow_Get_Value(1, 1), NilDouble);
  Disp_Obj(rpt);
}

TEST(TimePerSum, StreamRestoresRowsItemsTitlesAndValues) {
  cTestRpt *rpt = Sums_Rpt(2);
  cTimePerSum *s = rpt->TimePerSum;
  TimePerSumRow *row = s->TimePerSum_Get_Row(2);
  row->Title[0].Str_Set_CStr("Cost");
  row->Title[2].Str_Set_CStr("per year");
  row->Hth = 48;
  row->MaxVal = 250.5;
  row->TimePerSumRow_Add_Item(2, 1, 2, 0, 3)->DisplayKind = 3;
  row->TimePerSumRow_Set_Value(2, 3, 99.75);
  Bytes b = Stream_Of(s);
  for (size_t n = 0; n <= b.size(); ++n) {
    DocState doc;
    cMemRWBf *buf = Reader_Of(Bytes(b.begin(), b.begin() + long(n)));
    cTimePerSum *back = static_cast<cTimePerSum *>(buf->RWBf_Get_Obj(new cTimePerSum));
    Disp_Obj(buf);
    if (n < b.size()) {
      EXPECT_EQ(back, nullptr) << n;
      Disp_Obj(back);
      continue;
    }
    ASSERT_NE(back, nullptr);
    back->TimePerSum_Set_Rpt(rpt);
    EXPECT_EQ(Stream_Of(back), b);
    TimePerSumRow *r2 = back->TimePerSum_Get_Row(2);
    EXPECT_EQ(Text_Of(r2->Title[2]), "per year");
    EXPECT_EQ(r2->MaxVal, 250.5);
    EXPECT_EQ(r2->TimePerSumRow_Get_Value(2, 3), 99.75);
    EXPECT_EQ(r2->TimePerSumRow_Get_Item(2)->DisplayKind, 3);
    Disp_Obj(back);
  }
  Disp_Obj(rpt);
}

// The stored sums as the format lays them out: one row of months titled
// "Cost" and "eur" with one item of three values (the second nil), its
// number format's seven flag bytes and decimals inline. Read in both byte
// orders; written back as the same bytes.
Bytes Sums_Golden(bool aBig, int16_t aTag) {
  RptFix f(aBig);
  f.Tag(aTag).U16(2).U32(1).U32(1);
  f.Tag(aTag).U16(2).I16(4).I16(1).Coord(40).Stl(0, 9, 0, 1, 0, 0, 0).U32(1);
  f.Tag(aTag).U16(1).I16(0).I16(3).U16(1).U16(2).U16(0).U32(5).U32(150);
  f.U32(3).F64(1.5).F64(NilDouble).F64(-2.25);
  f.U8(1).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I16(1);
  f.I16(3).U32(7).I16(2);
  f.Str(u"Cost").Str(u"eur").Stl(0, 9, 0, 1, 1, 0, 0).Stl(0, 9, 0, 1, -1, 0, 0);
  f.I16(1).U32(4).Coord(2).U8(1).F64(250.5).U8(1);
  f.U32(1).U16(1);
  return f.mB;
}

TEST(TimePerSum, GoldenBytesReadInBothByteOrdersAndWriteBackTheSame) {
  cTimePerSum *probe = TimePerSum_New(new cTimePerSum, nullptr);
  int16_t tag = probe->mType;
  Disp_Obj(probe);
  Bytes own = Sums_Golden(false, tag);
  for (bool big : {false, true}) {
    DocState doc(big);
    cMemRWBf *buf = Reader_Of(Sums_Golden(big, tag));
    cTimePerSum *s = static_cast<cTimePerSum *>(buf->RWBf_Get_Obj(new cTimePerSum));
    int32_t left = buf->RWBf_Left();
    Disp_Obj(buf);
    ASSERT_NE(s, nullptr) << big;
    EXPECT_EQ(left, 0) << big;
    ASSERT_EQ(s->TimePerSum_Get_NumRows(), 1) << big;
    TimePerSumRow *row = s->TimePerSum_Get_Row(1);
    EXPECT_EQ(row->Units, 4);
    EXPECT_EQ(row->Hth, 40);
    EXPECT_EQ(Text_Of(row->Title[0]), "Cost");
    EXPECT_EQ(Text_Of(row->Title[2]), "eur");
    EXPECT_EQ(row->MaxVal, 250.5);
    EXPECT_EQ(row->Centred, 1);
    ASSERT_EQ(row->TimePerSumRow_Num_Items(), 1);
    TimePerSumItem *item = row->TimePerSumRow_Get_Item(1);
    EXPECT_EQ(item->ItemKind, 3);
    EXPECT_EQ(item->FldID, 2);
    EXPECT_EQ(item->PenWth, 150u);
    EXPECT_EQ(row->TimePerSumRow_Get_Value(1, 1), 1.5);
    EXPECT_EQ(row->TimePerSumRow_Get_Value(1, 2), NilDouble);
    EXPECT_EQ(row->TimePerSumRow_Get_Value(1, 3), -2.25);
    EXPECT_EQ(item->mNumFmt.thousands, 1);
    EXPECT_EQ(item->mNumFmt.negParen, 1);
    EXPECT_EQ(item->mNumFmt.decimals, 1);
    EXPECT_EQ(item->DisplayKind, 3);
    EXPECT_EQ(item->FillColor, 7u);
    EXPECT_EQ(item->FillPat, 2);
    DocState own_doc;
    Bytes back = Stream_Of(s);
    EXPECT_EQ(back, own) << big << " " << First_Diff(back, own);
    Disp_Obj(s);
  }
}

// The old fixed sum table: three lines, the second without an item; rows
// come back as the default row of line 2, then lines 1 and 3.
TEST(TimePerSum, OldSumTablesConvert) {
  for (bool big : {false, true}) {
    RptFix f(big);
    f.Tag(0).U16(1);
    f.U32(14).I16(VLT_Type).I16(0).I32(3).I16(172).U32(1).U32(3 * 172);
    for (int line = 1; line <= 3; ++line) {
      size_t start = f.mB.size();
      f.I16(4).I16(1).Coord(40).I16(line == 2 ? 0 : 1).I16(0).U16(1).U16(uint16_t(line)).U32(line == 3);
      f.Stl(0, 9, 0, 1, 0, 0, 0);
      f.U32(line != 2).U32(0).U32(line != 2).U32(0);
      f.U32(line != 2 ? 5 : 0).U32(0).U32(line != 2 ? 3 : 0).U32(0);
      for (int k = 0; k < 64; ++k) f.U8(0);
      f.I16(1).U32(2).I16(1);
      f.U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).I16(2);
      while (f.mB.size() < start + 172) f.U8(0);
    }
    for (int line = 1; line <= 3; ++line) {
      if (line == 2) continue;
      if (line == 1) f.Block({'T', 'o', 't', 'a', 'l'}).Block({'e', 'u', 'r'});
      else f.Block({'H', 'o', 'u', 'r', 's'}).Block({'h', 'r', 's'});
      if (line == 3) {
        f.U32(14).I16(VLT_Type).I16(0).I32(2).I16(8).U32(1).U32(16);
        f.F64(1.5).F64(-2.25);
      }
    }
    DocState doc(big);
    cMemRWBf *buf = Reader_Of(f.mB);
    cTimePerSum *s = static_cast<cTimePerSum *>(buf->RWBf_Get_Obj(new cTimePerSum));
    ASSERT_NE(s, nullptr) << big;
    EXPECT_EQ(buf->RWBf_Left(), 0);
    ASSERT_EQ(s->TimePerSum_Get_NumRows(), 3);
    EXPECT_EQ(Text_Of(s->TimePerSum_Get_Row(1)->Title[0]), "Untitled");
    EXPECT_EQ(Text_Of(s->TimePerSum_Get_Row(2)->Title[0]), "Total");
    EXPECT_EQ(Text_Of(s->TimePerSum_Get_Row(3)->Title[2]), "hrs");
    EXPECT_EQ(s->TimePerSum_Get_Row(2)->Hth, 40);
    TimePerSumRow *r3 = s->TimePerSum_Get_Row(3);
    EXPECT_EQ(r3->TimePerSumRow_Num_Items(), 1);
    EXPECT_EQ(r3->TimePerSumRow_Get_Item(1)->FldID, 3);
    EXPECT_EQ(r3->TimePerSumRow_Get_Value(1, 2), -2.25);
    EXPECT_EQ(r3->TimePerSumRow_Get_Item(1)->mNumFmt.decimals, 2);
    Disp_Obj(s);
    Disp_Obj(buf);
  }
}

}  // namespace
