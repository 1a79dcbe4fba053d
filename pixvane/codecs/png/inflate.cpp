// DEFLATE decoding into a sliding window. The window keeps the last 32 KB of
// output as history for back-references; new output is handed to the sink
// whenever the window fills and at the end.
//
// Codes are decoded through two-level tables: a root table indexed by the
// next 11 (literal/length) or 8 (distance) bits of the input, whose entries
// point to small second-level tables for the longer codes. An entry carries
// everything a step needs: the code's length, the literal (or two, where
// their codes fit in the root bits together), or the base and extra-bit
// count of a length or distance. While at least 16 input bytes and
// a whole match's room in the window are left, codes are decoded by a loop
// that refills the bit buffer once per step without checking for the end;
// near either end, a careful step decodes one code at a time. Input in
// pieces is read where it lies: the careful step's byte-by-byte refill
// moves from a piece's last byte to the next piece's first.
#include "inflate.h"

#include <cstring>
#include <new>

#include "os.h"

namespace {

constexpr size_t kHist = 32768;
constexpr size_t kWin = kHist + 4 * 65536;
constexpr size_t kCopySlack = 32;   // matches are copied in whole words, which may write this far past the window
constexpr size_t kInSafe = 16;      // input bytes the fast loop needs ahead for two refills

constexpr uint16_t kLenBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                    33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                    1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
const uint8_t kClOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Table entries: value << 16 | flags << 8 | bits. 0 is a code no symbol has
// (or a symbol the format does not define), which the stream may not use.
constexpr uint32_t kLit = 0x8000;    // a literal byte in the value
constexpr uint32_t kBase = 0x4000;   // a length or distance base in the value, extra bits in the flags' low nibble
constexpr uint32_t kEnd = 0x2000;    // end of block
constexpr uint32_t kSub = 0x1000;    // a second-level table at the value, indexed by as many bits as "bits" says
// With kLit: a second literal in the value's high byte, its code right after
// the first one's within the root bits ("bits" counts both).
constexpr uint32_t kPair = 0x0100;

constexpr int kLitBits = 11, kDistBits = 8;

// A root table of 2^B entries and room for the second-level tables of up
// to N symbols longer than B bits (one table each at most, of at most
// 2^(15-B) entries).
template <int B, int N>
struct Huff {
  static constexpr int kBits = B;
  uint32_t mTab[(1 << B) + N * (1 << (15 - B))];
};
typedef Huff<kLitBits, 288> LitHuff;
typedef Huff<kDistBits, 30> DistHuff;

// Bytes with their bits in reverse order.
struct InflRev8 {
  uint8_t mRev[256];
  constexpr InflRev8() : mRev() {
    for (int i = 0; i < 256; i++)
      for (int b = 0; b < 8; b++) mRev[i] |= uint8_t(((i >> b) & 1) << (7 - b));
  }
};
constexpr InflRev8 kRev8;

// The code's aLen bits in reverse order (aLen 1 to 15): the stream sends a
// code's first bit lowest.
uint32_t Infl_Reverse(uint32_t aCode, int aLen) {
  uint32_t r16 = uint32_t(kRev8.mRev[aCode & 0xFF]) << 8 | kRev8.mRev[(aCode >> 8) & 0xFF];
  return r16 >> (16 - aLen);
}

// Root entries of two literals, where the first one's code leaves room in
// the root bits for the whole code of another literal.
template <int B, int N>
void Infl_Pair_Literals(Huff<B, N> *h) {
  uint32_t one[1 << B];
  memcpy(one, h->mTab, sizeof one);
  for (uint32_t x = 0; x < (1u << B); x++) {
    uint32_t a = one[x];
    if (!(a & kLit)) continue;
    uint32_t l1 = a & 0xFF, b = one[x >> l1];
    if (!(b & kLit) || l1 + (b & 0xFF) > uint32_t(B)) continue;
    h->mTab[x] = (a & 0xFF0000) | (b & 0xFF0000) << 8 | kLit | kPair | (l1 + (b & 0xFF));
  }
}

// Canonical codes from lengths, each symbol's entry being aVal[symbol] with
// the code length added (or 0); false for an over-subscribed set. Incomplete
// sets are kept: their unused codes are 0 entries, which fail when met.
// With aPairs, pairs of short literal codes share one root entry.
template <int B, int N>
bool Infl_Huff_Build(Huff<B, N> *h, const uint8_t *aLens, const uint32_t *aVal, int aN, bool aPairs = false) {
  uint16_t count[16] = {};
  for (int i = 0; i < aN; i++) count[aLens[i]]++;
  count[0] = 0;
  int left = 1;
  for (int len = 1; len < 16; len++) {
    left = (left << 1) - count[len];
    if (left < 0) return false;
  }
  uint16_t offs[16], next[16], sorted[N];
  offs[1] = 0;
  for (int len = 1; len < 15; len++) offs[len + 1] = uint16_t(offs[len] + count[len]);
  for (int i = 0; i < aN; i++)
    if (aLens[i]) sorted[offs[aLens[i]]++] = uint16_t(i);
  int code = 0;
  for (int len = 1; len < 16; len++) {
    next[len] = uint16_t(code);
    code = (code + count[len]) << 1;
  }
  int total = offs[15];   // symbols with a code, shortest codes first
  uint32_t rev[N];
  for (int k = 0; k < total; k++) {
    int len = aLens[sorted[k]];
    rev[k] = Infl_Reverse(next[len]++, len);
  }
  uint32_t *tab = h->mTab;
  // A complete set covers every entry; an incomplete one leaves some 0.
  bool complete = left == 0;
  if (!complete) memset(tab, 0, sizeof(uint32_t) << B);
  int k = 0;
  for (; k < total && aLens[sorted[k]] <= B; k++) {
    int len = aLens[sorted[k]];
    uint32_t e = aVal[sorted[k]] ? aVal[sorted[k]] | uint32_t(len) : 0;
    for (uint32_t x = rev[k]; x < (1u << B); x += 1u << len) tab[x] = e;
  }
  // Longer codes that share their first B bits are neighbours in this
  // order, the longest last; each such run gets one second-level table.
  const uint32_t mask = (1u << B) - 1;
  uint32_t free = 1u << B;
  while (k < total) {
    uint32_t pre = rev[k] & mask;
    int j = k;
    while (j < total && (rev[j] & mask) == pre) j++;
    int sub = aLens[sorted[j - 1]] - B;
    tab[pre] = free << 16 | kSub | uint32_t(sub);
    if (!complete) memset(tab + free, 0, sizeof(uint32_t) << sub);
    for (; k < j; k++) {
      int len = aLens[sorted[k]];
      uint32_t e = aVal[sorted[k]] ? aVal[sorted[k]] | uint32_t(len) : 0;
      for (uint32_t x = rev[k] >> B; x < (1u << sub); x += 1u << (len - B)) tab[free + x] = e;
    }
    free += 1u << sub;
  }
  if (aPairs) Infl_Pair_Literals(h);
  return true;
}

// Each symbol's entry without its code length.
struct InflVals {
  uint32_t mLit[288], mDist[30], mCl[19];
  constexpr InflVals() : mLit(), mDist(), mCl() {
    for (uint32_t s = 0; s < 256; s++) mLit[s] = s << 16 | kLit;
    mLit[256] = kEnd;
    for (int s = 0; s < 29; s++) mLit[257 + s] = uint32_t(kLenBase[s]) << 16 | kBase | uint32_t(kLenExtra[s]) << 8;
    for (int s = 0; s < 30; s++) mDist[s] = uint32_t(kDistBase[s]) << 16 | kBase | uint32_t(kDistExtra[s]) << 8;
    for (uint32_t s = 0; s < 19; s++) mCl[s] = s << 16 | kBase;
  }
};
constexpr InflVals kVals;

class Infl {
 public:
  Infl(const uint8_t *aIn, size_t aLen, InflSinkFn aSink, void *aCtx, uint64_t aLimit)
      : mIn(aIn), mLen(aLen), mSink(aSink), mCtx(aCtx), mLimit(aLimit) {}
  Infl(InflMoreFn aMore, void *aMoreCtx, InflSinkFn aSink, void *aCtx, uint64_t aLimit)
      : mIn(nullptr), mLen(0), mMore(aMore), mMoreCtx(aMoreCtx), mSink(aSink), mCtx(aCtx), mLimit(aLimit) {}
  int32_t Run();
  // Drops the zlib header's 16 bits; false when the input ends first.
  bool Skip_Header() {
    Bits(16);
    return !Overrun();
  }

 private:
  static uint64_t Load64(const uint8_t *p) {
    uint64_t w;
    memcpy(&w, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    return w;
  }
  // Whole bytes at once, little-endian. The bits above the count belong to
  // the next byte, which the next refill puts in the same place again.
  __attribute__((always_inline)) void Refill() {
    if (mPos + 8 <= mLen) {
      mBuf |= Load64(mIn + mPos) << mCnt;
      mPos += size_t(63 - mCnt) >> 3;
      mCnt |= 56;
      return;
    }
    Refill_End();
  }
  void Refill_End() {   // near the end of the input: byte by byte, then zeros
    while (mCnt <= 56) {
      uint64_t b = 0;
      if (mPos < mLen || Next_Piece()) b = mIn[mPos++];
      else mPad += 8;
      mBuf |= b << mCnt;
      mCnt += 8;
    }
  }
  uint32_t Bits(int n) {   // n <= 32
    if (mCnt < n) Refill();
    uint32_t v = uint32_t(mBuf & ((uint64_t(1) << n) - 1));
    mBuf >>= n;
    mCnt -= n;
    return v;
  }
  bool Overrun() const { return mPad > mCnt; }
  // Moves to the next piece that is not empty; false after the last.
  bool Next_Piece() {
    const uint8_t *p;
    size_t n;
    while (mMore && mMore(mMoreCtx, &p, &n)) {
      if (!n) continue;
      mIn = p;
      mLen = n;
      mPos = 0;
      return true;
    }
    return false;
  }
  template <class H> uint32_t Decode(const H &h);
  int32_t Flush(bool aSlide);
  int32_t Check_Limit();
  int32_t Stored();
  int Fast();
  int32_t Codes();
  int32_t Dynamic();
  int32_t Fixed();

  const uint8_t *mIn;
  size_t mLen;
  size_t mPos = 0;
  uint64_t mBuf = 0;
  int mCnt = 0;
  int mPad = 0;   // zero bits invented past the end of the input
  InflMoreFn mMore = nullptr;   // the next piece of input, if any
  void *mMoreCtx = nullptr;
  InflSinkFn mSink;
  void *mCtx;
  uint64_t mLimit;
  ImgBuf mWin;
  size_t mOut = 0;        // write position in the window
  size_t mSent = 0;       // window position up to which the sink has the bytes
  uint64_t mTotal = 0;    // bytes written before the window's start
  bool mDone = false;     // the sink has all it wants
  LitHuff mLit;
  DistHuff mDist;
};

// The entry of the next code, its bits consumed; 0 for a code no symbol has.
template <class H>
uint32_t Infl::Decode(const H &h) {
  if (mCnt < 15) Refill();
  uint32_t e = h.mTab[mBuf & ((1u << H::kBits) - 1)];
  if (e & kSub) e = h.mTab[(e >> 16) + ((mBuf >> H::kBits) & ((1u << (e & 0xFF)) - 1))];
  if (!e) return 0;
  mBuf >>= e & 0xFF;
  mCnt -= int(e & 0xFF);
  return e;
}

int32_t Infl::Flush(bool aSlide) {
  if (mOut > mSent && !mDone) {
    int32_t rc = mSink(mCtx, mWin.Data() + mSent, mOut - mSent);
    if (rc < 0) return rc;
    if (rc > 0) mDone = true;
  }
  mSent = mOut;
  if (aSlide && mOut > kHist) {
    memmove(mWin.Data(), mWin.Data() + mOut - kHist, kHist);
    mTotal += mOut - kHist;
    mOut = mSent = kHist;
  }
  return 0;
}

// Output beyond the limit is bad data unless the sink, once it has been
// given what is in the window, has all it wants: what follows is then
// never decoded.
int32_t Infl::Check_Limit() {
  if (mTotal + mOut <= mLimit) return 0;
  int32_t rc = Flush(true);
  if (rc < 0) return rc;
  return mDone ? 0 : ImgErr_Invalid;
}

int32_t Infl::Stored() {
  int drop = mCnt & 7;
  mBuf >>= drop;
  mCnt -= drop;
  uint32_t len = Bits(16), nlen = Bits(16);
  if (Overrun()) return ImgErr_Read;
  if ((len ^ 0xFFFF) != nlen) return ImgErr_Invalid;
  while (len && !mDone) {   // bytes still in the bit buffer come first
    if (mCnt >= 8) {
      if (mOut == kWin) {
        int32_t rc = Flush(true);
        if (rc < 0) return rc;
      }
      mWin.Data()[mOut++] = uint8_t(Bits(8));
      len--;
      if (Overrun()) return ImgErr_Read;
      continue;
    }
    mBuf = 0;   // the bits a whole-word refill read ahead belong to bytes copied raw below
    if (mPos >= mLen && !Next_Piece()) return ImgErr_Read;
    size_t n = kWin - mOut;
    if (n > len) n = len;
    if (n > mLen - mPos) n = mLen - mPos;
    if (!n) {
      int32_t rc = Flush(true);
      if (rc < 0) return rc;
      continue;
    }
    memcpy(mWin.Data() + mOut, mIn + mPos, n);
    mOut += n;
    mPos += n;
    len -= uint32_t(n);
  }
  return Check_Limit();
}

// A match of aLen bytes from aDist back; whole words where the source does
// not overlap the word being written.
__attribute__((always_inline)) inline void Infl_Copy(uint8_t *aDst, size_t aDist, size_t aLen) {
  const uint8_t *src = aDst - aDist;
  if (aDist >= 16) {
    for (size_t i = 0; i < aLen; i += 16) memcpy(aDst + i, src + i, 16);
  } else if (aDist >= 8) {
    for (size_t i = 0; i < aLen; i += 8) memcpy(aDst + i, src + i, 8);
  } else if (aDist == 1) {
    memset(aDst, src[0], aLen);
  } else {
    for (size_t i = 0; i < aLen; i++) aDst[i] = src[i];
  }
}

// Decodes while the input has kInSafe bytes ahead and the window room for
// a step's output (three entries of up to two literals each, or two and a
// match, and the spare byte a single literal's store writes): 1 at the end
// of the block, 0 on leaving
// that region, or an error. No code here can read past the input, so no
// step needs to check for it.
int Infl::Fast() {
  if (mLen < kInSafe) return 0;
  const uint32_t *lit = mLit.mTab, *dist = mDist.mTab;
  constexpr uint32_t kLitMask = (1u << kLitBits) - 1, kDistMask = (1u << kDistBits) - 1;
  uint8_t *w = mWin.Data(), *out = w + mOut, *outEnd = w + kWin - 258 - 6;
  const uint8_t *in = mIn;
  size_t pos = mPos, inEnd = mLen - kInSafe;
  uint64_t buf = mBuf;
  int cnt = mCnt;
  int rc = 0;
#define INFL_REFILL()                          \
  do {                                         \
    buf |= Load64(in + pos) << cnt;            \
    pos += size_t(63 - cnt) >> 3;              \
    cnt |= 56;                                 \
  } while (0)
#define INFL_DROP(n)   \
  do {                 \
    buf >>= (n);       \
    cnt -= int(n);     \
  } while (0)
// One or two literals; the second byte is stored either way (the window has
// room), and counts only for a pair.
#define INFL_PUT(e)                  \
  do {                               \
    out[0] = uint8_t((e) >> 16);     \
    out[1] = uint8_t((e) >> 24);     \
    out += 1 + (((e) >> 8) & 1);     \
  } while (0)
  while (pos <= inEnd && out <= outEnd) {
    INFL_REFILL();
    uint32_t e = lit[buf & kLitMask];
    if (e & kLit) {   // up to three literal entries for one refill (15 bits each at most)
      INFL_DROP(e & 0xFF);
      INFL_PUT(e);
      e = lit[buf & kLitMask];
      if (e & kLit) {
        INFL_DROP(e & 0xFF);
        INFL_PUT(e);
        e = lit[buf & kLitMask];
        if (e & kLit) {
          INFL_DROP(e & 0xFF);
          INFL_PUT(e);
          continue;
        }
      }
      INFL_REFILL();
    }
    if (e & kSub) {
      e = lit[(e >> 16) + ((buf >> kLitBits) & ((1u << (e & 0xFF)) - 1))];
      if (e & kLit) {
        INFL_DROP(e & 0xFF);
        *out++ = uint8_t(e >> 16);
        continue;
      }
    }
    if (e & kBase) {   // 48 bits at most for the length and the distance, with their extra bits
      INFL_DROP(e & 0xFF);
      uint32_t extra = (e >> 8) & 0xF;
      size_t len = (e >> 16) + size_t(buf & ((1u << extra) - 1));
      INFL_DROP(extra);
      uint32_t d = dist[buf & kDistMask];
      if (d & kSub) d = dist[(d >> 16) + ((buf >> kDistBits) & ((1u << (d & 0xFF)) - 1))];
      if (!(d & kBase)) {
        rc = ImgErr_Invalid;
        break;
      }
      INFL_DROP(d & 0xFF);
      extra = (d >> 8) & 0xF;
      size_t dis = (d >> 16) + size_t(buf & ((1u << extra) - 1));
      INFL_DROP(extra);
      if (dis > size_t(out - w)) {   // the window always holds all history there is
        rc = ImgErr_Invalid;
        break;
      }
      Infl_Copy(out, dis, len);
      out += len;
      continue;
    }
    if (e & kEnd) {
      INFL_DROP(e & 0xFF);
      rc = 1;
      break;
    }
    rc = ImgErr_Invalid;   // a code no symbol has, or a length symbol the format does not define
    break;
  }
#undef INFL_REFILL
#undef INFL_DROP
#undef INFL_PUT
  mPos = pos;
  mBuf = buf;
  mCnt = cnt;
  mOut = size_t(out - w);
  return rc;
}

int32_t Infl::Codes() {
  uint8_t *w = mWin.Data();
  size_t cap = kWin - 258;
  for (;;) {
    if (mOut > cap) {
      int32_t rc = Flush(true);
      if (rc < 0) return rc;
      if (mDone) return 0;
      if (mTotal + mOut > mLimit) return ImgErr_Invalid;
    }
    int rc = Fast();
    if (rc) return rc < 0 ? rc : 0;
    if (mOut > cap) continue;
    // One code the careful way, near the end of the input or of the window.
    uint32_t e = Decode(mLit);
    if (Overrun()) return ImgErr_Read;
    if (e & kLit) {
      w[mOut++] = uint8_t(e >> 16);
      if (e & kPair) w[mOut++] = uint8_t(e >> 24);
      continue;
    }
    if (e & kEnd) return 0;
    if (!(e & kBase)) return ImgErr_Invalid;
    size_t len = (e >> 16) + Bits((e >> 8) & 0xF);
    uint32_t d = Decode(mDist);
    if (!(d & kBase)) return Overrun() ? ImgErr_Read : ImgErr_Invalid;
    size_t dist = (d >> 16) + Bits((d >> 8) & 0xF);
    if (Overrun()) return ImgErr_Read;
    if (dist > mOut) return ImgErr_Invalid;
    Infl_Copy(w + mOut, dist, len);
    mOut += len;
  }
}

int32_t Infl::Fixed() {
  uint8_t lens[288 + 30];
  memset(lens, 8, 144);
  memset(lens + 144, 9, 112);
  memset(lens + 256, 7, 24);
  memset(lens + 280, 8, 8);
  memset(lens + 288, 5, 30);
  Infl_Huff_Build(&mLit, lens, kVals.mLit, 288, true);
  Infl_Huff_Build(&mDist, lens + 288, kVals.mDist, 30);
  return Codes();
}

int32_t Infl::Dynamic() {
  int nlit = int(Bits(5)) + 257, ndist = int(Bits(5)) + 1, nclen = int(Bits(4)) + 4;
  if (nlit > 286 || ndist > 30) return ImgErr_Invalid;
  uint8_t lens[320] = {};
  for (int i = 0; i < nclen; i++) lens[kClOrder[i]] = uint8_t(Bits(3));
  if (Overrun()) return ImgErr_Read;
  if (!Infl_Huff_Build(&mLit, lens, kVals.mCl, 19)) return ImgErr_Invalid;
  int n = 0;
  while (n < nlit + ndist) {
    uint32_t e = Decode(mLit);
    if (Overrun()) return ImgErr_Read;
    if (!e) return ImgErr_Invalid;
    int sym = int(e >> 16);
    if (sym < 16) {
      lens[n++] = uint8_t(sym);
      continue;
    }
    int rep, val = 0;
    if (sym == 16) {
      if (!n) return ImgErr_Invalid;
      val = lens[n - 1];
      rep = 3 + int(Bits(2));
    } else if (sym == 17) {
      rep = 3 + int(Bits(3));
    } else {
      rep = 11 + int(Bits(7));
    }
    if (n + rep > nlit + ndist) return ImgErr_Invalid;
    memset(lens + n, val, size_t(rep));
    n += rep;
  }
  if (Overrun()) return ImgErr_Read;
  if (!lens[256]) return ImgErr_Invalid;   // a block must be able to end
  if (!Infl_Huff_Build(&mLit, lens, kVals.mLit, nlit, true) ||
      !Infl_Huff_Build(&mDist, lens + nlit, kVals.mDist, ndist))
    return ImgErr_Invalid;
  return Codes();
}

int32_t Infl::Run() {
  if (!mWin.Alloc(kWin + kCopySlack)) return ImgErr_Memory;
  bool last = false;
  while (!last && !mDone) {
    last = Bits(1) != 0;
    uint32_t type = Bits(2);
    if (Overrun()) return ImgErr_Read;
    int32_t rc;
    if (type == 0) rc = Stored();
    else if (type == 1) rc = Fixed();
    else if (type == 2) rc = Dynamic();
    else rc = ImgErr_Invalid;
    if (rc < 0) return rc;
    rc = Check_Limit();
    if (rc < 0) return rc;
  }
  return Flush(false);
}

}  // namespace

int32_t Infl_Run(const uint8_t *aIn, size_t aLen, InflSinkFn aSink, void *aCtx, uint64_t aLimit) {
  Infl *f = static_cast<Infl *>(Os_Heap_Alloc(sizeof(Infl), false));
  if (!f) return ImgErr_Memory;
  new (f) Infl(aIn, aLen, aSink, aCtx, aLimit);
  int32_t rc = f->Run();
  f->~Infl();
  Os_Heap_Free(f);
  return rc;
}

int32_t Infl_Run_Zlib(const uint8_t *aIn, size_t aLen, InflSinkFn aSink, void *aCtx,
                      uint64_t aLimit) {
  if (aLen < 2) return ImgErr_Read;
  return Infl_Run(aIn + 2, aLen - 2, aSink, aCtx, aLimit);
}

int32_t Infl_Run_Zlib_Pieces(InflMoreFn aMore, void *aMoreCtx, InflSinkFn aSink, void *aCtx, uint64_t aLimit) {
  Infl *f = static_cast<Infl *>(Os_Heap_Alloc(sizeof(Infl), false));
  if (!f) return ImgErr_Memory;
  new (f) Infl(aMore, aMoreCtx, aSink, aCtx, aLimit);
  int32_t rc = f->Skip_Header() ? f->Run() : ImgErr_Read;
  f->~Infl();
  Os_Heap_Free(f);
  return rc;
}
