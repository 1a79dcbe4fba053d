// One-to-many fields, the one-to-many manager and the edit buffers of the
// lists: list texts and lines, the stored forms in both byte orders, the
// manager's rebuild, and editing, sorting, deleting and committing the
// children of a parent record, also when a child cannot be stored or
// deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db_testkit.h"
#include "dbonetomanymgr.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "onetomanyfld.h"
#include "os.h"

namespace {

// The sample with a one-to-many field "Work" (FldID 3) in Projects that
// lists Tasks: project 1 lists tasks 1 and 2, project 2 task 3.
cOneToManyFld *Add_Work(cDB *aDB) {
  cStr name("Work");
  cOneToManyFld *fld = OneToManyFld_Finish_New(static_cast<cOneToManyFld *>(aDB->DB_New_Fld(FldType_OneToMany)),
                                               &name, true, true, kTasks);
  fld = static_cast<cOneToManyFld *>(aDB->DB_Get_File(kProjects)->DBFile_Add_Fld(0, fld, &name, true, true));
  fld->OneToManyFld_Set_RecID(1, 0, 1);
  fld->OneToManyFld_Set_RecID(1, 0, 2);
  fld->OneToManyFld_Set_RecID(2, 0, 3);
  aDB->mOneToManyMgr = DBOneToManyMgr_Finish_New(new DBOneToManyMgr);
  DB_Get_OneToManyMgr(aDB)->DBOneToManyMgr_Add_OneToManyFld(aDB, kProjects);
  return fld;
}

std::vector<uint16_t> List_Of(cOneToManyFld *aFld, uint16_t aParent) {
  std::vector<uint16_t> out;
  for (int32_t i = 1; uint16_t r = aFld->OneToManyFld_Get_RecID(aParent, i); ++i) out.push_back(r);
  return out;
}

TEST(OneToManyFld, ListsAndTheirText) {
  cDB *db = Sample_DB();
  cOneToManyFld *fld = Add_Work(db);
  EXPECT_EQ(List_Of(fld, 1), (std::vector<uint16_t>{1, 2}));
  EXPECT_EQ(fld->OneToManyFld_Find_RecID(1, 2), 2);
  EXPECT_EQ(fld->OneToManyFld_Find_RecID(1, 3), 0);
  for (uint16_t r = 4; r <= 13; ++r) fld->OneToManyFld_Set_RecID(2, 0, r);
  EXPECT_EQ(Get_Text(db, kProjects, kProjects, fld->mFldID, 2), "11: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12") << "ten RecIDs at most";
  cStr type;
  fld->Fld_Get_TypeName(&type);
  EXPECT_EQ(Text_Of(type), "12Many (2)");

  cVLT *wide = fld->OneToManyFld_Load_Lines(1, nullptr, 6, 2);
  ASSERT_EQ(wide->mNumLines, 2);
  uint16_t w[3];
  wide->VLT_Get_Line(2, w);
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[1], 2);
  const uint16_t lines[] = {7, 0, 9};
  cVLT *src = VLT_New(new cVLT, 2);
  for (uint16_t r : lines) src->VLT_Insert_Line(src->mNumLines + 1, &r);
  EXPECT_EQ(fld->OneToManyFld_Save_Lines(1, src, true), 2);
  EXPECT_EQ(List_Of(fld, 1), (std::vector<uint16_t>{7, 9}));
  src->VLT_Set_NumLines(0);
  EXPECT_EQ(fld->OneToManyFld_Save_Lines(1, src, true), 0);
  EXPECT_EQ(fld->Fld_Get_Val(1, false).mLen, 0) << "no lines: no value";
  Disp_Obj(src);
  Disp_Obj(wide);
  Disp_Obj(db);
}

// The field "Work" listing file 2: parent record 1 lists 1 and 515.
Bytes Field_Bytes(bool aBig) {
  DocBytes d(aBig);
  d.Fld(FldTag_OneToMany, "Work", 3);
  d.U32(16).U16(0).U16(0).U32(1).U32(1).U32(1).U32(8).U32(0).U32(4).U32(4).U16(1).U16(515);
  d.U16(0).U16(2);
  return d.mB;
}

Bytes Onetomany_Mgr_Bytes(bool aBig) {
  DocBytes d(aBig);
  d.Tag(0).U16(1).U32(1).U32(14).U16(10).U16(0).U32(1).U16(6).U32(1).U32(6).U16(2).U16(1).U16(3);
  return d.mB;
}

TEST(OneToManyFld, StoredFormsInBothOrders) {
  cDB *db = Sample_DB();
  cOneToManyFld *fld = Add_Work(db);
  fld->Fld_Put_Val(2, FldValRef{});
  uint16_t second = 515;
  fld->OneToManyFld_Set_RecID(1, 2, second);
  EXPECT_EQ(Stream_Of(fld), Field_Bytes(false));
  EXPECT_EQ(Stream_Of(db->mOneToManyMgr), Onetomany_Mgr_Bytes(false));
  for (bool big : {false, true}) {
    DBDocState doc(big);
    cMemRWBf *buf = Reader_Of(Field_Bytes(big));
    cOneToManyFld *back = dynamic_cast<cOneToManyFld *>(buf->RWBf_Get_New_Obj());
    Disp_Obj(buf);
    ASSERT_NE(back, nullptr) << big;
    EXPECT_EQ(back->mChildFileID, 2);
    EXPECT_EQ(List_Of(back, 1), (std::vector<uint16_t>{1, 515}));
    Disp_Obj(back);
    buf = Reader_Of(Onetomany_Mgr_Bytes(big));
    DBOneToManyMgr *mgr = static_cast<DBOneToManyMgr *>(buf->RWBf_Get_Obj(new DBOneToManyMgr));
    Disp_Obj(buf);
    ASSERT_NE(mgr, nullptr) << big;
    OneToManyLine l;
    ASSERT_TRUE(mgr->DBOneToManyMgr_Find_Line(kTasks, 1, &l, nullptr));
    EXPECT_EQ(l.mFileID, kProjects);
    EXPECT_EQ(l.mFldID, 3);
    EXPECT_EQ(Stream_Of(mgr), Onetomany_Mgr_Bytes(false));
    Disp_Obj(mgr);
  }
  DBDocState doc;
  Bytes whole = Onetomany_Mgr_Bytes(false);
  for (size_t n = 0; n < whole.size(); ++n) {
    cMemRWBf *buf = Reader_Of(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
    EXPECT_EQ(buf->RWBf_Get_Obj(new DBOneToManyMgr), nullptr) << n;
    Disp_Obj(buf);
  }
  Disp_Obj(db);
}

TEST(DBOneToManyMgr, RebuildFromTheFilesFields) {
  cDB *db = Sample_DB();
  Add_Work(db);
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(db);
  mgr->DBOneToManyMgr_Add_Fld(OneToManyFld_Of(db->DB_Get_Fld(kProjects, 3)));
  EXPECT_EQ(mgr->mOneToManyFldTbl->mNumLines, 1) << "a field is listed once";
  EXPECT_EQ(mgr->DBOneToManyMgr_Get_OneToManyFld(db, kTasks, 1), db->DB_Get_Fld(kProjects, 3));
  EXPECT_EQ(mgr->DBOneToManyMgr_Get_OneToManyFld(db, kNotes, 1), nullptr);
  cVLT *tbl = nullptr;
  EXPECT_EQ(db->DB_Get_OneToMany_RecTbl(kTasks, 1, &tbl), db->DB_Get_Fld(kProjects, 3));
  ASSERT_NE(tbl, nullptr);
  EXPECT_EQ(tbl->mNumLines, 2);
  FldValRef ref;
  ASSERT_TRUE(db->DB_Get_OneToMany_FldValRef(kTasks, kTitle, 1, 2, false, &ref));
  cStr title;
  db->DB_Get_Fld(kTasks, kTitle)->Fld_Val_To_Str(ref, nullptr, &title);
  EXPECT_EQ(Text_Of(title), "Deck");

  cStr empty("Empty");
  uint16_t none = db->DB_Add_File(0, new cDBFile, &empty, true, true)->mFileID;
  mgr->DBOneToManyMgr_Add_OneToManyFld(db, none);
  EXPECT_EQ(mgr->mOneToManyFldTbl, nullptr);
  TraceCapture trace;
  mgr->DBOneToManyMgr_Dump();
  EXPECT_EQ(TraceCapture::Lines().back().find("No One-To-Many Fields") != std::string::npos, true);
  Disp_Obj(db);
}

// ---- edit buffers ----------------------------------------------------------------------------

struct Lists {
  cDB *mDB;
  cOneToManyFld *mWork;
  cOneToManyBfTbl *mTbl;
  cOneToManyRecBfTbl *mList;
};

Lists Project_Lists(uint16_t aParent) {
  Lists l;
  l.mDB = Sample_DB();
  l.mWork = Add_Work(l.mDB);
  l.mTbl = OneToManyBfTbl_New(new cOneToManyBfTbl, l.mDB, kProjects);
  l.mList = l.mTbl->OneToManyBfTbl_Get_FldTbl(l.mWork->mFldID, aParent, true);
  return l;
}

TEST(OneToManyBfTbl, EditDeleteAndCommit) {
  Lists l = Project_Lists(1);
  ASSERT_NE(l.mList, nullptr);
  EXPECT_EQ(l.mTbl->OneToManyBfTbl_Get_FldTbl(l.mWork->mFldID, 1, true), l.mList);
  ASSERT_EQ(l.mList->mNumLines, 2);
  cStr text;
  l.mList->OneToManyBfTbl_Get_FldVal_Str(2, kTitle, &text);
  EXPECT_EQ(Text_Of(text), "Deck");

  cStr drill("Drill"), hours("7");
  ASSERT_NE(l.mList->OneToManyBfTbl_Get_Line(3, true), nullptr);
  EXPECT_TRUE(l.mList->OneToManyBfTbl_Put_FldVal_Str(3, kTitle, &drill));
  EXPECT_TRUE(l.mList->OneToManyBfTbl_Put_FldVal_Str(3, kHours, &hours));
  EXPECT_TRUE(l.mList->OneToManyBfTbl_Delete_Line(1)) << "a stored child is deleted at the save";
  EXPECT_FALSE(l.mList->OneToManyBfTbl_Delete_Line(l.mList->mNumLines + 1));
  l.mList->OneToManyBfTbl_Insert_Line(0);
  EXPECT_FALSE(l.mList->OneToManyBfTbl_Delete_Line(l.mList->mNumLines)) << "a child never stored";

  EXPECT_TRUE(l.mTbl->OneToManyBfTbl_Commit(1));
  EXPECT_EQ(Get_Text(l.mDB, kNotes, kNotes, kNote, 3), "") << "the deleted task's dependent note went with it";
  EXPECT_TRUE(l.mDB->DB_Is_RecID_Free(kNotes, 3));
  EXPECT_EQ(List_Of(l.mWork, 1), (std::vector<uint16_t>{2, 1})) << "the new task took the free RecID 1";
  EXPECT_EQ(Get_Text(l.mDB, kTasks, kTasks, kTitle, 1), "Drill");
  EXPECT_EQ(l.mDB->DB_Get_FldVal_UShort(kTasks, kTasks, kProject, 1), 1) << "the child is linked to its parent";
  EXPECT_EQ(Dangling_Links(l.mDB), 0);
  Disp_Obj(l.mTbl);
  Disp_Obj(l.mDB);
}

// Two tables loaded one parent's list: the second enters a new child, then
// the first deletes one of its own and commits the list it loaded. The
// other's child stays listed; the deleted one leaves the list and the file.
TEST(OneToManyBfTbl, AChildAnotherTableEnteredStaysListed) {
  Lists l = Project_Lists(1);
  ASSERT_NE(l.mList, nullptr);
  cOneToManyBfTbl *other = OneToManyBfTbl_New(new cOneToManyBfTbl, l.mDB, kProjects);
  cOneToManyRecBfTbl *theirs = other->OneToManyBfTbl_Get_FldTbl(l.mWork->mFldID, 1, true);
  ASSERT_NE(theirs, nullptr);
  cStr drill("Drill");
  ASSERT_NE(theirs->OneToManyBfTbl_Get_Line(3, true), nullptr);
  EXPECT_TRUE(theirs->OneToManyBfTbl_Put_FldVal_Str(3, kTitle, &drill));
  EXPECT_TRUE(other->OneToManyBfTbl_Commit(1));
  Disp_Obj(other);
  const std::vector<uint16_t> entered = List_Of(l.mWork, 1);
  ASSERT_EQ(entered.size(), 3u);

  EXPECT_TRUE(l.mList->OneToManyBfTbl_Delete_Line(1));
  EXPECT_TRUE(l.mTbl->OneToManyBfTbl_Commit(1));
  EXPECT_EQ(List_Of(l.mWork, 1), (std::vector<uint16_t>{2, entered[2]}));
  EXPECT_EQ(Get_Text(l.mDB, kTasks, kTasks, kTitle, entered[2]), "Drill");
  EXPECT_TRUE(l.mDB->DB_Is_RecID_Free(kTasks, 1));
  EXPECT_EQ(List_Of(l.mWork, 2), (std::vector<uint16_t>{3})) << "another parent's list is untouched";
  EXPECT_EQ(Dangling_Links(l.mDB), 0);
  Disp_Obj(l.mTbl);
  Disp_Obj(l.mDB);
}

TEST(OneToManyBfTbl, Sorting) {
  struct { int16_t mDirection; std::vector<uint16_t> mWant; } cases[] = {{2, {3, 2, 1}}, {1, {1, 2, 3}}};
  for (auto &c : cases) {
    Lists l = Project_Lists(1);
    l.mWork->OneToManyFld_Set_RecID(1, 0, 3);
    Disp_Obj(l.mTbl);
    l.mTbl = OneToManyBfTbl_New(new cOneToManyBfTbl, l.mDB, kProjects);
    l.mList = l.mTbl->OneToManyBfTbl_Get_FldTbl(l.mWork->mFldID, 1, true);
    const char *hours[] = {"3", "1", "2"};
    for (int i = 0; i < 3; ++i) {
      cStr h(hours[i]);
      l.mList->OneToManyBfTbl_Put_FldVal_Str(i + 1, kHours, &h);   // buffered values are sorted on
    }
    l.mList->OneToManyBfTbl_Sort_By_Fld(kProjects, kName, 1);
    EXPECT_EQ(l.mList->OneToManyBfTbl_Get_RecID(1), 1) << "a field of another file sorts nothing";
    l.mList->OneToManyBfTbl_Sort_By_Fld(kTasks, kHours, c.mDirection);
    std::vector<uint16_t> got;
    for (int32_t i = 1; i <= l.mList->mNumLines; ++i) got.push_back(l.mList->OneToManyBfTbl_Get_RecID(i));
    EXPECT_EQ(got, c.mDirection == 2 ? (std::vector<uint16_t>{1, 3, 2}) : (std::vector<uint16_t>{2, 3, 1}));
    Disp_Obj(l.mTbl);
    Disp_Obj(l.mDB);
  }
}

// A child that cannot be stored (no RecID left) keeps its buffer; the
// parent's list is written without it and the commit answers false.
TEST(OneToManyBfTbl, FailedChildSaveKeepsTheListValid) {
  Lists l = Project_Lists(1);
  Fill_File(l.mDB, kTasks);
  cStr drill("Drill");
  l.mList->OneToManyBfTbl_Get_Line(3, true);
  l.mList->OneToManyBfTbl_Put_FldVal_Str(3, kTitle, &drill);
  EXPECT_FALSE(l.mTbl->OneToManyBfTbl_Commit(1));
  EXPECT_EQ(List_Of(l.mWork, 1), (std::vector<uint16_t>{1, 2}));
  EXPECT_EQ(l.mList->OneToManyBfTbl_Get_RecID(3), 0);
  cLRBf *kept = l.mList->OneToManyBfTbl_Get_LRBf(3, false);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->LRBf_Is_Changed());
  Disp_Obj(l.mTbl);
  Disp_Obj(l.mDB);
}

// The heap refusing at any point of a commit that deletes a stored child
// and edits another: while the child is still in the file, the parent's
// list names it; the commit that failed to delete it says so but stores
// the edit, and the next one deletes it.
TEST(OneToManyBfTbl, FailedChildDeletionIsKeptAndRetried) {
  int kept = 0;
  bool hitEvery = true;
  for (long nth = 1; hitEvery; ++nth) {
    Lists l = Project_Lists(1);
    ASSERT_TRUE(l.mList->OneToManyBfTbl_Delete_Line(1));   // task 1
    cStr deck("Deck 2");
    l.mList->OneToManyBfTbl_Put_FldVal_Str(1, kTitle, &deck);   // task 2
    long before = Os_Fault_Calls(Os_Fault_Alloc);
    Os_Fault_Set(Os_Fault_Alloc, nth);
    bool ok = l.mTbl->OneToManyBfTbl_Commit(1);
    hitEvery = Os_Fault_Calls(Os_Fault_Alloc) - before >= nth;
    Os_Fault_Clear();
    std::vector<uint16_t> listed = List_Of(l.mWork, 1);
    if (!l.mDB->DB_Is_RecID_Free(kTasks, 1)) {
      ++kept;
      EXPECT_FALSE(ok) << nth;
      EXPECT_NE(std::find(listed.begin(), listed.end(), 1), listed.end()) << nth << ": a child outside every list";
      EXPECT_EQ(Get_Text(l.mDB, kTasks, kTasks, kTitle, 2), "Deck 2") << nth << ": the edit waited for the deletion";
    }
    EXPECT_TRUE(l.mTbl->OneToManyBfTbl_Commit(1)) << nth;
    EXPECT_TRUE(l.mDB->DB_Is_RecID_Free(kTasks, 1)) << nth << ": the deletion was tried again";
    EXPECT_EQ(List_Of(l.mWork, 1), (std::vector<uint16_t>{2})) << nth;
    EXPECT_EQ(Get_Text(l.mDB, kTasks, kTasks, kTitle, 2), "Deck 2") << nth;
    EXPECT_EQ(Dangling_Links(l.mDB), 0) << nth;
    Disp_Obj(l.mTbl);
    Disp_Obj(l.mDB);
  }
  EXPECT_GT(kept, 0) << "some refusal must have stopped the deletion";
}

}  // namespace
