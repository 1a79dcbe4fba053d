// The start-up and quit run their steps in their one order, the framework's
// and the application's initialisers interleaved; the frame's placement
// record keeps its 18-byte layout.
#include "uappinit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gSteps;
void Note(const char *aStep) { gSteps.push_back(aStep); }
void Frame_Shown(int aShow) { gSteps.push_back("show " + std::to_string(aShow)); }
int gQuitCode = -1;
void Quit_Posted(int aCode) { gQuitCode = aCode; }

class StepApp : public UApp {
 public:
  bool mAnswer = true;
  void UApp_Init_First() override { gSteps.push_back("app first"); }
  void UApp_Init_ScrapFmts() override {
    UApp::UApp_Init_ScrapFmts();
    gSteps.push_back("app scrap");
  }
  bool UApp_Init_Appl() override {
    gSteps.push_back("app main");
    return mAnswer;
  }
};

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    gSteps.clear();
    gQuitCode = -1;
    UAppShell shell = {};
    shell.mCreate_Frame = Frame_Shown;
    shell.mPost_Quit = Quit_Posted;
    UApp_Install_Shell(shell);
    UApp_Install_StepHook(Note);
  }
  void TearDown() override {
    UApp_Install_StepHook(nullptr);
    UApp_Install_Shell(UAppShell{});
  }
};

TEST_F(StartUp, StepsRunInTheirOrderAndTheApplicationAnswers) {
  const std::vector<std::string> want = {
      "RegisterClasses", "WheelMsg",   "Frame",      "show 7",      "Accels",    "Tick",
      "Toolbox",         "ScreenRes",  "FilePkgs",   "AppDataDirs", "ResLibs",   "ContextMenus",
      "Init_First",      "app first",  "Dates",      "NumFmts",     "Regions",   "ToolTips",
      "ScrollBars",      "CtlPanels",  "ScrapFmts",  "app scrap",   "Displays",  "DevPaths",
      "Init_Appl",       "app main"};
  for (bool answer : {true, false}) {
    StepApp app;
    app.mAnswer = answer;
    app.mFirstRun = 1;
    app.mCodePage = 1250;
    gSteps.clear();
    EXPECT_EQ(app.UApp_Init(false, 7), answer);
    EXPECT_EQ(gSteps, want);
    EXPECT_EQ(app.mIdleFlags, -1);
    EXPECT_EQ(app.mCodePage, 0u);
    EXPECT_EQ(gQuitCode, -1);
    app.UApp_Free_ResLibs();
  }
}

TEST_F(StartUp, APreviousInstancePostsTheQuitAndStops) {
  StepApp app;
  EXPECT_FALSE(app.UApp_Init(true, 1));
  EXPECT_EQ(gSteps, std::vector<std::string>{"PostQuit"});
  EXPECT_EQ(gQuitCode, 0);
}

TEST_F(StartUp, QuitSavesPalettesBeforeThePlacementAndPostsLast) {
  StepApp app;
  EXPECT_TRUE(app.UApp_Quit(true, false));   // the session's end only asks
  EXPECT_TRUE(gSteps.empty());
  EXPECT_EQ(gQuitCode, -1);
  EXPECT_TRUE(app.UApp_Quit(true, true));
  EXPECT_EQ(gSteps, (std::vector<std::string>{"SavePalettes", "SavePlacement", "StopTick", "StopMultiLaunch",
                                              "PostQuit"}));
  EXPECT_EQ(gQuitCode, 0);
}

TEST_F(StartUp, WithoutAWindowLayerTheDeveloperPathsAreTheDefault) {
  StepApp app;
  app.UApp_Read_DevPaths();
  EXPECT_EQ(std::u16string(app.mLibsPath), u"C:\\Develop\\");
  EXPECT_EQ(std::u16string(app.mApplPath), u"C:\\Develop\\");
}

TEST(MainWndPos, RecordLayoutAndRefusedSizes) {
  MainWndPos pos;
  pos.mLeft = -8;
  pos.mTop = 20;
  pos.mRight = 0x01020304;
  pos.mBottom = 700;
  pos.mMaximised = true;
  uint8_t rec[MainWndPos_Size];
  MainWndPos_Encode(pos, rec);
  const uint8_t want[MainWndPos_Size] = {0xF8, 0xFF, 0xFF, 0xFF, 20, 0, 0, 0, 4, 3, 2, 1, 0xBC, 2, 0, 0, 1, 0};
  EXPECT_EQ(memcmp(rec, want, sizeof want), 0);

  MainWndPos got;
  ASSERT_TRUE(MainWndPos_Decode(rec, MainWndPos_Size, &got));
  EXPECT_EQ(got.mLeft, -8);
  EXPECT_EQ(got.mRight, 0x01020304);
  EXPECT_EQ(got.mBottom, 700);
  EXPECT_TRUE(got.mMaximised);
  for (int32_t len : {0, 17, 19}) {
    EXPECT_FALSE(MainWndPos_Decode(rec, len, &got)) << len;
    EXPECT_EQ(got.mLeft, MainWndPos_Default);
    EXPECT_FALSE(got.mMaximised);
  }
  EXPECT_FALSE(MainWndPos_Decode(nullptr, MainWndPos_Size, &got));
}

TEST(MainWndPos, ShowCommandFollowsTheSavedMaximisedState) {
  MainWndPos normal, maxi;
  maxi.mMaximised = true;
  struct Row {
    const MainWndPos *mPos;
    int mShow, mWant;
  } const rows[] = {{&normal, 1, 1}, {&maxi, 1, 3}, {&maxi, 7, 7}, {&maxi, 2, 2}, {&normal, 10, 10}};
  for (const Row &r : rows) EXPECT_EQ(MainWndPos_Show_Cmd(*r.mPos, r.mShow), r.mWant) << r.mShow;
}

TEST(MainWndPos, KeyNamesProductAndVersion) {
  UniChar key[256];
  MainWndPos_Key(key, 256);
  EXPECT_EQ(std::u16string(key), u"HKEY_CURRENT_USER\\Software\\Qor Software\\Varnel\\3.0");
}

}  // namespace
