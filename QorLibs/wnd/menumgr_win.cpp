// The menu manager.
#include "menumgr.h"

#include "appdata.h"
#include "appwnd.h"
#include "bug.h"
#include "uapp.h"
#include "wtext.h"

namespace {
const wchar_t *MenumgrWin_W(const UniChar *aText) { return reinterpret_cast<const wchar_t *>(aText); }
HMENU Or_Bar(HMENU aMenu) { return aMenu ? aMenu : MenuMgr_Get_Menu(); }

bool Child_Maximised() {
  BOOL max = FALSE;
  if (wMDIClient) SendMessageW(wMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&max));
  return max != FALSE;
}

// The first pop-up of a menu resource and its title (at most 31 characters).
HMENU Load_First_Popup(uint16_t aResId, wchar_t aTitle[32]) {
  HMENU res = reinterpret_cast<HMENU>(const_cast<uint8_t *>(wApp->UApp_Get_Res(2, 0, aResId)));
  aTitle[0] = 0;
  if (!res) return nullptr;
  GetMenuStringW(res, 0, aTitle, 32, MF_BYPOSITION);
  HMENU pop = GetSubMenu(res, 0);
  if (pop) RemoveMenu(res, 0, MF_BYPOSITION);   // the pop-up moves to the menu bar
  DestroyMenu(res);
  return pop;
}
}  // namespace

HMENU MenuMgr_Get_Menu() { return wMainWnd ? GetMenu(wMainWnd) : nullptr; }

HMENU MenuMgr_Get_SubMenu(int16_t i, int16_t j) {
  HMENU bar = MenuMgr_Get_Menu();
  HMENU sub = bar ? GetSubMenu(bar, i) : nullptr;
  return sub && j >= 0 ? GetSubMenu(sub, j) : sub;
}

bool MenuMgr_Get_ItemText(HMENU aMenu, uint16_t aId, UniChar *aOut, int32_t aCap) {
  wchar_t text[MenuMgr_Text_Max] = {0};
  if (aCap > 0) aOut[0] = 0;
  int n = GetMenuStringW(Or_Bar(aMenu), aId, text, MenuMgr_Text_Max, MF_BYCOMMAND);
  return n > 0 && WText_Copy(aOut, aCap, reinterpret_cast<UniChar *>(text));
}

void MenuMgr_Enable_Items(HMENU aMenu, uint16_t aFirst, uint16_t aLast, bool aEnable) {
  HMENU m = Or_Bar(aMenu);
  for (uint32_t id = aFirst; id <= aLast; ++id)
    EnableMenuItem(m, id, MF_BYCOMMAND | (aEnable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

void MenuMgr_Check_Items(HMENU aMenu, uint16_t aFirst, uint16_t aLast, bool aCheck) {
  HMENU m = Or_Bar(aMenu);
  for (uint32_t id = aFirst; id <= aLast; ++id) CheckMenuItem(m, id, MF_BYCOMMAND | (aCheck ? MF_CHECKED : MF_UNCHECKED));
}

bool MenuMgr_Is_Enabled(HMENU aMenu, uint16_t aId) {
  UINT state = GetMenuState(Or_Bar(aMenu), aId, MF_BYCOMMAND);
  return state != 0xFFFFFFFF && !(state & MF_DISABLED);
}

void MenuMgr_Set_ItemText(HMENU aMenu, uint16_t aId, const UniChar *aText) {
  HMENU m = Or_Bar(aMenu);
  UINT state = GetMenuState(m, aId, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
  ModifyMenuW(m, aId, MF_BYCOMMAND | MF_STRING | state, aId, MenumgrWin_W(aText));
}

void MenuMgr_Set_ItemsText(HMENU aMenu, uint16_t aFirst, uint16_t aLast, int16_t aList, int16_t aItem, bool aEnable) {
  UniChar text[MenuMgr_Text_Max];
  AppData_Get_Str(static_cast<uint16_t>(aList), static_cast<uint16_t>(aItem), text, MenuMgr_Text_Max);
  HMENU m = Or_Bar(aMenu);
  for (uint32_t id = aFirst; id <= aLast; ++id) {
    ModifyMenuW(m, id, MF_BYCOMMAND | MF_STRING, id, MenumgrWin_W(text));
    EnableMenuItem(m, id, MF_BYCOMMAND | (aEnable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
  }
}

void MenuMgr_Insert_Before_Key(const UniChar *aItem, const UniChar *aAdd, bool aDots, UniChar *aOut, int32_t aCap) {
  int32_t len = WStr_Len(aItem), tab = -1;
  for (int32_t i = 0; i < len; ++i)
    if (aItem[i] == '\t') tab = i;
  int32_t head = tab < 0 ? len : tab;
  WText_Copy(aOut, aCap, aItem, head);
  if (aAdd && aAdd[0]) {
    WText_Append_Ascii(aOut, aCap, " ");
    WText_Append(aOut, aCap, aAdd);
    if (aDots) WText_Append_Ascii(aOut, aCap, " ...");
  }
  WText_Append(aOut, aCap, aItem + head);
}

void MenuMgr_Set_ItemsText_KeepKey(HMENU aMenu, uint16_t aFirst, uint16_t aLast, int16_t aList, int16_t aItem,
                                   bool aDots, bool aEnable) {
  UniChar add[MenuMgr_Text_Max] = {0};
  if (aItem) AppData_Get_Str(static_cast<uint16_t>(aList), static_cast<uint16_t>(aItem), add, MenuMgr_Text_Max);
  HMENU m = Or_Bar(aMenu);
  for (uint32_t id = aFirst; id <= aLast; ++id) {
    UniChar cur[MenuMgr_Text_Max], text[MenuMgr_Text_Max];
    MenuMgr_Get_ItemText(m, static_cast<uint16_t>(id), cur, MenuMgr_Text_Max);
    MenuMgr_Insert_Before_Key(cur, add, aDots, text, MenuMgr_Text_Max);
    ModifyMenuW(m, id, MF_BYCOMMAND | MF_STRING, id, MenumgrWin_W(text));
    EnableMenuItem(m, id, MF_BYCOMMAND | (aEnable ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
  }
}

void MenuMgr_Insert_Item(HMENU aMenu, uint16_t aRefId, uint16_t aId, const UniChar *aText) {
  HMENU m = Or_Bar(aMenu);
  if (aRefId == MenuMgr_NilRef) {
    AppendMenuW(m, MF_STRING, aId, MenumgrWin_W(aText));
  } else if (aRefId > 0) {
    InsertMenuW(m, static_cast<UINT>(aRefId) + 1, MF_BYCOMMAND | MF_STRING, aId, MenumgrWin_W(aText));
  } else {
    HMENU first = GetSubMenu(m, 0);
    InsertMenuW(first ? first : m, 0, MF_BYPOSITION | MF_STRING, aId, MenumgrWin_W(aText));
  }
}

void MenuMgr_Delete_Item(HMENU aMenu, uint16_t aId) { DeleteMenu(Or_Bar(aMenu), aId, MF_BYCOMMAND); }

void MenuMgr_Append_Separator(HMENU aMenu) { AppendMenuW(Or_Bar(aMenu), MF_SEPARATOR, 0, nullptr); }

void MenuMgr_Append_TopMenu(uint16_t aResId, bool aRedraw) {
  wchar_t title[32];
  HMENU pop = Load_First_Popup(aResId, title);
  HMENU bar = MenuMgr_Get_Menu();
  if (!pop || !bar || !AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(pop), title)) {
    if (pop) DestroyMenu(pop);
    Os_Beep(64);
  }
  if (aRedraw && wMainWnd) DrawMenuBar(wMainWnd);
}

HMENU MenuMgr_Insert_TopMenu(uint16_t aResId, int16_t aBase, int16_t aOffset, bool aRedraw) {
  wchar_t title[32];
  HMENU pop = Load_First_Popup(aResId, title);
  HMENU bar = MenuMgr_Get_Menu();
  if (!pop) return nullptr;
  UINT pos = aOffset == MenuMgr_AtEnd ? 0xFFFFFFFF : static_cast<UINT>(aBase + aOffset + (Child_Maximised() ? 1 : 0));
  bool ok = bar && InsertMenuW(bar, pos, MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(pop), title);
  if (!ok) Bug_Assert(false, "False", "Inserting TopLevMenu", __FILE__, __LINE__);
  if (aRedraw && wMainWnd) DrawMenuBar(wMainWnd);
  return pop;
}

bool MenuMgr_Is_Separator_Text(const UniChar *aText) { return WText_Equal_Ascii(aText, "(-", false); }

// ---- run-time items --------------------------------------------------------------

void cMenuObj::Obj_Init() {
  cObj::Obj_Init();
  mSepFlag = 1;
}

cMenuObj *MenuObj_New_TopMenu(cMenuObj *aObj, uint16_t aResId, int16_t aBase, int16_t aOffset, uint16_t aFirstId,
                              uint16_t aBaseId, bool aRedraw) {
  HMENU pop = MenuMgr_Insert_TopMenu(aResId, aBase, aOffset, aRedraw);
  if (!pop) return nullptr;
  return MenuObj_Init_Menu(aObj ? aObj : new cMenuObj, pop, aFirstId, aBaseId);
}

cMenuObj *MenuObj_Init_Menu(cMenuObj *aObj, HMENU aMenu, uint16_t aFirstId, uint16_t aBaseId) {
  cMenuObj *obj = static_cast<cMenuObj *>(Obj_Finish_New(aObj));
  if (!obj) return nullptr;
  obj->mMenu = aMenu;
  obj->mFirstId = aFirstId;
  obj->mBaseId = obj->mLastId = aBaseId;
  return obj;
}

void MenuObj_Append_Item(cMenuObj *aObj, const UniChar *aText, bool aCheck) {
  if (aObj->mSepFlag && aObj->mLastId == aObj->mBaseId) AppendMenuW(aObj->mMenu, MF_SEPARATOR, 0, nullptr);
  ++aObj->mLastId;
  if (aText && aText[0]) {
    AppendMenuW(aObj->mMenu, MF_STRING | (aCheck ? MF_CHECKED : 0), aObj->mLastId, MenumgrWin_W(aText));
  } else {
    AppendMenuW(aObj->mMenu, MF_SEPARATOR, 0, nullptr);
  }
}

void MenuMgr_Delete_AddedItems(cMenuObj *aObj) {
  bool any = aObj->mLastId != aObj->mBaseId;
  for (; aObj->mLastId != aObj->mBaseId; --aObj->mLastId) {
    int n = GetMenuItemCount(aObj->mMenu);
    if (n > 0) DeleteMenu(aObj->mMenu, static_cast<UINT>(n - 1), MF_BYPOSITION);
  }
  int n = GetMenuItemCount(aObj->mMenu);
  if (any && aObj->mSepFlag && n > 0) DeleteMenu(aObj->mMenu, static_cast<UINT>(n - 1), MF_BYPOSITION);
}

bool MenuObj_Item_Index(const cMenuObj *aObj, uint16_t aId, int16_t *aIndex) {
  bool in = aObj->mBaseId < aId && aId <= aObj->mLastId;
  *aIndex = in ? static_cast<int16_t>(aId - aObj->mBaseId) : 0;
  return in;
}
