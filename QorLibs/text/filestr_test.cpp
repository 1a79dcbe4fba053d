// Text files: a string written as 1-byte text and a marked file read back.
#include "filestr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs_testutil.h"

namespace {

TEST(FileInfo, TextFiles) {
  fstest::Scratch s("text");
  cFileInfo *dir = FileInfo_New(s.Dir().c_str());
  OsFile f = nullptr;
  cStr text(u"Bauplan \u00C4");
  ASSERT_EQ(FileInfo_OpenNew(dir, u"a.txt", &f), 0);
  ASSERT_EQ(FileInfo_File_Write_Str(f, &text, false), 0);
  FileInfo_File_Close(f);
  EXPECT_EQ(fstest::Read_File(s.Path("a.txt")), (std::vector<uint8_t>{'B', 'a', 'u', 'p', 'l', 'a', 'n', ' ', 0xC4}));

  const std::vector<uint8_t> marked = {0xFF, 0xFE, 'O', 0, 'K', 0};
  ASSERT_TRUE(fstest::Write_File(s.Path("b.txt"), marked));
  for (bool copy : {true, false}) {
    cStr back;
    Hdl block = nullptr;
    ASSERT_EQ(FileInfo_OpenExist(dir, u"b.txt", &f), 0);
    ASSERT_EQ(FileInfo_File_Read_Str(f, &back, copy, &block), 0);
    FileInfo_File_Close(f);
    EXPECT_EQ(back.Str_Cmp_WStr(u"OK"), 0);
    EXPECT_EQ(block != nullptr, !copy) << "a referring string leaves its block to the caller";
    back.Str_Clear();
    Disp_Hdl(block);
  }
  Disp_Obj(dir);
}

}  // namespace
