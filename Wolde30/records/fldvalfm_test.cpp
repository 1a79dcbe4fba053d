// The record form's rules: the form each field kind opens, the cells and
// the title, typed values, Enter with the record's children, Delete Record
// and what closing does to the report.
#include "fldvalfm.h"

#include <gtest/gtest.h>

#include "dfltval.h"
#include "recform_testkit.h"

namespace {

TEST(FldValFm, TheFormEachKindOpens) {
  RecFormDoc d;
  struct Case {
    cFld *mFld;
    bool mSpecial;
    int16_t mOpen, mRes;
  } cases[] = {
      {d.mTitle, false, FmOpen_None, 0},         {d.mDate, false, FmOpen_None, 0},
      {d.mCalc, false, FmOpen_None, 0},          {d.mCompany, false, FmOpen_None, 0},
      {d.mNotepad, true, FmOpen_Notepad, 280},   {d.mWeb, true, FmOpen_Link, 0},
      {d.mItems, true, FmOpen_ListForm, 260},    {d.mNums, true, FmOpen_ListForm, 260},
      {d.mURLs, true, FmOpen_URLList, 3300},     {d.mSubLog, true, FmOpen_SubLog, 465},
      {d.mProjLog, true, FmOpen_ProjLog, 455},   {d.mContact, true, FmOpen_Contact, 470},
      {d.mDB->DB_Get_Fld(d.Sub(d.mContact), Contact_FullAddr), true, FmOpen_None, 0},
  };
  for (const Case &c : cases) {
    ASSERT_NE(c.mFld, nullptr);
    SCOPED_TRACE(Text_Of(c.mFld->mName));
    EXPECT_EQ(FldValFm_Is_Special_Fld(c.mFld), c.mSpecial);
    EXPECT_EQ(FldValFm_Open_Of(c.mFld), c.mOpen);
    EXPECT_EQ(FldValFm_Form_Res(c.mFld), c.mRes);
  }
  static_cast<cSubLogFld *>(d.mSubLog)->mPassThru = 1;
  static_cast<cProjLogFld *>(d.mProjLog)->mShowTimes = 1;
  EXPECT_EQ(FldValFm_Form_Res(d.mSubLog), 460);
  EXPECT_EQ(FldValFm_Form_Res(d.mProjLog), 450);
  EXPECT_FALSE(FldValFm_Is_Special_Fld(nullptr));
}

TEST(FldValFm, CloseDecisions) {
  struct Case {
    bool mHasView, mGenOff;
    FldValFmEntered mRes;
    int16_t mAction;
    bool mRemoved;
    uint16_t mRecID, mDup;
  } cases[] = {
      {true, true, {true, true, false, 7}, FmClose_Add, false, 7, 7},
      {true, true, {true, true, true, 7}, FmClose_Remove, false, 7, 0},
      {true, false, {true, true, false, 7}, FmClose_Update, false, 7, 7},
      {true, false, {true, true, true, 7}, FmClose_Update, true, 7, 0},
      {true, false, {true, false, false, 7}, FmClose_Nothing, false, 0, 0},   // nothing changed
      {false, true, {true, true, false, 7}, FmClose_Nothing, false, 0, 0},   // no report view
      {true, true, {false, false, false, 7}, FmClose_Nothing, false, 0, 0},  // cancelled or refused
  };
  for (const Case &c : cases) {
    FldValFmClose got = FldValFm_Close_Decide(c.mHasView, c.mGenOff, c.mRes);
    EXPECT_EQ(got.mAction, c.mAction);
    EXPECT_EQ(got.mRemoved, c.mRemoved);
    EXPECT_EQ(got.mRecID, c.mRecID);
    EXPECT_EQ(got.mDupSource, c.mDup);
  }
}

TEST(FldValFm, CellsTitleAndTypedValues) {
  RecFormDoc d;
  cFldValFm *rec = d.Form(1);
  ASSERT_NE(rec, nullptr);
  cStr text;
  FldValFm_Get_Title(rec, &text);
  EXPECT_EQ(Text_Of(text), "Edit Record: 5");
  int32_t items = rec->FldValRec_Find_Line(1, d.mItems->mFldID);
  FldValFm_Get_Cell_Text(rec, items, &text);
  EXPECT_EQ(Text_Of(text), "") << "an empty summary has no \" ...\"";
  cStr a("nails"), b("glue");
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &a);
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 2, &b);
  FldValFm_Get_Cell_Text(rec, items, &text);
  EXPECT_EQ(Text_Of(text), "nails, glue ...");

  int32_t due = rec->FldValRec_Find_Line(1, d.mDate->mFldID);
  cStr bad("abc"), good("3/4/2027");
  EXPECT_FALSE(FldValFm_Put_Cell_Text(rec, due, &bad));
  EXPECT_TRUE(FldValFm_Put_Cell_Text(rec, due, &good));
  FldValFm_Get_Cell_Text(rec, due, &text);
  EXPECT_EQ(Text_Of(text), "3/4/27");
  EXPECT_FALSE(FldValFm_Put_Cell_Text(rec, rec->FldValRec_Find_Line(1, d.mCalc->mFldID), &good));
  EXPECT_FALSE(FldValFm_Put_Cell_Text(rec, items, &good)) << "a special line is not typed into";
  EXPECT_FALSE(FldValFm_Put_Cell_Text(rec, 999, &good));

  cStr seven("7");
  EXPECT_TRUE(FldValFm_Put_Cell_Text(rec, rec->FldValRec_Find_Line(1, 1), &seven));
  FldValFm_Get_Title(rec, &text);
  EXPECT_EQ(Text_Of(text), "Edit Record: 7");

  // the record name in a contact: the first child's value
  IMDB_Set_RecName_Fld(d.mDB, d.Sub(d.mContact), Contact_Last);
  cStr last("Okafor");
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mContact), Contact_Last, 1, &last);
  FldValFm_Get_Title(rec, &text);
  EXPECT_EQ(Text_Of(text), "Edit Record: Okafor");

  EXPECT_EQ(FldValFm_Focus_Line(rec, d.Sub(d.mSubLog), SubLog_Status), rec->FldValRec_Find_Line(1, d.mSubLog->mFldID));
  EXPECT_EQ(FldValFm_Focus_Line(rec, 1, d.mDate->mFldID), due);
  EXPECT_EQ(FldValFm_Focus_Line(rec, 0, 0), 1);
  EXPECT_EQ(FldValFm_Focus_Line(rec, 99, 1), 1);
  Disp_Obj(rec);
}

// The notepad form stores only into a field whose cells may be typed into;
// the others keep their value and the user is told why, if there is a
// reason to tell.
TEST(FldValFm, TheNotepadFormAsksWhetherTheFieldMayBeTyped) {
  RecFormDoc d;
  cFld *open = d.mNotepad;
  cFld *withDflt = Add_Fld(d.mDB, 1, FldType_Notepad, "Minutes");
  cFld *fixed = Add_Fld(d.mDB, 1, FldType_Notepad, "Terms");
  cStr hiddenName("Log");
  cFld *hidden = d.mDB->DB_Add_Fld(1, d.mDB->DB_New_Fld(FldType_Notepad), &hiddenName, true, false);
  ASSERT_TRUE(withDflt && fixed && hidden);
  cStr dflt("as agreed");
  for (cFld *f : {withDflt, fixed}) {
    cDBDflVal *v = DBDflVal_New(new cDBDflVal);
    DBDflVal_Set_Kind(v, DfltVal_Text, FldType_Notepad);
    DBDflVal_Set_Text(v, &dflt);
    v->mEditable = f == withDflt;
    f->Fld_Set_DfltVal(v, true);
  }
  for (cFld *f : {open, withDflt, fixed, hidden}) Put_Text(d.mDB, 1, f->mFldID, 2, "kept");
  struct Case {
    cFld *mFld;
    int16_t mResult;
    std::vector<std::pair<int16_t, int16_t>> mTold;
  } cases[] = {
      {open, FmPad_Stored, {}},
      {withDflt, FmPad_Stored, {}},
      {fixed, FmPad_Locked, {{198, 2}}},
      {hidden, FmPad_Locked, {}},
  };
  cStr typed("Pour on\rFriday");
  for (const Case &c : cases) {
    SCOPED_TRACE(Text_Of(c.mFld->mName));
    cFldValFm *rec = d.Form(2);
    ASSERT_NE(rec, nullptr);
    RecFormTold told;
    EXPECT_EQ(FldValFm_Pad_May_Change(rec, c.mFld, false), c.mResult == FmPad_Stored);
    EXPECT_TRUE(told.mMsgs.empty()) << "nothing said unless asked";
    EXPECT_EQ(FldValFm_Put_Pad_Text(rec, c.mFld, &typed), c.mResult);
    EXPECT_EQ(told.mMsgs, c.mTold);
    cStr now;
    rec->mLRBf->LRBf_Get_FldVal_Str(1, c.mFld->mFldID, &now, nullptr);
    EXPECT_EQ(Text_Of(now), c.mResult == FmPad_Stored ? "Pour on\rFriday" : "kept");
    EXPECT_EQ(rec->mLRBf->LRBf_Is_Changed(), c.mResult == FmPad_Stored);
    FldValFm_Enter(rec);
    Disp_Obj(rec);
    EXPECT_EQ(Get_Text(d.mDB, 1, 1, c.mFld->mFldID, 2), c.mResult == FmPad_Stored ? "Pour on\rFriday" : "kept");
  }
  RecFormTold told;
  EXPECT_EQ(FldValFm_Put_Pad_Text(nullptr, open, &typed), FmPad_Refused);
  EXPECT_TRUE(told.mMsgs.empty());
}

// Enter on a new record with children; the document written and read back
// as a fresh one holds the same values, children included.
TEST(FldValFm, EnterStoresTheRecordAndItsChildren) {
  RecFormDoc d;
  cFldValFm *rec = d.Form(0);
  cStr title("Deck"), a("b-item"), b("a-item");
  FldValFm_Put_Cell_Text(rec, rec->FldValRec_Find_Line(1, d.mTitle->mFldID), &title);
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &a);
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 2, &b);
  FldValFmEntered res = FldValFm_Enter(rec);
  EXPECT_TRUE(res.mOk && res.mEntered && !res.mDeleted);
  ASSERT_NE(res.mRecID, 0);
  EXPECT_EQ(res.mRecID, rec->FldValRec_RecID());
  EXPECT_EQ(d.Children(d.mItems, res.mRecID), "b-item|a-item");
  Disp_Obj(rec);

  // nothing changed: nothing entered, so the report is left alone
  rec = d.Form(res.mRecID);
  FldValFmEntered again = FldValFm_Enter(rec);
  EXPECT_TRUE(again.mOk);
  EXPECT_FALSE(again.mEntered);
  Disp_Obj(rec);

  Snapshot before = Snapshot_Of(d.mDB);
  cIMDB *back = IMDB_Of_Doc(IMDoc_Of(d.mDB));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Snapshot_Of(back), before);
  Disp_Obj(back);
}

TEST(FldValFm, DuplicateWithTwoChildrenLeavesTheOriginals) {
  RecFormDoc d;
  cFldValFm *rec = d.Form(1);
  cStr a("one"), b("two");
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &a);
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 2, &b);
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);
  uint16_t first1 = d.mItems->OneToManyFld_Get_RecID(1, 1), first2 = d.mItems->OneToManyFld_Get_RecID(1, 2);

  cFldValFm *copy = d.Form(1);
  ASSERT_NE(copy->FldValFm_Get_SubBfTbl(d.mItems, true), nullptr);
  copy->FldValFm_Make_Copy(true);
  FldValFmEntered res = FldValFm_Enter(copy);
  ASSERT_TRUE(res.mEntered);
  EXPECT_NE(res.mRecID, 1);
  EXPECT_EQ(d.Children(d.mItems, res.mRecID), "one|two");
  EXPECT_EQ(d.Children(d.mItems, 1), "one|two");
  EXPECT_EQ(d.mItems->OneToManyFld_Get_RecID(1, 1), first1);
  EXPECT_EQ(d.mItems->OneToManyFld_Get_RecID(1, 2), first2);
  EXPECT_EQ(d.mDB->DB_Get_NumRecs(d.Sub(d.mItems)), 4);
  Disp_Obj(copy);
}

// Delete Record: the record and its children go; the company its Link
// field points at stays.
TEST(FldValFm, DeleteRecordLeavesTheLinkedRecord) {
  RecFormDoc d;
  cFldValFm *rec = d.Form(1);
  ASSERT_TRUE(rec->mLRBf->LRBf_Set_CurRec(kRF_Companies, 1, true));
  cStr a("doomed");
  rec->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &a);
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);
  ASSERT_EQ(Get_Text(d.mDB, 1, kRF_Companies, 1, 1), "Acme");

  rec = d.Form(1);
  rec->FldValRec_Mark_Deleted();
  FldValFmEntered res = FldValFm_Enter(rec);
  EXPECT_TRUE(res.mOk && res.mEntered && res.mDeleted);
  EXPECT_EQ(res.mRecID, 1) << "the RecID the record had";
  EXPECT_TRUE(d.mDB->DB_Is_RecID_Free(1, 1));
  EXPECT_FALSE(d.mDB->DB_Is_RecID_Free(kRF_Companies, 1));
  EXPECT_EQ(Get_Text(d.mDB, kRF_Companies, kRF_Companies, 1, 1), "Acme");
  EXPECT_FALSE(d.mDB->DB_Is_RecID_Free(1, 2)) << "the other record stays";
  FldValFmClose c = FldValFm_Close_Decide(true, false, res);
  EXPECT_EQ(c.mAction, FmClose_Update);
  EXPECT_TRUE(c.mRemoved);
  EXPECT_EQ(c.mRecID, 1);
  Disp_Obj(rec);
}

// Two forms on record 2: one deletes it (Delete Record), or the report
// deletes it, while the other holds a typed title and a list item. The
// other's Enter stores nothing, and the record made next, which takes the
// freed RecID, holds none of those values.
TEST(FldValFm, EnterOnADeletedRecordStoresNothing) {
  for (bool byReport : {false, true}) {
    SCOPED_TRACE(byReport ? "the report deletes it" : "another form deletes it");
    RecFormDoc d;
    cFldValFm *held = d.Form(2);
    cStr ghost("Ghost"), item("orphan");
    FldValFm_Put_Cell_Text(held, held->FldValRec_Find_Line(1, d.mTitle->mFldID), &ghost);
    held->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &item);
    if (byReport) {
      IMDB_Delete_Rec(d.mDB, 2, 0, 0, 0);
    } else {
      cFldValFm *other = d.Form(2);
      other->FldValRec_Mark_Deleted();
      ASSERT_TRUE(FldValFm_Enter(other).mDeleted);
      Disp_Obj(other);
    }
    ASSERT_TRUE(d.mDB->DB_Is_RecID_Free(1, 2));
    const int32_t items = d.mDB->DB_Get_NumRecs(d.Sub(d.mItems));
    FldValFmEntered res = FldValFm_Enter(held);
    EXPECT_FALSE(res.mOk);
    EXPECT_TRUE(res.mGone);
    EXPECT_FALSE(res.mEntered);
    EXPECT_TRUE(d.mDB->DB_Is_RecID_Free(1, 2)) << "the freed record was written";
    EXPECT_EQ(d.mDB->DB_Get_NumRecs(d.Sub(d.mItems)), items) << "an orphaned child was stored";
    Disp_Obj(held);

    cFldValFm *next = d.Form(0);
    cStr name("Next");
    FldValFm_Put_Cell_Text(next, next->FldValRec_Find_Line(1, d.mTitle->mFldID), &name);
    FldValFmEntered made = FldValFm_Enter(next);
    ASSERT_TRUE(made.mEntered);
    EXPECT_EQ(Get_Text(d.mDB, 1, 1, d.mTitle->mFldID, made.mRecID), "Next");
    EXPECT_EQ(d.Children(d.mItems, made.mRecID), "");
    Disp_Obj(next);
  }
}

// A form holds a row typed into a list field when that field is deleted
// (Define Fields, or another form's Delete Field) and a new list field is
// added in its place: Enter gives the new field none of the old rows.
TEST(FldValFm, RowsOfADeletedFieldReachNoOtherField) {
  RecFormDoc d;
  cFldValFm *held = d.Form(1);
  cStr item("held"), title("Kept");
  FldValFm_Put_Cell_Text(held, held->FldValRec_Find_Line(1, d.mTitle->mFldID), &title);
  held->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &item);
  const uint16_t gone = d.mItems->mFldID, goneSub = d.Sub(d.mItems);
  IMDB_Delete_Fld(d.mDB, 1, 1, gone);
  ASSERT_EQ(d.mDB->DB_Get_Fld(1, gone), nullptr);
  cIMOneToManyFld *tags = d.Special(IMFldType_ListOfText, "Tags");
  ASSERT_NE(tags, nullptr);
  SCOPED_TRACE("new field " + std::to_string(tags->mFldID) + " subfile " + std::to_string(d.Sub(tags)) +
               ", deleted " + std::to_string(gone) + " subfile " + std::to_string(goneSub));
  FldValFmEntered res = FldValFm_Enter(held);
  Disp_Obj(held);
  EXPECT_TRUE(res.mEntered);
  EXPECT_EQ(Get_Text(d.mDB, 1, 1, d.mTitle->mFldID, 1), "Kept");
  EXPECT_EQ(d.Children(tags, 1), "") << "the deleted field's row went to the new field";
  EXPECT_EQ(d.mDB->DB_Get_NumRecs(d.Sub(tags)), 0) << "a row of the deleted field was stored";
}

// The notepad handed its text to the form's record when the Notepad field
// is deleted (Define Fields) and a new field is added, which may take the
// freed FldID. Enter gives the new field nothing of the old text, and the
// other values typed are kept.
TEST(FldValFm, APadTextOfADeletedFieldReachesNoOtherField) {
  for (int16_t type : {FldType_Text, FldType_Notepad}) {
    SCOPED_TRACE("new field of type " + std::to_string(type));
    RecFormDoc d;
    cFldValFm *held = d.Form(1);
    cStr text("secret notes"), title("Kept");
    FldValFm_Put_Cell_Text(held, held->FldValRec_Find_Line(1, d.mTitle->mFldID), &title);
    ASSERT_EQ(FldValFm_Put_Pad_Text(held, d.mNotepad, &text), FmPad_Stored);
    const uint16_t gone = d.mNotepad->mFldID;
    IMDB_Delete_Fld(d.mDB, 1, 1, gone);
    ASSERT_EQ(d.mDB->DB_Get_Fld(1, gone), nullptr);
    cFld *fresh = Add_Fld(d.mDB, 1, type, "Fresh");
    ASSERT_NE(fresh, nullptr);
    SCOPED_TRACE("new FldID " + std::to_string(fresh->mFldID) + ", deleted " + std::to_string(gone));
    EXPECT_TRUE(FldValFm_Enter(held).mEntered);
    Disp_Obj(held);
    EXPECT_EQ(Get_Text(d.mDB, 1, 1, d.mTitle->mFldID, 1), "Kept");
    EXPECT_EQ(Get_Text(d.mDB, 1, 1, fresh->mFldID, 1), "") << "the deleted field's text went to the new field";
  }
}

// Two forms on record 1: the one behind has its list loaded (looked at in
// the list form, or an item of its own typed) when the other enters a new
// item. Its Enter keeps the other's item in the list: no item is left in
// the file outside every list.
TEST(FldValFm, AnItemAnotherFormEnteredStaysListed) {
  for (bool ownItem : {false, true}) {
    SCOPED_TRACE(ownItem ? "an item of its own" : "the list looked at");
    RecFormDoc d;
    cFldValFm *behind = d.Form(1);
    cStr title("Behind"), mine("mine"), theirs("theirs");
    ASSERT_NE(behind->FldValFm_Get_SubBfTbl(d.mItems, true), nullptr);
    FldValFm_Put_Cell_Text(behind, behind->FldValRec_Find_Line(1, d.mTitle->mFldID), &title);
    if (ownItem) behind->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &mine);

    cFldValFm *front = d.Form(1);
    front->FldValFm_Put_FldVal_Str(d.Sub(d.mItems), 1, 1, &theirs);
    ASSERT_TRUE(FldValFm_Enter(front).mEntered);
    Disp_Obj(front);
    ASSERT_EQ(d.Children(d.mItems, 1), "theirs");

    ASSERT_TRUE(FldValFm_Enter(behind).mEntered);
    Disp_Obj(behind);
    const std::string listed = d.Children(d.mItems, 1);
    EXPECT_NE(listed.find("theirs"), std::string::npos) << "listed: " << listed;
    int32_t count = 0;
    while (d.mItems->OneToManyFld_Get_RecID(1, count + 1)) ++count;
    EXPECT_EQ(d.mDB->DB_Get_NumRecs(d.Sub(d.mItems)), count) << "an item is in the file outside every list";
  }
}

// A duplicate is a new record: a field numbered by its default value gives
// the copy the next number, not the original's; the other values are kept.
TEST(FldValFm, ADuplicateTakesTheNextSerialNumber) {
  RecFormDoc d;
  cFld *no = Add_Fld(d.mDB, 1, FldType_Number, "No.");
  ASSERT_NE(no, nullptr);
  cDBDflVal *serial = DBDflVal_New(new cDBDflVal);
  ASSERT_NE(serial, nullptr);
  DBDflVal_Set_Kind(serial, DfltVal_Serial, FldType_Number);
  serial->mEditable = 0;
  no->Fld_Set_DfltVal(serial, true);

  cFldValFm *made = d.Form(0);
  cStr title("Original");
  FldValFm_Put_Cell_Text(made, made->FldValRec_Find_Line(1, d.mTitle->mFldID), &title);
  FldValFmEntered first = FldValFm_Enter(made);
  Disp_Obj(made);
  ASSERT_TRUE(first.mEntered);
  const std::string firstNo = Get_Text(d.mDB, 1, 1, no->mFldID, first.mRecID);
  ASSERT_FALSE(firstNo.empty());

  cFldValFm *copy = d.Form(first.mRecID);
  copy->FldValFm_Make_Copy(true);
  FldValFmEntered dup = FldValFm_Enter(copy);
  Disp_Obj(copy);
  ASSERT_TRUE(dup.mEntered);
  ASSERT_NE(dup.mRecID, first.mRecID);
  EXPECT_EQ(Get_Text(d.mDB, 1, 1, d.mTitle->mFldID, dup.mRecID), "Original");
  const std::string dupNo = Get_Text(d.mDB, 1, 1, no->mFldID, dup.mRecID);
  EXPECT_FALSE(dupNo.empty());
  EXPECT_NE(dupNo, firstNo) << "the copy took the original's number";
}

}  // namespace
