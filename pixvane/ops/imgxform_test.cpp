// Image transforms: quarter turns and the transposition of every depth
// (wide images whose strips hold a single row among them), mirroring with
// the crop rectangle following the pixels, nearest-pixel resizing,
// inversion, and stops that leave the image as it was.
#include "imgxform.h"

#include <gtest/gtest.h>

#include <functional>

#include "imgset.h"
#include "pixtest_ops.h"

namespace imgxform_test {

using namespace pixtest;

namespace {

// The picture whose pixel (x, y) is aFrom(x, y) of the source, aW x aH.
Pic Map_Pic(const Pic &aSrc, int32_t aW, int32_t aH, const std::function<uint32_t(int32_t, int32_t)> &aFrom) {
  Pic p = aSrc;
  p.mW = aW;
  p.mH = aH;
  p.mPix.assign(size_t(aW) * size_t(aH), 0);
  for (int32_t y = 0; y < aH; ++y)
    for (int32_t x = 0; x < aW; ++x) p.At(x, y) = aFrom(x, y);
  return p;
}

std::string Imgxform_Same_Pixels(ImgHdl aHdl, const Pic &aWant) {
  Pic got = Hdl_Pic(aHdl);
  if (got.mW != aWant.mW || got.mH != aWant.mH)
    return "size " + std::to_string(got.mW) + "x" + std::to_string(got.mH);
  for (int32_t y = 0; y < aWant.mH; ++y)
    for (int32_t x = 0; x < aWant.mW; ++x)
      if (got.At(x, y) != aWant.At(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

ImgRect Crop(ImgHdl aHdl) {
  ImgRect c;
  IMG_get_croprect(aHdl, &c.mX, &c.mY, &c.mW, &c.mH);
  return c;
}

struct Size {
  int32_t mW, mH, mBits;
};
// Sizes of every depth, odd and even, and wide rows whose strips hold
// fewer rows than their step (1-bit rows past 1024 bytes, 24-bit rows past
// 32768 bytes: a single row).
const Size kSizes[] = {{3, 2, 8},  {3, 2, 24}, {13, 7, 1},    {13, 7, 4},    {37, 70, 1},  {70, 37, 4},
                       {33, 9, 8}, {5, 66, 24}, {9000, 3, 1}, {12000, 2, 24}, {3, 40, 4}, {2100, 3, 4}};

TEST(ImgXform, QuarterTurnsOfEveryDepth) {
  for (const Size &s : kSizes) {
    Pic p = Make_Pic(s.mW, s.mH, s.mBits, uint32_t(s.mW));
    int32_t W = s.mW, H = s.mH;
    struct Turn {
      int32_t mAngle;
      std::function<uint32_t(int32_t, int32_t)> mFrom;
    } turns[] = {
        {90, [&](int32_t x, int32_t y) { return p.At(y, H - 1 - x); }},
        {9000, [&](int32_t x, int32_t y) { return p.At(y, H - 1 - x); }},
        {-270, [&](int32_t x, int32_t y) { return p.At(y, H - 1 - x); }},
        {270, [&](int32_t x, int32_t y) { return p.At(W - 1 - y, x); }},
        {-90, [&](int32_t x, int32_t y) { return p.At(W - 1 - y, x); }},
        {45, [&](int32_t x, int32_t y) { return p.At(W - 1 - y, H - 1 - x); }},   // transposed
    };
    for (const Turn &t : turns) {
      PicHdl h(p);
      ASSERT_EQ(0, IMG_rotate_bitmap(h.mH, t.mAngle));
      EXPECT_EQ("", Imgxform_Same_Pixels(h.mH, Map_Pic(p, H, W, t.mFrom))) << W << "x" << H << "/" << s.mBits << " @" << t.mAngle;
      EXPECT_EQ(img_bytes_per_row(H, s.mBits), Img_Handle_Rec(h.mH)->mRowBytes);
    }
    PicHdl half(p);
    ASSERT_EQ(0, IMG_rotate_bitmap(half.mH, 18000));
    EXPECT_EQ("", Imgxform_Same_Pixels(half.mH, Map_Pic(p, W, H, [&](int32_t x, int32_t y) { return p.At(W - 1 - x, H - 1 - y); })));
  }
}

TEST(ImgXform, ThreeByTwoTurnedClockwise) {
  Pic p = Solid_Pic(3, 2, 8, 0);
  for (int32_t i = 0; i < 6; ++i) p.mPix[size_t(i)] = uint32_t(i + 1);   // 1 2 3 / 4 5 6
  PicHdl h(p);
  ASSERT_EQ(0, IMG_rotate_bitmap(h.mH, 90));
  Pic q = Hdl_Pic(h.mH);
  ASSERT_EQ(2, q.mW);
  ASSERT_EQ(3, q.mH);
  EXPECT_EQ((std::vector<uint32_t>{4, 1, 5, 2, 6, 3}), q.mPix);   // top row: the left column upwards
}

TEST(ImgXform, TurnsThereAndBackRestorePixelsAndCrop) {
  for (const Size &s : kSizes) {
    Pic p = Make_Pic(s.mW, s.mH, s.mBits, 3);
    PicHdl h(p);
    ASSERT_EQ(0, IMG_set_croprect(h.mH, s.mW / 3, s.mH / 4, s.mW / 2, s.mH / 2));
    ImgRect was = Crop(h.mH);
    ASSERT_EQ(0, IMG_rotate_bitmap(h.mH, 90));
    ImgRect turned = Crop(h.mH);
    EXPECT_EQ(was.mH, turned.mW);
    EXPECT_EQ(was.mW, turned.mH);
    EXPECT_EQ(s.mH - was.mY - was.mH, turned.mX);   // the crop turns with the pixels
    EXPECT_EQ(was.mX, turned.mY);
    ASSERT_EQ(0, IMG_rotate_bitmap(h.mH, 270));
    EXPECT_EQ("", Imgxform_Same_Pixels(h.mH, p)) << s.mW << "x" << s.mH;
    ImgRect back = Crop(h.mH);
    EXPECT_EQ(was.mX, back.mX);
    EXPECT_EQ(was.mY, back.mY);
    EXPECT_EQ(was.mW, back.mW);
    EXPECT_EQ(was.mH, back.mH);
  }
}

TEST(ImgXform, MirrorsAndTheirCrop) {
  for (const Size &s : kSizes) {
    if (s.mW > 1000) continue;
    Pic p = Make_Pic(s.mW, s.mH, s.mBits, 9);
    PicHdl x(p), y(p);
    ASSERT_EQ(0, IMG_flip_bitmapx(x.mH));
    EXPECT_EQ("", Imgxform_Same_Pixels(x.mH, Map_Pic(p, s.mW, s.mH, [&](int32_t a, int32_t b) { return p.At(s.mW - 1 - a, b); })));
    ASSERT_EQ(0, IMG_flip_bitmapx(x.mH));
    EXPECT_EQ("", Imgxform_Same_Pixels(x.mH, p));
    ASSERT_EQ(0, IMG_flip_bitmapy(y.mH));
    EXPECT_EQ("", Imgxform_Same_Pixels(y.mH, Map_Pic(p, s.mW, s.mH, [&](int32_t a, int32_t b) { return p.At(a, s.mH - 1 - b); })));
  }
  PicHdl h(Make_Pic(100, 50, 24));
  ASSERT_EQ(0, IMG_set_croprect(h.mH, 10, 5, 20, 30));
  ASSERT_EQ(0, IMG_flip_bitmapx(h.mH));
  EXPECT_EQ(70, Crop(h.mH).mX);
  ASSERT_EQ(0, IMG_flip_bitmapy(h.mH));
  EXPECT_EQ(15, Crop(h.mH).mY);
}

TEST(ImgXform, NearestResize) {
  // 4 x 4 to 2 x 2 keeps the pixels of columns 0 and 2 of the storage rows 0 and 2.
  Pic p = Make_Pic(4, 4, 8, 2);
  PicHdl h(p);
  ASSERT_EQ(0, IMG_resize_bitmap(h.mH, 2, 2));
  EXPECT_EQ("", Imgxform_Same_Pixels(h.mH, Map_Pic(p, 2, 2, [&](int32_t x, int32_t y) { return p.At(2 * x, 3 - 2 * (1 - y)); })));
  EXPECT_EQ(0, Crop(h.mH).mX);
  EXPECT_EQ(2, Crop(h.mH).mW);
  for (const Size &s : kSizes) {
    if (s.mW > 1000) continue;
    Pic q = Make_Pic(s.mW, s.mH, s.mBits, 4);
    for (Size to : {Size{s.mW * 3, s.mH * 2, 0}, Size{s.mW / 2 + 1, s.mH / 3 + 1, 0}, Size{1, 1, 0}}) {
      PicHdl g(q);
      ASSERT_EQ(0, IMG_resize_bitmap(g.mH, to.mW, to.mH));
      uint64_t hs = (uint64_t(s.mW) << 16) / uint64_t(to.mW), vs = (uint64_t(s.mH) << 16) / uint64_t(to.mH);
      // Rows are picked from the bottom, so the bottom rows stay aligned.
      Pic want = Map_Pic(q, to.mW, to.mH, [&](int32_t x, int32_t y) {
        int32_t sr = int32_t((uint64_t(to.mH - 1 - y) * vs) >> 16);
        return q.At(int32_t((uint64_t(x) * hs) >> 16), s.mH - 1 - sr);
      });
      EXPECT_EQ("", Imgxform_Same_Pixels(g.mH, want)) << s.mW << "x" << s.mH << "/" << s.mBits << " to " << to.mW << "x" << to.mH;
    }
  }
  PicHdl bad(Make_Pic(4, 4, 8));
  EXPECT_EQ(ImgErr_Invalid, IMG_resize_bitmap(bad.mH, 0, 4));
  EXPECT_EQ(ImgErr_Invalid, IMG_resize_bitmap(bad.mH, 4, -1));
}

TEST(ImgXform, InversionOfEveryByte) {
  for (int32_t bits : {1, 4, 8, 24}) {
    PicHdl h(Make_Pic(7, 3, bits));
    Bytes was = Hdl_Bytes(h.mH);
    ASSERT_EQ(0, IMG_invert_bitmap(h.mH));
    Bytes now = Hdl_Bytes(h.mH);
    size_t pix = 40 + (bits <= 8 ? size_t(4) << bits : 0);
    ASSERT_EQ(was.size(), now.size());
    EXPECT_TRUE(std::equal(was.begin(), was.begin() + long(pix), now.begin()));   // the table stays
    for (size_t i = pix; i < was.size(); ++i) EXPECT_EQ(uint8_t(~was[i]), now[i]) << i;
  }
}

TEST(ImgXform, StopsLeaveTheImageOrTheRowsDone) {
  struct Case {
    std::function<int32_t(ImgHdl)> mOp;
    bool mWhole;   // the image stays as it was
  } cases[] = {
      {[](ImgHdl h) { return IMG_rotate_bitmap(h, 90); }, true},
      {[](ImgHdl h) { return IMG_rotate_bitmap(h, 180); }, true},
      {[](ImgHdl h) { return IMG_rotate_bitmap(h, 270); }, true},
      {IMG_flip_bitmapy, true},
      {[](ImgHdl h) { return IMG_resize_bitmap(h, 30, 30); }, true},
      {IMG_flip_bitmapx, false},
      {IMG_invert_bitmap, false},
  };
  for (const Case &c : cases) {
    Pic p = Make_Pic(20, 10, 24, 6);
    PicHdl h(p);
    Bytes was = Hdl_Bytes(h.mH);
    ImgRect crop = Crop(h.mH);
    {
      StopAfter stop(4);
      EXPECT_EQ(ImgErr_Stopped, c.mOp(h.mH));
    }
    if (c.mWhole) {
      EXPECT_EQ(was, Hdl_Bytes(h.mH));
    } else {
      Pic got = Hdl_Pic(h.mH);
      EXPECT_NE(p.mPix, got.mPix);   // three rows done
      for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(p.At(x, y), got.At(x, y));
    }
    EXPECT_EQ(crop.mX, Crop(h.mH).mX);
    EXPECT_EQ(crop.mW, Crop(h.mH).mW);
  }
}

TEST(ImgXform, BadHandlesAndTheToneValues) {
  for (ImgHdl bad : {-1, 9999}) {
    EXPECT_EQ(ImgErr_Handle, IMG_rotate_bitmap(bad, 90));
    EXPECT_EQ(ImgErr_Handle, IMG_rotate_bitmap(bad, 0));
    EXPECT_EQ(ImgErr_Handle, IMG_flip_bitmapx(bad));
    EXPECT_EQ(ImgErr_Handle, IMG_flip_bitmapy(bad));
    EXPECT_EQ(ImgErr_Handle, IMG_resize_bitmap(bad, 2, 2));
    EXPECT_EQ(ImgErr_Handle, IMG_invert_bitmap(bad));
    EXPECT_EQ(ImgErr_Handle, IMG_set_lut(bad, 1, 2));
  }
  PicHdl h(Make_Pic(4, 4, 8));
  Bytes was = Hdl_Bytes(h.mH);
  EXPECT_EQ(0, IMG_rotate_bitmap(h.mH, 0));
  EXPECT_EQ(0, IMG_set_lut(h.mH, 120, -30));
  EXPECT_EQ(was, Hdl_Bytes(h.mH));
  EXPECT_EQ(120, Img_Handle_Rec(h.mH)->mContrast);
  EXPECT_EQ(-30, Img_Handle_Rec(h.mH)->mBrightness);
}

}  // namespace

}  // namespace imgxform_test
