// The context menus shown and their items run (see imctxrun.h).
#include "imctxrun.h"

#include <string>

#include "appl.h"
#include "applog.h"
#include "appllinks.h"
#include "bug.h"
#include "calchoiclst.h"
#include "colsum.h"
#include "contextmenu.h"
#include "dbfpkg.h"
#include "fld.h"
#include "hdrftrcpan.h"
#include "imctx.h"
#include "imctxspot.h"
#include "imctxwnd.h"
#include "imdb.h"
#include "imactncol.h"
#include "imbarhit.h"
#include "imdocwnd.h"
#include "impge.h"
#include "imsre.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "linkdlg.h"
#include "linklaunch.h"
#include "linkwin.h"
#include "menucmds.h"
#include "obj.h"
#include "rectpt.h"
#include "rptsetupdlg.h"
#include "te.h"
#include "srehit.h"
#include "textattrdlg.h"
#include "uapp.h"
#include "uwnd.h"

namespace {

cIMSRE *ImctxWin_Front_View() {
  cIMDocWnd *front = DocWnd_Find_Front();
  return front ? dynamic_cast<cIMSRE *>(front->mRptView) : nullptr;
}

cIMDB *ImctxWin_Front_DB() {
  cIMDocWnd *front = DocWnd_Find_Front();
  return front ? front->DocWnd_DB() : nullptr;
}

void ImctxWin_Opened(const char *aName, cUWnd *aWnd) {
  AppLog_Line((std::string(aWnd ? "context opened " : "context not opened ") + aName).c_str());
}

void Do_Cmd(int16_t aCmd) {
  if (wApp) wApp->UApp_Do_Command(0, aCmd);
}

// Report Setup on the clicked column when there is one, else on the report.
void Rpt_Setup(const IMCtxAt &aAt, cIMSRE *aView, cIMSRpt *aRpt, cIMDB *aDB) {
  uint16_t file = 0, fld = 0;
  if (aView && aAt.mCol > 0) aView->SRE_Get_Col_FileFldID(aAt.mCol, &file, &fld);
  ImctxWin_Opened("Report Setup", file ? RptSetup_Show_Col(aDB, aRpt, file, fld) : RptSetup_Show_Front(aDB, aRpt, false));
}

bool Run_Link(IMCtxAct aAct, cLink *aLink) {
  if (!aLink) return false;
  switch (aAct) {
    case IMCtxAct_LinkLaunch: Link_Launch(aLink, false); return false;
    case IMCtxAct_LinkEdit: return Link_Edit(aLink, false);
    case IMCtxAct_LinkCopy: Link_Copy_Path(aLink); return false;
    default: Link_Save_URLFile(aLink); return false;
  }
}

// The record of the clicked line leaves the document, not only the report;
// a form showing it closes first, as Delete Record closes it.
bool Delete_Line(const IMCtxAt &aAt, cIMSRE *aView, cIMSRpt *aRpt, cIMDB *aDB) {
  if (aAt.mLine < 1 || aAt.mLine > aRpt->SRpt_Get_NumLines() || !aRpt->SRpt_Get_RecID(aAt.mLine)) return false;
  if (auto *w = dynamic_cast<cIMDocWnd *>(aView->mWnd)) DocWnd_Close_FormView(w, true);
  aView->IMRptView_Leave(0);
  if (IMSRpt_Delete_Rec_Lines(aRpt, aView, {aAt.mLine}) > 0) DB_Set_Changed(aDB, true);
  return true;
}

// The actions on the front report; false when it has none to act on.
bool Run_Rpt(const IMCtxItem &aItem, const IMCtxAt &aAt) {
  cIMSRE *view = aAt.mView ? aAt.mView : ImctxWin_Front_View();
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  cIMDB *db = ImctxWin_Front_DB();
  if (!rpt || !db) return false;
  switch (aItem.mAct) {
    case IMCtxAct_RptSetup: Rpt_Setup(aAt, view, rpt, db); return true;
    case IMCtxAct_RptGraph: ImctxWin_Opened("Report Setup", RptSetup_Show_Graph(db, rpt)); return true;
    case IMCtxAct_SetupBar:
      if (aAt.mBar <= 0) return false;
      ImctxWin_Opened("Report Setup", RptSetup_Show_Bar(db, rpt, aAt.mBar));
      return true;
    case IMCtxAct_TextAttr: ImctxWin_Opened("Text Attributes", TextAttr_Open(rpt, aItem.mArg, view->SelType)); return true;
    case IMCtxAct_Hide: IMSRpt_Hide_Sel_Cols(rpt, view, true); return true;
    case IMCtxAct_DeleteLine: return Delete_Line(aAt, view, rpt, db);
    case IMCtxAct_DefineCalc: IMSRE_Define_SelFld_Calc(view); return true;
    default: return false;
  }
}

// The calendar under the text being edited, whose chosen date replaces it;
// a cell that may not be typed into says why and opens nothing.
bool Calendar() {
  cUtil *u = CurUtil;
  auto *wnd = u ? dynamic_cast<cUWnd *>(u->mWnd) : nullptr;
  if (!u || !u->mTE || !wnd) return false;
  if (IMApp_Cell_Refused()) return true;
  ImctxWin_Opened("Calendar", Cal_Open(u->mTE, true, wnd, u->mTE->mView) ? wnd : nullptr);
  return true;
}

bool Run(int16_t aMenu, int16_t aItem, const IMCtxAt &aAt) {
  const IMCtxItem it = IMCtx_Item(aMenu, aItem);
  bool took = true, result = false;
  switch (it.mAct) {
    case IMCtxAct_Cmd: Do_Cmd(it.mArg); break;
    case IMCtxAct_Paste: Do_Cmd(MenuCmd_Edit_Paste); break;
    case IMCtxAct_HdrFtr: HdrFtr_Show(); break;
    case IMCtxAct_Zoom:
      if (cIMPgE *pge = Print_Get_PgE()) pge->PgView_Zoom(aAt.mPt, it.mArg);
      else took = false;
      break;
    case IMCtxAct_EditField: Do_Cmd(MenuCmd_File_FieldSetup); break;
    case IMCtxAct_Help: Help_Show_Topic(it.mArg); break;
    case IMCtxAct_LinkLaunch: case IMCtxAct_LinkEdit: case IMCtxAct_LinkCopy: case IMCtxAct_LinkShortcut:
      took = aAt.mLink != nullptr;
      // An edit would be refused when stored: the user hears why before typing it.
      if (it.mAct == IMCtxAct_LinkEdit && aAt.mView && !aAt.mView->IMSRE_Can_Edit_Cell(aAt.mCol, true)) break;
      if (it.mAct == IMCtxAct_LinkEdit && aAt.mLinkFld && !IMDB_Can_Edit_Fld(aAt.mDB, aAt.mLinkFld, true)) break;
      result = Run_Link(it.mAct, aAt.mLink);
      break;
    case IMCtxAct_Calendar: took = Calendar(); break;
    case IMCtxAct_Done: case IMCtxAct_ListSort: case IMCtxAct_DocHelp:
      took = aAt.mOwn && aAt.mOwn(aAt.mOwnCtx, it.mAct, it.mArg);
      break;
    case IMCtxAct_RptSetup: case IMCtxAct_RptGraph: case IMCtxAct_SetupBar: case IMCtxAct_TextAttr:
    case IMCtxAct_Hide: case IMCtxAct_DeleteLine: case IMCtxAct_DefineCalc:
      took = Run_Rpt(it, aAt);
      break;
    default: took = false; break;
  }
  if (!took) Bug_Str_Long("Hit: ", aItem);
  return result;
}

int16_t ImctxWin_Track(int16_t aMenu) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(uint16_t(aMenu), 0);
  int32_t shown[1] = {aMenu};
  AppLog_Line_Nums("context menu shown ", 1, shown);
  const int16_t item = menu.ContextMenu_Track(nullptr, nullptr);
  int32_t v[2] = {aMenu, item < 0 ? 0 : item};
  AppLog_Line_Nums("context menu ", 2, v);
  return item < 0 ? 0 : item;
}

bool ImctxWin_Show(int16_t aMenu, const IMCtxAt &aAt) {
  if (CurUtil && !CurUtil->Util_Can_Leave()) return false;
  const int16_t item = ImctxWin_Track(aMenu);
  if (item <= 0) {
    Bug_Str_Long("Hit: ", item);
    return false;
  }
  return Run(aMenu, item, aAt);
}

void ImctxWin_HdrFtr_Show() {
  cIMSRE *view = ImctxWin_Front_View();
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt) return;
  // A form printed in the report's place has no header or footer.
  if (rpt->FormShown) {
    AppLog_Line("header/footer refused: a form is shown");
    return;
  }
  ImctxWin_Opened("Header/Footer", HdrFtrDlg_Open(rpt, nullptr));
}

// The clicked column's field: whether it is a calculation and whether a
// hyperlink of the base file.
void Col_Field(cIMSRE *aView, int32_t aCol, IMCtxSpot *aSpot) {
  if (aCol <= 0) return;
  uint16_t file = 0, fldID = 0;
  aView->SRE_Get_Col_FileFldID(aCol, &file, &fldID);
  cIMSRpt *rpt = aView->IMSRE_Rpt();
  cFld *fld = file && rpt && rpt->mDB ? rpt->mDB->DB_Get_Fld(file, fldID) : nullptr;
  aSpot->mCalcFld = fld && fld->mFldType == FldType_Calculation;
  aSpot->mLinkFld = aView->IMSRE_Link_Fld(aCol, &file, &fldID) != nullptr;
}

// The column summary under the point (the summaries' own hit test, its
// cell part): its view column, 0 when there is none.
int32_t Summary_Col(cIMSRE *aView, cIMSRpt *aRpt, Pt aPt) {
  if (!aRpt || !aRpt->SRpt_Shows_ColSums() || !aRpt->ColSum) return 0;
  uint16_t id = 0;
  int16_t part = 0;
  int32_t cursor = 0;
  if (!aRpt->ColSum->ColSum_Hit_Test(*aView, aPt, true, &id, &part, &cursor) || part != 1) return 0;
  const int32_t col = aRpt->SRpt_Get_ViewColNum(aRpt->SRpt_Get_ColPos(id));
  return col > 0 ? col : 0;
}

bool ImctxWin_SRE_Click(cIMSRE *aView, Pt aPt) {
  if (!aView) return false;
  if (CurUtil && CurUtil != aView && !CurUtil->Util_Can_Leave()) return true;
  cIMSRpt *rpt = aView->IMSRE_Rpt();
  IMCtxSpot spot;
  spot.mGenOff = rpt && (rpt->GenFlags & GenOff) != 0;
  Rect title;
  aView->IMSRE_Get_Title_Rect(&title);
  spot.mInHeader = Pt_In_Rect(aPt, title);
  spot.mInContent = Pt_In_Rect(aPt, aView->mRect);
  const int32_t sumCol = Summary_Col(aView, rpt, aPt);
  spot.mOnSummary = sumCol > 0;
  ActnHitRec actn{};
  int32_t cursor = 0;
  const ActnEvent context{0, true, 1};
  if (aView->IMSRE_ActnCol_Active() && aView->ActnCol->ActnCol_Hit_Test(aPt, context, &actn, &cursor)) {
    spot.mOnActnCell = actn.Kind == ActnHit_Cell;
    spot.mOnActnHdg = actn.Kind == ActnHit_THdg || actn.Kind == ActnHit_THdg_Edge;
  }
  HitRec rec{};
  const bool taken = spot.mOnSummary || spot.mOnActnCell || spot.mOnActnHdg;
  if (!taken && aView->SRE_Hit_Test(aPt, 2, 0, true, &rec, &cursor))
    spot.mHitKind = rec.Type;
  IMCtxAt at;
  at.mView = aView;
  at.mPt = aPt;
  // The summary's Report Setup opens on its column.
  if (spot.mOnSummary) at.mCol = sumCol;
  // A bar's Setup Bar... opens on the report's current definition.
  if (spot.mHitKind == Hit_Bar) {
    spot.mOnBar = IMSRE_Bar_Hit_Of(rec).OnBar != 0;
    int32_t def = 0;
    if (IMSRpt_Get_CurBarDef(rpt, &def)) at.mBar = def;
  }
  // The handle's line is selected, as a press on its Select handle does.
  if (spot.mOnActnCell) {
    at.mLine = actn.Line;
    aView->ActnCol->ActnCol_Click(aPt, context);
  }
  const int16_t kind = spot.mHitKind;
  if (kind == Hit_Col_Title || kind == Hit_Text_Cell || kind == Hit_Hot_Cell || kind == Hit_Cell) {
    at.mLine = kind == Hit_Col_Title ? 0 : rec.Num1;
    at.mCol = rec.Num2;
    Col_Field(aView, at.mCol, &spot);
    // The click selects what the menu then acts on: the record line for
    // the record menu, else the cell or column. A hot cell's click would
    // follow it, so that one is left as it is.
    if (kind == Hit_Cell) aView->ActnHost_Track_Lines(aPt, at.mLine);
    else if (kind != Hit_Hot_Cell) aView->SRE_Do_Click(aPt, rec);
  }
  const char *trace = nullptr;
  const int16_t menu = IMCtx_SRE_Menu(spot, &trace);
  if (trace) {
    AppLog_Line(trace);
    Bug_Str_Long(trace, 0);
  }
  if (!menu) return spot.mInContent;
  if (menu == IMCtx_HyperLink) {
    at.mLink = aView->IMSRE_Cell_Link(at.mLine, at.mCol);
    if (ImctxWin_Show(menu, at)) {
      AppLog_Line("context link edited");
      aView->IMSRE_Store_Cell_Link(at.mLine, at.mCol, at.mLink);
    }
    Disp_Obj(at.mLink);
    return true;
  }
  ImctxWin_Show(menu, at);
  return true;
}

}  // namespace

void IMCtx_Install_Windows() {
  static const IMCtxRunHooks hooks = {ImctxWin_Show, ImctxWin_Track, ImctxWin_SRE_Click, ImctxWin_HdrFtr_Show};
  IMCtx_Install_Run(&hooks);
}
