// Trace calls and assertions: each builds one line for BugMon_Print while the
// developer debug mode is on.
#include "bug.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "os.h"

uint8_t wBugMode = 0;
uint8_t wBugLev[5] = {0, 0, 0, 0, 0};

namespace {
BugSinkProc gSink = nullptr;
uint32_t gStartTicks = 0;
constexpr unsigned kBeepAsterisk = 64;   // MB_ICONASTERISK

void Append_Long(std::string &aLine, int32_t v) {
  if (v == NilLong) return;
  char num[16];
  snprintf(num, sizeof num, "%ld", static_cast<long>(v));
  aLine += num;
}

void Append_Dbl(std::string &aLine, double x, int aDecimals) {
  char num[64];
  if (aDecimals < 0) aDecimals = 0;
  if (aDecimals > 15) aDecimals = 15;
  snprintf(num, sizeof num, "%.*f", aDecimals, x);
  aLine += num;
}

void Append_Hex(std::string &aLine, uint32_t v) {
  char num[16];
  snprintf(num, sizeof num, "%lX", static_cast<unsigned long>(v));
  aLine += num;
}

BugForm Longs(const char *aText) { return {BugKind_Long, aText, 0, 0}; }
BugForm Hexes(const char *aText) { return {BugKind_Hex, aText, 0, 0}; }
BugForm Dbls(const char *aText, int aDecimals) { return {BugKind_Dbl, aText, 0, aDecimals}; }
BugForm Row(int32_t aLine) { return {BugKind_Row, nullptr, aLine, 0}; }

// Value i of a row is centred on column 100 + 50 x i, after "Line #" and the
// line number from column 4; the trace window draws at these x positions, a
// plain line approximates them with one character per 4 units.
void Append_In_Column(std::string &aLine, int i, const std::string &aNum) {
  size_t centre = static_cast<size_t>((100 + 50 * i) / 4);
  size_t start = centre > aNum.size() / 2 ? centre - aNum.size() / 2 : 0;
  if (aLine.size() < start) aLine.append(start - aLine.size(), ' ');
  else aLine += ' ';
  aLine += aNum;
}
}  // namespace

void BugMon_Print(const char *aLine) {
  if (gSink)
    gSink(aLine);
  else
    Os_Trace_Out(aLine);
}

void BugMon_Set_Sink(BugSinkProc aSink) { gSink = aSink; }

void Bug_Vals_V(const BugForm &aForm, int aCount, va_list aArgs) {
  if (!wBugMode) return;
  bool row = aForm.mKind == BugKind_Row;
  std::string line = row ? " Line #" : aForm.mText ? aForm.mText : "";
  if (row) Append_Long(line, aForm.mLine);
  for (int i = 0; i < aCount; ++i) {
    std::string num;   // read here: a va_list handed on is not advanced everywhere
    if (aForm.mKind == BugKind_Hex)
      Append_Hex(num, va_arg(aArgs, uint32_t));
    else if (aForm.mKind == BugKind_Dbl)
      Append_Dbl(num, va_arg(aArgs, double), aForm.mDecimals);
    else
      Append_Long(num, va_arg(aArgs, int32_t));
    if (row) {
      Append_In_Column(line, i, num);
      continue;
    }
    if (i) line += ", ";
    line += num;
  }
  BugMon_Print(line.c_str());
}

void Bug_Vals(const BugForm &aForm, int aCount, ...) {
  va_list ap;
  va_start(ap, aCount);
  Bug_Vals_V(aForm, aCount, ap);
  va_end(ap);
}

void Bug_Str_LongN(const char *aText, int aCount, ...) {
  va_list ap;
  va_start(ap, aCount);
  Bug_Vals_V(Longs(aText), aCount, ap);
  va_end(ap);
}

void Bug_Str_HexN(const char *aText, int aCount, ...) {
  va_list ap;
  va_start(ap, aCount);
  Bug_Vals_V(Hexes(aText), aCount, ap);
  va_end(ap);
}

void Bug_Str(const char *aText) { Bug_Vals(Longs(aText), 0); }
void Bug_Str_Long(const char *aText, int32_t v1) { Bug_Vals(Longs(aText), 1, v1); }
void Bug_Str_Long1(const char *aText, int32_t v1) { Bug_Vals(Longs(aText), 1, v1); }
void Bug_Str_2Long(const char *aText, int32_t v1, int32_t v2) { Bug_Vals(Longs(aText), 2, v1, v2); }
void Bug_Str_3Long(const char *aText, int32_t v1, int32_t v2, int32_t v3) {
  Bug_Vals(Longs(aText), 3, v1, v2, v3);
}
void Bug_Str_4Long(const char *aText, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  Bug_Vals(Longs(aText), 4, v1, v2, v3, v4);
}
void Bug_Str_5Long(const char *aText, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5) {
  Bug_Vals(Longs(aText), 5, v1, v2, v3, v4, v5);
}
void Bug_Str_6Long(const char *aText, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                   int32_t v6) {
  Bug_Vals(Longs(aText), 6, v1, v2, v3, v4, v5, v6);
}
void Bug_Str_Hex(const char *aText, uint32_t v1) { Bug_Vals(Hexes(aText), 1, v1); }
void Bug_Str_2Hex(const char *aText, uint32_t v1, uint32_t v2) { Bug_Vals(Hexes(aText), 2, v1, v2); }
void Bug_Str_3Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3) {
  Bug_Vals(Hexes(aText), 3, v1, v2, v3);
}
void Bug_Str_4Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4) {
  Bug_Vals(Hexes(aText), 4, v1, v2, v3, v4);
}
void Bug_Str_5Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5) {
  Bug_Vals(Hexes(aText), 5, v1, v2, v3, v4, v5);
}
void Bug_Str_6Hex(const char *aText, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5,
                  uint32_t v6) {
  Bug_Vals(Hexes(aText), 6, v1, v2, v3, v4, v5, v6);
}

void Bug_Str_Rect(const char *aText, int32_t aLeft, int32_t aTop, int32_t aRight, int32_t aBottom) {
  Bug_Vals(Longs(aText), 4, aLeft, aTop, aRight, aBottom);
}

void Bug_Str_Text(const char *aText, const char *aText2) {
  if (!wBugMode) return;
  std::string line = aText ? aText : "";
  line += "<";
  line += aText2 ? aText2 : "";
  line += ">";
  BugMon_Print(line.c_str());
}

void Bug_Str_WText(const char *aText, const UniChar *aText2, size_t aLen) {
  if (!wBugMode) return;
  std::string narrow(aLen, '\0');
  if (aText2 && aLen) narrow.resize(Os_Wide_To_Narrow(aText2, aLen, narrow.data(), aLen));
  Bug_Str_Text(aText, narrow.c_str());
}

void Bug_Str_FourCC(const char *aText, uint32_t aCode) {
  if (!wBugMode) return;
  std::string line = aText ? aText : "";
  for (int shift = 24; shift >= 0; shift -= 8) {
    char c = static_cast<char>((aCode >> shift) & 0xFF);
    line += c ? c : ' ';
  }
  BugMon_Print(line.c_str());
}

void Bug_Str_Dbl(const char *aText, double x, int aDecimals) { Bug_Vals(Dbls(aText, aDecimals), 1, x); }
void Bug_Str_2Dbl(const char *aText, double x1, double x2, int aDecimals) {
  Bug_Vals(Dbls(aText, aDecimals), 2, x1, x2);
}
void Bug_Str_3Dbl(const char *aText, double x1, double x2, double x3, int aDecimals) {
  Bug_Vals(Dbls(aText, aDecimals), 3, x1, x2, x3);
}
void Bug_Str_4Dbl(const char *aText, double x1, double x2, double x3, double x4, int aDecimals) {
  Bug_Vals(Dbls(aText, aDecimals), 4, x1, x2, x3, x4);
}
void Bug_Str_5Dbl(const char *aText, double x1, double x2, double x3, double x4, double x5,
                  int aDecimals) {
  Bug_Vals(Dbls(aText, aDecimals), 5, x1, x2, x3, x4, x5);
}

void Bug_TblLineN(int32_t aLine, int aCount, ...) {
  va_list ap;
  va_start(ap, aCount);
  Bug_Vals_V(Row(aLine), aCount, ap);
  va_end(ap);
}

void Bug_TblLine(int32_t aLine) { Bug_Vals(Row(aLine), 0); }
void Bug_TblLine_Long(int32_t aLine, int32_t v1) { Bug_Vals(Row(aLine), 1, v1); }
void Bug_TblLine_2Long(int32_t aLine, int32_t v1, int32_t v2) { Bug_Vals(Row(aLine), 2, v1, v2); }
void Bug_TblLine_3Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3) {
  Bug_Vals(Row(aLine), 3, v1, v2, v3);
}
void Bug_TblLine_4Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  Bug_Vals(Row(aLine), 4, v1, v2, v3, v4);
}
void Bug_TblLine_5Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5) {
  Bug_Vals(Row(aLine), 5, v1, v2, v3, v4, v5);
}
void Bug_TblLine_6Long(int32_t aLine, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                       int32_t v6) {
  Bug_Vals(Row(aLine), 6, v1, v2, v3, v4, v5, v6);
}

void Bug_Marker() {
  if (wBugMode) BugMon_Print(std::string(66, '=').c_str());
}

void Bug_Separator() {
  if (wBugMode) BugMon_Print(std::string(80, '-').c_str());
}

void Bug_Heading(const char *aText) {
  if (!wBugMode) return;
  BugMon_Print(aText ? aText : "");
  BugMon_Print(std::string(53, '-').c_str());
}

void Bug_Start_Ticks() { gStartTicks = Os_Tick_Count(); }

void Bug_Str_Ticks(const char *aText, bool aRestart) {
  uint32_t now = Os_Tick_Count();
  Bug_Str_Long(aText, static_cast<int32_t>(now - gStartTicks));
  if (aRestart) gStartTicks = now;
}

void Bug_Beep_Str(const char *aText) {
  Os_Beep(kBeepAsterisk);
  Bug_Str(aText);
}

void Bug_Assert(bool aCond, const char *aCondText, const char *aMsg, const char *aFile, int aLine) {
  if (aCond) return;
  Os_Beep(kBeepAsterisk);
  if (!wBugMode) return;
  BugMon_Print("*********");
  if (aCondText) BugMon_Print(aCondText);
  Bug_Str_Text("Assertion Failed ", aMsg);
  Bug_Str_Text("In File ", aFile);
  Bug_Str_Long("At Line ", aLine);
  BugMon_Print("*********");
}

void Bug_Assert_NoCond(bool aCond, const char *aMsg, const char *aFile, int aLine) {
  Bug_Assert(aCond, nullptr, aMsg, aFile, aLine);
}
