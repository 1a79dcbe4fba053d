// Windows metafile reading and writing. All fields are little-endian. A
// placeable header (22 bytes, key 0x9AC6CDD7) may lead; then the 18-byte
// metafile header and the records, each its size in 16-bit words (u32,
// counting the whole record), its function (u16) and its parameters.
//
// The bitmap records' DIBs are read as the clipboard's packed DIBs are (a
// 40-byte header, as many table entries as it uses, rows plain or
// run-length coded). Run-length rows follow the metafile's own rules: the
// row is cleared after each end of line, a delta delivers the row once and
// leaves the rows it passes over, and a row ends when its last pixel is
// placed.
#include "wmf.h"

#include <initializer_list>

#include "bmp.h"
#include "bytes.h"
#include "imgerr.h"

namespace {

constexpr uint32_t Wmf_Key = 0x9AC6CDD7;
constexpr int Wmf_Placeable = 22, Wmf_Header = 18;

// The DIB-carrying records, with the offset of the DIB in the record.
struct WmfDibRec {
  uint16_t mFunction;
  int32_t mDibAt;
};
const WmfDibRec kDibRecs[] = {{0x0940, 22}, {0x0D33, 24}, {0x0F43, 28}, {0x0B41, 26}};

// Walks the records from aAt; the DIB's position, or -8 when the records
// end (or one of them has no size) before a bitmap record.
int64_t Wmf_Find_Dib(ImgFd aFd, int64_t aAt) {
  for (;;) {
    uint8_t b[8];
    if (img_seek(aFd, aAt, 0) != aAt) return ImgErr_No_Bitmap;
    ByteRdr r = Img_Read_Fields(aFd, b, 8);
    bool whole = r.Left() == 8;
    int32_t words = r.Get_I32();
    uint16_t function = r.Get_U16();
    for (const WmfDibRec &d : kDibRecs)
      if (!r.Failed() && d.mFunction == function) return aAt + d.mDibAt;
    if (!whole || words <= 0) return ImgErr_No_Bitmap;
    aAt += 2 * int64_t(words);
  }
}

}  // namespace

int32_t img_wmf_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Read;
  uint8_t b[Wmf_Placeable];
  ByteRdr r = Img_Read_Fields(aFd, b, Wmf_Placeable);
  int64_t header = aStart + (r.Get_U32() == Wmf_Key ? Wmf_Placeable : 0);
  int64_t dib = Wmf_Find_Dib(aFd, header + Wmf_Header);
  if (dib < 0) return int32_t(dib);
  return Dib_Read_Embedded(dib, false, aRow, aCtx, aHdr, aFd, true);
}

namespace {

// The placeable header: key, handle, box, 96 units an inch, reserved and
// the checksum of the ten words before it.
void Wmf_Put_Placeable(ByteWtr &aW, const DibHdr &aH) {
  uint8_t b[20];
  ByteWtr p(b, sizeof b);
  p.Put_U32(Wmf_Key);
  p.Put_U16(0);
  const int16_t box[4] = {0, 0, int16_t(aH.mWidth), int16_t(aH.mHeight)};
  for (int16_t v : box) p.Put_I16(v);
  p.Put_U16(96);
  p.Put_U32(0);
  uint16_t sum = 0;
  for (int i = 0; i < 20; i += 2) sum ^= Bytes_Get_U16(b + i, Byte_Little);
  aW.Put_Bytes(b, sizeof b);
  aW.Put_U16(sum);
}

void Wmf_Put_Record(ByteWtr &aW, uint32_t aWords, uint16_t aFunction, std::initializer_list<int32_t> aParams) {
  aW.Put_U32(aWords);
  aW.Put_U16(aFunction);
  for (int32_t v : aParams) aW.Put_U16(uint16_t(v));
}

// Everything up to the stretch-DIB record's bitmap header.
int32_t Wmf_Write_Head(ImgFd aFd, const DibWriteGeom &aG, uint32_t aDibWords) {
  const int32_t w = aG.mHdr.mWidth, h = aG.mHdr.mHeight;
  uint8_t b[Wmf_Placeable + Wmf_Header + 48 + 28];
  ByteWtr o(b, sizeof b);
  Wmf_Put_Placeable(o, aG.mHdr);
  o.Put_U16(1);   // type: in memory
  o.Put_U16(9);
  o.Put_U16(0x0300);
  o.Put_U32(aDibWords + 36);
  o.Put_U16(1);
  o.Put_U32(aDibWords);
  o.Put_U16(0);
  Wmf_Put_Record(o, 5, 0x020B, {0, 0});   // window origin
  Wmf_Put_Record(o, 5, 0x020D, {0, 0});   // viewport origin
  Wmf_Put_Record(o, 5, 0x020C, {h, w});   // window extent
  Wmf_Put_Record(o, 5, 0x020E, {h, w});   // viewport extent
  Wmf_Put_Record(o, 4, 0x0103, {1});      // map mode: text
  Wmf_Put_Record(o, aDibWords, 0x0F43, {});
  o.Put_U32(Img_Rop_SrcCopy);
  const int32_t params[9] = {0, h, w, 0, 0, h, w, 0, 0};   // colour use, source, destination
  for (int32_t v : params) o.Put_U16(uint16_t(v));
  return Img_Write_All(aFd, b, int32_t(o.Offset()));
}

}  // namespace

int32_t img_wmf_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  // The box and the extents hold the size in 16 signed bits.
  if (g.mHdr.mWidth > 0x7FFF || g.mHdr.mHeight > 0x7FFF) return ImgErr_Invalid;
  uint64_t bytes = uint64_t(g.mPixBytes) + uint64_t(g.mTable) + 68;
  if (bytes / 2 + 36 > UINT32_MAX) return ImgErr_Invalid;
  if ((r = Wmf_Write_Head(aFd, g, uint32_t(bytes / 2))) < 0) return r;
  DibHdr info = g.mHdr;
  info.mSize = 40;
  info.mPlanes = 1;
  info.mCompression = 0;
  info.mSizeImage = g.mPixBytes;
  info.mClrUsed = info.mClrImportant = 0;
  if ((r = Dib_Write_Info(aFd, info, true, aHdr, g)) < 0 || (r = Dib_Write_Rows(aFd, g, aSrc, aCtx)) < 0) return r;
  static const uint8_t kEnd[6] = {3, 0, 0, 0, 0, 0};
  return Img_Write_All(aFd, kEnd, sizeof kEnd);
}
