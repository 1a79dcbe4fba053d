// The about box's window and the application's debug menu (see aboutwnd.h).
#include "aboutwnd.h"

#include <windows.h>

#include <string>

#include "aboutbug.h"
#include "aboutcpan.h"
#include "applog.h"
#include "bug.h"
#include "bugmonwnd.h"
#include "dbbugmenu_win.h"
#include "fontmap.h"
#include "formmgr.h"
#include "formview.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imformedit_win.h"
#include "imsrpt.h"
#include "libbugmenu_win.h"
#include "menumgr.h"
#include "msgloop.h"
#include "qorform.h"
#include "qorformedit.h"
#include "cpan.h"
#include "sre.h"
#include "srebugmenu.h"
#include "str.h"

namespace {
bool gMenuInstalled = false;

cAboutCPan *Panel_Of(cUWnd *aWnd) { return dynamic_cast<cAboutCPan *>(aWnd->UWnd_Find_Util(About_ResID)); }

// The trace lines of the debug mode go to the program's log as well as to
// the trace window.
void Trace_To_Log(const char *aLine) {
  std::string s = std::string("trace ") + aLine;
  AppLog_Line(s.c_str());
}

cIMSRpt *AboutwndWin_Front_Rpt() {
  cIMDocWnd *w = DocWnd_Find_Front();
  auto *view = w ? dynamic_cast<cSRE *>(w->mRptView) : nullptr;
  return view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
}

// The form of the front document's form view, or else of its form editor.
cQorForm *Front_Form(bool aViewOnly) {
  cIMDocWnd *w = DocWnd_Find_Front();
  if (auto *view = w ? dynamic_cast<cFormView *>(w->mFormView) : nullptr; view && view->Form) return view->Form;
  if (aViewOnly) return nullptr;
  cIMFormEdit *ed = IMFormEdit_Find_Shown();
  return ed ? ed->FormEdit_Form() : nullptr;
}

void Forms_BugMenu(int16_t aCmd) {
  cQorForm *form = Front_Form(aCmd == AppBugCmd_FormMgr);
  if (!form) return;
  if (aCmd == AppBugCmd_FrontForm) form->QorForm_Dump();
  else if (aCmd == AppBugCmd_FormFontMap && form->mFontMap) form->mFontMap->FontMap_Dump("Front Form FontMap");
  else if (aCmd == AppBugCmd_FormMgr && form->mFormMgr) form->mFormMgr->FormMgr_Dump();
}
}  // namespace

void cAboutWnd::Wnd_Do_Char() {
  cAboutCPan *p = Panel_Of(this);
  if (!p) return;
  AboutKeys_Char(&p->mKeys, char(wKeyCode));
  int32_t pos = p->mKeys.mKeyPos;
  AppLog_Line_Nums("about key ", 1, &pos);
}

bool cAboutWnd::Wnd_Do_KeyDown() {
  cUWnd::Wnd_Do_KeyDown();
  cAboutCPan *p = Panel_Of(this);
  if (!p) return false;
  switch (wKeyCode) {
    case VK_RETURN: case VK_ESCAPE: p->AboutCPan_Close(); return true;
    case VK_UP: p->AboutCPan_Scroll(-1); break;
    case VK_DOWN: p->AboutCPan_Scroll(1); break;
    default: return false;
  }
  int32_t first = p->mList.mFirstLine;
  AppLog_Line_Nums("about first line ", 1, &first);
  return true;
}

void About_Show() {
  Pnl_Init();
  auto *panel = new cAboutCPan;
  cUtil *utils[1] = {panel};
  auto *w = static_cast<cAboutWnd *>(UWnd_Create_Res_Whole(new cAboutWnd, About_ResID, utils, 1));
  if (!w) {
    AppLog_Line("about box not built");
    return;
  }
  Wnd_Create(w);
  if (!w->mHWnd) return;
  // Where a user's clicks land, for the tests that click.
  const Rect icon = w->Wnd_Local_To_Screen_Rect(panel->mItems.Item_Rect(CtlType_User, 1));
  const Rect list = w->Wnd_Local_To_Screen_Rect(panel->mList.mListRect);
  int32_t n[8] = {icon.left, icon.top, icon.right, icon.bottom, list.left, list.top, list.right, list.bottom};
  AppLog_Line_Nums("about shown ", 8, n);
}

void IMApp_BugMode_On() {
  AppBug_Install_Menu();
  BugMon_Set_Echo(Trace_To_Log);
  BugMon_Open(nullptr);
  LibBug_Win_Install();
  DBBug_Win_Install();
  SRpt_Add_BugMenu();
  // Documents saved from now on are stamped with today's date.
  DocHdr hdr;
  IMApp_Set_DocHdr_Dflts(&hdr);
  DocHdr_Set_Program(&hdr);
  AppLog_Line("debug mode on");
}

bool Do_RptBug_Menu(int16_t aCmd) {
  if (!SRpt_BugMenu_Added() || aCmd < SRptBugCmd_First || aCmd > SREBugCmd_Last) return false;
  auto *view = dynamic_cast<cSRE *>(CurUtil);
  if (!view) {
    cIMDocWnd *w = DocWnd_Find_Front();
    view = w ? dynamic_cast<cSRE *>(w->mRptView) : nullptr;
  }
  if (!Do_SRpt_SRE_BugMenu(aCmd, view, NilShort)) Bug_Str("No report view to dump");
  return true;
}

void AppBug_Install_Menu() {
  if (gMenuInstalled) return;
  gMenuInstalled = true;
  MenuMgr_Append_TopMenu(AppMenuID_Bug, true);
  AppLog_Line("debug menu installed");
}

bool Do_AppBug_Menu(int16_t aCmd) {
  if (!gMenuInstalled || aCmd < AppBugCmd_First || aCmd > AppBugCmd_Last) return false;
  cIMSRpt *rpt = AboutwndWin_Front_Rpt();
  if (aCmd <= AppBugCmd_MainLast) AppBug_Main_Cmd(aCmd, rpt);
  else if (aCmd <= AppBugCmd_DBSort) AppBug_IMSRpt_Cmd(aCmd, rpt);
  else Forms_BugMenu(aCmd);
  return true;
}
