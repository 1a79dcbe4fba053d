// Record buffers and record sets over the sample database (Notes -> Tasks ->
// Projects): selecting records along Link fields, values of every width,
// recalculation of a linked file's chain after a put, new records with
// their defaults, object values owned by the buffers, and the streams of a
// buffer and a record set, whole and truncated.
#include <gtest/gtest.h>

#include <string>

#include "db_testkit.h"
#include "dbcalcmgr.h"
#include "dfltval.h"
#include "fldobj.h"
#include "lrbf.h"

namespace {

cLRBf *New_Set(cDB *aDB, uint16_t aBase) { return LRBf_Setup(new cLRBf, aDB, aBase); }

std::string Set_Text(cLRBf *aSet, uint16_t aFileID, uint16_t aFldID) {
  cStr s;
  aSet->LRBf_Get_FldVal_Str(aFileID, aFldID, &s, nullptr);
  return Text_Of(s);
}

TEST(LRBf, SelectingRecordsFollowsTheLinks) {
  cDB *db = Sample_DB();
  cLRBf *set = New_Set(db, kNotes);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->LRBf_Num_Files(), 3);
  EXPECT_EQ(set->LRBf_FileID_At(1), kNotes);
  EXPECT_EQ(set->LRBf_FileID_At(2), kTasks);
  EXPECT_EQ(set->LRBf_FileID_At(3), kProjects);
  EXPECT_EQ(set->LRBf_Get_RBf(kTasks)->mParentFldID, kTask);
  EXPECT_EQ(set->LRBf_Get_RBf(kProjects)->mParentFileID, kTasks);
  EXPECT_EQ(set->LRBf_Get_RBf(kNotes)->mParentFileID, 0);

  set->LRBf_Set_BaseRec(2);
  EXPECT_EQ(set->mBaseRecID, 2);
  EXPECT_EQ(Set_Text(set, kNotes, kNote), "pour Friday");
  EXPECT_EQ(Set_Text(set, kTasks, kTitle), "Deck");
  EXPECT_EQ(Set_Text(set, kProjects, kName), "Bridge");
  EXPECT_FALSE(set->LRBf_Get_RBf(kNotes)->RBf_Has_Changes());

  EXPECT_TRUE(set->LRBf_Set_CurRec(kTasks, 3, true));
  EXPECT_EQ(set->LRBf_Get_RBf(kNotes)->RBf_Get_RecID(kTask), 3);
  EXPECT_TRUE(set->LRBf_Get_RBf(kNotes)->RBf_Is_Changed(kTask));
  EXPECT_EQ(Set_Text(set, kProjects, kName), "Tunnel");

  EXPECT_FALSE(Put_Str(set, kNotes, kTask, "9")) << "no task 9";
  EXPECT_TRUE(Put_Str(set, kNotes, kTask, "1"));
  EXPECT_EQ(Set_Text(set, kTasks, kTitle), "Piers");

  EXPECT_TRUE(set->LRBf_Set_CurRec(kTasks, 0, true));
  EXPECT_TRUE(set->LRBf_Is_Nil(kNotes, kTask));
  EXPECT_EQ(Set_Text(set, kTasks, kTitle), "");
  EXPECT_EQ(Set_Text(set, kProjects, kName), "");
  EXPECT_EQ(Get_Text(db, kNotes, kNotes, kTask, 2), "2") << "nothing is stored before a save";
  Disp_Obj(set);

  cLRBf *projects = New_Set(db, kProjects);
  EXPECT_EQ(projects->LRBf_Num_Files(), 1);
  EXPECT_TRUE(Put_Str(projects, kTasks, kTitle, "x")) << "a file outside the set ignores puts";
  EXPECT_EQ(projects->LRBf_Get_RBf(kTasks), nullptr);
  Disp_Obj(projects);
  Disp_Obj(db);
}

// Notes gets a second Link field to Tasks. The set shows the task of the
// first; a task typed into the second lands in the second and leaves the
// first, and the task the set shows, as they were.
TEST(LRBf, ASecondLinkToTheSameFileTakesWhatIsTypedIntoIt) {
  cDB *db = Sample_DB();
  cLinkFld *also = Add_Link(db, kNotes, "Also", kTasks, false);
  ASSERT_NE(also, nullptr);
  cLRBf *set = New_Set(db, kNotes);
  ASSERT_EQ(set->LRBf_Get_RBf(kTasks)->mParentFldID, kTask);
  set->LRBf_Set_BaseRec(1);
  EXPECT_FALSE(Put_Str(set, kNotes, also->mFldID, "9")) << "no task 9";
  ASSERT_TRUE(Put_Str(set, kNotes, also->mFldID, "3"));
  EXPECT_EQ(set->LRBf_Get_RBf(kNotes)->RBf_Get_RecID(also->mFldID), 3);
  EXPECT_EQ(set->LRBf_Get_RBf(kNotes)->RBf_Get_RecID(kTask), 1);
  EXPECT_EQ(Set_Text(set, kTasks, kTitle), "Piers");
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(Get_Text(db, kNotes, kNotes, also->mFldID, 1), "3");
  EXPECT_EQ(Get_Text(db, kNotes, kNotes, kTask, 1), "1");
  Disp_Obj(set);
  Disp_Obj(db);
}

// A chain of calculated fields in Tasks, put through a set based on Notes:
// the linked file's own chain is recomputed in order in the buffer.
TEST(LRBf, PutsRecalculateTheLinkedFilesChain) {
  cDB *db = Sample_DB();
  cCalculationFld *c = Add_Calc(db, kTasks, "C", nullptr);   // the highest use gets the lowest FldID
  cCalculationFld *a = Add_Calc(db, kTasks, "A", "[Hours] * 2");
  cCalculationFld *b = Add_Calc(db, kTasks, "B", "[A] + 1");
  ASSERT_EQ(Set_Formula(db, c, "[B] * 10 + [Hours]"), 0);
  cLRBf *set = New_Set(db, kNotes);
  set->LRBf_Set_BaseRec(1);
  EXPECT_EQ(Set_Text(set, kTasks, c->mFldID), "850.00");
  ASSERT_TRUE(Put_Str(set, kTasks, kHours, "5"));
  EXPECT_EQ(Set_Text(set, kTasks, a->mFldID), "10.00");
  EXPECT_EQ(Set_Text(set, kTasks, b->mFldID), "11.00");
  EXPECT_EQ(Set_Text(set, kTasks, c->mFldID), "115.00");
  cRBf *tasks = set->LRBf_Get_RBf(kTasks);
  for (cCalculationFld *f : {a, b, c}) EXPECT_TRUE(tasks->RBf_Is_Changed(f->mFldID));
  EXPECT_EQ(Get_Text(db, kTasks, kTasks, c->mFldID, 1), "850.00") << "the stored value waits for the save";

  tasks->RBf_Clear_Changed();
  ASSERT_TRUE(Put_Str(set, kTasks, kTitle, "Piles"));
  EXPECT_EQ(tasks->mChanged->mNumLines, 1) << "Title is used by no formula";

  // A formula that cannot be evaluated any more gets the blank value.
  db->DB_Delete_Fld(kTasks, a->mFldID, false, 0);
  ASSERT_TRUE(Put_Str(set, kTasks, kHours, "7"));
  EXPECT_EQ(Set_Text(set, kTasks, b->mFldID), "");
  EXPECT_EQ(set->LRBf_Get_FldValRef(kTasks, b->mFldID, false).mLen, 0);
  Disp_Obj(set);
  Disp_Obj(db);
}

TEST(LRBf, ValuesOfEveryWidth) {
  cDB *db = Sample_DB();
  cFld *when = Add_Fld(db, kProjects, FldType_Date, "When");
  cFld *at = Add_Fld(db, kProjects, FldType_Time, "At");
  cCalculationFld *tag = Add_Calc(db, kProjects, "Tag", ("\"" + std::string(300, 'q') + "\" + [Name]").c_str());
  cLRBf *set = New_Set(db, kProjects);
  set->LRBf_Set_BaseRec(1);
  EXPECT_EQ(set->LRBf_Get_FldValRef(kProjects, tag->mFldID, false).mLen, 510) << "255 characters";
  ASSERT_TRUE(set->LRBf_Put_Double(kProjects, kBudget, 5e-32));
  EXPECT_EQ(set->LRBf_Get_FldValRef(kProjects, kBudget, true).mLen, 0);
  ASSERT_TRUE(set->LRBf_Put_Double(kProjects, kBudget, 0));
  EXPECT_EQ(set->LRBf_Get_Double(kProjects, kBudget), 0);
  EXPECT_EQ(Set_Text(set, kProjects, kBudget), "0.00");
  set->LRBf_Put_DateTime(kProjects, when->mFldID, at->mFldID, 4000, 75);
  DateTime dt;
  set->LRBf_Get_DateTime(kProjects, when->mFldID, at->mFldID, &dt);
  EXPECT_EQ(dt.mDay, 4000);
  EXPECT_EQ(dt.mMins, 75);
  set->LRBf_Put_Date(kProjects, when->mFldID, NilLong);
  set->LRBf_Put_Short(kProjects, at->mFldID, NilShort);
  EXPECT_TRUE(set->LRBf_Is_Nil(kProjects, when->mFldID));
  EXPECT_EQ(set->LRBf_Get_FldValRef(kProjects, at->mFldID, false).mLen, 2) << "the field's own nil, not the empty reference";
  EXPECT_EQ(set->LRBf_Get_FldValRef(kProjects, at->mFldID, true).mLen, 0);
  EXPECT_EQ(set->LRBf_Get_Long(kNotes, 1), NilLong) << "outside the set";

  cRBf *rbf = set->LRBf_Get_RBf(kProjects);
  const uint8_t three[3] = {1, 2, 3};
  rbf->RBf_Put_FldValRef(kName, FldValRef_Make(nullptr, 0, three, 3));
  FldValRef back = rbf->RBf_Get_FldValRef(kName, false);
  ASSERT_EQ(back.mLen, 4) << "odd lengths are padded";
  EXPECT_EQ(FldValRef_Get_Ptr(back)[3], 0);
  Disp_Obj(set);
  Disp_Obj(db);
}

// New records: without the only-base flag every buffer keeps its values as a
// new record and takes the defaults over them; with it the other files are
// emptied and unlinked.
TEST(LRBf, NewRecordsAndDefaults) {
  cDB *db = Sample_DB();
  cDBDflVal *dflt = DBDflVal_New(new cDBDflVal);
  cStr text("todo");
  DBDflVal_Set_Kind(dflt, DfltVal_Text, FldType_Text);
  DBDflVal_Set_Text(dflt, &text);
  db->DB_Get_Fld(kTasks, kTitle)->Fld_Set_DfltVal(dflt, true);
  cCalculationFld *len = Add_Calc(db, kTasks, "Len", "NumChars([Title])");

  cLRBf *set = New_Set(db, kNotes);
  set->LRBf_Set_BaseRec(1);
  set->LRBf_New_Rec(false);
  cRBf *notes = set->LRBf_Get_RBf(kNotes), *tasks = set->LRBf_Get_RBf(kTasks);
  EXPECT_EQ(set->mBaseRecID, 0);
  EXPECT_EQ(notes->mRecID, 0);
  EXPECT_EQ(notes->mExists, 0);
  EXPECT_EQ(Set_Text(set, kNotes, kNote), "check rebar");
  EXPECT_TRUE(notes->RBf_Is_Changed(kNote));
  EXPECT_EQ(Set_Text(set, kTasks, kTitle), "todo") << "the default over the kept value";
  EXPECT_EQ(Set_Text(set, kTasks, len->mFldID), "4.00") << "recomputed after the defaults";

  set->LRBf_Set_BaseRec(1);
  set->LRBf_New_Rec(true);
  EXPECT_TRUE(set->LRBf_Is_Nil(kNotes, kTask));
  EXPECT_EQ(tasks->mRecID, 0);
  EXPECT_EQ(Set_Text(set, kProjects, kName), "");
  EXPECT_EQ(Set_Text(set, kNotes, kNote), "check rebar");
  Disp_Obj(set);
  Disp_Obj(db);
}

// A new task made for a stored project, as a report's linked column makes
// it: the defaults go into the new task, never into the project, whose
// empty Budget stays empty.
TEST(LRBf, DefaultsOfANewRecordLeaveTheStoredRecordsItLinksTo) {
  cDB *db = Sample_DB();
  cFld *tag = Add_Fld(db, kTasks, FldType_Text, "Tag");
  for (cFld *fld : {db->DB_Get_Fld(kProjects, kBudget), tag}) {
    cDBDflVal *dflt = DBDflVal_New(new cDBDflVal);
    cStr text("99");
    DBDflVal_Set_Kind(dflt, DfltVal_Text, FldType_Text);
    DBDflVal_Set_Text(dflt, &text);
    fld->Fld_Set_DfltVal(dflt, true);
  }
  uint16_t shed = New_Rec(db, kProjects);
  Put_Text(db, kProjects, kName, shed, "Shed");
  cLRBf *set = New_Set(db, kTasks);
  set->LRBf_Set_BaseRec(0);
  ASSERT_TRUE(Put_Str(set, kTasks, kTitle, "Vent"));
  ASSERT_TRUE(set->LRBf_Set_CurRec(kProjects, shed, true));
  set->LRBf_Apply_DfltVals(false, 0);
  EXPECT_EQ(Set_Text(set, kTasks, tag->mFldID), "99");
  EXPECT_EQ(Set_Text(set, kProjects, kBudget), "") << "the stored project takes no default";
  EXPECT_TRUE(set->LRBf_Save_If_Changed());
  EXPECT_EQ(Get_Text(db, kTasks, kTasks, tag->mFldID, set->mBaseRecID), "99");
  EXPECT_EQ(Get_Text(db, kTasks, kTasks, kProject, set->mBaseRecID), std::to_string(shed));
  EXPECT_EQ(Get_Text(db, kProjects, kProjects, kBudget, shed), "");
  Disp_Obj(set);
  Disp_Obj(db);
}

TEST(RBf, StatesAndSavingARecord) {
  cDB *db = Sample_DB();
  cRBf *rbf = RBf_Setup(new cRBf, db, kTasks, 0, 0);
  rbf->RBf_Load(2);
  EXPECT_EQ(rbf->mExists, 1);
  rbf->mDeleted = 1;
  rbf->RBf_Clear();
  EXPECT_EQ(rbf->mDeleted, 1) << "Clear keeps the deleted flag";
  rbf->RBf_New();
  EXPECT_EQ(rbf->mDeleted, 0) << "New clears it";

  struct { uint16_t mProposed; uint16_t mWant; } cases[] = {{2, 4}, {7, 7}, {0, 4}};
  for (auto &c : cases) {
    cDB *d = Sample_DB();
    cRBf *b = RBf_Setup(new cRBf, d, kTasks, 0, 0);
    Put_Text(d, kTasks, kTitle, 1, "keep");
    b->RBf_Load(1);
    b->RBf_New();
    b->mRecID = c.mProposed;
    ASSERT_EQ(b->RBf_Save(), 0);
    EXPECT_EQ(b->mRecID, c.mWant) << c.mProposed;
    EXPECT_FALSE(d->DB_Is_RecID_Free(kTasks, c.mWant));
    EXPECT_EQ(Get_Text(d, kTasks, kTasks, kTitle, c.mWant), "keep");
    Disp_Obj(b);
    Disp_Obj(d);
  }

  rbf->RBf_Load(1);
  rbf->RBf_Set_Rec_Changed();
  Snapshot before = Snapshot_Of(db);
  EXPECT_EQ(rbf->RBf_Save(), 0);
  EXPECT_EQ(Snapshot_Of(db), before) << "changed as a whole stores no value";
  rbf->RBf_Clear();
  rbf->RBf_Set_Rec_Changed();
  EXPECT_EQ(rbf->RBf_Save(), 0);
  EXPECT_EQ(rbf->mRecID, 4) << "a new record gets its RecID";
  Disp_Obj(rbf);
  Disp_Obj(db);
}

// A file whose 65,535 RecIDs are all in use refuses a new record with
// error 600 and stores nothing.
TEST(RBf, NoRecIDLeftRefusesTheRecord) {
  cDB *db = Sample_DB();
  Fill_File(db, kNotes);
  cRBf *rbf = RBf_Setup(new cRBf, db, kNotes, 0, 0);
  rbf->RBf_New();
  cStr text("lost?");
  FldValRef ref;
  db->DB_Get_Fld(kNotes, kNote)->Fld_Str_To_Val(&text, nullptr, &ref);
  rbf->RBf_Put_FldValRef(kNote, ref);
  rbf->RBf_Set_Changed(kNote);
  EXPECT_EQ(rbf->RBf_Save(), ErrNoFreeID);
  EXPECT_EQ(rbf->mRecID, 0);
  EXPECT_TRUE(rbf->RBf_Has_Changes());
  Disp_Obj(rbf);
  Disp_Obj(db);
}

// The buffers own clones of stored objects; saving stores a copy.
TEST(LRBf, ObjectValuesAreTheBuffersOwn) {
  cDB *db = Sample_DB();
  cObjectFld *web = Add_Web(db, "site");
  cObj *stored = web->ObjectFld_Get_Obj(1);
  cLRBf *set = New_Set(db, kProjects);
  set->LRBf_Set_BaseRec(1);
  cObj *held = FldValRef_Get_Obj(set->LRBf_Get_FldValRef(kProjects, web->mFldID, true));
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, stored);
  EXPECT_EQ(Set_Text(set, kProjects, web->mFldID), "site");
  cObj *copy = set->LRBf_Get_FldObj(kProjects, web->mFldID);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, held);
  Disp_Obj(copy);
  cObj *link = HyperlinkFld_Get_Link(static_cast<cHyperlinkFld *>(web), set, kProjects, web->mFldID, false);
  ASSERT_NE(link, nullptr);
  Disp_Obj(link);
  ASSERT_TRUE(Put_Str(set, kProjects, web->mFldID, "other"));
  cRBf *rbf = set->LRBf_Get_RBf(kProjects);
  ASSERT_EQ(rbf->RBf_Save(), 0);
  EXPECT_NE(web->ObjectFld_Get_Obj(1), FldValRef_Get_Obj(set->LRBf_Get_FldValRef(kProjects, web->mFldID, true)));
  EXPECT_EQ(Get_Text(db, kProjects, kProjects, web->mFldID, 1), "other");
  Disp_Obj(set);
  Disp_Obj(db);
}

// A computed field stores no bytes for a buffer to copy: a record set shows
// a Reverse Link's value as the field computes it, however many records
// link to the one shown, and saving the record stores nothing for it.
TEST(LRBf, AReverseLinkIsShownAsItComputes) {
  cDB *db = Sample_DB();
  auto *rev = static_cast<cRevLinkFld *>(Add_Fld(db, kProjects, FldType_RevLink, "Tasks"));
  ASSERT_NE(rev, nullptr);
  rev->RevLinkFld_Set_Source(db->DB_Get_File(kProjects)->mLByTbl, kTasks, kTitle);
  for (int i = 0; i < 300; ++i) Put_Link(db, kTasks, kProject, New_Rec(db, kTasks), 1);
  cLRBf *set = New_Set(db, kProjects);
  set->LRBf_Set_BaseRec(1);
  EXPECT_EQ(Set_Text(set, kProjects, kName), "Bridge");
  EXPECT_EQ(Set_Text(set, kProjects, rev->mFldID), "302");
  cRBf *rbf = set->LRBf_Get_RBf(kProjects);
  ASSERT_NE(rbf, nullptr);
  rbf->RBf_Set_Rec_Changed();
  Snapshot before = Snapshot_Of(db);
  EXPECT_EQ(rbf->RBf_Save(), 0);
  EXPECT_EQ(Snapshot_Of(db), before);
  Disp_Obj(set);
  Disp_Obj(db);
}

// A record set as subclasses write it: every buffer with its values and
// objects; a set of the same database reads it back. Every truncation
// fails cleanly.
TEST(LRBf, StreamRoundTripAndTruncation) {
  cDB *db = Sample_DB();
  cObjectFld *web = Add_Web(db, "site");
  cLRBf *set = New_Set(db, kNotes);
  set->LRBf_Set_BaseRec(1);
  Put_Str(set, kTasks, kHours, "9");
  set->mKeepEmpty = 1;
  Bytes bytes = Stream_Of(set);
  auto read = [&](const Bytes &aBytes) {
    cLRBf *into = new cLRBf;
    into->mDB = db;
    cMemRWBf *buf = Reader_Of(aBytes);
    cLRBf *back = static_cast<cLRBf *>(buf->RWBf_Get_Obj(into));
    Disp_Obj(buf);
    return back;
  };
  DocState doc;
  cLRBf *back = read(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mBaseRecID, 1);
  EXPECT_EQ(back->mKeepEmpty, 1);
  EXPECT_EQ(Set_Text(back, kTasks, kHours), "9");
  EXPECT_TRUE(back->LRBf_Get_RBf(kTasks)->RBf_Is_Changed(kHours));
  EXPECT_EQ(Set_Text(back, kProjects, web->mFldID), "site");
  EXPECT_EQ(Stream_Of(back), bytes);
  Disp_Obj(back);
  for (size_t n = 0; n < bytes.size(); ++n) EXPECT_EQ(read(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n))), nullptr) << n;
  Disp_Obj(set);
  Disp_Obj(db);
}

}  // namespace
