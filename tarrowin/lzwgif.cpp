// GIF image data: decode_gif reads the LZW data sub-blocks of one image and
// hands its rows on; encode_gif and encode_gifi write a whole GIF file of
// one image. Codes are packed from the low bit, in sub-blocks of at most
// 255 bytes.
#include <cstring>
#include <new>

#include "bytes.h"
#include "imgerr.h"
#include "lzwcode.h"

namespace {

// What the plug-in takes from a DIB header with its colour table.
struct GifGeom {
  int32_t mW = 0, mH = 0, mBits = 0, mRowBytes = 0;
  uint32_t mClrUsed = 0;
  const uint8_t *mTable = nullptr;
};

bool Gif_Read_Geom(const uint8_t *aHdr, GifGeom *aG) {
  ByteRdr r(aHdr, 40);
  r.Skip(4);
  aG->mW = r.Get_I32();
  aG->mH = r.Get_I32();
  r.Skip(2);
  aG->mBits = r.Get_U16();
  r.Skip(16);
  aG->mClrUsed = r.Get_U32();
  aG->mTable = aHdr + 40;
  if (r.Failed() || aG->mW < 1 || aG->mH < 1 || (aG->mBits != 1 && aG->mBits != 4 && aG->mBits != 8)) return false;
  aG->mRowBytes = int32_t((int64_t(aG->mW) * aG->mBits + 31) / 32 * 4);
  return true;
}

// Rows in file order: top to bottom, or the four passes of interlacing.
class GifOrder {
 public:
  GifOrder(int32_t aH, bool aInterlaced) : mH(aH), mPass(aInterlaced ? 0 : 4) {}
  int32_t Next() {   // the next row, or -1 after the last
    static const int32_t kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
    if (mPass == 4) return mRow < mH ? mRow++ : -1;
    while (mPass < 4) {
      int32_t r = kStart[mPass] + kStep[mPass] * mK;
      if (r < mH) {
        ++mK;
        return r;
      }
      ++mPass;
      mK = 0;
    }
    return -1;
  }

 private:
  int32_t mH, mPass, mK = 0, mRow = 0;
};

// The data sub-blocks as one run of bytes.
class GifBlocks {
 public:
  explicit GifBlocks(LzwIn &aIn) : mIn(aIn) {}
  int32_t Byte() {
    if (mLeft == 0) {
      int32_t s = mDone ? -1 : mIn.Get();
      if (s <= 0) {
        mDone = true;
        return -1;
      }
      mLeft = s;
    }
    --mLeft;
    return mIn.Get();
  }

 private:
  LzwIn &mIn;
  int32_t mLeft = 0;
  bool mDone = false;
};

// Decoded pixels, one index a byte, gathered into rows in file order and
// handed on packed to the image's depth.
class GifRows : public LzwRows {
 public:
  GifRows(const GifGeom &aG, bool aInterlaced, LzwRowFn aRow, void *aCtx)
      : LzwRows(nullptr, aG.mW), mG(aG), mOrder(aG.mH, aInterlaced), mRowFn(aRow), mCtx(aCtx) {}
  ~GifRows() override { delete[] mBuf; }
  bool Alloc() {
    mBuf = new (std::nothrow) uint8_t[size_t(mG.mW) + size_t(mG.mRowBytes)]();
    mRow = mBuf;
    mNum = mOrder.Next();
    return mBuf && Alloc_Spill();
  }

 protected:
  int32_t Deliver() override {
    uint8_t *out = mBuf + mG.mW;
    memset(out, 0, size_t(mG.mRowBytes));
    if (mG.mBits == 8) {
      memcpy(out, mBuf, size_t(mG.mW));
    } else if (mG.mBits == 4) {
      for (int32_t x = 0; x < mG.mW; ++x) out[x >> 1] |= uint8_t((mBuf[x] & 15) << ((x & 1) ? 0 : 4));
    } else {
      for (int32_t x = 0; x < mG.mW; ++x) out[x >> 3] |= uint8_t((mBuf[x] & 1) << (7 - (x & 7)));
    }
    int32_t r = mRowFn(out, mCtx, mNum, mG.mRowBytes);
    if (r < 0) return r;
    mNum = mOrder.Next();
    return mNum < 0 ? 1 : 0;
  }

 private:
  const GifGeom &mG;
  GifOrder mOrder;
  LzwRowFn mRowFn;
  void *mCtx;
  uint8_t *mBuf = nullptr;
  int32_t mNum = 0;
};

// Codes from the sub-blocks, packed from the low bit.
int32_t Gif_Decode(GifBlocks &aBlocks, LzwDecoder &aDec, GifRows &aRows) {
  uint32_t acc = 0;
  int32_t have = 0;
  return Lzw_Decode(aDec, [&](int32_t w) {
    while (have < w) {
      int32_t b = aBlocks.Byte();
      if (b < 0) return -1;
      acc |= uint32_t(b) << have;
      have += 8;
    }
    int32_t code = int32_t(acc & ((1u << w) - 1));
    acc >>= w;
    have -= w;
    return code;
  }, aRows);
}

// Codes packed from the low bit into sub-blocks.
class GifBlockSink : public LzwCodeSink {
 public:
  explicit GifBlockSink(LzwOut &aOut) : mOut(aOut) {}
  void Code(int32_t aCode, int32_t aWidth) override {
    mAcc |= uint32_t(aCode) << mHave;
    mHave += aWidth;
    while (mHave >= 8) {
      Byte(uint8_t(mAcc));
      mAcc >>= 8;
      mHave -= 8;
    }
  }
  void Finish() {
    if (mHave > 0) Byte(uint8_t(mAcc));
    mHave = 0;
    Flush_Block();
    mOut.Put(0);
  }

 private:
  void Byte(uint8_t b) {
    mBlock[mLen++] = b;
    if (mLen == 255) Flush_Block();
  }
  void Flush_Block() {
    if (!mLen) return;
    mOut.Put(uint8_t(mLen));
    mOut.Put(mBlock, mLen);
    mLen = 0;
  }
  LzwOut &mOut;
  uint32_t mAcc = 0;
  int32_t mHave = 0, mLen = 0;
  uint8_t mBlock[255];
};

void Gif_Write_Head(LzwOut &aOut, const GifGeom &aG, bool aInterlaced) {
  int32_t s = aG.mBits - 1;   // the size field: 2^(s+1) entries
  aOut.Put(reinterpret_cast<const uint8_t *>("GIF89a"), 6);
  aOut.Put_Le16(uint32_t(aG.mW));
  aOut.Put_Le16(uint32_t(aG.mH));
  aOut.Put(uint8_t(0x80 | s << 4 | s));
  aOut.Put(0);
  aOut.Put(0);
  for (int32_t i = 0; i < (1 << aG.mBits); ++i) {
    const uint8_t *e = aG.mTable + 4 * i;
    aOut.Put(e[2]);
    aOut.Put(e[1]);
    aOut.Put(e[0]);
  }
  if (aG.mClrUsed & 0x1000) {
    const uint8_t gce[8] = {0x21, 0xF9, 4, 1, 0, 0, uint8_t(aG.mClrUsed), 0};
    aOut.Put(gce, 8);
  }
  aOut.Put(0x2C);
  aOut.Put_Le16(0);
  aOut.Put_Le16(0);
  aOut.Put_Le16(uint32_t(aG.mW));
  aOut.Put_Le16(uint32_t(aG.mH));
  // The size field without a local table: the depth for readers that take
  // it from the image (others ignore it).
  aOut.Put(uint8_t((aInterlaced ? 0x40 : 0) | s));
}

int32_t Gif_Encode(intptr_t aFd, const uint8_t *aHdr, LzwSrcFn aSrc, void *aCtx, bool aInterlaced) {
  GifGeom g;
  if (!aHdr || !Gif_Read_Geom(aHdr, &g)) {
    ByteRdr r(aHdr, aHdr ? 40 : 0);
    r.Skip(14);
    return r.Get_U16() == 24 ? ImgErr_Depth : ImgErr_Invalid;
  }
  if (g.mW > 0xFFFF || g.mH > 0xFFFF) return ImgErr_Invalid;
  int32_t minBits = g.mBits < 2 ? 2 : g.mBits;
  LzwOut *out = new (std::nothrow) LzwOut(aFd);
  uint8_t *row = new (std::nothrow) uint8_t[size_t(g.mRowBytes) + 10];
  GifBlockSink *sink = out ? new (std::nothrow) GifBlockSink(*out) : nullptr;
  LzwEncoder *enc = sink ? new (std::nothrow) LzwEncoder(sink, minBits, 0, Lzw_Table) : nullptr;
  int32_t r = enc && row ? 0 : ImgErr_Memory;
  if (r == 0) {
    Gif_Write_Head(*out, g, aInterlaced);
    out->Put(uint8_t(minBits));
  }
  GifOrder order(g.mH, aInterlaced);
  for (int32_t y = order.Next(); r == 0 && y >= 0; y = order.Next()) {
    if ((r = aSrc(aCtx, row, y, g.mRowBytes)) < 0) break;
    for (int32_t x = 0; x < g.mW; ++x) {
      int32_t v = g.mBits == 8 ? row[x] : g.mBits == 4 ? (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15
                                                     : (row[x >> 3] >> (7 - (x & 7))) & 1;
      enc->Put(uint8_t(v));
    }
  }
  if (r == 0) {
    enc->Finish();
    sink->Finish();
    out->Put(0x3B);
    r = out->Flush();
  }
  delete enc;
  delete sink;
  delete out;
  delete[] row;
  return r;
}

}  // namespace

extern "C" int32_t decode_gif(intptr_t aFd, uint8_t *aWork, const uint8_t *aHdr, LzwRowFn aRow, void *aCtx,
                              int32_t aCode) {
  GifGeom g;
  if (!aWork || !aHdr || !aRow || !Gif_Read_Geom(aHdr, &g)) return ImgErr_Invalid;
  int32_t minBits = (aCode >> 8) & 0xFF;
  if (minBits < 1 || minBits > 8) return ImgErr_Invalid;
  LzwIn in(aFd, aWork, Lzw_Gif_Work);
  GifBlocks blocks(in);
  GifRows rows(g, (aCode & 0x40) != 0, aRow, aCtx);
  LzwDecoder *dec = new (std::nothrow) LzwDecoder;
  if (!dec || !rows.Alloc()) {
    delete dec;
    return ImgErr_Memory;
  }
  dec->Start(minBits, 0);
  int32_t r = Gif_Decode(blocks, *dec, rows);
  delete dec;
  return r;
}

extern "C" int32_t encode_gif(intptr_t aFd, const uint8_t *aHdr, LzwSrcFn aSrc, void *aCtx) {
  return Gif_Encode(aFd, aHdr, aSrc, aCtx, false);
}

extern "C" int32_t encode_gifi(intptr_t aFd, const uint8_t *aHdr, LzwSrcFn aSrc, void *aCtx) {
  return Gif_Encode(aFd, aHdr, aSrc, aCtx, true);
}
