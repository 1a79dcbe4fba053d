// The report and form lists at their room, submenu positions with a
// maximised child, and the report commands' decisions.
#include "applmenu.h"

#include <gtest/gtest.h>

// The lists stop before the next menu's first command: the 105th report
// would be New Form and the 102nd form New Record.
TEST(IMMenuLists, ReportAndFormListsKeepToTheirRoom) {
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
}

// File's Export submenu (entry 14) and Help's web submenu (entry 7) keep
// their item positions; only the top level moves with a maximised child,
// and so does an entry of the bar itself.
TEST(IMMenuLists, PositionsWithAMaximisedChild) {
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
