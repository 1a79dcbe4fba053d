// Context menus built from their string lists and tracked with the system's
// pop-up menu.
#include "contextmenu.h"

#include <string>

#include "applog.h"
#include "appwnd.h"
#include "bug.h"
#include "ctxmenudef.h"
#include "msgloop.h"
#include "strlist.h"
#include "uapp.h"
#include "vlt.h"

namespace {

constexpr int16_t kCtxMenuKind = 11;

std::wstring Wide(const UniChar *aText, int32_t aLen) {
  if (aLen > CtxMenu_Text_Max) aLen = CtxMenu_Text_Max;
  return std::wstring(reinterpret_cast<const wchar_t *>(aText), size_t(aLen < 0 ? 0 : aLen));
}

// Appends entries to the menus as the layout reader hands them over.
class cMenuBuilder : public cCtxMenuBuilder {
 public:
  explicit cMenuBuilder(c_ContextMenu *aMenu) : mMenu(aMenu) {}

  void CtxBuild_Item(int16_t aLevel, int16_t aCmd, const UniChar *aText, int32_t aLen) override {
    const std::wstring text = Wide(aText, aLen);
    AppendMenuW(mMenu->ContextMenu_Get_Handle(aLevel), MF_STRING, UINT(aCmd), text.c_str());
    Bug_Str_WText("ContextMenu item: ", aText, size_t(aLen < 0 ? 0 : aLen));
    Bug_Str_Long("  id = ", aCmd);
  }
  void CtxBuild_Separator(int16_t aLevel, int16_t aCmd) override {
    AppendMenuW(mMenu->ContextMenu_Get_Handle(aLevel), MF_SEPARATOR, UINT(aCmd), nullptr);
  }
  bool CtxBuild_Open(int16_t aLevel, int16_t aNew, const UniChar *aText, int32_t aLen) override {
    if (!mMenu->mSubMenus) mMenu->mSubMenus = VLT_New(new cVLT, int16_t(sizeof(HMENU)));
    HMENU sub = mMenu->mSubMenus ? CreatePopupMenu() : nullptr;
    if (!sub) return false;
    if (!mMenu->mSubMenus->VLT_Insert_Line(mMenu->mSubMenus->mNumLines + 1, &sub) ||
        mMenu->mSubMenus->mNumLines != aNew) {
      DestroyMenu(sub);
      return false;
    }
    const std::wstring text = Wide(aText, aLen);
    AppendMenuW(mMenu->ContextMenu_Get_Handle(aLevel), MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
    return true;
  }

 private:
  c_ContextMenu *mMenu;
};

}  // namespace

c_ContextMenu::~c_ContextMenu() {
  Bug_Str("~c_ContextMenu");
  // The attached sub-menus go with the top menu; destroying them again
  // could hit a handle already reused.
  if (mMenu) DestroyMenu(mMenu);
  mMenu = nullptr;
  Disp_Obj(mSubMenus);
  mSubMenus = nullptr;
}

bool c_ContextMenu::ContextMenu_Ensure_Built() {
  if (!mMenu && mResID != 0) ContextMenu_Build_From_ResID(mResID, 0);
  return mMenu != nullptr;
}

void c_ContextMenu::ContextMenu_Apply_Default() {
  if (mMenu) SetMenuDefaultItem(mMenu, mDefaultItem < 0 ? UINT(-1) : UINT(mDefaultItem), FALSE);
}

void c_ContextMenu::ContextMenu_Build(cStrList *aList) {
  mMenu = CreatePopupMenu();
  if (!mMenu) return;
  cMenuBuilder builder(this);
  CtxMenu_Build_Layout(aList, &builder);
}

void c_ContextMenu::ContextMenu_Build_From_ResID(uint16_t aResID, int16_t) {
  mResID = aResID;
  cStrList *list = StrList_Get_Res(kCtxMenuKind, aResID);
  if (!list) return;
  ContextMenu_Build(list);
  Disp_Obj(list);
}

void c_ContextMenu::ContextMenu_Build_From_List(cStrList *aList, int16_t) {
  mResID = 0;
  if (aList) ContextMenu_Build(aList);
}

HMENU c_ContextMenu::ContextMenu_Get_Handle(int16_t aSubMenu) const {
  if (aSubMenu == 0) return mMenu;
  HMENU h = nullptr;
  if (mSubMenus && aSubMenu > 0) mSubMenus->VLT_Get_Line(aSubMenu, &h);
  return h;
}

void c_ContextMenu::ContextMenu_Check_Item(int16_t aSubMenu, int16_t aItem, bool aOn) {
  if (HMENU h = ContextMenu_Get_Handle(aSubMenu))
    CheckMenuItem(h, UINT(CtxMenu_Cmd(aSubMenu, aItem)), MF_BYCOMMAND | (aOn ? MF_CHECKED : MF_UNCHECKED));
}

void c_ContextMenu::ContextMenu_Enable_Item(int16_t aSubMenu, int16_t aItem, bool aEnable) {
  if (HMENU h = ContextMenu_Get_Handle(aSubMenu))
    EnableMenuItem(h, UINT(CtxMenu_Cmd(aSubMenu, aItem)), MF_BYCOMMAND | (aEnable ? MF_ENABLED : MF_GRAYED));
}

void c_ContextMenu::ContextMenu_Set_Item_Text(int16_t aSubMenu, int16_t aItem, const UniChar *aText, int32_t aLen) {
  HMENU h = ContextMenu_Get_Handle(aSubMenu);
  if (!h) return;
  const UINT id = UINT(CtxMenu_Cmd(aSubMenu, aItem));
  const std::wstring text = Wide(aText, aLen);
  ModifyMenuW(h, id, MF_BYCOMMAND | MF_STRING, id, text.c_str());
  // The name the item shows, logged as the menu is prepared: a test reads
  // it there, as the menu's own window gives no text to read.
  const std::string label = "context menu item " + std::to_string(aSubMenu) + " " + std::to_string(aItem) + " ";
  AppLog_Line_W(label.c_str(), reinterpret_cast<const UniChar *>(text.c_str()));
}

int16_t c_ContextMenu::ContextMenu_Track(const POINT *aPt, HWND aWnd) {
  if (!ContextMenu_Ensure_Built()) return -1;
  ContextMenu_Apply_Default();
  POINT at{0, 0};
  if (aPt) {
    at = *aPt;
    if (aWnd) ClientToScreen(aWnd, &at);
  } else {
    GetCursorPos(&at);
  }
  HWND owner = aWnd ? aWnd : wMainWnd;
  const UINT flags = (Is_Context_Click() ? TPM_RIGHTBUTTON : 0) | TPM_RETURNCMD;
  // The idle work pauses while the menu is up; the caller's state comes back after.
  const int16_t idle = wApp ? wApp->mIdleFlags : -1;
  if (wApp) wApp->UApp_Set_IdleFlags(Idle_Menu);
  // Written before the menu loop starts: keys sent once it is read wait in
  // the queue for the menu.
  AppLog_Line("context menu open");
  // The command comes back as the result: nothing queued behind the menu is taken.
  const int32_t id = int32_t(TrackPopupMenuEx(mMenu, flags, at.x, at.y, owner, nullptr));
  if (wApp) wApp->UApp_Set_IdleFlags(idle);
  if (id != 0) Bug_Str_Long("ProcHit = ", id);
  mChosenSubMenu = CtxMenu_Cmd_SubMenu(id);
  return CtxMenu_Cmd_Item(id);
}

bool Is_Context_Click() { return wCurMsg.message == WM_RBUTTONDOWN; }
