// GIF reading: the depth and table each size field gives, local tables over
// the global one, transparency that applies to one image only, pages and
// their count, interlaced rows, the animation delay, code streams that
// fill the table, our own files read back, and the plug-in's absence
// after the header. Hostile files (cut at every offset, a byte flipped at
// every offset, giant sizes) end in clean errors.
#include "gif.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "imgset.h"
#include "pixtest_gif.h"
#include "pixtest_lzw.h"
#include "pixtest_ops.h"

namespace gif_test {

using namespace pixtest;

namespace {

// A handle's pixels against a GIF picture's indices and a table.
std::string Same_As(ImgHdl aHdl, const GifPic &aP, const std::vector<uint32_t> &aTable) {
  DibHdr h = Hdl_Hdr(aHdl);
  if (h.mWidth != aP.mW || h.mHeight != aP.mH) return "size differs";
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int32_t x = 0; x < aP.mW; ++x) {
      uint8_t v = aP.mIdx[size_t(y) * size_t(aP.mW) + size_t(x)];
      if (Hdl_Pixel(aHdl, x, y) != v || Hdl_Rgb(aHdl, x, y) != aTable[v])
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

ImgHdl Gif_Page(const Bytes &aGif, int32_t aPage) { return IMG_decompress_bitmap_mem(aGif.data(), aGif.size(), aPage); }

// Writes a file and answers its path (removed by the caller).
std::string File_Of(const Bytes &aB, const char *aName) {
  std::string path = std::string(testing::TempDir()) + aName;
  FILE *f = fopen(path.c_str(), "wb");
  fwrite(aB.data(), 1, aB.size(), f);
  fclose(f);
  return path;
}

TEST(Gif, SizeFieldsGiveTheDepthAndTable) {
  LzwPlugin plug;
  std::vector<uint32_t> g16 = Gif_Colours(16), l16 = Gif_Colours(16, 9), l2 = Gif_Colours(2, 5);
  // Only a global table of 16: the descriptor's size field 0 gives 8 bits.
  GifPic a = Gif_Pic(13, 7, 16);
  Guard ha(Decode(Gif_File(g16, {a})));
  ASSERT_GE(ha.mH, 0);
  EXPECT_EQ(8, Hdl_Hdr(ha.mH).mBits);
  EXPECT_EQ("", Same_As(ha.mH, a, g16));
  Pic pa = Hdl_Pic(ha.mH);
  for (size_t i = 16; i < 256; ++i) EXPECT_EQ(0u, pa.mTable[i]);
  // A local table of 16 gives 4 bits; one of 2 gives 8 bits.
  GifPic b = Gif_Pic(13, 7, 16, 2);
  b.mLocal = l16;
  Guard hb(Decode(Gif_File(g16, {b})));
  EXPECT_EQ(4, Hdl_Hdr(hb.mH).mBits);
  EXPECT_EQ("", Same_As(hb.mH, b, l16));
  GifPic c = Gif_Pic(9, 9, 2, 3);
  c.mLocal = l2;
  c.mMinBits = 2;
  Guard hc(Decode(Gif_File({}, {c})));
  EXPECT_EQ(8, Hdl_Hdr(hc.mH).mBits);
  EXPECT_EQ("", Same_As(hc.mH, c, l2));
  // Interlaced rows come in four passes and land in their places.
  GifPic d = Gif_Pic(5, 19, 200, 4);
  d.mInterlaced = true;
  d.mClearEvery = 100;
  std::vector<uint32_t> g256 = Gif_Colours(256);
  Guard hd(Decode(Gif_File(g256, {d})));
  EXPECT_EQ("", Same_As(hd.mH, d, g256));
}

TEST(Gif, TransparencyPagesAndTheirCount) {
  LzwPlugin plug;
  std::vector<uint32_t> g = Gif_Colours(16);
  GifPic p0 = Gif_Pic(6, 4, 16, 1), p1 = Gif_Pic(7, 5, 16, 2), p2 = Gif_Pic(8, 3, 16, 3);
  p0.mGce = p0.mTransp = true;
  p0.mTranspIdx = 5;
  p0.mDelay = 10;
  p2.mGce = true;   // a control without transparency
  Bytes gif = Gif_File(g, {p0, p1, p2});
  Guard h0(Gif_Page(gif, 0)), h1(Gif_Page(gif, 1)), h2(Gif_Page(gif, 2));
  ASSERT_GE(h0.mH, 0);
  EXPECT_EQ(0x1005u, Hdl_Hdr(h0.mH).mClrUsed);
  EXPECT_EQ(5, IMGLOW_get_transp_color(h0.mH));
  EXPECT_EQ("", Same_As(h1.mH, p1, g));
  EXPECT_EQ(0u, Hdl_Hdr(h1.mH).mClrUsed);   // the first image's control is spent
  EXPECT_EQ(ImgErr_No_Transp, IMGLOW_get_transp_color(h1.mH));
  EXPECT_EQ("", Same_As(h2.mH, p2, g));
  EXPECT_EQ(ImgErr_Gif_Page, Gif_Page(gif, 3));
  EXPECT_EQ(ImgErr_Gif_Page, Gif_Page(gif, 200));
  std::string path = File_Of(gif, "pix_gif_pages.gif");
  EXPECT_EQ(3, IMGLOW_get_pages(path.c_str()));
  EXPECT_EQ(10, IMGLOW_get_anim_delay(path.c_str()));
  remove(path.c_str());
}

TEST(Gif, AnimationDelay) {
  GifPic p = Gif_Pic(3, 3, 4);
  struct Case {
    Bytes mFile;
    int32_t mWant;
  } cases[] = {
      {Gif_File(Gif_Colours(4), {p}, "GIF87a"), ImgErr_No_Delay},   // an image right after the header
      {Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0}, ImgErr_Read},
      {Make_Bmp(Make_Pic(3, 3, 8)), ImgErr_Type},
  };
  p.mGce = true;
  p.mDelay = 250;
  Bytes withDelay = Gif_File(Gif_Colours(4), {p});
  for (const Case &c : cases) {
    Img_Mem_Stream_Open_Read(c.mFile.data(), c.mFile.size());
    EXPECT_EQ(c.mWant, img_gif_anim_delay(Img_Mem_Fd));
  }
  Img_Mem_Stream_Open_Read(withDelay.data(), withDelay.size());
  EXPECT_EQ(250, img_gif_anim_delay(Img_Mem_Fd));
  std::string bmp = File_Of(cases[2].mFile, "pix_gif_delay.bmp");
  EXPECT_EQ(ImgErr_Type, IMGLOW_get_anim_delay(bmp.c_str()));
  remove(bmp.c_str());
}

TEST(Gif, OurFilesReadBack) {
  LzwPlugin plug;
  for (int32_t bits : {1, 4, 8}) {
    for (int32_t type : {4, 44}) {
      Pic p = Make_Pic(31, 21, bits, uint32_t(bits * type));
      PicHdl h(p);
      ASSERT_EQ(0, IMGLOW_set_transp_color(h.mH, 1));
      int32_t err = 0;
      Bytes gif = Save_Mem(h.mH, type, &err);
      ASSERT_EQ(0, err);
      Guard back(Decode(gif));
      ASSERT_GE(back.mH, 0);
      EXPECT_EQ(bits == 4 ? 4 : 8, Hdl_Hdr(back.mH).mBits);   // a 2-entry table reads as 8 bits
      EXPECT_EQ("", Compare_Rgb(back.mH, p)) << bits << "/" << type;
      EXPECT_EQ(1, IMGLOW_get_transp_color(back.mH));
    }
  }
}

TEST(Gif, CodeStreamsThatFillTheTable) {
  LzwPlugin plug;
  // 9000 literal codes without a clear: the table fills at 4096 and the
  // codes stay 12 bits wide.
  GifPic p = Gif_Pic(100, 90, 256, 8);
  std::vector<uint32_t> g = Gif_Colours(256);
  Guard h(Decode(Gif_File(g, {p})));
  EXPECT_EQ("", Same_As(h.mH, p, g));
  // Data that names a string past the table's end is refused.
  Bytes bad = Gif_File(g, {Gif_Pic(4, 4, 4)});
  size_t data = 13 + 768 + 10 + 1;   // the first sub-block's size byte
  bad[data + 2] = 0xFF;              // the code after the clear becomes 0x1FF:
  bad[data + 3] |= 0x03;             // a string the table does not hold yet
  EXPECT_EQ(ImgErr_Invalid, Decode(bad));
}

// Counts the callbacks of a decode.
int32_t wHdrCalls, wRowCalls;
int32_t Count_Hdr(const uint8_t *, void *) { return ++wHdrCalls, 0; }
int32_t Count_Row(const uint8_t *, void *, int32_t, int32_t) { return ++wRowCalls, 0; }

TEST(Gif, WithoutThePluginTheHeaderComesThen23) {
  Bytes gif = Gif_File(Gif_Colours(4), {Gif_Pic(5, 5, 4)});
  wHdrCalls = wRowCalls = 0;
  EXPECT_EQ(ImgErr_No_Lzw, IMGLOW_decompress_bitmap_mem(gif.data(), gif.size(), 0, Count_Row, nullptr, Count_Hdr));
  EXPECT_EQ(1, wHdrCalls);
  EXPECT_EQ(0, wRowCalls);
  EXPECT_EQ(ImgErr_No_Lzw, Decode(gif));
  EXPECT_EQ(0, Img_Handle_Slots());
  EXPECT_EQ(0, Img_Temp_Count());
}

TEST(Gif, HostileFiles) {
  LzwPlugin plug;
  GifPic p0 = Gif_Pic(9, 6, 16, 1), p1 = Gif_Pic(5, 7, 4, 2);
  p0.mGce = p0.mTransp = true;
  p1.mLocal = Gif_Colours(4);
  p1.mMinBits = 2;
  p1.mInterlaced = true;
  Bytes gif = Gif_File(Gif_Colours(16), {p0, p1});
  // Up to each image's data nothing can be decoded; past it, cuts and
  // flipped bytes may decode or fail, but only cleanly.
  size_t data0 = 13 + 48 + 8 + 10 + 1, data1 = Gif_File(Gif_Colours(16), {p0}).size() - 1 + 10 + 12 + 1;
  for (int32_t page : {0, 1}) {
    for (size_t cut = 0; cut < gif.size(); ++cut) {
      Bytes part(gif.begin(), gif.begin() + long(cut));
      ImgHdl h = Gif_Page(part, page);
      if (h >= 0) IMG_delete_bitmap(h);
      if (cut < (page ? data1 : data0)) {
        EXPECT_LT(h, 0) << "cut at " << cut << " page " << page;
      }
    }
    for (size_t at = 0; at < gif.size(); ++at) {
      for (uint8_t x : {0x01, 0x80, 0xFF}) {
        Bytes f = gif;
        f[at] ^= x;
        ImgHdl h = Gif_Page(f, page);
        if (h >= 0) IMG_delete_bitmap(h);
      }
    }
  }
  EXPECT_EQ(0, Img_Handle_Slots());
  EXPECT_EQ(0, Img_Temp_Count());
  // Giant and empty images are refused before anything is allocated.
  GifPic big = Gif_Pic(1, 1, 2);
  Bytes giant = Gif_File(Gif_Colours(2), {big});
  size_t desc = 13 + 6 + 5;   // the width field of the descriptor
  giant[desc] = giant[desc + 2] = 0xFF;   // 65535 x 65535, the largest the fields hold
  giant[desc + 1] = giant[desc + 3] = 0xFF;
  EXPECT_EQ(ImgErr_Memory, Decode(giant));
  giant[desc + 2] = giant[desc + 3] = 0x80;   // a height past 32767 is no negative one
  EXPECT_EQ(ImgErr_Memory, Decode(giant));
  giant[desc] = giant[desc + 1] = 0;
  EXPECT_EQ(ImgErr_Invalid, Decode(giant));
}

TEST(Gif, SidesUpTo65535) {
  LzwPlugin plug;
  std::vector<uint32_t> g = Gif_Colours(16);
  for (auto wh : {std::pair<int32_t, int32_t>{32768, 2}, {65535, 1}, {1, 40000}}) {
    GifPic p = Gif_Pic(wh.first, wh.second, 16, 3);
    p.mClearEvery = 3000;
    Guard h(Decode(Gif_File(g, {p})));
    ASSERT_GE(h.mH, 0) << wh.first << "x" << wh.second;
    EXPECT_EQ("", Same_As(h.mH, p, g)) << wh.first << "x" << wh.second;
  }
}

}  // namespace

}  // namespace gif_test
