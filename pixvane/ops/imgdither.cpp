// Dithering to one bit and to the fixed palettes. The six exports share one
// skeleton (Dit_Run): check the handle, make the new bitmap with the
// result's default palette, produce every storage row, swap it in.
#include "imgdither.h"

#include <cstring>

#include "imgcodec.h"
#include "imgdec.h"
#include "imgrow.h"

namespace {

// Clustered halftone screen, by storage row y and column x (mod 8).
const uint8_t kHalftone[8][8] = {
    {136, 168, 200, 152, 112, 80, 48, 96},   {192, 232, 248, 184, 56, 16, 0, 64},
    {160, 224, 244, 216, 88, 24, 12, 32},    {128, 212, 180, 148, 120, 44, 76, 108},
    {116, 84, 52, 100, 140, 172, 204, 156},  {60, 20, 4, 68, 196, 236, 252, 188},
    {92, 28, 8, 36, 164, 228, 240, 220},     {124, 40, 72, 104, 132, 208, 176, 144},
};

// The ordered (Bayer) threshold of column x, storage row y: the library's
// ordered-dither table read by column.
inline int32_t Dit_Bayer(int32_t x, int32_t y) { return img_dither_matrix[x & 7][y & 7]; }

// What sets one export apart: the result's depth and palette, the widest
// image its error rows take (the two colour diffusions keep their rows
// below 64000 bytes), its work rows and its rows.
struct DitKind {
  int32_t mOutBits;
  const char *mPalette;
  int32_t mMaxWidth;
};
constexpr int32_t Dit_Any_Width = INT32_MAX;
// (row bytes at 8 bits + 16) x 32 and (row bytes + 8) x 48 below 64000.
constexpr int32_t Dit_332_Max_Width = 1980;
constexpr int32_t Dit_16_Max_Width = 1324;

// The skeleton. aPrep(src) makes the work rows (false: no memory);
// aRow(src, r, out, table) fills output row r, table being the result's.
template <typename PrepFn, typename RowFn>
int32_t Dit_Run(ImgHdl aHdl, const DitKind &aKind, PrepFn aPrep, RowFn aRow) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  if (h.mBits == 1) return ImgErr_Type;
  if (h.mWidth > aKind.mMaxWidth) return ImgErr_Memory;
  ImgRowSrc src = Img_Row_Source(rec, h);
  if (!aPrep(src)) return ImgErr_Memory;
  ImgNewDib nd;
  if ((r = Img_New_Dib(rec->mDib, h.mWidth, h.mHeight, aKind.mOutBits, 0, &nd)) < 0) return r;
  img_default_palette(nd.mDib, aKind.mPalette);
  const uint8_t *table = nd.Table();
  return Img_Build_Rows(rec, &nd, [&](int32_t aR, uint8_t *aOut) { aRow(src, aR, aOut, table); });
}

// An ordered dither to one bit against the threshold table aTh(x, y).
template <typename ThFn>
int32_t Dit_Ordered_Mono(ImgHdl aHdl, ThFn aTh) {
  ImgBuf vals;
  auto prep = [&](const ImgRowSrc &aSrc) { return vals.Alloc(size_t(aSrc.mWidth) * sizeof(int32_t), true); };
  return Dit_Run(aHdl, {1, "tiff", Dit_Any_Width}, prep,
                 [&](const ImgRowSrc &aSrc, int32_t aR, uint8_t *aOut, const uint8_t *) {
                   int32_t *v = vals.As<int32_t>();
                   img_load_gray_row(aSrc, v, aR);
                   for (int32_t x = 0; x < aSrc.mWidth; ++x)
                     if (v[x] > aTh(x, aR)) aOut[x >> 3] |= uint8_t(0x80 >> (x & 7));
                 });
}

// Rows of aCount cells with two spare cells on either side, each cleared.
template <typename T>
bool Dit_Alloc_Rows(ImgBuf *aBuf, int32_t aWidth, int aCount, T **aRows) {
  size_t len = size_t(aWidth) + 4;
  if (!aBuf->Alloc(len * size_t(aCount) * sizeof(T), true)) return false;
  for (int i = 0; i < aCount; ++i) aRows[i] = aBuf->As<T>() + len * size_t(i) + 2;
  return true;
}

// Burkes diffusion with a current and a next row of colour cells.
template <typename DiffuseFn>
int32_t Dit_Burkes(ImgHdl aHdl, const DitKind &aKind, DiffuseFn aDiffuse) {
  ImgBuf rows;
  ImgBgrl *cell[2] = {};
  auto prep = [&](const ImgRowSrc &aSrc) {
    if (!Dit_Alloc_Rows(&rows, aSrc.mWidth, 2, cell)) return false;
    img_load_bgrl_row(aSrc, cell[0], 0);
    img_load_bgrl_row(aSrc, cell[1], 1);
    return true;
  };
  return Dit_Run(aHdl, aKind, prep, [&](const ImgRowSrc &aSrc, int32_t aR, uint8_t *aOut, const uint8_t *aTable) {
    aDiffuse(aOut, cell[0], cell[1], aSrc.mWidth, aTable);
    ImgBgrl *t = cell[0];
    cell[0] = cell[1];
    cell[1] = t;
    memset(t - 2, 0, (size_t(aSrc.mWidth) + 4) * sizeof(ImgBgrl));
    img_load_bgrl_row(aSrc, t, aR + 2);
  });
}

inline void Dit_Spread(ImgBgrl *aCell, int32_t aB, int32_t aG, int32_t aR, int aShift) {
  aCell->mB += aB >> aShift;
  aCell->mG += aG >> aShift;
  aCell->mR += aR >> aShift;
}

// Picks the colour of one cell, answers its index and spreads its error.
template <typename PickFn>
void Dit_Burkes_Row(ImgBgrl *aCur, ImgBgrl *aNext, int32_t aWidth, const uint8_t *aTable, PickFn aPick) {
  for (int32_t x = 0; x < aWidth; ++x) {
    ImgBgrl &c = aCur[x];
    int32_t b = Img_Clamp(c.mB, 0, 255), g = Img_Clamp(c.mG, 0, 255), r = Img_Clamp(c.mR, 0, 255);
    int32_t idx = aPick(x, b, g, r);
    const uint8_t *e = aTable + 4 * idx;
    int32_t eb = b - e[0], eg = g - e[1], er = r - e[2];
    Dit_Spread(&aCur[x + 1], eb, eg, er, 2);
    Dit_Spread(&aCur[x + 2], eb, eg, er, 3);
    Dit_Spread(&aNext[x - 2], eb, eg, er, 4);
    Dit_Spread(&aNext[x - 1], eb, eg, er, 3);
    Dit_Spread(&aNext[x], eb, eg, er, 2);
    Dit_Spread(&aNext[x + 1], eb, eg, er, 3);
    Dit_Spread(&aNext[x + 2], eb, eg, er, 4);
  }
}

}  // namespace

void img_load_bgrl_row(const ImgRowSrc &aSrc, ImgBgrl *aCells, int32_t aRow) {
  if (aRow >= aSrc.mHeight) aRow = aSrc.mHeight - 1;
  const uint8_t *row = aSrc.Row(aRow);
  for (int32_t x = 0; x < aSrc.mWidth; ++x) {
    const uint8_t *p = Img_Pixel_Bgr(row, aSrc.mTable, aSrc.mBits, x);
    ImgBgrl &c = aCells[x];
    c.mB = p[0];
    c.mG = p[1];
    c.mR = p[2];
    c.mL = (38 * c.mR + 75 * c.mG + 14 * c.mB) >> 7;
  }
}

void img_load_gray_row(const ImgRowSrc &aSrc, int32_t *aVals, int32_t aRow) {
  if (aRow >= aSrc.mHeight) return;
  const uint8_t *row = aSrc.Row(aRow);
  for (int32_t x = 0; x < aSrc.mWidth; ++x) {
    const uint8_t *p = Img_Pixel_Bgr(row, aSrc.mTable, aSrc.mBits, x);
    aVals[x] = (30 * p[2] + 59 * p[1] + 11 * p[0]) / 100;
  }
}

void img_stucki_row(uint8_t *aOut, int32_t *const aRows[3], int32_t aWidth, int32_t aRowNum) {
  int32_t *r0 = aRows[0], *r1 = aRows[1], *r2 = aRows[2];
  int32_t d = (aRowNum & 1) ? -1 : 1;
  int32_t x = d > 0 ? 0 : aWidth - 1;
  for (int32_t n = 0; n < aWidth; ++n, x += d) {
    int32_t v = r0[x], e = v;
    if (v > 127) {
      aOut[x >> 3] |= uint8_t(0x80 >> (x & 7));
      e = v - 255;
    }
    int32_t e8 = 8 * e / 42, e4 = 4 * e / 42, e2 = e / 21, e1 = e / 42;
    r0[x + d] += e8;
    r0[x + 2 * d] += e4;
    r1[x] += e8;
    r1[x - 1] += e4;
    r1[x + 1] += e4;
    r1[x - 2] += e2;
    r1[x + 2] += e2;
    r2[x] += e4;
    r2[x - 1] += e2;
    r2[x + 1] += e2;
    r2[x - 2] += e1;
    r2[x + 2] += e1;
  }
}

void img_burkes_332_row(uint8_t *aOut, ImgBgrl *aCur, ImgBgrl *aNext, int32_t aWidth, const uint8_t *aTable) {
  Dit_Burkes_Row(aCur, aNext, aWidth, aTable, [&](int32_t x, int32_t b, int32_t g, int32_t r) {
    int32_t idx = (r & 224) + ((g & 224) >> 3) + (b >> 6);
    aOut[x] = uint8_t(idx);
    return idx;
  });
}

void img_burkes_16_row(uint8_t *aOut, ImgBgrl *aCur, ImgBgrl *aNext, int32_t aWidth, const uint8_t *aTable) {
  Dit_Burkes_Row(aCur, aNext, aWidth, aTable, [&](int32_t x, int32_t b, int32_t g, int32_t r) {
    int32_t idx = (b > 180 ? 4 : 0) | (g > 180 ? 2 : 0) | (r > 180 ? 1 : 0);
    if (b > 220 || g > 220 || r > 220) idx += 8;
    aOut[x >> 1] |= uint8_t((x & 1) ? idx : idx << 4);
    return idx;
  });
}

int32_t IMG_bayer_mono(ImgHdl aHdl) { return Dit_Ordered_Mono(aHdl, Dit_Bayer); }

int32_t IMG_halftone_mono(ImgHdl aHdl) {
  return Dit_Ordered_Mono(aHdl, [](int32_t x, int32_t y) { return int32_t(kHalftone[y & 7][x & 7]); });
}

int32_t IMG_diffusion_mono(ImgHdl aHdl) {
  ImgBuf rows;
  int32_t *err[3] = {};
  auto prep = [&](const ImgRowSrc &aSrc) {
    if (!Dit_Alloc_Rows(&rows, aSrc.mWidth, 3, err)) return false;
    for (int i = 0; i < 3; ++i) img_load_gray_row(aSrc, err[i], i);
    return true;
  };
  return Dit_Run(aHdl, {1, "tiff", Dit_Any_Width}, prep,
                 [&](const ImgRowSrc &aSrc, int32_t aR, uint8_t *aOut, const uint8_t *) {
                   img_stucki_row(aOut, err, aSrc.mWidth, aR);
                   int32_t *t = err[0];
                   err[0] = err[1];
                   err[1] = err[2];
                   err[2] = t;
                   memset(t - 2, 0, (size_t(aSrc.mWidth) + 4) * sizeof(int32_t));
                   img_load_gray_row(aSrc, t, aR + 3);
                 });
}

int32_t IMG_bayer_color(ImgHdl aHdl) {
  ImgBuf cells;
  auto prep = [&](const ImgRowSrc &aSrc) { return cells.Alloc(size_t(aSrc.mWidth) * sizeof(ImgBgrl), true); };
  return Dit_Run(aHdl, {4, "pcx", Dit_Any_Width}, prep,
                 [&](const ImgRowSrc &aSrc, int32_t aR, uint8_t *aOut, const uint8_t *) {
                   ImgBgrl *c = cells.As<ImgBgrl>();
                   img_load_bgrl_row(aSrc, c, aR);
                   for (int32_t x = 0; x < aSrc.mWidth; ++x) {
                     int32_t t = Dit_Bayer(x, aR);
                     int32_t idx = (c[x].mB > t ? 4 : 0) | (c[x].mG > t ? 2 : 0) | (c[x].mR > t ? 1 : 0) |
                                   (c[x].mL > t + 40 ? 8 : 0);
                     aOut[x >> 1] |= uint8_t((x & 1) ? idx : idx << 4);
                   }
                 });
}

int32_t IMG_diffusion_color(ImgHdl aHdl) {
  return Dit_Burkes(aHdl, {4, "pcx", Dit_16_Max_Width}, img_burkes_16_row);
}

int32_t IMG_mediancut_color(ImgHdl aHdl) {
  return Dit_Burkes(aHdl, {8, "332", Dit_332_Max_Width}, img_burkes_332_row);
}
