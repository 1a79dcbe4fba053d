// The developers' debug menu "B" of the report engine (menu SRpt_BugMenu_ResID): its
// commands write the front report's and its view's state to the trace,
// which writes nothing while the developer debug mode is off; they change
// nothing.
//
// Contract: SRpt_Add_BugMenu appends the menu once a run. Commands
// SRptBugCmd_First to SREBugCmd_Last (srptbugcmds.h) are the menu's and
// answer true once it is appended (false before, and false without a view
// to dump); those up to SRptBugCmd_BLast do nothing, the rest up to
// SRptBugCmd_Last dump the view's report (Do_SRpt_BugMenu), SREBugCmd_First
// to SREBugCmd_Last the view itself.
#pragma once

#include "qtypes.h"
#include "srptbugcmds.h"

class cSRE;

void SRpt_Add_BugMenu();
bool SRpt_BugMenu_Added();
// Without a view the first shown utility of aUtilKind is dumped (the nil
// short: none is looked for).
bool Do_SRpt_SRE_BugMenu(int16_t aCmd, cSRE *aView, int16_t aUtilKind);
void Do_SRE_BugMenu(int16_t aCmd, cSRE *aView);
