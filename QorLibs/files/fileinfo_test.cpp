// Files and folders: paths and extensions, folder walks in each mode,
// emptying a folder, whole-file reads, seeks, and the location's stream
// form with hostile lengths.
#include "fileinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs_testutil.h"
#include "rwbf.h"

namespace {

using fstest::Scratch;
using fstest::Sep;
using fstest::U;

struct Walked {
  std::vector<std::u16string> mSeen;
};

int Record(cFileInfo *aLoc, const UniChar *aName, bool aIsDir, void *aUser) {
  std::u16string path = FileInfo_Get_Path(aLoc);
  if (aName) path += aName;
  static_cast<Walked *>(aUser)->mSeen.push_back(path);
  return 0;
}

TEST(FileInfo, PathsAndExtensions) {
  cFileInfo *loc = FileInfo_New(u"C:\\Jobs\\plan.vrn");
  UniChar path[64];
  ASSERT_TRUE(FileInfo_Full_Path(loc, u"", path, 64));
  EXPECT_EQ(std::u16string(path), u"C:\\Jobs\\plan.vrn");
  EXPECT_FALSE(FileInfo_Full_Path(loc, u"much-too-long-a-name-for-the-buffer.txt", path, 32));
  struct Row {
    const char16_t *mExt;
    bool mHas;
  } rows[] = {{u".VRN", true}, {u".vrn", true}, {u".vr", false}, {u".txt", false}, {u"", false}, {nullptr, false}};
  for (const Row &r : rows) EXPECT_EQ(FileInfo_Has_Ext(loc, r.mExt), r.mHas);
  cFileInfo *copy = FileInfo_Clone(loc);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(FileInfo_Is_Same(loc, copy));
  FileInfo_Append_Name(copy, u"x");
  EXPECT_FALSE(FileInfo_Is_Same(loc, copy));
  Disp_Obj(copy);
  Disp_Obj(loc);
}

// A walk reports a folder after its contents, skips folders whose names
// begin with "." and reports files whatever their names.
TEST(FileInfo, WalksInEachMode) {
  Scratch s("walk");
  std::u16string a = s.Path("a") + Sep(), b = a + u"b" + Sep(), c = b + u"c" + Sep(), dot = a + u".hidden" + Sep();
  for (const std::u16string &d : {a, b, c, dot}) ASSERT_EQ(Os_Dir_Create(d.c_str()), 0);
  ASSERT_TRUE(fstest::Write_File(b + u"f.txt", {1}));
  ASSERT_TRUE(fstest::Write_File(a + u".profile", {2}));
  ASSERT_TRUE(fstest::Write_File(dot + u"inside.txt", {3}));

  cFileInfo *top = FileInfo_New(a.c_str());
  Walked dirs;
  ASSERT_EQ(FileInfo_Walk_Dir(top, true, Record, &dirs, Walk_Dirs), 0);
  EXPECT_EQ(dirs.mSeen, (std::vector<std::u16string>{c, b}));

  Walked files;
  ASSERT_EQ(FileInfo_Walk_Dir(top, true, Record, &files, Walk_Files), 0);
  std::sort(files.mSeen.begin(), files.mSeen.end());
  EXPECT_EQ(files.mSeen, (std::vector<std::u16string>{a + u".profile", b + u"f.txt"}));

  cObjVLT *list = Build_New_Dir_FileInfoVLT(top, true);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->mNumLines, 2);
  EXPECT_EQ(std::u16string(FileInfo_Get_Path(FileInfoVLT_Get(list, 1))), c);
  ASSERT_TRUE(FileInfoVLT_Append(list, FileInfo_New(u"x")));
  int seen = 0;
  auto count = [](cFileInfo *aLoc, void *aArg) {
    ++*static_cast<int *>(aArg);
    return FileInfo_Get_Path(aLoc)[0] == u'x' ? 5 : 0;
  };
  EXPECT_EQ(FileInfoVLT_Iterate(list, count, &seen, true), 5);
  EXPECT_EQ(seen, 3);
  Disp_Obj(list);

  // A hook's positive answer stops the walk with it.
  Walked none;
  auto stop = [](cFileInfo *, const UniChar *, bool, void *) { return 7; };
  EXPECT_EQ(FileInfo_Walk_Dir(top, true, stop, &none, Walk_Both), 7);

  EXPECT_EQ(DIR_Nuke(top, nullptr, true, false), 0);
  EXPECT_TRUE(FileInfo_Dir_Exists(top, nullptr));
  Walked left;
  FileInfo_Walk_Dir(top, true, Record, &left, Walk_Both);
  EXPECT_TRUE(left.mSeen.empty());
  Disp_Obj(top);

  cFileInfo *missing = FileInfo_New(s.Path("nowhere").c_str());
  EXPECT_NE(FileInfo_Walk_Dir(missing, false, Record, &none, Walk_Both), 0);
  Disp_Obj(missing);
}

TEST(FileInfo, FoldersFilesAndSeeks) {
  Scratch s("files");
  cFileInfo *dir = FileInfo_New(s.Dir().c_str());
  std::u16string bare = s.Dir().substr(0, s.Dir().size() - 1);
  cFileInfo *noSep = FileInfo_New(bare.c_str());
  EXPECT_TRUE(FileInfo_Dir_Exists(dir, nullptr));
  EXPECT_TRUE(FileInfo_Dir_Exists(noSep, nullptr));
  Disp_Obj(noSep);

  OsFile f = nullptr;
  ASSERT_EQ(FileInfo_OpenNew(dir, u"data.bin", &f), 0);
  ASSERT_EQ(FileInfo_File_Write(f, nullptr, 0, "0123456789", 10), 0);
  struct Row {
    int16_t mMode;
    int32_t mOffset;
    char mAt;
  } rows[] = {{1, 3, '3'}, {7, 2, '2'}, {3, -1, '9'}, {2, -5, '5'}};
  for (const Row &r : rows) {
    ASSERT_EQ(FileInfo_File_Seek(f, r.mMode, r.mOffset), 0);
    char c = 0;
    int32_t n = 1;
    ASSERT_EQ(FileInfo_File_Read(f, nullptr, 0, &c, &n), 0);
    EXPECT_EQ(c, r.mAt) << r.mMode;
  }
  int32_t n = 4;
  char tail[4];
  FileInfo_File_Seek(f, 1, 8);
  EXPECT_EQ(FileInfo_File_Read(f, nullptr, 0, tail, &n), -1) << "short read";
  EXPECT_EQ(n, 2);
  ASSERT_EQ(FileInfo_File_SetEOF(f, 4), 0);
  int32_t size = 0;
  EXPECT_EQ(FileInfo_File_Size(f, &size), 0);
  EXPECT_EQ(size, 4);
  EXPECT_EQ(FileInfo_File_Close(f), 0);

  Hdl all = FileInfo_Read_All(dir, u"data.bin", &size);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(all), size), "0123");
  Disp_Hdl(all);
  EXPECT_EQ(FileInfo_Read_All(dir, u"missing.bin", &size), nullptr);
  EXPECT_EQ(FileInfo_OpenExist(dir, u"missing.bin", &f), 2);
  EXPECT_EQ(FileInfo_Delete(dir, u"data.bin"), 0);
  EXPECT_FALSE(FileInfo_Exists(dir, u"data.bin"));
  Disp_Obj(dir);
}

// The stored form: tag block, four location words, presence word, then the
// path as version 1, byte count and 2-byte characters.
TEST(FileInfo, StreamFormAndHostileLengths) {
  cFileInfo *loc = FileInfo_New(u"D:\\x");
  cMemRWBf *buf = MemRWBf_Make(64, true);
  ASSERT_EQ(loc->Obj_PutTo_RWBf(buf), 0);
  const uint8_t want[] = {2, 0, 0, 0, 0, 0,                    // tag block
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // location words
                          1, 0, 0, 0, 1, 0, 8, 0, 0, 0, 'D', 0, ':', 0, '\\', 0, 'x', 0};
  ASSERT_EQ(buf->mEnd, static_cast<int32_t>(sizeof want));
  EXPECT_EQ(memcmp(buf->mData, want, sizeof want), 0);
  Disp_Obj(buf);
  Disp_Obj(loc);

  struct Row {
    uint8_t mCount;   // byte count of the path
    size_t mCut;      // bytes dropped from the end
    bool mOk;
  } rows[] = {{8, 0, true}, {7, 0, false}, {200, 0, false}, {8, 1, false}, {8, 8, false}};
  for (const Row &r : rows) {
    std::vector<uint8_t> bytes(want, want + sizeof want);
    bytes[26] = r.mCount;
    bytes.resize(bytes.size() - r.mCut);
    cMemRWBf *in = MemRWBf_Make_Reader(bytes.data(), static_cast<int32_t>(bytes.size()));
    cObj *got = in->RWBf_Get_Obj(new cFileInfo);
    EXPECT_EQ(got != nullptr, r.mOk) << int(r.mCount) << " " << r.mCut;
    if (got) {
      EXPECT_EQ(std::u16string(FileInfo_Get_Path(static_cast<cFileInfo *>(got))), u"D:\\x");
      Disp_Obj(got);
    }
    Disp_Obj(in);
  }
}

// Share modes hold the same way in both builds: a file held alone cannot be
// opened or deleted by anyone else; files held for reading can be read by
// others; a scratch file can replace a document while its writer holds it.
TEST(FileInfo, ShareModesAsOnWindows) {
  Scratch s("share");
  std::u16string a = s.Path("a.vrn"), b = s.Path("b.vrn");
  OsFile held = nullptr, other = nullptr;
  ASSERT_EQ(Os_File_Open(a.c_str(), Os_Open_Create, Os_Share_None, &held), 0);
  EXPECT_EQ(Os_File_Open(a.c_str(), Os_Open_Read, Os_Share_All, &other), 32);
  EXPECT_EQ(Os_File_Delete(a.c_str()), 32);
  EXPECT_TRUE(Os_File_Exists(a.c_str()));
  ASSERT_EQ(Os_File_Close(held), 0);

  ASSERT_EQ(Os_File_Open(a.c_str(), Os_Open_ReadWrite, Os_Share_Read, &held), 0);
  ASSERT_EQ(Os_File_Open(a.c_str(), Os_Open_Read, Os_Share_All, &other), 0);
  EXPECT_NE(Os_File_Delete(a.c_str()), 0);
  Os_File_Close(other);
  Os_File_Close(held);

  ASSERT_EQ(Os_File_Open(b.c_str(), Os_Open_CreateNew, Os_Share_Scratch, &held), 0);
  EXPECT_EQ(Os_File_Open(b.c_str(), Os_Open_CreateNew, Os_Share_Scratch, &other), 80);
  EXPECT_NE(Os_File_Delete(b.c_str()), 0) << "a scratch file its writer holds stays";
  size_t put = 0;
  ASSERT_EQ(Os_File_Write(held, "new", 3, &put), 0);
  EXPECT_EQ(Os_File_Replace(b.c_str(), a.c_str()), 0);
  ASSERT_EQ(Os_File_Close(held), 0);
  EXPECT_FALSE(Os_File_Exists(b.c_str()));
  EXPECT_EQ(fstest::Read_File(a), (std::vector<uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(Os_File_Delete(a.c_str()), 0);
}

}  // namespace
