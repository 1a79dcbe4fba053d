// Windows metafiles: round trips through the writer and its stored layout,
// hand-made metafiles for the record walk and every bitmap record, run-
// length DIBs, metafiles without the placeable header, refusals and
// damaged input.
#include "wmf.h"

#include <gtest/gtest.h>

#include "fixture_util.h"
#include "hostile_util.h"

namespace wmf_test {

using namespace pixtest;

namespace {

// A metafile built record by record, with or without the placeable header.
struct WmfFile {
  Bytes mB;
  explicit WmfFile(bool aPlaceable = true) {
    if (aPlaceable) {
      Put_Le32(mB, 0x9AC6CDD7);
      mB.resize(22, 0);
    }
    Put_Le16(mB, 1), Put_Le16(mB, 9), Put_Le16(mB, 0x300), Put_Le32(mB, 0), Put_Le16(mB, 0), Put_Le32(mB, 0), Put_Le16(mB, 0);
  }
  // A record of the function with aParams bytes of parameters (even).
  WmfFile &Rec(uint16_t aFunction, const Bytes &aParams) {
    Put_Le32(mB, uint32_t(3 + aParams.size() / 2));
    Put_Le16(mB, aFunction);
    mB.insert(mB.end(), aParams.begin(), aParams.end());
    return *this;
  }
  Bytes Done() { return Rec(0, {}).mB; }
};

// A packed DIB of the picture, its rows as given or uncompressed.
Bytes Packed_Dib(const Pic &aP, uint32_t aComp = 0, const Bytes &aRows = {}) {
  BmpOpts o;
  o.mFileHdr = false;
  Bytes d = Make_Bmp(aP, o);
  if (aComp == 0) return d;
  Bytes_Put_U32(d.data() + 16, aComp, Byte_Little);
  d.resize(40 + 4 * (size_t(1) << aP.mBits));
  d.insert(d.end(), aRows.begin(), aRows.end());
  return d;
}

// A bitmap record's parameters: aBefore bytes, then the DIB.
Bytes Dib_Params(int aBefore, const Bytes &aDib) {
  Bytes p(size_t(aBefore), 0);
  p.insert(p.end(), aDib.begin(), aDib.end());
  if (p.size() & 1) p.push_back(0);
  return p;
}

TEST(Wmf, RoundTripEveryDepth) {
  for (int32_t bits : {1, 4, 8, 24})
    for (int32_t w : {1, 13, 64}) {
      Pic p = Make_Pic(w, 5, bits, uint32_t(w + bits));
      Guard src(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Bytes f = Save_Mem(src.mH, 6, &err);
      ASSERT_EQ(err, 0) << bits;
      EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 6);
      Guard back(Decode(f));
      ASSERT_GE(back.mH, 0) << bits << " " << w;
      EXPECT_EQ(Hdl_Hdr(back.mH).mBits, bits);
      EXPECT_EQ(Compare_Rgb(back.mH, p), "") << bits << " " << w;
    }
}

TEST(Wmf, WrittenLayout) {
  Pic p = Make_Pic(10, 3, 8, 2);
  Guard src(Decode(Make_Bmp(p)));
  Bytes f = Save_Mem(src.mH, 6);
  ByteRdr r(f.data(), f.size());
  EXPECT_EQ(r.Get_U32(), 0x9AC6CDD7u);
  r.Skip(2);
  const uint16_t box[4] = {0, 0, 10, 3};
  for (uint16_t v : box) EXPECT_EQ(r.Get_U16(), v);
  EXPECT_EQ(r.Get_U16(), 96) << "units per inch";
  uint16_t sum = 0;
  for (int i = 0; i < 20; i += 2) sum ^= Bytes_Get_U16(f.data() + i, Byte_Little);
  EXPECT_EQ(Bytes_Get_U16(f.data() + 20, Byte_Little), sum);
  const uint32_t d = (3 * 12 + 1024 + 68) / 2;
  r.Seek(22);
  EXPECT_EQ(r.Get_U16(), 1);
  EXPECT_EQ(r.Get_U16(), 9);
  EXPECT_EQ(r.Get_U16(), 0x300);
  EXPECT_EQ(r.Get_U32(), d + 36);
  EXPECT_EQ(22 + 2 * (d + 36), f.size()) << "the file size in words";
  EXPECT_EQ(r.Get_U16(), 1);
  EXPECT_EQ(r.Get_U32(), d);
  EXPECT_EQ(r.Get_U16(), 0);
  const uint16_t mapping[] = {5, 0, 0x020B, 0, 0, 5, 0, 0x020D, 0, 0, 5, 0, 0x020C, 3, 10,
                              5, 0, 0x020E, 3, 10, 4, 0, 0x0103, 1};
  for (uint16_t v : mapping) EXPECT_EQ(r.Get_U16(), v);
  EXPECT_EQ(r.Get_U32(), d);
  EXPECT_EQ(r.Get_U16(), 0x0F43);
  EXPECT_EQ(r.Get_U32(), 0x00CC0020u);
  const uint16_t stretch[9] = {0, 3, 10, 0, 0, 3, 10, 0, 0};
  for (uint16_t v : stretch) EXPECT_EQ(r.Get_U16(), v);
  EXPECT_EQ(r.Get_U32(), 40u);
  EXPECT_EQ(Bytes(f.end() - 6, f.end()), Bytes({3, 0, 0, 0, 0, 0}));
}

TEST(Wmf, EveryBitmapRecordAfterDrawingRecords) {
  Pic p = Make_Pic(6, 4, 4, 9);
  struct Case {
    uint16_t function;
    int before;   // bytes of parameters before the DIB
  } cases[] = {{0x0940, 16}, {0x0D33, 18}, {0x0F43, 22}, {0x0B41, 20}};
  for (const Case &c : cases) {
    WmfFile m;
    for (int i = 0; i < 100; ++i) m.Rec(0x0213, {1, 0, 2, 0});   // line-to records
    Guard h(Decode(m.Rec(c.function, Dib_Params(c.before, Packed_Dib(p))).Done()));
    ASSERT_GE(h.mH, 0) << std::hex << c.function;
    EXPECT_EQ(Compare_Rgb(h.mH, p), "") << std::hex << c.function;
  }
}

TEST(Wmf, WithoutPlaceableHeader) {
  Bytes f = WmfFile(false).Rec(0x0F43, Dib_Params(22, Packed_Dib(Make_Pic(5, 3, 24)))).Done();
  EXPECT_EQ(Decode_Clean(f), ImgErr_Type) << "not detected";
  Captured c;
  EXPECT_EQ(Read_Direct(img_wmf_read, f, &c), 0);
  EXPECT_EQ(c.mHdr.mWidth, 5);
  EXPECT_EQ(c.mHdr.mBits, 24);
  EXPECT_EQ(c.mRows, 3);
}

TEST(Wmf, RunLengthDibs) {
  // 4 bits, 8 pixels: absolute runs of 3 pixels (2 bytes, no pad) and of
  // 5 pixels (3 bytes and a pad byte); 8 bits: an encoded run and a delta.
  Pic p4 = Make_Pic(8, 2, 4, 1);
  Bytes rle4 = {0, 3, 0x12, 0x30, 4, 0x45, 0, 0, 0, 5, 0x67, 0x89, 0xA0, 0, 3, 0xBB, 0, 0, 0, 1};
  Guard h4(Decode(WmfFile().Rec(0x0F43, Dib_Params(22, Packed_Dib(p4, 2, rle4))).Done()));
  ASSERT_GE(h4.mH, 0);
  const uint32_t want4[2][8] = {{6, 7, 8, 9, 10, 11, 11, 11}, {1, 2, 3, 4, 5, 4, 5, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Hdl_Pixel(h4.mH, x, y), want4[y][x]) << x << "," << y;
  Pic p8 = Make_Pic(4, 3, 8, 1);
  Bytes rle8 = {4, 9, 0, 0, 0, 2, 1, 1, 2, 7, 0, 1};
  Guard h8(Decode(WmfFile().Rec(0x0F43, Dib_Params(22, Packed_Dib(p8, 1, rle8))).Done()));
  ASSERT_GE(h8.mH, 0);
  EXPECT_EQ(Hdl_Pixel(h8.mH, 0, 2), 9u);
  EXPECT_EQ(Hdl_Pixel(h8.mH, 2, 0), 7u);
  // Rows wider than 1,024 pixels.
  Pic wide = Make_Pic(1500, 1, 8, 1);
  Bytes rle = {255, 3, 255, 3, 255, 3, 255, 3, 255, 3, 225, 4, 0, 1};
  Guard hw(Decode(WmfFile().Rec(0x0F43, Dib_Params(22, Packed_Dib(wide, 1, rle))).Done()));
  ASSERT_GE(hw.mH, 0);
  EXPECT_EQ(Hdl_Pixel(hw.mH, 1274, 0), 3u);
  EXPECT_EQ(Hdl_Pixel(hw.mH, 1499, 0), 4u);
}

TEST(Wmf, RunLengthRowsEndAsMetafilesDo) {
  // 4 x 3 at 8 and 4 bits (every nibble of a run's byte alike), rows from
  // the top: an end of line clears the row; a delta of (0, 2) delivers the
  // row once and leaves the row it passes over; a row ends when its last
  // pixel is placed, and an end of line right after it is passed over.
  struct Case {
    const char *what;
    Bytes rle;   // the 8-bit coding; the 4-bit one has each value in both nibbles
    uint32_t want[3][4];
  } cases[] = {
      {"end of line", {4, 9, 0, 0, 2, 7, 0, 0, 1, 5, 0, 1}, {{5, 0, 0, 0}, {7, 7, 0, 0}, {9, 9, 9, 9}}},
      {"delta", {2, 5, 0, 2, 0, 2, 4, 6, 0, 1}, {{5, 5, 6, 6}, {0, 0, 0, 0}, {5, 5, 0, 0}}},
      {"full row", {6, 3, 0, 0, 0, 1}, {{0, 0, 0, 0}, {3, 3, 0, 0}, {3, 3, 3, 3}}},
      {"full rows and ends of line", {4, 3, 0, 0, 4, 4, 0, 0, 4, 5, 0, 1}, {{5, 5, 5, 5}, {4, 4, 4, 4}, {3, 3, 3, 3}}},
  };
  for (const Case &c : cases)
    for (int32_t bits : {8, 4}) {
      Bytes rle = c.rle;
      if (bits == 4)
        for (size_t i = 0; i + 1 < rle.size(); i += 2) {
          if (rle[i] > 0) rle[i + 1] = uint8_t(rle[i + 1] * 0x11);
          else if (rle[i + 1] == 2) i += 2;   // a delta's two bytes
        }
      Guard h(Decode(WmfFile().Rec(0x0F43, Dib_Params(22, Packed_Dib(Make_Pic(4, 3, bits, 1), bits == 8 ? 1 : 2, rle))).Done()));
      ASSERT_GE(h.mH, 0) << c.what << " " << bits;
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(c.want[y][x], Hdl_Pixel(h.mH, x, y)) << c.what << " " << bits << ": " << x << "," << y;
    }
}

TEST(Wmf, RefusedFiles) {
  Bytes dib = Packed_Dib(Make_Pic(4, 2, 8));
  Bytes twelve = dib;
  Bytes_Put_U32(twelve.data(), 12, Byte_Little);
  Bytes whole = WmfFile().Rec(0x0F43, Dib_Params(22, dib)).Done();
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"no bitmap record", WmfFile().Rec(0x0213, {1, 0, 2, 0}).Done(), ImgErr_No_Bitmap},
      {"a record of size 0", WmfFile().Rec(0x0213, {1, 0}).mB, ImgErr_No_Bitmap},
      {"a 12-byte DIB header", WmfFile().Rec(0x0F43, Dib_Params(22, twelve)).Done(), ImgErr_Invalid},
      {"pixels cut short", Bytes(whole.begin(), whole.end() - 8), ImgErr_Read},
      {"records past the end", Bytes(whole.begin(), whole.begin() + 44), ImgErr_No_Bitmap},
  };
  cases[1].file.insert(cases[1].file.end(), {0, 0, 0, 0, 0x13, 0x02, 0, 0});
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
  Guard wide(Decode(Make_Bmp(Make_Pic(32768, 1, 1))));
  int32_t err = 0;
  Save_Mem(wide.mH, 6, &err);
  EXPECT_EQ(err, ImgErr_Invalid);
  Guard small(Decode(Make_Bmp(Make_Pic(8, 8, 24))));
  Bytes out(150);
  EXPECT_EQ(IMG_save_bitmap_mem(small.mH, out.data(), out.size(), 6), ImgErr_Write);
}

TEST(Wmf, HostileInput) {
  ImgHdl h = Decode(Make_Bmp(Make_Pic(5, 3, 4, 4)));
  Bytes written = Save_Mem(h, 6);
  IMG_delete_bitmap(h);
  // Cut anywhere before its end record, a metafile is refused.
  Hostile_Sweep(Bytes(written.begin(), written.end() - 6), "wmf", true);
  Bytes rle8 = {4, 9, 0, 0, 0, 2, 1, 1, 2, 7, 0, 1};
  Hostile_Sweep(WmfFile().Rec(0x0F43, Dib_Params(22, Packed_Dib(Make_Pic(4, 3, 8, 1), 1, rle8))).Done(),
                "wmf rle8", false, 3);
}

}  // namespace

}  // namespace wmf_test
