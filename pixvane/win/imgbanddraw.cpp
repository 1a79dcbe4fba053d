// Band images for palette devices and the transparency mask.
#include "imgbanddraw.h"

#include <cstring>

#include "bytes.h"
#include "imgdec.h"
#include "imgdither.h"
#include "imgnewdib.h"
#include "imgrow.h"

namespace {

ImgRowSrc Bd_Source(const ImgHdlRec *aBand) {
  DibHdr h;
  DibHdr_Read(aBand->mDib, &h);
  h.mHeight = aBand->mHeight;
  return Img_Row_Source(aBand, h);
}

// A work image of the band's size at aBits with the named default palette.
bool Bd_Work(const ImgRowSrc &aSrc, int32_t aBits, const char *aPalette, ImgWorkDib *aOut) {
  int32_t rb = img_bytes_per_row(aSrc.mWidth, aBits);
  size_t px = 0, total = 0;
  if (rb <= 0 || !Chk_Mul_Size(size_t(rb), size_t(aSrc.mHeight), &px) ||
      !Chk_Add_Size(px, Dib_Hdr_Size + size_t(Img_Table_Size(aBits)), &total) || px > UINT32_MAX)
    return false;
  if (!aOut->mBuf.Alloc(total, true)) return false;
  aOut->mBits = aBits;
  aOut->mRowBytes = rb;
  DibHdr h;
  h.mWidth = aSrc.mWidth;
  h.mHeight = aSrc.mHeight;
  h.mBits = uint16_t(aBits);
  h.mSizeImage = uint32_t(px);
  DibHdr_Write(h, aOut->Hdr());
  img_default_palette(aOut->Hdr(), aPalette);
  return true;
}

template <typename T>
bool Bd_Rows(ImgBuf *aBuf, int32_t aWidth, int aCount, T **aRows) {
  size_t len = size_t(aWidth) + 4;
  if (!aBuf->Alloc(len * size_t(aCount) * sizeof(T), true)) return false;
  for (int i = 0; i < aCount; ++i) aRows[i] = aBuf->As<T>() + len * size_t(i) + 2;
  return true;
}

}  // namespace

int32_t Img_Band_To_332(const ImgHdlRec *aBand, int32_t aDestY, int32_t aDither, ImgWorkDib *aOut) {
  ImgRowSrc src = Bd_Source(aBand);
  if (!Bd_Work(src, 8, "332", aOut)) return ImgErr_Memory;
  if (aDither == 2) {
    ImgBuf rows;
    ImgBgrl *cell[2] = {};
    if (!Bd_Rows(&rows, src.mWidth, 2, cell)) return ImgErr_Memory;
    img_load_bgrl_row(src, cell[0], 0);
    img_load_bgrl_row(src, cell[1], 1);
    for (int32_t r = 0; r < src.mHeight; ++r) {
      img_burkes_332_row(aOut->Pixels() + size_t(r) * size_t(aOut->mRowBytes), cell[0], cell[1], src.mWidth,
                         aOut->Table());
      ImgBgrl *t = cell[0];
      cell[0] = cell[1];
      cell[1] = t;
      memset(t - 2, 0, (size_t(src.mWidth) + 4) * sizeof(ImgBgrl));
      img_load_bgrl_row(src, t, r + 2);
    }
    return 0;
  }
  ImgBuf rgb;
  if (!rgb.Alloc(size_t(src.mWidth) * 3 + 16)) return ImgErr_Memory;
  for (int32_t r = 0; r < src.mHeight; ++r) {
    const uint8_t *row = src.Row(r);
    uint8_t *px = rgb.Data();
    for (int32_t x = 0; x < src.mWidth; ++x) memcpy(px + 3 * x, Img_Pixel_Bgr(row, src.mTable, src.mBits, x), 3);
    int32_t m = ((aDestY + r) % 8 + 8) % 8;
    img_rgb_to_332(px, aOut->Pixels() + size_t(r) * size_t(aOut->mRowBytes), src.mWidth, img_dither_matrix[m]);
  }
  return 0;
}

int32_t Img_Band_To_16(ImgHdlRec *aBand, ImgWorkDib *aOut) {
  ImgRowSrc src = Bd_Source(aBand);
  if (!Bd_Work(src, 4, "dither", aOut)) return ImgErr_Memory;
  ImgBuf cells;
  if (!cells.Alloc((size_t(src.mWidth) + 2) * sizeof(ImgBgrl), true)) return ImgErr_Memory;
  ImgBgrl *c = cells.As<ImgBgrl>();
  for (int32_t r = 0; r < src.mHeight; ++r) {
    img_load_bgrl_row(src, c, r);
    int32_t m = ((aBand->mRowMark % 8) + 8) % 8;
    ++aBand->mRowMark;
    uint8_t *out = aOut->Pixels() + size_t(r) * size_t(aOut->mRowBytes);
    for (int32_t j = 0; j < (src.mWidth + 1) / 2; ++j) {
      const ImgBgrl &a = c[2 * j], &b = c[2 * j + 1];
      uint8_t vals[8] = {uint8_t(a.mB), uint8_t(a.mG), uint8_t(a.mR), uint8_t(a.mL),
                         uint8_t(b.mB), uint8_t(b.mG), uint8_t(b.mR), uint8_t(b.mL)};
      uint8_t th[2] = {img_dither_matrix[m][(2 * j) % 8], img_dither_matrix[m][(2 * j + 1) % 8]};
      out[j] = img_dither_irgb_pair(vals, th);
    }
  }
  return 0;
}

void Img_Band_Make_Mask(ImgHdlRec *aBand, int32_t aTransp) {
  ImgRowSrc src = Bd_Source(aBand);
  uint8_t *px = Img_Dib_Pixels(aBand);
  int32_t t = aTransp & 0xFF;
  for (int32_t r = 0; r < src.mHeight; ++r) {
    uint8_t *row = px + size_t(r) * size_t(src.mRowBytes);
    for (int32_t x = 0; x < src.mWidth; ++x) {
      switch (src.mBits) {
        case 24: {
          uint32_t v = uint32_t(row[3 * x + 2]) | (uint32_t(row[3 * x + 1]) << 8) | (uint32_t(row[3 * x]) << 16);
          memset(row + 3 * x, v == (uint32_t(aTransp) & 0xFFFFFF) ? 0 : 255, 3);
          break;
        }
        case 8: row[x] = row[x] == t ? 0 : 255; break;
        case 4: {
          uint8_t &b = row[x >> 1];
          int sh = (x & 1) ? 0 : 4;
          int32_t v = (b >> sh) & 15;
          b = uint8_t((b & ~(15 << sh)) | ((v == t ? 0 : 15) << sh));
          break;
        }
        default: {
          uint8_t bit = uint8_t(0x80 >> (x & 7));
          bool on = row[x >> 3] & bit;
          if (on == (t == 1)) row[x >> 3] &= uint8_t(~bit);
          else row[x >> 3] |= bit;
        }
      }
    }
  }
  if (src.mBits <= 8) {
    uint8_t *tbl = aBand->mDib + Dib_Hdr_Size;
    int32_t m = (1 << src.mBits) - 1;
    memset(tbl, 0, 4);
    memset(tbl + 4 * m, 255, 3);
    tbl[4 * m + 3] = 0;
  }
}

void Img_Band_Invert_Mask(ImgHdlRec *aBand) {
  ImgRowSrc src = Bd_Source(aBand);
  if (src.mBits == 24) {
    uint8_t *px = Img_Dib_Pixels(aBand);
    size_t n = size_t(src.mRowBytes) * size_t(src.mHeight);
    for (size_t i = 0; i < n; ++i) px[i] = uint8_t(~px[i]);
    return;
  }
  uint8_t *tbl = aBand->mDib + Dib_Hdr_Size;
  int32_t m = (1 << src.mBits) - 1;
  memset(tbl, 255, 3);
  memset(tbl + 4 * m, 0, 3);
}

void Img_Clip_Band(ImgBandClip *c) {
  if (c->mX < 0) {
    c->mW += c->mX;
    c->mSw += c->mX;
    c->mSx = -c->mX;
    c->mX = 0;
  }
  if (c->mY < 0) {
    c->mH += c->mY;
    c->mSh += c->mY;
    c->mY = 0;
  }
}
