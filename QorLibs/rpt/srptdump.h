// The report commands of the developers' debug menu: each writes a part of
// a report's state to the trace (which writes nothing while the developer
// debug mode is off) and changes nothing. The view's commands and the menu
// itself come with the report view, which hands its report here.
#pragma once

#include "qtypes.h"

class cSRpt;

// Commands 2100 to 2166; answers whether the command is one of them.
// Nothing is written without a report.
bool Do_SRpt_BugMenu(int16_t aCmd, cSRpt *aRpt);
