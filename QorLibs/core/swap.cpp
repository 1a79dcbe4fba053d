// In-place conversion of records of the other byte order by layout strings.
#include "swap.h"

#include <cstring>

#include "mem.h"

uint8_t wSwap = 0;
int32_t VerNum = 133;
int16_t wScreenPPI = 96;

int32_t Div_Round(int32_t a, int32_t b) {
  if (b == 0) return 0;
  int64_t n = a, d = b;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  // floor((2n + d) / 2d): a half rounds upwards
  int64_t num = 2 * n + d, den = 2 * d;
  int64_t q = num / den;
  if ((num % den != 0) && (num < 0)) --q;
  return static_cast<int32_t>(q);
}

int16_t Swap_Scale_Coord(int16_t v) {
  if (v == NilShort || (v >= -3 && v <= 3)) return v;
  int32_t r = Div_Round(static_cast<int32_t>(v) * wScreenPPI, 72);
  if (r > 32767) r = 32767;
  if (r < -32768) r = -32768;
  return static_cast<int16_t>(r);
}

void Swap_Short(void *p) {
  uint8_t *b = static_cast<uint8_t *>(p);
  uint8_t t = b[0];
  b[0] = b[1];
  b[1] = t;
}

void Swap_Long(void *p) {
  uint8_t *b = static_cast<uint8_t *>(p);
  uint8_t t0 = b[0], t1 = b[1];
  b[0] = b[3];
  b[1] = b[2];
  b[2] = t1;
  b[3] = t0;
}

void Swap_ULong(void *p) { Swap_Long(p); }
void Swap_Ptr(void *p) { Swap_Long(p); }
void Swap_Color(void *p) { Swap_Long(p); }

void Swap_Double(void *p) {
  uint8_t *b = static_cast<uint8_t *>(p);
  for (int i = 0; i < 4; ++i) {
    uint8_t t = b[i];
    b[i] = b[7 - i];
    b[7 - i] = t;
  }
}

void Swap_CStr(void *) {}

static void Scale_At(uint8_t *p) {
  int16_t v;
  memcpy(&v, p, 2);
  v = Swap_Scale_Coord(v);
  memcpy(p, &v, 2);
}

void Swap_Coord(void *p) {
  Swap_Short(p);
  Scale_At(static_cast<uint8_t *>(p));
}

void Swap_Point(void *p) {
  Swap_Long(p);
  Scale_At(static_cast<uint8_t *>(p));
  Scale_At(static_cast<uint8_t *>(p) + 2);
}

void Swap_Rect(void *p) {
  Swap_Point(p);
  Swap_Point(static_cast<uint8_t *>(p) + 4);
}

void Swap_TStyle(void *p) { Swap_By_Layout(static_cast<uint8_t *>(p), "iicciiCi", 0, nullptr); }
void Swap_LI(void *p) { Swap_By_Layout(static_cast<uint8_t *>(p), "li", 0, nullptr); }

namespace {

// Reads the decimal count after position *aPos, leaving *aPos on its last
// digit; no digits means 0.
int32_t Read_Count(const char *aLayout, long *aPos) {
  int32_t n = 0;
  long p = *aPos;
  while (aLayout[p + 1] >= '0' && aLayout[p + 1] <= '9') {
    if (n < 100000000) n = n * 10 + (aLayout[p + 1] - '0');
    ++p;
  }
  *aPos = p;
  return n;
}

// The ']' that closes the group whose text starts after aPos (its count's
// last digit); an unterminated group ends at the layout's last character.
long Group_End(const char *aLayout, long aPos) {
  int depth = 1;
  long p = aPos;
  while (aLayout[p + 1]) {
    ++p;
    if (aLayout[p] == '[') ++depth;
    if (aLayout[p] == ']' && --depth == 0) return p;
  }
  return p;
}

struct Walk {
  uint8_t *mEnd;       // null: trust the layout
  SwapSkipProc mSkip;
  bool mFailed;
};

bool Room(Walk &w, uint8_t *aRec, int32_t aWidth) {
  if (!w.mEnd) return true;
  if (w.mFailed || aWidth > w.mEnd - aRec) {
    w.mFailed = true;
    return false;
  }
  return true;
}

// Converts one level starting after *aPos; answers the record address after
// it and leaves *aPos on the stop character.
uint8_t *Walk_Level(Walk &w, uint8_t *aRec, const char *aLayout, long *aPos, char aStop,
                    int aDepth) {
  uint8_t *levelStart = aRec;
  int16_t ordinal = 1;
  long p = *aPos;
  while (true) {
    ++p;
    char c = aLayout[p];
    if (c == aStop || c == 0) break;
    int32_t width = 0;
    switch (c) {
      case 'i': width = 2; if (Room(w, aRec, 2)) Swap_Short(aRec); break;
      case 'l':
      case 'C': width = 4; if (Room(w, aRec, 4)) Swap_Long(aRec); break;
      case 'd': width = 8; if (Room(w, aRec, 8)) Swap_Double(aRec); break;
      case 'c': width = 1; Room(w, aRec, 1); break;
      case 's': width = Read_Count(aLayout, &p); Room(w, aRec, width); break;
      case 'u': width = 2; if (Room(w, aRec, 2)) Swap_Coord(aRec); break;
      case 'p': width = 4; if (Room(w, aRec, 4)) Swap_Point(aRec); break;
      case 'r': width = 8; if (Room(w, aRec, 8)) Swap_Rect(aRec); break;
      case 'T': width = 16; if (Room(w, aRec, 16)) Swap_TStyle(aRec); break;
      case '!': {
        width = Read_Count(aLayout, &p);
        if (w.mSkip && Room(w, aRec, width)) w.mSkip(levelStart, aLayout, aLayout + p, ordinal);
        ++ordinal;
        Room(w, aRec, width);
        break;
      }
      case '[': {
        int32_t n = Read_Count(aLayout, &p);
        long groupText = p;
        for (int32_t k = 0; k < n && !w.mFailed && aDepth < 32; ++k) {
          long q = groupText;
          aRec = Walk_Level(w, aRec, aLayout, &q, ']', aDepth + 1);
        }
        p = Group_End(aLayout, groupText);
        break;
      }
      default: break;   // '{', '}', blanks and anything else take no bytes
    }
    if (w.mFailed) break;
    aRec += width;
  }
  *aPos = p;
  return aRec;
}

}  // namespace

uint8_t *Swap_By_Layout(uint8_t *aRec, const char *aLayout, char aStop, SwapSkipProc aSkip) {
  if (!aRec || !aLayout) return aRec;
  Walk w{nullptr, aSkip, false};
  long p = -1;
  return Walk_Level(w, aRec, aLayout, &p, aStop, 0);
}

uint8_t *Swap_By_Layout_Bounded(uint8_t *aRec, uint8_t *aEnd, const char *aLayout,
                                SwapSkipProc aSkip) {
  if (!aRec || !aLayout || !aEnd || aEnd < aRec) return nullptr;
  Walk w{aEnd, aSkip, false};
  long p = -1;
  uint8_t *after = Walk_Level(w, aRec, aLayout, &p, 0, 0);
  return w.mFailed ? nullptr : after;
}

namespace {
int64_t Size_Level(const char *aLayout, long *aPos, char aStop, int aDepth) {
  int64_t size = 0;
  long p = *aPos;
  while (true) {
    ++p;
    char c = aLayout[p];
    if (c == aStop || c == 0) break;
    switch (c) {
      case 'i':
      case 'u': size += 2; break;
      case 'l':
      case 'C':
      case 'p': size += 4; break;
      case 'd':
      case 'r': size += 8; break;
      case 'c': size += 1; break;
      case 'T': size += 16; break;
      case 's':
      case '!': size += Read_Count(aLayout, &p); break;
      case '[': {
        int32_t n = Read_Count(aLayout, &p);
        long q = p;
        int64_t one = aDepth < 32 ? Size_Level(aLayout, &q, ']', aDepth + 1) : 0;
        size += n * one;
        p = Group_End(aLayout, p);
        break;
      }
      default: break;
    }
    if (size > MaxLong) return MaxLong;
  }
  *aPos = p;
  return size;
}
}  // namespace

int32_t Swap_Layout_Size(const char *aLayout) {
  if (!aLayout) return 0;
  long p = -1;
  return static_cast<int32_t>(Size_Level(aLayout, &p, 0, 0));
}

uint8_t *Swap_Poly(const uint8_t *aRec, int32_t aSize) {
  // 2 bytes of size and 8 of rectangle, then 4-byte coordinate pairs.
  if (!aRec || aSize < 10) return nullptr;
  uint16_t stored = static_cast<uint16_t>((aRec[0] << 8) | aRec[1]);
  if (stored < 10 || stored > aSize) return nullptr;
  int32_t count = (stored - 10) / 4;
  Hdl out = Hdl_New_Array(int64_t{count} * 8 + 10, 1);
  if (!out) return nullptr;
  int16_t n16 = static_cast<int16_t>(count);
  memcpy(out, &n16, 2);
  memcpy(out + 2, aRec + 2, 8);
  Swap_Rect(out + 2);
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t *src = aRec + 10 + i * 4;
    int16_t first = static_cast<int16_t>((src[0] << 8) | src[1]);
    int16_t second = static_cast<int16_t>((src[2] << 8) | src[3]);
    int32_t x = Swap_Scale_Coord(second), y = Swap_Scale_Coord(first);
    memcpy(out + 10 + i * 8, &x, 4);
    memcpy(out + 14 + i * 8, &y, 4);
  }
  return out;
}
