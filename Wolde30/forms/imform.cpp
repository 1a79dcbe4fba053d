// The application's form and form manager.
#include "imform.h"

#include "db.h"
#include "imsrpt.h"
#include "laygrid.h"
#include "ruler.h"

void cIMForm::Obj_Init() {
  cQorForm::Obj_Init();
  if (mRuler) mRuler->mID = IMForm_Ruler_HelpID;
  if (mGrid) mGrid->mID = IMForm_Grid_HelpID;
}

cQorForm *cIMFormMgr::FormMgr_New_Form_Obj() { return QorForm_New(new cIMForm, this); }

// Reports that show or default to the deleted form fall back: the default
// becomes the form at position 1 (0 when none is left).
void cIMFormMgr::FormMgr_Form_Deleted(uint32_t aFormID) {
  if (!DB) return;
  for (int32_t pos = 1; pos <= DB->DB_Get_NumRpts(); ++pos) {
    cDBRpt *rpt = DB->DB_Get_Rpt(DB->DB_Get_RptID_At_Pos(pos));
    if (!rpt || rpt->mType != IMSRpt_Type) continue;
    cIMSRpt *r = static_cast<cIMSRpt *>(rpt);
    if (r->DfltFormID == int32_t(aFormID)) {
      r->UseDfltForm = 0;
      r->DfltFormID = int32_t(FormMgr_Get_FormID(1));
    }
    if (r->FormID == int32_t(aFormID)) {
      r->FormID = 0;
      r->FormShown = 0;
    }
  }
}

static cFormMgr *IMFormMgr_Maker() { return new cIMFormMgr; }

void IMForm_Register_Makers() { FormMgr_Set_Maker(IMFormMgr_Maker); }

cFormMgr *IMFormMgr_New(cDB *aDB, uint16_t aBaseFileID) { return FormMgr_New(new cIMFormMgr, aDB, aBaseFileID); }
