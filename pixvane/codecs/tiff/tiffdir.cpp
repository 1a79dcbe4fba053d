// TIFF directories: the file header, the chain of image file directories
// with its loop guard, the parse of one directory into TiffInfo, entry
// values wherever they are stored, and the questions answered from a
// directory alone (pages, file type, orientation, one tag).
#include <cstring>

#include "imgin.h"
#include "tiffint.h"

namespace {

uint32_t Dir_Type_Size(uint16_t aType) {
  switch (aType) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: return 4;
    case 5: case 10: case 12: return 8;
    default: return 0;
  }
}

}  // namespace

int32_t Tiff_Open(TiffInfo *aI, ImgFd aFd, int64_t aBase, uint32_t *aFirstIfd) {
  aI->mFd = aFd;
  aI->mBase = aBase;
  aI->mFileLen = Img_Stream_Length(aFd);
  uint8_t h[8];
  if (img_seek(aFd, aBase, 0) != aBase) return ImgErr_Invalid;
  ByteRdr r = Img_Read_Fields(aFd, h, 8);
  if (r.Left() < 8) return ImgErr_Invalid;
  if (h[0] != h[1] || (h[0] != 'I' && h[0] != 'M')) return ImgErr_Type;
  aI->mOrder = h[0] == 'M' ? Byte_Big : Byte_Little;
  r.Set_Order(aI->mOrder);
  r.Skip(2);
  if (r.Get_U16() != 42) return ImgErr_Read;   // BigTIFF and other variants
  *aFirstIfd = r.Get_U32();
  return 0;
}

bool Tiff_Holds(const TiffInfo &aI, uint64_t aOff, uint64_t aLen) {
  if (aOff > uint64_t(INT64_MAX) - uint64_t(aI.mBase)) return false;
  return Img_Data_Holds(aI.mFd, aI.mBase + int64_t(aOff), aLen);
}

bool Tiff_Read_At(const TiffInfo &aI, uint64_t aOff, void *aOut, uint32_t aLen) {
  if (!Tiff_Holds(aI, aOff, aLen)) return false;
  int64_t at = aI.mBase + int64_t(aOff);
  return img_seek(aI.mFd, at, 0) == at && Img_Read_All(aI.mFd, aOut, int32_t(aLen));
}

int32_t Tiff_Read_Dir(const TiffInfo &aI, uint32_t aOff, TiffDir *aDir) {
  uint8_t cnt[2];
  if (!Tiff_Read_At(aI, aOff, cnt, 2)) return ImgErr_Invalid;
  uint16_t n = Bytes_Get_U16(cnt, aI.mOrder);
  if (n < 1 || n > Tiff_Max_Entries) return ImgErr_Invalid;
  uint8_t buf[12 * Tiff_Max_Entries + 4];
  uint32_t len = 12u * n + 4;
  if (!Tiff_Read_At(aI, uint64_t(aOff) + 2, buf, len)) return ImgErr_Invalid;
  ByteRdr r(buf, len, aI.mOrder);
  aDir->mCount = n;
  for (uint16_t k = 0; k < n; ++k) {
    TiffEntry &e = aDir->mEntries[k];
    e.mTag = r.Get_U16();
    e.mType = r.Get_U16();
    e.mCount = r.Get_U32();
    r.Get_Bytes(e.mField, 4);
  }
  aDir->mNext = r.Get_U32();
  return 0;
}

int32_t Tiff_Walk(TiffInfo *aI, uint32_t aFirst, int32_t aPage, TiffDir *aDir) {
  uint32_t seen[Tiff_Max_Pages];
  uint32_t off = aFirst;
  for (int32_t p = 0;; ++p) {
    if (p >= Tiff_Max_Pages || off == 0) return ImgErr_No_Page;
    for (int32_t k = 0; k < p; ++k)
      if (seen[k] == off) return ImgErr_No_Page;   // the chain loops back
    seen[p] = off;
    int32_t r = Tiff_Read_Dir(*aI, off, aDir);
    if (r < 0) return p == 0 ? r : ImgErr_No_Page;
    // A later directory of fewer than 5 or more than 500 entries ends the chain.
    if (p > 0 && (aDir->mCount < 5 || aDir->mCount > 500)) return ImgErr_No_Page;
    if (p == aPage) return 0;
    off = aDir->mNext;
  }
}

bool Tiff_Entry_Value(const TiffInfo &aI, const TiffEntry &aE, uint32_t aIndex, uint32_t *aOut) {
  uint32_t size = Dir_Type_Size(aE.mType);
  if (!size || aIndex >= aE.mCount) return false;
  uint8_t v[4];
  uint32_t unit = size == 8 ? 4 : size;   // a rational's numerator
  if (uint64_t(aE.mCount) * size <= 4) {
    memcpy(v, aE.mField + aIndex * size, unit);
  } else {
    uint64_t at = uint64_t(Bytes_Get_U32(aE.mField, aI.mOrder)) + uint64_t(aIndex) * size;
    if (!Tiff_Read_At(aI, at, v, unit)) return false;
  }
  *aOut = unit == 1 ? v[0] : unit == 2 ? Bytes_Get_U16(v, aI.mOrder) : Bytes_Get_U32(v, aI.mOrder);
  return true;
}

namespace {

uint32_t Dir_First(const TiffInfo &aI, const TiffEntry &aE) {
  uint32_t v = 0;
  return Tiff_Entry_Value(aI, aE, 0, &v) ? v : 0;
}

// A resolution: numerator over denominator, whole dots.
int32_t Dir_Resolution(const TiffInfo &aI, const TiffEntry &aE) {
  if (aE.mType != 5 || aE.mCount < 1) return int32_t(Dir_First(aI, aE) & 0xFFFF);
  uint8_t v[8];
  if (!Tiff_Read_At(aI, Bytes_Get_U32(aE.mField, aI.mOrder), v, 8)) return 0;
  uint32_t num = Bytes_Get_U32(v, aI.mOrder), den = Bytes_Get_U32(v + 4, aI.mOrder);
  uint32_t q = den ? num / den : num;
  return q > 0x7FFFFF ? 0 : int32_t(q);
}

}  // namespace

void Tiff_Parse(TiffInfo *aI, const TiffDir &aDir) {
  TiffInfo &i = *aI;
  ImgFd fd = i.mFd;
  int64_t base = i.mBase, len = i.mFileLen;
  ByteOrder order = i.mOrder;
  i = TiffInfo();
  i.mFd = fd;
  i.mBase = base;
  i.mFileLen = len;
  i.mOrder = order;
  for (uint16_t k = 0; k < aDir.mCount; ++k) {
    const TiffEntry &e = aDir.mEntries[k];
    uint32_t v = Dir_First(i, e);
    switch (e.mTag) {
      case 256: i.mWidth = int32_t(v > INT32_MAX ? 0 : v); break;
      case 257: i.mHeight = int32_t(v > INT32_MAX ? 0 : v); break;
      case 258: i.mBps = int32_t(v & 0xFFFF); break;
      case 259: i.mCompression = int32_t(v & 0xFFFF); break;
      case 262: i.mPhotometric = int32_t(v & 0xFFFF); break;
      case 266: i.mFillOrder = int32_t(v); break;
      case 273: i.mOffsets = e; break;
      case 274: i.mOrientation = int32_t(v & 0xFFFF); break;
      case 277: i.mSpp = int32_t(v & 0xFFFF); break;
      case 278: i.mRowsPerStrip = v; break;
      case 279: i.mCounts = e; i.mHasCounts = true; break;
      case 282: i.mXRes = Dir_Resolution(i, e); break;
      case 283: i.mYRes = Dir_Resolution(i, e); break;
      case 284: i.mPlanar = int32_t(v); break;
      case 290: i.mGrayUnit = int32_t(v); break;
      case 291: i.mGrayCurve = e; i.mHasGrayCurve = true; break;
      case 292: i.mT4Options = v; break;
      case 296: i.mResUnit = int32_t(v); break;
      case 317: i.mPredictor = int32_t(v); break;
      case 320: i.mColorMap = e; i.mHasColorMap = true; break;
      case 322: i.mTileW = int32_t(v > INT32_MAX ? 0 : v); i.mTiled = true; break;
      case 323: i.mTileH = int32_t(v > INT32_MAX ? 0 : v); i.mTiled = true; break;
      case 324: i.mOffsets = e; i.mTiled = true; break;
      case 325: i.mCounts = e; i.mHasCounts = true; break;
      case 347: i.mJpegTables = e; break;
      case 513: i.mJpegIf = v; break;
      case 514: i.mJpegIfLen = v; break;
      case 519: i.mJpegQ = e; break;
      case 520: i.mJpegDc = e; break;
      case 521: i.mJpegAc = e; break;
      case 530: {
        uint32_t h = 0, w = 0;
        Tiff_Entry_Value(i, e, 0, &h);
        Tiff_Entry_Value(i, e, 1, &w);
        i.mSubsampling = (w & 0xFFFF) << 16 | (h & 0xFFFF);
        i.mHasSubsampling = true;
        break;
      }
      default: break;
    }
  }
  if (i.mSpp == 0) i.mSpp = 1;
  if (i.mSpp == 1) i.mPlanar = 1;
  if (i.mCompression == 3 && (i.mT4Options & 1)) i.mCompression = Tiff_Comp_T4_2d;
  if (i.mResUnit == 3) {
    i.mXRes = int32_t(i.mXRes * 2.54);
    i.mYRes = int32_t(i.mYRes * 2.54);
  }
  if (!i.mHasSubsampling && i.mPhotometric == 6) i.mSubsampling = 0x00020002;
  // One strip entry holds the whole image, whatever RowsPerStrip says.
  if (!i.mTiled && i.mOffsets.mCount == 1 && i.mRowsPerStrip < uint32_t(i.mHeight))
    i.mRowsPerStrip = uint32_t(i.mHeight);
}

int32_t img_tiff_count_pages(ImgFd aFd) {
  TiffInfo i;
  uint32_t off = 0;
  int64_t base = img_seek(aFd, 0, 1);
  if (base < 0 || Tiff_Open(&i, aFd, base, &off) < 0) return 1;
  TiffHeap<TiffDir> dir;
  if (!dir.Get()) return ImgErr_Memory;
  int32_t pages = 0;
  while (pages < Tiff_Max_Pages && Tiff_Walk(&i, off, pages, dir.Get()) == 0) ++pages;
  return pages > 0 ? pages : 1;
}

namespace {

// The first directory of the TIFF at the descriptor's position.
int32_t Dir_First_Info(ImgFd aFd, TiffInfo *aI) {
  uint32_t off = 0;
  int64_t base = img_seek(aFd, 0, 1);
  if (base < 0) return ImgErr_Open;
  int32_t r = Tiff_Open(aI, aFd, base, &off);
  if (r < 0) return r;
  TiffHeap<TiffDir> dir;
  if (!dir.Get()) return ImgErr_Memory;
  if ((r = Tiff_Walk(aI, off, 0, dir.Get())) == 0) Tiff_Parse(aI, *dir.Get());
  return r;
}

}  // namespace

int32_t img_tiff_filetype(ImgFd aFd) {
  TiffInfo i;
  if (Dir_First_Info(aFd, &i) < 0) return ImgErr_Type;
  static const int32_t kComp[][2] = {{1, 0},      {2, 7},  {3, 8},  {Tiff_Comp_T4_2d, 17}, {4, 10}, {5, 9},
                                     {32773, 16}, {6, 40}, {32010, 46}, {32008, 47}};
  for (const auto &c : kComp)
    if (c[0] == i.mCompression) return c[1];
  return ImgErr_Type;
}

int32_t img_tiff_orientation(ImgFd aFd) {
  TiffInfo i;
  int32_t r = Dir_First_Info(aFd, &i);
  if (r < 0) return r;
  switch (i.mOrientation) {
    case 1: return 0;
    case 6: return 90;
    case 3: return 180;
    case 8: return 270;
    default: return i.mOrientation;
  }
}

int32_t img_tiff_get_tag(ImgFd aFd, int32_t aTag, uint32_t *aValue, char *aText, int32_t aTextMax, int32_t aPage) {
  TiffInfo i;
  uint32_t off = 0;
  int32_t r = Tiff_Open(&i, aFd, 0, &off);
  if (r < 0) return r;
  TiffHeap<TiffDir> heap;
  TiffDir *dir = heap.Get();
  if (!dir) return ImgErr_Memory;
  r = Tiff_Walk(&i, off, aPage, dir);
  const TiffEntry *found = nullptr;
  for (uint16_t k = 0; r == 0 && k < dir->mCount; ++k)
    if (dir->mEntries[k].mTag == aTag) found = &dir->mEntries[k];
  if (r == 0 && !found) r = ImgErr_No_Tag;
  if (r == 0 && found->mType == 2) {
    uint32_t n = found->mCount < uint32_t(aTextMax > 0 ? aTextMax : 0) ? found->mCount : uint32_t(aTextMax > 0 ? aTextMax : 0);
    if (n && aText) {
      if (found->mCount <= 4) memcpy(aText, found->mField, n);
      else if (!Tiff_Read_At(i, Bytes_Get_U32(found->mField, i.mOrder), aText, n)) r = ImgErr_Invalid;
      if (r == 0 && n < uint32_t(aTextMax)) aText[n] = 0;
    }
    if (r == 0) r = 1;
  } else if (r == 0) {
    uint32_t v = 0;
    if (!Tiff_Entry_Value(i, *found, 0, &v)) v = 0;
    if (found->mType == 3 && found->mCount == 2) {
      uint32_t v2 = 0;
      Tiff_Entry_Value(i, *found, 1, &v2);
      v = (v & 0xFFFF) | v2 << 16;
    }
    if (aValue) *aValue = v;
  }
  return r;
}

bool img_is_tiff(const uint8_t *aFirst) {
  return (aFirst[0] == 'I' && aFirst[1] == 'I') || (aFirst[0] == 'M' && aFirst[1] == 'M');
}
