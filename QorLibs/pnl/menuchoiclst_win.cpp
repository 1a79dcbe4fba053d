// The menu choice list's show.
#include "menuchoiclst.h"

#include <string>

#include "applog.h"
#include "msgloop.h"
#include "uapp.h"

namespace {
// The item as a menu entry's text: an ampersand stays one.
std::wstring Entry_Text(const cStr &aItem) {
  std::wstring t;
  for (int32_t i = 0; i < aItem.mLen; ++i) {
    const wchar_t c = static_cast<wchar_t>(aItem.Str_Get_Char(i));
    if (c == L'&') t += L'&';
    t += c;
  }
  return t;
}
}  // namespace

void cMenuChoicLst::Obj_Init() {
  cChoicLst::Obj_Init();
  mKind = ChoicKind_Menu;
}

bool cMenuChoicLst::ChoicLst_Show() {
  if (!mFieldWnd || !ChoicLst_Menu_May_Open()) return false;
  HMENU menu = CreatePopupMenu();
  if (!menu) return true;
  cStr item;
  for (int32_t n = 1; n <= ChoicLst_Count(); ++n) {
    ChoicLst_Get_Item(n, &item);
    const std::wstring text = Entry_Text(item);
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(n), text.empty() ? L" " : text.c_str());
  }
  POINT at{0, 0};
  GetCursorPos(&at);
  // The idle work pauses while the menu is up; the choice comes back as
  // the result, so nothing queued behind the menu is taken.
  const int16_t idle = wApp ? wApp->mIdleFlags : -1;
  if (wApp) wApp->UApp_Set_IdleFlags(Idle_Menu);
  mMenu = menu;
  mShowing = 1;
  // Written before the menu loop starts: keys sent once it is read wait in
  // the queue for the menu.
  const int32_t count[1] = {ChoicLst_Count()};
  AppLog_Line_Nums("choice menu open ", 1, count);
  const int32_t chosen = static_cast<int32_t>(TrackPopupMenuEx(menu, TPM_RETURNCMD, at.x, at.y, mFieldWnd, nullptr));
  mShowing = 0;
  mMenu = nullptr;
  if (wApp) wApp->UApp_Set_IdleFlags(idle);
  DestroyMenu(menu);
  if (chosen > 0 && mEditor) {
    mEditor->TE_Select_All();
    ChoicLst_Enter_Item(chosen);
  }
  return true;
}

cMenuChoicLst *MenuChoicLst_New(cTE *aEditor, HWND aFieldWnd, cStrList *aItems) {
  cMenuChoicLst *l = static_cast<cMenuChoicLst *>(ChoicLst_New(new cMenuChoicLst, aEditor));
  if (!l) return nullptr;
  l->mFieldWnd = aFieldWnd;
  l->ChoicLst_Set_Items(aItems);
  return l;
}
