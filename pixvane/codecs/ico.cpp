// Windows icons: the directory and its first entry, then the entry's DIB
// through the reading and writing the BMP unit shares.
#include "ico.h"

#include "bmp.h"
#include "bytes.h"
#include "imgerr.h"

bool img_detect_ico(const uint8_t *aFirst, ImgFd, int64_t) {
  int w = aFirst[6];
  return aFirst[0] == 0 && aFirst[1] == 0 && aFirst[2] == 1 && aFirst[3] == 0 &&
         (w == 16 || w == 32 || w == 48 || w == 64);
}

int32_t img_read_ico(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Read;
  // The directory and its first entry.
  uint8_t d[22];
  ByteRdr r = Img_Read_Fields(aFd, d, int32_t(sizeof d));
  r.Skip(4);   // reserved, type
  uint16_t count = r.Get_U16();
  r.Skip(12);   // width, height, colours, reserved, planes, bits, data size
  uint32_t offset = r.Get_U32();
  if (r.Failed()) return ImgErr_Read;
  if (count == 0) return ImgErr_Invalid;
  int64_t at = int64_t(aStart) + offset;
  return Dib_Read_Embedded(at, true, aRow, aCtx, aHdr, aFd);
}

namespace {

// The icon directory of one entry and the entry's information header.
int32_t Ico_Write_Hdrs(ImgFd aFd, const uint8_t *aHdr, const DibWriteGeom &aG, int32_t aMaskRow) {
  const DibHdr &h = aG.mHdr;
  uint8_t d[22];
  ByteWtr w(d, sizeof d);
  w.Put_U16(0);
  w.Put_U16(1);
  w.Put_U16(1);
  w.Put_U8(uint8_t(h.mWidth));
  w.Put_U8(uint8_t(h.mHeight));
  w.Put_U8(h.mBits == 4 ? 16 : 2);
  w.Put_U8(0);
  w.Put_U16(0);
  w.Put_U16(0);
  w.Put_U32(aG.mPixBytes + uint32_t(aG.mTable) + uint32_t(aMaskRow) * uint32_t(h.mHeight) + 40);
  w.Put_U32(22);
  int32_t r = Img_Write_All(aFd, d, 22);
  if (r < 0) return r;
  DibHdr ih = h;
  ih.mSize = 40;
  ih.mHeight = 2 * h.mHeight;
  ih.mPlanes = 1;
  ih.mCompression = 0;
  ih.mSizeImage = uint32_t(aG.mRowBytes + aMaskRow) * uint32_t(h.mHeight);
  ih.mClrUsed = uint32_t(1) << h.mBits;
  ih.mClrImportant = 0;
  return Dib_Write_Info(aFd, ih, false, aHdr, aG);
}

}  // namespace

int32_t img_write_ico(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  if (g.mHdr.mBits >= 8) return ImgErr_Depth;
  if (g.mHdr.mWidth != 16 && g.mHdr.mWidth != 32 && g.mHdr.mWidth != 64) return ImgErr_Type;
  // Every icon carries its mask rows (all 0: opaque) and counts them in the
  // stored height, as icon readers expect.
  int32_t maskRow = img_bytes_per_row(g.mHdr.mWidth, 1);
  if ((r = Ico_Write_Hdrs(aFd, aHdr, g, maskRow)) < 0) return r;
  r = Dib_Write_Rows(aFd, g, aSrc, aCtx);
  if (r < 0) return r;
  uint8_t mask[16] = {};
  for (int32_t i = 0; i < g.mHdr.mHeight; ++i)
    if ((r = Img_Write_All(aFd, mask, maskRow)) < 0) return r;
  return 0;
}
