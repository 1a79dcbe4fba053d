// The menu bar's enabling, on the frame's menu bar.
#include "applmenuwnd.h"

#include "applog.h"
#include "applwaiting.h"
#include "imdocwnd.h"
#include "appwnd.h"
#include "menumgr.h"
#include "recentfiles.h"
#include "reslook.h"
#include "uapp.h"
#include "wnd.h"

namespace {
constexpr uint16_t kUndoList = 500, kPresetList = 990, kGenList = 503;
constexpr uint16_t kUndoCmd = 515, kPresetCmd = 524, kGenCmd = 753;
constexpr uint16_t kExportFirst = 769, kDataFirst = 772, kWebFirst = 781, kToolbarFirst = 767;

bool Holds(HMENU aMenu, uint16_t aCmd) {
  for (int j = 0, m = GetMenuItemCount(aMenu); j < m; ++j)
    if (GetMenuItemID(aMenu, j) == aCmd) return true;
  return false;
}

// Enables or greys the pop-up entry, anywhere under aMenu, whose own items
// include aCmd; answers whether it found one.
bool Enable_Popup_Holding(HMENU aMenu, uint16_t aCmd, bool aOn) {
  for (int i = 0, n = GetMenuItemCount(aMenu); i < n; ++i) {
    HMENU sub = GetSubMenu(aMenu, i);
    if (!sub) continue;
    if (Holds(sub, aCmd)) {
      EnableMenuItem(aMenu, UINT(i), MF_BYPOSITION | (aOn ? MF_ENABLED : MF_GRAYED));
      return true;
    }
    if (Enable_Popup_Holding(sub, aCmd, aOn)) return true;
  }
  return false;
}

// A text of the program's string tables, or nothing when it has none.
void Set_Text_From(HMENU aBar, uint16_t aCmd, uint16_t aList, uint16_t aItem) {
  if (!aItem) return;
  UniChar text[MenuMgr_Text_Max];
  if (UApp_Load_Str(aList, aItem, text, MenuMgr_Text_Max) <= 0 || !text[0]) return;
  MenuMgr_Set_ItemText(aBar, aCmd, text);
}

void Log_Enabled(const IMMenuState *aState) {
  int32_t ids[IMEnable_Last - IMEnable_First + 1];
  int n = 0;
  for (int32_t id = IMEnable_First; id <= IMEnable_Last; ++id)
    if (IMMenu_Is_On(aState, id)) ids[n++] = id;
  AppLog_Line_Nums("menu enabled ", n, ids);
}
}  // namespace

void IMMenu_Take_Snapshot(IMMenuFront *aFront) {
  *aFront = IMMenuFront{};
  aFront->mModal = Wnd_Get_ModalHwnd() != nullptr;
  aFront->mFront = aFront->mModal;
  DocWnd_Fill_Snapshot(aFront);
}

void Menu_Enable_Pos(HMENU aBar, const IMMenuState *aState) {
  Enable_Popup_Holding(aBar, kExportFirst, aState->mExportSub);
  Enable_Popup_Holding(aBar, kDataFirst, aState->mDataSub);
  Enable_Popup_Holding(aBar, kWebFirst, aState->mWebSub);
  Enable_Popup_Holding(aBar, kToolbarFirst, IMMenu_Is_On(aState, kToolbarFirst));
}

void Set_Edit_Texts(HMENU aBar, const IMMenuState *aState) {
  Set_Text_From(aBar, kUndoCmd, kUndoList, aState->mUndoText);
  Set_Text_From(aBar, kPresetCmd, kPresetList, aState->mPresetText);
  Set_Text_From(aBar, kGenCmd, kGenList, aState->mGenText);
}

void IMMenu_Enable_Frame() {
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
  Menu_Enable_Pos(bar, &state);
  Set_Edit_Texts(bar, &state);
  Log_Enabled(&state);
}
