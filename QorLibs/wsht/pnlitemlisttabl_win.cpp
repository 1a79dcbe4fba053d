// The item list of a multi-page panel's palette (pnlitemlisttabl.h).
#include "pnlitemlisttabl.h"

#include <cstdio>

#include "pageattrtabl.h"
#include "pnlcpan.h"
#include "tbxinput.h"
#include "wrkshtcpan.h"

int16_t cPnlItemListTabl::Page_Of(int16_t aLine) {
  auto *m = mUtil ? dynamic_cast<cPnlCPan *>(mUtil->WrkShtCPan_Model()) : nullptr;
  if (!m) return 0;
  const int32_t page = aLine - m->mItems.Items_Total();
  return page >= 1 && page <= m->PnlCPan_NumPanels() ? static_cast<int16_t>(page) : 0;
}

int32_t cPnlItemListTabl::ItemList_Num_Lines() {
  auto *m = mUtil ? dynamic_cast<cPnlCPan *>(mUtil->WrkShtCPan_Model()) : nullptr;
  return cItemListTabl::ItemList_Num_Lines() + (m ? m->PnlCPan_NumPanels() : 0);
}

void cPnlItemListTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut,
                                          int32_t aSize) {
  const int16_t page = Page_Of(aLine);
  if (!page) {
    cItemListTabl::Tabl_Get_Cell_Text(aSector, aColumn, aLine, aOut, aSize);
    return;
  }
  if (aSize > 0) aOut[0] = 0;
  if (aSector == ItemList_Type) snprintf(aOut, static_cast<size_t>(aSize), "Pnl #%d", page);
}

void cPnlItemListTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) {
  const int16_t page = Page_Of(aLine);
  if (!page) {
    cItemListTabl::Tabl_Cell_Clicked(aSector, aColumn, aLine);
    return;
  }
  cPnlCPan *pan = mUtil ? dynamic_cast<cPnlCPan *>(mUtil->WrkShtCPan_Model()) : nullptr;
  if (pan && (aSector == ItemList_Type || aSector == ItemList_Num) && Mouse_Click_Count() >= 2)
    WrkSht_Open_Page_Attr(pan, page);
}

void cPnlItemListTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) {
  if (!Page_Of(aLine)) cItemListTabl::Tabl_Store_Cell_Text(aSector, aColumn, aLine, aText);
}
