// The hand-over block as the running instance reads it, whoever wrote it,
// and the arguments of the command line it carries.
#include "multilaunch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(MultiLaunch, BlockReadsAtMost511BytesAndStopsAtTheFirstZero) {
  struct Row {
    const char *mName;
    std::vector<uint8_t> mBlock;
    std::string mWant;
  };
  std::vector<uint8_t> full(512, 'a');                  // no terminator at all
  std::vector<uint8_t> twoTexts(512, 0);
  memcpy(twoTexts.data(), "one\0two", 7);
  std::vector<uint8_t> tail(512, 0);
  tail[511] = 'z';                                       // text only in the last byte
  std::vector<uint8_t> big(4096, 'b');                   // a larger view than the block
  const Row rows[] = {
      {"empty", std::vector<uint8_t>(512, 0), ""},
      {"no terminator", full, std::string(511, 'a')},
      {"first text only", twoTexts, "one"},
      {"last byte ignored", tail, ""},
      {"larger view", big, std::string(511, 'b')},
      {"short view", {'x', 'y'}, "x"},
      {"no bytes", {}, ""},
  };
  for (const Row &r : rows) {
    char out[1024];
    memset(out, 0x55, sizeof out);
    int32_t n = MultiLaunch_Read_Block(r.mBlock.data(), static_cast<int32_t>(r.mBlock.size()), out, sizeof out);
    EXPECT_EQ(std::string(out), r.mWant) << r.mName;
    EXPECT_EQ(n, static_cast<int32_t>(r.mWant.size())) << r.mName;
  }
  char small[4];
  EXPECT_EQ(MultiLaunch_Read_Block(full.data(), 512, small, sizeof small), 3);
  EXPECT_STREQ(small, "aaa");
}

TEST(MultiLaunch, WriterCutsOverLongTextAndZeroesTheRest) {
  struct Row {
    std::string mText;
    int32_t mWant;
  } const rows[] = {{"", 0}, {"C:\\a.vrn", 8}, {std::string(511, 'x'), 511}, {std::string(600, 'y'), 511}};
  for (const Row &r : rows) {
    std::vector<uint8_t> block(512, 0xEE);
    EXPECT_EQ(MultiLaunch_Fill_Block(block.data(), 512, r.mText.data(), static_cast<int32_t>(r.mText.size())),
              r.mWant);
    for (size_t i = static_cast<size_t>(r.mWant); i < 512; ++i) ASSERT_EQ(block[i], 0) << i;
    char back[600];
    EXPECT_EQ(MultiLaunch_Read_Block(block.data(), 512, back, sizeof back), r.mWant);
    EXPECT_EQ(std::string(back), r.mText.substr(0, static_cast<size_t>(r.mWant)));
  }
}

TEST(MultiLaunch, ArgumentsSplitAtBlanksAndQuotesGroup) {
  struct Row {
    const char16_t *mLine;
    std::vector<std::u16string> mArgs;
  };
  const Row rows[] = {
      {u"", {}},
      {u"   ", {}},
      {u"C:\\a.vrn", {u"C:\\a.vrn"}},
      {u"  \"C:\\My Jobs\\b.vrn\"  d.vrn", {u"C:\\My Jobs\\b.vrn", u"d.vrn"}},
      {u"\"unclosed quote here", {u"unclosed quote here"}},
      {u"\"\"", {u""}},
  };
  for (const Row &r : rows) {
    std::vector<std::u16string> got;
    int32_t pos = 0;
    UniChar arg[64];
    while (MultiLaunch_Next_Arg(r.mLine, &pos, arg, 64) == MLArg_Got) got.push_back(arg);
    EXPECT_EQ(got, r.mArgs);
  }
}

TEST(MultiLaunch, AnArgumentTooLongIsSkippedWhole) {
  std::u16string line = u"short " + std::u16string(40, u'L') + u" last";
  UniChar arg[16];
  int32_t pos = 0;
  EXPECT_EQ(MultiLaunch_Next_Arg(line.c_str(), &pos, arg, 16), MLArg_Got);
  EXPECT_EQ(std::u16string(arg), u"short");
  EXPECT_EQ(MultiLaunch_Next_Arg(line.c_str(), &pos, arg, 16), MLArg_TooLong);
  EXPECT_EQ(arg[0], 0);
  EXPECT_EQ(MultiLaunch_Next_Arg(line.c_str(), &pos, arg, 16), MLArg_Got);
  EXPECT_EQ(std::u16string(arg), u"last");
  EXPECT_EQ(MultiLaunch_Next_Arg(line.c_str(), &pos, arg, 16), MLArg_None);
}

}  // namespace
