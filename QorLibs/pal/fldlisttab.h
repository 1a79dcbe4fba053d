// The palette tab that shows the field list: it makes the list panel
// (definition 4035) in its palette's window, refreshes it when the palette's
// controls are validated, and can be resized when floating or docked at
// the left or right.
#pragma once

#include "ctrltab.h"
#include "fldlisttabl.h"

class cFldListTab : public cCtrlTab {
 public:
  bool CtrlTab_Can_Size(int16_t aSide) override { return FldListTab_Can_Size(aSide); }
  void CtrlTab_Make_Pnls() override { FldListTab_Make_Pnls(); }
  void CtrlTab_VDate_Controls() override { FldListTab_VDate_Controls(); }

  // The list the tab shows; the application gives its own subclass.
  virtual cFldListTabl *FldListTab_New_List() { return new cFldListTabl; }
  void FldListTab_Make_Pnls();
  void FldListTab_VDate_Controls();
  bool FldListTab_Can_Size(int16_t aSide);
  // The list panel while a palette shows the tab, else null.
  cFldListTabl *FldListTab_Get_List();
};
