// Rotation, mirroring, nearest-pixel resizing and inversion.
//
// A quarter turn transposes the image in strips of source rows (so that
// the work buffers stay bounded) into a new bitmap, then mirrors the new
// bitmap's rows or columns before it replaces the old one: a failure or a
// stop at any point leaves the old image in the handle.
#include "imgxform.h"

#include <cstring>

#include "imgcodec.h"
#include "imgdec.h"
#include "imgnewdib.h"
#include "imgrow.h"

namespace {

constexpr int32_t Xf_Strip_Bytes = 32768;

void Xf_Mirror_Row(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth, int32_t aBits) {
  switch (aBits) {
    case 1: img_mirror_row_1(aOut, aIn, aWidth); break;
    case 4: img_mirror_row_4(aOut, aIn, aWidth); break;
    case 8: img_mirror_row_8(aOut, aIn, aWidth); break;
    default: img_mirror_row_24(aOut, aIn, aWidth); break;
  }
}

void Xf_Transpose(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows,
                  int32_t aBits) {
  switch (aBits) {
    case 1: img_transpose_1(aSrc, aDst, aSrcRowBytes, aStride, aRows); break;
    case 4: img_transpose_4(aSrc, aDst, aSrcRowBytes, aStride, aRows); break;
    case 8: img_transpose_8(aSrc, aDst, aSrcRowBytes, aStride, aRows); break;
    default: img_transpose_24(aSrc, aDst, aSrcRowBytes, aStride, aRows); break;
  }
}

void Xf_Scale_Row(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount, int32_t aBits) {
  switch (aBits) {
    case 1: img_scale_row_1(aSrc, aOut, aStep, aCount, 0); break;
    case 4: img_scale_row_4(aSrc, aOut, aStep, aCount); break;
    case 8: img_scale_row_8(aSrc, aOut, aStep, aCount); break;
    default: img_scale_row_24(aSrc, aOut, aStep, aCount); break;
  }
}

// Bytes from a row's start to pixel x (x a whole number of bytes in).
inline size_t Xf_Pixel_Offset(int32_t x, int32_t aBits) { return size_t(x) * size_t(aBits) / 8; }

// Source rows per strip: as many as 32768 bytes hold, in steps that keep
// each strip's transposed rows in whole 4-byte units of the new rows, and
// never fewer than one unit, however wide the image.
int32_t Xf_Strip_Rows(int32_t aRowBytes, int32_t aBits) {
  int32_t n = Xf_Strip_Bytes / aRowBytes;
  if (n < 32) n = aBits == 1 ? 8 : n & ~1;
  else if (n > 32) n &= ~31;
  if (n < 1) n = 1;
  if (aBits == 1 || aBits == 4) n = img_bytes_per_row(n, aBits) * 8 / aBits;
  return n;
}

// The crop rectangle of an image mirrored left to right or top to bottom.
void Xf_Crop_Flip_X(ImgHdlRec *aRec) {
  ImgRect &c = aRec->mCropRect;
  c.mX = aRec->mWidth - c.mW - c.mX;
}
void Xf_Crop_Flip_Y(ImgHdlRec *aRec) {
  ImgRect &c = aRec->mCropRect;
  c.mY = aRec->mHeight - c.mH - c.mY;
}

// The new bitmap holds the old one transposed: new storage row c is old
// column c, new column r old storage row r. A copy of the colour table.
int32_t Xf_Transpose_Dib(ImgHdlRec *aRec, const DibHdr &aHdr, ImgNewDib *aNew) {
  int32_t w = aHdr.mWidth, h = aHdr.mHeight, bits = aHdr.mBits, rb = aRec->mRowBytes;
  int32_t r = Img_New_Dib(aRec->mDib, h, w, bits, 0, aNew);
  if (r < 0) return r;
  memcpy(aNew->Table(), aRec->mDib + Dib_Hdr_Size, size_t(Img_Table_Size(bits)));
  int32_t n = Xf_Strip_Rows(rb, bits), stride = img_bytes_per_row(n, bits);
  // The transposed strip has a row for every pixel a source row's bytes hold.
  size_t outRows = bits == 24 ? size_t(rb) / 3 : size_t(rb) * 8 / size_t(bits);
  ImgBuf strip, turned;
  if (!strip.Alloc(size_t(n) * size_t(rb) + 10) || !turned.Alloc(outRows * size_t(stride) + 10)) {
    Img_Drop_New_Dib(aNew);
    return ImgErr_Memory;
  }
  const uint8_t *src = Img_Dib_Pixels(aRec);
  for (int32_t first = 0; first < h; first += n) {
    int32_t rows = h - first < n ? h - first : n;
    memset(turned.Data(), 0, turned.Size());
    for (int32_t k = 0; k < rows; ++k) img_get_row(src, strip.Data() + size_t(k) * size_t(rb), first + k, rb);
    Xf_Transpose(strip.Data(), turned.Data(), rb, stride, rows, bits);
    size_t off = Xf_Pixel_Offset(first, bits), len = (size_t(rows) * size_t(bits) + 7) / 8;
    for (int32_t c = 0; c < w; ++c) memcpy(aNew->Row(c) + off, turned.Data() + size_t(c) * size_t(stride), len);
    for (int32_t k = 0; k < rows; ++k) {
      int32_t s = Img_Report_Progress(h);
      if (s < 0) {
        Img_Drop_New_Dib(aNew);
        return s;
      }
    }
  }
  return 0;
}

// Mirrors the rows of a new bitmap in their places (top to bottom).
bool Xf_Swap_Rows(ImgNewDib *aNew) {
  ImgBuf t;
  if (!t.Alloc(size_t(aNew->mRowBytes))) return false;
  for (int32_t a = 0, b = aNew->mHeight - 1; a < b; ++a, --b) {
    memcpy(t.Data(), aNew->Row(a), size_t(aNew->mRowBytes));
    memcpy(aNew->Row(a), aNew->Row(b), size_t(aNew->mRowBytes));
    memcpy(aNew->Row(b), t.Data(), size_t(aNew->mRowBytes));
  }
  return true;
}

// Mirrors every row of a new bitmap left to right in place.
bool Xf_Mirror_Rows(ImgNewDib *aNew) {
  ImgBuf t;
  if (!t.Alloc(size_t(aNew->mRowBytes) + 10)) return false;
  for (int32_t y = 0; y < aNew->mHeight; ++y) {
    memcpy(t.Data(), aNew->Row(y), size_t(aNew->mRowBytes));
    Xf_Mirror_Row(aNew->Row(y), t.Data(), aNew->mWidth, aNew->mBits);
  }
  return true;
}

// A quarter turn (or the plain transposition for aTurn 0).
int32_t Xf_Turn(ImgHdlRec *aRec, const DibHdr &aHdr, int32_t aTurn) {
  ImgNewDib nd;
  int32_t r = Xf_Transpose_Dib(aRec, aHdr, &nd);
  if (r < 0) return r;
  if ((aTurn == 90 && !Xf_Swap_Rows(&nd)) || (aTurn == 270 && !Xf_Mirror_Rows(&nd))) {
    Img_Drop_New_Dib(&nd);
    return ImgErr_Memory;
  }
  Img_Replace_Dib(aRec, &nd);
  ImgRect &c = aRec->mCropRect;
  c = ImgRect{c.mY, c.mX, c.mH, c.mW};
  Xf_Crop_Flip_X(aRec);
  Xf_Crop_Flip_Y(aRec);
  if (aTurn == 90) Xf_Crop_Flip_Y(aRec);
  if (aTurn == 270) Xf_Crop_Flip_X(aRec);
  aRec->mDispRect.mW = aRec->mWidth;
  aRec->mDispRect.mH = aRec->mHeight;
  return 0;
}

// New row H - 1 - r is old row r, mirrored too for a half turn.
int32_t Xf_Flip_Rows(ImgHdlRec *aRec, const DibHdr &aHdr, bool aMirror) {
  ImgNewDib nd;
  int32_t r = Img_New_Dib(aRec->mDib, aHdr.mWidth, aHdr.mHeight, aHdr.mBits, 0, &nd);
  if (r < 0) return r;
  memcpy(nd.Table(), aRec->mDib + Dib_Hdr_Size, size_t(Img_Table_Size(aHdr.mBits)));
  const uint8_t *src = Img_Dib_Pixels(aRec);
  int32_t rb = aRec->mRowBytes;
  r = Img_Build_Rows(aRec, &nd, [&](int32_t aR, uint8_t *aOut) {
    const uint8_t *row = src + size_t(aHdr.mHeight - 1 - aR) * size_t(rb);
    if (aMirror) Xf_Mirror_Row(aOut, row, aHdr.mWidth, aHdr.mBits);
    else memcpy(aOut, row, size_t(rb));
  });
  if (r < 0) return r;
  Xf_Crop_Flip_Y(aRec);
  if (aMirror) Xf_Crop_Flip_X(aRec);
  return 0;
}

// Runs aRow(buffer, r) over every storage row in place, each row stored
// back through img_put_row.
template <typename RowFn>
int32_t Xf_Each_Row_In_Place(ImgHdlRec *aRec, const DibHdr &aHdr, RowFn aRow) {
  int32_t rb = aRec->mRowBytes;
  ImgBuf in, out;
  if (!in.Alloc(size_t(rb) + 10) || !out.Alloc(size_t(rb) + 10)) return ImgErr_Memory;
  uint8_t *pix = Img_Dib_Pixels(aRec);
  for (int32_t r = 0; r < aHdr.mHeight; ++r) {
    img_get_row(pix, in.Data(), r, rb);
    memcpy(out.Data(), in.Data(), size_t(rb));
    aRow(in.Data(), out.Data());
    int32_t s = img_put_row(out.Data(), pix, r, rb, aHdr.mHeight);
    if (s < 0) return s;
  }
  return 0;
}

int32_t Xf_Normal_Angle(int32_t aAngle) {
  switch (aAngle) {
    case 9000: case -270: return 90;
    case 18000: return 180;
    case 27000: case -90: return 270;
    default: return aAngle;
  }
}

}  // namespace

int32_t IMG_flip_bitmapx(ImgHdl aHdl) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  r = Xf_Each_Row_In_Place(rec, h, [&](const uint8_t *aIn, uint8_t *aOut) { Xf_Mirror_Row(aOut, aIn, h.mWidth, h.mBits); });
  if (r >= 0) Xf_Crop_Flip_X(rec);
  return r;
}

int32_t IMG_flip_bitmapy(ImgHdl aHdl) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  return r < 0 ? r : Xf_Flip_Rows(rec, h, false);
}

int32_t IMG_rotate_bitmap(ImgHdl aHdl, int32_t aAngle) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  int32_t angle = Xf_Normal_Angle(aAngle);
  if (angle == 0) return 0;
  if (angle == 180) return Xf_Flip_Rows(rec, h, true);
  return Xf_Turn(rec, h, angle == 90 || angle == 270 ? angle : 0);
}

int32_t IMG_resize_bitmap(ImgHdl aHdl, int32_t aWidth, int32_t aHeight) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  if (aWidth < 1 || aHeight < 1) return ImgErr_Invalid;
  uint64_t hs = (uint64_t(h.mWidth) << 16) / uint64_t(aWidth), vs = (uint64_t(h.mHeight) << 16) / uint64_t(aHeight);
  if (hs > UINT32_MAX) return ImgErr_Memory;
  ImgNewDib nd;
  if ((r = Img_New_Dib(rec->mDib, aWidth, aHeight, h.mBits, 0, &nd)) < 0) return r;
  memcpy(nd.Table(), rec->mDib + Dib_Hdr_Size, size_t(Img_Table_Size(h.mBits)));
  ImgBuf row;
  if (!row.Alloc(size_t(rec->mRowBytes) + 10, true)) {
    Img_Drop_New_Dib(&nd);
    return ImgErr_Memory;
  }
  const uint8_t *src = Img_Dib_Pixels(rec);
  r = Img_Build_Rows(rec, &nd, [&](int32_t aR, uint8_t *aOut) {
    img_get_row(src, row.Data(), int32_t((uint64_t(aR) * vs) >> 16), rec->mRowBytes);
    Xf_Scale_Row(row.Data(), aOut, uint32_t(hs), aWidth, h.mBits);
  });
  if (r < 0) return r;
  rec->mDispRect.mW = aWidth;
  rec->mDispRect.mH = aHeight;
  rec->mCropRect = ImgRect{0, 0, aWidth, aHeight};
  return 0;
}

int32_t IMG_invert_bitmap(ImgHdl aHdl) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  int32_t rb = rec->mRowBytes;
  return Xf_Each_Row_In_Place(rec, h, [&](const uint8_t *aIn, uint8_t *aOut) {
    for (int32_t i = 0; i < rb; ++i) aOut[i] = uint8_t(~aIn[i]);
  });
}

int32_t IMG_set_lut(ImgHdl aHdl, int32_t aContrast, int32_t aBrightness) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  rec->mContrast = aContrast;
  rec->mBrightness = aBrightness;
  return 0;
}
