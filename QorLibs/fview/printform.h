// Printing a form for report lines: one record as one print job, or a
// range of lines, each its own job, the print dialog asked for the first
// record only. The report's lines reach the view through
// FormView_Line_RecID, which the application answers from its report view.
//
// Contract: a range prints nothing without report lines, when first > last
// or when last lies beyond the lines; before it moves between records the
// form's record is committed (a record that cannot be saved prints
// nothing); a record that is cancelled or fails stops the range; afterwards
// the form shows the record it showed before (not redrawn: the caller lays
// the view out again).
#pragma once

#include <cstdint>

class cFormView;

// Prints line aLine's record (0: the record the form shows); false without
// a form, or when the job was cancelled or failed.
bool PrintForm_Print_Rec(cFormView *aView, int32_t aLine, bool aDialog);
// Answers the number of records printed, -1 when the form's record could
// not be committed.
int32_t PrintForm_Print_Range(cFormView *aView, int32_t aFirst, int32_t aLast, int32_t aNumRecs, bool aDialog);
