// The window layer's part in printing: once the Print dialog has gone, the
// windows' pending regions are drawn so that the screen behind it is whole
// before the job starts, and the job's progress shows in the frame's status
// bar (its message from the string table, its blocks advanced by the
// printable). Wnd_Install installs it.
#pragma once

void PrintFrame_Install();
