// The text of a time-scale label: one period of a scale line written by the
// line's label style (a time for hours; a date for days, weeks, months and
// years, a week's last day when the report names weeks by it; the quarter,
// fiscal quarter or fiscal year; or the running number between its prefix
// and suffix for custom labels).
//
// Contract: any line and period give a text, perhaps empty; nothing fails.
#pragma once

#include "datetime.h"
#include "str.h"

class cSRpt;
struct ScaleLine;

// The label of the period that starts at aStart; aIndex is the period's
// 1-based index, which custom labels number from.
void ScaleLine_Format_Label(const cSRpt *aRpt, const ScaleLine &aLine, const DateTime &aStart, int32_t aIndex,
                            cStr *aOut);
