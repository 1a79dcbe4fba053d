// Hostile input for the readers' tests: a decode that must end in a handle
// or in one of the expected error codes, leaving no handle or work block
// behind (the sanitizers watch for reads outside the input), and the sweep
// of every truncation and every flipped bit of a small valid file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pixtest_util.h"

namespace pixtest {

typedef std::vector<int32_t> Codes;

inline int32_t Decode_Clean(const Bytes &aB, const Codes &aAllowed = {ImgErr_Memory, ImgErr_Open, ImgErr_Invalid,
                                                                    ImgErr_Type, ImgErr_Read}) {
  ImgHdl h = IMG_create_handle(aB.data(), aB.size());
  if (h >= 0) {
    DibHdr d = Hdl_Hdr(h);
    EXPECT_TRUE(Img_Depth_Is_Held(d.mBits));
    EXPECT_GE(d.mWidth, 1);
    EXPECT_GE(d.mHeight, 1);
    EXPECT_EQ(IMG_delete_bitmap(h), 0);
  } else {
    EXPECT_TRUE(std::find(aAllowed.begin(), aAllowed.end(), h) != aAllowed.end()) << h;
  }
  EXPECT_EQ(Img_Handle_Slots(), 0);
  EXPECT_EQ(Img_Temp_Count(), 0);
  return h;
}

// The codes a reader of a record or run-length format may answer for
// damaged input.
inline const Codes &Damaged_Codes() {
  static const Codes kCodes = {ImgErr_Memory, ImgErr_Open,      ImgErr_Invalid, ImgErr_Type,
                               ImgErr_Read,   ImgErr_No_Bitmap, ImgErr_No_Page};
  return kCodes;
}

// Every truncation (refused when aCutFails) and every flipped bit of aB
// (of every aFlipStep-th byte), which must itself decode.
// Decodes run under small limits, as the fuzz target's do.
inline void Hostile_Sweep(const Bytes &aB, const char *aName, bool aCutFails, size_t aFlipStep = 1) {
  struct Limits {
    Limits() { Img_Set_Decode_Limits(1 << 20, 16 << 20); }
    ~Limits() { Img_Set_Decode_Limits(0, 0); }
  } small;
  ASSERT_GE(Decode_Clean(aB, Damaged_Codes()), 0) << aName;
  for (size_t n = 0; n < aB.size(); ++n) {
    int32_t r = Decode_Clean(Bytes(aB.begin(), aB.begin() + long(n)), Damaged_Codes());
    if (aCutFails) {
      EXPECT_LT(r, 0) << aName << " cut at " << n;
    }
  }
  for (size_t i = 0; i < aB.size(); i += aFlipStep)
    for (int bit = 0; bit < 8; ++bit) {
      Bytes b = aB;
      b[i] ^= uint8_t(1 << bit);
      Decode_Clean(b, Damaged_Codes());
    }
}

}  // namespace pixtest
