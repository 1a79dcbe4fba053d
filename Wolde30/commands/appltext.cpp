// The text fields' edit commands with their undo names.
#include "appltext.h"

#include "datestl.h"
#include "str.h"
#include "te.h"
#include "undocmd.h"

namespace {
bool Ready(const IMTextField &aField) { return aField.mTE && aField.mUtilWnd; }

void Changed(const IMTextField &aField) {
  if (aField.mText_Changed) aField.mText_Changed();
}
}  // namespace

bool IMText_Do_EditCmd(const IMTextField &aField, int16_t aCmd) {
  if (!Ready(aField)) return false;
  switch (aCmd) {
    case MenuCmd_Edit_Cut:
      Undo_Start_EditCmd(UndoName_Cut);
      aField.mTE->TE_Cut();
      Changed(aField);
      return true;
    case MenuCmd_Edit_Copy:
      Undo_Start_EditCmd(UndoName_Copy);
      aField.mTE->TE_Copy();
      return true;
    case MenuCmd_Edit_Delete:
      Undo_Start_EditCmd(UndoName_Delete);
      aField.mTE->TE_Clear();
      Changed(aField);
      return true;
    default:
      return false;
  }
}

bool IMText_Do_Paste(const IMTextField &aField) {
  if (!aField.mTE || aField.mCellRefused || !IMText_Can_Paste(aField.mTE)) return false;
  Undo_Start_EditCmd(UndoName_Paste);
  aField.mTE->TE_Paste();
  Changed(aField);
  return true;
}

bool IMText_Paste_Text(const IMTextField &aField, const cStr *aText) {
  if (!Ready(aField) || !aText) return false;
  Undo_Start_EditCmd(UndoName_Paste);
  aField.mTE->TE_Insert_Text(aText);
  Changed(aField);
  return true;
}

bool IMText_Paste_Now(const IMTextField &aField, int16_t aCmd) {
  if (!Ready(aField) || aField.mCellRefused) return false;
  cStr text;
  if (aCmd == MenuCmd_Edit_PasteDate) Date_Today_To_Str(&text, 3, 1);
  else if (aCmd == MenuCmd_Edit_PasteTime) Time_Now_To_Str(&text, 0);
  else return false;
  return IMText_Paste_Text(aField, &text);
}

bool IMText_Can_Edit(const cTE *aTE) {
  if (!aTE) return false;
  int32_t start = 0, end = 0;
  aTE->TE_Get_Sel(&start, &end);
  return start != end;
}

bool IMText_Can_Paste(const cTE *aTE) {
  const TESystem *sys = TE_System();
  return aTE && sys && sys->mScrap_Has_Text && sys->mScrap_Has_Text();
}
