// The start-up preferences record (golden bytes, each version, short, empty
// and truncated records, a file written and read back), the order of the
// start-up actions, and the idle date driven by given clock ticks.
#include "applprefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "appdata.h"
#include "datetime.h"
#include "fs_testutil.h"
#include "imdb.h"
#include "imdb_testkit.h"

namespace {
using Applprefs_Bytes = std::vector<uint8_t>;

// Version 4, start-up options 0x00010204 (Open dialog, a bit kept as read),
// high-resolution printing 0, offscreen 1, third flag 7.
const Applprefs_Bytes kGoldenV4 = {0x04, 0x00, 0x00, 0x00, 0x04, 0x02, 0x01, 0x00, 0x00, 0x01, 0x07};

Applprefs_Bytes Pack(const IMAppPrefs &aPrefs) {
  Applprefs_Bytes out(32, 0xEE);
  out.resize(IMApp_Pack_Prefs(&aPrefs, out.data(), out.size()));
  return out;
}
}  // namespace

TEST(IMAppPrefs, GoldenRecordReadsAndWritesTheSameBytes) {
  IMAppPrefs p;
  ASSERT_TRUE(IMApp_Parse_Prefs(kGoldenV4.data(), kGoldenV4.size(), &p));
  EXPECT_EQ(p.mVersion, 4u);
  EXPECT_EQ(p.mStartOpts, 0x00010204u);
  EXPECT_EQ(IMApp_Get_StartAction(&p), IMApp_Start_OpenDialog);
  EXPECT_EQ(p.mHiResPrint, 0);
  EXPECT_EQ(p.mOffscreen, 1);
  EXPECT_EQ(p.mThirdFlag, 7);
  EXPECT_EQ(Pack(p), kGoldenV4);
  uint8_t small[IMApp_Prefs_Size - 1];
  EXPECT_EQ(IMApp_Pack_Prefs(&p, small, sizeof small), 0u) << "a buffer too small takes nothing";
}

// Each version reads as many flags as it names; the rest keep their
// defaults (1, 1, 0), and bytes beyond the version are ignored. A record
// cut inside its first eight bytes is no record at all; one cut inside its
// flags keeps the flags that arrived.
TEST(IMAppPrefs, VersionsShortAndTruncatedRecords) {
  struct Case {
    const char *mName;
    Applprefs_Bytes mBytes;
    bool mRead;
    uint32_t mVersion, mOpts;
    uint8_t mHiRes, mOffscreen, mThird;
  } cases[] = {
      {"empty", {}, false, 0, IMApp_Start_NewFile, 1, 1, 0},
      {"version only", {1, 0, 0, 0}, false, 0, IMApp_Start_NewFile, 1, 1, 0},
      {"cut in options", {1, 0, 0, 0, 8, 0, 0}, false, 0, IMApp_Start_NewFile, 1, 1, 0},
      {"v0", {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}, true, 0, 2, 1, 1, 0},
      {"v1 with extra", {1, 0, 0, 0, 8, 0, 0, 0, 0, 0, 5}, true, 1, 8, 1, 1, 0},
      {"v2", {2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 5}, true, 2, 4, 0, 1, 0},
      {"v3", {3, 0, 0, 0, 16, 0, 0, 0, 0, 0, 5}, true, 3, 16, 0, 0, 0},
      {"v4", {4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 5}, true, 4, 1, 0, 0, 5},
      {"v4 short by two", {4, 0, 0, 0, 1, 0, 0, 0, 0}, true, 4, 1, 0, 1, 0},
      {"v4 without flags", {4, 0, 0, 0, 12, 0, 0, 0}, true, 4, 12, 1, 1, 0},
      {"future version", {9, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 9, 9}, true, 9, 2, 0, 0, 3},
      {"all ones", Applprefs_Bytes(11, 0xFF), true, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF, 0xFF, 0xFF},
  };
  for (const Case &c : cases) {
    IMAppPrefs p;
    p.mThirdFlag = 99;   // nothing of a previous read survives
    EXPECT_EQ(IMApp_Parse_Prefs(c.mBytes.data(), c.mBytes.size(), &p), c.mRead) << c.mName;
    EXPECT_EQ(p.mVersion, c.mVersion) << c.mName;
    EXPECT_EQ(p.mStartOpts, c.mOpts) << c.mName;
    EXPECT_EQ(p.mHiResPrint, c.mHiRes) << c.mName;
    EXPECT_EQ(p.mOffscreen, c.mOffscreen) << c.mName;
    EXPECT_EQ(p.mThirdFlag, c.mThird) << c.mName;
  }
  IMAppPrefs p;
  EXPECT_FALSE(IMApp_Parse_Prefs(nullptr, 11, &p)) << "no data whatever its length";
  EXPECT_EQ(IMApp_Get_StartAction(&p), IMApp_Start_NewFile);
}

// Every truncation of a full record reads without fault, and what it reads
// is a prefix of the whole record's fields.
TEST(IMAppPrefs, EveryTruncationOfAFullRecord) {
  IMAppPrefs whole;
  ASSERT_TRUE(IMApp_Parse_Prefs(kGoldenV4.data(), kGoldenV4.size(), &whole));
  for (size_t n = 0; n <= kGoldenV4.size(); ++n) {
    Applprefs_Bytes cut(kGoldenV4.begin(), kGoldenV4.begin() + long(n));
    IMAppPrefs p;
    EXPECT_EQ(IMApp_Parse_Prefs(cut.data(), cut.size(), &p), n >= 8) << n;
    EXPECT_EQ(p.mStartOpts, n >= 8 ? whole.mStartOpts : uint32_t(IMApp_Start_NewFile)) << n;
    EXPECT_EQ(p.mHiResPrint, n >= 9 ? whole.mHiResPrint : 1) << n;
    EXPECT_EQ(p.mOffscreen, n >= 10 ? whole.mOffscreen : 1) << n;
    EXPECT_EQ(p.mThirdFlag, n >= 11 ? whole.mThirdFlag : 0) << n;
  }
}

// Setting the start-up action keeps the options' other bits.
TEST(IMAppPrefs, StartActionKeepsTheOtherOptionBits) {
  IMAppPrefs p;
  p.mStartOpts = 0xABCD0001;
  IMApp_Set_StartAction(&p, IMApp_Start_OpenDialog | IMApp_Start_About | 0x40);
  EXPECT_EQ(p.mStartOpts, 0xABCD000Cu);
  EXPECT_EQ(IMApp_Get_StartAction(&p), IMApp_Start_OpenDialog | IMApp_Start_About);
}

namespace {
class IMAppPrefsFile : public ::testing::Test {
 protected:
  IMAppPrefsFile() : mProfile("applprefs") {}
  void SetUp() override {
    fstest::Set_Profile(mProfile);
    AppData_Init_Dirs();
  }
  void TearDown() override {
    DELETE_AppData(IMApp_Prefs_Dir, IMApp_Prefs_Type, IMApp_Prefs_Number);
    AppData_Free_Dirs();
  }
  Applprefs_Bytes File() {
    int32_t size = 0;
    Hdl h = READ_AppData(nullptr, IMApp_Prefs_Dir, IMApp_Prefs_Type, IMApp_Prefs_Number, &size);
    Applprefs_Bytes bytes(h, h + (h ? size : 0));
    if (h) AppData_Free(h);
    return bytes;
  }
  void Write(const Applprefs_Bytes &aBytes) {
    ASSERT_EQ(WRITE_AppData(nullptr, IMApp_Prefs_Dir, IMApp_Prefs_Type, IMApp_Prefs_Number, nullptr, 0,
                            aBytes.data(), int32_t(aBytes.size())),
              0);
  }
  fstest::Scratch mProfile;
};
}  // namespace

// No file, then an empty one: the defaults, New File chooser first.
// A version 2 file is written back as version 4 with its flag and the
// defaults it lacked; the offscreen flag is cleared, not stored, when the
// display cannot draw offscreen.
TEST_F(IMAppPrefsFile, MissingEmptyOlderRecordsAndWriteBack) {
  for (bool empty : {false, true}) {
    if (empty) Write({});
    IMAppPrefs p;
    IMApp_Read_Prefs(&p, true);
    EXPECT_EQ(IMApp_Get_StartAction(&p), IMApp_Start_NewFile) << empty;
    EXPECT_EQ(p.mHiResPrint, 1);
    EXPECT_EQ(p.mOffscreen, 1);
    EXPECT_EQ(p.mThirdFlag, 0);
  }
  Write({2, 0, 0, 0, 0x0A, 0, 0, 0x80, 0});
  IMAppPrefs p;
  IMApp_Read_Prefs(&p, false);
  EXPECT_EQ(p.mVersion, 2u);
  EXPECT_EQ(p.mHiResPrint, 0);
  EXPECT_EQ(p.mOffscreen, 0) << "the display decides";
  IMApp_Read_Prefs(&p, true);
  EXPECT_EQ(p.mOffscreen, 1);
  ASSERT_TRUE(IMApp_Write_Prefs(&p));
  EXPECT_EQ(p.mVersion, 4u);
  EXPECT_EQ(File(), (Applprefs_Bytes{4, 0, 0, 0, 0x0A, 0, 0, 0x80, 0, 1, 0}));
  IMAppPrefs again;
  IMApp_Read_Prefs(&again, true);
  EXPECT_EQ(again.mStartOpts, 0x8000000Au);
}

namespace {
std::string gSteps;
}

// Several action bits act in their fixed order whatever else is set;
// bit 16 and a missing hook do nothing.
TEST(IMAppStart, ActionsRunInTheirOrder) {
  IMAppStartHooks hooks = {[] { gSteps += "new "; }, [] { gSteps += "last "; }, [] { gSteps += "open "; },
                           [] { gSteps += "about "; }};
  struct Case {
    uint16_t mAction;
    const char *mSteps;
  } cases[] = {
      {0, ""},
      {IMApp_Start_NewFile, "new "},
      {IMApp_Start_OpenDialog | IMApp_Start_About, "open about "},
      {IMApp_Start_About | IMApp_Start_LastRecent, "last about "},
      {IMApp_Start_Nothing, ""},
      {IMApp_Start_Mask, "new last open about "},
  };
  for (const Case &c : cases) {
    IMAppPrefs p;
    p.mStartOpts = 0xFFFFFF00u | c.mAction;
    gSteps.clear();
    IMApp_Do_StartAction(&p, hooks);
    EXPECT_EQ(gSteps, c.mSteps) << c.mAction;
  }
  IMAppPrefs p;
  IMApp_Set_StartAction(&p, IMApp_Start_Mask);
  hooks.mOpenDialog = nullptr;
  gSteps.clear();
  IMApp_Do_StartAction(&p, hooks);
  EXPECT_EQ(gSteps, "new last about ");
}

// The date follows the clock only after more than ten seconds without
// input, also across the wrap of the tick counter, and only for a document.
TEST(IMAppIdle, DateFollowsTheClockAfterTenQuietSeconds) {
  struct Case {
    uint32_t mLastInput, mNow;
    bool mDue;
  } cases[] = {
      {1000, 1000, false},         {1000, 11000, false},        {1000, 11001, true},
      {0xFFFFF000u, 0x1710, false}, {0xFFFFF000u, 0x1711, true},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(IMApp_Idle_Date_Due(c.mNow, c.mLastInput), c.mDue) << c.mLastInput << " " << c.mNow;
    cIMDB *db = IMDB_New(nullptr, nullptr);
    db->mUpdtInterval = 1;
    db->mCurDay = 1000;
    db->mCurMins = 0;
    EXPECT_EQ(IMApp_Idle_Tick(c.mNow, c.mLastInput, db), c.mDue);
    EXPECT_EQ(db->mCurDay, c.mDue ? DateTime_Get_Now().mDay : 1000);
    Disp_Obj(db);
  }
  EXPECT_FALSE(IMApp_Idle_Tick(50000, 0, nullptr));
}
