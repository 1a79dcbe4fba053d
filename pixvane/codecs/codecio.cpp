// The JPEG and PNG bridges between the stream protocols and the memory codecs.
#include "codecio.h"

#include <cstring>

#include "bytes.h"
#include "imghdl.h"
#include "jpegdec.h"
#include "jpegenc.h"
#include "pngread.h"
#include "pngwrite.h"

namespace {

// Encoder output goes to the descriptor in pieces of about this size.
constexpr size_t Flush_Bytes = 20000;
constexpr int32_t Read_Chunk = 1 << 20;

// The stream from the descriptor's position to its end, in one block.
int32_t Codec_Read_Rest(ImgFd aFd, const ImgLimits &aLim, ImgBuf *aOut) {
  int64_t here = img_seek(aFd, 0, 1), end = Img_Stream_Length(aFd);
  if (here < 0 || end < here) return ImgErr_Open;
  uint64_t len = uint64_t(end - here);
  if (len == 0) return ImgErr_Read;
  if (len > aLim.mMaxBytes || len > SIZE_MAX) return ImgErr_Memory;
  if (!aOut->Alloc(size_t(len))) return ImgErr_Memory;
  for (size_t got = 0; got < len;) {
    size_t want = len - got < size_t(Read_Chunk) ? len - got : size_t(Read_Chunk);
    int32_t n = img_read(aFd, aOut->Data() + got, int32_t(want));
    if (n <= 0) return ImgErr_Read;
    got += size_t(n);
  }
  return 0;
}

// The handle side's callbacks with their context, as the codecs call them.
// The header block lives as long as the decode: the header callback may
// keep its address for the rows.
struct Bridge {
  ImgRowFn mRow;
  void *mCtx;
  ImgDibHdrFn mHdr;
  uint8_t mBlock[Dib_Hdr_Block];
};

int32_t Codec_Bridge_Hdr(const ImgHeader *aHdr, void *aCtx) {
  Bridge *b = static_cast<Bridge *>(aCtx);
  Img_Header_To_Dib(*aHdr, b->mBlock);
  return b->mHdr(b->mBlock, b->mCtx);
}

int32_t Codec_Bridge_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  const Bridge *b = static_cast<const Bridge *>(aCtx);
  return b->mRow(aRow, b->mCtx, aRowNo, aBytes);
}

int32_t Codec_Read_With(ImgDecodeFn aDec, int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  ImgBuf in;
  int32_t r = Codec_Read_Rest(aFd, lim, &in);
  if (r < 0) return r;
  Bridge b{aRow, aCtx, aHdr, {}};
  r = aDec(in.Data(), in.Size(), Codec_Bridge_Row, &b, Codec_Bridge_Hdr, &lim);
  return r < 0 ? r : 0;
}

typedef int32_t (*ImgEncodeFn)(const ImgHeader *aHdr, ImgSrcFn aSrc, void *aCtx, ImgSink *aOut);

int32_t Codec_Write_With(ImgEncodeFn aEnc, ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  ImgHeader h;
  Img_Header_From_Dib(aHdr, &h);
  ImgSink sink;
  sink.Set_Flush(Codec_Flush_Fd, &aFd, Flush_Bytes);
  return aEnc(&h, aSrc, aCtx, &sink);
}

}  // namespace

bool Codec_Flush_Fd(void *aCtx, const uint8_t *aData, size_t aLen) {
  ImgFd fd = *static_cast<ImgFd *>(aCtx);
  for (size_t done = 0; done < aLen;) {
    size_t n = aLen - done < size_t(Read_Chunk) ? aLen - done : size_t(Read_Chunk);
    if (Img_Write_All(fd, aData + done, int32_t(n)) < 0) return false;
    done += n;
  }
  return true;
}

void Img_Header_From_Dib(const uint8_t *aHdr, ImgHeader *aOut) {
  DibHdr d;
  DibHdr_Read(aHdr, &d);
  *aOut = ImgHeader();
  aOut->mWidth = d.mWidth;
  aOut->mHeight = d.mHeight;
  aOut->mBits = d.mBits;
  aOut->mXRes = d.mXRes;
  aOut->mYRes = d.mYRes;
  int32_t table = Img_Table_Size(d.mBits);
  aOut->mPalCount = table / 4;
  if (table) memcpy(aOut->mPal, aHdr + Dib_Hdr_Size, size_t(table));
}

void Img_Header_To_Dib(const ImgHeader &aHdr, uint8_t *aOut) {
  memset(aOut, 0, Dib_Hdr_Block);
  DibHdr d;
  d.mWidth = aHdr.mWidth;
  d.mHeight = aHdr.mHeight;
  d.mBits = uint16_t(aHdr.mBits);
  d.mXRes = aHdr.mXRes;
  d.mYRes = aHdr.mYRes;
  size_t px = 0;
  if (Img_Pixel_Bytes(aHdr.mWidth, aHdr.mHeight, aHdr.mBits, &px) && px <= UINT32_MAX) d.mSizeImage = uint32_t(px);
  DibHdr_Write(d, aOut);
  int32_t n = aHdr.mPalCount < 0 ? 0 : aHdr.mPalCount > 256 ? 256 : aHdr.mPalCount;
  int32_t room = Img_Table_Size(aHdr.mBits) / 4;
  if (n > room) n = room;
  memcpy(aOut + Dib_Hdr_Size, aHdr.mPal, size_t(n) * 4);
}

bool Jpg_Detect_Fd(const uint8_t *aFirst, ImgFd, int64_t) { return img_jpeg_detect(aFirst, Img_Detect_Bytes); }
bool Png_Detect_Fd(const uint8_t *aFirst, ImgFd, int64_t) { return img_detect_png(aFirst, Img_Detect_Bytes); }

int32_t img_jpeg_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  return Codec_Read_With(Jpg_Read_Mem, aStart, aRow, aCtx, aHdr, aFd);
}

int32_t img_read_png(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  return Codec_Read_With(Png_Read_Mem, aStart, aRow, aCtx, aHdr, aFd);
}

int32_t img_jpeg_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Codec_Write_With(Jpg_Write_Mem, aFd, aHdr, aSrc, aCtx);
}

int32_t img_write_png(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Codec_Write_With(Png_Write_Mem, aFd, aHdr, aSrc, aCtx);
}

int32_t img_jpeg_orientation(ImgFd aFd) {
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  ImgBuf in;
  int32_t r = Codec_Read_Rest(aFd, lim, &in);
  return r < 0 ? r : Jpg_Orientation_Mem(in.Data(), in.Size());
}
