// The recently used fonts: the font menus' item numbers, the list kept at
// its maximum, and its application-data file written and read back,
// including files that are short or claim too much.
#include "recentfonts.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <cstdlib>
#include <vector>

#include "appdata.h"
#include "fs_testutil.h"
#include "sysfonttbl.h"

namespace {
class RecentFonts : public ::testing::Test {
 protected:
  RecentFonts() : mProfile("recentfonts") {}
  void SetUp() override {
    fstest::Set_Profile(mProfile);
    AppData_Init_Dirs();
  }
  void TearDown() override {
    Font_Free_Table();
    DELETE_AppData(Font_Recent_AppData_Dir, Font_Recent_AppData_Type, Font_Recent_AppData_Number);
    AppData_Free_Dirs();
  }
  std::vector<uint8_t> File() {
    int32_t size = 0;
    Hdl h = READ_AppData(nullptr, Font_Recent_AppData_Dir, Font_Recent_AppData_Type, Font_Recent_AppData_Number,
                         &size);
    std::vector<uint8_t> bytes(h, h + size);
    AppData_Free(h);
    return bytes;
  }
  void Write(const std::vector<uint8_t> &aBytes) {
    ASSERT_EQ(WRITE_AppData(nullptr, Font_Recent_AppData_Dir, Font_Recent_AppData_Type, Font_Recent_AppData_Number,
                            nullptr, 0, aBytes.data(), int32_t(aBytes.size())),
              0);
  }
  fstest::Scratch mProfile;
};
}  // namespace

TEST_F(RecentFonts, MenuItemsPutTheRecentFontsFirst) {
  Font_New_Table(true);
  EXPECT_EQ(Font_Recent_Menu_Size(), 0);
  EXPECT_EQ(FontMenu_Item_To_Font(3), 3) << "without recent fonts items are font ids";
  Font_Recent_Add(3);
  Font_Recent_Add(7);
  Font_Recent_Add(3);   // already listed: keeps its place
  EXPECT_EQ(Font_Recent_Menu_Size(), 3);
  struct Case {
    int16_t item, font;
  } items[] = {{1, 7}, {2, 3}, {3, -1}, {4, 1}, {9, 6}, {0, NilShort}, {-2, NilShort}};
  for (const Case &c : items) EXPECT_EQ(FontMenu_Item_To_Font(c.item), c.font) << c.item;
  EXPECT_EQ(Font_Recent_Get(3), -1);
  EXPECT_EQ(Font_Recent_Get(4), 0);
  EXPECT_EQ(Font_Recent_Get(0), 0);
  EXPECT_EQ(FontMenu_Font_To_Item(3, 100, true), 2);
  EXPECT_EQ(FontMenu_Font_To_Item(5, 100, true), 8);
  EXPECT_EQ(FontMenu_Font_To_Item(5, 100, false), 5);
  EXPECT_EQ(FontMenu_Font_To_Item(50, 20, true), 20) << "never past the last item";
  EXPECT_EQ(File(), (std::vector<uint8_t>{1, 0, 4, 0, 2, 0, 0, 0, 7, 0, 3, 0}));
}

TEST_F(RecentFonts, AFullListDropsItsLastAndTheFileBringsItBack) {
  Font_New_Table(true);
  for (int16_t id : {1, 2, 3, 4, 5}) Font_Recent_Add(id);
  cRecentFonts *list = Font_Recent_List();
  ASSERT_EQ(list->mNumLines, 4);
  EXPECT_EQ(Font_Recent_Get(1), 5);
  EXPECT_EQ(Font_Recent_Get(4), 2) << "font 1 dropped off the end";
  EXPECT_EQ(Font_Recent_Find(1), 0);

  Font_New_Table(true);   // a new table reads the file again
  EXPECT_EQ(Font_Recent_List()->mNumLines, 4);
  EXPECT_EQ(Font_Recent_Get(1), 5);
  EXPECT_EQ(Font_Recent_Get(4), 2);
}

TEST_F(RecentFonts, ShortOrHostileFilesLeaveTheDefaults) {
  struct Case {
    std::vector<uint8_t> bytes;
    int32_t lines;
    int16_t max;
  } cases[] = {
      {{}, 0, 4},
      {{1, 0, 6}, 0, 4},                                // cut in the head
      {{2, 0, 6, 0, 1, 0, 0, 0, 9, 0}, 0, 4},           // another version
      {{1, 0, 0, 0, 1, 0, 0, 0, 9, 0}, 0, 4},           // no maximum
      {{1, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0x7F, 9, 0, 8, 0}, 2, 6},   // a count past the bytes
      {{1, 0, 6, 0, 3, 0, 0, 0, 9, 0, 8}, 1, 6},        // half an id
  };
  for (const Case &c : cases) {
    Write(c.bytes);
    Font_New_Table(true);
    EXPECT_EQ(Font_Recent_List()->mNumLines, c.lines) << c.bytes.size();
    EXPECT_EQ(Font_Recent_List()->mMax, c.max) << c.bytes.size();
  }
  DELETE_AppData(Font_Recent_AppData_Dir, Font_Recent_AppData_Type, Font_Recent_AppData_Number);
  Font_New_Table(true);
  EXPECT_EQ(Font_Recent_List()->mNumLines, 0) << "no file";
}
