// The menus' report and form lists, the positions of submenu entries, and
// the decisions of the report commands.
#include "applmenu.h"

namespace {
int32_t List_Item(int32_t aCmd, int32_t aFirst, int32_t aMax) {
  return aCmd >= aFirst && aCmd < aFirst + aMax ? aCmd - aFirst + 1 : 0;
}
}  // namespace

int32_t IMMenu_RptList_Item(int32_t aCmd) {
  return List_Item(aCmd, IMMenu_RptList_First, IMMenu_RptList_Max);
}

int32_t IMMenu_FormList_Item(int32_t aCmd) {
  return List_Item(aCmd, IMMenu_FormList_First, IMMenu_FormList_Max);
}

int32_t IMMenu_RptList_Cmd(int32_t aItem) {
  return aItem >= 1 && aItem <= IMMenu_RptList_Max ? IMMenu_RptList_First + aItem - 1 : 0;
}

int32_t IMMenu_FormList_Cmd(int32_t aItem) {
  return aItem >= 1 && aItem <= IMMenu_FormList_Max ? IMMenu_FormList_First + aItem - 1 : 0;
}

IMMenuPos IMMenu_Entry_Pos(int16_t aTop, int16_t aItem, bool aChildMaximized) {
  int16_t more = aChildMaximized ? 1 : 0;
  if (aTop < 0) return IMMenuPos{-1, static_cast<int16_t>(aItem + more)};
  return IMMenuPos{static_cast<int16_t>(aTop + more), aItem};
}

IMGenCheck IMMenu_Gen_Check(bool aCanLeave, bool aHasView, bool aGenOff, int16_t aGenMode) {
  if (!aCanLeave || !aHasView) return IMGenCheck_Refuse;
  if (aGenOff) return IMGenCheck_Go;
  return aGenMode == 1 ? IMGenCheck_Always_On : IMGenCheck_Ask;
}

int32_t IMMenu_Rpt_After_Delete(int32_t aPos, int32_t aCount) {
  if (aPos < 1 || aPos > aCount) return 0;
  if (aPos > 1) return aPos - 1;
  return aCount > 1 ? 1 : 0;
}
