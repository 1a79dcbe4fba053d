// EPS reading through the TIFF preview, and EPS writing: the preview, then
// the PostScript section line by line, then the header over its place.
#include "eps.h"

#include <cstring>

#include "imghdl.h"
#include "imgin.h"
#include "tiff.h"

namespace {

constexpr int32_t Eps_Head = 32;
const uint8_t kEpsMagic[4] = {0xC5, 0xD0, 0xD3, 0xC6};

// Writes a line and its CR LF; remembers the first failure.
struct EpsOut {
  ImgFd mFd;
  int32_t mErr = 0;
  void Put(const void *aP, size_t aLen) {
    if (mErr == 0 && aLen) mErr = Img_Write_All(mFd, aP, int32_t(aLen));
  }
  void Line(const char *aText) {
    Put(aText, strlen(aText));
    Put("\r\n", 2);
  }
  template <typename... Args>
  void Linef(const char *aFmt, Args... aArgs) {
    char b[200];
    if (img_sprintf(b, sizeof b, aFmt, aArgs...) < 0) mErr = ImgErr_Invalid;
    else Line(b);
  }
};

// The colour table as the string "pal": six digits an entry, sixteen to a line.
void Eps_Palette(EpsOut &aO, const uint8_t *aTable, int32_t aEntries) {
  aO.Line("/pal <");
  char line[16 * 7 + 1];
  for (int32_t i = 0; i < aEntries; i += 16) {
    size_t n = 0;
    for (int32_t k = i; k < i + 16 && k < aEntries; ++k) {
      static const char kHex[] = "0123456789ABCDEF";
      if (k > i) line[n++] = ' ';
      for (int c = 2; c >= 0; --c) {
        line[n++] = kHex[aTable[4 * k + c] >> 4];
        line[n++] = kHex[aTable[4 * k + c] & 15];
      }
    }
    line[n] = 0;
    aO.Line(line);
  }
  aO.Line("> def");
}

// The packed bytes a row of the PostScript takes: 4-bit pixels become bytes.
int32_t Eps_Packed_Bytes(int32_t aWidth, int32_t aBits) {
  switch (aBits) {
    case 1: return (aWidth + 7) / 8;
    case 24: return 3 * aWidth;
    case 32: return 4 * aWidth;
    default: return aWidth;
  }
}

// The drawn size in points: 72 points an inch at the horizontal resolution
// (none or a nonsensical one: a point a pixel), cut to whole points in
// exact integers, since a quotient such as 72/250 is not exact in floating
// point and would lose a point. Never less than a point, so that a small
// image at a high resolution is still drawn.
void Eps_Size_In_Points(const DibHdr &aHdr, int *aW, int *aH) {
  int64_t dpi = aHdr.mXRes > 0 ? aHdr.mXRes : 72;
  int64_t w = int64_t(aHdr.mWidth) * 72 / dpi, h = int64_t(aHdr.mHeight) * 72 / dpi;
  *aW = int(w < 1 ? 1 : w > INT32_MAX ? INT32_MAX : w);
  *aH = int(h < 1 ? 1 : h > INT32_MAX ? INT32_MAX : h);
}

// The procedures and the image line of the variant.
void Eps_Prolog(EpsOut &aO, const DibHdr &aH, const uint8_t *aTable, int32_t aPacked) {
  int32_t w = aH.mWidth, h = aH.mHeight, bits = aH.mBits;
  if (bits == 4 || bits == 8) {
    Eps_Palette(aO, aTable, 1 << bits);
    aO.Linef("/rgbstr %d string def", int(3 * aPacked));
    static const char *const kProcs[] = {
        "/read_raw {currentfile picstr readhexstring pop} def",
        "/read8_24 {",
        "  read_raw",
        "  /rgb_ndx 0 def",
        "  {",
        "     3 mul pal exch 3 getinterval rgbstr exch rgb_ndx exch putinterval",
        "     /rgb_ndx rgb_ndx 3 add def",
        "  } forall rgbstr",
        "} def"};
    for (const char *p : kProcs) aO.Line(p);
    aO.Linef("%d %d %d [%d 0 0 %d 0 %d] {read8_24} false 3 colorimage", w, h, 8, w, -h, h);
  } else if (bits == 1) {
    aO.Linef("%d %d %d [%d 0 0 %d 0 %d] {currentfile picstr readhexstring pop} image", w, h, 1, w, -h, h);
  } else if (bits == 24) {
    aO.Linef("%d %d %d [%d 0 0 %d 0 %d] {currentfile picstr readhexstring pop} false 3 colorimage", w, h, 8, w, -h, h);
  } else {
    aO.Line("%%DocumentProcessColors: Cyan Magenta Yellow Black");
    aO.Linef("%d %d %d [%d 0 0 %d 0 %d] {currentfile picstr readhexstring pop} false 4 colorimage", w, h, 8, w, -h, h);
  }
}

// Every row from the top as one line of hexadecimal digits.
int32_t Eps_Rows(EpsOut &aO, const DibHdr &aH, ImgSrcFn aSrc, void *aCtx, int32_t aPacked) {
  int32_t bytes = img_bytes_per_row(aH.mWidth, aH.mBits);
  ImgBuf row, wide;
  if (bytes <= 0 || !row.Alloc(size_t(bytes) + 100) || !wide.Alloc(size_t(aPacked) + 8)) return ImgErr_Memory;
  for (int32_t y = 0; y < aH.mHeight && aO.mErr == 0; ++y) {
    uint8_t *p = row.Data();
    int32_t r = aSrc(aCtx, p, y, bytes);
    if (r < 0) return r;
    if (aH.mBits == 24)
      for (int32_t x = 0; x < aH.mWidth; ++x) {
        uint8_t t = p[3 * x];
        p[3 * x] = p[3 * x + 2];
        p[3 * x + 2] = t;
      }
    if (aH.mBits == 4) {
      for (int32_t x = 0; x < aH.mWidth; ++x) wide.Data()[x] = x & 1 ? p[x / 2] & 15 : p[x / 2] >> 4;
      p = wide.Data();
    }
    if (aO.mErr == 0) aO.mErr = img_write_hex(aO.mFd, p, aPacked);
    aO.Put("\r\n", 2);
  }
  return aO.mErr;
}

}  // namespace

bool img_detect_eps(const uint8_t *aFirst, ImgFd, int64_t) { return memcmp(aFirst, kEpsMagic, 4) == 0; }

int32_t img_write_hex(ImgFd aFd, const uint8_t *aData, int32_t aLen) {
  static const char kHex[] = "0123456789ABCDEF";
  char buf[4096];
  for (int32_t i = 0; i < aLen;) {
    int32_t n = 0;
    for (; i < aLen && n < int32_t(sizeof buf); ++i) {
      buf[n++] = kHex[aData[i] >> 4];
      buf[n++] = kHex[aData[i] & 15];
    }
    if (Img_Write_All(aFd, buf, n) < 0) return ImgErr_Write;
  }
  return 0;
}

int32_t img_read_eps(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;
  uint8_t h[Eps_Head];
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  ByteRdr r = Img_Read_Fields(aFd, h, Eps_Head);
  uint8_t magic[4];
  r.Get_Bytes(magic, 4);
  r.Skip(16);
  uint32_t tiff = r.Get_U32(), len = r.Get_U32();
  if (r.Failed() || memcmp(magic, kEpsMagic, 4) != 0 || tiff == 0) return ImgErr_Invalid;
  int64_t at = int64_t(aStart) + tiff;
  if (at > INT32_MAX || !Img_Data_Holds(aFd, at, len ? len : 8)) return ImgErr_Invalid;
  int32_t res = img_read_tiff(int32_t(at), aRow, aCtx, aHdr, aFd);
  return res == ImgErr_Type ? ImgErr_No_Bitmap : res;
}

int32_t img_write_eps(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  if (h.mBits != 1 && h.mBits != 4 && h.mBits != 8 && h.mBits != 24 && h.mBits != 32) return ImgErr_Depth;
  int64_t base = img_seek(aFd, 0, 1);
  uint8_t head[Eps_Head] = {};
  if (base < 0 || Img_Write_All(aFd, head, Eps_Head) < 0) return ImgErr_Write;
  int32_t r = img_write_tiff_raw(aFd, aHdr, aSrc, aCtx);
  if (r < 0) return r;
  int64_t psAt = img_seek(aFd, 0, 1);
  if (psAt < base + Eps_Head || psAt - base > INT32_MAX) return ImgErr_Write;
  int w, ht;
  Eps_Size_In_Points(h, &w, &ht);
  int32_t packed = Eps_Packed_Bytes(h.mWidth, h.mBits);
  EpsOut o{aFd};
  o.Line("");
  o.Line(h.mBits == 4 || h.mBits == 8 ? "%!PS-Adobe-3.0 EPSF-3.0" : "%!PS-Adobe-2.0 EPSF-2.0");
  o.Linef("%%%%BoundingBox: %d %d %d %d", 0, 0, w, ht);
  o.Linef("/picstr %d string def", int(packed));
  o.Linef("%d %d translate", 0, 0);
  o.Linef("%d %d scale", w, ht);
  Eps_Prolog(o, h, aHdr + Dib_Hdr_Size, packed);
  if ((r = Eps_Rows(o, h, aSrc, aCtx, packed)) < 0) return r;
  o.Line("showpage");
  o.Line("%%EndDoc");
  if (o.mErr < 0) return o.mErr;
  int64_t end = img_seek(aFd, 0, 1);
  if (end < psAt || end - psAt > INT32_MAX) return ImgErr_Write;
  ByteWtr w32(head, Eps_Head);
  w32.Put_Bytes(kEpsMagic, 4);
  w32.Put_U32(uint32_t(psAt - base));
  w32.Put_U32(uint32_t(end - psAt));
  w32.Put_U32(0);
  w32.Put_U32(0);
  w32.Put_U32(Eps_Head);
  w32.Put_U32(uint32_t(psAt - base - Eps_Head));
  w32.Put_U16(0xFFFF);
  w32.Put_U16(0);
  if (img_seek(aFd, base, 0) != base || Img_Write_All(aFd, head, Eps_Head) < 0) return ImgErr_Write;
  return img_seek(aFd, end, 0) == end ? 0 : ImgErr_Write;
}
