// Interpolated resize. Rows are counted as stored, from the bottom.
#include "imgresize.h"

#include <cstring>

#include "imgcodec.h"
#include "imgdec.h"
#include "imgnewdib.h"
#include "imgrow.h"

namespace {

// Enlarging keeps its output rows within one block of this size.
constexpr size_t Rsz_Max_Out = 65535;

// aN values from a to b, a at the first: a + k (b - a) / n in 8.8 steps.
inline void Rsz_Ramp(uint8_t *aOut, size_t aGap, int32_t a, int32_t b, int32_t aN) {
  int32_t d = (b - a) * 256 / aN, v = a * 256;
  for (int32_t k = 0; k < aN; ++k, v += d) aOut[size_t(k) * aGap] = uint8_t(v / 256);
}

// One row along: each source pixel (aChan bytes) spreads over the output
// pixels up to the next one's place.
void Rsz_Row(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aSrcW, int32_t aOutW, int32_t aChan) {
  uint64_t acc = 0;
  for (int32_t j = 0; j < aSrcW; ++j) {
    int32_t x0 = int32_t(acc >> 16);
    acc += aStep;
    int32_t x1 = int32_t(acc >> 16);
    if (x0 > aOutW - 1) x0 = aOutW - 1;
    if (x1 > aOutW - 1) x1 = aOutW - 1;
    const uint8_t *a = aSrc + size_t(j) * size_t(aChan), *b = j + 1 < aSrcW ? a + aChan : a;
    for (int32_t c = 0; c < aChan; ++c) {
      uint8_t *o = aOut + size_t(x0) * size_t(aChan) + size_t(c);
      if (x1 - x0 > 1) Rsz_Ramp(o, size_t(aChan), a[c], b[c], x1 - x0);
      else *o = a[c];
    }
  }
  memcpy(aOut + size_t(aOutW - 1) * size_t(aChan), aSrc + size_t(aSrcW - 1) * size_t(aChan), size_t(aChan));
}

void Rsz_Rows(uint8_t *aRows, int32_t aBytes, size_t aGap, int32_t aSpan) {
  for (int32_t c = 0; c < aBytes; ++c) Rsz_Ramp(aRows + c, aGap, aRows[c], aRows[size_t(aSpan) * aGap + size_t(c)], aSpan);
}

void Rsz_Interp_Row(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aSrcW, int32_t aOutW, int32_t aBits) {
  if (aBits == 8) img_interp_row_8(aSrc, aOut, aStep, aSrcW, aOutW);
  else img_interp_row_24(aSrc, aOut, aStep, aSrcW, aOutW);
}

struct RszJob {
  ImgHdlRec *mRec;
  const uint8_t *mSrc;
  int32_t mW, mH, mBits, mRowBytes;   // the source
  ImgNewDib mNew;
};

// Width grows or stays: each source row is interpolated along, then the
// new rows between it and the next source row's place are filled.
int32_t Rsz_Grow(RszJob &j) {
  int32_t nw = j.mNew.mWidth, nh = j.mNew.mHeight, ob = j.mNew.mRowBytes;
  size_t outSize = (size_t(nh / j.mH) + 2) * size_t(ob) + 10;
  if (outSize > Rsz_Max_Out) return ImgErr_Memory;
  ImgBuf out;
  if (!out.Alloc(outSize, true)) return ImgErr_Memory;
  uint32_t hs = uint32_t((uint64_t(nw) << 16) / uint64_t(j.mW));
  uint64_t vs = (uint64_t(nh) << 16) / uint64_t(j.mH), acc = 0;
  uint8_t *pix = j.mNew.Pixels();
  auto row = [&](int32_t i) { return j.mSrc + size_t(i) * size_t(j.mRowBytes); };
  for (int32_t i = 0; i < j.mH; ++i) {
    int64_t y0 = int64_t(acc >> 16), y1 = int64_t((acc += vs) >> 16);
    if (y0 > nh - 1) y0 = nh - 1;
    if (y1 > nh - 1) y1 = nh - 1;
    int32_t span = int32_t(y1 - y0), stored = span > 1 ? span : 1;
    Rsz_Interp_Row(row(i), out.Data(), hs, j.mW, nw, j.mBits);
    if (span > 1) {
      Rsz_Interp_Row(row(i + 1 < j.mH ? i + 1 : i), out.Data() + size_t(span) * size_t(ob), hs, j.mW, nw, j.mBits);
      if (j.mBits == 8) img_interp_rows_8(out.Data(), nw, span);
      else img_interp_rows_24(out.Data(), nw, span);
    }
    for (int32_t k = 0; k < stored; ++k) {
      int32_t s = img_put_row(out.Data() + size_t(k) * size_t(ob), pix, int32_t(y0) + k, ob, nh);
      if (s < 0) return s;
    }
  }
  Rsz_Interp_Row(row(j.mH - 1), out.Data(), hs, j.mW, nw, j.mBits);
  return img_put_row(out.Data(), pix, nh - 1, ob, nh);
}

// Width shrinks: the 3x3 box around each sample point, with the rows below
// and above (the edge row again at the bottom and top) and three zero
// bytes before and after each row.
int32_t Rsz_Shrink(RszJob &j) {
  int32_t nw = j.mNew.mWidth, nh = j.mNew.mHeight, ob = j.mNew.mRowBytes, rb = j.mRowBytes;
  size_t gap = size_t(rb) + 6;
  ImgBuf box, out;
  if (!box.Alloc(3 * gap + 1000, true) || !out.Alloc(size_t(ob) + 10, true)) return ImgErr_Memory;
  uint32_t hs = uint32_t((uint64_t(j.mW) << 16) / uint64_t(nw));
  uint64_t vs = (uint64_t(j.mH) << 16) / uint64_t(nh);
  uint8_t *mid = box.Data() + 3 + gap;
  for (int32_t r = 0; r < nh; ++r) {
    int32_t s = int32_t((uint64_t(r) * vs) >> 16);
    if (s > j.mH - 1) s = j.mH - 1;
    img_get_row(j.mSrc, mid - gap, s > 0 ? s - 1 : s, rb);
    img_get_row(j.mSrc, mid, s, rb);
    img_get_row(j.mSrc, mid + gap, s + 1 < j.mH ? s + 1 : s, rb);
    if (j.mBits == 8) {
      img_box_row_8(mid, out.Data(), hs, nw, int32_t(gap));
    } else {
      for (int32_t c = 0; c < 3; ++c) img_box_row_24(mid + c, out.Data() + c, hs, nw, int32_t(gap));
    }
    int32_t st = img_put_row(out.Data(), j.mNew.Pixels(), r, ob, nh);
    if (st < 0) return st;
  }
  return 0;
}

}  // namespace

void img_interp_row_8(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aSrcWidth, int32_t aOutWidth) {
  Rsz_Row(aSrc, aOut, aStep, aSrcWidth, aOutWidth, 1);
}

void img_interp_row_24(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aSrcWidth, int32_t aOutWidth) {
  Rsz_Row(aSrc, aOut, aStep, aSrcWidth, aOutWidth, 3);
}

void img_interp_rows_8(uint8_t *aRows, int32_t aWidth, int32_t aSpan) {
  Rsz_Rows(aRows, aWidth, size_t(img_bytes_per_row(aWidth, 8)), aSpan);
}

void img_interp_rows_24(uint8_t *aRows, int32_t aWidth, int32_t aSpan) {
  Rsz_Rows(aRows, 3 * aWidth, size_t(img_bytes_per_row(aWidth, 24)), aSpan);
}

int32_t IMG_resize_bitmap_interp(ImgHdl aHdl, int32_t aWidth, int32_t aHeight) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  if (h.mBits != 24 && (h.mBits != 8 || img_palette_has_color(aHdl))) return ImgErr_Type;
  if (aWidth < 1 || aHeight < 1) return ImgErr_Invalid;
  RszJob j{rec, Img_Dib_Pixels(rec), h.mWidth, h.mHeight, h.mBits, rec->mRowBytes, {}};
  if ((r = Img_New_Dib(rec->mDib, aWidth, aHeight, h.mBits, 2000, &j.mNew)) < 0) return r;
  memcpy(j.mNew.Table(), rec->mDib + Dib_Hdr_Size, size_t(Img_Table_Size(h.mBits)));
  r = aWidth >= h.mWidth ? Rsz_Grow(j) : Rsz_Shrink(j);
  if (r < 0) {
    Img_Drop_New_Dib(&j.mNew);
    return r;
  }
  Img_Replace_Dib(rec, &j.mNew);
  rec->mDispRect.mW = aWidth;
  rec->mDispRect.mH = aHeight;
  rec->mCropRect = ImgRect{0, 0, aWidth, aHeight};
  return 0;
}
