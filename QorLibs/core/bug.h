// Trace calls and assertions. Every Bug_ call builds one line and hands it to
// BugMon_Print; nothing is built while the developer debug mode (wBugMode) is
// off, except that Bug_Beep_Str and a failing Bug_Assert always beep and
// Bug_Start_Ticks always records the time. An assertion never stops the
// program.
#pragma once

#include <cstdarg>

#include "qtypes.h"

extern uint8_t wBugMode;      // set when the trace window opens, never cleared
extern uint8_t wBugLev[5];    // debug levels 1..5 (index 0..4)

// The trace window's printer. Until the trace window exists the lines go to
// the OS trace output; BugMon_Set_Sink redirects them (the trace window,
// tests).
typedef void (*BugSinkProc)(const char *aLine);
void BugMon_Print(const char *aLine);
void BugMon_Set_Sink(BugSinkProc aSink);

// The one builder of the lines with values; every call below that takes
// values forwards to it. A list is the text, then the values with ", "
// between them: int32_t in decimal (the 32-bit nil as nothing), uint32_t as
// "%lX", doubles with 0..15 decimals. A row is "Line #" and its line number,
// then int32_t values centred on its columns.
enum BugKind : uint8_t { BugKind_Long, BugKind_Hex, BugKind_Dbl, BugKind_Row };
struct BugForm {
  BugKind mKind;
  const char *mText;   // a list's text
  int32_t mLine;       // a row's line number
  int mDecimals;       // of doubles
};
void Bug_Vals(const BugForm &aForm, int aCount, ...);
void Bug_Vals_V(const BugForm &aForm, int aCount, va_list aArgs);

void Bug_Str_LongN(const char *aText, int aCount, ...);     // int32_t values
void Bug_Str_HexN(const char *aText, int aCount, ...);      // uint32_t values
void Bug_Str(const char *aText);
void Bug_Str_Long(const char *aText, int32_t v1);
void Bug_Str_Long1(const char *aText, int32_t v1);
void Bug_Str_2Long(const char *aText, int32_t v1, int32_t v2);
void Bug_Str_3Long(const char *aText, int32_t v1, int32_t v2, int32_t v3);
void Bug_Str_4Long(const char *aText, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
void Bug_Str_5Long(const char *aText, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5);
void Bug_Str_6Long(const char *aText, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                   int32_t v6);
void Bug_Str_Hex(const char *aText, uint32_t v1);
void Bug_Str_2Hex(const char *aText, uint32_t v1, uint32_t v2);
void Bug_Str_3Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3);
void Bug_Str_4Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4);
void Bug_Str_5Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5);
void Bug_Str_6Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5,
                  uint32_t v6);
void Bug_Str_Rect(const char *aText, int32_t aLeft, int32_t aTop, int32_t aRight, int32_t aBottom);
void Bug_Str_Text(const char *aText, const char *aText2);
void Bug_Str_WText(const char *aText, const UniChar *aText2, size_t aLen);
void Bug_Str_FourCC(const char *aText, uint32_t aCode);
void Bug_Str_Dbl(const char *aText, double x, int aDecimals);
void Bug_Str_2Dbl(const char *aText, double x1, double x2, int aDecimals);
void Bug_Str_3Dbl(const char *aText, double x1, double x2, double x3, int aDecimals);
void Bug_Str_4Dbl(const char *aText, double x1, double x2, double x3, double x4, int aDecimals);
void Bug_Str_5Dbl(const char *aText, double x1, double x2, double x3, double x4, double x5,
                  int aDecimals);
void Bug_TblLineN(int32_t aLine, int aCount, ...);   // int32_t values
void Bug_TblLine(int32_t aLine);
void Bug_TblLine_Long(int32_t aLine, int32_t v1);
void Bug_TblLine_2Long(int32_t aLine, int32_t v1, int32_t v2);
void Bug_TblLine_3Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3);
void Bug_TblLine_4Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
void Bug_TblLine_5Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5);
void Bug_TblLine_6Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                       int32_t v6);
void Bug_Marker();
void Bug_Separator();
void Bug_Heading(const char *aText);
void Bug_Start_Ticks();
void Bug_Str_Ticks(const char *aText, bool aRestart);
void Bug_Beep_Str(const char *aText);

void Bug_Assert(bool aCond, const char *aCondText, const char *aMsg, const char *aFile, int aLine);
void Bug_Assert_NoCond(bool aCond, const char *aMsg, const char *aFile, int aLine);

#define BUG_ASSERT(cond, msg) Bug_Assert((cond), #cond, (msg), __FILE__, __LINE__)
