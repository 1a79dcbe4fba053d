// Polygon blocks, line direction, icon placement, placeable checksum and
// the layout checks of DIB blocks.
#include "grgeom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "bytes.h"
#include "rectpt.h"

TEST(GrGeom, PolygonBoundsWidenOneSideAtATime) {
  Hdl poly = Gr_Open_Poly(Pt{10, 10});
  ASSERT_NE(poly, nullptr);
  EXPECT_EQ(Gr_Poly_Size(poly), 18);
  EXPECT_TRUE(Rect_Is_Equal(Gr_Poly_Bounds(poly), Rect{10, 10, 11, 11}));
  poly = Gr_Add_Poly_Point(poly, Pt{5, 12});    // left of the bounds: only left moves
  EXPECT_TRUE(Rect_Is_Equal(Gr_Poly_Bounds(poly), Rect{5, 10, 11, 12}));
  poly = Gr_Add_Poly_Point(poly, Pt{20, 4});    // right moves to x itself, not x + 1
  EXPECT_TRUE(Rect_Is_Equal(Gr_Poly_Bounds(poly), Rect{5, 4, 20, 12}));
  poly = Gr_Add_Poly_Point(poly, Pt{7, 7});     // inside: nothing moves
  EXPECT_TRUE(Rect_Is_Equal(Gr_Poly_Bounds(poly), Rect{5, 4, 20, 12}));
  Gr_Close_Poly(poly);
  EXPECT_EQ(Gr_Poly_Count(poly), 4);
  EXPECT_EQ(Gr_Poly_Size(poly), 4 * 8 + 10);
  int32_t x, y;
  ASSERT_TRUE(Gr_Poly_Get_Point(poly, 3, &x, &y));
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 4);
  EXPECT_FALSE(Gr_Poly_Get_Point(poly, 5, &x, &y));
  // The points are a system POINT array: 32-bit x then y from offset 10.
  int32_t raw[2];
  memcpy(raw, poly + 10 + 8, 8);
  EXPECT_EQ(raw[0], 5);
  EXPECT_EQ(raw[1], 12);

  Hdl copy = Gr_Copy_Poly(poly);
  ASSERT_NE(copy, nullptr);
  Gr_Map_Poly(copy, Rect{0, 0, 20, 20}, Rect{0, 0, 40, 10});
  ASSERT_TRUE(Gr_Poly_Get_Point(copy, 3, &x, &y));
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 2);
  EXPECT_TRUE(Rect_Is_Equal(Gr_Poly_Bounds(copy), Rect{10, 2, 40, 6}));
  ASSERT_TRUE(Gr_Poly_Get_Point(poly, 3, &x, &y));
  EXPECT_EQ(x, 20);   // the original is untouched
  Gr_Dispose_Poly(copy);
  Gr_Dispose_Poly(poly);

  EXPECT_EQ(Gr_Add_Poly_Point(nullptr, Pt{1, 1}), nullptr);
  EXPECT_EQ(Gr_Poly_Size(nullptr), 0);
  EXPECT_EQ(Gr_Copy_Poly(nullptr), nullptr);
  Gr_Map_Poly(nullptr, Rect{0, 0, 1, 1}, Rect{0, 0, 2, 2});
  Gr_Dispose_Poly(nullptr);
  // A block whose count disagrees with its size is no polygon.
  Hdl bad = Hdl_New(18);
  int16_t n = 500;
  memcpy(bad, &n, 2);
  EXPECT_EQ(Gr_Poly_Size(bad), 0);
  EXPECT_EQ(Gr_Add_Poly_Point(bad, Pt{1, 1}), bad);
  Disp_Hdl(bad);
}

TEST(GrGeom, LineDirectionQuadrants) {
  struct Case {
    int16_t x1, y1, x2, y2, quadrant;
    double angle;
  } cases[] = {
      {0, 10, 10, 0, 1, std::numbers::pi / 4},     // up and right at 45 degrees
      {0, 0, 0, 10, 3, 0},             // straight down
      {0, 0, 10, 0, 2, 0},             // right
      {0, 0, 10, 10, 2, std::numbers::pi / 4},
      {10, 10, 0, 10, 4, 0},           // left
      {10, 0, 0, 10, 3, std::numbers::pi / 4},     // down and left
      {0, 10, 0, 0, 1, 0},             // straight up
      {0, 20, 10, 0, 1, std::atan(0.5)},
  };
  for (const Case &c : cases) {
    double a = -1;
    EXPECT_EQ(Gr_Line_Direction(c.x1, c.y1, c.x2, c.y2, &a), c.quadrant) << c.x2 << "," << c.y2;
    EXPECT_NEAR(a, c.angle, 1e-9);
  }
}

TEST(GrGeom, IconSideAndPlacement) {
  struct Case {
    Rect r;
    int16_t align, size, side;
    Rect out;
  } cases[] = {
      {{0, 0, 30, 100}, 0, 0, 16, {0, 0, 16, 16}},
      {{0, 0, 40, 100}, 0, 20, 20, {0, 0, 20, 20}},
      {{0, 0, 40, 100}, 0, 64, 32, {0, 0, 32, 32}},
      {{10, 10, 50, 110}, Align_HCenter | Align_VCenter, 0, 32, {14, 44, 46, 76}},
      {{10, 10, 50, 110}, Align_Right | Align_Bottom, 16, 16, {34, 94, 50, 110}},
  };
  for (const Case &c : cases) {
    Rect out;
    EXPECT_EQ(Gr_Calc_Icon_Rect(c.r, c.align, c.size, &out), c.side);
    EXPECT_TRUE(Rect_Is_Equal(out, c.out)) << out.left << "," << out.top;
  }
}

TEST(GrGeom, PlaceableChecksumXorsTenWords) {
  uint8_t hdr[22] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x60, 0, 0x30, 0, 0x60, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  uint16_t want = 0xCDD7 ^ 0x9AC6 ^ 0x0060 ^ 0x0030 ^ 0x0060;
  EXPECT_EQ(Gr_Placeable_Checksum(hdr), want);
}

namespace {
std::vector<uint8_t> Dib(int32_t w, int32_t h, uint16_t bits, uint32_t used, size_t extra) {
  uint32_t colours = used ? used : bits < 16 ? (1u << bits) : 0;
  size_t rows = size_t((w * bits + 31) / 32 * 4) * size_t(h < 0 ? -h : h);
  std::vector<uint8_t> d(40 + colours * 4 + rows + extra);
  ByteWtr w8(d.data(), d.size());
  w8.Put_U32(40);
  w8.Put_I32(w);
  w8.Put_I32(h);
  w8.Put_U16(1);
  w8.Put_U16(bits);
  w8.Put_Zeros(16);
  w8.Put_U32(used);
  return d;
}
}  // namespace

TEST(GrGeom, DibHeaderSizeChecksEverythingAgainstTheBlock) {
  struct Case {
    int32_t w, h;
    uint16_t bits;
    uint32_t used;
    int32_t offset;
  } cases[] = {
      {8, 8, 8, 16, 40 + 64},   // colours used decide the table
      {8, 8, 8, 0, 40 + 1024},
      {1, 1, 1, 0, 48},
      {3, -3, 24, 0, 40},       // top-down rows
      {5, 2, 4, 0, 104},
      {2, 2, 32, 0, 40},
  };
  for (const Case &c : cases) {
    std::vector<uint8_t> d = Dib(c.w, c.h, c.bits, c.used, 0);
    EXPECT_EQ(Gr_DIB_Header_Size(d.data(), int32_t(d.size())), c.offset) << c.bits;
    EXPECT_EQ(Gr_DIB_Header_Size(d.data(), int32_t(d.size()) - 1), -1) << "a row byte short";
  }
  std::vector<uint8_t> ok = Dib(4, 4, 8, 0, 0);
  auto with = [&](size_t at, uint32_t v, int bytes) {
    std::vector<uint8_t> d = ok;
    for (int i = 0; i < bytes; ++i) d[at + i] = uint8_t(v >> (8 * i));
    return Gr_DIB_Header_Size(d.data(), int32_t(d.size()));
  };
  EXPECT_EQ(with(0, 12, 4), -1);            // a header size no DIB block has here
  EXPECT_EQ(with(0, 0x7FFFFFFF, 4), -1);    // a header past the block
  EXPECT_EQ(with(4, 0, 4), -1);             // no width
  EXPECT_EQ(with(4, 0x40000000, 4), -1);    // rows far past the block
  EXPECT_EQ(with(8, 0, 4), -1);             // no height
  EXPECT_EQ(with(14, 7, 2), -1);            // no such depth
  EXPECT_EQ(with(32, 257, 4), -1);          // more colours than the depth has
  EXPECT_EQ(with(12, 2, 2), -1);            // planes
  EXPECT_EQ(Gr_DIB_Header_Size(ok.data(), 39), -1);
  EXPECT_EQ(Gr_DIB_Header_Size(nullptr, 100), -1);
  EXPECT_EQ(Gr_DIB_Row_Bytes(1, 1), 4);
  EXPECT_EQ(Gr_DIB_Row_Bytes(33, 1), 8);
  EXPECT_EQ(Gr_DIB_Row_Bytes(5, 24), 16);
}

namespace {
// A Windows metafile of one rectangle record, and an enhanced metafile of
// its header and end record, as the system writes them.
std::vector<uint8_t> Small_WMF() {
  std::vector<uint8_t> b(18 + 14 + 6);
  ByteWtr w(b.data(), b.size());
  w.Put_U16(1);
  w.Put_U16(9);
  w.Put_U16(0x0300);
  w.Put_U32(uint32_t(b.size() / 2));
  w.Put_U16(0);
  w.Put_U32(7);
  w.Put_U16(0);
  w.Put_U32(7);          // Rectangle: 7 words
  w.Put_U16(0x041B);
  w.Put_U16(10), w.Put_U16(10), w.Put_U16(0), w.Put_U16(0);
  w.Put_U32(3);          // the end record
  w.Put_U16(0);
  return b;
}

std::vector<uint8_t> Small_EMF() {
  std::vector<uint8_t> b(88 + 20);
  ByteWtr w(b.data(), b.size());
  w.Put_U32(1);
  w.Put_U32(88);
  w.Put_Zeros(32);
  w.Put_U32(0x464D4520);
  w.Put_U32(0x10000);
  w.Put_U32(uint32_t(b.size()));
  w.Put_U32(2);
  w.Put_Zeros(88 - 56);
  w.Put_U32(14);         // the end record
  w.Put_U32(20);
  w.Put_Zeros(12);
  return b;
}

void Put32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
}  // namespace

TEST(GrGeom, MetafileBitsAreCheckedRecordByRecord) {
  std::vector<uint8_t> wmf = Small_WMF(), emf = Small_EMF();
  EXPECT_TRUE(Gr_WMF_Bits_Valid(wmf.data(), int32_t(wmf.size())));
  EXPECT_TRUE(Gr_EMF_Bits_Valid(emf.data(), int32_t(emf.size())));
  for (int32_t n = 0; n < int32_t(wmf.size()); ++n) EXPECT_FALSE(Gr_WMF_Bits_Valid(wmf.data(), n)) << n;
  for (int32_t n = 0; n < int32_t(emf.size()); ++n) EXPECT_FALSE(Gr_EMF_Bits_Valid(emf.data(), n)) << n;
  EXPECT_FALSE(Gr_WMF_Bits_Valid(emf.data(), int32_t(emf.size())));
  EXPECT_FALSE(Gr_EMF_Bits_Valid(wmf.data(), int32_t(wmf.size())));

  struct Change {
    size_t at;
    uint32_t value;
    int bytes;
  } wmfChanges[] = {
      {0, 3, 2},          // no such kind
      {2, 8, 2},          // header size
      {4, 0x0200, 2},     // version
      {6, 1000, 4},       // a size past the bytes
      {18, 2, 4},         // a record shorter than its own head
      {18, 5000, 4},      // a record past the end
      {34, 0x0001, 2},    // no end record
  };
  for (const Change &c : wmfChanges) {
    std::vector<uint8_t> b = wmf;
    for (int i = 0; i < c.bytes; ++i) b[c.at + i] = uint8_t(c.value >> (8 * i));
    EXPECT_FALSE(Gr_WMF_Bits_Valid(b.data(), int32_t(b.size()))) << "change at " << c.at;
  }
  Change emfChanges[] = {{0, 2, 4},   {4, 84, 4},   {40, 0x464D4521, 4}, {48, 500, 4},
                         {92, 4, 4},  {92, 22, 4},  {88, 13, 4},         {4, 200, 4}};
  for (const Change &c : emfChanges) {
    std::vector<uint8_t> b = emf;
    Put32(b, c.at, c.value);
    EXPECT_FALSE(Gr_EMF_Bits_Valid(b.data(), int32_t(b.size()))) << "change at " << c.at;
  }
  EXPECT_FALSE(Gr_WMF_Bits_Valid(nullptr, 100));
  EXPECT_FALSE(Gr_EMF_Bits_Valid(nullptr, 100));
}
