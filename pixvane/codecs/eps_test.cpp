// EPS: the binary header and the PostScript section as written, the image
// read back through the preview, and what the reader refuses.
#include <gtest/gtest.h>

#include <string>

#include "eps.h"
#include "pixtest_util.h"

namespace eps_test {

using namespace pixtest;

namespace {

struct Eps {
  Bytes mFile;
  std::string mPs;
  uint32_t mPsAt = 0, mPsLen = 0, mTiffAt = 0, mTiffLen = 0;
};

Eps Write_Eps(const Pic &aP, int32_t aXDpi = 0, int32_t aYDpi = 0) {
  BmpOpts o;
  o.mXRes = aXDpi * 10000 / 254;
  o.mYRes = aYDpi * 10000 / 254;
  Guard h(Decode(Make_Bmp(aP, o)));
  Eps e;
  int32_t err = 0;
  e.mFile = Save_Mem(h.mH, 14, &err);
  EXPECT_EQ(err, 0);
  ByteRdr r(e.mFile.data(), e.mFile.size());
  r.Skip(4);
  e.mPsAt = r.Get_U32();
  e.mPsLen = r.Get_U32();
  r.Skip(8);
  e.mTiffAt = r.Get_U32();
  e.mTiffLen = r.Get_U32();
  if (uint64_t(e.mPsAt) + e.mPsLen <= e.mFile.size())
    e.mPs.assign(e.mFile.begin() + e.mPsAt, e.mFile.begin() + e.mPsAt + e.mPsLen);
  return e;
}

bool Has_Line(const std::string &aPs, const std::string &aLine) { return aPs.find("\r\n" + aLine + "\r\n") != std::string::npos; }

TEST(EpsWrite, HeaderAndLayout) {
  Eps e = Write_Eps(Make_Pic(10, 4, 24, 1));
  ASSERT_GE(e.mFile.size(), 32u);
  EXPECT_EQ(Bytes(e.mFile.begin(), e.mFile.begin() + 4), (Bytes{0xC5, 0xD0, 0xD3, 0xC6}));
  EXPECT_EQ(e.mTiffAt, 32u);
  EXPECT_EQ(e.mPsAt, 32 + e.mTiffLen);
  EXPECT_EQ(uint64_t(e.mPsAt) + e.mPsLen, e.mFile.size());   // nothing after it
  EXPECT_EQ(Bytes_Get_U16(e.mFile.data() + 28, Byte_Little), 0xFFFF);
  EXPECT_EQ(e.mFile[32], 'I');
  EXPECT_EQ(e.mPs.substr(0, 2 + 25), "\r\n%!PS-Adobe-2.0 EPSF-2.0\r\n");
  EXPECT_TRUE(Has_Line(e.mPs, "showpage"));
  EXPECT_EQ(e.mPs.substr(e.mPs.size() - 10), "%%EndDoc\r\n");
}

TEST(EpsWrite, BoundingBoxFromTheHorizontalResolution) {
  struct Case {
    int32_t mW, mH, mX, mY;
    const char *mBox, *mScale;
  } cases[] = {{100, 50, 144, 144, "0 0 50 25", "50 25 scale"},
               {100, 50, 0, 0, "0 0 100 50", "100 50 scale"},
               {100, 50, 150, 300, "0 0 48 24", "48 24 scale"},
               // 375 x 72 / 250 is 108 exactly: no point lost to rounding.
               {375, 125, 250, 250, "0 0 108 36", "108 36 scale"},
               // A small image at a high resolution is still drawn.
               {1, 3, 300, 300, "0 0 1 1", "1 1 scale"}};
  for (const Case &c : cases) {
    Eps e = Write_Eps(Make_Pic(c.mW, c.mH, 1, 2), c.mX, c.mY);
    EXPECT_TRUE(Has_Line(e.mPs, std::string("%%BoundingBox: ") + c.mBox)) << c.mW << " at " << c.mX;
    EXPECT_TRUE(Has_Line(e.mPs, c.mScale)) << c.mW << " at " << c.mX;
  }
}

TEST(EpsWrite, VariantsByDepth) {
  // 8 bits: the palette in 16 lines of 16 entries, then the procedures.
  Eps e8 = Write_Eps(Make_Pic(20, 3, 8, 3));
  size_t pal = e8.mPs.find("\r\n/pal <\r\n");
  ASSERT_NE(pal, std::string::npos);
  size_t end = e8.mPs.find("\r\n> def\r\n");
  std::string lines = e8.mPs.substr(pal + 10, end - pal - 10 + 2);
  EXPECT_EQ(lines.size(), size_t(16 * (16 * 7 - 1 + 2)));
  EXPECT_EQ(e8.mPs.find("%!PS-Adobe-3.0 EPSF-3.0"), 2u);
  EXPECT_TRUE(Has_Line(e8.mPs, "20 3 8 [20 0 0 -3 0 3] {read8_24} false 3 colorimage"));
  // 1 bit, width 10: two bytes, four digits a row.
  Eps e1 = Write_Eps(Make_Pic(10, 2, 1, 4));
  EXPECT_TRUE(Has_Line(e1.mPs, "/picstr 2 string def"));
  EXPECT_TRUE(Has_Line(e1.mPs, "10 2 1 [10 0 -0 -2 0 2] {currentfile picstr readhexstring pop} image") ||
              Has_Line(e1.mPs, "10 2 1 [10 0 0 -2 0 2] {currentfile picstr readhexstring pop} image"));
  size_t img = e1.mPs.find("image\r\n");
  EXPECT_EQ(e1.mPs.substr(img + 7 + 4, 2), "\r\n");
  // 4 bits: pixels widened to bytes through a 16-entry table.
  Eps e4 = Write_Eps(Make_Pic(7, 2, 4, 5));
  EXPECT_TRUE(Has_Line(e4.mPs, "/picstr 7 string def"));
  EXPECT_TRUE(Has_Line(e4.mPs, "7 2 8 [7 0 0 -2 0 2] {read8_24} false 3 colorimage"));
  size_t row = e4.mPs.find("colorimage\r\n") + 12;
  EXPECT_EQ(e4.mPs.substr(row + 14, 2), "\r\n");
  // 24 bits: red, green, blue.
  Pic p = Make_Pic(1, 1, 24, 6);
  p.At(0, 0) = 0x123456;
  Eps e24 = Write_Eps(p);
  EXPECT_TRUE(Has_Line(e24.mPs, "123456"));
}

TEST(EpsRead, ThePreviewIsTheImage) {
  for (int32_t bits : {1, 4, 8, 24}) {
    Pic p = Make_Pic(33, 17, bits, uint32_t(bits));
    Eps e = Write_Eps(p);
    Guard h(Decode(e.mFile));
    ASSERT_GE(h.mH, 0) << bits;
    EXPECT_EQ(Compare_Rgb(h.mH, p), "") << bits;
  }
}

TEST(EpsRead, RefusedHeaders) {
  Eps e = Write_Eps(Make_Pic(8, 8, 8, 7));
  Bytes none = e.mFile;
  memset(none.data() + 20, 0, 4);   // no TIFF preview
  EXPECT_EQ(Decode(none), ImgErr_Invalid);
  Bytes past = e.mFile;
  Bytes_Put_U32(past.data() + 20, uint32_t(e.mFile.size() + 10), Byte_Little);
  EXPECT_EQ(Decode(past), ImgErr_Invalid);
  Bytes notTiff = e.mFile;
  notTiff[32] = notTiff[33] = 'X';
  EXPECT_EQ(Decode(notTiff), ImgErr_No_Bitmap);
}

TEST(EpsWrite, AShortWriteIsReported) {
  Pic p = Make_Pic(40, 20, 24, 8);
  Guard h(Decode(Make_Bmp(p)));
  Bytes full = Save_Mem(h.mH, 14);
  for (size_t cap : {size_t(10), size_t(40), full.size() / 2, full.size() - 1}) {
    Bytes out(cap);
    EXPECT_EQ(IMG_save_bitmap_mem(h.mH, out.data(), out.size(), 14), ImgErr_Write) << cap;
  }
}

}  // namespace

}  // namespace eps_test
