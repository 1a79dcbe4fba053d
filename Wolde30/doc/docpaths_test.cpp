// The roads by which documents reach their windows: a path handed to the
// program becomes one path (blanks and quotes trimmed, spaces kept), a
// document already open is brought forward instead of read again (by path
// and by recent item), a new one is shown through the installed window
// hook, and closing a document closes its window before it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbmgr.h"
#include "fs_testutil.h"
#include "imdb_testkit.h"

namespace {

using fstest::U;

struct Windows {
  std::vector<std::string> mCalls;
  static Windows *sNow;
  static void Show(cIMDB *) { sNow->mCalls.push_back("show"); }
  static void Close(cDB *) { sNow->mCalls.push_back(wDBMgr->mCurDB ? "close with the document" : "close alone"); }
  static void Front(cDB *) { sNow->mCalls.push_back("front"); }
};
Windows *Windows::sNow = nullptr;

int16_t Docpaths_Answer_No(void *, int16_t, int16_t, const cStr *) { return DocAnswer_No; }

class DocPaths : public testing::Test {
 protected:
  fstest::Scratch mDir{"varnel doc paths"};
  Windows mWnds;

  void SetUp() override {
    DBMgr_Init(new cDBMgr, 0, 0);
    Windows::sNow = &mWnds;
    DocWndHooks hooks = {Windows::Show, nullptr, nullptr, Windows::Close, Windows::Front};
    Doc_Install_Wnd(&hooks);
    DocUIHooks ui = {Docpaths_Answer_No, nullptr, nullptr};
    Doc_Install_UI(&ui);
  }
  void TearDown() override {
    Doc_Install_Wnd(nullptr);
    Doc_Install_UI(nullptr);
    DBMgr_Dispose();
  }
  int32_t Open_DBs() { return wDBMgr->mPosSr ? wDBMgr->mPosSr->mLastPos : 0; }
  std::u16string Write(const char *aName) {
    cIMDB *db = IMDoc_Golden_DB();
    cPassword *pw = IMDoc_Golden_Password();
    pw->mAccess = PwAccess_ReadWrite;
    EXPECT_TRUE(fstest::Write_File(mDir.Path(aName), IMDoc_Of(db, pw)));
    Disp_Obj(pw);
    Disp_Obj(db);
    return mDir.Path(aName);
  }
};

TEST(DocCleanPath, OnePathTrimmed) {
  struct Case {
    const char16_t *in, *want;
  } cases[] = {
      {u"C:\\Jobs\\Plan.vrn", u"C:\\Jobs\\Plan.vrn"},
      {u"\"C:\\My Jobs\\Plan one.vrn\"", u"C:\\My Jobs\\Plan one.vrn"},
      {u"C:\\My Jobs\\Plan one.vrn", u"C:\\My Jobs\\Plan one.vrn"},   // unquoted: spaces kept
      {u"  \"C:\\a b.vrn\"  ", u"C:\\a b.vrn"},
      {u"\"\"C:\\a.vrn\"\"", u"C:\\a.vrn"},
      {u" C:\\a  b .vrn \t", u"C:\\a  b .vrn"},
      {u"\"", u""},
      {u"   ", u""},
      {u"", u""},
      {nullptr, u""},
  };
  for (const Case &c : cases) {
    cStr out;
    Doc_Clean_Path(c.in, &out);
    char16_t buf[300];
    out.Str_Copy_To_Wide(buf, 299, true);
    EXPECT_EQ(std::u16string(buf), std::u16string(c.want)) << (c.in ? "case" : "null");
  }
}

TEST_F(DocPaths, AnOpenDocumentComesForwardInsteadOfASecond) {
  std::u16string path = Write("Job one.vrn");
  cIMDB *first = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &first));
  EXPECT_EQ(mWnds.mCalls, (std::vector<std::string>{"show"}));
  std::u16string quoted = U(" \"") + path + U("\" ");
  cIMDB *again = nullptr;
  ASSERT_TRUE(Doc_Open_Path(quoted.c_str(), &again));
  EXPECT_EQ(again, first);
  EXPECT_EQ(Open_DBs(), 1);
  cFileInfo *entry = FileInfo_New(path.c_str());
  EXPECT_TRUE(RecentFiles_Show_Open(entry));
  EXPECT_TRUE(RecentFiles_Open_Item(entry));
  EXPECT_EQ(Open_DBs(), 1);
  EXPECT_EQ(mWnds.mCalls, (std::vector<std::string>{"show", "front", "front", "front"}));
  // Closing closes the window while its document still exists.
  ASSERT_TRUE(Doc_Close(first));
  EXPECT_EQ(mWnds.mCalls.back(), "close with the document");
  EXPECT_EQ(Open_DBs(), 0);
  // Closed, the recent item opens it again in a window of its own.
  EXPECT_FALSE(RecentFiles_Show_Open(entry));
  EXPECT_TRUE(RecentFiles_Open_Item(entry));
  EXPECT_EQ(Open_DBs(), 1);
  EXPECT_EQ(mWnds.mCalls.back(), "show");
  Disp_Obj(entry);
}

TEST_F(DocPaths, NothingToOpen) {
  EXPECT_FALSE(Doc_Open_Path(u"  \"\"  ", nullptr));
  EXPECT_FALSE(RecentFiles_Open_Item(nullptr));
  cFileInfo *none = FileInfo_New(mDir.Path("none.vrn").c_str());
  EXPECT_FALSE(RecentFiles_Open_Item(none));
  Disp_Obj(none);
  EXPECT_TRUE(mWnds.mCalls.empty());
  EXPECT_EQ(Open_DBs(), 0);
}

}  // namespace
