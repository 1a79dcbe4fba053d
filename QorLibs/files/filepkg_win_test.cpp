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

struct OwnedSearch {
  HWND mOwner;
  HWND mFound;
};

BOOL CALLBACK Find_Owned(HWND aWnd, LPARAM aArg) {
  OwnedSearch *s = reinterpret_cast<OwnedSearch *>(aArg);
  wchar_t cls[16] = {};
  GetClassNameW(aWnd, cls, 16);
  if (aWnd != s->mOwner && IsWindowVisible(aWnd) && GetWindow(aWnd, GW_OWNER) == s->mOwner &&
      lstrcmpW(cls, L"#32770") == 0) {
    s->mFound = aWnd;
    return FALSE;
  }
  return TRUE;
}

// Types a name into Save As and presses OK; when the dialog then asks
// whether to replace a file, answers No and cancels the dialog. Records
// whether it was asked.
class ReplaceAnswerer {
 public:
  explicit ReplaceAnswerer(std::u16string aName) : mName(std::move(aName)) {
    mThread = std::thread([this] { Run(); });
  }
  bool Asked() {
    if (mThread.joinable()) mThread.join();
    return mAsked;
  }
  ~ReplaceAnswerer() {
    if (mThread.joinable()) mThread.join();
  }

 private:
  void Run() {
    HWND dlg = Wait_For_Dialog(30000);
    if (!dlg) return;
    LPARAM name = reinterpret_cast<LPARAM>(mName.c_str());
    for (int id : {0x47c, 0x480})
      if (HWND box = GetDlgItem(dlg, id)) SendMessageW(box, WM_SETTEXT, 0, name);
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
    // Either the dialog closes, or it asks first.
    DWORD start = GetTickCount();
    while (IsWindow(dlg) && GetTickCount() - start < 30000) {
      OwnedSearch s{dlg, nullptr};
      EnumWindows(Find_Owned, reinterpret_cast<LPARAM>(&s));
      if (s.mFound) {
        mAsked = true;
        PostMessageW(s.mFound, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
        while (IsWindow(s.mFound) && GetTickCount() - start < 30000) Sleep(20);
        PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
      }
      Sleep(20);
    }
  }
  std::u16string mName;
  std::atomic<bool> mAsked{false};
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

// A name typed without the extension of the chosen filter names, once that
// extension is added, a document that exists: Save As asks before replacing
// it, and a No keeps it as it was. A dot inside the name typed ("v1.2") is
// no extension of the filter.
TEST(FileDialogs, SaveAsAsksBeforeReplacingTheNameItCompletes) {
  UApp_Detect_OS();
  AppData_Init_Dirs();
  for (const char16_t *typed : {u"site plan", u"site plan v1.2"}) {
    fstest::Scratch s("replace");
    std::u16string path = s.Path(std::u16string(typed) + u".vrn");
    cVLT *first = VLT_New(new cVLT, 4);
    first->VLT_Insert_Value(1, 1);
    StrmPkg *pkg = StrmPkg_New(new StrmPkg, StrmPkg_Buf_Size, first);
    pkg->FilePkg_Set_Path(path.c_str());
    pkg->FilePkg_Set_Saved(true, true);
    ASSERT_EQ(pkg->FilePkg_Save(9), 0);
    Disp_Obj(pkg);
    Disp_Obj(first);

    cVLT *second = VLT_New(new cVLT, 4);
    second->VLT_Insert_Value(1, 2);
    StrmPkg *other = StrmPkg_New(new StrmPkg, StrmPkg_Buf_Size, second);
    bool asked = false;
    ErrCd err = 0;
    {
      ReplaceAnswerer answer(s.Path(typed));
      err = other->FilePkg_Save(9);
      asked = answer.Asked();
    }
    Disp_Obj(other);
    Disp_Obj(second);
    EXPECT_TRUE(asked) << "\"" << std::string(path.begin(), path.end()) << "\" replaced without asking (save answered "
                       << err << ")";

    StrmPkg *reopen = StrmPkg_New(new StrmPkg, StrmPkg_Buf_Size, nullptr);
    reopen->FilePkg_Set_Path(path.c_str());
    ASSERT_EQ(reopen->FilePkg_Open_From_Disk(), 0);
    uint32_t v = 0;
    static_cast<cVLT *>(reopen->mRoot)->VLT_Get_Line(1, &v);
    EXPECT_EQ(v, 1u) << "the existing document was replaced";
    Disp_Obj(reopen->mRoot);
    Disp_Obj(reopen);
  }
  AppData_Free_Dirs();
}

}  // namespace
