// The form bound to records of a real database: values of the base record
// and of child records through a one-to-many field, labels by file, the
// table's rows and summaries from the row buffers, entries stored and
// committed (a new child row included), and no record leaving the buffers;
// objects read back by the editor after fields went lose only those.
#include <gtest/gtest.h>

#include "dbonetomanymgr.h"
#include "form_testkit.h"
#include "formeditcore.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "onetomanyfld.h"

namespace {

constexpr uint16_t kWork = 3;   // Projects' one-to-many field listing Tasks
constexpr uint16_t kCost = 4;   // a number field of Tasks

class cCountForm : public cQorForm {
 public:
  int mCommits = 0;
  void QorForm_Rec_Committed() override { ++mCommits; }
};

class cCountMgr : public cFormMgr {
 public:
  cQorForm *FormMgr_New_Form_Obj() override { return QorForm_New(new cCountForm, this); }
};

struct BoundForm {
  DBDocState mState;
  cDB *db = Sample_DB();
  cFormMgr *mgr = nullptr;
  cCountForm *f = nullptr;
  DBTextCtrl *name = nullptr, *child = nullptr;
  cTableCtrl *table = nullptr;

  BoundForm() {
    cStr work("Work");
    auto *fld = OneToManyFld_Finish_New(static_cast<cOneToManyFld *>(db->DB_New_Fld(FldType_OneToMany)), &work,
                                        true, true, kTasks);
    fld = static_cast<cOneToManyFld *>(db->DB_Get_File(kProjects)->DBFile_Add_Fld(0, fld, &work, true, true));
    fld->OneToManyFld_Set_RecID(1, 0, 1);
    fld->OneToManyFld_Set_RecID(1, 0, 2);
    fld->OneToManyFld_Set_RecID(2, 0, 3);
    Add_Fld(db, kTasks, FldType_Number, "Cost");
    Put_Text(db, kTasks, kCost, 1, "2.5");
    Put_Text(db, kTasks, kCost, 2, "4");
    db->mOneToManyMgr = DBOneToManyMgr_Finish_New(new DBOneToManyMgr);
    DB_Get_OneToManyMgr(db)->DBOneToManyMgr_Add_OneToManyFld(db, kProjects);
    mgr = FormMgr_New(new cCountMgr, db, kProjects);
    f = static_cast<cCountForm *>(mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled()));
    name = Add<DBTextCtrl>(Ctrl_DBText);
    name->FileID = kProjects;
    name->FldID = kName;
    child = Add<DBTextCtrl>(Ctrl_DBText);
    child->FileID = kTasks;
    child->FldID = kTitle;
    table = Add<cTableCtrl>(Ctrl_Table);
    table->Ctrl_Set_Rect(Rect{0, 0, 200, 120});
    table->OneToManyFldID = kWork;
    table->FileID = kTasks;
    table->TableCtrl_Add_Col(kCost, 50);   // a new column goes first
    table->TableCtrl_Add_Col(kHours, 60);
    table->TableCtrl_Add_Col(kTitle, 100);
    for (int32_t c : {2, 3}) {
      table->TableCtrl_Set_Col_Sum(c, Sum_Total, 1);
      table->TableCtrl_Set_Col_Sum(c, Sum_Count, 1);
    }
  }
  template <class T> T *Add(int16_t aKind) {
    T *c = static_cast<T *>(f->QorForm_New_Ctrl(aKind));
    f->QorForm_Add_Ctrl(c, 0);
    return c;
  }
  ~BoundForm() {
    Disp_Obj(mgr);
    Disp_Obj(db);
  }
  std::string Text(DBTextCtrl *c) {
    cStr s;
    c->DBTextCtrl_Get_Text(&s);
    return Text_Of(s);
  }
};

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

// The editor reads objects back (a paste, a delete undone) after a field
// went in between: a data object loses its field, a table the columns of
// a subfield, or its binding and every column with its list field.
TEST(FormRecord, ObjectsReadBackLoseOnlyTheFieldsTheDocumentNoLongerHolds) {
  constexpr uint16_t kNoFld = 0x8001;
  struct Case {
    const char *mName;
    uint16_t mFile, mFld;   // the field deleted (none: 0)
    uint16_t mNameFld, mChildFld, mList;
  } cases[] = {
      {"nothing gone", 0, 0, kName, kTitle, kWork},
      {"the base field", kProjects, kName, kNoFld, kTitle, kWork},
      {"a subfield", kTasks, kCost, kName, kTitle, kWork},
      {"the child's shown field", kTasks, kTitle, kName, kNoFld, kWork},
      {"the list field", kProjects, kWork, kName, kTitle, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    BoundForm b;
    auto *e = static_cast<cFormEditCore *>(Obj_Finish_New(new cFormEditCore));
    e->Form = b.f;
    e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
    for (uint32_t pos = 1; pos <= 3; ++pos) e->FormEdit_Select(FormSelMode_Add, pos);
    std::vector<uint16_t> cols;
    for (int32_t k = 1; k <= b.table->TableCtrl_Get_NumCols(); ++k)
      if (b.table->TableCtrl_Get_Col_FldID(k) != c.mFld || c.mFile != kTasks)
        cols.push_back(b.table->TableCtrl_Get_Col_FldID(k));
    if (!c.mList) cols = {0};   // a table keeps one empty column
    cMemRWBf *buf = MemRWBf_Make(512, true);
    ASSERT_TRUE(e->FormEdit_Write_Sel(buf));
    if (c.mFld) b.db->DB_Delete_Fld(c.mFile, c.mFld, false, 0);
    cMemRWBf *in = MemRWBf_Make_Reader(buf->mData, buf->mPos);
    std::vector<uint32_t> ids;
    ASSERT_TRUE(e->FormEdit_Read_Objs(in, Pt{0, 0}, &ids));
    Disp_Obj(in);
    Disp_Obj(buf);
    ASSERT_EQ(ids.size(), 3u);
    auto *name = dynamic_cast<DBTextCtrl *>(b.f->QorForm_Get_Ctrl(ids[0]));
    auto *child = dynamic_cast<DBTextCtrl *>(b.f->QorForm_Get_Ctrl(ids[1]));
    auto *table = dynamic_cast<cTableCtrl *>(b.f->QorForm_Get_Ctrl(ids[2]));
    ASSERT_TRUE(name && child && table);
    EXPECT_EQ(name->FldID, c.mNameFld);
    EXPECT_EQ(child->FldID, c.mChildFld);
    EXPECT_EQ(table->OneToManyFldID, c.mList);
    EXPECT_EQ(table->FileID, c.mList ? kTasks : 0);
    std::vector<uint16_t> got;
    for (int32_t k = 1; k <= table->TableCtrl_Get_NumCols(); ++k) got.push_back(table->TableCtrl_Get_Col_FldID(k));
    EXPECT_EQ(got, cols);
    Disp_Obj(e);
  }
}

}  // namespace
