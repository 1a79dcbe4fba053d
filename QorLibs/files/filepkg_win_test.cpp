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

// A visible dialog window of this process: a file dialog (it has a file
// name box) or, when aQuestion, a message box (it has none).
struct DialogSearch {
  bool mQuestion;
  HWND mFound;
};

bool Has_Name_Box(HWND aDlg) { return GetDlgItem(aDlg, 0x47c) || GetDlgItem(aDlg, 0x480); }

BOOL CALLBACK Find_Dialog(HWND aWnd, LPARAM aArg) {
  DialogSearch *s = reinterpret_cast<DialogSearch *>(aArg);
  wchar_t cls[16] = {};
  DWORD pid = 0;
  GetWindowThreadProcessId(aWnd, &pid);
  GetClassNameW(aWnd, cls, 16);
  if (pid == GetCurrentProcessId() && IsWindowVisible(aWnd) && lstrcmpW(cls, L"#32770") == 0 &&
      Has_Name_Box(aWnd) != s->mQuestion) {
    s->mFound = aWnd;
    return FALSE;
  }
  return TRUE;
}

HWND Find_Visible(bool aQuestion) {
  DialogSearch s{aQuestion, nullptr};
  EnumWindows(Find_Dialog, reinterpret_cast<LPARAM>(&s));
  return s.mFound;
}

BOOL CALLBACK Add_Static_Text(HWND aWnd, LPARAM aArg) {
  wchar_t cls[16] = {}, text[512] = {};
  GetClassNameW(aWnd, cls, 16);
  if (lstrcmpiW(cls, L"Static") == 0 && GetWindowTextW(aWnd, text, 512) > 0)
    reinterpret_cast<std::u16string *>(aArg)->append(reinterpret_cast<const char16_t *>(text));
  return TRUE;
}

// Types a name into Save As and presses OK. When a question whether to
// replace a file follows (the dialog's own, or one after the dialog has
// closed), records its text and gives it aAnswer; a Save As dialog that
// then shows again (for another name) is recorded and cancelled.
class ReplaceAnswerer {
 public:
  ReplaceAnswerer(std::u16string aName, int aAnswer) : mName(std::move(aName)), mAnswer(aAnswer) {
    mThread = std::thread([this] { Run(); });
  }
  ~ReplaceAnswerer() { Join(); }
  void Join() {
    if (mThread.joinable()) mThread.join();
  }
  bool mAsked = false, mBack = false;
  bool mDialogAsked = false;   // the question was the dialog's own
  std::u16string mQuestion;

 private:
  void Run() {
    HWND dlg = Wait_For_Dialog(30000);
    if (!dlg) return;
    LPARAM name = reinterpret_cast<LPARAM>(mName.c_str());
    for (int id : {0x47c, 0x480})
      if (HWND box = GetDlgItem(dlg, id)) SendMessageW(box, WM_SETTEXT, 0, name);
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
    // The question comes while the dialog is open or after it closed; the
    // save goes on without one once the dialog has gone and nothing asks.
    HWND ask = nullptr;
    DWORD start = GetTickCount(), gone = 0;
    while (!ask && GetTickCount() - start < 30000) {
      ask = Find_Visible(true);
      if (!ask && !IsWindow(dlg) && !gone) gone = GetTickCount();
      if (!ask && gone && GetTickCount() - gone > 10000) return;
      if (!ask) Sleep(20);
    }
    if (!ask) return;
    mAsked = true;
    mDialogAsked = GetWindow(ask, GW_OWNER) == dlg;
    EnumChildWindows(ask, Add_Static_Text, reinterpret_cast<LPARAM>(&mQuestion));
    PostMessageW(ask, WM_COMMAND, MAKEWPARAM(mAnswer, BN_CLICKED), 0);
    while (IsWindow(ask) && GetTickCount() - start < 30000) Sleep(20);
    if (mAnswer != IDNO) return;
    // No: Save As is there for another name; cancelled.
    HWND again = nullptr;
    while (!(again = Find_Visible(false)) && GetTickCount() - start < 30000) Sleep(20);
    mBack = again != nullptr;
    if (again) PostMessageW(again, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  std::u16string mName;
  int mAnswer;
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
// it, naming the completed file. No keeps the file and brings Save As back
// for another name, Yes replaces it, Cancel saves nothing. A dot inside the
// name typed ("v1.2") is no extension of the filter.
TEST(FileDialogs, SaveAsAsksBeforeReplacingTheNameItCompletes) {
  UApp_Detect_OS();
  AppData_Init_Dirs();
  struct Row {
    const char16_t *mTyped;
    int mAnswer;
    uint32_t mKept;   // the value the existing document holds afterwards
  } rows[] = {
      {u"site plan", IDNO, 1},
      {u"site plan v1.2", IDNO, 1},
      {u"site plan v1.2", IDYES, 2},
      {u"site plan v1.2", IDCANCEL, 1},
  };
  for (const Row &r : rows) {
    const std::string typed(r.mTyped, r.mTyped + std::char_traits<char16_t>::length(r.mTyped));
    SCOPED_TRACE(typed + " answered " + std::to_string(r.mAnswer));
    fstest::Scratch s("replace");
    const std::u16string file = std::u16string(r.mTyped) + u".vrn", path = s.Path(file);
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
    ReplaceAnswerer answer(s.Path(r.mTyped), r.mAnswer);
    const ErrCd err = other->FilePkg_Save(9);
    answer.Join();
    Disp_Obj(other);
    Disp_Obj(second);
    EXPECT_TRUE(answer.mAsked) << "replaced without asking (save answered " << err << ")";
    // The system's own question may leave the name out; the program's names it.
    if (!answer.mDialogAsked)
      EXPECT_NE(answer.mQuestion.find(file), std::u16string::npos)
          << "the question names another file: " << std::string(answer.mQuestion.begin(), answer.mQuestion.end());
    EXPECT_EQ(err, r.mAnswer == IDYES ? 0 : Pkg_Cancelled);
    EXPECT_EQ(answer.mBack, r.mAnswer == IDNO) << "Save As came back for another name";

    StrmPkg *reopen = StrmPkg_New(new StrmPkg, StrmPkg_Buf_Size, nullptr);
    reopen->FilePkg_Set_Path(path.c_str());
    ASSERT_EQ(reopen->FilePkg_Open_From_Disk(), 0);
    uint32_t v = 0;
    static_cast<cVLT *>(reopen->mRoot)->VLT_Get_Line(1, &v);
    EXPECT_EQ(v, r.mKept) << "what the existing document holds";
    Disp_Obj(reopen->mRoot);
    Disp_Obj(reopen);
  }
  AppData_Free_Dirs();
}

}  // namespace
