// The Layout page of Report Setup as a model the dialog shows: the list of
// the fields still available for columns, the list of the report's columns
// (with the time-line graph as one entry among them), the left and right
// locks, the column summaries and the report's name. The page edits lists
// of its own; the report changes only in LayoutPage_Apply.
//
// Contract:
// - Lines count from 1; 0 means no current line.
// - Locked columns are always a leading run before the graph entry and a
//   trailing run after it: every edit ends by normalising the lock flags
//   (LayoutPage_Norm_Locks), with the clicked line as the anchor for a click
//   on a lock cell and no anchor otherwise. The graph entry is never locked.
// - A column line remembers the report column it came from (ColID); a line
//   added here has ColID 0 and gets a new report column on apply, even when
//   the same field had a column before it was removed.
// - Summary bit k - 1 (kinds 1 to 6) is kept only on data lines; a check is
//   offered for a kind only when the report engine allows it for the
//   field's value kind.
#pragma once

#include <cstdint>
#include <vector>

#include "str.h"

class cDB;
class cIMSRpt;

constexpr int16_t LayoutCol_Graph = -1;   // the ColID of the graph entry

struct LayoutFld {   // a line of the available list
  uint16_t FileID;   // 0 with FldID 0: the graph entry
  uint16_t FldID;
  int16_t FldType;
};

struct LayoutCol {   // a line of the columns list, left to right
  uint16_t FileID;
  uint16_t FldID;
  int16_t ColID;     // report column it came from; 0 new; LayoutCol_Graph
  uint8_t Locked;
  uint16_t SumBits;  // bit k - 1: summary kind k shown
};

class cLayoutPage {
 public:
  cDB *mDB = nullptr;   // not owned
  uint16_t mBaseFileID = 1;
  std::vector<LayoutFld> mAvail;
  std::vector<LayoutCol> mCols;
  int32_t mCurAvail = 0;
  int32_t mCurCol = 0;
  cStr mName;

  // Fills both lists and the name from the report (none: a new report over
  // file 1 named "Report #n"); selects the column of (FileID, FldID) when
  // both are given and found.
  void LayoutPage_Init(cDB *aDB, cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID);
  void LayoutPage_Fill_Avail();

  bool LayoutPage_Add();                  // the current available line
  bool LayoutPage_Remove();               // the current column line
  void LayoutPage_Clear();
  void LayoutPage_Move(int32_t aFrom, int32_t aTo);
  bool LayoutPage_Click_Lock(int32_t aLine);
  void LayoutPage_Norm_Locks(int32_t aAnchor);
  int32_t LayoutPage_Graph_Line() const;   // 0 when none

  bool LayoutPage_Sum_Allowed(int16_t aKind);   // for the current column
  void LayoutPage_Set_Sum(int16_t aKind, bool aOn);
  bool LayoutPage_Sum_On(int16_t aKind) const;

  bool LayoutPage_Has_DataCols() const;
  bool LayoutPage_Apply(cIMSRpt *aRpt);

 private:
  void Fill_Cols(cIMSRpt *aRpt);
  bool Has_Col(uint16_t aFileID, uint16_t aFldID) const;
  const LayoutCol *Find_Col(uint16_t aFileID, uint16_t aFldID) const;
  const LayoutCol *Find_Line_Of(uint16_t aColID, uint16_t aFileID, uint16_t aFldID) const;
  void Write_Cols(cIMSRpt *aRpt);
  void Write_Sums(cIMSRpt *aRpt, bool aStyles, const struct TStyle &aCell);
};

// The text of list 315/6 item 1, told when Apply finds no data column.
extern const char *const LayoutPage_NoCols_Msg;
