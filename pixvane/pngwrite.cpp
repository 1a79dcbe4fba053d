// PNG writing through zlib's deflate. Chunk layout, CRC and colour order are
// the writer's own; the compressor allocates through the OS layer so that a
// refused allocation shows up as an error and never as a half-written file
// reported as written.
//
// Rows are converted straight from the row source's buffer into a batch of
// at most kBatch bytes (or one row, when a row is longer), small enough to
// stay in the cache, that goes to the compressor in one call: without a
// flush, deflate's output does not depend on how its input is cut, so the
// IDAT bytes are those of feeding it row by row.
#include "pngwrite.h"

#include <zlib.h>

#include <cstring>
#include <new>

#include "bytes.h"
#include "os.h"

namespace {

constexpr size_t kIdatSize = 8192;
constexpr size_t kBatch = 32 * 1024;

// Eight tables: eight bytes are folded into the register per step.
uint32_t gCrcTable[8][256];
bool gCrcReady = false;

void Png_Crc_Init() {
  for (uint32_t n = 0; n < 256; n++) {
    uint32_t c = n;
    for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    gCrcTable[0][n] = c;
  }
  for (uint32_t n = 0; n < 256; n++)
    for (int t = 1; t < 8; t++)
      gCrcTable[t][n] = (gCrcTable[t - 1][n] >> 8) ^ gCrcTable[0][gCrcTable[t - 1][n] & 0xFF];
  gCrcReady = true;
}

bool img_png_chunk(ImgSink *aOut, const char *aType, const uint8_t *aData, size_t aLen) {
  uint8_t type[4];
  memcpy(type, aType, 4);
  uint32_t crc = img_png_crc(0xFFFFFFFFu, type, 4);
  crc = img_png_crc(crc, aData, aLen) ^ 0xFFFFFFFFu;
  return aOut->Put_BE32(uint32_t(aLen)) && aOut->Put(type, 4) && aOut->Put(aData, aLen) &&
         aOut->Put_BE32(crc);
}

voidpf img_png_zalloc(voidpf, uInt aItems, uInt aSize) {
  size_t n = size_t(aItems) * aSize;
  if (aSize && n / aSize != aItems) return Z_NULL;
  return Os_Heap_Alloc(n, true);
}

void img_png_zfree(voidpf, voidpf aPtr) { Os_Heap_Free(aPtr); }

struct PngWriteState {
  uint8_t mType, mDepth, mChannels;
  size_t mRowBytes;           // PNG row without its filter byte
  ImgBuf mZBuf, mBatch, mCaller;
  size_t mBatchCap, mBatchLen;
  z_stream mZ;
  bool mZOpen = false;
  ImgSink *mOut;
  ~PngWriteState() {
    if (mZOpen) deflateEnd(&mZ);
  }
};

int32_t Png_Drain(PngWriteState &s, bool aAll) {
  size_t have = kIdatSize - s.mZ.avail_out;
  if (have == 0 || (!aAll && have < kIdatSize)) return 0;
  if (!img_png_chunk(s.mOut, "IDAT", s.mZBuf.Data(), have)) return ImgErr_Write;
  s.mZ.next_out = s.mZBuf.Data();
  s.mZ.avail_out = kIdatSize;
  return 0;
}

int32_t Png_Compress(PngWriteState &s, uint8_t *aData, size_t aLen, int aFlush) {
  s.mZ.next_in = aData;
  s.mZ.avail_in = uInt(aLen);
  for (;;) {
    int zr = deflate(&s.mZ, aFlush);
    if (zr != Z_OK && zr != Z_STREAM_END && zr != Z_BUF_ERROR) return ImgErr_Write;
    int32_t rc = Png_Drain(s, false);
    if (rc < 0) return rc;
    if (aFlush == Z_FINISH) {
      if (zr == Z_STREAM_END) return Png_Drain(s, true);
      if (zr == Z_BUF_ERROR && s.mZ.avail_out) return ImgErr_Write;   // no progress possible
      continue;
    }
    if (s.mZ.avail_in == 0) return 0;
    if (zr == Z_BUF_ERROR && s.mZ.avail_out) return ImgErr_Write;
  }
}

// Blue-green-red(-alpha) pixels to red-green-blue(-alpha), or the packed
// indices as they are.
void Png_Convert_Row(const PngWriteState &s, const uint8_t *aIn, uint8_t *aOut, size_t aW) {
  if (s.mType == 2) {
    for (size_t x = 0; x < aW; x++, aIn += 3, aOut += 3) {
      uint8_t b = aIn[0], g = aIn[1], r = aIn[2];
      aOut[0] = r;
      aOut[1] = g;
      aOut[2] = b;
    }
  } else if (s.mType == 6) {
    for (size_t x = 0; x < aW; x++, aIn += 4, aOut += 4) {
      uint8_t b = aIn[0], g = aIn[1], r = aIn[2], a = aIn[3];
      aOut[0] = r;
      aOut[1] = g;
      aOut[2] = b;
      aOut[3] = a;
    }
  } else {
    memcpy(aOut, aIn, s.mRowBytes);
  }
}

// The rows gathered so far to the compressor.
int32_t Png_Flush_Batch(PngWriteState &s) {
  if (!s.mBatchLen) return 0;
  int32_t rc = Png_Compress(s, s.mBatch.Data(), s.mBatchLen, Z_NO_FLUSH);
  s.mBatchLen = 0;
  return rc;
}

int32_t Png_Write_Head(PngWriteState &s, const ImgHeader *aHdr) {
  static const uint8_t kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  uint8_t ihdr[13];
  uint32_t w = uint32_t(aHdr->mWidth), h = uint32_t(aHdr->mHeight);
  for (int i = 0; i < 4; i++) {
    ihdr[i] = uint8_t(w >> (24 - 8 * i));
    ihdr[4 + i] = uint8_t(h >> (24 - 8 * i));
  }
  ihdr[8] = s.mDepth;
  ihdr[9] = s.mType;
  ihdr[10] = ihdr[11] = ihdr[12] = 0;
  if (!s.mOut->Put(kSig, 8) || !img_png_chunk(s.mOut, "IHDR", ihdr, 13)) return ImgErr_Write;
  if (s.mType == 3) {
    int n = 1 << s.mDepth;
    uint8_t plte[768];
    for (int i = 0; i < n; i++) {
      plte[3 * i] = aHdr->mPal[i][2];
      plte[3 * i + 1] = aHdr->mPal[i][1];
      plte[3 * i + 2] = aHdr->mPal[i][0];
    }
    if (!img_png_chunk(s.mOut, "PLTE", plte, size_t(3 * n))) return ImgErr_Write;
  }
  return 0;
}

int32_t Png_Write(PngWriteState &s, const ImgHeader *aHdr, ImgSrcFn aSrc, void *aCtx) {
  int bits = aHdr->mBits;
  s.mType = bits == 24 ? 2 : bits == 32 ? 6 : 3;
  s.mDepth = bits >= 24 ? 8 : uint8_t(bits);
  s.mChannels = bits == 24 ? 3 : bits == 32 ? 4 : 1;
  s.mRowBytes = (size_t(aHdr->mWidth) * s.mChannels * s.mDepth + 7) / 8;
  size_t callerBytes = Img_Row_Bytes(aHdr->mWidth, bits);
  s.mBatchCap = s.mRowBytes + 1 > kBatch ? s.mRowBytes + 1 : kBatch;
  s.mBatchLen = 0;
  if (!callerBytes || !s.mZBuf.Alloc(kIdatSize) || !s.mBatch.Alloc(s.mBatchCap) ||
      !s.mCaller.Alloc(callerBytes + 100, true))
    return ImgErr_Memory;
  int32_t rc = Png_Write_Head(s, aHdr);
  if (rc < 0) return rc;
  memset(&s.mZ, 0, sizeof s.mZ);
  s.mZ.zalloc = img_png_zalloc;
  s.mZ.zfree = img_png_zfree;
  int strategy = s.mType == 2 || s.mType == 6 ? Z_FILTERED : Z_DEFAULT_STRATEGY;
  int zr = deflateInit2(&s.mZ, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, strategy);
  if (zr == Z_MEM_ERROR) return ImgErr_Memory;
  if (zr != Z_OK) return ImgErr_Write;
  s.mZOpen = true;
  s.mZ.next_out = s.mZBuf.Data();
  s.mZ.avail_out = kIdatSize;
  for (int32_t y = 0; y < aHdr->mHeight; y++) {
    rc = aSrc(aCtx, s.mCaller.Data(), y, int32_t(callerBytes));
    if (rc < 0) {   // the IDAT chunks that rows before it filled still go out
      Png_Flush_Batch(s);
      return rc;
    }
    if (s.mBatchLen + s.mRowBytes + 1 > s.mBatchCap && (rc = Png_Flush_Batch(s)) < 0) return rc;
    uint8_t *row = s.mBatch.Data() + s.mBatchLen;
    row[0] = 0;   // filter type None
    Png_Convert_Row(s, s.mCaller.Data(), row + 1, size_t(aHdr->mWidth));
    s.mBatchLen += s.mRowBytes + 1;
  }
  rc = Png_Flush_Batch(s);
  if (rc < 0) return rc;
  rc = Png_Compress(s, nullptr, 0, Z_FINISH);
  if (rc < 0) return rc;
  return img_png_chunk(s.mOut, "IEND", nullptr, 0) && s.mOut->Flush() ? 0 : ImgErr_Write;
}

}  // namespace

uint32_t img_png_crc(uint32_t aCrc, const uint8_t *aData, size_t aLen) {
  if (!gCrcReady) Png_Crc_Init();
  const uint32_t(*t)[256] = gCrcTable;
  size_t i = 0;
  for (; i + 8 <= aLen; i += 8) {
    const uint8_t *p = aData + i;
    uint32_t lo = aCrc ^ Bytes_Get_U32(p, Byte_Little);
    aCrc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
           t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; i < aLen; i++) aCrc = t[0][(aCrc ^ aData[i]) & 0xFF] ^ (aCrc >> 8);
  return aCrc;
}

int32_t Png_Write_Mem(const ImgHeader *aHdr, ImgSrcFn aSrc, void *aCtx, ImgSink *aOut) {
  int bits = aHdr->mBits;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return ImgErr_Depth;
  if (aHdr->mWidth < 1 || aHdr->mHeight < 1) return ImgErr_Invalid;
  PngWriteState *s = static_cast<PngWriteState *>(Os_Heap_Alloc(sizeof(PngWriteState), true));
  if (!s) return ImgErr_Memory;
  new (s) PngWriteState();
  s->mOut = aOut;
  int32_t rc = Png_Write(*s, aHdr, aSrc, aCtx);
  s->~PngWriteState();
  Os_Heap_Free(s);
  return rc < 0 ? rc : 0;
}
