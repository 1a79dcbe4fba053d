// GIF reading: the structure walk, the header of the chosen image, and the
// hand-over of its LZW data to the plug-in. Every block is read through the
// I/O layer with its length checked against the bytes that come.
#include "gif.h"

#include <cstring>

#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"
#include "lzwbind.h"

namespace {

constexpr int32_t Gif_Ext = 0x21, Gif_Image = 0x2C, Gif_Trailer = 0x3B, Gif_Control = 0xF9;

struct GifRead {
  ImgFd mFd;
  uint8_t mTable[256][3] = {};   // the current colour table
  bool mTransp = false;          // the graphic control for the next image
  uint8_t mTranspIdx = 0;
  int32_t mDelay = ImgErr_No_Delay;   // of the last graphic control read
};

// One byte, or -1 at the end.
int32_t Gif_Byte(ImgFd aFd) {
  uint8_t b;
  return Img_Read_Upto(aFd, &b, 1) == 1 ? b : -1;
}

// Skips data sub-blocks up to and with their terminator; false at the end.
bool Gif_Skip_Blocks(ImgFd aFd) {
  for (;;) {
    int32_t n = Gif_Byte(aFd);
    if (n < 0) return false;
    if (n == 0) return true;
    int64_t here = img_seek(aFd, 0, 1);
    if (here < 0 || img_seek(aFd, here + n, 0) != here + n) return false;
  }
}

// A colour table of 2^(size field + 1) entries into aOut, or skipped.
bool Gif_Read_Table(ImgFd aFd, int32_t aPacked, uint8_t (*aOut)[3]) {
  int32_t n = 2 << (aPacked & 7);
  uint8_t t[256][3];
  if (!Img_Read_All(aFd, t, 3 * n)) return false;
  if (aOut) memcpy(aOut, t, size_t(3 * n));
  return true;
}

// Extension blocks, the introducer of the first one read already; the
// introducer that follows them goes to *aNext. aEnded is the answer when
// the file ends among them.
int32_t Gif_Extensions(GifRead &aG, int32_t *aNext, int32_t aEnded) {
  int32_t intro = Gif_Ext;
  while (intro == Gif_Ext) {
    int32_t label = Gif_Byte(aG.mFd);
    if (label < 0) return aEnded;
    if (label == Gif_Control) {
      uint8_t c[5];
      ByteRdr r = Img_Read_Fields(aG.mFd, c, 5);
      r.Skip(1);   // the block size
      uint8_t packed = r.Get_U8();
      uint16_t delay = r.Get_U16();
      uint8_t idx = r.Get_U8();
      if (r.Failed()) return aEnded;
      aG.mTransp = packed & 1;
      aG.mTranspIdx = idx;
      aG.mDelay = int16_t(delay);
    }
    if (!Gif_Skip_Blocks(aG.mFd)) return aEnded;
    intro = Gif_Byte(aG.mFd);
  }
  *aNext = intro;
  return 0;
}

// From the introducer aIntro to the next image separator, over extensions
// and stray bytes: 0, or aEnded when the file ends first.
int32_t Gif_To_Image(GifRead &aG, int32_t aIntro, int32_t aEnded) {
  int32_t intro = aIntro;
  if (intro == Gif_Ext) {
    int32_t r = Gif_Extensions(aG, &intro, aEnded);
    if (r < 0) return r;
  }
  while (intro != Gif_Image) {
    if (intro < 0) return aEnded;
    intro = Gif_Byte(aG.mFd);
  }
  return 0;
}

// The 9-byte image descriptor: left, top, width, height, packed. Width and
// height are unsigned: images up to 65535 pixels a side are valid GIF
// (our own writers make them), and a signed reading would refuse them.
struct GifDesc {
  int32_t mW = 0, mH = 0;
  uint8_t mPacked = 0;
};
bool Gif_Read_Desc(ImgFd aFd, GifDesc *aD) {
  uint8_t b[9];
  ByteRdr r = Img_Read_Fields(aFd, b, 9);
  r.Skip(4);
  aD->mW = r.Get_U16();
  aD->mH = r.Get_U16();
  aD->mPacked = r.Get_U8();
  return !r.Failed();
}

// Passes over one image after its separator; the graphic control read
// before it is spent. 0, or -28 when the image is cut short.
int32_t Gif_Skip_Image(GifRead &aG) {
  GifDesc d;
  if (!Gif_Read_Desc(aG.mFd, &d)) return ImgErr_Gif_Page;
  if ((d.mPacked & 0x80) && !Gif_Read_Table(aG.mFd, d.mPacked, nullptr)) return ImgErr_Gif_Page;
  if (Gif_Byte(aG.mFd) < 0 || !Gif_Skip_Blocks(aG.mFd)) return ImgErr_Gif_Page;
  aG.mTransp = false;
  aG.mTranspIdx = 0;
  return 0;
}

// Bits per pixel from a table size field: 2 entries 8, 4 to 16 entries 4,
// 32 to 256 entries 8.
int32_t Gif_Bits(uint8_t aPacked) {
  int32_t s = aPacked & 7;
  return s >= 1 && s <= 3 ? 4 : 8;
}

// The header block of the wanted image, its table from the current one.
int32_t Gif_Fill_Header(const GifRead &aG, const GifDesc &aD, uint8_t *aBlock) {
  int32_t bits = Gif_Bits(aD.mPacked);
  if (aD.mW < 1 || aD.mH < 1) return ImgErr_Invalid;
  int32_t r = Img_Check_Decode_Size(aD.mW, aD.mH, bits);
  if (r < 0) return r;
  memset(aBlock, 0, Dib_Hdr_Block);
  DibHdr h;
  h.mWidth = aD.mW;
  h.mHeight = aD.mH;
  h.mBits = uint16_t(bits);
  h.mSizeImage = uint32_t(img_bytes_per_row(aD.mW, bits)) * uint32_t(aD.mH);
  h.mClrUsed = aG.mTransp ? Dib_Transp_Flag + aG.mTranspIdx : 0;
  DibHdr_Write(h, aBlock);
  for (int32_t i = 0; i < (1 << bits); ++i) {
    uint8_t *e = aBlock + Dib_Hdr_Size + 4 * i;
    e[0] = aG.mTable[i][2];
    e[1] = aG.mTable[i][1];
    e[2] = aG.mTable[i][0];
  }
  return 0;
}

// The screen header and the global table from aOffset: 0, -12 or -7.
int32_t Gif_Read_Screen(ImgFd aFd, int64_t aOffset, uint8_t (*aTable)[3]) {
  if (img_seek(aFd, aOffset, 0) != aOffset) return ImgErr_Read;
  uint8_t s[13];
  ByteRdr r = Img_Read_Fields(aFd, s, 13);
  if (r.Left() < 13) return ImgErr_Read;
  if (memcmp(s, "GIF", 3) != 0) return ImgErr_Type;
  if ((s[10] & 0x80) && !Gif_Read_Table(aFd, s[10], aTable)) return ImgErr_Read;
  return 0;
}

}  // namespace

bool img_detect_gif(const uint8_t *aFirst, ImgFd, int64_t) { return memcmp(aFirst, "GIF", 3) == 0; }

int32_t img_read_gif(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  bool paged = aStart < 0;
  int32_t page = paged ? aStart & 0xFFFF : 0;
  GifRead g{aFd};
  int32_t r = Gif_Read_Screen(aFd, paged ? 0 : aStart, g.mTable);
  if (r < 0) return r == ImgErr_Type ? ImgErr_Invalid : r;
  if ((r = Gif_To_Image(g, Gif_Byte(aFd), ImgErr_Invalid)) < 0) return r;
  for (int32_t i = 0; i < page; ++i) {
    if ((r = Gif_Skip_Image(g)) < 0) return r;
    int32_t intro = Gif_Byte(aFd);
    if (intro == Gif_Ext && (r = Gif_Extensions(g, &intro, ImgErr_No_Page)) < 0) return r;
    if (intro < 0 || intro == Gif_Trailer) return ImgErr_Gif_Page;   // no image follows
  }
  GifDesc d;
  if (!Gif_Read_Desc(aFd, &d)) return page ? ImgErr_Gif_Page : ImgErr_Read;
  if ((d.mPacked & 0x80) && !Gif_Read_Table(aFd, d.mPacked, g.mTable)) return ImgErr_Read;
  int32_t minBits = Gif_Byte(aFd);
  if (minBits < 0) return ImgErr_Read;
  uint8_t *block = static_cast<uint8_t *>(img_temp_alloc(Dib_Hdr_Block));
  if (!block) return ImgErr_Memory;
  if ((r = Gif_Fill_Header(g, d, block)) < 0 || (r = aHdr(block, aCtx)) < 0) {
    img_temp_free(block);
    return r;
  }
  uint8_t *work = static_cast<uint8_t *>(img_temp_alloc(Lzw_Gif_Work));
  r = work ? img_lzw_decode_gif(aFd, work, block, aRow, aCtx, d.mPacked | minBits << 8) : ImgErr_Memory;
  img_temp_free(work);
  img_temp_free(block);
  return r;
}

int32_t img_gif_anim_delay(ImgFd aFd) {
  GifRead g{aFd};
  int64_t base = img_seek(aFd, 0, 1);
  int32_t r = base < 0 ? ImgErr_Read : Gif_Read_Screen(aFd, base, nullptr);
  if (r < 0) return r;
  if (Gif_Byte(aFd) != Gif_Ext) return ImgErr_No_Delay;
  int32_t next = -1;
  Gif_Extensions(g, &next, 0);   // where the file ends, the delay read so far stands
  return g.mDelay;
}

int32_t img_gif_pages(ImgFd aFd) {
  GifRead g{aFd};
  if (Gif_Read_Screen(aFd, 0, nullptr) < 0) return 1;
  int32_t pages = 0;
  for (int32_t intro = Gif_Byte(aFd); intro != Gif_Trailer && Gif_To_Image(g, intro, -1) == 0;
       intro = Gif_Byte(aFd)) {
    GifDesc d;
    if (!Gif_Read_Desc(aFd, &d)) break;
    ++pages;
    if (((d.mPacked & 0x80) && !Gif_Read_Table(aFd, d.mPacked, nullptr)) || Gif_Byte(aFd) < 0 ||
        !Gif_Skip_Blocks(aFd))
      break;
  }
  return pages > 0 ? pages : 1;
}
