// The form bound to records of a real database: values of the base record
// and of child records through a one-to-many field, labels by file, the
// table's rows and summaries from the row buffers, entries stored and
// committed (a new child row included), and no record leaving the buffers.
#include <gtest/gtest.h>

#include "boundform_testkit.h"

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

}  // namespace

}  // namespace qorformrec_test
