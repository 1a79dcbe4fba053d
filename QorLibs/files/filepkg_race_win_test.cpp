// Two processes save their own documents in one folder at the same moment:
// the test program starts itself twice as a saver; no save ever takes the
// other's scratch file, and every save that reports success leaves its own
// content behind. A hidden document stays hidden after a save.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "filepkg_testutil.h"
#include "fs_testutil.h"

namespace {

constexpr int kRounds = 150;
constexpr uint32_t kSeeds[2] = {1000u, 7000000u};

// The saver's half: runs only when started by the test below.
TEST(FilePkgRace, Saver) {
  const char *doc = getenv("VARNEL_RACE_DOC"), *seed = getenv("VARNEL_RACE_SEED");
  if (!doc || !seed) GTEST_SKIP() << "started by TwoProcessesSavingInOneFolder";
  int failed = 0;
  EXPECT_EQ(Race_Saves(fstest::U(doc), static_cast<uint32_t>(strtoul(seed, nullptr, 10)), kRounds, &failed), 0)
      << "rounds whose document held other content";
  EXPECT_EQ(failed, 0) << "saves that failed";
}

HANDLE Start_Saver(const std::u16string &aDoc, uint32_t aSeed) {
  std::string doc(aDoc.begin(), aDoc.end());
  SetEnvironmentVariableA("VARNEL_RACE_DOC", doc.c_str());
  SetEnvironmentVariableA("VARNEL_RACE_SEED", std::to_string(aSeed).c_str());
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring cmd = L"\"" + std::wstring(self) + L"\" --gtest_filter=FilePkgRace.Saver";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  BOOL ok = CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableA("VARNEL_RACE_DOC", nullptr);
  SetEnvironmentVariableA("VARNEL_RACE_SEED", nullptr);
  if (!ok) return nullptr;
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

TEST(FilePkgRace, TwoProcessesSavingInOneFolder) {
  fstest::Scratch s("race");
  const std::u16string docs[2] = {s.Path("first.vrn"), s.Path("second.vrn")};
  HANDLE kids[2] = {Start_Saver(docs[0], kSeeds[0]), Start_Saver(docs[1], kSeeds[1])};
  for (int k = 0; k < 2; ++k) {
    ASSERT_NE(kids[k], nullptr) << k;
    ASSERT_EQ(WaitForSingleObject(kids[k], 300000), WAIT_OBJECT_0) << k;
    DWORD code = 1;
    GetExitCodeProcess(kids[k], &code);
    CloseHandle(kids[k]);
    EXPECT_EQ(code, 0u) << "saver " << k;
  }
  for (int k = 0; k < 2; ++k) EXPECT_EQ(Read_Doc(docs[k]), Race_Content(kSeeds[k], kRounds)) << k;
  EXPECT_FALSE(Os_File_Exists(s.Path("TmpSFile.tsf").c_str()));
  EXPECT_FALSE(Os_File_Exists(s.Path("TmpSFile1.tsf").c_str()));
}

TEST(FilePkgAttrs, AHiddenDocumentStaysHidden) {
  fstest::Scratch s("attrs");
  std::u16string doc = s.Path("plan.vrn");
  ASSERT_EQ(Save_Doc(doc, 50, 1), 0);
  const wchar_t *w = reinterpret_cast<const wchar_t *>(doc.c_str());
  ASSERT_TRUE(SetFileAttributesW(w, FILE_ATTRIBUTE_HIDDEN));
  ASSERT_EQ(Save_Doc(doc, 60, 2), 0);
  DWORD attrs = GetFileAttributesW(w);
  ASSERT_NE(attrs, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attrs & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(Read_Doc(doc), Expected(60, 2));
}

}  // namespace
