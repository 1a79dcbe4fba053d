// The saved-position table: its stored lines as golden bytes, the rules of
// saving, forgetting and finding by key, placement, and hostile files
// (truncated at every offset, every byte flipped) ending in a clean refusal.
#include "wpostbl.h"

#include <gtest/gtest.h>

#include <vector>

#include "rectpt.h"

namespace {
// Two lines: (1, 300) at {10,20,330,240} and (2, 5) at {-5,0,100,50}.
const std::vector<uint8_t> kGolden = {
    0x01, 0x00, 0x2C, 0x01, 0x0A, 0x00, 0x14, 0x00, 0x4A, 0x01, 0xF0, 0x00,
    0x02, 0x00, 0x05, 0x00, 0xFB, 0xFF, 0x00, 0x00, 0x64, 0x00, 0x32, 0x00,
};

std::vector<uint8_t> Wpostbl_Written(const cWPosTbl &t) {
  int32_t size = 0;
  Hdl h = t.WPosTbl_Write(&size);
  std::vector<uint8_t> out(h, h + size);
  if (h) Disp_Hdl(h);
  return out;
}
}  // namespace

TEST(WPosTbl, GoldenBytesReadAndWrittenBack) {
  cWPosTbl t;
  ASSERT_EQ(t.WPosTbl_Read(kGolden.data(), kGolden.size()), 0);
  ASSERT_EQ(t.WPosTbl_Count(), 2);
  Rect r;
  ASSERT_TRUE(t.WPosTbl_Find(1, 300, &r));
  EXPECT_TRUE(Rect_Is_Equal(r, Rect{10, 20, 330, 240}));
  ASSERT_TRUE(t.WPosTbl_Find(2, 5, &r));
  EXPECT_TRUE(Rect_Is_Equal(r, Rect{-5, 0, 100, 50}));
  EXPECT_FALSE(t.WPosTbl_Find(2, 300, &r));   // the type is part of the key
  EXPECT_FALSE(t.WPosTbl_Find(0, 300, &r));   // type 0 is never looked up
  EXPECT_EQ(Wpostbl_Written(t), kGolden);

  cWPosTbl built;
  ASSERT_EQ(built.WPosTbl_Put(1, 300, Rect{10, 20, 330, 240}), 0);
  ASSERT_EQ(built.WPosTbl_Put(2, 5, Rect{-5, 0, 100, 50}), 0);
  EXPECT_EQ(Wpostbl_Written(built), kGolden);
}

TEST(WPosTbl, SavingAndForgettingByKey) {
  cWPosTbl t;
  const struct {
    char op;   // p put, f forget
    int16_t type, ref;
    Rect r;
    int32_t count;   // lines after the step
  } steps[] = {
      {'p', 0, 7, {1, 1, 2, 2}, 0},       // type 0 is never saved
      {'p', 1, 7, {0, 0, 10, 10}, 1},
      {'p', 1, 7, {5, 5, 20, 20}, 1},     // the same window twice: one line, the later rectangle
      {'p', 2, 7, {0, 0, 30, 30}, 2},     // another type, the same number: its own line
      {'p', 1, 8, {0, 0, 40, 40}, 3},
      {'f', 2, 7, {}, 2},
      {'f', 2, 7, {}, 2},                 // forgetting twice changes nothing
      {'p', 2, 7, {1, 2, 3, 4}, 3},       // appended at the end
  };
  for (const auto &s : steps) {
    if (s.op == 'p') EXPECT_EQ(t.WPosTbl_Put(s.type, s.ref, s.r), 0);
    else t.WPosTbl_Forget(s.type, s.ref);
    EXPECT_EQ(t.WPosTbl_Count(), s.count) << s.op << s.type << "," << s.ref;
  }
  WPosLine l;
  ASSERT_TRUE(t.WPosTbl_Get_Line(1, &l));
  EXPECT_TRUE(l.mType == 1 && l.mRef == 7 && Rect_Is_Equal(l.mRect, Rect{5, 5, 20, 20}));
  ASSERT_TRUE(t.WPosTbl_Get_Line(3, &l));
  EXPECT_TRUE(l.mType == 2 && l.mRef == 7);
  EXPECT_FALSE(t.WPosTbl_Get_Line(4, &l));
  EXPECT_FALSE(t.WPosTbl_Get_Line(0, &l));
}

TEST(WPosTbl, EmptyFileIsAnEmptyTable) {
  cWPosTbl t;
  EXPECT_EQ(t.WPosTbl_Read(nullptr, 0), 0);
  EXPECT_EQ(t.WPosTbl_Count(), 0);
  int32_t size = 5;
  EXPECT_EQ(t.WPosTbl_Write(&size), nullptr);
  EXPECT_EQ(size, 0);
}

TEST(WPosTbl, TruncatedAtEveryOffsetIsRefusedWhole) {
  for (size_t n = 1; n < kGolden.size(); ++n) {
    cWPosTbl t;
    ASSERT_EQ(t.WPosTbl_Put(1, 1, Rect{0, 0, 1, 1}), 0);   // an earlier table goes either way
    ErrCd err = t.WPosTbl_Read(kGolden.data(), n);
    if (n % WPosTbl_Line_Size == 0) {
      EXPECT_EQ(err, 0) << n;
      EXPECT_EQ(t.WPosTbl_Count(), int32_t(n / WPosTbl_Line_Size));
    } else {
      EXPECT_EQ(err, WPosErr_Size) << n;
      EXPECT_EQ(t.WPosTbl_Count(), 0) << n;
    }
  }
}

TEST(WPosTbl, CorruptedLinesAreRefusedWhole) {
  const struct {
    size_t at;
    uint8_t value;
    ErrCd err;
  } cases[] = {
      {0, 0x00, WPosErr_Line},   // type 0
      {0, 0x03, WPosErr_Line},   // type 3
      {13, 0x80, WPosErr_Line},  // second line's type becomes negative
      {9, 0x80, WPosErr_Line},   // right negative: inverted
      {22, 0x00, 0},             // bottom 0 below top 0: a flat rectangle is still a rectangle
      {2, 0xFF, 0},              // any reference number is a key
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> bytes = kGolden;
    bytes[c.at] = c.value;
    cWPosTbl t;
    ErrCd err = t.WPosTbl_Read(bytes.data(), bytes.size());
    EXPECT_EQ(err, c.err) << c.at;
    EXPECT_EQ(t.WPosTbl_Count(), err ? 0 : 2) << c.at;
  }
  // Every single byte flipped: either a sound table of two lines or a refusal, never more.
  for (size_t i = 0; i < kGolden.size(); ++i) {
    std::vector<uint8_t> bytes = kGolden;
    bytes[i] ^= 0xFF;
    cWPosTbl t;
    ErrCd err = t.WPosTbl_Read(bytes.data(), bytes.size());
    EXPECT_TRUE((err == 0 && t.WPosTbl_Count() == 2) || (err == WPosErr_Line && t.WPosTbl_Count() == 0)) << i;
  }
}

TEST(WPosTbl, TooManyLinesAreRefused) {
  std::vector<uint8_t> big(size_t(WPosTbl_Max_Lines + 1) * WPosTbl_Line_Size, 0);
  for (size_t i = 0; i < big.size(); i += WPosTbl_Line_Size) big[i] = 1;
  cWPosTbl t;
  EXPECT_EQ(t.WPosTbl_Read(big.data(), big.size()), WPosErr_Size);
  EXPECT_EQ(t.WPosTbl_Read(big.data(), big.size() - WPosTbl_Line_Size), 0);
  EXPECT_EQ(t.WPosTbl_Count(), WPosTbl_Max_Lines);
  EXPECT_EQ(t.WPosTbl_Put(1, 1, Rect{0, 0, 5, 5}), WPosErr_Size);   // a new key has no room
  EXPECT_EQ(t.WPosTbl_Put(1, 0, Rect{0, 0, 5, 5}), 0);              // a known one is replaced
  EXPECT_EQ(t.WPosTbl_Count(), WPosTbl_Max_Lines);
}

TEST(WPosTbl, PlacementRules) {
  const Rect frame{0, 0, 800, 600};
  const struct {
    bool found;
    Rect saved, own;
    bool centre;
    Rect out;
  } cases[] = {
      {true, {5, 5, 105, 105}, {0, 0, 10, 10}, true, {5, 5, 105, 105}},     // a saved line wins
      {false, {}, {10, 10, 110, 60}, false, {10, 10, 110, 60}},
      {false, {}, {10, 10, 110, 60}, true, {350, 275, 450, 325}},          // centred on the frame
      {false, {}, {0, 0, 0, 0}, true, {0, 0, 0, 0}},                       // empty stays empty
  };
  for (const auto &c : cases)
    EXPECT_TRUE(Rect_Is_Equal(WPos_Place_Rect(c.found, c.saved, c.own, c.centre, frame), c.out));
}
