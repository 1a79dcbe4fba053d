// The string class: storage, assignment, editing, comparison, conversions,
// numbers and the stream form; the raw character functions; the locale
// comparison and search of 2-byte texts.
#include "str.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "bugstr.h"
#include "bytes.h"
#include "datestl.h"
#include "numfmt.h"
#include "os.h"
#include "reslook.h"
#include "rwbf.h"
#include "strlist.h"
#include "swap.h"

namespace {

UniChar Char_At(const uint8_t *p, int32_t i, int32_t aSize) {
  if (aSize == 1) return p[i];
  UniChar c;
  memcpy(&c, p + static_cast<size_t>(i) * 2, 2);   // referenced text may sit at an odd address
  return c;
}

UniChar Fold(UniChar c) { return (c >= 'A' && c <= 'Z') ? static_cast<UniChar>(c + 32) : c; }

bool Str_Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Bytes for n 2-byte characters, or -1 when that exceeds a block.
int32_t Wide_Bytes(int64_t n) {
  int32_t b = 0;
  return Hdl_Array_Bytes(n, 2, &b) ? b : -1;
}

int32_t Prefix_CStr(const char *aText, UniChar aOut[Str_Cmp_Max]) {
  int32_t n = 0;
  if (aText)
    while (n < Str_Cmp_Max && aText[n]) {
      aOut[n] = static_cast<unsigned char>(aText[n]);
      ++n;
    }
  return n;
}

int32_t Prefix_WStr(const UniChar *aText, UniChar aOut[Str_Cmp_Max]) {
  int32_t n = 0;
  if (aText)
    while (n < Str_Cmp_Max && aText[n]) {
      aOut[n] = aText[n];
      ++n;
    }
  return n;
}

int Cmp_Ordinal(const UniChar *a, int32_t na, const UniChar *b, int32_t nb) {
  int32_t n = na < nb ? na : nb;
  for (int32_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return na == nb ? 0 : (na < nb ? -1 : 1);
}

// The difference of the first unequal characters among the first n; a
// character past the end counts as 0.
int Cmp_Diff(const UniChar *a, int32_t na, const UniChar *b, int32_t nb, int32_t n, bool aFold) {
  if (n > Str_Cmp_Max) n = Str_Cmp_Max;
  for (int32_t i = 0; i < n; ++i) {
    int ca = i < na ? a[i] : 0, cb = i < nb ? b[i] : 0;
    if (aFold) {
      ca = Fold(static_cast<UniChar>(ca));
      cb = Fold(static_cast<UniChar>(cb));
    }
    if (ca != cb) return ca - cb;
    if (ca == 0) return 0;
  }
  return 0;
}

// Reads a decimal integer the way the C library's atol does, from at most 31
// characters, saturating instead of overflowing. False when the text is empty.
bool Parse_Long(const cStr &s, int32_t *aOut) {
  char buf[32];
  int32_t n = s.Str_Copy_To_Bytes(buf, 31, true);
  if (n <= 0) return false;
  int32_t i = 0;
  while (i < n && Str_Is_Blank(buf[i])) ++i;
  bool neg = false;
  if (i < n && (buf[i] == '-' || buf[i] == '+')) neg = buf[i++] == '-';
  int64_t v = 0;
  while (i < n && buf[i] >= '0' && buf[i] <= '9') {
    v = v * 10 + (buf[i++] - '0');
    if (v > 0x80000000LL) v = 0x80000000LL;
  }
  if (neg) v = -v;
  if (v > MaxLong) v = MaxLong;
  *aOut = static_cast<int32_t>(v);
  return true;
}

}  // namespace

// ---- construction ------------------------------------------------------------

void cStr::Str_Init() {
  mText = nullptr;
  mOffset = 0;
  mPtr = nullptr;
  mBytes = mLen = 0;
  mWidth = 2;
  mOwner = 1;
}

void cStr::Str_Init_CStr(const char *aText) {
  Str_Init();
  Str_Set_CStr(aText);
}

void cStr::Str_Init_WStr(const UniChar *aText) {
  Str_Init();
  Str_Set_WStr(aText);
}

void cStr::Str_Init_Str(const cStr *aSource) {
  Str_Init();
  Str_Set(aSource);
}

void cStr::Str_Init_Data(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes) {
  Str_Init();
  Str_Set_Data(aBlock, aOffset, aPtr, aBytes, 2);
}

void cStr::Str_Init_Data_Width(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes,
                               uint8_t aWidth) {
  Str_Init();
  Str_Set_Data(aBlock, aOffset, aPtr, aBytes, aWidth);
}

void cStr::Str_Disp() {
  if (mOwner && mText) Disp_Hdl(mText);
  Str_Init();
}

// ---- core storage ----------------------------------------------------------------

const uint8_t *cStr::Bytes() const {
  if (mOwner) return mText;
  if (mText) return mText + mOffset;
  return static_cast<const uint8_t *>(mPtr);
}

bool cStr::Own_Resize(int64_t aLen) {
  if (aLen <= 0) {
    if (mText) Disp_Hdl(mText);
    mText = nullptr;
    mLen = mBytes = 0;
    return true;
  }
  Hdl h = Hdl_Resize_Array(mText, aLen, 2);
  if (!h) return false;
  mText = h;
  return true;
}

// The new text is built in a fresh block before the old one goes, so a
// source that lies inside this string's own text is safe. A string set
// again and again to texts of one length (a column read value by value)
// keeps its block instead.
cStr *cStr::Str_Set_Data(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes,
                         uint8_t aWidth) {
  const uint8_t *src = aBlock ? aBlock + aOffset : static_cast<const uint8_t *>(aPtr);
  int32_t size = aWidth ? 2 : 1;
  int32_t len = (src && aBytes >= 1) ? aBytes / size : 0;
  int32_t bytes = Wide_Bytes(len);
  Hdl fresh = nullptr;
  const uintptr_t from = reinterpret_cast<uintptr_t>(src), own = reinterpret_cast<uintptr_t>(mText);
  if (len > 0 && bytes > 0 && mOwner && mText && Hdl_Size(mText) == bytes &&
      (from + uintptr_t(aBytes) <= own || from >= own + uintptr_t(bytes))) {
    fresh = mText;   // taken over: the old text goes with the copy
    mText = nullptr;
  } else if (len > 0 && bytes > 0) {
    fresh = Hdl_New(bytes);
  }
  if (fresh && size == 2) {
    memcpy(fresh, src, static_cast<size_t>(bytes));
  } else if (fresh) {
    size_t got = Os_Narrow_To_Wide(reinterpret_cast<const char *>(src), static_cast<size_t>(len),
                                   reinterpret_cast<UniChar *>(fresh), static_cast<size_t>(len));
    if (static_cast<int32_t>(got) < len) {
      len = static_cast<int32_t>(got);
      Hdl cut = len > 0 ? Hdl_Resize_Array(fresh, len, 2) : nullptr;
      if (cut) fresh = cut;
      if (len == 0) {
        Disp_Hdl(fresh);
        fresh = nullptr;
      }
    }
  }
  if (mOwner && mText) Disp_Hdl(mText);
  Str_Init();
  mText = fresh;
  mLen = fresh ? len : 0;
  mBytes = mLen * 2;
  return this;
}

cStr *cStr::Str_Ref_Data(uint8_t aWidth, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes) {
  if (mOwner && mText) Disp_Hdl(mText);
  Str_Init();
  mOwner = 0;
  mWidth = aWidth ? 2 : 0;
  mText = aBlock;
  mOffset = aBlock ? aOffset : 0;
  mPtr = aBlock ? nullptr : aPtr;
  int32_t size = Str_Char_Size();
  mLen = ((aBlock || aPtr) && aBytes > 0) ? aBytes / size : 0;
  mBytes = mLen * size;
  return this;
}

cStr *cStr::Str_Ref_Str(const cStr *aSource) {
  if (!aSource || aSource == this) return this;
  if (aSource->mOwner) return Str_Ref_Data(2, aSource->mText, 0, nullptr, aSource->mBytes);
  return Str_Ref_Data(aSource->mWidth, aSource->mText, aSource->mOffset, aSource->mPtr, aSource->mBytes);
}

void cStr::Str_Exchange(cStr *aOther) {
  if (!aOther || aOther == this) return;
  cStr *a = this, *b = aOther;
  std::swap(a->mText, b->mText);
  std::swap(a->mOffset, b->mOffset);
  std::swap(a->mPtr, b->mPtr);
  std::swap(a->mBytes, b->mBytes);
  std::swap(a->mLen, b->mLen);
  std::swap(a->mWidth, b->mWidth);
  std::swap(a->mOwner, b->mOwner);
}

int32_t cStr::Str_Get_Data(Hdl *aBlock, int32_t *aOffset, const void **aPtr, int32_t *aBytes) const {
  if (aBlock) *aBlock = mText;
  if (aOffset) *aOffset = mOwner ? 0 : mOffset;
  if (aPtr) *aPtr = mOwner ? nullptr : mPtr;
  int32_t bytes = mLen * Str_Char_Size();
  if (aBytes) *aBytes = bytes;
  return bytes;
}

const void *cStr::Str_Text_Ptr() const { return Bytes(); }

// ---- assignment ----------------------------------------------------------------------

cStr *cStr::Str_Set(const cStr *aSource) {
  if (!aSource || aSource->mLen <= 0) return Str_Clear();
  if (aSource->mOwner) return Str_Set_Data(aSource->mText, 0, nullptr, aSource->mBytes, 2);
  return Str_Set_Data(aSource->mText, aSource->mOffset, aSource->mPtr, aSource->mBytes,
                      aSource->mWidth);
}

cStr *cStr::Str_Set_CStr(const char *aText) {
  return Str_Set_Data(nullptr, 0, aText, CStr_Len(aText), 0);
}

cStr *cStr::Str_Set_WStr(const UniChar *aText) {
  return Str_Set_Data(nullptr, 0, aText, Wide_Bytes(WStr_Len(aText)), 2);
}

cStr *cStr::Str_Clear() { return Str_Set_Data(nullptr, 0, nullptr, 0, 2); }

cStr *cStr::Str_Set_Bytes(const char *aText, int32_t aCount) {
  return Str_Set_Data(nullptr, 0, aText, aCount, 0);
}

cStr *cStr::Str_Set_WChars(const UniChar *aText, int32_t aCount) {
  return Str_Set_Data(nullptr, 0, aText, Wide_Bytes(aCount < 0 ? 0 : aCount), 2);
}

cStr *cStr::Str_Set_ANSI(const char *aText, int32_t aBytes) {
  if (!aText) return Str_Clear();
  int32_t n = aBytes < 0 ? CStr_Len(aText) : aBytes;
  UniChar buf[Str_Cmp_Max + 1];
  int32_t got = static_cast<int32_t>(
      Os_Narrow_To_Wide(aText, static_cast<size_t>(n), buf, Str_Cmp_Max + 1));
  if (got > Str_Cmp_Max) {
    if (aBytes >= 0) return Str_Clear();
    got = Str_Cmp_Max;
  }
  return Str_Set_WChars(buf, got);
}

cStr *cStr::Str_Set_ANSI_N(const char *aText, int32_t aBytes) {
  return Str_Set_Data(nullptr, 0, aText, aBytes, 0);
}

cStr *cStr::Str_Set_PStr(const uint8_t *aPStr) {
  if (!aPStr || aPStr[0] == 0) return Str_Clear();
  return Str_Set_Data(nullptr, 0, aPStr + 1, aPStr[0], 0);
}

cStr *cStr::Str_Set_Text_BOM(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aBytes, bool aCopy) {
  uint8_t *p = aBlock ? aBlock + aOffset : static_cast<uint8_t *>(aPtr);
  if (!p || aBytes < 1) return aCopy ? Str_Clear() : Str_Ref_Data(0, nullptr, 0, nullptr, 0);
  uint8_t width = 0;
  bool other = false;
  int32_t skip = 0;
  if (aBytes >= 2) {
    uint16_t mark;
    memcpy(&mark, p, 2);
    if (mark == 0xFEFF || mark == 0xFFFE) {
      width = 2;
      other = mark == 0xFFFE;
      skip = 2;
    }
  }
  int32_t n = aBytes - skip;
  if (aCopy) {
    Str_Set_Data(nullptr, 0, p + skip, n, width);
    return other ? Str_Swap_Chars() : this;
  }
  if (other) WChars_Swap(p + skip, n / 2);
  return aBlock ? Str_Ref_Data(width, aBlock, aOffset + skip, nullptr, n)
                : Str_Ref_Data(width, nullptr, 0, p + skip, n);
}

// ---- editing ------------------------------------------------------------------------------

cStr *cStr::Str_Insert(const cStr *aSource, int32_t aPos) {
  if (!mOwner || !aSource || aSource->mLen <= 0) return this;
  cStr src;   // 2-byte, and apart from this string even when aSource is this
  src.Str_Set(aSource);
  int32_t n = src.mLen, old = mLen;
  if (n <= 0) return this;
  if (!Own_Resize(int64_t{old} + n)) return this;
  if (aPos < 0) aPos = 0;
  if (aPos > old) aPos = old;
  UniChar *c = Own_Chars();
  memmove(c + aPos + n, c + aPos, static_cast<size_t>(old - aPos) * 2);
  memcpy(c + aPos, src.Own_Chars(), static_cast<size_t>(n) * 2);
  mLen = old + n;
  mBytes = mLen * 2;
  return this;
}

cStr *cStr::Str_Append_CStr(const char *aText) {
  cStr s(aText);
  return Str_Append(&s);
}

cStr *cStr::Str_Append_WStr(const UniChar *aText) {
  cStr s(aText);
  return Str_Append(&s);
}

cStr *cStr::Str_Append_Long(int32_t n) {
  cStr s;
  s.Str_Set_Long(n);
  return Str_Append(&s);
}

cStr *cStr::Str_Insert_Char(int32_t aPos, UniChar aChar) {
  cStr s;
  s.Str_Set_WChars(&aChar, 1);
  return Str_Insert(&s, aPos);
}

cStr *cStr::Str_Insert_CRLF(int32_t aPos) {
  const UniChar crlf[2] = {13, 10};
  cStr s;
  s.Str_Set_WChars(crlf, 2);
  return Str_Insert(&s, aPos);
}

cStr *cStr::Str_Delete(int32_t aFrom, int32_t aTo) {
  if (!mOwner || mLen <= 0) return this;
  if (aFrom < 0) aFrom = 0;
  if (aTo >= mLen) aTo = mLen - 1;
  if (aFrom > aTo) return this;
  UniChar *c = Own_Chars();
  int32_t cut = aTo - aFrom + 1;
  memmove(c + aFrom, c + aTo + 1, static_cast<size_t>(mLen - aTo - 1) * 2);
  int32_t len = mLen - cut;
  if (!Own_Resize(len)) {   // a refused shrink keeps the larger block
    mLen = len;
    mBytes = len * 2;
    return this;
  }
  mLen = len;
  mBytes = len * 2;
  return this;
}

cStr *cStr::Str_Get_Substr(cStr *aDest, int32_t aFrom, int32_t aTo) const {
  if (!aDest) return aDest;
  if (aFrom < 0) aFrom = 0;
  if (aTo >= mLen) aTo = mLen - 1;
  if (aFrom > aTo) return aDest->Str_Clear();
  int32_t size = Str_Char_Size();
  return aDest->Str_Set_Data(nullptr, 0, Bytes() + static_cast<size_t>(aFrom) * size,
                             (aTo - aFrom + 1) * size, mWidth);
}

cStr *cStr::Str_Set_Char(int32_t aPos, UniChar aChar) {
  if (mOwner && aPos >= 0 && aPos < mLen) Own_Chars()[aPos] = aChar;
  return this;
}

UniChar cStr::Str_Get_Char(int32_t aPos) const {
  const uint8_t *p = Bytes();
  if (!p || aPos < 0 || aPos >= mLen) return 0;
  return Char_At(p, aPos, Str_Char_Size());
}

bool cStr::Str_Is_Digit_At(int32_t aPos) const { return Char_Is_Digit(Str_Get_Char(aPos)); }

cStr *cStr::Str_Trim_Char(UniChar aChar) {
  if (!mOwner) return this;
  int32_t last = mLen - 1;
  while (last >= 0 && Str_Get_Char(last) == aChar) --last;
  Str_Delete(last + 1, Str_End);
  int32_t first = 0;
  while (first < mLen && Str_Get_Char(first) == aChar) ++first;
  return Str_Delete(0, first - 1);
}

// Editing finds characters in the whole text; the 255-character limit is the
// comparison table's.
static int32_t Find_In_All(const cStr &s, UniChar aChar, bool aLast) {
  if (aLast) {
    for (int32_t i = s.mLen - 1; i >= 0; --i)
      if (s.Str_Get_Char(i) == aChar) return i;
  } else {
    for (int32_t i = 0; i < s.mLen; ++i)
      if (s.Str_Get_Char(i) == aChar) return i;
  }
  return -1;
}

bool cStr::Str_Cut_At_Char(UniChar aChar, bool aLast, bool aWithChar) {
  if (!mOwner) return false;
  int32_t at = Find_In_All(*this, aChar, aLast);
  if (at < 0) return false;
  Str_Delete(aWithChar ? at : at + 1, Str_End);
  return true;
}

cStr *cStr::Str_Insert_At_Char(const cStr *aSource, UniChar aChar, bool aLast, bool aReplace,
                               bool aBlank) {
  if (!mOwner) return this;
  cStr src;   // aSource may be this string
  src.Str_Set(aSource);
  int32_t at = Find_In_All(*this, aChar, aLast);
  if (at < 0) {
    at = mLen;
  } else if (aReplace) {
    Str_Delete(at, at);
  }
  if (aBlank) {
    Str_Insert_Char(at, ' ');
    ++at;
  }
  return Str_Insert(&src, at);
}

cStr *cStr::Str_Bracket() {
  Str_Insert_Char(0, '[');
  return Str_Insert_Char(Str_End, ']');
}

int32_t cStr::Str_Tail_From_Char(UniChar aChar, cStr *aDest) const {
  int32_t at = Find_In_All(*this, aChar, false);
  if (at >= 0) Str_Get_Substr(aDest, at, Str_End);
  return at;
}

int32_t cStr::Str_Tail_From_Last_Char(UniChar aChar, cStr *aDest) const {
  int32_t at = Find_In_All(*this, aChar, true);
  if (at >= 0) Str_Get_Substr(aDest, at, Str_End);
  return at;
}

int32_t cStr::Str_Tail_From_Str(const cStr *aOther, cStr *aDest) const {
  int32_t at = Str_Find_Str(aOther);
  if (at >= 0) Str_Get_Substr(aDest, at, Str_End);
  return at;
}

int32_t cStr::Str_Tail_From_Str_NoCase(const cStr *aOther, cStr *aDest) const {
  int32_t at = Str_Find_Str_NoCase(aOther);
  if (at >= 0) Str_Get_Substr(aDest, at, Str_End);
  return at;
}

// ---- comparison and search ------------------------------------------------------------------

namespace {

// The first 255 characters of a text, 2-byte, on the stack.
struct Prefix {
  UniChar c[Str_Cmp_Max];
  int32_t n = 0;
  explicit Prefix(const cStr *s) {
    if (s) n = s->Str_Copy_To_Wide(c, Str_Cmp_Max, false);
  }
  explicit Prefix(const char *t) { n = Prefix_CStr(t, c); }
  explicit Prefix(const UniChar *t) { n = Prefix_WStr(t, c); }
};

template <typename T>
int Cmp_Ord(const cStr *a, T b) {
  Prefix x(a), y(b);
  return Cmp_Ordinal(x.c, x.n, y.c, y.n);
}

template <typename T>
int Cmp_N(const cStr *a, T b, int32_t n, bool aFold) {
  Prefix x(a), y(b);
  return Cmp_Diff(x.c, x.n, y.c, y.n, n, aFold);
}

}  // namespace

int cStr::Str_Cmp(const cStr *aOther) const { return Cmp_Ord(this, aOther); }
int cStr::Str_Cmp_CStr(const char *aText) const { return Cmp_Ord(this, aText); }
int cStr::Str_Cmp_WStr(const UniChar *aText) const { return Cmp_Ord(this, aText); }
int cStr::Str_CmpN(const cStr *aOther, int32_t n) const { return Cmp_N(this, aOther, n, false); }
int cStr::Str_CmpN_CStr(const char *aText, int32_t n) const { return Cmp_N(this, aText, n, false); }
int cStr::Str_CmpN_WStr(const UniChar *aText, int32_t n) const { return Cmp_N(this, aText, n, false); }
int cStr::Str_Cmp_NoCase(const cStr *aOther) const { return Cmp_N(this, aOther, Str_Cmp_Max, true); }
int cStr::Str_Cmp_NoCase_CStr(const char *aText) const { return Cmp_N(this, aText, Str_Cmp_Max, true); }
int cStr::Str_Cmp_NoCase_WStr(const UniChar *aText) const {
  return Cmp_N(this, aText, Str_Cmp_Max, true);
}
int cStr::Str_CmpN_NoCase(const cStr *aOther, int32_t n) const { return Cmp_N(this, aOther, n, true); }
int cStr::Str_CmpN_NoCase_CStr(const char *aText, int32_t n) const {
  return Cmp_N(this, aText, n, true);
}
int cStr::Str_CmpN_NoCase_WStr(const UniChar *aText, int32_t n) const {
  return Cmp_N(this, aText, n, true);
}

int32_t cStr::Str_Find_Char(UniChar aChar) const {
  Prefix x(this);
  for (int32_t i = 0; i < x.n; ++i)
    if (x.c[i] == aChar) return i;
  return -1;
}

int32_t cStr::Str_Find_Last_Char(UniChar aChar) const {
  Prefix x(this);
  for (int32_t i = x.n - 1; i >= 0; --i)
    if (x.c[i] == aChar) return i;
  return -1;
}

int32_t cStr::Str_Find_Str(const cStr *aOther) const {
  if (!aOther) return -1;
  Prefix x(this), y(aOther);
  int32_t at = -1;
  return Text_Find(x.c, x.n, y.c, y.n, 0, false, &at) ? at : -1;
}

int32_t cStr::Str_Find_Str_NoCase(const cStr *aOther) const {
  if (!aOther) return -1;
  Prefix x(this), y(aOther);
  int32_t at = -1;
  return Text_Find(x.c, x.n, y.c, y.n, 0, true, &at) ? at : -1;
}

bool cStr::Str_Is_Same(const cStr &aOther) const {
  if (mLen != aOther.mLen) return false;
  for (int32_t i = 0; i < mLen; ++i)
    if (Str_Get_Char(i) != aOther.Str_Get_Char(i)) return false;
  return true;
}

int cStr::Str_Compare_Locale(const cStr *aOther, bool aIgnoreCase) const {
  cStr a, b;   // owned 2-byte copies: aligned, whatever the width
  a.Str_Set(this);
  b.Str_Set(aOther);
  return Text_Compare(a.Own_Chars(), a.mBytes, b.Own_Chars(), b.mBytes, aIgnoreCase);
}

// ---- conversions out -------------------------------------------------------------------------

int32_t cStr::Str_Copy_To_Bytes(char *aBuf, int32_t aSize, bool aTerminate) const {
  if (!aBuf) return 0;
  int32_t n = aSize < 0 ? 0 : (aSize < mLen ? aSize : mLen);
  for (int32_t i = 0; i < n; ++i) {
    UniChar c = Str_Get_Char(i);
    aBuf[i] = c > 255 ? '*' : static_cast<char>(c);
  }
  if (aTerminate) aBuf[n] = 0;
  return n;
}

int32_t cStr::Str_Copy_To_Wide(UniChar *aBuf, int32_t aSize, bool aTerminate) const {
  if (!aBuf) return 0;
  int32_t n = aSize < 0 ? 0 : (aSize < mLen ? aSize : mLen);
  const uint8_t *p = Bytes();
  if (p && mWidth && n > 0) memcpy(aBuf, p, static_cast<size_t>(n) * 2);
  else
    for (int32_t i = 0; i < n; ++i) aBuf[i] = Str_Get_Char(i);
  if (aTerminate) aBuf[n] = 0;
  return n;
}

Hdl cStr::Str_To_Wide_Block(Hdl aBlock) const {
  Hdl h = Hdl_Resize_Array(aBlock, mLen, 2);
  if (!h) return nullptr;
  for (int32_t i = 0; i < mLen; ++i) {
    UniChar c = Str_Get_Char(i);
    memcpy(h + static_cast<size_t>(i) * 2, &c, 2);
  }
  return h;
}

Hdl cStr::Str_To_Byte_Block(Hdl aBlock) const {
  Hdl h = aBlock ? Hdl_Resize(aBlock, mLen) : Hdl_New(mLen);
  if (!h) return nullptr;
  Str_Copy_To_Bytes(reinterpret_cast<char *>(h), mLen, false);
  return h;
}

int32_t cStr::Str_To_ANSI(char *aBuf, int32_t aSize) const {
  if (!aBuf || aSize < 1) return 0;
  if (mLen <= 0) {
    aBuf[0] = 0;
    if (aSize >= 2) aBuf[1] = 0;
    return 0;
  }
  int32_t n = 0;
  if (mWidth == 0) {
    n = mLen < aSize - 1 ? mLen : aSize - 1;
    memcpy(aBuf, Bytes(), static_cast<size_t>(n));
  } else {
    cStr w;
    if (!mOwner) w.Str_Set(this);
    const cStr &s = mOwner ? *this : w;
    n = static_cast<int32_t>(Os_Wide_To_Narrow(s.Own_Chars(), static_cast<size_t>(s.mLen), aBuf,
                                               static_cast<size_t>(aSize - 1)));
  }
  aBuf[n] = 0;
  return n;
}

int32_t cStr::Str_To_PStr(uint8_t *aBuf, int32_t aSize) const {
  if (!aBuf) return 0;
  if (aSize > 255) aSize = 255;
  int32_t n = Str_Copy_To_Bytes(reinterpret_cast<char *>(aBuf + 1), aSize, false);
  aBuf[0] = static_cast<uint8_t>(n);
  return n;
}

int32_t cStr::Str_To_Counted_WStr(UniChar *aBuf, int32_t aSize) const {
  if (!aBuf) return 0;
  if (aSize > 0xFFFF) aSize = 0xFFFF;
  int32_t n = Str_Copy_To_Wide(aBuf + 1, aSize, false);
  aBuf[0] = static_cast<UniChar>(n);
  return n;
}

// ---- numbers ------------------------------------------------------------------------------

cStr *cStr::Str_Set_Short(int16_t n) {
  if (n == NilShort) return Str_Clear();
  return Str_Set_Long(n);
}

cStr *cStr::Str_Set_UShort(uint16_t n) {
  if (n == 0) return Str_Clear();
  return Str_Set_Long(n);
}

cStr *cStr::Str_Set_Long(int32_t n) {
  if (n == NilLong) return Str_Clear();
  char buf[16];
  snprintf(buf, sizeof buf, "%ld", static_cast<long>(n));
  return Str_Set_CStr(buf);
}

// The fixed form of x with aDecimals places, written without the C library
// when the answer is certain: y = x * 10^d is within a quarter of a
// thousandth of the exact product below 2^42, so unless y's fraction is near
// one half, rounding y gives the digits the library would. Returns the length,
// or 0 to leave the case to the library (ties, large values, -0, NaN).
static int32_t Fast_Fixed(double x, int32_t aDecimals, char *aBuf) {
  static const double kPow10[10] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  bool neg = x < 0;
  double y = (neg ? -x : x) * kPow10[aDecimals];
  if (!(y < 4398046511104.0)) return 0;   // 2^42; also refuses NaN
  double whole = static_cast<double>(static_cast<int64_t>(y));
  double frac = y - whole;
  if (frac > 0.49 && frac < 0.51) return 0;
  uint64_t n = static_cast<uint64_t>(whole) + (frac >= 0.5 ? 1 : 0);
  if (n == 0 && (neg || std::signbit(x))) return 0;   // "-0" and "-0.00" stay the library's
  char digits[24];
  int32_t nd = 0;
  do {
    digits[nd++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (nd <= aDecimals) digits[nd++] = '0';   // at least one digit before the point
  int32_t len = 0;
  if (neg) aBuf[len++] = '-';
  for (int32_t k = nd - 1; k >= 0; --k) {
    aBuf[len++] = digits[k];
    if (k == aDecimals && k > 0) aBuf[len++] = '.';
  }
  aBuf[len] = 0;
  return len;
}

// Exponents come out with at least two digits on every platform's C library.
cStr *cStr::Str_Set_Double(double x, int32_t aDecimals) {
  if (aDecimals < 0) aDecimals = 0;
  if (aDecimals > 9) aDecimals = 9;
  char buf[64];
  if (Fast_Fixed(x, aDecimals, buf) > 0) return Str_Set_CStr(buf);
  bool expo = x > 1e14 || x < -1e14;
  snprintf(buf, sizeof buf, expo ? "%.*E" : "%.*f", static_cast<int>(aDecimals), x);
  char *e = strchr(buf, 'E');
  if (e && (e[1] == '+' || e[1] == '-') && strlen(e + 2) == 3 && e[2] == '0')
    memmove(e + 2, e + 3, 2);
  return Str_Set_CStr(buf);
}

cStr *cStr::Str_Set_Bool(bool b) { return Str_Set_CStr(b ? "True" : "False"); }

int16_t cStr::Str_Get_Short() const {
  int32_t v = 0;
  return Parse_Long(*this, &v) ? static_cast<int16_t>(v) : NilShort;
}

uint16_t cStr::Str_Get_UShort() const {
  int32_t v = 0;
  return Parse_Long(*this, &v) ? static_cast<uint16_t>(v) : 0;
}

int32_t cStr::Str_Get_Long() const {
  int32_t v = 0;
  return Parse_Long(*this, &v) ? v : NilLong;
}

// Only the plain decimal form is read (no "inf", "nan" or hexadecimal), so
// every platform's library gives the same answer.
double cStr::Str_Get_Double() const {
  char buf[32];
  int32_t n = Str_Copy_To_Bytes(buf, 31, true);
  if (n <= 0) return NilDouble;
  int32_t i = 0;
  while (i < n && Str_Is_Blank(buf[i])) ++i;
  int32_t from = i;
  if (i < n && (buf[i] == '-' || buf[i] == '+')) ++i;
  int32_t digits = 0;
  while (i < n && Char_Is_Digit(static_cast<unsigned char>(buf[i]))) ++i, ++digits;
  if (i < n && buf[i] == '.') {
    ++i;
    while (i < n && Char_Is_Digit(static_cast<unsigned char>(buf[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  if (i < n && (buf[i] == 'e' || buf[i] == 'E')) {
    int32_t k = i + 1;
    if (k < n && (buf[k] == '-' || buf[k] == '+')) ++k;
    if (k < n && Char_Is_Digit(static_cast<unsigned char>(buf[k]))) {
      while (k < n && Char_Is_Digit(static_cast<unsigned char>(buf[k]))) ++k;
      i = k;
    }
  }
  buf[i] = 0;
  return strtod(buf + from, nullptr);
}

cStr *cStr::Str_Set_DTyp_Val(int16_t aType, Hdl aBlock, int32_t aOffset, const void *aPtr,
                             int32_t aBytes) {
  const uint8_t *p = aBlock ? aBlock + aOffset : static_cast<const uint8_t *>(aPtr);
  switch (aType) {
    case DTyp_Double: {
      if (!p || aBytes < 8) return Str_Clear();
      double x;
      memcpy(&x, p, 8);
      NumFmt fmt;
      NumFmt_Init_Dflt(&fmt, 2);
      NumFmt_Format_Num(x, fmt, true, this);
      return this;
    }
    case DTyp_Long: {
      if (!p || aBytes < 4) return Str_Clear();
      int32_t v;
      memcpy(&v, p, 4);
      return Str_Set_Long(v);
    }
    case DTyp_Short:
    case DTyp_UShort: {
      if (!p || aBytes < 2) return Str_Clear();
      uint16_t v;
      memcpy(&v, p, 2);
      return aType == DTyp_Short ? Str_Set_Short(static_cast<int16_t>(v)) : Str_Set_UShort(v);
    }
    case DTyp_Date: {
      if (!p || aBytes < 4) return Str_Clear();
      int32_t day;
      memcpy(&day, p, 4);
      Date_To_Str(day, this, 0, 3);
      return this;
    }
    case DTyp_Time: {
      if (!p || aBytes < 2) return Str_Clear();
      int16_t mins;
      memcpy(&mins, p, 2);
      Time_To_Str(mins, this, 0);   // the current time style
      return this;
    }
    default:
      return Str_Set_Data(aBlock, aOffset, aPtr, aBytes, 2);
  }
}

// ---- stream ---------------------------------------------------------------------------------

ErrCd cStr::Str_PutTo_RWBf(cRWBf *aBuf) const {
  if (!aBuf) return ErrStream;
  cStr wide;
  if (!mOwner) wide.Str_Set(this);
  const cStr &s = mOwner ? *this : wide;
  ErrCd err = aBuf->RWBf_Put_Short(1);
  if (!err) err = aBuf->RWBf_Put_Long(s.mLen * 2);
  uint8_t chunk[512];
  for (int32_t i = 0; !err && i < s.mLen;) {
    int32_t k = 0;
    for (; k < 256 && i < s.mLen; ++k, ++i) Bytes_Put_U16(chunk + k * 2, s.Own_Chars()[i], Byte_Little);
    err = aBuf->RWBf_Put_Bytes(nullptr, 0, chunk, k * 2);
  }
  return err;
}

// A stored count that is negative, odd or larger than the bytes left is
// refused before anything is allocated.
ErrCd cStr::Str_GetFrom_CBlock(cRWBf *aBuf) {
  int32_t count = 0;
  Hdl h = aBuf ? aBuf->RWBf_Get_Block(&count) : nullptr;
  if (!h) {
    Str_Clear();
    return aBuf ? aBuf->mErr : ErrStream;
  }
  int32_t n = 0;
  while (n < count && h[n] != 0) ++n;
  Str_Set_ANSI_N(reinterpret_cast<const char *>(h), n);
  Disp_Hdl(h);
  return 0;
}

ErrCd cStr::Str_GetFrom_RWBf(cRWBf *aBuf) {
  if (!aBuf) return ErrStream;
  int16_t version = 0;
  int32_t count = 0;
  ErrCd err = aBuf->RWBf_Get_Short(&version);
  if (!err) err = aBuf->RWBf_Get_Long(&count);
  if (err) return err;
  if (count < 0 || (count & 1) || count > aBuf->RWBf_Bytes_Left()) return aBuf->mErr = ErrStream;
  if (count == 0) {
    Str_Clear();
    return 0;
  }
  Hdl h = aBuf->RWBf_Get_New_Block(count);
  if (!h) return aBuf->mErr ? aBuf->mErr : (aBuf->mErr = ErrStream);
  ByteOrder order = aBuf->RWBf_Order();
  for (int32_t i = 0; i < count; i += 2) {
    UniChar c = Bytes_Get_U16(h + i, order);
    memcpy(h + i, &c, 2);
  }
  if (mOwner && mText) Disp_Hdl(mText);
  Str_Init();
  mText = h;
  mLen = count / 2;
  mBytes = count;
  return 0;
}

cStr *cStr::Str_Swap_Chars() {
  if (mOwner && mText) WChars_Swap(mText, mLen);
  return this;
}

// ---- resources and clipboard ------------------------------------------------------------------

// A string-table entry holds at most this many characters here.
static constexpr int32_t Str_Res_Max = 4095;

bool cStr::Str_Get_ResStr(int16_t aList, int16_t aItem) {
  Str_Clear();
  if (aList <= 0 || aItem <= 0) return false;
  UniChar text[Str_Res_Max + 1];
  int32_t len = UApp_Load_Str(static_cast<uint16_t>(aList), static_cast<uint16_t>(aItem), text,
                              Str_Res_Max + 1);
  if (len <= 0) return false;
  Str_Set_WChars(text, len);
  return true;
}

bool cStr::Str_Get_StrList_Item(int16_t aKind, int16_t aResID, int32_t aIndex) {
  Str_Clear();
  return StrList_Get_Res_Str(this, aKind, static_cast<uint16_t>(aResID), aIndex) > 0;
}

namespace {
StrScrapOps gScrapOps = {nullptr, nullptr, nullptr};
}  // namespace

void Str_Install_Scrap(const StrScrapOps &aOps) { gScrapOps = aOps; }

bool cStr::Str_Scrap_Has_Text() { return gScrapOps.mHas_Text && gScrapOps.mHas_Text(); }

bool cStr::Str_Put_Scrap() { return gScrapOps.mPut && gScrapOps.mPut(*this); }

bool cStr::Str_Get_Scrap() {
  Str_Clear();
  return gScrapOps.mGet && gScrapOps.mGet(this);
}

// One pass into a new block, so a long text of lone CRs stays linear.
bool cStr::Str_CR_To_CRLF() {
  if (!mOwner || !mText) return false;
  const UniChar *c = Own_Chars();
  int32_t add = 0;
  for (int32_t i = 0; i < mLen; ++i)
    if (c[i] == 13 && (i + 1 >= mLen || c[i + 1] != 10)) ++add;
  int32_t bytes = add > 0 ? Wide_Bytes(int64_t{mLen} + add) : -1;
  Hdl h = bytes > 0 ? Hdl_New(bytes) : nullptr;
  if (!h) return false;
  UniChar *out = reinterpret_cast<UniChar *>(h);
  int32_t n = 0;
  for (int32_t i = 0; i < mLen; ++i) {
    out[n++] = c[i];
    if (c[i] == 13 && (i + 1 >= mLen || c[i + 1] != 10)) out[n++] = 10;
  }
  Disp_Hdl(mText);
  mText = h;
  mLen = n;
  mBytes = n * 2;
  return true;
}

cStr *cStr::Str_CRLF_To_CR() {
  if (!mOwner || !mText) return this;
  UniChar *c = Own_Chars();
  int32_t out = 0;
  for (int32_t i = 0; i < mLen; ++i) {
    if (c[i] == 10 && i > 0 && c[i - 1] == 13) continue;
    c[out++] = c[i];
  }
  if (out < mLen) Str_Delete(out, Str_End);
  return this;
}

// ---- diagnostics ---------------------------------------------------------------------------

void cStr::Str_Trace() const { Bug_StrObj(this); }

void cStr::Str_Set_Test_Value(int32_t) {
  Str_Set_Long(31236);
  Bug_Str("called=");
}

// ---- raw character functions ------------------------------------------------------------------

static int32_t Min_Count(int32_t aSize, int32_t n) {
  if (aSize < 0) aSize = 0;
  if (n < 0) n = 0;
  return n < aSize ? n : aSize;
}

int32_t WChars_From_Bytes(UniChar *aOut, int32_t aSize, const char *aIn, int32_t n) {
  n = Min_Count(aSize, n);
  for (int32_t i = 0; i < n; ++i) aOut[i] = static_cast<unsigned char>(aIn[i]);
  return n;
}

int32_t Bytes_From_WChars(char *aOut, int32_t aSize, const UniChar *aIn, int32_t n) {
  n = Min_Count(aSize, n);
  for (int32_t i = 0; i < n; ++i) aOut[i] = aIn[i] > 255 ? '*' : static_cast<char>(aIn[i]);
  return n;
}

int32_t WChars_Copy(UniChar *aOut, int32_t aSize, const UniChar *aIn, int32_t n) {
  n = Min_Count(aSize, n);
  if (n > 0) memmove(aOut, aIn, static_cast<size_t>(n) * 2);
  return n;
}

int32_t WStr_To_ANSI(char *aOut, int32_t aSize, const UniChar *aIn, int32_t n) {
  if (!aOut || aSize < 1) return 0;
  n = (aIn && n > 0) ? n : 0;
  size_t got = Os_Wide_To_Narrow(aIn, static_cast<size_t>(n), aOut, static_cast<size_t>(aSize - 1));
  aOut[got] = 0;
  return static_cast<int32_t>(got) + 1;
}

int32_t ANSI_To_WStr(UniChar *aOut, int32_t aSize, const char *aIn, int32_t n) {
  if (!aOut || aSize < 1) return 0;
  n = (aIn && n > 0) ? n : 0;
  size_t got = Os_Narrow_To_Wide(aIn, static_cast<size_t>(n), aOut, static_cast<size_t>(aSize - 1));
  aOut[got] = 0;
  return static_cast<int32_t>(got) + 1;
}

int32_t CStr_Copy(char *aOut, int32_t aSize, const char *aIn) {
  if (!aOut || aSize < 1) return 0;
  int32_t n = 0;
  if (aIn)
    while (n < aSize - 1 && aIn[n]) {
      aOut[n] = aIn[n];
      ++n;
    }
  aOut[n] = 0;
  return n;
}

int32_t CStr_Len(const char *aText) {
  if (!aText) return 0;
  size_t n = strlen(aText);
  return n > static_cast<size_t>(MaxLong) ? MaxLong : static_cast<int32_t>(n);
}

void WChars_Swap(void *aChars, int32_t n) {
  uint8_t *p = static_cast<uint8_t *>(aChars);
  if (!p) return;
  for (int32_t i = 0; i < n; ++i) {
    uint8_t t = p[2 * i];
    p[2 * i] = p[2 * i + 1];
    p[2 * i + 1] = t;
  }
}

bool Char_Is_Digit(UniChar c) { return c >= '0' && c <= '9'; }
bool Char_Is_Letter(UniChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Char_Is_WordChar(UniChar c) {
  return Char_Is_Letter(c) || Char_Is_Digit(c) || c == ' ' || c == '-' || c == '.';
}
bool Char_Is_NameChar(UniChar c) {
  return Char_Is_Letter(c) || Char_Is_Digit(c) || c == '\'' || c == '-';
}

int Text_Compare(const UniChar *a, int32_t aBytes, const UniChar *b, int32_t bBytes,
                 bool aIgnoreCase) {
  if (!a) aBytes = 0;
  if (!b) bBytes = 0;
  int r = DTyp_Compare(DTyp_Text, a, aBytes & ~1, b, bBytes & ~1, false, aIgnoreCase);
  if (wBugLev[0]) Bug_Str_2Long("aLens: ", aBytes / 2, bBytes / 2);
  return r;
}

bool Text_Equal(const UniChar *a, int32_t aBytes, const UniChar *b, int32_t bBytes,
                bool aIgnoreCase) {
  return Text_Compare(a, aBytes, b, bBytes, aIgnoreCase) == 0;
}

bool Text_Search(const UniChar *aNeedle, int32_t aNeedleBytes, const UniChar *aText,
                 int32_t aTextBytes, int16_t aMode, bool aIgnoreCase, int32_t *aOffset) {
  int32_t at = -1;
  bool found = aNeedle && aText &&
               Text_Find(aText, aTextBytes / 2, aNeedle, aNeedleBytes / 2, aMode, aIgnoreCase, &at);
  if (aOffset) *aOffset = found ? at * 2 : -1;
  return found;
}
