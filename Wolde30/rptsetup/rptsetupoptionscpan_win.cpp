// Report Setup's Options page: record heights, gridlines, the report
// name, subfield titles, the custom form and the Generator mode, kept in
// the model as they are changed (see rptsetupdlg.h).
#include <windows.h>

#include "formmgr.h"
#include "grshape.h"
#include "grstate.h"
#include "imdb.h"
#include "imdoc.h"
#include "laygriddlg.h"
#include "qorform.h"
#include "rptsetupdlg.h"
#include "str.h"
#include "te.h"
#include "util.h"

namespace {

enum : int16_t { kMinEText = 1, kMaxEText };
enum : int16_t { kAutoFit = 1, kHorz, kVert, kOptimize, kShowName, kCustomForm };
enum : int16_t { kSizeMx = 1, kRptsetupoptionscpanWinPatMx, kRptsetupoptionscpanWinColorMx, kFormMx };

cFormMgr *Forms_Of(cIMDB *aDB) { return aDB ? dynamic_cast<cFormMgr *>(aDB->mFormMgr) : nullptr; }

void Height_Text(int16_t aValue, cStr *aOut) {
  aOut->Str_Clear();
  if (aValue != NilShort) aOut->Str_Append_Long(aValue);
}

// Cell 1 is the hairline's sample picture; cell n a line n - 1 pixels thick.
void Draw_Size_Cell(const Rect &aCell, int16_t aCellNum) {
  if (aCellNum >= 2) return GridDlg_Draw_Size_Cell(aCell, int16_t(aCellNum + 1));
  Gr_Pen_Normal();
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect_Inset(aCell, 1, 1);
  Util_Draw_PictSample(aCell);
}

}  // namespace

// A height being typed reaches the model only as its box is left (where it
// is checked): the box keeps what is typed when a click on another item
// shows the page again.
void cRptSetupOptionsCPan::OptionsCPan_Show() {
  const cOptionsPage &o = mDlg->mModel.mOptions;
  cStr t;
  for (int16_t e = kMinEText; e <= kMaxEText; ++e) {
    if (CPan_EText_Typing(e)) continue;
    Height_Text(e == kMinEText ? o.mMinHth : o.mMaxHth, &t);
    CPan_Set_EText(e, &t);
  }
  const bool checks[7] = {false, o.mAutoFit, o.mShowHorz, o.mShowVert, o.mOptimize, o.mShowName, o.mCustomForm};
  for (int16_t k = 1; k <= 6; ++k) CPan_Set_Checked(CtlType_Check, k, k, 0, checks[k]);
  CPan_Set_Checked(CtlType_RButt, 1, 5, 0, false);
  CPan_Set_Checked(CtlType_RButt, o.mGenRadio, o.mGenRadio, 0, true);
  CPan_Set_Checked(CtlType_RButt, o.mSubfldRadio, o.mSubfldRadio, 0, true);
  CPan_Set_PUMatrix_Value(kSizeMx, o.mSizeCell, 1, 4);
  CPan_Set_PUMatrix_Value(kRptsetupoptionscpanWinPatMx, o.mPatCell, 1, 2);
  CPan_Set_PUMatrix_Value(kRptsetupoptionscpanWinColorMx, o.mColorItem, 4, 4);
  cFormMgr *forms = Forms_Of(mDlg->mDB);
  int32_t n = forms ? forms->FormMgr_Get_NumForms() : 0;
  if (n > 0) CPan_Set_PUMatrix_Value(kFormMx, int16_t(o.mFormPos), int16_t(n), 1);
  CPan_Enable_Items(CtlType_PUMatrix, kSizeMx, kRptsetupoptionscpanWinColorMx, 0, !o.mOptimize);
  CPan_Enable_Items(CtlType_Check, kCustomForm, kCustomForm, 0, o.mFormEnabled);
  CPan_Enable_Items(CtlType_PUMatrix, kFormMx, kFormMx, 0, o.mFormEnabled && o.mCustomForm);
}

void cRptSetupOptionsCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cOptionsPage &o = mDlg->mModel.mOptions;
  if (aItemType == CtlType_Check) {
    bool on = CPan_Is_Checked(CtlType_Check, aItemNum);
    switch (aItemNum) {
      case kAutoFit: o.mAutoFit = on; break;
      case kHorz: o.mShowHorz = on; break;
      case kVert: o.mShowVert = on; break;
      case kOptimize:
        o.mOptimize = on;
        if (!on) o.OptionsPage_Load_Grid(mDlg->mModel.mRpt);
        break;
      case kShowName: o.mShowName = on; break;
      case kCustomForm: o.mCustomForm = on; break;
      default: break;
    }
  } else if (aItemType == CtlType_RButt) {
    if (aItemNum <= 3) o.mGenRadio = aItemNum;
    else o.mSubfldRadio = aItemNum;
  } else if (aItemType == CtlType_PUMatrix) {
    int16_t v = CPan_Get_PUMatrix_Value(aItemNum);
    if (aItemNum == kSizeMx) o.mSizeCell = v;
    if (aItemNum == kRptsetupoptionscpanWinPatMx) o.mPatCell = v;
    if (aItemNum == kRptsetupoptionscpanWinColorMx) o.mColorItem = v;
    if (aItemNum == kFormMx) o.mFormPos = v;
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  OptionsCPan_Show();
}

// A height that is not a whole number up to 32,767 is refused and the
// field keeps the keys.
bool cRptSetupOptionsCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kMinEText && aNum != kMaxEText) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  cOptionsPage &o = mDlg->mModel.mOptions;
  int16_t v = NilShort;
  if (!cOptionsPage::OptionsPage_Height_From_Str(&t, &v)) {
    Doc_Tell_Message(Msg_List_Info, 3);
    return false;
  }
  (aNum == kMinEText ? o.mMinHth : o.mMaxHth) = v;
  Height_Text(v, &t);
  CPan_Set_EText(aNum, &t);
  return true;
}

void cRptSetupOptionsCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  if (aNum != kFormMx) return cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  aOut->Str_Clear();
  cFormMgr *forms = Forms_Of(mDlg->mDB);
  if (forms) forms->FormMgr_Get_Name_At_Pos(aCell, aOut);
}

void cRptSetupOptionsCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell,
                                                   int16_t aCellNum, bool aSelected) {
  if (aNum == kRptsetupoptionscpanWinColorMx) return GridDlg_Draw_Color_Cell(aCell, aCellNum);
  if (aNum == kSizeMx && aCellNum >= 1) return Draw_Size_Cell(aCell, aCellNum);
  // Solid and dotted: the pattern menu's first and fourth samples.
  if (aNum == kRptsetupoptionscpanWinPatMx && aCellNum >= 1) return GridDlg_Draw_Pat_Cell(aCell, aCellNum == 1 ? 1 : 4);
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aSelected);
}
