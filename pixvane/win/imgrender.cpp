// The banded renderer: tone tables, the choice of mode, the band handle and
// the three ways a band is filled.
#include "imgrender.h"

#include <cmath>
#include <cstring>

#include "bytes.h"
#include "imgcodec.h"
#include "imgdec.h"
#include "imgdither.h"
#include "imgrow.h"

namespace {

int32_t wDitherMode = 1;
int32_t wAlias;

// The crop rectangle cut to the bitmap, never empty.
ImgRect Rnd_Crop(const ImgHdlRec *aRec) {
  ImgRect c = aRec->mCropRect;
  c.mX = Img_Clamp(c.mX, 0, aRec->mWidth - 1);
  c.mY = Img_Clamp(c.mY, 0, aRec->mHeight - 1);
  c.mW = Img_Clamp(c.mW, 1, aRec->mWidth - c.mX);
  c.mH = Img_Clamp(c.mH, 1, aRec->mHeight - c.mY);
  return c;
}

// What one rendering works with.
struct RndJob {
  ImgHdlRec *mRec = nullptr;
  DibHdr mHdr;
  ImgRect mCrop;
  int32_t mW = 0, mH = 0;       // destination size
  int32_t mMode = 0;
  bool mReport = false;
  const uint8_t *mTone = nullptr;
  uint32_t mStep = 0;           // 16.16 source columns per destination column
  ImgBuf mWork;                 // one source row and spare
  const uint8_t *Pixels() const { return Img_Dib_Pixels(mRec); }
  const uint8_t *Table() const { return mRec->mDib + Dib_Hdr_Size; }
};

// The DIB row that destination row aK (from the bottom) samples.
int32_t Rnd_Source_Row(const RndJob &aJob, int64_t aK) {
  if (aK < 0) aK = 0;
  if (aK >= aJob.mH) aK = aJob.mH - 1;
  int64_t r = int64_t(aJob.mRec->mHeight) - aJob.mCrop.mY - aJob.mCrop.mH + aK * aJob.mCrop.mH / aJob.mH;
  return Img_Clamp(int32_t(r), 0, aJob.mRec->mHeight - 1);
}

// The source row of destination row aK, from the crop's first column, in
// the work row; 4-bit rows with an odd crop x are moved one pixel left so
// that every column lands where it belongs.
const uint8_t *Rnd_Load_Row(RndJob &aJob, int64_t aK) {
  uint8_t *w = aJob.mWork.Data();
  img_get_row(aJob.Pixels(), w, Rnd_Source_Row(aJob, aK), aJob.mRec->mRowBytes);
  int32_t x = aJob.mCrop.mX;
  switch (aJob.mHdr.mBits) {
    case 1: return w + x / 8;
    case 4:
      if (x & 1) {
        int32_t n = aJob.mRec->mRowBytes - x / 2;
        for (int32_t i = 0; i < n; ++i) w[x / 2 + i] = uint8_t((w[x / 2 + i] << 4) | (w[x / 2 + i + 1] >> 4));
      }
      return w + x / 2;
    case 8: return w + x;
    default: return w + size_t(3) * size_t(x);
  }
}

void Rnd_Scale_Row(RndJob &aJob, int64_t aK, uint8_t *aOut) {
  const uint8_t *s = Rnd_Load_Row(aJob, aK);
  switch (aJob.mHdr.mBits) {
    case 1: img_scale_row_1(s, aOut, aJob.mStep, aJob.mW, aJob.mCrop.mX & 7); break;
    case 4: img_scale_row_4(s, aOut, aJob.mStep, aJob.mW); break;
    case 8: img_scale_row_8(s, aOut, aJob.mStep, aJob.mW); break;
    default: img_scale_row_24(s, aOut, aJob.mStep, aJob.mW);
  }
}

// One row of gray levels (mode 1), toned.
void Rnd_Gray_Row(RndJob &aJob, int64_t aK, int32_t *aOut) {
  const uint8_t *s = Rnd_Load_Row(aJob, aK);
  const uint8_t *t = aJob.mTone;
  int32_t start = aJob.mHdr.mBits == 1 ? (aJob.mCrop.mX & 7) : 0;
  uint64_t pos = 0;
  for (int32_t j = 0; j < aJob.mW; ++j, pos += aJob.mStep) {
    int32_t k = start + int32_t(pos >> 16);
    const uint8_t *p = Img_Pixel_Bgr(s, aJob.Table(), aJob.mHdr.mBits, k);
    if (aJob.mHdr.mBits == 24) aOut[j] = t[(30 * p[2] + 59 * p[1] + 11 * p[0]) / 100];
    else aOut[j] = (30 * t[p[2]] + 59 * t[p[1]] + 11 * t[p[0]]) / 100;
  }
}

uint8_t *Band_Row(ImgHdlRec *aBand, int32_t aRow) {
  return Img_Dib_Pixels(aBand) + size_t(aRow) * size_t(aBand->mRowBytes);
}

int32_t Rnd_Progress(const RndJob &aJob) { return aJob.mReport ? Img_Report_Progress(aJob.mH) : 0; }

// Modes 0 and 1: band rows aRows from destination row aFirst.
struct RndDiffusion {
  ImgBuf mBuf;
  int32_t *mRow[3] = {};
};

int32_t Rnd_Fill_Band(RndJob &aJob, RndDiffusion &aDif, ImgHdlRec *aBand, int32_t aFirst, int32_t aRows) {
  if (aJob.mMode == Img_Mode_Mono) {
    memset(Img_Dib_Pixels(aBand), 0, size_t(aRows) * size_t(aBand->mRowBytes));
    if (aFirst == 0)
      for (int i = 0; i < 3; ++i) Rnd_Gray_Row(aJob, i, aDif.mRow[i]);
  }
  for (int32_t i = 0; i < aRows; ++i) {
    int32_t r = Rnd_Progress(aJob);
    if (r < 0) return r;
    int64_t k = int64_t(aFirst) + i;
    if (aJob.mMode != Img_Mode_Mono) {
      Rnd_Scale_Row(aJob, k, Band_Row(aBand, i));
      continue;
    }
    img_stucki_row(Band_Row(aBand, i), aDif.mRow, aJob.mW, int32_t(k));
    int32_t *t = aDif.mRow[0];
    aDif.mRow[0] = aDif.mRow[1];
    aDif.mRow[1] = aDif.mRow[2];
    aDif.mRow[2] = t;
    memset(t - 2, 0, (size_t(aJob.mW) + 4) * sizeof(int32_t));
    Rnd_Gray_Row(aJob, k + 3, t);
  }
  return 0;
}

// Mode 2: each destination pixel the share of black pixels in a box of
// source pixels around it.
struct RndBoxes {
  int32_t mRb = 3, mCb = 3, mN = 9;
  ImgBuf mCounts;    // one count per crop column
  uint8_t mGray[256];
};

void Rnd_Box_Setup(const RndJob &aJob, RndBoxes *aBox) {
  int32_t cw = aJob.mCrop.mW, ch = aJob.mCrop.mH;
  aBox->mRb = (ch + aJob.mH - 1) / aJob.mH;
  aBox->mCb = (cw + aJob.mW - 1) / aJob.mW;
  if (aBox->mRb < 3) aBox->mRb = 3;
  if (aBox->mCb < 3) aBox->mCb = 3;
  // Sums are bytes: the box never holds more than 250 pixels.
  if (aBox->mCb > 250) aBox->mCb = 250;
  int64_t n = int64_t(aBox->mCb) * aBox->mRb;
  if (n >= 251) {
    aBox->mRb = 250 / aBox->mCb;
    n = 250;
  }
  aBox->mN = int32_t(n);
  for (int32_t j = 0; j < 256; ++j) aBox->mGray[j] = j < n ? uint8_t(255 - 255 * j / n) : 0;
}

// Adds 1 to the count of every crop column holding a 0-pixel in DIB row aRow.
void Rnd_Add_Black(const RndJob &aJob, int32_t aRow, uint8_t *aCounts) {
  const uint8_t *row = aJob.Pixels() + size_t(aRow) * size_t(aJob.mRec->mRowBytes);
  int32_t x0 = aJob.mCrop.mX, x1 = x0 + aJob.mCrop.mW;
  for (int32_t x = x0; x < x1;) {
    if ((x & 7) == 0 && x + 8 <= x1 && row[x >> 3] == 0xFF) {
      x += 8;   // whole bytes of white are skipped
      continue;
    }
    if (!((row[x >> 3] >> (7 - (x & 7))) & 1)) ++aCounts[x - x0];
    ++x;
  }
}

void Rnd_Box_Row(const RndJob &aJob, const RndBoxes &aBox, const uint8_t *aCounts, uint8_t *aOut) {
  int32_t cw = aJob.mCrop.mW;
  uint64_t step = (uint64_t(cw) << 16) / uint64_t(aJob.mW);
  int32_t bw = aBox.mCb;
  for (int32_t j = 0; j < aJob.mW; ++j) {
    int32_t c = int32_t((uint64_t(j) * step) >> 16);
    int32_t s = c - bw / 2 < 0 ? 0 : c - bw / 2;
    int32_t e = s + bw < cw ? s + bw : cw;
    int32_t sum = 0;
    for (int32_t i = s; i < e; ++i) sum += aCounts[i];
    aOut[j] = uint8_t(sum < 255 ? sum : 255);
  }
}

int32_t Rnd_Fill_Gray_Band(RndJob &aJob, RndBoxes &aBox, ImgHdlRec *aBand, int32_t aFirst, int32_t aRows) {
  memset(Img_Dib_Pixels(aBand), 0, size_t(aRows) * size_t(aBand->mRowBytes));
  int32_t ch = aJob.mCrop.mH;
  uint64_t vstep = (uint64_t(ch) << 16) / uint64_t(aJob.mH);
  int64_t base = int64_t(aJob.mRec->mHeight) - aJob.mCrop.mY - ch;
  uint8_t *counts = aBox.mCounts.Data();
  for (int32_t i = 0; i < aRows; ++i) {
    int64_t first = base + int64_t((uint64_t(aFirst + i) * vstep) >> 16);
    memset(counts, 0, size_t(aJob.mCrop.mW));
    for (int32_t r = 0; r < aBox.mRb; ++r)
      Rnd_Add_Black(aJob, Img_Clamp(int32_t(first + r), 0, aJob.mRec->mHeight - 1), counts);
    Rnd_Box_Row(aJob, aBox, counts, Band_Row(aBand, i));
  }
  for (int32_t i = 0; i < aRows; ++i) {
    uint8_t *row = Band_Row(aBand, i);
    for (int32_t j = 0; j < aJob.mW; ++j) row[j] = aBox.mGray[row[j] < aBox.mN ? row[j] : 255];
  }
  return 0;
}

// The band handle: a temporary handle whose block holds the band's header,
// colour table and rows (at least 73728 bytes, more when one row needs it).
ImgHdl Rnd_New_Band(const RndJob &aJob, int32_t aRows) {
  int32_t bits = Img_Band_Depth(aJob.mMode, aJob.mHdr.mBits);
  int32_t rb = img_bytes_per_row(aJob.mW, bits);
  size_t px = 0, total = 0;
  size_t table = size_t(Img_Table_Size(bits));
  if (rb <= 0 || !Chk_Mul_Size(size_t(rb), size_t(aRows), &px) || !Chk_Add_Size(px, Dib_Hdr_Size + table, &total) ||
      px > UINT32_MAX)
    return ImgErr_Memory;
  if (total < Img_Band_Block) total = Img_Band_Block;
  ImgHdl band = img_new_handle();
  if (band < 0) return band;
  ImgHdlRec *b = Img_Handle_Rec(band);
  b->mDib = Img_Dib_Alloc(total, &b->mDibMem);
  if (!b->mDib) {
    img_free_handle(band);
    return ImgErr_Memory;
  }
  b->mDibSize = total;
  DibHdr h;
  h.mWidth = aJob.mW;
  h.mHeight = aJob.mH;
  h.mBits = uint16_t(bits);
  h.mSizeImage = uint32_t(size_t(rb) * size_t(aRows));
  DibHdr_Write(h, b->mDib);
  if (aJob.mMode == Img_Mode_Copy && bits <= 8) memcpy(b->mDib + Dib_Hdr_Size, aJob.Table(), table);
  else img_default_palette(b->mDib, "tiff");
  if (bits == 4 || bits == 8) img_xlat_bytes(b->mDib + Dib_Hdr_Size, aJob.mTone, int32_t(table));
  b->mWidth = aJob.mW;
  b->mRowBytes = rb;
  b->mRowMark = 0;
  const ImgHdlRec *s = aJob.mRec;
  b->mRop = s->mRop;
  b->mPrevPalette = s->mPrevPalette;
  b->mDispPalette = s->mDispPalette;
  b->mTranspDraw = s->mTranspDraw;
  b->mTranspColor = s->mTranspColor;
  return band;
}

// Sets the band record and header for aRows rows drawn at aY, and draws it.
void Rnd_Draw_Band(const RndJob &aJob, ImgHdl aBand, int32_t aX, int32_t aY, int32_t aRows, ImgBandDrawFn aDraw,
                   void *aCtx) {
  ImgHdlRec *b = Img_Handle_Rec(aBand);
  b->mDispRect = ImgRect{aX, aY, aJob.mW, aRows};
  b->mCropRect = ImgRect{0, 0, aJob.mW, aRows};
  b->mHeight = aRows;
  Bytes_Put_U32(b->mDib + 8, uint32_t(aRows), Byte_Little);
  Bytes_Put_U32(b->mDib + 20, uint32_t(size_t(b->mRowBytes) * size_t(aRows)), Byte_Little);
  if (aJob.mMode == Img_Mode_Copy && aJob.mHdr.mBits == 24)
    img_xlat_bytes(Img_Dib_Pixels(b), aJob.mTone, b->mRowBytes * aRows);
  if (aDraw) aDraw(aCtx, aBand);
}

int32_t Rnd_Run(RndJob &aJob, int32_t aX, int32_t aY, ImgBandDrawFn aDraw, void *aCtx) {
  int32_t bits = Img_Band_Depth(aJob.mMode, aJob.mHdr.mBits);
  int32_t per = Img_Band_Rows(aJob.mW, bits);
  if (per <= 0) return ImgErr_Memory;
  if (per > aJob.mH) per = aJob.mH;
  RndDiffusion dif;
  RndBoxes box;
  size_t len = size_t(aJob.mW) + 4, work = size_t(aJob.mRec->mRowBytes) + 200;
  if (!aJob.mWork.Alloc(work, true)) return ImgErr_Memory;
  if (aJob.mMode == Img_Mode_Mono) {
    if (!dif.mBuf.Alloc(len * 3 * sizeof(int32_t), true)) return ImgErr_Memory;
    for (int i = 0; i < 3; ++i) dif.mRow[i] = dif.mBuf.As<int32_t>() + len * size_t(i) + 2;
  }
  if (aJob.mMode == Img_Mode_Gray) {
    Rnd_Box_Setup(aJob, &box);
    if (!box.mCounts.Alloc(size_t(aJob.mCrop.mW) + 8, true)) return ImgErr_Memory;
  }
  ImgHdl band = Rnd_New_Band(aJob, per);
  if (band < 0) return band;
  ImgHdlRec *b = Img_Handle_Rec(band);
  int32_t r = 0;
  // Bands go from the bottom of the destination up.
  for (int32_t done = 0; done < aJob.mH && r >= 0; done += per) {
    int32_t rows = aJob.mH - done < per ? aJob.mH - done : per;
    r = aJob.mMode == Img_Mode_Gray ? Rnd_Fill_Gray_Band(aJob, box, b, done, rows)
                                    : Rnd_Fill_Band(aJob, dif, b, done, rows);
    if (r >= 0) Rnd_Draw_Band(aJob, band, aX, aY + aJob.mH - done - rows, rows, aDraw, aCtx);
  }
  img_free_handle(band);
  return r < 0 ? r : 0;
}

}  // namespace

int32_t IMGLOW_set_dithermode(int32_t aMode) {
  wDitherMode = aMode;
  return 0;
}

int32_t IMGLOW_set_alias(int32_t aOn) {
  wAlias = aOn ? 2 : 0;
  return 0;
}

int32_t Img_Get_Dithermode() { return wDitherMode; }
int32_t Img_Get_Alias() { return wAlias; }

int32_t img_tone_table(ImgHdl aHdl, uint8_t aTbl[256]) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  int32_t bits = rec->mDib ? Bytes_Get_U16(rec->mDib + 14, Byte_Little) : 0;
  int32_t g = rec->mGamma;
  if (g <= 0 || (bits == 1 && wAlias)) g = 100;
  img_tone_levels(g, rec->mBrightness, rec->mContrast, aTbl);
  return 0;
}

void Img_Tone_Table_Mono(const ImgHdlRec *aRec, bool aHiRes, uint8_t aTbl[256]) {
  int64_t k = aRec->mContrast, b = aRec->mBrightness;
  int64_t c = 2 * ((k + 128) & 0x7FFFFF);
  for (int32_t i = 0; i < 256; ++i) {
    int64_t v = ((i * c) >> 8) - k + b;
    v = v < 0 ? 0 : v > 255 ? 255 : v;
    if (aHiRes) v = int64_t(220 * std::pow(double(v) / 255, 0.33333333)) + 24;
    aTbl[i] = uint8_t(v < 255 ? v : 255);
  }
  aTbl[255] = 255;
}

int32_t Img_Choose_Mode(int32_t aNumColors, bool aPostScript, int32_t aBits) {
  if (wAlias && aBits == 1) return Img_Mode_Gray;
  return uint32_t(aNumColors) < 4 && aBits >= 4 && !aPostScript ? Img_Mode_Mono : Img_Mode_Copy;
}

int32_t Img_Band_Depth(int32_t aMode, int32_t aBits) {
  return aMode == Img_Mode_Mono ? 1 : aMode == Img_Mode_Gray ? 8 : aBits;
}

int32_t Img_Band_Rows(int32_t aWidth, int32_t aBandBits) {
  int32_t rb = img_bytes_per_row(aWidth, aBandBits);
  if (rb <= 0) return 0;
  int32_t n = (Img_Band_Bytes - Img_Table_Size(aBandBits) - int32_t(Dib_Hdr_Size)) / rb;
  return n < 1 ? 1 : n;
}

int32_t Img_Render_Bands(ImgHdl aHdl, int32_t aX, int32_t aY, int32_t aW, int32_t aH, int32_t aMode, bool aReport,
                         const uint8_t aTone[256], ImgBandDrawFn aDraw, void *aCtx) {
  RndJob job;
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib || rec->mWidth < 1 || rec->mHeight < 1) return ImgErr_Memory;
  // The bands are placed at aY + aH upwards; a rectangle whose far edge
  // lies past the coordinate range has no place to be drawn.
  if (aW < 1 || aH < 1 || int64_t(aX) + aW > INT32_MAX || int64_t(aY) + aH > INT32_MAX) return ImgErr_Empty_Rect;
  job.mRec = rec;
  DibHdr_Read(rec->mDib, &job.mHdr);
  if (!Img_Depth_Is_Held(job.mHdr.mBits)) return ImgErr_Invalid;
  job.mCrop = Rnd_Crop(rec);
  job.mW = aW;
  job.mH = aH;
  job.mReport = aReport;
  job.mTone = aTone;
  // Scale-to-gray only helps where the image shrinks both ways.
  if (aMode == Img_Mode_Gray && (job.mHdr.mBits != 1 || job.mCrop.mW <= aW || aH >= job.mCrop.mH))
    aMode = Img_Mode_Copy;
  if (aMode == Img_Mode_Mono && job.mHdr.mBits < 4) aMode = Img_Mode_Copy;
  job.mMode = aMode;
  uint64_t step = (uint64_t(job.mCrop.mW) << 16) / uint64_t(aW);
  job.mStep = step > UINT32_MAX ? UINT32_MAX : uint32_t(step);
  return Rnd_Run(job, aX, aY, aDraw, aCtx);
}
