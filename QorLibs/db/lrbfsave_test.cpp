// Saving record sets over the sample database (Notes -> Tasks -> Projects):
// new linked records reach their parents' Link fields, empty buffers and
// marked sets delete, the hooks and affected tables a report engine sees,
// new children are appended to their owners' lists, and a save that cannot
// store answers false and loses nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db_testkit.h"
#include "dbonetomanymgr.h"
#include "lrbf.h"
#include "onetomanyfld.h"

namespace {

// A record set as the report engine derives it: it counts its hooks and
// keeps the affected RecIDs it sees during the save.
class cWatchLRBf : public cLRBf {
 public:
  std::vector<std::string> mHooks;
  std::vector<uint16_t> mAffected;
  uint16_t mWatch = kTasks;
  bool LRBf_Can_Save() override {
    mHooks.push_back("can");
    return true;
  }
  void LRBf_Before_Save() override { mHooks.push_back("before"); }
  void LRBf_Update_Rpts() override {
    mHooks.push_back("rpts");
    cVLT *ids = LRBf_Get_Affected_RecIDs(mWatch);
    for (int32_t i = 1; ids && i <= ids->mNumLines; ++i) {
      uint16_t r = 0;
      ids->VLT_Get_Line(i, &r);
      mAffected.push_back(r);
    }
    cLRBf::LRBf_Update_Rpts();
  }
  void LRBf_After_Save() override { mHooks.push_back("after"); }
};

cWatchLRBf *Watch_Set(cDB *aDB, uint16_t aBase) { return static_cast<cWatchLRBf *>(LRBf_Setup(new cWatchLRBf, aDB, aBase)); }

TEST(LRBfSave, NoChangesCallsNoHook) {
  cDB *db = Sample_DB();
  cWatchLRBf *set = Watch_Set(db, kNotes);
  set->LRBf_Set_BaseRec(1);
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_TRUE(set->mHooks.empty());
  ASSERT_TRUE(Put_Str(set, kTasks, kHours, "41"));
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(set->mHooks, (std::vector<std::string>{"can", "before", "rpts", "after"}));
  EXPECT_EQ(set->mAffected, (std::vector<uint16_t>{1})) << "the changed task";
  EXPECT_EQ(set->mAffVals, nullptr) << "the affected tables live only during the save";
  EXPECT_EQ(Get_Text(db, kTasks, kTasks, kHours, 1), "41");
  EXPECT_FALSE(set->LRBf_Is_Changed());
  Disp_Obj(set);
  Disp_Obj(db);
}

// A new note with a new task: the task is stored first and its RecID is in
// the note's Link field when the note is stored.
TEST(LRBfSave, NewLinkedRecordsAreStoredChildFirst) {
  cDB *db = Sample_DB();
  cWatchLRBf *set = Watch_Set(db, kNotes);
  set->LRBf_New_Rec(true);
  ASSERT_TRUE(Put_Str(set, kNotes, kNote, "new note"));
  ASSERT_TRUE(Put_Str(set, kTasks, kTitle, "new task"));
  ASSERT_TRUE(Put_Str(set, kTasks, kProject, "2"));
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(set->mBaseRecID, 4);
  EXPECT_EQ(db->DB_Get_FldVal_UShort(kNotes, kNotes, kTask, 4), 4);
  EXPECT_EQ(Get_Text(db, kNotes, kTasks, kTitle, 4), "new task");
  EXPECT_EQ(Get_Text(db, kNotes, kProjects, kName, 4), "Tunnel");
  EXPECT_EQ(set->mAffected, (std::vector<uint16_t>{4}));
  cRBf *tasks = set->LRBf_Get_RBf(kTasks);
  EXPECT_EQ(tasks->mExists, 1) << "states reset after the save";
  EXPECT_EQ(tasks->mKeptRecID, 4);
  EXPECT_EQ(Dangling_Links(db), 0);
  Disp_Obj(set);
  Disp_Obj(db);
}

// With keep-empty clear, a task whose dependent Link field was emptied is
// deleted, and with it the note that held nothing but its link to it.
TEST(LRBfSave, EmptyBuffersDelete) {
  for (bool keepEmpty : {false, true}) {
    cDB *db = Sample_DB();
    cLRBf *set = LRBf_Setup(new cLRBf, db, kTasks);
    set->mKeepEmpty = keepEmpty;
    set->LRBf_Set_BaseRec(1);
    ASSERT_TRUE(set->LRBf_Set_CurRec(kProjects, 0, true));
    EXPECT_TRUE(set->LRBf_Save_If_Changed());
    EXPECT_EQ(db->DB_Is_RecID_Free(kTasks, 1), !keepEmpty) << keepEmpty;
    EXPECT_EQ(db->DB_Is_RecID_Free(kNotes, 3), !keepEmpty);
    EXPECT_EQ(Get_Text(db, kNotes, kNotes, kNote, 1), "check rebar");
    EXPECT_EQ(Dangling_Links(db), 0);
    Disp_Obj(set);
    Disp_Obj(db);
  }
}

TEST(LRBfSave, DeletingThroughTheSet) {
  cDB *db = Sample_DB();
  cLRBf *set = LRBf_Setup(new cLRBf, db, kNotes);
  set->LRBf_Set_BaseRec(2);
  set->LRBf_Set_Delete(true);
  EXPECT_TRUE(set->LRBf_Get_RBf(kProjects)->RBf_Is_Changed(RBf_Rec_Changed)) << "every buffer marked as a whole";
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_TRUE(db->DB_Is_RecID_Free(kNotes, 2));
  EXPECT_TRUE(db->DB_Is_RecID_Free(kTasks, 2));
  EXPECT_TRUE(db->DB_Is_RecID_Free(kProjects, 1));
  EXPECT_TRUE(db->DB_Is_RecID_Free(kTasks, 1)) << "project 1's tasks went with it";
  EXPECT_EQ(set->mDelete, 0);
  Disp_Obj(set);

  set = LRBf_Setup(new cLRBf, db, kTasks);
  set->LRBf_Set_BaseRec(3);
  set->LRBf_Mark_Delete(true);
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_TRUE(db->DB_Is_RecID_Free(kTasks, 3));
  EXPECT_FALSE(db->DB_Is_RecID_Free(kProjects, 2)) << "a record only unlinked stays";
  Disp_Obj(set);
  EXPECT_EQ(Dangling_Links(db), 0);
  Disp_Obj(db);
}

// Note 3 holds only its link to task 1. Typing a text into it while the
// task loses its project deletes the task, and with it the stored note,
// which held nothing else; the note's buffer, saved next, brings the note
// back with the typed text instead of writing it into a freed record that
// the next new note would take over.
TEST(LRBfSave, ARecordDeletedByTheSameSaveKeepsWhatWasTypedIntoIt) {
  cDB *db = Sample_DB();
  cLRBf *set = LRBf_Setup(new cLRBf, db, kNotes);
  set->LRBf_Set_BaseRec(3);
  ASSERT_TRUE(Put_Str(set, kNotes, kNote, "typed"));
  ASSERT_TRUE(set->LRBf_Set_CurRec(kProjects, 0, true));
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_TRUE(db->DB_Is_RecID_Free(kTasks, 1)) << "the task without its project went";
  EXPECT_EQ(Get_Text(db, kNotes, kNotes, kNote, 1), "check rebar");
  ASSERT_NE(set->mBaseRecID, 0);
  EXPECT_FALSE(db->DB_Is_RecID_Free(kNotes, set->mBaseRecID)) << "the typed note is stored";
  EXPECT_EQ(Get_Text(db, kNotes, kNotes, kNote, set->mBaseRecID), "typed");
  EXPECT_EQ(db->DB_Get_NumRecs(kNotes), 3);
  EXPECT_EQ(Dangling_Links(db), 0);
  Disp_Obj(set);

  set = LRBf_Setup(new cLRBf, db, kNotes);
  set->LRBf_New_Rec(true);
  ASSERT_TRUE(Put_Str(set, kNotes, kTask, "2"));
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(Get_Text(db, kNotes, kNotes, kNote, set->mBaseRecID), "") << "a new note holds no one's text";
  Disp_Obj(set);
  Disp_Obj(db);
}

// A new task saved through a set that holds its project goes to the end
// of the project's one-to-many list.
TEST(LRBfSave, NewChildrenJoinTheirOwnersLists) {
  cDB *db = Sample_DB();
  cStr name("Work");
  cOneToManyFld *work = OneToManyFld_Finish_New(new cOneToManyFld, &name, true, true, kTasks);
  work = static_cast<cOneToManyFld *>(db->DB_Get_File(kProjects)->DBFile_Add_Fld(0, work, &name, true, true));
  work->OneToManyFld_Set_RecID(2, 0, 3);
  db->mOneToManyMgr = DBOneToManyMgr_Finish_New(new DBOneToManyMgr);
  DB_Get_OneToManyMgr(db)->DBOneToManyMgr_Add_Fld(work);
  cLRBf *set = LRBf_Setup(new cLRBf, db, kTasks);
  set->LRBf_New_Rec(true);
  ASSERT_TRUE(Put_Str(set, kTasks, kTitle, "Vent"));
  ASSERT_TRUE(set->LRBf_Set_CurRec(kProjects, 2, true));
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(work->OneToManyFld_Get_RecID(2, 1), 3);
  EXPECT_EQ(work->OneToManyFld_Get_RecID(2, 2), 4);
  Disp_Obj(set);
  Disp_Obj(db);
}

// Task 3, listed by project 2, loses its project and is deleted at the
// save: project 2 lists it no more, so the next new task, which takes its
// RecID, is not shown among project 2's tasks.
TEST(LRBfSave, ADeletedChildLeavesItsOwnersList) {
  cDB *db = Sample_DB();
  cStr name("Work");
  cOneToManyFld *work = OneToManyFld_Finish_New(new cOneToManyFld, &name, true, true, kTasks);
  work = static_cast<cOneToManyFld *>(db->DB_Get_File(kProjects)->DBFile_Add_Fld(0, work, &name, true, true));
  work->OneToManyFld_Set_RecID(1, 0, 1);
  work->OneToManyFld_Set_RecID(1, 0, 2);
  work->OneToManyFld_Set_RecID(2, 0, 3);
  db->mOneToManyMgr = DBOneToManyMgr_Finish_New(new DBOneToManyMgr);
  DB_Get_OneToManyMgr(db)->DBOneToManyMgr_Add_Fld(work);
  cLRBf *set = LRBf_Setup(new cLRBf, db, kTasks);
  set->LRBf_Set_BaseRec(3);
  ASSERT_TRUE(set->LRBf_Set_CurRec(kProjects, 0, true));
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  ASSERT_TRUE(db->DB_Is_RecID_Free(kTasks, 3));
  EXPECT_EQ(work->OneToManyFld_Get_RecID(2, 1), 0) << "project 2 lists no task";
  Disp_Obj(set);

  set = LRBf_Setup(new cLRBf, db, kTasks);
  set->LRBf_New_Rec(true);
  ASSERT_TRUE(Put_Str(set, kTasks, kTitle, "Vent"));
  ASSERT_TRUE(set->LRBf_Set_CurRec(kProjects, 1, true));
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(set->mBaseRecID, 3);
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 3), 3);
  EXPECT_EQ(work->OneToManyFld_Get_RecID(2, 1), 0) << "the new task is project 1's alone";
  Disp_Obj(set);
  Disp_Obj(db);
}

// No RecID left for the new task: the save answers false with error 600,
// nothing of the note is stored, and every buffer keeps its changes.
TEST(LRBfSave, FullFileAnswersFalseAndLosesNothing) {
  cDB *db = Sample_DB();
  Fill_File(db, kTasks);
  cDBFile *tasks = db->DB_Get_File(kTasks);
  cLRBf *set = LRBf_Setup(new cLRBf, db, kNotes);
  set->mKeepState = 1;
  set->LRBf_New_Rec(true);
  ASSERT_TRUE(Put_Str(set, kNotes, kNote, "kept"));
  ASSERT_TRUE(Put_Str(set, kTasks, kTitle, "no room"));
  ASSERT_TRUE(set->LRBf_Set_CurRec(kProjects, 1, true));
  EXPECT_FALSE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(set->mErr, ErrNoFreeID);
  EXPECT_EQ(db->DB_Get_NumRecs(kNotes), 3) << "the note waits for its task";
  EXPECT_TRUE(set->LRBf_Get_RBf(kTasks)->RBf_Is_Changed(kTitle));
  EXPECT_TRUE(set->LRBf_Get_RBf(kNotes)->RBf_Is_Changed(kNote));
  tasks->DBFile_Free_RecID(500);
  EXPECT_TRUE(set->LRBf_Save_If_Changed()) << "saved once there is room";
  EXPECT_EQ(db->DB_Get_FldVal_UShort(kNotes, kNotes, kTask, set->mBaseRecID), 500);
  Disp_Obj(set);
  Disp_Obj(db);
}

}  // namespace
