// The Organize Forms dialog (orgforms.h).
#include "orgforms.h"

#include <algorithm>

#include "formmgr.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "qorform.h"
#include "rectpt.h"
#include "statbar.h"
#include "str.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {

cOrgFormsPnlCPan *gOpen = nullptr;

int16_t S16(int32_t v) { return static_cast<int16_t>(v); }

constexpr int32_t kHandleIcon = 10000, kShownIcon = 10006, kBreakIcon = 10007;
constexpr int16_t kNoBreakPat = 22;

void Draw_Icon(const Rect &aCell, int32_t aIcon) { Gr_Draw_Icon(aCell, Align_HCenter | Align_VCenter, 16, aIcon); }

}  // namespace

// ---- the panel -------------------------------------------------------------------------

void cOrgFormsPnlCPan::OrgForms_Init(cFormMgr *aMgr, cOrgFormsTabl *aList) {
  FormMgr = aMgr;
  List = aList;
  if (aList) {
    aList->FormMgr = aMgr;
    aList->Panel = this;
  }
}

int32_t cOrgFormsPnlCPan::OrgForms_Get_Pos() {
  if (!List || !FormMgr) return 0;
  const int32_t line = List->mChosen;
  return line >= 1 && line <= FormMgr->FormMgr_Get_NumForms() ? line : 0;
}

uint32_t cOrgFormsPnlCPan::OrgForms_Get_FormID() {
  const int32_t pos = OrgForms_Get_Pos();
  return pos ? FormMgr->FormMgr_Get_FormID(pos) : 0;
}

void cOrgFormsPnlCPan::OrgForms_Enable_Buttons() {
  if (!mWnd) return;
  CPan_Enable_Items(CtlType_Butt, OrgFormsButt_Delete, OrgFormsButt_Setup, 0, OrgForms_Get_Pos() != 0);
  CPan_Draw_Item_Range(CtlType_Butt, OrgFormsButt_Delete, OrgFormsButt_Setup, 0);
}

// New, Delete and Duplicate act on the manager at once; Setup... is the
// application's.
void cOrgFormsPnlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || aItemNum < OrgFormsButt_New || !FormMgr || !List)
    return cPnlCPan::CPan_Edit(aItemType, aItemNum);
  if (!CurUtil_Can_Leave()) return;
  const int32_t pos = OrgForms_Get_Pos();
  switch (aItemNum) {
    case OrgFormsButt_New: {
      const uint32_t id = FormMgr->FormMgr_New_Untitled();
      List->OrgFormsTabl_Refresh(true, id ? FormMgr->FormMgr_Get_Pos(id) : 0);
      break;
    }
    case OrgFormsButt_Delete: {
      if (!pos) break;
      FormMgr->FormMgr_Delete_At_Pos(pos);
      const int32_t n = FormMgr->FormMgr_Get_NumForms();
      List->OrgFormsTabl_Refresh(true, pos <= n ? pos : n);
      break;
    }
    case OrgFormsButt_Duplicate:
      if (pos) List->OrgFormsTabl_Refresh(true, FormMgr->FormMgr_Duplicate_At_Pos(pos));
      break;
    default:
      break;
  }
  OrgForms_Enable_Buttons();
}

void cOrgFormsPnlCPan::Obj_Dispose() {
  Watch_Drop(this);
  if (gOpen == this) gOpen = nullptr;
  cPnlCPan::Obj_Dispose();
}

void cOrgFormsPnlCPan::PnlCPan_Close() {
  Watch_Drop(this);
  if (gOpen == this) gOpen = nullptr;
  cPnlCPan::PnlCPan_Close();
  StatBar_Relayout();
}

// ---- the list -------------------------------------------------------------------------------

void cOrgFormsTabl::OrgFormsTabl_Refresh(bool aRedraw, int32_t aSelect) {
  if (!FormMgr) return;
  if (Util_Can_Leave()) Util_Leave();
  Tabl_Set_Lines(uint16_t(FormMgr->FormMgr_Get_NumForms()));
  mChosen = aSelect >= 1 ? aSelect : 0;
  if (aSelect >= 1) {
    Tabl_Select_Cell(OrgFormsSect_Name, 1, S16(aSelect), false);
    Tabl_Scroll_Win(aSelect);
  }
  if (aRedraw && mShown) Tabl_Inval_Cells();
}

bool cOrgFormsTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!FormMgr || aLine < 1 || aLine > FormMgr->FormMgr_Get_NumForms()) return false;
  if (aSector == OrgFormsSect_Break && !FormMgr->FormMgr_Get_Showing(aLine)) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

// A line is chosen by any of its cells, its name's editing included.
bool cOrgFormsTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (FormMgr && aLine >= 1 && aLine <= FormMgr->FormMgr_Get_NumForms()) mChosen = aLine;
  const bool done = cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine);
  if (Panel) Panel->OrgForms_Enable_Buttons();
  return done;
}

// Only the name is text; the other cells are drawn (Util_Draw_Content).
void cOrgFormsTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  if (!FormMgr || aLine < 1 || aLine > FormMgr->FormMgr_Get_NumForms() || aSector != OrgFormsSect_Name) return;
  cStr name;
  FormMgr->FormMgr_Get_Name_At_Pos(aLine, &name);
  name.Str_To_ANSI(aOut, aSize);
}

// The shared table icons: a drag handle on every line, a tick in "Menu"
// for a form listed in the Form menu, a dot in "Break" for its separator;
// a form not listed can have no separator, its "Break" cell greyed.
void cOrgFormsTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  if (!FormMgr || !mShown) return;
  const int32_t last = std::min<int32_t>(mFirstLine + mVisLines - 1, FormMgr->FormMgr_Get_NumForms());
  for (int32_t l = mFirstLine; l <= last; ++l) {
    const bool shown = FormMgr->FormMgr_Get_Showing(l);
    Draw_Over(OrgFormsSect_Handle, l, [](const Rect &r) { Draw_Icon(r, kHandleIcon); });
    if (shown) Draw_Over(OrgFormsSect_Menu, l, [](const Rect &r) { Draw_Icon(r, kShownIcon); });
    if (shown && FormMgr->FormMgr_Get_MenuBreak(l)) Draw_Over(OrgFormsSect_Break, l, [](const Rect &r) { Draw_Icon(r, kBreakIcon); });
    if (!shown) Draw_Over(OrgFormsSect_Break, l, [](const Rect &r) {
      Gr_Set_Color(RGB(0, 0, 0));
      Gr_Set_Pat(kNoBreakPat);
      Gr_Paint_Rect_Inset(r, 1, 1);
      Gr_Set_Pat(0);
    });
  }
}

void cOrgFormsTabl::Draw_Over(int16_t aSector, int32_t aLine, void (*aDraw)(const Rect &)) {
  Rect r = Tabl_Get_Cell_Rect(aSector, 1, S16(aLine), true), clip;
  if (!Rect_Intersect(mCells, r, &clip)) return;
  Gr_Set_Clip_Rect(clip, false);
  Gr_Pen_Normal();
  aDraw(r);
  Gr_Clip_To_Port();
}

// Any text names the form, an empty one too.
void cOrgFormsTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  cQorForm *form = FormMgr && aSector == OrgFormsSect_Name ? FormMgr->FormMgr_Get_Form_At_Pos(aLine) : nullptr;
  if (form) form->QorForm_Set_Name(aText);
  if (Panel) Panel->OrgForms_Enable_Buttons();
}

void cOrgFormsTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (!FormMgr || !CurUtil_Can_Leave()) return;
  if (aLine >= 1 && aLine <= FormMgr->FormMgr_Get_NumForms()) {
    mChosen = aLine;
    const bool shown = FormMgr->FormMgr_Get_Showing(aLine);
    if (aSector == OrgFormsSect_Menu) FormMgr->FormMgr_Set_Showing(aLine, shown ? 0 : 1);
    if (aSector == OrgFormsSect_Break && shown)
      FormMgr->FormMgr_Set_MenuBreak(aLine, FormMgr->FormMgr_Get_MenuBreak(aLine) ? 0 : 1);
    if (aSector == OrgFormsSect_Menu || aSector == OrgFormsSect_Break) Tabl_Inval_Cells();
  }
  if (Panel) Panel->OrgForms_Enable_Buttons();
}

// The list's own move is not wanted: the manager holds the order.
bool cOrgFormsTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  if (!FormMgr) return false;
  FormMgr->FormMgr_Move(aLine, aTarget);
  mChosen = aTarget;
  Tabl_Inval_Cells();
  return false;
}

// ---- the window -------------------------------------------------------------------------------

namespace {
// The document goes, or its form manager: the dialog closes as by Cancel.
void Mgr_Gone(void *aDlg, const void *, uint32_t, int16_t) {
  OrgForms_Close_For(static_cast<cOrgFormsPnlCPan *>(aDlg)->FormMgr);
}
}  // namespace

cUWnd *OrgForms_Show(cOrgFormsPnlCPan *aPanel, cFormMgr *aMgr) {
  if (!aMgr || gOpen || !CurUtil_Can_Leave()) {
    Disp_Obj(aPanel);
    return nullptr;
  }
  Pnl_Init();
  cOrgFormsPnlCPan *dlg = aPanel ? aPanel : new cOrgFormsPnlCPan;
  auto *list = new cOrgFormsTabl;
  cUtil *utils[2] = {dlg, list};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, OrgForms_ResID, utils, 2);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  dlg->OrgForms_Init(aMgr, list);
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gOpen = dlg;
  // The document is told first, while it is still whole.
  Watch_Add(dlg, aMgr->DB, 0, Mgr_Gone);
  Watch_Add(dlg, aMgr, 0, Mgr_Gone);
  list->OrgFormsTabl_Refresh(false, 0);
  dlg->OrgForms_Enable_Buttons();
  return w;
}

cOrgFormsPnlCPan *OrgForms_Open_Panel() { return gOpen; }

uint32_t OrgForms_Before_Change(cFormMgr *aMgr) {
  if (!aMgr || !gOpen || gOpen->FormMgr != aMgr || !gOpen->List) return 0;
  cOrgFormsTabl *list = gOpen->List;
  if (list->Util_Can_Leave()) list->Util_Leave();
  return gOpen->OrgForms_Get_FormID();
}

void OrgForms_After_Change(cFormMgr *aMgr, uint32_t aChosen) {
  if (!aMgr || !gOpen || gOpen->FormMgr != aMgr || !gOpen->List) return;
  const int32_t pos = aChosen ? aMgr->FormMgr_Get_Pos(aChosen) : 0;
  gOpen->List->OrgFormsTabl_Refresh(true, pos);
  gOpen->OrgForms_Enable_Buttons();
}

void OrgForms_Close_For(cFormMgr *aMgr) {
  if (!gOpen || gOpen->FormMgr != aMgr) return;
  cOrgFormsPnlCPan *dlg = gOpen;
  gOpen = nullptr;
  if (dlg->mWnd) dlg->cOrgFormsPnlCPan::PnlCPan_Close();
}
