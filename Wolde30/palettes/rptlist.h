// The lines of the palette's Reports and Views lists. They mirror the
// Report and Form menus: the same entries and separators, then the
// "Organize..." entry, then the front report (or its shown form) when the
// menu leaves it out, so that what the window shows is always listed.
//
// Report lines: a report ID, 0 a separator, RptList_Organize.
// View lines: ViewList_Report ("Report View"), ViewList_Sep, a form's
// position (1 = first), ViewList_Organize. Both are rebuilt on every
// validation and hold nothing that outlives the front document.
#pragma once

#include <cstdint>
#include <vector>

class cDB;
class cFormMgr;

enum : int32_t {
  RptList_ResID = 3551,
  RptList_Sep = 0,
  RptList_Organize = 65535,
  ViewList_ResID = 3554,
  ViewList_Report = -1,
  ViewList_Sep = -3,
  ViewList_Organize = 65535,
};

// From the Report menu's lines (IMDB_Get_Rpt_Menu_List) and the front report.
std::vector<uint16_t> RptList_Lines(const uint16_t *aMenu, int32_t aCount, uint16_t aFrontID);
std::vector<uint16_t> RptList_Build(cDB *aDB, uint16_t aFrontID);

struct ViewListForm {
  bool mShowing, mMenuBreak;
};
// aForms[i] is the form at position i + 1; aShownPos the front report's
// shown form's position (0: none).
std::vector<int32_t> ViewList_Lines(const ViewListForm *aForms, int32_t aCount, int32_t aShownPos);
std::vector<int32_t> ViewList_Build(const cFormMgr *aMgr, uint32_t aShownFormID);
// Selectable lines: reports and forms, and the Organize entries.
inline bool RptList_Selectable(uint16_t aLine) { return aLine > 0; }
inline bool ViewList_Selectable(int32_t aLine) { return aLine != ViewList_Sep; }
// The line the list selects: the front report's (ViewList: the shown
// form's position, -1 for none) where it is listed, else line 1.
int32_t RptList_Line_Of(const std::vector<uint16_t> &aLines, uint16_t aFrontID);
int32_t ViewList_Line_Of(const std::vector<int32_t> &aLines, int32_t aShownPos);
