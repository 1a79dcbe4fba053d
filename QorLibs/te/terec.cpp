// The text record: line breaking, line geometry, hit testing, the selection
// and its highlight, edits at the selection and the arrow-key moves.
#include "terec.h"

#include <algorithm>

#include "os.h"
#include "swap.h"

namespace {
constexpr UniChar kCR = 13;
constexpr UniChar kBlank = 32;

int16_t Terec_Clamp16(int64_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
bool Is_Blank_Or_CR(UniChar c) { return c == kBlank || c == kCR; }

TEMeasure *Default_Measure() {
  static TEFixedMeasure fixed;
  return &fixed;
}
}  // namespace

Rect TEBox_Rect(const TEBox &b) { return Rect{Terec_Clamp16(b.left), Terec_Clamp16(b.top), Terec_Clamp16(b.right), Terec_Clamp16(b.bottom)}; }
TEBox TEBox_From(const Rect &r) { return TEBox{r.left, r.top, r.right, r.bottom}; }

int16_t TE_Char_Class_Of(UniChar c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return 1;
  return c == kBlank ? 2 : 0;
}

TERec *TERec_New(int16_t aFont, int16_t aSize, int16_t aStyle, const TEBox &aLayout, const TELineInsets &aInsets,
                 int16_t aLineHeight, int16_t aAscent, int16_t aBrkCode, int16_t aHAlign, int16_t aVAlign,
                 const cStr *aText, TEMeasure *aMeasure) {
  TERec *r = new TERec;
  if (!r) return nullptr;
  r->mMeasure = aMeasure ? aMeasure : Default_Measure();
  r->mLayout = r->mBlock = aLayout;
  r->mInsets = aInsets;
  r->TERec_Set_Style(aFont, aSize, aStyle, aHAlign, aVAlign, aLineHeight, aAscent, aBrkCode);
  if (!r->Starts_Room(2)) {
    Disp_Obj(r);
    return nullptr;
  }
  r->mStarts[0] = r->mStarts[1] = 1;
  r->TERec_Set_Text(aText);
  return r;
}

void TERec::Obj_Dispose() {
  Disp_Hdl(reinterpret_cast<Hdl>(mStarts));
  mStarts = nullptr;
  cObj::Obj_Dispose();
}

void TERec::TERec_Set_Style(int16_t aFont, int16_t aSize, int16_t aStyle, int16_t aHAlign, int16_t aVAlign,
                            int16_t aLineHeight, int16_t aAscent, int16_t aBrkCode) {
  mFont = aFont;
  mSize = aSize;
  mStyle = aStyle;
  mHAlign = aHAlign;
  mVAlign = aVAlign;
  mLineHeight = aLineHeight;
  mAscent = aAscent;
  mDescent = int16_t(aLineHeight - aAscent);
  mBrkCode = aBrkCode;
}

void TERec::TERec_Set_Text(const cStr *aText) {
  mText.Str_Set(aText);   // owned text is always 2-byte
  TERec_Break_Lines();
  TERec_Set_Sel(TESel_None, TEPos{0, 0}, TEPos{0, 0});
}

// ---- text -------------------------------------------------------------------------

const UniChar *TERec::TERec_Chars() const { return static_cast<const UniChar *>(mText.Str_Text_Ptr()); }

UniChar TERec::TERec_Char(int32_t aIndex) const {
  const UniChar *c = TERec_Chars();
  return c && aIndex >= 1 && aIndex <= mText.mLen ? c[aIndex - 1] : 0;
}

int32_t TERec::TERec_Line_Start(int32_t n) const { return mStarts[std::clamp(n, 1, mNumLines) - 1]; }
int32_t TERec::TERec_Line_Next(int32_t n) const { return mStarts[std::clamp(n, 1, mNumLines)]; }

int32_t TERec::TERec_Line_End_NoCR(int32_t n) const {
  int32_t start = TERec_Line_Start(n), e = TERec_Line_Next(n);
  while (e > start && TERec_Char(e - 1) == kCR) --e;
  return e;
}

// ---- breaking -----------------------------------------------------------------------

bool TERec::Starts_Room(int32_t aEntries) {
  if (aEntries <= mStartsRoom) return true;
  Hdl h = mStarts ? Hdl_Resize_Array(reinterpret_cast<Hdl>(mStarts), aEntries, 4) : Hdl_New_Array(aEntries, 4);
  if (!h) return false;
  mStarts = reinterpret_cast<int32_t *>(h);
  mStartsRoom = aEntries;
  return true;
}

int32_t TERec::TERec_Width(int32_t aFrom, int32_t aTo) {
  if (aTo < aFrom || aFrom < 1) return 0;
  aTo = std::min(aTo, mText.mLen);
  const UniChar *c = TERec_Chars();
  return c && aTo >= aFrom ? mMeasure->TEM_Width(c + aFrom - 1, aTo - aFrom + 1) : 0;
}

// Ends the current line after character aAt; the caller made room.
void TERec::End_Line(int32_t *L, int32_t *S, int32_t *B, int32_t aAt) {
  mStarts[*L] = aAt + 1;
  mNumLines = *L;
  ++*L;
  *S = aAt + 1;
  *B = *S;
}

bool TERec::Guess(int32_t W, int32_t E, int32_t S, int32_t *B, int32_t *P, int32_t *M) {
  const int32_t len = mText.mLen;
  const int32_t limit = std::min<int64_t>(len, int64_t(S) + E - 1);
  int32_t g = 0;
  for (int32_t i = *P + 1; i <= limit; ++i) {
    UniChar c = TERec_Char(i);
    if (!Is_Blank_Or_CR(c)) continue;
    if (i - 1 > *P && !Is_Blank_Or_CR(TERec_Char(i - 1))) g = i - 1;
    if (c == kCR) break;
  }
  if (g >= S && g > *P && TERec_Width(S, g) < W) {
    *B = *P = g;
    return true;
  }
  if (*P >= S) *M = TERec_Width(S, *P);
  return false;
}

void TERec::Break_Loop(int32_t W, int32_t E) {
  const int32_t len = mText.mLen;
  int32_t L = 1, S = 1, B = 1, P = 0, M = 0;
  bool full = false;
  auto end_at = [&](int32_t aAt) {
    if (full) return;
    if (L + 1 > mStartsRoom) {
      int64_t want = std::max<int64_t>(int64_t(mStartsRoom) * 2, int64_t(L) + 1);
      if (want > MaxLong / 4 || !Starts_Room(int32_t(want))) {
        full = true;
        return;
      }
    }
    End_Line(&L, &S, &B, aAt);
  };
  Guess(W, E, S, &B, &P, &M);
  while (!full) {
    if (P >= len) {
      if (S <= len) end_at(len);
      break;
    }
    ++P;
    const bool blank = Is_Blank_Or_CR(TERec_Char(P));
    bool cr = TERec_Char(P) == kCR;
    if (!blank) {
      while (P < len && !Is_Blank_Or_CR(TERec_Char(P + 1))) ++P;
    } else if (!cr) {
      while (P < len && TERec_Char(P + 1) == kBlank) ++P;
      if (P < len && TERec_Char(P + 1) == kCR) {
        ++P;
        cr = true;
      }
    }
    M = TERec_Width(S, P);
    if (cr) {
      B = P;
      end_at(B);
      if (P >= len) {
        end_at(len);   // the empty line after a final carriage return
        break;
      }
      Guess(W, E, S, &B, &P, &M);
      continue;
    }
    if (mBrkCode == TEBrk_Wrap && !blank && M > W && P > S) {
      for (;;) {
        if (B == S) {
          // The word alone is too wide: keep as many of its characters as
          // fit, at least one (the widths grow with the count).
          int32_t lo = S, hi = P;
          while (lo < hi) {
            int32_t mid = lo + (hi - lo + 1) / 2;
            if (TERec_Width(S, mid) < W) lo = mid;
            else hi = mid - 1;
          }
          B = lo;
        }
        end_at(B);
        if (full || Guess(W, E, S, &B, &P, &M)) break;
        if (!(P > S && M > W)) break;
      }
      continue;
    }
    if (mBrkCode == TEBrk_Wrap && blank && M > W) {
      B = P;   // the blanks hang past the right edge
      end_at(B);
      Guess(W, E, S, &B, &P, &M);
      continue;
    }
    B = P;
  }
  if (full) mStarts[mNumLines] = len + 1;
}

void TERec::TERec_Break_Lines() {
  const int32_t len = mText.mLen;
  mNumLines = 1;
  mStarts[0] = 1;
  mStarts[1] = len + 1;
  if (len > 0 && mBrkCode != TEBrk_OneLine) {
    mMeasure->TEM_Set_Font(mFont, mSize, mStyle);
    int32_t W = mBlock.right - mBlock.left - mInsets.mLeft - mInsets.mRight;
    const UniChar e = 'e';
    int32_t ew = mMeasure->TEM_Width(&e, 1);
    int32_t E = ew > 0 ? std::max(W / ew, 0) : 0;
    if (Starts_Room(TERec_Table_Start)) {
      Break_Loop(W, E);
      if (mStartsRoom > mNumLines + 1) {
        Hdl h = Hdl_Resize_Array(reinterpret_cast<Hdl>(mStarts), mNumLines + 1, 4);
        if (h) {
          mStarts = reinterpret_cast<int32_t *>(h);
          mStartsRoom = mNumLines + 1;
        }
      }
    }
  }
  mLastEmpty = mStarts[mNumLines - 1] == mStarts[mNumLines];
  mBlock.left = mLayout.left;
  mBlock.right = mLayout.right;
  mBlock.bottom = mBlock.top + mInsets.mBaseline + int32_t((int64_t(mNumLines) - 1) * mLineHeight) +
                  mInsets.mBelow + 1;
  Align_Block(mVAlign);
}

void TERec::TERec_Set_Layout(const TEBox &aLayout) {
  mLayout = aLayout;
  mBlock.left = aLayout.left;
  mBlock.right = aLayout.right;
  Align_Block(mVAlign);
}

void TERec::Align_Block(int16_t aVAlign) {
  int32_t h = mBlock.bottom - mBlock.top;
  int32_t top = mLayout.top;
  if (aVAlign == 1) top = mLayout.top + (mLayout.bottom - mLayout.top - h) / 2;
  else if (aVAlign == 2) top = mLayout.bottom - h;
  mBlock.top = top;
  mBlock.bottom = top + h;
}

void TERec::TERec_Align_Block_As(int16_t aVAlign) { Align_Block(aVAlign); }

// ---- geometry -------------------------------------------------------------------------

int32_t TERec::TERec_Line_Of(int32_t aIndex) const {
  // The first line n whose table entry n is above the index.
  const int32_t *first = mStarts + 1, *last = mStarts + mNumLines + 1;
  const int32_t *hit = std::upper_bound(first, last, aIndex);
  return hit == last ? mNumLines : int32_t(hit - mStarts);
}

int32_t TERec::TERec_Pos_Line(TEPos p) const { return TERec_Line_Of(p.mIndex); }

int32_t TERec::TERec_Baseline(int32_t n) const {
  return mBlock.top + mInsets.mBaseline + int32_t((int64_t(n) - 1) * mLineHeight);
}

TEBox TERec::TERec_Line_Box(int32_t n) const {
  int32_t base = TERec_Baseline(n);
  return TEBox{mBlock.left, n <= 1 ? mBlock.top : base - mAscent, mBlock.right,
               n >= mNumLines ? mBlock.bottom : base + mDescent};
}

int32_t TERec::TERec_Line_X(int32_t n) {
  int32_t w = TERec_Width(TERec_Line_Start(n), TERec_Line_End_NoCR(n) - 1);
  switch (mHAlign) {
    case 0: return Div_Round(mBlock.left + mInsets.mLeft + mBlock.right - 1 - mInsets.mRight - w, 2);
    case 1: return mBlock.right - mInsets.mRight - w;
    default: return mBlock.left + mInsets.mLeft;
  }
}

int32_t TERec::TERec_Pos_X(TEPos p, int16_t aEdge) {
  int32_t n = TERec_Pos_Line(p), start = TERec_Line_Start(n);
  if (aEdge == 1 && p.mIndex == start && p.mSide == -1) return mBlock.left;
  if (aEdge == 2 && p.mSide == 0 && p.mIndex == TERec_Line_Next(n) - 1) return mBlock.right - 1;
  return TERec_Line_X(n) + TERec_Width(start, TEPos_Gap(p));
}

TEPos TERec::TERec_Hit(Pt aPt, bool aFixLineEnds) {
  mMeasure->TEM_Set_Font(mFont, mSize, mStyle);
  int32_t first = mBlock.top + mInsets.mBaseline + mDescent, n = 1;
  if (aPt.y > first && mLineHeight > 0) n = int32_t(1 + (int64_t(aPt.y) - first + mLineHeight - 1) / mLineHeight);
  n = std::clamp(n, 1, mNumLines);
  int32_t start = TERec_Line_Start(n), next = TERec_Line_Next(n);
  if (start >= next) return TEPos{start, -1};
  // The first character whose right edge is at or right of the point; the
  // widths grow with the count, so it is found by halving.
  const int32_t dx = aPt.x - TERec_Line_X(n);
  int32_t lo = start, hi = next;
  while (lo < hi) {
    int32_t mid = lo + (hi - lo) / 2;
    if (TERec_Width(start, mid) - 1 >= dx) hi = mid;
    else lo = mid + 1;
  }
  TEPos hit{next - 1, 0};
  if (lo < next) {
    int32_t left = TERec_Width(start, lo - 1), e = TERec_Width(start, lo) - 1;
    hit = TEPos{lo, dx > Div_Round(left + e, 2) ? 0 : -1};
  }
  if (aFixLineEnds && hit.mSide == 0 && hit.mIndex == next - 1 && TERec_Char(hit.mIndex) == kCR) hit.mSide = -1;
  return hit;
}

TEPos TERec::TERec_Clamp(TEPos p) const {
  const int32_t len = mText.mLen;
  if (p.mIndex > len) return mLastEmpty ? TEPos{len + 1, -1} : TEPos{len, 0};
  if (p.mIndex < 1) return TEPos{1, -1};
  return TEPos{p.mIndex, p.mSide < 0 ? -1 : 0};
}

void TERec::TERec_Get_Sel(int32_t *aStart, int32_t *aEnd) const {
  *aStart = mSelMode ? TEPos_Gap(mSelStart) : 0;
  *aEnd = mSelMode ? TEPos_Gap(mSelEnd) : 0;
}

Rect TERec::TERec_Get_Sel_Rect() const { return mNumHilite > 0 ? mHilite[0] : Rect{0, 0, 0, 0}; }

// ---- selection --------------------------------------------------------------------------

void TERec::TERec_Set_Sel(int16_t aMode, TEPos aStart, TEPos aEnd) {
  if (aMode == TESel_Range) {
    if (TEPos_Less(aEnd, aStart)) std::swap(aStart, aEnd);
    aStart = TERec_Clamp(aStart);
    aEnd = TERec_Clamp(aEnd);
    if (TEPos_Gap(aStart) == TEPos_Gap(aEnd) && TERec_Pos_Line(aStart) == TERec_Pos_Line(aEnd)) {
      aMode = TESel_Caret;
    } else {
      mSelMode = TESel_Range;
      mSelStart = aStart;
      mSelEnd = aEnd;
      TERec_Calc_Hilite();
      return;
    }
  }
  if (aMode == TESel_Caret) {
    mSelMode = TESel_Caret;
    mSelStart = mSelEnd = TERec_Clamp(aStart);
    mCaretShown = 1;
    mBlinkTime = Os_Tick_Count();
    TERec_Calc_Hilite();
    return;
  }
  mSelMode = TESel_None;
  mSelStart = mSelEnd = TEPos{0, 0};
  mNumHilite = 0;
}

void TERec::TERec_Calc_Hilite() {
  mNumHilite = 0;
  if (mSelMode == TESel_Caret) {
    TEBox line = TERec_Line_Box(TERec_Pos_Line(mSelStart));
    int32_t x = std::min(TERec_Pos_X(mSelStart, 0) - 1, mBlock.right - mInsets.mRight - 1);
    mHilite[0] = TEBox_Rect(TEBox{x, line.top, x + 1, line.bottom});
    mNumHilite = 1;
    return;
  }
  if (mSelMode != TESel_Range) return;
  int32_t ls = TERec_Pos_Line(mSelStart), le = TERec_Pos_Line(mSelEnd);
  int32_t sx = TERec_Pos_X(mSelStart, 1), ex = TERec_Pos_X(mSelEnd, 2);
  if (ex < mBlock.right - 1) --ex;
  TEBox first = TERec_Line_Box(ls), last = TERec_Line_Box(le);
  if (ls == le) {
    mHilite[mNumHilite++] = TEBox_Rect(TEBox{sx, first.top, ex + 1, first.bottom});
    return;
  }
  mHilite[mNumHilite++] = TEBox_Rect(TEBox{sx, first.top, mBlock.right, first.bottom});
  mHilite[mNumHilite++] = TEBox_Rect(TEBox{mBlock.left, last.top, ex + 1, last.bottom});
  if (le - ls >= 2) mHilite[mNumHilite++] = TEBox_Rect(TEBox{mBlock.left, first.bottom, mBlock.right, last.top});
}

void TERec::TERec_Toggle_Sel() {
  mSelVisible = !mSelVisible;
  TERec_Draw_Sel();
}

void TERec::TERec_Draw_Sel() {
  if (!mDraw) return;
  if (mSelMode == TESel_Caret) {
    if (mCaretShown) mDraw->TED_Invert(mHilite[0]);
  } else if (mSelMode == TESel_Range) {
    for (int16_t i = 0; i < mNumHilite; ++i) mDraw->TED_Invert(mHilite[i]);
  }
}

int16_t TERec::TERec_Shown_Rects(Rect aOut[3]) const {
  if (!mSelVisible || mSelMode == TESel_None || (mSelMode == TESel_Caret && !mCaretShown)) return 0;
  for (int16_t i = 0; i < mNumHilite; ++i) aOut[i] = mHilite[i];
  return mNumHilite;
}

void TERec::TERec_Blink(uint32_t aNow) {
  if (mSelMode != TESel_Caret || !mSelVisible || aNow - mBlinkTime < TERec_Blink_Ms) return;
  if (mDraw) mDraw->TED_Invert(mHilite[0]);
  mCaretShown = !mCaretShown;
  mBlinkTime = aNow;
}

void TERec::TERec_Word_Range(int32_t aIndex, TEPos *aStart, TEPos *aEnd) const {
  const int32_t len = mText.mLen;
  if (len < 1) {
    *aStart = *aEnd = TEPos{1, -1};
    return;
  }
  aIndex = std::clamp(aIndex, 1, len);
  int16_t cls = TE_Char_Class_Of(TERec_Char(aIndex));
  int32_t a = aIndex, b = aIndex;
  if (cls != 0) {
    while (a > 1 && TE_Char_Class_Of(TERec_Char(a - 1)) == cls) --a;
    while (b < len && TE_Char_Class_Of(TERec_Char(b + 1)) == cls) ++b;
  }
  *aStart = TEPos{a, -1};
  *aEnd = TEPos{b, 0};
}

void TERec::TERec_Click_Range(TEPos aHit, int16_t aClicks, TEPos *aStart, TEPos *aEnd) {
  if (aClicks < 2 || mText.mLen < 1) {
    *aStart = *aEnd = aHit;
    return;
  }
  TERec_Word_Range(aHit.mIndex, aStart, aEnd);
  if (aClicks >= 3) {
    int32_t first = TERec_Pos_Line(*aStart), last = TERec_Pos_Line(*aEnd);
    *aStart = TEPos{TERec_Line_Start(first), -1};
    int32_t lastChar = TERec_Line_Next(last) - 1;
    *aEnd = lastChar >= TERec_Line_Start(last) ? TEPos{lastChar, 0} : *aStart;
  }
}

// ---- drawing ------------------------------------------------------------------------------

void TERec::TERec_Draw_Lines(int32_t aFirst, int32_t aLast) {
  if (!mDraw) return;
  mMeasure->TEM_Set_Font(mFont, mSize, mStyle);
  const UniChar *c = TERec_Chars();
  aFirst = std::max(aFirst, 1);
  aLast = std::min(aLast, mNumLines);
  for (int32_t n = aFirst; n <= aLast; ++n) {
    int32_t base = TERec_Baseline(n);
    if (base < -32768 || base > 32767 + mAscent) continue;   // outside any window
    int32_t start = TERec_Line_Start(n), end = TERec_Line_End_NoCR(n);
    if (c && end > start) mDraw->TED_Text(TERec_Line_X(n), base, c + start - 1, end - start);
  }
}

// ---- editing -------------------------------------------------------------------------------

TEPos TERec::Pos_After_Insert(int32_t aLastIndex) const {
  return TERec_Char(aLastIndex) == kCR ? TEPos{aLastIndex + 1, -1} : TEPos{aLastIndex, 0};
}

void TERec::Replace(int32_t aFrom, int32_t aTo, const cStr *aText) {
  const bool shown = mSelVisible;
  if (shown) TERec_Toggle_Sel();
  const int32_t line = TERec_Pos_Line(mSelMode ? mSelStart : TEPos{aFrom, -1});
  const int32_t oldLines = mNumLines, oldStart = TERec_Line_Start(line), oldNext = TERec_Line_Next(line);
  const TEBox oldBlock = mBlock;
  int32_t removed = aTo >= aFrom ? aTo - aFrom + 1 : 0;
  if (removed) mText.Str_Delete(aFrom - 1, aTo - 1);
  int32_t added = aText ? aText->mLen : 0;
  if (added) {
    int32_t before = mText.mLen;
    mText.Str_Insert(aText, aFrom - 1);
    added = mText.mLen - before;   // what the heap allowed
  }
  TERec_Break_Lines();
  TEPos caret = added ? Pos_After_Insert(aFrom + added - 1) : TEPos{aFrom, -1};
  TERec_Set_Sel(TESel_Caret, caret, caret);
  int32_t from = std::min(line, TERec_Pos_Line(mSelStart));
  bool oneLine = from == line && mNumLines == oldLines && TERec_Line_Start(line) == oldStart &&
                 TERec_Line_Next(line) == oldNext + added - removed;
  Redraw_After(from, oneLine, oldBlock);
  if (shown) TERec_Toggle_Sel();
}

void TERec::Redraw_After(int32_t aLine, bool aOneLine, TEBox aOldBlock) {
  if (!mDraw) return;
  if (aOneLine) {
    mDraw->TED_Erase(TERec_Line_Rect(aLine));
    TERec_Draw_Lines(aLine, aLine);
  } else if (mVAlign != 1 && mVAlign != 2) {
    TEBox box = TERec_Line_Box(aLine);
    box.bottom = std::max(aOldBlock.bottom, mBlock.bottom);
    mDraw->TED_Erase(TEBox_Rect(box));
    TERec_Draw_Lines(aLine, mNumLines);
  } else {
    TEBox u{std::min(aOldBlock.left, mBlock.left), std::min(aOldBlock.top, mBlock.top),
            std::max(aOldBlock.right, mBlock.right), std::max(aOldBlock.bottom, mBlock.bottom)};
    mDraw->TED_Erase(TEBox_Rect(u));
    TERec_Draw_Lines(1, mNumLines);
  }
}

void TERec::TERec_Insert(const cStr *aText) {
  if (!aText || aText->mLen < 1) return;
  int32_t from = TEPos_Gap(mSelStart) + 1;
  Replace(from, mSelMode == TESel_Range ? TEPos_Gap(mSelEnd) : from - 1, aText);
}

void TERec::TERec_Type_Char(UniChar aChar) {
  if (mSelMode == TESel_None) return;
  cStr one;
  one.Str_Set_WChars(&aChar, 1);
  TERec_Insert(&one);
}

void TERec::TERec_Clear_Range() {
  if (mSelMode == TESel_Range) Replace(TEPos_Gap(mSelStart) + 1, TEPos_Gap(mSelEnd), nullptr);
}

void TERec::TERec_Delete_Key(int16_t aKey) {
  if (aKey != 8 && aKey != 46) return;
  if (mSelMode == TESel_Range) {
    TERec_Clear_Range();
    return;
  }
  if (mSelMode != TESel_Caret) return;
  int32_t gap = TEPos_Gap(mSelStart);
  if (aKey == 8 && gap > 0) Replace(gap, gap, nullptr);
  if (aKey == 46 && gap < mText.mLen) Replace(gap + 1, gap + 1, nullptr);
}

// ---- keys ------------------------------------------------------------------------------------

int16_t TERec::TERec_Move_Code(int16_t aKey, bool aMultiLine) const {
  int32_t start = 0, end = 0;
  TERec_Get_Sel(&start, &end);
  const bool range = mSelMode == TESel_Range;
  switch (aKey) {
    case 35: return TEMove_End;
    case 36: return TEMove_Home;
    case 37: return range || start > 0 ? TEMove_Left : 0;
    case 39: return range || end < mText.mLen ? TEMove_Right : 0;
    case 38: return aMultiLine && TERec_Pos_Line(mSelStart) != 1 ? TEMove_Up : 0;
    case 40: return aMultiLine && TERec_Pos_Line(mSelEnd) != mNumLines ? TEMove_Down : 0;
    default: return 0;
  }
}

TEPos TERec::Move_Target(int16_t aCode, TEPos a, TEPos b, bool aExtend, bool *aByWord, bool *aMoved) {
  const int32_t len = mText.mLen;
  const bool range = mSelMode == TESel_Range;
  switch (aCode) {
    case TEMove_Up:
    case TEMove_Down: {
      *aByWord = false;
      TEPos p = aCode == TEMove_Up ? a : b;
      int32_t n = TERec_Pos_Line(p);
      if ((aCode == TEMove_Up && n <= 1) || (aCode == TEMove_Down && n >= mNumLines)) break;
      int32_t column = TEPos_Gap(p) - (TERec_Line_Start(n) - 1);
      int32_t m = aCode == TEMove_Up ? n - 1 : n + 1;
      int32_t start = TERec_Line_Start(m), last = TERec_Line_End_NoCR(m) - 1;
      if (last < start) return TEPos{start, -1};
      int32_t gap = start - 1 + column;
      return gap >= last ? TEPos{last, 0} : TEPos{gap + 1, -1};
    }
    case TEMove_Left:
      if (range && !aExtend) {
        *aByWord = false;
        return mSelStart;
      }
      if (a.mIndex > 1) return TEPos{a.mIndex - 1, a.mSide};
      if (a.mSide == 0) return TEPos{1, -1};
      break;
    case TEMove_Right:
      if (range && !aExtend) {
        *aByWord = false;
        return mSelEnd;
      }
      if (b.mIndex < len) return TEPos{b.mIndex + 1, b.mSide};
      if (b.mIndex == len && b.mSide == -1) return TEPos{len, 0};
      if (b.mIndex == len && TERec_Char(len) == kCR) return TEPos{len + 1, -1};
      break;
    case TEMove_Home:
      *aByWord = false;
      return TEPos{TERec_Line_Start(TERec_Pos_Line(a)), -1};
    case TEMove_End: {
      *aByWord = false;
      int32_t n = TERec_Pos_Line(b), start = TERec_Line_Start(n), end = TERec_Line_End_NoCR(n);
      return end > start ? TEPos{end - 1, 0} : TEPos{start, -1};
    }
    default: break;
  }
  *aMoved = false;
  return a;
}

void TERec::TERec_Move(int16_t aCode, bool aExtend, bool aByWord) {
  if (mSelMode == TESel_None) return;
  const int32_t len = mText.mLen;
  TEPos a = mSelStart, b = mSelEnd;
  // Only Left and Right move by word: Home, End, Up and Down with Ctrl
  // act as without it, so a caret at a line's start stays on that line.
  if (aCode != TEMove_Left && aCode != TEMove_Right) aByWord = false;
  if (aByWord) {
    if (a.mSide == 0 && a.mIndex < len) a = TEPos{a.mIndex + 1, -1};
    if (b.mSide == -1 && b.mIndex > 1) b = TEPos{b.mIndex - 1, 0};
  }
  bool moved = true;
  TEPos n = Move_Target(aCode, a, b, aExtend, &aByWord, &moved);
  if (!moved) return;
  TEPos s = n, e = n;
  if (aByWord) TERec_Word_Range(n.mIndex, &s, &e);
  if (e.mSide == 0 && TERec_Char(e.mIndex) == kCR) e = TEPos{e.mIndex + 1, -1};
  if (aExtend) {
    if (TEPos_Less(mSelStart, s)) s = mSelStart;
    if (TEPos_Less(e, mSelEnd)) e = mSelEnd;
  } else if (aCode == TEMove_Up || aCode == TEMove_Left) {
    e = s;
  } else if (aCode == TEMove_Down || aCode == TEMove_Right) {
    s = e;
  }
  const bool shown = mSelVisible;
  if (shown) TERec_Toggle_Sel();
  TERec_Set_Sel(TESel_Range, s, e);
  if (shown) TERec_Toggle_Sel();
}

// ---- the mouse -------------------------------------------------------------------------------

void TERec::TERec_Track(Pt aStart, int16_t aClicks, bool aExtend, TEMouse *aMouse) {
  mMeasure->TEM_Set_Font(mFont, mSize, mStyle);
  bool anchored = false;
  TEPos as{0, 0}, ae{0, 0};
  if (aExtend && mSelMode == TESel_Caret) {
    as = ae = mSelStart;
    anchored = true;
  } else if (aExtend && mSelMode == TESel_Range) {
    TEPos hit = TERec_Hit(aStart, false);
    as = ae = TEPos_Less(mSelStart, hit) ? mSelStart : mSelEnd;
    anchored = true;
  }
  TEPos lastHit{-1, 0}, lastS{-1, 0}, lastE{-1, 0};
  Pt pt = aStart;
  for (;;) {
    TEPos hit = TERec_Hit(pt, !anchored);
    if (!TEPos_Equal(hit, lastHit)) {
      lastHit = hit;
      TEPos s, e;
      TERec_Click_Range(hit, aClicks, &s, &e);
      if (anchored) {
        if (TEPos_Less(as, s)) s = as;
        if (TEPos_Less(e, ae)) e = ae;
      }
      if (!anchored || !TEPos_Equal(s, lastS) || !TEPos_Equal(e, lastE)) {
        if (!anchored) {
          as = s;
          ae = e;
          anchored = true;
        }
        lastS = s;
        lastE = e;
        Rect before[3], after[3];
        int16_t nBefore = TERec_Shown_Rects(before);
        TERec_Set_Sel(TESel_Range, s, e);
        mSelVisible = 1;
        int16_t nAfter = TERec_Shown_Rects(after);
        if (mDraw) mDraw->TED_Invert_Change(before, nBefore, after, nAfter);
      }
    }
    // Wait for a move, a release, or a scroll of the drag callback.
    for (;;) {
      if (!aMouse->TEMouse_Down()) return;
      if (mTrackProc) {
        bool scrolled = false;
        if (!mTrackProc(this, &scrolled)) return;
        if (scrolled) {
          lastHit = TEPos{-1, 0};
          break;
        }
      }
      Pt now = aMouse->TEMouse_Pos();
      if (now.x != pt.x || now.y != pt.y) {
        pt = now;
        break;
      }
      aMouse->TEMouse_Idle();
    }
  }
}
