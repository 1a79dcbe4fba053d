// The HTML table options dialog (window and panel TablPrefs_ResID): the page title,
// header, footer, creator and e-mail address, the border width, cell
// spacing and padding, the six choices (first line is header, divider
// lines before and after, creation date, creator, e-mail address) and the
// cell alignment of the preferences the table writer takes.
//
// Contract: the panel edits the caller's record (not owned) in place: a
// text is stored when the focus leaves its field, the choices on OK, and
// OK saves the record for the next run. OK is refused (the dialog stays)
// while the focused field does not validate. A number field left empty
// holds the nil number, which the writer leaves out.
#pragma once

#include "pnlcpan.h"
#include "pnllists.h"

class cTablPrefs;
class cUWnd;

enum : int16_t {
  TablPrefsItem_Title = 1, TablPrefsItem_Header, TablPrefsItem_Footer, TablPrefsItem_Author,
  TablPrefsItem_Email, TablPrefsItem_Border, TablPrefsItem_Spacing, TablPrefsItem_Padding,
};
enum : int16_t { TablPrefsCheck_FirstLineIsHdr = 1, TablPrefsCheck_ShowEmail = 6 };
constexpr int16_t TablPrefsMx_Align = 1;

class cTablPrefsPnlCPan : public cPnlCPan {
 public:
  cTablPrefs *TablPrefItm = nullptr;   // not owned

  bool CPan_VDate_EText(int16_t aNum) override;
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override { return aPage == 0 ? 0 : cPnlCPan::PnlCPan_Get_HlpID(aPage); }
  bool PnlCPan_Apply() override;
  // Called once the window is built, before it runs.
  virtual void TablPrefsPnl_Setup(cTablPrefs *aPrefs);
};

// A field's text as the record holds it (numbers in decimal, the nil
// number empty).
void TablPrefsPnl_Get_Item(cTablPrefs *aPrefs, int16_t aNum, cStr *aOut);
// Runs the dialog on the record with the panel given (the caller's
// subclass) or a plain one; true when it closed with OK. False, and the
// record unchanged, when the window cannot be built.
bool TablPrefs_Dialog(cTablPrefs *aPrefs, cTablPrefsPnlCPan *aPanel);
