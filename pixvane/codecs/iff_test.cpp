// IFF ILBM: round trips through both writers, the form they write, the
// PackBits coder, the stored variants the reader takes (half-bright maps,
// mask planes, odd chunks, raw bodies) and hostile input.
#include "iff.h"

#include <gtest/gtest.h>

#include <string>

#include "packbits.h"
#include "pixtest_hostile.h"

namespace iff_test {

using namespace pixtest;

namespace {

Bytes Chunk(const char *aId, const Bytes &aData) {
  Bytes b(aId, aId + 4);
  b.resize(8);
  Bytes_Put_U32(b.data() + 4, uint32_t(aData.size()), Byte_Big);
  b.insert(b.end(), aData.begin(), aData.end());
  if (aData.size() & 1) b.push_back(0);
  return b;
}

Bytes Bmhd(int aW, int aH, int aPlanes, int aMasking, int aComp) {
  Bytes b(20, 0);
  Bytes_Put_U16(b.data(), uint16_t(aW), Byte_Big);
  Bytes_Put_U16(b.data() + 2, uint16_t(aH), Byte_Big);
  b[8] = uint8_t(aPlanes);
  b[9] = uint8_t(aMasking);
  b[10] = uint8_t(aComp);
  return b;
}

Bytes Form(const std::vector<Bytes> &aChunks) {
  Bytes b = {'F', 'O', 'R', 'M', 0, 0, 0, 0, 'I', 'L', 'B', 'M'};
  for (const Bytes &c : aChunks) b.insert(b.end(), c.begin(), c.end());
  Bytes_Put_U32(b.data() + 4, uint32_t(b.size() - 8), Byte_Big);
  return b;
}

TEST(Iff, RoundTripBothWriters) {
  struct Case {
    int32_t type, bits, w, h;
  } cases[] = {{26, 1, 13, 3}, {26, 4, 9, 4}, {26, 8, 17, 3}, {26, 24, 5, 3}, {26, 8, 1, 1},
               {55, 8, 20, 3}, {55, 4, 7, 2}, {55, 1, 9, 2}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.w, c.h, c.bits, uint32_t(c.w + c.bits));
    for (int32_t x = 0; x < c.w; ++x) p.At(x, 0) = p.At(0, 0);   // a run
    if (c.type == 55 && c.bits == 8)
      for (auto &v : p.mPix) v %= 32;
    Guard src(Decode(Make_Bmp(p)));
    int32_t err = 0;
    Bytes f = Save_Mem(src.mH, c.type, &err);
    ASSERT_EQ(err, 0);
    Guard back(Decode(f));
    ASSERT_GE(back.mH, 0) << c.type << " " << c.bits;
    EXPECT_EQ(Compare_Rgb(back.mH, p), "") << c.type << " " << c.bits;
  }
  int32_t err = 0;
  Written(Make_Pic(3, 3, 24), 55, &err);
  EXPECT_EQ(err, ImgErr_Depth);
}

TEST(Iff, TheFormWritten) {
  Pic p = Make_Pic(16, 16, 4, 3);
  BmpOpts o;
  o.mXRes = o.mYRes = 3780;   // 96 dots per inch
  Guard h(Decode(Make_Bmp(p, o)));
  Bytes f = Save_Mem(h.mH, 26);
  EXPECT_EQ(Bytes_Get_U32(f.data() + 4, Byte_Big), f.size() - 8);
  EXPECT_EQ(f.size() % 4, 0u);
  EXPECT_EQ(std::string(f.begin() + 8, f.begin() + 16), "ILBMBMHD");
  EXPECT_EQ(f[20 + 8], 4) << "planes";
  EXPECT_EQ(f[20 + 10], 1) << "coded";
  EXPECT_EQ(f[20 + 14], 96) << "x aspect";
  EXPECT_EQ(std::string(f.begin() + 40, f.begin() + 44), "CMAP");
  EXPECT_EQ(Bytes_Get_U32(f.data() + 44, Byte_Big), 48u);
  EXPECT_EQ(f[48], uint8_t(p.mTable[0] >> 16));
  EXPECT_EQ(std::string(f.begin() + 96, f.begin() + 100), "BODY");
  EXPECT_EQ(Bytes_Get_U32(f.data() + 100, Byte_Big), f.size() - 104);
  // One bit: two colours and two bytes of 0. Type 55: 32 colours.
  Guard m(Decode(Make_Bmp(Make_Pic(5, 2, 1))));
  Bytes fm = Save_Mem(m.mH, 26);
  EXPECT_EQ(Bytes_Get_U32(fm.data() + 44, Byte_Big), 8u);
  EXPECT_EQ(fm[54], 0);
  EXPECT_EQ(fm[55], 0);
  Bytes f5 = Save_Mem(m.mH, 55);
  EXPECT_EQ(f5[20 + 8], 5);
  EXPECT_EQ(Bytes_Get_U32(f5.data() + 44, Byte_Big), 96u);
}

TEST(Iff, PackBitsRows) {
  struct Case {
    Bytes row, coded;
  } cases[] = {
      {{7, 7, 7, 7}, {0xFD, 7}},
      {{1, 2, 3}, {2, 1, 2, 3}},
      {{1, 7, 7, 7}, {0, 1, 0, 7, 1, 7, 7}},   // three equal bytes at the end: no repeat
      {{1, 2, 2, 3}, {0, 1, 2, 2, 2, 3}},   // a pair ends the literal before it
      {{5, 5, 5, 5, 9}, {0xFD, 5, 0, 9}},
      {Bytes(127, 4), {0x82, 4}},
      {Bytes(130, 4), {0x82, 4, 0, 4, 1, 4, 4}},
  };
  for (const Case &c : cases) {
    Bytes out(4 * c.row.size());
    out.resize(Pbits_Encode(c.row.data(), c.row.size(), out.data()));
    EXPECT_EQ(out, c.coded) << c.row.size();
    // And back.
    Img_Mem_Stream_Open_Read(out.data(), out.size());
    ImgIn in(Img_Mem_Fd);
    Bytes back(c.row.size());
    EXPECT_EQ(Pbits_Decode_Row(in, back.data(), back.size()), 0);
    EXPECT_EQ(back, c.row);
  }
  // 128 stands for nothing.
  Bytes coded = {128, 1, 5, 6};
  Img_Mem_Stream_Open_Read(coded.data(), coded.size());
  ImgIn in(Img_Mem_Fd);
  Bytes two(2);
  EXPECT_EQ(Pbits_Decode_Row(in, two.data(), 2), 0);
  EXPECT_EQ(two, (Bytes{5, 6}));
}

TEST(Iff, StoredVariants) {
  // Six planes with a 96-byte map: the upper 32 colours at half brightness.
  Bytes map;
  for (int k = 0; k < 32; ++k) map.insert(map.end(), {uint8_t(8 * k), uint8_t(255 - 8 * k), 200});
  // One row of two pixels: 1 and 33 (planes 0 and 5 set for the second).
  Bytes body = {0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0};
  Guard ehb(Decode(Form({Chunk("BMHD", Bmhd(2, 1, 6, 0, 0)), Chunk("CMAP", map), Chunk("BODY", body)})));
  ASSERT_GE(ehb.mH, 0);
  EXPECT_EQ(Hdl_Hdr(ehb.mH).mBits, 8);
  EXPECT_EQ(Hdl_Rgb(ehb.mH, 0, 0), 0x08F7C8u);
  EXPECT_EQ(Hdl_Rgb(ehb.mH, 1, 0), 0x047B64u);

  // A chunk of odd size before the body, a mask plane and a 128 code.
  Bytes coded = {128, 1, 0xA0, 0, 1, 0x40, 0, 0xFF, 0xFF};   // plane 0, plane 1, mask
  Bytes cmap = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  Bytes f = Form({Chunk("BMHD", Bmhd(3, 1, 2, 1, 1)), Chunk("ANNO", {'x', 'y', 'z'}), Chunk("CMAP", cmap),
                  Chunk("BODY", coded)});
  Guard m(Decode(f));
  ASSERT_GE(m.mH, 0);
  EXPECT_EQ(Hdl_Pixel(m.mH, 0, 0), 1u);
  EXPECT_EQ(Hdl_Pixel(m.mH, 1, 0), 2u);
  EXPECT_EQ(Hdl_Pixel(m.mH, 2, 0), 1u);
  EXPECT_EQ(Hdl_Rgb(m.mH, 1, 0), 0x030303u);

  // No colour map: grey levels of the planes; eight planes of 32 colours
  // set the last entry to the faintest blue.
  Guard g(Decode(Form({Chunk("BMHD", Bmhd(2, 1, 2, 0, 0)), Chunk("BODY", {0x40, 0, 0xC0, 0})})));
  ASSERT_GE(g.mH, 0);
  EXPECT_EQ(Hdl_Rgb(g.mH, 0, 0), 0xAAAAAAu);
  EXPECT_EQ(Hdl_Rgb(g.mH, 1, 0), 0xFFFFFFu);
  // Eight planes with a map of 128 colours: the map's own colours stay as
  // they are; the half-bright ones fill 128 to 255.
  Bytes map128;
  for (int k = 0; k < 128; ++k) map128.insert(map128.end(), {uint8_t(2 * k + 1), uint8_t(250 - k), uint8_t(4 * k)});
  const int idx[3] = {40, 127, 200};
  Bytes body128(16, 0);   // eight plane lines of two bytes
  for (int x = 0; x < 3; ++x)
    for (int k = 0; k < 8; ++k)
      if (idx[x] >> k & 1) body128[size_t(2 * k)] |= uint8_t(0x80 >> x);
  Guard m128(Decode(Form({Chunk("BMHD", Bmhd(3, 1, 8, 0, 0)), Chunk("CMAP", map128), Chunk("BODY", body128)})));
  ASSERT_GE(m128.mH, 0);
  EXPECT_EQ(Hdl_Pixel(m128.mH, 0, 0), 40u);
  EXPECT_EQ(Hdl_Rgb(m128.mH, 0, 0), 0x51D2A0u) << "entry 40 as the map gives it";
  EXPECT_EQ(Hdl_Rgb(m128.mH, 1, 0), 0xFF7BFCu) << "entry 127 as the map gives it";
  EXPECT_EQ(Hdl_Rgb(m128.mH, 2, 0), 0x485910u) << "entry 200: entry 72 at half brightness";
  Bytes body8(16, 0);
  Guard e(Decode(Form({Chunk("BMHD", Bmhd(1, 1, 8, 0, 0)), Chunk("CMAP", Bytes(96, 9)), Chunk("BODY", body8)})));
  ASSERT_GE(e.mH, 0);
  const uint8_t *t = Img_Handle_Rec(e.mH)->mDib + 40;
  EXPECT_EQ(t[4 * 255], 1);
  EXPECT_EQ(t[4 * 31], 9);
}

TEST(Iff, RefusedForms) {
  Bytes body(8, 0);
  struct Case {
    Bytes file;
    int32_t want;
  } cases[] = {
      {Form({Chunk("BODY", body)}), ImgErr_Invalid},                                  // no header
      {Form({Chunk("BMHD", Bmhd(2, 1, 12, 0, 0)), Chunk("BODY", body)}), ImgErr_Read},  // 12 planes
      {Form({Chunk("BMHD", Bmhd(2, 1, 1, 0, 0))}), ImgErr_Read},                       // no body
      {Form({Chunk("BMHD", Bytes(10, 0)), Chunk("BODY", body)}), ImgErr_Invalid},
      {Form({Chunk("BMHD", Bmhd(0, 1, 1, 0, 0)), Chunk("BODY", body)}), ImgErr_Invalid},
      {Form({Chunk("BMHD", Bmhd(60000, 60000, 8, 0, 1)), Chunk("BODY", body)}), ImgErr_Memory},
      {Form({Chunk("BMHD", Bmhd(4000, 4000, 8, 0, 1)), Chunk("BODY", body)}), ImgErr_Read},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode(c.file), c.want);
  Bytes f = Form({Chunk("BMHD", Bmhd(2, 1, 1, 0, 0)), Chunk("CMAP", {1, 2, 3})});
  Bytes_Put_U32(f.data() + 44, 0xFFFFFFF0, Byte_Big);   // a chunk larger than the file
  EXPECT_EQ(Decode(f), ImgErr_Read);
}

class IffHostile : public HostileLimits {};

TEST_F(IffHostile, TruncatedAndFlippedFiles) {
  for (int32_t bits : {1, 4, 24}) {
    Bytes f = Written(Make_Pic(9, 3, bits, 2), 26);
    Hostile_Truncations("coded", f, false);
    Hostile_Flips(f);
  }
  Bytes raw = Form({Chunk("BMHD", Bmhd(9, 2, 2, 1, 0)), Chunk("BODY", Bytes(12, 0x5A))});
  Hostile_Truncations("raw", raw, true);
  Hostile_Flips(raw);
  Bytes f8 = Written(Make_Pic(5, 2, 8, 2), 26);
  Hostile_Flips(Bytes(f8.begin(), f8.begin() + 60));
}

}  // namespace

}  // namespace iff_test
