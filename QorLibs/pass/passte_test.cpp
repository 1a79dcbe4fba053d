// The password field's editors in step: typing, Backspace and Delete, with
// and without a selection, as tables of keys over a hidden and a visible
// editor.
#include "passte.h"

#include <gtest/gtest.h>

#include <string>

#include "te_testkit.h"

namespace {

struct Pair {
  cTE *mHidden, *mVisible;
  explicit Pair(int16_t aMaxLen = 32) {
    EInfo e = EInfo_Default();
    e.EMaxLen = aMaxLen;
    cStr a, b;
    mHidden = TE_Setup(nullptr, TInfo_Default(), e, Rect{0, -100, 200, -80}, Rect{0, -100, 200, -80}, nullptr, &a,
                       0, 0);
    mVisible = TE_Setup(nullptr, TInfo_Default(), e, Rect{0, 0, 200, 20}, Rect{0, 0, 200, 20}, nullptr, &b, 0, 0);
    mVisible->TE_Set_Sel(0, 0);   // the focused field has its caret
  }
  ~Pair() {
    Disp_Obj(mHidden);
    Disp_Obj(mVisible);
  }
  std::u16string Clear() const { return U(mHidden->mRec->mText); }
  std::u16string Shown() const { return U(mVisible->mRec->mText); }
};

}  // namespace

TEST(PassTE, KeysKeepBothEditorsInStep) {
  // Each step: select (visible start, end; -1 keeps the selection), then a
  // key (a character, 8 Backspace, or 46 Delete as a key-down).
  struct Step {
    int32_t s, e;
    int key;
    const char16_t *clear;
  };
  const struct {
    const char *name;
    std::vector<Step> steps;
  } cases[] = {
      {"a b Backspace c", {{-1, -1, 'a', u"a"}, {-1, -1, 'b', u"ab"}, {-1, -1, 8, u"a"}, {-1, -1, 'c', u"ac"}}},
      {"two in the middle replaced",
       {{-1, -1, 'w', u"w"}, {-1, -1, 'x', u"wx"}, {-1, -1, 'y', u"wxy"}, {-1, -1, 'z', u"wxyz"}, {1, 3, 'Q', u"wQz"}}},
      {"Backspace at the start", {{-1, -1, 'p', u"p"}, {0, 0, 8, u"p"}}},
      {"Delete a selection", {{-1, -1, 'k', u"k"}, {-1, -1, 'l', u"kl"}, {-1, -1, 'm', u"klm"}, {0, 2, 46, u"m"}}},
      {"Delete at the end", {{-1, -1, 'k', u"k"}, {1, 1, 46, u"k"}}},
      {"Delete before a character", {{-1, -1, 'k', u"k"}, {-1, -1, 'l', u"kl"}, {0, 0, 46, u"l"}}},
  };
  for (const auto &c : cases) {
    Pair p;
    for (const Step &st : c.steps) {
      if (st.s >= 0) p.mVisible->TE_Set_Sel(st.s, st.e);
      if (st.key == 46) PassTE_Delete(p.mHidden, p.mVisible, 46);
      else PassTE_Char(p.mHidden, p.mVisible, UniChar(st.key));
      EXPECT_EQ(p.Clear(), std::u16string(st.clear)) << c.name;
      EXPECT_EQ(p.Shown(), std::u16string(p.Clear().size(), u'*')) << c.name;
      int32_t hs, he, vs, ve;
      p.mHidden->TE_Get_Sel(&hs, &he);
      p.mVisible->TE_Get_Sel(&vs, &ve);
      EXPECT_EQ(hs, vs) << c.name;
      EXPECT_EQ(he, ve) << c.name;
    }
  }
}

TEST(PassTE, RefusedCharactersReachNeitherEditor) {
  Pair p(3);
  for (char16_t ch : {u'a', u'b', u'c', u'd'}) PassTE_Char(p.mHidden, p.mVisible, UniChar(ch));
  EXPECT_EQ(p.Clear(), u"abc") << "the length limit";
  EXPECT_EQ(p.Shown(), u"***");
  cStr clear, masked;
  p.mHidden->TE_Get_Text(&clear);
  PassTE_Masked(&clear, &masked);
  EXPECT_EQ(U(masked), u"***");
  cStr none, out;
  PassTE_Masked(&none, &out);
  EXPECT_EQ(out.mLen, 0) << "an empty password shows nothing";
}
