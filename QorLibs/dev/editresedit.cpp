// The resource editor's windows without windows (see editresedit.h).
#include "editresedit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bug.h"
#include "editresloc.h"
#include "reslook.h"
#include "str.h"
#include "wtext.h"

namespace {

EditResOpenProc gWorksheet = nullptr;
EditResOpenProc gStrList = nullptr;

void Editresedit_Put(const char *aText, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  strncpy(aOut, aText, size_t(aSize - 1));
  aOut[aSize - 1] = 0;
}

void Put_Line(cEditedResTbl *aTbl, uint16_t aKind, uint16_t aId, uint8_t aState) {
  aTbl->EditedResTbl_Add_Res(static_cast<int16_t>(aKind), aId);
  int32_t n = 0;
  if (aTbl->EditedResTbl_Find_Res(static_cast<int16_t>(aKind), aId, true, &n)) aTbl->EditedResTbl_Set_State(n, aState);
}

}  // namespace

bool EditRes_Read_ID(const char *aText, int16_t *aOut) {
  while (*aText == ' ') ++aText;
  if (!*aText) {
    *aOut = 0;
    return true;
  }
  char *end = nullptr;
  long v = strtol(aText, &end, 10);
  while (end && *end == ' ') ++end;
  if (!end || *end || end == aText || v < -32768 || v > 32767) return false;
  *aOut = static_cast<int16_t>(v);
  return true;
}

bool EditRes_Kind_Name(int16_t aKind, char *aOut, int32_t aSize) {
  UniChar base[64];
  if (aSize > 0) aOut[0] = 0;
  if (!UApp_Get_ResFileBase(aKind, base, 64)) return false;
  WStr_To_ANSI(aOut, aSize, base, WStr_Len(base));
  return aOut[0] != 0;
}

int16_t EditRes_Kind_Of(const char *aText) {
  if (!aText || !*aText) return 0;
  char name[64];
  for (int16_t k = 1; k <= 16; ++k)
    if (EditRes_Kind_Name(k, name, 64) && strcmp(name, aText) == 0) return k;
  return -1;
}

cEditedResTbl *EditRes_Copy_Table(cEditedResTbl *aSrc) {
  cEditedResTbl *copy = EditedResTbl_New(new cEditedResTbl, nullptr);
  if (!copy || !aSrc) return copy;
  EditedResLine l;
  for (int32_t n = 1; n <= aSrc->mNumLines; ++n) {
    if (!aSrc->EditedResTbl_Get_Line(n, &l)) continue;
    uint8_t line[EditedResTbl_Line_Size] = {0};
    memcpy(line, &l.mKind, 2);
    memcpy(line + 2, &l.mId, 2);
    line[8] = l.mState;
    if (!copy->VLT_Insert_Line(copy->mNumLines + 1, line)) {
      Disp_Obj(copy);
      return nullptr;
    }
  }
  return copy;
}

void EditRes_Cell_Text(cEditedResTbl *aCopy, int32_t aLine, int16_t aColumn, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  EditedResLine l;
  if (!aCopy || !aCopy->EditedResTbl_Get_Line(aLine, &l)) return;
  char num[16];
  switch (aColumn) {
    case EditResCol_Type:
      EditRes_Kind_Name(static_cast<int16_t>(l.mKind), aOut, aSize);
      break;
    case EditResCol_ID:
      snprintf(num, sizeof num, "%d", static_cast<int16_t>(l.mId));
      Editresedit_Put(num, aOut, aSize);
      break;
    case EditResCol_State:
      Editresedit_Put(l.mState ? "X" : "", aOut, aSize);
      break;
    default:
      break;
  }
}

int16_t EditRes_Apply_Cell(cEditedResTbl *aCopy, int32_t aLine, int16_t aColumn, const char *aText) {
  if (!aCopy) return -1;
  EditedResLine l = {};
  aCopy->EditedResTbl_Get_Line(aLine, &l);
  if (aColumn == EditResCol_Type) {
    const int16_t kind = EditRes_Kind_Of(aText);
    if (kind < 0) return -1;
    l.mKind = static_cast<uint16_t>(kind);
  } else if (aColumn == EditResCol_ID) {
    int16_t id = 0;
    if (!EditRes_Read_ID(aText, &id)) return -1;
    l.mId = static_cast<uint16_t>(id);
  } else {
    return EditRes_Ignored;
  }
  return EditRes_Store_Line(aCopy, aLine, l.mKind, l.mId, l.mState);
}

int16_t EditRes_Store_Line(cEditedResTbl *aCopy, int32_t aLine, uint16_t aKind, uint16_t aId, uint8_t aState) {
  if (!aCopy || aLine < 1) return EditRes_Refused;
  const bool exists = aLine <= aCopy->mNumLines;
  if (aKind == 0 && aId == 0) {
    if (!exists) return EditRes_Ignored;
    aCopy->EditedResTbl_Delete_Line(aLine);
    return EditRes_Deleted;
  }
  if (exists) {
    uint8_t *p = aCopy->VLT_Get_LinePtr(aLine);
    memcpy(p, &aKind, 2);
    memcpy(p + 2, &aId, 2);
    p[8] = aState;
    return EditRes_Stored;
  }
  if (aCopy->EditedResTbl_Find_Res(static_cast<int16_t>(aKind), aId, true, nullptr)) {
    Bug_Beep_Str("This Res Type & ID are already in table.");
    return EditRes_Refused;
  }
  const int32_t before = aCopy->mNumLines;
  aCopy->EditedResTbl_Add_Res(static_cast<int16_t>(aKind), aId);
  return aCopy->mNumLines > before ? EditRes_Appended : EditRes_Refused;
}

bool EditRes_Toggle_State(cEditedResTbl *aCopy, int32_t aLine) {
  EditedResLine l;
  if (!aCopy || !aCopy->EditedResTbl_Get_Line(aLine, &l)) return false;
  aCopy->EditedResTbl_Set_State(aLine, l.mState ? 0 : 1);
  return true;
}

// The lines are replaced one by one through the table's own operations, so
// that data loaded for the old lines is released with them.
void EditRes_Commit(cEditedResTbl *aCopy) {
  if (!aCopy) return;
  if (!wResEditTbl && aCopy->mNumLines == 0) return;
  if (!wResEditTbl) wResEditTbl = EditedResTbl_New(new cEditedResTbl, nullptr);
  if (!wResEditTbl) return;
  while (wResEditTbl->mNumLines > 0) wResEditTbl->EditedResTbl_Delete_Line(wResEditTbl->mNumLines);
  EditedResLine l;
  for (int32_t n = 1; n <= aCopy->mNumLines; ++n)
    if (aCopy->EditedResTbl_Get_Line(n, &l)) Put_Line(wResEditTbl, l.mKind, l.mId, l.mState);
}

void EditRes_Install_Editors(EditResOpenProc aWorksheet, EditResOpenProc aStrList) {
  gWorksheet = aWorksheet;
  gStrList = aStrList;
}

void EditRes_Install_Worksheet(EditResOpenProc aWorksheet) { gWorksheet = aWorksheet; }

void EditRes_Open_Item(int16_t aKind, int16_t aId, bool aUseTable) {
  const uint16_t id = static_cast<uint16_t>(aId);
  if (aUseTable) {
    EditedResTbl_Drop();
    if (!EditedResTbl_Find_Location(aKind, id)) return;
    wResEditTbl->EditedResTbl_Add_Res(aKind, id);
  }
  if (aKind == 2) {
    if (gWorksheet) return gWorksheet(aKind, id, aUseTable);
    Bug_Str_LongN("Window worksheet not built: aResType, aResID = ", 2, int32_t(aKind), int32_t(aId));
    return;
  }
  if (aKind >= 6 && aKind <= 11) {
    if (gStrList) gStrList(aKind, id, aUseTable);
    return;
  }
  Bug_Beep_Str("Invalid Resource specificatioin.");
  Bug_Str_LongN("aResType, aResID = ", 2, int32_t(aKind), int32_t(aId));
}
