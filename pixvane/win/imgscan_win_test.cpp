// Scanning sessions under Wine against the test source manager and data
// source (twaintest/), installed for each test as TWAIN_32.DLL and
// pvsource.ds in the prefix's Windows folder, the manager the prefix had
// put back afterwards. The source is scripted through PIXVANE_TEST_SCAN
// and reports what it was asked in PIXVANE_TEST_SCAN_SEEN.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "imgscanfmt.h"
#include "imgtype.h"
#include "imgshow_win.h"
#include "pixtest_file.h"
#include "pixtest_util.h"

namespace imgscan_win_test {

using namespace pixtest;

namespace {

std::string Windows_Dir() {
  char d[MAX_PATH];
  GetWindowsDirectoryA(d, MAX_PATH);
  return d;
}

std::string Exe_Dir() {
  char p[MAX_PATH];
  GetModuleFileNameA(nullptr, p, MAX_PATH);
  std::string s = p;
  return s.substr(0, s.find_last_of('\\'));
}

std::string Seen() {
  char s[4096] = {};
  GetEnvironmentVariableA("PIXVANE_TEST_SCAN_SEEN", s, sizeof s - 1);
  return s;
}

class ImgScanWin : public ::testing::Test {
 protected:
  std::string mDsm = Windows_Dir() + "\\TWAIN_32.DLL", mKeep = Windows_Dir() + "\\TWAIN_32.DLL.pvkeep";
  std::string mDs = Windows_Dir() + "\\pvsource.ds";
  HWND mWnd = nullptr;

  void SetUp() override {
    MoveFileExA(mDsm.c_str(), mKeep.c_str(), MOVEFILE_REPLACE_EXISTING);
    Install();
    mWnd = CreateWindowExA(0, "STATIC", "scan", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(mWnd);
    ImgScanSettings d;
    uint8_t rec[44];
    Img_Scan_Settings_Write(d, rec);
    IMG_scan_set_caps(rec);
  }
  void TearDown() override {
    IMG_scan_feeder_close();
    DestroyWindow(mWnd);
    DeleteFileA(mDsm.c_str());
    DeleteFileA(mDs.c_str());
    MoveFileExA(mKeep.c_str(), mDsm.c_str(), MOVEFILE_REPLACE_EXISTING);
    SetEnvironmentVariableA("PIXVANE_TEST_SCAN", nullptr);
  }
  void Install() {
    ASSERT_TRUE(CopyFileA((Exe_Dir() + "\\pvdsm.dll").c_str(), mDsm.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((Exe_Dir() + "\\pvsource.ds").c_str(), mDs.c_str(), FALSE));
  }
  void Script(const char *aScript) { SetEnvironmentVariableA("PIXVANE_TEST_SCAN", aScript); }
  void Bits(int32_t aBits) {
    ImgScanSettings s;
    s.mBits = aBits;
    uint8_t rec[44];
    Img_Scan_Settings_Write(s, rec);
    IMG_scan_set_caps(rec);
  }
};

// Blue x + page, green y, red 40 page: the source's 24-bit pages.
uint32_t Page_Rgb(int32_t x, int32_t y, int32_t aPage) {
  return uint32_t((x + aPage) & 255) | uint32_t(y & 255) << 8 | uint32_t((40 * aPage) & 255) << 16;
}

TEST_F(ImgScanWin, DefaultSettingsAskForBlackAndWhiteAt300Dpi) {
  Script("pages=1");
  Guard h(IMG_scan_acquire(mWnd, 0));
  ASSERT_GE(h.mH, 0);
  std::string seen = Seen();
  for (const char *want : {"set 0101=0", "set 112b=1", "set 0102=0", "set 1118=300", "set 1119=300",
                           "frame 0.0 0.0 8.32768 11.0", "enable;", "page 0", "close"})
    EXPECT_NE(seen.find(want), std::string::npos) << want << " not in " << seen;
  DibHdr hdr = Hdl_Hdr(h.mH);
  EXPECT_EQ(hdr.mBits, 1);
  EXPECT_EQ(hdr.mWidth, 16);
  for (int32_t x = 0; x < 16; ++x) EXPECT_EQ(Hdl_Pixel(h.mH, x, 3), uint32_t((x + 3) & 1));
  // With the interface shown the settings are the source's business.
  Guard ui(IMG_scan_acquire(mWnd, 1));
  EXPECT_GE(ui.mH, 0);
  EXPECT_EQ(Seen().find("set 0101"), std::string::npos);
  EXPECT_NE(Seen().find("enable ui"), std::string::npos);
}

TEST_F(ImgScanWin, ColourAndSixteenBitPages) {
  Bits(24);
  Script("pages=1");
  Guard c(IMG_scan_acquire(mWnd, 0));
  ASSERT_GE(c.mH, 0);
  EXPECT_NE(Seen().find("set 0101=2"), std::string::npos);
  EXPECT_EQ(Hdl_Hdr(c.mH).mBits, 24);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 16; ++x) ASSERT_EQ(Hdl_Pixel(c.mH, x, y), Page_Rgb(x, y, 0));
  Script("pages=1;bits=16;w=20;h=5");
  Guard w(IMG_scan_acquire(mWnd, 0));
  ASSERT_GE(w.mH, 0);
  EXPECT_EQ(Hdl_Hdr(w.mH).mBits, 24);   // handles hold no 16-bit pixels
  EXPECT_EQ(Hdl_Hdr(w.mH).mWidth, 20);
  auto five = [](int v) { return uint32_t(((v >> 3) << 3) | ((v >> 3) >> 2)); };
  for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(Hdl_Pixel(w.mH, x, 4), five(x) | five(4) << 8);
}

TEST_F(ImgScanWin, FeederPagesOneHandlePerCall) {
  Bits(24);
  Script("pages=3;units=cm;res=118.11");
  for (int32_t page = 0; page < 3; ++page) {
    Guard h(IMG_scan_acquire_feeder(mWnd, 0));
    ASSERT_GE(h.mH, 0) << page;
    EXPECT_EQ(Hdl_Pixel(h.mH, 2, 1), Page_Rgb(2, 1, page));
    EXPECT_EQ(Hdl_Hdr(h.mH).mXRes, 300);   // 118.11 per centimetre
    EXPECT_EQ(Hdl_Hdr(h.mH).mYRes, 300);
  }
  std::string seen = Seen();
  for (const char *want : {"set 1002=1", "set 1007=1", "set 1010=1", "close"})
    EXPECT_NE(seen.find(want), std::string::npos) << want << " not in " << seen;
  // The run ended with its last page; the next call starts a new one.
  Guard again(IMG_scan_acquire_feeder(mWnd, 0));
  EXPECT_GE(again.mH, 0);
  EXPECT_EQ(Hdl_Pixel(again.mH, 2, 1), Page_Rgb(2, 1, 0));
  EXPECT_EQ(IMG_scan_feeder_close(), 0);
}

TEST_F(ImgScanWin, PagesToFiles) {
  Bits(24);
  TempDir dir;
  std::string prefix = dir.Path("scan");
  Script("pages=3");
  ASSERT_EQ(IMG_scan_pages(mWnd, prefix.c_str(), 1, 0), 0);
  for (int32_t page = 0; page < 3; ++page) {
    char name[16];
    snprintf(name, sizeof name, "%08d.img", int(page));
    Guard h(IMG_decompress_bitmap((prefix + name).c_str()));
    ASSERT_GE(h.mH, 0) << name;
    EXPECT_EQ(Hdl_Pixel(h.mH, 5, 6), Page_Rgb(5, 6, page));
  }
  EXPECT_FALSE(std::filesystem::exists(prefix + "00000003.img"));
  // Closed by the user before a transfer: 1, and the source stays open for the next call.
  Script("pages=3;close");
  EXPECT_EQ(IMG_scan_pages(mWnd, prefix.c_str(), 1, 0), 1);
  EXPECT_EQ(Seen().find("close;"), std::string::npos);
  EXPECT_EQ(IMG_scan_acquire(mWnd, 0), ImgErr_Stopped);
  EXPECT_EQ(Seen().find("open;", 1), std::string::npos) << Seen();   // the source was not opened again
}

// A run of pages that brings none (the user cancels the first transfer)
// leaves the files it would have written as they were: the one file of a
// multi-page type and the first page file of the others.
TEST_F(ImgScanWin, CancelledPagesLeaveExistingFilesAlone) {
  Bits(24);
  TempDir dir;
  struct Case {
    int32_t type;
    std::string path, file;
  } cases[] = {{0, dir.Path("all.tif"), dir.Path("all.tif")}, {1, dir.Path("scan"), dir.Path("scan00000000.img")}};
  for (const Case &c : cases) {
    Bytes old = Make_Bmp(Make_Pic(6, 4, 24, 9));
    Write_File(c.file, old);
    Script("pages=2;cancel=0");
    EXPECT_EQ(IMG_scan_pages(mWnd, c.path.c_str(), c.type, 0), ImgErr_Stopped) << c.type;
    EXPECT_TRUE(std::filesystem::exists(c.file) && Read_File(c.file) == old) << c.file;
  }
  // A run that brings its pages starts the one file afresh.
  Script("pages=2");
  ASSERT_EQ(IMG_scan_pages(mWnd, cases[0].path.c_str(), 0, 0), 0);
  EXPECT_EQ(IMGLOW_get_pages(cases[0].path.c_str()), 2);
  Guard first(IMG_decompress_bitmap(cases[0].path.c_str()));
  ASSERT_GE(first.mH, 0);
  EXPECT_EQ(Hdl_Pixel(first.mH, 5, 6), Page_Rgb(5, 6, 0));
  for (const auto &f : std::filesystem::directory_iterator(dir.mDir))
    EXPECT_EQ(f.path().string().find("~scan"), std::string::npos) << f.path().string();
}

TEST_F(ImgScanWin, CancelAndErrors) {
  struct Case {
    const char *script;
    int32_t acquire, feeder;
  } cases[] = {
      {"cancel=0", ImgErr_Stopped, ImgErr_Stopped},  // the user cancels the transfer
      {"close", ImgErr_Stopped, ImgErr_Stopped},     // ... or closes the dialog first
      {"dsm=fail", -16, -16},
      {"dsm=noid", -16, -16},
      {"fail=opends", -16, -16},
      {"fail=enable", -16, -16},
      {"fail=feedread", 0, -29},                     // the feeder cannot be read back
      {"g4", 0, ImgErr_Memory},                      // Group 4 pages are fetched and dropped
  };
  for (const Case &c : cases) {
    Script(c.script);
    Guard a(IMG_scan_acquire(mWnd, 0));
    if (c.acquire == 0) EXPECT_GE(a.mH, 0) << c.script;
    else EXPECT_EQ(a.mH, c.acquire) << c.script;
    Guard f(IMG_scan_acquire_feeder(mWnd, 0));
    EXPECT_EQ(f.mH, c.feeder) << c.script;
    IMG_scan_feeder_close();
  }
  Script("fail=info");
  EXPECT_EQ(IMG_scan_acquire(mWnd, 0), ImgErr_Stopped);
  EXPECT_EQ(IMG_scan_acquire_feeder(mWnd, 0), ImgErr_Memory);
  Script("select=cancel");
  EXPECT_EQ(IMG_scan_open_source(mWnd), 0);
}

TEST_F(ImgScanWin, NoSourceManagerInTheWindowsFolder) {
  DeleteFileA(mDsm.c_str());
  Script("pages=1");
  EXPECT_EQ(IMG_scan_acquire(mWnd, 0), -17);
  EXPECT_EQ(IMG_scan_open_source(mWnd), -17);
  EXPECT_EQ(IMG_scan_pages(mWnd, nullptr, 1, 0), -17);
  EXPECT_EQ(IMG_scan_acquire_feeder(mWnd, 0), -16);
  // A file of that name that is no library, or has no entry, is no manager either.
  ASSERT_TRUE(CopyFileA((Exe_Dir() + "\\pvsource.ds").c_str(), mDsm.c_str(), FALSE));
  EXPECT_EQ(IMG_scan_acquire(mWnd, 0), -17);
  DeleteFileA(mDsm.c_str());
  Write_File(mDsm, Text_Bytes("not a library"));
  EXPECT_EQ(IMG_scan_acquire(mWnd, 0), -17);
}

}  // namespace

}  // namespace imgscan_win_test
