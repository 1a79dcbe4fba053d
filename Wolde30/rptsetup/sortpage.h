// The Sort page of Report Setup as a model: the Sort By table over a
// working copy of the report's sort, with one empty line after the last
// key, and the list of fields to sort by. The report's sort changes only in
// SortPage_Apply.
//
// Contract: choosing a field for a line makes it an ascending key of that
// field (a key that was descending becomes ascending); choosing one on the
// empty line appends a key. Lines without a field are dropped on apply; a
// sort left without keys leaves the report unsorted.
#pragma once

#include <cstdint>
#include <vector>

#include "dbsearch.h"

class cIMSRpt;

enum : int16_t { SortSect_Handle = 1, SortSect_Dir, SortSect_Fld };

class cSortPage {
 public:
  cDB *mDB = nullptr;            // not owned
  uint16_t mBaseFileID = 1;
  DBSort *mSort = nullptr;       // owned working copy
  std::vector<uint32_t> mFlds;   // offered fields: FileID << 16 | FldID
  int32_t mCurLine = 1;
  int16_t mCurSect = SortSect_Fld;

  ~cSortPage();
  void SortPage_Init(cDB *aDB, cIMSRpt *aRpt);
  int32_t SortPage_Num_Rows() const { return mSort ? mSort->DBSort_Num_Lines() + 1 : 0; }
  void SortPage_Cell_Text(int32_t aLine, cStr *aOut) const;   // the "Sort By" cell
  void SortPage_List_Text(int32_t aLine, cStr *aOut) const;
  bool SortPage_Select(int32_t aLine, int16_t aSect);
  bool SortPage_Choose_Fld(int32_t aListLine);
  bool SortPage_Click_Dir(int32_t aLine);
  void SortPage_Move(int32_t aFrom, int32_t aTo);
  void SortPage_Insert_Line(int32_t aLine);
  bool SortPage_Delete_Line();
  void SortPage_Clear();
  bool SortPage_Apply(cIMSRpt *aRpt);
};
