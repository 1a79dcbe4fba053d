// PNG writing through zlib's deflate. Chunk layout, CRC and colour order are
// the writer's own; the compressor allocates through the OS layer so that a
// refused allocation shows up as an error and never as a half-written file
// reported as written.
//
// The row source writes each row straight into a batch of at most kBatch
// bytes (or one row, when a row is longer), small enough to stay in the
// cache, where its pixels are put in PNG order in place; the batch goes to
// the compressor in one call: without a flush, deflate's output does not
// depend on how its input is cut, so the IDAT bytes are those of feeding it
// row by row. The source's row may be longer than the PNG row (bitmap rows
// are padded); the padding lands where the next row's filter byte goes.
//
// The compressor writes the bare DEFLATE stream; the writer puts the zlib
// header before it and the Adler-32 of the rows after it, as the
// compressor's own wrapper would (the same bytes), with the vector
// checksum while the batch is still in the cache.
#include "pngwrite.h"

#include <zlib.h>

#include <cstring>
#include <new>

#include "jpegsimd.h"
#include "os.h"

namespace {

constexpr size_t kIdatSize = 8192;
constexpr size_t kBatch = 32 * 1024;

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
  size_t mCallerBytes;        // the source's row, padding included
  ImgBuf mZBuf, mBatch;
  size_t mBatchCap, mBatchLen;
  uint32_t mAdler;            // of the rows compressed so far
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

// Bytes of the zlib wrapper into the IDAT data, as the compressor's output.
int32_t Png_Put_Z(PngWriteState &s, const uint8_t *aData, size_t aLen) {
  for (size_t i = 0; i < aLen; i++) {
    if (!s.mZ.avail_out) {
      int32_t rc = Png_Drain(s, false);
      if (rc < 0) return rc;
    }
    *s.mZ.next_out++ = aData[i];
    s.mZ.avail_out--;
  }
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
      if (zr == Z_STREAM_END) {
        const uint8_t tail[4] = {uint8_t(s.mAdler >> 24), uint8_t(s.mAdler >> 16), uint8_t(s.mAdler >> 8),
                                 uint8_t(s.mAdler)};
        int32_t rc2 = Png_Put_Z(s, tail, 4);
        return rc2 < 0 ? rc2 : Png_Drain(s, true);
      }
      if (zr == Z_BUF_ERROR && s.mZ.avail_out) return ImgErr_Write;   // no progress possible
      continue;
    }
    if (s.mZ.avail_in == 0) return 0;
    if (zr == Z_BUF_ERROR && s.mZ.avail_out) return ImgErr_Write;
  }
}

// A row the source wrote in place into the batch: blue-green-red(-alpha)
// pixels become red-green-blue(-alpha); packed indices stay as they are.
void Png_Convert_Row(const PngWriteState &s, uint8_t *aRow, size_t aW) {
  if (s.mType == 2 || s.mType == 6) Jpg_Kernels().mSwapRow(aRow, aRow, aW, s.mChannels);
}

// The rows gathered so far to the compressor.
int32_t Png_Flush_Batch(PngWriteState &s) {
  if (!s.mBatchLen) return 0;
  s.mAdler = Jpg_Kernels().mAdler(s.mAdler, s.mBatch.Data(), s.mBatchLen);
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
  s.mCallerBytes = Img_Row_Bytes(aHdr->mWidth, bits);
  // Room for the filter byte, the source's whole row and the slack a row
  // buffer always had beyond it.
  size_t rowRoom = 1 + s.mCallerBytes + 100;
  s.mBatchCap = rowRoom > kBatch ? rowRoom : kBatch;
  s.mBatchLen = 0;
  if (!s.mCallerBytes || !s.mZBuf.Alloc(kIdatSize) || !s.mBatch.Alloc(s.mBatchCap, true)) return ImgErr_Memory;
  int32_t rc = Png_Write_Head(s, aHdr);
  if (rc < 0) return rc;
  memset(&s.mZ, 0, sizeof s.mZ);
  s.mZ.zalloc = img_png_zalloc;
  s.mZ.zfree = img_png_zfree;
  int strategy = s.mType == 2 || s.mType == 6 ? Z_FILTERED : Z_DEFAULT_STRATEGY;
  int zr = deflateInit2(&s.mZ, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, strategy);
  if (zr == Z_MEM_ERROR) return ImgErr_Memory;
  if (zr != Z_OK) return ImgErr_Write;
  s.mZOpen = true;
  // The zlib header: deflate with a 32 KB window (0x78), the default level's
  // flag (2) and the check bits that make the pair a multiple of 31.
  uint8_t *z = s.mZBuf.Data();
  z[0] = 0x78;
  z[1] = 2 << 6;
  z[1] = uint8_t(z[1] + 31 - (z[0] * 256 + z[1]) % 31);
  s.mZ.next_out = z + 2;
  s.mZ.avail_out = kIdatSize - 2;
  s.mAdler = 1;
  for (int32_t y = 0; y < aHdr->mHeight; y++) {
    if (s.mBatchLen + rowRoom > s.mBatchCap && (rc = Png_Flush_Batch(s)) < 0) return rc;
    uint8_t *row = s.mBatch.Data() + s.mBatchLen;
    rc = aSrc(aCtx, row + 1, y, int32_t(s.mCallerBytes));
    if (rc < 0) {   // the IDAT chunks that rows before it filled still go out
      Png_Flush_Batch(s);
      return rc;
    }
    row[0] = 0;   // filter type None
    Png_Convert_Row(s, row + 1, size_t(aHdr->mWidth));
    s.mBatchLen += s.mRowBytes + 1;
  }
  rc = Png_Flush_Batch(s);
  if (rc < 0) return rc;
  rc = Png_Compress(s, nullptr, 0, Z_FINISH);
  if (rc < 0) return rc;
  return img_png_chunk(s.mOut, "IEND", nullptr, 0) && s.mOut->Flush() ? 0 : ImgErr_Write;
}

}  // namespace

// The kernels give the checksum itself; the chunk writer carries the
// register, which is its inverse.
uint32_t img_png_crc(uint32_t aCrc, const uint8_t *aData, size_t aLen) {
  return ~Jpg_Kernels().mCrc(~aCrc, aData, aLen);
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
