// The application report's record list buffer cIMSRptLRBf: the buffer
// through which a typed cell, a dragged bar or a line's new record is
// stored. Before storing it puts the fields' default values in and, for an
// edit in a special field's subfile, stores the line's main record with it
// (so that it is recalculated); after storing it puts the record on its
// line, recomputes the sums of the changed fields, has the views redraw the
// record and marks the document's other reports for regeneration (all of
// them when the report's Generator is off, since it does not place the
// record itself).
//
// Contract: only the report's own line is touched; other reports are only
// marked. A new record takes a line that holds no record; it never
// replaces another record on its line. A record the save deleted leaves
// its line. Made by the report's SRpt_New_LRBf; lives for one edit.
#pragma once

#include "srptlrbf.h"

class cIMSRpt;

class cIMSRptLRBf : public cSRptLRBf {
 public:
  void LRBf_Before_Save() override;
  void LRBf_After_Save() override;
  void LRBf_Update_Rpts() override;

 private:
  uint8_t mEmptyMainKept = 0;   // keep-empty set for one save
  void IMSRpt_LRBf_Updated(cIMSRpt *aRpt);
  void IMSRpt_Update_Line_Rec(cIMSRpt *aRpt);
};

cIMSRptLRBf *IMSRptLRBf_New(cDB *aDB, uint16_t aFileID);
