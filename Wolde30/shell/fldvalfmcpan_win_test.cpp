// The record form beside the report view it was opened from: the view
// belongs to its report and goes with it (Report > Delete Report closes the
// shown report first) while the modeless form stays open, so the form
// must not keep pointing at it.
#include <gtest/gtest.h>

#include "dbfpkg.h"
#include "dbmgr.h"
#include "docfix_testkit.h"
#include "fldvalfmcpan.h"
#include "fldvalrec.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imdocwndinst.h"
#include "recformwnd.h"

namespace {
int16_t FldvalfmcpanTest_Answer_No(void *, int16_t, int16_t, const cStr *) { return DocAnswer_No; }

TEST(FldValFmWnd, AFormOutlivingItsReportViewLetsItGo) {
  DocWnd_Install();
  const DocUIHooks ui = {FldvalfmcpanTest_Answer_No, nullptr, nullptr};
  Doc_Install_UI(&ui);
  cIMDB *db = DocFix_Reports_DB(2);
  db->mPkg = DocFileRef_New(true);
  static_cast<DocFileRef *>(db->mPkg)->mRoot = db;
  DBMgr_Add_DB(db, 0);
  cIMDocWnd *w = DocWnd_New(db);
  ASSERT_NE(w, nullptr);
  DocWnd_Show_Cur_Rpt(w);
  cUtil *view = w->mRptView;
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(FldValFm_Show(view, nullptr, db, 1, 1, 0, 0, false));
  cFldValFm *rec = FldValFm_Get_FldValFm(RecForm_Last_Open());
  ASSERT_NE(rec, nullptr);
  auto *panel = dynamic_cast<cFldValFmCPan *>(rec->mPanel);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->mDocWnd, view);

  DocWnd_Close_Rpt(w);   // the view is disposed with the report's showing
  // Only pointers are compared: the view is gone.
  ASSERT_GT(RecForm_Count_Open(), 0) << "the form stays open";
  EXPECT_NE(static_cast<void *>(panel->mDocWnd), static_cast<void *>(view))
        << "the open form still points at the disposed view; its Enter and the menus would use it";

  // The form window was never put on the screen here, so no close reaches
  // it: it goes as its failed opening does, before the document.
  if (cRecFormWnd *fw = RecForm_Last_Open()) fw->Obj_Dispose();
  EXPECT_EQ(RecForm_Count_Open(), 0);
  EXPECT_TRUE(Doc_Close(db));
  Doc_Install_UI(nullptr);
}
}  // namespace
