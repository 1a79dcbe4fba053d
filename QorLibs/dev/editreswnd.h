// The resource editor's windows around the edited-resource table: the table
// window (definition EditRes_Table_ResID: OK and Cancel above a list of
// kinds, IDs and states), the modal Resource Directory window
// (EditRes_Dir_ResID: the folder, OK, Cancel, Browse) and Open Res Item
// (EditRes_Item_ResID: the kind, the ID, "Get From wResEditTbl", Open and
// Cancel).
//
// Contract: the table window edits a working copy (app's editresedit.h)
// that replaces the table's lines on OK only; Cancel drops it. Open Res
// Item hands the chosen pair to EditRes_Open_Item after closing. A window
// whose definition cannot be read is not shown. EditRes_Win_Install
// routes the Bug menu's 1052 and 1056 and the folder window here, and
// opens string lists in the string-list editor.
#pragma once

#include "cpan.h"
#include "devlists.h"
#include "tablpnl.h"

class cEditedResTbl;
class cUWnd;

class cEditResTabl;

class cEditResCPan : public cCPan {
 public:
  cEditResTabl *mList = nullptr;   // not owned (the window's)
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cEditResTabl : public cTablPnl {
 public:
  cEditedResTbl *mCopy = nullptr;   // owned: the working copy
  int16_t mPending = -1;            // what the last validation did
  char mCellText[64] = {0};         // the text Tabl_Get_Cell_Data answered

  void Obj_Dispose() override;
  void Util_Will_Show() override;
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t, bool) override { return aSector <= 2; }
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData, int32_t *aLen) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;

  // The list after the copy changed at aLine as aResult says.
  void EditResTabl_Update(int32_t aLine, int16_t aResult);
};

class cEditResLocCPan : public cCPan {
 public:
  cEditedResTbl *mTbl = nullptr;   // not owned
  void CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cOpenResItemCPan : public cCPan {
 public:
  int16_t mResID = 0;
  void Util_Will_Show() override;
  void CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  // The ID typed must be a 16-bit number: anything else is refused as it
  // is left, so that Open never opens another resource than the one meant.
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

cUWnd *EditRes_Show_Table();
void EditRes_Show_Location(cEditedResTbl *aTbl);
cUWnd *EditRes_Ask_Item();

// Logs what a window did, for whoever watches the program: the event, two
// numbers and, with a window, its rectangle on the screen.
void EditRes_Note(const char *aWhat, cUWnd *aWnd, int32_t a, int32_t b);

void EditRes_Win_Install();
