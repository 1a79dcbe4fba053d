// File packages: the safe save under every injected write, flush and
// replace fault, saving and reopening through the scratch file, wide paths,
// the package codes, and the Save As extension rule.
#include "filepkg.h"

#include <gtest/gtest.h>

#include <vector>

#include "appdata.h"
#include "filepkg_testutil.h"
#include "fs_testutil.h"
#include "reslook.h"
#include "vlt.h"

namespace {

using fstest::Scratch;
using fstest::U;

class FilePkgTest : public ::testing::Test {
 protected:
  void TearDown() override { Os_Fault_Clear(); }
};

TEST_F(FilePkgTest, SavedReopenedAndSavedAgainThroughTheScratchFile) {
  Scratch s("pkg");
  std::u16string path = s.Path("plan.vrn");
  ASSERT_EQ(Save_Doc(path, 900, 100), 0);
  EXPECT_EQ(Read_Doc(path), Expected(900, 100));

  // Reopen into a package that keeps its file open, change it, save again.
  StrmPkg *pkg = Pkg_For(path, nullptr, false, true);
  ASSERT_EQ(pkg->FilePkg_Open_From_Disk(), 0);
  ASSERT_NE(pkg->mFile, nullptr);
  cVLT *doc = static_cast<cVLT *>(pkg->mRoot);
  doc->VLT_Insert_Value(doc->mNumLines + 1, 7);
  pkg->FilePkg_Set_Changed(true);
  ASSERT_EQ(pkg->FilePkg_Save(9), 0);
  EXPECT_TRUE(pkg->mSaved);
  EXPECT_FALSE(pkg->mChanged);
  int64_t size = 0;
  EXPECT_EQ(Os_File_Size(pkg->mFile, &size), 0) << "the package holds the saved file open";
  EXPECT_FALSE(Os_File_Exists(s.Path("TmpSFile.tsf").c_str()));
  Disp_Obj(doc);
  Disp_Obj(pkg);

  std::vector<uint32_t> want = Expected(900, 100);
  want.push_back(7);
  EXPECT_EQ(Read_Doc(path), want);
}

// The scratch file is the one written: a failed replace leaves it behind
// when there was no file before, with the whole document in it.
TEST_F(FilePkgTest, FirstSaveWhoseReplaceFailsKeepsTheScratchFile) {
  Scratch s("pkg");
  Os_Fault_Set(Os_Fault_Rename, 1);
  EXPECT_EQ(Save_Doc(s.Path("new.vrn"), 300, 5), -1);
  Os_Fault_Clear();
  EXPECT_FALSE(Os_File_Exists(s.Path("new.vrn").c_str()));
  EXPECT_EQ(Read_Doc(s.Path("TmpSFile.tsf")), Expected(300, 5));
}

struct FaultKind {
  int mKind;
  const char *mName;
};

class SafeSaveFault : public FilePkgTest, public ::testing::WithParamInterface<FaultKind> {};

// Fail the n-th call of one kind for every n the save makes: the save
// reports the failure, the previous document reads back unchanged, no
// scratch file is left and a package that kept its file open still holds
// a working handle.
TEST_P(SafeSaveFault, PreviousDocumentSurvivesEveryFault) {
  const int kind = GetParam().mKind;
  for (bool keepOpen : {false, true}) {
    for (long n = 1;; ++n) {
      ASSERT_LT(n, 200) << "the save never stopped making calls";
      Scratch s("fault");
      std::u16string path = s.Path("plan.vrn");
      ASSERT_EQ(Save_Doc(path, 1500, 1), 0);

      cVLT *doc = Make_Doc(1700, 2);
      StrmPkg *pkg = Pkg_For(path, nullptr, true, keepOpen);
      if (keepOpen) {
        ASSERT_EQ(pkg->FilePkg_Open_File(false, false, true, true, path.c_str()), 0);
      }
      pkg->mRoot = doc;
      long before = Os_Fault_Calls(kind);
      Os_Fault_Set(kind, n);
      ErrCd err = pkg->FilePkg_Save_To_Disk();
      bool hit = Os_Fault_Calls(kind) - before >= n;
      Os_Fault_Clear();
      int64_t size = 0;
      if (keepOpen) {
        EXPECT_EQ(Os_File_Size(pkg->mFile, &size), 0) << GetParam().mName << " " << n;
      }
      Disp_Obj(pkg);
      Disp_Obj(doc);

      EXPECT_FALSE(Os_File_Exists(s.Path("TmpSFile.tsf").c_str()));
      if (!hit) {
        EXPECT_EQ(err, 0);
        EXPECT_EQ(Read_Doc(path), Expected(1700, 2));
        EXPECT_GT(n, 1) << "no " << GetParam().mName << " call was made";
        break;
      }
      EXPECT_NE(err, 0) << GetParam().mName << " " << n;
      EXPECT_EQ(Read_Doc(path), Expected(1500, 1)) << GetParam().mName << " " << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SafeSaveFault,
                         ::testing::Values(FaultKind{Os_Fault_Write, "write"}, FaultKind{Os_Fault_Flush, "flush"},
                                           FaultKind{Os_Fault_Rename, "rename"}),
                         [](const auto &aInfo) { return std::string(aInfo.param.mName); });

TEST_F(FilePkgTest, ADocumentNamedLikeTheScratchFileIsKept) {
  Scratch s("samename");
  std::u16string path = s.Path("TmpSFile.tsf");
  ASSERT_EQ(Save_Doc(path, 40, 1), 0);
  ASSERT_EQ(Save_Doc(path, 41, 1), 0);
  EXPECT_EQ(Read_Doc(path), Expected(41, 1));
  Os_Fault_Set(Os_Fault_Write, 1);
  EXPECT_NE(Save_Doc(path, 42, 1), 0);
  Os_Fault_Clear();
  EXPECT_EQ(Read_Doc(path), Expected(41, 1));
}

TEST_F(FilePkgTest, PathsOutsideTheCodePageWork) {
  Scratch s("wide");
  std::u16string path = s.Path(u"Pl\u00E4ne-\u03A9\u6587.vrn");
  ASSERT_EQ(Save_Doc(path, 50, 9), 0);
  ASSERT_EQ(Save_Doc(path, 60, 9), 0);
  EXPECT_EQ(Read_Doc(path), Expected(60, 9));
}

TEST_F(FilePkgTest, PackageCodes) {
  Scratch s("codes");
  ErrCd err = 0;
  Read_Doc(s.Path("missing.vrn"), &err);
  EXPECT_EQ(err, Pkg_Not_Found);

  // No root: 3, and nothing is written.
  StrmPkg *pkg = Pkg_For(s.Path("empty.vrn"), nullptr, true);
  EXPECT_EQ(pkg->FilePkg_Save_To_Disk(), Pkg_No_Root);
  Disp_Obj(pkg);
  EXPECT_FALSE(Os_File_Exists(s.Path("empty.vrn").c_str()));
  EXPECT_FALSE(Os_File_Exists(s.Path("TmpSFile.tsf").c_str()));

  // A document cut short is refused, not half read.
  ASSERT_EQ(Save_Doc(s.Path("cut.vrn"), 400, 3), 0);
  std::vector<uint8_t> bytes = fstest::Read_File(s.Path("cut.vrn"));
  bytes.resize(bytes.size() - 10);
  ASSERT_TRUE(fstest::Write_File(s.Path("cut.vrn"), bytes));
  EXPECT_TRUE(Read_Doc(s.Path("cut.vrn"), &err).empty());
  EXPECT_EQ(err, -1);

  struct Row {
    int mWin;
    ErrCd mPkg;
  } rows[] = {{5, 4}, {12, 4}, {80, 4}, {32, 5}, {19, 7}, {21, 8}, {2, 9}, {112, 112}};
  for (const Row &r : rows) EXPECT_EQ(FilePkg_Map_Err(r.mWin), r.mPkg) << r.mWin;
}

TEST_F(FilePkgTest, ScratchFileLiesBesideTheDocument) {
  FilePkg *pkg = FilePkg_New();
  UniChar tmp[300];
  pkg->FilePkg_Set_Path(u"C:\\Jobs\\Site 4\\plan.vrn");
  ASSERT_TRUE(pkg->FilePkg_Get_TSFile_Path(tmp, 300));
  EXPECT_EQ(std::u16string(tmp), u"C:\\Jobs\\Site 4\\TmpSFile.tsf");
  pkg->FilePkg_Get_Name(tmp, 300);
  EXPECT_EQ(std::u16string(tmp), u"plan.vrn");
  pkg->FilePkg_Set_Path(u"plan.vrn");
  ASSERT_TRUE(pkg->FilePkg_Get_TSFile_Path(tmp, 300));
  EXPECT_EQ(std::u16string(tmp), u"TmpSFile.tsf");
  Disp_Obj(pkg);
}

TEST_F(FilePkgTest, SaveAsAppendsTheChosenFiltersExtension) {
  UniChar filter[1024];
  ASSERT_GT(FilePkg_Filter(9, filter, 1024), 0);
  EXPECT_EQ(std::u16string(filter), u"Varnel Files (*.vrn)");
  struct Row {
    int32_t mFilterIndex;
    const char16_t *mTyped;
    const char16_t *mSaved;
  } rows[] = {
      {1, u"C:\\Jobs\\plan", u"C:\\Jobs\\plan.vrn"},
      {1, u"C:\\Jobs\\plan.txt", u"C:\\Jobs\\plan.txt.vrn"},
      {1, u"C:\\Jobs\\plan.VRN", u"C:\\Jobs\\plan.VRN"},
      {1, u"C:\\v.1\\plan", u"C:\\v.1\\plan.vrn"},
      {2, u"C:\\Jobs\\plan", u"C:\\Jobs\\plan"},   // All Files: "*.*"
  };
  for (const Row &r : rows) {
    UniChar ext[32], path[300];
    FilePkg_Filter_Ext(filter, r.mFilterIndex, ext, 32);
    WText_Copy(path, 300, r.mTyped);
    EXPECT_TRUE(FilePkg_Fix_Ext(path, 300, ext, filter));
    EXPECT_EQ(std::u16string(path), std::u16string(r.mSaved));
  }
}

// A picture's name typed with the extension of another kind the dialog
// offers keeps it (the picture is written in the kind its name says); any
// other extension still gets the chosen filter's.
TEST_F(FilePkgTest, SaveAsKeepsAnOfferedExtensionTyped) {
  UniChar filter[1024];
  ASSERT_GT(FilePkg_Filter(5, filter, 1024), 0);
  struct Row {
    int32_t mFilterIndex;
    const char16_t *mTyped;
    const char16_t *mSaved;
  } rows[] = {
      {1, u"C:\\out\\report.png", u"C:\\out\\report.png"},
      {1, u"C:\\out\\report.PNG", u"C:\\out\\report.PNG"},
      {5, u"C:\\out\\report.bmp", u"C:\\out\\report.bmp"},
      {1, u"C:\\out\\report", u"C:\\out\\report.bmp"},
      {1, u"C:\\out\\report.txt", u"C:\\out\\report.txt.bmp"},
      {1, u"C:\\out\\report.pn", u"C:\\out\\report.pn.bmp"},
      {1, u"C:\\out\\report.", u"C:\\out\\report..bmp"},
      {1, u"C:\\v.png\\report", u"C:\\v.png\\report.bmp"},
  };
  for (const Row &r : rows) {
    UniChar ext[32], path[300];
    FilePkg_Filter_Ext(filter, r.mFilterIndex, ext, 32);
    WText_Copy(path, 300, r.mTyped);
    EXPECT_TRUE(FilePkg_Fix_Ext(path, 300, ext, filter));
    EXPECT_EQ(std::u16string(path), std::u16string(r.mSaved));
  }
}

}  // namespace
