// The prefix search of choice lists and the auto-completion of a field.
#include "choicmatch.h"

#include <gtest/gtest.h>

#include "te_testkit.h"

namespace {

cStrList *Choicmatch_Items(std::initializer_list<const char16_t *> aTexts) {
  cStrList *l = StrList_New();
  for (const char16_t *t : aTexts) {
    std::u16string s(t);
    StrList_Insert_Str(l, l->mCount + 1, reinterpret_cast<const UniChar *>(s.data()), int32_t(s.size()));
  }
  return l;
}

}  // namespace

TEST(ChoicMatch, PrefixSearchWrapsOnceIgnoringCase) {
  cStrList *l = Choicmatch_Items({u"Concrete", u"Steel", u"concrete block", u"Timber", u"Stone"});
  ASSERT_EQ(l->mCount, 5);
  const struct {
    const char16_t *text;
    int32_t start, want;
  } cases[] = {
      {u"con", 1, 1},  {u"con", 2, 3},  {u"CON", 4, 1},   // wraps from the last item
      {u"st", 3, 5},   {u"st", 6, 2},                      // a start out of range begins at 1
      {u"zinc", 1, 0}, {u"Concrete blocks", 1, 0}, {u"", 2, 2},
  };
  for (const auto &c : cases) {
    cStr t;
    Set_U(&t, c.text);
    EXPECT_EQ(ChoicLst_Find_Prefix(l, &t, c.start), c.want) << int(c.start);
  }
  cStr t;
  Set_U(&t, u"x");
  EXPECT_EQ(ChoicLst_Find_Prefix(nullptr, &t, 1), 0);
  Disp_Obj(l);
}

TEST(ChoicMatch, TypingCompletesAndSelectsTheTail) {
  cStrList *l = Choicmatch_Items({u"Formwork", u"Rebar"});
  cStr empty;
  cTE *te = TE_Setup(nullptr, TInfo_Default(), EInfo_Default(), Rect{0, 0, 300, 20}, Rect{0, 0, 300, 20}, nullptr,
                     &empty, 0, 0);
  ASSERT_NE(te, nullptr);
  te->TE_Set_Sel(0, 0);
  for (char16_t c : {u'f', u'O', u'r'}) {
    te->TE_Key_Char(UniChar(c));
    ChoicLst_Complete(te, l);
  }
  EXPECT_EQ(U(te->mRec->mText), u"Formwork") << "the whole item";
  int32_t s, e;
  te->TE_Get_Sel(&s, &e);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(e, 8) << "the last five letters selected";
  te->TE_Key_Char(UniChar('x'));
  EXPECT_EQ(U(te->mRec->mText), u"Forx") << "the next letter replaces the tail";
  EXPECT_EQ(ChoicLst_Complete(te, l), 0) << "nothing begins with it";
  EXPECT_EQ(U(te->mRec->mText), u"Forx");
  Disp_Obj(te);
  Disp_Obj(l);
}
