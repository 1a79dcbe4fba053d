// The text fields' edit commands: each takes the edit only with a current
// editor (and a utility window where it needs one), starts its undoable
// command under the right name, tells the utility the text changed when it
// did, and undoes to the text before.
#include "appltext.h"

#include <gtest/gtest.h>

#include <string>

#include "datestl.h"
#include "datetime.h"
#include "te.h"
#include "te_testkit.h"
#include "undocmd.h"

namespace {
TEFixedMeasure gMeasure;
DrawLog gLog;
std::u16string gScrap;
bool gHasText = false;
int gChanged = 0;

TEDraw *Begin(cTE *) { return &gLog; }
bool Appltext_Has() { return gHasText; }
bool Yes() { return true; }
bool Appltext_Empty() {
  gScrap.clear();
  gHasText = false;
  return true;
}
bool Put(const cStr *t) {
  gScrap = U(*t);
  gHasText = true;
  return true;
}
bool Get(cStr *t) {
  Set_U(t, gScrap);
  return true;
}
const TESystem kSystem{&gMeasure, Begin, nullptr, nullptr, nullptr, nullptr, Appltext_Has,     Yes,     Appltext_Empty,
                       Put,       Get,   Yes,     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
struct Owner : cObj {} gOwner;
int gUtil;
// The field's window and utility, as the window layer answers them.
const UndoHooks kUndo{nullptr, nullptr, nullptr, nullptr, nullptr, [] { return static_cast<cObj *>(&gOwner); },
                      [] { return static_cast<void *>(&gUtil); }};

class IMTextCmds : public ::testing::Test {
 protected:
  void SetUp() override {
    TE_Install_System(&kSystem);
    Undo_Install_Hooks(&kUndo);
    gScrap.clear();
    gHasText = false;
    gChanged = 0;
    cStr s;
    Set_U(&s, u"alpha beta");
    mTE = TE_Setup(nullptr, TInfo_Default(), EInfo_Default(), Rect{0, 0, 200, 20}, Rect{0, 0, 200, 20}, &gOwner, &s,
                   0, 0);
    CurTE = mTE;
    mField = IMTextField{mTE, true, [] { ++gChanged; }};
  }
  void TearDown() override {
    Undo_Clear_Cmd();
    if (CurTE == mTE) CurTE = nullptr;
    Disp_Obj(mTE);
    Undo_Install_Hooks(nullptr);
    TE_Install_System(nullptr);
  }
  std::u16string Text() const { return U(mTE->mRec->mText); }
  cTE *mTE = nullptr;
  IMTextField mField;
};
}  // namespace

TEST_F(IMTextCmds, EachCommandWithItsUndoName) {
  const struct {
    int16_t mCmd;
    int32_t mSelStart, mSelEnd;
    bool mScrapHasText;
    bool mTaken;
    int16_t mUndoName;   // 0: no undo command
    const char16_t *mText;
    int mChanged;
  } cases[] = {
      {MenuCmd_Edit_Cut, 0, 6, false, true, UndoName_Cut, u"beta", 1},
      {MenuCmd_Edit_Copy, 6, 10, false, true, UndoName_Copy, u"alpha beta", 0},
      {MenuCmd_Edit_Delete, 5, 10, false, true, UndoName_Delete, u"alpha", 1},
      {MenuCmd_Edit_Paste, 0, 0, true, true, UndoName_Paste, u"XYalpha beta", 1},
      {MenuCmd_Edit_Paste, 0, 0, false, false, 0, u"alpha beta", 0},
      {519, 0, 5, false, false, 0, u"alpha beta", 0},   // Clear is the utility's, not a text command
  };
  for (const auto &c : cases) {
    cStr s;
    Set_U(&s, u"alpha beta");
    mTE->TE_Set_Text(&s, c.mSelStart, c.mSelEnd);
    Undo_Clear_Cmd();
    gChanged = 0;
    gScrap = c.mScrapHasText ? u"XY" : u"";
    gHasText = c.mScrapHasText;
    bool taken = c.mCmd == MenuCmd_Edit_Paste ? IMText_Do_Paste(mField) : IMText_Do_EditCmd(mField, c.mCmd);
    EXPECT_EQ(taken, c.mTaken) << c.mCmd;
    EXPECT_EQ(Text(), c.mText) << c.mCmd;
    EXPECT_EQ(gChanged, c.mChanged) << c.mCmd;
    ASSERT_EQ(wUndoCmd != nullptr, c.mUndoName != 0) << c.mCmd;
    if (!wUndoCmd) continue;
    EXPECT_EQ(wUndoCmd->mMenuList, Undo_Name_List);
    EXPECT_EQ(wUndoCmd->mMenuItem, c.mUndoName) << c.mCmd;
    Undo_Do();
    EXPECT_EQ(Text(), u"alpha beta") << c.mCmd << " undone";
  }
}

TEST_F(IMTextCmds, NothingWithoutAFieldOrAUtilityWindow) {
  mTE->TE_Set_Sel(0, 5);
  IMTextField none{nullptr, true, mField.mText_Changed};
  IMTextField noWnd{mTE, false, mField.mText_Changed};
  for (const IMTextField &f : {none, noWnd}) {
    EXPECT_FALSE(IMText_Do_EditCmd(f, MenuCmd_Edit_Cut));
    EXPECT_FALSE(IMText_Do_EditCmd(f, MenuCmd_Edit_Delete));
    cStr date("12/3/99");
    EXPECT_FALSE(IMText_Paste_Text(f, &date));
  }
  EXPECT_EQ(Text(), u"alpha beta");
  EXPECT_EQ(wUndoCmd, nullptr);
  EXPECT_EQ(gChanged, 0);
  cStr date("12/3/99");
  EXPECT_TRUE(IMText_Paste_Text(mField, &date));
  EXPECT_EQ(Text(), u"12/3/99 beta");
  EXPECT_EQ(wUndoCmd->mMenuItem, UndoName_Paste);
}

TEST_F(IMTextCmds, EnablingFollowsTheSelectionAndTheClipboard) {
  mTE->TE_Set_Sel(2, 2);
  EXPECT_FALSE(IMText_Can_Edit(mTE));
  mTE->TE_Set_Sel(2, 4);
  EXPECT_TRUE(IMText_Can_Edit(mTE));
  EXPECT_FALSE(IMText_Can_Edit(nullptr));
  EXPECT_FALSE(IMText_Can_Paste(mTE));
  gHasText = true;
  EXPECT_TRUE(IMText_Can_Paste(mTE));
  EXPECT_FALSE(IMText_Can_Paste(nullptr));
}

// The date pasted is today's and reads back as today; a report view's cell
// that takes no text takes no date either.
TEST_F(IMTextCmds, PasteTheCurrentDateAndTime) {
  DateTime_Set_Dflts();
  cStr empty;
  mTE->TE_Set_Text(&empty, 0, 0);
  ASSERT_TRUE(IMText_Paste_Now(mField, MenuCmd_Edit_PasteDate));
  cStr typed;
  mTE->TE_Get_Text(&typed);
  int32_t day = 0;
  std::u16string shown = U(typed);
  ASSERT_TRUE(Date_From_Str(&typed, &day)) << std::string(shown.begin(), shown.end());
  EXPECT_EQ(day, Date_Get_Today());
  EXPECT_EQ(wUndoCmd->mMenuItem, UndoName_Paste);
  EXPECT_EQ(gChanged, 1);

  // The time as the field defaults write it, taken around the paste in
  // case a minute turns meanwhile.
  mTE->TE_Set_Text(&empty, 0, 0);
  cStr before, after;
  Time_Now_To_Str(&before, 0);
  ASSERT_TRUE(IMText_Paste_Now(mField, MenuCmd_Edit_PasteTime));
  Time_Now_To_Str(&after, 0);
  EXPECT_FALSE(Text().empty());
  EXPECT_TRUE(Text() == U(before) || Text() == U(after));

  IMTextField refused = mField;
  refused.mCellRefused = true;
  mTE->TE_Set_Text(&empty, 0, 0);
  EXPECT_FALSE(IMText_Paste_Now(refused, MenuCmd_Edit_PasteDate));
  EXPECT_FALSE(IMText_Paste_Now(mField, 524));
  EXPECT_EQ(Text(), u"");
}

// A cell that takes no typing takes no paste: Paste, Paste Current Date and
// Paste Current Time change nothing, start no undo and report no change.
TEST_F(IMTextCmds, ARefusedCellTakesNoPaste) {
  DateTime_Set_Dflts();
  IMTextField refused = mField;
  refused.mCellRefused = true;
  gHasText = true;
  gScrap = u"pasted";
  mTE->TE_Set_Sel(0, 0);
  struct Case {
    const char *what;
    bool (*paste)(const IMTextField &);
  } cases[] = {
      {"Paste", [](const IMTextField &f) { return IMText_Do_Paste(f); }},
      {"Paste Current Date", [](const IMTextField &f) { return IMText_Paste_Now(f, MenuCmd_Edit_PasteDate); }},
      {"Paste Current Time", [](const IMTextField &f) { return IMText_Paste_Now(f, MenuCmd_Edit_PasteTime); }},
  };
  for (const Case &k : cases) {
    EXPECT_FALSE(k.paste(refused)) << k.what;
    EXPECT_EQ(Text(), u"alpha beta") << k.what;
    EXPECT_EQ(wUndoCmd, nullptr) << k.what;
    EXPECT_EQ(gChanged, 0) << k.what;
  }
  EXPECT_TRUE(IMText_Do_Paste(mField)) << "the same field takes it when allowed";
  EXPECT_EQ(Text(), u"pastedalpha beta");
}
