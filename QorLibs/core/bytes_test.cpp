// The bounded reader and writer and the checked size helpers.
#include "bytes.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Bytes, ReaderAssemblesBothOrders) {
  const uint8_t data[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
  ByteRdr le(data, sizeof data, Byte_Little);
  EXPECT_EQ(le.Get_U16(), 0x0201);
  EXPECT_EQ(le.Get_U32(), 0x06050403u);
  ByteRdr be(data, sizeof data, Byte_Big);
  EXPECT_EQ(be.Get_U16(), 0x0102);
  EXPECT_EQ(be.Get_U32(), 0x03040506u);
  EXPECT_FALSE(be.Failed());
  EXPECT_EQ(be.Left(), 0u);
}

TEST(Bytes, ShortReadFailsAndStaysFailed) {
  const uint8_t data[] = {0xAA, 0xBB, 0xCC};
  ByteRdr r(data, sizeof data);
  EXPECT_EQ(r.Get_U16(), 0xBBAA);
  EXPECT_EQ(r.Get_U16(), 0u);   // one byte left
  EXPECT_TRUE(r.Failed());
  EXPECT_EQ(r.Fail_Offset(), 2u);
  EXPECT_EQ(r.Get_U8(), 0u);    // nothing more once failed, even what would fit
  uint8_t out[4] = {1, 2, 3, 4};
  EXPECT_FALSE(r.Get_Bytes(out, 4));
  EXPECT_EQ(out[0], 0);
}

TEST(Bytes, DoubleRoundTripsInBothOrders) {
  for (ByteOrder order : {Byte_Little, Byte_Big}) {
    uint8_t buf[8];
    ByteWtr w(buf, sizeof buf, order);
    w.Put_F64(-1234.5e-17);
    ByteRdr r(buf, sizeof buf, order);
    EXPECT_EQ(r.Get_F64(), -1234.5e-17);
  }
  uint8_t le[8];
  ByteWtr w(le, 8, Byte_Little);
  w.Put_F64(1.0);
  const uint8_t one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
  EXPECT_EQ(memcmp(le, one, 8), 0);
}

TEST(Bytes, WriterRefusesPastCapacity) {
  uint8_t buf[3];
  ByteWtr w(buf, sizeof buf);
  w.Put_U16(7);
  w.Put_U16(8);
  EXPECT_TRUE(w.Failed());
  EXPECT_EQ(w.Offset(), 2u);
}

TEST(Bytes, CheckedSizes) {
  struct Case {
    size_t a, b;
    bool mulOk, addOk;
  } cases[] = {
      {0, SIZE_MAX, true, true},
      {2, SIZE_MAX / 2, true, true},
      {2, SIZE_MAX / 2 + 1, false, true},
      {SIZE_MAX, 1, true, false},
      {65535, 65535, true, true},
  };
  for (const Case &c : cases) {
    size_t out = 1;
    EXPECT_EQ(Chk_Mul_Size(c.a, c.b, &out), c.mulOk) << c.a << " x " << c.b;
    if (!c.mulOk) EXPECT_EQ(out, 0u);
    EXPECT_EQ(Chk_Add_Size(c.a, c.b, &out), c.addOk) << c.a << " + " << c.b;
  }
  EXPECT_TRUE(Chk_Range(10, 5, 15));
  EXPECT_FALSE(Chk_Range(10, 6, 15));
  EXPECT_FALSE(Chk_Range(SIZE_MAX, 2, SIZE_MAX));
}
