// Import and export commands on the front report (see applimpexp.h).
#include "applimpexp.h"

#include "applog.h"
#include "exportdlg.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "imimpexp.h"
#include "imimpexpout.h"
#include "impexpputout.h"
#include "imsrpt.h"
#include "sre.h"
#include "str.h"
#include "uwnd.h"

namespace {

enum : int16_t { kImport = 509, kExportText = 769 };

cIMSRpt *Shown_Rpt(cIMDocWnd *aWnd) {
  auto *view = aWnd && !aWnd->mFormView ? dynamic_cast<cSRE *>(aWnd->mRptView) : nullptr;
  return view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
}

// The export, once its dialog closed with OK, of the report the document
// shows then.
void Run_Export(cDB *aDB, int16_t aMode) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  cIMSRpt *rpt = Shown_Rpt(w);
  if (!rpt || !rpt->ImpExpPrefs) return;
  Wnd_Update_All();
  cStr text;
  if (!ImpExp_Build_Export(rpt->ImpExpPrefs, rpt, &text)) {
    AppLog_Line("export not built");
    return;
  }
  ImpExp_Put_Out(rpt->ImpExpPrefs, text);
}

}  // namespace

bool Do_ImpExp_Cmd(int16_t aCmd) {
  if (aCmd != kExportText) return false;
  cIMDocWnd *front = DocWnd_Find_Front();
  cIMSRpt *rpt = Shown_Rpt(front);
  if (!rpt || !CurUtil_Can_Leave()) return true;
  cUWnd *w = Export_Show_Dialog(front->DocWnd_DB(), rpt, ExportMode_Text, Run_Export);
  AppLog_Line(w ? "dialog opened: Export Data" : "dialog not opened: Export Data");
  return true;
}

void ImpExp_Close_Dialogs_Of(cDB *aDB) { Export_Close_For(aDB); }
