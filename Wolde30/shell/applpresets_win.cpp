// The Presets command (see applpresets.h).
#include "applpresets.h"

#include <windows.h>

#include "appl.h"
#include "applog.h"
#include "choiclmgr.h"
#include "choiclst.h"
#include "imsre.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
cChoicLst *Own_List() {
  auto *l = CurTE ? dynamic_cast<cChoicLst *>(CurTE->mChoicLst) : nullptr;
  return l && l->ChoicLst_Count() > 0 ? l : nullptr;
}

ChoicLMgr *Fld_Presets() { return CurTE ? IMSRE_SelCell_Presets(CurUtil) : nullptr; }

// Where the menu comes up: below the text being edited, else at the mouse.
POINT Menu_Point() {
  POINT p{};
  if (auto *owner = CurTE ? dynamic_cast<cWnd *>(CurTE->mOwner) : nullptr) {
    const Rect r = owner->Wnd_Local_To_Screen_Rect(CurTE->mView);
    return POINT{r.left, r.bottom};
  }
  GetCursorPos(&p);
  return p;
}

// The menu of n texts, text i from aText; the number of the one chosen
// (from 1), 0 for none.
template <class Text> int32_t Track_Presets(int32_t n, Text aText) {
  HWND wnd = CurUtil && CurUtil->mWnd ? CurUtil->mWnd->mHWnd : GetFocus();
  HMENU menu = CreatePopupMenu();
  if (!menu) return 0;
  for (int32_t i = 1; i <= n; ++i) {
    cStr text;
    aText(i, &text);
    UniChar w[256];
    text.Str_Copy_To_Wide(w, 255, true);
    AppendMenuW(menu, MF_STRING, UINT_PTR(i), reinterpret_cast<LPCWSTR>(w));
  }
  int32_t v[1] = {n};
  AppLog_Line_Nums("presets shown ", 1, v);
  const POINT p = Menu_Point();
  const int32_t chosen = int32_t(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN,
                                                p.x, p.y, 0, wnd, nullptr));
  DestroyMenu(menu);
  return chosen;
}

// A menu list opens only on a press in its field: the command shows its
// items as a menu under the text, and the one chosen replaces the text.
bool Show_Menu_List(cChoicLst *aList) {
  const int32_t chosen =
      Track_Presets(aList->ChoicLst_Count(), [aList](int32_t i, cStr *aOut) { aList->ChoicLst_Get_Item(i, aOut); });
  int32_t v[1] = {chosen};
  AppLog_Line_Nums("preset chosen ", 1, v);
  if (chosen > 0 && aList->mEditor) {
    aList->mEditor->TE_Select_All();
    aList->ChoicLst_Enter_Item(chosen);
  }
  return true;
}
}  // namespace

int32_t IMApp_Presets_Count(bool *aShown) {
  if (aShown) *aShown = false;
  if (cChoicLst *l = Own_List()) {
    if (aShown) *aShown = l->mShowing != 0;
    return l->ChoicLst_Count();
  }
  ChoicLMgr *mgr = Fld_Presets();
  return mgr ? ChoicLMgr_Num_Strs(mgr) : 0;
}

bool Do_Presets_Cmd() {
  if (cChoicLst *own = Own_List()) return own->mKind == ChoicKind_Menu ? Show_Menu_List(own) : ChoicLst_Menu_Toggle();
  ChoicLMgr *mgr = Fld_Presets();
  if (!mgr) return false;
  const int32_t chosen =
      Track_Presets(ChoicLMgr_Num_Strs(mgr), [mgr](int32_t i, cStr *aOut) { ChoicLMgr_Get_Str(mgr, aOut, i); });
  int32_t v[1] = {chosen};
  AppLog_Line_Nums("preset chosen ", 1, v);
  if (chosen < 1) return true;
  cStr text;
  ChoicLMgr_Get_Str(mgr, &text, chosen);
  AppLog_Line(Do_Paste_Preset(&text) ? "preset entered" : "preset refused");
  return true;
}
