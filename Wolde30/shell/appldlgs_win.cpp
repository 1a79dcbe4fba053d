// The dialogs' menu commands on the front document (see appldlgs.h).
#include "appldlgs.h"

#include <string>

#include "aboutwnd.h"
#include "applog.h"
#include "deffldscpan.h"
#include "flddefcpan.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "impge.h"
#include "imsrpt.h"
#include "optionsdlg.h"
#include "orgrptsdlg.h"
#include "recformwnd.h"
#include "rptsetupdlg.h"
#include "sre.h"
#include "textattrdlg.h"
#include "wrkcaldlg.h"

namespace {
enum : int16_t {
  kDefineFields = 507,
  kRptNew = 529,
  kRptSetup = 530,
  kTextAttr = 533,
  kOrgRpts = 535,
  kFileDate = 755,
  kWorkCal = 756,
  kAbout = 766,
  kOptions = 758,
};

// The report shown in a document window, or null.
cSRE *Shown_View(cIMDocWnd *aWnd) { return aWnd ? dynamic_cast<cSRE *>(aWnd->mRptView) : nullptr; }
cIMSRpt *Shown_Rpt(cIMDocWnd *aWnd) {
  cSRE *view = Shown_View(aWnd);
  return view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
}

// The modeless dialogs hold their document without owning it: they close
// first, as by Cancel.
void Close_Dialogs_Of(cIMDB *aDB) {
  RptSetup_Close_For(aDB);
  OrgRpts_Close_For(aDB);
  WrkCal_Close_For(aDB);
  RecForm_Close_Of_DB(aDB);
  for (int32_t pos = 1; pos <= aDB->DB_Get_NumRpts(); ++pos)
    if (auto *rpt = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(pos)))) TextAttr_Close_For(rpt);
}

bool Opened(const char *aWhat, const void *aWnd) {
  std::string line = std::string(aWnd ? "dialog opened: " : "dialog not opened: ") + aWhat;
  AppLog_Line(line.c_str());
  return true;
}
}  // namespace

void IMApp_Install_Dialogs() {
  FldDef_Install_UI();
  IMDB_Add_Dispose_Hook(Close_Dialogs_Of);
  IMPgE_Install();
}

bool IMApp_Do_Dialog_Cmd(int16_t aCmd) {
  if (aCmd == kAbout) return About_Show(), true;
  if (Do_AppBug_Menu(aCmd)) return true;
  if (IMPgE_Do_Cmd(aCmd)) return true;
  if (aCmd == kOptions) return Options_Show(), true;
  switch (aCmd) {
    case kDefineFields: case kRptNew: case kRptSetup: case kTextAttr: case kOrgRpts: case kFileDate: case kWorkCal:
      break;
    default:
      return false;
  }
  cIMDocWnd *front = DocWnd_Find_Front();
  cIMDB *db = front ? front->DocWnd_DB() : nullptr;
  if (!db) return true;
  cIMSRpt *rpt = Shown_Rpt(front);
  switch (aCmd) {
    case kDefineFields: return Opened("Define Fields", DefFlds_Show(db, nullptr));
    case kRptNew: return Opened("Report Setup", RptSetup_Show(db, false));
    case kRptSetup: return Opened("Report Setup", rpt ? RptSetup_Show_Front(db, rpt, false) : nullptr);
    case kTextAttr: {
      cSRE *view = Shown_View(front);
      return Opened("Text Attributes", rpt ? TextAttr_Open(rpt, 0, view->SelType) : nullptr);
    }
    case kOrgRpts: return Opened("Organize Reports", OrgRpts_Open(db));
    case kFileDate: return Opened("File Date", FileDate_Show(db));
    default: return Opened("Work Calendar", WrkCal_Open(db));
  }
}
