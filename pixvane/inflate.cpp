// DEFLATE decoding into a sliding window. The window keeps the last 32 KB of
// output as history for back-references; new output is handed to the sink
// whenever the window fills and at the end. Codes are decoded through a
// 10-bit lookup table with a canonical slow path for longer codes.
#include "inflate.h"

#include <cstring>
#include <new>

#include "os.h"

namespace {

constexpr int kFastBits = 10;
constexpr size_t kHist = 32768;
constexpr size_t kWin = kHist + 4 * 65536;
constexpr size_t kCopySlack = 8;   // a match copied eight bytes a step may write this far past its end

const uint16_t kLenBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const uint8_t kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
const uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
const uint8_t kClOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct Huff {
  uint16_t mFast[1 << kFastBits];   // symbol | length << 9; 0 = use the slow path
  uint16_t mCount[16];
  uint16_t mSym[288];
};

// Canonical codes from lengths; false for an over-subscribed set. Incomplete
// sets are kept: their unused codes fail when met.
bool Infl_Huff_Build(Huff *h, const uint8_t *aLens, int aN) {
  memset(h->mFast, 0, sizeof h->mFast);
  memset(h->mCount, 0, sizeof h->mCount);
  for (int i = 0; i < aN; i++) h->mCount[aLens[i]]++;
  h->mCount[0] = 0;
  int left = 1;
  for (int len = 1; len < 16; len++) {
    left = (left << 1) - h->mCount[len];
    if (left < 0) return false;
  }
  uint16_t offs[16], next[16];
  offs[1] = 0;
  for (int len = 1; len < 15; len++) offs[len + 1] = offs[len] + h->mCount[len];
  int code = 0;
  for (int len = 1; len < 16; len++) {
    next[len] = uint16_t(code);
    code = (code + h->mCount[len]) << 1;
  }
  for (int i = 0; i < aN; i++) {
    int len = aLens[i];
    if (!len) continue;
    h->mSym[offs[len]++] = uint16_t(i);
    if (len <= kFastBits) {
      int c = next[len], rev = 0;
      for (int b = 0; b < len; b++) rev |= ((c >> b) & 1) << (len - 1 - b);
      for (int k = rev; k < (1 << kFastBits); k += 1 << len)
        h->mFast[k] = uint16_t(i | (len << 9));
    }
    next[len]++;
  }
  return true;
}

class Infl {
 public:
  Infl(const uint8_t *aIn, size_t aLen, InflSinkFn aSink, void *aCtx, uint64_t aLimit)
      : mIn(aIn), mLen(aLen), mSink(aSink), mCtx(aCtx), mLimit(aLimit) {}
  int32_t Run();

 private:
  // Whole bytes at once, little-endian. The bits above the count belong to
  // the next byte, which the next refill puts in the same place again.
  __attribute__((always_inline)) void Refill() {
    if (mPos + 8 <= mLen) {
      uint64_t w = 0;
      for (int i = 7; i >= 0; i--) w = w << 8 | mIn[mPos + size_t(i)];
      mBuf |= w << mCnt;
      mPos += size_t(63 - mCnt) >> 3;
      mCnt |= 56;
      return;
    }
    Refill_End();
  }
  void Refill_End() {   // near the end of the input: byte by byte, then zeros
    while (mCnt <= 56) {
      uint64_t b = 0;
      if (mPos < mLen) b = mIn[mPos++];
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
  __attribute__((always_inline)) int Decode(const Huff &h);
  int32_t Flush(bool aSlide);
  int32_t Stored();
  int32_t Codes(const Huff &aLit, const Huff &aDist);
  int32_t Dynamic();
  int32_t Fixed();

  const uint8_t *mIn;
  size_t mLen;
  size_t mPos = 0;
  uint64_t mBuf = 0;
  int mCnt = 0;
  int mPad = 0;   // zero bits invented past the end of the input
  InflSinkFn mSink;
  void *mCtx;
  uint64_t mLimit;
  ImgBuf mWin;
  size_t mOut = 0;        // write position in the window
  size_t mSent = 0;       // window position up to which the sink has the bytes
  uint64_t mTotal = 0;    // bytes written before the window's start
  bool mDone = false;     // the sink has all it wants
  Huff mLit, mDist;
};

inline int Infl::Decode(const Huff &h) {
  if (mCnt < 16) Refill();
  uint16_t e = h.mFast[mBuf & ((1u << kFastBits) - 1)];
  if (e) {
    int len = e >> 9;
    mBuf >>= len;
    mCnt -= len;
    return e & 511;
  }
  int code = 0, first = 0, index = 0;
  for (int len = 1; len < 16; len++) {
    code |= int(mBuf & 1);
    mBuf >>= 1;
    mCnt--;
    int count = h.mCount[len];
    if (code - count < first) return h.mSym[index + (code - first)];
    index += count;
    first = (first + count) << 1;
    code <<= 1;
  }
  return -1;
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
    if (mPos >= mLen) return ImgErr_Read;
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
  if (mTotal + mOut > mLimit) return ImgErr_Invalid;
  return 0;
}

int32_t Infl::Codes(const Huff &aLit, const Huff &aDist) {
  uint8_t *w = mWin.Data();
  size_t cap = kWin - 258;
  for (;;) {
    if (mOut > cap) {
      int32_t rc = Flush(true);
      if (rc < 0) return rc;
      if (mDone) return 0;
      if (mTotal + mOut > mLimit) return ImgErr_Invalid;
    }
    int sym = Decode(aLit);
    if (Overrun()) return ImgErr_Read;
    if (sym < 0) return ImgErr_Invalid;
    if (sym < 256) {
      w[mOut++] = uint8_t(sym);
      // A literal that follows within the bits at hand goes out in the same
      // step (the window keeps 258 bytes of room past the check above).
      uint16_t e = aLit.mFast[mBuf & ((1u << kFastBits) - 1)];
      if (mCnt >= kFastBits && e && (e & 511) < 256) {
        mBuf >>= e >> 9;
        mCnt -= e >> 9;
        w[mOut++] = uint8_t(e);
        if (Overrun()) return ImgErr_Read;
      }
      continue;
    }
    if (sym == 256) return 0;
    sym -= 257;
    if (sym >= 29) return ImgErr_Invalid;
    size_t len = kLenBase[sym] + Bits(kLenExtra[sym]);
    int ds = Decode(aDist);
    if (ds < 0 || ds >= 30) return Overrun() ? ImgErr_Read : ImgErr_Invalid;
    size_t dist = kDistBase[ds] + Bits(kDistExtra[ds]);
    if (Overrun()) return ImgErr_Read;
    if (dist > mOut) return ImgErr_Invalid;   // the window always holds all history there is
    const uint8_t *src = w + mOut - dist;
    uint8_t *dst = w + mOut;
    if (dist >= 8) {   // eight bytes a step; the window has room past any match
      for (size_t i = 0; i < len; i += 8) memcpy(dst + i, src + i, 8);
    } else {
      for (size_t i = 0; i < len; i++) dst[i] = src[i];
    }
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
  Infl_Huff_Build(&mLit, lens, 288);
  Infl_Huff_Build(&mDist, lens + 288, 30);
  return Codes(mLit, mDist);
}

int32_t Infl::Dynamic() {
  int nlit = int(Bits(5)) + 257, ndist = int(Bits(5)) + 1, nclen = int(Bits(4)) + 4;
  if (nlit > 286 || ndist > 30) return ImgErr_Invalid;
  uint8_t lens[320] = {};
  for (int i = 0; i < nclen; i++) lens[kClOrder[i]] = uint8_t(Bits(3));
  if (Overrun()) return ImgErr_Read;
  if (!Infl_Huff_Build(&mLit, lens, 19)) return ImgErr_Invalid;
  int n = 0;
  while (n < nlit + ndist) {
    int sym = Decode(mLit);
    if (Overrun()) return ImgErr_Read;
    if (sym < 0) return ImgErr_Invalid;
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
  if (!Infl_Huff_Build(&mLit, lens, nlit) || !Infl_Huff_Build(&mDist, lens + nlit, ndist))
    return ImgErr_Invalid;
  return Codes(mLit, mDist);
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
    if (mTotal + mOut > mLimit) return ImgErr_Invalid;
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
