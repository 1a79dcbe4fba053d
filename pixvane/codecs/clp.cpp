// Windows clipboard files: the header and the format entries, then the
// packed DIB through the reading and writing the BMP unit shares.
#include "clp.h"

#include "bmp.h"
#include "bytes.h"
#include "imgerr.h"

bool img_detect_clp(const uint8_t *aFirst, ImgFd, int64_t) { return aFirst[0] == 0x50 && aFirst[1] == 0xC3; }

int32_t img_read_clp(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Read;
  uint8_t h[4];
  ByteRdr r = Img_Read_Fields(aFd, h, int32_t(sizeof h));
  r.Skip(2);   // file identifier
  uint16_t count = r.Get_U16();
  if (r.Failed()) return ImgErr_Read;
  for (uint16_t i = 0; i < count; ++i) {
    uint8_t e[89];
    ByteRdr er = Img_Read_Fields(aFd, e, int32_t(sizeof e));
    uint16_t format = er.Get_U16();
    er.Skip(4);   // data length
    uint32_t offset = er.Get_U32();
    er.Skip(79);   // format name
    if (er.Failed()) return ImgErr_Read;
    if (format != 8) continue;
    int64_t at = int64_t(aStart) + offset;
    return Dib_Read_Embedded(at, false, aRow, aCtx, aHdr, aFd);
  }
  return ImgErr_Type;
}

int32_t img_write_clp(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  DibHdr h = g.mHdr;
  uint8_t e[93] = {};
  ByteWtr w(e, sizeof e);
  w.Put_U16(0xC350);
  w.Put_U16(1);
  w.Put_U16(8);
  w.Put_U32(g.mPixBytes + uint32_t(g.mTable) + 40);
  w.Put_U32(93);
  if ((r = Img_Write_All(aFd, e, 93)) < 0) return r;
  h.mSize = 40;
  h.mPlanes = 1;
  h.mCompression = 0;
  h.mSizeImage = g.mPixBytes;
  h.mClrUsed = h.mClrImportant = 0;
  if ((r = Dib_Write_Info(aFd, h, false, aHdr, g)) < 0) return r;
  return Dib_Write_Rows(aFd, g, aSrc, aCtx);
}
