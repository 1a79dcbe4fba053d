// The Options dialog's frame panel answers each page's help topic itself,
// whatever its window definition's page table holds: 85 General, 86 Dates,
// 87 Times, 88 Numbers; other pages take the framework's answer.
#include <gtest/gtest.h>

#include "optionsdlg.h"

namespace {

TEST(OptionsDlg, EachPageHasItsHelpTopic) {
  auto *frame = new cIMOptPnl;
  frame->mDfltHlpID = 7;   // the framework's answer before a page is chosen
  const struct {
    int16_t page, topic;
  } cases[] = {{1, 85}, {2, 86}, {3, 87}, {4, 88}, {0, 7}, {5, 0}};
  for (const auto &c : cases) EXPECT_EQ(frame->PnlCPan_Get_HlpID(c.page), c.topic) << "page " << c.page;
  Obj_Free_Storage(frame);
}

}  // namespace
