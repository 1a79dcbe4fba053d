// The resource search as the program runs it: the program's own module
// first, then the libraries of "Bin" beside it (Tovel.dll among them), and
// the resource library's exports and version record.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "appdata.h"
#include "cpanitems.h"
#include "dbbugmenu.h"
#include "devlists.h"
#include "fileslists.h"
#include "fmtmenu.h"
#include "formlists.h"
#include "pnllists.h"
#include "srebugmenu.h"
#include "strlist.h"
#include "uidef.h"
#include "uidef_testkit.h"
#include "uapp.h"
#include "wtext.h"

namespace {

std::u16string Bin_Path(const char16_t *aName) {
  UniChar path[UApp_Path_Max];
  EXPECT_EQ(wApp->UApp_Get_ProgramPath(u"Bin\\", path, UApp_Path_Max), 0);
  return std::u16string(path) + aName;
}

class ResSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    AppData_Init_Dirs();
    wApp->UApp_Init_ResLibs();
  }
  void TearDown() override {
    wApp->UApp_Free_ResLibs();
    AppData_Free_Dirs();
  }
};

TEST_F(ResSearch, StringListsAreFoundInTovelAfterTheProgram) {
  OsModule tovel = wApp->UApp_Find_ResLib(u"tovel.DLL");
  ASSERT_NE(tovel, nullptr) << "Tovel.dll is loaded from Bin";
  const uint8_t *data = nullptr;
  uint32_t size = 0;
  EXPECT_NE(Os_Res_Find(Os_Res_Program(), 1006, 850, &data, &size), 0) << "the program has no keywords";
  ASSERT_EQ(Os_Res_Find(tovel, 1006, 850, &data, &size), 0);

  cStrList *keywords = StrList_Get_Res(6, 850);
  ASSERT_NE(keywords, nullptr);
  const char16_t *want[] = {u"True", u"False", u"And", u"Or", u"Not"};
  ASSERT_EQ(keywords->mCount, 5);
  for (int i = 0; i < 5; ++i) {
    UniChar text[32];
    StrList_Get_Str(keywords, i + 1, text, 32);
    EXPECT_EQ(std::u16string(text), want[i]);
  }
  Disp_Obj(keywords);

  // String tables of both modules, and a packed list of Tovel.
  UniChar text[64];
  EXPECT_EQ(UApp_Load_Str(AppData_Folders_List, 4, text, 64), 3);
  EXPECT_EQ(std::u16string(text), u"Bin");
  EXPECT_GT(UApp_Load_Str(DbTbl_TypeNames_List, 19, text, 64), 0);
  EXPECT_EQ(std::u16string(text), u"Hyperlink");
  EXPECT_EQ(StrList_Get_Res_Count(6, FormList_SumLabels), 18);
  EXPECT_TRUE(wApp->UApp_Has_Res(6, 850));
  HMENU menu = reinterpret_cast<HMENU>(const_cast<uint8_t *>(wApp->UApp_Get_Res(ResMode_Menu, 0, DBBug_MenuID)));
  ASSERT_NE(menu, nullptr) << "the developer menu comes from the library";
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  DestroyMenu(menu);
  EXPECT_EQ(wApp->UApp_Get_Res(ResMode_Menu, 0, 511), nullptr);
  EXPECT_FALSE(wApp->UApp_Has_Res(6, 851 + 5000));
}

// The windows, panels, text-style lists and item maps of the library: each
// found in Tovel.dll and not in the program, answered by the lookup in
// place and read to its last byte.
BOOL CALLBACK Collect_Id(HMODULE, LPCWSTR, LPWSTR aName, LONG_PTR aOut) {
  auto *ids = reinterpret_cast<std::vector<uint16_t> *>(aOut);
  if (IS_INTRESOURCE(aName)) ids->push_back(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(aName)));
  return TRUE;
}

TEST_F(ResSearch, WindowAndPanelDefinitionsComeFromTovel) {
  OsModule tovel = wApp->UApp_Find_ResLib(u"Tovel.dll");
  ASSERT_NE(tovel, nullptr);
  int found = 0;
  for (int16_t kind : {2, 3, 4, 12, 13}) {
    std::vector<uint16_t> ids;
    EnumResourceNamesW(reinterpret_cast<HMODULE>(tovel), MAKEINTRESOURCEW(1000 + kind), Collect_Id,
                       reinterpret_cast<LONG_PTR>(&ids));
    for (uint16_t id : ids) {
      ++found;
      const uint8_t *data = nullptr, *own = nullptr;
      uint32_t size = 0;
      bool mine = Os_Res_Find(Os_Res_Program(), static_cast<uint16_t>(1000 + kind), id, &own, &size) == 0;
      // the program's own: panel 306, and Hyperlink Properties (window and
      // panel 3250), whose address field holds a whole path
      bool own3250 = id == 3250 && (kind == 2 || kind == 3);
      EXPECT_EQ(mine, (kind == 3 && id == 306) || own3250) << kind << " " << id;
      ASSERT_EQ(Os_Res_Find(tovel, static_cast<uint16_t>(1000 + kind), id, &data, &size), 0) << kind << " " << id;
      EXPECT_EQ(wApp->UApp_Get_Res(ResMode_Data, kind, id), mine ? own : data)
          << "the lookup answers the first module's copy in place";
      uint32_t end = 0;
      ASSERT_EQ(uidefkit::Read_Any(kind, data, size, &end), 0) << kind << " " << id;
      EXPECT_EQ(end, size) << kind << " " << id;
    }
  }
  EXPECT_GE(found, 20);

  // What the library carries by kind: the lists, text styles and maps in
  // full, and all the windows and panels that the program's dialogs use.
  const struct {
    int16_t mKind;
    size_t mCount;
    bool mAtLeast;
  } counts[] = {{2, 39, true}, {3, 63, true}, {4, 2, false},  {6, 43, false}, {7, 50, true},
                {8, 10, false}, {9, 8, false}, {10, 25, false}, {12, 7, false}, {13, 25, false}};
  for (const auto &c : counts) {
    std::vector<uint16_t> ids;
    EnumResourceNamesW(reinterpret_cast<HMODULE>(tovel), MAKEINTRESOURCEW(1000 + c.mKind), Collect_Id,
                       reinterpret_cast<LONG_PTR>(&ids));
    if (c.mAtLeast) EXPECT_GE(ids.size(), c.mCount) << "kind " << c.mKind;
    else EXPECT_EQ(ids.size(), c.mCount) << "kind " << c.mKind;
  }

  // Panel 306 is in both modules: the search answers the program's copy.
  const uint8_t *lib306 = nullptr;
  uint32_t libSize = 0, size306 = 0;
  ASSERT_EQ(Os_Res_Find(tovel, 1003, 306, &lib306, &libSize), 0);
  const uint8_t *data306 = wApp->UApp_Get_Res(ResMode_Data, 3, 306, &size306);
  ASSERT_NE(data306, nullptr);
  CPanDef mine, theirs;
  ASSERT_EQ(UIDef_Read_CPan({data306, size306, Byte_Little}, &mine), 0);
  ASSERT_EQ(UIDef_Read_CPan({lib306, libSize, Byte_Little}, &theirs), 0);
  EXPECT_EQ(mine.mUtil.mRect.right, 320) << "the program's copy";
  EXPECT_EQ(theirs.mUtil.mRect.right, 300);

  UWndDef tip;
  uint32_t size = 0;
  const uint8_t *data = wApp->UApp_Get_Res(ResMode_Data, 2, 4080, &size);
  ASSERT_EQ(UIDef_Read_UWnd({data, size, Byte_Little}, &tip), 0);
  EXPECT_EQ(tip.mWnd.mModal, 1);
  EXPECT_EQ(UWndDef_Util_ID(tip, 1), 4080);
}

// The format panels' matrices hold the format lists cell for cell: the
// cells of a list's matrix are its items, the menus of their cells as many,
// and every matrix marks its current items.
TEST_F(ResSearch, FormatPanelMatricesHoldTheFormatLists) {
  const struct {
    int16_t mCells;
    bool mHasList;
  } lists[] = {{FmtPal_Font_Items, false}, {FmtMenu_Size_Other, true}, {4, true},
               {7, true},   // alignment, a separator, vertical alignment
               {FmtMenu_Leading_Other, true}, {16, false}};
  for (int16_t panel : {FmtCPan_TextAttrWnd, 3066}) {
    uint32_t size = 0;
    const uint8_t *data = wApp->UApp_Get_Res(ResMode_Data, 3, panel, &size);
    ASSERT_NE(data, nullptr) << panel;
    CPanDef def;
    ASSERT_EQ(UIDef_Read_CPan({data, size, Byte_Little}, &def), 0) << panel;
    CPanItems items;
    ASSERT_EQ(items.Items_Load(def), 0) << panel;
    ASSERT_EQ(items.Items_Count(CtlType_PUMatrix), 6) << panel;
    for (int16_t m = 1; m <= 6; ++m) {
      const auto &l = lists[m - 1];
      int16_t cells = static_cast<int16_t>(items.Item_I16(CtlType_PUMatrix, m, PUMxOff_Rows) *
                                           items.Item_I16(CtlType_PUMatrix, m, PUMxOff_Cols));
      EXPECT_EQ(cells, l.mCells) << panel << " matrix " << m;
      EXPECT_NE(items.Item_U8(CtlType_PUMatrix, m, PUMxOff_Marks), 0) << panel << " matrix " << m;
      int16_t list = items.Item_I16(CtlType_PUMatrix, m, PUMxOff_CellList);
      if (!l.mHasList) continue;
      cStrList *texts = StrList_Get_Res(8, list);
      ASSERT_NE(texts, nullptr) << panel << " matrix " << m;
      EXPECT_EQ(texts->mCount, l.mCells) << panel << " matrix " << m;
      Disp_Obj(texts);
    }
  }
}

// Two copies of a library: the one first in case-blind name order wins,
// and a name that merely contains ".dll" is loaded too.
TEST_F(ResSearch, TheFirstLibraryInNameOrderWins) {
  UniChar tmp[UApp_Path_Max];
  Os_Temp_Dir(tmp, UApp_Path_Max);
  std::wstring stamp = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount());
  std::u16string dir = std::u16string(tmp) + u"reslibs-" + std::u16string(stamp.begin(), stamp.end()) + u"\\";
  CreateDirectoryW(reinterpret_cast<LPCWSTR>(dir.c_str()), nullptr);
  std::u16string tovel = Bin_Path(u"Tovel.dll");
  const char16_t *names[] = {u"zz-last.dll", u"AA-first.DLL.old", u"notes.txt"};
  for (const char16_t *n : names)
    ASSERT_TRUE(CopyFileW(reinterpret_cast<LPCWSTR>(tovel.c_str()), reinterpret_cast<LPCWSTR>((dir + n).c_str()), FALSE));

  wApp->UApp_Free_ResLibs();
  wApp->ResDLLInstTbl = VLT_New(new cVLT, static_cast<int16_t>(sizeof(OsModule) + sizeof(UniChar *)));
  wApp->UApp_Load_ResLib_Dir(dir.c_str());
  ASSERT_NE(wApp->UApp_Get_ResLib(1), nullptr);
  ASSERT_NE(wApp->UApp_Get_ResLib(2), nullptr);
  EXPECT_EQ(wApp->UApp_Get_ResLib(3), nullptr) << "notes.txt is no library";
  EXPECT_EQ(wApp->UApp_Find_ResLib(u"aa-first.dll.old"), wApp->UApp_Get_ResLib(1));

  const uint8_t *first = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(Os_Res_Find(wApp->UApp_Get_ResLib(1), 1006, 850, &first, &size), 0);
  EXPECT_EQ(wApp->UApp_Get_Res(ResMode_Data, 6, 850), first);

  wApp->UApp_Free_ResLibs();
  for (const char16_t *n : names) DeleteFileW(reinterpret_cast<LPCWSTR>((dir + n).c_str()));
  RemoveDirectoryW(reinterpret_cast<LPCWSTR>(dir.c_str()));
}

TEST(Tovel, ExportsAndVersionRecord) {
  std::u16string path = Bin_Path(u"Tovel.dll");
  HMODULE lib = LoadLibraryW(reinterpret_cast<LPCWSTR>(path.c_str()));
  ASSERT_NE(lib, nullptr);
  auto version = reinterpret_cast<uint32_t(__cdecl *)()>(GetProcAddress(lib, "ResDLL_Version"));
  auto describe = reinterpret_cast<uint32_t(__cdecl *)(char *)>(GetProcAddress(lib, "ResDLL_Description"));
  ASSERT_NE(version, nullptr);
  ASSERT_NE(describe, nullptr);
  EXPECT_EQ(GetProcAddress(lib, MAKEINTRESOURCEA(1)), reinterpret_cast<FARPROC>(describe));
  EXPECT_EQ(version(), 256u);
  EXPECT_EQ(version(), 256u);
  char buf[100];
  memset(buf, 0x55, sizeof buf);
  EXPECT_EQ(describe(buf), 16u);
  EXPECT_STREQ(buf, "Tovel Resources");
  EXPECT_EQ(buf[16], 0x55) << "nothing past the terminating 0";

  HMENU db = LoadMenuW(lib, MAKEINTRESOURCEW(DBBug_MenuID)),
        rpt = LoadMenuW(lib, MAKEINTRESOURCEW(SRpt_BugMenu_ResID));
  ASSERT_NE(db, nullptr);
  ASSERT_NE(rpt, nullptr);
  // One pop-up, D&B, whose last item is the pop-up &Rpt.
  EXPECT_EQ(GetMenuItemCount(db), 1);
  HMENU dbMenu = GetSubMenu(db, 0);
  EXPECT_EQ(GetMenuItemID(dbMenu, 0), 2001u);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(dbMenu, GetMenuItemCount(dbMenu) - 1), 3), 2069u);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(rpt, 0), 0), 2100u);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(GetSubMenu(rpt, 1), 0), 0), 2150u);
  DestroyMenu(db);
  DestroyMenu(rpt);
  FreeLibrary(lib);

  DWORD handle = 0, bytes = GetFileVersionInfoSizeW(reinterpret_cast<LPCWSTR>(path.c_str()), &handle);
  ASSERT_GT(bytes, 0u);
  std::string info(bytes, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(reinterpret_cast<LPCWSTR>(path.c_str()), 0, bytes, info.data()));
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &len));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileOS, 4u);
  EXPECT_EQ(fixed->dwFileType, 1u);
  struct Key {
    const wchar_t *mKey, *mValue;
  } keys[] = {{L"CompanyName", L"Qor Software, Inc."},   {L"FileDescription", L"Base QorLibs Resource DLL"},
              {L"InternalName", L"0331"},                {L"OriginalFilename", L"Tovel.dll"},
              {L"ProductName", L"Qor Software"},         {L"FileVersion", L"1.0"}};
  for (const Key &k : keys) {
    std::wstring q = std::wstring(L"\\StringFileInfo\\040904B0\\") + k.mKey;
    wchar_t *value = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), q.c_str(), reinterpret_cast<void **>(&value), &len)) << k.mKey;
    EXPECT_STREQ(value, k.mValue);
  }
}

// The group icons its dialogs draw: the text format controls (203, 204), the
// header/footer setup (3051, 3052), the hyperlinks (3256, 3257), the
// one-time tips (4080) and Organize Palettes (5070, 5071).
TEST(Tovel, GroupIconsOfItsDialogs) {
  std::u16string path = Bin_Path(u"Tovel.dll");
  HMODULE lib = LoadLibraryW(reinterpret_cast<LPCWSTR>(path.c_str()));
  ASSERT_NE(lib, nullptr);
  for (uint16_t id : {203, 204, 3051, 3052, 3256, 3257, 4080, 5070, 5071}) {
    EXPECT_NE(FindResourceW(lib, MAKEINTRESOURCEW(id), reinterpret_cast<LPCWSTR>(RT_GROUP_ICON)), nullptr) << id;
    HICON icon = LoadIconW(lib, MAKEINTRESOURCEW(id));
    EXPECT_NE(icon, nullptr) << id;
    if (icon) DestroyIcon(icon);
  }
  FreeLibrary(lib);
}

// The formula editor's question when a formula's result type changes, as
// the library words it.
TEST_F(ResSearch, FormulaTypeChangeQuestion) {
  UniChar text[256] = {};
  ASSERT_GT(StrList_Get_Res_Str(text, 256, 6, 2004, 20), 0);
  EXPECT_EQ(std::u16string(text),
            u"The calculation return type is different, this can cause problems with items that use this field.  "
            u"Do you want to make this change?");
}

}  // namespace
