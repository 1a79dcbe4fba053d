// The panel worksheet of a multi-page panel: a cWrkShtCPan whose item
// palette is the multi-page panel's.
#pragma once

#include "wrkshtcpan.h"

class cWrkShtPnlCPan : public cWrkShtCPan {
 public:
  void WrkShtUtil_Show_Edit_Pallette() override;
};
