// Number lists in raw-data resources, read through a lookup that serves
// fixtures, among them lists whose count claims more than they hold.
#include "resnum.h"

#include <gtest/gtest.h>

#include "reslook.h"

namespace {
const uint8_t kResnumList[] = {4, 0, 0, 0, 13, 0, 0xFF, 0xFF, 21, 0};   // 0, 13, -1, 21
const uint8_t kShort[] = {9, 0, 7, 0, 8};                          // claims 9, holds 1
const uint8_t kTiny[] = {1};

const uint8_t *Fixture_Lookup(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize) {
  if (aMode != ResMode_Data || aKind != ResKind_RawData) return nullptr;
  const uint8_t *data = aId == 128 ? kResnumList : aId == 129 ? kShort : aId == 130 ? kTiny : nullptr;
  if (aSize) *aSize = aId == 128 ? sizeof kResnumList : aId == 129 ? sizeof kShort : aId == 130 ? sizeof kTiny : 0;
  return data;
}

struct FixtureLookup {
  FixtureLookup() { Res_Install_Lookup(Fixture_Lookup); }
  ~FixtureLookup() { Res_Install_Lookup(nullptr); }
};
}  // namespace

TEST(ResNum, ItemsCountFromOneAndNeverPastTheData) {
  FixtureLookup lookup;
  struct Case {
    uint16_t id;
    int32_t i;
    int16_t value;
  } cases[] = {{128, 1, 0},        {128, 2, 13},       {128, 3, -1},      {128, 4, 21}, {128, 5, NilShort},
               {128, 0, NilShort}, {129, 1, 7},        {129, 2, NilShort}, {130, 1, NilShort},
               {131, 1, NilShort}};
  for (const Case &c : cases) EXPECT_EQ(Res_Get_Short(c.id, c.i), c.value) << c.id << " item " << c.i;

  int16_t index = 0;
  EXPECT_TRUE(Res_Find_Short(128, 21, &index));
  EXPECT_EQ(index, 4);
  EXPECT_TRUE(Res_Find_Short(128, 0, &index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(Res_Find_Short(128, 22, &index));
  EXPECT_EQ(index, NilShort);
  EXPECT_FALSE(Res_Find_Short(131, 0, &index));   // a missing resource
  EXPECT_EQ(index, NilShort);
  EXPECT_FALSE(Res_Find_Short(129, 0x0008, &index));   // the odd byte past the held item
}
