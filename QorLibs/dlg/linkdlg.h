// The Hyperlink Properties dialog (definition 3250): the link's display
// name (edit text 1) and its file or address (edit text 2), OK, Cancel,
// Launch and Browse.... The dialog edits a copy: OK gives the caller's link
// the copy's name and path, Cancel leaves it as it was. Launch opens the
// address typed so far without asking for a missing one and, when that
// fails, puts the keys into the address; Browse... puts a chosen file's
// path there.
#pragma once

#include "cpan.h"
#include "dlglists.h"
#include "link.h"

enum : int16_t { LinkDlg_Name = 1, LinkDlg_Path = 2 };
enum : int16_t { LinkDlgButt_OK = 1, LinkDlgButt_Cancel, LinkDlgButt_Launch, LinkDlgButt_Browse };

class cLinkCPan : public cCPan {
 public:
  cLink *mLink = nullptr;     // the copy being edited (owned)
  cLink *mTarget = nullptr;   // the caller's link, given the copy's texts on OK
  bool mSelectName = false;

  void Obj_Dispose() override;
  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // Both fields are one line long: Return presses OK.
  void CPan_Adjust_EText_TInfo(int16_t aNum, TEInfo *aInOut) override;
  // The fields' texts into the copy.
  void LinkCPan_Take_Fields();
};

// Opens the dialog on the link; true when OK closed it.
bool Link_Edit(cLink *aLink, bool aSelectName);
