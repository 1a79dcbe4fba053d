// The edited-resource folder found under the application's developer
// folders, and a string list edited while a located table exists: written
// into the folder and read from there at once, the module's list untouched.
#include "editresloc.h"

#include <gtest/gtest.h>

#include <string>

#include "fs_testutil.h"
#include "strlist.h"
#include "uapp.h"
#include "wtext.h"

namespace {

struct DevPaths {
  UniChar mLibs[UApp_DevPath_Max], mAppl[UApp_DevPath_Max];
  DevPaths(const std::u16string &aLibs, const std::u16string &aAppl) {
    WText_Copy(mLibs, UApp_DevPath_Max, wApp->mLibsPath);
    WText_Copy(mAppl, UApp_DevPath_Max, wApp->mApplPath);
    WText_Copy(wApp->mLibsPath, UApp_DevPath_Max, aLibs.c_str());
    WText_Copy(wApp->mApplPath, UApp_DevPath_Max, aAppl.c_str());
  }
  ~DevPaths() {
    WText_Copy(wApp->mLibsPath, UApp_DevPath_Max, mLibs);
    WText_Copy(wApp->mApplPath, UApp_DevPath_Max, mAppl);
    Disp_Obj(wResEditTbl);
    wResEditTbl = nullptr;
  }
};

TEST(EditResLoc, AnEditedListIsWrittenThereAndUsedAtOnce) {
  ASSERT_NE(wApp, nullptr);
  ASSERT_EQ(wResEditTbl, nullptr);
  fstest::Scratch s("editresloc");
  const std::u16string sep = fstest::Sep();
  std::u16string libs = s.Path("libs") + sep, dir = libs + u"Resource" + sep;
  Os_Dir_Create(libs.c_str());
  Os_Dir_Create(dir.c_str());
  dir += u"RezUtils" + sep;
  Os_Dir_Create(dir.c_str());
  ASSERT_TRUE(fstest::Write_File(dir + u"StrL850.rz", {1, 0, 0, 0, 0, 0}));
  DevPaths paths(libs, s.Path("appl") + sep);

  // The search by a definition's kind and ID finds the folder and keeps it.
  EXPECT_TRUE(EditedResTbl_Find_Location(6, 850));
  ASSERT_NE(wResEditTbl, nullptr);
  EXPECT_EQ(std::u16string(FileInfo_Get_Path(wResEditTbl->mFolder)), dir);
  EXPECT_TRUE(EditedResTbl_Find_Location(0, 0)) << "a located table answers at once";
  EXPECT_EQ(wResEditTbl->mNumLines, 0) << "finding the folder marks nothing";

  // A list the developer edits: marked, saved into the folder, read back.
  const int32_t before = StrList_Get_Res_Count(6, 852);
  ASSERT_GT(before, 0);
  StrList_Insert_Res_Str(u"Edited here", 11, 6, 852, before + 1, false);
  EXPECT_TRUE(wResEditTbl->EditedResTbl_Find_Res(6, 852, false, nullptr));
  EXPECT_FALSE(fstest::Read_File(dir + u"StrL852.rz").empty());
  UniChar text[32];
  StrList_Get_Res_Str(text, 32, 6, 852, before + 1);
  EXPECT_EQ(std::u16string(text), u"Edited here");
  EXPECT_EQ(StrList_Get_Res_Count(6, 852), before + 1);

  // Set aside, the module's list is back.
  int32_t line = 0;
  ASSERT_TRUE(wResEditTbl->EditedResTbl_Find_Res(6, 852, true, &line));
  wResEditTbl->EditedResTbl_Set_State(line, 1);
  EXPECT_EQ(StrList_Get_Res_Count(6, 852), before);

  // A search that finds nothing clears the folder; the table stays.
  EXPECT_EQ(EditedResTbl_Search_Folder(6, 999), nullptr);
  EXPECT_EQ(wResEditTbl->mFolder, nullptr);
}

}  // namespace
