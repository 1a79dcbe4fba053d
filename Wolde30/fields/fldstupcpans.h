// The pages of the Field Setup window, each showing its part of the
// dialog's cFldSetup: the Options page (FldStup_Opt_ResID: the name, the
// alignment in reports, "Use Value as Record Name"), the Presets page
// (FldStup_Presets_ResID: the kind of choice list, CopyTable, Paste Table,
// Clear Table, Build From Data and the two sorts) with its table of choices
// (FldStup_Presets_Tabl_ResID), and the Default Values page
// (FldStup_Dflt_ResID: the kind of default, the static value, the next value and
// increment, the stamp, "Value Cannot be Modified").
#pragma once

#include "cpan.h"
#include "tablpnl.h"

class cFldSetup;
class cFldPresetsTabl;

class cFldStupOptCPan : public cCPan {
 public:
  cFldSetup *mSetup = nullptr;   // the main panel's
  void Util_Will_Show() override;
  // What the user set is taken into the model before another page shows,
  // so that this page shows it again.
  void Util_Will_Hide() override;
  void FldStupOpt_Read();
};

class cFldPresetsCPan : public cCPan {
 public:
  cFldSetup *mSetup = nullptr;
  cFldPresetsTabl *mTabl = nullptr;   // the window's, not owned
  void Util_Will_Show() override;
  // The dialog is modeless: what another program copied meanwhile is
  // offered to Paste Table once the window is active again.
  void Util_Set_Active(bool aActive) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void Presets_Enable_Table();
};

class cFldPresetsTabl : public cTablPnl {
 public:
  cFldSetup *mSetup = nullptr;
  std::string mCell;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aTyped) override;
  bool Tabl_Move_Line(int16_t aTo, int16_t aSector, int16_t aColumn, int16_t aFrom) override;
  // Ctrl-click between lines: a new choice "Choice" there.
  bool Tabl_Insert_Line(int16_t aNew, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Will_Click_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aTyping) override;
  // Only a line past the choices goes again when its typing is erased.
  bool Tabl_Is_Line_Empty(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  int16_t Tabl_Min_Lines() override { return 0; }
  void FldPresetsTabl_Show();
};

class cFldDfltCPan : public cCPan {
 public:
  cFldSetup *mSetup = nullptr;
  void Util_Will_Show() override;
  void Util_Will_Hide() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  // Writes every item from the model: what is typed is taken in first.
  void DfltPage_Refresh();
  void FldDflt_Read();
  // The typed texts taken into the model, without the refusal of an
  // unreadable one (kept out of the model and refused as it is left).
  void FldDflt_Take_Texts();
};
