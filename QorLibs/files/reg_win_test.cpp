// Registry entry lines against the registry: the document type's lines
// install once, are not overwritten while their test key exists, delete
// with their parents, and install again.
#include "reg.h"

#include <gtest/gtest.h>

#include <string>

#include "fileinfo.h"
#include "osflags.h"

namespace {

const char16_t kTestRoot[] = u"HKEY_CURRENT_USER\\Software\\VarnelTest";

class Registry : public ::testing::Test {
 protected:
  void TearDown() override {
    Reg_Delete_Key(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key\\Sub", false);
    Reg_Delete_Key(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key", false);
    Reg_Delete_Key(kTestRoot, false);
  }
};

TEST_F(Registry, EntryLinesSetAndReadValues) {
  ASSERT_TRUE(Reg_Set_Entry(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key = Varnel.File"));
  UniChar text[Reg_Text_Max];
  ASSERT_TRUE(Reg_Query_Entry(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key", text, Reg_Text_Max));
  EXPECT_EQ(std::u16string(text), u"Varnel.File");
  EXPECT_TRUE(Reg_Entry_Is_Set(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key = Varnel.File"));
  EXPECT_FALSE(Reg_Entry_Is_Set(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key = Other"));
  EXPECT_FALSE(Reg_Entry_Is_Set(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key"));

  // A trailing "\" and blanks around the key and the name are dropped.
  ASSERT_TRUE(Reg_Set_Entry(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key\\ :Name = x"));
  ASSERT_TRUE(Reg_Query_Str(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key", u"Name", text, Reg_Text_Max));
  EXPECT_EQ(std::u16string(text), u"x");

  EXPECT_FALSE(Reg_Set_Entry(u"hkey_current_user\\Software\\VarnelTest\\Key = y"));
  EXPECT_FALSE(Reg_Entry_Key_Exists(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Missing"));

  const uint8_t placement[18] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0};
  ASSERT_TRUE(Reg_Set_Binary_Path(kTestRoot, u"MainWindPos", nullptr, 0, placement, 18));
  uint8_t back[32] = {0};
  uint32_t size = sizeof back;
  ASSERT_TRUE(Reg_Query_Value(kTestRoot, u"MainWindPos", back, &size));
  EXPECT_EQ(size, 18u);
  EXPECT_EQ(memcmp(back, placement, 18), 0);
}

TEST_F(Registry, DeleteWithParentsStopsAtAKeyThatHasOthers) {
  ASSERT_TRUE(Reg_Set_Entry(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key\\Sub = 1"));
  ASSERT_TRUE(Reg_Set_Entry(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Other = 2"));
  EXPECT_FALSE(Reg_Delete_Key(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key\\Sub", true));
  EXPECT_FALSE(Reg_Entry_Key_Exists(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Key"));
  EXPECT_TRUE(Reg_Entry_Key_Exists(kTestRoot)) << "VarnelTest still holds Other";
  Reg_Delete_Key(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\Other", false);
}

// Only "\" separates keys: a parent is never taken from a "/" inside a
// key's name, so the key "a" beside "a/b" stays.
TEST_F(Registry, DeleteWithParentsCutsAtBackslashesOnly) {
  ASSERT_TRUE(Reg_Set_Entry(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\a = 1"));
  ASSERT_TRUE(Reg_Set_Entry(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\a/b = 2"));
  EXPECT_FALSE(Reg_Delete_Key(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\a/b", true)) << "VarnelTest holds a";
  EXPECT_FALSE(Reg_Entry_Key_Exists(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\a/b"));
  EXPECT_TRUE(Reg_Entry_Key_Exists(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\a"));
  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CURRENT_USER\\Software\\VarnelTest\\a", false));
}

// The program's own registration lines (string list 450).
TEST_F(Registry, DocumentTypeLinesInstallAndDelete) {
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\.vrn\\ShellNew", true);
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\shell\\open\\command", true);
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\DefaultIcon", false);
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File", false);
  ASSERT_FALSE(Reg_Entry_Key_Exists_Res(450, 1));

  ASSERT_TRUE(Reg_Install_Entries(450, 1, 1, true));
  EXPECT_TRUE(Reg_Entry_Is_Set_Res(450, 1));
  EXPECT_TRUE(Reg_Entry_Is_Set_Res(450, 3));
  EXPECT_TRUE(Reg_Entry_Key_Exists(u"HKEY_CLASSES_ROOT\\Varnel.File\\shell\\open\\command"));

  // An existing registration is left alone.
  ASSERT_TRUE(Reg_Set_Str_Path(u"HKEY_CLASSES_ROOT\\.vrn", nullptr, u"Changed"));
  EXPECT_FALSE(Reg_Install_Entries(450, 1, 1, true));
  EXPECT_FALSE(Reg_Entry_Is_Set_Res(450, 1));

  // Deleting the keys first and installing again rewrites it.
  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\.vrn\\ShellNew", true));
  EXPECT_FALSE(Reg_Entry_Key_Exists_Res(450, 1));
  ASSERT_TRUE(Reg_Install_Entries(450, 1, 1, true));
  EXPECT_TRUE(Reg_Entry_Is_Set_Res(450, 1));

  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\.vrn\\ShellNew", true));
  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\DefaultIcon", false));
  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\shell\\open\\command", true));
  EXPECT_FALSE(Reg_Entry_Key_Exists(u"HKEY_CLASSES_ROOT\\Varnel.File"));
}

// Lines are read on past item 64, up to the first empty string. String
// numbers run on from list to list, so list 449 from item 65 is list 450.
TEST_F(Registry, EntryLinesRunPastItem64) {
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\.vrn\\ShellNew", true);
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\shell\\open\\command", true);
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\DefaultIcon", false);
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File", false);
  ASSERT_FALSE(Reg_Entry_Key_Exists_Res(450, 1));

  ASSERT_TRUE(Reg_Set_Entries(449, 65, true));
  EXPECT_TRUE(Reg_Entry_Is_Set_Res(450, 1));
  EXPECT_TRUE(Reg_Entry_Is_Set_Res(450, 3));
  EXPECT_TRUE(Reg_Entry_Key_Exists(u"HKEY_CLASSES_ROOT\\Varnel.File\\shell\\open\\command"));

  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\.vrn\\ShellNew", true));
  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\DefaultIcon", false));
  EXPECT_TRUE(Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\Varnel.File\\shell\\open\\command", true));
}

}  // namespace
