// FlashPix reading. From the Image Contents property set: the number of
// resolutions, the JPEG tables and the colour description; from the chosen
// resolution's "Subimage 0000 Header" stream: the size, the tiles and the
// tile table (entries of offset, size, compression and subtype); from its
// "Subimage 0000 Data" stream: the tiles, each uncompressed (pixels of
// channel-count bytes), of one colour (the subtype's first byte), or a JPEG
// stream that takes its tables from the property set.
//
// JPEG tiles go through the JPEG decoder with their components as they
// are, then become pixels by the colour space: 1 luma as grey, 3 YCbCr
// (inverted when flag 0x8000 is set), 2 PhotoYCC; other combinations, and
// tiles whose JPEG data cannot be decoded, show black. Tiles are placed into
// a strip of one row of tiles, whose rows are handed on once the row is
// done; a row callback's negative answer stops the decode.
#include "fpx.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "bytes.h"
#include "codecio.h"
#include "fpxcfb.h"
#include "imgerr.h"
#include "imghdl.h"
#include "jpegdec.h"
#include "jpegidct.h"
#include "pcd.h"

namespace {

constexpr uint32_t Fpx_Stream_Head = 28, Fpx_Props_Max = 1 << 20, Fpx_Max_Tile_Side = 4096;
constexpr uint32_t Fpx_Jpeg_Search = 1001, Fpx_Jpeg_Markers = 8192;   // bytes before and around a tile's scan

struct FpxImageInfo {
  int32_t mWidth = 0, mHeight = 0, mResolutions = 0, mBytesPerPixel = 1;
  int32_t mColorSpace = 0, mColorFlags = 0;
  int32_t mTileCount = 0, mTileW = 0, mTileH = 0, mChannels = 0;
};

struct FpxTile {
  uint32_t mOffset, mSize, mComp, mSub;
};

// The DQT and DHT segments of the JPEG tables properties, as they stand.
struct FpxTables {
  uint8_t mBytes[16384];
  size_t mLen = 0;
};

// One DHT segment's tables: identifiers 0-2 (DC) and 16-18 (AC), at most
// 256 codes each.
bool img_fpx_dht(const uint8_t *aSeg, size_t aLen) {
  ByteRdr r(aSeg, aLen, Byte_Big);
  while (r.Left() > 0) {
    uint8_t id = r.Get_U8();
    if ((id & 0x0F) > 2 || (id >> 4) > 1) return false;
    uint32_t n = 0;
    for (int i = 0; i < 16; ++i) n += r.Get_U8();
    if (n > 256 || !r.Skip(n) || r.Failed()) return false;
  }
  return true;
}

// The tables in a JPEG tables property: after the start marker (within the
// first 1001 bytes), DQT and DHT segments are kept until the end marker or
// a segment that cannot be taken.
void img_fpx_jpeg_tables(const uint8_t *aP, size_t aLen, FpxTables *aT) {
  size_t at = 0;
  while (at <= 1000 && !(at + 1 < aLen && aP[at] == 0xFF && aP[at + 1] == 0xD8)) ++at;
  if (at > 1000) return;
  for (at += 2; at + 4 <= aLen;) {
    uint16_t code = Bytes_Get_U16(aP + at, Byte_Big), len = Bytes_Get_U16(aP + at + 2, Byte_Big);
    if (code == 0xFFD9 || len < 2 || at + 2 + len > aLen) return;
    bool keep = code == 0xFFDB || code == 0xFFC4;
    if (code == 0xFFC4 && !img_fpx_dht(aP + at + 4, len - 2u)) return;
    if (keep && aT->mLen + 2 + len <= sizeof aT->mBytes) {
      memcpy(aT->mBytes + aT->mLen, aP + at, 2u + len);
      aT->mLen += 2u + len;
    }
    at += 2u + len;
  }
}

// A whole stream into aOut, refused above aMax bytes.
int32_t Fpx_Read_Whole(const FpxFile &aF, int32_t aEntry, uint32_t aMax, ImgBuf *aOut, uint32_t *aLen) {
  FpxStream s;
  int32_t r = Fpx_Stream_Open(aF, uint32_t(aEntry), &s);
  if (r < 0) return r;
  if (s.mSize > aMax) return ImgErr_Invalid;
  if (!aOut->Alloc(s.mSize ? s.mSize : 1)) return ImgErr_Memory;
  *aLen = s.mSize;
  return img_fpx_stream_read(&s, aOut->Data(), int32_t(s.mSize)) == int32_t(s.mSize) ? 0 : ImgErr_Invalid;
}

// The Image Contents property set: its one section's properties.
int32_t img_fpx_read_props(const FpxFile &aF, int32_t aEntry, FpxImageInfo *aI, FpxTables *aT) {
  ImgBuf buf;
  uint32_t len = 0;
  int32_t r = Fpx_Read_Whole(aF, aEntry, Fpx_Props_Max, &buf, &len);
  if (r < 0) return r;
  ByteRdr h(buf.Data(), len);
  h.Seek(44);
  uint32_t sec = h.Get_U32();
  if (h.Failed() || sec >= len) return ImgErr_Invalid;
  ByteRdr s(buf.Data() + sec, len - sec);
  s.Skip(4);   // the section's size
  uint32_t count = s.Get_U32();
  if (s.Failed() || count > s.Left() / 8) return ImgErr_Invalid;
  for (uint32_t i = 0; i < count; ++i) {
    s.Seek(8 + 8 * size_t(i));
    uint32_t id = s.Get_U32(), off = s.Get_U32();
    ByteRdr v(buf.Data() + sec, len - sec);
    if (!v.Seek(off)) continue;
    if (id == 0x01000000) {
      v.Skip(4);
      aI->mResolutions = int32_t(v.Get_U32() & 0xFFFF);
    } else if ((id & 0x0F00FFFF) == 0x03000001 && v.Skip(4)) {
      img_fpx_jpeg_tables(v.Here(), v.Left(), aT);
    } else if (id == 0x02000002 && v.Skip(16)) {
      uint32_t c = v.Get_U32();
      if (!v.Failed()) aI->mColorFlags = int32_t(c & 0xFFFF), aI->mColorSpace = int32_t((c >> 16) & 0x7FFF);
    }
  }
  return 0;
}

// The subimage header: the image and tile sizes, then the tile table.
int32_t Fpx_Read_Subimage(const FpxFile &aF, int32_t aEntry, FpxImageInfo *aI, ImgBuf *aTiles) {
  FpxStream s;
  int32_t r = Fpx_Stream_Open(aF, uint32_t(aEntry), &s);
  uint8_t b[Fpx_Stream_Head + 36];
  if (r < 0 || img_fpx_stream_read(&s, b, int32_t(sizeof b)) != int32_t(sizeof b)) return ImgErr_Invalid;
  ByteRdr h(b + Fpx_Stream_Head, 36);
  h.Skip(4);   // header length
  uint32_t v[8];
  for (uint32_t &x : v) x = h.Get_U32();
  aI->mWidth = int32_t(v[0] & 0x7FFFFFFF), aI->mHeight = int32_t(v[1] & 0x7FFFFFFF);
  aI->mTileW = int32_t(v[3] & 0x7FFFFFFF), aI->mTileH = int32_t(v[4] & 0x7FFFFFFF);
  aI->mChannels = int32_t(v[5] & 0xFF);
  aI->mBytesPerPixel = aI->mChannels > 2 ? 3 : 1;
  // An image has one to four channels (grey or colour, each with or
  // without opacity); more would only make each uncompressed tile's read
  // larger than any image needs.
  if (aI->mTileW < 1 || aI->mTileH < 1 || uint32_t(aI->mTileW) > Fpx_Max_Tile_Side ||
      uint32_t(aI->mTileH) > Fpx_Max_Tile_Side || aI->mChannels < 1 || aI->mChannels > 4)
    return ImgErr_Invalid;
  if ((r = Img_Check_Decode_Size(aI->mWidth, aI->mHeight, aI->mBytesPerPixel * 8)) < 0) return r;
  uint64_t across = (uint64_t(aI->mWidth) + aI->mTileW - 1) / aI->mTileW;
  uint64_t down = (uint64_t(aI->mHeight) + aI->mTileH - 1) / aI->mTileH;
  if (v[2] < across * down || v[2] > s.mSize / 16) return ImgErr_Invalid;
  aI->mTileCount = int32_t(v[2]);
  if (!aTiles->Alloc(size_t(v[2]) * sizeof(FpxTile))) return ImgErr_Memory;
  for (uint32_t i = 0; i < v[2]; ++i) {
    uint8_t e[16];
    if (img_fpx_stream_read(&s, e, 16) != 16) return ImgErr_Invalid;
    ByteRdr t(e, 16);
    FpxTile &tile = aTiles->As<FpxTile>()[i];
    tile.mOffset = t.Get_U32(), tile.mSize = t.Get_U32(), tile.mComp = t.Get_U32();
    tile.mSub = e[12];
  }
  return 0;
}

// Where a tile goes: its place in the strip and its size there.
struct FpxPlace {
  uint8_t *mAt;
  size_t mStride;
  int32_t mW, mH;   // pixels of the tile inside the strip
};

// A decoded JPEG tile's rows into the strip, by colour space.
struct FpxJpeg {
  const FpxImageInfo *mInfo;
  const FpxPlace *mPlace;
  JpgColour mColour;
  int32_t mBits = 0;
};

// A tile's JPEG frame must fit the tile: a larger one is not decoded (the
// tile shows black), so that no tile costs more than its own pixels.
int32_t Fpx_Jpeg_Hdr(const ImgHeader *aHdr, void *aCtx) {
  FpxJpeg &j = *static_cast<FpxJpeg *>(aCtx);
  if (aHdr->mWidth > j.mInfo->mTileW || aHdr->mHeight > j.mInfo->mTileH) return ImgErr_Invalid;
  j.mBits = aHdr->mBits;
  return 0;
}

void Fpx_Put_Ycc(const FpxJpeg &aJ, const uint8_t *aS, uint8_t *aOut) {
  int space = aJ.mInfo->mColorSpace;
  if (aJ.mInfo->mBytesPerPixel == 1) {
    if (space == 1) aOut[0] = aS[0];
  } else if (space == 2) {
    img_pcd_ycc_row(aS, aS + 1, aS + 2, 1, aOut);
  } else if (space == 3) {
    const JpgColour &t = aJ.mColour;
    int l = aS[0], u = aS[1], v = aS[2];
    uint8_t flip = (aJ.mInfo->mColorFlags & 0x8000) ? 0xFF : 0;
    aOut[0] = uint8_t(t.Range(l + t.mB[u]) ^ flip);
    aOut[1] = uint8_t(t.Range(l - t.mGb[u] - t.mGr[v]) ^ flip);
    aOut[2] = uint8_t(t.Range(l + t.mR[v]) ^ flip);
  }
}

int32_t Fpx_Jpeg_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  const FpxJpeg &j = *static_cast<FpxJpeg *>(aCtx);
  const FpxPlace &p = *j.mPlace;
  int32_t step = j.mBits == 24 ? 3 : 1, bpp = j.mInfo->mBytesPerPixel;
  if (aRowNo >= p.mH) return 0;
  uint8_t *out = p.mAt + size_t(aRowNo) * p.mStride;
  for (int32_t x = 0; x < p.mW && (x + 1) * step <= aBytes; ++x) {
    const uint8_t *s = aRow + x * step;
    if (step == 1 && bpp == 1 && j.mInfo->mColorSpace == 1) out[x] = s[0];
    else if (step == 3) Fpx_Put_Ycc(j, s, out + x * bpp);
  }
  return 0;
}

// A JPEG tile: its stream after the start marker, led by the property
// set's tables, decoded into the strip. Nothing is reported for a tile
// that cannot be decoded.
void img_fpx_tile_jpeg(const FpxImageInfo &aI, const FpxTables &aT, const uint8_t *aData, uint32_t aLen,
                       const FpxPlace &aPlace) {
  uint32_t at = 0;
  while (at <= 1000 && !(at + 1 < aLen && aData[at] == 0xFF && aData[at + 1] == 0xD8)) ++at;
  if (at > 1000) return;
  ImgBuf js;
  size_t n = 2 + aT.mLen + (aLen - at - 2);
  if (!js.Alloc(n)) return;
  js.Data()[0] = 0xFF;
  js.Data()[1] = 0xD8;
  memcpy(js.Data() + 2, aT.mBytes, aT.mLen);
  memcpy(js.Data() + 2 + aT.mLen, aData + at + 2, aLen - at - 2);
  ImgBuf ctx;
  if (!ctx.Alloc(sizeof(FpxJpeg))) return;
  FpxJpeg *j = new (ctx.Data()) FpxJpeg{&aI, &aPlace, {}, 0};
  j->mColour.Init();
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  Jpg_Read_Mem_Raw(js.Data(), n, Fpx_Jpeg_Row, j, Fpx_Jpeg_Hdr, &lim);
}

// Uncompressed pixels of channel-count bytes: grey from the first, or the
// first three as red, green, blue.
void Fpx_Place_Raw(const FpxImageInfo &aI, const uint8_t *aData, uint32_t aLen, const FpxPlace &aP) {
  uint32_t ch = uint32_t(aI.mChannels), bpp = uint32_t(aI.mBytesPerPixel);
  for (uint32_t p = 0; (p + 1) * ch <= aLen; ++p) {
    int32_t y = int32_t(p / uint32_t(aI.mTileW)), x = int32_t(p % uint32_t(aI.mTileW));
    if (y >= aP.mH) break;
    if (x >= aP.mW) continue;
    uint8_t *o = aP.mAt + size_t(y) * aP.mStride + size_t(x) * bpp;
    const uint8_t *s = aData + size_t(p) * ch;
    if (bpp == 1) {
      o[0] = s[0];
    } else {
      o[0] = s[2], o[1] = s[1], o[2] = s[0];
    }
  }
}

struct FpxTiles {
  const FpxImageInfo &mInfo;
  const FpxTables &mTables;
  FpxStream *mData;
  const FpxTile *mTable;
  ImgRowFn mRowFn;
  void *mCtx;
};

// One tile into the strip.
int32_t img_fpx_place_tile(const FpxTiles &aT, const FpxTile &aTile, const FpxPlace &aP) {
  const FpxImageInfo &i = aT.mInfo;
  for (int32_t y = 0; y < aP.mH; ++y) memset(aP.mAt + size_t(y) * aP.mStride, 0, size_t(aP.mW) * i.mBytesPerPixel);
  if (aTile.mComp != 0 && aTile.mComp != 2) {
    for (int32_t y = 0; y < aP.mH; ++y)
      memset(aP.mAt + size_t(y) * aP.mStride, aTile.mSub, size_t(aP.mW) * i.mBytesPerPixel);
    return 0;
  }
  // A tile never needs more than its pixels take: uncompressed, the tile's
  // samples; JPEG-coded, the start marker's search, its own markers and
  // tables and at most 16 bytes a sample of four components over whole
  // 16-pixel blocks. Reading further would let every entry of a damaged tile
  // table read the whole data stream again.
  uint64_t most = aTile.mComp == 0 ? uint64_t(i.mTileW) * i.mTileH * i.mChannels
                                   : Fpx_Jpeg_Search + Fpx_Jpeg_Markers +
                                         uint64_t(i.mTileW + 15) / 16 * 16 * (uint64_t(i.mTileH + 15) / 16 * 16) * 4 * 16;
  if (most > aT.mData->mSize) most = aT.mData->mSize;
  uint32_t len = uint32_t(aTile.mSize < most ? aTile.mSize : most);
  ImgBuf buf;
  if (!buf.Alloc(len ? len : 1)) return ImgErr_Memory;
  uint64_t at = uint64_t(Fpx_Stream_Head) + aTile.mOffset;
  img_fpx_seek(aT.mData, at > UINT32_MAX ? UINT32_MAX : uint32_t(at));
  int32_t got = img_fpx_stream_read(aT.mData, buf.Data(), int32_t(len));
  if (got < 0) return ImgErr_Invalid;
  if (aTile.mComp == 0) Fpx_Place_Raw(i, buf.Data(), uint32_t(got), aP);
  else img_fpx_tile_jpeg(i, aT.mTables, buf.Data(), uint32_t(got), aP);
  return 0;
}

// The tile loop: each row of tiles into the strip, then its rows handed on.
int32_t img_fpx_tiles(const FpxTiles &aT) {
  const FpxImageInfo &i = aT.mInfo;
  int32_t across = (i.mWidth + i.mTileW - 1) / i.mTileW, down = (i.mHeight + i.mTileH - 1) / i.mTileH;
  size_t stride = size_t(i.mBytesPerPixel) * size_t(i.mTileW) * size_t(across), strip = 0;
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  if (!Chk_Mul_Size(stride, size_t(i.mTileH), &strip) || strip > lim.mMaxBytes) return ImgErr_Memory;
  int32_t rowBytes = img_bytes_per_row(i.mWidth, 8 * i.mBytesPerPixel);
  ImgBuf sbuf, row;
  if (!sbuf.Alloc(strip, true) || !row.Alloc(size_t(rowBytes), true)) return ImgErr_Memory;
  for (int32_t ty = 0; ty < down; ++ty) {
    for (int32_t tx = 0; tx < across; ++tx) {
      FpxPlace p{sbuf.Data() + size_t(tx) * i.mTileW * i.mBytesPerPixel, stride, i.mTileW, i.mTileH};
      int32_t r = img_fpx_place_tile(aT, aT.mTable[ty * across + tx], p);
      if (r < 0) return r;
    }
    for (int32_t k = 0; k < i.mTileH && ty * i.mTileH + k < i.mHeight; ++k) {
      memcpy(row.Data(), sbuf.Data() + size_t(k) * stride, size_t(i.mWidth) * i.mBytesPerPixel);
      int32_t r = aT.mRowFn(row.Data(), aT.mCtx, ty * i.mTileH + k, rowBytes);
      if (r < 0) return r;
    }
  }
  return 0;
}

// The resolution storage that page aPage asks for.
int32_t Fpx_Find_Resolution(const FpxFile &aF, const FpxImageInfo &aI, int32_t aPage) {
  if (aPage >= aI.mResolutions) return ImgErr_No_Page;
  char name[32];
  snprintf(name, sizeof name, "Resolution %04d", aI.mResolutions - 1 - aPage);
  int32_t e = Fpx_Cfb_Find(aF, name);
  return e < 0 ? ImgErr_No_Page : e;
}

}  // namespace

int32_t img_read_fpx(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t page = aStart < 0 ? aStart & 0xFFFF : 0;
  int64_t offset = aStart < 0 ? 0 : aStart;
  FpxFile f;
  int32_t r = Fpx_Cfb_Open(&f, aFd, offset);
  if (r < 0) return r;
  int32_t contents = Fpx_Cfb_Find(f, "\x05Image Contents");
  if (contents < 0) return ImgErr_Invalid;
  FpxImageInfo info;
  ImgBuf tablesBuf;
  if (!tablesBuf.Alloc(sizeof(FpxTables))) return ImgErr_Memory;
  FpxTables *tables = new (tablesBuf.Data()) FpxTables();
  if ((r = img_fpx_read_props(f, contents, &info, tables)) < 0) return r;
  int32_t res = Fpx_Find_Resolution(f, info, page);
  if (res < 0) return res;
  int32_t head = Fpx_Cfb_Find(f, "Subimage 0000 Header", res), data = Fpx_Cfb_Find(f, "Subimage 0000 Data", res);
  if (head < 0 || data < 0) return ImgErr_Invalid;
  ImgBuf tiles;
  if ((r = Fpx_Read_Subimage(f, head, &info, &tiles)) < 0) return r;
  FpxStream ds;
  uint8_t dh[Fpx_Stream_Head];
  if (Fpx_Stream_Open(f, uint32_t(data), &ds) < 0 || img_fpx_stream_read(&ds, dh, int32_t(sizeof dh)) != int32_t(sizeof dh))
    return ImgErr_Invalid;
  ImgHeader h;
  h.mWidth = info.mWidth;
  h.mHeight = info.mHeight;
  h.mBits = 8 * info.mBytesPerPixel;
  Img_Grey_Palette(&h);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  FpxTiles t{info, *tables, &ds, tiles.As<FpxTile>(), aRow, aCtx};
  r = img_fpx_tiles(t);
  return r < 0 ? r : 0;
}
