// The application debug menu's commands on the front report, apart from
// the menu: each writes its lines through the trace (Bug_ calls), which
// builds nothing while the developer debug mode is off.
#pragma once

#include <cstdint>

class cIMSRpt;

// 2200-2205: the main commands (2202 regenerates the report).
void AppBug_Main_Cmd(int16_t aCmd, cIMSRpt *aRpt);
// 2206-2253: the report's dumps; nothing without a report.
void AppBug_IMSRpt_Cmd(int16_t aCmd, cIMSRpt *aRpt);
