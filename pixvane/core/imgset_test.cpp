// Handle state and library settings, and the colour reduction of a handle:
// crop rectangles kept inside the bitmap, colour tables in and out, the
// transparent colour, gamma, the JPEG quality clamp, the file questions,
// and reductions that change the handle only when they succeed.
#include "imgset.h"

#include <gtest/gtest.h>

#include "imgdec.h"
#include "imgreduce.h"
#include "pixtest_util.h"

namespace imgset_test {

using namespace pixtest;

namespace {

struct Imgset_Hdl {
  ImgHdl mH;
  explicit Imgset_Hdl(const Bytes &aFile) : mH(Decode(aFile)) {}
  ~Imgset_Hdl() { IMG_delete_bitmap(mH); }
};

TEST(ImgSet, CropRectangleStaysInsideTheBitmap) {
  struct Case {
    int32_t x, y, w, h;
    ImgRect want;
  } cases[] = {
      {10, 10, 1000, 1000, {10, 10, 90, 70}},
      {0, 0, 100, 80, {0, 0, 100, 80}},
      {5, 6, 20, 30, {5, 6, 20, 30}},
      {-5, 200, 50, 50, {0, 79, 50, 1}},   // an origin outside is pulled in, not read outside
      {99, 79, 5, 5, {99, 79, 1, 1}},
      {3, 4, -7, 0, {3, 4, 0, 0}},
  };
  Imgset_Hdl h(Make_Bmp(Make_Pic(100, 80, 8)));
  ASSERT_GE(h.mH, 0);
  for (const Case &c : cases) {
    ASSERT_EQ(0, IMG_set_croprect(h.mH, c.x, c.y, c.w, c.h));
    ImgRect got;
    ASSERT_EQ(0, IMG_get_croprect(h.mH, &got.mX, &got.mY, &got.mW, &got.mH));
    EXPECT_EQ(c.want.mX, got.mX) << c.x << "," << c.y;
    EXPECT_EQ(c.want.mY, got.mY) << c.x << "," << c.y;
    EXPECT_EQ(c.want.mW, got.mW) << c.x << "," << c.y;
    EXPECT_EQ(c.want.mH, got.mH) << c.x << "," << c.y;
  }
  // The worst rectangle still saves within the bitmap.
  ASSERT_EQ(0, IMG_set_croprect(h.mH, 5000, 5000, 5000, 5000));
  int32_t err = 0;
  Bytes out = Save_Mem(h.mH, 1, &err);
  EXPECT_EQ(0, err);
}

TEST(ImgSet, EveryHandleExportChecksTheHandleFirst) {
  uint8_t buf[1024] = {};
  int32_t v = 0;
  for (ImgHdl bad : {-1, 0, 5, 70000}) {
    EXPECT_EQ(ImgErr_Handle, IMG_get_croprect(bad, &v, &v, &v, &v));
    EXPECT_EQ(ImgErr_Handle, IMG_set_croprect(bad, 0, 0, 1, 1));
    EXPECT_EQ(ImgErr_Handle, IMGLOW_get_palette(bad, buf));
    EXPECT_EQ(ImgErr_Handle, IMGLOW_put_palette(bad, buf));
    EXPECT_EQ(ImgErr_Handle, IMGLOW_set_transp_color(bad, 1));
    EXPECT_EQ(ImgErr_Handle, IMGLOW_get_transp_color(bad));
    EXPECT_EQ(ImgErr_Handle, IMG_set_gamma(bad, 120));
    EXPECT_EQ(ImgErr_Handle, IMG_octree_color(bad, 8, nullptr, 256));
  }
}

TEST(ImgSet, PaletteTransparencyAndGamma) {
  Pic p = Make_Pic(9, 7, 4);
  Imgset_Hdl h(Make_Bmp(p));
  ASSERT_GE(h.mH, 0);
  uint8_t table[1024];
  memset(table, 0xEE, sizeof table);
  ASSERT_EQ(0, IMGLOW_get_palette(h.mH, table));
  EXPECT_EQ(0, memcmp(table, Img_Handle_Rec(h.mH)->mDib + 40, 64));
  EXPECT_EQ(0xEE, table[64]);   // 16 entries and no more
  for (int i = 0; i < 64; ++i) table[i] = uint8_t(255 - table[i]);
  ASSERT_EQ(0, IMGLOW_put_palette(h.mH, table));
  EXPECT_EQ((~Pic_Rgb(p, 3, 2)) & 0xFFFFFF, Hdl_Rgb(h.mH, 3, 2));

  Imgset_Hdl rgb(Make_Bmp(Make_Pic(3, 3, 24)));
  memset(table, 0xEE, sizeof table);
  ASSERT_EQ(0, IMGLOW_get_palette(rgb.mH, table));
  EXPECT_EQ(0xEE, table[0]);   // 24 bits: no table

  EXPECT_EQ(ImgErr_No_Transp, IMGLOW_get_transp_color(h.mH));
  ASSERT_EQ(0, IMGLOW_set_transp_color(h.mH, 5));
  EXPECT_EQ(5, IMGLOW_get_transp_color(h.mH));

  ASSERT_EQ(0, IMG_set_gamma(h.mH, 0));
  EXPECT_EQ(100, Img_Handle_Rec(h.mH)->mGamma);
  ASSERT_EQ(0, IMG_set_gamma(h.mH, 180));
  EXPECT_EQ(180, Img_Handle_Rec(h.mH)->mGamma);
}

// The quality is clamped to 1..100 and stays for every later encode.
TEST(ImgSet, JpegQualityIsClampedAndKept) {
  Imgset_Hdl h(Make_Bmp(Make_Pic(32, 24, 24, 3)));
  ASSERT_GE(h.mH, 0);
  auto jpeg_at = [&](int32_t q) {
    EXPECT_EQ(0, IMGLOW_set_comp_quality(q));
    return Save_Mem(h.mH, 13);
  };
  Bytes q1 = jpeg_at(1), q0 = jpeg_at(0), qm = jpeg_at(-40), q100 = jpeg_at(100), q150 = jpeg_at(150);
  Bytes q50 = jpeg_at(50);
  ASSERT_FALSE(q1.empty());
  EXPECT_EQ(q1, q0);
  EXPECT_EQ(q1, qm);
  EXPECT_EQ(q100, q150);
  EXPECT_LT(q1.size(), q50.size());
  EXPECT_LT(q50.size(), q100.size());
  EXPECT_EQ(q50, Save_Mem(h.mH, 13));   // kept until changed
  IMGLOW_set_comp_quality(99);
}

TEST(ImgSet, FileQuestions) {
  std::string dir = ::testing::TempDir();
  struct Case {
    const char *mName;
    Bytes mFile;
    int32_t mOrientation;
  } cases[] = {
      {"bottom.bmp", Make_Bmp(Make_Pic(4, 3, 8)), 0},
      {"top.bmp", Make_Bmp(Make_Pic(4, 3, 8), BmpOpts{true, true}), 180},
      {"plain.png", Bytes(), ImgErr_Type},
  };
  {
    Imgset_Hdl h(cases[0].mFile);
    cases[2].mFile = Save_Mem(h.mH, 43);
  }
  for (const Case &c : cases) {
    std::string path = dir + "pixset_" + c.mName;
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(c.mFile.data(), 1, c.mFile.size(), f);
    fclose(f);
    EXPECT_EQ(c.mOrientation, IMGLOW_get_image_orientation(path.c_str())) << c.mName;
    EXPECT_EQ(ImgErr_Type, IMGLOW_get_anim_delay(path.c_str())) << c.mName;
    uint32_t v = 0;
    char text[16];
    EXPECT_EQ(ImgErr_Type, IMGLOW_get_tiff_tag(274, 16, &v, path.c_str(), text)) << c.mName;
    EXPECT_EQ(0, remove(path.c_str())) << "the file is closed again";
  }
  std::string none = dir + "pixset_missing.png";
  EXPECT_EQ(ImgErr_Open, IMGLOW_get_image_orientation(none.c_str()));
  EXPECT_EQ(ImgErr_Open, IMGLOW_get_anim_delay(none.c_str()));
  EXPECT_EQ(ImgErr_Open, IMGLOW_get_tiff_tag(274, 0, nullptr, none.c_str(), nullptr));
}

TEST(ImgReduce, OctreeReplacesTheBitmapOnlyOnSuccess) {
  struct Case {
    int32_t mInBits, mDepth, mColours, mOutBits, mMaxColours;
  } cases[] = {
      {24, 8, 256, 8, 256}, {24, 8, 3, 8, 8}, {24, 4, 256, 4, 16}, {8, 8, 20, 8, 20}, {24, 5, 64, 8, 64},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.mInBits) + " bits to depth " + std::to_string(c.mDepth));
    Imgset_Hdl h(Make_Bmp(Make_Pic(37, 21, c.mInBits, 4)));
    ASSERT_GE(h.mH, 0);
    ASSERT_EQ(0, IMG_set_croprect(h.mH, 2, 3, 10, 10));
    int32_t n = IMG_octree_color(h.mH, c.mDepth, nullptr, c.mColours);
    ASSERT_GE(n, 1);
    EXPECT_LE(n, c.mMaxColours);
    DibHdr d = Hdl_Hdr(h.mH);
    EXPECT_EQ(c.mOutBits, d.mBits);
    EXPECT_EQ(37, d.mWidth);
    EXPECT_EQ(size_t(40 + (4 << c.mOutBits) + d.mSizeImage), Img_Handle_Rec(h.mH)->mDibSize);
    for (int32_t y = 0; y < 21; ++y)
      for (int32_t x = 0; x < 37; ++x) ASSERT_LT(Hdl_Pixel(h.mH, x, y), uint32_t(n));
    int32_t cx = 0;
    IMG_get_croprect(h.mH, &cx, nullptr, nullptr, nullptr);
    EXPECT_EQ(2, cx);
    // The reduced handle saves and reads back as it is.
    Imgset_Hdl back(Save_Mem(h.mH, 1));
    ASSERT_GE(back.mH, 0);
    EXPECT_EQ(c.mOutBits, Hdl_Hdr(back.mH).mBits);
  }
}

int32_t Stop_Half_Way(void *aCalls, int32_t) { return ++*static_cast<int32_t *>(aCalls) > 20 ? ImgErr_Stopped : 0; }

TEST(ImgReduce, OctreeFailuresLeaveTheHandleAlone) {
  for (int32_t bits : {1, 4}) {
    Imgset_Hdl h(Make_Bmp(Make_Pic(9, 5, bits)));
    const uint8_t *before = Img_Handle_Rec(h.mH)->mDib;
    EXPECT_EQ(ImgErr_Type, IMG_octree_color(h.mH, 8, nullptr, 256));
    EXPECT_EQ(before, Img_Handle_Rec(h.mH)->mDib);
  }
  Pic p = Make_Pic(30, 30, 24);
  Imgset_Hdl h(Make_Bmp(p));
  int32_t calls = 0;
  IMG_set_statusbar(&calls, Stop_Half_Way, 1);
  EXPECT_EQ(ImgErr_Stopped, IMG_octree_color(h.mH, 8, nullptr, 256));
  IMG_set_statusbar(nullptr, nullptr, 0);
  EXPECT_GT(calls, 20);
  EXPECT_EQ("", Compare_Rgb(h.mH, p));
}

}  // namespace

}  // namespace imgset_test
