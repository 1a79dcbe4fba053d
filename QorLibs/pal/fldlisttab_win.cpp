#include "fldlisttab.h"

#include "dockcalc.h"
#include "uwnd.h"

void cFldListTab::FldListTab_Make_Pnls() {
  cUWnd *w = CtrlTab_Get_UWnd();
  if (!w) return;
  cFldListTabl *list = FldList_Construct(FldListTab_New_List());
  if (!list) return;
  if (!w->UWnd_Insert_Util(list, FldList_ResID, 0)) {
    Disp_Obj(list);
    return;
  }
  if (CtrlTab_Num_Pnls() == 0) CtrlTab_Add_Pnl(list);
}

cFldListTabl *cFldListTab::FldListTab_Get_List() {
  return dynamic_cast<cFldListTabl *>(CtrlTab_Get_Pnl(FldList_ResID));
}

void cFldListTab::FldListTab_VDate_Controls() {
  if (cFldListTabl *list = FldListTab_Get_List()) list->FldList_Refresh();
}

bool cFldListTab::FldListTab_Can_Size(int16_t aSide) {
  return aSide == Dock_Float || aSide == Dock_Left || aSide == Dock_Right;
}
