// Search and sort definitions: the stored forms of every version in both
// byte orders, hostile streams, checking criteria, typed keys, field
// changes, and matching and sorting thousands of random records against a
// model written here.
#include "dbsearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

#include "alert.h"
#include "datestl.h"
#include "datetime.h"
#include "fldfix.h"
#include "imdb.h"
#include "imdoc.h"
#include "imfld_testkit.h"
#include "imsrptgen_int.h"
#include "msg.h"

namespace {

// ---- stored forms -----------------------------------------------------------------------------

Fixture &Fx_Text(Fixture &f, const char *aText) {
  size_t n = strlen(aText);
  f.U16(1).U32(static_cast<uint32_t>(2 * n));
  for (size_t i = 0; i < n; ++i) f.U16(static_cast<uint8_t>(aText[i]));
  return f;
}

Fixture &Fx_CText(Fixture &f, const char *aText) {
  f.U32(static_cast<uint32_t>(strlen(aText) + 1));
  for (const char *p = aText; *p; ++p) f.U8(static_cast<uint8_t>(*p));
  return f.U8(0);
}

Fixture &Dbsearch_Fx_F64(Fixture &f, double v) {
  uint64_t u;
  memcpy(&u, &v, 8);
  return f.mBig ? f.U32(uint32_t(u >> 32)).U32(uint32_t(u)) : f.U32(uint32_t(u)).U32(uint32_t(u >> 32));
}

// A search of version 4 over file 1: Name contains "ab", then (Cost >= 2.5
// Or Due < File Date), MultiVal 2.
Bytes Search_V4(bool aBig) {
  Fixture f(aBig);
  f.U32(2).U16(0).U16(4);
  Fx_Text(f, "Late jobs").U16(1).U8(0).U16(1).U32(3);
  f.U16(1).U16(1).U16(1).U16(1).U16(3).U16(1).U16(4);
  Fx_Text(f, "ab").U8(0).U8(0);
  f.U16(1).U16(2).U16(6).U16(2).U16(0).U16(2).U16(8);
  Dbsearch_Fx_F64(f, 2.5).U8(1).U8(0);
  f.U16(1).U16(3).U16(3).U16(0).U16(0).U16(7).U16(0x8002).U16(0xFFFE).U16(1).U8(0).U8(1);
  f.U16(2);
  return f.mB;
}

DBSearch *Made_Search() {
  cStr name("Late jobs");
  DBSearch *s = DBSearch_Setup(new DBSearch, &name, nullptr, 1);
  for (int i = 1; i <= 3; ++i) s->DBSearch_Set_Line(i, 1, static_cast<uint16_t>(i), nullptr);
  const UniChar ab[] = {'a', 'b'};
  s->DBSearch_Set_KeyVal(1, nullptr, 0, ab, 4);
  s->DBSearch_Set_WildCard(1, 3);
  s->DBSearch_Set_Linker(1, Search_And);
  SearchLine l;
  s->DBSearch_Get_Line(2, &l);
  double cost = 2.5;
  const int16_t types[3] = {DTyp_Text, DTyp_Double, DTyp_Date};
  for (int i = 1; i <= 3; ++i) {
    s->DBSearch_Get_Line(i, &l);
    l.DTyp = types[i - 1];
    memcpy(s->SearchTbl->VLT_LinePtr_NoCheck(i), &l, sizeof l);
  }
  s->DBSearch_Set_KeyVal(2, nullptr, 0, &cost, 8);
  s->DBSearch_Set_Comp(2, Search_Ge);
  s->DBSearch_Set_Linker(2, Search_Or);
  s->DBSearch_Set_Parens(2, true, false);
  s->DBSearch_Set_KeyRef(3, Search_Ref_Special, Search_Special_FileDate);
  s->DBSearch_Set_Comp(3, Search_Lt);
  s->DBSearch_Set_Parens(3, false, true);
  s->MultiVal = Search_Any;
  return s;
}

template <class T> T *Read_Into(const Bytes &aBytes, bool aBig, T *aStorage) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  if (!buf) {
    Obj_Free_Storage(aStorage);
    return nullptr;
  }
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aBig;
  buf->RWBf_Set_Fmt(fmt);
  T *obj = static_cast<T *>(buf->RWBf_Get_Obj(aStorage));
  Disp_Obj(buf);
  return obj;
}

std::string Dbsearch_Name_Of(const cStr &aStr) { return Text_Of(aStr); }

TEST(DBSearch, CurrentFormInBothOrders) {
  DBSearch *made = Made_Search();
  EXPECT_EQ(Stream_Of(made), Search_V4(false));
  Disp_Obj(made);
  for (bool big : {false, true}) {
    DBSearch *back = Read_Into(Search_V4(big), big, new DBSearch);
    ASSERT_NE(back, nullptr) << big;
    EXPECT_EQ(Dbsearch_Name_Of(back->mName), "Late jobs");
    EXPECT_EQ(back->MultiVal, Search_Any);
    ASSERT_EQ(back->DBSearch_Num_Lines(), 3);
    SearchLine l;
    back->DBSearch_Get_Line(2, &l);
    double cost = 0;
    memcpy(&cost, l.KeyVal, 8);
    EXPECT_EQ(cost, 2.5);
    EXPECT_EQ(l.LParen, 1);
    back->DBSearch_Get_Line(3, &l);
    EXPECT_EQ(l.KeyLen, Search_KeyLen_Ref);
    EXPECT_EQ(Stream_Of(back), Search_V4(false));
    DBSearch *dup = DBSearch_Duplicate(back, new DBSearch, nullptr);
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(Stream_Of(dup), Search_V4(false));
    Disp_Obj(dup);
    Disp_Obj(back);
  }
}

// An old line: seven words, 40 key bytes, two brackets.
Fixture &Fx_Old_Line(Fixture &f, std::vector<uint16_t> aWords, std::function<void(Fixture &)> aKey, uint8_t aL,
                     uint8_t aR) {
  for (uint16_t w : aWords) f.U16(w);
  size_t start = f.mB.size();
  aKey(f);
  while (f.mB.size() < start + 40) f.U8(0);
  return f.U8(aL).U8(aR);
}

Bytes Search_Old(bool aBig, uint16_t aVersion, int16_t aTextLen = 3) {
  Fixture f(aBig);
  f.U32(2).U16(0).U16(aVersion);
  Fx_CText(f, "Old").U16(1);
  if (aVersion > 1) f.U8(1);
  f.U32(14).U16(10).U16(0).U32(3).U16(56).U32(1).U32(3 * 56);
  Fx_Old_Line(f, {1, 1, 1, 1, 2, 1, static_cast<uint16_t>(aTextLen)}, [](Fixture &k) { k.Raw({'a', 'b', 'c'}); }, 0, 0);
  Fx_Old_Line(f, {1, 2, 4, 2, 0, 3, 4}, [](Fixture &k) { k.U32(70000); }, 0, 0);
  Fx_Old_Line(f, {1, 3, 1, 0, 0, 7, 0x8002}, [](Fixture &k) { k.U16(1).U16(3); }, 0, 0);
  if (aVersion > 2) f.U16(4);
  return f.mB;
}

TEST(DBSearch, OlderVersionsInBothOrders) {
  for (uint16_t v : {1, 2, 3})
    for (bool big : {false, true}) {
      SCOPED_TRACE(testing::Message() << "version " << v << " big " << big);
      DBSearch *s = Read_Into(Search_Old(big, v), big, new DBSearch);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(Dbsearch_Name_Of(s->mName), "Old");
      EXPECT_EQ(s->Invalid, v > 1 ? 1 : 0);
      EXPECT_EQ(s->MultiVal, v > 2 ? 4 : 1);
      SearchLine l;
      s->DBSearch_Get_Line(1, &l);
      EXPECT_EQ(l.KeyLen, 6) << "widened to 2-byte characters";
      EXPECT_EQ(l.WildCard, 2);
      const UniChar want[3] = {'a', 'b', 'c'};
      EXPECT_EQ(memcmp(l.KeyVal, want, 6), 0);
      s->DBSearch_Get_Line(2, &l);
      int32_t key = 0;
      memcpy(&key, l.KeyVal, 4);
      EXPECT_EQ(key, 70000);
      EXPECT_EQ(l.Comp, Search_Gt);
      s->DBSearch_Get_Line(3, &l);
      uint16_t ref[2];
      memcpy(ref, l.KeyVal, 4);
      EXPECT_EQ(l.KeyLen, Search_KeyLen_Ref);
      EXPECT_EQ(ref[0], 1);
      EXPECT_EQ(ref[1], 3);
      // written back as version 4 and read again unchanged
      Bytes now = Stream_Of(s);
      DBSearch *again = Read_Into(now, false, new DBSearch);
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(Stream_Of(again), now);
      Disp_Obj(again);
      Disp_Obj(s);
    }
  EXPECT_EQ(Read_Into(Search_Old(false, 2, 41), false, new DBSearch), nullptr) << "an old key beyond 40 bytes";
}

Bytes Sort_Bytes(bool aBig, uint16_t aVersion) {
  Fixture f(aBig);
  f.U32(2).U16(0).U16(aVersion);
  if (aVersion >= 2) Fx_Text(f, "By due");
  else Fx_CText(f, "By due");
  f.U16(1).U8(7);
  f.U32(14).U16(10).U16(0).U32(2).U16(8).U32(1).U32(16);
  f.U16(1).U16(3).U16(2).U16(7).U16(1).U16(1).U16(1).U16(1);
  return f.mB;
}

TEST(DBSort, StoredFormsInBothOrders) {
  DBSort *made = DBSort_Setup(new DBSort, "By due", nullptr, 1);
  made->DBSort_Insert_Line(0, SortLine{1, 3, 2, 7});
  made->DBSort_Insert_Line(0, SortLine{1, 1, 1, 1});
  made->mFlag = 7;
  EXPECT_EQ(Stream_Of(made), Sort_Bytes(false, 2));
  Disp_Obj(made);
  for (uint16_t v : {1, 2})
    for (bool big : {false, true}) {
      DBSort *back = Read_Into(Sort_Bytes(big, v), big, new DBSort);
      ASSERT_NE(back, nullptr) << v << big;
      EXPECT_EQ(Dbsearch_Name_Of(back->mName), "By due");
      SortLine l;
      ASSERT_TRUE(back->DBSort_Get_Line(1, &l));
      EXPECT_EQ(l.SortDir, 2);
      EXPECT_EQ(l.DTyp, 7);
      EXPECT_EQ(Stream_Of(back), Sort_Bytes(false, 2));
      DBSort *dup = DBSort_Duplicate(back, new DBSort, "Copy");
      ASSERT_NE(dup, nullptr);
      EXPECT_EQ(Dbsearch_Name_Of(dup->mName), "Copy");
      Disp_Obj(dup);
      Disp_Obj(back);
    }
}

TEST(DBSearchSort, HostileStreams) {
  std::vector<std::pair<Bytes, bool>> all;
  for (bool big : {false, true}) {
    all.push_back({Search_V4(big), true});
    for (uint16_t v : {1, 3}) all.push_back({Search_Old(big, v), true});
    for (uint16_t v : {1, 2}) all.push_back({Sort_Bytes(big, v), false});
  }
  for (size_t c = 0; c < all.size(); ++c) {
    const Bytes &b = all[c].first;
    bool big = c >= all.size() / 2;
    for (size_t n = 0; n < b.size(); ++n) {
      Bytes cut(b.begin(), b.begin() + static_cast<long>(n));
      cObj *o = all[c].second ? static_cast<cObj *>(Read_Into(cut, big, new DBSearch))
                              : static_cast<cObj *>(Read_Into(cut, big, new DBSort));
      EXPECT_EQ(o, nullptr) << c << " cut " << n;
      Disp_Obj(o);
    }
    for (size_t at = 0; at < b.size(); ++at)
      for (uint8_t flip : {0x01, 0x80, 0xFF}) {
        Bytes bad = b;
        bad[at] ^= flip;
        cObj *o = all[c].second ? static_cast<cObj *>(Read_Into(bad, big, new DBSearch))
                                : static_cast<cObj *>(Read_Into(bad, big, new DBSort));
        if (o) (void)Stream_Of(o);   // whatever was read can be written
        Disp_Obj(o);
      }
  }
}

// ---- checking criteria and typed keys ---------------------------------------------------------------

TEST(DBSearch, CheckingCriteria) {
  struct L {
    uint16_t mFileID;
    int16_t mComp, mLinker;
    bool mL, mR, mNoValue;
  };
  struct Case {
    std::vector<L> mLines;
    int16_t mFault;
    int32_t mLine;
  } cases[] = {
      {{{1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}}, SearchFault_None, 0},
      {{{1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}}, SearchFault_NoLinker, 1},
      {{{1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, SearchFault_None, 0},
      {{{1, 0, 0, 0, 0, 0}}, SearchFault_NoComp, 1},
      {{{1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0}}, SearchFault_NestedParen, 2},
      {{{1, 1, 1, 0, 1, 0}}, SearchFault_CloseParen, 1},
      {{{1, 1, 1, 1, 0, 0}, {1, 1, 0, 0, 0, 0}}, SearchFault_OpenGroup, 2},
      {{{1, 1, 1, 1, 0, 0}, {1, 1, 0, 0, 1, 0}}, SearchFault_None, 0},
      {{{1, 1, 1, 1, 1, 0}}, SearchFault_None, 0},
      {{{1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 1}}, SearchFault_NoValue, 2},
  };
  for (size_t c = 0; c < std::size(cases); ++c) {
    DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, nullptr, 1);
    int32_t i = 0;
    for (const L &l : cases[c].mLines) {
      s->DBSearch_Set_Line(++i, l.mFileID, 1, nullptr);
      s->DBSearch_Set_Comp(i, l.mComp);
      s->DBSearch_Set_Linker(i, l.mLinker);
      s->DBSearch_Set_Parens(i, l.mL, l.mR);
      if (l.mNoValue) s->DBSearch_Set_NoValue(i);
    }
    int32_t line = -1;
    EXPECT_EQ(s->DBSearch_VDate(&line), cases[c].mFault) << c;
    EXPECT_EQ(line, cases[c].mLine) << c;
    s->DBSearch_Remove_Empty_Lines();
    for (int32_t k = 1; k <= s->DBSearch_Num_Lines(); ++k) {
      SearchLine l;
      s->DBSearch_Get_Line(k, &l);
      EXPECT_NE(l.FileID, 0) << "empty lines removed";
    }
    Disp_Obj(s);
  }
}

// ---- matching and sorting against a model --------------------------------------------------------------

enum : uint16_t { kMainName = 1, kMainCost, kMainDue, kMainRef };

struct Dbsearch_Rec {
  std::string mName;
  double mCost;   // NilDouble: none
  int32_t mDue;   // NilLong: none
  uint16_t mRef;
  std::vector<double> mHours;
};

struct World {
  cTestIMDB *mDB = Test_IMDB();
  uint16_t mSub = 0;
  uint16_t mHoursFld = 0;
  std::vector<Dbsearch_Rec> mRecs;   // RecID i + 1
  World(int aCount, unsigned aSeed) {
    cStr other("Other");
    mDB->DB_Add_File(0, new cDBFile, &other, true, true);
    Add_Fld(mDB, 1, FldType_Text, "Name");
    Add_Fld(mDB, 1, FldType_Number, "Cost");
    Add_Fld(mDB, 1, FldType_Date, "Due");
    Add_Link(mDB, 1, "Ref", 2, false);
    cStr hours("Hours");
    cIMOneToManyFld *h = IMDB_Add_Special_Fld(mDB, 1, IMFldType_ListOfNum, &hours);
    mHoursFld = h->mFldID;
    mSub = h->mChildFileID;
    for (int i = 0; i < 6; ++i) New_Rec(mDB, 2);
    std::mt19937 rng(aSeed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int i = 0; i < aCount; ++i) {
      Dbsearch_Rec r;
      int len = pick(5);
      for (int k = 0; k < len; ++k) r.mName += static_cast<char>('a' + pick(3));
      r.mCost = pick(7) == 0 ? NilDouble : pick(101) - 50 + (pick(2) ? 0.5 : 0);
      r.mDue = pick(7) == 0 ? NilLong : 10000 + pick(30);
      r.mRef = static_cast<uint16_t>(pick(6));
      int kids = pick(4);
      for (int k = 0; k < kids; ++k) r.mHours.push_back(pick(10) == 0 ? NilDouble : pick(20));
      uint16_t id = New_Rec(mDB, 1);
      if (!r.mName.empty()) Put_Text(mDB, 1, kMainName, id, r.mName.c_str());
      if (r.mCost != NilDouble) mDB->DB_Put_FldVal(1, kMainCost, id, FldValRef_Make(nullptr, 0, &r.mCost, 8));
      if (r.mDue != NilLong) mDB->DB_Put_FldVal(1, kMainDue, id, FldValRef_Make(nullptr, 0, &r.mDue, 4));
      if (r.mRef) Put_Link(mDB, 1, kMainRef, id, r.mRef);
      for (double v : r.mHours) {
        uint16_t child = New_Rec(mDB, mSub);
        if (v != NilDouble) mDB->DB_Put_FldVal(mSub, 1, child, FldValRef_Make(nullptr, 0, &v, 8));
        h->OneToManyFld_Set_RecID(id, 0, child);
      }
      mRecs.push_back(r);
    }
  }
  ~World() { Disp_Obj(mDB); }
};

// One criterion: the field (kMain* or 0 for the subfile's number), the
// comparer, the linker, the wildcard, the key and the brackets.
struct Crit {
  uint16_t mFld;
  int16_t mComp, mLinker, mWild;
  std::string mText;
  double mNum;
  bool mL = false, mR = false;
};

// The model's comparison of two values of one kind: -1, 0, 1.
int Cmp_Text(const std::string &a, const std::string &b) { return a == b ? 0 : a < b ? -1 : 1; }
int Cmp_Num(double a, double b) {
  bool an = a == NilDouble, bn = b == NilDouble;
  if (an || bn) return an == bn ? 0 : an ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

bool Model_Test(const Crit &c, int cmpResult, bool aTextHit) {
  switch (c.mComp) {
    case Search_Eq: return aTextHit;
    case Search_Ne: return !aTextHit;
    case Search_Lt: return cmpResult < 0;
    case Search_Gt: return cmpResult > 0;
    case Search_Le: return cmpResult <= 0;
    default: return cmpResult >= 0;
  }
}

bool Model_Line(const Crit &c, const Dbsearch_Rec &r, int16_t aMultiVal) {
  if (c.mFld == kMainName) {
    const std::string &v = r.mName, &k = c.mText;
    bool hit;
    if (c.mWild == 0) hit = v == k;
    else if (k.empty() || k.size() > v.size()) hit = false;
    else if (c.mWild == 1) hit = v.compare(v.size() - k.size(), k.size(), k) == 0;
    else if (c.mWild == 2) hit = v.compare(0, k.size(), k) == 0;
    else hit = v.find(k) != std::string::npos;
    return Model_Test(c, Cmp_Text(v, k), hit);
  }
  auto num = [&](double v) {
    int cmp = Cmp_Num(v, c.mNum);
    return Model_Test(c, cmp, cmp == 0);
  };
  if (c.mFld == kMainCost) return num(r.mCost);
  if (c.mFld == kMainDue) {
    int cmp = r.mDue < c.mNum ? -1 : r.mDue > c.mNum ? 1 : 0;
    return Model_Test(c, cmp, cmp == 0);
  }
  if (c.mFld == kMainRef) {
    int cmp = r.mRef < c.mNum ? -1 : r.mRef > c.mNum ? 1 : 0;
    return Model_Test(c, cmp, cmp == 0);
  }
  const std::vector<double> &h = r.mHours;
  if (h.empty()) return num(NilDouble);
  switch (aMultiVal) {
    case Search_Any: return std::any_of(h.begin(), h.end(), num);
    case Search_First: return num(h.front());
    case Search_Last: return num(h.back());
    default: return std::all_of(h.begin(), h.end(), num);
  }
}

bool Join(bool a, int16_t aLinker, bool b) { return aLinker == Search_Or ? a || b : a && b; }

// Left to right, a bracketed group first, joined by the linker before it.
bool Model_Match(const std::vector<Crit> &aCrits, const Dbsearch_Rec &r, int16_t aMultiVal) {
  bool acc = true;
  int16_t link = 0;
  for (size_t i = 0; i < aCrits.size();) {
    size_t end = i;
    if (aCrits[i].mL)
      while (end < aCrits.size() - 1 && !aCrits[end].mR) ++end;
    bool val = Model_Line(aCrits[i], r, aMultiVal);
    for (size_t k = i + 1; k <= end; ++k)
      val = Join(val, aCrits[k - 1].mLinker ? aCrits[k - 1].mLinker : static_cast<int16_t>(Search_And), Model_Line(aCrits[k], r, aMultiVal));
    acc = i == 0 ? val : Join(acc, link, val);
    link = aCrits[end].mLinker ? aCrits[end].mLinker : static_cast<int16_t>(Search_And);
    i = end + 1;
  }
  return acc;
}

DBSearch *Search_Of(World &w, const std::vector<Crit> &aCrits, int16_t aMultiVal) {
  DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, w.mDB, 1);
  s->MultiVal = aMultiVal;
  int32_t i = 0;
  for (const Crit &c : aCrits) {
    ++i;
    uint16_t file = c.mFld ? 1 : w.mSub, fld = c.mFld ? c.mFld : 1;
    s->DBSearch_Set_Line(i, file, fld, w.mDB);
    s->DBSearch_Set_Comp(i, c.mComp);
    s->DBSearch_Set_Linker(i, c.mLinker);
    s->DBSearch_Set_Parens(i, c.mL, c.mR);
    if (c.mFld == kMainName) {
      std::vector<UniChar> k(c.mText.begin(), c.mText.end());
      s->DBSearch_Set_KeyVal(i, nullptr, 0, k.data(), static_cast<int32_t>(2 * k.size()));
      s->DBSearch_Set_WildCard(i, c.mWild);
    } else if (c.mFld == kMainDue) {
      int32_t d = static_cast<int32_t>(c.mNum);
      s->DBSearch_Set_KeyVal(i, nullptr, 0, &d, 4);
    } else if (c.mFld == kMainRef) {
      uint16_t r = static_cast<uint16_t>(c.mNum);
      s->DBSearch_Set_KeyVal(i, nullptr, 0, &r, 2);
    } else {
      s->DBSearch_Set_KeyVal(i, nullptr, 0, &c.mNum, 8);
    }
  }
  return s;
}

TEST(DBSearch, MatchesTheModelOverRandomRecords) {
  World w(3000, 29);
  // More lines than the matcher keeps on the machine stack: due dates
  // picked by a chain of Or, one group in parentheses held open over it.
  std::vector<Crit> longChain;
  for (int d = 0; d < 40; ++d) longChain.push_back({kMainDue, Search_Eq, Search_Or, 0, "", 10000.0 + 3 * (d % 9), d == 5, false});
  longChain.push_back({kMainCost, Search_Ge, 0, 0, "", 0, false, true});
  std::vector<std::vector<Crit>> searches = {
      {{kMainName, Search_Eq, 0, 3, "ab", 0}},
      {{kMainName, Search_Eq, 0, 1, "ca", 0}},
      {{kMainName, Search_Ne, 0, 2, "b", 0}},
      {{kMainName, Search_Lt, 0, 0, "bb", 0}},
      {{kMainName, Search_Eq, 0, 0, "", 0}},
      {{kMainCost, Search_Ge, Search_And, 0, "", 10}, {kMainDue, Search_Lt, Search_Or, 0, "", 10010},
       {kMainRef, Search_Eq, 0, 0, "", 3}},
      {{kMainRef, Search_Ne, Search_And, 0, "", 0},
       {kMainCost, Search_Lt, Search_Or, 0, "", 0, true, false},
       {kMainName, Search_Eq, 0, 2, "a", 0, false, true}},
      {{kMainName, Search_Eq, Search_Or, 3, "c", 0, true, false},
       {kMainDue, Search_Ge, Search_And, 0, "", 10020, false, true},
       {kMainCost, Search_Gt, 0, 0, "", -25}},
      {{0, Search_Gt, Search_And, 0, "", 5}, {kMainName, Search_Ne, 0, 0, "", 0}},
      {{0, Search_Le, 0, 0, "", 3}},
      {{kMainCost, Search_Eq, Search_Or, 0, "", 0.5, true, true}, {0, Search_Eq, 0, 0, "", 0}},
  };
  searches.push_back(longChain);
  for (int16_t mv : {Search_All, Search_Any, Search_First, Search_Last})
    for (size_t k = 0; k < searches.size(); ++k) {
      DBSearch *s = Search_Of(w, searches[k], mv);
      ASSERT_EQ(s->DBSearch_VDate(nullptr), SearchFault_None) << k;
      int hits = 0;
      DBSearchPass pass(s);   // a generation's pass over the records gives the same answers
      for (size_t i = 0; i < w.mRecs.size(); ++i) {
        bool want = Model_Match(searches[k], w.mRecs[i], mv);
        bool got = s->DBSearch_Match_Rec(static_cast<uint16_t>(i + 1));
        hits += got;
        ASSERT_EQ(got, want) << "search " << k << " multival " << mv << " record " << i + 1;
        ASSERT_EQ(pass.DBSearchPass_Match(static_cast<uint16_t>(i + 1)), want) << "pass, search " << k << " record " << i + 1;
      }
      EXPECT_GT(hits, 0) << k;
      EXPECT_LT(hits, static_cast<int>(w.mRecs.size())) << k;
      Disp_Obj(s);
    }
}

// Keys: (field, descending); kMain* or 0 for the first child's number.
int Model_Key_Cmp(const Dbsearch_Rec &a, const Dbsearch_Rec &b, const std::vector<std::pair<uint16_t, bool>> &aKeys) {
  for (auto &k : aKeys) {
    int c = 0;
    switch (k.first) {
      case kMainName: c = a.mName == b.mName ? 0 : a.mName.empty() ? -1 : b.mName.empty() ? 1 : Cmp_Text(a.mName, b.mName); break;
      case kMainCost: c = Cmp_Num(a.mCost, b.mCost); break;
      case kMainDue: c = a.mDue < b.mDue ? -1 : a.mDue > b.mDue; break;
      case kMainRef: c = a.mRef < b.mRef ? -1 : a.mRef > b.mRef; break;
      default: {
        double x = a.mHours.empty() ? NilDouble : a.mHours.front();
        double y = b.mHours.empty() ? NilDouble : b.mHours.front();
        c = Cmp_Num(x, y);
      }
    }
    if (k.second) c = -c;
    if (c) return c;
  }
  return 0;
}

TEST(DBSort, PlacementOrdersLikeTheModel) {
  World w(2500, 7);
  const std::vector<std::vector<std::pair<uint16_t, bool>>> sorts = {
      {{kMainName, false}},
      {{kMainCost, true}},
      {{kMainDue, false}, {kMainName, true}},
      {{kMainRef, true}, {kMainCost, false}, {kMainDue, true}},
      {{0, false}, {kMainName, false}},
  };
  std::vector<Crit> filter = {{kMainCost, Search_Ge, 0, 0, "", -30}};
  for (size_t k = 0; k < sorts.size(); ++k) {
    DBSort *sort = DBSort_Setup(new DBSort, "S", w.mDB, 1);
    for (auto &key : sorts[k]) sort->DBSort_New_Line(0, key.first ? 1 : w.mSub, key.first ? key.first : 1, key.second ? 2 : 1);
    DBSearch *search = Search_Of(w, filter, Search_All);
    cVLT *keys = sort->DBSort_New_KeyTbl(NilLong);
    cVLT *placed = VLT_New(new cVLT, 2);
    size_t want = 0;
    for (size_t i = 0; i < w.mRecs.size(); ++i) {
      uint16_t id = static_cast<uint16_t>(i + 1);
      want += Model_Match(filter, w.mRecs[i], Search_All);
      if (!search->DBSearch_Match_Rec(id)) continue;
      int32_t pos = sort->DBSort_Get_Insert_Pos(id, placed, 0, 0, keys);
      ASSERT_TRUE(pos >= 1 && pos <= placed->mNumLines + 1);
      placed->VLT_Insert_Line(pos, &id);
    }
    ASSERT_EQ(static_cast<size_t>(placed->mNumLines), want);
    for (int32_t i = 2; i <= placed->mNumLines; ++i) {
      uint16_t a = 0, b = 0;
      placed->VLT_Get_Line(i - 1, &a);
      placed->VLT_Get_Line(i, &b);
      ASSERT_LE(Model_Key_Cmp(w.mRecs[a - 1], w.mRecs[b - 1], sorts[k]), 0) << "sort " << k << " line " << i;
    }
    sort->DBSort_Disp_KeyTbl(keys);
    Disp_Obj(placed);
    Disp_Obj(search);
    Disp_Obj(sort);
  }
}

// ---- keys typed as text, references and field changes ----------------------------------------------------

TEST(DBSearch, KeysTypedAsText) {
  World w(20, 3);
  DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, w.mDB, 1);
  s->DBSearch_Set_Line(1, 1, kMainName, w.mDB);
  s->DBSearch_Set_Line(2, 1, kMainDue, w.mDB);
  struct Case {
    int32_t mLine;
    const char *mText;
    bool mOK;
    int16_t mWild;
    const char *mShown;
  } cases[] = {
      {1, "*abc*", true, 3, "*abc*"}, {1, "*", true, 0, "*"},       {1, "abc*", true, 2, "abc*"},
      {1, "---", true, 0, "---"},     {1, "[File Date]", false, 0, "---"}, {2, "[File Da]", true, 0, "[File Date]"},
      {2, "[Due]", true, 0, "[Due]"}, {2, "[Name]", false, 0, "[Due]"}, {2, "not a date", false, 0, "[Due]"},
  };
  for (const Case &c : cases) {
    cStr text(c.mText);
    EXPECT_EQ(s->DBSearch_Set_KeyVal_From_Str(c.mLine, &text), c.mOK) << c.mText;
    SCOPED_TRACE(c.mText);
    SearchLine l;
    s->DBSearch_Get_Line(c.mLine, &l);
    if (c.mOK) {
      EXPECT_EQ(l.WildCard, c.mWild) << c.mText;
    }
    cStr shown;
    s->DBSearch_Get_KeyVal_Str(c.mLine, &shown);
    EXPECT_EQ(Text_Of(shown), c.mShown) << c.mText;
  }
  // the value menu: File Date, File Time, then Name, Cost, Due, Ref, ...
  EXPECT_TRUE(s->DBSearch_Set_KeyVal_From_Menu(2, 1));
  EXPECT_FALSE(s->DBSearch_Set_KeyVal_From_Menu(2, 2)) << "File Time on a date line";
  EXPECT_TRUE(s->DBSearch_Set_KeyVal_From_Menu(2, 5));
  cStr shown;
  s->DBSearch_Get_KeyVal_Str(2, &shown);
  EXPECT_EQ(Text_Of(shown), "[Due]");
  EXPECT_FALSE(s->DBSearch_Set_KeyVal_From_Menu(2, 99));
  Disp_Obj(s);
}

// A key naming another field: of the base record, or of its children by
// MultiVal; a reference to the current date.
TEST(DBSearch, ReferenceKeys) {
  World w(400, 11);
  w.mDB->mCurDay = 10015;
  DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, w.mDB, 1);
  s->DBSearch_Set_Line(1, 1, kMainDue, w.mDB);
  s->DBSearch_Set_KeyRef(1, Search_Ref_Special, Search_Special_FileDate);
  s->DBSearch_Set_Comp(1, Search_Lt);
  s->DBSearch_Set_Line(2, 1, kMainCost, w.mDB);
  s->DBSearch_Set_KeyRef(2, w.mSub, 1);
  s->DBSearch_Set_Comp(2, Search_Gt);
  s->DBSearch_Set_Linker(1, Search_And);
  for (int16_t mv : {Search_All, Search_Any, Search_First, Search_Last}) {
    s->MultiVal = mv;
    DBSearchPass pass(s);
    for (size_t i = 0; i < w.mRecs.size(); ++i) {
      const Dbsearch_Rec &r = w.mRecs[i];
      auto above = [&](double h) { return Cmp_Num(r.mCost, h) > 0; };
      bool byKids = r.mHours.empty() ? above(NilDouble)
                    : mv == Search_Any ? std::any_of(r.mHours.begin(), r.mHours.end(), above)
                    : mv == Search_First ? above(r.mHours.front())
                    : mv == Search_Last ? above(r.mHours.back())
                    : std::all_of(r.mHours.begin(), r.mHours.end(), above);
      bool want = r.mDue < 10015 && byKids;
      ASSERT_EQ(s->DBSearch_Match_Rec(static_cast<uint16_t>(i + 1)), want) << mv << " record " << i + 1;
      ASSERT_EQ(pass.DBSearchPass_Match(static_cast<uint16_t>(i + 1)), want) << "pass " << mv;
    }
  }
  Disp_Obj(s);
}

// A field whose type changed: keys that its new type takes are converted
// whole (a long text key is not cut); the others lose their value and make
// the search invalid.
TEST(DBSearch, ChangedFieldTypeConvertsKeys) {
  struct Case {
    const char *mKey;
    int16_t mNewType;
    bool mKept;
  } cases[] = {{"42", FldType_Number, true},
               {"abc", FldType_Number, false},
               {"abcdefghijklmnopqrstuvwxyz0123456789", FldType_Notepad, true}};
  for (const Case &c : cases) {
    cTestIMDB *db = Test_IMDB();
    Add_Fld(db, 1, FldType_Text, "Code");
    DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, db, 1);
    s->DBSearch_Set_Line(1, 1, 1, db);
    cStr key(c.mKey);
    ASSERT_TRUE(s->DBSearch_Set_KeyVal_From_Str(1, &key));
    ASSERT_NE(db->DB_Change_FldType(1, 1, c.mNewType, DB_Convert_FldVals), nullptr);
    s->DBSearch_Fld_Changed(1, 1, 0, true, false);
    SearchLine l;
    s->DBSearch_Get_Line(1, &l);
    EXPECT_EQ(s->Invalid, !c.mKept) << c.mKey;
    if (!c.mKept) {
      EXPECT_EQ(l.KeyLen, Search_KeyLen_None);
    } else if (c.mNewType == FldType_Number) {
      EXPECT_EQ(l.DTyp, DTyp_Double);
      double v = 0;
      memcpy(&v, l.KeyVal, 8);
      EXPECT_DOUBLE_EQ(v, atof(c.mKey));
    } else {
      cStr shown;
      s->DBSearch_Get_KeyVal_Str(1, &shown);
      EXPECT_EQ(Text_Of(shown), c.mKey);
      EXPECT_EQ(l.KeyLen, static_cast<int16_t>(2 * strlen(c.mKey)));
    }
    Disp_Obj(s);
    Disp_Obj(db);
  }
}

// A date key of a field made a text field keeps its date as text, in the
// field's own style: the search goes on finding what it found, and is not
// turned into a search for blanks.
TEST(DBSearch, ChangedDateFieldKeepsItsKeyAsText) {
  DateTime_Set_Dflts();
  cTestIMDB *db = Test_IMDB();
  Add_Fld(db, 1, FldType_Date, "Due");
  DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, db, 1);
  s->DBSearch_Set_Line(1, 1, 1, db);
  cStr key("3/14/2024");
  ASSERT_TRUE(s->DBSearch_Set_KeyVal_From_Str(1, &key));
  cStr before;
  s->DBSearch_Get_KeyVal_Str(1, &before);
  ASSERT_FALSE(before.Str_Is_Empty());
  ASSERT_NE(db->DB_Change_FldType(1, 1, FldType_Text, DB_Convert_FldVals), nullptr);
  s->DBSearch_Fld_Changed(1, 1, 0, true, false);
  SearchLine l;
  s->DBSearch_Get_Line(1, &l);
  EXPECT_EQ(l.DTyp, DTyp_Text);
  EXPECT_EQ(s->Invalid, 0);
  cStr shown;
  s->DBSearch_Get_KeyVal_Str(1, &shown);
  EXPECT_EQ(Text_Of(shown), Text_Of(before));   // as the date field showed it
  Disp_Obj(s);
  Disp_Obj(db);
}

// A field made a text field keeps finding the records it found: its values
// become the texts the field showed, and so must its keys (a date shown in
// the field's own style, a number with the field's own decimals).
TEST(DBSearch, FieldMadeTextGoesOnFindingItsRecords) {
  DateTime_Set_Dflts();
  struct Case {
    int16_t mType;
    const char *mKey;
    int16_t mDecimals;   // a number field's own decimals; -1 keeps the default
  } cases[] = {{FldType_Date, "3/14/2024", -1}, {FldType_Number, "3", 0}, {FldType_Number, "1.125", 3},
               {FldType_Number, "2.5", -1}};
  for (const Case &c : cases) {
    cTestIMDB *db = Test_IMDB();
    cFld *fld = Add_Fld(db, 1, c.mType, "F");
    if (c.mDecimals >= 0) static_cast<cNumberFld *>(fld)->mNumFmt.decimals = c.mDecimals;
    uint16_t id = New_Rec(db, 1);
    cStr typed(c.mKey);
    FldValRef v = {};
    ASSERT_TRUE(fld->Fld_Str_To_Val(&typed, nullptr, &v)) << c.mKey;
    db->DB_Put_FldVal(1, 1, id, v);
    DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, db, 1);
    s->DBSearch_Set_Line(1, 1, 1, db);
    ASSERT_TRUE(s->DBSearch_Set_KeyVal_From_Str(1, &typed));
    ASSERT_TRUE(s->DBSearch_Match_Rec(id)) << c.mKey;
    ASSERT_NE(db->DB_Change_FldType(1, 1, FldType_Text, DB_Convert_FldVals), nullptr);
    s->DBSearch_Fld_Changed(1, 1, 0, true, false);
    cStr key, value;
    s->DBSearch_Get_KeyVal_Str(1, &key);
    db->DB_Get_Fld(1, 1)->Fld_Val_To_Str(db->DB_Get_FldValRef(1, 1, 1, id, false), nullptr, &value);
    EXPECT_EQ(s->Invalid, 0) << c.mKey;
    EXPECT_EQ(Text_Of(key), Text_Of(value)) << c.mKey;
    EXPECT_TRUE(s->DBSearch_Match_Rec(id)) << c.mKey;
    Disp_Obj(s);
    Disp_Obj(db);
  }
}

// A line without a key ("Cost =" and nothing typed) compares with the empty
// value. It finds the same records in the setup's copy, in the duplicate
// the report gets on Apply, after a save and reopen, from a document of the
// other byte order and from the old line form.
Bytes Search_V4_Empty(bool aBig, uint16_t aFld, int16_t aComp, int16_t aDTyp) {
  Fixture f(aBig);
  f.U32(2).U16(0).U16(4);
  Fx_Text(f, "E").U16(1).U8(0).U16(1).U32(1);
  f.U16(1).U16(aFld).U16(static_cast<uint16_t>(aComp)).U16(0).U16(0).U16(static_cast<uint16_t>(aDTyp)).U16(0);
  if (aDTyp == DTyp_Text) Fx_Text(f, "");
  else if (aDTyp == DTyp_Double) Dbsearch_Fx_F64(f, 0);
  else if (Search_Key_Size(aDTyp) == 4) f.U32(0);
  else if (Search_Key_Size(aDTyp) == 2) f.U16(0);
  f.U8(0).U8(0).U16(Search_First);
  return f.mB;
}

Bytes Search_Old_Empty(bool aBig, uint16_t aFld, int16_t aComp, int16_t aDTyp) {
  Fixture f(aBig);
  f.U32(2).U16(0).U16(3);
  Fx_CText(f, "E").U16(1).U8(0);
  f.U32(14).U16(10).U16(0).U32(1).U16(56).U32(1).U32(56);
  Fx_Old_Line(f, {1, aFld, static_cast<uint16_t>(aComp), 0, 0, static_cast<uint16_t>(aDTyp), 0}, [](Fixture &) {}, 0, 0);
  f.U16(Search_First);
  return f.mB;
}

TEST(DBSearch, EmptyKeysFindTheSameEverywhere) {
  World w(3000, 41);
  ASSERT_TRUE(std::any_of(w.mRecs.begin(), w.mRecs.end(), [](const Dbsearch_Rec &r) { return r.mCost == 0; }));
  struct Case {
    uint16_t mFld;
    int16_t mComp;
  } cases[] = {{kMainCost, Search_Eq}, {kMainCost, Search_Gt}, {kMainDue, Search_Eq}, {kMainDue, Search_Ne},
               {kMainRef, Search_Eq},  {kMainName, Search_Eq}, {kMainName, Search_Ge}};
  auto matches = [&](DBSearch *s) {
    std::vector<bool> m;
    for (size_t i = 1; i <= w.mRecs.size(); ++i) m.push_back(s->DBSearch_Match_Rec(static_cast<uint16_t>(i)));
    return m;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.mFld << " comparer " << c.mComp);
    DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, w.mDB, 1);
    s->DBSearch_Set_Line(1, 1, c.mFld, w.mDB);
    s->DBSearch_Set_Comp(1, c.mComp);
    const int16_t dtyp = s->DBSearch_Get_DTyp(1);
    const std::vector<bool> want = matches(s);
    if (c.mFld == kMainCost && c.mComp == Search_Eq) {
      for (size_t i = 0; i < w.mRecs.size(); ++i) {
        ASSERT_EQ(want[i], w.mRecs[i].mCost == NilDouble) << "record " << i + 1 << ": the empty cost only";
      }
    }
    std::vector<std::pair<const char *, DBSearch *>> forms = {
        {"applied", DBSearch_Duplicate(s, new DBSearch, nullptr)},
        {"reopened", Read_Into(Stream_Of(s), false, new DBSearch)},
        {"other order", Read_Into(Search_V4_Empty(true, c.mFld, c.mComp, dtyp), true, new DBSearch)},
        {"old form", Read_Into(Search_Old_Empty(false, c.mFld, c.mComp, dtyp), false, new DBSearch)},
        {"old form, other order", Read_Into(Search_Old_Empty(true, c.mFld, c.mComp, dtyp), true, new DBSearch)},
    };
    for (auto &f : forms) {
      ASSERT_NE(f.second, nullptr) << f.first;
      f.second->DBSearch_Set_DB(w.mDB);
      SearchLine l;
      f.second->DBSearch_Get_Line(1, &l);
      EXPECT_EQ(l.KeyLen, 0) << f.first;
      EXPECT_EQ(matches(f.second), want) << f.first;
      DBSearch *again = Read_Into(Stream_Of(f.second), false, new DBSearch);
      ASSERT_NE(again, nullptr) << f.first;
      EXPECT_EQ(Stream_Of(again), Stream_Of(f.second)) << f.first;
      Disp_Obj(again);
      Disp_Obj(f.second);
    }
    Disp_Obj(s);
  }
}

// The value menu and bracketed names take the fields of the search and sort
// field table, which is what the value menu shows: with a list field whose
// subfile holds an unlisted field, and a contact with a subfield taken off
// its list, choice n + 2 and the field's full name both give the field of
// line n, and the key shows as that name.
TEST(DBSearch, ValueMenuAndNamesFollowTheOfferedFields) {
  cTestIMDB *db = Test_IMDB();
  cStr tags("Tags"), who("Who");
  Add_Fld(db, 1, FldType_Text, "Name");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &tags);
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &who);
  Add_Fld(db, 1, FldType_Date, "Due");
  Add_Fld(db, 1, FldType_Number, "Cost");
  ASSERT_TRUE(list && contact);
  db->DB_Get_Fld(contact->mChildFileID, Contact_Title)->mListed = 0;
  cVLT *tbl = IMDB_Build_SearchSort_FldTbl(db, 1);
  ASSERT_NE(tbl, nullptr);
  DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, db, 1);
  int32_t unlisted = 0;
  for (int32_t n = 1; n <= tbl->mNumLines; ++n) {
    uint16_t ids[2];
    tbl->VLT_Get_Line_Bytes(n, 0, ids, 4);
    cFld *fld = db->DB_Get_Fld(ids[0], ids[1]);
    ASSERT_NE(fld, nullptr);
    unlisted += !fld->mListed;
    cStr full;
    IMDB_Get_Fld_FullName(db, &full, fld, true, true, false);
    SCOPED_TRACE(Text_Of(full));
    s->DBSearch_Set_Line(1, ids[0], ids[1], db);   // a line of the field's own type
    auto names_it = [&]() {
      SearchLine l;
      s->DBSearch_Get_Line(1, &l);
      uint16_t ref[2] = {0, 0};
      memcpy(ref, l.KeyVal, 4);
      return l.KeyLen == Search_KeyLen_Ref && ref[0] == ids[0] && ref[1] == ids[1];
    };
    ASSERT_TRUE(s->DBSearch_Set_KeyVal_From_Menu(1, n + 2)) << "choice " << n + 2;
    EXPECT_TRUE(names_it()) << "choice " << n + 2;
    cStr shown;
    s->DBSearch_Get_KeyVal_Str(1, &shown);
    EXPECT_EQ(Text_Of(shown), "[" + Text_Of(full) + "]");
    s->DBSearch_Set_Line(1, ids[0], ids[1], db);
    EXPECT_TRUE(s->DBSearch_Set_KeyVal_From_Str(1, &shown)) << "the shown text typed back";
    EXPECT_TRUE(names_it()) << "the shown text typed back";
  }
  EXPECT_GE(unlisted, 2) << "the fixture has unlisted subfields";
  Disp_Obj(s);
  Disp_Obj(tbl);
  Disp_Obj(db);
}

// What the user is told when a key is refused: the type mismatch of a
// reference and the field's invalid-entry text, through the documents'
// message path; nothing when the key is taken.
struct Dbsearch_Told {
  std::vector<std::pair<int16_t, int16_t>> mMsgs;
  static void Tell(void *aCtx, int16_t aList, int16_t aItem) { static_cast<Dbsearch_Told *>(aCtx)->mMsgs.push_back({aList, aItem}); }
};

TEST(DBSearch, RefusedKeysAreToldToTheUser) {
  World w(10, 7);
  Add_Fld(w.mDB, 1, FldType_Time, "Start");
  const uint16_t start = 6;
  ASSERT_EQ(Text_Of(w.mDB->DB_Get_Fld(1, start)->mName), "Start");
  Dbsearch_Told told;
  DocUIHooks hooks = {nullptr, Dbsearch_Told::Tell, &told};
  Doc_Install_UI(&hooks);
  typedef std::vector<std::pair<int16_t, int16_t>> Msgs;
  const Msgs mismatch = {{DocMsg_List, 9}}, number = {{Msg_List_Info, 3}}, date = {{Msg_List_Info, 4}}, time = {{Msg_List_Info, 5}}, none;
  struct Case {
    uint16_t mFld;
    const char *mText;   // null: the menu's choice
    int32_t mChoice;
    bool mOK;
    const Msgs &mTold;
  } cases[] = {
      {kMainDue, "[File Time]", 0, false, mismatch}, {kMainDue, nullptr, 2, false, mismatch},
      {kMainDue, "[Name]", 0, false, mismatch},      {kMainDue, "[Cost]", 0, false, mismatch},
      {kMainDue, "not a date", 0, false, date},      {kMainCost, "abc", 0, false, number},
      {start, "noon-ish", 0, false, time},           {kMainDue, "[File Date]", 0, true, none},
      {kMainDue, nullptr, 1, true, none},            {kMainCost, "12.5", 0, true, none},
      {kMainName, "*ab*", 0, true, none},            {kMainDue, nullptr, 99, false, none},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.mFld << " " << (c.mText ? c.mText : "choice ") << c.mChoice);
    DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, w.mDB, 1);
    s->DBSearch_Set_Line(1, 1, c.mFld, w.mDB);
    told.mMsgs.clear();
    cStr text(c.mText ? c.mText : "");
    bool ok = c.mText ? s->DBSearch_Set_KeyVal_From_Str(1, &text) : s->DBSearch_Set_KeyVal_From_Menu(1, c.mChoice);
    EXPECT_EQ(ok, c.mOK);
    EXPECT_EQ(told.mMsgs, c.mTold);
    Disp_Obj(s);
  }
  Doc_Install_UI(nullptr);
  // the program's text for the mismatch (the invalid-entry texts are the
  // framework's), and its tip for a search made invalid
  cStr text;
  Msg_Get_Res_Text(0, mismatch[0].first, mismatch[0].second, &text);
  EXPECT_EQ(Text_Of(text), "Field/Value MisMatch ...");
  cAlert *tip = Alert_Read_Res(DBSearch_Invalid_Tip);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Text_Of(tip->mTitle), "Invalid Search");
  EXPECT_EQ(Text_Of(tip->mText), "You have modified a field that is used in search criteria. The search will now be invalid.");
  EXPECT_EQ(tip->mNumButtons, 1);
  Disp_Obj(tip);
}

TEST(DBSearch, FieldChangesRepairOrDropLines) {
  World w(50, 5);
  int tips = 0;
  static int *sTips = nullptr;
  sTips = &tips;
  DBSearch_Install_Invalid_Tip([] { ++*sTips; });
  DBSearch *s = Search_Of(w, {{kMainCost, Search_Gt, Search_And, 0, "", 3}, {kMainCost, Search_Lt, Search_And, 0, "", 9},
                              {kMainName, Search_Eq, 0, 0, "ab", 0}}, Search_All);
  s->DBSearch_Set_Line(4, 1, kMainDue, w.mDB);
  s->DBSearch_Set_KeyRef(4, 1, kMainCost);
  DBSort *sort = DBSort_Setup(new DBSort, "S", w.mDB, 1);
  sort->DBSort_New_Line(0, 1, kMainCost, 1);
  sort->DBSort_New_Line(0, 1, kMainName, 1);
  s->DBSearch_Fld_Changed(1, kMainName, 0, false, false);
  EXPECT_EQ(tips, 0) << "neither changed nor deleted";
  s->DBSearch_Fld_Changed(1, kMainCost, 0, false, true);
  sort->DBSort_Fld_Changed(1, kMainCost, 0, false, true);
  EXPECT_EQ(s->DBSearch_Num_Lines(), 2) << "both lines on the deleted field go";
  EXPECT_EQ(sort->DBSort_Num_Lines(), 1);
  EXPECT_TRUE(s->Invalid);
  EXPECT_GT(tips, 0);
  SearchLine l;
  s->DBSearch_Get_Line(2, &l);
  EXPECT_EQ(l.KeyLen, Search_KeyLen_None) << "a reference to the field loses its value";
  EXPECT_FALSE(s->DBSearch_Match_Rec(1)) << "an invalid search matches nothing";
  EXPECT_FALSE(DBSearchPass(s).DBSearchPass_Match(1)) << "nor does a pass of it";
  DBSearch_Install_Invalid_Tip(nullptr);
  Disp_Obj(sort);
  Disp_Obj(s);
}

// A key on a field whose kind changed orders by the new kind, whether the
// sort was told of the change (the report's) or not (the Sort page's
// working copy).
TEST(DBSort, AKeyOnAFieldOfAnotherKindOrdersByTheNewKind) {
  struct Case {
    int16_t mFrom, mTo;
    std::vector<const char *> mVals;
    std::vector<uint16_t> mWant;   // RecIDs in order
  } cases[] = {{FldType_Text, FldType_Number, {"10", "9", "-3", "100", "2.5", "1000000", "0.25"}, {3, 7, 5, 2, 1, 4, 6}},
               {FldType_Number, FldType_Text, {"10", "9", "100", "25"}, {1, 3, 4, 2}}};
  for (const Case &c : cases) {
    for (bool told : {true, false}) {
      cTestIMDB *db = Test_IMDB();
      cFld *fld = Add_Fld(db, 1, c.mFrom, "Amount");
      for (const char *v : c.mVals) {
        cStr text(v);
        FldValRef ref = {};
        ASSERT_TRUE(fld->Fld_Str_To_Val(&text, nullptr, &ref)) << v;
        db->DB_Put_FldVal(1, 1, New_Rec(db, 1), ref);
      }
      DBSort *sort = DBSort_Setup(new DBSort, "S", db, 1);
      sort->DBSort_New_Line(0, 1, 1, 1);
      fld = db->DB_Change_FldType(1, 1, c.mTo, DB_Convert_FldVals);
      ASSERT_NE(fld, nullptr);
      if (told) sort->DBSort_Fld_Changed(1, 1, 0, true, false);
      cVLT *keys = sort->DBSort_New_KeyTbl(NilLong);
      cVLT *placed = VLT_New(new cVLT, 2);
      for (uint16_t id = 1; id <= c.mVals.size(); ++id) placed->VLT_Insert_Line(sort->DBSort_Get_Insert_Pos(id, placed, 0, 0, keys), &id);
      std::vector<uint16_t> got(size_t(placed->mNumLines));
      for (int32_t i = 1; i <= placed->mNumLines; ++i) placed->VLT_Get_Line(i, &got[size_t(i - 1)]);
      EXPECT_EQ(got, c.mWant) << c.mFrom << " to " << c.mTo << (told ? ", told" : ", not told");
      std::vector<uint16_t> recs;
      for (uint16_t id = 1; id <= c.mVals.size(); ++id) recs.push_back(id);
      std::vector<int32_t> order;
      ASSERT_TRUE(IMGen_Place_Sorted(sort, recs, &order));
      got.clear();
      for (int32_t i : order) got.push_back(recs[size_t(i)]);
      EXPECT_EQ(got, c.mWant) << "a whole generation, " << c.mFrom << " to " << c.mTo << (told ? ", told" : ", not told");
      sort->DBSort_Disp_KeyTbl(keys);
      Disp_Obj(placed);
      Disp_Obj(sort);
      Disp_Obj(db);
    }
  }
}


// A whole generation orders texts as records placed one by one do, by the
// system's comparison: texts of letters of both cases, digits and spaces
// (which the prefix takes by their places in the system's order), and the
// same with a hyphen or an accent in some (which leave it to the keys),
// ascending and descending, with a second key deciding equal texts.
TEST(DBSort, AWholeGenerationOrdersTextsAsTheSystemDoes) {
  const char16_t kPlain[] = u" 0189aAbBmMzZ";
  for (bool odd : {false, true}) {
    for (int16_t dir : {1, 2}) {
      cTestIMDB *db = Test_IMDB();
      Add_Fld(db, 1, FldType_Text, "Name");
      Add_Fld(db, 1, FldType_Number, "Order");
      uint32_t seed = 12345;
      const int kRecs = 400;
      for (int r = 0; r < kRecs; ++r) {
        std::u16string text;
        const int len = int((seed = seed * 1103515245u + 12345u) >> 16) % 6;
        for (int i = 0; i < len; ++i) text += kPlain[((seed = seed * 1103515245u + 12345u) >> 16) % 13];
        if (odd && r % 7 == 3) text.insert(text.size() / 2, r % 2 ? u"-" : u"\u00E9");
        const uint16_t rec = New_Rec(db, 1);
        db->DB_Put_FldVal(1, 1, rec, FldValRef_Make(nullptr, 0, text.data(), int32_t(2 * text.size())));
        const double order = double(kRecs - r);
        db->DB_Put_FldVal(1, 2, rec, FldValRef_Make(nullptr, 0, &order, 8));
      }
      DBSort *sort = DBSort_Setup(new DBSort, "S", db, 1);
      sort->DBSort_New_Line(0, 1, 1, dir);
      sort->DBSort_New_Line(0, 1, 2, 1);
      cVLT *keys = sort->DBSort_New_KeyTbl(NilLong);
      cVLT *placed = VLT_New(new cVLT, 2);
      std::vector<uint16_t> recs;
      for (uint16_t id = 1; id <= kRecs; ++id) {
        placed->VLT_Insert_Line(sort->DBSort_Get_Insert_Pos(id, placed, 0, 0, keys), &id);
        recs.push_back(id);
      }
      std::vector<uint16_t> want(size_t(placed->mNumLines)), got;
      for (int32_t i = 1; i <= placed->mNumLines; ++i) placed->VLT_Get_Line(i, &want[size_t(i - 1)]);
      std::vector<int32_t> order;
      ASSERT_TRUE(IMGen_Place_Sorted(sort, recs, &order));
      for (int32_t i : order) got.push_back(recs[size_t(i)]);
      EXPECT_EQ(got, want) << (odd ? "with other characters, " : "plain, ") << (dir == 2 ? "descending" : "ascending");
      sort->DBSort_Disp_KeyTbl(keys);
      Disp_Obj(placed);
      Disp_Obj(sort);
      Disp_Obj(db);
    }
  }
}

// Records of equal keys put into their run one by one, the run's tail
// shifted at each insertion: the rule followed literally.
std::vector<int32_t> Place_Runs_By_Shifting(const std::vector<int32_t> &aRank, int32_t aRanks) {
  const int32_t n = int32_t(aRank.size());
  std::vector<int32_t> slots(size_t(n), 0), start(size_t(aRanks) + 2, 0), filled(size_t(aRanks) + 1, 0);
  std::vector<int32_t> placed(size_t(aRanks) + 1, 0);
  for (int32_t r : aRank) ++start[size_t(r) + 1];
  for (int32_t r = 1; r <= aRanks + 1; ++r) start[size_t(r)] += start[size_t(r - 1)];
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = aRank[size_t(i)];
    int32_t below = 0;
    for (int32_t q = 1; q < r; ++q) below += placed[size_t(q)];
    ++placed[size_t(r)];
    int32_t *run = slots.data() + start[size_t(r)];
    const int32_t len = filled[size_t(r)]++;
    const int32_t at = IMGen_Rule_Pos(i, below, len) - below - 1;
    EXPECT_TRUE(at >= 0 && at <= len) << "record " << i;
    std::memmove(run + at + 1, run + at, sizeof(int32_t) * size_t(len - at));
    run[at] = i;
  }
  return slots;
}

// Placing runs of equal keys gives the order that inserting their records
// one by one gives, whether a run is short enough to be shifted or is put
// in place at once: runs long and short, every key equal, every key
// different, records arriving in key order, against it, and at random.
TEST(DBSort, PlacingRunsAtOnceGivesTheOrderOfInsertingOneByOne) {
  std::mt19937 gen(87);
  auto check = [](const std::vector<int32_t> &aRank, int32_t aRanks, const char *aWhat) {
    std::vector<int32_t> got;
    IMGen_Place_Runs(aRank, aRanks, &got);
    EXPECT_EQ(got, Place_Runs_By_Shifting(aRank, aRanks)) << aWhat << ", " << aRank.size() << " records, " << aRanks << " keys";
  };
  for (int32_t n : {0, 1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 100, 1000, 2048, 2049, 4097}) {
    check(std::vector<int32_t>(size_t(n), 1), 1, "all equal");
    std::vector<int32_t> rank(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) rank[size_t(i)] = i + 1;
    check(rank, n, "all different, in order");
    std::reverse(rank.begin(), rank.end());
    check(rank, n, "all different, against it");
    std::shuffle(rank.begin(), rank.end(), gen);
    check(rank, n, "all different");
    // Two keys, one run arriving wholly before, after or between the other.
    for (int32_t split : {0, 1, n / 3, n / 2, n - 1}) {
      if (split < 0 || split > n) continue;
      for (int32_t i = 0; i < n; ++i) rank[size_t(i)] = i < split ? 1 : 2;
      check(rank, 2, "a smaller run first");
      for (int32_t i = 0; i < n; ++i) rank[size_t(i)] = i < split ? 2 : 1;
      check(rank, 2, "a greater run first");
      for (int32_t i = 0; i < n; ++i) rank[size_t(i)] = i % 2 ? 1 + 2 * (i < split) : 2;
      check(rank, 3, "a run between two others");
    }
  }
  for (int trial = 0; trial < 600; ++trial) {
    const int32_t n = int32_t(gen() % (trial % 10 == 0 ? 9000 : 200));
    const int32_t ranks = 1 + int32_t(gen() % uint32_t(std::max(1, trial % 3 == 0 && n <= 200 ? n : 1 + n / 8)));
    std::vector<int32_t> rank(static_cast<size_t>(n));
    // Skewed so that some runs are long and most short.
    for (int32_t &r : rank) r = 1 + int32_t(gen() % uint32_t(ranks)) * int32_t(gen() % uint32_t(ranks)) / ranks;
    if (trial % 4 == 1) std::sort(rank.begin(), rank.end());
    if (trial % 4 == 2) std::sort(rank.rbegin(), rank.rend());
    check(rank, ranks, trial % 4 == 1 ? "random, in order" : trial % 4 == 2 ? "random, against it" : "random");
  }
  // Runs too long to be shifted among short ones, in random order.
  for (int trial = 0; trial < 12; ++trial) {
    const int32_t n = 2049 + int32_t(gen() % 7000), ranks = 1 + trial % 4 + 40 * (trial % 3);
    std::vector<int32_t> rank(static_cast<size_t>(n));
    for (int32_t &r : rank) r = gen() % 2 ? 1 + trial % 4 : 1 + int32_t(gen() % uint32_t(ranks));
    check(rank, ranks, "long runs");
  }
}

}  // namespace

namespace {

// Every allocation that fails while a search or sort is read (or copied)
// ends in no object, never in half of one.
TEST(DBSearchSort, FailedAllocations) {
  Bytes search = Search_V4(false), old = Search_Old(false, 3), sort = Sort_Bytes(false, 2);
  int failures = 0;
  for (long nth = 1; nth <= 60; ++nth) {
    for (const Bytes *b : {&search, &old}) {
      Os_Fault_Set(Os_Fault_Alloc, nth);
      DBSearch *s = Read_Into(*b, false, new DBSearch);
      Os_Fault_Clear();
      if (!s) {
        ++failures;
        continue;
      }
      DBSearch *fresh = Read_Into(*b, false, new DBSearch);
      EXPECT_EQ(Stream_Of(s), Stream_Of(fresh)) << nth;
      Os_Fault_Set(Os_Fault_Alloc, nth);
      DBSearch *dup = DBSearch_Duplicate(s, new DBSearch, nullptr);
      Os_Fault_Clear();
      if (dup) {
        EXPECT_EQ(Stream_Of(dup), Stream_Of(fresh)) << nth;
      }
      Disp_Obj(dup);
      Disp_Obj(fresh);
      Disp_Obj(s);
    }
    Os_Fault_Set(Os_Fault_Alloc, nth);
    DBSort *t = Read_Into(sort, false, new DBSort);
    Os_Fault_Clear();
    if (t) EXPECT_EQ(Stream_Of(t), sort) << nth;
    else ++failures;
    Disp_Obj(t);
  }
  EXPECT_GT(failures, 0) << "the reads allocate";
}

}  // namespace
