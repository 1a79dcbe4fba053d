// The Options page's loading, checking and storing; see optionspage.h.
#include "optionspage.h"

#include "applists.h"
#include "formmgr.h"
#include "imdoc.h"
#include "imsrpt.h"
#include "str.h"

void cOptionsPage::OptionsPage_Load(cIMSRpt *aRpt, cFormMgr *aForms) {
  mMinHth = aRpt ? aRpt->RecHthMin : NilShort;
  mMaxHth = aRpt ? aRpt->MaxLineHth : NilShort;
  mAutoFit = aRpt ? aRpt->AutoFitNotes != 0 : true;
  mShowHorz = aRpt ? aRpt->ShowHorzGrid != 0 : true;
  mShowVert = aRpt ? aRpt->ShowVertGrid != 0 : true;
  mOptimize = aRpt ? aRpt->GridKind == NilShort : true;
  OptionsPage_Load_Grid(aRpt);
  mGenRadio = !aRpt || aRpt->GenMode == IMSRpt_GenSwitch ? 1 : aRpt->GenMode == IMSRpt_GenAlwaysOn ? 2 : 3;
  mShowName = aRpt ? aRpt->ShowRptName != 0 : true;
  mSubfldRadio = !aRpt || aRpt->SubfldTitles ? 5 : 4;
  mCustomForm = aRpt ? aRpt->UseDfltForm != 0 : false;
  int32_t forms = aForms ? aForms->FormMgr_Get_NumForms() : 0;
  mFormEnabled = forms > 0;
  mFormPos = 1;
  if (mFormEnabled && aRpt) {
    int32_t pos = aForms->FormMgr_Get_Pos(uint32_t(aRpt->DfltFormID));
    mFormPos = pos >= 1 ? pos : 1;
  }
}

void cOptionsPage::OptionsPage_Load_Grid(cIMSRpt *aRpt) {
  if (!aRpt || aRpt->GridKind == NilShort) {
    mSizeCell = 1;
    mPatCell = 1;
    mColorItem = OptionsPage_Dflt_Color + 1;
    return;
  }
  mSizeCell = aRpt->GridWth == -1 || aRpt->GridWth == NilShort ? 1 : int16_t(aRpt->GridWth + 1);
  mPatCell = aRpt->GridKind;
  mColorItem = aRpt->GridColor <= 15 ? int16_t(aRpt->GridColor + 1) : OptionsPage_Dflt_Color + 1;
}

bool cOptionsPage::OptionsPage_Height_From_Str(const cStr *aText, int16_t *aValue) {
  int32_t n = aText ? aText->mLen : 0, i = 0;
  auto at = [&](int32_t k) { return aText->Str_Get_Char(k); };
  while (i < n && at(i) == ' ') ++i;
  while (n > i && at(n - 1) == ' ') --n;
  if (i == n) {
    *aValue = NilShort;
    return true;
  }
  bool neg = at(i) == '-';
  if (neg || at(i) == '+') ++i;
  if (i == n) return false;
  int32_t v = 0;
  for (; i < n; ++i) {
    if (at(i) < '0' || at(i) > '9') return false;
    if (v <= 32767) v = v * 10 + (at(i) - '0');
  }
  if (!neg && v > 32767) return false;
  *aValue = neg || v == 0 ? NilShort : int16_t(v);
  return true;
}

bool cOptionsPage::OptionsPage_VDate(bool aTell) const {
  if (mMaxHth == NilShort || mMinHth == NilShort || mMaxHth >= mMinHth) return true;
  if (aTell) Doc_Tell_Message(OptionsPage_ResID, 1);
  return false;
}

int16_t cOptionsPage::OptionsPage_GenMode() const {
  return mGenRadio == 2 ? IMSRpt_GenAlwaysOn : mGenRadio == 3 ? IMSRpt_GenAlwaysOff : IMSRpt_GenSwitch;
}

void cOptionsPage::OptionsPage_Apply(cIMSRpt *aRpt, cFormMgr *aForms) const {
  aRpt->ShowRptName = mShowName;
  aRpt->SubfldTitles = mSubfldRadio == 5;
  aRpt->RecHthMin = mMinHth;
  aRpt->MaxLineHth = mMaxHth;
  aRpt->AutoFitNotes = aRpt->AutoFitOther = mAutoFit;
  aRpt->ShowHorzGrid = mShowHorz;
  aRpt->ShowVertGrid = mShowVert;
  if (mOptimize) {
    aRpt->GridKind = aRpt->GridWth = NilShort;
    aRpt->GridColor = uint32_t(NilLong);
  } else {
    aRpt->GridWth = mSizeCell <= 1 ? int16_t(-1) : int16_t(mSizeCell - 1);
    aRpt->GridKind = mPatCell;
    aRpt->GridColor = uint32_t(mColorItem - 1);
  }
  if (mFormEnabled && aForms) {
    aRpt->UseDfltForm = mCustomForm;
    aRpt->DfltFormID = int32_t(aForms->FormMgr_Get_FormID(mFormPos));
  }
  aRpt->SRpt_Set_Changed();
}
