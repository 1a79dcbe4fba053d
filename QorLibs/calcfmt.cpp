// The built-in number, date and time texts of the formula engine, used until
// the application installs its own number format and date and time styles
// through CalcFmt_Install. They read and write one fixed style: numbers as
// 1,234.50, dates as month/day/year, times as 1:05 PM or 13:05.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calcatom.h"
#include "datetime.h"

void CalcNumFmt_Init_Dflt(CalcNumFmt *aFmt) {
  aFmt->mDecimals = 2;
  aFmt->mPercent = 0;
  aFmt->mCurrency = 0;
  aFmt->mThousands = 1;
  aFmt->mNegParen = 0;
}

static bool Dflt_Fmt_Num(double aValue, const CalcNumFmt &aFmt, CalcText *aOut) {
  aOut->mLen = 0;
  if (!std::isfinite(aValue)) return true;
  int dec = aFmt.mDecimals < 0 ? 0 : (aFmt.mDecimals > 15 ? 15 : aFmt.mDecimals);
  double v = aFmt.mPercent ? aValue * 100 : aValue;
  if (!std::isfinite(v)) return true;
  char digits[400];
  int n = snprintf(digits, sizeof digits, "%.*f", dec, std::fabs(v));
  if (n <= 0 || n >= static_cast<int>(sizeof digits)) return false;
  bool neg = v < 0 && strspn(digits, "0.") != static_cast<size_t>(n);
  const char *point = strchr(digits, '.');
  int whole = point ? static_cast<int>(point - digits) : n;
  char out[600];
  int o = 0;
  if (neg) out[o++] = aFmt.mNegParen ? '(' : '-';
  if (aFmt.mCurrency) out[o++] = '$';
  for (int i = 0; i < whole; i++) {
    if (aFmt.mThousands && i > 0 && (whole - i) % 3 == 0) out[o++] = ',';
    out[o++] = digits[i];
  }
  for (int i = whole; i < n; i++) out[o++] = digits[i];
  if (aFmt.mPercent) out[o++] = '%';
  if (neg && aFmt.mNegParen) out[o++] = ')';
  out[o] = 0;
  return CalcText_Set_Ascii(aOut, out);
}

// Copies a trimmed text into a narrow buffer; false when it holds a
// character outside ASCII or does not fit.
static bool Narrow_Trimmed(const UniChar *aText, int32_t aLen, char *aOut, size_t aCap) {
  int32_t s = 0, e = aLen;
  while (s < e && aText[s] <= ' ') s++;
  while (e > s && aText[e - 1] <= ' ') e--;
  if (static_cast<size_t>(e - s) >= aCap) return false;
  for (int32_t i = s; i < e; i++) {
    if (aText[i] > 126) return false;
    aOut[i - s] = static_cast<char>(aText[i]);
  }
  aOut[e - s] = 0;
  return true;
}

static bool Dflt_Parse_Num(const UniChar *aText, int32_t aLen, double *aValue) {
  char in[400], clean[400];
  if (!Narrow_Trimmed(aText, aLen, in, sizeof in)) return false;
  const char *p = in;
  bool neg = false, paren = false, percent = false;
  if (*p == '(') paren = true, p++;
  if (*p == '-' || *p == '+') neg = *p == '-', p++;
  if (*p == '$') p++;
  int c = 0, digits = 0, points = 0;
  for (; *p; p++) {
    if (*p >= '0' && *p <= '9') clean[c++] = *p, digits++;
    else if (*p == '.' && points++ == 0) clean[c++] = '.';
    else if (*p == ',' && points == 0 && digits > 0) continue;
    else break;
  }
  if (*p == '%') percent = true, p++;
  if (paren) {
    if (*p != ')') return false;
    p++;
  }
  if (*p || digits == 0) return false;
  clean[c] = 0;
  double v = strtod(clean, nullptr);
  if (percent) v /= 100;
  if (!std::isfinite(v)) return false;
  *aValue = (neg || paren) ? -v : v;
  return true;
}

static const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
static const char *const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

static bool Dflt_Date_Get_Name(int16_t aList, int16_t aIndex, CalcText *aOut) {
  bool month = aList >= 1005 && aList <= 1007;
  bool day = aList >= 1008 && aList <= 1010;
  if ((!month && !day) || aIndex < 1 || aIndex > (month ? 12 : 7)) return false;
  const char *name = month ? kMonths[aIndex - 1] : kDays[aIndex - 1];
  int kind = aList - (month ? 1005 : 1008);
  char buf[16];
  if (kind == 2) return CalcText_Set_Ascii(aOut, name);
  snprintf(buf, sizeof buf, "%.3s", name);
  if (kind == 1)
    for (char *q = buf; *q; q++) *q = static_cast<char>(*q >= 'a' && *q <= 'z' ? *q - 32 : *q);
  return CalcText_Set_Ascii(aOut, buf);
}

static bool Dflt_Date_To_Str(int32_t aDay, int16_t aCode, CalcText *aOut) {
  aOut->mLen = 0;
  if (aDay == NilLong) return true;
  int16_t m = 0, d = 0;
  int32_t y = 0;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  if (m < 1 || m > 12) return true;
  char buf[80];
  const char *mon = kMonths[m - 1];
  if (aCode == 1) snprintf(buf, sizeof buf, "%.3s %d, %ld", mon, d, static_cast<long>(y));
  else if (aCode == 3) snprintf(buf, sizeof buf, "%s %d, %ld", mon, d, static_cast<long>(y));
  else if (aCode == 5)
    snprintf(buf, sizeof buf, "%s, %s %d, %ld", kDays[(Date_Day_Of_Week(aDay) + 6) % 7], mon, d,
             static_cast<long>(y));
  else snprintf(buf, sizeof buf, "%d/%d/%ld", m, d, static_cast<long>(y));
  return CalcText_Set_Ascii(aOut, buf);
}

// Reads up to aMax numbers separated by one of aSeps; answers the count.
static int Read_Numbers(const char *&p, long *aOut, int aMax, const char *aSeps) {
  int n = 0;
  while (n < aMax) {
    if (*p < '0' || *p > '9') break;
    long v = 0;
    int digits = 0;
    while (*p >= '0' && *p <= '9') {
      if (++digits > 6) return 0;
      v = v * 10 + (*p++ - '0');
    }
    aOut[n++] = v;
    if (!*p || !strchr(aSeps, *p) || n == aMax) break;
    p++;
  }
  return n;
}

static bool Dflt_Date_From_Str(const UniChar *aText, int32_t aLen, int32_t *aDay) {
  char in[64];
  if (!Narrow_Trimmed(aText, aLen, in, sizeof in)) return false;
  const char *p = in;
  long v[3];
  if (Read_Numbers(p, v, 3, "/-.") != 3 || *p) return false;
  long y = v[2];
  if (y < 100) y += y < 75 ? 2000 : 1900;
  if (v[0] < 1 || v[0] > 12 || v[1] < 1 || v[1] > 31) return false;
  if (!Date_Is_Valid(static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]), static_cast<int32_t>(y)))
    return false;
  *aDay = Date_MDY_To_DayNum(static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]), static_cast<int32_t>(y));
  return *aDay != NilLong;
}

static bool Dflt_Time_To_Str(int16_t aMins, int16_t aClock, CalcText *aOut) {
  aOut->mLen = 0;
  if (aMins == NilShort || aMins < 0 || aMins > MinsPerDay) return true;
  int h = aMins / 60, m = aMins % 60;
  char buf[32];
  if (aClock == 2) snprintf(buf, sizeof buf, "%02d:%02d", h, m);
  else snprintf(buf, sizeof buf, "%d:%02d %s", (h % 12) == 0 ? 12 : h % 12, m, (h % 24) < 12 ? "AM" : "PM");
  return CalcText_Set_Ascii(aOut, buf);
}

static bool Dflt_Time_From_Str(const UniChar *aText, int32_t aLen, int16_t *aMins) {
  char in[64];
  if (!Narrow_Trimmed(aText, aLen, in, sizeof in)) return false;
  const char *p = in;
  long v[2];
  if (Read_Numbers(p, v, 2, ":") != 2) return false;
  while (*p == ' ') p++;
  long h = v[0];
  if (*p) {
    char c = static_cast<char>(*p | 32);
    if ((c != 'a' && c != 'p') || (p[1] && (p[1] | 32) != 'm') || (p[1] && p[2])) return false;
    if (h < 1 || h > 12) return false;
    h = (h % 12) + (c == 'p' ? 12 : 0);
  }
  if (h > 24 || v[1] > 59 || (h == 24 && v[1] > 0)) return false;
  *aMins = static_cast<int16_t>(h * 60 + v[1]);
  return true;
}

static const CalcFmtHooks kDefaults = {Dflt_Fmt_Num,       Dflt_Parse_Num,     Dflt_Date_To_Str,
                                       Dflt_Date_From_Str, Dflt_Time_To_Str,   Dflt_Time_From_Str,
                                       Dflt_Date_Get_Name};
static CalcFmtHooks sHooks = kDefaults;

void CalcFmt_Install(const CalcFmtHooks &aHooks) { sHooks = aHooks; }
const CalcFmtHooks &CalcFmt_Get() { return sHooks; }
const CalcFmtHooks &CalcFmt_Defaults() { return kDefaults; }
