// The Report menu's operations on the front document window's report that
// the menus and other commands share: deleting the shown report (Report >
// Delete, and Organize Reports' delete) and the question before a command
// that changes a report's records while its Generator is on.
#pragma once

class cIMSRpt;
class cUtil;

// Deletes the report shown in the front document window, after asking
// (197/1 with its name) when aAsk; the report before it is shown next, or
// the one that was second when the first goes, or the document view when
// none is left. Answers whether a report was deleted.
bool Do_Delete_Rpt(bool aFromOrgRpts, bool aAsk);
// Whether a command may change the records of the report of aView (the
// front document window's report view when null): false when the current
// utility cannot be left or there is no view; true when its Generator is
// off; with the Generator always on, message 194/7 and false; otherwise
// the question 197/4, whose OK turns the Generator off and answers true.
bool IMApp_Check_Generator_Off(cUtil *aView);
