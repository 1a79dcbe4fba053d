// The I/O layer: the bounded memory stream, scrambling, replacement
// routines, temporary blocks and byte order.
#include "imgio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "imgerr.h"

namespace {

TEST(ImgIo, MemoryStreamIsBounded) {
  uint8_t data[4] = {1, 2, 3, 4}, buf[10] = {};
  Img_Mem_Stream_Open_Read(data, 4);
  EXPECT_EQ(img_read(Img_Mem_Fd, buf, 10), 4);
  EXPECT_EQ(img_seek(Img_Mem_Fd, 0, 1), 4);
  EXPECT_EQ(img_read(Img_Mem_Fd, buf, 10), 0);
  EXPECT_EQ(img_seek(Img_Mem_Fd, -4, 2), 0);
  EXPECT_EQ(img_seek(Img_Mem_Fd, -1, 2), 3);
  // Seeks outside 0..size fail and keep the position.
  EXPECT_EQ(img_seek(Img_Mem_Fd, 5, 0), -1);
  EXPECT_EQ(img_seek(Img_Mem_Fd, -9, 1), -1);
  EXPECT_EQ(img_seek(Img_Mem_Fd, INT64_MAX, 1), -1);
  EXPECT_EQ(img_seek(Img_Mem_Fd, 0, 1), 3);
  EXPECT_EQ(Img_Stream_Length(Img_Mem_Fd), 4);
  EXPECT_EQ(img_write(Img_Mem_Fd, buf, 1), 0);   // a read-only stream takes no writes
}

TEST(ImgIo, WritesStopWhenFull) {
  uint8_t out[6] = {};
  img_mem_stream_open(out, 6);
  const uint8_t src[4] = {9, 8, 7, 6};
  EXPECT_EQ(img_write(Img_Mem_Fd, src, 4), 4);
  EXPECT_EQ(img_write(Img_Mem_Fd, src, 4), 2);
  EXPECT_EQ(img_write(Img_Mem_Fd, src, 4), 0);
  EXPECT_EQ(Img_Write_All(Img_Mem_Fd, src, 4), ImgErr_Write);
  EXPECT_EQ(img_mem_stream_pos(), 6u);
  EXPECT_EQ(img_file_size(Img_Mem_Fd), 6);
}

TEST(ImgIo, ScramblingKeyAndRoundTrip) {
  struct Case {
    int32_t key;
    uint8_t keyByte;
  } cases[] = {{0x01020304, 10}, {0x000000FF, 0xFF}, {int32_t(0x80808080u), 0x6B}, {0, 0x6B}, {0x00FF0001, 0x6B}};
  for (const Case &c : cases) {
    IMG_set_encrypt(1, c.key);
    uint8_t out[3] = {}, src[3] = {0, 1, 2};
    img_mem_stream_open(out, 3);
    ASSERT_EQ(img_write(Img_Mem_Fd, src, 3), 3);
    EXPECT_EQ(out[0], c.keyByte) << c.key;
    EXPECT_EQ(src[1], 1) << "the caller's buffer is restored";
    uint8_t back[3];
    Img_Mem_Stream_Open_Read(out, 3);
    ASSERT_EQ(img_read(Img_Mem_Fd, back, 3), 3);
    EXPECT_EQ(memcmp(back, src, 3), 0);
  }
  // A write into a full stream leaves the caller's bytes as they were.
  uint8_t full[1], src[2] = {5, 6};
  img_mem_stream_open(full, 0);
  EXPECT_EQ(img_write(Img_Mem_Fd, src, 2), 0);
  EXPECT_EQ(src[0], 5);
  EXPECT_EQ(src[1], 6);
  IMG_set_encrypt(0, 0);
}

int32_t wImgioCalls;
int32_t Count_Read(ImgFd, void *aBuf, int32_t aCount) {
  ++wImgioCalls;
  memset(aBuf, 0x5A, size_t(aCount));
  return aCount;
}

TEST(ImgIo, ReplacementRoutinesTakeEveryCall) {
  IMG_set_encrypt(1, 7);
  IMGLOW_set_fileio(Count_Read, nullptr, nullptr);
  uint8_t data[2] = {}, buf[2];
  Img_Mem_Stream_Open_Read(data, 2);
  EXPECT_EQ(img_read(Img_Mem_Fd, buf, 2), 2);
  EXPECT_EQ(buf[0], 0x5A) << "no scrambling on the replacement path";
  EXPECT_EQ(wImgioCalls, 1);
  IMGLOW_set_fileio(nullptr, nullptr, nullptr);
  IMG_set_encrypt(0, 0);
  EXPECT_EQ(img_read(Img_Mem_Fd, buf, 2), 2);
  EXPECT_EQ(buf[0], 0);
}

TEST(ImgIo, TemporaryBlocks) {
  std::vector<void *> got;
  for (int i = 0; i < Img_Temp_Slots; ++i) got.push_back(img_temp_alloc(16));
  for (void *p : got) EXPECT_NE(p, nullptr);
  EXPECT_EQ(img_temp_alloc(16), nullptr) << "a 21st block is refused, not lost";
  img_temp_free(got[3]);
  int stranger;
  img_temp_free(&stranger);
  EXPECT_EQ(Img_Temp_Count(), Img_Temp_Slots - 1);
  img_temp_free_all();
  EXPECT_EQ(Img_Temp_Count(), 0);
}

TEST(ImgIo, ByteOrder) {
  uint8_t b[6] = {1, 2, 3, 4, 5, 6};
  img_swap32(b, 1);
  EXPECT_EQ(b[0], 4);
  EXPECT_EQ(b[3], 1);
  img_swap16(b + 4, 1);
  EXPECT_EQ(b[4], 6);
  uint8_t le[6] = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12};
  img_from_le16(le, 1);
  img_from_le32(le + 2, 1);
  uint16_t v16;
  uint32_t v32;
  memcpy(&v16, le, 2);
  memcpy(&v32, le + 2, 4);
  EXPECT_EQ(v16, 0x1234);
  EXPECT_EQ(v32, 0x12345678u);
  char text[8];
  EXPECT_EQ(img_sprintf(text, sizeof text, "%d-%s", 42, "ab"), 5);
  EXPECT_STREQ(text, "42-ab");
  EXPECT_EQ(img_sprintf(text, sizeof text, "%s", "far too long"), -1);
  EXPECT_EQ(text[7], 0);
}

}  // namespace

namespace {

TEST(ImgIo, TemporaryFilesHaveNamesOfTheirOwn) {
  char a[Img_Temp_Name_Size], b[Img_Temp_Name_Size];
  ImgFd fa = img_open_temp(a, 0), fb = img_open_temp(b, 0);
  ASSERT_NE(fa, Img_No_Fd);
  ASSERT_NE(fb, Img_No_Fd);
  EXPECT_STRNE(a, b);
  EXPECT_EQ(img_write(fa, "abc", 3), 3);
  img_close(fa);
  img_close(fb);
  ImgFd again = img_open_temp(a, 1);
  char got[4] = {};
  EXPECT_EQ(img_read(again, got, 3), 3);
  EXPECT_STREQ(got, "abc");
  img_close(again);
  EXPECT_EQ(img_open_temp(a, 2), Img_No_Fd);
  Img_Get_File_Ops()->mDelete(a);
  Img_Get_File_Ops()->mDelete(b);
  EXPECT_FALSE(Img_Get_File_Ops()->mExists(a));
}

}  // namespace
