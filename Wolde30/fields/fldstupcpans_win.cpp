#include "fldstupcpans.h"

#include <algorithm>

#include "applog.h"
#include "dfltval.h"
#include "fld.h"
#include "fldalert.h"
#include "fldsetup.h"
#include "stddlg.h"
#include "str.h"
#include "te.h"

namespace {
constexpr int16_t kFldstupcpansWinNumberEntry = 3;   // the invalid-entry message of a number

std::string FldstupcpansWin_Ansi(const cStr &aText) {
  char buf[256];
  aText.Str_To_ANSI(buf, sizeof buf);
  return buf;
}
}  // namespace

// ---- Options ------------------------------------------------------------------------------

namespace {
// Which page a driver sees: 1 Options, 2 Presets, 3 Default Values.
void Log_Page(int32_t aPage) { AppLog_Line_Nums("field setup page ", 1, &aPage); }
}  // namespace

// Radio buttons 1-3: Left, Center, Right (alignment code + 2).
void cFldStupOptCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  if (!mSetup) return;
  Log_Page(1);
  CPan_Set_EText(1, &mSetup->mName);
  bool val = mSetup->mValFld != nullptr;
  CPan_Enable_Items(CtlType_EText, 1, 1, 0, val);
  CPan_Enable_Items(CtlType_RButt, 1, 3, 0, val);
  CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
  int16_t item = static_cast<int16_t>(std::clamp<int16_t>(mSetup->mAlign, -1, 1) + 2);
  CPan_Set_Checked(CtlType_RButt, item, item, 0, true);
  CPan_Enable_Items(CtlType_Check, 1, 1, 0, mSetup->mRecNameEnabled);
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, mSetup->mRecName);
}

void cFldStupOptCPan::Util_Will_Hide() {
  FldStupOpt_Read();
  cCPan::Util_Will_Hide();
}

void cFldStupOptCPan::FldStupOpt_Read() {
  if (!mSetup) return;
  CPan_VDate_EText(1);
  CPan_Get_EText(1, &mSetup->mName);
  for (int16_t n = 1; n <= 3; ++n)
    if (CPan_Is_Checked(CtlType_RButt, n)) mSetup->mAlign = static_cast<int16_t>(n - 2);
  mSetup->mRecName = CPan_Is_Checked(CtlType_Check, 1);
}

// ---- Presets --------------------------------------------------------------------------------

// Radio buttons 1-4 are the page's choices; buttons 1-6 its commands.
void cFldPresetsCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  if (mSetup) Log_Page(2);
  Presets_Enable_Table();
}

void cFldPresetsCPan::Util_Set_Active(bool aActive) {
  cCPan::Util_Set_Active(aActive);
  if (!aActive || !mShown || !mSetup) return;
  const bool paste = mSetup->mPresets.Presets_Uses_Table() && cFldPresets::Presets_Can_Paste();
  if (CPan_Is_Item_Enabled(CtlType_Butt, 2) != paste) CPan_Enable_Items(CtlType_Butt, 2, 2, 0, paste);
}

void cFldPresetsCPan::Presets_Enable_Table() {
  if (!mSetup) return;
  cFldPresets &p = mSetup->mPresets;
  CPan_Show_Items(CtlType_RButt, 1, 4, 0, p.Presets_Enabled());
  CPan_Set_Checked(CtlType_RButt, 1, 4, 0, false);
  if (p.Presets_Enabled()) CPan_Set_Checked(CtlType_RButt, p.mRadio, p.mRadio, 0, true);
  bool table = p.Presets_Uses_Table();
  CPan_Enable_Items(CtlType_Butt, 1, 6, 0, table);
  CPan_Enable_Items(CtlType_Butt, 2, 2, 0, table && cFldPresets::Presets_Can_Paste());
  if (mTabl) mTabl->FldPresetsTabl_Show();
}

void cFldPresetsCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (!mSetup) return cCPan::CPan_Edit(aItemType, aItemNum);
  cFldPresets &p = mSetup->mPresets;
  if (aItemType == CtlType_RButt) {
    p.Presets_Choose(aItemNum);
  } else if (aItemType == CtlType_Butt) {
    if (mTabl) mTabl->Tabl_Commit_Edit();
    switch (aItemNum) {
      case 1: p.Presets_Copy_To_Scrap(); break;
      case 2: p.Presets_Paste_Scrap(); break;
      case 3: p.Presets_Clear(); break;
      case 4: p.Presets_Build_From_Data(); break;
      case 5: p.Presets_Sort(true); break;
      case 6: p.Presets_Sort(false); break;
      default: break;
    }
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  int32_t n[3] = {aItemType, aItemNum, p.Presets_Num()};
  AppLog_Line_Nums("presets ", 3, n);
  Presets_Enable_Table();
}

// One line a choice; the table's extra empty line after them takes a new
// one, and grows a line as it is typed into, so that Down or Tab from it
// stores the choice and goes on to an empty line of its own.
void cFldPresetsTabl::FldPresetsTabl_Show() {
  int32_t n = mSetup ? mSetup->mPresets.Presets_Num() : 0;
  Tabl_Set_Lines(static_cast<uint16_t>(std::min<int32_t>(n, 65534)));
  Tabl_Inval_Cells();
}

bool cFldPresetsTabl::Tabl_Is_Line_Empty(int16_t, int16_t, int16_t, int16_t aLine) {
  return !mSetup || aLine > mSetup->mPresets.Presets_Num();
}

void cFldPresetsTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  cStr text;
  if (mSetup && aSector == 2) mSetup->mPresets.Presets_Get(aLine, &text);
  mCell = text.Str_Is_Empty() ? " " : FldstupcpansWin_Ansi(text);
  *aData = mCell.c_str();
  *aLen = static_cast<int32_t>(mCell.size());
}

// An empty cell shows a blank (not its line number): the blanks around a
// typed choice are not part of it.
void cFldPresetsTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aTyped) {
  if (!mSetup || aSector != 2) return;
  cFldPresets &p = mSetup->mPresets;
  int32_t from = 0, to = aTyped->mLen;
  while (from < to && aTyped->Str_Get_Char(from) == ' ') ++from;
  while (to > from && aTyped->Str_Get_Char(to - 1) == ' ') --to;
  cStr text, old;
  for (int32_t i = from; i < to; ++i) text.Str_Insert_Char(Str_End, aTyped->Str_Get_Char(i));
  p.Presets_Get(aLine, &old);
  // Blanks alone typed into the extra line take no choice: the line the
  // typing grew goes again.
  if (aLine > p.Presets_Num() && text.Str_Is_Empty()) return FldPresetsTabl_Show();
  if (aLine <= p.Presets_Num() && old.Str_Cmp(&text) == 0) return;
  p.Presets_Set_Cell(aLine, &text);
  int32_t n[2] = {aLine, p.Presets_Num()};
  AppLog_Line_Nums("choice line ", 2, n);
  FldPresetsTabl_Show();
}

// The table takes typing only while a list kind that uses it is chosen.
bool cFldPresetsTabl::Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) {
  return mSetup && mSetup->mPresets.Presets_Uses_Table();
}

void cFldPresetsTabl::Tabl_Will_Click_Cell(int16_t aSector, int16_t, int16_t aLine) {
  int32_t n[2] = {aSector, aLine};
  AppLog_Line_Nums("choice cell ", 2, n);
}

// The table counts the new line itself; only a list kind that uses the
// table takes one.
bool cFldPresetsTabl::Tabl_Insert_Line(int16_t aNew, int16_t, int16_t, int16_t) {
  if (!mSetup || !mSetup->mPresets.Presets_Uses_Table()) return false;
  cFldPresets &p = mSetup->mPresets;
  const int32_t was = p.Presets_Num();
  p.Presets_New_Line(aNew);
  if (p.Presets_Num() == was) return false;
  int32_t n[2] = {aNew, p.Presets_Num()};
  AppLog_Line_Nums("choice new ", 2, n);
  return true;
}

bool cFldPresetsTabl::Tabl_Move_Line(int16_t aTo, int16_t, int16_t, int16_t aFrom) {
  if (mSetup) mSetup->mPresets.Presets_Move(aFrom, aTo);
  FldPresetsTabl_Show();
  return false;
}

// ---- Default Values ----------------------------------------------------------------------------

// Radio buttons 1-4 are the kinds; edit texts 1-3 the static value, the
// next value and the increment; check box 1 "Value Cannot be Modified";
// pop-up matrix 1 the stamp.
void cFldDfltCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  if (mSetup) Log_Page(3);
  DfltPage_Refresh();
}

void cFldDfltCPan::Util_Will_Hide() {
  FldDflt_Take_Texts();
  cCPan::Util_Will_Hide();
}

void cFldDfltCPan::DfltPage_Refresh() {
  if (!mSetup) return;
  cFldDflt &d = mSetup->mDflt;
  int16_t kind = d.Dflt_Kind();
  CPan_Set_Checked(CtlType_RButt, 1, 4, 0, false);
  CPan_Set_Checked(CtlType_RButt, kind, kind, 0, true);
  for (int16_t k = DfltVal_Text; k <= DfltVal_Serial; ++k) CPan_Enable_Items(CtlType_RButt, k, k, 0, d.Dflt_Kind_Enabled(k));
  CPan_Enable_Items(CtlType_Check, 1, 1, 0, d.Dflt_Lock_Enabled());
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, d.Dflt_Locked());
  for (int16_t e = DfltEdit_Static; e <= DfltEdit_Step; ++e) {
    cStr text;
    d.Dflt_Get_Text(e, &text);
    CPan_Set_EText(e, &text);
  }
  CPan_Enable_Items(CtlType_EText, 1, 1, 0, kind == DfltVal_Text);
  CPan_Enable_Items(CtlType_EText, 2, 3, 0, kind == DfltVal_Serial);
  CPan_Enable_Items(CtlType_PUMatrix, 1, 1, 0, kind == DfltVal_Now);
  for (int16_t c = DfltNow_Date; c <= DfltNow_DateTime; ++c) CPan_Enable_PUMatrix_Cells(1, c, c, d.Dflt_Stamp_Enabled(c));
  if (kind == DfltVal_Now) CPan_Set_PUMatrix_Value(1, d.mCopy->mSubKind, 0, 0);
  if (kind == DfltVal_Text) CPan_Focus_EText(1, 0, 32000);
  if (kind == DfltVal_Serial) CPan_Focus_EText(2, 0, 32000);
}

// A value the field could not take would be kept and never given to a new
// record: it is refused as it is left, so that the page cannot be applied.
bool cFldDfltCPan::CPan_VDate_EText(int16_t aNum) {
  if (!mSetup) return true;
  cStr text;
  CPan_Get_EText(aNum, &text);
  if (mSetup->mDflt.Dflt_Text_Reads(aNum, &text)) return true;
  const int32_t n[1] = {aNum};
  AppLog_Line_Nums("default refused ", 1, n);
  if (aNum == DfltEdit_Static) return Fld_Alert_Invalid(mTE, mSetup->mDflt.mFld), false;
  if (mTE) mTE->mRefusal = 0;
  Alert_Invalid_Entry(mTE, kFldstupcpansWinNumberEntry);
  return false;
}

void cFldDfltCPan::FldDflt_Read() {
  if (!mSetup) return;
  cFldDflt &d = mSetup->mDflt;
  for (int16_t e = DfltEdit_Static; e <= DfltEdit_Step; ++e) {
    CPan_VDate_EText(e);
    cStr text;
    CPan_Get_EText(e, &text);
    d.Dflt_Type_Text(e, &text);
  }
}

void cFldDfltCPan::FldDflt_Take_Texts() {
  if (!mSetup) return;
  for (int16_t e = DfltEdit_Static; e <= DfltEdit_Step; ++e) {
    cStr text;
    CPan_Get_EText(e, &text);
    if (mSetup->mDflt.Dflt_Text_Reads(e, &text)) mSetup->mDflt.Dflt_Type_Text(e, &text);
  }
}

void cFldDfltCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (!mSetup) return cCPan::CPan_Edit(aItemType, aItemNum);
  cFldDflt &d = mSetup->mDflt;
  if (aItemType == CtlType_RButt || aItemType == CtlType_Check || aItemType == CtlType_PUMatrix) FldDflt_Take_Texts();
  if (aItemType == CtlType_RButt) {
    d.Dflt_Choose(aItemNum);
  } else if (aItemType == CtlType_Check) {
    d.Dflt_Set_Locked(CPan_Is_Checked(CtlType_Check, 1));
  } else if (aItemType == CtlType_PUMatrix) {
    d.Dflt_Choose_Stamp(CPan_Get_PUMatrix_Value(1));
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  int32_t n[3] = {aItemType, aItemNum, d.Dflt_Kind()};
  AppLog_Line_Nums("default ", 3, n);
  DfltPage_Refresh();
}
