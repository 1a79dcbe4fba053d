// The stored document of a small database pinned by golden bytes in both
// byte orders: two files, a Link field between them (so a linked-by line),
// Long Integer values, a text value, the calculation manager and the
// command table every new database carries. The little-endian bytes are what the
// writer produces; the big-endian ones, a document from a machine of the
// other byte order, read back to the same values and are written again as
// the little-endian document.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cmdtbl.h"
#include "db_testkit.h"
#include "dbonetomanymgr.h"
#include "onetomanyfld.h"

namespace {

// Ways a hostile document lies, each built into the golden structure.
enum Lie {
  Lie_None,
  Lie_LByMissing,     // a linked-by line names a file and field that do not exist
  Lie_SelfCycle,      // the Link field points at its own file, which lists it
  Lie_LinkToFree,     // a Link value names record 65535, never used
  Lie_NotAField,      // the field server holds a table instead of a field
  Lie_HugeColumn,     // a value column claims more lines than bytes follow
  Lie_LinkFileHuge,   // the Link field names file 65535
};

// Projects "P" (1): Long "n" = 5, -2. Tasks "T" (2): Link "p" to P
// (dependent) = 2, Text "t" = "Hi".
Bytes Golden_Doc(bool aBig, Lie aLie = Lie_None) {
  DocBytes d(aBig);
  d.U32(28).U32(133).U8(aBig ? 0 : 1).U8(0).U32(0x80000001).U16(10);
  for (int i = 1; i < 7; ++i) d.U16(0);
  d.Tag(DB_Type);
  d.Srv_Head(2);
  d.File_Head("P", 1, aLie == Lie_LByMissing ? std::vector<uint32_t>{2, 1, 99, 99} : std::vector<uint32_t>{2, 1});
  d.Srv_Head(1);
  if (aLie == Lie_NotAField) {
    d.Table(2, {});   // a table's stream begins with its tag
  } else if (aLie == Lie_HugeColumn) {
    d.Fld(FldTag_Long, "n", 1).U32(14).U16(10).U16(0).U32(0x7FFFFFF).U16(4).U32(1).U32(8).U32(5).U32(0xFFFFFFFE);
  } else {
    d.Fld(FldTag_Long, "n", 1).Table(4, {5, 0xFFFFFFFE});
  }
  d.Srv_Tail({1});
  d.IDs(2);
  d.File_Head("T", 2, aLie == Lie_SelfCycle ? std::vector<uint32_t>{2, 1} : std::vector<uint32_t>{});
  d.Srv_Head(2);
  uint16_t linkFile = aLie == Lie_SelfCycle ? 2 : aLie == Lie_LinkFileHuge ? 0xFFFF : 1;
  d.Fld(FldTag_Link, "p", 1).Table(2, {aLie == Lie_LinkToFree ? 0xFFFFu : 2u}).U16(linkFile).U8(1).U8(0);
  d.Fld(FldTag_Text, "t", 2);
  d.U32(16).U16(0).U16(0).U32(1).U32(1).U32(1);      // one block
  d.U32(8).U32(0).U32(4).U32(4).U16('H').U16('i');   // the text column: offsets, data
  d.U32(1);                                            // the text version
  d.Srv_Tail({1, 2});
  d.IDs(1);
  d.Srv_Tail({1, 2});
  d.Srv_Head(0).Srv_Tail({});
  d.U32(1).Tag(0).U16(1).U32(0);   // the calculation manager, no update table
  d.U32(0);                         // no one-to-many manager
  d.U32(1).Tag(0).U32(1).U32(0);    // the command table, no sequences
  return d.mB;
}

cDB *Golden_DB() {
  NumFmt_Set_Dflt_Syms();
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  for (const char *n : {"P", "T"}) {
    cStr s(n);
    db->DB_Add_File(0, new cDBFile, &s, true, true);
  }
  Add_Fld(db, 1, FldType_Long, "n");
  Add_Link(db, 2, "p", 1, true);
  Add_Fld(db, 2, FldType_Text, "t");
  New_Rec(db, 1);
  New_Rec(db, 1);
  New_Rec(db, 2);
  Put_Text(db, 1, 1, 1, "5");
  Put_Text(db, 1, 1, 2, "-2");
  Put_Link(db, 2, 1, 1, 2);
  Put_Text(db, 2, 2, 1, "Hi");
  return db;
}

TEST(DBDocGolden, BothByteOrders) {
  DocState doc;
  cDB *db = Golden_DB();
  Bytes little = Doc_Of(db);
  ASSERT_EQ(little, Golden_Doc(false));
  Snapshot want = Snapshot_Of(db);
  Disp_Obj(db);

  for (bool big : {false, true}) {
    ErrCd err = -9;
    cDB *back = DB_Of_Doc(Golden_Doc(big), &err);
    ASSERT_EQ(err, 0) << big;
    ASSERT_NE(back, nullptr) << big;
    EXPECT_EQ(wSwap, 0) << "the reader restores the defaults";
    EXPECT_EQ(Snapshot_Of(back), want) << big;
    EXPECT_EQ(back->DB_Get_FldVal_Long(2, 1, 1, 1), -2);   // through the link
    uint16_t lby[2] = {};
    back->DB_Get_File(1)->mLByTbl->VLT_Get_Line(1, lby);
    EXPECT_EQ(lby[0], 2);
    EXPECT_EQ(lby[1], 1);
    EXPECT_EQ(Doc_Of(back), little) << "converted to this machine's order on save";
    Disp_Obj(back);
  }
}

// Each lie either opens a database whose every walk ends and answers sane
// values, or fails cleanly with an error and nothing left behind.
TEST(DBDocGolden, HostileDocuments) {
  struct { Lie mLie; bool mOpens; } cases[] = {
      {Lie_LByMissing, true}, {Lie_SelfCycle, true}, {Lie_LinkToFree, true},
      {Lie_NotAField, false}, {Lie_HugeColumn, false}, {Lie_LinkFileHuge, true},
  };
  NumFmt_Set_Dflt_Syms();
  for (auto &c : cases) {
    for (bool big : {false, true}) {
      DocState doc;
      ErrCd err = 0;
      cDB *db = DB_Of_Doc(Golden_Doc(big, c.mLie), &err);
      EXPECT_EQ(db != nullptr, c.mOpens) << c.mLie << " " << big;
      EXPECT_EQ(err == 0, c.mOpens) << c.mLie << " " << big;
      EXPECT_EQ(wSwap, 0);
      if (!db) continue;
      EXPECT_EQ(Get_Text(db, 1, 1, 1, 2), "-2");
      Get_Text(db, 2, 1, 1, 1);
      Get_Text(db, 1, 2, 2, 1);
      cVLT *t = db->DB_Build_FldTbl(nullptr, 0, 2, 1, 0, false, 100, nullptr);
      EXPECT_NE(t, nullptr);
      Disp_Obj(t);
      db->DB_Delete_Rec(1, 2, nullptr, nullptr, nullptr);
      db->DB_Delete_Rec(2, 1, nullptr, nullptr, nullptr);
      EXPECT_TRUE(db->DB_Is_RecID_Free(2, 1));
      Disp_Obj(db);
    }
  }
  // The cycle: from T through its own Link field the walk stays in T.
  cDB *db = DB_Of_Doc(Golden_Doc(false, Lie_SelfCycle));
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(Get_Text(db, 2, 2, 2, 1), "Hi");
  cVLT *t = db->DB_Build_FldTbl(nullptr, 0, 2, 1, 0, false, 100, nullptr);
  EXPECT_EQ(t->mNumLines, 1);   // "t"; the Link field leads back to T and stops
  Disp_Obj(t);
  Disp_Obj(db);
}

// A table of objects may hold an object of any class, a database among
// them, so a document can nest databases as deep as its length allows. A
// document a few megabytes long must be refused with an error, not read
// until the stack runs out.
TEST(DBDocGolden, DeeplyNestedObjectsAreRefused) {
  DocState state;
  DocBytes d(false);
  d.U32(28).U32(133).U8(1).U8(0).U32(0x80000001).U16(10);
  for (int i = 1; i < 7; ++i) d.U16(0);
  for (int level = 0; level < 200000; ++level) {
    d.Tag(DB_Type);
    d.Srv_Head(1);   // a file server whose one object follows: the next level
  }
  ErrCd err = 0;
  cDB *db = DB_Of_Doc(d.mB, &err);
  EXPECT_EQ(db, nullptr);
  EXPECT_NE(err, 0);
  Disp_Obj(db);
}

}  // namespace

namespace {

// A document with every member this database can carry: calculated fields
// with their update lists, Object and Hyperlink fields with objects, a
// one-to-many field with its manager, a recorded command sequence. Read
// back, it holds the same values and is written again byte for byte.
TEST(DBDocRecords, EveryMemberRoundTrips) {
  DBDocState doc;
  cDB *db = Sample_DB();
  Add_Calc(db, kTasks, "Double", "[Hours] * 2");
  Add_Calc(db, kTasks, "Label", "[Title] + \" \" + NumToText([Double])");
  Add_Web(db, "site");
  cObjectFld *obj = ObjectFld_Of(Add_Fld(db, kNotes, FldType_Object, "Obj"));
  cObj *dumb = DumbFldObj_New(new cDumbFldObj);   // its text is never stored
  obj->Fld_Put_Val(2, FldValRef_Of_Obj(&dumb));
  cStr name("Work");
  cOneToManyFld *work = OneToManyFld_Finish_New(new cOneToManyFld, &name, true, true, kTasks);
  work = static_cast<cOneToManyFld *>(db->DB_Get_File(kProjects)->DBFile_Add_Fld(0, work, &name, true, true));
  work->OneToManyFld_Set_RecID(1, 0, 2);
  db->mOneToManyMgr = DBOneToManyMgr_Finish_New(new DBOneToManyMgr);
  DB_Get_OneToManyMgr(db)->DBOneToManyMgr_Add_OneToManyFld(db, kProjects);
  cCmdTbl *cmds = static_cast<cCmdTbl *>(db->mCmdTbl);
  cmds->CmdTbl_Insert_Player(CmdPlayer_New(cmds, &name), 0);

  Snapshot want = Snapshot_Of(db);
  Bytes bytes = Doc_Of(db);
  Disp_Obj(db);
  ErrCd err = -9;
  cDB *back = DB_Of_Doc(bytes, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Snapshot_Of(back), want);
  EXPECT_EQ(Get_Text(back, kTasks, kTasks, 5, 2), "Deck 240.00");
  EXPECT_NE(ObjectFld_Of(back->DB_Get_Fld(kNotes, 3))->ObjectFld_Get_Obj(2), nullptr);
  EXPECT_EQ(OneToManyFld_Of(back->DB_Get_Fld(kProjects, 4))->OneToManyFld_Get_RecID(1, 1), 2);
  EXPECT_NE(DB_Get_OneToManyMgr(back), nullptr);
  EXPECT_EQ(static_cast<cCmdTbl *>(back->mCmdTbl)->CmdTbl_Find_Name(&name), 1);
  EXPECT_EQ(Doc_Of(back), bytes);
  Disp_Obj(back);
}

}  // namespace
