// The program's log: one line per event that matters to someone watching
// the program from outside (start-up steps, commands, hand-overs, the
// placement written at quit). Off until a path is given; the entry takes it
// from the environment variable VARNEL_LOG. Lines are UTF-8, each written
// through at once so that a reader sees it while the program runs.
#pragma once

#include "qtypes.h"

bool AppLog_Open(const UniChar *aPath);
void AppLog_Close();
bool AppLog_Is_Open();
void AppLog_Line(const char *aText);
// aLabel followed by a 2-byte text.
void AppLog_Line_W(const char *aLabel, const UniChar *aText);
// aLabel followed by the values, separated by blanks.
void AppLog_Line_Nums(const char *aLabel, int aCount, const int32_t *aValues);

// Timings of what a user waits for, read by the benchmark that drives the
// program: "timed <aWhat> us <microseconds since aStart>" (Os_Micro_Count).
// AppLog_Opened_At is when the log was opened, early in the start-up.
void AppLog_Timed(const char *aWhat, uint64_t aStart);
uint64_t AppLog_Opened_At();
