// The form's record: values put as text, child rows buffered until the
// record is stored, copies, deletion, and children that cannot be stored.
#include "fldvalrec.h"

#include <gtest/gtest.h>

#include "fldobj.h"
#include "imfld_testkit.h"
#include "link.h"
#include "onetomanybftbl.h"

namespace {

struct FormDB {
  cTestIMDB *mDB = Test_IMDB();
  cIMOneToManyFld *mNotes;   // a List of Text of the main file
  cIMOneToManyFld *mLog;     // a Submittal Log
  FormDB() {
    Add_Fld(mDB, 1, FldType_Text, "Title");
    cStr notes("Notes"), log("Log");
    mNotes = IMDB_Add_Special_Fld(mDB, 1, IMFldType_ListOfText, &notes);
    mLog = IMDB_Add_Special_Fld(mDB, 1, IMFldType_SubLog, &log);
    static_cast<cSubLogFld *>(mLog)->mUnits = DurUnit_Days;
  }
  ~FormDB() { Disp_Obj(mDB); }
  std::vector<std::string> Notes_Of(uint16_t aRecID) {
    std::vector<std::string> out;
    for (int32_t i = 1; uint16_t r = mNotes->OneToManyFld_Get_RecID(aRecID, i); ++i)
      out.push_back(Get_Text(mDB, mNotes->mChildFileID, mNotes->mChildFileID, 1, r));
    return out;
  }
  // The form's steps on Enter: the record, then its children.
  bool Store(cFldValFm *aRec) { return aRec->FldValRec_Store() && aRec->FldValFm_Store_Subs(); }
};

TEST(FldValFm, NewRecordWithChildrenStoredOnEnter) {
  FormDB f;
  cFldValFm *rec = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, 0);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->FldValRec_Find_Line(1, 1), 1);
  EXPECT_EQ(rec->FldValRec_Find_Line(1, 77), NilLong);
  EXPECT_EQ(rec->FldValRec_Get_Fld(2), f.mNotes);
  cStr title("Pier"), a("first"), b("second");
  uint16_t noteFile = f.mNotes->mChildFileID;
  EXPECT_TRUE(rec->FldValFm_Put_FldVal_Str(1, 1, 0, &title));
  EXPECT_TRUE(rec->FldValFm_Put_FldVal_Str(noteFile, 1, 1, &a));
  EXPECT_TRUE(rec->FldValFm_Put_FldVal_Str(noteFile, 1, 2, &b));
  cStr got;
  EXPECT_TRUE(rec->FldValFm_Get_SubFldVal_Str(noteFile, 1, &got, 2));
  EXPECT_EQ(Text_Of(got), "second");
  EXPECT_EQ(f.mDB->DB_Get_NumRecs(noteFile), 0) << "nothing stored before Enter";
  EXPECT_TRUE(rec->FldValFm_Put_FldVal_Str(1, f.mNotes->mFldID, 0, &a)) << "a special field itself is refused";
  ASSERT_TRUE(f.Store(rec));
  uint16_t id = rec->FldValRec_RecID();
  ASSERT_NE(id, 0);
  EXPECT_EQ(Get_Text(f.mDB, 1, 1, 1, id), "Pier");
  EXPECT_EQ(f.Notes_Of(id), (std::vector<std::string>{"first", "second"}));
  Disp_Obj(rec);
}

// A record made over for the next one, as a run over many lines does: what
// the last one held (values, buffered children) is gone and it stands as a
// new record does; new values make a new record; a RecID loads that record,
// and a put that was not stored is dropped by the next renewal.
TEST(FldValFm, RenewedRecordStartsAfresh) {
  FormDB f;
  cFldValFm *rec = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, 0);
  cFldValFm *fresh = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, 0);
  ASSERT_TRUE(rec && fresh);
  cStr pier("Pier"), deck("Deck"), quay("Quay"), note("first"), got;
  uint16_t noteFile = f.mNotes->mChildFileID;
  ASSERT_TRUE(rec->FldValFm_Put_FldVal_Str(1, 1, 0, &pier));
  ASSERT_TRUE(rec->FldValFm_Put_FldVal_Str(noteFile, 1, 1, &note));
  ASSERT_TRUE(f.Store(rec));
  uint16_t first = rec->FldValRec_RecID();

  ASSERT_TRUE(rec->FldValFm_Renew(0));
  EXPECT_EQ(rec->FldValRec_RecID(), 0);
  EXPECT_EQ(rec->mLRBf->LRBf_Is_Changed(), fresh->mLRBf->LRBf_Is_Changed());
  rec->mLRBf->LRBf_Get_FldVal_Str(1, 1, &got, nullptr);
  EXPECT_EQ(Text_Of(got), "");
  EXPECT_EQ(rec->FldValFm_Get_SubBfTbl(f.mNotes, false), nullptr) << "no child left buffered";
  ASSERT_TRUE(rec->FldValFm_Put_FldVal_Str(1, 1, 0, &deck));
  ASSERT_TRUE(f.Store(rec));
  uint16_t second = rec->FldValRec_RecID();
  EXPECT_NE(second, first);
  EXPECT_EQ(Get_Text(f.mDB, 1, 1, 1, first), "Pier");
  EXPECT_EQ(Get_Text(f.mDB, 1, 1, 1, second), "Deck");
  EXPECT_EQ(f.Notes_Of(first), (std::vector<std::string>{"first"}));
  EXPECT_TRUE(f.Notes_Of(second).empty());

  ASSERT_TRUE(rec->FldValFm_Renew(first));
  EXPECT_EQ(rec->FldValRec_RecID(), first);
  ASSERT_TRUE(rec->FldValFm_Put_FldVal_Str(1, 1, 0, &quay));
  ASSERT_TRUE(rec->FldValFm_Renew(first));
  rec->mLRBf->LRBf_Get_FldVal_Str(1, 1, &got, nullptr);
  EXPECT_EQ(Text_Of(got), "Pier");
  EXPECT_FALSE(rec->mLRBf->LRBf_Is_Changed());
  EXPECT_EQ(f.mDB->DB_Get_NumRecs(1), 2);
  Disp_Obj(fresh);
  Disp_Obj(rec);
}

// A duration of a buffered log row is computed as it is typed.
TEST(FldValFm, LogRowsComputeInTheBuffer) {
  FormDB f;
  uint16_t owner = New_Rec(f.mDB, 1);
  cFldValFm *rec = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, owner);
  uint16_t logFile = f.mLog->mChildFileID;
  cStr d1("3/1/2027"), d2("3/3/2027");
  rec->FldValFm_Put_FldVal_Str(logFile, SubLog_Submitted, 1, &d1);
  rec->FldValFm_Put_FldVal_Str(logFile, SubLog_Returned, 1, &d2);
  cStr dur;
  rec->FldValFm_Get_SubFldVal_Str(logFile, SubLog_Duration, &dur, 1);
  EXPECT_EQ(Text_Of(dur), "3.00");
  ASSERT_TRUE(f.Store(rec));
  uint16_t row = f.mLog->OneToManyFld_Get_RecID(owner, 1);
  ASSERT_NE(row, 0);
  EXPECT_DOUBLE_EQ(f.mDB->DB_Get_FldVal_Double(logFile, logFile, SubLog_Duration, row), 3);
  Disp_Obj(rec);
}

TEST(FldValFm, UntouchedChildrenAndCopies) {
  FormDB f;
  cFldValFm *made = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, 0);
  cStr a("one"), b("two"), t("Deck");
  made->FldValFm_Put_FldVal_Str(1, 1, 0, &t);
  made->FldValFm_Put_FldVal_Str(f.mNotes->mChildFileID, 1, 1, &a);
  made->FldValFm_Put_FldVal_Str(f.mNotes->mChildFileID, 1, 2, &b);
  ASSERT_TRUE(f.Store(made));
  uint16_t first = made->FldValRec_RecID();
  Disp_Obj(made);

  // children never looked at: their list is left alone
  cFldValFm *edit = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, first);
  cStr t2("Deck 2");
  edit->FldValFm_Put_FldVal_Str(1, 1, 0, &t2);
  ASSERT_TRUE(f.Store(edit));
  EXPECT_EQ(edit->mSubBfs, nullptr);
  EXPECT_EQ(f.Notes_Of(first), (std::vector<std::string>{"one", "two"}));
  Disp_Obj(edit);

  // a copy with both children: two new child records, the originals kept
  cFldValFm *copy = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, first);
  ASSERT_NE(copy->FldValFm_Get_SubBfTbl(f.mNotes, true), nullptr);
  copy->FldValFm_Make_Copy(true);
  ASSERT_TRUE(f.Store(copy));
  uint16_t second = copy->FldValRec_RecID();
  EXPECT_NE(second, first);
  EXPECT_EQ(Get_Text(f.mDB, 1, 1, 1, second), "Deck 2");
  EXPECT_EQ(f.Notes_Of(second), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(f.Notes_Of(first), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(f.mDB->DB_Get_NumRecs(f.mNotes->mChildFileID), 4);
  EXPECT_NE(f.mNotes->OneToManyFld_Get_RecID(second, 1), f.mNotes->OneToManyFld_Get_RecID(first, 1));
  Disp_Obj(copy);
}

// A child that cannot be stored (its file has no RecID left) is left out
// of the list; the children stored before it stay listed.
TEST(FldValFm, ChildThatCannotBeStored) {
  FormDB f;
  uint16_t owner = New_Rec(f.mDB, 1);
  uint16_t notes = f.mNotes->mChildFileID;
  cFldValFm *rec = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, owner);
  cStr a("kept"), b("lost");
  rec->FldValFm_Put_FldVal_Str(notes, 1, 1, &a);
  cOneToManyRecBfTbl *list = rec->FldValFm_Get_SubBfTbl(f.mNotes, false);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->OneToManyBfTbl_Save());   // the first child is stored
  rec->FldValFm_Put_FldVal_Str(notes, 1, 2, &b);
  Fill_File(f.mDB, notes);
  ASSERT_TRUE(rec->FldValRec_Store());
  EXPECT_FALSE(rec->FldValFm_Store_Subs());
  EXPECT_EQ(f.Notes_Of(owner), (std::vector<std::string>{"kept"}));
  Disp_Obj(rec);
}

TEST(FldValFm, MarkedDeletedStoresNoChildren) {
  FormDB f;
  uint16_t owner = New_Rec(f.mDB, 1);
  Put_Text(f.mDB, 1, 1, owner, "Gone");
  cFldValFm *rec = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, owner);
  cStr a("late");
  rec->FldValFm_Put_FldVal_Str(f.mNotes->mChildFileID, 1, 1, &a);
  EXPECT_TRUE(rec->FldValRec_Mark_Deleted());
  ASSERT_TRUE(f.Store(rec));
  EXPECT_TRUE(f.mDB->DB_Is_RecID_Free(1, owner));
  EXPECT_EQ(f.mDB->DB_Get_NumRecs(f.mNotes->mChildFileID), 0);
  Disp_Obj(rec);
}

}  // namespace

// Links edited in the form: the record's own Hyperlink field and the links
// of a List of Hyperlinks, a new one on the extra line; what is put is a
// copy, stored only on Enter; a field the user may not type into takes
// nothing, and neither does any field that is not a Hyperlink field.
struct LinkDB : FormDB {
  cFld *mWeb = Add_Fld(mDB, 1, FldType_Hyperlink, "Web");
  cIMOneToManyFld *mSites;
  uint16_t mSiteFile = 0;
  LinkDB() {
    cStr sites("Sites");
    mSites = IMDB_Add_Special_Fld(mDB, 1, IMFldType_ListOfURL, &sites);
    mSiteFile = mSites ? mSites->mChildFileID : 0;
  }
  // The stored link's name and path, "|" between them; "none" without one.
  std::string Stored(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
    cObjectFld *objs = ObjectFld_Of(mDB->DB_Get_Fld(aFileID, aFldID));
    auto *link = dynamic_cast<cLink *>(objs ? objs->ObjectFld_Get_Obj(aRecID) : nullptr);
    return link ? Text_Of(link->mName) + "|" + Text_Of(link->mPath) : "none";
  }
};

cLink *Link_Of(const char *aName, const char *aPath) {
  cLink *l = Link_New(new cLink);
  cStr name(aName), path(aPath);
  l->Link_Set_Name(&name);
  l->Link_Set_Path(&path);
  return l;
}

TEST(FldValFm, LinksPutAndStoredOnEnter) {
  LinkDB f;
  ASSERT_TRUE(f.mWeb && f.mSites);
  cFldValFm *rec = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, 0);
  ASSERT_NE(rec, nullptr);
  // No value yet: a new, empty link; the extra line after no children too.
  cLink *own = rec->FldValFm_Get_Link(1, f.mWeb->mFldID, 0);
  cLink *extra = rec->FldValFm_Get_Link(f.mSiteFile, 1, 1);
  ASSERT_TRUE(own && extra);
  EXPECT_TRUE(own->mPath.Str_Is_Empty() && extra->mPath.Str_Is_Empty());
  Disp_Obj(own);
  Disp_Obj(extra);
  EXPECT_EQ(rec->FldValFm_Get_Link(f.mSiteFile, 1, 2), nullptr) << "past the extra line";
  EXPECT_EQ(rec->FldValFm_Get_Link(1, f.mWeb->mFldID, 1), nullptr) << "a child line of the record's own field";
  EXPECT_EQ(rec->FldValFm_Get_Link(1, 1, 0), nullptr) << "a Text field";

  cLink *plans = Link_Of("Plans", "http://plans.invalid/");
  cLink *site = Link_Of("", "http://site.invalid/");
  EXPECT_TRUE(rec->FldValFm_Put_Link(1, f.mWeb->mFldID, 0, plans, false));
  EXPECT_TRUE(rec->FldValFm_Put_Link(f.mSiteFile, 1, 1, site, false)) << "the extra line makes a child";
  EXPECT_TRUE(rec->FldValFm_Put_Link(f.mSiteFile, 1, 2, plans, false));
  EXPECT_FALSE(rec->FldValFm_Put_Link(f.mSiteFile, 1, 4, site, false)) << "beyond the extra line";
  EXPECT_FALSE(rec->FldValFm_Put_Link(1, 1, 0, site, false)) << "a Text field";
  // Copies: the caller's links change nothing once put.
  cStr other("http://other.invalid/");
  plans->Link_Set_Path(&other);
  cLink *back = rec->FldValFm_Get_Link(f.mSiteFile, 1, 1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Text_Of(back->mPath), "http://site.invalid/");
  Disp_Obj(back);
  EXPECT_EQ(f.mDB->DB_Get_NumRecs(f.mSiteFile), 0) << "nothing stored before Enter";

  ASSERT_TRUE(f.Store(rec));
  const uint16_t id = rec->FldValRec_RecID();
  EXPECT_EQ(f.Stored(1, f.mWeb->mFldID, id), "Plans|http://plans.invalid/");
  const uint16_t first = f.mSites->OneToManyFld_Get_RecID(id, 1), second = f.mSites->OneToManyFld_Get_RecID(id, 2);
  EXPECT_EQ(f.Stored(f.mSiteFile, 1, first), "|http://site.invalid/");
  EXPECT_EQ(f.Stored(f.mSiteFile, 1, second), "Plans|http://plans.invalid/");
  EXPECT_EQ(f.mSites->OneToManyFld_Get_RecID(id, 3), 0);
  Disp_Obj(plans);
  Disp_Obj(site);
  Disp_Obj(rec);
}

TEST(FldValFm, LinkOfAFieldNotTypedIntoRefused) {
  LinkDB f;
  ASSERT_TRUE(f.mWeb && f.mSites);
  cFld *siteFld = f.mDB->DB_Get_Fld(f.mSiteFile, 1);
  ASSERT_NE(siteFld, nullptr);
  f.mWeb->mUserEntry = 0;
  siteFld->mUserEntry = 0;
  cFldValFm *rec = FldValFm_New(new cFldValFm, nullptr, f.mDB, 1, 0);
  cLink *link = Link_Of("Plans", "http://plans.invalid/");
  EXPECT_FALSE(rec->FldValFm_Put_Link(1, f.mWeb->mFldID, 0, link, false));
  EXPECT_FALSE(rec->FldValFm_Put_Link(f.mSiteFile, 1, 1, link, false));
  EXPECT_EQ(rec->mSubBfs ? rec->FldValFm_Get_SubBfTbl(f.mSites, false)->mNumLines : 0, 0) << "no child made";
  cLink *kept = rec->FldValFm_Get_Link(1, f.mWeb->mFldID, 0);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->mPath.Str_Is_Empty());
  Disp_Obj(kept);
  Disp_Obj(link);
  Disp_Obj(rec);
}
