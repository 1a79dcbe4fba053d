// The palette's Generator and Bars tabs as the state they show, without
// windows: which state item and button the Generator tab shows, where its
// switch's plug band lies and whether a press there may toggle, and the
// lines, selection and sample sizes of the Bars list.
//
// Contract: every answer is computed from the front report (null: none);
// nothing here changes the report. The switch toggles only on a release
// inside its plug band, never while the report's Generator setting is
// permanent.
#pragma once

#include <cstdint>

#include "grbardraw.h"
#include "rect.h"

class cIMSRpt;

constexpr int16_t BarTab_Max_Size = 13;
constexpr int16_t GenTab_Plug_Band = 16;

// State items 1 on, 2 off, 3 always on, 4 always off (0: no report).
int16_t GenTab_State_Item(cIMSRpt *aRpt);
// "Get Waiting Records": icon 221 with records waiting, else 220; enabled
// only while records wait.
int16_t GenTab_Button_Icon(cIMSRpt *aRpt);
bool GenTab_Button_Enabled(cIMSRpt *aRpt);
// The 16-pixel band across the middle of the switch item (vertical when the
// item is taller than wide, the band then horizontal).
Rect GenTab_Plug_Rect(const Rect &aItem);
// Whether a press and release at these points toggle the Generator.
bool GenTab_Click_Toggles(cIMSRpt *aRpt, const Rect &aItem, Pt aPress, Pt aRelease);

// Whether the report can show bars: a time scale, and not a form.
bool BarTab_Rpt_Shows_Bars(cIMSRpt *aRpt);
// The Bars list's lines: one per definition while the report shows bars,
// has definitions and its Generator is off; else none (inactive).
int32_t BarTab_Num_Lines(cIMSRpt *aRpt);
// The selected line: the current definition when valid and listed, else 0.
int32_t BarTab_Selected(cIMSRpt *aRpt);
// Line n's sample in a cell: the definition's bar with sizes at most 13,
// laid out with divisor 4; false without such a line.
bool BarTab_Sample(cIMSRpt *aRpt, int32_t aLine, const Rect &aCell, GrBarDraw *aOut);
