// FlashPix: compound files built here, sector by sector, holding the
// Image Contents property set and resolutions of uncompressed, single-
// colour and JPEG tiles in every colour space the reader takes; pages,
// the mini stream, refusals and damaged input.
#include "fpx.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_util.h"
#include "hostile_util.h"
#include "jpegdec.h"
#include "jpegenc.h"
#include "pcd.h"

namespace fpx_test {

using namespace pixtest;

namespace {

// A node of the compound file: the root (0), storages and streams.
struct CfbNode {
  std::string mName;
  uint8_t mType;   // 5 root, 1 storage, 2 stream
  Bytes mData;
  std::vector<uint32_t> mKids;
};

constexpr uint32_t End = 0xFFFFFFFE, Free = 0xFFFFFFFF;

// Lays the nodes out: the allocation table, the directory, the mini table
// and mini stream (streams shorter than aCutoff), then the other streams.
Bytes Make_Cfb(const std::vector<CfbNode> &aNodes, uint32_t aCutoff = 4096) {
  size_t n = aNodes.size();
  std::vector<uint32_t> start(n, End), miniFat;
  Bytes mini;
  for (size_t i = 1; i < n; ++i) {
    const Bytes &d = aNodes[i].mData;
    if (aNodes[i].mType != 2 || d.empty() || d.size() >= aCutoff) continue;
    start[i] = uint32_t(mini.size() / 64);
    for (size_t k = 0; k < (d.size() + 63) / 64; ++k) miniFat.push_back(k + 1 < (d.size() + 63) / 64 ? start[i] + uint32_t(k) + 1 : End);
    mini.insert(mini.end(), d.begin(), d.end());
    mini.resize((mini.size() + 63) / 64 * 64, 0);
  }
  auto secs = [](size_t bytes) { return uint32_t((bytes + 511) / 512); };
  uint32_t dirS = secs(n * 128), mfS = secs(miniFat.size() * 4), msS = secs(mini.size()), big = 0;
  for (size_t i = 1; i < n; ++i)
    if (aNodes[i].mType == 2 && aNodes[i].mData.size() >= aCutoff) big += secs(aNodes[i].mData.size());
  uint32_t data = dirS + mfS + msS + big, fatS = 1;
  while (fatS * 128 < fatS + data) ++fatS;
  std::vector<uint32_t> fat(fatS * 128, Free);
  uint32_t next = 0;
  for (uint32_t k = 0; k < fatS; ++k) fat[next++] = 0xFFFFFFFD;
  auto chain = [&](uint32_t count) {
    uint32_t first = count ? next : End;
    for (uint32_t k = 0; k < count; ++k, ++next) fat[next] = k + 1 < count ? next + 1 : End;
    return first;
  };
  Bytes body;
  auto put = [&](const Bytes &b, uint32_t count) {
    body.insert(body.end(), b.begin(), b.end());
    body.resize(body.size() + count * 512 - b.size(), 0);
  };
  uint32_t dirStart = chain(dirS), mfStart = chain(mfS), msStart = chain(msS);
  Bytes dir, mf;
  for (uint32_t v : miniFat) Put_Le32(mf, v);
  for (size_t i = 1; i < n; ++i)
    if (aNodes[i].mType == 2 && aNodes[i].mData.size() >= aCutoff) start[i] = chain(secs(aNodes[i].mData.size()));
  std::vector<uint32_t> right(n, Free), child(n, Free);
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < aNodes[i].mKids.size(); ++k) {
      if (k == 0) child[i] = aNodes[i].mKids[0];
      else right[aNodes[i].mKids[k - 1]] = aNodes[i].mKids[k];
    }
  for (size_t i = 0; i < n; ++i) {
    Bytes e(128, 0);
    for (size_t c = 0; c < aNodes[i].mName.size(); ++c) e[2 * c] = uint8_t(aNodes[i].mName[c]);
    Bytes_Put_U16(e.data() + 64, uint16_t(2 * (aNodes[i].mName.size() + 1)), Byte_Little);
    e[66] = aNodes[i].mType;
    e[67] = 1;
    Bytes_Put_U32(e.data() + 68, Free, Byte_Little);
    Bytes_Put_U32(e.data() + 72, right[i], Byte_Little);
    Bytes_Put_U32(e.data() + 76, child[i], Byte_Little);
    Bytes_Put_U32(e.data() + 116, i == 0 ? (mini.empty() ? End : msStart) : start[i], Byte_Little);
    Bytes_Put_U32(e.data() + 120, uint32_t(i == 0 ? mini.size() : aNodes[i].mData.size()), Byte_Little);
    dir.insert(dir.end(), e.begin(), e.end());
  }
  Bytes fatBytes;
  for (uint32_t v : fat) Put_Le32(fatBytes, v);
  put(fatBytes, fatS);
  put(dir, dirS);
  put(mf, mfS);
  put(mini, msS);
  for (size_t i = 1; i < n; ++i)
    if (aNodes[i].mType == 2 && aNodes[i].mData.size() >= aCutoff) put(aNodes[i].mData, secs(aNodes[i].mData.size()));
  Bytes h = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  h.resize(24, 0);
  Put_Le16(h, 0x3E), Put_Le16(h, 3), Put_Le16(h, 0xFFFE), Put_Le16(h, 9), Put_Le16(h, 6);
  h.resize(44, 0);
  Put_Le32(h, fatS), Put_Le32(h, dirStart), Put_Le32(h, 0), Put_Le32(h, aCutoff), Put_Le32(h, mfStart), Put_Le32(h, mfS), Put_Le32(h, End), Put_Le32(h, 0);
  for (uint32_t k = 0; k < 109; ++k) Put_Le32(h, k < fatS ? k : Free);
  h.insert(h.end(), body.begin(), body.end());
  return h;
}

// The Image Contents property set: resolutions, subimage colour, tables.
Bytes Image_Contents(uint32_t aResolutions, uint32_t aSpace, uint32_t aFlags, const Bytes &aTables) {
  Bytes props;
  std::vector<std::pair<uint32_t, Bytes>> list;
  Bytes res, col, tab;
  Put_Le32(res, 0x13), Put_Le32(res, aResolutions);
  Put_Le32(col, 0x1011), Put_Le32(col, 1), Put_Le32(col, 0), Put_Le32(col, 0), Put_Le32(col, aSpace << 16 | aFlags);
  Put_Le32(tab, 0x41), Put_Le32(tab, uint32_t(aTables.size()));
  tab.insert(tab.end(), aTables.begin(), aTables.end());
  list = {{0x01000000, res}, {0x02000002, col}, {0x03000001, tab}};
  Bytes sec;
  uint32_t off = 8 + 8 * uint32_t(list.size());
  Bytes values;
  Put_Le32(sec, 0), Put_Le32(sec, uint32_t(list.size()));
  for (auto &p : list) {
    Put_Le32(sec, p.first), Put_Le32(sec, off + uint32_t(values.size()));
    values.insert(values.end(), p.second.begin(), p.second.end());
    values.resize((values.size() + 3) / 4 * 4, 0);
  }
  sec.insert(sec.end(), values.begin(), values.end());
  Bytes_Put_U32(sec.data(), uint32_t(sec.size()), Byte_Little);
  Bytes b = {0xFE, 0xFF, 0, 0};
  b.resize(24, 0);
  Put_Le32(b, 1);
  b.resize(44, 0);
  Put_Le32(b, 48);
  b.insert(b.end(), sec.begin(), sec.end());
  return b;
}

struct Tile {
  uint32_t comp, sub;
  Bytes data;
};

// The subimage header and data streams of a resolution.
std::pair<Bytes, Bytes> Subimage(int aW, int aH, int aTile, int aChannels, const std::vector<Tile> &aTiles) {
  Bytes head(28, 0), data(28, 0);
  for (uint32_t v : {36u, uint32_t(aW), uint32_t(aH), uint32_t(aTiles.size()), uint32_t(aTile), uint32_t(aTile),
                     uint32_t(aChannels), 64u, 16u})
    Put_Le32(head, v);
  for (const Tile &t : aTiles) {
    Put_Le32(head, uint32_t(data.size() - 28)), Put_Le32(head, uint32_t(t.data.size())), Put_Le32(head, t.comp), Put_Le32(head, t.sub);
    data.insert(data.end(), t.data.begin(), t.data.end());
  }
  return {head, data};
}

// A FlashPix file: the property set and each resolution (number i its
// storage "Resolution 000i").
Bytes Make_Fpx(const Bytes &aContents, const std::vector<std::pair<Bytes, Bytes>> &aRes, uint32_t aCutoff = 4096) {
  std::vector<CfbNode> nodes = {{"Root Entry", 5, {}, {1}}, {"\x05Image Contents", 2, aContents, {}}};
  for (size_t i = 0; i < aRes.size(); ++i) {
    uint32_t at = uint32_t(nodes.size());
    nodes[0].mKids.push_back(at);
    nodes.push_back({"Resolution 000" + std::to_string(i), 1, {}, {at + 1, at + 2}});
    nodes.push_back({"Subimage 0000 Header", 2, aRes[i].first, {}});
    nodes.push_back({"Subimage 0000 Data", 2, aRes[i].second, {}});
  }
  return Make_Cfb(nodes, aCutoff);
}

// An uncompressed tile of aSide x aSide pixels of aChannels bytes.
Tile Raw_Tile(int aSide, int aChannels, uint32_t aSeed) {
  Tile t{0, 0, Bytes(size_t(aSide * aSide * aChannels))};
  for (size_t i = 0; i < t.data.size(); ++i) t.data[i] = uint8_t(i * 7 + aSeed * 31 + i / 13);
  return t;
}

TEST(Fpx, UncompressedTilesAndPages) {
  // 100 x 70 with 64-pixel tiles: two tiles across and down; rows are the
  // first 100 pixels of the 128-pixel strip rows. Page 1 is the smaller
  // resolution, 0000.
  std::vector<Tile> big = {Raw_Tile(64, 3, 1), Raw_Tile(64, 3, 2), Raw_Tile(64, 3, 3), Raw_Tile(64, 3, 4)};
  std::vector<Tile> small = {Raw_Tile(64, 3, 5)};
  Bytes f = Make_Fpx(Image_Contents(2, 0, 0, {}), {Subimage(50, 35, 64, 3, small), Subimage(100, 70, 64, 3, big)});
  EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 54);
  for (int page : {0, 1}) {
    Guard h(IMG_decompress_bitmap_mem(f.data(), f.size(), page));
    ASSERT_GE(h.mH, 0) << page;
    DibHdr d = Hdl_Hdr(h.mH);
    EXPECT_EQ(d.mWidth, page ? 50 : 100);
    EXPECT_EQ(d.mHeight, page ? 35 : 70);
    EXPECT_EQ(d.mBits, 24);
    const std::vector<Tile> &tiles = page ? small : big;
    bool same = true;
    for (int32_t y = 0; y < d.mHeight; ++y)
      for (int32_t x = 0; x < d.mWidth; ++x) {
        const Bytes &t = tiles[size_t((y / 64) * (page ? 1 : 2) + x / 64)].data;
        const uint8_t *px = t.data() + 3 * ((y % 64) * 64 + x % 64);
        same = same && Hdl_Pixel(h.mH, x, y) == (uint32_t(px[0]) << 16 | px[1] << 8 | px[2]);
      }
    EXPECT_TRUE(same) << page;
  }
  EXPECT_EQ(IMG_decompress_bitmap_mem(f.data(), f.size(), 2), ImgErr_No_Page);
}

TEST(Fpx, SingleColourAndMonochromeTiles) {
  // A single-colour tile of three channels is grey in its subtype's first
  // byte; a monochrome image is 8 bits with a grey ramp, pixels taken one
  // every channel-count bytes.
  Bytes f = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(10, 10, 64, 3, {{1, 0x00204080, {}}})});
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Pixel(h.mH, 9, 9), 0x808080u);
  Tile mono = Raw_Tile(8, 2, 9);
  Bytes g = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(8, 8, 8, 2, {mono})});
  Guard m(Decode(g));
  ASSERT_GE(m.mH, 0);
  EXPECT_EQ(Hdl_Hdr(m.mH).mBits, 8);
  EXPECT_EQ(Hdl_Pixel(m.mH, 3, 2), mono.data[2 * (2 * 8 + 3)]);
  EXPECT_EQ(Hdl_Rgb(m.mH, 0, 0), mono.data[0] * 0x010101u) << "a grey ramp";
}

// A JPEG of aPic as a whole stream, and split into its tables and the rest.
struct JpegParts {
  Bytes whole, tables, tile;
};
JpegParts Jpeg_Of(const Pic &aP) {
  ImgDib d;
  d.mHdr.mWidth = aP.mW, d.mHdr.mHeight = aP.mH, d.mHdr.mBits = aP.mBits;
  if (aP.mBits == 8) Img_Grey_Palette(&d.mHdr);
  d.mRowBytes = Img_Row_Bytes(aP.mW, aP.mBits);
  d.mTopDown = true;
  d.mPix.Alloc(d.mRowBytes * size_t(aP.mH), true);
  for (int32_t y = 0; y < aP.mH; ++y) Pack_Row(aP, y, d.Row(y));
  ImgSink sink;
  EXPECT_EQ(Jpg_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &sink), 0);
  JpegParts j;
  j.whole.assign(sink.Data(), sink.Data() + sink.Size());
  j.tables = {0xFF, 0xD8};
  j.tile = {0xFF, 0xD8};
  for (size_t at = 2; at + 4 <= j.whole.size();) {
    uint8_t m = j.whole[at + 1];
    size_t len = Bytes_Get_U16(j.whole.data() + at + 2, Byte_Big);
    if (m == 0xDB || m == 0xC4) {
      j.tables.insert(j.tables.end(), j.whole.begin() + long(at), j.whole.begin() + long(at + 2 + len));
    } else if (m != 0xE0) {
      j.tile.insert(j.tile.end(), j.whole.begin() + long(at), j.whole.end());
      break;
    }
    at += 2 + len;
  }
  j.tables.insert(j.tables.end(), {0xFF, 0xD9});
  return j;
}

struct Fpx_Rows {
  std::vector<Bytes> mRows;
};
int32_t Rows_Hdr(const ImgHeader *, void *) { return 0; }
int32_t Rows_Row(const uint8_t *aRow, void *aCtx, int32_t, int32_t aBytes) {
  static_cast<Fpx_Rows *>(aCtx)->mRows.emplace_back(aRow, aRow + aBytes);
  return 0;
}

TEST(Fpx, JpegTilesInEveryColourSpace) {
  Pic rgb = Make_Pic(64, 64, 24, 3);
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x) rgb.At(x, y) = uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x40;
  JpegParts j = Jpeg_Of(rgb);
  Fpx_Rows plain, raw;
  ASSERT_EQ(Jpg_Read_Mem(j.whole.data(), j.whole.size(), Rows_Row, &plain, Rows_Hdr, nullptr), 0);
  ASSERT_EQ(Jpg_Read_Mem_Raw(j.whole.data(), j.whole.size(), Rows_Row, &raw, Rows_Hdr, nullptr), 0);
  struct Case {
    uint32_t space, flags;
  } cases[] = {{3, 0}, {3, 0x8000}, {2, 0}, {4, 0}};
  for (const Case &c : cases) {
    Bytes f = Make_Fpx(Image_Contents(1, c.space, c.flags, j.tables), {Subimage(64, 64, 64, 3, {{2, 0, j.tile}})});
    Guard h(Decode(f));
    ASSERT_GE(h.mH, 0) << c.space;
    bool same = true;
    for (int32_t y = 0; y < 64; ++y)
      for (int32_t x = 0; x < 64; ++x) {
        uint8_t want[3] = {};
        const uint8_t *p = plain.mRows[size_t(y)].data() + 3 * x, *s = raw.mRows[size_t(y)].data() + 3 * x;
        if (c.space == 3) {
          for (int k = 0; k < 3; ++k) want[k] = uint8_t(p[k] ^ (c.flags ? 0xFF : 0));
        } else if (c.space == 2) {
          img_pcd_ycc_row(s, s + 1, s + 2, 1, want);
        }
        same = same && Hdl_Pixel(h.mH, x, y) == (uint32_t(want[2]) << 16 | want[1] << 8 | want[0]);
      }
    EXPECT_TRUE(same) << c.space << " " << c.flags;
  }
  // One component, colour space 1: the luma as grey.
  Pic grey = Make_Pic(64, 64, 8, 2);
  for (uint32_t &v : grey.mPix) v = v & 0xF0;
  JpegParts g = Jpeg_Of(grey);
  Fpx_Rows gp;
  ASSERT_EQ(Jpg_Read_Mem(g.whole.data(), g.whole.size(), Rows_Row, &gp, Rows_Hdr, nullptr), 0);
  Guard m(Decode(Make_Fpx(Image_Contents(1, 1, 0, g.tables), {Subimage(40, 30, 64, 1, {{2, 0, g.tile}})})));
  ASSERT_GE(m.mH, 0);
  EXPECT_EQ(Hdl_Hdr(m.mH).mBits, 8);
  bool same = true;
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x) same = same && Hdl_Pixel(m.mH, x, y) == gp.mRows[size_t(y)][size_t(x)];
  EXPECT_TRUE(same);
}

TEST(Fpx, StreamsOutsideTheMiniStream) {
  std::vector<Tile> tiles = {Raw_Tile(16, 3, 1), Raw_Tile(16, 3, 2)};
  Bytes mini = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(20, 16, 16, 3, tiles)});
  Bytes regular = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(20, 16, 16, 3, tiles)}, 1);
  Guard a(Decode(mini)), b(Decode(regular));
  ASSERT_GE(a.mH, 0);
  ASSERT_GE(b.mH, 0);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(Hdl_Pixel(a.mH, x, y), Hdl_Pixel(b.mH, x, y));
  EXPECT_EQ(Hdl_Pixel(a.mH, 17, 3), uint32_t(tiles[1].data[3 * (3 * 16 + 1)]) << 16 |
                                        uint32_t(tiles[1].data[3 * (3 * 16 + 1) + 1]) << 8 |
                                        tiles[1].data[3 * (3 * 16 + 1) + 2]);
}

TEST(Fpx, RefusedFiles) {
  std::vector<Tile> one = {Raw_Tile(8, 3, 1)};
  Bytes good = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(8, 8, 8, 3, one)});
  Bytes big = good;
  big[30] = 12;   // 4096-byte sectors
  Bytes other = Make_Cfb({{"Root Entry", 5, {}, {1}}, {"WordDocument", 2, Bytes(100, 1), {}}});
  std::vector<CfbNode> noData = {{"Root Entry", 5, {}, {1, 2}},
                                 {"\x05Image Contents", 2, Image_Contents(1, 0, 0, {}), {}},
                                 {"Resolution 0000", 1, {}, {3}},
                                 {"Subimage 0000 Header", 2, Subimage(8, 8, 8, 3, one).first, {}}};
  std::pair<Bytes, Bytes> shortTable = Subimage(16, 8, 8, 3, one);
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"a compound file without an image", other, ImgErr_Invalid},
      {"4096-byte sectors", big, ImgErr_Invalid},
      {"no data stream", Make_Cfb(noData), ImgErr_Invalid},
      {"fewer tiles than the image needs", Make_Fpx(Image_Contents(1, 0, 0, {}), {shortTable}), ImgErr_Invalid},
      {"no resolution 0000", Make_Fpx(Image_Contents(0, 0, 0, {}), {Subimage(8, 8, 8, 3, one)}), ImgErr_No_Page},
      {"cut short", Bytes(good.begin(), good.end() - 600), ImgErr_Invalid},
      {"five channels", Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(8, 8, 8, 5, {Raw_Tile(8, 5, 1)})}),
       ImgErr_Invalid},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
  Tile four = Raw_Tile(8, 4, 2);
  Guard h4(Decode(Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(8, 8, 8, 4, {four})})));
  ASSERT_GE(h4.mH, 0) << "colour with opacity";
  EXPECT_EQ(Hdl_Pixel(h4.mH, 1, 0), uint32_t(four.data[4]) << 16 | uint32_t(four.data[5]) << 8 | four.data[6]);
  Bytes tall = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(8, 16, 8, 3, {one[0], one[0]})});
  Captured s;
  s.mStopAt = 3;
  EXPECT_EQ(Read_Direct(img_read_fpx, tall, &s), ImgErr_Stopped);
  EXPECT_EQ(s.mRows, 3);
}

TEST(Fpx, HostileInput) {
  Bytes tables = Jpeg_Of(Make_Pic(8, 8, 24, 1)).tables;
  Bytes f = Make_Fpx(Image_Contents(1, 3, 0, tables), {Subimage(12, 8, 8, 3, {Raw_Tile(8, 3, 1), {1, 0x55, {}}})});
  Hostile_Sweep(f, "fpx", false, 3);
}


uint32_t Le32_At(const Bytes &aB, size_t aAt) { return Bytes_Get_U32(aB.data() + aAt, Byte_Little); }
void Set_Le32(Bytes &aB, size_t aAt, uint32_t aV) { Bytes_Put_U32(aB.data() + aAt, aV, Byte_Little); }

// The byte position of a directory entry (sector k lies at (k + 1) x 512).
size_t Entry_At(const Bytes &aF, const std::string &aName) {
  for (size_t at = (Le32_At(aF, 48) + 1) * 512; at + 128 <= aF.size(); at += 128) {
    std::string n;
    for (size_t c = 0; c < 32 && aF[at + 2 * c]; ++c) n += char(aF[at + 2 * c]);
    if (n == aName) return at;
  }
  ADD_FAILURE() << aName;
  return 0;
}

TEST(Fpx, DamagedCompoundFiles) {
  // Chains that loop, leave the allocation table or run out of the file,
  // in the regular sectors and in the mini stream, and counts and sizes
  // past what the file holds: each a clean -3.
  std::vector<Tile> tiles = {Raw_Tile(16, 3, 1), Raw_Tile(16, 3, 2)};
  const Bytes reg = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(20, 16, 16, 3, tiles)}, 1);
  const Bytes mini = Make_Fpx(Image_Contents(1, 0, 0, {}), {Subimage(20, 16, 16, 3, tiles)});
  ASSERT_GE(Decode_Clean(reg), 0);
  ASSERT_GE(Decode_Clean(mini), 0);
  size_t data = Entry_At(reg, "Subimage 0000 Data"), miniData = Entry_At(mini, "Subimage 0000 Data");
  uint32_t first = Le32_At(reg, data + 116), dir = Le32_At(reg, 48), miniFirst = Le32_At(mini, miniData + 116);
  size_t fat = 512, miniFat = (Le32_At(mini, 60) + 1) * 512;
  ASSERT_GE(Le32_At(reg, data + 120), 1024u) << "the data stream spans sectors";
  auto patch = [](Bytes aF, size_t aAt, uint32_t aV) {
    Set_Le32(aF, aAt, aV);
    return aF;
  };
  Bytes allTables = patch(reg, 44, 109);
  for (uint32_t k = 1; k < 109; ++k) Set_Le32(allTables, 76 + 4 * k, k);
  struct Case {
    const char *what;
    Bytes file;
  } cases[] = {
      {"a chain back to its first sector", patch(reg, fat + 4 * (first + 1), first)},
      {"a chain onto itself", patch(reg, fat + 4 * first, first)},
      {"a chain into sectors past the file", patch(reg, fat + 4 * first, 120)},
      {"a chain past the allocation table", patch(reg, fat + 4 * first, 5000)},
      {"a looping directory", patch(reg, fat + 4 * dir, dir)},
      {"109 table sectors, most past the file", allTables},
      {"a table-sector count of 2^31 - 1", patch(reg, 44, 0x7FFFFFFF)},
      {"a stream of 4 GB", patch(reg, data + 120, 0xFFFFFFFF)},
      {"a looping mini chain", patch(mini, miniFat + 4 * (miniFirst + 1), miniFirst)},
      {"a mini chain past the mini table", patch(mini, miniFat + 4 * miniFirst, 4000)},
      {"a mini stream past the file", patch(mini, Entry_At(mini, "Root Entry") + 116, 100)},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), ImgErr_Invalid) << c.what;
}

// A reader over one file that counts the bytes it hands out.
struct Counted {
  static const Bytes *sFile;
  static int64_t sPos;
  static uint64_t sRead;
  static int32_t Read(ImgFd, void *aBuf, int32_t aCount) {
    int64_t left = int64_t(sFile->size()) - sPos;
    int32_t n = left <= 0 ? 0 : aCount < left ? aCount : int32_t(left);
    if (n > 0) memcpy(aBuf, sFile->data() + sPos, size_t(n)), sPos += n, sRead += uint64_t(n);
    return n;
  }
  static int32_t Seek(ImgFd, int32_t aOffset, int32_t aOrigin) {
    sPos = aOrigin == 0 ? aOffset : aOrigin == 1 ? sPos + aOffset : int64_t(sFile->size()) + aOffset;
    return int32_t(sPos);
  }
};
const Bytes *Counted::sFile;
int64_t Counted::sPos;
uint64_t Counted::sRead;

TEST(Fpx, EachTileReadsNoMoreThanItsSize) {
  // 256 tile entries of an 8 x 8-tile image all name one JPEG-led megabyte
  // of the data stream: each tile reads what an 8 x 8 tile can need, not
  // the megabyte (which took minutes for a few thousand such tiles).
  Bytes blob(1 << 20, 0x11);
  blob[0] = 0xFF, blob[1] = 0xD8;
  std::vector<Tile> tiles(256, Tile{2, 0, {}});
  tiles[0].data = blob;
  std::pair<Bytes, Bytes> sub = Subimage(128, 128, 8, 1, tiles);
  for (size_t k = 0; k < tiles.size(); ++k) Set_Le32(sub.first, 64 + 16 * k, 0), Set_Le32(sub.first, 64 + 16 * k + 4, uint32_t(blob.size()));
  Bytes f = Make_Fpx(Image_Contents(1, 1, 0, {}), {sub});
  Counted::sFile = &f, Counted::sPos = 0, Counted::sRead = 0;
  IMGLOW_set_fileio(Counted::Read, nullptr, Counted::Seek);
  int32_t h = IMG_create_handle(f.data(), f.size());
  IMGLOW_set_fileio(nullptr, nullptr, nullptr);
  ASSERT_GE(h, 0);
  EXPECT_EQ(Hdl_Pixel(h, 127, 127), 0u) << "tiles that do not decode are black";
  EXPECT_EQ(IMG_delete_bitmap(h), 0);
  EXPECT_LT(Counted::sRead, uint64_t(16) << 20);
}

TEST(Fpx, AJpegFrameLargerThanItsTileIsNotDecoded) {
  // Tiles of 8 x 8 pixels: a frame of 8 x 8 is placed; one of 16 x 8 or
  // 8 x 16 does not fit its tile and shows black, as an undecodable tile
  // does (a frame of any size would cost its whole decode for every tile
  // that names it).
  struct Case {
    int32_t w, h;
    uint32_t want;
  } cases[] = {{8, 8, 0x80}, {16, 8, 0}, {8, 16, 0}, {4, 4, 0x80}};
  for (const Case &c : cases) {
    Pic grey = Make_Pic(c.w, c.h, 8, 1);
    for (uint32_t &v : grey.mPix) v = 0x80;
    JpegParts j = Jpeg_Of(grey);
    Guard h(Decode(Make_Fpx(Image_Contents(1, 1, 0, j.tables), {Subimage(8, 8, 8, 1, {{2, 0, j.tile}})})));
    ASSERT_GE(h.mH, 0) << c.w << "x" << c.h;
    EXPECT_NEAR(double(Hdl_Pixel(h.mH, 1, 1)), double(c.want), 2.0) << c.w << "x" << c.h;
  }
}


}  // namespace

}  // namespace fpx_test
