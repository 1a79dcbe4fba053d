// The application's form and form manager.
#include "imform.h"

#include "db.h"
#include "imdb.h"
#include "imfld.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "lrbf.h"
#include "laygrid.h"
#include "ruler.h"

void cIMForm::Obj_Init() {
  cQorForm::Obj_Init();
  if (mRuler) mRuler->mID = IMForm_Ruler_HelpID;
  if (mGrid) mGrid->mID = IMForm_Grid_HelpID;
}

namespace {
IMFormFrontRptHook gFrontRpt = nullptr;
IMFormSREHook gFrontSRE = nullptr;

cIMSRpt *Cur_Rpt_Of(cDB *aDB, int32_t *aSelLine) {
  *aSelLine = 0;
  auto *db = IMDB_Of(aDB);
  if (!db || !db->mCurRptPos) return nullptr;
  cDBRpt *rpt = db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(db->mCurRptPos));
  return rpt && rpt->mType == IMSRpt_Type ? static_cast<cIMSRpt *>(rpt) : nullptr;
}
}  // namespace

void IMForm_Set_Front_Rpt_Hook(IMFormFrontRptHook aHook) { gFrontRpt = aHook; }
void IMFormMgr_Set_SRE_Hook(IMFormSREHook aHook) { gFrontSRE = aHook; }

cObj *cIMFormMgr::IMFormMgr_Get_SRE() { return gFrontSRE ? gFrontSRE() : nullptr; }

// The change comes from an edit in a form, which makes a project log
// recompute its row whatever its modes say.
void cIMForm::IMForm_UpDate_LRBf(uint16_t aFileID, uint16_t aFldID, uint16_t aRow) {
  cLRBf *buf = QorForm_Get_File_LRBf(aFileID, false, aRow);
  if (buf) IMDB_VDate_SubFld_LRBf(QorForm_Get_DB(), aFileID, aFldID, buf, true);
}

void cIMForm::QorForm_Rec_Committed() {
  cDB *db = mFormMgr ? mFormMgr->DB : nullptr;
  int32_t sel = 0;
  cIMSRpt *rpt = db ? (gFrontRpt ? gFrontRpt : Cur_Rpt_Of)(db, &sel) : nullptr;
  IMForm_Rec_Changed(this, rpt, sel);
}

bool cIMForm::QorForm_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, const cStr *aText) {
  cDB *db = QorForm_Get_DB();
  cFld *f = db && aFileID && aFldID ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (f && !IMDB_Can_Edit_Fld(db, f, false)) return false;
  return cQorForm::QorForm_Put_FldVal_Str(aFileID, aFldID, aRow, aText);
}

int16_t cIMForm::QorForm_Get_Fld_Align(uint16_t aFileID, uint16_t aFldID) {
  int16_t code = 0;
  cIMDB *db = IMDB_Of(QorForm_Get_DB());
  if (!db) return cQorForm::QorForm_Get_Fld_Align(aFileID, aFldID);
  IMDB_Get_FldAlign(db, aFileID, aFldID, &code);
  return code;
}

// A commit that deleted the record leaves the buffer without a base record:
// the line to take out is the one of the record shown before.
void IMForm_Rec_Changed(cIMForm *aForm, cIMSRpt *aRpt, int32_t aSelLine) {
  cLRBf *buf = aForm->mLRBf;
  const bool deleted = buf && buf->mBaseRecID == 0 && aForm->mShownRecID != 0;
  const uint16_t rec = deleted ? aForm->mShownRecID : aForm->mCurRecID;
  aForm->mShownRecID = deleted ? 0 : rec;
  if (!aRpt || !rec) return;
  if (aRpt->GenFlags & GenOff) {
    int32_t line = aSelLine;
    if (deleted) line = IMSRpt_Get_RecDisLNum(aRpt, rec, 1);
    else if (line < 1) line = aRpt->SRpt_Get_NumLines() + 1;
    if (!deleted || (line != NilLong && line > 0)) IMSRpt_Add_New_Rec(aRpt, nullptr, rec, line, deleted);
  } else {
    IMSRpt_Update_Single_Rec(aRpt, nullptr, rec, deleted);
  }
  IMDB_Set_Rpts_Dirty(aRpt->mDB, aRpt->mRptID, true);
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
