// The windows the format lists ask with, and the menu marks, installed into
// the format lists (FmtMenu_Win_Install).
//
// The number dialog (window FmtMenu_Dlg_Number, "Other..."): one number
// field, an icon (203 sizes, 204 spacing), OK and Cancel; the field takes
// only a number of at least 1 and puts its text back otherwise. The font
// dialog (window FmtMenu_Dlg_Font, "Font"): OK and Cancel beside a list of
// every system font (cFontTabl, 202) with the current font's line chosen;
// a double click confirms.
// Marks of the base lists are the check marks of the frame's menu bar.
#pragma once

#include "cpan.h"
#include "fmtmenu.h"
#include "tablpnl.h"

class cFmtNumCPan : public cCPan {
 public:
  int16_t mMode = 1;       // 1 a size, 2 a spacing
  int16_t mValue = 0;      // NilShort: empty
  int16_t mFieldKind = 0;  // the field's entry filter; 0 the definition's
  bool mConfirmed = false;

  // The field's label names what is asked: "Spacing:" for a spacing.
  void CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Adjust_EText_TInfo(int16_t aNum, TEInfo *aInOut) override;

 private:
  cStr mGood;   // the field's last accepted text
};

class cFontTabl : public cTablPnl {
 public:
  cCPan *mPanel = nullptr;
  int16_t mFont = 0;        // the chosen system font id
  int16_t mLastLine = 0;    // the line of the last click
  bool mConfirmed = false;

  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // Up and Down choose the font they reach, as a click on its line does.
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;

 private:
  std::string mCell;
};

// Answers false when cancelled or when the window cannot be made. A field
// kind above 0 replaces the entry field's filter (4: a sign may lead).
bool FmtDlg_Ask_Number(int16_t aMode, int16_t *aValue, int16_t aFieldKind = 0);
bool FmtDlg_Ask_Font(int16_t *aFontID);
void FmtMenu_Win_Install();
