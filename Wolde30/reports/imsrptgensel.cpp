// The selection kept across a generation: by the records its lines show,
// so that it follows them to wherever the generation puts them.
#include "bug.h"
#include "imsrptgen.h"

void cIMSelSave::Obj_Dispose() {
  Disp_Obj(mRecIDs);
  mRecIDs = nullptr;
  cObj::Obj_Dispose();
}

namespace {

void Keep_RecID(cIMSelSave *aSave, uint16_t aRecID) {
  if (aSave->mRecIDs) aSave->mRecIDs->VLT_Insert_Line(aSave->mRecIDs->mNumLines + 1, &aRecID);
}

void Save_Lines(cIMSelSave *aSave) {
  int32_t lastLine = 0;
  for (int32_t i = aSave->mView->IMRptView_Num_Sel(); i >= 1; --i) {
    int32_t line = 0, col = 0;
    if (!aSave->mView->IMRptView_Get_Sel(i, &line, &col) || line == lastLine) continue;
    lastLine = line;
    Keep_RecID(aSave, aSave->mRpt->SRpt_Get_RecID(line));
  }
}

void Restore_Lines(cIMSelSave *aSave, int32_t *aFound) {
  cIMRptView *v = aSave->mView;
  for (int32_t i = aSave->mRecIDs->mNumLines; i >= 1; --i) {
    uint16_t rec = 0;
    aSave->mRecIDs->VLT_Get_Line(i, &rec);
    int32_t line = IMSRpt_Get_RecDisLNum(aSave->mRpt, rec, 1);
    if (line == NilLong || line <= 0) continue;
    v->IMRptView_Add_Sel(IMSel_Lines, line, 0);
    *aFound = rec;
  }
  int32_t first = 0, col = 0;
  if (v->IMRptView_Get_SelType() == IMSel_Lines && v->IMRptView_Get_Sel(1, &first, &col))
    v->IMRptView_Scroll_To(first, 0);
}

}  // namespace

cIMSelSave *IMSelSave_New(cIMSRpt *aRpt, cIMRptView *aView) {
  cIMSelSave *s = static_cast<cIMSelSave *>(Obj_Finish_New(new cIMSelSave));
  if (!s) return nullptr;
  s->mRpt = aRpt;
  s->mView = aView ? aView : IMSRpt_Get_Open_SRE(aRpt);
  s->mRecIDs = VLT_New(new cVLT, 2);
  if (!s->mView || !s->mRecIDs) return s;
  s->mSelType = s->mView->IMRptView_Get_SelType();
  if (s->mSelType == IMSel_Lines || s->mSelType == IMSel_Lines2) {
    Save_Lines(s);
  } else if (s->mSelType == IMSel_Cell && s->mView->IMRptView_Num_Sel() == 1) {
    s->mView->IMRptView_Get_Sel(1, &s->mLine, &s->mViewCol);
    s->mEditState = s->mView->IMRptView_Get_EditState();
    Keep_RecID(s, aRpt->SRpt_Get_RecID(s->mLine));
  }
  return s;
}

void IMSelSave_Restore(cIMSelSave *aSave, bool aDispose) {
  if (!aSave) return;
  Bug_Str_Long("Restoring Selection!! - Disp? ", aDispose);
  cIMRptView *v = aSave->mView;
  int32_t found = 0;
  if (v && aSave->mRecIDs && (aSave->mSelType == IMSel_Lines || aSave->mSelType == IMSel_Lines2)) {
    Restore_Lines(aSave, &found);
  } else if (v && aSave->mRecIDs && aSave->mSelType == IMSel_Cell && aSave->mRecIDs->mNumLines == 1) {
    uint16_t rec = 0;
    aSave->mRecIDs->VLT_Get_Line(1, &rec);
    int32_t line = rec ? IMSRpt_Get_RecDisLNum(aSave->mRpt, rec, 1) : NilLong;
    if (line != NilLong && line > 0) {
      v->IMRptView_Edit_Cell(line, aSave->mViewCol, aSave->mEditState, 0, 32000);
      v->IMRptView_Scroll_To(line, aSave->mViewCol);
      found = rec;
    }
  }
  if (v && aSave->mSelType != IMSel_None && aSave->mRpt->FormShown && v->IMRptView_Has_FormView()) {
    if (!found) v->IMRptView_Close_FormView();
    else v->IMRptView_Show_FormRec(static_cast<uint16_t>(found));
  }
  if (aDispose) Disp_Obj(aSave);
}
