// The text of a time-scale label: one period of a scale line written by the
// line's label style (a time for hours; a date for days, weeks, months and
// years, a week's last day when the report names weeks by it, or the week's
// number when the line asks for it, its week-label style then lying in the
// bytes of the date style; the quarter, fiscal quarter or fiscal year; or
// the running number between its prefix and suffix for custom labels).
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

// The width of a label in the line's label font, as the caller measures it.
typedef int32_t (*LabelMsrProc)(const cStr &aText, void *aArg);

// Shortens the line's label style until a sample label (24 September 1980
// at noon, week 50, quarter 4, or the custom number 88) is narrower than
// aWth pixels: hours drop their minutes, then the morning and afternoon
// texts; dates lower their parts one kind at a time, the year, the day, the
// month and the weekday in turn, keeping at least one part; quarters lower
// their name before their number; week numbers lower their number style,
// then try a prefix and then a year one kind shorter; custom labels empty
// the wider of their prefix and suffix. False when nothing more can be
// shortened; fiscal lines always fit.
bool ScaleLine_Label_Fits(ScaleLine *aLine, int32_t aWth, LabelMsrProc aMsr, void *aArg);
