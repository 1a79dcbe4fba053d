// The encoders' sink: output handed on in pieces equals output held whole,
// and a refused piece ends the write with the write error.
#include <gtest/gtest.h>

#include <vector>

#include "jpegenc.h"
#include "pngwrite.h"

namespace {

struct Imgcodec_Collect {
  std::vector<uint8_t> mBytes;
  size_t mPieces = 0;
  size_t mRefuseAt = SIZE_MAX;   // the piece that fails, as a full disk
  static bool Fn(void *aCtx, const uint8_t *aData, size_t aLen) {
    Imgcodec_Collect *c = static_cast<Imgcodec_Collect *>(aCtx);
    if (c->mPieces++ == c->mRefuseAt) return false;
    c->mBytes.insert(c->mBytes.end(), aData, aData + aLen);
    return true;
  }
};

typedef int32_t (*WriteFn)(const ImgHeader *, ImgSrcFn, void *, ImgSink *);

TEST(ImgSink, PiecesMatchTheWholeAndARefusalIsAnError) {
  ImgDib d;
  d.mHdr.mWidth = 301;
  d.mHdr.mHeight = 207;
  d.mHdr.mBits = 24;
  d.mRowBytes = Img_Row_Bytes(301, 24);
  d.mPix.Alloc(d.mRowBytes * 207);
  uint32_t s = 9;
  for (size_t i = 0; i < d.mPix.Size(); i++) d.mPix.Data()[i] = uint8_t((s = s * 1103515245u + 12345u) >> 24);
  img_jpeg_set_quality(90);
  const WriteFn writers[] = {Png_Write_Mem, Jpg_Write_Mem};
  for (WriteFn w : writers) {
    ImgSink whole;
    ASSERT_EQ(0, w(&d.mHdr, Img_Dib_Source, &d, &whole));
    Imgcodec_Collect c;
    ImgSink pieces;
    pieces.Set_Flush(Imgcodec_Collect::Fn, &c, 20000);
    ASSERT_EQ(0, w(&d.mHdr, Img_Dib_Source, &d, &pieces));
    EXPECT_EQ(std::vector<uint8_t>(whole.Data(), whole.Data() + whole.Size()), c.mBytes);
    EXPECT_GT(c.mPieces, 2u);
    for (size_t at : {size_t(0), size_t(1), c.mPieces - 1}) {
      Imgcodec_Collect bad;
      bad.mRefuseAt = at;
      ImgSink refused;
      refused.Set_Flush(Imgcodec_Collect::Fn, &bad, 20000);
      EXPECT_EQ(ImgErr_Write, w(&d.mHdr, Img_Dib_Source, &d, &refused)) << at;
    }
  }
}

}  // namespace
