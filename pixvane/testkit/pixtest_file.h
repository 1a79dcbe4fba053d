// Test fixtures of the imaging library for files: a scratch folder removed
// at the end of the scope, whole files read and written, and text files as
// bytes.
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

inline Bytes Text_Bytes(const std::string &aText) { return Bytes(aText.begin(), aText.end()); }
inline std::string Bytes_Text(const Bytes &aB) { return std::string(aB.begin(), aB.end()); }

}  // namespace pixtest
