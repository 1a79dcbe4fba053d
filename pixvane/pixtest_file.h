// Test fixtures of the imaging library for named files: a scratch folder
// removed at the end of the scope, and whole files read and written.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "os.h"
#include "pixtest_util.h"

namespace pixtest {

struct TempDir {
  std::filesystem::path mDir;
  TempDir() {
    static int serial;
    mDir = std::filesystem::temp_directory_path() /
           ("pixtest_" + std::to_string(Os_Tick_Count()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(mDir);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(mDir, ec);
  }
  std::string Path(const char *aName) const { return (mDir / aName).string(); }
};

inline Bytes Read_File(const std::string &aPath) {
  std::ifstream f(aPath, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void Write_File(const std::string &aPath, const Bytes &aB) {
  std::ofstream f(aPath, std::ios::binary);
  f.write(reinterpret_cast<const char *>(aB.data()), std::streamsize(aB.size()));
}

}  // namespace pixtest
