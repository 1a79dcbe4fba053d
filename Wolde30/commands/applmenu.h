// The menus' arithmetic apart from the menus themselves: which report or
// form of a document's menu list an id names, the position of submenu
// entries while an MDI child is maximised, and the decisions the report
// commands take before acting.
//
// The report list holds at most 104 reports (536-639) and the form list at
// most 101 forms (645-745): one more would take the id of the next menu's
// first command (Form > New, 640, and Record > New, 746).
#pragma once

#include <cstdint>

constexpr int32_t IMMenu_RptList_First = 536;
constexpr int32_t IMMenu_RptList_Max = 104;
constexpr int32_t IMMenu_FormList_First = 645;
constexpr int32_t IMMenu_FormList_Max = 101;

// The n-th report or form of the menu's list that an id names; 0 for none.
int32_t IMMenu_RptList_Item(int32_t aCmd);
int32_t IMMenu_FormList_Item(int32_t aCmd);
// The id of the n-th listed report or form; 0 beyond the list's room.
int32_t IMMenu_RptList_Cmd(int32_t aItem);
int32_t IMMenu_FormList_Cmd(int32_t aItem);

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
