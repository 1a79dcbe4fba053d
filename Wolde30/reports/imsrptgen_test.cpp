// The Generator against a model written here: random records with a search
// and a two-key sort with many ties, free runs of RecIDs, the Generator off
// with deleted and waiting records, single records moved and dropped, line
// heights and the selection kept across a generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "colsum.h"
#include "db_testkit.h"
#include "dbfile.h"
#include "imdb_testkit.h"
#include "imfld_testkit.h"
#include "imsrptgen.h"
#include "imsrptgen_int.h"
#include "imsrptlrbf.h"
#include "numfmt.h"
#include "srelayout.h"
#include "te.h"

namespace {

// Lines measured by the fixed-width measurer alone: a window made by an
// earlier test leaves the text engine's system measuring with the screen's
// fonts, which the Generator would ask first.
struct FixedMeasure {
  cFixedMsr mMsr;
  const TESystem *mSys = TE_System();
  FixedMeasure() {
    RptMsr_Install(&mMsr);
    TE_Install_System(nullptr);
  }
  ~FixedMeasure() {
    RptMsr_Install(nullptr);
    TE_Install_System(mSys);
  }
};

enum : uint16_t { kImsrptgenItems = 1 };
enum : uint16_t { kImsrptgenName = 1, kImsrptgenCost = 2, kDue = 3, kNotes = 4 };

// What the test knows of each record, to judge the Generator by.
struct ModelRec {
  uint16_t mRecID;
  std::string mName;
  double mCost;
  int32_t mDue;
};

// A view that keeps its selection and says what it was asked.
class cFakeView : public cIMRptView {
 public:
  bool mRefuse = false;
  int32_t mLeaves = 0, mGenStates = 0, mScrolledTo = 0;
  int16_t mSelType = IMSel_None;
  std::vector<std::pair<int32_t, int32_t>> mSel;
  bool IMRptView_Leave(int16_t aMode) override {
    ++mLeaves;
    if (aMode != 0 && mRefuse) return false;
    if (aMode != 1) Clear();
    return true;
  }
  void IMRptView_Update_GenState() override { ++mGenStates; }
  int16_t IMRptView_Get_SelType() override { return mSelType; }
  int32_t IMRptView_Num_Sel() override { return int32_t(mSel.size()); }
  bool IMRptView_Get_Sel(int32_t i, int32_t *aLine, int32_t *aCol) override {
    if (i < 1 || i > int32_t(mSel.size())) return false;
    *aLine = mSel[size_t(i - 1)].first;
    *aCol = mSel[size_t(i - 1)].second;
    return true;
  }
  void IMRptView_Clear_Sel() override { Clear(); }
  void IMRptView_Add_Sel(int16_t aType, int32_t aLine, int32_t aCol) override {
    mSelType = aType;
    mSel.emplace_back(aLine, aCol);
    std::sort(mSel.begin(), mSel.end());
  }
  void IMRptView_Scroll_To(int32_t aLine, int32_t) override { mScrolledTo = aLine; }
  int16_t IMRptView_Get_EditState() override { return 2; }
  std::vector<std::string> mEdits;
  void IMRptView_Edit_Cell(int32_t aLine, int32_t aCol, int16_t aState, int32_t aFrom, int32_t aTo) override {
    mEdits.push_back(std::to_string(aLine) + " " + std::to_string(aCol) + " " + std::to_string(aState) + " " +
                     std::to_string(aFrom) + "-" + std::to_string(aTo));
  }
  void Clear() {
    mSel.clear();
    mSelType = IMSel_None;
  }
};

struct GenDoc {
  DBDocState mState;
  cIMDB *mDB = nullptr;
  cIMSRpt *mRpt = nullptr;
  cFakeView mView;
  std::vector<ModelRec> mRecs;   // by RecID, live records only

  GenDoc() {
    NumFmt_Set_Dflt_Syms();
    cStr name("Gen");
    mDB = IMDB_New(&name, nullptr);
    cStr items("Items");
    mDB->DB_Add_File(0, new cDBFile, &items, true, true);
    const int16_t types[] = {FldType_Text, FldType_Number, FldType_Date, FldType_Notepad};
    const char *names[] = {"Name", "Cost", "Due", "Notes"};
    for (int i = 0; i < 4; ++i) {
      cStr n(names[i]);
      mDB->DB_Add_Fld(kImsrptgenItems, mDB->DB_New_Fld(types[i]), &n, true, true);
    }
    mRpt = IMSRpt_New(mDB, kImsrptgenItems);
  }
  ~GenDoc() {
    if (mRpt && mView.mGenRpt) IMSRpt_Remove_View(mRpt, &mView);
    Disp_Obj(mDB);
  }
  cDBFile *File() { return mDB->DB_Get_File(kImsrptgenItems); }
  void Put(uint16_t aRec, const ModelRec &r) {
    std::u16string n(r.mName.begin(), r.mName.end());
    File()->DBFile_Put_FldVal(kImsrptgenName, aRec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
    File()->DBFile_Put_FldVal(kImsrptgenCost, aRec, FldValRef_Make(nullptr, 0, &r.mCost, 8));
    File()->DBFile_Put_FldVal(kDue, aRec, FldValRef_Make(nullptr, 0, &r.mDue, 4));
  }
  uint16_t Add(const std::string &aName, double aCost, int32_t aDue) {
    uint16_t rec = File()->DBFile_New_RecID();
    ModelRec r{rec, aName, aCost, aDue};
    Put(rec, r);
    mRecs.push_back(r);
    std::sort(mRecs.begin(), mRecs.end(), [](const ModelRec &a, const ModelRec &b) { return a.mRecID < b.mRecID; });
    return rec;
  }
  void Delete(uint16_t aRec) {
    mDB->DB_Delete_Rec(kImsrptgenItems, aRec, nullptr, nullptr, nullptr);
    mRecs.erase(std::remove_if(mRecs.begin(), mRecs.end(), [&](const ModelRec &r) { return r.mRecID == aRec; }),
                mRecs.end());
  }
  ModelRec *Find(uint16_t aRec) {
    for (ModelRec &r : mRecs)
      if (r.mRecID == aRec) return &r;
    return nullptr;
  }
  void Show() { IMSRpt_Add_View(mRpt, &mView); }
  // Cost >= 500 And (Name contains "7" Or Due < aDue).
  void Search(double aCost = 500, int32_t aDue = 10100) {
    DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, mDB, kImsrptgenItems);
    const UniChar seven[] = {'7'};
    const uint16_t flds[3] = {kImsrptgenCost, kImsrptgenName, kDue};
    for (int i = 1; i <= 3; ++i) s->DBSearch_Set_Line(i, kImsrptgenItems, flds[i - 1], mDB);
    s->DBSearch_Set_KeyVal(1, nullptr, 0, &aCost, 8);
    s->DBSearch_Set_Comp(1, Search_Ge);
    s->DBSearch_Set_Linker(1, Search_And);
    s->DBSearch_Set_KeyVal(2, nullptr, 0, seven, 2);
    s->DBSearch_Set_WildCard(2, 3);
    s->DBSearch_Set_Linker(2, Search_Or);
    s->DBSearch_Set_Parens(2, true, false);
    s->DBSearch_Set_KeyVal(3, nullptr, 0, &aDue, 4);
    s->DBSearch_Set_Comp(3, Search_Lt);
    s->DBSearch_Set_Parens(3, false, true);
    IMSRpt_Set_DBSrch(mRpt, s);
  }
  // Name ascending, then Cost descending.
  void Sort() {
    DBSort *s = DBSort_Setup(new DBSort, "Report", mDB, kImsrptgenItems);
    s->DBSort_New_Line(0, kImsrptgenItems, kImsrptgenName, 1);
    s->DBSort_New_Line(0, kImsrptgenItems, kImsrptgenCost, 2);
    IMSRpt_Set_DBSort(mRpt, s);
  }
  std::vector<uint16_t> Lines() {
    std::vector<uint16_t> out;
    for (int32_t i = 1; i <= mRpt->SRpt_Get_NumLines(); ++i) out.push_back(mRpt->SRpt_Get_RecID(i));
    return out;
  }
};

bool Model_Matches(const ModelRec &r, double aCost = 500, int32_t aDue = 10100) {
  return r.mCost >= aCost && (r.mName.find('7') != std::string::npos || r.mDue < aDue);
}

// The insertion rule as the Generator's contract states it, over the
// model's values: a binary search among the records placed so far that
// stops at the first probe with equal keys.
int Model_Compare(const ModelRec &aProbe, const ModelRec &aNew) {
  if (aProbe.mName != aNew.mName) return aProbe.mName < aNew.mName ? -1 : 1;
  if (aProbe.mCost != aNew.mCost) return aProbe.mCost < aNew.mCost ? 1 : -1;   // descending
  return 0;
}

std::vector<uint16_t> Imsrptgen_Model_Order(GenDoc &d, bool aSearch, bool aSort) {
  std::vector<const ModelRec *> placed;
  for (const ModelRec &r : d.mRecs) {
    if (aSearch && !Model_Matches(r)) continue;
    size_t lo = 1, hi = placed.size(), pos = 0;
    while (aSort && lo <= hi && !pos) {
      size_t mid = lo + (hi - lo) / 2;
      int c = Model_Compare(*placed[mid - 1], r);
      if (c > 0) hi = mid - 1;
      else if (c < 0) lo = mid + 1;
      else pos = mid;
    }
    if (!aSort) pos = placed.size() + 1;
    else if (!pos) pos = lo;
    placed.insert(placed.begin() + long(pos - 1), &r);
  }
  std::vector<uint16_t> out;
  for (const ModelRec *r : placed) out.push_back(r->mRecID);
  return out;
}

// Names of equal width so that their order is plain character order; few
// names and costs make many ties.
void Fill_Random(GenDoc &d, int aCount, unsigned aSeed) {
  std::mt19937 rng(aSeed);
  for (int i = 0; i < aCount; ++i) {
    char name[16];
    snprintf(name, sizeof name, "Item %02u", unsigned(rng() % 40));
    d.Add(name, double((rng() % 12) * 100), 10000 + int32_t(rng() % 200));
  }
}

TEST(IMSRptGen, RandomRecordsSearchAndTwoKeySortAgainstTheModel) {
  GenDoc d;
  Fill_Random(d, 3000, 7);
  // free runs of every length up to 64 in the middle
  std::mt19937 rng(11);
  for (int run = 1; run <= 64; ++run) {
    uint16_t from = uint16_t(1 + rng() % 2900);
    for (int k = 0; k < run; ++k)
      if (d.Find(uint16_t(from + k))) d.Delete(uint16_t(from + k));
  }
  d.Search();
  d.Sort();
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  std::vector<uint16_t> want = Imsrptgen_Model_Order(d, true, true);
  ASSERT_GT(want.size(), 400u);
  EXPECT_EQ(d.Lines(), want);
  EXPECT_FALSE(d.mRpt->GenFlags & NeedsGen);
  EXPECT_EQ(d.mRpt->TotHthLines, int32_t(want.size()) * d.mRpt->DefLineHth);

  // The counted placement is the one-by-one rule's, key for key.
  std::vector<uint16_t> matches;
  for (const ModelRec &r : d.mRecs)
    if (Model_Matches(r)) matches.push_back(r.mRecID);
  cVLT *keys = d.mRpt->mDBSort->DBSort_New_KeyTbl(NilLong);
  cVLT *placed = VLT_New(new cVLT, 2);
  for (uint16_t rec : matches) placed->VLT_Insert_Line(d.mRpt->mDBSort->DBSort_Get_Insert_Pos(rec, placed, 0, 0, keys), &rec);
  std::vector<uint16_t> rule;
  for (int32_t i = 1; i <= placed->mNumLines; ++i) {
    uint16_t r = 0;
    placed->VLT_Get_Line(i, &r);
    rule.push_back(r);
  }
  d.mRpt->mDBSort->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
  EXPECT_EQ(rule, want);

  // Without a sort the matches come in RecID order; without a search all.
  IMSRpt_Set_DBSort(d.mRpt, nullptr);
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), Imsrptgen_Model_Order(d, true, false));
  IMSRpt_Set_DBSrch(d.mRpt, nullptr);
  d.Sort();
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), Imsrptgen_Model_Order(d, false, true));
}

// A date key read straight from its bytes orders as the one-by-one rule
// does: no date first, then negative, small and large ones, ties by name.
TEST(IMSRptGen, DateKeyDescendingMatchesTheRule) {
  GenDoc d;
  std::mt19937 rng(5);
  const int32_t dues[] = {NilLong, -2147483647, -5, 0, 1, 10000, 10001, 2147483647};
  for (int i = 0; i < 600; ++i) {
    char name[16];
    snprintf(name, sizeof name, "N%02u", unsigned(rng() % 30));
    d.Add(name, 1.0, dues[rng() % 8]);
  }
  std::vector<uint16_t> recs;
  for (const ModelRec &r : d.mRecs) recs.push_back(r.mRecID);
  for (int i = 0; i < 20; ++i) {   // never given a date at all
    uint16_t rec = d.File()->DBFile_New_RecID();
    std::u16string n = i % 2 ? u"N07" : u"N20";
    d.File()->DBFile_Put_FldVal(kImsrptgenName, rec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
    recs.push_back(rec);
  }
  DBSort *s = DBSort_Setup(new DBSort, "Report", d.mDB, kImsrptgenItems);
  s->DBSort_New_Line(0, kImsrptgenItems, kDue, 2);
  s->DBSort_New_Line(0, kImsrptgenItems, kImsrptgenName, 1);
  IMSRpt_Set_DBSort(d.mRpt, s);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  cVLT *keys = s->DBSort_New_KeyTbl(NilLong);
  cVLT *placed = VLT_New(new cVLT, 2);
  for (uint16_t rec : recs) placed->VLT_Insert_Line(s->DBSort_Get_Insert_Pos(rec, placed, 0, 0, keys), &rec);
  std::vector<uint16_t> rule;
  for (int32_t i = 1; i <= placed->mNumLines; ++i) {
    uint16_t r = 0;
    placed->VLT_Get_Line(i, &r);
    rule.push_back(r);
  }
  s->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
  ASSERT_EQ(rule.size(), 620u);
  EXPECT_EQ(d.Lines(), rule);
}

// The one-by-one rule's order of the given records under the report's sort.
std::vector<uint16_t> Rule_Order(DBSort *aSort, const std::vector<uint16_t> &aRecs) {
  cVLT *keys = aSort->DBSort_New_KeyTbl(NilLong);
  cVLT *placed = VLT_New(new cVLT, 2);
  for (uint16_t rec : aRecs) placed->VLT_Insert_Line(aSort->DBSort_Get_Insert_Pos(rec, placed, 0, 0, keys), &rec);
  std::vector<uint16_t> rule;
  for (int32_t i = 1; i <= placed->mNumLines; ++i) {
    uint16_t r = 0;
    placed->VLT_Get_Line(i, &r);
    rule.push_back(r);
  }
  aSort->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
  return rule;
}

struct SortKey {
  uint16_t mFld;
  int16_t mDir;   // 1 ascending, 2 descending
};

// Sorts the report by aKeys and checks the Generator's order against the
// rule's.
void Check_Sort(GenDoc &d, const std::vector<SortKey> &aKeys, const std::vector<uint16_t> &aRecs,
                const std::string &aWhat) {
  DBSort *s = DBSort_Setup(new DBSort, "Report", d.mDB, kImsrptgenItems);
  for (const SortKey &key : aKeys) s->DBSort_New_Line(0, kImsrptgenItems, key.mFld, key.mDir);
  IMSRpt_Set_DBSort(d.mRpt, s);
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), Rule_Order(s, aRecs)) << aWhat;
}

// Names each record from aNames (some records get none at all), then
// checks the Generator's order against the rule's under each of aSorts.
void Check_Sorts_Of_Names(GenDoc &d, std::mt19937 &aRng, const std::vector<uint16_t> &aRecs,
                          const std::vector<std::u16string> &aNames, size_t aPool,
                          const std::vector<std::vector<SortKey>> &aSorts) {
  for (uint16_t rec : aRecs) {
    const std::u16string &n = aNames[aRng() % aNames.size()];
    FldValRef v = n.empty() && aRng() % 2 ? FldValRef{} : FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size()));
    d.File()->DBFile_Put_FldVal(kImsrptgenName, rec, v);
  }
  for (size_t k = 0; k < aSorts.size(); ++k)
    Check_Sort(d, aSorts[k], aRecs, "names " + std::to_string(aPool) + " sort " + std::to_string(k));
}

// Texts that share their first characters, end inside one another, hold a
// nul or characters above 0x7FFF, or are missing, under keys of every
// kind, direction and order: the Generator places them as the rule does.
TEST(IMSRptGen, TextAndDateKeysInEveryArrangementMatchTheRule) {
  GenDoc d;
  // The first names end early or are missing; the second all begin "Job ".
  const std::vector<std::vector<std::u16string>> pools = {
      {u"Job", u"Job ", u"Job a", std::u16string(u"Job a\0", 6), std::u16string(u"Job a\0b", 7), u"Job \uFFFF",
       u"Job \u8000x", u"Job \u7FFFz", u"Job 12", u"Job 120", u"Job 2", u"Job abcdefghij", u"Job abcdefghik", u""},
      {u"Job ", u"Job a", u"Job a ", std::u16string(u"Job \0", 5), u"Job \uFFFF", u"Job 1", u"Job 12", u"Job 120",
       u"Job 121", u"Job 2", u"Job abcd", u"Job abce", u"Job abcdefghij"},
  };
  const int32_t dues[] = {NilLong, -2147483647, -5, 0, 10000, 10001, 2147483647};
  std::mt19937 rng(23);
  std::vector<uint16_t> recs;
  for (int i = 0; i < 700; ++i) {
    uint16_t rec = d.File()->DBFile_New_RecID();
    int32_t due = dues[rng() % 7];
    if (due != NilLong) d.File()->DBFile_Put_FldVal(kDue, rec, FldValRef_Make(nullptr, 0, &due, 4));
    double cost = double(rng() % 5);
    d.File()->DBFile_Put_FldVal(kImsrptgenCost, rec, FldValRef_Make(nullptr, 0, &cost, 8));
    recs.push_back(rec);
  }
  const std::vector<std::vector<SortKey>> sorts = {
      {{kImsrptgenName, 1}},
      {{kImsrptgenName, 2}},
      {{kDue, 1}},
      {{kDue, 2}, {kImsrptgenName, 1}},
      {{kDue, 1}, {kImsrptgenName, 2}},
      {{kImsrptgenName, 1}, {kDue, 2}},
      {{kDue, 2}, {kDue, 1}, {kImsrptgenName, 1}},
      {{kDue, 1}, {kImsrptgenCost, 2}, {kImsrptgenName, 1}},
      {{kImsrptgenCost, 1}, {kImsrptgenName, 2}},
  };
  d.Show();
  for (size_t p = 0; p < pools.size(); ++p) Check_Sorts_Of_Names(d, rng, recs, pools[p], p, sorts);
  // Every name different: no two records tie on any of the sorts with a name.
  for (size_t i = 0; i < recs.size(); ++i) {
    std::u16string n = u"Job ";
    for (char c : std::to_string((i * 7919) % 1000)) n.push_back(char16_t(c));
    d.File()->DBFile_Put_FldVal(kImsrptgenName, recs[i], FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
  }
  for (size_t k : {size_t(0), size_t(1), size_t(3), size_t(8)})
    Check_Sort(d, sorts[k], recs, "unique names, sort " + std::to_string(k));
  // Dates of a few weeks (and costs of a few values) take a few bits each,
  // leaving the names more: short names, names ending inside one another.
  for (uint16_t rec : recs) {
    int32_t due = 20000 + int32_t(rng() % 30);
    d.File()->DBFile_Put_FldVal(kDue, rec, FldValRef_Make(nullptr, 0, &due, 4));
    const std::u16string &n = pools[1][rng() % pools[1].size()];
    d.File()->DBFile_Put_FldVal(kImsrptgenName, rec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
  }
  for (size_t k = 0; k < sorts.size(); ++k) Check_Sort(d, sorts[k], recs, "dates of a few weeks, sort " + std::to_string(k));
  // Every name the same: the prefix says nothing, the keys decide.
  for (uint16_t rec : recs) d.File()->DBFile_Put_FldVal(kImsrptgenName, rec, FldValRef_Make(nullptr, 0, u"Same", 8));
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), Rule_Order(d.mRpt->mDBSort, recs));
}

// Texts of few kinds of characters (digits, letters) take few bits each:
// names that fit whole hand their ties to the next key, in either
// direction; one character more than fits, a name that ends inside
// another, an empty or missing one, or names all the same do not upset
// the order.
TEST(IMSRptGen, TextsWholeInThePrefixHandTheirTiesToTheNextKey) {
  GenDoc d;
  // After "Job " and a date of a few weeks (5 bits), 59 bits hold 14
  // digits (4 bits each) or 9 letters (6 bits each).
  const std::vector<std::vector<std::u16string>> pools = {
      {u"Job 1", u"Job 12", u"Job 120", u"Job 2", u"Job 99999999999999", u"Job 0", u"Job ", u"Job 99999999999998"},
      {u"Job 1", u"Job 12", u"Job 999999999999999", u"Job 999999999999998", u"Job 99999999999999"},
      {u"Job a", u"Job Zz", u"Job zzzzzzzzz", u"Job zzzzzzzzy", u"Job A", u""},
      {u"Job a", u"Job zzzzzzzzzz", u"Job zzzzzzzzzy", u"Job zzzzzzzzz"},
      {u"Same"},
  };
  const std::vector<std::vector<SortKey>> sorts = {
      {{kImsrptgenName, 1}, {kDue, 2}}, {{kImsrptgenName, 2}, {kDue, 1}},           {{kDue, 1}, {kImsrptgenName, 1}, {kDue, 2}},
      {{kImsrptgenName, 1}, {kImsrptgenCost, 2}}, {{kDue, 2}, {kImsrptgenName, 2}, {kImsrptgenCost, 1}}, {{kImsrptgenName, 1}, {kImsrptgenName, 2}, {kDue, 1}},
  };
  std::mt19937 rng(31);
  std::vector<uint16_t> recs;
  for (int i = 0; i < 500; ++i) {
    uint16_t rec = d.File()->DBFile_New_RecID();
    int32_t due = 20000 + int32_t(rng() % 30);
    double cost = double(rng() % 4);
    d.File()->DBFile_Put_FldVal(kDue, rec, FldValRef_Make(nullptr, 0, &due, 4));
    d.File()->DBFile_Put_FldVal(kImsrptgenCost, rec, FldValRef_Make(nullptr, 0, &cost, 8));
    recs.push_back(rec);
  }
  d.Show();
  for (size_t p = 0; p < pools.size(); ++p) Check_Sorts_Of_Names(d, rng, recs, pools[p], p, sorts);
}

TEST(IMSRptGen, AllEqualKeysKeepTheRulesOrder) {
  GenDoc d;
  for (int i = 0; i < 300; ++i) d.Add("Same", 100, 10000);
  d.Sort();
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), Imsrptgen_Model_Order(d, false, true));
}

TEST(IMSRptGen, FreeRunsUpToTheLastRecID) {
  GenDoc d;
  uint16_t first = d.Add("Item 17", 900, 10000);
  // RecID 65,535 in use, every ID between free: one run of 65,533
  ASSERT_TRUE(d.File()->DBFile_Use_RecID(65535));
  ModelRec last{65535, "Item 27", 800, 10000};
  d.Put(65535, last);
  d.mRecs.push_back(last);
  d.Search();
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), (std::vector<uint16_t>{first, 65535}));
  // the run from 2 on freed too, so that the only used ID is the last
  d.Delete(first);
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), (std::vector<uint16_t>{65535}));
  // the file's every ID in use but the run in the middle
  for (int i = 0; i < 5; ++i) d.Add("Item 70", 600, 10000);
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), Imsrptgen_Model_Order(d, true, false));
}

TEST(IMSRptGen, ASearchMatchingNothingAndAReportWithoutAView) {
  GenDoc d;
  Fill_Random(d, 200, 3);
  d.Search(5000);   // no cost reaches it
  d.Sort();
  IMSRpt_Regenerate(d.mRpt);   // no view: nothing happens, the report stays dirty
  EXPECT_TRUE(d.mRpt->GenFlags & NeedsGen);
  EXPECT_EQ(d.mRpt->SRpt_Get_NumLines(), 0);
  d.Show();
  IMSRpt_Gen_IfNecessary(d.mRpt, 1, 2, false);
  EXPECT_EQ(d.mRpt->SRpt_Get_NumLines(), 0);
  EXPECT_FALSE(d.mRpt->GenFlags & NeedsGen);
  EXPECT_EQ(d.mRpt->TotHthLines, 0);
}

TEST(IMSRptGen, AViewThatRefusesToLeaveStopsTheGeneration) {
  GenDoc d;
  Fill_Random(d, 50, 5);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  std::vector<uint16_t> before = d.Lines();
  d.Sort();
  d.mView.mRefuse = true;
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), before);
  EXPECT_TRUE(d.mRpt->GenFlags & NeedsGen);
  d.mView.mRefuse = false;
  IMSRpt_Gen_IfNecessary(d.mRpt, 1, 2, false);
  EXPECT_EQ(d.Lines(), Imsrptgen_Model_Order(d, false, true));
}

// What a view holds typed is stored before the lines change under it, with
// the Generator off as with it on, and before a record stored elsewhere
// moves: a view that refuses keeps every line where it was and the report
// dirty; once it lets go, the next pass does what was put off. A cell on
// the line of a record deleted elsewhere is only ended: storing it would
// bring the record back.
TEST(IMSRptGen, AViewThatRefusesToLeaveKeepsTheLinesOffAndForAMovedRecord) {
  GenDoc d;
  Fill_Random(d, 50, 5);
  d.Sort();
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  IMSRpt_Set_Generator(d.mRpt, false);
  std::vector<uint16_t> list = d.Lines();
  ASSERT_GT(list.size(), 10u);
  d.Delete(list[2]);
  d.mView.mRefuse = true;
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_EQ(d.Lines(), list) << "Generator off";
  EXPECT_TRUE(d.mRpt->GenFlags & NeedsGen);
  d.mView.mRefuse = false;
  IMSRpt_Gen_IfNecessary(d.mRpt, 1, 2, false);
  list.erase(list.begin() + 2);
  EXPECT_EQ(d.Lines(), list);
  EXPECT_FALSE(d.mRpt->GenFlags & NeedsGen);

  IMSRpt_Set_Generator(d.mRpt, true);
  list = d.Lines();
  const int32_t at = int32_t(list.size() / 2);
  const uint16_t rec = list[size_t(at - 1)];
  ModelRec *m = d.Find(rec);
  m->mName = "Item  7";   // before every "Item nn"
  d.Put(rec, *m);
  d.mView.mRefuse = true;
  EXPECT_EQ(IMSRpt_Update_Single_Rec(d.mRpt, &d.mView, rec, false), at);
  EXPECT_EQ(d.Lines(), list) << "a moved record";
  EXPECT_TRUE(d.mRpt->GenFlags & NeedsGen);
  d.mView.mRefuse = false;
  IMSRpt_Gen_IfNecessary(d.mRpt, 1, 2, false);
  EXPECT_EQ(d.mRpt->SRpt_Get_RecID(1), rec);

  // the cell being typed into is on the deleted record's line
  list = d.Lines();
  const uint16_t gone = list[4];
  d.Delete(gone);
  d.mView.mRefuse = true;
  d.mView.Clear();
  d.mView.IMRptView_Add_Sel(IMSel_Cell, 5, 1);
  EXPECT_EQ(IMSRpt_Update_Single_Rec(d.mRpt, &d.mView, gone, true), 0);
  list.erase(list.begin() + 4);
  EXPECT_EQ(d.Lines(), list) << "the deleted record's own cell";
}

TEST(IMSRptGen, GeneratorOffKeepsTheListDropsDeletedAndWaitsForNewRecords) {
  GenDoc d;
  Fill_Random(d, 40, 9);
  d.Sort();
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  IMSRpt_Set_Generator(d.mRpt, false);
  EXPECT_TRUE(d.mRpt->GenFlags & GenOff);
  EXPECT_EQ(d.mView.mGenStates, 1);
  // the user's order: the last line moved to the top
  std::vector<uint16_t> list = d.Lines();
  uint16_t moved = list.back();
  IMSRpt_Delete_Line(d.mRpt, int32_t(list.size()));
  IMSRpt_Insert_Rec_Line(d.mRpt, 1, moved, NilShort, false);
  list.pop_back();
  list.insert(list.begin(), moved);
  // a deleted record's line goes; a new record only sets MissingRecs (made
  // first, so that it does not take the deleted record's RecID)
  uint16_t fresh = d.Add("Item 00", 0, 10000);
  d.Delete(list[5]);
  IMSRpt_Regenerate(d.mRpt);
  list.erase(list.begin() + 5);
  EXPECT_EQ(d.Lines(), list);
  EXPECT_TRUE(d.mRpt->GenFlags & MissingRecs);
  EXPECT_FALSE(d.mRpt->GenFlags & NeedsGen);
  // Get Waiting Records appends it last, unsorted, and clears the bit
  IMSRpt_Run_Generator(d.mRpt, nullptr);
  list.push_back(fresh);
  EXPECT_EQ(d.Lines(), list);
  EXPECT_FALSE(d.mRpt->GenFlags & MissingRecs);
  EXPECT_EQ(d.mRpt->TotHthLines, int32_t(list.size()) * d.mRpt->DefLineHth);
  // a waiting record again, then the Generator on: the bit goes, lines sorted
  d.Add("Item 01", 0, 10000);
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_TRUE(d.mRpt->GenFlags & MissingRecs);
  IMSRpt_Set_Generator(d.mRpt, true);
  EXPECT_FALSE(d.mRpt->GenFlags & (MissingRecs | GenOff));
  EXPECT_EQ(d.Lines(), Imsrptgen_Model_Order(d, false, true));
}

TEST(IMSRptGen, TheGeneratorCheckBeforeACommand) {
  GenDoc d;
  d.Show();
  static int sTold = 0, sAsked = 0;
  static bool sConsent = false;
  IMGenHooks h;
  h.mTell = [](int16_t aList, int16_t aItem) { sTold = aList * 100 + aItem; };
  h.mAsk = [](int16_t aList, int16_t aItem) {
    sAsked = aList * 100 + aItem;
    return sConsent;
  };
  IMSRpt_Install_GenHooks(h);
  IMSRpt_Set_GenMode(d.mRpt, IMSRpt_GenAlwaysOn);
  EXPECT_FALSE(IMSRpt_Check_Generator_Off(d.mRpt));
  EXPECT_EQ(sTold, 19407);
  IMSRpt_Set_GenMode(d.mRpt, IMSRpt_GenSwitch);
  EXPECT_FALSE(IMSRpt_Check_Generator_Off(d.mRpt));
  EXPECT_EQ(sAsked, 19704);
  EXPECT_FALSE(d.mRpt->GenFlags & GenOff);
  sConsent = true;
  EXPECT_TRUE(IMSRpt_Check_Generator_Off(d.mRpt));
  EXPECT_TRUE(d.mRpt->GenFlags & GenOff);
  IMSRpt_Set_GenMode(d.mRpt, IMSRpt_GenAlwaysOn);
  EXPECT_FALSE(d.mRpt->GenFlags & GenOff);
  IMSRpt_Install_GenHooks(IMGenHooks());
}

TEST(IMSRptGen, UpdateSingleRecordMovesOrDropsItsLine) {
  GenDoc d;
  Fill_Random(d, 300, 21);
  d.Search();
  d.Sort();
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  std::vector<uint16_t> lines = d.Lines();
  ASSERT_GT(lines.size(), 10u);
  // a record renamed to the front moves to line 1 and is selected alone
  uint16_t rec = lines[lines.size() / 2];
  ModelRec *m = d.Find(rec);
  m->mName = "Item  7";   // before every "Item nn"
  d.Put(rec, *m);
  EXPECT_EQ(IMSRpt_Update_Single_Rec(d.mRpt, &d.mView, rec, false), 1);
  EXPECT_EQ(d.mRpt->SRpt_Get_RecID(1), rec);
  EXPECT_EQ(d.mView.mSelType, IMSel_Lines);
  EXPECT_EQ(d.mView.mSel, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
  EXPECT_EQ(d.mView.mScrolledTo, 1);
  EXPECT_EQ(int32_t(d.Lines().size()), int32_t(lines.size()));
  // one that no longer matches: its line goes, nothing selected, the view
  // scrolled to the old line
  uint16_t other = d.mRpt->SRpt_Get_RecID(4);
  m = d.Find(other);
  m->mCost = 0;
  d.Put(other, *m);
  EXPECT_EQ(IMSRpt_Update_Single_Rec(d.mRpt, &d.mView, other, false), 0);
  EXPECT_EQ(IMSRpt_Get_RecDisLNum(d.mRpt, other, 1), NilLong);
  EXPECT_TRUE(d.mView.mSel.empty());
  EXPECT_EQ(d.mView.mScrolledTo, 4);
  EXPECT_EQ(d.Lines(), Imsrptgen_Model_Order(d, true, true));
  EXPECT_EQ(d.mRpt->TotHthLines, d.mRpt->SRpt_Get_NumLines() * d.mRpt->DefLineHth);
  EXPECT_EQ(IMSRpt_Update_Single_Rec(d.mRpt, &d.mView, 0, false), 0);
}

// Lines {a, 0, b, 0} (a blank line under each record): a record or a blank
// line is found on its first line from the one asked on.
TEST(IMSRptGen, ARecordsLineIsItsFirstFromTheLineAsked) {
  GenDoc d;
  uint16_t a = d.Add("A", 1, 10000), b = d.Add("B", 2, 10001);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  IMSRpt_Insert_Rec_Line(d.mRpt, 2, 0, NilShort, false);
  IMSRpt_Insert_Rec_Line(d.mRpt, 4, 0, NilShort, false);
  ASSERT_EQ(d.Lines(), (std::vector<uint16_t>{a, 0, b, 0}));
  struct Case {
    uint16_t rec;
    int32_t first, line;
  } cases[] = {{a, 1, 1}, {a, -3, 1}, {0, 1, 2}, {0, 3, 4}, {b, 0, 3},
               {b, 4, NilLong}, {uint16_t(b + 1), 1, NilLong}, {a, 5, NilLong}};
  for (const Case &c : cases)
    EXPECT_EQ(IMSRpt_Get_RecDisLNum(d.mRpt, c.rec, c.first), c.line) << c.rec << " from " << c.first;
  GenDoc empty;
  EXPECT_EQ(IMSRpt_Get_RecDisLNum(empty.mRpt, 0, 1), NilLong);
}

// A long report, read in runs of lines: every record and blank line
// (some at the ends of runs) from starts on either side of those ends, as
// a line-by-line look finds them.
TEST(IMSRptGen, ARecordsLineInALongReportIsFoundAsLineByLine) {
  GenDoc d;
  std::vector<uint16_t> ids = {0, 9999};   // a blank line and a record not shown
  for (int i = 0; i < 200; ++i) ids.push_back(d.Add("R" + std::to_string(i), i, 10000 + i));
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  for (int32_t at : {64, 66, 129, 130, 203}) IMSRpt_Insert_Rec_Line(d.mRpt, at, 0, NilShort, false);
  const std::vector<uint16_t> lines = d.Lines();
  ASSERT_EQ(lines.size(), 205u);
  auto first = [&](uint16_t aRec, int32_t aFrom) {
    for (int32_t i = std::max(aFrom, 1); i <= int32_t(lines.size()); ++i)
      if (lines[size_t(i - 1)] == aRec) return i;
    return NilLong;
  };
  for (uint16_t rec : ids)
    for (int32_t from : {0, 1, 2, 63, 64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 204, 205, 206})
      ASSERT_EQ(IMSRpt_Get_RecDisLNum(d.mRpt, rec, from), first(rec, from)) << rec << " from " << from;
}

std::vector<std::pair<uint16_t, int16_t>> Heights_By_Rec(cIMSRpt *aRpt) {
  std::vector<std::pair<uint16_t, int16_t>> out;
  for (int32_t i = 1; i <= aRpt->SRpt_Get_NumLines(); ++i) out.emplace_back(aRpt->SRpt_Get_RecID(i), aRpt->SRpt_Get_LineHth(i));
  return out;
}

// A record that a form or an import made, placed into a sorted report
// whose lines differ in height (three-line notes and plain ones): every
// line keeps its record's height, and the report is as a regeneration
// would make it.
TEST(IMSRptGen, APlacedRecordLeavesEveryLineItsHeight) {
  struct Case {
    const char *name;
    bool tall;
    int32_t line;
  } cases[] = {{"Item 00", false, 1}, {"Item 00", true, 1}, {"Item 05", false, 3},
               {"Item 05", true, 3},  {"Item 99", true, 5}};
  FixedMeasure fixed;
  cFixedMsr &msr = fixed.mMsr;
  std::u16string notes = u"first\rsecond\rthird";
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.tall ? " tall" : " plain"));
    GenDoc d;
    auto add = [&](const char *aName, bool aTall) {
      uint16_t rec = d.Add(aName, 100, 10000);
      if (aTall)
        d.File()->DBFile_Put_FldVal(kNotes, rec, FldValRef_Make(nullptr, 0, notes.data(), int32_t(2 * notes.size())));
      return rec;
    };
    for (const char *n : {"Item 02", "Item 04", "Item 06", "Item 08"}) add(n, n[6] == '4' || n[6] == '8');
    d.mRpt->SRpt_Add_FldCol(kImsrptgenItems, kImsrptgenName, 0);
    d.mRpt->SRpt_Add_FldCol(kImsrptgenItems, kNotes, 0);
    d.mRpt->AutoFitNotes = 0;
    d.Sort();
    d.Show();
    IMSRpt_Regenerate(d.mRpt);
    std::vector<std::pair<uint16_t, int16_t>> before = Heights_By_Rec(d.mRpt);
    ASSERT_NE(before[0].second, before[1].second);
    uint16_t rec = add(c.name, c.tall);
    EXPECT_EQ(IMSRpt_Update_Single_Rec(d.mRpt, &d.mView, rec, false), c.line);
    std::vector<std::pair<uint16_t, int16_t>> placed = Heights_By_Rec(d.mRpt);
    std::vector<std::pair<uint16_t, int16_t>> others = placed;
    others.erase(others.begin() + (c.line - 1));
    EXPECT_EQ(others, before);
    int32_t total = d.mRpt->TotHthLines;
    IMSRpt_Regenerate(d.mRpt);
    EXPECT_EQ(placed, Heights_By_Rec(d.mRpt));
    EXPECT_EQ(total, d.mRpt->TotHthLines);
  }
  RptMsr_Install(nullptr);
}

// A sort whose every line went (its field deleted) orders nothing: a
// changed record stays on its line and a new one comes last, as in a
// report without a sort.
TEST(IMSRptGen, ASortWithoutLinesPlacesAsNoSortDoes) {
  struct Case {
    int32_t changedLine;   // 0: a new record
    int32_t want;
  } cases[] = {{1, 1}, {5, 5}, {9, 9}, {0, 10}};
  for (const Case &c : cases) {
    GenDoc d;
    Fill_Random(d, 9, 71);
    IMSRpt_Set_DBSort(d.mRpt, DBSort_Setup(new DBSort, "Report", d.mDB, kImsrptgenItems));
    d.Show();
    IMSRpt_Regenerate(d.mRpt);
    std::vector<uint16_t> lines = d.Lines();
    ASSERT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    uint16_t rec = c.changedLine ? lines[size_t(c.changedLine - 1)] : d.Add("Item 00", 100, 10000);
    ModelRec *m = d.Find(rec);
    m->mName = "Item  1";
    d.Put(rec, *m);
    EXPECT_EQ(IMSRpt_Update_Single_Rec(d.mRpt, &d.mView, rec, false), c.want) << "line " << c.changedLine;
  }
}

TEST(IMSRptGen, LineHeightsOfALongTextColumnAndTheirMaximum) {
  GenDoc d;
  FixedMeasure fixed;
  cFixedMsr &msr = fixed.mMsr;
  uint16_t one = d.Add("Item 01", 100, 10000);
  uint16_t three = d.Add("Item 02", 100, 10000);
  std::u16string notes = u"first\rsecond\rthird";
  d.File()->DBFile_Put_FldVal(kNotes, three, FldValRef_Make(nullptr, 0, notes.data(), int32_t(2 * notes.size())));
  d.mRpt->SRpt_Add_FldCol(kImsrptgenItems, kImsrptgenName, 0);
  d.mRpt->SRpt_Add_FldCol(kImsrptgenItems, kNotes, 0);
  d.mRpt->AutoFitNotes = 0;   // a note is as high as its lines
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  int16_t dflt = d.mRpt->DefLineHth;
  EXPECT_EQ(dflt, msr.mLineHth + 1);
  EXPECT_EQ(d.mRpt->SRpt_Get_LineHth(IMSRpt_Get_RecDisLNum(d.mRpt, one, 1)), dflt);
  EXPECT_EQ(d.mRpt->SRpt_Get_LineHth(IMSRpt_Get_RecDisLNum(d.mRpt, three, 1)), 3 * msr.mLineHth + 1);
  EXPECT_EQ(d.mRpt->TotHthLines, dflt + 3 * msr.mLineHth + 1);
  // the maximum at the default: no line higher than the default
  d.mRpt->MaxLineHth = dflt;
  IMSRpt_Regenerate(d.mRpt);
  for (int32_t i = 1; i <= d.mRpt->SRpt_Get_NumLines(); ++i) EXPECT_EQ(d.mRpt->SRpt_Get_LineHth(i), dflt);
  EXPECT_EQ(d.mRpt->LineHthTbl->mNumLines, 0);
  EXPECT_EQ(d.mRpt->TotHthLines, 2 * dflt);
  RptMsr_Install(nullptr);
}

TEST(IMSRptGen, TheSelectionFollowsItsRecordsAcrossAGeneration) {
  GenDoc d;
  Fill_Random(d, 60, 31);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  uint16_t a = d.mRpt->SRpt_Get_RecID(2), b = d.mRpt->SRpt_Get_RecID(5);
  d.mView.IMRptView_Add_Sel(IMSel_Lines, 2, 0);
  d.mView.IMRptView_Add_Sel(IMSel_Lines, 5, 0);
  d.Sort();
  IMSRpt_Regenerate(d.mRpt);
  std::vector<std::pair<int32_t, int32_t>> want = {{IMSRpt_Get_RecDisLNum(d.mRpt, a, 1), 0},
                                                   {IMSRpt_Get_RecDisLNum(d.mRpt, b, 1), 0}};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(d.mView.mSel, want);
  EXPECT_EQ(d.mView.mSelType, IMSel_Lines);
  EXPECT_EQ(d.mView.mScrolledTo, want[0].first);
  // a selected record that is gone leaves no selection behind
  d.mView.Clear();
  d.mView.IMRptView_Add_Sel(IMSel_Lines, want[0].first, 0);
  d.Delete(d.mRpt->SRpt_Get_RecID(want[0].first));
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_TRUE(d.mView.mSel.empty());
}

// ---- the report's line buffer ------------------------------------------------------------

std::string Imsrptgen_Name_Of(GenDoc &d, uint16_t aRec) {
  cStr text;
  d.mDB->DB_Get_FldVal_Str(kImsrptgenItems, kImsrptgenItems, kImsrptgenName, aRec, nullptr, &text);
  return Text_Of(text);
}

bool Dirty(cIMSRpt *aRpt) { return aRpt->GenFlags & NeedsGen; }

TEST(IMSRptLRBf, AStoredCellMarksTheOtherReportsOrAllWithTheGeneratorOff) {
  GenDoc d;
  Fill_Random(d, 20, 41);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  cIMSRpt *on = IMSRpt_New(d.mDB, kImsrptgenItems);
  cIMSRpt *off = IMSRpt_New(d.mDB, kImsrptgenItems);
  off->GenFlags |= GenOff;
  for (bool genOff : {false, true}) {
    IMDB_Set_Rpts_Dirty(d.mDB, 0, false);
    if (genOff) IMSRpt_Set_Generator(d.mRpt, false);
    uint16_t rec = d.mRpt->SRpt_Get_RecID(3);
    cSRptLRBf *buf = d.mRpt->SRpt_New_LRBf(kImsrptgenItems);
    ASSERT_NE(dynamic_cast<cIMSRptLRBf *>(buf), nullptr);
    d.mRpt->SRpt_Bind_LRBf(buf, 3, 1, rec);
    cStr typed(genOff ? "Typed off" : "Typed on");
    ASSERT_TRUE(buf->LRBf_Put_FldVal_Str(kImsrptgenItems, kImsrptgenName, nullptr, &typed));
    ASSERT_TRUE(buf->LRBf_Save_If_Changed());
    Disp_Obj(buf);
    EXPECT_EQ(Imsrptgen_Name_Of(d, rec), genOff ? "Typed off" : "Typed on");
    EXPECT_EQ(d.mRpt->SRpt_Get_RecID(3), rec);
    EXPECT_EQ(Dirty(d.mRpt), genOff);
    EXPECT_TRUE(Dirty(on));
    EXPECT_TRUE(Dirty(off));
  }
}

TEST(IMSRptLRBf, ANewRecordTakesOnlyALineWithoutOne) {
  GenDoc d;
  Fill_Random(d, 5, 43);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  IMSRpt_Set_Generator(d.mRpt, false);
  // the blank line after the last makes a record at once
  int32_t blank = d.mRpt->SRpt_Get_NumLines() + 1;
  uint16_t made = IMSRpt_Ensure_LineRec(d.mRpt, blank);
  ASSERT_NE(made, 0);
  EXPECT_FALSE(d.File()->DBFile_Is_RecID_Free(made, nullptr));
  EXPECT_EQ(d.mRpt->SRpt_Get_NumLines(), blank);
  EXPECT_EQ(d.mRpt->SRpt_Get_RecID(blank), made);
  EXPECT_EQ(IMSRpt_Ensure_LineRec(d.mRpt, blank), made);   // has one already
  // a new record stored through a line that shows another keeps that line
  uint16_t first = d.mRpt->SRpt_Get_RecID(1);
  cSRptLRBf *buf = d.mRpt->SRpt_New_LRBf(kImsrptgenItems);
  d.mRpt->SRpt_Bind_LRBf(buf, 1, 1, 0);
  cStr typed("Another");
  buf->LRBf_Put_FldVal_Str(kImsrptgenItems, kImsrptgenName, nullptr, &typed);
  ASSERT_TRUE(buf->LRBf_Save_If_Changed());
  Disp_Obj(buf);
  EXPECT_EQ(d.mRpt->SRpt_Get_RecID(1), first);
  EXPECT_EQ(d.File()->DBFile_Get_NumRecs(), 7);
}

TEST(IMSRptLRBf, ADeletedRecordLeavesItsLine) {
  GenDoc d;
  Fill_Random(d, 6, 47);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  IMSRpt_Set_Generator(d.mRpt, false);
  std::vector<uint16_t> lines = d.Lines();
  cSRptLRBf *buf = d.mRpt->SRpt_New_LRBf(kImsrptgenItems);
  d.mRpt->SRpt_Bind_LRBf(buf, 2, 1, lines[1]);
  buf->LRBf_Mark_Delete(false);
  buf->LRBf_Save_If_Changed();
  Disp_Obj(buf);
  EXPECT_TRUE(d.File()->DBFile_Is_RecID_Free(lines[1], nullptr));
  lines.erase(lines.begin() + 1);
  EXPECT_EQ(d.Lines(), lines);
  EXPECT_EQ(d.mRpt->TotHthLines, int32_t(lines.size()) * d.mRpt->DefLineHth);
}

// A report with the Generator off that is not shown keeps no line of a
// record deleted elsewhere, so the next new record, which takes the freed
// RecID, does not stand in that line; shown again, it waits for it.
TEST(IMSRptLRBf, ADeletedRecordLeavesTheHiddenListsBeforeItsRecIDReturns) {
  enum Road { kDeleteLines, kRecordForm, kEmptyRecords };
  for (Road road : {kDeleteLines, kRecordForm, kEmptyRecords}) {
    SCOPED_TRACE(road);
    GenDoc d;
    for (int i = 1; i <= 6; ++i) d.Add("Item 0" + std::to_string(i), 100.0 * i, 10000);
    d.Show();
    IMSRpt_Regenerate(d.mRpt);
    cIMSRpt *costs = IMSRpt_New(d.mDB, kImsrptgenItems);
    cFakeView costsView;
    IMSRpt_Add_View(costs, &costsView);
    IMSRpt_Regenerate(costs);
    IMSRpt_Set_Generator(costs, false);
    IMSRpt_Remove_View(costs, &costsView);
    const std::vector<uint16_t> all = d.Lines();
    ASSERT_EQ(all, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
    if (road == kDeleteLines) {
      IMSRpt_Delete_Rec_Lines(d.mRpt, &d.mView, {2});
    } else if (road == kRecordForm) {
      cSRptLRBf *buf = d.mRpt->SRpt_New_LRBf(kImsrptgenItems);
      d.mRpt->SRpt_Bind_LRBf(buf, 2, 1, 2);
      buf->LRBf_Mark_Delete(false);
      buf->LRBf_Save_If_Changed();
      Disp_Obj(buf);
    } else {
      d.File()->DBFile_Put_FldVal(kImsrptgenCost, 2, FldValRef{});
      d.File()->DBFile_Put_FldVal(kDue, 2, FldValRef{});
      d.mDB->DB_Delete_Empty_Recs(kImsrptgenItems, kImsrptgenName, nullptr);
    }
    ASSERT_TRUE(d.File()->DBFile_Is_RecID_Free(2, nullptr));
    EXPECT_EQ(IMSRpt_Ensure_LineRec(d.mRpt, d.mRpt->SRpt_Get_NumLines() + 1), 2);
    std::vector<uint16_t> kept;
    for (int32_t i = 1; i <= costs->SRpt_Get_NumLines(); ++i) kept.push_back(costs->SRpt_Get_RecID(i));
    EXPECT_EQ(kept, (std::vector<uint16_t>{1, 3, 4, 5, 6}));
    EXPECT_EQ(costs->TotHthLines, 5 * costs->DefLineHth);
    IMSRpt_Add_View(costs, &costsView);
    IMSRpt_Gen_IfNecessary(costs, 1, 2, false);
    EXPECT_EQ(costs->SRpt_Get_NumLines(), 5);
    EXPECT_EQ(costs->SRpt_Get_RecID(2), 3);
    EXPECT_TRUE(costs->GenFlags & MissingRecs);
    IMSRpt_Remove_View(costs, &costsView);
  }
}

// ---- the Data commands -------------------------------------------------------------------------

// A report with the Generator off over six records, a Name and a Cost column.
struct DataDoc : GenDoc {
  int32_t mNameCol = 0, mCostCol = 0;
  DataDoc() {
    const char *names[] = {"Item 03", "Item 01", "Item 03", "Item 02", "Item 01", "Item 03"};
    for (int i = 0; i < 6; ++i) Add(names[i], 100.0 * (i % 2), 10000);
    mRpt->SRpt_Add_FldCol(kImsrptgenItems, kImsrptgenName, 0);
    mRpt->SRpt_Add_FldCol(kImsrptgenItems, kImsrptgenCost, 0);
    for (int32_t p = 1; p <= mRpt->SRpt_Num_DisCols(); ++p) {
      ColRec *c = mRpt->SRpt_Get_Col(p);
      (c->FldID == kImsrptgenName ? mNameCol : mCostCol) = mRpt->SRpt_Get_ViewColNum(p);
    }
    Show();
    IMSRpt_Regenerate(mRpt);
    IMSRpt_Set_Generator(mRpt, false);
  }
};

TEST(IMSRptGenData, HideRowsKeepsOrDropsTheSelectedLines) {
  DataDoc d;
  std::vector<uint16_t> all = d.Lines();
  d.mView.IMRptView_Add_Sel(IMSel_Lines, 2, 0);
  d.mView.IMRptView_Add_Sel(IMSel_Lines, 5, 0);
  EXPECT_TRUE(IMSRE_Hide_Rows(d.mRpt, &d.mView, false));
  EXPECT_EQ(d.Lines(), (std::vector<uint16_t>{all[1], all[4]}));
  EXPECT_TRUE(d.mRpt->GenFlags & MissingRecs);   // the hidden ones wait
  EXPECT_EQ(d.mRpt->TotHthLines, 2 * d.mRpt->DefLineHth);
  d.mView.IMRptView_Add_Sel(IMSel_Lines, 1, 0);
  EXPECT_TRUE(IMSRE_Hide_Rows(d.mRpt, &d.mView, true));
  EXPECT_EQ(d.Lines(), (std::vector<uint16_t>{all[4]}));
  // a selection of another type does nothing
  d.mView.IMRptView_Add_Sel(IMSel_Cell, 1, d.mNameCol);
  EXPECT_FALSE(IMSRE_Hide_Rows(d.mRpt, &d.mView, true));
  EXPECT_EQ(d.mRpt->SRpt_Get_NumLines(), 1);
  // Get Waiting Records brings the hidden ones back at the end
  IMSRpt_Run_Generator(d.mRpt, nullptr);
  EXPECT_EQ(d.mRpt->SRpt_Get_NumLines(), 6);
}

TEST(IMSRptGenData, FilterBySelectionAndExcludingIt) {
  for (bool keep : {true, false}) {
    DataDoc d;
    std::vector<uint16_t> want;
    for (uint16_t r : d.Lines())
      if ((d.Find(r)->mName == "Item 03") == keep) want.push_back(r);
    d.mView.IMRptView_Add_Sel(IMSel_Cell, 3, d.mNameCol);   // line 3 holds "Item 03"
    ASSERT_EQ(d.Find(d.mRpt->SRpt_Get_RecID(3))->mName, "Item 03");
    EXPECT_TRUE(IMSRE_Filter_By_Sel(d.mRpt, &d.mView, keep));
    EXPECT_EQ(d.Lines(), want);
  }
}

// The loop as the command's contract gives it, on the report's own lines.
void Transcribed_Sort(cIMSRpt *aRpt, DBSort *aSort, std::vector<uint16_t> *aRecs, std::vector<int16_t> *aHths) {
  cVLT *t = VLT_New(new cVLT, 2);
  std::vector<int16_t> h;
  int32_t n = aRpt->SRpt_Get_NumLines();
  for (int32_t i = 1; i <= n; ++i) {
    uint16_t r = aRpt->SRpt_Get_RecID(i);
    t->VLT_Insert_Line(i, &r);
    h.push_back(aRpt->SRpt_Get_LineHth(i));
  }
  cVLT *keys = aSort->DBSort_New_KeyTbl(NilLong);
  for (int32_t i = 1; i <= n - 1; ++i) {
    uint16_t r = 0;
    t->VLT_Pop_Line(n, &r);
    int16_t hl = h.back();
    h.pop_back();
    int32_t pos = aSort->DBSort_Get_Insert_Pos(r, t, 1, i, keys);
    t->VLT_Insert_Line(pos, &r);
    h.insert(h.begin() + (pos - 1), hl);
  }
  aSort->DBSort_Disp_KeyTbl(keys);
  aRecs->clear();
  for (int32_t i = 1; i <= n; ++i) {
    uint16_t r = 0;
    t->VLT_Get_Line(i, &r);
    aRecs->push_back(r);
  }
  *aHths = h;
  Disp_Obj(t);
}

TEST(IMSRptGenData, SortByColumnsFollowsTheInsertionLoopWithTies) {
  for (bool desc : {false, true}) {
    DataDoc d;
    Fill_Random(d, 200, 53);   // many equal names and costs
    IMSRpt_Regenerate(d.mRpt);   // they wait
    IMSRpt_Run_Generator(d.mRpt, nullptr);
    ASSERT_EQ(d.mRpt->SRpt_Get_NumLines(), 206);
    d.mRpt->SRpt_Set_LineHth(7, 33, false);
    d.mRpt->SRpt_Set_LineHth(100, 41, false);
    int32_t total = d.mRpt->TotHthLines;
    DBSort *s = DBSort_Setup(new DBSort, "Temp Sort", d.mDB, kImsrptgenItems);
    s->DBSort_New_Line(0, kImsrptgenItems, kImsrptgenName, desc ? 2 : 1);
    std::vector<uint16_t> recs;
    std::vector<int16_t> hths;
    Transcribed_Sort(d.mRpt, s, &recs, &hths);
    Disp_Obj(s);
    d.mView.IMRptView_Add_Sel(IMSel_Cols, 0, d.mNameCol);
    EXPECT_TRUE(IMSRE_Sort_By_Sel_Cols(d.mRpt, &d.mView, desc));
    EXPECT_EQ(d.Lines(), recs);
    std::vector<int16_t> got;
    for (int32_t i = 1; i <= d.mRpt->SRpt_Get_NumLines(); ++i) got.push_back(d.mRpt->SRpt_Get_LineHth(i));
    EXPECT_EQ(got, hths);
    EXPECT_EQ(d.mRpt->TotHthLines, total);
  }
}

// Delete Records: the summaries follow the lines that are left, whatever
// the selection held (repeats, a line without a record, every line).
TEST(IMSRptGenData, DeleteRecordsRecomputesTheSummaries) {
  struct Case {
    std::vector<int32_t> sel;
    int32_t first;
  } cases[] = {{{2}, 2}, {{5, 2, 5}, 2}, {{1, 2, 3, 4, 5, 6}, 1}, {{7}, 0}};
  for (const Case &c : cases) {
    DataDoc d;
    uint16_t costID = 0;
    ASSERT_TRUE(d.mRpt->SRpt_Find_ColID(kImsrptgenItems, kImsrptgenCost, &costID));
    cColSum *sums = d.mRpt->ColSum ? d.mRpt->ColSum : d.mRpt->SRpt_Make_ColSum();
    ASSERT_NE(sums, nullptr);
    d.mRpt->ColSum = sums;
    sums->ColSum_Set_Shown(costID, Stat_Count, true);
    sums->ColSum_Set_Shown(costID, Stat_Total, true);
    d.mRpt->SRpt_Regenerate_Sums(false);
    ASSERT_EQ(sums->ColSum_Get_Value(costID, Stat_Count), 6);
    std::vector<uint16_t> left, gone;
    for (int32_t i = 1; i <= 6; ++i)
      (std::count(c.sel.begin(), c.sel.end(), i) ? gone : left).push_back(d.mRpt->SRpt_Get_RecID(i));
    EXPECT_EQ(IMSRpt_Delete_Rec_Lines(d.mRpt, &d.mView, c.sel), c.first);
    EXPECT_EQ(d.Lines(), left);
    double total = 0;
    for (uint16_t r : left) total += d.Find(r)->mCost;
    for (uint16_t r : gone) EXPECT_TRUE(d.File()->DBFile_Is_RecID_Free(r, nullptr));
    EXPECT_EQ(sums->ColSum_Get_Value(costID, Stat_Count), double(left.size()));
    if (!left.empty()) EXPECT_EQ(sums->ColSum_Get_Value(costID, Stat_Total), total);
    EXPECT_EQ(d.mRpt->TotHthLines, int32_t(left.size()) * d.mRpt->DefLineHth);
  }
}

TEST(IMSRptGenData, CommandsNeedTheGeneratorOff) {
  DataDoc d;
  IMSRpt_Set_GenMode(d.mRpt, IMSRpt_GenAlwaysOn);
  std::vector<uint16_t> lines = d.Lines();
  d.mView.IMRptView_Add_Sel(IMSel_Cols, 0, d.mNameCol);
  EXPECT_FALSE(IMSRE_Sort_By_Sel_Cols(d.mRpt, &d.mView, true));
  EXPECT_EQ(d.Lines(), lines);
}

TEST(IMSRptGen, AListColumnMakesItsLineAsHighAsItsRows) {
  GenDoc d;
  FixedMeasure fixed;
  cFixedMsr &msr = fixed.mMsr;
  cStr tags("Tags");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(d.mDB, kImsrptgenItems, IMFldType_ListOfText, &tags);
  ASSERT_NE(list, nullptr);
  uint16_t none = d.Add("Item 01", 100, 10000), three = d.Add("Item 02", 100, 10000);
  for (const char *t : {"x", "y", "z"}) {
    RowSet row(d.mDB, list->mChildFileID, 0, three);
    row.Put(1, t);
    ASSERT_TRUE(row.Save());
  }
  d.mRpt->SRpt_Add_FldCol(kImsrptgenItems, kImsrptgenName, 0);
  uint16_t colID = d.mRpt->SRpt_Add_FldCol(list->mChildFileID, 1, 0);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  int32_t lThree = IMSRpt_Get_RecDisLNum(d.mRpt, three, 1), lNone = IMSRpt_Get_RecDisLNum(d.mRpt, none, 1);
  cVLT *ids = VLT_New(new cVLT, 4);
  EXPECT_EQ(IMSRpt_Get_NumSubLines(d.mRpt, lThree, colID, ids), 3);
  EXPECT_EQ(ids->mNumLines, 3);
  Disp_Obj(ids);
  EXPECT_EQ(IMSRpt_Get_NumSubLines(d.mRpt, lNone, colID, nullptr), 0);
  EXPECT_EQ(d.mRpt->SRpt_Get_LineHth(lThree), 3 * msr.mLineHth + 1);
  EXPECT_EQ(d.mRpt->SRpt_Get_LineHth(lNone), d.mRpt->DefLineHth);
  uint16_t nameCol = 0;
  ASSERT_TRUE(d.mRpt->SRpt_Find_ColID(kImsrptgenItems, kImsrptgenName, &nameCol));
  EXPECT_EQ(IMSRpt_Get_NumSubLines(d.mRpt, lThree, nameCol, nullptr), 0);   // no owner
  RptMsr_Install(nullptr);
}

// A record's lines in a text export: the longest of its lists among the
// report's columns, at least one; a list shown in two columns counts once,
// a list the report does not show not at all.
TEST(IMSRptGen, ARecordTakesAsManySubRowsAsItsLongestShownList) {
  GenDoc d;
  cStr tags("Tags"), notes("Notes"), hidden("Hidden");
  cIMOneToManyFld *a = IMDB_Add_Special_Fld(d.mDB, kImsrptgenItems, IMFldType_ListOfText, &tags);
  cIMOneToManyFld *b = IMDB_Add_Special_Fld(d.mDB, kImsrptgenItems, IMFldType_ListOfText, &notes);
  cIMOneToManyFld *h = IMDB_Add_Special_Fld(d.mDB, kImsrptgenItems, IMFldType_ListOfText, &hidden);
  ASSERT_TRUE(a && b && h);
  struct Case {
    const char *name;
    int aRows, bRows, hiddenRows;
    int32_t want;
  } cases[] = {
      {"no rows anywhere", 0, 0, 0, 1},
      {"one row", 1, 0, 0, 1},
      {"the second list is longer", 2, 3, 0, 3},
      {"the first list is longer", 4, 1, 0, 4},
      {"a longer list the report does not show", 1, 0, 6, 1},
  };
  std::vector<uint16_t> recs;
  for (const Case &c : cases) {
    uint16_t rec = d.Add(c.name, 100, 10000);
    recs.push_back(rec);
    const std::pair<cIMOneToManyFld *, int> lists[] = {{a, c.aRows}, {b, c.bRows}, {h, c.hiddenRows}};
    for (const auto &[list, rows] : lists)
      for (int i = 0; i < rows; ++i) {
        RowSet row(d.mDB, list->mChildFileID, 0, rec);
        row.Put(1, "x");
        ASSERT_TRUE(row.Save());
      }
  }
  d.mRpt->SRpt_Add_FldCol(kImsrptgenItems, kImsrptgenName, 0);
  d.mRpt->SRpt_Add_FldCol(a->mChildFileID, 1, 0);
  d.mRpt->SRpt_Add_FldCol(b->mChildFileID, 1, 0);
  d.mRpt->SRpt_Add_FldCol(a->mChildFileID, 1, 0);
  for (size_t i = 0; i < recs.size(); ++i)
    EXPECT_EQ(IMSRpt_Get_Rec_NumSubRows(d.mRpt, recs[i]), cases[i].want) << cases[i].name;
  EXPECT_EQ(IMSRpt_Get_Rec_NumSubRows(d.mRpt, 0), 1) << "no record";
  EXPECT_EQ(IMSRpt_Get_Rec_NumSubRows(nullptr, recs[2]), 1) << "no report";
}

TEST(IMSRptLRBf, ATypedListEntryStoresTheLinesMainRecordToo) {
  GenDoc d;
  cStr tags("Tags");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(d.mDB, kImsrptgenItems, IMFldType_ListOfText, &tags);
  ASSERT_NE(list, nullptr);
  uint16_t rec = d.Add("Item 01", 100, 10000);
  uint16_t row = 0;
  {
    RowSet r(d.mDB, list->mChildFileID, 0, rec);
    r.Put(1, "first");
    ASSERT_TRUE(r.Save());
  }
  cVLT *rows = IMDB_Load_SubRecTbl(list, rec, nullptr);
  ASSERT_TRUE(rows && rows->mNumLines == 1);
  rows->VLT_Get_Line(1, &row);
  Disp_Obj(rows);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  // the list entry typed through the report's buffer of the subfile
  cSRptLRBf *buf = d.mRpt->SRpt_New_LRBf(list->mChildFileID);
  d.mRpt->SRpt_Bind_LRBf(buf, 1, 1, row);
  buf->LRBf_Set_CurRec(kImsrptgenItems, rec, true);
  cStr typed("second");
  ASSERT_TRUE(buf->LRBf_Put_FldVal_Str(list->mChildFileID, 1, nullptr, &typed));
  cRBf *main = buf->LRBf_Get_RBf(kImsrptgenItems);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->RBf_Has_Changes());
  buf->LRBf_Before_Save();
  EXPECT_TRUE(main->RBf_Has_Changes()) << "the line's main record is stored with the entry";
  EXPECT_TRUE(buf->LRBf_Save_If_Changed());
  Disp_Obj(buf);
  cStr got;
  d.mDB->DB_Get_FldVal_Str(list->mChildFileID, list->mChildFileID, 1, row, nullptr, &got);
  EXPECT_EQ(Text_Of(got), "second");
  EXPECT_EQ(d.mRpt->SRpt_Get_RecID(1), rec);
  // an edit of the report's own file marks nothing more
  cSRptLRBf *own = d.mRpt->SRpt_New_LRBf(kImsrptgenItems);
  d.mRpt->SRpt_Bind_LRBf(own, 1, 1, rec);
  cStr name("Item 09");
  own->LRBf_Put_FldVal_Str(kImsrptgenItems, kImsrptgenName, nullptr, &name);
  own->LRBf_Before_Save();
  cRBf *sub = own->LRBf_Get_RBf(list->mChildFileID);
  EXPECT_TRUE(!sub || !sub->RBf_Has_Changes());
  Disp_Obj(own);
}

// The entries of a record's list, in the list's order.
std::vector<std::string> List_Of(cDB *aDB, uint16_t aSubFile, uint16_t aRec) {
  std::vector<std::string> out;
  cVLT *rows = IMDB_Load_SubRecTbl(IMDB_Get_OneToMany_OwnerFld(aDB, aSubFile), aRec, nullptr);
  for (int32_t i = 1; rows && i <= rows->mNumLines; ++i) {
    uint16_t row = 0;
    rows->VLT_Get_Line(i, &row);
    cStr text;
    aDB->DB_Get_FldVal_Str(aSubFile, aSubFile, 1, row, nullptr, &text);
    out.push_back(Text_Of(text));
  }
  Disp_Obj(rows);
  return out;
}

// A value typed on the blank "new value" line of a list column, through
// the record the cell gives and the report's line buffer as the view binds
// them; the line's record named, holding entries, or just made on the
// report's blank line (a record that holds nothing, stored again with the
// entry). The entry is read back from the document written and read again.
TEST(IMSRptLRBf, AValueTypedOnAListsNewValueLineIsStoredAndSaved) {
  struct Case {
    const char *what;
    bool madeOnBlankLine;
    std::vector<std::string> before;
  } cases[] = {{"a named record", false, {}},
               {"a record with an entry", false, {"pear"}},
               {"a record made on the blank line", true, {}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    GenDoc d;
    cStr tags("Tags");
    cIMOneToManyFld *list = IMDB_Add_Special_Fld(d.mDB, kImsrptgenItems, IMFldType_ListOfText, &tags);
    ASSERT_NE(list, nullptr);
    const uint16_t sub = list->mChildFileID;
    uint16_t rec = c.madeOnBlankLine ? 0 : d.Add("Item 01", 100, 10000);
    for (const std::string &t : c.before) {
      RowSet row(d.mDB, sub, 0, rec);
      row.Put(1, t.c_str());
      ASSERT_TRUE(row.Save());
    }
    d.mRpt->SRpt_Add_FldCol(kImsrptgenItems, kImsrptgenName, 0);
    uint16_t colID = d.mRpt->SRpt_Add_FldCol(sub, 1, 0);
    d.Show();
    IMSRpt_Regenerate(d.mRpt);
    if (c.madeOnBlankLine) {
      IMSRpt_Insert_Rec_Line(d.mRpt, 1, 0, 0, false);
      rec = IMSRpt_Ensure_LineRec(d.mRpt, 1);
      ASSERT_NE(rec, 0);
    }
    ASSERT_EQ(d.mRpt->SRpt_Get_RecID(1), rec);
    cSRELayout view;
    view.Rpt = d.mRpt;
    int32_t viewCol = d.mRpt->SRpt_Get_ViewColNum(d.mRpt->SRpt_Get_ColPos(colID));
    int32_t cellLine = int32_t(c.before.size()) + 1;
    uint16_t file = 0, cellRec = 1;
    view.SRE_Get_Cell_Rec(1, viewCol, cellLine, &file, &cellRec);
    ASSERT_EQ(file, sub);
    ASSERT_EQ(cellRec, 0);
    cSRptLRBf *buf = d.mRpt->SRpt_New_LRBf(file);
    buf->LRBf_New_Rec(false);
    d.mRpt->SRpt_Bind_LRBf(buf, 1, cellLine, cellRec);
    cStr typed("apple");
    ASSERT_TRUE(buf->LRBf_Put_FldVal_Str(sub, 1, nullptr, &typed));
    ASSERT_TRUE(buf->LRBf_Save_If_Changed());
    EXPECT_EQ(buf->mKeepEmpty, 0) << "the buffer keeps its own rule for later saves";
    Disp_Obj(buf);
    view.Rpt = nullptr;
    std::vector<std::string> want = c.before;
    want.push_back("apple");
    EXPECT_EQ(List_Of(d.mDB, sub, rec), want);
    EXPECT_EQ(d.mRpt->SRpt_Get_RecID(1), rec) << "the line keeps its record";
    cIMDB *back = IMDB_Of_Doc(IMDoc_Of(d.mDB));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->DB_Is_RecID_Free(kImsrptgenItems, rec));
    EXPECT_EQ(List_Of(back, sub, rec), want);
    Disp_Obj(back);
  }
}

TEST(IMSRptGen, AnEditedCellIsReopenedOnItsRecordsNewLine) {
  GenDoc d;
  Fill_Random(d, 30, 61);
  d.Show();
  IMSRpt_Regenerate(d.mRpt);
  uint16_t rec = d.mRpt->SRpt_Get_RecID(3);
  d.mView.IMRptView_Add_Sel(IMSel_Cell, 3, 4);
  d.Sort();
  IMSRpt_Regenerate(d.mRpt);
  int32_t now = IMSRpt_Get_RecDisLNum(d.mRpt, rec, 1);
  EXPECT_EQ(d.mView.mEdits, (std::vector<std::string>{std::to_string(now) + " 4 2 0-32000"}));
  EXPECT_EQ(d.mView.mScrolledTo, now);
  // two cells selected are not a cell being edited: nothing is reopened
  d.mView.mEdits.clear();
  d.mView.IMRptView_Add_Sel(IMSel_Cell, 5, 4);
  d.mView.IMRptView_Add_Sel(IMSel_Cell, 6, 4);
  IMSRpt_Regenerate(d.mRpt);
  EXPECT_TRUE(d.mView.mEdits.empty());
}

}  // namespace
