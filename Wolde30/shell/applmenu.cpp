// The menu commands' routing table, the positions of submenu entries, and
// the decisions of the report commands.
#include "applmenu.h"

#include "recentfiles.h"

namespace {
// Upper bounds, tested in order.
const struct {
  int32_t mBelow;
  IMMenu mMenu;
} kBounds[] = {
    {515, IMMenu_File},    {529, IMMenu_Edit},    {640, IMMenu_Report},    {746, IMMenu_Form},
    {752, IMMenu_Record},  {759, IMMenu_Tools},   {762, IMMenu_Window},    {767, IMMenu_Help},
    {769, IMMenu_Toolbar}, {772, IMMenu_Export},  {778, IMMenu_Data},      {781, IMMenu_Tutorials},
    {786, IMMenu_Web},
};

const IMMenuCmd kCmds[] = {
    {500, IMMenu_File, "NewFile_Show"},
    {501, IMMenu_File, "Doc_Open_Dialog"},
    {502, IMMenu_File, "Doc_Open_Template"},
    {503, IMMenu_File, "Doc_Close_Cmd"},
    {504, IMMenu_File, "Doc_Save_Cmd"},
    {505, IMMenu_File, "Doc_SaveAs_Cmd"},
    {506, IMMenu_File, "Doc_Set_Password_Cmd"},
    {507, IMMenu_File, "Do_Define_Fields"},
    {508, IMMenu_File, "Do_Field_Setup"},
    {509, IMMenu_File, "Do_Import"},
    {510, IMMenu_File, "Page_Options"},
    {511, IMMenu_File, "Page_Setup"},
    {512, IMMenu_File, "Print_Preview"},
    {513, IMMenu_File, "Print"},
    {514, IMMenu_File, "IMApp_Quit"},
    {515, IMMenu_Edit, "Undo_Do_Cmd"},
    {516, IMMenu_Edit, "CurUtil_Do_EditCmd"},
    {517, IMMenu_Edit, "CurUtil_Do_EditCmd"},
    {518, IMMenu_Edit, "CurUtil_Do_Paste"},
    {519, IMMenu_Edit, "CurUtil_Do_EditCmd"},
    {520, IMMenu_Edit, "CurUtil_Do_EditCmd"},
    {521, IMMenu_Edit, "CurUtil_Do_EditCmd"},
    {522, IMMenu_Edit, "Do_Paste_DateTime"},
    {523, IMMenu_Edit, "Do_Paste_DateTime"},
    {524, IMMenu_Edit, "ChoicLst_Toggle_Cmd"},
    {525, IMMenu_Edit, "Do_FindReplace"},
    {526, IMMenu_Edit, "Do_FindReplace"},
    {527, IMMenu_Edit, "Do_FindReplace"},
    {528, IMMenu_Edit, "Do_FindReplace"},
    {529, IMMenu_Report, "RptSetup_Show"},
    {530, IMMenu_Report, "RptSetup_Show_Front"},
    {531, IMMenu_Report, "Do_Duplicate_Rpt"},
    {532, IMMenu_Report, "Do_Delete_Rpt"},
    {533, IMMenu_Report, "TextAttr_Show"},
    {534, IMMenu_Report, "HdrFtr_Show"},
    {535, IMMenu_Report, "OrgRpts_Show"},
    {640, IMMenu_Form, "Form_New_Cmd"},
    {641, IMMenu_Form, "Form_Setup_Cmd"},
    {642, IMMenu_Form, "Form_Duplicate_Cmd"},
    {643, IMMenu_Form, "Form_Delete_Cmd"},
    {644, IMMenu_Form, "Organize_Forms"},
    {746, IMMenu_Record, "Do_Show_Form"},
    {747, IMMenu_Record, "Do_Show_Form"},
    {748, IMMenu_Record, "IMSRE_New_Rec"},
    {749, IMMenu_Record, "Do_Delete_Recs"},
    {750, IMMenu_Record, "IMSRE_Move_Sel_Rec"},
    {751, IMMenu_Record, "IMSRE_Move_Sel_Rec"},
    {752, IMMenu_Tools, "IMSpell_Cmd"},
    {753, IMMenu_Tools, "Do_Toggle_Generator"},
    {754, IMMenu_Tools, "Do_Get_Waiting_Recs"},
    {755, IMMenu_Tools, "FileDate_Show"},
    {756, IMMenu_Tools, "WrkCal_Show"},
    {757, IMMenu_Tools, "CtrlPalMgr_Organize"},
    {758, IMMenu_Tools, "Options_Show"},
    {759, IMMenu_Window, "Wnd_Cascade_MDI"},
    {760, IMMenu_Window, "Wnd_Tile_MDI"},
    {761, IMMenu_Window, "Wnd_Tile_MDI"},
    {762, IMMenu_Help, "Do_Help"},
    {763, IMMenu_Help, "Do_Help"},
    {764, IMMenu_Help, "Show_Tool_Tips"},
    {765, IMMenu_Help, "Show_Help_Bubbles"},
    {766, IMMenu_Help, "About_Show"},
    {767, IMMenu_Toolbar, "IMBtnBar_Make"},
    {768, IMMenu_Toolbar, "Toolbar_Customize"},
    {769, IMMenu_Export, "Do_Export_Text"},
    {770, IMMenu_Export, "Do_Export_HTML"},
    {771, IMMenu_Export, "IMGrphConv_Show"},
    {772, IMMenu_Data, "IMSRE_Hide_Rows"},
    {773, IMMenu_Data, "IMSRE_Hide_Rows"},
    {774, IMMenu_Data, "IMSRE_Filter_By_Sel"},
    {775, IMMenu_Data, "IMSRE_Filter_By_Sel"},
    {776, IMMenu_Data, "IMSRE_Sort_By_Sel_Cols"},
    {777, IMMenu_Data, "IMSRE_Sort_By_Sel_Cols"},
    {778, IMMenu_Tutorials, "Do_Help"},
    {779, IMMenu_Tutorials, "Link_Open_Str"},
    {780, IMMenu_Tutorials, "Link_Open_Str"},
    {781, IMMenu_Web, "Link_Open_CStr"},
    {782, IMMenu_Web, "Link_Open_CStr"},
    {783, IMMenu_Web, "Link_Open_CStr"},
    {784, IMMenu_Web, "Link_Open_CStr"},
    {785, IMMenu_Web, "Link_Open_CStr"},
};
constexpr int32_t kCmdCount = int32_t(sizeof kCmds / sizeof kCmds[0]);

int32_t List_Item(int32_t aCmd, int32_t aFirst, int32_t aMax) {
  return aCmd >= aFirst && aCmd < aFirst + aMax ? aCmd - aFirst + 1 : 0;
}
}  // namespace

IMMenu IMMenu_Route(int32_t aCmd, int32_t aRecentCount) {
  if (aCmd > RecentFiles_Base_Cmd && aCmd <= RecentFiles_Base_Cmd + aRecentCount) return IMMenu_Recent;
  if (aCmd < 500) return IMMenu_None;
  for (const auto &b : kBounds)
    if (aCmd < b.mBelow) return b.mMenu;
  return IMMenu_None;
}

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

const IMMenuCmd *IMMenu_Find_Cmd(int32_t aCmd) {
  int32_t lo = 0, hi = kCmdCount;
  while (lo < hi) {
    int32_t mid = (lo + hi) / 2;
    if (kCmds[mid].mId < aCmd)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < kCmdCount && kCmds[lo].mId == aCmd ? &kCmds[lo] : nullptr;
}

const IMMenuCmd *IMMenu_Cmds(int32_t *aCount) {
  *aCount = kCmdCount;
  return kCmds;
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
