// The report's record list buffer: a record set bound to one display line
// of a report, through which a saved edit finds its way back into the
// report's lines (a new record takes its blank line, a deleted one leaves).
//
// Stream: the record set's record, then DisLNum, CellLNum and OrigDisLNum
// as three 32-bit values.
#pragma once

#include "lrbf.h"

class cSRpt;

class cSRptLRBf : public cLRBf {
 public:
  cSRpt *Rpt = nullptr;   // not owned
  int32_t DisLNum = 0;
  int32_t CellLNum = 0;
  int32_t OrigDisLNum = 0;
  uint8_t RedrawRpt = 0;

  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void LRBf_New_Rec(bool aOnlyBase) override;
  bool LRBf_Can_Save() override;
  void LRBf_Update_Rpts() override;
};

cSRptLRBf *SRptLRBf_New(cSRptLRBf *aStorage, cDB *aDB, uint16_t aFileID);
