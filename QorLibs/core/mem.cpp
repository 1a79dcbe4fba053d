// Memory blocks with their exact size kept in a header before the data, the
// array and line-search routines every table is built on, and typed
// comparison of stored values.
#include "mem.h"

#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "os.h"

namespace {
constexpr size_t kHdr = Hdl_Header_Bytes;

int32_t Block_Bytes(int32_t aSize) { return aSize < 1 ? 32 : aSize; }
uint8_t *Base_Of(Hdl aBlock) { return aBlock - kHdr; }
void Set_Size(uint8_t *aBase, int32_t aSize) { memcpy(aBase, &aSize, sizeof aSize); }

const uint8_t *Line_At(Hdl aBlock, int32_t aLineSize, int32_t aLine) {
  return aBlock + static_cast<size_t>(aLine - 1) * static_cast<size_t>(aLineSize);
}

template <class T>
int Compare_As(const uint8_t *aAt, const void *aKey) {
  T a, b;
  memcpy(&a, aAt, sizeof a);
  memcpy(&b, aKey, sizeof b);
  return a < b ? -1 : a > b ? 1 : 0;
}

// Compares the key at a line with a given key; kinds 1 and 2 as 16-bit words.
int Key_Compare(const uint8_t *aAt, const void *aKey, int16_t aKind) {
  switch (aKind) {
    case KeyKind_Short: return Compare_As<int16_t>(aAt, aKey);
    case KeyKind_UShort: return Compare_As<uint16_t>(aAt, aKey);
    case KeyKind_Long: return Compare_As<int32_t>(aAt, aKey);
    case KeyKind_Double: return Compare_As<double>(aAt, aKey);
    default:
      return 2;
  }
}

int Key_Width(int16_t aKind) {
  switch (aKind) {
    case KeyKind_Short:
    case KeyKind_UShort: return 2;
    case KeyKind_Long: return 4;
    case KeyKind_Double: return 8;
    default: return 0;
  }
}

// A key must lie inside its line.
bool Key_Fits(int32_t aLineSize, int16_t aKind, int32_t aOffset) {
  int w = Key_Width(aKind);
  return w > 0 && aOffset >= 0 && aOffset + w <= aLineSize;
}
}  // namespace

Hdl Hdl_New(int32_t aSize) {
  int32_t n = Block_Bytes(aSize);
  uint8_t *base = static_cast<uint8_t *>(Os_Heap_Alloc(kHdr + static_cast<size_t>(n), false));
  if (!base) return nullptr;
  Set_Size(base, n);
  return base + kHdr;
}

Hdl Hdl_Resize(Hdl aBlock, int32_t aSize) {
  if (!aBlock) return Hdl_New(aSize);
  int32_t n = Block_Bytes(aSize);
  uint8_t *base = static_cast<uint8_t *>(Os_Heap_Realloc(Base_Of(aBlock), kHdr + static_cast<size_t>(n)));
  if (!base) return nullptr;
  Set_Size(base, n);
  return base + kHdr;
}

Hdl Hdl_New_Array(int64_t aCount, int64_t aSize) {
  int32_t bytes = 0;
  return Hdl_Array_Bytes(aCount, aSize, &bytes) ? Hdl_New(bytes) : nullptr;
}

Hdl Hdl_Resize_Array(Hdl aBlock, int64_t aCount, int64_t aSize) {
  int32_t bytes = 0;
  return Hdl_Array_Bytes(aCount, aSize, &bytes) ? Hdl_Resize(aBlock, bytes) : nullptr;
}

void Disp_Hdl(Hdl aBlock) {
  if (aBlock) Os_Heap_Free(Base_Of(aBlock));
}

Hdl Hdl_New_Copy(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize) {
  const uint8_t *src = aBlock ? aBlock + aOffset : static_cast<const uint8_t *>(aPtr);
  if (aBlock && !Chk_Range(static_cast<size_t>(aOffset), static_cast<size_t>(aSize > 0 ? aSize : 0),
                           static_cast<size_t>(Hdl_Size(aBlock))))
    return nullptr;
  Hdl h = Hdl_New(aSize);
  if (h && src && aSize > 0) memcpy(h, src, static_cast<size_t>(aSize));
  return h;
}

Hdl Hdl_Set_Copy(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize, Hdl aDest) {
  if (!aDest) return nullptr;
  const uint8_t *src = aBlock ? aBlock + aOffset : static_cast<const uint8_t *>(aPtr);
  Hdl h = Hdl_Resize(aDest, aSize);
  if (!h) return nullptr;
  if (src && aSize > 0) memmove(h, src, static_cast<size_t>(aSize));
  return h;
}

Hdl Hdl_New_From_Ptr(const void *aPtr, int32_t aSize) { return Hdl_New_Copy(nullptr, 0, aPtr, aSize); }

Hdl Hdl_Set_From_Ptr(const void *aPtr, Hdl aDest, int32_t aSize) {
  if (!aPtr || !aDest) return nullptr;
  return Hdl_Set_Copy(nullptr, 0, aPtr, aSize, aDest);
}

Hdl Hdl_Clone(Hdl aBlock, int32_t aSize) {
  if (!aBlock) return nullptr;
  int32_t have = Hdl_Size(aBlock);
  if (aSize == NilLong || aSize > have) aSize = have;
  return Hdl_New_Copy(aBlock, 0, nullptr, aSize);
}

Hdl Hdl_Copy_Into(Hdl aSource, Hdl aDest, int32_t aSize) {
  if (!aSource || !aDest) return nullptr;
  int32_t have = Hdl_Size(aSource);
  if (aSize == NilLong || aSize > have) aSize = have;
  return Hdl_Set_Copy(aSource, 0, nullptr, aSize, aDest);
}

Hdl Mem_Set_Elem(Hdl aBlock, int32_t aElemSize, int32_t *aCount, int32_t aIndex, const void *aElem,
                 bool aInsert) {
  if (aElemSize < 1 || *aCount < 0) return aBlock;
  bool grows = aIndex < 1 || aIndex > *aCount || aInsert;
  if (!grows) {
    memcpy(aBlock + static_cast<size_t>(aIndex - 1) * aElemSize, aElem, static_cast<size_t>(aElemSize));
    return aBlock;
  }
  int32_t need = 0;
  if (!Hdl_Array_Bytes(int64_t{*aCount} + 1, aElemSize, &need)) return aBlock;
  if (Hdl_Size(aBlock) < need) {
    Hdl grown = Hdl_Resize(aBlock, need);
    if (!grown) return aBlock;   // the count stays: nothing was added
    aBlock = grown;
  }
  size_t at = (aIndex < 1 || aIndex > *aCount) ? static_cast<size_t>(*aCount) : static_cast<size_t>(aIndex - 1);
  uint8_t *dst = aBlock + at * aElemSize;
  memmove(dst + aElemSize, dst, (static_cast<size_t>(*aCount) - at) * aElemSize);
  memcpy(dst, aElem, static_cast<size_t>(aElemSize));
  ++*aCount;
  return aBlock;
}

Hdl Mem_Delete_Elem(Hdl aBlock, int32_t aElemSize, int32_t *aCount, int32_t aIndex) {
  if (!aBlock || aIndex < 1 || aIndex > *aCount || aElemSize < 1) return aBlock;
  uint8_t *dst = aBlock + static_cast<size_t>(aIndex - 1) * aElemSize;
  memmove(dst, dst + aElemSize, static_cast<size_t>(*aCount - aIndex) * aElemSize);
  --*aCount;
  Hdl shrunk = Hdl_Resize_Array(aBlock, *aCount, aElemSize);
  return shrunk ? shrunk : aBlock;
}

void Mem_Shift_Tail(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aRecSize, int32_t aFrom,
                    int32_t aTo, void *aEnd, bool aClear) {
  uint8_t *start = aBlock ? aBlock + aOffset : static_cast<uint8_t *>(aPtr);
  if (!start || aTo < aFrom || aFrom < 0) return;
  uint8_t *end = aEnd ? static_cast<uint8_t *>(aEnd) : start + aRecSize;
  uint8_t *from = start + aFrom, *to = start + aTo;
  if (to > end) return;
  memmove(to, from, static_cast<size_t>(end - to));
  if (aClear) memset(from, 0, static_cast<size_t>(to - from));
}

bool Mem_Is_Equal(const void *a, int32_t aLen, const void *b, int32_t bLen) {
  if (aLen != bLen) return false;
  if (aLen <= 0) return true;
  return memcmp(a, b, static_cast<size_t>(aLen)) == 0;
}

bool Mem_Find_Line(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey, int16_t aKind,
                   int32_t aOffset, int32_t aStart, int32_t *aLine) {
  if (!aBlock) {
    *aLine = 0;
    return false;
  }
  if (aKind == 5 || !Key_Fits(aLineSize, aKind, aOffset)) {
    *aLine = aCount + 1;
    return false;
  }
  for (int32_t line = aStart < 1 ? 1 : aStart; line <= aCount; ++line) {
    if (Key_Compare(Line_At(aBlock, aLineSize, line) + aOffset, aKey, aKind) == 0) {
      *aLine = line;
      return true;
    }
  }
  *aLine = aCount + 1;
  return false;
}

static bool Find_Binary(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey1,
                        int16_t aKind1, int32_t aOffset1, const void *aKey2, int16_t aKind2,
                        int32_t aOffset2, int32_t *aLine) {
  if (!aBlock) {
    *aLine = 0;
    return false;
  }
  if (!Key_Fits(aLineSize, aKind1, aOffset1) || (aKey2 && !Key_Fits(aLineSize, aKind2, aOffset2))) {
    *aLine = 1;
    return false;
  }
  int32_t low = 1, high = aCount;
  while (low <= high) {
    int32_t mid = low + (high - low) / 2;
    const uint8_t *at = Line_At(aBlock, aLineSize, mid);
    int c = Key_Compare(at + aOffset1, aKey1, aKind1);
    if (c == 0 && aKey2) c = Key_Compare(at + aOffset2, aKey2, aKind2);
    if (c == 0) {
      *aLine = mid;
      return true;
    }
    if (c > 0)
      high = mid - 1;
    else
      low = mid + 1;
  }
  *aLine = low;
  return false;
}

bool Mem_Find_Line_Binary(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey,
                          int16_t aKind, int32_t aOffset, int32_t *aLine) {
  return Find_Binary(aBlock, aLineSize, aCount, aKey, aKind, aOffset, nullptr, 0, 0, aLine);
}

bool Mem_Find_Line_2Keys(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey1,
                         int16_t aKind1, int32_t aOffset1, const void *aKey2, int16_t aKind2,
                         int32_t aOffset2, int32_t aStart, int32_t *aLine) {
  if (!aBlock) {
    *aLine = 0;
    return false;
  }
  if (!Key_Fits(aLineSize, aKind1, aOffset1) || !Key_Fits(aLineSize, aKind2, aOffset2)) {
    *aLine = aCount + 1;
    return false;
  }
  for (int32_t line = aStart < 1 ? 1 : aStart; line <= aCount; ++line) {
    const uint8_t *at = Line_At(aBlock, aLineSize, line);
    if (Key_Compare(at + aOffset1, aKey1, aKind1) == 0 && Key_Compare(at + aOffset2, aKey2, aKind2) == 0) {
      *aLine = line;
      return true;
    }
  }
  *aLine = aCount + 1;
  return false;
}

bool Mem_Find_Line_2Keys_Binary(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey1,
                                int16_t aKind1, int32_t aOffset1, const void *aKey2, int16_t aKind2,
                                int32_t aOffset2, int32_t *aLine) {
  return Find_Binary(aBlock, aLineSize, aCount, aKey1, aKind1, aOffset1, aKey2, aKind2, aOffset2, aLine);
}

void DTyp_Nil_Value(int16_t aType, const void **aValue, int32_t *aLen) {
  static const double kNilD = NilDouble;
  static const int32_t kNilL = NilLong;
  static const int16_t kNilS = NilShort;
  static const uint16_t kNilU = NilID;
  if (*aLen != 0) return;
  switch (aType) {
    case DTyp_Double: *aValue = &kNilD; *aLen = 8; break;
    case DTyp_Long:
    case DTyp_Date: *aValue = &kNilL; *aLen = 4; break;
    case DTyp_Short:
    case DTyp_Time: *aValue = &kNilS; *aLen = 2; break;
    case DTyp_UShort: *aValue = &kNilU; *aLen = 2; break;
    default: break;
  }
}

template <typename T>
static int Cmp_Num(const void *a, int32_t aLen, const void *b, int32_t bLen) {
  T x{}, y{};
  if (aLen >= static_cast<int32_t>(sizeof(T))) memcpy(&x, a, sizeof x);
  if (bLen >= static_cast<int32_t>(sizeof(T))) memcpy(&y, b, sizeof y);
  return x < y ? -1 : x > y ? 1 : 0;
}

int DTyp_Compare(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                 bool aEmptyLast, bool aIgnoreCase) {
  if (aType == DTyp_Text) {
    if (aLen <= 0 && bLen <= 0) return 0;
    if (aLen <= 0) return aEmptyLast ? 1 : -1;
    if (bLen <= 0) return aEmptyLast ? -1 : 1;
    return Os_Compare_Text(static_cast<const UniChar *>(a), static_cast<size_t>(aLen) / 2,
                           static_cast<const UniChar *>(b), static_cast<size_t>(bLen) / 2, aIgnoreCase);
  }
  if (aType < DTyp_Double || aType > DTyp_Time || aType == DTyp_Bool) return 2;
  DTyp_Nil_Value(aType, &a, &aLen);
  DTyp_Nil_Value(aType, &b, &bLen);
  switch (aType) {
    case DTyp_Double: {
      double x = 0, y = 0;
      if (aLen >= 8) memcpy(&x, a, 8);
      if (bLen >= 8) memcpy(&y, b, 8);
      bool xn = x == NilDouble, yn = y == NilDouble;
      if (xn || yn) return xn == yn ? 0 : (xn ? -1 : 1);
      return x < y ? -1 : x > y ? 1 : 0;
    }
    case DTyp_Long:
    case DTyp_Date: return Cmp_Num<int32_t>(a, aLen, b, bLen);
    case DTyp_Short:
    case DTyp_Time: return Cmp_Num<int16_t>(a, aLen, b, bLen);
    default: return Cmp_Num<uint16_t>(a, aLen, b, bLen);
  }
}

int DTyp_Compare_At(int16_t aType, Hdl aBlockA, int32_t aOffA, const void *aPtrA, int32_t aLenA,
                    Hdl aBlockB, int32_t aOffB, const void *aPtrB, int32_t aLenB, bool aEmptyLast,
                    bool aIgnoreCase) {
  const void *a = aBlockA ? aBlockA + aOffA : aPtrA;
  const void *b = aBlockB ? aBlockB + aOffB : aPtrB;
  return DTyp_Compare(aType, a, aLenA, b, aLenB, aEmptyLast, aIgnoreCase);
}

bool DTyp_Is_Equal(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                   bool aIgnoreCase) {
  return DTyp_Compare(aType, a, aLen, b, bLen, false, aIgnoreCase) == 0;
}

bool DTyp_Is_Equal_At(int16_t aType, Hdl aBlockA, int32_t aOffA, const void *aPtrA, int32_t aLenA,
                      Hdl aBlockB, int32_t aOffB, const void *aPtrB, int32_t aLenB,
                      bool aIgnoreCase) {
  return DTyp_Compare_At(aType, aBlockA, aOffA, aPtrA, aLenA, aBlockB, aOffB, aPtrB, aLenB, false,
                         aIgnoreCase) == 0;
}

// Zero extension of a 1-byte text, at most 255 characters.
static int32_t Widen(const void *aText, int32_t aLen, UniChar aOut[255]) {
  int32_t n = aLen < 0 ? 0 : (aLen > 255 ? 255 : aLen);
  const unsigned char *p = static_cast<const unsigned char *>(aText);
  for (int32_t i = 0; i < n; ++i) aOut[i] = p[i];
  return n;
}

int DTyp_Compare_Narrow(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                        bool aEmptyLast, bool aIgnoreCase) {
  if (aType != DTyp_Text) return DTyp_Compare(aType, a, aLen, b, bLen, aEmptyLast, aIgnoreCase);
  UniChar wa[255], wb[255];
  int32_t na = Widen(a, aLen, wa), nb = Widen(b, bLen, wb);
  return DTyp_Compare(DTyp_Text, wa, na * 2, wb, nb * 2, aEmptyLast, aIgnoreCase);
}

bool DTyp_Is_Equal_Narrow(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                          bool aIgnoreCase) {
  return DTyp_Compare_Narrow(aType, a, aLen, b, bLen, false, aIgnoreCase) == 0;
}

static bool Same_Char(UniChar a, UniChar b, bool aIgnoreCase) {
  if (a == b) return true;
  return aIgnoreCase && Os_Compare_Text(&a, 1, &b, 1, true) == 0;
}

bool Text_Find(const UniChar *aText, int32_t aLen, const UniChar *aPat, int32_t aPatLen,
               int16_t aMode, bool aIgnoreCase, int32_t *aPos) {
  *aPos = -1;
  if (aLen < 0 || aPatLen <= 0 || aPatLen > aLen) return false;
  int32_t first = 0, last = aLen - aPatLen;
  if (aMode == 1) first = last;
  if (aMode == 2) last = 0;
  for (int32_t at = first; at <= last; ++at) {
    int32_t k = 0;
    while (k < aPatLen && Same_Char(aText[at + k], aPat[k], aIgnoreCase)) ++k;
    if (k == aPatLen) {
      *aPos = at;
      return true;
    }
  }
  return false;
}

bool Text_Find_Narrow(const char *aText, int32_t aLen, const char *aPat, int32_t aPatLen,
                      int16_t aMode, bool aIgnoreCase, int32_t *aPos) {
  UniChar wt[255], wp[255];
  int32_t nt = Widen(aText, aLen, wt), np = Widen(aPat, aPatLen, wp);
  return Text_Find(wt, nt, wp, np, aMode, aIgnoreCase, aPos);
}

void Iterator_Run(c_Itr *aItr) {
  if (!aItr || !aItr->Iterator_Begin()) return;
  while (aItr->Iterator_More() && aItr->Iterator_Do() && aItr->Iterator_Next()) {
  }
}
