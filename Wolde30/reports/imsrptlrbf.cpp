// The application report's record list buffer.
#include "imsrptlrbf.h"

#include "bug.h"
#include "imdb.h"
#include "imsrptgen_int.h"

cIMSRptLRBf *IMSRptLRBf_New(cDB *aDB, uint16_t aFileID) {
  return static_cast<cIMSRptLRBf *>(SRptLRBf_New(new cIMSRptLRBf, aDB, aFileID));
}

cSRptLRBf *cIMSRpt::SRpt_New_LRBf(uint16_t aFileID) { return IMSRptLRBf_New(mDB, aFileID); }

void cIMSRptLRBf::LRBf_Before_Save() {
  LRBf_Apply_DfltVals(false, 0);
  if (!Rpt || Rpt->mBaseFileID == mBaseFileID) return;
  cRBf *own = LRBf_Get_RBf(mBaseFileID);
  cRBf *main = LRBf_Get_RBf(Rpt->mBaseFileID);
  if (!own || !own->RBf_Has_Changes() || !main || !main->mExists || main->RBf_Has_Changes()) return;
  LRBf_Set_Changed(Rpt->mBaseFileID);
  // The line's record is stored only to be recalculated with its entry: one
  // that holds nothing yet (made on the blank line) is kept, not deleted as
  // empty with the entry's link to it.
  if (!mKeepEmpty && main->RBf_Is_Empty()) mKeepEmpty = mEmptyMainKept = 1;
}

void cIMSRptLRBf::LRBf_After_Save() {
  if (mEmptyMainKept) mKeepEmpty = mEmptyMainKept = 0;
}

void cIMSRptLRBf::IMSRpt_Update_Line_Rec(cIMSRpt *aRpt) {
  cRBf *rbf = LRBf_Get_RBf(aRpt->mBaseFileID);
  if (!rbf) return;
  uint16_t onLine = aRpt->SRpt_Get_RecID(DisLNum);
  if (rbf->mDeleted) {
    if (onLine && onLine == rbf->mKeptRecID) {
      IMSRpt_Delete_Line(aRpt, DisLNum);
      aRpt->SRpt_Lines_Changed_From(DisLNum);
    }
    return;
  }
  if (!rbf->mRecID || onLine == rbf->mRecID || (!rbf->mExists && onLine)) return;
  aRpt->SRpt_Set_RecID(rbf->mRecID, DisLNum, true, RedrawRpt);
}

// The buffer's line: its record, the sums of the changed fields and the
// views' cells.
void cIMSRptLRBf::IMSRpt_LRBf_Updated(cIMSRpt *aRpt) {
  IMSRpt_Update_Line_Rec(aRpt);
  aRpt->SRpt_Update_ColSums(mAffVals, true);
  for (int32_t i = 1; i <= aRpt->SRpt_Num_SREs(); ++i)
    aRpt->SRpt_Get_SRE(i)->SRptView_Redraw_Cells(DisLNum, CellLNum, 0, 0);
  // A cell editor open on the same record elsewhere takes the stored
  // values, so that it neither shows nor stores stale ones.
  if (cRBf *r = LRBf_Get_RBf(mBaseFileID); r && r->mRecID)
    for (int32_t i = 1; i <= aRpt->SRpt_Num_SREs(); ++i)
      if (auto *v = dynamic_cast<cIMRptView *>(aRpt->SRpt_Get_SRE(i)))
        v->IMRptView_Redraw_Rec(this, mBaseFileID, r->mRecID);
}

void cIMSRptLRBf::LRBf_Update_Rpts() {
  Bug_Str_Long("cIMSRptLRBf :: LRBf_Update_Rpts - BaseFileID = ", mBaseFileID);
  cLRBf::LRBf_Update_Rpts();
  auto *rpt = dynamic_cast<cIMSRpt *>(Rpt);
  if (rpt && DisLNum >= 1 && DisLNum != NilLong) IMSRpt_LRBf_Updated(rpt);
  bool own = rpt && !(rpt->GenFlags & GenOff);
  IMDB_Set_Rpts_Dirty(mDB, own ? rpt->mRptID : 0, true);
  IMGen_VDate_Palettes();
}
