// Picture export without the system: formats by extension, the placeable
// header, and BMP file headers and DIB checks on hostile sizes.
#include "grphconv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmpfile.h"
#include "bytes.h"

namespace {

std::vector<UniChar> W(const std::string &s) {
  std::vector<UniChar> w(s.begin(), s.end());
  w.push_back(0);
  return w;
}

TEST(GrphConvFormat, ByExtension) {
  struct Case {
    const char *path;
    bool debug;
    int16_t fmt;
    int32_t type;
    bool reduce;
  } cases[] = {
      {"C:\\out\\plan.bmp", false, GrphFmt_BMP, 0, false},
      {"plan.BMP", false, GrphFmt_BMP, 0, false},   // case ignored
      {"plan.wmf", false, GrphFmt_WMF, 0, false},
      {"plan.Emf", false, GrphFmt_EMF, 0, false},
      {"plan.jpg", false, GrphFmt_Library, 13, false},   // full depth
      {"plan.png", false, GrphFmt_Library, 43, true},
      {"plan.tif", false, GrphFmt_Library, 0, true},
      {"plan.pct", false, GrphFmt_Library, 15, true},
      {"plan.gif", false, GrphFmt_None, 0, false},       // only in the debug mode
      {"plan.gif", true, GrphFmt_Library, 4, true},
      {"plan", false, GrphFmt_None, 0, false},
      {"my.dir\\plan", false, GrphFmt_None, 0, false},
      {"plan.jpeg", false, GrphFmt_None, 0, false},
      {"plan.bmpx", false, GrphFmt_None, 0, false},
      {"plan.", false, GrphFmt_None, 0, false},
  };
  for (const Case &c : cases) {
    GrphFormat f = GrphConv_Format_Of(W(c.path).data(), c.debug);
    EXPECT_EQ(f.mFmt, c.fmt) << c.path;
    if (f.mFmt == GrphFmt_Library) {
      EXPECT_EQ(f.mType, c.type) << c.path;
      EXPECT_EQ(f.mReduce, c.reduce) << c.path;
    }
  }
}

TEST(GrphConvFormat, PlaceableHeaderChecksumsToZero) {
  uint8_t h[Placeable_Header_Bytes];
  GrphConv_Placeable_Header(Rect{0, 0, 200, 100}, 96, h);
  const uint8_t want[] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 200, 0, 100, 0, 96, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(h, h + 20), std::vector<uint8_t>(want, want + 20));
  uint16_t x = 0;
  for (int i = 0; i < 11; ++i) x ^= Bytes_Get_U16(h + 2 * i, Byte_Little);
  EXPECT_EQ(x, 0) << "the XOR of all eleven words";
}

TEST(BmpFile, FileHeaderSizesAgainstTheFile) {
  struct Case {
    const char *name;
    uint8_t b0, b1;
    uint32_t bfSize;
    int64_t fileSize;
    int32_t dib;
  } cases[] = {
      {"whole", 'B', 'M', 100, 100, 86},
      {"shorter than the file", 'B', 'M', 90, 100, 76},
      {"past the file", 'B', 'M', 101, 100, 0},
      {"zero, as some writers leave it", 'B', 'M', 0, 100, 0},
      {"only the header", 'B', 'M', 14, 100, 0},
      {"huge", 'B', 'M', 0xFFFFFFF0u, int64_t(1) << 40, 0},
      {"not BM", 'B', 'A', 100, 100, 0},
  };
  for (const Case &c : cases) {
    uint8_t h[14] = {c.b0, c.b1};
    Bytes_Put_U32(h + 2, c.bfSize, Byte_Little);
    EXPECT_EQ(BmpFile_DIB_Size(h, c.fileSize), c.dib) << c.name;
  }
}

TEST(BmpFile, DIBMustHoldItsRows) {
  // 2 x 2 at 24 bits: 40 + 2 rows of 8 bytes.
  std::vector<uint8_t> dib(56, 0);
  Bytes_Put_U32(dib.data(), 40, Byte_Little);
  Bytes_Put_U32(dib.data() + 4, 2, Byte_Little);
  Bytes_Put_U32(dib.data() + 8, 2, Byte_Little);
  Bytes_Put_U16(dib.data() + 12, 1, Byte_Little);
  Bytes_Put_U16(dib.data() + 14, 24, Byte_Little);
  EXPECT_TRUE(BmpFile_DIB_Is_Whole(dib.data(), 56));
  for (int32_t n = 0; n < 56; ++n) EXPECT_FALSE(BmpFile_DIB_Is_Whole(dib.data(), n)) << n;
  Bytes_Put_U32(dib.data() + 8, 0x40000000, Byte_Little);
  EXPECT_FALSE(BmpFile_DIB_Is_Whole(dib.data(), 56)) << "a height the block cannot hold";
  uint8_t head[14];
  Bytes_Put_U32(dib.data() + 8, 2, Byte_Little);
  BmpFile_Make_Header(dib.data(), 56, head);
  EXPECT_EQ(Bytes_Get_U32(head + 2, Byte_Little), 70u);
  EXPECT_EQ(Bytes_Get_U32(head + 10, Byte_Little), 54u);
}

}  // namespace
