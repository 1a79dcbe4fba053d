// The application debug menu's commands on the front report, apart from
// the menu: each writes its lines through the trace (Bug_ calls), which
// builds nothing while the developer debug mode is off.
#pragma once

#include <cstdint>

#include "appmenus.h"

class cIMSRpt;

// AppBugCmd_First to AppBugCmd_MainLast: the main commands
// (AppBugCmd_GenFrontRpt regenerates the report).
void AppBug_Main_Cmd(int16_t aCmd, cIMSRpt *aRpt);
// Past those to AppBugCmd_DBSort: the report's dumps; nothing without a
// report.
void AppBug_IMSRpt_Cmd(int16_t aCmd, cIMSRpt *aRpt);
