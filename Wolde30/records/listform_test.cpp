// The list forms' rules: columns by kind and the logs' settings, added
// subfields, help topics, the field a sort takes, and line edits through
// the form's record.
#include "listform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fldvalfm.h"
#include "link.h"
#include "recform_testkit.h"

namespace {

std::vector<uint16_t> FldIDs(cFldRefTbl *aTbl) {
  std::vector<uint16_t> out;
  for (int32_t i = 1; aTbl && i <= aTbl->mNumLines; ++i) out.push_back(VLT_Get_FileFld(aTbl, i).mFldID);
  return out;
}

TEST(ListForm, LogColumnsByTheirSettings) {
  RecFormDoc d;
  auto *sub = static_cast<cSubLogFld *>(d.mSubLog);
  auto *proj = static_cast<cProjLogFld *>(d.mProjLog);
  struct Case {
    cIMOneToManyFld *mFld;
    uint8_t *mFlag;
    uint8_t mOn;
    std::vector<uint16_t> mCols;
  } cases[] = {
      {d.mProjLog, &proj->mShowTimes, 0, {ProjLog_Name, ProjLog_StartDate, ProjLog_FinishDate, ProjLog_Duration}},
      {d.mProjLog, &proj->mShowTimes, 1, {1, 2, 3, 4, 5, 6}},
      {d.mSubLog, &sub->mPassThru, 0, {SubLog_PrimReceived, SubLog_PrimReturned, SubLog_PrimDuration, SubLog_Status}},
      {d.mSubLog, &sub->mPassThru, 1, {1, 2, 3, 4, 5, 6, 7}},
      {d.mItems, nullptr, 0, {1}},
      {d.mURLs, nullptr, 0, {1}},
  };
  for (const Case &c : cases) {
    if (c.mFlag) *c.mFlag = c.mOn;
    cFldRefTbl *tbl = ListForm_Build_FldTbl(d.mDB, c.mFld, nullptr);
    EXPECT_EQ(FldIDs(tbl), c.mCols) << Text_Of(c.mFld->mName) << " " << int(c.mOn);
    Disp_Obj(tbl);
  }
  EXPECT_EQ(ListForm_Build_FldTbl(d.mDB, nullptr, nullptr), nullptr);

  // a subfield the user added to the log shows in its own grid only
  Add_Fld(d.mDB, d.Sub(d.mProjLog), FldType_Text, "Crew");
  cFldRefTbl *added = ListForm_Build_Added_FldTbl(d.mDB, d.mProjLog, nullptr);
  EXPECT_EQ(FldIDs(added), (std::vector<uint16_t>{8}));
  Disp_Obj(added);
  added = ListForm_Build_Added_FldTbl(d.mDB, d.mSubLog, nullptr);
  EXPECT_EQ(FldIDs(added), (std::vector<uint16_t>{}));
  Disp_Obj(added);
}

TEST(ListForm, HelpSortButtonsAndSortField) {
  RecFormDoc d;
  struct { int16_t mType, mHelp; } helps[] = {{IMFldType_ListOfText, 17}, {IMFldType_ListOfNum, 18},
                                              {IMFldType_ListOfURL, 145}, {IMFldType_SubLog, 21},
                                              {IMFldType_ProjLog, 20},   {IMFldType_Contact, 0}};
  for (auto &h : helps) EXPECT_EQ(ListForm_Help_Of(h.mType), h.mHelp);

  cFldRefTbl *items = ListForm_Build_FldTbl(d.mDB, d.mItems, nullptr);
  cFldRefTbl *urls = ListForm_Build_FldTbl(d.mDB, d.mURLs, nullptr);
  cFldRefTbl *log = ListForm_Build_FldTbl(d.mDB, d.mSubLog, nullptr);
  EXPECT_TRUE(ListForm_Shows_Sort(d.mDB, items));
  EXPECT_FALSE(ListForm_Shows_Sort(d.mDB, urls)) << "links cannot be sorted";
  EXPECT_TRUE(ListForm_Shows_Sort(d.mDB, log));
  struct { int32_t mCol; bool mLineSel; uint16_t mAdded, mWant; } sorts[] = {
      {0, false, 0, SubLog_PrimReceived}, {2, false, 0, SubLog_PrimReturned}, {9, false, 0, SubLog_PrimReceived},
      {2, true, 8, 8},                    {2, true, 0, 0}};
  for (auto &s : sorts) EXPECT_EQ(ListForm_Sort_FldID(log, s.mCol, s.mLineSel, s.mAdded), s.mWant);
  Disp_Obj(items);
  Disp_Obj(urls);
  Disp_Obj(log);
}

// Lines typed, inserted, sorted and deleted; the deleted stored child goes
// on Enter, and the new order is stored.
TEST(ListForm, LineEditsReachTheDocumentOnEnter) {
  RecFormDoc d;
  cFldValFm *rec = d.Form(1);
  auto put = [&](int32_t aLine, const char *aText) {
    cStr t(aText);
    return ListForm_Put_Cell(rec, d.mItems, aLine, 1, &t);
  };
  EXPECT_TRUE(put(1, ""));
  EXPECT_EQ(ListForm_Num_Lines(rec, d.mItems), 0) << "an empty extra line adds nothing";
  EXPECT_TRUE(put(1, "pear"));
  EXPECT_TRUE(put(2, "apple"));
  EXPECT_FALSE(put(4, "beyond")) << "only the extra line makes a child";
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);
  EXPECT_EQ(d.Children(d.mItems, 1), "pear|apple");

  rec = d.Form(1);
  EXPECT_EQ(ListForm_Num_Lines(rec, d.mItems), 2);
  EXPECT_TRUE(ListForm_Insert_Line(rec, d.mItems, 2));
  EXPECT_TRUE(put(2, "fig"));
  EXPECT_TRUE(put(4, "kiwi"));
  cStr text;
  ListForm_Get_Cell_Text(rec, d.mItems, 2, 1, &text);
  EXPECT_EQ(Text_Of(text), "fig");
  ListForm_Get_Cell_Text(rec, d.mItems, 5, 1, &text);
  EXPECT_EQ(Text_Of(text), "");
  EXPECT_TRUE(ListForm_Sort(rec, d.mItems, 1, ListForm_Sort_Asc));
  ListForm_Get_Cell_Text(rec, d.mItems, 1, 1, &text);
  EXPECT_EQ(Text_Of(text), "apple");
  EXPECT_FALSE(ListForm_Sort(rec, d.mItems, 0, ListForm_Sort_Asc));
  EXPECT_TRUE(ListForm_Delete_Line(rec, d.mItems, 4));   // pear
  EXPECT_FALSE(ListForm_Delete_Line(rec, d.mItems, 4));
  EXPECT_EQ(d.Children(d.mItems, 1), "pear|apple") << "nothing stored before Enter";
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);
  EXPECT_EQ(d.Children(d.mItems, 1), "apple|fig|kiwi");
  EXPECT_EQ(d.mDB->DB_Get_NumRecs(d.Sub(d.mItems)), 3) << "the deleted child is gone from its file";

  // a sort alone is stored too
  rec = d.Form(1);
  EXPECT_TRUE(ListForm_Sort(rec, d.mItems, 1, ListForm_Sort_Desc));
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);
  EXPECT_EQ(d.Children(d.mItems, 1), "kiwi|fig|apple");
}

// Two forms on record 1, the one behind with its list loaded and a line of
// its own typed. The front one deletes the last item and is entered; record
// 2 then gets a new item, which takes the freed RecID. The Enter of the
// form behind must not list record 2's item under record 1: the child it
// held on that line is gone, whatever took its number since.
TEST(ListForm, ADeletedItemsReusedRecIDStaysWithItsNewRecord) {
  RecFormDoc d;
  auto put = [&](cFldValFm *aRec, int32_t aLine, const char *aText) {
    cStr t(aText);
    return ListForm_Put_Cell(aRec, d.mItems, aLine, 1, &t);
  };
  cFldValFm *rec = d.Form(1);
  ASSERT_TRUE(put(rec, 1, "a"));
  ASSERT_TRUE(put(rec, 2, "b"));
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);
  ASSERT_EQ(d.Children(d.mItems, 1), "a|b");
  const uint16_t freed = d.mItems->OneToManyFld_Get_RecID(1, 2);

  cFldValFm *behind = d.Form(1);
  ASSERT_TRUE(put(behind, 1, "a2"));
  ASSERT_EQ(ListForm_Num_Lines(behind, d.mItems), 2);

  cFldValFm *front = d.Form(1);
  ASSERT_TRUE(ListForm_Delete_Line(front, d.mItems, 2));
  ASSERT_TRUE(FldValFm_Enter(front).mEntered);
  Disp_Obj(front);
  ASSERT_EQ(d.Children(d.mItems, 1), "a");
  ASSERT_TRUE(d.mDB->DB_Is_RecID_Free(d.Sub(d.mItems), freed));

  cFldValFm *other = d.Form(2);
  ASSERT_TRUE(put(other, 1, "z"));
  ASSERT_TRUE(FldValFm_Enter(other).mEntered);
  Disp_Obj(other);
  ASSERT_EQ(d.Children(d.mItems, 2), "z");
  SCOPED_TRACE(d.mItems->OneToManyFld_Get_RecID(2, 1) == freed ? "the freed RecID was taken again"
                                                               : "a new RecID was given");

  ASSERT_TRUE(FldValFm_Enter(behind).mEntered);
  Disp_Obj(behind);
  EXPECT_EQ(d.Children(d.mItems, 1), "a2") << "record 2's item is listed under record 1 too";
  EXPECT_EQ(d.Children(d.mItems, 2), "z");
}

// A text the field refuses, typed on the extra line, makes no line: the
// cell stays in editing on the extra line, and when the user then empties
// it and leaves, nothing is added and Enter stores no item.
TEST(ListForm, ARefusedTextOnTheExtraLineAddsNoLine) {
  RecFormDoc d;
  for (cIMOneToManyFld *fld : {d.mNums, static_cast<cIMOneToManyFld *>(d.mProjLog)}) {
    const uint16_t fldID = fld == d.mNums ? 1 : ProjLog_StartDate;
    SCOPED_TRACE(Text_Of(fld->mName));
    cFldValFm *rec = d.Form(1);
    cStr bad("abc"), none;
    ASSERT_FALSE(ListForm_Put_Cell(rec, fld, 1, fldID, &bad));
    EXPECT_EQ(ListForm_Num_Lines(rec, fld), 0) << "the refused text made a line";
    EXPECT_TRUE(ListForm_Put_Cell(rec, fld, 1, fldID, &none));   // the same cell, emptied
    FldValFm_Enter(rec);
    Disp_Obj(rec);
    EXPECT_EQ(fld->OneToManyFld_Get_RecID(1, 1), 0) << "an item was stored";
    EXPECT_EQ(d.mDB->DB_Get_NumRecs(d.Sub(fld)), 0) << "a child was stored";
  }
}

// A line of a List of Hyperlinks holds a link with a name and an address.
// Its cell is edited as text (its name shown) and left: the address must
// not be lost, whether the text is refused (links are not typed) or only
// the name is taken.
TEST(ListForm, TypingOverALinksNameKeepsItsAddress) {
  RecFormDoc d;
  const uint16_t sub = d.Sub(d.mURLs);
  cFldValFm *rec = d.Form(1);
  cLink *link = Link_New(new cLink);
  ASSERT_NE(link, nullptr);
  cStr name("Docs"), path("http://docs.invalid/");
  link->Link_Set_Name(&name);
  link->Link_Set_Path(&path);
  ASSERT_TRUE(rec->FldValFm_Put_Link(sub, 1, 1, link, false));
  Disp_Obj(link);
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);

  rec = d.Form(1);
  cStr shown;
  ListForm_Get_Cell_Text(rec, d.mURLs, 1, 1, &shown);
  const std::string was = Text_Of(shown) + "!";
  cStr typed(was.c_str());
  ListForm_Put_Cell(rec, d.mURLs, 1, 1, &typed);
  FldValFm_Enter(rec);
  Disp_Obj(rec);

  rec = d.Form(1);
  link = rec->FldValFm_Get_Link(sub, 1, 1);
  ASSERT_NE(link, nullptr);
  cStr after;
  link->Link_Get_Path(&after);
  EXPECT_EQ(Text_Of(after), "http://docs.invalid/") << "typing over the link's text dropped its address";
  Disp_Obj(link);
  Disp_Obj(rec);
}

// A log line recomputes as it is typed: a new start moves the finish.
TEST(ListForm, LogLineRecomputesOnTyping) {
  RecFormDoc d;
  cFldValFm *rec = d.Form(1);
  cStr name("Forms"), start("3/1/2027"), dur("3"), start2("3/8/2027"), calc("9");
  ASSERT_TRUE(ListForm_Put_Cell(rec, d.mProjLog, 1, ProjLog_Name, &name));
  ASSERT_TRUE(ListForm_Put_Cell(rec, d.mProjLog, 1, ProjLog_StartDate, &start));
  ASSERT_TRUE(ListForm_Put_Cell(rec, d.mProjLog, 1, ProjLog_Duration, &dur));
  cStr finish;
  ListForm_Get_Cell_Text(rec, d.mProjLog, 1, ProjLog_FinishDate, &finish);
  std::string first = Text_Of(finish);
  EXPECT_FALSE(first.empty());
  ASSERT_TRUE(ListForm_Put_Cell(rec, d.mProjLog, 1, ProjLog_StartDate, &start2));
  ListForm_Get_Cell_Text(rec, d.mProjLog, 1, ProjLog_FinishDate, &finish);
  EXPECT_NE(Text_Of(finish), first) << "the finish follows the start";
  // a submittal log's computed duration is not typed into
  EXPECT_FALSE(ListForm_Put_Cell(rec, d.mSubLog, 1, SubLog_PrimDuration, &calc));
  Disp_Obj(rec);
}

}  // namespace
