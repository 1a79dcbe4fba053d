// A report's reactions to changes of its document: a field changed,
// retyped or deleted under its columns, search and sort, and a new current
// date.
//
// Contract: the document calls these for every report (a field) or for its
// current report (the date); a report whose lines no longer follow its
// search and sort is marked for generation, which happens when a view
// shows it.
#pragma once

#include <cstdint>

class cIMSRpt;

// After the framework's own reaction of the columns: unless the field was
// deleted or aFlags has 0x100, its columns take its alignment; the search
// and the sort forget a deleted field and convert their keys to a retyped
// one.
void IMSRpt_VDate_Fld(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, bool aTypeChanged, bool aDeleted,
                      int32_t aFlags);
// The document's current date changed (aRecalced: stored values changed
// with it): a report whose Generator is off redraws its open view; then
// the report is generated when it needs it.
void IMSRpt_CurDate_Changed(cIMSRpt *aRpt, bool aRecalced);
