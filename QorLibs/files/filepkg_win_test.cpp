// The Open and Save As dialogs, driven from a second thread: it waits for
// the dialog window (class "#32770") with a time limit, then cancels it or
// types a name and presses OK.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "appdata.h"
#include "fileinfo.h"
#include "filepkg.h"
#include "fs_testutil.h"
#include "osflags.h"

namespace {

HWND Wait_For_Dialog(DWORD aLimitMs) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < aLimitMs) {
    HWND dlg = FindWindowW(L"#32770", nullptr);
    if (dlg && IsWindowVisible(dlg)) return dlg;
    Sleep(20);
  }
  return nullptr;
}

// Answers the next dialog: with a name, types it and presses OK; without,
// presses Cancel. Records whether a dialog appeared.
class Answerer {
 public:
  explicit Answerer(std::u16string aName = u"") : mName(std::move(aName)) {
    mThread = std::thread([this] { Run(); });
  }
  ~Answerer() {
    if (mThread.joinable()) mThread.join();
  }
  bool Saw_Dialog() {
    if (mThread.joinable()) mThread.join();
    return mSaw;
  }

 private:
  void Run() {
    HWND dlg = Wait_For_Dialog(30000);
    mSaw = dlg != nullptr;
    if (!dlg) return;
    if (mName.empty()) {
      PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return;
    }
    // The file name box: cmb13 in the newer layout, edt1 in the older.
    LPARAM name = reinterpret_cast<LPARAM>(mName.c_str());
    for (int id : {0x47c, 0x480})
      if (HWND box = GetDlgItem(dlg, id)) SendMessageW(box, WM_SETTEXT, 0, name);
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
  }
  std::u16string mName;
  std::atomic<bool> mSaw{false};
  std::thread mThread;
};

TEST(FileDialogs, OpenAndSaveAsAppearAndAnswer) {
  UApp_Detect_OS();
  AppData_Init_Dirs();
  fstest::Scratch s("dialogs");

  FilePkg *pkg = FilePkg_New();
  {
    Answerer cancel;
    EXPECT_EQ(pkg->FilePkg_Ask_And_Open(9), Pkg_Cancelled);
    EXPECT_TRUE(cancel.Saw_Dialog()) << "the Open dialog appeared";
  }
  EXPECT_EQ(pkg->FilePkg_Path()[0], 0);
  Disp_Obj(pkg);

  // Save As names a file that does not exist yet; the filter's extension is added.
  cVLT *doc = VLT_New(new cVLT, 4);
  doc->VLT_Insert_Value(1, 42);
  StrmPkg *spkg = StrmPkg_New(new StrmPkg, StrmPkg_Buf_Size, doc);
  {
    Answerer type(s.Path("site plan"));
    EXPECT_EQ(spkg->FilePkg_Save(9), 0);
    EXPECT_TRUE(type.Saw_Dialog()) << "the Save As dialog appeared";
  }
  EXPECT_EQ(std::u16string(spkg->FilePkg_Path()), s.Path("site plan.vrn"));
  EXPECT_TRUE(Os_File_Exists(s.Path("site plan.vrn").c_str()));
  Disp_Obj(spkg);
  Disp_Obj(doc);

  // The chosen folder became the last dialog folder; Open takes the file.
  UniChar last[UApp_Path_Max];
  AppData_Get_LastDir(last, UApp_Path_Max);
  EXPECT_EQ(std::u16string(last) + u"\\", s.Dir());
  StrmPkg *reopen = StrmPkg_New(new StrmPkg, StrmPkg_Buf_Size, nullptr);
  {
    Answerer type(s.Path("site plan.vrn"));
    EXPECT_EQ(reopen->FilePkg_Ask_And_Open(9), 0);
  }
  ASSERT_NE(reopen->mRoot, nullptr);
  EXPECT_EQ(static_cast<cVLT *>(reopen->mRoot)->mNumLines, 1);
  Disp_Obj(reopen->mRoot);
  Disp_Obj(reopen);
  AppData_Free_Dirs();
}

}  // namespace
