// Popularity reduction, gray conversion and depth promotion, on the
// skeleton of the dithers: a new bitmap built row by row and swapped in.
#include "imgdepth.h"

#include <cstring>

#include "imgcodec.h"
#include "imgdither.h"
#include "imgnewdib.h"
#include "imgrow.h"

namespace {

constexpr int32_t Pop_Colours = 4096;        // 4 bits per component
constexpr int32_t Pop_Filler = 4095;         // the colour 240, 240, 240

// The handle's bitmap, refused unless its depth is in aAccepted (a bit per
// depth: 1 << bits). 0, -13, -1 or -7.
int32_t Depth_Open(ImgHdl aHdl, uint32_t aAccepted, ImgHdlRec **aRec, DibHdr *aHdr) {
  int32_t r = Img_Lock_Dib(aHdl, aRec, aHdr);
  if (r < 0) return r;
  return (aAccepted >> aHdr->mBits) & 1 ? 0 : ImgErr_Type;
}
constexpr uint32_t Depth_Bit(int aBits) { return uint32_t(1) << aBits; }

// The handle's bitmap as a row source and the new bitmap of aBits with
// aSpare bytes more: 0, -13, -1 or -7.
int32_t Depth_Start(ImgHdl aHdl, uint32_t aAccepted, int32_t aBits, size_t aSpare, ImgHdlRec **aRec, DibHdr *aHdr,
                    ImgRowSrc *aSrc, ImgNewDib *aNew) {
  int32_t r = Depth_Open(aHdl, aAccepted, aRec, aHdr);
  if (r < 0) return r;
  *aSrc = Img_Row_Source(*aRec, *aHdr);
  return Img_New_Dib((*aRec)->mDib, aHdr->mWidth, aHdr->mHeight, aBits, aSpare, aNew);
}
constexpr uint32_t Depth_Indexed = Depth_Bit(1) | Depth_Bit(4) | Depth_Bit(8);

inline int32_t Pop_Key(const uint8_t *aBgr) { return (aBgr[2] >> 4) << 8 | (aBgr[1] >> 4) << 4 | aBgr[0] >> 4; }

// The 255 most frequent colours after black: the largest count wins, the
// highest colour among equal counts; unused entries take the filler.
void Pop_Choose(uint32_t *aCount, uint16_t aChosen[256]) {
  aChosen[0] = 0;
  for (int32_t i = 1; i < 256; ++i) {
    int32_t best = -1;
    for (int32_t c = Pop_Colours - 1; c >= 0; --c)
      if (aCount[c] && (best < 0 || aCount[c] > aCount[best])) best = c;
    aChosen[i] = uint16_t(best < 0 ? Pop_Filler : best);
    if (best >= 0) aCount[best] = 0;
  }
}

// The chosen entry nearest a 12-bit colour: squared doubled differences of
// the 4-bit components, the lowest entry among equals.
uint8_t Pop_Nearest(const uint16_t aChosen[256], int32_t aKey) {
  int32_t best = 0, bestD = INT32_MAX;
  for (int32_t i = 0; i < 256; ++i) {
    int32_t c = aChosen[i];
    int32_t dr = 2 * ((c >> 8) - (aKey >> 8)), dg = 2 * (((c >> 4) & 15) - ((aKey >> 4) & 15)),
            db = 2 * ((c & 15) - (aKey & 15));
    int32_t d = dr * dr + dg * dg + db * db;
    if (d < bestD) {
      best = i;
      bestD = d;
      if (d == 0) break;
    }
  }
  return uint8_t(best);
}

}  // namespace

int32_t IMG_popularity_color(ImgHdl aHdl) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Depth_Open(aHdl, Depth_Bit(24), &rec, &h);
  if (r < 0) return r;
  ImgRowSrc src = Img_Row_Source(rec, h);
  ImgBuf count, map;
  if (!count.Alloc(Pop_Colours * sizeof(uint32_t), true) || !map.Alloc(Pop_Colours * sizeof(int16_t)))
    return ImgErr_Memory;
  uint32_t *cnt = count.As<uint32_t>();
  for (int32_t y = 0; y < h.mHeight; ++y)
    for (int32_t x = 0; x < h.mWidth; ++x) ++cnt[Pop_Key(src.Row(y) + 3 * x)];
  uint16_t chosen[256];
  Pop_Choose(cnt, chosen);
  ImgNewDib nd;
  if ((r = Img_New_Dib(rec->mDib, h.mWidth, h.mHeight, 8, 0, &nd)) < 0) return r;
  for (int32_t i = 0; i < 256; ++i) {
    uint8_t *e = nd.Table() + 4 * i;
    e[0] = uint8_t((chosen[i] & 15) * 16);
    e[1] = uint8_t(chosen[i] & 240);
    e[2] = uint8_t((chosen[i] >> 4) & 240);
  }
  // Each 12-bit colour is looked up once.
  int16_t *near = map.As<int16_t>();
  for (int32_t c = 0; c < Pop_Colours; ++c) near[c] = -1;
  return Img_Build_Rows(rec, &nd, [&](int32_t aR, uint8_t *aOut) {
    const uint8_t *row = src.Row(aR);
    for (int32_t x = 0; x < h.mWidth; ++x) {
      int32_t k = Pop_Key(row + 3 * x);
      if (near[k] < 0) near[k] = Pop_Nearest(chosen, k);
      aOut[x] = uint8_t(near[k]);
    }
  });
}

int32_t IMG_color_gray(ImgHdl aHdl) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  ImgRowSrc src;
  ImgNewDib nd;
  int32_t r = Depth_Start(aHdl, Depth_Bit(4) | Depth_Bit(8) | Depth_Bit(24), 8, 0, &rec, &h, &src, &nd);
  if (r < 0) return r;
  ImgBuf cells;
  if (!cells.Alloc(size_t(h.mWidth) * sizeof(ImgBgrl))) {
    Img_Drop_New_Dib(&nd);
    return ImgErr_Memory;
  }
  img_default_palette(nd.mDib, "tiff");
  ImgBgrl *c = cells.As<ImgBgrl>();
  return Img_Build_Rows(rec, &nd, [&](int32_t aR, uint8_t *aOut) {
    img_load_bgrl_row(src, c, aR);
    for (int32_t x = 0; x < h.mWidth; ++x) aOut[x] = uint8_t(c[x].mL);
  });
}

int32_t IMG_promote_8(ImgHdl aHdl) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  ImgRowSrc src;
  ImgNewDib nd;
  int32_t r = Depth_Start(aHdl, Depth_Indexed, 8, 0, &rec, &h, &src, &nd);
  if (r < 0) return r;
  memcpy(nd.Table(), src.mTable, size_t(Img_Table_Size(h.mBits)));   // the rest stays zero
  return Img_Build_Rows(rec, &nd, [&](int32_t aR, uint8_t *aOut) {
    const uint8_t *row = src.Row(aR);
    for (int32_t x = 0; x < h.mWidth; ++x) aOut[x] = uint8_t(Img_Pixel_Index(row, h.mBits, x));
  });
}

int32_t IMG_promote_24(ImgHdl aHdl) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  ImgRowSrc src;
  ImgNewDib nd;
  int32_t r = Depth_Start(aHdl, Depth_Indexed, 24, 1000, &rec, &h, &src, &nd);
  if (r < 0) return r;
  return Img_Build_Rows(rec, &nd, [&](int32_t aR, uint8_t *aOut) {
    const uint8_t *row = src.Row(aR);
    for (int32_t x = 0; x < h.mWidth; ++x) memcpy(aOut + 3 * x, Img_Pixel_Bgr(row, src.mTable, h.mBits, x), 3);
  });
}
