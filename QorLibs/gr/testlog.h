// The log of a test program driven by a script: one line per event, written
// through at once so that the script sees it while the program runs. The
// log is the program's first argument, or the standard output without one;
// the framework's own traces may go to a second file beside it. Header
// only: test programs include it; nothing else does.
#pragma once

#include <cstdio>
#include <string>

#include "applog.h"

inline FILE *gLog = nullptr;

// aMode "ab" keeps the lines of an earlier run of the program.
inline void Log_Open(int argc, char **argv, const char *aMode = "wb") {
  gLog = argc > 1 ? fopen(argv[1], aMode) : stdout;
}

inline void Log_Close() {
  if (gLog && gLog != stdout) fclose(gLog);
}

inline void Log_Line(const std::string &aLine) {
  if (!gLog) return;
  fprintf(gLog, "%s\n", aLine.c_str());
  fflush(gLog);
}

// The framework's traces to "<log>.trace", when there is a log file.
inline void Log_Open_Trace(int argc, char **argv) {
  if (argc <= 1) return;
  std::string trace = std::string(argv[1]) + ".trace";
  std::u16string w(trace.begin(), trace.end());
  AppLog_Open(reinterpret_cast<const UniChar *>(w.c_str()));
}

// "left,top,right,bottom", of our rectangles and the system's alike.
template <class R>
std::string Rect_Text(const R &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}
