// A document's part of the Report and Form menus, without the menus: the
// lines each lists (a report or form ID, or 0 for a separator) and the ID a
// line names. The Report menu lists, in the document's order, the reports
// shown in the menu, with a separator before a report when the one listed
// before it breaks the menu; the Form menu lists the shown forms in the
// form manager's order, with a separator after a form that breaks the
// menu unless it is the last form. A line's command is the list's first id
// plus the line's number less one (separators take their line and no id);
// lines past the list's room (IMMenu_RptList_Max, IMMenu_FormList_Max) are
// left out, so no line takes the id of another menu's command.
#pragma once

#include <cstdint>

class cDB;
class cIMDB;

int32_t IMDB_Get_Rpt_Menu_List(cDB *aDB, uint16_t *aOut, int32_t aCap);
int32_t IMDB_Get_Form_Menu_List(cIMDB *aDB, uint32_t *aOut, int32_t aCap);
// The report or form ID of line n (1-based); 0 for a separator or no line.
uint16_t IMDB_Rpt_Menu_Line(cDB *aDB, int32_t aLine);
uint32_t IMDB_Form_Menu_Line(cIMDB *aDB, int32_t aLine);
