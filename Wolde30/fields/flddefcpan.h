// The field definition panel (FldDef_ResID in Define Fields,
// FldStup_Sub_ResID as Field Setup's Subfield Definition) and its field
// table (FldDef_Tabl_ResID, FldStup_Sub_Tabl_ResID): the windows of a
// cFldDef. The panel shows the selected field's name and type and passes
// the user's edits and buttons to the model; the table shows the model's
// lines and passes clicks and drags on. Both redraw from the model after
// each action.
//
// Contract: the panel owns its model, or shows one its window's owner
// keeps (Field Setup's Subfield Definition); the table holds the panel. The
// database is the document's and is never owned; the window closes
// (FldDef_Close_All) before its document goes.
#pragma once

#include "cpan.h"
#include "flddef.h"
#include "tablpnl.h"

class cFldDefTabl;

enum : int16_t {
  FldDefButt_New = 1, FldDefButt_Delete, FldDefButt_Setup, FldDefButt_Clear, FldDefButt_Enter, FldDefButt_Calc,
};

class cFldDefCPan : public cCPan {
 public:
  cFldDef mOwnDef;
  cFldDef *mModel = &mOwnDef;     // its own, or Field Setup's Subfield Definition
  cFldDefTabl *mTabl = nullptr;   // the window's, not owned

  cFldDef &Def() { return *mModel; }

  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_EText_Changed(int16_t aNum) override;
  bool Util_Do_KeyDown() override;

  void FldDefCPan_Setup(cFldDefTabl *aTabl, cDB *aDB, uint16_t aFileID, int16_t aRights);
  // Shows a model set up by its owner (Field Setup's Subfield Definition).
  void FldDefCPan_Attach(cFldDefTabl *aTabl, cFldDef *aModel);
  // Shows the model: the name, the type, the buttons, and the table.
  void FldDefCPan_Show();
  bool FldDefCPan_Enter(bool aAsk);
  void FldDefCPan_Select(int32_t aLine);
  void FldDefCPan_Calc();
};

class cFldDefTabl : public cTablPnl {
 public:
  cFldDefCPan *mPanel = nullptr;   // the window's, not owned
  std::string mCell;

  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTo, int16_t aSector, int16_t aColumn, int16_t aFrom) override;
  int16_t Tabl_Min_Lines() override { return 0; }
  void Util_Draw_Content() override;

  void FldDefTabl_Show();
};

// The model's answers to the user through the program's alerts and tips,
// logged; installed once. aRefresh, when given, shows a document's window
// again after one of its fields changed (the program's shell gives it).
void FldDef_Install_UI(void (*aRefresh)(void *aCtx, cDB *aDB) = nullptr);
