// The base of the worksheets' attribute sheets: an attribute sheet that
// knows the object it edits, reads the entry typed into its value cell,
// and labels its lines from one or two string lists. Every open sheet is
// listed, so that the worksheet closes the sheets of an object before the
// object goes (WrkShtAttr_Close_For) and no sheet is left editing freed
// memory.
//
// Contract: a subclass sets mTarget (the object whose end closes the
// sheet), answers its labels with WrkShtAttr_Label and its values and
// entries by line; the sheet leaves the list when disposed.
#pragma once

#include <cstdint>

#include "attrtabl.h"

class cObj;

class cWrkShtAttrTabl : public cAttrTabl {
 public:
  cObj *mTarget = nullptr;   // not owned
  cObj *mOwner = nullptr;    // a second object whose end closes the sheet, or null

  void Obj_Dispose() override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;

  // Column 1: the label list and item of a line (the base: the label list
  // and the line).
  virtual void WrkShtAttr_Label(int16_t aLine, int16_t *aList, int16_t *aItem);
  // Column 2: the value's text, empty for none.
  virtual void WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) = 0;
  // The entry typed into line aLine's value; false refuses it.
  virtual bool WrkShtAttr_Store(int16_t aLine, const char *aText) = 0;
};

// Closes the window of every open sheet whose target or owner is aObj.
void WrkShtAttr_Close_For(const cObj *aObj);
// The sheet opened last of those still open, or null.
cWrkShtAttrTabl *WrkShtAttr_Last_Open();
// Opens the attribute window on aSheet (see AttrWnd_Open); null when the
// window cannot be built, the sheet then disposed.
cUWnd *WrkShtAttr_Open(cWrkShtAttrTabl *aSheet);
