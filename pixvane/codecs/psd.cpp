// Photoshop reading and writing. All fields are big-endian. The file is the
// 26-byte header, then four sections each led by its length: colour mode
// data, image resources, layers (passed over), and the image data, which
// begins with its compression (0 raw, 1 PackBits rows after a table of
// their byte counts) and holds all rows of channel 0, then of channel 1...
//
// Documents whose channels are not 1 or 8 bits (8 for the colour modes),
// colour documents with fewer channels than their mode needs and other
// compressions are refused with -12. CMYK channels are stored with 255 as
// no ink: red = cyan x black / 255, rounded, and so on. Sizes are checked
// against the file before the header is reported.
#include "psd.h"

#include <cstring>

#include "bmp.h"
#include "bytes.h"
#include "codecio.h"
#include "imgerr.h"
#include "imgrun.h"
#include "labconv.h"
#include "packbits.h"

namespace {

enum : int32_t { Psd_Bitmap = 0, Psd_Grey = 1, Psd_Indexed = 2, Psd_Rgb = 3, Psd_Cmyk = 4, Psd_Lab = 9 };
constexpr int32_t Psd_Head = 30, Psd_Res_Id = 1005;

struct PsdInfo {
  int32_t mChannels = 0, mWidth = 0, mHeight = 0, mDepth = 0, mMode = 0;
  uint32_t mColorLen = 0;
  int32_t mOutBits = 0;
  int32_t mPlanes = 1;   // channels composed into a row
  int32_t mStored = 0;   // bytes of one stored channel row
};

bool Psd_Colour_Mode(int32_t aMode) { return aMode == Psd_Rgb || aMode == Psd_Cmyk || aMode == Psd_Lab; }

// The output depth and the planes to compose, by colour mode.
int32_t Psd_Choose(PsdInfo *aI) {
  int32_t need = 8;
  if (Psd_Colour_Mode(aI->mMode)) {
    aI->mOutBits = 24;
    aI->mPlanes = aI->mMode == Psd_Cmyk ? 4 : 3;
  } else if (aI->mMode == Psd_Bitmap) {
    aI->mOutBits = need = 1;
  } else if (aI->mMode == Psd_Grey || aI->mMode == Psd_Indexed) {
    aI->mOutBits = 8;
  } else {
    aI->mOutBits = need = aI->mDepth;
  }
  if (aI->mDepth != need || (need != 1 && need != 8) || aI->mChannels < aI->mPlanes) return ImgErr_Read;
  int32_t r = Img_Check_Decode_Size(aI->mWidth, aI->mHeight, aI->mOutBits);
  aI->mStored = aI->mDepth == 1 ? (aI->mWidth + 7) / 8 : aI->mWidth;
  return r;
}

int32_t Psd_Read_Header(ImgFd aFd, PsdInfo *aI) {
  uint8_t b[Psd_Head];
  ByteRdr r = Img_Read_Fields(aFd, b, Psd_Head, Byte_Big);
  if (r.Left() < size_t(Psd_Head)) return ImgErr_Read;
  r.Skip(12);   // signature, version, reserved
  aI->mChannels = r.Get_U16();
  uint32_t h = r.Get_U32(), w = r.Get_U32();
  aI->mDepth = r.Get_U16();
  aI->mMode = r.Get_U16();
  aI->mColorLen = r.Get_U32();
  if (h > INT32_MAX || w > INT32_MAX || aI->mChannels < 1) return ImgErr_Invalid;
  aI->mHeight = int32_t(h);
  aI->mWidth = int32_t(w);
  return Psd_Choose(aI);
}

// An indexed document's table: 256 reds, 256 greens, 256 blues.
int32_t Psd_Read_Colors(ImgFd aFd, const PsdInfo &aI, ImgHeader *aH) {
  aH->mWidth = aI.mWidth;
  aH->mHeight = aI.mHeight;
  aH->mBits = aI.mOutBits;
  Img_Grey_Palette(aH);
  if (aI.mMode != Psd_Indexed) return 0;
  uint8_t t[768];
  if (aI.mColorLen < sizeof t || !Img_Read_All(aFd, t, int32_t(sizeof t))) return ImgErr_Read;
  for (int i = 0; i < 256; ++i) {
    aH->mPal[i][0] = t[512 + i];
    aH->mPal[i][1] = t[256 + i];
    aH->mPal[i][2] = t[i];
  }
  return 0;
}

// A section's length at aAt: where the section ends, or -1.
int64_t Psd_Section_End(ImgFd aFd, int64_t aAt) {
  uint8_t b[4];
  if (img_seek(aFd, aAt, 0) != aAt) return -1;
  ByteRdr r = Img_Read_Fields(aFd, b, 4, Byte_Big);
  uint32_t n = r.Get_U32();
  return r.Failed() ? -1 : aAt + 4 + int64_t(n);
}

// Resolution information (block 1005): the integer parts of the two 16.16
// resolutions, in pixels per inch.
void Psd_Find_Resolution(ImgFd aFd, int64_t aAt, int64_t aEnd, ImgHeader *aH) {
  while (aAt + 12 <= aEnd && img_seek(aFd, aAt, 0) == aAt) {
    uint8_t b[4 + 2 + 256 + 4];
    ByteRdr r = Img_Read_Fields(aFd, b, int32_t(sizeof b), Byte_Big);
    r.Skip(4);   // signature
    uint16_t id = r.Get_U16();
    uint8_t n = r.Get_U8();
    r.Skip(n + (n % 2 == 0 ? 1 : 0));   // the name, padded to an even length
    uint32_t size = r.Get_U32();
    int64_t data = aAt + int64_t(r.Offset());
    if (r.Failed()) return;
    if (id == Psd_Res_Id && size >= 16 && data + 16 <= aEnd && img_seek(aFd, data, 0) == data) {
      ByteRdr v = Img_Read_Fields(aFd, b, 16, Byte_Big);
      uint32_t x = v.Get_U32();
      v.Skip(4);
      uint32_t y = v.Get_U32();
      if (v.Failed()) return;
      aH->mXRes = int32_t(x >> 16);
      aH->mYRes = int32_t(y >> 16);
      return;
    }
    aAt = data + int64_t(size) + (size & 1);
  }
}

// Passes over the layer section at aLayers: the image data's compression
// and where its data begin.
int32_t Psd_Find_Image_Data(ImgFd aFd, int64_t aLayers, int64_t *aData, int32_t *aComp) {
  int64_t image = Psd_Section_End(aFd, aLayers);
  uint8_t b[2];
  if (image < 0 || img_seek(aFd, image, 0) != image) return ImgErr_Read;
  ByteRdr r = Img_Read_Fields(aFd, b, 2, Byte_Big);
  *aComp = r.Get_U16();
  *aData = image + 2;
  if (r.Failed()) return ImgErr_Read;
  return *aComp <= 1 ? 0 : ImgErr_Read;
}

// Bytes the descriptor holds from aAt on; a large number when unknown.
int64_t Psd_Bytes_Left(ImgFd aFd, int64_t aAt) {
  int64_t len = Img_Stream_Length(aFd);
  return len < 0 ? INT64_MAX : len - aAt;
}

// The rows of the first channel, 1-bit rows inverted.
int32_t Psd_Single_Rows(const PsdInfo &aI, ImgIn *aIn, bool aRle, ImgRowFn aRow, void *aCtx) {
  int32_t rowBytes = img_bytes_per_row(aI.mWidth, aI.mOutBits);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!row) return ImgErr_Memory;
  memset(row, 0, size_t(rowBytes));
  if (aIn->At_End()) return ImgErr_Read;
  for (int32_t y = 0; y < aI.mHeight; ++y) {
    bool ok = aRle ? (Pbits_Decode_Row(*aIn, row, size_t(aI.mStored)) == 0) : aIn->Read(row, size_t(aI.mStored));
    if (!ok) return ImgErr_Read;
    if (aI.mOutBits == 1) Img_Invert_Bytes(row, aI.mStored);
    int32_t r = aRow(row, aCtx, y, rowBytes);
    if (r < 0) return r;
  }
  img_temp_free(row);
  return 0;
}

// Pixel x of row y from the plane store into blue, green, red.
void Psd_Compose(const PsdInfo &aI, const uint8_t *aStore, int32_t y, uint8_t *aOut) {
  size_t plane = size_t(aI.mHeight) * size_t(aI.mStored);
  const uint8_t *p = aStore + size_t(y) * size_t(aI.mStored);
  for (int32_t x = 0; x < aI.mWidth; ++x, aOut += 3) {
    uint8_t c0 = p[x], c1 = p[plane + x], c2 = p[2 * plane + x];
    if (aI.mMode == Psd_Lab) {
      const uint8_t lab[3] = {c0, uint8_t(c1 + 128), uint8_t(c2 + 128)};
      img_lab_to_rgb(lab, aOut);
    } else if (aI.mMode == Psd_Cmyk) {
      uint32_t k = p[3 * plane + x];
      aOut[0] = uint8_t((c2 * k + 127) / 255);
      aOut[1] = uint8_t((c1 * k + 127) / 255);
      aOut[2] = uint8_t((c0 * k + 127) / 255);
    } else {
      aOut[0] = c2;
      aOut[1] = c1;
      aOut[2] = c0;
    }
  }
}

// The planes into the store (they lie in the file as the store holds
// them), then each row composed.
int32_t Psd_Planar_Rows(const PsdInfo &aI, ImgIn *aIn, bool aRle, ImgRowFn aRow, void *aCtx) {
  size_t plane = size_t(aI.mHeight) * size_t(aI.mStored), store = 0;
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  if (!Chk_Mul_Size(plane, size_t(aI.mPlanes), &store) || store > lim.mMaxBytes) return ImgErr_Memory;
  int32_t rowBytes = img_bytes_per_row(aI.mWidth, 24);
  uint8_t *planes = static_cast<uint8_t *>(img_temp_alloc(store));
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!planes || !row) return ImgErr_Memory;
  memset(row, 0, size_t(rowBytes));
  if (aIn->At_End()) return ImgErr_Read;
  for (int32_t k = 0; k < aI.mPlanes * aI.mHeight; ++k) {
    uint8_t *at = planes + size_t(k) * size_t(aI.mStored);
    if (!(aRle ? (Pbits_Decode_Row(*aIn, at, size_t(aI.mStored)) == 0) : aIn->Read(at, size_t(aI.mStored)))) return ImgErr_Read;
  }
  for (int32_t y = 0; y < aI.mHeight; ++y) {
    Psd_Compose(aI, planes, y, row);
    int32_t r = aRow(row, aCtx, y, rowBytes);
    if (r < 0) return r;
  }
  img_temp_free(row);
  img_temp_free(planes);
  return 0;
}

// Raw channels must all be there; coded ones at least their count table.
int64_t Psd_Data_Needed(const PsdInfo &aI, int32_t aComp) {
  return aComp == 1 ? 2 * int64_t(aI.mHeight) * aI.mChannels : int64_t(aI.mPlanes) * aI.mHeight * aI.mStored;
}

int32_t Psd_Decode_Rows(const PsdInfo &aI, ImgFd aFd, int64_t aData, int32_t aComp, ImgRowFn aRow, void *aCtx) {
  bool rle = aComp == 1;
  int64_t need = Psd_Data_Needed(aI, aComp);
  if (img_seek(aFd, aData, 0) != aData) return ImgErr_Read;
  ImgIn *in = Img_Buf_In_New(aFd);
  if (!in) return ImgErr_Memory;
  if (rle && !in->Skip(need)) return ImgErr_Read;
  int32_t r = aI.mPlanes == 1 ? Psd_Single_Rows(aI, in, rle, aRow, aCtx) : Psd_Planar_Rows(aI, in, rle, aRow, aCtx);
  img_temp_free(in);
  return r;
}

}  // namespace

int32_t img_psd_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  PsdInfo info;
  int32_t r = Psd_Read_Header(aFd, &info);
  if (r < 0) return r;
  ImgHeader h;
  if ((r = Psd_Read_Colors(aFd, info, &h)) < 0) return r;
  int64_t resources = int64_t(aStart) + Psd_Head + info.mColorLen;
  int64_t resEnd = Psd_Section_End(aFd, resources);
  if (resEnd < 0) return ImgErr_Read;
  Psd_Find_Resolution(aFd, resources + 4, resEnd, &h);
  int64_t data = 0;
  int32_t comp = 0;
  if ((r = Psd_Find_Image_Data(aFd, resEnd, &data, &comp)) < 0) return r;
  if (Psd_Data_Needed(info, comp) > Psd_Bytes_Left(aFd, data)) return ImgErr_Read;
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  return Psd_Decode_Rows(info, aFd, data, comp, aRow, aCtx);
}

namespace {

// The 30 bytes up to the colour data's length, and an indexed image's
// table as 256 reds, greens and blues.
int32_t Psd_Write_Head(ImgFd aFd, const uint8_t *aHdr, const DibHdr &aH) {
  uint8_t b[Psd_Head + 768 + 10];
  ByteWtr w(b, sizeof b, Byte_Big);
  int32_t d = aH.mBits;
  w.Put_Bytes("8BPS", 4);
  w.Put_U16(1);
  w.Put_Zeros(6);
  w.Put_U16(d == 24 ? 3 : d == 32 ? 4 : 1);
  w.Put_U32(uint32_t(aH.mHeight));
  w.Put_U32(uint32_t(aH.mWidth));
  w.Put_U16(d == 1 ? 1 : 8);
  w.Put_U16(d >= 24 ? Psd_Rgb : d == 8 ? Psd_Indexed : Psd_Bitmap);
  w.Put_U32(d == 8 ? 768 : 0);
  for (int c = 2; d == 8 && c >= 0; --c)
    for (int i = 0; i < 256; ++i) w.Put_U8(aHdr[Dib_Hdr_Size + 4 * i + c]);
  static const uint8_t kEmpty[10] = {};   // no resources, no layers, raw data
  w.Put_Bytes(kEmpty, sizeof kEmpty);
  return Img_Write_All(aFd, b, int32_t(w.Offset()));
}

// One row of a 24- or 32-bit image into its channels: channel c's row y
// lies at aData + (c x height + y) x width.
int32_t Psd_Write_Planes(ImgFd aFd, const DibHdr &aH, int64_t aData, int32_t y, const uint8_t *aRow,
                         uint8_t *aOut) {
  int32_t chans = aH.mBits / 8, w = aH.mWidth;
  static const int kOrder[4] = {2, 1, 0, 3};   // red, green, blue, the fourth byte
  for (int32_t c = 0; c < chans; ++c) {
    for (int32_t x = 0; x < w; ++x) aOut[x] = aRow[chans * x + kOrder[c]];
    int64_t at = aData + (int64_t(c) * aH.mHeight + y) * w;
    if (img_seek(aFd, at, 0) != at || Img_Write_All(aFd, aOut, w) < 0) return ImgErr_Write;
  }
  return 0;
}

}  // namespace

int32_t img_psd_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  if (h.mBits == 4) return ImgErr_Depth;
  if (h.mBits != 1 && h.mBits != 8 && h.mBits != 24 && h.mBits != 32) return ImgErr_Depth;
  int32_t rowBytes = img_bytes_per_row(h.mWidth, h.mBits);
  if (h.mWidth < 1 || h.mHeight < 1 || rowBytes < 1) return ImgErr_Invalid;
  int64_t start = img_seek(aFd, 0, 1);
  int32_t r = Psd_Write_Head(aFd, aHdr, h);
  if (r < 0) return r;
  int64_t data = start + Psd_Head + (h.mBits == 8 ? 768 : 0) + 10;
  int32_t stored = h.mBits < 24 ? (h.mBits * h.mWidth + 7) / 8 : h.mWidth;
  // Bitmap mode stores black as 1: the bits are inverted unless the table
  // holds the lighter colour first already.
  const uint8_t *e = aHdr + Dib_Hdr_Size;
  bool invert = h.mBits == 1 && e[0] + e[1] + e[2] <= e[4] + e[5] + e[6];
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  uint8_t *out = static_cast<uint8_t *>(img_temp_alloc(size_t(h.mWidth)));
  if (!row || !out) return ImgErr_Memory;
  for (int32_t y = 0; y < h.mHeight; ++y) {
    if ((r = aSrc(aCtx, row, y, rowBytes)) < 0) return r;
    if (h.mBits >= 24) {
      r = Psd_Write_Planes(aFd, h, data, y, row, out);
    } else {
      if (invert) Img_Invert_Bytes(row, stored);
      r = Img_Write_All(aFd, row, stored);
    }
    if (r < 0) return r;
  }
  img_temp_free(out);
  img_temp_free(row);
  return 0;
}
