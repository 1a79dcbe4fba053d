// The base choice list over an editor of no window: items, entering an
// item, the button square, the base show's trace and its ownership by the
// editor.
#include "choiclst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "te_testkit.h"

namespace {

cStrList *Choiclst_Items(std::initializer_list<const char16_t *> aTexts) {
  cStrList *l = StrList_New();
  for (const char16_t *t : aTexts) {
    std::u16string s(t);
    StrList_Insert_Str(l, l->mCount + 1, reinterpret_cast<const UniChar *>(s.data()), int32_t(s.size()));
  }
  return l;
}

cTE *Field(const std::u16string &aText, int16_t aMaxLen = 100) {
  cStr t;
  Set_U(&t, aText);
  EInfo e = EInfo_Default();
  e.EMaxLen = aMaxLen;
  return TE_Setup(nullptr, TInfo_Default(), e, Rect{10, 20, 210, 40}, Rect{10, 20, 210, 40}, nullptr, &t, 0, 0);
}

std::vector<cTE *> gChangedCalls;
void Record_Changed(cTE *aEditor) { gChangedCalls.push_back(aEditor); }

std::vector<std::string> gTrace;
void Record_Trace(const char *aLine) { gTrace.emplace_back(aLine); }

// A list that counts its button presses.
class cButtonList : public cChoicLst {
 public:
  int mPressed = 0;
  void ChoicLst_Button_Action() override { ++mPressed; }
};

// A list that counts its closes.
class cClosingList : public cChoicLst {
 public:
  int mClosed = 0;
  const void *mOwn = nullptr;     // the window the list shows in
  const void *mField = nullptr;   // the field's window
  void ChoicLst_Close() override { ++mClosed; }
  bool ChoicLst_Claims_Window(const void *aWnd) override { return mOwn && aWnd == mOwn; }
  bool ChoicLst_Is_Field_Window(const void *aWnd) override { return mField && aWnd == mField; }
};

}  // namespace

TEST(ChoicLst, ItemsAreACopyAndEnterAtTheSelection) {
  cTE *te = Field(u"Wall 3");
  ASSERT_NE(te, nullptr);
  cChoicLst *l = ChoicLst_New(new cChoicLst, te);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(te->mChoicLst, l) << "the editor owns its list";
  EXPECT_FALSE(l->ChoicLst_Has_List());
  EXPECT_EQ(l->ChoicLst_Count(), 0);

  cStrList *given = Choiclst_Items({u"Slab", u"", u"Column"});
  l->ChoicLst_Set_Items(given);
  Disp_Obj(given);   // the list kept its own copy
  ASSERT_EQ(l->ChoicLst_Count(), 3);
  cStr s;
  const struct {
    int32_t n;
    bool has;
    const char16_t *text;
  } items[] = {{1, true, u"Slab"}, {2, false, u""}, {3, true, u"Column"}, {0, false, u""}, {4, false, u""}};
  for (const auto &c : items) {
    Set_U(&s, u"stale");
    EXPECT_EQ(l->ChoicLst_Get_Item(c.n, &s), c.has) << c.n;
    EXPECT_EQ(U(s), c.text) << c.n;
  }
  Set_U(&s, u"co");
  EXPECT_EQ(l->ChoicLst_Find_Prefix(&s, 1), 3);

  ChoicLst_Install_Changed(Record_Changed);
  gChangedCalls.clear();
  te->TE_Set_Sel(0, 4);   // "Wall"
  EXPECT_TRUE(l->ChoicLst_Enter_Item(3));
  EXPECT_EQ(U(te->mRec->mText), u"Column 3") << "the item replaces the selection";
  EXPECT_FALSE(l->ChoicLst_Enter_Item(2)) << "an empty item is not entered";
  EXPECT_FALSE(l->ChoicLst_Enter_Item(9));
  EXPECT_EQ(U(te->mRec->mText), u"Column 3");
  ASSERT_EQ(gChangedCalls.size(), 1u);
  EXPECT_EQ(gChangedCalls[0], te);
  ChoicLst_Install_Changed(nullptr);
  Disp_Obj(te);   // disposes the list with it (ASan checks)
}

TEST(ChoicLst, AnItemTheFieldRefusesChangesNothing) {
  cTE *te = Field(u"ab", 4);
  cChoicLst *l = ChoicLst_New(new cChoicLst, te);
  cStrList *given = Choiclst_Items({u"Beam B12"});
  l->ChoicLst_Set_Items(given);
  Disp_Obj(given);
  ChoicLst_Install_Changed(Record_Changed);
  gChangedCalls.clear();
  te->TE_Set_Sel(2, 2);
  EXPECT_FALSE(l->ChoicLst_Enter_Item(1));
  EXPECT_EQ(U(te->mRec->mText), u"ab");
  EXPECT_TRUE(gChangedCalls.empty());
  ChoicLst_Install_Changed(nullptr);
  Disp_Obj(te);
}

TEST(ChoicLst, ButtonSquareOnlyWhenSetAndAttached) {
  cTE *te = Field(u"");
  cButtonList *l = static_cast<cButtonList *>(ChoicLst_New(new cButtonList, te));
  Rect r{1, 1, 1, 1};
  EXPECT_FALSE(l->ChoicLst_Get_Button_Rect(&r)) << "no caller sets the button";
  EXPECT_TRUE(r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0);
  EXPECT_FALSE(l->ChoicLst_Click(Pt{200, 25}));

  l->mHasButton = 1;
  const int16_t clipRight = te->mClip.right;
  l->ChoicLst_Sync_Editor();
  ASSERT_TRUE(l->ChoicLst_Get_Button_Rect(&r));
  EXPECT_EQ(r.left, 190);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right, 210);
  EXPECT_EQ(r.bottom, 40);
  EXPECT_EQ(te->mClip.right, 190) << "the text stops at the button (was " << clipRight << ")";
  const struct {
    Pt p;
    bool hit;
  } clicks[] = {{{190, 20}, true}, {{209, 39}, true}, {{189, 25}, false}, {{210, 25}, false}, {{200, 40}, false}};
  for (const auto &c : clicks) {
    const int before = l->mPressed;
    EXPECT_EQ(l->ChoicLst_Click(c.p), c.hit) << c.p.x << "," << c.p.y;
    EXPECT_EQ(l->mPressed - before, c.hit ? 1 : 0);
  }
  Disp_Obj(te);
}

TEST(ChoicLst, BaseShowTracesItsItemsAndSwallowsKeysOnlyWhileShowing) {
  cTE *te = Field(u"");
  cChoicLst *l = ChoicLst_New(new cChoicLst, te);
  cStrList *given = Choiclst_Items({u"Slab", std::u16string(300, u'x').c_str()});
  l->ChoicLst_Set_Items(given);
  Disp_Obj(given);
  const uint8_t mode = wBugMode;
  wBugMode = 1;
  BugMon_Set_Sink(Record_Trace);
  gTrace.clear();
  EXPECT_FALSE(l->ChoicLst_Show());
  BugMon_Set_Sink(nullptr);
  wBugMode = mode;
  ASSERT_EQ(gTrace.size(), 3u);
  EXPECT_NE(gTrace[0].find("cChoicLst :: ChoicLst_Show()"), std::string::npos);
  EXPECT_NE(gTrace[1].find("Slab"), std::string::npos);
  EXPECT_NE(gTrace[2].find(std::string(255, 'x')), std::string::npos);
  EXPECT_EQ(gTrace[2].find(std::string(256, 'x')), std::string::npos) << "an item is cut at 255 characters";
  EXPECT_FALSE(l->mShowing);

  EXPECT_FALSE(l->ChoicLst_Do_Char('a'));
  l->mShowing = 1;
  EXPECT_TRUE(l->ChoicLst_Do_Char('a'));
  EXPECT_EQ(l->ChoicLst_Key_Command(40, true), ChoicCmd_None) << "the base list has no commands";
  l->mShowing = 0;
  Disp_Obj(te);
}

TEST(ChoicLst, CloseCurrentClosesOnlyTheCurrentEditorsList) {
  cTE *a = Field(u"");
  cTE *b = Field(u"");
  cTE *bare = Field(u"");
  cClosingList *la = static_cast<cClosingList *>(ChoicLst_New(new cClosingList, a));
  cClosingList *lb = static_cast<cClosingList *>(ChoicLst_New(new cClosingList, b));
  cTE *const saved = CurTE;
  CurTE = b;
  ChoicLst_Close_Current();
  EXPECT_EQ(la->mClosed, 0);
  EXPECT_EQ(lb->mClosed, 1);
  for (cTE *cur : {bare, static_cast<cTE *>(nullptr)}) {
    CurTE = cur;
    ChoicLst_Close_Current();   // an editor without a list, or none: nothing to close
  }
  EXPECT_EQ(la->mClosed + lb->mClosed, 1);
  CurTE = saved;
  Disp_Obj(a);
  Disp_Obj(b);
  Disp_Obj(bare);
}

TEST(ChoicLst, APressElsewhereClosesTheShowingList) {
  cTE *te = Field(u"");
  cClosingList *l = static_cast<cClosingList *>(ChoicLst_New(new cClosingList, te));
  int own = 0, field = 0, other = 0;
  l->mOwn = &own;
  l->mField = &field;
  cTE *const saved = CurTE;
  CurTE = te;
  struct Case {
    const void *wnd;
    uint8_t showing;
    int closes;
  };
  const Case cases[] = {
      {&other, 1, 1},    // another window
      {nullptr, 1, 1},   // a window the list knows nothing of
      {&own, 1, 0},      // the list's own window takes its clicks
      {&field, 1, 0},    // the field weighs its own presses
      {&other, 0, 0},    // nothing shows
  };
  for (const Case &c : cases) {
    l->mClosed = 0;
    l->mShowing = c.showing;
    TE_Close_CurTE_ChoicLst(c.wnd);
    EXPECT_EQ(l->mClosed, c.closes) << "showing " << int(c.showing);
  }
  l->mShowing = 0;
  CurTE = nullptr;
  TE_Close_CurTE_ChoicLst(&other);   // no current editor: nothing to close
  CurTE = saved;
  Disp_Obj(te);
}

namespace {
bool gLeftPress = false;
bool Press_Msg(Pt *aAt) {
  *aAt = Pt{0, 0};
  return gLeftPress;
}
int16_t One_Click() { return 1; }
bool Never() { return false; }
Pt Origin() { return Pt{0, 0}; }
uint32_t Zero() { return 0; }
void No_Wait() {}
const ChoicPressSource kPressOnly{Press_Msg, One_Click, Never, Origin, Zero, No_Wait, nullptr};

// A list whose press is long or short as the case says.
class cPressList : public cChoicLst {
 public:
  bool mLong = false;
  int mAsked = 0;
  bool ChoicLst_Is_Long_Press() override {
    ++mAsked;
    return mLong;
  }
};
}  // namespace

TEST(ChoicLst, OpeningRulesOfWindowAndMenuLists) {
  const struct {
    bool menu, press, longPress, first, mayShow;
    bool want, firstAfter, selectedWhole, asked;
  } cases[] = {
      // Window lists: a press must be long, with or without the first show.
      {false, true, false, true, true, false, true, false, true},
      {false, true, true, true, true, true, false, true, true},
      {false, true, false, false, true, false, false, false, true},
      {false, true, true, false, true, true, false, false, true},
      // Keys and the menu: the first show needs the may-show flag.
      {false, false, false, true, true, true, false, true, false},
      {false, false, false, true, false, false, true, false, false},
      {false, false, false, false, false, true, false, false, false},
      // Menu lists: only a long press; the first press spends the flag.
      {true, false, true, true, true, false, true, false, false},
      {true, true, false, true, true, false, false, false, true},
      {true, true, true, true, true, true, false, true, true},
      {true, true, true, false, true, true, false, false, true},
      {true, true, false, false, true, false, false, false, true},
  };
  ChoicLst_Install_Press(&kPressOnly);
  for (const auto &c : cases) {
    cTE *te = Field(u"Level 2");
    cPressList *l = static_cast<cPressList *>(ChoicLst_New(new cPressList, te));
    cStrList *given = Choiclst_Items({u"Level 1"});
    l->ChoicLst_Set_Items(given);
    Disp_Obj(given);
    te->TE_Set_Sel(3, 3);
    gLeftPress = c.press;
    l->mLong = c.longPress;
    l->mFirstShow = c.first;
    l->mMayShowUnclicked = c.mayShow;
    const bool got = c.menu ? l->ChoicLst_Menu_May_Open() : l->ChoicLst_May_Open();
    std::string what = std::string(c.menu ? "menu" : "window") + " press=" + std::to_string(c.press) +
                       " long=" + std::to_string(c.longPress) + " first=" + std::to_string(c.first) +
                       " may=" + std::to_string(c.mayShow);
    EXPECT_EQ(got, c.want) << what;
    EXPECT_EQ(l->mFirstShow != 0, c.firstAfter) << what;
    EXPECT_EQ(l->mAsked > 0, c.asked) << what;
    int32_t s, e;
    te->TE_Get_Sel(&s, &e);
    EXPECT_EQ(s == 0 && e == 7, c.selectedWhole) << what << " sel " << s << "-" << e;
    Disp_Obj(te);
  }
  // A menu list without items never opens, however long the press.
  cTE *te = Field(u"");
  cPressList *l = static_cast<cPressList *>(ChoicLst_New(new cPressList, te));
  gLeftPress = l->mLong = true;
  EXPECT_FALSE(l->ChoicLst_Menu_May_Open());
  EXPECT_EQ(l->mAsked, 0);
  Disp_Obj(te);
  ChoicLst_Install_Press(nullptr);
  EXPECT_FALSE(ChoicLst_Is_Left_Press()) << "without a mouse no message is a press";
}

namespace {
// A list that opens and closes without a window.
class cToggleList : public cChoicLst {
 public:
  int mShown = 0, mClosed = 0;
  bool ChoicLst_Show() override {
    ++mShown;
    mShowing = 1;
    return true;
  }
  void ChoicLst_Close() override {
    ++mClosed;
    mShowing = 0;
  }
};
}  // namespace

TEST(ChoicLst, PresetsCommandTogglesTheCurrentEditorsList) {
  cTE *te = Field(u"");
  cTE *bare = Field(u"");
  cToggleList *l = static_cast<cToggleList *>(ChoicLst_New(new cToggleList, te));
  cTE *const saved = CurTE;
  CurTE = nullptr;
  EXPECT_FALSE(ChoicLst_Menu_Toggle()) << "no current editor";
  CurTE = bare;
  EXPECT_FALSE(ChoicLst_Menu_Toggle()) << "an editor without a list";
  CurTE = te;
  ASSERT_TRUE(ChoicLst_Menu_Toggle());
  EXPECT_EQ(l->mShown, 1);
  EXPECT_EQ(l->mFirstShow, 0) << "the command counts as a show from the keyboard";
  ASSERT_TRUE(ChoicLst_Menu_Toggle());
  EXPECT_EQ(l->mClosed, 1);
  EXPECT_EQ(l->mShown, 1);
  EXPECT_FALSE(l->mShowing);
  CurTE = saved;
  Disp_Obj(te);
  Disp_Obj(bare);
}

// An editor reached from the keyboard shows its list at once, but only a
// list with items, and only once while it shows.
TEST(ChoicLst, ShownOnArrivalOnlyWithItems) {
  cTE *te = Field(u"");
  cTE *bare = Field(u"");
  cToggleList *l = static_cast<cToggleList *>(ChoicLst_New(new cToggleList, te));
  EXPECT_FALSE(TE_Show_ChoicLst(nullptr));
  EXPECT_FALSE(TE_Show_ChoicLst(bare)) << "an editor without a list";
  EXPECT_FALSE(TE_Show_ChoicLst(te)) << "a list without items";
  EXPECT_EQ(l->mShown, 0);
  cStrList *given = Choiclst_Items({u"Open", u"Closed"});
  l->ChoicLst_Set_Items(given);
  Disp_Obj(given);
  EXPECT_TRUE(TE_Show_ChoicLst(te));
  EXPECT_TRUE(TE_Show_ChoicLst(te)) << "already showing";
  EXPECT_EQ(l->mShown, 1);
  EXPECT_EQ(l->mFirstShow, 0);
  Disp_Obj(te);
  Disp_Obj(bare);
}
