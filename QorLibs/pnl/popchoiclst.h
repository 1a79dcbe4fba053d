// The pop-up choice list: the field's items shown in a floating window
// (definition 130: a list panel of one column) just under the field. Shift+
// Down or the field's button square opens it; Up and Down move its line,
// a click on a line or Return enters that line's item into the field
// (through ChoicLst_Enter_Item), Escape closes it without a change.
//
// Contract: the keys reach the list while the field's editor is the
// current one, ahead of the editor's own keys (PopChoicLst_Install_KeyRoute);
// the window is the list's own and closes with it; the list closes when
// its editor goes.
#pragma once

#include <string>

#include "choiclst.h"
#include "tablpnl.h"
#include "uwnd.h"

class cPopChoicLst;

// The list panel of the window: one line per item.
class cPopChoicTabl : public cTablPnl {
 public:
  cPopChoicLst *mList = nullptr;   // not owned
  std::string mLine;               // the text of the line last asked for

  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
};

class cPopChoicLst : public cChoicLst {
 public:
  cUWnd *mFieldWnd = nullptr;   // the window of the field, not owned
  Rect mFieldRect{};            // the field's frame on it; empty: the editor's view
  cUWnd *mPopWnd = nullptr;     // the open list's window
  cPopChoicTabl *mTabl = nullptr;

  void Obj_Init() override;
  void Obj_Dispose() override;
  bool ChoicLst_Claims_Window(const void *aWnd) override;
  bool ChoicLst_Show() override;
  void ChoicLst_Close() override;
  bool ChoicLst_Do_Command(int16_t aCmd, int16_t aKey) override;
  int16_t ChoicLst_Key_Command(int16_t aKey, bool aShift) override;
  void ChoicLst_Button_Action() override;

  // The line the list shows current (from 1), 0 when closed.
  int32_t PopChoicLst_Cur_Line();
  // Enters the item of the line and closes the list.
  void PopChoicLst_Pick(int32_t aLine);
};

// Makes a pop-up list of the items for the editor of a field whose frame
// is aFieldRect on aFieldWnd.
cPopChoicLst *PopChoicLst_New(cTE *aEditor, cUWnd *aFieldWnd, const Rect &aFieldRect, cStrList *aItems);
// Puts the list keys ahead of the current editor's own keys; once.
void PopChoicLst_Install_KeyRoute();
