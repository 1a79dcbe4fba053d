// TIFF sample conversion: grey, palette, RGB, CMYK, YCbCr and CIELab
// samples of 1 to 16 bits into 1-, 4-, 8- and 24-bit bitmap rows.
#include "tiffconv.h"

#include <cmath>
#include <cstring>

#include "labconv.h"

namespace {

bool Conv_Is_Ccitt(int32_t aComp) { return aComp == 2 || aComp == 3 || aComp == 4 || aComp == 45; }
bool Conv_Is_Jpeg(int32_t aComp) { return aComp == 6 || aComp == 7; }

// The high byte of 16-bit sample i in the file's order.
uint8_t Conv_High(const uint8_t *aRow, size_t i, ByteOrder aOrder) {
  return aOrder == Byte_Big ? aRow[2 * i] : aRow[2 * i + 1];
}

// Sample i of a row as 8 bits: 16-bit samples by their high byte, 4-bit
// ones moved to the high half, 1-bit ones 0x80 when set.
uint8_t Conv_Sample(const uint8_t *aRow, size_t i, int32_t aBps, ByteOrder aOrder) {
  switch (aBps) {
    case 16: return Conv_High(aRow, i, aOrder);
    case 4: return uint8_t((i & 1 ? aRow[i >> 1] << 4 : aRow[i >> 1]) & 0xF0);
    case 1: return (aRow[i >> 3] >> (7 - (i & 7))) & 1 ? 0x80 : 0;
    default: return aRow[i];
  }
}

uint8_t Conv_Clamp(int32_t v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

void Conv_Ycc(int32_t aY, int32_t aCb, int32_t aCr, uint8_t *aBgr) {
  double c = aCb - 128, r = aCr - 128;
  aBgr[0] = Conv_Clamp(aY + int32_t(1.772 * c));
  aBgr[1] = Conv_Clamp(aY - int32_t(0.34414 * c + 0.71414 * r));
  aBgr[2] = Conv_Clamp(aY + int32_t(1.402 * r));
}

// Grey levels of a palette image from its GrayResponseCurve: optical
// densities in units of 10^-unit, each level 255 x 0.1^(value / q).
int32_t Conv_Read_Curve(const TiffInfo &aI, ImgHeader *aHdr) {
  uint32_t n = 1u << aI.mBps;
  if (aI.mGrayCurve.mCount < n) return ImgErr_Invalid;
  double q = 2;
  for (int32_t u = 0; u < aI.mGrayUnit && u < 9; ++u) q *= 10;
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t c = 0;
    if (!Tiff_Entry_Value(aI, aI.mGrayCurve, i, &c)) return ImgErr_Invalid;
    double level = 255.0 * std::pow(0.1, c / q);
    aHdr->mPal[i][0] = aHdr->mPal[i][1] = aHdr->mPal[i][2] = uint8_t(level);
  }
  aHdr->mPalCount = aHdr->mBits == 8 ? 256 : aHdr->mBits == 4 ? 16 : 2;
  return 0;
}

// The colour table of a palette image from its ColorMap: 2^bps reds,
// greens, blues of 16 bits.
int32_t Conv_Read_Map(const TiffInfo &aI, ImgHeader *aHdr) {
  uint32_t n = 1u << aI.mBps;
  if (aI.mHasGrayCurve) return Conv_Read_Curve(aI, aHdr);
  if (aI.mColorMap.mCount < 3 * n) return ImgErr_Invalid;
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t c = 0; c < 3; ++c) {
      uint32_t v = 0;
      if (!Tiff_Entry_Value(aI, aI.mColorMap, c * n + i, &v)) return ImgErr_Invalid;
      aHdr->mPal[i][2 - c] = uint8_t(v >= 256 ? v >> 8 : v);
    }
  aHdr->mPalCount = aHdr->mBits == 8 ? 256 : aHdr->mBits == 4 ? 16 : 2;
  return 0;
}

void Conv_Grey_Table(ImgHeader *aHdr, int32_t aBps) {
  int32_t levels = aBps >= 8 ? 256 : 1 << aBps;
  aHdr->mPalCount = aHdr->mBits == 8 ? 256 : aHdr->mBits == 4 ? 16 : 2;
  for (int32_t k = 0; k < levels && k < 256; ++k) {
    uint8_t v = uint8_t(k * 255 / (levels - 1));
    aHdr->mPal[k][0] = aHdr->mPal[k][1] = aHdr->mPal[k][2] = v;
  }
}

}  // namespace

size_t Tiff_Src_Row_Bytes(int32_t aWidth, int32_t aSamples, int32_t aBps) {
  size_t bits = 0;
  if (aWidth < 0 || !Chk_Mul_Size(size_t(aWidth), size_t(aSamples) * size_t(aBps), &bits)) return 0;
  return (bits + 7) / 8;
}

void Tiff_Undo_Predictor(uint8_t *aRow, size_t aRowBytes, int32_t aPixels, int32_t aSamples, int32_t aBps,
                         ByteOrder aOrder) {
  size_t n = size_t(aPixels) * size_t(aSamples), d = size_t(aSamples);
  if (aBps < 8) {
    n = aRowBytes;
    d = aSamples >= 3 && aSamples <= 5 ? d : 1;
  }
  size_t unit = aBps == 16 ? 2 : 1;
  if (n > aRowBytes / unit) n = aRowBytes / unit;
  if (aBps == 16) {
    for (size_t i = d; i < n; ++i) {
      uint16_t v = uint16_t(Bytes_Get_U16(aRow + 2 * i, aOrder) + Bytes_Get_U16(aRow + 2 * (i - d), aOrder));
      Bytes_Put_U16(aRow + 2 * i, v, aOrder);
    }
    return;
  }
  for (size_t i = d; i < n; ++i) aRow[i] = uint8_t(aRow[i] + aRow[i - d]);
}

void Tiff_Interleave(const uint8_t *const *aPlanes, int32_t aCount, int32_t aWidth, int32_t aBps, uint8_t *aOut) {
  size_t bytes = size_t(aBps / 8);
  for (int32_t x = 0; x < aWidth; ++x)
    for (int32_t p = 0; p < aCount; ++p) {
      memcpy(aOut, aPlanes[p] + size_t(x) * bytes, bytes);
      aOut += bytes;
    }
}

int32_t TiffConv::Check(const TiffInfo &aI, ImgHeader *aHdr) {
  int32_t spp = aI.mSpp, bps = aI.mBps, ph = aI.mPhotometric;
  if (bps != 1 && bps != 2 && bps != 4 && bps != 8 && bps != 16) return ImgErr_Read;
  if (spp < 1 || spp > 5) return ImgErr_Read;
  if (Conv_Is_Ccitt(aI.mCompression) && (spp != 1 || bps != 1)) return ImgErr_Read;
  if (Conv_Is_Jpeg(aI.mCompression) && (bps != 8 || (spp != 1 && spp != 3))) return ImgErr_Read;
  if (aI.mPlanar == 2 && spp > 1 && bps < 8) return ImgErr_Read;
  int32_t bits = 24;
  switch (ph) {
    case 0:
    case 1:
      if (spp > 2 || (spp == 2 && bps < 8)) return ImgErr_Read;
      bits = bps == 1 ? 1 : bps <= 4 ? 4 : 8;
      break;
    case 3:
      if (spp != 1 || bps > 8) return ImgErr_Read;
      bits = bps == 1 ? 1 : bps <= 4 ? 4 : 8;
      break;
    case 2:
      if (spp < 3 || bps == 2) return ImgErr_Read;
      break;
    case 5:
      if (spp < 4 || bps != 8) return ImgErr_Read;
      break;
    case 6:
      if (spp != 3 || bps != 8) return ImgErr_Read;
      // Uncompressed YCbCr is read in full resolution or 2 x 1 blocks.
      if (!Conv_Is_Jpeg(aI.mCompression) &&
          (aI.mPlanar == 2 || (aI.mSubsampling != 0x00010001 && aI.mSubsampling != 0x00010002)))
        return ImgErr_Read;
      break;
    case 8:
      if (spp < 3 || bps != 8) return ImgErr_Read;
      break;
    default:
      return ImgErr_Read;
  }
  aHdr->mBits = bits;
  if (bits == 24) return 0;
  if (ph == 3) return Conv_Read_Map(aI, aHdr);
  Conv_Grey_Table(aHdr, bps);
  return 0;
}

int32_t TiffConv::Start(const TiffInfo &aI, int32_t aOutBits, ImgRowFn aRow, void *aCtx) {
  mI = &aI;
  mRow = aRow;
  mCtx = aCtx;
  mOutBits = aOutBits;
  size_t out = Img_Row_Bytes(aI.mWidth, aOutBits);
  mSrcBytes = Tiff_Src_Row_Bytes(aI.mWidth, aI.mSpp, aI.mBps);
  if (!out || out > INT32_MAX || !mSrcBytes || !mOut.Alloc(out + 8, true)) return ImgErr_Memory;
  mOutBytes = int32_t(out);
  return 0;
}

void TiffConv::Rgb_Row(const uint8_t *aSrc, uint8_t *aOut) const {
  const TiffInfo &i = *mI;
  size_t spp = size_t(i.mSpp);
  for (int32_t x = 0; x < i.mWidth; ++x, aOut += 3) {
    uint8_t s[5];
    for (size_t c = 0; c < spp; ++c) s[c] = Conv_Sample(aSrc, size_t(x) * spp + c, i.mBps, i.mOrder);
    if (i.mPhotometric == 5) {
      for (int c = 0; c < 3; ++c) aOut[2 - c] = uint8_t(s[c] + s[3] < 255 ? 255 - s[c] - s[3] : 0);
    } else if (i.mPhotometric == 8) {
      img_lab_to_rgb(s, aOut);
    } else if (i.mPhotometric == 6) {
      Conv_Ycc(s[0], s[1], s[2], aOut);
    } else {
      aOut[0] = s[2];
      aOut[1] = s[1];
      aOut[2] = s[0];
    }
  }
}

int32_t TiffConv::Put(uint8_t *aSrc, int32_t aRowNo) {
  const TiffInfo &i = *mI;
  uint8_t *out = mOut.Data();
  if (i.mPhotometric == 0)
    for (size_t k = 0; k < mSrcBytes; ++k) aSrc[k] = uint8_t(~aSrc[k]);
  if (i.mPhotometric == 6 && i.mSubsampling == 0x00010002) {
    // Blocks of two pixels: Y0, Y1, Cb, Cr.
    for (int32_t x = 0; x < i.mWidth; ++x) {
      const uint8_t *b = aSrc + size_t(x / 2) * 4;
      Conv_Ycc(b[x & 1], b[2], b[3], out + 3 * size_t(x));
    }
  } else if (mOutBits == 24) {
    Rgb_Row(aSrc, out);
  } else if (i.mSpp == 2) {
    for (int32_t x = 0; x < i.mWidth; ++x) out[x] = Conv_Sample(aSrc, 2 * size_t(x), i.mBps, i.mOrder);
  } else if (i.mBps == 16) {
    for (int32_t x = 0; x < i.mWidth; ++x) out[x] = Conv_High(aSrc, size_t(x), i.mOrder);
  } else if (i.mBps == 2) {
    // Four 2-bit values a byte become two bytes of two 4-bit indices.
    for (size_t k = 0; k < mSrcBytes; ++k) {
      uint8_t b = aSrc[k];
      out[2 * k] = uint8_t((b >> 6) << 4 | ((b >> 4) & 3));
      out[2 * k + 1] = uint8_t(((b >> 2) & 3) << 4 | (b & 3));
    }
  } else {
    memcpy(out, aSrc, mSrcBytes);
  }
  return mRow(out, mCtx, aRowNo, mOutBytes);
}
