// Organize Reports as a model: the document's reports in their order, each
// line's "Menu" and "Break" ticks, moving a report to another position,
// and the report that a command chosen in the dialog acts on. Every change
// reaches the document at once.
//
// Contract: line n is the report at position n of the database's reports;
// a line without a report shows nothing and takes no click. "Break" can be
// ticked only while the report is in the menu; it keeps its value while
// the report is out of it. Deleting acts on the chosen report by its ID,
// whichever report the document shows; the document's current report stays
// the same report when another one goes.
//
// The document window follows through the acts the program installs: Done
// shows the chosen report, and deleting the report the window shows first
// closes its view, then shows the report before it (the new first when it
// was the first). Without acts (no window) only the current position
// changes.
#pragma once

#include <cstdint>

class cIMDB;
class cIMSRpt;
class cStr;

// How the document's window follows: mShow shows a report of the document
// in its window; mClose_Shown closes the view of the report it shows.
struct OrgRptsWndActs {
  void (*mShow)(cIMDB *aDB, uint16_t aRptID);
  void (*mClose_Shown)(cIMDB *aDB);
};
void OrgRpts_Install_Wnd(const OrgRptsWndActs *aActs);

enum : int16_t { OrgSect_Handle = 1, OrgSect_Menu, OrgSect_Break, OrgSect_Name };

class cOrgRpts {
 public:
  cIMDB *mDB = nullptr;   // not owned
  int32_t mCurLine = 0;

  void OrgRpts_Init(cIMDB *aDB);   // the current report's line is current
  int32_t OrgRpts_Num_Lines() const;
  cIMSRpt *OrgRpts_Rpt_At(int32_t aLine) const;
  void OrgRpts_Cell_Text(int32_t aLine, cStr *aOut) const;
  bool OrgRpts_Cell_Valid(int32_t aLine, int16_t aSect) const;
  bool OrgRpts_Click(int32_t aLine, int16_t aSect);
  bool OrgRpts_Move(int32_t aFrom, int32_t aTo);
  // "Done": the chosen report becomes the one the window shows.
  void OrgRpts_Show_Chosen();
  // "Delete" on the current line: the chosen report goes; answers the
  // position of the report to show then (0 when none is left).
  int32_t OrgRpts_Delete_Chosen();
};
