// The database debug menu (510, "D&B") in the program: installed once when
// the developer debug mode turns on, right after the trace window, with
// its menu appended to the bar, the table viewer and the number question.
#pragma once

void DBBug_Win_Install();
