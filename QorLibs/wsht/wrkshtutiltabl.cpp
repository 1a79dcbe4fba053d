// The worksheet palette's utility list.
#include "wrkshtutiltabl.h"

#include <cstdio>

#include "strlist.h"
#include "tbxinput.h"
#include "wrkshtutil.h"
#include "wrkshtwnd.h"

namespace {

void List_Str(int16_t aKind, uint16_t aId, int32_t aItem, char *aOut, int32_t aSize) {
  UniChar w[64];
  if (aSize <= 0) return;
  aOut[0] = 0;
  if (StrList_Get_Res_Str(w, 64, aKind, aId, aItem) < 0) return;
  int32_t i = 0;
  for (; i + 1 < aSize && w[i]; ++i) aOut[i] = w[i] < 0x80 ? static_cast<char>(w[i]) : '?';
  aOut[i] = 0;
}

}  // namespace

void cWrkShtUtilTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  auto *u = mWrkWnd ? dynamic_cast<cWrkShtUtil *>(mWrkWnd->UWnd_Get_Util(aLine)) : nullptr;
  if (!u || !u->mWrapped) return;
  switch (aSector) {
    case WrkShtList_Type: {
      const uint16_t tag = WrkSht_Util_Tag(u->mWrapped);
      if (tag) List_Str(8, WrkSht_List_ResID, tag - 19, aOut, aSize);
      break;
    }
    case WrkShtList_ID: snprintf(aOut, static_cast<size_t>(aSize), "%d", u->mWrapped->mResID); break;
    case WrkShtList_Vis:
      if (u->mWrapped->mVisible) List_Str(7, WrkSht_List_ResID, 5, aOut, aSize);
      break;
    default: break;
  }
}

bool cWrkShtUtilTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aSector == WrkShtList_Type && mWrkWnd) {
    cUtil *u = mWrkWnd->UWnd_Get_Util(aLine);
    if (!u || !u->mVisible) return false;
  }
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cWrkShtUtilTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) {
  auto *u = mWrkWnd ? dynamic_cast<cWrkShtUtil *>(mWrkWnd->UWnd_Get_Util(aLine)) : nullptr;
  if (!u || !u->mWrapped) return;
  if (aSector == WrkShtList_Type && Mouse_Click_Count() >= 2) {
    u->WrkShtUtil_Show_Edit_Pallette();
    return;
  }
  if (aSector != WrkShtList_Vis) return;
  const bool show = !u->mWrapped->mVisible;
  u->mWrapped->mVisible = show;
  u->Util_Set_Visible(show, true);
  Tabl_Draw_Cell(aSector, aColumn, aLine);
  mWrkWnd->WrkSht_Note("vis", u);
}
