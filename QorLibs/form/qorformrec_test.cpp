// The form bound to records of a real database: values of the base record
// and of child records through a one-to-many field, labels by file, the
// table's rows and summaries from the row buffers, entries stored and
// committed (a new child row included), and no record leaving the buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundform_testkit.h"
#include "fldobj.h"
#include "link.h"

namespace {

namespace qorformrec_test {

using namespace boundform;

TEST(FormRecord, ValuesOfTheBaseAndChildRecordsByLook) {
  BoundForm b;
  EXPECT_EQ(b.Text(b.name), "[Name]");
  EXPECT_EQ(b.Text(b.child), "[Work.Title]");
  b.f->QorForm_Set_CurRec(1, false);
  EXPECT_EQ(b.Text(b.name), "Bridge");
  EXPECT_EQ(b.Text(b.child), "Piers") << "the first child record";
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 2);
  cStr s;
  b.table->TableCtrl_Get_Cell_Text(1, 2, &s);
  EXPECT_EQ(Text_Of(s), "Deck");
  EXPECT_TRUE(b.table->TableCtrl_Sum_Applies(3, Sum_Total));
  TableSum total = b.table->TableCtrl_Calc_Sum(3, Sum_Total);
  EXPECT_TRUE(total.mHas);
  EXPECT_EQ(total.mValue, 6.5);
  cStr sum;
  b.table->TableCtrl_Sum_Text(3, Sum_Total, &sum);
  EXPECT_EQ(Text_Of(sum), "6.50") << "formatted as the field formats its values";
  EXPECT_EQ(b.table->TableCtrl_Calc_Sum(2, Sum_Count).mValue, 2);
  EXPECT_FALSE(b.table->TableCtrl_Sum_Applies(2, Sum_Total)) << "a whole-number column counts only";
  EXPECT_FALSE(b.table->TableCtrl_Sum_Applies(1, Sum_Total)) << "a text column counts only";
  b.f->QorForm_Set_CurRec(2, false);
  EXPECT_EQ(b.Text(b.name), "Tunnel");
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 1) << "the rows follow the record";
}

TEST(FormRecord, EntriesAreStoredWhenCommittedAndNewRowsBecomeChildren) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(b.f->mCommits, 0) << "nothing changed: no commit";
  cStr viaduct("Viaduct");
  ASSERT_TRUE(b.name->Ctrl_Set_Value_Text(&viaduct));
  cStr rails("Rails"), hours("16");
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(1, 3, &rails));
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(2, 3, &hours));
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 3) << "typing in the empty row adds a child";
  EXPECT_EQ(Get_Text(b.db, kProjects, kProjects, kName, 1), "Bridge") << "not stored before the commit";
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(b.f->mCommits, 1);
  EXPECT_EQ(Get_Text(b.db, kProjects, kProjects, kName, 1), "Viaduct");
  auto *work = static_cast<cOneToManyFld *>(b.db->DB_Get_Fld(kProjects, kWork));
  uint16_t third = work->OneToManyFld_Get_RecID(1, 3);
  ASSERT_NE(third, 0);
  EXPECT_EQ(Get_Text(b.db, kTasks, kTasks, kTitle, third), "Rails");
  // The next record drops the row buffers; coming back reads the stored rows.
  b.f->QorForm_Set_CurRec(2, true);
  b.f->QorForm_Set_CurRec(1, true);
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 3);
  EXPECT_EQ(b.table->TableCtrl_Calc_Sum(2, Sum_Count).mValue, 3);
  cStr cell;
  b.table->TableCtrl_Get_Cell_Text(2, 3, &cell);
  EXPECT_EQ(Text_Of(cell), "16");
}

// A row typed, committed, typed into again and committed again on the same
// record stays one child: the second commit stores into the record the
// first one made.
TEST(FormRecord, ARowCommittedTwiceStaysOneChild) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  const int32_t tasks = b.db->DB_Get_NumRecs(kTasks);
  cStr rails("Rails"), hours("16"), more("20");
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(1, 3, &rails));
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(2, 3, &hours));
  b.f->QorForm_Commit_Rec();
  auto *work = static_cast<cOneToManyFld *>(b.db->DB_Get_Fld(kProjects, kWork));
  const uint16_t third = work->OneToManyFld_Get_RecID(1, 3);
  ASSERT_NE(third, 0);
  EXPECT_EQ(b.db->DB_Get_NumRecs(kTasks), tasks + 1);
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(2, 3, &more));
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(b.db->DB_Get_NumRecs(kTasks), tasks + 1) << "no second record for the same row";
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 3), third);
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 4), 0);
  EXPECT_EQ(Get_Text(b.db, kTasks, kTasks, kTitle, third), "Rails");
  EXPECT_EQ(Get_Text(b.db, kTasks, kTasks, kHours, third), "20");
  b.f->QorForm_Set_CurRec(2, true);
  b.f->QorForm_Set_CurRec(1, true);
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 3);
}

// Rows typed into the table of a one-to-many field that is then deleted go
// with the field: the commit stores none of them, not even under a new
// one-to-many field given the deleted one's FldID.
TEST(FormRecord, RowsOfADeletedOneToManyFieldAreNotStored) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  const int32_t tasks = b.db->DB_Get_NumRecs(kTasks);
  cStr viaduct("Viaduct"), rails("Rails");
  ASSERT_TRUE(b.name->Ctrl_Set_Value_Text(&viaduct));
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(1, 3, &rails));
  b.db->DB_Delete_Fld(kProjects, kWork, true, 0);
  cStr stepsName("Steps"), steps("Steps"), item("Item");
  cDBFile *stepsFile = b.db->DB_Add_File(0, new cDBFile, &stepsName, true, true);
  ASSERT_NE(stepsFile, nullptr);
  Add_Fld(b.db, stepsFile->mFileID, FldType_Text, "Item");
  auto *next = OneToManyFld_Finish_New(static_cast<cOneToManyFld *>(b.db->DB_New_Fld(FldType_OneToMany)), &steps,
                                       true, true, stepsFile->mFileID);
  next = static_cast<cOneToManyFld *>(b.db->DB_Get_File(kProjects)->DBFile_Add_Fld(0, next, &steps, true, true));
  ASSERT_NE(next, nullptr);
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(Get_Text(b.db, kProjects, kProjects, kName, 1), "Viaduct") << "the record itself is stored";
  EXPECT_EQ(b.db->DB_Get_NumRecs(kTasks), tasks) << "a row of the deleted field was stored";
  EXPECT_EQ(next->OneToManyFld_Get_RecID(1, 1), 0) << "the new field " << next->mFldID << " took the deleted one's rows";
}

TEST(FormRecord, NoRecordLeavesTheBuffersAndARefusedValueChangesNothing) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  cLRBf *l = b.f->mLRBf;
  ASSERT_NE(l, nullptr);
  b.f->QorForm_Set_CurRec(Form_NoRec, false);
  EXPECT_TRUE(b.f->QorForm_In_Design());
  EXPECT_EQ(b.f->mLRBf, l);
  EXPECT_EQ(l->mBaseRecID, 1);
  // A number field refuses letters.
  b.f->QorForm_Set_CurRec(1, false);
  DBTextCtrl *budget = b.Add<DBTextCtrl>(Ctrl_DBText);
  budget->FileID = kProjects;
  budget->FldID = kBudget;
  cStr bad("lots");
  EXPECT_FALSE(budget->Ctrl_Set_Value_Text(&bad));
  EXPECT_FALSE(l->LRBf_Is_Changed());
}


// A value refused in the empty row below the last child adds no row: the
// empty row stays the one a new child is typed into.
TEST(FormRecord, AValueRefusedInTheNewRowAddsNoRow) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  ASSERT_EQ(b.table->TableCtrl_Get_NumRows(true), 2);
  cStr bad("lots");
  EXPECT_FALSE(b.table->TableCtrl_Set_Cell_Text(2, 3, &bad));
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 2);
  const int32_t tasks = b.db->DB_Get_NumRecs(kTasks);
  cStr rails("Rails");
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(1, 3, &rails));
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(b.db->DB_Get_NumRecs(kTasks), tasks + 1);
  auto *work = static_cast<cOneToManyFld *>(b.db->DB_Get_Fld(kProjects, kWork));
  const uint16_t third = work->OneToManyFld_Get_RecID(1, 3);
  ASSERT_NE(third, 0);
  EXPECT_EQ(Get_Text(b.db, kTasks, kTasks, kTitle, third), "Rails");
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 4), 0);
}

// An entry typed into the empty row and emptied again before it is left
// makes no child: the record is committed without a blank one.
TEST(FormRecord, AnEmptiedEntryInTheNewRowMakesNoChild) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  const int32_t tasks = b.db->DB_Get_NumRecs(kTasks);
  cStr none("");
  EXPECT_TRUE(b.table->TableCtrl_Set_Cell_Text(1, 3, &none));
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 2);
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(b.db->DB_Get_NumRecs(kTasks), tasks);
  b.f->QorForm_Set_CurRec(2, true);
  b.f->QorForm_Set_CurRec(1, true);
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 2);
}

// A data object whose field the document no longer holds (deleted while the
// form kept the object, or named by a document from elsewhere) takes what is
// typed without storing it: the record is not marked changed, so leaving it
// stores nothing and a blank new record typed into only there is never made.
TEST(FormRecord, EntriesIntoAFieldTheDocumentNoLongerHoldsChangeNoRecord) {
  struct Case {
    const char *mWhat;
    uint16_t mFileID, mFldID;
  } cases[] = {{"deleted field", 0x8001, 0x8001},
               {"missing field of the base file", kProjects, 77},
               {"missing field of the child file", kTasks, 77},
               {"unknown file", 9, 1}};
  for (const Case &c : cases) {
    for (bool newRec : {false, true}) {
      BoundForm b;
      DBTextCtrl *dead = b.Add<DBTextCtrl>(Ctrl_DBText);
      dead->FileID = c.mFileID;
      dead->FldID = c.mFldID;
      b.f->QorForm_Set_CurRec(newRec ? 0 : 1, false);
      const int32_t projects = b.db->DB_Get_NumRecs(kProjects);
      cStr typed("Lost");
      EXPECT_TRUE(dead->Ctrl_Set_Value_Text(&typed)) << c.mWhat;
      EXPECT_FALSE(b.f->mLRBf->LRBf_Is_Changed()) << c.mWhat << " new " << newRec;
      b.f->QorForm_Commit_Rec();
      EXPECT_EQ(b.f->mCommits, 0) << c.mWhat << " new " << newRec;
      EXPECT_EQ(b.db->DB_Get_NumRecs(kProjects), projects) << c.mWhat << " new " << newRec;
      EXPECT_EQ(b.Text(dead), "") << c.mWhat;
    }
  }
}

// The form's new record is a copy of the record shown: storing it makes a
// new record with the same values and new child records for its rows, and
// the record copied keeps its own children.
TEST(FormRecord, ACopiedRecordStoresNewRecordsForItsRows) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  ASSERT_EQ(b.table->TableCtrl_Get_NumRows(true), 2);
  const int32_t projects = b.db->DB_Get_NumRecs(kProjects), tasks = b.db->DB_Get_NumRecs(kTasks);
  b.f->QorForm_New_Rec(true);
  EXPECT_EQ(b.Text(b.name), "Bridge");
  cStr name("Bridge 2");
  ASSERT_TRUE(b.name->Ctrl_Set_Value_Text(&name));
  b.f->QorForm_Commit_Rec();
  const uint16_t rec = b.f->mLRBf->mBaseRecID;
  ASSERT_NE(rec, 0);
  ASSERT_NE(rec, 1);
  EXPECT_EQ(b.db->DB_Get_NumRecs(kProjects), projects + 1);
  EXPECT_EQ(Get_Text(b.db, kProjects, kProjects, kName, rec), "Bridge 2");
  EXPECT_EQ(Get_Text(b.db, kProjects, kProjects, kName, 1), "Bridge");
  auto *work = static_cast<cOneToManyFld *>(b.db->DB_Get_Fld(kProjects, kWork));
  EXPECT_EQ(b.db->DB_Get_NumRecs(kTasks), tasks + 2);
  const uint16_t first = work->OneToManyFld_Get_RecID(rec, 1), second = work->OneToManyFld_Get_RecID(rec, 2);
  EXPECT_GT(first, 3);
  EXPECT_GT(second, 3);
  EXPECT_EQ(Get_Text(b.db, kTasks, kTasks, kTitle, first), "Piers");
  EXPECT_EQ(Get_Text(b.db, kTasks, kTasks, kTitle, second), "Deck");
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 1), 1) << "the record copied keeps its children";
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 2), 2);
}

// Pointing at a data object tells what its field is: the field's own
// description; an object whose field is gone answers with no text.
TEST(FormRecord, DataObjectTipsDescribeTheirField) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  b.f->QorForm_Set_Frame(Rect{0, 0, 800, 800}, Pt{0, 0}, true);
  DBTextCtrl *dead = b.Add<DBTextCtrl>(Ctrl_DBText);
  dead->FileID = dead->FldID = 0x8001;
  struct Case {
    DBTextCtrl *mCtrl;
    uint16_t mFileID, mFldID;
  } cases[] = {{b.name, kProjects, kName}, {b.child, kTasks, kTitle}, {dead, 0, 0}};
  for (const Case &c : cases) {
    cStr want;
    if (c.mFldID) {
      b.db->DB_Get_Fld(c.mFileID, c.mFldID)->Fld_Get_TypeDesc(&want, true, false);
      ASSERT_GT(want.mLen, 0);
    }
    cStr tip;
    const Pt at{int16_t(c.mCtrl->Frame.left + 2), int16_t(c.mCtrl->Frame.top + 2)};
    EXPECT_TRUE(b.f->QorForm_Get_Ctrl_Help(at, b.f->QorForm_Get_Ctrl_Pos(c.mCtrl->CtrlID), &tip)) << c.mFldID;
    EXPECT_EQ(Text_Of(tip), Text_Of(want)) << c.mFldID;
  }
}


// The context menu's row commands on the current record's rows: a sort
// takes the values being typed (a nil value included), a single row and
// the empty row below the children are no fault, and every change marks
// the record so that the commit stores the new list.
namespace rowcmds {
std::vector<std::string> Titles(BoundForm &b) {
  std::vector<std::string> out;
  for (int32_t r = 1; r <= b.table->TableCtrl_Get_NumRows(true); ++r) {
    cStr s;
    b.table->TableCtrl_Get_Cell_Text(1, r, &s);
    out.push_back(Text_Of(s));
  }
  return out;
}
int gInvals = 0;
void Count_Inval(const Rect &) { ++gInvals; }
}  // namespace rowcmds

TEST(FormRecord, RowCommandsSortAndDeleteTheRowsOfTheRecord) {
  using rowcmds::Titles;
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  cStr rails("Rails");
  ASSERT_TRUE(b.table->TableCtrl_Set_Cell_Text(1, 3, &rails));   // no Hours, no Cost
  Form_Set_Inval_Proc(rowcmds::Count_Inval);
  struct {
    int32_t mCol;
    int16_t mDirection;
    bool mDone;
    std::vector<std::string> mWant;
  } sorts[] = {
      {2, 2, true, {"Deck", "Piers", "Rails"}},    // Hours: 120, 40, none
      {3, 1, true, {"Rails", "Piers", "Deck"}},    // Cost: none, 2.5, 4
      {3, 2, true, {"Deck", "Piers", "Rails"}},
      {1, 1, true, {"Deck", "Piers", "Rails"}},    // Title
      {0, 1, false, {"Deck", "Piers", "Rails"}},   // no such column
      {4, 2, false, {"Deck", "Piers", "Rails"}},
      {2, 3, false, {"Deck", "Piers", "Rails"}},   // no such direction
  };
  for (auto &c : sorts) {
    rowcmds::gInvals = 0;
    EXPECT_EQ(b.table->TableCtrl_Sort_Rows(c.mCol, c.mDirection), c.mDone) << c.mCol << " " << c.mDirection;
    EXPECT_EQ(Titles(b), c.mWant) << c.mCol << " " << c.mDirection;
    EXPECT_EQ(rowcmds::gInvals > 0, c.mDone) << "the table is redrawn";
  }
  EXPECT_FALSE(b.table->TableCtrl_Delete_Row(4)) << "the empty row below the children";
  EXPECT_FALSE(b.table->TableCtrl_Delete_Row(0));
  EXPECT_TRUE(b.table->TableCtrl_Delete_Row(2));   // Piers
  EXPECT_EQ(Titles(b), (std::vector<std::string>{"Deck", "Rails"}));
  Form_Set_Inval_Proc(nullptr);
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(b.f->mCommits, 1) << "the record was marked changed";
  auto *work = static_cast<cOneToManyFld *>(b.db->DB_Get_Fld(kProjects, kWork));
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 1), 2) << "Deck first";
  EXPECT_EQ(Get_Text(b.db, kTasks, kTasks, kTitle, work->OneToManyFld_Get_RecID(1, 2)), "Rails");
  EXPECT_EQ(work->OneToManyFld_Get_RecID(1, 3), 0);
  EXPECT_EQ(b.db->DB_Get_NumRecs(kTasks), 3) << "Piers left the file, Rails came in";
  for (uint16_t rec = 1; rec <= 4; ++rec)
    EXPECT_NE(Get_Text(b.db, kTasks, kTasks, kTitle, rec), "Piers") << rec;

  // A record of one child: sorting keeps it, deleting it leaves the empty row.
  b.f->QorForm_Set_CurRec(2, true);
  ASSERT_EQ(Titles(b), (std::vector<std::string>{"Bore"}));
  EXPECT_TRUE(b.table->TableCtrl_Sort_Rows(2, 2));
  EXPECT_EQ(Titles(b), (std::vector<std::string>{"Bore"}));
  EXPECT_TRUE(b.table->TableCtrl_Delete_Row(1));
  EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 0);
  EXPECT_FALSE(b.table->TableCtrl_Delete_Row(1));
  EXPECT_TRUE(b.table->TableCtrl_Sort_Rows(1, 1)) << "no rows to sort is no fault";
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(work->OneToManyFld_Get_RecID(2, 1), 0);
  EXPECT_TRUE(b.db->DB_Is_RecID_Free(kTasks, 3));
}

// Pointing at a table's column tells what that column's field is; a column
// without field answers with no text, a point off the columns not at all.
TEST(FormRecord, TableTipsDescribeTheColumnPointedAt) {
  BoundForm b;
  b.f->QorForm_Set_CurRec(1, false);
  b.f->QorForm_Set_Frame(Rect{0, 0, 800, 800}, Pt{0, 0}, true);
  b.table->TableCtrl_Set_Col_FldID(3, 0);
  const int32_t pos = b.f->QorForm_Get_Ctrl_Pos(b.table->CtrlID);
  struct {
    int32_t mCol;
    uint16_t mFldID;
  } cases[] = {{1, kTitle}, {2, kHours}, {3, 0}};
  for (auto &c : cases) {
    cStr want;
    if (c.mFldID) b.db->DB_Get_Fld(kTasks, c.mFldID)->Fld_Get_TypeDesc(&want, true, false);
    const Rect r = b.table->TableCtrl_Get_Col_Rect(c.mCol);
    cStr tip;
    EXPECT_TRUE(b.f->QorForm_Get_Ctrl_Help(Pt{int16_t(r.left + 3), int16_t(r.top + 30)}, pos, &tip)) << c.mCol;
    EXPECT_EQ(Text_Of(tip), Text_Of(want)) << c.mCol;
  }
  cStr none;
  const Rect last = b.table->TableCtrl_Get_Col_Rect(3);
  EXPECT_FALSE(b.table->Ctrl_Get_Tip(Pt{int16_t(last.right + 5), int16_t(last.top + 30)}, &none));
}


// The context menus of data objects and table cells, through a view that
// records what the objects asked of it: a Hyperlink field's menu launches,
// copies and saves the link it holds, and an edit confirmed and let
// through the gate is stored in the record's buffers and committed with
// the record; any other field's menu acts on the open text editor.
namespace ctxmenu {

struct FakeView : cFormCtxView {
  int16_t mChoice = 0;
  bool mEditor = true;
  bool mGate = true;
  bool mConfirm = true;   // the link dialog's OK
  std::vector<int16_t> mMenus, mEdits, mLinkCmds;
  std::vector<std::string> mShown;   // the shown text of the link each action got
  std::vector<std::string> mStored;
  int mGates = 0;

  int16_t FormCtx_Track_Menu(int16_t aList, Pt) override {
    mMenus.push_back(aList);
    return mChoice;
  }
  bool FormCtx_Has_Editor() override { return mEditor; }
  void FormCtx_Edit_Cmd(int16_t aItem) override { mEdits.push_back(aItem); }
  bool FormCtx_Can_Edit() override {
    ++mGates;
    return mGate;
  }
  bool FormCtx_Link_Cmd(int16_t aItem, cLink *aLink) override {
    mLinkCmds.push_back(aItem);
    cStr shown;
    aLink->Link_Get_Text(&shown);
    mShown.push_back(Text_Of(shown));
    if (aItem != FormCtx_EditLink || !mConfirm) return false;
    cStr edited(("http://edited.example/" + std::to_string(mLinkCmds.size())).c_str());
    aLink->Link_Set_Name(&edited);
    aLink->Link_Set_Path(&edited);
    return true;
  }
  void FormCtx_Value_Stored(uint16_t aFileID, uint16_t aFldID, int32_t aRow) override {
    mStored.push_back(std::to_string(aFileID) + "." + std::to_string(aFldID) + "/" + std::to_string(aRow));
  }
};

// A bound form with a Hyperlink field "Web" in Projects (project 1 holds
// "www.bridge.example") shown by a data object, and one in Tasks (task 1
// holds "piers.pdf") shown as the table's fourth column.
struct LinkForm : BoundForm {
  uint16_t mWeb = 0, mTaskWeb = 0;
  DBTextCtrl *web = nullptr;
  LinkForm() {
    mWeb = Add_Web(db, "www.bridge.example")->mFldID;
    mTaskWeb = Add_Fld(db, kTasks, FldType_Hyperlink, "Web")->mFldID;
    Put_Text(db, kTasks, mTaskWeb, 1, "piers.pdf");
    web = Add<DBTextCtrl>(Ctrl_DBText);
    web->FileID = kProjects;
    web->FldID = mWeb;
    table->TableCtrl_Add_Col(mTaskWeb, 60);   // goes first
    table->TableCtrl_Move_Col(1, 4);
    f->QorForm_Set_CurRec(1, false);
  }
  std::string Shown(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
    auto *fld = static_cast<cObjectFld *>(db->DB_Get_Fld(aFileID, aFldID));
    auto *link = dynamic_cast<cLink *>(fld->ObjectFld_Get_Obj(aRecID));   // the field's own
    cStr shown;
    if (link) link->Link_Get_Text(&shown);
    return Text_Of(shown);
  }
  bool Changed() { return f->mLRBf && f->mLRBf->LRBf_Is_Changed(); }
  FormHit Cell(int32_t aCol, int32_t aRow) {
    FormHit h{};
    h.mKind = FormHit_Cell;
    h.mCtrlID = table->CtrlID;
    h.mCol = aCol;
    h.mRow = aRow;
    return h;
  }
};

}  // namespace ctxmenu

TEST(FormContextMenu, HyperlinkDataObjectMenuActsOnTheRecordsLink) {
  using ctxmenu::FakeView;
  struct Case {
    const char *mName;
    int16_t mChoice;
    bool mGate, mConfirm;
    bool mAnswer;
    std::vector<int16_t> mLinkCmds;
    bool mStored;
  } cases[] = {
      {"dismissed", 0, true, true, false, {}, false},
      {"separator", 3, true, true, false, {}, false},
      {"launch", FormCtx_Launch, true, true, true, {FormCtx_Launch}, false},
      {"copy address", FormCtx_CopyLink, true, true, true, {FormCtx_CopyLink}, false},
      {"shortcut", FormCtx_Shortcut, true, true, true, {FormCtx_Shortcut}, false},
      {"edit confirmed", FormCtx_EditLink, true, true, true, {FormCtx_EditLink}, true},
      {"edit cancelled", FormCtx_EditLink, true, false, true, {FormCtx_EditLink}, false},
      {"edit refused by the gate", FormCtx_EditLink, false, true, true, {}, false},
  };
  for (const Case &c : cases) {
    ctxmenu::LinkForm b;
    FakeView v;
    v.mChoice = c.mChoice;
    v.mGate = c.mGate;
    v.mConfirm = c.mConfirm;
    FormHit hit{};
    hit.mCtrlID = b.web->CtrlID;
    EXPECT_EQ(b.f->QorForm_Ctrl_Context_Click(&hit, Pt{5, 5}, &v), c.mAnswer) << c.mName;
    EXPECT_EQ(v.mMenus, std::vector<int16_t>{FormCtx_Link_List}) << c.mName;
    EXPECT_TRUE(v.mEdits.empty()) << c.mName;
    EXPECT_EQ(v.mLinkCmds, c.mLinkCmds) << c.mName;
    for (const std::string &p : v.mShown) EXPECT_EQ(p, "www.bridge.example") << c.mName << ": the record's link";
    EXPECT_EQ(v.mGates, c.mChoice == FormCtx_EditLink ? 1 : 0) << c.mName;
    EXPECT_EQ(b.Changed(), c.mStored) << c.mName;
    EXPECT_EQ(v.mStored, c.mStored ? std::vector<std::string>{"1." + std::to_string(b.mWeb) + "/1"}
                                   : std::vector<std::string>{})
        << c.mName;
    b.f->QorForm_Commit_Rec();
    EXPECT_EQ(b.Shown(kProjects, b.mWeb, 1), c.mStored ? "http://edited.example/1" : "www.bridge.example") << c.mName;
    EXPECT_EQ(b.Shown(kProjects, b.mWeb, 2), "") << c.mName << ": another record";
  }
}

// What the gate commits (an entry typed into the link's own cell) is what
// the dialog starts from, and what it stores.
TEST(FormContextMenu, EditStartsFromWhatTheGateCommitted) {
  ctxmenu::LinkForm b;
  struct TypingView : ctxmenu::FakeView {
    ctxmenu::LinkForm *mForm = nullptr;
    bool FormCtx_Can_Edit() override {
      cStr typed("typed.example");
      return mForm->table->TableCtrl_Set_Cell_Text(4, 1, &typed);
    }
  } v;
  v.mForm = &b;
  v.mChoice = FormCtx_EditLink;
  FormHit row1 = b.Cell(4, 1);
  ASSERT_TRUE(b.f->QorForm_Ctrl_Context_Click(&row1, Pt{5, 5}, &v));
  EXPECT_EQ(v.mShown, std::vector<std::string>{"typed.example"});
  b.f->QorForm_Commit_Rec();
  EXPECT_EQ(b.Shown(kTasks, b.mTaskWeb, 1), "http://edited.example/1");
}

TEST(FormContextMenu, OtherFieldsOfferTheEditItemsOnTheOpenEditor) {
  struct Case {
    int16_t mChoice;
    bool mEditor;
    bool mAnswer;
    std::vector<int16_t> mEdits;
  } cases[] = {
      {FormCtx_Cut, true, true, {FormCtx_Cut}},       {FormCtx_Copy, true, true, {FormCtx_Copy}},
      {FormCtx_Paste, true, true, {FormCtx_Paste}},   {FormCtx_Delete, true, true, {FormCtx_Delete}},
      {0, true, true, {}},                            {FormCtx_Cut, false, false, {}},
  };
  for (const Case &c : cases) {
    ctxmenu::LinkForm b;
    ctxmenu::FakeView v;
    v.mChoice = c.mChoice;
    v.mEditor = c.mEditor;
    FormHit hit{};
    hit.mCtrlID = b.name->CtrlID;
    EXPECT_EQ(b.f->QorForm_Ctrl_Context_Click(&hit, Pt{5, 5}, &v), c.mAnswer) << c.mChoice;
    EXPECT_EQ(v.mMenus, std::vector<int16_t>{FormCtx_Edit_List}) << c.mChoice;
    EXPECT_EQ(v.mEdits, c.mEdits) << c.mChoice;
    EXPECT_TRUE(v.mLinkCmds.empty());
    EXPECT_FALSE(b.Changed()) << "the menu itself stores nothing";
  }
  // No object under the record: nothing is asked.
  ctxmenu::LinkForm b;
  ctxmenu::FakeView v;
  FormHit gone{};
  gone.mCtrlID = 999;
  EXPECT_FALSE(b.f->QorForm_Ctrl_Context_Click(&gone, Pt{5, 5}, &v));
  EXPECT_TRUE(v.mMenus.empty());
}

// A table's Hyperlink column: the menu acts on the cell's row; a link
// edited into the empty row below the children makes a child, a cancelled
// one makes none; other columns leave the menu to the view.
TEST(FormContextMenu, TableHyperlinkColumnActsOnTheCellsRow) {
  {
    ctxmenu::LinkForm b;
    ctxmenu::FakeView v;
    v.mChoice = FormCtx_CopyLink;
    FormHit row1 = b.Cell(4, 1), row2 = b.Cell(4, 2);
    EXPECT_TRUE(b.f->QorForm_Ctrl_Context_Click(&row1, Pt{5, 5}, &v));
    EXPECT_TRUE(b.f->QorForm_Ctrl_Context_Click(&row2, Pt{5, 5}, &v));
    EXPECT_EQ(v.mShown, (std::vector<std::string>{"piers.pdf", ""})) << "task 1's link, then task 2's none";
    FormHit title = b.Cell(3, 1), below = b.Cell(4, 4), none = b.Cell(4, 0);
    for (FormHit *h : {&title, &below, &none}) EXPECT_FALSE(b.f->QorForm_Ctrl_Context_Click(h, Pt{5, 5}, &v));
    EXPECT_EQ(v.mMenus.size(), 2u) << "no menu off a link cell or past the empty row";
    EXPECT_FALSE(b.Changed());
  }
  {
    ctxmenu::LinkForm b;
    ctxmenu::FakeView v;
    v.mChoice = FormCtx_EditLink;
    FormHit row2 = b.Cell(4, 2);
    ASSERT_TRUE(b.f->QorForm_Ctrl_Context_Click(&row2, Pt{5, 5}, &v));
    EXPECT_EQ(v.mStored, std::vector<std::string>{"2." + std::to_string(b.mTaskWeb) + "/2"});
    v.mConfirm = false;
    FormHit empty = b.Cell(4, 3);
    ASSERT_TRUE(b.f->QorForm_Ctrl_Context_Click(&empty, Pt{5, 5}, &v));
    EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 2) << "a cancelled edit makes no child";
    v.mConfirm = true;
    ASSERT_TRUE(b.f->QorForm_Ctrl_Context_Click(&empty, Pt{5, 5}, &v));
    EXPECT_EQ(b.table->TableCtrl_Get_NumRows(true), 3) << "a link edited into the empty row makes a child";
    b.f->QorForm_Commit_Rec();
    EXPECT_EQ(b.f->mCommits, 1);
    auto *work = static_cast<cOneToManyFld *>(b.db->DB_Get_Fld(kProjects, kWork));
    EXPECT_EQ(b.Shown(kTasks, b.mTaskWeb, work->OneToManyFld_Get_RecID(1, 2)), "http://edited.example/1");
    const uint16_t third = work->OneToManyFld_Get_RecID(1, 3);
    ASSERT_NE(third, 0);
    EXPECT_EQ(b.Shown(kTasks, b.mTaskWeb, third), "http://edited.example/3");
    EXPECT_EQ(b.Shown(kTasks, b.mTaskWeb, 1), "piers.pdf") << "row 1 untouched";
  }
}

// A field that takes presses itself gets the press with its row and area;
// the area is redrawn whatever it answered.
TEST(FormContextMenu, DataClicksGoToFieldsThatTakeThem) {
  struct ClickForm : cQorForm {
    std::vector<std::string> mClicks;
    bool QorForm_Fld_Handles_Click(uint16_t, uint16_t aFldID) override { return aFldID == 7; }
    bool QorForm_Fld_Click(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, Pt aPt, const Rect &aArea,
                           const TInfo &) override {
      mClicks.push_back(std::to_string(aFileID) + "." + std::to_string(aFldID) + "/" + std::to_string(aRow) + " " +
                        std::to_string(aPt.x) + "," + std::to_string(aPt.y) + " " + std::to_string(aArea.left) +
                        "," + std::to_string(aArea.top));
      return aRow == 1;
    }
  };
  auto *f = static_cast<ClickForm *>(QorForm_New(new ClickForm, nullptr));
  ASSERT_NE(f, nullptr);
  auto *box = static_cast<DBTextCtrl *>(f->QorForm_New_Ctrl(Ctrl_DBText));
  box->Ctrl_Set_Rect(Rect{10, 20, 50, 40});
  f->QorForm_Add_Ctrl(box, 0);
  f->QorForm_Set_Frame(Rect{0, 0, 800, 800}, Pt{0, 0}, true);
  box->FileID = 1;
  box->FldID = 7;
  Form_Set_Inval_Proc(rowcmds::Count_Inval);
  rowcmds::gInvals = 0;
  FormHit hit{};
  hit.mCtrlID = box->CtrlID;
  EXPECT_TRUE(f->QorForm_Ctrl_Click(&hit, Pt{12, 22}));
  EXPECT_EQ(rowcmds::gInvals, 1);
  box->FldID = 8;
  EXPECT_FALSE(f->QorForm_Ctrl_Click(&hit, Pt{12, 22})) << "a field that takes no presses";
  EXPECT_EQ(rowcmds::gInvals, 1);
  Form_Set_Inval_Proc(nullptr);
  EXPECT_EQ(f->mClicks, std::vector<std::string>{"1.7/1 12,22 10,20"});
  Disp_Obj(f);
}

}  // namespace

}  // namespace qorformrec_test
