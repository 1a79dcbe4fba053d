// The application object's essentials and its resource search: operating
// system kinds, clipboard format numbers, string-table texts, resource file
// names, and the edited-resource table's place before the modules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "editedrestbl.h"
#include "fs_testutil.h"
#include "rwbf.h"
#include "strlist.h"
#include "uapp.h"

namespace {

std::vector<std::string> gUappresLines;
void Uappres_Capture(const char *aLine) { gUappresLines.push_back(aLine); }

TEST(UAppEssentials, OperatingSystemKinds) {
  struct Row {
    int16_t mPlatform;
    int32_t mMajor, mMinor;
    uint16_t mKind;
    bool mUnicode, mNewShell, mBeeps;
  } rows[] = {
      {OSPlat_NT, 3, 51, OS_NT3, true, false, false},      {OSPlat_NT, 4, 0, OS_NT4, true, true, false},
      {OSPlat_NT, 10, 0, OS_NT4, true, true, false},       {OSPlat_Windows, 4, 10, OS_Win98, false, true, false},
      {OSPlat_Windows, 4, 0, OS_Win95, false, true, false}, {OSPlat_Win32s, 1, 30, OS_Win32s, false, false, false},
      {7, 4, 0, OS_Win95, false, true, true},
  };
  wBugMode = 1;
  BugMon_Set_Sink(Uappres_Capture);
  for (const Row &r : rows) {
    gUappresLines.clear();
    long beeps = Os_Beep_Count();
    UApp_Set_OS(r.mPlatform, r.mMajor, r.mMinor);
    EXPECT_EQ(wOSFlags >> 8, r.mKind) << r.mPlatform << " " << r.mMajor << "." << r.mMinor;
    EXPECT_EQ(wApp->UApp_Unicode(), r.mUnicode);
    EXPECT_EQ((wOSFlags & OSBit_NewShell) != 0, r.mNewShell);
    EXPECT_EQ(Os_Beep_Count() - beeps, r.mBeeps ? 1 : 0);
    EXPECT_EQ(!gUappresLines.empty() && gUappresLines[0].find("Invalid OS") != std::string::npos, r.mBeeps);
  }
  BugMon_Set_Sink(nullptr);
  wBugMode = 0;
  UApp_Detect_OS();

  const uint32_t formats[] = {0, 1, 13, 3, 8};
  for (int16_t i = 0; i < 5; ++i) EXPECT_EQ(wApp->UApp_Get_ScrapFmt(i), formats[i]);
  EXPECT_EQ(wApp->UApp_Get_ScrapFmt(8), 0u);
  EXPECT_EQ(wApp->UApp_Get_ScrapFmt(11), 0u);
  EXPECT_EQ(wApp->UApp_Get_ScrapFmt(-1), 0u);

  UniChar path[UApp_Path_Max], help[UApp_Path_Max];
  ASSERT_EQ(wApp->UApp_Get_ProgramPath(nullptr, path, UApp_Path_Max), 0);
  ASSERT_EQ(wApp->UApp_Get_ProgramPath(u"Varnel.hlp", help, UApp_Path_Max), 0);
  std::u16string p(path), h(help);
  EXPECT_EQ(h.substr(0, h.size() - 10), p.substr(0, p.size() - (p.size() - 1 - p.find_last_of(u"\\/"))));
  EXPECT_EQ(h.substr(h.size() - 10), u"Varnel.hlp");
}

TEST(ResSearch, StringTableTexts) {
  struct Row {
    uint16_t mList, mItem;
    int32_t mLen;
    const char16_t *mText;
  } rows[] = {
      {131, 1, 7, u"AppData"}, {131, 4, 3, u"Bin"},   {133, 1, 6, u"Vrnl30"}, {100, 1, 7, u"Vrnl30_"},
      {135, 1, 3, u"Var"},     {135, 21, 9, u"Returns: "}, {990, 3, 29, u"Show Presets\tShift+Down Arrow"},
      {131, 5, -1, u""},       {132, 2, -1, u""},      {1023, 63, -1, u""},   {2000, 1, -1, u""},
  };
  for (const Row &r : rows) {
    UniChar text[64];
    EXPECT_EQ(UApp_Load_Str(r.mList, r.mItem, text, 64), r.mLen) << r.mList << "/" << r.mItem;
    EXPECT_EQ(std::u16string(text), r.mText);
  }
  UniChar small[4];
  EXPECT_EQ(UApp_Load_Str(131, 1, small, 4), 3) << "cut to the buffer";
  EXPECT_EQ(std::u16string(small), u"App");
  EXPECT_EQ(UApp_Res_Type(5), 10);
  EXPECT_EQ(UApp_Res_Type(6), 1006);
  EXPECT_EQ(UApp_Res_Type(16), 1016);
}

TEST(ResSearch, ResourceFileNames) {
  struct Name {
    int16_t mKind;
    uint16_t mId;
    const char16_t *mName;
  } names[] = {{1, 5, u"Wnd5.rz"}, {2, 12, u"UWnd12.rz"}, {6, 850, u"StrL850.rz"}, {16, 1, u"Qbbt1.rz"}};
  for (const Name &n : names) {
    UniChar text[32];
    ASSERT_TRUE(UApp_ResFile_Name(n.mKind, n.mId, text, 32));
    EXPECT_EQ(std::u16string(text), n.mName);
    EXPECT_EQ(UApp_ResFile_Kind(n.mName), n.mKind);
    EXPECT_EQ(UApp_ResFile_ID(n.mName), n.mId);
  }
  EXPECT_EQ(UApp_ResFile_Kind(u"wnd5.RZ"), 1);
  EXPECT_EQ(UApp_ResFile_Kind(u"strl77.rz"), 6);
  EXPECT_EQ(UApp_ResFile_Kind(u"Wndx.rz"), -1);
  EXPECT_EQ(UApp_ResFile_Kind(u"Abc1.rz"), -1);
  EXPECT_EQ(UApp_ResFile_ID(u"Abc1.rz"), -1);
  UniChar base[16];
  ASSERT_TRUE(UApp_Get_ResFileBase(15, base, 16));
  EXPECT_EQ(std::u16string(base), u"ApDf");
  EXPECT_FALSE(UApp_Get_ResFileBase(17, base, 16));
  int16_t kind = 0;
  EXPECT_TRUE(UApp_Find_ResFileKind(u"strl", &kind, true));
  EXPECT_EQ(kind, 6);
  EXPECT_FALSE(UApp_Find_ResFileKind(u"strl", &kind, false));
}

// An edited string list in a table's folder comes before the modules' one;
// its data goes back to the table on release.
TEST(ResSearch, EditedCopiesComeFirst) {
  ASSERT_EQ(wResEditTbl, nullptr) << "no table until the developer tools make one";
  fstest::Scratch s("editfirst");
  const std::vector<uint8_t> edited = {1, 0, 0, 0, 1, 0, 6, 'E', 'd', 'i', 't', 'e', 'd'};
  fstest::Write_File(s.Path("StrL850.rz"), edited);
  wResEditTbl = EditedResTbl_New(new cEditedResTbl, FileInfo_New(s.Dir().c_str()));
  ASSERT_NE(wResEditTbl, nullptr);
  wResEditTbl->EditedResTbl_Add_Res(6, 850);
  cStrList *list = StrList_Get_Res(6, 850);
  ASSERT_NE(list, nullptr);
  UniChar text[16];
  StrList_Get_Str(list, 1, text, 16);
  EXPECT_EQ(std::u16string(text), u"Edited");
  EXPECT_EQ(list->mCount, 1);
  Disp_Obj(list);
  EditedResLine line;
  ASSERT_TRUE(wResEditTbl->EditedResTbl_Get_Line(1, &line));
  EXPECT_EQ(line.mSlot, 0u) << "the table's data went back to it";
  EXPECT_EQ(StrList_Get_Res_Count(6, 852), 5) << "other lists come from the modules";
  Disp_Obj(wResEditTbl);
  wResEditTbl = nullptr;
  EXPECT_EQ(StrList_Get_Res_Count(6, 850), 5);
}

TEST(ResSearch, ResourceFilesAreWrittenIntoTheGivenFolder) {
  fstest::Scratch s("resfiles");
  const uint8_t data[] = {1, 0, 0, 0, 0, 0};
  ASSERT_EQ(wApp->UApp_Write_ResData(data, sizeof data, 6, 4321, 0, s.Dir().c_str()), 0);
  EXPECT_EQ(fstest::Read_File(s.Path("StrL4321.rz")), std::vector<uint8_t>(data, data + sizeof data));
  EXPECT_NE(wApp->UApp_Write_ResData(data, sizeof data, 6, 1, 0, s.Path("missing/").c_str()), 0);
}

}  // namespace

namespace {

class MouseApp : public UApp {
 public:
  Pt mMouse = {1500, 400};
  bool UApp_Get_Mouse(Pt *aPt) override {
    *aPt = mMouse;
    return true;
  }
};

bool Uappres_Same(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(UAppEssentials, PlacingOnADisplay) {
  MouseApp app;
  UApp *saved = wApp;
  wApp = &app;
  Display_Free_Tbl();
  Rect r = {5000, 5000, 5100, 5100};
  wApp->UApp_Place_On_Display(&r, 0, false);
  EXPECT_TRUE(Uappres_Same(r, Rect{5000, 5000, 5100, 5100})) << "no display table: nothing moves";
  wApp->UApp_Get_MainDisplayRect(&r);
  EXPECT_TRUE(Uappres_Same(r, Rect{0, 0, 0, 0}));
  EXPECT_EQ(wApp->UApp_Get_MonColorType(), 0);

  ASSERT_TRUE(Display_Add(1024, 0, 2048, 768, false, false));
  ASSERT_TRUE(Display_Add(0, 0, 1024, 768, true, true));
  wApp->UApp_Get_MainDisplayRect(&r);
  EXPECT_TRUE(Uappres_Same(r, Rect{0, 0, 1024, 768}));
  EXPECT_EQ(wApp->UApp_Get_MonColorType(), 0) << "the first line's palette flag";

  struct Row {
    Rect mIn;
    int16_t mMargin;
    bool mUnderMouse;
    Rect mOut;
  } rows[] = {
      {{100, 100, 300, 300}, 10, false, {100, 100, 300, 300}},        // inside the primary display
      {{1100, 100, 1300, 300}, 10, false, {1100, 100, 1300, 300}},    // inside the other one
      {{1000, 100, 1300, 300}, 10, false, {1034, 100, 1334, 300}},    // mostly on the other one
      {{2000, 100, 2200, 300}, 0, false, {1848, 100, 2048, 300}},     // off its right edge
      {{3000, 3000, 3100, 3100}, 0, false, {923, 668, 1023, 768}},    // on none: the primary, from 1
      {{-50, -50, 1200, 900}, 0, false, {1, 0, 1251, 950}},           // larger than the area
      {{100, 100, 300, 300}, 5, true, {1029, 100, 1229, 300}},        // under the mouse
  };
  for (const Row &row : rows) {
    Rect got = row.mIn;
    wApp->UApp_Place_On_Display(&got, row.mMargin, row.mUnderMouse);
    EXPECT_TRUE(Uappres_Same(got, row.mOut)) << row.mIn.left << "," << row.mIn.top << " -> " << got.left << ","
                                     << got.top << "," << got.right << "," << got.bottom;
  }
  app.mMouse = Pt{-500, -500};   // outside every display: the primary
  Rect got = {1100, 100, 1300, 300};
  wApp->UApp_Place_On_Display(&got, 0, true);
  EXPECT_TRUE(Uappres_Same(got, Rect{823, 100, 1023, 300}));

  Display_Free_Tbl();
  wApp = saved;
}

}  // namespace
