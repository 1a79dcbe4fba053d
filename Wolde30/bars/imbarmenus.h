// The context menus of the time bars and of the palette's Generator and
// Bars tabs: a bar in the chart area (IMCtx_Bar), the Bars tab
// (IMCtx_BarTab), What's This? over the Generator switch (IMCtx_WhatsThis)
// and the Generator tab (IMCtx_GenTab).
//
// Contract: the callers (the report view's context click, the two tabs)
// call these where the menus belong; each shows its menu at the mouse and
// runs the chosen item ("Setup Bar..." only with a bar given), and answers
// false: none of these menus gives a result.
#pragma once

#include <cstdint>

#include "appmenus.h"
#include "pt.h"

// aWhere is the click in the caller's window; aNum the bar's definition or
// the tab's line (0 when none).
bool Do_Bar_ContextMenu(Pt aWhere, int32_t aNum);
bool Do_BarTab_ContextMenu(Pt aWhere, int32_t aNum);
bool Do_WhatsThis_ContextMenu(Pt aWhere, int32_t aNum);
bool Do_GenTab_ContextMenu(Pt aWhere, int32_t aNum);
