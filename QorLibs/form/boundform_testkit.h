// A form bound to records of the sample database, for the tests of the
// form and of its editor: Projects' name, a child's title through the
// one-to-many field "Work" listing Tasks, and a table of Tasks' Cost, Hours
// and Title with sums; its form counts the records it commits.
#pragma once

#include <string>

#include "dbonetomanymgr.h"
#include "form_testkit.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "onetomanyfld.h"

namespace boundform {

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

}  // namespace boundform
