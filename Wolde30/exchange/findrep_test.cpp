// Find settings and matching: the match kinds with and without case, whole
// words ('a_b' one word, 'a-b' two; 'cat' found in "concat cat" after the
// refused first candidate), starts, a refusing acceptor, and the settings'
// copy through their stream, cut at every byte; and matching that answers
// as the locale comparison at every position would, over texts mixing
// cases, hyphens, apostrophes, soft hyphens and letters beyond 7 bits.
#include <gtest/gtest.h>

#include <string>

#include "db_testkit.h"
#include "findrep.h"
#include "os.h"
#include "rwbf.h"

namespace {

cFindRepPrefs *Findrep_Prefs(const char *aFind, uint16_t aKind, bool aCase = false, bool aWhole = false) {
  cFindRepPrefs *p = static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
  if (aFind) p->FindText = new cStr(aFind);
  p->MatchKind = aKind;
  p->MatchCase = aCase;
  p->WholeWord = aWhole;
  return p;
}

struct MatchCase {
  const char *mFind, *mCell;
  uint16_t mKind;
  bool mCase, mWhole;
  int32_t mStart;
  int32_t mWant;   // position from the cell's start, -1 for none
};

const MatchCase kMatches[] = {
    {"deck", "Main Deck", FindRep_Contains, false, false, 0, 5},
    {"deck", "Main Deck", FindRep_Contains, true, false, 0, -1},
    {"Deck", "Main Deck", FindRep_Contains, true, false, 0, 5},
    {"a", "banana", FindRep_Contains, false, false, 2, 3},
    {"main", "Main Deck", FindRep_StartsWith, false, false, 0, 0},
    {"deck", "Main Deck", FindRep_StartsWith, false, false, 0, -1},
    {"deck", "Main Deck", FindRep_StartsWith, false, false, 5, 5},
    {"deck", "Main Deck", FindRep_EndsWith, false, false, 0, 5},
    {"deck", "Main Deck", FindRep_EndsWith, false, false, 6, -1},   // the end lies before the start
    {"main deck", "MAIN DECK", FindRep_Is, false, false, 3, 0},
    {"main", "Main Deck", FindRep_Is, false, false, 0, -1},
    {"longer than the cell", "Deck", FindRep_Contains, false, false, 0, -1},
    {"cat", "concat cat", FindRep_Contains, false, true, 0, 7},
    {"a", "a_b", FindRep_Contains, false, true, 0, -1},
    {"a", "a-b", FindRep_Contains, false, true, 0, 0},
    {"b", "a-b", FindRep_EndsWith, false, true, 0, 2},
    {"cat", "cats", FindRep_Is, false, true, 0, -1},
};

// The match asked of the locale comparison at every position, as the
// system's own search would: what the quicker match must answer.
bool Locale_Match(const std::u16string &aFind, const std::u16string &aCell, uint16_t aKind, bool aCase,
                  int32_t aStart, int32_t *aPos) {
  const int32_t n = int32_t(aFind.size()), len = int32_t(aCell.size());
  auto same = [&](int32_t aAt) {
    return Text_Equal(reinterpret_cast<const UniChar *>(aCell.data() + aAt), 2 * n,
                      reinterpret_cast<const UniChar *>(aFind.data()), 2 * n, !aCase);
  };
  *aPos = 0;
  if (aKind == FindRep_Is) return len == n && same(0);
  if (aStart < 0 || n > len - aStart) return false;
  if (aKind == FindRep_StartsWith) return same(aStart);
  if (aKind == FindRep_EndsWith) {
    *aPos = len - n - aStart;
    return same(len - n);
  }
  for (int32_t p = aStart; p + n <= len; ++p)
    if (same(p)) {
      *aPos = p - aStart;
      return true;
    }
  return false;
}

TEST(FindRep, MatchAnswersAsTheLocaleComparisonAtEveryPosition) {
  // Letters of both cases, digits, a blank, the hyphen and apostrophe word
  // sorting weighs apart, a soft hyphen, and letters beyond 7 bits.
  const char16_t kAlphabet[] = u"aAbB1 -'\u00AD\u00E9\u00C9\u00DFs";
  const int kLetters = int(sizeof kAlphabet / sizeof kAlphabet[0]) - 1;
  uint32_t seed = 12345;
  auto next = [&seed](int aBelow) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % uint32_t(aBelow));
  };
  auto text = [&](int aMost, int aLetters) {
    std::u16string t;
    for (int i = next(aMost) + 1; i > 0; --i) t += kAlphabet[next(aLetters)];
    return t;
  };
  for (int round = 0; round < 20000; ++round) {
    // Half the cases over 7-bit characters alone, where most positions are
    // refused without the locale.
    const bool plain = round % 2 == 0;
    const std::u16string find = text(3, plain ? 8 : kLetters), cell = text(9, plain ? 8 : kLetters);
    const uint16_t kind = uint16_t(1 + next(4));
    const bool matchCase = next(2);
    const int32_t start = next(3);
    cFindRepPrefs *p = Findrep_Prefs(nullptr, kind, matchCase);
    p->FindText = new cStr;
    p->FindText->Str_Set_WChars(reinterpret_cast<const UniChar *>(find.data()), int32_t(find.size()));
    cStr c;
    c.Str_Set_WChars(reinterpret_cast<const UniChar *>(cell.data()), int32_t(cell.size()));
    int32_t want = -1, got = -1;
    const bool wanted = Locale_Match(find, cell, kind, matchCase, start, &want);
    const bool found = FindRep_Match_Text(p, &c, start, &got);
    EXPECT_EQ(found, wanted) << "round " << round << " kind " << kind;
    if (found && wanted) EXPECT_EQ(got, want) << "round " << round;
    Disp_Obj(p);
  }
}

TEST(FindRep, MatchKindsCaseAndWholeWords) {
  for (const MatchCase &m : kMatches) {
    cFindRepPrefs *p = Findrep_Prefs(m.mFind, m.mKind, m.mCase, m.mWhole);
    cStr cell(m.mCell);
    int32_t pos = -1;
    bool found = FindRep_Match_Cell_Text(p, &cell, m.mStart, &pos);
    EXPECT_EQ(found ? pos : -1, m.mWant) << m.mFind << " in " << m.mCell << " kind " << m.mKind;
    Disp_Obj(p);
  }
}

TEST(FindRep, NoFindTextFindsNothingAndARefusedCandidateGivesWayToTheNext) {
  cFindRepPrefs *none = Findrep_Prefs(nullptr, FindRep_Contains), *empty = Findrep_Prefs("", FindRep_Contains);
  cStr cell("anything");
  int32_t pos = 0;
  EXPECT_FALSE(FindRep_Match_Cell_Text(none, &cell, 0, &pos));
  EXPECT_FALSE(FindRep_Match_Cell_Text(empty, &cell, 0, &pos));
  Disp_Obj(none);
  Disp_Obj(empty);
  // The selection already holds the first "ab": the second is found.
  cFindRepPrefs *p = Findrep_Prefs("ab", FindRep_Contains);
  cStr text("ab ab");
  auto notFirst = [](void *, int32_t aPos, int32_t) { return aPos != 0; };
  ASSERT_TRUE(FindRep_Match_Cell_Text(p, &text, 0, &pos, notFirst));
  EXPECT_EQ(pos, 3);
  Disp_Obj(p);
}

TEST(FindRep, SettingsCopiedThroughTheirStreamAndCutAtEveryByte) {
  FindRepPrefs_Make();
  ASSERT_NE(wFindRepPrefs, nullptr);
  EXPECT_EQ(wFindRepPrefs->MatchKind, FindRep_Contains);
  EXPECT_EQ(wFindRepPrefs->WrapAround, 1);
  EXPECT_FALSE(FindRep_Has_Find_Text(wFindRepPrefs));
  for (bool texts : {false, true}) {
    cFindRepPrefs *p = Findrep_Prefs(texts ? "pier" : nullptr, FindRep_EndsWith, true, true);
    if (texts) p->ReplText = new cStr("");
    p->SearchSchdl = 1;
    p->SelColOnly = 1;
    const long beeps = Os_Beep_Count();
    FindRepPrefs_Set(p);
    EXPECT_EQ(Os_Beep_Count(), beeps) << "taking the settings complained";
    cFindRepPrefs *w = wFindRepPrefs;
    EXPECT_NE(w, p);
    EXPECT_EQ(w->FindText ? Text_Of(*w->FindText) : "(none)", texts ? "pier" : "(none)");
    EXPECT_EQ(w->ReplText != nullptr, texts);
    EXPECT_EQ(w->MatchKind, FindRep_EndsWith);
    EXPECT_EQ(w->MatchCase + w->WholeWord + w->WrapAround + w->SearchCells + w->SearchSchdl + w->SelColOnly, 6);
    // The stream cut anywhere is refused without harm.
    cMemRWBf *out = MemRWBf_Make(64, true);
    ASSERT_EQ(p->Obj_PutTo_RWBf(out), 0);
    std::string bytes(reinterpret_cast<const char *>(out->mData), size_t(out->mEnd));
    ASSERT_GE(bytes.size(), texts ? 30u : 16u);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
      cMemRWBf *in = MemRWBf_Make_Reader(bytes.data(), int32_t(cut));
      cFindRepPrefs *back = static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
      EXPECT_NE(back->Obj_GetFrom_RWBf(in), 0) << cut;
      Disp_Obj(back);
      Disp_Obj(in);
    }
    Disp_Obj(out);
    Disp_Obj(p);
  }
  Disp_Obj(wFindRepPrefs);
  wFindRepPrefs = nullptr;
}

}  // namespace
