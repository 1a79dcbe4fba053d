// The documents' questions as the program asks them: OK/Cancel questions
// through the system box, OK answering Yes and Cancel answering Cancel, and
// the save question's three buttons.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "docroads.h"
#include "imdoc.h"
#include "msgbox.h"
#include "str.h"

namespace {
int gAnswer = IDOK;
std::u16string gText;

int Record(const UniChar *aText, const UniChar *, uint32_t) {
  gText = reinterpret_cast<const char16_t *>(aText);
  return gAnswer;
}

class DocRoadsAsk : public testing::Test {
 protected:
  void SetUp() override {
    Msg_Install_Box(Record);
    DocRoads_Install_UI();
  }
  void TearDown() override {
    Doc_Install_UI(nullptr);
    Msg_Install_Box(nullptr);
  }
};
}  // namespace

TEST_F(DocRoadsAsk, OkIsYesAndCancelIsCancel) {
  const struct {
    int mButton;
    int16_t mAnswer;
  } cases[] = {{IDOK, DocAnswer_Yes}, {IDCANCEL, DocAnswer_Cancel}};
  for (const auto &c : cases) {
    gAnswer = c.mButton;
    gText.clear();
    EXPECT_EQ(Doc_Ask(DocAsk_List, DocAsk_Open_ReadOnly, nullptr), c.mAnswer) << c.mButton;
    EXPECT_EQ(gText, u"Open read-only?");
  }
}

TEST_F(DocRoadsAsk, SaveQuestionHasThreeAnswers) {
  cStr title("job.vrn");
  const struct {
    int mButton;
    int16_t mAnswer;
  } cases[] = {{IDYES, DocAnswer_Yes}, {IDNO, DocAnswer_No}, {IDCANCEL, DocAnswer_Cancel}};
  for (const auto &c : cases) {
    gAnswer = c.mButton;
    EXPECT_EQ(Doc_Ask(Msg_List_File, 1, &title), c.mAnswer) << c.mButton;
    EXPECT_NE(gText.find(u"job.vrn"), std::u16string::npos);
  }
}
