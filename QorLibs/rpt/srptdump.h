// The report commands of the developers' debug menu: each writes a part of
// a report's state to the trace (which writes nothing while the developer
// debug mode is off) and changes nothing. The view's commands and the menu
// itself come with the report view, which hands its report here.
#pragma once

#include "qtypes.h"
#include "srptbugcmds.h"

class cSRpt;
class cPrintObj;
class cHdrFtr;

// Commands SRptBugCmd_First to SRptBugCmd_Last (srptbugcmds.h); answers whether the command is one of them.
// Nothing is written without a report.
bool Do_SRpt_BugMenu(int16_t aCmd, cSRpt *aRpt);

// The print object: its rectangles and the name block's size, then the
// printer settings (kind 1) or the printer names (kind 2) read by offsets
// within their blocks' sizes, or the kind.
void PrintObj_Dump(cPrintObj *aObj);
// The header's and (or) the footer's columns, row by row.
void HdrFtr_Dump(cHdrFtr *aHdrFtr, bool aHeader, bool aFooter);
