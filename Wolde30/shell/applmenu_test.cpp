// The routing of menu commands at each bound, the recent-files items, the
// report and form lists at their room, the fixed commands' table against
// the routing, and submenu positions with a maximised child.
#include "applmenu.h"

#include <gtest/gtest.h>

TEST(IMMenuRoute, EachBoundRecentAndDebugIds) {
  struct Case {
    int32_t mCmd, mRecent;
    IMMenu mMenu;
  } cases[] = {
      {50, 4, IMMenu_None},       {51, 4, IMMenu_Recent},    {54, 4, IMMenu_Recent},
      {55, 4, IMMenu_None},       {51, 0, IMMenu_None},      {499, 4, IMMenu_None},
      {500, 0, IMMenu_File},      {514, 0, IMMenu_File},     {515, 0, IMMenu_Edit},
      {528, 0, IMMenu_Edit},      {529, 0, IMMenu_Report},   {639, 0, IMMenu_Report},
      {640, 0, IMMenu_Form},      {745, 0, IMMenu_Form},     {746, 0, IMMenu_Record},
      {751, 0, IMMenu_Record},    {752, 0, IMMenu_Tools},    {758, 0, IMMenu_Tools},
      {759, 0, IMMenu_Window},    {761, 0, IMMenu_Window},   {762, 0, IMMenu_Help},
      {766, 0, IMMenu_Help},      {767, 0, IMMenu_Toolbar},  {768, 0, IMMenu_Toolbar},
      {769, 0, IMMenu_Export},    {771, 0, IMMenu_Export},   {772, 0, IMMenu_Data},
      {777, 0, IMMenu_Data},      {778, 0, IMMenu_Tutorials}, {780, 0, IMMenu_Tutorials},
      {781, 0, IMMenu_Web},       {785, 0, IMMenu_Web},      {786, 0, IMMenu_None},
      {2001, 0, IMMenu_None},     {-5, 4, IMMenu_None},      {0, 4, IMMenu_None},
  };
  for (const Case &c : cases) EXPECT_EQ(IMMenu_Route(c.mCmd, c.mRecent), c.mMenu) << c.mCmd;
}

// The lists stop before the next menu's first command: the 105th report
// would be New Form and the 102nd form New Record.
TEST(IMMenuRoute, ReportAndFormListsKeepToTheirRoom) {
  struct Case {
    int32_t mCmd, mRpt, mForm;
  } cases[] = {
      {535, 0, 0}, {536, 1, 0},   {639, 104, 0}, {640, 0, 0}, {644, 0, 0},
      {645, 0, 1}, {745, 0, 101}, {746, 0, 0},   {0, 0, 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(IMMenu_RptList_Item(c.mCmd), c.mRpt) << c.mCmd;
    EXPECT_EQ(IMMenu_FormList_Item(c.mCmd), c.mForm) << c.mCmd;
  }
  EXPECT_EQ(IMMenu_RptList_Cmd(1), 536);
  EXPECT_EQ(IMMenu_RptList_Cmd(104), 639);
  EXPECT_EQ(IMMenu_RptList_Cmd(105), 0);
  EXPECT_EQ(IMMenu_RptList_Cmd(0), 0);
  EXPECT_EQ(IMMenu_FormList_Cmd(101), 745);
  EXPECT_EQ(IMMenu_FormList_Cmd(102), 0);
  for (int32_t n = 1; n <= IMMenu_RptList_Max; ++n) {
    EXPECT_EQ(IMMenu_Route(IMMenu_RptList_Cmd(n), 0), IMMenu_Report) << n;
    EXPECT_EQ(IMMenu_Find_Cmd(IMMenu_RptList_Cmd(n)), nullptr) << n;
  }
  for (int32_t n = 1; n <= IMMenu_FormList_Max; ++n) {
    EXPECT_EQ(IMMenu_Route(IMMenu_FormList_Cmd(n), 0), IMMenu_Form) << n;
    EXPECT_EQ(IMMenu_Find_Cmd(IMMenu_FormList_Cmd(n)), nullptr) << n;
  }
}

// Every fixed command routes to its own menu; the table runs in id order
// and holds exactly the menus' fixed items.
TEST(IMMenuRoute, CommandTableAgreesWithTheRouting) {
  int32_t n = 0;
  const IMMenuCmd *cmds = IMMenu_Cmds(&n);
  int32_t fixed = 0;
  for (int32_t id = 0; id < 800; ++id) {
    bool listed = IMMenu_RptList_Item(id) || IMMenu_FormList_Item(id);
    if (id >= 500 && id < IMMenu_Debug_First && !listed) ++fixed;
    const IMMenuCmd *c = IMMenu_Find_Cmd(id);
    EXPECT_EQ(c != nullptr, id >= 500 && id < IMMenu_Debug_First && !listed) << id;
    if (c) {
      EXPECT_EQ(c->mId, id);
      EXPECT_EQ(IMMenu_Route(id, 4), c->mMenu) << id;
      EXPECT_NE(c->mName, nullptr);
    }
  }
  EXPECT_EQ(n, fixed);
  for (int32_t i = 1; i < n; ++i) EXPECT_LT(cmds[i - 1].mId, cmds[i].mId) << i;
  EXPECT_STREQ(IMMenu_Find_Cmd(532)->mName, "Do_Delete_Rpt");
  EXPECT_STREQ(IMMenu_Find_Cmd(514)->mName, "IMApp_Quit");
}

// File's Export submenu (entry 14) and Help's web submenu (entry 7) keep
// their item positions; only the top level moves with a maximised child,
// and so does an entry of the bar itself.
TEST(IMMenuRoute, PositionsWithAMaximisedChild) {
  struct Case {
    int16_t mTop, mItem;
    bool mMax;
    int16_t mWantTop, mWantItem;
  } cases[] = {
      {0, 14, false, 0, 14}, {0, 14, true, 1, 14}, {5, 2, true, 6, 2},
      {7, 7, false, 7, 7},   {-1, 3, false, -1, 3}, {-1, 3, true, -1, 4},
  };
  for (const Case &c : cases) {
    IMMenuPos p = IMMenu_Entry_Pos(c.mTop, c.mItem, c.mMax);
    EXPECT_EQ(p.mTop, c.mWantTop) << c.mTop << " " << c.mItem << " " << c.mMax;
    EXPECT_EQ(p.mItem, c.mWantItem) << c.mTop << " " << c.mItem << " " << c.mMax;
  }
}

TEST(IMMenuCmds, GeneratorCheckBeforeChangingRecords) {
  struct Case {
    bool mLeave, mView, mOff;
    int16_t mMode;
    IMGenCheck mWant;
  } cases[] = {
      {false, true, true, 0, IMGenCheck_Refuse},  {true, false, true, 0, IMGenCheck_Refuse},
      {true, true, true, 0, IMGenCheck_Go},       {true, true, true, 2, IMGenCheck_Go},
      {true, true, false, 0, IMGenCheck_Ask},     {true, true, false, 1, IMGenCheck_Always_On},
      {false, true, false, 1, IMGenCheck_Refuse},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IMMenu_Gen_Check(c.mLeave, c.mView, c.mOff, c.mMode), c.mWant)
        << c.mLeave << c.mView << c.mOff << c.mMode;
}

// Deleting the first report shows the one that was second; deleting the
// only one shows the document view.
TEST(IMMenuCmds, ReportShownAfterADeletion) {
  struct Case {
    int32_t mPos, mCount, mShow;
  } cases[] = {
      {1, 1, 0}, {1, 3, 1}, {2, 3, 1}, {3, 3, 2}, {0, 3, 0}, {4, 3, 0}, {1, 0, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IMMenu_Rpt_After_Delete(c.mPos, c.mCount), c.mShow) << c.mPos << " of " << c.mCount;
}
