// Hostile BMP, ICO and CLP input: every truncation and every flipped bit of
// small valid files, and header values at and past their limits. Each case
// ends in a handle or a clean error code, leaves no handle or work block
// behind, and never reads outside the input (the sanitizers watch that).
#include <gtest/gtest.h>

#include "bmp.h"
#include "hostile_util.h"
#include "imgtype.h"

namespace bmp_hostile_test {

using namespace pixtest;

namespace {

struct Fixture {
  const char *mName;
  Bytes mBytes;
  bool mAllRowsStored;   // uncompressed: any truncation must be refused
};

std::vector<Fixture> Fixtures() {
  std::vector<Fixture> f;
  f.push_back({"bmp1", Make_Bmp(Make_Pic(9, 3, 1)), true});
  f.push_back({"bmp4", Make_Bmp(Make_Pic(5, 3, 4)), true});
  f.push_back({"bmp8", Make_Bmp(Make_Pic(3, 2, 8)), true});
  f.push_back({"bmp24", Make_Bmp(Make_Pic(3, 3, 24)), true});
  BmpOpts td;
  td.mTopDown = true;
  f.push_back({"topdown", Make_Bmp(Make_Pic(4, 3, 24), td), true});
  BmpOpts dib;
  dib.mFileHdr = false;
  f.push_back({"dib4", Make_Bmp(Make_Pic(6, 2, 4), dib), true});
  ImgHdl h8 = Decode(Make_Bmp(Make_Pic(7, 4, 8)));
  ImgHdl h4 = Decode(Make_Bmp(Make_Pic(9, 4, 4)));
  ImgHdl i4 = Decode(Make_Bmp(Make_Pic(16, 16, 4)));
  f.push_back({"rle8", Save_Mem(h8, 12), false});
  f.push_back({"rle4", Save_Mem(h4, 12), false});
  f.push_back({"ico", Save_Mem(i4, 25), false});
  f.push_back({"clp", Save_Mem(h8, 27), false});
  IMG_delete_bitmap(h8);
  IMG_delete_bitmap(h4);
  IMG_delete_bitmap(i4);
  return f;
}

class BmpHostile : public ::testing::Test {
 protected:
  void SetUp() override { Img_Set_Decode_Limits(1 << 20, 8 << 20); }
  void TearDown() override { Img_Set_Decode_Limits(0, 0); }
};

TEST_F(BmpHostile, TruncationAtEveryOffset) {
  for (const Fixture &f : Fixtures()) {
    ASSERT_GE(Decode_Clean(f.mBytes), 0) << f.mName;
    for (size_t n = 0; n < f.mBytes.size(); ++n) {
      Bytes cut(f.mBytes.begin(), f.mBytes.begin() + long(n));
      int32_t r = Decode_Clean(cut);
      if (f.mAllRowsStored) {
        EXPECT_LT(r, 0) << f.mName << " cut at " << n;
      }
    }
  }
}

TEST_F(BmpHostile, FlippedBitAtEveryByte) {
  for (const Fixture &f : Fixtures())
    for (size_t i = 0; i < f.mBytes.size(); ++i)
      for (int bit = 0; bit < 8; ++bit) {
        Bytes b = f.mBytes;
        b[i] ^= uint8_t(1 << bit);
        Decode_Clean(b);
      }
}

TEST_F(BmpHostile, HeaderValuesAtAndPastTheirLimits) {
  const Bytes base = Make_Bmp(Make_Pic(4, 4, 8));
  struct Case {
    size_t offset;
    int width;   // bytes of the field
    uint32_t value;
    int32_t want;   // 0: any clean result
  } cases[] = {
      {18, 4, 0, ImgErr_Invalid},          {22, 4, 0, ImgErr_Invalid},
      {18, 4, 0x7FFFFFFF, 0},               {22, 4, 0x7FFFFFFF, 0},
      {22, 4, 0x80000000u, ImgErr_Invalid}, {18, 4, 0x80000000u, ImgErr_Invalid},
      {18, 4, 65536, 0},                    {22, 4, uint32_t(-70000), 0},
      {28, 2, 0, ImgErr_Read},      {28, 2, 2, ImgErr_Read},
      {28, 2, 33, ImgErr_Read},     {28, 2, 64, ImgErr_Read},
      {30, 4, 7, ImgErr_Read},      {14, 4, 0, ImgErr_Invalid},
      {14, 4, 39, ImgErr_Invalid},         {14, 4, 0xFFFFFFFF, ImgErr_Invalid},
      {10, 4, 0xFFFFFF00, 0},               {10, 4, 2000, 0},
      {46, 4, 0xFFFFFFFF, 0},               {2, 4, 0, 0},
  };
  for (const Case &c : cases) {
    Bytes b = base;
    if (c.width == 4) Bytes_Put_U32(b.data() + c.offset, c.value, Byte_Little);
    else Bytes_Put_U16(b.data() + c.offset, uint16_t(c.value), Byte_Little);
    int32_t r = Decode_Clean(b);
    if (c.want) {
      EXPECT_EQ(r, c.want) << "offset " << c.offset << " value " << c.value;
    }
    if ((c.offset == 18 || c.offset == 22) && c.value > 4) {
      EXPECT_LT(r, 0) << "a file cannot hold the pixels it claims";
    }
  }
}

TEST_F(BmpHostile, PackedDibColourTablePastTheEnd) {
  BmpOpts o;
  o.mFileHdr = false;
  Bytes dib = Make_Bmp(Make_Pic(4, 4, 8), o);
  for (uint32_t used : {255u, 256u, 257u, 0x40000000u, 0xFFFFFFFFu}) {
    Bytes b = dib;
    Bytes_Put_U32(b.data() + 32, used, Byte_Little);
    EXPECT_LT(Decode_Clean(b), used <= 256 ? 1 : 0) << used;
  }
  Bytes tiny(dib.begin(), dib.begin() + 40 + 100);   // the table runs past the end
  EXPECT_EQ(Decode_Clean(tiny), ImgErr_Read);
}

TEST_F(BmpHostile, LimitsRefuseHugeRunLengthImages) {
  Bytes b = Make_Bmp(Make_Pic(4, 4, 8));
  Bytes_Put_U32(b.data() + 30, 1, Byte_Little);
  Bytes_Put_U32(b.data() + 18, 60000, Byte_Little);
  Bytes_Put_U32(b.data() + 22, 60000, Byte_Little);
  EXPECT_EQ(Decode_Clean(b), ImgErr_Memory);
}

}  // namespace

}  // namespace bmp_hostile_test
