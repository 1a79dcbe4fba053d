// Organize Reports: the ticks, moving reports, and Delete acting on the
// chosen report by its ID.
#include "orgrpts.h"

#include <gtest/gtest.h>

#include "rptsetup_testkit.h"

namespace {

std::string Orgrpts_Names(cOrgRpts &aOrg) {
  std::string s;
  for (int32_t i = 1; i <= aOrg.OrgRpts_Num_Lines(); ++i) {
    cStr n;
    aOrg.OrgRpts_Cell_Text(i, &n);
    s += (i > 1 ? " " : "") + Text_Of(n);
  }
  return s;
}

struct OrgWorld {
  cIMDB *mDB = Jobs_DB(0);
  cOrgRpts mOrg;
  OrgWorld() {
    for (const char *n : {"A", "B", "C", "D"}) IMSRpt_New(mDB, 1)->mName.Str_Set_CStr(n);
    mDB->mCurRptPos = 2;
    mOrg.OrgRpts_Init(mDB);
  }
  ~OrgWorld() { Disp_Obj(mDB); }
  std::string Current() {
    cStr n;
    mOrg.OrgRpts_Cell_Text(mDB->mCurRptPos, &n);
    return Text_Of(n);
  }
};

TEST(OrgRpts, TicksAndMoves) {
  OrgWorld w;
  cOrgRpts &o = w.mOrg;
  EXPECT_EQ(o.mCurLine, 2);
  cIMSRpt *c = o.OrgRpts_Rpt_At(3);
  ASSERT_TRUE(o.OrgRpts_Click(3, OrgSect_Break));
  EXPECT_EQ(c->RptMenuBreak, 1);
  ASSERT_TRUE(o.OrgRpts_Click(3, OrgSect_Menu));
  EXPECT_EQ(c->InRptMenu, 0);
  EXPECT_FALSE(o.OrgRpts_Cell_Valid(3, OrgSect_Break));
  EXPECT_FALSE(o.OrgRpts_Click(3, OrgSect_Break));
  EXPECT_EQ(c->RptMenuBreak, 1);   // kept while out of the menu
  EXPECT_FALSE(o.OrgRpts_Click(5, OrgSect_Menu));
  // The last report dragged to line 1 is the menu's first; the document
  // still shows B.
  ASSERT_TRUE(o.OrgRpts_Move(4, 1));
  EXPECT_EQ(Orgrpts_Names(o), "D A B C");
  EXPECT_EQ(w.Current(), "B");
  ASSERT_TRUE(o.OrgRpts_Move(1, 99));
  EXPECT_EQ(Orgrpts_Names(o), "A B C D");
  EXPECT_FALSE(o.OrgRpts_Move(0, 1));
}

TEST(OrgRpts, DeleteRemovesTheChosenReport) {
  struct Case {
    int32_t mChosen;
    const char *mLeft;
    const char *mShown;   // the current report afterwards
  } cases[] = {
      {3, "A B D", "B"},   // not the current one: B stays current
      {2, "A C D", "A"},   // the current one: the report before it
      {1, "B C D", "B"},   // the first: the new first
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mChosen);
    OrgWorld w;
    w.mOrg.mCurLine = c.mChosen;
    w.mOrg.OrgRpts_Delete_Chosen();
    EXPECT_EQ(Orgrpts_Names(w.mOrg), c.mLeft);
    EXPECT_EQ(w.Current(), c.mShown);
  }
  OrgWorld w;
  for (int i = 0; i < 4; ++i) {
    w.mOrg.mCurLine = 1;
    w.mOrg.OrgRpts_Delete_Chosen();
  }
  EXPECT_EQ(w.mOrg.OrgRpts_Num_Lines(), 0);
  EXPECT_EQ(w.mDB->mCurRptPos, 0);
  EXPECT_EQ(w.mOrg.OrgRpts_Delete_Chosen(), 0);
}

// A window that follows the dialog: what it was told, and the report it
// shows; closing its view checks the report is still there.
struct FakeWnd {
  std::string mLog;
  uint16_t mShownID = 0;
};
FakeWnd gWnd;
void Fake_Show(cIMDB *aDB, uint16_t aID) {
  gWnd.mLog += "show " + Text_Of(aDB->DB_Get_Rpt(aID)->mName) + "; ";
  gWnd.mShownID = aID;
}
void Fake_Close(cIMDB *aDB) {
  cDBRpt *shown = aDB->DB_Get_Rpt(gWnd.mShownID);
  ASSERT_NE(shown, nullptr) << "the view is closed after its report went";
  gWnd.mLog += "close " + Text_Of(shown->mName) + "; ";
  gWnd.mShownID = 0;
}
const OrgRptsWndActs kOrgrptsFake{Fake_Show, Fake_Close};

// Done shows the chosen report; deleting the shown report closes its view
// while the report is still whole and then shows its neighbour; deleting
// another report leaves the window alone.
TEST(OrgRpts, TheWindowFollowsDoneAndDelete) {
  struct Case {
    const char *mWhat;
    int32_t mChosen;
    bool mDone;         // Done first, as the dialog's Delete does
    const char *mLog;
    const char *mCurrent;
  } cases[] = {
      {"Done on another report", 3, true, "show C; ", "C"},
      {"Done on the shown one", 2, true, "show B; ", "B"},
      {"delete the shown one", 2, false, "close B; show A; ", "A"},
      {"delete the first, shown", 1, true, "show A; close A; show B; ", "B"},
      {"delete a report not shown", 4, false, "", "B"},
      {"Done and delete another", 4, true, "show D; close D; show C; ", "C"},
  };
  OrgRpts_Install_Wnd(&kOrgrptsFake);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mWhat);
    OrgWorld w;
    gWnd = FakeWnd{};
    gWnd.mShownID = w.mDB->DB_Get_RptID_At_Pos(2);
    w.mOrg.mCurLine = c.mChosen;
    if (c.mDone) w.mOrg.OrgRpts_Show_Chosen();
    if (std::string(c.mWhat).find("delete") != std::string::npos) w.mOrg.OrgRpts_Delete_Chosen();
    EXPECT_EQ(gWnd.mLog, c.mLog);
    EXPECT_EQ(w.Current(), c.mCurrent);
    if (gWnd.mShownID) EXPECT_EQ(w.mDB->DB_Get_RptID_At_Pos(w.mDB->mCurRptPos), gWnd.mShownID);
  }
  OrgRpts_Install_Wnd(nullptr);
}

}  // namespace
