// The log's timing lines: the figure the benchmark driver reads, a start
// in the future reading as nothing rather than a huge number, and nothing
// written while the log is closed.
#include "applog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "os.h"

namespace {
std::string Temp_Log(std::u16string *aWide) {
  UniChar dir[260];
  Os_Temp_Dir(dir, 200);
  std::string path;
  for (size_t i = 0; dir[i]; ++i) path += static_cast<char>(dir[i]);
  path += "varnel_applog_test.log";
  aWide->assign(path.begin(), path.end());
  std::remove(path.c_str());
  return path;
}

std::string Read_All(const std::string &aPath) {
  std::ifstream in(aPath, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

TEST(AppLog, TimedLinesGiveTheMicrosecondsSinceTheirStart) {
  std::u16string wide;
  const std::string path = Temp_Log(&wide);
  AppLog_Timed("nothing", 0);   // closed: not written anywhere
  ASSERT_TRUE(AppLog_Open(reinterpret_cast<const UniChar *>(wide.c_str())));
  const uint64_t opened = AppLog_Opened_At();
  EXPECT_GT(opened, 0u);
  const uint64_t t0 = Os_Micro_Count();
  while (Os_Micro_Count() - t0 < 2000) {
  }
  AppLog_Timed("open", opened);
  AppLog_Timed("command 300", t0);
  AppLog_Timed("later", Os_Micro_Count() + 5000000);
  AppLog_Close();
  AppLog_Timed("closed", 0);
  const std::string text = Read_All(path);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("^timed open us ([0-9]+)\n")));
  ASSERT_TRUE(std::regex_search(text, m, std::regex("\ntimed command 300 us ([0-9]+)\n")));
  EXPECT_GE(std::stoull(m[1]), 2000u);
  EXPECT_LT(std::stoull(m[1]), 60000000u);
  EXPECT_NE(text.find("\ntimed later us 0\n"), std::string::npos);
  EXPECT_EQ(text.find("nothing"), std::string::npos);
  EXPECT_EQ(text.find("closed"), std::string::npos);
  std::remove(path.c_str());
}
