// The calculation manager: update lists in evaluation order whatever the
// fields' IDs, circular definitions refused, stale dependents after a field
// they use changes or goes, renames in every occurrence, the pseudo-field
// of the document's date, and the stored update table in both byte orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db_testkit.h"
#include "dbcalcmgr.h"

namespace {

struct Chain {
  cDB *mDB = nullptr;
  cFld *mCost = nullptr;
  cCalculationFld *mCalc[3] = {};   // A = [Cost] * 2, B = [A] + 1, C = [B] * 10
};

// One file "Items" with a Number "Cost" and the chain A, B, C whose FldIDs
// follow aOrder (the position of A, B and C among the three IDs).
Chain Make_Chain(const int aOrder[3]) {
  NumFmt_Set_Dflt_Syms();
  Chain c;
  c.mDB = DB_Init_New(new cDB, nullptr, nullptr);
  cStr items("Items");
  c.mDB->DB_Add_File(0, new cDBFile, &items, true, true);
  c.mCost = Add_Fld(c.mDB, 1, FldType_Number, "Cost");
  const char *names[3] = {"A", "B", "C"};
  for (int slot = 0; slot < 3; ++slot) {
    int which = aOrder[slot];
    c.mCalc[which] = Add_Calc(c.mDB, 1, names[which], nullptr);
  }
  const char *formulas[3] = {"[Cost] * 2", "[A] + 1", "[B] * 10"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Set_Formula(c.mDB, c.mCalc[i], formulas[i]), 0) << i;
  return c;
}

std::vector<uint16_t> FldIDs_Of(cVLT *aList) {
  std::vector<uint16_t> out;
  for (int32_t i = 1; aList && i <= aList->mNumLines; ++i) out.push_back(FldPair_At(aList, i).mFldID);
  return out;
}

TEST(DBCalcMgr, ChainIsRecomputedInOrderWhateverTheFldIDs) {
  int order[3] = {0, 1, 2};
  do {
    Chain c = Make_Chain(order);
    DBCalcMgr *mgr = DB_Get_CalcMgr(c.mDB);
    ASSERT_NE(mgr, nullptr);
    uint16_t a = c.mCalc[0]->mFldID, b = c.mCalc[1]->mFldID, cc = c.mCalc[2]->mFldID;
    EXPECT_EQ(FldIDs_Of(mgr->DBCalcMgr_Get_UpdtTbl(1, c.mCost->mFldID)), (std::vector<uint16_t>{a, b, cc}));
    EXPECT_EQ(FldIDs_Of(mgr->DBCalcMgr_Get_UpdtTbl(1, a)), (std::vector<uint16_t>{b, cc}));
    EXPECT_EQ(FldIDs_Of(mgr->DBCalcMgr_Get_UpdtTbl(1, b)), (std::vector<uint16_t>{cc}));
    EXPECT_EQ(mgr->DBCalcMgr_Get_UpdtTbl(1, cc), nullptr);

    for (const char *cost : {"1", "2.5", "-3"}) Put_Text(c.mDB, 1, c.mCost->mFldID, New_Rec(c.mDB, 1), cost);
    EXPECT_TRUE(mgr->DBCalcMgr_Recalc_All(1, c.mCost->mFldID, false));
    EXPECT_EQ(Get_Text(c.mDB, 1, 1, cc, 1), "30.00");
    EXPECT_EQ(Get_Text(c.mDB, 1, 1, cc, 2), "60.00");
    EXPECT_EQ(Get_Text(c.mDB, 1, 1, cc, 3), "-50.00");
    EXPECT_FALSE(mgr->DBCalcMgr_Recalc_All(1, cc, true)) << "nothing depends on C";
    Disp_Obj(c.mDB);
  } while (std::next_permutation(order, order + 3));
}

TEST(DBCalcMgr, CircularAndUnknownNamesAreRefused) {
  int order[3] = {0, 1, 2};
  Chain c = Make_Chain(order);
  struct { int mField; const char *mFormula; int16_t mErr; } cases[] = {
      {0, "[C] + 1", cCalculation::CircularErr},   // C uses B uses A
      {0, "[B]", cCalculation::CircularErr},
      {1, "[B] + 1", cCalculation::CircularErr},   // itself
      {0, "[Nope] + 1", cCalculation::VarConv},
      {2, "[A] + [Cost]", 0},                      // no cycle: A does not use C
  };
  for (auto &k : cases) EXPECT_EQ(Set_Formula(c.mDB, c.mCalc[k.mField], k.mFormula), k.mErr) << k.mFormula;
  Disp_Obj(c.mDB);

  // A field of a linked file is never bound: only the owner's own file.
  cDB *db = Sample_DB();
  int16_t err = 0;
  Add_Calc(db, kTasks, "Double", "[Budget] * 2", &err);
  EXPECT_EQ(err, cCalculation::VarConv);
  Add_Calc(db, kTasks, "Twice", "[Hours] * 2", &err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(Get_Text(db, kTasks, kTasks, 5, 2), "240.00");
  Disp_Obj(db);
}

// Deleting or changing a field that formulas use marks every dependent
// stale: each of its records shows "---" and reads as nil until its
// formula is checked again.
TEST(DBCalcMgr, ChangedOrDeletedFieldsMakeDependentsStale) {
  for (bool deleted : {false, true}) {
    int order[3] = {2, 0, 1};
    Chain c = Make_Chain(order);
    uint16_t rec = New_Rec(c.mDB, 1);
    Put_Text(c.mDB, 1, c.mCost->mFldID, rec, "4");
    DB_Get_CalcMgr(c.mDB)->DBCalcMgr_Recalc_All(1, c.mCost->mFldID, false);
    ASSERT_EQ(Get_Text(c.mDB, 1, 1, c.mCalc[2]->mFldID, rec), "90.00");
    uint16_t cost = c.mCost->mFldID;
    if (deleted) c.mDB->DB_Delete_Fld(1, cost, true, 0);
    else c.mDB->DB_Fld_Deleted(1, cost, FldType_Number, true, false, 0);
    for (cCalculationFld *f : c.mCalc) {
      EXPECT_EQ(f->mStale, 1) << deleted;
      EXPECT_EQ(Get_Text(c.mDB, 1, 1, f->mFldID, rec), "---") << deleted;
      EXPECT_EQ(c.mDB->DB_Get_FldVal_Num(1, 1, f->mFldID, rec), NilDouble);
    }
    if (!deleted) {
      EXPECT_EQ(Set_Formula(c.mDB, c.mCalc[0], "[Cost] * 3"), 0);
      EXPECT_EQ(c.mCalc[0]->mStale, 0);
      EXPECT_EQ(Get_Text(c.mDB, 1, 1, c.mCalc[0]->mFldID, rec), "12.00");
    }
    Disp_Obj(c.mDB);
  }
}

// A rename reaches every name of the field in a formula, not only the
// first, and nothing that only looks like one: a text constant, a comment,
// a longer name.
TEST(DBCalcMgr, RenameFixesEveryOccurrence) {
  struct {
    const char *mFormula, *mWant;
  } cases[] = {
      {"[Cost] + [Cost] * 2", "[Price] + [Price] * 2"},
      {"If([Cost] > 1, \"[Cost]\", \"low\") // was [Cost]", "If([Price] > 1, \"[Cost]\", \"low\") // was [Cost]"},
      {"{[Cost]} [Costs] + /* [Cost] */ [Cost]", "{[Cost]} [Costs] + /* [Cost] */ [Price]"},
  };
  for (auto &k : cases) {
    int order[3] = {0, 1, 2};
    Chain c = Make_Chain(order);
    if (std::string(k.mFormula).find("[Costs]") != std::string::npos) Add_Fld(c.mDB, 1, FldType_Number, "Costs");
    ASSERT_EQ(Set_Formula(c.mDB, c.mCalc[0], k.mFormula), 0) << k.mFormula;
    cStr old("Cost"), now("Price");
    c.mCost->Fld_Set_Name(&now);
    DB_Get_CalcMgr(c.mDB)->DBCalcMgr_Rename_Fld(1, c.mCost->mFldID, &old);
    cStr text;
    c.mCalc[0]->mFormula->Calc_Get_Formula(&text);
    EXPECT_EQ(Text_Of(text), k.mWant);
    EXPECT_EQ(c.mCalc[0]->CalcFld_Check_Formula(&text), 0) << "the text still checks after the rename: " << k.mWant;
    Disp_Obj(c.mDB);
  }
}

// The document's date: a field that uses FileDate() is in the update list
// of the pseudo-field and is recomputed when the date changes.
class cDatedDB : public cDB {
 public:
  int32_t mDay = 100;
  void DB_Get_CurDate(int32_t *aDay, int16_t *aMins) override {
    *aDay = mDay;
    *aMins = 600;
  }
};

TEST(DBCalcMgr, FileDateFieldsFollowTheDocumentDate) {
  cDatedDB *db = static_cast<cDatedDB *>(DB_Init_New(new cDatedDB, nullptr, nullptr));
  cStr name("F");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Number, "N");
  DBCalcMgr *mgr = DB_Get_CalcMgr(db);
  EXPECT_FALSE(mgr->DBCalcMgr_Recalc_FileDate_Flds());
  EXPECT_EQ(mgr->mModUpdateTbl, nullptr) << "a file without calculated fields";
  cCalculationFld *d = Add_Calc(db, 1, "Due", "FileDate() + 7");
  uint16_t rec = New_Rec(db, 1);
  EXPECT_EQ(FldIDs_Of(mgr->DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_FileDate)), (std::vector<uint16_t>{d->mFldID}));
  EXPECT_EQ(mgr->DBCalcMgr_Get_UpdtTbl(1, 1), nullptr) << "N is used by nothing";
  db->mDay = 200;
  EXPECT_TRUE(mgr->DBCalcMgr_Recalc_FileDate_Flds());
  EXPECT_EQ(db->DB_Get_FldVal_Long(1, 1, d->mFldID, rec), 207);
  Disp_Obj(db);
}

// A formula that stops reading the date, or a field that goes, leaves the
// date's list: otherwise every tick of the document's clock recomputes the
// column and redraws its cells. Other files' fields keep their place, and
// a field that reads the date through another calculated field follows it.
TEST(DBCalcMgr, PseudoFieldListsFollowFormulaChanges) {
  struct {
    const char *mDue;     // the new formula of Due, or null to delete Due
    bool mDueListed, mLaterListed;
  } cases[] = {
      {"FileDate() + 7", true, true},
      {"7", false, false},
      {"Duration(FileDate(), FileDate())", true, true},
      {nullptr, false, false},
  };
  for (auto &k : cases) {
    cDatedDB *db = static_cast<cDatedDB *>(DB_Init_New(new cDatedDB, nullptr, nullptr));
    cStr f("F"), g("G");
    db->DB_Add_File(0, new cDBFile, &f, true, true);
    db->DB_Add_File(0, new cDBFile, &g, true, true);
    cCalculationFld *other = Add_Calc(db, 2, "Stamp", "FileTime()");
    cCalculationFld *due = Add_Calc(db, 1, "Due", "FileDate() + 7");
    cCalculationFld *later = Add_Calc(db, 1, "Later", "[Due] + 1");
    uint16_t dueID = due->mFldID, laterID = later->mFldID;
    DBCalcMgr *mgr = DB_Get_CalcMgr(db);
    const char *what = k.mDue ? k.mDue : "deleted";
    if (k.mDue) ASSERT_EQ(Set_Formula(db, due, k.mDue), 0) << what;
    else db->DB_Delete_Fld(1, dueID, true, 0);
    std::string want = "2:" + std::to_string(other->mFldID);
    if (k.mDueListed) want += " 1:" + std::to_string(dueID);
    if (k.mLaterListed) want += " 1:" + std::to_string(laterID);
    cVLT *list = mgr->DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_FileDate);
    std::vector<FldPair> got;   // the other file's first, then by FldID
    for (int32_t i = 1; list && i <= list->mNumLines; ++i) got.push_back(FldPair_At(list, i));
    std::sort(got.begin(), got.end(), [](FldPair a, FldPair b) {
      return a.mFileID != b.mFileID ? a.mFileID > b.mFileID : a.mFldID < b.mFldID;
    });
    std::string joined;
    for (FldPair e : got) joined += (joined.empty() ? "" : " ") + std::to_string(e.mFileID) + ":" + std::to_string(e.mFldID);
    EXPECT_EQ(joined, want) << what;
    bool durListed = mgr->DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_WrkCal) != nullptr;
    EXPECT_EQ(durListed, k.mDue && std::string(k.mDue).find("Duration") == 0) << what;
    Disp_Obj(db);
  }
}

// ---- the stored update table --------------------------------------------------------------

// Cost (1, 1): A (1, 2), B (1, 3); A: B; the date (0, 65002): B.
Bytes Dbcalcmgr_Mgr_Bytes(bool aBig) {
  DocBytes d(aBig);
  d.Tag(0).U16(1).U32(1);
  d.U32(14).U16(10).U16(0).U32(3).U16(8).U32(1).U32(24);
  d.U16(0).U16(65002).U32(1).U16(1).U16(1).U32(1).U16(1).U16(2).U32(1);
  auto list = [&](std::vector<uint16_t> aFlds, uint16_t aFileID) {
    d.U32(14).U16(10).U16(0).U32(static_cast<uint32_t>(aFlds.size())).U16(4).U32(1);
    d.U32(static_cast<uint32_t>(4 * aFlds.size()));
    for (uint16_t f : aFlds) d.U16(aFileID).U16(f);
  };
  list({3}, 1);
  list({2, 3}, 1);
  list({3}, 1);
  return d.mB;
}

DBCalcMgr *Read_Mgr(const Bytes &aBytes, ErrCd *aErr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  DBCalcMgr *mgr = static_cast<DBCalcMgr *>(buf->RWBf_Get_Obj(new DBCalcMgr));
  *aErr = mgr ? 0 : (buf->mErr ? buf->mErr : -99);
  Disp_Obj(buf);
  return mgr;
}

TEST(DBCalcMgr, UpdateTableGoldenBytesInBothOrders) {
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr name("F");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Number, "Cost");
  Add_Calc(db, 1, "A", "[Cost] * 2");
  Add_Calc(db, 1, "B", "[A] + FileDate()");
  DBCalcMgr *mgr = DB_Get_CalcMgr(db);
  EXPECT_EQ(Stream_Of(mgr), Dbcalcmgr_Mgr_Bytes(false));
  for (bool big : {false, true}) {
    DocState doc(big);
    ErrCd err = -9;
    DBCalcMgr *back = Read_Mgr(Dbcalcmgr_Mgr_Bytes(big), &err);
    ASSERT_EQ(err, 0) << big;
    EXPECT_EQ(back->mDB, nullptr);
    EXPECT_EQ(FldIDs_Of(back->DBCalcMgr_Get_UpdtTbl(1, 1)), (std::vector<uint16_t>{2, 3}));
    EXPECT_EQ(FldIDs_Of(back->DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_FileDate)), (std::vector<uint16_t>{3}));
    EXPECT_EQ(Stream_Of(back), Dbcalcmgr_Mgr_Bytes(false));
    Disp_Obj(back);
  }
  Disp_Obj(db);
}

TEST(DBCalcMgr, DamagedUpdateTablesAreRefused) {
  Bytes whole = Dbcalcmgr_Mgr_Bytes(false);
  DocState doc;
  for (size_t n = 0; n < whole.size(); ++n) {
    ErrCd err = 0;
    EXPECT_EQ(Read_Mgr(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)), &err), nullptr) << n;
    EXPECT_NE(err, 0) << n;
  }
  Bytes wide = whole;
  wide[24] = 6;   // the table's lines claim 6 bytes
  ErrCd err = 0;
  EXPECT_EQ(Read_Mgr(wide, &err), nullptr);
  DocBytes none(false);
  none.Tag(0).U16(1).U32(0);
  DBCalcMgr *empty = Read_Mgr(none.mB, &err);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->mModUpdateTbl, nullptr);
  Disp_Obj(empty);
}

}  // namespace
