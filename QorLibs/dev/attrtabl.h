// The attribute window (definition 9925): OK and Cancel above an attribute
// sheet (AttrTabl_ResID), one line per attribute of the object a sheet edits,
// column 1 its label (item n of the sheet's label list), column 2 its value.
//
// Contract: subclasses give the value cells (Tabl_Get_Cell_Text for column
// 2), check and store each value typed (Tabl_VDate_Cell, false refuses it),
// set their label list and line count in AttrTabl_Setup and may refuse OK
// in AttrTabl_Apply. What a validated entry stored stays stored on Cancel.
#pragma once

#include "cpan.h"
#include "tablpnl.h"

class cUWnd;

enum : int16_t { AttrWnd_ResID = 9925 };

class cAttrTabl;

class cAttrWndCPan : public cCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cAttrTabl : public cTablPnl {
 public:
  int16_t mLabelKind = 0;    // the string-list kind of the labels (6 once shown)
  int16_t mLabelList = 0;    // the label list's ID

  void Util_Will_Show() override;
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t, bool) override { return aSector == 2; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;

  virtual void AttrTabl_Setup() {}
  virtual bool AttrTabl_Apply() { return true; }
};

// Opens the window with the sheet (disposed when the window cannot be built).
cUWnd *AttrWnd_Open(cAttrTabl *aSheet);
