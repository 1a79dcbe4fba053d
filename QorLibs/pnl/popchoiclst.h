// The base of the window choice lists: the field's items shown in a
// floating window (definition 130: a list panel of one column) just under
// the field. The field's button square opens it (PopChoicLst_Open); Up and
// Down move its line, a click on a line or Return puts that line's item in
// place of the field's text (through ChoicLst_Enter_Item) and gives the
// field the keys again, Escape closes it without a change. What else opens
// it is the table lists' (tablchoiclst.h).
//
// Contract: the keys and characters reach the list while the field's
// editor is the current one, ahead of the editor's own
// (PopChoicLst_Install_KeyRoute, which also gives the lists the system's
// mouse for the long press and tells the utility editing the field of each
// item entered, as typing does); the window is the list's own and closes
// with it; the list closes when its editor goes.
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
  bool ChoicLst_Is_Field_Window(const void *aWnd) override;
  void ChoicLst_Close() override;
  bool ChoicLst_Do_Command(int16_t aCmd, int16_t aKey) override;
  int16_t ChoicLst_Key_Command(int16_t aKey, bool aShift) override;
  // Return is also the open list's: it enters the current line.
  bool ChoicLst_Takes_Key(int16_t aKey, bool aShift) override;
  void ChoicLst_Button_Action() override;
  bool ChoicLst_Show() override { return PopChoicLst_Open(); }
  void ChoicLst_Set_Port() override;
  void ChoicLst_Draw_Button() override;

  // Makes the window under the field and shows it with line 1 current;
  // true when it shows (also when it already did).
  bool PopChoicLst_Open();
  // The line the list shows current (from 1), 0 when closed or none.
  int32_t PopChoicLst_Cur_Line();
  // Makes the line current and shows it; 0 leaves no line current and
  // shows the top.
  void PopChoicLst_Set_Line(int32_t aLine);
  // Closes the list, gives the field's window the keys back and puts the
  // line's item in place of the field's text.
  void PopChoicLst_Pick(int32_t aLine);
};

// Finishes a new window list (aList, of any class below) of the items for
// the editor of a field whose frame is aFieldRect on aFieldWnd.
cPopChoicLst *PopChoicLst_New(cPopChoicLst *aList, cTE *aEditor, cUWnd *aFieldWnd, const Rect &aFieldRect,
                              cStrList *aItems);
// Puts the list keys and characters ahead of the current editor's own,
// gives the lists the system's mouse and has an entered item reported to
// the utility editing the field; once.
void PopChoicLst_Install_KeyRoute();
