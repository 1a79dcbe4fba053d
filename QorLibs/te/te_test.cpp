// The editor with a fixed-width measurer and a system whose clipboard,
// beeps and alerts are recorded: acceptance, refusals, the clipboard
// commands, the current editor's lifetime, layout and sideways scrolling.
#include "te.h"

#include <gtest/gtest.h>

#include "te_testkit.h"

namespace {
TEFixedMeasure gTeMeasure;
DrawLog gTeLog;
struct Fake {
  int beeps = 0, alerts = 0, undos = 0, imes = 0, moves = 0, runsEnded = 0, drawsEnded = 0;
  bool openFails = false, putFails = false, closeFails = false;
  bool scrapHasText = false;
  std::u16string scrap;
  int puts = 0, empties = 0;
} gFake;

TEDraw *Fake_Begin(cTE *) { return &gTeLog; }
void Fake_Beep() { ++gFake.beeps; }
bool Fake_Has() { return gFake.scrapHasText; }
bool Fake_Open() { return !gFake.openFails; }
bool Fake_Empty() {
  ++gFake.empties;
  gFake.scrap.clear();
  gFake.scrapHasText = false;
  return true;
}
bool Fake_Put(const cStr *t) {
  if (gFake.putFails) return false;
  ++gFake.puts;
  gFake.scrap = U(*t);
  gFake.scrapHasText = true;
  return true;
}
bool Fake_Get(cStr *t) {
  Set_U(t, gFake.scrap);
  return true;
}
bool Fake_Close() { return !gFake.closeFails; }

// The mouse held at one point for a number of polls, then released.
struct HeldMouse : TEMouse {
  Pt mAt{0, 0};
  int mPolls = 0;
  bool TEMouse_Down() override { return mPolls-- > 0; }
  Pt TEMouse_Pos() override { return mAt; }
  void TEMouse_Idle() override {}
} gMouse;
TEMouse *Fake_Mouse(cTE *) { return &gMouse; }

const TESystem kTeSystem{&gTeMeasure, Fake_Begin, nullptr,  nullptr,  Fake_Beep, nullptr, Fake_Has, Fake_Open, Fake_Empty,
                       Fake_Put,  Fake_Get,   Fake_Close, nullptr, nullptr,   nullptr, Fake_Mouse, nullptr,
                       [](cTE *) { ++gFake.drawsEnded; }};
const TEFrameHooks kTeFrame{[](cTE *) { ++gFake.alerts; }, [](cTE *) { ++gFake.undos; },
                          [] { ++gFake.runsEnded; }, [](cTE *) { ++gFake.imes; }, [](cTE *) { ++gFake.moves; }};

// A window object: editors with an owner select and draw.
struct Te_Owner : cObj {};
Te_Owner gTeOwner;

class TEEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    gFake = Fake{};
    gTeLog.mOps.clear();
    TE_Install_System(&kTeSystem);
    TE_Install_Frame_Hooks(&kTeFrame);
  }
  void TearDown() override {
    for (cTE *te : mEditors) Disp_Obj(te);
    EXPECT_EQ(CurTE, nullptr);
    TE_Install_System(nullptr);
    TE_Install_Frame_Hooks(nullptr);
  }
  cTE *Make(const std::u16string &aText, EInfo e = EInfo_Default(), TInfo t = TInfo_Default(),
            Rect aDest = Rect{10, 10, 210, 110}) {
    cStr s;
    Set_U(&s, aText);
    cTE *te = TE_Setup(nullptr, t, e, aDest, Rect{0, 0, 1000, 1000}, &gTeOwner, &s, int32_t(aText.size()),
                       int32_t(aText.size()));
    if (te) {
      te->TE_Set_Active(true);
      mEditors.push_back(te);
    }
    return te;
  }
  static std::u16string Text(cTE *te) { return U(te->mRec->mText); }
  std::vector<cTE *> mEditors;
};
}  // namespace

TEST_F(TEEditor, AcceptanceRules) {
  struct Case {
    const char16_t *text;
    int32_t s, e;
    const char16_t *insert;
    int16_t brk, filter, maxLen;
    int16_t want;
  } cases[] = {
      {u"abcd", 4, 4, u"e", 2, 0, 5, TERefuse_None},
      {u"abcde", 5, 5, u"f", 2, 0, 5, TERefuse_Length},       // at the edge
      {u"abcd", 4, 4, u"ef", 2, 0, 5, TERefuse_Length},       // refused whole
      {u"abcde", 1, 3, u"xy", 2, 0, 5, TERefuse_None},        // the selection is replaced
      {u"abcde", 1, 3, u"xyz", 2, 0, 5, TERefuse_Length},
      {u"ab", 2, 2, u"\r", 0, 0, 100, TERefuse_Return},
      {u"ab", 2, 2, u"x\ry", -1, 0, 100, TERefuse_Return},
      {u"ab", 2, 2, u"\r", 1, 0, 100, TERefuse_None},
      {u"ab", 2, 2, u"\r", 2, 0, 100, TERefuse_None},
      {u"12.5", 4, 4, u".", 2, 1, 100, TERefuse_Filter},      // a second point
      {u"12.5", 4, 4, u"3", 2, 1, 100, TERefuse_None},
      {u"12.5", 4, 4, u"\b", 2, 1, 100, TERefuse_None},       // Backspace always passes
      {u"12", 0, 0, u"-", 2, 3, 100, TERefuse_Filter},
      {u"12", 0, 0, u"-", 2, 4, 100, TERefuse_None},          // 4 lets a sign lead
      {u"12", 2, 2, u"x", 2, 5, 100, TERefuse_None},          // dates are not filtered while typing
  };
  for (const Case &c : cases) {
    EInfo e = EInfo_Default();
    e.BrkType = c.brk;
    e.EFilter = c.filter;
    e.EMaxLen = c.maxLen;
    cTE *te = Make(c.text, e);
    ASSERT_NE(te, nullptr);
    te->TE_Set_Sel(c.s, c.e);
    cStr ins;
    Set_U(&ins, c.insert);
    EXPECT_EQ(te->TE_Accept(&ins), c.want) << std::string(c.insert, c.insert + 1) << " into "
                                           << std::string(c.text, c.text + 2) << " brk " << c.brk;
  }
}

TEST_F(TEEditor, TypingAtTheLimitAndRefusals) {
  cTE *te = Make(std::u16string(31999, u'a'));
  ASSERT_NE(te, nullptr);
  EXPECT_TRUE(te->TE_Key_Char(u'b')) << "the 32000th character";
  EXPECT_EQ(gFake.undos, 1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(te->TE_Key_Char(u'c')) << "the 32001st character, try " << i;
    EXPECT_EQ(te->mRefusal, TERefuse_Length);
  }
  EXPECT_EQ(gFake.beeps, 2) << "two beeps, then the alert";
  EXPECT_EQ(gFake.alerts, 1);
  EXPECT_EQ(te->mRefusals, 0);
  EXPECT_EQ(te->TE_Get_Length(), 32000);
  EXPECT_TRUE(te->TE_Key_Delete(8)) << "deleting is never refused";
  EXPECT_EQ(te->TE_Get_Length(), 31999);

  EInfo one = EInfo_Default();
  one.BrkType = 0;
  cTE *line = Make(u"ab", one);
  EXPECT_FALSE(line->TE_Key_Char(13));
  EXPECT_EQ(line->mRefusal, TERefuse_Return);
  cTE *wrap = Make(u"ab");
  EXPECT_TRUE(wrap->TE_Key_Char(13));
  EXPECT_EQ(wrap->TE_Get_Line_Count(), 2);
  EXPECT_TRUE(wrap->mChanged);
  EXPECT_FALSE(wrap->TE_Key_Char(3)) << "a shortcut's control character is not text";
  EXPECT_EQ(Text(wrap), u"ab\r");
}

TEST_F(TEEditor, ClipboardCommands) {
  cTE *te = Make(u"alpha beta");
  te->TE_Set_Sel(6, 10);
  ASSERT_TRUE(te->TE_Copy());
  EXPECT_EQ(gFake.scrap, u"beta");
  te->TE_Set_Sel(3, 3);
  EXPECT_TRUE(te->TE_Copy());
  EXPECT_FALSE(gFake.scrapHasText) << "copying nothing leaves the clipboard empty";

  te->TE_Set_Sel(0, 5);
  gFake.openFails = true;
  EXPECT_FALSE(te->TE_Cut());
  EXPECT_EQ(Text(te), u"alpha beta") << "a cut whose copy failed keeps the text";
  gFake.openFails = false;
  gFake.putFails = true;
  EXPECT_FALSE(te->TE_Cut());
  EXPECT_EQ(Text(te), u"alpha beta");
  gFake.putFails = false;
  EXPECT_TRUE(te->TE_Cut());
  EXPECT_EQ(Text(te), u" beta");
  EXPECT_EQ(gFake.scrap, u"alpha");
  EXPECT_TRUE(te->TE_Paste());
  EXPECT_TRUE(te->TE_Paste());
  EXPECT_EQ(Text(te), u"alphaalpha beta");

  EInfo small = EInfo_Default();
  small.EMaxLen = 12;
  cTE *lim = Make(u"0123456789", small);
  int alerts = gFake.alerts;
  EXPECT_FALSE(lim->TE_Paste()) << "10 + 5 passes 12";
  EXPECT_EQ(Text(lim), u"0123456789") << "refused whole";
  EXPECT_EQ(gFake.alerts, alerts + 1) << "a refused paste alerts at once";
  lim->TE_Set_Sel(0, 5);
  EXPECT_TRUE(lim->TE_Paste()) << "over a selection of five it fits";
  EXPECT_EQ(Text(lim), u"alpha56789");
  gFake.scrapHasText = false;
  EXPECT_FALSE(lim->TE_Paste());
}

TEST_F(TEEditor, CurrentEditorLifetime) {
  cTE *a = Make(u"one");
  EXPECT_EQ(CurTE, a);
  cTE *b = Make(u"two");
  a->TE_Set_Active(false);
  EXPECT_EQ(CurTE, b);
  b->TE_Set_Active(false);
  EXPECT_EQ(CurTE, nullptr);
  b->TE_Set_Active(true);
  EXPECT_EQ(CurTE, b);
  // An editor disposed while current must not be left behind for the idle
  // tick and the keys.
  mEditors.pop_back();
  Disp_Obj(b);
  EXPECT_EQ(CurTE, nullptr);
  CurTE_Blink();
  EXPECT_FALSE(CurTE_Arrow_Key());
  EXPECT_EQ(CurTE_Arrow_Code(), 0);
  cStr s;
  TE_Get_CurTE_Text(&s);
  EXPECT_EQ(s.mLen, 0);
}

TEST_F(TEEditor, LayoutAndHeights) {
  EInfo e = EInfo_Default();
  e.EMargins = Rect{2, 3, 4, 5};
  cTE *te = Make(u"", e);
  EXPECT_EQ(DrawLog::Box(te->mTextArea), "13,14,205,104");
  EXPECT_EQ(te->mRec->mInsets.mLeft, 3 - 2 - 1);
  EXPECT_EQ(te->mRec->mInsets.mBaseline, 14 - 3 - 1);
  EXPECT_EQ(te->mRec->mInsets.mBelow, 16 + 3 - 14);
  EXPECT_EQ(te->TE_Get_Text_Height(), 10 + (16 + 3 + 5 + 1) + 1) << "an empty text counts one line";
  EXPECT_EQ(TE_Text_Block_Height(TInfo_Default(), EInfo_Default(), Rect{0, 0, 7 * 12, 100}, nullptr), 17);
  cStr para;
  Set_U(&para, u"aaa bbb ccc ddd");
  // 84 pixels less 2 x 3 for the borders and insets: "aaa bbb ccc " and "ddd".
  EXPECT_EQ(TE_Text_Block_Height(TInfo_Default(), EInfo_Default(), Rect{0, 0, 7 * 12, 100}, &para), 33);

  TInfo white = TInfo_Default();
  white.TColor = 1;
  cTE *w = Make(u"x", EInfo_Default(), white);
  EXPECT_EQ(w->mTInfo.TColor, 0) << "white text in a window turns black";
  EXPECT_EQ(TE_Brk_Code(7), TEBrk_OneLine);
}

TEST_F(TEEditor, SidewaysScrollKeepsTheCaretInside) {
  EInfo e = EInfo_Default();
  e.BrkType = 0;
  e.EGrowKind = 3;
  cTE *te = Make(u"", e, TInfo_Default(), Rect{0, 0, 100, 20});
  ASSERT_TRUE(te->TE_Is_HScroller());
  for (int i = 0; i < 23; ++i) te->TE_Key_Char(u'x');
  // The 23rd character passed the right edge: the text scrolled so that the
  // caret stands half a width inside the box.
  EXPECT_EQ(te->mHScroll, 161 - 50);
  EXPECT_EQ(te->TE_HScroll_Max(), 111);
  EXPECT_FALSE(te->TE_HScroll(5)) << "already at the largest scroll";
  EXPECT_TRUE(te->TE_Arrow_Key(36, false, false));
  EXPECT_EQ(te->mHScroll, 0) << "Home scrolls back";
  EXPECT_FALSE(te->TE_HScroll(-5));
}

TEST_F(TEEditor, ReplaceAndSelectAll) {
  cTE *te = Make(u"old text");
  cStr n;
  Set_U(&n, u"brand new");
  EXPECT_TRUE(te->TE_Replace_Text(&n, 6, 9));
  EXPECT_EQ(Text(te), u"brand new");
  cStr sel;
  EXPECT_TRUE(te->TE_Get_Sel_Text(&sel));
  EXPECT_EQ(U(sel), u"new");
  te->TE_Select_All();
  int32_t s = 0, e = 0;
  te->TE_Get_Sel(&s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 9);
  int32_t first = 0, last = 0;
  EXPECT_EQ(te->TE_Line_Range(1, &first, &last), 9);
  EXPECT_EQ(te->TE_Line_Width(1), 63);
}

TEST_F(TEEditor, GrowsDownwardsToItsText) {
  EInfo e = EInfo_Default();
  e.EGrowKind = 2;
  cTE *te = Make(u"one", e, TInfo_Default(), Rect{10, 10, 210, 30});
  te->TE_Key_Char(13);
  te->TE_Key_Char(u'x');
  EXPECT_EQ(te->TE_Get_Line_Count(), 2);
  EXPECT_EQ(te->mDest.bottom, 10 + 2 * 16 + 1 + 1) << "the box grew to two lines";
  te->TE_Key_Delete(8);
  te->TE_Key_Delete(8);
  EXPECT_EQ(te->mDest.bottom, 10 + 2 * 16 + 1 + 1) << "it does not shrink back";
}

TEST_F(TEEditor, DraggingPastTheRightEdgeScrollsSideways) {
  EInfo e = EInfo_Default();
  e.BrkType = 0;
  e.EGrowKind = 3;
  cTE *te = Make(std::u16string(60, u'w'), e, TInfo_Default(), Rect{0, 0, 100, 20});
  te->TE_Arrow_Key(36, false, false);
  ASSERT_EQ(te->mHScroll, 0);
  gMouse.mAt = Pt{5, 8};
  gMouse.mPolls = 1;
  te->TE_Click(Pt{5, 8}, 1, false);   // a press at the start
  int32_t s = 0, end = 0;
  te->TE_Get_Sel(&s, &end);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(end, 0);
  // Held 30 pixels right of the box: each poll scrolls by 30 until the end.
  gMouse.mAt = Pt{130, 8};
  gMouse.mPolls = 40;
  te->TE_Click(Pt{5, 8}, 1, true);
  EXPECT_EQ(te->mHScroll, te->TE_HScroll_Max());
  te->TE_Get_Sel(&s, &end);
  EXPECT_EQ(s, 0);
  EXPECT_GT(end, 14) << "the selection followed the scrolled text";
}

TEST_F(TEEditor, ScrollsByLinesAndTellsTheFrame) {
  std::u16string text;
  for (int i = 0; i < 10; ++i) text += u"line\r";
  cTE *te = Make(text, EInfo_Default(), TInfo_Default(), Rect{0, 0, 200, 50});
  const int32_t top = te->mRec->mBlock.top;
  te->TE_Scroll_Lines(3);
  EXPECT_EQ(te->mFirstLine, 4);
  EXPECT_EQ(te->mRec->mBlock.top, top - 3 * 16);
  TEPos hit = te->mRec->TERec_Hit(Pt{10, int16_t(te->mTextArea.top + 2)}, true);
  EXPECT_EQ(te->mRec->TERec_Pos_Line(hit), 4) << "the first line shown is the fourth";
  te->TE_Scroll_Lines(-10);
  EXPECT_EQ(te->mFirstLine, 1);

  const int imes = gFake.imes;
  EXPECT_TRUE(te->TE_Arrow_Key(38, false, false));
  EXPECT_EQ(gFake.moves, 1) << "the utility hears of a selection moved by keys";
  EXPECT_GT(gFake.imes, imes) << "the input-method window follows the caret";
  te->TE_Key_Char(u'a');
  te->TE_Key_Char(u'b');
  EXPECT_EQ(gFake.undos, 2) << "each typed character asks for the typing command; the frame keeps one";
  te->TE_Click(Pt{5, 5}, 1, false);
  EXPECT_EQ(gFake.runsEnded, 1) << "a click ends the typing run";
}

// A one-shot drawing into the caller's port tells the system when it is
// over (the caller's clip comes back); an editor of a window keeps drawing.
TEST_F(TEEditor, OneShotDrawingEnds) {
  cStr text;
  Set_U(&text, u"Block of text");
  TE_Draw_Text(TInfo_Default(), EInfo_Default(), Rect{0, 0, 100, 40}, Rect{0, 0, 100, 40}, &text, false);
  EXPECT_EQ(gFake.drawsEnded, 1);
  EXPECT_FALSE(gTeLog.mOps.empty());
  cTE *te = Make(u"owned");
  te->TE_Redraw(true);
  EXPECT_EQ(gFake.drawsEnded, 1);
}
