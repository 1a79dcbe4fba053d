// The system message boxes as their callers see them: the text, title and
// flags each function hands to the box, and what each answer means. The
// box is replaced by a recorder that answers as a user would.
#include "msgbox.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {
struct Shown {
  std::u16string text, title;
  uint32_t flags = 0;
  int count = 0;
} gShown;
int gAnswer = IDOK;

int Record(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  gShown.text = reinterpret_cast<const char16_t *>(aText);
  gShown.title = reinterpret_cast<const char16_t *>(aTitle);
  gShown.flags = aFlags;
  ++gShown.count;
  return gAnswer;
}

class MsgBox : public ::testing::Test {
 protected:
  void SetUp() override {
    gShown = Shown{};
    gAnswer = IDOK;
    Msg_Install_Box(Record);
  }
  void TearDown() override { Msg_Install_Box(nullptr); }
};
}  // namespace

TEST_F(MsgBox, AlertsAndQuestions) {
  cStr there("C:\\Jobs\\plan.vrn");
  Alert_Str_Subst(3, &there);
  EXPECT_EQ(gShown.text, u"Invalid Number ...C:\\Jobs\\plan.vrn") << "no caret: the text is appended";
  EXPECT_EQ(gShown.title, u"Varnel");
  EXPECT_EQ(gShown.flags, uint32_t(MB_OK | MB_ICONINFORMATION));

  gAnswer = IDCANCEL;
  cStr what("this");
  EXPECT_TRUE(Ask_Str_Subst(1, &what)) << "a question answers true when OK was not pressed";
  EXPECT_EQ(gShown.text, u"Dummy this?");
  EXPECT_EQ(gShown.flags, uint32_t(MB_OKCANCEL | MB_ICONEXCLAMATION));
  gAnswer = IDOK;
  EXPECT_FALSE(Ask_Str(1));

  Alert_CStr("Plain words");
  EXPECT_EQ(gShown.text, u"Plain words");
  Alert_UtilStr(4080, 3);
  EXPECT_EQ(gShown.text, u"Don't show this Quibbet again.");
}

TEST_F(MsgBox, IconsButtonsAndLongTexts) {
  struct Case {
    int32_t icon, butts;
    uint32_t flags;
  } cases[] = {{1, 1, MB_OK | MB_ICONEXCLAMATION}, {2, 1, MB_OK | MB_ICONSTOP}, {3, 2, MB_OKCANCEL | MB_ICONINFORMATION},
               {4, 2, MB_OKCANCEL}, {0, 7, MB_OK}};
  for (const Case &c : cases) {
    cStr t("x");
    Msg_Show(&t, c.butts, c.icon);
    EXPECT_EQ(gShown.flags, c.flags) << c.icon << "/" << c.butts;
  }
  gAnswer = IDCANCEL;
  cStr t("x");
  EXPECT_FALSE(Msg_Show(&t, MsgButt_OKCancel, 4));
  std::string longText(400, 'w');
  cStr l(longText.c_str());
  Msg_Show(&l, MsgButt_OK, 1);
  EXPECT_EQ(gShown.text.size(), 255u) << "the box gets at most 255 characters";
}

TEST_F(MsgBox, SaveChangesAndFileErrors) {
  struct Case {
    int answer;
    int16_t want;
  } cases[] = {{IDYES, SaveAns_Save}, {IDNO, SaveAns_DontSave}, {IDCANCEL, SaveAns_Cancel}};
  for (const Case &c : cases) {
    gAnswer = c.answer;
    EXPECT_EQ(Ask_Save_Changes(reinterpret_cast<const UniChar *>(u"C:\\Jobs\\Site 4\\plan.vrn")), c.want);
  }
  EXPECT_EQ(gShown.text.find(u"Save changes to the file \""), 0u);
  EXPECT_NE(gShown.text.find(u"plan"), std::u16string::npos);
  EXPECT_EQ(gShown.text.find(u"Site 4"), std::u16string::npos) << "the display name, not the folders";
  EXPECT_EQ(gShown.flags, uint32_t(MB_YESNOCANCEL | MB_ICONQUESTION));

  gShown.count = 0;
  Alert_File_Error(1);
  EXPECT_EQ(gShown.count, 0) << "a cancelled save says nothing";
  Alert_File_Error(32);
  EXPECT_EQ(gShown.text, u"Unable to save file. Unknown Error.");
  EXPECT_EQ(gShown.flags, uint32_t(MB_OK | MB_ICONSTOP));
  Alert_File_Error(7);
  EXPECT_EQ(gShown.text, u"Unable to save file. Disk is locked.");
}
