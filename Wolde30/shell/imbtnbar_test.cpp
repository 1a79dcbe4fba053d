// The button bar's actions: the command and menu of each button as the
// bar's tips name them, and the actions that run no command.
#include "imbtnbar.h"

#include <gtest/gtest.h>

TEST(IMBtnBar, ActionsRunTheirMenusCommands) {
  const struct {
    int16_t mAction;
    uint16_t mCmd;
    int16_t mMenu;
  } cases[] = {
      {2, 501, 0},  {3, 504, 0},  {5, 513, 0},  {6, 515, 1},  {9, 518, 1},  {11, 523, 1},
      {12, 747, 4}, {13, 746, 4}, {14, 530, 2}, {18, 534, 2}, {19, 753, 5}, {20, 754, 5},
      {21, 508, 0}, {22, 507, 0}, {23, 752, 5}, {27, 749, 4}, {30, 755, 5}, {31, 756, 5},
      {32, 525, 1}, {34, 527, 1}, {35, 772, 2}, {40, 777, 2},
      // action 1 is the bar's own new document; 28 and 29 and those beyond do nothing
      {1, 0, 0},    {28, 0, 0},   {29, 0, 0},   {0, 0, 0},    {41, 0, 0},   {-3, 0, 0},
  };
  for (const auto &c : cases) {
    IMBtnAction a = IMBtnBar_Action_Cmd(c.mAction);
    EXPECT_EQ(a.mCmd, c.mCmd) << c.mAction;
    if (c.mCmd) EXPECT_EQ(a.mMenu, c.mMenu) << c.mAction;
  }
  // Every command is one of the menus' own, and no two actions share one.
  for (int16_t i = 2; i <= 40; ++i) {
    const uint16_t cmd = IMBtnBar_Action_Cmd(i).mCmd;
    if (!cmd) continue;
    EXPECT_TRUE(cmd >= 500 && cmd <= 785) << i;
    for (int16_t j = int16_t(i + 1); j <= 40; ++j) EXPECT_NE(IMBtnBar_Action_Cmd(j).mCmd, cmd) << i << " " << j;
  }
}
