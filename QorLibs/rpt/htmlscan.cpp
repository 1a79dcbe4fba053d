// Scanning kernels of the HTML table writer.
#include "htmlscan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int32_t kBlock = 16;

int32_t Find_Run_End(const UniChar *t, int32_t p, int32_t aEnd, HtmlRun aRun) {
  while (p < aEnd && !HtmlScan_Ends_Run(t[p], aRun)) ++p;
  return p;
}

// Packs the run's first characters among aCount (at most a block) to aOut;
// answers how many.
int32_t Put_Block_Scalar(char *aOut, const UniChar *t, int32_t aCount, HtmlRun aRun) {
  int32_t k = 0;
  while (k < aCount && !HtmlScan_Ends_Run(t[k], aRun)) {
    aOut[k] = static_cast<char>(t[k]);
    ++k;
  }
  return k;
}

#if defined(__SSE2__)

// Counts the bits of a block's mask (the compilers' own call is a library
// call on machines taken to lack the instruction).
int32_t Bits16(uint32_t m) {
  m = m - ((m >> 1) & 0x5555u);
  m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
  m = (m + (m >> 4)) & 0x0F0Fu;
  return int32_t((m + (m >> 8)) & 0x1Fu);
}

// A block of characters as bytes: those below 256 as they are, the others
// saturated to 0 or 255, which end every run and are no separator, so that
// where a block stops the caller looks at the character itself.
__m128i Load_Block(const UniChar *p) {
  const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
  return _mm_packus_epi16(lo, hi);
}

__m128i Eq(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }

__m128i Or(__m128i a, __m128i b) { return _mm_or_si128(a, b); }

uint32_t Mask(__m128i m) { return static_cast<uint32_t>(_mm_movemask_epi8(m)); }

uint32_t Field_End_Mask(__m128i v) { return Mask(Or(Eq(v, '\t'), Or(Eq(v, '\r'), Eq(v, '\n')))); }

uint32_t Run_End_Mask(__m128i v, HtmlRun aRun) {
  // Adding 0x60 takes 0x20..0x7E to the lowest signed bytes, -128..-34.
  const __m128i unprintable = _mm_cmpgt_epi8(_mm_add_epi8(v, _mm_set1_epi8(0x60)), _mm_set1_epi8(-34));
  __m128i ends = Or(Eq(v, '&'), Or(Eq(v, '<'), Eq(v, '>')));
  if (aRun == HtmlRun::Cell) return Mask(Or(ends, unprintable));
  ends = Or(ends, _mm_andnot_si128(Or(Eq(v, '\t'), Or(Eq(v, '\r'), Eq(v, '\n'))), unprintable));
  if (aRun == HtmlRun::Attr) ends = Or(ends, Eq(v, '"'));
  return Mask(ends);
}

// A whole block: the bytes are all stored, the run's counted.
int32_t Put_Block(char *aOut, const UniChar *t, HtmlRun aRun) {
  const __m128i v = Load_Block(t);
  _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut), v);
  const uint32_t m = Run_End_Mask(v, aRun);
  return m ? __builtin_ctz(m) : kBlock;
}

#endif

template <HtmlRun R>
int32_t Put_Run(RptByteBuf *aOut, const UniChar *t, int32_t aFrom, int32_t aEnd) {
  int32_t p = aFrom;
  while (p < aEnd) {
    if (!aOut->Room(kBlock)) return Find_Run_End(t, p, aEnd, R);
    const int32_t count = aEnd - p < kBlock ? aEnd - p : kBlock;
#if defined(__SSE2__)
    const int32_t k = count == kBlock ? Put_Block(aOut->Tail(), t + p, R) : Put_Block_Scalar(aOut->Tail(), t + p, count, R);
#else
    const int32_t k = Put_Block_Scalar(aOut->Tail(), t + p, count, R);
#endif
    aOut->Added(k);
    p += k;
    if (k < count) break;
  }
  return p;
}

}  // namespace

int32_t HtmlScan_Find_Field_End(const UniChar *t, int32_t aFrom, int32_t aEnd) {
  int32_t p = aFrom;
#if defined(__SSE2__)
  for (; aEnd - p >= kBlock; p += kBlock)
    if (const uint32_t m = Field_End_Mask(Load_Block(t + p))) return p + __builtin_ctz(m);
#endif
  while (p < aEnd && !HtmlScan_Ends_Field(t[p])) ++p;
  return p;
}

int32_t HtmlScan_Find_Line_Stop(const UniChar *t, int32_t aFrom, int32_t aEnd, int32_t *aTabs) {
  int32_t p = aFrom;
#if defined(__SSE2__)
  for (; aEnd - p >= kBlock; p += kBlock) {
    const __m128i v = Load_Block(t + p);
    const uint32_t tabs = Mask(Eq(v, '\t')), stops = Mask(Or(Eq(v, '"'), Or(Eq(v, '\r'), Eq(v, '\n'))));
    if (stops) {
      const int k = __builtin_ctz(stops);
      *aTabs += Bits16(tabs & ((1u << k) - 1));
      return p + k;
    }
    *aTabs += Bits16(tabs);
  }
#endif
  for (; p < aEnd; ++p) {
    const UniChar c = t[p];
    if (c == '"' || c == '\r' || c == '\n') break;
    if (c == '\t') ++*aTabs;
  }
  return p;
}

int32_t HtmlScan_Put_Run(RptByteBuf *aOut, const UniChar *t, int32_t aFrom, int32_t aEnd, HtmlRun aRun) {
  switch (aRun) {
    case HtmlRun::Cell: return Put_Run<HtmlRun::Cell>(aOut, t, aFrom, aEnd);
    case HtmlRun::Text: return Put_Run<HtmlRun::Text>(aOut, t, aFrom, aEnd);
    default: return Put_Run<HtmlRun::Attr>(aOut, t, aFrom, aEnd);
  }
}
