// JPEG decoding: marker parse, Huffman tables, the bit reader, sequential
// and progressive scans, and the assembly of rows. A sequential stream whose
// first scan holds every component is decoded one row of MCUs at a time;
// every other stream (progressive, or one scan per component) is first
// gathered as coefficients and then transformed row of MCUs by row.
#include "jpegdec.h"

#include <cstring>
#include <new>

#include "bytes.h"
#include "jpegidct.h"
#include "jpegsimd.h"
#include "jpegtab.h"
#include "os.h"

namespace {

constexpr int kLook = 9;       // bits of lookahead of the code table
constexpr int kFastLook = 11;  // bits of lookahead of the fast table

// A fast entry: the bits a symbol takes from the stream (its code, and its
// value bits when they fit within the lookahead), its run, the value bits
// still to be read after those (when they do not fit), a flag for a symbol
// without value bits, and the value itself when it was decoded with the
// code. 0 = a code longer than the lookahead, or none.
// The bits taken come lowest, whole, so that the shift of the reader's word
// takes the entry itself.
constexpr uint32_t kFastTake = 63;           // bits 0..5
constexpr int kFastRunShift = 6;             // bits 6..9: run (a DC symbol's high nibble)
constexpr int kFastMoreShift = 10;           // bits 10..13: value bits still to read
constexpr uint32_t kFastNoValue = 1u << 14;  // end of block or sixteen zeros
constexpr int kFastValueShift = 16;          // bits 16..31: the value, signed
// The largest value a fast entry holds: its value bits share the lookahead
// with a code of one bit at least.
constexpr int kFastValueMax = (1 << (kFastLook - 1)) - 1;
// The AC loop's entries: one or two AC symbols with their values, whose
// codes and values fit in the lookahead together, or an end of block or
// sixteen zeros alone; mKind 0 sends the loop to the fast entry. Each
// field has a byte or two of its own, so that the loop loads it without
// shifting and masking.
constexpr uint8_t kStepOne = 1;   // a step of the loop
constexpr uint8_t kStepEnd = 2;   // the block ends with it
constexpr uint8_t kStepEob = 7;   // an end of block alone
struct JpgStep {
  uint8_t mTake;   // the bits taken: codes and values
  uint8_t mAt1;    // the first symbol's place past the loop's position: its run
  uint8_t mAt2;    // the second's (1 past the first for an end of block, whose
                   // store is a zero), or mAt1 for one symbol (whose store of
                   // a zero comes before the first's)
  uint8_t mKind;
  int16_t mV1, mV2;   // the values (0 for none)
};

struct JpgHuff {
  bool mDefined;
  uint16_t mLut[512];   // 9-bit lookahead: symbol | length << 8; 0 = longer code
  uint32_t mFast[1 << kFastLook];
  JpgStep mSteps[1 << kFastLook];   // the AC loop's table
  int32_t mMaxCode[18];
  int32_t mMinCode[17];
  int32_t mValPtr[17];
  uint8_t mVals[256];
};

// A fast entry with its value decoded.
inline bool Jpg_Fast_Value(uint32_t e) { return e && !(e & kFastNoValue) && !((e >> kFastMoreShift) & 15); }

void Jpg_Steps_Build(JpgHuff *h) {
  constexpr uint32_t kMask = (1u << kFastLook) - 1;
  for (uint32_t p = 0; p <= kMask; p++) {
    uint32_t a = h->mFast[p], n1 = a & kFastTake;
    uint8_t run = uint8_t((a >> kFastRunShift) & 15);
    JpgStep &e = h->mSteps[p];
    e = JpgStep{};
    if (a & kFastNoValue) {
      e = run ? JpgStep{uint8_t(n1), run, run, kStepOne, 0, 0} : JpgStep{uint8_t(n1), 0, 0, kStepEob, 0, 0};
      continue;
    }
    if (!Jpg_Fast_Value(a)) continue;
    e = JpgStep{uint8_t(n1), run, run, kStepOne, int16_t(int32_t(a) >> kFastValueShift), 0};
    uint32_t b = h->mFast[(p << n1) & kMask], n2 = b & kFastTake;
    if (n1 + n2 > uint32_t(kFastLook)) continue;
    if (b && (b & kFastNoValue) && !((b >> kFastRunShift) & 15)) {   // a zero stored after the first
      e.mTake = uint8_t(n1 + n2);
      e.mAt2 = uint8_t(run + 1);
      e.mKind = kStepOne | kStepEnd;
    } else if (Jpg_Fast_Value(b)) {
      e.mTake = uint8_t(n1 + n2);
      e.mAt2 = uint8_t(run + ((b >> kFastRunShift) & 15) + 1);
      e.mV2 = int16_t(int32_t(b) >> kFastValueShift);
    }
  }
}

bool Jpg_Huff_Build(JpgHuff *h, const uint8_t *aBits, const uint8_t *aVals, int aCount) {
  memset(h, 0, sizeof *h);
  memcpy(h->mVals, aVals, size_t(aCount));
  int32_t code = 0, k = 0;
  for (int l = 1; l <= 16; l++) {
    h->mValPtr[l] = k;
    h->mMinCode[l] = code;
    code += aBits[l - 1];
    k += aBits[l - 1];
    if (code > (1 << l)) return false;   // more codes than the length can hold
    h->mMaxCode[l] = aBits[l - 1] ? code - 1 : -1;
    for (int32_t c = h->mMinCode[l]; c < code; c++) {
      int sym = h->mVals[h->mValPtr[l] + c - h->mMinCode[l]];
      if (l <= kLook)
        for (int j = 0; j < 1 << (kLook - l); j++) h->mLut[(c << (kLook - l)) + j] = uint16_t(sym | l << 8);
      if (l > kFastLook) continue;
      int run = sym >> 4, s = sym & 15;
      for (int j = 0; j < 1 << (kFastLook - l); j++) {
        uint32_t e = uint32_t(run) << kFastRunShift;
        if (!s) {
          e |= kFastNoValue | uint32_t(l);
        } else if (l + s <= kFastLook) {
          int v = (j >> (kFastLook - l - s)) & ((1 << s) - 1);
          if (v < 1 << (s - 1)) v -= (1 << s) - 1;
          e |= uint32_t(v) << kFastValueShift | uint32_t(l + s);
        } else {
          e |= uint32_t(s) << kFastMoreShift | uint32_t(l);
        }
        h->mFast[(c << (kFastLook - l)) + j] = e;
      }
    }
    code <<= 1;
  }
  h->mMaxCode[17] = 0x7FFFFFFF;
  Jpg_Steps_Build(h);
  h->mDefined = true;
  return true;
}

struct Jpegdec_JpgComp {
  uint8_t mId, mH, mV, mTq;
  uint8_t mTd, mTa;
  int32_t mPred;
  uint32_t mBw, mBh;   // blocks in the coefficient store (whole MCUs)
  uint32_t mCw, mCh;   // blocks that cover the image (one-component scans)
  int16_t *mCoef;
  uint8_t *mPlane;     // one row of MCUs of samples
  size_t mStride;
  ImgBuf mCoefBuf, mPlaneBuf;
  ImgBuf mXMap;        // output column -> sample column
};

inline uint64_t Jpg_Be64(const uint8_t *p) {
  uint64_t v;
  memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  return v;
#else
  return __builtin_bswap64(v);
#endif
}

// Zero bytes after a segment's copy: a sequential block starts at or
// before the segment's end (Block_Start) and refills at most 68 times
// (twice at its start, once per AC step, and three times on the DC step's
// checked road), each refill moving on at most 7 bytes and loading 8.
constexpr size_t kSegPad = 68 * 7 + 8;

// The bit reader works on one entropy-coded segment at a time, copied out
// of the stream with its stuffed zero bytes removed and kSegPad zero bytes
// after it, so that a refill is a plain 8-byte load. Past its end the
// segment reads as zeros; Overrun() tells when any of those were used.
struct JpgBits {
  const uint8_t *mSrc;   // the stream
  size_t mSrcLen;
  ImgBuf mSeg;           // the segment's bytes
  const uint8_t *mD;
  size_t mEnd;           // the segment's length
  size_t mStart, mStop;  // where it begins in the stream, and its marker's FF (or the stream's end)
  size_t mPos;           // next byte of mD; beyond mEnd once zeros were taken
  size_t mExcess;        // bytes of zeros taken beyond mEnd that mPos no longer counts
  size_t mMapPos, mMapSrc;   // Src_Pos's last answer: segment byte mMapPos is stream byte mMapSrc
  uint64_t mBuf;
  int mCnt;

  // Starts a segment at aPos of the stream; false when its copy cannot be made.
  bool Reset(size_t aPos) {
    size_t need;
    if (aPos > mSrcLen || !Chk_Add_Size(mSrcLen - aPos, kSegPad, &need)) return false;
    if (mSeg.Size() < need && !mSeg.Alloc(need)) return false;
    uint8_t *out = mSeg.Data();
    size_t p = aPos, n = 0;
    while (p < mSrcLen) {
      const void *ff = memchr(mSrc + p, 0xFF, mSrcLen - p);
      size_t q = ff ? size_t(static_cast<const uint8_t *>(ff) - mSrc) : mSrcLen;
      memcpy(out + n, mSrc + p, q - p);
      n += q - p;
      p = q;
      if (p + 1 >= mSrcLen || mSrc[p + 1] != 0) break;   // a marker, or the stream's end
      out[n++] = 0xFF;
      p += 2;
    }
    memset(out + n, 0, kSegPad);
    mD = out;
    mEnd = n;
    mStart = aPos;
    mStop = p < mSrcLen ? p : mSrcLen;
    mPos = 0;
    mExcess = 0;
    mMapPos = 0;
    mMapSrc = aPos;
    mBuf = 0;
    mCnt = 0;
    return true;
  }
  // The stream offset of the next byte not yet taken into the word. Asked
  // at every restart point, so it goes on from its last answer: the walk
  // over a segment is made once, however often it is asked.
  size_t Src_Pos() {
    if (mPos >= mEnd) return mStop;
    if (mMapPos > mPos) {
      mMapPos = 0;
      mMapSrc = mStart;
    }
    for (; mMapPos < mPos; mMapPos++) mMapSrc += mSrc[mMapSrc] == 0xFF ? 2 : 1;
    return mMapSrc;
  }
  void Fill() {
    if (mCnt > 56) return;
    int n = (63 - mCnt) >> 3, cnt = mCnt + 8 * n;
    if (mPos <= mEnd) mBuf |= (Jpg_Be64(mD + mPos) >> mCnt) & ~(~uint64_t(0) >> cnt);
    mCnt = cnt;
    mPos += size_t(n);
  }
  uint32_t Get(int n) {   // 0..16 bits
    if (!n) return 0;
    if (mCnt < n) Fill();
    uint32_t v = uint32_t(mBuf >> (64 - n));
    mBuf <<= n;
    mCnt -= n;
    return v;
  }
  int Extend(int s) {
    if (!s) return 0;
    int v = int(Get(s));
    return v < (1 << (s - 1)) ? v - (1 << s) + 1 : v;
  }
  __attribute__((always_inline)) int Decode(const JpgHuff &h) {
    if (mCnt < 16) Fill();
    uint16_t e = h.mLut[mBuf >> 55];
    if (e) {
      int l = e >> 8;
      mBuf <<= l;
      mCnt -= l;
      return e & 0xFF;
    }
    for (int l = 10; l <= 16; l++) {
      int32_t code = int32_t(mBuf >> (64 - l));
      if (code <= h.mMaxCode[l]) {
        mBuf <<= l;
        mCnt -= l;
        return h.mVals[(h.mValPtr[l] + code - h.mMinCode[l]) & 0xFF];
      }
    }
    return -1;
  }
  bool Overrun() const { return mPos + mExcess > mEnd && (mPos + mExcess - mEnd) * 8 > size_t(mCnt); }
  // The word, count and next byte into a block decoder's register copies,
  // and back from them.
  void Load(uint64_t &aBuf, int &aCnt, const uint8_t *&aP) const {
    aBuf = mBuf;
    aCnt = mCnt;
    aP = mD + mPos;
  }
  void Save(uint64_t aBuf, int aCnt, const uint8_t *aP) {
    mBuf = aBuf;
    mCnt = aCnt;
    mPos = size_t(aP - mD);
  }
  // aP (a register copy of the next byte) for a block's unchecked refills:
  // a reader beyond the end is brought back to it, as every byte from there
  // on is zero alike.
  const uint8_t *Block_Start(const uint8_t *aP) {
    const uint8_t *end = mD + mEnd;
    if (aP <= end) return aP;
    mExcess += size_t(aP - end);
    return end;
  }
};

struct JpgDec {
  const uint8_t *mData;
  size_t mLen;
  ImgLimits mLim;
  ImgRowFn mRow;
  void *mCtx;
  // frame
  bool mHaveFrame, mProgressive;
  uint32_t mWidth, mHeight;
  int mNComp;
  Jpegdec_JpgComp mComp[4];
  int mHMax, mVMax;
  uint32_t mMcuX, mMcuY;
  // tables
  uint16_t mQuant[4][64];   // natural order
  bool mQuantDef[4];
  bool mAnyQuant;
  JpgHuff mDc[4], mAc[4];
  uint32_t mRestart;
  int32_t mXDens, mYDens;
  bool mJfif;
  bool mRaw;   // three components handed out as they are, not as colours
  // scan
  int mNs;
  Jpegdec_JpgComp *mScan[4];
  int mSs, mSe, mAh, mAl;
  uint32_t mEobRun;
  JpgBits mBits;
  size_t mPos;   // marker parse position
  uint32_t mScans;
  JpgColour mColour;
  ImgBuf mRowBuf, mRowBuf2;   // the second for rows converted in pairs
  size_t mRowBytes;
};

constexpr uint16_t kUnitQuant[64] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                     1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                     1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                     1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The vector row kernels store whole 8-byte words: room beyond a row.
constexpr size_t kRowSlack = 64;

inline int16_t Jpg_Sat16(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

// ---- markers ---------------------------------------------------------------

int32_t Jpg_Read_Sof(JpgDec &d, ByteRdr &r, uint8_t aMarker) {
  if (d.mHaveFrame) return ImgErr_Invalid;
  d.mHaveFrame = true;
  d.mProgressive = aMarker == 0xC2;
  uint8_t prec = r.Get_U8();
  d.mHeight = r.Get_U16();
  d.mWidth = r.Get_U16();
  d.mNComp = r.Get_U8();
  if (r.Failed()) return ImgErr_Invalid;
  if (prec != 8) return ImgErr_Read;
  if (d.mNComp != 1 && d.mNComp != 3 && d.mNComp != 4) return ImgErr_Type;
  if (d.mWidth == 0 || d.mHeight == 0) return ImgErr_Invalid;
  d.mHMax = d.mVMax = 1;
  for (int i = 0; i < d.mNComp; i++) {
    Jpegdec_JpgComp &c = d.mComp[i];
    c.mId = r.Get_U8();
    uint8_t hv = r.Get_U8();
    c.mTq = r.Get_U8();
    c.mH = hv >> 4;
    c.mV = hv & 15;
    if (r.Failed() || c.mTq > 3) return ImgErr_Invalid;
    if (c.mH < 1 || c.mH > 4 || c.mV < 1 || c.mV > 4) return ImgErr_Read;
    for (int j = 0; j < i; j++)
      if (d.mComp[j].mId == c.mId) return ImgErr_Invalid;
    if (d.mNComp == 1) c.mH = c.mV = 1;   // one component: one block per MCU
    if (c.mH > d.mHMax) d.mHMax = c.mH;
    if (c.mV > d.mVMax) d.mVMax = c.mV;
  }
  for (int i = 0; i < d.mNComp; i++)
    if (d.mHMax % d.mComp[i].mH || d.mVMax % d.mComp[i].mV) return ImgErr_Read;
  if (uint64_t(d.mWidth) * d.mHeight > d.mLim.mMaxPixels) return ImgErr_Memory;
  d.mMcuX = (d.mWidth + 8 * d.mHMax - 1) / (8 * d.mHMax);
  d.mMcuY = (d.mHeight + 8 * d.mVMax - 1) / (8 * d.mVMax);
  for (int i = 0; i < d.mNComp; i++) {
    Jpegdec_JpgComp &c = d.mComp[i];
    c.mBw = d.mMcuX * c.mH;
    c.mBh = d.mMcuY * c.mV;
    uint32_t cw = (d.mWidth * c.mH + d.mHMax - 1) / d.mHMax;
    uint32_t ch = (d.mHeight * c.mV + d.mVMax - 1) / d.mVMax;
    c.mCw = (cw + 7) / 8;
    c.mCh = (ch + 7) / 8;
  }
  return 0;
}

int32_t Jpg_Read_Dqt(JpgDec &d, ByteRdr &r, size_t aEnd) {
  while (r.Offset() < aEnd) {
    uint8_t pt = r.Get_U8();
    int prec = pt >> 4, t = pt & 15;
    if (prec > 1 || t > 3) return ImgErr_Invalid;
    for (int k = 0; k < 64; k++)
      d.mQuant[t][kJpgZigzag[k]] = prec ? r.Get_U16() : r.Get_U8();
    if (r.Failed() || r.Offset() > aEnd) return ImgErr_Invalid;
    d.mQuantDef[t] = d.mAnyQuant = true;
  }
  return 0;
}

int32_t Jpg_Read_Dht(JpgDec &d, ByteRdr &r, size_t aEnd) {
  while (r.Offset() < aEnd) {
    uint8_t ct = r.Get_U8();
    int cls = ct >> 4, t = ct & 15;
    if (cls > 1 || t > 3) return ImgErr_Invalid;
    uint8_t bits[16], vals[256];
    int total = 0;
    for (int i = 0; i < 16; i++) total += bits[i] = r.Get_U8();
    if (total > 256 || !r.Get_Bytes(vals, size_t(total)) || r.Offset() > aEnd)
      return ImgErr_Invalid;
    if (!Jpg_Huff_Build(cls ? &d.mAc[t] : &d.mDc[t], bits, vals, total)) return ImgErr_Invalid;
  }
  return 0;
}

void Jpg_Read_App0(JpgDec &d, ByteRdr &r, size_t aLen) {
  if (aLen < 12) return;
  uint8_t id[5];
  r.Get_Bytes(id, 5);
  r.Skip(3);
  d.mXDens = r.Get_U16();
  d.mYDens = r.Get_U16();
  d.mJfif = id[0] == 'J' && id[1] == 'F';
}

// Finds the next marker at or after aPos: skips fill bytes and garbage.
bool Jpg_Next_Marker(const JpgDec &d, size_t *aPos, uint8_t *aMarker) {
  for (size_t p = *aPos; p + 1 < d.mLen; p++) {
    if (d.mData[p] == 0xFF && d.mData[p + 1] != 0xFF && d.mData[p + 1] != 0) {
      *aMarker = d.mData[p + 1];
      *aPos = p + 2;
      return true;
    }
  }
  return false;
}

// Parses segments from d.mPos up to and including the next SOS header.
// Answers 1 at an SOS, 0 at EOI or the end of the data.
int32_t Jpg_Parse_To_Sos(JpgDec &d) {
  for (;;) {
    uint8_t m;
    size_t p = d.mPos;
    if (!Jpg_Next_Marker(d, &p, &m)) return 0;
    if (m == 0xD9) return 0;
    if ((m >= 0xD0 && m <= 0xD7) || m == 0x01 || m == 0xD8) {   // no length
      d.mPos = p;
      continue;
    }
    ByteRdr r(d.mData, d.mLen, Byte_Big);
    r.Seek(p);
    uint16_t len = r.Get_U16();
    if (r.Failed() || len < 2 || !Chk_Range(p, len, d.mLen)) return ImgErr_Invalid;
    size_t end = p + len;
    d.mPos = end;
    int32_t rc = 0;
    if (m == 0xC0 || m == 0xC1 || m == 0xC2) rc = Jpg_Read_Sof(d, r, m);
    else if (m == 0xDB) rc = Jpg_Read_Dqt(d, r, end);
    else if (m == 0xC4) rc = Jpg_Read_Dht(d, r, end);
    else if (m == 0xDD) d.mRestart = len >= 4 ? r.Get_U16() : 0;
    else if (m == 0xE0) Jpg_Read_App0(d, r, len);
    else if (m == 0xDA) {
      d.mPos = p;   // the scan header is read by the scan
      return 1;
    }
    if (rc < 0) return rc;
  }
}

// ---- scans -----------------------------------------------------------------

const JpgHuff *Jpg_Table(JpgDec &d, bool aAc, int t) {
  JpgHuff *h = aAc ? &d.mAc[t] : &d.mDc[t];
  if (h->mDefined) return h;
  if (t > 1) return nullptr;   // the standard's example tables stand in for 0 and 1
  const JpgHuffSpec &s = aAc ? (t ? kJpgAcChrom : kJpgAcLum) : (t ? kJpgDcChrom : kJpgDcLum);
  return Jpg_Huff_Build(h, s.mBits, s.mVals, s.mCount) ? h : nullptr;
}

int32_t Jpg_Read_Sos(JpgDec &d) {
  ByteRdr r(d.mData, d.mLen, Byte_Big);
  r.Seek(d.mPos);
  uint16_t len = r.Get_U16();
  d.mNs = r.Get_U8();
  if (r.Failed()) return ImgErr_Read;
  if (d.mNs < 1 || d.mNs > d.mNComp || len != 6 + 2 * d.mNs) return ImgErr_Invalid;
  int last = -1;
  for (int i = 0; i < d.mNs; i++) {
    uint8_t id = r.Get_U8(), t = r.Get_U8();
    int k = 0;
    while (k < d.mNComp && d.mComp[k].mId != id) k++;
    if (k == d.mNComp || k <= last) return ImgErr_Invalid;   // unknown, repeated or out of order
    last = k;
    d.mScan[i] = &d.mComp[k];
    d.mScan[i]->mTd = t >> 4;
    d.mScan[i]->mTa = t & 15;
    if ((t >> 4) > 3 || (t & 15) > 3) return ImgErr_Invalid;
  }
  d.mSs = r.Get_U8();
  d.mSe = r.Get_U8();
  uint8_t a = r.Get_U8();
  d.mAh = a >> 4;
  d.mAl = a & 15;
  if (r.Failed()) return ImgErr_Read;
  if (d.mProgressive) {
    if (d.mSs > d.mSe || d.mSe > 63 || d.mAh > 13 || d.mAl > 13) return ImgErr_Invalid;
    if ((d.mSs == 0) != (d.mSe == 0) || (d.mSs > 0 && d.mNs != 1)) return ImgErr_Invalid;
  } else {
    d.mSs = 0;
    d.mSe = 63;
    d.mAh = d.mAl = 0;
  }
  for (int i = 0; i < d.mNs; i++) {
    Jpegdec_JpgComp &c = *d.mScan[i];
    bool needDc = d.mSs == 0 && d.mAh == 0, needAc = d.mSe > 0;
    if ((needDc && !Jpg_Table(d, false, c.mTd)) || (needAc && !Jpg_Table(d, true, c.mTa)))
      return ImgErr_Invalid;
    c.mPred = 0;
  }
  d.mEobRun = 0;
  d.mBits.mSrc = d.mData;
  d.mBits.mSrcLen = d.mLen;
  return d.mBits.Reset(r.Offset()) ? 0 : ImgErr_Memory;
}

// The refill of Jpg_Block_Seq on its register copies of the bit reader's
// word, count and next byte, without a branch: the bits below the count
// that it loads again are the same stream bits. Leaves 56 bits at least.
__attribute__((always_inline)) inline void Jpg_Refill(const uint8_t *&aP, uint64_t &aBuf, int &aCnt) {
  aBuf |= Jpg_Be64(aP) >> aCnt;
  aP += (63 - aCnt) >> 3;
  aCnt |= 56;
}

// The bits a block's step may take at most: a code of 16 bits and 15 value
// bits (a DC difference of 16 bits goes through the reader itself).
constexpr int kStepBits = 32;
static_assert(kStepBits <= 56, "a refill leaves a whole step");

// s value bits at the top of aBuf as the signed value they stand for.
__attribute__((always_inline)) inline int Jpg_Value(uint64_t aBuf, int s) {
  int v = int(aBuf >> (64 - s));
  return int64_t(aBuf) < 0 ? v : v - (1 << s) + 1;
}

// The symbol of a code longer than the fast table's lookahead, from the
// register word (which holds kStepBits bits at least); -1 for none.
inline int Jpg_Long_Code(const JpgHuff &h, uint64_t &aBuf, int &aCnt) {
  for (int l = kFastLook + 1; l <= 16; l++) {
    int32_t code = int32_t(aBuf >> (64 - l));
    if (code <= h.mMaxCode[l]) {
      aBuf <<= l;
      aCnt -= l;
      return h.mVals[(h.mValPtr[l] + code - h.mMinCode[l]) & 0xFF];
    }
  }
  return -1;
}

// True when every value of a fast entry times any AC entry of aQ fits in
// 16 bits, so that such products need no clamp.
bool Jpg_Fast_Products_Fit(const uint16_t *aQ) {
  for (int k = 1; k < 64; k++)
    if (aQ[k] * kFastValueMax > 32767) return false;
  return true;
}

// Sequential block: coefficients times aQz (the quantization table in
// zigzag order), natural order. The reader's word, count and next byte are
// the caller's register copies aBuf, aCnt and aP (kept there from block to
// block), refilled at every step, so every step starts with kStepBits bits
// at hand and a symbol and its value bits never need a refill in between;
// the reader itself serves only the DC step's rare codes. With kFit
// (Jpg_Fast_Products_Fit of the table) the products of values decoded with
// their codes are stored unclamped. Answers 0 for a block whose AC part
// is one end of block (DC alone), 1 for any other (whose transform gives
// the same samples when its AC coefficients are all zero), or an error.
template <bool kFit>
__attribute__((always_inline)) inline int32_t Jpg_Block_Seq(JpgDec &d, Jpegdec_JpgComp &c, int16_t *aBlk, const uint16_t *aQz,
                                                            uint64_t &aBuf, int &aCnt, const uint8_t *&aP) {
  JpgBits &b = d.mBits;
  uint64_t buf = aBuf;
  int cnt = aCnt;
  const uint8_t *p = b.Block_Start(aP);
  if (cnt < kFastLook) Jpg_Refill(p, buf, cnt);   // a fresh segment, or after the checked reader
  const JpgHuff &dc = d.mDc[c.mTd];
  uint32_t f = dc.mFast[buf >> (64 - kFastLook)];   // as the AC steps: looked up before the refill
  Jpg_Refill(p, buf, cnt);
  int diff;
  if (f && !(f >> kFastRunShift & 15)) {   // a category (a DC symbol above 15 takes the checked road)
    int n = int(f & kFastTake), more = (f >> kFastMoreShift) & 15;
    buf <<= n;
    cnt -= n;
    diff = f & kFastNoValue ? 0 : int32_t(f) >> kFastValueShift;
    if (more) {
      diff = Jpg_Value(buf, more);
      buf <<= more;
      cnt -= more;
    }
  } else {
    b.Save(buf, cnt, p);
    int s = b.Decode(dc);
    if (s < 0 || s > 16) return ImgErr_Invalid;
    diff = b.Extend(s);
    b.Load(buf, cnt, p);
    Jpg_Refill(p, buf, cnt);
  }
  c.mPred = int16_t(c.mPred + diff);
  aBlk[0] = Jpg_Sat16(c.mPred * int32_t(aQz[0]));
  const JpgHuff &ac = d.mAc[c.mTa];
  const JpgStep *const steps = ac.mSteps;
  const uint32_t *const fast = ac.mFast;
  // A block of DC alone (a third of a photo's luma blocks, most of a
  // drawing's) ends at its first AC step: told here, the loop need not
  // note whether it stored a coefficient. The step leaves the DC step's
  // refill 24 bits at least.
  const JpgStep &first = steps[size_t(buf >> (64 - kFastLook))];
  if (first.mKind == kStepEob) {
    aBuf = buf << first.mTake;
    aCnt = cnt - first.mTake;
    aP = p;
    return 0;
  }
  int32_t rc = 1;
  auto put = [&](int k, int v) {
    aBlk[kJpgZigzag[k]] = kFit ? int16_t(v * int32_t(aQz[k])) : Jpg_Sat16(v * int32_t(aQz[k]));
  };
  for (int k = 1; k < 64;) {
    // The lookahead is at hand before the refill (a step leaves 24 bits
    // of the 56 at least), so the table's load need not wait for it.
    const size_t at = size_t(buf >> (64 - kFastLook));
    Jpg_Refill(p, buf, cnt);
    const JpgStep &e = steps[at];
    if (e.mKind) {
      // One or two coefficients: the second one's store first, which for
      // one symbol is a zero at the first one's place. A second symbol
      // beyond the block (an error), or after its last coefficient (the
      // bits there are the next block's), takes the one-symbol road below.
      int k1 = k + e.mAt1, k2 = k + e.mAt2;
      if (k2 <= 63) {
        buf <<= e.mTake;
        cnt -= e.mTake;
        put(k2, e.mV2);
        put(k1, e.mV1);
        k = k2 + 1;
        if (e.mKind & kStepEnd) break;
        continue;
      }
    }
    f = fast[at];
    int run, v;
    if (f) {
      buf <<= (f & kFastTake);
      cnt -= int(f & kFastTake);
      run = (f >> kFastRunShift) & 15;
      if (f & kFastNoValue) {
        if (run != 15) break;
        k += 16;
        continue;
      }
      v = int32_t(f) >> kFastValueShift;
      int more = (f >> kFastMoreShift) & 15;
      if (kFit && !more) {
        k += run;
        if (k > 63) {
          rc = ImgErr_Invalid;
          break;
        }
        aBlk[kJpgZigzag[k]] = int16_t(v * int32_t(aQz[k]));
        rc = 1;
        k++;
        continue;
      }
      if (more) {
        v = Jpg_Value(buf, more);
        buf <<= more;
        cnt -= more;
      }
    } else {
      int rs = Jpg_Long_Code(ac, buf, cnt);
      if (rs < 0) {
        rc = ImgErr_Invalid;
        break;
      }
      run = rs >> 4;
      int s = rs & 15;
      if (!s) {
        if (run != 15) break;
        k += 16;
        continue;
      }
      v = Jpg_Value(buf, s);
      buf <<= s;
      cnt -= s;
    }
    k += run;
    if (k > 63) {
      rc = ImgErr_Invalid;
      break;
    }
    aBlk[kJpgZigzag[k]] = Jpg_Sat16(v * int32_t(aQz[k]));
    rc = 1;
    k++;
  }
  aBuf = buf;
  aCnt = cnt;
  aP = p;
  return rc;
}

int32_t Jpg_Dc_First(JpgDec &d, Jpegdec_JpgComp &c, int16_t *aBlk) {
  int s = d.mBits.Decode(d.mDc[c.mTd]);
  if (s < 0 || s > 16) return ImgErr_Invalid;
  c.mPred = int16_t(c.mPred + d.mBits.Extend(s));
  aBlk[0] = int16_t(uint32_t(c.mPred) << d.mAl);
  return 0;
}

int32_t Jpg_Ac_First(JpgDec &d, Jpegdec_JpgComp &c, int16_t *aBlk) {
  if (d.mEobRun) {
    d.mEobRun--;
    return 0;
  }
  JpgBits &b = d.mBits;
  const JpgHuff &ac = d.mAc[c.mTa];
  for (int k = d.mSs; k <= d.mSe;) {
    int rs = b.Decode(ac);
    if (rs < 0) return ImgErr_Invalid;
    int run = rs >> 4, s = rs & 15;
    if (s) {
      k += run;
      if (k > d.mSe) return ImgErr_Invalid;
      aBlk[kJpgZigzag[k]] = int16_t(uint32_t(b.Extend(s)) << d.mAl);
      k++;
    } else if (run == 15) {
      k += 16;
    } else {
      d.mEobRun = (1u << run) + b.Get(run) - 1;
      break;
    }
  }
  return 0;
}

int32_t Jpg_Ac_Refine(JpgDec &d, Jpegdec_JpgComp &c, int16_t *aBlk) {
  JpgBits &b = d.mBits;
  const int p1 = 1 << d.mAl, m1 = -p1;
  int k = d.mSs;
  auto correct = [&](int16_t *co) {
    if (b.Get(1) && !(*co & p1)) *co = int16_t(*co + (*co >= 0 ? p1 : m1));
  };
  if (!d.mEobRun) {
    const JpgHuff &ac = d.mAc[c.mTa];
    for (; k <= d.mSe; k++) {
      int rs = b.Decode(ac);
      if (rs < 0) return ImgErr_Invalid;
      int run = rs >> 4, s = rs & 15, val = 0;
      if (s) {
        if (s != 1) return ImgErr_Invalid;
        val = b.Get(1) ? p1 : m1;
      } else if (run != 15) {
        d.mEobRun = (1u << run) + b.Get(run);
        break;
      }
      for (; k <= d.mSe; k++) {
        int16_t *co = &aBlk[kJpgZigzag[k]];
        if (*co) correct(co);
        else if (--run < 0) break;
      }
      if (val) {
        if (k > d.mSe) return ImgErr_Invalid;
        aBlk[kJpgZigzag[k]] = int16_t(val);
      }
    }
  }
  if (d.mEobRun) {
    for (; k <= d.mSe; k++) {
      int16_t *co = &aBlk[kJpgZigzag[k]];
      if (*co) correct(co);
    }
    d.mEobRun--;
  }
  return 0;
}

int32_t Jpg_Coef_Block(JpgDec &d, Jpegdec_JpgComp &c, int16_t *aBlk) {
  if (!d.mProgressive) {
    JpgBits &b = d.mBits;
    uint64_t buf;
    int cnt;
    const uint8_t *p;
    b.Load(buf, cnt, p);
    int32_t rc = Jpg_Block_Seq<true>(d, c, aBlk, kUnitQuant, buf, cnt, p);
    b.Save(buf, cnt, p);
    return rc;
  }
  if (d.mSs == 0) {
    if (d.mAh == 0) return Jpg_Dc_First(d, c, aBlk);
    if (d.mBits.Get(1)) aBlk[0] = int16_t(aBlk[0] | (1 << d.mAl));
    return 0;
  }
  return d.mAh == 0 ? Jpg_Ac_First(d, c, aBlk) : Jpg_Ac_Refine(d, c, aBlk);
}

// At a restart point: skip to after the RSTn marker (looked for within 50
// bytes when it is not where it should be) and reset the predictors.
int32_t Jpg_Restart(JpgDec &d) {
  JpgBits &b = d.mBits;
  const size_t from = b.Src_Pos();
  for (size_t p = from; p + 1 < d.mLen && p < from + 50; p++) {
    if (d.mData[p] == 0xFF && d.mData[p + 1] >= 0xD0 && d.mData[p + 1] <= 0xD7) {
      if (!b.Reset(p + 2)) return ImgErr_Memory;
      for (int i = 0; i < d.mNs; i++) d.mScan[i]->mPred = 0;
      d.mEobRun = 0;
      return 0;
    }
  }
  return 0;
}

// ---- output ------------------------------------------------------------------

int32_t Jpg_Alloc_Planes(JpgDec &d) {
  for (int i = 0; i < d.mNComp; i++) {
    Jpegdec_JpgComp &c = d.mComp[i];
    c.mStride = size_t(c.mBw) * 8;
    if (!c.mPlaneBuf.Alloc(c.mStride * c.mV * 8)) return ImgErr_Memory;
    c.mPlane = c.mPlaneBuf.Data();
    if (!c.mXMap.Alloc(size_t(d.mWidth) * sizeof(uint32_t))) return ImgErr_Memory;
    uint32_t *xm = c.mXMap.As<uint32_t>();
    for (uint32_t x = 0; x < d.mWidth; x++) xm[x] = x * c.mH / d.mHMax;
  }
  d.mRowBytes = Img_Row_Bytes(d.mWidth, d.mNComp == 1 ? 8 : 24);
  if (!d.mRowBuf.Alloc(d.mRowBytes + kRowSlack, true)) return ImgErr_Memory;
  if (d.mNComp == 3 && !d.mRowBuf2.Alloc(d.mRowBytes + kRowSlack, true)) return ImgErr_Memory;
  d.mColour.Init();
  return 0;
}

// Pixels aX.. of a row of luma at full width with chroma at 1 / R of it.
// Every sum lies within -384..639 (luma 0..255, each term within +-227), so
// the clamp table is read without its mask; the pointers do not alias, so
// the loop keeps its values in registers.
template <int R>
void Jpg_Ycc_Scalar(const JpgColour &t, const uint8_t *__restrict y, const uint8_t *__restrict cb,
                    const uint8_t *__restrict cr, uint32_t x, uint32_t aW, uint8_t *__restrict o) {
  const uint8_t *rng = t.mRange + 384;
  for (uint32_t cx = x / R; x + R <= aW; cx++) {
    int u = cb[cx], v = cr[cx];
    int bt = t.mB[u], gt = -t.mGb[u] - t.mGr[v], rt = t.mR[v];
    for (int i = 0; i < R; i++, x++, o += 3) {
      int l = y[x];
      o[0] = rng[l + bt];
      o[1] = rng[l + gt];
      o[2] = rng[l + rt];
    }
  }
  for (; x < aW; x++, o += 3) {
    int l = y[x], u = cb[x / R], v = cr[x / R];
    o[0] = rng[l + t.mB[u]];
    o[1] = rng[l - t.mGb[u] - t.mGr[v]];
    o[2] = rng[l + t.mR[v]];
  }
}

// Two rows of luma over one row of chroma at half their width, pixels aX..
// (aX even): the chroma terms of each pair of columns serve four pixels.
void Jpg_Ycc_Pair_Scalar(const JpgColour &t, const uint8_t *__restrict y0, const uint8_t *__restrict y1,
                         const uint8_t *__restrict cb, const uint8_t *__restrict cr, uint32_t x, uint32_t aW,
                         uint8_t *__restrict o0, uint8_t *__restrict o1) {
  const uint8_t *rng = t.mRange + 384;
  for (uint32_t cx = x / 2; x + 2 <= aW; cx++, x += 2, o0 += 6, o1 += 6) {
    int u = cb[cx], v = cr[cx];
    int bt = t.mB[u], gt = -t.mGb[u] - t.mGr[v], rt = t.mR[v];
    for (int i = 0; i < 2; i++) {
      int l = y0[x + i], m = y1[x + i];
      o0[3 * i] = rng[l + bt];
      o0[3 * i + 1] = rng[l + gt];
      o0[3 * i + 2] = rng[l + rt];
      o1[3 * i] = rng[m + bt];
      o1[3 * i + 1] = rng[m + gt];
      o1[3 * i + 2] = rng[m + rt];
    }
  }
  if (x < aW) {   // an odd last pixel
    Jpg_Ycc_Scalar<2>(t, y0, cb, cr, x, aW, o0);
    Jpg_Ycc_Scalar<2>(t, y1, cb, cr, x, aW, o1);
  }
}

// Luma at full width with chroma at a whole fraction of it, the usual case:
// the vector kernel does whole steps, the rest is done here.
template <int R>
void Jpg_Ycc_Row(const JpgColour &t, const uint8_t *y, const uint8_t *cb, const uint8_t *cr,
                 uint32_t aW, uint8_t *o) {
  uint32_t x = R <= 2 ? Jpg_Kernels().mYccRow(y, cb, cr, aW, R == 2, o) : 0;
  Jpg_Ycc_Scalar<R>(t, y, cb, cr, x, aW, o + 3 * size_t(x));
}

void Jpg_Colour_Row(JpgDec &d, int aLine, uint8_t *o) {
  const Jpegdec_JpgComp *c = d.mComp;
  const uint8_t *y = c[0].mPlane + size_t(aLine * c[0].mV / d.mVMax) * c[0].mStride;
  const uint8_t *cb = c[1].mPlane + size_t(aLine * c[1].mV / d.mVMax) * c[1].mStride;
  const uint8_t *cr = c[2].mPlane + size_t(aLine * c[2].mV / d.mVMax) * c[2].mStride;
  const uint32_t *m0 = c[0].mXMap.As<uint32_t>(), *m1 = c[1].mXMap.As<uint32_t>(),
                 *m2 = c[2].mXMap.As<uint32_t>();
  const JpgColour &t = d.mColour;
  if (d.mRaw) {
    for (uint32_t x = 0; x < d.mWidth; x++, o += 3) {
      o[0] = y[m0[x]];
      o[1] = cb[m1[x]];
      o[2] = cr[m2[x]];
    }
    return;
  }
  if (d.mNComp == 3) {
    if (c[0].mH == d.mHMax && c[1].mH == c[2].mH) {
      int r = d.mHMax / c[1].mH;
      if (r == 1) return Jpg_Ycc_Row<1>(t, y, cb, cr, d.mWidth, o);
      if (r == 2) return Jpg_Ycc_Row<2>(t, y, cb, cr, d.mWidth, o);
    }
    for (uint32_t x = 0; x < d.mWidth; x++, o += 3) {
      int l = y[m0[x]], u = cb[m1[x]], v = cr[m2[x]];
      o[0] = t.Range(l + t.mB[u]);
      o[1] = t.Range(l - t.mGb[u] - t.mGr[v]);
      o[2] = t.Range(l + t.mR[v]);
    }
    return;
  }
  const uint8_t *k = c[3].mPlane + size_t(aLine * c[3].mV / d.mVMax) * c[3].mStride;
  const uint32_t *m3 = c[3].mXMap.As<uint32_t>();
  for (uint32_t x = 0; x < d.mWidth; x++, o += 3) {
    int l = y[m0[x]] - 128, u = cb[m1[x]], v = cr[m2[x]], kk = k[m3[x]];
    o[0] = uint8_t(Img_Clamp(kk - (l + t.mB[u] + 128), 0, 255));
    o[1] = uint8_t(Img_Clamp(kk - (l - t.mGb[u] - t.mGr[v] + 128), 0, 255));
    o[2] = uint8_t(Img_Clamp(kk - (l + t.mR[v] + 128), 0, 255));
  }
}

// True when rows go in pairs over one row of chroma at half their width
// (chroma halved both ways, the usual camera file): such pairs are
// converted at once.
bool Jpg_Paired_Rows(const JpgDec &d) {
  const Jpegdec_JpgComp *c = d.mComp;
  return !d.mRaw && d.mNComp == 3 && c[0].mH == d.mHMax && c[0].mV == d.mVMax &&
         c[1].mH == c[2].mH && c[1].mV == c[2].mV && 2 * c[1].mH == d.mHMax && 2 * c[1].mV == d.mVMax;
}

// Rows aI and aI + 1 of the row of MCUs (aI even) into the two row buffers.
void Jpg_Colour_Pair(JpgDec &d, uint32_t aI) {
  const Jpegdec_JpgComp *c = d.mComp;
  const uint8_t *y0 = c[0].mPlane + aI * c[0].mStride, *y1 = y0 + c[0].mStride;
  const uint8_t *cb = c[1].mPlane + aI / 2 * c[1].mStride, *cr = c[2].mPlane + aI / 2 * c[2].mStride;
  uint8_t *o0 = d.mRowBuf.Data(), *o1 = d.mRowBuf2.Data();
  const auto row2 = Jpg_Kernels().mYccRow2;
  uint32_t x = row2 ? row2(y0, y1, cb, cr, d.mWidth, o0, o1) : 0;
  Jpg_Ycc_Pair_Scalar(d.mColour, y0, y1, cb, cr, x, d.mWidth, o0 + 3 * size_t(x), o1 + 3 * size_t(x));
}

int32_t Jpg_Emit_Rows(JpgDec &d, uint32_t aMcuRow) {
  uint32_t rows = 8u * d.mVMax;
  bool pairs = Jpg_Paired_Rows(d);
  for (uint32_t i = 0; i < rows; i++) {
    uint32_t line = aMcuRow * rows + i;
    if (line >= d.mHeight) break;
    if (pairs && line + 1 < d.mHeight) {   // i is even here, as rows is
      Jpg_Colour_Pair(d, i);
      int32_t rc = d.mRow(d.mRowBuf.Data(), d.mCtx, int32_t(line), int32_t(d.mRowBytes));
      if (rc >= 0) rc = d.mRow(d.mRowBuf2.Data(), d.mCtx, int32_t(line + 1), int32_t(d.mRowBytes));
      if (rc < 0) return rc;
      i++;
      continue;
    }
    if (d.mNComp == 1) {
      memcpy(d.mRowBuf.Data(), d.mComp[0].mPlane + i * d.mComp[0].mStride, d.mWidth);
    } else {
      Jpg_Colour_Row(d, int(i), d.mRowBuf.Data());
    }
    int32_t rc = d.mRow(d.mRowBuf.Data(), d.mCtx, int32_t(line), int32_t(d.mRowBytes));
    if (rc < 0) return rc;
  }
  return 0;
}

// The samples of a block of DC alone, as the inverse DCT gives them: its
// column pass's value (clamped to 18 bits) through the row pass.
inline uint8_t Jpg_Dc_Level(int aDc, int aC00) {
  int v = Img_Clamp((aDc * aC00 + 128) >> 8, -(1 << 17), 1 << 17);
  return uint8_t(Img_Clamp((v * aC00 + (1 << 13)) >> 14, -127, 127) + 128);
}

// Interleaved sequential scan holding every component, a row of MCUs at a
// time. Blocks of DC alone, most of a drawing's, are filled without the
// transform.
int32_t Jpg_Decode_Stream(JpgDec &d) {
  struct Pending {
    const int16_t *mBlk;
    uint8_t *mOut;
    size_t mStride;
  };
  // An MCU holds at most 4 components of 4 x 4 blocks. The blocks are
  // cleared once here and then after each use, a block of DC alone (most
  // of a drawing's) by its one coefficient.
  alignas(16) int16_t blk[64][64];
  memset(blk, 0, sizeof blk);
  Pending todo[64];
  const auto idct = Jpg_Kernels().mIdct;
  const auto idct2 = Jpg_Kernels().mIdct2;
  const int c00 = Jpg_Dct_Table()[0][0];
  bool fit[4];
  uint16_t qz[4][64];   // each scan component's table in zigzag order, as the blocks are read
  for (int i = 0; i < d.mNs; i++) {
    const uint16_t *q = d.mQuant[d.mScan[i]->mTq];
    fit[i] = Jpg_Fast_Products_Fit(q);
    for (int k = 0; k < 64; k++) qz[i][k] = q[kJpgZigzag[k]];
  }
  uint32_t mcus = 0, total = d.mMcuX * d.mMcuY;
  JpgBits &bits = d.mBits;   // its word, count and next byte in registers, kept in the reader between MCUs
  uint64_t buf;
  int cnt;
  const uint8_t *p;
  bits.Load(buf, cnt, p);
  for (uint32_t my = 0; my < d.mMcuY; my++) {
    for (uint32_t mx = 0; mx < d.mMcuX; mx++) {
      int n = 0, used = 0;
      for (int i = 0; i < d.mNs; i++) {
        Jpegdec_JpgComp &c = *d.mScan[i];
        const uint16_t *q = qz[i];
        for (int v = 0; v < c.mV; v++)
          for (int h = 0; h < c.mH; h++) {
            int16_t *b = blk[used];
            int32_t rc = fit[i] ? Jpg_Block_Seq<true>(d, c, b, q, buf, cnt, p)
                                : Jpg_Block_Seq<false>(d, c, b, q, buf, cnt, p);
            if (rc < 0) return rc;
            uint8_t *o = c.mPlane + size_t(v) * 8 * c.mStride + (size_t(mx) * c.mH + h) * 8;
            if (rc) {
              todo[n++] = {b, o, c.mStride};
              used++;
              continue;
            }
            uint64_t level = 0x0101010101010101ull * Jpg_Dc_Level(b[0], c00);
            b[0] = 0;
            for (int y = 0; y < 8; y++) memcpy(o + y * c.mStride, &level, 8);
          }
      }
      // The transforms, two at a time where the path can and the strides agree.
      int k = 0;
      for (; idct2 && k + 1 < n; k += 2) {
        if (todo[k].mStride != todo[k + 1].mStride) {
          idct(todo[k].mBlk, todo[k].mOut, todo[k].mStride);
          k--;
          continue;
        }
        idct2(todo[k].mBlk, todo[k + 1].mBlk, todo[k].mOut, todo[k + 1].mOut, todo[k].mStride);
      }
      for (; k < n; k++) idct(todo[k].mBlk, todo[k].mOut, todo[k].mStride);
      for (int j = 0; j < used; j++) memset(blk[j], 0, sizeof blk[0]);
      bits.Save(buf, cnt, p);
      if (bits.Overrun()) return ImgErr_Read;
      if (d.mRestart && ++mcus % d.mRestart == 0 && mcus < total) {
        if (Jpg_Restart(d) < 0) return ImgErr_Memory;
        bits.Load(buf, cnt, p);
      }
    }
    int32_t rc = Jpg_Emit_Rows(d, my);
    if (rc < 0) return rc;
  }
  return 0;
}

int32_t Jpg_Coef_Scan(JpgDec &d) {
  uint32_t n = 0;
  auto block = [&](Jpegdec_JpgComp &c, uint32_t bx, uint32_t by) {
    return Jpg_Coef_Block(d, c, c.mCoef + (size_t(by) * c.mBw + bx) * 64);
  };
  auto after = [&](uint32_t total) -> int32_t {
    if (d.mBits.Overrun()) return ImgErr_Read;
    if (d.mRestart && ++n % d.mRestart == 0 && n < total) return Jpg_Restart(d);
    return 0;
  };
  if (d.mNs == 1) {
    Jpegdec_JpgComp &c = *d.mScan[0];
    for (uint32_t by = 0; by < c.mCh; by++)
      for (uint32_t bx = 0; bx < c.mCw; bx++) {
        int32_t rc = block(c, bx, by);
        if (rc >= 0) rc = after(c.mCw * c.mCh);
        if (rc < 0) return rc;
      }
    return 0;
  }
  for (uint32_t my = 0; my < d.mMcuY; my++)
    for (uint32_t mx = 0; mx < d.mMcuX; mx++) {
      for (int i = 0; i < d.mNs; i++) {
        Jpegdec_JpgComp &c = *d.mScan[i];
        for (int v = 0; v < c.mV; v++)
          for (int h = 0; h < c.mH; h++) {
            int32_t rc = block(c, mx * c.mH + h, my * c.mV + v);
            if (rc < 0) return rc;
          }
      }
      int32_t rc = after(d.mMcuX * d.mMcuY);
      if (rc < 0) return rc;
    }
  return 0;
}

int32_t Jpg_Coef_Output(JpgDec &d) {
  alignas(16) int16_t blk[64];
  const auto idct = Jpg_Kernels().mIdct;
  for (int i = 0; i < d.mNComp; i++)
    if (!d.mQuantDef[d.mComp[i].mTq]) return ImgErr_Invalid;
  for (uint32_t my = 0; my < d.mMcuY; my++) {
    for (int i = 0; i < d.mNComp; i++) {
      Jpegdec_JpgComp &c = d.mComp[i];
      const uint16_t *q = d.mQuant[c.mTq];
      for (int v = 0; v < c.mV; v++)
        for (uint32_t bx = 0; bx < c.mBw; bx++) {
          const int16_t *src = c.mCoef + ((size_t(my) * c.mV + v) * c.mBw + bx) * 64;
          for (int k = 0; k < 64; k++) blk[k] = Jpg_Sat16(src[k] * int32_t(q[k]));
          idct(blk, c.mPlane + size_t(v) * 8 * c.mStride + size_t(bx) * 8, c.mStride);
        }
    }
    int32_t rc = Jpg_Emit_Rows(d, my);
    if (rc < 0) return rc;
  }
  return 0;
}

// Coefficients a scan visits: its blocks times its band.
uint64_t Jpg_Scan_Work(const JpgDec &d) {
  uint64_t blocks = 0;
  if (d.mNs == 1) {
    blocks = uint64_t(d.mScan[0]->mCw) * d.mScan[0]->mCh;
  } else {
    for (int i = 0; i < d.mNs; i++) blocks += uint64_t(d.mScan[i]->mBw) * d.mScan[i]->mBh;
  }
  return blocks * uint64_t(d.mSe - d.mSs + 1);
}

// A real stream visits each coefficient in one first scan and at most one
// refinement scan per bit below it (13 at most): a few bytes of end-of-band
// runs can make a scan walk the whole store, so scans that would visit the
// store more often than this many times over are not walked.
constexpr uint64_t kJpgVisitsMax = 16;

int32_t Jpg_Decode_Coef(JpgDec &d) {
  size_t total = 0;
  for (int i = 0; i < d.mNComp; i++) {
    Jpegdec_JpgComp &c = d.mComp[i];
    size_t n;
    if (!Chk_Mul_Size(size_t(c.mBw) * c.mBh, 128, &n) || !Chk_Add_Size(total, n, &total) ||
        total > d.mLim.mMaxBytes || !c.mCoefBuf.Alloc(n, true))
      return ImgErr_Memory;
    c.mCoef = c.mCoefBuf.As<int16_t>();
  }
  const uint64_t budget = uint64_t(total / 2) * kJpgVisitsMax;
  uint64_t work = 0;
  for (;;) {
    if (++d.mScans > d.mLim.mMaxScans) return ImgErr_Invalid;
    int32_t rc = Jpg_Read_Sos(d);
    if (rc >= 0 && (work += Jpg_Scan_Work(d)) > budget) rc = ImgErr_Invalid;
    if (rc >= 0) rc = Jpg_Coef_Scan(d);
    if (rc < 0) return rc;
    d.mPos = d.mBits.Src_Pos();
    rc = Jpg_Parse_To_Sos(d);   // tables between scans apply to the next ones
    if (rc < 0) return rc;
    if (rc == 0) break;
  }
  return Jpg_Coef_Output(d);
}

int32_t Jpg_Decode(JpgDec &d, ImgHdrFn aHdr) {
  if (d.mLen < 2) return ImgErr_Read;
  size_t start = 0;
  while (start <= 1000 && !(start + 1 < d.mLen && d.mData[start] == 0xFF && d.mData[start + 1] == 0xD8))
    start++;
  if (start > 1000) return ImgErr_Invalid;
  d.mPos = start + 2;
  int32_t rc = Jpg_Parse_To_Sos(d);
  if (rc < 0) return rc;
  if (!d.mHaveFrame) return ImgErr_Type;
  if (rc == 0) return ImgErr_Invalid;   // no scan
  if (!d.mAnyQuant) {   // streams without DQT use the standard's example tables
    for (int k = 0; k < 64; k++) {
      d.mQuant[0][k] = kJpgLumQuant[k];
      d.mQuant[1][k] = d.mQuant[2][k] = d.mQuant[3][k] = kJpgChromQuant[k];
    }
    d.mQuantDef[0] = d.mQuantDef[1] = d.mQuantDef[2] = d.mQuantDef[3] = true;
  }
  // Every block of a component's first scan costs at least one bit: data
  // too short for that cannot hold the image, and nothing is made for it.
  uint64_t minBlocks = UINT64_MAX;
  for (int i = 0; i < d.mNComp; i++) {
    uint64_t n = uint64_t(d.mComp[i].mCw) * d.mComp[i].mCh;
    minBlocks = n < minBlocks ? n : minBlocks;
  }
  if (minBlocks / 8 > d.mLen - d.mPos + 64) return ImgErr_Read;
  ImgHeader h;
  h.mWidth = int32_t(d.mWidth);
  h.mHeight = int32_t(d.mHeight);
  h.mBits = d.mNComp == 1 ? 8 : 24;
  if (d.mJfif) {
    h.mXRes = d.mXDens;
    h.mYRes = d.mYDens;
  }
  if (h.mBits == 8) {
    Img_Grey_Palette(&h);
  }
  rc = Jpg_Alloc_Planes(d);
  if (rc < 0) return rc;
  rc = aHdr(&h, d.mCtx);
  if (rc < 0) return rc;
  if (d.mProgressive) return Jpg_Decode_Coef(d);
  size_t save = d.mPos;
  rc = Jpg_Read_Sos(d);
  if (rc < 0) return rc;
  if (d.mNs != d.mNComp) {
    d.mPos = save;
    return Jpg_Decode_Coef(d);
  }
  for (int i = 0; i < d.mNComp; i++)
    if (!d.mQuantDef[d.mComp[i].mTq]) return ImgErr_Invalid;
  return Jpg_Decode_Stream(d);
}

}  // namespace

bool img_jpeg_detect(const uint8_t *aFirst, size_t aLen) {
  return aLen >= 2 && aFirst[0] == 0xFF && aFirst[1] == 0xD8;
}

namespace {

int32_t Jpg_Read_With(bool aRaw, const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx, ImgHdrFn aHdr,
                      const ImgLimits *aLim) {
  JpgDec *d = static_cast<JpgDec *>(Os_Heap_Alloc(sizeof(JpgDec), true));
  if (!d) return ImgErr_Memory;
  new (d) JpgDec();
  d->mRaw = aRaw;
  d->mData = aData;
  d->mLen = aData ? aLen : 0;
  d->mLim = aLim ? *aLim : ImgLimits();
  d->mRow = aRow;
  d->mCtx = aCtx;
  int32_t rc = Jpg_Decode(*d, aHdr);
  d->~JpgDec();
  Os_Heap_Free(d);
  return rc < 0 ? rc : 0;
}

}  // namespace

int32_t Jpg_Read_Mem(const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx,
                          ImgHdrFn aHdr, const ImgLimits *aLim) {
  return Jpg_Read_With(false, aData, aLen, aRow, aCtx, aHdr, aLim);
}

int32_t Jpg_Read_Mem_Raw(const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx, ImgHdrFn aHdr,
                         const ImgLimits *aLim) {
  return Jpg_Read_With(true, aData, aLen, aRow, aCtx, aHdr, aLim);
}

int32_t Jpg_Orientation_Mem(const uint8_t *aData, size_t aLen) {
  if (aLen < 2) return ImgErr_Read;
  size_t p = 0;
  while (p <= 1000 && !(p + 1 < aLen && aData[p] == 0xFF && aData[p + 1] == 0xD8)) p++;
  if (p > 1000) return ImgErr_Invalid;
  ByteRdr r(aData, aLen, Byte_Big);
  r.Seek(p + 2);
  for (;;) {
    uint8_t ff = r.Get_U8(), m = r.Get_U8();
    uint16_t len = r.Get_U16();
    if (r.Failed() || ff != 0xFF || m == 0xDA || len < 2) return 0;
    if (m == 0xE1) {
      uint8_t b[10];
      if (len < 12 || !r.Get_Bytes(b, 10)) return 0;
      return b[7] == 3 ? 90 : b[7] == 5 ? 180 : b[7] == 7 ? 270 : 0;
    }
    if (!r.Skip(len - 2u)) return 0;
  }
}
