// The Presets page of Field Setup, apart from its window.
#include "fldpresets.h"

#include "bug.h"
#include "choiclmgr.h"
#include "dbfile.h"
#include "fldstup.h"
#include "idtbl.h"
#include "str.h"

cFldPresets::~cFldPresets() { Disp_Obj(mCopy); }

void cFldPresets::Presets_Init(cFld *aFld) {
  Disp_Obj(mCopy);
  mCopy = nullptr;
  mFld = aFld;
  mChanged = false;
  mRadio = Presets_None;
  if (!aFld) return;
  if (aFld->mChoicLMgr) {
    mCopy = ChoicLMgr_Copy(aFld->mChoicLMgr, new ChoicLMgr);
    switch (aFld->mChoicLMgr->mChLstType) {
      case 3: mRadio = Presets_DropDown; break;
      case 5: mRadio = Presets_Calendar; break;
      default: mRadio = Presets_PopUp; break;
    }
  }
  if (!mCopy) mCopy = ChoicLMgr_New(new ChoicLMgr, 0);
}

bool cFldPresets::Presets_Uses_Table() const {
  return mFld && (mRadio == Presets_PopUp || mRadio == Presets_DropDown);
}

void cFldPresets::Presets_Choose(int16_t aRadio) {
  if (!mFld || aRadio < Presets_None || aRadio > Presets_Calendar) return;
  mRadio = aRadio;
  mChanged = true;
}

int32_t cFldPresets::Presets_Num() const { return mCopy ? ChoicLMgr_Num_Strs(mCopy) : 0; }

void cFldPresets::Presets_Get(int32_t aLine, cStr *aOut) const {
  aOut->Str_Clear();
  if (aLine >= 1 && aLine <= Presets_Num()) ChoicLMgr_Get_Str(mCopy, aOut, aLine);
}

void cFldPresets::Presets_Set_Cell(int32_t aLine, const cStr *aText) {
  if (!mCopy || !aText || aLine < 1 || aLine > Presets_Num() + 1) return;
  if (aLine == Presets_Num() + 1) ChoicLMgr_Insert_Str(mCopy, aText, aLine);
  else ChoicLMgr_Replace_Str(mCopy, aText, aLine);
  mChanged = true;
}

void cFldPresets::Presets_New_Line(int32_t aLine) {
  if (!mCopy || aLine < 1 || aLine > Presets_Num() + 1) return;
  cStr choice;
  if (!choice.Str_Get_StrList_Item(6, FldStup_Presets_ResID, 1)) choice.Str_Set_CStr("Choice");
  ChoicLMgr_Insert_Str(mCopy, &choice, aLine);
  mChanged = true;
}

bool cFldPresets::Presets_Move(int32_t aFrom, int32_t aTo) {
  int32_t n = Presets_Num();
  if (aFrom < 1 || aFrom > n || aTo < 1 || aTo > n) return false;
  cStr text;
  ChoicLMgr_Get_Str(mCopy, &text, aFrom);
  ChoicLMgr_Delete_Str(mCopy, aFrom);
  ChoicLMgr_Insert_Str(mCopy, &text, aTo);
  mChanged = true;
  return true;
}

void cFldPresets::Presets_Clear() {
  for (int32_t i = Presets_Num(); i >= 1; --i) ChoicLMgr_Delete_Str(mCopy, i);
  mChanged = true;
}

// Line breaks in a value become blanks: a choice is one line.
void cFldPresets::Presets_Build_From_Data() {
  cDBFile *file = mFld ? mFld->mFile : nullptr;
  if (!file || !file->mRecSrv || !mCopy) return;
  cStr text;
  for (int32_t id = 1; id <= file->mRecSrv->mLastID && id <= DB_Max_ID; ++id) {
    uint16_t rec = static_cast<uint16_t>(id);
    if (file->DBFile_Is_RecID_Free(rec, nullptr)) continue;
    FldValRef val = mFld->Fld_Get_Val(rec, false);
    if (mFld->Fld_Is_Nil(val)) continue;
    mFld->Fld_Val_To_Str(val, nullptr, &text);
    for (int32_t i = 0; i < text.mLen; ++i) {
      UniChar c = text.Str_Get_Char(i);
      if (c == 13 || c == 10) text.Str_Set_Char(i, ' ');
    }
    if (!text.Str_Is_Empty() && !ChoicLMgr_Has_Str(mCopy, &text)) ChoicLMgr_Insert_Str(mCopy, &text, Presets_Num() + 1);
  }
  mChanged = true;
}

// An exchange sort over the list in place, ordinal comparison.
void cFldPresets::Presets_Sort(bool aAscending) {
  int32_t n = Presets_Num();
  cStr a, b;
  for (int32_t i = 1; i < n; ++i)
    for (int32_t j = i + 1; j <= n; ++j) {
      ChoicLMgr_Get_Str(mCopy, &a, i);
      ChoicLMgr_Get_Str(mCopy, &b, j);
      int cmp = a.Str_Cmp(&b);
      if (aAscending ? cmp > 0 : cmp < 0) {
        ChoicLMgr_Replace_Str(mCopy, &b, i);
        ChoicLMgr_Replace_Str(mCopy, &a, j);
      }
    }
  mChanged = true;
}

void cFldPresets::Presets_Copy_Text(cStr *aOut) const {
  aOut->Str_Clear();
  cStr one;
  for (int32_t i = 1; i <= Presets_Num(); ++i) {
    ChoicLMgr_Get_Str(mCopy, &one, i);
    if (one.Str_Is_Empty()) continue;
    aOut->Str_Append(&one);
    aOut->Str_Insert_Char(Str_End, 13);
  }
}

bool cFldPresets::Presets_Copy_To_Scrap() const {
  if (Presets_Num() < 1) return false;
  cStr text;
  Presets_Copy_Text(&text);
  return text.Str_Put_Scrap();
}

void cFldPresets::Presets_Paste_Text(const cStr *aText) {
  if (!mCopy || !aText) return;
  ChoicLMgr_Paste_Text(mCopy, aText);
  mChanged = true;
}

bool cFldPresets::Presets_Can_Paste() { return cStr::Str_Scrap_Has_Text(); }

bool cFldPresets::Presets_Paste_Scrap() {
  cStr text;
  if (!Presets_Can_Paste() || !text.Str_Get_Scrap()) {
    Bug_Str("_Paste Open Scrap");
    return false;
  }
  Presets_Paste_Text(&text);
  return true;
}

void cFldPresets::Presets_Apply() {
  if (!FldStup_Can_Leave() || !mChanged || !mFld || !mCopy) return;
  if (mRadio == Presets_None) {
    mFld->Fld_Disp_ChoicLMgr();
    return;
  }
  int16_t type = mRadio == Presets_PopUp ? 1 : mRadio == Presets_DropDown ? 3 : 5;
  cStr one;
  for (int32_t i = Presets_Num(); i >= 1; --i) {
    ChoicLMgr_Get_Str(mCopy, &one, i);
    if (one.Str_Is_Empty()) ChoicLMgr_Delete_Str(mCopy, i);
  }
  if (Presets_Num() == 0 && Presets_Uses_Table()) {
    mFld->Fld_Disp_ChoicLMgr();
    return;
  }
  mCopy->mChLstType = type;
  mFld->Fld_Set_ChoicLMgr(mCopy, false);
}
