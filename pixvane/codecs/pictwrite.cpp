// Writing PICT: one bitmap as a version-2 picture: the application header,
// the picture header, a clip region, one PackBitsRect (palette images) or
// DirectBitsRect (24 and 32 bits, one plane per component) and the end.
// Direct pixel maps say 32 bits a pixel, the one size QuickDraw has for
// them, with three or four components.
#include <cstring>

#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"
#include "pict.h"

namespace {

constexpr uint32_t Pict_72_Dpi = 0x00480000;

// The encoder's output to the descriptor in pieces; any write refused on
// the way is remembered.
class PictOut {
 public:
  explicit PictOut(ImgFd *aFd) { mSink.Set_Flush(Codec_Flush_Fd, aFd, 20000); }
  void Put(const void *aData, size_t aLen) { mOk = mSink.Put(aData, aLen) && mOk; }
  void Put_U8(uint8_t v) { mOk = mSink.Put_U8(v) && mOk; }
  void Put_BE16(uint16_t v) { mOk = mSink.Put_BE16(v) && mOk; }
  void Put_BE32(uint32_t v) { mOk = mSink.Put_BE32(v) && mOk; }
  int32_t Finish() { return mSink.Flush() && mOk ? 0 : ImgErr_Write; }

 private:
  ImgSink mSink;
  bool mOk = true;
};

struct PictGeom {
  int32_t mW = 0, mH = 0, mBits = 0;
  int32_t mRowLen = 0;      // the row length word's bytes
  int32_t mSrcBytes = 0;    // a row from the row source
  bool mDirect = false, mUnpacked = false;
};

int32_t Pict_Geometry(const uint8_t *aHdr, PictGeom *aG) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  aG->mW = h.mWidth;
  aG->mH = h.mHeight;
  aG->mBits = h.mBits;
  if (h.mBits != 1 && h.mBits != 4 && h.mBits != 8 && h.mBits != 24 && h.mBits != 32) return ImgErr_Depth;
  if (h.mWidth < 1 || h.mHeight < 1 || h.mWidth > 32767 || h.mHeight > 32767) return ImgErr_Invalid;
  int64_t w = h.mWidth;
  int64_t len = h.mBits == 1 ? (w + 7) / 8 : h.mBits == 4 ? (w + 1) / 2 : h.mBits >= 24 ? 4 * w : w;
  len += len & 1;
  aG->mDirect = h.mBits >= 24;
  // Rows under 8 bytes are stored unpacked; direct rows are padded to 8,
  // so that they are always planes of packed bytes.
  if (aG->mDirect && len < 8) len = 8;
  // Palette rows of 201 to 250 bytes are widened to 252: their byte counts
  // are then words by every reader's rule (QuickDraw's takes words past
  // 250 bytes, the common tools' past 200).
  if (!aG->mDirect && len > 200 && len <= 250) len = 252;
  if (len >= 32768) return ImgErr_Invalid;   // the row length word holds 15 bits
  aG->mRowLen = int32_t(len);
  aG->mUnpacked = len < 8;
  aG->mSrcBytes = img_bytes_per_row(h.mWidth, h.mBits);
  return aG->mSrcBytes > 0 ? 0 : ImgErr_Invalid;
}

void Pict_Put_Rect(PictOut &aOut, const PictGeom &aG) {
  aOut.Put_BE16(0);
  aOut.Put_BE16(0);
  aOut.Put_BE16(uint16_t(aG.mH));
  aOut.Put_BE16(uint16_t(aG.mW));
}

void Pict_Put_Head(PictOut &aOut, const PictGeom &aG) {
  uint8_t zero[512] = {};
  aOut.Put(zero, sizeof zero);
  aOut.Put_BE16(uint16_t(int64_t(aG.mH) * aG.mRowLen));
  Pict_Put_Rect(aOut, aG);
  aOut.Put_BE16(0x0011);
  aOut.Put_U8(0x02);
  aOut.Put_U8(0xFF);
  aOut.Put_BE16(0x0C00);   // the header opcode
  aOut.Put_BE16(0xFFFE);
  aOut.Put_BE16(0);
  aOut.Put_BE32(Pict_72_Dpi);
  aOut.Put_BE32(Pict_72_Dpi);
  Pict_Put_Rect(aOut, aG);
  aOut.Put_BE32(0);
  aOut.Put_BE16(0x001E);   // default highlight
  aOut.Put_BE16(0x0001);   // the clip region: the whole picture
  aOut.Put_BE16(10);
  Pict_Put_Rect(aOut, aG);
}

// The bitmap opcode, its row length word, pixel map and colour table.
void Pict_Put_Pixel_Map(PictOut &aOut, const PictGeom &aG, const uint8_t *aTable) {
  bool d = aG.mDirect;
  if (d) {
    aOut.Put_BE16(0x009A);
    aOut.Put_BE32(0);   // base address
  } else {
    aOut.Put_BE16(0x0098);
  }
  aOut.Put_BE16(uint16_t(aG.mRowLen | 0x8000));
  Pict_Put_Rect(aOut, aG);
  aOut.Put_BE16(0);                                      // version
  aOut.Put_BE16(d ? 4 : 0);                              // pack type
  aOut.Put_BE32(0);                                      // pack size
  aOut.Put_BE32(Pict_72_Dpi);
  aOut.Put_BE32(Pict_72_Dpi);
  aOut.Put_BE16(d ? 16 : 0);                             // pixel type
  aOut.Put_BE16(uint16_t(d ? 32 : aG.mBits));             // direct pixels are 32 bits wide
  aOut.Put_BE16(uint16_t(!d ? 1 : aG.mBits == 32 ? 4 : 3));
  aOut.Put_BE16(uint16_t(d ? 8 : aG.mBits));
  aOut.Put_BE32(0);                                      // plane bytes
  aOut.Put_BE32(0);                                      // table
  aOut.Put_BE32(0);                                      // reserved
  if (!d) {
    int32_t n = 1 << aG.mBits;
    aOut.Put_BE32(0);
    aOut.Put_BE16(0x8000);
    aOut.Put_BE16(uint16_t(n - 1));
    for (int32_t i = 0; i < n; ++i) {
      const uint8_t *e = aTable + 4 * i;
      // Components of 16 bits over the full range (255 is 65535), so
      // that readers that scale them get the colour back.
      aOut.Put_BE16(0);
      aOut.Put_BE16(uint16_t(e[2] * 257));
      aOut.Put_BE16(uint16_t(e[1] * 257));
      aOut.Put_BE16(uint16_t(e[0] * 257));
    }
  }
  Pict_Put_Rect(aOut, aG);
  Pict_Put_Rect(aOut, aG);
  aOut.Put_BE16(0);   // mode
}

// A source row as the picture stores it, before packing: palette rows as
// they are; direct rows as planes (red, green, blue; a fourth plane of the
// fourth bytes first at 32 bits). The bytes made.
int32_t Pict_Plane_Row(const PictGeom &aG, const uint8_t *aSrc, uint8_t *aOut) {
  if (!aG.mDirect) {   // a widened row ends in zeros
    int32_t n = aG.mRowLen < aG.mSrcBytes ? aG.mRowLen : aG.mSrcBytes;
    memcpy(aOut, aSrc, size_t(n));
    memset(aOut + n, 0, size_t(aG.mRowLen - n));
    return aG.mRowLen;
  }
  int32_t w = aG.mW, step = aG.mBits / 8;
  uint8_t *o = aOut;
  if (step == 4)
    for (int32_t x = 0; x < w; ++x) *o++ = aSrc[4 * x + 3];
  for (int c = 2; c >= 0; --c)
    for (int32_t x = 0; x < w; ++x) *o++ = aSrc[step * x + c];
  return int32_t(o - aOut);
}

int32_t Pict_Put_Rows(PictOut &aOut, const PictGeom &aG, ImgSrcFn aSrc, void *aCtx) {
  ImgBuf src, plane, packed;
  size_t n = size_t(aG.mRowLen) + size_t(aG.mW) + 16;   // room for four planes of the width too
  if (!src.Alloc(size_t(aG.mSrcBytes) + 16, true) || !plane.Alloc(n, true) || !packed.Alloc(n + n / 64 + 16))
    return ImgErr_Memory;
  int64_t total = 0;
  for (int32_t y = 0; y < aG.mH; ++y) {
    int32_t r = aSrc(aCtx, src.Data(), y, aG.mSrcBytes);
    if (r < 0) return r;
    int32_t len = Pict_Plane_Row(aG, src.Data(), plane.Data());
    if (aG.mUnpacked) {
      aOut.Put(plane.Data(), size_t(len));
      total += len;
      continue;
    }
    int32_t p = img_pict_pack_row(plane.Data(), len, packed.Data());
    if (aG.mRowLen > 250) aOut.Put_BE16(uint16_t(p));
    else aOut.Put_U8(uint8_t(p));
    aOut.Put(packed.Data(), size_t(p));
    total += (aG.mRowLen > 250 ? 2 : 1) + p;
  }
  if (total & 1) aOut.Put_U8(0);
  return 0;
}

}  // namespace

int32_t img_pict_pack_row(const uint8_t *aIn, int32_t n, uint8_t *aOut) {
  int32_t i = 0, o = 0;
  auto triple = [&](int32_t j) { return j + 2 < n && aIn[j] == aIn[j + 1] && aIn[j] == aIn[j + 2]; };
  while (i < n) {
    if (triple(i) && n - i >= 4) {   // a repeat run
      int32_t c = 1;
      while (c < 127 && i + c < n && aIn[i + c] == aIn[i]) ++c;
      aOut[o++] = uint8_t(1 - c);
      aOut[o++] = aIn[i];
      i += c;
      continue;
    }
    // A literal run up to the end, 127 bytes, or three equal bytes with
    // four or more left (fewer left: they end the row as literals).
    int32_t j = i + 1;
    while (j < n && j - i < 127 && !(triple(j) && n - j >= 4)) ++j;
    aOut[o++] = uint8_t(j - i - 1);
    memcpy(aOut + o, aIn + i, size_t(j - i));
    o += j - i;
    i = j;
  }
  return o;
}

int32_t img_pict_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  PictGeom g;
  int32_t r = Pict_Geometry(aHdr, &g);
  if (r < 0) return r;
  PictOut out(&aFd);
  Pict_Put_Head(out, g);
  Pict_Put_Pixel_Map(out, g, aHdr + Dib_Hdr_Size);
  if ((r = Pict_Put_Rows(out, g, aSrc, aCtx)) < 0) return r;
  out.Put_BE16(0x00FF);
  return out.Finish();
}
