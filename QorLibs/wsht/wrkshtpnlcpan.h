// The panel worksheet of a multi-page panel: a cWrkShtCPan whose item
// palette lists the panel's pages after its items.
#pragma once

#include "wrkshtcpan.h"

class cWrkShtPnlCPan : public cWrkShtCPan {
 public:
  void WrkShtUtil_Show_Edit_Pallette() override;
  cItemListTabl *WrkShtCPan_New_List() override;
};
