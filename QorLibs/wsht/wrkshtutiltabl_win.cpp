// The worksheet palette's utility list.
#include "wrkshtutiltabl.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "attrfields.h"
#include "bug.h"
#include "cpan.h"
#include "editedrestbl.h"
#include "str.h"
#include "strlist.h"
#include "tablpnl.h"
#include "tbxinput.h"
#include "te.h"
#include "undocmd.h"
#include "wrkshtcalc.h"
#include "wrkshtlinedrag.h"
#include "vlt.h"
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

// Line aLine's ID in a utility window's table and the utility's own.
void Set_Line_ID(cUWnd *aWnd, int16_t aLine, int16_t aID) {
  UWndLine l{};
  if (!aWnd->mUtilTbl || !aWnd->mUtilTbl->VLT_Get_Line(aLine, &l)) return;
  l.mResID = aID;
  aWnd->mUtilTbl->VLT_Set_Line(aLine, &l);
  if (l.mUtil) l.mUtil->Util_Set_ResID(aID);
}

// A control panel's captions and a list/grid panel's sector titles are
// the utility's own string list, named by its ID.
bool Has_Own_Texts(cUtil *aUtil) { return dynamic_cast<cCPan *>(aUtil) || dynamic_cast<cTablPnl *>(aUtil); }

// A utility that takes a new ID in a window whose definition is written to
// the edited-resource folder is entered in the table too: otherwise Save
// would leave its definition out and the saved window would name a
// utility that is nowhere.
void Mark_Util(cUWnd *aModel, cUtil *aUtil, int16_t aID) {
  const uint16_t id = static_cast<uint16_t>(aID);
  if (!wResEditTbl || !wResEditTbl->EditedResTbl_Find_Res(UIDef_UWnd, static_cast<uint16_t>(aModel->mResID), true,
                                                          nullptr))
    return;
  if (!wResEditTbl->EditedResTbl_Find_Res(UIDef_Util, id, true, nullptr)) wResEditTbl->EditedResTbl_Add_Res(UIDef_Util, id);
  if (Has_Own_Texts(aUtil) && !wResEditTbl->EditedResTbl_Find_Res(7, id, true, nullptr))
    wResEditTbl->EditedResTbl_Add_Res(7, id);   // its captions or titles, as the worksheet marks a panel's
}

// A new ID takes a copy of the utility's own texts, so that the panel
// saved under it has them. The list under the old ID stays for the
// definition stored under that ID.
void Copy_Texts(cUtil *aUtil, int16_t aOld, int16_t aNew) {
  if (!Has_Own_Texts(aUtil) || aOld == aNew) return;
  cStrList *list = StrList_Get_Res(aUtil->mCaptListKind, static_cast<uint16_t>(aOld));
  if (!list) return;
  StrList_Save_Res(list, aUtil->mCaptListKind, static_cast<uint16_t>(aNew));
  Disp_Obj(list);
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

bool cWrkShtUtilTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != WrkShtList_ID || !mTE || !mWrkWnd) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  char buf[16];
  if (text.mLen >= static_cast<int32_t>(sizeof buf)) return false;
  text.Str_To_ANSI(buf, sizeof buf);
  return WrkSht_Bring_In_Util(mWrkWnd, aLine, buf);
}

bool WrkSht_Bring_In_Util(cWrkShtWnd *aWnd, int16_t aLine, const char *aText) {
  int16_t id = 0;
  if (!AttrEntry_Read(aText, &id) || id <= 0) {
    Bug_Str("Invalid UtilID!");
    return false;
  }
  cUWnd *m = aWnd->mModel;
  auto *old = dynamic_cast<cWrkShtUtil *>(aWnd->UWnd_Get_Util(aLine));
  const int16_t line = m ? WrkSht_Model_Line(aWnd, aLine) : int16_t{0};
  if (!m || !old || !line) return true;
  if (m->UWnd_Get_ResID(line) == id) return true;
  // The definition is read as the model reads its own: a line of its ID
  // without a utility, loaded; it stays only when the definition was there.
  const int16_t at = static_cast<int16_t>(line + 1);
  if (!m->UWnd_Insert_Util(nullptr, id, at)) return true;
  UWnd_Load_Utils(m, false);
  cUtil *u = m->UWnd_Get_Util(at);
  if (!u) {
    m->UWnd_Remove_Util_At(at, false, true);
    const int16_t was = m->UWnd_Get_ResID(line);
    Set_Line_ID(m, line, id);
    Set_Line_ID(aWnd, aLine, id);
    Mark_Util(m, m->UWnd_Get_Util(line), id);
    Copy_Texts(m->UWnd_Get_Util(line), was, id);
    WrkSht_Refresh_List(aWnd, true);
    aWnd->WrkSht_Note("renumber", old);
    return true;
  }
  Undo_Clear_Cmd();
  Bug_Str_Long("Bringing in existing Util - Type = ", WrkSht_Util_Tag(u));
  if (u->mResID != id) u->Util_Set_ResID(id);
  Mark_Util(m, u, id);
  WrkSht_Remove_Util(aWnd, old);   // the model's line aLine goes with it; the new one takes its place
  cWrkShtUtil *ws = WrkSht_Wrap_Util(aWnd, u, aLine, false);
  if (ws) aWnd->WrkSht_Note("bring", ws);
  return true;
}

bool cWrkShtUtilTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  if (mWrkWnd && WrkSht_Line_Drag_Hit(aHit, aCursor, mWrkWnd->mNumUtils)) return true;
  return cTablPnl::Tabl_Classify_Hit(aHit, aCursor);
}

// The lines follow the worksheet's table: the drop swaps the two utilities
// there, and the list's own move is not wanted.
bool cWrkShtUtilTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  if (!mWrkWnd || aTarget > mWrkWnd->mNumUtils) return false;
  if (WrkSht_Swap_Utils(mWrkWnd, aLine, aTarget, true)) WrkSht_Refresh_List(mWrkWnd, true);
  return false;
}
