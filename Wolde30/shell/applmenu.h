// The menu commands' routing, apart from the menus themselves: which
// handler a command id goes to, which report or form of a document's menu
// list an id names, the fixed commands with their menus and operation
// names, and the position arithmetic of submenu entries while an MDI child
// is maximised; and the decisions the report commands take before acting.
//
// Routing: the recent-files items (51 to 50 + count) come first; then each
// menu takes the ids below its upper bound (File 500-514, Edit 515-528,
// Report 529-639, Form 640-745, Record 746-751, Tools 752-758, Window
// 759-761, Help 762-766, Toolbar 767-768, Export 769-771, Data 772-777,
// Tutorials 778-780, Web 781-785). Ids of 786 and up reach only the debug
// menus, and ids below 500 that are no recent item reach no menu.
//
// The report list holds at most 104 reports (536-639) and the form list at
// most 101 forms (645-745): one more would take the id of the next menu's
// first command.
#pragma once

#include <cstdint>

enum IMMenu : int16_t {
  IMMenu_None = 0,
  IMMenu_Recent,
  IMMenu_File,
  IMMenu_Edit,
  IMMenu_Report,
  IMMenu_Form,
  IMMenu_Record,
  IMMenu_Tools,
  IMMenu_Window,
  IMMenu_Help,
  IMMenu_Toolbar,
  IMMenu_Export,
  IMMenu_Data,
  IMMenu_Tutorials,
  IMMenu_Web
};

constexpr int32_t IMMenu_RptList_First = 536;
constexpr int32_t IMMenu_RptList_Max = 104;
constexpr int32_t IMMenu_FormList_First = 645;
constexpr int32_t IMMenu_FormList_Max = 101;
constexpr int32_t IMMenu_Debug_First = 786;

// The handler of a command, given how many recent files the File menu lists.
IMMenu IMMenu_Route(int32_t aCmd, int32_t aRecentCount);
// The n-th report or form of the menu's list that an id names; 0 for none.
int32_t IMMenu_RptList_Item(int32_t aCmd);
int32_t IMMenu_FormList_Item(int32_t aCmd);
// The id of the n-th listed report or form; 0 beyond the list's room.
int32_t IMMenu_RptList_Cmd(int32_t aItem);
int32_t IMMenu_FormList_Cmd(int32_t aItem);

// A fixed command of the menus: its id, its menu and the name of the
// operation that performs it.
struct IMMenuCmd {
  uint16_t mId;
  IMMenu mMenu;
  const char *mName;
};
const IMMenuCmd *IMMenu_Find_Cmd(int32_t aCmd);
// The whole table in id order.
const IMMenuCmd *IMMenu_Cmds(int32_t *aCount);

// Position of a submenu entry in the system's menu bar: a top-level
// position, or an entry of the bar itself (aTop -1), counts one more while
// a maximised MDI child puts its menu first.
struct IMMenuPos {
  int16_t mTop;
  int16_t mItem;
};
IMMenuPos IMMenu_Entry_Pos(int16_t aTop, int16_t aItem, bool aChildMaximized);

// What a command that changes a report's records does about its Generator:
// nothing when the current utility cannot be left or there is no report
// view; go on when the Generator is off; tell the user it is always on
// (message 194/7) and stop; otherwise ask to switch it off (197/4).
enum IMGenCheck : int16_t { IMGenCheck_Refuse = 0, IMGenCheck_Go, IMGenCheck_Always_On, IMGenCheck_Ask };
IMGenCheck IMMenu_Gen_Check(bool aCanLeave, bool aHasView, bool aGenOff, int16_t aGenMode);

// After deleting the report at position aPos of aCount, the position (in
// the shortened list) of the report to show: the one before it, or the one
// that was second when the first goes; 0 when none is left, so the
// document view shows, or when aPos is no report.
int32_t IMMenu_Rpt_After_Delete(int32_t aPos, int32_t aCount);
