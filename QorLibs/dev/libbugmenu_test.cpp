// The framework's Bug menu dispatch: off outside the debug mode and its
// range, the debug levels and their check marks, the trace lines of its
// own commands, and the edited-resource commands reaching the generator.
#include "libbugmenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "editedrestbl.h"
#include "fs_testutil.h"

namespace {

std::vector<std::string> gTrace;
std::vector<std::pair<int16_t, bool>> gChecks;
std::vector<int16_t> gHooked;

struct DebugOn {
  uint8_t mWas = wBugMode;
  DebugOn() {
    wBugMode = 1;
    gTrace.clear();
    gChecks.clear();
    gHooked.clear();
    BugMon_Set_Sink([](const char *aLine) { gTrace.push_back(aLine); });
    LibBugHooks h;
    h.mCheck = [](int16_t aCmd, bool aOn) { gChecks.push_back({aCmd, aOn}); };
    h.mDump = [](int16_t aCmd) { gHooked.push_back(aCmd); };
    h.mClearBug = [] { gHooked.push_back(1002); };
    LibBug_Install_Hooks(h);
  }
  ~DebugOn() {
    BugMon_Set_Sink(nullptr);
    LibBug_Install_Hooks(LibBugHooks());
    wBugMode = mWas;
  }
};

bool Traced(const std::string &aText) {
  for (const auto &l : gTrace)
    if (l.find(aText) != std::string::npos) return true;
  return false;
}

TEST(LibBugMenu, OnlyInTheDebugModeAndItsRange) {
  {
    DebugOn on;
    wBugMode = 0;
    EXPECT_FALSE(Do_Lib_BugMenu(1002));
    EXPECT_TRUE(gHooked.empty()) << "nothing done with the mode off";
    wBugMode = 1;
    EXPECT_TRUE(Do_Lib_BugMenu(1002));
    EXPECT_EQ(gHooked, std::vector<int16_t>{1002});
    EXPECT_TRUE(Do_Lib_BugMenu(1004)) << "an id of the range without an action";
    EXPECT_FALSE(Do_Lib_BugMenu(1000));
    EXPECT_FALSE(Do_Lib_BugMenu(1061));
    EXPECT_TRUE(Do_Lib_BugMenu(1017));
    EXPECT_TRUE(Traced("Net compiled out"));
    EXPECT_TRUE(Do_Lib_BugMenu(1010));
    EXPECT_TRUE(Do_Lib_BugMenu(1024));
    EXPECT_EQ(gHooked, (std::vector<int16_t>{1002, 1010, 1024}));
    EXPECT_TRUE(Do_Lib_BugMenu(1057));
    EXPECT_TRUE(Traced("Edit Res ItemNum = ")) << "no action: the id is traced";
  }
}

TEST(LibBugMenu, BugLevelsToggleWithTheirCheckMarks) {
  DebugOn on;
  const uint8_t was = wBugLev[2];
  wBugLev[2] = 0;
  EXPECT_TRUE(Do_Lib_BugMenu(1043));
  EXPECT_EQ(wBugLev[2], 1);
  EXPECT_TRUE(Do_Lib_BugMenu(1043));
  EXPECT_EQ(wBugLev[2], 0) << "twice: as it was";
  EXPECT_EQ(gChecks, (std::vector<std::pair<int16_t, bool>>{{1043, true}, {1043, false}}));
  wBugLev[2] = was;
}

TEST(LibBugMenu, GenerateWritesTheScriptOfTheEditedResourceFolder) {
  DebugOn on;
  fstest::Scratch s("libbug");
  std::u16string dir = s.Path("Edits") + fstest::Sep();
  Os_Dir_Create(dir.c_str());
  ASSERT_TRUE(fstest::Write_File(dir + u"StrL850.rz", {1, 0, 0, 0}));
  ASSERT_EQ(wResEditTbl, nullptr);
  wResEditTbl = EditedResTbl_New(new cEditedResTbl, FileInfo_New(dir.c_str()));
  EXPECT_TRUE(Do_Lib_BugMenu(1053));
  auto script = fstest::Read_File(dir + u"Edits.rz");
  std::string text(script.begin(), script.end());
  EXPECT_NE(text.find("\t850\t\t\tRCTyp_StrL\t\t"), std::string::npos) << text;
  EXPECT_TRUE(Traced("Generated:  Edits.rz"));
  Disp_Obj(wResEditTbl);
  wResEditTbl = nullptr;
}

}  // namespace
