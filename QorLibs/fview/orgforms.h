// The Organize Forms dialog (window, panel OrgForms_ResID and list
// OrgForms_List_ResID): the forms of a form manager in their order, each
// line with a drag handle, a "Menu" tick (the form is listed in the Form
// menu), a "Break" tick (a separator after it, only while listed) and its
// name, edited in place. Buttons:
// Done, Cancel, New, Delete, Duplicate ..., Setup... (the last three only
// while a line is chosen).
//
// Contract: the dialog is modeless and acts on the manager at once; Done
// and Cancel both close it and neither undoes anything. It points at the
// manager without owning it and watches it and its database (watch.h): as
// either goes, the dialog closes as by Cancel. One dialog is open at a time.
#pragma once

#include "fviewlists.h"
#include "pnlcpan.h"
#include "tablpnl.h"

class cFormMgr;
class cOrgFormsTabl;
class cUWnd;

enum : int16_t {
  OrgFormsButt_Done = 1,
  OrgFormsButt_Cancel,
  OrgFormsButt_New,
  OrgFormsButt_Delete,
  OrgFormsButt_Duplicate,
  OrgFormsButt_Setup,
};
enum : int16_t { OrgFormsSect_Handle = 1, OrgFormsSect_Menu, OrgFormsSect_Break, OrgFormsSect_Name };

class cOrgFormsPnlCPan : public cPnlCPan {
 public:
  cFormMgr *FormMgr = nullptr;     // not owned
  cOrgFormsTabl *List = nullptr;   // not owned (the window's)

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool PnlCPan_Apply() override { return cPnlCPan::PnlCPan_Apply(); }
  void PnlCPan_Close() override;
  void Obj_Dispose() override;

  void OrgForms_Init(cFormMgr *aMgr, cOrgFormsTabl *aList);
  void OrgForms_Enable_Buttons();
  // The chosen line's position and form ID (0 when none is chosen).
  int32_t OrgForms_Get_Pos();
  uint32_t OrgForms_Get_FormID();
};

class cOrgFormsTabl : public cTablPnl {
 public:
  cFormMgr *FormMgr = nullptr;          // not owned
  cOrgFormsPnlCPan *Panel = nullptr;    // not owned
  int32_t mChosen = 0;                  // the chosen line (0: none)

  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t, bool) override { return aSector == OrgFormsSect_Name; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;   // the handles, ticks and dots drawn over the list

  // The number of lines follows the manager; a line other than 0 becomes
  // the chosen one and is scrolled into view.
  void OrgFormsTabl_Refresh(bool aRedraw, int32_t aSelect);

 private:
  void Draw_Over(int16_t aSector, int32_t aLine, void (*aDraw)(const Rect &));
};

// Opens the dialog over a manager with a panel of the caller's class (a
// plain one when null); null when the current utility refuses to be left,
// without a manager, while one is open, or when the window cannot be made.
cUWnd *OrgForms_Show(cOrgFormsPnlCPan *aPanel, cFormMgr *aMgr);
cOrgFormsPnlCPan *OrgForms_Open_Panel();
// Closes the open dialog when it shows aMgr's forms.
void OrgForms_Close_For(cFormMgr *aMgr);
// Another window is about to add, copy or delete forms of aMgr: the open
// dialog over it stores the name being typed while its line still names
// that form, and answers the chosen form's ID (0: none, or no dialog).
uint32_t OrgForms_Before_Change(cFormMgr *aMgr);
// The change is made: the open dialog's list takes the manager's lines
// again, and the chosen line follows form aChosen (none when it went).
void OrgForms_After_Change(cFormMgr *aMgr, uint32_t aChosen);
