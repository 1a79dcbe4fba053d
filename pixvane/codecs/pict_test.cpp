// PICT: our files read back at every depth, the writer's layout (row
// lengths, one-byte and two-byte counts, unpacked short rows, planes of
// direct pixels), and pictures built field by field for what the writer
// never makes: version 1, bit maps, 300-dpi maps in a 72-dpi frame, colour
// tables longer than their depth, regions, comments, direct maps of 16-bit
// and four-plane pixels, several bitmaps. Hostile files end cleanly.
#include "pict.h"

#include <gtest/gtest.h>

#include "pixtest_ops.h"

namespace pict_test {

using namespace pixtest;

namespace {

// Big-endian fields appended to a file.
struct Be {
  Bytes mB;
  Be &U8(uint32_t v) {
    mB.push_back(uint8_t(v));
    return *this;
  }
  Be &U16(uint32_t v) { return U8(v >> 8).U8(v); }
  Be &U32(uint32_t v) { return U16(v >> 16).U16(v); }
  Be &Rect(int32_t aTop, int32_t aLeft, int32_t aBottom, int32_t aRight) {
    return U16(uint32_t(aTop)).U16(uint32_t(aLeft)).U16(uint32_t(aBottom)).U16(uint32_t(aRight));
  }
  Be &Raw(const Bytes &aB) {
    mB.insert(mB.end(), aB.begin(), aB.end());
    return *this;
  }
};

// The headers of a picture whose frame is aH x aW.
Be Pict_Start(int32_t aW, int32_t aH, int aVersion) {
  Be b;
  b.mB.assign(512, 0);
  b.U16(0).Rect(0, 0, aH, aW);
  if (aVersion == 1) return b.U8(0x11).U8(0x01);
  b.U16(0x0011).U8(0x02).U8(0xFF).U16(0x0C00);
  b.mB.insert(b.mB.end(), 24, 0);
  return b;
}

// A pixel map record of an indexed map, with its table of aColours
// entries (0xRRGGBB), the rectangles and the mode.
void Index_Map(Be &b, int32_t aW, int32_t aH, int32_t aPixelSize, int32_t aRowLen, const std::vector<uint32_t> &aColours,
               uint32_t aVRes = 0x00480000) {
  b.U16(uint32_t(aRowLen) | 0x8000).Rect(0, 0, aH, aW).U16(0).U16(0).U32(0).U32(0x00480000).U32(aVRes);
  b.U16(0).U16(uint32_t(aPixelSize)).U16(1).U16(uint32_t(aPixelSize)).U32(0).U32(0).U32(0);
  b.U32(0).U16(0).U16(uint32_t(aColours.size() - 1));
  for (size_t i = 0; i < aColours.size(); ++i)
    b.U16(uint32_t(i)).U16((aColours[i] >> 16 & 255) * 257).U16((aColours[i] >> 8 & 255) * 257).U16((aColours[i] & 255) * 257);
  b.Rect(0, 0, aH, aW).Rect(0, 0, aH, aW).U16(0);
}

// Rows as packed runs of literals (counts of one byte when the row length
// is 250 or less).
void Packed_Rows(Be &b, const std::vector<Bytes> &aRows, int32_t aRowLen) {
  for (const Bytes &r : aRows) {
    Bytes p(r.size() + r.size() / 64 + 16);
    p.resize(size_t(img_pict_pack_row(r.data(), int32_t(r.size()), p.data())));
    if (aRowLen > 250) b.U16(uint32_t(p.size()));
    else b.U8(uint32_t(p.size()));
    b.Raw(p);
  }
}

ImgHdl Read(const Bytes &aB) { return IMG_create_handle(aB.data(), aB.size()); }

TEST(Pict, OurFilesReadBack) {
  struct Case {
    int32_t mW, mH, mBits;
  } cases[] = {{1, 1, 1},  {13, 5, 1},   {3, 4, 4},     {31, 9, 4},   {5, 3, 8},  {250, 3, 8},  {251, 3, 8},
               {333, 7, 8}, {1, 2, 24}, {62, 4, 24}, {63, 4, 24},  {97, 31, 24}, {2000, 2, 1}, {9, 9, 8}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.mW, c.mH, c.mBits, uint32_t(c.mW * 7 + c.mH));
    if (c.mW == 9) std::fill(p.mPix.begin(), p.mPix.end(), 3u);   // long runs
    PicHdl h(p);
    int32_t err = 0;
    Bytes f = Save_Mem(h.mH, 15, &err);
    ASSERT_EQ(0, err) << c.mW << "/" << c.mBits;
    EXPECT_EQ(15, IMGLOW_get_filetype_mem(f.data(), f.size()));
    Guard back(Read(f));
    ASSERT_GE(back.mH, 0) << c.mW << "/" << c.mBits;
    EXPECT_EQ(c.mBits, Hdl_Hdr(back.mH).mBits);
    EXPECT_EQ("", Compare_Rgb(back.mH, p)) << c.mW << "x" << c.mH << "/" << c.mBits;
    EXPECT_EQ(0, f.size() & 1);   // the end opcode on an even position
    EXPECT_EQ(0x00, f[f.size() - 2]);
    EXPECT_EQ(0xFF, f[f.size() - 1]);
  }
}

TEST(Pict, WriterLayout) {
  // 8 bits, width 251: the row length word 252 (even), counts of two bytes.
  PicHdl h(Make_Pic(251, 2, 8));
  Bytes f = Save_Mem(h.mH, 15);
  ASSERT_GT(f.size(), 600u);
  ByteRdr r(f.data(), f.size(), Byte_Big);
  r.Seek(512);
  EXPECT_EQ(uint16_t(2 * 252), r.Get_U16());   // picture size
  r.Skip(8);
  EXPECT_EQ(0x0011, r.Get_U16());
  EXPECT_EQ(0x02FF, r.Get_U16());
  EXPECT_EQ(0x0C00, r.Get_U16());
  EXPECT_EQ(0xFFFE, r.Get_U16());
  r.Seek(552);
  EXPECT_EQ(0x001E, r.Get_U16());
  EXPECT_EQ(0x0001, r.Get_U16());
  EXPECT_EQ(10, r.Get_U16());
  r.Skip(8);
  EXPECT_EQ(0x0098, r.Get_U16());
  EXPECT_EQ(0x8000 | 252, r.Get_U16());
  // 24 bits: DirectBitsRect, pack type 4, pixel type 16, size 32, three
  // components, row length 4 x W, and rows of three planes.
  PicHdl d(Make_Pic(40, 2, 24));
  Bytes g = Save_Mem(d.mH, 15);
  ByteRdr q(g.data(), g.size(), Byte_Big);
  q.Seek(566);
  EXPECT_EQ(0x009A, q.Get_U16());
  q.Skip(4);
  EXPECT_EQ(0x8000 | 160, q.Get_U16());
  q.Skip(10);
  EXPECT_EQ(4, q.Get_U16());
  q.Skip(12);
  EXPECT_EQ(16, q.Get_U16());
  EXPECT_EQ(32, q.Get_U16());
  EXPECT_EQ(3, q.Get_U16());
  EXPECT_EQ(8, q.Get_U16());
  q.Skip(12 + 18);
  uint8_t count = q.Get_U8();
  EXPECT_GE(count, 120);   // three planes of 40 bytes of noise
  EXPECT_LE(count, 122);
  // Too wide or of no depth the writer takes.
  PicHdl wide(Make_Pic(8200, 1, 24));
  int32_t err = 0;
  Save_Mem(wide.mH, 15, &err);
  EXPECT_EQ(ImgErr_Invalid, err);
}

TEST(Pict, PackBitsRuns) {
  struct Case {
    Bytes mIn, mOut;
  } cases[] = {
      {{7, 7, 7, 7}, {0xFD, 7}},
      {{7, 7, 7}, {2, 7, 7, 7}},                 // three equal with fewer than four left: literals
      {{1, 2, 3}, {2, 1, 2, 3}},
      {{1, 5, 5, 5, 5, 2}, {0, 1, 0xFD, 5, 0, 2}},
      {{9, 9, 1, 1, 1}, {4, 9, 9, 1, 1, 1}},
  };
  for (const Case &c : cases) {
    Bytes out(64);
    out.resize(size_t(img_pict_pack_row(c.mIn.data(), int32_t(c.mIn.size()), out.data())));
    EXPECT_EQ(c.mOut, out);
  }
  Bytes longRun(300, 4), out(400);
  out.resize(size_t(img_pict_pack_row(longRun.data(), 300, out.data())));
  EXPECT_EQ((Bytes{0x82, 4, 0x82, 4, 0xD3, 4}), out);   // 127 + 127 + 46
}

TEST(Pict, HandBuiltPictures) {
  std::vector<uint32_t> bw = {0xFFFFFF, 0x000000};
  // Version 1, a PackBitsRect bit map record (1 is black), 16 x 3.
  Be v1 = Pict_Start(16, 3, 1);
  v1.U8(0x01).U16(10).Rect(0, 0, 3, 16);   // clip region
  v1.U8(0x98).U16(2).Rect(0, 0, 3, 16).Rect(0, 0, 3, 16).Rect(0, 0, 3, 16).U16(0);
  for (int i = 0; i < 3; ++i) v1.U8(0xF0).U8(0x0F);   // rows of 2 bytes: unpacked
  v1.U8(0xFF);
  Guard a(Read(v1.mB));
  ASSERT_GE(a.mH, 0);
  EXPECT_EQ(1, Hdl_Hdr(a.mH).mBits);
  EXPECT_EQ(0u, Hdl_Rgb(a.mH, 0, 0));          // a set bit is black
  EXPECT_EQ(0xFFFFFFu, Hdl_Rgb(a.mH, 4, 2));
  EXPECT_EQ(0u, Hdl_Rgb(a.mH, 15, 2));
  // Version 2: comments and drawing before a 1-bit pixel map whose table is
  // white first and lists 40 entries (a 1-bit map takes 2).
  Be v2 = Pict_Start(20, 2, 2);
  v2.U16(0x00A1).U16(100).U16(5).Raw({1, 2, 3, 4, 5}).U8(0);   // a long comment, padded
  v2.U16(0x0004).U8(1).U8(0);                                     // a text face, padded
  v2.U16(0x0030).Rect(1, 1, 2, 2);                                 // a frame rectangle
  std::vector<uint32_t> many(40, 0x123456);
  many[0] = 0xFFFFFF;
  many[1] = 0;
  v2.U16(0x0098);
  Index_Map(v2, 20, 2, 1, 4, many);
  v2.Raw({0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}).U16(0x00FF);      // unpacked rows of 4 bytes
  Guard b(Read(v2.mB));
  ASSERT_GE(b.mH, 0);
  EXPECT_EQ(0u, Hdl_Rgb(b.mH, 0, 0));          // entry 1 (black) of the file's table
  EXPECT_EQ(0xFFFFFFu, Hdl_Rgb(b.mH, 1, 0));
  EXPECT_EQ(0u, Hdl_Rgb(b.mH, 5, 1));
  EXPECT_EQ(0u, Img_Handle_Rec(b.mH)->mDib[40]);   // black first in the handle
  // A 300-dpi 8-bit map in a 72-dpi frame one row short: the map's height.
  Be dpi = Pict_Start(10, 12, 2);
  std::vector<uint32_t> gray(256);
  for (uint32_t i = 0; i < 256; ++i) gray[i] = i * 0x010101u;
  dpi.U16(0x0098);
  Index_Map(dpi, 10, 51, 8, 10, gray, 300u << 16);
  std::vector<Bytes> rows;
  for (int y = 0; y < 51; ++y) rows.push_back(Bytes(10, uint8_t(y)));
  Packed_Rows(dpi, rows, 10);
  dpi.U8(0).U16(0x00FF);
  Guard c(Read(dpi.mB));
  ASSERT_GE(c.mH, 0);
  EXPECT_EQ(51, Hdl_Hdr(c.mH).mHeight);   // 300 x 12 / 72 = 50, one short of 51
  EXPECT_EQ(50u, Hdl_Pixel(c.mH, 3, 50));
}

TEST(Pict, DirectPixelsAndSeveralBitmaps) {
  // Pack type 3 (16-bit pixels, 1-5-5-5) and pack type 4 with four planes.
  for (int packType : {3, 4}) {
    int32_t w = 12, rowLen = packType == 3 ? 24 : 48;
    Be b = Pict_Start(w, 2, 2);
    b.U16(0x009A).U32(0).U16(uint32_t(rowLen) | 0x8000).Rect(0, 0, 2, w).U16(0).U16(uint32_t(packType)).U32(0);
    b.U32(0x00480000).U32(0x00480000).U16(16).U16(packType == 3 ? 16 : 32).U16(packType == 3 ? 3 : 4).U16(packType == 3 ? 5 : 8);
    b.U32(0).U32(0).U32(0).Rect(0, 0, 2, w).Rect(0, 0, 2, w).U16(0);
    std::vector<Bytes> rows;
    for (int y = 0; y < 2; ++y) {
      Bytes r;
      for (int x = 0; x < w; ++x)
        if (packType == 3) {
          uint32_t v = uint32_t(x) << 10 | uint32_t(y + 1) << 5 | 31;   // red x, green y + 1, blue 31
          r.push_back(uint8_t(v >> 8));
          r.push_back(uint8_t(v));
        }
      if (packType == 4)
        for (int plane = 0; plane < 4; ++plane)
          for (int x = 0; x < w; ++x) r.push_back(uint8_t(plane == 0 ? 0x77 : plane * 50 + x + y));
      rows.push_back(r);
    }
    // Pack type 3 runs count two-byte units: literal runs of all units.
    for (const Bytes &r : rows) {
      if (packType == 3) {
        b.U8(uint32_t(r.size() + 1)).U8(uint32_t(r.size() / 2 - 1)).Raw(r);
      } else {
        b.U8(uint32_t(r.size() + 1)).U8(uint32_t(r.size() - 1)).Raw(r);
      }
    }
    b.U16(0x00FF);
    Guard h(Read(b.mB));
    ASSERT_GE(h.mH, 0) << packType;
    EXPECT_EQ(24, Hdl_Hdr(h.mH).mBits);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t want = packType == 3 ? uint32_t(x * 8) << 16 | uint32_t((y + 1) * 8) << 8 | 248
                                      : uint32_t(50 + x + y) << 16 | uint32_t(100 + x + y) << 8 | uint32_t(150 + x + y);
        EXPECT_EQ(want, Hdl_Rgb(h.mH, x, y)) << packType << " " << x << "," << y;
      }
  }
  // Bands of 3 rows in a frame of 4: the second band's first row is the
  // image's last, its other rows are read over, and the picture goes on.
  std::vector<uint32_t> gray(256);
  for (uint32_t i = 0; i < 256; ++i) gray[i] = i * 0x010101u;
  Be two = Pict_Start(10, 4, 2);
  for (int band = 0; band < 2; ++band) {
    two.U16(0x0098);
    Index_Map(two, 10, 3, 8, 10, gray);
    Packed_Rows(two, {Bytes(10, uint8_t(10 * band + 1)), Bytes(10, uint8_t(10 * band + 2)), Bytes(10, uint8_t(10 * band + 3))}, 10);
    two.U8(0);   // 9 bytes of rows: a pad byte
  }
  two.U16(0x00FF);
  Guard t(Read(two.mB));
  ASSERT_GE(t.mH, 0);
  EXPECT_EQ(4, Hdl_Hdr(t.mH).mHeight);
  std::vector<uint32_t> col;
  for (int y = 0; y < 4; ++y) col.push_back(Hdl_Pixel(t.mH, 0, y));
  EXPECT_EQ((std::vector<uint32_t>{1, 2, 3, 11}), col);
}

// Rows packed as one literal run each, their byte counts one byte or a
// word wide whatever the row length.
void Counted_Rows(Be &b, const std::vector<Bytes> &aRows, bool aWords) {
  for (const Bytes &r : aRows) {
    Bytes p(r.size() + r.size() / 64 + 16);
    p.resize(size_t(img_pict_pack_row(r.data(), int32_t(r.size()), p.data())));
    if (aWords) b.U16(uint32_t(p.size()));
    else b.U8(uint32_t(p.size()));
    b.Raw(p);
  }
}

TEST(Pict, ByteCountsOfEitherWidth) {
  // Palette rows of 201 to 250 bytes: QuickDraw counts them in bytes, the
  // common tools in words. Direct rows of 252 bytes whose three planes stay
  // within 200 bytes: QuickDraw counts them in words, the tools in bytes.
  std::vector<uint32_t> gray(256);
  for (uint32_t i = 0; i < 256; ++i) gray[i] = i * 0x010101u;
  for (int32_t w : {202, 220, 250})
    for (bool words : {false, true}) {
      Be b = Pict_Start(w, 3, 2);
      b.U16(0x0098);
      Index_Map(b, w, 3, 8, w, gray);
      std::vector<Bytes> rows;
      for (int y = 0; y < 3; ++y) {
        Bytes r;
        for (int x = 0; x < w; ++x) r.push_back(uint8_t(x * 7 + y * 31 + (x % 3 == 0 ? x : 0)));
        rows.push_back(r);
      }
      Counted_Rows(b, rows, words);
      if (b.mB.size() & 1) b.U8(0);
      b.U16(0x00FF);
      Guard h(Read(b.mB));
      ASSERT_GE(h.mH, 0) << w << " " << words;
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < w; x += 13) EXPECT_EQ(uint32_t(rows[size_t(y)][size_t(x)]), Hdl_Pixel(h.mH, x, y)) << w << " " << words;
    }
  for (int32_t w : {63, 66})
    for (bool words : {false, true}) {
      Be b = Pict_Start(w, 2, 2);
      b.U16(0x009A).U32(0).U16(uint32_t(4 * w) | 0x8000).Rect(0, 0, 2, w).U16(0).U16(4).U32(0);
      b.U32(0x00480000).U32(0x00480000).U16(16).U16(32).U16(3).U16(8);
      b.U32(0).U32(0).U32(0).Rect(0, 0, 2, w).Rect(0, 0, 2, w).U16(0);
      std::vector<Bytes> rows;
      for (int y = 0; y < 2; ++y) {
        Bytes r;
        for (int plane = 0; plane < 3; ++plane)
          for (int x = 0; x < w; ++x) r.push_back(uint8_t(plane * 60 + x * 3 + y));
        rows.push_back(r);
      }
      Counted_Rows(b, rows, words);
      if (b.mB.size() & 1) b.U8(0);
      b.U16(0x00FF);
      Guard h(Read(b.mB));
      ASSERT_GE(h.mH, 0) << w << " " << words;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; x += 5)
          EXPECT_EQ(uint32_t(uint8_t(x * 3 + y)) << 16 | uint32_t(uint8_t(60 + x * 3 + y)) << 8 | uint8_t(120 + x * 3 + y),
                    Hdl_Rgb(h.mH, x, y))
              << w << " " << words << " " << x << "," << y;
    }
  // The writer widens palette rows of 201 to 250 bytes to 252, counted in
  // words, so that both rules read them alike.
  PicHdl h(Make_Pic(211, 2, 8));
  Bytes f = Save_Mem(h.mH, 15);
  ASSERT_GT(f.size(), 572u);
  EXPECT_EQ(0x8000 | 252, Bytes_Get_U16(f.data() + 568, Byte_Big));
  Guard back(Read(f));
  ASSERT_GE(back.mH, 0);
  EXPECT_EQ("", Compare_Rgb(back.mH, Make_Pic(211, 2, 8)));
}

TEST(Pict, RefusedPictures) {
  Be bad = Pict_Start(4, 4, 2);
  bad.mB[525] = 0xFE;   // not 0x02 0xFF after the version opcode
  EXPECT_EQ(ImgErr_Invalid, Read(bad.mB));
  Be drawing = Pict_Start(4, 4, 2);
  drawing.U16(0x0030).Rect(0, 0, 2, 2).U16(0x00A0).U16(7).U16(0x00FF);
  EXPECT_EQ(ImgErr_No_Bitmap, Read(drawing.mB));
  Be giant = Pict_Start(30000, 30000, 2);
  giant.U16(0x0098);
  Index_Map(giant, 30000, 30000, 8, 30000, {0, 0xFFFFFF});
  EXPECT_EQ(ImgErr_Memory, Read(giant.mB));
  Be badSize = Pict_Start(4, 4, 2);
  badSize.U16(0x0098);
  Index_Map(badSize, 4, 4, 3, 4, {0, 0xFFFFFF});   // no such pixel size
  EXPECT_EQ(ImgErr_Invalid, Read(badSize.mB));
}

TEST(Pict, HostileFiles) {
  PicHdl a(Make_Pic(21, 6, 8)), b(Make_Pic(9, 5, 24));
  for (ImgHdl h : {a.mH, b.mH}) {
    Bytes f = Save_Mem(h, 15);
    for (size_t cut = 0; cut < f.size(); cut += (cut < 700 ? 1 : 3)) {
      Bytes part(f.begin(), f.begin() + long(cut));
      ImgHdl r = Read(part);
      if (r >= 0) IMG_delete_bitmap(r);
      if (cut < f.size() - 8) {   // the rows are not all there
        EXPECT_LT(r, 0) << "cut at " << cut;
      }
    }
    for (size_t at = 512; at < f.size(); ++at)
      for (uint8_t x : {0x01, 0x80, 0xFF}) {
        Bytes g = f;
        g[at] ^= x;
        ImgHdl r = Read(g);
        if (r >= 0) IMG_delete_bitmap(r);
      }
  }
  EXPECT_EQ(2, Img_Handle_Slots());
  EXPECT_EQ(0, Img_Temp_Count());
}

}  // namespace

}  // namespace pict_test
