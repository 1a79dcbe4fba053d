// The report's record list buffer.
#include "srptlrbf.h"

#include "db.h"
#include "dbrpt.h"
#include "rwbf.h"
#include "srpt.h"
#include "timepersum.h"

cSRptLRBf *SRptLRBf_New(cSRptLRBf *aStorage, cDB *aDB, uint16_t aFileID) {
  return static_cast<cSRptLRBf *>(LRBf_Setup(aStorage, aDB, aFileID));
}

ErrCd cSRptLRBf::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cLRBf::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Long(DisLNum);
  if (!err) err = aBuf->RWBf_Put_Long(CellLNum);
  if (!err) err = aBuf->RWBf_Put_Long(OrigDisLNum);
  return mErr = err;
}

ErrCd cSRptLRBf::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cLRBf::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Long(&DisLNum);
  if (!err) err = aBuf->RWBf_Get_Long(&CellLNum);
  if (!err) err = aBuf->RWBf_Get_Long(&OrigDisLNum);
  return mErr = err;
}

void cSRptLRBf::LRBf_New_Rec(bool aOnlyBase) {
  cLRBf::LRBf_New_Rec(aOnlyBase);
  DisLNum = CellLNum = OrigDisLNum = 0;
}

// Editing a record of another file than the report's: the report's base
// file must be in this set, and its current record is the line's.
bool cSRptLRBf::LRBf_Can_Save() {
  if (!Rpt || mBaseFileID == Rpt->mBaseFileID) return true;
  cRBf *base = LRBf_Get_RBf(Rpt->mBaseFileID);
  if (!base) return false;
  if (DisLNum >= 1) {
    uint16_t rec = Rpt->SRpt_Get_RecID(DisLNum);
    if (rec != base->mRecID) LRBf_Set_CurRec(Rpt->mBaseFileID, rec, true);
  }
  return true;
}

void cSRptLRBf::LRBf_Update_Rpts() {
  cLRBf::LRBf_Update_Rpts();
  bool ownDone = false;
  for (int32_t i = 1; mDB && i <= mDB->DB_Get_NumRpts(); ++i) {
    cSRpt *rpt = dynamic_cast<cSRpt *>(mDB->DB_Get_Rpt(mDB->DB_Get_RptID_At_Pos(i)));
    cRBf *rbf = rpt ? LRBf_Get_RBf(rpt->mBaseFileID) : nullptr;
    if (!rbf) continue;
    ownDone = ownDone || rpt == Rpt;
    uint16_t onLine = rpt->SRpt_Get_RecID(DisLNum);
    if (onLine != rbf->mRecID) {
      if (!rbf->mExists && !rbf->mDeleted && rbf->mRecID) rpt->SRpt_Set_RecID(rbf->mRecID, DisLNum, true, RedrawRpt);
      else if (rbf->mDeleted) rpt->Delete_Record(onLine, DisLNum, true, RedrawRpt);
    } else if (rbf->mDeleted && onLine) {
      rpt->Delete_Record(onLine, DisLNum, true, RedrawRpt);
    }
    for (int32_t v = 1; v <= rpt->SRpt_Num_SREs(); ++v)
      rpt->SRpt_Get_SRE(v)->SRptView_Redraw_Cells(DisLNum, CellLNum, 0, 0);
    // A stored value or span moves the time-period sums of every report.
    if (rpt->TimePerSum) rpt->TimePerSum->TimePerSum_Records_Changed();
  }
  // The buffer's own report, also when the database does not list it.
  if (Rpt && !ownDone && Rpt->TimePerSum) Rpt->TimePerSum->TimePerSum_Records_Changed();
}
