// The string-list editor's changes and saving (see strleditops.h).
#include "strleditops.h"

#include "editresloc.h"
#include "filepkg.h"
#include "str.h"

cStrList *StrLEdit_Load(int16_t aKind, uint16_t aId) {
  cStrList *list = StrList_Get_Res(aKind, aId);
  return list ? list : StrList_New();
}

int32_t StrLEdit_Store_Text(cStrList *aList, int32_t aLine, const cStr *aText) {
  if (!aList) return 0;
  if (aLine >= 1 && aLine <= aList->mCount) {
    // The new text goes in before the old is taken out: a failed insert
    // keeps the string as it was.
    if (StrList_Insert_Str(aList, aLine, aText)) StrList_Delete_Str(aList, aLine + 1);
  } else if (aLine > aList->mCount) {
    StrList_Insert_Str(aList, aList->mCount + 1, aText);
  }
  return aList->mCount;
}

int32_t StrLEdit_Delete(cStrList *aList, int32_t aLine) {
  if (!aList || aLine < 1 || aLine > aList->mCount) return 0;
  StrList_Delete_Str(aList, aLine);
  if (aLine <= aList->mCount) return aLine;
  return aList->mCount > 0 ? aList->mCount : 1;
}

bool StrLEdit_Move(cStrList *aList, int32_t aFrom, int32_t aTo) {
  if (!aList || aFrom == aTo || aFrom < 1 || aTo < 1 || aFrom > aList->mCount || aTo > aList->mCount) return false;
  cStr text;
  StrList_Get_Str(aList, aFrom, &text);
  StrList_Delete_Str(aList, aFrom);
  if (StrList_Insert_Str(aList, aTo, &text)) return true;
  StrList_Insert_Str(aList, aFrom, &text);
  return false;
}

bool StrLEdit_Insert_Empty(cStrList *aList, int32_t aAt) {
  if (!aList || aAt < 1 || aAt > aList->mCount + 1) return false;
  const UniChar none = 0;
  return StrList_Insert_Str(aList, aAt, &none, 0) != 0;
}

ErrCd StrLEdit_Save(cStrList *aList, int16_t aKind, uint16_t aId) {
  if (!aList) return ErrStream;
  if (!EditedResTbl_Find_Location(0, 0)) return Pkg_Not_Found;
  wResEditTbl->EditedResTbl_Add_Res(aKind, aId);
  return StrList_Save_Res(aList, aKind, aId);
}
