// TIFF: pages laid out byte for byte as written (golden offsets of new
// and appended files), directories built field by field in both byte
// orders for the reader's rules and sample conversions, the directory
// questions, old-style JPEG strips, and damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <tuple>
#include <string>

#include "imgtype.h"
#include "hostile_util.h"
#include "imgset.h"
#include "imgtype.h"
#include "jpegdec.h"
#include "jpegenc.h"
#include "pixtest_file.h"
#include "pixtest_lzw.h"
#include "pixtest_util.h"
#include "tiff.h"

namespace tiff_test {

using namespace pixtest;

namespace {

// A TIFF built field by field: entries (sorted by tag when written), data
// areas placed after the directory, in either byte order.
struct TiffBuilder {
  ByteOrder mOrder = Byte_Little;
  struct Entry {
    uint16_t mType;
    uint32_t mCount;
    Bytes mData;   // the values, in the file's order
  };
  std::map<uint16_t, Entry> mEntries;
  Bytes mStrips;   // data put after everything else; offsets count from it

  void Put16(Bytes &b, uint32_t v) const {
    uint8_t t[2];
    Bytes_Put_U16(t, uint16_t(v), mOrder);
    b.insert(b.end(), t, t + 2);
  }
  void Put32(Bytes &b, uint32_t v) const {
    uint8_t t[4];
    Bytes_Put_U32(t, v, mOrder);
    b.insert(b.end(), t, t + 4);
  }
  void Short(uint16_t aTag, std::vector<uint32_t> aV) {
    Entry e{3, uint32_t(aV.size()), {}};
    for (uint32_t v : aV) Put16(e.mData, v);
    mEntries[aTag] = e;
  }
  void Long(uint16_t aTag, std::vector<uint32_t> aV) {
    Entry e{4, uint32_t(aV.size()), {}};
    for (uint32_t v : aV) Put32(e.mData, v);
    mEntries[aTag] = e;
  }
  void Rational(uint16_t aTag, uint32_t aNum, uint32_t aDen) {
    Entry e{5, 1, {}};
    Put32(e.mData, aNum);
    Put32(e.mData, aDen);
    mEntries[aTag] = e;
  }
  void Ascii(uint16_t aTag, const std::string &aText) {
    mEntries[aTag] = Entry{2, uint32_t(aText.size()), Bytes(aText.begin(), aText.end())};
  }
  void Undefined(uint16_t aTag, const Bytes &aData) { mEntries[aTag] = Entry{7, uint32_t(aData.size()), aData}; }
  // The file; strip, JPEG stream and JPEG table offsets (LONG) are counted from the
  // strip data's start and moved to where it lands.
  Bytes Build(uint32_t aNext = 0) const {
    Bytes f = {uint8_t(mOrder == Byte_Big ? 'M' : 'I'), uint8_t(mOrder == Byte_Big ? 'M' : 'I')};
    Put16(f, 42);
    Put32(f, 8);
    size_t n = mEntries.size(), areas = 8 + 2 + 12 * n + 4, at = areas;
    for (const auto &kv : mEntries)
      if (kv.second.mData.size() > 4) at += (kv.second.mData.size() + 1) & ~size_t(1);
    size_t strips = at;
    Put16(f, uint32_t(n));
    Bytes tail;
    for (const auto &kv : mEntries) {
      const Entry &e = kv.second;
      Put16(f, kv.first);
      Put16(f, e.mType);
      Put32(f, e.mCount);
      Bytes data = e.mData;
      bool rel = kv.first == 273 || kv.first == 324 || kv.first == 513 || (kv.first >= 519 && kv.first <= 521);
      if (rel && e.mType == 4) {
        data.clear();
        for (size_t k = 0; k + 4 <= e.mData.size(); k += 4) Put32(data, Bytes_Get_U32(e.mData.data() + k, mOrder) + uint32_t(strips));
      }
      if (data.size() <= 4) {
        data.resize(4, 0);
        f.insert(f.end(), data.begin(), data.end());
      } else {
        Put32(f, uint32_t(areas + tail.size()));
        tail.insert(tail.end(), data.begin(), data.end());
        if (tail.size() & 1) tail.push_back(0);
      }
    }
    Put32(f, aNext);
    f.insert(f.end(), tail.begin(), tail.end());
    f.insert(f.end(), mStrips.begin(), mStrips.end());
    return f;
  }
};

// A one-strip image of raw samples.
TiffBuilder Raw_Tiff(int32_t aW, int32_t aH, int32_t aSpp, int32_t aBps, int32_t aPhoto, const Bytes &aData,
                     ByteOrder aOrder = Byte_Little) {
  TiffBuilder b;
  b.mOrder = aOrder;
  b.Long(256, {uint32_t(aW)});
  b.Long(257, {uint32_t(aH)});
  b.Short(258, std::vector<uint32_t>(size_t(aSpp), uint32_t(aBps)));
  b.Short(259, {1});
  b.Short(262, {uint32_t(aPhoto)});
  b.Long(273, {0});
  b.Short(277, {uint32_t(aSpp)});
  b.Long(279, {uint32_t(aData.size())});
  b.mStrips = aData;
  return b;
}

// The first row of a decode as the handle keeps it: pixels through the
// colour table, 0xRRGGBB.
std::vector<uint32_t> Row_Colours(const Bytes &aFile, int32_t aY = 0) {
  Guard h(Decode(aFile));
  std::vector<uint32_t> v;
  if (h.mH < 0) return {uint32_t(h.mH)};
  DibHdr d = Hdl_Hdr(h.mH);
  for (int32_t x = 0; x < d.mWidth; ++x) v.push_back(Hdl_Rgb(h.mH, x, aY));
  return v;
}

TEST(TiffConversion, SamplesAsTheRulesGive) {
  struct Case {
    const char *mName;
    int32_t mW, mSpp, mBps, mPhoto;
    Bytes mRow;
    std::vector<uint32_t> mColours;
    int32_t mPredictor = 1;
    ByteOrder mOrder = Byte_Little;
  } cases[] = {
      {"rgb", 2, 3, 8, 2, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60}, {0x102030, 0x405060}},
      {"white-is-zero 1 bit", 8, 1, 1, 0, {0x0F}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0, 0, 0}},
      {"white-is-zero 4 bits", 2, 1, 4, 0, {0x0F}, {0xFFFFFF, 0x000000}},
      {"white-is-zero 2 bits", 4, 1, 2, 0, {0x1B}, {0xFFFFFF, 0xAAAAAA, 0x555555, 0x000000}},
      {"predictor", 4, 1, 8, 1, {0x10, 0x01, 0x01, 0xFF}, {0x101010, 0x111111, 0x121212, 0x111111}, 2},
      {"predictor white-is-zero", 4, 1, 8, 0, {0x10, 0x01, 0x01, 0xFF}, {0xEFEFEF, 0xEEEEEE, 0xEDEDED, 0xEEEEEE}, 2},
      {"cmyk", 3, 4, 8, 5, {0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF}, {0xFFFFFF, 0x00FFFF, 0x000000}},
      {"lab", 3, 3, 8, 8, {255, 0, 0, 0, 0, 0, 128, 0, 0}, {0xFFFEFF, 0x090909, 0x646464}},
      {"16-bit grey, big-endian", 2, 1, 16, 1, {0x12, 0x34, 0xAB, 0xCD}, {0x121212, 0xABABAB}, 1, Byte_Big},
      {"16-bit grey, little-endian", 2, 1, 16, 1, {0x34, 0x12, 0xCD, 0xAB}, {0x121212, 0xABABAB}},
      {"grey and alpha", 2, 2, 8, 1, {0x40, 0xFF, 0x80, 0x00}, {0x404040, 0x808080}},
      {"rgba", 1, 4, 8, 2, {0x11, 0x22, 0x33, 0x44}, {0x112233}},
      {"16-bit rgb", 1, 3, 16, 2, {0, 0x11, 0, 0x22, 0, 0x33}, {0x112233}},
  };
  for (const Case &c : cases) {
    TiffBuilder b = Raw_Tiff(c.mW, 1, c.mSpp, c.mBps, c.mPhoto, c.mRow, c.mOrder);
    if (c.mPredictor == 2) b.Short(317, {2});
    EXPECT_EQ(Row_Colours(b.Build()), c.mColours) << c.mName;
  }
}

TEST(TiffConversion, YCbCrAndColourMaps) {
  TiffBuilder y = Raw_Tiff(2, 1, 3, 8, 6, {0x80, 0x80, 0x80, 0x80});
  y.Short(530, {2, 1});
  EXPECT_EQ(Row_Colours(y.Build()), (std::vector<uint32_t>{0x808080, 0x808080}));
  // ColorMap values: 255 stays, 65280 and 256 are taken by their high byte.
  TiffBuilder m = Raw_Tiff(3, 1, 1, 1, 3, {0x40});
  m.Short(320, {255, 65280, 256, 0, 0, 0});
  EXPECT_EQ(Row_Colours(m.Build()), (std::vector<uint32_t>{0xFF0100, 0xFF0000, 0xFF0100}));
  // A GrayResponseCurve in place of the colours: 255 x 0.1^(value / 2).
  m.Short(291, {0, 2});
  EXPECT_EQ(Row_Colours(m.Build()), (std::vector<uint32_t>{0xFFFFFF, 0x191919, 0xFFFFFF}));
}

// Horizontal differencing never reaches past the row: samples below 8 bits
// are differenced byte by byte, 2 x 1 YCbCr blocks within their row, and
// CCITT rows (even in tiles) not at all.
TEST(TiffConversion, PredictorStaysInsideTheRow) {
  struct Case {
    const char *mName;
    int32_t mBps;
    std::vector<std::pair<int32_t, uint32_t>> mWant;   // pixel x, colour
  } cases[] = {
      // 125 bytes 01 become 01 02 .. 7D: the last byte 7D is 01111101.
      {"1 bit", 1, {{0, 0}, {7, 0xFFFFFF}, {992, 0}, {993, 0xFFFFFF}, {998, 0}, {999, 0xFFFFFF}}},
      // 500 bytes 01 become 01 02 .. F4: pixels 0 1, then F 4 at the end.
      {"4 bits", 4, {{0, 0}, {1, 0x111111}, {998, 0xFFFFFF}, {999, 0x444444}}},
  };
  for (const Case &c : cases) {
    TiffBuilder b = Raw_Tiff(1000, 1, 1, c.mBps, 1, Bytes(size_t(1000 * c.mBps / 8), 0x01));
    b.Short(317, {2});
    std::vector<uint32_t> got = Row_Colours(b.Build());
    ASSERT_EQ(got.size(), 1000u) << c.mName;
    for (auto [x, colour] : c.mWant) EXPECT_EQ(got[size_t(x)], colour) << c.mName << " pixel " << x;
  }
  // YCbCr in 2 x 1 blocks: a row of 500 blocks is 2000 bytes, not 3000.
  TiffBuilder y = Raw_Tiff(1000, 2, 3, 8, 6, Bytes(4000, 0x80));
  y.Short(530, {2, 1});
  y.Short(317, {2});
  EXPECT_EQ(Row_Colours(y.Build(), 1).size(), 1000u);
  // A Group 4 tile with a Predictor field decodes as it would without.
  Pic p = Make_Pic(1008, 6, 1, 9);
  Guard src(Decode(Make_Bmp(p)));
  ASSERT_GE(src.mH, 0);
  Bytes g4 = Save_Mem(src.mH, 52);
  ASSERT_FALSE(g4.empty());
  TiffBuilder t = Raw_Tiff(1008, 6, 1, 1, 0, {});
  t.mEntries.erase(273);
  t.mEntries.erase(279);
  t.Short(259, {4});
  t.Long(322, {1008});
  t.Long(323, {6});
  t.Long(324, {0});
  t.Long(325, {uint32_t(g4.size())});
  t.Short(317, {2});
  t.mStrips = g4;
  Guard h(Decode(t.Build()));
  ASSERT_GE(h.mH, 0);
  for (int32_t yy = 0; yy < 6; ++yy)
    for (int32_t x = 0; x < 1008; ++x) ASSERT_EQ(Hdl_Rgb(h.mH, x, yy), Pic_Rgb(p, x, yy)) << x << "," << yy;
}

TEST(TiffReader, DirectoryRules) {
  Bytes grey(100 * 4);
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = uint8_t(i);
  // 100 rows in strips of 8: 13 strips, the last of 4 rows.
  TiffBuilder s = Raw_Tiff(4, 100, 1, 8, 1, grey);
  std::vector<uint32_t> offs, counts;
  for (uint32_t k = 0; k < 13; ++k) offs.push_back(k * 32), counts.push_back(k < 12 ? 32 : 16);
  s.Long(273, offs);
  s.Long(279, counts);
  s.Long(278, {8});
  Guard h(Decode(s.Build()));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Pixel(h.mH, 3, 99), 0x8Fu);
  EXPECT_EQ(Hdl_Pixel(h.mH, 0, 96), 0x80u);
  // The strip table lacking a strip the rows need: refused.
  TiffBuilder short12 = s;
  offs.pop_back();
  short12.Long(273, offs);
  EXPECT_EQ(Decode(short12.Build()), ImgErr_Read);
  // A single strip without RowsPerStrip, or with one below the height
  // (0 among them): the one strip holds every row.
  EXPECT_EQ(Row_Colours(Raw_Tiff(4, 100, 1, 8, 1, grey).Build(), 99)[3], 0x8F8F8Fu);
  for (uint32_t rps : {0u, 1u, 8u, 99u}) {
    TiffBuilder one = Raw_Tiff(4, 100, 1, 8, 1, grey);
    one.Long(278, {rps});
    EXPECT_EQ(Row_Colours(one.Build(), 99), (std::vector<uint32_t>{0x8C8C8C, 0x8D8D8D, 0x8E8E8E, 0x8F8F8F})) << rps;
  }
  // ResolutionUnit 3 (centimetres): 100 per cm is 254 dpi.
  TiffBuilder r = Raw_Tiff(4, 1, 1, 8, 1, Bytes(4, 0));
  r.Rational(282, 100, 1);
  r.Rational(283, 200, 2);
  r.Short(296, {3});
  Guard rh(Decode(r.Build()));
  ASSERT_GE(rh.mH, 0);
  EXPECT_EQ(Hdl_Hdr(rh.mH).mXRes, 254);
  EXPECT_EQ(Hdl_Hdr(rh.mH).mYRes, 254);
}

TEST(TiffReader, ShortStripTableOfABigEndianFile) {
  // StripOffsets of type SHORT, count 2, in the entry itself.
  TiffBuilder b = Raw_Tiff(2, 2, 1, 8, 1, {}, Byte_Big);
  b.Short(278, {1});
  b.Long(279, {2, 2});
  Bytes f = b.Build();
  size_t at = f.size();
  f.insert(f.end(), {0x10, 0x20, 0x30, 0x40});
  b.Short(273, {uint32_t(at + 2), uint32_t(at)});   // strip 1 first in the file
  f = b.Build();
  f.insert(f.end(), {0x10, 0x20, 0x30, 0x40});
  EXPECT_EQ(Row_Colours(f, 0), (std::vector<uint32_t>{0x303030, 0x404040}));
  EXPECT_EQ(Row_Colours(f, 1), (std::vector<uint32_t>{0x101010, 0x202020}));
}

TEST(TiffReader, DepthsOfTheHeader) {
  struct Case {
    int32_t mSpp, mBps, mBits;
  } cases[] = {{1, 16, 8}, {1, 2, 4}, {4, 8, 24}, {1, 1, 1}, {3, 16, 24}, {1, 4, 4}};
  for (const Case &c : cases) {
    Guard h(Decode(Raw_Tiff(4, 2, c.mSpp, c.mBps, c.mSpp >= 3 ? 2 : 1, Bytes(64, 0)).Build()));
    ASSERT_GE(h.mH, 0) << c.mSpp << "x" << c.mBps;
    EXPECT_EQ(Hdl_Hdr(h.mH).mBits, c.mBits) << c.mSpp << "x" << c.mBps;
  }
  // Layouts no rule converts.
  for (auto [spp, bps, photo] : {std::tuple{1, 12, 1}, {6, 8, 2}, {3, 2, 2}, {1, 8, 4}})
    EXPECT_EQ(Decode(Raw_Tiff(4, 2, spp, bps, photo, Bytes(64, 0)).Build()), ImgErr_Read) << spp << " " << bps;
}

TEST(TiffReader, CompressionsNotDecoded) {
  struct Ctx {
    int mHdrs = 0;
  };
  auto hdr = [](const uint8_t *, void *aCtx) {
    ++static_cast<Ctx *>(aCtx)->mHdrs;
    return 0;
  };
  auto row = [](const uint8_t *, void *, int32_t, int32_t) { return 0; };
  for (auto [comp, hdrs] : {std::pair{32946, 1}, {8, 1}, {34712, 1}, {32010, 0}, {32008, 0}}) {
    TiffBuilder b = Raw_Tiff(4, 2, 1, 8, 1, Bytes(8, 0));
    b.Short(259, {uint32_t(comp)});
    Bytes f = b.Build();
    Ctx c;
    EXPECT_EQ(IMGLOW_decompress_bitmap_mem(f.data(), f.size(), 0, row, &c, hdr), ImgErr_Compression) << comp;
    EXPECT_EQ(c.mHdrs, hdrs) << comp;
  }
}

TEST(TiffReader, TilesAreAssembled) {
  // A 20 x 10 grey image in four 16 x 16 tiles (2 across, 1 down): every
  // pixel from its tile, the parts of the tiles outside the image dropped.
  TiffBuilder b = Raw_Tiff(20, 10, 1, 8, 1, {});
  b.mEntries.erase(273);
  b.mEntries.erase(279);
  b.Long(322, {16});
  b.Long(323, {16});
  Bytes tiles(2 * 256);
  for (int t = 0; t < 2; ++t)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) tiles[size_t(t * 256 + y * 16 + x)] = uint8_t((t * 16 + x) + y * 10);
  b.Long(324, {0, 256});
  b.Long(325, {256, 256});
  b.mStrips = tiles;
  Guard h(Decode(b.Build()));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Hdr(h.mH).mWidth, 20);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(Hdl_Pixel(h.mH, x, y), uint32_t(x + y * 10)) << x << "," << y;
}

TEST(TiffDirectory, QuestionsOfTheFirstPage) {
  TempDir dir;
  TiffBuilder b = Raw_Tiff(4, 1, 1, 8, 1, Bytes(4, 0));
  b.Short(274, {6});
  b.Ascii(305, "abc");
  b.Ascii(315, "A longer artist name");
  b.Short(530, {2, 1});
  std::string path = dir.Path("q.tif");
  Write_File(path, b.Build());
  EXPECT_EQ(IMGLOW_get_image_orientation(path.c_str()), 90);
  char text[64] = {};
  uint32_t v = 0;
  EXPECT_EQ(IMGLOW_get_tiff_tag(305, 64, &v, path.c_str(), text), 1);
  EXPECT_EQ(std::string(text), "abc");
  EXPECT_EQ(IMGLOW_get_tiff_tag(315, 6, &v, path.c_str(), text), 1);
  EXPECT_EQ(std::string(text, 6), "A long");
  EXPECT_EQ(IMGLOW_get_tiff_tag(256, 0, &v, path.c_str(), nullptr), 0);
  EXPECT_EQ(v, 4u);
  EXPECT_EQ(IMGLOW_get_tiff_tag(530, 0, &v, path.c_str(), nullptr), 0);
  EXPECT_EQ(v, 0x00010002u);
  EXPECT_EQ(IMGLOW_get_tiff_tag(700, 0, &v, path.c_str(), nullptr), ImgErr_No_Tag);
  // The file type of the compression; T4Options bit 0 makes 3 into 17.
  struct Case {
    uint32_t mComp, mT4;
    int32_t mType;
  } types[] = {{1, 0, 0}, {3, 0, 8}, {3, 1, 17}, {2, 1, 7}, {4, 0, 10}, {32773, 0, 16}, {7, 0, ImgErr_Type}};
  for (const Case &c : types) {
    TiffBuilder t = Raw_Tiff(4, 1, 1, 1, 0, Bytes(4, 0));
    t.Short(259, {c.mComp});
    if (c.mT4) t.Long(292, {c.mT4});
    Bytes f = t.Build();
    EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), c.mType) << c.mComp;
  }
}

TEST(TiffDirectory, PageChains) {
  TiffBuilder b = Raw_Tiff(4, 1, 1, 8, 1, Bytes(4, 7));
  // A chain that comes back to its first directory: one page.
  Bytes loop = b.Build(8);
  TempDir dir;
  Write_File(dir.Path("loop.tif"), loop);
  EXPECT_EQ(IMGLOW_get_pages(dir.Path("loop.tif").c_str()), 1);
  EXPECT_EQ(IMG_decompress_bitmap_mem(loop.data(), loop.size(), 1), ImgErr_No_Page);
  // A second directory of 4 entries ends the chain.
  Bytes two = b.Build();
  uint32_t next = uint32_t(two.size());
  Bytes_Put_U32(two.data() + 8 + 2 + 12 * b.mEntries.size(), next, Byte_Little);
  Bytes small = {4, 0};
  for (int k = 0; k < 4 * 12 + 4; ++k) small.push_back(0);
  two.insert(two.end(), small.begin(), small.end());
  Write_File(dir.Path("two.tif"), two);
  EXPECT_EQ(IMGLOW_get_pages(dir.Path("two.tif").c_str()), 1);
  EXPECT_EQ(IMG_decompress_bitmap_mem(two.data(), two.size(), 1), ImgErr_No_Page);
  // A chain pointing past the end.
  Bytes past = b.Build(0x7FFFFFF0);
  EXPECT_EQ(IMG_decompress_bitmap_mem(past.data(), past.size(), 1), ImgErr_No_Page);
}

TEST(TiffReader, StripsOutsideTheFileAndHugeCounts) {
  Bytes data(16, 0x33);
  struct Case {
    const char *mName;
    std::function<void(TiffBuilder &)> mSpoil;
  } cases[] = {
      {"offset past the end", [](TiffBuilder &b) { b.Long(273, {0x100000}); }},
      {"count past the end, data short", [](TiffBuilder &b) { b.Long(279, {0xFFFFFFF0u}); b.mStrips.resize(10); }},
      {"huge table count", [](TiffBuilder &b) { b.mEntries[273].mCount = 0xFFFFFFFFu; }},
      {"table offset past the end", [](TiffBuilder &b) { b.Long(273, {1, 2, 3, 4}); b.Short(278, {1}); b.mEntries[273].mData[0] = 0x7F; }},
      {"rows per strip 0", [](TiffBuilder &b) { b.Long(273, {0, 4, 8, 12}); b.Long(278, {0}); }},
      {"huge width", [](TiffBuilder &b) { b.Long(256, {0x7FFFFFFF}); }},
      {"huge tiles", [](TiffBuilder &b) { b.Long(322, {0x40000000}); b.Long(323, {0x40000000}); b.Long(324, {0}); }},
      {"colour map short", [](TiffBuilder &b) { b.Short(262, {3}); b.Short(320, {1, 2, 3}); }},
  };
  for (const Case &c : cases) {
    TiffBuilder b = Raw_Tiff(4, 4, 1, 8, 1, data);
    c.mSpoil(b);
    int32_t r = Decode_Clean(b.Build(), Damaged_Codes());
    EXPECT_LT(r, 0) << c.mName;
  }
}

// Old-style JPEG strips: a JPEG stream of our encoder taken apart into its
// tables (in tags) and its entropy-coded data (the strips), one stream a
// strip, decodes to what the streams decode to.
struct JpgParts {
  Bytes mQ[3], mDc[3], mAc[3], mData;
  int32_t mH = 1, mV = 1, mComps = 0;
};
JpgParts Jpg_Split(const Bytes &aJpg) {
  JpgParts p;
  size_t i = 2;
  while (i + 4 <= aJpg.size()) {
    uint16_t m = uint16_t(aJpg[i] << 8 | aJpg[i + 1]);
    size_t len = size_t(aJpg[i + 2] << 8 | aJpg[i + 3]);
    const uint8_t *s = aJpg.data() + i + 4;
    if (m == 0xFFDB)
      for (size_t k = 0; k + 65 <= len - 2; k += 65) p.mQ[s[k] & 3].assign(s + k + 1, s + k + 65);
    if (m == 0xFFC4)
      for (size_t k = 0; k < len - 2;) {
        size_t n = 0;
        for (int c = 0; c < 16; ++c) n += s[k + 1 + size_t(c)];
        Bytes t(s + k + 1, s + k + 17 + n);
        (s[k] >> 4 ? p.mAc : p.mDc)[s[k] & 3] = t;
        k += 17 + n;
      }
    if (m == 0xFFC0) {
      p.mComps = s[5];
      p.mH = s[7] >> 4;
      p.mV = s[7] & 15;
    }
    if (m == 0xFFDA) {
      size_t start = i + 2 + len;
      p.mData.assign(aJpg.begin() + long(start), aJpg.end() - 2);
      break;
    }
    i += 2 + len;
  }
  return p;
}

TEST(TiffJpeg, OldStyleStripsWithTablesInTags) {
  for (int32_t bits : {8, 24}) {
    Pic full = Make_Pic(40, 40, bits, 3);
    if (bits == 8)
      for (uint32_t i = 0; i < 256; ++i) full.mTable[i] = i * 0x010101u;
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 40; ++x)
        full.At(x, y) = bits == 8 ? uint32_t(x * 5 + y) : uint32_t(x * 5) << 16 | uint32_t(y * 6) << 8 | 0x40;
    // Three strips of 16, 16 and 8 rows, each its own stream.
    std::vector<JpgParts> parts;
    std::vector<Pic> strips;
    for (int32_t s = 0; s < 3; ++s) {
      Pic p = full;
      p.mH = s < 2 ? 16 : 8;
      p.mPix.assign(full.mPix.begin() + s * 16 * 40, full.mPix.begin() + (s * 16 + p.mH) * 40);
      strips.push_back(p);
      Guard h(Decode(Make_Bmp(p)));
      parts.push_back(Jpg_Split(Save_Mem(h.mH, 13)));
    }
    const JpgParts &t = parts[0];
    int32_t spp = t.mComps;
    ASSERT_EQ(spp, bits == 8 ? 1 : 3);
    TiffBuilder b;
    b.Long(256, {40});
    b.Long(257, {40});
    b.Short(258, std::vector<uint32_t>(size_t(spp), 8));
    b.Short(259, {6});
    b.Short(262, {spp == 3 ? 6u : 1u});
    b.Short(277, {uint32_t(spp)});
    b.Long(278, {16});
    if (spp == 3) b.Short(530, {uint32_t(t.mH), uint32_t(t.mV)});
    std::vector<uint32_t> offs, counts;
    Bytes all;
    for (const JpgParts &p : parts) {
      offs.push_back(uint32_t(all.size()));
      counts.push_back(uint32_t(p.mData.size()));
      all.insert(all.end(), p.mData.begin(), p.mData.end());
    }
    // The tables after the strips; tag arrays of offsets to them.
    std::vector<uint32_t> q, dc, ac;
    for (int32_t k = 0; k < spp; ++k) {
      q.push_back(uint32_t(all.size()));
      all.insert(all.end(), t.mQ[k ? 1 : 0].begin(), t.mQ[k ? 1 : 0].end());
      dc.push_back(uint32_t(all.size()));
      all.insert(all.end(), t.mDc[k ? 1 : 0].begin(), t.mDc[k ? 1 : 0].end());
      ac.push_back(uint32_t(all.size()));
      all.insert(all.end(), t.mAc[k ? 1 : 0].begin(), t.mAc[k ? 1 : 0].end());
    }
    b.Long(273, offs);
    b.Long(279, counts);
    b.Long(519, q);
    b.Long(520, dc);
    b.Long(521, ac);
    b.mStrips = all;
    Bytes f = b.Build();
    Guard h(Decode(f));
    ASSERT_GE(h.mH, 0) << bits;
    for (int32_t s = 0; s < 3; ++s) {
      Guard sh(Decode(Save_Mem(Guard(Decode(Make_Bmp(strips[size_t(s)]))).mH, 13)));
      for (int32_t y = 0; y < strips[size_t(s)].mH; ++y)
        for (int32_t x = 0; x < 40; ++x)
          ASSERT_EQ(Hdl_Rgb(h.mH, x, s * 16 + y), Hdl_Rgb(sh.mH, x, y)) << bits << " " << x << "," << s * 16 + y;
    }
    // Other sample counts and subsampling factors are refused.
    TiffBuilder four = b;
    four.Short(277, {4});
    four.Short(258, {8, 8, 8, 8});
    EXPECT_EQ(Decode(four.Build()), ImgErr_Read);
    if (spp == 3) {
      TiffBuilder three = b;
      three.Short(530, {3, 1});
      EXPECT_EQ(Decode(three.Build()), ImgErr_Read);
    }
  }
}

// An old-style page whose JPEGInterchangeFormat stream stands in its
// first strip: a pointer that does not reach a start of image (into the
// directory, past the end) is taken from the first strip instead.
// Subsampling 0 in the tag stands for 1 x 1, as an absent tag does: one
// 8 x 8 block a component, each with DC 0 and an end of block (the
// standard tables: DC 0 is "00"; the end of block is "1010" for
// luminance and "00" for chroma), is mid grey either way.
TEST(TiffJpeg, OldStyleSubsamplingZeroIsOneByOne) {
  Pic src = Make_Pic(16, 8, 24, 2);
  JpgParts t = Jpg_Split(Save_Mem(Guard(Decode(Make_Bmp(src))).mH, 13));
  const Bytes data = {0x28, 0x03};   // 00 1010 | 00 00 | 00 00, padded with 1 bits
  for (int32_t tag : {-1, 0, 1}) {
    TiffBuilder b;
    b.Long(256, {8});
    b.Long(257, {8});
    b.Short(258, {8, 8, 8});
    b.Short(259, {6});
    b.Short(262, {6});
    b.Short(277, {3});
    b.Long(278, {8});
    if (tag >= 0) b.Short(530, {uint32_t(tag), uint32_t(tag)});
    Bytes all = data;
    std::vector<uint32_t> q, dc, ac;
    for (int32_t k = 0; k < 3; ++k) {
      q.push_back(uint32_t(all.size()));
      all.insert(all.end(), t.mQ[k ? 1 : 0].begin(), t.mQ[k ? 1 : 0].end());
      dc.push_back(uint32_t(all.size()));
      all.insert(all.end(), t.mDc[k ? 1 : 0].begin(), t.mDc[k ? 1 : 0].end());
      ac.push_back(uint32_t(all.size()));
      all.insert(all.end(), t.mAc[k ? 1 : 0].begin(), t.mAc[k ? 1 : 0].end());
    }
    b.Long(273, {0});
    b.Long(279, {uint32_t(data.size())});
    b.Long(519, q);
    b.Long(520, dc);
    b.Long(521, ac);
    b.mStrips = all;
    Guard h(Decode(b.Build()));
    ASSERT_GE(h.mH, 0) << tag;
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 8; ++x) ASSERT_EQ(Hdl_Rgb(h.mH, x, y), 0x808080u) << tag << " " << x << "," << y;
  }
}

TEST(TiffJpeg, InterchangePointerRetriedFromTheFirstStrip) {
  Pic p = Make_Pic(24, 20, 24, 3);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 24; ++x) p.At(x, y) = uint32_t(x * 9) << 16 | uint32_t(y * 11) << 8 | 0x30;
  Bytes jpg = Save_Mem(Guard(Decode(Make_Bmp(p))).mH, 13);
  Guard want(Decode(jpg));
  ASSERT_GE(want.mH, 0);
  const uint32_t kFarOff = 0x7FFFFFF0u;
  struct Case {
    const char *mWhat;
    bool mStripIsStream;
    uint32_t mPointer;   // from the strip data's start; kFarOff: past the file's end
    bool mReads;
  } cases[] = {
      {"pointer at the stream", true, 0, true},
      {"pointer into the stream", true, 20, true},
      {"pointer past the end", true, kFarOff, true},
      {"pointer and strip both wrong", false, 4, false},
  };
  for (const Case &c : cases) {
    TiffBuilder b;
    b.Long(256, {24});
    b.Long(257, {20});
    b.Short(258, {8, 8, 8});
    b.Short(259, {6});
    b.Short(262, {6});
    b.Short(277, {3});
    b.Long(278, {20});
    Bytes data = c.mStripIsStream ? jpg : Bytes(jpg.begin() + 2, jpg.end());
    b.Long(273, {0});
    b.Long(279, {uint32_t(data.size())});
    b.Long(513, {c.mPointer});
    b.Long(514, {uint32_t(jpg.size())});
    b.mStrips = data;
    Bytes f = b.Build();
    if (c.mPointer == kFarOff) {
      // The builder moved it by the strips' start; put it back past the end.
      for (size_t k = 10; k < 10 + 12 * size_t(Bytes_Get_U16(f.data() + 8, Byte_Little)); k += 12)
        if (Bytes_Get_U16(f.data() + k, Byte_Little) == 513) Bytes_Put_U32(f.data() + k + 8, kFarOff, Byte_Little);
    }
    Guard h(Decode(f));
    if (!c.mReads) {
      EXPECT_LT(h.mH, 0) << c.mWhat;
      continue;
    }
    ASSERT_GE(h.mH, 0) << c.mWhat;
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < 24; ++x) ASSERT_EQ(Hdl_Rgb(h.mH, x, y), Hdl_Rgb(want.mH, x, y)) << c.mWhat << " " << x << "," << y;
  }
}

}  // namespace

namespace {

// The entries of a little-endian page's IFD at aIfd, by tag: (type,
// count, value field).
struct IfdEntry {
  uint16_t mType = 0;
  uint32_t mCount = 0, mValue = 0;
};
std::map<uint16_t, IfdEntry> Ifd_Of(const Bytes &aF, uint32_t aIfd, uint32_t *aNext = nullptr) {
  std::map<uint16_t, IfdEntry> m;
  ByteRdr r(aF.data(), aF.size());
  r.Seek(aIfd);
  for (uint16_t n = r.Get_U16(); n > 0 && !r.Failed(); --n) {
    uint16_t tag = r.Get_U16();
    IfdEntry e;
    e.mType = r.Get_U16();
    e.mCount = r.Get_U32();
    e.mValue = r.Get_U32();
    if (e.mType == 3 && e.mCount == 1) e.mValue &= 0xFFFF;
    m[tag] = e;
  }
  if (aNext) *aNext = r.Get_U32();
  return m;
}

Bytes Save_Pic(const Pic &aP, int32_t aType, int32_t aXDpi = 0, int32_t aYDpi = 0) {
  BmpOpts o;
  o.mXRes = aXDpi * 10000 / 254;
  o.mYRes = aYDpi * 10000 / 254;
  Guard h(Decode(Make_Bmp(aP, o)));
  int32_t err = 0;
  Bytes f = Save_Mem(h.mH, aType, &err);
  EXPECT_EQ(err, 0) << aType;
  return f;
}

uint32_t U32_At(const Bytes &aF, uint32_t aAt) { return aAt + 4 <= aF.size() ? Bytes_Get_U32(aF.data() + aAt, Byte_Little) : 0; }

TEST(TiffWriter, LayoutsOfNewFiles) {
  struct Case {
    int32_t mBits;
    uint32_t mEntries, mStrip, mAreas;   // mAreas: BitsPerSample or ColorMap, 0 for none
  } cases[] = {{1, 18, 486, 0}, {24, 18, 492, 246}, {8, 19, 2034, 258}};
  IMGLOW_set_bitmap_name("Image written by the pixvane imaging library", "11-24-1992");
  for (const Case &c : cases) {
    Pic p = Make_Pic(9, 5, c.mBits, 4);
    Bytes f = Save_Pic(p, 0);
    ASSERT_GT(f.size(), c.mStrip);
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 8), (Bytes{'I', 'I', 42, 0, 8, 0, 0, 0}));
    uint32_t next = 1;
    auto ifd = Ifd_Of(f, 8, &next);
    EXPECT_EQ(ifd.size(), c.mEntries) << c.mBits;
    EXPECT_EQ(next, 0u);
    EXPECT_EQ(ifd[273].mValue, c.mStrip) << c.mBits;
    EXPECT_EQ(ifd[279].mValue, uint32_t(5 * ((9 * c.mBits + 7) / 8)));
    EXPECT_EQ(f.size(), c.mStrip + ifd[279].mValue);
    uint32_t res = 8 + 12 * c.mEntries + 6;
    EXPECT_EQ(ifd[282].mValue, res);
    EXPECT_EQ((std::vector<uint32_t>{U32_At(f, res), U32_At(f, res + 4), U32_At(f, res + 8), U32_At(f, res + 12)}),
              (std::vector<uint32_t>{640, 9, 480, 7}));
    uint32_t e = c.mBits == 24 ? 6 : c.mBits == 8 ? 1536 : 0;
    EXPECT_EQ(ifd[306].mValue, res + 16 + e);
    EXPECT_EQ(std::string(f.begin() + res + 16 + e, f.begin() + res + 16 + e + 10), "11-24-1992");
    EXPECT_EQ(ifd[315].mValue, res + 56 + e);
    if (c.mBits == 24) {
      EXPECT_EQ(ifd[258].mValue, c.mAreas);
    }
    if (c.mBits == 8) {
      EXPECT_EQ(ifd[320].mValue, c.mAreas);
      EXPECT_EQ(ifd[262].mValue, 3u);
      // Reds first, each scaled to the whole 16-bit range.
      EXPECT_EQ(Bytes_Get_U16(f.data() + c.mAreas + 2, Byte_Little), uint16_t(((p.mTable[1] >> 16) & 255) * 257));
    }
  }
}

TEST(TiffWriter, ResolutionsPhotometricAndGreyTables) {
  Pic bw = Make_Pic(16, 4, 1, 5);
  bw.mTable = {0, 0xFFFFFF};
  auto rational = [](const Bytes &f, uint16_t tag) {
    auto ifd = Ifd_Of(f, 8);
    return std::pair<uint32_t, uint32_t>(U32_At(f, ifd[tag].mValue), U32_At(f, ifd[tag].mValue + 4));
  };
  EXPECT_EQ(rational(Save_Pic(bw, 8), 282), (std::pair<uint32_t, uint32_t>(200, 1)));
  EXPECT_EQ(rational(Save_Pic(bw, 8), 283), (std::pair<uint32_t, uint32_t>(200, 1)));
  EXPECT_EQ(rational(Save_Pic(bw, 0), 283), (std::pair<uint32_t, uint32_t>(480, 7)));
  EXPECT_EQ(rational(Save_Pic(bw, 8, 300, 0), 282), (std::pair<uint32_t, uint32_t>(640, 9)));
  EXPECT_EQ(rational(Save_Pic(bw, 8, 300, 150), 283), (std::pair<uint32_t, uint32_t>(150, 1)));
  EXPECT_EQ(Ifd_Of(Save_Pic(bw, 8), 8)[292].mValue, 4u);
  EXPECT_EQ(Ifd_Of(Save_Pic(bw, 8), 8)[266].mValue, 2u);
  EXPECT_EQ(Ifd_Of(Save_Pic(bw, 51), 8)[266].mValue, 1u);
  EXPECT_EQ(Ifd_Of(Save_Pic(bw, 10), 8)[262].mValue, 0u);
  EXPECT_EQ(Ifd_Of(Save_Pic(bw, 0), 8)[262].mValue, 1u);
  // A table is grey only when entry i is level i (17 i at 4 bits).
  Pic g4 = Make_Pic(6, 2, 4, 6);
  for (uint32_t i = 0; i < 16; ++i) g4.mTable[i] = i * 17 * 0x010101u;
  auto ifd = Ifd_Of(Save_Pic(g4, 0), 8);
  EXPECT_EQ(ifd.size(), 18u);
  EXPECT_EQ(ifd[262].mValue, 1u);
  EXPECT_EQ(ifd[258].mValue, 4u);
  g4.mTable[5] += 0x010101;
  ifd = Ifd_Of(Save_Pic(g4, 0), 8);
  EXPECT_EQ(ifd.size(), 19u);
  EXPECT_EQ(ifd[262].mValue, 3u);
  EXPECT_EQ(ifd[320].mCount, 48u);
  Pic g8 = Make_Pic(6, 2, 8, 7);
  for (uint32_t i = 0; i < 256; ++i) g8.mTable[i] = i * 0x010101u;
  EXPECT_EQ(Ifd_Of(Save_Pic(g8, 0), 8)[262].mValue, 1u);
  g8.mTable[0] = 200 * 0x010101u;   // grey, yet not its index
  EXPECT_EQ(Ifd_Of(Save_Pic(g8, 0), 8)[262].mValue, 3u);
  // Written grey or colour, the pixels read back.
  for (const Pic &p : {g4, g8}) {
    Guard h(Decode(Save_Pic(p, 0)));
    ASSERT_GE(h.mH, 0);
    EXPECT_EQ(Compare_Rgb(h.mH, p), "");
  }
}

// 32-bit rows straight to the writer.
int32_t Row_32(void *, uint8_t *aBuf, int32_t, int32_t aBytes) {
  for (int32_t i = 0; i < aBytes; ++i) aBuf[i] = uint8_t(i % 4 + 1);
  return 0;
}

TEST(TiffWriter, FourSamplePixels) {
  for (uint32_t comp : {200u, 0u}) {
    uint8_t hdr[Dib_Hdr_Block] = {};
    DibHdr d;
    d.mWidth = 2;
    d.mHeight = 1;
    d.mBits = 32;
    d.mCompression = comp;
    DibHdr_Write(d, hdr);
    Bytes out(4096);
    int32_t n = IMGLOW_save_bitmap_mem(out.data(), out.size(), hdr, 0, Row_32, nullptr);
    ASSERT_GT(n, 0);
    out.resize(size_t(n));
    auto ifd = Ifd_Of(out, 8);
    EXPECT_EQ(ifd[262].mValue, comp ? 2u : 5u);
    EXPECT_EQ(ifd[277].mValue, 4u);
    Bytes strip(out.begin() + ifd[273].mValue, out.end());
    EXPECT_EQ(strip, comp ? (Bytes{3, 2, 1, 4, 3, 2, 1, 4}) : (Bytes{1, 2, 3, 4, 1, 2, 3, 4}));
  }
}

// A JPEG page's IFD describes the stream the encoder writes: an all-grey
// 8-bit table, its levels in any order, gives one grey sample and no colour
// map; a table with colour gives three samples. Each page reads back.
TEST(TiffWriter, JpegPagesDescribeTheirStream) {
  struct Case {
    const char *mWhat;
    std::function<uint32_t(uint32_t)> mEntry;
    uint32_t mSpp, mPhotometric;
    std::function<uint32_t(int32_t, int32_t)> mSmooth;   // indices whose colours change slowly
  } cases[] = {
      {"grey ramp", [](uint32_t i) { return i * 0x010101u; }, 1, 1, [](int32_t x, int32_t y) { return uint32_t(x * 4 + y); }},
      {"reversed grey", [](uint32_t i) { return (255 - i) * 0x010101u; }, 1, 1,
       [](int32_t x, int32_t y) { return uint32_t(x * 4 + y); }},
      {"sixteen greys", [](uint32_t i) { return (i % 16) * 17 * 0x010101u; }, 1, 1,
       [](int32_t x, int32_t) { return uint32_t(x * 16 / 40); }},
      {"one colour entry", [](uint32_t i) { return i == 7 ? 0xFF0000u : i * 0x010101u; }, 3, 2,
       [](int32_t x, int32_t y) { return uint32_t(x * 4 + y); }},
  };
  for (const Case &c : cases) {
    Pic p = Make_Pic(40, 24, 8, 5);
    for (uint32_t i = 0; i < 256; ++i) p.mTable[i] = c.mEntry(i);
    for (int32_t y = 0; y < p.mH; ++y)
      for (int32_t x = 0; x < p.mW; ++x) p.At(x, y) = c.mSmooth(x, y);
    Bytes f = Save_Pic(p, 40);
    auto ifd = Ifd_Of(f, 8);
    EXPECT_EQ(ifd[277].mValue, c.mSpp) << c.mWhat;
    EXPECT_EQ(ifd[262].mValue, c.mPhotometric) << c.mWhat;
    EXPECT_EQ(ifd.count(320), 0u) << c.mWhat;
    EXPECT_EQ(ifd[513].mValue, ifd[273].mValue) << c.mWhat;
    Guard h(Decode(f));
    ASSERT_GE(h.mH, 0) << c.mWhat;
    double sum = 0;
    for (int32_t y = 0; y < p.mH; ++y)
      for (int32_t x = 0; x < p.mW; ++x)
        for (int k = 0; k < 24; k += 8)
          sum += std::abs(int((Hdl_Rgb(h.mH, x, y) >> k) & 255) - int((Pic_Rgb(p, x, y) >> k) & 255));
    EXPECT_LT(sum / (3.0 * p.mW * p.mH), 4.0) << c.mWhat;
  }
  // Four-sample pixels make no JPEG page: refused before anything is written.
  for (uint32_t comp : {200u, 0u, 3u}) {
    uint8_t hdr[Dib_Hdr_Block] = {};
    DibHdr d;
    d.mWidth = 8;
    d.mHeight = 8;
    d.mBits = 32;
    d.mCompression = comp;
    DibHdr_Write(d, hdr);
    Bytes out(4096, 0xEE);
    EXPECT_EQ(IMGLOW_save_bitmap_mem(out.data(), out.size(), hdr, 40, Row_32, nullptr), ImgErr_Depth) << comp;
    EXPECT_EQ(out, Bytes(4096, 0xEE)) << comp;
  }
}

TEST(TiffWriter, OutputsThatHoldNoLittleEndianTiff) {
  Pic p = Make_Pic(8, 3, 8, 8);
  Guard h(Decode(Make_Bmp(p)));
  Bytes fresh = Save_Mem(h.mH, 0);
  // "MM" at the start is written over: header at 0, the page at 8.
  Bytes out(fresh.size() + 100, 0);
  memcpy(out.data(), "MM\0*\0\0\0\x08", 8);
  int32_t n = IMG_save_bitmap_mem(h.mH, out.data(), out.size(), 0);
  ASSERT_EQ(size_t(n), fresh.size());
  EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), out.begin()));
  // The LZW writer without its plug-in: a write error, after the header and IFD.
  Bytes lzw(8192, 0);
  EXPECT_EQ(IMG_save_bitmap_mem(h.mH, lzw.data(), lzw.size(), 9), ImgErr_Write);
  EXPECT_EQ(Bytes(lzw.begin(), lzw.begin() + 4), (Bytes{'I', 'I', 42, 0}));
}

struct FailAt {
  Pic mPic;
  int32_t mFailRow;
};
int32_t Failing_Rows(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  const FailAt &f = *static_cast<const FailAt *>(aCtx);
  if (aRow == f.mFailRow) return ImgErr_Stopped;
  memset(aBuf, 0x5A, size_t(aBytes));
  return 0;
}

TEST(TiffWriter, AppendedPageIsLinkedOnlyWhenWhole) {
  TempDir dir;
  std::string path = dir.Path("a.tif");
  Pic p = Make_Pic(15, 7, 24, 9);
  {
    Guard h(Decode(Make_Bmp(p)));
    ASSERT_EQ(IMG_save_bitmap(h.mH, path.c_str(), 0), 0);
  }
  Bytes one = Read_File(path);
  uint8_t hdr[Dib_Hdr_Block] = {};
  DibHdr d;
  d.mWidth = 30;
  d.mHeight = 20;
  d.mBits = 8;
  DibHdr_Write(d, hdr);
  for (int32_t type : {0, 40}) {
    FailAt fail{p, 10};
    ImgFd fd = Img_File_Open(path.c_str(), Img_Open_ReadWrite);
    ASSERT_NE(fd, Img_No_Fd);
    EXPECT_EQ(IMGLOW_save_bitmap(fd, hdr, type, Failing_Rows, &fail), ImgErr_Stopped) << type;
    img_close(fd);
    Bytes after = Read_File(path);
    uint32_t next = 1;
    Ifd_Of(after, 8, &next);
    EXPECT_EQ(next, 0u) << type;   // the first page still ends the chain
    EXPECT_TRUE(std::equal(one.begin(), one.end(), after.begin())) << type;
    Guard back(Decode(after));
    ASSERT_GE(back.mH, 0);
    EXPECT_EQ(Compare_Rgb(back.mH, p), "");
    Write_File(path, one);
  }
}

// Every truncation and every flipped bit (of every third byte) of a small
// TIFF ends in a handle or a clean error, under small limits.
void Tiff_Sweep(const Bytes &aF) {
  struct Limits {
    Limits() { Img_Set_Decode_Limits(1 << 20, 16 << 20); }
    ~Limits() { Img_Set_Decode_Limits(0, 0); }
  } small;
  Codes codes = Damaged_Codes();
  codes.push_back(ImgErr_Compression);
  ASSERT_GE(Decode_Clean(aF, codes), 0);
  for (size_t n = 0; n < aF.size(); ++n) Decode_Clean(Bytes(aF.begin(), aF.begin() + long(n)), codes);
  for (size_t i = 0; i < aF.size(); i += 3)
    for (int bit = 0; bit < 8; ++bit) {
      Bytes b = aF;
      b[i] ^= uint8_t(1 << bit);
      Decode_Clean(b, codes);
    }
}

// Small files of every kind the writers make.
TEST(TiffHostile, PagesOfEveryWriter) {
  LzwPlugin plug;
  std::vector<Bytes> files;
  for (auto [type, bits] : {std::pair{0, 1}, {0, 4}, {0, 8}, {0, 24}, {7, 1}, {8, 1}, {10, 1}, {16, 1}, {51, 1},
                            {9, 8}, {9, 24}, {40, 24}}) {
    Pic p = Make_Pic(13, 6, bits, uint32_t(type + bits));
    if (bits == 1) p.mTable = {0, 0xFFFFFF};
    files.push_back(Save_Pic(p, type));
  }
  for (const Bytes &f : files) Tiff_Sweep(f);
}

}  // namespace

}  // namespace tiff_test

