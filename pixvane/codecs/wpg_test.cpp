// WPG: round trips through the writer, hand-made files for the reader's
// record walk and row codes, the writer's stored layout, and damaged input.
#include "wpg.h"

#include <gtest/gtest.h>

#include "fixture_util.h"
#include "hostile_util.h"

namespace wpg_test {

using namespace pixtest;

namespace {

// A WPG file built record by record.
struct WpgFile {
  Bytes mB = {0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 22, 1, 0, 0, 0, 0, 0};
  WpgFile &Rec(int aType, const Bytes &aData) {
    mB.push_back(uint8_t(aType));
    size_t n = aData.size();
    if (n < 0xFF) {
      mB.push_back(uint8_t(n));
    } else {
      mB.push_back(0xFF);
      if (n < 0x8000) {
        Put_Le16(mB, uint32_t(n));
      } else {
        Put_Le16(mB, uint32_t(0x8000 | (n >> 16)));
        Put_Le16(mB, uint32_t(n & 0xFFFF));
      }
    }
    mB.insert(mB.end(), aData.begin(), aData.end());
    return *this;
  }
  Bytes Done() { return Rec(16, {}).mB; }
};

Bytes Le16s(std::initializer_list<int> aVals) {
  Bytes b;
  for (int v : aVals) Put_Le16(b, uint32_t(v));
  return b;
}

Bytes Cat(Bytes a, const Bytes &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A type-1 bitmap record's data: the fixed fields and the coded rows.
Bytes Bitmap1(int aW, int aH, int aBits, const Bytes &aRows) { return Cat(Le16s({aW, aH, aBits, 75, 75}), aRows); }

Bytes Color_Map(std::initializer_list<uint32_t> aRgb) {
  Bytes b = Le16s({0, int(aRgb.size())});
  for (uint32_t c : aRgb) b.insert(b.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  return b;
}

// The stored rows of a decoded handle, top row first, each cut to aBytes.
Bytes Rows_Of(ImgHdl aHdl, int32_t aBytes) {
  Bytes out;
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  for (int32_t y = 0; y < rec->mHeight; ++y) {
    const uint8_t *row = Img_Dib_Pixels(rec) + size_t(rec->mHeight - 1 - y) * size_t(rec->mRowBytes);
    out.insert(out.end(), row, row + aBytes);
  }
  return out;
}

TEST(Wpg, RoundTripEveryWrittenDepth) {
  for (int32_t bits : {1, 4, 8})
    for (int32_t w : {1, 9, 300}) {
      Pic p = Make_Pic(w, 5, bits, uint32_t(w + bits));
      for (int32_t x = 0; x < w; ++x) p.At(x, 2) = x < 200 ? 1 : p.At(x, 2);   // runs longer than 127
      Guard src(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Bytes file = Save_Mem(src.mH, 5, &err);
      ASSERT_EQ(err, 0) << bits;
      EXPECT_EQ(IMGLOW_get_filetype_mem(file.data(), file.size()), 5);
      Guard back(Decode(file));
      ASSERT_GE(back.mH, 0) << bits << " " << w;
      EXPECT_EQ(Hdl_Hdr(back.mH).mBits, bits);
      EXPECT_EQ(Compare_Rgb(back.mH, p), "") << bits << " " << w;
    }
}

TEST(Wpg, WrittenLayout) {
  Pic p = Make_Pic(100, 50, 1, 3);
  Guard src(Decode(Make_Bmp(p)));
  Bytes f = Save_Mem(src.mH, 5);
  ASSERT_GT(f.size(), 60u);
  const Bytes head = {0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 22, 1, 0, 0, 0, 0, 0,
                      15, 6, 1, 0, 0x90, 0x01, 0xC8, 0x00,   // start record: 400 x 200
                      25, 5, 0, 2, 0, 15, 0,
                      14, 0xFF, 10, 0, 0, 0, 2, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Bytes(f.begin(), f.begin() + long(head.size())), head);
  ByteRdr r(f.data() + head.size(), f.size() - head.size());
  EXPECT_EQ(r.Get_U8(), 20);
  EXPECT_EQ(r.Get_U8(), 0xFF);
  uint32_t hi = r.Get_U16(), lo = r.Get_U16();
  EXPECT_EQ((hi & 0x7FFF) << 16 | lo, f.size() - head.size() - 8) << "record length: all up to the end record";
  EXPECT_TRUE(hi & 0x8000);
  const uint16_t fixed[10] = {0, 0, 0, 400, 200, 100, 50, 1, 300, 300};
  for (uint16_t v : fixed) EXPECT_EQ(r.Get_U16(), v);
  EXPECT_EQ(Bytes(f.end() - 2, f.end()), Bytes({16, 0}));
}

TEST(Wpg, PackRow) {
  struct Case {
    Bytes row, coded;
  } cases[] = {
      {{0x41, 0x41}, {0x82, 0x41}},
      {{1, 2, 3}, {3, 1, 2, 3}},
      {{1, 2, 2, 2, 3}, {1, 1, 0x83, 2, 1, 3}},
      {{7}, {1, 7}},
      {Bytes(130, 9), {0xFF, 9, 0x83, 9}},
  };
  for (const Case &c : cases) {
    Bytes out(c.row.size() * 2 + 4);
    out.resize(size_t(img_wpg_pack_row(c.row.data(), int32_t(c.row.size()), out.data())));
    EXPECT_EQ(out, c.coded);
  }
  Bytes lit(300);
  for (size_t i = 0; i < lit.size(); ++i) lit[i] = uint8_t(i);
  Bytes out(400);
  out.resize(size_t(img_wpg_pack_row(lit.data(), 300, out.data())));
  EXPECT_EQ(out.size(), 303u);
  EXPECT_EQ(out[0], 127);
  EXPECT_EQ(out[128], 127);
  EXPECT_EQ(out[256], 46);
}

TEST(Wpg, RowsThatCodeLongerThanTheyAre) {
  // A single byte before each pair codes as a literal of one and a repeat
  // run: 4 coded bytes for every 3, and 2 for a last lone byte.
  for (int32_t n : {1, 3, 4, 300, 301}) {
    Bytes row(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) row[size_t(i)] = uint8_t(i % 3 == 0 ? 1 : 2);
    Bytes out(2 * static_cast<size_t>(n));
    out.resize(size_t(img_wpg_pack_row(row.data(), n, out.data())));
    EXPECT_EQ(out.size(), size_t(4 * (n / 3) + 2 * (n % 3 != 0))) << n;
  }
  // Whole images of such rows, at every written depth and odd widths.
  for (int32_t bits : {1, 4, 8})
    for (int32_t w : {1, 2, 7, 33, 903}) {
      Pic p = Make_Pic(w, 3, bits, 7);
      int32_t per = 8 / bits;
      for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < w; ++x) p.At(x, y) = (x / per) % 3 == 0 ? 1 : 0;
      Guard src(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Bytes file = Save_Mem(src.mH, 5, &err);
      ASSERT_EQ(err, 0) << bits << " " << w;
      Guard back(Decode(file));
      ASSERT_GE(back.mH, 0) << bits << " " << w;
      EXPECT_EQ(Compare_Rgb(back.mH, p), "") << bits << " " << w;
    }
}

TEST(Wpg, RowCodes) {
  // 16 pixels of 8 bits a row: 80 05 and 85 41 fill runs, a literal run,
  // and 00 02 repeating the row just made.
  Bytes rows = {0x80, 5, 0x85, 0x41, 6, 1, 2, 3, 4, 5, 6, 0, 2, 0x90, 7};
  Bytes f = WpgFile().Rec(14, Color_Map({0x102030})).Rec(11, Bitmap1(16, 4, 8, rows)).Done();
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  Bytes row0 = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x41, 0x41, 0x41, 0x41, 1, 2, 3, 4, 5, 6};
  Bytes want = Cat(Cat(Cat(row0, row0), row0), Bytes(16, 7));
  EXPECT_EQ(Rows_Of(h.mH, 16), want);
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 3), 0u) << "entries past the map are black";
  const uint8_t *t = Img_Handle_Rec(h.mH)->mDib + 40;
  EXPECT_EQ(t[0], 0x30);
  EXPECT_EQ(t[2], 0x10);
}

TEST(Wpg, TheLastBitmapWithTheMapBeforeIt) {
  Bytes first = Bitmap1(8, 1, 1, {1, 0x55});
  Bytes second = Cat(Le16s({0, 0, 0, 0, 0}), Bitmap1(8, 2, 1, {0x82, 0x0F}));
  Bytes f = WpgFile()
                .Rec(15, {1, 0, 32, 0, 8, 0})
                .Rec(11, first)
                .Rec(14, Color_Map({0xFF0000, 0x00FF00}))
                .Rec(20, second)
                .Rec(14, Color_Map({0x0000FF, 0x0000FF}))
                .Done();
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Hdr(h.mH).mHeight, 2);
  EXPECT_EQ(Rows_Of(h.mH, 1), Bytes({0x0F, 0x0F}));
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0xFF0000u);
  EXPECT_EQ(Hdl_Rgb(h.mH, 7, 1), 0x00FF00u);
}

TEST(Wpg, OneBitWithoutMapIsBlackOnWhite) {
  Guard h(Decode(WpgFile().Rec(11, Bitmap1(8, 1, 1, {1, 0xF0})).Done()));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(Hdl_Rgb(h.mH, 7, 0), 0u);
}

TEST(Wpg, RefusedFiles) {
  Bytes one = Bitmap1(4, 2, 8, {0x84, 1, 0x84, 2});
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"no bitmap", WpgFile().Rec(15, {1, 0, 4, 0, 4, 0}).Done(), ImgErr_No_Bitmap},
      {"depth 2", WpgFile().Rec(11, Bitmap1(4, 2, 2, {0x84, 1})).Done(), ImgErr_Invalid},
      {"no end record", WpgFile().Rec(11, one).mB, ImgErr_Invalid},
      {"rows cut short", WpgFile().Rec(11, Bitmap1(4, 3, 8, {0x84, 1, 0x84, 2})).Done(), ImgErr_Read},
      {"no rows", WpgFile().Rec(11, Bitmap1(4, 3, 8, {})).Done(), ImgErr_Read},
      {"record shorter than its fixed fields", WpgFile().Rec(11, Le16s({4, 2, 8})).Done(), ImgErr_Invalid},
      {"width 0", WpgFile().Rec(11, Bitmap1(0, 2, 8, {0x84, 1})).Done(), ImgErr_Invalid},
      {"65535 x 65535", WpgFile().Rec(11, Bitmap1(65535, 65535, 8, {0x84, 1})).Done(), ImgErr_Memory},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
  // A row run reaching past its record is not read from the next record.
  Bytes f = WpgFile().Rec(11, Bitmap1(4, 1, 8, {4, 1, 2})).Rec(16, {3, 4}).mB;
  EXPECT_EQ(Decode_Clean(f, Damaged_Codes()), ImgErr_Read);
}

TEST(Wpg, WriterRefusals) {
  Guard rgb(Decode(Make_Bmp(Make_Pic(3, 3, 24))));
  int32_t err = 0;
  Bytes f = Save_Mem(rgb.mH, 5, &err);
  EXPECT_EQ(err, ImgErr_Depth);
  Guard wide(Decode(Make_Bmp(Make_Pic(16384, 1, 1))));
  Save_Mem(wide.mH, 5, &err);
  EXPECT_EQ(err, ImgErr_Invalid);
  Guard fits(Decode(Make_Bmp(Make_Pic(8, 8, 8))));
  Bytes small(100);
  EXPECT_EQ(IMG_save_bitmap_mem(fits.mH, small.data(), small.size(), 5), ImgErr_Write);
}

TEST(Wpg, HostileInput) {
  Bytes rows = {0x80, 5, 0x85, 0x41, 6, 1, 2, 3, 4, 5, 6, 0, 2, 0x90, 7};
  Hostile_Sweep(WpgFile().Rec(14, Color_Map({0x102030, 0x405060})).Rec(11, Bitmap1(16, 4, 8, rows)).Done(),
                "wpg", true);
  ImgHdl src = Decode(Make_Bmp(Make_Pic(13, 4, 4, 5)));
  Bytes written = Save_Mem(src, 5);
  IMG_delete_bitmap(src);
  Hostile_Sweep(written, "written wpg", true);
}

}  // namespace

}  // namespace wpg_test
