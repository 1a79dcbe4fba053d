// The command table and its players: golden streams in both byte orders
// (the empty table every new database writes, a table with an empty line,
// the older player and table forms), truncated streams, running, pausing
// and resuming, and the step stream forms of every version.
#include <gtest/gtest.h>

#include <vector>

#include "cmdtbl.h"
#include "db_testkit.h"

namespace {

// A player whose steps record their kinds as they run and pause at pause
// steps, as an application's player does.
class cTestPlayer : public cCmdPlayer {
 public:
  std::vector<int16_t> mRan;
  bool CmdPlayer_Execute_Step(int32_t aStep, CmdStep *aRec) override {
    mRan.push_back(aRec->mKind);
    if (aRec->mKind == CmdKind_Pause) return CmdPlayer_Pause_At(aStep, aRec);
    return true;
  }
};

class cTestTbl : public cCmdTbl {
 public:
  cCmdPlayer *CmdTbl_New_Player() override {
    cTestPlayer *p = new cTestPlayer;
    p->mOwner = this;
    return p;
  }
};

void Add_Step(cCmdPlayer *aPlayer, int16_t aKind) {
  CmdStep step = {aKind, 1, 0, nullptr, NilLong};
  ASSERT_TRUE(aPlayer->CmdPlayer_Insert_Step(&step, sizeof step, 0));
}

cCmdTbl *New_Tbl(cCmdTbl *aStorage) { return static_cast<cCmdTbl *>(Obj_Finish_New(aStorage)); }

DocBytes &Player_Bytes(DocBytes &d, const char *aName, uint16_t aNumber, std::vector<uint16_t> aSteps) {
  d.Tag(0).U32(3).WText(aName).WText("x").WText("").WText("");
  d.U16(0).U16(aNumber).U8(1).U32(static_cast<uint32_t>(aSteps.size()));
  for (uint16_t k : aSteps) d.U16(k);
  return d;
}

// A table of two lines: the first empty, the second the player "Go".
Bytes Two_Line_Bytes(bool aBig) {
  DocBytes d(aBig);
  d.Tag(0).U32(1).U32(2).U32(0).U32(1);
  return Player_Bytes(d, "Go", 7, {5, 30000}).mB;
}

cCmdTbl *Read_Tbl(const Bytes &aBytes, ErrCd *aErr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cCmdTbl *tbl = static_cast<cCmdTbl *>(buf->RWBf_Get_Obj(CmdTbl_New(nullptr)));
  *aErr = tbl ? 0 : (buf->mErr ? buf->mErr : -99);
  Disp_Obj(buf);
  return tbl;
}

TEST(CmdTbl, NewDatabaseWritesAnEmptyTable) {
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cCmdTbl *tbl = dynamic_cast<cCmdTbl *>(db->mCmdTbl);
  ASSERT_NE(tbl, nullptr);
  EXPECT_EQ(tbl->mOwner, db);
  DocBytes want(false);
  want.Tag(0).U32(1).U32(0);
  EXPECT_EQ(Stream_Of(tbl), want.mB);
  Disp_Obj(db);
}

TEST(CmdTbl, TableWithAnEmptyLineInBothOrders) {
  cCmdTbl *tbl = New_Tbl(CmdTbl_New(nullptr));
  cCmdPlayer *go = CmdPlayer_New(tbl, nullptr);
  cStr name("Go"), text("x");
  go->mName.Str_Set(&name);
  go->mTexts[0].Str_Set(&text);
  go->CmdPlayer_Set_Number(7);
  Add_Step(go, 5);
  Add_Step(go, CmdKind_Pause);
  ASSERT_TRUE(tbl->mPlayers->VLT_Set_NumLines(1));   // an empty first line
  ASSERT_TRUE(tbl->CmdTbl_Insert_Player(go, 2));
  EXPECT_EQ(Stream_Of(tbl), Two_Line_Bytes(false));
  Disp_Obj(tbl);

  for (bool big : {false, true}) {
    DocState doc(big);
    ErrCd err = -9;
    cCmdTbl *back = Read_Tbl(Two_Line_Bytes(big), &err);
    ASSERT_EQ(err, 0) << big;
    ASSERT_EQ(back->CmdTbl_Num_Players(), 2);
    EXPECT_EQ(back->CmdTbl_Get_Player(1), nullptr);
    cCmdPlayer *p = back->CmdTbl_Get_Player(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text_Of(p->mName), "Go");
    EXPECT_EQ(Text_Of(p->mTexts[0]), "x");
    EXPECT_EQ(p->mNumber, 7);
    EXPECT_EQ(p->mFlag, 1);
    EXPECT_EQ(p->mOwner, back);
    EXPECT_EQ(p->CmdPlayer_Num_Steps(), 0) << "the base player keeps no steps it reads";
    EXPECT_EQ(back->CmdTbl_Find_Name(&name), 2);
    Disp_Obj(back);
  }
}

// Older forms: a version 0 table of a document before format 132 carries
// two blocks before its lines; a version 1 player holds 8-bit texts and no
// flag.
TEST(CmdTbl, OlderFormsInBothOrders) {
  for (bool big : {false, true}) {
    DocState doc(big, 131);
    DocBytes d(big);
    d.Tag(0).U32(0).U32(1).U32(3).Raw({1, 2, 3}).U32(0).U32(1);
    d.Tag(0).U32(1).CText("Old").CText("a").CText("b").CText("c").U16(1).U16(9).U32(0);
    ErrCd err = -9;
    cCmdTbl *tbl = Read_Tbl(d.mB, &err);
    ASSERT_EQ(err, 0) << big;
    cCmdPlayer *p = tbl->CmdTbl_Get_Player(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text_Of(p->mName), "Old");
    EXPECT_EQ(Text_Of(p->mTexts[2]), "c");
    EXPECT_EQ(p->mStatus, 1);
    EXPECT_EQ(p->mNumber, 9);
    EXPECT_EQ(p->mFlag, 1);
    Disp_Obj(tbl);
  }
}

TEST(CmdTbl, TruncatedStreamsFailCleanly) {
  Bytes whole = Two_Line_Bytes(false);
  DocState doc;
  for (size_t n = 0; n < whole.size(); ++n) {
    ErrCd err = 0;
    cCmdTbl *tbl = Read_Tbl(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)), &err);
    EXPECT_EQ(tbl, nullptr) << n;
    EXPECT_NE(err, 0) << n;
  }
  DocBytes huge(false);
  huge.Tag(0).U32(1).U32(0x7FFFFFFF).U32(0);
  ErrCd err = 0;
  EXPECT_EQ(Read_Tbl(huge.mB, &err), nullptr);
}

TEST(CmdTbl, PauseAndResume) {
  cCmdTbl *tbl = New_Tbl(new cTestTbl);
  cTestPlayer *first = static_cast<cTestPlayer *>(CmdPlayer_New(tbl, nullptr));
  cTestPlayer *p = static_cast<cTestPlayer *>(CmdPlayer_New(tbl, nullptr));
  tbl->CmdTbl_Insert_Player(first, 0);
  tbl->CmdTbl_Insert_Player(p, 0);
  for (int16_t k : {int16_t(1), int16_t(2), CmdKind_Pause, int16_t(4), int16_t(5)}) Add_Step(p, k);

  EXPECT_EQ(tbl->CmdTbl_Play(2, 1), 3);
  EXPECT_EQ(tbl->mPausePlayer, 2);
  EXPECT_EQ(tbl->mPauseStep, 3);
  EXPECT_EQ(p->mStatus, CmdStatus_Paused);
  EXPECT_EQ(p->mRan, (std::vector<int16_t>{1, 2, CmdKind_Pause}));

  p->mRan.clear();
  EXPECT_EQ(tbl->CmdTbl_Resume(), 0);
  EXPECT_EQ(p->mRan, (std::vector<int16_t>{4, 5}));
  EXPECT_EQ(p->mStatus, CmdStatus_Idle);
  EXPECT_EQ(tbl->mPausePlayer, 0);
  p->mRan.clear();
  EXPECT_EQ(tbl->CmdTbl_Resume(), 0) << "no pause point: nothing runs";
  EXPECT_TRUE(p->mRan.empty());

  EXPECT_EQ(tbl->CmdTbl_Play(3, 1), -1);
  EXPECT_EQ(p->CmdPlayer_Play(0), -1);
  EXPECT_EQ(p->CmdPlayer_Play(6), 0);
  tbl->CmdTbl_Remove_Player(2, false);
  EXPECT_EQ(tbl->CmdTbl_Num_Players(), 1);
  CmdStep *pause = p->CmdPlayer_Get_Step(3);
  EXPECT_FALSE(p->CmdPlayer_Pause_At(3, pause));
  EXPECT_EQ(p->mStatus, CmdStatus_Failed) << "no table to pause in";
  EXPECT_EQ(p->CmdPlayer_Get_Step_Status(3), -2);
  Disp_Obj(p);
  Disp_Obj(tbl);
}

TEST(CmdTbl, BaseHooksTraceEachStep) {
  cCmdPlayer *p = CmdPlayer_New(nullptr, nullptr);
  for (int k : {11, 12, 13}) Add_Step(p, static_cast<int16_t>(k));
  TraceCapture trace;
  EXPECT_EQ(p->CmdPlayer_Play(1), 0);
  int ran = 0;
  for (const std::string &l : TraceCapture::Lines()) ran += l.find("Exectuting command ") != std::string::npos;
  EXPECT_EQ(ran, 3);
  Disp_Obj(p);
}

// Steps as subclasses store them: version 3 writes a string and a value;
// versions 1 and 2 read an 8-bit text, and their kind 28 is the pause step.
TEST(CmdTbl, StepStreamsOfEveryVersion) {
  cCmdPlayer *p = CmdPlayer_New(nullptr, nullptr);
  cStr why("wait");
  CmdStep head = {0, 0, 4, nullptr, 0};
  ASSERT_TRUE(p->CmdPlayer_Add_Pause(&head, &why, 0));
  cMemRWBf *buf = MemRWBf_Make(64, true);
  ASSERT_EQ(p->CmdPlayer_Put_Step(1, buf), 0);
  ASSERT_EQ(buf->RWBf_Fill(), 0);
  CmdStep got = {};
  int16_t version = 0;
  ASSERT_EQ(p->CmdPlayer_Get_Step_Head(buf, &got, &version), 0);
  EXPECT_EQ(version, 3);
  ASSERT_EQ(p->CmdPlayer_Get_Step_Body(0, buf, &got, version), 0);
  Disp_Obj(buf);
  CmdStep *back = p->CmdPlayer_Get_Step(2);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mKind, CmdKind_Pause);
  EXPECT_EQ(back->mStatus, 4);
  EXPECT_EQ(back->mValue, NilLong);
  EXPECT_EQ(Text_Of(*back->mText), "wait");

  struct { int16_t mVersion; int16_t mKind; int16_t mWantKind; int32_t mWantValue; } cases[] = {
      {1, 28, CmdKind_Pause, NilLong}, {2, 28, CmdKind_Pause, 60}, {2, 7, 7, 60}, {3, 28, 28, 60}};
  for (auto &c : cases) {
    for (bool big : {false, true}) {
      DocState doc(big);
      DocBytes d(big);
      if (c.mVersion < 3) d.CText("t");
      else d.WText("t");
      if (c.mVersion >= 2) d.U32(60);
      cMemRWBf *in = Reader_Of(d.mB);
      CmdStep h = {c.mKind, 0, 2, nullptr, 0};
      int32_t before = p->CmdPlayer_Num_Steps();
      ASSERT_EQ(p->CmdPlayer_Get_Step_Body(1, in, &h, c.mVersion), 0) << c.mVersion;
      CmdStep *s = p->CmdPlayer_Get_Step(1);
      EXPECT_EQ(p->CmdPlayer_Num_Steps(), before + 1);
      EXPECT_EQ(s->mKind, c.mWantKind) << c.mVersion;
      EXPECT_EQ(s->mValue, c.mWantValue) << c.mVersion;
      EXPECT_EQ(s->mNumber, 1);
      EXPECT_EQ(Text_Of(*s->mText), "t");
      Disp_Obj(in);
    }
  }
  cMemRWBf *empty = Reader_Of(Bytes{});
  int32_t before = p->CmdPlayer_Num_Steps();
  EXPECT_NE(p->CmdPlayer_Get_Step_Body(1, empty, &head, 3), 0);
  EXPECT_EQ(p->CmdPlayer_Num_Steps(), before) << "a failed read inserts nothing";
  Disp_Obj(empty);
  Disp_Obj(p);
}

}  // namespace
