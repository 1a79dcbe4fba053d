// The print preview's page tab: clamped page numbers and paging.
#include "impgetab.h"

#include <gtest/gtest.h>

#include "str.h"

TEST(PgETab, ClampsTypedPages) {
  struct Case {
    int32_t typed, pages;
    int16_t want;
  } cases[] = {{0, 6, 1},  {-5, 6, 1}, {1, 6, 1},   {6, 6, 6},         {7, 6, 6},
               {3, 6, 3},  {4, 0, 1},  {99999, 40000, 0x7FFF}, {2, 1, 1}};
  for (const Case &c : cases) EXPECT_EQ(PgETab_Clamp_Page(c.typed, c.pages), c.want) << c.typed << "/" << c.pages;
}

TEST(PgETab, PagingAndTotal) {
  EXPECT_TRUE(PgETab_Can_Page(0, 0x800));
  EXPECT_TRUE(PgETab_Can_Page(1, 0x7FF));
  EXPECT_FALSE(PgETab_Can_Page(1, 0x1800));   // the Wall Chart on one sheet
  EXPECT_TRUE(PgETab_Can_Page(2, 0x800));
  cStr t;
  PgETab_Total_Text(6, &t);
  char buf[16];
  t.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  EXPECT_STREQ(buf, "Total: 6");
}
