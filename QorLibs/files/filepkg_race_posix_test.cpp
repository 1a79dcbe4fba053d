// Two processes save their own documents in one folder at the same moment:
// no save ever takes the other's scratch file, and every save that reports
// success leaves its own content behind. A removal of a leftover scratch
// file never takes the name of a file another save holds. A document keeps
// its mode.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <atomic>
#include <thread>
#include <unistd.h>

#include "filepkg_testutil.h"
#include "fs_testutil.h"

namespace {

constexpr int kRounds = 300;
constexpr uint32_t kSeeds[2] = {1000u, 7000000u};

TEST(FilePkgRace, TwoProcessesSavingInOneFolder) {
  fstest::Scratch s("race");
  const std::u16string docs[2] = {s.Path("first.vrn"), s.Path("second.vrn")};
  pid_t kids[2];
  for (int k = 0; k < 2; ++k) {
    kids[k] = fork();
    ASSERT_GE(kids[k], 0);
    if (kids[k] == 0) {
      int failed = 0;
      int wrong = Race_Saves(docs[k], kSeeds[k], kRounds, &failed);
      _exit(wrong > 0 ? 1 : failed > 0 ? 2 : 0);
    }
  }
  for (int k = 0; k < 2; ++k) {
    int status = -1;
    ASSERT_EQ(waitpid(kids[k], &status, 0), kids[k]);
    ASSERT_TRUE(WIFEXITED(status)) << k;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saver " << k << ": 1 = its document held other content, 2 = a save failed";
  }
  // Each document ends holding its own last round, and no scratch file is left.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(Read_Doc(docs[k]), Race_Content(kSeeds[k], kRounds)) << k;
  EXPECT_FALSE(Os_File_Exists(s.Path("TmpSFile.tsf").c_str()));
  EXPECT_FALSE(Os_File_Exists(s.Path("TmpSFile1.tsf").c_str()));
}

// One thread keeps removing a scratch name as a save does when it finds
// the name taken; the other keeps creating a scratch file under it. While
// the creator holds its file the name must go on naming that file: a save
// renames the name, not the file it holds, so a name taken from under it
// would carry someone else's content into the document.
TEST(FilePkgRace, ARemovalNeverTakesAHeldScratchFile) {
  fstest::Scratch s("remove");
  const std::u16string name = s.Path("TmpSFile.tsf");
  const std::string path(name.begin(), name.end());
  std::atomic<bool> done{false};
  std::thread remover([&] {
    while (!done) Os_File_Delete(name.c_str());
  });
  int held = 0, lost = 0;
  for (int i = 0; i < 2000 && lost == 0; ++i) {
    OsFile f = nullptr;
    if (Os_File_Open(name.c_str(), Os_Open_CreateNew, Os_Share_Scratch, &f) != 0) continue;
    ++held;
    size_t put = 0;
    Os_File_Write(f, &i, sizeof i, &put);
    for (int k = 0; k < 20; ++k) {
      int fd = open(path.c_str(), O_RDONLY), seen = -1;
      if (fd < 0 || read(fd, &seen, sizeof seen) != ssize_t(sizeof seen) || seen != i) ++lost;
      if (fd >= 0) close(fd);
    }
    Os_File_Close(f);
    Os_File_Delete(name.c_str());
  }
  done = true;
  remover.join();
  EXPECT_GT(held, 0);
  EXPECT_EQ(lost, 0) << "a held scratch file lost its name " << lost << " times in " << held << " holds";
}

TEST(FilePkgAttrs, ADocumentKeepsItsMode) {
  fstest::Scratch s("attrs");
  std::u16string doc = s.Path("plan.vrn");
  std::string path(doc.begin(), doc.end());
  ASSERT_EQ(Save_Doc(doc, 50, 1), 0);
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  ASSERT_EQ(Save_Doc(doc, 60, 2), 0);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Read_Doc(doc), Expected(60, 2));
}

}  // namespace
