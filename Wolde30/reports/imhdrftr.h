// The application's page header and footer: the framework's header/footer
// whose variables are the application's list 3051 ("Date", "Time", "Report
// Name", "File Name", "Page Number", "Total Pages", "File Date", "File
// Time", "File Path"), so that Insert Into Cell and the default footer name
// them. Its copies (clones, pasted data) are of this class and keep its
// report; a document stores it under the framework's tag, which the
// application's factory maps to this class.
#pragma once

#include "hdrftr.h"

class cIMHdrFtr : public cHdrFtr {
 public:
  explicit cIMHdrFtr(cSRpt *aOwner = nullptr) : cHdrFtr(aOwner) {}

  cHdrFtr *HdrFtr_New_Empty() override;
  int16_t HdrFtr_Get_VarList_ID() override { return HdrFtr_VarNames_ID; }
};
