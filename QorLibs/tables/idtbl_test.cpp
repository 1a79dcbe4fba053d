// Tests of the ID tables, position servers and object servers: ID reuse
// against a model, the free-ID walks, multi-user pending IDs, positions,
// stored images in both byte orders, the older forms and hostile streams.
#include "idtbl.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "objsrv.h"
#include "possr.h"
#include "vlt_testutil.h"

namespace {

typedef std::vector<int32_t> Ids;

Ids Free_Of(cIDTbl *aTbl) {
  Ids out;
  for (int32_t i = 1; i <= aTbl->mFreeVLT->mNumLines; ++i)
    out.push_back(aTbl->KeyTbl_Get_Val(aTbl->mFreeVLT->VLT_LinePtr_NoCheck(i)));
  return out;
}

Ids List_Of(cKeyTbl *aTbl, cVLT *aList) {
  Ids out;
  for (int32_t i = 1; aList && i <= aList->mNumLines; ++i) out.push_back(aTbl->KeyTbl_Get_Val(aList->VLT_LinePtr_NoCheck(i)));
  return out;
}

Ids Order_Of(cObjSrv *aSrv) {
  Ids out;
  for (int32_t p = 1; p <= aSrv->mPosSr->mPosVLT->mNumLines; ++p) out.push_back(aSrv->ObjSrv_Get_ID_At_Pos(p));
  return out;
}

cVLT *Tag(int16_t v) {   // a small object that carries a number
  cVLT *t = VLT_New(new cVLT, 2);
  t->VLT_Insert_Line(0, &v);
  return t;
}

int16_t Tag_Of(cObj *aObj) {
  int16_t v = -1;
  if (aObj) static_cast<cVLT *>(aObj)->VLT_Get_Line(1, &v);
  return v;
}

template <typename T>
T *Read_As(const Bytes &aBytes, T *aStorage, ErrCd *aErr = nullptr, int32_t *aLeft = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  T *t = static_cast<T *>(buf->RWBf_Get_Obj(aStorage));
  if (aErr) *aErr = buf->mErr;
  if (aLeft) *aLeft = buf->RWBf_Left();
  Disp_Obj(buf);
  return t;
}

TEST(IDTbl, IdsAreReusedLowestFirst) {
  cIDTbl *t = IDTbl_New(new cIDTbl, 2, 65535, false);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->IDTbl_New_ID(), 1);
  EXPECT_EQ(t->IDTbl_New_ID(), 2);
  EXPECT_EQ(t->IDTbl_New_ID(), 3);
  t->IDTbl_Free_ID(2);
  EXPECT_EQ(t->IDTbl_New_ID(), 2);
  t->IDTbl_Free_ID(3);
  EXPECT_EQ(t->mLastID, 2);
  EXPECT_EQ(Free_Of(t), Ids{});
  t->IDTbl_Clear();
  EXPECT_EQ(t->mLastID, 0);

  // LastID 5 with 3 and 4 free: freeing 5 drops both.
  for (int i = 0; i < 5; ++i) t->IDTbl_New_ID();
  t->IDTbl_Free_ID(3);
  t->IDTbl_Free_ID(4);
  EXPECT_EQ(Free_Of(t), (Ids{3, 4}));
  t->IDTbl_Free_ID(5);
  EXPECT_EQ(t->mLastID, 2);
  EXPECT_EQ(Free_Of(t), Ids{});
  t->IDTbl_Free_ID(9);   // above LastID: free already
  t->IDTbl_Free_ID(0);
  EXPECT_EQ(t->mLastID, 2);
  Disp_Obj(t);

  // Reserving 7 on an empty table frees 1..6 and sets LastID 7.
  t = IDTbl_New(new cIDTbl, 2, 65535, false);
  EXPECT_TRUE(t->IDTbl_Reserve_ID(7));
  EXPECT_EQ(t->mLastID, 7);
  EXPECT_EQ(Free_Of(t), (Ids{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(t->IDTbl_Use_ID(70000));   // beyond MaxVal
  Disp_Obj(t);
}

TEST(IDTbl, NoFreeIdIsError600) {
  cIDTbl *t = IDTbl_New(new cIDTbl, 2, 2, false);
  EXPECT_EQ(t->IDTbl_New_ID(), 1);
  EXPECT_EQ(t->IDTbl_New_ID(), 2);
  EXPECT_EQ(t->IDTbl_New_ID(), 0);
  EXPECT_EQ(t->mErr, ErrNoFreeID);
  Disp_Obj(t);
  EXPECT_EQ(IDTbl_New(new cIDTbl, 4, 10, false), nullptr);   // ValType outside 1..3
  EXPECT_EQ(KeyTbl_New(new cKeyTbl, 0, 10, false), nullptr);
}

// Random use, new and free against the rule: the lowest unused ID is next,
// LastID is the highest used, FreeVLT is every unused ID below it.
TEST(IDTbl, RandomUseMatchesTheModel) {
  for (int16_t valType : {1, 2, 3}) {
    std::mt19937 rng(11 + valType);
    cIDTbl *t = IDTbl_New(new cIDTbl, valType, 300, false);
    std::set<int32_t> used;
    for (int step = 0; step < 3000; ++step) {
      int32_t id = static_cast<int32_t>(rng() % 320);
      switch (rng() % 3) {
        case 0: {
          int32_t want = 1;
          while (used.count(want)) ++want;
          int32_t got = t->IDTbl_New_ID();
          if (want > 300) {
            EXPECT_EQ(got, 0);
          } else {
            EXPECT_EQ(got, want);
            used.insert(want);
          }
          break;
        }
        case 1:
          t->IDTbl_Free_ID(id);
          used.erase(id);
          break;
        default:
          if (t->IDTbl_Use_ID(id)) used.insert(id);
          EXPECT_EQ(id >= 1 && id <= 300, used.count(id) == 1);
      }
      int32_t last = used.empty() ? 0 : *used.rbegin();
      ASSERT_EQ(t->mLastID, last) << step;
      Ids free;
      for (int32_t k = 1; k < last; ++k)
        if (!used.count(k)) free.push_back(k);
      ASSERT_EQ(Free_Of(t), free) << step;
    }
    Disp_Obj(t);
  }
}

TEST(IDTbl, WalksSkipRunsOfFreeIds) {
  cIDTbl *t = IDTbl_New(new cIDTbl, 2, 100, false);
  for (int32_t id : {1, 2, 5, 6, 9}) t->IDTbl_Use_ID(id);
  ASSERT_EQ(Free_Of(t), (Ids{3, 4, 7, 8}));
  struct Case {
    const char *name;
    int32_t id, lineIn, answer, lineOut, valueOut;
    bool back;
  } cases[] = {
      {"run 3..4", 3, 1, 5, 3, 7, false},
      {"run 7..8, none after", 7, 3, 9, 0, 0, false},
      {"line not given", 7, 0, 9, 0, 0, false},
      {"a used ID is its own answer", 5, 0, 5, 3, 7, false},
      {"back over 7..8", 8, 4, 6, 2, 4, true},
      {"back over 3..4, none before", 4, 2, 2, 0, 0, true},
  };
  for (const Case &c : cases) {
    int32_t line = c.lineIn, value = -1;
    int32_t got = c.back ? t->IDTbl_Skip_Free_IDs_Back(c.id, &line, &value) : t->IDTbl_Skip_Free_IDs(c.id, &line, &value);
    EXPECT_EQ(got, c.answer) << c.name;
    EXPECT_EQ(line, c.lineOut) << c.name;
    EXPECT_EQ(value, c.valueOut) << c.name;
  }
  int32_t line = 0, value = 0;
  EXPECT_TRUE(t->IDTbl_Find_First_Free(5, &line, &value));
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(t->IDTbl_Find_First_Free(9, &line, &value));
  EXPECT_TRUE(t->IDTbl_Find_Last_Free(6, &line, &value));
  EXPECT_EQ(line, 2);
  EXPECT_EQ(value, 4);
  EXPECT_FALSE(t->IDTbl_Find_Last_Free(2, &line, &value));

  // Visiting the used IDs without a test per ID.
  Ids seen;
  for (int32_t id = 1; id <= t->mLastID; ++id) {
    if (t->IDTbl_Is_Free(id, &line)) {
      id = t->IDTbl_Skip_Free_IDs(id, &line, &value) - 1;
      continue;
    }
    seen.push_back(id);
  }
  EXPECT_EQ(seen, (Ids{1, 2, 5, 6, 9}));
  Disp_Obj(t);
}

TEST(IDTbl, MultiUserIdsWaitForRelease) {
  cIDTbl *t = IDTbl_New(new cIDTbl, 2, 100, true);
  ASSERT_NE(t->mRsrvVLT, nullptr);
  int32_t a = t->IDTbl_Reserve_New_ID();
  int32_t b = t->IDTbl_Reserve_New_ID();
  EXPECT_EQ(List_Of(t, t->mRsrvVLT), (Ids{1, 2}));
  t->IDTbl_Use_ID(a);
  EXPECT_EQ(List_Of(t, t->mRsrvVLT), (Ids{2}));
  int32_t c = t->IDTbl_New_ID();
  EXPECT_EQ(c, 3);
  t->IDTbl_Mark(t->mDelVLT, c, true);   // an owner lists a deleted ID
  t->IDTbl_Free_ID_Single(a);          // not in multi-user mode
  EXPECT_FALSE(t->IDTbl_Is_Free(a, nullptr));
  t->IDTbl_Release_Pending();
  EXPECT_EQ(List_Of(t, t->mRsrvVLT), Ids{});
  EXPECT_EQ(List_Of(t, t->mDelVLT), Ids{});
  EXPECT_EQ(t->mLastID, 1) << "released IDs at the top lower LastID";
  EXPECT_EQ(Free_Of(t), Ids{}) << "the free list never holds LastID";
  EXPECT_TRUE(t->IDTbl_Is_Free(b, nullptr));
  EXPECT_EQ(t->IDTbl_New_ID(), b);
  Disp_Obj(t);
}

TEST(PosSr, PositionsStayDenseInSingleUserMode) {
  cPosSr *p = PosSr_New(new cPosSr, 2, 100, false);
  for (int32_t id : {10, 20, 30}) p->PosSr_Append_ID(id);
  EXPECT_EQ(p->mLastPos, 3);
  EXPECT_EQ(p->PosSr_Get_Pos(20), 2);
  EXPECT_EQ(p->PosSr_Get_Pos(99), 0);
  EXPECT_EQ(p->PosSr_Get_ID(4), 0);
  p->PosSr_Move_To_End(10);
  EXPECT_EQ(p->PosSr_Get_ID(3), 10);
  EXPECT_EQ(p->PosSr_Get_ID(1), 20);
  EXPECT_EQ(p->mLastPos, 3);
  EXPECT_TRUE(p->PosSr_Use_Pos(2));
  EXPECT_TRUE(p->PosSr_Set_ID(2, 40));
  EXPECT_EQ(p->PosSr_Get_ID(3), 30);
  p->PosSr_Remove_ID(40);
  EXPECT_EQ(p->PosSr_Get_ID(2), 30);
  EXPECT_EQ(p->mLastPos, 3);
  EXPECT_TRUE(p->PosSr_Move_ID(10, 1));
  EXPECT_EQ(p->PosSr_Get_ID(1), 10);
  EXPECT_FALSE(p->PosSr_Use_Pos(0));
  Disp_Obj(p);
}

TEST(ObjSrv, ObjectsByIdAndPosition) {
  cObjSrv *s = ObjSrv_New(new cObjSrv, 2, 65535, false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ObjSrv_Add_Obj(Tag(100), 0), 1);
  EXPECT_EQ(s->ObjSrv_Add_Obj(Tag(200), 0), 2);
  EXPECT_EQ(s->ObjSrv_Add_Obj(Tag(300), 0), 3);
  EXPECT_EQ(s->ObjSrv_Add_Obj(Tag(400), 1), 4);   // first place, the others shift
  EXPECT_EQ(Order_Of(s), (Ids{4, 1, 2, 3}));
  EXPECT_EQ(Tag_Of(s->ObjSrv_Get_Obj(4)), 400);
  EXPECT_EQ(s->ObjSrv_Get_Pos_Of_ID(3), 4);

  s->ObjSrv_Delete_ID(1);
  EXPECT_EQ(Order_Of(s), (Ids{4, 2, 3}));
  EXPECT_EQ(s->ObjSrv_Get_Obj(1), nullptr);
  EXPECT_EQ(s->ObjSrv_Add_Obj(Tag(500), 0), 1);   // the freed ID comes back
  s->ObjSrv_Move_To_End(4);
  EXPECT_EQ(Order_Of(s), (Ids{2, 3, 1, 4}));
  EXPECT_TRUE(s->ObjSrv_Move_ID_To_Pos(1, 1));
  EXPECT_EQ(Order_Of(s), (Ids{1, 2, 3, 4}));

  cObj *kept = s->ObjSrv_Get_Obj(3);
  s->ObjSrv_Remove_ID(3);   // not disposed: the caller has it
  EXPECT_EQ(Tag_Of(kept), 300);
  Disp_Obj(kept);

  std::vector<int16_t> tags;
  s->ObjSrv_Iterate_By_Pos(
      [](int32_t, int32_t, cObj *aObj, void *aArg) {
        static_cast<std::vector<int16_t> *>(aArg)->push_back(Tag_Of(aObj));
        return false;
      },
      &tags);
  EXPECT_EQ(tags, (std::vector<int16_t>{500, 200, 400}));
  EXPECT_EQ(s->ObjSrv_Get_ID_At_Pos(9), 0);
  EXPECT_EQ(s->ObjSrv_Get_Obj(77), nullptr);
  Disp_Obj(s);

  cObjSrv *full = ObjSrv_New(new cObjSrv, 2, 2, false);
  full->ObjSrv_Add_Obj(Tag(1), 0);
  full->ObjSrv_Add_Obj(Tag(2), 0);
  cVLT *extra = Tag(3);
  EXPECT_EQ(full->ObjSrv_Add_Obj(extra, 0), 0);
  EXPECT_EQ(full->mErr, ErrNoFreeID);
  EXPECT_EQ(Order_Of(full), (Ids{1, 2}));
  Disp_Obj(extra);
  Disp_Obj(full);
}

TEST(ObjSrv, MultiUserRemovalLeavesHolesUntilCompacted) {
  cObjSrv *s = ObjSrv_New(new cObjSrv, 2, 100, true);
  for (int16_t v : {1, 2, 3}) s->ObjSrv_Add_Obj(Tag(v), 0);
  cObj *second = s->ObjSrv_Get_Obj(2);
  s->ObjSrv_Remove_ID(2);
  Disp_Obj(second);
  EXPECT_EQ(Order_Of(s), (Ids{1, 0, 3}));
  EXPECT_FALSE(s->IDTbl_Is_Free(2, nullptr));   // not free until released
  s->IDTbl_Mark(s->mDelVLT, 2, true);
  s->ObjSrv_Compact();
  EXPECT_EQ(Order_Of(s), (Ids{1, 3}));
  EXPECT_EQ(s->mPosSr->mLastPos, 2);
  EXPECT_TRUE(s->IDTbl_Is_Free(2, nullptr));
  EXPECT_EQ(s->ObjSrv_Add_Obj(Tag(4), 0), 2);
  Disp_Obj(s);
}

TEST(ObjSrv, DumpNamesEveryField) {
  cObjSrv *s = ObjSrv_New(new cObjSrv, 2, 100, false);
  for (int32_t id : {1, 3}) s->ObjSrv_Store(id, id, Tag(1));
  TraceCapture trace;
  s->KeyTbl_Dump();
  std::string all;
  for (const std::string &line : TraceCapture::Lines()) all += line + "\n";
  for (const char *want : {"ValType = 2", "ValSize = 2", "MaxVal = 100", "MultiUser = 0", "KeyType = 2", "LastID = 3",
                           "RsrvVLT = ", "FreeVLT = ", "DelVLT = ", "IOT = ", "PosSr", "LastPos = 3", "PosVLT = "})
    EXPECT_NE(all.find(want), std::string::npos) << want;
  Disp_Obj(s);
}

// ---- stored form ----------------------------------------------------------

// A single-user ID table (ValType 2, MaxVal 100) with 1 and 3 used.
Bytes Golden_IDTbl(bool aBig) {
  Fixture f(aBig);
  f.U32(32).U16(0).U16(0).U16(2).U16(2).U32(100).U8(0).U8(0).U16(2).U32(3).U32(0).U32(1).U32(0);
  f.U32(14).U16(10).U16(0).U32(1).U16(2).U32(1).U32(2).U16(2);
  return f.mB;
}

// A position server (ValType 2, MaxVal 100) of IDs 7 and 5.
Bytes Golden_PosSr(bool aBig) {
  Fixture f(aBig);
  f.U32(24).U16(0).U16(0).U16(2).U16(2).U32(100).U8(0).U8(0).U16(2).U32(2).U32(1);
  f.U32(14).U16(10).U16(0).U32(2).U16(2).U32(1).U32(4).U16(7).U16(5);
  return f.mB;
}

TEST(IDTblStream, GoldenBytesInBothOrders) {
  DocState doc;
  cIDTbl *t = IDTbl_New(new cIDTbl, 2, 100, false);
  t->IDTbl_Use_ID(1);
  t->IDTbl_Use_ID(3);
  EXPECT_EQ(Stream_Of(t), Golden_IDTbl(false));
  Disp_Obj(t);
  cPosSr *p = PosSr_New(new cPosSr, 2, 100, false);
  p->PosSr_Append_ID(7);
  p->PosSr_Append_ID(5);
  EXPECT_EQ(Stream_Of(p), Golden_PosSr(false));
  Disp_Obj(p);

  for (bool big : {false, true}) {
    wSwap = big;
    cIDTbl *back = Read_As(Golden_IDTbl(big), new cIDTbl);
    cPosSr *pos = Read_As(Golden_PosSr(big), new cPosSr);
    wSwap = 0;
    ASSERT_NE(back, nullptr) << big;
    ASSERT_NE(pos, nullptr) << big;
    EXPECT_EQ(back->mLastID, 3);
    EXPECT_EQ(Free_Of(back), Ids{2});
    EXPECT_EQ(back->IDTbl_New_ID(), 2);
    EXPECT_EQ(pos->PosSr_Get_ID(1), 7);
    EXPECT_EQ(pos->PosSr_Get_Pos(5), 2);
    back->IDTbl_Free_ID(2);
    EXPECT_EQ(Stream_Of(back), Golden_IDTbl(false));
    EXPECT_EQ(Stream_Of(pos), Golden_PosSr(false));
    Disp_Obj(back);
    Disp_Obj(pos);
  }
}

// A single-user server (ValType 2, MaxVal 100) holding two empty tables:
// ID 2 at position 1, ID 1 at position 2.
Bytes Golden_ObjSrv(bool aBig) {
  Fixture f(aBig);
  f.U32(40).U16(0).U16(0).U16(2).U16(2).U32(100).U8(0).U8(0).U16(2).U32(2).U32(0).U32(1).U32(0).U32(1).U32(1);
  f.U32(14).U16(10).U16(0).U32(0).U16(2).U32(1).U32(0);                   // FreeVLT
  f.U32(14).U16(10).U16(0).U32(2).U16(4).U32(1).U32(8).U32(1).U32(1);     // IOT
  for (int i = 0; i < 2; ++i) f.U32(14).U16(10).U16(0).U32(0).U16(2).U32(1).U32(0);
  f.U32(24).U16(0).U16(0).U16(2).U16(2).U32(100).U8(0).U8(0).U16(2).U32(2).U32(1);
  f.U32(14).U16(10).U16(0).U32(2).U16(2).U32(1).U32(4).U16(2).U16(1);     // PosVLT
  return f.mB;
}

TEST(ObjSrvStream, GoldenBytesInBothOrders) {
  DocState doc;
  cObjSrv *s = ObjSrv_New(new cObjSrv, 2, 100, false);
  s->ObjSrv_Add_Obj(VLT_New(new cVLT, 2), 0);
  s->ObjSrv_Add_Obj(VLT_New(new cVLT, 2), 1);
  EXPECT_EQ(Stream_Of(s), Golden_ObjSrv(false));
  Disp_Obj(s);
  for (bool big : {false, true}) {
    wSwap = big;
    cObjSrv *back = Read_As(Golden_ObjSrv(big), new cObjSrv);
    wSwap = 0;
    ASSERT_NE(back, nullptr) << big;
    EXPECT_EQ(Order_Of(back), (Ids{2, 1}));
    EXPECT_NE(back->ObjSrv_Get_Obj(1), nullptr);
    EXPECT_NE(back->ObjSrv_Get_Obj(2), nullptr);
    EXPECT_EQ(Stream_Of(back), Golden_ObjSrv(false));
    Disp_Obj(back);
  }
}

cObjSrv *Sample_Server(bool aMulti) {
  cObjSrv *s = ObjSrv_New(new cObjSrv, 2, 65000, aMulti);
  for (int16_t v : {11, 22, 33, 44}) s->ObjSrv_Add_Obj(Tag(v), 0);
  s->ObjSrv_Delete_ID(2);
  s->ObjSrv_Move_To_End(1);
  if (aMulti) s->IDTbl_Reserve_New_ID();
  return s;
}

TEST(ObjSrvStream, ServersReadBackWhole) {
  DocState doc;
  for (bool multi : {false, true}) {
    cObjSrv *s = Sample_Server(multi);
    Bytes bytes = Stream_Of(s);
    cObjSrv *back = Read_As(bytes, new cObjSrv);
    ASSERT_NE(back, nullptr) << multi;
    EXPECT_EQ(Order_Of(back), Order_Of(s)) << multi;
    EXPECT_EQ(Free_Of(back), Free_Of(s)) << multi;
    EXPECT_EQ(List_Of(back, back->mRsrvVLT), List_Of(s, s->mRsrvVLT)) << multi;
    EXPECT_EQ(back->mLastID, s->mLastID);
    for (int32_t id = 1; id <= 4; ++id) EXPECT_EQ(Tag_Of(back->ObjSrv_Get_Obj(id)), Tag_Of(s->ObjSrv_Get_Obj(id)));
    EXPECT_EQ(Stream_Of(back), bytes) << multi;
    Disp_Obj(back);
    Disp_Obj(s);
  }
}

TEST(ObjSrvStream, OlderForms) {
  DocState doc(0, 100);
  // An ID table of an older document: all three lists whatever the mode.
  Fixture f(false);
  f.U32(32).U16(0).U16(0).U16(2).U16(2).U32(100).U8(0).U8(0).U16(2).U32(3).U32(1).U32(1).U32(1);
  for (uint16_t id : {9, 2, 8}) f.U32(12 + 2).U16(0).U16(10).U16(0).U32(1).U16(2).U16(id);
  cIDTbl *t = Read_As(f.mB, new cIDTbl);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Free_Of(t), Ids{2});
  EXPECT_EQ(t->mRsrvVLT, nullptr);   // single-user: not kept
  EXPECT_EQ(t->mDelVLT, nullptr);
  Disp_Obj(t);

  // An older server: an unused block, then its image after two unused bytes,
  // then the free list, the IOT and the position server.
  Fixture s(false);
  s.U32(4).U32(0xEEEEEEEE);
  s.U32(2 + 40).U16(0).U16(0).U16(0).U16(2).U16(2).U32(100).U8(0).U8(0).U16(2).U32(1).U32(0).U32(1).U32(0).U32(1).U32(1);
  s.U32(12).U16(0).U16(10).U16(0).U32(0).U16(2);                                  // free list
  s.U32(12 + 4).U16(0).U16(10).U16(0).U32(1).U16(4).U32(1);                       // IOT
  s.U32(12 + 2).U16(10).U16(10).U16(0).U32(1).U16(2).U16(5);  // its object: the factory's tag first
  s.U32(24).U16(0).U16(0).U16(2).U16(2).U32(100).U8(0).U8(0).U16(2).U32(1).U32(1);  // PosSr
  s.U32(12 + 2).U16(0).U16(10).U16(0).U32(1).U16(2).U16(1);
  s.U32(0xDEADBEEF);
  int32_t left = 0;
  cObjSrv *srv = Read_As(s.mB, new cObjSrv, nullptr, &left);
  ASSERT_NE(srv, nullptr);
  EXPECT_EQ(left, 4);
  EXPECT_EQ(Order_Of(srv), Ids{1});
  EXPECT_EQ(Tag_Of(srv->ObjSrv_Get_Obj(1)), 5);
  Disp_Obj(srv);

  Fixture bad(false);   // the second block is missing
  bad.U32(4).U32(0);
  ErrCd err = 0;
  EXPECT_EQ(Read_As(bad.mB, new cObjSrv, &err), nullptr);
  EXPECT_EQ(err, ErrStream);
}

TEST(ObjSrvStream, InvalidImagesAreRefused) {
  DocState doc;
  struct Case {
    const char *name;
    int16_t valType;
    int32_t maxVal, lastID;
    int16_t listSize;
  } cases[] = {
      {"ValType 0", 0, 100, 1, 2},
      {"ValType 4", 4, 100, 1, 2},
      {"negative MaxVal", 2, -1, 0, 2},
      {"LastID above MaxVal", 2, 10, 11, 2},
      {"negative LastID", 2, 10, -1, 2},
      {"free list of 4-byte lines", 2, 100, 3, 4},
  };
  for (const Case &c : cases) {
    Fixture f(false);
    f.U32(32).U16(0).U16(0).U16(uint16_t(c.valType)).U16(2).U32(uint32_t(c.maxVal)).U8(0).U8(0).U16(2);
    f.U32(uint32_t(c.lastID)).U32(0).U32(1).U32(0);
    f.U32(14).U16(10).U16(0).U32(1).U16(uint16_t(c.listSize)).U32(1).U32(uint32_t(c.listSize));
    for (int i = 0; i < c.listSize; ++i) f.U8(1);
    ErrCd err = 0;
    EXPECT_EQ(Read_As(f.mB, new cIDTbl, &err), nullptr) << c.name;
    EXPECT_EQ(err, ErrStream) << c.name;
  }
}

// Lists that break the allocator's invariants are refused, whichever list
// it is: an ID out of order, twice, 0, at or above LastID for a free one,
// above it for a pending one. LastID is 5 and MaxVal 100 throughout.
TEST(IDTblStream, ListsThatBreakTheInvariantsAreRefused) {
  DocState doc;
  struct Case {
    const char *name;
    bool multi;
    Ids rsrv, del, free;
    bool read;
  } cases[] = {
      {"sound", false, {}, {}, {2, 4}, true},
      {"out of order", false, {}, {}, {4, 2}, false},
      {"twice", false, {}, {}, {2, 2}, false},
      {"ID 0", false, {}, {}, {0, 2}, false},
      {"free LastID", false, {}, {}, {2, 5}, false},
      {"free far above LastID", false, {}, {}, {2, 4000}, false},
      {"sound, multi-user", true, {5}, {1}, {3}, true},
      {"reserved above LastID", true, {6}, {}, {3}, false},
      {"deleted twice", true, {}, {1, 1}, {3}, false},
      {"free above LastID, multi-user", true, {}, {}, {6}, false},
  };
  for (bool big : {false, true})
    for (const Case &c : cases) {
      Fixture f(big);
      f.U32(32).U16(0).U16(0).U16(2).U16(2).U32(100).U8(c.multi ? 1 : 0).U8(0).U16(2);
      f.U32(5).U32(c.multi ? 1 : 0).U32(1).U32(c.multi ? 1 : 0);
      for (const Ids *list : {&c.rsrv, &c.del, &c.free}) {
        if (!c.multi && list != &c.free) continue;
        f.U32(14).U16(10).U16(0).U32(uint32_t(list->size())).U16(2).U32(list->empty() ? 0 : 1);
        if (list->empty()) continue;
        f.U32(uint32_t(2 * list->size()));
        for (int32_t id : *list) f.U16(uint32_t(id));
      }
      wSwap = big;
      ErrCd err = 0;
      cIDTbl *t = Read_As(f.mB, new cIDTbl, &err);
      wSwap = 0;
      EXPECT_EQ(t != nullptr, c.read) << c.name << " " << big;
      if (t) {
        EXPECT_EQ(Free_Of(t), c.free) << c.name;
        EXPECT_EQ(t->IDTbl_New_ID(), c.free.front()) << c.name;
      } else {
        EXPECT_EQ(err, ErrStream) << c.name;
      }
      Disp_Obj(t);
    }
}

// A position server whose LastPos lies far past its lines reads with
// LastPos at its lines: the empty positions past them hold nothing, and
// the next new position follows the last line instead of filling the gap.
TEST(PosSrStream, LastPosPastTheLinesIsLowered) {
  DocState doc;
  for (uint32_t last : {2u, 3u, 100000u}) {
    Fixture f(false);
    f.U32(24).U16(0).U16(0).U16(3).U16(4).U32(0x7FFFFFFF).U8(0).U8(0).U16(3).U32(last).U32(1);
    f.U32(14).U16(10).U16(0).U32(2).U16(4).U32(1).U32(8).U32(7).U32(5);
    cPosSr *p = Read_As(f.mB, new cPosSr);
    ASSERT_NE(p, nullptr) << last;
    EXPECT_EQ(p->mLastPos, 2) << last;
    EXPECT_EQ(p->PosSr_Append_ID(9), 3) << last;
    EXPECT_EQ(p->mPosVLT->mNumLines, 3) << last;
    Disp_Obj(p);
  }
}

// An object server whose IOT holds an object under a free ID is refused:
// the object would be lost when the ID is handed out again.
TEST(ObjSrvStream, AnObjectUnderAFreeIdIsRefused) {
  DocState doc;
  cObjSrv *s = Sample_Server(false);
  cObjSrv *bad = Sample_Server(false);
  int32_t id = bad->ObjSrv_Get_ID_At_Pos(1);
  cObj *obj = bad->ObjSrv_Get_Obj(id);
  bad->ObjSrv_Remove_ID(id);
  bad->mIOT->ObjVLT_Set_Obj(id, obj);   // as a hostile document would have it
  ErrCd err = 0;
  cObjSrv *back = Read_As(Stream_Of(s), new cObjSrv, &err);
  EXPECT_NE(back, nullptr);
  Disp_Obj(back);
  EXPECT_EQ(Read_As(Stream_Of(bad), new cObjSrv, &err), nullptr);
  EXPECT_EQ(err, ErrStream);
  Disp_Obj(s);
  Disp_Obj(bad);
}

// Tables whose members are read into given storage: a failed allocation
// ends in a clean failure or a whole table.
TEST(IDTblStream, FailedAllocationsDuringARead) {
  DocState doc;
  cIDTbl *multi = IDTbl_New(new cIDTbl, 2, 100, true);
  multi->IDTbl_Use_ID(4);
  multi->IDTbl_Reserve_New_ID();
  multi->IDTbl_Mark(multi->mDelVLT, 2, true);
  const Bytes streams[] = {Stream_Of(multi), Golden_PosSr(false)};
  Disp_Obj(multi);
  for (int kind = 0; kind < 2; ++kind) {
    int failed = 0;
    for (long nth = 1; nth < 30; ++nth) {
      cKeyTbl *storage = kind ? static_cast<cKeyTbl *>(new cPosSr) : new cIDTbl;
      cMemRWBf *buf = Reader_Of(streams[kind]);
      Os_Fault_Set(Os_Fault_Alloc, nth);
      cObj *t = buf->RWBf_Get_Obj(storage);
      Os_Fault_Clear();
      if (t) {
        EXPECT_EQ(Stream_Of(t), streams[kind]) << kind << " " << nth;
      } else {
        EXPECT_NE(buf->mErr, 0) << kind << " " << nth;
        ++failed;
      }
      Disp_Obj(buf);
      Disp_Obj(t);
    }
    EXPECT_GT(failed, 0) << kind;
  }
}

TEST(ObjSrvStream, HostileStreamsFailCleanly) {
  DocState doc;
  cObjSrv *s = Sample_Server(true);
  Bytes bytes = Stream_Of(s);
  Disp_Obj(s);
  for (size_t n = 0; n < bytes.size(); ++n) {
    ErrCd err = 0;
    EXPECT_EQ(Read_As(Bytes(bytes.begin(), bytes.begin() + n), new cObjSrv, &err), nullptr) << n;
    EXPECT_EQ(err, ErrStream) << n;
  }
  for (int32_t ver : {133, 100}) {
    VerNum = ver;
    for (size_t n = 0; n < bytes.size(); ++n)
      for (int bit = 0; bit < 8; ++bit)
        for (uint8_t swap : {0, 1}) {
          Bytes bad = bytes;
          bad[n] ^= uint8_t(1 << bit);
          wSwap = swap;
          cObjSrv *srv = Read_As(bad, new cObjSrv);
          wSwap = 0;
          if (srv) {   // whatever was read must work as a server
            srv->ObjSrv_Add_Obj(nullptr, 0);
            srv->ObjSrv_Compact();
            Order_Of(srv);
          }
          Disp_Obj(srv);
        }
  }
}

}  // namespace
