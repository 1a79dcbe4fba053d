// Adding fields to reports, apart from the window: one field at a time, a
// tick for each report of the document saying whether the report shows
// the field as a column. Ticking adds a column at the report's end, styled
// like its first column; clearing removes the field's columns, except from
// a report whose only column it is. Changes of one field are entered when
// another field is picked (after a one-time tip) or on OK; Cancel leaves
// what was entered before.
//
// Contract: the ticks are the page's own until FldRpts_Enter, which enters
// only the ticks changed since the field was shown (other windows may
// change the reports meanwhile); a failed or declined enter keeps the
// field and its ticks.
#pragma once

#include <cstdint>
#include <vector>

#include "applists.h"

class cDB;
class cSRpt;
class cStr;

constexpr int16_t FldRpts_Msg_Only_Col = 1;
constexpr int16_t FldRpts_Tip_Enter = 5;

class cFldRpts {
 public:
  cDB *mDB = nullptr;         // not owned
  uint16_t mFileID = 0, mFldID = 0;
  std::vector<uint16_t> mRptIDs;   // the reports in the server's order
  std::vector<bool> mTicks;
  std::vector<bool> mShown;        // the ticks as the field was shown
  bool mChanged = false;
  bool mAsk = true;

  // False without a database.
  bool FldRpts_Init(cDB *aDB, uint16_t aFileID, uint16_t aFldID);
  int32_t FldRpts_Num() const { return static_cast<int32_t>(mRptIDs.size()); }
  void FldRpts_Get_Name(int32_t aLine, cStr *aOut) const;
  bool FldRpts_Ticked(int32_t aLine) const;
  void FldRpts_Show_Fld(uint16_t aFileID, uint16_t aFldID);
  // False when the tick stays (the report's only column is the field).
  bool FldRpts_Toggle(int32_t aLine);
  void FldRpts_Check_All();
  void FldRpts_Clear_All();
  bool FldRpts_Enter();
  // Picks another field: the previous one's changes are entered first.
  bool FldRpts_Pick(uint16_t aFileID, uint16_t aFldID);
  // OK: enters the current field's changes without the tip.
  bool FldRpts_OK();

 private:
  cSRpt *FldRpts_Rpt(int32_t aLine) const;
  bool FldRpts_Only_Col(int32_t aLine) const;
  void FldRpts_Add_Col(cSRpt *aRpt);
  void FldRpts_Remove_Cols(cSRpt *aRpt);
};
