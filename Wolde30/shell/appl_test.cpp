// The application object's document-header defaults and factory, its undo
// operations and the Help menu's hint switches.
#include "appl.h"

#include <gtest/gtest.h>

#include "swap.h"
#include "undocmd.h"
#include "zeppelin.h"

TEST(IMApp, HeaderDefaults) {
  cIMApp app;
  app.UApp_DocHdr_Defaults();
  DocHdr h;
  app.UApp_DocHdr_Get(&h);
  EXPECT_EQ(h.VerNum, 133);
  EXPECT_EQ(h.MachType, 1);
  EXPECT_EQ(h.Date, 7277);
  const int16_t want[7] = {10, 7, 0, 0, 0, 0, 3};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(h.LibVers[i], want[i]) << i;
  EXPECT_EQ(wSwap, 0);
}

TEST(IMApp, UnknownTagsGiveABareObjectInEitherOrder) {
  cIMApp app;
  for (uint8_t swap : {0, 1}) {
    wSwap = swap;
    cObj *obj = app.UApp_New_Obj(swap ? 0x3930 : 12345);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->mType, 0);
    Disp_Obj(obj);
  }
  wSwap = 0;
}

// The application's undo operations and the Help menu's hint switches.
TEST(IMApp, UndoAndHintCommands) {
  cIMApp app;
  int target = 0;
  struct Window : cObj {} wnd;
  Undo_Start_Cmd(new cUndoCmd, &wnd, &target, Undo_Name_List, UndoName_Paste);
  app.UApp_Do_Command(0, Undo_MenuCmd);
  EXPECT_EQ(Undo_Get_State(), UndoState_Redo) << "Edit's first item undoes";
  app.UApp_Do_Command(0, Undo_MenuCmd);
  EXPECT_EQ(Undo_Get_State(), UndoState_Undo) << "and then redoes";
  app.UApp_Drop_Undo_Util(&app);
  EXPECT_NE(wUndoCmd, nullptr) << "another utility";
  app.UApp_Drop_Undo_Util(&target);
  EXPECT_EQ(wUndoCmd, nullptr);
  Undo_Start_Cmd(new cUndoCmd, &wnd, &target, Undo_Name_List, UndoName_Paste);
  app.UApp_Drop_Undo_Wnd(&wnd);
  EXPECT_EQ(wUndoCmd, nullptr);

  cZeppelinWnd tip, bubble;
  wToolTip = &tip;
  wBubble = &bubble;
  app.UApp_Do_Command(0, IMApp_Cmd_ToolTips);
  app.UApp_Do_Command(0, IMApp_Cmd_Bubbles);
  app.UApp_Do_Command(0, IMApp_Cmd_Bubbles);
  EXPECT_TRUE(tip.Zeppelin_Is_Enabled());
  EXPECT_FALSE(bubble.Zeppelin_Is_Enabled());
  wToolTip = wBubble = nullptr;
}
