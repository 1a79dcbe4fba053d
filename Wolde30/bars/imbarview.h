// Time bars in the application's report view on screen: each record's bars
// drawn with their labels on its line of the time-scale pane, and a press
// on a bar handed to the drag.
//
// Contract: the view's report is an application report (cIMSRpt); any other
// report draws and tracks nothing. Drawing goes into the current port and
// leaves out what lies outside its clip.
#pragma once

#include <cstdint>

#include "rectpt.h"

class cSRE;
struct HitRec;

// Every definition's bars of view line aLine in column group aGroup (only
// the time-scale pane has bars).
void IMSRE_Draw_Bars(cSRE *aView, int16_t aGroup, int32_t aLine, const Rect &aRect);
// A press the bar hit test claimed: the drag runs; false for other hits.
bool IMSRE_Bar_Press(cSRE *aView, Pt aPt, const HitRec &aRec);
// Installs the drawing, the press, the hit test and the bar ends
// (imbarhit.h) into the application's report views (IMSREBarHooks).
void IMBarView_Install();
