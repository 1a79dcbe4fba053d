// The document window's views, one shown at a time, with test utilities
// standing in for the form view and the form editor: a document with
// reports shows its current report's view, which each report keeps for the
// next showing; a form view takes the report's place and remembers its
// form on the report; the window's close closes a form editor or an
// overlay first and stays; a document without reports shows the steps
// page in the state of its content; closing the document takes its window.
#include <gtest/gtest.h>

#include "appl.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "docfix_testkit.h"
#include "gr_testutil.h"
#include "grtile.h"
#include "imdocview.h"
#include "imdocwnd.h"
#include "imdocwndinst.h"
#include "tbxinput.h"
#include "uwnd.h"

namespace {
int gMade = 0;
class cStandIn : public cUtil {};

cUtil *Make_StandIn() {
  ++gMade;
  return Util_New(new cStandIn, Rect{0, 0, 100, 100}, 0);
}
cUtil *Form_View(cIMDocWnd *, int32_t, uint16_t, bool) { return Make_StandIn(); }
cUtil *Form_Editor(cIMDocWnd *, cUtil *) { return Make_StandIn(); }
int16_t ImdocwndWin_Answer_No(void *, int16_t, int16_t, const cStr *) { return DocAnswer_No; }

class DocWndViews : public testing::Test {
 protected:
  void SetUp() override {
    DocWnd_Install();
    const DocWndMakers makers = {Form_View, Form_Editor};
    DocWnd_Install_Makers(&makers);
    const DocUIHooks ui = {ImdocwndWin_Answer_No, nullptr, nullptr};
    Doc_Install_UI(&ui);
  }
  void TearDown() override {
    DocWnd_Install_Makers(nullptr);
    Doc_Install_UI(nullptr);
  }
  cIMDB *Add(cIMDB *aDB) {
    aDB->mPkg = DocFileRef_New(true);
    static_cast<DocFileRef *>(aDB->mPkg)->mRoot = aDB;
    DBMgr_Add_DB(aDB, 0);
    return aDB;
  }
  cIMSRpt *Rpt(cIMDB *aDB, int32_t aPos) {
    return dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(aPos)));
  }
};

TEST_F(DocWndViews, OneViewAtATime) {
  cIMDB *db = Add(DocFix_Reports_DB(3));
  cIMDocWnd *w = DocWnd_New(db);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(DocWnd_Of_DB(db), w);
  DocWnd_Show_Cur_Rpt(w);
  ASSERT_NE(w->mRptView, nullptr) << "the current report's view";
  EXPECT_EQ(w->mDocView, nullptr);
  EXPECT_EQ(w->mNumUtils, 1);
  cUtil *first = w->mRptView;

  // Another report, then the first again: its own view comes back.
  DocWnd_Show_Rpt(w, db->DB_Get_RptID_At_Pos(2));
  EXPECT_EQ(db->mCurRptPos, 2);
  EXPECT_NE(w->mRptView, first);
  EXPECT_EQ(w->mNumUtils, 1);
  DocWnd_Show_Rpt(w, db->DB_Get_RptID_At_Pos(1));
  EXPECT_EQ(w->mRptView, first) << "each report keeps its view";
  DocWnd_Show_Rpt(w, 999);
  EXPECT_EQ(w->mRptView, first) << "a report the document does not have changes nothing";
  EXPECT_EQ(db->mCurRptPos, 1);

  // A form view in the report's place; its form is the report's.
  DocWnd_Show_FormView(w, 7, 1);
  ASSERT_NE(w->mFormView, nullptr);
  EXPECT_TRUE(Rpt(db, 1)->FormShown);
  EXPECT_EQ(Rpt(db, 1)->FormID, 7);
  DocWnd_Open_FormEditor(w);
  ASSERT_NE(w->mFormEditor, nullptr);
  EXPECT_EQ(w->mNumUtils, 3);

  // Escape in the form view goes back to the report, the form forgotten.
  DocWnd_Close_FormEditor(w);
  DocWnd_Show_FormView(w, 7, 1);
  ASSERT_NE(w->mFormView, nullptr);
  MSG esc = {};
  esc.message = WM_KEYDOWN;
  esc.wParam = VK_ESCAPE;
  Tbx_Set_Message(&esc);
  EXPECT_TRUE(w->Wnd_Do_KeyDown());
  Tbx_Set_Message(nullptr);
  EXPECT_EQ(w->mFormView, nullptr);
  EXPECT_FALSE(Rpt(db, 1)->FormShown);
  EXPECT_NE(w->mRptView, nullptr);
  DocWnd_Show_FormView(w, 7, 1);
  DocWnd_Open_FormEditor(w);
  ASSERT_NE(w->mFormEditor, nullptr);

  // Closing the window closes the editor only; the report's form is shown
  // again in a new form view, as the editor left it.
  EXPECT_FALSE(DocWnd_Close(w));
  EXPECT_EQ(w->mFormEditor, nullptr);
  ASSERT_NE(w->mFormView, nullptr);
  EXPECT_TRUE(Rpt(db, 1)->FormShown);
  EXPECT_EQ(Rpt(db, 1)->FormID, 7);
  DocWnd_Close_FormView(w, true);
  EXPECT_EQ(w->mFormView, nullptr);
  EXPECT_EQ(DocWnd_Of_DB(db), w) << "the window stays";

  // An overlay over the report, closed first in the same way.
  DocWnd_Show_Overlay(w, Make_StandIn());
  ASSERT_NE(w->mOverlay, nullptr);
  EXPECT_FALSE(w->Wnd_Draw_Offscreen()) << "an overlay paints directly";
  EXPECT_TRUE(DocWnd_Close_Editors(w, true));
  EXPECT_EQ(w->mOverlay, nullptr);
  EXPECT_FALSE(DocWnd_Close_Editors(w, true)) << "nothing left to close";

  // The shown report keeps the window's rectangle, nil while maximised,
  // and the next window of the document opens on it.
  DBFPkg *pkg = DB_Get_Pkg(db);
  pkg->FilePkg_Set_Changed(false);
  w->mRect = Rect{20, 30, 420, 330};
  w->Wnd_Save_Pos();
  EXPECT_EQ(Rpt(db, 1)->CurWindRect.right, 420);
  EXPECT_TRUE(pkg->mChanged);
  cIMDocWnd *again = DocWnd_New(db);
  EXPECT_EQ(again->mRect.left, 20);
  EXPECT_EQ(again->mRect.bottom, 330);
  Disp_Obj(again);
  w->mMaximized = 1;
  w->Wnd_Save_Pos();
  EXPECT_EQ(Rpt(db, 1)->CurWindRect.left, 0x7FFF);
  w->mMaximized = 0;

  // The window's close now closes the document and the window.
  EXPECT_TRUE(DocWnd_Close(w));
  EXPECT_EQ(DocWnd_Of_DB(db), nullptr);
  EXPECT_EQ(wDBMgr->mCurDB, nullptr);
}

TEST_F(DocWndViews, StepsPageByContent) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = Add(IMDB_New(nullptr, nullptr));
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  cIMDocWnd *w = DocWnd_New(db);
  DocWnd_Show_Cur_Rpt(w);
  ASSERT_NE(w->mDocView, nullptr);
  EXPECT_EQ(w->mDocView->mState, Steps_State_NoFlds);
  EXPECT_EQ(w->mRptView, nullptr);
  Add_Fld(db, 1, FldType_Long, "n");
  DocWnd_Show_Cur_Rpt(w);
  EXPECT_EQ(w->mDocView->mState, Steps_State_NoRpt) << "the same page, its next step moved on";
  EXPECT_EQ(w->mNumUtils, 1);
  DocFix_Add_Report(db, "First", 0);
  DocWnd_Show_Cur_Rpt(w);
  EXPECT_EQ(w->mDocView, nullptr) << "the report replaces the page";
  EXPECT_NE(w->mRptView, nullptr);
  EXPECT_EQ(w->mNumUtils, 1);
  EXPECT_TRUE(Doc_Close(db));
  EXPECT_EQ(DocWnd_Of_DB(db), nullptr);
}
// High-resolution printing acts where the graphics library asks: a pattern
// fill on a printer port is tiled only while it is on.
TEST_F(DocWndViews, HiResPrintingTilesPatterns) {
  cIMApp app;
  UApp *saved = wApp;
  wApp = &app;
  {
    Canvas cv(40, 40);
    GrPort.mPrintScale = 1;
    Gr_Set_Pat(4);
    for (uint8_t on : {1, 0}) {
      app.mPrefs.mHiResPrint = on;
      EXPECT_EQ(Gr_Use_Pattern_Tiling(), on != 0) << int(on);
      EXPECT_EQ(IMApp_Use_HiResPrint(), on != 0);
    }
    GrPort.mPrintScale = 0;
  }
  wApp = saved;
}
}  // namespace
