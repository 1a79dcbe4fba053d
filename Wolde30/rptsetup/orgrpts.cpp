// Organize Reports' lines, ticks, moves and Delete; see orgrpts.h.
#include "orgrpts.h"

#include "imdb.h"
#include "imsrpt.h"
#include "dbfpkg.h"
#include "objsrv.h"

namespace {
const OrgRptsWndActs *gOrgrptsWnd = nullptr;

void Show_At(cIMDB *aDB, int32_t aPos) {
  aDB->mCurRptPos = uint16_t(aPos);
  if (gOrgrptsWnd && aPos) gOrgrptsWnd->mShow(aDB, aDB->DB_Get_RptID_At_Pos(aPos));
}
}  // namespace

void OrgRpts_Install_Wnd(const OrgRptsWndActs *aActs) { gOrgrptsWnd = aActs; }

void cOrgRpts::OrgRpts_Init(cIMDB *aDB) {
  mDB = aDB;
  mCurLine = aDB && aDB->mCurRptPos <= OrgRpts_Num_Lines() ? aDB->mCurRptPos : 0;
}

int32_t cOrgRpts::OrgRpts_Num_Lines() const { return mDB ? mDB->DB_Get_NumRpts() : 0; }

cIMSRpt *cOrgRpts::OrgRpts_Rpt_At(int32_t aLine) const {
  if (!mDB || aLine < 1 || aLine > OrgRpts_Num_Lines()) return nullptr;
  return dynamic_cast<cIMSRpt *>(mDB->DB_Get_Rpt(mDB->DB_Get_RptID_At_Pos(aLine)));
}

void cOrgRpts::OrgRpts_Cell_Text(int32_t aLine, cStr *aOut) const {
  cIMSRpt *rpt = OrgRpts_Rpt_At(aLine);
  if (rpt) aOut->Str_Set(&rpt->mName);
  else aOut->Str_Clear();
}

bool cOrgRpts::OrgRpts_Cell_Valid(int32_t aLine, int16_t aSect) const {
  cIMSRpt *rpt = OrgRpts_Rpt_At(aLine);
  return rpt && (aSect != OrgSect_Break || rpt->InRptMenu);
}

bool cOrgRpts::OrgRpts_Click(int32_t aLine, int16_t aSect) {
  if (!OrgRpts_Cell_Valid(aLine, aSect)) return false;
  cIMSRpt *rpt = OrgRpts_Rpt_At(aLine);
  mCurLine = aLine;
  if (aSect == OrgSect_Menu) rpt->InRptMenu = !rpt->InRptMenu;
  else if (aSect == OrgSect_Break) rpt->RptMenuBreak = !rpt->RptMenuBreak;
  else return true;
  rpt->SRpt_Set_Changed();
  return true;
}

bool cOrgRpts::OrgRpts_Move(int32_t aFrom, int32_t aTo) {
  int32_t n = OrgRpts_Num_Lines();
  if (!OrgRpts_Rpt_At(aFrom)) return false;
  if (aTo < 1) aTo = 1;
  if (aTo > n) aTo = n;
  uint16_t cur = mDB->DB_Get_RptID_At_Pos(mDB->mCurRptPos);
  if (!mDB->mRptSrv->ObjSrv_Move_ID_To_Pos(mDB->DB_Get_RptID_At_Pos(aFrom), aTo)) return false;
  if (cur) mDB->mCurRptPos = uint16_t(mDB->mRptSrv->ObjSrv_Get_Pos_Of_ID(cur));
  mCurLine = aTo;
  return true;
}

void cOrgRpts::OrgRpts_Show_Chosen() {
  if (OrgRpts_Rpt_At(mCurLine)) Show_At(mDB, mCurLine);
}

int32_t cOrgRpts::OrgRpts_Delete_Chosen() {
  if (!OrgRpts_Rpt_At(mCurLine)) return 0;
  uint16_t id = mDB->DB_Get_RptID_At_Pos(mCurLine);
  uint16_t cur = mDB->DB_Get_RptID_At_Pos(mDB->mCurRptPos);
  int32_t pos = mCurLine;
  // no view may stay on the report once it is gone
  if (cur == id && gOrgrptsWnd) gOrgrptsWnd->mClose_Shown(mDB);
  mDB->DB_Delete_Rpt(id);
  DB_Set_Changed(mDB, true);
  int32_t n = OrgRpts_Num_Lines();
  int32_t show = n == 0 ? 0 : pos > 1 ? pos - 1 : 1;
  if (cur && cur != id) mDB->mCurRptPos = uint16_t(mDB->mRptSrv->ObjSrv_Get_Pos_Of_ID(cur));
  else Show_At(mDB, show);
  mCurLine = show;
  return show;
}
