// The dialogs' menu commands on the front document (see appldlgs.h).
#include "appldlgs.h"

#include <string>

#include "aboutwnd.h"
#include "applimpexp.h"
#include "appllinks.h"
#include "applog.h"
#include "dbbugmenu.h"
#include "deffldscpan.h"
#include "flddefcpan.h"
#include "findrepcpan.h"
#include "findrephost.h"
#include "imdb.h"
#include "imctxrun.h"
#include "imdocview.h"
#include "imdocwnd.h"
#include "imformview.h"
#include "imgrphconv.h"
#include "impaltabs.h"
#include "impge.h"
#include "impgeform.h"
#include "impgerpt.h"
#include "impgetabpnl.h"
#include "imspellchk.h"
#include "imsre.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "libbugmenu.h"
#include "menucmds.h"
#include "objprops_win.h"
#include "optionsdlg.h"
#include "orgrptsdlg.h"
#include "recformwnd.h"
#include "rptsetupdlg.h"
#include "sre.h"
#include "textattrdlg.h"
#include "uwnd.h"
#include "wrkcaldlg.h"

namespace {

// The report shown in a document window, or null.
cSRE *Shown_View(cIMDocWnd *aWnd) { return aWnd ? dynamic_cast<cSRE *>(aWnd->mRptView) : nullptr; }
cIMSRpt *AppldlgsWin_Shown_Rpt(cIMDocWnd *aWnd) {
  cSRE *view = Shown_View(aWnd);
  return view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
}

// Report Setup's way to show a report: in its document's window.
void Show_Rpt_In_Window(cIMSRpt *aRpt) {
  if (cIMDocWnd *w = DocWnd_Of_DB(aRpt->mDB)) DocWnd_Show_Rpt(w, aRpt->mRptID);
}

// Organize Reports' way to show a report, and to close the view of the
// shown one before it is deleted.
void Show_Rpt_Of(cIMDB *aDB, uint16_t aRptID) {
  if (cIMDocWnd *w = DocWnd_Of_DB(aDB)) DocWnd_Show_Rpt(w, aRptID);
}
void Close_Shown_Rpt(cIMDB *aDB) {
  if (cIMDocWnd *w = DocWnd_Of_DB(aDB)) DocWnd_Close_Rpt(w);
}
const OrgRptsWndActs kOrgRptsWnd{Show_Rpt_Of, Close_Shown_Rpt};

// Duplicate: the shown report copied, shown, and Report Setup on the copy.
cUWnd *Do_Duplicate_Rpt(cIMDB *aDB, cIMSRpt *aRpt) {
  cIMSRpt *copy = aRpt && CurUtil_Can_Leave() ? RptSetup_Duplicate(aRpt) : nullptr;
  if (!copy) return nullptr;
  UniChar name[256];
  copy->mName.Str_Copy_To_Wide(name, 255, true);
  AppLog_Line_W("report duplicated: ", name);
  return RptSetup_Show_Front(aDB, copy, false);
}

// A form view shown in the window draws its objects again: their values
// are formatted as they are drawn, and an object whose field was deleted
// shows nothing.
void Redraw_FormView_Flds(cIMDocWnd *aWnd) {
  if (auto *view = dynamic_cast<cIMFormView *>(aWnd->mFormView)) view->IMFormView_Flds_Changed();
}

// After a field of a document changed (Define Fields, Field Setup, its
// reports window): its window shows the current report again, generated
// anew, and its views are drawn anew. A column added or taken away, or a
// field's values shown or computed otherwise, may give the lines other
// heights, the sums other values and the lines another order: the report
// shown follows at once, the others when they are next shown.
void Refresh_DocWnd(void *, cDB *aDB) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  if (!w) return;
  DocWnd_Show_Cur_Rpt(w);
  cIMSRpt *rpt = AppldlgsWin_Shown_Rpt(w);
  IMDB_Set_Rpts_Dirty(aDB, rpt ? rpt->mRptID : 0, true);
  if (rpt) IMSRpt_Set_Dirty(rpt, true);
  if (rpt) IMSRpt_Gen_IfNecessary(rpt, 1, 2, false);
  // A renamed field's heading may wrap otherwise: the view is laid out
  // and drawn again, not only regenerated.
  if (cSRE *view = Shown_View(w)) view->SRE_Layout(true, true);
  Redraw_FormView_Flds(w);
  RecForm_Redraw_Of_DB(aDB);
  ObjProps_Flds_Changed(aDB);
  AppLog_Line(rpt ? "document refreshed after a field change: report" : "document refreshed after a field change");
}

bool AppldlgsWin_Opened(const char *aWhat, const void *aWnd) {
  std::string line = std::string(aWnd ? "dialog opened: " : "dialog not opened: ") + aWhat;
  AppLog_Line(line.c_str());
  return true;
}
// The dialog's search, on the report its document shows when it closes.
void Run_FindRep(cDB *aDB, bool aReplaceAll) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  if (!w || !w->mRptView || w->mFormView) return;
  Wnd_Update_All();
  if (aReplaceAll) FindRep_Cmd_Replace_All(w->mRptView);
  else FindRep_Cmd_Find_Next(w->mRptView);
  AppLog_Line("find/replace ran");
}

// A report in front opens the window on its selected column's field.
bool Do_Define_Fields(cIMDocWnd *aFront, cIMDB *aDB) {
  if (aFront->mRptView && !aFront->mFormView && !aFront->mFormEditor && !aFront->mOverlay)
    return AppldlgsWin_Opened("Define Fields", IMSRE_Define_SelFld(aFront->mRptView) ? aFront : nullptr);
  return AppldlgsWin_Opened("Define Fields", DefFlds_Show(aDB, nullptr));
}

// Find/Replace, Find Again, Replace and Replace/Find Again on the front
// document's report.
bool Do_FindReplace(int16_t aCmd) {
  if (aCmd < MenuCmd_Edit_FindReplace || aCmd > MenuCmd_Edit_ReplaceFind) return false;
  cIMDocWnd *front = DocWnd_Find_Front();
  cUtil *view = front ? front->mRptView : nullptr;
  if (!view) return true;
  if (aCmd == MenuCmd_Edit_FindReplace) {
    cIMSRpt *rpt = AppldlgsWin_Shown_Rpt(front);
    bool genOn = rpt && !(rpt->GenFlags & GenOff);
    return AppldlgsWin_Opened("Find/Replace", FindRep_Show_Dialog(front->DocWnd_DB(), genOn, Run_FindRep));
  }
  if (aCmd == MenuCmd_Edit_FindAgain) FindRep_Cmd_Find_Next(view);
  else FindRep_Cmd_Replace(view, aCmd == MenuCmd_Edit_ReplaceFind);
  AppLog_Line(aCmd == MenuCmd_Edit_FindAgain ? "find again"
              : aCmd == MenuCmd_Edit_Replace ? "replace"
                                             : "replace and find again");
  return true;
}
}  // namespace

namespace {
// The steps page of a document without a report: its step buttons run the
// menu's Define Fields and Report > New on the front document.
void Step_Define_Fields() { IMApp_Do_Dialog_Cmd(MenuCmd_File_DefineFields); }
void Step_New_Report() { IMApp_Do_Dialog_Cmd(MenuCmd_Report_New); }
const DocViewActs kStepActs{Step_Define_Fields, Step_New_Report};

}  // namespace

void IMApp_Install_Dialogs() {
  DocView_Install_Acts(&kStepActs);
  FldDef_Install_UI(Refresh_DocWnd);
  RptSetup_Install_Show(Show_Rpt_In_Window);
  OrgRpts_Install_Wnd(&kOrgRptsWnd);
  IMPgE_Install();
  PalTab_Install_Preview(PalTabPreviewHooks{PgETab_Preview_State, PgETab_New_Tab});
  IMGrphConv_Install_Preview(IMGrphConvPreviewHooks{IMPgE_Shown_Page});
  IMFormView_Install_Print(IMFormViewPrintHooks{IMPgE_Print_Form_Metafiles});
}

bool IMApp_Do_Dialog_Cmd(int16_t aCmd) {
  // A form shown takes Print first; the preview's commands come after it.
  if (IMForm_Do_Cmd(aCmd)) return true;
  if (aCmd == MenuCmd_Help_About) return About_Show(), true;
  if (Do_AppBug_Menu(aCmd)) return true;
  if (Do_Lib_BugMenu(aCmd)) return true;
  if (Do_RptBug_Menu(aCmd)) return true;
  if (Do_DB_BugMenu(aCmd)) return true;
  if (IMPgE_Do_Cmd(aCmd)) return true;
  if (aCmd == MenuCmd_Tools_Options) return Options_Show(), true;
  if (Do_FindReplace(aCmd)) return true;
  if (aCmd == MenuCmd_Report_HdrFtr) return HdrFtr_Show(), true;
  if (aCmd == MenuCmd_Tools_Spelling) return IMSpell_Cmd(), true;
  if (Do_ImpExp_Cmd(aCmd)) return true;
  if (IMApp_Do_Link_Cmd(aCmd)) return true;   // Help's tutorial files and web pages
  if (Do_Help(aCmd)) return true;
  switch (aCmd) {
    case MenuCmd_File_DefineFields:
    case MenuCmd_Report_New:
    case MenuCmd_Report_Setup:
    case MenuCmd_Report_Duplicate:
    case MenuCmd_Report_TextAttr:
    case MenuCmd_Report_Organize:
    case MenuCmd_Tools_FileDate:
    case MenuCmd_Tools_Calendar: break;
    default:
      return false;
  }
  cIMDocWnd *front = DocWnd_Find_Front();
  cIMDB *db = front ? front->DocWnd_DB() : nullptr;
  if (!db) return true;
  cIMSRpt *rpt = AppldlgsWin_Shown_Rpt(front);
  switch (aCmd) {
    case MenuCmd_File_DefineFields: return Do_Define_Fields(front, db);
    case MenuCmd_Report_New: return AppldlgsWin_Opened("Report Setup", RptSetup_Show(db, false));
    case MenuCmd_Report_Setup:
      return AppldlgsWin_Opened("Report Setup", rpt ? RptSetup_Show_Front(db, rpt, false) : nullptr);
    case MenuCmd_Report_Duplicate: return AppldlgsWin_Opened("Report Setup", Do_Duplicate_Rpt(db, rpt));
    case MenuCmd_Report_TextAttr: {
      cSRE *view = Shown_View(front);
      return AppldlgsWin_Opened("Text Attributes", rpt ? TextAttr_Open(rpt, 0, view->SelType) : nullptr);
    }
    case MenuCmd_Report_Organize: return AppldlgsWin_Opened("Organize Reports", OrgRpts_Open(db));
    case MenuCmd_Tools_FileDate: return AppldlgsWin_Opened("File Date", FileDate_Show(db));
    default: return AppldlgsWin_Opened("Work Calendar", WrkCal_Open(db));
  }
}
