// The Organize Reports dialog (see orgrptsdlg.h).
#include <windows.h>

#include "applists.h"
#include "applog.h"
#include "grbitmap.h"
#include "grshape.h"
#include "grstate.h"
#include "imdb.h"
#include "imsrpt.h"
#include "msgbox.h"
#include "objsrv.h"
#include "orgrptsdlg.h"
#include "rectpt.h"
#include "rptsetupdlg.h"
#include "str.h"
#include "tbxcalc.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {

cOrgRptsPnlCPan *gOrgrptspnlcpanWinOpen = nullptr;
constexpr int32_t kShownIcon = 10006, kBreakIcon = 10007;
constexpr int16_t kNoBreakPat = 22;

void Draw_Icon(const Rect &aCell, int32_t aIcon) {
  Gr_Pen_Normal();
  Gr_Draw_Icon(aCell, Align_HCenter | Align_VCenter, 16, aIcon);
}

// A double click on a name acts as Done once the click has been handled:
// closing the window there would take the list away under its own click.
void CALLBACK Done_Later(HWND, UINT, UINT_PTR aTimer, DWORD) {
  KillTimer(nullptr, aTimer);
  if (gOrgrptspnlcpanWinOpen) gOrgrptspnlcpanWinOpen->CPan_Edit(CtlType_Butt, OrgButt_Done);
}

int16_t OrgrptspnlcpanWin_S16(int32_t v) { return static_cast<int16_t>(v); }

// After the dialog closed: the command chosen in it, on the report chosen
// (by its ID, whichever report the document shows).
void Run_Command(cIMDB *aDB, int16_t aCommand, uint16_t aChosenID) {
  cOrgRpts org;
  org.OrgRpts_Init(aDB);
  int32_t line = aChosenID ? aDB->mRptSrv->ObjSrv_Get_Pos_Of_ID(aChosenID) : 0;
  cIMSRpt *cur = org.OrgRpts_Rpt_At(line);
  switch (aCommand) {
    case OrgButt_New: RptSetup_Open(aDB, nullptr, RptSetupPage_Layout, true); break;
    case OrgButt_Edit: RptSetup_Open(aDB, cur, RptSetupPage_Layout, true); break;
    case OrgButt_Delete:
      org.mCurLine = line;
      org.OrgRpts_Delete_Chosen();
      OrgRpts_Open(aDB);
      break;
    case OrgButt_Duplicate:
      if (cIMSRpt *copy = RptSetup_Duplicate(cur)) {
        aDB->mCurRptPos = uint16_t(aDB->DB_Get_NumRpts());
        RptSetup_Open(aDB, copy, RptSetupPage_Layout, true);
      }
      break;
    default: break;
  }
}

// The document goes: the dialog closes first, as by Cancel.
void OrgrptspnlcpanWin_Doc_Gone(void *, const void *aDB, uint32_t, int16_t) {
  OrgRpts_Close_For(static_cast<cIMDB *>(const_cast<void *>(aDB)));
}

}  // namespace

void cOrgRptsPnlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || aItemNum < OrgButt_New) return cPnlCPan::CPan_Edit(aItemType, aItemNum);
  cIMSRpt *chosen = mModel.OrgRpts_Rpt_At(mModel.mCurLine);
  if (aItemNum != OrgButt_New && !chosen) return;
  if (aItemNum == OrgButt_Delete) {
    cStr name;
    name.Str_Set(&chosen->mName);
    if (name.mLen > 255) name.Str_Delete(255, name.mLen - 1);
    // "Delete the report "^"?  This cannot be undone."
    if (Ask_Str_Res_Subst(0, DocAsk_List, 1, &name)) return;
  }
  if (!PnlCPan_Apply()) return;
  mCommand = aItemNum;
  PnlCPan_Close();
}

bool cOrgRptsPnlCPan::PnlCPan_Apply() {
  if (!PnlCPan_VDate_Alert(0)) return false;
  mApplied = 1;
  return true;
}

// The chosen report is shown when the dialog applied; a command then runs
// on it.
void cOrgRptsPnlCPan::PnlCPan_Close() {
  cIMDB *db = mModel.mDB;
  int16_t command = mCommand;
  cIMSRpt *chosen = mModel.OrgRpts_Rpt_At(mModel.mCurLine);
  uint16_t chosenID = chosen ? chosen->mRptID : 0;
  int32_t n[2] = {mApplied, command};
  AppLog_Line_Nums("organize reports closed ", 2, n);
  if (gOrgrptspnlcpanWinOpen == this) gOrgrptspnlcpanWinOpen = nullptr;
  Watch_Drop(this);
  const bool show = mApplied && chosen;
  cOrgRpts model = mModel;
  cPnlCPan::PnlCPan_Close();
  if (show) model.OrgRpts_Show_Chosen();
  if (command && db) Run_Command(db, command, chosenID);
}

bool cOrgRptsTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  return mDlg->mModel.OrgRpts_Cell_Valid(aLine, aSector) && cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cOrgRptsTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  cIMSRpt *rpt = mDlg->mModel.OrgRpts_Rpt_At(aLine);
  if (!rpt) return;
  if (aSector != OrgSect_Name) return;   // drawn (Util_Draw_Content)
  rpt->mName.Str_To_ANSI(aOut, aSize);
}

void cOrgRptsTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  cOrgRpts &m = mDlg->mModel;
  const bool again = aSector == OrgSect_Name && aLine == m.mCurLine && wClickCount >= 2;
  if (aSector == OrgSect_Menu || aSector == OrgSect_Break) m.OrgRpts_Click(aLine, aSector);
  else m.mCurLine = aLine;
  Tabl_Inval_Cells();
  if (again) SetTimer(nullptr, 0, 0, Done_Later);
}

// Up and Down choose a report as a click on its name does; the keys tick
// nothing.
bool cOrgRptsTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  if (mDlg->mModel.OrgRpts_Rpt_At(aLine)) mDlg->mModel.mCurLine = aLine;
  return true;
}

// The model moves the report; the list marks the moved report's name, the
// report Done shows and the commands act on.
bool cOrgRptsTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  cOrgRpts &m = mDlg->mModel;
  m.OrgRpts_Move(aLine, aTarget);
  if (m.OrgRpts_Rpt_At(m.mCurLine))
    Tabl_Set_Cur_Cell(TablCell_Selected, OrgSect_Name, 1, OrgrptspnlcpanWin_S16(m.mCurLine), 0, 0);
  Tabl_Inval_Cells();
  return false;
}

void cOrgRptsTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  const cOrgRpts &m = mDlg->mModel;
  const int32_t n = m.OrgRpts_Num_Lines();
  RptSetupIcon_Over_Sector(this, OrgSect_Handle, n, [](int32_t, const Rect &aCell) { RptSetupIcon_Handle(aCell); });
  RptSetupIcon_Over_Sector(this, OrgSect_Menu, n, [&m](int32_t aLine, const Rect &aCell) {
    cIMSRpt *rpt = m.OrgRpts_Rpt_At(aLine);
    if (rpt && rpt->InRptMenu) Draw_Icon(aCell, kShownIcon);
  });
  // A report out of the menu can have no break: its cell is greyed.
  RptSetupIcon_Over_Sector(this, OrgSect_Break, n, [&m](int32_t aLine, const Rect &aCell) {
    cIMSRpt *rpt = m.OrgRpts_Rpt_At(aLine);
    if (!rpt) return;
    if (rpt->InRptMenu && rpt->RptMenuBreak) return Draw_Icon(aCell, kBreakIcon);
    if (rpt->InRptMenu) return;
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Set_Pat(kNoBreakPat);
    Gr_Paint_Rect_Inset(aCell, 1, 1);
    Gr_Set_Pat(0);
  });
}

cUWnd *OrgRpts_Open(cIMDB *aDB) {
  if (!aDB || gOrgrptspnlcpanWinOpen || !CurUtil_Can_Leave()) return nullptr;
  Pnl_Init();
  auto *dlg = new cOrgRptsPnlCPan;
  auto *tabl = new cOrgRptsTabl;
  cUtil *utils[2] = {dlg, tabl};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, OrgRpts_ResID, utils, 2);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  dlg->mModel.OrgRpts_Init(aDB);
  dlg->mTabl = tabl;
  tabl->mDlg = dlg;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gOrgrptspnlcpanWinOpen = dlg;
  Watch_Add(dlg, aDB, 0, OrgrptspnlcpanWin_Doc_Gone);
  tabl->Tabl_Set_Lines(uint16_t(dlg->mModel.OrgRpts_Num_Lines()));
  if (dlg->mModel.mCurLine) tabl->Tabl_Select_Cell(OrgSect_Name, 1, OrgrptspnlcpanWin_S16(dlg->mModel.mCurLine), false);
  return w;
}

cOrgRptsPnlCPan *OrgRpts_Open_Panel() { return gOrgrptspnlcpanWinOpen; }

void OrgRpts_Close_For(cIMDB *aDB) {
  if (!gOrgrptspnlcpanWinOpen || gOrgrptspnlcpanWinOpen->mModel.mDB != aDB) return;
  cOrgRptsPnlCPan *dlg = gOrgrptspnlcpanWinOpen;
  gOrgrptspnlcpanWinOpen = nullptr;
  Watch_Drop(dlg);
  dlg->mCommand = 0;
  if (dlg->mWnd) dlg->cPnlCPan::PnlCPan_Close();
}
