// The LZW plug-in's binding: without the plug-in every GIF and LZW TIFF road
// answers -23; with it the GIF writers (types 4 and 44) and the TIFF strip
// coder work through the I/O layer; a plug-in without one entry fails only
// that road; the plug-in is loaded once and released until it is gone.
#include "lzwbind.h"

#include <gtest/gtest.h>

#include "imgtype.h"
#include "pixtest_lzw.h"
#include "pixtest_ops.h"

namespace lzwbind_test {

using namespace pixtest;

namespace {

// The rows the plug-in hands to the TIFF row routine.
std::vector<Bytes> wTiffRows;
int32_t Keep_Tiff_Row(uint8_t *aRow, void *, int32_t aNum, int32_t aBytes) {
  if (aNum < 0 || aNum > 100000) return ImgErr_Invalid;
  if (size_t(aNum) >= wTiffRows.size()) wTiffRows.resize(size_t(aNum) + 1);
  wTiffRows[size_t(aNum)].assign(aRow, aRow + aBytes);
  return 0;
}

// The rows the plug-in hands to the decode protocol's row callback.
std::vector<Bytes> wLzwbindRows;
int32_t Lzwbind_Keep_Row(const uint8_t *aRow, void *, int32_t aNum, int32_t aBytes) {
  if (size_t(aNum) >= wLzwbindRows.size()) wLzwbindRows.resize(size_t(aNum) + 1);
  wLzwbindRows[size_t(aNum)].assign(aRow, aRow + aBytes);
  return 0;
}

// Decodes the image data of a GIF that the type 4 or 44 writer made (one
// image, a global table, no extension but the transparency one) through
// the binding, with the memory stream at the data.
int32_t Decode_Written_Gif(const Bytes &aGif, const uint8_t *aHdr, int32_t aBits) {
  size_t at = 13 + 3 * (size_t(1) << aBits) + (aGif[13 + 3 * (size_t(1) << aBits)] == 0x21 ? 8 : 0);
  int32_t code = aGif[at + 9] | aGif[at + 10] << 8;
  Img_Mem_Stream_Open_Read(aGif.data(), aGif.size());
  img_seek(Img_Mem_Fd, int64_t(at + 11), 0);
  uint8_t work[Lzw_Gif_Work];
  wLzwbindRows.clear();
  return img_lzw_decode_gif(Img_Mem_Fd, work, aHdr, Lzwbind_Keep_Row, nullptr, code);
}

TEST(LzwBind, WithoutThePluginEveryRoadAnswers23) {
  PicHdl h(Make_Pic(9, 4, 8));
  for (int32_t type : {4, 44}) {
    int32_t err = 0;
    Save_Mem(h.mH, type, &err);
    EXPECT_EQ(ImgErr_No_Lzw, err) << type;
  }
  uint8_t in[Lzw_Tif_In], work[64], hdr[1064] = {};
  EXPECT_EQ(ImgErr_No_Lzw, img_lzw_decode_tif(Img_Mem_Fd, in, 0, 8, work, 1, nullptr));
  EXPECT_EQ(ImgErr_No_Lzw, img_lzw_encode_tif(hdr, Img_Mem_Fd, 8, 1, img_fetch_row, nullptr));
  EXPECT_EQ(ImgErr_No_Lzw, img_lzw_decode_gif(Img_Mem_Fd, work, hdr, Lzwbind_Keep_Row, nullptr, 0x800));
  EXPECT_EQ(ImgErr_No_Lzw, img_load_lzw());
}

TEST(LzwBind, GifWritersThroughThePlugin) {
  LzwPlugin plug;
  for (int32_t bits : {1, 4, 8}) {
    for (int32_t type : {4, 44}) {
      Pic p = Make_Pic(23, 17, bits, uint32_t(bits + type));
      PicHdl h(p);
      int32_t err = 0;
      Bytes gif = Save_Mem(h.mH, type, &err);
      ASSERT_EQ(0, err);
      ASSERT_EQ(0, memcmp(gif.data(), "GIF89a", 6));
      EXPECT_EQ(type == 44 ? 0x40 : 0, gif[13 + 3 * (size_t(1) << bits) + 9] & 0x40);
      uint8_t hdr[1064];
      ASSERT_EQ(0, IMGLOW_get_bitmap_header(h.mH, hdr));
      ASSERT_EQ(0, Decode_Written_Gif(gif, hdr, bits));
      ASSERT_EQ(17u, wLzwbindRows.size());
      for (int32_t y = 0; y < 17; ++y)
        for (int32_t x = 0; x < 23; ++x) {
          const Bytes &r = wLzwbindRows[size_t(y)];
          uint32_t v = bits == 8 ? r[size_t(x)] : bits == 4 ? (r[size_t(x / 2)] >> (x % 2 ? 0 : 4)) & 15
                                                          : (r[size_t(x / 8)] >> (7 - x % 8)) & 1;
          EXPECT_EQ(p.At(x, y), v) << bits << "/" << type << " " << x << "," << y;
        }
    }
  }
  EXPECT_EQ(1, wLzwOpens);   // loaded once, on first use
  PicHdl deep(Make_Pic(5, 5, 24));
  int32_t err = 0;
  Save_Mem(deep.mH, 4, &err);
  EXPECT_EQ(ImgErr_Depth, err);
}

TEST(LzwBind, TiffStripsThroughTheIoLayer) {
  LzwPlugin plug;
  Img_Lzw_Set_Tiff_Row(Keep_Tiff_Row);
  Pic p = Make_Pic(301, 40, 24, 11);
  PicHdl h(p);
  uint8_t hdr[1064];
  ASSERT_EQ(0, IMGLOW_get_bitmap_header(h.mH, hdr));
  ImgFetchCtx ctx;
  ImgHdlRec *rec = Img_Handle_Rec(h.mH);
  ctx.mPixels = Img_Dib_Pixels(rec);
  ctx.mHeight = rec->mHeight;
  ctx.mRowBytes = rec->mRowBytes;
  Bytes strip(1 << 20);
  img_mem_stream_open(strip.data(), strip.size());
  ASSERT_EQ(0, img_lzw_encode_tif(hdr, Img_Mem_Fd, 301, 40, img_fetch_row, &ctx));
  strip.resize(img_mem_stream_pos());
  Img_Mem_Stream_Open_Read(strip.data(), strip.size());
  uint8_t in[Lzw_Tif_In];
  Bytes work(903 * 4);
  wTiffRows.clear();
  ASSERT_EQ(0, img_lzw_decode_tif(Img_Mem_Fd, in, 0, 903, work.data(), 40, nullptr));
  ASSERT_EQ(40u, wTiffRows.size());
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 301; ++x) {
      const uint8_t *px = wTiffRows[size_t(y)].data() + 3 * x;   // red, green, blue
      EXPECT_EQ(p.At(x, y), uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]);
    }
  // Without a row routine the strip is refused.
  Img_Lzw_Set_Tiff_Row(nullptr);
  Img_Mem_Stream_Open_Read(strip.data(), strip.size());
  EXPECT_EQ(ImgErr_Invalid, img_lzw_decode_tif(Img_Mem_Fd, in, 0, 903, work.data(), 40, nullptr));
}

TEST(LzwBind, AMissingEntryFailsOnlyItsRoad) {
  PicHdl h(Make_Pic(8, 8, 4));
  {
    LzwPlugin plug("encode_gifi");
    int32_t err = 0;
    Save_Mem(h.mH, 4, &err);
    EXPECT_EQ(0, err);
    Save_Mem(h.mH, 44, &err);
    EXPECT_EQ(ImgErr_No_Lzw, err);
  }
  {
    LzwPlugin plug("set_callbacks");   // a plug-in that cannot be given its I/O
    int32_t err = 0;
    Save_Mem(h.mH, 4, &err);
    EXPECT_EQ(ImgErr_No_Lzw, err);
    EXPECT_EQ(0, wLzwRefs);   // released again
  }
}

TEST(LzwBind, UnloadReleasesUntilTheLibraryIsGone) {
  LzwPlugin plug;
  ASSERT_EQ(0, img_load_lzw());
  ASSERT_EQ(0, img_load_lzw());
  EXPECT_EQ(1, wLzwOpens);
  wLzwRefs = 3;   // as if the host had loaded it too
  img_unload_lzw();
  EXPECT_EQ(0, wLzwRefs);
  PicHdl h(Make_Pic(8, 8, 8));
  int32_t err = 0;
  Save_Mem(h.mH, 4, &err);   // loaded again on the next use
  EXPECT_EQ(0, err);
  EXPECT_EQ(2, wLzwOpens);
}

}  // namespace

}  // namespace lzwbind_test
