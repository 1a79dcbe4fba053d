// CCITT decoding: one-dimensional, two-dimensional T.4 and T.6 rows into
// 1-bit rows. Every row is first decoded into its list of changing
// elements (positions where the colour changes, the first one ending the
// first white run), which is also the next row's reference line.
#include <cstring>

#include "ccitt.h"
#include "ccitttab.h"
#include "imgerr.h"

namespace {

// The coded bits, most significant first, through a 64-bit window. Past
// the end of the input the window fills with zero bits, which are counted,
// so a decoder asks Overrun() instead of checking every read.
class CcittBits {
 public:
  CcittBits(ImgIn &aIn, bool aReverse) : mIn(aIn), mReverse(aReverse) { Fill(); }
  uint32_t Peek(int n) const { return uint32_t(mAcc >> (64 - n)); }
  void Skip(int n) {
    mAcc <<= n;
    mCnt -= n;
    if (mCnt <= 32) Fill();
  }
  // True once bits past the end of the data have been taken.
  bool Overrun() const { return mCnt < mFake; }
  bool Bit() {
    bool b = mAcc >> 63;
    Skip(1);
    return b;
  }
  void Align_Byte() { Skip(mCnt & 7); }
  // True when the next bits are fill bits or an EOL: eleven zero bits
  // never stand inside coded data.
  bool At_Eol() const { return Peek(11) == 0; }
  // Passes over the bits up to the next EOL (or the end of the data): a
  // damaged T.4 row costs that row only.
  void Seek_Eol() {
    while (!At_Eol() && !Overrun()) Skip(1);
  }
  // Passes over fill bits and EOL codes; answers how many EOLs.
  int32_t Skip_Eols() {
    int32_t n = 0;
    while (Peek(11) == 0 && !Overrun()) {
      while (mAcc == 0 && !Overrun()) Skip(32);
      if (Overrun()) break;
      int z = __builtin_clzll(mAcc) + 1;
      if (z > 32) {
        Skip(32);
        z -= 32;
      }
      Skip(z);
      ++n;
    }
    return n;
  }

 private:
  void Fill() {
    while (mCnt <= 56) {
      int b = mIn.Get();
      if (b < 0) {
        b = 0;
        if (mFake <= 64) mFake += 8;   // once above the window, an overrun for good
      } else if (mReverse) {
        b = img_reverse_bits(uint8_t(b));
      }
      mAcc |= uint64_t(b) << (56 - mCnt);
      mCnt += 8;
    }
  }
  ImgIn &mIn;
  bool mReverse;
  uint64_t mAcc = 0;
  int mCnt = 0;    // valid bits at the top of mAcc
  int mFake = 0;   // zero bits behind them that are not data
};

// One code of a colour: its run, Ccitt_Eol_Run, or -1 for no code (one bit
// is passed over).
int32_t Dec_Code(CcittBits &aB, const uint16_t *aTbl) {
  uint16_t e = aTbl[aB.Peek(Ccitt_Run_Peek)];
  int len = e >> 12;
  if (!len) {
    aB.Skip(1);
    return -1;
  }
  aB.Skip(len);
  return e & 0xFFF;
}

// A whole run of a colour (make-up codes and a terminating code), cut to
// aMax; -1 when a code is missing or an EOL stands in it.
int32_t Dec_Run(CcittBits &aB, const uint16_t *aTbl, int32_t aMax) {
  int64_t run = 0;
  for (;;) {
    int32_t v = Dec_Code(aB, aTbl);
    if (v < 0 || v == Ccitt_Eol_Run || aB.Overrun()) return -1;
    run += v;
    if (v < 64) break;
  }
  return run > aMax ? aMax : int32_t(run);
}

// The state of one decode call: lists, the row, the caller's callback.
struct CcittDec {
  const CcittOpts &mOpt;
  CcittBits mBits;
  ImgRowFn mRowFn;
  void *mCtx;
  int32_t mW, mCap, mRowBytes;
  ImgBuf mLists, mRow;
  int32_t *mRef = nullptr, *mCur = nullptr;
  int32_t mRefN = 0, mCurN = 0;

  CcittDec(ImgIn &aIn, const CcittOpts &aOpt, ImgRowFn aRow, void *aCtx)
      : mOpt(aOpt), mBits(aIn, aOpt.mFillOrder == 2), mRowFn(aRow), mCtx(aCtx), mW(aOpt.mWidth),
        mCap(0), mRowBytes(0) {}

  int32_t Init() {
    if (mW < 1) return ImgErr_Invalid;
    size_t rb = Img_Row_Bytes(mW, 1);
    // Changes beyond two per pixel are no row; sentinels follow the last.
    mCap = mW > (INT32_MAX - 16) / 2 ? 0 : 2 * mW + 2;
    size_t lists = 0;
    if (!rb || !mCap || !Chk_Mul_Size(size_t(mCap) + 8, 2 * sizeof(int32_t), &lists)) return ImgErr_Memory;
    if (!mLists.Alloc(lists) || !mRow.Alloc(rb)) return ImgErr_Memory;
    mRowBytes = int32_t(rb);
    mRef = mLists.As<int32_t>();
    mCur = mRef + mCap + 8;
    Set_Ref_White();
    return 0;
  }
  void Set_Ref_White() {
    mRefN = 0;
    Close(mRef, 0);
  }
  void Close(int32_t *aList, int32_t aN) {
    for (int i = 0; i < 6; ++i) aList[aN + i] = mW;
  }
  bool Push(int32_t aPos) {
    if (mCurN >= mCap) return false;
    mCur[mCurN++] = aPos;
    return true;
  }
  void Swap_Lists() {
    Close(mCur, mCurN);
    int32_t *t = mRef;
    mRef = mCur;
    mCur = t;
    mRefN = mCurN;
    mCurN = 0;
  }
  int32_t Deliver(int32_t aRowNo);
  int32_t Deliver_White(int32_t aFrom, int32_t aTo);
  // T.4 data that end at row aI of a call: after a row or more, the page
  // ended there (an EOL lost to damage leaves a row short), and the rest
  // comes out white; with no row at all the data are not there.
  int32_t Data_Ended(int32_t aI, int32_t aFirstRow, int32_t aRows) {
    return aI > 0 ? Deliver_White(aFirstRow + aI, aFirstRow + aRows) : ImgErr_Read;
  }
  int32_t Row_1d(bool aStopAtEol);
  int32_t Row_2d(bool aStopAtEol);
};

// Clears the bits of pixels aFrom..aTo-1 (black) of a row set to white.
void Dec_Black_Span(uint8_t *aRow, int32_t aFrom, int32_t aTo) {
  if (aFrom >= aTo) return;
  int32_t a = aFrom >> 3, b = (aTo - 1) >> 3;
  uint8_t first = uint8_t(0xFF >> (aFrom & 7)), last = uint8_t(0xFF << (7 - ((aTo - 1) & 7)));
  if (a == b) {
    aRow[a] &= uint8_t(~(first & last));
    return;
  }
  aRow[a] &= uint8_t(~first);
  if (b > a + 1) memset(aRow + a + 1, 0, size_t(b - a - 1));
  aRow[b] &= uint8_t(~last);
}

int32_t CcittDec::Deliver(int32_t aRowNo) {
  uint8_t *row = mRow.Data();
  int32_t used = (mW + 7) / 8;
  memset(row, 0xFF, size_t(used));
  memset(row + used, 0, size_t(mRowBytes - used));
  // Black spans run from an even entry to the next (an open one to the
  // width); the entries never decrease and lie in 0..width.
  for (int32_t i = 0; i < mCurN; i += 2) Dec_Black_Span(row, mCur[i], i + 1 < mCurN ? mCur[i + 1] : mW);
  if (mOpt.mPhotometric == 0)
    for (int32_t i = 0; i < used; ++i) row[i] = uint8_t(~row[i]);
  return mRowFn(row, mCtx, aRowNo, mRowBytes);
}

int32_t CcittDec::Deliver_White(int32_t aFrom, int32_t aTo) {
  if (mOpt.mStopAtPageEnd) return 0;
  mCurN = 0;
  for (int32_t r = aFrom; r < aTo; ++r) {
    int32_t res = Deliver(r);
    if (res < 0) return res;
  }
  return 0;
}

// One row of runs. With aStopAtEol an EOL inside the row ends it there
// (and stays for the next row), as do more changes than a row can hold;
// otherwise EOLs are passed over.
int32_t CcittDec::Row_1d(bool aStopAtEol) {
  const uint16_t *tbl[2] = {Ccitt_Run_Table(Ccitt_White), Ccitt_Run_Table(Ccitt_Black)};
  mCurN = 0;
  int32_t pos = 0, colour = Ccitt_White;
  int64_t run = 0;
  while (pos < mW) {
    if (mBits.Overrun()) return ImgErr_Read;
    if (aStopAtEol && mBits.Peek(11) == 0) break;
    int32_t v = Dec_Code(mBits, tbl[colour]);
    if (mBits.Overrun()) return ImgErr_Read;
    if (v < 0 || v == Ccitt_Eol_Run) continue;
    run += v;
    if (v >= 64) continue;
    pos = run > mW - pos ? mW : pos + int32_t(run);
    run = 0;
    if (!Push(pos)) return aStopAtEol ? 0 : ImgErr_Invalid;
    colour ^= 1;
  }
  return 0;
}

// One two-dimensional row against the reference line. With aStopAtEol
// (T.4, whose rows each follow an EOL) an EOL or a code that does not
// exist ends the row where it stands, and the caller finds the next EOL;
// in T.6 such a code is an error.
int32_t CcittDec::Row_2d(bool aStopAtEol) {
  const uint8_t *modes = Ccitt_Mode_Table();
  const uint16_t *tbl[2] = {Ccitt_Run_Table(Ccitt_White), Ccitt_Run_Table(Ccitt_Black)};
  const int32_t *r = mRef;
  mCurN = 0;
  int32_t a0 = -1, colour = 0, bi = 0;
  while (a0 < mW) {
    while (r[bi] <= a0) bi += 2;
    if (aStopAtEol && mBits.At_Eol()) break;
    uint8_t e = modes[mBits.Peek(Ccitt_Mode_Peek)];
    int len = e >> 4;
    if (!len) return mBits.Overrun() ? ImgErr_Read : aStopAtEol ? 0 : ImgErr_Invalid;
    mBits.Skip(len);
    if (mBits.Overrun()) return ImgErr_Read;
    int32_t base = a0 < 0 ? 0 : a0;
    switch (e & 15) {
      case Ccitt_Pass:
        a0 = r[bi + 1];
        bi += 2;
        continue;
      case Ccitt_Horiz: {
        int32_t r1 = Dec_Run(mBits, tbl[colour], mW - base);
        if (r1 < 0) return mBits.Overrun() ? ImgErr_Read : aStopAtEol ? 0 : ImgErr_Invalid;
        int32_t a1 = base + r1;
        int32_t r2 = Dec_Run(mBits, tbl[colour ^ 1], mW - a1);
        if (r2 < 0) return mBits.Overrun() ? ImgErr_Read : aStopAtEol ? 0 : ImgErr_Invalid;
        if (!Push(a1) || !Push(a1 + r2)) return aStopAtEol ? 0 : ImgErr_Invalid;
        a0 = a1 + r2;
        continue;
      }
      default: {
        static const int8_t kDelta[] = {0, 1, 2, 3, -1, -2, -3};
        int32_t a1 = r[bi] + kDelta[e & 15];
        // Corrupt codes may point before a0 or past the row: held to it.
        if (a1 < base) a1 = base;
        if (a1 > mW) a1 = mW;
        if (!Push(a1)) return aStopAtEol ? 0 : ImgErr_Invalid;
        a0 = a1;
        colour ^= 1;
        if (bi > 0 && r[bi - 1] > a0) --bi;
        else ++bi;
      }
    }
  }
  return 0;
}

int32_t Dec_Check(const CcittOpts &aOpt, int32_t aRows, int32_t aFirstRow) {
  if (aRows < 0 || aFirstRow < 0 || aOpt.mWidth < 1) return ImgErr_Invalid;
  return 0;
}

}  // namespace

int32_t img_ccitt_decode_1d(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                            void *aCtx) {
  int32_t r = Dec_Check(aOpt, aRows, aFirstRow);
  if (r < 0) return r;
  CcittDec d(aIn, aOpt, aRow, aCtx);
  if ((r = d.Init()) < 0) return r;
  int32_t mode = aOpt.mCompression;
  for (int32_t i = 0; i < aRows; ++i) {
    if (mode == Ccitt_Mode_T4) {
      // A row that came out short of its EOL was damaged: its rest is
      // passed over, so the rows after it stay in their places.
      if (i > 0) d.mBits.Seek_Eol();
      // Two EOLs without a row between them are the page's RTC.
      if (d.mBits.Skip_Eols() >= 2) return d.Deliver_White(aFirstRow + i, aFirstRow + aRows);
      if (d.mBits.Overrun()) return d.Data_Ended(i, aFirstRow, aRows);
    } else if (mode != Ccitt_Mode_Mh) {
      d.mBits.Skip_Eols();
    }
    r = d.Row_1d(mode == Ccitt_Mode_T4);
    if (r == ImgErr_Read && mode == Ccitt_Mode_T4) return d.Data_Ended(i, aFirstRow, aRows);
    if (r < 0 || (r = d.Deliver(aFirstRow + i)) < 0) return r;
    if (mode == Ccitt_Mode_Mh) d.mBits.Align_Byte();
  }
  return 0;
}

int32_t img_ccitt_decode_2d(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                            void *aCtx) {
  int32_t r = Dec_Check(aOpt, aRows, aFirstRow);
  if (r < 0) return r;
  CcittDec d(aIn, aOpt, aRow, aCtx);
  if ((r = d.Init()) < 0) return r;
  for (int32_t i = 0; i < aRows; ++i) {
    if (i > 0) d.mBits.Seek_Eol();
    int32_t eols = d.mBits.Skip_Eols();
    bool oneD = d.mBits.Bit();
    // RTC: EOL + 1 six times; a second EOL right after the tag ends the page.
    if (d.mBits.Overrun()) return d.Data_Ended(i, aFirstRow, aRows);
    if (eols && oneD && d.mBits.Peek(11) == 0)
      return d.Deliver_White(aFirstRow + i, aFirstRow + aRows);
    r = oneD ? d.Row_1d(true) : d.Row_2d(true);
    if (r == ImgErr_Read) return d.Data_Ended(i, aFirstRow, aRows);
    if (r < 0 || (r = d.Deliver(aFirstRow + i)) < 0) return r;
    d.Swap_Lists();
  }
  return 0;
}

int32_t img_ccitt_decode_g4(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                            void *aCtx) {
  int32_t r = Dec_Check(aOpt, aRows, aFirstRow);
  if (r < 0) return r;
  CcittDec d(aIn, aOpt, aRow, aCtx);
  if ((r = d.Init()) < 0) return r;
  for (int32_t i = 0; i < aRows; ++i) {
    // EOFB: the page ends before the rows asked for.
    if (d.mBits.Peek(12) == 1) return aOpt.mStopAtPageEnd ? 0 : ImgErr_Read;
    // A stream of unknown height without an EOFB ends in fill bits: no
    // mode code begins with seven zero bits, so zeros to the end of the
    // data end the page.
    if (aOpt.mStopAtPageEnd && d.mBits.Peek(Ccitt_Mode_Peek) == 0) {
      while (!d.mBits.Overrun() && d.mBits.Peek(1) == 0) d.mBits.Skip(1);
      return d.mBits.Overrun() ? 0 : ImgErr_Invalid;
    }
    if ((r = d.Row_2d(false)) < 0 || (r = d.Deliver(aFirstRow + i)) < 0) return r;
    d.Swap_Lists();
  }
  return 0;
}

int32_t Ccitt_Decode(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                     void *aCtx) {
  if (aOpt.mCompression == Ccitt_Mode_G4) return img_ccitt_decode_g4(aIn, aRows, aFirstRow, aOpt, aRow, aCtx);
  if (aOpt.mCompression == Ccitt_Mode_T4_2d) return img_ccitt_decode_2d(aIn, aRows, aFirstRow, aOpt, aRow, aCtx);
  return img_ccitt_decode_1d(aIn, aRows, aFirstRow, aOpt, aRow, aCtx);
}
