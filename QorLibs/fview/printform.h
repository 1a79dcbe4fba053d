// Printing a form for report lines: one record as one print job, or a
// range of lines, each its own job, the print dialog asked for the first
// record only. The report's lines reach the view through
// FormView_Line_RecID, which the application answers from its report view.
//
// Contract: a range prints nothing without report lines, when first > last
// or when last lies beyond the lines; with the dialog, a record that is
// cancelled or fails stops the range, without it every record is tried;
// afterwards the form shows the record it showed before (neither committed
// nor redrawn: the caller lays the view out again).
#pragma once

#include <cstdint>

class cFormView;

// Prints line aLine's record (0: the record the form shows); false without
// a form, or when the job was cancelled or failed.
bool PrintForm_Print_Rec(cFormView *aView, int32_t aLine, bool aDialog);
// Answers the number of records printed.
int32_t PrintForm_Print_Range(cFormView *aView, int32_t aFirst, int32_t aLast, int32_t aNumRecs, bool aDialog);
