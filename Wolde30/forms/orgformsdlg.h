// The program's Organize Forms panel (cIMOrgFormsPnl) over the framework's
// dialog (orgforms.h): Delete asks first and moves the document window to
// another form when it showed the deleted one (closing the form view when
// none is left), Setup... shows the chosen form and opens it for design,
// and applying shows the chosen form.
//
// Contract: the dialog holds the document's form manager without owning
// it and closes with the document, as by Cancel (orgforms.h).
#pragma once

#include "orgforms.h"

class cIMDB;
class cUWnd;

class cIMOrgFormsPnl : public cOrgFormsPnlCPan {
 public:
  int16_t PnlCPan_Get_HlpID(int16_t) override { return 1517; }
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
};

cUWnd *OrgForms_Open(cIMDB *aDB);
