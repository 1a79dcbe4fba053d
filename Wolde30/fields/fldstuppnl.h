// The Field Setup window (FldStup_ResID), modeless beside its document:
// the main multi-page panel (OK, Cancel, Define Fields ...; the pages
// Options, Presets and Default Values) over a cFldSetup, with the Options
// page above the Display page or the kind's own page, a log's or contact's
// Subfield Definition at its right, the Presets page and its table and the
// Default Values page (their numbers FldStup_..._ResID of applists.h). OK
// applies the pages to the field through the model and tells the document;
// Cancel leaves the field as it was.
//
// Contract: the window keeps the document's database without owning it;
// when the database is disposed the window closes first, as by Cancel. The
// pages read their controls into the model before it applies.
#pragma once

#include "applists.h"
#include "fldsetup.h"
#include "pnlcpan.h"

class cFldStupOptCPan;
class cFldPresetsCPan;
class cFldDfltCPan;
class cFldDefCPan;
class cUWnd;

enum : int16_t { FldStupButt_DefFlds = 3 };
enum : int16_t { FldStupPage_Options = 1, FldStupPage_Presets = 2, FldStupPage_Dflts = 3 };

class cFldStupPnl : public cPnlCPan {
 public:
  cFldSetup mSetup;
  bool mDefFldsAllowed = false;
  cFldStupOptCPan *mOpt = nullptr;       // the window's, not owned
  cFldPresetsCPan *mPresets = nullptr;
  cFldDfltCPan *mDflt = nullptr;
  cFldDefCPan *mSub = nullptr;           // the Subfield Definition

  void Obj_Dispose() override;
  // The Options page shows the kind's page in place of the Display page,
  // and a special field's Subfield Definition beside them.
  int16_t PnlCPan_Get_NumUtils(int16_t aPage) override;
  int16_t PnlCPan_Get_Page_Util(int16_t aPage, int16_t k) override;
  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool PnlCPan_Apply() override;
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override;
};

// Opens the window for a field of a document (false for none); with
// aDefFlds the "Define Fields ..." button is offered.
cUWnd *FldStup_Show(cDB *aDB, cFld *aFld, bool aDefFlds);
bool FldStup_Is_Open(cDB *aDB);
// The open window of a database, or null.
cUWnd *FldStup_Get_Wnd(cDB *aDB);
void FldStup_Close(cDB *aDB);
