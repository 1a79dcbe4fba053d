// What the application's report view asks of its time bars above it: a
// table owned here, beside the view that calls it, and installed by the
// program at start-up with the document windows (the bars' IMBarView_Install).
// The view never includes a bar's header.
//
// Contract: the view's report is an application report; any other report
// draws, hits and tracks nothing. Each hook may be null: the view then draws
// no bars, claims no press and hits none, as over a report without bars.
#pragma once

#include <cstdint>

#include "rectpt.h"

class cSRE;
class cSREHit;
struct HitRec;

struct IMSREBarHooks {
  // Every definition's bars of view line aLine in column group aGroup (only
  // the time-scale pane has bars).
  void (*mDraw)(cSRE *aView, int16_t aGroup, int32_t aLine, const Rect &aRect) = nullptr;
  // A press the bar hit test claimed: the drag runs; false for other hits.
  bool (*mPress)(cSRE *aView, Pt aPt, const HitRec &aRec) = nullptr;
  // The hit test of a press or hover at aPt: false when not handled (not in
  // a row of the time-scale pane, the Generator on, no current definition).
  bool (*mHit)(cSREHit *aView, Pt aPt, HitRec *aRec, int32_t *aCursor) = nullptr;
  // Where the first item of definition aDef's bar on view line aLine starts
  // and ends across the view and the height of its centre; false when the
  // line has no such bar or it lies outside the time scale.
  bool (*mEnds)(cSREHit *aView, int32_t aLine, int32_t aDef, int16_t *aStartX, int16_t *aFinishX,
                int16_t *aCenterY) = nullptr;
};
void IMSRE_Install_Bars(const IMSREBarHooks &aHooks);
const IMSREBarHooks &IMSRE_Get_Bars();
