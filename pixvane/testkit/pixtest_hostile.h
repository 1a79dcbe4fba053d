// Hostile input for the format readers: a decode that must end in a handle
// or a clean error and leave neither a handle nor a work block behind, and
// the walks over every truncation and every flipped bit of a small file.
// The sanitizers watch for reads outside the input.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "imgtype.h"
#include "pixtest_util.h"

namespace pixtest {

inline int32_t Hostile_Decode_Clean(const Bytes &aB) {
  ImgHdl h = IMG_create_handle(aB.data(), aB.size());
  if (h >= 0) {
    DibHdr d = Hdl_Hdr(h);
    EXPECT_TRUE(Img_Depth_Is_Held(d.mBits));
    EXPECT_EQ(IMG_delete_bitmap(h), 0);
  } else {
    EXPECT_TRUE(h == ImgErr_Memory || h == ImgErr_Open || h == ImgErr_Invalid || h == ImgErr_Type ||
                h == ImgErr_Read || h == ImgErr_No_Page)
        << h;
  }
  EXPECT_EQ(Img_Handle_Slots(), 0);
  EXPECT_EQ(Img_Temp_Count(), 0);
  return h;
}

// Every prefix of the file decodes cleanly; with aAllRefused every one is
// refused (formats whose rows must all be there).
inline void Hostile_Truncations(const std::string &aName, const Bytes &aFile, bool aAllRefused) {
  ASSERT_GE(Hostile_Decode_Clean(aFile), 0) << aName;
  for (size_t n = 0; n < aFile.size(); ++n) {
    int32_t r = Hostile_Decode_Clean(Bytes(aFile.begin(), aFile.begin() + long(n)));
    if (aAllRefused) {
      EXPECT_LT(r, 0) << aName << " cut at " << n;
    }
  }
}

inline void Hostile_Flips(const Bytes &aFile) {
  for (size_t i = 0; i < aFile.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      Bytes b = aFile;
      b[i] ^= uint8_t(1 << bit);
      Hostile_Decode_Clean(b);
    }
}

// The picture as a file of the given type, written here; *aErr gets the
// writer's error, 0 when it wrote the file.
inline Bytes Written(const Pic &aP, int32_t aType, int32_t *aErr = nullptr) {
  ImgHdl h = Decode(Make_Bmp(aP));
  Bytes f = Save_Mem(h, aType, aErr);
  IMG_delete_bitmap(h);
  return f;
}

// Small decode limits for the length of a hostile test.
class HostileLimits : public ::testing::Test {
 protected:
  void SetUp() override { Img_Set_Decode_Limits(1 << 20, 8 << 20); }
  void TearDown() override { Img_Set_Decode_Limits(0, 0); }
};

}  // namespace pixtest
