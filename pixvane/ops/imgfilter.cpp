// Sharpening, smoothing and 3x3 convolution in bands.
//
// A band is as many rows as 61440 bytes hold, less three, and at least one
// row however wide the image. Rows above the top of the image are the top
// row again.
#include "imgfilter.h"

#include <cstring>

#include "imgcodec.h"
#include "imgdec.h"
#include "imgdepth.h"
#include "imgnewdib.h"
#include "imgrow.h"

namespace {

constexpr int32_t Flt_Band_Bytes = 61440;

int32_t Flt_Band_Rows(int32_t aRowBytes, int32_t aHeight) {
  int32_t b = Flt_Band_Bytes / aRowBytes - 3;
  if (b < 1) b = 1;
  return b < aHeight ? b : aHeight;
}

// A block of aRows rows of aRowBytes, with the spare bytes the row
// primitives may touch.
struct FltBand {
  ImgBuf mBuf;
  int32_t mRowBytes = 0;
  bool Alloc(int32_t aRows, int32_t aRowBytes) {
    mRowBytes = aRowBytes;
    return mBuf.Alloc(size_t(aRows) * size_t(aRowBytes) + 10, true);
  }
  uint8_t *Row(int32_t k) const { return mBuf.Data() + size_t(k) * size_t(mRowBytes); }
};

// DIB row aRow, or the top row for a row above the image.
void Flt_Load_Row(const uint8_t *aPix, uint8_t *aOut, int32_t aRow, int32_t aHeight, int32_t aRowBytes) {
  img_get_row(aPix, aOut, aRow < aHeight ? aRow : aHeight - 1, aRowBytes);
}

void Flt_Blur(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight, int32_t aBits) {
  if (aBits == 4) img_blur_4(aBlk, aStride, aRows, aWeight);
  else if (aBits == 8) img_blur_8(aBlk, aStride, aRows, aWeight);
  else img_blur_24(aBlk, aStride, aRows, aWeight);
}

// Stores rows 0..aCount-1 of aFrom as DIB rows aFirst on: 0 or a stop.
int32_t Flt_Store(const FltBand &aFrom, int32_t aFromRow, uint8_t *aPix, int32_t aFirst, int32_t aCount,
                  int32_t aHeight) {
  for (int32_t k = 0; k < aCount; ++k) {
    int32_t s = img_put_row(aFrom.Row(aFromRow + k), aPix, aFirst + k, aFrom.mRowBytes, aHeight);
    if (s < 0) return s;
  }
  return 0;
}

const int8_t kKernels[10][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          {0, 1, 0, 1, -4, 1, 0, 1, 0},
    {-1, -1, -1, -1, 8, -1, -1, -1, -1},  {-1, -1, -1, 2, 2, 2, -1, -1, -1},
    {-1, 2, -1, -1, 2, -1, -1, 2, -1},    {-1, -1, 2, -1, 2, -1, 2, -1, -1},
    {2, -1, -1, -1, 2, -1, -1, -1, 2},    {0, -1, 0, -1, 5, -1, 0, -1, 0},
    {1, 1, 1, 0, 0, 1, 1, 1, 1},          {-1, 0, -1, 0, 4, 0, -1, 0, -1},
};

// One output row of the convolution: the inner bytes of aMid from its
// lower and upper neighbour rows, samples aStep bytes apart.
void Flt_Convolve_Row(const uint8_t *aLow, const uint8_t *aMid, const uint8_t *aHigh, uint8_t *aOut,
                      int32_t aRowBytes, int32_t aStep, const int8_t *k) {
  for (int32_t x = aStep; x < aRowBytes - aStep; ++x) {
    int32_t sum = k[0] * aLow[x - aStep] + k[1] * aLow[x] + k[2] * aLow[x + aStep] + k[3] * aMid[x - aStep] +
                  k[4] * aMid[x] + k[5] * aMid[x + aStep] + k[6] * aHigh[x - aStep] + k[7] * aHigh[x] +
                  k[8] * aHigh[x + aStep];
    aOut[x] = uint8_t(Img_Clamp(sum, 0, 255));
  }
}

// The band machinery of both filters: two blocks of band + 2 rows, and
// aBand(first, second, pixels, f, b) for each band of b rows from DIB row f.
template <typename BandFn>
int32_t Flt_Bands(ImgHdlRec *aRec, const DibHdr &aHdr, BandFn aBand) {
  int32_t h = aHdr.mHeight, b = Flt_Band_Rows(aRec->mRowBytes, h);
  FltBand x, y;
  if (!x.Alloc(b + 2, aRec->mRowBytes) || !y.Alloc(b + 2, aRec->mRowBytes)) return ImgErr_Memory;
  uint8_t *pix = Img_Dib_Pixels(aRec);
  for (int32_t f = 0; f < h; f += b) {
    if (b > h - f) b = h - f;
    int32_t s = aBand(x, y, pix, f, b);
    if (s < 0) return s;
  }
  return 0;
}

// The filter reads only the source block, so every pixel sees unfiltered
// neighbours; the bottom row is its own lower neighbour.
int32_t Flt_Convolve(ImgHdlRec *aRec, const DibHdr &aHdr, const int8_t *aKernel) {
  int32_t rb = aRec->mRowBytes, h = aHdr.mHeight, step = aHdr.mBits == 24 ? 3 : 1;
  return Flt_Bands(aRec, aHdr, [&](FltBand &a, FltBand &out, uint8_t *pix, int32_t f, int32_t b) {
    if (f == 0) img_get_row(pix, a.Row(0), 0, rb);
    for (int32_t k = 1; k <= b + 1; ++k) Flt_Load_Row(pix, a.Row(k), f + k - 1, h, rb);
    memcpy(out.Row(0), a.Row(0), size_t(b + 2) * size_t(rb));
    for (int32_t i = 1; i <= b; ++i) Flt_Convolve_Row(a.Row(i - 1), a.Row(i), a.Row(i + 1), out.Row(i), rb, step, aKernel);
    int32_t s = Flt_Store(out, 1, pix, f, b, h);
    memcpy(a.Row(0), a.Row(b), size_t(rb));
    return s;
  });
}

}  // namespace

int32_t IMG_sharpen_bitmap(ImgHdl aHdl, int32_t aAmount) {
  ImgHdlRec *rec = nullptr;
  DibHdr hd;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &hd);
  if (r < 0) return r;
  if (hd.mBits == 1) return ImgErr_Depth;
  if (hd.mBits != 24 && img_palette_has_color(aHdl)) return ImgErr_Type;
  int32_t a = Img_Clamp(aAmount, -128, 143) & ~15;   // down to a multiple of 16
  int32_t mag = a < 0 ? -a : a;
  int32_t w = hd.mBits == 4 ? (144 - mag) >> 4 : (136 - mag) >> 3;
  int32_t rb = rec->mRowBytes, h = hd.mHeight;
  // Each band blurs its rows with the row below already filtered; the
  // bottom row of the image is stored as it was.
  return Flt_Bands(rec, hd, [&](FltBand &u, FltBand &s, uint8_t *pix, int32_t f, int32_t b) {
    if (f == 0) img_get_row(pix, s.Row(0), 0, rb);
    for (int32_t k = 0; k <= b + 1; ++k) Flt_Load_Row(pix, u.Row(k), f + k, h, rb);
    memcpy(s.Row(1), u.Row(1), size_t(b + 1) * size_t(rb));
    Flt_Blur(s.Row(0), rb, b + 2, w, hd.mBits);
    if (a > 0 && hd.mBits == 4) img_unsharp_4(u.Row(1), s.Row(1), rb, b + 1);
    else if (a > 0) img_unsharp_8(u.Row(1), s.Row(1), rb, b + 1);
    int32_t stop = Flt_Store(s, 0, pix, f, b, h);
    memcpy(s.Row(0), s.Row(b), size_t(rb));
    return stop;
  });
}

int32_t IMG_process_bitmap(ImgHdl aHdl, int32_t aCode, const int8_t *aKernel) {
  ImgHdlRec *rec = nullptr;
  DibHdr hd;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &hd);
  if (r < 0) return r;
  if (hd.mBits == 1 || hd.mBits == 4) return ImgErr_Depth;
  if (aCode < 0 || aCode > 9 || (aCode == 0 && !aKernel)) return ImgErr_Invalid;
  if (hd.mBits == 8 && img_palette_has_color(aHdl)) {
    if ((r = IMG_color_gray(aHdl)) < 0) return r;
    DibHdr_Read(rec->mDib, &hd);
  }
  return Flt_Convolve(rec, hd, aCode == 0 ? aKernel : kKernels[aCode]);
}
