// What the application's report view asks of its time bars: declared here,
// beside the view that calls them, and defined with the bars (bars/
// imbarhit.cpp, imbarview_win.cpp). The view never includes a bar's header.
//
// Contract: the view's report is an application report; any other report
// draws, hits and tracks nothing.
#pragma once

#include <cstdint>

#include "rectpt.h"

class cSRE;
class cSREHit;
struct HitRec;

// Every definition's bars of view line aLine in column group aGroup (only
// the time-scale pane has bars).
void IMSRE_Draw_Bars(cSRE *aView, int16_t aGroup, int32_t aLine, const Rect &aRect);
// A press the bar hit test claimed: the drag runs; false for other hits.
bool IMSRE_Bar_Press(cSRE *aView, Pt aPt, const HitRec &aRec);
// The hit test of a press or hover at aPt: false when not handled (not in
// a row of the time-scale pane, the Generator on, no current definition).
bool IMSRE_Bar_Hit(cSREHit *aView, Pt aPt, HitRec *aRec, int32_t *aCursor);
// Where the first item of definition aDef's bar on view line aLine starts
// and ends across the view and the height of its centre; false when the
// line has no such bar or it lies outside the time scale.
bool IMSRE_Bar_Ends(cSREHit *aView, int32_t aLine, int32_t aDef, int16_t *aStartX, int16_t *aFinishX,
                    int16_t *aCenterY);
