// Conversion of records of the other byte order by layout strings.
#include "swap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
int16_t S16(const uint8_t *p) {
  int16_t v;
  memcpy(&v, p, 2);
  return v;
}
int32_t S32(const uint8_t *p) {
  int32_t v;
  memcpy(&v, p, 4);
  return v;
}

struct SkipCall {
  const uint8_t *start;
  int16_t ordinal;
};
std::vector<SkipCall> gSkips;
void Record_Skip(uint8_t *aStart, const char *, const char *aPos, int16_t aOrdinal) {
  EXPECT_TRUE(*aPos >= '0' && *aPos <= '9');   // left on the count's last digit
  gSkips.push_back({aStart, aOrdinal});
}
}  // namespace

TEST(Swap, LongThenShort) {
  uint8_t rec[] = {0, 0, 0, 1, 0, 2};
  EXPECT_EQ(Swap_By_Layout(rec, "li", 0, nullptr), rec + 6);
  EXPECT_EQ(S32(rec), 1);
  EXPECT_EQ(S16(rec + 4), 2);
}

TEST(Swap, LayoutSizes) {
  EXPECT_EQ(Swap_Layout_Size("is20"), 22);
  EXPECT_EQ(Swap_Layout_Size("[3{iirccirii!6ii}]"), 3 * 38);
  EXPECT_EQ(Swap_Layout_Size("iiuiiiilT[4l][4l][4T]{iCi}!8icccc[10i]"), 172);
  EXPECT_EQ(Swap_Layout_Size("llccl[7i]"), 28);
  EXPECT_EQ(Swap_Layout_Size("{ } x"), 0);
}

TEST(Swap, PointIsExchangedAndScaled) {
  wScreenPPI = 96;
  // (100, 20) as the other machine wrote it: one big-endian word, 100 first.
  uint8_t rec[] = {0, 100, 0, 20};
  Swap_Point(rec);
  EXPECT_EQ(S16(rec), 27);        // 20 x 96 / 72 = 26.67
  EXPECT_EQ(S16(rec + 2), 133);   // 100 x 96 / 72 = 133.3
}

TEST(Swap, CoordinatesNearZeroAndNilAreNotScaled) {
  wScreenPPI = 96;
  struct Case {
    int16_t in, out;
  } cases[] = {{NilShort, NilShort}, {3, 3}, {-3, -3}, {4, 5}, {-72, -96}, {9, 12}};
  for (const Case &c : cases) {
    uint8_t rec[2] = {static_cast<uint8_t>(static_cast<uint16_t>(c.in) >> 8),
                      static_cast<uint8_t>(c.in & 0xFF)};
    Swap_By_Layout(rec, "u", 0, nullptr);
    EXPECT_EQ(S16(rec), c.out) << c.in;
  }
}

TEST(Swap, EmptyGroupIsSkippedWhole) {
  uint8_t rec[] = {0x12, 0x34};
  EXPECT_EQ(Swap_By_Layout(rec, "[0ll]i", 0, nullptr), rec + 2);
  EXPECT_EQ(S16(rec), 0x1234);
}

TEST(Swap, DoubleIsReversed) {
  uint8_t rec[8] = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
  Swap_By_Layout(rec, "d", 0, nullptr);
  double v;
  memcpy(&v, rec, 8);
  EXPECT_EQ(v, 1.0);
}

TEST(Swap, SkipCallbackGetsLevelStartAndOrdinal) {
  gSkips.clear();
  uint8_t rec[64] = {};
  Swap_By_Layout(rec, "i!2[3{i!1!1}]", 0, Record_Skip);
  ASSERT_EQ(gSkips.size(), 7u);
  EXPECT_EQ(gSkips[0].start, rec);
  EXPECT_EQ(gSkips[0].ordinal, 1);
  // third repetition begins after 2 + 2 + 2 x 4 bytes; ordinals restart there
  EXPECT_EQ(gSkips[5].start, rec + 12);
  EXPECT_EQ(gSkips[5].ordinal, 1);
  EXPECT_EQ(gSkips[6].ordinal, 2);
}

TEST(Swap, BoundedWalkRefusesShortRecord) {
  uint8_t rec[6] = {0, 0, 0, 1, 0, 2};
  EXPECT_EQ(Swap_By_Layout_Bounded(rec, rec + 6, "li", nullptr), rec + 6);
  uint8_t small[5] = {};
  EXPECT_EQ(Swap_By_Layout_Bounded(small, small + 5, "li", nullptr), nullptr);
  EXPECT_EQ(Swap_By_Layout_Bounded(small, small + 5, "[99999999l]", nullptr), nullptr);
}

TEST(Swap, DivRoundHalvesUp) {
  struct Case {
    int32_t a, b, q;
  } cases[] = {{5, 2, 3}, {-5, 2, -2}, {7, 2, 4}, {1920, 72, 27}, {4, 3, 1}, {0, 5, 0}, {3, 0, 0}};
  for (const Case &c : cases) EXPECT_EQ(Div_Round(c.a, c.b), c.q) << c.a << "/" << c.b;
}

// q is a / b rounded with a half upwards exactly when
// q - 1/2 <= a / b < q + 1/2, checked in integers without any division.
TEST(Swap, DivRoundMatchesExactRationalRounding) {
  auto exact = [](int64_t a, int64_t b, int64_t q) {
    if (b < 0) {
      a = -a;
      b = -b;
    }
    return (2 * q - 1) * b <= 2 * a && 2 * a < (2 * q + 1) * b;
  };
  for (int32_t a = -2000; a <= 2000; ++a)
    for (int32_t b = -60; b <= 60; ++b)
      if (b != 0) {
        ASSERT_TRUE(exact(a, b, Div_Round(a, b))) << a << "/" << b << " gave " << Div_Round(a, b);
      }
  const int32_t big[] = {21000000, -21000000, 21000001, 2147483647, -2147483647 - 1, 1000000007, -999999937};
  const int32_t divs[] = {1, -1, 2, 3, -7, 72, 96, 600, 2540, 65535, -2147483647 - 1};
  for (int32_t a : big)
    for (int32_t b : divs)
      if (!(a == INT32_MIN && b == -1)) {   // the one quotient a 32-bit result cannot hold
        EXPECT_TRUE(exact(a, b, Div_Round(a, b))) << a << "/" << b;
      }
  EXPECT_EQ(Div_Round(-7, 2), -3);
  EXPECT_EQ(Div_Round(-8, 5), -2);
  EXPECT_EQ(Div_Round(5, 10), 1);
  EXPECT_EQ(Div_Round(4, 10), 0);
}
