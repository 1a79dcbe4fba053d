// CUT: hand-made files, the row runs and their limits, and damaged input.
#include "cut.h"

#include <gtest/gtest.h>

#include "hostile_util.h"

namespace cut_test {

using namespace pixtest;

namespace {

// One coded row: runs of equal bytes, literal runs, and the 0 byte that
// ends a row in files of this format.
Bytes Cut_Row(const uint8_t *aRow, int32_t aLen) {
  Bytes c;
  for (int32_t i = 0; i < aLen;) {
    int32_t n = 1;
    while (i + n < aLen && aRow[i + n] == aRow[i] && n < 127) ++n;
    if (n >= 3) {
      c.insert(c.end(), {uint8_t(0x80 | n), aRow[i]});
    } else {
      int32_t m = 0;
      while (i + m < aLen && m < 127 && !(i + m + 2 < aLen && aRow[i + m] == aRow[i + m + 1] &&
                                          aRow[i + m] == aRow[i + m + 2]))
        ++m;
      c.push_back(uint8_t(m));
      c.insert(c.end(), aRow + i, aRow + i + m);
      n = m;
    }
    i += n;
  }
  c.push_back(0);
  Bytes out = {uint8_t(c.size()), uint8_t(c.size() >> 8)};
  out.insert(out.end(), c.begin(), c.end());
  return out;
}

Bytes Make_Cut(const Pic &aP) {
  Bytes f = {uint8_t(aP.mW), uint8_t(aP.mW >> 8), uint8_t(aP.mH), uint8_t(aP.mH >> 8), 0, 0};
  for (int32_t y = 0; y < aP.mH; ++y) {
    Bytes row(size_t(aP.mW));
    Pack_Row(aP, y, row.data());
    Bytes c = Cut_Row(row.data(), aP.mW);
    f.insert(f.end(), c.begin(), c.end());
  }
  return f;
}

Pic Cut_Pic(int32_t aW, int32_t aH) {
  Pic p = Make_Pic(aW, aH, 8, uint32_t(aW + aH));
  for (int32_t x = 0; x < aW; ++x) p.At(x, 0) = 200;
  return p;
}

TEST(Cut, Rows) {
  for (int32_t w : {1, 5, 300}) {
    Pic p = Cut_Pic(w, 4);
    Bytes f = Make_Cut(p);
    ASSERT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 31) << w;
    Guard h(Decode(f));
    ASSERT_GE(h.mH, 0) << w;
    EXPECT_EQ(Hdl_Hdr(h.mH).mBits, 8);
    bool same = true;
    for (int32_t y = 0; y < p.mH; ++y)
      for (int32_t x = 0; x < p.mW; ++x) same = same && Hdl_Pixel(h.mH, x, y) == p.At(x, y);
    EXPECT_TRUE(same) << w;
    EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0xC8C8C8u) << "a grey ramp";
  }
}

TEST(Cut, RunsUpToTwiceTheRow) {
  // 4 pixels: a row's runs may make up to 8 bytes (the rest is not shown);
  // a 9th byte is refused.
  Bytes ok = {4, 0, 1, 0, 0, 0, 4, 0, 0x85, 7, 0x83, 9};
  {
    Guard h(Decode(ok));
    ASSERT_GE(h.mH, 0);
    EXPECT_EQ(Hdl_Pixel(h.mH, 3, 0), 7u);
  }
  Bytes over = {4, 0, 1, 0, 0, 0, 4, 0, 0x85, 7, 0x84, 9};
  EXPECT_EQ(Decode_Clean(over, Damaged_Codes()), ImgErr_Invalid);
}

TEST(Cut, DamagedInput) {
  // Heights whose low byte is 2, 3, 10 or 11 read as Targa files: the
  // Targa test comes first.
  Bytes f = Make_Cut(Cut_Pic(9, 4));
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"no rows", {9, 0, 4, 0, 0, 0, 0, 1}, ImgErr_Read},
      {"rows cut short", Bytes(f.begin(), f.end() - 1), ImgErr_Read},
      {"literal past the end", {2, 0, 1, 0, 0, 0, 3, 0, 5, 1, 2}, ImgErr_Read},
      {"height 0", {2, 0, 0, 0, 0, 0, 3, 0, 0x82, 1, 0}, ImgErr_Invalid},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
  Hostile_Sweep(f, "cut", true);
}

}  // namespace

}  // namespace cut_test
