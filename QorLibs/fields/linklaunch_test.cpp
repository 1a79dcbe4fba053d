// Launching links without a window: the resolved forms, the check before a
// program opens, the launch's questions and messages through fake hooks, and
// shortcut names and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linklaunch.h"

namespace {

std::string Narrow(const cStr &aStr) {
  std::string out;
  for (int32_t i = 0; i < aStr.mLen; ++i) out += char(aStr.Str_Get_Char(i));
  return out;
}

std::string Resolved(const char *aText, const char *aFolder) {
  cStr text(aText), folder(aFolder), out;
  Link_Resolve_In(&text, &folder, &out);
  return Narrow(out);
}

TEST(LinkResolve, AddressesPathsAndTheDocumentFolder) {
  const char *doc = "C:\\Projects\\Plans\\";
  struct Case {
    const char *mText, *mWant;
  } cases[] = {
      {"www.example.org", "http://www.example.org"},
      {"WWW.Example.org/a", "http://WWW.Example.org/a"},
      {"someone@example.org", "mailto:someone@example.org"},
      {"ftp.example.org", "ftp://ftp.example.org"},
      {"https://www.example.org", "https://www.example.org"},
      {"HTTP://host/x", "HTTP://host/x"},
      {"mailto:a@b.c", "mailto:a@b.c"},
      {"ftp://files/x", "ftp://files/x"},
      {"\\\\server\\share\\file.doc", "\\\\server\\share\\file.doc"},
      {"D:\\Data\\file.doc", "D:\\Data\\file.doc"},
      {"\\Data\\file.doc", "C:\\Data\\file.doc"},
      {"notes.txt", "C:\\Projects\\Plans\\notes.txt"},
      {"sub\\notes.txt", "C:\\Projects\\Plans\\sub\\notes.txt"},
      {"", "C:\\Projects\\Plans\\"},
      {"name@host", "C:\\Projects\\Plans\\name@host"},   // "@" without "."
  };
  for (const Case &c : cases) EXPECT_EQ(Resolved(c.mText, doc), c.mWant) << c.mText;
  // without a document: relative names stay relative, a root has no drive
  EXPECT_EQ(Resolved("notes.txt", ""), "notes.txt");
  EXPECT_EQ(Resolved("\\Data\\x", ""), "\\Data\\x");
  EXPECT_EQ(Resolved("\\Data\\x", "\\\\server\\share\\"), "\\Data\\x");
}

TEST(LinkResolve, ProgramsAndScriptsAreTold) {
  struct Case {
    const char *mPath;
    bool mProgram;
  } cases[] = {
      {"C:\\Tools\\run.exe", true},      {"C:\\Tools\\Run.BAT", true},   {"C:\\x\\setup.msi", true},
      {"\\\\srv\\s\\a.cmd", true},       {"C:\\x\\a.vbs", true},         {"C:\\x\\a.js", true},
      {"C:\\x\\a.ps1", true},            {"C:\\x\\a.lnk", true},         {"C:\\x\\a.exe.", true},
      {"C:\\x\\a.exe ", true},           {"C:\\x\\a.hta", true},         {"C:\\x\\a.scr", true},
      {"C:\\x\\report.doc", false},      {"C:\\x\\plan.vrn", false},     {"C:\\x.exe\\folder", false},
      {"C:\\x\\noext", false},           {"http://host/setup.exe", false},
      {"mailto:a@b.bat", false},         {"", false},
  };
  for (const Case &c : cases) {
    cStr p(c.mPath);
    EXPECT_EQ(Link_Is_Program(&p), c.mProgram) << c.mPath;
  }
}

// What the fake shell and user saw.
struct LaunchLog {
  std::vector<std::string> mOpened;
  std::vector<int> mAsked, mAlerts;
  bool mAnswer = false;
  intptr_t mResult = 42;
  int mEdits = 0;
};
LaunchLog *gLog = nullptr;

void Install_Fakes(LaunchLog *aLog) {
  gLog = aLog;
  LinkLaunchHooks h;
  h.mOpen = [](const cStr *aPath) {
    gLog->mOpened.push_back(Narrow(*aPath));
    return gLog->mResult;
  };
  h.mAsk = [](int16_t aList, int16_t aItem) {
    gLog->mAsked.push_back(aList * 100 + aItem);
    return gLog->mAnswer;
  };
  h.mAlert = [](int16_t aList, int16_t aItem) { gLog->mAlerts.push_back(aList * 100 + aItem); };
  h.mEdit = [](cLink *aLink, bool) {
    ++gLog->mEdits;
    cStr p("www.example.org");
    aLink->Link_Set_Path(&p);
    return true;
  };
  h.mDocFolder = [](cStr *aOut) { aOut->Str_Set_CStr("C:\\Docs\\"); };
  Link_Install_Launch(h);
}

bool Launch(const std::string &aPath, bool aAsk) {
  cLink *link = Link_New(new cLink);
  cStr p(aPath.c_str());
  link->Link_Set_Path(&p);
  bool ok = Link_Launch(link, aAsk);
  Disp_Obj(link);
  return ok;
}

TEST(LinkLaunch, AProgramAsksFirstAndCancelOpensNothing) {
  LaunchLog log;
  Install_Fakes(&log);
  EXPECT_FALSE(Launch("run.bat", true));
  EXPECT_TRUE(log.mOpened.empty());
  EXPECT_EQ(log.mAsked, (std::vector<int>{325518}));
  log.mAnswer = true;
  EXPECT_TRUE(Launch("run.bat", true));
  EXPECT_EQ(log.mOpened, (std::vector<std::string>{"C:\\Docs\\run.bat"}));
  // web addresses and documents open at once
  log.mAsked.clear();
  log.mAnswer = false;
  EXPECT_TRUE(Launch("www.example.org", true));
  EXPECT_TRUE(Launch("plan.vrn", true));
  EXPECT_TRUE(log.mAsked.empty());
  Link_Install_Launch(LinkLaunchHooks());
}

TEST(LinkLaunch, TheWholePathFailuresAndAMissingAddress) {
  LaunchLog log;
  Install_Fakes(&log);
  std::string deep = "C:\\" + std::string(300, 'd') + "\\file.txt";
  EXPECT_TRUE(Launch(deep, false));
  ASSERT_EQ(log.mOpened.size(), 1u);
  EXPECT_EQ(log.mOpened[0], deep);   // never cut to 255
  struct Case {
    intptr_t mResult;
    int mItem;
  } cases[] = {{0, 1}, {2, 2}, {3, 3}, {11, 4}, {5, 5}, {27, 6}, {30, 7}, {29, 8}, {28, 9},
               {32, 10}, {31, 12}, {8, 13}, {26, 15}, {4, 0}, {33, -1}};
  for (const Case &c : cases) {
    log.mAlerts.clear();
    log.mResult = c.mResult;
    EXPECT_EQ(Launch("a.txt", false), c.mItem < 0) << c.mResult;
    if (c.mItem > 0) EXPECT_EQ(log.mAlerts, (std::vector<int>{325500 + c.mItem})) << c.mResult;
    else EXPECT_TRUE(log.mAlerts.empty()) << c.mResult;
  }
  // an empty path asks; Cancel stops, OK opens the dialog, whose address opens
  log.mResult = 42;
  log.mOpened.clear();
  log.mAsked.clear();
  EXPECT_FALSE(Launch("", true));
  EXPECT_EQ(log.mEdits, 0);
  log.mAnswer = true;
  EXPECT_TRUE(Launch("", true));
  EXPECT_EQ(log.mEdits, 1);
  EXPECT_EQ(log.mOpened, (std::vector<std::string>{"http://www.example.org"}));
  EXPECT_EQ(log.mAsked, (std::vector<int>{325517, 325517}));
  EXPECT_FALSE(Launch("", false));   // without asking: nothing
  EXPECT_FALSE(Link_Launch(nullptr, true));
  Link_Install_Launch(LinkLaunchHooks());
  EXPECT_FALSE(Link_Launch_CStr("www.example.org"));   // no shell installed
}

TEST(LinkShortcut, NamesAndText) {
  struct Case {
    const char *mShown, *mWant;
  } cases[] = {
      {"Plans", "Plans.url"},
      {"C:\\Docs\\Plan.vrn", "Plan.vrn.url"},
      {"http://host/dir/", "dir.url"},
      {"C:\\Docs\\", "Docs.url"},
      {"Q3: cost? \"draft\" <a|b> *", "Q3_ cost_ _draft_ _a_b_ _.url"},
      {"tab\there", "tab_here.url"},
      {"", ".url"},
  };
  for (const Case &c : cases) {
    cStr shown(c.mShown), name;
    Link_Shortcut_Name(&shown, &name);
    EXPECT_EQ(Narrow(name), c.mWant) << c.mShown;
  }
  cStr file("C:\\Docs\\Plan.vrn"), web("http://example.org"), none;
  EXPECT_EQ(Link_URLFile_Text(&file), "[InternetShortcut]\r\nURL=file:///C:\\Docs\\Plan.vrn");
  EXPECT_EQ(Link_URLFile_Text(&web), "[InternetShortcut]\r\nURL=http://example.org");
  EXPECT_EQ(Link_URLFile_Text(&none), "");
}

}  // namespace
