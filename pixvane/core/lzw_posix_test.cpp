// The LZW plug-in's TIFF strips against libtiff, through netpbm: strips
// that pnmtotiff -lzw writes decode to the source samples, and a file whose
// one strip our encoder wrote is read by tifftopnm to the same pixels
// (colour, gray and one-bit images, wide enough to fill the code table
// several times). The tools must be installed: a missing one fails.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lzwbind.h"
#include "pixtest_lzw.h"
#include "pixtest_ops.h"
#include "tooltest.h"

namespace lzw_posix_test {

using namespace pixtest;

namespace {

class LzwTools : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *t : {"pnmtotiff", "tifftopnm"})
      ASSERT_EQ(0, std::system((std::string("command -v ") + t + " >/dev/null 2>&1").c_str())) << t;
  }
  LzwPlugin mPlug;
};

std::vector<Bytes> wLzwPosixRows;
int32_t LzwPosix_Keep_Row(uint8_t *aRow, void *, int32_t aNum, int32_t aBytes) {
  if (aNum < 0 || aNum > 100000) return ImgErr_Invalid;
  if (size_t(aNum) >= wLzwPosixRows.size()) wLzwPosixRows.resize(size_t(aNum) + 1);
  wLzwPosixRows[size_t(aNum)].assign(aRow, aRow + aBytes);
  return 0;
}

// The value of a tag of a little- or big-endian TIFF's first directory.
uint32_t Tiff_Tag(const Bytes &aT, uint16_t aTag) {
  ByteOrder bo = aT[0] == 'M' ? Byte_Big : Byte_Little;
  ByteRdr r(aT.data(), aT.size(), bo);
  r.Seek(4);
  r.Seek(r.Get_U32());
  for (uint16_t n = r.Get_U16(); n > 0 && !r.Failed(); --n) {
    uint16_t tag = r.Get_U16(), type = r.Get_U16();
    r.Skip(4);
    uint32_t v = type == 3 ? r.Get_U16() : r.Get_U32();
    if (type == 3) r.Skip(2);
    if (tag == aTag) return v;
  }
  return 0;
}

TEST_F(LzwTools, StripsWrittenByLibtiffDecode) {
  for (int chan : {3, 1}) {
    tooltest::Pnm img = tooltest::Picture(517, 61, chan, true);
    std::string in = tooltest::Scratch() + "lzw_in.pnm", tif = tooltest::Scratch() + "lzw_in.tif";
    tooltest::Pnm_Write(in, img);
    ASSERT_EQ(0, tooltest::Shell("pnmtotiff -lzw -rowsperstrip=61 " + in + " > " + tif));
    Bytes t = tooltest::Load(tif);
    ASSERT_EQ(5u, Tiff_Tag(t, 259));
    uint32_t off = Tiff_Tag(t, 273), len = Tiff_Tag(t, 279);
    ASSERT_LE(uint64_t(off) + len, t.size());
    Img_Lzw_Set_Tiff_Row(LzwPosix_Keep_Row);
    Img_Mem_Stream_Open_Read(t.data(), t.size());
    img_seek(Img_Mem_Fd, off, 0);
    int32_t rowLen = 517 * chan;
    uint8_t buf[Lzw_Tif_In];
    Bytes work(size_t(rowLen) * 4);
    wLzwPosixRows.clear();
    ASSERT_EQ(0, img_lzw_decode_tif(Img_Mem_Fd, buf, 0, rowLen, work.data(), 61, nullptr)) << chan;
    ASSERT_EQ(61u, wLzwPosixRows.size());
    for (int y = 0; y < 61; ++y)
      for (int x = 0; x < rowLen; ++x)
        ASSERT_EQ(img.mS[size_t(y) * size_t(rowLen) + size_t(x)], wLzwPosixRows[size_t(y)][size_t(x)]) << chan << " " << x << "," << y;
  }
}

// A little-endian TIFF of one LZW strip that encode_tif wrote.
Bytes Tiff_Around(const Bytes &aStrip, int32_t aW, int32_t aH, int32_t aBits) {
  int32_t spp = aBits == 24 ? 3 : 1;
  Bytes t(8 + 2 + 10 * 12 + 4 + 6);
  ByteWtr w(t.data(), t.size());
  w.Put_U8('I');
  w.Put_U8('I');
  w.Put_U16(42);
  w.Put_U32(8);
  w.Put_U16(10);
  uint32_t bpsAt = 8 + 2 + 10 * 12 + 4, stripAt = uint32_t(t.size());
  auto tag = [&](uint16_t aTag, uint16_t aType, uint32_t aCount, uint32_t aValue) {
    w.Put_U16(aTag);
    w.Put_U16(aType);
    w.Put_U32(aCount);
    if (aType == 3 && aCount == 1) {
      w.Put_U16(uint16_t(aValue));
      w.Put_U16(0);
    } else {
      w.Put_U32(aValue);
    }
  };
  tag(256, 4, 1, uint32_t(aW));
  tag(257, 4, 1, uint32_t(aH));
  tag(258, 3, uint32_t(spp), spp == 3 ? bpsAt : uint32_t(aBits));
  tag(259, 3, 1, 5);
  tag(262, 3, 1, aBits == 24 ? 2 : 1);
  tag(273, 4, 1, stripAt);
  tag(277, 3, 1, uint32_t(spp));
  tag(278, 4, 1, uint32_t(aH));
  tag(279, 4, 1, uint32_t(aStrip.size()));
  tag(284, 3, 1, 1);
  w.Put_U32(0);
  for (int i = 0; i < 3; ++i) w.Put_U16(8);
  t.insert(t.end(), aStrip.begin(), aStrip.end());
  return t;
}

TEST_F(LzwTools, StripsWeWriteAreReadByLibtiff) {
  std::vector<uint32_t> gray(256);
  for (uint32_t i = 0; i < 256; ++i) gray[i] = i * 0x010101u;
  struct Case {
    int32_t mW, mH, mBits;
  } cases[] = {{613, 47, 24}, {1024, 30, 8}, {2003, 41, 1}, {1, 1, 24}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.mW, c.mH, c.mBits, uint32_t(c.mW));
    if (c.mBits == 8) p.mTable = gray;
    for (size_t i = 0; i < p.mPix.size() && c.mBits == 8; i += 3) p.mPix[i] = 77;   // repeats as well as noise
    PicHdl h(p);
    uint8_t hdr[1064];
    ASSERT_EQ(0, IMGLOW_get_bitmap_header(h.mH, hdr));
    ImgHdlRec *rec = Img_Handle_Rec(h.mH);
    ImgFetchCtx ctx;
    ctx.mPixels = Img_Dib_Pixels(rec);
    ctx.mHeight = rec->mHeight;
    ctx.mRowBytes = rec->mRowBytes;
    Bytes strip(4 << 20);
    img_mem_stream_open(strip.data(), strip.size());
    ASSERT_EQ(0, img_lzw_encode_tif(hdr, Img_Mem_Fd, c.mW, c.mH, img_fetch_row, &ctx));
    strip.resize(img_mem_stream_pos());
    std::string tif = tooltest::Scratch() + "lzw_out.tif", pnm = tooltest::Scratch() + "lzw_out.pnm";
    Bytes t = Tiff_Around(strip, c.mW, c.mH, c.mBits);
    tooltest::Save(tif, t.data(), t.size());
    ASSERT_EQ(0, tooltest::Shell("tifftopnm " + tif + " > " + pnm)) << c.mW;
    Bytes out = tooltest::Load(pnm);
    if (c.mBits == 1) {   // a PBM: 1 is black
      std::string head = "P4\n" + std::to_string(c.mW) + " " + std::to_string(c.mH) + "\n";
      ASSERT_EQ(0, memcmp(out.data(), head.data(), head.size()));
      size_t rb = size_t(c.mW + 7) / 8;
      for (int32_t y = 0; y < c.mH; ++y)
        for (int32_t x = 0; x < c.mW; ++x) {
          int bit = (out[head.size() + size_t(y) * rb + size_t(x / 8)] >> (7 - x % 8)) & 1;
          ASSERT_EQ(p.At(x, y) ? 0 : 1, bit) << x << "," << y;
        }
      continue;
    }
    tooltest::Pnm got;
    ASSERT_TRUE(tooltest::Pnm_Parse(out, &got));
    ASSERT_EQ(c.mW, got.mW);
    for (int32_t y = 0; y < c.mH; ++y)
      for (int32_t x = 0; x < c.mW; ++x) {
        uint32_t rgb = Pic_Rgb(p, x, y);
        for (int k = 0; k < got.mChan; ++k)
          ASSERT_EQ(int((rgb >> (16 - 8 * k)) & 255), got.At(x, y, k)) << c.mBits << " " << x << "," << y;
      }
  }
}

}  // namespace

}  // namespace lzw_posix_test
