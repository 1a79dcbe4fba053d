// Defining fields on documents of the program: the type cells, entering a
// name and type for every pair of the selectable types (converted in
// place, or rebuilt with a new subfile), the kinds' own subfields kept in
// their place, new fields, deleting and moving, and what the user is asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcfld.h"
#include "dbcalcmgr.h"
#include "flddef.h"
#include "fldsetup.h"
#include "fldstup.h"
#include "imdb_testkit.h"
#include "imfld_testkit.h"

namespace {

// The answers the tests give in place of the user, and what was shown.
struct Flddef_Answers {
  bool mTip = true, mYes = true, mLeave = true;
  std::vector<int16_t> mTips, mAsked, mTold;
  std::vector<std::string> mNamed;   // the field named by each question or alert
  int32_t mRefreshes = 0;
};
Flddef_Answers gFlddefAns;

struct Flddef_UIScope {
  Flddef_UIScope() {
    gFlddefAns = Flddef_Answers{};
    FldStupUIHooks h{};
    h.mTip = [](void *, int16_t aID) {
      gFlddefAns.mTips.push_back(aID);
      return gFlddefAns.mTip;
    };
    h.mAsk = [](void *, int16_t, int16_t aItem, const cStr *aName) {
      gFlddefAns.mAsked.push_back(aItem);
      gFlddefAns.mNamed.push_back(aName ? Text_Of(*aName) : "");
      return gFlddefAns.mYes;
    };
    h.mTell = [](void *, int16_t, int16_t aItem, const cStr *aName) {
      gFlddefAns.mTold.push_back(aItem);
      gFlddefAns.mNamed.push_back(aName ? Text_Of(*aName) : "");
    };
    h.mCanLeave = [](void *) { return gFlddefAns.mLeave; };
    h.mRefresh = [](void *, cDB *) { ++gFlddefAns.mRefreshes; };
    FldStup_Install_UI(&h);
  }
  ~Flddef_UIScope() { FldStup_Install_UI(nullptr); }
};

// A document: "Main File" with the fields "Before", the field under test
// "F" and "After", two records.
cIMDB *Doc_With(int16_t aFldType) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Text, "Before");
  cStr f("F");
  if (IMFld_Is_Special_Type(aFldType)) EXPECT_NE(IMDB_Add_Special_Fld(db, 1, aFldType, &f), nullptr);
  else Add_Fld(db, 1, aFldType, "F");
  Add_Fld(db, 1, FldType_Text, "After");
  New_Rec(db, 1);
  New_Rec(db, 1);
  return db;
}

std::string Name_At(cDB *aDB, uint16_t aFileID, int32_t aPos) {
  cDBFile *file = aDB->DB_Get_File(aFileID);
  cFld *fld = file ? file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(aPos)) : nullptr;
  return fld ? Text_Of(fld->mName) : "";
}

cFld *Fld_At(cDB *aDB, uint16_t aFileID, int32_t aPos) {
  cDBFile *file = aDB->DB_Get_File(aFileID);
  return file ? file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(aPos)) : nullptr;
}

int32_t Num_Files(cDB *aDB) { return aDB->mFileSrv->mPosSr->mLastPos; }

std::string File_Name(cDB *aDB, uint16_t aFileID) {
  cDBFile *file = aDB->DB_Get_File(aFileID);
  cStr s;
  if (file) file->DBFile_Get_Name(&s);
  return Text_Of(s);
}

const int16_t kSelectable[] = {
    FldType_Text, FldType_Notepad, IMFldType_ListOfText, FldType_Number, IMFldType_ListOfNum,
    FldType_Date, FldType_Time, FldType_Calculation, FldType_Hyperlink, IMFldType_ListOfURL,
    IMFldType_SubLog, IMFldType_ProjLog, IMFldType_Contact,
};

TEST(FldDefCells, TypesAndCellsBothWays) {
  const struct { int16_t mCell, mType; const char *mName; } cases[] = {
      {1, FldType_Text, "Text"}, {2, FldType_Notepad, "Notepad"}, {3, IMFldType_ListOfText, "List of Text"},
      {4, FldType_Number, "Number"}, {5, IMFldType_ListOfNum, "List of Numbers"}, {6, FldType_Date, "Date"},
      {7, FldType_Time, "Time"}, {8, FldType_Calculation, "Calculation"}, {10, FldType_Hyperlink, "Hyperlink"},
      {11, IMFldType_ListOfURL, "List of Hyperlinks"}, {13, IMFldType_SubLog, "Submittal Log"},
      {14, IMFldType_ProjLog, "Project Log"}, {15, IMFldType_Contact, "Contact"},
  };
  for (auto &c : cases) {
    EXPECT_EQ(FldType_To_Cell(c.mType), c.mCell) << c.mName;
    EXPECT_EQ(Cell_To_FldType(c.mCell), c.mType) << c.mName;
    cStr s;
    FldDef_Type_Name(c.mType, &s);
    EXPECT_EQ(Text_Of(s), c.mName);
    EXPECT_TRUE(FldDef_Cell_Enabled(c.mCell, false));
    bool sub = c.mType == FldType_Text || c.mType == FldType_Number || c.mType == FldType_Date ||
               c.mType == FldType_Time || c.mType == FldType_Calculation;
    EXPECT_EQ(FldDef_Cell_Enabled(c.mCell, true), sub) << c.mName;
  }
  // types without a cell show as Text; separators and cells outside give type 1
  for (int16_t t : {int16_t(FldType_Long), int16_t(FldType_Duration), int16_t(FldType_Link), int16_t(IMFldType_FullAddr)}) EXPECT_EQ(FldType_To_Cell(t), 1);
  for (int16_t c : {0, 9, 12, 16, -3}) {
    EXPECT_EQ(Cell_To_FldType(c), FldType_Var);
    EXPECT_FALSE(FldDef_Cell_Enabled(c, false));
  }
}

// Every pair of the selectable types: what entering the new type does to
// the field's name, place, FldID, subfile and values.
TEST(FldDefEnter, EveryPairOfTypes) {
  Flddef_UIScope ui;
  for (int16_t from : kSelectable)
    for (int16_t to : kSelectable) {
      SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
      cIMDB *db = Doc_With(from);
      cFldDef def;
      def.FldTbl_Setup(db, 1, FldDefRight_All);
      int32_t line = def.FldDef_Find_Line(1, 2);
      ASSERT_TRUE(def.FldDef_Select(line));
      uint16_t oldChild = IMFld_Is_Special_Type(from) ? static_cast<cOneToManyFld *>(def.FldDef_Sel_Fld())->mChildFileID : 0;
      int32_t files = Num_Files(db);
      ASSERT_TRUE(def.FldDef_Choose_Cell(FldType_To_Cell(to)));
      gFlddefAns.mTips.clear();
      ASSERT_TRUE(def.FldDef_Enter_Changes(true));
      bool kind = IMFld_Is_Special_Type(from) || IMFld_Is_Special_Type(to);
      int16_t expect = from == to ? FldDefOut_Renamed
                       : !kind    ? FldDefOut_Converted
                       : IMFld_Is_Special_Type(to) ? FldDefOut_Rebuilt_Kind
                                                   : FldDefOut_Rebuilt_Plain;
      EXPECT_EQ(def.mOutcome, expect);
      EXPECT_EQ(gFlddefAns.mTips.size(), from == to ? 0u : 1u);
      cFld *fld = Fld_At(db, 1, 2);
      ASSERT_NE(fld, nullptr);
      EXPECT_EQ(fld->mFldType, to);
      EXPECT_EQ(Text_Of(fld->mName), "F");
      EXPECT_EQ(Name_At(db, 1, 1), "Before");
      EXPECT_EQ(Name_At(db, 1, 3), "After");
      EXPECT_EQ(db->DB_Get_File(1)->DBFile_Get_LastFldPos(), 3);
      if (!kind) EXPECT_EQ(fld->mFldID, 2);
      // the selection follows the field
      EXPECT_EQ(def.FldDef_Sel_Fld(), fld);
      EXPECT_FALSE(def.mEdited);
      if (IMFld_Is_Special_Type(to)) {
        uint16_t child = static_cast<cOneToManyFld *>(fld)->mChildFileID;
        if (from != to) EXPECT_NE(child, oldChild);
        EXPECT_EQ(File_Name(db, child), "OneToManyFile: " + std::to_string(to));
        EXPECT_EQ(IMDB_Get_OneToMany_OwnerFld(db, child), fld);
      }
      if (IMFld_Is_Special_Type(from) && from != to) EXPECT_EQ(db->DB_Get_File(oldChild), nullptr);
      EXPECT_EQ(Num_Files(db), files - (IMFld_Is_Special_Type(from) && from != to) + (IMFld_Is_Special_Type(to) && from != to));
      Disp_Obj(db);
    }
}

TEST(FldDefEnter, NumberToTextKeepsTheValuesConverted) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Number);
  Put_Text(db, 1, 2, 1, "5");
  Put_Text(db, 1, 2, 2, "-2.25");
  IMDB_Set_FldAlign(db, 1, 2, -1);
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  ASSERT_TRUE(def.FldDef_Choose_Cell(FldType_To_Cell(FldType_Text)));
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(def.mOutcome, FldDefOut_Converted);
  EXPECT_EQ(db->DB_Get_Fld(1, 2)->mFldType, FldType_Text);
  // as the number showed it, in the Number type's default format
  EXPECT_EQ(Get_Text(db, 1, 1, 2, 1), "5.00");
  EXPECT_EQ(Get_Text(db, 1, 1, 2, 2), "-2.25");
  // and saved and read back
  Bytes doc = IMDoc_Of(db);
  cIMDB *back = IMDB_Of_Doc(doc);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->DB_Get_Fld(1, 2)->mFldType, FldType_Text);
  EXPECT_EQ(Get_Text(back, 1, 1, 2, 2), "-2.25");
  Disp_Obj(back);
  Disp_Obj(db);
}

TEST(FldDefEnter, TextToListOfTextEmptiesTheValuesUnderANewSubfile) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Text);
  Put_Text(db, 1, 2, 1, "kept?");
  IMDB_Set_RecName_Fld(db, 1, 2);
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  cStr name("Tags");
  def.FldDef_Edit_Name(&name);
  ASSERT_TRUE(def.FldDef_Choose_Cell(3));
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(def.mOutcome, FldDefOut_Rebuilt_Kind);
  auto *list = dynamic_cast<cListOfTextFld *>(Fld_At(db, 1, 2));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Text_Of(list->mName), "Tags");
  EXPECT_EQ(File_Name(db, list->mChildFileID), "OneToManyFile: 1000");
  // its subfield carries the name too, and no record has a row
  EXPECT_EQ(Name_At(db, list->mChildFileID, 1), "Tags");
  EXPECT_EQ(IMDB_Get_NumSubRecs(list, 1), 0);
  EXPECT_EQ(IMDB_Get_NumSubRecs(list, 2), 0);
  // the old field's record name went with it
  uint16_t f = 9, d = 9;
  EXPECT_FALSE(IMDB_Get_RecName_Fld(db, &f, &d));
  // the table shows the subfield under its owner
  EXPECT_EQ(def.FldDef_Get_Line(3).mFileID, list->mChildFileID);
  Disp_Obj(db);
}

TEST(FldDefEnter, SubmittalLogToProjectLogIsRebuilt) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(IMFldType_SubLog);
  auto *sub = static_cast<cSubLogFld *>(Fld_At(db, 1, 2));
  uint16_t oldChild = sub->mChildFileID;
  {
    RowSet row(db, oldChild, 0, 1);
    row.Put_Date(SubLog_Submitted, 17000);
    ASSERT_TRUE(row.Save());
  }
  ASSERT_EQ(IMDB_Get_NumSubRecs(sub, 1), 1);
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  ASSERT_TRUE(def.FldDef_Choose_Cell(14));
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  auto *proj = dynamic_cast<cProjLogFld *>(Fld_At(db, 1, 2));
  ASSERT_NE(proj, nullptr);
  EXPECT_EQ(db->DB_Get_File(oldChild), nullptr);
  EXPECT_EQ(File_Name(db, proj->mChildFileID), "OneToManyFile: 1051");
  EXPECT_EQ(IMDB_Get_NumSubRecs(proj, 1), 0);
  EXPECT_EQ(Text_Of(proj->mName), "F");
  // the new document reads back with the same shape
  Bytes doc = IMDoc_Of(db);
  cIMDB *back = IMDB_Of_Doc(doc);
  ASSERT_NE(back, nullptr);
  auto *again = dynamic_cast<cProjLogFld *>(Fld_At(back, 1, 2));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(IMDB_Get_OneToMany_OwnerFld(back, again->mChildFileID), again);
  Disp_Obj(back);
  Disp_Obj(db);
}

TEST(FldDefEnter, TipRefusalsAndTheLeaveRule) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Number);
  Put_Text(db, 1, 2, 1, "7");
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  ASSERT_TRUE(def.FldDef_Choose_Cell(1));
  // declining the tip keeps the field and the pending edit
  gFlddefAns.mTip = false;
  EXPECT_FALSE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(def.mOutcome, FldDefOut_Refused);
  EXPECT_EQ(gFlddefAns.mTips, std::vector<int16_t>{FldDef_Tip_Type_Change});
  EXPECT_EQ(db->DB_Get_Fld(1, 2)->mFldType, FldType_Number);
  EXPECT_TRUE(def.mEdited);
  // moving to another line enters first: refused too, the selection stays
  EXPECT_FALSE(def.FldDef_Select(1));
  EXPECT_EQ(def.mCurLine, 2);
  // a name alone needs no tip
  def.FldDef_Clear_Changes();
  EXPECT_FALSE(def.mEdited);
  cStr n("Cost");
  def.FldDef_Edit_Name(&n);
  EXPECT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(def.mOutcome, FldDefOut_Renamed);
  EXPECT_EQ(Text_Of(db->DB_Get_Fld(1, 2)->mName), "Cost");
  // a utility that may not be left refuses everything
  gFlddefAns.mLeave = false;
  def.FldDef_Edit_Name(&n);
  EXPECT_FALSE(def.FldDef_Enter_Changes(true));
  EXPECT_FALSE(def.FldTbl_New_Fld());
  gFlddefAns.mLeave = true;
  // a new field's first type needs no tip
  gFlddefAns.mTips.clear();
  ASSERT_TRUE(def.FldTbl_New_Fld());
  EXPECT_TRUE(def.mEdited);
  ASSERT_TRUE(def.FldDef_Choose_Cell(6));
  EXPECT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_TRUE(gFlddefAns.mTips.empty());
  EXPECT_EQ(def.FldDef_Sel_Fld()->mFldType, FldType_Date);
  Disp_Obj(db);
}

TEST(FldDefTable, ContactSubfieldsKeepTheirPlace) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(IMFldType_Contact);
  auto *contact = static_cast<cContactFld *>(Fld_At(db, 1, 2));
  uint16_t sub = contact->mChildFileID;
  cFldDef def;
  def.FldTbl_Setup(db, sub, FldDefRight_All);
  EXPECT_EQ(def.mApplLines, 21);
  EXPECT_EQ(def.FldDef_Num_Lines(), 22);   // 21 subfields and "<New Field>"
  int32_t title = def.FldDef_Find_Line(sub, Contact_Title);
  ASSERT_TRUE(def.FldDef_Select(title));
  EXPECT_FALSE(def.FldDef_Can_Retype(title));
  EXPECT_FALSE(def.FldDef_Choose_Cell(4));
  EXPECT_FALSE(def.FldTbl_Delete_Fld());
  EXPECT_EQ(gFlddefAns.mTold, std::vector<int16_t>{FldDef_Msg_Appl_Delete});
  EXPECT_FALSE(def.FldTbl_Move_Fld(title, 5));
  EXPECT_EQ(gFlddefAns.mTold.back(), FldDef_Msg_Appl_Move);
  EXPECT_EQ(Name_At(db, sub, 2), "Title");
  // a new subfield, asked for from line 2, lands after "Personal Web Address"
  ASSERT_TRUE(def.FldTbl_New_Fld());
  EXPECT_EQ(Name_At(db, sub, 21), "Personal Web Address");
  EXPECT_EQ(Name_At(db, sub, 22), "Untitled");
  EXPECT_EQ(def.mCurLine, 22);
  // only the ordinary types; a subfield of its own may move, not before line 22
  EXPECT_FALSE(def.FldDef_Choose_Cell(3));
  EXPECT_TRUE(def.FldDef_Choose_Cell(4));
  cStr n("Fax");
  def.FldDef_Edit_Name(&n);
  EXPECT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(def.FldDef_Sel_Fld()->mFldType, FldType_Number);
  EXPECT_FALSE(def.FldTbl_Move_Fld(22, 3));
  ASSERT_TRUE(def.FldTbl_New_Fld());
  EXPECT_EQ(Name_At(db, sub, 23), "Untitled");
  EXPECT_TRUE(def.FldTbl_Move_Fld(23, 22));
  EXPECT_EQ(Name_At(db, sub, 22), "Untitled");
  EXPECT_EQ(Name_At(db, sub, 23), "Fax");
  // the user's own subfield can go again
  ASSERT_TRUE(def.FldDef_Select(23));
  EXPECT_TRUE(def.FldTbl_Delete_Fld());
  EXPECT_EQ(db->DB_Get_File(sub)->DBFile_Get_LastFldPos(), 23);   // 21, Untitled, MainLink
  EXPECT_EQ(def.mCurLine, 22);
  Disp_Obj(db);
}

// The main table shows each kind's subfields under their owner. A line the
// kind defines is refused by name; any other subfield line can only go with
// its owner, so the question names the owner.
TEST(FldDefTable, SubfieldLinesOfTheMainTable) {
  struct Case {
    int16_t mKind;
    uint16_t mSubFldID;   // 0: the user's own subfield added to the kind
    bool mRefused;
  };
  const Case cases[] = {
      {IMFldType_Contact, Contact_Title, true},
      {IMFldType_Contact, 0, false},
      {IMFldType_ProjLog, 1, true},
      {IMFldType_SubLog, 7, true},
      {IMFldType_ListOfText, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mKind * 100 + c.mSubFldID);
    Flddef_UIScope ui;
    cIMDB *db = Doc_With(c.mKind);
    auto *owner = static_cast<cOneToManyFld *>(Fld_At(db, 1, 2));
    uint16_t sub = owner->mChildFileID, fldID = c.mSubFldID;
    if (!fldID) fldID = Add_Fld(db, sub, FldType_Text, "Fax")->mFldID;
    std::string subName = Text_Of(db->DB_Get_Fld(sub, fldID)->mName);
    cFldDef def;
    def.FldTbl_Setup(db, 1, FldDefRight_All);
    int32_t line = def.FldDef_Find_Line(sub, fldID);
    ASSERT_GT(line, 0);
    ASSERT_TRUE(def.FldDef_Select(line));
    gFlddefAns.mYes = false;
    EXPECT_FALSE(def.FldTbl_Delete_Fld());
    if (c.mRefused) {
      EXPECT_EQ(gFlddefAns.mTold, std::vector<int16_t>{FldDef_Msg_Appl_Delete});
      EXPECT_TRUE(gFlddefAns.mAsked.empty());
      EXPECT_EQ(gFlddefAns.mNamed, std::vector<std::string>{subName});
      EXPECT_FALSE(def.FldDef_Can_Retype(line));
    } else {
      EXPECT_EQ(gFlddefAns.mAsked, std::vector<int16_t>{FldDef_Msg_Delete_Ask});
      EXPECT_EQ(gFlddefAns.mNamed, std::vector<std::string>{"F"});
    }
    EXPECT_EQ(Fld_At(db, 1, 2), owner);
    EXPECT_EQ(db->DB_Get_Fld(sub, fldID) != nullptr, true);
    // a yes takes the owner away with its subfile only where it was asked
    gFlddefAns.mYes = true;
    EXPECT_EQ(def.FldTbl_Delete_Fld(), !c.mRefused);
    EXPECT_EQ(Name_At(db, 1, 2), c.mRefused ? "F" : "After");
    Disp_Obj(db);
  }
}

// Another window deletes a field (the report's or the record form's
// Delete) while the table has a field selected with edits typed for it,
// and the table is built again: the selection and the edits stay with that
// field, not with its old line number, so entering them changes only it.
TEST(FldDefTable, LinesBuiltAgainKeepTheEditsWithTheirField) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Text);   // Before, F, After
  Put_Text(db, 1, 2, 1, "12");
  Put_Text(db, 1, 3, 1, "call back");
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  cStr qty("Qty");
  def.FldDef_Edit_Name(&qty);
  ASSERT_TRUE(def.FldDef_Choose_Cell(FldType_To_Cell(FldType_Number)));
  IMDB_Delete_Fld(db, 1, 1, 1);   // "Before" goes from elsewhere
  def.FldDef_Build_Lines();
  ASSERT_NE(def.FldDef_Sel_Fld(), nullptr);
  EXPECT_EQ(def.FldDef_Sel_Fld()->mFldID, 2);
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  cFld *f = db->DB_Get_Fld(1, 2);
  cFld *after = db->DB_Get_Fld(1, 3);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(Text_Of(f->mName), "Qty");
  EXPECT_EQ(f->mFldType, FldType_Number);
  EXPECT_EQ(Text_Of(after->mName), "After");
  EXPECT_EQ(after->mFldType, FldType_Text);
  EXPECT_EQ(Get_Text(db, 1, 1, 3, 1), "call back");
  Disp_Obj(db);
}

// The same, when the other window deletes the selected field itself or
// only renames it: edits for a field that went go with it (the line before
// is chosen and nothing is entered), and a type chosen with the name left
// alone keeps the name given meanwhile.
TEST(FldDefTable, LinesBuiltAgainAfterTheFieldWentOrWasRenamed) {
  Flddef_UIScope ui;
  {
    cIMDB *db = Doc_With(FldType_Text);   // Before, F, After
    Put_Text(db, 1, 3, 1, "call back");
    cFldDef def;
    def.FldTbl_Setup(db, 1, FldDefRight_All);
    ASSERT_TRUE(def.FldDef_Select(2));
    cStr qty("Qty");
    def.FldDef_Edit_Name(&qty);
    ASSERT_TRUE(def.FldDef_Choose_Cell(FldType_To_Cell(FldType_Number)));
    IMDB_Delete_Fld(db, 1, 1, 2);
    def.FldDef_Build_Lines();
    EXPECT_EQ(def.mCurLine, 1);
    EXPECT_FALSE(def.mEdited);
    EXPECT_EQ(Text_Of(def.mName), "Before");
    ASSERT_TRUE(def.FldDef_Enter_Changes(true));
    EXPECT_EQ(def.mOutcome, FldDefOut_Nothing);
    EXPECT_EQ(Name_At(db, 1, 1), "Before");
    EXPECT_EQ(Name_At(db, 1, 2), "After");
    EXPECT_EQ(db->DB_Get_Fld(1, 3)->mFldType, FldType_Text);
    EXPECT_EQ(Get_Text(db, 1, 1, 3, 1), "call back");
    Disp_Obj(db);
  }
  {
    cIMDB *db = Doc_With(FldType_Number);
    cFldDef def;
    def.FldTbl_Setup(db, 1, FldDefRight_All);
    ASSERT_TRUE(def.FldDef_Select(2));
    cStr shown("F");
    def.FldDef_Edit_Name(&shown);   // as the window passes the box on with a type
    ASSERT_TRUE(def.FldDef_Choose_Cell(FldType_To_Cell(FldType_Text)));
    cStr price("Price");
    FldStup_Rename_Fld(db, db->DB_Get_Fld(1, 2), &price);
    def.FldDef_Build_Lines();
    EXPECT_TRUE(def.mEdited);
    EXPECT_EQ(Text_Of(def.mName), "Price");
    ASSERT_TRUE(def.FldDef_Enter_Changes(true));
    EXPECT_EQ(db->DB_Get_Fld(1, 2)->mFldType, FldType_Text);
    EXPECT_EQ(Text_Of(db->DB_Get_Fld(1, 2)->mName), "Price");
    Disp_Obj(db);
  }
}

// Field Setup, opened by Setup ..., renames the selected field; when it
// closes the table is built again and shows the field as it now is, so a
// type chosen afterwards does not put the old name back.
TEST(FldDefTable, LinesBuiltAgainShowTheFieldAsItNowIs) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Number);
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  {
    cFldSetup setup;
    ASSERT_TRUE(setup.FldStup_Init(db, def.FldDef_Sel_Fld()));
    setup.mName.Str_Set_CStr("Price");
    ASSERT_TRUE(setup.FldStup_Apply());
  }
  def.FldDef_Build_Lines();
  EXPECT_EQ(Text_Of(def.mName), "Price");
  ASSERT_TRUE(def.FldDef_Choose_Cell(FldType_To_Cell(FldType_Text)));
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(db->DB_Get_Fld(1, 2)->mFldType, FldType_Text);
  EXPECT_EQ(Text_Of(db->DB_Get_Fld(1, 2)->mName), "Price");
  Disp_Obj(db);
}

TEST(FldDefTable, NewDeleteAndMoveInTheMainFile) {
  Flddef_UIScope ui;
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  EXPECT_EQ(def.FldDef_Num_Lines(), 1);
  EXPECT_EQ(def.mCurLine, 0);
  // clicking "<New Field>" in an empty file: "Untitled", the record name
  ASSERT_TRUE(def.FldDef_Select(1));
  uint16_t f = 0, d = 0;
  ASSERT_TRUE(IMDB_Get_RecName_Fld(db, &f, &d));
  EXPECT_EQ(d, def.FldDef_Sel_Fld()->mFldID);
  cStr cost("Cost");
  def.FldDef_Edit_Name(&cost);
  def.FldDef_Choose_Cell(4);
  // a second new field enters the first one's edits, and is no record name
  ASSERT_TRUE(def.FldTbl_New_Fld());
  EXPECT_EQ(Name_At(db, 1, 1), "Cost");
  EXPECT_EQ(Name_At(db, 1, 2), "Untitled");
  ASSERT_TRUE(IMDB_Get_RecName_Fld(db, &f, &d));
  EXPECT_EQ(d, 1);
  // a list after the first line: its subfield follows it in the table
  ASSERT_TRUE(def.FldDef_Select(1));
  ASSERT_TRUE(def.FldTbl_New_Fld());
  ASSERT_TRUE(def.FldDef_Choose_Cell(5));
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(Name_At(db, 1, 2), "Untitled");
  EXPECT_EQ(Fld_At(db, 1, 2)->mFldType, IMFldType_ListOfNum);
  EXPECT_EQ(def.FldDef_Num_Lines(), 5);   // Cost, list, its Number, Untitled, <New Field>
  // a new field asked for on the subfield line goes after the list
  ASSERT_TRUE(def.FldDef_Select(3));
  ASSERT_TRUE(def.FldTbl_New_Fld());
  EXPECT_EQ(Fld_At(db, 1, 3), def.FldDef_Sel_Fld());
  // dragging the last line onto the first
  int32_t files = Num_Files(db);
  EXPECT_TRUE(def.FldTbl_Move_Fld(def.FldDef_Num_Lines() - 1, 1));
  EXPECT_EQ(Fld_At(db, 1, 1)->mFldType, FldType_Text);
  EXPECT_EQ(Name_At(db, 1, 2), "Cost");
  // deleting: declined, then done; the list takes its subfile along
  int32_t listLine = def.FldDef_Find_Line(1, Fld_At(db, 1, 3)->mFldID);
  ASSERT_TRUE(def.FldDef_Select(listLine));
  gFlddefAns.mYes = false;
  EXPECT_FALSE(def.FldTbl_Delete_Fld());
  EXPECT_EQ(Fld_At(db, 1, 3)->mFldType, IMFldType_ListOfNum);
  gFlddefAns.mYes = true;
  EXPECT_TRUE(def.FldTbl_Delete_Fld());
  EXPECT_EQ(Num_Files(db), files - 1);
  EXPECT_EQ(db->DB_Get_File(1)->DBFile_Get_LastFldPos(), 3);
  EXPECT_EQ(def.mCurLine, listLine - 1);
  EXPECT_GT(gFlddefAns.mRefreshes, 0);
  // without rights nothing happens
  cFldDef ro;
  ro.FldTbl_Setup(db, 1, 0);
  EXPECT_EQ(ro.FldDef_Num_Lines(), 3);
  EXPECT_FALSE(ro.FldTbl_New_Fld());
  EXPECT_FALSE(ro.FldTbl_Delete_Fld());
  EXPECT_FALSE(ro.FldTbl_Move_Fld(1, 2));
  EXPECT_FALSE(ro.FldDef_Choose_Cell(4));
  Disp_Obj(db);
}

TEST(FldDefEnter, RenameFollowsIntoFormulasAndListSubfields) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Number);
  db->DB_Build_CalcMgr();
  cCalculationFld *calc = Add_Calc(db, 1, "Twice", "[F] * 2");
  ASSERT_NE(calc, nullptr);
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  cStr n("Cost");
  def.FldDef_Edit_Name(&n);
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(Text_Of(*calc->mFormula->mFormula), "[Cost] * 2");
  // an empty name keeps the old one
  cStr empty;
  def.FldDef_Edit_Name(&empty);
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(Text_Of(db->DB_Get_Fld(1, 2)->mName), "Cost");
  Disp_Obj(db);
}

// A type the pop-up has no cell for shows as Text; renaming such a field
// asks nothing and keeps its type and values, while Text chosen converts it.
TEST(FldDefEnter, RenameKeepsATypeWithoutItsOwnCell) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Long);
  Put_Text(db, 1, 2, 1, "42");
  cFldDef def;
  def.FldTbl_Setup(db, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(2));
  EXPECT_EQ(def.mCell, 1);
  cStr qty("Qty");
  def.FldDef_Edit_Name(&qty);
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_TRUE(gFlddefAns.mTips.empty()) << "a rename asked about a type change";
  EXPECT_EQ(def.mOutcome, FldDefOut_Renamed);
  cFld *fld = db->DB_Get_Fld(1, 2);
  ASSERT_NE(fld, nullptr);
  EXPECT_EQ(fld->mFldType, FldType_Long);
  EXPECT_EQ(Text_Of(fld->mName), "Qty");
  EXPECT_EQ(Get_Text(db, 1, 1, 2, 1), "42");
  ASSERT_TRUE(def.FldDef_Choose_Cell(1));
  ASSERT_TRUE(def.FldDef_Enter_Changes(true));
  EXPECT_EQ(gFlddefAns.mTips.size(), 1u);
  EXPECT_EQ(db->DB_Get_Fld(1, 2)->mFldType, FldType_Text);
  EXPECT_EQ(Get_Text(db, 1, 1, 2, 1), "42");
  Disp_Obj(db);
}

TEST(FldDefCalc, TheCopyReplacesTheFieldOnOK) {
  Flddef_UIScope ui;
  cIMDB *db = Doc_With(FldType_Number);
  db->DB_Build_CalcMgr();
  Put_Text(db, 1, 2, 1, "4");
  cCalculationFld *calc = Add_Calc(db, 1, "Calc", "[F] * 2");
  ASSERT_NE(calc, nullptr);
  uint16_t id = calc->mFldID;
  EXPECT_EQ(FldDef_Copy_Calc(db, db->DB_Get_Fld(1, 2)), nullptr);
  // the editor's Cancel: the copy goes, the field stays
  cCalculationFld *copy = FldDef_Copy_Calc(db, calc);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, calc);
  EXPECT_EQ(Text_Of(*copy->mFormula->mFormula), "[F] * 2");
  Disp_Obj(copy);
  EXPECT_EQ(Get_Text(db, 1, 1, id, 1), "8.00");
  // OK with a text result: same name, place and FldID, values anew, the text format
  copy = FldDef_Copy_Calc(db, calc);
  // an unmatched closing parenthesis is refused and leaves the formula
  cStr stray("[F] * 2)");
  EXPECT_EQ(copy->CalcFld_Check_Formula(&stray), cCalculation::CloseParen);
  EXPECT_EQ(Text_Of(*copy->mFormula->mFormula), "[F] * 2");
  cStr text("\"n\" + NumToText([F])");
  ASSERT_EQ(copy->CalcFld_Check_Formula(&text), 0);
  ASSERT_TRUE(FldDef_Replace_Calc(db, calc, copy));
  cFld *now = db->DB_Get_Fld(1, id);
  EXPECT_EQ(now, copy);
  EXPECT_EQ(Text_Of(now->mName), "Calc");
  EXPECT_EQ(db->DB_Get_File(1)->mFldSrv->ObjSrv_Get_Pos_Of_ID(id), 4);
  EXPECT_EQ(now->Fld_Get_DTyp(), DTyp_Text);
  EXPECT_EQ(Get_Text(db, 1, 1, id, 1), "n4.00");
  // the stored document keeps the new formula
  cIMDB *back = IMDB_Of_Doc(IMDoc_Of(db));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Text_Of(*CalcFld_Of(back->DB_Get_Fld(1, id))->mFormula->mFormula), "\"n\" + NumToText([F])");
  Disp_Obj(back);
  Disp_Obj(db);
}

}  // namespace
