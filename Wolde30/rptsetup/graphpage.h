// The Graph page of Report Setup as a model the dialog shows: the time
// scale's unit and period, the gridlines, the current-date line, the bar
// line height, the display of non-working time, and a working copy of the
// report's time-bar definitions. The report changes only in
// GraphPage_Apply.
//
// Contract: the page owns its working list (a duplicate of the report's, or
// a new empty one) and disposes it with itself. Only one of the finish date
// and the duration ends the period: typing one empties the other. Sizes and
// heights are whole pixels; an entry below 1 becomes 1 (the line size) or
// 20 (the bar line height); one the 16-bit field cannot hold is refused as
// an invalid entry and changes nothing. Apply gives the report a duplicate
// of the working list, or no list when it is empty; with a finish date the
// report's schedule columns are counted from it there and then.
#pragma once

#include <cstdint>

#include "datetime.h"
#include "grbar.h"
#include "str.h"

class cIMSRpt;

enum GraphEntry : int16_t { GraphEntry_Taken = 0, GraphEntry_Invalid = 1 };

struct GraphPage {
  int16_t Units = 3;                     // 1 hours .. 6 years
  DateTime Start = {NilLong, NilShort};
  DateTime Finish = {NilLong, NilShort};
  int32_t Duration = NilLong;            // in units; nil while a finish date is set
  uint8_t HorzGrid = 1, VertGrid = 1, CurDateLine = 1;
  int16_t LineSize = 3, LinePat = 0;
  uint32_t LineColor = 4;
  int16_t BarLineHth = 20;
  int16_t NonWork = 1;                   // 1 none, 2 hide/shade, 3 shade all
  GrBarLineTL *Bars = nullptr;           // owned working list

  ~GraphPage();
};

// From the report, or the defaults when there is none (today aToday).
void GraphPage_Setup(GraphPage *aPage, cIMSRpt *aRpt, int32_t aToday);
void GraphPage_Apply(GraphPage *aPage, cIMSRpt *aRpt);
// Which non-work choices the unit allows: hide/shade for hours and days,
// shade all for days only.
bool GraphPage_NonWork_Enabled(int16_t aUnits, int16_t aChoice);

void GraphPage_Type_Finish(GraphPage *aPage, int32_t aDay);   // NilLong: emptied
void GraphPage_Type_Duration(GraphPage *aPage, int32_t aUnits);
GraphEntry GraphPage_Type_LineSize(GraphPage *aPage, const cStr *aText);
GraphEntry GraphPage_Type_BarLineHth(GraphPage *aPage, const cStr *aText);
