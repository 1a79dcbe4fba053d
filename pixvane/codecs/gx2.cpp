// GX2 reading. The 16-byte header (little-endian): "GX2", a byte, the
// flags byte's position (u16), bits per pixel (u8), width, height and the
// two resolutions (u16 each), a byte. At the flags position: the flags
// (bits 0-1 equal to 2: a palette of 2^bits red, green, blue triples
// follows; bit 6: a 16-byte extension follows; bit 7: planar data), then
// the coded data in two layers:
//   - runs: a byte h and, with bit 7, the next byte repeated h & 127
//     times, else h literal bytes; runs go on across rows;
//   - rows, plane 0's first, then plane 1's...: the very first row as its
//     bytes, every other row a change mask ((row bytes + 7) / 8 bytes, bit
//     7 of the first for byte 0) and the new values of the bytes it marks;
//     the rest are those of the row decoded just before.
// All plane rows are decoded into memory (bounded by the decode limits)
// before rows are combined and delivered. Depths other than 8 bits in one
// plane and 4 or 1 bits in as many planes are refused with -12, as is data
// that ends before the last row.
#include "gx2.h"

#include <cstring>

#include "bytes.h"
#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgrun.h"

namespace {

struct Gx2Info {
  int32_t mWidth = 0, mHeight = 0, mBits = 0, mXRes = 0, mYRes = 0;
  int32_t mFlags = 0;
  int32_t mPlanes = 1;
  int32_t mPlaneRow = 0;   // bytes of one plane row
};

// The run layer: bytes one at a time, -1 at the end of the data.
struct Gx2Runs {
  ImgIn *mIn;
  int32_t mRepeat = 0, mValue = 0, mLiteral = 0;
  int Get() {
    for (;;) {
      if (mRepeat > 0) {
        --mRepeat;
        return mValue;
      }
      if (mLiteral > 0) {
        --mLiteral;
        return mIn->Get();
      }
      int h = mIn->Get();
      if (h < 0) return -1;
      if (h & 0x80) {
        mRepeat = h & 0x7F;
        if ((mValue = mIn->Get()) < 0) return -1;
      } else {
        mLiteral = h;
      }
    }
  }
};

int32_t Gx2_Read_Header(ImgFd aFd, int64_t aStart, Gx2Info *aI, int64_t *aFlagsAt) {
  uint8_t b[16];
  ByteRdr r = Img_Read_Fields(aFd, b, 16);
  if (r.Left() < 16) return ImgErr_Invalid;
  r.Skip(4);
  *aFlagsAt = aStart + r.Get_U16();
  aI->mBits = r.Get_U8();
  aI->mWidth = r.Get_U16();
  aI->mHeight = r.Get_U16();
  aI->mXRes = r.Get_U16();
  aI->mYRes = r.Get_U16();
  return 0;
}

// Planes by depth; the layouts this reader takes.
int32_t Gx2_Check_Layout(Gx2Info *aI) {
  bool planar = (aI->mFlags & 0x80) != 0;
  aI->mPlanes = planar ? (aI->mBits == 4 ? 4 : aI->mBits == 24 ? 3 : 1) : 1;
  bool chunky8 = !planar && aI->mBits == 8;
  bool planes = planar && (aI->mBits == 4 || aI->mBits == 1);
  if (!chunky8 && !planes) return ImgErr_Read;
  aI->mPlaneRow = planar ? (aI->mWidth + 7) / 8 : aI->mWidth;
  return Img_Check_Decode_Size(aI->mWidth, aI->mHeight, aI->mBits);
}

// The flags, the palette and the header to deliver.
int32_t Gx2_Read_Flags(ImgFd aFd, int64_t aFlagsAt, Gx2Info *aI, ImgHeader *aH) {
  uint8_t f;
  if (img_seek(aFd, aFlagsAt, 0) != aFlagsAt || !Img_Read_All(aFd, &f, 1)) return ImgErr_Invalid;
  aI->mFlags = f;
  int32_t r = Gx2_Check_Layout(aI);
  if (r < 0) return r;
  aH->mWidth = aI->mWidth;
  aH->mHeight = aI->mHeight;
  aH->mBits = aI->mBits;
  aH->mXRes = aI->mXRes;
  aH->mYRes = aI->mYRes;
  Img_Grey_Palette(aH);
  if ((f & 3) != 2) return 0;
  uint8_t rgb[3 * 256];
  int32_t n = 1 << aI->mBits;
  if (!Img_Read_All(aFd, rgb, 3 * n)) return ImgErr_Read;
  for (int32_t i = 0; i < n; ++i) {
    aH->mPal[i][0] = rgb[3 * i + 2];
    aH->mPal[i][1] = rgb[3 * i + 1];
    aH->mPal[i][2] = rgb[3 * i];
  }
  return 0;
}

// Every plane row into aStore (plane by plane, row by row).
int32_t img_gx2_planes(const Gx2Info &aI, Gx2Runs *aRuns, uint8_t *aStore) {
  int32_t p = aI.mPlaneRow, maskBytes = (p + 7) / 8;
  int32_t rows = aI.mPlanes * aI.mHeight;
  uint8_t mask[(0xFFFF + 7) / 8];   // widths are 16-bit
  for (int32_t k = 0; k < rows; ++k) {
    uint8_t *row = aStore + size_t(k) * size_t(p);
    if (k == 0) {
      for (int32_t i = 0; i < p; ++i) {
        int v = aRuns->Get();
        if (v < 0) return ImgErr_Read;
        row[i] = uint8_t(v);
      }
      continue;
    }
    for (int32_t i = 0; i < maskBytes; ++i) {
      int v = aRuns->Get();
      if (v < 0) return ImgErr_Read;
      mask[i] = uint8_t(v);
    }
    memcpy(row, row - p, size_t(p));
    for (int32_t i = 0; i < p; ++i) {
      if (!(mask[i / 8] & (0x80 >> (i % 8)))) continue;
      int v = aRuns->Get();
      if (v < 0) return ImgErr_Read;
      row[i] = uint8_t(v);
    }
  }
  return 0;
}

// Row y's bitmap row from its plane rows: four planes give two pixels a
// byte, plane k as bit k of each pixel; one plane is the row itself.
void img_gx2_combine(const Gx2Info &aI, const uint8_t *aStore, int32_t y, uint8_t *aOut) {
  size_t p = size_t(aI.mPlaneRow), plane = p * size_t(aI.mHeight);
  const uint8_t *row = aStore + size_t(y) * p;
  if (aI.mPlanes == 1) {
    memcpy(aOut, row, p);
    return;
  }
  for (int32_t x = 0; x < aI.mWidth; ++x) {
    int v = 0;
    for (int32_t k = 0; k < 4; ++k) v |= ((row[k * plane + size_t(x / 8)] >> (7 - x % 8)) & 1) << k;
    aOut[x / 2] = uint8_t((x & 1) ? (aOut[x / 2] | v) : v << 4);
  }
}

int32_t Gx2_Decode(const Gx2Info &aI, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  size_t store = 0;
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  if (!Chk_Mul_Size(size_t(aI.mPlaneRow) * size_t(aI.mPlanes), size_t(aI.mHeight), &store) ||
      store > lim.mMaxBytes)
    return ImgErr_Memory;
  int32_t rowBytes = img_bytes_per_row(aI.mWidth, aI.mBits);
  ImgIn *in = Img_Buf_In_New(aFd);
  uint8_t *planes = static_cast<uint8_t *>(img_temp_alloc(store));
  uint8_t *out = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!in || !planes || !out) return ImgErr_Memory;
  memset(out, 0, size_t(rowBytes));
  Gx2Runs runs{in};
  int32_t r = img_gx2_planes(aI, &runs, planes);
  for (int32_t y = 0; r >= 0 && y < aI.mHeight; ++y) {
    img_gx2_combine(aI, planes, y, out);
    r = aRow(out, aCtx, y, rowBytes);
  }
  img_temp_free(out);
  img_temp_free(planes);
  img_temp_free(in);
  return r;
}

}  // namespace

int32_t img_read_gx2(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  Gx2Info info;
  int64_t flagsAt = 0;
  int32_t r = Gx2_Read_Header(aFd, aStart, &info, &flagsAt);
  ImgHeader h;
  if (r < 0 || (r = Gx2_Read_Flags(aFd, flagsAt, &info, &h)) < 0) return r;
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  uint8_t ext[16];
  if ((info.mFlags & 0x40) && !Img_Read_All(aFd, ext, 16)) return ImgErr_Invalid;
  r = Gx2_Decode(info, aFd, aRow, aCtx);
  return r < 0 ? r : 0;
}
