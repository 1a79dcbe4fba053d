// Bounded helpers for 0-terminated 2-byte texts.
#include "wtext.h"


namespace {
UniChar Fold(UniChar c) { return (c >= u'a' && c <= u'z') ? static_cast<UniChar>(c - 32) : c; }
}  // namespace

int32_t WStr_Len(const UniChar *aText) {
  int32_t n = 0;
  if (aText)
    while (n < MaxLong / 2 && aText[n]) ++n;
  return n;
}

bool WText_Copy(UniChar *aOut, int32_t aCap, const UniChar *aText, int32_t aLen) {
  if (aCap < 1) return false;
  aOut[0] = 0;
  return WText_Append(aOut, aCap, aText, aLen);
}

bool WText_Append(UniChar *aOut, int32_t aCap, const UniChar *aText, int32_t aLen) {
  if (aCap < 1) return false;
  int32_t at = WStr_Len(aOut);
  if (aLen < 0) aLen = WStr_Len(aText);
  bool fits = at + aLen < aCap;
  int32_t n = fits ? aLen : aCap - 1 - at;
  for (int32_t i = 0; i < n; ++i) aOut[at + i] = aText[i];
  aOut[at + (n > 0 ? n : 0)] = 0;
  return fits;
}

bool WText_Append_Ascii(UniChar *aOut, int32_t aCap, const char *aText) {
  UniChar buf[256];
  int32_t n = 0;
  bool ok = true;
  for (; aText[n]; ++n) {
    if (n == 255) {
      ok = WText_Append(aOut, aCap, buf, n);
      return ok && WText_Append_Ascii(aOut, aCap, aText + n);
    }
    buf[n] = static_cast<unsigned char>(aText[n]);
  }
  return WText_Append(aOut, aCap, buf, n);
}

bool WText_Append_Num(UniChar *aOut, int32_t aCap, int32_t aNum) {
  char digits[16];
  int n = 0;
  int64_t v = aNum < 0 ? -static_cast<int64_t>(aNum) : aNum;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  char text[18];
  int at = 0;
  if (aNum < 0) text[at++] = '-';
  while (n) text[at++] = digits[--n];
  text[at] = 0;
  return WText_Append_Ascii(aOut, aCap, text);
}

bool WText_Equal(const UniChar *a, int32_t aLen, const UniChar *b, int32_t bLen, bool aIgnoreCase) {
  if (aLen != bLen) return false;
  for (int32_t i = 0; i < aLen; ++i)
    if (aIgnoreCase ? Fold(a[i]) != Fold(b[i]) : a[i] != b[i]) return false;
  return true;
}

bool WText_Equal_Ascii(const UniChar *a, const char *b, bool aIgnoreCase) {
  int32_t i = 0;
  for (; b[i]; ++i) {
    UniChar c = static_cast<unsigned char>(b[i]);
    if (!a[i] || (aIgnoreCase ? Fold(a[i]) != Fold(c) : a[i] != c)) return false;
  }
  return a[i] == 0;
}

int WText_Cmp_NoCase(const UniChar *a, const UniChar *b) {
  for (;; ++a, ++b) {
    UniChar x = Fold(*a), y = Fold(*b);
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
}

int32_t WText_Last_Sep(const UniChar *aText) {
  int32_t last = -1;
  for (int32_t i = 0; aText[i]; ++i)
    if (aText[i] == u'\\' || aText[i] == u'/') last = i;
  return last;
}

int32_t WText_Find(const UniChar *aText, UniChar aChar, int32_t aFrom) {
  int32_t len = WStr_Len(aText);
  for (int32_t i = aFrom < 0 ? 0 : aFrom; i < len; ++i)
    if (aText[i] == aChar) return i;
  return -1;
}

bool WText_Has_NoCase(const UniChar *aText, const char *aPart) {
  int32_t len = WStr_Len(aText), plen = 0;
  while (aPart[plen]) ++plen;
  for (int32_t i = 0; i + plen <= len; ++i) {
    int32_t k = 0;
    while (k < plen && Fold(aText[i + k]) == Fold(static_cast<unsigned char>(aPart[k]))) ++k;
    if (k == plen) return true;
  }
  return false;
}
