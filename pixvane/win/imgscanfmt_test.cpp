// Scan settings in their 44-byte record, fixed-point values, resolutions
// per centimetre, page names and 16-bit scans made 24-bit.
#include "imgscanfmt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bytes.h"
#include "imghdl.h"

namespace {

TEST(ImgScanFmt, SettingsRecordBytes) {
  // 24 bits, frame (0.5, 1, 8, 10.5) inches, 200 x 100 dpi, little-endian.
  const uint8_t golden[44] = {24, 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0xE0, 0x3F,
                              0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                              0, 0, 0, 0, 0, 0, 0x20, 0x40,
                              0, 0, 0, 0, 0, 0, 0x25, 0x40,
                              200, 0, 0, 0, 100, 0, 0, 0};
  ImgScanSettings s;
  Img_Scan_Settings_Read(golden, &s);
  EXPECT_EQ(s.mBits, 24);
  EXPECT_EQ(s.mLeft, 0.5);
  EXPECT_EQ(s.mTop, 1.0);
  EXPECT_EQ(s.mRight, 8.0);
  EXPECT_EQ(s.mBottom, 10.5);
  EXPECT_EQ(s.mXRes, 200);
  EXPECT_EQ(s.mYRes, 100);
  uint8_t back[44] = {};
  Img_Scan_Settings_Write(s, back);
  EXPECT_EQ(memcmp(back, golden, 44), 0);
  ImgScanSettings d;   // the values at load
  EXPECT_EQ(d.mBits, 1);
  EXPECT_EQ(d.mRight, 8.5);
  EXPECT_EQ(d.mBottom, 11.0);
  EXPECT_EQ(d.mXRes, 300);
}

TEST(ImgScanFmt, FixedPointAndResolutions) {
  struct Case {
    double v;
    int16_t whole;
    uint16_t frac;
  } cases[] = {{8.5, 8, 0x8000}, {11.0, 11, 0}, {0.0, 0, 0}, {-1.25, -2, 0xC000}, {1e9, 32767, 0xFFFF}};
  for (const Case &c : cases) {
    int16_t w = 0;
    uint16_t f = 0;
    Img_Scan_To_Fix32(c.v, &w, &f);
    EXPECT_EQ(w, c.whole) << c.v;
    EXPECT_EQ(f, c.frac) << c.v;
  }
  int16_t w;
  uint16_t f;
  Img_Scan_To_Fix32(118.11, &w, &f);
  EXPECT_EQ(Img_Scan_Res_Dpi(w, f, true), 300);
  EXPECT_EQ(Img_Scan_Res_Dpi(300, 0, false), 300);
  EXPECT_EQ(Img_Scan_Pixel_Type(24), 2);
  EXPECT_EQ(Img_Scan_Pixel_Type(8), 1);
  EXPECT_EQ(Img_Scan_Pixel_Type(1), 0);
}

TEST(ImgScanFmt, PageNames) {
  char name[32];
  ASSERT_TRUE(Img_Scan_Page_Name("scan", 1, name, sizeof name));
  EXPECT_STREQ(name, "scan00000001.img");
  ASSERT_TRUE(Img_Scan_Page_Name(nullptr, 0, name, sizeof name));
  EXPECT_STREQ(name, "00000000.img");
  EXPECT_FALSE(Img_Scan_Page_Name("a-prefix-much-too-long-for-it", 3, name, 20));
}

std::vector<uint8_t> Dib16(int32_t aW, int32_t aH, uint32_t aComp, const std::vector<uint16_t> &aPix) {
  int32_t rb = ((aW * 16 + 31) / 32) * 4;
  std::vector<uint8_t> b(40 + (aComp == 3 ? 12 : 0) + size_t(rb) * size_t(aH < 0 ? -aH : aH));
  ByteWtr w(b.data(), b.size());
  w.Put_U32(40);
  w.Put_I32(aW);
  w.Put_I32(aH);
  w.Put_U16(1);
  w.Put_U16(16);
  w.Put_U32(aComp);
  w.Put_Zeros(20);
  if (aComp == 3) {   // 5-6-5
    w.Put_U32(0xF800);
    w.Put_U32(0x07E0);
    w.Put_U32(0x001F);
  }
  size_t at = b.size() - size_t(rb) * size_t(aH < 0 ? -aH : aH);
  for (size_t i = 0; i < aPix.size(); ++i) {
    size_t row = i / size_t(aW), col = i % size_t(aW);
    Bytes_Put_U16(b.data() + at + row * size_t(rb) + 2 * col, aPix[i], Byte_Little);
  }
  return b;
}

// Blue, green, red of storage row r, pixel x of the 24-bit result.
std::vector<uint8_t> Px(const ImgBuf &aOut, int32_t aW, int32_t r, int32_t x) {
  const uint8_t *p = aOut.Data() + 40 + size_t(r) * size_t(img_bytes_per_row(aW, 24)) + 3 * size_t(x);
  return {p[0], p[1], p[2]};
}

TEST(ImgScanFmt, SixteenBitsBecomeTwentyFour) {
  // 5-5-5: white, pure red, pure green, one step of blue.
  std::vector<uint8_t> dib = Dib16(2, 2, 0, {0x7FFF, 0x7C00, 0x03E0, 0x0001});
  ImgBuf out;
  ASSERT_EQ(Img_Scan_Dib_16_To_24(dib.data(), dib.size(), &out), 0);
  DibHdr h;
  DibHdr_Read(out.Data(), &h);
  EXPECT_EQ(h.mBits, 24);
  EXPECT_EQ(h.mHeight, 2);
  EXPECT_EQ(Px(out, 2, 0, 0), (std::vector<uint8_t>{255, 255, 255}));
  EXPECT_EQ(Px(out, 2, 0, 1), (std::vector<uint8_t>{0, 0, 255}));
  EXPECT_EQ(Px(out, 2, 1, 0), (std::vector<uint8_t>{0, 255, 0}));
  EXPECT_EQ(Px(out, 2, 1, 1), (std::vector<uint8_t>{8, 0, 0}));
  // 5-6-5 bit fields, stored top-down: lands bottom-up.
  dib = Dib16(1, -2, 3, {0xF800, 0x07E0});
  ASSERT_EQ(Img_Scan_Dib_16_To_24(dib.data(), dib.size(), &out), 0);
  EXPECT_EQ(Px(out, 1, 1, 0), (std::vector<uint8_t>{0, 0, 255}));
  EXPECT_EQ(Px(out, 1, 0, 0), (std::vector<uint8_t>{0, 255, 0}));
}

TEST(ImgScanFmt, BrokenSixteenBitScansAreRefused) {
  std::vector<uint8_t> dib = Dib16(4, 4, 0, std::vector<uint16_t>(16, 0x1234));
  ImgBuf out;
  for (size_t cut = 0; cut < dib.size(); cut += 3)
    EXPECT_EQ(Img_Scan_Dib_16_To_24(dib.data(), cut, &out), ImgErr_Invalid) << cut;
  std::vector<uint8_t> bad = dib;
  bad[14] = 24;   // not 16 bits
  EXPECT_EQ(Img_Scan_Dib_16_To_24(bad.data(), bad.size(), &out), ImgErr_Invalid);
  bad = dib;
  Bytes_Put_U32(bad.data() + 4, 0x7FFFFFFF, Byte_Little);   // a width the bytes cannot hold
  EXPECT_EQ(Img_Scan_Dib_16_To_24(bad.data(), bad.size(), &out), ImgErr_Invalid);
  bad = dib;
  Bytes_Put_U32(bad.data() + 16, 1, Byte_Little);   // compressed
  EXPECT_EQ(Img_Scan_Dib_16_To_24(bad.data(), bad.size(), &out), ImgErr_Invalid);
}

}  // namespace
