// The lines of the Reports and Views lists (see rptlist.h).
#include "rptlist.h"

#include "applmenu.h"
#include "docmenus.h"
#include "formmgr.h"

std::vector<uint16_t> RptList_Lines(const uint16_t *aMenu, int32_t aCount, uint16_t aFrontID) {
  std::vector<uint16_t> out(aMenu, aMenu + (aCount > 0 ? aCount : 0));
  bool listed = false;
  for (uint16_t id : out) listed = listed || (id != RptList_Sep && id == aFrontID);
  out.push_back(RptList_Sep);
  out.push_back(uint16_t(RptList_Organize));
  if (aFrontID && !listed) {
    out.push_back(RptList_Sep);
    out.push_back(aFrontID);
  }
  return out;
}

std::vector<uint16_t> RptList_Build(cDB *aDB, uint16_t aFrontID) {
  uint16_t menu[IMMenu_RptList_Max];
  const int32_t n = aDB ? IMDB_Get_Rpt_Menu_List(aDB, menu, IMMenu_RptList_Max) : 0;
  return RptList_Lines(menu, n, aFrontID);
}

std::vector<int32_t> ViewList_Lines(const ViewListForm *aForms, int32_t aCount, int32_t aShownPos) {
  std::vector<int32_t> out{ViewList_Report, ViewList_Sep};
  for (int32_t pos = 1; pos <= aCount; ++pos) {
    if (!aForms[pos - 1].mShowing) continue;
    out.push_back(pos);
    if (aForms[pos - 1].mMenuBreak) out.push_back(ViewList_Sep);
  }
  if (out.back() != ViewList_Sep) out.push_back(ViewList_Sep);
  out.push_back(ViewList_Organize);
  if (aShownPos >= 1 && aShownPos <= aCount && !aForms[aShownPos - 1].mShowing) {
    out.push_back(ViewList_Sep);
    out.push_back(aShownPos);
  }
  return out;
}

std::vector<int32_t> ViewList_Build(const cFormMgr *aMgr, uint32_t aShownFormID) {
  std::vector<ViewListForm> forms;
  const int32_t n = aMgr ? aMgr->FormMgr_Get_NumForms() : 0;
  for (int32_t pos = 1; pos <= n; ++pos) forms.push_back({aMgr->FormMgr_Get_Showing(pos), aMgr->FormMgr_Get_MenuBreak(pos)});
  const int32_t shown = aMgr && aShownFormID ? aMgr->FormMgr_Get_Pos(aShownFormID) : 0;
  return ViewList_Lines(forms.data(), n, shown);
}

int32_t RptList_Line_Of(const std::vector<uint16_t> &aLines, uint16_t aFrontID) {
  for (size_t i = 0; aFrontID && i < aLines.size(); ++i)
    if (aLines[i] == aFrontID) return int32_t(i + 1);
  return 1;
}

int32_t ViewList_Line_Of(const std::vector<int32_t> &aLines, int32_t aShownPos) {
  const int32_t want = aShownPos > 0 ? aShownPos : ViewList_Report;
  for (size_t i = 0; i < aLines.size(); ++i)
    if (aLines[i] == want) return int32_t(i + 1);
  return 1;
}
