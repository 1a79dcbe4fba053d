// The application's form classes: its forms carry the ruler's and grid's
// help topics, the installed manager class is the one a database makes, and
// deleting a form moves the reports that show or default to it.
#include <gtest/gtest.h>

#include "db_testkit.h"
#include "imform.h"
#include "imsrpt.h"
#include "imsrpt_testkit.h"
#include "laygrid.h"
#include "ruler.h"

namespace {

TEST(IMForm, FormsCarryTheirHelpTopicsAndTheManagerIsTheApplications) {
  IMForm_Register_Makers();
  cFormMgr *m = FormMgr_New(nullptr, nullptr, 1);
  ASSERT_NE(dynamic_cast<cIMFormMgr *>(m), nullptr);
  cQorForm *f = m->FormMgr_Get_Form(m->FormMgr_New_Untitled());
  ASSERT_NE(dynamic_cast<cIMForm *>(f), nullptr);
  EXPECT_EQ(f->mRuler->mID, IMForm_Ruler_HelpID);
  EXPECT_EQ(f->mGrid->mID, IMForm_Grid_HelpID);
  // A duplicate is the application's form too.
  int32_t pos = m->FormMgr_Duplicate_At_Pos(1);
  EXPECT_NE(dynamic_cast<cIMForm *>(m->FormMgr_Get_Form_At_Pos(pos)), nullptr);
  Disp_Obj(m);
  FormMgr_Set_Maker(nullptr);
}

TEST(IMForm, DeletingAFormMovesTheReportsThatUseIt) {
  DBDocState state;
  cDB *db = Sample_DB();
  ASSERT_NE(db, nullptr);
  cIMSRpt *a = IMSRpt_New(db, 1), *b = IMSRpt_New(db, 1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  cFormMgr *m = IMFormMgr_New(db, 1);
  ASSERT_NE(m, nullptr);
  for (int i = 0; i < 3; ++i) m->FormMgr_New_Untitled();
  m->FormMgr_Move(1, 3);   // positions: IDs 2, 3, 1
  a->FormID = 2;
  a->FormShown = 1;
  a->UseDfltForm = 1;
  a->DfltFormID = 2;
  b->FormID = 3;
  b->FormShown = 1;
  b->DfltFormID = 1;
  m->FormMgr_Delete_At_Pos(m->FormMgr_Get_Pos(2));
  EXPECT_EQ(a->FormID, 0);
  EXPECT_EQ(a->FormShown, 0);
  EXPECT_EQ(a->UseDfltForm, 0);
  EXPECT_EQ(a->DfltFormID, 3) << "the form now at position 1";
  EXPECT_EQ(b->FormID, 3);
  EXPECT_EQ(b->FormShown, 1);
  EXPECT_EQ(b->DfltFormID, 1);
  m->FormMgr_Delete_At_Pos(1);
  m->FormMgr_Delete_At_Pos(1);
  EXPECT_EQ(b->FormID, 0);
  EXPECT_EQ(b->DfltFormID, 0) << "no form left";
  Disp_Obj(m);
  Disp_Obj(db);
}

}  // namespace
