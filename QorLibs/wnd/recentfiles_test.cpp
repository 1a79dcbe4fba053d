// The recent-files list: order and maximum, its commands, the menu items it
// asks for, the shortened paths, and its saved file across a fresh list.
#include "recentfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "appdata.h"
#include "fs_testutil.h"

namespace {

using fstest::Scratch;

// A menu that records what the list asks of it: (id, text) in order.
struct FakeItem {
  uint16_t mId;
  std::u16string mText;   // "-" for a separator
};
std::vector<FakeItem> gMenuItems;
int gMenuBar = 0;
void *Fake_Bar() { return &gMenuBar; }
bool Fake_Insert(void *, uint16_t aBefore, uint16_t aId, const UniChar *aText) {
  size_t at = gMenuItems.size();
  for (size_t i = 0; i < gMenuItems.size(); ++i)
    if (gMenuItems[i].mId == aBefore) at = i;
  gMenuItems.insert(gMenuItems.begin() + static_cast<long>(at), FakeItem{aId, aText ? aText : u"-"});
  return true;
}
void Fake_Delete(void *, uint16_t aId) {
  for (size_t i = 0; i < gMenuItems.size(); ++i)
    if (gMenuItems[i].mId == aId) {
      gMenuItems.erase(gMenuItems.begin() + static_cast<long>(i));
      return;
    }
}

class OpeningList : public cRecentFiles {
 public:
  std::vector<std::u16string> mOpened;
  void RecentFiles_Open_File(cFileInfo *aEntry) override { mOpened.push_back(FileInfo_Get_Path(aEntry)); }
};

class Recent : public ::testing::Test {
 protected:
  Recent() : mProfile("recent") {}
  void SetUp() override {
    fstest::Set_Profile(mProfile);
    AppData_Init_Dirs();
    gMenuItems = {{500, u"&New"}, {514, u"E&xit"}};
    RecentFiles_Install_Menu(RecentMenuHooks{Fake_Bar, Fake_Insert, Fake_Delete, nullptr, nullptr});
  }
  void TearDown() override {
    RecentFiles_Dispose();
    RecentFiles_Install_Menu(RecentMenuHooks{});
    AppData_Free_Dirs();
  }
  static void Add(const char16_t *aPath) {
    cFileInfo *f = FileInfo_New(aPath);
    RecentFiles_Add(f);
    Disp_Obj(f);
  }
  static std::vector<std::u16string> Paths() {
    std::vector<std::u16string> out;
    for (int32_t i = 1; i <= RecentFiles_Count(); ++i) out.push_back(FileInfo_Get_Path(RecentFiles_Entry(i)));
    return out;
  }
  Scratch mProfile;
};

TEST_F(Recent, MostRecentFirstWithinTheMaximumAndReopenMovesToTop) {
  OpeningList *list = new OpeningList;
  ASSERT_NE(RecentFiles_Init(list, 0, 514), nullptr);
  for (const char16_t *p : {u"A", u"B", u"C", u"D", u"E"}) Add(p);
  EXPECT_EQ(Paths(), (std::vector<std::u16string>{u"E", u"D", u"C", u"B"}));
  Add(u"C");
  EXPECT_EQ(Paths(), (std::vector<std::u16string>{u"C", u"E", u"D", u"B"}));

  // Commands 51..54 open an entry; 50 and the separator's 55 are not the list's.
  EXPECT_FALSE(RecentFiles_Command(50));
  EXPECT_FALSE(RecentFiles_Command(55));
  EXPECT_TRUE(RecentFiles_Command(53));   // D
  EXPECT_EQ(list->mOpened, std::vector<std::u16string>{u"D"});
  EXPECT_EQ(Paths(), (std::vector<std::u16string>{u"D", u"C", u"E", u"B"}));
  EXPECT_EQ(RecentFiles_Find(RecentFiles_Entry(3)), 3);

  // The File menu: the entries and one separator, all above Exit.
  std::vector<uint16_t> ids;
  for (const FakeItem &m : gMenuItems) ids.push_back(m.mId);
  EXPECT_EQ(ids, (std::vector<uint16_t>{500, 51, 52, 53, 54, 55, 514}));
  EXPECT_EQ(gMenuItems[1].mText, u"&1 D");
  EXPECT_EQ(gMenuItems[5].mText, u"-");

  RecentFiles_Set_Max(2);
  EXPECT_EQ(Paths(), (std::vector<std::u16string>{u"D", u"C"}));
  EXPECT_EQ(gMenuItems.size(), 5u);
  RecentFiles_Clear();
  EXPECT_EQ(RecentFiles_Count(), 0);
  EXPECT_EQ(gMenuItems.size(), 2u);
}

// Opening an entry can take long enough for other documents to be added
// meanwhile (a modal alert or password prompt pumps messages, so a second
// launch's hand-over opens its own document): the entry being opened may
// drop out of the list, yet it still ends on top.
class AddingWhileOpening : public cRecentFiles {
 public:
  std::vector<std::u16string> mAdd;
  void RecentFiles_Open_File(cFileInfo *aEntry) override {
    (void)aEntry;
    for (const std::u16string &p : mAdd) {
      cFileInfo *f = FileInfo_New(p.c_str());
      RecentFiles_Add(f);
      Disp_Obj(f);
    }
  }
};

TEST_F(Recent, TheOpenedEntryEndsOnTopThoughTheListChangedWhileItOpened) {
  struct Row {
    const char *mName;
    uint16_t mCmd;
    std::vector<std::u16string> mAdd, mWant;
  } const rows[] = {
      {"the last entry pushed out", 54, {u"X"}, {u"A", u"X", u"D", u"C"}},
      {"the entry itself added again", 53, {u"B"}, {u"B", u"D", u"C", u"A"}},
      {"the list refilled", 52, {u"P", u"Q", u"R", u"S"}, {u"C", u"S", u"R", u"Q"}},
  };
  for (const Row &r : rows) {
    AddingWhileOpening *list = new AddingWhileOpening;
    ASSERT_NE(RecentFiles_Init(list, 0, 514), nullptr);
    RecentFiles_Clear();
    for (const char16_t *p : {u"A", u"B", u"C", u"D"}) Add(p);
    list->mAdd = r.mAdd;
    EXPECT_TRUE(RecentFiles_Command(r.mCmd)) << r.mName;
    EXPECT_EQ(Paths(), r.mWant) << r.mName;
    RecentFiles_Dispose();
  }
}

TEST_F(Recent, AFreshListReadsTheSavedOneInOrder) {
  RecentFiles_Init(nullptr, 0, 514);
  RecentFiles_Set_Max(3);
  for (const char16_t *p : {u"C:\\one.vrn", u"C:\\two.vrn", u"C:\\three.vrn"}) Add(p);
  RecentFiles_Dispose();
  EXPECT_EQ(gMenuItems.size(), 2u);

  RecentFiles_Init(nullptr, 0, 514);
  EXPECT_EQ(RecentFiles_Get_Max(), 3);
  EXPECT_EQ(Paths(), (std::vector<std::u16string>{u"C:\\three.vrn", u"C:\\two.vrn", u"C:\\one.vrn"}));
  EXPECT_EQ(gMenuItems[1].mText, u"&1 C:\\three.vrn");
}

// A damaged saved file: the entries before the damage are kept, a count or
// maximum out of range is held to the list's limits, and nothing crashes.
TEST_F(Recent, DamagedSavedFileKeepsWhatItCan) {
  RecentFiles_Init(nullptr, 0, 514);
  for (const char16_t *p : {u"a1", u"a2"}) Add(p);
  RecentFiles_Dispose();
  int32_t size = 0;
  Hdl saved = READ_AppData(nullptr, AppDir_User, 1, RecentFiles_AppData_Num, &size);
  ASSERT_NE(saved, nullptr);
  std::vector<uint8_t> good(static_cast<uint8_t *>(saved), static_cast<uint8_t *>(saved) + size);
  AppData_Free(saved);

  struct Row {
    const char *mName;
    size_t mKeep;          // bytes kept of the file
    int32_t mCount;        // stored count put in, or -2 to leave it
    int16_t mMax;          // stored maximum put in, or 0 to leave it
    int32_t mWantCount;
    int16_t mWantMax;
  } const rows[] = {
      {"whole", good.size(), -2, 0, 2, 4},
      {"second entry cut", good.size() - 3, -2, 0, 1, 4},
      {"header only", 6, -2, 0, 0, 4},
      {"header cut", 5, -2, 0, 0, 4},
      {"huge count", good.size(), 0x7FFFFFFF, 0, 2, 4},
      {"negative count", good.size(), -5, 0, 0, 4},
      {"maximum -1", good.size(), -2, -1, 2, 4},
      {"maximum 1", good.size(), -2, 1, 1, 1},
  };
  for (const Row &r : rows) {
    std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(r.mKeep));
    if (r.mMax) bytes[0] = static_cast<uint8_t>(r.mMax), bytes[1] = static_cast<uint8_t>(r.mMax >> 8);
    if (r.mCount != -2)
      for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<uint8_t>(static_cast<uint32_t>(r.mCount) >> (8 * i));
    ASSERT_EQ(WRITE_AppData(nullptr, AppDir_User, 1, RecentFiles_AppData_Num, nullptr, 0, bytes.data(),
                            static_cast<int32_t>(bytes.size())),
              0);
    RecentFiles_Init(nullptr, 0, 514);
    EXPECT_EQ(RecentFiles_Count(), r.mWantCount) << r.mName;
    EXPECT_EQ(RecentFiles_Get_Max(), r.mWantMax) << r.mName;
    RecentFiles_Dispose();
  }
}

TEST(RecentFilesAbbrev, PathsShortenToTheirHeadAndName) {
  struct Row {
    std::u16string mPath, mWant;
  } const rows[] = {
      {u"C:\\Develop\\Projects\\Big Project 1998\\Job.vrn", u"C:\\Develop\\Projects\\...Job.vrn"},
      {u"C:\\Develop\\Projects\\Big\\Job1.vrn", u"C:\\Develop\\Projects\\Big\\Job1.vrn"},    // 32 exactly
      {u"C:\\Develop\\Projects\\Big\\Job12.vrn", u"C:\\Develop\\Projects\\Big\\...Job12.vrn"},   // 33: only the name's folder goes
      {u"C:\\x\\A very long document name of 40 ch.vrn", u"A very long document name of 40 ch.vrn"},
      {u"A file name without any folder at all.vrn", u"A file name without any folder at all.vrn"},
      {u"C:\\aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\b.vrn", u"C:\\...b.vrn"},
      {u"", u""},
  };
  for (const Row &r : rows) {
    UniChar out[128];
    RecentFiles_Abbrev_Path(r.mPath.c_str(), out, 128);
    EXPECT_EQ(std::u16string(out), r.mWant);
  }
}

}  // namespace
