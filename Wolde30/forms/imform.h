// The application's form classes: its form (cIMForm), which sets the help
// topics of the form's ruler and grid, and its form manager (cIMFormMgr),
// which makes cIMForm forms and clears the reports' references to a deleted
// form. A stored record reaches the report beside the form
// (IMForm_Rec_Changed). IMForm_Register_Makers installs the application's manager as the one
// a database makes (FormMgr_New without storage): the forms and their
// manager have no stream type tags of their own, so nothing is registered
// by tag.
#pragma once

#include "formmgr.h"
#include "qorform.h"

class cIMSRpt;

class cIMForm : public cQorForm {
 public:
  uint16_t mShownRecID = 0;   // the record last shown (what a deleting commit took)

  void Obj_Init() override;
  void QorForm_Rec_Committed() override;
  void QorForm_UpDate_LRBf(uint16_t aFileID, uint16_t aFldID, uint16_t aRow) override {
    IMForm_UpDate_LRBf(aFileID, aFldID, aRow);
  }
  // A value typed into the record of file aFileID (the form's own, or a row
  // aRow of a subfile) reaches the project field kinds that compute from it.
  void IMForm_UpDate_LRBf(uint16_t aFileID, uint16_t aFldID, uint16_t aRow);
  // A field that may not be typed into takes no value from the form,
  // whichever road brought it.
  bool QorForm_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, const cStr *aText) override;
  // The alignment the document keeps for the field (its own by default).
  int16_t QorForm_Get_Fld_Align(uint16_t aFileID, uint16_t aFldID) override;
};

class cIMFormMgr : public cFormMgr {
 public:
  cQorForm *FormMgr_New_Form_Obj() override;
  void FormMgr_Form_Deleted(uint32_t aFormID) override;
  cObj *FormMgr_Get_View() override { return IMFormMgr_Get_SRE(); }
  // The report view of the front document window (through the shell's
  // hook), or null.
  cObj *IMFormMgr_Get_SRE();
};

// The shell's answer to "which report view is in front".
using IMFormSREHook = cObj *(*)();
void IMFormMgr_Set_SRE_Hook(IMFormSREHook aHook);

constexpr int16_t IMForm_Ruler_HelpID = 1519;
constexpr int16_t IMForm_Grid_HelpID = 1515;

void IMForm_Register_Makers();
// Fills the database's table of the forms (imdbparts.h): its manager made,
// written and read with it, and a deleted field taken out of the forms.
void IMForm_Install_DB();
// A new application form manager for a database; null when it could not be made.
cFormMgr *IMFormMgr_New(cDB *aDB, uint16_t aBaseFileID);

// The report a stored form record goes to and its selected line (0: none).
// Without a hook it is the database's current report with no selection.
using IMFormFrontRptHook = cIMSRpt *(*)(cDB *aDB, int32_t *aSelLine);
void IMForm_Set_Front_Rpt_Hook(IMFormFrontRptHook aHook);

// After the form's record was stored: with the report's Generator off the
// record becomes a line at the selected line (after the last without one)
// unless it is listed already, and a deleted record's line goes; with the
// Generator on the record's line is placed anew, or removed when deleted.
// Every other report is then marked for regeneration.
void IMForm_Rec_Changed(cIMForm *aForm, cIMSRpt *aRpt, int32_t aSelLine);
