// The HTML table options dialog (tablprefscpan.h).
#include "tablprefscpan.h"

#include "bug.h"
#include "htmltbl.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
cStr *Text_Field(cTablPrefs *p, int16_t aNum) {
  switch (aNum) {
    case TablPrefsItem_Title: return &p->TitleStr;
    case TablPrefsItem_Header: return &p->HeaderStr;
    case TablPrefsItem_Footer: return &p->FooterStr;
    case TablPrefsItem_Author: return &p->AuthorStr;
    case TablPrefsItem_Email: return &p->EmailStr;
    default: return nullptr;
  }
}
int16_t *Number_Field(cTablPrefs *p, int16_t aNum) {
  switch (aNum) {
    case TablPrefsItem_Border: return &p->BorderWth;
    case TablPrefsItem_Spacing: return &p->CellSpacing;
    case TablPrefsItem_Padding: return &p->CellPadding;
    default: return nullptr;
  }
}
// The six choices in the order of their check boxes.
uint8_t *Flag(cTablPrefs *p, int16_t aNum) {
  uint8_t *flags[] = {&p->FirstLineIsHdr, &p->LineBefore, &p->LineAfter,
                      &p->ShowDate, &p->ShowAuthor, &p->ShowEmail};
  return flags[aNum - 1];
}
}  // namespace

// A field's text from the record: the string, or the number in decimal
// (the nil number empty).
void TablPrefsPnl_Get_Item(cTablPrefs *aPrefs, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (cStr *s = Text_Field(aPrefs, aNum)) aOut->Str_Set(s);
  else if (int16_t *n = Number_Field(aPrefs, aNum)) aOut->Str_Set_Short(*n);
}

bool cTablPrefsPnlCPan::CPan_VDate_EText(int16_t aNum) {
  if (!TablPrefItm) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  if (cStr *s = Text_Field(TablPrefItm, aNum)) s->Str_Set(&t);
  else if (int16_t *n = Number_Field(TablPrefItm, aNum)) *n = t.Str_Get_Short();
  return true;
}

void cTablPrefsPnlCPan::TablPrefsPnl_Setup(cTablPrefs *aPrefs) {
  TablPrefItm = aPrefs;
  if (!aPrefs) return;
  for (int16_t n = TablPrefsCheck_FirstLineIsHdr; n <= TablPrefsCheck_ShowEmail; ++n)
    CPan_Set_Checked(CtlType_Check, n, n, 0, *Flag(aPrefs, n) != 0);
  // Cells 1 to 3 are left, centre and right; another value shows left.
  const int16_t align = aPrefs->CellAlignType >= -1 && aPrefs->CellAlignType <= 1 ? aPrefs->CellAlignType : -1;
  CPan_Set_PUMatrix_Value(TablPrefsMx_Align, int16_t(align + 2), 0, 0);
  for (int16_t n = TablPrefsItem_Title; n <= TablPrefsItem_Padding; ++n) {
    cStr t;
    TablPrefsPnl_Get_Item(aPrefs, n, &t);
    CPan_Set_EText(n, &t);
  }
  CPan_Update_ETexts(TablPrefsItem_Title, TablPrefsItem_Padding, 0, false);
  CPan_Focus_EText(TablPrefsItem_Title, 0, 32000);
}

bool cTablPrefsPnlCPan::PnlCPan_Apply() {
  Bug_Str("cTablPrefsPnlCPan :: PnlCPan_Apply()");
  if (!TablPrefItm) return false;
  if (CurUtil && !CurUtil_Can_Leave()) return false;
  if (CurUtil) CurUtil_Leave();
  for (int16_t n = TablPrefsCheck_FirstLineIsHdr; n <= TablPrefsCheck_ShowEmail; ++n)
    *Flag(TablPrefItm, n) = CPan_Is_Checked(CtlType_Check, n) ? 1 : 0;
  const int16_t cell = CPan_Get_PUMatrix_Value(TablPrefsMx_Align);
  TablPrefItm->CellAlignType = int16_t(cell >= 1 && cell <= 3 ? cell - 2 : -1);
  Bug_Str_Long("TablPrefItm->CellAlignType ", TablPrefItm->CellAlignType);
  TablPrefs_Save(TablPrefItm);
  return true;
}

bool TablPrefs_Dialog(cTablPrefs *aPrefs, cTablPrefsPnlCPan *aPanel) {
  if (!aPanel) aPanel = new cTablPrefsPnlCPan;
  if (!aPrefs) {
    Obj_Free_Storage(aPanel);   // never finished: the window did not take it
    return false;
  }
  cUWnd *w = PnlDlg_Open(TablPrefs_ResID, aPanel, 0);
  if (!w) return false;
  aPanel->TablPrefsPnl_Setup(aPrefs);
  wModalResult = 0;
  Wnd_Run_Modal(w);
  const bool ok = wModalResult == PnlButt_OK;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  return ok;
}
