// Registry key paths and entry lines: the root names and the grammar of a
// line, without touching the registry.
#include "reg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RegLines, RootNamesAreExact) {
  struct Row {
    const char16_t *mName;
    uint32_t mKey;
  } rows[] = {{u"HKEY_CLASSES_ROOT", 0x80000000u},  {u"HKEY_CURRENT_USER", 0x80000001u},
              {u"HKEY_LOCAL_MACHINE", 0x80000002u}, {u"HKEY_PERFORMANCE_DATA", 0x80000004u},
              {u"HKEY_CURRENT_CONFIG", 0x80000005u}, {u"HKEY_DYN_DATA", 0x80000006u},
              {u"hkey_classes_root", 0},             {u"HKEY_CLASSES_ROOTS", 0}, {u"", 0}};
  for (const Row &r : rows) EXPECT_EQ(Reg_Root_Key(r.mName), r.mKey);

  UniChar path[64] = u"HKEY_CURRENT_USER\\Software\\Qor";
  uint32_t root = 1;
  ASSERT_TRUE(Reg_Split_Root(path, &root));
  EXPECT_EQ(root, 0x80000001u);
  EXPECT_EQ(std::u16string(path), u"Software\\Qor");
  UniChar unknown[64] = u"HKEY_NOWHERE\\x";
  EXPECT_TRUE(Reg_Split_Root(unknown, &root)) << "an unknown root still splits";
  EXPECT_EQ(root, 0u);
  UniChar bare[64] = u"HKEY_CURRENT_USER";
  EXPECT_FALSE(Reg_Split_Root(bare, &root));
}

TEST(RegLines, EntryGrammar) {
  struct Row {
    const char16_t *mLine;
    bool mOk;
    const char16_t *mKey, *mName, *mValue;
    bool mHasValue;
  } rows[] = {
      {u"HKEY_CLASSES_ROOT\\.vrn = Varnel.File", true, u".vrn", u"", u"Varnel.File", true},
      {u"HKEY_CLASSES_ROOT\\key\\ :Name = x", true, u"key", u"Name", u"x", true},
      {u"HKEY_CLASSES_ROOT\\a\\b:N=v = w", true, u"a\\b", u"N", u"v = w", true},
      {u"HKEY_CLASSES_ROOT\\.vrn\\ShellNew:NullFile = ", true, u".vrn\\ShellNew", u"NullFile", u"", true},
      {u"HKEY_CLASSES_ROOT\\Varnel.File\\DefaultIcon", true, u"Varnel.File\\DefaultIcon", u"", u"", false},
      {u"HKEY_CLASSES_ROOT\\\ta b \t=\tc d ", true, u"a b", u"", u"c d", true},
      {u"hkey_classes_root\\.vrn = x", false, u"", u"", u"", false},
      {u"HKEY_CLASSES_ROOT\\ = x", false, u"", u"", u"", false},
      {u"HKEY_CLASSES_ROOT\\\\ = x", false, u"", u"", u"", false},
      {u"HKEY_CLASSES_ROOT", false, u"", u"", u"", false},
      {u"", false, u"", u"", u"", false},
  };
  for (const Row &r : rows) {
    RegEntry e;
    ASSERT_EQ(Reg_Parse_Entry(r.mLine, &e), r.mOk) << std::string(r.mLine, r.mLine + 20);
    if (!r.mOk) continue;
    EXPECT_EQ(std::u16string(e.mKey), r.mKey);
    EXPECT_EQ(std::u16string(e.mName), r.mName);
    EXPECT_EQ(std::u16string(e.mValue), r.mValue);
    EXPECT_EQ(e.mHasValue, r.mHasValue);
  }
  // A line too long for the buffers is refused, not cut.
  std::u16string longLine = u"HKEY_CLASSES_ROOT\\" + std::u16string(300, u'k') + u" = v";
  RegEntry e;
  EXPECT_FALSE(Reg_Parse_Entry(longLine.c_str(), &e));
  EXPECT_FALSE(Reg_Entry_Is_Set(u"HKEY_CLASSES_ROOT\\.vrn"));
}

}  // namespace
