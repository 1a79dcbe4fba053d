// Tables of field pairs as the calculation manager keeps them.
//
// A field pair is {u16 FileID, u16 FldID}. A pair list is a cVLT of 4-byte
// pair lines. cCalcKeyTbl is a cVLT whose lines are {u16 FileID, u16 FldID,
// pair list} sorted by both keys, each key once; the table owns the lists
// its lines point to and disposes them with a line or with itself. Lines
// hold native pointers, so the table is never streamed as it is: its owner
// writes a stored form of 4-byte presence words (calculation manager).
#pragma once

#include "vlt.h"

constexpr int16_t FldPair_Size = 4;

struct FldPair {
  uint16_t mFileID;
  uint16_t mFldID;
};

// The pair of line aLine of a pair list, {0, 0} when there is none.
FldPair FldPair_At(cVLT *aList, int32_t aLine);
bool FldPair_Equal(const FldPair &a, const FldPair &b);
// A new empty pair list; null when memory runs out.
cVLT *FldPair_New_List();
// The line of a pair: binary search over a sorted list (aSorted) or linear
// from the first line; 0 when absent.
int32_t FldPair_Find(cVLT *aList, FldPair aPair, bool aSorted);
// Inserts a pair at its sorted place unless it is there; true when added.
bool FldPair_Set_Add(cVLT *aList, FldPair aPair);
// Inserts a pair at line aLine (past the end: appends); false when refused.
bool FldPair_Insert(cVLT *aList, int32_t aLine, FldPair aPair);

class cCalcKeyTbl : public cVLT {
 public:
  void VLT_Disp_Lines() override;

  FldPair CalcKeyTbl_Get_Key(int32_t aLine);
  cVLT *CalcKeyTbl_Get_List(int32_t aLine);
  // The line of a key, linear from the first line (a table read from a
  // document is not trusted to be sorted); 0 when absent.
  int32_t CalcKeyTbl_Find(FldPair aKey);
  // The list of a key; made empty and inserted at the sorted place when the
  // key has no line. Null when memory runs out.
  cVLT *CalcKeyTbl_Make_List(FldPair aKey);
  // Appends a line that takes ownership of aList (may be null).
  bool CalcKeyTbl_Append(FldPair aKey, cVLT *aList);
  void CalcKeyTbl_Delete_Line(int32_t aLine);
};

constexpr int16_t CalcKeyTbl_Line_Size = static_cast<int16_t>(4 + sizeof(cVLT *));

cCalcKeyTbl *CalcKeyTbl_New(cCalcKeyTbl *aStorage);
