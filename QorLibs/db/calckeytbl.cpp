// Field-pair lists and the keyed tables of lists.
#include "calckeytbl.h"

#include <cstring>

FldPair FldPair_At(cVLT *aList, int32_t aLine) {
  FldPair p = {0, 0};
  const uint8_t *l = aList && aList->mSizeLine >= FldPair_Size ? aList->VLT_Get_LinePtr(aLine) : nullptr;
  if (l) {
    memcpy(&p.mFileID, l, 2);
    memcpy(&p.mFldID, l + 2, 2);
  }
  return p;
}

bool FldPair_Equal(const FldPair &a, const FldPair &b) { return a.mFileID == b.mFileID && a.mFldID == b.mFldID; }

cVLT *FldPair_New_List() { return VLT_New(new cVLT, FldPair_Size); }

int32_t FldPair_Find(cVLT *aList, FldPair aPair, bool aSorted) {
  int32_t line = 0;
  if (!aList || aList->mSizeLine < FldPair_Size) return 0;
  bool found = aList->VLT_Find2(aSorted ? 2 : 1, &aPair.mFileID, KeyKind_UShort, 0, &aPair.mFldID, KeyKind_UShort,
                                2, 1, &line);
  return found ? line : 0;
}

bool FldPair_Insert(cVLT *aList, int32_t aLine, FldPair aPair) {
  if (!aList || aList->mSizeLine != FldPair_Size) return false;
  uint8_t line[FldPair_Size];
  memcpy(line, &aPair.mFileID, 2);
  memcpy(line + 2, &aPair.mFldID, 2);
  if (aLine < 1 || aLine > aList->mNumLines) return aList->VLT_Append_Line(line);
  return aList->VLT_Insert_Line(aLine, line);
}

bool FldPair_Set_Add(cVLT *aList, FldPair aPair) {
  int32_t line = 0;
  if (!aList || aList->mSizeLine != FldPair_Size) return false;
  if (aList->VLT_Find2(2, &aPair.mFileID, KeyKind_UShort, 0, &aPair.mFldID, KeyKind_UShort, 2, 1, &line))
    return false;
  return FldPair_Insert(aList, line, aPair);
}

// ---- keyed tables of lists ------------------------------------------------------

cCalcKeyTbl *CalcKeyTbl_New(cCalcKeyTbl *aStorage) {
  return static_cast<cCalcKeyTbl *>(VLT_New(aStorage, CalcKeyTbl_Line_Size));
}

void cCalcKeyTbl::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    cVLT *list = CalcKeyTbl_Get_List(i);
    memset(VLT_LinePtr_NoCheck(i) + 4, 0, sizeof list);
    Disp_Obj(list);
  }
  mNumLines = 0;
}

FldPair cCalcKeyTbl::CalcKeyTbl_Get_Key(int32_t aLine) { return FldPair_At(this, aLine); }

cVLT *cCalcKeyTbl::CalcKeyTbl_Get_List(int32_t aLine) {
  cVLT *list = nullptr;
  if (VLT_Line_Valid(aLine)) memcpy(&list, VLT_LinePtr_NoCheck(aLine) + 4, sizeof list);
  return list;
}

int32_t cCalcKeyTbl::CalcKeyTbl_Find(FldPair aKey) { return FldPair_Find(this, aKey, false); }

bool cCalcKeyTbl::CalcKeyTbl_Append(FldPair aKey, cVLT *aList) {
  uint8_t line[CalcKeyTbl_Line_Size];
  memcpy(line, &aKey.mFileID, 2);
  memcpy(line + 2, &aKey.mFldID, 2);
  memcpy(line + 4, &aList, sizeof aList);
  return VLT_Insert_Line(mNumLines + 1, line);
}

cVLT *cCalcKeyTbl::CalcKeyTbl_Make_List(FldPair aKey) {
  int32_t line = CalcKeyTbl_Find(aKey);
  if (line) {
    cVLT *list = CalcKeyTbl_Get_List(line);
    if (!list) {
      list = FldPair_New_List();
      if (list) memcpy(VLT_LinePtr_NoCheck(line) + 4, &list, sizeof list);
    }
    return list;
  }
  VLT_Find2(2, &aKey.mFileID, KeyKind_UShort, 0, &aKey.mFldID, KeyKind_UShort, 2, 1, &line);
  cVLT *list = FldPair_New_List();
  uint8_t bytes[CalcKeyTbl_Line_Size];
  memcpy(bytes, &aKey.mFileID, 2);
  memcpy(bytes + 2, &aKey.mFldID, 2);
  memcpy(bytes + 4, &list, sizeof list);
  if (!list || !VLT_Insert_Line(line, bytes)) {
    Disp_Obj(list);
    return nullptr;
  }
  return list;
}

void cCalcKeyTbl::CalcKeyTbl_Delete_Line(int32_t aLine) {
  cVLT *list = CalcKeyTbl_Get_List(aLine);
  if (!VLT_Line_Valid(aLine)) return;
  VLT_Delete_Line(aLine);
  Disp_Obj(list);
}
