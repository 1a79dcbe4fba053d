// The program's Organize Forms panel (orgformsdlg.h).
#include "orgformsdlg.h"

#include <windows.h>

#include "applists.h"
#include "applog.h"
#include "formmgr.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "imsrpt.h"
#include "msgbox.h"
#include "sre.h"
#include "str.h"
#include "uwnd.h"

namespace {

cIMDocWnd *Wnd_Of(cFormMgr *aMgr) { return aMgr ? DocWnd_Of_DB(aMgr->DB) : nullptr; }

cIMSRpt *OrgformsdlgWin_Shown_Rpt(cIMDocWnd *aWnd) {
  auto *view = aWnd ? dynamic_cast<cSRE *>(aWnd->mRptView) : nullptr;
  return view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
}

bool Shows(cIMDocWnd *aWnd, uint32_t aFormID) {
  cIMSRpt *rpt = OrgformsdlgWin_Shown_Rpt(aWnd);
  return rpt && rpt->FormShown && uint32_t(rpt->FormID) == aFormID && aWnd->mFormView;
}

void OrgformsdlgWin_Log_Nums(const char *aHead, int32_t a, int32_t b) {
  int32_t v[2] = {a, b};
  AppLog_Line_Nums(aHead, 2, v);
}

// Asks, then deletes the form at aPos; a document window showing it shows
// the form that takes its place in the list, or the report when none is left.
void Delete_Form(cFormMgr *aMgr, cIMDocWnd *aWnd, int32_t aPos) {
  cStr name;
  aMgr->FormMgr_Get_Name_At_Pos(aPos, &name);
  if (name.mLen > 255) name.Str_Delete(255, name.mLen - 1);
  if (Ask_Str_Res_Subst(0, Form_Delete_Ask, 1, &name)) return;
  const int32_t n = aMgr->FormMgr_Get_NumForms();
  const int32_t next = aPos < n ? aPos + 1 : aPos - 1;
  if (Shows(aWnd, aMgr->FormMgr_Get_FormID(aPos))) {
    const bool gone = next >= 1 ? DocWnd_Show_FormView(aWnd, int32_t(aMgr->FormMgr_Get_FormID(next)), 0)
                                : DocWnd_Close_FormView(aWnd, true);
    // A form whose entry was refused stays shown, so it is not deleted.
    if (!gone) return;
  }
  aMgr->FormMgr_Delete_At_Pos(aPos);
  OrgformsdlgWin_Log_Nums("organize forms deleted ", aPos, aMgr->FormMgr_Get_NumForms());
}

}  // namespace

// The question is asked with the dialog closed (a message box over a
// modeless window would leave the window hidden); the dialog then comes
// back with the line after the deleted one chosen, or the one before when
// the last went, and the document window follows to that form.
void cIMOrgFormsPnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  const int32_t pos = OrgForms_Get_Pos();
  cIMDocWnd *w = Wnd_Of(FormMgr);
  if (aItemType == CtlType_Butt && aItemNum == OrgFormsButt_Delete && pos && List) {
    if (!CurUtil_Can_Leave()) return;
    cFormMgr *mgr = FormMgr;
    cIMDB *db = IMDB_Of(mgr->DB);
    PnlCPan_Close();   // this panel is gone after this
    Delete_Form(mgr, w, pos);
    if (cUWnd *again = OrgForms_Open(db); again && OrgForms_Open_Panel()) {
      const int32_t left = mgr->FormMgr_Get_NumForms();
      OrgForms_Open_Panel()->List->OrgFormsTabl_Refresh(true, pos <= left ? pos : left);
      OrgForms_Open_Panel()->OrgForms_Enable_Buttons();
    }
    return;
  }
  if (aItemType == CtlType_Butt && aItemNum == OrgFormsButt_Setup && pos) {
    const uint32_t id = OrgForms_Get_FormID();
    if (w && !Shows(w, id) && !DocWnd_Show_FormView(w, int32_t(id), 0)) return;
    cPnlCPan::PnlCPan_Close();
    if (w) DocWnd_Open_FormEditor(w);
    return;
  }
  cOrgFormsPnlCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_Butt && aItemNum >= OrgFormsButt_New)
    OrgformsdlgWin_Log_Nums("organize forms ", aItemNum, FormMgr ? FormMgr->FormMgr_Get_NumForms() : 0);
}

void cIMOrgFormsPnl::PnlCPan_Close() {
  AppLog_Line("organize forms closed");
  cOrgFormsPnlCPan::PnlCPan_Close();
}

bool cIMOrgFormsPnl::PnlCPan_Apply() {
  AppLog_Line("organize forms applied");
  if (!cOrgFormsPnlCPan::PnlCPan_Apply()) return false;
  const uint32_t id = OrgForms_Get_FormID();
  cIMDocWnd *w = Wnd_Of(FormMgr);
  return !id || !w || Shows(w, id) || DocWnd_Show_FormView(w, int32_t(id), 0);
}

// The log tells where the list's cells and the panel lie on the screen,
// so that a test reaches them as a user would.
static void Log_Places(cUWnd *aWnd, cOrgFormsPnlCPan *aPanel) {
  POINT o{0, 0};
  ClientToScreen(aWnd->mHWnd, &o);
  OrgformsdlgWin_Log_Nums("organize forms at ", o.x, o.y);
  for (int16_t line = 1; aPanel->List && line <= 4; ++line) {
    for (int16_t sector = OrgFormsSect_Handle; sector <= OrgFormsSect_Name; ++sector) {
      const Rect r = aPanel->List->Tabl_Get_Cell_Rect(sector, 1, line, false);
      int32_t v[4] = {sector, line, o.x + (r.left + r.right) / 2, o.y + (r.top + r.bottom) / 2};
      AppLog_Line_Nums("organize forms cell ", 4, v);
    }
  }
}

cUWnd *OrgForms_Open(cIMDB *aDB) {
  auto *mgr = aDB ? dynamic_cast<cFormMgr *>(aDB->mFormMgr) : nullptr;
  auto *panel = new cIMOrgFormsPnl;
  cUWnd *w = OrgForms_Show(panel, mgr);
  AppLog_Line(w ? "dialog opened: Organize Forms" : "dialog not opened: Organize Forms");
  if (w) Log_Places(w, panel);
  return w;
}
