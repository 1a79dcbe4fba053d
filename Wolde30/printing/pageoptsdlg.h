// The Page Options dialog (window 385): the dialog panel 385 with OK,
// Cancel and Apply, and the page panel 386 that shows and edits the
// report's current print format through the model of pageopts.h.
//
// Contract: the dialog holds its report view and report without owning
// them and edits copies; OK and Apply store what the user changed in the
// shown format only, after the checks, into the report, rebuild its page
// editor and mark the document changed. Margins and distances moved on the
// page meanwhile are kept, and shown. A refused check leaves the dialog
// open as entered. The dialog watches its report: deleted, no longer
// shown, or its document closed, the dialog closes as Cancel does.
#pragma once

#include "cpan.h"
#include "pageopts.h"

class cIMSRpt;
class cSRE;

class cPageOptsCPan : public cCPan {
 public:
  cSRE *mView = nullptr;     // not owned
  cIMSRpt *mRpt = nullptr;   // not owned
  PageOptsEdit mEdit{};

  void Obj_Dispose() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;

  void PageOpts_Setup(cSRE *aView);
  void PageOpts_Show_Format(int16_t aFmt);
  bool PageOpts_Apply();

 private:
  void PageOpts_Show_Items();
  void PageOpts_Show_Values();
};

// OK, Cancel and Apply; help (greyed, as in every dialog) and balloon help.
class cPageOptsPnl : public cCPan {
 public:
  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

// Opens the dialog on a report view; null when it cannot be made.
cUWnd *PageOpts_Open(cSRE *aView);
