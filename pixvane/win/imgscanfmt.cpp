// Scan settings, fixed-point values and 16-bit scans.
#include "imgscanfmt.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "bytes.h"
#include "imghdl.h"

namespace {

// Bits of a mask: its shift and width, for spreading a field to 8 bits.
void Scan_Mask(uint32_t aMask, int *aShift, int *aWidth) {
  *aShift = *aWidth = 0;
  if (!aMask) return;
  while (!(aMask & 1)) {
    aMask >>= 1;
    ++*aShift;
  }
  while (aMask & 1) {
    aMask >>= 1;
    ++*aWidth;
  }
}

uint8_t Scan_Field(uint32_t v, int aShift, int aWidth) {
  if (aWidth <= 0) return 0;
  uint32_t f = (v >> aShift) & ((1u << aWidth) - 1);
  if (aWidth >= 8) return uint8_t(f >> (aWidth - 8));
  uint32_t out = 0;
  for (int have = 0; have < 8; have += aWidth) out = (out << aWidth) | f;   // repeat the bits down
  int extra = ((8 + aWidth - 1) / aWidth) * aWidth - 8;
  return uint8_t(out >> extra);
}

}  // namespace

void Img_Scan_Settings_Read(const uint8_t *aRec, ImgScanSettings *aOut) {
  ByteRdr r(aRec, Img_Scan_Settings_Size);
  aOut->mBits = r.Get_I32();
  aOut->mLeft = r.Get_F64();
  aOut->mTop = r.Get_F64();
  aOut->mRight = r.Get_F64();
  aOut->mBottom = r.Get_F64();
  aOut->mXRes = r.Get_I32();
  aOut->mYRes = r.Get_I32();
}

void Img_Scan_Settings_Write(const ImgScanSettings &aIn, uint8_t *aRec) {
  ByteWtr w(aRec, Img_Scan_Settings_Size);
  w.Put_I32(aIn.mBits);
  w.Put_F64(aIn.mLeft);
  w.Put_F64(aIn.mTop);
  w.Put_F64(aIn.mRight);
  w.Put_F64(aIn.mBottom);
  w.Put_I32(aIn.mXRes);
  w.Put_I32(aIn.mYRes);
}

void Img_Scan_To_Fix32(double aValue, int16_t *aWhole, uint16_t *aFrac) {
  double v = std::round(aValue * 65536);
  // Out-of-range values (and NaN) stop at the ends of the format.
  int64_t f = !(v == v) ? 0 : v > 2147483647.0 ? 2147483647 : v < -2147483648.0 ? -2147483647 - 1 : int64_t(v);
  *aWhole = int16_t(f >> 16);
  *aFrac = uint16_t(f & 0xFFFF);
}

int32_t Img_Scan_Res_Dpi(int16_t aWhole, uint16_t aFrac, bool aCentimetres) {
  double v = aWhole + aFrac / 65536.0;
  if (aCentimetres) v = std::round(v * 2.54);
  return int32_t(v);
}

int32_t Img_Scan_Pixel_Type(int32_t aBits) { return aBits == 24 ? 2 : aBits == 8 ? 1 : 0; }

bool Img_Scan_Page_Name(const char *aPrefix, int32_t aPage, char *aOut, size_t aCap) {
  int n = snprintf(aOut, aCap, "%s%08d.img", aPrefix ? aPrefix : "", int(aPage));
  return n > 0 && size_t(n) < aCap;
}

int32_t Img_Scan_Dib_16_To_24(const uint8_t *aDib, size_t aSize, ImgBuf *aOut) {
  ByteRdr r(aDib, aSize);
  DibHdr h;
  DibHdr_Read(r, &h);
  if (r.Failed() || h.mSize != 40 || h.mBits != 16 || h.mWidth < 1 || h.mHeight == 0 ||
      (h.mCompression != 0 && h.mCompression != 3))
    return ImgErr_Invalid;
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (h.mCompression == 3)
    for (uint32_t &m : masks) m = r.Get_U32();
  int32_t rows = h.mHeight < 0 ? -h.mHeight : h.mHeight;
  size_t inRb = Img_Row_Bytes(h.mWidth, 16), outPx = 0, total = 0, inPx = 0;
  int32_t outRb = img_bytes_per_row(h.mWidth, 24);
  if (r.Failed() || inRb == 0 || outRb <= 0 || !Chk_Mul_Size(inRb, size_t(rows), &inPx) ||
      !Chk_Range(r.Offset(), inPx, aSize) || !Chk_Mul_Size(size_t(outRb), size_t(rows), &outPx) ||
      !Chk_Add_Size(outPx, Dib_Hdr_Size, &total) || outPx > UINT32_MAX)
    return ImgErr_Invalid;
  if (!aOut->Alloc(total, true)) return ImgErr_Memory;
  DibHdr o = h;
  o.mBits = 24;
  o.mCompression = 0;
  o.mHeight = rows;
  o.mSizeImage = uint32_t(outPx);
  o.mClrUsed = o.mClrImportant = 0;
  DibHdr_Write(o, aOut->Data());
  int sh[3], wd[3];
  for (int i = 0; i < 3; ++i) Scan_Mask(masks[i], &sh[i], &wd[i]);
  const uint8_t *in = aDib + r.Offset();
  for (int32_t y = 0; y < rows; ++y) {
    // Top-down input rows land bottom-up.
    int32_t from = h.mHeight < 0 ? rows - 1 - y : y;
    const uint8_t *s = in + size_t(from) * inRb;
    uint8_t *d = aOut->Data() + Dib_Hdr_Size + size_t(y) * size_t(outRb);
    for (int32_t x = 0; x < h.mWidth; ++x) {
      uint32_t v = uint32_t(s[2 * x]) | (uint32_t(s[2 * x + 1]) << 8);
      d[3 * x] = Scan_Field(v, sh[2], wd[2]);
      d[3 * x + 1] = Scan_Field(v, sh[1], wd[1]);
      d[3 * x + 2] = Scan_Field(v, sh[0], wd[0]);
    }
  }
  return 0;
}
