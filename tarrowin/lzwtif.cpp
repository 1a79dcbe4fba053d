// TIFF strips in LZW (compression 5): codes packed from the high bit,
// widened one entry early, the table started afresh at 4094 entries.
// decode_tif hands each source row of a strip to the TIFF row routine;
// encode_tif writes the whole image as one strip.
#include <cstring>
#include <new>

#include "bytes.h"
#include "imgerr.h"
#include "lzwcode.h"

namespace {

constexpr int32_t Tif_Clear_At = 4094;

// Source rows of a strip handed to the TIFF row routine.
class TifRows : public LzwRows {
 public:
  TifRows(uint8_t *aRow, int32_t aRowLen, int32_t aFirst, int32_t aRows, void *aCtx)
      : LzwRows(aRow, aRowLen), mNext(aFirst), mLeft(aRows), mCtx(aCtx) {}

 protected:
  int32_t Deliver() override {
    int32_t r = wLzwIo.mTiffRow(mRow, mCtx, mNext++, mLen);
    if (r < 0) return r;
    return --mLeft > 0 ? 0 : 1;
  }

 private:
  int32_t mNext, mLeft;
  void *mCtx;
};

// Codes from the strip, packed from the high bit.
int32_t Tif_Decode(LzwIn &aIn, LzwDecoder &aDec, TifRows &aRows) {
  uint32_t acc = 0;
  int32_t have = 0;
  return Lzw_Decode(aDec, [&](int32_t w) {
    while (have < w) {
      int32_t b = aIn.Get();
      if (b < 0) return -1;
      acc = acc << 8 | uint32_t(b);
      have += 8;
    }
    have -= w;
    return int32_t((acc >> have) & ((1u << w) - 1));
  }, aRows);
}

// Codes packed from the high bit.
class TifCodeSink : public LzwCodeSink {
 public:
  explicit TifCodeSink(LzwOut &aOut) : mOut(aOut) {}
  void Code(int32_t aCode, int32_t aWidth) override {
    mAcc = mAcc << aWidth | uint32_t(aCode);
    mHave += aWidth;
    while (mHave >= 8) {
      mHave -= 8;
      mOut.Put(uint8_t(mAcc >> mHave));
    }
  }
  void Finish() {
    if (mHave > 0) mOut.Put(uint8_t(mAcc << (8 - mHave)));
    mHave = 0;
  }

 private:
  LzwOut &mOut;
  uint32_t mAcc = 0;
  int32_t mHave = 0;
};

// A row as TIFF stores it: packed, red before blue.
void Tif_Order_Row(uint8_t *aRow, int32_t aWidth, int32_t aBits, uint32_t aComp) {
  int32_t step = aBits == 24 ? 3 : aBits == 32 && aComp == 200 ? 4 : 0;
  for (int32_t x = 0; step && x < aWidth; ++x) {
    uint8_t *p = aRow + size_t(x) * size_t(step);
    uint8_t t = p[0];
    p[0] = p[2];
    p[2] = t;
  }
}

}  // namespace

extern "C" int32_t decode_tif(intptr_t aFd, uint8_t *aIn, int32_t aFirstRow, int32_t aRowLen, uint8_t *aWork,
                              int32_t aRows, void *aCtx) {
  if (!aIn || !aWork || aRowLen < 1 || aRows < 1 || !wLzwIo.mTiffRow) return ImgErr_Invalid;
  LzwIn in(aFd, aIn, Lzw_Tif_In);
  TifRows rows(aWork, aRowLen, aFirstRow, aRows, aCtx);
  LzwDecoder *dec = new (std::nothrow) LzwDecoder;
  if (!dec || !rows.Alloc_Spill()) {
    delete dec;
    return ImgErr_Memory;
  }
  dec->Start(8, 1);
  int32_t r = Tif_Decode(in, *dec, rows);
  delete dec;
  return r;
}

extern "C" int32_t encode_tif(const uint8_t *aHdr, intptr_t aFd, int32_t, int32_t aWidth, int32_t aHeight,
                              LzwSrcFn aSrc, void *aCtx, int32_t) {
  ByteRdr h(aHdr, aHdr ? 40 : 0);
  h.Skip(14);
  int32_t bits = h.Get_U16();
  uint32_t comp = h.Get_U32();
  if (h.Failed() || !aSrc || aWidth < 1 || aHeight < 1) return ImgErr_Invalid;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return ImgErr_Depth;
  int64_t rowBytes = (int64_t(aWidth) * bits + 31) / 32 * 4, packed = (int64_t(aWidth) * bits + 7) / 8;
  if (rowBytes > INT32_MAX - 16) return ImgErr_Invalid;
  LzwOut *out = new (std::nothrow) LzwOut(aFd);
  uint8_t *row = new (std::nothrow) uint8_t[size_t(rowBytes) + 10];
  TifCodeSink *sink = out ? new (std::nothrow) TifCodeSink(*out) : nullptr;
  LzwEncoder *enc = sink ? new (std::nothrow) LzwEncoder(sink, 8, 1, Tif_Clear_At) : nullptr;
  int32_t r = enc && row ? 0 : ImgErr_Memory;
  for (int32_t y = 0; r == 0 && y < aHeight; ++y) {
    if ((r = aSrc(aCtx, row, y, int32_t(rowBytes))) < 0) break;
    Tif_Order_Row(row, aWidth, bits, comp);
    for (int64_t i = 0; i < packed; ++i) enc->Put(row[i]);
  }
  if (r == 0) {
    enc->Finish();
    sink->Finish();
    r = out->Flush();
  }
  delete enc;
  delete sink;
  delete out;
  delete[] row;
  return r;
}
