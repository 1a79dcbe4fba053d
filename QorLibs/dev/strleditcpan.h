// The string-list editor (window StrLEdit_ResID): the list's ID, Save and Cancel, its
// kind and the current string's text (edit text 2) above the list of
// strings by number (StrLEdit_Tabl_ResID, with an empty line after the last string).
//
// Contract: the window edits its own copy of string list (kind, ID), loaded
// through the resource lookup (an edited copy first) or started empty. The
// text typed in edit text 2 is stored on the current line when the box is
// left (Tab, a click elsewhere, Save). Up, Down, Page Up and Page Down
// typed there move the list's current line. A double click on a string, or
// Delete while the list is current, deletes it; a Ctrl-click between lines
// inserts an empty string; a press in the number column, or anywhere with
// Shift, drags a string to another line, where it becomes the current one
// as a click there would make it. Save writes the list into the
// edited-resource folder under the kind and ID it was opened with and
// leaves the window open; Cancel closes without saving. A change made to
// the saved list elsewhere while the window is open (the panel worksheet's
// item texts) is made in the copy too.
#pragma once

#include "cpan.h"
#include "devlists.h"
#include "tablpnl.h"

class cStrList;
class cStrLEditTabl;
class cUWnd;

class cStrLEditCPan : public cCPan {
 public:
  cStrLEditTabl *mList = nullptr;   // not owned (the window's)
  uint16_t mKind = 0;
  uint16_t mResID = 0;

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool Util_Move_Focus(int16_t aDir) override;
  bool Util_Do_KeyDown() override;

  // Edit text 2 shows the current line's string and takes the focus.
  void StrLEdit_Show_Current();
  void StrLEdit_Save();
};

class cStrLEditTabl : public cTablPnl {
 public:
  cStrLEditCPan *mPanel = nullptr;   // not owned
  cStrList *mStrs = nullptr;         // owned
  int32_t mLine = 0;                 // the current line: kept while the text box has the keys
  int32_t mMovedTo = 0;              // where a dragged string was dropped or an empty one inserted

  void Obj_Dispose() override;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  bool Tabl_Insert_Line(int16_t aLine, int16_t, int16_t, int16_t) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Util_Do_KeyDown() override;
  bool Util_Click(Pt aPt) override;

  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;

  // The current line (0 when none).
  int32_t StrLEditTabl_Cur_Line() const { return mLine; }
  void StrLEditTabl_Delete(int32_t aLine);
  void StrLEditTabl_Sync(int32_t aSelect);
  // Makes the line aBy lines away current, within the strings and the line
  // after them, the text box's text stored first.
  void StrLEditTabl_Step(int32_t aBy);
  // Makes in the copy a change another part of the program made to the
  // saved list (StrListResHook); the current line keeps its string.
  void StrLEditTabl_Follow(int16_t aChange, int32_t aIndex, const UniChar *aText, int32_t aLen);
};

// Opens the editor on list (kind, ID); null when the window cannot be built.
cUWnd *StrLEdit_Open(int16_t aKind, uint16_t aId);
