// The developers' debug menu "B" of the report engine (menu 520): its
// commands write the front report's and its view's state to the trace,
// which writes nothing while the developer debug mode is off; they change
// nothing.
//
// Contract: SRpt_Add_BugMenu appends the menu once a run. Commands 2100 to
// 2178 are the menu's and answer true once it is appended (false before,
// and false without a view to dump); 2100-2102 do nothing, 2103-2166 dump
// the view's report (Do_SRpt_BugMenu), 2167-2178 the view itself.
#pragma once

#include "qtypes.h"

class cSRE;

constexpr uint16_t SRpt_BugMenu_ResID = 520;

void SRpt_Add_BugMenu();
bool SRpt_BugMenu_Added();
// Without a view the first shown utility of aUtilKind is dumped (the nil
// short: none is looked for).
bool Do_SRpt_SRE_BugMenu(int16_t aCmd, cSRE *aView, int16_t aUtilKind);
void Do_SRE_BugMenu(int16_t aCmd, cSRE *aView);
