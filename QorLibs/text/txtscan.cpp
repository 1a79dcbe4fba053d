// The token scanner and the numeric checks.
#include "txtscan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "numfmt.h"

namespace {

struct Scan {
  const cStr *mSrc;
  int32_t mPos;
  int32_t mLen;
  int16_t mMode;
  bool mBraces, mQuotes;
  bool mStarted = false;
  int32_t mStart = 0;
  bool mInQuotes = false;
  bool mInBraces = false;
  int mClass = 0;          // mode 4: 1 digits, 2 letters
  int32_t mCloseEnd = -1;  // the position just past the last closing quote
  const uint8_t *mText = nullptr;   // the source's characters, read directly
  int32_t mSize = 2;                // bytes per character
};

// The character at aPos, 0 outside the text (as the string answers): read
// here without a call per character.
inline UniChar At(const Scan &s, int32_t aPos) {
  if (!s.mText || aPos < 0 || aPos >= s.mLen) return 0;
  if (s.mSize == 1) return s.mText[aPos];
  UniChar c;
  memcpy(&c, s.mText + static_cast<size_t>(aPos) * 2, 2);   // referenced text may sit at an odd address
  return c;
}

constexpr int16_t kTake = 0;     // the character was taken or skipped
constexpr int16_t kClosed = -1;  // a closing quote was stepped over

int16_t Take(Scan &s) {
  if (!s.mStarted) {
    s.mStarted = true;
    s.mStart = s.mPos;
  }
  return kTake;
}

// Line ends, the mode's delimiters and class changes; else the character
// belongs to the token.
int16_t Scan_Rest(Scan &s, UniChar c) {
  if (c == 13) return Tok_CR;
  if (c == 10) return Tok_LF;
  switch (s.mMode) {
    case 1:
      if (c == 9) return Tok_Delim;
      break;
    case 2:
      if (c == ',') return Tok_Delim;
      break;
    case 3:
      if (!Char_Is_WordChar(c)) return Tok_Delim;
      break;
    case 4: {
      int k = Char_Is_Digit(c) ? 1 : Char_Is_Letter(c) ? 2 : 0;
      if (k == 0) return s.mStarted ? int16_t{Tok_Class} : kTake;
      if (s.mStarted && k != s.mClass) return Tok_Class;
      s.mClass = k;
      break;
    }
    case 5:
      if (!Char_Is_NameChar(c)) return s.mStarted ? int16_t{Tok_Class} : kTake;
      break;
    default:
      break;
  }
  return Take(s);
}

int16_t Scan_One(Scan &s, UniChar c) {
  if (s.mBraces) {
    if (s.mInBraces) {
      if (c == '}') s.mInBraces = false;
      return kTake;
    }
    if (c == '{' && !s.mStarted) {
      s.mInBraces = true;
      return kTake;
    }
  }
  if (s.mQuotes) {
    if (s.mInQuotes) {
      if (c != '"') return Take(s);
      s.mCloseEnd = ++s.mPos;
      return kClosed;
    }
    if (c == '"' && !s.mStarted) {
      s.mInQuotes = true;
      return kTake;
    }
  }
  return Scan_Rest(s, c);
}

// The rest of a started, unquoted field of tab- or comma-separated text
// outside braces: only a line end or the separator can end it, so the
// characters are run over without the general steps.
template <typename C>
int16_t Scan_Plain_As(Scan &s, UniChar aSep) {
  const uint8_t *text = s.mText;
  int32_t i = s.mPos + 1, len = s.mLen;
#if defined(__SSE2__)
  // Eight 2-byte characters at a time while eight remain: any at or below
  // 13 or equal to the separator stops the run there.
  if constexpr (sizeof(C) == 2) {
    const __m128i sep = _mm_set1_epi16(static_cast<short>(aSep)), top = _mm_set1_epi16(13);
    for (; i + 8 <= len; i += 8) {
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + static_cast<size_t>(i) * 2));
      const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(c, top), _mm_setzero_si128());
      const int hits = _mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi16(c, sep)));
      if (hits) {
        i += __builtin_ctz(static_cast<unsigned>(hits)) / 2;
        break;
      }
    }
  }
#endif
  for (; i < len; ++i) {
    C c;
    memcpy(&c, text + static_cast<size_t>(i) * sizeof c, sizeof c);   // wide text may sit at an odd address
    // Most characters are above the line ends and are not the separator.
    if (c > 13 && c != aSep) continue;
    s.mPos = i;
    if (c == 13) return Tok_CR;
    if (c == 10) return Tok_LF;
    if (c == aSep) return Tok_Delim;
  }
  s.mPos = len;
  return Tok_End;
}

int16_t Scan_Plain(Scan &s) {
  UniChar sep = s.mMode == 1 ? 9 : ',';
  if (!s.mText) {
    s.mPos = s.mLen;
    return Tok_End;
  }
  return s.mSize == 1 ? Scan_Plain_As<uint8_t>(s, sep) : Scan_Plain_As<UniChar>(s, sep);
}

// Runs until a character ends the token; the position is left on it (or at
// the end of the text).
int16_t Scan_Run(Scan &s) {
  for (;;) {
    int16_t r = Scan_One(s, At(s, s.mPos));
    if (r == kClosed) {
      if (s.mPos >= s.mLen) return Tok_End;
      r = Scan_Rest(s, At(s, s.mPos));
    }
    if (r != kTake) return r;
    if (s.mStarted && !s.mInQuotes && !s.mBraces && (s.mMode == 1 || s.mMode == 2)) return Scan_Plain(s);
    if (++s.mPos >= s.mLen) return Tok_End;
  }
}

// The usual field of tab- or comma-separated text outside braces begins
// with a character that neither ends it nor opens quotes: it runs to the
// separator or the line's end as the general steps would find, and, being
// started, is complete once its end is stepped over. False for any other.
bool Plain_Field(Scan &s, bool aKeepFields, bool aKeepLines, int16_t *aResult, int32_t *aEnd);

// Steps over the character that ended the token. True when the token is
// complete; false when an empty field or line is skipped and the scan goes on.
// A token whose delimiter or line end is the text's last character is the
// text's last token, and says so: a caller reading records by their ends
// would otherwise wait for a field that never comes.
bool Step_Over(Scan &s, int16_t &aResult, bool aKeepFields, bool aKeepLines) {
  UniChar c = At(s, s.mPos);
  if (aResult == Tok_Delim) {
    if (s.mStarted || aKeepFields) {
      // A '{' that ended a token is left for the next call to meet; one that
      // ended an empty field is stepped over, or the scan would never move.
      if (!(s.mStarted && c == '{' && (s.mMode == 3 || s.mMode == 4))) ++s.mPos;
      if (s.mPos >= s.mLen) aResult = Tok_End;
      return true;
    }
  } else if (aResult == Tok_CR || aResult == Tok_LF) {
    if (s.mStarted || aKeepLines) {
      ++s.mPos;
      if (s.mPos < s.mLen && At(s, s.mPos) == 10) ++s.mPos;
      if (s.mPos >= s.mLen) aResult = Tok_End;
      return true;
    }
  } else {
    return true;
  }
  if (++s.mPos >= s.mLen) {
    aResult = Tok_End;
    return true;
  }
  // A new field begins: a quote state left by an empty quoted field ends here.
  s.mInQuotes = false;
  s.mClass = 0;
  s.mCloseEnd = -1;
  return false;
}

bool Plain_Field(Scan &s, bool aKeepFields, bool aKeepLines, int16_t *aResult, int32_t *aEnd) {
  if (s.mBraces || (s.mMode != 1 && s.mMode != 2) || !s.mText) return false;
  const UniChar c = At(s, s.mPos);
  if (c <= 13 || c == (s.mMode == 1 ? 9 : ',') || (s.mQuotes && c == '"')) return false;
  Take(s);
  int16_t result = Scan_Plain(s);
  *aEnd = s.mPos < s.mLen ? s.mPos : s.mLen;
  Step_Over(s, result, aKeepFields, aKeepLines);
  *aResult = result;
  return true;
}

}  // namespace

// The closing quote of a quoted token is left out of its span only when it is
// the token's last character, so a token that the text ends inside keeps all
// of its characters.
int16_t Str_Next_Token(const cStr *aSource, int32_t *aPos, int16_t aMode, bool aSkipBraces,
                       bool aQuotes, bool aKeepEmptyFields, bool aKeepEmptyLines, cStr *aToken) {
  // A token found is set to refer to the text without being cleared first
  // (clearing makes a block of its own, once per token).
  if (aToken && (aToken == aSource || !aSource || !aPos || *aPos >= aSource->mLen)) aToken->Str_Clear();
  if (!aSource || !aPos) return Tok_None;
  if (*aPos < 0) *aPos = 0;
  if (*aPos >= aSource->mLen) return Tok_None;
  Scan s{aSource, *aPos, aSource->mLen, aMode, aSkipBraces, aQuotes};
  s.mText = static_cast<const uint8_t *>(aSource->Str_Text_Ptr());
  s.mSize = aSource->Str_Char_Size();
  int16_t result;
  int32_t end;
  if (!Plain_Field(s, aKeepEmptyFields, aKeepEmptyLines, &result, &end)) {
    do {
      result = Scan_Run(s);
      end = s.mPos < s.mLen ? s.mPos : s.mLen;
    } while (!Step_Over(s, result, aKeepEmptyFields, aKeepEmptyLines));
  }
  *aPos = s.mPos;
  if (s.mStarted && aToken) {
    int32_t len = end - s.mStart - (s.mCloseEnd == end ? 1 : 0);
    int32_t size = aSource->Str_Char_Size();
    Hdl block = nullptr;
    int32_t offset = 0;
    const void *ptr = nullptr;
    aSource->Str_Get_Data(&block, &offset, &ptr, nullptr);
    if (block)
      aToken->Str_Ref_Data(aSource->mWidth, block, offset + s.mStart * size, nullptr, len * size);
    else
      aToken->Str_Ref_Data(aSource->mWidth, nullptr, 0,
                           static_cast<const uint8_t *>(ptr) + s.mStart * size, len * size);
  } else if (aToken) {
    aToken->Str_Clear();
  }
  return result;
}

bool Str_Is_Decimal(const cStr *aText) {
  bool point = false;
  for (int32_t i = 0; aText && i < aText->mLen; ++i) {
    UniChar c = aText->Str_Get_Char(i);
    if (c == '.' && !point) {
      point = true;
    } else if (!Char_Is_Digit(c)) {
      return false;
    }
  }
  return true;
}

static bool Is_In(const cStr &aSet, UniChar c) {
  for (int32_t i = 0; i < aSet.mLen; ++i)
    if (aSet.Str_Get_Char(i) == c) return true;
  return false;
}

bool Str_Is_Numeric_Text(const cStr *aText, bool aAllowSign) {
  bool sign = aAllowSign, point = false, pct = false;
  UniChar dec = mDecSep.Str_Get_Char(0);
  int32_t len = aText ? aText->mLen : 0;
  for (int32_t i = 0; i < len; ++i) {
    UniChar c = aText->Str_Get_Char(i);
    if (Char_Is_Digit(c)) {
      sign = false;
    } else if (c == ' ' || Is_In(mThouSep, c)) {
    } else if (c == '-' || c == '(') {
      if (!sign) return false;
      sign = false;
    } else if (c == ')') {
      if (i != len - 1) return false;
    } else if (dec && c == dec) {
      if (point) return false;
      point = true;
    } else if (c == '%') {
      if (pct) return false;
      pct = true;
    } else if (!NumFmt_Is_CurChar(c)) {
      return false;
    }
  }
  return true;
}
