// The text record with a fixed-width measurer (7 pixels a character):
// line breaking, geometry, hit testing, selection moves, edits and drags.
#include "terec.h"

#include <gtest/gtest.h>

#include "swap.h"
#include "te_testkit.h"

namespace {
TEFixedMeasure gM;

struct RecPtr {
  TERec *r;
  explicit RecPtr(TERec *aRec) : r(aRec) {}
  ~RecPtr() { Disp_Obj(r); }
  TERec *operator->() { return r; }
};

std::u16string Line_Text(TERec *r, int32_t n) {
  std::u16string s;
  for (int32_t i = r->TERec_Line_Start(n); i < r->TERec_Line_Next(n); ++i) s += char16_t(r->TERec_Char(i));
  return s;
}
}  // namespace

TEST(TERecBreak, Cases) {
  struct Case {
    const char16_t *text;
    int32_t chars;   // width of the line in characters
    int16_t brk;
    std::vector<int32_t> starts;
  } cases[] = {
      {u"", 5, TEBrk_Wrap, {1, 1}},
      {u"aaa bbb ccc", 8, TEBrk_Wrap, {1, 9, 12}},           // the blank stays on the first line
      {u"aaa     bbb", 4, TEBrk_Wrap, {1, 9, 12}},           // blanks that do not fit hang
      {u"aaaa bbb", 8, TEBrk_Wrap, {1, 9}},                  // a word ending right at the edge stays
      {u"abcdefghij", 4, TEBrk_Wrap, {1, 4, 7, 11}},         // a word wider than the line, split
      {u"ab cdefghijkl", 5, TEBrk_Wrap, {1, 4, 8, 12, 14}},  // ... also after a first word
      {u"ab\rcd", 20, TEBrk_Wrap, {1, 4, 6}},
      {u"ab\r", 20, TEBrk_Wrap, {1, 4, 4}},                  // an empty last line
      {u"\r\r", 20, TEBrk_Wrap, {1, 2, 3, 3}},
      {u"aaa bbb ccc", 3, TEBrk_CR, {1, 12}},                // never wraps
      {u"ab\rcd", 1, TEBrk_OneLine, {1, 6}},                 // carriage returns inside one line
      {u"x", 0, TEBrk_Wrap, {1, 2}},
  };
  for (const Case &c : cases) {
    RecPtr r(Make_Rec(c.text, c.chars * gM.mAdvance, c.brk, &gM));
    EXPECT_EQ(Starts(r.r), c.starts) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
  RecPtr r(Make_Rec(u"ab\r", 100, TEBrk_Wrap, &gM));
  EXPECT_TRUE(r->mLastEmpty);
  EXPECT_TRUE(TEPos_Equal(r->TERec_Clamp(TEPos{99, 0}), TEPos{4, -1}));
}

// Over a paragraph at every width: the lines cover the text in order, no
// line's text is wider than the width unless it is one character, a word
// is split only when it alone is too wide, and each line took every word
// that fitted.
TEST(TERecBreak, EveryWidthOverAParagraph) {
  const std::u16string text =
      u"Project logs keep dates, durations and links.  A submittal waits for its approval\r"
      u"before the next phase starts; extraordinarilylongwordsbreakacrosslines and  then short ones.\r\r"
      u"End";
  for (int32_t w = 1; w <= int32_t(text.size()) * 7 + 7; ++w) {
    RecPtr r(Make_Rec(text, w, TEBrk_Wrap, &gM));
    std::u16string joined;
    for (int32_t n = 1; n <= r->mNumLines; ++n) {
      ASSERT_LE(r->TERec_Line_Start(n), r->TERec_Line_Next(n)) << "width " << w;
      std::u16string line = Line_Text(r.r, n);
      joined += line;
      size_t end = line.find_last_not_of(u" \r");
      std::u16string body = end == std::u16string::npos ? u"" : line.substr(0, end + 1);
      if (body.size() > 1) {
        EXPECT_LE(int32_t(body.size()) * 7, w) << "width " << w << " line " << n;
      }
      int32_t next = r->TERec_Line_Next(n);
      if (n == r->mNumLines || line.empty() || line.back() == u'\r') continue;
      char16_t last = line.back(), first = text[size_t(next - 1)];
      bool splitWord = last != u' ' && first != u' ' && first != u'\r';
      if (splitWord) {
        // Only a word wider than the line is split, and then one more
        // character would not have fitted.
        size_t ws = text.find_last_of(u" \r", size_t(next - 2));
        ws = ws == std::u16string::npos ? 0 : ws + 1;
        size_t we = text.find_first_of(u" \r", size_t(next - 1));
        we = we == std::u16string::npos ? text.size() : we;
        EXPECT_GT(int32_t(we - ws) * 7, w) << "width " << w << " line " << n << ": split a word that fitted";
        EXPECT_GE(int32_t(line.size() + 1) * 7, w) << "width " << w << " line " << n;
      } else {
        // Greedy: the next word would not have fitted on this line.
        size_t we = text.find_first_of(u" \r", size_t(next - 1));
        we = we == std::u16string::npos ? text.size() : we;
        int32_t with = int32_t(we - size_t(r->TERec_Line_Start(n) - 1)) * 7;
        EXPECT_GE(with, w) << "width " << w << " line " << n << " could have taken the next word";
      }
    }
    ASSERT_EQ(joined, text) << "width " << w;
  }
}

TEST(TERecBreak, TableGrowsPastAThousandLines) {
  std::u16string text;
  for (int i = 0; i < 2500; ++i) text += u"line\r";
  RecPtr r(Make_Rec(text, 200, TEBrk_Wrap, &gM));
  EXPECT_EQ(r->mNumLines, 2501);
  EXPECT_EQ(r->TERec_Line_Start(2500), 2499 * 5 + 1);
  EXPECT_EQ(r->TERec_Line_Of(int32_t(text.size())), 2500);
  EXPECT_EQ(r->mBlock.bottom - r->mBlock.top, 12 + 2500 * 16 + 4 + 1) << "32-bit block, no wrap-around";
  EXPECT_EQ(r->mStartsRoom, 2502) << "shrunk to the lines after breaking";
  // Past 32,767 characters: positions and selections keep counting.
  std::u16string big(40000, u'x');
  big[35000] = u' ';
  RecPtr b(Make_Rec(big, 7 * 100, TEBrk_Wrap, &gM));
  b->TERec_Set_Sel(TESel_Caret, TEPos{39990, 0}, TEPos{39990, 0});
  int32_t s = 0, e = 0;
  b->TERec_Get_Sel(&s, &e);
  EXPECT_EQ(s, 39990);
  EXPECT_EQ(b->mNumLines, 353 + 1 + 51) << "99 characters a line, the long words split";
  int32_t n = b->TERec_Line_Of(39990);
  EXPECT_LE(b->TERec_Line_Start(n), 39990);
  EXPECT_GT(b->TERec_Line_Next(n), 39990);
}

TEST(TERecGeometry, LinesAndCaret) {
  RecPtr r(Make_Rec(u"abc def\rxy", 100, TEBrk_Wrap, &gM));
  EXPECT_EQ(r->TERec_Baseline(2), 12 + 16);
  Rect l1 = r->TERec_Line_Rect(1), l2 = r->TERec_Line_Rect(2);
  EXPECT_EQ(l1.top, 0);
  EXPECT_EQ(l1.bottom, 16);
  EXPECT_EQ(l2.top, 16);
  EXPECT_EQ(l2.bottom, r->mBlock.bottom);
  r->TERec_Set_Sel(TESel_Caret, TEPos{2, 0}, TEPos{2, 0});
  Rect c = r->TERec_Get_Sel_Rect();
  EXPECT_EQ(c.left, 13);
  EXPECT_EQ(c.right, 14);
  EXPECT_EQ(c.bottom, 16);
  // A range over three lines: the first from its x, the last to its x, the middle whole.
  RecPtr m(Make_Rec(u"aaaa\rbbbb\rcccc", 100, TEBrk_Wrap, &gM));
  m->TERec_Set_Sel(TESel_Range, TEPos{2, -1}, TEPos{12, 0});
  ASSERT_EQ(m->mNumHilite, 3);
  EXPECT_EQ(DrawLog::Box(m->mHilite[0]), "7,0,100,16");
  EXPECT_EQ(DrawLog::Box(m->mHilite[1]), "0,32,14,49");
  EXPECT_EQ(DrawLog::Box(m->mHilite[2]), "0,16,100,32");
  // Centred lines are placed without their carriage return.
  RecPtr ctr(Make_Rec(u"ab\rabcd", 100, TEBrk_Wrap, &gM, 0));
  EXPECT_EQ(ctr->TERec_Line_X(1), Div_Round(99 - 14, 2));
  EXPECT_EQ(ctr->TERec_Line_X(2), Div_Round(99 - 28, 2));
}

TEST(TERecGeometry, HitTesting) {
  RecPtr r(Make_Rec(u"abc\rde\r", 100, TEBrk_Wrap, &gM));
  struct Case {
    int16_t x, y;
    bool fix;
    TEPos want;
  } cases[] = {
      {0, 5, true, {1, -1}},   {3, 5, true, {1, -1}},  {4, 5, true, {1, 0}},   // halves of "a"
      {10, 5, true, {2, -1}},  {19, 5, true, {3, 0}},  {90, 5, true, {4, -1}}, // past the end: before the CR
      {90, 5, false, {4, 0}},  {-20, 5, true, {1, -1}},
      {3, 16, true, {1, -1}},  {3, 17, true, {5, -1}}, {11, 30, true, {6, 0}},  // line 2 starts below its first descent
      {5, 60, true, {8, -1}},  {5, -100, true, {1, 0}},                        // the empty last line; above the block
  };
  for (const Case &c : cases) {
    TEPos p = r->TERec_Hit(Pt{c.x, c.y}, c.fix);
    EXPECT_TRUE(TEPos_Equal(p, c.want)) << c.x << "," << c.y << " gave " << p.mIndex << "," << p.mSide;
  }
}

TEST(TERecSelection, ArrowMoves) {
  // Lines: "one two " / "three" CR / "four"
  const std::u16string text = u"one two three\rfour";
  struct Case {
    int32_t s, e;   // gaps
    int16_t key;
    bool shift, ctrl;
    int32_t ws, we;
  } cases[] = {
      {2, 5, 37, false, false, 2, 2},     // Left collapses a range to its start
      {2, 5, 39, false, false, 5, 5},     // Right to its end
      {2, 5, 37, true, false, 1, 5},      // Shift-Left extends it
      {2, 5, 39, true, false, 2, 6},
      {3, 3, 37, false, false, 2, 2},
      {0, 0, 37, false, false, 0, 0},     // nothing before the start
      {18, 18, 39, false, false, 18, 18}, // nothing after the end
      {0, 0, 39, false, true, 3, 3},      // Ctrl-Right: the end of the word
      {3, 3, 39, false, true, 4, 4},      // ... a blank run counts as a word
      {5, 5, 37, false, true, 4, 4},      // Ctrl-Left: the start of the word
      {10, 10, 38, false, false, 2, 2},   // Up keeps the column: "th|ree" -> "on|e"
      {2, 2, 40, false, false, 10, 10},
      {12, 12, 40, false, false, 18, 18}, // Down clipped to the shorter line
      {2, 2, 38, false, false, 2, 2},     // Up on the first line does nothing
      {16, 16, 40, false, false, 16, 16}, // Down on the last
      {10, 10, 36, false, false, 8, 8},   // Home
      {9, 9, 35, false, false, 13, 13},   // End stops before the carriage return
      {1, 1, 40, true, false, 1, 9},      // Shift-Down extends
  };
  for (const Case &c : cases) {
    RecPtr r(Make_Rec(text, 8 * 7, TEBrk_Wrap, &gM));
    ASSERT_EQ(Starts(r.r), (std::vector<int32_t>{1, 9, 15, 19}));
    r->TERec_Set_Sel(TESel_Range, TEPos{c.s + 1, -1}, TEPos{c.e + 1, -1});
    int16_t code = r->TERec_Move_Code(c.key, true);
    if (code) r->TERec_Move(code, c.shift, c.ctrl);
    int32_t s = 0, e = 0;
    r->TERec_Get_Sel(&s, &e);
    EXPECT_EQ(s, c.ws) << "from " << c.s << "," << c.e << " key " << c.key;
    EXPECT_EQ(e, c.we) << "from " << c.s << "," << c.e << " key " << c.key;
  }
  RecPtr one(Make_Rec(text, 8 * 7, TEBrk_OneLine, &gM));
  one->TERec_Set_Sel(TESel_Caret, TEPos{3, -1}, TEPos{3, -1});
  EXPECT_EQ(one->TERec_Move_Code(38, false), 0) << "no Up in a one-line text";
  EXPECT_EQ(one->TERec_Move_Code(65, false), 0);
}

TEST(TERecSelection, WordsAndLinesByClicks) {
  RecPtr r(Make_Rec(u"ab_1  x.y\rnext", 100, TEBrk_Wrap, &gM));
  struct Case {
    int32_t index;
    int16_t clicks;
    int32_t ws, we;
  } cases[] = {
      {2, 2, 0, 4},     // letters, digits and "_" make one word
      {5, 2, 4, 6},     // a blank run is selected whole
      {8, 2, 7, 8},     // punctuation alone
      {12, 2, 10, 14},
      {2, 3, 0, 10},    // a triple click takes the line, its carriage return too
      {12, 3, 10, 14},
      {3, 1, 2, 2},
  };
  for (const Case &c : cases) {
    TEPos s, e;
    r->TERec_Click_Range(TEPos{c.index, -1}, c.clicks, &s, &e);
    EXPECT_EQ(TEPos_Gap(s), c.ws) << c.index << " x" << c.clicks;
    EXPECT_EQ(TEPos_Gap(e), c.we) << c.index << " x" << c.clicks;
  }
}

TEST(TERecEdit, InsertDeleteAndRedraw) {
  DrawLog log;
  RecPtr r(Make_Rec(u"abc\rdef", 100, TEBrk_Wrap, &gM));
  r->mDraw = &log;
  r->TERec_Set_Sel(TESel_Caret, TEPos{2, 0}, TEPos{2, 0});
  r->TERec_Toggle_Sel();
  log.mOps.clear();
  r->TERec_Type_Char(u'X');
  EXPECT_EQ(U(r->mText), u"abXc\rdef");
  int32_t s = 0, e = 0;
  r->TERec_Get_Sel(&s, &e);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(log.Count("erase"), 1) << "one line erased when the breaks did not move";
  EXPECT_EQ(log.Count("text"), 1);
  EXPECT_EQ(log.mOps.back().rfind("invert", 0), 0u) << "the caret shown again last";
  // A carriage return: the caret goes to the start of the new line, and
  // every line from the edited one down is drawn.
  log.mOps.clear();
  cStr cr;
  Set_U(&cr, u"\r");
  r->TERec_Insert(&cr);
  EXPECT_EQ(U(r->mText), u"abX\rc\rdef");
  EXPECT_EQ(r->mNumLines, 3);
  EXPECT_TRUE(TEPos_Equal(r->mSelStart, TEPos{5, -1}));
  EXPECT_EQ(log.Count("text"), 3);
  // Backspace joins the lines again; Delete at the end does nothing.
  r->TERec_Delete_Key(8);
  EXPECT_EQ(U(r->mText), u"abXc\rdef");
  r->TERec_Set_Sel(TESel_Caret, TEPos{99, 0}, TEPos{99, 0});
  r->TERec_Delete_Key(46);
  EXPECT_EQ(U(r->mText), u"abXc\rdef");
  // A range is replaced by what is typed.
  r->TERec_Set_Sel(TESel_Range, TEPos{1, -1}, TEPos{3, 0});
  r->TERec_Type_Char(u'Z');
  EXPECT_EQ(U(r->mText), u"Zc\rdef");
  r->TERec_Set_Sel(TESel_Range, TEPos{2, -1}, TEPos{4, 0});
  r->TERec_Delete_Key(46);
  EXPECT_EQ(U(r->mText), u"Zef");
  EXPECT_EQ(r->mNumLines, 1);
  r->TERec_Set_Sel(TESel_Range, TEPos{1, -1}, TEPos{4, 0});
  r->TERec_Clear_Range();
  EXPECT_EQ(U(r->mText), u"");
  EXPECT_TRUE(TEPos_Equal(r->mSelStart, TEPos{1, -1}));
}

namespace {
// A drag along scripted points, then the button goes up.
struct ScriptMouse : TEMouse {
  std::vector<Pt> mPts;
  size_t mAt = 0;
  bool TEMouse_Down() override { return mAt < mPts.size(); }
  Pt TEMouse_Pos() override { return mPts[mAt]; }
  void TEMouse_Idle() override { ++mAt; }
};
}  // namespace

TEST(TERecEdit, DragSelects) {
  RecPtr r(Make_Rec(u"alpha beta gamma", 200, TEBrk_Wrap, &gM));
  r->TERec_Set_Sel(TESel_Caret, TEPos{1, -1}, TEPos{1, -1});
  ScriptMouse m;
  m.mPts = {Pt{1, 5}, Pt{30, 5}, Pt{50, 5}};
  r->TERec_Track(Pt{1, 5}, 1, false, &m);
  int32_t s = 0, e = 0;
  r->TERec_Get_Sel(&s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 7);
  EXPECT_TRUE(r->mSelVisible);
  // Words by a double click dragged into the next word; then Shift-click extends.
  ScriptMouse w;
  w.mPts = {Pt{10, 5}, Pt{45, 5}};
  r->TERec_Track(Pt{10, 5}, 2, false, &w);
  r->TERec_Get_Sel(&s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 10);
  ScriptMouse x;
  x.mPts = {Pt{100, 5}};
  r->TERec_Track(Pt{100, 5}, 1, true, &x);
  r->TERec_Get_Sel(&s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 14);
}

TEST(TERecEdit, CaretBlinksEvery300ms) {
  DrawLog log;
  RecPtr r(Make_Rec(u"abc", 100, TEBrk_Wrap, &gM));
  r->mDraw = &log;
  r->TERec_Set_Sel(TESel_Caret, TEPos{2, -1}, TEPos{2, -1});
  const uint32_t t0 = r->mBlinkTime;
  r->TERec_Blink(t0 + 1000);
  EXPECT_TRUE(log.mOps.empty()) << "a hidden selection does not blink";
  r->TERec_Toggle_Sel();
  r->TERec_Blink(t0 + 299);
  EXPECT_EQ(log.Count("invert"), 1);
  r->TERec_Blink(t0 + 300);
  EXPECT_EQ(log.Count("invert"), 2);
  EXPECT_FALSE(r->mCaretShown);
  r->TERec_Toggle_Sel();   // hidden in its dark phase: nothing to invert
  EXPECT_EQ(log.Count("invert"), 2);
  r->TERec_Set_Sel(TESel_Range, TEPos{1, -1}, TEPos{3, 0});
  r->TERec_Toggle_Sel();
  r->TERec_Blink(t0 + 5000);
  EXPECT_EQ(log.Count("invert"), 3) << "a range is shown, never blinked";
}
