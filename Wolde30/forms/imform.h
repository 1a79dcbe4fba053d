// The application's form classes: its form (cIMForm), which sets the help
// topics of the form's ruler and grid, and its form manager (cIMFormMgr),
// which makes cIMForm forms and clears the reports' references to a deleted
// form. IMForm_Register_Makers installs the application's manager as the one
// a database makes (FormMgr_New without storage): the forms and their
// manager have no stream type tags of their own, so nothing is registered
// by tag.
#pragma once

#include "formmgr.h"
#include "qorform.h"

class cIMForm : public cQorForm {
 public:
  void Obj_Init() override;
};

class cIMFormMgr : public cFormMgr {
 public:
  cQorForm *FormMgr_New_Form_Obj() override;
  void FormMgr_Form_Deleted(uint32_t aFormID) override;
};

constexpr int16_t IMForm_Ruler_HelpID = 1519;
constexpr int16_t IMForm_Grid_HelpID = 1515;

void IMForm_Register_Makers();
// A new application form manager for a database; null when it could not be made.
cFormMgr *IMFormMgr_New(cDB *aDB, uint16_t aBaseFileID);
