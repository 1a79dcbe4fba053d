// The Calculation Setup dialog (window CalcSetup_WndID): the dialog panel
// cCalcSetupPnl (OK, Cancel, Check Calculation, Function Reference), the
// formula panel cCalcEdCPan (the formula, the operator buttons, the
// arrangement of the functions, the explanation and the result type) and
// the fields, operators and functions lists, all based on cCalcEdTabl.
//
// Contract: the dialog works on the calculated field it is given. The
// formula in the edit text is only the user's working text: the field's
// formula changes when OK finds it checks, never on Check Calculation or
// Cancel. The field itself and the calculated fields that use it are listed
// in italics and cannot be pasted. A single click on a list line shows its
// explanation, a second click on it (or a double-click) pastes it. The
// keys that move through a list (Tab, the arrows) explain the line they
// reach; moving into a list onto the line chosen last pastes it.
#pragma once

#include <string>

#include "calcsetup.h"
#include "cpan.h"
#include "pnlcpan.h"
#include "tablpnl.h"

class cCalcEdCPan;
class cCalcEdTabl;
class cCalcFldTabl;
class cCalcOpTabl;
class cCalcFunctTabl;
class cDB;

class cCalcSetupPnl : public cPnlCPan {
 public:
  cCalcEdCPan *mFormulaPan = nullptr;   // the window's utilities, not owned
  cCalcFldTabl *mFlds = nullptr;
  cCalcOpTabl *mOps = nullptr;
  cCalcFunctTabl *mFuncts = nullptr;
  cDB *mDB = nullptr;
  cCalculationFld *mFld = nullptr;
  int16_t mResType = 0;    // replaced by a new result type the user accepts
  int16_t mResType2 = 0;   // the field's result type when the dialog opened
  uint8_t mOKPressed = 0;

  void Util_Will_Show() override;                          // CalcSetup_On_Show
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;   // CalcSetup_Edit
  bool PnlCPan_Apply() override { return CalcSetup_Check(true); }

  virtual bool CalcSetup_Is_Valid_Type(int16_t) { return true; }
  // The (FileID, FldID) lines of the fields to list, owned by the caller;
  // the base lists none.
  virtual cVLT *CalcSetup_Get_FldTbl() { return nullptr; }
  virtual void CalcSetup_Show_FunctRef();

  void CalcSetup_Init(cCalculationFld *aFld, cDB *aDB, cCalcEdCPan *aFormula, cCalcFldTabl *aFlds,
                      cCalcOpTabl *aOps, cCalcFunctTabl *aFuncts);
  // Checks the working text; with aClose, a text that checks becomes the
  // field's formula and the dialog may close (true).
  bool CalcSetup_Check(bool aClose);
  virtual void CalcSetup_Paste(const cStr *aText, bool aSelect, int32_t aStart, int32_t aLen);
  virtual void CalcSetup_Set_Desc(const cStr *aText);
  // Every list but aKeep forgets its chosen line.
  void CalcSetup_Clear_Chosen(cCalcEdTabl *aKeep);
};

class cCalcEdCPan : public cCPan {
 public:
  cCalcSetupPnl *mSetup = nullptr;
  cStr mDesc;   // the explanation shown
  cCalculationFld *mFld = nullptr;
  int32_t mSelStart = 0, mSelEnd = 0;   // the formula's selection when the focus left it

  void Util_Leave() override;
  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override { return aNum == 1 || cCPan::CPan_VDate_EText(aNum); }
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;

  void CalcEdCPan_Init(cCalcSetupPnl *aSetup, cCalculationFld *aFld);
  // The working text: the open editor's when the formula has the focus.
  void CalcEdCPan_Get_Text(cStr *aOut);
  // Replaces the formula's selection by the text; with aSelect, selects
  // aLen characters from aStart characters into it, else puts the caret
  // after it. The formula takes the focus.
  void CalcEdCPan_Insert(const cStr *aText, bool aSelect, int32_t aStart, int32_t aLen);
  void CalcEdCPan_Select(int32_t aStart, int32_t aEnd);
  void CalcEdCPan_Set_Desc(const cStr *aText);
  void CalcEdCPan_Redraw_Type();
};

class cCalcEdTabl : public cTablPnl {
 public:
  cCalcSetupPnl *mSetup = nullptr;
  TablCell mChosen = {};   // the last chosen cell (line 0: none)
  cCalculationFld *mFld = nullptr;
  cDB *mDB = nullptr;
  int16_t mKind = 0;       // 1 fields, 2 operators, 3 functions

  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // A line reached by the keys is chosen as a click chooses it; reaching
  // the line chosen last pastes it.
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;

  // The line's text to paste and the part of it to select; false when the
  // line cannot be pasted.
  virtual bool CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen);
  virtual void CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText);
  virtual void CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup);
  virtual void CalcEdTabl_Get_Line_Text(int16_t aLine, cStr *aText) { aText->Str_Clear(); }

  void CalcEdTabl_Choose_Line(int16_t aSector, int16_t aLine, int16_t aColumn, bool aClick);

 private:
  std::string mCell;   // the 8-bit text of the last cell asked for
};

class cCalcFldTabl : public cCalcEdTabl {
 public:
  cVLT *mFldTbl = nullptr;   // owned: the fields listed
  cVLT *mDeps = nullptr;     // owned: the edited field's dependents, may be null

  void Obj_Dispose() override;
  void Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) override;
  bool CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen) override;
  void CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText) override;
  void CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup) override;
  void CalcEdTabl_Get_Line_Text(int16_t aLine, cStr *aText) override;

  bool CalcFldTabl_Is_Unavail(int16_t aLine);
};

class cCalcOpTabl : public cCalcEdTabl {
 public:
  bool CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen) override;
  void CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText) override;
  void CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup) override;
  void CalcEdTabl_Get_Line_Text(int16_t aLine, cStr *aText) override;
};

enum : int16_t { CalcArrange_ByName = -1, CalcArrange_ByCateg = 0 };

class cCalcFunctTabl : public cCalcEdTabl {
 public:
  cVLT *mAll = nullptr;     // owned: every function, sorted by name
  cVLT *mShown = nullptr;   // mAll or an owned table of one category
  int16_t mArrange = CalcArrange_ByName;

  void Obj_Dispose() override;
  void Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) override;
  bool CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen) override;
  void CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText) override;
  void CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup) override;
  void CalcEdTabl_Get_Line_Text(int16_t aLine, cStr *aText) override;

  void CalcFunctTabl_Arrange(int16_t aMode);
  // A new table of one category's functions in registration order.
  cVLT *CalcFunctTabl_New_Categ(uint16_t aCateg);
  bool CalcFunctTabl_Is_Header(int16_t aLine);
};

// Runs the dialog modally on the field; the button that ended it is left in
// wModalResult (1: OK). The dialog panel is taken over by the window.
void CalcEd_Run(cCalcSetupPnl *aSetup, cCalculationFld *aFld, cDB *aDB);
// Called with the dialog panel once the window is up, before it runs; for
// test programs.
void CalcEd_Set_Opened(void (*aProc)(cCalcSetupPnl *aSetup));
