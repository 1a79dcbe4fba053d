// The standard dialogs on real windows, without a user: what a dialog is
// made of, what a missing definition does, the progress dialog's range,
// steps, cancel and bar, and the invalid-entry alert's choice.
#include "stddlg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "alertpanel.h"
#include "appwnd.h"
#include "grport.h"
#include "msgbox.h"
#include "msgloop.h"
#include "tbxinput.h"
#include "te.h"
#include "uapp.h"

namespace {
class TestApp : public UApp {};
TestApp gApp;

std::u16string StddlgWin_U(const cStr &s) {
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += char16_t(s.Str_Get_Char(i));
  return out;
}

int gBoxes = 0;
std::u16string gBoxText;
int Record(const UniChar *aText, const UniChar *, uint32_t) {
  ++gBoxes;
  gBoxText = reinterpret_cast<const char16_t *>(aText);
  return IDOK;
}

class StdDlg : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gApp);
    UApp_Detect_OS();
    Wnd_Install();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    TE_Win_Init();
    CPan_Install_KeyRoute();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    gBoxes = 0;
    Msg_Install_Box(Record);
  }
  void TearDown() override {
    Prog_Close();
    Msg_Install_Box(nullptr);
    Gr_Release_Port();
  }
};

// A dialog whose definitions do not exist.
class cNoDlg : public cStdDlg {
 public:
  int16_t StdDlg_Get_WndResID() override { return 9990; }
};
}  // namespace

TEST_F(StdDlg, MadeFromTheLibrarysDefinitions) {
  cStdDlg *d = StdDlg_Make(new cAlertDlg, 0, 193, 5);
  ASSERT_NE(d, nullptr);
  cStr text;
  d->CPan_Get_Item_Text(CtlType_SText, 1, &text);
  EXPECT_EQ(StddlgWin_U(text), u"Not enough room on the disk.  Please save the file on another disk.");
  EXPECT_TRUE(d->CPan_Is_Item_Visible(CtlType_SText, 1));
  d->CPan_Get_Item_Text(CtlType_Butt, 1, &text);
  EXPECT_EQ(StddlgWin_U(text), u"OK") << "push buttons are captioned from list 190";
  cUWnd *w = d->mWnd;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->UWnd_Get_Util(1), d);
  w->Obj_Dispose();

  d = StdDlg_Make(new cAlertDlg, 7, 4080, 3);
  ASSERT_NE(d, nullptr);
  d->CPan_Get_Item_Text(CtlType_SText, 1, &text);
  EXPECT_EQ(StddlgWin_U(text), u"Don't show this Quibbet again.") << "a message from a string list";
  d->mWnd->Obj_Dispose();

  d = StdDlg_Make(new cAlertDlg, 0, 0, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->CPan_Is_Item_Visible(CtlType_SText, 1)) << "item 0 shows no message";
  d->mWnd->Obj_Dispose();

  EXPECT_EQ(StdDlg_Make(new cNoDlg, 0, 193, 5), nullptr);
  EXPECT_FALSE(StdDlg_Ask(new cNoDlg, 0, 193, 5)) << "a missing definition shows nothing and answers false";
}

TEST_F(StdDlg, ProgressFill) {
  struct Case {
    int32_t left, width, min, max, cur, right;
  } cases[] = {
      {10, 201, 0, 200, 100, 111},   // half of the inside: 100 of 200 pixels
      {10, 201, 0, 200, 200, 211},   // whole
      {10, 201, 0, 200, 500, 211},   // capped
      {10, 201, 0, 200, 0, 10},      // nothing at the minimum
      {10, 201, 50, 250, 150, 111},
      {0, 329, 0, 1000000000, 999999999, 328},   // no overflow
      {10, 201, 5, 5, 5, 10},        // an empty range fills nothing
  };
  for (const Case &c : cases)
    EXPECT_EQ(Prog_Fill_Right(c.left, c.width, c.min, c.max, c.cur), c.right) << c.cur << " of " << c.max;
}

TEST_F(StdDlg, ProgressStepsCancelAndClose) {
  EXPECT_FALSE(Prog_Step(5)) << "no dialog: not cancelled";
  EXPECT_FALSE(Prog_Cancelled(true));
  Prog_Open_Cancel(nullptr, 0, 0, 0, 200);
  cProgressDlg *d = wProgressDlg;
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->CPan_Is_Item_Visible(CtlType_Butt, 1));
  EXPECT_FALSE(Prog_Step(100));
  EXPECT_EQ(d->mCur, 100);
  EXPECT_FALSE(Prog_Step(500));
  EXPECT_EQ(d->mCur, 200) << "capped at the maximum";
  Prog_Set_Max(150, true);
  EXPECT_EQ(d->mCur, 150);
  EXPECT_FALSE(Prog_Step_By(-50));
  EXPECT_EQ(d->mCur, 100);

  Prog_Open(nullptr, 0, 0, 0, 9999);
  EXPECT_EQ(wProgressDlg, d) << "a second open shows the open one";
  EXPECT_EQ(d->mMax, 150) << "and leaves its range";

  d->CPan_Edit(CtlType_Butt, 1);   // the user pressed Stop
  EXPECT_TRUE(Prog_Step(120));
  EXPECT_TRUE(Prog_Cancelled(false));
  EXPECT_EQ(wProgressDlg, d);
  EXPECT_TRUE(Prog_Cancelled(true));
  EXPECT_EQ(wProgressDlg, nullptr) << "cancelled with close closes it";

  Prog_Open(nullptr, 0, 0, NilLong, 10);
  ASSERT_NE(wProgressDlg, nullptr);
  EXPECT_FALSE(wProgressDlg->CPan_Is_Item_Visible(CtlType_Butt, 1)) << "no Cancel";
  EXPECT_FALSE(wProgressDlg->CPan_Is_Item_Visible(CtlType_User, 1)) << "no bar without a minimum";
  Prog_Close();
  EXPECT_EQ(wProgressDlg, nullptr);
  Prog_Close();
}

TEST_F(StdDlg, InvalidEntryAlerts) {
  EInfo e = EInfo_Default();
  cTE *te = TE_Setup(nullptr, TInfo_Default(), e, Rect{0, 0, 100, 20}, Rect{0, 0, 100, 20}, nullptr, nullptr, 0, 0);
  ASSERT_NE(te, nullptr);
  struct Case {
    int16_t refusal, type;
    const char16_t *text;
  } cases[] = {{0, 5, u"Invalid Date ..."}, {0, 6, u"Invalid Time ..."}, {TERefuse_Return, 0, u"Invalid Text ..."},
               {TERefuse_Filter, 2, u"Invalid Number ..."}, {0, 9, nullptr}};
  for (const Case &c : cases) {
    gBoxes = 0;
    te->mRefusal = c.refusal;
    Alert_Invalid_Entry(te, c.type);
    EXPECT_EQ(gBoxes, c.text ? 1 : 0) << c.type;
    if (c.text) EXPECT_EQ(gBoxText, c.text);
  }
  te->mEInfo.EFilter = 6;
  te->mRefusal = 0;
  Alert_Invalid_Entry(te, NilShort);
  EXPECT_EQ(gBoxText, u"Invalid Time ...") << "the nil short takes the editor's own entry type";
  Disp_Obj(te);
}

TEST_F(StdDlg, TipsThatAreNotShown) {
  EXPECT_TRUE(Alert_Show_Res(9991)) << "a tip that cannot be read counts as confirmed";
  EXPECT_TRUE(Alert_Show(nullptr, false));
}
