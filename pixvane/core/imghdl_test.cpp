// The handle table, the size rules and the handle queries.
#include "imghdl.h"

#include <gtest/gtest.h>

#include "os.h"
#include "pixtest_util.h"

namespace {

TEST(ImgHdl, TableReusesLowestSlotAndShrinks) {
  ASSERT_EQ(Img_Handle_Slots(), 0);
  ImgHdl a = img_new_handle(), b = img_new_handle(), c = img_new_handle();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(IMG_delete_bitmap(1), 0);
  EXPECT_EQ(img_new_handle(), 1);
  EXPECT_EQ(IMG_delete_bitmap(2), 0);
  EXPECT_EQ(IMG_delete_bitmap(1), 0);
  EXPECT_EQ(Img_Handle_Slots(), 1);
  EXPECT_EQ(IMG_delete_bitmap(0), 0);
  EXPECT_EQ(Img_Handle_Slots(), 0);
  EXPECT_EQ(img_new_handle(), 0);
  EXPECT_EQ(IMG_delete_bitmap(0), 0);
}

TEST(ImgHdl, BadHandlesAnswerMinus13) {
  ImgHdl a = img_new_handle();
  for (ImgHdl bad : {-1, 1, 5, 70000}) {
    EXPECT_EQ(IMG_delete_bitmap(bad), ImgErr_Handle) << bad;
    EXPECT_EQ(IMG_bitmap_info(bad, nullptr, nullptr, nullptr), ImgErr_Handle) << bad;
    uint8_t buf[Dib_Hdr_Block];
    EXPECT_EQ(IMGLOW_get_bitmap_header(bad, buf), ImgErr_Handle) << bad;
  }
  EXPECT_EQ(IMG_delete_bitmap(a), 0);
  EXPECT_EQ(IMG_delete_bitmap(a), ImgErr_Handle);
}

TEST(ImgHdl, FailedRecordAllocationLeavesNoSlot) {
  Os_Fault_Set(Os_Fault_Alloc, 2);   // the table grows, the record fails
  EXPECT_EQ(img_new_handle(), ImgErr_Memory);
  Os_Fault_Clear();
  EXPECT_EQ(Img_Handle_Slots(), 0);
}

TEST(ImgHdl, SizeRules) {
  struct Case {
    int32_t w, bits, rowBytes;
  } cases[] = {{1, 1, 4}, {9, 4, 8}, {3, 24, 12}, {5, 8, 8}, {33, 1, 8}, {0, 8, 0}, {0x7FFFFFFF, 24, 0}};
  for (const Case &c : cases) EXPECT_EQ(img_bytes_per_row(c.w, c.bits), c.rowBytes) << c.w << "x" << c.bits;
  uint8_t h[40] = {};
  h[14] = 8;
  EXPECT_EQ(img_palette_size(h), 1024);
  h[14] = 24;
  EXPECT_EQ(img_palette_size(h), 0);
  size_t n = 0;
  EXPECT_FALSE(Img_Pixel_Bytes(0, 5, 8, &n));
  EXPECT_TRUE(Img_Pixel_Bytes(0x7FFFFFF0, 0x7FFFFFF0, 8, &n) == (sizeof(size_t) == 8));
}

TEST(ImgHdl, HeaderGoldenBytes) {
  DibHdr h;
  h.mWidth = 0x01020304;
  h.mHeight = -2;
  h.mBits = 24;
  h.mXRes = 96;
  h.mClrUsed = 0x1005;
  uint8_t b[40];
  DibHdr_Write(h, b);
  const uint8_t want[40] = {40, 0, 0, 0, 4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 24, 0, 0, 0, 0, 0,
                            0,  0, 0, 0, 96, 0, 0, 0, 0, 0, 0, 0, 5, 0x10, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(memcmp(b, want, 40), 0);
  DibHdr back;
  DibHdr_Read(b, &back);
  EXPECT_EQ(back.mWidth, h.mWidth);
  EXPECT_EQ(back.mHeight, -2);
  EXPECT_EQ(back.mClrUsed, 0x1005u);
}

TEST(ImgHdl, PaletteHasColorAndInfo) {
  pixtest::Pic p = pixtest::Make_Pic(7, 3, 8);
  for (uint32_t i = 0; i < 256; ++i) p.mTable[i] = i * 0x010101;
  ImgHdl h = pixtest::Decode(pixtest::Make_Bmp(p));
  ASSERT_GE(h, 0);
  EXPECT_EQ(img_palette_has_color(h), 0);
  Img_Handle_Rec(h)->mDib[40 + 4 * 9 + 2] ^= 1;
  EXPECT_EQ(img_palette_has_color(h), 1);
  int32_t w = 0, ht = 0, bits = 0;
  intptr_t mem = IMG_bitmap_info(h, &w, &ht, &bits);
  EXPECT_EQ(mem, Img_Handle_Rec(h)->mDibMem);
  EXPECT_GT(mem, 0);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(ht, 3);
  EXPECT_EQ(bits, 8);
  int32_t maj = 0, min = 0;
  EXPECT_EQ(IMG_ifl_version(&maj, &min), 0);
  EXPECT_EQ(maj * 10 + min, 82);
  EXPECT_EQ(IMG_delete_bitmap(h), 0);
}

}  // namespace
