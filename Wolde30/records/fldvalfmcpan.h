// The field value form's window (250): panel 250 with Enter and Cancel, the
// Field/Value grid 251 and the record buttons 252. The panel owns the
// field value record; the grid and the buttons only point at it.
#pragma once

#include <string>

#include "cpan.h"
#include "fldvalfm.h"
#include "recformwnd.h"
#include "tablpnl.h"

class cFldValFmTabl;
class cFldValFmBtnCPan;

enum : int16_t { FldValFmButt_Enter = 1, FldValFmButt_Cancel = 2 };
enum : int16_t {
  FldValFmBtn_Next = 1, FldValFmBtn_Prev, FldValFmBtn_Delete, FldValFmBtn_Duplicate, FldValFmBtn_New,
  FldValFmBtn_DefFlds, FldValFmBtn_FldSetup,
};

class cFldValFmCPan : public cCPan {
 public:
  cFldValFm *mRec = nullptr;           // owned
  cFldValFmTabl *mGrid = nullptr;      // not owned
  cFldValFmBtnCPan *mBar = nullptr;    // not owned
  cObj *mDocWnd = nullptr;             // not owned; null without a report view
  FldValFmEntered mRes;
  bool mEntered = false;

  void Obj_Dispose() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;

  cRecFormWnd *FldValFmCPan_Wnd() { return static_cast<cRecFormWnd *>(mWnd); }
  // Enter: the pending edit, the record and its children; false keeps the
  // form open.
  bool FldValFmCPan_Apply();
  // Enter, then close.
  void FldValFmCPan_Enter_And_Close();
  void FldValFmCPan_Set_Title();
  void FldValFmCPan_Closing();
  // Define Fields (aDefine) or Field Setup of the current field, in place
  // of the form.
  void FldValFmCPan_Fld_Dialog(bool aDefine);
  // Delete Field: the field of grid line aLine leaves the document with its
  // values, once the user confirms it.
  void FldValFmCPan_Delete_Fld(int16_t aLine);
};

class cFldValFmTabl : public cTablPnl {
 public:
  cFldValFm *mRec = nullptr;          // not owned
  cFldValFmCPan *mPanel = nullptr;    // not owned
  int16_t mOffset = 0;                // grid line n shows table line n + offset
  bool mFldsAdded = false;
  int16_t mLeftLine = 0;              // the line current when the grid was left
  std::string mText[2];

  void Util_Do_Char() override;
  bool Util_Do_KeyDown() override;
  bool Util_Enable_EditItems() override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  void Util_Leave() override;
  bool Util_Get_ZoomRect(Rect *aOut) override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Tabl_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t aColumn, int16_t aLine, const TablMap &aMap,
                                 int16_t aMapID, cZeppelinWnd *aWnd) override;
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aTell) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override {
    RecForm_Cell_Text(this, aSector, aColumn, aLine, aOut, aSize);
  }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Insert_Line(int16_t aNew, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) override;

  int32_t FldValFmTabl_Tbl_Line(int32_t aLine) const { return aLine + mOffset; }
  // The line the user works on, by its name or its value: the current one,
  // or while the focus is elsewhere in the form the one it left; 0 for none.
  int16_t FldValFmTabl_Field_Line() const;
  bool FldValFmTabl_Is_Special(int32_t aLine);
  // The line whose field's name is the selected cell; 0 when none is.
  int16_t FldValFmTabl_Name_Line() const;
  // The form of the current special line, or of a line.
  bool FldValFmTabl_Open_Line(int32_t aLine);
  void FldValFmTabl_Reset_Lines();
  // The file's fields changed beside the form (Define Fields added,
  // deleted or moved one): the lines are built again from the fields the
  // file has now, the current cell following its field with what was
  // typed into it, and each line's texts are logged ("form line texts L
  // NAME | VALUE").
  void FldValFmTabl_Flds_Changed();
};

class cFldValFmBtnCPan : public cCPan {
 public:
  cFldValFm *mRec = nullptr;          // not owned
  cFldValFmCPan *mPanel = nullptr;    // not owned

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};
