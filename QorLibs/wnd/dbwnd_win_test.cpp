// Database windows on real windows: titles from the document, the current
// database following activation, a closed window found and shown again for
// its database, and a document window whose closing closes its database.
#include "dbwnd.h"

#include <gtest/gtest.h>

#include <string>

#include "appwnd.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "msgloop.h"
#include "tbxinput.h"
#include "uapp.h"

namespace {

class DbwndWin_TestApp : public UApp {};
DbwndWin_TestApp gDBApp;
constexpr int16_t kDocKind = 5;

std::wstring DbwndWin_Text_Of(HWND aWnd) {
  wchar_t text[128] = {0};
  GetWindowTextW(aWnd, text, 128);
  return text;
}

cDB *New_DB(const char *aName) {
  cDB *db = DBMgr_New_DB(new cDB, DBFPkg_New(new DBFPkg), 0);
  cStr name(aName);
  DB_Set_PkgName(db, &name);
  return db;
}

template <class T>
T *DbwndWin_New_Wnd(cDB *aDB, int16_t aKind, Rect aRect) {
  T *w = static_cast<T *>(DBWnd_New(new T, aKind, WndKind_Captioned, 0, aRect, 0, aDB));
  w->mDisposeOnClose = 0;
  return w;
}

struct DBWindows : ::testing::Test {
  static void SetUpTestSuite() {
    UApp_Install(&gDBApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    UApp_Install(&gDBApp);
    Wnd_Install_Objects();
    DBMgr_Init(new cDBMgr, 0, 0);
  }
  void TearDown() override { DBMgr_Dispose(); }
};

TEST_F(DBWindows, TitlesActivationAndShowingAgain) {
  cDB *a = New_DB("C:\\plans\\a.vrn");
  cDB *b = New_DB("b.vrn");
  cDBWnd *wa = DbwndWin_New_Wnd<cDBWnd>(a, kDocKind, Rect{100, 100, 300, 200});
  cDBWnd *wb = DbwndWin_New_Wnd<cDBWnd>(b, kDocKind, Rect{350, 100, 550, 200});
  Wnd_Create(wa);
  Wnd_Create(wb);
  EXPECT_EQ(DbwndWin_Text_Of(wa->mHWnd), L"a.vrn");
  EXPECT_EQ(DbwndWin_Text_Of(wb->mHWnd), L"b.vrn");
  wb->Wnd_Set_Active(false);
  wa->Wnd_Set_Active(false);
  wa->Wnd_Set_Active(true);
  EXPECT_EQ(wDBMgr->mCurDB, a);   // activating a window makes its database current
  EXPECT_EQ(DB_Find_Wnd(kDocKind, b, true), wb);
  EXPECT_EQ(DB_Find_Wnd(7, b, false), nullptr);   // another kind
  // Closed but kept: found only with the hidden windows, and shown again for its database.
  Wnd_Close(wb);
  EXPECT_EQ(DB_Find_Wnd(kDocKind, b, true), nullptr);
  EXPECT_EQ(DB_Find_Wnd(kDocKind, b, false), wb);
  DB_Get_Pkg(b)->mReadOnly = 1;
  DBWnd_Update_Titles(kDocKind, b);   // the hidden window too
  DBMgr_Show_DB_At_Pos(kDocKind, wDBMgr->ObjSrv_Get_Pos_Of_ID(b->mDBID));
  EXPECT_EQ(wDBMgr->mCurDB, b);
  ASSERT_NE(wb->mHWnd, nullptr);
  EXPECT_EQ(DbwndWin_Text_Of(wb->mHWnd), L"b.vrn (Read Only)");
  Wnd_Close(wb);
  Wnd_Close(wa);
  Disp_Obj(wb);
  Disp_Obj(wa);
  EXPECT_EQ(DB_Find_Wnd(DBWnd_AnyKind, nullptr, false), nullptr);
}

TEST_F(DBWindows, ClosingTheDocumentWindowClosesItsDatabase) {
  cDB *a = New_DB("a.vrn");
  cDB *b = New_DB("b.vrn");
  const uint16_t idB = b->mDBID;
  DBMgr_Set_CurDB(b);
  cDBDocWnd *w = DbwndWin_New_Wnd<cDBDocWnd>(b, kDocKind, Rect{100, 100, 300, 200});
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  w->Wnd_Close_Cmd();   // the window is gone with its database
  EXPECT_EQ(wDBMgr->ObjSrv_Get_Pos_Of_ID(idB), 0);
  EXPECT_EQ(wDBMgr->mCurDB, a);   // the neighbour is current
  EXPECT_EQ(DB_Find_Wnd(DBWnd_AnyKind, nullptr, false), nullptr);
}

}  // namespace
