// The program's idle work that waits for a pause in the user's input: the
// front document's current date follows the clock (applprefs.h) once the
// last recorded input is old enough.
#pragma once

class cIMDB;

// The database of the front document window; none while no document
// window exists.
cIMDB *IMApp_Front_DocDB();
// The frame's timed idle work: the idle date of the front document.
void IMApp_Idle_Date();
