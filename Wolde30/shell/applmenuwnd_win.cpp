// The menu bar's enabling, on the frame's menu bar.
#include "applmenuwnd.h"

#include <cstdio>
#include <string>

#include "applog.h"
#include "applpresets.h"
#include "appltext.h"
#include "applwaiting.h"
#include "appmenus.h"
#include "appwnd.h"
#include "ctrlpalmgr.h"
#include "dbmgr.h"
#include "imdocwnd.h"
#include "imdocwndmenus.h"
#include "menumgr.h"
#include "recentfiles.h"
#include "reslook.h"
#include "te.h"
#include "uapp.h"
#include "undocmd.h"
#include "uwnd.h"
#include "wnd.h"


namespace {
constexpr uint16_t kCutItem = 3;

bool Holds(HMENU aMenu, uint16_t aCmd) {
  for (int j = 0, m = GetMenuItemCount(aMenu); j < m; ++j)
    if (GetMenuItemID(aMenu, j) == aCmd) return true;
  return false;
}

// A pop-up entry's place: the top-level menu (-1 for the bar itself) and
// the entry's position in it, counted from 0 with separators.
struct PopupPos {
  int16_t mTop = -1, mItem = -1;
};
PopupPos gExportPos, gDataPos, gWebPos, gToolbarPos, gTutorialPos;

// The place of the pop-up entry whose own items include aCmd, in the bar
// or one of its menus.
PopupPos Find_Popup(HMENU aBar, uint16_t aCmd) {
  for (int t = 0, n = GetMenuItemCount(aBar); t < n; ++t) {
    HMENU top = GetSubMenu(aBar, t);
    if (!top) continue;
    if (Holds(top, aCmd)) return PopupPos{-1, int16_t(t)};
    for (int i = 0, m = GetMenuItemCount(top); i < m; ++i) {
      HMENU sub = GetSubMenu(top, i);
      if (sub && Holds(sub, aCmd)) return PopupPos{int16_t(t), int16_t(i)};
    }
  }
  return PopupPos{};
}

void Pos_Enable(HMENU aBar, const PopupPos &aPos, bool aChildMax, bool aOn) {
  if (aPos.mItem >= 0) Menu_Enable_Pos(aBar, aPos.mTop, aPos.mItem, aChildMax, aOn);
}

// What the Export entry's place now holds: "export submenu T I grey|on
// holds|misses", so that a user test sees the pop-up itself was reached.
void Log_Export(HMENU aBar, bool aChildMax) {
  if (gExportPos.mItem < 0) return;
  const IMMenuPos p = IMMenu_Entry_Pos(gExportPos.mTop, gExportPos.mItem, aChildMax);
  HMENU menu = p.mTop < 0 ? aBar : GetSubMenu(aBar, p.mTop);
  HMENU sub = menu ? GetSubMenu(menu, p.mItem) : nullptr;
  const UINT st = menu ? GetMenuState(menu, UINT(p.mItem), MF_BYPOSITION) : UINT(-1);
  const bool grey = st != UINT(-1) && (st & (MF_GRAYED | MF_DISABLED));
  char line[96];
  snprintf(line, sizeof line, "export submenu %d %d %s %s", p.mTop, p.mItem, grey ? "grey" : "on",
           sub && Holds(sub, MenuCmd_Export_Text) ? "holds" : "misses");
  AppLog_Line(line);
}

void Put_Item_Text(HMENU aBar, uint16_t aCmd, const std::u16string &want);

// An item's text from a list of the program's strings, with " Records"
// after it when aRecs.
void Set_Item_Text(HMENU aBar, uint16_t aCmd, uint16_t aList, uint16_t aItem, bool aRecs) {
  UniChar text[MenuMgr_Text_Max], word[64];
  if (!aItem || UApp_Load_Str(aList, aItem, text, MenuMgr_Text_Max) <= 0 || !text[0]) return;
  std::u16string want(text);
  if (aRecs) {
    if (UApp_Load_Str(Undo_Name_List, UndoName_Records, word + 1, 63) <= 0) return;
    word[0] = ' ';
    want += word;
  }
  Put_Item_Text(aBar, aCmd, want);
}

// The Undo item: "Undo" or "Redo" (list 500's item aItem) with the name of
// the command it takes back or does again before the shortcut, so that
// the user reads what Undo will do ("Undo Typing\tCtrl+Z").
void Set_Undo_Text(HMENU aBar, uint16_t aItem) {
  UniChar text[MenuMgr_Text_Max], name[64] = {0}, want[MenuMgr_Text_Max];
  if (UApp_Load_Str(Undo_Menu_List, aItem, text, MenuMgr_Text_Max) <= 0 || !text[0]) return;
  if (wUndoCmd && wUndoCmd->mMenuItem > 0 &&
      UApp_Load_Str(uint16_t(wUndoCmd->mMenuList), uint16_t(wUndoCmd->mMenuItem), name, 64) <= 0)
    name[0] = 0;
  MenuMgr_Insert_Before_Key(text, name, false, want, MenuMgr_Text_Max);
  Put_Item_Text(aBar, MenuCmd_Edit_Undo, want);
}

// A change of an item's text is logged ("menu text ID TEXT", without the
// mnemonic marks and with the key after a space) for drivers.
void Put_Item_Text(HMENU aBar, uint16_t aCmd, const std::u16string &want) {
  UniChar have[MenuMgr_Text_Max];
  if (want.size() >= size_t(MenuMgr_Text_Max)) return;
  if (MenuMgr_Get_ItemText(aBar, aCmd, have, MenuMgr_Text_Max) && want == have) return;
  MenuMgr_Set_ItemText(aBar, aCmd, want.c_str());
  std::u16string shown;
  for (char16_t c : want)
    if (c != u'&') shown += c == u'\t' ? u' ' : c;
  char head[32];
  snprintf(head, sizeof head, "menu text %d ", aCmd);
  AppLog_Line_W(head, shown.c_str());
}

void Log_Enabled(const IMMenuState *aState) {
  int32_t ids[IMEnable_Last - IMEnable_First + 1];
  int n = 0;
  for (int32_t id = IMEnable_First; id <= IMEnable_Last; ++id)
    if (IMMenu_Is_On(aState, id)) ids[n++] = id;
  AppLog_Line_Nums("menu enabled ", n, ids);
}
}  // namespace

void IMApp_Init_Menus() {
  HMENU bar = GetMenu(wMainWnd);
  if (!bar) return;
  gExportPos = Find_Popup(bar, MenuCmd_Export_Text);
  gDataPos = Find_Popup(bar, MenuCmd_Data_HideSel);
  gWebPos = Find_Popup(bar, MenuCmd_Web_Home);
  gTutorialPos = Find_Popup(bar, MenuCmd_Tutorial_Tutorial);
  gToolbarPos = Find_Popup(bar, MenuCmd_Toolbar_Show);
  int32_t pos[2] = {gExportPos.mTop, gExportPos.mItem};
  AppLog_Line_Nums("export submenu at ", 2, pos);
}

bool IMMenu_Child_Maximized() { return Wnd_Is_MDIMaximized(); }

void IMMenu_Take_Snapshot(IMMenuFront *aFront) {
  *aFront = IMMenuFront{};
  aFront->mModal = Wnd_Get_ModalHwnd() != nullptr;
  aFront->mFront = aFront->mModal || Wnd_Get_FrontWnd() != nullptr;
  aFront->mCurDB = wDBMgr && wDBMgr->mCurDB;
  aFront->mUndoState = wUndoCmd ? Undo_Get_State() : int16_t(0);
  aFront->mTextEd = CurTE != nullptr;
  aFront->mPresets = IMApp_Presets_Count(&aFront->mPresetsShown) > 0;
  // A utility that is current answers for its own Edit items (the form
  // editor's objects); else the text being edited does.
  const bool edit = CurUtil ? CurUtil_Enable_EditItems() : IMText_Can_Edit(CurTE);
  aFront->mEditItems[0] = aFront->mEditItems[1] = aFront->mEditItems[4] = edit;   // Cut, Copy, Delete
  // Paste without a current utility: the front window answers for the
  // form editor or the overlay it shows (nothing selected in the editor).
  cWnd *front = CurUtil ? nullptr : Wnd_Get_FrontWnd();
  aFront->mEditItems[2] = CurUtil ? CurUtil_Enable_PasteItem()
                                  : IMText_Can_Paste(CurTE) || (front && front->Wnd_Enable_PasteItem());   // 518
  if (wCtrlPalMgr && wCtrlPalMgr->mCurSet) {
    const int32_t n = wCtrlPalMgr->CtrlPalMgr_Find_PalSet(wCtrlPalMgr->mCurSet);
    if (n > 0) aFront->mPalSet = n;
  }
  aFront->mChildMax = IMMenu_Child_Maximized();
  DocWnd_Fill_Snapshot(aFront);
}

void Menu_Enable_Pos(HMENU aBar, int16_t aTop, int16_t aItem, bool aChildMax, bool aOn) {
  const IMMenuPos p = IMMenu_Entry_Pos(aTop, aItem, aChildMax);
  HMENU menu = p.mTop < 0 ? aBar : GetSubMenu(aBar, p.mTop);
  if (!menu) return;
  EnableMenuItem(menu, UINT(p.mItem), MF_BYPOSITION | (aOn ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

void Set_Edit_Texts(HMENU aBar, const IMMenuState *aState) {
  Set_Undo_Text(aBar, aState->mUndoText);
  for (uint16_t cmd = MenuCmd_Edit_Cut; cmd < MenuCmd_Edit_Delete; ++cmd)
    Set_Item_Text(aBar, cmd, Undo_Menu_List, uint16_t(cmd - MenuCmd_Edit_Cut + kCutItem), false);
  Set_Item_Text(aBar, MenuCmd_Edit_Delete, Undo_Menu_List, kCutItem + 4, aState->mDeleteRecs);
  Set_Item_Text(aBar, MenuCmd_Edit_Insert, Undo_Menu_List, kCutItem + 5, aState->mInsertRecs);
  Set_Item_Text(aBar, MenuCmd_Edit_Presets, AppMenuList_Presets, aState->mPresetText, false);
  Set_Item_Text(aBar, MenuCmd_Tools_Generator, AppMenuList_Generator, aState->mGenText, false);
}

void IMApp_Menus_Opening() {
  HMENU bar = GetMenu(wMainWnd);
  if (!bar) return;
  IMMenuFront front;
  IMMenu_Take_Snapshot(&front);
  IMMenuState state;
  IMMenu_Enable(&front, &state);
  IMMenu_Grey_Waiting(&state);
  for (int32_t id = IMEnable_First; id <= IMEnable_Last; ++id)
    if (GetMenuState(bar, UINT(id), MF_BYCOMMAND) != UINT(-1))
      EnableMenuItem(bar, UINT(id), MF_BYCOMMAND | (IMMenu_Is_On(&state, id) ? MF_ENABLED : MF_GRAYED));
  const int32_t recent = RecentFiles_Count();
  if (recent > 0)
    MenuMgr_Enable_Items(bar, uint16_t(RecentFiles_Base_Cmd + 1), uint16_t(RecentFiles_Base_Cmd + recent),
                         state.mRecentItems);
  DocWnd_Fill_Menus(bar, state.mFillRptList, state.mFillFormList);
  Pos_Enable(bar, gExportPos, front.mChildMax, state.mExportSub);
  Pos_Enable(bar, gDataPos, front.mChildMax, state.mDataSub);
  Pos_Enable(bar, gWebPos, front.mChildMax, state.mWebSub);
  // The Tutorials entry opens while one of its items works.
  Pos_Enable(bar, gTutorialPos, front.mChildMax,
             IMMenu_Is_On(&state, MenuCmd_Tutorial_Tutorial) || IMMenu_Is_On(&state, MenuCmd_Tutorial_Practice) ||
                 IMMenu_Is_On(&state, MenuCmd_Tutorial_Examples));
  Pos_Enable(bar, gToolbarPos, front.mChildMax, IMMenu_Is_On(&state, MenuCmd_Toolbar_Show));
  Log_Export(bar, front.mChildMax);
  Set_Edit_Texts(bar, &state);
  Log_Enabled(&state);
}
