// The program's status bar on the framework's status window.
#include "imstatbarwnd.h"

#include <string>

#include "applog.h"
#include "feditlists.h"
#include "formview.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "impge.h"
#include "imsrpt.h"
#include "qorform.h"
#include "qorformedit.h"
#include "sre.h"
#include "str.h"
#include "strlist.h"

namespace {
constexpr int16_t kToolHintKind = 9;
// The shown report's and form's names, kept for the state's pointers.
UniChar gRptName[IMStatBar_Text_Cap];
UniChar gFormName[IMStatBar_Text_Cap];
UniChar gToolName[IMStatBar_Text_Cap];
// What the normal parts were last laid out from.
std::string gLastKey;

// The state's values as one comparable text.
std::string Key_Of(const IMStatBarState &aState) {
  std::string k = std::to_string(aState.mFront) + " " + std::to_string(aState.mGenMode) + " " +
                  std::to_string(aState.mGenOff) + " " + std::to_string(aState.mRecsWaiting) + " " +
                  std::to_string(aState.mShownLines) + " " + std::to_string(aState.mRecsInUse) + " " +
                  std::to_string(aState.mSelLine) + " " + std::to_string(aState.mPage) + " " +
                  std::to_string(aState.mPages) + " " + std::to_string(aState.mZoom) + " ";
  for (const UniChar *c = aState.mRptName; c && *c; ++c) k += char(*c < 128 ? *c : '?');
  k += " ";
  for (const UniChar *c = aState.mFormName; c && *c; ++c) k += char(*c < 128 ? *c : '?');
  k += " ";
  for (const UniChar *c = aState.mToolName; c && *c; ++c) k += char(*c < 128 ? *c : '?');
  return k;
}

// The form editor's current tool by its hint in the tools palette.
const UniChar *Tool_Name(cUtil *aEditor) {
  auto *edit = dynamic_cast<QorFormEdit *>(aEditor);
  if (!edit || !edit->mCore) return nullptr;
  return StrList_Get_Res_Str(gToolName, IMStatBar_Text_Cap, kToolHintKind, FormPal_Tools, edit->mCore->Tool) > 0
             ? gToolName
             : nullptr;
}
}  // namespace

void IMStatBar_Get_State(IMStatBarState *aState) {
  *aState = IMStatBarState{};
  cIMDocWnd *front = DocWnd_Find_Front();
  cSRE *view = front ? dynamic_cast<cSRE *>(front->mRptView) : nullptr;
  auto *rpt = view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
  if (!rpt) return;
  // The form view stays, hidden, while the editor takes its place.
  aState->mFront = front->mFormEditor ? IMStat_Form_Editor : front->mFormView ? IMStat_Form_View : IMStat_Report;
  auto *form = dynamic_cast<cFormView *>(front->mFormView);
  if (form && form->Form) {
    cStr formName;
    form->Form->QorForm_Get_Name(&formName);
    formName.Str_Copy_To_Wide(gFormName, IMStatBar_Text_Cap - 1, true);
    aState->mFormName = gFormName;
  }
  if (front->mFormEditor) aState->mToolName = Tool_Name(front->mFormEditor);
  // The preview lies over the report and the form alike and takes the bar
  // while it is open.
  if (auto *pge = dynamic_cast<cIMPgE *>(front->mOverlay)) {
    aState->mFront = IMStat_Preview;
    aState->mPage = pge->PageNum;
    aState->mPages = pge->PgView_Get_NumPages();
    aState->mZoom = pge->mGeom.mMag == NilLong ? 0 : pge->mGeom.mMag;
    return;
  }
  aState->mGenMode = rpt->GenMode;
  aState->mGenOff = (rpt->GenFlags & GenOff) != 0;
  aState->mRecsWaiting = (rpt->GenFlags & MissingRecs) != 0;
  aState->mShownLines = rpt->SRpt_Get_NumLines();
  if (cDB *db = front->DocWnd_DB()) aState->mRecsInUse = db->DB_Get_NumRecs(db->DB_Get_MainFileID());
  if (view->SRE_Num_Sel() > 0) aState->mSelLine = view->SRE_Get_Sel(1).LineNum;
  cStr name;
  rpt->DBRpt_Get_Name(&name);
  name.Str_Copy_To_Wide(gRptName, IMStatBar_Text_Cap - 1, true);
  aState->mRptName = gRptName;
}

void IMStatBar_Follow_Front() {
  IMStatBarState state;
  IMStatBar_Get_State(&state);
  if (Key_Of(state) != gLastKey) StatBar_Relayout();
}

void cIMStatBar::StatBar_Layout_Normal(int32_t aWidth) {
  IMStatBarState state;
  IMStatBar_Get_State(&state);
  IMStatPane panes[IMStatBar_Max_Panes];
  const int16_t width = aWidth > 0x7FFF ? 0x7FFF : aWidth < 0 ? 0 : int16_t(aWidth);
  gLastKey = Key_Of(state);
  const int n = IMStatBar_Layout(&state, width, panes);
  if (!StatBar_Set_NumParts(int16_t(n))) return;
  const UniChar *texts[IMStatBar_Max_Panes];
  for (int i = 0; i < n; ++i) {
    StatBar_Set_PartEdge(int16_t(i + 1), panes[i].mRight);
    texts[i] = panes[i].mText;
  }
  // The layout's edges are the least: a font wider than the one they were
  // chosen for widens a pane rather than cut its text.
  StatBar_Fit_Parts(texts, int16_t(n));
  StatBar_Apply_Parts(false);
  for (int i = 0; i < n; ++i) {
    cStr text(panes[i].mText);
    StatBar_Set_PartText(int16_t(i + 1), &text, 0);
    AppLog_Line_W("status pane: ", panes[i].mText);
  }
}

void cIMStatBar::StatBar_Show_MenuHelp(int32_t aCmd) {
  int32_t v[1] = {aCmd};
  AppLog_Line_Nums("menu help ", 1, v);
  UniChar help[IMStatBar_Text_Cap];
  // A pop-up entry, or a command without a line, leaves the part blank.
  IMStatBar_Menu_Help(aCmd, false, help, IMStatBar_Text_Cap);
  cStr text(help[0] ? help : u" ");
  StatBar_Set_PartText(1, &text, 0);
}
