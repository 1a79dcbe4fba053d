// Test helpers for files: a scratch folder of its own for each test (made
// under the OS layer's temp folder, emptied and removed afterwards), paths
// as 2-byte texts, and whole-file reads and writes through the OS layer.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "fileinfo.h"
#include "os.h"
#include "wtext.h"

namespace fstest {

inline std::u16string U(const char *aText) {
  std::u16string s;
  for (; *aText; ++aText) s += static_cast<char16_t>(static_cast<unsigned char>(*aText));
  return s;
}

inline std::u16string Sep() { return std::u16string(1, Os_Path_Sep()); }

class Scratch {
 public:
  explicit Scratch(const char *aName) {
    UniChar tmp[512];
    Os_Temp_Dir(tmp, 512);
    static int sCount = 0;
    mDir = std::u16string(tmp) + U(aName) + U("-") + U(std::to_string(Os_Tick_Count()).c_str()) + U("-") +
           U(std::to_string(++sCount).c_str()) + Sep();
    Os_Dir_Create(mDir.c_str());
  }
  ~Scratch() {
    cFileInfo *loc = FileInfo_New(mDir.c_str());
    DIR_Nuke(loc, nullptr, true, true);
    Disp_Obj(loc);
  }
  std::u16string Path(const char *aName) const { return mDir + U(aName); }
  std::u16string Path(const std::u16string &aName) const { return mDir + aName; }
  const std::u16string &Dir() const { return mDir; }

 private:
  std::u16string mDir;
};

// Points the user's profile, and so the application-data folders, at aDir.
inline void Set_Profile(const std::u16string &aDir) {
  std::string narrow;
  for (char16_t c : aDir) narrow += static_cast<char>(c);
#ifdef _WIN32
  _putenv_s("USERPROFILE", narrow.c_str());
#else
  setenv("USERPROFILE", narrow.c_str(), 1);
#endif
}

// A scratch folder as the user's profile.
inline void Set_Profile(const Scratch &aDir) {
  const std::u16string &d = aDir.Dir();
  Set_Profile(d.substr(0, d.size() - 1));
}

inline bool Write_File(const std::u16string &aPath, const std::vector<uint8_t> &aBytes) {
  OsFile f = nullptr;
  if (Os_File_Open(aPath.c_str(), Os_Open_Create, Os_Share_None, &f)) return false;
  size_t put = 0;
  int err = Os_File_Write(f, aBytes.data(), aBytes.size(), &put);
  Os_File_Close(f);
  return !err && put == aBytes.size();
}

inline std::vector<uint8_t> Read_File(const std::u16string &aPath) {
  OsFile f = nullptr;
  std::vector<uint8_t> bytes;
  if (Os_File_Open(aPath.c_str(), Os_Open_Read, Os_Share_All, &f)) return bytes;
  int64_t size = 0;
  Os_File_Size(f, &size);
  bytes.resize(static_cast<size_t>(size));
  size_t got = 0;
  Os_File_Read(f, bytes.data(), bytes.size(), &got);
  bytes.resize(got);
  Os_File_Close(f);
  return bytes;
}

// The folder of documents one test process writes and a fresh one reads:
// the working folder when CTest runs the two halves apart (VARNEL_DOC_PROCESS
// set), else a scratch folder that lives as long as the test program.
inline const std::u16string &Process_Dir(const char *aScratchName) {
  static Scratch *sScratch = nullptr;
  static std::u16string sDir;
  if (sDir.empty()) {
    if (getenv("VARNEL_DOC_PROCESS")) {
      sDir = U(".") + Sep();
    } else {
      sScratch = new Scratch(aScratchName);
      sDir = sScratch->Dir();
    }
  }
  return sDir;
}

}  // namespace fstest
