// The list forms' windows: a special field's children as lines (R + 1),
// Done (R), the line buttons (R + 2) and, for the logs, the grid of the
// current line's added subfields (R + 3). R is 260 for lists of text and
// numbers, 3300 for hyperlinks, 450/455 for the project log and 460/465
// for the submittal log. Everything edits the record form's buffered
// children; nothing is stored before the record form's Enter.
#pragma once

#include <string>

#include "cpan.h"
#include "recformwnd.h"
#include "tablpnl.h"
#include "tstyle.h"

class cFldRefTbl;
class cIMOneToManyFld;
class cListFormTabl;
class cListFormFldsTabl;

enum : int16_t { ListFormBtn_Delete = 1, ListFormBtn_SortDesc, ListFormBtn_SortAsc, ListFormBtn_EditLink };

class cListFormCPan : public cCPan {
 public:
  cListFormTabl *mGrid = nullptr;   // not owned
  cFldValFm *mRec = nullptr;        // not owned: the record form's

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // The cell being typed into, in either grid, goes into its child line;
  // false when its field refuses it (the cell stays in editing).
  bool ListFormCPan_Accept();
};

class cListFormTabl : public cTablPnl {
 public:
  cDB *mDB = nullptr;
  cIMOneToManyFld *mFld = nullptr;
  cFldValFm *mRec = nullptr;
  cListFormCPan *mPanel = nullptr;
  cListFormFldsTabl *mAdded = nullptr;   // the log forms' second grid, else null
  cFldRefTbl *mFldTbl = nullptr;         // owned
  bool mLinks = false;                   // the hyperlink form: its cells are links
  bool mLineSel = false;                 // a whole line is selected
  int16_t mChildLine = 0;                // the line current when the grid was left
  std::string mText;

  void Obj_Dispose() override;
  void Util_Leave() override;
  void Util_Draw_Content() override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_Click(Pt aPt) override;
  void Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) override;
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aTell) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override {
    RecForm_Cell_Text(this, aSector, aColumn, aLine, aOut, aSize);
  }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Insert_Line(int16_t aNew, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) override;

  bool ListFormTabl_Setup(cDB *aDB, cIMOneToManyFld *aFld, cFldValFm *aRec, uint16_t aFocusFileID,
                          uint16_t aFocusFldID);
  // The line whose child the added subfields show: the current one, or
  // while the user works in the added grid the one current before.
  int16_t ListFormTabl_Child_Line() const { return mCur.mLine >= 1 ? mCur.mLine : mChildLine; }
  uint16_t ListFormTabl_FldID_Of(int16_t aSector);
  int16_t ListFormTabl_Sector_Of(uint16_t aFldID);
  void ListFormTabl_Reset_Lines();
  void ListFormTabl_Delete_Line();
  void ListFormTabl_Sort(int16_t aDirection);
  void ListFormTabl_Log_Lines();
  // The hyperlink form's links: a copy of a line's (the caller disposes
  // it; a new one on the extra line), its place, storing an edited one,
  // and Edit ....
  cLink *ListFormTabl_Link_At(int16_t aSector, int16_t aLine);
  Rect ListFormTabl_Link_Rect(cLink *aLink, int16_t aSector, int16_t aLine, TStyle *aStyle);
  void ListFormTabl_Store_Link(int16_t aSector, int16_t aLine, cLink *aLink);
  void ListFormTabl_Edit_Link();
};

class cListFormBtnCPan : public cCPan {
 public:
  cListFormTabl *mGrid = nullptr;   // not owned
  cListFormCPan *mPanel = nullptr;  // not owned

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

// The added subfields of the current line: sector 1 their names, sector 2
// the current child's values.
class cListFormFldsTabl : public cTablPnl {
 public:
  cListFormTabl *mList = nullptr;   // not owned
  cFldRefTbl *mFldTbl = nullptr;    // owned
  std::string mText;

  void Obj_Dispose() override;
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aTell) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override {
    RecForm_Cell_Text(this, aSector, aColumn, aLine, aOut, aSize);
  }
  void Tabl_Will_Click_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) override;

  uint16_t ListFormFldsTabl_Cur_FldID();
  void ListFormFldsTabl_Refresh();
};
