// Undo and redo of text fields driven as the frame drives them: the
// editor's typing hook starts or continues the typing run, a click ends it,
// and the Edit menu's command swaps texts; a command that covers a field
// keeps what is typed there. Each scenario is a string of steps checked
// after every step against the field's text and the state.
#include "undocmd.h"

#include <gtest/gtest.h>

#include "te_testkit.h"

namespace {
TEFixedMeasure gUndocmdMeasure;
DrawLog gUndocmdLog;
const TESystem kUndocmdSystem{&gUndocmdMeasure, [](cTE *) -> TEDraw * { return &gUndocmdLog; }, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr,   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const TEFrameHooks kUndocmdFrame{nullptr, [](cTE *) { Undo_Start_Typing(); }, [] { Undo_End_Typing(); }, nullptr,
                          nullptr};

struct Window : cObj {};
Window gWnd1, gWnd2;
int gUtil1, gUtil2;
struct HostState {
  bool visible = true, active = true;
  int shows = 0, changed = 0;
  cObj *curWnd = &gWnd1;
  void *curUtil = &gUtil1;
} gHost;
const UndoHooks kHooks{[](cObj *) { return gHost.visible; },
                       [](cObj *) { return gHost.active; },
                       [](cObj *) { ++gHost.shows; },
                       nullptr,
                       [] { ++gHost.changed; },
                       [] { return gHost.curWnd; },
                       [] { return gHost.curUtil; }};

struct Undocmd_Owner : cObj {};
Undocmd_Owner gUndocmdOwner;

class Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    gHost = HostState{};
    gUndocmdLog.mOps.clear();
    TE_Install_System(&kUndocmdSystem);
    TE_Install_Frame_Hooks(&kUndocmdFrame);
    Undo_Install_Hooks(&kHooks);
    mTE[0] = Make(u"ab");
    mTE[1] = Make(u"xy");
    Make_Current(0);
  }
  void Make_Current(int i) {
    mTE[0]->TE_Set_Active(false);
    mTE[1]->TE_Set_Active(false);
    mTE[i]->TE_Set_Active(true);
  }
  void TearDown() override {
    Undo_Clear_Cmd();
    for (cTE *te : mTE) Disp_Obj(te);
    TE_Install_System(nullptr);
    TE_Install_Frame_Hooks(nullptr);
    Undo_Install_Hooks(nullptr);
  }
  static cTE *Make(const std::u16string &aText) {
    cStr s;
    Set_U(&s, aText);
    cTE *te = TE_Setup(nullptr, TInfo_Default(), EInfo_Default(), Rect{0, 0, 200, 40}, Rect{0, 0, 200, 40},
                       &gUndocmdOwner, &s, int32_t(aText.size()), int32_t(aText.size()));
    te->TE_Set_Active(true);
    return te;
  }
  // Lower-case letters are typed into the current editor, '<' is Backspace,
  // U the Edit menu's Undo/Redo, K a click in the field, 1 and 2 make that
  // editor current (in window 1 or 2), P starts a Paste command, H and S
  // hide and show the target window, A makes it inactive.
  void Step(char c) {
    switch (c) {
      case 'U': Undo_Do(); break;
      case 'K': CurTE->TE_Click(Pt{0, 0}, 1, false); break;
      case '1':
      case '2':
        Make_Current(c - '1');
        gHost.curWnd = c == '1' ? &gWnd1 : &gWnd2;
        gHost.curUtil = c == '1' ? &gUtil1 : &gUtil2;
        break;
      case 'P': Undo_Start_EditCmd(UndoName_Paste); break;
      case 'H': gHost.visible = false; break;
      case 'S': gHost.visible = true; break;
      case 'A': gHost.active = false; break;
      case '<': CurTE->TE_Key_Delete(8); break;
      default: CurTE->TE_Key_Char(UniChar(c));
    }
  }
  cTE *mTE[2] = {};
};
}  // namespace

TEST_F(Undo, TypingRunsUndoAndRedo) {
  struct Case {
    const char *steps;
    const char16_t *field1;   // after the last step
    int16_t state;
    const char *why;
  } cases[] = {
      {"cde", u"abcde", UndoState_Undo, "typing is one command"},
      {"cdeU", u"ab", UndoState_Redo, "one undo takes back the whole run"},
      {"cdeUU", u"abcde", UndoState_Undo, "redo brings the run back"},
      {"cdeUUfU", u"ab", UndoState_Redo, "a key after redo joins the run"},
      {"cdeUf", u"abf", UndoState_Undo, "a key after undo opens a new run"},
      {"cdeUfU", u"ab", UndoState_Redo, "the new run's undo goes back to the undone text"},
      {"cdKeU", u"abcd", UndoState_Redo, "a click ends the run"},
      {"cd<U", u"ab", UndoState_Redo, "Backspace belongs to the run"},
      {"cd2zU1", u"abcd", UndoState_Redo, "typing in another field starts a command for it"},
      {"cdHU", u"abcd", UndoState_Undo, "undo in a hidden window does nothing"},
      {"cdHUSU", u"ab", UndoState_Redo, "shown again, it undoes"},
      {"cdUP", u"ab", UndoState_Undo, "a new command forgets the redo"},
      {"U", u"ab", UndoState_None, "undo without a command"},
  };
  TearDown();
  for (const Case &c : cases) {
    SetUp();
    for (const char *p = c.steps; *p; ++p) Step(*p);
    EXPECT_EQ(U(mTE[0]->mRec->mText), c.field1) << c.steps << ": " << c.why;
    EXPECT_EQ(Undo_Get_State(), c.state) << c.steps << ": " << c.why;
    TearDown();
  }
  SetUp();
}

// A command of something that owns the first field: what is typed or
// edited there is taken back with it.
struct Undocmd_Covering : cUndoCmd {
  const cTE *mCovered = nullptr;
  bool Undo_Covers_TE(const cTE *aTE) override { return aTE == mCovered; }
};

TEST_F(Undo, ACommandCoveringTheFieldKeepsItsTypingAndEdits) {
  struct Case {
    const char *steps;
    bool kept;
    const char *why;
  } cases[] = {
      {"cd<", true, "typing and Backspace in the covered field"},
      {"cKdP", true, "a click, more typing and a paste there"},
      {"2z", false, "typing in another field starts its own command"},
      {"2P", false, "so does a paste there"},
  };
  TearDown();
  for (const Case &c : cases) {
    SetUp();
    auto *cmd = new Undocmd_Covering;
    cmd->mCovered = mTE[0];
    Undo_Start_Cmd(cmd, &gWnd1, &gUtil1, 0, 0);
    for (const char *p = c.steps; *p; ++p) Step(*p);
    EXPECT_EQ(dynamic_cast<Undocmd_Covering *>(wUndoCmd) != nullptr, c.kept) << c.steps << ": " << c.why;
    TearDown();
  }
  SetUp();
}

TEST_F(Undo, UndoRestoresSelectionAndTellsTheUtility) {
  mTE[0]->TE_Set_Sel(0, 1);
  Step('P');
  cStr z;
  Set_U(&z, u"Z");
  mTE[0]->TE_Insert_Text(&z);
  EXPECT_EQ(U(mTE[0]->mRec->mText), u"Zb");
  mTE[0]->mChanged = 0;
  Step('A');
  Step('U');
  EXPECT_EQ(U(mTE[0]->mRec->mText), u"ab");
  int32_t s = 0, e = 0;
  mTE[0]->TE_Get_Sel(&s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 1);
  EXPECT_EQ(gHost.shows, 1) << "an inactive target is brought to the front";
  EXPECT_EQ(gHost.changed, 1);
  EXPECT_EQ(mTE[0]->mChanged, 1);
  Step('U');
  EXPECT_EQ(U(mTE[0]->mRec->mText), u"Zb");
  mTE[0]->TE_Get_Sel(&s, &e);
  EXPECT_EQ(s, 1) << "redo puts back the selection after the paste";
  EXPECT_EQ(e, 1);
}

TEST_F(Undo, DropsFollowTargetsAndEditors) {
  Step('c');
  Undo_Drop_Wnd(&gWnd2);
  EXPECT_NE(wUndoCmd, nullptr) << "another window's closing keeps it";
  Undo_Drop_Util(&gUtil1);
  EXPECT_EQ(wUndoCmd, nullptr) << "leaving the target utility drops it";

  Step('c');
  wUndoCmd->mKeep = 1;
  Undo_Drop_Util(&gUtil1);
  EXPECT_NE(wUndoCmd, nullptr) << "the keep flag survives leaving the utility";
  Undo_Drop_Wnd(&gWnd1);
  EXPECT_EQ(wUndoCmd, nullptr);

  Step('c');
  Disp_Obj(mTE[0]);
  mTE[0] = nullptr;
  EXPECT_EQ(wUndoCmd, nullptr) << "a disposed editor takes its command with it";
  EXPECT_EQ(wUndoTypingTE, nullptr);
  mTE[0] = Make(u"ab");
  Make_Current(0);
}

TEST_F(Undo, CopyOnlyFlipsState) {
  Undo_Start_EditCmd(UndoName_Copy);
  Undo_Do();
  EXPECT_EQ(Undo_Get_State(), UndoState_Redo);
  EXPECT_EQ(U(mTE[0]->mRec->mText), u"ab");
  EXPECT_EQ(wUndoCmd->mMenuItem, UndoName_Copy);
  EXPECT_EQ(wUndoCmd->mTargetWnd, &gWnd1);
}
