// Polygon blocks, line direction, icon placement, placeable checksum and
// the layout checks of DIB blocks.
#include "grgeom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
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

// The system draws a DIB by its compression: run-length rows are read up
// to the size-image field, whatever the block holds, and the three masks
// of bit fields follow a 40-byte header. A block is whole only when every
// byte the drawing reads lies inside it; otherwise it is refused.
TEST(GrGeom, DibHeaderSizeCountsCompressionAndMasks) {
  auto make = [](int32_t w, int32_t h, uint16_t bits, uint32_t comp, uint32_t sizeImage, size_t extra) {
    std::vector<uint8_t> d = Dib(w, h, bits, 0, extra);
    Bytes_Put_U32(d.data() + 16, comp, Byte_Little);
    Bytes_Put_U32(d.data() + 20, sizeImage, Byte_Little);
    return d;
  };
  struct Case {
    const char *what;
    int32_t w, h;
    uint16_t bits;
    uint32_t comp, sizeImage;
    size_t extra;
    int32_t offset;
  } cases[] = {
      {"8-bit run-length rows, size image far past the block", 16, 16, 8, 1, 0x100000, 0, -1},
      {"4-bit run-length rows, size image far past the block", 16, 16, 4, 2, 0x100000, 0, -1},
      {"run-length rows of no size", 16, 16, 8, 1, 0, 0, -1},
      {"run-length rows of a depth they do not take", 16, 16, 24, 1, 16, 0, -1},
      {"1 x 1 32-bit bit fields: masks past the block", 1, 1, 32, 3, 0, 0, -1},
      {"2 x 2 16-bit bit fields, top-down: masks past the block", 2, -2, 16, 3, 0, 0, -1},
      {"1 x 1 32-bit bit fields with its masks: rows after them", 1, 1, 32, 3, 0, 12, 52},
      {"2 x 2 16-bit bit fields with its masks", 2, 2, 16, 3, 0, 12, 52},
      {"bit fields of an 8-bit image", 4, 4, 8, 3, 0, 12, -1},
      {"a JPEG stream", 4, 4, 24, 4, 64, 64, -1},
      {"a PNG stream", 4, 4, 24, 5, 64, 64, -1},
      {"no such compression", 4, 4, 24, 9, 0, 0, -1},
      {"plain rows: the size image is not read", 4, 4, 24, 0, 0x100000, 0, 40},
  };
  for (const Case &c : cases) {
    std::vector<uint8_t> d = make(c.w, c.h, c.bits, c.comp, c.sizeImage, c.extra);
    EXPECT_EQ(Gr_DIB_Header_Size(d.data(), int32_t(d.size())), c.offset) << c.what;
  }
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

namespace {
// A metafile of one record (little-endian words and longs) before its end
// record, with the sizes of the whole brought up to date.
std::vector<uint8_t> Wmf_With(std::initializer_list<uint16_t> aWords) {
  std::vector<uint8_t> b = Small_WMF();
  b.resize(18);
  std::vector<uint8_t> rec;
  for (uint16_t v : aWords) rec.push_back(uint8_t(v)), rec.push_back(uint8_t(v >> 8));
  b.insert(b.end(), rec.begin(), rec.end());
  const uint8_t end[6] = {3, 0, 0, 0, 0, 0};
  b.insert(b.end(), end, end + 6);
  Put32(b, 6, uint32_t(b.size() / 2));
  return b;
}

std::vector<uint8_t> Emf_With(std::initializer_list<uint32_t> aLongs) {
  std::vector<uint8_t> b = Small_EMF();
  b.resize(88);
  for (uint32_t v : aLongs)
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  const uint32_t end[5] = {14, 20, 0, 0, 20};
  for (uint32_t v : end)
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  Put32(b, 48, uint32_t(b.size()));
  Put32(b, 52, 3);
  return b;
}
}  // namespace

// The system plays a record's points, polygons and characters by the counts
// the record gives, not by its size: a record whose counts reach past its
// own end makes the player read past the picture (or draw for a minute).
// Such pictures are refused; records whose counts fit are taken.
TEST(GrGeom, MetafileRecordsMustHoldWhatTheirCountsSay) {
  struct WmfCase {
    const char *what;
    std::vector<uint8_t> bits;
    bool valid;
  } wmf[] = {
      {"polygon of 2 points", Wmf_With({8, 0, 0x0324, 2, 1, 1, 5, 5}), true},
      {"polygon of 32767 points in 4 words", Wmf_With({4, 0, 0x0324, 32767}), false},
      {"polygon one point short", Wmf_With({7, 0, 0x0324, 2, 1, 1, 5}), false},
      {"polyline of 32767 points", Wmf_With({4, 0, 0x0325, 32767}), false},
      {"polypolygon of one triangle", Wmf_With({11, 0, 0x0538, 1, 3, 0, 0, 5, 0, 0, 5}), true},
      {"polypolygon of 32767 points", Wmf_With({5, 0, 0x0538, 1, 32767}), false},
      {"polypolygon of 30000 polygons", Wmf_With({5, 0, 0x0538, 30000, 1}), false},
      {"text of 2 characters", Wmf_With({7, 0, 0x0521, 2, 0x6261, 0, 0}), true},
      {"text of 32767 characters", Wmf_With({4, 0, 0x0521, 32767}), false},
      {"extended text of 32767 characters", Wmf_With({7, 0, 0x0A32, 0, 0, 32767, 0}), false},
  };
  for (const WmfCase &c : wmf) EXPECT_EQ(Gr_WMF_Bits_Valid(c.bits.data(), int32_t(c.bits.size())), c.valid) << c.what;

  struct EmfCase {
    const char *what;
    std::vector<uint8_t> bits;
    bool valid;
  } emf[] = {
      {"polygon of 2 points", Emf_With({3, 44, 0, 0, 5, 5, 2, 1, 1, 5, 5}), true},
      {"polygon of 0x7FFFFFF points in 28 bytes", Emf_With({3, 28, 0, 0, 50, 50, 0x7FFFFFF}), false},
      {"polygon one point short", Emf_With({3, 36, 0, 0, 5, 5, 2, 1, 1}), false},
      {"16-bit polygon of 2 points", Emf_With({86, 36, 0, 0, 5, 5, 2, 0x10001, 0x50005}), true},
      {"16-bit polygon of 0x7FFFFFF points", Emf_With({86, 28, 0, 0, 50, 50, 0x7FFFFFF}), false},
      {"polypolygon whose counts exceed its points", Emf_With({8, 60, 0, 0, 5, 5, 1, 3, 300, 0, 0, 5, 0, 0, 5}), false},
      {"polypolygon of one triangle", Emf_With({8, 60, 0, 0, 5, 5, 1, 3, 3, 0, 0, 5, 0, 0, 5}), true},
      {"wide text of 0x100000 characters",
       Emf_With({84, 76, 0, 0, 50, 50, 1, 0, 0, 0, 0, 0x100000, 76, 0, 0, 0, 50, 50, 0}), false},
      {"wide text of 2 characters",
       Emf_With({84, 80, 0, 0, 50, 50, 1, 0, 0, 0, 0, 2, 76, 0, 0, 0, 50, 50, 0, 0x620061}), true},
      {"text whose spacing lies past the record",
       Emf_With({84, 80, 0, 0, 50, 50, 1, 0, 0, 0, 0, 2, 76, 0, 0, 0, 50, 50, 4000, 0x620061}), false},
      {"region fill of one rectangle",
       Emf_With({71, 80, 0, 0, 50, 50, 48, 0x80000000, 32, 1, 1, 16, 0, 0, 50, 50, 0, 0, 50, 50}), true},
      {"region fill whose data lies past the record",
       Emf_With({71, 64, 0, 0, 50, 50, 0x100000, 0x80000000, 32, 1, 0x10000, 0, 0, 0, 50, 50}), false},
      {"region fill of more rectangles than its data holds",
       Emf_With({71, 64, 0, 0, 50, 50, 32, 0x80000000, 32, 1, 0x10000, 0, 0, 0, 50, 50}), false},
      {"region paint of more rectangles than its data holds",
       Emf_With({74, 60, 0, 0, 50, 50, 32, 32, 1, 0x10000, 0, 0, 0, 50, 50}), false},
      {"clip region reset: no data", Emf_With({75, 16, 0, 5}), true},
      {"clip region whose data lies past the record", Emf_With({75, 48, 0x100000, 5, 32, 1, 0, 0, 0, 0, 0, 0}),
       false},
  };
  for (const EmfCase &c : emf) EXPECT_EQ(Gr_EMF_Bits_Valid(c.bits.data(), int32_t(c.bits.size())), c.valid) << c.what;
}
