// Application-data files: names from the patterns, a round trip in each of
// the four folders, whole-file replacement, the last dialog folder, the
// application-data buffer, and short or hostile files.
#include "appdata.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fs_testutil.h"
#include "reslook.h"

namespace {

using fstest::Scratch;

using fstest::Set_Profile;

// The application object's first-run flag, as the application's hook raises it.
uint8_t gFirstRun = 0;
void Note_First_Run() { gFirstRun = 1; }

class AppData : public ::testing::Test {
 protected:
  AppData() : mProfile("profile") {}
  void SetUp() override {
    std::u16string dir = mProfile.Dir();
    Set_Profile(dir.substr(0, dir.size() - 1));
    AppData_Install_Hooks(AppDataHooks{nullptr, Note_First_Run});
    gFirstRun = 0;
    AppData_Init_Dirs();
    // The program folder's "PlugIn" and "Bin" are never made by the program.
    for (int16_t d : {AppDir_PlugIn, AppDir_Bin}) Os_Dir_Create(FileInfo_Get_Path(wAppDataDirTbl[d]));
  }
  void TearDown() override {
    for (int16_t d = 0; d < AppDir_Count; ++d)
      for (int16_t n : {77, 78}) DELETE_AppData(d, 8, n);
    DELETE_AppData(AppDir_User, 1, AppData_LastDir_Num);
    // The program's folders go again when the tests left them empty.
    for (int16_t d : {AppDir_Prog, AppDir_PlugIn, AppDir_Bin}) Os_Dir_Remove(FileInfo_Get_Path(wAppDataDirTbl[d]));
    AppData_Free_Dirs();
    Os_Fault_Clear();
  }
  Scratch mProfile;
};

TEST_F(AppData, FileNamesFromThePatterns) {
  struct Row {
    int16_t mType, mNumber;
    ErrCd mErr;
    const char16_t *mName;
  } rows[] = {
      {3, 500, 0, u"WPos500.ApD"}, {1, 0, 0, u"AppD^.ApD"}, {1, 328, 0, u"AppD328.ApD"},
      {4, 1010, 0, u"DNFM1010.ApD"}, {6, 3, 0, u"Ssceam.tlx3"}, {6, 0, 0, u"Ssceam.tlx"},
      {9, 1, -1, u""}, {2, 1, -1, u""}, {0, 5, 0, u""},
  };
  for (const Row &r : rows) {
    long beeps = Os_Beep_Count();
    UniChar name[64];
    EXPECT_EQ(AppData_Get_FileName(name, 64, r.mType, r.mNumber), r.mErr) << r.mType;
    EXPECT_EQ(std::u16string(name), r.mName) << r.mType;
    EXPECT_EQ(Os_Beep_Count() - beeps, r.mErr ? 1 : 0) << "an unknown type beeps";
  }
}

TEST_F(AppData, UserFolderIsMadeOnceAndMarksTheFirstRun) {
  EXPECT_EQ(gFirstRun, 1);
  EXPECT_TRUE(Os_Dir_Exists(mProfile.Path(u"QorSoft" + fstest::Sep() + u"Vrnl30").c_str()));
  EXPECT_EQ(std::u16string(FileInfo_Get_Path(AppData_User_Dir())), mProfile.Path(u"QorSoft" + fstest::Sep() + u"Vrnl30" + fstest::Sep()));
  gFirstRun = 0;
  AppData_Init_Dirs();
  EXPECT_EQ(gFirstRun, 0);
}

// A start writes nothing beside the program: its "AppData" folder is made
// by the first file written there, and only then.
TEST_F(AppData, ProgramFolderIsMadeByItsFirstFile) {
  const std::u16string path(FileInfo_Get_Path(AppData_Prog_Dir()));
  const UniChar *dir = path.c_str();
  Os_Dir_Remove(dir);
  AppData_Init_Dirs();
  EXPECT_FALSE(Os_Dir_Exists(dir)) << "made at start-up";
  EXPECT_FALSE(EXISTS_AppData(AppDir_Prog, 8, 77));
  int32_t size = 0;
  EXPECT_EQ(READ_AppData(nullptr, AppDir_Prog, 8, 77, &size), nullptr);
  EXPECT_FALSE(Os_Dir_Exists(dir)) << "made by a read";
  ASSERT_EQ(WRITE_AppData(nullptr, AppDir_Prog, 8, 77, nullptr, 0, "x", 1), 0);
  EXPECT_TRUE(Os_Dir_Exists(dir));
  EXPECT_TRUE(EXISTS_AppData(AppDir_Prog, 8, 77));
}

TEST_F(AppData, RoundTripInEachFolder) {
  for (int16_t d = 0; d < AppDir_Count; ++d) {
    const char text[] = "settings of folder n";
    ASSERT_EQ(WRITE_AppData(nullptr, d, 8, 77, nullptr, 0, text, sizeof text), 0) << d;
    EXPECT_TRUE(EXISTS_AppData(d, 8, 77));
    int32_t size = 0;
    Hdl h = READ_AppData(nullptr, d, 8, 77, &size);
    ASSERT_NE(h, nullptr) << d;
    EXPECT_EQ(size, static_cast<int32_t>(sizeof text));
    EXPECT_EQ(memcmp(h, text, sizeof text), 0);
    AppData_Free(h);

    // A shorter write replaces the whole content.
    ASSERT_EQ(WRITE_AppData(nullptr, d, 8, 77, nullptr, 0, "ab", 2), 0);
    h = READ_AppData(nullptr, d, 8, 77, &size);
    EXPECT_EQ(size, 2);
    AppData_Free(h);

    cFileInfo *loc = FILEINFO_AppData(d, 8, 77);
    ASSERT_NE(loc, nullptr);
    UniChar path[UApp_Path_Max];
    ASSERT_TRUE(PATH_AppData(d, 8, 77, path, UApp_Path_Max));
    EXPECT_EQ(std::u16string(FileInfo_Get_Path(loc)), std::u16string(path));
    Disp_Obj(loc);
  }
  int32_t size = 5;
  EXPECT_EQ(READ_AppData(nullptr, AppDir_User, 8, 78, &size), nullptr) << "no such file";
  EXPECT_EQ(size, 0);
}

// A failed write keeps the previous content: the new one replaces it only
// once it is complete.
TEST_F(AppData, FailedWriteKeepsThePreviousFile) {
  ASSERT_EQ(WRITE_AppData(nullptr, AppDir_User, 8, 78, nullptr, 0, "old", 3), 0);
  for (int kind : {Os_Fault_Write, Os_Fault_Flush, Os_Fault_Rename}) {
    Os_Fault_Set(kind, 1);
    EXPECT_NE(WRITE_AppData(nullptr, AppDir_User, 8, 78, nullptr, 0, "newer", 5), 0) << kind;
    Os_Fault_Clear();
    int32_t size = 0;
    Hdl h = READ_AppData(nullptr, AppDir_User, 8, 78, &size);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(h), size), "old") << kind;
    AppData_Free(h);
  }
}

TEST_F(AppData, LastDialogFolder) {
  UniChar dir[UApp_Path_Max];
  AppData_Get_LastDir(dir, UApp_Path_Max);
  EXPECT_EQ(dir[0], 0) << "no file yet: the empty text";
  AppData_Set_LastDir(u"C:\\Jobs\\plan.vrn");   // a folder of 7 characters
  int32_t size = 0;
  Hdl h = READ_AppData(nullptr, AppDir_User, 1, AppData_LastDir_Num, &size);
  EXPECT_EQ(size, 14);
  AppData_Free(h);
  AppData_Get_LastDir(dir, UApp_Path_Max);
  EXPECT_EQ(std::u16string(dir), u"C:\\Jobs");
  AppData_Set_LastDir(u"plan.vrn");   // no folder: nothing stored
  AppData_Get_LastDir(dir, UApp_Path_Max);
  EXPECT_EQ(std::u16string(dir), u"C:\\Jobs");

  // An odd byte count (a damaged file) drops the half character.
  ASSERT_EQ(WRITE_AppData(nullptr, AppDir_User, 1, AppData_LastDir_Num, nullptr, 0, "C\0:\0\\", 5), 0);
  AppData_Get_LastDir(dir, UApp_Path_Max);
  EXPECT_EQ(std::u16string(dir), u"C:");
}

TEST_F(AppData, BufferSavesAndReadsAndStopsAtTheEnd) {
  cAppDataRWBf *out = AppDataRWBf_New(AppDir_Prog, 8, 77);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->RWBf_Alloc_Data(), 0);
  for (int32_t i = 0; i < 300; ++i) ASSERT_EQ(out->RWBf_Put_Long(i * 3), 0);
  EXPECT_TRUE(AppDataRWBf_Save(out));
  Disp_Obj(out);

  cAppDataRWBf *in = AppDataRWBf_New(AppDir_Prog, 8, 77);
  ASSERT_EQ(AppDataRWBf_Set_Keys(in, AppDir_Prog, 8, 77, true), 0);
  EXPECT_EQ(in->mEnd, 1200);
  int32_t v = 0;
  for (int32_t i = 0; i < 300; ++i) {
    ASSERT_EQ(in->RWBf_Get_Long(&v), 0);
    EXPECT_EQ(v, i * 3);
  }
  EXPECT_EQ(in->RWBf_Get_Long(&v), -1) << "past the end of the file";
  EXPECT_EQ(in->RWBf_Get_Long(&v), -1);
  Disp_Obj(in);

  // A missing file and a missing folder fail the fill and the save.
  cAppDataRWBf *none = AppDataRWBf_New(AppDir_Prog, 8, 78);
  EXPECT_EQ(none->RWBf_Fill(), -1);
  AppDataRWBf_Set_Keys(none, AppDir_Prog, 9, 1, false);
  EXPECT_FALSE(AppDataRWBf_Save(none));
  Disp_Obj(none);
}

}  // namespace
