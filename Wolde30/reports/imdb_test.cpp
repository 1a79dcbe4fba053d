// The application's database: a small document pinned by golden bytes in
// both byte orders, every version of the database's own fields, truncation
// and flipped bytes over whole documents, the current-date rule, the
// alignment table, full names, the deletes that cascade through special
// fields, and the makers by tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "applists.h"
#include "dbonetomanymgr.h"
#include "onetomanybftbl.h"
#include "formctrl.h"
#include "formmgr.h"
#include "qorform.h"
#include "tablectrl.h"
#include "imdb_testkit.h"
#include "imfld_testkit.h"
#include "imsrpt.h"
#include "rpt_testkit.h"

namespace {

int16_t Align_Of(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  int16_t code = 0;
  IMDB_Get_FldAlign(aDB, aFileID, aFldID, &code);
  return code;
}

TEST(IMDBDocGolden, BothByteOrders) {
  cIMDB *made = IMDoc_Golden_DB();
  cPassword *pw = IMDoc_Golden_Password();
  ErrCd err = -9;
  Bytes little = IMDoc_Of(made, pw, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(little, IMDoc_Golden(false)) << First_Diff(little, IMDoc_Golden(false));
  Snapshot want = Snapshot_Of(made);
  Disp_Obj(made);
  Disp_Obj(pw);

  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big" : "little");
    cPassword *back = nullptr;
    cIMDB *db = IMDB_Of_Doc(IMDoc_Golden(big), &err, &back);
    ASSERT_EQ(err, 0);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(wSwap, 0) << "the reader restores the defaults";
    EXPECT_EQ(db->mType, IMDB_Type);
    EXPECT_EQ(Snapshot_Of(db), want);
    EXPECT_EQ(db->mCurDay, IMDoc_Test_Day);
    EXPECT_EQ(db->mCurMins, IMDoc_Test_Mins);
    EXPECT_EQ(db->mUpdtInterval, NilShort);
    EXPECT_EQ(db->mWrkCal->mDays[7].mMins, 480);
    EXPECT_EQ(db->mWrkCal->mTypWeekMins, 2880);
    uint16_t f = 0, d = 0;
    EXPECT_TRUE(IMDB_Get_RecName_Fld(db, &f, &d));
    EXPECT_EQ(Align_Of(db, 1, 1), -1);
    EXPECT_NE(db->mFormMgr, nullptr);
    cStr abc("abc");
    EXPECT_TRUE(Password_Matches(back, &abc));
    EXPECT_EQ(back->mAccess, PwAccess_ReadWrite);
    EXPECT_EQ(IMDoc_Of(db, back), little) << "converted to this machine's order on save";
    Disp_Obj(back);
    Disp_Obj(db);
  }
}

// Each older version reads what it holds and gets the defaults for the
// rest; written again it is the current version.
TEST(IMDBDocGolden, EveryVersion) {
  for (uint16_t vers = 1; vers <= IMDB_Version; ++vers)
    for (bool big : {false, true}) {
      SCOPED_TRACE(testing::Message() << "version " << vers << (big ? " big" : " little"));
      DateTime before = DateTime_Get_Now();
      ErrCd err = -9;
      cIMDB *db = IMDB_Of_Doc(IMDoc_Golden(big, vers), &err);
      ASSERT_EQ(err, 0);
      ASSERT_NE(db, nullptr);
      EXPECT_EQ(db->mWrkCal->mDays[7].mMins, vers > 2 ? 480 : 0) << "Saturday of the stored calendar";
      if (vers > 1) {
        EXPECT_EQ(db->mCurDay, IMDoc_Test_Day);
        EXPECT_EQ(db->mUpdtInterval, NilShort);
      } else {
        EXPECT_GE(db->mCurDay, before.mDay) << "the clock's now";
        EXPECT_EQ(db->mUpdtInterval, IMDB_Dflt_Interval);
      }
      EXPECT_EQ(db->mRecNameFldID, vers > 3 ? 1 : 0);
      EXPECT_EQ(db->mFldAlignTbl != nullptr, vers > 3);
      ASSERT_NE(db->mFormMgr, nullptr) << "an empty form manager for every version";
      Bytes again = IMDoc_Of(db);
      cIMDB *back = IMDB_Of_Doc(again, &err);
      ASSERT_NE(back, nullptr) << err;
      EXPECT_EQ(back->mVersion, IMDB_Version);
      EXPECT_EQ(IMDoc_Of(back), again);
      if (vers == IMDB_Version) {
        cPassword *pw = IMDoc_Golden_Password();
        EXPECT_EQ(IMDoc_Of(db, pw), IMDoc_Golden(false));
        Disp_Obj(pw);
      }
      Disp_Obj(back);
      Disp_Obj(db);
    }
}

TEST(IMDBDocGolden, NewerVersionAndForeignRootRefused) {
  Bytes doc = IMDoc_Golden(false);
  // the version word follows the command table: patch it to 6
  Bytes own;
  {
    DocBytes d(false);
    Put_IMDB_Own(d, IMDB_Version);
    own = d.mB;
  }
  auto at = std::search(doc.begin(), doc.end(), own.begin(), own.end());
  ASSERT_NE(at, doc.end());
  *at = 6;
  ErrCd err = 0;
  EXPECT_EQ(IMDB_Of_Doc(doc, &err), nullptr);
  EXPECT_EQ(err, DocHdr_Err_Newer);

  // A document whose root is the framework's database is not the program's.
  cDB *plain = DB_Init_New(new cDB, nullptr, nullptr);
  Bytes framework = IMDoc_Of(plain);
  Disp_Obj(plain);
  EXPECT_EQ(IMDB_Of_Doc(framework, &err), nullptr);
  EXPECT_EQ(err, Doc_Err_Not_Doc);
}

// A document whose record server gives a free ID above its last one is
// refused whole, in both byte orders: its next new record would fill the
// gap one ID at a time.
TEST(IMDBDocGolden, UnsoundRecordServerRefused) {
  for (bool big : {false, true}) {
    DocBytes sound(big), bad(big);
    sound.IDs(2);
    bad.Key(32).U32(2).U32(0).U32(1).U32(0).Table(2, {7});
    Bytes doc = IMDoc_Golden(big);
    auto at = std::search(doc.begin(), doc.end(), sound.mB.begin(), sound.mB.end());
    ASSERT_NE(at, doc.end()) << big;
    ASSERT_EQ(std::search(at + 1, doc.end(), sound.mB.begin(), sound.mB.end()), doc.end()) << "one record server";
    at = doc.erase(at, at + static_cast<long>(sound.mB.size()));
    doc.insert(at, bad.mB.begin(), bad.mB.end());
    ErrCd err = 0;
    cIMDB *db = IMDB_Of_Doc(doc, &err);
    EXPECT_EQ(db, nullptr) << big;
    EXPECT_NE(err, 0) << big;
    Disp_Obj(db);
  }
}

// Every prefix of a document fails cleanly; every byte flipped either fails
// cleanly or reads a database that can be written again.
TEST(IMDBDocGolden, TruncatedAndFlipped) {
  for (bool big : {false, true}) {
    Bytes doc = IMDoc_Golden(big);
    for (size_t n = 0; n < doc.size(); ++n) {
      ErrCd err = 0;
      cIMDB *db = IMDB_Of_Doc(Bytes(doc.begin(), doc.begin() + static_cast<long>(n)), &err);
      EXPECT_EQ(db, nullptr) << n;
      EXPECT_NE(err, 0) << n;
      Disp_Obj(db);
      EXPECT_EQ(wSwap, 0);
    }
    for (size_t i = 0; i < doc.size(); ++i) {
      Bytes bad = doc;
      bad[i] ^= 0xFF;
      ErrCd err = 0;
      cIMDB *db = IMDB_Of_Doc(bad, &err);
      EXPECT_EQ(db == nullptr, err != 0) << i;
      if (db) {
        IMDoc_Of(db, nullptr, &err);
        EXPECT_EQ(err, 0) << i;
      }
      Disp_Obj(db);
    }
  }
}

// ---- current date ----------------------------------------------------------------------

TEST(IMDBCurDate, FollowsTheClockByTheInterval) {
  struct Case {
    int16_t mInterval;
    int32_t mDayStep;
    int16_t mMinStep;
    bool mMoves;
  } cases[] = {
      {60, 0, 30, false}, {60, 0, 59, false}, {60, 0, 60, true}, {60, 1, -600, true},
      {60, 0, -1, true},  {60, 0, 0, false},  {NilShort, 0, 1, true}, {NilShort, 0, 0, false},
      {NilShort, -3, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.mInterval << " " << c.mDayStep << " " << c.mMinStep);
    cIMDB *db = IMDB_New(nullptr, nullptr);
    db->mCurDay = 16000;
    db->mCurMins = 600;
    db->mUpdtInterval = c.mInterval;
    IMDB_Set_CurDate(db, 16000 + c.mDayStep, static_cast<int16_t>(600 + c.mMinStep));
    EXPECT_EQ(db->mCurDay != 16000 || db->mCurMins != 600, c.mMoves);
    if (c.mMoves) {
      EXPECT_EQ(db->mCurDay, 16000 + c.mDayStep);
      EXPECT_EQ(db->mCurMins, 600 + c.mMinStep);
    }
    Disp_Obj(db);
  }
}

TEST(IMDBCurDate, FixedDateIgnoresTheClockAndReportsFollow) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  db->mCurDay = 15000;
  db->mCurMins = 0;
  db->mUpdtInterval = NilShort;
  IMDB_Update_CurDate_Now(db);
  EXPECT_EQ(db->mCurDay, 15000) << "a fixed date never follows the clock";
  db->mUpdtInterval = 60;
  IMDB_Update_CurDate_Now(db);
  EXPECT_EQ(db->mCurDay, DateTime_Get_Now().mDay);

  // A submittal log recomputes with the date: every report is marked.
  cStr name("Log");
  ASSERT_NE(IMDB_Add_Special_Fld(db, 1, IMFldType_SubLog, &name), nullptr);
  cIMSRpt *a = static_cast<cIMSRpt *>(db->DB_New_Rpt(new cIMSRpt, nullptr, 1, 0));
  cIMSRpt *b = static_cast<cIMSRpt *>(db->DB_New_Rpt(new cIMSRpt, nullptr, 1, 0));
  ASSERT_TRUE(a && b);
  a->GenFlags = b->GenFlags = 0;
  IMDB_Set_CurDate(db, 15500, 60);
  EXPECT_EQ(a->CurDate.mDay, 15500);
  EXPECT_EQ(b->CurDate.mMins, 60);
  EXPECT_TRUE(a->GenFlags & NeedsGen);
  EXPECT_TRUE(b->GenFlags & NeedsGen);
  Disp_Obj(db);
}

// The tables the database owns of the forms and reports above it: the
// program's makers fill both; without them nothing crashes: a database is
// refused for want of its form manager, and the reports are not told.
TEST(IMDBParts, WithoutTheFeaturesTables) {
  const IMDBFormHooks forms = IMDB_Get_Forms();
  const IMDBRptHooks rpts = IMDB_Get_Rpts();
  ASSERT_TRUE(forms.mNew_Mgr && forms.mPut_Mgr && forms.mGet_Mgr && forms.mFld_Deleted);
  ASSERT_TRUE(rpts.mSet_CurDate && rpts.mDrop_Freed_Lines && rpts.mSet_Dirty);

  IMDB_Install_Forms(IMDBFormHooks{});
  EXPECT_EQ(IMDB_New(nullptr, nullptr), nullptr) << "no form manager, no database";
  IMDB_Install_Forms(forms);

  cIMDB *db = IMDB_New(nullptr, nullptr);
  ASSERT_NE(db, nullptr);
  cStr main("Main File");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  cIMSRpt *rpt = static_cast<cIMSRpt *>(db->DB_New_Rpt(new cIMSRpt, nullptr, 1, 0));
  ASSERT_NE(rpt, nullptr);
  rpt->GenFlags = 0;
  IMDB_Install_Rpts(IMDBRptHooks{});
  IMDB_Set_CurDate(db, 15500, 60);
  IMDB_Set_Rpts_Dirty(db, 0, true);
  EXPECT_NE(rpt->CurDate.mDay, 15500);
  EXPECT_FALSE(rpt->GenFlags & NeedsGen);
  IMDB_Install_Rpts(rpts);
  IMDB_Set_Rpts_Dirty(db, 0, true);
  EXPECT_TRUE(rpt->GenFlags & NeedsGen);

  IMDB_Install_Forms(IMDBFormHooks{});
  EXPECT_EQ(IMDB_Put_FormMgr(db, nullptr), ErrStream);
  EXPECT_EQ(IMDB_Get_FormMgr(db, nullptr), ErrStream);
  IMDB_Forms_Fld_Deleted(db, 1, 1);
  IMDB_Install_Forms(forms);
  Disp_Obj(db);
}

// ---- record name, alignments, names ---------------------------------------------------------

TEST(IMDBFlds, AlignmentTableKeepsOnlyDifferences) {
  cIMDB *db = IMDoc_Golden_DB();
  Add_Fld(db, 1, FldType_Text, "t");
  Add_Fld(db, 1, FldType_Number, "x");
  int16_t dflt3 = db->DB_Get_Fld(1, 3)->Fld_Get_Align();
  EXPECT_TRUE(IMDB_Set_FldAlign(db, 1, 3, static_cast<int16_t>(dflt3 == 0 ? 1 : 0)));
  EXPECT_TRUE(IMDB_Set_FldAlign(db, 1, 2, 1));
  ASSERT_EQ(db->mFldAlignTbl->mNumLines, 3);
  uint16_t line[3];
  for (int32_t i = 1; i <= 3; ++i) {
    db->mFldAlignTbl->VLT_Get_Line(i, line);
    EXPECT_EQ(line[1], i) << "sorted on the IDs";
  }
  int16_t code = 0;
  EXPECT_FALSE(IMDB_Get_FldAlign(db, 1, 9, &code));
  EXPECT_EQ(static_cast<uint16_t>(code), IMDB_Align_None);
  for (uint16_t id = 1; id <= 3; ++id)
    EXPECT_FALSE(IMDB_Set_FldAlign(db, 1, id, db->DB_Get_Fld(1, id)->Fld_Get_Align()));
  EXPECT_EQ(db->mFldAlignTbl, nullptr) << "the last line gone takes the table along";
  Bytes doc = IMDoc_Of(db);
  Bytes tail;
  {
    DocBytes d(false);
    d.U16(1).U16(1).U32(0).Tag(0).U16(IMDB_FormMgr_Version).U32(0).U32(0);
    tail = d.mB;
  }
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), doc.end() - static_cast<long>(tail.size())))
      << "a zero presence word";
  Disp_Obj(db);
}

TEST(IMDBFlds, FullNamesAndOwners) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  Add_Fld(db, 1, FldType_Text, "Title");
  cStr cname("Owner"), lname("Tags");
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &cname);
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &lname);
  ASSERT_TRUE(contact && list);
  cFld *city = db->DB_Get_Fld(contact->mChildFileID, Contact_City);
  struct {
    cFld *mFld;
    bool mOwner, mPoint, mBreak;
    const char *mWant;
  } cases[] = {
      {city, true, true, true, "Owner.\rCity"}, {city, true, false, false, "OwnerCity"},
      {city, false, true, true, "City"},        {db->DB_Get_Fld(1, 1), true, true, true, "Title"},
      {db->DB_Get_Fld(list->mChildFileID, 1), true, true, true, "ListOfText: Text"},
  };
  for (auto &c : cases) {
    cStr out("junk");
    IMDB_Get_Fld_FullName(db, &out, c.mFld, c.mOwner, c.mPoint, c.mBreak);
    EXPECT_EQ(Text_Of(out), c.mWant);
  }
  uint16_t f = 0, d = 0;
  EXPECT_TRUE(IMDB_Get_TopLevel_Fld(db, contact->mChildFileID, Contact_City, &f, &d));
  EXPECT_EQ(f, 1);
  EXPECT_EQ(d, contact->mFldID);
  EXPECT_EQ(IMDB_Count_Appl_Flds(db, contact->mChildFileID), 21);
  EXPECT_EQ(IMDB_Count_Appl_Flds(db, list->mChildFileID), 0);
  EXPECT_TRUE(IMDB_Fld_Is_Contact_Sub(db, contact->mChildFileID, Contact_City));
  EXPECT_FALSE(IMDB_Fld_Is_Contact_Sub(db, 1, 1));
  EXPECT_EQ(IMDB_Get_Content_State(db), 2);
  Disp_Obj(db);
}

// A list set up through its subfield is what the user sees, so its subfield
// is described as the list; a contact's subfields keep their own type.
TEST(IMDBFlds, ASubfieldIsDescribedAsAnOwnerThatDescribesIt) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), other("Other");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  Add_Fld(db, 1, FldType_Text, "Title");
  cStr cname("Owner"), lname("Tags");
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &cname);
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &lname);
  ASSERT_TRUE(contact && list);
  // a damaged document: a list that lists its own file
  const uint16_t loopFile = db->DB_Add_File(0, new cDBFile, &other, true, true)->mFileID;
  cStr loopName("Loop");
  cIMOneToManyFld *loop = IMDB_Add_Special_Fld(db, loopFile, IMFldType_ListOfText, &loopName);
  ASSERT_NE(loop, nullptr);
  loop->mChildFileID = loopFile;
  DB_Get_OneToManyMgr(db)->DBOneToManyMgr_Add_Fld(loop);
  cFld *text = db->DB_Get_Fld(list->mChildFileID, 1);
  struct {
    cFld *mFld;
    bool mWithName;
    const char *mWant;
  } cases[] = {
      {text, true, "Type: List of Text, [Tags.ListOfText: Text]"},
      {text, false, "Type: List of Text"},
      {list, true, "Type: List of Text, [Tags]"},
      {db->DB_Get_Fld(contact->mChildFileID, Contact_City), true, "Type: Text, [City]"},
      {db->DB_Get_Fld(1, 1), true, "Type: Text, [Title]"},
      {loop, true, "Type: List of Text, [Loop]"},
  };
  for (auto &c : cases) {
    ASSERT_NE(c.mFld, nullptr) << c.mWant;
    cStr out("junk");
    c.mFld->Fld_Get_TypeDesc(&out, c.mWithName, true);
    EXPECT_EQ(Text_Of(out), c.mWant);
  }
  cStr desc;
  IMDB_Get_Fld_Desc(db, list->mChildFileID, 1, &desc);
  EXPECT_EQ(Text_Of(desc), "Type: List of Text, [Tags.ListOfText: Text]") << "the balloons' text";
  Disp_Obj(db);
}

// The same description in a document opened by a program that has made no
// database of its own yet (opened from the command line).
TEST(IMDBFlds, ASubfieldOfAnOpenedDocumentIsDescribedAsItsOwner) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), lname("Tags");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &lname);
  ASSERT_NE(list, nullptr);
  const uint16_t sub = list->mChildFileID;
  Bytes doc = IMDoc_Of(db);
  Disp_Obj(db);
  Fld_Install_Owner_Finder(nullptr);   // a fresh program
  cIMDB *back = IMDB_Of_Doc(doc);
  ASSERT_NE(back, nullptr);
  cStr desc;
  IMDB_Get_Fld_Desc(back, sub, 1, &desc);
  EXPECT_EQ(Text_Of(desc), "Type: List of Text, [Tags.ListOfText: Text]");
  Disp_Obj(back);
}

// ---- deletes --------------------------------------------------------------------------------

TEST(IMDBFlds, DeletesCascadeThroughSpecialFields) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  Add_Fld(db, 1, FldType_Text, "Title");
  cStr cname("Owner"), sname("Log");
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &cname);
  cIMOneToManyFld *log = IMDB_Add_Special_Fld(db, 1, IMFldType_SubLog, &sname);
  ASSERT_TRUE(contact && log);
  uint16_t contactID = contact->mFldID, contactFile = contact->mChildFileID, logFile = log->mChildFileID;
  IMDB_Set_RecName_Fld(db, 1, 1);
  ASSERT_TRUE(IMDB_Set_FldAlign(db, 1, 1, static_cast<int16_t>(db->DB_Get_Fld(1, 1)->Fld_Get_Align() == 1 ? -1 : 1)));
  // a form showing the title, the contact's rows and the log's rows
  cFormMgr *forms = static_cast<cFormMgr *>(db->mFormMgr);
  cQorForm *form = forms->FormMgr_Get_Form(forms->FormMgr_New_Untitled());
  ASSERT_NE(form, nullptr);
  auto *title = static_cast<DBTextCtrl *>(Ctrl_New(new DBTextCtrl, form));
  title->FileID = 1;
  title->FldID = 1;
  form->QorForm_Add_Ctrl(title, 0);
  cTableCtrl *tables[2] = {};
  for (cIMOneToManyFld *owner : {contact, log}) {
    cTableCtrl *t = static_cast<cTableCtrl *>(Ctrl_New(new cTableCtrl, form));
    t->FileID = owner->mChildFileID;
    t->OneToManyFldID = owner->mFldID;
    t->TableCtrl_Add_Col(1, 40);
    t->TableCtrl_Add_Col(2, 40);
    form->QorForm_Add_Ctrl(t, 0);
    tables[owner == log] = t;
  }

  // a subfield of the contact takes the whole contact with its subfile
  IMDB_Delete_Fld(db, 1, contactFile, Contact_City);
  EXPECT_EQ(db->DB_Get_Fld(1, contactID), nullptr);
  EXPECT_EQ(db->DB_Get_File(contactFile), nullptr);
  EXPECT_EQ(IMDB_Get_OneToMany_OwnerFld(db, logFile), log) << "the other kind is still registered";
  EXPECT_EQ(IMDB_Get_OneToMany_OwnerFld(db, contactFile), nullptr);
  EXPECT_EQ(tables[0]->TableCtrl_Get_NumCols(), 1) << "the contact's table lost its columns";
  EXPECT_EQ(tables[0]->TableCtrl_Get_Col_FldID(1), 0) << "a table keeps one empty column";
  EXPECT_EQ(tables[0]->OneToManyFldID, 0);
  EXPECT_EQ(tables[1]->TableCtrl_Get_NumCols(), 2);

  // a subfield that is not the whole kind's: its column goes
  IMDB_Forms_Fld_Deleted(db, logFile, 2);
  ASSERT_EQ(tables[1]->TableCtrl_Get_NumCols(), 1);
  EXPECT_EQ(tables[1]->TableCtrl_Get_Col_FldID(1), 1);

  // a special field of the base file takes its subfile
  IMDB_Delete_Fld(db, 1, 1, log->mFldID);
  EXPECT_EQ(db->DB_Get_File(logFile), nullptr);
  EXPECT_EQ(db->DB_Get_NumRpts(), 0);

  // a plain field: the record name and its alignment go with it
  IMDB_Delete_Fld(db, 1, 1, 1);
  EXPECT_EQ(db->DB_Get_Fld(1, 1), nullptr);
  uint16_t f = 9, d = 9;
  EXPECT_FALSE(IMDB_Get_RecName_Fld(db, &f, &d));
  EXPECT_EQ(db->mFldAlignTbl, nullptr);
  EXPECT_EQ(title->FldID, 0x8001) << "the form's object lost its field";
  EXPECT_EQ(IMDB_Get_Content_State(db), 1);
  Disp_Obj(db);
}

// ---- makers by tag --------------------------------------------------------------------------

TEST(IMDBFactory, EveryTagMakesItsClass) {
  struct {
    int16_t mTag;
    bool (*mIs)(cObj *);
  } cases[] = {
      {10, [](cObj *o) { return dynamic_cast<cVLT *>(o) != nullptr; }},
      {100, [](cObj *o) { return dynamic_cast<cDB *>(o) && !dynamic_cast<cIMDB *>(o); }},
      {101, [](cObj *o) { return dynamic_cast<cDBFile *>(o) != nullptr; }},
      {114, [](cObj *o) { return dynamic_cast<cFixedFld *>(o) != nullptr; }},
      {122, [](cObj *o) { return dynamic_cast<cOneToManyFld *>(o) != nullptr; }},
      {1000, [](cObj *o) { return dynamic_cast<cIMDB *>(o) != nullptr; }},
      {1100, [](cObj *o) { return dynamic_cast<cIMSRpt *>(o) != nullptr; }},
      {1200, [](cObj *o) { return dynamic_cast<cListOfTextFld *>(o) != nullptr; }},
      {1201, [](cObj *o) { return dynamic_cast<cListOfNumFld *>(o) != nullptr; }},
      {1202, [](cObj *o) { return dynamic_cast<cListOfURLFld *>(o) != nullptr; }},
      {1250, [](cObj *o) { return dynamic_cast<cSubLogFld *>(o) != nullptr; }},
      {1251, [](cObj *o) { return dynamic_cast<cProjLogFld *>(o) != nullptr; }},
      {1300, [](cObj *o) { return dynamic_cast<cContactFld *>(o) != nullptr; }},
      {1301, [](cObj *o) { return dynamic_cast<cFullAddrFld *>(o) != nullptr; }},
  };
  for (auto &c : cases) {
    bool known = false;
    cObj *obj = Obj_New_By_Tag(c.mTag, &known);
    EXPECT_TRUE(known) << c.mTag;
    EXPECT_TRUE(obj && c.mIs(obj)) << c.mTag;
    Obj_Free_Storage(obj);
  }
  bool known = true;
  EXPECT_EQ(Obj_New_By_Tag(9999, &known), nullptr);
  EXPECT_FALSE(known);
  // an object of an unknown tag is read as a plain object, past its length
  DocBytes d(false);
  d.U32(6).U16(9999).U16(0).U16(0).U32(2).U16(IMDB_Type);
  cMemRWBf *buf = Reader_Of(d.mB);
  cObj *obj = buf->RWBf_Get_New_Obj();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(typeid(*obj), typeid(cObj));
  EXPECT_EQ(buf->mPos, 10);
  Disp_Obj(obj);
  Disp_Obj(buf);
}

}  // namespace

namespace {

struct Imdb_Told {
  std::vector<std::pair<int16_t, int16_t>> mMsgs;
  static void Tell(void *aCtx, int16_t aList, int16_t aItem) { static_cast<Imdb_Told *>(aCtx)->mMsgs.push_back({aList, aItem}); }
};

TEST(IMDBRecs, DeletingRecordsAndRows) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), lname("Tags");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  Add_Fld(db, 1, FldType_Text, "Title");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &lname);
  ASSERT_NE(list, nullptr);
  for (const char *t : {"A", "B", "C"}) Put_Text(db, 1, 1, New_Rec(db, 1), t);
  for (const char *t : {"x", "y"}) {
    RowSet row(db, list->mChildFileID, 0, 1);
    row.Put(1, t);
    ASSERT_TRUE(row.Save());
  }
  cVLT *rows = list->OneToManyFld_Load_Lines(1, nullptr, 2, 0);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->mNumLines, 2);
  uint16_t first = 0, second = 0;
  rows->VLT_Get_Line(1, &first);
  rows->VLT_Get_Line(2, &second);
  Disp_Obj(rows);
  cIMSRpt *shown = IMSRpt_New(db, 1), *other = IMSRpt_New(db, 1);
  ASSERT_TRUE(shown && other);
  shown->GenFlags = other->GenFlags = 0;

  EXPECT_EQ(IMDB_Get_NumSubRecs(list, 1), 2);
  EXPECT_EQ(IMDB_Get_SubRecID(list, 1, 2), second);
  EXPECT_EQ(IMDB_Get_NumSubRecs_Of_File(db, list->mChildFileID, 2), 0);
  IMDB_Delete_Rec(db, 1, shown->mRptID, list->mChildFileID, first);
  EXPECT_EQ(IMDB_Get_NumSubRecs_Of_File(db, list->mChildFileID, 1), 1);
  rows = list->OneToManyFld_Load_Lines(1, nullptr, 2, 0);
  ASSERT_EQ(rows ? rows->mNumLines : 0, 1);
  uint16_t left = 0;
  rows->VLT_Get_Line(1, &left);
  EXPECT_EQ(left, second);
  Disp_Obj(rows);
  EXPECT_TRUE(db->DB_Is_RecID_Free(list->mChildFileID, first));
  EXPECT_EQ(shown->GenFlags & NeedsGen, 0) << "the report that deleted is up to date";
  EXPECT_TRUE(other->GenFlags & NeedsGen);

  IMDB_Delete_Rec(db, 2, 0, static_cast<uint16_t>(NilShort), 0);
  EXPECT_TRUE(db->DB_Is_RecID_Free(1, 2));
  EXPECT_FALSE(db->DB_Is_RecID_Free(1, 3));
  IMDB_Delete_Rec(db, 1, 0, 99, 1);   // no such subfile: nothing happens
  EXPECT_FALSE(db->DB_Is_RecID_Free(1, 1));
  Disp_Obj(db);
}

TEST(IMDBRecs, WhichCellsMayBeTyped) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), cname("Who"), sname("Log");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  cFld *title = Add_Fld(db, 1, FldType_Text, "Title");
  cFld *calc = db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Calculation), &cname, true, true);
  cFld *hidden = db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Text), &sname, true, false);
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &cname);
  cIMOneToManyFld *log = IMDB_Add_Special_Fld(db, 1, IMFldType_SubLog, &sname);
  ASSERT_TRUE(calc && hidden && contact && log);
  Imdb_Told told;
  DocUIHooks hooks = {nullptr, Imdb_Told::Tell, &told};
  Doc_Install_UI(&hooks);
  struct {
    cFld *mFld;
    bool mAllowed;
    int16_t mReason;
  } cases[] = {
      {title, true, 0},
      {calc, false, 1},
      {hidden, false, 0},
      {db->DB_Get_Fld(log->mChildFileID, SubLog_Duration), false, 3},
      {db->DB_Get_Fld(log->mChildFileID, SubLog_PrimDuration), false, 3},
      {db->DB_Get_Fld(log->mChildFileID, SubLog_Submitted), true, 0},
      {db->DB_Get_Fld(contact->mChildFileID, Contact_FullAddr), false, 4},
      {db->DB_Get_Fld(contact->mChildFileID, Contact_City), true, 0},
  };
  for (auto &c : cases) {
    ASSERT_NE(c.mFld, nullptr);
    told.mMsgs.clear();
    EXPECT_EQ(IMDB_Can_Edit_Fld(db, c.mFld, true), c.mAllowed) << Text_Of(c.mFld->mName);
    if (c.mReason) EXPECT_EQ(told.mMsgs, (std::vector<std::pair<int16_t, int16_t>>{{IMDB_Refusal_List, c.mReason}}));
    else EXPECT_TRUE(told.mMsgs.empty());
  }
  told.mMsgs.clear();
  EXPECT_FALSE(IMDB_Can_Edit_Fld(db, calc, false));
  EXPECT_TRUE(told.mMsgs.empty()) << "nothing said unless asked";
  Doc_Install_UI(nullptr);
  Disp_Obj(db);
}

}  // namespace

namespace {

std::vector<std::vector<int>> Imdb_Lines_Of(cVLT *aTbl) {
  std::vector<std::vector<int>> out;
  for (int32_t i = 1; aTbl && i <= aTbl->mNumLines; ++i) {
    uint16_t l[3];
    aTbl->VLT_Get_Line_Bytes(i, 0, l, 6);
    out.push_back({l[0], l[1], static_cast<int16_t>(l[2])});
  }
  return out;
}

TEST(IMDBFlds, FieldTablesExpandSpecialFields) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), lname("Tags"), cname("Who");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  Add_Fld(db, 1, FldType_Text, "Title");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &lname);
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &cname);
  ASSERT_TRUE(list && contact);
  uint16_t lf = list->mChildFileID, cf = contact->mChildFileID;

  IMFldTblOpts opts;
  cVLT *tbl = IMDB_Build_FldTbl_Expanded(db, nullptr, 1, opts);
  auto lines = Imdb_Lines_Of(tbl);
  Disp_Obj(tbl);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], (std::vector<int>{1, 1, FldType_Text}));
  EXPECT_EQ(lines[1], (std::vector<int>{1, list->mFldID, IMFldType_ListOfText}));
  EXPECT_EQ(lines[2], (std::vector<int>{lf, 1, FldType_Text})) << "the list's text right after it";
  size_t contactAt = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i][1] == contact->mFldID && lines[i][0] == 1) contactAt = i;
  ASSERT_GT(contactAt, 2u);
  size_t subs = lines.size() - contactAt - 1;
  EXPECT_GE(subs, 13u) << "the contact's listed subfields follow it";
  for (size_t i = contactAt + 1; i < lines.size(); ++i) EXPECT_EQ(lines[i][0], cf);
  for (auto &l : lines) EXPECT_NE(l[1], l[0] == lf ? 2 : -1) << "the MainLink is not listed";

  opts.mSubFldsOnly = true;
  tbl = IMDB_Build_FldTbl_Expanded(db, nullptr, 1, opts);
  auto only = Imdb_Lines_Of(tbl);
  Disp_Obj(tbl);
  EXPECT_EQ(only.size(), lines.size() - 2);
  for (auto &l : only) EXPECT_FALSE(IMFld_Is_Special_Type(static_cast<int16_t>(l[2])));

  tbl = IMDB_Build_SearchSort_FldTbl(db, 1);
  auto usable = Imdb_Lines_Of(tbl);
  Disp_Obj(tbl);
  bool city = false;
  for (auto &l : usable) {
    EXPECT_TRUE(IMDB_Can_SearchSort_FldID(db, static_cast<uint16_t>(l[0]), static_cast<uint16_t>(l[1]), false));
    city = city || (l[0] == cf && l[1] == Contact_City);
  }
  EXPECT_TRUE(city);

  Imdb_Told told;
  DocUIHooks hooks = {nullptr, Imdb_Told::Tell, &told};
  Doc_Install_UI(&hooks);
  EXPECT_FALSE(IMDB_Can_SearchSort_FldID(db, 1, 99, true));
  EXPECT_EQ(told.mMsgs, (std::vector<std::pair<int16_t, int16_t>>{{DocMsg_List, 8}}));
  Doc_Install_UI(nullptr);

  uint16_t r = New_Rec(db, 1);
  Put_Text(db, 1, 1, r, "x");
  EXPECT_EQ(IMDB_Get_Long_Val(db, 1, r, 1, 1), NilLong) << "a text is not 4 bytes";
  Disp_Obj(db);
}

// The program's one-to-many lists sort on a field that sorts and refuse,
// with message 194/8, one that does not, leaving the order as it was.
TEST(IMDBFlds, OneToManyListsSortOnlyOnSortableFields) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), cname("Who");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  Add_Fld(db, 1, FldType_Text, "Title");
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &cname);
  ASSERT_NE(contact, nullptr);
  uint16_t parent = New_Rec(db, 1);
  cOneToManyBfTbl *tbl = OneToManyBfTbl_New(new cOneToManyBfTbl, db, 1);
  cOneToManyRecBfTbl *list = tbl->OneToManyBfTbl_Get_FldTbl(contact->mFldID, parent, true);
  ASSERT_NE(list, nullptr);
  const char *cities[] = {"Cork", "Aran", "Bray"};
  for (int32_t i = 1; i <= 3; ++i) {
    cStr city(cities[i - 1]);
    ASSERT_NE(list->OneToManyBfTbl_Get_Line(i, true), nullptr);
    list->OneToManyBfTbl_Put_FldVal_Str(i, Contact_City, &city);
  }
  auto cityOrder = [list] {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= list->mNumLines; ++i) {
      cStr t;
      list->OneToManyBfTbl_Get_FldVal_Str(i, Contact_City, &t);
      out.push_back(Text_Of(t));
    }
    return out;
  };
  uint16_t cf = contact->mChildFileID;
  cFld *photo = Add_Fld(db, cf, FldType_Object, "Photo");
  ASSERT_NE(photo, nullptr);
  ASSERT_FALSE(IMDB_Can_SearchSort_Fld(photo, false));
  Imdb_Told told;
  DocUIHooks hooks = {nullptr, Imdb_Told::Tell, &told};
  Doc_Install_UI(&hooks);
  struct {
    uint16_t mFldID;
    std::vector<std::string> mWant;
    std::vector<std::pair<int16_t, int16_t>> mTold;
  } cases[] = {
      {photo->mFldID, {"Cork", "Aran", "Bray"}, {{DocMsg_List, 8}}},
      {Contact_City, {"Aran", "Bray", "Cork"}, {}},
  };
  for (auto &c : cases) {
    told.mMsgs.clear();
    list->OneToManyBfTbl_Sort_By_Fld(cf, c.mFldID, 1);
    EXPECT_EQ(cityOrder(), c.mWant) << c.mFldID;
    EXPECT_EQ(told.mMsgs, c.mTold) << c.mFldID;
  }
  Doc_Install_UI(nullptr);
  Disp_Obj(tbl);
  Disp_Obj(db);
}

}  // namespace
