// The window layer on a real frame under Wine: menus by command id and the
// items added at run time, the frame's and the auxiliary windows' handling
// of commands, menus and the activating click, the key routing of the
// message loop, the idle work's gating, the hand-over block between two
// launches, and input-method characters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <shlobj.h>

#include "appwnd.h"
#include "grport.h"
#include "grshape.h"
#include "ime.h"
#include "menumgr.h"
#include "msgloop.h"
#include "reg.h"
#include "uappml.h"
#include "wtext.h"

namespace {

class WndWin_TestApp : public UApp {
 public:
  std::vector<int> mCommands;
  int mTimed = 0;
  bool mTimedDraws = false;   // the timed work draws on a port of its own
  int mUserMsgs = 0;
  std::vector<std::u16string> mDropped;
  int16_t mDropAnswer = 0;
  int16_t UApp_Get_WindowMenuPos() override { return 6; }
  void UApp_Do_Command(int16_t, int16_t aCmd) override { mCommands.push_back(aCmd); }
  void UApp_Idle_Timed() override {
    ++mTimed;
    if (!mTimedDraws) return;
    Gr_Set_Port_Screen();
    Gr_Erase_Rect(Rect{0, 0, 1, 1});
    Gr_Release_Port();
  }
  int16_t UApp_Open_DropFile(int16_t, const UniChar *aPath, Pt) override {
    mDropped.push_back(aPath);
    return mDropAnswer;
  }
  bool UApp_Do_UserMsg(uint32_t aMsg, uintptr_t aW, intptr_t aL) override {
    if (aMsg == UApp_Msg_MultiLaunch) ++mUserMsgs;
    return aMsg == UApp_Msg_MultiLaunch;
  }
};
WndWin_TestApp gApp;

void WndWin_Pump() {
  while (UApp_Do_Msg(false)) {
  }
}

class Frame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    UApp_Create_Frame(SW_SHOWNOACTIVATE);
    ASSERT_NE(wMainWnd, nullptr);
    ASSERT_NE(wMDIClient, nullptr);
  }
  void SetUp() override {
    gApp.mCommands.clear();
    gApp.mIdleFlags = -1;
    WndWin_Pump();
  }
};

std::u16string Item_Text(HMENU aMenu, uint16_t aId) {
  UniChar text[MenuMgr_Text_Max];
  MenuMgr_Get_ItemText(aMenu, aId, text, MenuMgr_Text_Max);
  return std::u16string(text);
}

TEST_F(Frame, MenuBarComesFromTheResourcesWithGreyedCommands) {
  HMENU bar = MenuMgr_Get_Menu();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(GetMenuItemCount(bar), 8);
  EXPECT_EQ(Item_Text(nullptr, 514), u"E&xit\tAlt+F4");
  EXPECT_TRUE(MenuMgr_Is_Enabled(nullptr, 514));
  EXPECT_FALSE(MenuMgr_Is_Enabled(nullptr, 501));
  // One call reaches the items of every pop-up that carry the ids.
  MenuMgr_Enable_Items(nullptr, 500, 503, true);
  for (uint16_t id = 500; id <= 503; ++id) EXPECT_TRUE(MenuMgr_Is_Enabled(nullptr, id)) << id;
  MenuMgr_Enable_Items(nullptr, 500, 503, false);
  for (uint16_t id = 500; id <= 503; ++id) EXPECT_FALSE(MenuMgr_Is_Enabled(nullptr, id)) << id;
  MenuMgr_Check_Items(nullptr, 759, 761, true);
  EXPECT_TRUE(GetMenuState(bar, 760, MF_BYCOMMAND) & MF_CHECKED);
  MenuMgr_Check_Items(nullptr, 759, 761, false);
  EXPECT_FALSE(GetMenuState(bar, 760, MF_BYCOMMAND) & MF_CHECKED);
}

// The saved rectangle is relative to the work area; a missing or short
// value gives the system's default placement.
TEST_F(Frame, SavedPlacementFollowsTheWorkArea) {
  UniChar key[Reg_Text_Max];
  MainWndPos_Key(key, Reg_Text_Max);
  MainWndPos pos;
  pos.mLeft = 10;
  pos.mTop = 20;
  pos.mRight = 310;
  pos.mBottom = 220;
  pos.mMaximised = true;
  uint8_t rec[MainWndPos_Size];
  MainWndPos_Encode(pos, rec);
  ASSERT_TRUE(Reg_Set_Binary_Path(key, u"MainWindPos", nullptr, 0, rec, MainWndPos_Size));
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  MainWndPos got = UApp_Read_Placement();
  EXPECT_EQ(got.mLeft, 10 + area.left);
  EXPECT_EQ(got.mTop, 20 + area.top);
  EXPECT_EQ(got.mRight, 310 + area.left);
  EXPECT_EQ(got.mBottom, 220 + area.top);
  EXPECT_TRUE(got.mMaximised);
  RECT moved = {area.left + 40, area.top + 30, area.right, area.bottom};
  if (SystemParametersInfoW(SPI_SETWORKAREA, 0, &moved, 0)) {
    RECT now;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &now, 0);
    got = UApp_Read_Placement();
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &area, 0);
    EXPECT_EQ(now.left, area.left + 40);
    EXPECT_EQ(got.mLeft, 10 + now.left);
    EXPECT_EQ(got.mTop, 20 + now.top);
  }
  ASSERT_TRUE(Reg_Set_Binary_Path(key, u"MainWindPos", nullptr, 0, rec, MainWndPos_Size - 1));
  got = UApp_Read_Placement();
  EXPECT_EQ(got.mLeft, MainWndPos_Default);
  EXPECT_FALSE(got.mMaximised);
  Reg_Delete_Key(key, false);
}

TEST_F(Frame, ShortcutTextStaysLast) {
  struct Row {
    std::u16string mItem, mAdd;
    bool mDots;
    std::u16string mWant;
  } const rows[] = {
      {u"&New\tCtrl+N", u"Text", false, u"&New Text\tCtrl+N"},
      {u"&New", u"Text", false, u"&New Text"},
      {u"Setup\tCtrl+E", u"Report", true, u"Setup Report ...\tCtrl+E"},
      {u"A\tB\tC", u"x", false, u"A\tB x\tC"},
      {u"&New\tCtrl+N", u"", false, u"&New\tCtrl+N"},
  };
  for (const Row &r : rows) {
    UniChar out[MenuMgr_Text_Max];
    MenuMgr_Insert_Before_Key(r.mItem.c_str(), r.mAdd.c_str(), r.mDots, out, MenuMgr_Text_Max);
    EXPECT_EQ(std::u16string(out), r.mWant);
  }
  // On the menu bar's own items, with a text of the string tables (the
  // product's name), greyed or enabled as asked.
  HMENU pop = CreatePopupMenu();
  AppendMenuW(pop, MF_STRING, 9100, L"&New\tCtrl+N");
  AppendMenuW(pop, MF_STRING | MF_GRAYED, 9101, L"Setup");
  MenuMgr_Set_ItemsText_KeepKey(pop, 9100, 9101, 100, 2, true, true);
  EXPECT_EQ(Item_Text(pop, 9100), u"&New Varnel ...\tCtrl+N");
  EXPECT_EQ(Item_Text(pop, 9101), u"Setup Varnel ...");
  EXPECT_TRUE(MenuMgr_Is_Enabled(pop, 9101));
  MenuMgr_Set_ItemsText(pop, 9100, 9101, 100, 3, false);
  EXPECT_EQ(Item_Text(pop, 9100), u"3.0");
  EXPECT_FALSE(MenuMgr_Is_Enabled(pop, 9100));
  DestroyMenu(pop);
}

TEST_F(Frame, AddedItemsTakeIdsAfterTheBaseAndGoAwayWithTheirSeparator) {
  HMENU pop = CreatePopupMenu();
  AppendMenuW(pop, MF_STRING, 535, L"Organize Reports ...");
  cMenuObj *obj = MenuObj_Init_Menu(new cMenuObj, pop, 0, 535);
  ASSERT_NE(obj, nullptr);
  MenuObj_Append_Item(obj, u"First", false);
  MenuObj_Append_Item(obj, u"Second", true);
  EXPECT_EQ(GetMenuItemCount(pop), 4);
  EXPECT_EQ(GetMenuItemID(pop, 2), 536u);
  EXPECT_EQ(GetMenuItemID(pop, 3), 537u);
  EXPECT_TRUE(GetMenuState(pop, 537, MF_BYCOMMAND) & MF_CHECKED);
  int16_t index = -1;
  EXPECT_TRUE(MenuObj_Item_Index(obj, 537, &index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(MenuObj_Item_Index(obj, 535, &index));
  EXPECT_EQ(index, 0);
  MenuMgr_Delete_AddedItems(obj);
  EXPECT_EQ(GetMenuItemCount(pop), 1);
  EXPECT_EQ(obj->mLastId, 535);
  Disp_Obj(obj);
  DestroyMenu(pop);
}

TEST_F(Frame, TopMenusGoAtTheirPlaceOrAtTheEnd) {
  HMENU bar = MenuMgr_Get_Menu();
  int before = GetMenuItemCount(bar);
  HMENU atEnd = MenuMgr_Insert_TopMenu(9001, 0, MenuMgr_AtEnd, true);
  ASSERT_NE(atEnd, nullptr);
  EXPECT_EQ(GetSubMenu(bar, before), atEnd);
  HMENU second = MenuMgr_Insert_TopMenu(9001, 1, 1, false);
  EXPECT_EQ(GetSubMenu(bar, 2), second);
  RemoveMenu(bar, 2, MF_BYPOSITION);
  RemoveMenu(bar, static_cast<UINT>(before), MF_BYPOSITION);
  DestroyMenu(atEnd);
  DestroyMenu(second);
  EXPECT_EQ(GetMenuItemCount(bar), before);
  EXPECT_EQ(MenuMgr_Insert_TopMenu(9999, 0, 0, false), nullptr);
}

TEST_F(Frame, CommandsMenusAndUserMessages) {
  gApp.mIdleFlags = 8;
  SendMessageW(wMainWnd, WM_COMMAND, MAKEWPARAM(514, 0), 0);
  SendMessageW(wMainWnd, WM_COMMAND, MAKEWPARAM(501, 1), 0);   // from an accelerator
  EXPECT_EQ(gApp.mCommands, (std::vector<int>{514, 501}));
  EXPECT_EQ(gApp.mIdleFlags, -1);
  SendMessageW(wMainWnd, WM_MENUSELECT, MAKEWPARAM(501, MF_STRING), reinterpret_cast<LPARAM>(GetMenu(wMainWnd)));
  EXPECT_EQ(gApp.mIdleFlags, Idle_Menu);
  SendMessageW(wMainWnd, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(gApp.mIdleFlags, -1);
  int msgs = gApp.mUserMsgs;
  EXPECT_EQ(SendMessageW(wMainWnd, UApp_Msg_MultiLaunch, 0, 0), 0);
  EXPECT_EQ(gApp.mUserMsgs, msgs + 1);
}

// Files dropped on the frame go to the application one by one until it
// answers that the rest should stop.
HDROP Make_Drop(const std::vector<std::u16string> &aPaths) {
  size_t chars = 1;
  for (const auto &p : aPaths) chars += p.size() + 1;
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * 2);
  auto *df = static_cast<DROPFILES *>(GlobalLock(mem));
  df->pFiles = sizeof(DROPFILES);
  df->fWide = TRUE;
  auto *out = reinterpret_cast<char16_t *>(df + 1);
  for (const auto &p : aPaths) {
    memcpy(out, p.c_str(), (p.size() + 1) * 2);
    out += p.size() + 1;
  }
  GlobalUnlock(mem);
  return static_cast<HDROP>(mem);
}

TEST_F(Frame, DroppedFilesOpenUntilTheApplicationStops) {
  const std::vector<std::u16string> files = {u"C:\\a.vrn", u"C:\\b c.vrn", u"C:\\d.vrn"};
  for (int16_t answer : {int16_t(0), int16_t(1)}) {
    gApp.mDropped.clear();
    gApp.mDropAnswer = answer;
    SendMessageW(wMainWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(Make_Drop(files)), 0);
    EXPECT_EQ(gApp.mDropped, answer ? std::vector<std::u16string>{files[0]} : files);
  }
  gApp.mDropAnswer = 0;
}

// An auxiliary window with an object: the click that activated the frame
// does not reach it; the next one does.
int gMouseDowns = 0;
void Count_Down(void *) { ++gMouseDowns; }

TEST_F(Frame, TheClickThatActivatesTheFrameIsSwallowed) {
  AuxWndOps ops = {};
  ops.mOn_MouseDown = Count_Down;
  Aux_Install_Ops(ops);
  UniChar cls[128];
  UApp_Make_ObjName(ObjName_AuxClass, cls, 128);
  HWND aux = CreateWindowExW(0, reinterpret_cast<const wchar_t *>(cls), L"aux", WS_POPUP, 0, 0, 50, 50, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(aux, nullptr);
  int object = 0;
  SetWindowLongPtrW(aux, 0, reinterpret_cast<LONG_PTR>(&object));
  gMouseDowns = 0;
  SendMessageW(wMainWnd, WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0);
  EXPECT_EQ(wActivState, 10);
  SendMessageW(aux, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(gMouseDowns, 0);
  EXPECT_EQ(wActivState, 0);
  SendMessageW(aux, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(gMouseDowns, 1);
  EXPECT_EQ(SendMessageW(aux, WM_ERASEBKGND, 0, 0), 1);
  SetWindowLongPtrW(aux, 0, 0);
  DestroyWindow(aux);
  Aux_Install_Ops(AuxWndOps{});
}

// Paint messages pass only while idle bit 16 is set: with a menu open the
// window is not drawn, and it is once the menu has closed.
int gUpdates = 0;
HWND gPainted = nullptr;
void Count_Update(void *) {
  ++gUpdates;
  ValidateRect(gPainted, nullptr);
}

TEST_F(Frame, PaintWaitsWhileAMenuIsOpen) {
  AuxWndOps ops = {};
  ops.mUpdate = Count_Update;
  Aux_Install_Ops(ops);
  UniChar cls[128];
  UApp_Make_ObjName(ObjName_AuxClass, cls, 128);
  gPainted = CreateWindowExW(0, reinterpret_cast<const wchar_t *>(cls), L"aux", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                             nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(gPainted, nullptr);
  int object = 0;
  SetWindowLongPtrW(gPainted, 0, reinterpret_cast<LONG_PTR>(&object));
  for (int16_t flags : {int16_t(Idle_Menu), int16_t(-1)}) {
    gApp.mIdleFlags = flags;
    gUpdates = 0;
    InvalidateRect(gPainted, nullptr, FALSE);
    for (int i = 0; i < 20 && UApp_Do_Msg(false); ++i) {
    }
    EXPECT_EQ(gUpdates, flags == Idle_Menu ? 0 : 1) << flags;
  }
  SetWindowLongPtrW(gPainted, 0, 0);
  DestroyWindow(gPainted);
  Aux_Install_Ops(AuxWndOps{});
}

// Keys: a Return that a panel's default button takes never yields its
// character; a key nobody takes reaches the window as a character.
bool gPanelTakes = false;
int gChars = 0, gKeyDowns = 0;
bool Panel_Take() { return gPanelTakes && wKeyCode == VK_RETURN; }
bool Has_Window() { return true; }
bool Wnd_Key() {
  ++gKeyDowns;
  return false;
}
bool Wnd_Char() {
  ++gChars;
  return true;
}

TEST_F(Frame, KeyRoutingDropsTheCharacterOfAConsumedKey) {
  KeyRoute route = {};
  route.mPanels_Take_Key = Panel_Take;
  route.mHas_Window = Has_Window;
  route.mWnd_Do_KeyDown = Wnd_Key;
  route.mWnd_Do_Char = Wnd_Char;
  Key_Install_Route(route);
  struct Row {
    bool mPanel;
    WPARAM mKey;
    int mWantChars, mWantKeyDowns;
  } const rows[] = {{true, VK_RETURN, 0, 0}, {false, VK_RETURN, 1, 1}, {true, 'A', 1, 1}};
  for (const Row &r : rows) {
    gPanelTakes = r.mPanel;
    gChars = gKeyDowns = 0;
    wModalResult = 7;
    PostMessageW(wMainWnd, WM_KEYDOWN, r.mKey, 1);
    WndWin_Pump();
    EXPECT_EQ(gChars, r.mWantChars) << r.mKey;
    EXPECT_EQ(gKeyDowns, r.mWantKeyDowns) << r.mKey;
    if (r.mKey == VK_RETURN) {
      EXPECT_EQ(wModalResult, 0);
    }
  }
  Key_Install_Route(KeyRoute{});
}

// What a key changed is drawn once it, its character and the keys typed
// after it are handled, every window waiting, without a tick; never while
// keys are still queued, nor while a menu is open.
int gToDraw = 0, gDrawn = 0, gDrawnKeysQueued = 0;
bool Key_Invalidates_Two() {
  gToDraw = 2;
  return true;
}
bool Draw_Next_Counted() {
  if (gToDraw == 0) return false;
  MSG queued;
  if (PeekMessageW(&queued, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) ++gDrawnKeysQueued;
  --gToDraw;
  ++gDrawn;
  return true;
}

TEST_F(Frame, WhatAKeyChangedIsDrawnOnceTheQueuedKeysAreHandled) {
  KeyRoute route = {};
  route.mHas_Window = Has_Window;
  route.mWnd_Do_KeyDown = Key_Invalidates_Two;
  route.mWnd_Do_Char = Wnd_Char;
  Key_Install_Route(route);
  const IdleWork saved = Idle_Work();
  IdleWork idle = saved;
  idle.mDraw_Next_Update = Draw_Next_Counted;
  Idle_Install_Work(idle);
  struct Row {
    int16_t mFlags;
    int mKeys, mWantDrawn;
  } const rows[] = {{-1, 1, 2}, {-1, 3, 2}, {Idle_Menu, 1, 0}};
  for (const Row &r : rows) {
    gApp.mIdleFlags = r.mFlags;
    gToDraw = gDrawn = gDrawnKeysQueued = 0;
    for (int k = 0; k < r.mKeys; ++k) PostMessageW(wMainWnd, WM_KEYDOWN, 'A', 1);
    WndWin_Pump();
    EXPECT_EQ(gDrawn, r.mWantDrawn) << r.mKeys << " keys, idle flags " << r.mFlags;
    EXPECT_EQ(gDrawnKeysQueued, 0) << r.mKeys << " keys";
  }
  gApp.mIdleFlags = -1;
  Idle_Install_Work(saved);
  Key_Install_Route(KeyRoute{});
}

TEST_F(Frame, TimedIdleWorkRunsEachTickOnlyWhileIdleAndNoMenuIsOpen) {
  gApp.mTimed = 0;
  wLastInputEvt.time = GetTickCount() - 5000;
  UApp_Do_Idle();
  SendMessageW(wMainWnd, WM_TIMER, Tick_TimerId, 0);
  EXPECT_EQ(gApp.mTimed, 2);
  gApp.mIdleFlags = Idle_Menu;
  UApp_Do_Idle();
  EXPECT_EQ(gApp.mTimed, 2);
  gApp.mIdleFlags = -1;
  wLastInputEvt.time = GetTickCount();
  UApp_Do_Idle();
  EXPECT_EQ(gApp.mTimed, 2);
}

// The tick's idle work may run inside a handler that reads the queue (a
// press's drag before it captures the mouse): the handler's port, which the
// drag reads the pointer against, is there as it was after the work drew.
TEST_F(Frame, IdleWorkThatDrawsLeavesTheHandlersPortAsItWas) {
  cGrOwner owner;
  owner.mHWnd = wMainWnd;
  Gr_Set_Port(&owner, nullptr);
  const HDC dc = GrPort.mDC;
  ASSERT_NE(dc, nullptr);
  gApp.mTimed = 0;
  gApp.mTimedDraws = true;
  wLastInputEvt.time = GetTickCount() - 5000;
  UApp_Do_Idle();
  gApp.mTimedDraws = false;
  EXPECT_EQ(gApp.mTimed, 1) << "the timed work did not run";
  EXPECT_EQ(GrPort.mOwner, &owner);
  EXPECT_EQ(GrPort.mDC, dc);
  Gr_Release_Port();
}

// Two launches in one process: the first owns the block, the second hands
// its command line over; reading it clears the block.
TEST_F(Frame, HandOverBetweenTwoLaunches) {
  HWND frame = wMainWnd;
  wMainWnd = nullptr;   // the listener wakes nobody here
  EXPECT_FALSE(UApp_Check_MultiLaunch(u"C:\\first.vrn"));
  EXPECT_TRUE(UApp_Check_MultiLaunch(u"\"C:\\My Jobs\\b.vrn\""));
  UniChar got[600];
  UApp_Take_MultiLaunch(got, 600);
  EXPECT_EQ(std::u16string(got), u"\"C:\\My Jobs\\b.vrn\"");
  UApp_Take_MultiLaunch(got, 600);
  EXPECT_EQ(got[0], 0);
  EXPECT_TRUE(UApp_Check_MultiLaunch(u""));
  UApp_Take_MultiLaunch(got, 600);
  EXPECT_EQ(got[0], 0);
  UApp_Stop_MultiLaunch();
  wMainWnd = frame;
}

TEST_F(Frame, ComposedCharactersBecomeTwoByteCharacters) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = "NarrowImeTest";
  RegisterClassA(&wc);
  HWND narrow = CreateWindowExA(0, "NarrowImeTest", "n", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(narrow, nullptr);
  ASSERT_FALSE(IsWindowUnicode(narrow));
  EXPECT_EQ(Ime_Char_To_Unicode(wMainWnd, 0x3042), 0x3042);
  EXPECT_EQ(Ime_Char_To_Unicode(narrow, 'A'), 'A');
  // Lead byte 0x82, trail byte 0xA0 as the system code page reads them.
  const char pair[2] = {static_cast<char>(0x82), static_cast<char>(0xA0)};
  wchar_t want[2] = {0, 0};
  if (MultiByteToWideChar(CP_ACP, 0, pair, 2, want, 2) == 1)
    EXPECT_EQ(Ime_Char_To_Unicode(narrow, 0x82A0), want[0]);
  else
    EXPECT_EQ(Ime_Char_To_Unicode(narrow, 0x82A0), 0x82A0);   // no such character: kept as it is

  KeyRoute route = {};
  route.mHas_Window = Has_Window;
  route.mWnd_Do_Char = Wnd_Char;
  Key_Install_Route(route);
  gChars = 0;
  wKeyHandled = 0;
  EXPECT_TRUE(Ime_Do_Message(wMainWnd, WM_IME_CHAR, 0x3042));
  EXPECT_EQ(wKeyCode, 0x3042);
  EXPECT_EQ(gChars, 1);
  EXPECT_FALSE(Ime_Do_Message(wMainWnd, WM_CHAR, 'a'));
  EXPECT_EQ(gChars, 1);
  // Through an auxiliary window's procedure, as the input method sends it.
  UniChar cls[128];
  UApp_Make_ObjName(ObjName_AuxClass, cls, 128);
  HWND aux = CreateWindowExW(0, reinterpret_cast<const wchar_t *>(cls), L"aux", WS_POPUP, 0, 0, 50, 50, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  int object = 0;
  SetWindowLongPtrW(aux, 0, reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(SendMessageW(aux, WM_IME_CHAR, 0x4E2D, 0), 0);
  EXPECT_EQ(wKeyCode, 0x4E2D);
  EXPECT_EQ(gChars, 2);
  SetWindowLongPtrW(aux, 0, 0);
  DestroyWindow(aux);
  Key_Install_Route(KeyRoute{});
  EXPECT_FALSE(Ime_Set_CompWindow(Rect{0, 0, 1, 10}, nullptr, ImeComp_Point));
  DestroyWindow(narrow);
}

TEST(CodePage, FirstKnownCharacterSetWins) {
  struct Row {
    uint32_t mBits;
    bool mOk;
    uint32_t mWant;
  } const rows[] = {{1, true, 1252}, {2, true, 1250}, {6, true, 1250}, {0x80, true, 1257},
                    {0x100, false, 0}, {0, false, 0}, {0x44, true, 1251}};
  for (const Row &r : rows) {
    uint32_t cp = 0;
    const char *name = nullptr;
    EXPECT_EQ(CodePage_From_CharSets(r.mBits, &cp, &name), r.mOk) << r.mBits;
    if (r.mOk) {
      EXPECT_EQ(cp, r.mWant);
    }
  }
}

}  // namespace
