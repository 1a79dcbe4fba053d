// The form editor's context menus (qorformedit.h): the text menu inside
// the text typed in place, the objects menu off a selection, and the page
// menu with the form's placement, rulers, guides and grid.
#include <windows.h>

#include "contextmenu.h"
#include "feditlists.h"
#include "formlists.h"
#include "laygrid.h"
#include "laygriddlg.h"
#include "qorform.h"
#include "qorformedit.h"
#include "rectpt.h"
#include "ruler.h"
#include "rulerdraw.h"
#include "str.h"
#include "te.h"
#include "uwnd.h"
#include "vlt.h"
#include "wnd.h"

namespace {

// The menu's choice: its sub-menu in the high half, its item in the low.
int32_t Track(uint16_t aList, QorFormEdit *e, Pt aPt, void (*aPrepare)(c_ContextMenu *, QorFormEdit *)) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(aList, 0);
  if (aPrepare) aPrepare(&menu, e);
  POINT p{aPt.x, aPt.y};
  int16_t item = menu.ContextMenu_Track(&p, e->mWnd->mHWnd);
  return item > 0 ? (int32_t(menu.mChosenSubMenu) << 16) | item : 0;
}

// The names of the items that toggle, by state: item 1 or 2 of the string
// list of the page menu's id ("Lock", "Unlock", "Show Ruler", "Hide Ruler",
// "Show Guides", "Hide Guides", "Show Grid", "Hide Grid"), so that the menu
// says what choosing the item does.
constexpr int16_t kToggleNamesKind = 8;
enum : int16_t { Name_Lock = 1, Name_Ruler = 3, Name_Guides = 5, Name_Grid = 7 };

void Name_Item(c_ContextMenu *m, int16_t aSub, int16_t aItem, int16_t aPair, bool aSecond) {
  cStr name;
  if (!name.Str_Get_StrList_Item(kToggleNamesKind, FormEdit_PageMenu, aPair + (aSecond ? 1 : 0))) return;
  UniChar text[64];
  const int32_t n = name.Str_Copy_To_Wide(text, 63, true);
  m->ContextMenu_Set_Item_Text(aSub, aItem, text, n);
}

void Page_Marks(c_ContextMenu *m, QorFormEdit *e) {
  cQorForm *f = e->FormEdit_Form();
  const cRuler *r = f->mRuler;
  Name_Item(m, 3, 1, Name_Ruler, r && r->mShowRulers);
  Name_Item(m, 4, 2, Name_Guides, r && r->mShowGuides);
  Name_Item(m, 5, 2, Name_Grid, f->mGrid && f->mGrid->mShow);
  if (r) m->ContextMenu_Check_Item(4, 1, r->mLockGuides != 0);
  if (f->mGrid) m->ContextMenu_Check_Item(5, 1, f->mGrid->mSnap != 0);
}

// "Unlock" when every selected object is locked (choosing it unlocks
// them all), "Lock" otherwise.
void Objs_Marks(c_ContextMenu *m, QorFormEdit *e) { Name_Item(m, 0, 12, Name_Lock, e->mCore->FormEdit_All_Locked()); }

}  // namespace

bool QorFormEdit::Util_Context_Click(Pt aPt) {
  if (!mCore || !mCore->Form || !mWnd) return false;
  mWnd->Wnd_Set_Port();
  if (mTE && mCore->SelType == FormSel_Text && Pt_In_Rect(aPt, mTE->mDest)) {
    int32_t c = Track(FormCtx_Edit_List, this, aPt, nullptr);
    if (c) FormEdit_Text_Cmd(int16_t(c & 0xFFFF));
    return true;
  }
  if (cRuler *r = mCore->Form->mRuler) {
    if (r->mShowRulers && r->Ruler_Part_At(aPt) != RulerPart_Page && Ruler_Context_Click(r, aPt, mWnd)) {
      FormEdit_Ruler_Changed();
      return true;
    }
  }
  FormHit hit{};
  if (FormEdit_Hit_Test(aPt, &hit) && hit.mKind == FormHit_Design) {
    if (!mCore->FormEdit_Is_Selected(FormSel_Objs, nullptr, hit.mPos)) {
      if (!CurUtil_Can_Leave()) return true;
      CurUtil_Leave();
      mCore->FormEdit_Set_Sel(FormSel_Objs, true, true, hit.mPos);
    }
    if (mCore->SelType == FormSel_Objs) {
      int32_t c = Track(FormEdit_ObjMenu, this, aPt, Objs_Marks);
      if (c) FormEdit_Objs_Cmd(int16_t(c >> 16), int16_t(c & 0xFFFF), aPt);
      return true;
    }
  }
  if (!mCore->FormEdit_Is_Selected(FormSel_Frame, nullptr, FormEdit_FramePart)) {
    if (!CurUtil_Can_Leave()) return true;
    CurUtil_Leave();
    mCore->FormEdit_Select_Frame(FormSelMode_Toggle, FormEdit_FramePart);
  }
  if (mCore->SelType != FormSel_Frame) return true;
  int32_t c = Track(FormEdit_PageMenu, this, aPt, Page_Marks);
  if (c) FormEdit_Page_Cmd(int16_t(c >> 16), int16_t(c & 0xFFFF), aPt);
  return true;
}

void QorFormEdit::FormEdit_Objs_Cmd(int16_t aSub, int16_t aItem, Pt aPt) {
  cFormEditCore *e = mCore;
  static const int16_t kOrder[5] = {0, 2, 3, 4, 1};
  static const int16_t kAlign[5] = {0, 256, 1, 2, 512};
  switch (aSub) {
    case 0:
      if (aItem == 1) FormEdit_Show_Properties();
      else if (aItem == 3) e->FormEdit_Delete_Sel(true);
      else if (aItem == 4) FormEdit_Copy();
      else if (aItem == 5) FormEdit_Cut();
      else if (aItem == 6) FormEdit_Paste_At(aPt);
      else if (aItem == 12) e->FormEdit_Set_Locked(!e->FormEdit_All_Locked());
      break;
    case 1: if (aItem >= 1 && aItem <= 4) e->FormEdit_Arrange(kOrder[aItem]); break;
    case 2:
      if (aItem >= 1 && aItem <= 4) e->FormEdit_Align(kAlign[aItem]);
      else if (aItem == 6) e->FormEdit_Align_Centers(0x300);
      else if (aItem == 7) e->FormEdit_Align_Centers(3);
      break;
    case 3:
      if (aItem == 1 || aItem == 2) e->FormEdit_Equal_Spacing(int16_t(3 - aItem));
      else if (aItem == 4) e->FormEdit_Equal_Size(FormEdit_NilShort);
      else if (aItem == 5 || aItem == 6) e->FormEdit_Equal_Size(int16_t(aItem - 4));
      break;
    default: break;
  }
}

void QorFormEdit::FormEdit_Page_Cmd(int16_t aSub, int16_t aItem, Pt aPt) {
  cQorForm *f = FormEdit_Form();
  static const int16_t kLocate[5] = {0, 3, 5, 4, 6};
  switch (aSub) {
    case 0:
      if (aItem == 1) FormEdit_Show_Properties();
      else if (aItem == 3) FormEdit_Paste_At(aPt);
      else if (aItem == 11) FormEdit_Close();
      break;
    case 1:
      if (aItem == 1) mCore->FormEdit_Locate_Form(FormEdit_Locate_Center);
      else if (aItem == 4) mCore->FormEdit_Locate_Form(FormEdit_Locate_Fit);
      break;
    case 2: if (aItem >= 1 && aItem <= 4) mCore->FormEdit_Locate_Form(kLocate[aItem]); break;
    case 3:
      if (aItem == 1 && f->mRuler) {
        f->mRuler->mShowRulers = f->mRuler->mShowRulers ? 0 : 1;
      } else if (aItem == 3 && f->mRuler) {
        Ruler_Show_Properties(f->mRuler, mWnd);
      } else {
        break;
      }
      Util_Layout();
      if (mWnd) mWnd->Wnd_Inval_Whole();
      FormEdit_Ruler_Changed();
      FormEdit_Refresh_ToolPal();
      break;
    case 4:
      if (!f->mRuler) break;
      if (aItem == 1) f->mRuler->mLockGuides = f->mRuler->mLockGuides ? 0 : 1;
      else if (aItem == 2) f->mRuler->mShowGuides = f->mRuler->mShowGuides ? 0 : 1;
      else if (aItem == 3) f->mRuler->Ruler_Clear_Guides();
      else if (aItem == 5) Ruler_Show_Properties(f->mRuler, mWnd);
      if (mWnd) mWnd->Wnd_Inval_Whole();
      FormEdit_Ruler_Changed();
      FormEdit_Refresh_ToolPal();
      break;
    case 5:
      if (!f->mGrid) break;
      if (aItem == 1) {
        f->mGrid->mSnap = f->mGrid->mSnap ? 0 : 1;
      } else if (aItem == 2) {
        FormEdit_Show_Grid(!f->mGrid->mShow);
      } else if (aItem == 4 && f->mRuler) {
        LayGrid_Show_Dialog(mWnd, f->mRuler, f->mGrid, GridDlg_Page_Grids);
        Util_Layout();
        if (mWnd) mWnd->Wnd_Inval_Whole();
      }
      FormEdit_Refresh_ToolPal();
      break;
    default: break;
  }
}
