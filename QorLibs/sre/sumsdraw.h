// Drawing of the sums under a laid-out report: the time-period sums band
// (row separators, titles, and per period each item's value as text, a
// bar or a line) and the column summaries in the bottom band.
//
// Contract: both draw into the graphics layer's current port from the
// layout of the view (call them after its layout, as the rest of the
// drawing) and the report's sums; they set the clip, pen, pattern, colour
// and font they need and leave them changed. A nil value shows empty and
// raises no bar; bars scale by the row's MaxVal, or by its largest value
// while MaxVal is nil. Without sums, or with an empty band, nothing is
// drawn.
#pragma once

#include "sredraw.h"

class cTimePerSum;
class cColSum;

// The time-period sums band; the sums take their rectangles from the view.
void TimePerSum_Draw(cSREDraw &aView, cTimePerSum *aSums);
// A row's title n (1 or 3): its rectangle (under column group n) and the
// text and edit styles it is drawn with, which its editor shares so that
// the text stays where it was drawn; false without the row.
bool TimePerSum_Title_Layout(cTimePerSum *aSums, int32_t aRow, int16_t aN, Rect *aRect, TInfo *aTInfo,
                             EInfo *aEInfo);
// The column summaries of every shown column whose cell meets the update
// region, one statistic a line, labelled as the cell has room for.
void ColSum_Draw(cSREDraw &aView, cColSum *aSums);

// The geometry of a bar in a strip (the row's strip inset by one pixel):
// the base line and the height a full bar may take.
struct SumBarFrame {
  int32_t Base;
  int32_t Avail;
};
SumBarFrame TimePerSum_Bar_Frame(const Rect &aInner, bool aCentred, int32_t aLabelRoom);
// The pixels of a bar of height aHth over a period's columns aLeft..aRight
// (exclusive): up from the base line (included) for a positive height,
// down from under it for a negative one; empty for 0.
Rect TimePerSum_Bar_Rect(const SumBarFrame &aFrame, int32_t aHth, int16_t aLeft, int16_t aRight);
