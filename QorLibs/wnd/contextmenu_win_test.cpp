// Context menus under Wine: the form editor's page menu built from the
// program's resources into nested pop-up menus with their command ids,
// checking, greying and renaming by sub-menu and item, a missing list, and
// tracking: a choice made with the keyboard, a dismissed menu, the idle flags
// given back as they were and the queue left as it was.
#include "contextmenu.h"

#include <gtest/gtest.h>

#include <string>

#include "appwnd.h"
#include "msgloop.h"
#include "uapp.h"

namespace {

class ContextmenuWin_LocalApp : public UApp {};

HWND gOwnerWnd = nullptr;
HWND ContextMenuOwner() { return gOwnerWnd; }

std::wstring ContextmenuWin_Text_Of(HMENU aMenu, UINT aId) {
  wchar_t buf[300] = {};
  GetMenuStringW(aMenu, aId, buf, 300, MF_BYCOMMAND);
  return buf;
}

class ContextMenu : public ::testing::Test {
 protected:
  static inline ContextmenuWin_LocalApp sApp;
  static inline HWND sOwner = nullptr;
  UApp *mSavedApp = nullptr;

  static void SetUpTestSuite() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CtxMenuTestOwner";
    RegisterClassW(&wc);
    sOwner = CreateWindowW(L"CtxMenuTestOwner", L"Context menu owner", WS_OVERLAPPEDWINDOW, 40, 40, 300, 200,
                           nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(sOwner, SW_SHOW);
    gOwnerWnd = sOwner;
  }
  static void TearDownTestSuite() { DestroyWindow(sOwner); }
  void SetUp() override {
    mSavedApp = wApp;
    if (!wApp) wApp = &sApp;
  }
  void TearDown() override { wApp = mSavedApp; }
};

// Timer steps while a menu is up: keys posted to the thread, or the menu ended.
int gStep = 0;
void CALLBACK Choose_Paste(HWND, UINT, UINT_PTR aId, DWORD) {
  KillTimer(nullptr, aId);
  // The first Down highlights item 1; the separator is passed over.
  for (WPARAM k : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageW(ContextMenuOwner(), WM_KEYDOWN, k, 0);
  ++gStep;
}
void CALLBACK End_Menu(HWND, UINT, UINT_PTR aId, DWORD) {
  KillTimer(nullptr, aId);
  EndMenu();
  // Input that arrives as the menu closes belongs to the window behind it.
  PostMessageW(ContextMenuOwner(), WM_APP + 7, 0, 0);
  ++gStep;
}

}  // namespace

TEST_F(ContextMenu, FormEditorPageMenuWithNestedSubMenus) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(3600, 0);
  ASSERT_NE(menu.mMenu, nullptr);
  EXPECT_EQ(menu.mResID, 3600);
  EXPECT_EQ(GetMenuItemCount(menu.mMenu), 11);
  EXPECT_EQ(GetMenuItemID(menu.mMenu, 0), 1u);
  EXPECT_EQ(GetMenuItemID(menu.mMenu, 10), 11u);
  EXPECT_EQ(ContextmenuWin_Text_Of(menu.mMenu, 11), L"Close");
  HMENU locate = GetSubMenu(menu.mMenu, 4);
  ASSERT_NE(locate, nullptr);
  EXPECT_EQ(locate, menu.ContextMenu_Get_Handle(1));
  EXPECT_EQ(GetMenuItemID(locate, 0), 101u);
  EXPECT_EQ(GetMenuItemID(locate, 3), 104u);
  HMENU align = GetSubMenu(locate, 1);
  ASSERT_NE(align, nullptr);
  EXPECT_EQ(align, menu.ContextMenu_Get_Handle(2));
  EXPECT_EQ(GetMenuItemCount(align), 4);
  EXPECT_EQ(ContextmenuWin_Text_Of(align, 202), L"Top");
  EXPECT_EQ(GetMenuItemCount(menu.ContextMenu_Get_Handle(5)), 4);
  EXPECT_EQ(menu.ContextMenu_Get_Handle(6), nullptr);
  EXPECT_EQ(menu.ContextMenu_Get_Handle(-1), nullptr);
}

TEST_F(ContextMenu, EntriesAdjustedBySubMenuAndItem) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(3600, 0);
  HMENU align = menu.ContextMenu_Get_Handle(2);
  menu.ContextMenu_Check_Item(2, 3, true);
  EXPECT_TRUE(GetMenuState(align, 203, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(align, 202, MF_BYCOMMAND) & MF_CHECKED);
  menu.ContextMenu_Check_Item(2, 3, false);
  EXPECT_FALSE(GetMenuState(align, 203, MF_BYCOMMAND) & MF_CHECKED);
  menu.ContextMenu_Enable_Item(0, 3, false);
  EXPECT_TRUE(GetMenuState(menu.mMenu, 3, MF_BYCOMMAND) & MF_GRAYED);
  menu.ContextMenu_Enable_Item(0, 3, true);
  EXPECT_FALSE(GetMenuState(menu.mMenu, 3, MF_BYCOMMAND) & MF_GRAYED);
  menu.ContextMenu_Set_Item_Text(3, 1, u"Hide Ruler", 10);
  EXPECT_EQ(ContextmenuWin_Text_Of(menu.ContextMenu_Get_Handle(3), 301), L"Hide Ruler");
  EXPECT_EQ(GetMenuItemID(menu.ContextMenu_Get_Handle(3), 0), 301u) << "the command id stays";
  // An entry of another sub-menu is not reached through the wrong handle.
  menu.ContextMenu_Check_Item(1, 3, true);
  EXPECT_FALSE(GetMenuState(align, 203, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(ContextMenu, DefaultItemByCommand) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(3600, 0);
  menu.mDefaultItem = 3;
  menu.ContextMenu_Apply_Default();
  EXPECT_EQ(GetMenuDefaultItem(menu.mMenu, FALSE, 0), 3u);
  menu.mDefaultItem = -1;
  menu.ContextMenu_Apply_Default();
  EXPECT_EQ(GetMenuDefaultItem(menu.mMenu, FALSE, 0), UINT(-1)) << "none";
}

TEST_F(ContextMenu, MissingListHasNoMenu) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(9999, 0);
  EXPECT_EQ(menu.mMenu, nullptr);
  wApp->mIdleFlags = 5;
  EXPECT_EQ(menu.ContextMenu_Track(nullptr, sOwner), -1);
  EXPECT_EQ(wApp->mIdleFlags, 5) << "nothing was shown";
}

TEST_F(ContextMenu, TrackingAnswersTheChoiceAndLeavesTheRestAsItWas) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(3600, 0);
  POINT at{20, 20};
  SetForegroundWindow(sOwner);
  // A choice with the keyboard: Down, Down, Return picks "Paste", item 3.
  wApp->mIdleFlags = 5;
  gStep = 0;
  SetTimer(nullptr, 0, 300, Choose_Paste);
  EXPECT_EQ(menu.ContextMenu_Track(&at, sOwner), 3);
  EXPECT_EQ(menu.mChosenSubMenu, 0);
  EXPECT_EQ(gStep, 1);
  EXPECT_EQ(wApp->mIdleFlags, 5) << "the idle flags come back as they were";
  // A message queued as the menu closes is still there after it.
  menu.mChosenSubMenu = 4;
  wApp->mIdleFlags = -1;
  gStep = 0;
  SetTimer(nullptr, 0, 300, End_Menu);
  EXPECT_EQ(menu.ContextMenu_Track(&at, sOwner), 0) << "dismissed";
  EXPECT_EQ(menu.mChosenSubMenu, 0);
  EXPECT_EQ(gStep, 1);
  EXPECT_EQ(wApp->mIdleFlags, -1);
  MSG m;
  EXPECT_TRUE(PeekMessageW(&m, sOwner, WM_APP + 7, WM_APP + 7, PM_REMOVE)) << "the queued message was kept";
  // The menu stays for another tracking.
  EXPECT_NE(menu.mMenu, nullptr);
}

TEST_F(ContextMenu, ContextClickIsARightButtonPress) {
  const MSG saved = wCurMsg;
  wCurMsg.message = WM_RBUTTONDOWN;
  EXPECT_TRUE(Is_Context_Click());
  wCurMsg.message = WM_LBUTTONDOWN;
  EXPECT_FALSE(Is_Context_Click());
  wCurMsg = saved;
}
