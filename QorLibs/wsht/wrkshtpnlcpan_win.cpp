// The panel worksheet of a multi-page panel (wrkshtpnlcpan.h).
#include "wrkshtpnlcpan.h"

#include "bug.h"
#include "pnlitemlisttabl.h"

void cWrkShtPnlCPan::WrkShtUtil_Show_Edit_Pallette() {
  Bug_Str("cWrkShtPnlCPan !!!");
  cWrkShtCPan::WrkShtUtil_Show_Edit_Pallette();
}

cItemListTabl *cWrkShtPnlCPan::WrkShtCPan_New_List() { return new cPnlItemListTabl; }
