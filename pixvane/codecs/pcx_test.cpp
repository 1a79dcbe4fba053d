// PCX and DCX: round trips at every depth, the bytes the writer stores, the
// stored layouts the reader takes, pages added to a DCX file, and hostile
// input.
#include "pcx.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "dcx.h"
#include "imgsave.h"
#include "pixtest_file.h"
#include "pixtest_hostile.h"

namespace pcx_test {

using namespace pixtest;

namespace {

struct PcxSpec {
  int32_t w = 8, h = 1;
  int version = 5, bits = 8, planes = 1, palInfo = 1;
  int32_t lineBytes = 8;
  std::vector<uint32_t> map;   // 0xRRGGBB, at most 16
};

// A PCX header followed by the coded rows as given.
Bytes Pcx_File(const PcxSpec &aS, const Bytes &aData) {
  Bytes b(128, 0);
  ByteWtr w(b.data(), b.size());
  w.Put_U8(10);
  w.Put_U8(uint8_t(aS.version));
  w.Put_U8(1);
  w.Put_U8(uint8_t(aS.bits));
  w.Put_U32(0);
  w.Put_U16(uint16_t(aS.w - 1));
  w.Put_U16(uint16_t(aS.h - 1));
  w.Put_U16(72);
  w.Put_U16(72);
  for (uint32_t c : aS.map) {
    w.Put_U8(uint8_t(c >> 16));
    w.Put_U8(uint8_t(c >> 8));
    w.Put_U8(uint8_t(c));
  }
  b[65] = uint8_t(aS.planes);
  Bytes_Put_U16(b.data() + 66, uint16_t(aS.lineBytes), Byte_Little);
  Bytes_Put_U16(b.data() + 68, uint16_t(aS.palInfo), Byte_Little);
  b.insert(b.end(), aData.begin(), aData.end());
  return b;
}

uint32_t Table_Rgb(ImgHdl aHdl, int aK) {
  const uint8_t *e = Img_Handle_Rec(aHdl)->mDib + 40 + 4 * aK;
  return uint32_t(e[0]) | uint32_t(e[1]) << 8 | uint32_t(e[2]) << 16;
}

TEST(Pcx, RoundTripEveryDepthAsPcxAndDcx) {
  struct Case {
    int32_t bits, w, h;
  } cases[] = {{1, 1, 1}, {1, 13, 5}, {1, 70, 3}, {4, 1, 2}, {4, 9, 4}, {4, 33, 3},
               {8, 1, 1}, {8, 7, 3}, {8, 130, 2}, {24, 1, 1}, {24, 5, 4}, {24, 70, 2}};
  for (int32_t type : {2, 11})
    for (const Case &c : cases) {
      Pic p = Make_Pic(c.w, c.h, c.bits, uint32_t(c.w * 7 + c.bits));
      for (int32_t x = 0; x < c.w / 2; ++x) p.At(x, 0) = p.At(0, 0);   // runs
      Guard src(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Bytes file = Save_Mem(src.mH, type, &err);
      ASSERT_EQ(err, 0) << type << " " << c.bits;
      Guard back(Decode(file));
      ASSERT_GE(back.mH, 0) << type << " " << c.bits;
      EXPECT_EQ(Hdl_Hdr(back.mH).mBits, c.bits);
      EXPECT_EQ(Compare_Rgb(back.mH, p), "") << type << " " << c.bits << " " << c.w;
    }
}

TEST(Pcx, WriterStoresTheHeaderRunsAndColours) {
  Pic p = Make_Pic(100, 1, 8);
  for (auto &v : p.mPix) v = 0xC5;
  Guard h(Decode(Make_Bmp(p)));
  Bytes f = Save_Mem(h.mH, 2);
  ASSERT_EQ(f.size(), 128u + 4 + 769);
  EXPECT_EQ(f[1], 5);
  EXPECT_EQ(f[3], 8);
  EXPECT_EQ(f[65], 1);
  EXPECT_EQ(Bytes_Get_U16(f.data() + 8, Byte_Little), 99);
  EXPECT_EQ(Bytes_Get_U16(f.data() + 66, Byte_Little), 100);
  EXPECT_EQ(Bytes_Get_U16(f.data() + 68, Byte_Little), 1);
  EXPECT_EQ(Bytes(f.begin() + 128, f.begin() + 132), (Bytes{0xFF, 0xC5, 0xE5, 0xC5}));
  EXPECT_EQ(f[132], 12);
  uint32_t c = p.mTable[7];
  EXPECT_EQ(f[133 + 21], uint8_t(c >> 16));
  EXPECT_EQ(f[133 + 22], uint8_t(c >> 8));
  EXPECT_EQ(f[133 + 23], uint8_t(c));

  Pic one = Make_Pic(1, 1, 8);
  one.At(0, 0) = 0xC5;
  Guard h1(Decode(Make_Bmp(one)));
  Bytes f1 = Save_Mem(h1.mH, 2);
  EXPECT_EQ(Bytes(f1.begin() + 128, f1.begin() + 130), (Bytes{0xC1, 0xC5}));

  // 4 bits: four 1-bit planes and the 16 colours in the header; 24 bits:
  // three 8-bit planes and no colours.
  Pic four = Make_Pic(9, 2, 4);
  Guard h4(Decode(Make_Bmp(four)));
  Bytes f4 = Save_Mem(h4.mH, 2);
  EXPECT_EQ(f4[1], 2);
  EXPECT_EQ(f4[3], 1);
  EXPECT_EQ(f4[65], 4);
  EXPECT_EQ(Bytes_Get_U16(f4.data() + 66, Byte_Little), 2);
  EXPECT_EQ(f4[16 + 3 * 5], uint8_t(four.mTable[5] >> 16));
  Guard h24(Decode(Make_Bmp(Make_Pic(9, 2, 24))));
  Bytes f24 = Save_Mem(h24.mH, 2);
  EXPECT_EQ(f24[65], 3);
  EXPECT_EQ(f24[3], 8);
  EXPECT_EQ(Bytes_Get_U16(f24.data() + 68, Byte_Little), 0);
}

TEST(Pcx, StoredLayouts) {
  // Four 1-bit planes: plane k is bit k of the pixel.
  PcxSpec s4;
  s4.bits = 1;
  s4.planes = 4;
  s4.lineBytes = 1;
  s4.version = 2;
  for (uint32_t k = 0; k < 16; ++k) s4.map.push_back(k * 0x0F0F0F);
  Guard a(Decode(Pcx_File(s4, {0xC1, 0xFF, 0x00, 0x0F, 0xC1, 0xF0})));
  ASSERT_GE(a.mH, 0);
  EXPECT_EQ(Hdl_Hdr(a.mH).mBits, 4);
  EXPECT_EQ(Hdl_Pixel(a.mH, 0, 0), 9u);
  EXPECT_EQ(Hdl_Pixel(a.mH, 7, 0), 5u);
  EXPECT_EQ(Table_Rgb(a.mH, 9), 9 * 0x0F0F0Fu);
  // The same with a grey palette, and with the fixed table of version 3.
  s4.palInfo = 2;
  Guard g(Decode(Pcx_File(s4, {0xC1, 0xFF, 0x00, 0x0F, 0xC1, 0xF0})));
  ASSERT_GE(g.mH, 0);
  EXPECT_EQ(Table_Rgb(g.mH, 9), 0x909090u);
  s4.palInfo = 1;
  s4.version = 3;
  Guard v3(Decode(Pcx_File(s4, {0xC1, 0xFF, 0x00, 0x0F, 0xC1, 0xF0})));
  ASSERT_GE(v3.mH, 0);
  EXPECT_EQ(Table_Rgb(v3.mH, 9), 0xFF0000u);

  // One plane of 2-bit pixels widens to 4 bits; so do two 1-bit planes.
  PcxSpec s2;
  s2.w = 4;
  s2.bits = 2;
  s2.lineBytes = 2;
  s2.map = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  Guard b(Decode(Pcx_File(s2, {0x1B, 0x00})));
  ASSERT_GE(b.mH, 0);

  EXPECT_EQ(Hdl_Hdr(b.mH).mBits, 4);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(Hdl_Rgb(b.mH, x, 0), s2.map[size_t(x)]) << x;
  PcxSpec p2 = s2;
  p2.bits = 1;
  p2.planes = 2;
  p2.lineBytes = 1;
  Guard b2(Decode(Pcx_File(p2, {0x50, 0x30})));
  ASSERT_GE(b2.mH, 0);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(Hdl_Rgb(b2.mH, x, 0), s2.map[size_t(x)]) << x;

  // An 8-bit image's colours are the last 768 bytes.
  PcxSpec s8;
  s8.w = 2;
  s8.lineBytes = 2;
  Bytes d8 = {3, 100, 12};
  for (int k = 0; k < 256; ++k) d8.insert(d8.end(), {uint8_t(k), uint8_t(255 - k), 7});
  Guard c(Decode(Pcx_File(s8, d8)));
  ASSERT_GE(c.mH, 0);
  EXPECT_EQ(Hdl_Rgb(c.mH, 0, 0), 0x03FC07u);
  EXPECT_EQ(Hdl_Rgb(c.mH, 1, 0), 0x649B07u);
}

// Samples of 16 bits in one plane are read as 4-bit pixels; corners of
// 0 and 65535 give a row of 65536 pixels, written back the same way.
TEST(Pcx, SixteenBitSamplesAndTheWidestRow) {
  PcxSpec s;
  s.w = 3;
  s.bits = 16;
  s.lineBytes = 2;
  for (uint32_t k = 0; k < 16; ++k) s.map.push_back(k * 0x0F0F0F);
  Guard h(Decode(Pcx_File(s, {0x12, 0x30})));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Hdr(h.mH).mBits, 4);
  for (uint32_t x = 0; x < 3; ++x) EXPECT_EQ(Hdl_Pixel(h.mH, int32_t(x), 0), x + 1) << x;

  PcxSpec w;
  w.w = 65536;
  w.bits = 1;
  w.lineBytes = 8192;
  w.version = 2;
  w.map = {0x000000, 0xFFFFFF};
  Bytes d;
  for (int i = 0; i < 8192 / 63; ++i) d.insert(d.end(), {0xFF, 0xAA});
  d.insert(d.end(), {uint8_t(0xC0 | 8192 % 63), 0x55});
  Guard wide(Decode(Pcx_File(w, d)));
  ASSERT_GE(wide.mH, 0);
  EXPECT_EQ(Hdl_Hdr(wide.mH).mWidth, 65536);
  EXPECT_EQ(Hdl_Pixel(wide.mH, 0, 0), 1u);
  EXPECT_EQ(Hdl_Pixel(wide.mH, 65535, 0), 1u);
  EXPECT_EQ(Hdl_Pixel(wide.mH, 65534, 0), 0u);
  int32_t err = 0;
  Bytes f = Save_Mem(wide.mH, 2, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Bytes_Get_U16(f.data() + 8, Byte_Little), 65535);
  EXPECT_EQ(Bytes_Get_U16(f.data() + 66, Byte_Little), 8192);
  Guard back(Decode(f));
  ASSERT_GE(back.mH, 0);
  EXPECT_EQ(Hdl_Pixel(back.mH, 65535, 0), 1u);
  EXPECT_EQ(Hdl_Pixel(back.mH, 65534, 0), 0u);
}

TEST(Pcx, MonochromeTables) {
  PcxSpec s;
  s.bits = 1;
  s.lineBytes = 1;
  s.version = 2;
  struct Case {
    std::vector<uint32_t> map;
    uint32_t rgb0, rgb7;   // of pixel 0 (bit set) and pixel 7 (bit clear)
    bool blackWhite;
  } cases[] = {
      {{}, 0xFFFFFF, 0x000000, true},                   // all zeros
      {{0xFFFFFF, 0x000000}, 0x000000, 0xFFFFFF, true},   // stored white first: inverted
      {{0xFFFFFF, 0xFFFFFF}, 0xFFFFFF, 0x000000, true},
      {{0x102030, 0x405060}, 0x405060, 0x102030, false},  // any other pair as stored
  };
  for (const Case &c : cases) {
    s.map = c.map;
    Guard h(Decode(Pcx_File(s, {0xC1, 0xFE})));
    ASSERT_GE(h.mH, 0);
    EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), c.rgb0);
    EXPECT_EQ(Hdl_Rgb(h.mH, 7, 0), c.rgb7);
    if (c.blackWhite) {
      EXPECT_EQ(Table_Rgb(h.mH, 0), 0u);
      EXPECT_EQ(Table_Rgb(h.mH, 1), 0xFFFFFFu);
    }
  }
}

TEST(Pcx, RunsPastTheRow) {
  PcxSpec s;
  s.w = 4;
  s.h = 2;
  s.lineBytes = 4;
  Bytes pal(769, 0);
  pal[0] = 12;
  // A run of 6 in a row of 4 is cut; the next row starts afresh.
  Bytes d = {0xC6, 5, 1, 2, 3, 4};
  d.insert(d.end(), pal.begin(), pal.end());
  Guard h(Decode(Pcx_File(s, d)));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Pixel(h.mH, 3, 0), 5u);
  EXPECT_EQ(Hdl_Pixel(h.mH, 0, 1), 1u);
  EXPECT_EQ(Hdl_Pixel(h.mH, 3, 1), 4u);
  // One that passes the row by more than the row's length is refused.
  Bytes bad = {0xC9, 5, 1, 2, 3, 4};
  bad.insert(bad.end(), pal.begin(), pal.end());
  EXPECT_EQ(Decode(Pcx_File(s, bad)), ImgErr_Invalid);
}

TEST(Pcx, RefusedHeaders) {
  PcxSpec s;
  s.w = 4;
  s.lineBytes = 4;
  Bytes data(800, 0);
  struct Case {
    size_t at;
    uint8_t v;
    int32_t want;
  } cases[] = {
      {3, 3, ImgErr_Read},      // 3 bits a plane
      {65, 2, ImgErr_Read},     // two 8-bit planes
      {66, 3, ImgErr_Invalid},  // plane lines shorter than the row
      {2, 0, ImgErr_Type},      // not run-length coded: not detected
  };
  for (const Case &c : cases) {
    Bytes f = Pcx_File(s, data);
    f[c.at] = c.v;
    EXPECT_EQ(Decode(f), c.want) << c.at;
  }
  Bytes f = Pcx_File(s, data);
  Bytes_Put_U16(f.data() + 8, 0xFFFF, Byte_Little);   // 65536 wide, too little data
  Bytes_Put_U16(f.data() + 10, 0xFFFF, Byte_Little);
  Bytes_Put_U16(f.data() + 66, 0xFFFF, Byte_Little);
  EXPECT_LT(Decode(f), 0);
  Bytes_Put_U16(f.data() + 4, 10, Byte_Little);   // xmin beyond xmax
  Bytes_Put_U16(f.data() + 8, 9, Byte_Little);
  EXPECT_EQ(Decode(f), ImgErr_Invalid);
  EXPECT_EQ(Decode(Bytes(f.begin(), f.begin() + 100)), ImgErr_Open);
}

// ---- DCX ----------------------------------------------------------------

Pic Page_Pic(uint32_t aSeed) { return Make_Pic(5 + int32_t(aSeed), 3, 8, aSeed); }

TEST(Dcx, SavingAgainAddsAPage) {
  TempDir d;
  std::string path = d.Path("two.dcx");
  Pic p0 = Page_Pic(1), p1 = Page_Pic(2);
  Guard h0(Decode(Make_Bmp(p0))), h1(Decode(Make_Bmp(p1)));
  ASSERT_EQ(IMG_save_bitmap(h0.mH, path.c_str(), 11), 0);
  size_t once = Read_File(path).size();
  ASSERT_EQ(IMG_save_bitmap(h1.mH, path.c_str(), -1), 0);
  Bytes f = Read_File(path);
  EXPECT_EQ(Bytes_Get_U32(f.data(), Byte_Little), 987654321u);
  EXPECT_EQ(Bytes_Get_U32(f.data() + 4, Byte_Little), 404u);
  EXPECT_EQ(Bytes_Get_U32(f.data() + 8, Byte_Little), uint32_t(once));
  EXPECT_EQ(Bytes_Get_U32(f.data() + 12, Byte_Little), 0u);
  EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 2);
  // Each 8-bit page keeps its own colours.
  Guard a(IMG_decompress_bitmap_mem(f.data(), f.size(), 0));
  Guard b(IMG_decompress_bitmap_mem(f.data(), f.size(), 1));
  EXPECT_EQ(Compare_Rgb(a.mH, p0), "");
  EXPECT_EQ(Compare_Rgb(b.mH, p1), "");
  EXPECT_EQ(IMG_decompress_bitmap_mem(f.data(), f.size(), 2), ImgErr_No_Page);
}

TEST(Dcx, AHundredPagesAndNoMore) {
  TempDir d;
  std::string path = d.Path("full.dcx");
  Pic p = Make_Pic(3, 2, 4, 9);
  Guard h(Decode(Make_Bmp(p)));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(IMG_save_bitmap(h.mH, path.c_str(), 11), 0) << i;
  Bytes full = Read_File(path);
  EXPECT_EQ(IMG_save_bitmap(h.mH, path.c_str(), 11), ImgErr_No_Page);
  EXPECT_EQ(Read_File(path), full);
  EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 100);
  Guard last(IMG_decompress_bitmap_mem(full.data(), full.size(), 99));
  EXPECT_EQ(Compare_Rgb(last.mH, p), "");
  EXPECT_EQ(IMG_decompress_bitmap_mem(full.data(), full.size(), 100), ImgErr_No_Page);
}

// A DCX put together from pages written here and a table given entry by entry.
Bytes Dcx_File(const std::vector<uint32_t> &aTable, const std::vector<Bytes> &aPages, size_t aPageAt) {
  Bytes f(aPageAt, 0);
  Bytes_Put_U32(f.data(), 987654321u, Byte_Little);
  for (size_t i = 0; i < aTable.size(); ++i) Bytes_Put_U32(f.data() + 4 + 4 * i, aTable[i], Byte_Little);
  for (const Bytes &p : aPages) f.insert(f.end(), p.begin(), p.end());
  return f;
}

TEST(Dcx, TablesOfOtherWriters) {
  Pic p0 = Page_Pic(3), p1 = Page_Pic(4);
  Guard h0(Decode(Make_Bmp(p0))), h1(Decode(Make_Bmp(p1)));
  Bytes a = Save_Mem(h0.mH, 2), b = Save_Mem(h1.mH, 2);
  uint32_t at0 = 12, at1 = 12 + uint32_t(a.size());
  // No 0 entry: the table ends where the first page begins.
  Bytes f = Dcx_File({at0, at1}, {a, b}, 12);
  Img_Mem_Stream_Open_Read(f.data(), f.size());
  EXPECT_EQ(img_dcx_pages(Img_Mem_Fd), 2);
  Guard g1(IMG_decompress_bitmap_mem(f.data(), f.size(), 1));
  EXPECT_EQ(Compare_Rgb(g1.mH, p1), "");
  // Pages stored in the other order; an entry that points into the table
  // ends it.
  Bytes r = Dcx_File({at1 + 4, at0 + 4, 8}, {a, b}, 16);
  Img_Mem_Stream_Open_Read(r.data(), r.size());
  EXPECT_EQ(img_dcx_pages(Img_Mem_Fd), 2);
  Guard r0(IMG_decompress_bitmap_mem(r.data(), r.size(), 1));
  EXPECT_EQ(Compare_Rgb(r0.mH, p0), "");
  Bytes_Put_U32(r.data(), 1, Byte_Little);
  EXPECT_EQ(img_read_dcx(0, nullptr, nullptr, nullptr, Img_Mem_Fd), ImgErr_Invalid);
}

// A DCX of another writer with a short table and small pages is shorter
// than the table written here: saving again adds a page behind it and
// keeps the pages it had.
TEST(Dcx, SavingAgainToAShortDcxKeepsItsPages) {
  TempDir d;
  std::string path = d.Path("short.dcx");
  Pic p0 = Make_Pic(8, 1, 1, 3), p1 = Make_Pic(5, 2, 4, 4), add = Page_Pic(6);
  Guard h0(Decode(Make_Bmp(p0))), h1(Decode(Make_Bmp(p1))), h(Decode(Make_Bmp(add)));
  Bytes a = Save_Mem(h0.mH, 2), b = Save_Mem(h1.mH, 2);
  uint32_t two = 16 + uint32_t(a.size());
  struct Case {
    std::vector<uint32_t> table;
    std::vector<Bytes> pages;
    std::vector<Pic> pics;
  } cases[] = {
      {{12, 0}, {a}, {p0}},
      {{16, two, 0}, {a, b}, {p0, p1}},
  };
  for (const Case &c : cases) {
    Bytes f = Dcx_File(c.table, c.pages, 4 * c.table.size() + 4);
    ASSERT_LT(f.size(), 404u);
    Write_File(path, f);
    int32_t n = int32_t(c.pages.size());
    ASSERT_EQ(IMG_save_bitmap(h.mH, path.c_str(), 11), 0) << n;
    Bytes g = Read_File(path);
    ASSERT_GT(g.size(), f.size()) << n;
    EXPECT_EQ(Bytes(g.begin() + ptrdiff_t(4 * n + 8), g.begin() + ptrdiff_t(f.size())),
              Bytes(f.begin() + ptrdiff_t(4 * n + 8), f.end())) << n;   // the pages it had, unchanged
    EXPECT_EQ(Bytes_Get_U32(g.data() + 4 + 4 * n, Byte_Little), uint32_t(f.size())) << n;
    EXPECT_EQ(IMGLOW_get_pages(path.c_str()), n + 1);
    for (int32_t k = 0; k <= n; ++k) {
      Guard back(IMG_decompress_bitmap_mem(g.data(), g.size(), k));
      ASSERT_GE(back.mH, 0) << n << " " << k;
      EXPECT_EQ(Compare_Rgb(back.mH, k < n ? c.pics[size_t(k)] : add), "") << n << " " << k;
    }
  }
}

TEST(Dcx, FailedWritesLeaveNoTemporaryFile) {
  TempDir d, temp;
  std::string path = d.Path("f.dcx");
  Guard h(Decode(Make_Bmp(Page_Pic(5))));
  // The library's temporary files go to the folder the environment names.
#ifdef _WIN32
  const char *kVar = "TMP";
  auto set = [](const char *k, const char *v) { _putenv_s(k, v ? v : ""); };
#else
  const char *kVar = "TMPDIR";
  auto set = [](const char *k, const char *v) { v ? setenv(k, v, 1) : unsetenv(k); };
#endif
  const char *had = getenv(kVar);
  std::string old = had ? had : "";
  set(kVar, temp.mDir.string().c_str());
  for (long nth = 1; nth <= 4; ++nth) {
    Os_Fault_Set(Os_Fault_Write, nth);
    EXPECT_EQ(IMG_save_bitmap(h.mH, path.c_str(), 11), ImgErr_Write) << nth;
    Os_Fault_Clear();
  }
  EXPECT_EQ(IMG_save_bitmap(h.mH, path.c_str(), 11), 0);
  set(kVar, had ? old.c_str() : nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(temp.mDir));
  EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 1);
}

// A page that cannot be added, because a write fails on the way, leaves
// the file as it was: the same pages, each as it was stored. (TIFF, the
// other format that takes pages in place, is held to the same.)
TEST(Dcx, FailedAppendLeavesThePagesAsTheyWere) {
  for (int32_t type : {11, 0}) {
    TempDir d;
    std::string path = d.Path(type ? "f.dcx" : "f.tif");
    Pic p0 = Page_Pic(6), p1 = Page_Pic(7);
    Guard h0(Decode(Make_Bmp(p0))), h1(Decode(Make_Bmp(p1)));
    ASSERT_EQ(IMG_save_bitmap(h0.mH, path.c_str(), type), 0);
    int32_t failed = 0;
    for (long nth = 1; nth <= 40; ++nth) {
      Os_Fault_Set(Os_Fault_Write, nth);
      int32_t r = IMG_save_bitmap(h1.mH, path.c_str(), type);
      Os_Fault_Clear();
      if (r == 0) break;   // the fault came after the last write
      ++failed;
      EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 1) << "type " << type << ", write " << nth << " failed";
      Guard g(IMG_decompress_bitmap(path.c_str()));
      EXPECT_EQ(Compare_Rgb(g.mH, p0), "") << "type " << type << ", write " << nth << " failed";
    }
    EXPECT_GT(failed, 2) << type;
    EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 2) << type;
    Bytes file = Read_File(path);
    Guard g1(IMG_decompress_bitmap_mem(file.data(), file.size(), 1));
    EXPECT_EQ(Compare_Rgb(g1.mH, p1), "") << type;
  }
}

// A file of another kind under the name is replaced only by a whole DCX:
// a save that fails on the way leaves it as it was.
TEST(Dcx, FailedSaveOverAnotherFileLeavesIt) {
  TempDir d;
  std::string path = d.Path("g.dcx");
  Bytes old = Make_Bmp(Page_Pic(8));
  Write_File(path, old);
  Pic p = Page_Pic(9);
  Guard h(Decode(Make_Bmp(p)));
  int32_t failed = 0;
  for (long nth = 1; nth <= 40; ++nth) {
    Os_Fault_Set(Os_Fault_Write, nth);
    int32_t r = IMG_save_bitmap(h.mH, path.c_str(), 11);
    Os_Fault_Clear();
    if (r == 0) break;
    ++failed;
    EXPECT_EQ(Read_File(path), old) << "write " << nth << " failed";
  }
  EXPECT_GT(failed, 2);
  EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 1);
  Guard back(IMG_decompress_bitmap(path.c_str()));
  ASSERT_GE(back.mH, 0);
  EXPECT_EQ(Compare_Rgb(back.mH, p), "");
}

// ---- hostile input --------------------------------------------------------

class PcxHostile : public HostileLimits {};

TEST_F(PcxHostile, TruncatedAndFlippedFiles) {
  struct Fixture {
    const char *name;
    int32_t bits, type;
    bool allRefused;
  } fixtures[] = {{"pcx1", 1, 2, true},  {"pcx4", 4, 2, true},  {"pcx8", 8, 2, false},
                  {"pcx24", 24, 2, true}, {"dcx8", 8, 11, false}};
  for (const Fixture &f : fixtures) {
    Bytes file = Written(Make_Pic(9, 3, f.bits, 5), f.type);
    Hostile_Truncations(f.name, file, f.allRefused);
    if (f.bits != 8) Hostile_Flips(file);
  }
  // The flips of an 8-bit file, without most of its colour table.
  Bytes file = Written(Make_Pic(9, 3, 8, 5), 2);
  Hostile_Flips(Bytes(file.begin(), file.end() - 700));
}

}  // namespace

}  // namespace pcx_test
