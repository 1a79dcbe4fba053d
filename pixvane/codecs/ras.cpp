// Sun raster reading and writing.
//
// Byte encoding (type 2) runs on across row ends: 0x80 0 is one 0x80, 0x80
// n v is n + 1 bytes v, any other byte stands for itself. 24-bit pixels are
// stored blue, green, red, 32-bit ones with a pad byte first; rasters of
// the RGB type (3) hold red, green, blue instead. Without a
// colour map a 1-bit raster keeps black as 1 and an 8-bit one is grey. A
// map of more than 256 colours gives its first 256. A file too short for
// what its header claims is refused before the header goes out. A map too
// short for one colour is taken as none, so that its rows are not all black.
#include "ras.h"

#include <cstring>

#include "bmp.h"
#include "codecio.h"
#include "imgerr.h"
#include "imgin.h"

namespace {

constexpr uint32_t Ras_Magic = 0x59A66A95;
constexpr int Ras_Hdr_Size = 32;
constexpr uint32_t Ras_Standard = 1, Ras_Encoded = 2, Ras_Rgb = 3;
constexpr uint32_t Ras_Map_None = 0, Ras_Map_Rgb = 1;

struct RasIn {
  // The bytes of the map that the file holds before its rows.
  uint32_t Map_Bytes() const { return mMapType == Ras_Map_None ? 0 : mMapLen; }
  // A map of red, green and blue planes that holds at least one colour.
  bool Has_Colours() const { return mMapType == Ras_Map_Rgb && mMapLen >= 3; }

  int32_t mWidth = 0, mHeight = 0, mDepth = 0;
  uint32_t mType = 0, mMapType = 0, mMapLen = 0;
  size_t mFileRow = 0;
  ImgHeader mOut;
  uint8_t mBlock[Dib_Hdr_Block] = {};
};

int32_t Ras_Read_Header(RasIn *aIn, ImgFd aFd) {
  uint8_t b[Ras_Hdr_Size];
  ByteRdr r = Img_Read_Fields(aFd, b, Ras_Hdr_Size, Byte_Big);
  uint32_t magic = r.Get_U32(), w = r.Get_U32(), h = r.Get_U32(), depth = r.Get_U32();
  r.Skip(4);   // length of the data: not needed
  aIn->mType = r.Get_U32();
  aIn->mMapType = r.Get_U32();
  aIn->mMapLen = r.Get_U32();
  if (r.Failed()) return ImgErr_Read;
  if (magic != Ras_Magic) return ImgErr_Invalid;
  if (depth != 1 && depth != 8 && depth != 24 && depth != 32) return ImgErr_Read;
  if (w < 1 || h < 1 || w > INT32_MAX || h > INT32_MAX) return ImgErr_Invalid;
  aIn->mWidth = int32_t(w);
  aIn->mHeight = int32_t(h);
  aIn->mDepth = int32_t(depth);
  aIn->mOut.mWidth = aIn->mWidth;
  aIn->mOut.mHeight = aIn->mHeight;
  aIn->mOut.mBits = aIn->mDepth > 24 ? 24 : aIn->mDepth;
  aIn->mFileRow = (uint64_t(w) * depth + 15) / 16 * 2;
  return Img_Check_Decode_Size(aIn->mWidth, aIn->mHeight, aIn->mOut.mBits);
}

// The palette: the map's planes of red, green and blue, or without one
// black and white (1 bit) or the grey ramp (8 bits). Maps of other types,
// and maps too short for one colour, are passed over.
int32_t Ras_Read_Map(RasIn *aIn, ImgIn &aData) {
  ImgHeader &o = aIn->mOut;
  if (o.mBits <= 8) Img_Grey_Palette(&o);
  if (!aIn->Has_Colours()) return aData.Skip(aIn->Map_Bytes()) ? 0 : ImgErr_Read;
  uint32_t n = aIn->mMapLen / 3, keep = n < 256 ? n : 256;
  uint8_t plane[256];
  for (int c = 0; c < 3; ++c) {
    if (!aData.Read(plane, keep) || !aData.Skip(n - keep)) return ImgErr_Read;
    for (uint32_t i = 0; i < keep && o.mBits <= 8; ++i) o.mPal[i][2 - c] = plane[i];
  }
  if (o.mBits <= 8) {
    for (uint32_t i = keep; i < uint32_t(o.mPalCount); ++i) memset(o.mPal[i], 0, 4);
  }
  return aData.Skip(aIn->mMapLen - 3 * n) ? 0 : ImgErr_Read;
}

// Byte-encoded data: a repeat may end in the next row.
struct RasRuns {
  uint32_t mLeft = 0;
  uint8_t mValue = 0;

  int32_t Fill(ImgIn &aIn, uint8_t *aOut, size_t aLen) {
    for (size_t i = 0; i < aLen;) {
      if (mLeft) {
        size_t n = mLeft < aLen - i ? mLeft : aLen - i;
        memset(aOut + i, mValue, n);
        mLeft -= uint32_t(n);
        i += n;
        continue;
      }
      int b = aIn.Get();
      if (b < 0) return ImgErr_Read;
      if (b != 0x80) {
        aOut[i++] = uint8_t(b);
        continue;
      }
      int n = aIn.Get();
      if (n < 0) return ImgErr_Read;
      if (n == 0) {
        aOut[i++] = 0x80;
        continue;
      }
      int v = aIn.Get();
      if (v < 0) return ImgErr_Read;
      mLeft = uint32_t(n) + 1;
      mValue = uint8_t(v);
    }
    return 0;
  }
};

// A stored row into the delivered form.
void Ras_Convert_Row(const RasIn &aIn, const uint8_t *aSrc, uint8_t *aOut) {
  int32_t w = aIn.mWidth;
  if (aIn.mDepth >= 24) {
    int step = aIn.mDepth / 8, pad = step - 3;
    bool rgb = aIn.mType == Ras_Rgb;
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t *p = aSrc + step * x + pad;
      aOut[3 * x] = rgb ? p[2] : p[0];
      aOut[3 * x + 1] = p[1];
      aOut[3 * x + 2] = rgb ? p[0] : p[2];
    }
  } else if (aIn.mDepth == 1 && !aIn.Has_Colours()) {
    for (size_t i = 0; i < size_t(w + 7) / 8; ++i) aOut[i] = uint8_t(~aSrc[i]);
  } else {
    memcpy(aOut, aSrc, (size_t(w) * size_t(aIn.mDepth) + 7) / 8);
  }
}

int32_t Ras_Read_Rows(const RasIn &aIn, ImgIn &aData, ImgRowFn aRow, void *aCtx) {
  size_t outBytes = size_t(img_bytes_per_row(aIn.mWidth, aIn.mOut.mBits));
  ImgBuf row;
  if (!row.Alloc(aIn.mFileRow)) return ImgErr_Memory;
  RasRuns runs;
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t, uint8_t *aOut) {
    int32_t r = 0;
    if (aIn.mType == Ras_Encoded) r = runs.Fill(aData, row.Data(), aIn.mFileRow);
    else if (!aData.Read(row.Data(), aIn.mFileRow)) r = ImgErr_Read;
    if (r == 0) Ras_Convert_Row(aIn, row.Data(), aOut);
    return r;
  });
}

}  // namespace

int32_t img_ras_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  RasIn in;
  r = Ras_Read_Header(&in, aFd);
  if (r < 0) return r;
  // Three encoded bytes give at most 256 bytes of the rows.
  uint64_t rows = uint64_t(in.mFileRow) * uint64_t(in.mHeight);
  uint64_t least = in.Map_Bytes() + (in.mType == Ras_Encoded ? (3 * rows + 255) / 256 : rows);
  if (!Img_Data_Holds(aFd, int64_t(aStart) + Ras_Hdr_Size, least)) return ImgErr_Read;
  ImgIn data(aFd);
  if ((r = Ras_Read_Map(&in, data)) < 0) return r;
  Img_Header_To_Dib(in.mOut, in.mBlock);
  if ((r = aHdr(in.mBlock, aCtx)) < 0) return r;
  return Ras_Read_Rows(in, data, aRow, aCtx);
}

// ---- writer -----------------------------------------------------------------

namespace {

// The map: black and white for 1 bit, the 256 palette colours as planes of
// red, green and blue for 4 and 8 bits (4 bits: 16 colours, the rest 0).
int32_t Ras_Write_Map(ImgFd aFd, const DibHdr &aH, const uint8_t *aTable) {
  if (aH.mBits == 1) {
    static const uint8_t kBw[6] = {0, 255, 0, 255, 0, 255};
    return Img_Write_All(aFd, kBw, 6);
  }
  if (aH.mBits == 24) return 0;
  uint8_t map[768] = {};
  int32_t n = 1 << aH.mBits;
  for (int32_t i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) map[256 * c + i] = aTable[4 * i + 2 - c];
  return Img_Write_All(aFd, map, int32_t(sizeof map));
}

int32_t Ras_Write_Rows(ImgFd aFd, const DibWriteGeom &aG, size_t aFileRow, ImgSrcFn aSrc, void *aCtx) {
  size_t room = size_t(aG.mRowBytes) > aFileRow ? size_t(aG.mRowBytes) : aFileRow;
  ImgBuf row, out;
  if (!row.Alloc(room, true) || !out.Alloc(aFileRow, true)) return ImgErr_Memory;
  int32_t w = aG.mHdr.mWidth;
  for (int32_t y = 0; y < aG.mHdr.mHeight; ++y) {
    int32_t r = aSrc(aCtx, row.Data(), y, aG.mRowBytes);
    if (r < 0) return r;
    const uint8_t *put = row.Data();
    if (aG.mHdr.mBits == 4) {
      for (int32_t x = 0; x < w; ++x) out.Data()[x] = uint8_t((x & 1) ? put[x >> 1] & 15 : put[x >> 1] >> 4);
      put = out.Data();
    }
    if ((r = Img_Write_All(aFd, put, int32_t(aFileRow))) < 0) return r;
  }
  return 0;
}

}  // namespace

int32_t img_ras_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  const DibHdr &h = g.mHdr;
  uint32_t depth = h.mBits == 4 ? 8 : uint32_t(h.mBits);
  uint64_t fileRow = (uint64_t(h.mWidth) * depth + 15) / 16 * 2;
  if (fileRow * uint64_t(h.mHeight) > UINT32_MAX || fileRow > INT32_MAX) return ImgErr_Invalid;
  uint8_t b[Ras_Hdr_Size];
  ByteWtr w(b, sizeof b, Byte_Big);
  w.Put_U32(Ras_Magic);
  w.Put_U32(uint32_t(h.mWidth));
  w.Put_U32(uint32_t(h.mHeight));
  w.Put_U32(depth);
  w.Put_U32(uint32_t(fileRow * uint64_t(h.mHeight)));
  w.Put_U32(Ras_Standard);
  w.Put_U32(h.mBits == 24 ? Ras_Map_None : Ras_Map_Rgb);
  w.Put_U32(h.mBits == 24 ? 0 : h.mBits == 1 ? 6 : 768);
  if ((r = Img_Write_All(aFd, b, Ras_Hdr_Size)) < 0 || (r = Ras_Write_Map(aFd, h, aHdr + Dib_Hdr_Size)) < 0) return r;
  return Ras_Write_Rows(aFd, g, size_t(fileRow), aSrc, aCtx);
}
