// Palette sets: the records and side lists kept by the operations, the row
// moves, and the stream as golden bytes in both byte orders, the older
// version, truncation at every offset, huge counts and side entries that
// name no record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palset.h"
#include "str.h"
#include "strlist.h"
#include "vlt_testutil.h"

namespace {

constexpr uint32_t B = PalSet_Break;

// A tab object that knows its palette, as the window layer's tabs do.
class cTestTab : public cObj {
 public:
  void *mPal = nullptr;
  static int &Disposed() {
    static int n = 0;
    return n;
  }
  void Obj_Dispose() override {
    ++Disposed();
    cObj::Obj_Dispose();
  }
};

const bool gHook = (PalSet_Install_TabPal([](cObj *t) { return static_cast<cTestTab *>(t)->mPal; }), true);

std::vector<uint32_t> Side(cCtrlPalSet *s, int16_t aSide) {
  std::vector<uint32_t> out;
  for (int32_t i = 1; i <= s->PalSet_Side_Count(aSide); ++i) out.push_back(s->PalSet_Side_Entry(aSide, i));
  return out;
}

std::vector<uint16_t> Tabs(cCtrlPalSet *s, int32_t aRec) {
  std::vector<uint16_t> out;
  CtrlPalRec r;
  if (!s->PalSet_Get_Rec(aRec, &r)) return out;
  for (int32_t i = 1; i <= r.mTabs->mNumLines; ++i) {
    CtrlPalTabRec t;
    r.mTabs->VLT_Get_Line(i, &t);
    out.push_back(t.mTabID);
  }
  return out;
}

cVLT *List_Of(std::vector<uint32_t> v) {
  cVLT *l = VLT_New(new cVLT, 4);
  for (uint32_t e : v) l->VLT_Insert_Value(0, e);
  return l;
}

std::vector<uint32_t> Entries(cVLT *l) {
  std::vector<uint32_t> out;
  for (int32_t i = 1; i <= l->mNumLines; ++i) {
    uint32_t v;
    l->VLT_Get_Line(i, &v);
    out.push_back(v);
  }
  return out;
}

TEST(PalSet, TidyBreaks) {
  struct Case {
    std::vector<uint32_t> in, out;
  } cases[] = {
      {{3, B, B, 5}, {3, B, 5}}, {{B, 3}, {3}}, {{3, B}, {3}}, {{B, B}, {}}, {{1, B, 2, B, 3}, {1, B, 2, B, 3}},
  };
  for (const Case &c : cases) {
    cVLT *l = List_Of(c.in);
    Rows_Tidy(l, &B);
    EXPECT_EQ(Entries(l), c.out);
    Disp_Obj(l);
  }
}

// Rows [A, B, break, C] as record numbers 1, 2 and 3.
TEST(PalSet, RowMoves) {
  struct Case {
    int32_t pos;
    bool along, forward, ok;
    std::vector<uint32_t> out;
  } cases[] = {
      {2, true, false, true, {2, 1, B, 3}},       // B backward along the row
      {1, true, false, false, {1, 2, B, 3}},      // A is first in its row
      {2, true, true, false, {1, 2, B, 3}},       // B's next neighbour is a break
      {2, false, true, true, {1, B, 2, B, 3}},    // B forward across: a row of its own
      {2, false, false, true, {2, B, 1, B, 3}},   // B backward across
      {4, false, false, true, {1, 2, 3}},         // C alone, backward: joins the row above
      {4, false, true, false, {1, 2, B, 3}},      // C alone in the last row
      {3, false, true, false, {1, 2, B, 3}},      // a break does not move
  };
  for (const Case &c : cases) {
    cVLT *l = List_Of({1, 2, B, 3});
    bool ok = c.along ? Rows_Move_Along(l, c.pos, c.forward, &B) : Rows_Move_Across(l, c.pos, c.forward, &B);
    EXPECT_EQ(ok, c.ok) << c.pos << c.along << c.forward;
    EXPECT_EQ(Entries(l), c.out) << c.pos << c.along << c.forward;
    Disp_Obj(l);
  }
  cVLT *l = List_Of({1, B, 2, 3});
  EXPECT_FALSE(Rows_Move_Across(l, 1, false, &B)) << "alone in the first row";
  EXPECT_TRUE(Rows_Move_Across(l, 1, true, &B));
  EXPECT_EQ(Entries(l), (std::vector<uint32_t>{1, 2, 3})) << "alone, forward: first of the next row";
  Disp_Obj(l);
}

// The rows of a dock window hold pointers with null breaks; the same moves
// work on them.
TEST(PalSet, RowMovesOnPointers) {
  cVLT *l = VLT_New(new cVLT, sizeof(void *));
  int a, b, c;
  void *none = nullptr;
  for (void *p : {static_cast<void *>(&a), static_cast<void *>(&b), none, static_cast<void *>(&c)})
    l->VLT_Insert_Line(0, &p);
  ASSERT_TRUE(Rows_Move_Across(l, 2, true, &none));
  std::vector<void *> got;
  for (int32_t i = 1; i <= l->mNumLines; ++i) {
    void *p;
    l->VLT_Get_Line(i, &p);
    got.push_back(p);
  }
  EXPECT_EQ(got, (std::vector<void *>{&a, nullptr, &b, nullptr, &c}));
  Disp_Obj(l);
}

TEST(PalSet, RecordsAndSideLists) {
  cCtrlPalSet *s = PalSet_New(new cCtrlPalSet);
  EXPECT_EQ(s->PalSet_New_Palette(11, 0, false, nullptr), 1);
  EXPECT_EQ(s->PalSet_New_Palette(12, 0, false, nullptr), 2);
  EXPECT_EQ(s->PalSet_New_Palette(13, 0, true, nullptr), 3);
  EXPECT_EQ(s->PalSet_New_Palette(14, -1, true, nullptr), 4);
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{1, 2, B, 3}));

  // hiding and showing: a shown palette starts a new row at the end
  s->PalSet_Hide_Rec(2);
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{1, B, 3}));
  s->PalSet_Show_Rec(2);
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{1, B, 3, B, 2}));

  // moving a tab into another palette empties its record, which keeps its line
  EXPECT_EQ(s->PalSet_Move_Tab(13, 1, 0, nullptr), 1);
  EXPECT_EQ(Tabs(s, 1), (std::vector<uint16_t>{11, 13}));
  EXPECT_EQ(s->mNumLines, 4);
  EXPECT_EQ(s->PalSet_Rec_Ptr(3), nullptr);
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{1, B, 2}));
  EXPECT_EQ(s->PalSet_Find_Rec_Of_Tab(14, nullptr), 4);
  EXPECT_EQ(s->PalSet_Find_Rec_Of_Tab(13, nullptr), 1);
  EXPECT_EQ(s->PalSet_Find_Rec_Of_Tab(99, nullptr), NilLong);

  // to the nil record: a new palette in a new row
  EXPECT_EQ(s->PalSet_Move_Tab(11, NilLong, 0, nullptr), 5);
  EXPECT_EQ(Tabs(s, 1), (std::vector<uint16_t>{13}));
  CtrlPalRec r;
  ASSERT_TRUE(s->PalSet_Get_Rec(1, &r));
  EXPECT_EQ(r.mCurTabID, 13) << "the first remaining tab becomes current";
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{1, B, 2, B, 5}));

  cVLT *ids = s->PalSet_Get_TabIDs();
  EXPECT_EQ(ids->mNumLines, 4);
  Disp_Obj(ids);
  Disp_Obj(s);
}

TEST(PalSet, PalettesFoundThroughTheirTabs) {
  cCtrlPalSet *s = PalSet_New(new cCtrlPalSet);
  cTestTab *t1 = new cTestTab, *t2 = new cTestTab;
  int palA, palB;
  t1->mPal = &palA;
  t2->mPal = &palB;
  s->PalSet_New_Palette(1, -1, false, t1);
  s->PalSet_New_Palette(2, 2, false, t2);
  EXPECT_EQ(s->PalSet_Get_Util(2), &palB);
  EXPECT_EQ(s->PalSet_Find_Rec_Of_Util(&palA, nullptr), 1);
  EXPECT_EQ(s->PalSet_Find_Rec_Of_Util(&palA, t1), NilLong);
  s->PalSet_Set_Floating(&palB, {10, 20, 110, 120});
  CtrlPalRec r;
  ASSERT_TRUE(s->PalSet_Get_Rec(2, &r));
  EXPECT_EQ(r.mSide, -1);
  EXPECT_EQ(r.mFloatRect.right, 110);
  EXPECT_EQ(s->PalSet_Side_Count(2), 0);
  // a tab given to palette A's record
  EXPECT_EQ(s->PalSet_Move_Tab_To_Util(t2, 2, &palA), 1);
  EXPECT_EQ(Tabs(s, 1), (std::vector<uint16_t>{1, 2}));
  EXPECT_EQ(s->PalSet_Find_Tab(2, nullptr), t2);
  // a clone shares the tab objects and does not dispose them
  cCtrlPalSet *copy = PalSet_Clone(s, PalSet_New(new cCtrlPalSet));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PalSet_Find_Tab(2, nullptr), t2);
  copy->mOwnsTabs = 0;
  int before = cTestTab::Disposed();
  Disp_Obj(copy);
  EXPECT_EQ(cTestTab::Disposed(), before);
  Disp_Obj(s);
  EXPECT_EQ(cTestTab::Disposed(), before + 2) << "the set owns its tabs";
}

// Record 1: tabs 11 (no page) and 12 (page 5), current 12, top, shown,
// floating (1, 2, 3, 4), horizontal size (0, 0, 300, 0); record 2 empty;
// record 3: tab 13, left, shown, vertical size (0, 0, 0, 200). Top [1],
// left [3], toolbar hidden.
Bytes Golden(bool aBig, int aVersion = 2) {
  Fixture f(aBig);
  f.U32(2).U16(10);   // the tag block: the length word is in the buffer's order
  f.U16(static_cast<uint16_t>(aVersion)).U32(3);
  f.U32(1).U32(1).U32(1);   // top
  f.U32(0);                 // bottom
  f.U32(1).U32(1).U32(3);   // left
  f.U32(0);                 // right
  f.U8(0);
  f.U16(0x7FFF).U32(2).U16(11);
  if (aVersion == 2) f.U16(0x8001);
  f.U16(12);
  if (aVersion == 2) f.U16(5);
  f.U16(12).U16(0).U16(1).U16(2).U16(3).U16(4).U8(1);
  if (aVersion == 2) f.U16(0).U16(0).U16(300).U16(0).U16(0).U16(0).U16(0).U16(0);
  f.U16(0x8001);
  f.U16(0x7FFF).U32(1).U16(13);
  if (aVersion == 2) f.U16(0x8001);
  f.U16(13).U16(2).U16(0).U16(0).U16(0).U16(0).U8(1);
  if (aVersion == 2) f.U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(200);
  return f.mB;
}

cCtrlPalSet *Golden_Set() {
  cCtrlPalSet *s = PalSet_New(new cCtrlPalSet);
  s->PalSet_New_Palette(11, 0, false, nullptr);
  s->PalSet_New_Palette(99, 0, true, nullptr);
  s->PalSet_New_Palette(13, 2, false, nullptr);
  s->PalSet_Move_Tab(12, 1, 0, nullptr);
  s->PalSet_Remove_Tab(99);
  CtrlPalRec *r = s->PalSet_Rec_Ptr(1);
  r->mFloatRect = {1, 2, 3, 4};
  r->mHSize = {0, 0, 300, 0};
  r->mCurTabID = 12;
  CtrlPalTabRec *t = reinterpret_cast<CtrlPalTabRec *>(r->mTabs->VLT_Get_LinePtr(2));
  t->mPage = 5;
  s->PalSet_Rec_Ptr(3)->mVSize = {0, 0, 0, 200};
  s->mToolbarVis = 0;
  return s;
}

cCtrlPalSet *Read(const Bytes &aBytes, bool aBig, ErrCd *aErr) {
  DocState doc(aBig);
  cMemRWBf *buf = Reader_Of(aBytes);
  cCtrlPalSet *s = static_cast<cCtrlPalSet *>(buf->RWBf_Get_Obj(PalSet_New(new cCtrlPalSet)));
  *aErr = s ? 0 : (buf->mErr ? buf->mErr : -99);
  Disp_Obj(buf);
  return s;
}

TEST(PalSet, GoldenStreamInBothOrders) {
  cCtrlPalSet *s = Golden_Set();
  EXPECT_EQ(Stream_Of(s), Golden(false));
  Disp_Obj(s);
  for (int version : {2, 1})
    for (bool big : {false, true}) {
      ErrCd err = -9;
      cCtrlPalSet *back = Read(Golden(big, version), big, &err);
      ASSERT_EQ(err, 0) << big << version;
      EXPECT_EQ(back->mNumLines, 3);
      EXPECT_EQ(Tabs(back, 1), (std::vector<uint16_t>{11, 12}));
      EXPECT_EQ(back->PalSet_Rec_Ptr(2), nullptr);
      EXPECT_EQ(Side(back, 0), (std::vector<uint32_t>{1}));
      EXPECT_EQ(Side(back, 2), (std::vector<uint32_t>{3}));
      EXPECT_EQ(back->mToolbarVis, 0);
      CtrlPalRec r;
      ASSERT_TRUE(back->PalSet_Get_Rec(1, &r));
      EXPECT_EQ(r.mCurTabID, 12);
      EXPECT_EQ(r.mFloatRect.bottom, 4);
      EXPECT_EQ(r.mHSize.right, version == 2 ? 300 : 0);
      CtrlPalTabRec t;
      r.mTabs->VLT_Get_Line(2, &t);
      EXPECT_EQ(t.mPage, version == 2 ? 5 : NilShort);
      EXPECT_EQ(t.mTab, nullptr);
      Bytes again = Stream_Of(back);
      ASSERT_GT(again.size(), 8u);
      EXPECT_EQ(again[6], 2) << "written again as version 2";
      if (version == 2) {
        EXPECT_EQ(again, Golden(false));
      }
      Disp_Obj(back);
    }
}

TEST(PalSet, TruncatedAndHostileStreams) {
  Bytes whole = Golden(false);
  for (size_t n = 0; n < whole.size(); ++n) {
    ErrCd err = 0;
    cCtrlPalSet *s = Read(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)), false, &err);
    EXPECT_EQ(s, nullptr) << n;
    EXPECT_NE(err, 0) << n;
  }
  struct Case {
    const char *what;
    Bytes bytes;
  };
  Fixture huge(false), hugeTabs(false), version(false);
  huge.U32(2).U16(10).U16(2).U32(0x7FFFFFFF).U32(0).U32(0).U32(0).U32(0).U8(1);
  hugeTabs.U32(2).U16(10).U16(2).U32(1).U32(0).U32(0).U32(0).U32(0).U8(1).U16(0x7FFF).U32(0x40000000);
  version.U32(2).U16(10).U16(3).U32(0).U32(0).U32(0).U32(0).U32(0).U8(1);
  Fixture hugeSide(false);
  hugeSide.U32(2).U16(10).U16(2).U32(0).U32(1).U32(0xFFFFFFFF);
  for (const Case &c : {Case{"records", huge.mB}, Case{"tabs", hugeTabs.mB}, Case{"version", version.mB},
                        Case{"side", hugeSide.mB}}) {
    ErrCd err = 0;
    EXPECT_EQ(Read(c.bytes, false, &err), nullptr) << c.what;
    EXPECT_NE(err, 0) << c.what;
  }
}

TEST(PalSet, SideEntriesOutsideTheRecordsAreDropped) {
  Fixture f(false);
  f.U32(2).U16(10).U16(2).U32(2);
  // top: 0, 1, break, 7, break, 2 (empty record), 1 again
  f.U32(1).U32(7).U32(0).U32(1).U32(B).U32(7).U32(B).U32(2).U32(1);
  f.U32(0).U32(0).U32(0).U8(1);
  f.U16(0x7FFF).U32(1).U16(5).U16(0x8001).U16(5).U16(0);
  for (int i = 0; i < 4; ++i) f.U16(0);
  f.U8(1);
  for (int i = 0; i < 8; ++i) f.U16(0);
  f.U16(0x8001);
  ErrCd err = -9;
  cCtrlPalSet *s = Read(f.mB, false, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{1}));
  Disp_Obj(s);
}

// A file's side lists that contradict its records: each palette opens once,
// in the dock of its own side, and only while it is shown.
TEST(PalSet, SideListsFollowTheirRecords) {
  struct Rec {
    uint16_t mTab;
    int16_t mSide;
    uint8_t mShown;
  } recs[] = {
      {21, -1, 1},   // floats
      {22, 0, 0},    // hidden
      {23, 2, 1},    // docked on the left
      {24, 0, 1},    // docked on top, in no list
      {25, 0, 1},    // docked on top, listed
  };
  Fixture f(false);
  f.U32(2).U16(10).U16(2).U32(5);
  f.U32(1).U32(7).U32(1).U32(B).U32(2).U32(B).U32(3).U32(B).U32(5);   // top
  f.U32(0).U32(0).U32(0).U8(1);
  for (const Rec &r : recs) {
    f.U16(0x7FFF).U32(1).U16(r.mTab).U16(0x8001).U16(r.mTab).U16(static_cast<uint16_t>(r.mSide));
    f.U16(0).U16(0).U16(0).U16(0).U8(r.mShown);
    for (int i = 0; i < 8; ++i) f.U16(0);
  }
  ErrCd err = -9;
  cCtrlPalSet *s = Read(f.mB, false, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{5, B, 4}));
  EXPECT_EQ(Side(s, 2), (std::vector<uint32_t>{3}));
  EXPECT_EQ(Side(s, 1), (std::vector<uint32_t>{}));
  // written and read again, the lists stay as they are
  ErrCd err2 = -9;
  cCtrlPalSet *again = Read(Stream_Of(s), false, &err2);
  ASSERT_EQ(err2, 0);
  EXPECT_EQ(Side(again, 0), Side(s, 0));
  EXPECT_EQ(Side(again, 2), Side(s, 2));
  Disp_Obj(again);
  Disp_Obj(s);
}

// A file that gives one tab to two palettes, or a palette no tab: the tab
// stays with its first palette and the palette without tabs is emptied, so
// no empty palette opens.
TEST(PalSet, TabsHeldTwiceAndPalettesWithoutTabs) {
  Fixture f(false);
  f.U32(2).U16(10).U16(2).U32(3);
  f.U32(1).U32(5).U32(1).U32(B).U32(2).U32(B).U32(3);   // top
  f.U32(0).U32(0).U32(0).U8(1);
  f.U16(0x7FFF).U32(2).U16(2).U16(0x8001).U16(4).U16(0x8001).U16(4).U16(0);   // tabs 2 and 4
  f.U16(0).U16(0).U16(0).U16(0).U8(1);
  for (int i = 0; i < 8; ++i) f.U16(0);
  f.U16(0x7FFF).U32(2).U16(2).U16(0x8001).U16(6).U16(0x8001).U16(2).U16(0);   // tab 2 again, and 6
  f.U16(0).U16(0).U16(0).U16(0).U8(1);
  for (int i = 0; i < 8; ++i) f.U16(0);
  f.U16(0x7FFF).U32(0).U16(0).U16(0);   // no tab
  f.U16(0).U16(0).U16(0).U16(0).U8(1);
  for (int i = 0; i < 8; ++i) f.U16(0);
  ErrCd err = -9;
  cCtrlPalSet *s = Read(f.mB, false, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Tabs(s, 1), (std::vector<uint16_t>{2, 4}));
  EXPECT_EQ(Tabs(s, 2), (std::vector<uint16_t>{6}));
  EXPECT_EQ(s->PalSet_Rec_Ptr(3), nullptr);
  EXPECT_EQ(Side(s, 0), (std::vector<uint32_t>{1, B, 2}));
  Disp_Obj(s);
}

TEST(PalSet, DumpListsEveryRecord) {
  TraceCapture trace;
  cCtrlPalSet *s = Golden_Set();
  s->PalSet_Dump_Recs();
  Disp_Obj(s);
  std::vector<std::string> &l = TraceCapture::Lines();
  ASSERT_GE(l.size(), 11u);
  EXPECT_EQ(l[0], std::string(38, '='));
  EXPECT_NE(l[1].find("LineNum : 1"), std::string::npos);
  bool empty = false;
  for (const std::string &x : l) empty = empty || x.find("LineNum Empty : 2") != std::string::npos;
  EXPECT_TRUE(empty);
}

}  // namespace

namespace {

void Names(uint16_t aID, cStr *aOut, void *) {
  aOut->Str_Set_CStr(aID == 11 ? "Format" : aID == 12 ? "Style" : "Tools");
}

std::vector<std::string> Texts(cStrList *aList) {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= aList->mCount; ++i) {
    UniChar buf[64];
    int32_t n = StrList_Get_Str(aList, i, buf, 64);
    std::string s;
    for (int32_t k = 0; k < n; ++k) s += char(buf[k]);
    out.push_back(s);
  }
  return out;
}

TEST(PalSet, PaletteMenu) {
  cCtrlPalSet *s = PalSet_New(new cCtrlPalSet);
  cTestTab *t11 = new cTestTab, *t12 = new cTestTab, *t13 = new cTestTab;
  int palA, palB;
  t11->mPal = t12->mPal = &palA;
  t13->mPal = &palB;
  int32_t a = s->PalSet_New_Palette(11, 0, false, t11);
  s->PalSet_Move_Tab(12, a, 0, t12);
  int32_t b = s->PalSet_New_Palette(13, 2, false, t13);
  s->PalSet_Hide_Rec(b);
  struct Case {
    const void *pal;
    std::vector<std::string> texts;
  } cases[] = {
      {&palB, {"Hide Tools", "(-", "Format", "Style", "Tools", "(-", "Organize..."}},
      {&palA, {"Hide Palette", "(-", "Format", "Style", "Tools", "(-", "Organize..."}},
      {nullptr, {"Format", "Style", "Tools", "(-", "Organize..."}},
  };
  for (const Case &c : cases) {
    cStrList *list = StrList_New();
    cVLT *checked = VLT_New(new cVLT, 2);
    ASSERT_TRUE(PalSet_Build_Menu(s, c.pal, Names, nullptr, list, checked));
    EXPECT_EQ(Texts(list), c.texts);
    std::vector<uint16_t> marks;
    for (int32_t i = 1; i <= checked->mNumLines; ++i) {
      uint16_t v = 0;
      checked->VLT_Get_Line(i, &v);
      marks.push_back(v);
    }
    EXPECT_EQ(marks, (std::vector<uint16_t>{1, 1, 0})) << "the hidden palette's tab is not checked";
    Disp_Obj(list);
    Disp_Obj(checked);
  }
  struct Choice {
    bool withPal;
    int16_t item, what;
    uint16_t tab;
  } choices[] = {
      {true, 1, PalMenu_Hide, 0},    {true, 2, PalMenu_None, 0},     {true, 3, PalMenu_Toggle, 11},
      {true, 5, PalMenu_Toggle, 13}, {true, 7, PalMenu_Organize, 0}, {false, 1, PalMenu_Toggle, 11},
      {false, 5, PalMenu_Organize, 0}, {false, 0, PalMenu_None, 0},
  };
  for (const Choice &c : choices) {
    uint16_t tab = 0;
    EXPECT_EQ(PalSet_Menu_Choice(s, c.withPal, c.item, &tab), c.what) << c.withPal << c.item;
    EXPECT_EQ(tab, c.tab) << c.withPal << c.item;
  }
  Disp_Obj(s);
}

}  // namespace
