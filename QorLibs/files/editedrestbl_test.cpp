// The edited-resource table on scratch folders: its lines, the files of its
// pairs, the lookup's use of it in front of the modules, and the search
// for its folder under the developer folders.
#include "editedrestbl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs_testutil.h"
#include "reslook.h"

namespace {

using fstest::U;

const std::vector<uint8_t> kEditedrestblList = {1, 0, 0, 0, 1, 0, 3, 'N', 'e', 'w'};

cEditedResTbl *Table_In(const std::u16string &aDir) {
  return EditedResTbl_New(new cEditedResTbl, aDir.empty() ? nullptr : FileInfo_New(aDir.c_str()));
}

std::u16string Folder_Of(const cEditedResTbl *aTbl) {
  return aTbl->mFolder ? std::u16string(FileInfo_Get_Path(aTbl->mFolder)) : std::u16string();
}

TEST(EditedResTbl, LinesAreMarkedOnceAndKeepTheirState) {
  cEditedResTbl *t = Table_In(u"");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->mSizeLine, 10);
  t->EditedResTbl_Add_Res(6, 850);
  t->EditedResTbl_Add_Res(3, 9900);
  t->EditedResTbl_Add_Res(6, 850);
  EXPECT_EQ(t->mNumLines, 2) << "a pair stands once";
  int32_t line = 0;
  EXPECT_TRUE(t->EditedResTbl_Find_Res(3, 9900, false, &line));
  EXPECT_EQ(line, 2);
  t->EditedResTbl_Set_State(2, 1);
  t->EditedResTbl_Add_Res(3, 9900);
  EXPECT_EQ(t->mNumLines, 2);
  EXPECT_FALSE(t->EditedResTbl_Find_Res(3, 9900, false, &line)) << "set aside stays set aside";
  EXPECT_TRUE(t->EditedResTbl_Find_Res(3, 9900, true, &line));
  EXPECT_FALSE(t->EditedResTbl_Find_Res(3, 9901, true, nullptr));
  EditedResLine l;
  EXPECT_FALSE(t->EditedResTbl_Get_Line(0, &l));
  EXPECT_FALSE(t->EditedResTbl_Get_Line(3, &l));
  ASSERT_TRUE(t->EditedResTbl_Get_Line(1, &l));
  EXPECT_EQ(l.mKind, 6);
  EXPECT_EQ(l.mId, 850);
  EXPECT_FALSE(EditedResTbl_Is_Line_Empty(&l));
  EXPECT_TRUE(EditedResTbl_Is_Line_Empty(nullptr));
  t->EditedResTbl_Delete_Line(1);
  t->EditedResTbl_Delete_Line(7);
  EXPECT_EQ(t->mNumLines, 1);
  ASSERT_TRUE(t->EditedResTbl_Get_Line(1, &l));
  EXPECT_EQ(l.mId, 9900) << "the following line moved up";
  Disp_Obj(t);
}

TEST(EditedResTbl, FilesAreNamedBySignedIds) {
  UniChar name[64];
  ASSERT_TRUE(UApp_ResFile_Name(3, 40000, name, 64));
  EXPECT_EQ(std::u16string(name), u"Util-25536.rz");
  EXPECT_EQ(UApp_ResFile_Kind(u"Util-25536.rz"), 3);
  EXPECT_EQ(UApp_ResFile_ID(u"Util-25536.rz"), 40000) << "the name read back gives the ID";
  EXPECT_EQ(UApp_ResFile_ID(u"Util-0.rz"), -1);
  fstest::Scratch s("edres-name");
  cEditedResTbl *t = Table_In(s.Dir());
  t->EditedResTbl_Add_Res(3, 40000);
  ASSERT_EQ(t->EditedResTbl_Write_Res(kEditedrestblList.data(), static_cast<int32_t>(kEditedrestblList.size()), 3, 40000, 0), 0);
  EXPECT_EQ(fstest::Read_File(s.Path("Util-25536.rz")), kEditedrestblList);
  uint32_t size = 0;
  const uint8_t *data = t->EditedResTbl_Get_ResData(3, 40000, &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(data, data + size), kEditedrestblList);
  t->EditedResTbl_Release_ResData(data);
  Disp_Obj(t);
}

// The lookup asks the table first; what it cannot give comes from the modules.
TEST(EditedResTbl, LookupLoadsReleasesAndFallsBack) {
  fstest::Scratch s("edres-look");
  ASSERT_TRUE(fstest::Write_File(s.Path("StrL850.rz"), kEditedrestblList));
  wResEditTbl = Table_In(s.Dir());
  wResEditTbl->EditedResTbl_Add_Res(6, 850);
  uint32_t size = 0, size2 = 0;
  const uint8_t *a = Res_Get_Data(6, 850, &size);
  const uint8_t *b = Res_Get_Data(6, 850, &size2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b) << "a second load before the release gets the same block";
  EXPECT_EQ(std::vector<uint8_t>(a, a + size), kEditedrestblList);
  int32_t line = 0;
  EXPECT_TRUE(wResEditTbl->EditedResTbl_Find_ResData(a, &line));
  EXPECT_EQ(line, 1);
  uint8_t foreign[4] = {0};
  Res_Release_Data(foreign);   // not the table's: left alone
  EXPECT_TRUE(wResEditTbl->EditedResTbl_Find_ResData(a, nullptr));
  Res_Release_Data(a);
  EXPECT_TRUE(wResEditTbl->EditedResTbl_Find_ResData(b, nullptr)) << "the second load still holds it";
  Res_Release_Data(b);
  EXPECT_FALSE(wResEditTbl->EditedResTbl_Find_ResData(a, nullptr));
  EXPECT_TRUE(Res_Has(6, 850));

  // A new write is seen by the next load.
  std::vector<uint8_t> other = kEditedrestblList;
  other.back() = 'x';
  ASSERT_EQ(Res_Write_Data(other.data(), static_cast<int32_t>(other.size()), 6, 850, 0, nullptr), 0);
  a = Res_Get_Data(6, 850, &size);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a[size - 1], 'x');
  Res_Release_Data(a);

  // Its file deleted, the built-in list answers: the load and the exists test.
  cFileInfo *dir = FileInfo_New(s.Dir().c_str());
  ASSERT_EQ(FileInfo_Delete(dir, u"StrL850.rz"), 0);
  Disp_Obj(dir);
  a = Res_Get_Data(6, 850, &size);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(wResEditTbl->EditedResTbl_Find_ResData(a, nullptr)) << "the module's data";
  EXPECT_GT(size, kEditedrestblList.size());
  Res_Release_Data(a);
  EXPECT_TRUE(Res_Has(6, 850));
  EXPECT_FALSE(wResEditTbl->EditedResTbl_Has_ResFile(6, 850));

  // Set aside: the module's definition, even with the file back.
  ASSERT_TRUE(fstest::Write_File(s.Path("StrL850.rz"), kEditedrestblList));
  wResEditTbl->EditedResTbl_Set_State(1, 1);
  a = Res_Get_Data(6, 850, &size);
  EXPECT_GT(size, kEditedrestblList.size());
  Res_Release_Data(a);
  Disp_Obj(wResEditTbl);
  wResEditTbl = nullptr;
}

// Panels keep their hint and balloon maps while they live, and every
// multi-page panel asks for the same hint map: a block loaded twice stays
// readable until its last holder lets it go, also when its line is deleted
// or the table dropped in between.
TEST(EditedResTbl, ABlockLivesUntilItsLastHolderReleasesIt) {
  fstest::Scratch s("edres-shared");
  ASSERT_TRUE(fstest::Write_File(s.Path("FCMp130.rz"), kEditedrestblList));
  wResEditTbl = Table_In(s.Dir());
  wResEditTbl->EditedResTbl_Add_Res(12, 130);
  const auto Bytes = [](const uint8_t *aData, uint32_t aSize) { return std::vector<uint8_t>(aData, aData + aSize); };
  uint32_t size = 0;
  const uint8_t *a = Res_Get_Data(12, 130, &size);
  const uint8_t *b = Res_Get_Data(12, 130, &size);
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a, b);
  Res_Release_Data(a);
  EXPECT_EQ(Bytes(b, size), kEditedrestblList) << "the second holder still reads its map";
  EXPECT_TRUE(wResEditTbl->EditedResTbl_Find_ResData(b, nullptr));
  Res_Release_Data(b);
  EXPECT_FALSE(wResEditTbl->EditedResTbl_Find_ResData(b, nullptr)) << "the last release lets it go";

  const uint8_t *c = Res_Get_Data(12, 130, &size);
  ASSERT_NE(c, nullptr);
  wResEditTbl->EditedResTbl_Delete_Line(1);
  EXPECT_EQ(Bytes(c, size), kEditedrestblList) << "a line deleted under a holder";
  Res_Release_Data(c);

  wResEditTbl->EditedResTbl_Add_Res(12, 130);
  const uint8_t *d = Res_Get_Data(12, 130, &size);
  ASSERT_NE(d, nullptr);
  EditedResTbl_Drop();
  ASSERT_EQ(wResEditTbl, nullptr);
  EXPECT_EQ(Bytes(d, size), kEditedrestblList) << "a table dropped under a holder";
  Res_Release_Data(d);
}

TEST(EditedResTbl, WithoutAFolderNothingIsReadOrWritten) {
  fstest::Scratch s("edres-nofolder");
  ASSERT_TRUE(fstest::Write_File(s.Path("StrL850.rz"), kEditedrestblList));
  cEditedResTbl *t = Table_In(u"");
  t->EditedResTbl_Add_Res(6, 850);
  uint32_t size = 7;
  EXPECT_EQ(t->EditedResTbl_Get_ResData(6, 850, &size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_FALSE(t->EditedResTbl_Has_ResFile(6, 850));
  EXPECT_NE(t->EditedResTbl_Write_Res(kEditedrestblList.data(), 3, 6, 850, 0), 0);
  // A folder that is not there: the write fails and leaves nothing behind.
  t->EditedResTbl_Set_Folder(FileInfo_New(s.Path("gone/").c_str()));
  EXPECT_NE(t->EditedResTbl_Write_Res(kEditedrestblList.data(), 3, 6, 850, 0), 0);
  EXPECT_EQ(t->EditedResTbl_Get_ResData(6, 850, &size), nullptr);
  Disp_Obj(t);
}

// Builds base/Resource/RezUtils/<sub>/<name> with a few bytes.
void Put(const fstest::Scratch &s, const std::string &aBase, const std::string &aSub, const char *aName) {
  std::string dir = aBase + "/Resource/RezUtils/";
  Os_Dir_Create(s.Path(aBase.c_str()).c_str());
  Os_Dir_Create(s.Path((aBase + "/Resource").c_str()).c_str());
  Os_Dir_Create(s.Path(dir.c_str()).c_str());
  if (!aSub.empty()) {
    dir += aSub + "/";
    Os_Dir_Create(s.Path(dir.c_str()).c_str());
  }
  ASSERT_TRUE(fstest::Write_File(s.Path((dir + aName).c_str()), kEditedrestblList));
}

std::u16string Native(std::u16string aPath) {
  for (auto &c : aPath)
    if (c == u'/') c = Os_Path_Sep();
  return aPath;
}

TEST(EditedResTbl, FolderSearchOrder) {
  fstest::Scratch s("edres-search");
  Put(s, "libs", "Panels", "util9900.RZ");
  Put(s, "appl", "", "Util9900.rz");
  Put(s, "appl", "", "StrL77.rz");
  Put(s, "appl", ".hidden", "StrL78.rz");
  std::u16string libs = Native(s.Path("libs/")), appl = Native(s.Path("appl/"));
  cEditedResTbl *t = Table_In(u"");
  EditedResTbl_Search_In(t, 3, 9900, libs.c_str(), appl.c_str());
  EXPECT_EQ(Folder_Of(t), Native(s.Path("libs/Resource/RezUtils/Panels/"))) << "LibsPath first, case ignored";
  EditedResTbl_Search_In(t, 6, 77, libs.c_str(), appl.c_str());
  EXPECT_EQ(Folder_Of(t), Native(s.Path("appl/Resource/RezUtils/")));
  EditedResTbl_Search_In(t, 6, 78, libs.c_str(), appl.c_str());
  EXPECT_EQ(Folder_Of(t), u"") << "a dot folder is not walked; the failed search clears the folder";
  t->EditedResTbl_Set_Folder(FileInfo_New(appl.c_str()));
  EXPECT_EQ(EditedResTbl_Search_In(t, 6, 79, libs.c_str(), Native(s.Path("none/")).c_str()), nullptr);
  EXPECT_EQ(t->mFolder, nullptr);
  Disp_Obj(t);
}

TEST(EditedResTbl, DropOnlyALocatedTable) {
  wResEditTbl = Table_In(u"");
  EditedResTbl_Drop();
  ASSERT_NE(wResEditTbl, nullptr) << "a table without a folder stays";
  wResEditTbl->EditedResTbl_Set_Folder(FileInfo_New(u"/"));
  EditedResTbl_Drop();
  EXPECT_EQ(wResEditTbl, nullptr);
}

}  // namespace
