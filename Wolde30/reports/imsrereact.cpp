// A report's reactions to changes of its document (see imsrereact.h).
#include "imsrereact.h"

#include "applog.h"
#include "bug.h"
#include "dbsearch.h"
#include "imdb.h"
#include "imsrptgen.h"

namespace {

// The field's columns take its alignment; open views draw the lines again
// at once when a column's alignment changed, so none shows the old one.
void Take_FldAlign(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID) {
  bool changed = false;
  for (int32_t id = 1; aRpt->ColTbl && id <= aRpt->ColTbl->mNumLines; ++id) {
    const ColRec *c = aRpt->SRpt_Get_ColRec(uint16_t(id));
    if (!c || c->FileID != aFileID || c->FldID != aFldID) continue;
    const int16_t old = c->DataTInfo.mHAlign;
    IMSRpt_Take_FldAlign(aRpt, uint16_t(id));
    changed = changed || c->DataTInfo.mHAlign != old;
  }
  if (!changed) return;
  aRpt->SRpt_Update_SREs(0, 2);
  const int32_t v[3] = {aRpt->mRptID, aFileID, aFldID};
  AppLog_Line_Nums("report columns realigned ", 3, v);
}

}  // namespace

void IMSRpt_VDate_Fld(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, bool aTypeChanged, bool aDeleted,
                      int32_t aFlags) {
  if (!aRpt) return;
  Bug_Str_2Long("VDating: ", aFileID, aFldID);
  if (!(aFlags & 0x100) && !aDeleted) Take_FldAlign(aRpt, aFileID, aFldID);
  const int32_t search = aRpt->DBSrch ? aRpt->DBSrch->DBSearch_Num_Lines() : 0;
  const int32_t sort = aRpt->mDBSort ? aRpt->mDBSort->DBSort_Num_Lines() : 0;
  if (aRpt->DBSrch) aRpt->DBSrch->DBSearch_Fld_Changed(aFileID, aFldID, 0, aTypeChanged, aDeleted);
  if (aRpt->mDBSort) aRpt->mDBSort->DBSort_Fld_Changed(aFileID, aFldID, 0, aTypeChanged, aDeleted);
  // Lines chosen and ordered by a search or sort that lost a line no longer
  // follow them.
  const bool lost = (aRpt->DBSrch ? aRpt->DBSrch->DBSearch_Num_Lines() : 0) != search ||
                    (aRpt->mDBSort ? aRpt->mDBSort->DBSort_Num_Lines() : 0) != sort;
  if (aTypeChanged || lost) IMSRpt_Set_Dirty(aRpt, true);
}

void IMSRpt_CurDate_Changed(cIMSRpt *aRpt, bool aRecalced) {
  if (!aRpt) return;
  if (aRecalced && (aRpt->GenFlags & GenOff)) {
    cIMRptView *view = IMSRpt_Get_Open_SRE(aRpt);
    if (view && view->SRptView_Is_Open()) view->IMRptView_Inval_FileDate_Cells();
  }
  IMSRpt_Gen_IfNecessary(aRpt, 1, 2, false);
}
